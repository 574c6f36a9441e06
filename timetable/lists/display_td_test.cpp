/*
 * Checks how the current task, with its view or tab, selects a timetable list routine, title, memo
 * or click action. A case sets the task on the shared Project, prepares model data and the header
 * or second form, then calls a display function and looks at the grid, the memo, the model or the
 * recorded unit calls. Unit routines are reached through named slots, so a recorder bound to a
 * slot stands in for the unit and notes the arguments it gets. Project, the forms, the slots and
 * the notes are global, so the fixture installs the display after the header exists and undoes its
 * bindings before the next case.
 */
#include "timetable/lists/display_td.h"

#include <QPlainTextEdit>
#include <QSet>
#include <QTabBar>
#include <map>

#include "core/base_lists.h"
#include "core/grid_utils.h"
#include "core/messages.h"
#include "platform/grid/adv_string_grid.h"
#include "platform/radio_group.h"
#include "ui/frame/header_form.h"
#include "ui/frame/task_change.h"
#include "ui/frame/task_tree_td.h"
#include "timetable/lists/display_routing_td.h"
#include "ui/frame/button_sets.h"
#include "timetable/model/adjacent_allocation_td.h"
#include "timetable/model/model_fixture_test.h"
#include "timetable/model/rur_td.h"
#include "timetable/model/student_file_td.h"
#include "core/reg_core.h"
#include "ui/dialogs/data_absent.h"
#include "ui/grid/grid_forms_for_tests.h"
#include "ui/grid/second_form.h"

namespace {

// Every case starts with a header form that has no radio group yet, which is itself a state the
// display must cope with. View creates the group when a case needs one.
class TimetableDisplay : public TModelTest {
protected:
  void SetUp() override {
    TModelTest::SetUp();
    HeaderF = new THeaderF;
    InstallTimetableDisplay();
  }
  void TearDown() override {
    // The recorders hold pointers into fCalls and some bound lambdas capture a case's locals by
    // reference, so the slots have to be emptied here, while the fixture still exists, or a later
    // call could reach dead storage.
    UnbindTaskRoutines();
    // These routine tables are global too. Assigning an empty value drops the lambdas a case put
    // in, such as those reading its local sheet number.
    RequirementSheetsTD = {};
    DisplayTD = {};
    delete HeaderF;
    HeaderF = nullptr;
    // Noted roll class pairs would otherwise carry over and change the row count of the next pair
    // list.
    slNotesClear();
    TModelTest::TearDown();
  }
  // Sets the task number and nothing more: no form is rebuilt and no list is drawn, so a case has
  // to prepare the view, tab and grid itself.
  void Task(TTaskTD task) { Project->fTaskTD = task; }
  void View(int index) {
    // The group is created once and then reused. Its nine items make indexes 0 to 8 selectable,
    // which includes view 8, an index with no period list; -1 leaves no item selected.
    if (!HeaderF->rg1) HeaderF->rg1Create()->SetItems({"a", "b", "c", "d", "e", "f", "g", "h", "i"});
    HeaderF->rg1->SetItemIndex(index);
  }
  // Records the calls of a slot as "col,row,flag".
  QStringList& Record(const QString& slot) {
    // The lambda outlives this call, so it captures a pointer to the map's entry rather than a
    // local. Adding further slots to a std::map does not move existing entries, so both the
    // pointer and the returned reference stay good.
    QStringList* calls = &fCalls[slot];
    // Binding reports false for a slot name or signature it does not know, so a misspelt slot
    // fails here and not later as a puzzling empty list of calls.
    EXPECT_TRUE(BindTaskRoutine<TUnitRoutineTD>(slot, [calls](const TUnitCallTD& call) {
      *calls << QString("%1,%2,%3").arg(call.col).arg(call.row).arg(call.flag);
    }));
    return *calls;
  }
  TAdvStringGrid* Grid() const { return GetAsg(); }

  TGridFormsForTests fForms;
  std::map<QString, QStringList> fCalls;  // stable references
};

TEST_F(TimetableDisplay, EveryRoutineTheTableNamesIsWrittenPendingOrAUnitSlot) {
  const QStringList pending = PendingTimetableLists();
  // Names of the written lists, kept by hand. When the dispatch table names a new lists-unit
  // routine that is not reported as pending, it must be added here too.
  const QSet<QString> built = {"TimetableDataListTD", "ListTPCheckEntries", "ListFileViewTD",
                               "ListTIStudentsToClasses", "ListTIStudentsToBands", "ListTIClassesToStudents",
                               "ListTIStudentClassesSummary", "ListTIClassInformation",
                               "ListTIClassInformationShowAll", "ListTIClassDetails", "ListTIClassNames",
                               "ListTITeacherFacultyLoads", "ListTITeacherLoadsOutsideFaculty",
                               "ListTIClassesWithoutTeachers", "ListTIClassesMoreOneTeacher",
                               "ListTICompositeClasses", "ListTIYardDutySessionsAndLoads",
                               "ListTIYardDutySessionNames", "ListTIMRCGs", "ListTIBands", "ListTIRURs",
                               "ListTIAdjacentAllocations", "ListTISameTeacher", "ListTIGroupsSameColour",
                               "ListTIFacultyTags", "ListTITeachersInFaculties", "ListTITeachersInFacultiesTranspose",
                               "ListTIClassesInFaculties", "ListTIClassesinFacultiesTranspose",
                               "ListTIRoomsByFaculty", "ListTIStudentFiles", "ListTIStudentList",
                               "ListTIStudentFilesImport", "ListTITeacherNames", "ListTITeacherFaculties",
                               "ListTITeacherFacultyGroups", "CheckStudentFilesData",
                               "ListTIAllocationPeriodConstraints", "ListTIAllocationSpreadContraints",
                               "ListTIDayNames", "ListTIDoublePeriods", "ListTIFacultyGroupList",
                               "ListTIFacultyGroupNames", "ListTIFacultyNames", "ListTIMeetings",
                               "ListTIParametersGeneral", "ListTIPeriodDetails", "ListTIPeriodStartTimes",
                               "ListTIQuadruplePeriods", "ListTIRollClassNames", "ListTIRoomList", "ListTIRoomNames",
                               "ListTISiteMove", "ListTITriplePeriods", "ListTIUnscheduledDuties",
                               "ListTIYardDutyAreaNames", "ListTIYearLevelCodes", "ListTIRequirements",
                               "ListTPAutoAllocate", "ListTPBlockRollClassAllocations",
                               "ListTPBlockRollClassAllocationsTimetableView", "ListTPBlockedRoomsOnOff",
                               "ListTPBlockedTeachersOnOff", "ListTPCheckTimetable", "ListTPClashMatrix",
                               "ListTPGroupsUnavailable", "ListTPMatch3rdRC", "ListTPMatchingMatrix",
                               "ListTPMeetingAllocations", "ListTPMeetingsUnavailable", "ListTPRURNumbers",
                               "ListTPRollClassAllocations", "ListTPRoomAllocations", "ListTPRoomsOnOff",
                               "ListTPRoomsOnOffCompress", "ListTPRoomsUnavailable", "ListTPTeacherAllocations",
                               "ListTPTeachersOnOff", "ListTPTeachersOnOffCompress", "ListTPTeachersUnavailable",
                               "ListTPTighteningsByRooms", "ListTPUnscheduledRooms", "ListTPUnscheduledTeachers",
                               "ListTPEditRoomOnOff", "ListTPEditTeacherOnOff", "ListTPEditTimetable",
                               "ListTPAllocateYardDuties", "ListTPYardDutyAreasTeachersUnavailable",
                               "ListTPRURAllocations", "ListTIAutoStaffCheckAllocations", "ListTIAutoStaffCourses",
                               "ListTIAutoStaffTeacherChanges", "ListTIAutoStaffTeacherLoads",
                               "ListTIAutoStaffYardDuty", "ListTRPublishHistory", "ListTITeachersCompareAllotments",
                               "ListTITeachersCompareAllotmentsDetails", "ListTITeachersCompareAllotmentsShortList",
                               "ListTITeachersCompareClasses", "ListTITeachersCompareFiles",
                               "ListTITeachersCompareLoads", "ListTIRoomAllotmentsAll", "ListTITeacherLoads",
                               "ListTRClassFrequencyByGroupList", "ListTRClassFrequencyList", "ListTRClassList",
                               "ListTRClassTimetables", "ListTRClassesMoreOneRoom", "ListTRClassesMoreOneTeacher",
                               "ListTRFileStatistics", "ListTRIndividualClassTimetables",
                               "ListTRIndividualRollClassTimetables", "ListTRIndividualRoomTimetables",
                               "ListTRIndividualTeacherTimetables", "ListTRMasterTimetable",
                               "ListTRMeetingsTimetable", "ListTRRoomTimetables", "ListTRRoomsOnOff",
                               "ListTRRoomsOnOffCompress", "ListTRStudentTimetable", "ListTRTeacherLoads",
                               "ListTRTeacherOnOffList2", "ListTRTeacherOnOffListCompress2", "ListTRTeacherPeriods",
                               "ListTRTeacherTimetables", "ListTRTeachersAtMeetings", "ListTRUnscheduledRooms",
                               "ListTRUnscheduledRoomsAllDays", "ListTRUnscheduledTeachers",
                               "ListTRUnscheduledTeachersAllDays", "ListTRYardDutyTimetable",
                               "ListTRRollClassStatistics", "ListTRTeacherStatistics", "ListTRTotalLoadStatistics"};
  const QStringList unitSlots = TaskUnitSlotNamesTD();
  QSet<QString> used;
  // Walks the task numbers from NilT to TRPublishHistory, so a task placed after TRPublishHistory
  // would go unchecked unless this bound moves.
  for (int task = NilT; task <= TRPublishHistory; ++task)
    for (const QString& routine : TaskListRoutinesTD(TTaskTD(task))) {
      used.insert(routine);
      // A dot marks a unit routine, which has to match a bindable slot; a name without one has to
      // be a lists-unit routine.
      if (routine.contains('.'))
        EXPECT_TRUE(unitSlots.contains(routine)) << routine.toStdString();
      else
        EXPECT_TRUE(pending.contains(routine) || built.contains(routine)) << routine.toStdString();
    }
  // The reverse check: a pending name that no task uses is a stale entry. The names in built are
  // not checked this way.
  for (const QString& routine : pending) EXPECT_TRUE(used.contains(routine)) << routine.toStdString();
  for (TTaskTD task : {NilT, TINotesForm, TITeacherList, TPEditRUROnOff}) EXPECT_FALSE(TaskHasListTD(task));
  // A blocked twin uses the same routines as its partner, so only IsBlockedTaskTD tells the two
  // apart.
  EXPECT_EQ(TaskListRoutinesTD(TPBlockedTeacherAllocations), TaskListRoutinesTD(TPTeacherAllocations));
  EXPECT_TRUE(IsBlockedTaskTD(TPBlockedTeacherAllocations));
  EXPECT_FALSE(IsBlockedTaskTD(TPTeacherAllocations));
}

// While this holds, the pending branch of the case above can't excuse a name, and every lists-unit
// routine has to be in its built set.
TEST_F(TimetableDisplay, EveryListIsWritten) { EXPECT_EQ(PendingTimetableLists(), QStringList()); }

TEST_F(TimetableDisplay, TitlesTakeTheSelectionLabelsAndCurrentItems) {
  TTeacherTD* ann = Teacher("AB");
  Teacher("CD");
  RollClass("7A");
  ClassName("MA");
  MakeCycle(2, 3);
  // The casts give the three lists one element type, without which the braced list could not be
  // deduced. Including every item makes the titles say "All (n)" instead of counting a selection.
  for (TBaseNameList* list : {static_cast<TBaseNameList*>(TeacherList()), static_cast<TBaseNameList*>(RollClassList()),
                              static_cast<TBaseNameList*>(ClassNameList())})
    list->SetIncluded(true);
  Task(TITeacherNames);
  EXPECT_EQ(TheListTitleTD(false), "Teacher Names - Teachers selected: All (2)");
  // Items counts from 0, so this drops CD and leaves AB, the one name the title then shows in
  // brackets after "1 of 2".
  TeacherList()->Items(1)->fIncluded = false;
  EXPECT_EQ(TheListTitleTD(false), "Teacher Names - Teachers selected: 1 of 2 (" + ann->GetName() + ")");
  // Titles that are the same with and without the Excel tab flag. The spaces, the long dash and
  // the space before a semicolon are part of the expected text, and an empty list still reads as
  // "All (0)".
  const struct {
    TTaskTD task;
    QString title;
  } kFixed[] = {
      {TIFacultyGroups, "Faculty Groups "},
      {TIRoomAllotments, "Room Allotments – Rooms selected: All (0)"},
      {TRRoomOnOffList, "Room On/Off List  - Rooms selected: All (0)"},
      {TRRollClassStatistics, "Roll Class Load and Class Size Statistics - Roll Classes selected: All (1); "
                              "Teachers selected: 1 of 2 (" + ann->GetName() + ") ; Classes selected: All (1)"},
      {TIStudentClassesSummary, ""},
      {TRPublishHistory, ""},
  };
  for (const auto& c : kFixed) {
    Task(c.task);
    EXPECT_EQ(TheListTitleTD(false), c.title) << int(c.task);
    EXPECT_EQ(TheListTitleTD(true), c.title) << int(c.task);
  }
  // From here the flag matters: the full title carries a heading and the name in list format,
  // while the tab title is just the short code, 7A.
  Task(TRRollClassClassLists);
  EXPECT_EQ(TheListTitleTD(false), " Roll Class Class List: " + TheRollClassTDObj()->NameListFormat());
  EXPECT_EQ(TheListTitleTD(true), "7A");
  Task(TRAllClassLists);
  EXPECT_EQ(TheListTitleTD(false), " Class List: " + TheClassNameTDObj()->NameListFormat());
  // The twins differ on the tab: the blocked task gives the name in list format, the plain one
  // gives the code AB.
  Task(TPBlockedTeacherAllocations);
  EXPECT_EQ(TheListTitleTD(true), ann->NameListFormat());
  Task(TPTeacherAllocations);
  EXPECT_EQ(TheListTitleTD(true), "AB");
  EXPECT_EQ(TheListTitleTD(false), "Teacher Allocations: " + ann->GetName());
  Task(TPEditTimetable);
  EXPECT_EQ(TheListTitleTD(false), "Edit Timetable: Day 1");
  // With the model freed there are no current items to name, so the title has to come back empty
  // instead of reading them.
  FreeObjectsTD();
  EXPECT_EQ(TheListTitleTD(false), "");
}

TEST_F(TimetableDisplay, PeriodDetailsViewsChooseListAndTitle) {
  MakeCycle(1, 2);
  Task(TIPeriodDetails);
  // The view comes from the header's radio group, so without the group there is neither a routine
  // nor a title.
  EXPECT_EQ(CurrentListRoutineTD(), "");  // no radio group
  EXPECT_EQ(TheListTitleTD(false), "");
  // Views 0 to 2 share one list routine and differ only in title, so a change to that routine
  // touches all three. Index 8 and no selection (-1) give empty results.
  const struct {
    int view;
    const char* routine;
    const char* title;
  } kViews[] = {
      {0, "ListTIPeriodDetails", "Period Names"},
      {1, "ListTIPeriodDetails", "Period Codes"},
      {2, "ListTIPeriodDetails", "Period Loads"},
      {3, "ListTISiteMove", "Periods and Breaks suitable for Moving between Sites"},
      {6, "ListTIQuadruplePeriods", "Quadruple Periods"},
      {7, "ListTIPeriodStartTimes", "Start-Finish Times"},
      {8, "", ""},
      {-1, "", ""},
  };
  for (const auto& c : kViews) {
    View(c.view);
    EXPECT_EQ(CurrentListRoutineTD(), c.routine) << c.view;
    EXPECT_EQ(TheListTitleTD(false), c.title) << c.view;
  }
  // The loop ended on view -1, so no list routine is chosen here, and the footer left by an
  // earlier list must still be hidden.
  Grid()->SetFloatingFooterVisible(true);
  TheListAsgTD(Grid());
  EXPECT_FALSE(Grid()->FloatingFooterVisible());
}

TEST_F(TimetableDisplay, AutoStaffingShowsFourGridsThenTheCheckMemo) {
  SecondF = new TSecondF;
  // The tab order is the rule being checked: indexes 0 to 3 are grids and index 4 is the memo.
  for (const char* caption : {"Courses", "Yard Duty", "Loads", "Changes", "Check"}) SecondF->tc1->addTab(caption);
  Task(TPAutoStaff);
  SecondF->tc1->setCurrentIndex(2);
  EXPECT_FALSE(Project->FindIfTaskUsesMemo());
  EXPECT_EQ(CurrentListRoutineTD(), "ListTIAutoStaffTeacherLoads");
  EXPECT_EQ(TheListTitleTD(false), "Teacher Loads");
  SecondF->tc1->setCurrentIndex(4);
  EXPECT_TRUE(Project->FindIfTaskUsesMemo());
  // On the memo tab there is no current grid routine, yet the task's full routine list still
  // contains the check, because that list covers every tab.
  EXPECT_EQ(CurrentListRoutineTD(), "");
  EXPECT_EQ(TheListTitleTD(false), "Check");
  EXPECT_TRUE(TaskListRoutinesTD(TPAutoStaff).contains("ListTIAutoStaffCheckAllocations"));
  // The fixture does not own this form, so the case deletes it and clears the global pointer.
  delete SecondF;
  SecondF = nullptr;
}

TEST_F(TimetableDisplay, CheckBoxesSetThePeriodFlagOfTheirView) {
  MakeCycle(2, 6);
  Task(TIPeriodDetails);
  View(4);
  // The row is the day and the column is where the run starts, but the flag sits on the period
  // where the run ends. For doubles, column 3 in row 2 sets day 2, period 3 + 1 = 4. Period 3 and
  // the same period of day 1 must keep their flags.
  AsgChkBoxClickTD(3, 2, false);
  EXPECT_FALSE(Period(2, 4)->GetDoubles());
  EXPECT_TRUE(Period(2, 3)->GetDoubles());
  EXPECT_TRUE(Period(1, 4)->GetDoubles());
  View(6);
  // A quadruple ends three periods after its start, so column 3 sets period 3 + 3 = 6.
  AsgChkBoxClickTD(3, 2, false);
  EXPECT_FALSE(Period(2, 6)->GetQuadruples());
  EXPECT_TRUE(Period(2, 4)->GetQuadruples());
  View(3);
  // A site move is stored on the period after the gap: column 1 sets period 2.
  AsgChkBoxClickTD(1, 1, true);
  EXPECT_TRUE(Period(1, 2)->GetSiteMove());
  AsgChkBoxClickTD(9, 2, true);  // beyond the day: nothing to set

  AdjacentAllocationTDList->Add(new TAdjacentAllocationTD("A", "A", "", 1, 0, 0, 0, 0, 0, 0, 1, false));
  Task(TIAdjacentAllocations);
  // Here the row picks the allocation, counted from 1, and column 12 is the one tied to
  // fCanExceed.
  AsgChkBoxClickTD(12, 1, true);
  EXPECT_TRUE(AdjacentAllocationTDObj(1)->fCanExceed);
}

TEST_F(TimetableDisplay, ClicksCarriedOutByTheDisplay) {
  for (int i = 1; i <= 3; ++i) RURTDList->Add(new TRURTD("R" + QString::number(i), "R" + QString::number(i), "", i));
  Task(TIRURs);
  // Starting at 3 makes each later change visible. Row 0 is the heading and keeps the number. Row
  // 4 selects RUR 2 and row 1 selects RUR 1, so the row cannot be used directly as the RUR number.
  SetTheNumber(3, lnRURTD);
  AsgClickDisplayTD(1, 0);
  EXPECT_EQ(GetTheNumber(lnRURTD), 3);
  AsgClickDisplayTD(1, 4);
  EXPECT_EQ(GetTheNumber(lnRURTD), 2);
  AsgClickDisplayTD(1, 1);
  EXPECT_EQ(GetTheNumber(lnRURTD), 1);

  MakeCycle(3, 1);
  Task(TPCheckTimetable);
  sgRowCount(Grid(), 2);
  // The day is found from the name in column 1 of the row, although the click lands in column 4:
  // "D3" makes day 3 current.
  Grid()->SetCells(1, 2, "D3");
  Grid()->SetRow(2);
  AsgClickDisplayTD(4, 2);
  EXPECT_EQ(GetTheNumber(lnDayTD), 3);
}

TEST_F(TimetableDisplay, UnitRoutinesGetTheirArgumentsAndConditions) {
  EXPECT_FALSE(BindTaskRoutine<TUnitRoutineTD>("NoSuchUnit.FormatDisplay", [](const TUnitCallTD&) {}));
  MakeCycle(1, 1);

  // Both twins call the same unit routine, and the flag is the only thing that tells it which one
  // is shown: 1 for blocked, 0 for plain.
  QStringList& format = Record("TPTeacherAllocationsUnit.FormatDisplay");
  Task(TPBlockedTeacherAllocations);
  FormatDisplayTD();
  Task(TPTeacherAllocations);
  FormatDisplayTD();
  EXPECT_EQ(format, QStringList({"0,0,1", "0,0,0"}));

  QStringList& faculties = Record("TIFacultyGroupNamesUnit.EditFaculties");
  Task(TIFacultyGroups);
  // Column 2 is not an editing column for faculties, so only the double click in column 3 may be
  // recorded.
  AsgDblClickDisplayTD(2, 1);
  AsgDblClickDisplayTD(3, 1);
  EXPECT_EQ(faculties, QStringList({"3,1,0"}));

  QStringList& third = Record("ThirdRollClassClashInfo");
  Task(TPMatch3rdRC);
  // One of the two clicks gets through, and it arrives as 1,2 rather than as the clicked cell, so
  // the display converts grid positions before calling.
  AsgClickDisplayTD(2, 5);
  AsgClickDisplayTD(3, 4);
  EXPECT_EQ(third, QStringList({"1,2,0"}));

  QStringList& star = Record("StarComb");
  Task(TPClashMatrix);
  // One click is off the matrix diagonal and one is on it, and only one of them may start the
  // routine.
  AsgDblClickDisplayTD(3, 4);
  AsgDblClickDisplayTD(3, 3);
  EXPECT_EQ(star.size(), 1);

  QStringList& editCell = Record("TPEditTimetableUnit.sgClick");
  Task(TPEditTimetable);
  sgRowCount(Grid(), 3);
  sgColCount(Grid(), 3);
  // An arrow key carries no cell of its own, so the grid's current cell is what reaches the click
  // routine. The result tells the caller whether the task handled the key.
  Grid()->SetRow(2);
  Grid()->SetCol(1);
  EXPECT_TRUE(ArrowKeyResponseTD());
  EXPECT_EQ(editCell, QStringList({"1,2,0"}));
  Task(TIDayNames);
  EXPECT_FALSE(ArrowKeyResponseTD());

  // Only a task without a click routine shows the supplementary list of the clicked row.
  int suppLists = 0;
  // The supplementary list also depends on a setting in RegCore, so the object is made and the
  // setting switched on before the clicks.
  RegCore = new TRegCore;
  RegCore->fSuppListShow = true;
  ListRoutinesForTests.TheSuppList = [&suppLists](TAdvStringGrid*) { ++suppLists; };
  for (TTaskTD task : {TIDayNames, TIFacultyNames, TIRequirements, TPCheckTimetable}) {
    Task(task);
    AsgClickDisplayTD(1, 1);
  }
  EXPECT_EQ(suppLists, 1);
  delete RegCore;
  RegCore = nullptr;

  QStringList& settings = Record("TDisplaySettingsTDF.ShowModal");
  DisplaySettingsTD();
  EXPECT_EQ(settings.size(), 1);
  // A slot leaves the pending list once something is bound to it, as StarComb was above.
  EXPECT_TRUE(PendingTaskRoutines().contains("TITeacherNamesUnit.FormatDisplay"));
  EXPECT_FALSE(PendingTaskRoutines().contains("StarComb"));
}

TEST_F(TimetableDisplay, RoutinesTheEditRulesOrAButtonAlsoCallGetWhatTheirDeclarationTakes) {
  MakeCycle(1, 1);
  // A slot accepts only the signature it was declared with. This one takes a bool, so a routine
  // taking a unit call is refused.
  EXPECT_FALSE(BindTaskRoutine<TUnitRoutineTD>("TPTeacherAllocationsUnit.MakeUnAvailable", [](const TUnitCallTD&) {}));
  QStringList calls;
  ASSERT_TRUE(BindTaskRoutine<void(bool)>("TPTeacherAllocationsUnit.MakeUnAvailable",
                                          [&calls](bool value) { calls << QString("unavailable %1").arg(value); }));
  ASSERT_TRUE(BindTaskRoutine<TButtonRoutine>("TPEditTimetableUnit.EditCell",
                                              [&calls](int tag) { calls << QString("edit cell %1").arg(tag); }));
  ASSERT_TRUE(BindTaskRoutine<void()>("TIStudentsToClassesUnit.PasteIt", [&calls] { calls << "paste"; }));
  Task(TPTeacherAllocations);
  AsgDblClickDisplayTD(2, 1);
  Task(TPEditTimetable);
  AsgDblClickDisplayTD(2, 1);
  Task(TIStudentsToClasses);
  AsgDblClickDisplayTD(2, 1);
  // The double click itself supplies these arguments: false for the allocation and -1 as the
  // button tag. The paste slot takes none.
  EXPECT_EQ(calls, QStringList({"unavailable 0", "edit cell -1", "paste"}));
  // The result says whether a routine was bound. This call also runs the paste again, so it has to
  // come after the comparison above.
  EXPECT_TRUE(CallTaskUnitTD("TIStudentsToClassesUnit.PasteIt"));
  EXPECT_FALSE(CallTaskUnitTD("TIStudentsToBandsUnit.PasteIt"));  // unbound
}

TEST_F(TimetableDisplay, RequirementDoubleClicksFollowTheSheet) {
  MakeCycle(1, 1);
  Task(TIRequirements);
  int sheet = 1;
  // The lambda reads sheet by reference, so assigning 2 to it further down switches sheets without
  // binding again. Sheet 1 is the Constraint Report, as the heading lookup below returns 1 for
  // that name.
  RequirementSheetsTD.theFileNo = [&sheet] { return sheet; };
  RequirementSheetsTD.FindReqHeadingNumber = [](const QString& name) { return name == "Constraint Report" ? 1 : 2; };
  QStringList& from = Record("TIRequirementsUnit.ChangeFromConstraintReport");
  QStringList& result = Record("TIRequirementsUnit.EditTheConstraintReportResult");
  QStringList& to = Record("TIRequirementsUnit.ChangeToConstraintReport");
  QStringList& details = Record("TIRequirementsUnit.getDetails");
  Grid()->SetColCount(8);
  Grid()->SetRowCount(3);
  Grid()->SetRow(1);
  // A filled column 7 on the Constraint Report leads away from it. The recorded call holds only
  // the row; the column arrives as 0.
  Grid()->SetCells(7, 1, "x");
  Grid()->SetCol(7);
  AsgDblClickDisplayTD(7, 1);
  EXPECT_EQ(from, QStringList({"0,1,0"}));
  Grid()->SetCells(7, 1, "");
  // A text in column 3 that starts with "[" blocks editing of the result. The same double click
  // goes through once the bracket is gone.
  Grid()->SetCells(3, 1, "[note");
  Grid()->SetCol(4);
  AsgDblClickDisplayTD(4, 1);
  EXPECT_TRUE(result.isEmpty());
  Grid()->SetCells(3, 1, "note");
  AsgDblClickDisplayTD(4, 1);
  EXPECT_EQ(result, QStringList({"0,1,0"}));
  // On another sheet the same cell leads the opposite way, to the Constraint Report. Column 2
  // opens the details, and there the column is passed along with the row.
  sheet = 2;
  Grid()->SetCells(7, 1, "x");
  Grid()->SetCol(7);
  AsgDblClickDisplayTD(7, 1);
  EXPECT_EQ(to, QStringList({"0,1,0"}));
  Grid()->SetCol(2);
  AsgDblClickDisplayTD(2, 1);
  EXPECT_EQ(details, QStringList({"2,1,0"}));
}

TEST_F(TimetableDisplay, FormattingShowsTheAbsentDataMessageOrTheList) {
  Project->fFileTD = "open.sof9";  // absent data counts only with a file open
  Task(TIPeriodDetails);          // no days yet
  // Old content shows that the message replaces the list: the grid shrinks to one row whose first
  // cell holds the text. The message also names the branch where the missing days are entered.
  Grid()->SetCells(0, 0, "old");
  FormatDisplay();
  EXPECT_EQ(Grid()->RowCount(), 1);
  EXPECT_EQ(Grid()->Cells(0, 0), DataAbsentMessageTD());
  EXPECT_TRUE(DataAbsentMessageTD().contains(BranchLabelFromTaskTD(TIDayNames)));

  // A task whose unit is not bound yet is listed as it stands, and an editable one goes into edit mode.
  int listed = 0;
  // Counts the calls and still runs the real list routine, so the formatting that follows works on
  // a filled grid.
  ListRoutinesForTests.TheListAsg = [&listed](TAdvStringGrid* asg) {
    ++listed;
    TheListAsgTD(asg);
    sgRowCount(asg, 2);
  };
  Teacher("AB");
  Task(TITeacherNames);
  FormatDisplay();
  EXPECT_EQ(listed, 1);
  EXPECT_TRUE(GetAsgEditMode());
  // Edit mode is switched off so that the state left by the unbound run does not carry into the
  // bound one.
  SetAsgEditMode(false);
  QStringList& unit = Record("TITeacherNamesUnit.FormatDisplay");
  // Once the unit is bound it takes over the formatting, so the direct listing must not run as
  // well and its count stays at 1.
  FormatDisplay();
  EXPECT_EQ(unit.size(), 1);
  EXPECT_EQ(listed, 1);

  // After the model is freed the formatting has to stop early: the bound unit is not called and
  // the grid keeps its text.
  FreeObjectsTD();
  Grid()->SetCells(0, 0, "kept");
  FormatDisplayTD();
  EXPECT_EQ(unit.size(), 1);
  EXPECT_EQ(Grid()->Cells(0, 0), "kept");
}

TEST_F(TimetableDisplay, MemoTasksFillTheMemo) {
  QPlainTextEdit memo;
  memo.setPlainText("old");
  // This task has no memo routine, so the memo is emptied and does not keep the text of the task
  // before it.
  Task(TINotesForm);
  TheListMemoTD(&memo);
  EXPECT_EQ(memo.toPlainText(), "");
  Task(TIStudentDataCheck);
  TheListMemoTD(&memo);
  // The check creates this list when it runs. Stopping here if it is null protects the
  // dereferences below.
  ASSERT_TRUE(slStudentFileCheck);
  EXPECT_FALSE(slStudentFileCheck->isEmpty());
  EXPECT_EQ(memo.toPlainText(), slStudentFileCheck->join('\n'));
  QStringList& clashes = Record("TPBlockRollClassAllocationsUnit.ListTPVerticalClashes");
  // This memo text belongs to a unit, so the display has to call the unit's slot.
  Task(TPRollClassClashesVerticalPre);
  TheListMemoTD(&memo);
  EXPECT_EQ(clashes.size(), 1);
}

TEST_F(TimetableDisplay, EditableTasks) {
  const struct {
    TTaskTD task;
    bool editable;
  } kTasks[] = {{TIParametersGeneral, true}, {TIFacultyGroups, true},      {TIFacultyGroupList, false},
                {TITeacherList, true},       {TITeacherSort, false},       {TIYardDutyAreaNames, true},
                {TIRequirements, true},      {TPTighteningsByRooms, false}, {TPMeetingsUnavailable, true},
                {TPCheckTimetable, false},   {TRPublishHistory, true}};
  // The timetable rule and the shell's general one are both asked, which also proves that
  // installing the display connected the two.
  for (const auto& c : kTasks) {
    Task(c.task);
    EXPECT_EQ(CanEditTaskTD(), c.editable) << int(c.task);
    EXPECT_EQ(CanEditTask(), c.editable) << int(c.task);
  }
}

TEST_F(TimetableDisplay, ClashMatrixPairsListsTheNotedPairs) {
  // With no pairs noted the grid is a single cell with a message and no heading row.
  ListTPClashMatrixRollClassPairs(Grid());
  EXPECT_EQ(Grid()->RowCount(), 1);
  EXPECT_EQ(Grid()->Cells(0, 0), "There are no roll class pairs that cannot be matched.");
  // A note is split at the comma and not trimmed, so the space in "7A, 7B" stays in the second
  // cell as " 7B". Two notes and the heading make three rows.
  slNotesAdd("7A, 7B");
  slNotesAdd("8C,9D");
  ListTPClashMatrixRollClassPairs(Grid());
  EXPECT_EQ(Grid()->RowCount(), 3);
  EXPECT_EQ(Grid()->Rows(0), QStringList({"No", "Roll Class", "Roll Class"}));
  EXPECT_EQ(Grid()->Rows(1), QStringList({"1", "7A", " 7B"}));
  EXPECT_EQ(Grid()->Rows(2), QStringList({"2", "8C", "9D"}));
  EXPECT_EQ(Grid()->FixedCols(), 1);
  EXPECT_EQ(Grid()->FixedRows(), 1);
}

}  // namespace
