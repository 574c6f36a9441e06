/*
 * Runs the screen on which requirement sheets are shown, edited, updated from the timetable data
 * and saved. The routines share one sheet, ReqSheet(), and the grid from GetAsg(). A grid position
 * is first turned into a data row and a field, because a filter can hide rows; row 0 or a negative
 * field means there is nothing to act on. Changes go into the sheet's rows, and the grid is then
 * redrawn or its cell rewritten. A backup of the rows is renewed after a successful save and put
 * back when edits are given up. InstallRequirementsUnit binds the routines to the names they are
 * called by.
 */
#include "timetable/screens/ti_requirements_unit.h"

#include <QToolButton>
#include <algorithm>

#include "core/project.h"
#include "core/messages.h"
#include "files/requirements/requirement_files.h"
#include "platform/grid/adv_string_grid.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/student_td.h"
#include "timetable/model/teacher_td.h"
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
#include "ui/dialogs/name_pick_form.h"
#include "ui/grid/list_methods.h"
#include "ui/grid/supp_list_form.h"

namespace TIRequirementsUnit {
namespace {

TRequirementSheet& S() { return ReqSheet(); }

// Data rows count from 1, so 0 is free to mean no grid or no record under the cursor. Callers that
// go on to S().Row() test for 0 first.
int CursorRow() {
  TAdvStringGrid* asg = GetAsg();
  return asg ? DataRowOfDisplayRow(S(), asg->Row()) : 0;
}

int CursorCol() {
  TAdvStringGrid* asg = GetAsg();
  return asg ? asg->Col() : 0;
}

// The row routines return a text when they refuse an action; an empty text shows nothing.
void Refused(const QString& AMessage) {
  if (!AMessage.isEmpty()) ShowInfo(AMessage);
}

// Numbers 1 to 17 are the sheets a constraint can be linked to; 0 stands for no sheet at all.
bool OnSheet() { return S().theFileNo >= 1 && S().theFileNo <= 17; }

}  // namespace

void HeaderButtonsVisible(bool AVisible) {
  THeaderF* header = GetHeader();
  if (!header) return;
  for (QToolButton* button : {header->sbDisplaySettings, header->sbPrior, header->sbSuppList})
    if (button) button->setVisible(AVisible);
}

void FormatDisplay(bool AFromCompare) {
  TRequirementSheet& s = S();
  // Coming back from the comparison shows the rows as they stand; any other entry reads the sheet again,
  // after its unsaved edits were offered for saving (a save that failed keeps them on display).
  bool keep = AFromCompare && s.theFileNo != 0;
  // A true hasItChanged() means there is nothing to save, here and in the other tests of it.
  if (!keep && s.theFileNo != 0 && !s.hasItChanged()) {
    checkDisplayBeforeLeaving();
    // checkDisplayBeforeLeaving returns false both for edits given up and for a failed save, so
    // its answer cannot decide this. The flag singles out the failed save, whose edits a fresh
    // read would lose, and is cleared once used.
    keep = s.lastSaveFailed;
    s.lastSaveFailed = false;
  }
  updateConstraintReport();
  ShowSelectItemRequirements();
  if (keep) {
    if (TSelectItemF* pane = GetSelect()) pane->SetText(FindReqHeadingName(s.theFileNo));
    MainListColRow();
  } else {
    s.theFileNo = 0;
    MainList();
  }
  // Has to stay behind the check above, which makes these header buttons visible again.
  HeaderButtonsVisible(false);
}

// Called after a change to a row or to the saved state, since Save follows hasItChanged(). A
// filter blocks the row actions and Create/Update, which work on the whole sheet and not just on
// the rows shown.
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
  // Field 2 can be quick-edited on every numbered sheet, fields 10 and 11 only on sheets 10 and
  // 11.
  sbButtonEnabled(QStringLiteral("QEditIt"), OnSheet() && (field == 2 || (classSheet && (field == 10 || field == 11))));
  sbButtonActive(QStringLiteral("QEditIt"), GetAsgQuickEditGrid());
}

// Takes one cell edit into the sheet. On true the value is stored and written to the grid; on
// false nothing is stored, and where the typed text could linger the rows are redrawn from the
// sheet.
bool EditApply(int acol, int arow, const QString& Value) {
  TRequirementSheet& s = S();
  TAdvStringGrid* asg = GetAsg();
  const int field = FieldOfDisplayColumn(s, acol);
  if (field < 0) return false;
  // The frame columns follow the sheet's own fields. With noFields at 12, field 14 gives frame 2,
  // the Comment, while field 5 gives -7 and so counts as a field of the sheet.
  const int frame = field - s.noFields;  // 0 Result, 1 Remarks, 2 Comment, 3 Constraint No.
  if (!s.IsConstraintReport() && (frame == 0 || frame == 1)) {
    MainListColRow();
    return false;
  }
  int row = DataRowOfDisplayRow(s, arow);
  // Typing into the first line of an empty sheet creates the record it belongs to. As the sheet
  // had no rows, the new one is data row 1.
  if (row == 0 && s.NoRequire() == 0 && arow == 1) {
    addOnRow(s);
    row = 1;
  }
  if (row == 0) return false;
  TRequireRow& r = s.Row(row);
  // A "!" in the code locks the record except for its Comment. signOnOff sets and removes these
  // marks.
  if (r.Code().contains('!') && frame != 2) {
    ShowInfo(QStringLiteral("Only the \"Comment\" field can be edited if a record has \"!\" in the Code column."));
    MainListColRow();
    return false;
  }
  if (frame == 2 && s.IsConstraintReport() && !TrimBlanks(r.RequireConstraintNoMessage).isEmpty()) {
    // A linked constraint shows its requirement's comment.
    if (!TrimBlanks(r.RequireCommentMessage).isEmpty()) {
      ShowInfo("This comment will not be recorded because any comment recorded in " + r.RequireConstraintNoMessage +
               " will override it.");
      if (asg) asg->SetCells(acol, arow, QString());
    }
    MainListColRow();
    return false;
  }
  if (frame == 2) {
    r.RequireCommentMessage = Value;
  } else if (frame == 3 && !s.IsConstraintReport()) {
    r.RequireConstraintNoMessage = Value;
  } else if (frame < 0) {
    // Carriage returns are dropped from the stored text, so a CRLF break is kept as a bare
    // newline.
    r.Require[field] = QString(Value).remove('\r');
  } else {
    // Reached on the Constraint Report for Result, Remarks and Constraint No., which cannot be
    // typed there.
    return false;
  }
  if (asg) asg->SetCells(acol, arow, Value);
  return true;
}

// Covers the sheet's own fields only, not the frame columns, and unlike EditApply adds no record
// on an empty sheet.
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
  // The rows are redrawn whether or not the deletion was refused.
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
  // The cursor follows the record to its new line, so pressing the button again moves the same
  // record on.
  if (TAdvStringGrid* asg = GetAsg()) asg->SetRow(asg->Row() - 1);
}

void moveRowDown() {
  const int row = CursorRow();
  if (!::moveRowDown(S(), row)) return;
  MainListColRow();
  if (TAdvStringGrid* asg = GetAsg()) asg->SetRow(asg->Row() + 1);
}

// The rows tested again, whatever the display kept.
void refresh() {
  // Noted before the redraw, so that the redraw already meets the data as changed.
  if (Project) Project->NoteDataChange();
  MainListColRow();
}

void saveTheFile() {
  if (S().theFileNo == 0) return;
  // The backup is renewed only after a successful save. Renewed after a failed one, it would hold
  // the unsaved edits, and giving them up later would restore those same edits.
  if (saveTheRequirementFiles(S().theFileNo)) S().GetTheRequirementsBackedup();
  ButtonsEnabled();
}

// Fills the sheet from the timetable data through the update routine registered for its number.
// Existing rows have their codes checked and the user asked first; an empty sheet goes straight to
// the update.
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
    // Codes with gaps or duplicates are put in order before TRequirementUpdate is built on the
    // sheet.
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
  // Only the sheet's own fields can be sorted on; Result, Remarks, Comment and Constraint No. are
  // passed over.
  if (field < 0 || field >= S().noFields) return;
  ::sortOrder(S(), field);
  MainListColRow();
}

void DeleteTheFile() {
  if (::DeleteTheFile()) MainList();
}

// Returns true at once when no sheet is open or nothing awaits saving, and after a successful
// save. It returns false when the edits were given up and when the save failed; lastSaveFailed is
// set only in the second case, for FormatDisplay to read.
bool checkDisplayBeforeLeaving() {
  HeaderButtonsVisible(true);
  TRequirementSheet& s = S();
  s.lastSaveFailed = false;
  if (s.theFileNo == 0 || s.hasItChanged()) return true;
  if (!ShowQuestion("Do you want to save the editions that have been made on the " + FindReqHeadingName(s.theFileNo) +
                    " display?")) {
    s.GetTheBackupRequirements();  // the edits are given up
    return false;
  }
  if (!saveTheRequirementFiles(s.theFileNo)) {
    s.lastSaveFailed = true;
    return false;
  }
  s.GetTheRequirementsBackedup();
  return true;
}

void clearToSelect(const QString& tableName) {
  TRequirementSheet& s = S();
  if (tableName == FindReqHeadingName(kConstraintReportNo)) {
    theConstraintReport();
    return;
  }
  // From here on only the Constraint Report with unsaved edits is concerned; other sheets are left
  // without a question.
  if (!s.IsConstraintReport() || s.hasItChanged()) return;
  if (ShowQuestion(QStringLiteral("Do you want to save the editions that have been made on the Constraint Report display?"))) {
    if (saveTheRequirementFiles(kConstraintReportNo)) s.GetTheRequirementsBackedup();
  } else {
    s.GetTheBackupRequirements();
  }
}

namespace {

// Shows the sheet with the heading and puts the cursor on a data row in a column.
void ShowSheetAt(const QString& AHeading, int ADataRow, int AField) {
  // Nothing else here tells MainList which sheet is wanted, so the heading must be in the pane
  // before it runs.
  if (TSelectItemF* pane = GetSelect()) pane->SetText(AHeading);
  MainList();
  TAdvStringGrid* asg = GetAsg();
  if (!asg) return;
  // With data rows 2, 5 and 7 shown, row 5 has index 1 and so display row 2. A row hidden by the
  // filter gives -1 + 1 = 0, and the cursor row is left alone.
  const int displayRow = int(ShownRequirementRows(S()).indexOf(ADataRow)) + 1;
  if (displayRow >= 1 && displayRow < asg->RowCount()) asg->SetRow(displayRow);
  for (int c = 1; c < asg->ColCount(); ++c)
    if (FieldOfDisplayColumn(S(), c) == AField) asg->SetCol(c);
}

}  // namespace

// Follows a link from the report to the requirement it names. The link text is a sheet heading, a
// space and a data row number; a text that fits no sheet does nothing.
void ChangeFromConstraintReport(int arow) {
  const int row = DataRowOfDisplayRow(S(), arow);
  if (!S().IsConstraintReport() || row == 0) return;
  // Held as a copy, because clearToSelect may put the backup rows in place of the present ones.
  const QString text = S().Row(row).RequireConstraintNoMessage;
  for (int sheet = 1; sheet <= 17; ++sheet) {
    const QString heading = FindReqHeadingName(sheet);
    if (!text.startsWith(heading + " ")) continue;
    // For "Students 12" the heading has 8 characters, so the text from position 9 on is "12" and
    // data row 12 is shown.
    const QString number = text.mid(heading.size() + 1);
    // At most nine digits always fit an int. A remainder that is no number only rules out this
    // heading, as another may begin with the same words.
    if (!IsWholeNumber(number) || number.size() > 9 || number.toInt() < 1) continue;
    clearToSelect(heading + " ");
    // Lands on the Comment, frame 2, which is where the comment of a linked constraint is edited.
    ShowSheetAt(heading, number.toInt(), NoReqFields(sheet) + 2);
    return;
  }
}

void ChangeToConstraintReport(int arow) {
  const int row = DataRowOfDisplayRow(S(), arow);
  const QString cell = row ? S().Row(row).RequireConstraintNoMessage : QString();
  if (TrimBlanks(cell).isEmpty()) {
    ShowInfo(QStringLiteral("There is no number listed in the Constraint No. column to go to in the Constraint Report Display."));
    return;
  }
  // The report is brought up to date before the search, so that its codes match the present data.
  updateConstraintReport();
  int found = 0;
  // Stops at the first match and keeps its 1-based data row, the form ShowSheetAt expects.
  for (int c = 0; c < noLns() && !found; ++c)
    if (TrimBlanks(ConstraintReport()[c].Code()) == TrimBlanks(cell)) found = c + 1;
  if (!found) {
    ShowInfo("The Constraint No. " + cell + " is not listed on the Constraint Report Display.");
    return;
  }
  const QString heading = FindReqHeadingName(kConstraintReportNo);
  clearToSelect(heading);
  ShowSheetAt(heading, found, 1);
}

void EditTheConstraintReportResult(int arow) {
  const int row = DataRowOfDisplayRow(S(), arow);
  if (!S().IsConstraintReport() || row == 0) return;
  TRequireRow& r = S().Row(row);
  // A linked constraint does not take its result from here, nor does a row whose field 3 starts
  // with "[".
  if (!TrimBlanks(r.RequireConstraintNoMessage).isEmpty() || TrimBlanks(r.Require[3]).startsWith('[')) return;
  r.RequireResult = stringRequireResult(GetRequirementsType());
  if (TAdvStringGrid* asg = GetAsg())
    for (int c = 1; c < asg->ColCount(); ++c)
      if (FieldOfDisplayColumn(S(), c) == S().noFields) asg->SetCells(c, arow, requireResultString(r.RequireResult));
  ButtonsEnabled();
}

// Writes the code of the list's current row into the record under the cursor. Asg is the
// supplementary list and asg the main grid; the two differ only in case.
void ConnectConstraintRow(TAdvStringGrid* Asg) {
  TAdvStringGrid* asg = GetAsg();
  if (!Asg || !asg || !OnSheet()) return;
  const int codeCol = Asg->ColumnByHeader(QStringLiteral("Code"));
  if (codeCol < 0) return;
  const int listRow = Asg->Row();
  const QString code = TrimBlanks(Asg->Cells(codeCol, listRow));
  const int row = CursorRow();
  if (row == 0) return;
  TRequireRow& r = S().Row(row);
  if (!TrimBlanks(r.RequireConstraintNoMessage).isEmpty()) {
    ShowInfo(QStringLiteral("This record already has a connection to the Constraint Report listed. Remove it if you want it "
                            "to be replaced."));
    return;
  }
  // A link is found again by its code alone, and ChangeToConstraintReport takes the first match,
  // so a duplicated code would leave the target unclear.
  for (int other = 1; other < Asg->RowCount(); ++other)
    if (other != listRow && TrimBlanks(Asg->Cells(codeCol, other)) == code) {
      ShowInfo("The code " + code + " on Row number " + QString::number(listRow) + " of the Constraint Report is duplicted on row " +
               QString::number(other) + ". Remove this duplication.");
      return;
    }
  if (code.isEmpty()) return;
  r.RequireConstraintNoMessage = code;
  // Field noFields + 3 is the Constraint No. column; just that cell is rewritten.
  for (int c = 1; c < asg->ColCount(); ++c)
    if (FieldOfDisplayColumn(S(), c) == S().noFields + 3) asg->SetCells(c, asg->Row(), code);
  ButtonsEnabled();
}

void getDetails(int acol, int arow) {
  TAdvStringGrid* asg = GetAsg();
  const int row = DataRowOfDisplayRow(S(), arow);
  const int field = FieldOfDisplayColumn(S(), acol);
  if (!asg || row == 0 || S().theFileNo != FindReqHeadingNumber(QStringLiteral("Students"))) return;
  // A column without a field yields an empty heading here, which matches no picker below.
  const QString heading = S().RequireHeading.value(field);
  const struct {
    int field;
    const char* heading;
    TListType kind;
  } pickers[] = {{4, "Student Name", ltStudentTD}, {7, "2nd Student", ltStudentTD}, {5, "Subject Code", ltClassNameTD},
                 {6, "Teacher Code", ltTeacherTD}, {8, "Class Code", ltClassNameTD},  {9, "Room(s)", ltRoomTD}};
  // Number and heading must both agree, so a picker never opens on a column that carries another
  // heading.
  const auto* picker = std::find_if(std::begin(pickers), std::end(pickers), [&](const auto& p) {
    return p.field == field && heading == QLatin1String(p.heading);
  });
  if (picker == std::end(pickers)) return;
  TRequireRow& r = S().Row(row);
  // Field 4 is exempt because it only looks up a student's record and changes nothing.
  if (field != 4 && r.Code().contains('!')) {
    ShowInfo(QStringLiteral("A record with \"!\" in the code cannot be edited."));
    return;
  }
  const TNamePick pick = PickNameFromListType(picker->kind, asg->Cells(acol, arow));
  if (!pick.Chosen() || pick.Text.isEmpty() || !NamePickF) return;
  // The chosen text is turned back into an object with the same name format the picker displayed
  // it in.
  const int format = NamePickF->NameFormat();
  QString value;
  if (picker->kind == ltStudentTD) {
    const TStudentTD* student = StudentList() ? StudentList()->ObjectFromNameFormat(pick.Text, format) : nullptr;
    if (!student) return;
    if (field == 4) {
      const QString name = student->NameListFormat();
      // Searches the shown rows only, so a record hidden by the filter counts as not being on this
      // display.
      for (int d : ShownRequirementRows(S()))
        if (S().Row(d).Require[4] == name) {
          asg->SetRow(int(ShownRequirementRows(S()).indexOf(d)) + 1);
          return;
        }
      ShowInfo("The student " + name + " does not have a record on this display.");
      return;
    }
    value = student->GetCode() + " " + student->NameListFormat();
  } else if (picker->kind == ltTeacherTD) {
    const TBaseName* teacher = TeacherList() ? TeacherList()->ObjectFromNameFormatCaseSensitive(pick.Text, format) : nullptr;
    if (!teacher) return;
    value = teacher->GetCode();
  } else if (picker->kind == ltRoomTD) {
    const TBaseName* room = RoomList() ? RoomList()->ObjectFromNameFormatCaseSensitive(pick.Text, format) : nullptr;
    if (!room) return;
    value = room->GetCode();
  } else {
    const auto* name = ClassNameList() ? static_cast<const TClassNameTD*>(
                                             ClassNameList()->ObjectFromNameFormatCaseSensitive(pick.Text, format))
                                       : nullptr;
    if (!name) return;
    // Fields 5 and 8 share the class list; the field decides whether the subject code or the class
    // code is stored.
    value = field == 5 ? name->GetSubjectCode() : name->GetCode();
  }
  r.Require[field] = value;
  asg->SetCells(acol, arow, value);
  ButtonsEnabled();
}

}  // namespace TIRequirementsUnit

// The strings are lookup keys and must match those used by the callers letter for letter,
// including "deleteRow(false, false)".
void InstallRequirementsUnit() {
  using namespace TIRequirementsUnit;
  const QString unit = QStringLiteral("TIRequirementsUnit.");
  BindTaskRoutine<TUnitRoutineTD>(unit + "FormatDisplay", [](const TUnitCallTD&) { FormatDisplay(false); });
  BindTaskRoutine<TUnitRoutineTD>(unit + "ButtonsEnabled", [](const TUnitCallTD&) { ButtonsEnabled(); });
  BindTaskRoutine<TEditApplyTD>(unit + "EditApply", TIRequirementsUnit::EditApply);
  BindTaskRoutine<void(int, int, const QString&)>(unit + "QuickEditApply", TIRequirementsUnit::QuickEditApply);
  // The answer is dropped here; callers through this name cannot tell whether the sheet may be
  // left.
  BindTaskRoutine<void()>(unit + "checkDisplayBeforeLeaving", [] { checkDisplayBeforeLeaving(); });
  BindTaskRoutine<TUnitRoutineTD>(unit + "ChangeFromConstraintReport",
                                  [](const TUnitCallTD& ACall) { ChangeFromConstraintReport(ACall.row); });
  BindTaskRoutine<TUnitRoutineTD>(unit + "ChangeToConstraintReport",
                                  [](const TUnitCallTD& ACall) { ChangeToConstraintReport(ACall.row); });
  BindTaskRoutine<TUnitRoutineTD>(unit + "EditTheConstraintReportResult",
                                  [](const TUnitCallTD& ACall) { EditTheConstraintReportResult(ACall.row); });
  BindTaskRoutine<TUnitRoutineTD>(unit + "getDetails", [](const TUnitCallTD& ACall) { getDetails(ACall.col, ACall.row); });
  SuppListSlots().ConnectConstraintRow = [](TAdvStringGrid* Asg) { ConnectConstraintRow(Asg); };
  const std::pair<const char*, void (*)()> buttons[] = {
      {"addOnRow", TIRequirementsUnit::addOnRow},       {"deleteRow(false, false)", TIRequirementsUnit::deleteRow},
      {"copyRow", TIRequirementsUnit::copyRow},         {"moveRowUp", TIRequirementsUnit::moveRowUp},
      {"moveRowDown", TIRequirementsUnit::moveRowDown}, {"refresh", refresh},
      {"saveTheFile", saveTheFile},                     {"createUpdateData", createUpdateData},
      {"sortOrder", TIRequirementsUnit::sortOrder},     {"DeleteTheFile", TIRequirementsUnit::DeleteTheFile},
      {"signOnOff", TIRequirementsUnit::signOnOff},     {"signOffFiles", TIRequirementsUnit::signOffFiles},
      {"TIRequirementsUnit.CompareFiles", TIRequirementsUnit::CompareFiles},
  };
  for (const auto& [name, routine] : buttons) {
    // A structured binding cannot be captured by a lambda before C++20, hence the plain pointer
    // copy.
    auto* call = routine;
    BindTaskRoutine<TButtonRoutine>(QString::fromLatin1(name), [call](int) { call(); });
  }
  BindTaskRoutine<int()>(QStringLiteral("theFileNo"), [] { return ReqSheet().theFileNo; });
  BindTaskRoutine<int(int)>(QStringLiteral("scaleRequire"), [](int col) { return FieldOfDisplayColumn(ReqSheet(), col); });
  RequirementSheetsTD.theFileNo = [] { return ReqSheet().theFileNo; };
  RequirementSheetsTD.FindReqHeadingNumber = [](const QString& AName) { return FindReqHeadingNumber(AName); };
}
