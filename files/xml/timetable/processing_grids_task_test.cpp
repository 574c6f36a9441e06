// The processing grids on the sample school: the edit-timetable grid and the edit on/off grids show
// the sample's placements, the yard-duty grid its duty, the timetable check a clash added to the copy,
// and the compare lists a class given another teacher in a linked copy.
#include <gtest/gtest.h>

#include <QTabBar>

#include "files/version8/compare_arrays_td.h"
#include "files/xml/timetable/sample_task_fixture_test.h"
#include "timetable/lists/check_timetable_td.h"
#include "timetable/lists/compare_file_lists_td.h"
#include "timetable/lists/edit_timetable_td.h"
#include "timetable/lists/yard_duty_allocation_lists_td.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/day_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/student_file_td.h"
#include "timetable/model/teacher_td.h"
#include "timetable/model/yard_duty_td.h"

namespace {

using ProcessingGridsTask = TSampleTaskTest;

// Every placed class of the day: the group's allocated periods on that day.
QList<std::pair<TClassTD*, TPeriodTD*>> PlacedOn(const TDayTD* ADay) {
  // A group allocated to two periods of the day adds each of its classes twice, once per period.
  // The order follows GroupTDList, so the first() taken by later tests is a class of the first
  // group placed on that day.
  QList<std::pair<TClassTD*, TPeriodTD*>> placed;
  for (TGroupTD* group : GroupTDList->Records())
    for (const TPeriodAllocatedTD* a : group->_ListPeriodsAllocated)
      if (a->fPeriod && a->fPeriod->fDay == ADay)
        for (TClassGroupTD* cg : group->GetListClassGroups())
          for (TClassTD* c : cg->ListClasses()) placed.append({c, a->fPeriod});
  return placed;
}

TEST_F(ProcessingGridsTask, TheEditTimetableShowsEveryPlacementOfTheDay) {
  // The day is chosen by a number counted from 1, while Item(0) below counts from 0; both mean the
  // first day.
  SetTheNumber(1, lnDayTD);
  const QList<std::pair<TClassTD*, TPeriodTD*>> placed = PlacedOn(DayList()->Item(0));
  // With nothing placed, the loop below would pass without checking a cell.
  ASSERT_FALSE(placed.isEmpty());
  ListTPEditTimetable(Asg());
  // Finds the topmost row of a roll class by the code in column 0, skipping the header row. The -1
  // for a missing code fails the ASSERT_GE below before it can be used as a row.
  auto firstRow = [](const QString& code) {
    for (int row = 1; row < Asg()->RowCount(); ++row)
      if (Asg()->Cells(0, row) == code) return row;
    return -1;
  };
  for (const auto& [c, period] : placed) {
    const int first = firstRow(c->GetClassGroup()->GetRollClass()->GetCode());
    ASSERT_GE(first, 1);
    // Each period takes three columns from column 1, so period 1 starts at column 1 and period 2
    // at 3 * 2 - 2 = 4. The class name stands in the first of the three and the teacher in the
    // third. GetRow counts from 1, hence the - 1.
    const int row = first + c->GetRow() - 1, col = 3 * period->GetPeriodNo() - 2;
    TTeacherTD* teacher = c->TeacherFromPeriod(period);
    EXPECT_EQ(Asg()->Cells(col, row).trimmed(), c->ClassNameFromPeriod(period)->NameListFormat());
    EXPECT_EQ(Asg()->Cells(col + 2, row).trimmed(), teacher ? teacher->NameListFormat() : QString());
  }
  EXPECT_EQ(Asg()->Cells(1, 0), PeriodTDObj(1)->NameListFormat());
  EXPECT_EQ(Asg()->FixedRows(), 1);
}

TEST_F(ProcessingGridsTask, TheEditOnOffGridsMarkTheCurrentClassWhereItIsPlaced) {
  const auto [c, period] = PlacedOn(DayList()->Item(0)).first();
  TheClassTDObj = c;
  SetTheNumber(period->GetOrderNo(), lnPeriodTD);
  ListTPEditTeacherOnOff(Asg());
  // Period columns start at 6 here, so order number 1 gives column 6. The room grid below has one
  // leading column fewer and starts at 5.
  const int col = 6 + period->GetOrderNo() - 1;
  EXPECT_EQ(Asg()->Cells(col, 1).trimmed(), "A");
  if (TTeacherTD* t = c->TeacherFromPeriod(period)) {
    // Row 1 is the class's own row, so the search for the teacher's order number starts at 2. A
    // miss ends at RowCount, which the assertion catches before the row is read.
    int row = 2;
    while (row < Asg()->RowCount() && Asg()->Cells(0, row) != QString::number(t->GetOrderNo())) ++row;
    ASSERT_LT(row, Asg()->RowCount());
    EXPECT_EQ(Asg()->Cells(col, row).trimmed(), "A");
    EXPECT_GE(Asg()->Ints(2, row), 1);
  }
  // This refills the same grid, so the checks on the teacher grid have to come before it.
  ListTPEditRoomOnOff(Asg());
  EXPECT_EQ(Asg()->Cells(col - 1, 1).trimmed(), "A");
  EXPECT_EQ(Asg()->Cells(1, 0), c->ClassNameFromPeriod(period)->GetCode());
  // The current class is shared state and would otherwise still point at this test's class.
  TheClassTDObj = nullptr;
}

TEST_F(ProcessingGridsTask, TheYardDutyGridShowsTheSamplesDuty) {
  ASSERT_EQ(YardDutyList()->Count(), 1);
  const TYardDutyTD* duty = YardDutyList()->Items(0);
  RegT->fTPYardDutyShowAllDays = true;
  ListTPAllocateYardDuties(Asg());
  const int F = Asg()->FixedCols();
  QStringList sessionCells;
  for (int col = F; col < Asg()->ColCount(); ++col)
    if (!Asg()->Cells(col, 1).isEmpty()) sessionCells << Asg()->Cells(col, 1);
  // The one duty gives one filled cell: "0" if it has a teacher, "1" if it still needs one.
  // Comparing the whole list also fails on an extra session cell.
  EXPECT_EQ(sessionCells, QStringList({duty->GetTeacher() ? "0" : "1"}));
  if (TTeacherTD* t = duty->GetTeacher()) {
    int row = 2;
    while (row < Asg()->RowCount() && Asg()->Cells(0, row) != QString::number(t->GetOrderNo())) ++row;
    ASSERT_LT(row, Asg()->RowCount());
    EXPECT_TRUE(Asg()->Rows(row).contains(duty->GetArea()->NameListFormat()));
  }
}

TEST_F(ProcessingGridsTask, TheTimetableCheckListsAClashAddedToTheCopy) {
  ListTPCheckTimetable(Asg());
  const int before = Asg()->RowCount();
  // A second group into a period where the first group's teacher teaches.
  const auto [c, period] = PlacedOn(DayList()->Item(0)).first();
  TTeacherTD* teacher = c->GetTeacher();
  ASSERT_NE(teacher, nullptr);
  // The group must be another one of the same teacher and still free in the period, or allocating
  // it would add no clash. The loop does not stop at a match, so the last fitting group is used.
  TGroupTD* other = nullptr;
  for (TClassTD* x : *ClassList())
    if (x->GetTeacher() == teacher && x->GetClassGroup()->GetGroup() != c->GetClassGroup()->GetGroup() &&
        !x->GetClassGroup()->GetGroup()->IfPeriodAllocated(period))
      other = x->GetClassGroup()->GetGroup();
  ASSERT_NE(other, nullptr);
  other->AllocatePeriod(period, true);
  // The grid holds what was found when it was filled, so the check has to run again after the
  // allocation.
  ListTPCheckTimetable(Asg());
  EXPECT_GT(Asg()->RowCount(), before == 1 ? 1 : before);
  QStringList teacherRows;
  for (int row = 1; row < Asg()->RowCount(); ++row)
    if (Asg()->Cells(3, row) == "Teacher" && Asg()->Cells(2, row) == period->NameListFormat())
      teacherRows << Asg()->Cells(4, row);
  EXPECT_TRUE(teacherRows.contains(teacher->NameListFormat()));
}

TEST_F(ProcessingGridsTask, TheCompareListsShowAClassGivenAnotherTeacherInALinkedCopy) {
  // The copy: one class of the first teacher goes to another teacher.
  const QString linked = TestEnvironment::NewTempFolder() + "/linked.tdf9";
  ASSERT_TRUE(QFile::copy(fFile, linked));
  // QFile::copy carries the source's permissions over, so a copy of a read-only sample could not
  // be saved.
  QFile::setPermissions(linked, QFile::ReadOwner | QFile::WriteOwner);
  // Open() reads the path in fFile, which therefore points at the copy for the edit and back at
  // the sample afterwards.
  const QString open = fFile;
  fFile = linked;
  ASSERT_TRUE(Open());
  TClassTD* moved = nullptr;
  for (TClassTD* c : *ClassList())
    if (c->GetTeacher() && c->GetClassName() && !moved) moved = c;
  ASSERT_NE(moved, nullptr);
  // Codes are kept as text because the checks run after the sample is opened again, when the
  // copy's objects are no longer the loaded ones.
  const QString from = moved->GetTeacher()->GetCode();
  TTeacherTD* to = nullptr;
  for (TTeacherTD* t : TeacherTDList->Records())
    if (t != moved->GetTeacher() && !to) to = t;
  ASSERT_NE(to, nullptr);
  const QString toCode = to->GetCode();
  // The text the allotment grid shows for a class: codes 7A and MAT with 4 periods give "7A MAT
  // (4)".
  const QString item = moved->GetClassGroup()->GetRollClass()->GetCode() + ' ' + moved->GetClassName()->GetCode() +
                       " (" + QString::number(moved->GetClassGroup()->GetPeriods()) + ")";
  moved->SetTeacher(to);
  ASSERT_TRUE(TSaveTDControl::SaveData(linked));
  fFile = open;
  ASSERT_TRUE(Open());

  // Beside the sample's own link, a file that is not there.
  const int no = TeacherFileTDList->Count() + 1;
  TeacherFileTDList->Add(new TTeacherFileTD(linked, "", "", 10, no));
  SetTheNumber(no, lnTeacherFileTD);
  TSecondDisplaySet second;
  // QTabBar ignores an index it has no tab for, so the tabs must exist before index 4 is selected
  // below.
  for (int k = 0; k < 6; ++k) SecondF->tc1->addTab(QString::number(k));
  ListTITeachersCompareFiles(Asg());
  EXPECT_EQ(Asg()->Rows(no).mid(2, 2), QStringList({"Selected", "Not Required"}));
  ListTITeachersCompareAllotments(Asg());
  QStringList current, selected;
  // Rows come in pairs, 1 and 2, then 3 and 4: the open file's classes above, the linked file's
  // below, both from column 4. The teacher's code is read from the upper row for both.
  for (int row = 1; row + 1 < Asg()->RowCount(); row += 2) {
    const QStringList first = Asg()->Rows(row).mid(4), second = Asg()->Rows(row + 1).mid(4);
    if (first.contains(item)) current << Asg()->Cells(2, row);
    if (second.contains(item)) selected << Asg()->Cells(2, row);
  }
  // Equality, not contains: in each file the class may appear under one teacher only.
  EXPECT_EQ(current, QStringList({from}));
  EXPECT_EQ(selected, QStringList({toCode}));
  ListTITeachersCompareAllotmentsShortList(Asg());
  EXPECT_EQ(Asg()->RowCount(), 5);  // the two teachers, two rows each
  SecondF->tc1->setCurrentIndex(4);
  ListTITeachersCompareLoads(Asg());
  EXPECT_EQ(Asg()->Cells(4, 0), "linked.tdf9");  // the sample's missing link adds no column
  EXPECT_EQ(Asg()->Cells(5, 0), "Weighted Average");
  // Equal loads in both files of weight 10 average to that load.
  int equal = 0;
  for (int row = 1; row < Asg()->RowCount() - 2; ++row)
    if (Asg()->Cells(3, row) == Asg()->Cells(4, row)) {
      ++equal;
      // With a load of 18 in both files, (18 * 10 + 18 * 10) / 20 = 18.
      EXPECT_DOUBLE_EQ(Asg()->Cells(5, row).toDouble(), Asg()->Cells(3, row).toDouble()) << row;
    }
  // Without one equal pair, the average would never have been checked.
  EXPECT_GT(equal, 0);
  FreeObjectsCompareTD();
}

}  // namespace
