/*
 * Checks the viewer's lookup functions against a small hand-built timetable: class lists over the
 * cycle or at one period, student lists, clash tests, lookups by text, and the variants that
 * follow the day's changes. The fixture builds that timetable anew for each test; a test then adds
 * edits, moves, replacements or cancellations and asks again. Lists are compared together with
 * their order, so the expected values also pin the order in which classes and students are
 * returned.
 */
#include "viewers/version9/methods_qv.h"

#include "core/global_values.h"
#include "viewers/version9/viewer_day_fixture_test.h"

namespace {

// AL teaches 7A maths in R1 at D1P1, D1P2 and D2P1; BO teaches 7B art in R2 at D1P1; a second maths class
// of 7B (BO, R2) meets at D1P3; 7C drama (AL) at D1P3 is blanked there by a class-name edit. Ann takes
// 7A maths, Ben 7B art and maths, Cat 7A maths and 7B art. AL has the Oval duty at lunch after D1P2.
class ViewerLookups : public TViewerDayTest {
protected:
  void SetUp() override {
    TViewerDayTest::SetUp();
    al = Teacher("AL");
    bo = Teacher("BO");
    r1 = Room("R1");
    r2 = Room("R2");
    maths = Lesson("7A", "MA", al, r1, {{1, 1}, {1, 2}, {2, 1}});
    art = Lesson("7B", "AR", bo, r2, {{1, 1}});
    maths7B = Lesson("7B", "MA", bo, r2, {{1, 3}});
    drama = Lesson("7C", "DR", al, r1, {{1, 3}});
    ann = Student("Ann", {maths});
    ben = Student("Ben", {art, maths7B});
    cat = Student("Cat", {maths, art});
    auto* oval = new TYardDutyAreaTD("Oval", "OV", "", 1, 1);
    YardDutyAreaList()->Add(oval);
    auto* lunch = new TYardDutySessionTD(Period(1, 2), false, 1, 1, "", "", "Lunch");
    YardDutySessionList()->Add(lunch);
    duty = new TYardDutyTD(lunch, oval, 50, "");
    duty->fTeacher = al;
    YardDutyList()->Add(duty);
    Build();
  }
  // Drama has D1P3 as its sole lesson, so this one edit leaves it without any meeting. A blank
  // class name that already exists is used as it is; one made here is also kept in fBlank, which
  // marks it as the fixture's to delete.
  void BlankDrama() {
    if (!ClssNmBlank) ClssNmBlank = fBlank = new TClassNameTD("<Blank>", "<Blank>", "", "", "", "", "", "", "", nullptr, 0);
    drama->ListClassNameEditsAdd(Period(1, 3), ClssNmBlank, "");
  }
  // The pointers go back to null because TeacherChangesOfTheDay runs TearDown and SetUp several
  // times within one test, and a stale ClssNmBlank would stop BlankDrama from making a new one.
  // GlobalBoolean2 is global and would otherwise carry over into the next test.
  void TearDown() override {
    if (fBlank) {
      delete fBlank;
      fBlank = nullptr;
      ClssNmBlank = nullptr;
    }
    GlobalBoolean2 = false;
    TViewerDayTest::TearDown();
  }
  TTeacherDO *al = nullptr, *bo = nullptr;
  TRoomDO *r1 = nullptr, *r2 = nullptr;
  TClassTD *maths = nullptr, *art = nullptr, *maths7B = nullptr, *drama = nullptr;
  TStudentTD *ann = nullptr, *ben = nullptr, *cat = nullptr;
  TYardDutyTD* duty = nullptr;
  TClassNameTD* fBlank = nullptr;
};

using Classes = QList<TClassTD*>;
using Students = QList<TStudentTD*>;

TEST_F(ViewerLookups, AllPeriodClassListsHoldEachMeetingClassOnce) {
  BlankDrama();
  EXPECT_EQ(ClassListFromTeacherAndAllPeriods(al), Classes({maths}));  // drama never meets
  EXPECT_EQ(ClassListFromTeacherAndAllPeriods(bo), Classes({art, maths7B}));
  EXPECT_EQ(ClassListFromRoomAndAllPeriods(r2), Classes({art, maths7B}));
  EXPECT_EQ(ClassListFromClassNameAndAllPeriods(ClassName("MA")), Classes({maths, maths7B}));
  EXPECT_EQ(ClassListFromRollClassAndAllPeriods(RollClass("7B")), Classes({art, maths7B}));
  EXPECT_TRUE(ClassListFromRollClassAndAllPeriods(RollClass("7C")).isEmpty());
  EXPECT_TRUE(ClassListFromTeacherAndAllPeriods(nullptr).isEmpty());
  ClassNameList()->SetIncluded(false);
  // AR and DR are both included, but drama is blanked at its one lesson, so art alone is left.
  ClassName("AR")->fIncluded = true;
  ClassName("DR")->fIncluded = true;
  EXPECT_EQ(ClassListFromClassNamesIncludedAndAllPeriods(), Classes({art}));
  // A teacher edit at one period lists the class under that teacher too.
  maths->ListClassTeacherEditsAdd(Period(2, 1), bo, "");
  // BO has maths only at D2P1, later than art at D1P1, yet maths comes first: the result follows
  // the order in which the classes were created, not the order of their periods.
  EXPECT_EQ(ClassListFromTeacherAndAllPeriods(bo), Classes({maths, art, maths7B}));
}

TEST_F(ViewerLookups, OnePeriodClassLists) {
  EXPECT_EQ(ClassListFromClassNameAndPeriod(ClassName("MA"), Period(1, 1)), Classes({maths}));
  EXPECT_EQ(ClassListFromClassNameAndPeriod(ClassName("MA"), Period(1, 3)), Classes({maths7B}));
  EXPECT_TRUE(ClassListFromClassNameAndPeriod(ClassName("MA"), Period(2, 2)).isEmpty());
  ClassNameList()->SetIncluded(false);
  ClassName("MA")->fIncluded = true;
  ClassName("AR")->fIncluded = true;
  // The second maths class carries an included name too, but it meets at D1P3 and so stays out of
  // the list for D1P1.
  EXPECT_EQ(ClassListFromClassNamesIncludedAndPeriod(Period(1, 1)), Classes({maths, art}));
}

TEST_F(ViewerLookups, StudentsOfClassesOnceInFirstSeenOrder) {
  // Art gives Ben and Cat, then maths gives Ann and Cat; Cat is already in the list, so Ann alone
  // is added behind them.
  EXPECT_EQ(StudentListInClassList({art, maths}), Students({ben, cat, ann}));
  EXPECT_TRUE(StudentListInClassList({}).isEmpty());
}

TEST_F(ViewerLookups, FreeStudentsAndClashingAddedClasses) {
  EXPECT_FALSE(IfStudentFree(ben, Period(1, 3)));
  EXPECT_TRUE(IfStudentFree(ben, Period(1, 2)));
  // Dan takes nothing but drama, so blanking that one class decides whether he is free.
  auto* dan = Student("Dan", {drama});
  EXPECT_FALSE(IfStudentFree(dan, Period(1, 3)));
  BlankDrama();
  EXPECT_TRUE(IfStudentFree(dan, Period(1, 3)));  // the only class there is blanked

  // A clash needs a second class at the same period: Cat has maths and art at D1P1, but maths
  // alone at D1P2.
  EXPECT_TRUE(IfStudentEClassClashAssigned(cat, maths, Period(1, 1)));  // art at the same period
  EXPECT_FALSE(IfStudentEClassClashAssigned(cat, maths, Period(1, 2)));
  EXPECT_FALSE(IfStudentEClassClashAssigned(ann, maths, Period(1, 1)));  // only the class itself
}

TEST_F(ViewerLookups, TimelineEntryAndPeriodByText) {
  // A round trip: the text that the entry for D2P1 gives of itself is looked up again within day
  // 2. Text that matches no entry gives null.
  TPeriodYardDutySessionTD* entry = PeriodYardDutySessionObjFromDayAndPeriodYardDutySessionNameListFormat(
      Day(2), PeriodYardDutySessionFromPeriod(Period(2, 1))->NameListFormat());
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->GetPeriod(), Period(2, 1));
  EXPECT_EQ(PeriodYardDutySessionObjFromDayAndPeriodYardDutySessionNameListFormat(Day(2), "nothing"), nullptr);

  // The period's name is accepted alone or with a number in brackets, but a number that is given
  // must agree: 1.00 finds the period and 2.00 does not.
  EXPECT_EQ(PeriodObjFromDayAndPeriodNameFormat(Day(1), "D1P2", 0), Period(1, 2));
  EXPECT_EQ(PeriodObjFromDayAndPeriodNameFormat(Day(1), "D1P2 (1.00)", 0), Period(1, 2));
  EXPECT_EQ(PeriodObjFromDayAndPeriodNameFormat(Day(1), "D1P2 (2.00)", 0), nullptr);
  EXPECT_EQ(PeriodObjFromDayAndPeriodNameFormat(Day(2), "D1P2", 0), nullptr);
  // A day of the same code is not told apart.
  DayList()->AddToList("Other", "D1", 3, 0, QString());
  EXPECT_EQ(PeriodObjFromDayAndPeriodNameFormat(DayList()->Item(2), "D1P1", 0), Period(1, 1));
}

TEST_F(ViewerLookups, ReplacementByRoom) {
  EXPECT_EQ(TeacherReplacementObjFromRoomAndPeriod(r1, Period(1, 1)), nullptr);
  TTeacherReplacementDO* cover = Replace(maths, al, bo, 1);
  // This local hides the fixture's yard duty of the same name. It goes in at the front of the
  // list, so a search from the start meets an entry with a null class before it reaches the cover.
  auto* duty = new TTeacherReplacementDO(nullptr, nullptr, P(1), al, bo, "", "", "", "", 0, 100, 0, 0, false);
  TeacherReplacementList()->Insert(0, duty);  // a replacement without a class never matches
  EXPECT_EQ(TeacherReplacementObjFromRoomAndPeriod(r1, Period(1, 1)), cover);
  EXPECT_EQ(TeacherReplacementObjFromRoomAndPeriod(r1, Period(1, 2)), nullptr);
  EXPECT_EQ(TeacherReplacementObjFromRoomAndPeriod(r2, Period(1, 1)), nullptr);
  EXPECT_EQ(TeacherReplacementObjFromRoomAndPeriod(nullptr, Period(1, 1)), nullptr);
}

TEST_F(ViewerLookups, StudentsWithTheDaysChanges) {
  // At D1P1 Ann leaves maths for art, Dan joins both classes and Cat is away on the trip. In the
  // expected lists the enrolled students who stay come first (Ben), followed by the arrivals class
  // by class: maths then art gives Dan, Ann; art then maths gives Ann, Dan.
  auto* dan = Student("Dan", {});
  MoveStudent(ann, maths, art, 1);  // out of one listed class into the other
  MoveStudent(dan, nullptr, art, 1);
  MoveStudent(dan, nullptr, maths, 1);  // into both: listed once
  Activity("Trip", {cat}, {1});
  // Whichever class comes first, Ann stays.
  EXPECT_EQ(StudentListInClassListDO({maths, art}, Period(1, 1)), Students({ben, dan, ann}));
  EXPECT_EQ(StudentListInClassListDO({art, maths}, Period(1, 1)), Students({ben, ann, dan}));
  // With maths alone Ann has left and Cat is away, so Dan, the newcomer, is the one student there.
  EXPECT_EQ(StudentListInClassListDO({maths}, Period(1, 1)), Students({dan}));
  // Another day, or classes already taken from the day's changes: the enrolled students.
  EXPECT_EQ(StudentListInClassListDO({maths}, Period(2, 1)), Students({ann, cat}));
  GlobalBoolean2 = true;
  EXPECT_EQ(StudentListInClassListDO({maths}, Period(1, 1)), Students({ann, cat}));
}

TEST_F(ViewerLookups, ClassesTakenToday) {
  auto* cy = Teacher("CY");
  EXPECT_EQ(ClassListFromTeacherReplacementAndPeriodDO(al, Period(1, 1)), Classes({maths}));
  // AL hands maths to CY and takes art from BO in the same period. Each teacher is then listed
  // with what they really take, which leaves BO with nothing.
  Replace(maths, al, cy, 1);
  Replace(art, bo, al, 1);
  EXPECT_EQ(ClassListFromTeacherReplacementAndPeriodDO(al, Period(1, 1)), Classes({art}));
  EXPECT_EQ(ClassListFromTeacherReplacementAndPeriodDO(cy, Period(1, 1)), Classes({maths}));
  EXPECT_TRUE(ClassListFromTeacherReplacementAndPeriodDO(bo, Period(1, 1)).isEmpty());
  // Cancelling the class empties AL's list although the replacement entry is still there.
  Cancel(art, 1);
  EXPECT_TRUE(ClassListFromTeacherReplacementAndPeriodDO(al, Period(1, 1)).isEmpty());
}

TEST_F(ViewerLookups, ClassesInARoomToday) {
  EXPECT_EQ(ClassListFromRoomAndPeriodDO(r1, Period(1, 1)), Classes({maths}));
  MoveRoom(maths, 1, r2);
  EXPECT_TRUE(ClassListFromRoomAndPeriodDO(r1, Period(1, 1)).isEmpty());
  EXPECT_EQ(ClassListFromRoomAndPeriodDO(r2, Period(1, 1)), Classes({maths, art}));
  // The cancelled class leaves the room's list, while maths, moved in from R1, stays.
  Cancel(art, 1);
  EXPECT_EQ(ClassListFromRoomAndPeriodDO(r2, Period(1, 1)), Classes({maths}));
  EXPECT_TRUE(ClassListFromRoomAndPeriodDO(nullptr, Period(1, 1)).isEmpty());
}

TEST_F(ViewerLookups, TeacherChangesOfTheDay) {
  struct Case {
    const char* what;
    // Runs after the fixture has been rebuilt. The lambdas capture this and read al, maths and the
    // others when called, so they meet the new objects; pointers captured by value would name the
    // deleted ones.
    std::function<void()> change;
    bool alChanges;
  };
  const QList<Case> cases = {
      {"nothing", [] {}, false},
      {"absent", [this] { Absent(al, 2); }, true},
      {"lesson cancelled", [this] { Cancel(maths, 1); }, true},
      {"room change of one lesson", [this] { MoveRoom(maths, 2, r2); }, true},
      {"takes a replacement", [this] { Replace(art, bo, al, 1); }, true},
      {"is replaced", [this] { Replace(maths, al, bo, 2); }, true},
      {"is replaced after an activity's replacement of the same entry",
       [this] {
         // An entry for the same teacher and period but with a null class stands ahead of the
         // lesson's own replacement, so a search that stopped at the first match would miss the
         // change.
         TeacherReplacementList()->Add(
             new TTeacherReplacementDO(nullptr, nullptr, P(2), al, bo, "TRIP", "", "", "", 0, 100, 0, 0, false));
         Replace(maths, al, nullptr, 2);
       },
       true},
      {"yard duty cancelled", [this] { YardDutyCancellationList()->Add(new TYardDutyCancellationDO(duty, wet, "")); }, true},
      {"another teacher's change", [this] { Cancel(art, 1); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The framework has already run SetUp once, so the fixture is taken down first and then
    // rebuilt. Each case thus starts from an unchanged day, and the last one leaves a live fixture
    // for the framework's own TearDown.
    TearDown();
    SetUp();
    c.change();
    EXPECT_EQ(IfTeacherChanges(al), c.alChanges);
  }
}

}  // namespace
