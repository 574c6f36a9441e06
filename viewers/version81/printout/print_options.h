#pragma once
// The "Print Options" dialog and the output runs it starts: a preview, a printout, a PDF file or a
// workbook, of the listing on screen or of all listings of the current task, each built into the hidden
// print grid; the footnote; and the settings written when the dialog closes.
#include <QDialog>
#include <QFont>
#include <QString>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class TAdvStringGrid;
class TAdvStringGridView;

namespace corvelle {

enum class TPrintSource;
enum class TPrintLayout;
struct TPrintSettings;
struct TPageAssessment;

// The two text files take the recorded pages: a web page, and plain text of 10 characters and 6 lines
// per inch.
enum class TDestination { Preview, Printer, PdfFile, Silent, HtmlFile, TextFile };

class TGPrintF : public QDialog {
  Q_OBJECT
public:
  explicit TGPrintF(QWidget* parent = nullptr);
  ~TGPrintF() override;

  QPushButton *FontSchoolBtn = nullptr, *FontHeadingBtn = nullptr, *FontMainBtn = nullptr;
  QLabel *lblSchoolFont = nullptr, *lblHeadingFont = nullptr, *lblMainFont = nullptr;
  QRadioButton *rbPortrait = nullptr, *rbLandscape = nullptr;  // rgPageOrientation
  QSpinBox *ETopMargin = nullptr, *ELeftMargin = nullptr, *ERightMargin = nullptr, *EBottomMargin = nullptr;
  QLabel *lblClickPreview = nullptr, *lblPreviewExplain = nullptr;
  TAdvStringGrid* sgPreview = nullptr;
  TAdvStringGridView* sgPreviewView = nullptr;
  QCheckBox *cbUserLinesPerInch = nullptr, *cbShowColours = nullptr, *chkPrefixExcel = nullptr, *ChkFootNote = nullptr;
  QCheckBox *chkNameFieldsSeparate = nullptr, *chkStudentEmail = nullptr, *chkExtraColumns = nullptr;
  QCheckBox* chkAppendTimetableNotice = nullptr;
  QLineEdit* edtlblTimetableNotice = nullptr;
  QSpinBox *seLinesPerInch = nullptr, *seExtraColumns = nullptr;
  QLineEdit* LblEditColWidth = nullptr;
  QPushButton *sbPreview = nullptr, *sbPreviewAll = nullptr, *sbExcel = nullptr, *sbExcelAll = nullptr, *sbWord = nullptr;
  QPushButton *sbClose = nullptr, *btnPrintSetup = nullptr, *btnPrint = nullptr, *btnPrintAll = nullptr, *btnPhotos = nullptr;

  QFont SchoolFont, HeadingFont, TableFont;
  int PageOrientation() const;  // 0 portrait, 1 landscape
  void SetPageOrientation(int index);
  QString GetFooter() const;
  TPrintSettings Settings() const;

  void FormShow();
  void FormActivate();
  void FormClose();
  void sbPreviewClick();
  void sbPreviewAllClick();
  void sbExcelClick();
  void sbExcelAllClick();
  void btnPrintClick();
  void btnPrintAllClick();
  void btnPrintSetupClick();
  void sgPreviewClick(int row);
  void ShowPageAssessment(const TPageAssessment& assessment, bool appendix, bool allListings, bool wide);
  void WriteFontLabels();

protected:
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;
  void done(int result) override;

private:
  void FontButtonClick(QFont& font, QLabel* label, bool table);
};

extern TGPrintF* GPrintF;

void ShowPrintOptions(TPrintSource source, TPrintLayout layout);
// One run; false when it ended early or failed.
bool RunOutput(bool all, bool excel, TDestination destination = TDestination::Preview);
// The listing in the print grid as a PDF file (the run's file destination).
bool RunOutputToPdf(bool all, const QString& path);
// The same to a PDF, a web page or a plain text file.
bool RunOutputToFile(bool all, const QString& path, TDestination destination);
int CountListings();
void SelectListing(int i);
void FillPrintGridForListing(int i);
QString ListingHeading(bool ShortForm);

// What the Excel output reads of the run.
TAdvStringGrid& PrintGrid();
bool IsPrintGrid(const TAdvStringGrid& grid);
bool ExcelOutputInProgress();
bool EachListingOnOwnPage();
int ListingCount();
bool PrintSourceIsSuppList();
bool PrintLayoutIsTimetable();
QString PrintHeadingText();
void SetPrintHeadingText(const QString& text);
bool TeacherLoadsAppendixApplies();
void FillPrintGridWithAppendix();
// Where a finished workbook or PDF of the run went; empty before the first.
QString LastOutputFile();
void SetLastOutputFile(const QString& path);

}  // namespace corvelle
