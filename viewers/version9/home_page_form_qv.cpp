#include "viewers/version9/home_page_form_qv.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "core/frame_hooks.h"
#include "core/next_prev_task.h"
#include "core/project.h"
#include "core/reg_g.h"
#include "core/task_branches_qv.h"
#include "daily/lists/cycle_timetables_do.h"
#include "ui/frame/home_page_hooks.h"
#include "ui/frame/image_lists_form.h"
#include "ui/frame/task_change.h"
#include "ui/frame/task_tree.h"
#include "viewers/version9/home_page_labels_qv.h"
#include "viewers/version9/published_data_qv.h"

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

}  // namespace

void CreateCoreObjectsQV() {
  if (!Project) Project = new TProject;
  Project->SetModule(HP);
  if (!NextPrevTaskQV) NextPrevTaskQV = new TNextPrevTask;
}

THomePageFormQV::THomePageFormQV(QWidget* parent) : QMainWindow(parent) {
  setObjectName(QStringLiteral("HomePageFormQV"));
  setWindowTitle(QStringLiteral("Corvelle Version 9"));
  setFont(QFont(QStringLiteral("Segoe UI"), font().pointSize()));
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, Qt::white);
  setPalette(palette);
  setAutoFillBackground(true);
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
  for (int i = 0; i < 6; ++i) {
    auto* button = new QPushButton(QString::fromUtf8(kButtonCaptions[i]), pnlButtons);
    button->setObjectName(QString::fromUtf8(kButtonNames[i]));
    button->setFixedSize(110, 26);
    button->setProperty("tag", i + 1);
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

  auto* body = new QHBoxLayout;
  pnlImage = new QWidget(central);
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
  TaskTree = new TTaskTreeF(QV, central);
  TaskTree->setFixedWidth(260);
  TaskTree->hide();
  body->addWidget(TaskTree);
  layout->addLayout(body, 1);

  tcQV = new QTabBar(central);
  tcQV->setObjectName(QStringLiteral("tcQV"));
  tcQV->setShape(QTabBar::RoundedSouth);
  tcQV->hide();
  connect(tcQV, &QTabBar::currentChanged, this, &THomePageFormQV::tcQVChange);
  layout->addWidget(tcQV);
  tcControlContainer = new QWidget(central);
  tcControlContainer->hide();
  setCentralWidget(central);

  pnlMenuItems = new QFrame(this);
  pnlMenuItems->setObjectName(QStringLiteral("pnlMenuItems"));
  pnlMenuItems->setFrameShape(QFrame::Box);
  pnlMenuItems->setAutoFillBackground(true);
  pnlMenuItems->installEventFilter(this);
  pnlMenuItems->hide();

  CreateMenus();
}

THomePageFormQV::~THomePageFormQV() {
  if (HomePageFormQV == this) HomePageFormQV = nullptr;
  TaskTree = nullptr;
}

void THomePageFormQV::CreateMenus() {
  QMenu* file = menuBar()->addMenu(QStringLiteral("File"));
  QAction* print = file->addAction(QStringLiteral("Print"));
  print->setObjectName(QStringLiteral("Print"));
  print->setShortcut(QKeySequence(QStringLiteral("Ctrl+P")));
  print->setEnabled(false);
  connect(print, &QAction::triggered, this, [] { HomePageHooks().PrintGridClick(); });
  file->addAction(QStringLiteral("Close Program"), QKeySequence(QStringLiteral("Alt+F4")), this, &QWidget::close);

  mnuEdit = menuBar()->addMenu(QStringLiteral("Edit"));
  mnuEdit->addAction(QStringLiteral("Find..."))->setShortcut(QKeySequence(QStringLiteral("Ctrl+F")));
  mnuEdit->addAction(QStringLiteral("Temporary Sort on Column A - Z"));
  mnuEdit->addAction(QStringLiteral("Temporary Sort on Column Z - A"));
  mnuEdit->addAction(QStringLiteral("Refresh Display"));
  mnuEdit->setEnabled(false);

  mnuView = menuBar()->addMenu(QStringLiteral("View"));
  mnuView->addAction(QStringLiteral("Previous Task"), QKeySequence(Qt::Key_F3), this, [] { TaskPrevious(); });
  mnuView->addAction(QStringLiteral("Access Task &Tree by Keyboard"), QKeySequence(QStringLiteral("Ctrl+T")), this, [] {
    if (!TaskTree) return;
    TaskTree->show();
    FindTreeBranch();
    TaskTree->tv->setFocus();
  });
  QAction* tree = mnuView->addAction(QStringLiteral("Show Task Tree Pane"));
  tree->setCheckable(true);
  tree->setChecked(true);
  connect(tree, &QAction::toggled, this, [](bool on) {
    if (RegG) RegG->fTaskTreeShow = on;
    if (TaskTree && Project && Project->fTaskQV != GICorvelleModule) TaskTree->setVisible(on);
  });
  QMenu* size = mnuView->addMenu(QStringLiteral("Grid font size"));
  const std::pair<const char*, const char*> sizes[] = {{"Small", "Ctrl+7"}, {"Medium", "Ctrl+8"}, {"Large", "Ctrl+9"}};
  for (int i = 0; i < 3; ++i)
    size->addAction(QString::fromUtf8(sizes[i].first), QKeySequence(QString::fromUtf8(sizes[i].second)), this,
                    [i] { if (RegG) RegG->SetFontSizeMainGrid(2 - i); });
  mnuView->setEnabled(false);

  QMenu* help = menuBar()->addMenu(QStringLiteral("Help"));
  help->addAction(QStringLiteral("About Corvelle"));
}

void THomePageFormQV::FormCreate() {
  clGreenQV = 0xA6FFA6;  // RGB(166, 255, 166)
  clRedQV = 0xB7B7FF;    // RGB(255, 183, 183)
  clYellowQV = 0xA4FFFF;  // RGB(255, 255, 164)
  lastItem = -1;
  if (!RegG) {
    RegG = new TRegG;
    RegG->ReadIniFiles(QCoreApplication::applicationDirPath());
  }
  CreateCoreObjectsQV();
  if (!ImageListsF) ImageListsF = new TImageListsF(this);
  Project->SetModule(QV);
  CreateTaskBranchQVList();
  TaskTree->CreateTree(*TaskBranchQVList);
  FrameHooks().GetHomePageForm = [] { return static_cast<QWidget*>(HomePageFormQV); };
  HomePageHooks().HomePageTabControl = [](TModule AModule) {
    return AModule == QV && HomePageFormQV ? HomePageFormQV->tcQV : nullptr;
  };
  HomePageHooks().HomePageMenuItemEnabled = [](const QString& ACaption, bool AEnabled) {
    if (!HomePageFormQV) return;
    for (QAction* action : HomePageFormQV->menuBar()->findChildren<QAction*>())
      if (action->text() == ACaption) action->setEnabled(AEnabled);
  };
  if (const QScreen* screen = QGuiApplication::primaryScreen()) setGeometry(screen->availableGeometry());
}

void THomePageFormQV::FormShow() {
  const bool loaded = OpenQVFile(RegG ? RegG->fDataLocation : QString());
  if (loaded) {
    TaskChangeQV(GRTeacherTimetable);
  } else {
    pnlInfo->hide();
    pnlButtonsContainer->setEnabled(false);
    tcControlContainer->hide();
  }
  raise();
  activateWindow();
  TaskChangeQV(GICorvelleModule);
  mnuEdit->setEnabled(true);
  mnuView->setEnabled(true);
  if (TaskTree) TaskTree->hide();
  showMaximized();
}

void THomePageFormQV::FormClose() {
  FreeObjectsQV();
  delete NextPrevTaskQV;
  NextPrevTaskQV = nullptr;
}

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

void THomePageFormQV::keyPressEvent(QKeyEvent* event) {
  if (event->modifiers() == Qt::AltModifier && event->key() >= Qt::Key_1 && event->key() <= Qt::Key_6) {
    btnClick(event->key() - Qt::Key_0);
    return;
  }
  if (event->key() == Qt::Key_Escape && pnlMenuItems->isVisible()) {
    pnlMenuItems->hide();
    return;
  }
  QMainWindow::keyPressEvent(event);
}

bool THomePageFormQV::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Enter) {
    if (auto* button = qobject_cast<QPushButton*>(watched); button && buttons.contains(button)) {
      KeepMenuOpen = lastItem == button->property("tag").toInt();
      if (!KeepMenuOpen) pnlMenuItems->hide();
    } else if (watched == pnlButtonsContainer || watched == pnlImage || watched == pnlToolbar) {
      pnlMenuItems->hide();
    }
  } else if (event->type() == QEvent::Leave && (watched == pnlButtonsContainer || watched == pnlMenuItems)) {
    if (!KeepMenuOpen) pnlMenuItems->hide();
  } else if (event->type() == QEvent::KeyPress && watched != this) {
    auto* key = static_cast<QKeyEvent*>(event);
    auto* entry = qobject_cast<QPushButton*>(watched);
    if (entry && entry->parentWidget() == pnlMenuItems && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
      ClickMenuRespose(entry);
      return true;
    }
    if (key->key() == Qt::Key_Escape || (key->modifiers() == Qt::AltModifier && key->key() >= Qt::Key_1 &&
                                         key->key() <= Qt::Key_6)) {
      keyPressEvent(key);
      return true;
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

void THomePageFormQV::btnClick(int ATag) {
  if (pnlMenuItems->isVisible() || ATag < 1 || ATag > 6) return;
  KeepMenuOpen = true;
  CreateMenuItems(kButtonTasks[ATag - 1]);
  QPushButton* button = buttons[ATag - 1];
  pnlMenuItems->resize(maxWidth + 10, 25 * itemNo + 6);
  const QPoint under = button->mapTo(this, QPoint(0, 0));
  const int top = pnlInfo->mapTo(this, QPoint(0, pnlInfo->isVisible() ? pnlInfo->height() : 0)).y() + 2;
  pnlMenuItems->move(under.x() - (pnlMenuItems->width() - button->width()) / 2, top);
  pnlMenuItems->show();
  pnlMenuItems->raise();
  if (QWidget* first = pnlMenuItems->findChild<QPushButton*>()) first->setFocus();
  lastItem = ATag;
}

void THomePageFormQV::CreateMenuItems(TTaskQV ATask) {
  pnlMenuItems->hide();
  maxWidth = 0;
  qDeleteAll(pnlMenuItems->findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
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
    if (letters && i < letters->size()) entry->setIcon(letters->at(i));
    entry->setProperty("tag", BranchNoFromBranchNameQV(entries[i]));
    entry->installEventFilter(this);
    connect(entry, &QPushButton::clicked, this, [this, entry] { ClickMenuRespose(entry); });
    column->addWidget(entry);
    maxWidth = qMax(maxWidth, fontMetrics().horizontalAdvance(entry->text()) + 20 + 20);
  }
  itemNo = int(entries.size());
}

void THomePageFormQV::ClickMenuRespose(QWidget* ASender) {
  pnlMenuItems->hide();
  if (!ASender) return;
  const TTaskQV task = MenuTaskOfBranchQV(ASender->property("tag").toInt());
  if (task == NilG) return;
  TaskChangeQV(task);
  if (TaskTree && RegG && RegG->fTaskTreeShow) {
    TaskTree->show();
    FindTreeBranch();
  }
}

void THomePageFormQV::UpdateDateAndDaylabels(const QDate& AActiveDate, const QString& ADayName,
                                             const QString& ADataPath) {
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
  if (AIndex >= 0) SelectTask(tcQV->tabText(AIndex));
}
