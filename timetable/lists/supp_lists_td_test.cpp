#include "timetable/lists/supp_lists_td.h"

#include <gtest/gtest.h>

#include "ui/grid/supp_list_form.h"

namespace {

TEST(TimetableSuppLists, TheTimetableBindsItsTitleAndTheClashReport) {
  const TSuppListSlots saved = SuppListSlots();
  InstallTimetableSuppLists();
  const QStringList pending = PendingSuppListSlots();
  EXPECT_FALSE(pending.contains("TheSuppListTitleTD"));
  EXPECT_FALSE(pending.contains("ClashMatrixReportForGroupClashTD"));
  SuppListSlots() = saved;
}

}  // namespace
