#pragma once
// The processing and report tasks that show a result list: each sets its header up before its list is
// built and carries the few actions of its task (selecting the students or options shown, editing the
// grid report, keeping students out of a class, viewing all students' options in one table).
#include <QString>

class TClassSO;

namespace SPSRReportsUnit {

void FormatDisplay();
void SetColourLegends();
void ButtonsEnabled();
void SelectStudents();
void SelectOptions();
void NotAssign();
void ViewAsTable();
// The not-assign form: a paste or quick edit into column 1 lets students be assigned to the class again,
// into column 2 keeps them out of it.
void PasteFromClipboard();
void QuickEditApply(int ACol, int ARow, const QString& Value);
extern TClassSO* ClassSOUnit;  // the class whose students are being kept out

}  // namespace SPSRReportsUnit

namespace SPEditGridReportUnit {

void FormatDisplay();
void ButtonsEnabled();
void EditCell();
void QuickEditApply(int ACol, int ARow, const QString& Value);
void FindReplaceRollClass();
// Every class whose name (in the dialog's name format) is chosen loses all its students.
void RemoveStudents();
void RemoveStudentsFromClasses(const QStringList& AClassNames, int ANameFormat);

}  // namespace SPEditGridReportUnit

void InstallReportsUnits();
