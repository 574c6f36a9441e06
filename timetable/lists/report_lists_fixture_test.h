#pragma once
// A small allocated school for the report lists, on the timetable model fixture:
//   2 days of 4 periods; teachers T1-T4 (proposed loads 10.00), rooms R1-R3; roll classes 7A, 7B, 8A;
//   7A block 1: MA (T1, R1), 3 periods: day 1 periods 1 and 2 (a double), day 2 period 1; in day 1
//       period 2 taught by T4 (a per-period teacher edit);
//   7A block 2 and 7B block 2: the MRCG "SCI" of SCA and SCB, both T3 in R3 (a composite), 2 periods:
//       day 1 period 3 and day 2 period 3;
//   7B block 1: EN (T2, R2), 2 periods: day 1 period 1 (room edited to "<Blank>") and day 2 period 2;
//   8A block 1: the electives ART (T4, R1, row 1) and MUS (T2, R2, row 2), 1 period: day 1 period 4;
//   the meeting STAFF of T1 and T2 in day 2 period 4; the Oval duty of T1 before day 1 period 2;
//   students Ann (F, 7A, in MA), Bob (M, 7A, in MA and SCA), Cy (no gender, 7B, in EN), Di (F, 8A, in ART).
#include <QStringList>
#include <string>

#include "core/grid_utils.h"
#include "core/reg_core.h"
#include "core/the_number.h"
#include "platform/grid/adv_string_grid.h"
#include "timetable/model/class_name_allocations_td.h"
#include "timetable/model/meeting_td.h"
#include "timetable/model/model_fixture_test.h"
#include "timetable/model/mrcg_td.h"
#include "timetable/model/objects_td.h"
#include "timetable/model/period_yard_duty_session_td.h"
#include "timetable/model/reg_t.h"
#include "timetable/model/yard_duty_td.h"

class TReportListsTest : public TModelTest {
public:
  void SetUp() override {
    TModelTest::SetUp();
    ASSERT_NE(RegT, nullptr);
    MakeCycle(2, 4);
    for (const char* code : {"T1", "T2", "T3", "T4"}) fT << Teacher(code, 1000);
    for (const char* code : {"R1", "R2", "R3"}) fR << Room(code);
    r7a = RollClass("7A");
    r7b = RollClass("7B");
    r8a = RollClass("8A");
    ma = ClassGroup(r7a, 1, 3);
    ma->fDoubles = 1;
    cMA = Class(ma, ClassName("MA"), fT[0], fR[0]);
    sca = ClassGroup(r7a, 2, 2);
    scb = ClassGroup(r7b, 2, 2);
    cSCA = Class(sca, ClassName("SCA"), fT[2], fR[2]);
    cSCB = Class(scb, ClassName("SCB"), fT[2], fR[2]);
    en = ClassGroup(r7b, 1, 2);
    cEN = Class(en, ClassName("EN"), fT[1], fR[1]);
    el = ClassGroup(r8a, 1, 1);
    cART = Class(el, ClassName("ART"), fT[3], fR[0]);
    cMUS = Class(el, ClassName("MUS"), fT[1], fR[1]);
    cMUS->SetRow(2);
    TMRCGTD* mrcg = AddMRCGTD("SCI", "", "", "");
    for (TClassGroupTD* cg : {sca, scb}) {
      mrcg->_ListClassGroups.Add(cg);
      cg->fMRCG = mrcg;
    }
    MakeGroups();
    Allocate(ma, 1, 1);
    Allocate(ma, 1, 2);
    Allocate(ma, 2, 1);
    Allocate(sca, 1, 3);
    Allocate(sca, 2, 3);
    Allocate(en, 1, 1);
    Allocate(en, 2, 2);
    Allocate(el, 1, 4);
    cMA->ListClassTeacherEditsAdd(Period(1, 2), fT[3], "");
    cEN->ListClassRoomEditsAdd(Period(1, 1), RmBlank, false, "", "");
    staff = new TMeetingTD("Staff", "STAFF", "", 50, 1);
    MeetingTDList->Add(staff);
    staff->AddTeacher(fT[0]);
    staff->AddTeacher(fT[1]);
    staff->SetPeriod(Period(2, 4));
    oval = new TYardDutyAreaTD("Oval", "OV", "", 1, 1);
    YardDutyAreaTDList->Add(oval);
    AddYardDuty(oval, 1, 2, 25, 1, true, "", "", "T1", "");
    CreatePeriodYardDutySessionList();
    SetTheNumber(1, lnDayTD);
    SetTheNumber(1, lnTeacherTD);
  }
  void Allocate(TClassGroupTD* cg, int day, int period) { cg->fGroup->AllocatePeriod(Period(day, period), true); }
  void Task(TTaskTD task) { Project->fTaskTD = task; }
  // The grid's rows, cells joined by "|", one row a line and line breaks shown as "\\r".
  static std::string Rows(const TAdvStringGrid& asg) {
    QStringList rows;
    for (int r = 0; r < asg.RowCount(); ++r) {
      QStringList cells;
      for (int c = 0; c < asg.ColCount(); ++c) cells << asg.Cells(c, r);
      rows << cells.join('|');
    }
    return Lines(rows);
  }
  static std::string Lines(const QStringList& ALines) {
    return "\n" + ALines.join('\n').replace('\r', "\\r").toStdString() + "\n";
  }
  static QStringList Column(const TAdvStringGrid& asg, int col) {
    QStringList cells;
    for (int r = 0; r < asg.RowCount(); ++r) cells << asg.Cells(col, r);
    return cells;
  }

  QList<TTeacherTD*> fT;
  QList<TRoomTD*> fR;
  TRollClassTD *r7a = nullptr, *r7b = nullptr, *r8a = nullptr;
  TClassGroupTD *ma = nullptr, *sca = nullptr, *scb = nullptr, *en = nullptr, *el = nullptr;
  TClassTD *cMA = nullptr, *cSCA = nullptr, *cSCB = nullptr, *cEN = nullptr, *cART = nullptr, *cMUS = nullptr;
  TMeetingTD* staff = nullptr;
  TYardDutyAreaTD* oval = nullptr;
  TAdvStringGrid grid;
};
