/*
 * Drives the grid of student names: it edits students cell by cell, moves them between sets such
 * as roll class and house, renames and deletes sets, and checks the data when the screen closes.
 * The column heading decides what a cell means, so EditApply, ButtonsEnabled and the set actions
 * start from it, and GetSetType turns it into a set type. Students are found by the number in
 * column 0. Edits that can leave a set without students raise UpDateSets, which FormatDisplay
 * resets and CheckOnClose acts on by removing unused sets.
 */
#include "options/screens/si_student_names_unit.h"

#include "core/global_values.h"
#include "core/grid_utils.h"
#include "core/input_boxes.h"
#include "core/list_kinds.h"
#include "core/messages.h"
#include "core/project.h"
#include "options/model/methods_so.h"
#include "options/model/misc_so.h"
#include "options/model/reg_s.h"
#include "options/model/student_file_so.h"
#include "options/model/student_sets_so.h"
#include "options/model/student_so.h"
#include "options/screens/add_item_rules_so.h"
#include "options/screens/display_routing_so.h"
#include "platform/grid/adv_string_grid.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/screens/unit_legends_td.h"
#include "ui/frame/button_actions.h"
#include "ui/frame/button_sets.h"
#include "ui/frame/header_controls.h"
#include "ui/frame/header_form.h"
#include "ui/frame/header_selection_labels.h"
#include "ui/frame/task_buttons.h"
#include "ui/frame/task_routines.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "ui/grid/grid_edit_modes.h"
#include "ui/grid/list_methods.h"
#include "ui/grid/supp_list_form.h"

namespace SIStudentNamesUnit {

bool UpDateSets = false;

namespace {

int NoStudents() { return StudentSOList ? StudentSOList->Count() : 0; }

bool LinkedTimetable() { return StudentFileSOList && !StudentFileSOList->TimetableFile().isEmpty(); }

TStudentSO* RowStudent(TAdvStringGrid* asg, int ARow) {
  if (!asg || ARow < 1 || ARow >= asg->RowCount()) return nullptr;
  bool ok = false;
  // The number is read from the grid, so the row order does not matter; a message or blank cell
  // fails to convert and gives null.
  const int number = asg->Cells(0, ARow).trimmed().toInt(&ok);
  return ok ? StudentSOObj(number) : nullptr;
}

QString Heading(TAdvStringGrid* asg, int ACol) { return asg ? asg->Cells(ACol, 0).trimmed() : QString(); }

bool SpareTitle(const QString& AHeading) {
  for (int k = 1; k <= 3; ++k) {
    const QString title = TMiscSO::StudentSpareFieldOf(MiscSO, k).trimmed();
    // An untitled spare field must not match an empty heading.
    if (!title.isEmpty() && title == AHeading) return true;
  }
  return false;
}

void Changed() {
  if (StudentSOList) StudentSOList->SetChanged(true);
  if (Project) Project->SetDataHasChanged(true);
}

// Every student's set of the type is a code of the linked timetable's list.
bool SetsInTimetable(TSetType AType, const TBaseNameList* ACodes) {
  // Without a linked timetable there is nothing to compare with, so no set counts as missing.
  if (!LinkedTimetable() || !StudentSOList) return true;
  for (int s = 0; s < StudentSOList->Count(); ++s) {
    const QString name = TStudentSet::NameOf(StudentSOList->Student(s)->SetFromSetType(AType));
    // A student without a set passes; a named set fails if its code is not found, or if there is
    // no code list at all.
    if (!name.isEmpty() && (!ACodes || ACodes->IndexFromCode(name) < 0)) return false;
  }
  return true;
}

// The caption and prompt of the set-name dialog of a set type.
struct TSetNameDialog {
  TSetType type;
  const char* caption;
  const char* prompt;
};
// EditSetName looks its type up here, and a type without a row gets no dialog, so a new set type
// needs one.
constexpr TSetNameDialog kSetNameDialogs[] = {
    {stRollClass, "Roll Class: ", "Edit Roll Class Code"},
    {stYearLevel, "Year Level: ", "Edit Year Level Code"},
    {stHouse, "House: ", "Edit House Code"},
    {stHomeGroup, "Home Group: ", "Edit Home Group Name"},
    {stWebChoices, "Web Choices: ", "Edit Web Choices Name"},
    {stSpareField1, "Spare Field1 Set: ", "Edit Spare Field1 Set Name"},
    {stSpareField2, "Spare Field2 Set: ", "Edit Spare Field2 Set Name"},
    {stSpareField3, "Spare Field3 Set: ", "Edit Spare Field3 Set Name"},
};

bool AllStudentsIncluded() {
  for (int s = 0; s < NoStudents(); ++s)
    if (!StudentSOList->Student(s)->GetIncluded()) return false;
  return true;
}

}  // namespace

TSetType GetSetType(const QString& AHeading) {
  const QString heading = AHeading.trimmed();
  // Must come before the spare fields: the title of an unnamed one is empty and would match.
  if (heading.isEmpty()) return stNil;
  for (TSetType type : {stRollClass, stYearLevel, stHouse, stHomeGroup, stWebChoices})
    if (heading == SetLabel(type)) return type;
  const TSetType spares[3] = {stSpareField1, stSpareField2, stSpareField3};
  for (int k = 1; k <= 3; ++k)
    if (heading == TMiscSO::StudentSpareFieldOf(MiscSO, k).trimmed()) return spares[k - 1];
  return stNil;
}

void FormatDisplay() {
  sbButtonEnabled("EditSetName", false);
  sbButtonEnabled("DeleteInSet", false);
  UpDateSets = false;
  GlobalWarnBeforeDeleting = true;
  if (GetHeader()) {
    lblSelected1(ltStudentSO);
    lblColumnDisplayed();
  }
  MainList();
}

void ButtonsEnabled() {
  TAdvStringGrid* asg = GetAsg();
  if (!asg) return;
  const bool add = GetAsgAddMode();
  const bool quick = QuickEditOn();
  // Free means neither adding nor quick editing; the actions that work on existing data wait for
  // that.
  const bool free = !add && !quick;
  const bool any = NoStudents() > 0;
  const QString heading = Heading(asg, asg->Col());
  // Add stays enabled while adding, and QuickEdit is not disabled by its own mode, so the button
  // of the running mode can still be used; each is disabled by the other mode.
  sbButtonEnabled("Add", !quick);
  sbButtonActive("Add", add);
  sbButtonEnabled("EditDisplay", !quick && any);
  const bool set = free && any && GetSetType(heading) != stNil;
  sbButtonEnabled("EditSetName", set);
  sbButtonEnabled("DeleteInSet", set);
  sbButtonEnabled("Delete", free && any);
  sbButtonEnabled("Email", free && any);
  sbButtonEnabled("Sort", free && NoStudents() > 1);
  sbButtonEnabled("Import", free);
  sbButtonEnabled("Compare", free && any);
  // The empty heading is ruled out first because every text contains the empty string.
  const bool quickColumn =
      !heading.isEmpty() &&
      (QStringLiteral("Gender Roll Class Year Level House Home Group Web Choices Units Locked").contains(heading) ||
       SpareTitle(heading));
  sbButtonEnabled("QuickEdit", !add && any && quickColumn);
  sbButtonActive("QuickEdit", quick);
}

void SetNameCodeColumnColourLegends() {
  const bool repeats = StudentSOList && (StudentSOList->IfDuplicateCodes() || StudentSOList->IfDuplicateNames());
  UnitLegendTD(1, repeats, "Duplicate names/codes", RGBToColor(255, 0, 0), clWhite);
}

void SetCodeAutoGeneratedColourLegends() {
  UnitLegendTD(3, StudentSOList && StudentSOList->IfCodeAutoGenerated(),
               "Student code in automatically generated format", RGBToColor(255, 255, 0), clBlack);
}

void SetRollClassYearLevelColourLegends() {
  const bool missing = LinkedTimetable() && (!IfRollClassSetsInTimetableFile() || !IfYearLevelSetsInTimetableFile());
  UnitLegendTD(2, missing, "Not recorded in Timetable file", RGBToColor(0, 0, 255), clWhite);
}

void SetColourLegends() {
  SetNameCodeColumnColourLegends();
  SetCodeAutoGeneratedColourLegends();
  SetRollClassYearLevelColourLegends();
}

bool IfRollClassSetsInTimetableFile() { return SetsInTimetable(stRollClass, RollClassSOList); }
bool IfYearLevelSetsInTimetableFile() { return SetsInTimetable(stYearLevel, YearLevelSOList); }

// Returns true once the value is dealt with and the data marked as changed. A row without a
// student, a heading it does not know or a code that cannot be generated gives false, and Changed
// is not reached.
bool EditApply(int ACol, int ARow, const QString& Value) {
  TAdvStringGrid* asg = GetAsg();
  TStudentSO* student = RowStudent(asg, ARow);
  if (!student) return false;
  const QString heading = Heading(asg, ACol);
  const auto is = [&heading](const char* AText) { return heading == QLatin1String(AText); };
  if (is("Family Name") || is("First Name") || is("Preferred Name") || is("Middle Name")) {
    if (is("Family Name")) student->SetFamilyName(Value);
    else if (is("First Name")) student->SetFirstName(Value);
    else if (is("Preferred Name")) student->SetPreferredName(Value);
    else student->SetMiddleName(Value);
    // Column 1 shows the name the student builds from its parts, so a change to any part redraws
    // it, and may make or end a duplicate.
    asg->SetCells(1, ARow, student->GetName());
    asg->AutoSizeCol(1, 20);
    SetNameCodeColumnColourLegends();
  } else if (is("Code")) {
    // A typed code is taken; an emptied cell asks for one generated from the names.
    if (!Value.trimmed().isEmpty()) {
      student->SetCode(Value);
    } else {
      // A code every draw finds taken leaves the student as it was.
      const QString code = FindStudentCode(student->GetFamilyName(), student->GetFirstName());
      if (code.isEmpty()) {
        asg->SetCells(ACol, ARow, student->GetCode());
        return false;
      }
      student->SetCode(code);
    }
    asg->SetCells(ACol, ARow, student->GetCode());
    SetNameCodeColumnColourLegends();
    SetCodeAutoGeneratedColourLegends();
  } else if (is("BOS Code")) {
    student->SetBOSCode(Value);
  } else if (is("Email")) {
    student->SetEmail(Value);
  } else if (is("Gender")) {
    // Only the first character is kept, so Female becomes F; an empty value leaves the gender
    // alone.
    if (!Value.isEmpty()) student->SetGender(Value.left(1));
  } else if (is("Units")) {
    bool ok = false;
    const int units = Value.trimmed().toInt(&ok);
    // Text that is not a whole number, such as ten, keeps the student's present units.
    student->SetNoUnits(ok ? units : student->GetNoUnits());
  } else if (is("Locked")) {
    student->SetLock(Value == QLatin1String("No"));
  } else if (const TSetType type = GetSetType(heading); type != stNil) {
    TStudentSetList* sets = SetList(type);
    const QString name = Value.trimmed();
    // An emptied cell passes no set instead of looking for a set with an empty name.
    PutIntoSet(student, type, sets && !name.isEmpty() ? sets->FindSet(name, true) : nullptr);
    UpDateSets = true;
    if (type == stRollClass || type == stYearLevel) SetRollClassYearLevelColourLegends();
  } else {
    return false;
  }
  Changed();
  return true;
}

// False means the close should not go on. The checks exclude each other in this order: repeated
// codes refuse the close, repeated names only turn on the display of codes, and the timetable
// question comes only when neither applies.
bool CheckOnClose() {
  bool result = true;
  if (NoStudents() > 0) {
    if (StudentSOList->IfDuplicateCodes()) {
      ShowInfo("At least two students have the same code (indicated in red). This must be changed.");
      result = false;
    } else if (StudentSOList->IfDuplicateNames()) {
      if (RegS) RegS->fShowStudentCode = true;
    } else if (LinkedTimetable() && RegS && RegS->fWarnStudentRollClass &&
               (!IfRollClassSetsInTimetableFile() || !IfYearLevelSetsInTimetableFile())) {
      result = ShowQuestionCheckbox("At least one student has a roll class and/or year level not recorded in the "
                                    "linked timetable file.  Do you want to proceed?");
      // GlobalBoolean carries the dialog's check box; when it is off the question is not asked
      // again.
      if (!GlobalBoolean) RegS->fWarnStudentRollClass = false;
    }
  }
  // A refused close leaves the sets alone and UpDateSets raised for the next try.
  if (result && UpDateSets) RemoveUnusedSOSets();
  return result;
}

void DeleteStudent() {
  TAdvStringGrid* asg = GetAsg();
  if (!asg || !RegS) return;
  if (!RegS->fWarnDeleteStudent) asg->SetCol(1);
  TStudentSO* student = RowStudent(asg, asg->Row());
  if (!student) return;
  if (RegS->fWarnDeleteStudent) {
    const bool yes = ShowQuestionCheckbox("Delete student " + asg->Cells(1, asg->Row()) + "?");
    // No leaves before the check box is read, so the warning is switched off only together with a
    // deletion.
    if (!yes) return;
    if (!GlobalBoolean) RegS->fWarnDeleteStudent = false;
  }
  DeleteStudentObjFromLists(student);
  Changed();
  MainListColRow();
  // The student may have been the last one in a set.
  UpDateSets = true;
  lblSelectedCaption(ltStudentSO);
  SetAsgEditMode(true);
}

void DeleteStudentsInSet() {
  TAdvStringGrid* asg = GetAsg();
  if (!asg || !StudentSOList) return;
  const TSetType type = GetSetType(Heading(asg, asg->Col()));
  const QString name = asg->Cells(asg->Col(), asg->Row()).trimmed();
  if (type == stNil) return;
  if (!ShowQuestion("Delete ALL students in " + SetLabel(type) + " " + name + "?")) return;
  StudentSOList->DeleteStudentInSet(type, name);
  if (TStudentSetList* sets = SetList(type)) sets->DeleteSet(name);
  Changed();
  if (NoStudents() > 0)
    MainListColRow();
  else
    sgNilData(asg, "All students records have been deleted");
  SuppList();
  lblSelectedCaption(ltStudentSO);
}

void EditSetName() {
  TAdvStringGrid* asg = GetAsg();
  if (!asg || !StudentSOList) return;
  const TSetType type = GetSetType(Heading(asg, asg->Col()));
  TStudentSetList* sets = SetList(type);
  const QString old = asg->Cells(asg->Col(), asg->Row()).trimmed();
  if (!sets || old.isEmpty()) return;
  const TSetNameDialog* dialog = nullptr;
  for (const TSetNameDialog& d : kSetNameDialogs)
    if (d.type == type) dialog = &d;
  if (!dialog || !InputString(QString::fromLatin1(dialog->caption) + old, QString::fromLatin1(dialog->prompt), old, 80))
    return;
  // InputString leaves its answer in GlobalString; an unchanged or empty name ends the edit
  // without marking a change.
  const QString name = GlobalString.trimmed();
  if (name == old || name.isEmpty()) return;
  // A change such as 7a to 7A renames the set in place, so no student is moved.
  if (name.compare(old, Qt::CaseInsensitive) == 0) {
    if (!ShowQuestion("Do you wish to make a case sensitive only change to the set name " + old + " to " + name + "?"))
      return;
    sets->CaseSensitiveChangetoSetName(old, name);
  } else {
    TStudentSet* from = sets->ObjFromName(old);
    TStudentSet* to = sets->FindSet(name, true);
    if (from && to && from != to) {
      // Any other name moves the students one by one, and when a set of that name already exists
      // the two are merged.
      for (int r = 1; r < asg->RowCount(); ++r)
        if (TStudentSO* student = RowStudent(asg, r); student && student->SetFromSetType(type) == from)
          PutIntoSet(student, type, to);
      // Only students in the grid's rows were moved. One left out of the display may still be in
      // the old set, so that is deleted only when all are included.
      if (AllStudentsIncluded()) sets->DeleteSet(old);
    }
  }
  UpDateSets = true;
  Changed();
  MainListColRow();
}

}  // namespace SIStudentNamesUnit

void InstallStudentNamesUnit() {
  namespace u = SIStudentNamesUnit;
  // The routines are passed by position, so their order here must stay.
  BindUnitSO("SIStudentNamesUnit", {u::FormatDisplay, u::ButtonsEnabled, u::SetColourLegends, u::CheckOnClose, u::EditApply});
  BindButtonAction("SIStudentNamesUnit.DeleteStudent", u::DeleteStudent);
  BindButtonAction("DeleteStudentsInSet", u::DeleteStudentsInSet);
  BindButtonAction("EditSetName", u::EditSetName);
}
