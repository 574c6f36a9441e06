#pragma once
// The export wizard's pages inside the wizard frame: the kind list with its options and description, the
// VASS candidate file, the calendar page, the folder, the Sentral connection, the LISS connection and the
// Teams field choice. The page flow and the remembered settings are here; the run is export_unit's.
#include <QWidget>
#include <memory>

#include "core/task_names.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;

class TAdvStringGrid;
class TRadioGroup;

class TWizardExportF : public QWidget {
public:
  explicit TWizardExportF(QWidget* AParent);

  enum { tsFileTypeExport, tsVASS, tsiCal, tsExportFolder, tsSentralExport, tsLISSExport, tsMicrosoftTeamsForEducation };

  void SetFileTypes();
  void ReadRegistrySettings();
  void WriteRegistrySettings();
  void SpecifyFileTypeExport();
  void ShowFileDescription();
  void FormatOptionsVisible();
  void SetPanelsExport();
  void SetButtonsEnabled();
  void PageNext();
  void PageBack();
  void BrowseExportFolder();
  // The calendar page: prepared for the teacher or the student files, its choices, and its run.
  void SetiCalExport();
  void SetNameFormat(int AIndex);
  void SelectClickReponse();
  void BrowseICalFolder();
  void RunICalExport();
  bool NextAllowed() const;  // the frame's test whether Next may be pressed
  int DelimiterIndex() const;

  QStackedWidget* pcExport = nullptr;
  QComboBox* cbFTypeExport = nullptr;
  QWidget* pnlDelimiter = nullptr;
  QCheckBox* chkFieldNamesFirstRow = nullptr;
  QGroupBox* rgDelimiterExport = nullptr;
  QRadioButton* rbDelimiter[3] = {};
  QGroupBox* grpFilesDescription = nullptr;
  QLabel* lblFileDescriptionExport = nullptr;
  QCheckBox* chkStudentCodeAlert = nullptr;
  QGroupBox* grpOsmery = nullptr;
  QLineEdit* EditCandidateFile = nullptr;
  QPushButton* btnBrowseVASS = nullptr;
  QLineEdit* EditExportFolder = nullptr;
  QPushButton* btnBrowseFolder = nullptr;
  QLineEdit* lbledtServiceUrl = nullptr;
  QLineEdit* lbledtSchoolId = nullptr;
  QLineEdit* lbledtAuthKey = nullptr;
  QLineEdit* lbledtAcademicYear = nullptr;
  QCheckBox* chkFiddler = nullptr;
  QLineEdit* lbledt2LISSVersion = nullptr;
  QLineEdit* lbledt2LISSUserName = nullptr;
  QLineEdit* lbledt2LISSSchoolId = nullptr;
  QLineEdit* lbledt2LISSPassword = nullptr;
  QLineEdit* lbledt2LISSServerUrl = nullptr;
  QLineEdit* lbledt2LISSUserAgent = nullptr;
  QDateEdit* dtpLISSStartDate = nullptr;
  QDateEdit* dtpLISSEndDate = nullptr;
  // The LISS page, filled from the LISS settings.
  void ShowLissConnection();
  TRadioGroup* rgrpFieldNames = nullptr;
  QLabel* pnlSelectFields = nullptr;
  QCheckBox* chkSelectAll = nullptr;
  std::unique_ptr<TAdvStringGrid> asgMicrososftTeamsForEducation;
  ~TWizardExportF() override;
  QPushButton* lblSelected = nullptr;
  QGroupBox* rgNameStructure = nullptr;
  QRadioButton* rbNameStructure[3] = {};
  QLabel* lblICalFolder = nullptr;
  QLineEdit* EditICalFolder = nullptr;
  QPushButton* btnSelectICalFolder = nullptr;
  QCheckBox* chkExportTimetable = nullptr;
  QCheckBox* chkExportActivities = nullptr;
  QCheckBox* chkExportChanges = nullptr;
  QCheckBox* chkIncludeReminders = nullptr;
  QLabel* lblICalWarning = nullptr;

protected:
  void showEvent(QShowEvent* AEvent) override;

private:
  bool fIncludeReminders = false;
};

extern TWizardExportF* WizardExportF;
void CreateWizardExportF(QWidget* AHost);
void FreeWizardExportF();

// The description of a kind in the module; empty where the kind has none.
QString ExportDescription(int ACode, TModule AModule);
// The VASS candidate-number file choice.
void BrowseVASSCandidateFile();
