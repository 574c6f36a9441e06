/*
 * Checks the numbering of periods across the cycle, the day table that grows with it and the
 * reading of the published day. Most period tests build their rows from a list of period counts,
 * so an expected number can be worked out by adding the counts of the days before. The names and
 * codes contain their own day and period, which shows at once which record a heading came from.
 */
#include "viewers/version81/data/periods_days.h"

#include "viewers/version81/corvelle_test_fixture.h"
#include "viewers/version81/data/text_files.h"
#include "viewers/version81/ui/item_list.h"
#include "viewers/version81/viewer_settings.h"

namespace corvelle {
namespace {

// The rows of "NParamTT.txt" for days of the given period counts.
QStringList ParamTT(const QList<int>& periodsPerDay) {
  // The counts {6, 6, 7} give a header and 19 rows, and the last row reads 3,Day 3 Period 7,D3P7.
  QStringList sl{"Day No,Period Name,Period Code"};
  for (int d = 0; d < periodsPerDay.size(); ++d)
    for (int p = 1; p <= periodsPerDay.at(d); ++p)
      sl << QString("%1,Day %1 Period %2,D%1P%2").arg(d + 1).arg(p);
  return sl;
}

class PeriodsAndDays : public fixture::TViewerTest {};

TEST_F(PeriodsAndDays, DayEndsGiveTheCountsNumbersAndHeadingsOfTheCycle) {
  DyG->ReadNDayNames({"Day Code,Day Name", "A,Day A", "B,Day B", "C,Day C"});
  PrdG->ReadNParamTT(ParamTT({6, 6, 7}));
  EXPECT_EQ(PrdG->NoRecords(), 19);
  EXPECT_EQ(PrdG->NoPeriodsMaxInDay(), 7);
  EXPECT_EQ(PrdG->FindNoPeriodsInDay(2), 6);
  // The day ends are 6, 12 and 19, so period 3 of day 2 is number 6 + 3 = 9 in the cycle.
  EXPECT_EQ(PrdG->FindPrdNoAllFromDyNoAndPrdNo(2, 3), 9);
  EXPECT_EQ(PrdG->FindTTPeriodHeadingToday(2, 3), "Day 2 Period 3");
  // Days 1 and 2 have only six periods, so the seventh takes its heading from day 3, while the
  // second is already found on day 1.
  EXPECT_EQ(PrdG->FindTTPeriodHeadingCycle(7), "Day 3 Period 7");
  EXPECT_EQ(PrdG->FindTTPeriodHeadingCycle(2), "Day 1 Period 2");
  EXPECT_EQ(PrdG->FindTTPeriodHeadingCycle(8), QString());
  EXPECT_EQ(PrdG->FindPrdNoFromDyNoAndCode(3, "D3P4"), 4);
  // The code exists in the cycle, but on day 2; the search stays within the day asked for.
  EXPECT_EQ(PrdG->FindPrdNoFromDyNoAndCode(3, "D2P4"), 0);
  RegG->SetShowPeriodNames(false);
  EXPECT_EQ(PrdG->FindTTPeriodHeadingToday(2, 3), "D2P3");
  EXPECT_EQ(PrdG->FindTTPeriodHeadingCycle(7), "D3P7");
}

TEST_F(PeriodsAndDays, PeriodNumbersOutsideTheDayAnswerNoHeadingAndNoPeriod) {
  // The day table starts with one day and grows to two here, so day 3 is the first one outside it.
  PrdG->ReadNParamTT(ParamTT({4, 4}));
  for (const int prdNo : {-1, 0, 5}) {
    EXPECT_EQ(PrdG->FindTTPeriodHeadingToday(1, prdNo), QString()) << prdNo;
    EXPECT_EQ(PrdG->FindPrdNoAllFromDyNoAndPrdNo(1, prdNo), 0) << prdNo;
  }
  for (const int dyNo : {-1, 0, 3, 21}) {
    EXPECT_EQ(PrdG->FindNoPeriodsInDay(dyNo), 0) << dyNo;
    EXPECT_EQ(PrdG->FindTTPeriodHeadingToday(dyNo, 1), QString()) << dyNo;
  }
}

TEST_F(PeriodsAndDays, PeriodsOfALaterDayRaiseTheDayCount) {
  QStringList days{"Day Code,Day Name"};
  for (int d = 1; d <= 5; ++d) days << QString("D%1,Weekday %1").arg(d);
  DyG->ReadNDayNames(days);
  // Five days are named and the rows reach day 6, so the sixth day gets a made-up name and the
  // other names stay.
  PrdG->ReadNParamTT(ParamTT({1, 1, 1, 1, 1, 2}));
  EXPECT_EQ(DyG->NoRecords(), 6);
  EXPECT_EQ(DyG->DayName(6), "Day 6");
  EXPECT_EQ(DyG->DayName(5), "Weekday 5");
  EXPECT_EQ(PrdG->FindNoPeriodsInDay(6), 2);
}

TEST_F(PeriodsAndDays, PeriodRowsOutOfDayOrderOrTooShortAreAReadError) {
  const QList<QStringList> broken = {
      {"h", "1,P1,A", "2,P1,B", "1,P2,C"},  // day 1 split
      {"h", "0,P1,A"},
      {"h", "21,P1,A"},
      {"h", "x,P1,A"},
      {"h", "1,P1"},
      {"h", ""},
  };
  for (const QStringList& sl : broken) {
    // A read that throws has already changed the period count and perhaps the day count, so each
    // broken list starts with new objects.
    FreeObjectsG();
    CreateObjectsG();
    EXPECT_THROW(PrdG->ReadNParamTT(sl), TReadError) << sl.join('|').toStdString();
  }
  // An empty list is no error: it leaves zero periods.
  PrdG->ReadNParamTT({});
  EXPECT_EQ(PrdG->NoRecords(), 0);
}

TEST_F(PeriodsAndDays, DaysWithoutNamesOrBeyondTwentyAndTheirLookUps) {
  DyG->ReadNDayNames({});
  EXPECT_EQ(DyG->NoRecords(), 1);
  EXPECT_EQ(DyG->DayName(1), "Day 1");
  EXPECT_EQ(DyG->DayCode(1), "D1");

  QStringList many{"Day Code,Day Name"};
  for (int d = 1; d <= 25; ++d) many << QString("C%1,Name %1").arg(d);
  DyG->ReadNDayNames(many);
  EXPECT_EQ(DyG->NoRecords(), 20);
  EXPECT_EQ(DyG->DayName(20), "Name 20");
  // A number beyond the table answers with the last day, here 20.
  EXPECT_EQ(DyG->DayName(99), "Name 20");
  EXPECT_EQ(DyG->FindNumberFromName("name 7", true), 7);
  EXPECT_EQ(DyG->FindNumberFromName("c8", false), 8);
  DyG->SetTheNumber(3);
  // An unknown or empty name falls back to the current day, which was set to 3 just above.
  EXPECT_EQ(DyG->FindNumberFromName("Name 99", true), 3);
  EXPECT_EQ(DyG->FindNumberFromName("", true), 3);
  TStringItemList combo;
  combo.Add("old");
  DyG->FillComboWithNames(combo, false);
  EXPECT_EQ(combo.Count(), 20);
  // The old entry is gone, and the list counts from 0 while days count from 1, so item 0 is day 1.
  EXPECT_EQ(combo.Item(0), "C1");
  EXPECT_THROW(DyG->ReadNDayNames({"h", "OnlyCode"}), TReadError);
}

TEST_F(PeriodsAndDays, ThePublishedDayReadsAsADateValueOrAShortDate) {
  DyG->ReadNDayNames({"Day Code,Day Name", "Mon,Monday", "Tue,Tuesday"});
  EXPECT_EQ(DyG->FindCurrentDateAndDayName(), QString());
  // The date is given as a day number here and as day/month/year further down; both show in the
  // short format.
  DyG->ReadNParams({"Date,Day No", "45355,2"});
  EXPECT_EQ(DyG->CurrentDate(), "4/03/2024");
  EXPECT_EQ(DyG->CurrentDay(), 2);
  EXPECT_EQ(DyG->FindCurrentDateAndDayName(), "Tuesday 4/03/2024");
  DyG->ReadNParams({"Date,Day No", "5/03/2024,x"});
  EXPECT_EQ(DyG->CurrentDate(), "5/03/2024");
  EXPECT_EQ(DyG->CurrentDay(), 0);
  DyG->ReadNParams({"Date,Day No", "36526.75,1"});
  EXPECT_EQ(DyG->CurrentDate(), "1/01/2000");
  // None of these is a date: plain text, a number too large to convert, a value that is not
  // finite, and a day that February does not have.
  for (const QString& text : QStringList{"not a date", "1e300", "nan", "31/02/2024"}) {
    DyG->ReadNParams({"Date,Day No", text + ",1"});
    EXPECT_EQ(DyG->CurrentDateValue(), 0) << text.toStdString();
    EXPECT_EQ(DyG->FindCurrentDateAndDayName(), QString());
  }
  // A list with only the header changes nothing, so the day number 1 of the last row read in the
  // loop is still there.
  DyG->ReadNParams({"Date,Day No"});
  EXPECT_EQ(DyG->CurrentDay(), 1);
  EXPECT_THROW(DyG->ReadNParams({"Date,Day No", "45355"}), TReadError);
}

}  // namespace
}  // namespace corvelle
