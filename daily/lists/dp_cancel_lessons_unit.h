#pragma once
// The cancel-lessons screen: lessons of the active date that do not take place, one at a time, by roll
// class, by period, by MRCG and with their composite partners, kept in step with the room statuses, the
// teachers' statistics and change statuses and the in-lieu counts of their replacements.
#include <QList>

class TCancelReasonDO;
class TClassTD;
class TGroupTD;
class TPeriodTD;
class TPeriodYardDutySessionTD;
class TTeacherDO;
class TTeacherTD;

namespace DPCancelLessonsUnit {

void FormatDisplay();
void ButtonsEnabled();
void sgDblClick(int ACol, int ARow);
// The lesson of the current cell: its cancellation added or removed.
void CancelClass();
// 0 the current roll class at the current period, 1 the roll class for the day, 2 every class at the period.
void CancelRollClassOrPeriod(int AScope);
void CancelMRCG();
// The current cell's class exists and is in an MRCG.
bool IsAnMRCG();

// The reason of the class's cancellation at another entry of the day; else the one picked in the dialog.
TCancelReasonDO* CancelReasonNoForPeriod(TClassTD* AClass, const TPeriodYardDutySessionTD* ASession);
// The composite classes of the groups taught by one of the teachers, at the period (all the day's
// allocated periods without one).
void CancelCompositeClasses(TCancelReasonDO* AReason, const TPeriodTD* APeriod, const QList<TGroupTD*>& AGroups,
                            const QList<TTeacherTD*>& ATeachers);
void RemoveCancelCompositeClasses(const TPeriodTD* APeriod, const QList<TGroupTD*>& AGroups,
                                  const QList<TTeacherTD*>& ATeachers);
// After a cancellation went: the teacher's counted replacements recounted with his in-lieu credit.
void ResetReplacementInlieuValues(TTeacherDO* ATeacher);

// The lesson grid's legends, shared with the room-edits task: each shown when its flag is set.
void Colourlegends(bool AMRCG, bool ACancelled, bool AAvailabilityChange, bool ACompositeOrShared, bool ANoRoom,
                   bool ASeatDeficit, bool ATeacherAbsent, bool ATeacherChange, bool ARoomEdit, bool ARoomEditsTask);
// The eight colour legends and the three header labels removed.
void ColourlegendsClear();

}  // namespace DPCancelLessonsUnit

namespace DPCancelYardDutiesUnit {

void FormatDisplay();
// The duty of the current cell: cancelled with a picked reason, or restored when its cell is marked.
void CancelYardDuty();
// "Cancelled" while any cell of the grid is marked with "*".
void ColourLegend();

}  // namespace DPCancelYardDutiesUnit

void InstallCancelLessonsUnits();
