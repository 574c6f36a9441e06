/*
 * Lays out the classes of the selected teacher, room, roll class or class name as grid columns,
 * with the students below. The current task decides which selection counts, and the statistics
 * stage decides whether classes are taken as assigned or as allocated to periods.
 * ClassListSelectedClasses gathers and sorts the classes; ListTRClassList then drops repeated
 * pairs of roll class and class name, filters on the teacher or room and writes one column for
 * each pair that remains. The grid starts with five rows and grows only when a column has more
 * students than the columns before it.
 */
#include "timetable/lists/class_lists_td.h"

#include <QSet>
#include <QStringList>

#include "core/grid_utils.h"
#include "core/project.h"
#include "platform/grid/adv_string_grid.h"
#include "timetable/lists/report_lists_td_internal.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_name_allocations_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/methods_counts_td.h"
#include "timetable/model/methods_lookups_td.h"
#include "timetable/model/reg_t.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/sort_td.h"
#include "timetable/model/student_td.h"
#include "timetable/model/teacher_td.h"

namespace {

using namespace ReportListsTD;

TTaskTD Task() { return Project ? Project->GetTaskTD() : NilT; }
// Without RegT this is false, so the lists then work from allocated periods.
bool InfoStage() { return RegT && RegT->fTRStatisticsInfoStage; }

QString Message() {
  switch (Task()) {
    case TRTeacherClassLists: return "This teacher has no classes.";
    case TRRoomClassLists: return "This room has no classes.";
    case TRRollClassClassLists: return "This roll class has no classes.";
    default: return "This class name has no classes.";
  }
}

// The null tests matter: with nothing selected, a class without a teacher would otherwise compare
// equal to the missing selection and be listed. The match is by object, not by code.
bool Chosen(const TTeacherTD* teacher, const TRoomTD* room, const TRollClassTD* rollClass, const TClassNameTD* name) {
  switch (Task()) {
    case TRTeacherClassLists: return teacher && teacher == TheTeacherTDObj();
    case TRRoomClassLists: return room && room == TheRoomTDObj();
    case TRRollClassClassLists: return rollClass && rollClass == TheRollClassTDObj();
    case TRAllClassLists: return name && name == TheClassNameTDObj();
    default: return false;
  }
}

template <class T>
QString Lines(const QList<T*>& AItems) {
  QStringList lines;
  for (const T* item : AItems) lines << item->NameListFormat();
  return lines.join(kLineBreak);
}

// Rows 4 on of a column: the count and the included students' names.
void ListStudents(TAdvStringGrid* asg, int col, const TClassTD* AClass) {
  // A null class is allowed and shows as "Nil Students".
  const int count = AClass ? NoStudentsInClass(AClass) : 0;
  asg->SetCells(col, 4, count == 0 ? QStringLiteral("Nil Students") : QString::number(count) + " Students");
  if (!AClass) return;
  TClassStudentsDictionary* students = ClassStudentsDictionary();
  if (!students) return;
  int row = 4;
  for (const TStudentTD* student : students->value(AClass)) {
    if (!student->GetIncluded()) continue;
    // The row advances before it is used, so the first student lands in row 5, below the count in
    // row 4. A row is numbered in column 0 only when it is added, which makes row 5 number 1;
    // later columns reuse the rows and numbers already there.
    if (++row >= asg->RowCount()) {
      asg->SetRowCount(row + 1);
      asg->SetCells(0, row, QString::number(row - 4));
    }
    asg->SetCells(col, row, student->NameFull());
  }
}

}  // namespace

QList<TClassTD*> ClassListSelectedClasses() {
  QList<TClassTD*> classes;
  if (InfoStage()) {
    if (ClassGroupList())
      for (TClassGroupTD* group : ClassGroupList()->Records())
        for (TClassTD* cls : group->ListClasses())
          if (cls->GetClassName() && Chosen(cls->GetTeacher(), cls->GetRoom(), group->GetRollClass(), cls->GetClassName()))
            classes << cls;
  } else if (GroupList()) {
    // A class comes up once for each allocated period of its group. The class name, teacher and
    // room are those of that period and can differ between periods, so one matching period is
    // enough to list the class, and the contains test keeps it from being listed again.
    for (TGroupTD* group : GroupList()->Records())
      for (const TPeriodAllocatedTD* a : group->_ListPeriodsAllocated)
        for (TClassTD* cls : group->GetListClasses()) {
          const TPeriodTD* period = a->GetPeriod();
          TClassNameTD* name = cls->ClassNameFromPeriod(period);
          if (!name || name == ClssNmBlank || classes.contains(cls)) continue;
          const TRollClassTD* rollClass = cls->GetClassGroup() ? cls->GetClassGroup()->GetRollClass() : nullptr;
          if (Chosen(cls->TeacherFromPeriod(period), cls->RoomFromPeriod(period), rollClass, name)) classes << cls;
        }
  }
  SortClassListOnRollClassOrderAndClassCode(classes);
  return classes;
}

void ListTRClassList(TAdvStringGrid* asg) {
  const QList<TClassTD*> classes = ClassListSelectedClasses();
  if (classes.isEmpty()) {
    sgNilData(asg, Message());
    return;
  }
  sgClear(asg);
  asg->SetRowCount(5);
  const char* labels[] = {"Class", "Roll Class", "Teacher", "Room", "No Students"};
  for (int row = 0; row < 5; ++row) asg->SetCells(0, row, labels[row]);
  // These stay null for the other tasks, which switches off the teacher and room filters below.
  const TTeacherTD* teacher = Task() == TRTeacherClassLists ? TheTeacherTDObj() : nullptr;
  const TRoomTD* room = Task() == TRRoomClassLists ? TheRoomTDObj() : nullptr;
  QSet<QString> keys;
  bool multiLine = false;
  int col = 0;
  // Writes the next column; col is raised first, so column 0 keeps the labels and col ends as the
  // number of columns written. One cell with several teachers or rooms sets multiLine for the
  // whole grid.
  auto column = [&](const QString& text, const TRollClassTD* rc, const QList<TTeacherTD*>& teachers,
                    const QList<TRoomTD*>& rooms, const TClassTD* studentsOf) {
    sgColCountCheck(asg, ++col);
    asg->SetCells(col, 0, text);
    asg->SetCells(col, 1, CodeOf(rc));
    asg->SetCells(col, 2, Lines(teachers));
    asg->SetCells(col, 3, Lines(rooms));
    multiLine = multiLine || teachers.size() > 1 || rooms.size() > 1;
    ListStudents(asg, col, studentsOf);
  };
  for (const TClassTD* cls : classes) {
    const TRollClassTD* rc = cls->GetClassGroup() ? cls->GetClassGroup()->GetRollClass() : nullptr;
    const QString rcCode = CodeOf(rc);
    if (InfoStage()) {
      // Two classes of 7A with the class name SCI share the key "7A SCI", so the second gets no
      // column.
      const QString key = rcCode + " " + CodeOf(cls->GetClassName());
      if (keys.contains(key)) continue;
      keys.insert(key);
      const QList<TTeacherTD*> teachers = cls->ListTeachersAssigned();
      const QList<TRoomTD*> rooms = cls->ListRoomsAssigned();
      if (teacher && !teachers.contains(teacher)) continue;
      if (room && !rooms.contains(room)) continue;
      column(cls->ClassOrSubject(), rc, teachers, rooms, cls);
      continue;
    }
    // A class can be allocated several class names over its periods, and each gets a column of its
    // own.
    for (const TClassNameTD* name : cls->ListClassNamesAllocated()) {
      if (!name || name == ClssNmBlank) continue;
      const QString key = rcCode + " " + name->GetCode();
      if (keys.contains(key)) continue;
      const QList<TTeacherTD*> teachers = cls->ListTeachersAllocatedClassNameEdit(name);
      const QList<TRoomTD*> rooms = cls->ListRoomsAllocatedClassNameEdit(name);
      if (teacher && !teachers.contains(teacher)) continue;
      if (room && !rooms.contains(room)) continue;
      // The key is recorded only after the filters, so a class without the selected teacher or
      // room does not block a later class with the same pair.
      keys.insert(key);
      // The students belong to the class that owns the name. When the allocated name is not the
      // class's own, that class is looked up in the same roll class first, then by class name
      // alone; if neither is found, the column shows no students.
      const TClassTD* holder = cls;
      if (name != cls->GetClassName()) {
        holder = ClassObjFromRollClassCodeAndClassCode(rcCode, name->GetCode());
        if (!holder) holder = ClassObjFromClassNmCode(name->GetCode());
      }
      column(name->ClassOrSubject(), rc, teachers, rooms, holder);
    }
  }
  // The filters can reject every class gathered, so the message is needed here as well.
  if (col == 0) {
    sgNilData(asg, Message());
    return;
  }
  asg->SetColCount(col + 1);
  if (multiLine) asg->SetMultiLineCells(true);
  // More than five rows means that student names were written. Then the five heading rows are
  // fixed and the names scroll; otherwise only four are fixed, which leaves the count row as the
  // one free row.
  const bool studentRows = asg->RowCount() > 5;
  if (!studentRows) asg->SetRowCount(5);
  asg->SetFixedCols(1);
  asg->SetFixedRows(studentRows ? 5 : 4);
  asg->AutoSizeColumns();
  if (multiLine) asg->AutoSizeRows();
}
