#pragma once
// The timetable statistics screen: per teacher and per roll class, the classes as entered and the
// (class, period) pairs as taught, with the load, class and student figures the statistics lists show.
#include <QList>
#include <QStringList>

class TClassTD;
class TPeriodTD;
class TRollClassTD;
class TTeacherTD;

namespace TRTimetableStatisticsUnit {

struct TClassPeriod {
  TClassTD* fClassTD = nullptr;
  TPeriodTD* fPeriodTD = nullptr;
};

// Each builder fills its table only while it is empty.
void CreateTeacherStatsInfoDictionary();
void CreateTeacherStatsFinalDirectory();
void CreateRollClassStatsInfoDictionary();
void CreateRollClassStatsFinalDirectory();
// Frees the four tables; the next figures build them again.
void FreeStatisticsDictionaries();

// The task callbacks: the header, then the list from tables built afresh; a click on a teacher (roll
// class) row makes it current and shows its classes; leaving the teacher (roll class) statistics frees
// the tables that task built.
void FormatDisplay();
void sgClick(int ACol, int ARow);
void OnClose();
// The statistics colour nothing that a legend explains: every legend is taken away.
void SetColourLegends();

// Whether the teacher's first included pair of the period is of another class.
bool IfTeacherClashStatistics(const TTeacherTD* ATeacher, const TClassTD* AClass, const TPeriodTD* APeriod);

int ClassLoadfromTeacherStatsFinalDirectory(TClassTD* AClass, const TTeacherTD* ATeacher, bool AAll);
int ClassLoadfromRollClassStatsFinalDirectory(TClassTD* AClass, const TRollClassTD* ARollClass, bool AAll);
int NoClassesCountedfromTeacherStatsFinalDirectory(TClassTD* AClass, const TTeacherTD* ATeacher, bool AAll);
// The roll class's pairs of the class with an included name: not a clash for its teacher then (counted),
// or all of them (total).
int NoClassesCountedfromRollClassStatsFinalDirectory(TClassTD* AClass, const TRollClassTD* ARollClass);
int NoClassesTotalfromRollClassStatsFinalDirectory(TClassTD* AClass, const TRollClassTD* ARollClass);
int NoStudentClassesCountedfromTeacherStatsFinalDirectory(TClassTD* AClass, const TTeacherTD* ATeacher, bool AAll);
int NoStudentClassesCountedfromRollClassStatsFinalDirectory(TClassTD* AClass, const TRollClassTD* ARollClass,
                                                            bool AAll);
// The teacher's class load as taught over the included class names, from the same pass: per period the first
// class the teacher takes there, as TTeacherTD::ClassLoadFinalSelectedClasses(false) reads it.
int TeacherClassLoadFinalSelectedClasses(const TTeacherTD* ATeacher);
// The teacher's (class, period) pairs as taught, in period order.
QList<TClassPeriod> TeacherPairsFinal(const TTeacherTD* ATeacher);
QList<TClassTD*> TeacherClassListFinal(const TTeacherTD* ATeacher);
QList<TClassTD*> RollClassClassListFinal(const TRollClassTD* ARollClass);
// The classes as entered; empty until the info table is built.
QList<TClassTD*> TeacherClassListInfo(const TTeacherTD* ATeacher);
QList<TClassTD*> RollClassClassListInfo(const TRollClassTD* ARollClass);
int TeacherClassLoadInfo(const TTeacherTD* ATeacher, bool AAll);
int TeacherClassLoadFinal(const TTeacherTD* ATeacher, bool AAll);
int TeacherNoStudentClassesCountedInfo(const TTeacherTD* ATeacher);
int TeacherNoStudentClassesCountedFinal(const TTeacherTD* ATeacher);
int RollClassStudentLoadInfo(const TRollClassTD* ARollClass);
int RollClassStudentLoadFinal(const TRollClassTD* ARollClass);
int RollClassClassLoadInfo(const TRollClassTD* ARollClass);
int RollClassClassLoadFinal(const TRollClassTD* ARollClass);
int RollClassNoStudentClassesCountedInfo(const TRollClassTD* ARollClass);
int RollClassNoStudentClassesCountedFinal(const TRollClassTD* ARollClass);

}  // namespace TRTimetableStatisticsUnit

// The statistics routines above that are still stand-ins (none now; kept for the listing tests).
QStringList PendingTimetableStatisticsRoutines();

void InstallTimetableStatisticsUnit();
