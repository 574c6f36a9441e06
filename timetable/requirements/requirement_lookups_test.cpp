// The sheets' look-ups of classes by code and of periods by text: the same answers from the class and
// period lists and from the index a scope makes of them, and an index that no longer fits not used.
#include <gtest/gtest.h>

#include <optional>

#include "timetable/model/class_name_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/model_fixture_test.h"
#include "timetable/model/period_td.h"
#include "timetable/requirements/requirement_display.h"
#include "timetable/requirements/requirement_lookups.h"
#include "timetable/requirements/requirement_sheet_fixture_test.h"

namespace {

// Two roll classes, each with MA1 in block 1; EN1 in 7A's block 2 and a second EN1 in 7B's block 1. The
// subject code of MA1 is MA. Two days of three periods.
class RequirementLookups : public TModelTest {
protected:
  void SetUp() override {
    TModelTest::SetUp();
    MakeCycle(2, 3);
    TClassNameTD* ma = ClassName("MA1");
    ma->SetSubjectCode("MA");
    TClassNameTD* en = ClassName("EN1");
    TRollClassTD* a = RollClass("7A");
    TRollClassTD* b = RollClass("7B");
    a1 = ClassGroup(a, 1, 2);
    a2 = ClassGroup(a, 2, 2);
    b1 = ClassGroup(b, 1, 2);
    Class(a1, ma);
    Class(a2, en);
    Class(b1, ma);
    Class(b1, en);
    MakeGroups();
  }
  // The classes' places in the class list, from 0.
  static QList<int> Places(const QList<TClassTD*>& AClasses) {
    QList<int> places;
    for (TClassTD* c : AClasses) places << int(ClassList()->indexOf(c));
    return places;
  }
  TClassGroupTD *a1 = nullptr, *a2 = nullptr, *b1 = nullptr;
};

TEST_F(RequirementLookups, ClassesByCodeAnswerTheSameWithAndWithoutTheIndex) {
  struct TCase {
    QString text;
    bool isClassCode;
    QList<QString> codes;  // of the classes found, in order
    QString missing;
    int missingCount;
  };
  const QList<TCase> cases = {
      {"MA1", true, {"MA1", "MA1"}, "", 0},
      {"EN1, MA1", true, {"EN1", "EN1", "MA1", "MA1"}, "", 0},
      {"MA1,  MA1, ZZ,YY", true, {"MA1", "MA1"}, "ZZ, YY", 2},
      {"ZZ, EN1, ZZ, EN1", true, {"EN1", "EN1"}, "ZZ, ZZ", 2},  // a code given again: again missing, no more found
      {"MA", false, {"MA1", "MA1"}, "", 0},
      {"MA1", false, {}, "MA1", 1},
      {"", true, {}, "", 0},
  };
  for (bool indexed : {false, true}) {
    std::optional<TLookupIndexScope> scope;
    if (indexed) scope.emplace();
    for (const TCase& c : cases) {
      TListn missing;
      const QList<TClassTD*> found = getTheClassListFromCode(c.text, true, c.isClassCode, &missing);
      QList<QString> codes;
      for (TClassTD* k : found) codes << k->GetClassName()->GetCode();
      EXPECT_EQ(codes, c.codes) << c.text.toStdString() << " indexed " << indexed;
      EXPECT_EQ(missing.missing, c.missing) << c.text.toStdString();
      EXPECT_EQ(missing.count, c.missingCount) << c.text.toStdString();
      // In class-list order within each item.
      QList<int> places = Places(found);
      for (int k = 1; k < places.size(); ++k)
        if (codes[k] == codes[k - 1]) EXPECT_LT(places[k - 1], places[k]);
    }
    EXPECT_EQ(Places(ClassesWithCode("EN1")), Places(getTheClassListFromCode("EN1", true, true)));
    for (TClassGroupTD* group : {a1, a2, b1})
      for (const QString code : {"MA1", "EN1"}) {
        const QList<TClassTD*> inGroup = ClassesWithCodeInGroup(code, group->GetGroup());
        EXPECT_EQ(inGroup.size(), group == a1 ? code == "MA1" : group == a2 ? code == "EN1" : 1) << code.toStdString();
        for (TClassTD* k : inGroup) {
          EXPECT_EQ(k->GetClassGroup(), group);
          EXPECT_EQ(k->GetClassName()->GetCode(), code);
        }
      }
  }
}

TEST_F(RequirementLookups, PeriodsByTextAnswerTheSameWithAndWithoutTheIndex) {
  const QString first = Period(1, 1)->DayAndPeriodCode();
  const QString last = Period(2, 3)->DayAndPeriodCode();
  const QString day2 = TBaseName::CodeOf(Period(2, 1)->GetDay());
  QList<QString> answers[2];
  for (bool indexed : {false, true}) {
    std::optional<TLookupIndexScope> scope;
    if (indexed) scope.emplace();
    EXPECT_EQ(PeriodFromText(" " + first + " "), Period(1, 1));
    EXPECT_EQ(PeriodFromText(day2 + "   " + Period(2, 2)->GetCode()), Period(2, 2));
    EXPECT_EQ(PeriodFromText("No such"), nullptr);
    EXPECT_EQ(PeriodObjFromDayAndPeriodCode(day2, Period(2, 3)->GetCode()), Period(2, 3));
    QList<TPeriodTD*> periods;
    QString bad;
    findPeriodListFromCode(first + " - " + Period(1, 3)->DayAndPeriodCode() + ", " + last + ", Zz 9", periods, &bad);
    EXPECT_EQ(periods, (QList<TPeriodTD*>{Period(1, 1), Period(1, 2), Period(1, 3), Period(2, 3)}));
    EXPECT_EQ(bad, "Zz 9");
    answers[indexed] << getPeriodStringFromPrdList(periods);
    // The same text read again (as the index keeps it) appends its periods again; a text naming all clears bad.
    findPeriodListFromCode(first + " - " + Period(1, 3)->DayAndPeriodCode() + ", " + last + ", Zz 9", periods, &bad);
    EXPECT_EQ(periods.size(), 8);
    EXPECT_EQ(periods.mid(4), periods.mid(0, 4));
    findPeriodListFromCode(last, periods, &bad);
    EXPECT_EQ(bad, "");
    EXPECT_EQ(periods.last(), Period(2, 3));
  }
  EXPECT_EQ(answers[0], answers[1]);
}

TEST_F(RequirementLookups, AnIndexIsMadeWhenTheOutermostScopeIsAndNotUsedOnceTheListsDiffer) {
  TClassNameTD* en = ClassesWithCode("EN1").value(0)->GetClassName();  // of both EN1 classes
  {
    TLookupIndexScope outer;
    ASSERT_EQ(ClassesWithCode("EN1").size(), 2);
    en->SetCode("EN2");
    {
      TLookupIndexScope inner;  // keeps the outer index: the codes as they were
      EXPECT_EQ(ClassesWithCode("EN1").size(), 2);
      EXPECT_TRUE(ClassesWithCode("EN2").isEmpty());
    }
    // A class gone from the list: the list is walked.
    TClassTD* gone = ClassList()->takeLast();
    EXPECT_EQ(ClassesWithCode("EN2").size(), gone->GetClassName() == en ? 1 : 2);
    ClassList()->append(gone);
  }
  // A new scope indexes the codes as they are now; without one the list is walked.
  EXPECT_EQ(ClassesWithCode("EN2").size(), 2);
  {
    TLookupIndexScope scope;
    EXPECT_EQ(ClassesWithCode("EN2").size(), 2);
    EXPECT_TRUE(ClassesWithCode("EN1").isEmpty());
  }
  // A period gone from the period list: the list is walked.
  {
    TLookupIndexScope scope;
    TPeriodTD* last = Period(2, 3);
    const QString text = last->DayAndPeriodCode();
    ASSERT_EQ(PeriodFromText(text), last);
    PeriodList()->Extract(last);
    EXPECT_EQ(PeriodFromText(text), nullptr);
    PeriodList()->Add(last);
  }
}

TEST(RequirementRepeatedKeys, RowsSharingTheirKeyAreMarked) {
  // Code and group fields of each row; the blocked classes sheet keys on both, the teachers sheet on the code.
  const QList<std::map<int, QString>> fields = {
      {{3, "A"}, {4, "x"}}, {{3, "B"}, {4, "x"}}, {{3, "A"}, {4, "y"}}, {{3, ""}}, {{3, ""}}, {{3, "A"}, {4, "x"}},
  };
  struct TCase {
    int sheet;
    QList<bool> repeated;
  };
  for (const TCase& c : {TCase{14, {true, false, false, false, false, true}},
                         TCase{5, {true, false, true, false, false, true}}}) {
    QList<TSheetRowCase> rows;
    for (const auto& f : fields) {
      rows << TSheetRowCase();
      rows.last().fields = f;
    }
    EXPECT_EQ(RepeatedKeyRows(SheetOfCases(c.sheet, rows)), c.repeated) << "sheet " << c.sheet;
  }
}

}  // namespace
