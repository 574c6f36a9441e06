/*
 * Fills a string grid with one row per record of a model list, the number first, under headings
 * that can depend on the data. The routines that show a message go through ClearedFor, which
 * either clears the grid or stops the listing. RecordsOf then collects the records, WriteRows asks
 * a cell writer for the text of each heading's column, and sgFormatListing finishes with the
 * number of rows written. Add mode, the site count and the year level list are read afresh on each
 * call, so the same routine can give different columns from one call to the next.
 */
#include "timetable/lists/name_lists_td.h"

#include <QStringList>
#include <functional>

#include "core/base_name_list.h"
#include "core/grid_utils.h"
#include "core/number_date_utils.h"
#include "platform/grid/adv_string_grid.h"
#include "timetable/model/misc_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/teacher_td.h"
#include "timetable/model/unscheduled_duty_td.h"
#include "timetable/model/yard_duty_td.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "ui/grid/grid_edit_modes.h"

namespace {

int Sites() { return TMiscTD::NoSitesOf(GetMiscTD()); }

// Clears the grid for a list of the records; false after showing the message when there is nothing to
// list (with headingsInAddMode, an empty list in add mode still gets its headings).
bool ClearedFor(TAdvStringGrid* asg, const TBaseNameList* list, const QString& message, bool headingsInAddMode) {
  // A null grid ends the listing quietly, before any message is written.
  if (!asg) return false;
  // A null list counts as empty. In add mode it can still pass this test, so whatever reads the
  // list afterwards has to accept null, as RecordsOf does.
  if ((!list || list->IsEmpty()) && !(headingsInAddMode && GetAsgAddMode())) {
    sgNilData(asg, message);
    return false;
  }
  sgClear(asg);
  return true;
}

// Writes the headings, then one row per record the filter lets through, each cell from its column's
// writer; returns the rows written.
template <class T>
int WriteRows(TAdvStringGrid* asg, const QStringList& headings, const QList<T*>& records,
              const std::function<QString(const T*, int col)>& cell) {
  sgGridHeadings(headings, asg);
  // One row more than the records, for the headings: three records need four rows, and the first
  // record goes to row 1.
  asg->SetRowCount(int(records.size()) + 1);
  int row = 0;
  for (const T* record : records) {
    ++row;
    // The headings alone decide how many columns are asked for. A writer can therefore have a case
    // for an optional column: with the six basic room headings, col stops at 5 and RoomCell's site
    // case is not reached.
    for (int col = 0; col < int(headings.size()); ++col) asg->SetCells(col, row, cell(record, col));
  }
  return row;
}

// Collects pointers in list order without copying the records. A null list gives an empty result,
// which WriteRows turns into headings alone.
template <class T, class TList>
QList<T*> RecordsOf(const TList* list, bool includedOnly) {
  QList<T*> records;
  if (!list) return records;
  for (T* record : list->Records())
    if (!includedOnly || record->GetIncluded()) records << record;
  return records;
}

// The order here must match the case numbers in RoomCell. The optional site heading comes last, so
// the columns before it keep their numbers whether it is there or not.
QStringList RoomHeadings() {
  QStringList headings = {"No", "Name", "Code", "Seats", "Allotment", "Notes"};
  if (Sites() >= 2) headings << "Site";
  return headings;
}

QString RoomCell(const TRoomTD* room, int col) {
  switch (col) {
    case 0: return room->OrderNoStr();
    case 1: return room->GetName();
    case 2: return room->GetCode();
    // A seat count below 1 is shown as a blank, so 28 gives "28" and 0 gives an empty cell. The
    // allotment below has no such rule and shows "0".
    case 3: return room->fSeats < 1 ? QString() : QString::number(room->fSeats);
    case 4: return QString::number(room->GetPeriods());
    case 5: return room->fNote;
    case 6: return QString::number(room->fSiteNo);
    default: return {};
  }
}

// Compares grid pointers, not contents, so a separately built grid is never taken for a display
// grid.
bool IsDisplayGrid(const TAdvStringGrid* asg) { return asg == GetAsg() || asg == GetAsg2(); }

}  // namespace

void ListTIYearLevelCodes(TAdvStringGrid* asg) {
  const TYearLevelTDList* levels = YearLevelList();
  // The false keeps the message for an empty list in add mode too.
  if (!ClearedFor(asg, levels, QStringLiteral("No year levels have been entered."), false)) return;
  const int rows = WriteRows<TYearLevelTD>(asg, {"No ", "Year Level"}, RecordsOf<TYearLevelTD>(levels, false),
                                           [](const TYearLevelTD* level, int col) {
                                             return col == 0 ? level->OrderNoStr() : level->GetCode();
                                           });
  sgFormatListing(asg, rows, 1, 1);
}

void ListTIRollClassNames(TAdvStringGrid* asg) {
  const TRollClassTDList* rollClasses = RollClassList();
  if (!ClearedFor(asg, rollClasses, QStringLiteral("No roll classes have been entered."), false)) return;
  QStringList headings = {"No ", "Code", "Roll Class Name"};
  // Both headings depend on there being a year level, so without one the allotments are left out
  // as well and the listing has three columns.
  if (YearLevelList() && !YearLevelList()->IsEmpty()) headings << "Year Level" << "Allotments";
  // Read once before the rows are written and captured by value, so the rows of one listing all
  // follow the same mode.
  const bool addMode = GetAsgAddMode();
  const int rows = WriteRows<TRollClassTD>(
      asg, headings, RecordsOf<TRollClassTD>(rollClasses, false), [addMode](const TRollClassTD* rollClass, int col) {
        switch (col) {
          case 0: return rollClass->OrderNoStr();
          case 1: return rollClass->GetCode();
          case 2: return rollClass->GetName();
          case 3: return TBaseName::CodeOf(rollClass->GetYearLevel());
          case 4: return addMode ? QString() : QString::number(rollClass->GetPeriods());
          default: return QString();
        }
      });
  sgFormatListing(asg, rows, 1, 1);
}

void ListTIRoomNames(TAdvStringGrid* asg) {
  const TRoomTDList* rooms = RoomList();
  // The test looks at the whole list, before excluded rooms are dropped. A list whose rooms are
  // all excluded gives headings without rows, not the message.
  if (!ClearedFor(asg, rooms, QStringLiteral("No rooms have been entered."), true)) return;
  const int rows =
      WriteRows<TRoomTD>(asg, RoomHeadings(), RecordsOf<TRoomTD>(rooms, IsDisplayGrid(asg)), RoomCell);
  sgFormatListing(asg, rows, 1, 1);
}

// Leaves out excluded rooms whatever grid it is given and never shows a message: a null list, or
// one with no included room, leaves the headings alone. It fixes two columns, number and name,
// where the editable list fixes one.
void ListTIRoomList(TAdvStringGrid* asg) {
  if (!asg) return;
  sgClear(asg);
  const int rows = WriteRows<TRoomTD>(asg, RoomHeadings(), RecordsOf<TRoomTD>(RoomList(), true), RoomCell);
  sgFormatListing(asg, rows, 2, 1);
}

void ListTIUnscheduledDuties(TAdvStringGrid* asg) {
  const TUnscheduledDutyTDList* duties = UnscheduledDutyList();
  if (!ClearedFor(asg, duties, QStringLiteral("No unscheduled duties have been entered."), true)) return;
  const int rows = WriteRows<TUnscheduledDutyTD>(
      asg, {"No", "Name", "Code", "Load", "Teacher"}, RecordsOf<TUnscheduledDutyTD>(duties, false),
      [](const TUnscheduledDutyTD* duty, int col) {
        switch (col) {
          case 0: return duty->OrderNoStr();
          case 1: return duty->GetName();
          case 2: return duty->GetCode();
          // The load is held in hundredths: 1250 is written as 12.50.
          case 3: return DecimalWrite(duty->fLoad);
          case 4: return duty->fTeacher ? duty->fTeacher->NameListFormat() : QString();
          default: return QString();
        }
      });
  sgFormatListing(asg, rows, 1, 1);
}

void ListTIYardDutyAreaNames(TAdvStringGrid* asg) {
  const TYardDutyAreaTDList* areas = YardDutyAreaList();
  if (!ClearedFor(asg, areas, QStringLiteral("No yard duty area names have been entered."), true)) return;
  QStringList headings = {"No", "Code", "Name"};
  // As with rooms, the site column is added last and only from two sites up; otherwise the
  // writer's case 3 is not asked for.
  if (Sites() >= 2) headings << "Site No";
  const int rows = WriteRows<TYardDutyAreaTD>(asg, headings, RecordsOf<TYardDutyAreaTD>(areas, false),
                                              [](const TYardDutyAreaTD* area, int col) {
                                                switch (col) {
                                                  case 0: return area->OrderNoStr();
                                                  case 1: return area->GetCode();
                                                  case 2: return area->GetName();
                                                  case 3: return QString::number(area->fSiteNo);
                                                  default: return QString();
                                                }
                                              });
  sgFormatListing(asg, rows, 1, 1);
}
