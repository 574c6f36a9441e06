#pragma once
// "Print Options": the one place every output starts from. It fills the print grid from the current
// display, offers quick print, preview, Excel, Word and PDF for the current item or all items, holds the
// print settings (fonts, orientation, margins, footnote, colours, notice, extra columns) remembered per
// module, and restores the display around every output.
#include <QColor>
#include <QDialog>
#include <functional>

#include "output/report/report_engine.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class TAdvStringGrid;
class TAdvStringGridView;
class TRadioGroup;

class TPrintF : public QDialog {
  Q_OBJECT
public:
  explicit TPrintF(QWidget* parent = nullptr);
  ~TPrintF() override;

  QPushButton *sbPrint, *sbPrintAll, *sbPreview, *sbPreviewAll, *sbExcel, *sbExcelAll, *sbWord, *sbPDF, *sbPDFAll,
      *sbPrintSetup, *sbClose;
  TRadioGroup* rgPageOrientation;
  QSpinBox *ETopMargin, *ELeftMargin, *ERightMargin, *EBottomMargin;
  QPushButton *FontSchoolBtn, *FontHeadingBtn, *FontMainBtn;
  QLabel *lblSchoolFont, *lblHeadingFont, *lblMainFont;
  QCheckBox *ChkFootNote, *cbShowColours, *chkAppendTimetableNotice, *chkExtraColumns, *chkExcelAsText,
      *chkFitPrintToPage;
  QLineEdit *edtlblTimetableNotice, *LblEditColWidth;
  QLabel* lblTimetableNotice;  // shown and hidden with its field
  QSpinBox* seExtraColumns;
  QGroupBox* gbLayoutAssessment;
  QLabel *lblPreviewExplain, *lblClickPreview;
  TAdvStringGrid *asgPrint, *asgPrintTmp, *asgPreview;
  TAdvStringGridView* asgPreviewView;
  QColor SchoolColour = Qt::black, HeadingColour = Qt::black, MainColour = Qt::black;
  int prtType = 0;  // TPrintType

  // Shows the dialog modally: settings read, print grid filled, assessment made; settings written on close.
  void ShowModalPrint();
  void FormShow();
  void FormActivate();
  void FormClose();
  void ReadRegistrySettings();
  void WriteRegistrySettings();
  void UpdateFontLabelCaptions();
  void ExcelWordButtonsVisible();
  void PageLayoutChange();
  QString GetFooter();
  QString GetTimetableNotice(bool IgnoreAppendCheckbox);
  void SetTimetableNotice();

  void sbPrintClick();
  void sbPrintAllClick();
  void sbPreviewClick();
  void sbPreviewAllClick();
  void sbExcelClick(bool AAll);
  void sbWordClick();
  void sbPDFClick(bool AAll);
  void sbPrintSetupClick();
  void asgPreviewClickCell(int col, int row);

  // Runs the chosen output between the save and the restore of the display.
  void PrintClickRespose(bool APrintAll);
  // Prepares the report for the print grid (or every item) and previews it, writes the PDF, or (neither)
  // prints it. False when nothing was output (cancelled or failed).
  bool PrintData(bool PrintAllPage, bool ExportPDF, const QString& ExportFileName, bool ShowPrintPreview);
  TReportSettings ReportSettings(TReportOutput AOutput);
  // The table heading for the output, the timetable notice appended when asked.
  QString ReportHeading(TReportOutput AOutput);
  // The table font; with "Fit to one page wide" the largest size at or below it that the assessment
  // puts on one page each way (unchanged when none, never below 4).
  QFont GetPrintFont() const;

  // Where paper and preview outputs are prepared: the default printer and the preview window. Tests
  // put a recording surface here.
  std::function<bool(TReportOutput, const TReportSettings&, const std::function<bool(Platform::TPrintSurface&)>&)>
      RunOnDevice;

private:
  bool RunReport(TReportOutput AOutput, bool PrintAllPage, const QString& AFileName);
  bool PrepareReport(Platform::TPrintSurface& surface, const TReportSettings& settings, bool PrintAllPage);
  void ChooseFont(QLabel* label, QColor& colour);
  bool fShowing = false;
  bool fStartup = true;
  int fOrianation = 0;
};

extern TPrintF* PrintF;
TPrintF* GetPrintF();  // made on the first print
void FreePrintF();

// Around every output: the current item, grid source, table font and the print grid as they were.
class TPrintStateGuard {
public:
  explicit TPrintStateGuard(TPrintF& form);
  ~TPrintStateGuard();
  TPrintStateGuard(const TPrintStateGuard&) = delete;
  TPrintStateGuard& operator=(const TPrintStateGuard&) = delete;

private:
  TPrintF& fForm;
  int fColumn = 0, fRow = 0;
  QString fItem;
  QFont fTableFont;
  // A colour student timetable prints unmerged, one item a row; the settings come back after.
  bool* fMergeDoubles = nullptr;
  bool* fOneRowTT = nullptr;
  bool fKeptMergeDoubles = false, fKeptOneRowTT = false;
};
