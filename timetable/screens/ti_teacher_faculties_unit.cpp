/*
 * Shows one teacher's faculties with minimum and maximum load bounds and lets the user change
 * them. A command takes the teacher from the current selection and the faculty from the text of
 * the cursor cell, which FindFacultyObj turns back into an object. Single edits change a
 * TTeacherLoad record and then rewrite just that cell through QuickListLimit, while bulk commands
 * change many records and end in Rebuild. LimitExceptions is shared by all of them and must be set
 * before the buttons are refreshed, since ButtonsEnabled reads it.
 */
#include "timetable/screens/ti_teacher_faculties_unit.h"

#include <QSet>

#include "core/global_values.h"
#include "core/input_boxes.h"
#include "core/list_kinds.h"
#include "core/messages.h"
#include "core/number_date_utils.h"
#include "core/project.h"
#include "core/the_number.h"
#include "platform/grid/adv_string_grid.h"
#include "timetable/model/faculty_td.h"
#include "timetable/model/methods_predicates_td.h"
#include "timetable/model/teacher_td.h"
#include "timetable/screens/name_list_unit_common.h"
#include "timetable/screens/unit_legends_td.h"
#include "ui/dialogs/include_exclude_lists.h"
#include "ui/frame/button_actions.h"
#include "ui/frame/button_sets.h"
#include "ui/frame/header_form.h"
#include "ui/frame/header_selection_labels.h"
#include "ui/frame/task_buttons.h"
#include "ui/frame/task_routines.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "ui/grid/list_methods.h"

namespace TITeacherFacultiesUnit {

bool LimitExceptions = false;

namespace {

QString CursorText() {
  const TAdvStringGrid* asg = GetAsg();
  return asg ? asg->Cells(asg->Col(), asg->Row()) : QString();
}

// Cuts at the last occurrence, so the same letters earlier in the text survive; a text without the
// mark comes back whole. "Art Max: 5.00" cut at "Max: " gives "Art ", with the blank still to be
// trimmed.
QString CutBefore(const QString& AText, const QString& AMark) {
  const int at = AText.lastIndexOf(AMark);
  return at < 0 ? AText : AText.left(at);
}

QString NameAndCode(const TFacultyTD* AFaculty) { return AFaculty->GetName() + " / " + AFaculty->GetCode(); }

// A record is an exception when it has a minimum or its maximum differs from the faculty limit.
// With a faculty limit of 2000, bounds 0 and 2000 are not marked, but 0 and 1800 are. A null
// record is not marked.
bool Marked(const TTeacherLoad* ARecord, const TFacultyTD* AFaculty) {
  return ARecord && (ARecord->GetLoadLimitMin() > 0 || ARecord->GetLoadLimitMax() != AFaculty->GetLoadLimit());
}

// Records stay in the list and take the default values, which makes Marked false for each of them.
void ResetRecords(TFacultyTD* AFaculty) {
  for (TTeacherLoad* record : AFaculty->_ListTeacherLoads) {
    record->fLoadLimitMax = AFaculty->GetLoadLimit();
    record->fLoadLimitMin = 0;
  }
}

// The list is redrawn before the buttons because ButtonsEnabled reads the cell under the cursor.
// Callers settle LimitExceptions first.
void Rebuild() {
  if (Project) Project->SetDataHasChanged();
  MainListColRow();
  SuppList();
  SetColourlegend();
  ButtonsEnabled();
}

}  // namespace

// Undoes the cell text built by QuickListLimit: bounds are cut off the end, then the rest is
// looked up in the name format of the faculty list. Cutting at both marks works whichever bound
// stands first. Returns null for a blank cell, a missing list or a text that matches no faculty.
TFacultyTD* FindFacultyObj() {
  QString text = CursorText().trimmed();
  text = CutBefore(text, QStringLiteral("Min: "));
  text = CutBefore(text, QStringLiteral("Max: "));
  text = CutBefore(text, QStringLiteral("Nil")).trimmed();
  if (text.isEmpty() || !FacultyList()) return nullptr;
  return static_cast<TFacultyTD*>(FacultyList()->ObjectFromNameFormat(text, GetNameFormatFromListType(ltFacultyTD)));
}

void FormatDisplay() {
  if (GetHeader()) lblSelected1(ltTeacherTD);
  MainList();
  // Worked out from the records again, replacing whatever the edits left in the flag.
  LimitExceptions = IfFacultyTeacherLoadLimits();
}

// Asks the faculty list itself and not LimitExceptions, so the legend disappears as soon as the
// last differing record is gone.
void SetColourlegend() {
  UnitLegendTD(1, FacultyList() && FacultyList()->IfTeacherLoadLimitexception(),
               QStringLiteral("Limit differs from default faculty limit"), clRed, clWhite);
}

void ButtonsEnabled() {
  // Kept untrimmed: the blank that QuickListLimit puts after the bounds is how the Reset button
  // recognises a cell with its own limits.
  const QString text = CursorText();
  const TAdvStringGrid* asg = GetAsg();
  // Faculties stand from column 2 onwards; the columns before them cannot name one.
  const bool facultyCell = asg && asg->Col() >= 2 && !text.trimmed().isEmpty();
  NameListUnit::EnableButtons({{"AllReset", LimitExceptions},
                               {"FacultyReset", LimitExceptions && facultyCell},
                               {"Reset", text.endsWith(' ')}});
}

// Writes to the cell under the cursor, so AFaculty must be the faculty shown there. It spares a
// rebuild of the whole list after a single edit.
void QuickListLimit(TFacultyTD* AFaculty, TTeacherTD* ATeacher) {
  TAdvStringGrid* asg = GetAsg();
  if (!asg || !AFaculty) return;
  const TTeacherLoad* record = AFaculty->FindTeacherLoad(ATeacher);
  QString text = AFaculty->NameListFormat();
  // The closing blank is needed: ButtonsEnabled tests for it to enable Reset.
  if (Marked(record, AFaculty)) text += ' ' + record->LoadLimitStr() + ' ';
  asg->SetCells(asg->Col(), asg->Row(), text);
  asg->AutoSizeCol(asg->Col());
  ButtonsEnabled();
  SetColourlegend();
  SuppList();
}

// Membership is compared through formatted names, first to preselect the teacher's faculties and
// then to read the choice back. Faculties whose state did not change are left alone, and a
// cancelled dialog changes nothing.
void SelectFaculties() {
  TTeacherTD* teacher = TheTeacherTDObj();
  if (!teacher || !FacultyList()) return;
  QStringList chosen;
  for (const TFacultyTD* faculty : FacultyList()->Records())
    if (faculty->_ListTeachers.Contains(teacher)) chosen << faculty->NameFormat(GetNameFormatFromListType(ltFacultyTD));
  if (!SelectSLFromListType(chosen, ltTeacherFacultiesTD)) return;
  // Read after the dialog closes, so the comparison uses the format now in force there and not the
  // one the list was built with.
  const int format = NameFormatIncExc();
  for (TFacultyTD* faculty : FacultyList()->Records()) {
    const bool picked = chosen.contains(faculty->NameFormat(format));
    const bool member = faculty->_ListTeachers.Contains(teacher);
    if (picked && !member) faculty->_ListTeachers.Add(teacher);
    if (!picked && member) faculty->DeleteTeacher(teacher);
  }
  if (Project) Project->SetDataHasChanged();
  const TAdvStringGrid* asg = GetAsg();
  const int row = asg ? asg->Row() : 0;
  MainList();
  // The new list may be shorter: with the cursor on row 5 and 4 rows left, it goes to row 3.
  if (TAdvStringGrid* grid = GetAsg()) grid->SetRow(qMin(row, grid->RowCount() - 1));
}

// Validates the entry against the minimum before anything is stored. The record stays null only if
// the teacher has none and is not in the faculty's list; such a teacher gets a record at the end.
void EditLoadLimitMax() {
  TFacultyTD* faculty = FindFacultyObj();
  TTeacherTD* teacher = TheTeacherTDObj();
  if (!faculty || !teacher) return;
  TTeacherLoad* record = faculty->FindTeacherLoad(teacher);
  if (!record && faculty->_ListTeachers.Contains(teacher)) record = faculty->TeacherLoad(teacher);
  // Offers the present maximum, or the teacher's actual load in the faculty when no maximum is
  // set.
  const int initial = record && record->GetLoadLimitMax() > 0 ? record->GetLoadLimitMax() : TeacherLoadInFaculty(teacher, faculty);
  if (!InputDecimal2pts("Faculty: " + NameAndCode(faculty),
                        "Maximum Load Limit (0 if no limit) for " + teacher->GetCode(), DecimalWrite(initial), 720000, 0))
    return;
  // Amounts are whole hundredths, so an entry of 18.00 arrives as 1800.
  const int value = GlobalDecimal;
  const int minimum = record ? record->GetLoadLimitMin() : 0;
  if (value < minimum) {
    ShowInfo("The maximum load limit cannot be less than the minimum load limit (" + DecimalWrite(minimum) + ").");
    return;
  }
  if (!record) {
    // A new record equal to the faculty limit would say nothing the default does not, so it is
    // refused.
    if (value == faculty->GetLoadLimit()) {
      ShowInfo("The maximum load limit must be differ from the faculty default limit (" +
               DecimalWrite(faculty->GetLoadLimit()) + ") to be recorded.");
      return;
    }
    // The constructor takes the minimum before the maximum.
    faculty->_ListTeacherLoads.Add(new TTeacherLoad(teacher, 0, value, faculty));
  } else {
    record->SetLoadLimitMax(value);
  }
  // Must come before QuickListLimit, which refreshes the buttons from this flag.
  LimitExceptions = true;
  if (Project) Project->SetDataHasChanged();
  QuickListLimit(faculty, teacher);
}

// Mirrors EditLoadLimitMax, with the check turned round: the new minimum is held against the
// present maximum.
void EditLoadLimitMin() {
  TFacultyTD* faculty = FindFacultyObj();
  TTeacherTD* teacher = TheTeacherTDObj();
  if (!faculty || !teacher) return;
  TTeacherLoad* record = faculty->FindTeacherLoad(teacher);
  if (!record && faculty->_ListTeachers.Contains(teacher)) record = faculty->TeacherLoad(teacher);
  if (!InputDecimal2pts("Faculty: " + faculty->GetCode(), "Minimum Load Limit (0 if no limit) for " + teacher->GetCode(),
                        DecimalWrite(record ? record->GetLoadLimitMin() : 0), 0, 0))
    return;
  const int value = GlobalDecimal;
  // A maximum of 0 means no limit, so there is nothing to exceed.
  if (record && record->GetLoadLimitMax() != 0 && value > record->GetLoadLimitMax()) {
    ShowInfo("The minimum load limit cannot exceed the maximum load limit (" + DecimalWrite(record->GetLoadLimitMax()) +
             ").");
    return;
  }
  if (!record) {
    if (value <= 0) {
      ShowInfo(QStringLiteral("The minimum load limit must be greater than 0.00 to be recorded."));
      return;
    }
    // Keeps the maximum at or above the minimum: with a faculty limit of 2000, a minimum of 2500
    // also gives a maximum of 2500, while a minimum of 500 leaves it at 2000.
    faculty->_ListTeacherLoads.Add(new TTeacherLoad(teacher, value, qMax(value, faculty->GetLoadLimit()), faculty));
  } else {
    record->SetLoadLimitMin(value);
  }
  LimitExceptions = true;
  if (Project) Project->SetDataHasChanged();
  QuickListLimit(faculty, teacher);
}

// Without a record no data changes, but the cell is still rewritten in its plain form.
void RemoveLimitMinMax() {
  TFacultyTD* faculty = FindFacultyObj();
  TTeacherTD* teacher = TheTeacherTDObj();
  if (!faculty || !teacher) return;
  if (TTeacherLoad* record = faculty->FindTeacherLoad(teacher)) {
    record->fLoadLimitMax = faculty->GetLoadLimit();
    record->fLoadLimitMin = 0;
    if (Project) Project->SetDataHasChanged();
  }
  QuickListLimit(faculty, teacher);
}

void SetLoadLimitMaxAllTeachers() {
  if (!FacultyList() || !ShowQuestion(QStringLiteral("Set maximum limit to actual teacher faculty load for all teachers?")))
    return;
  bool skipped = false;
  for (TFacultyTD* faculty : FacultyList()->Records())
    for (TTeacherTD* teacher : faculty->_ListTeachers) {
      const int load = TeacherLoadInFaculty(teacher, faculty);
      TTeacherLoad* record = faculty->TeacherLoad(teacher);
      // The maximum may not fall below the minimum: a load of 300 against a minimum of 500 is
      // skipped, against a minimum of 200 it becomes the maximum. Skipped teachers are reported
      // once, after the loop.
      if (load < record->GetLoadLimitMin()) {
        skipped = true;
        continue;
      }
      LimitExceptions = true;
      record->SetLoadLimitMax(load);
    }
  if (skipped)
    ShowInfo(QStringLiteral("The maximum load limit was not set for those teachers where the actual load is less than the "
                            "minimum load limit"));
  Rebuild();
}

void ResetAllExceptions() {
  if (!FacultyList() || !ShowQuestion(QStringLiteral("Reset all teacher faculty limits to the value of the faculty limits?")))
    return;
  for (TFacultyTD* faculty : FacultyList()->Records()) ResetRecords(faculty);
  // Can be cleared without a scan, because every faculty's records were just reset.
  LimitExceptions = false;
  Rebuild();
}

void ResetAllFacultyExceptions() {
  TFacultyTD* faculty = FindFacultyObj();
  if (!faculty || !ShowQuestion("Reset all teacher faculty limits to the value of the faculty limits for the faculty: " +
                                NameAndCode(faculty) + "?"))
    return;
  ResetRecords(faculty);
  // Other faculties may still hold exceptions, so the flag has to be worked out again.
  LimitExceptions = IfFacultyTeacherLoadLimits();
  Rebuild();
}

}  // namespace TITeacherFacultiesUnit

void InstallTeacherFacultiesUnit() {
  using namespace TITeacherFacultiesUnit;
  // The legend and edit places stay empty: the legend is bound by its own name below, and cells
  // here are changed through the buttons, not by typing.
  NameListUnit::BindUnit("TITeacherFacultiesUnit", FormatDisplay, ButtonsEnabled, nullptr,
                         std::function<bool(int, int, const QString&)>());
  BindTaskRoutine<TUnitRoutineTD>("TITeacherFacultiesUnit.SetColourlegend", [](const TUnitCallTD&) { SetColourlegend(); });
  BindTaskRoutine<TUnitRoutineTD>("TITeacherFacultiesUnit.EditLoadLimitMax", [](const TUnitCallTD&) { EditLoadLimitMax(); });
  const auto action = BindButtonRoutine;
  action("SelectFaculties", SelectFaculties);
  action("EditLoadLimitMin", EditLoadLimitMin);
  action("EditLoadLimitMax", EditLoadLimitMax);
  action("SetLoadLimitMaxAllTeachers", SetLoadLimitMaxAllTeachers);
  action("RemoveLimitMinMax", RemoveLimitMinMax);
  action("ResetAllExceptions", ResetAllExceptions);
  action("ResetAllFacultyExceptions", ResetAllFacultyExceptions);
}
