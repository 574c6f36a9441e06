// The Non-Split and Split Classes sheets: the rows of each kind of class, the update, and the tests of
// every field of a row.
#include <gtest/gtest.h>

#include <map>

#include "testing/scripted_responder.h"
#include "timetable/analysis/analysis_state.h"
#include "timetable/model/band_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/misc_td.h"
#include "timetable/model/model_fixture_test.h"
#include "timetable/model/rur_td.h"
#include "timetable/requirements/class_allocation_details.h"
#include "timetable/requirements/classes_sheet.h"
#include "timetable/requirements/requirement_lookups.h"
#include "timetable/requirements/requirement_sheet_fixture_test.h"

namespace {

using TRowCase = TSheetRowCase;

// One day of four periods. Roll class 7A, each block its own colour: A MA1 (T1, R1; two periods, held
// in 1 and 2, where T2, R3 take it), B EN1 (T3, R2; two periods, one held in 3), C SC1 (no teacher or
// room; held in 4, unavailable in 1) beside a class without a class code, D HI1 (T1; held in 3 as HX).
// Roll class 8A: blocks A and B of one colour, AR1 and AR2, a split class. ann and bob (F) are in MA1.
class ClassesSheet : public TModelTest {
protected:
  void SetUp() override {
    TModelTest::SetUp();
    MakeCycle(1, 4);
    TTeacherTD* t1 = Teacher("T1");
    TTeacherTD* t2 = Teacher("T2");
    TTeacherTD* t3 = Teacher("T3");
    TRoomTD* r1 = Room("R1");
    TRoomTD* r2 = Room("R2");
    TRoomTD* r3 = Room("R3");
    TRollClassTD* rc = RollClass("7A");
    TClassGroupTD* a = Block(rc, 1, 2, 1);
    TClassGroupTD* b = Block(rc, 2, 2, 2);
    TClassGroupTD* c = Block(rc, 3, 1, 3);
    TClassGroupTD* d = Block(rc, 4, 1, 4);
    ma1 = Class(a, ClassName("MA1"), t1, r1);
    Class(b, ClassName("EN1"), t3, r2);
    Class(c, ClassName("SC1"));
    Class(c, ClassName(" "));
    TClassTD* hi1 = Class(d, ClassName("HI1"), t1);
    TRollClassTD* rc8 = RollClass("8A");
    Class(Block(rc8, 1, 1, 5), ClassName("AR1"));
    Class(Block(rc8, 2, 1, 5), ClassName("AR2"));
    MakeGroups();
    a->GetGroup()->ListPeriodsAllocatedAdd(Period(1, 1), true, "");
    a->GetGroup()->ListPeriodsAllocatedAdd(Period(1, 2), true, "");
    b->GetGroup()->ListPeriodsAllocatedAdd(Period(1, 3), true, "");
    c->GetGroup()->ListPeriodsAllocatedAdd(Period(1, 4), true, "");
    c->GetGroup()->ListPeriodsUnavailableAdd(Period(1, 1), "");
    d->GetGroup()->ListPeriodsAllocatedAdd(Period(1, 3), true, "");
    ma1->ListClassTeacherEditsAdd(Period(1, 2), t2, "");
    ma1->ListClassRoomEditsAdd(Period(1, 2), r3, false, "", "");
    hi1->ListClassNameEditsAdd(Period(1, 3), ClassName("HX"), "");
    ann = Student("ann", "7A");
    ann->_ListClassesS.Add(ma1);
    Student("bob", "7A")->_ListClassesS.Add(ma1);
  }
  void TearDown() override {
    FreeClassAllocationDetails();
    TModelTest::TearDown();
  }
  TClassGroupTD* Block(TRollClassTD* rc, int block, int periods, int colour) {
    TClassGroupTD* cg = ClassGroup(rc, block, periods);
    cg->SetColourNo(colour);
    return cg;
  }
  static QStringList Column(const QList<TRequireRow>& rows, int AField) {
    QStringList values;
    for (const TRequireRow& row : rows) values << row.Require[AField];
    return values;
  }
  QString P(int APeriod) const { return Period(1, APeriod)->DayAndPeriodNameListFormat(); }
  QString T(int AIndex) const { return TeacherList()->Item(AIndex)->NameListFormat(); }
  QString R(int AIndex) const { return RoomList()->Item(AIndex)->NameListFormat(); }
  TClassTD* ma1 = nullptr;
  TStudentTD* ann = nullptr;
};

TEST_F(ClassesSheet, EachSheetHasTheRowsOfItsClassesAndUpdatesAppendChangedOnes) {
  int leftOut = 0;
  const QList<TRequireRow> rows = importAndSaveClasses(false, &leftOut);
  EXPECT_EQ(leftOut, 1);
  EXPECT_EQ(Column(rows, 3), QStringList({"MA1", "EN1", "SC1", "HI1"}));
  EXPECT_EQ(Column(rows, 4), QStringList({"7A A", "7A B", "7A C", "7A D"}));
  const QStringList ma = {" ", "MA1", "7A A", "2", "0", "T1, T2", "R1, R3", "", " ", " ", " "};
  for (int k = 2; k <= 12; ++k) EXPECT_EQ(rows[0].Require[k], ma[k - 2]) << k;
  EXPECT_EQ(rows[2].Require[9], getPeriodStringFromPrdList({Period(1, 1)}));
  EXPECT_EQ(Column(importAndSaveClasses(true), 3), QStringList({"AR1", "AR2"}));

  // A row whose teachers differ gets a new row placed under it; the summary counts the left-out class.
  TRequirementSheet s = SheetOfCases(10, {});
  for (const TRequireRow& row : rows) s.rows << row;
  s.Row(1).Require[7] = "T1";
  TRequirementUpdate update(s);
  importClasses(update, false);
  const QString report = update.Finish(3, 4);
  EXPECT_TRUE(report.endsWith(" There were 1 class(es) without class codes that were not included.")) << report.toStdString();
  ASSERT_EQ(s.NoRequire(), 4);
  EXPECT_EQ(s.Row(1).Require[7], "T1, T2");
  EXPECT_EQ(s.Row(1).Require[12], "");
}

TEST_F(ClassesSheet, RowsGiveTheirResultsAndRemarks) {
  const QString fix = " Fix before other fields can be tested.";
  const QString none = "There are no recorded classes that are required." + fix;
  auto of = [](const QString& AClass, const QString& AGroup, std::map<int, QString> AMore) {
    AMore[3] = AClass;
    AMore[4] = AGroup;
    return AMore;
  };
  auto ma = [&](std::map<int, QString> AMore) { return of("MA1", "7A A", AMore); };
  const QString stillHas = " still has 1 period(s) to allocate.";
  const QList<TRowCase> cases = {
      {{{3, ""}}, DataIncorrect, "Entering the class code is mandatory." + fix},
      {of("ZZ", "7A A", {}), DataIncorrect, none},
      {of("MA1", "", {}), DataIncorrect, "Entering the group code is mandatory." + fix},
      {of("MA1", "9Z A", {}), DataIncorrect, "The listed group is not recorded." + fix},
      {of("MA1", "7A B", {{10, "1"}}), DataIncorrect, none},
      {ma({{7, "T1, T2"}, {8, "R1, R3"}, {5, "2"}, {6, "0"}, {10, "0"}}), Achieved, ""},
      {ma({{5, "3"}}), DataIncorrect, "The required number of periods for 7A A is 3, but this group has 2 periods."},
      {ma({{5, "x"}, {6, "1"}}),
       DataIncorrect,
       "The number of periods must be a whole number greater than zero. There's 1 other incorrect data field(s) with "
       "the name(s) Doubles "},
      // A doubles fault asks for a fix, yet the later fields are still tested.
      {ma({{6, "1"}, {8, "R9"}}),
       DataIncorrect,
       "The required number of doubles for 7A A is 1, but this group has 0 double(s)." + fix +
           " There's 1 other incorrect data field(s) with the name(s) Room(s) "},
      {ma({{7, "T9"}}), DataIncorrect, "1 teacher code(s) are not recorded, they are:- T9."},
      {ma({{7, "T1"}}), DataIncorrect, " An unlisted teacher " + T(1) + " takes the class MA1 on " + P(2) + "."},
      {ma({{8, "R1"}}), DataIncorrect, " An unlisted room " + R(2) + " takes the class MA1 on " + P(2) + "."},
      {of("EN1", "7A B", {{7, "T3"}}), DataNotCompleted, "The class EN1" + stillHas},
      {of("EN1", "7A B", {{7, "T1"}}), DataIncorrect, " An unlisted teacher " + T(2) + " takes the class EN1."},
      {of("EN1", "7A B", {{8, "R1"}, {7, "T3"}}), DataIncorrect, " An unlisted room " + R(1) + " takes the class EN1."},
      {of("SC1", "7A C", {{7, "T1"}}), DataNotCompleted, "No teacher is listed to take the class SC1 on " + P(4) + "."},
      {of("SC1", "7A C", {{8, "R1"}}), DataNotCompleted, "No room is listed to take the class SC1 on " + P(4) + "."},
      {of("SC1", "7A C", {{9, getPeriodStringFromPrdList({Period(1, 1)})}}), Achieved, ""},
      {of("SC1", "7A C", {{9, getPeriodStringFromPrdList({Period(1, 2)})}}),
       DataIncorrect,
       "The unavailable period(s) recorded for the class SC1 in the data, do not match the 1 required unavailable "
       "period(s)."},
      {of("SC1", "7A C", {{9, "Xx 9"}}), DataIncorrect, "The Period Xx 9 is not recorded."},
      {ma({{10, "1"}}), DataIncorrect, "At 2 the maximum class size of 1 for MA1 has been exceeded."},
      {ma({{10, "a"}}), DataIncorrect, "The maximum class size must be a whole number."},
      {ma({{11, "3"}}), DataIncorrect, "At 2 the minimum class size of 3 for MA1 has not been reached."},
      {ma({{11, "2"}, {12, "F"}}), Achieved, ""},
      {ma({{12, "M"}}),
       DataIncorrect,
       "There's 2 student(s) in a roll class, or of a gender, that is not eligible to be in this class. The first of "
       "these is " +
           ann->GetName() + "/" + ann->GetCode() + "."},
      {of("HI1", "7A D", {}), DataIncorrect, "The class should be HI1 but it is HX on " + P(3) + "."},
      {ma({{5, "3"}}), Approved, "The required number of periods for 7A A is 3, but this group has 2 periods.", "App"},
  };
  TRequirementSheet s = SheetOfCases(10, cases);
  analyseClasses(s, false, true);
  ExpectResults(s, cases);
}

// The compromises of fully allocated groups, on small schools built per test.
class ClassCompromises : public TModelTest {
protected:
  void TearDown() override {
    FreeClassAllocationDetails();
    TModelTest::TearDown();
  }
  TClassGroupTD* Block(TRollClassTD* rc, int block, int periods, int colour = 0) {
    TClassGroupTD* cg = ClassGroup(rc, block, periods);
    cg->SetColourNo(colour == 0 ? ClassGroupList()->Count() : colour);
    return cg;
  }
  static void Hold(TClassGroupTD* cg, const QList<TPeriodTD*>& APeriods) {
    for (TPeriodTD* period : APeriods) cg->GetGroup()->ListPeriodsAllocatedAdd(period, true, "");
  }
  QString Code(int day, int period) const { return Period(day, period)->DayAndPeriodCode(); }
  // A row of each class code and group, tested on the sheet.
  static void Expect(bool split, const QList<TSheetRowCase>& ACases) {
    TRequirementSheet s = SheetOfCases(split ? 11 : 10, ACases);
    analyseClasses(s, split, true);
    ExpectResults(s, ACases);
  }
  static std::map<int, QString> Row(const QString& AClass, const QString& AGroup, std::map<int, QString> AMore = {}) {
    AMore[3] = AClass;
    AMore[4] = AGroup;
    return AMore;
  }
};

// Two days of four periods. T1 takes MA1 (7A A) and MA2 (7B A) at D1 1, and GE1 (7A C, one period still
// to allocate) then too; MA2 shares R2 with EN1 (7A B) at D2 2; SC1 and SC2 are a composite class of 7B B
// in one room; HI1 is held in a period of half load; the record of MA1 and MA2 has one room.
TEST_F(ClassCompromises, ClashesLoadsAndRoomUsageOfAllocatedGroups) {
  MakeCycle(2, 4);
  TTeacherTD* t1 = Teacher("T1");
  TTeacherTD* t2 = Teacher("T2");
  TTeacherTD* t3 = Teacher("T3");
  TRoomTD* r1 = Room("R1");
  TRoomTD* r2 = Room("R2");
  TRollClassTD* a = RollClass("7A");
  TRollClassTD* b = RollClass("7B");
  TClassGroupTD* ma = Block(a, 1, 2);
  TClassGroupTD* en = Block(a, 2, 2);
  TClassGroupTD* ge = Block(a, 3, 2);
  TClassGroupTD* ma2 = Block(b, 1, 2);
  TClassGroupTD* sc = Block(b, 2, 2);
  TClassGroupTD* hi = Block(b, 3, 1);
  TClassNameTD* maName = ClassName("MA1");
  TClassNameTD* ma2Name = ClassName("MA2");
  Class(ma, maName, t1, r1);
  Class(en, ClassName("EN1"), t2, r2);
  Class(ge, ClassName("GE1"), t1);
  Class(ma2, ma2Name, t1, r2);
  Class(sc, ClassName("SC1"), t3, r1);
  Class(sc, ClassName("SC2"), t3, r1);
  Class(hi, ClassName("HI1"));
  MakeGroups();
  Hold(ma, {Period(1, 1), Period(2, 1)});
  Hold(en, {Period(1, 2), Period(2, 2)});
  Hold(ge, {Period(1, 1)});
  Hold(ma2, {Period(1, 1), Period(2, 2)});
  Hold(sc, {Period(1, 3), Period(2, 3)});
  Hold(hi, {Period(2, 4)});
  Period(2, 4)->SetLoad(50);
  auto* rur = new TRURTD("Maths", "MA", "", 1);
  rur->AddClassName(maName);
  rur->AddClassName(ma2Name);
  rur->AddRoom(r1);
  RURTDList->Add(rur);

  const QString clash = ". Clash on: " + Code(1, 1) + ": Teacher: T1  ";
  Expect(false, {
                    {Row("MA1", "7A A"),
                     Compromised,
                     Code(1, 1) + ", " + Code(2, 1) + clash + "7A C (GE1) clashes with 7A A (MA1) " + clash +
                         "7B A (MA2) clashes with 7A A (MA1)  (RUR No 1 is exceeded.) "},
                    // Only the first period with a clash is described: not the room at D2 2.
                    {Row("MA2", "7B A"),
                     Compromised,
                     Code(1, 1) + ", " + Code(2, 2) + clash + "7A A (MA1) clashes with 7B A (MA2) " + clash +
                         "7A C (GE1) clashes with 7B A (MA2)  (RUR No 1 is exceeded.) "},
                    {Row("EN1", "7A B"),
                     Compromised,
                     Code(1, 2) + ", " + Code(2, 2) + ". Clash on: " + Code(2, 2) +
                         ": Room: R2  7B A (MA2) clashes with 7A B (EN1) "},
                    {Row("GE1", "7A C"), Achieved, ""},
                    {Row("SC1", "7B B"), Achieved, ""},
                    {Row("HI1", "7B C"), Compromised, Code(2, 4) + " (Load) "},
                    // A row that failed is not searched.
                    {Row("MA1", "7A A", {{5, "3"}}), DataIncorrect,
                     "The required number of periods for 7A A is 3, but this group has 2 periods."},
                });
  // The room usage counts are cleared after the analysis.
  for (const Array1DInteger& row : TheCells.RURPeriods)
    for (int used : row) EXPECT_EQ(used, 0);
}

// The partners of a clash are the classes that hold the teacher or room at the period, edits included, in
// group order: EN1 is T1's by an edit at D1 1, where GE1's lesson is blanked; SC1 is in R1 by an edit at
// D2 1.
TEST_F(ClassCompromises, ClashPartnersFollowTheEditsOfThePeriod) {
  MakeCycle(2, 2);
  TTeacherTD* t1 = Teacher("T1");
  TRoomTD* r1 = Room("R1");
  TRoomTD* r2 = Room("R2");
  TClassGroupTD* ma = Block(RollClass("7A"), 1, 2);
  TClassGroupTD* en = Block(RollClass("7B"), 1, 1);
  TClassGroupTD* ge = Block(RollClass("8A"), 1, 1);
  TClassGroupTD* sc = Block(RollClass("7C"), 1, 1);
  Class(ma, ClassName("MA1"), t1, r1);
  TClassTD* english = Class(en, ClassName("EN1"), Teacher("T2"), r2);
  TClassTD* geography = Class(ge, ClassName("GE1"), t1, Room("R3"));
  TClassTD* science = Class(sc, ClassName("SC1"), Teacher("T3"), r2);
  MakeGroups();
  Hold(ma, {Period(1, 1), Period(2, 1)});
  Hold(en, {Period(1, 1)});
  Hold(ge, {Period(1, 1)});
  Hold(sc, {Period(2, 1)});
  english->ListClassTeacherEditsAdd(Period(1, 1), t1, "");
  geography->ListClassNameEditsAdd(Period(1, 1), ClssNmBlank, "");
  science->ListClassRoomEditsAdd(Period(2, 1), r1, false, "", "");

  const QString teacher = ". Clash on: " + Code(1, 1) + ": Teacher: T1  ";
  const QString room = ". Clash on: " + Code(2, 1) + ": Room: R1  ";
  Expect(false, {
                    {Row("MA1", "7A A"), Compromised,
                     Code(1, 1) + ", " + Code(2, 1) + teacher + "7B A (EN1) clashes with 7A A (MA1) "},
                    {Row("EN1", "7B A"), Compromised, Code(1, 1) + teacher + "7A A (MA1) clashes with 7B A (EN1) "},
                    {Row("SC1", "7C A"), Compromised, Code(2, 1) + room + "7A A (MA1) clashes with 7C A (SC1) "},
                });
}

// Ten (then nine) days of two periods, the first half ending with D5. With successive days tested: MA1 on
// the last and first days, EN1 four periods in the first half, SC1 twice on D5, HI1 with a double held on
// two days.
TEST_F(ClassCompromises, SpreadBalanceDoublesAndSuccessiveDays) {
  for (int days : {10, 9}) {
    SCOPED_TRACE(days);
    TearDown();
    SetUp();
    MakeCycle(days, 2);
    MiscTD->SetSuccessive2Periods(true);
    TRollClassTD* a = RollClass("7A");
    TClassGroupTD* ma = Block(a, 1, 2);
    TClassGroupTD* en = Block(a, 2, 4);
    TClassGroupTD* sc = Block(a, 3, 2);
    TClassGroupTD* hi = Block(a, 4, 2);
    hi->SetDoubles(1);
    Class(ma, ClassName("MA1"));
    Class(en, ClassName("EN1"));
    Class(sc, ClassName("SC1"));
    Class(hi, ClassName("HI1"));
    MakeGroups();
    Hold(ma, {Period(1, 1), Period(days, 1)});
    Hold(en, {Period(1, 2), Period(2, 2), Period(3, 2), Period(4, 2)});
    Hold(sc, {Period(5, 1), Period(5, 2)});
    Hold(hi, {Period(6, 2), Period(7, 2)});
      const QString en1 = Code(1, 2) + ", " + Code(2, 2) + ", " + Code(3, 2) + ", " + Code(4, 2);
    Expect(false, {
                      {Row("MA1", "7A A"), Compromised, Code(1, 1) + ", " + Code(days, 1) + " (2 days) "},
                      // In a cycle of nine days or fewer no balance is tested.
                      days == 10 ? TSheetRowCase{Row("EN1", "7A B"), Compromised,
                                                 en1 + " (balance issue is 4/0 on days 1 ,2 ,3 ,4/) "}
                                 : TSheetRowCase{Row("EN1", "7A B"), Achieved, ""},
                      // Unbalanced too in the long cycle: the balance text leads and the spread is flagged.
                      {Row("SC1", "7A C"), Compromised,
                       Code(5, 1) + ", " + Code(5, 2) +
                           (days == 10 ? QString(" (balance issue is 2/0 on days 5/)  (Spread) ")
                                       : " (Spread issue on  D5  " + QString("000020000") + ")")},
                      {Row("HI1", "7A D"), Compromised,
                       Code(6, 2) + ", " + Code(7, 2) + " There are 0 Double(s)  and there should be 1. (2 days) "},
                  });
  }
}

// Bands 1 and 2 over 7A/7B and 8A/8B, each held so that its two sets need three of the two periods: only
// band 1 is reported, once, and the rows are still tested.
TEST_F(ClassCompromises, TheFirstInfeasibleBandIsReportedAlone) {
  MakeCycle(1, 2);
  QList<TClassGroupTD*> blocks;
  for (const char* code : {"7A", "7B", "8A", "8B"}) {
    TRollClassTD* rc = RollClass(code);
    for (int block = 1; block <= 2; ++block) {
      blocks << Block(rc, block, 1);
      Class(blocks.last(), ClassName(QString(code) + QString::number(block)));
    }
  }
  MakeGroups();
  for (int r = 0; r < 4; ++r) {
    const bool swapped = r % 2 == 1;
    Hold(blocks[2 * r], {Period(1, swapped ? 2 : 1)});
    Hold(blocks[2 * r + 1], {Period(1, swapped ? 1 : 2)});
  }
  for (int n = 1; n <= 2; ++n) {
    auto* band = new TBandTD(QString::number(n), "", n);
    BandList()->Add(band);
    for (int set = 1; set <= 2; ++set) {
      auto* bandSet = new TBandSetTD(band, set);
      band->_ListBandSets.Add(bandSet);
      for (int r = 2 * (n - 1); r < 2 * n; ++r) bandSet->_ListClassGroups.Add(blocks[2 * r + set - 1]);
    }
  }
  Responder().Answer(mrOk);
  Expect(false, {{Row("7A1", "7A A"), Achieved, ""}});
  EXPECT_EQ(Responder().Texts(), QStringList({"Band Number 1 has had groups from it allocated in an infeasible manner."}));
}

// On the split sheet: 8A's blocks A and B share a colour and are both held on D1, which breaks the colour's
// daily spread; 9A's colour has a group still to allocate and is not tested.
TEST_F(ClassCompromises, TheSplitSheetMarksBadlySpreadColours) {
  MakeCycle(2, 2);
  TRollClassTD* r8 = RollClass("8A");
  TClassGroupTD* ar1 = Block(r8, 1, 1, 5);
  TClassGroupTD* ar2 = Block(r8, 2, 1, 5);
  Class(ar1, ClassName("AR1"));
  Class(ar2, ClassName("AR2"));
  TRollClassTD* r9 = RollClass("9A");
  TClassGroupTD* mu1 = Block(r9, 1, 1, 6);
  TClassGroupTD* mu2 = Block(r9, 2, 2, 6);
  Class(mu1, ClassName("MU1"));
  Class(mu2, ClassName("MU2"));
  MakeGroups();
  Hold(ar1, {Period(1, 1)});
  Hold(ar2, {Period(1, 2)});
  Hold(mu1, {Period(1, 1)});
  Hold(mu2, {Period(1, 2)});
  Expect(true, {
                   {Row("AR1", "8A A"), Compromised, Code(1, 1) + " (Colour Spread)"},
                   {Row("AR2", "8A B"), Compromised, Code(1, 2) + " (Colour Spread)"},
                   {Row("MU1", "9A A"), Achieved, ""},
               });
  // The other sheet has no colour tests.
  Expect(false, {{Row("AR1", "8A A"), Achieved, ""}});
}

}  // namespace
