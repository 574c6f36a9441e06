/*
 * Runs the dialog for supplementary tasks, which works with the same shared grid, memo, header and
 * list pane as the main display. OpenSecondForm switches these components to the dialog, builds
 * its tabs and buttons and runs it; FormClose switches them back. In between, the tab bar, the
 * window activation and the closing check act only while fOpen is set, and they choose their work
 * by the project's current module and task. Work belonging to other units is reached through the
 * slots of SecondFormSlots, and an empty slot is skipped or given a default.
 */
#include "core/frame_hooks.h"
#include "ui/grid/second_form.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSignalBlocker>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/global_values.h"
#include "core/grid_utils.h"
#include "core/in_list.h"
#include "core/messages.h"
#include "platform/grid/adv_string_grid.h"
#include "platform/grid/adv_string_grid_view.h"
#include "platform/modal_service.h"
#include "ui/frame/button_sets.h"
#include "ui/frame/header_form.h"
#include "ui/frame/home_page_hooks.h"
#include "ui/frame/image_lists_form.h"
#include "ui/frame/memo_form.h"
#include "core/project.h"
#include "ui/frame/task_buttons.h"
#include "ui/frame/task_change.h"
#include "ui/frame/task_tree.h"
#include "timetable/model/sharing_checks_td.h"
#include "timetable/model/student_file_td.h"
#include "ui/dialogs/select_item_form.h"
#include "ui/grid/a_string_grid_form.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "ui/grid/grid_edit_modes.h"
#include "ui/grid/supp_list_form.h"

// May be null: the free functions here check it, so without a form OpenSecondForm returns false,
// the tab index is -1 and the tab count is 0.
TSecondF* SecondF = nullptr;

namespace SecondFormUnit {
// The grid's edit mode as it was at opening, put back when the form closes.
bool EditMode = false;
bool ListOn = false;
// Set at opening and cleared by the first activation, so that the form is sized and centred once
// and not each time it regains focus.
bool StartUp = false;
// Holds the answer of OkClick, so an accepted task counts even if the modal result is not mrOk.
bool OkClicked = false;
}  // namespace SecondFormUnit

using namespace SecondFormUnit;

namespace {

const char* const kFacultyQuestion = "Do you want teachers not in a class faculty tag to be assigned to that faculty?";

// Without a project these give the Nil task, so the task tests below simply fail to match.
TTaskTD TaskTDNow() { return Project ? Project->GetTaskTD() : NilT; }
TTaskSO TaskSONow() { return Project ? Project->GetTaskSO() : NilS; }
TTaskDO TaskDONow() { return Project ? Project->GetTaskDO() : NilD; }

bool AutoStaffTask() { return In(TaskTDNow(), {TIAutoStaff, TPAutoStaff, TPAutoStaffYD}); }

// Teachers teaching outside a class's faculty tag are put into that faculty when the user agrees.
void AskFacultyTagTeachers() {
  // The question appears only when the check finds such teachers, and nothing is changed unless
  // the user agrees.
  if (CheckFacultyTagWrongTeacher() && ShowQuestion(QString::fromLatin1(kFacultyQuestion)))
    UpdateTeachersInFacultiesFromClassFacultyTags();
}

// Colour 1 is yellow, 2 is green and any other number is blue. Without the image lists the result
// is null and the tabs get no icons.
const QList<QIcon>* TabImages(int AColour) {
  if (!ImageListsF) return nullptr;
  switch (AColour) {
    case 1: return &ImageListsF->imgYellowNumbers;
    case 2: return &ImageListsF->imgGreenNumbers;
    default: return &ImageListsF->imgBlueNumbers;
  }
}

// A compare tab needs a usable compare file.
bool CompareFileMissing() {
  if (ProjectModule() == SO && TaskSONow() == SIStudentsCompareFiles) {
    // An unbound slot counts as a missing file, which keeps the user on the file selection tab.
    const auto& present = SecondFormSlots().StudentCompareFilePresent;
    return !present || !present();
  }
  if (ProjectModule() == TD && TaskTDNow() == TITeachersCompareFiles) {
    // A file is usable only if the list is not empty, one is current, and that one reports itself
    // or its proxy as present.
    const TTeacherFileTD* file = TheTeacherFileTDObj();
    return !TeacherFileTDList || TeacherFileTDList->Count() == 0 || !file || !file->GetFileOrProxyPresent();
  }
  return false;
}

// AMain is true for the main display and false for this form, which hides all four buttons. In the
// viewer module the main display keeps only the previous and task tree buttons.
void ShowHeaderButtons(THeaderF* header, bool AMain) {
  if (!header) return;
  const bool mainOutsideViewer = AMain && ProjectModule() != QV;
  header->sbHome->setVisible(mainOutsideViewer);
  header->sbSuppList->setVisible(mainOutsideViewer);
  header->btnPrevious->setVisible(AMain);
  header->sbTaskTree->setVisible(AMain);
}

}  // namespace

// A function-local static exists from the first call, so slots can be bound in any order of
// installation.
TSecondFormSlots& SecondFormSlots() {
  static TSecondFormSlots hooks;
  return hooks;
}

// Names the slots that are still empty. The calendar flag needs both its reader and its setter:
// with only one of them bound, it is still listed.
QStringList PendingSecondFormSlots() {
  const TSecondFormSlots& s = SecondFormSlots();
  const std::pair<const char*, bool> bound[] = {
      {"TestRestoreTeachers", bool(s.TestRestoreTeachers)},
      {"hasRestored", bool(s.hasRestored)},
      {"ConfirmIt", bool(s.ConfirmIt)},
      {"AutoStaffUnit.ButtonsEnabled", bool(s.AutoStaffButtonsEnabled)},
      {"ColourLabelsTeacherEdit", bool(s.ColourLabelsTeacherEdit)},
      {"ColourLabelsRoomEdit", bool(s.ColourLabelsRoomEdit)},
      {"GetStudentCompareFile", bool(s.StudentCompareFilePresent)},
      {"SIStudentsCompareFiles.ButtonsEnabled", bool(s.StudentsCompareButtonsEnabled)},
      {"TCalendarDO.fEditValid", bool(s.CalendarEditValid) && bool(s.SetCalendarEditValid)},
      {"OkDates", bool(s.OkDates)},
      {"ClassSOListTemp", bool(s.FreeClassSOListTemp)},
  };
  QStringList pending;
  for (const auto& [name, isBound] : bound)
    if (!isBound) pending << QString::fromLatin1(name);
  return pending;
}

TSecondF::TSecondF(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("SecondF"));
  setWindowTitle(QStringLiteral("Supplementary Task"));
  setSizeGripEnabled(true);
  MainMenu1 = new QMenuBar(this);
  MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
  mmASF = MainMenu1->addAction(QStringLiteral("Help F1"));
  mmASF->setObjectName(QStringLiteral("mmASF"));
  mmASF->setShortcut(QKeySequence(Qt::Key_F1));
  connect(mmASF, &QAction::triggered, this, [] { ShowHelpFromTask(); });
  tc1 = new QTabBar(this);
  tc1->setObjectName(QStringLiteral("tc1"));
  tc1->setExpanding(false);
  // All tabs stay in view, the opening one often the last: too long a row of captions is shortened
  // rather than scrolled, each caption whole in its tooltip.
  tc1->setUsesScrollButtons(false);
  // With scrolling off, eliding is what lets a long row fit; tcCaptions sets the tooltips that
  // carry the whole captions.
  tc1->setElideMode(Qt::ElideRight);
  connect(tc1, &QTabBar::currentChanged, this, &TSecondF::TabCurrentChanged);
  tc1Page = new QWidget(this);
  tc1Layout = new QVBoxLayout(tc1Page);
  tc1Layout->setContentsMargins(0, 0, 0, 0);
  auto* layout = new QVBoxLayout(this);
  layout->setMenuBar(MainMenu1);
  layout->addWidget(tc1);
  // The stretch gives all spare height to the page, so the tab bar keeps its own height when the
  // form is resized.
  layout->addWidget(tc1Page, 1);
}

// The tab bar tells only the new tab; the one left is remembered here.
void TSecondF::TabCurrentChanged(int AIndex) {
  const int from = fShownTab;
  // Updated before the handlers run, because tcTabChange may send the user back to the first tab
  // and set this to 0 itself.
  fShownTab = AIndex;
  if (!fOpen) return;  // tabs set up by the program
  // The tab being left comes first, so its questions are settled before the new tab is built.
  tcTabChanging(from);
  tcTabChange();
}

// QDialog would close the form on Escape, so the key is swallowed here.
void TSecondF::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

// Qt sends this event both when the window gains and when it loses activation; only the gain, on
// an open form, is passed on.
void TSecondF::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && isActiveWindow() && fOpen) OnFormActivate();
}

// Accepting, rejecting and the window's close button all end here in a QDialog, so one check
// covers every way out. Returning before the base call keeps the form open.
void TSecondF::done(int r) {
  if (fOpen && !CheckCanClose()) return;
  FormClose();
  QDialog::done(r);
}

// Clearing fOpen first makes this run once per opening, although both done and OpenSecondForm call
// it.
void TSecondF::FormClose() {
  if (!fOpen) return;
  fOpen = false;
  if (tc1->count() > 1) {
    // With the signals blocked TabCurrentChanged does not run, so fShownTab has to be set by hand.
    const QSignalBlocker quiet(tc1);
    tc1->setCurrentIndex(0);
    fShownTab = 0;
  }
  if (THeaderF* header = GetHeader()) header->FreeObjects();
  if (TSelectItemF* pane = GetSelect()) pane->hide();
  UpDateComponents(false);
  if (QuickEditOn()) SetQuickEditCol(-1, false);
  SetAsgEditMode(EditMode);
  // After a date has been selected, the home page is brought to the front.
  if (ProjectModule() == DOM && TaskDONow() == DISelectDate)
    if (QWidget* home = FrameHooks().GetHomePageForm()) {
      home->raise();
      home->activateWindow();
    }
}

int SecondFormTabIndex() { return SecondF && SecondF->tc1->count() > 0 ? SecondF->tc1->currentIndex() : -1; }

int SecondFormTabCount() { return SecondF ? SecondF->tc1->count() : 0; }

QString SecondFormTabCaption() {
  const int index = SecondFormTabIndex();
  return index >= 0 ? SecondF->tc1->tabText(index) : QString();
}

bool SecondFormVisible() { return SecondF && SecondF->isVisible(); }

// Task numbers of different modules may coincide, so the module is tested together with the task.
// The number after the captions picks the icon colour of TabImages: TIAutoStaff gets 0 and so
// blue, the other two staffing tasks 1 and so yellow. An empty result means that no tab bar is
// shown.
TSecondFormTabs SecondFormTabsFor(TModule AModule, int ATask) {
  if (AModule == SO && ATask == SIStudentsCompareFiles)
    return {{"Select File to Compare with Current File", "Compare Student Preferences", "Compare Student Classes",
             "Individual Zarered Iderovu", "Compare Success Rates", "Compare Number Of Classes for each Option",
             "Students", "Options", "Compare Tallies"},
            0};
  if (AModule == SO && ATask == SIGlobalChange)
    return {{"Change Roll Class Code", "Change Year Level Code", "Change House Code", "Change Home Group Name"}, 0};
  if (AModule == TD && ATask == TITeachersCompareFiles)
    return {{"Select File to Compare with Current File", "Compare Classes with Selected File",
             "Compare Allotment Differences with Selected File",
             "Compare Individual Teacher Allotments with Linked Files",
             "Compare Loads at Information Stage with Linked Files",
             "Compare Loads at Final Timetable Stage with Linked Files"},
            0};
  if (AModule == TD && In(TTaskTD(ATask), {TIAutoStaff, TPAutoStaff, TPAutoStaffYD}))
    return {{"View and Edit Class Teachers", "View and Edit Yard Duty Teachers", "View Teacher Loads",
             "View Teacher Changes Before and After Auto Staffing", "Check Teacher Allocations After Auto Staffing"},
            ATask == TIAutoStaff ? 0 : 1};
  if (AModule == DOM && ATask == DRStudentTotalsReports)
    return {{"Student Activity Totals by Roll Class", "Student Activity Totals by Student", "Student Activity Details"},
            2};
  if (AModule == DOM && ATask == DRTeacherTotalsReports)
    return {{"Teacher Totals Report", "Teacher Period Absence Details", "Teacher Yard Duty Absence Details",
             "Teacher Replacement Details", "Activity Details", "Individual Teacher Summaries"},
            2};
  return {};
}

// OnShow is true when the components go to this form and false when they return to the main
// display. The pane is cleared and the memo hidden first, so nothing of the previous display stays
// in view; the header buttons take the opposite flag because they belong to the main display.
void UpDateComponents(bool OnShow) {
  if (TAdvStringGrid* supp = GetSuppListAsg()) sgClear(supp);
  if (TMemoF* form = GetMemoForm()) form->hide();
  if (QPlainTextEdit* memo = GetMemo()) memo->hide();
  SetASgForm(OnShow);
  SetAsg(OnShow);
  SetHeader(OnShow);
  SetSuppList(OnShow);
  SetMemoForm(OnShow);
  SetMemo(OnShow);
  SetSelect(OnShow);
  ShowHeaderButtons(GetHeader(), !OnShow);
}

void tcCaptions() {
  if (!SecondF) return;
  QTabBar* tabs = SecondF->tc1;
  // OpenSecondForm sets fOpen before it calls this, so without the block each tab removed or added
  // could start the tab handlers.
  const QSignalBlocker quiet(tabs);
  while (tabs->count() > 0) tabs->removeTab(0);
  // Each module has its own task type, so the module decides which one is read. The 0 for other
  // modules matches nothing in SecondFormTabsFor.
  const int task = ProjectModule() == SO ? int(TaskSONow()) : ProjectModule() == TD ? int(TaskTDNow())
                                                         : ProjectModule() == DOM ? int(TaskDONow()) : 0;
  const TSecondFormTabs set = SecondFormTabsFor(ProjectModule(), task);
  const QList<QIcon>* images = TabImages(set.images);
  for (int i = 0; i < set.captions.size(); ++i) {
    tabs->addTab(set.captions[i]);
    tabs->setTabToolTip(i, set.captions[i]);
    // A row with more tabs than icons leaves the extra tabs without one.
    if (images && i < images->size()) tabs->setTabIcon(i, images->at(i));
  }
  tabs->setVisible(!set.captions.isEmpty());
  // Auto staffing opens on its last tab, index 4 of five; other tasks open on the first.
  if (!set.captions.isEmpty()) tabs->setCurrentIndex(ProjectModule() == TD && AutoStaffTask() ? tabs->count() - 1 : 0);
  SecondF->fShownTab = tabs->count() > 0 ? tabs->currentIndex() : -1;
}

bool OpenSecondForm() {
  if (!SecondF) return false;
  if (!StartUp) {
    ShowAsg2();
    StartUp = true;
  }
  // Read before the components are switched, so that it is the main display's mode that gets
  // restored.
  EditMode = GetAsgEditMode();
  UpDateComponents(true);
  // From here on tab changes, activation and the closing check take effect.
  SecondF->fOpen = true;
  SecondF->fActivateInfoShown = false;
  InitialiseFormatDisplay();
  THeaderF* header = GetHeader();
  if (header) header->show();
  ListOn = false;
  OkClicked = false;
  tcCaptions();
  // Without a project the grid is shown rather than the memo.
  SetSgVisible(!Project || !Project->FindIfTaskUsesMemo());
  CreateButtons();
  Formatdisplay();
  if (header) {
    header->lblTask->setText(BranchNameFromTask(true));
    CheckHeaderF2PanelPositions();
    header->ToolBarTopRight->show();
  }
  int result = mrNone;
  if (GlobalActiveEmail && ProjectModule() == DOM && TaskDONow() == DRPublishedTimetables) {
    // Embedded in the e-mail form that parents it: no frame, filling its parent, not modal.
    SecondF->setWindowFlags(Qt::Widget);
    if (QWidget* parent = SecondF->parentWidget()) SecondF->setGeometry(parent->rect());
    if (header) {
      header->ToolBarTopRight->hide();
      header->pnlTaskLabel->hide();
    }
    SecondF->setModal(false);
    // show returns at once, so result stays mrNone and the function answers false while the
    // embedded form remains open.
    SecondF->show();
  } else {
    // Set at each modal opening, because an embedded one leaves the form as a plain widget.
    SecondF->setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                            Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    if (header) header->pnlTaskLabel->show();
    result = ModalService::ExecForm(*SecondF);
    SecondF->FormClose();  // a run that ended without the form's own close
  }
  const bool answer = OkClicked || result == mrOk;
  SetAsgEditMode(EditMode);
  return answer;
}

void OkClick(bool AModal) {
  if (ProjectModule() == DOM && TaskDONow() == DINewParameters) {
    const TSecondFormSlots& hooks = SecondFormSlots();
    // While the calendar reports its edit as not valid, either button only calls the setter and
    // the form stays open. An unbound slot lets the press through.
    if (hooks.CalendarEditValid && !hooks.CalendarEditValid()) {
      if (hooks.SetCalendarEditValid) hooks.SetCalendarEditValid();
      return;
    }
  }
  OkClicked = AModal;
  // Closing goes through done, so CheckCanClose can still refuse it.
  if (SecondF) SecondF->done(AModal ? mrOk : mrCancel);
}

void OnFormActivate() {
  if (!SecondF) return;
  if (StartUp) {
    const QWidget* home = FrameHooks().GetHomePageForm();
    // For a home page 1000 pixels wide the form gets 900, or 700 in the viewer module.
    const double share = ProjectModule() == QV ? 0.7 : 0.9;
    if (home) SecondF->resize(int(home->width() * share), int(home->height() * share));
    // Centres the form on its own screen, or on the primary one if it has none. On an area 1920
    // wide, a form of 900 starts 510 from the left edge.
    if (const QScreen* screen = SecondF->screen() ? SecondF->screen() : QGuiApplication::primaryScreen()) {
      const QRect area = screen->geometry();
      SecondF->move(area.left() + (area.width() - SecondF->width()) / 2,
                    area.top() + (area.height() - SecondF->height()) / 2);
    }
    StartUp = false;
  }
  if (ProjectModule() != QV)
    if (TAStringGridF* form = GetASgForm(); form && form->isVisible()) {
      if (TAdvStringGridView* view = form->View()) view->setFocus();
      // The clipboard settings reset the grid's options; an edit mode the form's list set stays usable.
      TAdvStringGrid* asg = GetAsg();
      const bool editing = asg && asg->HasOption(goEditing);
      InitialiseCutAndPaste(Project && Project->FindIfTaskUsesCutAndPaste());
      if (editing) asg->AddOption(goEditing);
    }
  // Once per opening: the message box itself re-activates the form when it closes.
  if (ProjectModule() == DOM && TaskDONow() == DINewParameters && !SecondF->fActivateInfoShown) {
    SecondF->fActivateInfoShown = true;
    ShowInfo(QStringLiteral("Begin by setting the start date for the dazer ovurududo file and the corresponding "
                            "timetable day to ensure that the calendar and timetable data are synchronised "
                            "correctly."));
  }
}

// Leaving the first tab, where class teachers are edited, is the moment to ask about faculties.
// TPAutoStaffYD is not included here, though CheckCanClose asks for it at closing.
void tcTabChanging(int AFromTab) {
  if (AFromTab == 0 && ProjectModule() == TD && In(TaskTDNow(), {TIAutoStaff, TPAutoStaff})) AskFacultyTagTeachers();
}

void tcTabChange() {
  if (!SecondF) return;
  if (CompareFileMissing()) {
    {
      // Blocked so that the jump back does not start another tab change with the same message;
      // fShownTab then has to follow by hand.
      const QSignalBlocker quiet(SecondF->tc1);
      SecondF->tc1->setCurrentIndex(0);
      SecondF->fShownTab = 0;
    }
    ShowInfo(QStringLiteral("First select a file to compare with the current file."));
    return;
  }
  SetSgVisible(!Project || !Project->FindIfTaskUsesMemo());
  // The header's objects from the tab just left are freed before CreateButtons makes those of the
  // new one.
  if (THeaderF* header = GetHeader()) header->FreeObjects();
  CreateButtons();
  Formatdisplay();
  // The task's name follows the tab where a tab names it.
  if (THeaderF* header = GetHeader()) header->lblTask->setText(BranchNameFromTask(true));
}

// Grid and memo exclude each other: showing one hides the other. For the memo, both its form and
// the memo itself are switched.
void SetSgVisible(bool ShowSg) {
  if (TAStringGridF* form = GetASgForm()) form->setVisible(ShowSg);
  if (TMemoF* form = GetMemoForm()) form->setVisible(!ShowSg);
  if (QPlainTextEdit* memo = GetMemo()) memo->setVisible(!ShowSg);
}

// Only the auto staffing tasks can refuse to close; the other branches do their last work and
// always allow it.
bool CheckCanClose() {
  GlobalString.clear();
  const TSecondFormSlots& hooks = SecondFormSlots();
  if (ProjectModule() == TD && AutoStaffTask()) {
    // With no slot bound, the staffing counts as unchanged and no question is asked.
    const bool unchanged = !hooks.TestRestoreTeachers || hooks.TestRestoreTeachers();
    const bool allowed =
        unchanged ||
        ShowQuestion(QStringLiteral("Do you wish to accept staffing changes and close this display? If not, click "
                                    "No, then Restore Teachers and close the display again."));
    if (!allowed) return false;
    // Reached only when closing is allowed. Changes are confirmed unless the teachers were
    // restored, and not at all if hasRestored is unbound.
    if (hooks.hasRestored && !hooks.hasRestored() && hooks.ConfirmIt) hooks.ConfirmIt();
    AskFacultyTagTeachers();
    return true;
  }
  if (ProjectModule() == DOM && TaskDONow() == DPActivityDates && hooks.OkDates) hooks.OkDates();
  if (ProjectModule() == SO && TaskSONow() == SPSetsDividedClass && hooks.FreeClassSOListTemp)
    hooks.FreeClassSOListTemp();
  return true;
}

// Binds the two closing actions under the text names by which button definitions can refer to
// them. The integer a button routine receives is not needed here.
void InstallSecondForm() {
  BindTaskRoutine<TButtonRoutine>(QStringLiteral("OkClick(true)"), [](int) { OkClick(true); });
  BindTaskRoutine<TButtonRoutine>(QStringLiteral("OkClick(false)"), [](int) { OkClick(false); });
}
