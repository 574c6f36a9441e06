#pragma once
// The staffing result in the second form: the Restore and Edit buttons per tab, the hand edits of one
// proposed class or yard-duty teacher, and the clash information of a clicked class. Closing the form
// confirms the proposal (bound into the second form's slots).
#include <QString>
#include <QStringList>

class TClassTD;
class TTeacherTD;

namespace AutoStaffUnit {

bool CellActive(int ACol, int ARow);
void ButtonsEnabled();
void sgClick();
void EditTeacherinClass();
void EditTeacherInYardDuty();
// The yard-duty display's Auto Staff: the staffing of its duties, shown in the second form.
void AutoStaffYardDuties();
// Restore and redraw the result.
void RestoreTeachersShown();
// Why the teacher can or cannot take the class: 1 nothing, 3 a clash, 4 unavailable, 5 both. With
// verbose every finding goes into sl, else the scan stops at the first of each kind.
int classTeachIndex(QStringList* sl, TClassTD* cls, TTeacherTD* teech, bool verbose, bool pre);
void ClashInformation();

}  // namespace AutoStaffUnit

void InstallAutoStaffUnit();
