#pragma once
// The sample daily file with the two grids of the replacements form bound, for the road tests of the
// teacher replacement and room reassignment screens.
#include "daily/file/save_do_control.h"
#include "files/xml/daily/sample_daily_fixture_test.h"
#include "platform/grid/adv_string_grid.h"
#include "ui/frame/task_routines.h"

class TSampleReplacementsFormTest : public TSampleDailyTest {
protected:
  void SetUp() override {
    TSampleDailyTest::SetUp();
    BindGrids();
  }
  void BindGrids() {
    for (const char* grid : {"TDPReplacementsF.asgTop", "TDPReplacementsF.asgBtm"})
      DeclareTaskRoutine<TAdvStringGrid*()>(QString::fromLatin1(grid));
    BindTaskRoutine<TAdvStringGrid*()>("TDPReplacementsF.asgTop", [this] { return &top; });
    BindTaskRoutine<TAdvStringGrid*()>("TDPReplacementsF.asgBtm", [this] { return &btm; });
  }
  bool SaveAndReopen() {
    if (!TSaveDOControl::SaveData(fFile, CalDO->GetActiveDate())) return false;
    if (!Open()) return false;
    BindGrids();
    return true;
  }

  TAdvStringGrid top, btm;
};
