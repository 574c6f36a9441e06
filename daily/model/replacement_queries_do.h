#pragma once
// Replacements of the active date found by absent teacher, replacement teacher, class, the replaced
// teacher's code or the activity's code; whether a class or a yard duty needs a replacement at all; and
// the renaming of an activity code in the replacements. Teachers match by code, classes by group-row
// id, entries by EqualTo.
#include <QList>
#include <QString>

class TClassTD;
class TPeriodTD;
class TPeriodYardDutySessionTD;
class TTeacherReplacementDO;
class TTeacherTT;
class TYardDutyTD;

TTeacherReplacementDO* TeacherReplacementObjFromAbsentTeacherAndPeriodYardDutySession(
    const TTeacherTT* ATeacher, const TPeriodYardDutySessionTD* AEntry);
TTeacherReplacementDO* TeacherReplacementObjFromAbsentTeacherAndPeriodYardDutySessionAndClass(
    const TTeacherTT* ATeacher, const TPeriodYardDutySessionTD* AEntry, const TClassTD* AClass);
// Never a replacement whose replacement teacher is its own absent teacher.
TTeacherReplacementDO* TeacherReplacementObjFromReplacementTeacherAndPeriodYardDutySession(
    const TTeacherTT* ATeacher, const TPeriodYardDutySessionTD* AEntry);
// Those of the previous look-up that are valid (statuses not created); the caller owns the list only.
QList<TTeacherReplacementDO*> TeacherReplacementListFromReplacementTeacherAndPeriodYardDutySession(
    const TTeacherTT* ATeacher, const TPeriodYardDutySessionTD* AEntry);
TTeacherReplacementDO* TeacherReplacementObjFromClassAndPeriod(const TClassTD* AClass, const TPeriodTD* APeriod);
TTeacherReplacementDO* TeacherReplacementObjFromRefTeacherCodeAndPeriodYardDutySession(
    const QString& ATeacherCode, const TPeriodYardDutySessionTD* AEntry);
TTeacherReplacementDO* TeacherReplacementObjFromRefTeacherCodePeriodYardDutySessionAndActivityCode(
    const QString& ATeacherCode, const QString& AActivityCode, const TPeriodYardDutySessionTD* AEntry);
bool IfTeacherTakesAReplacement(const TTeacherTT* ATeacher);

// A sharing member is still composite while a member listed before it still runs (by teacher with
// ACheckingTeacher, else by room).
bool IsClassStillComposite(const TClassTD* AClass, const TPeriodTD* APeriod, bool ACheckingTeacher);
// A class that does not share (but is in a composite) leads one while another member still runs.
bool IsClassPartOfAComposite(const TClassTD* AClass, const TPeriodTD* APeriod, bool ACheckingTeacher);
bool ClassRequiresReplacement(const TClassTD* AClass, const TPeriodYardDutySessionTD* AEntry, bool AShowComposites);
bool YardDutyRequiresReplacement(const TYardDutyTD* AYardDuty, const TPeriodYardDutySessionTD* AEntry);
// What the teacher takes at a period (a yard-duty session): the timetabled class (duty) unless cancelled
// or the teacher is away, else the class (duty) of a replacement the teacher takes there.
TClassTD* ClassFromTeacherAndPeriodYardDutySession(const TTeacherTT* ATeacher, const TPeriodYardDutySessionTD* AEntry);
TYardDutyTD* YardDutyFromTeacherAndPeriodYardDutySession(const TTeacherTT* ATeacher,
                                                         const TPeriodYardDutySessionTD* AEntry);

// Every replacement with the old activity code gets the new one; nothing for an empty or unchanged code.
void UpdateTeacherReplacementActivityCode(const QString& AOldCode, const QString& ANewCode);
