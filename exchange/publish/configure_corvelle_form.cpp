/*
 * Shows and stores the Corvelle viewer's settings in an ini file in the viewer's program folder.
 * Tables of captions, keys and defaults drive the work: the constructor builds the controls from
 * them, ReadIniFiles fills the controls and SaveSettings writes them back. The controls themselves
 * hold the values in between, fonts included. One dialog instance is reused, so ConfigureCorvelle
 * reloads it before each showing. UpdateNetFilesIni writes just the two folder locations and needs
 * no dialog.
 */
#include "exchange/publish/configure_corvelle_form.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/messages.h"
#include "core/reg_core.h"
#include "core/system_services.h"
#include "exchange/export/export_unit.h"
#include "exchange/publish/configure_settings_form.h"
#include "exchange/publish/viewer_deployment.h"
#include "platform/ini_file.h"
#include "platform/ini_writer.h"
#include "platform/modal_service.h"

namespace {

// Created by the first ConfigureCorvelleF call and owned here, since the dialog is given no
// parent.
TConfigureCorvelleF* Instance = nullptr;

const QString kDisplay = QStringLiteral("QV Display Settings");
const QString kNames = QStringLiteral("Student Teacher Names Format");
const QString kPhotos = QStringLiteral("Photo Settings");
const QString kFonts = QStringLiteral("QV Default Print Fonts");
const QString kLocations = QStringLiteral("QV File Locations");

// The name-format groups as the dialog shows them, and the order their keys are written in.
const char* const kNameFormatsShown[] = {"Activities", "Absence Reasons", "Classes", "Days", "Periods",
                                         "Room Availability Reasons", "Teachers", "Rooms", "Cancellation Reasons",
                                         "Yard Duty Sessions", "Yard Duty Areas", "Meetings", "Unscheduled Duties"};
// Holds the same thirteen names as kNameFormatsShown in another order. A new format must go into
// both lists: SaveSettings erases the display section first, so a name left out here would lose
// its stored value on each save.
const char* const kNameFormatsWritten[] = {"Teachers", "Classes", "Rooms", "Days", "Periods", "Yard Duty Areas",
                                           "Yard Duty Sessions", "Absence Reasons", "Activities",
                                           "Cancellation Reasons", "Room Availability Reasons", "Meetings",
                                           "Unscheduled Duties"};
// The "Full ..." keys the version-8.1 viewer reads, from the name formats.
const char* const kFullNames[][2] = {{"Full Teacher Name", "Teachers"}, {"Full Class Name", "Classes"},
                                     {"Full Room Name", "Rooms"}, {"Full Day Names", "Days"},
                                     {"Period Names", "Periods"}};

// One check box. The key serves both as the entry name in the ini file and as the name the box is
// registered under in fChecks.
struct TCheckKey {
  const char* caption;
  const char* key;  // null: not stored
  bool byDefault;
};
// Captions and keys can differ: the box shown as "Code" is stored as "Student Code".
const TCheckKey kStudentChecks[] = {
    {"Home Group", "Home Group", false},       {"House", "House", false},
    {"Year Level", "Year Level", false},       {"Code", "Student Code", false},
    {"Roll Class", "Roll Class Name", false},  {"Gender", "Gender", false},
    {"Option Spare Field", nullptr, false},    {"Spare Field 1", "Spare Field 1", false},
    {"Spare Field 2", "Spare Field 2", false}, {"Spare Field 3", "Spare Field 3", false},
    {"BOS Code", "Student BOS Code", false},   {"Web Choices", "Web Choices Set", false}};
// The eleven keys of kStudentChecks in file order. A key added to that table must be added here
// too, or it is read but never written.
const char* const kStudentKeysWritten[] = {"Student Code", "Student BOS Code", "Gender",        "Roll Class Name",
                                           "Year Level",   "House",            "Home Group",    "Spare Field 1",
                                           "Spare Field 2", "Spare Field 3",   "Web Choices Set"};
const TCheckKey kListChecks[] = {{"Student name details in separate columns", "Student Names Separate Columns", false},
                                 {"Show email addresses", "Student Emails", false}};
const TCheckKey kGeneralChecks[] = {
    {"Show Roll Class Codes in Individual Timetables", "Roll Class on ITT", true},
    {"Transpose (Days in Columns) Cycle Timetables", "Transpose", false},
    {"Show Select Item Pane (Corvelle Version 8)", "Select Item Pane", false},
    {"Timetable items on one row (Cycle Timetables)", "Timetable Items One Row", false},
    {"Show Teacher Loads (Teacher Cycle Timetable)", "Teacher Loads on TeacherTT", true}};
// SaveSettings writes this table directly and does not test for a null key, so each entry here
// needs one. Its order is both the order on screen and the order in the file.
const TCheckKey kBulletinChecks[] = {
    {"Show replacement teachers in first column", "Replacement Teachers First Column Bulletin", false},
    {"List replacement teachers alphabetically", "Sort Teachers Bulletin", false},
    {"Period and Yard Duty Loads", "Period Loads Bulletin", false},
    {"Absence Reasons", "Absence Reasons Bulletin", false},
    {"Cancellation Reasons", "Cancellation Reasons Bulletin", false},
    {"Room Availability Reasons", "Room Availability Reasons Bulletin", false},
    {"Replacement Notes", "Replacement Notes Bulletin", false},
    {"Teacher Load", "Teacher Load Bulletin", false},
    {"Teacher Count", "Teacher Count Bulletin", false},
    {"Roll Classes", "Roll Classes Bulletin", false}};
// Covers the keys of kListChecks and kGeneralChecks together, two and five, in file order.
const char* const kDisplayTailWritten[] = {"Student Names Separate Columns", "Student Emails", "Roll Class on ITT",
                                           "Transpose", "Timetable Items One Row", "Select Item Pane",
                                           "Teacher Loads on TeacherTT"};

// The radio groups: section, key, choices, default; a Boolean group stores index 0 as true.
struct TChoiceKey {
  // Compared by address to pick the page and to skip sections when saving, so it must point to one
  // of the section constants above and not to a copy with equal text.
  const QString* section;
  const char* key;
  QStringList choices;
  // An index into choices, for Boolean groups as well: 1 there means that the stored default is
  // false.
  int byDefault;
  bool boolean;
};
// The order of the entries sets the row order on each page and the order in which SaveSettings
// writes them. Indexes are what most groups store, so inserting a choice in the middle changes the
// meaning of values already saved.
const QList<TChoiceKey>& ChoiceKeys() {
  static const QList<TChoiceKey> keys = {
      {&kDisplay, "Sort Student Index", {"Family Name", "First Name", "Code"}, 0, false},
      {&kNames, "SO Student First Name First",
       {"First Name, Middle Name, Family Name", "Family Name, First Name, Middle Name",
        "Family Name, Preferred Name, Middle Name", "Preferred Name, Middle Name, Family Name"}, 1, false},
      {&kNames, "SO Student Full Middle Name", {"Full Middle Name", "Initial Only", "Do Not Display"}, 2, false},
      {&kNames, "TD Teacher First Name First",
       {"First Name, Middle Name, Family Name", "Family Name, First Name, Middle Name"}, 1, true},
      {&kNames, "TD Teacher Full Middle Name", {"Full Middle Name", "Initial Only", "Do Not Display"}, 2, false},
      {&kNames, "TD Teacher First Name Full", {"Full First Name", "Initial Only"}, 0, true},
      {&kNames, "TD Teacher Salutation", {"Display", "Do Not Display"}, 1, true},
      {&kPhotos, "Photo Size", {"Full Size", "Half", "Quarter", "Eighth"}, 3, false},
      {&kPhotos, "Colour", {"Colour", "Gray"}, 0, false},
      {&kFonts, "Page Orientation", {"Portrait", "Landscape"}, 0, true},
  };
  return keys;
}

const char* const kFontPrefixes[] = {"School", "Heading", "Main"};

// Worked out afresh on each call, so it follows a program folder that ReadIniFiles has just
// changed.
QString IniPath() { return QDir(RegCore->GetQVProgramFolder()).filePath(QString::fromLatin1(kNetFilesIni)); }

// checkedId gives -1 when no button is checked; that and a missing group both count as index 0.
int Checked(const QButtonGroup* AGroup) { return AGroup ? std::max(0, AGroup->checkedId()) : 0; }
void SetChecked(QButtonGroup* AGroup, int AIndex) {
  // An index without a button changes nothing. A stored 7 for a group of three choices leaves the
  // present selection as it is.
  if (AGroup && AGroup->button(AIndex)) AGroup->button(AIndex)->setChecked(true);
}

// Button ids are the positions in AChoices, and these ids are what gets saved and loaded. The
// group also keeps rows apart: radio buttons that share a parent would otherwise exclude each
// other across all rows of the page.
QButtonGroup* RadioRow(QWidget* AParent, QGridLayout* AGrid, int ARow, const QString& ACaption, const QStringList& AChoices) {
  auto* group = new QButtonGroup(AParent);
  AGrid->addWidget(new QLabel(ACaption, AParent), ARow, 0);
  for (int i = 0; i < AChoices.size(); ++i) {
    auto* button = new QRadioButton(AChoices[i], AParent);
    group->addButton(button, i);
    AGrid->addWidget(button, ARow, i + 1);
  }
  return group;
}

}  // namespace

// Takes the folder from the path of the viewer program that ViewerProgramSource names.
QString DefaultViewerProgramFolder() { return QFileInfo(ViewerProgramSource(true)).absolutePath(); }

// Builds all pages but loads no stored settings; FormActivate does that. Each control that is read
// or saved later has to be registered here in fChecks, fChoices or fFonts, be kept in a member, or
// carry an object name.
TConfigureCorvelleF::TConfigureCorvelleF(QWidget* AParent) : QDialog(AParent) {
  setObjectName(QStringLiteral("TConfigureCorvelleF"));
  setWindowTitle(QStringLiteral("Configure Corvelle"));
  auto* layout = new QVBoxLayout(this);
  pc = new QTabWidget(this);
  layout->addWidget(pc);
  // Lays a table of check boxes out in AColumns columns from ARow on, and leaves ARow at the next
  // free row for whatever the caller adds below.
  const auto checks = [this](QWidget* APage, QGridLayout* AGrid, int& ARow, const auto& ATable, int AColumns) {
    int col = 0;
    for (const TCheckKey& c : ATable) {
      auto* box = new QCheckBox(QString::fromLatin1(c.caption), APage);
      if (c.key) fChecks.insert(QString::fromLatin1(c.key), box);
      AGrid->addWidget(box, ARow, col);
      if (++col == AColumns) {
        col = 0;
        ++ARow;
      }
    }
    // Steps past a last row that is only partly filled. Twelve boxes in four columns end exactly
    // on a row, so col is 0 and no empty row is added; ten boxes would leave col at 2 and need
    // this step.
    if (col) ++ARow;
  };
  // Display Settings.
  {
    auto* page = new QWidget(pc);
    auto* grid = new QGridLayout(page);
    int row = 0;
    grid->addWidget(new QLabel(QStringLiteral("Students - Append to Name"), page), row++, 0, 1, 4);
    checks(page, grid, row, kStudentChecks, 4);
    grid->addWidget(new QLabel(QStringLiteral("Student Lists"), page), row++, 0, 1, 4);
    checks(page, grid, row, kListChecks, 2);
    auto* formats = new QGroupBox(QStringLiteral("Name Format"), page);
    auto* formatGrid = new QGridLayout(formats);
    // Column 0 holds the row captions, so the headings start over the first button. RadioRow
    // places button i in column i + 1, which puts ids 0, 1 and 2 under Code, Name and Both.
    int headingCol = 1;
    for (const char* heading : {"Code", "Name", "Both"})
      formatGrid->addWidget(new QLabel(QString::fromLatin1(heading), formats), 0, headingCol++);
    int formatRow = 1;
    for (const char* kind : kNameFormatsShown)
      fChoices.insert(QStringLiteral("Name Format ") + kind,
                      RadioRow(formats, formatGrid, formatRow++, QString::fromLatin1(kind), {"", "", ""}));
    // Row 0 has the headings and rows 1 to 13 the formats, so this goes into row 14 and the
    // stretch below into row 15.
    rgResetAll = RadioRow(formats, formatGrid, formatRow, QStringLiteral("Reset - ALL"), {"", "", ""});
    formatGrid->setRowStretch(formatRow + 1, 1);
    // idClicked also comes when the user clicks the button that is already checked, so the same
    // reset can be applied again after single rows were changed.
    connect(rgResetAll, &QButtonGroup::idClicked, this, [this](int AColumn) { ResetAll(AColumn); });
    grid->addWidget(formats, row, 0, 1, 2);
    auto* general = new QGroupBox(QStringLiteral("General"), page);
    auto* generalGrid = new QGridLayout(general);
    int generalRow = 0;
    checks(general, generalGrid, generalRow, kGeneralChecks, 1);
    auto* bulletin = new QGroupBox(QStringLiteral("Bulletin Items"), general);
    auto* bulletinGrid = new QGridLayout(bulletin);
    int bulletinRow = 0;
    checks(bulletin, bulletinGrid, bulletinRow, kBulletinChecks, 1);
    // The five general boxes fill rows 0 to 4 of a single column, which puts the bulletin box in
    // row 5.
    generalGrid->addWidget(bulletin, generalRow, 0);
    grid->addWidget(general, row++, 2, 1, 2);
    pc->addTab(page, QStringLiteral("Display Settings"));
    connect(Check("Student Names Separate Columns"), &QCheckBox::toggled, this, [this] { SeparateColumnsClick(); });
  }
  // The names, photo and printer pages hold the radio groups of ChoiceKeys.
  QHash<const QString*, QPair<QWidget*, QGridLayout*>> pages;
  // Creates the page and its tab the first time a section is asked for and returns the same pair
  // after that. Tabs appear in the order of creation.
  const auto pageOf = [&](const QString* ASection, const QString& ACaption) {
    if (!pages.contains(ASection)) {
      auto* page = new QWidget(pc);
      pages.insert(ASection, {page, new QGridLayout(page)});
      pc->addTab(page, ACaption);
    }
    return pages.value(ASection);
  };
  const QHash<QString, QString> captions = {
      {"Sort Student Index", "Sort students by:"},
      {"SO Student First Name First", "Student Names: "},
      {"SO Student Full Middle Name", "Student Middle Name:"},
      {"TD Teacher First Name First", "Teacher Names: "},
      {"TD Teacher Salutation", "Teacher Title"},
      {"TD Teacher First Name Full", "Teacher First Name:"},
      {"TD Teacher Full Middle Name", "Teacher Middle Name:"},
      {"Photo Size", "Size of photo:"},
      {"Colour", "Colour or black and white:"},
      {"Page Orientation", "Page Orientation"}};
  // Must come before the loop over ChoiceKeys, which looks this page up in the map and takes it as
  // the default.
  pageOf(&kNames, QStringLiteral("Student Names Format"));
  auto* teacherPage = new QWidget(pc);
  auto* teacherGrid = new QGridLayout(teacherPage);
  pc->addTab(teacherPage, QStringLiteral("Teacher Names Format"));
  auto* printerPage = new QWidget(pc);
  auto* printerGrid = new QGridLayout(printerPage);
  pc->addTab(printerPage, QStringLiteral("Printer Settings"));
  auto* photoPage = new QWidget(pc);
  auto* photoGrid = new QGridLayout(photoPage);
  pc->addTab(photoPage, QStringLiteral("Photo Settings"));
  // The next free row of each grid; a grid not yet in the hash starts at 0.
  QHash<QGridLayout*, int> rows;
  rows[printerGrid] = 3;  // the three fonts come first
  for (const TChoiceKey& c : ChoiceKeys()) {
    const QString key = QString::fromLatin1(c.key);
    // The student names page is the default, so "Sort Student Index" appears there although it is
    // stored in the display section. Teacher entries share the section of the student ones and are
    // told apart by the "TD " prefix.
    QWidget* page = pages.value(&kNames).first;
    QGridLayout* grid = pages.value(&kNames).second;
    if (key.startsWith("TD ")) page = teacherPage, grid = teacherGrid;
    if (c.section == &kPhotos) page = photoPage, grid = photoGrid;
    if (c.section == &kFonts) page = printerPage, grid = printerGrid;
    fChoices.insert(key, RadioRow(page, grid, rows[grid]++, captions.value(key), c.choices));
  }
  int fontRow = 0;
  for (const char* prefix : kFontPrefixes) {
    auto* label = new QLabel(printerPage);
    fFonts.insert(QString::fromLatin1(prefix), label);
    auto* choose = new QPushButton(QStringLiteral("Choose Font ..."), printerPage);
    const int row = fontRow++;
    printerGrid->addWidget(label, row, 0, 1, 2);
    printerGrid->addWidget(choose, row, 2);
    const QString name = QString::fromLatin1(prefix);
    // The name is captured by value because the click comes long after the loop variable is gone.
    connect(choose, &QPushButton::clicked, this, [this, name] {
      bool ok = false;
      const QFont font = QFontDialog::getFont(&ok, FontLabel(name)->font(), this);
      if (ok) SetFontLabel(name, font);
    });
  }
  // These fonts are also the fallback for missing entries, as ReadIniFiles starts from the font
  // each label has.
  SetFontLabel("School", QFont(QStringLiteral("Tahoma"), 12));
  SetFontLabel("Heading", QFont(QStringLiteral("Verdana"), 10));
  SetFontLabel("Main", QFont(QStringLiteral("Verdana"), 8));
  {
    // Photo size and colour already took rows 0 and 1, so the folder goes into row 2, the number
    // per row into row 3 and the logo into row 4.
    int row = rows[photoGrid]++;
    photoGrid->addWidget(new QLabel(QStringLiteral("Photo Location:"), photoPage), row, 0);
    edtPhotoFolder = new QLineEdit(photoPage);
    photoGrid->addWidget(edtPhotoFolder, row, 1, 1, 3);
    auto* browse = new QPushButton(QStringLiteral("Browse..."), photoPage);
    photoGrid->addWidget(browse, row, 4);
    connect(browse, &QPushButton::clicked, this, [this] {
      const QString folder = BrowseForFolder(QStringLiteral("Select the folder to hold the photo files."), edtPhotoFolder->text());
      // An empty result leaves the present folder alone.
      if (folder.isEmpty()) return;
      edtPhotoFolder->setText(folder);
      PhotoFolderEntered();
    });
    connect(edtPhotoFolder, &QLineEdit::returnPressed, this, [this] { PhotoFolderEntered(); });
    row = rows[photoGrid]++;
    photoGrid->addWidget(new QLabel(QStringLiteral("Number of students to display on each row:"), photoPage), row, 0);
    auto* perRow = new QSpinBox(photoPage);
    // ReadIniFiles and SaveSettings find the spin box by this name, as no member points to it.
    perRow->setObjectName(QStringLiteral("sePhotosPerRow"));
    perRow->setRange(1, 10);
    photoGrid->addWidget(perRow, row, 1);
    row = rows[photoGrid]++;
    edtLogo = new QLineEdit(photoPage);
    photoGrid->addWidget(edtLogo, row, 0, 1, 3);
    auto* logo = new QPushButton(QStringLiteral("&Browse ..."), photoPage);
    auto* clear = new QPushButton(QStringLiteral("Clear"), photoPage);
    photoGrid->addWidget(logo, row, 3);
    photoGrid->addWidget(clear, row, 4);
    connect(logo, &QPushButton::clicked, this, [this] {
      const QString file = QFileDialog::getOpenFileName(this, QStringLiteral("Open Logo File"),
                                                        QFileInfo(edtLogo->text()).path(),
                                                        QStringLiteral("Image Files (*.jpg);;All Files (*.*)"));
      if (file.isEmpty()) return;
      edtLogo->setText(file);
      RegCore->fEmailLogo = file;
    });
    connect(clear, &QPushButton::clicked, this, [this] {
      edtLogo->clear();
      RegCore->fEmailLogo.clear();
    });
  }
  // The row after the last one takes the spare height, which keeps the controls together at the
  // top of the page.
  for (QGridLayout* grid : rows.keys()) grid->setRowStretch(rows.value(grid), 1);
  auto* buttons = new QHBoxLayout;
  auto* locations = new QLabel(QStringLiteral("<a href=\"#\">Configure Data and Folder Locations</a>"), this);
  buttons->addWidget(locations);
  buttons->addStretch();
  CancelBtn = new QPushButton(QStringLiteral("&Cancel"), this);
  OKBtn = new QPushButton(QStringLiteral("&OK"), this);
  OKBtn->setDefault(true);
  buttons->addWidget(CancelBtn);
  buttons->addWidget(OKBtn);
  layout->addLayout(buttons);
  connect(OKBtn, &QPushButton::clicked, this, [this] { OKBtnClick(); });
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
  connect(locations, &QLabel::linkActivated, this, [] { ConfigureFileLocations(TConfigureSettingsF::tsPublishedFileLocations); });
}

// The label is both the preview and the store of the setting: SaveSettings reads the font back
// from it. An unknown prefix is ignored.
void TConfigureCorvelleF::SetFontLabel(const QString& APrefix, const QFont& AFont) {
  QLabel* label = FontLabel(APrefix);
  if (!label) return;
  label->setFont(AFont);
  label->setText(AFont.family() + ' ' + QString::number(AFont.pointSize()) + ' ' + (AFont.bold() ? " Bold" : "") +
                 (AFont.italic() ? " Italic" : ""));
}

// AColumn is the id of the clicked reset button and so also the id to check in each format row.
// Only the controls change; nothing is stored until SaveSettings.
void TConfigureCorvelleF::ResetAll(int AColumn) {
  for (const char* kind : kNameFormatsShown) SetChecked(Choice(QStringLiteral("Name Format ") + kind), AColumn);
}

// Email addresses can be chosen only while the name details have separate columns, so turning
// those off clears the email box as well as disabling it.
void TConfigureCorvelleF::SeparateColumnsClick() {
  const bool separate = Check("Student Names Separate Columns")->isChecked();
  if (!separate) Check("Student Emails")->setChecked(false);
  Check("Student Emails")->setEnabled(separate);
}

// An empty folder is accepted as no choice. A path that is not an existing folder is reported and
// cleared, so it does not stay in the box.
void TConfigureCorvelleF::PhotoFolderEntered() {
  const QString folder = edtPhotoFolder->text();
  if (folder.isEmpty() || QFileInfo(folder).isDir()) {
    edtPhotoFolder->setToolTip(folder);
    return;
  }
  ShowInfo(QStringLiteral("The folder location ") + folder + QStringLiteral(" does not exist."));
  edtPhotoFolder->clear();
}

void TConfigureCorvelleF::FormActivate() {
  pc->setCurrentIndex(0);
  ReadIniFiles();
}

// Settles the program folder first, because IniPath depends on it, and then loads each control
// with the table's default for entries the file lacks.
void TConfigureCorvelleF::ReadIniFiles() {
  const QString viewer = ViewerProgramFileName(true);
  if (RegCore->GetQVProgramFolder().isEmpty()) RegCore->SetQVProgramFolder(DefaultViewerProgramFolder());
  if (RegCore->fQVConfigureV9.isEmpty()) RegCore->fQVConfigureV9 = QDir(RegCore->GetQVProgramFolder()).filePath(viewer);
  // A remembered program file may be gone. The default folder is then tried, and the user is told
  // only if the program is not there either; loading goes on in both cases.
  if (!QFileInfo::exists(RegCore->fQVConfigureV9)) {
    RegCore->SetQVProgramFolder(DefaultViewerProgramFolder());
    RegCore->fQVConfigureV9 = QDir(DefaultViewerProgramFolder()).filePath(viewer);
    if (!QFileInfo::exists(RegCore->fQVConfigureV9))
      ShowInfo(QStringLiteral("This computer does not have an installed version of Corvelle V9. You may change "
                              "settings except for the Program Location"));
  }
  const TIniFile ini(IniPath());
  for (const char* kind : kNameFormatsShown) {
    const QString key = QStringLiteral("Name Format ") + kind;
    SetChecked(Choice(key), ini.ReadInteger(kDisplay, key, 0));
  }
  const auto readChecks = [&](const auto& ATable) {
    for (const TCheckKey& c : ATable)
      if (c.key) Check(c.key)->setChecked(ini.ReadBool(kDisplay, c.key, c.byDefault));
  };
  readChecks(kStudentChecks);
  readChecks(kListChecks);
  readChecks(kGeneralChecks);
  readChecks(kBulletinChecks);
  // toggled is sent only when a box changes, so loading an unchecked value into an unchecked box
  // would leave the email box's enabled state unset. The call also drops a stored email setting
  // that lacks separate columns.
  SeparateColumnsClick();
  for (const TChoiceKey& c : ChoiceKeys()) {
    int index = c.byDefault;
    if (c.boolean) {
      // Index 0 stands for true. "TD Teacher First Name First" has default 1, so a missing entry
      // reads as false and gives index 1 again.
      index = ini.ReadBool(*c.section, c.key, c.byDefault == 0) ? 0 : 1;
    } else if (QString::fromLatin1(c.key) == "Photo Size") {
      // The size is stored as its text, not as an index: "Quarter" gives 2, while a text not in
      // the list falls back to 3, "Eighth".
      const int found = c.choices.indexOf(ini.ReadString(*c.section, c.key, c.choices[c.byDefault]));
      index = found < 0 ? c.byDefault : found;
    } else {
      index = ini.ReadInteger(*c.section, c.key, c.byDefault);
    }
    SetChecked(Choice(c.key), index);
  }
  edtPhotoFolder->setText(ini.ReadString(kPhotos, "Folder", QString()));
  edtPhotoFolder->setToolTip(edtPhotoFolder->text());
  // The spin box limits the value to its range, so a stored 25 shows as 10.
  findChild<QSpinBox*>(QStringLiteral("sePhotosPerRow"))->setValue(ini.ReadInteger(kPhotos, "Student per row", 6));
  edtLogo->setText(ini.ReadString(kPhotos, "Logo Image", RegCore->fEmailLogo));
  for (const char* prefix : kFontPrefixes) {
    const QString p = QString::fromLatin1(prefix);
    QFont font = FontLabel(p)->font();
    font.setFamily(ini.ReadString(kFonts, p + " Font Name", font.family()));
    font.setPointSize(ini.ReadInteger(kFonts, p + " Font Size", font.pointSize()));
    if (ini.ReadBool(kFonts, p + " Font Bold", false)) font.setBold(true);
    if (ini.ReadBool(kFonts, p + " Font Italics", false)) font.setItalic(true);
    SetFontLabel(p, font);
  }
}

// Writes all controls to the ini file. Returns false without writing if the program folder is
// unset or does not exist, and false with a message if the file cannot be updated.
bool TConfigureCorvelleF::SaveSettings() {
  const QString folder = RegCore->GetQVProgramFolder();
  if (folder.isEmpty() || !QFileInfo(folder).isDir()) return false;
  TIniWriter ini(IniPath());
  // The section is rebuilt from nothing, so each display key that should survive has to be written
  // again below.
  ini.EraseSection(kDisplay);
  for (const char* kind : kNameFormatsWritten) {
    const QString key = QStringLiteral("Name Format ") + kind;
    ini.WriteInteger(kDisplay, key, Checked(Choice(key)));
  }
  // Derived entries, never read back here: Code, index 0, gives false, while Name and Both give
  // true.
  for (const auto& full : kFullNames)
    ini.WriteBool(kDisplay, full[0], Checked(Choice(QStringLiteral("Name Format ") + full[1])) > 0);
  for (const char* key : kStudentKeysWritten) ini.WriteBool(kDisplay, key, Check(key)->isChecked());
  // Written here to keep its place among the display entries; the loop over ChoiceKeys below skips
  // that section.
  ini.WriteInteger(kDisplay, "Sort Student Index", Checked(Choice("Sort Student Index")));
  ini.WriteString(kDisplay, "School Name", ExportSchoolName());
  for (const TCheckKey& c : kBulletinChecks) ini.WriteBool(kDisplay, c.key, Check(c.key)->isChecked());
  for (const char* key : kDisplayTailWritten) ini.WriteBool(kDisplay, key, Check(key)->isChecked());
  for (const TChoiceKey& c : ChoiceKeys()) {
    // Display entries are already written, and the page orientation follows the fonts further
    // down.
    if (c.section == &kDisplay || c.section == &kFonts) continue;
    if (c.section == &kPhotos && QString::fromLatin1(c.key) == "Photo Size") {
      const QString photoFolder = edtPhotoFolder->text();
      // A typed path may not have been checked yet, so it is tested again; a folder that does not
      // exist is not written.
      if (photoFolder.isEmpty() || QFileInfo(photoFolder).isDir()) ini.WriteString(kPhotos, "Folder", photoFolder);
      ini.WriteString(kPhotos, c.key, c.choices.value(Checked(Choice(c.key))));
      continue;
    }
    // The reverse of the reading rule: index 0 is stored as true and index 1 as false.
    if (c.boolean) ini.WriteBool(*c.section, c.key, Checked(Choice(c.key)) == 0);
    else ini.WriteInteger(*c.section, c.key, Checked(Choice(c.key)));
    // The two photo settings that are not radio groups are written right after the colour entry,
    // which keeps the photo entries together.
    if (QString::fromLatin1(c.key) == "Colour") {
      ini.WriteInteger(kPhotos, "Student per row", findChild<QSpinBox*>(QStringLiteral("sePhotosPerRow"))->value());
      ini.WriteString(kPhotos, "Logo Image", edtLogo->text());
    }
  }
  for (const char* prefix : kFontPrefixes) {
    const QString p = QString::fromLatin1(prefix);
    const QFont font = FontLabel(p)->font();
    ini.WriteString(kFonts, p + " Font Name", font.family());
    ini.WriteInteger(kFonts, p + " Font Size", font.pointSize());
    ini.WriteBool(kFonts, p + " Font Bold", font.bold());
    ini.WriteBool(kFonts, p + " Font Italics", font.italic());
  }
  ini.WriteBool(kFonts, "Page Orientation", Checked(Choice("Page Orientation")) == 0);
  ini.WriteString(kLocations, "Program Location", RegCore->GetQVProgramFolder());
  ini.WriteString(kLocations, "Data Location", RegCore->GetQVDataFolder());
  if (ini.UpdateFile()) return true;
  ShowInfo(QStringLiteral("The program could not save a record of current settings. You may not have administrator "
                          "rights to save a file to that location. Corvelle.exe was not copied to this location."));
  return false;
}

void TConfigureCorvelleF::OKBtnClick() {
  SaveSettings();
  accept();
}

// Callers get a pointer they must not delete; it stays valid until FreeConfigureCorvelleF.
TConfigureCorvelleF* ConfigureCorvelleF() {
  if (!Instance) Instance = new TConfigureCorvelleF;
  return Instance;
}

// Clearing the pointer lets a later ConfigureCorvelleF call build a new dialog. Calling this with
// no dialog does nothing.
void FreeConfigureCorvelleF() {
  delete Instance;
  Instance = nullptr;
}

// The settings are loaded before the dialog runs, so it opens on the first tab with the stored
// values.
void ConfigureCorvelle() {
  TConfigureCorvelleF* form = ConfigureCorvelleF();
  form->FormActivate();
  ModalService::ExecForm(*form);
}

bool UpdateNetFilesIni() { return UpdateNetFilesIni(RegCore->GetQVProgramFolder(), RegCore->GetQVDataFolder()); }

// Erases no section and sets only the two locations. The folder is not tested beforehand, and no
// message is shown, so the caller has to look at the result.
bool UpdateNetFilesIni(const QString& AProgramFolder, const QString& ADataFolder) {
  TIniWriter ini(QDir(AProgramFolder).filePath(QString::fromLatin1(kNetFilesIni)));
  ini.WriteString(kLocations, "Program Location", AProgramFolder);
  ini.WriteString(kLocations, "Data Location", ADataFolder);
  return ini.UpdateFile();
}
