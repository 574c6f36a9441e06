/*
 * Builds the captions of the active day's sessions and writes them into row 0 of grids with one
 * column per session or yard-duty area. The heading routines for sessions share one session list;
 * they differ in the kind of session they keep and in whether they cut surplus columns or just add
 * missing ones.
 */
#include "daily/lists/session_header_rows_do.h"

#include <algorithm>

#include "core/number_date_utils.h"
#include "core/project.h"
#include "daily/model/period_yard_duty_session_do.h"
#include "daily/model/reg_d.h"
#include "platform/grid/adv_string_grid.h"
#include "timetable/model/period_td.h"
#include "timetable/model/period_yard_duty_session_td.h"
#include "timetable/model/yard_duty_td.h"

namespace {

QString WithLoad(const QString& AName, int ALoad) {
  // The module is tested first, so the daily settings are not read in another module.
  if (ProjectModule() != DOM || !RegD()->fIncludePeriodLoad) return AName;
  return AName + " (" + DecimalWrite(ALoad) + ")";
}

}  // namespace

QList<TPeriodYardDutySessionTD*> DaySessions() {
  const TPeriodYardDutySessionDODAYList* day = PeriodYardDutySessionDAYList();
  return day ? day->ItemList() : QList<TPeriodYardDutySessionTD*>();
}

QString PeriodYardDutyNameAndLoad(const TPeriodYardDutySessionTD* ASession) {
  return ASession ? WithLoad(ASession->NameListFormat(), ASession->Load()) : QString();
}

QString SessionCaption(const TPeriodYardDutySessionTD* ASession, bool AIncludeLoad) {
  if (!ASession) return QString();
  return AIncludeLoad ? ASession->NameListFormat() + " (" + DecimalWrite(ASession->Load()) + ")"
                      : ASession->NameListFormat();
}

QString PeriodNameAndLoad(const TPeriodTD* APeriod) {
  return APeriod ? WithLoad(APeriod->NameListFormat(), APeriod->GetLoad()) : QString();
}

void sgPeriodYardDutySessionTopRow(TAdvStringGrid* asg, int AFirstCol) {
  if (!asg) return;
  const QList<TPeriodYardDutySessionTD*> sessions = DaySessions();
  // Widens the grid before writing, without cutting it yet; the exact count is set after the
  // captions are in.
  asg->SetColCount(std::max(asg->ColCount(), AFirstCol + int(sessions.size())));
  int col = AFirstCol;
  for (const TPeriodYardDutySessionTD* session : sessions) asg->SetCells(col++, 0, PeriodYardDutyNameAndLoad(session));
  asg->SetColCount(AFirstCol + int(sessions.size()));
}

void sgPeriodTopRow(TAdvStringGrid* asg, int AFirstCol, int) {
  if (!asg) return;
  // col marks the last written column, so it starts one before the first.
  int col = AFirstCol - 1;
  for (const TPeriodYardDutySessionTD* session : DaySessions()) {
    if (session->GetYardDutySession()) continue;
    ++col;
    if (col >= asg->ColCount()) asg->SetColCount(col + 1);
    asg->SetCells(col, 0, PeriodYardDutyNameAndLoad(session));
  }
  // With AFirstCol 1 and five periods, col ends at 5: one fixed column or none gives 6 columns,
  // two give 7. The outer max keeps at least one column when there is no period.
  asg->SetColCount(std::max(1, col + std::max(1, asg->FixedCols())));
}

void sgYardDutySessionTopRow(TAdvStringGrid* asg, int AFirstCol, int) {
  if (!asg) return;
  int col = AFirstCol;
  for (const TPeriodYardDutySessionTD* session : DaySessions()) {
    if (!session->GetYardDutySession()) continue;
    // Columns are added one at a time as needed, so existing columns to the right survive.
    if (col >= asg->ColCount()) asg->SetColCount(col + 1);
    asg->SetCells(col++, 0, PeriodYardDutyNameAndLoad(session));
  }
}

void sgYardDutyAreaTopRow(TAdvStringGrid* asg, int AFirstCol) {
  if (!asg) return;
  const TYardDutyAreaTDList* areas = YardDutyAreaList();
  if (!areas) return;
  int col = AFirstCol;
  for (const TYardDutyAreaTD* area : areas->Records()) {
    if (col >= asg->ColCount()) asg->SetColCount(col + 1);
    asg->SetCells(col++, 0, area->NameListFormat());
  }
}
