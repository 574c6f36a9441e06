/*
 * Edits the days of the cycle and brings the period records into line with them when the task is
 * left. EditApply and EditPeriodsPerDayAllDays change only the number of periods a day should
 * have; CheckOnClose later compares it with the records held, asks about conflicts, and adds or
 * deletes the difference. DeleteDay is the exception and removes a day's periods at once.
 */
#include "timetable/screens/ti_day_names_unit.h"

#include <QList>

#include "core/global_values.h"
#include "core/grid_utils.h"
#include "core/input_boxes.h"
#include "core/messages.h"
#include "platform/grid/adv_string_grid.h"
#include "ui/frame/button_sets.h"
#include "ui/frame/header_form.h"
#include "core/project.h"
#include "ui/frame/task_buttons.h"
#include "ui/frame/task_routines.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/day_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/methods_counts_td.h"
#include "timetable/model/methods_removal_td.h"
#include "timetable/model/misc_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/stage_checks_td.h"
#include "timetable/screens/name_list_unit_common.h"
#include "timetable/screens/unit_legends_td.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "ui/grid/grid_edit_modes.h"
#include "ui/grid/list_methods.h"

namespace TIDayNamesUnit {
namespace {

// Limits both the question for a new cycle and the Add button.
constexpr int kMaxDays = 20;

int DayCount() {
  const TDayTDList* days = DayList();
  return days ? days->Count() : 0;
}

TDayTD* DayOfRow(int ARow) {
  // Row 0 is not a day, and a row outside the grid gives null, which callers take as nothing to
  // do.
  TAdvStringGrid* asg = GetAsg();
  return asg && ARow >= 1 && ARow < asg->RowCount() ? DayTDObj(sgCol0Number(asg, ARow)) : nullptr;
}

// A count of 5 makes Day1/D1 to Day5/D5, each with 1 period per day. No period records are made
// here; CheckOnClose does that.
void CreateDays(int ACount) {
  for (int n = 1; n <= ACount; ++n)
    AddDayTD("Day" + QString::number(n), "D" + QString::number(n), QString(), n, 1);
  if (Project) Project->SetDataHasChanged();
}

bool AnyGroupAllocated() {
  if (const TGroupTDList* groups = GroupList())
    for (const TGroupTD* group : groups->Records())
      if (group->IfAllocated()) return true;
  return false;
}

// Returns a separate list, so DeleteDay and DeletePeriods can remove records from PeriodList while
// they walk it. The order is that of PeriodList, which makes the last entry the day's last period.
QList<TPeriodTD*> PeriodsOfDay(const TDayTD* ADay) {
  QList<TPeriodTD*> found;
  if (const TPeriodTDList* periods = PeriodList())
    for (TPeriodTD* period : periods->Records())
      if (period->GetDay() == ADay) found << period;
  return found;
}

void MarkChanged() {
  if (Project) Project->SetDataHasChanged();
}

}  // namespace

void FormatDisplay() {
  // Asked only while there are no days. Cancelling leaves the cycle empty, so the next display
  // asks again.
  if (DayCount() == 0 && InputInteger("Days in Cycle", "Number of days", 1, kMaxDays, 1)) CreateDays(GlobalInteger);
  if (THeaderF* header = GetHeader()) {
    const TClassGroupTDList* classGroups = ClassGroupList();
    if (classGroups && !classGroups->IsEmpty())
      header->lbl1Create(" Roll classes require " + QString::number(MaxNoPeriodsInRollClasses()) + " periods. ");
    if (AnyGroupAllocated())
      header->lbl2Create(QStringLiteral(" Timetable allocations have been made in the construction stage. Reducing "
                                        "periods per day will remove these allocations. "));
  }
  MainList();
}

void SetColourLegends() {
  NameListUnit::DuplicateLegend(DayList(), true, QStringLiteral("Duplicate names/codes"));
  const TPublishedTimetableList* published = PublishedTimetablesList();
  UnitLegendTD(3, published && published->Count() > 0,
               QStringLiteral("This timetable file has been published. Changing the day names or codes will mean "
                              "that the current Dazer Ovurududo file will not be able to be linked to any files "
                              "published in the future. A new Dazer Ovurududo file will be needed."),
               clBtnFace, clRed);
}

void ButtonsEnabled() {
  const bool adding = GetAsgAddMode();
  const int days = DayCount();
  sbButtonEnabled(QStringLiteral("EditPeriods"), !adding && days >= 1);
  sbButtonEnabled(QStringLiteral("Delete"), !adding && days >= 1);
  sbButtonEnabled(QStringLiteral("Sort"), !adding && days >= 2);
  // Unlike the others, Add stays enabled in add mode; only the limit of days turns it off.
  sbButtonEnabled(QStringLiteral("Add"), days < kMaxDays);
  sbButtonActive(QStringLiteral("Add"), adding);
}

void EditApply(int ACol, int ARow, const QString& Value) {
  TDayTD* day = DayOfRow(ARow);
  if (!day) return;
  switch (ACol) {
    case 1: day->SetName(Value); break;
    case 2: day->SetCode(Value); break;
    // Text that is not a number gives 0. The legends are skipped because they depend on names and
    // codes, not on periods.
    case 3: day->SetPeriods(Value.toInt()); return;
    default: return;
  }
  SetColourLegends();
}

bool IfPeriodsChanged() {
  const TPeriodTDList* periods = PeriodList();
  const TDayTDList* days = DayList();
  // No records at all counts as unchanged, so CheckOnClose has to test for that case separately.
  if (!periods || periods->IsEmpty() || !days) return false;
  for (const TDayTD* day : days->Records())
    if (day->GetPeriods() != day->NoPeriodsFromPeriodList()) return true;
  return false;
}

bool CheckNoPeriodsFromDayList() {
  const TDayTDList* days = DayList();
  // Compares the sum over the days: 4 and 6 make 10, too few for a roll class that needs 11.
  return !days || days->NoPeriodsFromDayList() >= MaxNoPeriodsInRollClasses();
}

void AddPeriod(TDayTD* ADay, int ANumber) {
  TPeriodTDList* periods = PeriodList();
  const TDayTDList* days = DayList();
  if (!ADay || !periods || !days) return;
  for (int n = 0; n < ANumber; ++n) {
    // Read again on each pass, so that the period added by the last pass is the one the next
    // follows.
    const QList<TPeriodTD*> existing = PeriodsOfDay(ADay);
    if (!existing.isEmpty()) {
      periods->AppendPeriod(existing.last());
      continue;
    }
    // A day without periods has none to follow, so its first one is built here. The day number it
    // gets counts from 1.
    auto* period = new TPeriodTD(QString(), 0, 100, 0, 1, days->IndexOf(ADay) + 1, false, false, false, false,
                                 QString(), QString(), QString(), QString());
    period->SetDay(ADay);
    periods->Add(period);
    period->SetPeriodIndex(periods->Count());
  }
  // Numbering and sorting wait until all the new periods are in, since Add puts a record behind
  // those of later days.
  periods->PeriodNoUpdate(ADay);
  periods->SortList();
}

void DeletePeriods(TDayTD* ADay, int ANumber) {
  QList<TPeriodTD*> existing = PeriodsOfDay(ADay);
  // Works back from the end: with 8 periods and ANumber 3, periods 8, 7 and 6 go. A count larger
  // than the day holds just empties it.
  for (int n = 0; n < ANumber && !existing.isEmpty(); ++n) DeletePeriodObjFromLists(existing.takeLast());
}

// Nothing is added or deleted until both questions are passed. A No to either returns false and
// leaves the period records as they were.
bool CheckOnClose() {
  TDayTDList* days = DayList();
  if (!days) return true;
  bool changed = IfPeriodsChanged();
  if (changed && !CheckNoPeriodsFromDayList()) {
    if (!ShowQuestion("One or more roll classes require " + QString::number(MaxNoPeriodsInRollClasses()) +
                      " periods in the cycle. You cannot reduce the number of periods below this number. Do you wish "
                      "to proceed by restoring previous Periods/Day?"))
      return false;
    // Setting 0 makes a day fall back to the number of period records it has, which undoes the
    // edit. With nothing left to adjust, changed is cleared.
    for (TDayTD* day : days->Records()) day->SetPeriods(0);
    changed = false;
  }
  // Cleared first, so the notes shown are those of this check alone.
  slNotesClear();
  if (!CheckClassAllotments()) {
    slNotesShow(true);
    if (!ShowQuestion(QStringLiteral("Do you want to proceed and accept current periods/day"))) return false;
  }
  const TPeriodTDList* periods = PeriodList();
  // The test for an empty list covers a new timetable, where IfPeriodsChanged is false although
  // every record is still to be made.
  if (changed || !periods || periods->IsEmpty()) {
    for (TDayTD* day : days->Records()) {
      const int wanted = day->GetPeriods();
      const int held = day->NoPeriodsFromPeriodList();
      // With 6 held, a wanted 5 deletes one period and a wanted 8 adds two.
      if (held > wanted) DeletePeriods(day, held - wanted);
      if (held < wanted) AddPeriod(day, wanted - held);
    }
    MarkChanged();
  }
  return true;
}

void EditPeriodsPerDayAllDays() {
  TAdvStringGrid* asg = GetAsg();
  if (!asg || !DayOfRow(asg->Row())) return;
  TDayTDList* days = DayList();
  // The current row's value is the suggested answer. A cycle of a single day may have up to 120
  // periods, days of a longer one 36.
  if (!InputInteger("All Days", "Periods per day", asg->Cells(3, asg->Row()).toInt(), days->Count() == 1 ? 120 : 36, 1))
    return;
  for (TDayTD* day : days->Records()) day->SetPeriods(GlobalInteger);
  MarkChanged();
  MainListColRow();
}

void DeleteDay() {
  TAdvStringGrid* asg = GetAsg();
  TDayTD* day = asg ? DayOfRow(asg->Row()) : nullptr;
  if (!day) return;
  if (!ShowQuestion("Delete day " + day->GetName() + " and all periods in this day?")) return;
  // Must come before the day is freed, because its periods are found by their pointer to it.
  for (TPeriodTD* period : PeriodsOfDay(day)) DeletePeriodObjFromLists(period);
  TDayTDList* days = DayList();
  days->DeleteAndFree(day);
  // Later days move up: after deleting day 2 of 3, the third has order number 2. The periods are
  // sorted after that.
  days->OrderNoUpdate();
  if (TPeriodTDList* periods = PeriodList()) periods->SortList();
  MarkChanged();
  MainListColRow();
}

}  // namespace TIDayNamesUnit

void InstallDayNamesUnit() {
  using namespace TIDayNamesUnit;
  NameListUnit::BindUnit("TIDayNamesUnit", FormatDisplay, ButtonsEnabled, SetColourLegends,
                         TIDayNamesUnit::EditApply);
  // Bound with a bool result because the answer decides whether the task may be left.
  BindTaskRoutine<bool()>("TIDayNamesUnit.CheckOnClose", [] { return TIDayNamesUnit::CheckOnClose(); });
  BindTaskRoutine<TButtonRoutine>("DeleteDay", [](int) { DeleteDay(); });
  BindTaskRoutine<TButtonRoutine>("EditPeriodsPerDayAllDays", [](int) { EditPeriodsPerDayAllDays(); });
}
