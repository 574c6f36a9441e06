/*
 * Checks the days, periods and yard duty sessions of a cycle and the timeline that merges periods
 * with sessions. Most tests fill the global lists, either through MakeCycle or by adding records
 * made with new, and then read back what the lists and records worked out: default names, numbers,
 * loads and order. Days must be in their list before periods are made, because a period finds its
 * day by number on construction. The timeline is mostly asked for through
 * PeriodYardDutySessionList(), which brings it up to date with its sources.
 */
#include <QComboBox>
#include <utility>

#include "testing/scripted_responder.h"
#include "timetable/model/model_fixture_test.h"
#include "timetable/model/period_yard_duty_session_td.h"
#include "timetable/model/sort_td.h"
#include "timetable/model/yard_duty_session_td.h"
#include "timetable/model/yard_duty_td.h"

namespace {

using Cycle = TModelTest;

TEST_F(Cycle, CreatingPeriods) {
  AddDayTD("Monday", "Mon", QString(), 1, 0);
  AddDayTD("Tuesday", "Tue", QString(), 2, 0);
  // An empty code is refused, so the list still holds two days and the later wrap from the last
  // day to the first rests on those two.
  EXPECT_FALSE(AddDayTD("No code", "", QString(), 3, 0));
  ASSERT_EQ(DayTDList->Count(), 2);

  // Empty texts and a load of -1 ask for defaults: period number 3 gives the code "3" and the name
  // "Period 3", and the load becomes 100.
  auto* first = new TPeriodTD("", 1, -1, 0, 3, 0, false, false, false, false, "", "", "", "");
  // A load of 0 is a real value and stays 0; only the negative one above is replaced.
  auto* zero = new TPeriodTD("Late", 2, 0, 0, 4, 2, false, false, false, false, "", "", "", "L");
  PeriodTDList->Add(first);
  PeriodTDList->Add(zero);
  EXPECT_EQ(first->fDay, DayTDList->Item(0));  // day number 0: the first day
  EXPECT_EQ(first->GetLoad(), 100);
  EXPECT_EQ(first->GetCode(), "3");
  EXPECT_EQ(first->GetName(), "Period 3");
  EXPECT_EQ(zero->GetLoad(), 0);
  EXPECT_EQ(zero->fDay, DayTDList->Item(1));
  EXPECT_EQ(DayTDList->Item(0)->GetPeriods(), 1);  // recounted after the period came
  EXPECT_EQ(DayTDList->NoPeriodsFromDayList(), 2);
  // The second day is the last one, so the search wraps round to the first.
  EXPECT_EQ(DayTDList->FindNextDay(DayTDList->Item(1)), DayTDList->Item(0));
  EXPECT_EQ(DayCompareList(), DayQVCompareList);
}

TEST_F(Cycle, PeriodsOfDifferentDaysAreNeverEqual) {
  AddDayTD("Monday A", "MON", "{D-1}", 1, 0);
  AddDayTD("Monday B", "MON", "{D-2}", 2, 0);  // codes agree: days of one list still differ
  auto* first = new TPeriodTD("1", 1, 100, 1, 1, 1, false, false, false, false, "", "", "{P-1}", "1");
  auto* second = new TPeriodTD("1", 2, 100, 2, 1, 2, false, false, false, false, "", "", "{P-2}", "1");
  PeriodTDList->Add(first);
  PeriodTDList->Add(second);
  EXPECT_FALSE(first->EqualTo(second));
  EXPECT_TRUE(first->EqualTo(first));
  // A period of another copy of the timetable: the same day by GUID, or by code and place.
  TDayTD sameGuid("Monday A", 1, 0, "{D-1}", "MON");
  // The GUID matches no day of the list, so this day can only be matched by its code MON together
  // with place 2. That fits the second day, and the first one fails on its place although it has
  // the same code.
  TDayTD samePlace("Monday B", 2, 0, "{X-2}", "MON");
  // The GUID {Q-1} belongs to neither period, so the comparison has to fall back on code, name and
  // day. The day is set anew for each case.
  TPeriodTD copy("1", 1, 100, 1, 1, 0, false, false, false, false, "", "", "{Q-1}", "1");
  const struct {
    TDayTD* day;
    bool equalsFirst, equalsSecond;
  } cases[] = {{&sameGuid, true, false}, {&samePlace, false, true}};
  for (const auto& c : cases) {
    copy.SetDay(c.day);
    EXPECT_EQ(copy.EqualTo(first), c.equalsFirst) << c.day->GetName().toStdString();
    EXPECT_EQ(copy.EqualTo(second), c.equalsSecond) << c.day->GetName().toStdString();
  }
}

// Periods of no day are equal by their whole GUID, or else by their whole code and name: texts that differ
// in their first character only, or only in length, differ.
TEST_F(Cycle, PeriodsAreEqualByWholeGuidsCodesAndNames) {
  const struct {
    const char *guidA, *guidB, *codeA, *codeB, *nameA, *nameB;
    bool equal;
  } cases[] = {
      {"{P-1}", "{P-1}", "1", "2", "One", "Two", true},
      {"{P-1}", "[P-1}", "1", "2", "One", "One", false},
      {"{P-1}", "{P-1}0", "1", "2", "One", "One", false},
      {"{P-1}", "{P-2}", "12", "12", "One", "One", true},
      {"{P-1}", "{P-2}", "12", "22", "One", "One", false},
      {"{P-1}", "{P-2}", "12", "12", "One", "Une", false},
      {"{P-1}", "{P-2}", "12", "12", "One", "Ones", false},
  };
  // Both directions are checked so that the comparison stays symmetric. The two periods also
  // differ in order number and period number, 1 against 2, and the fourth row shows that this does
  // not keep them from being equal.
  for (const auto& c : cases) {
    const TPeriodTD a(c.nameA, 1, 100, 1, 1, 0, false, false, false, false, "", "", c.guidA, c.codeA);
    const TPeriodTD b(c.nameB, 2, 100, 2, 2, 0, false, false, false, false, "", "", c.guidB, c.codeB);
    EXPECT_EQ(a.EqualTo(&b), c.equal) << c.guidB << " " << c.codeB << " " << c.nameB;
    EXPECT_EQ(b.EqualTo(&a), c.equal) << c.guidB << " " << c.codeB << " " << c.nameB;
  }
}

// No two periods of a list are equal where their GUIDs differ and, of those alike in code and name, no two
// are EqualTo; a period or day yet without a GUID leaves it untold.
TEST_F(Cycle, NoTwoPeriodsEqualIsToldByGuidsAndEqualTo) {
  AddDayTD("Monday", "MON", "{D-1}", 1, 0);
  AddDayTD("Tuesday", "TUE", "{D-2}", 2, 0);
  // The name serves as the code too, so two periods made with the same name are alike in both and
  // only day and GUID can tell them apart.
  const auto period = [](const char* name, int day, const char* guid) {
    return new TPeriodTD(name, PeriodTDList->Count() + 1, 100, 1, 1, day, false, false, false, false, "", "", guid,
                         name);
  };
  PeriodTDList->Add(period("1", 1, "{P-1}"));
  PeriodTDList->Add(period("1", 2, "{P-2}"));  // alike, of another day
  EXPECT_TRUE(PeriodTDList->NoTwoEqual());
  const struct {
    const char* name;
    int day;
    const char* guid;
    bool noTwoEqual;
  } cases[] = {
      {"2", 1, "{P-3}", true},
      {"1", 1, "{P-3}", false},  // the first period again but for its GUID
      {"2", 2, "{P-1}", false},  // the first period's GUID
  };
  // Each case is taken out again before the next, so every added period meets just the two
  // original ones. The test deletes it after Remove, since the list no longer holds it then.
  for (const auto& c : cases) {
    TPeriodTD* added = period(c.name, c.day, c.guid);
    PeriodTDList->Add(added);
    EXPECT_EQ(PeriodTDList->NoTwoEqual(), c.noTwoEqual) << c.name << " " << c.day << " " << c.guid;
    PeriodTDList->Remove(added);
    delete added;
  }
  for (TBase* record : {static_cast<TBase*>(DayTDList->Item(1)), static_cast<TBase*>(PeriodTDList->Item(0))}) {
    // The GUID is taken out of one record at a time and put back at the end of the pass, so the
    // period is tried while the day has its GUID again. The field is read directly to see that the
    // check left it empty.
    const QString guid = std::exchange(record->fGuid, QString());
    EXPECT_FALSE(PeriodTDList->NoTwoEqual());
    EXPECT_TRUE(record->fGuid.isEmpty());  // none made by the test
    record->fGuid = guid;
  }
}

// Agreement in one respect is enough, so being the same day does not carry over: a and b share
// number 1, b and c share code and name, yet a and c share neither.
TEST_F(Cycle, DaysAreTheSameByNumberAlone) {
  TDayTD a("Monday", 1, 5, "", "Mon");
  TDayTD b("Lundi", 1, 5, "", "Lun");
  TDayTD c("Lundi", 2, 5, "", "Lun");
  EXPECT_TRUE(a.IsSameDay(&b));
  EXPECT_TRUE(b.IsSameDay(&c));  // same code and name
  EXPECT_FALSE(a.IsSameDay(&c));
  EXPECT_FALSE(a.IsSameDay(nullptr));
}

TEST_F(Cycle, InsertingAndAppendingKeepTheOtherIndexes) {
  MakeCycle(2, 6);
  // The pointer is kept because Period() looks up by day and number: after the insertion, number 2
  // of day 1 is the new period and this one has become number 3.
  TPeriodTD* second = Period(1, 2);
  TPeriodTD* inserted = PeriodTDList->InsertPeriod(second);
  ASSERT_TRUE(inserted);
  EXPECT_EQ(inserted->fPeriodNo, 2);
  EXPECT_EQ(second->fPeriodNo, 3);
  EXPECT_EQ(Period(1, 7)->GetPeriodIndex(), 6);  // the old last period keeps its index
  // Twelve periods exist already, so the new one takes the next free index, 13, although it stands
  // second in its day. The index is therefore an identity and not a position; the periods moved
  // along keep theirs.
  EXPECT_EQ(inserted->GetPeriodIndex(), 13);
  EXPECT_EQ(PeriodTDList->IndexOf(inserted) + 1, PeriodTDList->IndexOf(second));

  TPeriodTD* appended = PeriodTDList->AppendPeriod(Period(2, 1));
  EXPECT_EQ(appended->fPeriodNo, 7);
  EXPECT_EQ(appended->GetPeriodIndex(), 14);
  EXPECT_EQ(PeriodTDList->LastItem(), appended);  // sorted to the end of day 2
  // The order number does follow the position: day 1 now has seven periods and day 2 has seven, so
  // the last is 14. Here it happens to agree with the index.
  EXPECT_EQ(appended->GetOrderNo(), 14);
  EXPECT_EQ(Period(2, 6)->GetPeriodIndex(), 12);
}

TEST_F(Cycle, PeriodTexts) {
  // Seconds are dropped only where ":00" stands before a capital AM or PM. The lower-case "pm" row
  // comes back unchanged, as does a time without seconds or an empty text.
  const struct {
    const char* in;
    const char* out;
  } times[] = {{"9:00:00 AM", "9:00 AM"}, {"10:30:00 PM", "10:30 PM"}, {"9:00 AM", "9:00 AM"},
               {"10:15:00 pm", "10:15:00 pm"}, {"", ""}};
  for (const auto& t : times) {
    TPeriodTD period("P", 1, 100, 0, 1, 0, false, false, false, false, t.in, t.in, "", "P");
    EXPECT_EQ(period.StartTimeNoSeconds(), t.out) << t.in;
    EXPECT_EQ(period.FinishTimeNoSeconds(), t.out) << t.in;
  }
  MakeCycle(1, 45);
  QComboBox combo;
  PeriodTDList->FillComboxForDay(&combo, DayTDList->Item(0));
  EXPECT_EQ(combo.count(), 45);
  // All 45 periods are in the box, but no more than 30 rows show at once.
  EXPECT_EQ(combo.maxVisibleItems(), 30);
  EXPECT_EQ(TPeriodTD::ExportConfigureNameDetails(Period(1, 4), "Period Number"), "4,");
  // A known label without a day still gives a blank and a comma, so the column is kept. An unknown
  // label gives nothing at all, even with a day.
  EXPECT_EQ(TDayTD::ExportConfigureNameDetails(nullptr, "Day Code"), " ,");
  EXPECT_EQ(TDayTD::ExportConfigureNameDetails(DayTDList->Item(0), "Other"), "");
}

TEST_F(Cycle, PeriodTimes) {
  MakeCycle(1, 2);
  Period(1, 1)->fStartTime = "9:00 AM";
  Period(1, 1)->fFinishTime = "9:50:00 AM";
  Period(1, 2)->fStartTime = "1:00 PM";
  Period(1, 2)->fFinishTime = "1:50 PM";
  EXPECT_TRUE(PeriodYardDutySessionList()->HasPeriodYardDutyTimes());
  // 12:30 PM lies before the start at 1:00 PM, so one period that ends before it begins makes the
  // answer false for the whole list. A text that is no time does the same below.
  Period(1, 2)->fFinishTime = "12:30 PM";
  EXPECT_FALSE(PeriodYardDutySessionList()->HasPeriodYardDutyTimes());
  Period(1, 2)->fFinishTime = "later";
  EXPECT_FALSE(PeriodYardDutySessionList()->HasPeriodYardDutyTimes());
}

TEST_F(Cycle, SessionsKeepTheirBaseCodeAndDefaultNames) {
  MakeCycle(1, 3);
  TPeriodTD* p2 = Period(1, 2);
  // The session number 0 given here is replaced by 1, the first number before that period.
  auto* before = new TYardDutySessionTD(p2, true, 0, 0, "", "", "");
  auto* after = new TYardDutySessionTD(p2, false, 2, 0, "", "L", "Lunch");
  YardDutySessionTDList->Add(before);
  YardDutySessionTDList->Add(after);
  EXPECT_EQ(before->GetSessionNo(), 1);
  EXPECT_EQ(before->DefaultName(), "Before Period 2 (0)");
  EXPECT_EQ(before->GetSessionName(), "Before Period 2 (0)");
  // The base code reads "After" for a session before the period as well; only the name tells the
  // two sides apart.
  EXPECT_EQ(before->GetCode(), "After 2 (0)");
  // The code "L" and name "Lunch" given to this session do not replace its base code and name.
  // They come out through SessionNameFormat, as "Lunch / L". The bracketed 0 is not the session
  // number either, which is 2 here.
  EXPECT_EQ(after->GetCode(), "After 2 (0)");
  EXPECT_EQ(after->GetName(), "After Period 2 (0)");
  EXPECT_EQ(after->SessionNameFormat(2), "Lunch / L");
  EXPECT_EQ(p2->GetYardDutySessionsAfter(), 2);  // raised by the session's number
  EXPECT_EQ(before->GetLoad(), -1);               // no yard duty in it
}

// A session without a yard duty has no timeline entry, and asking for the timeline again does not
// rebuild it; a new yard duty does.
TEST_F(Cycle, TimelineIsRebuiltOnlyWhenItsSourcesChange) {
  MakeCycle(1, 2);
  auto* area = new TYardDutyAreaTD("Oval", "O", "", 1, 1);
  YardDutyAreaTDList->Add(area);
  auto* empty = new TYardDutySessionTD(Period(1, 1), false, 1, 1, "", "", "");
  YardDutySessionTDList->Add(empty);
  TPeriodYardDutySessionTDList* timeline = PeriodYardDutySessionList();
  // Two entries for the two periods: the session added above has no yard duty and is left out.
  ASSERT_EQ(timeline->Count(), 2);
  TPeriodYardDutySessionTD* firstEntry = timeline->First();
  // With both flags cleared nothing counts as changed, so the next call must hand back the same
  // entry object. The flags are read afterwards to show that asking does not raise them.
  PeriodTDList->SetChanged(false);
  YardDutySessionTDList->SetChanged(false);
  EXPECT_EQ(PeriodYardDutySessionList()->First(), firstEntry);
  EXPECT_FALSE(PeriodTDList->fChanged);
  EXPECT_FALSE(YardDutySessionTDList->fChanged);

  auto* recess = new TYardDutySessionTD(Period(1, 2), true, 1, 2, "", "R", "Recess");
  YardDutySessionTDList->Add(recess);
  // It is the duty that brings the session into the timeline, with its load of 50. The order
  // becomes period 1, recess, period 2.
  YardDutyTDList->Add(new TYardDutyTD(recess, area, 50, ""));
  timeline = PeriodYardDutySessionList();
  ASSERT_EQ(timeline->Count(), 3);
  EXPECT_EQ(timeline->Items(1)->fYardDutySession, recess);  // before period 2
  EXPECT_EQ(timeline->Items(1)->GetOrderNo(), 1);
  EXPECT_EQ(timeline->Items(1)->Load(), 50);
  // This lookup counts from 1, so 3 is the last of the three entries.
  EXPECT_EQ(PeriodYardDutySessionTDObj(3)->fPeriod, Period(1, 2));
}

TEST_F(Cycle, TimelineOrder) {
  MakeCycle(1, 2);
  TPeriodTD* p1 = Period(1, 1);
  TPeriodTD* p2 = Period(1, 2);
  auto* after1 = new TYardDutySessionTD(p1, false, 1, 0, "", "", "");
  auto* before2a = new TYardDutySessionTD(p2, true, 1, 0, "", "", "");
  auto* before2b = new TYardDutySessionTD(p2, true, 2, 0, "", "", "");
  // The sessions go in out of order, and so do the timeline entries below, so the expected order
  // can only come from the sort.
  for (auto* s : {before2b, after1, before2a}) YardDutySessionTDList->Add(s);
  // A list built by hand tests the sort alone, without the rebuild. An entry with a null session
  // stands for the period itself.
  TPeriodYardDutySessionTDList timeline;
  timeline.Add(new TPeriodYardDutySessionTD(p2, nullptr));
  timeline.Add(new TPeriodYardDutySessionTD(p2, before2b));
  timeline.Add(new TPeriodYardDutySessionTD(p1, after1));
  timeline.Add(new TPeriodYardDutySessionTD(p2, before2a));
  timeline.Add(new TPeriodYardDutySessionTD(p1, nullptr));
  SortPeriodYardDutySessionList(timeline);
  // Sessions before a period come ahead of it in the order of their numbers, and those after it
  // follow it. The two nulls are the periods, told apart by the checks on the first and last
  // entry.
  const TYardDutySessionTD* expected[] = {nullptr, after1, before2a, before2b, nullptr};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(timeline.Items(i)->fYardDutySession, expected[i]) << i;
  EXPECT_EQ(timeline.First()->fPeriod, p1);
  EXPECT_EQ(timeline.Last()->fPeriod, p2);
}

TEST_F(Cycle, DuplicateNamesAndCodesOnADay) {
  AddDayTD("A", "A", "", 1, 0);
  AddDayTD("AB", "AB", "", 2, 0);
  PeriodTDList->Add(new TPeriodTD("Recess", 1, 100, 1, 1, 1, false, false, false, false, "", "", "", "R"));
  PeriodTDList->Add(new TPeriodTD("P1", 2, 100, 2, 1, 2, false, false, false, false, "", "", "", "P1"));
  auto* area = new TYardDutyAreaTD("Oval", "O", "", 1, 1);
  YardDutyAreaTDList->Add(area);
  // Each session gets a yard duty of load 10, because without one it would have no timeline entry
  // and the timeline checks would pass over it.
  auto addSession = [&](TPeriodTD* period, int number, const QString& code, const QString& name) {
    auto* session = new TYardDutySessionTD(period, false, quint8(number), 0, "", code, name);
    YardDutySessionTDList->Add(session);
    YardDutyTDList->Add(new TYardDutyTD(session, area, 10, ""));
    return session;
  };
  TYardDutySessionTD* s1 = addSession(PeriodTDList->Item(0), 1, "B1", "Recess");
  // Day code and session code joined without a break would read "AB1" for both sessions, "A" with
  // "B1" and "AB" with "1". The checks must keep the two parts separate.
  addSession(PeriodTDList->Item(1), 1, "1", "Lunch");
  // A period and a session of one day may share a name; day "A" + "B1" and day "AB" + "1" differ.
  EXPECT_FALSE(PeriodYardDutySessionList()->IfDuplicateNamesSameday(nullptr));
  EXPECT_FALSE(YardDutySessionTDList->IfDuplicateCodesSameday());
  EXPECT_FALSE(PeriodYardDutySessionList()->IfSamePeriodAndYardDutySessionNamesAndCodes(nullptr, true));

  // Differs from the first session in case only: the codes "B1" and "b1" count as duplicates,
  // while the names "Recess" and "recess" do not in the check of the session list.
  addSession(PeriodTDList->Item(0), 2, "b1", "recess");
  EXPECT_TRUE(YardDutySessionTDList->IfDuplicateCodesSameday());
  EXPECT_FALSE(YardDutySessionTDList->IfDuplicateNamesSameday());  // names compare exactly here
  // The answer must be queued before the call, which shows a message and needs a reply to return.
  Responder().Answer(mrOk);
  EXPECT_TRUE(PeriodYardDutySessionList()->IfSamePeriodAndYardDutySessionNamesAndCodes(DayTDList->Item(0), true));
  EXPECT_TRUE(Responder().LastText().startsWith("There are duplicate period and yard duty session names"));
  // The search by name ignores case and outer blanks, unlike the duplicate check above, and gives
  // the first match.
  EXPECT_EQ(YardDutySessionTDList->IndexFromSessionName(" RECESS "), 0);
  EXPECT_EQ(YardDutySessionTDList->YardDutySessionNoInDay(s1), 1);
}

TEST_F(Cycle, UnusedSessionsGoAndTheRestAreRenumbered) {
  MakeCycle(1, 1);
  TPeriodTD* p = Period(1, 1);
  auto* area = new TYardDutyAreaTD("Oval", "O", "", 1, 1);
  YardDutyAreaTDList->Add(area);
  auto* s1 = new TYardDutySessionTD(p, false, 1, 0, "", "", "");
  auto* s2 = new TYardDutySessionTD(p, false, 2, 0, "", "", "");
  auto* s3 = new TYardDutySessionTD(p, false, 3, 0, "", "", "");
  for (auto* s : {s1, s2, s3}) YardDutySessionTDList->Add(s);
  // Only the last session gets a duty, so the first two go and the number left over, 3, has to
  // close up to 1.
  YardDutyTDList->Add(new TYardDutyTD(s3, area, 10, ""));
  YardDutySessionTDList->RemoveUnusedYardDutySessions();
  ASSERT_EQ(YardDutySessionTDList->Count(), 1);
  EXPECT_EQ(YardDutySessionTDList->Item(0), s3);
  EXPECT_EQ(s3->GetSessionNo(), 1);
}

}  // namespace
