#pragma once
// "Configure Corvelle": the staff viewers' settings for all staff, kept in "NetFiles.Ini" beside the viewer
// programs in the shared program folder. The dialog reads the file on activation and writes it on OK; the
// display section is written afresh, the other sections have their keys replaced in place, so keys the
// dialog does not know stay.
#include <QDialog>
#include <QHash>

class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

inline constexpr char kNetFilesIni[] = "NetFiles.Ini";

class TConfigureCorvelleF : public QDialog {
public:
  explicit TConfigureCorvelleF(QWidget* AParent = nullptr);

  void FormActivate();  // the first page, then ReadIniFiles
  void ReadIniFiles();
  bool SaveSettings();  // true when the file was written
  void OKBtnClick();    // SaveSettings, then closes whatever it answered

  // The controls by the key they show.
  QCheckBox* Check(const QString& AKey) const { return fChecks.value(AKey); }
  QButtonGroup* Choice(const QString& AKey) const { return fChoices.value(AKey); }
  QLabel* FontLabel(const QString& APrefix) const { return fFonts.value(APrefix); }  // "School", "Heading", "Main"

  QTabWidget* pc = nullptr;
  QLineEdit* edtPhotoFolder = nullptr;
  QLineEdit* edtLogo = nullptr;
  QButtonGroup* rgResetAll = nullptr;
  QPushButton* OKBtn = nullptr;
  QPushButton* CancelBtn = nullptr;

  void ResetAll(int AColumn);         // every name-format group to that column
  void SeparateColumnsClick();        // "Show email addresses" only with separate columns
  void PhotoFolderEntered();          // a folder that does not exist is refused
  void SetFontLabel(const QString& APrefix, const QFont& AFont);

private:
  QHash<QString, QCheckBox*> fChecks;
  QHash<QString, QButtonGroup*> fChoices;
  QHash<QString, QLabel*> fFonts;
};

TConfigureCorvelleF* ConfigureCorvelleF();
void FreeConfigureCorvelleF();
void ConfigureCorvelle();  // shows the dialog

// The viewer program folder's settings file after a viewer was deployed: the two locations replaced in
// place, every other setting kept. False when the file cannot be written.
bool UpdateNetFilesIni();  // the folders of RegCore
bool UpdateNetFilesIni(const QString& AProgramFolder, const QString& ADataFolder);

// Where the program folder defaults to: the folder of the installed viewers, beside our own program.
QString DefaultViewerProgramFolder();
