/*
 * Fills the two grids of the room reassignment screen. The upper listing walks the day's room
 * statuses, numbers each by its session's place in the day, adds lesson and activity rows through
 * one shared row counter, and then sorts them by hidden key columns. The lower listing finds the
 * selected session from the current period number and an offset, reads the student count and
 * timetabled room back from the upper grid's selected row, and lists the rooms that are free then.
 * The upper grid therefore has to be filled and have its row selected first.
 */
#include "daily/lists/room_reassign_grids_do.h"

#include <algorithm>

#include "core/grid_utils.h"
#include "core/the_number.h"
#include "daily/lists/replacement_grids_do.h"
#include "daily/lists/session_header_rows_do.h"
#include "daily/model/calendar_activity_do.h"
#include "daily/model/emergency_teacher_do.h"
#include "daily/model/period_yard_duty_session_do.h"
#include "daily/model/reg_d.h"
#include "daily/model/replacement_queries_do.h"
#include "daily/model/room_do.h"
#include "daily/model/room_status_do.h"
#include "daily/model/teacher_replacement_do.h"
#include "platform/grid/adv_string_grid.h"
#include "timetable/lists/cell_look_common_td.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/period_yard_duty_session_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/room_td.h"
#include "ui/frame/task_routines.h"

namespace {

namespace Col = ReassignRoomsTop;

constexpr TColor kComposite = 0xA0AEC2;
const QString kNoRooms = QStringLiteral("No room allocations or changes have been entered.");

QString RoomText(const TRoomStatusDO* AStatus) { return AStatus ? TRoomTD::NameListFormatOf(AStatus->Room()) : QString(); }
QString RoomGuid(const TRoomStatusDO* AStatus) {
  return AStatus && AStatus->Room() ? AStatus->Room()->GetGuid() : QString();
}

// Another lesson of the room at the session that is not cancelled.
bool OtherLessonRuns(const TClassStatusDO* AClassStatus) {
  // The lesson itself is told apart by address, so a room status that holds a single lesson gives
  // false. fRoomStatus is read unchecked: pass a class status that belongs to a room status.
  for (const TClassStatusDO* other : AClassStatus->fRoomStatus->fClasses.Values())
    if (other != AClassStatus && !other->HasCancellation()) return true;
  return false;
}

// Shared by the routines that add rows. last is the row written most recently and stays 0 while
// there is just the heading, which is how the listing knows that it is empty.
struct TRoomRows {
  TAdvStringGrid* asg;
  int last = 0;
  bool composite = false;  // a composite row was painted

  // Call once per row and before writing its cells, so that the row count is checked first.
  int Next() {
    ++last;
    sgRowCountCheck(asg, last);
    return last;
  }
};

// Cells common to lesson and activity rows. ASessionNo is the session's place in the day counted
// from 1, and the listing is sorted by it.
void WriteSessionKeys(TAdvStringGrid* asg, int row, const TRoomStatusDO* AStatus, int ASessionNo) {
  asg->SetCells(Col::Period, row, PeriodYardDutyNameAndLoad(AStatus->Session()));
  asg->SetCells(Col::TimetabledRoom, row, RoomText(AStatus));
  asg->SetCells(Col::SessionPos, row, QString::number(ASessionNo));
  asg->SetCells(Col::SessionKey, row, SessionKey(AStatus->Session()));
  asg->SetCells(Col::RoomId, row, AStatus->fRoomRefCode);
}

void WriteTeacher(TAdvStringGrid* asg, int row, const TTeacherTT* ATeacher, bool AReplaced) {
  asg->SetCells(Col::Teacher, row, ATeacher ? ATeacher->NameListFormat() : QString());
  asg->SetFontColors(Col::Teacher, row, AReplaced ? clBlue : clBlack);
}

// Name and guid are written together so that the hidden key cannot differ from the room shown. A
// null AAssigned blanks both.
void WriteAssigned(TAdvStringGrid* asg, int row, const TRoomStatusDO* AAssigned, bool ARed) {
  asg->SetCells(Col::AssignedRoom, row, RoomText(AAssigned));
  asg->SetCells(Col::ARoom, row, RoomGuid(AAssigned));
  asg->SetFontColors(Col::AssignedRoom, row, ARed ? clRed : clBlack);
}

// Both flags shade the row, but AStillComposite alone can set the IsComposite cell and shade the
// Assigned Room cell.
void AddLessonRow(TRoomRows& rows, TClassStatusDO* cs, int ASessionNo, bool AStillComposite, bool APartOfComposite) {
  TAdvStringGrid* asg = rows.asg;
  TRoomStatusDO* status = cs->fRoomStatus;
  TClassTD* cls = cs->fClass;
  const TPeriodTD* period = status->Session() ? status->Session()->GetPeriod() : nullptr;
  const int row = rows.Next();
  WriteSessionKeys(asg, row, status, ASessionNo);
  // Black unless shaded; the teacher's own colour is written after.
  const bool shaded = AStillComposite || APartOfComposite;
  // Covers columns 1 to 4. Assigned Room gets its own background at the end of the method.
  for (int col = Col::Class; col <= Col::TimetabledRoom; ++col) {
    if (shaded)
      asg->SetColors(col, row, kComposite);
    else
      asg->SetFontColors(col, row, clBlack);
  }
  // Stays true once a row was shaded, since the legend is decided after the last row.
  rows.composite = rows.composite || shaded;
  const TRollClassTD* roll = cls->GetClassGroup() ? cls->GetClassGroup()->GetRollClass() : nullptr;
  asg->SetCells(Col::Class, row, TClassNameTD::NameListFormatOf(cls->ClassNameFromPeriod(period)));
  asg->SetCells(Col::RollClass, row, roll ? roll->NameListFormat() : QString());
  const TTeacherReplacementDO* replacement = TeacherReplacementObjFromClassAndPeriod(cls, period);
  // A replacement record may have no teacher yet. The lesson's current teacher is then shown in
  // black instead of blue.
  if (replacement && replacement->fReplacementTeacher) {
    WriteTeacher(asg, row, replacement->fReplacementTeacher, true);
  } else {
    bool original = false;
    WriteTeacher(asg, row, cs->CurrentTeacher(original), false);
  }
  asg->SetCells(Col::Students, row, QString::number(cs->StudentCount()));
  asg->SetCells(Col::Notes, row, cs->fNote);
  // dynamic_cast of a null pointer gives null, so a replacement without a teacher counts as no
  // emergency.
  const bool emergency = replacement && dynamic_cast<const TEmergencyTeacherDO*>(replacement->fReplacementTeacher);
  asg->SetCells(Col::IsEmergency, row, emergency ? "1" : "0");
  asg->SetCells(Col::IsExtra, row, "0");
  asg->SetCells(Col::RollClassOrder, row, QString::number(TBaseName::OrderNoOf(roll)));
  asg->SetCells(Col::ClassOrder, row, QString::number(cls->GetClassRow()));
  asg->SetCells(Col::ClassCode, row, ClassKey(cls));
  bool composite = AStillComposite;
  // The first case that holds decides the assigned room: the lesson's own room kept as its
  // replacement (red), then a replacement room (red on a clash), then an edited room. With none of
  // them the cells stay unwritten.
  if (cs->GetTakingOwnReplacement()) {
    WriteAssigned(asg, row, status, true);
  } else if (cs->fReplacement) {
    WriteAssigned(asg, row, cs->fReplacement, cs->fReplacement->HasClashes());
    // A lesson with a replacement room loses its composite flag, although the shading follows
    // AStillComposite and remains.
    composite = false;
  } else if (cs->fRoomEdit) {
    WriteAssigned(asg, row, cs->fRoomEdit, cs->fRoomEdit->IsTakingOwnReplacement());
  }
  asg->SetCells(Col::IsComposite, row, composite ? "1" : "0");
  asg->SetColors(Col::AssignedRoom, row, AStillComposite ? kComposite : clMoneyGreen);
}

// Writes a room's activity that needs an extra room. The class column holds a fixed word and the
// roll class column the activity's name, which stays blank without a day activity.
void AddActivityRow(TRoomRows& rows, TRoomStatusDO* status, int ASessionNo) {
  TAdvStringGrid* asg = rows.asg;
  const int row = rows.Next();
  WriteSessionKeys(asg, row, status, ASessionNo);
  TDayActivityDO* day = status->fDayActivityStatus ? status->fDayActivityStatus->fDayActivity : nullptr;
  const TCalendarActivityDO* activity = day ? day->ParentActivity() : nullptr;
  asg->SetCells(Col::Class, row, QStringLiteral("Activity"));
  asg->SetCells(Col::RollClass, row, activity ? activity->NameListFormat() : QString());
  bool original = false;
  WriteTeacher(asg, row, status->CurrentActivityTeacher(original), !original);
  if (status->fActivityExtraReplacement)
    WriteAssigned(asg, row, status->fActivityExtraReplacement, status->fActivityExtraReplacement->HasClashes());
  const int students = status->ActivityStudentCount();
  asg->SetCells(Col::Students, row, students > 0 ? QString::number(students) : QString());
  asg->SetCells(Col::Notes, row, status->fActivityNote);
  // Holds more than a flag: an activity row has the day activity's guid here, while a lesson row
  // has "0".
  asg->SetCells(Col::IsExtra, row, day ? day->GetGuid() : QStringLiteral("0"));
  // The high order puts the activity after the lessons of the same session whose roll class order
  // is below 10000.
  asg->SetCells(Col::RollClassOrder, row, "10000");
  asg->SetCells(Col::ClassOrder, row, "0");
  asg->SetCells(Col::ClassCode, row, "0");
  asg->SetColors(Col::AssignedRoom, row, clMoneyGreen);
}

void AddStatusRows(TRoomRows& rows, TRoomStatusDO* status, int ASessionNo) {
  const TRegD* reg = RegD();
  // When set, the listing is cut to what still waits for a room: lessons with a replacement or an
  // edit drop out, and so do activities that have their extra room.
  const bool waitingOnly = reg->fDPReassignRoomIncludeNoRoomClasses;
  TPeriodTD* period = status->Session() ? status->Session()->GetPeriod() : nullptr;
  for (TClassStatusDO* cs : status->fClasses.Values()) {
    TClassTD* cls = cs->fClass;
    if (!cls) continue;
    const bool shares = period && cls->RoomShareForPeriod(period);
    const bool sharesAll = period && cls->RoomShareAllForPeriod(period);
    // Both flags need another lesson running in the room. With shares and sharesAll true and one
    // other lesson not cancelled, still is true; cancel that other lesson and both are false.
    // partOf is the case where sharesAll holds but shares does not.
    const bool partOf = !shares && sharesAll && OtherLessonRuns(cs);
    const bool still = shares && sharesAll && OtherLessonRuns(cs);
    // Hides the still composite lessons only; those with partOf remain listed and shaded.
    if (!reg->fDOShowSharedRooms && still) continue;
    if (cs->HasCancellation()) continue;
    if (waitingOnly && (cs->fReplacement || cs->HasBeenEdited())) continue;
    AddLessonRow(rows, cs, ASessionNo, still, partOf);
  }
  if (status->RequiresAnExtraReplacement() && !(status->fActivityExtraReplacement && waitingOnly))
    AddActivityRow(rows, status, ASessionNo);
}

TAdvStringGrid* TopGrid() {
  const auto grid = TaskRoutine<TAdvStringGrid*()>(QStringLiteral("TDPReplacementsF.asgTop"));
  return grid ? grid() : nullptr;
}

bool TopHasRows(const TAdvStringGrid* top) {
  // Each written row has a session position, so a blank one in row 1 means that there is no real
  // data. The column count is tested before a cell of that layout is read.
  return top && top->RowCount() > 1 && top->ColCount() == Col::ColCount && !top->Cells(Col::SessionPos, 1).isEmpty();
}

// The column under the heading (any case); -1 for none.
int HeadingColumn(const TAdvStringGrid* asg, const QString& AName) {
  for (int col = 0; col < asg->ColCount(); ++col)
    if (asg->Cells(col, 0).compare(AName, Qt::CaseInsensitive) == 0) return col;
  return -1;
}

// The text of a sort choice after its "Sort by ", trimmed; empty without one.
QString SortName(const QString& AChoice) {
  const int at = AChoice.indexOf(QLatin1String("Sort by "));
  // "Sort by " has eight characters, so "2. Sort by Teacher" gives "Teacher", ready to be matched
  // with a heading.
  return at < 0 ? QString() : AChoice.mid(at + 8).trimmed();
}

}  // namespace

void ListDPReassignRoomsTop(TAdvStringGrid* asg) {
  if (!asg) return;
  const TRegD* reg = RegD();
  sgClear(asg);
  asg->SetColCount(Col::ColCount);
  asg->SetRowCount(2);
  // The order has to follow the ReassignRoomsTop constants, with one text for each of the 18
  // columns. The visible texts also serve the sort, which looks up the name from the setting among
  // them, so renaming a heading can disable a sort choice.
  const QStringList headings = {"Period",   "Class",   "Roll Class", "Teacher",     "Timetabled Room", "Assigned Room",
                                "Students", "Notes",   "ARoom10",    "PrdYD11",     "PrdYDId",         "RoomId",
                                "IsEmergency", "IsExtra", "RollClassOrder", "ClassOrder", "ClassCode", "IsCompsite"};
  for (int col = 0; col < Col::ColCount; ++col) asg->SetCells(col, 0, headings[col]);
  TRoomRows rows{asg};
  const QList<TPeriodYardDutySessionTD*> sessions = DaySessions();
  if (const TRoomStatusList* list = RoomStatusList())
    for (TRoomStatusDO* status : list->GetReplacments()) {
      // indexOf gives -1 for a session outside the active day, which becomes position 0 and is
      // skipped.
      const int position = int(sessions.indexOf(status->Session())) + 1;
      if (position > 0) AddStatusRows(rows, status, position);
    }
  if (rows.last == 0) {
    LookTD::LegendRemove(1);
    sgNilData(asg, kNoRooms);
    return;
  }
  asg->SetFixedRows(1);
  asg->SetFixedCols(1);
  asg->SetRowCount(rows.last + 1);
  std::vector<TSortIndex> keys;
  const QString choice = reg->fDPReplacementsSortRoomTop;
  // The default choice adds no key of its own, because the standing keys below already begin with
  // the session position. A name that matches no heading is ignored in the same way.
  if (choice != QLatin1String("1. Sort by Period")) {
    const QString name = SortName(choice);
    const int col = name.isEmpty() ? -1 : HeadingColumn(asg, name);
    if (col >= 0) keys.push_back({col});
  }
  // Appended after the chosen column, so rows that are equal there fall back to day order, then
  // roll class, class and room.
  for (int col : {Col::SessionPos, Col::RollClassOrder, Col::ClassOrder, Col::RoomId}) keys.push_back({col});
  // The last argument names the columns that hold numbers; compared as text, session 10 would come
  // before session 9.
  SortNumeric(asg, keys, {Col::Students, Col::SessionPos, Col::RollClassOrder, Col::ClassOrder});
  sgAutoSizeColumns(asg);
  // Width 0 hides Notes and the key columns while their cells stay readable by index. It comes
  // after the auto-sizing so that these widths last.
  for (int col = Col::Notes; col < Col::ColCount; ++col) asg->SetColWidths(col, 0);
  if (rows.composite)
    LookTD::Legend(1, QStringLiteral("Composite class or shared room"), kComposite, clBlack);
  else
    LookTD::LegendRemove(1);
  const TColor fixed = asg->FixedColor();
  for (int row = 1; row <= rows.last; ++row) asg->SetColors(Col::Students, row, fixed);
}

void ListDPReassignRoomsBtm(TAdvStringGrid* asg) {
  ListDPReassignRoomsBtm(asg, DPReplacementsPeriodIndex, TopHasRows(TopGrid()));
}

// AOffset moves the session away from the current period number. ATopHasRows is passed in, so the
// caller decides whether there is a lesson to find a room for.
void ListDPReassignRoomsBtm(TAdvStringGrid* asg, int AOffset, bool ATopHasRows) {
  if (!asg) return;
  if (!ATopHasRows) {
    sgNilData(asg, kNoRooms);
    return;
  }
  const QList<TPeriodYardDutySessionTD*> sessions = DaySessions();
  if (sessions.isEmpty()) return;
  const TRegD* reg = RegD();
  const int n = int(sessions.size());
  sgClear(asg);
  asg->SetRowCount(2);
  asg->SetCells(0, 0, "Period");
  const bool balloons = reg->fDPReassignRoomsShowBalloon;
  asg->SetBalloonEnable(balloons);
  sgPeriodYardDutySessionTopRow(asg, 1);
  // The heading routine leaves n + 1 columns, so the three room columns are added after it. With 7
  // sessions, column 0 is the period, 1 to 7 the sessions, 8 the room, 9 the seats and 10 the id:
  // 11 columns.
  asg->SetColCount(n + 4);
  asg->SetCells(n + 1, 0, "Available Rooms");
  asg->SetCells(n + 2, 0, "Seats");
  asg->SetCells(n + 3, 0, "RoomID");

  const int number = std::max(1, GetTheNumber(lnPeriodYardDutySessionDayDO));
  // The period number counts from 1: number 3 with offset 1 gives index 3, the fourth session. The
  // clamp stops at the day's first and last session.
  TPeriodYardDutySessionTD* selected = sessions[std::clamp(number - 1 + AOffset, 0, n - 1)];
  const QString caption = PeriodYardDutyNameAndLoad(selected);
  int students = 0;
  QString timetabled;
  // Without a usable selected row, students stays 0 and timetabled stays empty, which switches off
  // the seat test below.
  if (const TAdvStringGrid* top = TopGrid(); top && top->Row() >= 1 && top->Row() < top->RowCount()) {
    students = top->Cells(Col::Students, top->Row()).toInt();
    timetabled = top->Cells(Col::TimetabledRoom, top->Row());
  }
  int row = 0;
  if (const TRoomTDList* rooms = RoomList())
    for (TRoomTD* room : rooms->Records()) {
      if (room->NameListFormat() == timetabled) continue;
      const auto* daily = dynamic_cast<const TRoomDO*>(room);
      // A daily room is asked whether it is free; another kind of room counts as free when it has
      // no status at the session.
      if (daily ? !daily->IsRoomFree(selected) : RoomStatusOf(room, selected) != nullptr) continue;
      if (students != 0 && room->SeatDeficit(students) > 0) continue;
      ++row;
      sgRowCountCheck(asg, row);
      asg->SetCells(0, row, caption);
      for (int s = 0; s < n; ++s) {
        const TRoomStatusDO* status = RoomStatusOf(room, sessions[s]);
        if (!status) continue;
        asg->SetCells(s + 1, row, status->ShortStatusDescription(QString(), false));
        if (balloons) asg->AddBalloon(s + 1, row, QString(), status->LongStatusDescription());
      }
      asg->SetCells(n + 1, row, room->NameListFormat());
      asg->SetCells(n + 2, row, QString::number(room->GetSeats()));
      asg->SetCells(n + 3, row, room->GetGuid());
    }
  // With no free room the three room columns go again, leaving the period and session headings.
  asg->SetColCount(row > 0 ? n + 4 : n + 1);
  asg->SetRowCount(row + 1);
  asg->SetFixedCols(1);
  asg->SetFixedRows(1);
  sgAutoSizeColumns(asg);
  if (row > 0) asg->SetColWidths(n + 3, 0);
  const QString choice = reg->fDPReplacementsSortRoomBtm;
  if (row > 1 && choice != QLatin1String("1. Sort by Rooms (default)")) {
    const QString name = SortName(choice);
    const int col = name.isEmpty() ? -1 : HeadingColumn(asg, name);
    // Room names sort upwards and any other choice downwards, so that sorting by seats puts the
    // largest room first. Column n + 2, the seats, is compared as a number.
    if (col >= 0)
      SortNumeric(asg, {{col, name == QLatin1String("Available Rooms") ? sdAscending : sdDescending}}, {n + 2});
  }
  // The first two rows, the first two columns and the empty cells get an empty balloon. The
  // HasBalloon test keeps the status texts that were added above.
  if (balloons)
    for (int r = 0; r <= row; ++r)
      for (int col = 0; col < asg->ColCount(); ++col)
        if ((col <= 1 || r <= 1 || asg->Cells(col, r).isEmpty()) && !asg->HasBalloon(col, r))
          asg->AddBalloon(col, r, QString(), QString());
}
