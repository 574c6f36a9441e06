/*
 * Fills a grid with period counts per roll class and class, or with the classes that have several
 * teachers or rooms. Both frequency displays draw on Frequencies(), which turns the dictionary of
 * allocations into ordered records; they differ in layout, one record to a row with a total below,
 * or up to seven records across. The other two displays refresh a shared model list through
 * Rebuilt() and hand it to MoreThanOne() with a function that picks the teachers or rooms out of
 * an entry. MinutesPerPeriod() decides whether minutes appear beside the periods.
 */
#include "timetable/lists/class_frequency_lists_td.h"

#include <QHash>
#include <QList>
#include <QStringList>

#include "core/grid_utils.h"
#include "core/messages.h"
#include "core/number_date_utils.h"
#include "platform/grid/adv_string_grid.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_name_allocations_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/methods_period_lookups_td.h"
#include "timetable/model/misc_td.h"
#include "timetable/model/reg_t.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/teacher_td.h"

namespace {

struct TFrequency {
  QString rollClass, className;
  int count = 0;
  qint64 minutes = 0;
};

// The minutes per period, or 0 when loads are not shown in minutes.
int MinutesPerPeriod() {
  if (!RegT || !RegT->GetLoadInMinutes() || !MiscTD) return 0;
  // A setting of zero or below counts as off too, because the displays show minutes just when the
  // result is above 0.
  return std::max(0, MiscTD->fLoadMinutes);
}

// The keys of the allocated classes in order of first occurrence, with their counts.
QList<TFrequency> Frequencies() {
  const QHash<QString, QList<TClassTD*>> dictionary = RollClassAndClassNameCodeDictionaryofClassAllocations();
  // The hash has no order of its own, so the order comes from slNotes. The keys are copied here
  // because slNotes is cleared straight afterwards; a null slNotes gives no rows.
  const QStringList keys = slNotes ? *slNotes : QStringList();
  slNotesClear();
  const int minutes = MinutesPerPeriod();
  QList<TFrequency> result;
  for (const QString& key : keys) {
    const QList<TClassTD*> classes = dictionary.value(key);
    // A key such as "7A,ENG" is split at its comma into "7A" and "ENG". The count is the number of
    // allocations filed under the key.
    TFrequency f{key.left(key.lastIndexOf(',')).trimmed(), key.mid(key.indexOf(',') + 1).trimmed(),
                 int(classes.size()), 0};
    // At 50 minutes a period, two allocations whose groups have loads 1 and 2 add 50 and 100, so
    // 150. An allocation without a class group is still counted but adds no minutes.
    for (const TClassTD* cls : classes)
      if (cls->GetClassGroup()) f.minutes += qint64(cls->GetClassGroup()->GetLoad()) * minutes;
    result << f;
  }
  return result;
}

// One row per class name and roll class with two or more of the items, the items across.
template <class Entry, class Items>
void MoreThanOne(TAdvStringGrid* asg, QList<Entry*> AEntries, Items AItems) {
  sgClear(asg);
  sgGridHeadings({"No", "Roll Class", "Class"}, asg);
  int row = 0, lastCol = 2;
  const TRollClassTD* previous = nullptr;
  for (const Entry* entry : AEntries) {
    const auto items = AItems(entry);
    // Skipping before the row counter moves keeps the listing free of gaps.
    if (items.size() < 2) continue;
    sgRowCountCheck(asg, ++row);
    if (entry->fRollClass != previous && entry->fRollClass) {
      asg->SetCells(0, row, entry->fRollClass->OrderNoStr());
      asg->SetCells(1, row, entry->fRollClass->GetCode());
    }
    // Set for listed rows only, so a roll class whose first entries were skipped still gets its
    // number and code on its first visible row.
    previous = entry->fRollClass;
    asg->SetCells(2, row, entry->fClassName ? entry->fClassName->NameListFormat() : QString());
    int col = 2;
    for (const auto* item : items) {
      sgColCountCheck(asg, ++col);
      asg->SetCells(col, row, item->NameListFormat());
    }
    lastCol = std::max(lastCol, col);
  }
  if (row == 0) {
    sgNilData(asg, "There is no data applicable to this display.");
    return;
  }
  // The widest row decides the column count: with three teachers at most, lastCol is 5 and the
  // grid gets 6 columns.
  asg->SetColCount(lastCol + 1);
  sgNosFirstRow(asg, 3, QString());
  sgFormatListing(asg, row, 3, 1);
}

// Clears and recreates the list on every call, so the display follows the current timetable. The
// result holds the list's own entry pointers and is meant for use before the next rebuild; a null
// list gives an empty result.
template <class List>
auto Rebuilt(List* AList) {
  using Entry = std::remove_pointer_t<decltype(AList->First())>;
  QList<Entry*> entries;
  if (!AList) return entries;
  AList->Clear();
  AList->CreateList();
  for (Entry* entry : *AList) entries << entry;
  return entries;
}

}  // namespace

void ListTRClassFrequencyList(TAdvStringGrid* asg) {
  const bool minutes = MinutesPerPeriod() > 0;
  const QList<TFrequency> rows = Frequencies();
  if (rows.isEmpty()) {
    sgNilData(asg, "There are no classes to display");
    return;
  }
  sgClear(asg);
  asg->SetFloatingFooterVisible(false);
  sgGridHeadings(minutes ? QStringList{"No", "Roll Class", "Class", "Periods", "Minutes"}
                         : QStringList{"No", "Roll Class", "Class", "Periods"},
                 asg);
  int row = 0, total = 0;
  qint64 totalMinutes = 0;
  for (const TFrequency& f : rows) {
    sgRowCountCheck(asg, ++row);
    asg->SetCells(1, row, f.rollClass);
    asg->SetCells(2, row, f.className);
    asg->SetCells(3, row, QString::number(f.count));
    if (minutes) asg->SetCells(4, row, DecimalWrite(int(f.minutes)));
    total += f.count;
    totalMinutes += f.minutes;
  }
  sgRowCountCheck(asg, ++row);
  sgFormatListing(asg, row, 3, 1);
  sgNosFirstCol(asg);
  // The total row was included in the formatting and numbering above, so its number is blanked
  // here, after sgNosFirstCol.
  asg->SetCells(0, row, QString());
  asg->SetCells(2, row, "Total");
  asg->SetCells(3, row, QString::number(total));
  if (minutes) asg->SetCells(4, row, DecimalWrite(int(totalMinutes)));
  asg->AutoSizeColumns();
  sgFooter(asg);
}

void ListTRClassFrequencyByGroupList(TAdvStringGrid* asg) {
  constexpr int kPerRow = 7;
  sgClear(asg);
  asg->SetCells(0, 0, "RC");
  const bool minutes = MinutesPerPeriod() > 0;
  int row = 0, col = 0;
  QString previous;
  // Needed because previous starts empty: a first record with an empty roll class would otherwise
  // compare equal and open no row.
  bool first = true;
  for (const TFrequency& f : Frequencies()) {
    if (first || f.rollClass != previous) {
      sgRowCountCheck(asg, ++row);
      asg->SetCells(0, row, f.rollClass);
      col = 0;
    }
    first = false;
    previous = f.rollClass;
    // The eighth class of a roll class makes col 8, so it moves to column 1 of a new row. Column 0
    // stays blank there, which marks the row as a continuation.
    if (++col > kPerRow) {
      sgRowCountCheck(asg, ++row);
      col = 1;
    }
    sgColCountCheck(asg, col);
    asg->SetCells(col, row, f.className + " " + QString::number(f.count) +
                                (minutes ? " (" + DecimalWrite(int(f.minutes)) + ")" : QString()));
  }
  sgNosFirstRow(asg, 1, QString());
  sgFormatListing(asg, row, 1, 1);
}

void ListTRClassesMoreOneTeacher(TAdvStringGrid* asg) {
  MoreThanOne(asg, Rebuilt(ClassNamesTeachersAllocatedList),
              [](const TClassNameTeachersAllocated* e) { return e->_ListTeachers; });
}

void ListTRClassesMoreOneRoom(TAdvStringGrid* asg) {
  MoreThanOne(asg, Rebuilt(ClassNamesRoomsAllocatedList),
              [](const TClassNameRoomsAllocated* e) { return e->_ListRooms; });
}
