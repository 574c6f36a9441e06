/*
 * Keeps a teacher's duties beside the lessons and writes them into two kinds of grid: the load
 * table and today's timetable. Each reader replaces text fields by typed records, and the finders
 * scan those in file order. Loads stay whole numbers in tenths until LoadTenthsText formats them.
 * The load-table methods pass a row number along, so that one list can continue below another.
 */
#include "viewers/version81/data/duties.h"

#include "platform/grid/adv_string_grid.h"
#include "platform/system_info.h"
#include "viewers/version81/data/periods_days.h"
#include "viewers/version81/data/text_files.h"
#include "viewers/version81/global_objects.h"
#include "viewers/version81/ui/grid_helpers.h"

namespace corvelle {

// QString::number writes a point whatever the locale, so replacing it is enough: 25 gives 2.5 with
// the system's separator, 10 gives 1.0.
QString LoadTenthsText(int tenths) {
  return QString::number(tenths / 10.0, 'f', 1).replace(u'.', Platform::DecimalSeparator());
}

int InsertYardDutyRow(TAdvStringGrid& sg, int periodRow, bool precedes, const QString& session, const QString& area) {
  // A preceding duty takes the period's own row and pushes the period down. With P2 in row 2, a
  // duty after it goes to row 3.
  const int row = precedes ? periodRow : periodRow + 1;
  InsertGridRow(sg, row, false);
  sg.SetCells(0, row, session);
  sg.SetCells(1, row, "Yard Duty");
  sg.SetCells(3, row, area);
  return row;
}

// Yard duties.

void TYDG::ReadNYarDuty(const QStringList& sl) {
  ReadRecords(sl, fRecs, true, [](const TFields& f, TRec& rec) {
    rec.SessionName = f.Text(1, 60);
    rec.TeacherCode = f.Text(2, 15);
    rec.DayNo = f.Integer(3, -1);
    rec.PeriodNo = f.Integer(4, -1);
    // Anything other than "0" counts as preceding, an empty field included.
    rec.Precedes = f.Field(5) != "0";
    rec.LoadFraction = f.Integer(6, 0);
    rec.SessionNo = f.Integer(7, 0);
    rec.AreaNo = f.Integer(8, 0);
    rec.AreaName = f.Text(9, 60);
  });
}

int TYDG::FindTotalLoad(const QString& TchrCode) const {
  int total = 0;
  for (const TRec& rec : fRecs)
    if (rec.TeacherCode == TchrCode) total += rec.LoadFraction;
  return total;
}

// ARow is the last row in use, so it is raised before each write. The answer is the last row
// written, or ARow unchanged when the teacher has no duty.
int TYDG::AddToTeacherLoadStringGrid(TAdvStringGrid& sg, int ARow, const QString& TchrCode) const {
  for (const TRec& rec : fRecs) {
    if (rec.TeacherCode != TchrCode) continue;
    ++ARow;
    sg.SetCells(0, ARow, rec.SessionName);
    sg.SetCells(1, ARow, rec.AreaName);
    sg.SetCells(2, ARow, LoadTenthsText(rec.LoadFraction));
  }
  return ARow;
}

int TYDG::InsertYardDutyToTimetableTodayStringGrid(TAdvStringGrid& sg, const QString& TchrCode) const {
  if (fRecs.isEmpty() || sg.RowCount() < 2) return sg.RowCount();
  const int today = DyG->CurrentDay();
  for (const TRec& rec : fRecs) {
    if (rec.DayNo != today || rec.TeacherCode != TchrCode) continue;
    // The row is looked up again for each duty because earlier insertions move the periods. After
    // Recess is put in row 3, P3 stands in row 4, and a Lunch that precedes it must go there.
    const int row = RowOfHeading(sg, PrdG->FindTTPeriodHeadingToday(today, rec.PeriodNo));
    // A negative row means the grid has no such period, and the duty is left out.
    if (row >= 0) InsertYardDutyRow(sg, row, rec.Precedes, rec.SessionName, rec.AreaName);
  }
  return sg.RowCount();
}

// Teacher and day are not compared: the first duty with this session name decides.
// ActivityPeriodNo relies on 0 for an unknown name.
int TYDG::FindPeriodNoFromSessionName(const QString& value) const {
  for (const TRec& rec : fRecs)
    if (rec.SessionName == value) return rec.PeriodNo;
  return 0;
}

// Answers a record number counted from 1, or 0 for none. Rec gives an empty record for 0, so the
// accessors can take the answer directly.
int TYDG::FindRecNoFromTeacherCodeAreaNameAndSessionName(int ADayNo, const QString& ATeacherCode,
                                                         const QString& AAreaName,
                                                         const QString& ASessionName) const {
  for (int i = 0; i < fRecs.size(); ++i) {
    const TRec& rec = fRecs.at(i);
    if (rec.DayNo == ADayNo && rec.TeacherCode == ATeacherCode && rec.AreaName == AAreaName &&
        rec.SessionName == ASessionName)
      return i + 1;
  }
  return 0;
}

// Non-timetabled duties.

void TNonTTDtyG::ReadNUnSched(const QStringList& sl) {
  // Field 2 of the line is not used.
  ReadRecords(sl, fRecs, true, [](const TFields& f, TRec& rec) {
    rec.DutyName = f.Text(1, 60);
    rec.DutyLoad = f.Integer(3, 0);
    rec.TeacherCode = f.Text(4, 15);
  });
}

int TNonTTDtyG::FindTotalLoad(const QString& TchrCode) const {
  int total = 0;
  for (const TRec& rec : fRecs)
    if (rec.TeacherCode == TchrCode) total += rec.DutyLoad;
  return total;
}

// Follows the same row convention as the yard duties, so the row answered there can be passed in
// here.
int TNonTTDtyG::AddToTeacherLoadStringGrid(TAdvStringGrid& sg, int ARow, const QString& TchrCode) const {
  for (const TRec& rec : fRecs) {
    if (rec.TeacherCode != TchrCode) continue;
    ++ARow;
    sg.SetCells(0, ARow, "Unscheduled Duty");
    sg.SetCells(1, ARow, rec.DutyName);
    sg.SetCells(2, ARow, LoadTenthsText(rec.DutyLoad));
  }
  return ARow;
}

// Meetings.

void TMtng::ReadNMeeting(const QStringList& sl) {
  ReadRecords(sl, fRecs, true, [](const TFields& f, TRec& rec) {
    rec.TeacherCode = f.Text(1, 15);
    rec.MeetingName = f.Text(2, 60);
    rec.DayNo = f.Integer(3, 0);
    rec.PeriodNo = f.Integer(4, 0);
    rec.Load = f.Integer(5, 0);
  });
}

QString TMtng::FindMeetingNameFromTchrCodeDyNoAndPrdNo(const QString& TchrCode, int DyNo, int PrdNo) const {
  for (const TRec& rec : fRecs)
    if (rec.TeacherCode == TchrCode && rec.DayNo == DyNo && rec.PeriodNo == PrdNo) return rec.MeetingName;
  return QString();
}

// Unavailabilities.

void TUnAvG::ReadNUnAvail(const QStringList& sl) {
  ReadRecords(sl, fRecs, true, [](const TFields& f, TRec& rec) {
    rec.TypeOf = f.Text(1, 1);
    rec.Code = f.Text(2, 15);
    rec.DayNo = f.Integer(3, 0);
    rec.PeriodNo = f.Integer(4, 0);
  });
}

// The type is not part of the match, only code, day and period. It just selects the wording: "N"
// gives "Not at School", all others "Unavailable".
QString TUnAvG::FindReasonFromCodeDyNoAndPrdNo(const QString& Code, int DyNo, int PrdNo) const {
  for (const TRec& rec : fRecs)
    if (rec.Code == Code && rec.DayNo == DyNo && rec.PeriodNo == PrdNo)
      return rec.TypeOf == "N" ? "Not at School" : "Unavailable";
  return QString();
}

}  // namespace corvelle
