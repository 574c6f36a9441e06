#pragma once
// Teacher, room and student timetables: the whole cycle as a day-by-period table, or the published day
// as one row per period with the day's changes merged into "Changes Today"; and a teacher's duties and
// load. The timetable of one item is first loaded into a day-by-period matrix.
#include <QList>
#include <QString>

class TAdvStringGrid;

namespace corvelle {

class TTTableG {
public:
  struct TRec {
    qint32 ClassNo = 0;  // in TClssNmG; 0: no lesson
    qint32 TeacherNo = 0;
    qint32 RoomNo = 0;
    QString RollClassCode;  // up to 15
    QString Other;
  };

  // Room for every day and period of the cycle; every cell emptied.
  void Clear();
  int Days() const { return fDays; }
  int Periods() const { return fPeriods; }
  bool InMatrix(int day, int period) const { return day >= 1 && day <= fDays && period >= 1 && period <= fPeriods; }
  TRec& Cell(int day, int period) { return fRecs[Index(day, period)]; }
  const TRec& Cell(int day, int period) const;

private:
  int Index(int day, int period) const { return (day - 1) * fPeriods + (period - 1); }

  int fDays = 0;
  int fPeriods = 0;
  QList<TRec> fRecs;
};

TTTableG& TTTable();

// The current item's timetable into the matrix; false when its file has no line at all.
bool LoadTeacherTimetable();
bool LoadRoomTimetable();
bool LoadStudentTimetable();

QString MatrixClassName(int day, int period, bool FullName);
QString MatrixTeacherName(int day, int period, bool FullName);
QString MatrixRoomName(int day, int period, bool FullName);
QString MatrixRollClass(int day, int period);

int ListingRow(int index, bool Listing);  // the first of three rows per slot when listing
// The text into the cell: nothing when it is empty or already there; " and " between texts.
void AddToCell(TAdvStringGrid& grid, int col, int row, const QString& text);
void SetCycleHeadings(TAdvStringGrid& grid, bool Transpose, bool Listing);

void ListTeacherTimetableCycle(TAdvStringGrid& grid);
void ListRoomTimetableCycle(TAdvStringGrid& grid);
void ListStudentTimetableCycle(TAdvStringGrid& grid);
void ListTeacherTimetableToday(TAdvStringGrid& grid);
void ListRoomTimetableToday(TAdvStringGrid& grid);
void ListStudentTimetableToday(TAdvStringGrid& grid);
void ListTeacherDutiesAndLoad(TAdvStringGrid& grid);

}  // namespace corvelle
