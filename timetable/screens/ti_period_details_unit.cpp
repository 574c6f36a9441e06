/*
 * Shows and edits the periods of the cycle as a grid with days down and periods across, in the
 * view picked in the header's radio group. View gives that choice to the other routines, which use
 * it to turn a grid cell into a day and a period and to pick the item to edit or copy. The insert,
 * append and delete commands work from the grid cursor, ask whether all days are meant, and end in
 * Rebuilt, which marks the data as changed and redraws. CheckOnClose tests the result against
 * duplicates and the needs of the roll classes.
 */
#include "timetable/screens/ti_period_details_unit.h"

#include <QLocale>
#include <QTime>
#include <algorithm>

#include "core/messages.h"
#include "core/number_date_utils.h"
#include "core/period_times.h"
#include "platform/grid/adv_string_grid.h"
#include "platform/radio_group.h"
#include "ui/frame/button_sets.h"
#include "ui/frame/header_form.h"
#include "core/project.h"
#include "ui/frame/task_buttons.h"
#include "timetable/lists/task_unit_edit_slots_td.h"
#include "ui/frame/task_routines.h"
#include "timetable/model/day_td.h"
#include "timetable/model/methods_further_td.h"
#include "timetable/model/methods_lookups_td.h"
#include "timetable/model/methods_removal_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/period_yard_duty_session_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/screens/ti_day_names_unit.h"
#include "timetable/screens/unit_legends_td.h"
#include "ui/dialogs/time_picker.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "ui/grid/list_methods.h"

namespace TIPeriodDetailsUnit {
namespace {

// Index of the times view in the radio group. It gives each day three rows, for day name, start
// and finish, so row numbers have to be divided by three.
constexpr int kTimesView = 7;

// Gives -1 without a header or radio group; no view has that number, so EditApply and CopyItem
// then change nothing.
int View() {
  THeaderF* header = GetHeader();
  return header && header->rg1 ? header->rg1->ItemIndex() : -1;
}

// The day of a grid row: one row per day, or three in the times view.
int DayNoOfRow(int ARow) { return View() == kTimesView ? (ARow + 2) / 3 : ARow; }

// How far the period a column stands for lies beyond the column number.
int ColumnOffset(int AView) {
  // A run cannot end before it has enough periods, so column 1 stands for period 2 with doubles,
  // period 3 with triples and period 4 with quadruples.
  switch (AView) {
    case 3:
    case 4: return 1;
    case 5: return 2;
    case 6: return 3;
    default: return 0;
  }
}

// Row 0 is the heading, so a single row means there is no day to work on.
bool HasDataRows() {
  const TAdvStringGrid* asg = GetAsg();
  return asg && asg->RowCount() > 1;
}

// Yes, No or Cancel to a question of the three period commands.
int AskAllDays(const QString& AQuestion) {
  return ShowQuestionWithCancel(AQuestion + "\rYes - All days.\rNo - Selected day only.");
}

// Copies just the item the view shows, so replicating names leaves codes, loads and flags alone.
// The times view copies start and finish together.
void CopyItem(int AView, const TPeriodTD* AFrom, TPeriodTD* ATo) {
  switch (AView) {
    case 0: ATo->SetName(AFrom->GetName()); break;
    case 1: ATo->SetCode(AFrom->GetCode()); break;
    case 2: ATo->SetLoad(AFrom->GetLoad()); break;
    case 3: ATo->SetSiteMove(AFrom->GetSiteMove()); break;
    case 4: ATo->SetDoubles(AFrom->GetDoubles()); break;
    case 5: ATo->SetTriples(AFrom->GetTriples()); break;
    case 6: ATo->SetQuadruples(AFrom->GetQuadruples()); break;
    case kTimesView:
      ATo->SetStartTime(AFrom->GetStartTime());
      ATo->SetFinishTime(AFrom->GetFinishTime());
      break;
    default: break;
  }
}

// An empty value clears the time, while an unreadable one such as 25:00 is refused with a message
// and the old time stays. A valid one is stored in the uniform form of PeriodTimeText, so "8:05
// pm" becomes "8:05 PM" and "9:15" becomes "9:15 AM".
void StoreTime(TPeriodTD* APeriod, bool AStart, const QString& Value) {
  QString text;
  if (!Value.isEmpty()) {
    QTime time;
    if (!TryStrToTime(Value, time) || !time.isValid()) {
      ShowInfo(Value + " is not a valid time.");
      return;
    }
    text = PeriodTimeText(Value);
  }
  if (AStart)
    APeriod->SetStartTime(text);
  else
    APeriod->SetFinishTime(text);
}

// The first roll class that needs more periods than ARemaining; refused with its message.
bool RollClassesAllowCycleOf(int ARemaining) {
  const TRollClassTD* rollClass = RollClassObjWithExcessPeriods(ARemaining);
  if (!rollClass) return true;
  ShowInfo("Roll Class " + rollClass->GetCode() + " requires " + QString::number(rollClass->GetPeriods()) +
           " periods in the cycle. Delete not allowed.");
  return false;
}

// Deletes period APeriodNo of the day unless it is the day's only period; true when deleted.
bool DeleteFromDay(TDayTD* ADay, int APeriodNo) {
  // Days can differ in length. A day without this period is passed over silently, so deleting from
  // all days does not stop at a short one.
  TPeriodTD* period = ADay ? PeriodObjFromDayNoAndPeriodNo(ADay->GetOrderNo(), APeriodNo) : nullptr;
  if (!period) return false;
  // Counted afresh for the day in hand, so one day's refusal does not prevent the deletion on the
  // others.
  if (ADay->NoPeriodsFromPeriodList() <= 1) {
    ShowInfo("This period cannot be deleted from " + ADay->GetName() + ".  All days must have a minimum of 1 period.");
    return false;
  }
  DeletePeriodObjFromLists(period);
  return true;
}

// Redraws even when nothing changed, but marks the project as changed only after a real change.
void Rebuilt(bool AChanged) {
  if (AChanged && Project) Project->SetDataHasChanged();
  MainListColRow();
}

// Gives the number of periods a deletion from all days would take from the cycle, which
// DeletePeriod needs before it removes any.
int DaysWithPeriod(int APeriodNo) {
  int count = 0;
  if (const TDayTDList* days = DayList())
    for (const TDayTD* day : days->Records())
      if (PeriodObjFromDayNoAndPeriodNo(day->GetOrderNo(), APeriodNo)) ++count;
  return count;
}

}  // namespace

// The view group is on the strip already: the header controls put it there with the task.
void FormatDisplay() {
  // The grid is filled first because ButtonsEnabled looks at its row count and cursor row.
  MainList();
  SetAsgEditMode(true);
  ButtonsEnabled();
}

void SetColourLegends() {
  const int view = View();
  // Duplicates matter for names and codes only, and one legend covers both. The second slot is
  // blanked here.
  if (view == 0 || view == 1) {
    const TPeriodTDList* periods = PeriodList();
    UnitLegendTD(1, periods && (periods->IfDuplicateCodesSameDay() || periods->IfDuplicateNamesSameday()),
                 QStringLiteral("Duplicate names/codes on same day"), clRed, clWhite);
    UnitLegendTD(2, false, QString(), clWhite, clBlack);
    if (TAdvStringGrid* asg = GetAsg()) asg->Repaint();
  } else if (view == kTimesView) {
    UnitLegendTD(1, true, QStringLiteral("Start-finish times apply to selected exports only."), clBtnFace, clRed);
  }
}

// The commands that add, delete or replicate periods need data rows and stay shut during quick
// edit, since they rebuild the grid. Import does without rows.
void ButtonsEnabled() {
  const bool quickEdit = QuickEditOn();
  const bool rows = HasDataRows();
  for (const char* name : {"Insert", "Append", "Delete", "Replicate", "ReplicateAll"})
    sbButtonEnabled(QString::fromLatin1(name), rows && !quickEdit);
  sbButtonEnabled(QStringLiteral("Import"), !quickEdit);
  const TAdvStringGrid* asg = GetAsg();
  // Rows 1, 4, 7 and so on leave remainder 1 and hold day names, which cannot be edited.
  const bool dayNameRow = View() == kTimesView && asg && asg->Row() % 3 == 1;
  sbButtonEnabled(QStringLiteral("QuickEdit"), !dayNameRow);
  // Only names, codes and loads (views 0 to 2) show the button as active.
  sbButtonActive(QStringLiteral("QuickEdit"), quickEdit && View() >= 0 && View() <= 2);
}

void EditApply(int ACol, int ARow, const QString& Value) {
  const int view = View();
  // In the times view rows 4, 5 and 6 all give day 2, as (4+2)/3, (5+2)/3 and (6+2)/3 are 2 in
  // whole numbers. The column is the period number unshifted, which fits the views handled below.
  TPeriodTD* period = PeriodObjFromDayNoAndPeriodNo(DayNoOfRow(ARow), ACol);
  if (!period) return;
  switch (view) {
    case 0: period->SetName(Value); break;
    case 1: period->SetCode(Value); break;
    case 2: period->SetLoad(DecimalRead(Value)); break;
    case kTimesView:
      // Remainder 2 is the start row and 0 the finish row: row 5 sets the start on day 2, row 6
      // the finish.
      if (ARow % 3 != 1) StoreTime(period, ARow % 3 == 2, Value);
      break;
    default: break;
  }
}

void sgClick(int ACol, int ARow) {
  const TAdvStringGrid* asg = GetAsg();
  if (!asg || View() != kTimesView || ACol < asg->FixedCols() || ARow < asg->FixedRows()) return;
  if (ARow % 3 != 1) StartEndTimePickerShow();  // rows 1, 4, 7, ... hold the day names
}

// Duplicate names or codes on a day refuse outright. The roll class checks after them only ask:
// Yes returns false and keeps the task open for the change, No goes on to the next check.
bool CheckOnClose() {
  const TPeriodTDList* periods = PeriodList();
  if (!periods) return true;
  if (periods->IfDuplicateNamesSameday()) {
    ShowInfo(QStringLiteral("There are duplicate period names on the same day. This must be changed."));
    return false;
  }
  if (periods->IfDuplicateCodesSameDay()) {
    ShowInfo(QStringLiteral("There are duplicate period codes on the same day. This must be changed."));
    return false;
  }
  if (const TRollClassTD* rollClass = RollClassObjWithExcessPeriods(periods->Count()))
    if (ShowQuestion("One or more roll classes require more periods in the cycle than has been allowed for. For "
                     "example, roll class " + rollClass->GetCode() + " requires " +
                     QString::number(rollClass->GetPeriods()) +
                     " periods. Do you wish to Append periods to meet this requirement?"))
      return false;
  // Each entry joins the search for a roll class short of such runs, the getter for its number and
  // the word for the message, so one loop serves all three lengths.
  struct TRunCheck {
    TRollClassTD* (*find)();
    int (TRollClassTD::*count)() const;
    const char* plural;
  };
  static const TRunCheck kRuns[] = {{RollClassObjWithExcessDoubles, &TRollClassTD::GetDoubles, "doubles"},
                                    {RollClassObjWithExcessTriples, &TRollClassTD::GetTriples, "triples"},
                                    {RollClassObjWithExcessQuadruples, &TRollClassTD::GetQuadruples, "quadruples"}};
  for (const TRunCheck& run : kRuns)
    if (const TRollClassTD* rollClass = run.find()) {
      const QString plural = QString::fromLatin1(run.plural);
      if (ShowQuestion("One or more roll classes require more " + plural +
                       " in the cycle than has been allowed for. For example, roll class " + rollClass->GetCode() +
                       " requires " + QString::number((rollClass->*run.count)()) + ' ' + plural +
                       ". Do you wish to change periods suitable for " + plural + " to meet this requirement?"))
        return false;
    }
  // This last check never prevents leaving; its result only ends the loop at the first day for
  // which it is true.
  if (const TPeriodYardDutySessionTDList* timeline = PeriodYardDutySessionList())
    if (const TDayTDList* days = DayList())
      for (const TDayTD* day : days->Records())
        if (timeline->IfSamePeriodAndYardDutySessionNamesAndCodes(day, true)) break;
  return true;
}

void ReplicateFirstday(bool AllPeriods) {
  TAdvStringGrid* asg = GetAsg();
  const TDayTDList* days = DayList();
  if (!asg || !days || days->IsEmpty()) return;
  const int cursor = asg->Col();
  // Column 0 holds the day names, and beyond the first day's periods there is nothing to copy.
  if (cursor < 1 || cursor > days->Item(0)->GetPeriods()) return;
  const int view = View();
  const int offset = ColumnOffset(view);
  // The offset is added when the periods are looked up, so these stay grid columns. In the doubles
  // view a cursor in column 1 copies period 2.
  const int first = AllPeriods ? 1 : cursor;
  const int last = AllPeriods ? asg->ColCount() - 1 : cursor;
  for (int col = first; col <= last; ++col) {
    const TPeriodTD* source = PeriodObjFromDayNoAndPeriodNo(1, col + offset);
    // A day longer than the first widens the grid, and an offset reaches further still, so some
    // columns may have no source.
    if (!source) continue;
    // Day 1 is the source and is left out; a day too short to have the period is skipped.
    for (const TDayTD* day : days->Records())
      if (day->GetOrderNo() >= 2)
        if (TPeriodTD* target = PeriodObjFromDayNoAndPeriodNo(day->GetOrderNo(), col + offset))
          CopyItem(view, source, target);
  }
  Rebuilt(true);
  SetAsgEditMode(true);
}

void InsertPeriod() {
  TAdvStringGrid* asg = GetAsg();
  TPeriodTDList* periods = PeriodList();
  const TDayTDList* days = DayList();
  if (!asg || !periods || !days) return;
  const int answer = AskAllDays(QStringLiteral("Insert one period in all days?"));
  if (answer == mrCancel) return;
  const int col = asg->Col();
  // Day numbers start at 1, so 0 is free to mean all days.
  const int only = answer == mrYes ? 0 : DayNoOfRow(asg->Row());
  bool inserted = false;
  // The new period goes in before the cursor's period, and days without that period get none. The
  // call stands left of the ||, so it still runs after an earlier day has set the flag.
  for (const TDayTD* day : days->Records())
    if (only == 0 || day->GetOrderNo() == only)
      if (TPeriodTD* before = PeriodObjFromDayNoAndPeriodNo(day->GetOrderNo(), col))
        inserted = periods->InsertPeriod(before) != nullptr || inserted;
  // Sorted once after all the inserts and before Rebuilt redraws the grid.
  periods->SortList();
  Rebuilt(inserted);
}

// Unlike inserting, this ignores the cursor column: the period goes to the end of each chosen day,
// through the routine of the day names task.
void AppendPeriod() {
  TAdvStringGrid* asg = GetAsg();
  const TDayTDList* days = DayList();
  if (!asg || !days) return;
  const int answer = AskAllDays(QStringLiteral("Append one period to all days?"));
  if (answer == mrCancel) return;
  const int only = answer == mrYes ? 0 : DayNoOfRow(asg->Row());
  bool appended = false;
  for (TDayTD* day : days->Records())
    if (only == 0 || day->GetOrderNo() == only) {
      TIDayNamesUnit::AddPeriod(day, 1);
      appended = true;
    }
  Rebuilt(appended);
}

void DeletePeriod() {
  TAdvStringGrid* asg = GetAsg();
  const TPeriodTDList* periods = PeriodList();
  const TDayTDList* days = DayList();
  if (!asg || !periods || !days) return;
  // Cancel matches neither branch below, so it deletes nothing and just redraws.
  const int answer = AskAllDays(QStringLiteral("Delete period from all days?"));
  const int col = asg->Col();
  bool deleted = false;
  if (answer == mrYes) {
    // Checked for the whole deletion before the first period goes, so it is not abandoned halfway.
    // With 6 periods and period 3 on one day, 5 remain; with 5 periods and period 2 on two days,
    // only 3 would.
    if (RollClassesAllowCycleOf(periods->Count() - DaysWithPeriod(col)))
      for (TDayTD* day : days->Records()) deleted = DeleteFromDay(day, col) || deleted;
  } else if (answer == mrNo) {
    if (RollClassesAllowCycleOf(periods->Count() - 1))
      deleted = DeleteFromDay(DayTDObj(DayNoOfRow(asg->Row())), col);
  }
  Rebuilt(deleted);
}

}  // namespace TIPeriodDetailsUnit

// The strings are the keys under which the routines are found, so they must match the callers'
// spelling exactly.
void InstallPeriodDetailsUnit() {
  using namespace TIPeriodDetailsUnit;
  BindTaskRoutine<TUnitRoutineTD>("TIPeriodDetailsUnit.FormatDisplay", [](const TUnitCallTD&) { FormatDisplay(); });
  BindTaskRoutine<TUnitRoutineTD>("TIPeriodDetailsUnit.ButtonsEnabled", [](const TUnitCallTD&) { ButtonsEnabled(); });
  BindTaskRoutine<TUnitRoutineTD>("TIPeriodDetailsUnit.SetColourLegends",
                                  [](const TUnitCallTD&) { SetColourLegends(); });
  BindTaskRoutine<TUnitRoutineTD>("TIPeriodDetailsUnit.sgClick",
                                  [](const TUnitCallTD& ACall) { sgClick(ACall.col, ACall.row); });
  BindTaskRoutine<TEditApplyTD>("TIPeriodDetailsUnit.EditApply", [](int ACol, int ARow, const QString& Value) {
    EditApply(ACol, ARow, Value);
    return true;
  });
  BindTaskRoutine<bool()>("TIPeriodDetailsUnit.CheckOnClose", [] { return TIPeriodDetailsUnit::CheckOnClose(); });
  BindTaskRoutine<TButtonRoutine>("InsertPeriod", [](int) { InsertPeriod(); });
  BindTaskRoutine<TButtonRoutine>("AppendPeriod", [](int) { AppendPeriod(); });
  BindTaskRoutine<TButtonRoutine>("TIPeriodDetailsUnit.DeletePeriod", [](int) { DeletePeriod(); });
  // The bracketed word is simply part of the name; the argument itself is fixed in the lambda.
  BindTaskRoutine<TButtonRoutine>("TIPeriodDetailsUnit.ReplicateFirstday(false)",
                                  [](int) { ReplicateFirstday(false); });
  BindTaskRoutine<TButtonRoutine>("TIPeriodDetailsUnit.ReplicateFirstday(true)", [](int) { ReplicateFirstday(true); });
}
