/*
 * Runs an import as a walk over stacked pages: pick a data kind, a file type and a source, link
 * columns to fields, then compare with the current data and import or delete. PageNext and
 * PageBack hold the flow and branch on the file type, so the page order differs between types. The
 * globals InfoType and FileTypeImport decide which reader and import routine run, so the list and
 * the box must be read into them first. After a page change SetPanelsImport sets titles and
 * buttons, then SetDBGrid refills the one preview grid.
 */
#include "exchange/import/wizard_import_form.h"

#include <new>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/data_folders.h"
#include "core/messages.h"
#include "core/developer_mode.h"
#include "core/project.h"
#include "core/reg_core.h"
#include "core/system_services.h"
#include "exchange/export/wizard_frame.h"
#include "exchange/import/import_checks.h"
#include "exchange/import/import_compare.h"
#include "exchange/import/import_fields.h"
#include "exchange/import/import_filter.h"
#include "exchange/import/import_readers.h"
#include "exchange/import/import_sources.h"
#include "exchange/import/import_so_grid.h"
#include "exchange/import/import_so_options.h"
#include "exchange/import/import_so_students.h"
#include "exchange/import/import_td_basic.h"
#include "exchange/import/import_td_classes.h"
#include "exchange/import/import_td_duties.h"
#include "exchange/import/import_td_links.h"
#include "exchange/import/import_unit.h"
#include "exchange/liss/liss_exchange.h"
#include "exchange/links/sentral_import_export.h"
#include "platform/client_data_set.h"
#include "platform/modal_service.h"
#include "platform/radio_group.h"
#include "platform/registry.h"
#include "ui/dialogs/include_exclude_form.h"

using namespace ImportUnit;

// The single form, null until CreateWizardImportF and again after FreeWizardImportF. Code outside
// the class has to test it before use, as SentralConnectionFilled and the four Import... steps at
// the end do.
TWizardImportF* WizardImportF = nullptr;

// A function-local static is built on the first call, so the hooks exist whatever order the
// program's other statics are initialised in. It is returned by reference, so what a caller
// assigns stays for later calls.
TImportHooks& ImportHooks() {
  static TImportHooks hooks;
  return hooks;
}

namespace {

const QString kSettingsKey = QStringLiteral("\\Software\\Marlowick\\Kestrane\\Settings");
// The legend squares beside the summary counts repeat these two colours as style-sheet text in the
// constructor. A change here has to be made there as well, or the legend no longer matches the
// rows SetDBGrid paints.
const QColor kChangedColour(166, 202, 240);
const QColor kNewColour(192, 220, 192);
const QColor kCurrentFieldColour(223, 150, 122);  // BGR 14653050
const QColor kLinkedColour(248, 228, 216);        // BGR 16311512

// Without an open project the module counts as TD, so the lists, captions and settings names still
// have a module to work with.
TModule Module() { return Project ? Project->GetModule() : TD; }

// This word is part of the settings value name, for example "Import SO File Type Text". Changing a
// word here would leave the file type a user saved earlier unread. Modules other than SO and DOM
// share the TD name.
QString ModuleWord() {
  return Module() == SO ? QStringLiteral("SO") : Module() == DOM ? QStringLiteral("DO") : QStringLiteral("TD");
}

// A LISS server is read into the same source table, so the fields of both are matched alike.
bool IsDirectLissImport(TFileType AType) { return AType == ftLISSCompassImport || AType == ftLISSiWiseImport; }

// The types whose columns the user links by clicking them. For these, Next on the field page moves
// through the fields one at a time. The other types that reach that page are read by a reader of
// their own there.
bool IsLinkedSource(TFileType AType) {
  return AType == ftExcel || AType == ftExcelx || AType == ftTxt || AType == ftTxtAll || AType == ftCSV ||
         IsDirectLissImport(AType);
}

// Decides whether Next on the delimiter page leads on to the field page. ReadRegistrySettings
// plays no part here; a type missing from this list stays on the delimiter page, so a new text
// type that uses that page has to be added.
bool IsFixedTextLayout(TFileType AType) {
  return AType == ftTxt || AType == ftTxtAll || AType == ftCSV || AType == ftSCSV || AType == ftEngageSCSV ||
         AType == ftOCSV || AType == ftPCSV || AType == ftTCSV || AType == ftRCSV;
}

// Each call appends a page, so the order of the calls in the constructor gives the pages their
// indexes, and the ts... constants compared with currentIndex() have to follow the same order.
// APage hands the new page back, because the widgets created next need it as their parent.
QVBoxLayout* Page(QStackedWidget* AStack, QWidget*& APage) {
  APage = new QWidget(AStack);
  auto* layout = new QVBoxLayout(APage);
  AStack->addWidget(APage);
  return layout;
}

void Bold(QLabel* ALabel) {
  QFont font = ALabel->font();
  font.setBold(true);
  ALabel->setFont(font);
}

}  // namespace

// Builds the widgets and connections but loads no settings and fills no lists;
// ReadRegistrySettings does that. The Back and Next buttons belong to WizardF, which may be null,
// so they are reached through SetButtonsEnabled or behind a test.
TWizardImportF::TWizardImportF(QWidget* AParent) : QWidget(AParent) {
  setObjectName(QStringLiteral("WizardImportF"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(8, 8, 8, 8);
  pcImport = new QStackedWidget(this);
  pcImport->setObjectName(QStringLiteral("pcImport"));
  layout->addWidget(pcImport);
  QWidget* page = nullptr;

  QVBoxLayout* p0 = Page(pcImport, page);
  p0->addWidget(new QLabel(QStringLiteral("Select data type:"), page));
  lbInfoTypeImport = new QListWidget(page);
  lbInfoTypeImport->setObjectName(QStringLiteral("lbInfoTypeImport"));
  p0->addWidget(lbInfoTypeImport, 1);
  grpInfoDescription = new QGroupBox(QStringLiteral("Description"), page);
  auto* g0 = new QVBoxLayout(grpInfoDescription);
  lblInfoDescription = new QLabel(grpInfoDescription);
  lblInfoDescription->setWordWrap(true);
  g0->addWidget(lblInfoDescription);
  p0->addWidget(grpInfoDescription);
  connect(lbInfoTypeImport, &QListWidget::itemClicked, this, [this] { InfoTypeImportClick(); });

  QVBoxLayout* p1 = Page(pcImport, page);
  p1->addWidget(new QLabel(QStringLiteral("Select file type:"), page));
  cbFileTypeImport = new QComboBox(page);
  cbFileTypeImport->setObjectName(QStringLiteral("cbFileTypeImport"));
  p1->addWidget(cbFileTypeImport);
  auto* grpFile = new QGroupBox(QStringLiteral("File specifications"), page);
  auto* g1 = new QVBoxLayout(grpFile);
  lblFileDescription = new QLabel(grpFile);
  lblFileDescription->setWordWrap(true);
  g1->addWidget(lblFileDescription);
  g1->addWidget(new QLabel(QStringLiteral("Connection string:"), grpFile));
  LblEdt = new QLineEdit(grpFile);
  LblEdt->setObjectName(QStringLiteral("LblEdt"));
  g1->addWidget(LblEdt);
  p1->addWidget(grpFile);
  p1->addStretch(1);
  // QComboBox::activated fires for a choice the user makes, not for setCurrentIndex. SetFileTypes
  // and PageMessages can therefore move the box without running this handler, and have to bring
  // the shared state into line themselves or leave that to GetFileType.
  connect(cbFileTypeImport, &QComboBox::activated, this, [this] { FileTypeImportClick(); });
  // editingFinished comes with Enter or the loss of focus, not with each keystroke, so the shared
  // string changes once the edit is complete.
  connect(LblEdt, &QLineEdit::editingFinished, this, [this] { DayMapConnectionString = LblEdt->text(); });

  QVBoxLayout* p2 = Page(pcImport, page);
  auto* browseRow = new QHBoxLayout;
  browseRow->addWidget(new QLabel(QStringLiteral("Click Browse to select import file."), page));
  BtnBrowse = new QPushButton(QStringLiteral("B&rowse..."), page);
  BtnBrowse->setObjectName(QStringLiteral("BtnBrowse"));
  BtnBrowse->setToolTip(QStringLiteral("Select folder"));
  browseRow->addWidget(BtnBrowse);
  browseRow->addStretch(1);
  p2->addLayout(browseRow);
  edtImportFile = new QLineEdit(page);
  edtImportFile->setObjectName(QStringLiteral("edtImportFile"));
  edtImportFile->setReadOnly(true);
  p2->addWidget(edtImportFile);
  p2->addStretch(1);
  connect(BtnBrowse, &QPushButton::clicked, this, [this] { BrowseClick(); });

  QVBoxLayout* p3 = Page(pcImport, page);
  p3->addWidget(new QLabel(QStringLiteral("Select worksheet"), page));
  cbWorksheet = new QComboBox(page);
  cbWorksheet->setObjectName(QStringLiteral("cbWorksheet"));
  p3->addWidget(cbWorksheet);
  // A page that shows the preview grid gets a layout in fGridHosts under its own index. HostGrid
  // and SetDBGrid take a null entry to mean a page without a grid, so a new grid page needs an
  // entry here as well as a place in the stack.
  fGridHosts[tsExcelWorksheetImport] = new QVBoxLayout;
  p3->addLayout(fGridHosts[tsExcelWorksheetImport], 1);
  connect(cbWorksheet, &QComboBox::activated, this, [this] { cbWorkSheetClickResponse(); });

  QVBoxLayout* p4 = Page(pcImport, page);
  p4->addWidget(new QLabel(QStringLiteral("Click column that corresponds to:"), page));
  auto* fieldRow = new QHBoxLayout;
  lblFieldName = new QLabel(page);
  lblFieldName->setObjectName(QStringLiteral("lblFieldName"));
  Bold(lblFieldName);
  lblMandatory = new QLabel(page);
  lblMandatory->setObjectName(QStringLiteral("lblMandatory"));
  fieldRow->addWidget(lblFieldName);
  fieldRow->addWidget(lblMandatory);
  fieldRow->addStretch(1);
  p4->addLayout(fieldRow);
  lblOptionCodes = new QLabel(page);
  lblOptionCodes->setObjectName(QStringLiteral("lblOptionCodes"));
  lblOptionCodes->hide();
  p4->addWidget(lblOptionCodes);
  p4->addWidget(new QLabel(QStringLiteral("and then click &Next to continue."), page));
  fGridHosts[tsFieldNamesImport] = new QVBoxLayout;
  p4->addLayout(fGridHosts[tsFieldNamesImport], 1);

  QVBoxLayout* p5 = Page(pcImport, page);
  // The panel is built on the delimiter page but also serves the worksheet page: SetPanelsImport
  // moves it between the two and hides the delimiter controls on the worksheet page. It is
  // therefore kept as one widget with one layout.
  fFormatPanel = new QWidget(page);
  auto* format = new QHBoxLayout(fFormatPanel);
  auto* left = new QVBoxLayout;
  chkFirstRowNames = new QCheckBox(QStringLiteral("First row contains field names "), fFormatPanel);
  chkFirstRowNames->setObjectName(QStringLiteral("chkFirstRowNames"));
  chkFirstRowNames->setChecked(true);
  left->addWidget(chkFirstRowNames);
  rgDataFormat = new TRadioGroup(fFormatPanel);
  rgDataFormat->setObjectName(QStringLiteral("rgDataFormat"));
  rgDataFormat->setTitle(QStringLiteral("Format of Data"));
  rgDataFormat->SetItems({QStringLiteral("1 row per option/class record"), QStringLiteral("1 row per student record")});
  rgDataFormat->SetItemIndex(0);
  left->addWidget(rgDataFormat);
  chkTextQualifier = new QCheckBox(QStringLiteral("Text Qualifier"), fFormatPanel);
  left->addWidget(chkTextQualifier);
  format->addLayout(left);
  rgDelimiter = new TRadioGroup(fFormatPanel);
  rgDelimiter->setObjectName(QStringLiteral("rgDelimiter"));
  rgDelimiter->setTitle(QStringLiteral("Choose the delimiter that separates the fields"));
  rgDelimiter->SetItems({QStringLiteral("Comma"), QStringLiteral("Tab"), QStringLiteral("Pipe"), QStringLiteral("Semicolon")});
  rgDelimiter->SetItemIndex(0);
  format->addWidget(rgDelimiter);
  p5->addWidget(fFormatPanel);
  fGridHosts[tsDelimiterImport] = new QVBoxLayout;
  p5->addLayout(fGridHosts[tsDelimiterImport], 1);
  connect(chkFirstRowNames, &QCheckBox::clicked, this, [this] { chkFirstRowNamesClickResponse(); });
  connect(rgDelimiter, &TRadioGroup::Click, this, [this] { rgDelimiterClickResponse(); });
  connect(chkTextQualifier, &QCheckBox::clicked, this, [this] { rgDelimiterClickResponse(); });
  // ItemIndex() is -1 when nothing is chosen. The lower bound turns that into 0, the first layout,
  // so DataFormatIndex can go straight to FieldLabelOf.
  connect(rgDataFormat, &TRadioGroup::Click, this, [this] { DataFormatIndex = std::max(0, rgDataFormat->ItemIndex()); });

  QVBoxLayout* p6 = Page(pcImport, page);
  fGridHosts[tsImport] = new QVBoxLayout;
  p6->addLayout(fGridHosts[tsImport], 1);
  auto* summary = new QGroupBox(QStringLiteral("Summary"), page);
  summary->setObjectName(QStringLiteral("grpSummary"));
  auto* s = new QGridLayout(summary);
  // Adds one line of the summary and hands its count label back through ACount. The optional last
  // argument also hands back the caption; only the row of records to delete passes it, because
  // ShowSummary hides that caption together with its count.
  auto countRow = [&](int ARow, const QString& ACaption, QLabel*& ACount, QLabel** ACaptionLabel = nullptr) {
    auto* caption = new QLabel(ACaption, summary);
    s->addWidget(caption, ARow, 0);
    ACount = new QLabel(QStringLiteral("0"), summary);
    s->addWidget(ACount, ARow, 1);
    if (ACaptionLabel) *ACaptionLabel = caption;
  };
  countRow(0, QStringLiteral("Changed records in import file"), lblChangedCount);
  countRow(1, QStringLiteral("New records in import file"), lblNewCount);
  countRow(2, QStringLiteral("Current records not changed by import"), lblSameCount);
  countRow(3, QStringLiteral("Records in current file and not in import file"), lblDeleteCount, &lblDeleteCaption);
  lblChangedCount->setObjectName(QStringLiteral("lblChangedCount"));
  lblNewCount->setObjectName(QStringLiteral("lblNewCount"));
  lblSameCount->setObjectName(QStringLiteral("lblSameCount"));
  lblDeleteCount->setObjectName(QStringLiteral("lblDeleteCount"));
  auto* chg = new QLabel(summary);
  chg->setFixedSize(14, 14);
  chg->setStyleSheet(QStringLiteral("background: rgb(166,202,240)"));
  s->addWidget(chg, 0, 2);
  auto* nw = new QLabel(summary);
  nw->setFixedSize(14, 14);
  nw->setStyleSheet(QStringLiteral("background: rgb(192,220,192)"));
  s->addWidget(nw, 1, 2);
  lblFilterCaption = new QLabel(QStringLiteral("Select additional filter (new records)"), summary);
  s->addWidget(lblFilterCaption, 4, 0);
  cbFilter = new QComboBox(summary);
  cbFilter->setObjectName(QStringLiteral("cbFilter"));
  s->addWidget(cbFilter, 4, 1, 1, 2);
  auto* buttons = new QHBoxLayout;
  BtnImportChanges = new QPushButton(QStringLiteral("Import Changes"), summary);
  BtnImportChanges->setObjectName(QStringLiteral("BtnImportChanges"));
  BtnImportChanges->setToolTip(QStringLiteral("Import changed records from import file"));
  BtnImportNew = new QPushButton(QStringLiteral("Import New Records"), summary);
  BtnImportNew->setObjectName(QStringLiteral("BtnImportNew"));
  BtnImportNew->setToolTip(QStringLiteral("Import new records from import file"));
  BtnDeleteRecords = new QPushButton(QStringLiteral("Delete Records"), summary);
  BtnDeleteRecords->setObjectName(QStringLiteral("BtnDeleteRecords"));
  BtnDeleteRecords->setToolTip(QStringLiteral("Delete records in current file and not in import file"));
  for (QPushButton* button : {BtnImportChanges, BtnImportNew, BtnDeleteRecords}) {
    // Push buttons inside a QDialog are auto-default unless told otherwise, so Enter could press
    // one of them. With this off, Enter alone does not start an import or a deletion.
    button->setAutoDefault(false);
    buttons->addWidget(button);
  }
  s->addLayout(buttons, 5, 0, 1, 3);
  p6->addWidget(summary);
  connect(cbFilter, &QComboBox::activated, this, [this] { SelectFilterOptions(); });
  connect(BtnImportNew, &QPushButton::clicked, this, [this] { ImportNewClickResponse(); });
  connect(BtnImportChanges, &QPushButton::clicked, this, [this] { ImportChangesClickResponse(); });
  connect(BtnDeleteRecords, &QPushButton::clicked, this, [this] { ImportDeleteClickResponse(); });

  QVBoxLayout* p7 = Page(pcImport, page);
  auto* grpSentral = new QGroupBox(QStringLiteral("Sentral Data Connection Details"), page);
  auto* g7 = new QVBoxLayout(grpSentral);
  g7->addWidget(new QLabel(QStringLiteral("IMPORTANT: You will need to contact Sentral to obtain your connection details"),
                           grpSentral));
  // The outer lambda borrows the constructor's locals and is used only while it runs. The
  // connected one captures just the form pointer, so it can outlive the constructor. textChanged
  // also fires for setText, so filling the edits from RegCore updates the buttons too.
  auto edit = [&](const QString& ACaption) {
    g7->addWidget(new QLabel(ACaption, grpSentral));
    auto* line = new QLineEdit(grpSentral);
    g7->addWidget(line);
    connect(line, &QLineEdit::textChanged, this, [this] { SetButtonsEnabled(); });
    return line;
  };
  edtSentralURL = edit(QStringLiteral("URL"));
  edtSentralSchoolID = edit(QStringLiteral("School ID"));
  edtSentralAuthKey = edit(QStringLiteral("Authentication Key"));
  edtSentralAuthKey->setEchoMode(QLineEdit::Password);
  edtSentralYear = edit(QStringLiteral("Academic Year"));
  chkFiddler = new QCheckBox(QStringLiteral("Make HTTPS Traffic visible to Fiddler."), grpSentral);
  g7->addWidget(chkFiddler);
  chkFiddler->setVisible(HasMasterAccess());  // developer mode only
  p7->addWidget(grpSentral);
  p7->addStretch(1);

  QVBoxLayout* p8 = Page(pcImport, page);
  auto* grpLISS = new QGroupBox(QStringLiteral("LISS Data Connection Details"), page);
  auto* g8 = new QVBoxLayout(grpLISS);
  auto lissEdit = [&](const QString& ACaption, const QString& AName) {
    g8->addWidget(new QLabel(ACaption, grpLISS));
    auto* line = new QLineEdit(grpLISS);
    line->setObjectName(AName);
    g8->addWidget(line);
    connect(line, &QLineEdit::textChanged, this, [this] { SetButtonsEnabled(); });
    return line;
  };
  edtLISSServerURL = lissEdit(QStringLiteral("Server URL"), QStringLiteral("edtLISSServerURL"));
  edtLISSUserAgent = lissEdit(QStringLiteral("User Agent"), QStringLiteral("edtLISSUserAgent"));
  edtLISSSchoolID = lissEdit(QStringLiteral("School ID"), QStringLiteral("edtLISSSchoolID"));
  edtLISSUserName = lissEdit(QStringLiteral("User Name"), QStringLiteral("edtLISSUserName"));
  edtLISSPassword = lissEdit(QStringLiteral("Password"), QStringLiteral("edtLISSPassword"));
  edtLISSPassword->setEchoMode(QLineEdit::Password);
  edtLISSVersion = lissEdit(QStringLiteral("LISS Version"), QStringLiteral("edtLISSVersion"));
  p8->addWidget(grpLISS);
  p8->addStretch(1);

  // One table serves the pages that preview data. It starts hidden, with the form as its parent,
  // and HostGrid moves it into the layout of the page being shown, so widths, titles and colours
  // are set again after each move.
  DBGrid1 = new QTableWidget(this);
  DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
  DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  DBGrid1->setSelectionMode(QAbstractItemView::NoSelection);
  DBGrid1->hide();
  // A click on a cell and a click on a title both choose the column. The title row is hidden when
  // the first row holds no field names, and then the cells are the only place left to click.
  connect(DBGrid1, &QTableWidget::cellClicked, this, [this](int, int AColumn) { GridColumnClick(AColumn); });
  connect(DBGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this,
          [this](int AColumn) { GridColumnClick(AColumn); });
}

void TWizardImportF::showEvent(QShowEvent* AEvent) {
  QWidget::showEvent(AEvent);
}

void CreateWizardImportF(QWidget* AHost) {
  // A second call keeps the form that exists and ignores the new host. The host becomes the Qt
  // parent.
  if (!WizardImportF) WizardImportF = new TWizardImportF(AHost);
}

void FreeWizardImportF() {
  // Deleting a child widget takes it out of its parent's list, so the host does not delete it a
  // second time. The pointer must be cleared afterwards: CreateWizardImportF builds a form only
  // when it is null, and the steps the frame calls test it. Deleting a null pointer does nothing.
  delete WizardImportF;
  WizardImportF = nullptr;
}

// ---------------------------------------------------------------------------------------------------------
// Data kinds and file types.

QString TWizardImportF::InfoTypeLabel() const {
  // With no current row the first item stands in, which is also the row SetInfoIndexFromTask falls
  // back to when the task matches nothing. An empty list gives an empty string, and the captions
  // built from it simply lack the kind.
  const QListWidgetItem* item = lbInfoTypeImport->currentItem();
  if (!item && lbInfoTypeImport->count() > 0) item = lbInfoTypeImport->item(0);
  return item ? item->text() : QString();
}

// Despite its name this sets nothing; it returns the row to select. A row already current wins, so
// the task counts only after the list was refilled or its row set to -1. For example, current row
// 4 gives 4, while no current row and a task without a matching caption give 0.
int TWizardImportF::SetInfoIndexFromTask() const {
  if (lbInfoTypeImport->currentRow() >= 0) return lbInfoTypeImport->currentRow();
  // SO has its own task list; the other modules, DOM among them, go by the TD task. Without a
  // project the task is NilS or NilT.
  const int task = Module() == SO ? int(Project ? Project->GetTaskSO() : NilS)
                                  : int(Project ? Project->GetTaskTD() : NilT);
  const QString caption = InfoCaptionOfTask(Module(), task);
  for (int i = 0; i < lbInfoTypeImport->count(); ++i)
    if (lbInfoTypeImport->item(i)->text() == caption) return i;
  return 0;
}

void TWizardImportF::SetInfoTypes() {
  lbInfoTypeImport->clear();
  lbInfoTypeImport->addItems(InfoTypeCaptionsOf(Module()));
  // GetInfoType must come before SetFileTypes, because the file types offered depend on InfoType.
  // The other way round, the box would list the types of the kind chosen before.
  GetInfoType();
  ShowInfoTypeDescription();
  SetFileTypes();
}

void TWizardImportF::GetInfoType() {
  if (lbInfoTypeImport->count() == 0) return;
  lbInfoTypeImport->setCurrentRow(SetInfoIndexFromTask());
  // Only SO and TD take the kind from the caption. In DOM the row is selected but InfoType keeps
  // its value.
  if (Module() == SO || Module() == TD) {
    const QString caption = lbInfoTypeImport->currentItem()->text();
    // Starts from the present kind, and goes back to it if the caption is not recognised, so a
    // failed lookup cannot leave a half-set kind behind. "Student Classes" is handled apart
    // because SO and TD share that caption for two different kinds, and the text alone cannot tell
    // them apart.
    TInfoType type = InfoType;
    if (caption == QLatin1String("Student Classes"))
      type = Module() == SO ? itStudentClassesSO : itStudentClassesTD;
    else if (!InfoTypeFromCaption(caption, type))
      type = InfoType;
    InfoType = type;
  }
  ShowInfoTypeDescription();
}

void TWizardImportF::ShowInfoTypeDescription() {
  grpInfoDescription->setTitle(InfoTypeLabel());
  QString text = InfoTypeDescription(Module(), InfoType, InfoTypeLabel());
  // The descriptions separate their lines with carriage returns, while the label breaks on line
  // feeds, so they are exchanged before display.
  lblInfoDescription->setText(text.replace(QLatin1String("\r"), QLatin1String("\n")));
}

void TWizardImportF::InfoTypeImportClick() {
  // InfoType has to follow the click before the check and the file types are worked out. If the
  // data this kind depends on is missing, the file types are left as they were and Next goes off.
  GetInfoType();
  if (CheckPrerequisiteDataExists(InfoTypeLabel())) {
    SetFileTypes();
    ShowFileTypeDescription();
    if (WizardF) WizardF->BtnNext->setEnabled(true);
  } else if (WizardF) {
    // Set directly, because NextAllowed knows nothing of prerequisites and would answer true on
    // this page.
    WizardF->BtnNext->setEnabled(false);
  }
}

void TWizardImportF::SetFileTypes() {
  cbFileTypeImport->clear();
  cbFileTypeImport->addItems(FileTypeCaptionsOf(Module(), InfoType));
  // The popup is made as long as its list, and no shorter than 8 rows, so the types show without
  // scrolling.
  cbFileTypeImport->setMaxVisibleItems(std::max(8, cbFileTypeImport->count()));
  // The first type is the default, and the last one used replaces it if the new list still offers
  // that exact caption; findText gives -1 otherwise. FileTypeImport is not touched here.
  // GetFileType reads the box into it, and PageNext calls that before leaving the page.
  cbFileTypeImport->setCurrentIndex(0);
  const int last = cbFileTypeImport->findText(LastFileType);
  if (last >= 0) cbFileTypeImport->setCurrentIndex(last);
}

void TWizardImportF::GetFileType() {
  TFileType type = FileTypeImport;
  // A caption that is not recognised leaves FileTypeImport as it was. The type has to be settled
  // before the rest of the method, which tests the file, the connection edit and IfCDS against it.
  if (FileTypeFromCaption(Module(), cbFileTypeImport->currentText(), type)) FileTypeImport = type;
  ShowFileTypeDescription();
  // A file chosen under the former type is dropped when it does not suit the new one. Otherwise
  // Next could open it with the wrong reader, since the browse page shows whatever ImportFile
  // holds. The edit and the global are cleared together so that they agree.
  if (!edtImportFile->text().isEmpty() && !FindIfFileImportTypeOk(ImportFile)) {
    edtImportFile->clear();
    ImportFile.clear();
  }
  LastFileType = cbFileTypeImport->currentText();
  LblEdt->setVisible(FileTypeImport == ftDayMap);
  if (FileTypeImport == ftDayMap) LblEdt->setText(DayMapConnectionString);
  IfCDS = IsVersion9Type(FileTypeImport);
}

void TWizardImportF::ShowFileTypeDescription() {
  lblFileDescription->setText(FileTypeDescription(Module(), FileTypeImport, InfoType, InfoTypeLabel()));
  SetButtonsEnabled();
}

void TWizardImportF::FileTypeImportClick() {
  GetFileType();
  ShowFileTypeDescription();
  // Comes last because it may overrule the choice just made: for a kind that a version-9 file
  // alone can supply, it moves the box back and says so.
  PageMessages();
}

void TWizardImportF::PageMessages() {
  // Holds such kinds to the module's own version-9 type. For example, with a forced kind in SO and
  // a CSV type chosen, the box moves to the caption of ftSOF9, FileTypeImport becomes ftSOF9 and
  // IfCDS becomes true. The message appears on the file-type page; on other pages the change is
  // made silently.
  if (!ForcedVersion9(Module(), InfoType)) return;
  const TFileType own = Module() == SO ? ftSOF9 : ftTDF9;
  // The type and the box are both tested, since a refilled box can show another caption while the
  // global is already right. Only when both agree is there nothing to do.
  if (FileTypeImport == own && cbFileTypeImport->currentText() == FileTypeCaption(own)) return;
  const int at = cbFileTypeImport->findText(FileTypeCaption(own));
  if (at >= 0) cbFileTypeImport->setCurrentIndex(at);
  // Set even when the box does not list the caption. IfCDS is set by hand as well, because
  // GetFileType, which normally derives it, is not run again here.
  FileTypeImport = own;
  IfCDS = true;
  if (pcImport->currentIndex() == tsFileTypeImport) {
    ShowInfo("You can import " + InfoTypeLabel() + (Module() == SO ? " records from *.sof9 files only."
                                                                    : " records from *.tdf9 files only."));
    ShowFileTypeDescription();
  }
}

bool TWizardImportF::FindIfFileImportTypeOk(const QString& AFileName) const {
  // The file is judged against the current FileTypeImport, so a caller that changes the type has
  // to set it before asking.
  return FileSuitsType(Module(), FileTypeImport, AFileName, SentralConnectionFilled());
}

bool SentralConnectionFilled() {
  // When the form exists its four edits alone decide, even if the stored settings are complete, so
  // clearing one edit turns Next off at once. Blanks do not count as filled. Without a form the
  // stored settings answer, and without RegCore the result is false.
  if (WizardImportF && WizardImportF->edtSentralURL) {
    const auto filled = [](const QLineEdit* AEdit) { return !AEdit->text().trimmed().isEmpty(); };
    return filled(WizardImportF->edtSentralURL) && filled(WizardImportF->edtSentralSchoolID) &&
           filled(WizardImportF->edtSentralAuthKey) && filled(WizardImportF->edtSentralYear);
  }
  return RegCore && !RegCore->fSentralServerURL.isEmpty() && !RegCore->fSentralSchoolID.isEmpty() &&
         !RegCore->fSentralAuthenticationCode.isEmpty() && !RegCore->fSentralAcademicPeriod.isEmpty();
}

// ---------------------------------------------------------------------------------------------------------
// Settings.

void TWizardImportF::ReadRegistrySettings() {
  TRegistry reg;
  reg.OpenKey(kSettingsKey, true);
  // LastFileType has to be read before SetFileTypes runs, because that method looks the caption up
  // in the box. A missing value becomes the plain text type, and if the list lacks that caption
  // the first entry stays selected.
  LastFileType = reg.ReadString("Import " + ModuleWord() + " File Type Text");
  if (Module() == DOM) DayMapConnectionString = reg.ReadString(QStringLiteral("DayMap Import file Connection String DO"));
  if (LastFileType.isEmpty()) LastFileType = QStringLiteral("Text file (*.txt)");
  chkFirstRowNames->setChecked(true);
  FirstRowNames = true;
  // Drops the former selection, so that SetInfoTypes picks the kind from the current task instead
  // of keeping the row of the last run.
  lbInfoTypeImport->setCurrentRow(-1);
  SetFileTypes();
  SetInfoTypes();
  SetPanelsImport();
  // Runs after the lists are filled, since it turns the selected caption into FileTypeImport and
  // stores that caption back in LastFileType. PageMessages follows last, so a kind bound to
  // version 9 overrules the remembered type.
  GetFileType();
  ShowFileTypeDescription();
  PageMessages();
}

void TWizardImportF::WriteRegistrySettings() {
  TRegistry reg;
  reg.OpenKey(kSettingsKey, true);
  // The value name must match the one ReadRegistrySettings builds. The connection string is
  // written only while its type is selected, so closing the wizard on another type keeps the
  // stored string.
  reg.WriteString("Import " + ModuleWord() + " File Type Text", cbFileTypeImport->currentText());
  if (Module() == DOM && FileTypeImport == ftDayMap)
    reg.WriteString(QStringLiteral("DayMap Import file Connection String DO"), LblEdt->text());
}

// ---------------------------------------------------------------------------------------------------------
// Pages.

void TWizardImportF::SetPanelsImport() {
  // Brings titles, format controls and buttons into line with the current page. GoToPage only
  // switches the page, so a move has to be followed by this call. It ends with SetButtonsEnabled,
  // which judges the page now showing.
  const QString kind = InfoTypeLabel(), type = cbFileTypeImport->currentText();
  QString title, task;
  switch (pcImport->currentIndex()) {
    case tsInfoTypeImport:
      title = QStringLiteral("Data to be Imported");
      task = QStringLiteral("Select type of data you wish to import.");
      break;
    case tsFileTypeImport:
      title = QStringLiteral("Select File Type to Import");
      task = "Select the type of file you want to import " + kind + " from.";
      break;
    case tsBrowseImport:
      title = QStringLiteral("Select File to Import");
      task = "Select the specific " + type + " you want to import " + kind + " from.";
      break;
    case tsExcelWorksheetImport:
      title = QStringLiteral("Select Excel Worksheet");
      task = "Select the worksheet you want to import " + kind + " from and whether the first row contains field names.";
      break;
    case tsFieldNamesImport:
      title = QStringLiteral("Specify Field Names");
      task = "Marlowick Version 9 accepts specific field information for " + kind + " imports. Link those fields with the " +
             type + " columns you want to import.";
      break;
    case tsDelimiterImport:
      title = QStringLiteral("Data Format");
      task = QStringLiteral("Select the data format in the import file based on the Preview display.");
      break;
    case tsImport:
      title = QStringLiteral("Compare Current File with Import File");
      task = "Import " + kind + " data from the import file to the current file.";
      break;
    case tsLISSConnection:
    case tsSentralConnection: {
      title = QStringLiteral("Enter Data Connection Details");
      // Options, teachers and rooms get a word of their own; any other kind reads as student data.
      const QString data = InfoType == itOptionsSO    ? QStringLiteral("option")
                           : InfoType == itTeachersTD ? QStringLiteral("teacher")
                           : InfoType == itRoomsTD    ? QStringLiteral("rooms")
                                                      : QStringLiteral("student");
      task = "Enter the connection details to retrieve " + data + " data directly from " +
             (pcImport->currentIndex() == tsLISSConnection ? "LISS." : "Sentral.");
      break;
    }
  }
  if (WizardF) {
    WizardF->LblPageTitle->setText(title);
    WizardF->LblPageTask->setText(task);
  }
  // The data-format group shows for the kinds with a wide layout, on the format and worksheet pages.
  const QStringList formats = DataFormatCaptions(InfoType);
  rgDataFormat->setVisible(!formats.isEmpty());
  // The items are replaced only when the captions differ, and the chosen index is put back
  // afterwards. This method runs at each page change, and refilling without restoring could lose
  // the user's choice. An index of -1 becomes 0.
  if (!formats.isEmpty() && rgDataFormat->Items() != formats) {
    const int index = std::max(0, rgDataFormat->ItemIndex());
    rgDataFormat->SetItems(formats);
    rgDataFormat->SetItemIndex(index);
  }
  const int page = pcImport->currentIndex();
  if (page == tsExcelWorksheetImport || page == tsDelimiterImport) {
    auto* host = qobject_cast<QVBoxLayout*>(pcImport->widget(page)->layout());
    // Moves the panel only if it sits on the other page. Position 0 puts it above the grid on the
    // delimiter page; position 2 puts it below the label and the worksheet box, which are items 0
    // and 1, and above the grid.
    if (host && fFormatPanel->parentWidget() != pcImport->widget(page)) {
      fFormatPanel->setParent(pcImport->widget(page));
      host->insertWidget(page == tsDelimiterImport ? 0 : 2, fFormatPanel);
    }
    rgDelimiter->setVisible(page == tsDelimiterImport);
    chkTextQualifier->setVisible(page == tsDelimiterImport);
    // setParent hides a widget even if it was visible, so the panel has to be shown again after a
    // move.
    fFormatPanel->show();
  }
  SetButtonsEnabled();
}

bool TWizardImportF::NextAllowed() const {
  const int page = pcImport->currentIndex();
  // This test comes first, so for ftSentralImport the connection details decide on the pages after
  // the file-type page and the rules below are not reached. That type never passes through the
  // browse page, so a file test would not fit it.
  if (page > tsFileTypeImport && FileTypeImport == ftSentralImport) return SentralConnectionFilled();
  // Next needs a file that suits the type here, a full set of connection edits on the LISS page
  // and a settled field on the field page. The password is not trimmed, so one made of spaces
  // counts as filled. The comparison page ends the walk and has no Next.
  if (page == tsBrowseImport) return FindIfFileImportTypeOk(ImportFile);
  if (page == tsLISSConnection)
    return !edtLISSServerURL->text().trimmed().isEmpty() && !edtLISSUserAgent->text().trimmed().isEmpty() &&
           !edtLISSSchoolID->text().trimmed().isEmpty() && !edtLISSUserName->text().trimmed().isEmpty() &&
           !edtLISSPassword->text().isEmpty() && !edtLISSVersion->text().trimmed().isEmpty();
  if (page == tsFieldNamesImport) return FieldNextAllowed();
  return page != tsImport;
}

void TWizardImportF::SetButtonsEnabled() {
  // PageNext and PageBack turn their own button off on entry, and this method, reached through
  // SetPanelsImport, gives it back according to the new page.
  if (!WizardF) return;
  WizardF->BtnBack->setEnabled(pcImport->currentIndex() > tsInfoTypeImport);
  WizardF->BtnNext->setEnabled(NextAllowed());
}

void TWizardImportF::GoToPage(int APage) {
  // The edit shows the bare file name, while ImportFile keeps the full path that the readers are
  // given.
  if (APage == tsBrowseImport) edtImportFile->setText(QFileInfo(ImportFile).fileName());
  if (APage == tsSentralConnection && RegCore) {
    // The edits are loaded from RegCore on each entry to the page, so text typed earlier and not
    // stored there is replaced. They are filled before the page switches, so the button updates
    // this causes still judge the old page; SetPanelsImport settles them afterwards.
    edtSentralURL->setText(RegCore->fSentralServerURL);
    edtSentralSchoolID->setText(RegCore->fSentralSchoolID);
    edtSentralAuthKey->setText(RegCore->fSentralAuthenticationCode);
    edtSentralYear->setText(RegCore->fSentralAcademicPeriod);
    chkFiddler->setChecked(RegCore->fSetFiddlerProxy);
  }
  pcImport->setCurrentIndex(APage);
}

// FieldMatchNo 0 means that linking has not begun, so it never counts as ready. With
// NoFieldsToMatch at 5, numbers 1 to 4 are not ready and 5 is. Callers ask this before moving on,
// so the last field leads to StepB instead of a further StepA.
bool TWizardImportF::CompareReady() const { return FieldMatchNo != 0 && FieldMatchNo >= NoFieldsToMatch; }

void TWizardImportF::StepA() {
  // At 0 the list of fields is set up from the start; later calls go on by one and keep the links
  // made so far. For example, Next on field 3 of 5 shows field 4, still on the same page.
  if (FieldMatchNo == 0)
    SetTTFieldNames();
  else
    ++FieldMatchNo;
  const TFieldLabel label = FieldLabelOf(Module(), InfoType, DataFormatIndex, FieldMatchNo);
  lblFieldName->setText(label.label);
  lblMandatory->setText(label.required ? QStringLiteral("(Required)") : QStringLiteral("(Optional)"));
  lblOptionCodes->setText(label.hint);
  lblOptionCodes->setVisible(!label.hint.isEmpty());
  SetColColours();
}

void TWizardImportF::StepB() {
  // The busy cursor lasts until the end of this method. The comparison has to run before
  // ShowSummary, which shows its counts and enables the import buttons from them.
  ModalService::TBusyCursor busy;
  GoToPage(tsImport);
  CompareFiles(true);
  ShowSummary();
  cbFilterAddItems();
}

void TWizardImportF::cbFilterAddItems() {
  // Refills the filter box and forgets the filter field. Entry 0 has to stand for no filter, since
  // SelectFilterOptions clears the filter for index 0 or below and uses higher indexes as the
  // field number. When no filter is offered, the box is hidden and its contents are left alone.
  const bool offered = FilterOffered();
  cbFilter->setVisible(offered);
  lblFilterCaption->setVisible(offered);
  if (!offered) return;
  cbFilter->clear();
  cbFilter->addItems(FilterItems());
  cbFilter->setCurrentIndex(0);
  FilterFieldName.clear();
  FilterFieldNo = 0;
}

void TWizardImportF::SelectFilterOptions() {
  if (cbFilter->currentIndex() <= 0) {
    ClearFilterSet();
  } else {
    FilterFieldNo = cbFilter->currentIndex();
    FilterFieldName = cbFilter->currentText();
    TIncludeExcludeF dialog(WizardF);
    dialog.SrcList->clear();
    dialog.DstList->clear();
    dialog.chkSort->hide();
    dialog.SetNameFormatItems(QString(), {});
    // The values start in the included list, so pressing OK without moving anything includes them
    // all. The user narrows the filter by taking values out.
    dialog.DstList->addItems(FilterValues(FilterFieldName));
    dialog.UpdateButtons();
    // OK with an empty included list is handled like Cancel and removes the filter. A filter that
    // includes nothing would leave no record to import.
    if (ModalService::ExecForm(dialog) == mrOk && dialog.DstList->count() > 0) {
      for (int i = 0; i < dialog.DstList->count(); ++i) slFilter += dialog.DstList->item(i)->text();
      const int passing = FindNoRecordsPassFilter();
      ShowInfo("No of records included in filter: " + QString::number(passing));
      SetFilterSet(FilterFieldName, slFilter);
    } else {
      slFilter.clear();
      ClearFilterSet();
    }
  }
  // Both outcomes end here, because setting or clearing the filter can change the counts and the
  // row marks on display.
  ShowSummary();
  SetDBGrid();
}

void TWizardImportF::PageNext() {
  // Next goes off at once, so a second click cannot start the step again while a source is
  // loading. SetPanelsImport turns it on again if the new page allows it.
  if (WizardF) WizardF->BtnNext->setEnabled(false);
  // The steps below can ask for another page by setting ImportPageRequest; -1 means no request. It
  // is cleared before the step so that a request left over from an earlier one is not followed.
  ImportPageRequest = -1;
  // A source too large to hold stops here with a message; only the source table was being filled, so
  // the model is as it was.
  try {
  switch (pcImport->currentIndex()) {
    case tsInfoTypeImport: GoToPage(tsFileTypeImport); break;
    case tsFileTypeImport: {
      // The box is read again here, because a click on a data kind can refill it without updating
      // FileTypeImport.
      GetFileType();
      const TFileType type = FileTypeImport;
      const char* system = nullptr;
      bool json = false;
      // These LISS types stay inside the wizard: their data is fetched from the connection page
      // and its columns are linked like those of a file. The edits are filled from the stored
      // settings on each entry.
      if (IsDirectLissImport(type)) {
        if (ShowQuestion(QStringLiteral("You should save your changes before updating your data with LISS. Do you "
                                        "want to save now?")))
          ImportHooks().SaveFile(Module());
        if (RegCore) {
          edtLISSServerURL->setText(RegCore->fLISSServerUrl);
          edtLISSUserAgent->setText(RegCore->fLISSUserAgent);
          edtLISSSchoolID->setText(RegCore->fLISSSchoolID);
          edtLISSUserName->setText(RegCore->fLISSUserName);
          edtLISSPassword->setText(RegCore->fLISSPassword);
          edtLISSVersion->setText(RegCore->fLISSVersion);
        }
        GoToPage(tsLISSConnection);
        break;
      }
      // A non-null name marks a type that is handed to OpenBrackwell instead of being read by this
      // wizard; the flag is passed along with it. A type left at null and not among the ftZor...
      // types goes on to the next page.
      switch (type) {
        case ftLISSImport: system = "iWise"; break;
        case ftLISSTASSImport:
        case ftLISSJSONImport: system = "tass", json = true; break;
        case ftLISSWonde: system = "wonde", json = true; break;
        case ftLISSPCSchoolImport: system = "pcschool", json = true; break;
        default: break;
      }
      // These four types can concern a module other than the current one, so the save offered
      // below picks TD for teachers and rooms and SO for students and subjects. For the other
      // types it saves the current module.
      const bool zor = type == ftZorStudents || type == ftZorSubjects || type == ftZorTeachers || type == ftZorRooms;
      if (system || zor) {
        if (ShowQuestion(system ? QStringLiteral("You should save your changes before updating your data with LISS. Do "
                                                 "you want to save now?")
                                : QStringLiteral("You should save your changes before updating your data. Do you want "
                                                 "to save now?")))
          ImportHooks().SaveFile(zor ? (type == ftZorTeachers || type == ftZorRooms ? TD : SO) : Module());
        OpenBrackwell(WizardF, QString::fromLatin1(system ? system : "zor"), json);
        // The wizard closes once the work has been handed over. The return skips the shared steps
        // at the end of the method, which would set titles and refill the grid of a closed wizard.
        CloseWizard();
        return;
      }
      GoToPage(type == ftSentralImport ? tsSentralConnection : tsBrowseImport);
      break;
    }
    case tsBrowseImport:
      // A newly opened source starts at the first data layout, since the choice made for an
      // earlier file need not fit this one.
      rgDataFormat->SetItemIndex(0);
      DataFormatIndex = 0;
      if (FileTypeImport == ftExcel || FileTypeImport == ftExcelx) {
        // The type is matched to the file's extension before the workbook is opened, so that .xls
        // and .xlsx go under their own types. The old table is released before the new one is
        // read.
        FileTypeImport = ExcelTypeOfFile(FileTypeImport, ImportFile);
        GoToPage(tsExcelWorksheetImport);
        cdsImport.reset();
        cbWorksheet->clear();
        if (ViewExcelSheetsa(ImportFile) > 0) {
          cbWorksheet->addItems(WorksheetNames);
          // setCurrentIndex does not fire activated, so cbWorkSheetClickResponse does not run and
          // the workbook is connected here by hand. A workbook that yields no sheets leaves the
          // box empty and is not connected.
          cbWorksheet->setCurrentIndex(0);
          ConnectToExcel(ImportFile, false);
        }
      } else if (FileTypeImport == ftSCSV || FileTypeImport == ftEngageSCSV) {
        if (CompareReady()) StepB(); else StepA();
        if (FileTypeImport == ftSCSV ? ConnectToStudentCSV() : ConnectToEngageStudentsCSV()) {
          ShowSummary();
          cbFilterAddItems();
        }
        GoToPage(tsImport);
      } else if (IsVersion9Type(FileTypeImport) || FileTypeImport == ftDOFX) {
        // Version-9 and daily files carry known fields, so the format and linking pages are passed
        // over. The summary and the filter are filled only if the file could be read.
        GoToPage(tsImport);
        if (ConnectToV9File(ImportFile)) {
          ShowSummary();
          cbFilterAddItems();
        }
      } else if (FileTypeImport == ftDayMap) {
        if (ConnectDayMap()) {
          GoToPage(tsImport);
        } else {
          // A failed connection leads back to the file-type page, because that is where the
          // connection string can be edited.
          GoToPage(tsFileTypeImport);
          ShowInfo(QStringLiteral("The program was not able to establish a connection to DayMap. Check that the "
                                  "connection string is correct."));
        }
      } else {
        // The remaining types are previewed on the delimiter page, where the user can change how
        // the file is split. Setting FieldMatchNo to 0 makes the next StepA begin with the first
        // field.
        GoToPage(tsDelimiterImport);
        ConnectToTextADO(ImportFile, false);
        FieldMatchNo = 0;
      }
      break;
    case tsExcelWorksheetImport:
      GoToPage(tsFieldNamesImport);
      if (CompareReady()) {
        StepB();
      } else {
        StepA();
      }
      break;
    case tsFieldNamesImport:
      // Linked types stay on this page, one Next for each field, until CompareReady sends them on
      // to the comparison. With 3 fields, the first two clicks show fields 2 and 3 and the third
      // compares. The other types are loaded by their own reader here, and a failure leads back to
      // the file-type page.
      if (IsLinkedSource(FileTypeImport)) {
        if (CompareReady()) StepB(); else StepA();
      } else {
        bool connected = false;
        switch (FileTypeImport) {
          case ftOCSV: connected = ConnectToOptionCSV(); break;
          case ftPCSV: connected = ConnectToPrefrencCSV(); break;
          case ftTCSV: connected = ConnectToTeacherCSV(); break;
          case ftRCSV: connected = ConnectToRoomCSV(); break;
          default: break;
        }
        GoToPage(connected ? tsImport : tsFileTypeImport);
        if (connected) {
          ShowSummary();
          cbFilterAddItems();
        }
      }
      break;
    case tsDelimiterImport:
      // The columns of this source are not linked by hand, so it goes straight to the comparison.
      if (FileTypeImport == ftSentralImport) {
        StepB();
      } else if (IsFixedTextLayout(FileTypeImport)) {
        GoToPage(tsFieldNamesImport);
        if (CompareReady()) StepB(); else StepA();
      }
      break;
    case tsLISSConnection:
      // The former table is dropped before the server is asked, so an empty answer cannot be
      // mistaken for old data. When nothing comes back the wizard closes and the method returns
      // early, past the steps that would work on a page.
      cdsImport.reset();
      DataSourceShowsCDS = false;
      if (!LissImportExport(true)) {
        ShowInfo(QStringLiteral("There was no data returned by the server."));
        CloseWizard();
        return;
      }
      GoToPage(tsFieldNamesImport);
      // Must come before StepA: with 0 it sets up the field list afresh, while any other number
      // would carry on from a field of the former source.
      FieldMatchNo = 0;
      StepA();
      break;
    case tsSentralConnection:
      // A fetch that fails leaves the user on the connection page. One that succeeds but gives an
      // unreadable file or no records closes the wizard with a message.
      if (SentralImportExport(true)) {
        if (!ConnectToTextADO(ImportFile, true) || RecordCount() == 0) {
          ShowInfo(QStringLiteral("There was no data returned by the server."));
          CloseWizard();
          return;
        }
        GoToPage(tsDelimiterImport);
        FieldMatchNo = 0;
      }
      break;
    default: break;
  }
  } catch (const std::bad_alloc&) {
    // Both tables are released before the message is built, since building it needs memory as
    // well. The return skips the steps below, which would work on the tables.
    ADOTableWiz.reset();
    cdsImport.reset();
    ClientDataSetInUse = false;
    ShowInfo("There is not enough memory to import " + ImportFile +
             ". Nothing was imported; choose a smaller file or a worksheet with fewer rows and columns");
    return;
  }
  // Follows a page asked for during the step. A request for the comparison page is not acted on
  // here, because the branches above go there themselves.
  if (ImportPageRequest >= 0 && ImportPageRequest != tsImport) GoToPage(ImportPageRequest);
  ImportPageRequest = -1;
  // The titles come before the grid, because SetDBGrid may find the source empty, return to the
  // browse page and set the titles again. PageMessages comes last, so its message refers to the
  // page finally shown.
  SetPanelsImport();
  SetDBGrid();
  PageMessages();
  ClientDataSetInUse = false;
}

void TWizardImportF::PageBack() {
  if (WizardF) WizardF->BtnBack->setEnabled(false);
  // Going back is not simply the page before: the connection pages stand at the end of the stack
  // but are visited early. The order of the tests matters, since the two connection types have to
  // be settled before the general rules send anyone to the browse page, which those types do not
  // use.
  const int page = pcImport->currentIndex();
  if (FileTypeImport == ftSentralImport) {
    if (page == tsDelimiterImport || page == tsImport) GoToPage(tsSentralConnection);
    else if (page == tsSentralConnection) GoToPage(tsFileTypeImport);
    else if (page > tsInfoTypeImport) GoToPage(page - 1);
  } else if (IsDirectLissImport(FileTypeImport) && page <= tsFileTypeImport) {
    if (page > tsInfoTypeImport) GoToPage(page - 1);
  } else if (IsDirectLissImport(FileTypeImport) && page == tsLISSConnection) {
    GoToPage(tsFileTypeImport);
  } else if (IsDirectLissImport(FileTypeImport) && !(page == tsFieldNamesImport && FieldMatchNo > 1)) {
    GoToPage(tsLISSConnection);  // the server is asked again from there
    DataSourceShowsCDS = false;
    FreeImportTables();
    ClearComparison();
  } else if (page == tsFieldNamesImport && FieldMatchNo > 1) {
    // Steps back one field on the same page and forgets the link of the field being left, with
    // those after it. For example, at field 3 of 5 the names 3 to 6 are cleared, as far as the
    // list reaches, and field 2 returns with its link kept. The size test keeps the loop inside
    // the list.
    for (int n = FieldMatchNo; n <= NoFieldsToMatch + 1 && n < TTFieldNames.size(); ++n) TTFieldNames[n].clear();
    --FieldMatchNo;
    const TFieldLabel label = FieldLabelOf(Module(), InfoType, DataFormatIndex, FieldMatchNo);
    lblFieldName->setText(label.label);
    lblMandatory->setText(label.required ? QStringLiteral("(Required)") : QStringLiteral("(Optional)"));
    lblOptionCodes->setText(label.hint);
    lblOptionCodes->setVisible(!label.hint.isEmpty());
    SetColColours();
  } else if (page <= tsBrowseImport) {
    if (page > tsInfoTypeImport) GoToPage(page - 1);
    rgDataFormat->SetItemIndex(0);
    DataFormatIndex = 0;
  } else {
    // From the later pages Back returns to the choice of file. The connection is closed and the
    // tables and the comparison are dropped, so nothing of the old source can mix with a file
    // chosen next.
    GoToPage(tsBrowseImport);
    DataSourceShowsCDS = false;
    CloseConnections();
    FreeImportTables();
    ClearComparison();
  }
  SetPanelsImport();
  // Away from the field page the number returns to 0, so a later StepA sets up the fields afresh.
  // On the field page it has to stay, as it says which field is being linked.
  if (pcImport->currentIndex() != tsFieldNamesImport) FieldMatchNo = 0;
  ClientDataSetInUse = false;
  SetDBGrid();
}

void TWizardImportF::OnClose() {
  // Has to come first, while the box, the edit and FileTypeImport still hold what the user chose.
  // The form is not deleted here: it is put back to its first page and hidden, and
  // ReadRegistrySettings prepares it for the next run.
  WriteRegistrySettings();
  if (WizardF) WizardF->BtnNext->setText(QStringLiteral("&Next >"));
  ClearFieldNames();
  ClearComparison();
  FreeFilter();
  FreeImportTables();
  ImportFile.clear();
  ImportFolder.clear();
  slNotesClear();
  NoFieldsToMatch = FieldMatchNo = NoMandatoryFields = 0;
  DataFormatIndex = 0;
  rgDataFormat->SetItemIndex(0);
  pcImport->setCurrentIndex(tsInfoTypeImport);
  hide();
  ImportHooks().RefreshDisplay();
}

// ---------------------------------------------------------------------------------------------------------
// The source.

void TWizardImportF::ChooseImportFile(const QString& AFileName) {
  // An empty name means that the file dialog was cancelled, and the file chosen before stays.
  if (!AFileName.isEmpty()) {
    // The chosen file and its folder are only read: no schema or working copy is written beside them.
    ImportFile = AFileName;
    edtImportFile->setText(QFileInfo(AFileName).fileName());
    edtImportFile->setToolTip(AFileName);
    ImportFolder = QFileInfo(AFileName).absolutePath();
    // The user's own file must not carry this mark, since a marked file may be deleted. Without
    // the reset, the mark of an earlier download would pass to the file chosen now.
    ImportFileDownloaded = false;
    FileTypeImport = ExcelTypeOfFile(FileTypeImport, ImportFile);
  }
  SetButtonsEnabled();
}

void TWizardImportF::BrowseClick() {
  QString filter;
  switch (FileTypeImport) {
    case ftExcel:
    case ftExcelx: filter = QStringLiteral("Excel files (*.xls *.xlsx *.XLS *.XLSX);;All Files (*)"); break;
    case ftTxt: filter = QStringLiteral("Text file (*.txt);;All Files (*)"); break;
    case ftTxtAll: filter = QStringLiteral("Text file format (*);;All Files (*)"); break;
    case ftCSV: filter = QStringLiteral("CSV file (*.csv);;All Files (*)"); break;
    case ftSOF9: filter = QStringLiteral("Student Files (*.sof9);;All Files (*)"); break;
    case ftTDF9: filter = QStringLiteral("Timetable Files (*.tdf9);;All Files (*)"); break;
    case ftDOFX: filter = QStringLiteral("Dazer Ovurududo Files (*.dofx);;All Files (*)"); break;
    case ftDOF9: filter = QStringLiteral("Dazer Ovurududo Files (*.dof9);;All Files (*)"); break;
    default: {
      const QString name = FileTypeCaption(FileTypeImport);
      filter = name + " (" + name + ");;All Files (*)";
    }
  }
  ChooseImportFile(QFileDialog::getOpenFileName(WizardF, QStringLiteral("Select import file"), DesignedDataFolder(), filter));
}

void TWizardImportF::cbWorkSheetClickResponse() {
  // The choice is stored before the call because ConnectToExcel is given the file name but not the
  // worksheet.
  WorksheetChoice = cbWorksheet->currentText();
  ConnectToExcel(ImportFile, false);
  SetDBGrid();
}

bool TWizardImportF::chkFirstRowNamesClickResponse() {
  // The flag is kept even when there is no file to read again, so it applies to the next one
  // opened. With a file, Excel and linked text sources are read again, because the first row turns
  // from data into titles or back; for other types only the grid is drawn anew.
  FirstRowNames = chkFirstRowNames->isChecked();
  if (!QFileInfo::exists(ImportFile)) return false;
  if (FileTypeImport == ftExcel || FileTypeImport == ftExcelx)
    ConnectToExcel(ImportFile, false);
  else if (FileTypeImport == ftTxt || FileTypeImport == ftTxtAll || FileTypeImport == ftCSV)
    ConnectToTextADO(ImportFile, false);
  SetDBGrid();
  return true;
}

void TWizardImportF::rgDelimiterClickResponse() {
  // No selection counts as the first delimiter. The file is then read again, since the delimiter
  // decides how its lines split into columns.
  DelimiterChoice = std::max(0, rgDelimiter->ItemIndex());
  ConnectToTextADO(ImportFile, false);
  SetDBGrid();
}

// ---------------------------------------------------------------------------------------------------------
// The preview grid and the summary.

void TWizardImportF::HostGrid(int APage) {
  // Pages without a grid layout, and indexes outside the array of 9, give null and the grid is
  // hidden.
  QVBoxLayout* host = APage >= 0 && APage < 9 ? fGridHosts[APage] : nullptr;
  if (!host) {
    DBGrid1->hide();
    return;
  }
  // The grid moves only if this layout does not hold it yet. It needs the page as its parent
  // before it joins the layout, and show() after that, because setParent hides it.
  if (host->indexOf(DBGrid1) < 0) {
    DBGrid1->setParent(pcImport->widget(APage));
    host->addWidget(DBGrid1);
  }
  DBGrid1->show();
}

namespace {

// The yard-duty kinds whose version-9 tables may be empty.
bool MayBeEmpty(TInfoType AType) {
  return AType == itYardDutySessionsTD || AType == itYardDutyTeacherAllocationsTD ||
         AType == itYardDutySessionsTeacherUnavailableTD;
}

bool IsExcelType(TFileType AType) { return AType == ftExcel || AType == ftExcelx; }

// The version-9 files and the daily files show their titles on the comparison page.
bool TitledOnComparison(TFileType AType) {
  return AType == ftSOF9 || AType == ftTDF9 || AType == ftDOF9 || AType == ftDOFX;
}

}  // namespace

void TWizardImportF::SetDBGrid() {
  const int page = pcImport->currentIndex();
  TClientDataSet* table = CurrentImportTable();
  const bool gridPage = page >= 0 && page < 9 && fGridHosts[page];
  // An empty source sends the user back to the browse page with everything released. Excel types
  // are left out, so an empty worksheet keeps the page where another can be chosen, and so are the
  // kinds whose tables may be empty. While the wizard is not showing, no message appears.
  if (gridPage && WizardShowing() && !IsExcelType(FileTypeImport) && table && table->RecordCount() == 0 &&
      !MayBeEmpty(InfoType)) {
    ShowInfo(QStringLiteral("The file contained no records."));
    GoToPage(tsBrowseImport);
    DataSourceShowsCDS = false;
    CloseConnections();
    FreeImportTables();
    ClearComparison();
    FieldMatchNo = 0;
    SetPanelsImport();
    HostGrid(tsBrowseImport);
    return;
  }
  HostGrid(page);
  // isHidden() tells whether HostGrid hid the grid itself. isVisible() would also be false while a
  // parent is not on screen, and the grid would then stay unfilled.
  if (DBGrid1->isHidden()) return;
  if (page == tsImport) {
    // On the comparison page the titles are forced on for the types that bring their own. For
    // other types they stay as the page before left them, which follows the first-row check box.
    if (TitledOnComparison(FileTypeImport)) DBGrid1->horizontalHeader()->show();
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
  } else {
    DBGrid1->horizontalHeader()->setVisible(chkFirstRowNames->isChecked());
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectItems);
  }
  // clear() removes the cells and the titles but keeps the row and column counts, so the titles
  // are set again below and the counts go to 0 when there is no table.
  DBGrid1->clear();
  if (!table) {
    DBGrid1->setRowCount(0);
    DBGrid1->setColumnCount(0);
    return;
  }
  DBGrid1->setColumnCount(table->FieldCount());
  QStringList titles;
  // "#" stands for "." in the driver's column names and shows as a space.
  for (int c = 0; c < table->FieldCount(); ++c) titles += QString(table->FieldName(c)).replace(QLatin1Char('#'), QLatin1Char(' '));
  DBGrid1->setHorizontalHeaderLabels(titles);
  DBGrid1->setRowCount(table->RecordCount());
  const bool marked = page == tsImport && ComparisonDone;
  for (int r = 0; r < table->RecordCount(); ++r) {
    const QVariantList& record = table->Record(r);
    // Grid rows count from 0 and record marks from 1, so row 0 asks for the mark of record 1.
    // Before a comparison is done, or on other pages, rows count as unchanged and keep the plain
    // background.
    const TRecordMark mark = marked ? RecordMarkOf(r + 1) : TRecordMark::Same;
    for (int c = 0; c < table->FieldCount(); ++c) {
      // setItem hands the item to the table, which deletes it on the next clear(). A record
      // shorter than the field count gives an empty cell instead of failing.
      auto* item = new QTableWidgetItem(record.value(c).toString());
      if (mark == TRecordMark::Changed) item->setBackground(kChangedColour);
      if (mark == TRecordMark::New) item->setBackground(kNewColour);
      DBGrid1->setItem(r, c, item);
    }
  }
  table->First();
  // Runs after the titles are set, as the widths are measured from them. The colours follow, since
  // painting needs the cells to exist.
  SetColWidths();
  if (page == tsFieldNamesImport) SetColColours();
}

void TWizardImportF::SetColWidths() {
  // Columns are as wide as their names, whatever the values.
  const QFontMetrics metrics(font());
  for (int c = 0; c < DBGrid1->columnCount(); ++c) {
    const QTableWidgetItem* title = DBGrid1->horizontalHeaderItem(c);
    // A title narrower than 40 pixels gets a column of 50, a wider one its own width plus 10: 25
    // gives 50, 40 gives 50 and 80 gives 90. A column without a title counts as width 0.
    const int wide = metrics.horizontalAdvance(title ? title->text() : QString());
    DBGrid1->setColumnWidth(c, wide < 40 ? 50 : wide + 10);
  }
}

void TWizardImportF::SetColColours() {
  if (DBGrid1->isHidden() || DBGrid1->columnCount() == 0) return;
  // value() gives an empty string when the field number lies beyond the list, so no column counts
  // as current then.
  const QString current = TTFieldNames.value(FieldMatchNo);
  QStringList linked;
  // Fields are numbered from 1, so entry 0 is passed over. The names are put in lower case, which
  // lets a column count as linked whatever its case, while the current field has to match exactly.
  for (int n = 1; n < TTFieldNames.size(); ++n)
    if (!TTFieldNames[n].isEmpty()) linked += TTFieldNames[n].toLower();
  bool wideFromHere = false;
  for (int c = 0; c < DBGrid1->columnCount(); ++c) {
    const QString name = DisplayName(c);
    QColor colour = palette().color(QPalette::Base);
    if (wideFromHere) {
      colour = kCurrentFieldColour;
    } else if (linked.contains(name.toLower())) {
      if (name == current) {
        colour = kCurrentFieldColour;
        // In the wide layout the current field takes its column and those to the right of it,
        // provided at least two more follow. With 6 columns, a link at index 3 also colours 4 and
        // 5, while one at index 4 colours only itself.
        if (WideLayoutField(FieldMatchNo) && c + 2 < DBGrid1->columnCount()) wideFromHere = true;
      } else {
        colour = kLinkedColour;
      }
    }
    // Columns that are not linked are painted too, with the base colour, which removes the colour
    // of a link that was undone.
    for (int r = 0; r < DBGrid1->rowCount(); ++r)
      if (QTableWidgetItem* item = DBGrid1->item(r, c)) item->setBackground(colour);
  }
}

void TWizardImportF::GridColumnClick(int AColumn) {
  // The grid is shared, so clicks arrive from other pages as well; only on the field page do they
  // link a column.
  if (pcImport->currentIndex() != tsFieldNamesImport) return;
  const TColumnClick result = DBGrid1ClickResponse(AColumn);
  SetColColours();
  if (!WizardF) return;
  // Next goes on once the field has a column. Undoing a link turns it off only for a required
  // field, and the required ones come first: with NoMandatoryFields at 2, this applies to fields 1
  // and 2 but not to 3.
  if (result == TColumnClick::Linked) WizardF->BtnNext->setEnabled(true);
  if (result == TColumnClick::Unlinked && FieldMatchNo <= NoMandatoryFields) WizardF->BtnNext->setEnabled(false);
}

void TWizardImportF::ShowSummary() {
  lblNewCount->setText(QString::number(NoRecordsNew));
  lblChangedCount->setText(QString::number(NoRecordsChanged));
  lblSameCount->setText(QString::number(NoRecordsSame));
  // Counts from an unfinished comparison must not lead to an import, so the buttons need
  // ComparisonDone as well as a count above 0.
  BtnImportNew->setEnabled(ComparisonDone && NoRecordsNew > 0);
  BtnImportChanges->setEnabled(ComparisonDone && NoRecordsChanged > 0);
  // The button, caption and count for deletion appear and vanish together. Their enabled and
  // visible states matter beyond display, because ImportCompleted reads them to learn whether work
  // is left.
  const bool offered = ComparisonDone && DeleteButtonOffered();
  BtnDeleteRecords->setVisible(offered);
  BtnDeleteRecords->setEnabled(offered);
  lblDeleteCaption->setVisible(offered);
  lblDeleteCount->setVisible(offered);
  lblDeleteCount->setText(QString::number(slCodesCurrentFile.size()));
  slNotesShow(true);
}

// ---------------------------------------------------------------------------------------------------------
// The import buttons.

namespace {

bool RunImportNew() {
  // Picks the routine from InfoType. A kind without a case, such as itTalliesSO or itGridSO,
  // returns false, which RunImportButton reports as no eligible records, so a new kind that can
  // add records needs a case here.
  switch (InfoType) {
    case itTeachersTD: return ImportNewTeachersTD();
    case itRoomsTD: return ImportNewRoomsTD();
    case itDayNamesTD: return ImportNewDayNamesTD();
    case itRollClassesTD: return ImportNewRollClassesTD();
    case itFacultiesTD: return ImportNewFacultiesTD();
    case itMeetingsTD: return ImportNewMeetingsTD();
    case itFacultyGroupsTD: return ImportNewFacultyGroupsTD();
    case itUnscheduledDutiesTD: return ImportNewUnscheduledDutiesTD();
    case itYearLevelsTD: return ImportNewYearLevelsTD();
    case itClassNamesTD: return ImportNewClassNamesTD();
    case itStudentClassesTD: return ImportNewStudentClassesTD();
    case itCoursesTD: return ImportNewClassInformationTD();
    case itStudentsSO: return ImportNewStudentsSO();
    case itPreferencesSO: return ImportNewPreferencesSO();
    case itLinesSO: return ImportNewLinesSO();
    case itOptionsSO: return ImportNewOptionsSO();
    case itPeriodDetailsTD: return ImportNewPeriodDetailsTD();
    case itFacultyGroupFacultiesTD: return ImportNewFacultyGroupFacultiesTD();
    case itMeetingTeachersTD: return ImportNewMeetingTeachersTD();
    case itFacultyTeachersTD: return ImportNewFacultyTeachersTD();
    case itFacultyClassesTD: return ImportNewFacultyClassesTD();
    case itTeachersUnavailableTD: return ImportNewTeachersUnavailableTD();
    case itYardDutyAreasTD: return ImportNewYardDutyAreasTD();
    case itTeachersUnavailableYardAreasTD: return ImportNewTeachersUnavailableYardAreasTD();
    case itYardDutySessionsTD: return ImportNewYardDutySessionTD();
    case itYardDutySessionsTeacherUnavailableTD: return ImportNewTYardDutySessionTeachersUnavailableTD();
    default: return false;
  }
}

bool RunImportChanges() {
  // The kinds differ from those of RunImportNew: itStudentCodesSO can only change records, while
  // itMeetingsTD can only add them. One routine serves the yard-duty sessions and their teacher
  // allocations, and its argument tells the two apart.
  switch (InfoType) {
    case itTeachersTD: return ImportChangesTeachersTD();
    case itRoomsTD: return ImportChangesRoomsTD();
    case itDayNamesTD: return ImportChangesDayNamesTD();
    case itRollClassesTD: return ImportChangesRollClassesTD();
    case itFacultiesTD: return ImportChangesFacultiesTD();
    case itFacultyGroupsTD: return ImportChangesFacultyGroupsTD();
    case itUnscheduledDutiesTD: return ImportChangesUnscheduledDutiesTD();
    case itClassNamesTD: return ImportChangesClassNamesTD();
    case itStudentsSO: return ImportChangesStudentsSO();
    case itPreferencesSO: return ImportChangesPreferencesSO();
    case itStudentCodesSO: return ImportChangesStudentCodeSO();
    case itStudentClassesSO: return ImportChangesStudentClassesSO();
    case itLinesSO: return ImportChangesLinesSO();
    case itGridSO: return ImportChangesGridSO();
    case itOptionsSO: return ImportChangesOptionsSO();
    case itTalliesSO: return ImportChangesTalliesSO();
    case itPeriodDetailsTD: return ImportChangesPeriodDetailsTD();
    case itTeachersUnavailableTD: return ImportChangesTeachersUnavailableTD();
    case itYardDutyAreasTD: return ImportChangesYardDutyAreasTD();
    case itYardDutySessionsTD: return ImportChangesYardDutySessionTD(false);
    case itYardDutyTeacherAllocationsTD: return ImportChangesYardDutySessionTD(true);
    case itYardDutySessionNamesTD: return ImportChangesYardDutySessionNamesTD();
    case itYardDutySessionsTeacherUnavailableTD: return ImportChangesYardDutySessionTeachersUnavailableTD();
    default: return false;
  }
}

bool RunDelete() {
  // Deletion exists for these four kinds only; the others return false without touching the data.
  switch (InfoType) {
    case itTeachersTD: return DeleteCurrentTeachersTDV9();
    case itRoomsTD: return DeleteCurrentRoomsTDV9();
    case itStudentsSO: return DeleteCurrentStudentsSOV9();
    case itOptionsSO: return DeleteCurrentOptionsSOV9();
    default: return false;
  }
}

}  // namespace

void TWizardImportF::AfterImport(bool) {
  // The display is refreshed whatever the result.
  ImportHooks().RefreshDisplay();
}

// Asks whether to close after an import (kind 0) or a deletion (kind 1).
static void ImportCompleted(TWizardImportF* AForm, int AKind) {
  // The project is marked as changed before the question, so the mark is set even if the user
  // closes the wizard at once.
  if (Project) Project->SetDataHasChanged(true);
  // Reads the buttons to see whether another action remains, so the caller has to disable the
  // button just used before calling. If the user declines to close and nothing is left to do, the
  // wizard returns to its first page; otherwise it stays on the comparison.
  const bool leftToDo = AKind <= 2 && (AForm->BtnImportNew->isEnabled() || AForm->BtnImportChanges->isEnabled() ||
                                       (AForm->BtnDeleteRecords->isVisible() && AForm->BtnDeleteRecords->isEnabled()));
  if (AKind > 2) {
    CloseWizard();
    return;
  }
  const QString question = AKind == 0   ? QStringLiteral("Import completed. Close Wizard?")
                           : AKind == 1 ? QStringLiteral("Deletion completed. Close Wizard?")
                                        : QStringLiteral("Deletion aborted. Close Wizard?");
  if (ShowQuestion(question)) {
    CloseWizard();
  } else if (!leftToDo) {
    AForm->pcImport->setCurrentIndex(TWizardImportF::tsInfoTypeImport);
    AForm->SetPanelsImport();
  }
}

void TWizardImportF::ImportNewClickResponse() { RunImportButton(RunImportNew, BtnImportNew); }

void TWizardImportF::ImportChangesClickResponse() { RunImportButton(RunImportChanges, BtnImportChanges); }

void TWizardImportF::RunImportButton(bool (*ARun)(), QPushButton* AButton) {
  bool result = false;
  {
    // The inner block ends the busy cursor before any message or question appears.
    ModalService::TBusyCursor busy;
    result = ARun();
  }
  AfterImport(result);
  if (result) {
    // Must come before ImportCompleted, which counts an enabled button as work left. It also keeps
    // the same records from being imported twice when the wizard stays open.
    AButton->setEnabled(false);
    ImportCompleted(this, 0);
  } else {
    ShowInfo(QStringLiteral("No records were eligible for importing."));
  }
}

void TWizardImportF::ImportDeleteClickResponse() {
  // For itStudentsSO this question is not asked and the deletion routine is entered directly; for
  // other kinds a refusal ends here with nothing deleted.
  if (InfoType != itStudentsSO &&
      !ShowQuestion(QStringLiteral("This will permanently delete records from the current file that are not in the "
                                   "import file. Do you wish to continue?")))
    return;
  bool result = false;
  // A false result can mean either that the deletion was aborted or that nothing was eligible, and
  // this flag tells the two apart. It is cleared before the run so that an old abort is not
  // reported, then copied and cleared again before any dialog opens.
  ImportDeleteAborted = false;
  {
    ModalService::TBusyCursor busy;
    result = RunDelete();
  }
  AfterImport(result);
  const bool aborted = ImportDeleteAborted;
  ImportDeleteAborted = false;
  if (result) {
    BtnDeleteRecords->setEnabled(false);
    // The count shows the records that stayed (options a constraint holds).
    lblDeleteCount->setText(QString::number(slCodesCurrentFile.size()));
    ImportCompleted(this, 1);
  } else if (aborted) {
    // An abort gets its own question about closing the wizard, and the delete button stays
    // enabled, so the deletion can be tried again.
    ImportCompleted(this, 2);
  } else {
    ShowInfo(QStringLiteral("No records were eligible for deleting."));
  }
}

// ---------------------------------------------------------------------------------------------------------
// The steps the wizard frame calls.

void ImportPageNext() {
  // This and the three functions below let the frame drive the form without knowing its class.
  // Without a form they do nothing.
  if (WizardImportF) WizardImportF->PageNext();
}

void ImportPageBack() {
  if (WizardImportF) WizardImportF->PageBack();
}

void ImportOnClose() {
  if (WizardImportF) WizardImportF->OnClose();
}

void ImportReadRegistrySettings() {
  if (WizardImportF) WizardImportF->ReadRegistrySettings();
}
