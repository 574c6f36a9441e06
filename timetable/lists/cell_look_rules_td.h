#pragma once
// How the timetable module's displays look: each cell's background, text colour and weight, the heavy
// rules along columns and rows, and the supplementary list's backgrounds. Pure queries apart from
// filling empty header legends; painting never shows a message.
#include <QString>

#include "platform/colors.h"

class TAdvStringGrid;

TColor BrushColorTD(TAdvStringGrid* asg, int ACol, int ARow, const QString& AText, TColor AColour);
TColor FontColorTD(TAdvStringGrid* asg, int ACol, int ARow, const QString& AText, TColor ABrush);
bool FontBoldTD(TAdvStringGrid* asg, int ACol, int ARow);
// FontBoldTD's answer, and the last row of the column down to which it holds.
int FontBoldRunTD(TAdvStringGrid* asg, int ACol, int ARow, bool& bold);
// Whether the current task's background and text-colour rules only answer colours: false for the tasks
// whose rules fill a legend or hand the cell to another unit's rule.
bool LookColoursOnlyTD();
bool DrawColTD(TAdvStringGrid* asg, int ACol);
bool DrawRowTD(TAdvStringGrid* asg, int ACol, int ARow);
TColor BrushColorSuppListTD(TAdvStringGrid* asg, int ACol, int ARow, const QString& AText, TColor AColour);

// Whether another data row of the column holds the same text as sgDuplicateInColumn compares it; the
// answer comes from per-column counts kept for the grid until its shape or a cell changes.
bool DuplicateInColumnTD(TAdvStringGrid* asg, const QString& st, int ACol, int ARow);

// Binds the rules above into the grid framework's rules of the timetable module.
void InstallTimetableCellLookRules();
