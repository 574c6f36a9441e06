/*
 * Turns the day's published lines about students and rooms into records and answers questions on
 * them by a linear scan in which the first match wins. The readers look up students, rooms,
 * yard-duty sessions and periods while reading, so those lists and the current day must be set
 * beforehand. Known students and rooms are marked as changed today, and their codes are taken from
 * the lists. Attendance changes are also merged into the columns of today's class lists.
 */
#include "viewers/version81/data/daily_students.h"

#include "platform/grid/adv_string_grid.h"
#include "viewers/version81/data/duties.h"
#include "viewers/version81/data/periods_days.h"
#include "viewers/version81/data/students.h"
#include "viewers/version81/data/teachers_rooms_classes.h"
#include "viewers/version81/data/text_files.h"
#include "viewers/version81/global_objects.h"
#include "viewers/version81/ui/grid_helpers.h"

namespace corvelle {

int ActivityPeriodNo(const QString& sessionOrPeriod) {
  // The publisher names a period by its code and a yard-duty session by day code and session name.
  const int sessionPeriod = YDG->FindPeriodNoFromSessionName(sessionOrPeriod);
  // 0 means no such session, so the text is then tried as a period code of the current day. An
  // empty text skips that second lookup.
  if (sessionPeriod != 0 || sessionOrPeriod.isEmpty()) return sessionPeriod;
  return PrdG->FindPrdNoFromDyNoAndCode(DyG->CurrentDay(), sessionOrPeriod);
}

// Student calendar activities.

void TStdntCAG::ReadNStudAct(const QStringList& sl) {
  ReadRecords(sl, fRecs, false, [](const TFields& f, TRec& rec) {
    const int student = StdntG->FindNumberFromName(f.Field(3), false);
    // Returning here leaves a blank record in the list. It also comes before fields 4 and 5 are
    // touched, so a short line for an unknown student does not throw.
    if (student == 0) return;
    StdntG->SetChangesToday(student, true);
    rec.Code = StdntG->Code(student);
    rec.StartPeriod = f.Text(4, 60);
    rec.EndPeriod = f.Text(5, 60);
    // The period numbers are worked out once, at reading time; a later change of day or yard
    // duties does not alter them.
    rec.StartPeriodNo = ActivityPeriodNo(rec.StartPeriod);
    rec.EndPeriodNo = ActivityPeriodNo(rec.EndPeriod);
    rec.Activity = f.Text(1, 60);
    rec.ActivityCode = f.Text(2, 15);
  });
}

// Both ends count: an activity from a session in period 2 to one in period 4 covers 2, 3 and 4.
// The test for an empty code keeps blank records, which run from 0 to 0, from matching an empty
// student code at period 0.
QString TStdntCAG::FindStudentActivity(const QString& StdntCode, int PrdNo) const {
  for (const TRec& rec : fRecs)
    if (!rec.Code.isEmpty() && rec.Code == StdntCode && rec.StartPeriodNo <= PrdNo && PrdNo <= rec.EndPeriodNo)
      return "Activity: " + rec.Activity;
  return QString();
}

// Room activities.

void TRmCAG::ReadNActivity(const QStringList& sl) {
  fRecs.clear();
  TFields fields;
  for (qsizetype i = 1; i < sl.size(); ++i) {
    fields.Split(sl.at(i));
    const int room = RmG->FindNumberFromName(fields.Field(4), false);
    if (room == 0) continue;
    RmG->SetChangesToday(room, true);
    // A period that is no number becomes 0 and the record is still kept.
    fRecs.append(TRec{RmG->Code(room), fields.Field(1), fields.Integer(2, 0)});
  }
}

QString TRmCAG::FindRoomActivity(const QString& RmCode, int PrdNo) const {
  for (const TRec& rec : fRecs)
    if (rec.Code == RmCode && rec.PeriodNo == PrdNo) return "Activity: " + rec.Activity;
  return QString();
}

// Attendance changes.

void TStdntAttChG::ReadNStudCh(const QStringList& sl) {
  fRecs.clear();
  TFields fields;
  for (qsizetype i = 1; i < sl.size(); ++i) {
    fields.Split(sl.at(i));
    // The student code is the last field used, so a line that is too short throws here, before any
    // student is marked for it.
    const int student = StdntG->FindNumberFromName(fields.Field(10), false);
    if (student == 0) continue;
    StdntG->SetChangesToday(student, true);
    TRec rec;
    rec.Code = StdntG->Code(student);
    // -1 stands for a change without a period number, which AddStudentsAttendanceChanges applies
    // to every lesson of the class.
    rec.Period = fields.Integer(3, -1);
    rec.RollClassCodeNormal = fields.Text(4, 15);
    rec.ClassCodeNormal = fields.Text(5, 15);
    rec.RollClassCodeNew = fields.Text(6, 15);
    rec.ClassCodeNew = fields.Text(7, 15);
    rec.RoomCodeNew = fields.Text(8, 15);
    rec.TeacherCodeNew = fields.Text(9, 15);
    fRecs.append(rec);
  }
}

QString TStdntAttChG::FindStudentAttendanceChange(const QString& StdntCode, const QString& RCNormal,
                                                  const QString& ClssNmNormal, int PrdNo) const {
  for (const TRec& rec : fRecs)
    if (rec.Code == StdntCode && rec.RollClassCodeNormal == RCNormal && rec.ClassCodeNormal == ClssNmNormal &&
        rec.Period == PrdNo)
      return "Attendance change: " + rec.ClassCodeNew + ' ' + rec.RoomCodeNew + ' ' + rec.TeacherCodeNew;
  return QString();
}

void TStdntAttChG::AddStudentsAttendanceChanges(TAdvStringGrid& sg, QList<int>& NoInCol) const {
  if (fRecs.isEmpty() || sg.ColCount() < 2) return;
  // Columns the caller gave no count for start at 0, so their first arrival goes to row 5.
  if (NoInCol.size() < sg.ColCount()) NoInCol.resize(sg.ColCount());
  // A column is one lesson of today, its period heading in row 4: a student arrives in the lessons of the
  // change's period only, as the students of the day's lessons are placed by period.
  const int today = DyG->CurrentDay();
  for (int c = 1; c < sg.ColCount(); ++c) {
    for (const TRec& rec : fRecs) {
      // The heading has to be exactly roll class, one space and class, as in "7A MAT7".
      if (sg.Cells(c, 0) != rec.RollClassCodeNew + ' ' + rec.ClassCodeNew) continue;
      if (rec.Period > 0 && sg.Cells(c, 4).compare(PrdG->FindTTPeriodHeadingToday(today, rec.Period),
                                                   Qt::CaseInsensitive) != 0)
        continue;
      const QString text = StdntG->FindListNameFromNumber(StdntG->FindNumberFromName(rec.Code, false), true) + " (new)";
      bool listed = false;
      // The whole column is searched, so two changes that bring the same student to one lesson add
      // a single entry.
      for (int r = 0; r < sg.RowCount() && !listed; ++r) listed = sg.Cells(c, r).compare(text, Qt::CaseInsensitive) == 0;
      if (listed) continue;
      ++NoInCol[c];
      // Student n of a column stands in row n + 4. With 7 rows, a third student needs row 7, so
      // the grid grows to 8 rows.
      if (sg.RowCount() <= NoInCol[c] + 4) sg.SetRowCount(NoInCol[c] + 5);
      sg.SetCells(c, NoInCol[c] + 4, text);
    }
  }
}

bool TStdntAbsG::FindIfStudentAbsent(const QString& StdntCode, int PrdNo) const {
  for (const TRec& rec : fRecs)
    if (rec.Code == StdntCode && (rec.Period == 0 || rec.Period == PrdNo)) return true;
  return false;
}

}  // namespace corvelle
