// The Multiple Classes sheet: rows of the same-teacher sets, the update, and the tests of the teachers,
// the same periods and the causes of a clash between two groups.
#include <gtest/gtest.h>

#include "timetable/model/group_td.h"
#include "timetable/model/model_fixture_test.h"
#include "timetable/model/same_teacher_td.h"
#include "timetable/requirements/multiple_classes_sheet.h"
#include "timetable/requirements/requirement_sheet_fixture_test.h"

namespace {

using TRowCase = TSheetRowCase;

// One day of three periods. 7A A MA1 (T1) in 1, 7B A MA2 (T2) in 1, 7A B EN1 (T1) in 2, 7B B SC1 (no
// teacher, two periods) in 3 only, 7A C HI1 (T1, taken by T3) in 3. The same-teacher set is MA1, EN1 with T1.
class MultipleClassesSheet : public TModelTest {
protected:
  void SetUp() override {
    TModelTest::SetUp();
    MakeCycle(1, 3);
    TTeacherTD* t1 = Teacher("T1");
    Teacher("T2");
    TTeacherTD* t3 = Teacher("T3");
    TRollClassTD* a = RollClass("7A");
    TRollClassTD* b = RollClass("7B");
    TClassTD* ma1 = Held(Class(ClassGroup(a, 1, 1), ClassName("MA1"), t1), 1);
    Held(Class(ClassGroup(b, 1, 1), ClassName("MA2"), TeacherList()->Item(1)), 1);
    TClassTD* en1 = Held(Class(ClassGroup(a, 2, 1), ClassName("EN1"), t1), 2);
    classes = {Class(ClassGroup(b, 2, 2), ClassName("SC1")), Class(ClassGroup(a, 3, 1), ClassName("HI1"), t1)};
    MakeGroups();
    for (auto [c, p] : held) GroupOfClassGroup(c)->ListPeriodsAllocatedAdd(Period(1, p), true, "");
    GroupOfClassGroup(classes[0])->ListPeriodsAllocatedAdd(Period(1, 3), true, "");
    GroupOfClassGroup(classes[1])->ListPeriodsAllocatedAdd(Period(1, 3), true, "");
    classes[1]->ListClassTeacherEditsAdd(Period(1, 3), t3, "");
    auto* set = new TSameTeacherTD("Maths", "M", "", 1, nullptr);
    SameTeacherTDList->Add(set);
    set->_ListClasses.Add(ma1);
    set->_ListClasses.Add(en1);
    set->_ListTeachers.Add(t1);
  }
  TClassTD* Held(TClassTD* c, int p) {
    held.push_back({c, p});
    return c;
  }
  static TGroupTD* GroupOfClassGroup(TClassTD* c) { return c->GetClassGroup()->GetGroup(); }
  QString P(int APeriod) const { return Period(1, APeriod)->DayAndPeriodNameListFormat(); }
  QString T(int AIndex) const { return TeacherList()->Item(AIndex)->NameListFormat(); }
  std::vector<std::pair<TClassTD*, int>> held;
  QList<TClassTD*> classes;
};

TEST_F(MultipleClassesSheet, SetsHaveRowsThatUpdatesKeep) {
  const QList<TRequireRow> rows = importAndSaveMultipleClasses();
  ASSERT_EQ(rows.size(), 1);
  EXPECT_EQ(rows[0].Require[3], "MA1, EN1");
  EXPECT_EQ(rows[0].Require[4], "T1");
  EXPECT_EQ(rows[0].Require[5], " ");

  // The set keeps its row and its Same Periods; the row with other teachers is no set's and goes.
  TRequirementSheet s = SheetOfCases(12, {{{{3, "MA1, EN1"}, {4, "T1"}, {5, "Y"}}, Achieved, ""},
                                              {{{3, "MA1, EN1"}, {4, "T2"}}, Achieved, ""}});
  TRequirementUpdate update(s);
  importMultipleClasses(update);
  update.Finish(3, 4);
  ASSERT_EQ(s.NoRequire(), 1);
  EXPECT_EQ(s.Row(1).Require[5], "Y");
}

TEST_F(MultipleClassesSheet, RowsGiveTheirResultsAndRemarks) {
  const QString fix = " Fix before other fields can be tested.";
  const QString maEn = " Clashes 7A A & 7A B :-  T T1 RC 7A.";
  const QString maMa = " Clashes 7A A & 7B A :- .";
  const QList<TRowCase> cases = {
      {{{3, ""}}, DataIncorrect, "Entering Class codes is mandatory." + fix},
      {{{3, "MA1, ZZ"}}, DataIncorrect, "1 class code(s) are not recorded, they are:- ZZ." + fix},
      {{{3, "MA1"}, {4, "T9"}}, DataIncorrect, "1 Teacher code(s) are not recorded, they are:- T9."},
      {{{3, "MA1, EN1"}, {4, "T1"}}, Achieved, maEn},
      {{{3, "MA1, MA2"}, {4, "T1, T2"}},
       Compromised,
       "The classes are taken by 2 different teachers. " + T(0) + " takes MA1. " + T(1) + " takes MA2. " + maMa},
      {{{3, "MA1, MA2"}, {4, "T1"}}, DataIncorrect,
       "The class MA2 is taken by the teacher " + T(1) + " who is not recorded." + maMa},
      {{{3, "HI1"}, {4, "T1, T3"}}, DataIncorrect,
       "The class HI1 is taken by the teacher " + T(2) + " on " + P(3) + ". " + T(0) + " is also used at other time(s)."},
      {{{3, "HI1"}, {4, "T1"}}, DataIncorrect,
       "The class HI1 is taken by the teacher " + T(2) + " who is not recorded on " + P(3) + "."},
      {{{3, "SC1"}, {4, "T1"}}, DataNotCompleted, "The class SC1 has no teacher listed to take it in [7A] Class Information."},
      {{{3, "SC1"}}, DataNotCompleted, "The class SC1 has not had all of its periods allocated."},
      {{{3, "MA1, MA2"}, {5, "Y"}}, Achieved, maMa},
      {{{3, "MA1, EN1"}, {5, "Y"}}, DataIncorrect,
       "The group 7A B has been allocated on " + P(2) + ". The group 7A A was not allocated then." + maEn},
      {{{3, "MA1, MA2"}, {5, " N"}}, DataIncorrect,
       "The group 7B A has been allocated on " + P(1) + ". The group 7A A was also allocated then." + maMa},
      {{{3, "MA1, EN1"}, {5, "y"}}, Achieved, maEn},
      {{{3, "MA1"}, {5, "N"}}, DataIncorrect, "Two classes are needed to test the Same Periods."},
      {{{3, "MA1, EN1, HI1"}}, Achieved, ""},
  };
  TRequirementSheet s = SheetOfCases(12, cases);
  analyseMultipleClasses(s, true);
  ExpectResults(s, cases);
}

}  // namespace
