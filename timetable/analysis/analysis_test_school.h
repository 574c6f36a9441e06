#pragma once
// A small school for the analysis tests, on the timetable model fixture:
//   10 days of 3 periods (two halves of 15); teachers T1-T5, rooms R1-R3 on site 1 and R4 on site 2;
//   7A: block 1 the MRCG "SCI" with 7B block 1 (4 periods, T4 in R3 in both), block 2 (5, T1 in R1,
//       colour 5), block 3 (5, T2 in R2, colour 5);
//   7B: block 2 (5, T1 in R2, colour 5), block 3 (3, T3 in R3, colour 6);
//   8A: block 1 (2, T2 in R1, class name ENG), block 2 (2, T3 in R2);
//   8B: block 1 (2, T5 in R3, ENG), block 2 (2, T2 in R4);
//   band 1 over 7A and 7B: set 1 up to block 2, set 2 up to block 3; band 2 over 8A and 8B: set 1 up to
//   block 1, set 2 up to block 2; the RUR "ENG" of class name ENG with the one room R1; the meeting
//   STAFF of T1 and T2.
// Groups, in the group list's order: 1 the MRCG, 2-3 7A blocks 2-3, 4-5 7B blocks 2-3, 6-7 8A, 8-9 8B,
// and the meeting is group 10.
#include "timetable/analysis/analysis_setup.h"
#include "timetable/analysis/analysis_state.h"
#include "timetable/lookahead/allocations_setup.h"
#include "timetable/model/band_td.h"
#include "timetable/model/meeting_td.h"
#include "timetable/model/misc_td.h"
#include "timetable/model/model_fixture_test.h"
#include "timetable/model/mrcg_td.h"
#include "timetable/model/rur_td.h"

class TAnalysisSchoolTest : public TModelTest {
public:  // the case tables of the tests build on it
  void SetUp() override {
    TModelTest::SetUp();
    MakeCycle(fDays, 3);
    for (const char* code : {"T1", "T2", "T3", "T4", "T5"}) fT << Teacher(code);
    for (const char* code : {"R1", "R2", "R3"}) fR << Room(code);
    fR << Room("R4", 0, 2);
    TRollClassTD* r7a = RollClass("7A");
    TRollClassTD* r7b = RollClass("7B");
    TRollClassTD* r8a = RollClass("8A");
    TRollClassTD* r8b = RollClass("8B");
    TClassNameTD* eng = ClassName("ENG");
    auto add = [&](TRollClassTD* rc, int block, int periods, int teacher, int room, int colour,
                   TClassNameTD* name = nullptr) {
      TClassGroupTD* cg = ClassGroup(rc, block, periods);
      cg->fColourNo = colour;
      Class(cg, name ? name : ClassName(rc->GetCode() + QString::number(block)), fT[teacher - 1], fR[room - 1]);
      return cg;
    };
    a1 = add(r7a, 1, 4, 4, 3, 1);
    a2 = add(r7a, 2, 5, 1, 1, 5);
    a3 = add(r7a, 3, 5, 2, 2, 5);
    b1 = add(r7b, 1, 4, 4, 3, 1);
    b2 = add(r7b, 2, 5, 1, 2, 5);
    b3 = add(r7b, 3, 3, 3, 3, 6);
    e1 = add(r8a, 1, 2, 2, 1, 2, eng);
    e2 = add(r8a, 2, 2, 3, 2, 3);
    f1 = add(r8b, 1, 2, 5, 3, 2, eng);
    f2 = add(r8b, 2, 2, 2, 4, 3);
    TMRCGTD* mrcg = AddMRCGTD("SCI", "", "", "");
    for (TClassGroupTD* cg : {a1, b1}) {
      mrcg->_ListClassGroups.Add(cg);
      cg->fMRCG = mrcg;
    }
    MakeGroups();
    AddBand(1, {{a2, b2}, {a3, b3}});
    AddBand(2, {{e1, f1}, {e2, f2}});
    auto* rur = new TRURTD("ENG", "ENG", "", 1);
    rur->AddClassName(eng);
    rur->AddRoom(fR[0]);
    RURTDList->Add(rur);
    auto* meeting = new TMeetingTD("Staff", "STAFF", "", 100, 1);
    MeetingTDList->Add(meeting);
    meeting->AddTeacher(fT[0]);
    meeting->AddTeacher(fT[1]);
  }
  void AddBand(int number, const QList<QList<TClassGroupTD*>>& sets) {
    auto* band = new TBandTD(QString::number(number), "", number);
    BandTDList->Add(band);
    for (const QList<TClassGroupTD*>& lastBlocks : sets) {
      auto* set = new TBandSetTD(band, band->_ListBandSets.Count() + 1);
      band->_ListBandSets.Add(set);
      for (TClassGroupTD* cg : lastBlocks) set->_ListClassGroups.Add(cg);
    }
  }
  using TModelTest::Period;
  static int G(TClassGroupTD* cg) { return cg->fGroup->GetOrderNo(); }
  void Allocate(TClassGroupTD* cg, int day, int period) { cg->fGroup->AllocatePeriod(Period(day, period), true); }
  // The set-up a display runs before its codes.
  void SetUpForCodes() {
    ASSERT_TRUE(AnalysisTablesSetUp(false, false));
    AllocationsSetup();
  }

  int fDays = 10;
  QList<TTeacherTD*> fT;
  QList<TRoomTD*> fR;
  TClassGroupTD *a1 = nullptr, *a2 = nullptr, *a3 = nullptr, *b1 = nullptr, *b2 = nullptr, *b3 = nullptr;
  TClassGroupTD *e1 = nullptr, *e2 = nullptr, *f1 = nullptr, *f2 = nullptr;
};
