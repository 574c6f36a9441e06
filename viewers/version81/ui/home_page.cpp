/*
 * Builds the main window and runs the start-up from its constructor, which makes the menu and home
 * panel first because later steps fill or extend them. Menu entries, buttons and tabs hold little
 * logic of their own: their handlers call free functions, the window's own methods or callbacks in
 * DisplayConnections. A task is chosen by its caption, and a numeric task code is turned into that
 * caption through TaskCaption. The window also registers itself as the receiver of the File Open
 * labels and withdraws when it closes or is destroyed. The Exit entry and the Exit button both end
 * in closeEvent, which can refuse.
 */
#include "viewers/version81/ui/home_page.h"

#include "viewers/version81/printout/viewer_parts.h"
#include "viewers/version81/ui/supp_list.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabBar>
#include <QVBoxLayout>

#include "platform/modal_service.h"
#include "platform/process_runner.h"
#include "platform/system_info.h"
#include "viewers/version81/data/viewer_messages.h"
#include "viewers/version81/global_objects.h"
#include "viewers/version81/published_files_loader.h"
#include "viewers/version81/run_environment.h"
#include "viewers/version81/ui/display_connections.h"
#include "viewers/version81/ui/display_settings.h"
#include "viewers/version81/ui/grid_helpers.h"
#include "viewers/version81/ui/grid_window.h"
#include "viewers/version81/ui/header_buttons.h"
#include "viewers/version81/ui/header_content.h"
#include "viewers/version81/ui/header_strip.h"
#include "viewers/version81/ui/item_navigation.h"
#include "viewers/version81/ui/memo_window.h"
#include "viewers/version81/ui/name_picker.h"
#include "viewers/version81/ui/name_selection.h"
#include "viewers/version81/ui/select_item_pane.h"
#include "viewers/version81/ui/task_change.h"
#include "viewers/version81/ui/task_tree.h"
#include "viewers/version81/ui/tasks.h"
#include "viewers/version81/ui/viewer_icons.h"
#include "viewers/version81/viewer_project.h"
#include "viewers/version81/viewer_settings.h"

namespace corvelle {

TAHomePageQVF* AHomePageQVF = nullptr;
// Set by CreateDialogs near the end of start-up; ShowAbout does nothing while it is still null.
TGAboutF* GAboutF = nullptr;

namespace {

// Serves as both the target and the visible text of the about box link. It is read as Latin-1, so
// it must keep to that character set.
constexpr const char* kMakersAddress = "https://www.kestrane.example";

QPushButton* TaskButton(QWidget* parent, int width = 180) {
  auto* button = new QPushButton(parent);
  button->setFixedSize(width, 30);
  return button;
}

// Asks for the item first and changes task only if PickItemAtStart reports success, so a false
// result leaves the current task in place. The code is translated to a caption because tasks are
// selected by name.
void OpenTask(TSelectType type, int code) {
  if (PickItemAtStart(type)) SelectTaskByName(TaskCaption(code, false));
}

// The callback may be unset, and calling an empty one would fail, so the click then does nothing.
void ViewProvided(TProvidedFileKind kind) {
  const auto& view = DisplayConnections().ViewProvidedFiles;
  if (view) view(kind);
}

}  // namespace

// The font is read back from the label after it has been given its parent, so family and size are
// inherited and just the weight changes.
QLabel* BoldLabel(const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  QFont font = label->font();
  font.setBold(true);
  label->setFont(font);
  return label;
}

TAHomePageQVF::TAHomePageQVF(QWidget* parent) : QMainWindow(parent) {
  // Set before anything else is built, so that start-up code which reaches the window through this
  // pointer finds it.
  AHomePageQVF = this;
  setObjectName("AHomePageQVF");
  setWindowTitle("Corvelle - Version 8");
  setFont(QFont("Segoe UI", 9));
  BuildMenu();
  BuildHomePanel();
  // The label setters use the widgets made in BuildHomePanel without a null check, so the window
  // may be registered only after that call.
  SetHomePageLabels(this);

  // Start-up, while the window is created.
  CreateCoreObjects();
  CreateObjectsG();
  CreateFormPanels();
  SetShortDateFormat(QString::fromLatin1(Platform::kViewerShortDateFormat));
  ReadPublishedTextFiles();
  // Needs the task buttons from BuildHomePanel. It is run once, because a second call would attach
  // a second popup menu to each button.
  pmTasks();
  SetHomePageButtonTexts();
  CreateDialogs();
  ShowHomePagePanels();
  SetPrintMenus();
}

// Each global is cleared only if it still refers to this window, so destroying one window cannot
// unregister another that has taken its place. After a normal close the labels have already been
// withdrawn by closeEvent.
TAHomePageQVF::~TAHomePageQVF() {
  if (&HomePageLabels() == this) SetHomePageLabels(nullptr);
  if (AHomePageQVF == this) AHomePageQVF = nullptr;
}

// Creates the actions and keeps them in members, so that other code can enable, hide or tick them
// later. Handlers read globals such as Reg when they are triggered, not now, which is why this can
// run before CreateCoreObjects.
void TAHomePageQVF::BuildMenu() {
  QMenu* file = menuBar()->addMenu("&File");
  mmPrint = file->addAction("Print", QKeySequence("Ctrl+P"), this, [] { PrintCurrentDisplay(); });
  mmPrintSupplementaryList = file->addAction("Print Supplementary List", this, [] {
    const auto& print = DisplayConnections().ShowPrintOptions;
    if (print) print(TPrintSource::SuppList, TPrintLayout::Normal);
  });
  // Both print entries start disabled, since nothing printable is displayed while the menu is
  // being built.
  mmPrint->setEnabled(false);
  mmPrintSupplementaryList->setEnabled(false);
  file->addSeparator();
  mmExit = file->addAction("Exit", this, [this] { close(); });

  mnEdit = menuBar()->addMenu("&Edit");
  mmFind = mnEdit->addAction("Find...", QKeySequence("Ctrl+F"), this, [] { OpenFindDialog(); });
  mmFindItem = mnEdit->addAction("Find Item...", QKeySequence("Ctrl+Alt+P"), this, [] { FindItem(); });
  mmFindItem->setVisible(false);
  mmSortColumnAscending = mnEdit->addAction("Temporary Sort on Column", this, [] {
    // Sorts on the column that holds the grid's current cell. MainGrid can return null, and then
    // the entry has no effect.
    if (TAdvStringGrid* grid = MainGrid()) SortGridByColumn(*grid, true, grid->Col());
  });
  mmSortColumnDescending = mnEdit->addAction("Temporary Sort on Column", this, [] {
    if (TAdvStringGrid* grid = MainGrid()) SortGridByColumn(*grid, false, grid->Col());
  });
  mmSortName = mnEdit->addAction("Temporary Sort on Name");
  mmSortCode = mnEdit->addAction("Temporary Sort on Code");
  mmSortName->setVisible(false);
  mmSortCode->setVisible(false);
  mmRefreshDisplay = mnEdit->addAction("Refresh Display", this, [] { RefreshDisplay(); });
  // A menu in a menu bar is shown through its menuAction, so that is what has to be hidden, not
  // the QMenu itself.
  mnEdit->menuAction()->setVisible(false);
  addActions(mnEdit->actions());  // the hidden menu's shortcuts still work

  QMenu* view = menuBar()->addMenu("&View");
  mmHomePage = view->addAction("HomePage", QKeySequence(Qt::Key_F2));
  mmPreviousTask = view->addAction("Previous Task", QKeySequence(Qt::Key_F3), this, [] { ReturnToPreviousTask(); });
  view->addSeparator();
  // A checkable action flips its own tick when clicked, but the new state comes from negating the
  // stored setting, not from the tick. Reg must therefore exist by the time the entry is used.
  mmTaskTreeShow = view->addAction("Show Task Tree Pane", this, [] { ShowTaskTree(!Reg->TaskTreeShow); });
  mmTaskTreeShow->setCheckable(true);
  // setChecked emits toggled but not triggered, so setting the initial tick does not run the
  // handler above.
  mmTaskTreeShow->setChecked(true);
  mmSuppListShow = view->addAction("Show Supplementary List (if applicable)", QKeySequence(Qt::Key_F4), this, [] {
    ShowSuppList(!Reg->SuppListShow);
    RefreshSuppList();
  });
  mmSuppListShow->setCheckable(true);
  // The header buttons are rebuilt after the pane call because that call stores the new
  // SelectItemShow value first, and EnableNavigationButtons depends on it.
  mmSelectItemShow = view->addAction("Show Select Item Pane (if applicable)", this, [] {
    ShowSelectItemPaneIfApplicable(!Reg->SelectItemShow);
    RebuildHeaderButtons();
  });
  mmSelectItemShow->setCheckable(true);
  mmSelectItemShow->setChecked(true);
  view->addSeparator();
  mmRefresh = view->addAction("Refresh", QKeySequence(Qt::Key_F5), this, [] { RefreshDisplay(); });
  mmSelectItem = view->addAction("Select Item", QKeySequence(Qt::Key_F6), this, [] { SelectItem(); });
  // The argument is the step code read by StepItemIndex: 0 first, 1 next, 2 previous, 3 last. The
  // four entries must keep to that numbering.
  mmFirstItem = view->addAction("&First Item", QKeySequence(Qt::Key_F7), this, [] { GoToItem(0); });
  mmNextItem = view->addAction("&Next Item", QKeySequence(Qt::Key_F8), this, [] { GoToItem(1); });
  mmPreviousItem = view->addAction("&Previous Item", QKeySequence(Qt::Key_F9), this, [] { GoToItem(2); });
  mmLastItem = view->addAction("&Last Item", QKeySequence(Qt::Key_F10), this, [] { GoToItem(3); });
  // Stepping has no meaning until a task with a list of items is open, so these entries start
  // disabled.
  for (QAction* entry : {mmSelectItem, mmFirstItem, mmNextItem, mmPreviousItem, mmLastItem}) entry->setEnabled(false);
  view->addSeparator();
  mmStudentNameDetails = view->addAction("Student Name Details", this, [] { ShowStudentNameDetails(); });

  QMenu* help = menuBar()->addMenu("&Help");
  mmHelp = help->addAction("Corvelle Help", QKeySequence(Qt::Key_F1));
  mmAbout = help->addAction("About Corvelle", this, [this] { ShowAbout(); });
}

// Lays out the home page and connects its buttons. GridPanel1 is the sole entry of the central
// column at this point; CreateFormPanels later inserts the header above it and the grid below it
// by position, so the order here matters.
void TAHomePageQVF::BuildHomePanel() {
  fCentral = new QWidget(this);
  auto* column = new QVBoxLayout(fCentral);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  setCentralWidget(fCentral);

  GridPanel1 = new QWidget(fCentral);
  GridPanel1->setObjectName("GridPanel1");
  // A plain child widget does not paint its palette background unless this is on, so the white
  // palette below would have no effect without it.
  GridPanel1->setAutoFillBackground(true);
  GridPanel1->setPalette(QPalette(Qt::white));
  auto* centring = new QGridLayout(GridPanel1);
  // The panel sits in the middle cell and the outer rows and columns share the spare room. With
  // 200 spare pixels of height, 28 go above the panel and 172 below; the equal column stretches
  // centre it horizontally.
  centring->setRowStretch(0, 14);
  centring->setRowStretch(2, 86);
  centring->setColumnStretch(0, 50);
  centring->setColumnStretch(2, 50);
  pnlButtons = new QWidget(GridPanel1);
  pnlButtons->setObjectName("pnlButtons");
  pnlButtons->setFixedWidth(900);
  centring->addWidget(pnlButtons, 1, 1);
  auto* panel = new QVBoxLayout(pnlButtons);

  lblCorvelleModule = new QLabel("Corvelle Module - Version 8.1", pnlButtons);
  QFont big("Segoe UI", 20);
  big.setBold(true);
  lblCorvelleModule->setFont(big);
  lblCorvelleModule->setStyleSheet("color: #000080;");
  auto* title = new QHBoxLayout;
  auto* picture = new QLabel(pnlButtons);
  picture->setPixmap(TreeImage(6).pixmap(32, 32));
  title->addWidget(picture);
  title->addWidget(lblCorvelleModule);
  title->addStretch(1);
  auto* picture2 = new QLabel(pnlButtons);
  picture2->setPixmap(TreeImage(7).pixmap(32, 32));
  title->addWidget(picture2);
  panel->addLayout(title);

  auto* fileOpen = new QGroupBox("File Open", pnlButtons);
  auto* labels = new QGridLayout(fileOpen);
  // "Nil" stands in these three labels until the registered label setters replace it during or
  // after start-up.
  lblFileslocation = new QLabel("Nil", fileOpen);
  lblDate = new QLabel("Nil", fileOpen);
  lblDay = new QLabel("Nil", fileOpen);
  labels->addWidget(BoldLabel("File Location:", fileOpen), 0, 0);
  labels->addWidget(lblFileslocation, 0, 1);
  labels->addWidget(BoldLabel("Timetable Date:", fileOpen), 1, 0);
  labels->addWidget(lblDate, 1, 1);
  labels->addWidget(BoldLabel("Timetable Day:", fileOpen), 2, 0);
  labels->addWidget(lblDay, 2, 1);
  lblQVNotUpdatedToday = BoldLabel("Corvelle has not been updated today", fileOpen);
  lblQVNotUpdatedToday->setStyleSheet("color: #ff0000;");
  // The warning spans both columns beneath the three rows. SetNotUpdatedTodayVisible decides
  // whether it is seen.
  labels->addWidget(lblQVNotUpdatedToday, 3, 0, 1, 2);
  labels->setColumnStretch(1, 1);
  panel->addWidget(fileOpen);

  auto* items = new QGroupBox("Items to view", pnlButtons);
  auto* grid = new QGridLayout(items);
  const char* headings[] = {"Timetables", "Student Lists", "Notices"};
  for (int c = 0; c < 3; ++c) {
    auto* heading = new QHBoxLayout;
    auto* image = new QLabel(items);
    // The three headings use consecutive tree images, 6, 7 and 8, in the same order as the
    // captions.
    image->setPixmap(TreeImage(6 + c).pixmap(16, 16));
    heading->addWidget(image);
    heading->addWidget(BoldLabel(headings[c], items));
    heading->addStretch(1);
    grid->addLayout(heading, 0, c);
  }
  // The list holds the addresses of the members, so the loop stores each new button in its own
  // member. Every button placed or connected below has to be listed here, or its pointer would
  // still be null.
  for (QPushButton** button : {&btnTeacherTT, &btnRoomTT, &btnStudentTT, &btnTeacherClassList, &btnRoomClassList,
                               &btnRCClassList, &btnActivityAtt, &btnStudentLists, &btnBulletin, &btnExcelFiles,
                               &BtnWordFiles, &BtnPDFFiles})
    *button = TaskButton(items);
  for (const auto& [button, caption, hint] :
       {std::tuple{btnExcelFiles, "View Excel F&iles", "View Excel files provided "},
        std::tuple{BtnWordFiles, "View &Word Files", "View Word files provided"},
        std::tuple{BtnPDFFiles, "View &PDF Files", "View  Acrobat pdf files provided"}}) {
    button->setText(caption);
    button->setToolTip(hint);
  }
  // Copies the pointers as they are now, so this must stay after the loop that creates the
  // buttons. Each inner list is one column under its heading.
  const QList<QList<QPushButton*>> columns{{btnTeacherTT, btnRoomTT, btnStudentTT},
                                           {btnTeacherClassList, btnRoomClassList, btnRCClassList, btnActivityAtt,
                                            btnStudentLists},
                                           {btnBulletin, btnExcelFiles, BtnWordFiles, BtnPDFFiles}};
  // Row 0 holds the headings, hence r + 1: btnActivityAtt is entry 3 of the second list and lands
  // in row 4, column 1.
  for (int c = 0; c < columns.size(); ++c)
    for (int r = 0; r < columns.at(c).size(); ++r) grid->addWidget(columns.at(c).at(r), r + 1, c);
  // The narrow fourth column holds buttons that act on the viewer as a whole instead of opening a
  // task.
  const std::tuple<QPushButton**, const char*, const char*> right[] = {
      {&sbDisplay, "&Display", "Change timetable display settings"},
      {&SpeedButton1, "D&etails", "Change student name details"},
      {&btnHelp, "&Help", "Help information"},
      {&btnExit, "E&xit", "Exit program"}};
  int r = 1;
  for (const auto& [button, caption, hint] : right) {
    *button = TaskButton(items, 80);
    (*button)->setText(caption);
    (*button)->setToolTip(hint);
    grid->addWidget(*button, r++, 3);
  }
  // The longest column fills rows 1 to 5, so the empty row 6 takes the spare height and keeps the
  // buttons together at the top.
  grid->setRowStretch(6, 1);
  panel->addWidget(items);
  column->addWidget(GridPanel1, 1);

  // A left click opens the first task of the group, here 101, while the popup menu built by
  // pmTasks offers the whole range 101 to 104. The select type must suit the task, since the item
  // is picked before the task is opened.
  connect(btnTeacherTT, &QPushButton::clicked, this, [] { OpenTask(TSelectType::SelectTchrG, 101); });
  connect(btnRoomTT, &QPushButton::clicked, this, [] { OpenTask(TSelectType::SelectRmG, 111); });
  connect(btnStudentTT, &QPushButton::clicked, this, [] { OpenTask(TSelectType::SelectStdntG, 121); });
  connect(btnTeacherClassList, &QPushButton::clicked, this, [] { OpenTask(TSelectType::SelectTchrG, 201); });
  connect(btnRoomClassList, &QPushButton::clicked, this, [] { OpenTask(TSelectType::SelectRmG, 211); });
  connect(btnRCClassList, &QPushButton::clicked, this, [] { OpenTask(TSelectType::SelectClssNmG, 221); });
  connect(btnActivityAtt, &QPushButton::clicked, this, [] { OpenTask(TSelectType::SelectCAG, 230); });
  // This task is opened directly, with no item picked beforehand.
  connect(btnStudentLists, &QPushButton::clicked, this, [] { SelectTaskByName(TaskCaption(240, false)); });
  connect(btnBulletin, &QPushButton::clicked, this, [] { OpenTask(TSelectType::SelectBlltnG, 300); });
  connect(btnExcelFiles, &QPushButton::clicked, this, [] { ViewProvided(TProvidedFileKind::Excel); });
  connect(BtnWordFiles, &QPushButton::clicked, this, [] { ViewProvided(TProvidedFileKind::Word); });
  connect(BtnPDFFiles, &QPushButton::clicked, this, [] { ViewProvided(TProvidedFileKind::Pdf); });
  connect(sbDisplay, &QPushButton::clicked, this, [] { ShowDisplaySettings(); });
  connect(SpeedButton1, &QPushButton::clicked, this, [] { ShowStudentNameDetails(); });
  connect(btnHelp, &QPushButton::clicked, this, [this] { btnHelpClick(); });
  // Goes through close() and not a direct quit, so closeEvent can still keep the window open.
  connect(btnExit, &QPushButton::clicked, this, [this] { close(); });
}

// Adds the parts used outside the home page and leaves the header, grid, tree, select pane and
// memo hidden, so that start-up can decide what to show. It relies on BuildHomePanel having given
// fCentral a QVBoxLayout, because the cast is not checked.
void TAHomePageQVF::CreateFormPanels() {
  auto* column = static_cast<QVBoxLayout*>(fCentral->layout());
  auto* header = new TAHeaderF(fCentral);
  header->btnPrevious->setFlat(false);
  header->lblSupplistOff->hide();
  header->hide();
  // Inserting at 0 moves GridPanel1 to position 1, so the grid form goes in at 2 below. The tab
  // bar is appended last and ends up at the bottom.
  column->insertWidget(0, header);
  auto* gridForm = new TAStringGridF(fCentral);
  gridForm->sg.SetFixedColor(FixedCellColour());
  gridForm->hide();
  // Has the same stretch as GridPanel1. A hidden widget takes no room in the layout, so whichever
  // of the two is visible gets the full height.
  column->insertWidget(2, gridForm, 1);
  auto* tree = new TATaskTreeF(this);
  tree->setWindowTitle("Corvelle Tasks");
  // Without Reg the tree goes to the right-hand side, as it does when the left-side setting is
  // off.
  addDockWidget(Reg && Reg->TaskTreeLeftSide ? Qt::LeftDockWidgetArea : Qt::RightDockWidgetArea, tree);
  tree->hide();
  BuildTaskTree();
  auto* pane = new TASelectItemF(this);
  pane->setWindowTitle("Select Item");
  addDockWidget(Qt::LeftDockWidgetArea, pane);
  pane->hide();
  // The memo is a child of the grid form, so it can be seen only while that form is shown.
  auto* memo = new TAMemoF(gridForm);
  gridForm->AddPanel(memo);
  memo->hide();
  tc = new QTabBar(fCentral);
  tc->setObjectName("tc");
  tc->setShape(QTabBar::RoundedSouth);
  // Keeps the keyboard focus where it was, for instance in the grid, when a tab is clicked.
  tc->setFocusPolicy(Qt::NoFocus);
  column->addWidget(tc);
  CreateSuppListPane();
  ConnectViewerParts();
  // Connected last because a tab bar emits currentChanged when its first tab is added; tabs added
  // earlier in this method would otherwise select a task during start-up.
  connect(tc, &QTabBar::currentChanged, this, [this](int index) { tcChange(index); });
}

// The window is the parent of each dialog and deletes them with itself, so the pointers need not
// be kept here. The about box is the exception, as ShowAbout needs it.
void TAHomePageQVF::CreateDialogs() {
  new TGDisplaySettings(this);
  GAboutF = new TGAboutF(this);
  new TGDisplayIncludeExcludeF(this);
  new TGDisplayStudentNameTrailorsF(this);
  new TGDisplaySettingsStudentsF(this);
  new TGNamePickF(this);
}

// The timetable and class list buttons show the caption of a group code such as 100, whereas a
// click opens the first task in it, 101. For 230, 240 and 300 the caption and the opened task
// share one code.
void TAHomePageQVF::SetHomePageButtonTexts() {
  const std::pair<QPushButton*, int> buttons[] = {
      {btnTeacherTT, 100},        {btnRoomTT, 110},         {btnStudentTT, 120},
      {btnTeacherClassList, 200}, {btnRoomClassList, 210},  {btnRCClassList, 220},
      {btnActivityAtt, 230},      {btnStudentLists, 240},   {btnBulletin, 300}};
  for (const auto& [button, code] : buttons) {
    // A button treats a single ampersand as a mnemonic mark, so it is doubled to be displayed: "A
    // & B" is set as "A && B". The QString wrapper gives replace a copy to change. The tooltip
    // below is left as it is.
    button->setText(QString(TaskCaption(code, false)).replace(u'&', QStringLiteral("&&")));
    button->setToolTip(TaskCaption(code, true));
  }
}

// Gives the button a right-click menu with one entry per caption in the code range. Choosing an
// entry selects the task directly, without the item picking that OpenTask does first.
void TAHomePageQVF::AddTaskPopupMenu(QPushButton* button, int firstCode, int lastCode) {
  auto* menu = new QMenu(button);
  QStringList captions;
  FillWithTaskCaptions(captions, firstCode, lastCode);
  for (int i = 0; i < captions.size(); ++i) {
    QAction* entry = menu->addAction(captions.at(i));
    // Relies on the captions arriving in code order with none left out: for the range 121 to 125
    // the third entry has i = 2 and so selects task 123.
    const int tag = firstCode + i;
    connect(entry, &QAction::triggered, this, [tag] { SelectTaskByName(TaskCaption(tag, false)); });
  }
  button->setContextMenuPolicy(Qt::CustomContextMenu);
  // The signal reports the point in the button's coordinates, while popup expects screen
  // coordinates, hence the mapping. The menu belongs to the button and is deleted with it.
  connect(button, &QWidget::customContextMenuRequested, this,
          [button, menu](const QPoint& at) { menu->popup(button->mapToGlobal(at)); });
}

void TAHomePageQVF::pmTasks() {
  AddTaskPopupMenu(btnTeacherTT, 101, 104);
  AddTaskPopupMenu(btnRoomTT, 111, 114);
  AddTaskPopupMenu(btnStudentTT, 121, 125);
  AddTaskPopupMenu(btnTeacherClassList, 201, 202);
  AddTaskPopupMenu(btnRoomClassList, 211, 212);
  AddTaskPopupMenu(btnRCClassList, 221, 224);
}

// The index is -1 when the last tab has been removed, and there is no task to select then. The
// tab's text is used as the task name, so tabs must carry the exact task caption.
void TAHomePageQVF::tcChange(int index) {
  if (index >= 0) SelectTaskByName(tc->tabText(index));
}

void TAHomePageQVF::btnHelpClick() {
  ShowInformation(
      "Cycle data displayed in Corvelle are generated and sent from the Duzivaruz Aduvirerada module.  Daily changes "
      "are sent on a daily basis from the Dazer Ovurududo module.");
}

void TAHomePageQVF::ShowAbout() {
  if (!GAboutF) return;
  // Filled on each opening, so the box shows the school name and settings as they are at that
  // moment.
  GAboutF->Fill();
  ModalService::ExecForm(*GAboutF);
}

void TAHomePageQVF::SetFileLocation(const QString& folder) {
  // A long path is shortened in the middle to 500 pixels, measured in the window's font, so its
  // beginning and its last folder stay readable.
  lblFileslocation->setText(fontMetrics().elidedText(folder, Qt::ElideMiddle, 500));
}
void TAHomePageQVF::SetDate(const QString& text) { lblDate->setText(text); }
// Black is set explicitly so that a date that was red before returns to normal.
void TAHomePageQVF::SetDateRed(bool red) { lblDate->setStyleSheet(red ? "color: #ff0000;" : "color: #000000;"); }
void TAHomePageQVF::SetDay(const QString& text) { lblDay->setText(text); }
void TAHomePageQVF::SetNotUpdatedTodayVisible(bool visible) { lblQVNotUpdatedToday->setVisible(visible); }
void TAHomePageQVF::SetSettingsHint(const QString& hint) {
  for (QLabel* label : {lblFileslocation, lblDate, lblDay}) label->setToolTip(hint);
}
void TAHomePageQVF::SetSelectItemMenuChecked(bool checked) {
  // The tick only follows the setting here, so toggled is kept silent while it changes.
  const QSignalBlocker quiet(mmSelectItemShow);
  mmSelectItemShow->setChecked(checked);
}

// CloseViewer has the final say: if it returns false the event is ignored and the window stays
// open with its labels still registered. Otherwise the labels are withdrawn before the close is
// accepted, so later updates no longer reach this window.
void TAHomePageQVF::closeEvent(QCloseEvent* event) {
  if (!CloseViewer()) {
    event->ignore();
    return;
  }
  SetHomePageLabels(nullptr);
  event->accept();
}

// The about box.

TGAboutF::TGAboutF(QWidget* parent) : QDialog(parent, Qt::Tool | Qt::WindowStaysOnTopHint) {
  setObjectName("GAboutF");
  setWindowTitle("About Corvelle");
  setAutoFillBackground(true);
  setPalette(QPalette(Qt::white));
  auto* layout = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  auto* picture = new QLabel(this);
  picture->setPixmap(TreeImage(6).pixmap(48, 48));
  top->addWidget(picture);
  auto* texts = new QVBoxLayout;
  lblApplication = BoldLabel("Corvelle", this);
  lblSchool = BoldLabel(QString(), this);
  lblVersion = new QLabel(this);
  lblConfiguredBy = new QLabel(this);
  for (QLabel* label : {lblApplication, lblSchool, lblVersion, lblConfiguredBy}) texts->addWidget(label);
  top->addLayout(texts);
  layout->addLayout(top);
  const QString address = QString::fromLatin1(kMakersAddress);
  // arg replaces both occurrences of %1, so the address becomes the link target as well as its
  // text.
  lblLink = new QLabel(QString("<a href=\"%1\" style=\"color: #0000ff;\">%1</a>").arg(address), this);
  lblLink->setCursor(Qt::PointingHandCursor);
  // A label does not open external links by itself unless told to, so the click is passed to the
  // program associated with the address.
  connect(lblLink, &QLabel::linkActivated, this,
          [](const QString& link) { Platform::OpenWithAssociatedProgram(link); });
  layout->addWidget(lblLink);
}

// Tolerates a missing PrjctG or RegG by leaving that part blank. The version is read from the
// running executable's own file.
void TGAboutF::Fill() {
  lblApplication->setText("Corvelle");
  lblSchool->setText(PrjctG ? PrjctG->SchoolName() : QString());
  lblVersion->setText("Version " + FileVersionText(QApplication::applicationFilePath()));
  lblConfiguredBy->setText("Corvelle last configured by: " + (RegG ? RegG->SettingsChangedBy() : QString()));
}

}  // namespace corvelle
