// The Students and Subjects sheets on a small allocated school: rows created from the data, the
// update, and the results and remarks of the tests.
#include <gtest/gtest.h>

#include <map>

#include "timetable/model/model_fixture_test.h"
#include "timetable/requirements/requirement_sheet_fixture_test.h"
#include "timetable/requirements/requirement_sheet_routines.h"
#include "timetable/requirements/students_sheet.h"
#include "timetable/requirements/subjects_sheet.h"

namespace {

using TRowCase = TSheetRowCase;

// Two days of three periods. Roll class 7A: block A (MA1 T1 R1, MA2 T2 R2) on D1 1 and D2 1, block B
// (EN1 T1 R1, SC2 T2 R2) on D1 2 and D2 2, block C (SC1 T1, no room) not allocated.
class StudentsAndSubjectsSheets : public TModelTest {
protected:
  // The steps build on one another: class names, teachers and rooms go into the classes, the
  // classes need their class groups, and the allocation needs the groups. The numbers used here,
  // such as two periods for each class group, return in the texts the tests expect, so a change
  // here has to be followed through there.
  void SetUp() override {
    TModelTest::SetUp();
    MakeCycle(2, 3);
    TTeacherTD* t1 = Teacher("T1");
    TTeacherTD* t2 = Teacher("T2");
    TRoomTD* r1 = Room("R1");
    TRoomTD* r2 = Room("R2");
    TRollClassTD* rc = RollClass("7A");
    TClassGroupTD* a = ClassGroup(rc, 1, 2);
    TClassGroupTD* b = ClassGroup(rc, 2, 2);
    TClassGroupTD* c = ClassGroup(rc, 3, 2);
    ma1 = Class(a, Name("MA1", "MA", "Maths"), t1, r1);
    ma2 = Class(a, Name("MA2", "MA", "Maths"), t2, r2);
    en1 = Class(b, Name("EN1", "EN", "English"), t1, r1);
    sc2 = Class(b, Name("SC2", "SC", "Science"), t2, r2);
    sc1 = Class(c, Name("SC1", "SC", "Science"), t1, nullptr);
    // The loop below dereferences GetGroup() of a and b without a check, so the groups have to be
    // made first, once the classes stand in their class groups.
    MakeGroups();
    // Blocks a and b get the two periods they require, so nothing remains for them. Block c gets
    // none and keeps 2 of 2 to allocate, which the remarks on CAT's and the SC row's unfinished
    // periods rest on.
    for (int day : {1, 2}) {
      a->GetGroup()->ListPeriodsAllocatedAdd(Period(day, 1), true, "");
      b->GetGroup()->ListPeriodsAllocatedAdd(Period(day, 2), true, "");
    }
    // MA1 and EN1 require 2 periods each, which gives the "4" expected in field 10 of ANN's row.
    // They sit in two different lists, so the sum is right only if both lists are read.
    ann = Student("ann", "7A");
    ann->_ListClassesS.Add(ma1);
    ann->_ListClassesC.Add(en1);
    TStudentTD* bob = Student("bob", "7A");
    bob->_ListClassesS.Add(ma2);
    bob->_ListClassesC.Add(en1);
    // Three classes of 2 periods give the "6" of CAT's row; SC1 counts although none of its
    // periods is allocated. Two of the classes are Science, SC2 under T2 and SC1 under T1, as the
    // case with subject SC and teacher T1 needs.
    cat = Student("cat", "7A");
    cat->_ListClassesS.Add(ma1);
    cat->_ListClassesS.Add(sc2);
    cat->_ListClassesC.Add(sc1);
    // Without classes, dee gives the row with "0" periods and the remark on attending none. The
    // tests find bob as Item(1) and dee as Item(3), counted from zero in order of creation, so a
    // further student has to be added after this one.
    Student("dee", "7A");
  }
  // The number of a new name is Count() + 1, read before the name joins the list: MA1 gets 1, MA2
  // gets 2. The order of the calls in SetUp also sets the order of the subject rows, MA, EN, SC,
  // and makes MA1 the Item(0) used in an expected remark.
  TClassNameTD* Name(const QString& code, const QString& subject, const QString& subjectName) {
    auto* name = new TClassNameTD(code, code, subjectName, subject, "", "", "", "", "", nullptr,
                                  ClassNameList()->Count() + 1);
    ClassNameList()->Add(name);
    return name;
  }
  // The tests pass 7 for the Students sheet and 8 for the Subjects sheet. An empty case list gives
  // a sheet without rows, which the update tests then fill with created rows.
  static TRequirementSheet Sheet(int ASheet, const QList<TRowCase>& ACases) { return SheetOfCases(ASheet, ACases); }
  // Expected remarks take names from the model's own formatting, so these cases do not depend on
  // how a name is laid out.
  QString Named(const TStudentTD* AStudent) const { return AStudent->NameListFormat(); }

  // Filled by SetUp for each test, as gtest makes a new fixture object every time. A test that
  // needs bob or dee reaches them through StudentList().
  TClassTD *ma1 = nullptr, *ma2 = nullptr, *en1 = nullptr, *sc1 = nullptr, *sc2 = nullptr;
  TStudentTD *ann = nullptr, *cat = nullptr;
};

// Needs no school, so it runs without the fixture. It fails as long as PendingRequirementSheets()
// still returns an entry.
TEST(RequirementSheetRoutines, EverySheetAndTheCompromiseSearchAreBuilt) {
  EXPECT_TRUE(PendingRequirementSheets().isEmpty());
}

// The lists are filled in the reverse of the expected order, so the result cannot come from the
// order of the calls. ma1 stands in both E and B: it keeps its first place, from E, and B adds sc1
// alone.
TEST_F(StudentsAndSubjectsSheets, StudentClassesAreReadInTheOrderEOSCB) {
  TStudentTD* s = Student("eve", "7A");
  s->_ListClassesB.Add(sc1);
  s->_ListClassesC.Add(en1);
  s->_ListClassesS.Add(ma2);
  s->_ListClassesO.Add(sc2);
  s->_ListClassesE.Add(ma1);
  s->_ListClassesB.Add(ma1);
  EXPECT_EQ(StudentClassesInOrder(s), QList<TClassTD*>({ma1, sc2, ma2, en1, sc1}));
}

// Field 3 holds the code, which is expected in capitals although the students were made in lower
// case; field 4 holds the name, 10 the number of periods and 12 the gender.
TEST_F(StudentsAndSubjectsSheets, StudentRowsAreCreatedAndUpdatedByCode) {
  const QList<TRequireRow> rows = importAndSaveStudents();
  ASSERT_EQ(rows.size(), 4);
  EXPECT_EQ(rows[0].Require[3], "ANN");
  EXPECT_EQ(rows[0].Require[4], ann->GetName());
  EXPECT_EQ(rows[0].Require[10], "4");
  EXPECT_EQ(rows[2].Require[10], "6");
  EXPECT_EQ(rows[3].Require[10], "0");
  EXPECT_EQ(rows[0].Require[12], "F");

  TRequirementSheet s = Sheet(7, {});
  // The list counts from 0 but Row() counts from 1, so rows[1], which is BOB, becomes Row(2).
  for (TRequireRow row : rows) s.rows << row;
  s.Row(2).Require[5] = "MA";  // BOB's row becomes a requirement row: never claimed, never removed
  // SC2 adds 2 periods to ANN's 4, so the loaded row with "4" no longer agrees with the data and a
  // row with "6" is due. This has to come after the rows were created and before the import, or
  // there would be no difference to find.
  ann->_ListClassesE.Add(sc2);
  TRequirementUpdate update(s);
  importStudents(update);
  update.Finish(3, 3);
  // ANN's changed row replaces the old one; BOB's requirement row stands for BOB, who gets no base row.
  ASSERT_EQ(s.NoRequire(), 4);
  EXPECT_EQ(s.Row(1).Require[3], "ANN");
  EXPECT_EQ(s.Row(1).Require[10], "6");
  EXPECT_EQ(s.Row(2).Require[3], "BOB");
  EXPECT_EQ(s.Row(2).Require[5], "MA");
}

// A case gives the fields to fill as pairs of field number and text, then the expected result and
// remark. Cases that leave other fields empty show that these are not judged, so a single remark
// can be traced to the fields named.
TEST_F(StudentsAndSubjectsSheets, StudentRowsGiveTheirResultsAndRemarks) {
  const QString a = Named(ann), c = Named(cat);
  // Starts with a space because it is joined directly to the full stop of another sentence.
  const QString combination =
      " There will be incorrect data from a combination of the fields from Subject Code to Class Code";
  // A leading "~" turns a condition round: "~T1" demands that T1 does not take the class, while
  // "T1~" is looked up as a code and not found. With several failures the first gives the remark
  // and the rest are counted: "0" periods and gender "M" for ANN fail twice, so the period remark
  // is followed by 1 other field, Gender. ANN has MA1 and EN1 in R1, so room "R2" fails, and the
  // earliest lesson, MA1 on day 1 period 1, is named.
  const QList<TRowCase> cases = {
      {{{3, ""}}, DataIncorrect, "Entering Student codes is mandatory. Fix before other fields can be tested."},
      {{{3, "ZED"}, {5, "ZZ"}}, DataIncorrect, "This Student code (ZED) is not recorded. Fix before other fields can be tested."},
      {{{3, "ANN"}, {4, "Wrong"}},
       DataIncorrect,
       "The Student name (Wrong) is not consistent (" + ann->GetName() + "). Fix before other fields can be tested."},
      {{{3, "ANN"}, {5, "MA"}, {6, "T1"}, {10, "4"}}, Achieved, ""},
      // Fully allocated: judged period by period; the second period gives the combination sentence.
      {{{3, "ANN"}, {5, "MA"}, {6, "T2"}},
       DataIncorrect,
       "The teacher " + ma1->GetTeacher()->NameListFormat() + " takes the class MA1 on " +
           Period(1, 1)->DayAndPeriodNameListFormat() + ". " + ma2->GetTeacher()->NameListFormat() +
           " needs to take that class." + combination},
      {{{3, "ANN"}, {5, "MA"}, {6, "~T1"}},
       DataIncorrect,
       "The teacher " + ma1->GetTeacher()->NameListFormat() + " takes the class MA1 on " +
           Period(1, 1)->DayAndPeriodNameListFormat() + ". " + ma1->GetTeacher()->NameListFormat() +
           " cannot take that class." + combination},
      {{{3, "ANN"}, {6, "T1~"}}, DataIncorrect, "This Teacher code is not recorded."},
      // Two classes of the subject, one still to allocate: the class of another teacher is reported.
      {{{3, "CAT"}, {5, "SC"}, {6, "T1"}},
       DataIncorrect,
       "The student " + c + " takes the subject SC but it is not in the class taken by the teacher " +
           sc1->GetTeacher()->NameListFormat() + "." + combination},
      {{{3, "ANN"}, {5, "MA"}, {7, "BOB Sam"}},
       DataIncorrect,
       "The student " + a + " is in the class MA1. The student " + StudentList()->Item(1)->NameListFormat() +
           " is in MA2."},
      {{{3, "ANN"}, {7, "~BOB"}},
       DataIncorrect,
       "The student " + a + " is not to be in a class that the student " + StudentList()->Item(1)->NameListFormat() +
           " is also in such as EN1."},
      {{{3, "ANN"}, {5, "SC"}, {7, "CAT"}}, DataNotCompleted, "Only " + c + " is doing SC."},
      {{{3, "ANN"}, {7, "ANN"}}, DataIncorrect, "The Student code  and the second student code cannot be the same."},
      {{{3, "ANN"}, {8, "SC1"}}, DataIncorrect, "The class (SC1) is not taken by the student " + a + "."},
      {{{3, "ANN"}, {8, "XX9"}}, DataIncorrect, "The class code (XX9) is not recorded."},
      // A class still to allocate without a main room: its remaining periods are the remark.
      {{{3, "CAT"}, {9, "R1, R2"}}, DataNotCompleted, "2 of the 2 periods are still to be allocated."},
      {{{3, "ANN"}, {9, "~R1"}},
       DataIncorrect,
       "The Student " + a + " is not to attend a class in the room R1. This student attends MA1 in this room on " +
           Period(1, 1)->DayAndPeriodCode() + "."},
      {{{3, "ANN"}, {9, "R2"}},
       DataIncorrect,
       "The Student " + a + " is not attending a class in one of the listed rooms. This student takes MA1 in R1 on " +
           Period(1, 1)->DayAndPeriodCode() + "."},
      {{{3, "ANN"}, {9, "R1, RX, RY"}}, DataIncorrect, "2 room code(s) are not recorded, they are:- RX, RY."},
      {{{3, "ANN"}, {10, "0"}, {12, "M"}},
       DataIncorrect,
       "The number of periods must be 0 for the student " + a +
           " who has 4. There's 1 other incorrect data field(s) with the name(s) Gender "},
      {{{3, "ANN"}, {10, "-1"}}, DataIncorrect, "The number of periods must be a whole number >= zero."},
      {{{3, "ANN"}, {10, "x"}}, DataIncorrect, "The number of periods must be a whole number >= zero."},
      {{{3, "CAT"}},
       DataNotCompleted,
       "The student CAT takes a class in 7A C which has 2 more period(s) to allocate."},
      {{{3, "DEE"}},
       DataNotCompleted,
       "The student " + StudentList()->Item(3)->GetFullName() + " / Yr  attends no classes."},
      // An unknown subject with a positive teacher keeps the subject remark.
      {{{3, "ANN"}, {5, "XX"}, {6, "T1"}}, DataIncorrect, "The subject code XX is not recorded in the data."},
      {{{3, "ANN"}, {12, "M"}}, Approved, "The recorded gender of the student " + a + " is F.", "Approved"},
  };
  // The sheet and the expectations come from the same list, so each row is compared with the case
  // that made it.
  TRequirementSheet s = Sheet(7, cases);
  analyseStudents(s, true);
  ExpectResults(s, cases);
}

// Five class names give three rows: MA1 and MA2 agree in subject, periods and doubles, and so do
// SC2 and SC1. That makes SC the third row, rows[2].
TEST_F(StudentsAndSubjectsSheets, SubjectRowsAreCreatedOncePerOfferingAndNotRepeatedByUpdates) {
  const QList<TRequireRow> rows = importAndSaveSubjects();
  ASSERT_EQ(rows.size(), 3);
  EXPECT_EQ(rows[0].Require[3], "MA");
  EXPECT_EQ(rows[0].Require[4], "Maths");
  EXPECT_EQ(rows[0].Require[9], "2");
  EXPECT_EQ(rows[0].Require[10], "0");
  EXPECT_EQ(rows[2].Require[3], "SC");

  TRequirementSheet s = Sheet(8, {});
  for (TRequireRow row : rows) s.rows << row;
  // Row 2 is EN. Field 6 is not among the fields SameOffering compares, so the row would still
  // match the data; it is passed over because of its state in the update.
  s.Row(2).Require[6] = "1";  // a user value: that row is never taken as present
  TRequirementUpdate update(s);
  importSubjects(update);
  update.Finish(3, 3);
  ASSERT_EQ(s.NoRequire(), 4);
  EXPECT_EQ(s.Row(2).Require[6], "1");
  // The new EN row is expected at 3, before SC, although importSubjects itself just appends it.
  // Its empty field 6 tells it from the user's row at 2.
  EXPECT_EQ(s.Row(3).Require[3], "EN");
  EXPECT_EQ(s.Row(3).Require[6], "");
  // A second update over the unchanged data now finds the plain EN row at 3 and claims it, so the
  // count stays at 4 instead of growing with each run.
  TRequirementUpdate again(s);
  importSubjects(again);
  again.Finish(3, 3);
  EXPECT_EQ(s.NoRequire(), 4);
}

TEST_F(StudentsAndSubjectsSheets, SubjectRowsGiveTheirResultsAndRemarks) {
  // MA1 is the first class name with code MA and name Maths, so it is the one the row is resolved
  // to and the one named in the limit remark.
  const QString maths = ClassNameList()->Item(0)->NameListFormat();
  // With limit 1, MA1 and MA2 meet on both days, so field 5 fails twice: one remark and 1 other
  // field. "5" periods for MA lists both class codes, while EN has a single code and gets the
  // plain sentence. "Eng" matches no class name, so its doubles count as 0. In the Approved case
  // fields 9 and 10 both fail, yet just the first remark is expected, with no count of others.
  const QList<TRowCase> cases = {
      {{{3, ""}, {4, "Maths"}}, DataIncorrect, "Entering the subject code is mandatory. Fix before other fields can be tested."},
      {{{3, "MA"}, {4, ""}}, DataIncorrect, "Entering the subject name is mandatory. Fix before other fields can be tested."},
      // Both classes of Maths run together: every such period is over the limit.
      {{{3, "MA"}, {4, "Maths"}, {5, "1"}},
       DataIncorrect,
       "The \"Subject Limit\" is 1 but the subject " + maths +
           " is used 2 times. There's 1 other incorrect data field(s) with the name(s) Subject limit "},
      {{{3, "MA"}, {4, "Maths"}, {5, "2"}, {6, "2"}, {7, "1"}, {8, "0"}, {9, "2"}, {10, "0"}}, Achieved, ""},
      {{{3, "MA"}, {4, "Maths"}, {5, "0"}},
       DataIncorrect,
       "The \"Subject Limit\" value must be a whole number greater than zero."},
      {{{3, "MA"}, {4, "Maths"}, {6, "3"}}, DataIncorrect, "The required number of classes is 3 but the recorded number is 2."},
      {{{3, "MA"}, {4, "Maths"}, {7, "2"}}, DataIncorrect, "The required number of lines is 2 but the recorded number is 1."},
      {{{3, "MA"}, {4, "Maths"}, {8, "x"}}, DataIncorrect, "The maximum class size must be a whole number."},
      {{{3, "MA"}, {4, "Maths"}, {9, "5"}},
       DataIncorrect,
       "The class codes for the subject MA with their required number(s) of periods are:- MA1 (2),  MA2 (2)"},
      {{{3, "EN"}, {4, "English"}, {9, "3"}},
       DataIncorrect,
       "The required number of periods for the subject code EN and name English is 3, but 2 has been entered."},
      {{{3, "EN"}, {4, "English"}, {9, "0"}},
       DataIncorrect,
       "The required number of periods must be a whole number greater than zero. The subject EN has 2 periods "
       "entered."},
      {{{3, "EN"}, {4, "English"}, {10, "-1"}}, DataIncorrect, "The required number of doubles must be a whole number."},
      {{{3, "EN"}, {4, "Eng"}, {10, "1"}},
       DataIncorrect,
       "The required number of doubles for the subject code EN and name Eng is 1, but 0 has been entered."},
      {{{3, "SC"}, {4, "Science"}}, DataNotCompleted, "The subject SC is in 7A C which has 2 more period(s) to allocate."},
      {{{3, "EN"}, {4, "English"}, {9, "3"}, {10, "1"}},
       Approved,
       "The required number of periods for the subject code EN and name English is 3, but 2 has been entered.",
       "App"},
  };
  TRequirementSheet s = Sheet(8, cases);
  analyseSubjects(s, true);
  ExpectResults(s, cases);
}

}  // namespace
