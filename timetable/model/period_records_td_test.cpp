/*
 * Checks how stored reasons are rewritten to match the flag, and how status bits and allocation
 * look-ups start out and change.
 */
#include "timetable/model/period_records_td.h"

#include <gtest/gtest.h>

namespace {

TEST(PeriodRecords, UnavailabilityReasonsFollowTheFlag) {
  // The stored words are swapped only on an exact match: lower-case "not at school" stays, yet
  // with the flag set it gets no brackets.
  const struct {
    bool notAtSchool;
    const char* stored;
    const char* reason;
    const char* availability;
  } cases[] = {
      {true, "Unavailable", "Not at school", "Not at school"},
      {true, "", "Not at school", "Not at school"},
      {false, "Not at school", "Unavailable", "Unavailable"},
      {false, "not at school", "not at school", "Unavailable (not at school)"},
      {true, "not at school", "not at school", "Not at school"},
      {false, "Excursion", "Excursion", "Unavailable (Excursion)"},
  };
  for (const auto& c : cases) {
    TPeriodUnavailableTD record(nullptr, c.notAtSchool, c.stored);
    // Comes first because it rewrites fReason, which the next check reads.
    EXPECT_EQ(record.GetReason(), c.reason) << c.stored;
    EXPECT_EQ(record.fReason, c.reason) << c.stored;  // stored back
    EXPECT_EQ(record.AvailabilityStr(), c.availability) << c.stored;
    EXPECT_EQ(record.TypeCode(), c.notAtSchool ? "N" : "U");
  }
  TYardDutySessionUnavailableTD session(nullptr, true);
  EXPECT_EQ(session.Reason(true), "Not at school");
  EXPECT_EQ(session.Reason(false), "N");
}

TEST(PeriodRecords, StatusesAndAllocations) {
  TPeriodStatusTD status(nullptr);
  EXPECT_EQ(status.fStatusNo, 0);
  EXPECT_TRUE(status.fStatusSet.IsEmpty());
  status.fStatusSet.Include(stLoad);
  // stLoad has the value 9, so its bit is 1 << 9 = 512.
  EXPECT_EQ(status.fStatusSet.Bits(), 1u << 9);

  EXPECT_FALSE(PeriodInPeriodAllocatedList(nullptr, nullptr));
  TPeriodAllocatedTDList allocations;
  auto* period = reinterpret_cast<TPeriodTD*>(&allocations);  // identity is all that is compared
  EXPECT_FALSE(PeriodInPeriodAllocatedList(period, &allocations));
  allocations.Add(new TPeriodAllocatedTD(period, "", true));
  EXPECT_TRUE(PeriodInPeriodAllocatedList(period, &allocations));
  // The allocation was given an empty GUID, so one is made here: 32 digits, 4 hyphens and 2
  // braces.
  EXPECT_EQ(allocations.First()->GetGuid().size(), 38);
}

}  // namespace
