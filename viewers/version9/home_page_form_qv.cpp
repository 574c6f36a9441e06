/*
 * Builds and runs the viewer's main window: a button bar with drop-down task menus, the home page
 * panel, the display area for grid, header and memo, the task tree and the tabs. The constructor
 * makes the window's own widgets, FormCreate then makes the settings, the project object and the
 * forms inside the window and binds the hooks, and FormShow loads the data. A task is reached by a
 * bar button, whose tag picks a group, then by an entry of the menu built for that group, whose
 * tag is a branch number that leads to TaskChangeQV. Many forms are held in globals but owned by
 * the window, so its destructor sees to those pointers as well.
 */
#include "viewers/version9/home_page_form_qv.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTabBar>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "core/frame_hooks.h"
#include "shell/about_form.h"
#include "ui/dialogs/progress_form.h"
#include "ui/dialogs/select_item_form.h"
#include "ui/frame/header_form.h"
#include "ui/frame/memo_form.h"
#include "ui/frame/task_buttons.h"
#include "ui/grid/a_string_grid_form.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "ui/grid/bottom_grid_form.h"
#include "ui/grid/list_methods.h"
#include "ui/grid/second_form.h"
#include "ui/grid/supp_list_form.h"
#include "viewers/version9/select_list_view_items_form.h"
#include "viewers/version9/select_list_view_items_unit.h"
#include "core/next_prev_task.h"
#include "core/project.h"
#include "core/reg_g.h"
#include "core/task_branches_qv.h"
#include "daily/lists/cycle_timetables_do.h"
#include "ui/frame/forget_owned.h"
#include "ui/frame/home_page_hooks.h"
#include "ui/frame/image_lists_form.h"
#include "ui/frame/task_change.h"
#include "ui/frame/task_tree.h"
#include "viewers/version9/display_settings_qv_form.h"
#include "viewers/version9/home_page_labels_qv.h"
#include "viewers/version9/published_data_qv.h"

// Set by the constructor and cleared by the destructor. The hooks bound in FormCreate test it at
// each call, since they stay bound when the window is gone.
THomePageFormQV* HomePageFormQV = nullptr;
TColor clYellowQV = 0xA4FFFF;

namespace {

const QColor kRedText(217, 0, 49);
const QColor kNavy(0, 0, 128);

// The group of each home-page button, by tag.
const TTaskQV kButtonTasks[] = {GRTeacherTimetable, GRTeacherClassLists, GRTeachersFree,
                                GRStudentsAtActivities, GRStudentList, GRBulletins};
const char* const kButtonCaptions[] = {"Timetables ...    ",   "Class Lists ...      ", "Free ...                ",
                                       "Activities ...       ", "Student Lists ... ",   "Bulletin ...          "};
const char* const kButtonNames[] = {"btnTimetables", "btnClassLists",   "btnFree",
                                    "btnActivities", "btnStudentLists", "btnBulletins"};

// A label made without a parent gets one when it is added to a layout that belongs to a widget, so
// the home page's grid labels can leave it out.
QLabel* Label(const QString& text, const QColor& colour, bool bold = false, QWidget* parent = nullptr) {
  auto* label = new QLabel(text, parent);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, colour);
  label->setPalette(palette);
  if (bold) {
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
  }
  return label;
}

void SetTextColour(QLabel* label, const QColor& colour) {
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, colour);
  label->setPalette(palette);
}

// Sees every key pressed in the application first and hands those of the window's controls to the window.
class TKeyPreviewQV : public QObject {
public:
  // The form is the parent, so the filter is deleted with it.
  explicit TKeyPreviewQV(THomePageFormQV* AForm) : QObject(AForm), fForm(AForm) {}

protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // The type is tested first, because the cast holds only for key events. A true result stops
    // the key before its control sees it.
    return event->type() == QEvent::KeyPress && fForm->PreviewKey(watched, static_cast<QKeyEvent*>(event));
  }

private:
  THomePageFormQV* fForm;
};

}  // namespace

// Objects that already exist are kept, so the call can be repeated. Project comes first because
// SetModule is called on it.
void CreateCoreObjectsQV() {
  if (!Project) Project = new TProject;
  Project->SetModule(HP);
  if (!NextPrevTaskQV) NextPrevTaskQV = new TNextPrevTask;
}

// Makes only the widgets the window owns itself. Data, settings and the shared forms come later,
// so nothing here may count on Project or RegG being there.
THomePageFormQV::THomePageFormQV(QWidget* parent) : QMainWindow(parent) {
  setObjectName(QStringLiteral("HomePageFormQV"));
  setWindowTitle(QStringLiteral("Corvelle Version 9"));
  setFont(QFont(QStringLiteral("Segoe UI"), font().pointSize()));
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, Qt::white);
  setPalette(palette);
  setAutoFillBackground(true);
  // Set before the child widgets are made, so code reached while they are built can already find
  // the window.
  HomePageFormQV = this;

  auto* central = new QWidget(this);
  auto* layout = new QVBoxLayout(central);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);

  pnlToolbar = new QWidget(central);
  auto* toolbar = new QVBoxLayout(pnlToolbar);
  toolbar->setContentsMargins(0, 0, 0, 0);
  pnlButtonsContainer = new QWidget(pnlToolbar);
  auto* container = new QHBoxLayout(pnlButtonsContainer);
  pnlButtons = new QWidget(pnlButtonsContainer);
  auto* row = new QHBoxLayout(pnlButtons);
  row->setContentsMargins(0, 0, 0, 0);
  // The limit of six matches the three tables above. The click handler captures i by value, as the
  // loop variable is gone by the time of a click.
  for (int i = 0; i < 6; ++i) {
    auto* button = new QPushButton(QString::fromUtf8(kButtonCaptions[i]), pnlButtons);
    button->setObjectName(QString::fromUtf8(kButtonNames[i]));
    button->setFixedSize(110, 26);
    button->setProperty("tag", i + 1);
    // Lets eventFilter see the mouse enter the button, which decides whether an open menu stays.
    button->installEventFilter(this);
    connect(button, &QPushButton::clicked, this, [this, i] { btnClick(i + 1); });
    row->addWidget(button);
    buttons << button;
  }
  container->addStretch();
  container->addWidget(pnlButtons);
  container->addStretch();
  pnlButtonsContainer->installEventFilter(this);
  toolbar->addWidget(pnlButtonsContainer);
  pnlInfo = new QWidget(pnlToolbar);
  auto* info = new QHBoxLayout(pnlInfo);
  lblTimetableDateAndDay = Label(QStringLiteral("Timetable Date:  "), kNavy, true, pnlInfo);
  lblUpdateInfo = new QLabel(pnlInfo);
  lblVersionNumber = new QLabel(QStringLiteral("Version 9"), pnlInfo);
  info->addWidget(lblTimetableDateAndDay);
  info->addStretch();
  info->addWidget(lblUpdateInfo);
  info->addWidget(lblVersionNumber);
  toolbar->addWidget(pnlInfo);
  pnlToolbar->installEventFilter(this);
  layout->addWidget(pnlToolbar);

  tcQVPage = new QWidget(central);
  tcQVPage->setObjectName(QStringLiteral("tcQVPage"));
  auto* body = new QHBoxLayout(tcQVPage);
  body->setContentsMargins(0, 0, 0, 0);
  pnlImage = new QWidget(tcQVPage);
  pnlImage->installEventFilter(this);
  auto* page = new QVBoxLayout(pnlImage);
  auto* pnl1 = new QWidget(pnlImage);
  auto* moduleRow = new QHBoxLayout(pnl1);
  lblCorvelleModule = Label(QStringLiteral("Corvelle Module - Version 9"), kNavy, true, pnl1);
  QFont large = lblCorvelleModule->font();
  large.setPointSize(large.pointSize() * 2);
  lblCorvelleModule->setFont(large);
  moduleRow->addWidget(lblCorvelleModule);
  page->addWidget(pnl1);
  grp1 = new QGroupBox(QStringLiteral("File Open"), pnlImage);
  auto* grid = new QGridLayout(grp1);
  grid->addWidget(Label(QStringLiteral("File Location:"), kNavy, true), 0, 0);
  grid->addWidget(Label(QStringLiteral("Timetable Date:"), kNavy, true), 1, 0);
  grid->addWidget(Label(QStringLiteral("Timetable Day:"), kNavy, true), 2, 0);
  lblFileName = Label(QString(), kNavy);
  lblDateHeading = Label(QString(), kRedText);
  lblDayHeading = Label(QString(), kNavy);
  lblQVNotUpdatedToday = Label(QStringLiteral("Corvelle has not been updated today"), kRedText, true);
  lblQVNotUpdatedToday->hide();
  grid->addWidget(lblFileName, 0, 1);
  grid->addWidget(lblDateHeading, 1, 1);
  grid->addWidget(lblDayHeading, 2, 1);
  grid->addWidget(lblQVNotUpdatedToday, 3, 1);
  grid->setColumnStretch(1, 1);
  page->addWidget(grp1);
  page->addStretch();
  body->addWidget(pnlImage, 1);
  pnlDisplay = new QWidget(tcQVPage);
  pnlDisplay->setObjectName(QStringLiteral("pnlDisplay"));
  auto* display = new QVBoxLayout(pnlDisplay);
  display->setContentsMargins(0, 0, 0, 0);
  display->setSpacing(0);
  pnlDisplay->hide();
  body->addWidget(pnlDisplay, 1);
  // The tree starts without branches; CreateFormPanels fills it once the branch list exists.
  TaskTree = new TTaskTreeF(QV, tcQVPage);
  TaskTree->setFixedWidth(260);
  TaskTree->hide();
  body->addWidget(TaskTree);
  layout->addWidget(tcQVPage, 1);

  tcQV = new QTabBar(central);
  tcQV->setObjectName(QStringLiteral("tcQV"));
  tcQV->setShape(QTabBar::RoundedSouth);
  tcQV->hide();
  connect(tcQV, &QTabBar::currentChanged, this, &THomePageFormQV::tcQVChange);
  layout->addWidget(tcQV);
  tcControlContainer = new QWidget(central);
  tcControlContainer->hide();
  setCentralWidget(central);

  // A direct child of the window and in no layout, so it can float over the page. btnClick gives
  // it its size and place.
  pnlMenuItems = new QFrame(this);
  pnlMenuItems->setObjectName(QStringLiteral("pnlMenuItems"));
  pnlMenuItems->setFrameShape(QFrame::Box);
  pnlMenuItems->setAutoFillBackground(true);
  pnlMenuItems->installEventFilter(this);
  pnlMenuItems->hide();

  CreateMenus();
  fKeyPreview = new TKeyPreviewQV(this);
  // Installed on the application because a key goes to the focused control first; a handler in the
  // window would only see what the control left over.
  qApp->installEventFilter(fKeyPreview);
}

THomePageFormQV::~THomePageFormQV() {
  // Comes first, so that no key is sent to a window that is being taken apart.
  qApp->removeEventFilter(fKeyPreview);
  if (HomePageFormQV == this) HomePageFormQV = nullptr;
  // The window's children are deleted by the base class only after this body has run. The globals
  // that refer to them are therefore handled here, while the window is still whole.
  ForgetOwned(this, SecondF);
  ForgetOwned(this, asgF);
  ForgetOwned(this, asgF2);
  ForgetOwned(this, HeaderF);
  ForgetOwned(this, HeaderF2);
  ForgetOwned(this, MemoF);
  ForgetOwned(this, MemoF2);
  ForgetOwned(this, SuppListF);
  ForgetOwned(this, SuppListF2);
  ForgetOwned(this, BottomGridF);
  ForgetOwned(this, SelectListViewItemsF);
  ForgetOwned(this, SelectItemF);
  ForgetOwned(this, SelectItemF2);
  ForgetOwned(this, ImageListsF);
  ForgetOwned(this, AboutF);
  ForgetOwned(this, DisplaySettingsQVF);
  // The tree is a child of the page and is about to be deleted, so the global must not outlive it.
  TaskTree = nullptr;
  SetSelect(false);
  SetMemoForm(false);
}

// Needs menuBar only, so it can run in the constructor. The handlers test Project, RegG and the
// forms when they are triggered, as some of these don't exist yet.
void THomePageFormQV::CreateMenus() {
  QMenu* file = menuBar()->addMenu(QStringLiteral("File"));
  QAction* print = file->addAction(QStringLiteral("Print"));
  print->setObjectName(QStringLiteral("Print"));
  print->setShortcut(QKeySequence(QStringLiteral("Ctrl+P")));
  print->setEnabled(false);
  connect(print, &QAction::triggered, this, [] { HomePageHooks().PrintGridClick(); });
  file->addAction(QStringLiteral("Print Supplementary List"))->setVisible(false);
  file->addAction(QStringLiteral("Close Program"), QKeySequence(QStringLiteral("Alt+F4")), this, &QWidget::close);
  // Hidden in the menu; its key still works, through the window.
  QAction* activate = file->addAction(QStringLiteral("Activate Menus"));
  activate->setVisible(false);
  auto* activateKey = new QAction(this);
  activateKey->setShortcut(QKeySequence(Qt::Key_F10));
  connect(activateKey, &QAction::triggered, this, &THomePageFormQV::ActivateMenus);
  addAction(activateKey);

  mnuEdit = menuBar()->addMenu(QStringLiteral("Edit"));
  // Find and refresh act on the grid of the task shown, as the grid's own pop-up does; the home page has none.
  const auto gridShown = [] { return Project && Project->GetTaskQV() != GICorvelleModule; };
  QAction* find = mnuEdit->addAction(QStringLiteral("Find..."), this, [gridShown] {
    if (TAStringGridF* form = GetASgForm(); form && gridShown()) form->pmFindClick();
  });
  find->setShortcut(QKeySequence(QStringLiteral("Ctrl+F")));
  QAction* findItem = mnuEdit->addAction(QStringLiteral("Find Item..."));
  findItem->setShortcut(QKeySequence(QStringLiteral("Ctrl+Alt+P")));
  findItem->setVisible(false);
  mnuEdit->addAction(QStringLiteral("Temporary Sort on Name"))->setVisible(false);
  mnuEdit->addAction(QStringLiteral("Temporary Sort on Code"))->setVisible(false);
  // While initializeList is set the list is still being filled, so a sort request is ignored.
  mnuEdit->addAction(QStringLiteral("Temporary Sort on Column A - Z"), this, [] {
    if (!initializeList) SortUpdate(true);
  });
  // Back to the order the list was filled in; there is no descending sort.
  mnuEdit->addAction(QStringLiteral("Temporary Sort on Column Z - A"), this, [] {
    if (!initializeList) SortUpdate(false);
  });
  mnuEdit->addAction(QStringLiteral("Refresh Display"), this, [gridShown] {
    if (gridShown()) MainListColRow();
  });
  mnuEdit->setEnabled(false);

  mnuView = menuBar()->addMenu(QStringLiteral("View"));
  mnuView->addAction(QStringLiteral("Previous Task"), QKeySequence(Qt::Key_F3), this, [] { TaskPrevious(); });
  mnuView->addAction(QStringLiteral("Access Task &Tree by Keyboard"), QKeySequence(QStringLiteral("Ctrl+T")), this, [] {
    if (!TaskTree) return;
    // The tree must be visible before it can take the focus, and the branch is looked up first so
    // that the keyboard starts at the current task.
    TaskTree->show();
    FindTreeBranch();
    TaskTree->tv->setFocus();
  });
  QAction* tree = mnuView->addAction(QStringLiteral("Show Task Tree Pane"));
  tree->setCheckable(true);
  tree->setChecked(true);
  // Connected after setChecked, so the starting tick doesn't run the handler. The choice is stored
  // on the home page too, but the tree itself changes only while another task is shown.
  connect(tree, &QAction::toggled, this, [](bool on) {
    if (RegG) RegG->fTaskTreeShow = on;
    if (!TaskTree || !Project || Project->fTaskQV == GICorvelleModule) return;
    TaskTree->setVisible(on);
    FindTreeBranch();
  });
  mnuView->addAction(QStringLiteral("Show Supplementary List (if applicable)"))->setShortcut(QKeySequence(Qt::Key_F4));
  QAction* picker = mnuView->addAction(QStringLiteral("Show Select Item Pane (if applicable)"));
  picker->setCheckable(true);
  picker->setChecked(true);
  mnuView->addAction(QStringLiteral("Refresh"))->setShortcut(QKeySequence(Qt::Key_F5));
  const std::pair<const char*, Qt::Key> moves[] = {{"Select Item", Qt::Key_F6},
                                                   {"&First Item", Qt::Key_F7},
                                                   {"&Next Item", Qt::Key_F8},
                                                   {"&Previous Item", Qt::Key_F9},
                                                   {"&Last Item", Qt::Key_F10}};
  for (const auto& [caption, key] : moves) {
    QAction* move = mnuView->addAction(QString::fromUtf8(caption));
    move->setShortcut(QKeySequence(key));
    // A disabled action gives up its shortcut, so while "&Last Item" is off its F10 doesn't
    // compete with the window's own F10 action.
    move->setEnabled(false);
  }
  QAction* settings = mnuView->addAction(QStringLiteral("&Display Settings"), this, [] { DisplaySettings(); });
  settings->setObjectName(QStringLiteral("DisplaySettings"));
  settings->setShortcut(QKeySequence(QStringLiteral("Ctrl+D")));
  QMenu* size = mnuView->addMenu(QStringLiteral("Grid font size"));
  const std::pair<const char*, const char*> sizes[] = {{"Small", "Ctrl+7"}, {"Medium", "Ctrl+8"}, {"Large", "Ctrl+9"}};
  // The menu runs from small to large and the size number the other way: Small passes 2, Medium 1
  // and Large 0. FormShow starts with 0, the same as Large.
  for (int i = 0; i < 3; ++i)
    size->addAction(QString::fromUtf8(sizes[i].first), QKeySequence(QString::fromUtf8(sizes[i].second)), this,
                    [i] { if (RegG) RegG->SetFontSizeMainGrid(2 - i); });
  mnuView->setEnabled(false);

  QMenu* help = menuBar()->addMenu(QStringLiteral("Help"));
  help->addAction(QStringLiteral("About Corvelle"), this, [] {
    // The about form takes the path from this global, so it is set just before the form is shown;
    // without settings it is empty.
    AboutViewerDataLocation = RegG ? RegG->fDataLocation : QString();
    ShowAboutForm();
  });
}

// Must run after the constructor and before FormShow. Its own order matters too: settings and core
// objects come before CreateFormPanels, which uses Project without testing it.
void THomePageFormQV::FormCreate() {
  clGreenQV = 0xA6FFA6;  // RGB(166, 255, 166)
  clRedQV = 0xB7B7FF;    // RGB(255, 183, 183)
  clYellowQV = 0xA4FFFF;  // RGB(255, 255, 164)
  // Matches none of the tags 1 to 6, so entering a button before the first click doesn't count as
  // returning to the one that opened the menu.
  lastItem = -1;
  // Settings made earlier are kept; the files are read only when this call creates the object.
  if (!RegG) {
    RegG = new TRegG;
    RegG->ReadIniFiles(QCoreApplication::applicationDirPath());
  }
  CreateCoreObjectsQV();
  CreateFormPanels();
  FrameHooks().ApplyMainGridFontSize = ApplyMainGridFontSize;
  FrameHooks().MainListColRow = [] { MainListColRow(); };
  // The hooks are shared by several modules, so each handler acts for QV alone and only while the
  // window exists.
  HomePageHooks().HomePageModulePanelShown = [](TModule AModule, bool AShown) {
    if (AModule == QV && HomePageFormQV) HomePageFormQV->pnlImage->setVisible(AShown);
  };
  HomePageHooks().HomePageDisplayAreaShown = [](TModule AModule, bool AShown) {
    if (AModule == QV && HomePageFormQV) HomePageFormQV->pnlDisplay->setVisible(AShown);
  };
  FrameHooks().GetHomePageForm = [] { return static_cast<QWidget*>(HomePageFormQV); };
  HomePageHooks().HomePageTabControl = [](TModule AModule) {
    return AModule == QV && HomePageFormQV ? HomePageFormQV->tcQV : nullptr;
  };
  // The caption must match the action's text exactly, ampersand included: "&Next Item" finds the
  // entry, "Next Item" doesn't. Each action with that text is switched.
  HomePageHooks().HomePageMenuItemEnabled = [](const QString& ACaption, bool AEnabled) {
    if (!HomePageFormQV) return;
    for (QAction* action : HomePageFormQV->menuBar()->findChildren<QAction*>())
      if (action->text() == ACaption) action->setEnabled(AEnabled);
  };
  if (const QScreen* screen = QGuiApplication::primaryScreen()) setGeometry(screen->availableGeometry());
}

// Creates the forms of the main display and their twins for the second window. SecondF comes first
// because its page is the parent of the twins.
void THomePageFormQV::CreateFormPanels() {
  SecondF = new TSecondF(this);
  SecondF->setWindowTitle(QStringLiteral("Supplementary Task"));
  asgF = new TAStringGridF(pnlDisplay);
  asgF->setObjectName(QStringLiteral("asgF"));
  asgF->CreateView();
  asgF2 = new TAStringGridF(SecondF->tc1Page);
  asgF2->CreateView();
  SecondF->tc1Layout->addWidget(asgF2);
  HeaderF = new THeaderF(pnlDisplay);
  HeaderF2 = new THeaderF(SecondF->tc1Page);
  HeaderF2->setObjectName(QStringLiteral("HeaderF2"));
  // Position 0 puts the header above the grid, which was added to the layout before it.
  SecondF->tc1Layout->insertWidget(0, HeaderF2);
  HeaderF->hide();
  // The main menu owns the keys the header strip also binds (Ctrl+P, Ctrl+D, Ctrl+7 to Ctrl+9); two
  // owners of one key in a window would leave it to neither.
  for (QShortcut* key : HeaderF->findChildren<QShortcut*>())
    for (const QAction* item : menuBar()->findChildren<QAction*>())
      if (!item->shortcut().isEmpty() && item->shortcut() == key->key()) key->setEnabled(false);
  MemoF = new TMemoF(pnlDisplay);
  MemoF2 = new TMemoF(SecondF->tc1Page);
  MemoF2->setObjectName(QStringLiteral("MemoF2"));
  SecondF->tc1Layout->addWidget(MemoF2);
  MemoF->hide();
  asgF->hide();
  // The cast relies on the constructor having given pnlDisplay a QVBoxLayout; another kind of
  // layout there would break it.
  auto* display = static_cast<QVBoxLayout*>(pnlDisplay->layout());
  display->addWidget(HeaderF);
  // Grid and memo have the same stretch and both start hidden, so whichever is shown takes the
  // space below the header.
  display->addWidget(asgF, 1);
  display->addWidget(MemoF, 1);
  if (!ImageListsF) ImageListsF = new TImageListsF(this);

  // Replaces the module HP set by CreateCoreObjectsQV. The branch list follows and then the tree,
  // which is handed the dereferenced list.
  Project->SetModule(QV);
  CreateTaskBranchQVList();
  TaskTree->CreateTree(*TaskBranchQVList);
  if (RegG) RegG->ReadNameFormats();

  // Inside the display area, in the grid form: a docked pane takes its strip from the grid, not the window.
  SuppListF = new TSuppListF(asgF);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect desk = screen->availableGeometry();
    // Centred on the free desktop area with a fixed height of 600: on a height of 1000 the top
    // edge lies 200 below the top of that area.
    SuppListF->setGeometry(desk.x() + (desk.width() - SuppListF->width()) / 2, desk.y() + (desk.height() - 600) / 2,
                           SuppListF->width(), 600);
  } else {
    SuppListF->resize(SuppListF->width(), 600);
  }
  SuppListF2 = new TSuppListF(asgF2);
  SuppListF->hide();
  SuppListF2->hide();
  CreateSbLists();
  for (THeaderF* header : {HeaderF, HeaderF2}) header->sbSuppList->setText(QStringLiteral("ON"));
  CreateSelectItemForms(this);
  // Gets its parent here but enters the grid form's layout only in DockPanes, after the data has
  // loaded.
  BottomGridF = new TBottomGridF(asgF);
  CreateSelectListViewItemsForm(tcQVPage)->hide();
  CreateDisplaySettingsQVF(this);
  if (!AboutF) AboutF = new TAboutF(this);
}

// Can be called again, as each pane is moved only if it isn't in place. The picker goes to the far
// left of the page, and the bottom grid under the main grid.
void THomePageFormQV::DockPanes() {
  auto* body = static_cast<QHBoxLayout*>(tcQVPage->layout());
  if (SelectListViewItemsF && body->indexOf(SelectListViewItemsF) != 0) body->insertWidget(0, SelectListViewItemsF);
  // indexOf gives -1 for a widget that isn't in the layout, so the pane is added once.
  if (BottomGridF && asgF && asgF->layout() && asgF->layout()->indexOf(BottomGridF) < 0) {
    asgF->layout()->addWidget(BottomGridF);
    BottomGridF->setContentsMargins(4, 4, 4, 4);
  }
}

// Loads the data behind a progress window and ends on the home page whether or not that worked. On
// failure the button bar is disabled and the information row hidden.
void THomePageFormQV::FormShow() {
  // Set here as well as in showEvent, so that a direct call keeps a later show from loading the
  // data a second time.
  fShown = true;
  TPBarF* progress = PBarF();
  progress->PBarSetUp(QStringLiteral("Corvelle Version 9"), QStringLiteral("Please wait while loading data..."), 10);
  progress->PBarPosUp();
  const bool loaded = OpenQVFile(RegG ? RegG->fDataLocation : QString());
  if (loaded) {
    // The teacher timetable is set up first, and the change to GICorvelleModule further down
    // returns to the home page.
    TaskChangeQV(GRTeacherTimetable);
    progress->PBarPosUp();
    HeaderF->sbHelp->hide();
    HeaderF->sbSuppList->hide();
    // Follows the first task change and precedes the grid font size, so the panes are docked when
    // the size is applied.
    DockPanes();
    asgF->setWindowTitle(MainGridCaptionQV(Project->GetFileQV(), Project->GetFileQVTD()));
    if (RegG) RegG->SetFontSizeMainGrid(0);
  } else {
    pnlInfo->hide();
    pnlButtonsContainer->setEnabled(false);
    tcControlContainer->hide();
  }
  progress->Close();
  raise();
  activateWindow();
  TaskChangeQV(GICorvelleModule);
  // Both menus were disabled in CreateMenus and stay so until loading is over, so their commands
  // can't run in the middle of it.
  mnuEdit->setEnabled(true);
  mnuView->setEnabled(true);
  // The grid, picker and tree are hidden after the last task change, so whatever that change
  // showed doesn't cover the home page.
  asgF->hide();
  PickerControls().fPickerVisible = false;
  if (SelectListViewItemsF) SelectListViewItemsF->hide();
  if (TaskTree) TaskTree->hide();
  showMaximized();
}

// Does nothing when loading failed, since FormShow then disables the container. Otherwise the
// first bar button gets the focus and the keyboard can go on from there.
void THomePageFormQV::ActivateMenus() {
  if (pnlButtonsContainer->isEnabled() && !buttons.isEmpty()) buttons.first()->setFocus();
}

// Joins the data file as given with the bare name of the timetable file: "a.dat" and "/t/b.ttd"
// give "a.dat b.ttd". Without a timetable file the caption ends in the space.
QString MainGridCaptionQV(const QString& ADataFile, const QString& ATimetableFile) {
  return ADataFile + ' ' + (ATimetableFile.isEmpty() ? QString() : QFileInfo(ATimetableFile).fileName());
}

void THomePageFormQV::FormClose() {
  FreeObjectsQV();
  delete NextPrevTaskQV;
  // Nulled so that CreateCoreObjectsQV would make a new one, and so that a second close deletes a
  // null pointer, which has no effect.
  NextPrevTaskQV = nullptr;
}

// Only the first show starts the loading; restoring a minimised window brings further show events,
// and these stop at the flag.
void THomePageFormQV::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (fShown) return;
  fShown = true;
  // Loading shows its messages over the painted window.
  QTimer::singleShot(0, this, &THomePageFormQV::FormShow);
}

void THomePageFormQV::closeEvent(QCloseEvent* event) {
  FormClose();
  event->accept();
}

// Returns true for a key it has used up. Key events for objects that aren't widgets fail the cast
// and pass through.
bool THomePageFormQV::PreviewKey(QObject* ATarget, const QKeyEvent* AKey) {
  auto* target = qobject_cast<QWidget*>(ATarget);
  if (!target || target->window() != this) return false;  // the second form and dialogs keep their keys
  // The comparison is exact, so Ctrl+Alt+3 doesn't count, nor does a digit that carries the keypad
  // modifier. Alt+3 gives 3, the tag of the free lists.
  if (AKey->modifiers() == Qt::AltModifier && AKey->key() >= Qt::Key_1 && AKey->key() <= Qt::Key_6) {
    btnClick(AKey->key() - Qt::Key_0);
    return true;
  }
  // From here on keys matter only while a menu is open, so Escape and Enter keep their usual
  // meaning the rest of the time.
  if (!pnlMenuItems->isVisible()) return false;
  if (AKey->key() == Qt::Key_Escape) {
    pnlMenuItems->hide();
    return true;
  }
  auto* entry = qobject_cast<QPushButton*>(target);
  // Outside a dialog a QPushButton answers the space bar but not Enter, so Enter is turned into a
  // click here.
  const bool enter = AKey->key() == Qt::Key_Return || AKey->key() == Qt::Key_Enter;
  if (enter && entry && entry->parentWidget() == pnlMenuItems) {
    ClickMenuRespose(entry);
    return true;
  }
  return false;
}

// Opens and closes nothing by itself but hides the menu when the mouse moves away from it. The
// events are only watched; the base class decides whether they go on to the widget.
bool THomePageFormQV::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Enter) {
    if (auto* button = qobject_cast<QPushButton*>(watched); button && buttons.contains(button)) {
      // After a click on button 2, entering button 2 again keeps its menu, while entering button 3
      // hides it, so that button 3 can then open its own.
      KeepMenuOpen = lastItem == button->property("tag").toInt();
      if (!KeepMenuOpen) pnlMenuItems->hide();
    } else if (watched == pnlButtonsContainer || watched == pnlImage || watched == pnlToolbar) {
      pnlMenuItems->hide();
    }
  } else if (event->type() == QEvent::Leave && (watched == pnlButtonsContainer || watched == pnlMenuItems)) {
    // On the way from the button to its menu the mouse leaves the container, and KeepMenuOpen
    // stops the menu from vanishing at that moment.
    if (!KeepMenuOpen) pnlMenuItems->hide();
  }
  return QMainWindow::eventFilter(watched, event);
}

// A click while a menu is open is ignored, and so is a tag outside 1 to 6, which would run past
// the task table and the button list.
void THomePageFormQV::btnClick(int ATag) {
  if (pnlMenuItems->isVisible() || ATag < 1 || ATag > 6) return;
  KeepMenuOpen = true;
  // Must precede the resize, because it sets the maxWidth and itemNo the size is made from.
  CreateMenuItems(kButtonTasks[ATag - 1]);
  QPushButton* button = buttons[ATag - 1];
  // Each entry is 25 high and the 6 are the layout's top and bottom margins of 3, so four entries
  // need 106.
  pnlMenuItems->resize(maxWidth + 10, 25 * itemNo + 6);
  const QPoint under = button->mapTo(this, QPoint(0, 0));
  // The menu starts 2 below the information row, or 2 below that row's top edge when the row is
  // hidden.
  const int top = pnlInfo->mapTo(this, QPoint(0, pnlInfo->isVisible() ? pnlInfo->height() : 0)).y() + 2;
  // Centres the menu on its button: with the button at 300 and 110 wide, a menu 170 wide starts at
  // 270.
  pnlMenuItems->move(under.x() - (pnlMenuItems->width() - button->width()) / 2, top);
  pnlMenuItems->show();
  pnlMenuItems->raise();
  // With the focus on the first entry the menu can be used from the keyboard at once, and
  // PreviewKey finds an entry as the target of Enter.
  if (QWidget* first = pnlMenuItems->findChild<QPushButton*>()) first->setFocus();
  lastItem = ATag;
}

// Rebuilds the menu from the child branches of the group. A group without children leaves itemNo
// and maxWidth at 0.
void THomePageFormQV::CreateMenuItems(TTaskQV ATask) {
  pnlMenuItems->hide();
  maxWidth = 0;
  qDeleteAll(pnlMenuItems->findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
  // A widget takes only one layout, so the old one has to go before the new one is made; the old
  // entries were deleted just before.
  delete pnlMenuItems->layout();
  auto* column = new QVBoxLayout(pnlMenuItems);
  column->setContentsMargins(3, 3, 3, 3);
  column->setSpacing(0);
  QStringList entries;
  slChildbranchNamesQV(entries, BranchShortNameFromTaskQV(ATask));
  const QList<QIcon>* letters = ImageListsF ? &ImageListsF->imgGreenLetters : nullptr;
  for (int i = 0; i < entries.size(); ++i) {
    auto* entry = new QPushButton("    " + entries[i] + "    ", pnlMenuItems);
    entry->setFixedHeight(25);
    entry->setFlat(true);
    entry->setStyleSheet(QStringLiteral("text-align: left"));
    // Entries beyond the last letter picture, or all of them when there are no pictures, go
    // without an icon.
    if (letters && i < letters->size()) entry->setIcon(letters->at(i));
    // Here the tag is a branch number and not a position, so ClickMenuRespose can find the task
    // without knowing which group is open.
    entry->setProperty("tag", BranchNoFromBranchNameQV(entries[i]));
    connect(entry, &QPushButton::clicked, this, [this, entry] { ClickMenuRespose(entry); });
    column->addWidget(entry);
    // The widest entry sets the width: its text, padding included, plus 40.
    maxWidth = qMax(maxWidth, fontMetrics().horizontalAdvance(entry->text()) + 20 + 20);
  }
  itemNo = int(entries.size());
}

// The menu is closed before the task changes, so it doesn't stay over the new display. A branch
// that yields NilG closes the menu and leaves the task as it is.
void THomePageFormQV::ClickMenuRespose(QWidget* ASender) {
  pnlMenuItems->hide();
  if (!ASender) return;
  const TTaskQV task = MenuTaskOfBranchQV(ASender->property("tag").toInt());
  if (task == NilG) return;
  TaskChangeQV(task);
  // The tree was hidden on the home page, so it is brought back here if the setting wants it, and
  // its branch is moved to the new task.
  if (TaskTree && RegG && RegG->fTaskTreeShow) {
    TaskTree->show();
    FindTreeBranch();
  }
}

void THomePageFormQV::UpdateDateAndDaylabels(const QDate& AActiveDate, const QString& ADayName,
                                             const QString& ADataPath) {
  // Today's date is passed in beside the active date, so the texts and the decision about the
  // warning are worked out from the arguments alone.
  const TDateAndDayLabelsQV labels = DateAndDayLabelsQV(AActiveDate, QDate::currentDate(), ADayName);
  lblDateHeading->setText(labels.dateHeading);
  lblDayHeading->setText(labels.dayHeading);
  lblTimetableDateAndDay->setText(labels.timetableDateAndDay);
  lblQVNotUpdatedToday->setVisible(labels.notUpdatedTodayShown);
  if (labels.notUpdatedTodayShown) SetTextColour(lblTimetableDateAndDay, kRedText);
  SetTextColour(lblDateHeading, kRedText);
  SetTextColour(lblDayHeading, kRedText);
  lblFileName->setText(ADataPath);
  lblFileName->setToolTip(ADataPath);
}

void THomePageFormQV::tcQVChange(int AIndex) {
  // A tab bar reports index -1 when its last tab is removed, and then there is no text to choose a
  // task by.
  if (AIndex >= 0) SelectTask(tcQV->tabText(AIndex));
}
