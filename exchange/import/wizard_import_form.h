#pragma once
// The import wizard's pages inside the wizard frame: data kind, file type, file, worksheet, field
// linking, data format, comparison with its summary and buttons, and the Sentral connection.
#include <QWidget>
#include <functional>

#include "core/task_names.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class TOptionRwSO;
class QStackedWidget;
class QTableWidget;
class QVBoxLayout;
class TRadioGroup;

class TWizardImportF : public QWidget {
public:
  explicit TWizardImportF(QWidget* AParent);

  enum {
    tsInfoTypeImport, tsFileTypeImport, tsBrowseImport, tsExcelWorksheetImport, tsFieldNamesImport,
    tsDelimiterImport, tsImport, tsSentralConnection, tsLISSConnection
  };

  void ReadRegistrySettings();
  void WriteRegistrySettings();
  void PageNext();
  void PageBack();
  void OnClose();
  void SetPanelsImport();
  void SetButtonsEnabled();
  bool NextAllowed() const;  // the frame's test whether Next may be pressed
  void SetInfoTypes();
  void GetInfoType();
  void SetFileTypes();
  void GetFileType();
  void ShowInfoTypeDescription();
  void ShowFileTypeDescription();
  void PageMessages();
  void InfoTypeImportClick();
  void FileTypeImportClick();
  QString InfoTypeLabel() const;
  int SetInfoIndexFromTask() const;
  bool FindIfFileImportTypeOk(const QString& AFileName) const;
  // The chosen file as the Browse dialog's choice sets it.
  void ChooseImportFile(const QString& AFileName);
  void BrowseClick();
  void cbWorkSheetClickResponse();
  bool chkFirstRowNamesClickResponse();
  void rgDelimiterClickResponse();
  // The preview grid: rows of the table in force, coloured by their marks; linked columns coloured.
  void SetDBGrid();
  void SetColWidths();
  void SetColColours();
  void GridColumnClick(int AColumn);
  void ShowSummary();
  void cbFilterAddItems();
  void SelectFilterOptions();
  void ImportNewClickResponse();
  void ImportChangesClickResponse();
  void ImportDeleteClickResponse();

  QStackedWidget* pcImport = nullptr;
  QListWidget* lbInfoTypeImport = nullptr;
  QGroupBox* grpInfoDescription = nullptr;
  QLabel* lblInfoDescription = nullptr;
  QComboBox* cbFileTypeImport = nullptr;
  QLabel* lblFileDescription = nullptr;
  QLineEdit* LblEdt = nullptr;
  QPushButton* BtnBrowse = nullptr;
  QLineEdit* edtImportFile = nullptr;
  QComboBox* cbWorksheet = nullptr;
  QLabel* lblFieldName = nullptr;
  QLabel* lblMandatory = nullptr;
  QLabel* lblOptionCodes = nullptr;
  QCheckBox* chkFirstRowNames = nullptr;
  TRadioGroup* rgDataFormat = nullptr;
  QCheckBox* chkTextQualifier = nullptr;
  TRadioGroup* rgDelimiter = nullptr;
  QTableWidget* DBGrid1 = nullptr;
  QLabel* lblChangedCount = nullptr;
  QLabel* lblNewCount = nullptr;
  QLabel* lblSameCount = nullptr;
  QLabel* lblDeleteCaption = nullptr;
  QLabel* lblDeleteCount = nullptr;
  QComboBox* cbFilter = nullptr;
  QLabel* lblFilterCaption = nullptr;
  QPushButton* BtnImportChanges = nullptr;
  QPushButton* BtnImportNew = nullptr;
  QPushButton* BtnDeleteRecords = nullptr;
  QLineEdit* edtSentralURL = nullptr;
  QLineEdit* edtSentralSchoolID = nullptr;
  QLineEdit* edtSentralAuthKey = nullptr;
  QLineEdit* edtSentralYear = nullptr;
  QCheckBox* chkFiddler = nullptr;
  // The LISS page: endpoint URL, user agent, school ID, user name, password and LISS version.
  QLineEdit* edtLISSServerURL = nullptr;
  QLineEdit* edtLISSUserAgent = nullptr;
  QLineEdit* edtLISSSchoolID = nullptr;
  QLineEdit* edtLISSUserName = nullptr;
  QLineEdit* edtLISSPassword = nullptr;
  QLineEdit* edtLISSVersion = nullptr;

protected:
  void showEvent(QShowEvent* AEvent) override;

private:
  void StepA();
  void StepB();
  void GoToPage(int APage);
  void HostGrid(int APage);
  bool CompareReady() const;
  void AfterImport(bool AResult);
  void RunImportButton(bool (*ARun)(), QPushButton* AButton);

  QVBoxLayout* fGridHosts[9] = {};
  QWidget* fFormatPanel = nullptr;
};

extern TWizardImportF* WizardImportF;
// Server URL, school ID, authentication key and academic year are all set.
bool SentralConnectionFilled();
void CreateWizardImportF(QWidget* AHost);
void FreeWizardImportF();

// What the import reaches above its layer; the shell installs them.
struct TImportHooks {
  // Saves the open file of the module.
  std::function<void(TModule)> SaveFile = [](TModule) {};
  // Brings the main display up to date after an import or when the wizard closes.
  std::function<void()> RefreshDisplay = [] {};
  // Whether the option may be deleted: it belongs to no option constraint. Until installed, none may.
  std::function<bool(TOptionRwSO*)> OptionMayBeDeleted = [](TOptionRwSO*) { return false; };
  // The period-details task's check on leaving it, run after new periods were added.
  std::function<void()> PeriodDetailsCheckOnClose = [] {};
};
TImportHooks& ImportHooks();
