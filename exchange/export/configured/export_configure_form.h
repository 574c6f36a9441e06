#pragma once
// The modal dialog "Customise Export Files": the settings grid with its buttons, the settings box, the
// delimiter and quoting controls and the selection labels on the first page, the non-flat files and the
// export spare fields on the second. The logic is the unit's; the form shows its state and passes on clicks.
#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class TAdvStringGridView;
class TRadioGroup;

class TExportConfigureF : public QDialog {
public:
  explicit TExportConfigureF(QWidget* AParent = nullptr);
  ~TExportConfigureF() override;

  // Shows the unit's state in the controls.
  void Refresh();
  void FormActivate();
  void reject() override;

  QTabWidget* pcExportConfigure = nullptr;
  QPushButton *sbNewSetting = nullptr, *sbSaveSetting = nullptr, *sbDeleteSetting = nullptr, *sbFileName = nullptr,
              *sbIncludeField = nullptr, *sbExcludeField = nullptr, *sbFieldUp = nullptr, *sbFieldDown = nullptr,
              *sbNullFields = nullptr, *sbExport = nullptr;
  QComboBox* cbSettings = nullptr;
  TRadioGroup* rgDelimiter = nullptr;
  QCheckBox* chkInvertedCommas = nullptr;
  QCheckBox* chkStudentAutoCodeNotify = nullptr;
  QLabel *lblSelectedRollClasses = nullptr, *lblSelectedStudents = nullptr, *lblSelectedTeachers = nullptr;
  TAdvStringGridView* asg = nullptr;
  QLineEdit *edtTeacherNFF = nullptr, *edtStudentNFF = nullptr;
  TRadioGroup *rgTeacherNFF = nullptr, *rgStudentNFF = nullptr;
  QLineEdit* edtSpareField[4] = {};

protected:
  void closeEvent(QCloseEvent* AEvent) override;
  void showEvent(QShowEvent* AEvent) override;

private:
  void OtherDetailsLeft();
  void RebuildView();
  bool fRefreshing = false;
};

extern TExportConfigureF* ExportConfigureF;
void CreateExportConfigureF(QWidget* AParent);
void FreeExportConfigureF();
// Loads the settings, sizes the dialog and shows it modally.
void ShowExportConfigureDisplay();
