#pragma once
// The analysis school, with the timetable settings and current items the model makes, for the processing
// lists.
#include "core/the_number.h"
#include "platform/grid/adv_string_grid.h"
#include "timetable/analysis/analysis_test_school.h"
#include "timetable/model/reg_t.h"

class TProcessingListsTest : public TAnalysisSchoolTest {
protected:
  void SetUp() override {
    TAnalysisSchoolTest::SetUp();
    ASSERT_NE(RegT, nullptr);  // made with the model
  }
  // 10 days of 3 periods: period p of day d is column 3 (d - 1) + p.
  static int Column(int day, int period) { return (day - 1) * 3 + period; }
  TAdvStringGrid grid;
};
