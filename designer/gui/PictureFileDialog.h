#pragma once

#include <QString>

class QWidget;

// "Browse…" beside a picture's address: a file of a picture format the service prints, chosen
// in a file dialog (objectName "dlgOpenPicture", run through MessageBoxes so that tests answer
// it). Empty when the person cancels. current, a file path, opens its folder.
QString AskPictureFile(QWidget* parent, const QString& current);
