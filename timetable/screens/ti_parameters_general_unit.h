#pragma once
// The file-level parameters: teacher spare-field titles, default values and the school's sites.
#include <QString>

namespace TIParametersGeneralUnit {

// The default proposed load when the display was formatted.
extern int TeacherProposesLoadUnit;

void FormatDisplay();
void EditApply(int ACol, int ARow, const QString& Value);
bool CheckOnClose();  // true: the task may be left
void SetDuplicateSpareFieldsColourLegends();

}  // namespace TIParametersGeneralUnit

void InstallParametersGeneralUnit();
