/*
 * Builds small schools, runs the staffing engine or single steps of it on them, and checks the
 * resulting arrays, proposals, messages and classes. The first fixture fills the global staffing
 * arrays by hand, the one derived from it goes through the real pre-test, and two more add a
 * placed timetable and then yard duties on two sites. Teachers, classes and duties must exist
 * before the arrays are staged, because the arrays are sized from their counts. Loads are in
 * hundredths of a period, so a class of 4 periods weighs 400. The arrays are shared by all the
 * tests, so teardown frees them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>

#include "testing/scripted_responder.h"
#include "timetable/analysis/analysis_state.h"
#include "timetable/analysis/group_tables.h"
#include "timetable/model/model_fixture_test.h"
#include "platform/grid/adv_string_grid.h"
#include "timetable/model/day_td.h"
#include "timetable/model/meeting_td.h"
#include "timetable/model/misc_td.h"
#include "timetable/model/period_records_td.h"
#include "timetable/model/same_teacher_td.h"
#include "timetable/model/task_branches_td.h"
#include "timetable/model/yard_duty_session_td.h"
#include "timetable/model/yard_duty_td.h"
#include "timetable/staffing/auto_staff_entries.h"
#include "timetable/staffing/auto_staff_keep.h"
#include "timetable/staffing/auto_staff_pretest.h"
#include "timetable/staffing/auto_staff_run.h"
#include "timetable/staffing/auto_staff_second_stage.h"
#include "timetable/staffing/auto_staff_setup.h"
#include "timetable/staffing/auto_staff_tables.h"

namespace {

// A small school whose faculty-tagged classes have no teacher, with the unit arrays filled as the
// pre-test fills them: every faculty member is a candidate for each untaught class of his faculties,
// the classes of one group clash, and the spare column takes the surplus capacity.
class StaffEngineTest : public TModelTest {
protected:
  void SetUp() override {
    TModelTest::SetUp();
    MakeCycle(5, 6);
    Project->fTaskTD = TIAutoStaff;
  }
  // The arrays are globals and would carry one test's columns into the next, so they go before the
  // model they were sized from.
  void TearDown() override {
    FreeStaffingArrays();
    TModelTest::TearDown();
  }

  // A group of one roll class and block whose classes take the given faculties.
  std::vector<TClassTD*> Group(const QString& rollClass, int block, int periods, std::vector<TFacultyTD*> faculties,
                               int load = 100) {
    // The block number is part of the roll class code: Group("7", 1, ...) makes roll class 71.
    // Calls with another block therefore get another roll class, and their classes are not joined
    // across blocks.
    TClassGroupTD* cg = ClassGroup(RollClass(rollClass + QString::number(block)), block, periods, load);
    std::vector<TClassTD*> classes;
    for (TFacultyTD* f : faculties) {
      // The running number gives each class a code of its own, such as SCI2 for the second name
      // made. Classes that share a code across the blocks of a roll class would be joined by the
      // pre-test.
      TClassNameTD* name = ClassName(f->GetCode() + QString::number(ClassNameList()->Count() + 1));
      name->SetFaculty(f);
      TClassTD* c = Class(cg, name);
      c->SetFaculty(f);
      classes.push_back(c);
    }
    return classes;
  }

  // Teachers coded by the letters from first, with those proposed loads, all members of the faculty.
  std::vector<TTeacherTD*> Members(TFacultyTD* f, std::vector<int> proposed, char first = 'A') {
    // Codes run on from first, so three loads give A, B and C. The two zeros set neither a maximum
    // nor a minimum for the faculty.
    std::vector<TTeacherTD*> members;
    for (int load : proposed) {
      members.push_back(Teacher(QString(QChar(first++)), load));
      f->AddTeacherAndLoadLimits(members.back(), 0, 0);
    }
    return members;
  }

  // Call this after every teacher and class has been made. It leaves the arrays as AutoStaff and
  // theOtherStaffTest expect to find them, without running the pre-test itself.
  void Stage() {
    MakeGroups();
    GetGroupValues();
    YardDutyCountNo = 0;
    SetUpTeachStore();
    const int T = TeacherList()->Count(), C = StaffClassCount(), F = FacultyList()->Count();
    TotRow = T;
    TotCol = C + 1;
    setUpData();
    // Copying the forward maps as the reverse ones is right only while each number maps to itself,
    // that is, before any row or column has been dropped.
    RevTeacher = scaleRow;
    RevCourse = scaleCol;
    teachFacAutoAlloc = Array2DIntegerSetLength({}, T, F + 1);
    currentAlloc = Array2DIntegerSetLength({}, TotRow, TotCol);
    rPerStaff = Array1DIntegerSetLength({}, T);
    rAvStaff = Array1DIntegerSetLength({}, T);
    cPerStaff = Array1DIntegerSetLength({}, C + 1);
    cAvStaff = Array1DIntegerSetLength({}, C + 1);
    // Level 1 holds the load and the other classes start at level 2, so a group of n classes needs
    // levels up to n.
    int levels = 1;
    for (TGroupTD* g : GroupList()->Records()) levels = std::max(levels, int(g->_ListClasses.size()));
    MaxLevel = levels;
    aMatch = Array3DIntegerSetLength({}, levels, T, C + 1);
    for (TTeacherTD* t : TeacherList()->Records()) rPerStaff[t->GetOrderNo()] = t->GetLoadProposed();
    for (TGroupTD* g : GroupList()->Records())
      for (TTeacherTD* t : TeacherList()->Records()) {
        // The classes of this group the teacher could take: untaught, of a faculty he belongs to,
        // and no larger than his whole proposed load.
        std::vector<int> cols;
        for (TClassTD* c : g->_ListClasses)
          if (!c->GetTeacher() && c->GetFaculty() && c->GetFaculty()->ContainsTeacher(t) &&
              ClassAndYDLoad[c->GetClassNo()] <= t->GetLoadProposed())
            cols.push_back(c->GetClassNo());
        const int tn = t->GetOrderNo();
        for (int x : cols) {
          aMatch[0][tn][0] = 1;
          // For a teacher who can take classes 1, 2 and 3 of a group, the cell of class 1 gets 3
          // at level 0, its load at level 1, and 2 and 3 at levels 2 and 3.
          aMatch[0][tn][x] = int(cols.size());
          aMatch[1][tn][x] = ClassAndYDLoad[x];
          int level = 2;
          for (int y : cols)
            if (y != x) aMatch[level++][tn][x] = y;
          rAvStaff[tn] += ClassAndYDLoad[x];
          cAvStaff[x] += ClassAndYDLoad[x];
        }
      }
    long long slack = 0;
    for (TClassTD* c : *ClassList())
      if (!c->GetTeacher() && c->GetFaculty()) cPerStaff[c->GetClassNo()] = ClassAndYDLoad[c->GetClassNo()];
    for (int t = 1; t <= T; ++t) {
      // Capacity that no offer can use is cut off: a teacher of 900 offered one class of 400
      // counts as 400. This has to come before the spare offers below are added to rAvStaff, or
      // they would raise the cap.
      rPerStaff[t] = std::min(rPerStaff[t], rAvStaff[t]);
      slack += rPerStaff[t];
    }
    for (int x = 1; x <= C; ++x) slack -= cPerStaff[x];
    const int X = TotCol;
    // The spare column exists to make needs and capacity balance. Two teachers capped at 400 with
    // one class of 400 leave 400 over; both offer the column 400, though it needs only 400 in all.
    // With no surplus it gets neither a need nor offers.
    if (slack > 0) {
      for (int t = 1; t <= T; ++t)
        if (rPerStaff[t] > 0) {
          const int q = int(std::min<long long>(rPerStaff[t], slack));
          aMatch[0][0][X] = aMatch[0][t][X] = 1;
          aMatch[1][t][X] = q;
          rAvStaff[t] += q;
          cAvStaff[X] += q;
        }
      cPerStaff[X] = int(slack);
    }
    teacherCourse.assign(std::size_t(T + 2), std::vector<Taking>(std::size_t(C + 2), unDecided));
    // Kept apart because takeOut lowers rPerStaff while committing; ExpectSound needs the figures
    // from before the run.
    capacity = rPerStaff;
  }

  // Column -> teacher order number of the committed result.
  std::map<int, int> Result() const {
    std::map<int, int> result;
    // Stops short of TotCol, as the spare column is no class. Both numbers are turned back from
    // compact ones, so results can be compared with the model.
    for (int j = 1; j < TotCol; ++j)
      if (currentAlloc[0][j] > 0) result[scaleCol[j]] = scaleRow[currentAlloc[0][j]];
    return result;
  }

  // Every proposal respects faculties, capacities, faculty limits and groups.
  void ExpectSound(const std::map<int, int>& result) const {
    std::map<int, int> load;
    std::map<std::pair<int, int>, int> facultyLoad;
    std::set<std::pair<int, const TGroupTD*>> groupsTaken;
    for (const auto& [x, t] : result) {
      const TClassTD* c = nullptr;
      for (const TClassTD* k : *ClassList())
        if (k->GetClassNo() == x) c = k;
      ASSERT_TRUE(c);
      TTeacherTD* teacher = TeacherList()->ItemFromNumber(t);
      EXPECT_TRUE(c->GetFaculty()->ContainsTeacher(teacher)) << x;
      load[t] += ClassAndYDLoad[x];
      facultyLoad[{t, c->GetFaculty()->GetOrderNo()}] += ClassAndYDLoad[x];
      // The insert fails when the same teacher and group were already recorded, which means he was
      // given two classes that run together.
      EXPECT_TRUE(groupsTaken.insert({t, c->GetClassGroup()->GetGroup()}).second) << "two classes of one group";
    }
    for (const auto& [t, l] : load) EXPECT_LE(l, capacity[t]) << t;
    for (const auto& [key, l] : facultyLoad) {
      const TFacultyTD* f = FacultyList()->ItemFromNumber(key.second);
      // A maximum of zero stands for no limit, so only a positive one is compared.
      const int max = f->TeacherLoadMax(TeacherList()->ItemFromNumber(key.first));
      if (max > 0) EXPECT_LE(l, max) << key.first;
    }
  }

  // Indexed by teacher order number. Stage fills it; a test that skips Stage must fill it before
  // calling ExpectSound.
  Array1DInteger capacity;
};

// The classes need 3000 and the teachers offer 3400, so full staffing is possible but not loose:
// science and humanities need 1500 each, B may give science only 800 of his 1000, and D can help
// either side with 600.
TEST_F(StaffEngineTest, AStaffableSchoolIsFullyStaffedWithinFacultiesGroupsAndLimits) {
  TFacultyTD* sci = Faculty("Science", "SCI");
  TFacultyTD* hum = Faculty("Humanities", "HUM");
  TTeacherTD* a = Teacher("A", 1000);
  TTeacherTD* b = Teacher("B", 1000);
  TTeacherTD* c = Teacher("C", 800);
  TTeacherTD* d = Teacher("D", 600);
  sci->AddTeacherAndLoadLimits(a, 0, 0);
  sci->AddTeacherAndLoadLimits(b, 800, 0);
  hum->AddTeacherAndLoadLimits(b, 0, 0);
  hum->AddTeacherAndLoadLimits(c, 0, 0);
  sci->AddTeacherAndLoadLimits(d, 0, 0);
  hum->AddTeacherAndLoadLimits(d, 0, 0);
  Group("7", 1, 4, {sci, sci, hum});
  Group("8", 1, 5, {sci, hum});
  Group("9", 2, 3, {hum, hum});
  Group("10", 3, 2, {sci});
  Stage();

  AutoStaff();
  const auto result = Result();
  EXPECT_EQ(int(result.size()), StaffClassCount());
  ExpectSound(result);
  EXPECT_EQ(testAutoValue, 0);
  EXPECT_TRUE(autoStaffString.isEmpty());
}

TEST_F(StaffEngineTest, RepeatedRunsGiveTheSameResult) {
  TFacultyTD* sci = Faculty("Science", "SCI");
  Members(sci, {900, 900, 900, 900, 900});
  for (int g = 1; g <= 4; ++g) Group("Y" + QString::number(g), g, 2 + g % 3, {sci, sci});
  Stage();
  // A run lowers these arrays in place, so a second run over the same school needs them back
  // exactly as staged.
  const auto staged = std::make_tuple(aMatch, rPerStaff, cPerStaff, rAvStaff, cAvStaff);

  AutoStaff();
  const auto first = Result();
  ExpectSound(first);
  EXPECT_EQ(int(first.size()), 8);
  std::tie(aMatch, rPerStaff, cPerStaff, rAvStaff, cAvStaff) = staged;
  // The faculty loads and the committed allocation also pile up during a run. Left as they were,
  // the first result would count against the limits of the second.
  teachFacAutoAlloc = Array2DIntegerSetLength({}, 5, 2);
  currentAlloc = Array2DIntegerSetLength({}, TotRow, TotCol);
  AutoStaff();
  EXPECT_EQ(Result(), first);
}

// A alone could take all four classes, 2000 in all. B's minimum of 1000 must move two classes of
// 500 to him.
TEST_F(StaffEngineTest, ATeacherReachesHisFacultyMinimum) {
  TFacultyTD* sci = Faculty("Science", "SCI");
  Members(sci, {2000});
  TTeacherTD* b = Teacher("B", 2000);
  sci->AddTeacherAndLoadLimits(b, 0, 1000);
  for (int g = 1; g <= 4; ++g) Group("Y" + QString::number(g), g, 5, {sci});
  Stage();

  AutoStaff();
  const auto result = Result();
  ExpectSound(result);
  int bLoad = 0;
  for (const auto& [x, t] : result)
    if (t == b->GetOrderNo()) bLoad += ClassAndYDLoad[x];
  EXPECT_GE(bLoad, 1000);
  EXPECT_EQ(int(result.size()), 4);
}

// Three classes of 400 need 1200. Each teacher can take one class, so 500 and 400 of load yield
// only 800 and the shortfall is 400. A's last 100 can cover nothing, which is why he is listed
// with a reduction of 1.00.
TEST_F(StaffEngineTest, ShortCapacityIsReportedAndTheTeachersAreRestored) {
  TFacultyTD* sci = Faculty("Science", "SCI");
  TTeacherTD* a = Members(sci, {500, 400})[0];
  Group("7", 1, 4, {sci});
  Group("8", 2, 4, {sci});
  Group("9", 3, 4, {sci});
  Stage();

  Responder().Answer(mrOk);
  AutoStaff();
  // This is the value Run compares before it restores the teachers instead of committing, so the
  // result below has to be empty.
  EXPECT_EQ(testAutoValue, FacultyList()->Count() + 4);
  // Only the first finding is shown; the text keeps the last one.
  ASSERT_EQ(Responder().Requests().size(), 1);
  const QString shown = Responder().LastText();
  EXPECT_TRUE(shown.startsWith("The combined loads are insufficient to cover the classes by 4.00 period(s).\r"
                               "There are 1 teachers whose maximimum loads will be reduced"))
      << shown.toStdString();
  EXPECT_TRUE(shown.contains("These are:-\r\r    " + a->NameListFormat() + " (1.00)\r"));
  EXPECT_TRUE(shown.endsWith(
      " The teachers taking classes or yard duties will be restored to the original state when Auto Staffing was "
      "selected."));
  EXPECT_EQ(autoStaffString, "There are 12.00 remaining periods that are required to cover classes from the " +
                                 sci->NameListFormat() +
                                 " faculty. There are only 8.00 period(s) available. (Shortfall 4.00 periods).");
  EXPECT_TRUE(Result().empty());
}

// Humanities has no member, so the second class gets no offer. Its column is left out of the
// compact numbering, shown by a reverse number of 0, and it must not keep the science class from
// being staffed.
TEST_F(StaffEngineTest, AClassNobodyOffersToIsDroppedAndTheRestIsStaffed) {
  TFacultyTD* sci = Faculty("Science", "SCI");
  Faculty("Humanities", "HUM");
  TTeacherTD* a = Members(sci, {1000})[0];
  const auto taken = Group("7", 1, 4, {sci});
  const auto orphan = Group("8", 2, 3, {FacultyList()->ItemFromNumber(2)});
  Stage();

  theOtherStaffTest(0);
  EXPECT_TRUE(Responder().Requests().isEmpty());
  EXPECT_EQ(RevCourse[orphan[0]->GetClassNo()], 0);
  EXPECT_EQ(minMatch[0][orphan[0]->GetClassNo()], 0);
  // In minMatch, row 0 names the proposed teacher of a column, and that teacher's own row holds
  // the load he would take there.
  EXPECT_EQ(minMatch[0][taken[0]->GetClassNo()], a->GetOrderNo());
  EXPECT_EQ(minMatch[a->GetOrderNo()][taken[0]->GetClassNo()], 400);
}

// The allowance comes from the first source that applies: the member's own maximum, then the
// faculty's, then a figure too large to bind. The two values of 700 below are reached in different
// ways, one as 900 less 200 already taught, the other straight from the faculty.
TEST_F(StaffEngineTest, FacultyAllowancesComeFromRecordsLimitsOrNeverBind) {
  TFacultyTD* sci = Faculty("Science", "SCI");
  TFacultyTD* hum = Faculty("Humanities", "HUM", 700);
  TTeacherTD* a = Teacher("A", 2000);
  TTeacherTD* b = Teacher("B", 300);
  sci->AddTeacherAndLoadLimits(a, 900, 0);
  hum->AddTeacherAndLoadLimits(a, 0, 0);
  sci->AddTeacherAndLoadLimits(b, 0, 0);
  a->SetLoadMaxYD(150);
  const auto taught = Group("7", 1, 2, {sci});
  taught[0]->SetTeacher(a);
  Group("8", 2, 4, {sci, hum});
  Group("9", 3, 3, {sci});
  Stage();

  TAutoStaffRun run;
  run.prepareValues();
  // Rows and columns may be renumbered by the staging, so the checks go through the reverse maps
  // and not through the model's order numbers.
  const int ra = RevTeacher[a->GetOrderNo()], rb = RevTeacher[b->GetOrderNo()];
  EXPECT_EQ(run.FacAutoLimit[ra][1], 900 - 200);  // the record's maximum less what he teaches there
  EXPECT_EQ(run.FacAutoLimit[ra][2], 700);        // the faculty's limit
  EXPECT_EQ(run.FacAutoLimit[rb][1], TotCol * 1000);
  EXPECT_EQ(run.FacAutoLimit[rb][2], 0);          // not a member
  // With two faculties, slot 3 is the one after the last faculty; it takes the teacher's yard-duty
  // maximum.
  EXPECT_EQ(run.FacAutoLimit[ra][3], 150);
  // B's capacity of 300 cannot take the 400 class, only the 300 one.
  EXPECT_EQ(run.alocYRow[rb], 300);
  // Value classes are the distinct loads of the untaught classes in ascending order. The class of
  // 200 already has its teacher and adds none.
  EXPECT_EQ(run.NoCVal, 2);
  EXPECT_EQ(run.cValToPeriods[1], 300);
  EXPECT_EQ(run.cValToPeriods[2], 400);
  // Class 1 is the taught one, so the untaught classes are numbers 2 to 4, in the order the groups
  // were made.
  const int sci8 = RevCourse[2], hum8 = RevCourse[3], sci9 = RevCourse[4];
  EXPECT_EQ(run.draftEligible[rb][sci8], 0);
  EXPECT_EQ(run.draftEligible[rb][sci9], 1);
  // The first element is the number of candidates and the rest are their rows.
  EXPECT_EQ(run.CountColClash[sci8], (std::vector<int>{1, ra}));
  EXPECT_EQ(run.CountColClash[sci9], (std::vector<int>{2, ra, rb}));
  EXPECT_TRUE(run.aClash[sci8][hum8]);
  EXPECT_FALSE(run.aClash[sci8][sci9]);
  EXPECT_TRUE(run.theyClash(sci8, hum8));
  EXPECT_FALSE(run.theyClash(sci8, sci9));
}

// Classes 1 and 2 share a group and class 3 stands alone, all of 400. Teacher 2 takes class 1 and
// so leaves the list of class 2 as well; the second half gives the class back and checks what
// returns.
TEST_F(StaffEngineTest, GivingAColumnAndTakingItBackRestoresItsCandidates) {
  TFacultyTD* sci = Faculty("Science", "SCI");
  Members(sci, {1000, 1000, 1000});
  Group("7", 1, 4, {sci, sci});
  Group("8", 2, 4, {sci});
  Stage();
  TAutoStaffRun run;
  run.prepareValues();
  const int v = run.ColVal(1);
  run.allocating(2, v, 1);
  EXPECT_EQ(run.draftEligible[0][1], 2);
  EXPECT_EQ(run.draftEligible[2][1], 2);
  EXPECT_EQ(run.draftEligible[1][1], 3);
  EXPECT_EQ(run.CountColClash[1][0], 0);
  EXPECT_EQ(run.draftEligible[2][2], 3);  // the other class of the group
  // He cannot take class 2 while he holds class 1, unless class 1 is the column he would give up.
  EXPECT_EQ(run.CanGoOn(2, 2), 1);
  EXPECT_FALSE(run.exCanGoOn(2, 2, 0));
  EXPECT_TRUE(run.exCanGoOn(2, 2, 1));
  EXPECT_EQ(run.alocYRow[2], 600);
  EXPECT_EQ(teachFacAutoAlloc[2][1], 400);

  run.deAllocate(1);
  EXPECT_EQ(run.draftEligible[0][1], 0);
  // The list has all three candidates again, but in a new order, with the teacher who gave the
  // column back at its head. Code that walks candidate lists may not rely on teacher order.
  EXPECT_EQ(run.CountColClash[1], (std::vector<int>{3, 2, 1, 3}));
  EXPECT_EQ(run.draftEligible[1][1], 1);
  EXPECT_EQ(run.alocYRow[2], 1000);
  EXPECT_EQ(teachFacAutoAlloc[2][1], 0);
  EXPECT_TRUE(run.notThere(2, 2) == false);  // readmitted to the group's other class, code kept
  // The code stays at 3 although he is a candidate again, so candidacy has to be read from the
  // lists and not from draftEligible alone.
  EXPECT_EQ(run.draftEligible[2][2], 3);
}

// No school is staged: the value classes and counts are set by hand, so InitialMin is tested
// alone. It returns the load left idle by the best filling of the given capacity.
TEST_F(StaffEngineTest, IdleCapacityAndMinimaFollowTheValueClasses) {
  TAutoStaffRun run;
  run.NoCVal = 2;
  run.cValToPeriods = {0, 300, 500, 0};
  // Each row counts the columns per value class a teacher could take. Row 1 has one of 300 and one
  // of 500; row 3 has two of 300 and none of 500.
  run.Eligible = {{0, 0, 0, 0}, {0, 1, 1, 0}, {0, 1, 1, 0}, {0, 2, 0, 0}};
  run.minVal = Array2DIntegerSetLength({}, 3, 2);
  EXPECT_EQ(run.InitialMin(1, 700), 200);  // 500 alone; 300 + 500 is too much
  EXPECT_EQ(run.InitialMin(2, 800), 0);    // exactly filled
  EXPECT_EQ(run.InitialMin(3, 700), 100);  // one value class only: 2 x 300
  // Row 2 of 800 must take the 300 class to stay within no slack.
  run.alocYRow = {0, 700, 800, 700, 0};
  run.StaffSlack = {0, 200, 0, 100, 0};
  run.deSlack = 300;
  EXPECT_EQ(run.minCalc(2, 1), 0);
  run.deSlack = 300;
  run.StaffSlack = {300, 200, 0, 100, 0};
  EXPECT_EQ(run.minCalc(2, 2), 0);
}

TEST_F(StaffEngineTest, CommittingOnTheSpareColumnOnlyLowersOtherOffers) {
  TFacultyTD* sci = Faculty("Science", "SCI");
  Members(sci, {900, 900});
  Group("7", 1, 4, {sci});
  Stage();
  // Each can take only the one class: a surplus of 400, offered whole by both to the spare column.
  ASSERT_EQ(cPerStaff[TotCol], 400);
  TAutoStaffRun run;
  run.eligPer = Array2DIntegerSetLength({}, 2, 2);
  for (int t = 1; t <= 2; ++t)
    for (int x = 1; x <= 2; ++x) run.eligPer[t][x] = aMatch[1][t][x];
  // Teacher 1 has 400 and gives 300 of it to the surplus. That leaves him 100, too little for the
  // class of 400, so his total offer falls from 800 by 300 and then by 400 to 100.
  run.takeOut(300, 1, TotCol);
  EXPECT_EQ(run.eligPer[1][TotCol], 100);
  EXPECT_EQ(run.eligPer[2][TotCol], 100);  // lowered to what the column still needs
  EXPECT_EQ(cPerStaff[TotCol], 100);
  EXPECT_EQ(run.eligPer[1][1], 0);  // above what row 1 can still take: cleared
  EXPECT_EQ(rAvStaff[1], 100);
  // Teacher 2 now spends his whole 400 on the class, so his remaining offer of 100 to the spare
  // column has to go as well.
  run.takeOut(400, 2, 1);
  EXPECT_EQ(run.eligPer[2][TotCol], 0);
  EXPECT_EQ(currentAlloc[0][1], 2);
  EXPECT_EQ(currentAlloc[2][1], 400);
}

// Two joined classes of 500 are staffed as one column of 1000. A, with 1200, takes it and has 200
// left, so the class of 300 falls to B. The proposal must then divide the 1000 into the classes'
// own loads again.
TEST_F(StaffEngineTest, TheProposalNamesTeachersAndGivesMergedClassesBackTheirLoads) {
  TFacultyTD* sci = Faculty("Science", "SCI");
  const auto members = Members(sci, {1200, 300, 0});
  TTeacherTD *a = members[0], *b = members[1], *idle = members[2];
  TRollClassTD* rc = RollClass("10");
  TClassNameTD* phys = ClassName("PHY");
  TClassTD* first = Class(ClassGroup(rc, 1, 5), phys);
  TClassTD* second = Class(ClassGroup(rc, 2, 5), phys);
  first->SetFaculty(sci);
  second->SetFaculty(sci);
  const auto other = Group("11", 3, 3, {sci});
  Stage();
  const int x1 = first->GetClassNo(), x2 = second->GetClassNo();
  // The pre-test merges the joined class into the first and only A can take the pair.
  for (int t = 1; t <= 3; ++t) {
    for (int level = 0; level <= MaxLevel; ++level) aMatch[level][t][x2] = 0;
    if (t != a->GetOrderNo()) {
      rAvStaff[t] -= aMatch[1][t][x1];
      cAvStaff[x1] -= aMatch[1][t][x1];
      for (int level = 0; level <= MaxLevel; ++level) aMatch[level][t][x1] = 0;
    }
  }
  // The first class stands for the pair and carries both loads. A's row total needs no change,
  // because his two offers of 500 become one of 1000.
  aMatch[1][a->GetOrderNo()][x1] = 1000;
  cPerStaff[x1] = 1000;
  cAvStaff[x1] = 1000;
  cPerStaff[x2] = cAvStaff[x2] = 0;
  classJoin = Array2DIntegerSetLength({}, StaffClassCount(), 2);
  // A class in no join lists itself alone, with a count of 1. The row of the first joined class
  // gives the count and then its members.
  for (int x = 1; x <= StaffClassCount(); ++x) classJoin[x][0] = 1, classJoin[x][1] = x;
  classJoin[x1] = {2, x1, x2, 0};

  theOtherStaffTest(0);
  // A teacher without load and the merged second class both drop out of the compact numbering. The
  // spare column still maps to the number after the last class, even though its compact number is
  // now lower.
  EXPECT_EQ(RevTeacher[idle->GetOrderNo()], 0);
  EXPECT_EQ(RevCourse[x2], 0);
  EXPECT_EQ(scaleCol[TotCol], StaffClassCount() + 1);
  EXPECT_EQ(minMatch[0][x1], a->GetOrderNo());
  EXPECT_EQ(minMatch[0][x2], a->GetOrderNo());
  EXPECT_EQ(minMatch[a->GetOrderNo()][x1], 500);
  EXPECT_EQ(minMatch[a->GetOrderNo()][x2], 500);
  // Each joined class lists its partners without itself, starting with their number.
  EXPECT_EQ(combine[x1][0], 1);
  EXPECT_EQ(combine[x1][1], x2);
  EXPECT_EQ(combine[x2][1], x1);
  const int x3 = other[0]->GetClassNo();
  EXPECT_EQ(minMatch[0][x3], b->GetOrderNo());
  EXPECT_EQ(minMatch[b->GetOrderNo()][x3], 300);
}

// Commitments marked mustHave are settled before the engine starts, so they are taken out of the
// offers and needs. The proposal has to bring them back for a class without a teacher, and leave
// out the one that keeps its present teacher.
TEST_F(StaffEngineTest, ForcedCommitmentsAreWrittenIntoTheProposal) {
  TFacultyTD* sci = Faculty("Science", "SCI");
  const auto members = Members(sci, {1000, 1000});
  TTeacherTD *a = members[0], *b = members[1];
  const auto kept = Group("7", 1, 4, {sci});
  const auto forced = Group("8", 2, 3, {sci});
  Stage();
  const int xk = kept[0]->GetClassNo(), xf = forced[0]->GetClassNo();
  kept[0]->SetTeacher(b);
  teacherCourse[b->GetOrderNo()][xk] = mustHave;
  teacherCourse[a->GetOrderNo()][xf] = mustHave;
  for (int t = 1; t <= 2; ++t)
    for (int x : {xk, xf}) {
      // The load leaves the row total before the cell is cleared; in the other order there would
      // be nothing left to subtract.
      rAvStaff[t] -= aMatch[1][t][x];
      for (int level = 0; level <= MaxLevel; ++level) aMatch[level][t][x] = 0;
    }
  cAvStaff[xk] = cAvStaff[xf] = cPerStaff[xk] = cPerStaff[xf] = 0;

  theOtherStaffTest(0);
  EXPECT_EQ(minMatch[0][xk], 0);  // stays with its present teacher: no entry
  EXPECT_EQ(minMatch[0][xf], a->GetOrderNo());
  EXPECT_EQ(minMatch[a->GetOrderNo()][xf], 300);
}

// The whole run from the model, as the class-information entry makes it.
class StaffRunTest : public StaffEngineTest {
protected:
  // Follows the sequence a real run uses, with the yard duties counted from the model. It ends
  // with the pre-test, so a test can look at the offers before the engine changes them.
  int PreTest(bool includeClash = false) {
    MakeGroups();
    GetGroupValues();
    YardDutyCountNo = YardDutyList()->Count();
    SetUpTeachStore();
    initialLoad();
    return getStaffTest(includeClash, false);
  }
  // The pre-test's result is handed on to the second stage, so a shortage found there is known to
  // it as well.
  int RunFromModel() {
    const int result = PreTest();
    setUpData();
    theOtherStaffTest(result);
    return result;
  }
  // A class code in blocks 1 .. n of one roll class: the pre-test joins the classes.
  std::vector<TClassTD*> SplitClasses(TFacultyTD* f, int n) {
    // All n classes share one name and lie in different blocks of one roll class, which is what
    // makes the pre-test join them. Each weighs 200.
    TRollClassTD* rc = RollClass("10");
    TClassNameTD* phys = ClassName("PHY");
    phys->SetFaculty(f);
    std::vector<TClassTD*> classes;
    for (int b = 1; b <= n; ++b) {
      classes.push_back(Class(ClassGroup(rc, b, 2), phys));
      classes.back()->SetFaculty(f);
    }
    rc->SetBlocks(n);
    return classes;
  }
  // Covers the class columns only; yard-duty columns lie beyond StaffClassCount().
  std::map<int, int> Proposal() const {
    std::map<int, int> proposal;
    for (int x = 1; x <= StaffClassCount(); ++x)
      if (minMatch[0][x] > 0) proposal[x] = minMatch[0][x];
    return proposal;
  }
};

TEST_F(StaffRunTest, AStaffableSchoolIsProposedInFullAndTheSameEachTime) {
  TFacultyTD* sci = Faculty("Science", "SCI");
  TFacultyTD* hum = Faculty("Humanities", "HUM");
  Members(sci, {1000, 900});
  Members(hum, {800, 700}, 'H');
  hum->AddTeacherAndLoadLimits(TeacherList()->ItemFromNumber(2), 0, 0);
  Group("7", 1, 4, {sci, hum});
  Group("8", 1, 5, {sci, sci, hum});
  Group("9", 2, 3, {hum, hum});
  // Stage is not used here, so the capacities ExpectSound needs are taken from the proposed loads.
  capacity = Array1DIntegerSetLength({}, 4);
  for (TTeacherTD* t : TeacherList()->Records()) capacity[t->GetOrderNo()] = t->GetLoadProposed();

  EXPECT_EQ(RunFromModel(), 0);
  const auto first = Proposal();
  EXPECT_EQ(int(first.size()), StaffClassCount());
  for (const auto& [x, t] : first) EXPECT_EQ(minMatch[t][x], ClassAndYDLoad[x]);
  ExpectSound(first);
  for (TClassTD* c : *ClassList()) EXPECT_FALSE(c->GetTeacher());  // the model is unchanged

  // The second run starts from the model alone. It can give the same answer only if the first left
  // nothing behind in the classes.
  FreeStaffingArrays();
  RunFromModel();
  EXPECT_EQ(Proposal(), first);
}

TEST_F(StaffRunTest, ASchoolShortOfCapacityGivesTheShortfall) {
  TFacultyTD* sci = Faculty("Science", "SCI");
  Members(sci, {500, 400});
  Group("7", 1, 4, {sci});
  Group("8", 2, 4, {sci});
  Group("9", 3, 4, {sci});
  MakeGroups();
  GetGroupValues();
  YardDutyCountNo = 0;
  SetUpTeachStore();
  initialLoad();
  // 800 can be used of 900 against 1200 needed.
  EXPECT_EQ(getStaffTest(false, false), -300 - StaffClassCount());
  EXPECT_EQ(SlackVal, -300);
}

// The pair needs 900, so one teacher takes it and has 100 left; the class of 300 has to go to the
// other. The proposal shows 500 and 400, not the joined 900.
TEST_F(StaffRunTest, JoinedClassesGoToOneTeacherEachWithItsOwnLoad) {
  TFacultyTD* sci = Faculty("Science", "SCI");
  Members(sci, {1000, 1000});
  TRollClassTD* rc = RollClass("10");
  TClassNameTD* phys = ClassName("PHY");
  phys->SetFaculty(sci);
  TClassTD* first = Class(ClassGroup(rc, 1, 5), phys);
  TClassTD* second = Class(ClassGroup(rc, 2, 4), phys);
  first->SetFaculty(sci);
  second->SetFaculty(sci);
  rc->SetBlocks(2);
  Group("11", 1, 3, {sci});

  EXPECT_EQ(RunFromModel(), 0);
  const int x1 = first->GetClassNo(), x2 = second->GetClassNo();
  ASSERT_GT(minMatch[0][x1], 0);
  EXPECT_EQ(minMatch[0][x2], minMatch[0][x1]);
  EXPECT_EQ(minMatch[minMatch[0][x1]][x1], 500);
  EXPECT_EQ(minMatch[minMatch[0][x1]][x2], 400);
}

// The taught half of the split fixes the teacher of the other: 500 and 400 fit into his 1000.
// Under this task the teacher is written to the class itself and not just proposed.
TEST_F(StaffRunTest, AnUntaughtSplitClassTakesItsPartnersTeacher) {
  Project->fTaskTD = TPAutoStaff;
  TFacultyTD* sci = Faculty("Science", "SCI");
  const auto members = Members(sci, {1000, 1000});
  TRollClassTD* rc = RollClass("10");
  TClassNameTD* phys = ClassName("PHY");
  phys->SetFaculty(sci);
  TClassTD* taught = Class(ClassGroup(rc, 1, 5), phys, members[1]);
  TClassTD* split = Class(ClassGroup(rc, 2, 4), phys);
  taught->SetFaculty(sci);
  split->SetFaculty(sci);
  rc->SetBlocks(2);

  RunFromModel();
  EXPECT_EQ(split->GetTeacher(), members[1]);
}

// A same-teacher set of the faculty with the given classes and teachers.
TSameTeacherTD* SameTeacherSet(TFacultyTD* f, std::vector<TTeacherTD*> teachers, std::vector<TClassTD*> classes) {
  // The set gets the next free order number; reports refer to it by that number.
  auto* set = new TSameTeacherTD("Set", "S", "", SameTeacherTDList->Count() + 1, f);
  SameTeacherTDList->Add(set);
  for (TTeacherTD* t : teachers) set->_ListTeachers.Add(t);
  for (TClassTD* c : classes) set->_ListClasses.Add(c);
  return set;
}

// The first set needs 400 + 300 = 700 from one teacher, which rules out the fourth teacher's 300
// and leaves B. The second set has C as its only teacher. The remaining class of group 7 must go
// to someone other than B, who already takes a class of that group.
TEST_F(StaffRunTest, EachSameTeacherSetEndsWithOneOfItsOwnTeachers) {
  TFacultyTD* sci = Faculty("Science", "SCI");
  const auto members = Members(sci, {1000, 1000, 1000, 300});
  const auto c7 = Group("7", 1, 4, {sci, sci});
  const auto c8 = Group("8", 1, 3, {sci});
  const auto c9 = Group("9", 2, 2, {sci});
  const auto c10 = Group("10", 3, 2, {sci});
  // Left alone the first teacher would take the first class of each group; the sets name others.
  SameTeacherSet(sci, {members[1], members[3]}, {c7[0], c8[0]});
  SameTeacherSet(sci, {members[2]}, {c9[0], c10[0]});
  capacity = Array1DIntegerSetLength({}, 4);
  for (TTeacherTD* t : TeacherList()->Records()) capacity[t->GetOrderNo()] = t->GetLoadProposed();

  EXPECT_EQ(RunFromModel(), 0);
  EXPECT_TRUE(autoStaffString.isEmpty());
  const auto proposal = Proposal();
  EXPECT_EQ(int(proposal.size()), StaffClassCount());
  ExpectSound(proposal);
  const int b = members[1]->GetOrderNo(), c = members[2]->GetOrderNo();
  EXPECT_EQ(minMatch[0][c7[0]->GetClassNo()], b);
  EXPECT_EQ(minMatch[0][c8[0]->GetClassNo()], b);  // the fourth teacher cannot take the set's 700
  EXPECT_EQ(minMatch[b][c7[0]->GetClassNo()], 400);
  EXPECT_EQ(minMatch[b][c8[0]->GetClassNo()], 300);
  EXPECT_EQ(minMatch[0][c9[0]->GetClassNo()], c);
  EXPECT_EQ(minMatch[0][c10[0]->GetClassNo()], c);
  EXPECT_EQ(minMatch[c][c9[0]->GetClassNo()], 200);
  EXPECT_EQ(minMatch[c][c10[0]->GetClassNo()], 200);
}

// The set needs 700 in one pair of hands, while its teachers have 500 and 600. Z could carry it
// but is no member of the faculty, so he neither takes it nor appears in the text.
TEST_F(StaffRunTest, ASameTeacherSetNoTeacherCanTakeIsReportedInWords) {
  TFacultyTD* sci = Faculty("Science", "SCI");
  const auto members = Members(sci, {500, 600});
  Teacher("Z", 2000);  // outside the faculty: not named
  const auto c7 = Group("7", 1, 4, {sci});
  const auto c8 = Group("8", 1, 3, {sci});
  SameTeacherSet(sci, {members[0], members[1]}, {c7[0], c8[0]});

  PreTest();
  // The last failing class of the set is named.
  EXPECT_EQ(autoStaffString,
            "With the same teacher set no 1 none of the teacher(s) in the " + sci->NameListFormat() + " faculty (" +
                members[0]->NameListFormat() + ", " + members[1]->NameListFormat() +
                ") were able to take the class " + TClassGroupTD::RollClassCodeAndBlockOf(c8[0]->GetClassGroup()) +
                " (" + c8[0]->GetClassName()->NameListFormat() +
                "). The combined loads (of these teacher(s)) are insufficient to cover this class.");
  // The same text is checked again as a fixed string, so a change in the naming helpers used above
  // cannot pass unnoticed. 81 is roll class 8 in block 1, and SCI2 is the second class name made.
  EXPECT_EQ(autoStaffString, "With the same teacher set no 1 none of the teacher(s) in the SCI faculty (A, B) were able "
                             "to take the class 81 A (SCI2). The combined loads (of these teacher(s)) are insufficient "
                             "to cover this class.");
}

// The join is built once with normal loads; each case then changes only the loads and the lone
// class's teacher. A zero is accepted on a later member of a join, because the first one carries
// the load, and on a class that needs no staffing.
TEST_F(StaffRunTest, AZeroLoadPassesOnlyWhereTheFirstMemberOfItsJoinCarriesIt) {
  TFacultyTD* sci = Faculty("Science", "SCI");
  const auto members = Members(sci, {2000, 2000});
  const auto split = SplitClasses(sci, 2);
  const auto lone = Group("11", 1, 3, {sci});
  PreTest();
  ASSERT_EQ(classJoin[split[0]->GetClassNo()][0], 2);
  struct TCase {
    const char* what;
    int first, second, lone;
    TTeacherTD* loneTeacher;
    const char* refused;  // the code of the class refused, none when it passes
  } cases[] = {
      {"the second member of a join", 100, 0, 100, nullptr, nullptr},
      {"the first member of a join", 0, 100, 100, nullptr, "PHY from the roll class 10"},
      {"both members of a join", 0, 0, 100, nullptr, "PHY from the roll class 10"},
      {"a class in no join", 100, 100, 0, nullptr, "from the roll class 111"},
      {"a class with its teacher", 100, 100, 0, members[0], nullptr},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.what);
    split[0]->GetClassGroup()->SetLoad(c.first);
    split[1]->GetClassGroup()->SetLoad(c.second);
    lone[0]->GetClassGroup()->SetLoad(c.lone);
    lone[0]->SetTeacher(c.loneTeacher);
    Responder().Reset();
    // One answer is queued for every case. If the check passes without a message the answer stays
    // pending, which is how the passing cases prove that nothing was shown.
    Responder().Answer(mrOk);
    EXPECT_EQ(noZeroLoads(), c.refused == nullptr);
    if (c.refused) {
      EXPECT_TRUE(Responder().LastText().startsWith("Every class with the code ")) << Responder().LastText().toStdString();
      EXPECT_TRUE(Responder().LastText().contains(QString::fromLatin1(c.refused) + " has a load value of zero"))
          << Responder().LastText().toStdString();
    } else {
      EXPECT_EQ(Responder().PendingAnswers(), 1);
    }
  }
  Responder().Reset();
}

// Joined classes cannot share a teacher when the pre-test holds them to different teachers, holds only one
// of them, or keeps a taught member's teacher from an untaught one. A refusal gives every class back the
// teacher recorded before the run; a pass leaves the classes alone.
TEST_F(StaffRunTest, JoinedPairsThatCannotShareATeacherAreCountedListedUpToTwentyAndRestoreTheTeachers) {
  TFacultyTD* sci = Faculty("Science", "SCI");
  const auto members = Members(sci, {2000, 2000, 2000, 2000, 2000, 2000, 2000});
  const auto split = SplitClasses(sci, 7);
  TClassTD* other = Group("11", 1, 3, {sci})[0];
  PreTest();
  ASSERT_TRUE(autoStaffString.isEmpty()) << autoStaffString.toStdString();
  ASSERT_EQ(classJoin[split[0]->GetClassNo()][0], 7);
  // These helpers take positions from 0 in the split and member lists and turn them into class and
  // teacher numbers.
  const auto no = [&](int k) { return split[std::size_t(k)]->GetClassNo(); };
  const auto hold = [&](int t, int k, Taking ATaking) { teacherCourse[members[std::size_t(t)]->GetOrderNo()][no(k)] = ATaking; };
  struct TCase {
    const char* what;
    std::function<void()> setUp;
    int pairs;
  } cases[] = {
      {"each member held to its own teacher", [&] { for (int k = 0; k < 7; ++k) hold(k, k, mustHave); }, 21},
      {"one member held", [&] { hold(0, 0, mustHave); }, 6},
      {"two members held to one teacher", [&] { hold(0, 0, mustHave), hold(0, 1, mustHave); }, 10},
      {"taught members kept from an untaught one, either way round",
       [&] {
         split[0]->SetTeacher(members[0]);
         hold(0, 2, mustNotHave);
         split[4]->SetTeacher(members[1]);
         hold(1, 3, mustNotHave);
       },
       2},
      {"nothing held", [] {}, 0},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Holds and teachers from the case before would add pairs, so each case starts undecided and
    // untaught.
    for (auto& row : teacherCourse) std::fill(row.begin(), row.end(), unDecided);
    for (TClassTD* s : split) s->SetTeacher(nullptr);
    other->SetTeacher(members[6]);
    c.setUp();
    // The store records the teachers while the other class still has one; he is removed only
    // afterwards. Finding him back on the class therefore shows that a refusal restored the store.
    SetUpTeachStore();
    teachFacAutoAlloc = Array2DIntegerSetLength({}, TeacherList()->Count(), FacultyList()->Count() + 1);
    other->SetTeacher(nullptr);  // removed before the run
    Responder().Reset();
    Responder().Answer(mrOk);
    EXPECT_EQ(splitsAndSames(), c.pairs == 0);
    if (c.pairs == 0) {
      EXPECT_EQ(Responder().PendingAnswers(), 1);
      EXPECT_EQ(other->GetTeacher(), nullptr);
      continue;
    }
    const QString shown = Responder().LastText();
    EXPECT_TRUE(shown.startsWith("There are " + QString::number(c.pairs) +
                                 " pair(s) of \"split\" classes which cannot have the same teacher.\r" +
                                 (c.pairs > 20 ? "The first 20 of these are listed\r\r\t" : "\r\t")))
        << shown.toStdString();
    // Each listed pair starts with one tab, so the tabs count the lines: 20 of the 21 pairs in the
    // first case.
    EXPECT_EQ(shown.count('\t'), std::min(c.pairs, 20));
    EXPECT_TRUE(shown.contains("\t10 A (PHY)    10 ")) << shown.toStdString();
    EXPECT_EQ(other->GetTeacher(), members[6]);
    for (TClassTD* s : split) EXPECT_EQ(s->GetTeacher(), teachStore[std::size_t(s->GetClassNo())]);
  }
  Responder().Reset();
}

// A teacher who takes only a meeting is listed with it and its load; one with nothing keeps empty rows.
TEST_F(StaffRunTest, TheLoadsListAMeetingOnlyTeacherWithHisMeetingAndLoad) {
  TFacultyTD* sci = Faculty("Science", "SCI");
  Members(sci, {1000});
  Group("7", 1, 4, {sci});
  TTeacherTD* chair = Teacher("M", 500);
  TTeacherTD* idle = Teacher("N", 500);
  auto* meeting = new TMeetingTD("Staff", "STF", "", 150, MeetingList()->Count() + 1);
  MeetingList()->Add(meeting);
  meeting->_ListTeachers.Add(chair);
  RunFromModel();
  TAdvStringGrid grid;
  TheLoads(&grid);
  const int m = chair->GetOrderNo(), n = idle->GetOrderNo();
  // Each teacher has two rows below one heading row, so teacher k starts at row 2k - 1.
  EXPECT_EQ(grid.RowCount(), 2 * TeacherList()->Count() + 1);
  // The first figure is the proposed load, the second what he takes: a meeting of 150 shows as
  // 1.50. A cell without an entry holds a single blank and not an empty text.
  EXPECT_EQ(grid.Cells(1, 2 * m - 1), chair->NameListFormat() + " 5.00/1.50");
  EXPECT_EQ(grid.Cells(2, 2 * m - 1), meeting->NameListFormat() + "  1.50");
  EXPECT_EQ(grid.Cells(1, 2 * n - 1), idle->NameListFormat() + " 5.00/0.00");
  for (int col = 2; col < grid.ColCount(); ++col)
    for (int row : {2 * n - 1, 2 * n}) EXPECT_EQ(grid.Cells(col, row), " ") << col << "," << row;
  EXPECT_EQ(LoadNos[m], 150);
}

// An allocated timetable: each group placed at the given period.
class StaffClashTest : public StaffRunTest {
protected:
  // The table of placed periods is global too; left filled, it would give the next test clashes
  // from a timetable it does not have.
  void TearDown() override {
    TheCells.PossibleMA.clear();
    StaffRunTest::TearDown();
  }
  // Call it once all classes exist, since the table is sized by the number of groups. A placement
  // is entered both in the group and in the table, so the two agree.
  void Place(const std::vector<std::pair<TClassTD*, TPeriodTD*>>& placements) {
    MakeGroups();
    TheCells.PossibleMA = Array2DByteSetLength({}, GroupList()->Count(), PeriodList()->Count());
    for (const auto& [c, period] : placements) {
      TGroupTD* g = c->GetClassGroup()->GetGroup();
      g->AllocatePeriod(period, true);
      TheCells.PossibleMA[g->GetOrderNo()][period->GetOrderNo()] = 2;
    }
  }
};

// A is the only candidate for both classes, and his 1000 would cover their 700. The trouble is the
// shared period alone, so the pre-test returns 0 and the finding is seen only in the text.
TEST_F(StaffClashTest, ATeacherWhoMustTakeTwoClassesAtOnceIsNamedWithTheClassesAndThePeriod) {
  TFacultyTD* sci = Faculty("Science", "SCI");
  Members(sci, {1000});
  const auto c7 = Group("7", 1, 4, {sci});
  const auto c8 = Group("8", 1, 3, {sci});
  Place({{c7[0], Period(2, 3)}, {c8[0], Period(2, 3)}});

  EXPECT_EQ(PreTest(true), 0);
  ASSERT_EQ(Period(2, 3)->ListName(false), "3");
  EXPECT_EQ(autoStaffString, "The teacher A has to take two classes in 71 A and 81 A which are both allocated on 3");
}

// A teaches group 9 in the second period, when group 8 also runs. He loses that class and keeps
// the one in the first period, while B, who is free, is still offered the class A lost.
TEST_F(StaffClashTest, ATeacherLosesTheClassesAllocatedWhileHeTeaches) {
  TFacultyTD* sci = Faculty("Science", "SCI");
  const auto members = Members(sci, {1000, 1000});
  const auto c7 = Group("7", 1, 4, {sci});
  const auto c8 = Group("8", 1, 3, {sci});
  const auto c9 = Group("9", 1, 2, {sci});
  c9[0]->SetTeacher(members[0]);
  Place({{c7[0], Period(1, 1)}, {c8[0], Period(1, 2)}, {c9[0], Period(1, 2)}});

  EXPECT_EQ(PreTest(true), 0);
  EXPECT_TRUE(autoStaffString.isEmpty());
  const int a = members[0]->GetOrderNo(), b = members[1]->GetOrderNo();
  const int x7 = c7[0]->GetClassNo(), x8 = c8[0]->GetClassNo();
  EXPECT_GT(aMatch[0][a][x7], 0);   // free at the first period
  EXPECT_EQ(aMatch[0][a][x8], 0);   // teaching 9 at the second
  EXPECT_EQ(teacherCourse[a][x8], mustNotHave);
  EXPECT_GT(aMatch[0][b][x8], 0);
}

// Three classes at one period and two teachers: the third class cannot be covered. The run proposes the
// other two and ends without a report or a shortfall; the class is left for the check report to explain.
TEST_F(StaffClashTest, AClassEveryTeacherIsBusyForIsLeftUnstaffedAndTheRestIsProposed) {
  Project->fTaskTD = TPAutoStaff;
  TFacultyTD* sci = Faculty("Science", "SCI");
  Members(sci, {1000, 1000});
  const auto c7 = Group("7", 1, 4, {sci});
  const auto c8 = Group("8", 1, 4, {sci});
  const auto c9 = Group("9", 1, 4, {sci});
  Place({{c7[0], Period(1, 1)}, {c8[0], Period(1, 1)}, {c9[0], Period(1, 1)}});

  EXPECT_EQ(RunFromModel(), 0);
  EXPECT_TRUE(autoStaffString.isEmpty());
  EXPECT_EQ(testAutoValue, 0);
  // Capacity is ample, 2000 against 1200, so no shortfall figure hints at the unstaffed class;
  // only the common period stands in the way.
  EXPECT_EQ(SlackVal, 800);
  const auto proposal = Proposal();
  ASSERT_EQ(proposal.size(), 2u);
  std::set<int> teachers;
  for (const auto& [x, t] : proposal) teachers.insert(t);
  EXPECT_EQ(teachers.size(), 2u) << "one class each";
  // One pass is enough: the run must stop when no repair helps, and not go round again for a class
  // nobody can take.
  EXPECT_EQ(AutoStaffCounters.Passes, 1);
  EXPECT_GE(AutoStaffCounters.ExchangesTried, 3) << "the three repairs were tried for the class";
  EXPECT_EQ(AutoStaffCounters.ExchangesMade, 0);
}

// Yard duties on site 1 for two teachers free for them; the first also teaches on site 2.
class StaffYardDutyTest : public StaffClashTest {
protected:
  // The base sets the plain staffing task, so the yard-duty task has to be set after it. The
  // placements are cleared here because one test calls SetUp again on the same object, and the old
  // entries would point to classes of the model before.
  void SetUp() override {
    StaffClashTest::SetUp();
    Project->fTaskTD = TPAutoStaffYD;
    placements.clear();
    Room("R1", 30, 1);
    far = Room("R2", 30, 2);
    area = new TYardDutyAreaTD("Oval", "O", "", 1, YardDutyAreaTDList->Count() + 1);
    YardDutyAreaTDList->Add(area);
  }
  // The proposed load is large enough not to matter, which leaves the yard-duty maximum as the
  // load limit under test.
  TTeacherTD* YardTeacher(const QString& code, int maxYD = 1000) {
    TTeacherTD* t = Teacher(code, 3000);
    t->SetLoadMaxYD(maxYD);
    return t;
  }
  // A duty of the session before (or after) the period.
  TYardDutyTD* Duty(TPeriodTD* period, bool before, int load = 30, TTeacherTD* teacher = nullptr) {
    // Every call makes a session of its own, even for the same period. A test that needs two
    // duties in one session has to point the second at the first one's session.
    auto* session = new TYardDutySessionTD(period, before, 1, YardDutySessionTDList->Count() + 1, "", "", "");
    YardDutySessionTDList->Add(session);
    auto* duty = new TYardDutyTD(session, area, load, "");
    YardDutyTDList->Add(duty);
    duty->fTeacher = teacher;
    return duty;
  }
  // A class of the teacher in the far room at the period.
  void TeachFar(TTeacherTD* t, TPeriodTD* period) {
    // The class is only noted here; it counts as taught at that period once the test passes the
    // placements to Place.
    TClassGroupTD* cg = ClassGroup(RollClass("F" + QString::number(ClassGroupList()->Count() + 1)), 1, 1);
    placements.push_back({Class(cg, ClassName("X" + QString::number(ClassNameList()->Count() + 1)), t, far),
                          period});
  }
  // Duties follow the classes in the match table: with 2 classes the first duty is column 3.
  int Column(const TYardDutyTD* duty) const { return StaffClassCount() + YardDutyList()->IndexOf(duty) + 1; }
  // Valid only after the pre-test, which fills the match table.
  bool Offers(const TTeacherTD* t, const TYardDutyTD* duty) const {
    return aMatch[0][t->GetOrderNo()][Column(duty)] > 0;
  }

  TRoomTD* far = nullptr;
  TYardDutyAreaTD* area = nullptr;
  std::vector<std::pair<TClassTD*, TPeriodTD*>> placements;
};

// Without site moves, one class on site 2 rules out every duty on site 1 that day. With them just
// the duty next to the class goes, because there is no time to cross over, while the one after
// period 4 stays open. The next day is open either way.
TEST_F(StaffYardDutyTest, TeachingOnTheOtherSiteRulesOutTheDutiesOfTheDayOrOnlyThoseNextToIt) {
  for (const bool moves : {false, true}) {
    SCOPED_TRACE(moves);
    // Each round needs a new model, so the fixture is taken down and set up by hand. The
    // framework's own SetUp has already run, which is why TearDown comes first.
    TearDown();
    SetUp();
    MiscTD->SetSiteMove(moves);
    TTeacherTD* a = YardTeacher("A");
    TTeacherTD* b = YardTeacher("B");
    TYardDutyTD* beforeSecond = Duty(Period(1, 2), true);   // between periods 1 and 2
    TYardDutyTD* afterFourth = Duty(Period(1, 4), false);   // between periods 4 and 5
    TYardDutyTD* nextDay = Duty(Period(2, 2), true);
    TeachFar(a, Period(1, 1));
    Place(placements);
    // With fewer than two sites the rule would never apply and the checks below would show
    // nothing.
    ASSERT_EQ(MiscTD->GetNoSites(), 2);

    PreTest();
    EXPECT_FALSE(Offers(a, beforeSecond));
    EXPECT_EQ(Offers(a, afterFourth), moves);  // not next to period 1
    EXPECT_TRUE(Offers(a, nextDay));
    for (const TYardDutyTD* duty : {beforeSecond, afterFourth, nextDay}) EXPECT_TRUE(Offers(b, duty));
  }
}

TEST_F(StaffYardDutyTest, ADutyOfASessionInWhichTheTeacherAlreadyHasOneIsNotOffered) {
  TTeacherTD* a = YardTeacher("A");
  TTeacherTD* b = YardTeacher("B");
  Duty(Period(1, 3), true, 30, a);
  TYardDutyTD* same = Duty(Period(1, 3), true);
  // Item 0 is the duty A already has. Sharing its session makes the second duty run at the same
  // time, while the duty before period 4 keeps its own session and stays open to him.
  same->fYardDutySession = YardDutyList()->Items(0)->fYardDutySession;
  TYardDutyTD* other = Duty(Period(1, 4), true);
  Place(placements);

  PreTest();
  EXPECT_FALSE(Offers(a, same));
  EXPECT_TRUE(Offers(a, other));
  EXPECT_TRUE(Offers(b, same));
}

// Five duties of 30 all start with A. The first moves to B and the second to C, S is passed over
// because his maximum of 20 is below 30, and A keeps the last three.
TEST_F(StaffYardDutyTest, AYardDutyRunSpreadsTheDutiesOverTheTeachersWhoCanTakeThem) {
  // The first teacher is offered every duty first; the duties then move one at a time to teachers
  // without one, in list order, as far as their yard-duty limits allow.
  TTeacherTD* a = YardTeacher("A");
  TTeacherTD* small = YardTeacher("S", 20);  // below a duty's load
  TTeacherTD* b = YardTeacher("B");
  TTeacherTD* c = YardTeacher("C");
  std::vector<TYardDutyTD*> duties;
  for (int p = 1; p <= 4; ++p) duties.push_back(Duty(Period(1, p), true));
  duties.push_back(Duty(Period(2, 1), true));
  Place(placements);

  EXPECT_EQ(PreTest(), 0);
  setUpData();
  theOtherStaffTest(0);
  std::map<int, int> count;
  std::vector<int> teacherOf;
  for (const TYardDutyTD* duty : duties) {
    teacherOf.push_back(minMatch[0][Column(duty)]);
    ++count[teacherOf.back()];
    EXPECT_EQ(minMatch[teacherOf.back()][Column(duty)], 30);
  }
  // Entry 0 counts duties without a teacher, so this line says that all five were covered.
  EXPECT_EQ(count[0], 0);
  EXPECT_EQ(count[small->GetOrderNo()], 0);
  EXPECT_EQ(count[a->GetOrderNo()], 3);
  EXPECT_EQ(count[b->GetOrderNo()], 1);
  EXPECT_EQ(count[c->GetOrderNo()], 1);
  EXPECT_EQ(teacherOf, std::vector<int>({b->GetOrderNo(), c->GetOrderNo(), a->GetOrderNo(), a->GetOrderNo(),
                                         a->GetOrderNo()}));
  for (TYardDutyTD* duty : duties) EXPECT_FALSE(duty->GetTeacher());  // the model is unchanged
}

// The only teacher with room for a duty is unavailable in its session: the run says which duty cannot be
// staffed and why, and staffs nothing.
TEST_F(StaffYardDutyTest, ADutyNoTeacherCanTakeIsNamedWithTheReason) {
  TTeacherTD* a = YardTeacher("A", 90);
  TTeacherTD* b = YardTeacher("B", 0);
  TYardDutyTD* duty = Duty(Period(1, 2), true);
  a->_ListYardDutySessionsUnavailable.Add(new TYardDutySessionUnavailableTD(duty->GetYardDutySession(), false));
  Place(placements);
  Responder().Reset();
  Responder().Answer(mrOk);
  EXPECT_FALSE(AutoYardDuty());
  const QStringList texts = Responder().Texts();
  EXPECT_FALSE(texts.contains("There are no un-staffed yard duty sessions.")) << texts.join('\n').toStdString();
  EXPECT_TRUE(texts.contains("The yard duty Oval before " + Period(1, 2)->GetDay()->GetName() +
                             " 2 cannot be staffed: no teacher who is available then has room for it under his "
                             "yard-duty maximum (" + BranchLabelFromTaskTD(TITeacherNames) + ")."))
      << texts.join('\n').toStdString();
  EXPECT_EQ(duty->GetTeacher(), nullptr);
  // The run may not make room by raising a maximum, so B's zero has to survive it.
  EXPECT_EQ(b->GetLoadMaxYD(), 0);
}

TEST(StaffingPending, NoStaffingRoutineIsAStandIn) { EXPECT_TRUE(PendingStaffingRoutines().isEmpty()); }

}  // namespace
