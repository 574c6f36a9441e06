#pragma once
// Small schools for the feasibility pass, on the timetable model fixture: the analysis set-up, the
// engine's counters from InitialiseTheData, and cells closed or allocated the way the engine does it.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>

#include "testing/allocation_takeover.h"
#include "timetable/allocation/engine_state.h"
#include "timetable/analysis/analysis_setup.h"
#include "timetable/analysis/group_tables.h"
#include "timetable/analysis/analysis_state.h"
#include "timetable/analysis/feasibility_frame.h"
#include "timetable/analysis/feasibility_pass.h"
#include "timetable/analysis/match_tables.h"
#include "timetable/lookahead/match_values.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/meeting_td.h"
#include "timetable/model/methods_counts_td.h"
#include "timetable/model/model_fixture_test.h"

class TFeasibilityTest : public TModelTest {
public:
  void SetUp() override {
    TModelTest::SetUp();
    NinePointOneTD = false;
    OnlyTopRC = false;
    AutoTrial = 0;
    AutoBlock = false;
  }
  void TearDown() override {
    FreeAnalysisTables();
    TModelTest::TearDown();
  }
  TTeacherTD* T(const QString& code) {
    for (TTeacherTD* t : fTeachers)
      if (t->GetCode() == code) return t;
    fTeachers << Teacher(code);
    return fTeachers.last();
  }
  TRoomTD* R(const QString& code) {
    for (TRoomTD* r : fRooms)
      if (r->GetCode() == code) return r;
    fRooms << Room(code);
    return fRooms.last();
  }
  TRollClassTD* RC(const QString& code) {
    for (TRollClassTD* rc : fRollClasses)
      if (rc->GetCode() == code) return rc;
    fRollClasses << RollClass(code);
    return fRollClasses.last();
  }
  // A block of one class with its teacher and room (either may be empty).
  TClassGroupTD* Block(const QString& rollClass, int block, int periods, const QString& teacher, const QString& room) {
    TRollClassTD* rc = RC(rollClass);
    TClassGroupTD* cg = ClassGroup(rc, block, periods);
    Class(cg, ClassName(rollClass + "-" + QString::number(block)), teacher.isEmpty() ? nullptr : T(teacher),
          room.isEmpty() ? nullptr : R(room));
    return cg;
  }
  TMeetingTD* Meeting(const QString& code, std::initializer_list<const char*> teachers) {
    auto* meeting = new TMeetingTD(code, code, "", 100, MeetingTDList->Count() + 1);
    MeetingTDList->Add(meeting);
    for (const char* t : teachers) meeting->AddTeacher(T(t));
    return meeting;
  }
  static int G(TClassGroupTD* cg) { return cg->fGroup->GetOrderNo(); }
  static int G(TMeetingTD* m) { return NoGroupsTD() + m->GetOrderNo(); }
  // The set-up of an engine run: the analysis tables, PossibleAA all open and the counters.
  void Prepare() {
    MakeGroups();
    ASSERT_TRUE(engine_testing::PrepareEngineRun());
    ResetResults();
  }
  // The lookahead's last-chance tables, sized and cleared as it gives them to the pass.
  static void SizeLastChanceTables() {
    TheCells.LastChanceIndex = Array2DIntegerSetLength({}, kDesignedBlocks, NoPeriodsTD());
    TheCells.LastChanceMessage = Array2DStringSetLength({}, kDesignedBlocks, NoPeriodsTD());
    ClearLastChance();
  }
  static void ResetResults() {
    TheCells.nonAllocate.clear();
    TheCells.NoInfeasibilities = 0;
    FeasibilityValue = 0;
    TheCells.MoreThan1DegFreeAllocate.clear();
    TheCells.MoreThan1DegFreeCount = 0;
    TheLANo = 0;
    TheMatching.degfreedom = 1000;
    TheMatching.QVal = TheMatching.PVal = TheMatching.GVal = TheMatching.OVal = 0;
  }
  // A frame examining one roll class in its first run, as the pass leaves it after prepareData and CountItUp.
  std::unique_ptr<TFeasibilityPass> RollClassFrame(const QString& rollClass, int mode) {
    auto frame = std::make_unique<TFeasibilityPass>(std::uint8_t(mode), NoPeriodsHalfWay());
    frame->TheType = RClassDayA;
    frame->fTeachersOf = {};
    frame->Result = MoreThanNoDegrees;
    frame->HoldValue = MoreThanNoDegrees;
    // As a pass starts: nothing recorded yet, whatever an earlier pass left.
    TheCells.LastCount = TheCells.LastIneligCount = 0;
    ResetResults();
    frame->initialiseData(MoreThanNoDegrees);
    TheCells.LastCount = TheCells.LastIneligCount = 0;
    ResetResults();
    frame->TheNo = RC(rollClass)->GetOrderNo();
    frame->LotActNo = TheCells.RCLotAct.at(std::size_t(frame->TheNo));
    frame->LotMaxNo = TheCells.RCLotMax.at(std::size_t(frame->TheNo));
    frame->TimesThru = 1;
    frame->prepareData();
    frame->MustAllocateDay = Array2DIntegerInitialise(std::move(frame->MustAllocateDay));
    frame->CountItUp(frame->TheNo, frame->LotActNo);
    return frame;
  }
  // A roll-class frame with the given blocks as the set under consideration.
  std::unique_ptr<TFeasibilityPass> SetFrame(const QString& rollClass, int mode, std::initializer_list<int> set) {
    auto frame = RollClassFrame(rollClass, mode);
    setBlcks.Clear();
    for (int b : set) setBlcks.Include(b);
    frame->ReCountItUp();
    return frame;
  }
  // Every period but the first of a day closes a double with the one before.
  static void DoublesWithinDays() {
    for (int d = 1; d <= NoDaysTD(); ++d) {
      const int first = TheSchool.PeriodsOnDay.at(std::size_t(d - 1)) + 1;
      for (int p = first; p <= TheSchool.PeriodsOnDay.at(std::size_t(d)); ++p) TheSchool.DoublePeriod.at(std::size_t(p)) = p > first;
    }
  }
  // An empty model again, for a table of cases that each build their own school.
  void Restart() {
    TearDown();
    fTeachers.clear();
    fRooms.clear();
    fRollClasses.clear();
    SetUp();
  }
  template <class X> void Close(X* x, std::initializer_list<int> periods) {
    for (int p : periods)
      if (TheCells.PossibleAA.at(std::size_t(G(x))).at(std::size_t(p)) == 1) FirstGeneration::makenoteligible(p, G(x));
  }
  template <class X> void CloseAllBut(X* x, std::initializer_list<int> open) {
    for (int p = 1; p <= NoPeriodsTD(); ++p)
      if (std::find(open.begin(), open.end(), p) == open.end() && TheCells.PossibleAA.at(std::size_t(G(x))).at(std::size_t(p)) == 1)
        FirstGeneration::makenoteligible(p, G(x));
  }
  void Place(TClassGroupTD* cg, int p) { engine_testing::PlaceAllocation(G(cg), p); }
  static DegreesOfFeasibility Run(int mode) { return AllocationFeasibility(std::uint8_t(mode), NoPeriodsHalfWay()); }
  static AllocRecord Rec(AllocateType type, int number, int group, int period) { return {type, number, group, period}; }

  QList<TTeacherTD*> fTeachers;
  QList<TRoomTD*> fRooms;
  QList<TRollClassTD*> fRollClasses;
};

inline bool operator==(const AllocRecord& a, const AllocRecord& b) {
  return a.AllocType == b.AllocType && a.AllocNumber == b.AllocNumber && a.AllocGroup == b.AllocGroup &&
         a.AllocPeriod == b.AllocPeriod;
}
inline std::ostream& operator<<(std::ostream& os, const AllocRecord& r) {
  return os << "{" << int(r.AllocType) << ", " << r.AllocNumber << ", " << r.AllocGroup << ", " << r.AllocPeriod << "}";
}
