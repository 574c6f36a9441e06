/*
 * Fills grids that show which teachers, class names, tagged classes and rooms belong to which
 * faculty. Each listing clears the grid, writes headings, adds rows or columns as the data needs
 * them and formats the grid last, when its final size is known. The row and transposed forms draw
 * on the same helpers, so both show the same faculties and members in the same order. The model is
 * only read. A class can be tied to a faculty by its own tag or through its class name, and the
 * listings differ in which of the two they use.
 */
#include "timetable/lists/faculty_membership_lists_td.h"

#include "core/grid_utils.h"
#include "core/reg_core.h"
#include "core/task_names.h"
#include "platform/grid/adv_string_grid.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/faculty_td.h"
#include "timetable/model/reg_t.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/task_branches_td.h"
#include "timetable/model/teacher_td.h"

namespace {

// A missing record gives an empty cell, for example a class that has no teacher.
template <class T>
QString Fmt(const T* ARecord) {
  return ARecord ? ARecord->NameListFormat() : QString();
}

bool NameAndCodeInCol2() { return RegCore && RegCore->fNameCodeFixedCol2; }

// Used for the fixed faculty column of the row listings, which follows the setting. The transposed
// listings use the short list format in their headings whatever the setting is.
QString FacultyText(const TFacultyTD* AFaculty) {
  return NameAndCodeInCol2() ? AFaculty->NameFormatFull() : AFaculty->NameListFormat();
}

// The result is empty when there is no faculty list, so callers can loop over it without a check.
QList<TFacultyTD*> IncludedFaculties() {
  QList<TFacultyTD*> faculties;
  if (TFacultyTDList* list = FacultyList())
    for (TFacultyTD* faculty : list->Records())
      if (faculty->GetIncluded()) faculties << faculty;
  return faculties;
}

// Passing null is a valid request: it collects the class names that have no faculty. A class name
// of an excluded faculty is not among them, so it appears in neither classes listing.
QList<TClassNameTD*> ClassNamesOfFaculty(const TFacultyTD* AFaculty) {
  QList<TClassNameTD*> names;
  if (TClassNameTDList* list = ClassNameList())
    for (TClassNameTD* name : list->Records())
      if (name->GetFaculty() == AFaculty) names << name;
  return names;
}

// Columns and rows are open-ended, so the cell's place is secured before it is written. Once Put
// has opened a row, the callers write its fixed columns with plain SetCells.
void Put(TAdvStringGrid* asg, int col, int row, const QString& text) {
  sgColCountCheck(asg, col);
  sgRowCountCheck(asg, row);
  asg->SetCells(col, row, text);
}

// Writes the texts down column acol from row 1, each newly added row cleared first.
void FillColumn(TAdvStringGrid* asg, int acol, const QStringList& texts) {
  for (int k = 0; k < texts.size(); ++k) {
    // Text k goes to row k + 1 because row 0 holds the heading. Columns differ in length, so a
    // longer one may add rows below those filled before it; clearing them keeps the cells of the
    // shorter columns empty.
    sgRowCountCheckClear(asg, k + 1);
    asg->SetCells(acol, k + 1, texts[k]);
  }
}

QStringList Formatted(const QList<TClassNameTD*>& ANames) {
  QStringList texts;
  for (const TClassNameTD* name : ANames) texts << name->NameListFormat();
  return texts;
}

// AFaculty must not be null; callers pass an included faculty or a tag they have checked.
QStringList TeacherTexts(const TFacultyTD* AFaculty) {
  QStringList texts;
  for (const TTeacherTD* teacher : AFaculty->_ListTeachers) texts << teacher->NameListFormat();
  return texts;
}

}  // namespace

void ListTIFacultyTags(TAdvStringGrid* asg) {
  if (!asg) return;
  sgClear(asg);
  sgGridHeadings({"No", "Class", "Faculty", "Teachers Taking", "Teachers In Faculty"}, asg);
  int row = 0;
  if (TClassGroupTDList* groups = ClassGroupList())
    for (TClassGroupTD* group : groups->Records())
      for (TClassTD* aClass : group->ListClasses()) {
        // This is the tag on the class itself; the faculty of its class name plays no part in this
        // listing.
        TFacultyTD* tag = aClass->GetFaculty();
        if (!tag) continue;
        TClassNameTD* name = aClass->GetClassName();
        const QString code = TBaseName::CodeOf(name);
        bool met = false;
        for (int r = 1; r <= row && !met; ++r) met = asg->Cells(2, r).compare(code, Qt::CaseInsensitive) == 0;
        if (met) continue;
        ++row;
        // The first column shows the class name's own order number rather than a running count, so
        // the numbers need not be consecutive.
        Put(asg, 0, row, TBaseName::OrderNoStrOf(name));
        asg->SetCells(1, row, name && NameAndCodeInCol2() ? name->NameFormatFull() : Fmt(name));
        asg->SetCells(2, row, tag->NameListFormat());
        asg->SetCells(3, row, Fmt(aClass->GetTeacher()));
        // These are all members of the tagged faculty, next to the one teacher who takes the
        // class, so the two columns can be compared.
        asg->SetCells(4, row, TeacherTexts(tag).join(QStringLiteral(", ")));
      }
  if (row == 0) {
    // The message sends the user to the branch where tags are entered, with the branch's current
    // label.
    sgNilData(asg, "No classes have a faculty tag in " + BranchLabelFromTaskTD(TIClassInformation));
    return;
  }
  sgFormatListing(asg, row, 3, 1);
}

void ListTITeachersInFaculties(TAdvStringGrid* asg) {
  if (!asg) return;
  sgClear(asg);
  sgGridHeadings({"No", "Faculty"}, asg);
  int row = 0;
  for (TFacultyTD* faculty : IncludedFaculties()) {
    // The row is opened before the members are looked at, so a faculty without teachers is still
    // listed.
    ++row;
    Put(asg, 0, row, faculty->OrderNoStr());
    asg->SetCells(1, row, FacultyText(faculty));
    const QStringList teachers = TeacherTexts(faculty);
    // Teachers start in column 2, after the number and the faculty. A faculty with two teachers
    // fills columns 2 and 3, which are later headed 1 and 2.
    for (int k = 0; k < teachers.size(); ++k) Put(asg, k + 2, row, teachers[k]);
  }
  // Columns beyond the second exist only if some faculty has a teacher; otherwise there is nothing
  // to number.
  if (asg->ColCount() > 2) sgNosFirstRow(asg, 2, QString());
  sgFormatListing(asg, row, 2, 1);
}

void ListTITeachersInFacultiesTranspose(TAdvStringGrid* asg) {
  if (!asg) return;
  sgClear(asg);
  const QList<TFacultyTD*> faculties = IncludedFaculties();
  // One column for each faculty and one for the row numbers, set before the headings are written
  // into them.
  asg->SetColCount(int(faculties.size()) + 1);
  asg->SetCells(0, 0, QStringLiteral("No"));
  for (int k = 0; k < faculties.size(); ++k) {
    asg->SetCells(k + 1, 0, faculties[k]->NameListFormat());
    FillColumn(asg, k + 1, TeacherTexts(faculties[k]));
  }
  sgFixedColsRowsColor(asg, 1, 1);
  // Rows are numbered after all columns are filled, as the faculty with the most teachers decides
  // how many there are.
  sgNosFirstCol(asg);
  sgAutoSizeColumns(asg);
}

void ListTIClassesInFaculties(TAdvStringGrid* asg) {
  if (!asg) return;
  sgClear(asg);
  sgGridHeadings({"No", "Faculty"}, asg);
  // Row 1 is kept for the class names without a faculty and opened first, so it is there even when
  // it stays empty. Faculties therefore start in row 2.
  Put(asg, 1, 1, QStringLiteral("Unassigned >"));
  int row = 1;
  for (TFacultyTD* faculty : IncludedFaculties()) {
    ++row;
    Put(asg, 0, row, faculty->OrderNoStr());
    asg->SetCells(1, row, FacultyText(faculty));
    const QStringList names = Formatted(ClassNamesOfFaculty(faculty));
    for (int k = 0; k < names.size(); ++k) Put(asg, k + 2, row, names[k]);
  }
  const QStringList unassigned = Formatted(ClassNamesOfFaculty(nullptr));
  for (int k = 0; k < unassigned.size(); ++k) Put(asg, k + 2, 1, unassigned[k]);
  if (asg->ColCount() > 2) sgNosFirstRow(asg, 2, QString());
  // Two fixed rows keep the unassigned names in view under the headings while the faculties
  // scroll.
  sgFormatListing(asg, row, 2, 2);
}

void ListTIClassesinFacultiesTranspose(TAdvStringGrid* asg) {
  if (!asg) return;
  sgClear(asg);
  const QList<TFacultyTD*> faculties = IncludedFaculties();
  // Two extra columns: the row numbers and the unassigned class names. Faculty k is therefore in
  // column k + 2.
  asg->SetColCount(int(faculties.size()) + 2);
  // Keeps one row below the headings even when there is no class name to list.
  asg->SetRowCount(2);
  asg->SetCells(0, 0, QStringLiteral("No"));
  asg->SetCells(1, 0, QStringLiteral("Unassigned"));
  for (int k = 0; k < faculties.size(); ++k) {
    asg->SetCells(k + 2, 0, faculties[k]->NameListFormat());
    FillColumn(asg, k + 2, Formatted(ClassNamesOfFaculty(faculties[k])));
  }
  FillColumn(asg, 1, Formatted(ClassNamesOfFaculty(nullptr)));
  // The setting adds the Unassigned column to the fixed ones, so it stays put while the faculties
  // scroll sideways. Without settings only the number column is fixed.
  const bool freeze = RegT && RegT->fTIClassesInFacultyFreezeUnassignedCol;
  sgFixedColsRowsColor(asg, freeze ? 2 : 1, 1);
  sgNosFirstCol(asg);
  sgAutoSizeColumns(asg);
}

void ListTIRoomsByFaculty(TAdvStringGrid* asg) {
  if (!asg) return;
  sgClear(asg);
  sgGridHeadings({"Room", "Roll Class", "Class"}, asg);
  int row = 0;
  TClassGroupTDList* groups = ClassGroupList();
  if (TRoomTDList* rooms = RoomList(); rooms && groups)
    for (TRoomTD* room : rooms->Records()) {
      // Marks the room's first row. The room is named there only, and the rows of its further
      // classes leave the cell empty.
      bool first = true;
      for (TClassGroupTD* group : groups->Records())
        for (TClassTD* aClass : group->ListClasses()) {
          if (aClass->GetRoom() != room) continue;
          const TClassNameTD* name = aClass->GetClassName();
          // The faculty is taken from the class name, not from the class's tag, and must be
          // included. A room whose classes all fail this test gets no row.
          if (!name || !name->GetFaculty() || !name->GetFaculty()->GetIncluded()) continue;
          ++row;
          Put(asg, 0, row, first ? room->NameListFormat() : QString());
          asg->SetCells(1, row, TBaseName::CodeOf(group->GetRollClass()));
          asg->SetCells(2, row, name->NameListFormat());
          first = false;
        }
    }
  if (row == 0) {
    sgNilData(asg, QStringLiteral("There are no classes or rooms applicable to this display."));
    return;
  }
  sgFormatListing(asg, row, 1, 1);
}
