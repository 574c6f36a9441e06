#pragma once
// Other timetable files read for comparison, one set of tables per linked file (its index is its
// order number - 1): the classes with their roll class, block, periods, teacher and room, the
// meetings, yard duties, unscheduled duties and faculties of each teacher code, and the loads the file
// stores for each teacher. Nothing is written back to the files.
#include <QList>
#include <QString>
#include <QStringList>
#include <vector>

class TTeacherTD;

struct TCompareClassTD {
  QString rollClassCode, block, classNameCode, teacherCode, roomCode;
  int periods = 0;
  int load = 0;  // hundredths of a period, per period
};
struct TCompareGroupingTD {  // a meeting or a faculty with its teachers' codes
  QString name;
  QStringList teacherCodes;
};
struct TCompareYardDutyTD {
  QString areaName, teacherCode;
};
struct TCompareUnscheduledDutyTD {
  QString name;
  TTeacherTD* teacher = nullptr;  // the open file's teacher with the duty teacher's code or name
};
struct TCompareTeacherTD {
  QString code;
  int actualLoad = 0, finalLoad = 0;
};

extern std::vector<bool> isReadFileArrayTD;
extern std::vector<QList<TCompareClassTD>> ClassListTDCompareArray;
extern std::vector<QList<TCompareGroupingTD>> MeetingTDListCompareArray;
extern std::vector<QList<TCompareYardDutyTD>> YardDutyTDListCompareArray;
extern std::vector<QList<TCompareUnscheduledDutyTD>> UnscheduledDutyTDListCompareArray;
extern std::vector<QList<TCompareGroupingTD>> FacultyTDListCompareArray;
extern std::vector<QList<TCompareTeacherTD>> TeacherTDListCompareArray;
extern std::vector<QList<TCompareTeacherTD>> TeacherDOListCompareArray;

// Tables for ACount files, all unread.
void CreateObjectsCompareTD(int ACount);
void FreeObjectsCompareTD();
// Reads the file into the tables of the index (growing them when needed); false when it cannot be
// opened as a version-9 timetable or a family cannot be read. A file read once is not read again.
bool ReadDataCompareTD(const QString& AFileName, int ACompare, int AIndex);
