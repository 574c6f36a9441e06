/*
 * Turns the shared teacher totals into grid reports, looking each person up by code. Apart from
 * the linked-files list, which is passed on, each report clears the grid and writes headings in
 * row 0, then adds rows with a running counter and formats them. The dated reports show a message
 * instead when the counter is still 0. Where a report is sorted, raw date values and order numbers
 * are written into extra columns as keys, and those columns are hidden once the sort is done.
 * Settings in RegD decide which optional columns stay visible.
 */
#include "daily/lists/teacher_totals_reports_do.h"

#include <QStringList>
#include <functional>

#include "core/base_name.h"
#include "core/grid_utils.h"
#include "core/number_date_utils.h"
#include "core/reg_core.h"
#include "core/the_number.h"
#include "daily/file/teacher_totals_list.h"
#include "daily/lists/linked_daily_files.h"
#include "daily/model/emergency_teacher_do.h"
#include "daily/model/reason_do.h"
#include "daily/model/reg_d.h"
#include "daily/model/teacher_do.h"
#include "platform/grid/adv_string_grid.h"
#include "platform/system_info.h"
#include "timetable/model/day_td.h"
#include "timetable/model/period_yard_duty_session_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/teacher_td.h"
#include "timetable/model/yard_duty_td.h"
#include "daily/model/period_yard_duty_session_do.h"

namespace {

TTeacherTotalsList& Totals() { return TTeacherTotalsList::List(); }

// The text follows the platform's short format, so its order need not be date order. Sorted
// reports therefore also write the raw date value into a column of its own.
QString ShortDate(int ADate) { return DateFromDateValue(ADate).toString(Platform::ShortDateFormat()); }
QString DayName(const TDayTD* ADay) { return TBaseName::NameOf(ADay); }
QString Hundredths(int AValue) { return DecimalWrite(AValue); }

// Gives empty text for a null teacher. The full format is used only when RegCore exists and its
// setting is on; otherwise the list format applies.
QString PersonName(const TTeacherTT* ATeacher) {
  if (!ATeacher) return QString();
  return RegCore && RegCore->fNameCodeFixedCol2 ? ATeacher->NameFormatFull() : ATeacher->NameListFormat();
}

// The included people of the list, in list order.
QList<TTeacherTT*> IncludedPeople(TBaseNameList* AList) {
  // A null list gives no people. The cast below is unchecked, so the list passed in must hold
  // nothing but TTeacherTT objects.
  QList<TTeacherTT*> people;
  if (AList)
    for (TBaseName* item : *AList)
      if (item->GetIncluded()) people << static_cast<TTeacherTT*>(item);
  return people;
}

QList<TTeacherTT*> ReportTeachers(bool AEmergency) {
  // The cast gives both branches of the conditional one common list type.
  return IncludedPeople(AEmergency ? static_cast<TBaseNameList*>(EmergencyTeacherDOList) : TeacherList());
}

// Index 1 selects the emergency teachers and any other value the teachers. The replacements and
// summary reports follow this setting, while the two totals reports are told by their callers
// which group to list.
bool EmergencyShown() { return RegD()->fDRShowTeacherTypeIndex == 1; }

// The number in each hint pair is a grid column, so adding or moving a heading means renumbering
// the hints behind it. The grid must not be null; the callers check that first.
void Headings(TAdvStringGrid* asg, const QStringList& AHeadings, const QList<QPair<int, const char*>>& AComments) {
  sgClear(asg);
  sgGridHeadings(AHeadings, asg);
  for (const auto& [col, hint] : AComments) asg->AddComment(col, 0, QString::fromUtf8(hint));
}

// Sorts with one style for all columns by swapping the grid's format handler for the length of the
// sort. The earlier handler is put back so that later sorts on this grid follow its own rules
// again.
void SortRows(TAdvStringGrid* asg, const std::vector<TSortIndex>& AColumns) {
  const auto previous = asg->OnGetFormat;
  asg->OnGetFormat = [](int, TSortStyle& style) { style = ssAlphaNumeric; };
  asg->SortByColumns(AColumns);
  asg->OnGetFormat = previous;
}

// A width of 0 keeps the column and its texts, so the numbers of the columns after it do not
// shift.
void Hide(TAdvStringGrid* asg, int ACol) { asg->SetColWidths(ACol, 0); }

// Fills columns 0 and 1, which is why callers write their own cells from column 2 on. The teacher
// must not be null.
void PersonCells(TAdvStringGrid* asg, int ARow, const TTeacherTT* ATeacher) {
  asg->SetCells(0, ARow, ATeacher->OrderNoStr());
  asg->SetCells(1, ARow, PersonName(ATeacher));
}

// The per-teacher totals; the last three columns only for the teachers.
void TotalsReport(TAdvStringGrid* asg, bool AEmergency) {
  if (!asg) return;
  QStringList headings = {"No",
                          "Teacher",
                          "Days Absent",
                          "Lessons Absent",
                          "Lessons Replaced",
                          "YD Absent",
                          "Replacements (C)",
                          "Replacements (U)",
                          "Replacements (In Lieu)",
                          "Replacements (T)",
                          "Cancellations",
                          "Adjustments"};
  QList<QPair<int, const char*>> hints = {{2, "Number of days with at least one absence"},
                                          {3, "Total load of lessons absent"},
                                          {4, "Total load of absent lessons replaced by other teachers"},
                                          {5, "Total load of yard duties absent"},
                                          {6, "Counted replacements assigned"},
                                          {7, "Uncounted replacements assigned"},
                                          {8, "In Lieu replacements assigned"},
                                          {9, "Total replacements assigned (C + U + In Lieu)"},
                                          {11, "Total teacher load adjustments"}};
  // The three extra headings belong to the three extra cells added per row further down. Both
  // depend on the same flag and must change together, or texts land under the wrong heading.
  if (!AEmergency) {
    headings << "Uncounted/Cycle" << "Cycle Limit" << "Overall Limit";
    hints << QPair<int, const char*>{12, "Maximum uncounted replacements to be allocated per cycle"}
          << QPair<int, const char*>{13, "Maximum counted replacements to be allocated per cycle"}
          << QPair<int, const char*>{14, "Maximum counted replacements to be allocated in this file"};
  }
  Headings(asg, headings, hints);
  const TTeacherTotalsList& t = Totals();
  int row = 0;
  for (TTeacherTT* person : ReportTeachers(AEmergency)) {
    // Totals are kept by code rather than by object, so each figure in the row is a lookup with
    // this key.
    const QString code = person->GetCode();
    // The counter is raised before the row is used, so the first person goes into row 1 below the
    // headings.
    sgRowCountCheck(asg, ++row);
    PersonCells(asg, row, person);
    // The order must match the headings from column 2 on: the first entry is Days Absent in column
    // 2 and the tenth is Adjustments in column 11.
    QStringList cells = {QString::number(t.DaysAbsentTotal(code)),   Hundredths(t.PeriodsAbsentTotal(code)),
                         Hundredths(t.LessonsReplaced(code)),        Hundredths(t.YardDutyAbsentTotal(code)),
                         Hundredths(t.ReplacementsCounted(code)),    Hundredths(t.ReplacementsUncounted(code)),
                         Hundredths(t.ReplacementsInLieu(code)),     Hundredths(t.ReplacementsTotal(code)),
                         Hundredths(t.Cancellations(code)),          Hundredths(t.AdjustmentsTotal(code))};
    if (!AEmergency) {
      // The limits are members of TTeacherDO, so this cast is made only for people taken from the
      // teacher list.
      auto* teacher = static_cast<TTeacherDO*>(person);
      cells << Hundredths(teacher->fUnCounted) << teacher->CycleLimitStr() << teacher->OverallLimitStr();
    }
    for (int i = 0; i < cells.size(); ++i) {
      asg->SetCells(i + 2, row, cells[i]);
      // Zero has two spellings here: "0" for the day count, which is a plain number, and "0.00"
      // for the loads. Any other text gets the silver background, so people with something
      // recorded stand out.
      if (cells[i] != QLatin1String("0.00") && cells[i] != QLatin1String("0")) asg->SetColors(i + 2, row, clSilver);
    }
  }
  sgFormatListing(asg, row, 2, 1);
  // Column 10 is Cancellations. It is filled like the others and then hidden, and it is the one
  // figure column without a hint.
  Hide(asg, 10);
}

// One dated row per reason (or activity) of one teacher's absences.
struct TAbsenceRows {
  TAdvStringGrid* asg;
  // A reference to the caller's counter, so rows run on from one teacher to the next and the
  // caller can tell at the end whether anything was written.
  int& row;
  bool fYardDuty;

  // Appends one row. The two load columns exist only in the period report, so the reason and date
  // value sit in columns 7 and 8 there but in 5 and 6 for yard duties. AbsenceReport relies on
  // these positions when it sorts and hides.
  void Add(const TTeacherTT* ATeacher, int ADate, const TDayTD* ADay, const QString& ASessions,
           const TAbsenceReasonDO* AReason) {
    sgRowCountCheck(asg, ++row);
    PersonCells(asg, row, ATeacher);
    const QString code = ATeacher->GetCode();
    QStringList cells = {ShortDate(ADate), DayName(ADay), ASessions};
    if (!fYardDuty)
      cells << Hundredths(Totals().PeriodsAbsentTotalOnDateAndFileAndReason(code, ADate, AReason))
            << Hundredths(Totals().LessonsReplacedOnDateAndFileAndReason(code, ADate, AReason));
    cells << TBaseName::NameOf(AReason) << QString::number(ADate);
    for (int i = 0; i < cells.size(); ++i) asg->SetCells(i + 2, row, cells[i]);
  }

  // Walks one teacher's absences by date, then file, then reason, and adds a row for each reason
  // that is included. The period report then adds the teacher's activities that carry an included
  // reason.
  void ProcessReport(const TTeacherTT* ATeacher) {
    const TDateTotalsList* dates = Totals().Teacher(ATeacher->GetCode());
    // A teacher without an entry in the totals simply adds no rows.
    if (!dates) return;
    const TDateFilePeriodAbsenceList absences = fYardDuty ? dates->GetYardDutyAbsences() : dates->GetPeriodAbsences();
    for (const TFilePeriodAbsenceList& date : absences)
      for (const TPeriodAbsenseList& file : date.fFiles)
        for (int i = 0; i < file.fReasons.size(); ++i) {
          // fReasons and fLists run in parallel: the sessions at an index belong to the reason at
          // that same index.
          TAbsenceReasonDO* reason = file.fReasons[i];
          if (!reason || !reason->GetIncluded()) continue;
          QList<TPeriodYardDutySessionTD*> sessions = file.fLists[i];
          // Null sessions are dropped from the local copy, so the description never meets one and
          // the stored totals stay unchanged.
          sessions.removeAll(nullptr);
          Add(ATeacher, date.fDate, date.fDay, PeriodYardDutyListDescription(sessions, fYardDuty ? 2 : 1), reason);
        }
    // Activities count as period absences only, so the yard duty report ends here.
    if (fYardDuty) return;
    for (const TFileActivityList& date : dates->GetActivitiesList())
      for (const TActivityList& file : date.fFiles)
        for (const TCalendarActivity* activity : file) {
          // The reason is tested for null before it is read, because an activity may have none.
          // Such activities are left out here but do appear in the activities report.
          if (!activity->fAbsenceReason || !activity->fAbsenceReason->GetIncluded()) continue;
          QList<TPeriodYardDutySessionTD*> sessions = activity->PeriodList();
          Add(ATeacher, date.fDate, date.fDay, PeriodYardDutyListDescription(sessions, 1), activity->fAbsenceReason);
        }
  }
};

void AbsenceReport(TAdvStringGrid* asg, bool AYardDuty) {
  if (!asg) return;
  if (AYardDuty)
    Headings(asg, {"No", "Teacher", "Date", "Day", "YD Session", "Absence Reason", "DateVal"},
             {{3, "Timetable day"}, {4, "Yard duty sessions teacher is absent"}, {5, "Reason for teacher absence"}});
  else
    Headings(asg,
             {"No", "Teacher", "Date", "Day", "Periods", "Lessons Absent", "Lessons Replaced", "Absence Reason",
              "DateValue"},
             {{3, "Timetable day"},
              {4, "Periods teacher is absent"},
              {5, "Total load of lessons absent"},
              {6, "Total load of absent lessons replaced by other teachers"},
              {7, "Reason for teacher absence"}});
  int row = 0;
  TAbsenceRows rows{asg, row, AYardDuty};
  for (const TTeacherTT* teacher : ReportTeachers(false)) rows.ProcessReport(teacher);
  // Returning here skips sorting and hiding, which would otherwise run on a grid that holds only a
  // message.
  if (row == 0)
    return sgNilData(asg, AYardDuty ? QStringLiteral("There are no teacher yard duty absences in the linked files.")
                                    : QStringLiteral("There are no teacher period absences in the linked files."));
  sgFormatListing(asg, row, 3, 1);
  // These numbers mirror the cell order in TAbsenceRows::Add and the headings above; a column
  // added in one place must be added in all three.
  const int dateCol = AYardDuty ? 6 : 8;
  const int reasonCol = AYardDuty ? 5 : 7;
  // The keys are teacher, date value and sessions. In the period report these are columns 1, 8 and
  // 4, so the date text in column 2 plays no part.
  SortRows(asg, {{1}, {dateCol}, {4}});
  Hide(asg, dateCol);
  if (!RegD()->fIncludeAbsenceReason) Hide(asg, reasonCol);
}

}  // namespace

void ListDRTeacherTotals(TAdvStringGrid* asg) { LinkedDailyFiles::ListLinkedFiles(asg, QStringLiteral("T"), false); }

void ListDRTeacherTotalsReport(TAdvStringGrid* asg) { TotalsReport(asg, false); }

void ListDREmergencyTeacherTotalsReport(TAdvStringGrid* asg) { TotalsReport(asg, true); }

void ListDRTeacherTotalsReportAbsences(TAdvStringGrid* asg) { AbsenceReport(asg, false); }

void ListDRTeacherTotalsReportAbsencesYD(TAdvStringGrid* asg) { AbsenceReport(asg, true); }

// Lists every activity of the included teachers, whatever its absence reason, in the order
// teacher, date, file. No sort follows, so the order of the loops is the order on screen.
void ListDRTeacherTotalsReportActivities(TAdvStringGrid* asg) {
  if (!asg) return;
  Headings(asg,
           {"No", "Teacher", "Activity", "Start Date", "End Date", "Absence Reason", "Roll Classes",
            "Cancellation Reason"},
           {{5, "Reason for teacher absence"}});
  int row = 0;
  for (const TTeacherTT* teacher : ReportTeachers(false)) {
    const TDateTotalsList* dates = Totals().Teacher(teacher->GetCode());
    if (!dates) continue;
    for (const TFileActivityList& date : dates->GetActivitiesList())
      for (const TActivityList& file : date.fFiles)
        for (const TCalendarActivity* activity : file) {
          sgRowCountCheck(asg, ++row);
          PersonCells(asg, row, teacher);
          const QStringList cells = {activity->ActivityType(),      ShortDate(activity->StartDate()),
                                     ShortDate(activity->EndDate()), activity->AbsenceReason(),
                                     activity->RollClasses(),        activity->CancelReason()};
          for (int i = 0; i < cells.size(); ++i) asg->SetCells(i + 2, row, cells[i]);
        }
  }
  if (row == 0) return sgNilData(asg, QStringLiteral("There are no activities in the linked files."));
  sgFormatListing(asg, row, 3, 1);
  // Columns 5 and 7 hold the absence and the cancellation reason. Both are filled in any case, and
  // the settings only decide whether they can be seen.
  if (!RegD()->fIncludeAbsenceReason) Hide(asg, 5);
  if (!RegD()->fIncludeCancellationReason) Hide(asg, 7);
}

// Lists the replacements taken, one row each, for teachers or emergency teachers as the setting
// says. The uncounted setting acts in three places: it lets replacements with no count through,
// adds the hints for the load columns, and keeps the Uncounted and In Lieu columns visible.
void ListDRTeacherTotalsReportReplacements(TAdvStringGrid* asg) {
  if (!asg) return;
  asg->SortSettings.Show = true;
  asg->SortSettings.SortSingleColumn = false;
  asg->SortSettings.UndoSort = true;
  const TRegD* reg = RegD();
  const bool uncounted = reg->fDRTeacherTotalsReportsUncountedReplacements;
  QList<QPair<int, const char*>> hints = {{3, "Timetable day"}};
  if (uncounted)
    hints << QPair<int, const char*>{10, "Counted load for this replacement"}
          << QPair<int, const char*>{11, "Uncounted load for this replacement"}
          << QPair<int, const char*>{12, "In Lieu load for this replacement"};
  Headings(asg,
           {"No", "Replacement Teacher", "Date", "Day", "Period", "Roll Class", "Absent Teacher", "Class", "Room",
            "Load", "Counted", "Uncounted", "In Lieu", "OrderNo", "DateVal"},
           hints);
  int row = 0;
  for (const TTeacherTT* teacher : ReportTeachers(EmergencyShown())) {
    const TDateTotalsList* dates = Totals().Teacher(teacher->GetCode());
    if (!dates) continue;
    for (const TFileReplacementList& date : dates->GetReplacementsList())
      for (const TReplacementList& file : date.fFiles) {
        int composite = 0;
        for (const TReplacement* r : file) {
          // Without the uncounted setting, a replacement whose count is below 1 gets no row at
          // all.
          if (r->Count() < 1 && !uncounted) continue;
          sgRowCountCheck(asg, ++row);
          PersonCells(asg, row, teacher);
          asg->SetCells(2, row, ShortDate(date.fDate));
          asg->SetCells(3, row, DayName(date.fDay));
          asg->SetCells(4, row, r->PeriodYDSession());
          // An activity has no roll class, so that column reads Activity, and the activity's own
          // teacher, name and room fill the next three. Its teacher may be null, which leaves the
          // cell empty.
          if (!r->ActivityName().isEmpty()) {
            asg->SetCells(5, row, QStringLiteral("Activity"));
            asg->SetCells(6, row, r->ActivityTeacher() ? r->ActivityTeacher()->NameListFormat() : QString());
            asg->SetCells(7, row, r->ActivityName());
            asg->SetCells(8, row, TRoomTD::NameListFormatOf(r->ActivityRoom()));
          } else {
            asg->SetCells(5, row, r->RollClass());
            asg->SetCells(6, row, r->AbsentTeacher());
            asg->SetCells(7, row, r->Clss());
            // A yard duty takes place in an area, so the area's name stands in the Room column.
            asg->SetCells(8, row, r->IsYardDutyReplacement() ? TBaseName::NameOf(TYardDutyTD::GetArea(r->YardDuty()))
                                                             : r->Room());
          }
          QStringList numbers;
          if (r->IsComposite()) {
            const int sharing = int(std::count_if(file.begin(), file.end(), [r](const TReplacement* other) {
              return other->PeriodOrderNo() == r->PeriodOrderNo();
            }));
            if (composite + 1 < sharing) {
              ++composite;
              numbers = {"0.00", "0.00", "0.00", "0.00"};
            } else {
              numbers = {Hundredths(r->Load()), Hundredths(r->Load()), "0.00", Hundredths(r->InLieu())};
            }
          } else {
            numbers = {Hundredths(r->Load()), Hundredths(r->Count()), Hundredths(r->Uncount()), Hundredths(r->InLieu())};
          }
          // Both branches above supply exactly four texts: load, counted, uncounted and in lieu,
          // for columns 9 to 12.
          for (int i = 0; i < 4; ++i) asg->SetCells(9 + i, row, numbers[i]);
          // Columns 13 and 14 exist only for the sort: the period's order number and the raw date
          // value.
          asg->SetCells(13, row, QString::number(r->PeriodOrderNo()));
          asg->SetCells(14, row, QString::number(date.fDate));
        }
      }
    for (int r = 1; r <= row; ++r)
      for (int c = 1; c <= 13; ++c) asg->SetColors(c, r, clWhite);
  }
  if (row == 0) return sgNilData(asg, QStringLiteral("There are no replacements in the linked files."));
  sgFormatListing(asg, row, 3, 1);
  std::vector<TSortIndex> keys;
  // The teacher key is optional and comes first. Without it, the rows of all teachers are mixed
  // and run by date and then by period.
  if (reg->fDRTeacherTotalsReportsSortReplacementTeacher) keys.push_back({1});
  keys.push_back({14});
  keys.push_back({13});
  SortRows(asg, keys);
  Hide(asg, 13);
  Hide(asg, 14);
  if (!reg->fIncludeRollClasses) Hide(asg, 5);
  if (!reg->fIncludeTeacherLoad) Hide(asg, 9);
  // Only Uncounted and In Lieu are hidden here; Counted in column 10 stays, since the rows that
  // passed the filter have a count.
  if (!uncounted) {
    Hide(asg, 11);
    Hide(asg, 12);
  }
}

namespace {

// Turns a summary type into a sort key by its place in the list: "Yard Duty Absence" is at index 2
// and gives "3". An unknown type has index -1 and gives "0", ahead of the rest. The texts must
// equal those of SummaryType exactly, including case. All keys are single digits, so they sort the
// same as text or as numbers.
QString SummaryTypeOrder(const QString& AType) {
  static const QStringList kTypes = {"Period Absence",        "Activity Absence",           "Yard Duty Absence",
                                     "Lesson Replacement taken", "Yard Duty Replacement taken", "Lesson Replaced by",
                                     "Yard Duty Replaced by"};
  return QString::number(kTypes.indexOf(AType) + 1);
}

}  // namespace

// Shows the summary lines of the one selected person rather than looping over a list. The rows
// have no number or name cells, so here the texts start at column 0.
void ListDRTeacherTotalsReportSummary(TAdvStringGrid* asg) {
  if (!asg) return;
  sgClear(asg);
  sgGridHeadings({"File", "Report Type", "Date", "Day", "Report", "Type Order", "Period Order", "DateVal"}, asg);
  const bool emergency = EmergencyShown();
  TBaseNameList* people = emergency ? static_cast<TBaseNameList*>(EmergencyTeacherDOList) : TeacherList();
  // The selection is an order number, kept separately for teachers and emergency teachers, so the
  // number and the list must be chosen by the same flag.
  const TBaseName* current =
      people ? people->ObjectFromOrderNo(GetTheNumber(emergency ? lnEmergencyTeacherDO : lnTeacherDO)) : nullptr;
  const TDateTotalsList* dates = current ? Totals().Teacher(current->GetCode()) : nullptr;
  // No selected person, a code without totals and an empty summary all end as an empty list, so a
  // single test and message cover the three cases.
  const TSummaryList lines = dates ? dates->GetSummaryData() : TSummaryList();
  if (lines.isEmpty())
    return sgNilData(asg, QStringLiteral("There is no summary data recorded for this teacher in the linked files."));
  int row = 0;
  for (const TSummaryItem& line : lines) {
    sgRowCountCheck(asg, ++row);
    const QStringList cells = {line.FileName(), line.SummaryType(),         ShortDate(line.Date()),
                               DayName(line.DaysTD()), line.Summary(), SummaryTypeOrder(line.SummaryType()),
                               line.OrderNo(),  QString::number(line.Date())};
    for (int i = 0; i < cells.size(); ++i) asg->SetCells(i, row, cells[i]);
  }
  sgFormatListing(asg, row, 1, 1);
  // Groups the lines by type, then orders them by date value and period.
  SortRows(asg, {{5}, {7}, {6}});
  // Hides the file name and the three sort keys, leaving type, date, day and report text.
  for (int col : {0, 5, 6, 7}) Hide(asg, col);
}
