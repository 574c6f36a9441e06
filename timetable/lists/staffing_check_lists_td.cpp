/*
 * Fills five staffing check listings: teacher loads by faculty, teaching outside a teacher's
 * faculties, classes without a teacher, like-named classes split between teachers, and classes
 * sharing a teacher or room. Each clears the grid, writes headings, appends rows while walking the
 * classes or teachers, and ends with either a formatted listing or a message when no row was
 * written. The class-based listings share ClassCells for their common columns. Put enlarges the
 * grid as needed, so the rightmost cell of a row is written first and the plain SetCells calls to
 * its left stay within range.
 */
#include "timetable/lists/staffing_check_lists_td.h"

#include <QHash>
#include <utility>

#include "core/grid_utils.h"
#include "core/number_date_utils.h"
#include "core/reg_core.h"
#include "core/task_names.h"
#include "platform/grid/adv_string_grid.h"
#include "timetable/lists/report_lists_td_internal.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/faculty_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/meeting_td.h"
#include "timetable/model/mrcg_td.h"
#include "timetable/model/reg_t.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/task_branches_td.h"
#include "timetable/model/teacher_td.h"
#include "timetable/model/unscheduled_duty_td.h"
#include "timetable/model/yard_duty_td.h"
#include "timetable/screens/ti_teacher_faculty_loads_unit.h"
#include "ui/grid/a_string_grid_form_unit.h"

namespace {

using ReportListsTD::ForEachClass;
using ReportListsTD::GroupTotalLoad;

template <class T>
QString Fmt(const T* ARecord) {
  return ARecord ? ARecord->NameListFormat() : QString();
}

bool NameAndCodeInCol2() { return RegCore && RegCore->fNameCodeFixedCol2; }

void Put(TAdvStringGrid* asg, int col, int row, const QString& text) {
  sgColCountCheck(asg, col);
  sgRowCountCheck(asg, row);
  asg->SetCells(col, row, text);
}

// False for a missing name or a name without a faculty, so callers can pass a null name.
bool FacultyIncluded(const TClassNameTD* AName) {
  return AName && AName->GetFaculty() && AName->GetFaculty()->GetIncluded();
}

// Roll class, class, room, periods and load from column acol.
void ClassCells(TAdvStringGrid* asg, int acol, int arow, const TClassGroupTD* AGroup, const TClassTD* AClass,
                const QString& ALoad) {
  // The load is the rightmost of the five cells, so writing it through Put makes room for the
  // other four.
  Put(asg, acol + 4, arow, ALoad);
  asg->SetCells(acol, arow, TBaseName::CodeOf(AGroup->GetRollClass()));
  asg->SetCells(acol + 1, arow, Fmt(AClass->GetClassName()));
  asg->SetCells(acol + 2, arow, Fmt(AClass->GetRoom()));
  asg->SetCells(acol + 3, arow, QString::number(AGroup->GetPeriods()));
}

// An item of a ", "-separated list, compared without regard to case.
bool InList(const QString& AList, const QString& AItem) {
  // The separator is part of each comparison, so a partial match does not count: "8A, 8B" holds
  // "8b" but not "8".
  if (AList.compare(AItem, Qt::CaseInsensitive) == 0) return true;
  const QString sep = QStringLiteral(", ");
  return AList.startsWith(AItem + sep, Qt::CaseInsensitive) || AList.endsWith(sep + AItem, Qt::CaseInsensitive) ||
         AList.contains(sep + AItem + sep, Qt::CaseInsensitive);
}

}  // namespace

void ListTITeacherFacultyLoads(TAdvStringGrid* asg) {
  if (!asg) return;
  sgClear(asg);
  if (asg == GetAsg()) ColourIfTeacherExceedsLoad();
  sgGridHeadings({"No", "Teacher", "PL", "AL", "Roll Class", "Class", "Room", "Periods", "Load", "Roll Class", "Class",
                  "Room", "Periods", "Load", "Type", "Code", "Load"},
                 asg);
  asg->SetColor(clBtnFace);
  asg->AddComment(2, 0, QStringLiteral("Proposed Load"));
  asg->AddComment(3, 0, QStringLiteral("Actual Load"));
  // With this option on, each named class goes into the first class sub-list, whatever its
  // faculty.
  const bool oneColumn = RegT && RegT->fTITeacherFacultyLoadsClassesCol;
  int next = 1;  // the row the next teacher's block starts on
  if (TTeacherTDList* teachers = TeacherList())
    for (TTeacherTD* teacher : teachers->Records()) {
      if (!teacher->GetIncluded()) continue;
      const int first = next;
      // The three sub-lists run side by side from the same first row, and the longest sets the
      // height of the block. A teacher starting at row 1 with 2 faculty classes, 1 other class and
      // 3 duties fills rows 1 to 3, and the next teacher starts at row 4.
      int rows[3] = {first - 1, first - 1, first - 1};  // the last row of each sub-list
      int last = first - 1;                              // the block's last row
      // Moves one sub-list down and returns its new row. The grid grows only when that row lies
      // below the whole block, and the teacher columns are blanked then so that continuation rows
      // show no old text.
      auto take = [&](int sub) {
        const int row = ++rows[sub];
        if (row > last) {
          last = row;
          sgRowCountCheck(asg, row);
          for (int col = 0; col <= 3; ++col) asg->SetCells(col, row, QString());
        }
        return row;
      };
      ForEachClass([&](TClassGroupTD* group, TClassTD* aClass) {
        if (aClass->GetTeacher() != teacher) return;
        const TClassNameTD* name = aClass->GetClassName();
        // Sub-list 0 takes classes of included faculties and starts at column 4; sub-list 1 takes
        // the others and starts at column 9. A class without a name goes to sub-list 1 even when
        // the one-column option is on.
        const int sub = name && (oneColumn || FacultyIncluded(name)) ? 0 : 1;
        ClassCells(asg, sub == 0 ? 4 : 9, take(sub), group, aClass, DecimalWrite(aClass->TeacherLoad()));
      });
      // Unscheduled duties, meetings and yard duties share the third sub-list, in that order, in
      // columns 14 to 16.
      auto duty = [&](const QString& type, const QString& code, int load) {
        const int row = take(2);
        Put(asg, 16, row, DecimalWrite(load));
        asg->SetCells(14, row, type);
        asg->SetCells(15, row, code);
      };
      if (TUnscheduledDutyTDList* duties = UnscheduledDutyList())
        for (const TUnscheduledDutyTD* d : duties->Records())
          if (TUnscheduledDutyTD::GetTeacher(d) == teacher) duty(QStringLiteral("Duty"), d->NameListFormat(), d->fLoad);
      if (TMeetingTDList* meetings = MeetingList())
        for (const TMeetingTD* m : meetings->Records())
          if (m->HasTeacher(teacher)) duty(QStringLiteral("Meeting"), m->NameListFormat(), m->fLoad);
      if (TYardDutyTDList* yardDuties = YardDutyList())
        for (const TYardDutyTD* y : *yardDuties)
          if (y->GetTeacher() == teacher) duty(QStringLiteral("Yard Duty"), Fmt(y->GetArea()), y->GetLoad());
      if (last < first) continue;  // nothing taught: the next teacher takes the row
      // The teacher's own cells are written after the sub-lists because take blanks columns 0 to 3
      // of each row it adds, the first one included.
      asg->SetCells(0, first, teacher->OrderNoStr());
      asg->SetCells(1, first, NameAndCodeInCol2() ? teacher->NameFormatFull() : teacher->NameListFormat());
      asg->SetCells(2, first, DecimalWrite(teacher->GetLoadProposed()));
      asg->SetCells(3, first, DecimalWrite(teacher->LoadInfo()));
      next = last + 1;
    }
  // An unmoved start row means that no teacher produced a block.
  if (next == 1) {
    sgNilData(asg, "No teachers have been assigned to faculties in " + BranchLabelFromTaskTD(TITeachersInFaculties));
    return;
  }
  sgFormatListing(asg, next - 1, 4, 1);
}

void ListTITeacherLoadsOutsideFaculty(TAdvStringGrid* asg) {
  if (!asg) return;
  sgClear(asg);
  sgGridHeadings({"Teacher", "PL/AL", "Roll Class", "Class", "Room", "Periods", "Load"}, asg);
  asg->AddComment(1, 0, QStringLiteral("Proposed Load/Actual Load"));
  int row = 0;
  if (TTeacherTDList* teachers = TeacherList())
    for (TTeacherTD* teacher : teachers->Records()) {
      if (!teacher->GetIncluded()) continue;
      bool first = true;
      ForEachClass([&](TClassGroupTD* group, TClassTD* aClass) {
        const TClassNameTD* name = aClass->GetClassName();
        if (aClass->GetTeacher() != teacher || !FacultyIncluded(name)) return;
        // Teachers listed in the class's faculty are skipped, which leaves the classes they take
        // for faculties they are not in.
        if (name->GetFaculty()->_ListTeachers.Contains(teacher)) return;
        ++row;
        // The load here comes from the class group through GroupTotalLoad, whereas the faculty
        // loads listing uses the class's own TeacherLoad.
        ClassCells(asg, 2, row, group, aClass, GroupTotalLoad(group));
        // Name and loads appear on the teacher's first row only; later rows get empty text in both
        // columns.
        asg->SetCells(0, row, first ? teacher->NameListFormat() : QString());
        asg->SetCells(1, row, first ? DecimalWrite(teacher->GetLoadProposed()) + '/' + DecimalWrite(teacher->LoadInfo())
                                    : QString());
        first = false;
      });
    }
  if (row == 0) {
    sgNilData(asg, QStringLiteral("There are no teachers applicable to this display."));
    return;
  }
  sgFormatListing(asg, row, 2, 1);
}

void ListTIClassesWithoutTeachers(TAdvStringGrid* asg) {
  if (!asg) return;
  sgClear(asg);
  sgGridHeadings({"Roll Class", "Class", "Room", "Periods", "Load"}, asg);
  asg->SetColor(clBtnFace);
  const bool withoutFaculty = RegT && RegT->fIncludeClassesNotInFaculties;
  int row = 0;
  ForEachClass([&](TClassGroupTD* group, TClassTD* aClass) {
    const TClassNameTD* name = aClass->GetClassName();
    if (aClass->GetTeacher() || !name) return;
    // A class qualifies through an included faculty or, if the option is on, by having no faculty
    // at all. One in a faculty that is not included is left out either way.
    if (!FacultyIncluded(name) && !(withoutFaculty && !name->GetFaculty())) return;
    ClassCells(asg, 0, ++row, group, aClass, GroupTotalLoad(group));
  });
  if (row == 0) {
    sgNilData(asg, QStringLiteral("There are no classes applicable to this display."));
    return;
  }
  sgFormatListing(asg, row, 1, 1);
}

void ListTIClassesMoreOneTeacher(TAdvStringGrid* asg) {
  if (!asg) return;
  sgClear(asg);
  sgGridHeadings({"Roll Class", "Class", "Teacher", "Group", "Teacher", "Group"}, asg);
  TClassListTD* classes = ClassList();
  int row = 0;
  if (classes) {
    // The sort must come before the classes are gathered below, since both the rows and the lists
    // of like classes follow the list's order.
    classes->SortOnRollClassOrderNoBlockNoAndRowNo();
    // A pair is two classes of one name in one roll class: the taught classes by both, in list order.
    using TKey = std::pair<const TRollClassTD*, const TClassNameTD*>;
    const auto keyOf = [](const TClassTD* c) { return TKey{c->GetClassGroup()->GetRollClass(), c->GetClassName()}; };
    // This has to hold before keyOf is used, because keyOf reads through the class group without a
    // check.
    const auto taught = [](const TClassTD* c) { return c->GetClassName() && c->GetTeacher() && c->GetClassGroup(); };
    // Gathering like classes first means that each class is compared with its own namesakes in the
    // roll class rather than with the entire list.
    QHash<TKey, QList<const TClassTD*>> alike;
    for (const TClassTD* c : *classes)
      if (taught(c)) alike[keyOf(c)].append(c);
    for (const TClassTD* first : *classes) {
      if (!taught(first)) continue;
      const TClassGroupTD* g1 = first->GetClassGroup();
      for (const TClassTD* second : std::as_const(alike[keyOf(first)])) {
        const TClassGroupTD* g2 = second->GetClassGroup();
        // The strict block comparison lists a pair once, from its lower block, and drops pairs
        // within the same block. Like classes in blocks A, B and C with three different teachers
        // give three rows: A-B, A-C and B-C.
        if (first == second || !(g1->Block() < g2->Block()) || first->GetTeacher() == second->GetTeacher()) continue;
        ++row;
        Put(asg, 5, row, g2->Block());
        asg->SetCells(0, row, TBaseName::CodeOf(g1->GetRollClass()));
        asg->SetCells(1, row, NameAndCodeInCol2() ? first->GetClassName()->NameFormatFull()
                                                  : first->GetClassName()->NameListFormat());
        asg->SetCells(2, row, first->GetTeacher()->NameListFormat());
        asg->SetCells(3, row, g1->Block());
        asg->SetCells(4, row, second->GetTeacher()->NameListFormat());
      }
    }
  }
  if (row == 0) {
    sgNilData(asg, QStringLiteral("There are no classes applicable to this display."));
    return;
  }
  sgFormatListing(asg, row, 1, 1);
}

void ListTICompositeClasses(TAdvStringGrid* asg) {
  if (!asg) return;
  sgClear(asg);
  sgGridHeadings({"Roll Class Group", "Teacher / Room", "Common Classes"}, asg);
  TFacultyTDList* faculties = FacultyList();
  // With all faculties included no filter applies, so classes without a faculty are listed as
  // well; otherwise a class needs an included faculty.
  const bool filter = faculties && !faculties->IfAllIncluded();
  int row = 0;
  QHash<QString, QList<int>> rowsOf;  // of each roll class group's code, in order
  // Keeps one row for each group code and teacher or room key, collecting class names in the third
  // column. Writing "MA" and then "SC" under the same code and key gives "MA, SC", and a further
  // "ma" changes nothing.
  auto write = [&](const QString& code, const QString& key, const QString& name) {
    QList<int>& rows = rowsOf[code];
    for (const int r : std::as_const(rows))
      if (InList(asg->Cells(1, r), key)) {
        const QString held = asg->Cells(2, r);
        // An empty cell is replaced rather than extended, so the list does not begin with a
        // separator.
        if (held.isEmpty())
          asg->SetCells(2, r, name);
        else if (!InList(held, name))
          asg->SetCells(2, r, held + QStringLiteral(", ") + name);
        return;
      }
    rows.append(++row);
    Put(asg, 2, row, name);
    asg->SetCells(0, row, code);
    asg->SetCells(1, row, key);
  };
  if (TGroupTDList* groups = GroupList())
    for (TGroupTD* group : groups->Records())
      for (TClassGroupTD* classGroup : group->GetListClassGroups())
        for (TClassTD* aClass : classGroup->ListClasses()) {
          if (filter && !(aClass->GetFaculty() && aClass->GetFaculty()->GetIncluded())) continue;
          // Class groups with the same MRCG code collect their classes under that code; a group
          // without one uses its roll class and block.
          const QString code = classGroup->GetMRCG() ? classGroup->GetMRCG()->GetCode()
                                                     : classGroup->RollClassCodeAndBlock();
          const QString name = Fmt(aClass->GetClassName());
          // The two tests are independent, so a class sharing both its teacher and its room
          // appears under a "T: " row and an "R: " row.
          if (aClass->TeacherShareAll()) write(code, "T: " + Fmt(aClass->GetTeacher()), name);
          if (aClass->RoomShareAll()) write(code, "R: " + Fmt(aClass->GetRoom()), name);
        }
  if (row == 0) {
    sgNilData(asg, QStringLiteral("There are no classes or rooms applicable to this display."));
    return;
  }
  sgFormatListing(asg, row, 1, 1);
}
