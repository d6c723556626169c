#pragma once

class QDialog;
class QHBoxLayout;
class QPushButton;

// The OK and Cancel row at the foot of a designer dialog: right-aligned, OK the default, Cancel
// rejecting. The dialog connects OK itself, since what it checks before accepting differs.
struct TOkCancelRow
{
    QHBoxLayout* layout;
    QPushButton* ok;
};
TOkCancelRow MakeOkCancelRow(QDialog* dialog);
