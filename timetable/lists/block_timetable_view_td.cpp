/*
 * Gathers the block allocations per roll class in memory and writes them to the grid in a second
 * pass, because the number of rows a roll class needs is known only once its class groups have
 * been read. The grid columns are fixed first from the included periods, and an allocation finds
 * its column through its period's order number. The last steps work on the finished text: empty or
 * repeated columns are dropped if the option is on, and then multi-line rows are sized.
 */
#include "timetable/lists/block_timetable_view_td.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <vector>

#include "core/grid_utils.h"
#include "platform/grid/adv_string_grid.h"
#include "timetable/lists/list_methods_timetable.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/faculty_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/reg_t.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/teacher_td.h"

namespace {

// The cells of one roll class: by row below its label (0 the label row) and by grid column.
struct TRollClassCells {
  TRollClassTD* rollClass = nullptr;
  // Row k holds the k-th class that passed the faculty filter; a cell has several entries when
  // class groups of the roll class share a period.
  std::vector<QMap<int, QStringList>> rows;
};

// In the multi-line form a missing room or teacher still yields an empty part, so an entry keeps
// its three parts.
QString Entry(const TClassTD* AClass, bool AMultiLine) {
  const TClassNameTD* name = AClass->GetClassName();
  const TRoomTD* room = AClass->GetRoom();
  const TTeacherTD* teacher = AClass->GetTeacher();
  if (AMultiLine)
    return QStringList({name ? name->NameListFormat() : QString(), room ? room->NameListFormat() : QString(),
                        teacher ? teacher->NameListFormat() : QString()})
        .join(QLatin1Char('\r'));
  return QStringList({TBaseName::CodeOf(name), TBaseName::CodeOf(room), TBaseName::CodeOf(teacher)}).join(QLatin1Char(' '));
}

// A class with no name or no faculty passes, as it has no faculty that could be excluded.
bool PassesFaculty(const TClassTD* AClass, bool AAllFaculties) {
  if (AAllFaculties) return true;
  const TClassNameTD* name = AClass->GetClassName();
  const TFacultyTD* faculty = name ? name->GetFaculty() : nullptr;
  return !faculty || faculty->GetIncluded();
}

bool SameColumn(TAdvStringGrid* asg, int ACol1, int ACol2) {
  // Row 0 is left out, as the period numbers there differ between columns.
  for (int row = 1; row < asg->RowCount(); ++row)
    if (asg->Cells(ACol1, row) != asg->Cells(ACol2, row)) return false;
  return true;
}

}  // namespace

void ListTPBlockRollClassAllocationsTimetableView(TAdvStringGrid* asg) {
  if (!asg) return;
  sgClear(asg);
  asg->SetRowCount(1);
  // The included periods' columns, headed by order number.
  QMap<int, int> columnOfPeriod;
  if (PeriodList())
    for (const TPeriodTD* period : PeriodList()->Records())
      if (period->GetIncluded()) columnOfPeriod.insert(period->GetOrderNo(), int(columnOfPeriod.size()) + 1);
  asg->SetColCount(int(columnOfPeriod.size()) + 1);
  for (auto it = columnOfPeriod.cbegin(); it != columnOfPeriod.cend(); ++it)
    asg->SetCells(it.value(), 0, QString::number(it.key()));

  bool multiLine = TimetableMultiLine(asg);
  const bool allFaculties = !FacultyList() || FacultyList()->AllIncluded();
  QList<TRollClassCells> rollClasses;
  if (ClassGroupList())
    for (TClassGroupTD* cg : ClassGroupList()->Records()) {
      TRollClassTD* rc = cg->GetRollClass();
      if (!rc || !rc->GetIncluded()) continue;
      qsizetype at = 0;
      while (at < rollClasses.size() && rollClasses[at].rollClass != rc) ++at;
      // The one empty row gives a roll class its labelled line even when nothing is allocated to
      // it.
      if (at == rollClasses.size()) rollClasses.append({rc, {{}}});
      TRollClassCells& cells = rollClasses[at];
      const TGroupTD* group = cg->GetGroup();
      if (!group || !group->_ListBlockPeriodsAllocated) continue;
      for (const TPeriodAllocatedTD* a : *group->_ListBlockPeriodsAllocated) {
        // Column 0 holds the labels, so 0 can stand for a period that is not shown.
        const int col = a->fPeriod ? columnOfPeriod.value(a->fPeriod->GetOrderNo(), 0) : 0;
        if (col == 0) continue;
        std::size_t k = 0;
        for (const TClassTD* c : cg->ListClasses()) {
          // A filtered class leaves no gap: with EN2 out, EN3 takes row 1.
          if (!PassesFaculty(c, allFaculties)) continue;
          if (cells.rows.size() <= k) cells.rows.resize(k + 1);
          QStringList& entries = cells.rows[k][col];
          // Entries from here on are multi-line; those already made keep their one-line form.
          if (!entries.isEmpty()) multiLine = true;
          entries << Entry(c, multiLine);
          ++k;
        }
      }
    }

  // Each roll class takes as many rows as its fullest period needs; continuation rows have no label.
  int row = 0;
  for (const TRollClassCells& cells : rollClasses)
    for (std::size_t k = 0; k < cells.rows.size(); ++k) {
      sgRowCountCheckClear(asg, ++row);
      if (k == 0) asg->SetCells(0, row, cells.rollClass->GetCode());
      for (auto it = cells.rows[k].cbegin(); it != cells.rows[k].cend(); ++it)
        asg->SetCells(it.key(), row, it.value().join(QLatin1Char('\r')));
    }
  asg->SetFixedCols(1);
  asg->SetFixedRows(1);

  if (RegT && RegT->fTPBlockRollClassAllocationsTimetableViewUniqueColumns)
    for (int col = asg->ColCount() - 1; col >= 1; --col) {
      bool remove = sgIfColEmpty(asg, col);
      for (int earlier = 1; earlier < col && !remove; ++earlier) remove = SameColumn(asg, col, earlier);
      if (remove) sgDeleteCol(asg, col);
    }
  if (multiLine) {
    asg->SetMultiLineCells(true);
    asg->AutoSizeRows(true, 2);
  }
  sgAutoSizeColumns(asg);
}
