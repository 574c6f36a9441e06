/*
 * Runs the print options dialog and turns the current listing, or every listing of a task, into a
 * preview, a print job, a PDF, web page or text file, or Excel output. The state of a run lives in
 * namespace variables: source, layout, heading, listing count and one shared print grid. A run
 * fills that grid, then Execute picks a device and RenderReportOn lays the grid out on it with the
 * dialog's settings. All-listings runs move the viewer's selection from item to item, so they note
 * the current items first. ShowPrintOptions sets source and layout before anything counts or
 * renders.
 */
#include "viewers/version81/printout/print_options.h"

#include <QBuffer>
#include <QCheckBox>
#include <QDateTime>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFontDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QVBoxLayout>
#include <memory>

#include "platform/grid/adv_string_grid.h"
#include "platform/grid/adv_string_grid_view.h"
#include "platform/modal_service.h"
#include "platform/office/print_recording_files.h"
#include "platform/office/print_surface.h"
#include "platform/registry.h"
#include "viewers/version81/data/periods_days.h"
#include "viewers/version81/data/students.h"
#include "viewers/version81/data/teachers_rooms_classes.h"
#include "viewers/version81/data/text_helpers.h"
#include "viewers/version81/data/viewer_messages.h"
#include "viewers/version81/global_objects.h"
#include "viewers/version81/printout/excel_output.h"
#include "viewers/version81/printout/photo_files.h"
#include "viewers/version81/printout/print_layout.h"
#include "viewers/version81/run_environment.h"
#include "viewers/version81/viewer_project.h"
#include "viewers/version81/ui/display_connections.h"
#include "viewers/version81/ui/display_dispatch.h"
#include "viewers/version81/ui/grid_helpers.h"
#include "viewers/version81/ui/grid_window.h"
#include "viewers/version81/ui/home_page.h"
#include "viewers/version81/ui/item_list.h"
#include "viewers/version81/ui/item_navigation.h"
#include "viewers/version81/ui/supp_list.h"
#include "viewers/version81/ui/task_change.h"
#include "viewers/version81/ui/tasks.h"
#include "viewers/version81/ui/timetables.h"
#include "viewers/version81/viewer_settings.h"

namespace corvelle {

// Null until ShowPrintOptions has constructed the dialog, and null again once the destructor runs,
// so helpers that can be called without a dialog test it first.
TGPrintF* GPrintF = nullptr;

namespace {

std::unique_ptr<TAdvStringGrid> gPrintGrid;
// Rebuilt by CountListings. Listing numbers start at 1, so listing i has its name at index i - 1.
// The list stays empty when the listings are columns of the main grid.
QStringList gListingNames;
// At least 1. PrepareSingleListing sets it back to 1, which is why an all-listings run counts
// again when it finds 1 here.
int gListings = 1;
TPrintSource gSource = TPrintSource::MainGrid;
TPrintLayout gLayout = TPrintLayout::Normal;
// gOwnPages keeps the last answer to the page question and is true until one is given.
// gFirstActivation is raised by FormShow and dropped by the first FormActivate after it.
bool gAll = false, gOwnPages = true, gExcel = false, gFirstActivation = false;
QString gHeading;
QString gLastOutput;
TPageAssessment gLastAssessment;
// One printer is kept for all runs, so what the user picks in Print Setup lasts. Its page size
// also serves the PDF, web page and text outputs.
std::unique_ptr<QPrinter> gPrinter;

TTaskQV Task() { return Prjct ? Prjct->TaskQV() : TTaskQV::NilG; }

// Created on first use and not as a static object, because Qt needs its application object to
// exist before a printer is made.
QPrinter& Printer() {
  if (!gPrinter) gPrinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
  return *gPrinter;
}

QString FontText(const QFont& font) {
  QString text = font.family() + ' ' + QString::number(font.pointSize());
  if (font.bold()) text += " bold";
  if (font.italic()) text += " italic";
  return text;
}

// Fills gaps in the stored settings: an empty name becomes Arial and a size of 0 becomes 10
// points. Other sizes pass through unchanged.
QFont FontOf(const QString& name, int size, bool bold, bool italic) {
  QFont font(name.isEmpty() ? QStringLiteral("Arial") : name);
  font.setPointSize(size == 0 ? 10 : size);
  font.setBold(bold);
  font.setItalic(italic);
  return font;
}

// Remembered across an all-listings run.
struct TCurrentItems {
  // Take fills these by position, so the order here must match the order of its initialiser list.
  // All are int, so a swap would compile without complaint.
  int day, student, rollClass, room, teacher, className, column;
  static TCurrentItems Take() {
    const TAdvStringGrid* grid = MainGrid();
    // Without a main grid the column is noted as 1, and Restore then skips the column step unless
    // a grid has appeared since.
    return {DyG->TheNumber(), StdntG->TheNumber(), RCG->TheNumber(), RmG->TheNumber(),
            TchrG->TheNumber(), ClssNmG->TheNumber(), grid ? grid->Col() : 1};
  }
  void Restore() const {
    DyG->SetTheNumber(day);
    StdntG->SetTheNumber(student);
    RCG->SetTheNumber(rollClass);
    RmG->SetTheNumber(room);
    TchrG->SetTheNumber(teacher);
    ClssNmG->SetTheNumber(className);
    if (TAdvStringGrid* grid = MainGrid()) GoToCol(*grid, column);
  }
};

void SetAllCurrentItemsToFirst() {
  DyG->SetTheNumber(1);
  StdntG->SetTheNumber(1);
  RCG->SetTheNumber(1);
  RmG->SetTheNumber(1);
  TchrG->SetTheNumber(1);
  ClssNmG->SetTheNumber(1);
}

// Holds grid sizing suspended for the length of a scope. Because the destructor lifts it, early
// returns and exceptions in a run also end the suspension.
class TBusyRun {
public:
  TBusyRun() { SetGridSizingSuspended(true); }
  ~TBusyRun() { SetGridSizingSuspended(false); }
};

// Gives 0 unless the dialog exists and its box is both ticked and enabled. Both the grid and the
// settings handed to the table printer take their count from here, so the two agree.
int ExtraColumnCount() {
  if (!GPrintF || !GPrintF->chkExtraColumns->isChecked() || !GPrintF->chkExtraColumns->isEnabled()) return 0;
  return GPrintF->seExtraColumns->value();
}

void AddExtraColumns(TAdvStringGrid& grid) {
  const int extra = ExtraColumnCount();
  if (extra <= 0) return;
  // The old column count is also the index of the first new column. With 6 columns and 3 extra,
  // the grid grows to 9 and clearing starts at column 6 for 3 columns.
  const int real = grid.ColCount();
  grid.SetColCount(real + extra);
  grid.ClearCols(real, extra);
}

// Can be null when the grid concerned does not exist, so the caller has to test the result.
TAdvStringGrid* SourceGrid() { return gSource == TPrintSource::MainGrid ? MainGrid() : SuppListGrid(); }

// The print grid of a single listing: the source grid as it is shown. Printing its appendix refills
// the print grid, so every rendering starts here.
void PrepareSingleListing() {
  TAdvStringGrid& grid = PrintGrid();
  // The copy comes before the extra columns are added, so that they are appended to the source's
  // own columns. With no source grid the print grid keeps its present content.
  if (TAdvStringGrid* source = SourceGrid()) CopyGrid(grid, *source);
  gHeading = ListingHeading(false);
  AddExtraColumns(grid);
  gListings = 1;
}

// The report: the print grid laid out on the device, single or all listings.
bool RenderReportOn(Platform::TPrintSurface& surface) {
  if (!GPrintF) return false;
  // Read once per report, so every listing in the run is laid out with the same fonts, margins and
  // orientation.
  const TPrintSettings settings = GPrintF->Settings();
  TTablePrinter printer(surface, settings, PrintGrid());
  printer.SchoolName = PrjctG->SchoolName();
  printer.Heading = gHeading;
  // A callback and not a text, because GetFooter reads the clock and the file name at the moment
  // it is called.
  printer.Footnote = [] { return GPrintF ? GPrintF->GetFooter() : QString(); };
  // The printer holds its own copy of the heading. FillPrintGridForListing changes gHeading for
  // each item, so it has to be copied over again after each fill or later listings would carry the
  // first heading.
  printer.FillListing = [&printer](int i) {
    FillPrintGridForListing(i);
    printer.Heading = gHeading;
  };
  printer.FillAppendix = [] { FillPrintGridWithAppendix(); };
  printer.MainGridRows = MainGrid() ? MainGrid()->RowCount() : 0;
  if (!printer.Begin()) return false;
  if (gAll)
    printer.PrintAll(gListings, gOwnPages);
  else
    printer.PrintSingle();
  printer.End();
  // Taken after End, when the whole report has been laid out. The dialog then shows this result,
  // whichever device the report went to.
  gLastAssessment = printer.Assessment();
  GPrintF->ShowPageAssessment(gLastAssessment, settings.TeacherLoadsAppendix, gAll, printer.WidePrintout());
  return true;
}

bool RenderReport(QPagedPaintDevice& device) {
  // A surface wraps the paged device, so PDF writers, the printer and the preview share the same
  // layout code as the recorded outputs.
  Platform::TPrintSurface surface(device);
  return RenderReportOn(surface);
}

// The pages recorded on the printer's paper, then written as a web page or as plain text.
bool WriteRecordedFile(TDestination destination, const QString& file) {
  Platform::TPrintRecording recording;
  Platform::TPrintSurface surface(recording);
  // A recording has no paper of its own, so it borrows the printer's page size. This must be set
  // before the report is laid out.
  surface.SetPageSize(Printer().pageLayout().pageSize());
  const Platform::TTextGridMeasurer grid;
  // Plain text has character cells instead of fonts, so text widths are measured on a grid and the
  // line density is fixed at 6 per inch. The web page keeps the surface's own measuring.
  if (destination == TDestination::TextFile) {
    surface.SetMeasurer(&grid);
    surface.SetLinesPerInch(6);
  }
  if (!RenderReportOn(surface)) return false;
  // The surface is ended before the recording is read, so that the conversion below works on
  // finished pages.
  surface.End();
  const QString text = destination == TDestination::HtmlFile
                           ? Platform::RecordingAsHtml(recording, QStringLiteral("ReportPrinter Report"))
                           : Platform::RecordingAsText(recording);
  QString error;
  // On a failed write the function leaves before gLastOutput is set, so that variable keeps naming
  // the last file that was written in full.
  if (!Platform::WriteWholeFile(file, text.toUtf8(), error)) return false;
  gLastOutput = file;
  return true;
}

// Sends the prepared run to one destination and tells whether rendering worked. The file name
// matters for the PDF, web page and text cases and is ignored by the others. Callers set gAll and
// fill the print grid beforehand.
bool Execute(TDestination destination, const QString& file = QString()) {
  switch (destination) {
    case TDestination::Silent: {
      // This run exists for its side effect: RenderReportOn passes the page assessment to the
      // dialog. The PDF bytes are dropped when the function returns.
      QByteArray sink;  // generated and measured, shown nowhere
      QBuffer buffer(&sink);
      buffer.open(QIODevice::WriteOnly);
      // Declared after the buffer and therefore destroyed before it, so the device is still there
      // when the writer finishes its output.
      QPdfWriter writer(&buffer);
      writer.setResolution(600);
      writer.setPageSize(Printer().pageLayout().pageSize());
      return RenderReport(writer);
    }
    case TDestination::PdfFile: {
      QPdfWriter writer(file);
      writer.setResolution(600);
      writer.setPageSize(Printer().pageLayout().pageSize());
      writer.setTitle("ReportPrinter Report");
      const bool done = RenderReport(writer);
      if (done) gLastOutput = file;
      return done;
    }
    case TDestination::HtmlFile:
    case TDestination::TextFile:
      return WriteRecordedFile(destination, file);
    case TDestination::Printer: {
      QPrinter& printer = Printer();
      printer.setDocName("ReportPrinter Report");
      return RenderReport(printer);
    }
    case TDestination::Preview: {
      QPrintPreviewDialog preview(&Printer(), GPrintF);
      preview.setWindowTitle("Report Preview");
      preview.setWindowState(Qt::WindowMaximized);
      // Stays true only while every painting succeeds. One failed painting makes the whole preview
      // count as failed.
      bool rendered = true;
      // The dialog paints again when its pages are printed: each painting starts from the same listing.
      bool first = true;
      QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview, [&](QPrinter* printer) {
        // An all-listings run needs no preparation here, because the printer refills the grid for
        // each listing through FillListing.
        if (!first && !gAll) PrepareSingleListing();
        first = false;
        // RenderReport stands on the left of the && so that it still runs after an earlier
        // painting has failed. The other way round, later pages would stay unpainted.
        rendered = RenderReport(*printer) && rendered;
      });
      // Blocks until the preview is closed. The paint handler captures local variables by
      // reference, which holds because the dialog cannot outlive this block.
      ModalService::ExecForm(preview);
      return rendered;
    }
  }
  return false;
}

void ReportError(const char* text) { ShowInformation(QString::fromLatin1(text)); }

}  // namespace

// The run's state.

TAdvStringGrid& PrintGrid() {
  // The colours are taken from the main grid once, when the print grid is made. If there is no
  // main grid at that moment, the grid keeps its default colours.
  if (!gPrintGrid) {
    gPrintGrid = std::make_unique<TAdvStringGrid>();
    if (const TAdvStringGrid* main = MainGrid()) {
      gPrintGrid->SetFixedColor(main->FixedColor());
      gPrintGrid->SetColor(main->Color());
    }
  }
  return *gPrintGrid;
}

// Compares addresses and does not create the grid, so asking before the first run simply gives
// false.
bool IsPrintGrid(const TAdvStringGrid& grid) { return gPrintGrid && gPrintGrid.get() == &grid; }
bool ExcelOutputInProgress() { return gExcel; }
bool EachListingOnOwnPage() { return gOwnPages; }
int ListingCount() { return gListings; }
bool PrintSourceIsSuppList() { return gSource == TPrintSource::SuppList; }
bool PrintLayoutIsTimetable() { return gLayout == TPrintLayout::Timetable; }
QString PrintHeadingText() { return gHeading; }
void SetPrintHeadingText(const QString& text) { gHeading = text; }
QString LastOutputFile() { return gLastOutput; }
void SetLastOutputFile(const QString& path) { gLastOutput = path; }

// Needs all three: the teacher timetable as the task, the main grid as the source and the setting
// switched on. FormActivate turns off both quick print buttons when this holds.
bool TeacherLoadsAppendixApplies() {
  return Task() == TTaskQV::TeacherTT && gSource == TPrintSource::MainGrid && RegG->PrintShowTeacherLoads();
}

void FillPrintGridWithAppendix() {
  TAdvStringGrid& grid = PrintGrid();
  ListTeacherDutiesAndLoad(grid);
}

QString ListingHeading(bool ShortForm) {
  return (gSource == TPrintSource::MainGrid ? CurrentTaskTitle(ShortForm) : SuppListTitle(ShortForm)).trimmed();
}

// Works out how many listings an all-listings run has and fills gListingNames where they go by
// name. The names come from the select list for the main grid, or from the teachers for the
// teacher timetable's supplementary list. In other cases the result is 1.
int CountListings() {
  gListingNames.clear();
  if (gSource == TPrintSource::MainGrid) {
    if (TaskUsesSelectItem()) {
      TItemList& list = SelectItemList();
      // The select list is filled here only if it is empty, so a list already on show is used as
      // it stands.
      if (list.Count() == 0) FillSelectItemList(false);
      for (int i = 0; i < list.Count(); ++i) gListingNames << list.Item(i);
    }
  } else if (Prjct && Prjct->FindIfTaskListsgCols()) {
    // Here each main grid column after column 0 is one listing, so 7 columns give 6 listings. The
    // max keeps the count at 1 for a grid with a single column or none.
    gListings = MainGrid() ? std::max(1, MainGrid()->ColCount() - 1) : 1;
    return gListings;
  } else if (Task() == TTaskQV::TeacherTT) {
    gListingNames << QString();
    TchrG->FillSLWithNames(gListingNames, RegG->ShowFullTeacherNames());
  }
  // No names and one name both give 1, which hides the All buttons in FormActivate.
  gListings = gListingNames.size() >= 2 ? int(gListingNames.size()) : 1;
  return gListings;
}

void SelectListing(int i) {
  // In column mode the listing number is itself the main grid column, matching the count of
  // columns less one in CountListings. No name is looked up.
  if (gSource == TPrintSource::SuppList && Prjct && Prjct->FindIfTaskListsgCols()) {
    if (TAdvStringGrid* grid = MainGrid()) {
      GoToCol(*grid, i);
      if (AStringGridF) AStringGridF->LastSuppListColumn = i;
    }
    return;
  }
  // The list marks items with changes today and relief teachers; the mark is no part of the name.
  QString name = gListingNames.value(i - 1);
  // Cuts the name at the start of a mark, so "Smith (emergency)" becomes "Smith". The first mark
  // has no closing bracket, so it matches whatever follows those words. A name without a mark
  // passes through whole.
  for (const char* mark : {" (changes today", " (emergency)"}) {
    const int at = int(name.indexOf(QLatin1String(mark)));
    if (at >= 0) name = name.left(at);
  }
  SelectItemByName(TrimBlanks(name), FullNamesForSelectType());
}

void FillPrintGridForListing(int i) {
  // The order matters: the fill and the heading both depend on the selected item, so selection
  // comes first. The extra columns follow the fill, which sets up the grid's own columns.
  SelectListing(i);
  TAdvStringGrid& grid = PrintGrid();
  if (gSource == TPrintSource::MainGrid)
    ListCurrentTask(grid);
  else
    FillSuppList(grid);
  AddExtraColumns(grid);
  gHeading = ListingHeading(false);
}

// Carries out one run from the dialog. A single listing is copied from the screen and sent off at
// once. An all-listings run counts, notes the current items, asks about page breaks and then
// outputs. False means either a failure or that the user cancelled.
bool RunOutput(bool all, bool excel, TDestination destination) {
  const TBusyRun busy;
  gAll = all;
  gExcel = excel;
  if (!all) {
    PrepareSingleListing();
    if (excel) return ExcelOutput(false);
    return Execute(destination);
  }
  if (gListings <= 1) CountListings();
  // Must come before the reset below, or Restore would bring back the first items and not the ones
  // the user was viewing.
  const TCurrentItems kept = TCurrentItems::Take();
  const bool mainGrid = gSource == TPrintSource::MainGrid;
  if (mainGrid) {
    SetAllCurrentItemsToFirst();
    if (TAdvStringGrid* main = MainGrid()) GoToCol(*main, 1);
    // Selects the first listing so that the heading read next belongs to it and not to the item
    // that was on screen.
    SelectListing(1);
  }
  gHeading = ListingHeading(false);
  const int answer = ModalService::Message(
      TMsgDlgType::mtInformation,
      "Do you want each of the " + QString::number(gListings) + " listings on a different page? ", mbYes | mbNo | mbCancel,
      mbYes);
  // Cancel, or closing the message in some other way, abandons the run and puts the user's items
  // back before leaving.
  if (answer != mrYes && answer != mrNo) {
    kept.Restore();
    return false;
  }
  gOwnPages = answer == mrYes;
  bool done = false;
  if (excel) {
    // 255 listings go through without a question. With 300 the user is warned, and on agreeing
    // gListings drops to 255, so the last 45 are left out. Refusing restores the items and ends
    // the run.
    if (gListings >= 256) {
      if (!AskYesNo("Excel has a maximum of 255 worksheets. You have requested " + QString::number(gListings) +
                    " worksheets. The extra sheets will be excluded. Proceed?")) {
        kept.Restore();
        return false;
      }
      gListings = 255;
    }
    done = ExcelOutput(true);
  } else {
    done = Execute(destination);
  }
  if (mainGrid) kept.Restore();
  return done;
}

bool RunOutputToPdf(bool all, const QString& path) { return RunOutputToFile(all, path, TDestination::PdfFile); }

bool RunOutputToFile(bool all, const QString& path, TDestination destination) {
  // The single case prepares the grid just as RunOutput does, but passes the file path on to
  // Execute.
  if (!all) {
    const TBusyRun busy;
    gAll = false;
    gExcel = false;
    PrepareSingleListing();
    return Execute(destination, path);
  }
  // An all-listings run asks its question first; the file is its destination.
  gAll = true;
  if (gListings <= 1) CountListings();
  // As in RunOutput, the items are noted before they are reset, and put back after the output
  // whether or not it worked.
  const TCurrentItems kept = TCurrentItems::Take();
  if (gSource == TPrintSource::MainGrid) SetAllCurrentItemsToFirst();
  const bool done = Execute(destination, path);
  if (gSource == TPrintSource::MainGrid) kept.Restore();
  return done;
}

// Opens the dialog and returns when it is closed. FormShow has to run before FormActivate, because
// it raises the flag that triggers the first silent run. FormClose saves the settings afterwards.
// An exception ends the call quietly and skips that saving.
void ShowPrintOptions(TPrintSource source, TPrintLayout layout) {
  try {
    const ModalService::TBusyCursor busy;
    // The dialog is built once and then reused, so font, margin and format choices carry over from
    // one opening to the next.
    if (!GPrintF) GPrintF = new TGPrintF(AHomePageQVF);
    gSource = source;
    gLayout = layout;
    GPrintF->sbWord->setEnabled(false);
    GPrintF->sbExcel->setEnabled(true);
    GPrintF->sbExcelAll->setEnabled(true);
    GPrintF->FormShow();
    GPrintF->FormActivate();
    ModalService::ExecForm(*GPrintF);
    GPrintF->FormClose();
  } catch (...) {
    // the default cursor comes back with the busy cursor's end
  }
}

// The dialog.

TGPrintF::TGPrintF(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
  setObjectName("GPrintF");
  setWindowTitle("Print Options");
  resize(917, 539);
  auto* layout = new QGridLayout(this);

  auto* fonts = new QGroupBox("Printer Font settings", this);
  auto* fontsLayout = new QGridLayout(fonts);
  // The button and label are references to pointer members, so each call creates a row and also
  // stores its widgets in the dialog's fields.
  const auto fontRow = [&](int row, const char* caption, QPushButton*& button, QLabel*& label) {
    button = new QPushButton(caption, fonts);
    label = new QLabel(fonts);
    fontsLayout->addWidget(button, row, 0);
    fontsLayout->addWidget(label, row, 1);
  };
  fontRow(0, "School Name", FontSchoolBtn, lblSchoolFont);
  fontRow(1, "Table Heading", FontHeadingBtn, lblHeadingFont);
  fontRow(2, "Table", FontMainBtn, lblMainFont);
  // The two radio buttons share this box as their parent, which is what makes Qt treat them as one
  // exclusive pair.
  auto* orientation = new QGroupBox("Page Orientation", fonts);
  auto* orientationLayout = new QHBoxLayout(orientation);
  rbPortrait = new QRadioButton("Portrait", orientation);
  rbLandscape = new QRadioButton("Landscape", orientation);
  orientationLayout->addWidget(rbPortrait);
  orientationLayout->addWidget(rbLandscape);
  fontsLayout->addWidget(orientation, 3, 0, 1, 2);
  layout->addWidget(fonts, 0, 0);

  auto* margins = new QGroupBox("Extra Margin (mm.)", this);
  auto* marginsLayout = new QGridLayout(margins);
  const auto marginBox = [&](int index, const char* caption, QSpinBox*& box) {
    box = new QSpinBox(margins);
    box->setRange(0, 50);
    marginsLayout->addWidget(new QLabel(caption, margins), index, 0);
    marginsLayout->addWidget(box, index, 1);
  };
  marginBox(0, "Top", ETopMargin);
  marginBox(1, "Left", ELeftMargin);
  marginBox(2, "Right", ERightMargin);
  marginBox(3, "Bottom", EBottomMargin);
  layout->addWidget(margins, 1, 0);

  auto* assessment = new QGroupBox("Page layout assessment", this);
  auto* assessmentLayout = new QVBoxLayout(assessment);
  lblClickPreview = new QLabel("Click Preview to produce assessment", assessment);
  lblPreviewExplain = new QLabel(assessment);
  lblPreviewExplain->setWordWrap(true);
  // Created without a parent, so Qt does not delete it. The destructor does.
  sgPreview = new TAdvStringGrid;
  sgPreview->SetColCount(3);
  // One heading row and 12 rows for the font sizes 4 to 15.
  sgPreview->SetRowCount(13);
  sgPreview->SetFixedColor(clBtnFace);
  sgPreview->SetColor(clBtnFace);
  sgPreview->SetHint("Click row to change font size");
  sgPreview->OnClickCell = [this](int, int row) { sgPreviewClick(row); };
  sgPreview->SetFixedCols(0);
  sgPreview->SetFixedRows(1);
  // Marks the row of the current table font while painting. Sizes outside the table mark its
  // nearest end: 18 points marks the row for 15, and 3 points marks the row for 4.
  sgPreview->OnGetCellColor = [this](int, int row, TGridDrawState, TColor& brush, TGridFont& font) {
    if (row > 0 && sgPreview->Cells(0, row) == QString::number(TableFont.pointSize() < 4 ? 4 : std::min(TableFont.pointSize(), 15))) {
      brush = clMoneyGreen;
      font.Color = clBlack;
    }
  };
  sgPreviewView = new TAdvStringGridView(sgPreview, assessment);
  assessmentLayout->addWidget(lblClickPreview);
  assessmentLayout->addWidget(lblPreviewExplain);
  assessmentLayout->addWidget(sgPreviewView, 1);
  layout->addWidget(assessment, 0, 1, 2, 1);

  auto* format = new QGroupBox("Format options", this);
  auto* formatLayout = new QGridLayout(format);
  cbUserLinesPerInch = new QCheckBox("User specify lines per 2.5 cm.", format);
  seLinesPerInch = new QSpinBox(format);
  seLinesPerInch->setRange(2, 8);
  seLinesPerInch->setValue(6);
  cbShowColours = new QCheckBox("Show screen colours", format);
  cbShowColours->setChecked(true);
  chkPrefixExcel = new QCheckBox("Add ' prefix to all fields in Excel ", format);
  ChkFootNote = new QCheckBox("Footnote: Show file name, date and time", format);
  ChkFootNote->setChecked(true);
  chkNameFieldsSeparate = new QCheckBox("Show name fields in separate columns on printout", format);
  chkStudentEmail = new QCheckBox("Append student email column", format);
  chkExtraColumns = new QCheckBox("Add extra columns", format);
  seExtraColumns = new QSpinBox(format);
  // Starts at 1 because the tick box beside it stands for none.
  seExtraColumns->setRange(1, 9);
  LblEditColWidth = new QLineEdit("25", format);
  // Accepts digits or nothing at all, so code that reads this field must cope with an empty text.
  LblEditColWidth->setValidator(new QRegularExpressionValidator(QRegularExpression("\\d*"), LblEditColWidth));
  LblEditColWidth->setEnabled(false);
  edtlblTimetableNotice = new QLineEdit(format);
  chkAppendTimetableNotice = new QCheckBox("Append timetable notice to table heading", format);
  edtlblTimetableNotice->hide();
  chkAppendTimetableNotice->hide();
  // The counter moves on with the last widget of each row, so a tick box and the field beside it
  // share the same row number.
  int row = 0;
  formatLayout->addWidget(cbUserLinesPerInch, row, 0);
  formatLayout->addWidget(seLinesPerInch, row++, 1);
  for (QCheckBox* box : {cbShowColours, chkPrefixExcel, ChkFootNote, chkNameFieldsSeparate, chkStudentEmail})
    formatLayout->addWidget(box, row++, 0, 1, 2);
  formatLayout->addWidget(chkExtraColumns, row, 0);
  formatLayout->addWidget(seExtraColumns, row++, 1);
  formatLayout->addWidget(new QLabel("Column width", format), row, 0);
  formatLayout->addWidget(LblEditColWidth, row++, 1);
  formatLayout->addWidget(edtlblTimetableNotice, row++, 0, 1, 2);
  formatLayout->addWidget(chkAppendTimetableNotice, row++, 0, 1, 2);
  layout->addWidget(format, 0, 2, 2, 1);

  auto* buttons = new QHBoxLayout;
  // Buttons appear from left to right in the order of these calls, so moving a call moves the
  // button.
  const auto button = [&](const char* caption) {
    auto* b = new QPushButton(caption, this);
    buttons->addWidget(b);
    return b;
  };
  sbPreview = button("&Preview");
  sbPreviewAll = button("P&review All");
  sbExcel = button("&Excel");
  sbExcelAll = button("E&xcel All");
  sbWord = button("&Word");
  sbClose = button("&Close");
  sbClose->hide();
  btnPrintSetup = button("Print &Setup");
  btnPrint = button("&Quick Print");
  btnPrintAll = button("Q&uick Print All");
  btnPhotos = button("P&hotos");
  btnPhotos->setToolTip("Temporarily change photo settings");
  layout->addLayout(buttons, 2, 0, 1, 3);

  connect(sbPreview, &QPushButton::clicked, this, [this] { sbPreviewClick(); });
  connect(sbPreviewAll, &QPushButton::clicked, this, [this] { sbPreviewAllClick(); });
  connect(sbExcel, &QPushButton::clicked, this, [this] { sbExcelClick(); });
  connect(sbExcelAll, &QPushButton::clicked, this, [this] { sbExcelAllClick(); });
  connect(btnPrint, &QPushButton::clicked, this, [this] { btnPrintClick(); });
  connect(btnPrintAll, &QPushButton::clicked, this, [this] { btnPrintAllClick(); });
  connect(btnPrintSetup, &QPushButton::clicked, this, [this] { btnPrintSetupClick(); });
  connect(btnPhotos, &QPushButton::clicked, this, [] { EditPhotoSettings(); });
  connect(sbClose, &QPushButton::clicked, this, &QDialog::reject);
  connect(chkExtraColumns, &QCheckBox::toggled, LblEditColWidth, &QWidget::setEnabled);
  connect(FontSchoolBtn, &QPushButton::clicked, this, [this] { FontButtonClick(SchoolFont, lblSchoolFont, false); });
  connect(FontHeadingBtn, &QPushButton::clicked, this, [this] { FontButtonClick(HeadingFont, lblHeadingFont, false); });
  connect(FontMainBtn, &QPushButton::clicked, this, [this] { FontButtonClick(TableFont, lblMainFont, true); });

  // Starting values from the viewer's settings.
  SchoolFont = FontOf(RegG->SchoolFontname(), RegG->SchoolFontSize(), RegG->SchoolFontBold(), RegG->SchoolFontITalic());
  HeadingFont = FontOf(RegG->HeadingFontname(), RegG->HeadingFontSize(), RegG->HeadingFontBold(), RegG->HeadingFontITalic());
  TableFont = FontOf(RegG->MainFontname(), RegG->MainFontSize(), RegG->MainFontBold(), RegG->MainFontITalic());
  SetPageOrientation(RegG->PageOrientation() ? 0 : 1);
  SetExportStudentsPerRow(RegG->StudentsPerRow());
  // Comes last because the labels describe the three fonts set just above.
  WriteFontLabels();
}

TGPrintF::~TGPrintF() {
  // The view was built on the grid, so it goes first. Left to Qt, it would be deleted after this
  // body, when the grid is already gone.
  delete sgPreviewView;
  sgPreviewView = nullptr;
  delete sgPreview;
  if (GPrintF == this) GPrintF = nullptr;
}

int TGPrintF::PageOrientation() const { return rbLandscape->isChecked() ? 1 : 0; }

// 1 means landscape, and any other value gives portrait. Checking one button unchecks the other.
void TGPrintF::SetPageOrientation(int index) {
  (index == 1 ? rbLandscape : rbPortrait)->setChecked(true);
}

void TGPrintF::WriteFontLabels() {
  lblSchoolFont->setText(FontText(SchoolFont));
  lblHeadingFont->setText(FontText(HeadingFont));
  lblMainFont->setText(FontText(TableFont));
}

// Gathers the dialog's controls and the run's source and layout into one plain value, so the table
// printer needs no access to the widgets.
TPrintSettings TGPrintF::Settings() const {
  TPrintSettings s;
  s.SchoolFont = SchoolFont;
  s.HeadingFont = HeadingFont;
  s.TableFont = TableFont;
  s.Landscape = PageOrientation() == 1;
  s.TopMargin = ETopMargin->value();
  s.LeftMargin = ELeftMargin->value();
  s.RightMargin = ERightMargin->value();
  s.BottomMargin = EBottomMargin->value();
  // 0 stands for no density chosen by the user.
  s.LinesPerInch = cbUserLinesPerInch->isChecked() ? seLinesPerInch->value() : 0;
  s.Shading = cbShowColours->isChecked();
  s.ExtraColumns = ExtraColumnCount();
  // Passed on as text, exactly as typed, and so possibly empty.
  s.ExtraColumnWidth = LblEditColWidth->text();
  s.TimetableLayout = gLayout == TPrintLayout::Timetable;
  s.MainGridSource = gSource == TPrintSource::MainGrid;
  s.TeacherLoadsAppendix = TeacherLoadsAppendixApplies();
  return s;
}

QString TGPrintF::GetFooter() const {
  if (!ChkFootNote->isChecked()) return QString();
  // A font set in pixels reports a point size of -1. The lower bound of 1 keeps the division below
  // valid.
  const int size = std::max(1, TableFont.pointSize());
  // A larger table font leaves less room for the file name. At 10 points the limit is 200 in
  // portrait and 250 in landscape, and at 20 points in portrait it is 100. Widths are measured in
  // the dialog's own font.
  const int limit = (PageOrientation() == 1 ? 2500 : 2000) / size;
  const QFontMetrics metrics(font());
  QString file = QDir::toNativeSeparators(Prjct ? Prjct->FileName() : QString());
  if (metrics.horizontalAdvance(file) > limit) {
    // Folders give way to "..." until the name fits.
    QStringList parts = file.split(QDir::separator());
    while (parts.size() > 2 && metrics.horizontalAdvance(parts.join(QDir::separator())) > limit) {
      parts.removeAt(1);
      if (parts.at(1) != "...") parts.insert(1, "...");
      if (parts.size() == 3 && parts.at(1) == "...") break;
    }
    file = parts.join(QDir::separator());
  }
  const QDateTime now = QDateTime::currentDateTime();
  return file + ' ' + Today().toString(ShortDateFormat()) + ' ' + now.time().toString("h:mm:ss AP") + "    ";
}

void TGPrintF::FormShow() {
  // Makes the next FormActivate do its silent run, so each opening starts with a fresh page
  // assessment.
  gFirstActivation = true;
  chkNameFieldsSeparate->setChecked(false);
  chkNameFieldsSeparate->setEnabled(false);
  chkStudentEmail->setChecked(false);
  chkStudentEmail->setEnabled(false);
}

void TGPrintF::FormActivate() {
  edtlblTimetableNotice->clear();
  edtlblTimetableNotice->hide();
  chkAppendTimetableNotice->hide();
  // The count is kept in a local variable because the silent run below sets gListings back to 1.
  const int n = CountListings();
  for (QPushButton* all : {sbPreviewAll, sbExcelAll, btnPrintAll}) all->setVisible(n > 1);
  btnPhotos->setVisible(true);
  gExcel = false;
  if (gFirstActivation) {
    // Lowered before the run, so that another activation during it cannot start a second one.
    gFirstActivation = false;
    try {
      // Renders the listing to nowhere to fill the assessment table. If this throws, the dialog
      // still opens, just without fresh figures.
      RunOutput(false, false, TDestination::Silent);
    } catch (...) {
    }
  }
  const bool appendix = TeacherLoadsAppendixApplies();
  btnPrint->setEnabled(!appendix);
  btnPrintAll->setEnabled(!appendix);
}

void TGPrintF::FormClose() {
  TRegistry registry;
  // If the key cannot be opened, nothing is saved and the dialog closes as usual.
  if (!registry.OpenKey("\\Software\\Marlowick\\Kestrane\\SettingsX", true)) return;
  // Writes five values for each font under a common prefix, such as "Print School Font Size".
  // These value names are the stored format, so changing one loses the setting kept under the old
  // name.
  const auto font = [&](const char* which, const QFont& f, int colour) {
    const QString prefix = QString("Print %1 Font ").arg(which);
    registry.WriteString(prefix + "Name", f.family());
    registry.WriteInteger(prefix + "Colour", colour);
    registry.WriteInteger(prefix + "Size", f.pointSize());
    registry.WriteBool(prefix + "Bold Style", f.bold());
    registry.WriteBool(prefix + "Italic Style", f.italic());
  };
  font("School", SchoolFont, 0);
  font("Heading", HeadingFont, 0);
  font("Main", TableFont, 0);
  registry.WriteInteger("Print Top Margin", ETopMargin->value());
  registry.WriteInteger("Print Left Margin", ELeftMargin->value());
  registry.WriteInteger("Print Right Margin", ERightMargin->value());
  registry.WriteInteger("Print Bottom Margin", EBottomMargin->value());
  registry.WriteInteger("Print Orientation", PageOrientation());
  // The footnote tick box is stored under this name.
  registry.WriteBool("Print Database", ChkFootNote->isChecked());
  registry.WriteBool("Append Timetable Notice", chkAppendTimetableNotice->isChecked());
  registry.WriteBool("Print Colours", cbShowColours->isChecked());
  registry.WriteBool("Prefix Excel", chkPrefixExcel->isChecked());
  registry.WriteInteger("Print LinesPerInch", seLinesPerInch->value());
  registry.WriteBool("Print UserLinesPerInch", cbUserLinesPerInch->isChecked());
  // The width is stored only when extra columns are in use, otherwise the earlier value stays.
  // Text that does not convert, such as an empty field or a number too large for int, is saved as
  // 25.
  if (chkExtraColumns->isChecked()) {
    bool ok = false;
    const int width = LblEditColWidth->text().toInt(&ok);
    registry.WriteInteger("Print Extra Column Width", ok ? width : 25);
  }
  registry.CloseKey();
}

void TGPrintF::showEvent(QShowEvent* event) { QDialog::showEvent(event); }

void TGPrintF::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  // Fires each time the window becomes active, so also when a child dialog closes. That is why the
  // costly silent run in FormActivate is tied to a flag.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) FormActivate();
}

void TGPrintF::done(int result) { QDialog::done(result); }

void TGPrintF::sbPreviewClick() {
  try {
    // A false result and an exception lead to the same message, so the user hears of a failure
    // either way.
    if (!RunOutput(false, false, TDestination::Preview)) ReportError("An error occurred while using Preview");
  } catch (...) {
    ReportError("An error occurred while using Preview");
  }
}

void TGPrintF::sbPreviewAllClick() {
  try {
    // The result is not reported, because false also comes back when the user cancels the page
    // question.
    RunOutput(true, false, TDestination::Preview);
  } catch (...) {
    ReportError("An error occurred while using Preview All");
  }
}

void TGPrintF::sbExcelClick() { RunOutput(false, true); }
void TGPrintF::sbExcelAllClick() { RunOutput(true, true); }

void TGPrintF::btnPrintClick() {
  const ModalService::TBusyCursor busy;
  // This path calls Execute directly, so it sets the two flags that RunOutput would otherwise set.
  // RenderReportOn reads gAll to choose between one listing and all.
  gAll = false;
  gExcel = false;
  try {
    if (!Execute(TDestination::Printer))
      ReportError("An error occurred while printing from Quick Print. Please use Preview or Preview All.");
  } catch (...) {
    ReportError("An error occurred while printing from Quick Print. Please use Preview or Preview All.");
  }
}

void TGPrintF::btnPrintAllClick() {
  const int n = gSource == TPrintSource::MainGrid ? CountListings() : gListings;
  // Asked before the busy cursor starts. RunOutput then puts its own question about page breaks.
  if (!AskYesNo("Print all " + QString::number(n) + " documents?")) return;
  const ModalService::TBusyCursor busy;
  try {
    RunOutput(true, false, TDestination::Printer);
  } catch (...) {
    ReportError("An error occurred while printing from Quick Print All");
  }
}

void TGPrintF::btnPrintSetupClick() {
  // The dialog changes the shared printer itself, so paper and printer choices need no copying.
  // Only the orientation is carried over, because reports take it from the radio buttons.
  QPrintDialog dialog(&Printer(), this);
  if (ModalService::ExecForm(dialog) != QDialog::Accepted) return;
  SetPageOrientation(Printer().pageLayout().orientation() == QPageLayout::Landscape ? 1 : 0);
}

// The font is a reference to one of the dialog's members, so assigning the chosen font changes the
// setting at once. Cancelling leaves font and label as they were.
void TGPrintF::FontButtonClick(QFont& font, QLabel* label, bool table) {
  QFontDialog dialog(font, this);
  if (ModalService::ExecForm(dialog) != QDialog::Accepted) return;
  font = dialog.selectedFont();
  label->setText(FontText(font));
  if (table) TableFont = font;
}

void TGPrintF::sgPreviewClick(int row) {
  bool ok = false;
  const int size = sgPreview->Cells(0, row).toInt(&ok);
  // Clicks on the heading row, or on a row whose size has not been filled in, change nothing.
  if (!ok || row == 0) return;
  TableFont.setPointSize(size);
  lblMainFont->setText(FontText(TableFont));
  // The repaint moves the highlight to the new size. The page figures stay, as the table already
  // holds a row for each size.
  sgPreview->Repaint();
}

// Shows one of three states: an explanation when an appendix is added, nothing when all listings
// were run, or the table for a single listing. RenderReportOn calls it after each completed
// report.
void TGPrintF::ShowPageAssessment(const TPageAssessment& assessment, bool appendix, bool allListings, bool wide) {
  if (appendix) {
    lblClickPreview->clear();
    lblPreviewExplain->setText("This assessment is not given when the supplementary list is added to the main printout.");
    lblPreviewExplain->show();
    sgPreviewView->hide();
    return;
  }
  if (allListings) {
    lblClickPreview->setText("Click Preview to produce assessment");
    lblClickPreview->hide();
    lblPreviewExplain->hide();
    sgPreviewView->hide();
    // Set when a printout was too wide for one page, which breaks up the sharing of pages between
    // listings.
    if (wide)
      ShowInformation(
          "You selected not to start each printout on a different page. This option is intended for multiple small "
          "printouts where two or more fit on the one page.\r\rWhen one of these printouts is too wide for one page "
          "(as just occurred), the next printout starts on a new page. \r\rUse Landscape layout or a smaller font to "
          "ensure no printouts are more than one page wide. Otherwise, choose to start each printout on a new page.");
    return;
  }
  // The two branches above hide some of these, so a single listing has to show them again.
  lblClickPreview->show();
  lblPreviewExplain->show();
  sgPreviewView->show();
  lblClickPreview->setText("Pages: " + QString::number(assessment.Across) + " x " + QString::number(assessment.Down));
  lblPreviewExplain->setText(cbUserLinesPerInch->isChecked()
                                 ? "The table shows page numbers corresponding to each font size and user specified "
                                   "lines per 2.5 cm."
                                 : "The table shows page numbers corresponding to each font size. Click row to change "
                                   "font size");
  lblPreviewExplain->setFixedWidth(217);
  sgPreview->SetRowCount(13);
  sgPreview->SetCells(0, 0, "Font");
  sgPreview->SetCells(1, 0, "Vert.Pages");
  sgPreview->SetCells(2, 0, "Horiz.Pages");
  // Size s belongs in row s - 3 and at index s - 4, so 10 points is row 7 and index 6. When the
  // vertical figures are not known, the first two columns keep their earlier content and only the
  // horizontal pages are written.
  for (int s = 4; s <= 15; ++s) {
    if (assessment.VerticalKnown) {
      sgPreview->SetCells(0, s - 3, QString::number(s));
      sgPreview->SetCells(1, s - 3, QString::number(assessment.VerticalPages[size_t(s - 4)]));
    }
    sgPreview->SetCells(2, s - 3, QString::number(assessment.HorizontalPages[size_t(s - 4)]));
  }
  // Clamped as in the cell colouring, so the selected row and the highlighted row agree. 18 points
  // gives 15 and row 12, and 2 points gives 4 and row 1.
  const int current = std::clamp(TableFont.pointSize(), 4, 15);
  sgPreview->SetRow(current - 3);
  sgPreview->Repaint();
}

}  // namespace corvelle
