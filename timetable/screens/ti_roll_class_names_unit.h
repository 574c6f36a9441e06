#pragma once
// The roll-class task: its legend, button states, edits and the deletion of roll classes with their classes.
#include <QString>

class TRollClassTD;

namespace TIRollClassNamesUnit {

void SetColourLegends();
void ButtonsEnabled();
void EditApply(int ACol, int ARow, const QString& Value);
// Whether the roll class may be deleted: refused while a multi roll class group, band, same-teacher set
// or adjacent allocation holds it; asked when it has classes.
bool CheckOnDelete(TRollClassTD* ARollClass);
void DeleteRollClass();
void DeleteAllRollClass();

}  // namespace TIRollClassNamesUnit

void InstallRollClassNamesUnit();
