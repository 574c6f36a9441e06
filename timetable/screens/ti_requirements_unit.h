#pragma once
// The requirements task: the sheets in the select-item pane, the button states, cell edits, the row
// actions, Create/Update from the data, saving and removing the sheet file, and the question about
// unsaved edits before the sheet is left.
#include <QString>
#include <QStringList>

class TAdvStringGrid;

namespace TIRequirementsUnit {

// The task's entry; from the comparison, the sheet comes back as it stands, with the cursor kept.
void FormatDisplay(bool AFromCompare);
void HeaderButtonsVisible(bool AVisible);
void ButtonsEnabled();
bool EditApply(int acol, int arow, const QString& Value);  // false: discarded
void QuickEditApply(int acol, int arow, const QString& value);
void addOnRow();
void deleteRow();  // the cursor row
void copyRow();
void moveRowUp();
void moveRowDown();
void refresh();
void saveTheFile();
void createUpdateData();
void sortOrder();  // on the cursor column
void DeleteTheFile();
bool checkDisplayBeforeLeaving();  // true: the sheet may be left

// The Constraint Report. Rows are display rows of the grid.
void clearToSelect(const QString& tableName);
void ChangeFromConstraintReport(int arow);
void ChangeToConstraintReport(int arow);
void EditTheConstraintReportResult(int arow);
void ConnectConstraintRow(TAdvStringGrid* Asg);  // Asg: the supplementary list
void getDetails(int acol, int arow);            // the pickers of the Students sheet

// Sign-off: the marks on the rows, and the "Sign Off " and "Sign Off2 " copies of the timetable file
// beside it, rotated through the scratch name "mxt.yz1".
void signOnOff();
void signOffFiles();
void CompareFiles();  // the teachers against the sign-off copies, on the second form
QString SignOffCopy(int ANumber);  // 1 the latest copy, 2 the one before it; full names
// The teacher comparison against the sign-off copies.
void CompareFiles();

}  // namespace TIRequirementsUnit

// The shell's file copy (it refuses a copy onto itself and asks before replacing), installed by the shell.
using TFileCopy = bool (*)(const QString& ASource, const QString& ATarget);
extern TFileCopy RequirementsFileCopy;

// The requirements actions still to come, each with the issue that brings it.
QStringList PendingRequirementsActions();

void InstallRequirementsUnit();
