#pragma once
// The daily module's cell looks: background and font colours, bold cells and the thick separator lines
// of its displays.
#include <QString>

#include "platform/colors.h"

class TAdvStringGrid;
class TClassTD;
class TPeriodTD;
class TPeriodYardDutySessionTD;
class TRoomTD;

namespace LookDO {
constexpr TColor cLilac = 0xFFEAFF;  // completed, past
constexpr TColor cRose = 0xA99BE1;   // excess, shortfall
constexpr TColor cTaupe = 0xA0AEC2;  // shared
}  // namespace LookDO

TColor BrushColorDO(TAdvStringGrid* asg, int ACol, int ARow, const QString& AText, TColor AColour);
// A room's cell at one session (cream for a yard-duty session), by its status there.
TColor BrushColorRoomAvailabilityDO(TPeriodYardDutySessionTD* APeriodYardDutySession, TRoomTD* ARoom,
                                    TAdvStringGrid* asg, const QString& AText, TColor AColour, int ARow, int ACol);
TColor FontColorDO(TAdvStringGrid* asg, int ACol, int ARow, const QString& AText, TColor ABrush);
bool FontBoldDO(TAdvStringGrid* asg, int ACol, int ARow);
bool DrawRowDO(TAdvStringGrid* asg, int ARow);
bool DrawColDO(TAdvStringGrid* asg, int ACol);
// The colour of a date cell against today and the active date, with its legend.
TColor ColourDatesDO(int ADate);

// The lesson of a cell of the lesson grid: three columns per period (class, room, teacher) after the roll
// class column, the class found from the period and the grid row; what is not found stays null.
struct TLessonCell {
  TPeriodTD* period = nullptr;
  TPeriodYardDutySessionTD* session = nullptr;
  TClassTD* clss = nullptr;
};
TLessonCell LessonCell(int ACol, int ARow);

// Binds them into the grid framework.
void InstallDailyCellLookRules();
