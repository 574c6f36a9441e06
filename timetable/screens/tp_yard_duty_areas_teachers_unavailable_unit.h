#pragma once
// The yard-duty areas teachers cannot take: one row per teacher, one column per area, "U" where the
// teacher is unavailable for the area.
namespace TPYardDutyAreasTeachersUnavailableUnit {

void ButtonsEnabled();
// Toggles the cursor teacher's unavailability for the cursor column's area.
void Unavailable();
void QuickEditApply();

}  // namespace TPYardDutyAreasTeachersUnavailableUnit

void InstallYardDutyAreasTeachersUnavailableUnit();
