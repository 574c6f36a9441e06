/*
 * Fills a grid with who or what is free in each period of the chosen day. The three public
 * routines differ only in the record list, the test for being free, the text and the legend, which
 * they hand to ListFree. ListFree walks the timeline, gives each matching period a column and asks
 * the test about each included record. Whether the day's changes count is worked out once per fill
 * and passed to the test, so the whole grid follows one rule.
 */
#include "viewers/version9/free_lists_qv.h"

#include <QCheckBox>
#include <algorithm>
#include <functional>

#include "core/grid_utils.h"
#include "core/reg_g.h"
#include "daily/lists/cycle_timetables_do.h"
#include "daily/model/activity_queries_do.h"
#include "daily/model/calendar_do.h"
#include "daily/model/room_do.h"
#include "daily/model/teacher_do.h"
#include "platform/grid/adv_string_grid.h"
#include "timetable/model/day_td.h"
#include "timetable/model/methods_predicates_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/period_yard_duty_session_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/student_td.h"
#include "timetable/model/teacher_td.h"
#include "ui/frame/header_controls.h"
#include "ui/frame/header_form.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "viewers/version9/methods_qv.h"

namespace {

// ByTodaysChanges also means free, but only because of the day's changes; ListFree colours such a
// cell green.
enum class TFree { No, Yes, ByTodaysChanges };

// Whether the record is free at the timeline entry, and its text.
using TFreeTest = std::function<TFree(TBaseName* ARecord, TPeriodYardDutySessionTD* AEntry, bool AChanges)>;
using TFreeText = std::function<QString(TBaseName* ARecord)>;

// The tests run from left to right, so a missing calendar, a date of 0 or a null day ends the
// check before anything is dereferenced.
bool IsActiveDay(const TDayTD* ADay) {
  return CalDO && CalDO->GetActiveDate() != 0 && ADay && ADay->IsSameDay(CalDO->ActiveDay());
}

// Fills the grid; false when nothing was listed in any column.
bool ListFree(TAdvStringGrid* asg, TBaseNameList* ARecords, const TFreeTest& AFree, const TFreeText& AText,
              const QString& ALegend) {
  const TDayTD* day = TheDayTDObj();
  if (!day) {
    // Returns true although nothing is listed, so that a caller doesn't replace this message with
    // its own about nobody being free.
    sgNilData(asg, "Select a day");
    return true;
  }
  sgClear(asg);
  asg->SetCells(0, 0, "No");
  const bool activeDay = IsActiveDay(day);
  // Only the grid GetAsg returns drives the header box. The box depends on the day and not on the
  // setting, so a user who has left the changes out can bring them back.
  if (asg == GetAsg())
    if (THeaderF* header = GetHeader(); header && header->chk1) header->chk1->setEnabled(activeDay);
  const bool changes = activeDay && !RegG->fDisplayFreeTodayWithoutChanges;
  int col = 0, depth = 0;
  bool legendShown = false;
  if (TPeriodYardDutySessionTDList* timeline = PeriodYardDutySessionList())
    for (TPeriodYardDutySessionTD* entry : *timeline) {
      const TPeriodTD* period = entry->GetPeriod();
      // Yard duties, entries without a period and periods of other days get no column, so col
      // counts only the periods shown.
      if (entry->GetYardDutySession() || !period || !period->GetDay() || !period->GetDay()->IsSameDay(day)) continue;
      ++col;
      sgColCountCheck(asg, col);
      asg->SetCells(col, 0, period->NameListFormat());
      // Rows restart for each column and only free records take one, so names are packed without
      // gaps and a record may stand in different rows of different columns.
      int row = 0;
      for (int i = 0; ARecords && i < ARecords->Count(); ++i) {
        TBaseName* record = ARecords->Items(i);
        if (!record->GetIncluded()) continue;
        const TFree free = AFree(record, entry, changes);
        if (free == TFree::No) continue;
        ++row;
        sgRowCountCheck(asg, row);
        asg->SetCells(col, row, AText(record));
        if (free == TFree::ByTodaysChanges) {
          asg->SetColors(col, row, clGreenQV);
          // The first green cell brings up the legend; the flag keeps later ones from repeating
          // the call.
          if (!legendShown && !ALegend.isEmpty()) lblColour(2, ALegend, clGreenQV, clBlack);
          legendShown = true;
        }
      }
      depth = std::max(depth, row);
    }
  // One column and one row are added for the headings: three periods with 2, 3 and 4 free records
  // give 4 columns and 5 rows. Headings, numbers and widths follow once the size and texts are
  // final.
  asg->SetColCount(col + 1);
  asg->SetRowCount(depth + 1);
  sgFixedColsRowsColor(asg, 1, 1);
  sgNosFirstCol(asg);
  sgAutoSizeColumns(asg);
  return depth > 0;
}

TFree Free(bool AFree) { return AFree ? TFree::Yes : TFree::No; }

}  // namespace

void ListGRTeachersFree(TAdvStringGrid* asg) {
  if (!asg) return;
  ListFree(
      asg, TeacherList(),
      [](TBaseName* record, TPeriodYardDutySessionTD* entry, bool changes) {
        auto* teacher = static_cast<TTeacherTD*>(record);
        const bool byTimetable = IfTeacherFree(teacher, entry->GetPeriod());
        // Without changes, or without a daily teacher, the timetable alone decides.
        TTeacherDO* daily = changes ? AsTeacherDO(teacher) : nullptr;
        if (!daily) return Free(byTimetable);
        const TTeacherStatusState state = daily->IfFree(entry);
        // Today's state overrules the timetable: a teacher with no lesson but another state is
        // left out, while one with a lesson and the state Free is listed in green.
        if (state != TTeacherStatusState::Free && state != TTeacherStatusState::InEligable) return TFree::No;
        return byTimetable ? TFree::Yes : TFree::ByTodaysChanges;
      },
      [](TBaseName* record) { return static_cast<TTeacherTD*>(record)->NameListFormat(); }, "Teacher is now free");
}

void ListGRRoomsFree(TAdvStringGrid* asg) {
  if (!asg) return;
  ListFree(
      asg, RoomList(),
      [](TBaseName* record, TPeriodYardDutySessionTD* entry, bool changes) {
        auto* room = static_cast<TRoomTD*>(record);
        auto* daily = changes ? dynamic_cast<TRoomDO*>(room) : nullptr;
        // A room with no status entry for this period isn't touched by the changes, so the
        // timetable answers for it.
        if (!daily || !daily->RoomStatus(entry)) return Free(IfRoomFree(room, entry->GetPeriod()));
        return daily->IsRoomFree(entry) ? TFree::ByTodaysChanges : TFree::No;
      },
      [](TBaseName* record) { return static_cast<TRoomTD*>(record)->NameListFormat(); }, "Room is now available");
}

void ListGRStudentsFree(TAdvStringGrid* asg) {
  if (!asg) return;
  const bool listed = ListFree(
      asg, StudentList(),
      [](TBaseName* record, TPeriodYardDutySessionTD* entry, bool changes) {
        auto* student = static_cast<TStudentTD*>(record);
        // For students the changes can only take someone off the list, so no cell is green and the
        // legend text stays empty.
        if (changes && StudentActivityObjFromStudentAndPeriodYardDutySessionToday(student, entry)) return TFree::No;
        return Free(IfStudentFree(student, entry->GetPeriod()) &&
                    !(changes && student->IfChangeIntoAClass(entry->GetPeriod())));
      },
      [](TBaseName* record) { return static_cast<TStudentTD*>(record)->NameFull(); }, QString());
  if (!listed && TheDayTDObj()) sgNilData(asg, "No students are free this day.");
}
