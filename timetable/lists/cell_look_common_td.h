#pragma once
// What the look rules of the timetable displays share: the colours they paint, the cell being asked
// about and the small look-ups several rules make.
#include <QString>
#include <optional>

#include "platform/colors.h"
#include "core/task_names.h"

class TAdvStringGrid;
class TClassGroupTD;
class TDayTD;
class TYardDutySessionTD;

namespace LookTD {

constexpr TColor cRed = 255;
constexpr TColor cBlue = 16711680;
constexpr TColor cYellow = 65535;
constexpr TColor cPaleGreen = 12639424;
constexpr TColor cRose = 11115489;
constexpr TColor cShared = 10530498;
constexpr TColor cPaleBlue = 15780518;
constexpr TColor cSilver = 12632256;
constexpr TColor cNameRow = 15387318;
constexpr TColor cGreen = 32768;
constexpr TColor cPurple = 8388736;
constexpr TColor cMaroon = 128;
constexpr TColor cOlive = 32896;
constexpr TColor cPink = 16754431;
constexpr TColor cAqua = 16776960;
constexpr TColor cWhite = 16777215;

// The cell a rule is asked about.
struct TCell {
  TAdvStringGrid* asg;
  int col;
  int row;
  const QString& text;
  TColor colour;  // the answer when the rule has nothing to say

  bool Data() const { return row >= 1 && col >= 1; }
  TColor Fixed() const;
  int FixedCols() const;
  int FixedRows() const;
  int ColCount() const;
  int RowCount() const;
  QString Trimmed() const;
  QString At(int c, int r) const;  // trimmed
  bool Under(const char* heading) const;  // the column's heading, ignoring case
  bool Empty() const { return Trimmed().isEmpty(); }
  bool DupInColumn() const;
  bool DupInRow() const;
  int Number() const;      // the text as a whole number, 0 when it is none
  int Hundredths() const;  // the text as a load
};

// Runs a rule and answers the colour handed in when it fails: a paint never reports.
template <typename F>
TColor Guarded(TColor fallback, F rule) {
  try {
    return rule();
  } catch (...) {
    return fallback;
  }
}

// A task's column-line rule: none, no line or a line; while printing, a task with a rule also gets a line
// along its last fixed column and its last column.
bool ColumnLine(TAdvStringGrid* asg, int ACol, std::optional<bool> ARule);

// Fills legend index (1-8) of the current header while it is missing or empty.
void Legend(int index, const QString& caption, TColor brush, TColor font);
void LegendRemove(int index);  // emptied and hidden until Legend fills it again
QString DuplicateSessionLegend(TTaskTD other);
int PeriodsInCycle();
int HeaderView();        // the header's radio group index; -1 without one
bool QuickEditActive();
TColor GroupColour(const TClassGroupTD* group, bool brush);  // the colour handed in when no group
TClassGroupTD* GroupOfText(const QString& text);             // roll-class code and block
TClassGroupTD* GroupOfCode(const QString& code);             // class-group code
TClassGroupTD* FirstOfMultiGroup(const TClassGroupTD* group);  // its MRCG's first class group
TClassGroupTD* ShowAllGroup(const TCell& c);  // the class-information show-all group of a cell
TClassGroupTD* OnOffGroup(const TCell& c);    // the class group behind an on/off list cell
bool DayBoundary(TAdvStringGrid* asg, int col);

// The background rules by stage; none when the task is not theirs. The information stage's rules come
// last and answer the colour handed in for any other task.
TColor BrushInfoTD(TTaskTD task, const TCell& c);
std::optional<TColor> BrushProcessTD(TTaskTD task, const TCell& c);
std::optional<TColor> BrushReportTD(TTaskTD task, const TCell& c);
TColor BrushAllocateYardDuties(const TCell& c);
// The yard-duty allocation grid: its first session column and the session a column shows.
int FirstYardDutySessionCol();
TYardDutySessionTD* YardDutySessionOfCol(TAdvStringGrid* asg, int col);

}  // namespace LookTD
