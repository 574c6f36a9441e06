#include "timetable/lists/supp_lists_td.h"

#include "core/global_values.h"
#include "core/grid_utils.h"
#include "core/text_utils.h"
#include "platform/grid/adv_string_grid.h"
#include "core/project.h"
#include "timetable/lists/supp_record_lists_td.h"
#include "timetable/model/faculty_td.h"
#include "timetable/model/group_clash_td.h"
#include "timetable/model/methods_further_td.h"
#include "timetable/model/methods_lookups_td.h"
#include "timetable/model/teacher_td.h"
#include "timetable/model/unscheduled_duty_td.h"
#include "ui/dialogs/data_absent.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "ui/grid/list_methods.h"
#include "ui/grid/supp_list_form.h"

namespace {

TTaskTD CurrentTask() { return Project ? Project->GetTaskTD() : NilT; }

// The main grid's cell the pane follows; a print keeps the cell it set.
void TakeGlobalCell() {
  if (GlobalActivePrint) return;
  if (TAdvStringGrid* main = GetAsg()) {
    GlobalColumn = main->Col();
    GlobalRow = main->Row();
  }
}

// The main grid's current cell holds a whole number of 0 or more.
bool CountCell() {
  TAdvStringGrid* main = GetAsg();
  if (!main || GlobalColumn >= main->ColCount() || GlobalRow >= main->RowCount()) return false;
  bool ok = false;
  const int n = strTrim(main->Cells(GlobalColumn, GlobalRow)).toInt(&ok);
  return ok && n >= 0;
}

bool RoutedTask(TTaskTD task) {
  return task == TIFacultyNames || task == TIFacultyGroupList || task == TIUnscheduledDuties || task == TITeacherFaculties;
}

// Whether the grid form applies for the current task and cell.
bool GridFormApplies(TTaskTD task) {
  switch (task) {
    case TIFacultyNames:
    case TIFacultyGroupList: return CountCell();
    case TIUnscheduledDuties: return true;
    case TITeacherFaculties: return TheTeacherTDObj() != nullptr;
    default: return false;
  }
}

template <class T>
const QList<T*>* NewList(QList<T*> AList) {
  return new QList<T*>(std::move(AList));
}

void FillFacultyNames(TAdvStringGrid* asg) {
  TFacultyTD* faculty = TheFacultyTDObj();
  switch (GlobalColumn) {
    case 3: ListTeacherList(asg, faculty ? &faculty->_ListTeachers.ItemList() : nullptr, false); break;
    case 4: ListClassNameList(asg, NewList(ListClassNamesFromFaculty(faculty)), true); break;
    case 5: ListClassList(asg, NewList(ListClassesFromFacultyTag(faculty)), true); break;
    default: break;
  }
}

void FillFacultyGroupList(TAdvStringGrid* asg) {
  TFacultyGroupTD* group = TheFacultyGroupTDObj();
  switch (GlobalColumn) {
    case 3: ListFacultyList(asg, group ? &group->_ListFaculties.ItemList() : nullptr, false); break;
    case 4: ListTeacherList(asg, NewList(TeacherListFromFacultyGroup(group)), true); break;
    case 5: ListClassNameList(asg, NewList(ClassNameListFromFacultyGroup(group)), true); break;
    case 6: ListClassList(asg, NewList(ClassListFromFacultyGroup(group)), true); break;
    default: break;
  }
}

}  // namespace

void TheSuppListAsgTD(TAdvStringGrid* asg) {
  if (!asg) return;
  TakeGlobalCell();
  const TTaskTD task = CurrentTask();
  // The other tasks' lists come with their own displays; until then they show no pane, as a task whose
  // condition fails does.
  if (!RoutedTask(task) || IfDataAbsentTD() || !GridFormApplies(task)) {
    if (asg == GetSuppListAsg()) SupplistVisibleFalse();
    return;
  }
  switch (task) {
    case TIFacultyNames: FillFacultyNames(asg); break;
    case TIFacultyGroupList: FillFacultyGroupList(asg); break;
    case TIUnscheduledDuties: ListTIUnscheduledDutiesSuppList(asg); break;
    case TITeacherFaculties: ListTITeacherFacultiesSupp(asg); break;
    default: break;
  }
  if (asg == GetSuppListAsg()) SuppListTitle(TheSuppListTitleTD(false));
}

QString TheSuppListTitleTD(bool AExcelTab) {
  TakeGlobalCell();
  switch (CurrentTask()) {
    case TIFacultyNames: {
      const TFacultyTD* faculty = TheFacultyTDObj();
      if (!faculty) return {};
      if (AExcelTab && (GlobalColumn == 3 || GlobalColumn == 4)) return faculty->NameListFormat();
      const QString name = faculty->GetName();
      switch (GlobalColumn) {
        case 3: return "Teachers in Faculty: " + name;
        case 4: return "Classes in Faculty: " + name;
        case 5: return "Class with Faculty Tags: " + name;
        default: return {};
      }
    }
    case TIFacultyGroupList: {
      const TFacultyGroupTD* group = TheFacultyGroupTDObj();
      if (!group) return {};
      switch (GlobalColumn) {
        case 3: return "Faculties in Faculty Group: " + group->GetName();
        case 4: return "Teachers in Faculty Group: " + group->GetName();
        case 5: return "Classes in Faculty Group: " + group->GetName();
        case 6: return "Class with Faculty Tags: " + group->GetName();
        default: return {};
      }
    }
    case TIUnscheduledDuties: {
      const TTeacherTD* teacher = TUnscheduledDutyTD::GetTeacher(TheUnscheduledDutyTDObj());
      if (!teacher) return {};
      return AExcelTab ? teacher->GetCode() : "Unscheduled Duties:  " + teacher->NameListFormat();
    }
    case TITeacherFaculties: {
      const TTeacherTD* teacher = TheTeacherTDObj();
      if (!teacher) return {};
      return AExcelTab ? teacher->NameListFormat() : "Faculties: " + teacher->NameListFormat();
    }
    default: return {};
  }
}

void InstallTimetableSuppLists() {
  SuppListSlots().TheSuppListTitleTD = [](bool AExcelTab) { return TheSuppListTitleTD(AExcelTab); };
  SuppListSlots().ClashMatrixReportForGroupClashTD = [](QStringList& sl, TGroupTD* AGroup1, TGroupTD* AGroup2) {
    if (GroupClashTDList) ClashMatrixReportForGroupClashTD(sl, GroupClashTDList->ObjectFromGroups(AGroup1, AGroup2), true);
  };
}
