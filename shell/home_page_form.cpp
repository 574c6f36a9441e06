#include "shell/home_page_form.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "exchange/publish/corvelle_export.h"
#include "exchange/publish/configure_corvelle_form.h"
#include "exchange/publish/configure_settings_form.h"
#include "platform/elided_label.h"
#include "exchange/export/export_unit.h"
#include "exchange/export/wizard_frame.h"
#include "core/messages.h"
#include "core/task_branches.h"
#include "platform/colors.h"
#include "platform/help_topics.h"
#include "platform/registry.h"
#include "platform/system_info.h"
#include "platform/window_services.h"
#include "shell/about_form.h"
#include "shell/file_selection.h"
#include "ui/frame/header_form.h"
#include "shell/do_file_commands.h"
#include "shell/do_select_date.h"
#include "shell/home_page_commands.h"
#include "shell/file_close.h"
#include "ui/frame/forget_owned.h"
#include "ui/frame/image_lists_form.h"
#include "ui/frame/memo_form.h"
#include "core/model_facts.h"
#include "ui/frame/program_glyphs.h"
#include "core/project.h"
#include "core/reg_core.h"
#include "shell/start_up.h"
#include "ui/frame/task_buttons.h"
#include "ui/frame/task_change.h"
#include "ui/frame/task_tree.h"
#include "ui/frame/task_tree_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/reg_t.h"
#include "timetable/model/student_file_td.h"
#include "timetable/screens/tr_publish_history_unit.h"
#include "ui/dialogs/select_item_form.h"
#include "ui/grid/a_string_grid_form.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "daily/model/calendar_do.h"
#include "ui/grid/second_form.h"
#include "ui/grid/supp_list_form.h"

THomePageF* HomePageF = nullptr;

namespace {

constexpr TColor kLabelColour = 6762268;
constexpr TColor kContrastRed = RGBToColor(220, 20, 60);

int ModuleIndex(TModule AModule) {
  switch (AModule) {
    case SO: return 0;
    case TD: return 1;
    case DOM: return 2;
    default: return -1;
  }
}

const char* ModuleSuffix(TModule AModule) { return AModule == SO ? "SO" : AModule == TD ? "TD" : "DO"; }

void SetLabelColour(QLabel* ALabel, TColor AColour) {
  QPalette palette = ALabel->palette();
  palette.setColor(QPalette::WindowText, ColorToQColor(AColour));
  ALabel->setPalette(palette);
}

// A label that shows a file: its name, the full path as hint; "Nil" without a file.
void ShowFileLabel(QLabel* ALabel, const QString& APath) {
  if (!ALabel) return;
  ALabel->setText(HomePageFileLabel(APath));
  ALabel->setToolTip(APath.isEmpty() ? QStringLiteral("Nil") : QDir::toNativeSeparators(APath));
}

QLabel* LinkLabel(const QString& ACaption, QWidget* AParent, const QString& AName) {
  auto* label = new QLabel("<a href=\"#\">" + ACaption.toHtmlEscaped() + "</a>", AParent);
  label->setObjectName(AName);
  label->setTextFormat(Qt::RichText);
  label->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
  return label;
}

// The file buttons of each module page, in their order.
QStringList FileButtonCaptions(TModule AModule) {
  switch (AModule) {
    case SO:
      return {"New File...", "Copy File...", "Save and Backup", "Save", "Export Data", "Import Data",
              "Close File", "Open File...", "Email Data to Support"};
    case TD:
      return {"New File...", "Save", "Copy File...", "Save and Backup", "Close File", "Publish Timetable",
              "Open File...", "Quick Export", "Email Data to Support"};
    default:
      return {"New File...", "Copy File...", "Save and Backup", "Save", "Close File", "Corvelle", "Open File...",
              "Published Timetables", "Email Data to Support"};
  }
}

struct TTaskButton {
  quint8 stage;
  const char* caption;
  quint8 task;
};

const TTaskButton kTaskButtonsSO[] = {
    {1, "Parameters", SIParameters}, {1, "Student Details", SIStudentNames},
    {1, "Option Details", SIOptionDetails}, {1, "Preferences", SIStudentPreferencesSummary},
    {1, "Tallies and Conflicts", SITallies}, {1, "Check Nominations", SIOCNotNominated},
    {1, "Prerequisites", SILinkPrerequisiteFiles}, {1, "Restrict Assign", SIOCMoreThan},
    {1, "Option Constraints", SIOCResources}, {2, "Check Information", SPCheckInformation},
    {2, "Develop Grid", SPDevelopGrid}, {2, "Interactively Assign Students", SPAssignedSummary},
    {3, "Grid Report", SRGridReport}, {3, "Class, Course and Option Lists", SRGridStudentLists},
    {3, "Students in Options", SRStudentClassesbyLine}, {3, "Grid Information", SRTeacherClassesbyLine},
    {3, "Student Timetables", SRStudentTimetables}, {3, "Teacher Details", SRTeacherDetails},
    {3, "File Statistics", SRFileStatistics}};

const TTaskButton kTaskButtonsTD[] = {
    {1, "Parameters", TIParametersGeneral}, {1, "Year Levels and Roll Classes", TIYearLevelCodes},
    {1, "Faculty Details", TIFacultyNames}, {1, "Teacher Details", TITeacherNames},
    {1, "Room Details", TIRoomNames}, {1, "Student Files", TIStudentFiles},
    {1, "Curriculum Details", TIClassInformation}, {1, "Staffing and Faculties", TITeachersInFaculties},
    {1, "Student Classes", TIClassesToStudents}, {1, "Yard Duty Details", TIYardDutyAreaNames},
    {1, "Requirements", TIRequirements}, {2, "Prepare for Construction", TPTighteningsByRooms},
    {2, "Blocking Pattern", TPBlockRollClassAllocations}, {2, "Construct Timetable", TPRollClassAllocations},
    {2, "Edit Timetable", TPEditTimetable}, {2, "Check Timetable", TPCheckTimetable},
    {2, "Allocate Yard Duties", TPAllocateYardDuties}, {3, "Master Timetables", TRMasterTimetables},
    {3, "Teacher Timetables", TRTeacherTimetables}, {3, "Roll Class Timetables", TRIndividualRollClassTimetables},
    {3, "Room Timetables", TRRoomTimetables}, {3, "Class Timetables", TRClassTimetables},
    {3, "Class Lists", TRTeacherClassLists}, {3, "Student Timetables", TRStudentTimetables},
    {3, "Yard Duty Timetables", TRYardDutyTimetable}, {3, "Timetable Statistics", TRFileStatistics}};

const TTaskButton kTaskButtonsDO[] = {
    {1, "Parameters and Calendar", DICalendarParameters}, {1, "Unsupervised Classes", DIUnsupervisedClasses},
    {1, "Teacher Absence Reasons", DITeacherAbsenceReasons},
    {1, "Lesson Cancellation Reasons", DILessonCancellationReasons},
    {1, "Room Availability Reasons", DIRoomAvailabilityReasons}, {1, "Teachers and Students", DITeacherDetails},
    {1, "Reminder Notes", DIReminderNotes}, {2, "Teachers", DPTeachersAbsent},
    {2, "Students", DPStudentActivities}, {2, "Rooms", DPRoomAvailability},
    {2, "Cancel Lessons and Yard Duties", DPCancelLessons},
    {2, "Teacher Replacements", DPAllocateTeacherReplacements}, {2, "Room Replacements", DPReassignRooms},
    {2, "Student Attendance Changes", DPStudentAttendanceChanges}, {3, "Teacher Changes", DRTeacherChanges},
    {3, "Check Replacements", DRCheckLessonReplacements}, {3, "Bulletin", DRBulletinPreview},
    {3, "Selected Day Reports", DRAbsentTeachers}, {3, "Activities", DRTeacherActivitiesReport},
    {3, "Timetables", DRTeacherTimetables}, {3, "Summary Reports", DRTeacherTotalsFiles},
    {3, "File Statistics", DRFileStatistics}};

template <size_t N>
QList<TTaskButton> ToList(const TTaskButton (&AButtons)[N]) {
  return QList<TTaskButton>(std::begin(AButtons), std::end(AButtons));
}

QList<TTaskButton> TaskButtons(TModule AModule) {
  switch (AModule) {
    case SO: return ToList(kTaskButtonsSO);
    case TD: return ToList(kTaskButtonsTD);
    default: return ToList(kTaskButtonsDO);
  }
}

// The buttons whose right click lists the child branches of the tree branch of their caption.
QStringList TaskPopUpCaptions(TModule AModule) {
  switch (AModule) {
    case SO:
      return {"Student Details", "Preferences", "Tallies and Conflicts", "Check Nominations", "Prerequisites",
              "Restrict Assign", "Option Constraints", "Develop Grid", "Interactively Assign Students",
              "Class, Course and Option Lists", "Students in Options", "Grid Information", "Student Timetables"};
    case TD:
      return {"Parameters", "Year Levels and Roll Classes", "Faculty Details", "Teacher Details", "Room Details",
              "Student Files", "Curriculum Details", "Staffing and Faculties", "Student Classes",
              "Yard Duty Details", "Prepare for Construction", "Blocking Pattern", "Construct Timetable",
              "Master Timetables", "Teacher Timetables", "Room Timetables", "Class Timetables", "Class Lists",
              "Student Timetables", "Timetable Statistics"};
    default:
      return {"Parameters and Calendar", "Teachers and Students", "Teachers", "Students", "Rooms",
              "Cancel Lessons and Yard Duties", "Teacher Replacements", "Room Replacements", "Teacher Changes",
              "Check Replacements", "Bulletin", "Selected Day Reports", "Activities", "Timetables",
              "Summary Reports", "File Statistics"};
  }
}

QString OpenLastUsedCaption(TModule AModule) {
  switch (AModule) {
    case SO: return QStringLiteral("Open Last Used Student File");
    case TD: return QStringLiteral("Open Last Used Timetable File");
    default: return QStringLiteral("Open Last Used Dazer Ovurududo File");
  }
}

QString ModuleName(TModule AModule) {
  switch (AModule) {
    case SO: return QStringLiteral("Zarered Iderovu");
    case TD: return QStringLiteral("Duzivaruz Aduvirerada");
    default: return QStringLiteral("Dazer Ovurududo");
  }
}

bool ModuleFileOpen(TModule AModule) {
  if (!Project) return false;
  switch (AModule) {
    case SO: return !Project->GetFileSO().isEmpty();
    case TD: return !Project->GetFileTD().isEmpty();
    case DOM: return !Project->GetFileDO().isEmpty();
    default: return false;
  }
}

// Writes a default folder straight into the settings, as the settings dialog does.
void WriteSettingsValue(const QString& AName, const QString& AValue) {
  TRegistry reg;
  if (reg.OpenKey(QStringLiteral("\\Software\\Marlowick\\Kestrane\\Settings"), true)) {
    reg.WriteString(AName, AValue);
    reg.CloseKey();
  }
}

}  // namespace

QString HomePageFileLabel(const QString& APath) {
  return APath.isEmpty() ? QStringLiteral("Nil") : QFileInfo(APath).fileName();
}

QString HomePageCaption() {
  QString caption = "Marlowick Version " + ProgramVersion();
  if (!Project) return caption;
  if (!Project->GetFileSO().isEmpty()) caption += ": Student File: " + QFileInfo(Project->GetFileSO()).fileName();
  if (!Project->GetFileTD().isEmpty()) caption += ": Timetable File: " + QFileInfo(Project->GetFileTD()).fileName();
  if (!Project->GetFileDO().isEmpty())
    caption += ": Dazer Ovurududo File: " + QFileInfo(Project->GetFileDO()).fileName() + " " +
               ModelFacts.ActiveDayNameDO() + ": " + ModelFacts.ActiveDateDO().toString(Platform::ShortDateFormat());
  return caption;
}

THomePageF::THomePageF(QWidget* parent) : QMainWindow(parent) {
  setObjectName(QStringLiteral("HomePageF"));
  setWindowTitle(QStringLiteral("Marlowick Version 9"));
  // As wide as the module pages need, within the screen and its window frame.
  const QScreen* display = screen() ? screen() : QGuiApplication::primaryScreen();
  const QRect area = display ? display->availableGeometry() : QRect(0, 0, 1280, 720);
  resize(qMin(1280, area.width()), qMin(720, area.height() - 40));
}

// The panes it owns go with it.
THomePageF::~THomePageF() {
  if (HomePageF == this) HomePageF = nullptr;
  ForgetOwned(this, SecondF);
  ForgetOwned(this, asgF);
  ForgetOwned(this, asgF2);
  ForgetOwned(this, MemoF);
  ForgetOwned(this, MemoF2);
  ForgetOwned(this, SuppListF);
  ForgetOwned(this, SuppListF2);
  ForgetOwned(this, TaskTree);
  ForgetOwned(this, TaskTreeTD);
  ForgetOwned(this, TaskTreeDO);
  ForgetOwned(this, ImageListsF);
  ForgetOwned(this, AboutF);
  ForgetOwned(this, SelectItemF);
  ForgetOwned(this, SelectItemF2);
  SetSelect(false);
  SetMemoForm(false);
}

THomePageF* GetHomePageForm() { return HomePageF; }

THomePageF::TModulePage* THomePageF::PageOf(TModule AModule) {
  const int index = ModuleIndex(AModule);
  return index < 0 ? nullptr : &fPages[index];
}

TModule THomePageF::ModuleOfPage(int AIndex) const {
  switch (AIndex) {
    case 1: return SO;
    case 2: return TD;
    case 3: return DOM;
    default: return HP;
  }
}

QPushButton* THomePageF::Button(TModule AModule, const QString& ACaption) {
  TModulePage* page = PageOf(AModule);
  return page ? page->buttons.value(ACaption) : nullptr;
}

QWidget* THomePageF::ModulePage(TModule AModule, const QString& ATitle, QWidget*& APanel, QTabBar*& ATabs) {
  TModulePage& p = fPages[ModuleIndex(AModule)];
  p.page = new QWidget(pc1);
  p.layout = new QVBoxLayout(p.page);
  p.layout->setContentsMargins(2, 2, 2, 2);
  ATabs = new QTabBar(p.page);
  ATabs->setObjectName(QStringLiteral("tc") + ModuleSuffix(AModule));
  ATabs->setVisible(false);
  connect(ATabs, &QTabBar::tabBarClicked, this, [ATabs](int index) {
    if (index >= 0) SelectTask(ATabs->tabText(index));
  });
  p.layout->addWidget(ATabs);

  APanel = new QWidget(p.page);
  APanel->setObjectName(QStringLiteral("GrdPnl") + ModuleSuffix(AModule));
  // The panel scrolls in a window too small for it.
  auto* outer = new QVBoxLayout(APanel);
  outer->setContentsMargins(0, 0, 0, 0);
  auto* scroll = new QScrollArea(APanel);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidgetResizable(true);
  outer->addWidget(scroll);
  auto* inner = new QWidget;
  scroll->setWidget(inner);
  auto* panelLayout = new QVBoxLayout(inner);
  p.lblTitle = new QLabel(ATitle, inner);
  p.lblTitle->setObjectName(QStringLiteral("lblTitle"));
  QFont font(QStringLiteral("Calibri"));
  font.setPixelSize(26);
  p.lblTitle->setFont(font);
  SetLabelColour(p.lblTitle, kLabelColour);
  panelLayout->addWidget(p.lblTitle, 0, Qt::AlignHCenter);
  CreateModulePanel(AModule, p);
  panelLayout->addStretch(1);
  p.layout->addWidget(APanel, 1);

  p.displayArea = new QWidget(p.page);
  p.displayLayout = new QVBoxLayout(p.displayArea);
  p.displayLayout->setContentsMargins(0, 0, 0, 0);
  p.displayLayout->setSpacing(0);
  p.displayRow = new QSplitter(Qt::Horizontal, p.displayArea);
  p.displayRow->setObjectName(QStringLiteral("spDisplay") + ModuleSuffix(AModule));
  p.displayRow->setChildrenCollapsible(false);
  p.displayLayout->addWidget(p.displayRow, 1);
  p.displayArea->setVisible(false);
  p.layout->addWidget(p.displayArea, 1);
  return p.page;
}

void THomePageF::CreateModulePanel(TModule AModule, TModulePage& p) {
  QWidget* panel = p.lblTitle->parentWidget();
  auto* row = new QHBoxLayout;
  static_cast<QVBoxLayout*>(panel->layout())->addLayout(row);

  p.gbFileItems = new QGroupBox(QStringLiteral("File Items"), panel);
  p.gbFileItems->setObjectName(QStringLiteral("gbFileItems"));
  auto* fileGrid = new QGridLayout(p.gbFileItems);
  const QStringList captions = FileButtonCaptions(AModule);
  // The daily module's task groups are the widest: its file buttons stand in two columns, so that the
  // page fits a 1280-pixel screen as the other two do.
  const int fileColumns = AModule == DOM ? 2 : 3;
  for (int i = 0; i < captions.size(); ++i) {
    auto* button = new QPushButton(captions[i], p.gbFileItems);
    button->setObjectName(captions[i]);
    fileGrid->addWidget(button, i / fileColumns, i % fileColumns);
    p.buttons.insert(captions[i], button);
    const QString caption = captions[i];
    connect(button, &QPushButton::clicked, this, [this, AModule, caption] { FileButtonClick(AModule, caption); });
  }
  if (AModule == DOM) p.buttons.value(QStringLiteral("Corvelle"))->setToolTip(QStringLiteral("Export Corvelle files"));
  row->addWidget(p.gbFileItems);

  p.gbFileOpen = new QGroupBox(QStringLiteral("File Open"), panel);
  p.gbFileOpen->setObjectName(QStringLiteral("gbFileOpen"));
  auto* form = new QFormLayout(p.gbFileOpen);
  const auto value = [&](const QString& ACaption, const QString& AName) {
    auto* label = new TElidedLabel(QStringLiteral("Nil"), p.gbFileOpen);
    label->setObjectName(AName);
    form->addRow(ACaption, label);
    return label;
  };
  const auto openButton = [&](const QString& ACaption) {
    auto* button = new QPushButton(ACaption, p.gbFileOpen);
    button->setObjectName(ACaption);
    p.buttons.insert(ACaption, button);
    connect(button, &QPushButton::clicked, this, [this, AModule, ACaption] { FileButtonClick(AModule, ACaption); });
    form->addRow(QString(), button);
  };
  switch (AModule) {
    case SO:
      p.lblFile = value("Student File:", "lblFileSO");
      p.lblLink = value("Timetable File:", "lblLinkSO");
      p.lblBackup = value("Backup File:", "lblBackupSO");
      openButton("Timetable File...");
      break;
    case TD:
      p.lblFile = value("Timetable File:", "lblFileTD");
      p.lblLink = value("Student Files:", "lblLinkTD");
      p.lblBackup = value("Backup File:", "lblBackupTD");
      p.lblQuickExport = value("Quick Export:", "lblQuickExport");
      break;
    default:
      p.lblFile = value("Dazer Ovurududo File:", "lblFileDO");
      p.lblBackup = value("Backup File:", "lblBackupDO");
      p.lblDate = value("Date:", "lblDate");
      p.lblDay = new QLabel(p.gbFileOpen);
      p.lblDay->setObjectName(QStringLiteral("lblDay"));
      form->addRow(QString(), p.lblDay);
      p.lblLink = value("Published Timetable File:", "lblLinkDO");
      p.lblLink->setAutoFillBackground(true);
      openButton("Timetable File...");
      openButton("Date");
      break;
  }
  p.lblFile->setCursor(Qt::PointingHandCursor);
  p.lblFile->installEventFilter(this);
  p.lblBackup->setCursor(Qt::PointingHandCursor);
  p.lblBackup->installEventFilter(this);
  row->addWidget(p.gbFileOpen);

  p.gbTaskGroups = new QGroupBox(QStringLiteral("Task Groups"), panel);
  p.gbTaskGroups->setObjectName(QStringLiteral("gbTaskGroups"));
  auto* stages = new QHBoxLayout(p.gbTaskGroups);
  const QString reportImage = AModule == TD ? QStringLiteral("NotePad") : QStringLiteral("Notepad");
  const QString stageImages[3] = {QStringLiteral("About"), QStringLiteral("GeneratorYellow"), reportImage};
  const QString stageNames[3] = {QStringLiteral("Information Stage"), QStringLiteral("Process Stage"),
                                 QStringLiteral("Reports Stage")};
  QVBoxLayout* columns[3];
  for (int s = 0; s < 3; ++s) {
    columns[s] = new QVBoxLayout;
    auto* heading = new QLabel(stageNames[s], p.gbTaskGroups);
    heading->setObjectName(QStringLiteral("lblStage%1").arg(s + 1));
    auto* image = new QLabel(p.gbTaskGroups);
    image->setObjectName(stageImages[s]);
    image->setPixmap(ProgramGlyph(stageImages[s]).pixmap(16, 16));
    auto* headingRow = new QHBoxLayout;
    headingRow->addWidget(image);
    headingRow->addWidget(heading, 1);
    columns[s]->addLayout(headingRow);
    stages->addLayout(columns[s]);
  }
  for (const TTaskButton& b : TaskButtons(AModule)) {
    const QString caption = QString::fromUtf8(b.caption);
    auto* button = new QPushButton(caption, p.gbTaskGroups);
    button->setObjectName(caption);
    columns[b.stage - 1]->addWidget(button);
    p.buttons.insert(caption, button);
    const int task = b.task;
    if (AModule == TD && task == TIRequirements)
      connect(button, &QPushButton::clicked, this, &THomePageF::RequirementsClick);
    else
      connect(button, &QPushButton::clicked, this, [this, AModule, task] { TaskButtonClick(AModule, task); });
  }
  for (QVBoxLayout* column : columns) column->addStretch(1);
  row->addWidget(p.gbTaskGroups, 1);
}

QWidget* THomePageF::CreateWelcomeModule(TModule AModule) {
  TModulePage& p = fPages[ModuleIndex(AModule)];
  auto* container = new QWidget(GrdPnlWelcome);
  container->setObjectName(QStringLiteral("pnl") + ModuleSuffix(AModule) + "Container");
  auto* layout = new QVBoxLayout(container);
  TWelcomeModule& w = p.welcome;
  w.lnkGoTo = LinkLabel(ModuleName(AModule), container, QStringLiteral("lnkGoTo") + ModuleSuffix(AModule));
  w.lnkGoTo->setToolTip(QStringLiteral("Go to"));
  connect(w.lnkGoTo, &QLabel::linkActivated, this, [this, AModule] { ShowPageByProgram(PageOf(AModule)->page); });
  w.btnOpenLastUsed = new QPushButton(OpenLastUsedCaption(AModule), container);
  w.btnOpenLastUsed->setObjectName(QStringLiteral("btnOpenLastUsed") + ModuleSuffix(AModule));
  w.btnOpenLastUsed->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(w.btnOpenLastUsed, &QPushButton::clicked, this, [this, AModule] { OpenLastUsed(AModule); });
  w.lblFile = new TElidedLabel(QStringLiteral("File: Nil"), container);
  w.lblFileLocation = new TElidedLabel(QStringLiteral("File Location: Nil"), container);
  layout->addWidget(w.lnkGoTo);
  layout->addWidget(w.btnOpenLastUsed);
  layout->addWidget(w.lblFile);
  layout->addWidget(w.lblFileLocation);
  if (AModule == DOM) {
    cbDOOpenToday = new QCheckBox(QStringLiteral("Open file at today's date"), container);
    cbDOOpenToday->setObjectName(QStringLiteral("cbDOOpenToday"));
    connect(cbDOOpenToday, &QCheckBox::clicked, this, [](bool on) {
      if (RegCore) RegCore->fDOOpenToday = on;
    });
    layout->addWidget(cbDOOpenToday);
  }
  layout->addStretch(1);  // the three columns start at one height, whatever each holds below
  return container;
}

void THomePageF::CreateWelcomePage() {
  tsWelcome = new QWidget(pc1);
  tsWelcome->setObjectName(QStringLiteral("tsWelcome"));
  // The page scrolls when the window is smaller than its panel, which is centred otherwise.
  auto* scroll = new QScrollArea(tsWelcome);
  scroll->setObjectName(QStringLiteral("sbWelcome"));
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidgetResizable(true);
  tbcWlcomePage = new QWidget;
  tbcWlcomePage->setObjectName(QStringLiteral("tbcWlcomePage"));
  scroll->setWidget(tbcWlcomePage);
  tbcWlcomePage->installEventFilter(this);
  auto* welcomeLayout = new QVBoxLayout(tsWelcome);
  welcomeLayout->setContentsMargins(0, 0, 0, 0);
  welcomeLayout->addWidget(scroll);
  GrdPnlWelcome = new QWidget(tbcWlcomePage);
  GrdPnlWelcome->setObjectName(QStringLiteral("GrdPnlWelcome"));
  auto* grid = new QGridLayout(GrdPnlWelcome);
  auto* welcome = new QLabel(QStringLiteral("Marlowick Version 9"), GrdPnlWelcome);
  welcome->setObjectName(QStringLiteral("lblWelcomeTitle"));
  QFont big(QStringLiteral("Calibri"));
  big.setPixelSize(34);
  welcome->setFont(big);
  SetLabelColour(welcome, kLabelColour);
  ImageVersionNo = new QLabel(GrdPnlWelcome);
  ImageVersionNo->setObjectName(QStringLiteral("ImageVersionNo"));
  ImageVersionNo->setPixmap(QApplication::windowIcon().pixmap(48, 48));
  grid->addWidget(welcome, 0, 0, 1, 2, Qt::AlignHCenter);
  grid->addWidget(ImageVersionNo, 1, 0, 1, 2, Qt::AlignHCenter);

  auto* settings = new QGroupBox(QStringLiteral("Software Settings"), GrdPnlWelcome);
  auto* settingsLayout = new QVBoxLayout(settings);
  lblVersionNumber = new QLabel(settings);
  lblVersionNumber->setObjectName(QStringLiteral("lblVersionNumber"));
  lblCheckForUpdates = LinkLabel(QStringLiteral("Check for Updates"), settings, QStringLiteral("lblCheckForUpdates"));
  connect(lblCheckForUpdates, &QLabel::linkActivated, this, [] { CheckForUpdat(); });
  settingsLayout->addWidget(lblVersionNumber);
  settingsLayout->addWidget(lblCheckForUpdates);
  grid->addWidget(settings, 2, 0);

  auto* web = new QGroupBox(QStringLiteral("Web Site"), GrdPnlWelcome);
  auto* webLayout = new QVBoxLayout(web);
  webLayout->addWidget(new QLabel(QStringLiteral("Applications"), web));
  lblOsmeryManager = LinkLabel(QStringLiteral("Osmery Manager"), web, QStringLiteral("lblOsmeryManager"));
  connect(lblOsmeryManager, &QLabel::linkActivated, this,
          [] { OpenWebPage(QStringLiteral("Osmery Service"), QStringLiteral("/management")); });
  lblVantrell = LinkLabel(QStringLiteral("Vantrell"), web, QStringLiteral("lblVantrell"));
  connect(lblVantrell, &QLabel::linkActivated, this, [] { VantrellLinkClick(); });
  webLayout->addWidget(lblOsmeryManager);
  webLayout->addWidget(lblVantrell);
  webLayout->addWidget(new QLabel(QStringLiteral("Training Courses"), web));
  lblCourses = LinkLabel(QStringLiteral("Courses"), web, QStringLiteral("lblCourses"));
  connect(lblCourses, &QLabel::linkActivated, this,
          [] { OpenWebPage(QStringLiteral("Web Site"), QStringLiteral("/training/")); });
  lblEnrolInTraining = LinkLabel(QStringLiteral("Enrol in Training"), web, QStringLiteral("lblEnrolInTraining"));
  connect(lblEnrolInTraining, &QLabel::linkActivated, this,
          [] { OpenWebPage(QStringLiteral("Training Enrolment"), QString()); });
  webLayout->addWidget(lblCourses);
  webLayout->addWidget(lblEnrolInTraining);
  grid->addWidget(web, 2, 1);

  auto* modules = new QGroupBox(QStringLiteral("Modules"), GrdPnlWelcome);
  auto* modulesLayout = new QHBoxLayout(modules);
  pnlSOContainer = CreateWelcomeModule(SO);
  pnlTDContainer = CreateWelcomeModule(TD);
  pnlDOContainer = CreateWelcomeModule(DOM);
  for (QWidget* w : {pnlSOContainer, pnlTDContainer, pnlDOContainer}) {
    w->setParent(modules);
    modulesLayout->addWidget(w);
  }
  grid->addWidget(modules, 3, 0, 1, 2);

  auto* configure = new QGroupBox(QStringLiteral("Configure Settings"), GrdPnlWelcome);
  auto* configureLayout = new QHBoxLayout(configure);
  lblConfigureSettings = LinkLabel(QStringLiteral("Configure Settings"), configure, "lblConfigureSettings");
  lblConfigureCorvelle = LinkLabel(QStringLiteral("Configure Corvelle"), configure, "lblConfigureCorvelle");
  lblConfigureFileLocations =
      LinkLabel(QStringLiteral("Configure File Locations"), configure, "lblConfigureFileLocations");
  for (QLabel* link : {lblConfigureSettings, lblConfigureCorvelle, lblConfigureFileLocations}) {
    configureLayout->addWidget(link);
    if (link == lblConfigureSettings)
      connect(link, &QLabel::linkActivated, this, [] { ConfigureSettings(); });
    else if (link == lblConfigureFileLocations)
      connect(link, &QLabel::linkActivated, this, [] { ConfigureFileLocations(TConfigureSettingsF::tsFileLocations); });
    else
      connect(link, &QLabel::linkActivated, this, [] { ConfigureCorvelle(); });
  }
  grid->addWidget(configure, 4, 0, 1, 2);
  GrdPnlWelcome->adjustSize();
}

void THomePageF::FormCreate() {
  StartUp = true;
  PageCtrlChangeActive = false;
  CreateCoreObjectsTT();

  pc1 = new QTabWidget(this);
  pc1->setObjectName(QStringLiteral("pc1"));
  CreateWelcomePage();
  pc1->addTab(tsWelcome, QStringLiteral("Welcome Page"));
  tsSOModule = ModulePage(SO, QStringLiteral("Zarered Iderovu Module - Home Page"), GrdPnlSO, tcSO);
  tsSOModule->setObjectName(QStringLiteral("tsSOModule"));
  pc1->addTab(tsSOModule, QStringLiteral("Zarered Iderovu Module"));
  tsTDModule = ModulePage(TD, QStringLiteral("Duzivaruz Aduvirerada Module - Home Page"), GrdPnlTD, tcTD);
  tsTDModule->setObjectName(QStringLiteral("tsTDModule"));
  pc1->addTab(tsTDModule, QStringLiteral("Duzivaruz Aduvirerada Module"));
  tsDOModule = ModulePage(DOM, QStringLiteral("Dazer Ovurududo Module - Home Page"), GrdPnlDO, tcDO);
  tsDOModule->setObjectName(QStringLiteral("tsDOModule"));
  pc1->addTab(tsDOModule, QStringLiteral("Dazer Ovurududo Module"));
  setCentralWidget(pc1);
  // A user's page choice runs the module switch around the change.
  pc1->tabBar()->installEventFilter(this);
  pc1->installEventFilter(this);
  pc1->tabBar()->setFocusPolicy(Qt::NoFocus);

  CreateMainMenu();
  CreateFormPanels();
  AddGlyphsToButtons();

  pc1->setCurrentWidget(tsWelcome);
  connect(pc1, &QTabWidget::currentChanged, this, &THomePageF::PageChanged);
  if (RegCore) cbDOOpenToday->setChecked(RegCore->fDOOpenToday);
  HelpTopics::SetHelpFile(QDir(QCoreApplication::applicationDirPath()).filePath("MarlowickV9.chm"));

  lblVersionNumber->setText("Version Number: " + ProgramVersion());
  UpdateModulePageSO(QString(), QString());
  UpdateModulePageTD(QString());
  UpdateModulePageDO(QString(), QString());
  for (TModule module : {SO, TD, DOM}) UpdateMRUFiles(module, HomePageRecentFiles(module));
  UpdateFileMenuItems();

  ParamValue = ParamValueFromArguments(QCoreApplication::arguments().mid(1));
  switch (ParamValue) {
    case 1: ShowPageByProgram(tsSOModule); break;
    case 2: ShowPageByProgram(tsTDModule); break;
    case 3: ShowPageByProgram(tsDOModule); break;
    default: break;
  }
}

void THomePageF::CreateFormPanels() {
  SecondF = new TSecondF(this);
  asgF = new TAStringGridF(this);
  asgF->setObjectName(QStringLiteral("asgF"));
  asgF2 = new TAStringGridF(SecondF->tc1Page);
  asgF->CreateView();
  asgF2->CreateView();
  SecondF->tc1Layout->addWidget(asgF2);
  HeaderF = new THeaderF(this);
  HeaderF2 = new THeaderF(SecondF->tc1Page);
  HeaderF2->setObjectName(QStringLiteral("HeaderF2"));
  SecondF->tc1Layout->insertWidget(0, HeaderF2);
  HeaderF->hide();

  CreateSbLists();
  for (THeaderF* header : {HeaderF, HeaderF2}) header->sbSuppList->setText(QStringLiteral("ON"));
  if (RegCore) RegCore->SetFontSizeMainGrid(RegCore->fFontSizeMainGrid);

  ImageListsF = new TImageListsF(this);
  TaskTree = new TTaskTreeF(SO, this);
  TaskTreeTD = new TTaskTreeF(TD, this);
  TaskTreeDO = new TTaskTreeF(DOM, this);
  for (TTaskTreeF* pane : {TaskTree, TaskTreeTD, TaskTreeDO}) pane->hide();
  TreeCreate();
  MainMenuSOTasks();
  MainMenuTDTasks();
  MainMenuDOTasks();
  pmTasks();

  MemoF = new TMemoF(this);
  MemoF2 = new TMemoF(SecondF->tc1Page);
  MemoF2->setObjectName(QStringLiteral("MemoF2"));
  SecondF->tc1Layout->addWidget(MemoF2);
  MemoF->hide();
  asgF->hide();

  SuppListF = new TSuppListF(asgF);
  SuppListF2 = new TSuppListF(asgF2);
  SuppListF->hide();
  SuppListF2->hide();
  CreateSelectItemForms(this);
}

void THomePageF::AddGlyphsToButtons() {
  const auto glyph = [this](TModule AModule, const QString& ACaption, const QString& AResource) {
    if (QPushButton* button = Button(AModule, ACaption)) button->setIcon(ProgramGlyph(AResource));
  };
  for (TModule module : {SO, TD, DOM}) {
    PageOf(module)->welcome.btnOpenLastUsed->setIcon(ProgramGlyph(QStringLiteral("Open")));
    glyph(module, "Open File...", "Open");
    glyph(module, "Timetable File...", "Open");
    glyph(module, "New File...", "New");
    glyph(module, "Save", "Save");
    glyph(module, "Save and Backup", "Save");
    glyph(module, "Copy File...", "Save");
    glyph(module, "Close File", "Close");
    glyph(module, "Email Data to Support", "Email");
  }
  glyph(SO, "Import Data", "Import");
  glyph(SO, "Export Data", "Export");
  glyph(TD, "Quick Export", "Export");
  glyph(TD, "Publish Timetable", "Export");
  glyph(DOM, "Corvelle", "Export");
  glyph(DOM, "Published Timetables", "Checkbox");
  glyph(DOM, "Date", "Timesheet");
}

void THomePageF::pmTasks() {
  for (TModule module : {SO, TD, DOM}) {
    const TTaskBranchList* list = TaskBranchListOf(module);
    if (!list) continue;
    for (const QString& caption : TaskPopUpCaptions(module)) {
      QPushButton* button = Button(module, caption);
      if (!button) continue;
      auto* menu = new QMenu(button);
      menu->setObjectName(QStringLiteral("pmTasks"));
      for (const QString& child : list->ChildBranchNames(caption))
        menu->addAction(child, this, [child] { SelectTask(child); });
      button->setContextMenuPolicy(Qt::CustomContextMenu);
      connect(button, &QWidget::customContextMenuRequested, menu,
              [menu, button](const QPoint& at) { menu->popup(button->mapToGlobal(at)); });
    }
  }
}

void THomePageF::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  FormShow();
  // Without a window manager a shown window may never become active: the first show starts up as well.
  if (StartUp) QTimer::singleShot(0, this, [this] { FormActivate(); });
}

void THomePageF::FormShow() {
  FormResize();
  CheckActiveVantrell();
}

void THomePageF::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  FormResize();
}

void THomePageF::FormResize() {
  if (!GrdPnlWelcome || !tbcWlcomePage) return;
  GrdPnlWelcome->adjustSize();
  tbcWlcomePage->setMinimumSize(GrdPnlWelcome->size());
  GrdPnlWelcome->move(qMax(0, (tbcWlcomePage->width() - GrdPnlWelcome->width()) / 2),
                      qMax(0, (tbcWlcomePage->height() - GrdPnlWelcome->height()) / 2));
}

void THomePageF::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) FormActivate();
}

void THomePageF::FormActivate() {
  if (!StartUp) return;
  StartUp = false;
  lblVersionNumber->setText("Version Number: " + ProgramVersion());
  if (RegCore) ApplyMainGridFontSize(RegCore->fFontSizeMainGrid);
  pmExportUpdate();
  const QStringList arguments = QCoreApplication::arguments().mid(1);
  if (!arguments.isEmpty()) OpenCommandLineFile(arguments.first());
}

void THomePageF::closeEvent(QCloseEvent* event) {
  if (ApplicationClose())
    event->accept();
  else
    event->ignore();
}

void THomePageF::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    event->accept();
    return;
  }
  QMainWindow::keyPressEvent(event);
}

bool THomePageF::eventFilter(QObject* watched, QEvent* event) {
  if (watched == tbcWlcomePage && event->type() == QEvent::Resize) FormResize();
  // The page control's own keys (Ctrl+Tab, Ctrl+Page Up/Down) go through the module switch as well.
  if (pc1 && watched == pc1 && event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->modifiers() & Qt::ControlModifier) {
      const int step = key->key() == Qt::Key_Tab || key->key() == Qt::Key_PageDown  ? 1
                       : key->key() == Qt::Key_Backtab || key->key() == Qt::Key_PageUp ? -1
                                                                                       : 0;
      if (step != 0) {
        SelectPage((pc1->currentIndex() + step + pc1->count()) % pc1->count());
        return true;
      }
    }
  }
  if (pc1 && watched == pc1->tabBar()) {
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
      auto* mouse = static_cast<QMouseEvent*>(event);
      const int index = pc1->tabBar()->tabAt(mouse->position().toPoint());
      if (mouse->button() == Qt::LeftButton && index >= 0 && index != pc1->currentIndex()) SelectPage(index);
      return true;
    }
    if (event->type() == QEvent::Wheel) return true;
    return false;
  }
  if (event->type() == QEvent::MouseButtonRelease) {
    for (TModule module : {SO, TD, DOM}) {
      TModulePage* page = PageOf(module);
      if (watched == page->lblFile) FileLabelClick();
      if (watched == page->lblBackup) BackupLabelClick(module);
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

// Module page refresh -------------------------------------------------------------------------------

void THomePageF::ModulePageButtonsEnabled(TModule AModule, bool AEnabled) {
  TModulePage* page = PageOf(AModule);
  for (auto it = page->buttons.cbegin(); it != page->buttons.cend(); ++it)
    if (it.key() != "New File..." && it.key() != "Open File...") it.value()->setEnabled(AEnabled);
}

void THomePageF::UpdateModulePageSO(const QString& AFileName, const QString& ATimetableFileName) {
  TModulePage* page = PageOf(SO);
  const bool open = !AFileName.isEmpty();
  ModulePageButtonsEnabled(SO, open);
  MainMenuFileItemsEnabled(open);
  ShowFileLabel(page->lblFile, AFileName);
  ShowFileLabel(page->lblLink, open ? ATimetableFileName : QString());
  if (!open || ATimetableFileName.isEmpty()) ShowFileLabel(page->lblBackup, QString());
  if (open) ShowPageByProgram(tsSOModule);
  setWindowTitle(HomePageCaption());
}

void THomePageF::ShowQuickExport(bool AOpen) {
  TModulePage* page = PageOf(TD);
  if (!page || !page->lblQuickExport) return;
  const QString quickExport = AOpen && RegT ? RegT->GetQuickExport() : QString();
  page->lblQuickExport->setText(quickExport.isEmpty() ? QStringLiteral("Nil") : quickExport);
  if (QPushButton* button = Button(TD, "Quick Export"))
    button->setToolTip(quickExport.isEmpty() ? QStringLiteral("Admin System... (right click for export options)")
                                             : QStringLiteral("Quick Export (right click for export options)"));
  page->lblQuickExport->setToolTip(RegCore ? RegCore->GetDefaultExportFolder() : QString());
}

void THomePageF::UpdateModulePageTD(const QString& AFileName) {
  TModulePage* page = PageOf(TD);
  const bool open = !AFileName.isEmpty();
  ModulePageButtonsEnabled(TD, open);
  if (mmPublishTimetable) mmPublishTimetable->setEnabled(open);
  if (QPushButton* requirements = Button(TD, "Requirements")) requirements->setVisible(true);
  MainMenuFileItemsEnabled(open);
  ShowFileLabel(page->lblFile, AFileName);
  if (open) {
    LinkedStudentFilesCaption();
  } else {
    ShowFileLabel(page->lblLink, QString());
    SetLabelColour(page->lblLink, kLabelColour);
    ShowFileLabel(page->lblBackup, QString());
  }
  ShowQuickExport(open);
  if (open) ShowPageByProgram(tsTDModule);
  setWindowTitle(HomePageCaption());
  if (open && (!PeriodTDList || PeriodTDList->Count() <= 1))
    ShowInfo("Enter days and periods in " + BranchLabelFromTaskTD(TIDayNames) + " before attending to other tasks.");
}

void THomePageF::LinkedStudentFilesCaption() {
  QLabel* label = PageOf(TD)->lblLink;
  const QString text = StudentFileTDList ? StudentFileTDList->LinkedStudentFilesStr() : QString();
  label->setText(text.isEmpty() ? QStringLiteral("Nil") : text);
  label->setToolTip(text);
  SetLabelColour(label, text.contains(QLatin1String("Absent")) ? kContrastRed : kLabelColour);
}

void THomePageF::UpdateModulePageDO(const QString& AFileName, const QString& ATimetableFileName) {
  TModulePage* page = PageOf(DOM);
  const bool open = !AFileName.isEmpty();
  ModulePageButtonsEnabled(DOM, open);
  MainMenuFileItemsEnabled(open);
  ShowFileLabel(page->lblFile, AFileName);
  ShowFileLabel(page->lblLink, open ? ATimetableFileName : QString());
  QPalette palette = page->lblLink->palette();
  palette.setColor(QPalette::Window, palette.color(QPalette::Base));
  page->lblLink->setPalette(palette);
  if (!open) {
    ShowFileLabel(page->lblBackup, QString());
    page->lblDay->clear();
  }
  const QDate date = ModelFacts.ActiveDateDO();
  page->lblDate->setText(open && date.isValid() ? date.toString(Platform::ShortDateFormat())
                                                : QStringLiteral("Nil"));
  page->lblDay->setText(open ? ModelFacts.ActiveDayNameDO() : QString());
  if (open) ShowPageByProgram(tsDOModule);
  setWindowTitle(HomePageCaption());
}

// Recent files ------------------------------------------------------------------------------------------

void THomePageF::UpdateMRUFilesSO(const QStringList& AFiles) { UpdateMRUFiles(SO, AFiles); }
void THomePageF::UpdateMRUFilesTD(const QStringList& AFiles) { UpdateMRUFiles(TD, AFiles); }
void THomePageF::UpdateMRUFilesDO(const QStringList& AFiles) { UpdateMRUFiles(DOM, AFiles); }

void THomePageF::UpdateMRUFiles(TModule AModule, const QStringList& AFiles) {
  TModulePage* page = PageOf(AModule);
  if (!page) return;
  TWelcomeModule& w = page->welcome;
  w.files = AFiles;
  delete page->pmRecentFiles;
  page->pmRecentFiles = new QMenu(this);
  page->pmRecentFiles->setObjectName(QStringLiteral("pmRecentFiles") + ModuleSuffix(AModule));
  page->pmRecentFiles->addAction(QString())->setEnabled(false);
  const QFontMetrics metrics(page->pmRecentFiles->font());
  for (int i = 0; i < AFiles.size(); ++i) {
    const QString path = QDir::toNativeSeparators(AFiles[i]);
    QAction* item = page->pmRecentFiles->addAction(metrics.elidedText(path, Qt::ElideMiddle, 650));
    item->setData(i);
    item->setToolTip(path);
    const QString file = AFiles[i];
    connect(item, &QAction::triggered, this, [file] { FileChange(file); });
  }
  QMenu* menu = page->pmRecentFiles;
  for (QWidget* button : {static_cast<QWidget*>(w.btnOpenLastUsed), static_cast<QWidget*>(page->buttons.value("Open File..."))}) {
    if (!button) continue;
    button->setContextMenuPolicy(Qt::CustomContextMenu);
    disconnect(button, &QWidget::customContextMenuRequested, nullptr, nullptr);
    connect(button, &QWidget::customContextMenuRequested, menu,
            [menu, button](const QPoint& at) { menu->popup(button->mapToGlobal(at)); });
  }
  if (ProjectModule() == AModule) UpdateReOpenFileList(AFiles);
  const bool any = !AFiles.isEmpty();
  w.btnOpenLastUsed->setEnabled(any);
  if (QAction* item = mmOpenLastUsed[ModuleIndex(AModule)]) item->setEnabled(any);
  if (any) {
    const QFileInfo first(AFiles.first());
    w.lblFile->setText("File: " + first.fileName());
    w.lblFile->setToolTip(w.lblFile->text());
    w.lblFileLocation->setText("File Location: " + QDir::toNativeSeparators(first.absolutePath()));
    w.lblFileLocation->setToolTip(w.lblFileLocation->text());
  } else {
    w.lblFile->setText(QStringLiteral("File: Nil"));
    w.lblFile->setToolTip(QString());
    w.lblFileLocation->setText(QStringLiteral("File Location: Nil"));
    w.lblFileLocation->setToolTip(QString());
  }
  if (AModule == DOM && cbDOOpenToday && RegCore) cbDOOpenToday->setChecked(RegCore->fDOOpenToday);
}

void THomePageF::OpenLastUsed(TModule AModule) {
  TModulePage* page = PageOf(AModule);
  if (!page || page->welcome.files.isEmpty()) return;
  QPushButton* button = page->welcome.btnOpenLastUsed;
  button->setEnabled(false);
  // A copy: opening the file reorders the recent files the page shows.
  const QString path = page->welcome.files.first();
  FileChange(path);
  if (HomePageF == this) button->setEnabled(!page->welcome.files.isEmpty());
}

void HomePageRecentFilesChanged(TModule AModule) {
  if (HomePageF) HomePageF->UpdateMRUFiles(AModule, HomePageRecentFiles(AModule));
}

void HomePageBackupLabel(TModule AModule, const QString& ABackupPath) {
  if (!HomePageF) return;
  if (THomePageF::TModulePage* page = HomePageF->PageOf(AModule)) ShowFileLabel(page->lblBackup, ABackupPath);
}

void HomePageUpdateModulePage(TModule AModule, bool AOpen) {
  if (!HomePageF || !Project) return;
  switch (AModule) {
    case SO:
      HomePageF->UpdateModulePageSO(AOpen ? Project->GetFileSO() : QString(), AOpen ? Project->GetFileSOTD() : QString());
      break;
    case TD: HomePageF->UpdateModulePageTD(AOpen ? Project->GetFileTD() : QString()); break;
    case DOM:
      HomePageF->UpdateModulePageDO(AOpen ? Project->GetFileDO() : QString(), AOpen ? Project->GetFileDOTD() : QString());
      break;
    default: break;
  }
}

void HomePageUpdateFileOpenItems() {
  if (HomePageF) HomePageF->UpdateFileOpenItems();
}

void HomePageModuleTabsEnabled(bool AEnabled) {
  if (HomePageF && HomePageF->pc1) HomePageF->pc1->setEnabled(AEnabled);
}

// The module switch -----------------------------------------------------------------------------------

void THomePageF::pc1Changing(bool& AllowChange) {
  AllowChange = true;
  PageCtrlChangeActive = true;
  if (TSuppListF* pane = GetSuppList()) pane->hide();
  if (!Project) return;
  const TModule module = ProjectModule();
  bool atRoot = true;
  switch (module) {
    case SO: atRoot = Project->fTaskSO == SIStudentOptionsModule; break;
    case TD: atRoot = Project->fTaskTD == TITimetableDevelopmentModule; break;
    case DOM: atRoot = Project->fTaskDO == DIDailyOrganiserModule; break;
    default: break;
  }
  if (!atRoot) AllowChange = HomePageSelect();
  if (AllowChange && (module == SO || module == TD || module == DOM) && ModuleFileOpen(module))
    AllowChange = HomePageSaveFileIfChanges(QStringLiteral("prior to changing modules"));
  Platform::ProcessMessages();
}

void THomePageF::pc1Change() {
  if (!Project) return;
  QWidget* shown = pc1->currentWidget();
  QWidget* pinned = ParamValue == 1 ? tsSOModule : ParamValue == 2 ? tsTDModule : ParamValue == 3 ? tsDOModule : nullptr;
  if (pinned && shown != pinned && shown != tsWelcome) {
    ShowPageByProgram(pinned);
    pnlSOContainer->setEnabled(pinned == tsSOModule);
    pnlTDContainer->setEnabled(pinned == tsTDModule);
    pnlDOContainer->setEnabled(pinned == tsDOModule);
    return;
  }
  ModalService::TBusyCursor busy;
  PageCtrlChangeActive = true;
  Platform::ProcessMessages();
  const TModule module = ModuleOfPage(pc1->currentIndex());
  if (module != HP) {
    Project->SetModule(module);
    MainMenuFileItemsEnabled(ModuleFileOpen(module));
    if (module == SO && ModuleFileOpen(SO) && HomePageNeighbours.LinkedTimetableModifiedSO &&
        HomePageNeighbours.LinkedTimetableModifiedSO() &&
        ShowQuestion("The linked Timetable file has been modified since opening the Zarered Iderovu file. Do you "
                     "wish to update the timetable data in the student file?") &&
        HomePageNeighbours.RereadLinkedTimetableSO)
      HomePageNeighbours.RereadLinkedTimetableSO();
    if (module == TD && ModuleFileOpen(TD) && HomePageNeighbours.UpdateStudentFilesIfSOFileModified)
      HomePageNeighbours.UpdateStudentFilesIfSOFileModified();
    // Shows the module's current task: its page for the root task.
    switch (module) {
      case SO: Project->fTaskSOTemp = Project->fTaskSO; break;
      case TD: Project->fTaskTDTemp = Project->fTaskTD; break;
      case DOM: Project->fTaskDOTemp = Project->fTaskDO; break;
      default: break;
    }
    SelectTask();
  }
  Platform::ProcessMessages();
  mmSOTasks->setEnabled(module == SO && ModuleFileOpen(SO));
  mmTDTasks->setEnabled(module == TD && ModuleFileOpen(TD));
  mmDOTasks->setEnabled(module == DOM && ModuleFileOpen(DOM));
  mmFile->setEnabled(true);
  if (asgF) InitialiseGrid();
}

void THomePageF::SelectPage(int AIndex) {
  if (!pc1 || AIndex < 0 || AIndex >= pc1->count() || AIndex == pc1->currentIndex() || fSwitchRunning) return;
  fSwitchRunning = true;
  bool allow = true;
  pc1Changing(allow);
  if (allow && HomePageF == this) pc1->setCurrentIndex(AIndex);
  fSwitchRunning = false;
}

void THomePageF::ShowPageByProgram(QWidget* APage) {
  if (!pc1 || !APage || pc1->currentWidget() == APage) return;
  fProgramPageChange = true;
  pc1->setCurrentWidget(APage);
  fProgramPageChange = false;
}

void THomePageF::PageChanged(int) {
  if (fProgramPageChange) return;
  pc1Change();
}

// Module page controls ----------------------------------------------------------------------------

void THomePageF::FileLabelClick() {
  if (!Project || !RegCore) return;
  const QString file = Project->GetFileName();
  if (file.isEmpty()) return;
  const QString folder = QFileInfo(file).absolutePath();
  if (QDir::cleanPath(folder) == QDir::cleanPath(RegCore->GetDefaultFolder())) return;
  if (!ShowQuestion("Do you wish to change the default timetable data folder in Configure Settings to " +
                    QDir::toNativeSeparators(folder) + "?"))
    return;
  RegCore->SetDefaultFolder(folder);
  WriteSettingsValue(QStringLiteral("Default timetable folder"), RegCore->fDefaultFolder);
}

void THomePageF::BackupLabelClick(TModule AModule) {
  TModulePage* page = PageOf(AModule);
  if (!page || !RegCore || page->lblBackup->toolTip().endsWith(QLatin1String("Nil"))) return;
  const QString folder = QFileInfo(QDir::fromNativeSeparators(page->lblBackup->toolTip())).absolutePath();
  if (QDir::cleanPath(folder) == QDir::cleanPath(RegCore->GetDefaultBackupFolder())) return;
  if (!ShowQuestion("Do you wish to change the default backup folder in Configure Settings to " +
                    QDir::toNativeSeparators(folder) + "?"))
    return;
  RegCore->SetDefaultBackupFolder(folder);
  WriteSettingsValue(QStringLiteral("Default backup folder"), RegCore->fDefaultBackupFolder);
}

void THomePageF::RequirementsClick() {
  bool any = false;
  if (HomePageNeighbours.RequirementFileName)
    for (int sheet = 1; sheet <= RequirementSheetCount && !any; ++sheet)
      any = QFileInfo::exists(HomePageNeighbours.RequirementFileName(sheet));
  if (!any &&
      ShowQuestion(QStringLiteral("As no requirement files are recorded, do you want to create all %1 display "
                                  "requirements from the current database?")
                       .arg(RequirementSheetCount))) {
    if (HomePageNeighbours.CreateAllRequirementSheets)
      HomePageNeighbours.CreateAllRequirementSheets();
    else
      NotAvailableYet(QStringLiteral("Creating requirement files"));
  }
  TaskChangeTD(TIRequirements);
}

void THomePageF::PublishedTimetablesClick() {
  if (!Project || !CalDO) return;
  // The list shows in the second form; the daily module stays at its task.
  const TTaskDO task = Project->fTaskDO;
  Project->fTaskDO = DRPublishedTimetables;
  OpenSecondForm();
  Project->fTaskDO = task;
}

void THomePageF::TaskButtonClick(TModule AModule, int ATask) {
  switch (AModule) {
    case SO: TaskChangeSO(TTaskSO(ATask)); break;
    case TD: TaskChangeTD(TTaskTD(ATask)); break;
    case DOM: TaskChangeDO(TTaskDO(ATask)); break;
    default: break;
  }
}

void THomePageF::FileButtonClick(TModule AModule, const QString& ACaption) {
  if (ACaption == "New File..." || ACaption == "Open File...") {
    // Before any page change the daily module is not yet current: the switch runs first.
    if (AModule == DOM && !PageCtrlChangeActive) {
      bool allow = true;
      pc1Changing(allow);
      pc1Change();
    }
    if (ACaption == "New File...")
      HomePageNewFile(AModule);
    else
      HomePageChangeFile(AModule);
  } else if (ACaption == "Save") {
    HomePageSaveFile(AModule);
  } else if (ACaption == "Close File") {
    FileClose(AModule);
  } else if (ACaption == "Copy File...") {
    HomePageCopyFile();
  } else if (ACaption == "Save and Backup") {
    HomePageSaveAndBackup();
  } else if (ACaption == "Email Data to Support") {
    mmEmailDataToSupportClick();
  } else if (AModule == TD && ACaption == "Publish Timetable") {
    PublishTimetablePrepare();
  } else if (ACaption == "Published Timetables") {
    PublishedTimetablesClick();
  } else if (AModule == DOM && ACaption == "Date") {
    DISelectDateUnit::SelectDate();
  } else if (AModule == DOM && ACaption == "Timetable File...") {
    ChangeTimetableFileDOV8();
  } else if (AModule == SO && ACaption == "Timetable File..." && HomePageNeighbours.LinkTimetableSO) {
    HomePageNeighbours.LinkTimetableSO();
  } else if (AModule == SO && ACaption == "Export Data") {
    WizardShow(wtSOExport, 0);
  } else if (AModule == SO && ACaption == "Import Data") {
    WizardShow(wtSOImport, 0);
  } else if (AModule == TD && ACaption == "Quick Export") {
    QuickExport();
  } else if (AModule == DOM && ACaption == "Corvelle") {
    ExportCorvelleDirect();
  } else {
    NotAvailableYet(ACaption);
  }
}

// What the rest of the shell asks of the home page ------------------------------------------------

namespace {

// The display takes the first place of the row and the room the task tree leaves.
void InsertDisplay(QSplitter* ARow, QWidget* ADisplay) {
  ARow->insertWidget(0, ADisplay);
  ARow->setStretchFactor(ARow->indexOf(ADisplay), 1);
}

}  // namespace

void ModuleDisplaySetChanged(TModule AModule) {
  SetHeader(false);
  SetMemoForm(false);
  if (!HomePageF) return;
  THomePageF::TModulePage* page = HomePageF->PageOf(AModule);
  if (!page) return;
  if (asgF) InsertDisplay(page->displayRow, asgF);
}

void HostHeaderAndTaskTree(TModule AModule) {
  if (!HomePageF) return;
  THomePageF::TModulePage* page = HomePageF->PageOf(AModule);
  if (!page) return;
  if (HeaderF) page->displayLayout->insertWidget(0, HeaderF);
  TTaskTreeF* tree = AModule == TD ? TaskTreeTD : AModule == DOM ? TaskTreeDO : TaskTree;
  if (tree && page->displayRow->indexOf(tree) < 0) {
    page->displayRow->addWidget(tree);
    page->displayRow->setStretchFactor(page->displayRow->indexOf(tree), 0);
  }
}

void HostMemoForm(TModule AModule) {
  if (!HomePageF || !MemoF) return;
  THomePageF::TModulePage* page = HomePageF->PageOf(AModule);
  if (page) InsertDisplay(page->displayRow, MemoF);  // the grid goes before it, the task tree after
}

void HostDisplay(TModule AModule, QWidget* ADisplay) {
  if (!HomePageF || !ADisplay) return;
  THomePageF::TModulePage* page = HomePageF->PageOf(AModule);
  if (page && page->displayRow->indexOf(ADisplay) < 0) InsertDisplay(page->displayRow, ADisplay);
}

QTabBar* HomePageTabControl(TModule AModule) {
  if (!HomePageF) return nullptr;
  switch (AModule) {
    case SO: return HomePageF->tcSO;
    case TD: return HomePageF->tcTD;
    case DOM: return HomePageF->tcDO;
    default: return nullptr;
  }
}

QWidget* HomePageModulePanel(TModule AModule) {
  if (!HomePageF) return nullptr;
  switch (AModule) {
    case SO: return HomePageF->GrdPnlSO;
    case TD: return HomePageF->GrdPnlTD;
    case DOM: return HomePageF->GrdPnlDO;
    default: return nullptr;
  }
}

void HomePageDisplayAreaShown(TModule AModule, bool AShown) {
  if (!HomePageF) return;
  if (THomePageF::TModulePage* page = HomePageF->PageOf(AModule)) {
    // A display covers the module's panel.
    page->displayArea->setVisible(AShown);
    if (AShown) HomePageModulePanel(AModule)->setVisible(false);
  }
}

bool HomePageOnWelcomeTab() { return HomePageF && HomePageF->pc1 && HomePageF->pc1->currentWidget() == HomePageF->tsWelcome; }

bool HomePageOnModuleTab(TModule AModule) {
  if (!HomePageF || !HomePageF->pc1) return false;
  return HomePageF->ModuleOfPage(HomePageF->pc1->currentIndex()) == AModule;
}

namespace {
QList<QAction*> MenuActions(const QString& ACaption) {
  QList<QAction*> found;
  if (!HomePageF) return found;
  for (QAction* action : HomePageF->findChildren<QAction*>())
    if (action->text() == ACaption) found << action;
  return found;
}
}  // namespace

void HomePageMenuItemEnabled(const QString& ACaption, bool AEnabled) {
  for (QAction* action : MenuActions(ACaption)) action->setEnabled(AEnabled);
}

void HomePageMenuItemVisible(const QString& ACaption, bool AVisible) {
  for (QAction* action : MenuActions(ACaption)) action->setVisible(AVisible);
}

void HomePageViewMenuChecked(const QString& ACaption, bool AChecked) {
  for (QAction* action : MenuActions(ACaption)) {
    action->setCheckable(true);
    action->setChecked(AChecked);
  }
}

void HomePageShowPage(TModule AModule) {
  if (!HomePageF || !HomePageF->pc1) return;
  switch (AModule) {
    case SO: HomePageF->ShowPageByProgram(HomePageF->tsSOModule); break;
    case TD: HomePageF->ShowPageByProgram(HomePageF->tsTDModule); break;
    case DOM: HomePageF->ShowPageByProgram(HomePageF->tsDOModule); break;
    default: HomePageF->ShowPageByProgram(HomePageF->tsWelcome); break;
  }
}
