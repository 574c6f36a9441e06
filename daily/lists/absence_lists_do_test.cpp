/*
 * The tests build one small timetable day, let a list function fill the shared grid and compare
 * cells, colours, comments, legend and header labels with values worked out by hand. SetUp makes
 * the teachers, rooms, lessons and lunch duty, while absences, cancellations, replacements and
 * room edits are entered inside the test that needs them. Task comes before the first list call of
 * a task. After a change to the settings or the data the list function is called again, because
 * the grid shows the state at the time of the call.
 */
#include "daily/lists/absence_lists_do.h"

#include <QLabel>
#include <gtest/gtest.h>

#include "daily/lists/daily_lists_fixture_test.h"
#include "daily/lists/session_header_rows_do.h"
#include "daily/model/cancellations_do.h"
#include "daily/model/emergency_teacher_do.h"
#include "daily/model/file_lists_do.h"
#include "daily/model/misc_do.h"
#include "daily/model/reason_do.h"
#include "daily/model/room_do.h"
#include "daily/model/room_status_do.h"
#include "platform/grid/adv_string_grid.h"
#include "timetable/model/yard_duty_session_td.h"

namespace {

// Day 1: AL teaches 7A maths in R1 at period 1, split with EL in R2, and has the Oval duty at lunch
// (after period 2); BO teaches 7D art in R2 at period 1 and 7B science at period 2; CY teaches 7C drama
// at period 1 in no room; DE is free. The emergency teacher EM is available at period 1, EV at every session.
class AbsenceLists : public TDailyListsTest {
protected:
  // The order matters: lessons, rooms and the duty are in their lists before Build(), and the
  // day's session for lunch and the emergency teachers that refer to day sessions come after it.
  // The teacher statistics are refreshed last, when the reasons and emergency teachers exist.
  void SetUp() override {
    TDailyListsTest::SetUp();
    al = Teacher("AL");
    bo = Teacher("BO");
    cy = Teacher("CY");
    de = Teacher("DE");
    // The loop reaches just the teachers in the list at this point. EL is fetched further down and
    // sets its own flag there.
    for (TTeacherTD* t : TeacherList()->Records()) t->fIncluded = true;
    for (const char* code : {"R1", "R2"}) {
      // The order number is the list's count before the add, plus one, and the 20 is the seat
      // count that the seat deficit of the cancel-lessons test is worked out from.
      auto* room = new TRoomDO(code, RoomList()->Count() + 1, 20, 1, "", "", code);
      room->fIncluded = true;
      RoomList()->Add(room);
      rooms.append(room);
    }
    maths = Lesson(RollClass("7A"), "MA", al, {1});
    maths->SetRoom(rooms[0]);
    el = Teacher("EL");
    el->fIncluded = true;
    // The second class joins the class group of maths under the same class name, so 7A gets two
    // rows in the lesson grids, one for AL in R1 and one for EL in R2.
    split = maths->GetClassGroup()->AddClass(el, rooms[1], "", 1, 0, nullptr, maths->GetClassName());
    art = Lesson(RollClass("7D"), "AR", bo, {1});
    art->SetRoom(rooms[1]);
    science = Lesson(RollClass("7B"), "SC", bo, {2});
    science->SetRoom(rooms[1]);
    drama = Lesson(RollClass("7C"), "DR", cy, {1});
    oval = new TYardDutyAreaTD("Oval", "OV", "", 1, 1);
    YardDutyAreaList()->Add(oval);
    gate = new TYardDutyAreaTD("Gate", "GA", "", 1, 2);
    YardDutyAreaList()->Add(gate);
    // The list index counts from 0, so Item(1) is period 2 and lunch falls between periods 2 and
    // 3.
    auto* lunch = new TYardDutySessionTD(PeriodList()->Item(1), false, 1, 1, "", "", "Lunch");
    YardDutySessionList()->Add(lunch);
    duty = new TYardDutyTD(lunch, oval, 50, "");
    duty->fTeacher = al;
    YardDutyList()->Add(duty);
    for (TClassGroupTD* classGroup : ClassGroupList()->Records()) classGroup->SetBlockNo(1);  // one block each
    Build();
    RoomStatusList()->ReadInRoomTimetableData();
    y = PeriodYardDutyObjFromYardDutySessionObjInDAYList(lunch);
    course = new TAbsenceReasonDO("Course", "CO", "", true, 1);
    AbsenceReasonDOList->Add(course);
    wet = new TCancelReasonDO("Wet", "WE", "", 1);
    CancelReasonDOList->Add(wet);
    // EM is added before EV and so has the lower order number. The tests rely on EM standing in
    // row 1 and EV in row 2.
    em = Emergency("EM", {P(1)});
    ev = Emergency("EV", PeriodYardDutySessionDAYList()->ItemList());
    TeacherStatistics()->RefreshTeacherData();
  }
  // Makes an included emergency teacher with the phone number 555 and the next free order number.
  // The availability list is assigned whole, so a session left out of it counts as not available.
  TEmergencyTeacherDO* Emergency(const QString& code, const QList<TPeriodYardDutySessionTD*>& available) {
    auto* teacher = new TEmergencyTeacherDO("Relief", code, "", code, "", "", "", "", "", "", "", "555", "", "", "",
                                            10, EmergencyTeacherDOList->Count() + 1);
    teacher->fIncluded = true;
    EmergencyTeacherDOList->AddEmergencyTeacher(teacher);
    teacher->_ListPeriodYardDutySessionAvailable = available;
    return teacher;
  }
  // Adds one absence per session of the day, lunch included, each with that session's own load.
  // The change status is cleared once, after the last absence is in.
  void AbsentAllDay(TTeacherDO* teacher) {
    for (TPeriodYardDutySessionTD* session : *PeriodYardDutySessionDAYList())
      teacher->AddAbsenceStatus(course, session, session->Load(), 0);
    teacher->ClearAllChangeStatus(true);
  }
  // The period counts from 1 and is turned into a list index, so Cancel(maths, 1) takes Item(0).
  // The change status is cleared for the whole teacher list and not just for the lesson's own
  // teacher.
  void Cancel(TClassTD* lesson, int period) {
    ClassCancellationDOList->Add(new TClassCancellationDO(lesson, PeriodList()->Item(period - 1), wet, ""));
    for (TTeacherTD* t : TeacherList()->Records()) AsTeacherDO(t)->ClearAllChangeStatus(true);
  }
  // Finds a record by its order number text in column 0, starting below the heading row. It
  // therefore suits just those grids that keep the order number there, and gives -1 when no row
  // matches.
  int RowOf(const TBaseName* record) const {
    for (int row = 1; row < Grid()->RowCount(); ++row)
      if (Grid()->Cells(0, row) == record->OrderNoStr()) return row;
    return -1;
  }
  // An absent or hidden label gives an empty string, so a comparison with "" checks that the
  // legend slot is not shown.
  QString LegendText(int slot) const {
    QLabel** label = HeaderF->LblColourSlot(slot);
    return label && *label && !(*label)->isHidden() ? (*label)->text() : QString();
  }
  // With three periods and lunch this is 4; the column positions in the tests are built on it.
  int Sessions() const { return PeriodYardDutySessionDAYList()->Count(); }

  TTeacherDO *al = nullptr, *bo = nullptr, *cy = nullptr, *de = nullptr, *el = nullptr;
  QList<TRoomDO*> rooms;
  TClassTD *maths = nullptr, *split = nullptr, *art = nullptr, *science = nullptr, *drama = nullptr;
  TYardDutyAreaTD *oval = nullptr, *gate = nullptr;
  TYardDutyTD* duty = nullptr;
  TPeriodYardDutySessionTD* y = nullptr;
  TAbsenceReasonDO* course = nullptr;
  TCancelReasonDO* wet = nullptr;
  TEmergencyTeacherDO *em = nullptr, *ev = nullptr;
};

TEST_F(AbsenceLists, TheTeacherSummaryHasItsColumnsForEachKindOfTeacher) {
  Task(DRTeacherSummary);
  ListDRTeacherSummary(Grid());
  // T is the Total column, after the three leading columns and the sessions: 3 + 4 = 7. Six
  // columns follow at T + 1, ten for the last days from T + 7 to T + 16 and three more from T +
  // 17, which makes 27 columns, or T + 20.
  const int T = 3 + Sessions();
  EXPECT_EQ(Headings().mid(0, 3), QStringList({"No", "Teacher", "Eligible"}));
  EXPECT_EQ(Grid()->ColCount(), T + 20);
  EXPECT_EQ(Grid()->Cells(T, 0), "Total");
  EXPECT_EQ(Headings().mid(T + 1, 6), QStringList({"In Lieu", "U/Cy", "UR", "C", "U", "C+U"}));
  EXPECT_EQ(Grid()->Cells(T + 7, 0), "Last 10 days ");
  EXPECT_EQ(Headings().mid(T + 17), QStringList({"TC", "CL", "OL"}));
  EXPECT_EQ(Grid()->FixedCols(), 3);
  const int row = RowOf(al);
  EXPECT_EQ(Grid()->Cells(2, row), "Yes");
  EXPECT_EQ(Grid()->Cells(T + 18, row), "NA");  // no limits
  EXPECT_EQ(Grid()->Cells(T + 19, row), "NA");
  // Limits are kept in hundredths, so 250 shows as 2.50.
  al->fCycleLimit = 250;
  ListDRTeacherSummary(Grid());
  EXPECT_EQ(Grid()->Cells(T + 18, row), "2.50");

  // With lessons only, the columns end at Total, which is column T, and that gives T + 1 columns.
  RegD()->fDRShowTeacherLessonsOnly = true;
  ListDRTeacherSummary(Grid());
  EXPECT_EQ(Grid()->ColCount(), T + 1);
  EXPECT_EQ(Grid()->Cells(T, 0), "Total");

  RegD()->fDRShowTeacherLessonsOnly = false;
  RegD()->fDRShowTeacherTypeIndex = 1;
  RegD()->fShowLast10Uncounted = true;
  ListDRTeacherSummary(Grid());
  // Emergency teachers have no Eligible column, so everything from the first session on moves one
  // to the left: E is 6 where T was 7, and two columns are fixed instead of three.
  const int E = 2 + Sessions();
  EXPECT_EQ(Headings().mid(0, 2), QStringList({"No", "Teacher"}));
  EXPECT_EQ(Grid()->Cells(E, 0), "Total");
  EXPECT_EQ(Grid()->Cells(E + 7, 0), "Last 10 days (uncounted) ");
  EXPECT_EQ(Grid()->RowCount(), 3);
  EXPECT_EQ(Grid()->Cells(1, 1), em->NameListFormat());
  EXPECT_EQ(Grid()->Cells(2, 1), "");  // available at period 1
  EXPECT_EQ(Grid()->Cells(3, 1), "N");
  EXPECT_EQ(Grid()->Cells(E, 1), "0");
  EXPECT_EQ(Grid()->Cells(E + 18, 1), "NA");
  EXPECT_EQ(Grid()->FixedCols(), 2);
}

TEST_F(AbsenceLists, InTheSummaryACancellationOutranksTheAbsenceColours) {
  AbsentAllDay(al);
  Cancel(maths, 1);
  Task(DRTeacherSummary);
  ListDRTeacherSummary(Grid());
  // AL is both absent at period 1 and has the lesson there cancelled, so the two colours compete
  // in that cell; period 2 has the absence alone. Period 1 is column 3 here but column 2 in the
  // teachers-absent list, which has one leading column fewer.
  const int row = RowOf(al);
  EXPECT_EQ(Grid()->Colors(3, row), clYellow);  // period 1: cancelled lesson
  EXPECT_EQ(Grid()->Colors(4, row), clBlue);    // period 2: counted absence
  EXPECT_EQ(Grid()->FontColors(4, row), clWhite);
  // In the teachers-absent list the absence wins over the cancellation.
  Task(DPTeachersAbsent);
  ListDPTeachersAbsent(Grid());
  EXPECT_EQ(Grid()->Colors(2, row), clBlue);
  EXPECT_EQ(LegendText(4), "Absence counted");
}

TEST_F(AbsenceLists, RoomAvailabilityShowsTheStatusAndItsLegend) {
  auto* closed = new TRoomAvailabilityReasonDO("Closed", "CL", "", 1);
  RoomAvailabilityReasonDOList->Add(closed);
  // R1 is closed at period 2, which is column 3 after No, Rooms and period 1. Its maths lesson at
  // period 1 stays visible in column 2.
  RoomStatusList()->AddRoomAvailability(P(2), rooms[0], closed, false);
  Task(DPRoomAvailability);
  ListDPRoomAvailability(Grid());
  EXPECT_EQ(Headings().mid(0, 2), QStringList({"No", "Rooms"}));
  EXPECT_EQ(Grid()->RowCount(), 3);
  const TRoomStatusDO* status = rooms[0]->RoomStatus(P(2));
  ASSERT_NE(status, nullptr);
  EXPECT_EQ(Grid()->Cells(3, 1), status->ShortStatusDescription(QString(), true));
  EXPECT_TRUE(Grid()->Cells(3, 1).endsWith(" " + closed->NameListFormat())) << Grid()->Cells(3, 1).toStdString();
  EXPECT_FALSE(Grid()->Cells(2, 1).isEmpty());  // its maths lesson at period 1
  EXPECT_EQ(LegendText(2), "Room made unavailable");
  EXPECT_EQ(LegendText(1), "");
  // Without the codes the cell no longer names the reason that it ended with before.
  RegD()->fDPRoomAvailabilityShowCodes = false;
  ListDPRoomAvailability(Grid());
  EXPECT_FALSE(Grid()->Cells(3, 1).contains(closed->NameListFormat()));
}

TEST_F(AbsenceLists, TheCancelLessonsGridHasABlockPerPeriodAndMarksCancellationsAndSeats) {
  science->fNoStudents = 25;  // R2 has 20 seats
  Cancel(drama, 1);
  Task(DPCancelLessons);
  ListDPCancelLessons(Grid());
  // After the RC column a period takes three columns: subject, room and teacher. Period p starts
  // at column 1 + 3 * (p - 1), so period 2 starts at 4 and its room is in column 5.
  EXPECT_EQ(Grid()->ColCount(), 1 + 3 * 3);
  EXPECT_EQ(Grid()->Cells(0, 0), "RC");
  EXPECT_EQ(Grid()->Cells(1, 0), P(1)->NameListFormat());
  EXPECT_EQ(Grid()->Cells(4, 0), P(2)->NameListFormat());
  const int mathsRow = maths->GetClassRow(), splitRow = split->GetClassRow(), scienceRow = science->GetClassRow();
  // Two classes of 7A: the code only on the first of their rows.
  ASSERT_EQ(splitRow, mathsRow + 1);
  EXPECT_EQ(Grid()->Cells(0, mathsRow), "7A");
  EXPECT_EQ(Grid()->Cells(0, splitRow), "");
  EXPECT_EQ(Grid()->Cells(3, splitRow), el->NameListFormat());
  EXPECT_EQ(Grid()->Cells(1, mathsRow), "MA");
  EXPECT_EQ(Grid()->Cells(2, mathsRow), rooms[0]->NameListFormat());
  EXPECT_EQ(Grid()->Cells(3, mathsRow), al->NameListFormat());
  EXPECT_EQ(Grid()->Cells(5, scienceRow), rooms[1]->NameListFormat() + "  *");
  // 25 students in a room with 20 seats leave 5 without one. The same cell carries the star and
  // the comment.
  EXPECT_EQ(Grid()->Comment(5, scienceRow), "Seat deficit: 5");
  const int dramaRow = drama->GetClassRow();
  EXPECT_TRUE(Grid()->Comment(1, dramaRow).startsWith("Cancel Reason: ")) << Grid()->Comment(1, dramaRow).toStdString();
  EXPECT_EQ(LegendText(2), "Lesson cancelled");
  EXPECT_EQ(LegendText(5), "No room assigned");  // drama has none
  EXPECT_EQ(HeaderF->lbl1->text(), "Bold *: Room seat deficit");
  EXPECT_EQ(Grid()->FixedCols(), 1);
}

TEST_F(AbsenceLists, TheEditRoomsGridShowsTheDaysTeacherAndEmptiesAnAbsentOne) {
  AbsentAllDay(al);
  // The edit goes into the edit list and into the room statuses, so both agree on R1.
  RoomEditList()->Add(new TRoomEditDO(split, P(1), rooms[0]));  // split moves from R2 to R1
  RoomStatusList()->AddRoomEdit(split, P(1), rooms[0]);
  Task(DPEditRooms);
  ListDPCancelLessons(Grid());
  // AL is absent and nobody replaces AL yet, so the teacher cell is empty; the replacement made
  // below fills it with DE.
  EXPECT_EQ(Grid()->Cells(3, maths->GetClassRow()), "");
  EXPECT_EQ(Grid()->Cells(2, split->GetClassRow()), rooms[0]->NameListFormat());
  EXPECT_EQ(HeaderF->lbl2->text(), "Bold blue: Room edit");
  EXPECT_EQ(Grid()->Cells(3, art->GetClassRow()), bo->NameListFormat());
  EXPECT_EQ(LegendText(3), "No teacher");
  EXPECT_EQ(HeaderF->lbl3->text(), "Teacher or room change");  // the edit of split's room below
  // The replacement teacher takes the absent teacher's place.
  Replace(maths, al, de, 1);
  ListDPCancelLessons(Grid());
  EXPECT_EQ(Grid()->Cells(3, maths->GetClassRow()), de->NameListFormat());
}

TEST_F(AbsenceLists, ACancelledYardDutyShowsAStarAndTheReason) {
  auto* sick = new TCancelReasonDO("Illness", "IL", "", 2);
  CancelReasonDOList->Add(sick);
  Task(DPCancelYardDuties);
  ListDPCancelYardDuties(Grid());
  // Gate has a column although no duty is set there, since the columns follow the areas and not
  // the duties.
  EXPECT_EQ(Headings(), QStringList({"Time/Area", oval->NameListFormat(), gate->NameListFormat()}));
  ASSERT_EQ(Grid()->RowCount(), 2);  // the spare row is gone
  EXPECT_EQ(Grid()->Cells(0, 1), y->NameListFormat());
  EXPECT_EQ(Grid()->Cells(1, 1), al->NameListFormat());
  EXPECT_EQ(LegendText(1), "");
  YardDutyCancellationDOList->Add(new TYardDutyCancellationDO(duty, sick, ""));
  ListDPCancelYardDuties(Grid());
  // The teacher's name stays in the cell behind the star, and the reason is kept in the cell's
  // comment.
  EXPECT_EQ(Grid()->Cells(1, 1), "*" + al->NameListFormat());
  EXPECT_EQ(Grid()->Comment(1, 1), "Cancel reason: " + sick->NameListFormat());
  EXPECT_EQ(LegendText(1), "Cancelled");
}

TEST_F(AbsenceLists, EmergencyAvailabilityCountsTakenSessionsAsAvailable) {
  MiscDO->SetEmergencyTeacherSpareField2("Licence");
  ev->fSpareField2 = "L-77";
  Replace(maths, al, ev, 1);
  Task(DPEmergencyTeacherAvailability);
  ListDPEmergencyTeacherAvailability(Grid());
  const int n = Sessions();
  // The last heading is the name given to the second spare field above, and its column shows the
  // teacher's own value, L-77.
  EXPECT_EQ(Headings().mid(n + 2), QStringList({"Day", "Day Load", "Phone", "Mobile Phone", "Other Phone", "Notes",
                                                "Licence"}));
  // EM: available at period 1 only; EV: everywhere, taking the maths lesson at period 1.
  EXPECT_EQ(Row(1).mid(2, n), QStringList({"", "N", "N", "N"}));
  EXPECT_EQ(Grid()->Cells(n + 2, 1), "Part");
  EXPECT_EQ(Grid()->Cells(n + 3, 1), "0.00");
  EXPECT_EQ(Grid()->Colors(2, 1), clMoneyGreen);
  // EV's lesson at period 1 shows as C and still counts as available, so the day reads Full. The
  // one lesson taken gives the load of 1.00.
  EXPECT_EQ(Row(2).mid(2, n), QStringList({"C", "", "", ""}));
  EXPECT_EQ(Grid()->Cells(n + 2, 2), "Full");
  EXPECT_EQ(Grid()->Cells(n + 3, 2), "1.00");
  EXPECT_EQ(Grid()->Cells(n + 4, 2), "555");
  EXPECT_EQ(Grid()->Cells(n + 8, 2), "L-77");
  EXPECT_EQ(LegendText(3), "Available");
  RegD()->fDPEmergencyTeacherAvailShowLoad = false;
  ListDPEmergencyTeacherAvailability(Grid());
  // Without the Day Load column, Phone moves left from n + 4 to n + 3.
  EXPECT_EQ(Grid()->Cells(n + 3, 0), "Phone");

  for (TEmergencyTeacherDO* teacher : {em, ev}) {
    // The teacher leaves the list before being deleted, so the next listing does not walk over a
    // freed record.
    EmergencyTeacherDOList->RemoveEmergencyTeacher(teacher);
    delete teacher;
  }
  ListDPEmergencyTeacherAvailability(Grid());
  EXPECT_EQ(Grid()->Cells(0, 0), "No emergency teachers have been entered.");
}

TEST_F(AbsenceLists, TheGaugeCountsCancelledLessonsInLieuAndOpenReplacements) {
  Cancel(art, 1);
  Cancel(drama, 1);
  AbsentAllDay(al);
  Task(DPGaugeTeacherRequirements);
  ListDPGaugeTeacherRequirements(Grid());
  EXPECT_EQ(Grid()->RowCount(), 4);  // the three periods; lunch is no row
  EXPECT_EQ(Grid()->Comment(6, 0),
            "Number of available teachers (click number to show names in Supplementary List)");
  // The cancelled art and drama lessons give the 2, with BO and CY as the teachers freed by them.
  // The last 1 is AL's maths lesson still waiting for a replacement, and it drops to 0 once DE
  // takes it, while the other counts stay.
  EXPECT_EQ(Row(1).mid(0, 6), QStringList({PeriodYardDutyNameAndLoad(P(1)), "2", "2", "1", "1", "1"}));
  // Period 1: BO and CY have lost their lessons, DE is free, EL teaches.
  EXPECT_EQ(Grid()->Cells(6, 1), "3");
  Replace(maths, al, de, 1);
  de->ClearAllChangeStatus(true);
  ListDPGaugeTeacherRequirements(Grid());
  EXPECT_EQ(Row(1).mid(1, 5), QStringList({"2", "2", "1", "1", "0"}));
  // Period 2: BO teaches science, AL is absent without a lesson, CY, DE and EL are free.
  EXPECT_EQ(Row(2).mid(1, 6), QStringList({"0", "0", "0", "0", "0", "3"}));
}

TEST_F(AbsenceLists, AdjustLoadsShowsTodaysAdjustmentAndHidesTheUncountedColumns) {
  // The amounts are in hundredths: the 100 shows as 1.00 under Counted and the 50 as 0.50 in the
  // next two columns.
  bo->_ListAdjustmentsDO.Add(new TAdjustmentsDO(Date(1), 50, 100, "Camp", ""));
  Task(DPAdjustTeacherLoads);
  ListDPAdjustTeacherLoads(Grid());
  EXPECT_EQ(Headings(), QStringList({"No", "Teacher", "Counted", "In Lieu", "U/C This cycle only", "Notes"}));
  EXPECT_EQ(Row(RowOf(al)).mid(2), QStringList({"0.00", "0.00", "0.00", ""}));
  EXPECT_EQ(Row(RowOf(bo)).mid(2), QStringList({"1.00", "0.50", "0.50", "Camp"}));
  // The two columns keep their texts and are hidden by a width of 0, which is why the row
  // comparison above can still read them.
  EXPECT_EQ(Grid()->ColWidths(3), 0);
  EXPECT_EQ(Grid()->ColWidths(4), 0);
  EXPECT_GT(Grid()->ColWidths(2), 0);
  EXPECT_EQ(Grid()->FixedCols(), 2);
}

}  // namespace
