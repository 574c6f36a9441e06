/*
 * Writes reports of how teachers are used over the cycle into a string grid. The two on/off lists
 * set their own headings and then share OnOffRows, which writes a code per period or a string of
 * letters per day and counts the on periods by part of the cycle. The periods and loads reports
 * are one routine with a switch: it opens an entry for each class, meeting or duty and adds
 * repeats to the entry opened last, so equal items must arrive next to each other. The
 * single-teacher report merges by label instead and counts the load of a period once for classes
 * and meetings.
 */
#include "timetable/lists/teacher_reports_td.h"

#include <QHash>
#include <QList>
#include <QStringList>

#include "core/grid_utils.h"
#include "core/number_date_utils.h"
#include "core/the_number.h"
#include "platform/grid/adv_string_grid.h"
#include "timetable/lists/allocation_grids_td_internal.h"
#include "timetable/lists/period_headings_td.h"
#include "timetable/lists/report_lists_td_internal.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/day_td.h"
#include "timetable/model/meeting_td.h"
#include "timetable/model/methods_period_lookups_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/reg_t.h"
#include "timetable/model/teacher_td.h"
#include "timetable/model/unscheduled_duty_td.h"
#include "timetable/model/yard_duty_td.h"

namespace {

using namespace AllocationGridsTD;
using namespace ReportListsTD;

const QString kSep = QStringLiteral(" ## ");

int NoDays() { return DayList() ? DayList()->Count() : 0; }
int NoPeriods() { return PeriodList() ? PeriodList()->Count() : 0; }

// Decides which period codes count towards the "Pds" total. OnOffRows still shows the "U" and "N"
// codes in the grid; they are just not counted.
bool On(const QString& ACode) { return !ACode.isEmpty() && ACode != "U" && ACode != "N"; }

QString AreaText(const TYardDutyTD* ADuty) {
  const QString name = ListFormat(ADuty->GetArea());
  return GetNameFormat(lfYardDutyAreaTD) == 0 ? "Yard " + name : name;
}

QList<TYardDutyTD*> DutiesByArea(const TTeacherTD* ATeacher) {
  QList<TYardDutyTD*> duties;
  TYardDutyTDList* list = YardDutyList();
  if (!list) return duties;
  // The shared duty list itself is put in area order, which brings a teacher's duties in one area
  // together for EntryReport, and is sorted again with SortList afterwards. The returned list
  // keeps the area order.
  list->SortListYardDutyArea();
  for (TYardDutyTD* duty : *list)
    if (duty->GetTeacher() == ATeacher) duties << duty;
  list->SortList();
  return duties;
}

template <class T>
QString Load(qint64 (*ALoad)(const T*), const T* AItem) {
  return DecimalWrite(int(ALoad(AItem)));
}

void OnOffRows(TAdvStringGrid* asg, bool ACompress) {
  const int days = NoDays(), periods = NoPeriods();
  // Two fixed columns come before the days or periods, whose order numbers start at 1, so item n
  // is in column n + 1 and the total follows the last one. Both callers write the "Pds" heading by
  // the same sum, and both check the period and day lists that are used here unguarded.
  const int pdsCol = (ACompress ? days : periods) + 2;
  asg->SetColCount(pdsCol + 1);
  int row = 0;
  for (TTeacherTD* teacher : IncludedTeachers()) {
    sgRowCountCheck(asg, ++row);
    asg->SetCells(0, row, QString::number(teacher->GetOrderNo()));
    asg->SetCells(1, row, NameColumn(teacher));
    int counts[4] = {0, 0, 0, 0};
    for (const TPeriodTD* period : PeriodList()->Records()) {
      const QString code = teacher->PeriodCodeWithEdits(period);
      if (ACompress) {
        const int col = period->fDay ? period->fDay->GetOrderNo() + 1 : 1;
        // Each period adds one character to its day's cell: a dash for no code, else the code's
        // last character. Since the text is appended, the grid must have been cleared first, and
        // the characters follow the order of the period list.
        asg->SetCells(col, row, asg->Cells(col, row) + (code.isEmpty() ? QStringLiteral("-") : code.right(1)));
      } else if (!code.isEmpty()) {
        asg->SetCells(period->GetOrderNo() + 1, row, code);
      }
      if (On(code)) ++counts[CyclePart(period->GetOrderNo(), periods, days)];
    }
    asg->SetCells(pdsCol, row, OnPeriodsText(counts, days));
    if (ACompress && days >= 20) asg->AddBalloon(pdsCol, row, QString(), "Periods in cycle");
  }
  sgFormatListing(asg, row, 2, 1);
}

// The entries of the periods and loads reports: each class, meeting and duty of a teacher in entry
// columns of three cells.
struct TEntryWriter {
  TAdvStringGrid* asg;
  TEntryColumns columns;
  bool loads;
  int col = -1;
  qint64 total = 0;
  // Opens a new entry and makes it the one Add works on. Next comes first because the row is then
  // asked of the columns again for every cell.
  void Start(const QString& AFirst, const QString& ASecond, qint64 AValue) {
    col = columns.Next();
    asg->SetCells(col, columns.Row(), AFirst);
    asg->SetCells(col + 1, columns.Row(), ASecond);
    Set(AValue);
    total += AValue;
  }
  // Adds to the entry opened last, so a Start must have come before it for the same teacher. The
  // running value is read back from the cell, in decimal form for loads and as a whole number for
  // periods.
  void Add(qint64 AValue) {
    Set(asg->Cells(col + 2, columns.Row()).isEmpty() ? AValue : Value() + AValue);
    total += AValue;
  }
  qint64 Value() const {
    const QString text = asg->Cells(col + 2, columns.Row());
    return loads ? DecimalRead(text) : text.toLongLong();
  }
  void Set(qint64 AValue) {
    asg->SetCells(col + 2, columns.Row(), loads ? DecimalWrite(int(AValue)) : QString::number(AValue));
  }
};

void EntryReport(TAdvStringGrid* asg, bool ALoads) {
  const int firstEntry = ALoads ? 4 : 3;
  sgClear(asg);
  sgGridHeadings(ALoads ? QStringList{"No", "Teacher", "Proposed Load", "Final Load"}
                        : QStringList{"No", "Teacher", "Pds"},
                 asg);
  // Must run before the rows are written, as the final loads are read from the teachers below.
  if (ALoads && TeacherList()) TeacherList()->UpdateAllLoadValues();
  const TTeacherTextsDictionary texts =
      ALoads ? DictTeacherAndListClassNamesClassGroupAndLoad() : DictTeacherAndListClassNamesClassGroup();
  TEntryWriter writer{asg, TEntryColumns(asg, firstEntry, 3), ALoads};
  int row = 1;
  for (TTeacherTD* teacher : IncludedTeachers()) {
    const int first = row;
    writer.columns.StartRow(row);
    writer.total = 0;
    asg->SetCells(0, first, QString::number(teacher->GetOrderNo()));
    asg->SetCells(1, first, NameColumn(teacher));
    if (ALoads) {
      asg->SetCells(2, first, DecimalWrite(teacher->GetLoadProposed()));
      asg->SetCells(3, first, DecimalWrite(teacher->LoadFinal()));
    }
    QString previous;
    for (const QString& text : texts.value(teacher)) {
      if (text.isEmpty()) continue;
      const int last = int(text.lastIndexOf(kSep));
      // For loads the last part of the text is the load, so the key leaves it out and the same
      // class and group with different loads still merge. Two neighbouring texts "Maths ## 7A ##
      // 100" become one entry of 2.00; in the periods report, two of "Maths ## 7A" give 2. Only
      // neighbours merge, because just the previous key is remembered.
      const QString key = ALoads ? text.left(last) : text;
      const qint64 value = ALoads ? text.mid(last + kSep.size()).toLongLong() : 1;
      if (key == previous && writer.col >= 0) {
        writer.Add(value);
        continue;
      }
      previous = key;
      const QStringList parts = text.split(kSep);
      if (ALoads) writer.Start(parts.value(0), parts.value(1), value);
      else writer.Start(text.left(last), text.mid(text.indexOf(kSep) + kSep.size()), value);
    }
    // A meeting without a period still gets an entry, with the value 0.
    if (TMeetingTDList* meetings = MeetingList())
      for (TMeetingTD* meeting : meetings->Records())
        if (meeting->HasTeacher(teacher))
          writer.Start(meeting->NameListFormat(), QString(),
                       !meeting->GetPeriod() ? 0 : ALoads ? TMeetingTD::LoadMinutes(meeting) : 1);
    for (TUnscheduledDutyTD* duty : UnscheduledDutiesOf(teacher))
      writer.Start(duty->NameListFormat(), QString(), ALoads ? TUnscheduledDutyTD::LoadMinutes(duty) : 1);
    const TYardDutyAreaTD* area = nullptr;
    for (TYardDutyTD* duty : DutiesByArea(teacher)) {
      const qint64 value = ALoads ? TYardDutyTD::LoadMinutes(duty) : 1;
      if (writer.col >= 0 && duty->GetArea() == area) writer.Add(value);
      else writer.Start(AreaText(duty), QString(), value);
      area = duty->GetArea();
    }
    // The total is complete only after classes, meetings and duties have been written, so this
    // cell is filled last.
    if (!ALoads) asg->SetCells(2, first, QString::number(writer.total));
    // A teacher's entries may have run on to further rows, so the next teacher starts below the
    // row the columns ended on. Setting col to -1 stops that teacher from adding to this one's
    // last entry.
    row = writer.columns.Row() + 1;
    writer.col = -1;
  }
  const int lastRow = row - 1;
  int number = 0;
  // Numbers the entries once all rows are written, when the final column count is known, with one
  // merged heading over each group of three cells.
  for (int col = firstEntry; col < asg->ColCount(); col += 3) {
    asg->SetCells(col, 0, QString::number(++number));
    asg->MergeCells(col, 0, 3, 1);
  }
  sgFormatListing(asg, lastRow, firstEntry, 1);
}

}  // namespace

// Order numbers count from 1. With 10 days and 60 periods there are two parts, 1 to 30 and 31 to
// 60. With 20 days and 120 periods the parts begin at 1, 31, 61 and 91. Beyond 24 days there are
// more than four parts, and the last result, 3, takes in everything from the fourth on.
int CyclePart(int AOrderNo, int APeriods, int ADays) {
  const int parts = ADays <= 14 ? 2 : ADays / 5;
  if (parts <= 0) return 0;
  const int b1 = APeriods / parts + 1, b2 = 2 * APeriods / parts + 1, b3 = 3 * APeriods / parts + 1;
  return AOrderNo < b1 ? 0 : AOrderNo < b2 ? 1 : AOrderNo < b3 ? 2 : 3;
}

QString OnPeriodsText(const int ACounts[4], int ADays) {
  QString text = QString::number(ACounts[0] + ACounts[1] + ACounts[2] + ACounts[3]);
  // These day limits go with the number of parts in CyclePart and must change together with it.
  // Counts of 12 and 10 show as "22 (12/10)" in a 10-day cycle and as "22" in a 5-day one; the
  // total covers all four counts either way.
  const int shown = ADays >= 20 ? 4 : ADays >= 15 ? 3 : ADays >= 10 ? 2 : 0;
  if (shown == 0) return text;
  QStringList parts;
  for (int k = 0; k < shown; ++k) parts << QString::number(ACounts[k]);
  return text + " (" + parts.join('/') + ")";
}

void ListTRTeacherOnOffList2(TAdvStringGrid* asg) {
  sgClear(asg);
  sgGridHeadings({"No", "Teacher"}, asg);
  if (!PeriodList() || !DayList()) return;
  DayHeadingsMerged(asg, 2);
  asg->SetColCount(NoPeriods() + 3);
  asg->SetCells(NoPeriods() + 2, 0, "Pds");
  OnOffRows(asg, false);
}

void ListTRTeacherOnOffListCompress2(TAdvStringGrid* asg) {
  sgClear(asg);
  asg->SetBalloonEnable(false);
  sgGridHeadings({"No", "Teacher"}, asg);
  if (!PeriodList() || !DayList()) return;
  asg->SetColCount(NoDays() + 3);
  for (const TDayTD* day : DayList()->Records()) asg->SetCells(day->GetOrderNo() + 1, 0, day->NameListFormat());
  asg->SetCells(NoDays() + 2, 0, "Pds");
  OnOffRows(asg, true);
}

void ListTRTeacherPeriods(TAdvStringGrid* asg) { EntryReport(asg, false); }

void ListTRTeacherLoads(TAdvStringGrid* asg) { EntryReport(asg, true); }

void ListTRIndividualTeacherLoad(TAdvStringGrid* asg) {
  sgClear(asg);
  sgGridHeadings({"Class/Duty", "Load"}, asg);
  TTeacherTD* teacher = TheTeacherTDObj();
  if (!teacher || !PeriodList()) return;
  int row = 0;
  auto add = [&](const QString& what, qint64 load) {
    // Items with the same label share a row, even if one is a class and the other a duty, and
    // their loads add up.
    for (int r = 1; r <= row; ++r)
      if (asg->Cells(0, r) == what) {
        asg->SetCells(1, r, DecimalWrite(int(DecimalRead(asg->Cells(1, r)) + load)));
        return;
      }
    sgRowCountCheck(asg, ++row);
    asg->SetCells(0, row, what);
    asg->SetCells(1, row, DecimalWrite(int(load)));
  };
  QList<const TPeriodTD*> counted;
  for (const TPeriodTD* period : PeriodList()->Records()) {
    bool first = true;
    for (TClassTD* cls : ClassListFromTeacherAndPeriod(teacher, period)) {
      // Only the first class in a period brings its load; the others are listed with 0. Two
      // classes of 100 in one period thus give 1.00 and 0.00, and a total of 1.00.
      add(cls->ClassOrSubjectFromPeriod(period), first ? cls->GetClassGroup()->LoadMinutes() : 0);
      if (first) counted << period;
      first = false;
    }
  }
  if (TMeetingTDList* meetings = MeetingList())
    for (TMeetingTD* meeting : meetings->Records()) {
      const TPeriodTD* period = meeting->GetPeriod();
      if (!period || !meeting->HasTeacher(teacher)) continue;
      // A meeting in a period already counted for a class or an earlier meeting adds no load but
      // still gets its row. This is why classes are handled first.
      add(meeting->NameListFormat(), counted.contains(period) ? 0 : TMeetingTD::LoadMinutes(meeting));
      counted << period;
    }
  // Yard duties and unscheduled duties are added in full, without regard to the periods counted
  // above.
  if (TYardDutyTDList* duties = YardDutyList())
    for (TYardDutyTD* duty : *duties)
      if (duty->GetTeacher() == teacher) add(AreaText(duty), TYardDutyTD::LoadMinutes(duty));
  for (TUnscheduledDutyTD* duty : UnscheduledDutiesOf(teacher))
    add(duty->NameListFormat(), TUnscheduledDutyTD::LoadMinutes(duty));
  sgRowCountCheck(asg, ++row);
  asg->SetCells(0, row, "Total");
  // The row number has already moved on to the total's own row, so the sum stops at the row before
  // it.
  asg->SetCells(1, row, sgSumColumnFloat(asg, 1, 1, row - 1));
  sgFormatListing(asg, row, 1, 1);
}
