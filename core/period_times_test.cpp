/*
 * Runs a table of typed texts through PeriodTimeText and compares what comes back.
 */
#include "core/period_times.h"

#include <gtest/gtest.h>
#include <utility>

namespace {

TEST(PeriodTimes, OneFormatWhateverTheTextOrItsBlanks) {
  // "25:00 AM" fails with and without its suffix, so it returns as typed.
  const std::pair<const char*, const char*> cases[] = {
      {"08:30:00 AM", "8:30 AM"}, {"12:30:00 AM", "12:30 AM"}, {"13:30:00 AM", "1:30 PM"}, {"    8:45 AM", "8:45 AM"},
      {"8:05 pm", "8:05 PM"},     {"9:15", "9:15 AM"},         {"14:00", "2:00 PM"},       {"", ""},
      {" lunch ", "lunch"},       {"25:00 AM", "25:00 AM"},
  };
  for (const auto& [text, shown] : cases) EXPECT_EQ(PeriodTimeText(text), shown) << text;
}

}  // namespace
