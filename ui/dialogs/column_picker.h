#pragma once
// The column picker: which columns the students (options module), teachers (timetable module) or
// emergency teachers (daily module) display shows, kept as a flag text in the module's user settings,
// one "1" (shown) or "0" (hidden) per column label.
#include <QDialog>

class QCheckBox;
class QListWidget;
class QPushButton;

class TColumnDisplayF : public QDialog {
  Q_OBJECT
public:
  explicit TColumnDisplayF(QWidget* parent = nullptr);

  void FormShow();
  void clbColumnsClickCheck(int AIndex);  // a click on the item or its box
  void chkSelectAllClick();
  void BtnOKClick();

  QCheckBox* chkSelectAll = nullptr;
  QListWidget* clbColumns = nullptr;
  QPushButton* BtnOK = nullptr;
  QPushButton* BtnCancel = nullptr;
};

extern TColumnDisplayF* ColumnDisplayF;

// The column labels of the current module, the file's spare-field labels in place of the defaults.
QStringList ColumnDisplayLabels();
// The header's text for the current module's column choice.
QString lblSelectedColumnDisplayed();
// Shows the picker for the current module; true when closed with OK.
bool ColumnDisplayShow();
void CreateColumnDisplayF(QWidget* AOwner);
void FreeColumnDisplayF();
