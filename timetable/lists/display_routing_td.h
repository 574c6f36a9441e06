#pragma once
// The timetable module's task units, reached by name: each unit routine the display calls (formatting,
// buttons, legends, clicks, unit-owned lists and memos) is a slot "Unit.Routine" that the unit binds
// when it is installed. An unbound slot does nothing.
#include <QString>
#include <QStringList>
#include <functional>

class QPlainTextEdit;
class TAdvStringGrid;

// What a unit routine is given; each slot reads the members its routine takes.
struct TUnitCallTD {
  int col = 0;
  int row = 0;
  bool flag = false;  // "blocked" for the paired allocation tasks, the Boolean of MakeUnAvailable
  TAdvStringGrid* asg = nullptr;
  QPlainTextEdit* memo = nullptr;
};
using TUnitSlotTD = std::function<void(const TUnitCallTD&)>;

// False, and nothing bound, for a name the display never calls.
bool BindTaskUnitTD(const QString& ASlot, TUnitSlotTD ARoutine);
void UnbindTaskUnitsTD();                // every slot empty again
bool TaskUnitBoundTD(const QString& ASlot);
bool CallTaskUnitTD(const QString& ASlot, const TUnitCallTD& ACall = {});  // false when unbound
QStringList TaskUnitSlotNamesTD();       // every slot the display calls, sorted
QStringList PendingTaskUnitSlotsTD();    // those not bound yet

// What the requirement sheets tell the double-click rules of the requirements task; the rules do
// nothing while requirements checking has not bound them.
struct TRequirementSheetsTD {
  std::function<int()> theFileNo;                              // the sheet the display shows
  std::function<int(const QString& AName)> FindReqHeadingNumber;  // the number of a named sheet
};
extern TRequirementSheetsTD RequirementSheetsTD;
