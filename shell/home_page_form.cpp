#include "shell/home_page_form.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "platform/help_topics.h"
#include "program_version.h"
#include "shell/header_form.h"
#include "shell/image_lists_form.h"
#include "shell/memo_form.h"
#include "shell/project.h"
#include "shell/reg_core.h"
#include "shell/start_up.h"
#include "shell/task_buttons.h"
#include "shell/task_change.h"
#include "shell/task_tree.h"
#include "ui/grid/a_string_grid_form.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "ui/grid/second_form.h"
#include "ui/grid/supp_list_form.h"

THomePageF* HomePageF = nullptr;

namespace {

QString ProgramVersion() {
  return QString::asprintf("%d.%d.%d.%d", KESTRANE_VERSION_MAJOR, KESTRANE_VERSION_MINOR, KESTRANE_VERSION_PATCH, 0);
}

int ModuleIndex(TModule AModule) {
  switch (AModule) {
    case SO: return 0;
    case TD: return 1;
    case DOM: return 2;
    default: return -1;
  }
}

}  // namespace

THomePageF::THomePageF(QWidget* parent) : QMainWindow(parent) {
  setObjectName(QStringLiteral("HomePageF"));
  setWindowTitle(QStringLiteral("Marlowick Version 9"));
  resize(1100, 720);
}

namespace {
// Forgets a global pane that goes with the home page.
template <class T>
void ForgetOwned(const QObject* AOwner, T*& AGlobal) {
  for (const QObject* o = AGlobal; o; o = o->parent())
    if (o == AOwner) {
      AGlobal = nullptr;
      return;
    }
}
}  // namespace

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

QWidget* THomePageF::ModulePage(TModule AModule, const QString& ATitle, QWidget*& APanel, QTabBar*& ATabs) {
  TModulePage& p = fPages[ModuleIndex(AModule)];
  p.page = new QWidget(pc1);
  p.layout = new QVBoxLayout(p.page);
  p.layout->setContentsMargins(2, 2, 2, 2);
  ATabs = new QTabBar(p.page);
  ATabs->setObjectName(AModule == SO ? "tcSO" : AModule == TD ? "tcTD" : "tcDO");
  ATabs->setVisible(false);
  connect(ATabs, &QTabBar::tabBarClicked, this, [ATabs](int index) {
    if (index >= 0) SelectTask(ATabs->tabText(index));
  });
  p.layout->addWidget(ATabs);

  APanel = new QWidget(p.page);
  APanel->setObjectName(AModule == SO ? "GrdPnlSO" : AModule == TD ? "GrdPnlTD" : "GrdPnlDO");
  auto* panelLayout = new QVBoxLayout(APanel);
  auto* title = new QLabel(ATitle, APanel);
  QFont font(QStringLiteral("Calibri"));
  font.setPixelSize(26);
  title->setFont(font);
  title->setStyleSheet(QStringLiteral("color: #1c2f67"));
  p.lblFile = new QLabel(APanel);
  p.lblFile->setObjectName(QStringLiteral("lblFile"));
  panelLayout->addStretch(1);
  panelLayout->addWidget(title, 0, Qt::AlignHCenter);
  panelLayout->addWidget(p.lblFile, 0, Qt::AlignHCenter);
  panelLayout->addStretch(2);
  p.layout->addWidget(APanel, 1);

  p.displayArea = new QWidget(p.page);
  p.displayLayout = new QVBoxLayout(p.displayArea);
  p.displayLayout->setContentsMargins(0, 0, 0, 0);
  p.displayLayout->setSpacing(0);
  p.displayRow = new QHBoxLayout;
  p.displayLayout->addLayout(p.displayRow, 1);
  p.displayArea->setVisible(false);
  p.layout->addWidget(p.displayArea, 1);
  return p.page;
}

void THomePageF::FormCreate() {
  StartUp = true;
  PageCtrlChangeActive = false;
  CreateCoreObjectsTT();

  pc1 = new QTabWidget(this);
  pc1->setObjectName(QStringLiteral("pc1"));
  tsWelcome = new QWidget(pc1);
  tsWelcome->setObjectName(QStringLiteral("tsWelcome"));
  tbcWlcomePage = new QWidget(tsWelcome);
  tbcWlcomePage->setObjectName(QStringLiteral("tbcWlcomePage"));
  auto* welcomeLayout = new QVBoxLayout(tsWelcome);
  welcomeLayout->setContentsMargins(0, 0, 0, 0);
  welcomeLayout->addWidget(tbcWlcomePage);
  GrdPnlWelcome = new QWidget(tbcWlcomePage);
  GrdPnlWelcome->setObjectName(QStringLiteral("GrdPnlWelcome"));
  auto* grid = new QVBoxLayout(GrdPnlWelcome);
  auto* welcome = new QLabel(QStringLiteral("Marlowick Version 9"), GrdPnlWelcome);
  QFont big(QStringLiteral("Calibri"));
  big.setPixelSize(34);
  welcome->setFont(big);
  welcome->setStyleSheet(QStringLiteral("color: #1c2f67"));
  ImageVersionNo = new QLabel(GrdPnlWelcome);
  ImageVersionNo->setObjectName(QStringLiteral("ImageVersionNo"));
  lblVersionNumber = new QLabel(GrdPnlWelcome);
  lblVersionNumber->setObjectName(QStringLiteral("lblVersionNumber"));
  auto* modules = new QLabel(QStringLiteral("Zarered Iderovu  \u00B7  Duzivaruz Aduvirerada  \u00B7  Dazer Ovurududo"),
                             GrdPnlWelcome);
  cbDOOpenToday = new QCheckBox(QStringLiteral("Open file at today's date"), GrdPnlWelcome);
  cbDOOpenToday->setObjectName(QStringLiteral("cbDOOpenToday"));
  connect(cbDOOpenToday, &QCheckBox::toggled, this, [](bool on) {
    if (RegCore) RegCore->fDOOpenToday = on;
  });
  for (QWidget* w : std::initializer_list<QWidget*>{welcome, ImageVersionNo, modules, lblVersionNumber, cbDOOpenToday})
    grid->addWidget(w, 0, Qt::AlignHCenter);
  GrdPnlWelcome->adjustSize();

  pc1->addTab(tsWelcome, QStringLiteral("Welcome"));
  tsSOModule = ModulePage(SO, QStringLiteral("Zarered Iderovu Module"), GrdPnlSO, tcSO);
  tsSOModule->setObjectName(QStringLiteral("tsSOModule"));
  pc1->addTab(tsSOModule, QStringLiteral("Zarered Iderovu"));
  tsTDModule = ModulePage(TD, QStringLiteral("Duzivaruz Aduvirerada Module"), GrdPnlTD, tcTD);
  tsTDModule->setObjectName(QStringLiteral("tsTDModule"));
  pc1->addTab(tsTDModule, QStringLiteral("Duzivaruz Aduvirerada"));
  tsDOModule = ModulePage(DOM, QStringLiteral("Dazer Ovurududo Module"), GrdPnlDO, tcDO);
  tsDOModule->setObjectName(QStringLiteral("tsDOModule"));
  pc1->addTab(tsDOModule, QStringLiteral("Dazer Ovurududo"));
  setCentralWidget(pc1);

  CreateFormPanels();

  pc1->setCurrentWidget(tsWelcome);
  connect(pc1, &QTabWidget::currentChanged, this, &THomePageF::PageChange);
  if (RegCore) cbDOOpenToday->setChecked(RegCore->fDOOpenToday);
  HelpTopics::SetHelpFile(QDir(QCoreApplication::applicationDirPath()).filePath("MarlowickV9.chm"));
  setWindowTitle("Marlowick Version " + ProgramVersion());

  ParamValue = ParamValueFromArguments(QCoreApplication::arguments().mid(1));
  switch (ParamValue) {
    case 1: pc1->setCurrentWidget(tsSOModule); break;
    case 2: pc1->setCurrentWidget(tsTDModule); break;
    case 3: pc1->setCurrentWidget(tsDOModule); break;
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
}

void THomePageF::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  FormShow();
}

void THomePageF::FormShow() { FormResize(); }

void THomePageF::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  FormResize();
}

void THomePageF::FormResize() {
  if (!GrdPnlWelcome || !tbcWlcomePage) return;
  GrdPnlWelcome->adjustSize();
  GrdPnlWelcome->move((tbcWlcomePage->width() - GrdPnlWelcome->width()) / 2,
                      (tbcWlcomePage->height() - GrdPnlWelcome->height()) / 2);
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

void THomePageF::PageChange(int AIndex) {
  PageCtrlChangeActive = true;
  if (!Project) return;
  const TModule module = ModuleOfPage(AIndex);
  Project->SetModule(module);
  if (module == HP) return;
  // Shows the module's current task: its page for the root task.
  switch (module) {
    case SO: Project->fTaskSOTemp = Project->fTaskSO; break;
    case TD: Project->fTaskTDTemp = Project->fTaskTD; break;
    case DOM: Project->fTaskDOTemp = Project->fTaskDO; break;
    default: break;
  }
  SelectTask();
}

void ModuleDisplaySetChanged(TModule AModule) {
  SetHeader(false);
  SetMemoForm(false);
  if (!HomePageF) return;
  THomePageF::TModulePage* page = HomePageF->PageOf(AModule);
  if (!page) return;
  if (asgF) page->displayRow->insertWidget(0, asgF, 1);
}

void HostHeaderAndTaskTree(TModule AModule) {
  if (!HomePageF) return;
  THomePageF::TModulePage* page = HomePageF->PageOf(AModule);
  if (!page) return;
  if (HeaderF) page->displayLayout->insertWidget(0, HeaderF);
  TTaskTreeF* tree = AModule == TD ? TaskTreeTD : AModule == DOM ? TaskTreeDO : TaskTree;
  if (tree) page->displayRow->addWidget(tree);
}

void HostMemoForm(TModule AModule) {
  if (!HomePageF || !MemoF) return;
  THomePageF::TModulePage* page = HomePageF->PageOf(AModule);
  if (page) page->displayRow->insertWidget(0, MemoF, 1);  // the grid goes before it, the task tree after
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
    page->lblFile->setText(Project && !Project->GetFileName().isEmpty()
                               ? "File: " + QDir::toNativeSeparators(Project->GetFileName())
                               : QStringLiteral("No file open"));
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
    case SO: HomePageF->pc1->setCurrentWidget(HomePageF->tsSOModule); break;
    case TD: HomePageF->pc1->setCurrentWidget(HomePageF->tsTDModule); break;
    case DOM: HomePageF->pc1->setCurrentWidget(HomePageF->tsDOModule); break;
    default: HomePageF->pc1->setCurrentWidget(HomePageF->tsWelcome); break;
  }
}
