#pragma once
// The edit-timetable task: one day of the allocated timetable as class rows by periods, in which the
// teacher, room or class name of one class is changed, blanked or put back for one period only; it
// also gives rooms to unroomed lessons automatically and opens the teacher and room availability
// windows of a class.
#include <QString>

#include "platform/colors.h"

class TAdvStringGrid;
class TClassTD;
class TPeriodTD;
class TRollClassTD;
class TRoomTD;

namespace TPEditTimetableUnit {

constexpr TColor kEditYellow = 65535;
constexpr TColor kNotAssigned = 12639424;
constexpr TColor kClashRed = 255;
constexpr TColor kBlankAqua = 16776960;
constexpr TColor kSharedGrey = 10530498;

void FormatDisplay();
void ButtonsEnabled();
void OnClose();
void sgClick();
void ShowTimetable();

// The period of the cursor column on the shown day, made the current period and day; null off a period.
TPeriodTD* GetPeriod();
// The class at the cursor row in the period.
TClassTD* GetClass(const TPeriodTD* APeriod);
// The roll class whose code stands in column 0 of the row or of the nearest row above with one.
TRollClassTD* GetRollClass(int ARow);

bool EditCell();
void EditTeacher(TPeriodTD* APeriod, TClassTD* AClass);
void EditClassName(TPeriodTD* APeriod, TClassTD* AClass);
void EditRoom(TPeriodTD* APeriod, TClassTD* AClass);
void BlankTeacher(TPeriodTD* APeriod, TClassTD* AClass);
void BlankRoom(TPeriodTD* APeriod, TClassTD* AClass);
void BlankClassName(TPeriodTD* APeriod, TClassTD* AClass);
void BlankCell();
void UndoEdit();
void UndoAllEdits();
void UndoClassNameEdits();
void UndoRoomEdits();
void UndoTeacherEdits();
void RUROnOffList();
void RoomOnOffList();
void TeacherOnOffList();

TColor BrushColorEditTimetable(TAdvStringGrid* asg, int ACol, int ARow, const QString& AText, TColor ADefault);
// AStart is the text colour chosen for the cell's background (white on a dark one).
TColor FontColorEditTimetable(TAdvStringGrid* asg, int ACol, int ARow, const QString& AText, TColor AStart);
// The header legends of the grid, one per flag that is set.
void ColourLabels(bool AEdit, bool ANotAssigned, bool AClash, bool ABlank, bool ASeatDeficit, bool AShared);

// A per-period room edit, not automatic, when a room is given.
void AssignRoom(TPeriodTD* APeriod, TClassTD* AClass, TRoomTD* ARoom);
// Asks which lessons need rooms, runs the passes of that choice and rebuilds the display.
void AssignRooms();
// The passes of a choice of the dialog (0 double periods of room usage records ... 3 all lessons).
void AssignRoomsFor(int AWhich);

}  // namespace TPEditTimetableUnit

void InstallEditTimetableUnit();
