// The passes of the automatic room assignment on a small model: a double through a room usage record,
// the rooms of a lesson's site, free rooms and blanked teachers.
#include "timetable/screens/tp_edit_timetable_unit.h"

#include <gtest/gtest.h>

#include "timetable/model/misc_td.h"
#include "timetable/model/model_fixture_test.h"
#include "timetable/model/rur_td.h"

namespace {

using namespace TPEditTimetableUnit;

// Three periods of a day; P2 may end a double. In 7A X (T1) takes P1 and P2 and Y (T2) P3; in 7B Z
// (T3) takes P3. The record of X's class name holds RA and RB; RA is away at P1.
class AssignRoomsPasses : public TModelTest {
protected:
  void SetUp() override {
    TModelTest::SetUp();
    MiscTD->SetNoSites(2);
    MakeCycle(1, 3);
    Period(1, 2)->SetDoubles(true);
    fRA = Room("RA");
    fRB = Room("RB", 20);
    fRA->ListPeriodsUnavailableAdd(Period(1, 1), "Exams");
    TRollClassTD* rc = RollClass("7A");
    fX = Class(ClassGroup(rc, 1, 2), ClassName("X"), Teacher("T1"));
    fY = Class(ClassGroup(rc, 2, 1), ClassName("Y"), Teacher("T2"));
    fZ = Class(ClassGroup(RollClass("7B"), 1, 1), ClassName("Z"), Teacher("T3"));
    MakeGroups();
    fX->GetClassGroup()->GetGroup()->AllocatePeriod(Period(1, 1), true);
    fX->GetClassGroup()->GetGroup()->AllocatePeriod(Period(1, 2), true);
    fY->GetClassGroup()->GetGroup()->AllocatePeriod(Period(1, 3), true);
    fZ->GetClassGroup()->GetGroup()->AllocatePeriod(Period(1, 3), true);
    auto* rur = new TRURTD("Labs", "LABS", "", 1);
    RURTDList->Add(rur);
    rur->AddClassName(fX->GetClassName());
    rur->AddRoom(fRA);
    rur->AddRoom(fRB);
  }
  static QString RoomAt(TClassTD* c, int p) { return TBaseName::CodeOf(c->RoomFromPeriod(PeriodTDObj(p))); }

  TRoomTD *fRA = nullptr, *fRB = nullptr;
  TClassTD *fX = nullptr, *fY = nullptr, *fZ = nullptr;
};

TEST_F(AssignRoomsPasses, ADoubleThroughItsRecordTakesTheFirstRoomFreeInBothPeriods) {
  AssignRoomsFor(2);  // "Double periods": the record's pass runs too
  EXPECT_EQ(RoomAt(fX, 1), "RB");
  EXPECT_EQ(RoomAt(fX, 2), "RB");
  EXPECT_FALSE(fX->RoomEditForPeriod(PeriodTDObj(1))->fAutoRoom);
  EXPECT_EQ(RoomAt(fY, 3), "");  // a single lesson
}

TEST_F(AssignRoomsPasses, AllLessonsGiveEachRoomOncePerPeriodAndOnlyOnTheLessonsSite) {
  fZ->ListClassTeacherEditsAdd(PeriodTDObj(3), TchrBlank, "");  // a blanked teacher still counts
  fY->SetSiteNo(2);                                              // no room stands on site 2
  AssignRoomsFor(3);
  EXPECT_EQ(RoomAt(fY, 3), "");
  EXPECT_EQ(RoomAt(fZ, 3), "RA");  // RA is away only at P1
  fY->SetSiteNo(1);
  AssignRoomsFor(3);
  EXPECT_EQ(RoomAt(fY, 3), "RB");  // RA went to Z
}

TEST_F(AssignRoomsPasses, RoomsOfSiteZeroAreNeverGivenBySite) {
  fRA->SetSiteNo(0);
  fRB->SetSiteNo(0);
  RURTDList->DeleteAndFree(RURTDList->FirstItem());
  AssignRoomsFor(3);
  for (TClassTD* c : {fX, fY, fZ})
    for (int p = 1; p <= 3; ++p) EXPECT_EQ(RoomAt(c, p), "") << p;
}

}  // namespace
