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
void OnClose();

int ClassLoadfromTeacherStatsFinalDirectory(TClassTD* AClass, const TTeacherTD* ATeacher, bool AAll);
int ClassLoadfromRollClassStatsFinalDirectory(TClassTD* AClass, const TRollClassTD* ARollClass, bool AAll);
int NoClassesCountedfromTeacherStatsFinalDirectory(TClassTD* AClass, const TTeacherTD* ATeacher, bool AAll);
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

// The statistics routines above that the screen's own issue still replaces.
QStringList PendingTimetableStatisticsRoutines();
