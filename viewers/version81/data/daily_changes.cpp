#include "viewers/version81/data/daily_changes.h"

#include "platform/grid/adv_string_grid.h"
#include "viewers/version81/data/duties.h"
#include "viewers/version81/data/periods_days.h"
#include "viewers/version81/data/teachers_rooms_classes.h"
#include "viewers/version81/data/text_files.h"
#include "viewers/version81/global_objects.h"
#include "viewers/version81/ui/grid_helpers.h"
#include "viewers/version81/viewer_settings.h"

namespace corvelle {
namespace {

// Marks the teacher of that code, when known, and answers whether it is known.
bool MarkTeacher(const QString& code) {
  const int No = TchrG->FindNumberFromName(code, false);
  TchrG->SetChangesToday(No, true);
  return No > 0;
}

bool MarkRoom(const QString& code) {
  const int No = RmG->FindNumberFromName(code, false);
  RmG->SetChangesToday(No, true);
  return No > 0;
}

QString TeacherShown(const QString& code) {
  return RegG->ShowFullTeacherNames() ? TchrG->FindNameFromCode(code) : code;
}

// Yard-duty session rows carry the day code before the session name ("NYarDuty.txt"); the daily files
// name the session alone.
int RowOfSession(const TAdvStringGrid& sg, const QString& sessionName) {
  const int row = RowOfHeading(sg, sessionName);
  if (row >= 0 || sessionName.isEmpty()) return row;
  return RowOfHeading(sg, DyG->FindNameFromNumber(DyG->CurrentDay(), false) + ' ' + sessionName);
}

}  // namespace

// Teacher notes.

void TTchrChG::ReadNTeachCh(const QStringList& sl) {
  ReadRecords(sl, fRecs, false, [](const TFields& f, TRec& rec) {
    if (!MarkTeacher(f.Field(1))) return;
    rec.Teacher = f.Text(1, 15);
    rec.Period = f.Integer(2, -1);
    rec.ChangeMessage = f.Field(3);
  });
}

QString TTchrChG::FindTeacherChange(const QString& TchrCode, int PrdNo) const {
  for (const TRec& rec : fRecs)
    if (!rec.Teacher.isEmpty() && rec.Teacher == TchrCode && rec.Period == PrdNo) return rec.ChangeMessage;
  return QString();
}

void TTchrChG::AddChangesToTeacherTimetableTodayStringGrid(TAdvStringGrid& sg, const QString& TchrCode) const {
  for (const TRec& rec : fRecs) {
    if (rec.Teacher.isEmpty() || rec.Teacher != TchrCode) continue;
    const int row = RowOfHeading(sg, PrdG->FindTTPeriodHeadingToday(DyG->CurrentDay(), rec.Period));
    if (row >= 0) sg.SetCells(4, row, rec.ChangeMessage);
  }
}

// Room changes.

void TRmChG::ReadNRoomCh(const QStringList& sl) {
  ReadRecords(sl, fRecs, false, [](const TFields& f, TRec& rec) {
    const bool newKnown = MarkRoom(f.Field(1));
    const bool oldKnown = MarkRoom(f.Field(4));
    if (!newKnown && !oldKnown) return;
    rec.RoomCodeNew = f.Text(1, 15);
    rec.Period = f.Integer(2, -1);
    rec.TeacherCode = f.Text(3, 15);
    rec.RoomCodeOld = f.Text(4, 15);
    rec.RollClassCode = f.Text(5, 15);
    rec.ClassCode = f.Text(6, 15);
    MarkTeacher(rec.TeacherCode);
  });
}

QString TRmChG::FindRoomChange(const QString& RmCodeOld, const QString& ClssCode, const QString& TchrCode,
                               int PrdNo) const {
  for (const TRec& rec : fRecs)
    if (!rec.RoomCodeOld.isEmpty() && rec.RoomCodeOld == RmCodeOld && rec.Period == PrdNo &&
        rec.TeacherCode == TchrCode && rec.ClassCode == ClssCode)
      return "Room Change: " + DisplayNameFromCode(0, rec.RoomCodeNew);
  return QString();
}

QString TRmChG::FindClassCodeOfNewRoomAtPrdNo(const QString& RmCode, int PrdNo) const {
  for (const TRec& rec : fRecs)
    if (!rec.RoomCodeNew.isEmpty() && rec.RoomCodeNew == RmCode && rec.Period == PrdNo) return rec.ClassCode;
  return QString();
}

bool TRmChG::FindIfOldRoomAtPrdNo(const QString& RmCode, const QString& ClssCode, int PrdNo) const {
  for (const TRec& rec : fRecs)
    if (!rec.RoomCodeOld.isEmpty() && rec.RoomCodeOld == RmCode && rec.ClassCode == ClssCode && rec.Period == PrdNo)
      return true;
  return false;
}

QString TRmChG::FindNewRoomChange(int RmNo, int PrdNo) const {
  if (!RmG->ChangesToday(RmNo)) return QString();
  const QString code = RmG->Code(RmNo);
  for (const TRec& rec : fRecs)
    if (rec.RoomCodeNew == code && rec.Period == PrdNo)
      return "The lesson " + DisplayNameFromCode(2, rec.ClassCode) + " taken by " +
             DisplayNameFromCode(1, rec.TeacherCode) + " is changed from " + DisplayNameFromCode(0, rec.RoomCodeOld);
  return QString();
}

QString TRmChG::FindOldRoomChange(int RmNo, int PrdNo) const {
  if (!RmG->ChangesToday(RmNo)) return QString();
  const QString code = RmG->Code(RmNo);
  for (const TRec& rec : fRecs)
    if (rec.RoomCodeOld == code && rec.Period == PrdNo)
      return "Room Change: " + DisplayNameFromCode(0, rec.RoomCodeNew);
  return QString();
}

QString TRmChG::FindOldRoomFromNewRoom(int RmNoNew, int PrdNo, const QString& ClssCode) const {
  if (!RmG->ChangesToday(RmNoNew)) return QString();
  const QString code = RmG->Code(RmNoNew);
  for (const TRec& rec : fRecs)
    if (rec.RoomCodeNew == code && rec.Period == PrdNo && rec.ClassCode == ClssCode) return rec.RoomCodeOld;
  return QString();
}

QString TRmChG::FindRoomFromOldRoomPrdNoAndClassCode(const QString& RmCode, int PrdNo, const QString& ClssCode) const {
  const int No = RmG->FindNumberFromName(RmCode, false);
  if (No == 0 || !RmG->ChangesToday(No)) return RmCode;
  for (const TRec& rec : fRecs)
    if (rec.RoomCodeOld == RmCode && rec.Period == PrdNo && rec.ClassCode == ClssCode) return rec.RoomCodeNew;
  return RmCode;
}

// Yard duties taken by replacement teachers.

void TYDChG::ReadNYardDty(const QStringList& sl) {
  ReadRecords(sl, fRecs, false, [](const TFields& f, TRec& rec) {
    rec.ReplacementTeacherCode = f.Text(1, 60);
    rec.AbsentTeacherCode = f.Text(2, 60);
    rec.Period = f.StrictInteger(3);
    rec.Precedes = f.Field(4) == "B";
    rec.SessionName = f.Text(5, 60);
    rec.AreaName = f.Text(6, 60);
    rec.AreaNo = f.StrictInteger(7);
    rec.PeriodName = f.Text(8, 60);
    MarkTeacher(rec.ReplacementTeacherCode);
    MarkTeacher(rec.AbsentTeacherCode);
  });
}

int TYDChG::InsertYardDutyChangesToTimetableTodayStringGrid(TAdvStringGrid& sg, const QString& TchrCode) const {
  if (fRecs.isEmpty() || sg.RowCount() < 2) return sg.RowCount();
  for (const TRec& rec : fRecs) {
    if (rec.ReplacementTeacherCode != TchrCode) continue;
    // The grid heads its rows with the period headings of the day, which follow the period-name setting.
    int row = RowOfHeading(sg, PrdG->FindTTPeriodHeadingToday(DyG->CurrentDay(), rec.Period));
    if (row < 0) row = RowOfHeading(sg, rec.PeriodName);
    if (row < 0) continue;
    row = InsertYardDutyRow(sg, row, rec.Precedes, rec.SessionName, rec.AreaName);
    sg.SetCells(4, row, "Take due to the absence of " + TeacherShown(rec.AbsentTeacherCode));
  }
  return sg.RowCount();
}

void TYDChG::AddTeacherReplacementToTimetableTodayStringGrid(TAdvStringGrid& sg, const QString& TchrCode) const {
  if (fRecs.isEmpty() || sg.RowCount() < 2) return;
  for (const TRec& rec : fRecs) {
    if (rec.AbsentTeacherCode != TchrCode) continue;
    const int row = RowOfSession(sg, rec.SessionName);
    if (row >= 0) sg.SetCells(4, row, "Absent: Taken by " + TeacherShown(rec.ReplacementTeacherCode));
  }
}

// Cancelled yard duties.

void TYDCanG::ReadNCanYDuty(const QStringList& sl) {
  ReadRecords(sl, fRecs, false, [](const TFields& f, TRec& rec) {
    rec.Period = f.StrictInteger(1);
    rec.TeacherCode = f.Text(2, 15);
    rec.AreaNo = f.StrictInteger(3);
    rec.Precedes = f.Field(4) == "1";
    rec.Session = f.StrictInteger(5);
    MarkTeacher(rec.TeacherCode);
  });
}

bool TYDCanG::IfCancelled(const QString& ATeacherCode, const QString& AArea, const QString& ASessionName) const {
  const int duty =
      YDG->FindRecNoFromTeacherCodeAreaNameAndSessionName(DyG->CurrentDay(), ATeacherCode, AArea, ASessionName);
  if (duty == 0) return false;
  const TYDG::TRec yd = YDG->Rec(duty);
  for (const TRec& rec : fRecs)
    if (rec.TeacherCode == ATeacherCode && rec.AreaNo == yd.AreaNo && rec.Session == yd.SessionNo &&
        rec.Period == yd.PeriodNo && rec.Precedes == yd.Precedes)
      return true;
  return false;
}

// Calendar activities at yard-duty sessions.

void TTchrYDCAG::ReadNYDActivity(const QStringList& sl) {
  ReadRecords(sl, fRecs, false, [](const TFields& f, TRec& rec) {
    if (!MarkTeacher(f.Field(1))) return;
    rec.Teacher = f.Text(1, 15);
    rec.PeriodNo = f.Integer(2, 0);
    rec.ActivityName = f.Field(3);
    rec.Precedes = f.Field(4) == "B";
    rec.SessionName = f.Field(8);
  });
}

int TTchrYDCAG::InsertYardDutyCalendarActivities(TAdvStringGrid& sg, const QString& TchrCode) const {
  if (fRecs.isEmpty() || sg.RowCount() < 2) return sg.RowCount();
  for (const TRec& rec : fRecs) {
    if (rec.Teacher.isEmpty() || rec.Teacher != TchrCode) continue;
    int row = RowOfHeading(sg, rec.SessionName);
    if (row < 0) row = RowOfHeading(sg, PrdG->FindTTPeriodHeadingToday(DyG->CurrentDay(), rec.PeriodNo));
    if (row < 0) continue;
    if (!rec.Precedes) {
      ++row;
      InsertGridRow(sg, row, false);
      sg.SetCells(0, row, rec.SessionName);
    }
    const QString activity = "Calendar Activity " + rec.ActivityName;
    const QString held = sg.Cells(4, row);
    sg.SetCells(4, row, held.isEmpty() ? activity : held + "; " + activity);
  }
  return sg.RowCount();
}

}  // namespace corvelle
