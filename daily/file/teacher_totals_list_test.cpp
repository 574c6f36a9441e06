// The teacher totals of one file item and their sums: which absences and activities count, the two
// selections over composite replacements, replacements of a teacher's own class, and the summary lines.
#include "daily/file/teacher_totals_list.h"

#include <functional>
#include <memory>

#include "daily/model/daily_model_fixture_test.h"
#include "daily/model/reason_do.h"
#include "files/xml/daily/daily_mapper.h"
#include "timetable/model/period_yard_duty_session_td.h"

namespace {

class TTeacherTotalsQueriesTest : public TDailyModelTest {
protected:
  void SetUp() override {
    TDailyModelTest::SetUp();
    MakeCycle(1, 4);
    for (int p = 0; p < 4; ++p) {
      PeriodList()->Item(p)->fLoad = 100;
      PeriodList()->Item(p)->SetCode("P" + QString::number(p + 1));
      fSessions.push_back(std::make_unique<TPeriodYardDutySessionTD>(PeriodList()->Item(p), nullptr));
      fSessions.back()->SetOrderNo(p + 1);
    }
    fDate = fMapper.AddDate("260105", 46027);
  }
  TPeriodYardDutySessionTD* S(int APeriod) { return fSessions[size_t(APeriod - 1)].get(); }

  std::shared_ptr<TReplacement> Replacement(int APeriod, int ALoad, int ACount, int AInLieu, bool AComposite = false,
                                            const QString& AReplacing = "T1", const QString& AAbsent = "T2",
                                            const std::function<void(DailyXML::IXMLPeriodReplacements_PeriodReplacement&)>& AMore = {}) {
    auto node = fDate->AddPeriodReplacement(QString());
    if (AMore) AMore(node);
    node.Set_ReplacementTeacherCode(AReplacing);
    node.Set_ReferenceTeacherCode(AAbsent);
    node.Set_Load(ALoad);
    node.Set_Count(ACount);
    node.Set_InLieu(AInLieu);
    auto r = std::make_shared<TReplacement>(S(APeriod), node);
    r->fIsComposite = AComposite;
    return r;
  }
  std::unique_ptr<TAbsence> Absence(TPeriodYardDutySessionTD* ASession, TAbsenceReasonDO* AReason, int ALoad,
                                    int ACounted) {
    auto node = fDate->AddTeacherAbsence("T2");
    node.Set_Load(ALoad);
    node.Set_Counted(ACounted);
    auto absence = std::make_unique<TAbsence>(nullptr, AReason, node);
    absence->fPeriodYardDutySession = ASession;
    return absence;
  }

  TDODataModelMapper fMapper;
  std::shared_ptr<TDateCollection> fDate;
  std::vector<std::unique_ptr<TPeriodYardDutySessionTD>> fSessions;
  TAbsenceReasonDO fSick{"Sick leave", "SL", QString(), true, 1};
  TAbsenceReasonDO fOther{"Other", "OT", QString(), false, 2};
};

TEST_F(TTeacherTotalsQueriesTest, CompositeRepeatsAreTakenOnceByTheLoadAndNeverByTheInLieuAndUncounted) {
  struct TCase {
    const char* name;
    QList<int> periods;  // the replacements taken, in list order; all composite but period 3's
    int total, counted, inLieu, uncounted;
  };
  const TCase cases[] = {
      // Two of period 1 side by side: the first counts for the load, neither for in lieu and uncounted.
      {"adjacent", {1, 1}, 100, 80, 0, 0},
      // Another period between them: both count for the load.
      {"apart", {1, 3, 1}, 300, 240, 10, 10},
      // A lone composite replacement is no repeat.
      {"alone", {2}, 100, 80, 10, 10},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    TFileTotalsItem item;
    for (int p : c.periods) item.AddReplacement(Replacement(p, 100, 80, 10, p != 3));
    EXPECT_EQ(item.ReplacementsTotal(), c.total);
    EXPECT_EQ(item.ReplacementsCounted(), c.counted);
    EXPECT_EQ(item.ReplacementsInLieu(), c.inLieu);
    EXPECT_EQ(item.ReplacementsUncounted(), c.uncounted);
  }
  QList<TReplacement*> list;
  const auto a = Replacement(1, 100, 0, 0), b = Replacement(1, 100, 0, 0), d = Replacement(2, 100, 0, 0);
  list << a.get() << d.get();
  EXPECT_FALSE(HasMoreThanOneReplacement(list, 1));
  list << b.get();
  EXPECT_TRUE(HasMoreThanOneReplacement(list, 1));
}

TEST_F(TTeacherTotalsQueriesTest, AReplacementOfTheTeachersOwnClassOrADuplicateCountsForNothing) {
  TFileTotalsItem item;
  const auto own = Replacement(1, 100, 50, 20, false, "T1", "T1");
  const auto duplicate = Replacement(2, 100, 50, 20, false, "T1", "T2", [](auto& node) {
    node.Set_DuplicateReplacementID("{00000000-0000-4000-8000-000000000001}");
  });
  item.AddReplacement(own);
  item.AddReplacement(duplicate);
  EXPECT_EQ(item.ReplacementsTotal(), 0);
  EXPECT_EQ(item.ReplacementsCounted(), 0);
  EXPECT_EQ(item.ReplacementsInLieu(), 0);
  EXPECT_EQ(item.ReplacementsUncounted(), 0);
  EXPECT_EQ(own->Load(), 100);
  EXPECT_EQ(own->Count(), 50);
  EXPECT_EQ(own->InLieu(), 0);
  EXPECT_EQ(own->Uncount(), 0);
  EXPECT_EQ(Replacement(1, 100, 50, 20)->Uncount(), 30);
}

TEST_F(TTeacherTotalsQueriesTest, AbsencesCountByTheirReasonAndReplacedLessonsByTheirSession) {
  TFileTotalsItem item;
  item.fPeriodAbsenceList.push_back(Absence(S(1), &fSick, 100, 100));
  item.fPeriodAbsenceList.push_back(Absence(S(2), &fSick, 100, 0));
  // Replaced twice at period 1, once (composite) at period 2.
  const auto r1 = Replacement(1, 100, 100, 0), r2 = Replacement(1, 100, 100, 0), r3 = Replacement(2, 100, 100, 0, true);
  for (const auto& r : {r1, r2, r3}) item.AddAbsenceReplacement(r);
  EXPECT_EQ(item.PeriodsAbsentTotal(), 200);
  EXPECT_EQ(item.PeriodsAbsentCounted(), 100);
  EXPECT_EQ(item.LessonsReplaced(), 200);                 // each replaced absence once
  EXPECT_EQ(item.LessonsReplacedOnReason(&fSick), 200);   // period 1 twice; the composite not
  EXPECT_EQ(item.PeriodsAbsentTotalOnReason(&fOther), 0);
  EXPECT_TRUE(item.IsAbsent());

  // A reason that is not included: out of the totals and the day count, still replaced and per reason.
  fSick.fIncluded = false;
  EXPECT_EQ(item.PeriodsAbsentTotal(), 0);
  EXPECT_FALSE(item.IsAbsent());
  EXPECT_EQ(item.LessonsReplaced(), 200);
  EXPECT_EQ(item.PeriodsAbsentTotalOnReason(&fSick), 200);
  fSick.fIncluded = true;

  // Yard duty: the count is added to the load for the total.
  item.fYardDutyAbsenceList.push_back(Absence(S(3), &fSick, 100, 50));
  EXPECT_EQ(item.YardDutyAbsentTotal(), 150);
  EXPECT_EQ(item.YardDutyAbsentCounted(), 50);
  // A record without a reason never counts, and matches only the empty code.
  item.fPeriodAbsenceList.push_back(Absence(S(4), nullptr, 100, 100));
  EXPECT_EQ(item.PeriodsAbsentTotal(), 200);
  EXPECT_EQ(item.PeriodsAbsentTotalOnReason(nullptr), 100);

  const TPeriodAbsenseList byReason = item.GetPeriodAbsences();
  ASSERT_EQ(byReason.fReasons.size(), 2);
  EXPECT_EQ(byReason.fLists[0].size(), 2);
  EXPECT_EQ(byReason.fLists[0].PeriodNames(), PeriodList()->Item(0)->NameListFormat() + ", " +
                                                  PeriodList()->Item(1)->NameListFormat());
}

TEST_F(TTeacherTotalsQueriesTest, AdjustmentsAndTheDaysOfAbsenceOverDatesAndFiles) {
  auto adjustment = fDate->AddLoadAdjustment("T2");
  adjustment.Set_Load(100);
  adjustment.Set_Count(-50);
  TDateTotalsList teacher(nullptr);
  teacher.Item(46027, nullptr, "A").AddAdjustment(adjustment);
  EXPECT_EQ(teacher.Sum(&TFileTotalsItem::AdjustmentsTotal), 50);
  EXPECT_EQ(teacher.Sum(&TFileTotalsItem::AdjustmentsCounted), -50);
  // One date absent in two files counts once; another date once more.
  teacher.Item(46027, nullptr, "A").fPeriodAbsenceList.push_back(Absence(S(1), &fSick, 100, 0));
  teacher.Item(46027, nullptr, "B").fPeriodAbsenceList.push_back(Absence(S(1), &fSick, 100, 0));
  teacher.Item(46028, nullptr, "B").fYardDutyAbsenceList.push_back(Absence(S(2), &fSick, 25, 0));
  teacher.Item(46029, nullptr, "B");  // an empty item, as a dropped record leaves it
  EXPECT_EQ(teacher.DaysAbsentTotal(), 2);
  EXPECT_EQ(teacher.Sum(&TFileTotalsItem::PeriodsAbsentTotal), 200);
  EXPECT_EQ(teacher.PeriodsAbsentTotalOnFileAndReason(46027, &fSick), 200);
  EXPECT_EQ(teacher.PeriodsAbsentTotalOnFileAndReason(46030, &fSick), 0);
}

TEST_F(TTeacherTotalsQueriesTest, SummaryLinesOfAFileItem) {
  TFileTotalsItem item;
  item.fPeriodAbsenceList.push_back(Absence(nullptr, &fSick, 100, 0));
  const auto taken = Replacement(3, 100, 100, 0, false, "T1", "T2", [](auto& node) { node.Set_Notes("Bring books"); });
  item.AddReplacement(taken);
  const TSummaryList lines = item.GetSummaryData("K", 46027, nullptr);
  ASSERT_EQ(lines.size(), 2);
  EXPECT_EQ(lines[0].SummaryType(), "Period Absence");
  EXPECT_EQ(lines[0].Summary(), "");
  EXPECT_EQ(lines[0].OrderNo(), "");
  EXPECT_EQ(lines[1].SummaryType(), "Lesson Replacement taken");
  EXPECT_EQ(lines[1].Summary(), "Period P3, Absent Teacher T2, Load 1.00, Count 1.00, In Lieu 0.00, Notes Bring books");
  EXPECT_EQ(lines[1].OrderNo(), "3");
  EXPECT_EQ(lines[1].fFileKey, "K");
}

}  // namespace
