/*
 * Builds one teacher's week in memory and compares the whole list as text, cell by cell. The
 * commitments are chosen so that each rule for leaving out a load is met once: a shared period, a
 * period with a lesson and a meeting without a period. A second teacher's entries show that only
 * the selected teacher's are listed.
 */
#include "viewers/version9/teacher_supp_list_qv.h"

#include "timetable/model/meeting_td.h"
#include "timetable/model/unscheduled_duty_td.h"
#include "viewers/version9/viewer_day_fixture_test.h"

namespace {

using ListsQV::ListTRIndividualTeacherTimetablesSuppList;

// AL teaches maths at D1P1, D1P2 and D2P1 (a class load of 3.00), has two meetings at
// D1P3, one at D1P1 when teaching and one not placed, the Oval duty at lunch after D1P2 (0.50), a duty
// at lunch without an area, and an unscheduled duty of 0.25. BO has a meeting and an unscheduled duty.
class TeacherSuppList : public TViewerDayTest {
protected:
  void SetUp() override {
    TViewerDayTest::SetUp();
    al = Teacher("AL");
    bo = Teacher("BO");
    // Lessons and yard duty sessions are set up ahead of Build, which turns them into allocations
    // and the timeline; the teacher is selected last.
    Lesson("7A", "MA", al, nullptr, {{1, 1}, {1, 2}, {2, 1}});
    Meeting("Staff", Period(1, 3), {al, bo});
    Meeting("Faculty", Period(1, 3), {al});
    Meeting("Sport", Period(1, 1), {al});
    Meeting("Board", nullptr, {al});
    Meeting("Office", Period(1, 2), {bo});
    auto* oval = new TYardDutyAreaTD("Oval", "OV", "", 1, 1);
    YardDutyAreaList()->Add(oval);
    lunch = new TYardDutySessionTD(Period(1, 2), false, 1, 1, "", "", "Lunch");
    YardDutySessionList()->Add(lunch);
    // The cast gives both elements of the braced list one type; with a bare nullptr the loop would
    // not compile.
    for (TYardDutyAreaTD* area : {oval, static_cast<TYardDutyAreaTD*>(nullptr)}) {
      auto* duty = new TYardDutyTD(lunch, area, 50, "");
      duty->fTeacher = al;
      YardDutyList()->Add(duty);
    }
    UnscheduledDutyList()->Add(new TUnscheduledDutyTD("Library", "LIB", "AL", "", 25, 1));
    UnscheduledDutyList()->Add(new TUnscheduledDutyTD("Bus", "BUS", "BO", "", 40, 2));
    Build();
    Select(al, lnTeacherQV, TeacherList());
  }
  // Each meeting has a load of 100, shown as 1.00. The name also serves as the code, by which M
  // finds the meeting again. A null period makes a meeting that is not placed.
  static void Meeting(const QString& name, TPeriodTD* period, const QList<TTeacherTD*>& teachers) {
    auto* meeting = new TMeetingTD(name, name, "", 100, MeetingList()->Count() + 1);
    meeting->fPeriod = period;
    for (TTeacherTD* teacher : teachers) meeting->AddTeacher(teacher);
    MeetingList()->Add(meeting);
  }
  QStringList Rows() const {
    QStringList rows;
    for (int row = 0; row < Grid()->RowCount(); ++row) rows << Row(row).join("|");
    return rows;
  }
  static QString M(const QString& name) { return static_cast<TMeetingTD*>(MeetingList()->ObjectFromCode(name))->NameListFormat(); }

  TTeacherDO *al = nullptr, *bo = nullptr;
  TYardDutySessionTD* lunch = nullptr;
};

TEST_F(TeacherSuppList, LoadsCountEachPeriodOnceAndAddUp) {
  RegG->fTeacherLoad = true;
  ListTRIndividualTeacherTimetablesSuppList(Grid());
  const QString p13 = Period(1, 3)->DayAndPeriodNameListFormat(), p11 = Period(1, 1)->DayAndPeriodNameListFormat();
  const QString oval = static_cast<TYardDutyAreaTD*>(YardDutyAreaList()->Items(0))->NameListFormat();
  const QString session = Day(1)->NameListFormat() + " " + lunch->SessionNameListFormat();
  const QString library = static_cast<TUnscheduledDutyTD*>(UnscheduledDutyList()->Items(0))->NameListFormat();
  // Staff takes the load of D1P3, so Faculty at the same period shows 0. Sport falls on a lesson
  // and Board has no period. The total is 3.00 + 1.00 + 0.50 + 0.25 = 4.75.
  EXPECT_EQ(Rows(), QStringList({"Class / Duty|Period|Load", "Classes||3.00", M("Staff") + "|" + p13 + "|1.00",
                                 M("Faculty") + "|" + p13 + "|0", M("Sport") + "|" + p11 + "|0", M("Board") + "||0",
                                 oval + "|" + session + "|0.50", library + "||0.25", "TOTAL LOAD||4.75"}));
  EXPECT_EQ(Grid()->FixedRows(), 1);
  EXPECT_EQ(Grid()->FixedCols(), 1);
}

TEST_F(TeacherSuppList, WithoutLoadsTwoColumnsAndNoTotal) {
  ListTRIndividualTeacherTimetablesSuppList(Grid());
  EXPECT_EQ(Grid()->ColCount(), 2);
  // The heading, the classes, four meetings, one yard duty and one unscheduled duty; the duty
  // without an area is missing.
  EXPECT_EQ(Grid()->RowCount(), 8);
  EXPECT_EQ(Row(0), QStringList({"Class / Duty", "Period"}));
  EXPECT_EQ(Row(1), QStringList({"Classes", ""}));
  EXPECT_NE(Rows().last().left(10), "TOTAL LOAD");
}

TEST_F(TeacherSuppList, ExcludedClassNamesLeaveTheirLoadOut) {
  RegG->fTeacherLoad = true;
  ClassNameList()->SetIncluded(false);
  ListTRIndividualTeacherTimetablesSuppList(Grid());
  EXPECT_EQ(Grid()->Cells(2, 1), "0.00");
  Select(bo, lnTeacherQV, TeacherList());
  ListTRIndividualTeacherTimetablesSuppList(Grid());
  EXPECT_EQ(Col(0).mid(1), QStringList({"Classes", M("Staff"), M("Office"), static_cast<TUnscheduledDutyTD*>(UnscheduledDutyList()->Items(1))->NameListFormat(), "TOTAL LOAD"}));
  // BO has no lessons, so both meetings count: 1.00 + 1.00 + 0.40 = 2.40, in row 5 below the three
  // commitments.
  EXPECT_EQ(Grid()->Cells(2, 5), "2.40");
}

}  // namespace
