// The Room Usage Records sheets on a small school: rows from the records, the update, and the room use,
// record and cross checks of the rows.
#include <gtest/gtest.h>

#include <map>

#include "timetable/model/model_fixture_test.h"
#include "timetable/model/rur_td.h"
#include "timetable/requirements/requirement_sheet_fixture_test.h"
#include "timetable/requirements/rur_sheets.h"

namespace {

using TRowCase = TSheetRowCase;

// One day of three periods. Block A (AR1 T1 R1, AR2 T2 R2) on periods 1 and 2; block B (AR3 T1 R3,
// EN1 T2 R2) on period 3 only, one period short. ART: AR1 and AR2 in R1 and R2; TR: T2 in R2.
class RURSheets : public TModelTest {
protected:
  // MakeGroups() comes before the allocations, since a->GetGroup() and b->GetGroup() are used to
  // place the periods. Both records go into RURTDList, so each sheet has exactly one record to
  // show.
  void SetUp() override {
    TModelTest::SetUp();
    MakeCycle(1, 3);
    TTeacherTD* t1 = Teacher("T1");
    TTeacherTD* t2 = Teacher("T2");
    TRoomTD* r1 = Room("R1");
    TRoomTD* r2 = Room("R2");
    TRoomTD* r3 = Room("R3");
    TRollClassTD* rc = RollClass("7A");
    TClassGroupTD* a = ClassGroup(rc, 1, 2);
    // Block B wants 2 periods and gets 1 below, which is why a row for AR3 alone reports 1 of 2.
    TClassGroupTD* b = ClassGroup(rc, 2, 2);
    TClassNameTD* ar1 = ClassName("AR1");
    TClassNameTD* ar2 = ClassName("AR2");
    Class(a, ar1, t1, r1);
    Class(a, ar2, t2, r2);
    Class(b, ClassName("AR3"), t1, r3);
    // EN1 sits in R2, a room of ART, without belonging to ART; this one class sets off the remark
    // about classes from outside the record.
    Class(b, ClassName("EN1"), t2, r2);
    MakeGroups();
    // AR1 and AR2 share both periods, so periods 1 and 2 each need two rooms and one room is too
    // few.
    a->GetGroup()->ListPeriodsAllocatedAdd(Period(1, 1), true, "");
    a->GetGroup()->ListPeriodsAllocatedAdd(Period(1, 2), true, "");
    b->GetGroup()->ListPeriodsAllocatedAdd(Period(1, 3), true, "");
    auto* art = new TRURTD("Art", "ART", "", 1);
    art->AddClassName(ar1);
    art->AddClassName(ar2);
    art->AddRoom(r1);
    art->AddRoom(r2);
    RURTDList->Add(art);
    auto* tr = new TRURTD("Teachers", "TR", "", 2);
    tr->AddTeacher(t2);
    tr->AddRoom(r2);
    RURTDList->Add(tr);
  }
  static TRequirementSheet Sheet(int ASheet, const QList<TRowCase>& ACases) { return SheetOfCases(ASheet, ACases); }
  static void Check(int ASheet, const QList<TRowCase>& ACases) {
    TRequirementSheet s = Sheet(ASheet, ACases);
    // Sheet 15 is tested as the class kind and any other number, here 16, as the teacher kind.
    analyseRURs(s, ASheet == 15, true);
    ExpectResults(s, ACases);
  }
  // Takes the period's text from the same routine as the tested remarks, so the expected text
  // follows its format.
  QString At(int APeriod) const { return Period(1, APeriod)->DayAndPeriodNameListFormat(); }
};

TEST_F(RURSheets, EachKindHasItsRowsAndUpdatesKeepMatchingRows) {
  const QList<TRequireRow> classRows = importAndSaveRURs(true);
  ASSERT_EQ(classRows.size(), 1);
  EXPECT_EQ(classRows[0].Require[3], "AR1, AR2");
  EXPECT_EQ(classRows[0].Require[4], "R1, R2");
  EXPECT_EQ(classRows[0].Require[5], "ART");
  EXPECT_EQ(classRows[0].Require[6], "Art");
  const QList<TRequireRow> teacherRows = importAndSaveRURs(false);
  // ART must not show here: each call returns only the records of the kind asked for.
  ASSERT_EQ(teacherRows.size(), 1);
  EXPECT_EQ(teacherRows[0].Require[3], "T2");
  EXPECT_TRUE(RURSheetsWritten());

  // Rooms given as their number hold the record whatever the code and name say; a "!" row is kept.
  TRequirementSheet s = Sheet(15, {{{{3, "AR1, AR2"}, {4, "(2)"}, {5, "OLD"}, {6, "Old"}}, Achieved, ""}});
  TRequirementUpdate update(s);
  importRURs(update, true);
  update.Finish(3, 4);
  // One row after Finish() shows that the record claimed the old row: nothing was appended and the
  // row was not dropped, and its code OLD was not overwritten.
  ASSERT_EQ(s.NoRequire(), 1);
  EXPECT_EQ(s.Row(1).Require[5], "OLD");

  TRequirementSheet marked = Sheet(16, {{{{3, "T2"}, {4, "R2"}, {5, "TR"}, {6, "Teachers"}}, Achieved, ""}});
  marked.Row(1).Code() = "16.0001!";
  TRequirementUpdate second(marked);
  importRURs(second, false);
  // importRURs() claims only rows in state 0, so the marked row stays in state 2. It still counts
  // as holding TR, which is why no second row appears.
  EXPECT_EQ(second.State(1), 2);
  second.Finish(3, 4);
  EXPECT_EQ(marked.NoRequire(), 1);
}

TEST_F(RURSheets, ClassRowsGiveTheirResultsAndRemarks) {
  const QString fix = " Fix before other fields can be tested.";
  // With (1), two classes in periods 1 and 2 exceed one room twice. With R1 the same count comes
  // first, then AR2 adds two lessons in R2, named once. With (0) the room use is not tested at
  // all. The other rows with a record code or name fail at the lookup, the class count or the room
  // list, and only the row with both ART and Art gets as far as the search for outside classes.
  Check(15, {
                {{{3, ""}}, DataIncorrect, "Entering class codes is mandatory." + fix},
                {{{3, "AR1, ZZ"}}, DataIncorrect, "1 class code(s) are not recorded, they are:- ZZ." + fix},
                {{{3, "AR1"}, {4, ""}}, DataIncorrect,
                 "Entering room codes, or the number of rooms in parentheses (), is mandatory." + fix},
                {{{3, "AR1"}, {4, "R1, RX"}}, DataIncorrect, "1 Room code(s) are not recorded, they are:- RX." + fix},
                {{{3, "AR1, AR2"}, {4, "R1, R2"}}, Achieved, ""},
                // EN1 uses R2, a room of ART, without being one of its classes.
                {{{3, "AR1, AR2"}, {4, "R1, R2"}, {5, "ART"}, {6, "Art"}}, DataIncorrect,
                 " The class EN1 is held in the room R2, a room of ART, but the class is not one of its classes. There "
                 "are no other classes not in this RUR that are held in rooms that are in this RUR." + fix},
                {{{3, "AR1, AR2"}, {4, "(1)"}}, DataIncorrect,
                 "There are 2 periods in the cycle where there are more classes allocated than rooms available."},
                {{{3, "AR1, AR2"}, {4, "(2)"}}, Achieved, "The listed class(es) have all of their periods allocated. "},
                {{{3, "AR1"}, {4, "(0)"}}, Achieved, ""},
                {{{3, "AR1, AR2"}, {4, "R1"}}, DataIncorrect,
                 "There are 2 periods in the cycle where there are more classes allocated than rooms available.2 "
                 "class(es) in unlisted room(s). The room is R2 on " + At(1) + "."},
                {{{3, "AR3"}, {4, "R3"}}, DataNotCompleted, "The listed class(es) have 1 of their 2 periods allocated. "},
                {{{3, "AR3"}, {4, "R1"}}, DataIncorrect,
                 "The listed class(es) have 1 of their 2 periods allocated. 1 class(es) in unlisted room(s). The room "
                 "is R3 on " + At(3) + "."},
                {{{3, "AR1, AR2"}, {4, "R1, R2"}, {5, "NOPE"}}, DataIncorrect, "The RUR code NOPE is not recorded."},
                {{{3, "AR1, AR2"}, {4, "R1, R2"}, {5, "ART"}, {6, "Other"}}, DataIncorrect,
                 "The RUR code ART is not from the same RUR as the name Other."},
                {{{3, "AR1, AR2"}, {4, "R1, R2"}, {6, "Nobody"}}, DataIncorrect, "The RUR name Nobody is not recorded."},
                {{{3, "AR1"}, {4, "R1, R2"}, {5, "ART"}}, DataIncorrect,
                 " There are 1 class code(s) that are in the class code field, but 2 that are in ART."},
                {{{3, "AR1, AR2"}, {4, "R1, R2, R3"}, {6, "Art"}}, DataIncorrect,
                 " There are 1 room(s) that are not included in ART. The room is R3."},
            });
}

TEST_F(RURSheets, TeacherRowsTestTheClassesOfTheirTeachers) {
  // T2 takes AR2 with 2 of 2 periods and EN1 with 1 of 2, which gives 3 of 4. ART exists but holds
  // classes, so the teacher sheet treats its code as not recorded.
  Check(16, {
                {{{3, "TX"}}, DataIncorrect, "1 teacher code(s) are not recorded, they are:- TX. Fix before other fields can be tested."},
                {{{3, "T2"}, {4, "R2"}}, DataNotCompleted,
                 "The class(es) taken by the listed teacher(s) have 3 of their 4 periods allocated. "},
                {{{3, "T2"}, {4, "R2"}, {5, "ART"}}, DataIncorrect, "The RUR code ART is not recorded."},
            });
}

}  // namespace
