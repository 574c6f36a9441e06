#pragma once
// The eleven option-constraint tasks: eight keep groups of sub-grid options (one grid column per group:
// row 1 its note, the options below), two keep the grid lines each option must or must not be on, one
// keeps the minimum and maximum lines of each single-sub-grid option on every sub-grid (columns 4 on, a
// minimum and a maximum column per sub-grid).
#include <QList>
#include <QString>

class TOC;
class TOptionSbSO;

namespace SIOptionConstraintsUnit {

void FormatDisplay();
void ButtonsEnabled();
void SetColourLegends();  // the sub-grid constraints task's "Edit" legend
void sgClick(int ACol, int ARow);
bool EditApplyNote(int ACol, int ARow, const QString& Value);
bool EditApplySubGridConstraints(int ACol, int ARow, const QString& Value);
bool CheckOnClose();

// The group's number for these options: taken at once when its bounds meet, else asked. AGroup is the
// group being edited, null when adding. -1 after Cancel.
int InputConstraintNumber(const QList<TOptionSbSO*>& AOptions, const TOC* AGroup);
// The joins tasks of a file with several sub-grids: the options on several sub-grids must all be on one
// sub-grid number; false, with the message, otherwise.
bool SubgridCheck(const QList<TOptionSbSO*>& AOptions, bool AEdit);

void AddGroup();
void EditGroup();
void DeleteGroup();
void DeleteAllGroups();
void EditLinesSubGrids(int ACol, int ARow);
void EditLinesSubGridsMultiOptions();
void UndoSubGridConstraintEdit();
void UndoAllSubGridConstraintEdit();

}  // namespace SIOptionConstraintsUnit

// Binds the tasks' routines and buttons.
void InstallOptionConstraintsUnit();
