#pragma once
// The daily day of the model tests with the main grid form and the header strip: the active date is
// 1 February 2027, today 3 February, the file runs to 14 February over a two-day cycle.
#include <memory>

#include "daily/lists/the_numbers_fixture_test.h"
#include "daily/model/daily_model_fixture_test.h"
#include "daily/model/room_do.h"
#include "platform/grid/adv_string_grid.h"
#include "timetable/model/yard_duty_session_td.h"
#include "timetable/model/yard_duty_td.h"
#include "ui/frame/header_form.h"
#include "ui/frame/task_routines.h"
#include "ui/grid/grid_edit_modes.h"
#include "ui/grid/grid_forms_for_tests.h"

class TDailyListsTest : public TDailyDayTest {
protected:
  void SetUp() override {
    TDailyDayTest::SetUp();
    fForms = new TGridFormsForTests;
    HeaderF = new THeaderF;
    CalDO->fClock = [] { return Date(3); };
    fNumbers = std::make_unique<TTheNumbersForTests>();
  }
  void TearDown() override {
    delete HeaderF;
    HeaderF = nullptr;
    delete fForms;
    UnbindTaskRoutines();
    fNumbers.reset();
    TDailyDayTest::TearDown();
  }
  void Task(TTaskDO ATask) { Project->fTaskDO = ATask; }
  TAdvStringGrid* Grid() const { return GetAsg(); }
  QStringList Row(int ARow) const {
    QStringList cells;
    for (int col = 0; col < Grid()->ColCount(); ++col) cells << Grid()->Cells(col, ARow);
    return cells;
  }
  QStringList Headings() const { return Row(0); }
  // Included daily rooms of 30 seats with those codes, added to the room list in order.
  static QList<TRoomDO*> IncludedRooms(const QStringList& codes) {
    QList<TRoomDO*> rooms;
    for (const QString& code : codes) {
      auto* room = new TRoomDO(code, RoomList()->Count() + 1, 30, 1, "", "", code);
      room->fIncluded = true;
      RoomList()->Add(room);
      rooms.append(room);
    }
    return rooms;
  }
  // The teacher's Oval duty at lunch, after period 2; the lunch session is returned.
  static TYardDutySessionTD* LunchOvalDuty(TTeacherTD* ATeacher) {
    auto* oval = new TYardDutyAreaTD("Oval", "OV", "", 1, 1);
    YardDutyAreaList()->Add(oval);
    auto* lunch = new TYardDutySessionTD(PeriodList()->Item(1), false, 1, 1, "", "", "Lunch");
    YardDutySessionList()->Add(lunch);
    auto* duty = new TYardDutyTD(lunch, oval, 50, "");
    duty->fTeacher = ATeacher;
    YardDutyList()->Add(duty);
    return lunch;
  }

  TGridFormsForTests* fForms = nullptr;
  std::unique_ptr<TTheNumbersForTests> fNumbers;
};
