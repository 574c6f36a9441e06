#include "timetable/lists/supp_lists_td.h"

#include "core/global_values.h"
#include "core/grid_utils.h"
#include "core/text_utils.h"
#include "platform/grid/adv_string_grid.h"
#include "core/project.h"
#include "timetable/lists/supp_record_lists_td.h"
#include "core/reg_core.h"
#include "timetable/lists/allotment_lists_td.h"
#include "timetable/lists/individual_timetables_td.h"
#include "timetable/lists/statistics_lists_td.h"
#include "timetable/lists/teacher_reports_td.h"
#include "timetable/lists/teacher_timetables_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/mrcg_td.h"
#include "timetable/model/reg_t.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/room_td.h"
#include "timetable/requirements/requirement_sheets.h"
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

template <class T>
QString Titled(const char* AText, const T* AItem) {
  return AItem ? QString::fromLatin1(AText) + AItem->NameListFormat() : QString();
}

QString ColumnHeading() {
  TAdvStringGrid* main = GetAsg();
  return main ? main->Cells(GlobalColumn, 0) : QString();
}

bool CellFilled() {
  TAdvStringGrid* main = GetAsg();
  return main && !strTrim(main->Cells(GlobalColumn, GlobalRow)).isEmpty();
}

// Row 1 of the current column holds the current multi roll class group's order number.
bool MRCGColumn() {
  TAdvStringGrid* main = GetAsg();
  const TMRCGTD* mrcg = TheMRCGTDObj();
  if (!main || !mrcg || GlobalRow != 1) return false;
  bool ok = false;
  const int n = strTrim(main->Cells(GlobalColumn, 1)).toInt(&ok);
  return ok && n > 0 && n == mrcg->GetOrderNo();
}

bool LastColumn() {
  TAdvStringGrid* main = GetAsg();
  return main && GlobalColumn == main->ColCount() - 1;
}

void ColumnList(TAdvStringGrid* asg) {
  if (TAdvStringGrid* main = GetAsg()) sgListColumn(asg, main, GlobalColumn);
}

// The supplementary list of each routed task: when it applies and what fills the grid.
struct TSuppTask {
  TTaskTD task;
  bool (*applies)();
  void (*fill)(TAdvStringGrid*);
};

bool Always() { return true; }
bool AnyTeacher() { return TheTeacherTDObj() != nullptr; }
bool AnyRoom() { return TheRoomTDObj() != nullptr; }

const TSuppTask kSuppTasks[] = {
    {TIFacultyNames, CountCell, FillFacultyNames},
    {TIFacultyGroupList, CountCell, FillFacultyGroupList},
    {TIUnscheduledDuties, Always, ListTIUnscheduledDutiesSuppList},
    {TITeacherFaculties, AnyTeacher, ListTITeacherFacultiesSupp},
    {TITeacherNames, AnyTeacher, ListTITeacherAllotments},
    {TITeacherFacultyLoads, AnyTeacher, ListTITeacherAllotments},
    {TIRoomNames, AnyRoom, ListTIRoomAllotments},
    {TIMRCGs, [] { return TheMRCGTDObj() != nullptr; }, ListTIMRCGClasses},
    {TIClassInformation, MRCGColumn, ListTIMRCGClasses},
    {TIRequirements, [] { return ReqSheet().theFileNo >= 1 && ReqSheet().theFileNo <= 17 && LastColumn(); },
     ListTRequireConstraints},
    {TPTeachersOnOff, [] { return RegT && !RegT->fCompressTeacherOnOffDisplay && CellFilled(); },
     ListTRIndividualTeacherTimetables},
    {TPEditTeacherOnOff, [] { return GlobalBoolean && AnyTeacher(); }, ListTRIndividualTeacherTimetables},
    {TPRoomsOnOff, [] { return RegT && !RegT->fCompressRoomOnOffDisplay && CellFilled(); },
     ListTRIndividualRoomTimetables},
    {TPEditRoomOnOff, [] { return GlobalBoolean && AnyRoom(); }, ListTRIndividualRoomTimetables},
    {TPEditTimetable, CellFilled,
     [](TAdvStringGrid* asg) {
       switch (GlobalColumn % 3) {
         case 0: ListTRIndividualTeacherTimetables(asg); break;
         case 1: ListTRIndividualClassTimetables(asg); break;
         default: ListTRIndividualRoomTimetables(asg); break;
       }
     }},
    {TRIndividualTeacherTimetables, Always, ListTRIndividualTeacherTimetablesSuppList},
    {TRTeacherLoads, Always, ListTRIndividualTeacherLoad},
    {TRTeacherClassLists, Always, ColumnList},
    {TRRoomClassLists, Always, ColumnList},
    {TRRollClassClassLists, Always, ColumnList},
    {TRTeacherStatistics, Always, ListTRTeacherStatisticsIndividualClassesSplit},
    {TRRollClassStatistics, Always, ListTRRollClassStatisticsIndividualClassesSplit},
};

const TSuppTask* SuppTask(TTaskTD task) {
  for (const TSuppTask& entry : kSuppTasks)
    if (entry.task == task) return &entry;
  return nullptr;
}

}  // namespace

void TheSuppListAsgTD(TAdvStringGrid* asg) {
  if (!asg) return;
  TakeGlobalCell();
  const TTaskTD task = CurrentTask();
  if (!ShowSupplistTD(false)) {
    if (asg == GetSuppListAsg()) SupplistVisibleFalse();
    return;
  }
  SuppTask(task)->fill(asg);
  if (asg == GetSuppListAsg()) SuppListTitle(TheSuppListTitleTD(false));
}

bool ShowSupplistTD(bool TaskCheck) {
  const TSuppTask* entry = SuppTask(CurrentTask());
  if (!entry) return false;
  if (TaskCheck) return true;
  if (RegCore && !RegCore->fSuppListShow) return false;
  return !IfDataAbsentTD() && entry->applies();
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
    case TITeacherNames:
    case TITeacherFacultyLoads:
      if (const TTeacherTD* teacher = TheTeacherTDObj())
        return AExcelTab ? teacher->NameListFormat() : "Teacher Allotments:  " + teacher->NameListFormat();
      return {};
    case TIRoomNames:
    case TIRoomList:
      if (const TRoomTD* room = TheRoomTDObj())
        return AExcelTab && CurrentTask() == TIRoomNames ? room->NameListFormat()
                                                         : "Room Allotments:  " + room->NameListFormat();
      return {};
    case TIClassInformation:
    case TIMRCGs:
      if (const TMRCGTD* mrcg = TheMRCGTDObj())
        return AExcelTab ? mrcg->GetNameLabel() : "Multi Roll Class Group Class List: " + mrcg->GetNameLabel();
      return {};
    case TPTeachersOnOff: return Titled("Teacher Timetable: ", TheTeacherTDObj());
    case TPRoomsOnOff: return Titled("Room Timetable: ", TheRoomTDObj());
    case TPEditTeacherOnOff: return Titled(GlobalBoolean ? "Teacher Timetable: " : "Teacher: ", TheTeacherTDObj());
    case TPEditRoomOnOff: return Titled(GlobalBoolean ? "Room Timetable: " : "Room: ", TheRoomTDObj());
    case TPEditTimetable:
      switch (GlobalColumn % 3) {
        case 0: return Titled("Teacher Timetable: ", TheTeacherTDObj());
        case 1: return Titled("Class Timetable: ", TheClassNameTDObj());
        default: return Titled("Room Timetable: ", TheRoomTDObj());
      }
    case TRIndividualTeacherTimetables:
      if (const TTeacherTD* teacher = TheTeacherTDObj())
        return AExcelTab ? teacher->GetCode() : "Teacher Loads: " + teacher->NameListFormat();
      return {};
    case TRTeacherLoads:
      if (const TTeacherTD* teacher = TheTeacherTDObj())
        return AExcelTab ? teacher->GetCode() : "Teacher Load: " + teacher->NameListFormat();
      return {};
    case TRTeacherClassLists: return AExcelTab ? ColumnHeading() : Titled("Teacher Class List: ", TheTeacherTDObj());
    case TRRoomClassLists: return AExcelTab ? ColumnHeading() : Titled("Room Class List: ", TheRoomTDObj());
    case TRRollClassClassLists:
      return AExcelTab ? ColumnHeading() : Titled("Roll Class Class List: ", TheRollClassTDObj());
    case TRTeacherStatistics:
      if (const TTeacherTD* teacher = TheTeacherTDObj())
        return AExcelTab ? teacher->GetCode() : "Class List: " + teacher->NameListFormat();
      return {};
    case TRRollClassStatistics:
      if (const TRollClassTD* rollClass = TheRollClassTDObj())
        return AExcelTab ? rollClass->GetName() : "Roll Class: " + rollClass->GetCode();
      return {};
    default: return {};
  }
}

void InstallTimetableSuppLists() {
  SuppListSlots().TheSuppListTitleTD = [](bool AExcelTab) { return TheSuppListTitleTD(AExcelTab); };
  SuppListSlots().ClashMatrixReportForGroupClashTD = [](QStringList& sl, TGroupTD* AGroup1, TGroupTD* AGroup2) {
    if (GroupClashTDList) ClashMatrixReportForGroupClashTD(sl, GroupClashTDList->ObjectFromGroups(AGroup1, AGroup2), true);
  };
}
