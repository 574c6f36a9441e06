/*
 * Edits yard duty loads in a grid of areas by sessions, and the names and codes of those sessions.
 * In the load grid a session is known only by its column: the blank heading tells its side of the
 * period, and its place in the run of like headings gives its number. GetPeriod turns the cursor
 * column into a period and stores the number in PeriodNoUnit, which the routines then use to find
 * the same session on other days. It therefore has to run before any work across days. Changes
 * mark the project as changed, and UpdateList defers a final sort to OnClose.
 */
#include "timetable/screens/ti_yard_duty_sessions_and_loads_unit.h"

#include <QLabel>

#include "core/global_values.h"
#include "core/grid_utils.h"
#include "core/input_boxes.h"
#include "core/messages.h"
#include "core/number_date_utils.h"
#include "core/project.h"
#include "core/system_services.h"
#include "platform/grid/adv_string_grid.h"
#include "timetable/model/day_td.h"
#include "timetable/model/methods_further_td.h"
#include "timetable/model/methods_period_lookups_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/period_yard_duty_session_td.h"
#include "timetable/model/teacher_td.h"
#include "timetable/model/yard_duty_session_td.h"
#include "timetable/model/yard_duty_td.h"
#include "timetable/screens/name_list_unit_common.h"
#include "timetable/screens/unit_legends_td.h"
#include "ui/frame/button_actions.h"
#include "ui/frame/button_sets.h"
#include "ui/frame/header_form.h"
#include "ui/frame/task_buttons.h"
#include "ui/frame/task_routines.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "ui/grid/list_methods.h"

namespace {

// An invalid column gives "?", which is not blank, so it is never taken for a session column.
QString Heading(int ACol) {
  const TAdvStringGrid* asg = GetAsg();
  return asg && ACol >= 0 && ACol < asg->ColCount() ? asg->Cells(ACol, 0) : QStringLiteral("?");
}
int CursorCol() { return GetAsg() ? GetAsg()->Col() : -1; }
QString CursorText() {
  const TAdvStringGrid* asg = GetAsg();
  return asg ? asg->Cells(asg->Col(), asg->Row()).trimmed() : QString();
}
// Period columns carry a code as heading. Session columns are blank: an empty heading stands
// before its period and a single space after it.
bool SessionColumn(int ACol) { return ACol >= 2 && Heading(ACol).trimmed().isEmpty(); }
TYardDutyAreaTD* AreaOfRow(int ARow) { return YardDutyAreaList() ? YardDutyAreaList()->Item(ARow - 1) : nullptr; }
TDayTD* FirstDay() { return DayList() ? DayList()->Item(0) : nullptr; }

// Returns a separate list, so callers can remove duties from YardDutyList while they walk through
// the result.
QList<TYardDutyTD*> DutiesOf(const TYardDutySessionTD* ASession) {
  QList<TYardDutyTD*> duties;
  if (ASession && YardDutyList())
    for (TYardDutyTD* duty : *YardDutyList())
      if (duty->GetYardDutySession() == ASession) duties << duty;
  return duties;
}
QList<TYardDutyTD*> DutiesOfDay(const TDayTD* ADay) {
  QList<TYardDutyTD*> duties;
  if (YardDutyList())
    for (TYardDutyTD* duty : *YardDutyList())
      if (duty->GetYardDutySession() && duty->GetYardDutySession()->Day() == ADay) duties << duty;
  return duties;
}
// Pass a copy such as DutiesOf returns, not the live list. With nothing to remove, YardDutyList is
// not touched and may be null.
void RemoveDuties(const QList<TYardDutyTD*>& ADuties) {
  for (TYardDutyTD* duty : ADuties) YardDutyList()->RemoveDuty(duty);
}
// The session of ADay with the cursor's period number, session number and side.
TYardDutySessionTD* SameSessionOn(const TDayTD* ADay, int ASessionNo, bool APrecedes) {
  // Relies on PeriodNoUnit, so GetPeriod must already have run for the cursor column.
  TPeriodTD* period = PeriodObjFromDayAndPeriodNo(ADay, TIYardDutySessionsAndLoadsUnit::PeriodNoUnit);
  return period ? YardDutySessionObjFromPeriodSessionNoPrecedes(period, ASessionNo, APrecedes) : nullptr;
}
bool SameSessionDetails(const TYardDutySessionTD* A, int APeriodNo, int ASessionNo, bool APrecedes) {
  return A && A->GetPeriod() && A->GetPeriod()->GetPeriodNo() == APeriodNo && A->GetSessionNo() == ASessionNo &&
         A->GetPrecedes() == APrecedes;
}
void Changed() {
  if (Project) Project->SetDataHasChanged();
}

}  // namespace

namespace TIYardDutySessionsAndLoadsUnit {

// Set when loads are assigned or replicated, and tells OnClose that the lists need sorting.
bool UpdateList = false;
// Number of the period last found by GetPeriod. Each day has its own period objects, so the number
// is what carries a session from one day to another.
int PeriodNoUnit = 0;

void FormatDisplay() {
  UpdateList = false;
  MainList();
}

void ButtonsEnabled() {
  const bool session = SessionColumn(CursorCol());
  const bool usable = session && !QuickEditOn();
  // Replication copies from the first day, so it is offered only while that day is shown.
  const bool firstDay = TheDayTDObj() && TheDayTDObj() == FirstDay();
  // QuickEdit alone ignores the quick edit test, so it stays available while that mode is on.
  NameListUnit::EnableButtons({{"EditAll", usable},
                               {"DeleteLoadAll", usable},
                               {"Import", usable},
                               {"FindReplace", usable},
                               {"InsertSession", usable},
                               {"DeleteSession", usable},
                               {"DeleteLoad", usable && !CursorText().isEmpty()},
                               {"Replicate", usable && firstDay},
                               {"ReplicateAll", usable && firstDay},
                               {"QuickEdit", session}});
  NameListUnit::ShowModesActive();
}

TColor BrushColor(TAdvStringGrid* asg, int ACol, int ARow, const QString&, TColor Color) {
  if (!asg || ARow == 0 || ACol < 2) return Color;
  // Period columns take the fixed colour, which sets them apart from the session columns that can
  // be edited.
  if (!asg->Cells(ACol, 0).trimmed().isEmpty()) return asg->FixedColor();
  return QuickEditOn() ? TColor(15780518) : clInfoBk;
}

// The heading is deliberately not trimmed here, as a single space means that the session follows
// its period.
bool GetPrecedes() { return Heading(CursorCol()).isEmpty(); }

namespace {
// Counts leftwards through columns with the same kind of heading. With "", "", "P1", " ", " " in
// columns 2 to 6, column 3 gives 2 and column 6 also gives 2, while the period column 4 gives 0.
int SessionNoAt(int ACol) {
  const bool before = Heading(ACol).isEmpty();
  int number = 0;
  for (int col = ACol; col >= 2 && Heading(col) == (before ? QString() : QStringLiteral(" ")); --col) ++number;
  return number;
}
}  // namespace

int GetSessionNo() { return SessionNoAt(CursorCol()); }

// Moves right to the end of the cursor's run and numbers that column, which gives the count of
// sessions on this side of the period.
int GetLastSessionNo() {
  int col = CursorCol();
  const QString kind = Heading(col);
  const TAdvStringGrid* asg = GetAsg();
  while (asg && col + 1 < asg->ColCount() && Heading(col + 1) == kind) ++col;
  return SessionNoAt(col);
}

// For the shown day, or null, the period is read from the grid; for another day it is looked up by
// PeriodNoUnit. A period that is found updates PeriodNoUnit, and a failed search leaves the old
// number in place.
TPeriodTD* GetPeriod(const TDayTD* ADay) {
  const TDayTD* shown = TheDayTDObj();
  TPeriodTD* period = nullptr;
  if (!ADay || ADay == shown) {
    const TAdvStringGrid* asg = GetAsg();
    // A session before its period finds the code to its right, and one after it to its left. With
    // the code in column 4, columns 3 and 5 both end there.
    const int step = GetPrecedes() ? 1 : -1;
    for (int col = CursorCol(); asg && col >= 2 && col < asg->ColCount(); col += step)
      if (!Heading(col).trimmed().isEmpty()) {
        period = PeriodObjFromDayAndPeriodCode(shown, Heading(col));
        break;
      }
  } else {
    period = PeriodObjFromDayAndPeriodNo(ADay, PeriodNoUnit);
  }
  if (period) PeriodNoUnit = period->GetPeriodNo();
  return period;
}

TPeriodYardDutySessionTD* GetPeriodYardDutySession(const TDayTD* ADay) {
  const TDayTD* day = ADay ? ADay : TheDayTDObj();
  // With no day given, the period number is refreshed from the cursor. A caller that names a day
  // must have set it beforehand; session number and side come from the cursor in both cases.
  if (!ADay) GetPeriod(nullptr);
  return PeriodYardDutySessionObjFromDayPeriodNoSessionNumberAndPrecedes(day, PeriodNoUnit, GetSessionNo(),
                                                                         GetPrecedes());
}

// Reuses a matching session if there is one, but adds a duty each time. Callers must first make
// sure that the area has no duty in that session, or it would get two.
void CreateYardDutySession(TPeriodTD* APeriod, TYardDutyAreaTD* AArea, int ALoad, int ASessionNo, bool APrecedes) {
  TYardDutySessionTDList* sessions = YardDutySessionList();
  if (!APeriod || !sessions || !YardDutyList()) return;
  TYardDutySessionTD* session = YardDutySessionObjFromPeriodSessionNoPrecedes(APeriod, ASessionNo, APrecedes);
  if (!session) {
    session = new TYardDutySessionTD(APeriod, APrecedes, quint8(ASessionNo), sessions->Count(), GetGuid(QString()),
                                     QString(), QString());
    sessions->Add(session);
  }
  YardDutyList()->Add(new TYardDutyTD(session, AArea, ALoad, GetGuid(QString())));
  sessions->SortList();
}

// Updates the area's duty if the session has one, adds a duty if only the session exists, and
// otherwise creates both. A null ADay means the shown day, and a null session is looked up from
// the cursor.
void AssignLoadValue(const TDayTD* ADay, TYardDutySessionTD* AYardDutySession, TYardDutyAreaTD* AArea,
                     bool APrecedes, int ASessionNo, int ALoad) {
  const TDayTD* day = ADay ? ADay : TheDayTDObj();
  if (!day || !AArea || !YardDutyList()) return;
  TYardDutySessionTD* session = AYardDutySession;
  if (!session)
    if (const TPeriodYardDutySessionTD* entry = GetPeriodYardDutySession(ADay)) session = entry->GetYardDutySession();
  if (session) {
    if (TYardDutyTD* duty = YardDutyObjFromYardDutySessionAndArea(session, AArea))
      duty->SetLoad(ALoad);
    else
      YardDutyList()->Add(new TYardDutyTD(session, AArea, ALoad, GetGuid(QString())));
  } else {
    CreateYardDutySession(PeriodObjFromDayAndPeriodNo(day, PeriodNoUnit), AArea, ALoad, ASessionNo, APrecedes);
  }
  UpdateList = true;
  Changed();
}

void EditApply(int ACol, int ARow, const QString& Value) {
  if (!SessionColumn(ACol)) return;
  TAdvStringGrid* asg = GetAsg();
  // The area comes from ARow, but period, side and session number come from the cursor, which must
  // therefore still be in the edited column.
  GetPeriod(nullptr);
  if (Value.isEmpty())
    DeleteLoad();
  else
    AssignLoadValue(nullptr, nullptr, AreaOfRow(ARow), GetPrecedes(), GetSessionNo(), DecimalRead(Value));
  // Widens a narrow session column to 40 so that the new load can be read.
  if (asg && asg->ColWidths(ACol) < 40) asg->SetColWidths(ACol, 40);
}

// Sorting waits until the task closes, so the duty list is not sorted again after every single
// load.
void OnClose() {
  if (!UpdateList) return;
  if (YardDutySessionList()) YardDutySessionList()->SortList();
  if (YardDutyList()) YardDutyList()->SortList();
  UpdateList = false;
}

void DeleteLoad() {
  // ButtonsEnabled turns DeleteLoad off during quick edit, so that mode has to bypass the button
  // test. Text under the cursor also proves that there is a grid, which is why asg is used below
  // without a test.
  if ((!QuickEditOn() && !ifsbButtonEnabled("DeleteLoad")) || CursorText().isEmpty() || !YardDutyList()) return;
  const TAdvStringGrid* asg = GetAsg();
  const TPeriodYardDutySessionTD* entry = GetPeriodYardDutySession(nullptr);
  TYardDutyTD* duty = entry ? YardDutyObjFromYardDutySessionAndArea(entry->GetYardDutySession(), AreaOfRow(asg->Row()))
                            : nullptr;
  if (duty) {
    const TTeacherTD* teacher = duty->GetTeacher();
    // A duty without a teacher goes without a question; one with a teacher needs consent.
    if (!teacher || ShowQuestion("A teacher, " + teacher->GetName() +
                                 ",  has been assigned to take this yard duty. Do you wish to remove this yard duty? "
                                 "(Set edit load of 0.0 to retain yard duty)")) {
      YardDutyList()->RemoveDuty(duty);
      Changed();
    }
  }
  // During quick edit the list is not redrawn.
  if (!QuickEditOn()) MainListColRow();
}

void EditSessionLoad() {
  if (!InputDecimal2pts(QStringLiteral("Yard Duty Load - Session"), QStringLiteral("Enter to two decimal points"),
                        CursorText(), 0, 0))
    return;
  // The answer is copied out of the shared global before other routines run.
  const int load = GlobalDecimal;
  // Sets PeriodNoUnit for the assignments to other days. Side and session number are also fixed
  // now, before the list is redrawn.
  GetPeriod(nullptr);
  const bool precedes = GetPrecedes();
  const int sessionNo = GetSessionNo();
  const auto assignAll = [&](const TDayTD* ADay) {
    for (TYardDutyAreaTD* area : YardDutyAreaList()->Records()) AssignLoadValue(ADay, nullptr, area, precedes, sessionNo, load);
  };
  if (YardDutyAreaList()) assignAll(nullptr);
  MainListColRow();
  if (!YardDutyAreaList() || !DayList() ||
      !ShowQuestion(QStringLiteral("Do you wish to apply this load to the same session in other days?")))
    return;
  // The shown day was dealt with above, so it is skipped.
  for (const TDayTD* day : DayList()->Records())
    if (day != TheDayTDObj()) assignAll(day);
  MainListColRow();
}

void DeleteSessionLoad() {
  if (!YardDutyList()) return;
  // Period, side and number are taken from the cursor once and used for the shown day and, after
  // consent, for the others.
  GetPeriod(nullptr);
  const bool precedes = GetPrecedes();
  const int sessionNo = GetSessionNo();
  RemoveDuties(DutiesOf(SameSessionOn(TheDayTDObj(), sessionNo, precedes)));
  Changed();
  MainListColRow();
  if (!DayList() || !ShowQuestion(QStringLiteral("Do you wish to delete yard duty requirements for this session in other days?")))
    return;
  for (const TDayTD* day : DayList()->Records())
    if (day != TheDayTDObj()) RemoveDuties(DutiesOf(SameSessionOn(day, sessionNo, precedes)));
  MainListColRow();
}

void FindAndReplace() {
  if (!InputString(QStringLiteral("Find and Replace"), QStringLiteral("Value to replace"), CursorText(), 10)) return;
  // The second input box writes to GlobalString too, so the first answer must be saved here.
  const QString find = GlobalString;
  if (!InputString(QStringLiteral("Find and Replace"),
                   QStringLiteral("New value. Enter to two decimal points.  (enter -1 to delete and leave cell blank )"),
                   QString(), 10))
    return;
  const QString entry = GlobalString.trimmed();
  const bool remove = entry == QLatin1String("-1") || entry == QLatin1String("-1.00");
  bool isNumber = false;
  entry.toDouble(&isNumber);
  // Apart from the two delete entries, negative numbers are refused, and so are more than two
  // decimals. For "1.255" the length from the point is 4, which fails, while "1.25" gives 3 and
  // passes.
  if (!remove && (!isNumber || entry.startsWith('-') || (entry.contains('.') && entry.size() - entry.indexOf('.') > 3))) {
    ShowInfo(QStringLiteral("Enter a number to two decimal points."));
    return;
  }
  const int replacement = remove ? -1 : DecimalRead(entry);
  // Replacing a value with the same text would change nothing.
  if (!remove && DecimalWrite(replacement) == find) return;
  const int findValue = DecimalRead(find);
  // Receives a copied list, so duties can be removed during the loop. Loads are compared as
  // numbers, not as the text in the cells.
  const auto change = [&](const QList<TYardDutyTD*>& ADuties) {
    for (TYardDutyTD* duty : ADuties) {
      if (duty->GetLoad() != findValue) continue;
      if (remove)
        YardDutyList()->RemoveDuty(duty);
      else
        duty->SetLoad(replacement);
    }
    Changed();
  };
  change(DutiesOfDay(TheDayTDObj()));
  MainListColRow();
  if (!DayList() || !ShowQuestion(QStringLiteral("Do you wish to apply the change to other days?"))) return;
  for (const TDayTD* day : DayList()->Records())
    if (day != TheDayTDObj()) change(DutiesOfDay(day));
  MainListColRow();
  ShowInfo(QStringLiteral("The changes have been made."));
}

// Makes the other days match the first, for one session or for all. If the first day has duties
// for areas A and B and another day for A and C, then A takes the first day's load, B is created
// and C is removed.
void ReplicateFirstDay(bool AllSessions) {
  TDayTD* first = FirstDay();
  if (!first || !DayList() || !YardDutyList() ||
      !ShowQuestion(AllSessions ? QStringLiteral("Do you want to use all of these session load values in all other days?")
                                : QStringLiteral("Do you want to use the load value for this session in equivalent "
                                                 "sessions in all other days?")))
    return;
  GetPeriod(nullptr);
  // Fixed before the loops, so that the scope stays that of the session under the cursor.
  const int periodNo = PeriodNoUnit, sessionNo = GetSessionNo();
  const bool precedes = GetPrecedes();
  const auto inScope = [&](const TYardDutyTD* ADuty) {
    return AllSessions || SameSessionDetails(ADuty->GetYardDutySession(), periodNo, sessionNo, precedes);
  };
  for (const TYardDutyTD* duty : DutiesOfDay(first)) {
    if (!inScope(duty)) continue;
    const TYardDutySessionTD* session = duty->GetYardDutySession();
    for (const TDayTD* day : DayList()->Records()) {
      if (day == first) continue;
      if (TYardDutyTD* other = YardDutyObjFromDayAreaAndSessionDetails(day, duty->GetArea(), session))
        other->SetLoad(duty->GetLoad());
      else
        CreateYardDutySession(PeriodObjFromDayAndPeriodNo(day, session->GetPeriod()->GetPeriodNo()), duty->GetArea(),
                              duty->GetLoad(), session->GetSessionNo(), session->GetPrecedes());
    }
  }
  // Second pass: removes duties in scope that have no counterpart on the first day.
  for (const TDayTD* day : DayList()->Records()) {
    if (day == first) continue;
    for (TYardDutyTD* duty : DutiesOfDay(day))
      if (inScope(duty) && !YardDutyObjFromDayAreaAndSessionDetails(first, duty->GetArea(), duty->GetYardDutySession()))
        YardDutyList()->RemoveDuty(duty);
  }
  // The first pass may have created sessions, so the combined list is built again before the
  // redraw.
  CreatePeriodYardDutySessionList();
  UpdateList = true;
  Changed();
  MainListColRow();
}

void InsertSession() {
  TAdvStringGrid* asg = GetAsg();
  if (!asg || !SessionColumn(asg->Col())) return;
  // Moves to the last session on the same side: from session 1 of 3 the cursor goes two columns
  // right. The test below therefore applies to the last session, not the one first clicked.
  asg->SetCol(asg->Col() + GetLastSessionNo() - GetSessionNo());
  const TPeriodYardDutySessionTD* entry = GetPeriodYardDutySession(nullptr);
  if (!entry || !entry->GetYardDutySession()) {
    ShowInfo(QStringLiteral("You can insert an extra session once a duty has been assigned to the current session in at "
                            "least one day"));
    return;
  }
  const bool precedes = GetPrecedes();
  // The count is raised for this period on each day that has it, not only on the shown day.
  for (const TDayTD* day : DayList()->Records())
    if (TPeriodTD* period = PeriodObjFromDayAndPeriodNo(day, PeriodNoUnit)) {
      if (precedes)
        period->SetYardDutySessionsBefore(period->GetYardDutySessionsBefore() + 1);
      else
        period->SetYardDutySessionsAfter(period->GetYardDutySessionsAfter() + 1);
    }
  MainListColRow();
}

void DeleteUnusedSessions() {
  if (PeriodList())
    for (TPeriodTD* period : PeriodList()->Records()) {
      // Writes -1 over the counts that InsertSession raises, on both sides of every period.
      period->SetYardDutySessionsBefore(-1);
      period->SetYardDutySessionsAfter(-1);
    }
  if (YardDutySessionList()) YardDutySessionList()->RemoveUnusedYardDutySessions();
  Changed();
  MainListColRow();
}

}  // namespace TIYardDutySessionsAndLoadsUnit

namespace TIYardDutySessionNamesUnit {

namespace {
// Finds the session by the default name in column 0 together with the shown day.
TYardDutySessionTD* SessionOfRow(int ARow) {
  const TAdvStringGrid* asg = GetAsg();
  return asg ? YardDutySessionObjFromDayAndDefaultName(TheDayTDObj(), asg->Cells(0, ARow)) : nullptr;
}
}  // namespace

void FormatDisplay() {
  if (THeaderF* header = GetHeader()) {
    QLabel* label = header->lbl1Create(
        QStringLiteral(" In V9 day names/codes are now automatically added to the session names in all reports. "));
    // Works on a copy of the label's palette, so only the text colour changes.
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, ColorToQColor(clRedContrast));
    label->setPalette(palette);
  }
  MainList();
}

void ButtonsEnabled() {
  NameListUnit::EnableButtons({{"FirstDay", TheDayTDObj() && TheDayTDObj() == FirstDay()}});
}

void SetColourLegends() {
  const TYardDutySessionTDList* sessions = YardDutySessionList();
  // Only repeats within one day count; the same name on two days is allowed.
  UnitLegendTD(1, sessions && (sessions->IfDuplicateNamesSameday() || sessions->IfDuplicateCodesSameday()),
               QStringLiteral("Duplicate names/codes"), clRed, clWhite);
  UnitLegendTD(2, false, QString(), clBlue, clWhite);
  if (TAdvStringGrid* asg = GetAsg()) asg->Repaint();
}

void EditApply(int ACol, int ARow, const QString& Value) {
  TYardDutySessionTD* session = SessionOfRow(ARow);
  // An empty entry is ignored, so a session cannot lose its name or code through this edit.
  if (!session || Value.isEmpty()) return;
  if (ACol == 1) session->SetSessionName(Value);
  if (ACol == 2) session->SetSessionCode(Value);
  Changed();
  SetColourLegends();
}

// Returns false, after a message, while a day has repeated names or codes. Names are tested first,
// so if both are repeated only the names message appears.
bool CheckonClose() {
  const TYardDutySessionTDList* sessions = YardDutySessionList();
  if (!sessions) return true;
  if (sessions->IfDuplicateNamesSameday()) {
    ShowInfo(QStringLiteral("There are duplicate yard duty session names on the same day. This must be changed."));
    return false;
  }
  if (sessions->IfDuplicateCodesSameday()) {
    ShowInfo(QStringLiteral("There are duplicate yard duty session codes on the same day. This must be changed."));
    return false;
  }
  // The outcome of this last check is not used, so it does not alter the answer.
  if (const TPeriodYardDutySessionTDList* timeline = PeriodYardDutySessionList())
    timeline->IfSamePeriodAndYardDutySessionNamesAndCodes(nullptr, true);
  return true;
}

void ReplicateFirstDay() {
  TDayTD* first = FirstDay();
  TYardDutySessionTDList* sessions = YardDutySessionList();
  if (!first || !sessions ||
      !ShowQuestion(QStringLiteral("Do you want to use these same Session Names and Codes in all other days?")))
    return;
  // Sessions are paired by period number, session number and side. The second session before
  // period 3 on the first day thus gives its name and code to the second one before period 3 on
  // other days; sessions without a partner keep theirs.
  for (const TYardDutySessionTD* source : sessions->Records()) {
    if (source->Day() != first || !source->GetPeriod()) continue;
    for (TYardDutySessionTD* target : sessions->Records())
      if (target->Day() != first &&
          SameSessionDetails(target, source->GetPeriod()->GetPeriodNo(), source->GetSessionNo(), source->GetPrecedes())) {
        target->SetSessionName(source->GetSessionName());
        target->SetSessionCode(source->GetSessionCode());
      }
  }
  Changed();
  MainListColRow();
  SetColourLegends();
}

}  // namespace TIYardDutySessionNamesUnit

void InstallYardDutySessionsAndLoadsUnits() {
  {
    using namespace TIYardDutySessionsAndLoadsUnit;
    // Both namespaces declare names such as FormatDisplay and EditApply. The enclosing block keeps
    // the first using directive from making the later names ambiguous.
    NameListUnit::BindUnit("TIYardDutySessionsAndLoadsUnit", FormatDisplay, ButtonsEnabled, nullptr, EditApply);
    BindTaskRoutine<TColor(TAdvStringGrid*, int, int, const QString&, TColor)>(
        "TIYardDutySessionsAndLoadsUnit.BrushColor", TIYardDutySessionsAndLoadsUnit::BrushColor);
    BindTaskRoutine<void()>("TIYardDutySessionsAndLoadsUnit.OnClose", [] { OnClose(); });
    // A click shows the supplementary list of the clicked row, as on a display without a click of its own.
    BindTaskRoutine<TUnitRoutineTD>("TIYardDutySessionsAndLoadsUnit.sgClick", [](const TUnitCallTD&) { SuppList(); });
    // DeleteLoad is registered under the unit's name here and as a plain button routine below.
    BindTaskRoutine<void()>("TIYardDutySessionsAndLoadsUnit.DeleteLoad", [] { DeleteLoad(); });
    const auto action = BindButtonRoutine;
    action("EditSessionLoad", EditSessionLoad);
    action("DeleteLoad", DeleteLoad);
    action("DeleteSessionLoad", DeleteSessionLoad);
    action("FindAndReplace", FindAndReplace);
    action("InsertSession", InsertSession);
    action("DeleteUnusedSessions", DeleteUnusedSessions);
    // The argument is part of the registered name, so one function serves two separate entries.
    BindTaskRoutine<TButtonRoutine>("TIYardDutySessionsAndLoadsUnit.ReplicateFirstDay(false)",
                                    [](int) { ReplicateFirstDay(false); });
    BindTaskRoutine<TButtonRoutine>("TIYardDutySessionsAndLoadsUnit.ReplicateFirstDay(true)",
                                    [](int) { ReplicateFirstDay(true); });
  }
  using namespace TIYardDutySessionNamesUnit;
  NameListUnit::BindUnit("TIYardDutySessionNamesUnit", FormatDisplay, ButtonsEnabled, SetColourLegends, EditApply);
  BindTaskRoutine<bool()>("TIYardDutySessionNamesUnit.CheckonClose", [] { return CheckonClose(); });
  BindTaskRoutine<TButtonRoutine>("TIYardDutySessionNamesUnit.ReplicateFirstDay", [](int) { ReplicateFirstDay(); });
}
