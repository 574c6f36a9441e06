/*
 * Checks the button tables of the three modules as data, then the live buttons they produce on the
 * home page's header. The plain tests look sets up directly and need no window; the fixture
 * ButtonSetsOnTheHeader builds the home page, opens a timetable module and clicks through
 * sbButtonClick. Routines are bound by slot name in a registry that outlives a test, so what a
 * test binds has to be unbound again in TearDown. Messages are answered by the scripted responder,
 * whose answer is queued before the click that opens the message.
 */
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QSet>
#include <QTabBar>
#include <QResizeEvent>
#include <QShortcut>
#include <QStyle>
#include <gtest/gtest.h>

#include "platform/grid/adv_string_grid.h"
#include "platform/grid/adv_string_grid_view.h"
#include "platform/secret_store.h"
#include "shell/button_sets_install.h"
#include "ui/frame/button_sets.h"
#include "daily/lists/button_sets_do.h"
#include "options/screens/button_sets_so.h"
#include "timetable/screens/button_sets_td.h"
#include "ui/frame/header_form.h"
#include "shell/home_page_form.h"
#include "ui/frame/program_glyphs.h"
#include "core/project.h"
#include "core/reg_core.h"
#include "shell/start_up.h"
#include "ui/frame/task_buttons.h"
#include "ui/frame/task_change.h"
#include "testing/scripted_responder.h"
#include "testing/test_environment.h"
#include "timetable/model/day_td.h"
#include "timetable/model/objects_td.h"
#include "ui/grid/a_string_grid_form.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "ui/grid/grid_forms_for_tests.h"
#include "ui/grid/second_form.h"

namespace {

QString Text(const char* AText) { return QString::fromUtf8(AText); }

// A missing set or a tag past its end fails the test but still returns a blank row, so the
// caller's comparisons go on without reading through a null pointer.
const TButtonRow& Row(const TButtonTable& ATable, int ATask, int ATag, int ATab = -1) {
  const TTaskButtons* set = FindTaskButtons(ATable, ATask, ATab);
  EXPECT_TRUE(set);
  EXPECT_LT(ATag, set ? set->Count : 0);
  static const TButtonRow none{"", "", "", "", ""};
  return set && ATag < set->Count ? set->Rows[ATag] : none;
}

// Unlike Row, this takes a missing set as a normal result, so that a case can expect none.
QString SetName(const TButtonTable& ATable, int ATask, int ATab = -1) {
  const TTaskButtons* set = FindTaskButtons(ATable, ATask, ATab);
  return set ? Text(set->SetName) : QString();
}

TEST(ButtonSets, EverySetIsWellFormedAndEveryActionIsDeclared) {
  InstallButtonSets();
  // Taken after the install, when the slots are declared and the available routines bound; what is
  // left is the list of actions still without a routine.
  const QStringList pending = PendingTaskRoutines();
  struct TModuleTable {
    const TButtonTable& table;
    int taskCount;
  };
  // The second value is one past a module's last task number, the exclusive upper bound for the
  // tasks its sets may name.
  const TModuleTable modules[] = {{ButtonTableSO(), SRFileStatistics + 1},
                                  {ButtonTableTD(), TRPublishHistory + 1},
                                  {ButtonTableDO(), DRPublishedTimetables + 1}};
  int rows = 0;
  for (const TModuleTable& module : modules) {
    for (int s = 0; s < module.table.Count; ++s) {
      const TTaskButtons& set = module.table.Sets[s];
      SCOPED_TRACE(Text(set.SetName).toStdString());
      EXPECT_GT(set.Task, 2);  // no set for the no-task value or the root task
      EXPECT_LT(set.Task, module.taskCount);
      // Starts empty for each set: a component name may return in another set, but not twice in
      // the same one.
      QSet<QString> names;
      for (int i = 0; i < set.Count; ++i, ++rows) {
        const TButtonRow& row = set.Rows[i];
        EXPECT_FALSE(Text(row.Caption).trimmed().isEmpty());
        EXPECT_FALSE(Text(row.Hint).isEmpty());
        if (*row.Name) {
          EXPECT_FALSE(names.contains(Text(row.Name))) << row.Name;
          names.insert(Text(row.Name));
        }
        // A picture is optional, but one that is named has to exist, or the button would show
        // without it.
        if (*row.Glyph) EXPECT_TRUE(HasProgramGlyph(Text(row.Glyph))) << row.Glyph;
        if (*row.Action) {
          EXPECT_TRUE(TaskRoutineDeclared(Text(row.Action))) << row.Action;
          // Two bools that must differ: an action is either bound or on the pending list, not both
          // and not neither.
          EXPECT_NE(TaskRoutineBound(Text(row.Action)), pending.contains(Text(row.Action))) << row.Action;
        } else {
          // Only this task may hold a row with an empty action; one in another set is reported as
          // a failure.
          EXPECT_EQ(set.Task, TITimetableClassesImport);  // its routine is still open
        }
      }
    }
  }
  // Without this, empty tables would pass, as the loops would check nothing.
  EXPECT_GT(rows, 0);
  EXPECT_FALSE(pending.contains("ClipBoardCut(true)"));
  EXPECT_FALSE(pending.contains("ClipBoardPaste"));
  EXPECT_FALSE(pending.contains("SetQuickEditCol(true)"));
  EXPECT_FALSE(pending.contains("DeleteRecord(true)"));
  // The counterpart of the four above: declared by a table, but with no routine bound to it by the
  // install.
  EXPECT_TRUE(pending.contains("AddItemShow(atTeacherNames)"));
  // An action is a routine taking the tag.
  EXPECT_FALSE(BindTaskRoutine<void()>("ClipBoardPaste", [] {}));
  // The refused binding with the wrong signature must not have removed the good one.
  EXPECT_TRUE(TaskRoutineBound("ClipBoardPaste"));
}

TEST(ButtonSets, RowsAndTheSetEachTaskFinds) {
  // Tags count from 0, so this is the third button of the set.
  const TButtonRow& quickEdit = Row(ButtonTableTD(), TITeacherNames, 2);
  EXPECT_EQ(Text(quickEdit.Caption), "&Quick Edit");
  EXPECT_EQ(Text(quickEdit.Name), "QuickEdit");
  EXPECT_EQ(Text(quickEdit.Glyph), "Edit");
  EXPECT_EQ(Text(quickEdit.Hint),
            "Assign value at cursor by clicking on selected cells in the highlighted column or clicking in the "
            "highlighted column then using the scroll wheel or up/down arrow keys (press ESC to end)");
  EXPECT_EQ(Text(quickEdit.Action), "SetQuickEditCol(true)");
  // The fixed argument is part of the slot's name, so this and SetQuickEditCol(true) are two slots
  // with separate bindings.
  EXPECT_EQ(Text(Row(ButtonTableTD(), TIPeriodDetails, 3).Action), "SetQuickEditCol(false)");
  EXPECT_EQ(Text(Row(ButtonTableTD(), TIRequirements, 5).Hint),
            "Refresh after saving or editing, \"Result\" and \"Remarks\" columns will be updated");
  EXPECT_EQ(Text(Row(ButtonTableTD(), TRIndividualTeacherTimetables, 1).Action), "OpenEmailForm");

  EXPECT_EQ(SetName(ButtonTableTD(), TRPublishHistory), "BtnTRPublishHistoryTimetableDataStore");
  EXPECT_EQ(FindTaskButtons(ButtonTableTD(), TRPublishHistory, -1)->Count, 5);
  EXPECT_EQ(Text(Row(ButtonTableTD(), TRPublishHistory, 3).Action), "ExportCorvelleTDV81(true, 0, true)");
  EXPECT_EQ(Text(Row(ButtonTableTD(), TRPublishHistory, 4).Action), "WizardShow(wtUploadPublishedTimetable, 3)");

  // Tasks with no set of their own.
  EXPECT_FALSE(FindTaskButtons(ButtonTableTD(), TRRURTimetables, -1));
  // No set at all gives null, and MakeTaskButtons then returns false.
  EXPECT_FALSE(FindTaskButtons(ButtonTableTD(), TITimetableDevelopmentModule, -1));
  EXPECT_FALSE(FindTaskButtons(ButtonTableSO(), SIParameters, -1));
  EXPECT_FALSE(FindTaskButtons(ButtonTableSO(), SRStudentsAssignedClasses, -1));
  const TTaskButtons* iCal = FindTaskButtons(ButtonTableDO(), DRTeacherTimetables, -1);
  ASSERT_TRUE(iCal);
  // A set with no rows is not the same as no set: the pointer is valid, and MakeTaskButtons
  // returns true after passing on empty lists.
  EXPECT_EQ(iCal->Count, 0);

  // Tasks that share a set: one routine, or the task's own.
  EXPECT_EQ(Text(Row(ButtonTableSO(), SIOCJoins, 1).Action), Text(Row(ButtonTableSO(), SIOCResources, 1).Action));
  // This task and the next have the same kind of button at tag 2, but each sorts its own records,
  // so the slots differ.
  EXPECT_EQ(Text(Row(ButtonTableDO(), DITeacherAbsenceReasons, 2).Action), "Sort(srAbsenceReasonDO)");
  EXPECT_EQ(Text(Row(ButtonTableDO(), DILessonCancellationReasons, 2).Action), "Sort(srCancelReasonDO)");
  EXPECT_EQ(Text(Row(ButtonTableDO(), DRStudentCalendarActivityDetails, 0).Action), "DRStudentTotalsUnit.LinkFile");
}

TEST(ButtonSets, SetsThatFollowTheSupplementaryTab) {
  // One lookup and the set name it should give. The cases cover a set bound to one tab, one whose
  // tabs have a gap (3 and 5 fit, 4 does not), tasks with a different set per tab, and sets that
  // fit any tab, which are also found with -1.
  struct TCase {
    const TButtonTable& table;
    int task, tab;
    const char* set;  // "" for none
  } cases[] = {
      {ButtonTableTD(), TITeachersCompareFiles, 0, "BtnTITeacherCompareFiles"},
      {ButtonTableTD(), TITeachersCompareFiles, 1, ""},
      {ButtonTableTD(), TITeachersCompareFiles, -1, ""},
      {ButtonTableSO(), SIStudentsCompareFiles, 0, "BtnSIStudentsFileCompare"},
      {ButtonTableSO(), SIStudentsCompareFiles, 2, ""},
      {ButtonTableDO(), DRTeacherTotalsReports, 3, "BtnEmailFullReport"},
      {ButtonTableDO(), DRTeacherTotalsReports, 5, "BtnEmailFullReport"},
      {ButtonTableDO(), DRTeacherTotalsReports, 4, ""},
      {ButtonTableDO(), DRTeacherTotalsReports, -1, ""},
      {ButtonTableTD(), TIAutoStaff, 0, "BtnTIAutoStaffClassTeachers"},
      {ButtonTableTD(), TPAutoStaff, 1, "BtnTIAutoStaffYardDuty"},
      {ButtonTableTD(), TPAutoStaffYD, 2, "BtnTIAutoStaffRestore"},
      {ButtonTableTD(), TPAutoStaffYD, -1, "BtnTIAutoStaffRestore"},
      {ButtonTableTD(), TIDayNames, 4, "BtnTIDayNames"},
  };
  for (const TCase& c : cases) EXPECT_EQ(SetName(c.table, c.task, c.tab), Text(c.set)) << c.task << " " << c.tab;
  // The same task and tag lead to different actions on tabs 0 and 1, which is why a click has to
  // look the set up with the current tab.
  EXPECT_EQ(Text(Row(ButtonTableTD(), TPAutoStaff, 1, 0).Action), "EditTeacherinClass");
  EXPECT_EQ(Text(Row(ButtonTableTD(), TPAutoStaff, 1, 1).Action), "EditTeacherInYardDuty");
}

// The home page as the program makes it, with a timetable file open and the sets installed.
class ButtonSetsOnTheHeader : public testing::Test {
protected:
  // The order counts: the home page is there before the sets are installed, and the timetable
  // objects exist before a test adds a day to them.
  void SetUp() override {
    HomePageF = new THomePageF;
    HomePageF->FormCreate();
    InstallButtonSets();
    CreateObjectsTD();
    const QString file = TestEnvironment::NewTempFolder() + "/School.tdf9";
    // Creates an empty file, so that the path given to the project really exists; the temporary
    // QFile closes it at the end of the statement.
    QFile(file).open(QIODevice::WriteOnly);
    Project->fFileTD = file;
    HomePageF->pc1->setCurrentWidget(HomePageF->tsTDModule);
  }
  void TearDown() override {
    // The bound routines capture this fixture, so leaving one behind would let a later click call
    // into a destroyed object. It also makes the slot pending again for the tests that expect
    // that.
    for (const QString& slot : fBound) UnbindTaskRoutine(slot);
    // The modules' installed button hooks are global as well, and are put back to their default
    // state.
    ButtonsSO = ButtonsTD = ButtonsDO = TButtonModule();
    FreeObjectsTD();
    ApplicationClose();
    delete HomePageF;
  }
  void Bind(const QString& ASlot) {
    // The slot name is captured by value, as the routine runs long after this call returns. Each
    // click is logged as slot and tag, "Sort(srDaysTD)/3" for instance.
    ASSERT_TRUE(BindTaskRoutine<TButtonRoutine>(
        ASlot, [this, ASlot](int ATag) { fCalls << ASlot + "/" + QString::number(ATag); }));
    fBound << ASlot;
  }
  static QStringList Captions() {
    QStringList captions;
    for (int i = 0; i < sbList().Count(); ++i) {
      // ClickTaskButton uses the tag as the row index, so a tag that differs from the position
      // would run another button's action.
      EXPECT_EQ(sbList().Items(i)->Tag(), i);
      captions << sbList().Items(i)->text();
    }
    return captions;
  }
  static void AddDay() { DayTDList->AddToList("Monday", "Mon", 1, 4, QString()); }

  TMemorySecretStore fSecrets;
  QStringList fBound, fCalls;
};

TEST_F(ButtonSetsOnTheHeader, ATaskShowsItsSetUnlessItsDataIsAbsentAndAClickRunsItsSlot) {
  // The table does have a set for this task; the buttons stay away because there is no day to work
  // on.
  TaskChangeTD(TIPeriodDetails);  // no days yet
  EXPECT_TRUE(sbList().isEmpty());
  EXPECT_FALSE(GetButtonDetailsTD());
  AddDay();
  TaskChangeTD(TIDayNames);
  EXPECT_EQ(Captions(), QStringList({"&Add Days", "&Delete Day", "&Edit Periods/Day for All Days", "&Sort Days"}));
  EXPECT_EQ(sbList().Items(3)->toolTip(), "Sort days");
  EXPECT_TRUE(ifsbButtonName("EditPeriods"));

  Bind("Sort(srDaysTD)");
  // Tag 3 is "&Sort Days", the fourth caption above.
  sbButtonClick(3);
  Responder().Answer(mrOk);
  sbButtonClick(1);  // pending: says so
  // The caption in the table is "&Delete Day"; the accelerator mark is removed for the message.
  EXPECT_EQ(Responder().LastText(), "Delete Day is not available yet.");
  sbButtonClick(9);  // no such button
  // One message in all: neither the bound click nor the tag outside the set opened one.
  EXPECT_EQ(Responder().Requests().size(), 1);
  EXPECT_EQ(fCalls, QStringList({"Sort(srDaysTD)/3"}));
  EXPECT_FALSE(PendingTaskRoutines().contains("Sort(srDaysTD)"));
  // No table declares this slot, so the binding is refused; a misspelt name is caught here instead
  // of staying unused.
  EXPECT_FALSE(BindTaskRoutine<TButtonRoutine>("Sort(srNoSuchKind)", [](int) {}));

  // The strip that held the buttons, and the combos' strip of a radio group, take no room without them.
  GetHeader()->rg1Create();
  GetHeader()->resize(900, 200);
  QResizeEvent resized(QSize(900, 200), QSize(800, 200));
  // Sent by hand because a widget that is not shown does not get its resize event at the resize
  // call.
  QApplication::sendEvent(GetHeader(), &resized);
  EXPECT_GT(GetHeader()->pnlFlwButtons->minimumHeight(), 0);
  EXPECT_GT(GetHeader()->pnlFlwCombos->minimumHeight(), 0);
  // A task with no set, so both strips have to give up the height they were just shown to have.
  TaskChangeTD(TRRURTimetables);
  EXPECT_TRUE(sbList().isEmpty());
  EXPECT_EQ(GetHeader()->pnlFlwButtons->minimumHeight(), 0);
  EXPECT_EQ(GetHeader()->pnlFlwCombos->minimumHeight(), 0);
}

TEST_F(ButtonSetsOnTheHeader, ButtonsFreedWithTheirHeaderLeaveTheList) {
  AddDay();
  TaskChangeTD(TIDayNames);
  // The list itself outlives the header, so the pointer can still be used after the delete below.
  TsbList* list = &sbList();
  ASSERT_EQ(list->Count(), 4);
  delete HeaderF;  // its buttons go with it
  EXPECT_TRUE(list->isEmpty());
  // Would delete the buttons a second time if the list had kept pointers to those the header
  // destroyed.
  list->Clear();  // frees nothing twice
}

TEST_F(ButtonSetsOnTheHeader, AClickCommitsTheCellBeingTypedBeforeItActs) {
  TGridFormsForTests forms;
  AddDay();
  TaskChangeTD(TIDayNames);
  TAdvStringGrid* asg = GetAsg();
  ASSERT_NE(asg, nullptr);
  TAdvStringGridView* view = asgF->CreateView();
  asg->SetColCount(2);
  asg->SetRowCount(2);
  // One heading row and one data row, so the cell edited below is (1, 1).
  asg->SetFixedRows(1);
  asg->AddOption(goEditing);
  asg->OnCanEditCell = [](int, int, bool& canEdit) { canEdit = true; };
  // Accepts whatever is typed, so that the result depends on when the commit happens and not on
  // validation.
  asg->OnCellValidate = [](int, int, QString&, bool& valid) { valid = true; };
  asg->SetCells(1, 1, "Mon");
  view->resize(300, 200);
  view->show();
  // Lets the view be shown and laid out before the focus is set and the editor opened in it.
  QApplication::processEvents();
  asg->FocusCell(1, 1);
  asg->ShowInplaceEdit();
  auto* line = qobject_cast<QLineEdit*>(view->EditorWidget());
  ASSERT_NE(line, nullptr);
  // Changes the editor only: the grid's cell still holds "Mon" until the edit is committed.
  line->setText("Mo");
  QString seen;
  // The routine reads the cell at the moment it runs, so "Mo" in seen proves that the commit came
  // first. Bind only logs calls, so the slot is bound directly here.
  ASSERT_TRUE(BindTaskRoutine<TButtonRoutine>("Sort(srDaysTD)", [&](int) { seen = asg->Cells(1, 1); }));
  // Entered by hand for TearDown to unbind, as the routine refers to locals of this test.
  fBound << "Sort(srDaysTD)";
  sbButtonClick(3);
  QApplication::processEvents();
  EXPECT_EQ(seen, "Mo");
  EXPECT_FALSE(asg->IsEditing());
}

TEST_F(ButtonSetsOnTheHeader, TheSupplementaryTabChoosesTheSetAndTheAction) {
  AddDay();
  TaskChangeTD(TITeachersCompareFiles);
  EXPECT_TRUE(sbList().isEmpty());  // the supplementary display has no tabs yet
  SecondF->tc1->addTab("Files");
  SecondF->tc1->addTab("Classes");
  SecondF->tc1->addTab("Loads");
  // Adding tabs is followed by an explicit rebuild, which picks the set for the tab that is
  // current now.
  CreateButtons();
  EXPECT_EQ(Captions(), QStringList({"&Link Timetable File", "&Remove Link", "&Select File", "&Weight"}));
  SecondF->tc1->setCurrentIndex(1);
  CreateButtons();
  EXPECT_TRUE(sbList().isEmpty());

  // Both are bound before the task changes, so that each click below is logged instead of opening
  // a message.
  Bind("EditTeacherinClass");
  Bind("EditTeacherInYardDuty");
  TaskChangeTD(TPAutoStaff);
  SecondF->tc1->setCurrentIndex(0);
  CreateButtons();
  sbButtonClick(1);
  SecondF->tc1->setCurrentIndex(1);
  CreateButtons();
  sbButtonClick(1);
  SecondF->tc1->setCurrentIndex(2);
  CreateButtons();
  EXPECT_EQ(Captions(), QStringList({"&Restore Teachers"}));
  // The set on this tab has a single button with tag 0, so tag 1 is out of range and must add no
  // third entry to the log.
  sbButtonClick(1);
  EXPECT_EQ(fCalls, QStringList({"EditTeacherinClass/1", "EditTeacherInYardDuty/1"}));
}

}  // namespace

namespace {

// The keys the header's hints promise act through the header's own controls.
TEST_F(ButtonSetsOnTheHeader, TheHeadersKeysDoWhatItsHintsSay) {
  AddDay();
  TaskChangeTD(TIDayNames);
  ASSERT_NE(HeaderF, nullptr);
  HomePageF->show();
  QApplication::processEvents();
  // Finds the header's shortcut with this key sequence and emits its signal directly, so the test
  // does not depend on keyboard focus. False means that no such shortcut exists.
  const auto press = [](const char* keys) {
    for (QShortcut* key : HeaderF->findChildren<QShortcut*>())
      if (key->key() == QKeySequence(QString::fromLatin1(keys))) return emit key->activated(), true;
    return false;
  };
  // The higher the digit, the lower the index: Ctrl+7 selects 2 and Ctrl+9 selects 0.
  const std::pair<const char*, int> sizes[] = {{"Ctrl+7", 2}, {"Ctrl+8", 1}, {"Ctrl+9", 0}};
  for (const auto& [keys, index] : sizes) {
    ASSERT_TRUE(press(keys)) << keys;
    // The stored setting and the combo box are both checked, as a key that changed just one would
    // leave the two apart.
    EXPECT_EQ(RegCore->fFontSizeMainGrid, index) << keys;
    EXPECT_EQ(HeaderF->cbFontSize->currentIndex(), index) << keys;
  }
  // Queued first, because the message opens inside the press and needs its answer there.
  Responder().Answer(mrOk);
  ASSERT_TRUE(press("Ctrl+P"));
  EXPECT_EQ(Responder().LastText(), "Print is not available yet.");
  Responder().Answer(mrOk);
  ASSERT_TRUE(press("Ctrl+D"));
  EXPECT_EQ(Responder().LastText(), "Display Settings is not available yet.");
  HomePageF->hide();
}

}  // namespace

namespace {

// The header's Home, Help and Print pictures are their own, not a folder or another command's picture.
TEST(ProgramGlyphs, HomeHelpAndPrintShowTheirOwnPictures) {
  // Icons cannot be compared with each other, so each is drawn at 16 by 16 and compared as pixels.
  const auto image = [](const QIcon& icon) { return icon.pixmap(16, 16).toImage(); };
  const QImage folder = image(qApp->style()->standardIcon(QStyle::SP_DirHomeIcon));
  const QImage home = image(ProgramGlyph("Home")), help = image(ProgramGlyph("Help")), print = image(ProgramGlyph("Print"));
  for (const QImage& picture : {home, help, print}) {
    // An empty picture would also differ from the folder, so it is ruled out separately.
    EXPECT_FALSE(picture.isNull());
    EXPECT_NE(picture, folder);
  }
  EXPECT_NE(home, help);
  EXPECT_NE(help, print);
  // Help must not fall back on the style's own help picture either.
  EXPECT_NE(help, image(qApp->style()->standardIcon(QStyle::SP_DialogHelpButton)));
}

}  // namespace
