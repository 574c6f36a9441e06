/*
 * Moves teachers and class names in and out of faculties, working from the cursor of a grid that
 * shows one faculty per row or, transposed, one per column. CursorFaculty turns the cursor into a
 * faculty and makes it the current one; the commands that edit a single faculty start there. The
 * picking commands fill a list of names, let a dialog change it, look the names up again as
 * records and then rewrite the membership before redrawing. InstallFacultyMemberUnits ties the
 * functions to named slots, and also serves several displays that have nothing but header labels
 * and a list.
 */
#include "timetable/screens/ti_faculty_members_unit.h"

#include <QStringList>

#include "core/grid_utils.h"
#include "core/list_kinds.h"
#include "core/messages.h"
#include "core/text_utils.h"
#include "core/the_number.h"
#include "platform/grid/adv_string_grid.h"
#include "ui/frame/button_sets.h"
#include "ui/frame/header_form.h"
#include "ui/frame/header_selection_labels.h"
#include "core/project.h"
#include "ui/frame/task_buttons.h"
#include "ui/frame/task_tree_td.h"
#include "ui/frame/task_routines.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/faculty_td.h"
#include "timetable/model/reg_t.h"
#include "timetable/model/teacher_td.h"
#include "timetable/screens/ti_faculty_names_unit.h"
#include "ui/dialogs/include_exclude_lists.h"
#include "ui/dialogs/name_pick_form.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "ui/grid/list_methods.h"

namespace {

void Changed() {
  if (Project) Project->SetDataHasChanged();
}

// Skipped while there is no header form or no faculty list, so a display can be formatted before
// either exists.
void FacultiesLabel() {
  if (GetHeader() && FacultyList()) lblSelected1(ltFacultyTD);
}

// Transposed: the faculty named by the heading of the cursor column; else the one of the cursor row.
TFacultyTD* CursorFaculty(bool ATransposed) {
  TAdvStringGrid* asg = GetAsg();
  TFacultyTDList* faculties = FacultyList();
  // A grid with fewer than two rows has nothing below its heading row, so the cursor cannot stand
  // on a faculty.
  if (!asg || !faculties || asg->RowCount() < 2) return nullptr;
  TFacultyTD* faculty = nullptr;
  if (ATransposed) {
    // The heading is matched as text, in the name format set for faculties, so a column whose
    // heading is no faculty's name (the unassigned column, for example) gives null.
    if (asg->Col() < asg->ColCount())
      faculty = static_cast<TFacultyTD*>(
          faculties->ObjectFromNameFormat(strTrim(asg->Cells(asg->Col(), 0)), GetNameFormat(lfFacultyTD)));
  } else if (const int number = sgCol0Number(asg, asg->Row()); number >= 1) {
    // Column 0 of the cursor row holds the faculty's number, as in a row starting with "1" for
    // faculty 1. A number below 1 means that the row stands for no faculty.
    faculty = FacultyTDObj(number);
  }
  // The current faculty changes only when one was found; off the faculties the earlier choice
  // stays in force.
  if (faculty) SetTheNumber(faculty->GetOrderNo(), lnFacultyTD);
  return faculty;
}

// Without RegT the layout counts as not transposed, here and for the classes.
bool TeachersTransposed() { return RegT && RegT->fTIStaffingFacultyTeachersTranspose; }
bool ClassesTransposed() { return RegT && RegT->fTIStaffingFacultyClassesTranspose; }

}  // namespace

namespace TITeachersInFacultiesUnit {

void FormatDisplay() {
  FacultiesLabel();
  MainList();
}

TFacultyTD* GetFacultyObj() { return CursorFaculty(TeachersTransposed()); }

// Members kept keep their own limits; new ones get the faculty's.
void SelectTeachersByFaculty() {
  // GetFacultyObj also makes this faculty the current one, even if the dialog is then cancelled.
  TFacultyTD* faculty = GetFacultyObj();
  TTeacherTDList* teachers = TeacherList();
  if (!faculty || !teachers) return;
  // The list goes in with the present members and comes back with the user's choice, so the same
  // variable is both the starting selection and the result.
  QStringList names;
  for (const TTeacherTD* teacher : faculty->_ListTeachers) names << teacher->NameListFormat();
  if (!SelectSLFromListType(names, ltTeacherInFacultyClassTD)) return;
  // The returned names are in the dialog's own format, which can differ from the grid's, so the
  // lookup below has to use this one. A name that finds no teacher is dropped.
  const int format = NameFormatIncExc();
  QList<TTeacherTD*> picked;
  for (const QString& name : names)
    if (auto* teacher = static_cast<TTeacherTD*>(teachers->ObjectFromNameFormat(strTrim(name), format))) picked << teacher;
  // The loop runs over a copy of the list because DeleteTeacher changes the original. Only members
  // missing from the choice are removed, so those who stay keep their load records: with TOM and
  // KIM as members and LEE and KIM picked, TOM goes and KIM's own limit of 900 survives.
  for (TTeacherTD* member : QList<TTeacherTD*>(faculty->_ListTeachers.ItemList()))
    if (!picked.contains(member)) faculty->DeleteTeacher(member);
  // Members who stayed are passed to AddTeacher again along with the new ones; the list still
  // holds them once and their limits are unchanged.
  for (TTeacherTD* teacher : picked) faculty->AddTeacher(teacher);
  faculty->ResetTeacherLoads();
  // Sorting comes after the additions, which would otherwise leave the teachers in the order they
  // were picked.
  if (TFacultyTDList* faculties = FacultyList()) faculties->SortTeachers();
  Changed();
  MainListColRow();
  SuppList();
}

void UpdateTeachersInFaculties() {
  TFacultyTDList* faculties = FacultyList();
  if (!faculties) return;
  // Starts empty, so the dialog opens with no faculty selected.
  QStringList names;
  if (!SelectSLFromListType(names, ltFacultyTagTD)) return;
  const int format = NameFormatIncExc();
  QList<TFacultyTD*> picked;
  for (const QString& name : names)
    if (auto* faculty = static_cast<TFacultyTD*>(faculties->ObjectFromNameFormat(strTrim(name), format))) picked << faculty;
  // Asked before the model is touched, so Cancel leaves each faculty as it was.
  const int answer = ShowQuestionWithCancel(
      "Teachers will be allocated to the selected faculties based on the " + BranchLabelFromTaskTD(TIClassesInFaculty) +
      " display.  Do you want to keep current teacher faculty allocations?\r\r"
      "Yes - Keep current teachers in the selected faculties and include any additional teachers allocated to "
      "classes.\r\r"
      "No - Remove current teachers in the selected faculties and include only teachers allocated to classes.");
  if (answer == mrCancel) return;
  // Anything but Yes and Cancel counts as No, which clears the chosen faculties first.
  const bool keep = answer == mrYes;
  // Counts additions per faculty: a teacher added to two faculties counts twice. After No,
  // teachers who were members before and are put back count too.
  int added = 0;
  // For each faculty the old members must go before the teachers of its classes are added, since
  // the adding step skips teachers who are already there. The loads are reset last, once the
  // membership is final.
  for (TFacultyTD* faculty : picked) {
    if (!keep)
      for (TTeacherTD* member : QList<TTeacherTD*>(faculty->_ListTeachers.ItemList())) faculty->DeleteTeacher(member);
    added += AddTeachersOfFacultyClasses(faculty);
    faculty->ResetTeacherLoads();
  }
  faculties->SortTeachers();
  Changed();
  if (keep)
    ShowInfo(added > 0 ? QString::number(added) + " additional teachers were assigned to the selected faculties."
                       : QStringLiteral("No additional teachers were assigned to the selected faculties."));
  else
    ShowInfo(added > 0 ? QString::number(added) + " teachers were assigned to the selected faculties."
                       : QStringLiteral("No teachers were assigned to the selected faculties."));
  MainListColRow();
}

}  // namespace TITeachersInFacultiesUnit

namespace TIClassesInFacultyUnit {
namespace {

// The class name shown in a cell, found with case in the class-name list's format.
TClassNameTD* ClassNameOfText(const QString& AText) {
  TClassNameTDList* names = ClassNameList();
  // An empty cell names no class, so quick edit on one does nothing.
  if (!names || strTrim(AText).isEmpty()) return nullptr;
  return static_cast<TClassNameTD*>(
      names->ObjectFromNameFormatCaseSensitive(strTrim(AText), GetNameFormat(lfClassNameTD)));
}

// The faculty a transposed column stands for: none for the unassigned column 1.
TFacultyTD* FacultyOfColumn(int ACol) {
  TAdvStringGrid* asg = GetAsg();
  TFacultyTDList* faculties = FacultyList();
  // Null is a usable answer here: QuickEdit and PasteIt hand it to SetFaculty, which is how
  // dropping a class name on column 1 takes its faculty away.
  if (!asg || !faculties || ACol <= 1 || ACol >= asg->ColCount()) return nullptr;
  return static_cast<TFacultyTD*>(
      faculties->ObjectFromNameFormat(strTrim(asg->Cells(ACol, 0)), GetNameFormat(lfFacultyTD)));
}

}  // namespace

void FormatDisplay() {
  FacultiesLabel();
  MainList();
}

void ButtonsEnabled() {
  const bool quickEdit = QuickEditOn();
  const bool transposed = ClassesTransposed();
  const TAdvStringGrid* asg = GetAsg();
  // Cut needs the faculty columns and at least one row below the headings.
  sbButtonEnabled(QStringLiteral("Cut"), !quickEdit && transposed && asg && asg->RowCount() > 1);
  // Paste waits for cut cells: the list of selected cells must hold something.
  sbButtonEnabled(QStringLiteral("Paste"), !quickEdit && transposed && !SLSelectedCells()->isEmpty());
  for (const char* name : {"Select", "FindClass", "Import"}) sbButtonEnabled(name, !quickEdit);
  // Not blocked by quick edit itself, so the button stays usable while the mode is on.
  sbButtonEnabled(QStringLiteral("QuickEdit"), transposed);
  sbButtonActive(QStringLiteral("QuickEdit"), quickEdit);
}

TFacultyTD* GetFacultyObj() { return CursorFaculty(ClassesTransposed()); }

void SelectClasses() {
  TAdvStringGrid* asg = GetAsg();
  if (!asg) return;
  // In the transposed layout columns 0 and 1 belong to no faculty, so the user is told where to
  // put the cursor instead of the command silently doing nothing.
  if (ClassesTransposed() && asg->Col() <= 1) {
    ShowInfo(QStringLiteral("Place the cursor in the Faculty column you would like to place unassigned classes into, "
                            "then click the Select Classes in Faculty button."));
    return;
  }
  TFacultyTD* faculty = GetFacultyObj();
  TClassNameTDList* classNames = ClassNameList();
  if (!faculty || !classNames) return;
  // The class names hold the link to the faculty, so its members are found by going through the
  // whole class-name list.
  QStringList names;
  for (const TClassNameTD* className : classNames->Records())
    if (className->GetFaculty() == faculty) names << className->NameListFormat();
  if (!SelectSLFromListType(names, ltClassNameFacultyTD)) return;
  const int format = NameFormatIncExc();
  // Every member is released first and the picked ones are then assigned, so a class name left out
  // of the choice ends with no faculty. This must stay after the dialog has been accepted, or a
  // cancel would empty the faculty.
  for (TClassNameTD* className : classNames->Records())
    if (className->GetFaculty() == faculty) className->SetFaculty(nullptr);
  for (const QString& name : names)
    if (auto* className = static_cast<TClassNameTD*>(classNames->ObjectFromNameFormatCaseSensitive(strTrim(name), format)))
      className->SetFaculty(faculty);
  faculty->ResetTeacherLoads();
  Changed();
  MainListColRow();
}

void FindClass() {
  TClassNameTDList* names = ClassNameList();
  if (!names) return;
  const TNamePick pick = PickNameFromListType(ltClassNameTD, QString());
  if (!pick.Chosen() || !NamePickF) return;
  // The picked text is in the pick form's format, so it is resolved to a record first and then
  // searched for in the grid as NameListFormat writes it.
  const auto* className =
      static_cast<const TClassNameTD*>(names->ObjectFromNameFormatCaseSensitive(pick.Text, NamePickF->NameFormat()));
  TAdvStringGrid* asg = GetAsg();
  if (className && asg)
    asg->FindFirst(className->NameListFormat(), fnMatchFull | fnMatchCase | fnDirectionLeftRight | fnAutoGoto);
}

// The clicked cell is the cursor cell.
void QuickEdit() {
  TAdvStringGrid* asg = GetAsg();
  if (!asg) return;
  // Two columns are in play: the cursor cell says which class name moves, and the quick-edit
  // column says which faculty it moves to.
  const int ACol = asg->Col(), ARow = asg->Row();
  if (ACol >= asg->ColCount() || ARow >= asg->RowCount()) return;
  TClassNameTD* className = ClassNameOfText(asg->Cells(ACol, ARow));
  if (!className) return;
  // Read before SetFaculty overwrites it, because the faculty that loses the class name needs its
  // teacher loads reset as well.
  TFacultyTD* before = className->GetFaculty();
  TFacultyTD* faculty = FacultyOfColumn(GetAsgQuickEditCol());
  className->SetFaculty(faculty);
  TFacultyTD::ResetTeacherLoadsOf(before);
  TFacultyTD::ResetTeacherLoadsOf(faculty);
  QuickEditList(asg, GetAsgQuickEditCol(), asg->Cells(ACol, ARow));
}

void PasteIt() {
  TAdvStringGrid* asg = GetAsg();
  if (!asg || !ClassesTransposed() || SLSelectedCells()->isEmpty()) return;
  // The target is the cursor column, looked up once for all the cut cells; column 1 gives null and
  // so unassigns them.
  TFacultyTD* faculty = FacultyOfColumn(asg->Col());
  // Cells whose text matches no class name are passed over.
  for (const QString& text : *SLSelectedCells())
    if (TClassNameTD* className = ClassNameOfText(text)) {
      TFacultyTD::ResetTeacherLoadsOf(className->GetFaculty());
      className->SetFaculty(faculty);
    }
  TFacultyTD::ResetTeacherLoadsOf(faculty);
}

}  // namespace TIClassesInFacultyUnit

namespace {

// The read-only faculty displays: their header labels, then the list.
void ReadOnlyDisplay(TListType ALabel1, TListType ALabel2) {
  // A label kind of ltNil leaves that header label as it is.
  if (GetHeader()) {
    if (ALabel1 != ltNil) lblSelected1(ALabel1);
    if (ALabel2 != ltNil) lblSelected2(ALabel2);
  }
  MainList();
}

}  // namespace

// Both namespaces declare functions such as FormatDisplay, so each using directive sits in its own
// block; in one shared scope the unqualified calls would be ambiguous.
void InstallFacultyMemberUnits() {
  {
    using namespace TITeachersInFacultiesUnit;
    BindTaskRoutine<TUnitRoutineTD>("TITeachersInFacultiesUnit.FormatDisplay",
                                    [](const TUnitCallTD&) { FormatDisplay(); });
    BindTaskRoutine<TUnitRoutineTD>("TITeachersInFacultiesUnit.SelectTeachersByFaculty",
                   [](const TUnitCallTD&) { SelectTeachersByFaculty(); });
    BindTaskRoutine<TButtonRoutine>("SelectTeachersByFaculty", [](int) { SelectTeachersByFaculty(); });
    BindTaskRoutine<TButtonRoutine>("UpdateTeachersInFaculties", [](int) { UpdateTeachersInFaculties(); });
  }
  {
    using namespace TIClassesInFacultyUnit;
    BindTaskRoutine<TUnitRoutineTD>("TIClassesInFacultyUnit.FormatDisplay",
                                    [](const TUnitCallTD&) { FormatDisplay(); });
    BindTaskRoutine<TUnitRoutineTD>("TIClassesInFacultyUnit.ButtonsEnabled",
                                    [](const TUnitCallTD&) { ButtonsEnabled(); });
    // SelectClasses is bound twice, as a unit routine and as a button routine, because the two
    // kinds of slot take different arguments.
    BindTaskRoutine<TUnitRoutineTD>("TIClassesInFacultyUnit.SelectClasses",
                                    [](const TUnitCallTD&) { SelectClasses(); });
    BindTaskRoutine<TButtonRoutine>("SelectClasses", [](int) { SelectClasses(); });
    BindTaskRoutine<TButtonRoutine>("TIClassesInFacultyUnit.FindClass", [](int) { FindClass(); });
    BindTaskRoutine<void()>("TIClassesInFacultyUnit.QuickEdit", [] { QuickEdit(); });
    BindTaskRoutine<void()>("TIClassesInFacultyUnit.PasteIt", [] { PasteIt(); });
  }
  struct TReadOnly {
    const char* slot;
    TListType label1, label2;
  };
  // Each lambda captures its entry by value: the table is a temporary that ends with the loop,
  // while the bound routines are called later.
  for (const TReadOnly& unit : {TReadOnly{"TIFacultyListUnit.FormatDisplay", ltFacultyTD, ltNil},
                                TReadOnly{"TIFacultyTagsUnit.FormatDisplay", ltNil, ltNil},
                                TReadOnly{"TITeacherFacultyGroupsUnit.FormatDisplay", ltTeacherTD, ltNil},
                                TReadOnly{"TITeacherLoadsOutsideFacultyUnit.FormatDisplay", ltTeacherTD, ltFacultyTD},
                                TReadOnly{"TIClassesWithoutTeachersUnit.FormatDisplay", ltFacultyTD, ltNil},
                                TReadOnly{"TIClassesMoreOneTeacherUnit.FormatDisplay", ltTeacherTD, ltFacultyTD},
                                TReadOnly{"TICompositeClassesUnit.FormatDisplay", ltFacultyTD, ltNil},
                                TReadOnly{"TIRoomsByFacultyUnit.FormatDisplay", ltFacultyTD, ltNil}})
    BindTaskRoutine<TUnitRoutineTD>(unit.slot,
                                    [unit](const TUnitCallTD&) { ReadOnlyDisplay(unit.label1, unit.label2); });
}
