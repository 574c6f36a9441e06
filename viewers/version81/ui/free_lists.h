#pragma once
// Who or what is free in each period of a day: teachers, rooms or students, on the published day with
// its changes or on a chosen cycle day from the timetable alone; and the teachers of the current student
// with the classes they take the student for.
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>

class TAdvStringGrid;

namespace corvelle {

class TTTableFreeG {
public:
  struct TRec {
    qint32 PeriodNo = 0;
    QString ItemCode;       // up to 15
    QString RollClassCode;  // up to 15
    QString ClassCode;      // up to 15
  };
  void Clear();
  void Append(const TRec& rec);
  int Length() const { return int(fRecs.size()); }
  // The first lesson of the item in the period; null when it is free of lessons.
  const TRec* Find(const QString& code, int period) const;

private:
  QList<TRec> fRecs;
  QHash<QPair<QString, int>, int> fFirst;
};

TTTableFreeG& TTableFree();

bool LoadTeachersBusy();
bool LoadRoomsBusy();
bool LoadStudentsBusy();

bool IfTeacherFree(int TchrNo, int PrdNo);
bool IfRoomFree(int RmNo, int PrdNo);
bool IfStudentFree(int StdntNo, int PrdNo);

// Whether a teacher's change note says only that the teacher had the lesson.
bool NoteSaysHadALesson(const QString& note);

void ListTeachersFree(TAdvStringGrid& grid);
void ListRoomsFree(TAdvStringGrid& grid);
void ListStudentsFree(TAdvStringGrid& grid);
void ListStudentTeachers(TAdvStringGrid& grid);

}  // namespace corvelle
