#pragma once
// The master, faculty and room-usage-record timetables of a day (or of all days): the header, and the
// colouring of the cells of groups that belong to a multi roll class group by that group's colour.
#include <QString>

#include "platform/colors.h"

class TAdvStringGrid;
class TRollClassTD;
class TYearLevelTD;

namespace TRMasterTimetablesUnit {

void FormatDisplay();
// The background of a class cell: the colour of the first class group of the group allocated there
// when that group is part of a multi roll class group; otherwise ADefault. Also the staff viewer's rule.
TColor BrushColorMasterTimetables(TAdvStringGrid* asg, int ACol, int ARow, const QString& AText, TColor ADefault);
// The text colour of such a cell; white on a dark cell, else the window text, for other cells.
TColor FontColorMasterTimetable(TAdvStringGrid* asg, int ACol, int ARow, const QString& AText, TColor AColour);
// The included roll class of the year level whose class rows hold the offset (from 1) into the year
// level's rows; none past its last row.
TRollClassTD* GetRC(const TYearLevelTD* AYearLevel, int AOffset);

}  // namespace TRMasterTimetablesUnit

void InstallMasterTimetablesUnit();
