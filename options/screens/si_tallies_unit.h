#pragma once
// The tallies task (each sub-grid option's maximum class size, teachers, classes, lines and Auto Create,
// beside its nomination counts) and the conflict matrix task (students nominating two options, narrowed
// to those nominating a set of extra options).
//
// Tallies grid columns: 0 the sub-grid option's order number, 3 "Max Class", 4 "Teachers", 5 "Classes",
// 6 "Lines", 7 "Auto Create", 8 "Exc" (nominations without reserves).
#include <QList>
#include <QString>

class TOptionSbSO;
class TStudentSO;

namespace SITalliesUnit {

extern bool MaxClassActive;  // some displayed row has a maximum class size

// Classes (or lines) needed for that many students at that maximum: 0 when either is not positive.
int NoClassesLines(int MaxClass, int NoStdnts);

void FormatDisplay();
void ButtonsEnabled();
void SetColourLegends();
bool EditApply(int ACol, int ARow, const QString& Value);
void QuickEditApply(int ACol, int ARow, const QString& Value);
bool CheckOnClose();
void ClassesToBeStaffedLabel();  // label 1: the teachers the included options need

void CalcNoClasses();
void CalcNoClassesAll();
void CalcLines();
void CalcNoLinesAll();
void Teachers();
void AutoCreateOptions();

}  // namespace SITalliesUnit

namespace SIConflictMatrixUnit {

void FormatDisplay();
// The students behind a matrix cell, for the supplementary list; empty when none.
QList<TStudentSO*> StudentListFromCell(int ACol, int ARow);
QString ExtraOptionsLabel();  // the extra options' names, cut after 200 characters
void AddExtraOptions();
// The extra options once chosen; the matrix is rebuilt.
void SetExtraOptions(const QList<TOptionSbSO*>& AOptions);

}  // namespace SIConflictMatrixUnit

// Binds both tasks' routines and buttons.
void InstallTalliesUnit();
