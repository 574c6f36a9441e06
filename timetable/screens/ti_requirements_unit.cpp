#include "timetable/screens/ti_requirements_unit.h"

#include <QToolButton>

#include "core/messages.h"
#include "files/requirements/requirement_files.h"
#include "platform/grid/adv_string_grid.h"
#include "timetable/lists/cell_look_slots_td.h"
#include "timetable/lists/display_routing_td.h"
#include "timetable/lists/task_unit_edit_slots_td.h"
#include "timetable/requirements/requirement_display.h"
#include "timetable/requirements/requirement_rows.h"
#include "timetable/requirements/requirement_sheet_routines.h"
#include "ui/dialogs/select_item_form.h"
#include "ui/frame/button_sets.h"
#include "ui/frame/header_form.h"
#include "ui/frame/task_buttons.h"
#include "ui/frame/task_routines.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "ui/grid/grid_edit_modes.h"
#include "ui/grid/list_methods.h"

namespace TIRequirementsUnit {
namespace {

TRequirementSheet& S() { return ReqSheet(); }

int CursorRow() {
  TAdvStringGrid* asg = GetAsg();
  return asg ? DataRowOfDisplayRow(S(), asg->Row()) : 0;
}

int CursorCol() {
  TAdvStringGrid* asg = GetAsg();
  return asg ? asg->Col() : 0;
}

void Refused(const QString& AMessage) {
  if (!AMessage.isEmpty()) ShowInfo(AMessage);
}

bool OnSheet() { return S().theFileNo >= 1 && S().theFileNo <= 17; }

}  // namespace

void HeaderButtonsVisible(bool AVisible) {
  THeaderF* header = GetHeader();
  if (!header) return;
  for (QToolButton* button : {header->sbDisplaySettings, header->sbPrior, header->sbSuppList})
    if (button) button->setVisible(AVisible);
}

void FormatDisplay() {
  ShowSelectItemRequirements();
  S().theFileNo = 0;
  MainList();
  HeaderButtonsVisible(false);
}

void ButtonsEnabled() {
  const bool filter = RequirementFilterOn();
  const int rows = S().NoRequire();
  sbButtonEnabled(QStringLiteral("Up"), !filter && rows > 1);
  sbButtonEnabled(QStringLiteral("Down"), !filter && rows > 1);
  sbButtonEnabled(QStringLiteral("Add"), !filter);
  sbButtonEnabled(QStringLiteral("Delete"), !filter);
  sbButtonEnabled(QStringLiteral("Save"), !S().hasItChanged());
  sbButtonEnabled(QStringLiteral("CreateUpdate"), OnSheet() && !filter);
  const int field = FieldOfDisplayColumn(S(), CursorCol());
  const bool classSheet = S().theFileNo == 10 || S().theFileNo == 11;
  sbButtonEnabled(QStringLiteral("QEditIt"), OnSheet() && (field == 2 || (classSheet && (field == 10 || field == 11))));
  sbButtonActive(QStringLiteral("QEditIt"), GetAsgQuickEditGrid());
}

bool EditApply(int acol, int arow, const QString& Value) {
  TRequirementSheet& s = S();
  TAdvStringGrid* asg = GetAsg();
  const int field = FieldOfDisplayColumn(s, acol);
  if (field < 0) return false;
  const int frame = field - s.noFields;  // 0 Result, 1 Remarks, 2 Comment, 3 Constraint No.
  if (!s.IsConstraintReport() && (frame == 0 || frame == 1)) {
    MainListColRow();
    return false;
  }
  int row = DataRowOfDisplayRow(s, arow);
  if (row == 0 && s.NoRequire() == 0 && arow == 1) {
    addOnRow(s);
    row = 1;
  }
  if (row == 0) return false;
  TRequireRow& r = s.Row(row);
  if (r.Code().contains('!') && frame != 2) {
    ShowInfo(QStringLiteral("Only the \"Comment\" field can be edited if a record has \"!\" in the Code column."));
    MainListColRow();
    return false;
  }
  if (frame == 2) {
    r.RequireCommentMessage = Value;
  } else if (frame == 3 && !s.IsConstraintReport()) {
    r.RequireConstraintNoMessage = Value;
  } else if (frame < 0) {
    r.Require[field] = QString(Value).remove('\r');
  } else {
    return false;
  }
  if (asg) asg->SetCells(acol, arow, Value);
  return true;
}

void QuickEditApply(int acol, int arow, const QString& value) {
  const int row = DataRowOfDisplayRow(S(), arow);
  const int field = FieldOfDisplayColumn(S(), acol);
  if (row == 0 || field < 0 || field >= S().noFields) return;
  if (TAdvStringGrid* asg = GetAsg()) asg->SetCells(acol, arow, value);
  S().Row(row).Require[field] = value;
}

void addOnRow() {
  addOnRow(S());
  TAdvStringGrid* asg = GetAsg();
  MainListColRow();
  if (asg) {
    const int last = ShownRequirementRows(S()).size();
    asg->SetRow(last > 0 ? last : 1);
  }
}

void deleteRow() {
  const int row = CursorRow();
  if (row == 0 || S().NoRequire() == 0) return;
  Refused(::deleteRow(S(), row));
  MainListColRow();
}

void copyRow() {
  const int row = CursorRow();
  if (row == 0) return;
  const QString refused = ::copyRow(S(), row);
  Refused(refused);
  MainListColRow();
}

void moveRowUp() {
  const int row = CursorRow();
  if (!::moveRowUp(S(), row)) return;
  MainListColRow();
  if (TAdvStringGrid* asg = GetAsg()) asg->SetRow(asg->Row() - 1);
}

void moveRowDown() {
  const int row = CursorRow();
  if (!::moveRowDown(S(), row)) return;
  MainListColRow();
  if (TAdvStringGrid* asg = GetAsg()) asg->SetRow(asg->Row() + 1);
}

void refresh() { MainListColRow(); }

void saveTheFile() {
  if (S().theFileNo == 0) return;
  if (saveTheRequirementFiles(S().theFileNo)) S().GetTheRequirementsBackedup();
  ButtonsEnabled();
}

void createUpdateData() {
  TRequirementSheet& s = S();
  if (!OnSheet()) return;
  const TSheetRoutines* routines = SheetRoutines(s.theFileNo);
  if (!routines || !routines->update) {
    ShowInfo("Create/Update of the " + FindReqHeadingName(s.theFileNo) + " sheet is not available yet.");
    return;
  }
  if (s.NoRequire() > 0) {
    const TCodeCheck kind = testCodeKind(s);
    if (!ShowQuestion(testCodeQuestion(kind))) {
      MainListColRow();
      return;
    }
    if (kind != TCodeCheck::ConsecutiveAndUnique) amendIt(s);
  }
  TRequirementUpdate update(s);
  routines->update(update);
  const QString report = update.Finish(routines->key1, routines->key2);
  MainListColRow();
  ShowInfo(report);
}

void sortOrder() {
  const int field = FieldOfDisplayColumn(S(), CursorCol());
  if (field < 0 || field >= S().noFields) return;
  ::sortOrder(S(), field);
  MainListColRow();
}

void DeleteTheFile() {
  if (::DeleteTheFile()) MainList();
}

bool checkDisplayBeforeLeaving() {
  HeaderButtonsVisible(true);
  TRequirementSheet& s = S();
  s.lastSaveFailed = false;
  if (s.theFileNo == 0 || s.hasItChanged()) return true;
  if (!ShowQuestion("Do you want to save the editions that have been made on the " + FindReqHeadingName(s.theFileNo) +
                    " display?"))
    return false;
  if (!saveTheRequirementFiles(s.theFileNo)) {
    s.lastSaveFailed = true;
    return false;
  }
  s.GetTheRequirementsBackedup();
  return true;
}

}  // namespace TIRequirementsUnit

void InstallRequirementsUnit() {
  using namespace TIRequirementsUnit;
  const QString unit = QStringLiteral("TIRequirementsUnit.");
  BindTaskRoutine<TUnitRoutineTD>(unit + "FormatDisplay", [](const TUnitCallTD&) { FormatDisplay(); });
  BindTaskRoutine<TUnitRoutineTD>(unit + "ButtonsEnabled", [](const TUnitCallTD&) { ButtonsEnabled(); });
  BindTaskRoutine<TEditApplyTD>(unit + "EditApply", TIRequirementsUnit::EditApply);
  BindTaskRoutine<void(int, int, const QString&)>(unit + "QuickEditApply", TIRequirementsUnit::QuickEditApply);
  BindTaskRoutine<void()>(unit + "checkDisplayBeforeLeaving", [] { checkDisplayBeforeLeaving(); });
  const std::pair<const char*, void (*)()> buttons[] = {
      {"addOnRow", TIRequirementsUnit::addOnRow},       {"deleteRow(false, false)", TIRequirementsUnit::deleteRow},
      {"copyRow", TIRequirementsUnit::copyRow},         {"moveRowUp", TIRequirementsUnit::moveRowUp},
      {"moveRowDown", TIRequirementsUnit::moveRowDown}, {"refresh", refresh},
      {"saveTheFile", saveTheFile},                     {"createUpdateData", createUpdateData},
      {"sortOrder", TIRequirementsUnit::sortOrder},     {"DeleteTheFile", TIRequirementsUnit::DeleteTheFile},
  };
  for (const auto& [name, routine] : buttons) {
    auto* call = routine;
    BindTaskRoutine<TButtonRoutine>(QString::fromLatin1(name), [call](int) { call(); });
  }
  BindTaskRoutine<int()>(QStringLiteral("theFileNo"), [] { return ReqSheet().theFileNo; });
  BindTaskRoutine<int(int)>(QStringLiteral("scaleRequire"), [](int col) { return FieldOfDisplayColumn(ReqSheet(), col); });
  RequirementSheetsTD.theFileNo = [] { return ReqSheet().theFileNo; };
  RequirementSheetsTD.FindReqHeadingNumber = [](const QString& AName) { return FindReqHeadingNumber(AName); };
}
