#pragma once
// The options file's parameters: spare field titles, how grid class codes are formed, the students'
// default units, the proposed lines and the sub-grids with the last line of each.
#include <QString>

namespace SIParametersUnit {

extern bool UpdateStudentDefaultUnits;
extern bool UpdateSubGridLinesOnGrid;
extern int AStudentDefaultUnits;

void FormatDisplay();
void SetColourLegends();
bool EditApply(int ACol, int ARow, const QString& Value);
bool CheckOnClose();
// The proposed lines shared out evenly among ANoSubGrids sub-grids; nothing for one sub-grid or fewer.
void SetListLineNOSOnGridSO(int ANoSubGrids);

}  // namespace SIParametersUnit

void InstallParametersUnit();
