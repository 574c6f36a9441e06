#pragma once
// What the report-stage lists share: the included records they walk, the cells of the untransposed
// layout, and the entry columns that wrap onto further rows.
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

#include "timetable/model/class_group_td.h"
#include "timetable/model/class_td.h"

class TAdvStringGrid;
class TDayTD;
class TPeriodTD;
class TRoomTD;
class TTeacherTD;
class TUnscheduledDutyTD;

namespace ReportListsTD {

inline const QString kLineBreak = QStringLiteral("\r");

QList<TTeacherTD*> IncludedTeachers();
QList<TRoomTD*> IncludedRooms();
QList<TPeriodTD*> PeriodsOfDay(const TDayTD* ADay);
QList<TUnscheduledDutyTD*> UnscheduledDutiesOf(const TTeacherTD* ATeacher);
bool AllClassNamesIncluded();

template <class T>
QString CodeOf(const T* AItem) {
  return AItem ? AItem->GetCode() : QString();
}

// The cell (acol, arow) of the untransposed layout.
QString CellAt(TAdvStringGrid* asg, int acol, int arow);
// Appends the text on a new line of the untransposed cell, marking the grid multi-line; an empty cell
// takes it, unless AMerge and the timetable merges it with the same text of the previous period.
void AppendCell(TAdvStringGrid* asg, int acol, int arow, const QString& text, bool AMerge);
// Merges the untransposed cell with the next ANext cells of its row.
void MergeAcross(TAdvStringGrid* asg, int acol, int arow, int ANext);

// The text of one individual-timetable cell, gathered entry by entry: unless the timetable keeps one
// row, " / " breaks the line; a further entry is added only while clashes are shown. The cell may merge
// with the previous period only while every entry may.
struct TCellText {
  enum TMerge { Undecided, Merge, NoMerge };
  explicit TCellText(bool AClashes) : clashes(AClashes) {}
  void Set(QString st, bool AMayMerge);
  // Writes the cell through the merge or the multi-line writer.
  void Write(TAdvStringGrid* asg, int acol, int arow) const;
  bool clashes;
  QString text;
  TMerge merge = Undecided;
};

// Entries written N to a grid row from a first column, each AWidth cells wide; the entries after the
// N-th continue on the next row.
class TEntryColumns {
public:
  TEntryColumns(TAdvStringGrid* asg, int AFirstCol, int AWidth);
  void StartRow(int ARow);
  // The first column of a new entry; moves to a new row after N entries.
  int Next();
  int Row() const { return fRow; }
  int LastRow() const { return fLastRow; }
  int FurthestCol() const { return fFurthest; }

private:
  TAdvStringGrid* fAsg;
  int fFirst, fWidth, fPerRow;
  int fRow = 0, fCol = -1, fLastRow = 0, fFurthest = 0;
};

}  // namespace ReportListsTD

namespace ReportListsTD {

// The names free in a period, in list order.
using TFreeNames = std::function<QStringList(const TPeriodTD*)>;
// The current day's periods across, the free names listed under each.
void FreeOfDayList(TAdvStringGrid* asg, const TFreeNames& AFree);
// Every period of the cycle down, its free names across.
void FreeOfCycleList(TAdvStringGrid* asg, const TFreeNames& AFree);

template <class Item, class Free>
TFreeNames FreeNames(const QList<Item*>& AItems, Free AFree) {
  return [AItems, AFree](const TPeriodTD* APeriod) {
    QStringList names;
    for (const Item* item : AItems)
      if (AFree(item, APeriod)) names << item->NameListFormat();
    return names;
  };
}

// Every class of the class groups in class-group-list order, with its class group.
template <class Visit>
void ForEachClass(Visit AVisit) {
  if (TClassGroupTDList* groups = ClassGroupList())
    for (TClassGroupTD* group : groups->Records())
      for (TClassTD* aClass : group->ListClasses()) AVisit(group, aClass);
}

// A class group's load over the cycle: periods x load per period.
QString GroupTotalLoad(const TClassGroupTD* AGroup);

// The periods the class's group is allocated to, in allocation order.
QList<TPeriodTD*> AllocatedPeriodsOf(const TClassTD* AClass);

}  // namespace ReportListsTD
