#include "timetable/lists/requirement_lists_td.h"

#include <optional>
#include <utility>
#include <vector>

#include "core/grid_utils.h"
#include "core/project.h"
#include "files/requirements/requirement_files.h"
#include "platform/grid/adv_string_grid.h"
#include "timetable/requirements/requirement_display.h"
#include "timetable/requirements/requirement_sheet_routines.h"
#include "timetable/screens/unit_legends_td.h"
#include "ui/dialogs/select_item_form.h"
#include "ui/frame/task_routines.h"

namespace {

constexpr TColor kAqua = 16776960;
constexpr TColor kYellow = 65535;
constexpr TColor kFuchsia = 16711935;
constexpr TColor kSkyBlue = 15780518;
const char kCommentHint[] =
    "If the result is not \"Achieved\" and the first word in this comment field is (the abbreviation) \"App\" then the "
    "result is \"Approved\". The result of \"Alternative used\" can override any other by using the abbreviation "
    "\"Alt\".";

const QString& ResultText(TResultTypes AResult) {
  static const QString texts[] = {requireResultString(Achieved),        requireResultString(Approved),
                                  requireResultString(AlternativeUsed), requireResultString(Compromised),
                                  requireResultString(DataNotCompleted), requireResultString(DataIncorrect),
                                  requireResultString(NotDetermined)};
  return texts[AResult];
}

const QString& CellText(const TRequirementSheet& S, const TRequireRow& ARow, int AField) {
  if (AField < S.noFields) return ARow.Require[AField];
  switch (AField - S.noFields) {
    case 0: return ResultText(ARow.RequireResult);
    case 1: return ARow.RequireRemarksMessage;
    case 2: return ARow.RequireCommentMessage;
    default: return ARow.RequireConstraintNoMessage;
  }
}

// The numbers of the rows, kept from one display to the next: a redraw writes the same texts again.
const QString& RowNumberText(int ARow) {
  static QStringList numbers;
  while (numbers.size() <= ARow) numbers << QString::number(numbers.size());
  return numbers[ARow];
}

// The sheet as its rows were last tested for the display. A redraw shows it again while the data, the file,
// the task and the rows themselves are as they were: an edit of the sheet or a reported change of the data
// tests the rows again.
struct TTestedSheet {
  bool kept = false;
  quint64 serial = 0;
  QString file;
  TRequirementSheet sheet;
  std::optional<QList<bool>> repeated;  // RepeatedKeyRows of the rows, once asked
};
TTestedSheet& TestedSheet() {
  static TTestedSheet tested;
  return tested;
}

bool TestedSheetStands(const TRequirementSheet& S) {
  const TTestedSheet& tested = TestedSheet();
  return tested.kept && Project && tested.serial == Project->DataSerial() && tested.file == Project->fFileTD &&
         tested.sheet.theFileNo == S.theFileNo && tested.sheet.noFields == S.noFields && tested.sheet.rows == S.rows;
}

void KeepTestedSheet(const TRequirementSheet& S) {
  TTestedSheet& tested = TestedSheet();
  tested.kept = Project != nullptr;
  tested.serial = Project ? Project->DataSerial() : 0;
  tested.file = Project ? Project->fFileTD : QString();
  tested.sheet = S;
  tested.repeated.reset();
}

// The rows whose key another row holds too; kept with the tested sheet while it stands.
QList<bool> RepeatedRows(const TRequirementSheet& S) {
  if (!TestedSheetStands(S)) return RepeatedKeyRows(S);
  std::optional<QList<bool>>& repeated = TestedSheet().repeated;
  if (!repeated) repeated = RepeatedKeyRows(S);
  return *repeated;
}

// What the tests set beside the rows, taken back from the kept sheet.
void TakeTestedSheet(TRequirementSheet& S) {
  const TRequirementSheet& tested = TestedSheet().sheet;
  S.RequireHeading = tested.RequireHeading;
  S.RequireHeadingHint = tested.RequireHeadingHint;
  S.scaleRequire = tested.scaleRequire;
  S.noFieldsReduced = tested.noFieldsReduced;
  S.ReduceHeading = tested.ReduceHeading;
  S.dataInCorrectSet = tested.dataInCorrectSet;
  S.yerIn = tested.yerIn;
}

}  // namespace

void ListTIRequirements(TAdvStringGrid* asg) {
  if (!asg) return;
  TRequirementSheet& S = ReqSheet();
  TSelectItemF* pane = GetSelect();
  int sheet = FindReqHeadingNumber(pane ? pane->Text() : QString());
  if (sheet != S.theFileNo && S.theFileNo != 0 && sheet != kUnknownSheetNo) {
    // Unsaved edits are offered for saving; a save that failed keeps the sheet on display.
    CallTaskRoutine<void()>(QStringLiteral("TIRequirementsUnit.checkDisplayBeforeLeaving"));
    if (S.lastSaveFailed) {
      S.lastSaveFailed = false;
      sheet = S.theFileNo;
      if (pane) pane->SetText(FindReqHeadingName(sheet));
    }
  }
  if (sheet == kUnknownSheetNo) {
    sgNilData(asg, QStringLiteral("Select a requirement sheet."));
    return;
  }
  const bool changed = sheet != S.theFileNo;
  if (sheet == kConstraintReportNo) {
    // Built anew when chosen; shown again as it stands.
    if (changed) theConstraintReport();
  } else {
    S.theFileNo = sheet;
    if (!changed && TestedSheetStands(S)) {
      TakeTestedSheet(S);
    } else {
      readTheRequirementFiles(changed, true);
      KeepTestedSheet(S);
    }
  }

  sgClear(asg);
  const int cols = DisplayColumnCount(S);
  QStringList headings;
  for (int c = 0; c < cols; ++c) headings << DisplayHeading(S, c);
  sgGridHeadings(headings, asg);
  const std::set<int> fromData = getTheSet(S.theFileNo);
  bool aqua = false;
  for (int c = 1; c < cols; ++c) {
    const int field = FieldOfDisplayColumn(S, c);
    QString hint;
    if (field < S.noFields)
      hint = S.RequireHeadingHint.value(field);
    else if (field == S.noFields + 2 && !S.IsConstraintReport())
      hint = QString::fromLatin1(kCommentHint);
    if (!hint.isEmpty()) asg->AddComment(c, 0, hint);
    if (field < S.noFields && fromData.count(field)) {
      asg->SetColors(c, 0, kAqua);
      aqua = true;
    }
  }
  UnitLegendTD(1, aqua, QStringLiteral("Fields whose data can be created or updated from the current database"), kAqua,
               clBlack);

  const QList<int> shown = ShownRequirementRows(S);
  const QList<bool> repeated = RepeatedRows(S);
  const bool colourKeys = !RequirementFilterOn() && !S.IsConstraintReport();
  std::vector<int> fields(size_t(cols), -1);
  int codeCol = -1;
  for (int c = 1; c < cols; ++c) {
    fields[size_t(c)] = FieldOfDisplayColumn(S, c);
    if (fields[size_t(c)] == 1) codeCol = c;
  }
  if (!shown.isEmpty()) sgRowCountCheck(asg, int(shown.size()));
  int row = 0;
  for (int data : shown) {
    ++row;
    const TRequireRow& r = std::as_const(S).Row(data);  // the rows stay shared with the tested sheet
    asg->SetCells(0, row, RowNumberText(row));
    for (int c = 1; c < cols; ++c) asg->SetCells(c, row, CellText(S, r, fields[size_t(c)]));
    if (colourKeys && codeCol > 0 && repeated.value(data - 1)) {
      const bool copy = r.Code().contains('/');
      asg->SetColors(codeCol, row, !copy ? kYellow : (S.theFileNo >= 16 ? kSkyBlue : kFuchsia));
    }
  }
  if (row == 0) {
    sgRowCountCheck(asg, 1);
    row = 1;
  }
  // Remarks of several lines: rows sized to their lines, on the first display as on a redraw. Long remarks
  // wrap in a column of bounded width.
  asg->SetMultiLineCells(true);
  sgFormatListing(asg, row, 1, 1);
  for (int c = 1; c < cols; ++c)
    if (asg->ColWidths(c) > 320) asg->SetColWidths(c, 320);
}
