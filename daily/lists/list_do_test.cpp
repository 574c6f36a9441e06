/*
 * Drives the display dispatch of the daily module and checks the title, the routine name and the
 * supplementary list it gives for a task. Each test picks a task with Task(), sets the RegD()
 * flags, header widgets or grid selection that the choice depends on, and then asks the dispatcher
 * or lets it fill Grid(). Much of that state is global, so Bulletins and RegCore are set and put
 * back inside the tests that use them. Routines are compared by their name as text, so renaming
 * one means changing the lists here as well.
 */
#include "daily/lists/list_do.h"

#include <gtest/gtest.h>

#include <QComboBox>

#include "core/global_values.h"
#include "core/reg_core.h"
#include "daily/lists/daily_lists_fixture_test.h"
#include "daily/model/reason_do.h"
#include "platform/radio_group.h"
#include "ui/dialogs/sort_form.h"
#include "ui/grid/supp_list_form.h"

namespace {

using DailyDisplayDispatch = TDailyListsTest;

// "Teachers Absent for " DAY: DATE on the fixture's active date.
QString On(const QString& AText) { return AText + "Day 1: Mon 1 Feb"; }

// Walks the task numbers from 0 to DRPublishedTimetables, not just those in the map, so a task
// that gains a title fails here until it is entered. Number 32, for one, has no entry and must
// give an empty title.
TEST_F(DailyDisplayDispatch, TitleOfEveryTaskWithTheActiveDayAndDate) {
  // The gaps in some titles are deliberate: no timetable item is shown, so "Teacher Timetable:  on
  // Day 1: Mon 1 Feb" has two spaces where the item's name would stand.
  const std::map<int, QString> titles = {
      {6, "Parameters"},
      {7, "Parameters"},
      {8, "Timetable Days"},
      {9, "Timetable Days Summary"},
      {10, "Cycle Details"},
      {11, "Unsupervised Lessons"},
      {12, "Teacher Absence Reasons"},
      {13, "Lesson Cancellation Reasons"},
      {14, "Room Availability Reasons"},
      {15, "Teachers"},
      {16, "Emergency Teachers"},
      {17, "Other Teachers"},
      {18, "Student List"},
      {19, "Reminders"},
      {20, On("Teachers Absent for ")},
      {21, "Teacher Calendar Activities"},
      {22, On("Emergency Teacher Calendar Activities ")},
      {23, On("Teacher Loads for ")},
      {24, "Student Calendar Activities"},
      {25, "Organise Student Activities"},
      {26, "Students At Activity: "},
      {27, "Activity Rooms"},
      {28, On("Room Availability for ")},
      {29, "Room Calendar Activities"},
      {30, On("Lesson Cancellations for ")},
      {31, On("Yard Duty Cancellations for ")},
      {33, On("Emergency Teacher Available for ")},
      {35, On("Gauge Teacher Requirements for ")},
      {37, On("Rooms Edited for ")},
      {41, On("Student Attendance Changes for ")},
      {42, "Teacher Lessons and Load"},
      {43, "Lesson Replacements"},
      {44, On("Lesson Cancellations on ")},
      {45, On("Teacher Activities Report on ")},
      {46, On("Emergency Teacher Activities Report on ")},
      {47, On("Student Activities Report on ")},
      {48, "Students at Activity : Mon 1 Feb"},
      {49, "Activity Class Lists : Mon 1 Feb"},
      {50, On("Room Activities Report on ")},
      {51, On("Absent Teachers on ")},
      {52, On("Replacement Teachers on ")},
      {53, "Teacher Changes"},
      {54, On("Unscheduled Teachers on ")},
      {55, On("Teacher Summary on ")},
      {56, QString::fromUtf8("Linked Files to View Teacher Totals \xEF\xBF\xBD Absences, Replacements and Calendar "
                             "Activities")},
      {57, "Teacher Timetable:  on Day 1: Mon 1 Feb"},
      {58, "Emergency Teacher Timetable:  on Day 1: Mon 1 Feb"},
      {59, On("Room Changes on ")},
      {60, On("Unscheduled Rooms on ")},
      {61, "Room Timetable:  on Day 1: Mon 1 Feb"},
      {62, On("Student Lesson Changes on ")},
      {63, "Linked Files to View Students at Activities"},
      {67, "Student Timetable:  on Day 1: Mon 1 Feb"},
      {68, On("Master Timetable: ")},
      {70, "Messages Mon 1 Feb"},
      {71, "File Statistics"},
  };
  for (int task = 0; task <= DRPublishedTimetables; ++task) {
    Task(TTaskDO(task));
    const auto title = titles.find(task);
    // The task number is streamed into the message because the loop would otherwise not tell which
    // task failed.
    EXPECT_EQ(TheListTitleDO(false), title == titles.end() ? QString() : title->second) << task;
  }
  // A worksheet tab takes the bare item name of the timetable tasks.
  for (TTaskDO task : {DRTeacherTimetables, DREmergencyTeacherTimetables, DRRoomTimetables, DRStudentTimetables}) {
    // The bare item name is empty here for the same reason that leaves the gap in the long titles.
    Task(task);
    EXPECT_EQ(TheListTitleDO(true), QString()) << task;
  }
  // The date format setting reaches the title: with 1 the date "Mon 1 Feb" is followed by the year
  // as "27".
  RegD()->fDateFormat = 1;
  Task(DPTeachersAbsent);
  EXPECT_EQ(TheListTitleDO(false), "Teachers Absent for Day 1: Mon 1 Feb 27");
}

TEST_F(DailyDisplayDispatch, TitlesByTabSectionAndBulletin) {
  // The combo box gets HeaderF as its parent, so Qt deletes it together with HeaderF. The letters
  // are mere fillers: the section is taken from the index, and index 6 selects the replacement
  // teachers.
  HeaderF->cb1 = new QComboBox(HeaderF);
  HeaderF->cb1->addItems({"a", "b", "c", "d", "e", "f", "g", "h"});
  Task(DRBulletinPreview);
  HeaderF->cb1->setCurrentIndex(6);
  EXPECT_EQ(TheListTitleDO(false), "Replacement Teachers Mon 1 Feb");
  EXPECT_EQ(CurrentListRoutineDO(), "ListDRReplacementTeachers");
  // The flag is held only around this one call, because the title checks further down expect it to
  // be off.
  Bulletins = true;
  const QString bulletin = TheListTitleDO(false);
  Bulletins = false;
  EXPECT_TRUE(bulletin.startsWith("Bulletin " + TDayTD::NameListFormatOf(CalDO->ActiveDay()) + " : ")) << bulletin.toStdString();
  // Qt uses index -1 for a combo box without a selection, which must give neither a title nor a
  // routine.
  HeaderF->cb1->setCurrentIndex(-1);
  EXPECT_EQ(TheListTitleDO(false), QString());
  EXPECT_EQ(CurrentListRoutineDO(), QString());  // no section: nothing is filled
}

// One task can lead to several routines. For teacher timetables both flags on give the list
// without changes, only today's timetable on gives the daily list, and both off give the
// individual timetable.
TEST_F(DailyDisplayDispatch, RoutinesChosenBySettingsAndViews) {
  Task(DRTeacherTimetables);
  RegD()->fDisplayTeacherTodaysTimetable = true;
  RegD()->fDisplayTeacherTimetableWithoutChanges = true;
  EXPECT_EQ(CurrentListRoutineDO(), "ListGRTeacherTimetablesNoChanges");
  RegD()->fDisplayTeacherTimetableWithoutChanges = false;
  EXPECT_EQ(CurrentListRoutineDO(), "ListDRTeacherTimetables");
  RegD()->fDisplayTeacherTodaysTimetable = false;
  EXPECT_EQ(CurrentListRoutineDO(), "ListTRIndividualTeacherTimetables");

  Task(DRUnscheduledTeachers);
  EXPECT_EQ(CurrentListRoutineDO(), QString());  // no item chosen in rg1
  // The radio group is made on demand by rg1Create(), so the check before this line runs without
  // any chosen item. Index 1 then picks the emergency variant.
  HeaderF->rg1Create()->SetItems({"Teachers", "Emergency"});
  HeaderF->rg1->SetItemIndex(1);
  EXPECT_EQ(CurrentListRoutineDO(), "ListDRUnscheduledEmergencyTeachers");
  // These four tasks share one grid routine, so a change to it shows in all of them.
  for (TTaskDO task : {DISelectDate, DITimetableDays, DICycleStartDates, DPActivityDates}) {
    Task(task);
    EXPECT_EQ(CurrentListRoutineDO(), "ListDITimetableDays") << task;
  }
}

// Keeps the pending list and the routine lookups in step: a written routine must be absent from
// the first and found by the second. A routine that is written but not registered, or registered
// but still listed as pending, fails here.
TEST_F(DailyDisplayDispatch, PendingListsAreExactlyTheRoutinesNotWritten) {
  const QStringList pending = PendingDailyLists();
  for (const char* built : {"ListDIParameters", "ListDITimetableDays", "ListDITimetableDaysSummary",
                            "ListDIUnSupervisedClasses", "ListDIAbsenceReasons", "ListDICancellationReasons",
                            "ListDIRoomAvailabiltyReasons", "ListDITeacherDetails", "ListDIPreviousTeacherDetails",
                            "ListDIEmergencyTeacherDetails", "ListDIStudentList", "ListDIReminderNotes",
                            "ListDPTeachersAbsent", "ListDPAllocateTeacherReplacementsTop",
                            "ListDPAllocateTeacherReplacementsBtm", "ListDRTeacherTimetables",
                            "ListGRTeacherTimetablesNoChanges", "ListDREmergencyTeacherTimetables",
                            "ListDRReplacementTeachers", "ListDRBulletinMessageList", "ListDRRoomChanges",
                            "ListFileStatistics", "ListFileViewDO", "ListTeacherUnCountedRepsCycle",
                            "ListDRPublishTimetables", "TimetableDataListDO",
                            "ListDRTeacherSummary", "ListDPRoomAvailability", "ListDPCancelLessons",
                            "ListDPCancelYardDuties", "ListDPEmergencyTeacherAvailability",
                            "ListDPGaugeTeacherRequirements", "ListDPAdjustTeacherLoads", "ListDPReassignRoomsTop",
                            "ListDPReassignRoomsBtm"}) {
    EXPECT_FALSE(pending.contains(built)) << built;
    EXPECT_NE(GridListRoutineDO(built), nullptr) << built;
  }
  for (const char* built : {"ListDRStudentTimetables", "ListDRStudentTimetablesNoChanges", "ListDRRoomTimetables",
                            "ListGRRoomTimetablesNoChanges", "ListDRAbsentTeachers", "ListDREmergencyTeachersAvailable",
                            "ListDRLessonCancellations", "ListDRTeacherActivitiesReport",
                            "ListDRStudentActivitiesReport", "ListDPStudentAttendanceChanges",
                            "ListDREmergencyTeacherActivitiesReport", "ListDRRoomActivitiesReport",
                            "ListDRUnscheduledTeachers", "ListDRUnscheduledEmergencyTeachers", "ListDRUnscheduledRooms",
                            "ListDRStudentLessonChanges", "ListDRAjustmentHistory",
                            "CreateListRUnscheduledTeachersForPeriod", "ListTRMasterTimetable",
                            "ListTRIndividualTeacherTimetables", "ListTRIndividualRoomTimetables",
                            "ListTRStudentTimetable"}) {
    EXPECT_FALSE(pending.contains(built)) << built;
    EXPECT_NE(GridListRoutineDO(built), nullptr) << built;
  }
  for (const char* built : {"ListDRStudentTotals", "ListDRStudentTotalsReportRollClassTotals",
                            "ListDRStudentTotalsReportStudentTotals", "ListDRStudentTotalsReportStudentActivityDetails"})
    EXPECT_TRUE(!pending.contains(built) && GridListRoutineDO(built)) << built;
  // Memo routines are looked up separately, since the grid lookup returns null for any name that
  // is not a grid routine.
  for (const char* memo : {"ListDRCheckLessonReplacements", "ListDRTeacherChanges"})
    EXPECT_TRUE(!pending.contains(memo) && MemoListRoutineDO(memo)) << memo;
  for (const char* built : {"ListDRTeacherTotals", "ListDRTeacherTotalsReport", "ListDREmergencyTeacherTotalsReport",
                            "ListDRTeacherTotalsReportAbsences", "ListDRTeacherTotalsReportAbsencesYD",
                            "ListDRTeacherTotalsReportReplacements", "ListDRTeacherTotalsReportActivities",
                            "ListDRTeacherTotalsReportSummary"}) {
    EXPECT_FALSE(pending.contains(built)) << built;
    EXPECT_NE(GridListRoutineDO(built), nullptr) << built;
  }
  // Every routine a task names is known: written, or listed as pending.
  for (int task = 0; task <= DRPublishedTimetables; ++task)
    for (const QString& name : TaskListRoutinesDO(TTaskDO(task)))
      EXPECT_TRUE(pending.contains(name) || GridListRoutineDO(name) || MemoListRoutineDO(name)) << name.toStdString();
  // This task names no routine at all, which is why the next test can use it to show an untouched
  // grid.
  EXPECT_FALSE(TaskHasListDO(DRTeacherLessons));
  EXPECT_FALSE(PendingSuppListSlots().contains("TheSuppListTitleDO"));
  // The sort dialog finds the daily lists it sorts.
  for (TSortType kind : {srAbsenceReasonDO, srCancelReasonDO, srRoomAvailablityReasonDO, srEmergencyTeachersDO,
                         srTeachersDO, srStudentsDO, srTeacherActivitiesDO, srEmergencyTeacherActivitiesDO,
                         srStudentActivitiesDO, srRoomActivitiesDO})
    EXPECT_TRUE(SortUnit::HasSortGrid(kind)) << kind;
}

// The marker cell tells "nothing ran" from "ran and wrote nothing", as any clearing of the grid
// would remove it. The second task then proves that the same call does fill the grid when the task
// has a routine.
TEST_F(DailyDisplayDispatch, ATaskWithoutAListLeavesTheGridAsPrepared) {
  Grid()->SetColCount(3);
  Grid()->SetCells(2, 0, "kept");
  Task(DRTeacherLessons);
  TheListAsgDO(Grid());
  EXPECT_EQ(Grid()->Cells(2, 0), "kept");
  Task(DITeacherAbsenceReasons);
  TheListAsgDO(Grid());
  EXPECT_EQ(Grid()->Cells(0, 0), "No reasons have been entered.");
}

TEST_F(DailyDisplayDispatch, SupplementaryListByTaskAndSetting) {
  // The show setting lives in RegCore, so the test makes its own and has to delete it at the end.
  RegCore = new TRegCore;
  Task(DPTeachersAbsent);
  Grid()->SetRowCount(3);
  EXPECT_TRUE(ShowSupplistDO(true));
  // With the setting off, only the call with TaskCheck false turns false. TaskCheck true asks
  // whether the task has such a list, whatever the setting says.
  RegCore->fSuppListShow = false;
  EXPECT_FALSE(ShowSupplistDO(false));
  EXPECT_TRUE(ShowSupplistDO(true));
  Task(DITeacherDetails);
  EXPECT_FALSE(ShowSupplistDO(true));
  Task(DPGaugeTeacherRequirements);
  Grid()->SetColCount(5);
  // For this task the answer depends on the selected cell: in the same row, column 2 gives no list
  // and column 4 gives one.
  Grid()->SetRow(1);
  Grid()->SetCol(2);
  EXPECT_FALSE(ShowSupplistDO(true));
  Grid()->SetCol(4);
  EXPECT_TRUE(ShowSupplistDO(true));
  // Cells are addressed column first, so this is column 0 of the selected row 1, whose text ends
  // the title.
  Grid()->SetCells(0, 1, "P3");
  EXPECT_EQ(TheSuppListTitleDO(false), "Available Teachers: P3");
  Task(DRStudentLessonChanges);
  EXPECT_FALSE(ShowSupplistDO(true));  // no current class
  Task(DINotesForm);
  EXPECT_EQ(TheSuppListTitleDO(false), "Important Information");
  delete RegCore;
  // The pointer is cleared after the delete so that later tests do not find a dangling global.
  RegCore = nullptr;
}

}  // namespace
