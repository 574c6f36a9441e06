/*
 * Fills a grid with students, either as a board of photos or as a list of names. The entry points
 * pick the students (those included, a roll class, or an activity on the active date) and pass
 * them to ListStudentsPhotosOrList, where the photo setting decides the form. The choices come
 * from program-wide state: the settings, the current records and the active date.
 * ListGRStudentTeachers stands apart and builds its own table of one student's teachers and
 * classes.
 */
#include "viewers/version9/student_lists_qv.h"

#include <QFileInfo>
#include <QString>

#include <algorithm>

#include "core/global_values.h"
#include "core/grid_utils.h"
#include "core/reg_g.h"
#include "core/student_set.h"
#include "core/system_services.h"
#include "daily/model/activity_kinds_do.h"
#include "daily/model/calendar_do.h"
#include "daily/model/students_at_period_do.h"
#include "platform/grid/adv_string_grid.h"
#include "timetable/lists/list_methods_students.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/student_td.h"
#include "timetable/model/teacher_td.h"
#include "viewers/version9/format_display_qv.h"
#include "viewers/version9/list_dispatch_qv.h"

namespace ListsQV {
namespace {

// The photo size setting (a divisor of 1, 2, 4 or 8) as the picture loader's scale.
int PhotoScale() {
  // A setting of 4 gives jsQuarter; 1 and any value not listed give full size.
  switch (RegG->ScaleInteger()) {
    case 2: return jsHalf;
    case 4: return jsQuarter;
    case 8: return jsEighth;
    default: return jsFullSize;
  }
}

// Every row back to the default height, also those past the row count that a photo board left tall.
void ForgetRowHeights(TAdvStringGrid* asg) { asg->SetDefaultRowHeight(asg->DefaultRowHeight()); }

// The pointers are copied into a new list because a QList of TStudentTD pointers does not convert
// to one of TStudentTT pointers.
void ListStudentsAsNames(TAdvStringGrid* asg, const QList<TStudentTD*>& AStudents) {
  ForgetRowHeights(asg);
  auto* list = new QList<TStudentTT*>(AStudents.begin(), AStudents.end());
  ListStudentList(asg, list, RegG->fStudentNamesSeparateColumns, true);
}

// The row of column 1 (below row 0, up to ALastRow) reading AText; -1 for none.
int RowOfTeacher(const TAdvStringGrid* asg, int ALastRow, const QString& AText) {
  // Teachers are told apart by their shown text, so two whose texts are the same share a row.
  for (int row = 1; row <= ALastRow; ++row)
    if (asg->CellRef(1, row) == AText) return row;
  return -1;
}

// Starts at column 2, past the number and the teacher, so only class names are compared.
bool RowHolds(const TAdvStringGrid* asg, int ARow, const QString& AText) {
  for (int col = 2; col < asg->ColCount(); ++col)
    if (asg->CellRef(col, ARow) == AText) return true;
  return false;
}

// Heads a class column the first time it is used: "Class 1" over column 2, and so on.
void ClassHeading(TAdvStringGrid* asg, int ACol) {
  if (asg->CellRef(ACol, 0).isEmpty()) asg->SetCells(ACol, 0, "Class " + QString::number(ACol - 1));
}

}  // namespace

// Students fill the board from left to right, then down, with no heading row. With 4 a row,
// student 6 (counting from 0) lands in column 2 of row 1.
void ListStudentPhotos(TAdvStringGrid* asg, const QList<TStudentTD*>& AStudents) {
  if (!asg || !RegG) return;
  // The spin edit keeps it between 1 and 10; a stored 0 or less still gives one photo a row.
  const int perRow = std::max(1, RegG->fStudentPerRow);
  const int scale = PhotoScale();
  sgClear(asg);
  ForgetRowHeights(asg);
  asg->SetColCount(perRow);
  int rows = 0;
  for (int k = 0; k < AStudents.size(); ++k) {
    const TStudentTD* student = AStudents.at(k);
    const int col = k % perRow;
    const int row = k / perRow;
    sgRowCountCheck(asg, row);
    rows = row + 1;
    // A null entry leaves its cell blank but keeps its place, and its row is already counted.
    if (!student) continue;
    asg->SetCells(col, row, student->NameFull());
    // A missing or unreadable photo leaves the name alone in its cell.
    if (const QString path = PhotoPathOfCodeQV(student->GetCode()); !path.isEmpty() && QFileInfo::exists(path))
      asgInsertImage(asg, path, col, RegG->fColorSpace, scale, row);
  }
  asg->SetColCount(perRow);
  sgFixedColsRowsColor(asg, 0, 0);
  // An empty list still leaves one row in the grid.
  asg->SetRowCount(std::max(rows, 1));
  sgAutoSizeColumns(asg);
}

void ListStudentsPhotosOrList(TAdvStringGrid* asg, const QList<TStudentTD*>& AStudents) {
  if (!asg || !RegG) return;
  if (RegG->fDisplayPhotos) ListStudentPhotos(asg, AStudents);
  else ListStudentsAsNames(asg, AStudents);
}

// With no students at all the grid keeps what it showed. When there are students but none is
// included, an empty listing is drawn instead.
void ListGRStudentList(TAdvStringGrid* asg) {
  const TStudentTDList* students = StudentList();
  if (!asg || !students || students->Count() == 0) return;
  QList<TStudentTD*> chosen;
  for (TStudentTD* student : students->Records())
    if (student->GetIncluded()) chosen.append(student);
  ListStudentsPhotosOrList(asg, chosen);
}

// Membership is decided by comparing the name of the student's roll class with the current roll
// class's code. With no current roll class the members stay empty and the listing is drawn without
// students.
void ListStudentsInRollClassSelected(TAdvStringGrid* asg) {
  const TStudentTDList* students = StudentList();
  const TRollClassTD* rollClass = TheRollClassTDObj();
  if (!asg || !RegG || !students) return;
  QList<TStudentTD*> members;
  if (rollClass)
    for (TStudentTD* student : students->Records())
      if (TStudentSet::NameOf(student->GetRollClassSet()) == rollClass->GetCode()) members.append(student);
  // The name settings are copied to the globals before the listing is built, so they are in force
  // while it is drawn.
  StudentFirstNameFirst = RegG->fStudentFirstNameFirst;
  StudentFullMiddleName = RegG->fStudentFullMiddleName;
  ListStudentsPhotosOrList(asg, members);
}

// Returns with the grid untouched when there is no activity, no calendar or nothing held on the
// active date. A day without linked teachers or rooms lists the activity's students for that date;
// otherwise only those of a link matching GlobalString2.
void ListGRStudentsAtActivityPeriod(TAdvStringGrid* asg) {
  TStudentActivityDO* activity = TheStudentActivityDOObj();
  if (!asg || !activity || !CalDO) return;
  const int date = CalDO->GetActiveDate();
  const TDayActivityDO* day = activity->DayActivityObjFromDate(date);
  if (!day) return;
  if (day->_ListLinkedTeacherRooms.IsEmpty()) {
    ListStudentsPhotosOrList(asg, activity->ListStudentsFromDate(date));
    return;
  }
  // The link of the teacher or room whose timetable was double-clicked; an empty code names none.
  if (GlobalString2.isEmpty()) return;
  for (const TLinkedTeacherRoomsDO* link : day->_ListLinkedTeacherRooms)
    if (TBaseName::CodeOf(link->fTeacher) == GlobalString2 || TBaseName::CodeOf(link->fRoom) == GlobalString2)
      ListStudentsPhotosOrList(asg, link->_ListStudents);
}

// Gives each teacher one row, with the classes taken for the student side by side from column 2.
// If a teacher is met with class A, then B, then A again, the row holds A under "Class 1" and B
// under "Class 2"; the repeat adds nothing.
void ListGRStudentTeachers(TAdvStringGrid* asg) {
  if (!asg) return;
  sgClear(asg);
  asg->SetMultiLineCells(false);
  asg->SetColCount(3);
  asg->SetFixedCols(2);
  asg->SetCells(0, 0, QStringLiteral("No"));
  asg->SetCells(1, 0, QStringLiteral("Teacher"));
  // Counts the teacher rows without the heading, so it is also the index of the last one and the
  // limit for RowOfTeacher.
  int rows = 0;
  if (TStudentTD* student = TheStudentTDObj()) {
    for (TClassTD* aClass : student->GetListClasses()) {
      TClassGroupTD* classGroup = aClass->GetClassGroup();
      const TGroupTD* group = classGroup ? classGroup->GetGroup() : nullptr;
      if (!group) continue;
      for (const TPeriodAllocatedTD* allocation : group->_ListPeriodsAllocated) {
        const TPeriodTD* period = allocation->GetPeriod();
        // Teacher and class name are looked up for each period, so one class can add several
        // teachers or names.
        const TTeacherTT* teacher = TeacherFromPeriodDO(aClass, period);
        if (!teacher) continue;
        const QString className = TClassNameTD::NameListFormatOf(aClass->ClassNameFromPeriod(period));
        const QString teacherText = teacher->NameListFormat();
        const int row = RowOfTeacher(asg, rows, teacherText);
        if (row < 0) {
          // Raised before writing, so the first teacher goes to row 1, below the heading.
          ++rows;
          sgRowCountCheck(asg, rows);
          asg->SetCells(1, rows, teacherText);
          asg->SetCells(2, rows, className);
          ClassHeading(asg, 2);
        } else if (!className.isEmpty() && !RowHolds(asg, row, className)) {
          // Finds the first free cell in the row. If all are taken, col ends equal to the column
          // count and the check below makes room for it. A teacher first met with an empty class
          // name still has column 2 free.
          int col = 2;
          while (col < asg->ColCount() && !asg->CellRef(col, row).isEmpty()) ++col;
          sgColCountCheck(asg, col);
          asg->SetCells(col, row, className);
          ClassHeading(asg, col);
        }
      }
    }
  }
  // Reached with no current student as well as with no teacher found.
  if (rows == 0) {
    sgNilData(asg, QStringLiteral("No students."));
    return;
  }
  sgFormatListing(asg, rows, 2, 1);
  sgNosFirstCol(asg);
  // Sizing comes last, so that the widths take in the numbers just written.
  sgAutoSizeColumns(asg);
}

}  // namespace ListsQV
