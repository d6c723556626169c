#pragma once

class QComboBox;

// The fixed lists shared by the add dialogs and the property pages; list position = code.
void FillFontList(QComboBox* box);       // installed fonts
void FillStyleList(QComboBox* box);      // "0 - 默认" .. "4 - 加删除线"
void FillAlignList(QComboBox* box);      // "0 - 左对齐" .. "2 - 右对齐"
void FillRotateList(QComboBox* box);     // "0", "90", "180", "270"
void FillChecksumList(QComboBox* box);   // "0 - 不使用", "1 - 使用"

int RotationToIndex(int rotation);
int IndexToRotation(int index);
int ChecksumToIndex(int checksum);   // 1 uses the check digit, anything else does not
int IndexToChecksum(int index);

class QString;
// What the service prints for a style or alignment code the list has no entry for, in the
// list's own words (the names after each entry's "N - "): "12 - Bold + Italic", "3 - Right".
QString StyleCodeMeaning(const QComboBox* list, const QString& code);
QString AlignCodeMeaning(const QComboBox* list, const QString& code);

// A barcode type's caption with its digits-only mark in the current language.
QString ShownBarcodeCaption(const QString& caption);
