#pragma once
// The walks over the timetable that the school-system exporters share, the values they take from a
// lesson, and the prompts whose answers are remembered in the user's settings.
#include <QDateTime>
#include <QString>
#include <functional>

class TClassTD;
class TClassNameTD;
class TPeriodTD;
class TRollClassTD;
class TRoomTD;
class TStudentTD;
class TTeacherTD;
class TYearLevelTD;

// A class at a period its group is allocated to, with the class name, teacher and room of that period.
struct TLesson {
  TClassTD* Class = nullptr;
  TPeriodTD* Period = nullptr;
  TClassNameTD* ClassName = nullptr;
  TTeacherTD* Teacher = nullptr;
  TRoomTD* Room = nullptr;
};
using TLessonVisit = std::function<void(const TLesson&)>;

// Class by class, each in period-list order; a class name missing or blanked at the period is no lesson.
void ForEachLessonByClass(const TLessonVisit& AVisit);
// Group by group, each allocated period in the group's order, then the group's class groups and classes.
void ForEachLessonByAllocation(const TLessonVisit& AVisit);
// Every student with every class of the student's combined class list.
void ForEachEnrolment(const std::function<void(TStudentTD*, TClassTD*)>& AVisit);
// The lesson of a (class, period) pair; false when there is none.
bool LessonAt(TClassTD* AClass, TPeriodTD* APeriod, TLesson& ALesson);

QString DayNoStr(const TPeriodTD* APeriod);  // the order number of the period's day, "0" when not positive
int RawDayNo(const TPeriodTD* APeriod);      // that order number as it is; 0 without a day
int PeriodNo(const TPeriodTD* APeriod);
TRollClassTD* RollClassOfClass(const TClassTD* AClass);
TYearLevelTD* YearLevelOfClass(const TClassTD* AClass);

// Asks for a value the timetable does not hold, offering the one remembered under AValueName in the
// user's settings, and remembers the accepted answer. False on Cancel.
bool RememberedString(const QString& AValueName, const QString& ADefault, const QString& ACaption,
                      const QString& APrompt, int AMax, QString& AAnswer);
bool RememberedInteger(const QString& AValueName, int ADefault, const QString& ACaption, const QString& APrompt,
                       int AMin, int AMax, int& AAnswer);
bool RememberedDate(const QString& AValueName, const QDateTime& ADefault, const QString& ACaption,
                    const QString& APrompt, QDateTime& AAnswer);
