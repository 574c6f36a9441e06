/*
 * Drives the supplementary-task form through its global functions and checks what the user would
 * see, which display set is current and what the form answers. No window waits for a user: a
 * scripted responder receives each modal request, and the test's lambda runs inside it, while the
 * form is open. Results are mostly copied into locals there and checked after the form has closed.
 * The program's state is global, so the fixture builds it before each test and takes it down
 * afterwards, and tests that switch to the DOM module go back to TD themselves. Answers to message
 * boxes must be queued before the step that asks, because the question is answered within that
 * call.
 */
#include "ui/grid/second_form.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFile>
#include <QKeyEvent>
#include <QRadioButton>
#include <QLabel>
#include <QSpinBox>
#include <QTabBar>
#include <QToolButton>
#include <gtest/gtest.h>

#include "core/global_values.h"
#include "core/messages.h"
#include "core/the_number.h"
#include "daily/model/reg_d.h"
#include "platform/radio_group.h"
#include "platform/secret_store.h"
#include "shell/file_seams.h"
#include "ui/frame/header_controls.h"
#include "ui/frame/header_form.h"
#include "shell/home_page_form.h"
#include "ui/frame/image_lists_form.h"
#include "core/project.h"
#include "shell/start_up.h"
#include "testing/scripted_responder.h"
#include "testing/test_environment.h"
#include "timetable/analysis/match_tables.h"
#include "timetable/lists/display_routing_td.h"
#include "timetable/lists/display_td.h"
#include "ui/frame/task_change.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/faculty_td.h"
#include "timetable/model/objects_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/teacher_td.h"
#include "timetable/model/reg_t.h"
#include "timetable/model/student_file_td.h"
#include "ui/dialogs/select_item_form.h"
#include "platform/grid/adv_string_grid.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "ui/grid/supp_list_form.h"

// Stands outside the unnamed namespace because GoogleTest finds it by argument-dependent lookup,
// which searches the namespace of QString, here the global one. Without it a failed comparison
// would not print the text readably.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace {

// The home page as the program makes it, with a timetable file open in the timetable module.
class SecondForm : public testing::Test {
protected:
  void SetUp() override {
    HomePageF = new THomePageF;
    HomePageF->FormCreate();
    InstallHeaderControls();
    CreateObjectsTD();
    fFile = TestEnvironment::NewTempFolder() + "/School.tdf9";
    // Opening for writing creates an empty file, and the temporary QFile closes it at the end of
    // the statement. Only its presence matters here.
    QFile(fFile).open(QIODevice::WriteOnly);
    Project->fFileTD = fFile;
    HomePageF->pc1->setCurrentWidget(HomePageF->tsTDModule);
  }
  void TearDown() override {
    // The hooks hold lambdas that capture locals of the finished test by reference, so they must
    // be gone before the next test can reach them.
    SecondFormSlots() = {};
    HeaderHandlers = THeaderHandlers();
    FreeRegD();
    UnbindTaskRoutines();
    DisplayTD = TDisplayModule();
    NinePointOneTD = false;
    FreeObjectsTD();
    FileSeams = TFileSeams();
    ApplicationClose();
    delete HomePageF;
  }
  // Opens the form for the task; AWhileOpen runs in place of the user and answers the form's result.
  bool Open(TTaskTD ATask, std::function<int()> AWhileOpen) {
    // Sets the timetable task only. A test that has switched to the DOM module sets fTaskDO
    // itself, and the task it passes here then has no bearing on the display.
    Project->fTaskTD = ATask;
    Responder().AnswerWith([AWhileOpen](const TModalRequest& request) {
      EXPECT_EQ(request.caption, "Supplementary Task");
      TModalReply reply;
      // This is the result of the modal run, not the last word: when the lambda has called
      // OkClick(true), OpenSecondForm answers true even if mrCancel is returned here.
      reply.modalResult = AWhileOpen();
      return reply;
    });
    return OpenSecondForm();
  }
  // Grid, header, supplementary list and select pane must all have switched together; one left
  // behind in the other set makes this false.
  static bool MainSetCurrent() {
    return GetAsg() == MainAsg() && GetHeader() == HeaderF && GetSuppList() == SuppListF && GetSelect() == SelectItemF;
  }
  static bool SecondSetCurrent() {
    return GetAsg() == GetAsg2() && GetHeader() == HeaderF2 && GetSuppList() == SuppListF2 &&
           GetSelect() == SelectItemF2;
  }

  TMemorySecretStore fSecrets;
  QString fFile;
};

TEST_F(SecondForm, TheSecondDisplaySetIsCurrentWhileOpenWithTheTasksTabs) {
  struct Case {
    TTaskTD task;
    int tabs, current;
    const QList<QIcon>* images;
  };
  // Both auto-staffing tasks open on their last tab, index 4 of 5, and the compare task on its
  // first. A task without tabs reports a count of 0 and an index of -1.
  const Case cases[] = {
      {TIAutoStaff, 5, 4, &ImageListsF->imgBlueNumbers},
      {TPAutoStaff, 5, 4, &ImageListsF->imgYellowNumbers},
      {TITeachersCompareFiles, 6, 0, &ImageListsF->imgBlueNumbers},
      {TPTeachersOnOff, 0, -1, nullptr},
  };
  for (const Case& c : cases) {
    bool second = false, hiddenButtons = false;
    // The starting values match no expected result, so a lambda that did not run cannot pass; -2
    // is used because -1 is a real answer for a task without tabs.
    int tabs = -1, current = -2;
    qint64 icon = 0;
    const bool ok = Open(c.task, [&] {
      second = SecondSetCurrent();
      hiddenButtons = HeaderF2->sbHome->isHidden() && HeaderF2->sbSuppList->isHidden() &&
                      HeaderF2->btnPrevious->isHidden() && HeaderF2->sbTaskTree->isHidden();
      tabs = SecondFormTabCount();
      current = SecondFormTabIndex();
      // Copies of one QIcon share a cache key, so equal keys prove the image set. With 5 tabs the
      // last tab must carry the image at index 4.
      icon = tabs ? SecondF->tc1->tabIcon(tabs - 1).cacheKey() : 0;
      return mrOk;
    });
    EXPECT_TRUE(ok);
    EXPECT_TRUE(second) << c.task;
    EXPECT_TRUE(hiddenButtons) << c.task;
    EXPECT_EQ(tabs, c.tabs) << c.task;
    EXPECT_EQ(current, c.current) << c.task;
    if (c.images) EXPECT_EQ(icon, c.images->at(c.tabs - 1).cacheKey()) << c.task;
    EXPECT_TRUE(MainSetCurrent()) << c.task;
    // Hiding the buttons must touch the second header only, so the main header still has them
    // after the close.
    EXPECT_FALSE(HeaderF->sbHome->isHidden());
    EXPECT_FALSE(HeaderF->btnPrevious->isHidden());
    if (c.tabs > 1) EXPECT_EQ(SecondFormTabIndex(), 0) << c.task;  // closing goes back to the first tab
  }
}

// The auto-staffing form opens on its last tab with every tab in view, on the width it opens at.
TEST_F(SecondForm, EveryTabStaysInViewWhenTheFormOpensOnItsLast) {
  bool inView = false;
  Open(TIAutoStaff, [&] {
    QTabBar* tabs = SecondF->tc1;
    SecondF->resize(1152, 700);
    SecondF->show();
    // Lets the pending show and layout events run, since the tab rectangles are settled only after
    // that.
    QCoreApplication::processEvents();
    // A tab bar scrolled to its last tab would give the first one a negative left edge, so both
    // ends are checked.
    inView = tabs->currentIndex() == tabs->count() - 1 && tabs->tabRect(0).left() >= 0 &&
             tabs->tabRect(tabs->count() - 1).right() < tabs->width();
    EXPECT_EQ(tabs->tabToolTip(3), "View Teacher Changes Before and After Auto Staffing");
    return mrOk;
  });
  EXPECT_TRUE(inView);
}

TEST_F(SecondForm, OkCancelAndEscapeDecideTheAnswerAndTheEditModeComesBack) {
  // The unavailability grids switch edit mode on while they show.
  bool editing = false, openAfterEscape = false;
  EXPECT_FALSE(Open(TPTeachersUnavailable, [&] {
    editing = AsgEditMode;
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // Sent straight to the form, as a key press would arrive. The form must stay open, and the
    // OkClick(false) after it does the real closing.
    QCoreApplication::sendEvent(SecondF, &esc);
    openAfterEscape = SecondF->fOpen;
    OkClick(false);
    return mrCancel;
  }));
  EXPECT_TRUE(editing);
  EXPECT_TRUE(openAfterEscape);
  // The grid had edit mode off before the form opened, and closing must bring that back although
  // the task switched it on.
  EXPECT_FALSE(AsgEditMode);
  EXPECT_TRUE(MainSetCurrent());

  EXPECT_TRUE(Open(TPTeachersUnavailable, [] {
    OkClick(true);
    return mrCancel;
  }));
  EXPECT_FALSE(AsgEditMode);
  EXPECT_FALSE(Open(TPTeachersOnOff, [] { return mrCancel; }));  // closed without the form's own close
  EXPECT_TRUE(MainSetCurrent());
}

TEST_F(SecondForm, AutoStaffingChangesMustBeAcceptedBeforeTheFormCloses) {
  int confirmed = 0;
  // Together these two answers describe changed teachers and a proposal still pending, the state
  // in which closing has to ask.
  SecondFormSlots().TestRestoreTeachers = [] { return false; };
  SecondFormSlots().hasRestored = [] { return false; };
  SecondFormSlots().ConfirmIt = [&] { ++confirmed; };
  bool openAfterNo = false, openAfterYes = true;
  Open(TIAutoStaff, [&] {
    // The answer No keeps the form open and commits nothing; the Yes further down commits once and
    // closes. That is why confirmed ends at 1 after two attempts.
    Responder().Answer(mrNo);
    SecondF->done(mrCancel);
    openAfterNo = SecondF->fOpen;
    Responder().Answer(mrYes);
    SecondF->done(mrCancel);
    openAfterYes = SecondF->fOpen;
    return mrCancel;
  });
  EXPECT_TRUE(openAfterNo);
  EXPECT_FALSE(openAfterYes);
  EXPECT_EQ(confirmed, 1);
  EXPECT_EQ(Responder().LastText(),
            "Do you wish to accept staffing changes and close this display? If not, click No, then Restore "
            "Teachers and close the display again.");

  // Nothing changed: no question, nothing to commit.
  SecondFormSlots().TestRestoreTeachers = [] { return true; };
  SecondFormSlots().hasRestored = [] { return true; };
  // The responder keeps its list across both openings, so the second one is measured by the
  // difference: 1 for the form, and it would be 2 if a question came up.
  const int requests = Responder().Requests().size();
  Open(TPAutoStaffYD, [] {
    OkClick(true);
    return mrCancel;
  });
  EXPECT_EQ(Responder().Requests().size(), requests + 1);  // the form itself
  EXPECT_EQ(confirmed, 1);
}

TEST_F(SecondForm, ACompareTabNeedsAPresentFileAndGetsItsHeader) {
  QString firstTry, missing, withFile, label;
  int tabAfterRefusal = -1;
  bool sortBox = false;
  Open(TITeachersCompareFiles, [&] {
    // Answers the refusal message. No file is chosen yet, so the tab bar must fall back to tab 0.
    Responder().Answer(mrOk);
    SecondF->tc1->setCurrentIndex(2);
    firstTry = Responder().LastText();
    tabAfterRefusal = SecondFormTabIndex();

    auto* file = new TTeacherFileTD("Old", "OLD", "", 5, 1);
    // The list counts the file as present, but nothing was written to disk. Unlike having no
    // choice at all, this only brings a message: tab 2 is still built, and the box and label read
    // below belong to it.
    file->fFileProxyPresent = true;
    TeacherFileTDList->Add(file);
    SetTheNumber(1, lnTeacherFileTD);
    if (RegT) RegT->fTITeacherCompareShortListDifferences = true;
    Responder().Answer(mrOk);  // "Old" is on the list but not on disk
    SecondF->tc1->setCurrentIndex(2);
    missing = Responder().LastText();
    withFile = HeaderF2->chk1 ? HeaderF2->chk1->text() : QString();
    // The box must show the stored setting: ticked when RegT exists, as the flag was set above,
    // and unticked when there are no settings.
    sortBox = HeaderF2->chk1 && HeaderF2->chk1->isChecked() == (RegT != nullptr);
    label = HeaderF2->lbl1 ? HeaderF2->lbl1->text() : QString();
    return mrCancel;
  });
  EXPECT_EQ(firstTry, "First select a file to compare with the current file.");
  EXPECT_EQ(tabAfterRefusal, 0);
  EXPECT_TRUE(missing.startsWith("The file ") && missing.endsWith(" does not exist.")) << missing.toStdString();
  EXPECT_EQ(withFile, "Short list differences");
  EXPECT_TRUE(sortBox);
  EXPECT_TRUE(label.contains("Classes (period difference) in current or selected file"));
}

TEST_F(SecondForm, TheHeaderIsSetUpForTheTask) {
  QStringList boxes;
  // Records each existing box as caption, bar, tool tip, and skips null ones. A box without a tool
  // tip therefore ends in the bar, as in "Compress|".
  const auto captions = [&] {
    boxes.clear();
    for (QCheckBox* box : {HeaderF2->chk1, HeaderF2->chk2, HeaderF2->chk3})
      if (box) boxes << box->text() + "|" + box->toolTip();
    return mrCancel;
  };
  Open(TPTeachersOnOff, captions);
  EXPECT_EQ(boxes, (QStringList{"Compress|", "Show selected groups|First 30 groups only displayed", "Show edits|"}));
  Open(TPAutoAllocate, captions);
  EXPECT_EQ(boxes, QStringList("Lock all auto allocations|"));
  // Adds the second box of the same task. The flag is global, and TearDown switches it off again.
  NinePointOneTD = true;
  Open(TPAutoAllocate, captions);
  ASSERT_EQ(boxes.size(), 2);
  EXPECT_TRUE(boxes[1].startsWith("Auto allocate groups in 3 phases|The 3 phases are"));

  int range = 0;
  Open(TITeacherLoads, [&] {
    // -1 marks a missing spin edit, so that it cannot be taken for a minimum of 1.
    range = HeaderF2->spe1 ? HeaderF2->spe1->minimum() : -1;
    return mrCancel;
  });
  EXPECT_EQ(range, 1);
}

// The tabs' radio group comes from the header tables on every tab that has one, before the tab's own
// set-up, so the select pane of the last tab stays; its options store the teacher type.
TEST_F(SecondForm, EachTabGetsTheHeaderControlsOfItsTableRows) {
  Project->SetModule(DOM);
  Project->fTaskDO = DRTeacherTotalsReports;
  struct Seen {
    QStringList items;
    QString title;
    bool pane = false;
  };
  QList<Seen> seen;
  int typeAfterClick = -1;
  const auto look = [&] {
    Seen s;
    if (TRadioGroup* group = HeaderF2->rg1) s.items = group->Items(), s.title = group->title();
    s.pane = !SelectItemF2->isHidden();
    seen << s;
  };
  // The tab order fixes the meaning of the results: seen[0] is tab 0 as opened, seen[1] tab 1,
  // seen[2] tab 5 and seen[3] tab 3.
  Open(TPTeachersOnOff, [&] {
    look();
    for (int tab : {1, 5, 3}) {
      SecondF->tc1->setCurrentIndex(tab);
      look();
    }
    // Tab 3 is showing now, and it has the group. The value(1) call gives null rather than failing
    // when there are fewer than two buttons, and typeAfterClick then shows the miss.
    if (QRadioButton* emergency = HeaderF2->rg1 ? HeaderF2->rg1->findChildren<QRadioButton*>().value(1) : nullptr)
      emergency->click();
    typeAfterClick = RegD()->fDRShowTeacherTypeIndex;
    return mrCancel;
  });
  ASSERT_EQ(seen.size(), 4);
  const QStringList types = {"Teachers", "Emergency teachers"};
  EXPECT_EQ(seen[0].items, types);
  EXPECT_EQ(seen[0].title, "Show");
  EXPECT_FALSE(seen[0].pane);
  EXPECT_TRUE(seen[1].items.isEmpty());  // tab 1 has no group
  EXPECT_EQ(seen[2].items, types);
  EXPECT_TRUE(seen[2].pane);
  EXPECT_EQ(seen[3].items, types);
  EXPECT_EQ(typeAfterClick, 1);
  Project->SetModule(TD);
}

TEST_F(SecondForm, ThePublishHistoryUnitBuildsItsOwnDisplay) {
  // Connects the general display call to the timetable module, so that it can reach the unit
  // routine bound below by name.
  DisplayTD.FormatDisplay = FormatDisplayTD;
  int unitBuilds = 0;
  ASSERT_TRUE(BindTaskRoutine<TUnitRoutineTD>("TRPublishHistoryUnit.FormatDisplay",
                                              [&](const TUnitCallTD&) { ++unitBuilds; }));
  // Starts true, so the false expected later can only come from the form.
  bool listOn = true;
  Open(TRPublishHistory, [&] {
    listOn = SecondFormUnit::ListOn;
    return mrCancel;
  });
  EXPECT_EQ(unitBuilds, 1);
  EXPECT_FALSE(listOn);
  // The counterpart: an ordinary task builds its list through the form, sets ListOn and leaves the
  // unit's count at 1.
  Open(TIClassInformationShowAll, [&] {
    listOn = SecondFormUnit::ListOn;
    return mrCancel;
  });
  EXPECT_TRUE(listOn);
  EXPECT_EQ(unitBuilds, 1);
}

TEST_F(SecondForm, TheFirstOkOfAnInvalidCalendarEditOnlyMarksItValid) {
  bool valid = false;
  SecondFormSlots().CalendarEditValid = [&] { return valid; };
  SecondFormSlots().SetCalendarEditValid = [&] { valid = true; };
  Project->SetModule(DOM);
  Project->fTaskDO = DINewParameters;
  bool openAfterFirst = false, openAfterSecond = true;
  int infos = 0;
  // The outer handler answers the form itself; the answer queued inside it is for the activation
  // message.
  Responder().AnswerWith([&](const TModalRequest&) {
    Responder().Answer(mrOk);
    OnFormActivate();
    OnFormActivate();  // the message box's own return re-activates the form
    // The form is one of the requests, so two in all leave 1 message, although activation ran
    // twice.
    infos = Responder().Requests().size() - 1;
    // The edit is invalid at first, so this OK only sets valid to true and the form stays open.
    // The second one finds it valid and closes.
    OkClick(true);
    openAfterFirst = SecondF->fOpen;
    OkClick(true);
    openAfterSecond = SecondF->fOpen;
    TModalReply reply;
    reply.modalResult = mrCancel;
    return reply;
  });
  EXPECT_TRUE(OpenSecondForm());
  EXPECT_EQ(infos, 1);
  // Text 0 belongs to the form, text 1 to the message.
  EXPECT_TRUE(Responder().Texts().value(1).startsWith("Begin by setting the start date"));
  EXPECT_TRUE(openAfterFirst);
  EXPECT_FALSE(openAfterSecond);
  EXPECT_TRUE(valid);
  Project->SetModule(TD);
}

// Activation re-applies the clipboard settings; the edit mode of the form's list must stay usable, and a
// quick edit (editing off while the mode waits) must stay as it is.
TEST_F(SecondForm, ActivationKeepsTheGridsEditingState) {
  Project->SetModule(DOM);
  Project->fTaskDO = DINewParameters;
  bool editingAfterActivation = false, quickEditingAfterActivation = true, modeKept = false;
  Responder().AnswerWith([&](const TModalRequest&) {
    Responder().Answer(mrOk);  // the "Begin by setting..." message
    SecondF->show();
    SetAsgEditMode(true);
    OnFormActivate();
    editingAfterActivation = GetAsg()->HasOption(goEditing);
    modeKept = AsgEditMode;
    // Builds the quick-edit state by hand: a column is set and editing is off while the edit mode
    // stays on. The second activation must not switch goEditing back on.
    AsgQuickEditCol = 1;
    GetAsg()->RemoveOption(goEditing);
    OnFormActivate();
    quickEditingAfterActivation = GetAsg()->HasOption(goEditing);
    AsgQuickEditCol = -1;
    SecondF->hide();
    TModalReply reply;
    reply.modalResult = mrCancel;
    return reply;
  });
  OpenSecondForm();
  EXPECT_TRUE(editingAfterActivation);
  EXPECT_TRUE(modeKept);
  EXPECT_FALSE(quickEditingAfterActivation);
  Project->SetModule(TD);
}

TEST_F(SecondForm, WhilePreparingAnEmailThePublishedTimetablesShowEmbeddedAndNotModal) {
  Project->SetModule(DOM);
  Project->fTaskDO = DRPublishedTimetables;
  // Set only around the call, since the flag is global. The form stays open after OpenSecondForm
  // has returned false, so the test must close it with OkClick(false) to get the main set back.
  GlobalActiveEmail = true;
  const int requests = Responder().Requests().size();
  EXPECT_FALSE(OpenSecondForm());
  GlobalActiveEmail = false;
  EXPECT_EQ(Responder().Requests().size(), requests);  // not run as a modal form
  EXPECT_FALSE(SecondF->isWindow());
  EXPECT_FALSE(SecondF->isModal());
  EXPECT_TRUE(SecondF->isVisibleTo(HomePageF));
  // An embedded form is placed in its parent's coordinates, so filling the home page means
  // matching its rect, which starts at 0, 0.
  EXPECT_EQ(SecondF->geometry(), HomePageF->rect());
  EXPECT_TRUE(SecondSetCurrent());
  OkClick(false);
  EXPECT_TRUE(MainSetCurrent());

  Project->fTaskDO = DRTeacherTotalsReports;  // otherwise a framed modal window again
  Open(TPTeachersOnOff, [] {
    EXPECT_TRUE(SecondF->isWindow());
    return mrCancel;
  });
  Project->SetModule(TD);
}

TEST_F(SecondForm, LeavingTheFirstAutoStaffingTabOffersToPutTeachersIntoTheClassesFaculties) {
  auto* teacher = new TTeacherTD("T", "Ann", false, false, 1, 0, 0, 0, 0, "", "", "", "", "", "", "T", "");
  TeacherList()->AddTeacher(teacher);
  auto* maths = new TFacultyTD("Maths", 1, 0, "", "", "MA");
  FacultyTDList->Add(maths);
  auto* rollClass = new TRollClassTD("7A", "7A", "", "", 1);
  RollClassList()->Add(rollClass);
  auto* classGroup = new TClassGroupTD(rollClass, 1, 0, 100, 0, 0, 0, 2, 1, "", "");
  ClassGroupList()->Add(classGroup);
  auto* algebra = new TClassNameTD("ALG", "ALG", "ALG", "ALG", "", "", "", "", "", nullptr, 1);
  ClassNameList()->Add(algebra);
  // Gives the class both a teacher and the faculty Maths, while the teacher is not in that
  // faculty; this mismatch is what the question is about.
  classGroup->AddClass(teacher, nullptr, "", 1, 0, nullptr, algebra)->SetFaculty(maths);
  const QString question = "Do you want teachers not in a class faculty tag to be assigned to that faculty?";

  QStringList texts;
  Open(TIAutoStaff, [&] {
    SecondF->tc1->setCurrentIndex(0);  // from the last tab: no question
    // Leaving tab 0 is what raises the question. No still lets the tab change but leaves the
    // faculty as it was, hence the "0" in texts.
    Responder().Answer(mrNo);
    SecondF->tc1->setCurrentIndex(1);
    texts << Responder().LastText() << QString::number(maths->ContainsTeacher(teacher));
    SecondF->tc1->setCurrentIndex(0);
    Responder().Answer(mrYes);
    // Yes leads to two boxes, the question and then the message with the count, so two answers are
    // queued.
    Responder().Answer(mrOk);
    SecondF->tc1->setCurrentIndex(2);
    texts << QString::number(maths->ContainsTeacher(teacher));
    OkClick(true);  // nothing left to ask
    return mrCancel;
  });
  EXPECT_EQ(texts, (QStringList{question, "0", "1"}));
  // Still the count message, which shows that the closing OK asked nothing more.
  EXPECT_EQ(Responder().LastText(), "1 teachers were assigned to the selected faculties.");
  slNotesClear();
}

}  // namespace
