#pragma once
// The page form of the conversion and upload wizards inside the wizard frame: file type, files, target
// folder, school, published timetable group and the files to publish, with the status panel below.
#include <QStringList>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTableWidget;

class TWizardConvertF : public QWidget {
public:
  explicit TWizardConvertF(QWidget* AParent);

  enum {
    tsSelectFileTypeToUpload, tsSelectFiles, tsSelectFolder, tsMultipleSchool, tsPublishedTimetableGroup,
    tsPublishTimetableFiles
  };

  void AddFile(const QString& APath);  // shortened in the shown list, in full in the hidden one
  QStringList SelectedFiles() const;
  int FileTypeIndex() const;  // the checked upload file type; -1 for none
  int GetSelectedFiles() const;  // data rows of the file grid whose box is checked
  int asgSelectFilesRowCount() const;

  void BtnBrowseFilesToConvertClick();
  void BtnBrowseClick();
  void BtnClearClick();
  void asgSelectFilesCheckBoxChange();
  void btnShowPublishedTimetableGroupClick();
  void cbbPublishedTimetableGroupCloseUp();
  void chkSavePublishedfileforversion9DailyOrganiserClick();
  void chkListBoxSchoolsClick(int ARow);

  QStackedWidget* pcConvert = nullptr;
  QRadioButton* rdGroupSelectFileType[3] = {};
  QListWidget* lbFilesSelectedMin = nullptr;
  QListWidget* lbFilesSelectedFull = nullptr;
  QPushButton* BtnClear = nullptr;
  QPushButton* BtnBrowseFilesToConvert = nullptr;
  QFrame* pnlBrows = nullptr;
  QFrame* pnlPublishTimetableGroup = nullptr;
  QLineEdit* edtConversionFolder = nullptr;
  QPushButton* BtnBrowse = nullptr;
  QLabel* lblCurrentSchool = nullptr;
  QListWidget* chkListBoxSchools = nullptr;
  QCheckBox* chkSavePublishedfileforversion9DailyOrganiser = nullptr;
  QFrame* pnlReport = nullptr;
  QLabel* lblTotalFilesUploading = nullptr;
  QLabel* lblTotal = nullptr;
  QLabel* lblTotlaSize = nullptr;
  QLabel* lblTotalLeft = nullptr;
  QLabel* lblRemainingFilesToUpload = nullptr;
  QLineEdit* edtPublishedTimetableGroup = nullptr;
  QPushButton* btnShowPublishedTimetableGroup = nullptr;
  QComboBox* cbbPublishedTimetableGroup = nullptr;
  QLabel* lblPublishedTimetableFolder = nullptr;
  QLabel* lblSelectedFiles = nullptr;
  QTableWidget* asgSelectFiles = nullptr;
  QFrame* pnlProgress = nullptr;
  QLabel* lblStatus = nullptr;
  QProgressBar* pbStatus = nullptr;
};

extern TWizardConvertF* WizardConvertF;
void CreateWizardConvertF(QWidget* AHost);
void FreeWizardConvertF();
