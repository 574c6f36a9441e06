/*
 * Runs the "Print Options" dialog: it fills a print grid from the current display, estimates page
 * counts for a range of font sizes, and sends the table to paper, preview, PDF, Excel or Word. The
 * quick prints call RunReport directly; the other output buttons set prtType and go through
 * PrintClickRespose. Both hold a TPrintStateGuard, which restores the shared globals afterwards,
 * among them GridSource, BulletinsCounter and the active-output flags. RunReport snapshots the
 * form into TReportSettings and wraps the layout in a callback for the PDF writer or RunOnDevice.
 * ShowModalPrint keeps the order: load settings, fill the grid, measure, run the dialog, then
 * clear and store.
 */
#include "output/print/print_form.h"

#include <QCheckBox>
#include <QDate>
#include <QFileInfo>
#include <QFontDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>
#include <QTime>
#include <QVBoxLayout>
#include <stdexcept>
#include <utility>

#include "core/global_values.h"
#include "core/grid_utils.h"
#include "core/messages.h"
#include "core/project.h"
#include "core/reg_core.h"
#include "core/reg_g.h"
#include "core/the_number.h"
#include "core/base_lists.h"
#include "daily/model/reg_d.h"
#include "options/model/misc_so.h"
#include "options/model/reg_s.h"
#include "options/model/student_so.h"
#include "output/office/pdf_file_names.h"
#include "timetable/model/student_td.h"
#include "output/email/email_recipients.h"
#include "output/print/bulletins.h"
#include "output/print/person_print_forms.h"
#include "output/print/print_all.h"
#include "output/print/print_cell_look.h"
#include "output/print/print_entry.h"
#include "platform/grid/adv_string_grid.h"
#include "platform/grid/adv_string_grid_view.h"
#include "platform/modal_service.h"
#include "platform/office/print_preview.h"
#include "platform/office/print_surface.h"
#include "platform/radio_group.h"
#include "platform/registry.h"
#include "timetable/model/misc_td.h"
#include "timetable/model/reg_t.h"
#include "ui/dialogs/select_item_form.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "ui/grid/list_methods.h"

TPrintF* PrintF = nullptr;

// The form is built at the first call and shared from then on, so fonts and ticks survive between
// prints. It has no parent, which leaves FreePrintF to delete it.
TPrintF* GetPrintF() {
  if (!PrintF) PrintF = new TPrintF;
  return PrintF;
}

// Clearing the pointer lets a later GetPrintF build a new form, and makes a second call harmless
// because deleting null does nothing.
void FreePrintF() {
  delete PrintF;
  PrintF = nullptr;
}

namespace {

// One key serves all the modules that store settings; ModulePrefix keeps their values apart inside
// it, as in "TD Print Top Margin".
const char* const kSettingsKey = "\\Software\\Marlowick\\Kestrane\\Settings";

// The trailing space is part of the value name. Without a project the module counts as HP, which
// like the viewer gets an empty prefix, and WriteRegistrySettings takes an empty prefix as the
// sign to store nothing.
QString ModulePrefix() {
  switch (Project ? Project->GetModule() : HP) {
    case SO: return QStringLiteral("SO ");
    case TD: return QStringLiteral("TD ");
    case DOM: return QStringLiteral("DO ");
    default: return QString();
  }
}

// Takes the Windows paper numbers. A4 is number 9 and has no case of its own: it comes out of the
// default, as does a number not listed here.
QPageSize PageSizeOf(int AWindowsPaper) {
  switch (AWindowsPaper) {
    case 1: return QPageSize(QPageSize::Letter);
    case 5: return QPageSize(QPageSize::Legal);
    case 8: return QPageSize(QPageSize::A3);
    case 11: return QPageSize(QPageSize::A5);
    default: return QPageSize(QPageSize::A4);
  }
}

// A bold 12 point Verdana reads "Verdana 12 bold".
QString FontCaption(const QFont& font) {
  QString caption = font.family() + QLatin1Char(' ') + QString::number(font.pointSize());
  if (font.bold()) caption += QStringLiteral(" bold");
  if (font.italic()) caption += QStringLiteral(" italic");
  return caption;
}

// Qt clamps the value to the range, so a starting value outside it ends at the nearer bound.
QSpinBox* Spin(QWidget* parent, int from, int to, int value) {
  auto* spin = new QSpinBox(parent);
  spin->setRange(from, to);
  spin->setValue(value);
  return spin;
}

// The object name makes the button reachable through findChild or a style sheet.
QPushButton* Button(QWidget* parent, const QString& caption, const char* name) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(QString::fromLatin1(name));
  return button;
}

// Without a project these answer NilT and NilS, so comparing them with a real task simply fails
// and callers need no null test of their own.
TTaskTD TaskTD() { return Project ? Project->GetTaskTD() : NilT; }
TTaskSO TaskSO() { return Project ? Project->GetTaskSO() : NilS; }

// The table heading of a single table or of one listing on its own pages: a student's timetable and
// the student lists of the options module name their student.
QString TaskHeading(const QString& ATitle, TReportOutput AOutput) {
  const TModule module = Project ? Project->GetModule() : HP;
  if (GridSource == gsMainAsg && ((module == SO && TaskSO() == SRStudentTimetables) ||
                                  (module == TD && TaskTD() == TRStudentTimetables))) {
    // TStudentSO converts to TStudentTD, so one pointer serves the current student of either
    // module. With no current student the plain title stays.
    TStudentTD* student = module == SO ? TheStudentSOObj() : TheStudentTDObj();
    if (student) return QStringLiteral("Student Timetable : ") + student->GetFullName();
    return ATitle;
  }
  // From here on the task is looked at just for the supplementary lists of the options module; the
  // other tables keep the title they came with.
  if (GridSource != gsSuppAsg || module != SO) return ATitle;
  const TStudentSO* student = TheStudentSOObj();
  if (!student) return ATitle;
  const QString name = student->GetFamilyName() + QLatin1Char(' ') + student->GetFirstName();
  switch (TaskSO()) {
    case SIStudentPreferencesSummary: return QStringLiteral("Preferences for ") + name;
    case SPAssignToStudent: return QStringLiteral("Assigned Preferences for ") + name;
    case SROptionsAssignedtoStudents: return QStringLiteral("Assigned Options for ") + name;
    case SRStudentClassesbyLine:
      // The e-mailed list uses GetName, while the other outputs put the family name first.
      return QStringLiteral("Classes Assigned by Line for ") + (AOutput == TReportOutput::Email ? student->GetName() : name);
    case SRStudentClassesbyPreference: return QStringLiteral("Classes Assigned by Preference for ") + name;
    default: return ATitle;
  }
}

// What the current task changes in measuring its table.
// The screen grid's column as characters: the rows from 1 down to the first empty cell, the last one
// deciding; -1 when the column has none.
int CharactersDownToFirstEmpty(const TAdvStringGrid* screen, int col) {
  int characters = -1;
  if (!screen || col >= screen->ColCount()) return characters;
  // Row 0 is the heading and is left out. Cells "Mo", "Tues", "Fri" and then an empty one give 3,
  // the length of "Fri", although "Tues" is longer.
  for (int row = 1; row < screen->RowCount() && !screen->Cells(col, row).isEmpty(); ++row)
    characters = int(screen->Cells(col, row).size());
  return characters;
}

// Both the page assessment and PrepareReport call this, so the estimate and the printed pages
// follow the same task rules. A rule added for one task belongs here; the stacked report in
// RunReport sets up its own rules and does not pass through.
void TaskMeasureRules(TGridMeasureRules& rules) {
  if (!Project) return;
  const TModule module = Project->GetModule();
  rules.Photos = Project->FindIfTaskeDisplayPhoto();
  if (module == DOM && Project->GetTaskDO() == DRTeacherChanges) {
    rules.TeacherChangesMemo = true;
    // The bold rule follows the new-page setting of the daily module and stays off while RegD is
    // missing.
    rules.TeacherChangesBold = RegD() && RegD()->fDRTeacherChangesNewPage != 0;
  }
  // Counts how many of the ten student details are switched on. One shown detail leaves the rule
  // off, two or more turn it on.
  int details = 0;
  for (TStudentDetail detail : {TStudentDetail::Code, TStudentDetail::Gender, TStudentDetail::RollClass,
                                TStudentDetail::YearLevel, TStudentDetail::House, TStudentDetail::HomeGroup,
                                TStudentDetail::BOSCode, TStudentDetail::SpareField1, TStudentDetail::SpareField2,
                                TStudentDetail::SpareField3})
    details += Project->ShowStudentDetail(detail) ? 1 : 0;
  rules.StudentDetailColumns = details >= 2;
  rules.SpacerColumns = EmailColourTimetable();
  if (module == DOM && Project->GetTaskDO() == DRBulletinMessage) rules.TextColumn = 2;
  // The teacher summary's last ten days under one heading.
  if (module == DOM && Project->GetTaskDO() == DRTeacherSummary && RegD()) {
    // The heading text must match the setting the display uses, since the rule ties the ten
    // spanned columns to this wording. Without RegD neither is set.
    rules.SpannedHeading = RegD()->fShowLast10Uncounted ? QStringLiteral("Last 10 days (uncounted) ")
                                                        : QStringLiteral("Last 10 days ");
    rules.SpannedColumns = 10;
  }
  rules.BlockRowHeadsNext = module == SO && Project->GetTaskSO() == SRStudentsAllOptions;
  // The rules below belong to the timetable module; for the other modules the work ends here.
  if (module != TD) return;
  const TTaskTD task = TaskTD();
  rules.HeadingUnderBlocks = task == TIClassInformationShowAll;
  rules.FirstTwoLines = task == TIClassInformationShowAll;
  rules.FirstColumnLikeNext = task == TPAllocateYardDuties;
  // The uncompressed on/off lists: a column per period, sized by its characters.
  if (RegT && ((task == TRTeacherOnOffList && !RegT->fCompressTeacherOnOffDisplay) ||
               (task == TRRoomOnOffList && !RegT->fCompressRoomOnOffDisplay))) {
    // The characters are counted on the display's own grid, because GetPrintAsg hands the report
    // that grid for these uncompressed lists. MainAsg is asked anew at each call, so no grid
    // pointer is kept in the rule.
    rules.CharactersOfColumn = [](int col) { return CharactersDownToFirstEmpty(MainAsg(), col); };
    if (const TAdvStringGrid* screen = MainAsg(); screen && screen->ColCount() > 0 && screen->RowCount() > 0)
      rules.LastHeading = screen->Cells(screen->ColCount() - 1, 0);
  }
  // A heading row the display shows on several lines keeps them.
  if (TaskTD() == TIStudentsToClasses && GridSource == gsMainAsg)
    if (TAdvStringGrid* screen = MainAsg(); screen && screen->RowCount() > 0)
      for (int c = 0; c < screen->ColCount(); ++c)
        rules.HeadingRowLines = std::max(rules.HeadingRowLines, int(screen->Cells(c, 0).count(QChar(13))) + 1);
}

// Grid sources that the assessment and the column measuring apply to.
bool GridSourceMeasured() { return GridSource == gsMainAsg || GridSource == gsSuppAsg || GridSource == gsSecondAsg; }

}  // namespace

// --- The form -------------------------------------------------------------------------------------

TPrintF::TPrintF(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("TPrintF"));
  setWindowTitle(QStringLiteral("Print Options"));
  setWindowFlags(Qt::Tool | Qt::WindowCloseButtonHint);
  // The three grids have no owner but this form and are deleted in the destructor. asgPrint holds
  // the table to print, asgPrintTmp is the work grid for stacking listings, and asgPreview holds
  // the assessment that asgPreviewView shows.
  asgPrint = new TAdvStringGrid;
  asgPrintTmp = new TAdvStringGrid;
  asgPreview = new TAdvStringGrid;

  auto* layout = new QHBoxLayout(this);
  auto* buttons = new QVBoxLayout;
  sbPrint = Button(this, QStringLiteral("&Quick Print"), "sbPrint");
  sbPrintAll = Button(this, QStringLiteral("Q&uick Print All"), "sbPrintAll");
  sbPreview = Button(this, QStringLiteral("&Preview"), "sbPreview");
  sbPreviewAll = Button(this, QStringLiteral("P&review All"), "sbPreviewAll");
  sbExcel = Button(this, QStringLiteral("&Excel"), "sbExcel");
  sbExcelAll = Button(this, QStringLiteral("E&xcel All"), "sbExcelAll");
  sbWord = Button(this, QStringLiteral("&Word"), "sbWord");
  sbPDF = Button(this, QStringLiteral("PD&F"), "sbPDF");
  sbPDFAll = Button(this, QStringLiteral("PDF A&ll"), "sbPDFAll");
  sbPrintSetup = Button(this, QStringLiteral("Print &Setup"), "sbPrintSetup");
  sbClose = Button(this, QStringLiteral("&Close"), "sbClose");
  // The button is in no layout, so if it were left visible it would be drawn over the corner of
  // the dialog.
  sbClose->hide();
  for (QPushButton* b : {sbPrint, sbPrintAll, sbPreview, sbPreviewAll, sbExcel, sbExcelAll, sbWord, sbPDF, sbPDFAll,
                         sbPrintSetup})
    buttons->addWidget(b);
  buttons->addStretch();
  layout->addLayout(buttons);

  auto* settings = new QVBoxLayout;
  rgPageOrientation = new TRadioGroup(this);
  rgPageOrientation->setTitle(QStringLiteral("Page Orientation"));
  rgPageOrientation->SetItems({QStringLiteral("Portrait"), QStringLiteral("Landscape")});
  rgPageOrientation->setToolTip(QStringLiteral("Select suitable page orientation"));
  rgPageOrientation->SetItemIndex(0);
  settings->addWidget(rgPageOrientation);

  auto* margins = new QGroupBox(QStringLiteral("Extra Margin (mm)"), this);
  auto* marginGrid = new QGridLayout(margins);
  ETopMargin = Spin(margins, 0, 50, 10);
  ELeftMargin = Spin(margins, 0, 50, 10);
  ERightMargin = Spin(margins, 0, 50, 10);
  EBottomMargin = Spin(margins, 0, 50, 10);
  const std::pair<const char*, QSpinBox*> edits[] = {
      {"Top", ETopMargin}, {"Left", ELeftMargin}, {"Right", ERightMargin}, {"Bottom", EBottomMargin}};
  int at = 0;
  // Two caption and spin box pairs go on a row. "Left" is at 1: row 0, columns 2 and 3. "Right" is
  // at 2: row 1, columns 0 and 1.
  for (const auto& [caption, spin] : edits) {
    marginGrid->addWidget(new QLabel(QString::fromLatin1(caption), margins), at / 2, (at % 2) * 2);
    marginGrid->addWidget(spin, at / 2, (at % 2) * 2 + 1);
    ++at;
  }
  settings->addWidget(margins);

  auto* fonts = new QGroupBox(QStringLiteral("Printer Font Settings"), this);
  auto* fontGrid = new QGridLayout(fonts);
  FontSchoolBtn = Button(fonts, QStringLiteral("School Name"), "FontSchoolBtn");
  FontHeadingBtn = Button(fonts, QStringLiteral("Table Heading"), "FontHeadingBtn");
  FontMainBtn = Button(fonts, QStringLiteral("Table"), "FontMainBtn");
  lblSchoolFont = new QLabel(fonts);
  lblHeadingFont = new QLabel(fonts);
  lblMainFont = new QLabel(fonts);
  fontGrid->addWidget(FontSchoolBtn, 0, 0);
  fontGrid->addWidget(lblSchoolFont, 0, 1);
  fontGrid->addWidget(FontHeadingBtn, 1, 0);
  fontGrid->addWidget(lblHeadingFont, 1, 1);
  fontGrid->addWidget(FontMainBtn, 2, 0);
  fontGrid->addWidget(lblMainFont, 2, 1);
  settings->addWidget(fonts);

  ChkFootNote = new QCheckBox(QStringLiteral("Footnote: Show file name, date and time"), this);
  ChkFootNote->setToolTip(QStringLiteral("Tick to include as footer on printout"));
  cbShowColours = new QCheckBox(QStringLiteral("Show screen colours"), this);
  lblTimetableNotice = new QLabel(QStringLiteral("Timetable notice"), this);
  edtlblTimetableNotice = new QLineEdit(this);
  edtlblTimetableNotice->setToolTip(QStringLiteral("Notice to append to title"));
  chkAppendTimetableNotice = new QCheckBox(QStringLiteral("Append timetable notice to table heading"), this);
  auto* extra = new QHBoxLayout;
  chkExtraColumns = new QCheckBox(QStringLiteral("Add extra columns"), this);
  seExtraColumns = Spin(this, 1, 9, 1);
  seExtraColumns->setToolTip(QStringLiteral("Extra columns (1-9)"));
  auto* widthLabel = new QLabel(QStringLiteral("Column width"), this);
  LblEditColWidth = new QLineEdit(QStringLiteral("25"), this);
  LblEditColWidth->setToolTip(QStringLiteral("pixels"));
  // No validator is set, so the field accepts free text; the code that uses it parses it with
  // toInt and falls back to 25 when that fails.
  LblEditColWidth->setValidator(nullptr);
  extra->addWidget(chkExtraColumns);
  extra->addWidget(seExtraColumns);
  extra->addWidget(widthLabel);
  extra->addWidget(LblEditColWidth);
  chkExcelAsText = new QCheckBox(QStringLiteral("Format fields in Excel to text"), this);
  chkFitPrintToPage = new QCheckBox(QStringLiteral("Fit to one page wide"), this);
  for (QWidget* w : std::initializer_list<QWidget*>{ChkFootNote, cbShowColours, lblTimetableNotice, edtlblTimetableNotice,
                                                    chkAppendTimetableNotice})
    settings->addWidget(w);
  settings->addLayout(extra);
  settings->addWidget(chkExcelAsText);
  settings->addWidget(chkFitPrintToPage);
  layout->addLayout(settings);

  gbLayoutAssessment = new QGroupBox(QStringLiteral("Page Layout Assessment"), this);
  auto* assessment = new QVBoxLayout(gbLayoutAssessment);
  lblPreviewExplain = new QLabel(gbLayoutAssessment);
  lblPreviewExplain->setWordWrap(true);
  lblClickPreview = new QLabel(QStringLiteral("Click Preview to produce assessment"), gbLayoutAssessment);
  asgPreviewView = new TAdvStringGridView(asgPreview, gbLayoutAssessment);
  asgPreviewView->setToolTip(QStringLiteral("Click row to change font size"));
  asgPreviewView->setMinimumSize(230, 300);
  assessment->addWidget(lblPreviewExplain);
  assessment->addWidget(asgPreviewView, 1);
  assessment->addWidget(lblClickPreview);
  layout->addWidget(gbLayoutAssessment);

  // The signals are connected after the controls have their starting values, so building the form
  // starts no measuring.
  connect(sbPrint, &QPushButton::clicked, this, [this] { sbPrintClick(); });
  connect(sbPrintAll, &QPushButton::clicked, this, [this] { sbPrintAllClick(); });
  connect(sbPreview, &QPushButton::clicked, this, [this] { sbPreviewClick(); });
  connect(sbPreviewAll, &QPushButton::clicked, this, [this] { sbPreviewAllClick(); });
  connect(sbExcel, &QPushButton::clicked, this, [this] { sbExcelClick(false); });
  connect(sbExcelAll, &QPushButton::clicked, this, [this] { sbExcelClick(true); });
  connect(sbWord, &QPushButton::clicked, this, [this] { sbWordClick(); });
  connect(sbPDF, &QPushButton::clicked, this, [this] { sbPDFClick(false); });
  connect(sbPDFAll, &QPushButton::clicked, this, [this] { sbPDFClick(true); });
  connect(sbPrintSetup, &QPushButton::clicked, this, [this] { sbPrintSetupClick(); });
  connect(FontSchoolBtn, &QPushButton::clicked, this, [this] { ChooseFont(lblSchoolFont, SchoolColour); });
  connect(FontHeadingBtn, &QPushButton::clicked, this, [this] { ChooseFont(lblHeadingFont, HeadingColour); });
  connect(FontMainBtn, &QPushButton::clicked, this, [this] { ChooseFont(lblMainFont, MainColour); });
  connect(rgPageOrientation, &TRadioGroup::Click, this, [this] {
    // Clicking the orientation already chosen changes nothing and is dropped. ReadRegistrySettings
    // sets fOrianation before the item index for the same reason: a click signal from that
    // assignment would find no difference and start no measuring.
    if (rgPageOrientation->ItemIndex() == fOrianation) return;
    fOrianation = rgPageOrientation->ItemIndex();
    PageLayoutChange();
  });
  // editingFinished rather than valueChanged: the table is measured again when an edit is
  // completed, not at each digit typed.
  for (QSpinBox* spin : {ETopMargin, ELeftMargin, ERightMargin, EBottomMargin})
    connect(spin, &QSpinBox::editingFinished, this, [this] { PageLayoutChange(); });
  connect(chkExtraColumns, &QCheckBox::toggled, this, [this](bool on) {
    seExtraColumns->setEnabled(on);
    LblEditColWidth->setEnabled(on);
    PageLayoutChange();
  });
  connect(seExtraColumns, qOverload<int>(&QSpinBox::valueChanged), this, [this] { PageLayoutChange(); });
  // The notice is stored as soon as its field is left, and once more by WriteRegistrySettings when
  // the form closes.
  connect(edtlblTimetableNotice, &QLineEdit::editingFinished, this, [this] { SetTimetableNotice(); });
  asgPreview->OnClickCell = [this](int col, int row) { asgPreviewClickCell(col, row); };
  // The toggled signal does not fire for the starting state, so the two fields are disabled by
  // hand to match the unticked box.
  seExtraColumns->setEnabled(false);
  LblEditColWidth->setEnabled(false);

  // The route for paper and preview; PDF files and e-mails go through WriteReportPdf in RunReport
  // instead. The prepare callback lays out the pages on the surface it is given, and its answer
  // becomes the result here.
  RunOnDevice = [this](TReportOutput AOutput, const TReportSettings& settings,
                       const std::function<bool(Platform::TPrintSurface&)>& prepare) {
    QPrinter printer(QPrinter::HighResolution);
    // With an empty name the QPrinter keeps the system's default printer.
    if (!GlobalDefaultPrinterName.isEmpty()) printer.setPrinterName(GlobalDefaultPrinterName);
    SetUpReportDevice(printer, settings);
    // The viewer has no stored number of copies and keeps the printer's own. Elsewhere a stored 0
    // or a negative number still prints one copy.
    if (Project && Project->GetModule() != QV && RegCore) printer.setCopyCount(std::max(1, RegCore->fNumberOfCopies));
    if (AOutput == TReportOutput::Preview) {
      // The pages are laid out once; the preview paints those it shows.
      Platform::TPrintPreviewF preview(printer, prepare, this);
      // Export from the preview is offered when a file name function is bound. The lambda captures
      // by reference, which holds because the preview is opened and closed inside this block. It
      // runs the same prepare callback and settings again, this time on a PDF file.
      if (OfficeOutputs().GetPrintPDFFileName)
        preview.SetExport([&] {
          // The pages as previewed, footers and all.
          const QString name = OfficeOutputs().GetPrintPDFFileName(GlobaActivePrintAll && NumberofSheets() > 1);
          if (name.isEmpty()) return;
          QString error;
          if (!WriteReportPdf(name, settings, prepare, error)) ShowError(error);
          else ShowInfo(QStringLiteral("File saved successfully to ") + QLatin1Char('\n') + name);
        });
      // The preview opens whatever Prepare answered; that answer is kept and returned once the
      // window is closed.
      const bool prepared = preview.Prepare();
      ModalService::ExecForm(preview);
      return prepared;
    }
    // The exception goes up through RunReport to the button handlers, which turn it into a
    // message, and on its way the state guard restores the display.
    if (!printer.isValid()) throw std::runtime_error("no printer");
    Platform::TPrintSurface surface(printer);
    const bool prepared = prepare(surface);
    // The surface is ended whether or not prepare succeeded, and before the printer goes out of
    // scope.
    surface.End();
    return prepared;
  };
  UpdateFontLabelCaptions();
}

TPrintF::~TPrintF() {
  // The view reads asgPreview, so it has to go first. Left to Qt, it would be deleted as a child
  // widget in the base destructor, after the grid had gone.
  delete asgPreviewView;
  asgPreviewView = nullptr;
  delete asgPrint;
  delete asgPrintTmp;
  delete asgPreview;
}

// The label's own font is the stored setting: the dialog starts from it and writes back to it.
// Cancelling leaves it alone. Of the three fonts, changing the table font is what starts a new
// measuring, and not for a memo source, which has no assessment.
void TPrintF::ChooseFont(QLabel* label, QColor& colour) {
  (void)colour;
  bool ok = false;
  const QFont font = QFontDialog::getFont(&ok, label->font(), this);
  if (!ok) return;
  label->setFont(font);
  UpdateFontLabelCaptions();
  if (label == lblMainFont && !MemoSource(GridSource)) PageLayoutChange();
}

// The captions are made from the fonts the labels carry, so call this after any setFont on them,
// or the text will name the old font.
void TPrintF::UpdateFontLabelCaptions() {
  lblSchoolFont->setText(FontCaption(lblSchoolFont->font()));
  lblHeadingFont->setText(FontCaption(lblHeadingFont->font()));
  lblMainFont->setText(FontCaption(lblMainFont->font()));
}

// --- Show and close -------------------------------------------------------------------------------

void TPrintF::ShowModalPrint() {
  // FormShow and FormActivate run before the dialog opens, so the grid, the buttons and the notice
  // are ready when it appears. FormClose runs after the modal loop has ended.
  FormShow();
  FormActivate();
  fShowing = true;
  ModalService::ExecForm(*this);
  // With the flag down PageLayoutChange returns at once, so clearing the grid and loading the
  // settings at the next show start no measuring.
  fShowing = false;
  FormClose();
}

void TPrintF::FormShow() {
  // These globals may still be set from an earlier print. They are reset before PrintStringGrid
  // fills the grid below, so the dialog starts at the beginning of a bulletin and outside e-mail
  // mode.
  BulletinsCounter = 0;
  GlobalSupListPrintQVFirst = true;
  GlobalActiveEmail = false;
  sgClear(asgPrint);
  // Comes before the measuring, which depends on the stored fonts, margins and orientation.
  ReadRegistrySettings();
  PrintStringGrid(asgPrint);
  // Must be set before the next call, which does nothing while the form counts as not showing.
  fShowing = true;
  PageLayoutChange();
  // The "All" buttons need at least two sheets. The two yard duty displays are left out when their
  // setting already puts all the days into one table.
  const bool all = NumberofSheets() >= 2 &&
                   !(TaskTD() == TRYardDutyTimetable && RegT && RegT->fAllDaysOnPageTTYD) &&
                   !(TaskTD() == TPAllocateYardDuties && RegT && RegT->fTPYardDutyShowAllDays);
  sbPrint->setVisible(true);
  // Runs ahead of the visibility lines below because it also switches sbExcelAll, which they then
  // limit to prints of several sheets.
  ExcelWordButtonsVisible();
  sbPreviewAll->setVisible(all);
  sbExcelAll->setVisible(all && !sbWord->isVisible());
  sbPDFAll->setVisible(all);
  sbPrintAll->setVisible(all);
  // The designed disabled state of the outputs not built yet.
  sbExcel->setEnabled(bool(OfficeOutputs().ExcelPrint));
  sbExcelAll->setEnabled(bool(OfficeOutputs().ExcelPrint));
  sbWord->setEnabled(bool(OfficeOutputs().WordConnect));
  sbPDF->setEnabled(bool(OfficeOutputs().GetPrintPDFFileName));
  sbPDFAll->setEnabled(bool(OfficeOutputs().GetPrintPDFFileName));
  const bool assess = GridSourceMeasured() && !Bulletins;
  lblPreviewExplain->setText(assess ? QStringLiteral("The values below are estimates only because this display may "
                                                     "require page breaks to occur prior to printing a full page of text.")
                                    : QStringLiteral("This assessment is not available for previewing bulletin"));
  asgPreviewView->setVisible(assess);
}

void TPrintF::FormActivate() {
  // Passing true fetches the notice even if the append box is unticked. The call also shows or
  // hides the notice controls to suit the module, so it is needed even where the text is empty.
  edtlblTimetableNotice->setText(GetTimetableNotice(true).trimmed());
  const TTaskTD task = TaskTD();
  // GetPrintFont looks at this visibility too: a tick left over from a timetable has no effect
  // once the box is hidden for another task.
  chkFitPrintToPage->setVisible((Project && Project->GetTaskSO() == SRStudentTimetables) ||
                                task == TRIndividualTeacherTimetables || task == TRIndividualRoomTimetables ||
                                task == TRIndividualClassTimetables || task == TRStudentTimetables);
}

void TPrintF::FormClose() {
  // The grid is emptied and cut to one cell so that a large table is not held in the shared form
  // until the next print.
  sgClear(asgPrint);
  asgPrint->SetRowCount(1);
  asgPrint->SetColCount(1);
  WriteRegistrySettings();
}

void TPrintF::ExcelWordButtonsVisible() {
  sbExcelAll->setVisible(true);
  const TModule module = Project ? Project->GetModule() : HP;
  bool word = false;
  // Project cannot be null inside these branches, since a missing project makes the module HP.
  if (module == SO || module == TD) {
    const TTaskSO so = Project->GetTaskSO();
    const TTaskTD td = Project->GetTaskTD();
    // These tasks print to Word instead of Excel. In the office modules the two are alternatives:
    // exactly one of the two buttons is made visible.
    word = so == SPCheckInformation || so == SPCheckGrid || td == TIStudentDataCheck || td == TPCheckBlockedAllocations ||
           td == TPCheckAllocations;
  } else if (module == DOM) {
    const TTaskDO task = Project->GetTaskDO();
    word = Bulletins || task == DRCheckLessonReplacements || task == DRTeacherChanges;
  }
  // The viewer offers no Word output and leaves before the choice below can hide Excel.
  if (module == QV) {
    sbWord->setVisible(false);
    sbExcel->setVisible(true);
    sbExcelAll->setVisible(true);
    return;
  }
  sbWord->setVisible(word);
  sbExcel->setVisible(!word);
  sbExcelAll->setVisible(!word);
}

// --- Settings -------------------------------------------------------------------------------------

void TPrintF::ReadRegistrySettings() {
  if (Project && Project->GetModule() == QV) {
    // The viewer's own fonts, once per run; its print settings are never stored here.
    if (fStartup) {
      const std::pair<QLabel*, const QFont*> fonts[] = {{lblSchoolFont, RegG ? &RegG->fSchoolFont : nullptr},
                                                        {lblHeadingFont, RegG ? &RegG->fHeadingFont : nullptr},
                                                        {lblMainFont, RegG ? &RegG->fMainFont : nullptr}};
      // Each label starts from Verdana 10. The viewer's font replaces it when its resolve mask is
      // not 0, meaning that something was set explicitly; a default QFont has mask 0. A font sized
      // in pixels reports a point size of -1 and becomes 10.
      for (const auto& [label, own] : fonts) {
        QFont font(QStringLiteral("Verdana"), 10);
        if (own && own->resolveMask() != 0) {
          font.setFamily(own->family());
          font.setPointSize(own->pointSize() > 0 ? own->pointSize() : 10);
          font.setBold(own->bold());
          font.setItalic(own->italic());
        }
        label->setFont(font);
      }
      // The viewer's flag runs the other way from the stored "Print Orientation": true picks item
      // 0, portrait, while false or a missing RegG picks landscape.
      rgPageOrientation->SetItemIndex(RegG && RegG->fPageOrientation ? 0 : 1);
      // Later shows in the same run skip the block, so fonts the user has changed meanwhile are
      // kept.
      fStartup = false;
    }
    UpdateFontLabelCaptions();
    return;
  }
  TRegistry reg;
  reg.OpenKey(QString::fromLatin1(kSettingsKey), true);
  const QString p = ModulePrefix();
  // Values are stored as text, and a missing one gives the fallback. number passes an empty
  // fallback, which toInt rejects, so a missing value and an unreadable one both end at the
  // number's own default: "12" gives 12, "abc" gives the default.
  const auto text = [&](const QString& name, const QString& fallback) {
    return reg.ValueExists(p + name) ? reg.ReadString(p + name) : fallback;
  };
  const auto number = [&](const QString& name, int fallback) {
    bool ok = false;
    const int value = text(name, QString()).toInt(&ok);
    return ok ? value : fallback;
  };
  // The default goes in as 1 or 0, and a stored number other than 0 counts as true.
  const auto flag = [&](const QString& name, bool fallback) { return number(name, fallback ? 1 : 0) != 0; };
  const auto font = [&](QLabel* label, QColor& colour, const QString& kind, int size, bool bold) {
    QFont f(text("Print " + kind + " Font Name", QStringLiteral("Verdana")));
    // The default size applies when nothing is stored. A stored 0 becomes 10, because Qt needs a
    // point size above 0: the school name gets 14 when the value is missing but 10 when it is 0.
    const int stored = number("Print " + kind + " Font Size", size);
    f.setPointSize(stored == 0 ? 10 : stored);
    f.setBold(flag("Print " + kind + " Font Bold Style", bold));
    f.setItalic(flag("Print " + kind + " Font Italic Style", false));
    label->setFont(f);
    colour = ColorToQColor(TColor(number("Print " + kind + " Font Colour", 0)), clBlack);
  };
  font(lblSchoolFont, SchoolColour, QStringLiteral("School"), 14, false);
  font(lblHeadingFont, HeadingColour, QStringLiteral("Heading"), 12, true);
  font(lblMainFont, MainColour, QStringLiteral("Main"), 10, false);
  ETopMargin->setValue(number(QStringLiteral("Print Top Margin"), 10));
  ELeftMargin->setValue(number(QStringLiteral("Print Left Margin"), 10));
  ERightMargin->setValue(number(QStringLiteral("Print Right Margin"), 10));
  EBottomMargin->setValue(number(QStringLiteral("Print Bottom Margin"), 10));
  // A stored value other than 1 means portrait. The field is set ahead of the radio group so that
  // the click handler sees no change.
  fOrianation = number(QStringLiteral("Print Orientation"), 0) == 1 ? 1 : 0;
  rgPageOrientation->SetItemIndex(fOrianation);
  chkExcelAsText->setChecked(flag(QStringLiteral("Excel As Text"), true));
  ChkFootNote->setChecked(flag(QStringLiteral("Print Database"), true));
  chkAppendTimetableNotice->setChecked(flag(QStringLiteral("Append Timetable Notice"), true));
  cbShowColours->setChecked(flag(QStringLiteral("Print Colours"), true));
  LblEditColWidth->setText(QString::number(number(QStringLiteral("Print Extra Column Width"), 25)));
  UpdateFontLabelCaptions();
}

void TPrintF::WriteRegistrySettings() {
  // The viewer keeps no print settings here, and a module without a prefix would write names that
  // belong to no module.
  if (!Project || Project->GetModule() == QV || ModulePrefix().isEmpty()) return;
  // The notice belongs to the module's data, not to the registry. Saving it before the key is
  // opened keeps it even if opening fails, and catches text whose field has not yet lost the
  // focus.
  SetTimetableNotice();
  TRegistry reg;
  if (!reg.OpenKey(QString::fromLatin1(kSettingsKey), true)) return;
  const QString p = ModulePrefix();
  // Text under the prefixed name, the form in which ReadRegistrySettings expects it back. A value
  // added here needs its counterpart there under the same name.
  const auto put = [&](const QString& name, const QString& value) { reg.WriteString(p + name, value); };
  const auto putFlag = [&](const QString& name, bool value) { put(name, value ? "1" : "0"); };
  const auto font = [&](QLabel* label, const QColor& colour, const QString& kind) {
    const QFont f = label->font();
    put("Print " + kind + " Font Name", f.family());
    put("Print " + kind + " Font Colour", QString::number(QColorToColor(colour)));
    put("Print " + kind + " Font Size", QString::number(f.pointSize()));
    putFlag("Print " + kind + " Font Bold Style", f.bold());
    putFlag("Print " + kind + " Font Italic Style", f.italic());
  };
  font(lblSchoolFont, SchoolColour, QStringLiteral("School"));
  font(lblHeadingFont, HeadingColour, QStringLiteral("Heading"));
  font(lblMainFont, MainColour, QStringLiteral("Main"));
  put(QStringLiteral("Print Top Margin"), QString::number(ETopMargin->value()));
  put(QStringLiteral("Print Left Margin"), QString::number(ELeftMargin->value()));
  put(QStringLiteral("Print Right Margin"), QString::number(ERightMargin->value()));
  put(QStringLiteral("Print Bottom Margin"), QString::number(EBottomMargin->value()));
  // With no item selected the index is -1, which is stored as 0, portrait.
  put(QStringLiteral("Print Orientation"), QString::number(std::max(0, rgPageOrientation->ItemIndex())));
  putFlag(QStringLiteral("Excel As Text"), chkExcelAsText->isChecked());
  putFlag(QStringLiteral("Print Database"), ChkFootNote->isChecked());
  putFlag(QStringLiteral("Append Timetable Notice"), chkAppendTimetableNotice->isChecked());
  putFlag(QStringLiteral("Print Colours"), cbShowColours->isChecked());
  // The width is stored when extra columns are in use, otherwise the earlier value stays. The tick
  // and the number of columns are not stored. Text that is no number is saved as 25.
  if (chkExtraColumns->isChecked()) {
    bool ok = false;
    const int width = LblEditColWidth->text().toInt(&ok);
    put(QStringLiteral("Print Extra Column Width"), QString::number(ok ? width : 25));
  }
  reg.Flush();
}

QString TPrintF::GetTimetableNotice(bool IgnoreAppendCheckbox) {
  // With the box unticked and not ignored, the call leaves before touching the controls, so their
  // visibility changes just on the calls that get past this line.
  if (!IgnoreAppendCheckbox && !chkAppendTimetableNotice->isChecked()) return QString();
  const TModule module = Project ? Project->GetModule() : HP;
  const bool shown = module == SO || module == TD;
  lblTimetableNotice->setVisible(shown);
  edtlblTimetableNotice->setVisible(shown);
  chkAppendTimetableNotice->setVisible(shown);
  if (module == SO && MiscSO) return MiscSO->TimetableNotice();
  if (module == TD && MiscTD) return MiscTD->fTimetableNotice;
  return QString();
}

void TPrintF::SetTimetableNotice() {
  QString text = edtlblTimetableNotice->text();
  // "Week [A" becomes "Week A" in the field as well as in the stored text; the field is corrected
  // before the message appears, so the user sees what was kept.
  if (text.contains(QLatin1Char('['))) {
    text.remove(QLatin1Char('['));
    edtlblTimetableNotice->setText(text);
    ShowInfo(QStringLiteral("The Timetable notice cannot contain \"[\" character"));
  }
  const TModule module = Project ? Project->GetModule() : HP;
  if (module == SO && MiscSO) MiscSO->SetStringValues(2, text);
  else if (module == TD && MiscTD) MiscTD->SetTimetableNotice(text);
}

QString TPrintF::GetFooter() {
  if (!ChkFootNote->isChecked()) return QString();
  // The room for the footer shrinks as the table font grows: at 10 points 200 characters in
  // portrait and 250 in landscape. A size below 1 counts as 1, which keeps the division valid.
  const int size = std::max(1, lblMainFont->font().pointSize());
  const int maxChars = (rgPageOrientation->ItemIndex() == 1 ? 2500 : 2000) / size;
  QString path = PrintHooks().DataFilePath ? PrintHooks().DataFilePath() : QString();
  if (path.size() > maxChars && maxChars > 8) {
    // The path shortened in its middle, as a path shortener does.
    const QString name = QFileInfo(path).fileName();
    // The 4 covers the three dots and the slash. With room for 50 and a file name of 20, the first
    // 26 characters stay: 26 + 3 + 1 + 20 = 50. A name longer than the room keeps nothing of the
    // folder but is itself not cut.
    const int keep = std::max(0, maxChars - int(name.size()) - 4);
    path = path.left(keep) + QStringLiteral("...") + QLatin1Char('/') + name;
  }
  // The time is read when the settings are taken, once per run, so the pages of one report carry
  // the same time even if laying them out takes long.
  QString text = path + QLatin1Char(' ') + QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")) +
                 QLatin1Char(' ') + QTime::currentTime().toString(QStringLiteral("h:mm:ss AP")) + QStringLiteral("    ");
  return text.remove(QLatin1Char('['));
}

// Takes a copy of the form's state for one run, so later changes on the form do not reach a report
// in progress. The heading comes from TableTitle, so the print grid must have been filled first.
// The assessment uses the same settings as the preview.
TReportSettings TPrintF::ReportSettings(TReportOutput AOutput) {
  TReportSettings s;
  s.SchoolFont = lblSchoolFont->font();
  s.HeadingFont = lblHeadingFont->font();
  // Taken through GetPrintFont and not from the label, because fitting to the page and mailed
  // colour timetables replace the size or the face.
  s.TableFont = GetPrintFont();
  s.SchoolColour = SchoolColour;
  s.HeadingColour = HeadingColour;
  s.TableColour = MainColour;
  s.LeftMargin = ELeftMargin->value();
  s.RightMargin = ERightMargin->value();
  s.TopMargin = ETopMargin->value();
  s.BottomMargin = EBottomMargin->value();
  s.Landscape = rgPageOrientation->ItemIndex() == 1;
  const bool viewer = Project && Project->GetModule() == QV;
  // The viewer, and a run without RegCore, use paper number 9, which PageSizeOf turns into A4.
  s.PageSize = PageSizeOf(viewer || !RegCore ? 9 : RegCore->fPageSize);
  s.SchoolName = PrintHooks().SchoolName ? PrintHooks().SchoolName() : QString();
  s.Heading = ReportHeading(AOutput);
  if (AOutput == TReportOutput::Email) {
    // Overrides the heading colour copied above, since mailed headings stand in white on a blue
    // band.
    s.HeadingColour = Qt::white;
    s.HeadingFill = QColor(0, 99, 254);
  }
  // The logo: the e-mail logo on e-mails, the viewer's own on its PDF files.
  if (!viewer && AOutput == TReportOutput::Email && RegCore) s.LogoFile = RegCore->fEmailLogo;
  else if (viewer && AOutput == TReportOutput::Pdf && RegG) s.LogoFile = RegG->fLogoImage;
  if (FindIfTaskToPrintEmailWithColorOnGrid()) s.HeadingExtra = 12;
  s.CompactFrame = Project && Project->GetModule() == TD && TaskTD() == TIClassInformationShowAll;
  s.Footnote = GetFooter();
  s.ShowColours = cbShowColours->isChecked();
  s.Output = AOutput;
  return s;
}

// Reads TableTitle and the current student at the moment of the call, so in a run over several
// listings it has to be called again after each one is loaded. A title "Rooms" with the notice
// "Draft" gives "Rooms Draft".
QString TPrintF::ReportHeading(TReportOutput AOutput) {
  QString heading = TaskHeading(TableTitle.trimmed(), AOutput).trimmed();
  const QString notice = GetTimetableNotice(false).trimmed();
  if (chkAppendTimetableNotice->isChecked() && !notice.isEmpty()) heading += QLatin1Char(' ') + notice;
  return heading;
}

QFont TPrintF::GetPrintFont() const {
  QFont font = lblMainFont->font();
  // A mailed colour student timetable is set small in a serif face.
  if (GlobalActiveEmail && FindIfTaskToPrintEmailWithColorOnGrid()) return QFont(QStringLiteral("Times New Roman"), 8);
  // isHidden answers for the box itself, as FormActivate left it, even while the dialog is not on
  // screen; isVisible would then be false.
  if (chkFitPrintToPage->isHidden() || !chkFitPrintToPage->isChecked()) return font;
  // Row r of the assessment stands for r + 3 points. The search starts at the chosen size and goes
  // down to the first row with one page both ways. At 10 points it starts at row 7; if row 6 is
  // the first to fit, the table prints at 9. The font is not enlarged, a size above 15 starts at
  // row 12, and if nothing fits the chosen size stays.
  for (int row = std::min(12, font.pointSize() - 3); row >= 1; --row)
    if (asgPreview->Cells(1, row) == QLatin1String("1") && asgPreview->Cells(2, row) == QLatin1String("1")) {
      font.setPointSize(std::max(4, row + 3));
      break;
    }
  return font;
}

// --- Assessment -----------------------------------------------------------------------------------

void TPrintF::PageLayoutChange() {
  // Changes made while the form is being loaded or closed cost nothing this way, and a memo has no
  // columns to assess.
  if (!fShowing || MemoSource(GridSource)) return;
  asgPreview->SetColCount(3);
  // One heading row and twelve sizes, 4 to 15 points.
  asgPreview->SetRowCount(13);
  asgPreview->SetFixedRows(1);
  asgPreview->SetCells(0, 0, QStringLiteral("Font"));
  asgPreview->SetCells(1, 0, QStringLiteral("Vert.Pages"));
  asgPreview->SetCells(2, 0, QStringLiteral("Horiz.Pages"));
  // Built without a printer: the assessment measures the table and prints nothing.
  Platform::TPrintSurface surface;
  const TReportSettings settings = ReportSettings(TReportOutput::Preview);
  TPrintCellLook look;
  TGridMeasureRules rules;
  rules.PrintFont = settings.TableFont;
  rules.HeadingFont = settings.HeadingFont;
  TaskMeasureRules(rules);
  rules.DaysOrPeriodsInHeader = FindIfTaskUseDaysInHeader() || FindIfTaskUsePeriodsInHeader();
  // The rule refers to the local look object, which lives as long as the report that calls it.
  rules.DrawCol = [&look](int col) { return look.DrawCol(col); };
  TGridReport report(surface, settings, look, rules);
  TAdvStringGrid* grid = GetPrintAsg();
  if (!grid) return;
  const std::vector<TAssessmentRow> rows = report.PageLayout(*grid);
  for (int k = 0; k < int(rows.size()); ++k) {
    asgPreview->SetCells(0, k + 1, QString::number(rows[k].FontSize));
    asgPreview->SetCells(1, k + 1, QString::number(rows[k].VertPages));
    asgPreview->SetCells(2, k + 1, QString::number(rows[k].HorizPages));
  }
  asgPreview->AutoSizeColumns();
  // Marks the row of the current table font: 10 points is row 7. A size below 4 or above 15 has no
  // row and leaves the selection where it was.
  const int fontRow = lblMainFont->font().pointSize() - 3;
  if (fontRow >= 1 && fontRow <= 12) asgPreview->SetRow(fontRow);
}

void TPrintF::asgPreviewClickCell(int col, int row) {
  (void)col;
  const int size = asgPreview->Ints(0, row);
  // Turns away the heading row and rows without a usable size. No new assessment is needed after a
  // click, because the table already lists all the sizes.
  if (row < 1 || size < 4) return;
  QFont font = lblMainFont->font();
  font.setPointSize(size);
  lblMainFont->setFont(font);
  UpdateFontLabelCaptions();
}

// --- Outputs --------------------------------------------------------------------------------------

TPrintStateGuard::TPrintStateGuard(TPrintF& form) : fForm(form) {
  // PrivGridSource is shared: the destructor restores from it, and PrepareReport returns to it
  // before each listing. A second guard created while the source is switched would overwrite it,
  // so guards must not be nested.
  PrivGridSource = GridSource;
  if (Bulletins) BulletinsCounter = 0;
  // The display's cursor becomes the global position. Without a main grid the globals keep what
  // they hold, and that is what is saved.
  if (TAdvStringGrid* screen = MainAsg()) {
    GlobalColumn = screen->Col();
    GlobalRow = screen->Row();
  }
  fColumn = GlobalColumn;
  fRow = GlobalRow;
  // Printing all walks through the items, so the selected one is kept as text. An empty fItem
  // tells the destructor that there is nothing to select again.
  if (GridSource == gsMainAsg && GetSelect() && FindIfShowSelectItem()) fItem = GetSelect()->Text();
  fTableFont = form.lblMainFont->font();
  if (FindIfTaskToPrintEmailWithColorOnGrid()) {
    // Colour timetables are built with merged doubles and the one-row layout switched off. The
    // pointers lead straight into the settings object of the module in use, and a set pointer also
    // tells the destructor that two values must go back.
    const bool so = Project && Project->GetModule() == SO;
    if (so && RegS) fMergeDoubles = &RegS->fMergeDoubles, fOneRowTT = &RegS->fOneRowTT;
    else if (!so && RegT) fMergeDoubles = &RegT->fMergeDoubles, fOneRowTT = &RegT->fOneRowTT;
    if (fMergeDoubles) {
      // exchange hands back the user's setting and puts false in its place in one step.
      fKeptMergeDoubles = std::exchange(*fMergeDoubles, false);
      fKeptOneRowTT = std::exchange(*fOneRowTT, false);
    }
  }
}

TPrintStateGuard::~TPrintStateGuard() {
  // Restored first, because the refill at the end reads the grid from this source.
  GridSource = PrivGridSource;
  if (fMergeDoubles) {
    *fMergeDoubles = fKeptMergeDoubles;
    *fOneRowTT = fKeptOneRowTT;
  }
  // A run may have changed the table font on the label; the caption has to follow it back.
  fForm.lblMainFont->setFont(fTableFont);
  fForm.UpdateFontLabelCaptions();
  GlobalActivePDF = false;
  GlobalActivePDFAll = false;
  GlobaActivePrintAll = false;
  // The viewer keeps its e-mail flag after a run; for the other modules each output ends e-mail
  // mode.
  if (Project && Project->GetModule() != QV) GlobalActiveEmail = false;
  BulletinsCounter = 0;
  DiffPage = false;
  GlobalColumn = fColumn;
  GlobalRow = fRow;
  // An exception leaving a destructor ends the program, and this one may already be running
  // because of another exception, so whatever the refill throws stops here.
  try {
    if (!fItem.isEmpty() && GetSelect()) {
      // The item is selected and its number set before PrintStringGrid, so that the grid is
      // refilled for the item the user had chosen and not for the last one printed.
      GetSelect()->SetText(fItem);
      SetTheNumber(GetItemNo(fItem), ListNumberTypeSelectFromTask());
    }
    PrintStringGrid(fForm.asgPrint);
    FindIfTaskNeedsMainListInPrintAll(false);
  } catch (...) {
    // The display is back; the print grid is refilled at the next show.
  }
}

void TPrintF::PrintClickRespose(bool APrintAll) {
  try {
    // Created inside the try block, so that by the time the catch shows its message the guard has
    // already put the display back.
    TPrintStateGuard guard(*this);
    // Set after the guard and before the grid is filled, so that list building can see it; the
    // guard's destructor clears it again.
    GlobaActivePrintAll = APrintAll;
    PrintStringGrid(asgPrint);
    switch (prtType) {
      case ptPreview: PrintData(APrintAll, false, QString(), true); break;
      case ptExcel:
        // A sheet has no drawn day headings: the display's heading row goes into the table.
        if (FindIfTaskUseDaysInHeader() || FindIfTaskUsePeriodsInHeader())
          if (TAdvStringGrid* screen = MainAsg())
            for (int c = asgPrint->FixedCols(); c < std::min(asgPrint->ColCount(), screen->ColCount()); ++c)
              asgPrint->SetCells(c, 0, screen->Cells(c, 0));
        if (OfficeOutputs().ExcelPrint) OfficeOutputs().ExcelPrint();
        break;
      case ptWord:
        if (OfficeOutputs().WordConnect) OfficeOutputs().WordConnect();
        break;
      case ptPdf: {
        GlobalActivePDFAll = APrintAll;
        // The name is asked for before any page is laid out. An empty one, from an unbound
        // function or from a cancelled question, means that no file is written.
        const QString name = OfficeOutputs().GetPrintPDFFileName
                                 ? OfficeOutputs().GetPrintPDFFileName(APrintAll && NumberofSheets() > 1)
                                 : QString();
        SetEmailFormatToPrint(asgPrint);
        if (!name.isEmpty()) PrintData(APrintAll, true, name, false);
        break;
      }
    }
  } catch (const std::exception& e) {
    ShowError(QString::fromUtf8(e.what()));
  }
}

void TPrintF::sbPreviewClick() {
  prtType = ptPreview;
  PrintClickRespose(false);
}

void TPrintF::sbPreviewAllClick() {
  prtType = ptPreview;
  PrintClickRespose(true);
}

void TPrintF::sbExcelClick(bool AAll) {
  prtType = ptExcel;
  PrintClickRespose(AAll);
}

void TPrintF::sbWordClick() {
  prtType = ptWord;
  PrintClickRespose(false);
}

void TPrintF::sbPDFClick(bool AAll) {
  prtType = ptPdf;
  // Set before PrintClickRespose so that the grid is already filled in PDF mode. The guard inside
  // clears GlobalActivePDF at the end.
  GlobalActivePDF = true;
  GlobalActiveEmail = false;
  PrintClickRespose(AAll);
}

void TPrintF::sbPrintClick() {
  // Keeps a second click from starting another job meanwhile. The catch below takes whatever is
  // thrown, so the line that enables the form again is reached.
  setEnabled(false);
  try {
    TPrintStateGuard guard(*this);
    if (!RunReport(TReportOutput::Paper, false, QString()))
      ShowInfo(QStringLiteral("The default printer could not be found."));
  } catch (...) {
    ShowInfo(QStringLiteral("The default printer could not be found."));
  }
  setEnabled(true);
}

void TPrintF::sbPrintAllClick() {
  setEnabled(false);
  try {
    TPrintStateGuard guard(*this);
    // The answer is dropped on purpose here: false may just mean that SetDiffPage was declined,
    // which needs no message.
    RunReport(TReportOutput::Paper, true, QString());
  } catch (const std::exception& e) {
    ShowError(QString::fromUtf8(e.what()));
  }
  setEnabled(true);
}

void TPrintF::sbPrintSetupClick() {
  QPrinter printer(QPrinter::HighResolution);
  // The dialog works on a temporary printer that starts from the form's settings. Of what the user
  // changes there, the orientation is taken back; the margins and the paper stay as the form has
  // them.
  SetUpReportDevice(printer, ReportSettings(TReportOutput::Paper));
  QPageSetupDialog dialog(&printer, this);
  if (ModalService::ExecForm(dialog) != QDialog::Accepted) return;
  rgPageOrientation->SetItemIndex(printer.pageLayout().orientation() == QPageLayout::Landscape ? 1 : 0);
  fOrianation = rgPageOrientation->ItemIndex();
  PageLayoutChange();
}

bool TPrintF::PrintData(bool PrintAllPage, bool ExportPDF, const QString& ExportFileName, bool ShowPrintPreview) {
  // Export takes precedence over the preview flag. While e-mail is active the same file is made
  // with the e-mail look.
  if (ExportPDF) return RunReport(GlobalActiveEmail ? TReportOutput::Email : TReportOutput::Pdf, PrintAllPage, ExportFileName);
  return RunReport(ShowPrintPreview ? TReportOutput::Preview : TReportOutput::Paper, PrintAllPage, QString());
}

bool TPrintF::RunReport(TReportOutput AOutput, bool PrintAllPage, const QString& AFileName) {
  ModalService::TBusyCursor busy;
  // Taken before any listing is loaded or stacked, so its heading is that of the table on screen;
  // PrepareReport renews the heading for each listing.
  const TReportSettings settings = ReportSettings(AOutput);
  // Each item on its own pages, or all stacked: asked before anything is prepared.
  bool stacked = false;
  if (PrintAllPage) {
    const TModule module = Project ? Project->GetModule() : HP;
    const TTaskTD task = module == TD ? TaskTD() : NilT;
    // One report of all recipients for everybody: each item on its own pages, nobody asked.
    const TEmailPrintState& email = EmailPrintState();
    if (AOutput == TReportOutput::Email && email.FindIfEmailFullReport && email.FindIfEmailFullReport())
      DiffPage = true;
    else if (!SetDiffPage(NumberofSheets()))
      return false;
    // Class lists never share pages, nor the daily teacher totals' per-file tabs.
    const int tab = PrintHooks().SecondFormTabIndex ? PrintHooks().SecondFormTabIndex() : -1;
    // Forced after the question, so these tasks print on separate pages whatever was answered. The
    // tab is -1 without a second form and then matches neither number.
    if (!DiffPage && (task == TRTeacherClassLists || task == TRRoomClassLists || task == TRRollClassClassLists ||
                      task == TRAllClassLists || (task == TIStudentsToClasses && GridSource == gsMainAsg) ||
                      (module == DOM && Project->GetTaskDO() == DRTeacherTotalsReports && (tab == 3 || tab == 5))))
      DiffPage = true;
    stacked = !DiffPage;
  }
  // Done once, outside the callback, because the callback can run a second time when a preview is
  // exported; both runs then print the same stacked grid.
  if (stacked) PrintAllGridsInSamePage(asgPrint, asgPrintTmp);
  // The settings and the form are captured by reference and the callback is used up before this
  // method returns, so it must not be stored for later.
  std::function<bool(Platform::TPrintSurface&)> run = [&, stacked](Platform::TPrintSurface& surface) {
    if (!stacked) return PrepareReport(surface, settings, PrintAllPage);
    TStackedCellLook look(PrintAllInOnePageCellProperties);
    TGridMeasureRules rules;
    rules.PrintFont = settings.TableFont;
    rules.HeadingFont = settings.HeadingFont;
    rules.Photos = Project && Project->FindIfTaskeDisplayPhoto();
    rules.RowsHeight = [](int) { return -1; };
    rules.DaysOrPeriodsInHeader = FindIfTaskUseDaysInHeader() || FindIfTaskUsePeriodsInHeader();
    rules.DrawCol = [&look](int col) { return look.DrawCol(col); };
    rules.ListingHeadingAcross = Project && Project->GetModule() == TD && TaskTD() == TPAllocateYardDuties;
    const bool merges = PrintHooks().TimetableMergeDoubles && PrintHooks().TimetableMergeDoubles();
    // Merged cells are asked of the stacked look. PrepareReport asks the screen grid instead, but
    // after stacking the rows no longer correspond to the screen's.
    if (merges) rules.MergeState = [&look](int col, int row) { return look.MergeState(col, row); };
    rules.MergesDown = TimetableTranspose();
    TReportSettings own = settings;
    // The listings bring their own titles in Layout().Listings, so a report heading would repeat
    // the first one.
    own.Heading.clear();
    TGridReport report(surface, own, look, rules);
    report.DayHeadings = rules.DaysOrPeriodsInHeader;
    report.MergeDoubles = merges;
    report.EmailOffsets = settings.Output == TReportOutput::Email && IndividualTimetableTask();
    report.Layout().Stacked = true;
    report.Layout().ShowHideHeaders = false;
    report.Layout().Listings = TStackedListings();
    report.Layout().Listings.GridCount = PrintAllInOnePageGridCount;
    report.Layout().Listings.Titles = PrintAllInOnePageHeader;
    const bool printed = report.Print(*asgPrint);
    report.Finish();
    return printed;
  };
  if (AOutput == TReportOutput::Pdf || AOutput == TReportOutput::Email) {
    QString error;
    if (!WriteReportPdf(AFileName, settings, run, error)) {
      ShowError(error);
      return false;
    }
    // A mailed file is an intermediate step, so success is reported for PDF files alone, while
    // failures are reported for both.
    if (AOutput == TReportOutput::Pdf) ShowInfo(QStringLiteral("File saved successfully to ") + QLatin1Char('\n') + AFileName);
    return true;
  }
  return RunOnDevice(AOutput, settings, run);
}

// Lays out what is not stacked: one table, a bulletin's sections, the teacher changes, or all the
// listings on their own pages. Finish is called once after the last table, and a table that fails
// to print ends the run with false before that.
bool TPrintF::PrepareReport(Platform::TPrintSurface& surface, const TReportSettings& settings, bool PrintAllPage) {
  TPrintCellLook look;
  TGridMeasureRules rules;
  rules.PrintFont = settings.TableFont;
  rules.HeadingFont = settings.HeadingFont;
  TaskMeasureRules(rules);
  rules.MemoSource = MemoSource(GridSource);
  rules.DaysOrPeriodsInHeader = FindIfTaskUseDaysInHeader() || FindIfTaskUsePeriodsInHeader();
  rules.DrawCol = [&look](int col) { return look.DrawCol(col); };
  const int tableSize = settings.TableFont.pointSize();
  // The size is copied into the lambda, and the grid is looked up at each call instead of being
  // held.
  rules.RowsHeight = [tableSize](int line) {
    TAdvStringGrid* grid = GetPrintAsg();
    return PrintLook::GetPrintAsgRowsHeights(line, grid && grid->MultiLineCells(), tableSize);
  };
  const bool merges = PrintHooks().TimetableMergeDoubles && PrintHooks().TimetableMergeDoubles();
  rules.MergesDown = TimetableTranspose();
  if (merges && GridSource != gsSuppAsg)
    rules.MergeState = [](int col, int row) {
      // Answers 0 for a cell that is not merged, 1 for the base cell and 2 for a cell it covers. A
      // double lesson over two cells gives 1 and then 2, so its text is tied to the first.
      TAdvStringGrid* screen = MainAsg();
      if (!screen || !screen->IsMergedCell(col, row)) return 0;
      return screen->IsBaseCell(col, row) ? 1 : 2;
    };
  if (chkExtraColumns->isChecked()) {
    rules.ExtraColumns = seExtraColumns->value();
    bool ok = false;
    const int width = LblEditColWidth->text().toInt(&ok);
    rules.ExtraColumnWidth = ok ? width : 25;
  }
  // A bulletin's sections one after another on one report, each under its title.
  const bool sections = Bulletins && BulletinSectionsWalk();
  // Reads the counter when called, not now, so the answer moves on as SecondPass loads the next
  // section.
  if (sections) rules.BulletinSection = [] { return BulletinsCounter; };
  TGridReport report(surface, settings, look, rules);
  report.DayHeadings = rules.DaysOrPeriodsInHeader;
  report.MergeDoubles = merges;
  report.EmailOffsets = settings.Output == TReportOutput::Email && IndividualTimetableTask();
  report.Layout().ShowHideHeaders = !MemoSource(GridSource);
  bool supplementary = FindIfTaskToPrintSuppListOnGrid();
  if (sections) report.SectionTitle = [] { return GetTableTitle(true); };
  // Answers whether the grid has been refilled with a further table for the same report. The flag
  // is captured by reference so that the loop below can set it again for each listing.
  report.SecondPass = [&supplementary, sections](TAdvStringGrid& grid) {
    if (sections) {
      // The next switched-on section follows on the same report; none after the messages.
      if (BulletinsCounter == 0 || BulletinsCounter >= 9 || BulletinsTotal <= 1) return false;
      PrintStringGrid(&grid);
      // PrintStringGrid steps the counter; 0 afterwards means that no section was left and the
      // grid holds nothing new.
      return BulletinsCounter != 0;
    }
    if (!supplementary) return false;
    // Cleared before the list is loaded, so the next call answers false; otherwise the same
    // supplementary list would follow itself without end.
    supplementary = false;
    GridSource = gsSuppAsg;
    PrintStringGrid(&grid);
    return true;
  };
  TAdvStringGrid* grid = GetPrintAsg();
  if (!grid) return false;
  if (!PrintAllPage && TeacherChangesOnOwnPages() && GridSource == gsMainMemo) {
    // A mailed report holds its recipient's pages; printed, every teacher's in key order.
    const int key = EmailPrintState().TeacherChangesKey;
    // The e-mail case builds a list of one, the recipient's key, so that both cases share the loop
    // below.
    const QList<int> keys = GlobalActiveEmail ? QList<int>{key} : EmailRecipients::TeacherChangesSortKeys;
    for (int k : keys)
      if (!PrintDRTeacherChangesForEmail(report, grid, k)) return false;
    report.Finish();
    return true;
  }
  if (!PrintAllPage) {
    const bool printed = report.Print(*grid);
    report.Finish();
    return printed;
  }
  const int sheets = NumberofSheets();
  const TPrintAllWalk walk(asgPrint);
  for (int k = 1; k <= sheets; ++k) {
    // SecondPass may have left the source on the supplementary grid after the previous listing, so
    // the source and the flag are both set again before the next one is built.
    GridSource = PrivGridSource;
    supplementary = FindIfTaskToPrintSuppListOnGrid();
    sgClear(asgPrint);
    CreatePrintAllLists(asgPrint, k);
    // Must follow CreatePrintAllLists, because the heading is made from the title and the student
    // that are current at that moment.
    report.SetHeading(ReportHeading(settings.Output));
    if (!report.Print(*GetPrintAsg())) return false;
  }
  report.Finish();
  return true;
}
