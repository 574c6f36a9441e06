/*
 * Builds the master timetable grid, and the faculty and RUR variants that share it, from the group
 * allocations. Allocated classes are first gathered as entries, the entries tell how many rows a
 * roll class needs, those rows are laid out per day, and only then are the entries written into
 * them. Along the way a single shared frame records which roll class and which TMRCGTD belong to a
 * row or cell. The query functions at the end answer from that frame, so they hold only for the
 * grid built last.
 */
#include "timetable/lists/master_timetables_td.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <algorithm>

#include "core/grid_utils.h"
#include "core/project.h"
#include "core/the_number.h"
#include "platform/grid/adv_string_grid.h"
#include "timetable/lists/allocation_grids_td_internal.h"
#include "timetable/lists/list_methods_timetable.h"
#include "timetable/lists/report_lists_td_internal.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/day_td.h"
#include "timetable/model/faculty_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/methods_lookups_td.h"
#include "timetable/model/methods_predicates_td.h"
#include "timetable/model/mrcg_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/reg_t.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/rur_td.h"
#include "timetable/model/teacher_td.h"

namespace {

using namespace AllocationGridsTD;
using namespace ReportListsTD;

struct TOptions {
  TTaskTD task = NilT;
  bool compress = false, allDays = false, yearLevel = false, vertical = false, freeTeachers = false,
       freeRooms = false, mrcgNames = false, allRollClasses = false;
};

TOptions ReadOptions() {
  TOptions o;
  // Outside the timetable module or without settings all options stay off, which gives a
  // single-day, uncompressed grid with no filter by task.
  if (!Project || Project->GetModule() != TD || !RegT) return o;
  o.task = Project->GetTaskTD();
  o.compress = RegT->fCompressTT;
  o.allDays = RegT->AllDaysOnPageTT();
  o.yearLevel = RegT->YearLevelTT();
  o.vertical = RegT->CompressTTVertical();
  o.freeTeachers = RegT->UnschedTeachersTT();
  o.freeRooms = RegT->UnschedRoomsTT();
  o.mrcgNames = RegT->fTRMasterTTMRCGNames;
  o.allRollClasses = !RollClassList() || RollClassList()->IfAllIncluded();
  return o;
}

// The frame of the last build, read back by the look rules.
struct TFrame {
  const TAdvStringGrid* grid = nullptr;
  // Rows without a roll class hold null, and rows added after the layout lie past the end. The
  // pointers are borrowed, so the model objects must live as long as the frame is queried.
  QList<const TRollClassTD*> rowRollClass;  // by grid row
  QHash<qint64, const TMRCGTD*> cellMRCG;   // by column << 32 | row
};
TFrame& Frame() {
  static TFrame frame;
  return frame;
}
// The column fills the upper 32 bits: column 2, row 5 gives 2 * 2^32 + 5. RemoveEmptyRows unpacks
// the key and depends on this form.
qint64 CellKey(int col, int row) { return (qint64(col) << 32) | quint32(row); }

// A class as it is written in one period.
struct TEntry {
  const TDayTD* day;
  const TPeriodTD* period;
  const TRollClassTD* rollClass;
  TClassGroupTD* classGroup;
  TClassTD* cls;
  // Marks the last class of the group's last class group, so that MRCGNames does not repeat the
  // label for every class.
  bool lastOfGroup;
};

bool Shown(const TOptions& o, TClassTD* cls, const TPeriodTD* period) {
  switch (o.task) {
    case TRFacultyTimetables: {
      const TClassNameTD* name = cls->ClassNameFromPeriod(period);
      return name && name->GetFaculty() && name->GetFaculty()->GetIncluded();
    }
    case TRRURTimetables: {
      // One included match among room, teacher and class name is enough; a null result is passed
      // over.
      for (const TRURTD* rur : {RURObjFromRoom(cls->RoomFromPeriod(period)),
                                RURObjFromTeacher(cls->TeacherFromPeriod(period)),
                                RURObjFromClassNm(cls->ClassNameFromPeriod(period))})
        if (rur && rur->GetIncluded()) return true;
      return false;
    }
    default: return true;
  }
}

QList<TEntry> Entries(const TOptions& o, const QList<const TDayTD*>& days) {
  QList<TEntry> entries;
  TGroupTDList* groups = GroupList();
  if (!groups) return entries;
  // The nesting of these loops also fixes the order in which classes of one period are stacked in
  // the grid.
  for (const TDayTD* day : days)
    for (TGroupTD* group : groups->Records()) {
      const QList<TClassGroupTD*>& classGroups = group->GetListClassGroups();
      for (const TPeriodAllocatedTD* a : group->_ListPeriodsAllocated) {
        const TPeriodTD* period = a->GetPeriod();
        if (!period || period->fDay != day) continue;
        for (TClassGroupTD* cg : classGroups) {
          const TRollClassTD* rc = cg->GetRollClass();
          if (!rc || !rc->GetIncluded()) continue;
          const auto& classes = cg->ListClasses();
          for (TClassTD* cls : classes)
            if (Shown(o, cls, period))
              entries << TEntry{day, period, rc, cg, cls, cg == classGroups.last() && cls == classes.Last()};
        }
      }
    }
  return entries;
}

// Rows per roll class: its class rows, or more where one of its periods holds more classes.
QHash<const TRollClassTD*, int> RowsNeeded(const QList<TEntry>& AEntries) {
  QHash<const TRollClassTD*, int> rows;
  // With GetClassRows at 3 and a period holding 5 classes of the roll class, the result is 5 rows,
  // so the writing loop cannot run into the next roll class. Periods of different days are counted
  // apart.
  QHash<QPair<const TRollClassTD*, const TPeriodTD*>, int> counts;
  for (const TEntry& e : AEntries) {
    int& count = counts[{e.rollClass, e.period}];
    rows[e.rollClass] = std::max(rows.value(e.rollClass), ++count);
  }
  if (RollClassList())
    for (const TRollClassTD* rc : RollClassList()->Records())
      rows[rc] = std::max(rows.value(rc), rc->GetClassRows());
  return rows;
}

QString LabelOf(const TOptions& o, const TRollClassTD* rc) {
  if (!o.yearLevel) return rc->GetCode();
  return rc->GetYearLevel() ? rc->GetYearLevel()->GetCode() : QString();
}

QString MRCGNames(TAdvStringGrid* asg, const TOptions& o, const TEntry& e, const QString& text) {
  const TMRCGTD* mrcg = e.classGroup->GetMRCG();
  if (!o.mrcgNames || !mrcg || !o.allRollClasses || !e.lastOfGroup) return text;
  // The label brings a line break, so the grid is switched to multi-line even if
  // TimetableMultiLine turned it off; the row sizing at the end of the build relies on this.
  asg->SetMultiLineCells(true);
  return text + kLineBreak + "(" + mrcg->GetNameLabel() + ")";
}

template <class Item>
void FreeRows(TAdvStringGrid* asg, const TOptions& o, const QList<Item*>& AItems, const char* ALabel,
              bool (*AFree)(const Item*, const TPeriodTD*), TListNameFormat AFormat) {
  // The row just below the present grid, so the timetable rows have to be complete by now.
  const int first = asg->RowCount();
  sgRowCountCheck(asg, first);
  asg->SetCells(0, first, QString::fromLatin1(ALabel));
  const QString joint = GetNameFormat(AFormat) != 0 ? kLineBreak : QStringLiteral(", ");
  auto cellwrite = [&](int col, int row, const QString& text) {
    sgRowCountCheck(asg, row);
    asg->SetCells(col, row, text);
  };
  for (const TPeriodTD* period : PeriodsOfDay(TheDayTDObj())) {
    const int c = TimetablePeriodCol(asg, period);
    QStringList names;
    for (const Item* item : AItems)
      if (AFree(item, period)) names << item->NameListFormat();
    if (o.compress) {
      for (int k = 0; k < names.size(); k += 3) cellwrite(c, first + k / 3, names.mid(k, 3).join(joint));
    } else {
      // Fills the period's three columns from left to right, then the next row: the seventh name
      // (k = 6) goes to column c, two rows down. Compressed, the same three names share one cell.
      for (int k = 0; k < names.size(); ++k) cellwrite(c + k % 3, first + k / 3, names[k]);
    }
  }
}

void RemoveEmptyRows(TAdvStringGrid* asg, TFrame& frame) {
  // Goes from the bottom up, so removing a row does not shift those still to be checked, and keeps
  // at least two rows, the heading and one more.
  for (int row = asg->RowCount() - 1; row >= 1 && asg->RowCount() > 2; --row) {
    bool empty = true;
    for (int col = 0; col < asg->ColCount() && empty; ++col) empty = asg->CellRef(col, row).trimmed().isEmpty();
    if (!empty) continue;
    asg->RemoveRows(row, 1);
    if (row < frame.rowRollClass.size()) frame.rowRollClass.removeAt(row);
    QHash<qint64, const TMRCGTD*> moved;
    for (auto it = frame.cellMRCG.cbegin(); it != frame.cellMRCG.cend(); ++it) {
      const int r = int(quint32(it.key())), c = int(it.key() >> 32);
      // The keys contain row numbers, so what lay below the removed row moves up by one: with row
      // 5 gone, row 7 becomes 6.
      if (r != row) moved.insert(CellKey(c, r > row ? r - 1 : r), it.value());
    }
    frame.cellMRCG = moved;
  }
}

}  // namespace

void ListTRMasterTimetable(TAdvStringGrid* asg) {
  if (!asg) return;
  const TOptions o = ReadOptions();
  TFrame& frame = Frame();
  frame = TFrame{asg, {}, {}};
  sgClear(asg);
  const bool multiLine = TimetableMultiLine(asg);
  // With all days on the page the day names take column 0 and the labels move to column 1;
  // TimetablePeriodCol shifts the periods to match.
  const int labelCol = o.allDays ? 1 : 0;
  asg->SetColCount(std::max(asg->ColCount(), labelCol + 1));
  if (o.allDays) asg->SetCells(0, 0, "Day");
  asg->SetCells(labelCol, 0, o.yearLevel ? "YrL" : "R/C");

  QList<const TDayTD*> days;
  if (o.allDays && DayList()) {
    for (const TDayTD* day : DayList()->Records()) days << day;
  } else if (const TDayTD* day = TheDayTDObj()) {
    days << day;
  }
  const QList<TEntry> entries = Entries(o, days);
  const QHash<const TRollClassTD*, int> rows = RowsNeeded(entries);
  QList<const TRollClassTD*> rollClasses;
  if (RollClassList())
    for (const TRollClassTD* rc : RollClassList()->Records())
      if (rc->GetIncluded() && rows.value(rc) > 0) rollClasses << rc;

  // The frame: per day block, the first row of each roll class.
  QHash<QPair<const TDayTD*, const TRollClassTD*>, int> firstRow;
  int row = 0;
  for (const TDayTD* day : days) {
    // After a day's last roll class, row already points past the block, so stepping on leaves one
    // empty row between days: roll classes of 2 and 3 rows fill rows 1 to 5, and the next day
    // starts at 7.
    sgRowCountCheck(asg, ++row);
    if (o.allDays) asg->SetCells(0, row, day->NameListFormat());
    QSet<QString> labelled;
    for (const TRollClassTD* rc : rollClasses) {
      const QString label = LabelOf(o, rc);
      // Roll classes of one year level share a label, which is written once per day; roll class
      // codes are written for each roll class.
      if (!o.yearLevel || !labelled.contains(label)) asg->SetCells(labelCol, row, label);
      labelled.insert(label);
      firstRow.insert({day, rc}, row);
      for (int k = 0; k < rows.value(rc); ++k) {
        while (frame.rowRollClass.size() <= row + k) frame.rowRollClass << nullptr;
        frame.rowRollClass[row + k] = rc;
      }
      row += rows.value(rc);
      sgRowCountCheck(asg, row);
    }
  }
  // Cuts off the extra row that the loop grew after the last block.
  asg->SetRowCount(std::max(row, 2));

  if (PeriodList())
    for (const TPeriodTD* period : PeriodList()->Records()) {
      if (!days.contains(period->fDay)) continue;
      const int c = TimetablePeriodCol(asg, period);
      // With all days on the page, periods of the same number fall in one column; the first name
      // written stays.
      if (!asg->CellRef(c, 0).isEmpty()) continue;
      asg->SetCells(c, 0, period->NameListFormat());
      if (!o.compress) asg->MergeCells(c, 0, 3, 1);
    }

  QHash<QPair<const TDayTD*, QPair<const TRollClassTD*, const TPeriodTD*>>, int> written;
  for (const TEntry& e : entries) {
    // Classes of one roll class in the same period go to consecutive rows, starting with offset 0.
    // RowsNeeded counted the same entries, so the offset stays within the block.
    const int r = firstRow.value({e.day, e.rollClass}) + written[{e.day, {e.rollClass, e.period}}]++;
    const int c = TimetablePeriodCol(asg, e.period);
    TRoomTD* room = e.cls->RoomFromPeriod(e.period);
    TTeacherTD* teacher = e.cls->TeacherFromPeriod(e.period);
    const QString subject = TClassNameTD::ClassOrSubjectOf(e.cls->ClassNameFromPeriod(e.period));
    if (o.compress) {
      const QString text = MRCGNames(
          asg, o, e,
          TimetableReplaceBlank(multiLine ? subject + kLineBreak + ListFormat(room) + kLineBreak + ListFormat(teacher)
                                          : subject + " " + CodeOf(room) + " " + CodeOf(teacher)));
      // When the period before shows the same text, the two cells are merged and nothing is
      // written here.
      if (!TimetableMergeCells(asg, text, c, r)) asg->SetCells(c, r, text);
    } else {
      asg->SetCells(c, r, MRCGNames(asg, o, e, TimetableReplaceBlank(subject)));
      asg->SetCells(c + 1, r, TimetableReplaceBlank(ListFormat(room)));
      asg->SetCells(c + 2, r, TimetableReplaceBlank(ListFormat(teacher)));
    }
    if (const TMRCGTD* mrcg = e.classGroup->GetMRCG())
      for (int k = 0; k < (o.compress ? 1 : 3); ++k) frame.cellMRCG.insert(CellKey(c + k, r), mrcg);
  }

  // TimetableColWidthMergeCells counts its columns from the fixed ones, so they are set before it
  // runs.
  sgFixedColsRowsColor(asg, o.allDays ? 2 : 1, 1);
  if (o.vertical) RemoveEmptyRows(asg, frame);
  // The free lists cover the periods of one day, TheDayTDObj, and so do not fit a page with
  // several days.
  if (!o.allDays) {
    if (o.freeTeachers) FreeRows<TTeacherTD>(asg, o, ItemsOf(TeacherList()), "Free/T", IfTeacherFree, lfTeacherTD);
    if (o.freeRooms) FreeRows<TRoomTD>(asg, o, ItemsOf(RoomList()), "Free/R", IfRoomFree, lfRoomTD);
  }
  TimetableRowHeightMultiLine(asg);
  TimetableColWidthMergeCells(asg);
}

const TRollClassTD* MasterTimetableRollClassOfRow(const TAdvStringGrid* asg, int ARow) {
  const TFrame& frame = Frame();
  // Null also answers for the heading row, the gap between days, and the free teacher and room
  // rows, which lie beyond the recorded ones.
  if (asg != frame.grid || ARow < 0 || ARow >= frame.rowRollClass.size()) return nullptr;
  return frame.rowRollClass[ARow];
}

const TMRCGTD* MasterTimetableMRCGAt(const TAdvStringGrid* asg, int ACol, int ARow) {
  const TFrame& frame = Frame();
  return asg == frame.grid ? frame.cellMRCG.value(CellKey(ACol, ARow)) : nullptr;
}
