/*
 * Decides how a timetable grid is laid out and writes into it, swapping columns and rows when the
 * display is transposed. Individual timetables need a fixed order: raw period codes are written as
 * sorted headings, slots are found by searching for those codes, and only then are the codes
 * replaced by names, after which the searches no longer match. The answers depend on the shared
 * Project, RegT and RegS settings, read afresh at each call, so these must not change while a grid
 * is being built.
 */
#include "timetable/lists/list_methods_timetable.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <utility>

#include "core/grid_sizes_unread.h"
#include "core/grid_utils.h"
#include "core/str_helpers.h"
#include "core/text_utils.h"
#include "core/the_number.h"
#include "options/model/reg_s.h"
#include "platform/grid/adv_string_grid.h"
#include "core/project.h"
#include "core/reg_g.h"
#include "timetable/model/class_td.h"
#include "timetable/model/day_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/period_yard_duty_session_td.h"
#include "timetable/model/reg_t.h"
#include "timetable/model/yard_duty_session_td.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "ui/grid/list_methods.h"
#include "ui/grid/supp_list_form.h"

// The daily settings and the viewer's transpose switch are not stored yet; they read as off here.

namespace {

const QString kBlank = QStringLiteral("<Blank>");

TTaskTD TaskTD() { return Project ? Project->GetTaskTD() : NilT; }
TTaskQV TaskQV() { return Project ? Project->GetTaskQV() : NilG; }

bool CompressTT() { return RegT && RegT->fCompressTT; }

// The master, faculty and RUR timetables while their days are not all on one page.
bool WholeSchoolDayPerPage() {
  const TTaskTD task = TaskTD();
  return (task == TRMasterTimetables || task == TRFacultyTimetables || task == TRRURTimetables) && RegT &&
         !RegT->AllDaysOnPageTT();
}

bool AnyNameFormat(std::initializer_list<TListNameFormat> formats) {
  return std::any_of(formats.begin(), formats.end(), [](TListNameFormat f) { return GetNameFormat(f) > 0; });
}

// The heading cell of the raw code: in row 0, or in column 0 when transposed.
int HeadingCount(TAdvStringGrid* asg) { return TimetableTranspose() ? asg->RowCount() : asg->ColCount(); }
const QString& HeadingText(TAdvStringGrid* asg, int k) {
  return TimetableTranspose() ? asg->CellRef(0, k) : asg->CellRef(k, 0);
}

int HeadingIndexOf(TAdvStringGrid* asg, const QString& code) {
  if (!asg) return -1;
  // The first match wins. Slot 0, the corner, is searched too, so an empty code matches the first
  // empty heading.
  const int count = HeadingCount(asg);
  for (int k = 0; k < count; ++k)
    if (HeadingText(asg, k) == code) return k;
  return -1;
}

void SetHeading(TAdvStringGrid* asg, int index, const QString& text) {
  if (TimetableTranspose()) asg->SetCells(0, index, text);
  else asg->SetCells(index, 0, text);
}

// Grows the grid along the heading row (rows when transposed) to hold index.
void HeadingCountCheck(TAdvStringGrid* asg, int index) {
  if (TimetableTranspose()) sgRowCountCheck(asg, index);
  else sgColCountCheck(asg, index);
}

// Sorted distinct raw codes as headings from 1 on.
void RawCodeHeadings(TAdvStringGrid* asg, QStringList codes, bool AGrowFirst) {
  // Periods with the same number on different days share one code, so two days of three periods
  // yield AA, BB and CC in slots 1 to 3; slot 0 stays free for the corner. The list is a copy, so
  // the caller's order is untouched.
  codes.removeDuplicates();
  codes.sort();
  if (AGrowFirst) HeadingCountCheck(asg, int(codes.size()));
  for (int k = 0; k < codes.size(); ++k) {
    if (AGrowFirst) {
      TimetableCellWrite(asg, k + 1, 0, codes[k]);
    } else {
      HeadingCountCheck(asg, k + 1);
      SetHeading(asg, k + 1, codes[k]);
    }
  }
}

// The cell (acol, arow) of the untransposed layout.
void Swapped(int& acol, int& arow) {
  if (TimetableTranspose()) std::swap(acol, arow);
}

bool OneRowTT() {
  switch (ProjectModule()) {
    case SO: return RegS && RegS->fOneRowTT;
    case TD: return RegT && RegT->fOneRowTT;
    default: return false;
  }
}

int WidestText(const TAdvStringGrid* asg, int acol) {
  int widest = 0;
  for (int row = 0; row < asg->RowCount(); ++row)
    if (!asg->CellRef(acol, row).isEmpty()) widest = std::max(widest, asg->CellTextWidth(acol, row));
  return widest;
}

}  // namespace

// --- Predicates ---------------------------------------------------------------------------------------

bool TimetableMergeDoubles() {
  switch (ProjectModule()) {
    case SO: return RegS && RegS->fMergeDoubles;
    // A merge joins a cell to the one before it. In the uncompressed three-column layout that cell
    // may hold another part of the same period, so the setting counts only for individual or
    // compressed timetables.
    case TD: return RegT && RegT->GetMergeDoubles() && (IndividualTimetableTask() || CompressTT());
    default: return false;
  }
}

bool TimetableFullNames() {
  switch (ProjectModule()) {
    case SO: return AnyNameFormat({lfClassSO, lfTeacherSO, lfRoomSO});
    case TD: break;
    default: return false;
  }
  // A timetable of one kind leaves that kind's own format out: with only teachers set to names,
  // TRIndividualTeacherTimetables answers false, while a compressed master timetable answers true.
  switch (TaskTD()) {
    case TRMasterTimetables:
    case TRFacultyTimetables:
    case TRRURTimetables: return CompressTT() && AnyNameFormat({lfClassNameTD, lfTeacherTD, lfRoomTD});
    case TPBlockRollClassAllocationsTimetableView:
    case TRStudentTimetables: return AnyNameFormat({lfClassNameTD, lfTeacherTD, lfRoomTD});
    case TRIndividualRollClassTimetables: return AnyNameFormat({lfClassNameTD, lfTeacherTD, lfRollClassTD});
    case TRTeacherTimetables: return CompressTT() && AnyNameFormat({lfClassNameTD, lfRoomTD});
    case TPTeachersOnOff:
    case TPEditTeacherOnOff:
    case TRIndividualTeacherTimetables: return AnyNameFormat({lfClassNameTD, lfRoomTD});
    case TRRoomTimetables: return CompressTT() && AnyNameFormat({lfClassNameTD, lfTeacherTD});
    case TPRoomsOnOff:
    case TPEditRoomOnOff:
    case TRIndividualRoomTimetables: return AnyNameFormat({lfClassNameTD, lfTeacherTD});
    case TRClassTimetables: return CompressTT() && AnyNameFormat({lfTeacherTD, lfRoomTD});
    case TRIndividualClassTimetables: return AnyNameFormat({lfTeacherTD, lfRoomTD});
    default: return false;
  }
}

bool TimetableMultiLine(TAdvStringGrid* asg) {
  bool result = false;
  switch (ProjectModule()) {
    case SO: result = RegS && !RegS->fOneRowTT; break;
    case TD:
      // Full names call for several lines only in compressed cells, except in the block view,
      // which has no compress condition.
      result = IndividualTimetableTask() ||
               (TimetableFullNames() && (CompressTT() || TaskTD() == TPBlockRollClassAllocationsTimetableView));
      break;
    case QV:
      switch (TaskQV()) {
        case GRTeacherTimetable:
        case GRStudentTimetable:
        case GRRoomTimetables:
        case GRStudentsAtActivities:
        case GRActivityClassLists: result = true; break;
        default: break;
      }
      break;
    case DOM:
    case HP: break;
  }
  // A null grid gives the answer alone. Row sizing is switched on whatever the result is.
  if (asg) {
    asg->SetMultiLineCells(result);
    asg->AddOption(goRowSizing);
  }
  return result;
}

// --- Cell writers -------------------------------------------------------------------------------------

QString TimetableReplaceBlank(const QString& value) {
  QString text = value;
  return text.remove(kBlank);
}

QString TimetableRollClass(const TClassTD* AClass) {
  return AClass && RegT && RegT->fShowRollClassCodeOnTT ? AClass->MRCGorRollClassCode() : QString();
}

void TimetableCellWrite(TAdvStringGrid* asg, int acol, int arow, const QString& st) {
  if (!asg) return;
  Swapped(acol, arow);
  asg->SetCells(acol, arow, TimetableReplaceBlank(st));
}

void TimetableCellWriteHeadings(TAdvStringGrid* asg, int acol, int arow, const QString& st) {
  TimetableCellWrite(asg, acol, arow, st);
}

void TimetableCellWriteMultiLine(TAdvStringGrid* asg, int acol, int arow, const QString& st) {
  const QString text = TimetableReplaceBlank(st);
  // An empty text is dropped before the join, so it adds no empty line: 7A, then nothing, then Rm
  // 4 leaves two lines.
  if (!asg || text.isEmpty()) return;
  Swapped(acol, arow);
  const QString& held = asg->CellRef(acol, arow);
  // The joined string is complete before SetCells replaces the cell; the order matters because
  // held refers to that cell and is not a copy.
  asg->SetCells(acol, arow, held.isEmpty() ? text : held + QChar(13) + text);
}

void TimetableCellColour(TAdvStringGrid* asg, int acol, int arow, TColor AColour) {
  if (!asg) return;
  Swapped(acol, arow);
  asg->SetColors(acol, arow, AColour);
}

void TimetableFontColour(TAdvStringGrid* asg, int acol, int arow, TColor AColour) {
  if (!asg) return;
  Swapped(acol, arow);
  asg->SetFontColors(acol, arow, AColour);
}

// --- Raw codes and headings ---------------------------------------------------------------------------

namespace {

QString PeriodRawCode(int number) {
  // Period 1 gives AA and 26 gives ZZ; 27 gives ZZZaa, which sorts behind ZZ because it begins
  // with it.
  const QString letter(LetterFromNumber(number));
  return (number > 26 ? QStringLiteral("ZZZ") : QString()) + letter + letter;
}

// A list looks up the same few codes for every period of the cycle: each code is made once.
// sessionKind: 0 the period's own code, 1 a period with no session, 2 a session before it, 3 after it.
const QString& RawCodeMade(const TPeriodTD* APeriod, int sessionKind, int sessionNo) {
  // Shared by all calls, and the result refers into it. A later call may insert or clear, so
  // callers copy the string at once, as the two functions below do by returning it by value.
  static QHash<std::pair<qint64, int>, QString> made;
  const qint64 number = APeriod ? APeriod->GetPeriodNo() : 0;
  // Packs the period number, whether there is a period at all, and the kind into one number.
  // Period 2 with kind 3 gives (2 * 2 + 1) * 4 + 3 = 23; no period with kind 3 gives 3, so a
  // period numbered 0 stays apart from none.
  const std::pair<qint64, int> key{(number * 2 + (APeriod ? 1 : 0)) * 4 + sessionKind, sessionNo};
  if (const auto found = made.constFind(key); found != made.cend()) return *found;
  // Emptying loses nothing, as a code follows entirely from its key. It happens before the insert,
  // so the returned entry survives.
  if (made.size() > 4096) made.clear();
  const QString code = APeriod ? PeriodRawCode(int(number)) : QString();
  // XX, YY and ZZ sort in that order, which puts the sessions before a period first, then the
  // period, then those after it: BB XX A, BB YY, BB ZZ B for period 2. The closing letter orders
  // sessions on the same side.
  switch (sessionKind) {
    case 0: return *made.insert(key, code);
    case 1: return *made.insert(key, code + QStringLiteral(" YY "));
    default:
      return *made.insert(key, code + (sessionKind == 2 ? QStringLiteral(" XX ") : QStringLiteral(" ZZ ")) +
                                   LetterFromNumber(sessionNo));
  }
}

}  // namespace

QString TimetablePeriodRawCode(const TPeriodTD* aPeriod) {
  if (!aPeriod) return QString();
  return RawCodeMade(aPeriod, 0, 0);
}

QString TimetablePeriodYardDutySessionRawCode(const TPeriodYardDutySessionTD* aPeriodYardDutySession) {
  if (!aPeriodYardDutySession) return QString();
  const TPeriodTD* period = aPeriodYardDutySession->fPeriod;
  const TYardDutySessionTD* session = aPeriodYardDutySession->fYardDutySession;
  if (!session) return RawCodeMade(period, 1, 0);
  return RawCodeMade(period, session->GetPrecedes() ? 2 : 3, session->GetSessionNo());
}

void TimetablePeriodRawCodesIndivTT(TAdvStringGrid* asg) {
  if (!asg || !PeriodList()) return;
  QStringList codes;
  for (const TPeriodTD* period : PeriodList()->Records()) codes.append(TimetablePeriodRawCode(period));
  RawCodeHeadings(asg, codes, false);
}

void TimetablePeriodYardDutySessionRawCodesIndivTT(TAdvStringGrid* asg, bool AShowYardDuty) {
  TPeriodYardDutySessionTDList* timeline = PeriodYardDutySessionList();
  if (!asg || !timeline) return;
  QStringList codes;
  // Without yard duty only the entries of the periods themselves remain. Their codes still carry
  // the YY suffix, so slots must be looked up with the session variant either way.
  for (const TPeriodYardDutySessionTD* entry : *timeline)
    if (AShowYardDuty || !entry->fYardDutySession) codes.append(TimetablePeriodYardDutySessionRawCode(entry));
  RawCodeHeadings(asg, codes, true);
}

void UpdateTimetablePeriodNamesFromRawCodes(TAdvStringGrid* asg) {
  if (!asg || !PeriodList()) return;
  // Periods with the same number share a heading. The first in the list names it; later ones are
  // passed over, as their code is already gone from the headings.
  QSet<int> done;
  for (const TPeriodTD* period : PeriodList()->Records()) {
    if (done.contains(period->GetPeriodNo())) continue;
    done.insert(period->GetPeriodNo());
    if (const int k = HeadingIndexOf(asg, TimetablePeriodRawCode(period)); k >= 0)
      SetHeading(asg, k, period->NameListFormat());
  }
}

void UpdateTimetablePeriodYardDutySessionNamesFromRawCodes(TAdvStringGrid* asg) {
  TPeriodYardDutySessionTDList* timeline = PeriodYardDutySessionList();
  if (!asg || !timeline) return;
  for (const TPeriodYardDutySessionTD* entry : *timeline)
    if (const int k = HeadingIndexOf(asg, TimetablePeriodYardDutySessionRawCode(entry)); k >= 0)
      SetHeading(asg, k, entry->NameListFormat());
}

void TimetableDayHeadings(TAdvStringGrid* asg) {
  if (!asg || !DayList()) return;
  const bool transposed = TimetableTranspose();
  for (const TDayTD* day : DayList()->Records()) {
    // The day's order number is its row, or its column when transposed; the swap is spelled out
    // here because the writers are not used.
    const int index = day->GetOrderNo();
    if (transposed) {
      sgColCountCheck(asg, index);
      asg->SetCells(index, 0, day->NameListFormat());
    } else {
      sgRowCountCheck(asg, index);
      asg->SetCells(0, index, day->NameListFormat());
    }
  }
}

int TimetablePeriodCol(TAdvStringGrid* sg, const TPeriodTD* APeriod) {
  const int number = APeriod ? APeriod->GetPeriodNo() : 0;
  // Period 3 takes column 4, or column 3 when the page shows a single day and has one label column
  // fewer.
  if (ProjectModule() == TD && CompressTT()) {
    const int col = WholeSchoolDayPerPage() ? number : number + 1;
    sgColCountCheck(sg, col);
    return col;
  }
  const bool firstOfThree = ProjectModule() == DOM || ProjectModule() == QV || WholeSchoolDayPerPage();
  // Uncompressed, a period takes three columns: period 3 starts at 3 * 3 - 1 = 8, or at 7 where
  // only one column stands before the first period. Growing to col + 2 makes room for all three.
  const int col = 3 * number - (firstOfThree ? 2 : 1);
  sgColCountCheck(sg, col + 2);
  return col;
}

void TimetablePeriodHeadingsForDay(TAdvStringGrid* asg, const TDayTD* ADay, bool ACompress) {
  if (!asg || !PeriodList()) return;
  const bool transposed = TimetableTranspose();
  for (const TPeriodTD* period : PeriodList()->Records()) {
    if (period->fDay != ADay) continue;
    const int col = TimetablePeriodCol(asg, period);
    // ACompress sets only the span and the merge. The column comes from TimetablePeriodCol, which
    // reads the settings itself, so the two have to agree.
    const int last = ACompress ? col : col + 2;
    HeadingCountCheck(asg, last);
    TimetableCellWriteHeadings(asg, col, 0, period->NameListFormat());
    if (!ACompress && !transposed) AsgMergeCells(col, 0, 3, 1);
  }
}

int ColumnFromPeriodCode(TAdvStringGrid* asg, const TPeriodTD* APeriod) {
  // Needs the headings of TimetablePeriodRawCodesIndivTT. Once they are names, or if they carry
  // session suffixes, the code is not found and the result is -1.
  return HeadingIndexOf(asg, TimetablePeriodRawCode(APeriod));
}

int ColumnFromPeriodYardDutySessionCode(TAdvStringGrid* asg, const TPeriodYardDutySessionTD* APeriodYardDutySession) {
  return HeadingIndexOf(asg, TimetablePeriodYardDutySessionRawCode(APeriodYardDutySession));
}

TTimetableHeadingColumns::TTimetableHeadingColumns(TAdvStringGrid* asg) {
  if (!asg) return;
  const int count = HeadingCount(asg);
  // Inserting again would overwrite an entry, so the check keeps the first place, as
  // HeadingIndexOf does.
  for (int k = 0; k < count; ++k)
    if (!fFirst.contains(HeadingText(asg, k))) fFirst.insert(HeadingText(asg, k), k);
}

int TTimetableHeadingColumns::Of(const TPeriodYardDutySessionTD* APeriodYardDutySession) const {
  return fFirst.value(TimetablePeriodYardDutySessionRawCode(APeriodYardDutySession), -1);
}

int RowFromDay(TAdvStringGrid* asg, const TDayTD* ADay) {
  if (!asg || !ADay) return -1;
  const QString name = ADay->NameListFormat();
  const bool transposed = TimetableTranspose();
  // Days are matched by name, so the day headings must already be written; of two equal names the
  // first heading is returned.
  const int count = transposed ? asg->ColCount() : asg->RowCount();
  for (int k = 0; k < count; ++k)
    if (Str::SameTextLocale(transposed ? asg->CellRef(k, 0) : asg->CellRef(0, k), name)) return k;
  return -1;
}

// --- Merged doubles and sizes -------------------------------------------------------------------------

bool TimetableMergeCells(TAdvStringGrid* asg, const QString& st, int Acol, int arow) {
  // AsgMergeCells is given no grid, so any grid but the current one is refused.
  if (!asg || asg != GetAsg() || asg == GetSuppListAsg() || !TimetableMergeDoubles()) return false;
  const QString text = Str::Trim(st);
  if (text.isEmpty()) return false;
  if (!TimetableTranspose()) {
    // Compares with the period before, so Acol must be at least 1. The text itself is not written
    // here.
    if (Str::Trim(asg->CellRef(Acol - 1, arow)) != text) return false;
    AsgMergeCells(Acol - 1, arow, 2, 1);
    return true;
  }
  if (Str::Trim(asg->CellRef(arow, Acol - 1)) != text) return false;
  // The later cell is emptied, so a third equal period finds no match there and starts a cell of
  // its own.
  asg->SetCells(arow, Acol, QString());
  AsgMergeCells(arow, Acol - 1, 1, 2);
  return true;
}

void TimetableColWidthMergeCells(TAdvStringGrid* asg) {
  if (!asg || GridSizesUnread(asg)) return;
  sgAutoSizeColumnsTimetable(asg);
  const int first = std::max(asg->FixedCols(), 1);
  if (TimetableMergeDoubles()) {
    // A text merged over two columns needs about half its width in each: 77 pixels give 38, plus
    // 2, so at least 40, or 45 with one-row timetables. Columns are only widened, never narrowed.
    const int extra = OneRowTT() ? 7 : 2;
    for (int col = first; col < asg->ColCount(); ++col) {
      const int widest = WidestText(asg, col);
      if (widest > 0 && asg->ColWidths(col) < widest / 2 + extra) asg->SetColWidths(col, widest / 2 + extra);
    }
    return;
  }
  if (ProjectModule() != TD || CompressTT() || IndividualTimetableTask()) return;
  // Starts at the first column that is not fixed, so the fixed columns must be set before the call
  // or the groups of three begin in the wrong place.
  for (int col = first; col + 2 < asg->ColCount(); col += 3) {
    const int total = asg->ColWidths(col) + asg->ColWidths(col + 1) + asg->ColWidths(col + 2);
    // Pixels by which the heading exceeds its columns: 112 over three of 21 gives 112 + 1 - 63 =
    // 50; 0 or less means it fits.
    const int excess = asg->TextWidth(asg->CellRef(col, 0)) + 1 - total;
    if (excess <= 0) continue;
    for (int k = col; k < col + 3; ++k) asg->SetColWidths(k, asg->ColWidths(k) + excess + 3);
  }
}

void TimetableRowHeightMultiLine(TAdvStringGrid* asg) {
  // Acts only once multi-line cells have been turned on, for example by TimetableMultiLine. Row 0,
  // the headings, is left alone.
  if (!asg || !asg->MultiLineCells() || GridSizesUnread(asg)) return;
  for (int row = 1; row < asg->RowCount(); ++row) asg->AutoSizeRow(row, 2);
}
