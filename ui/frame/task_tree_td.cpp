/*
 * Works out the name and branch index of the current timetable task for the frame. The branch list
 * belongs to the timetable model and is asked first; if it gives no name, a switch supplies one,
 * for some tasks with the selected roll class, group, period or student file worked in. Tasks
 * unknown to both take the caption of the second form's tab. The supplementary prefix is put on at
 * the very end, and on full names only.
 */
#include "ui/frame/task_tree_td.h"

#include "core/task_branches.h"
#include "ui/frame/header_form.h"
#include "core/project.h"
#include "timetable/model/group_td.h"
#include "timetable/model/module_choice.h"
#include "timetable/model/period_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/student_file_td.h"
#include "ui/grid/second_form.h"

namespace {

// Gives an empty text when no group is selected. The check is needed even for short names, because
// the caller builds both texts before choosing one.
QString GroupCodeAndBlock() {
  TGroupTD* group = TheObjectOf<TGroupTD>(lnNil, lnGroupTD, lnNil, lnNil);
  return group ? group->RollClassCodeAndBlock() : QString();
}

// Like the group's text, this is empty without a selected roll class, leaving a gap in the title
// instead of reading through a null pointer.
QString RollClassCode() {
  const TRollClassTD* rollClass = TheRollClassTDObj();
  return rollClass ? rollClass->GetCode() : QString();
}

}  // namespace

int BranchNoFromTaskTD() { return TaskBranchTDList().BranchNoFromTask(Project ? Project->fTaskTD : NilT); }

QString BranchNameFromTaskTDSecondForm(bool AFullName, const QString& AName) {
  // Only an empty name with a project present goes on to the switch; a branch name passes through
  // untouched.
  if (!AName.isEmpty() || !Project) return AName;
  // Both texts are built before one is chosen, so the look-ups inside a full name also run when
  // the short one is wanted. The lambda returns its result by value, so the temporaries made from
  // the literals may end with the call.
  const auto pick = [AFullName](const QString& full, const QString& shortName) {
    return AFullName ? full : shortName;
  };
  switch (Project->fTaskTD) {
    case TIViewFileData: return QStringLiteral("View File Data");
    case TIViewTimetableData: return QStringLiteral("View Timetable Data");
    case TITeacherLoads: return pick("View Teacher Loads", "Teacher Loads");
    case TITeachersCompareFiles: {
      static const char* const tabs[] = {"Linked Files to Compare with Current File",
                                         "Compare Classes with Selected File",
                                         "Compare Allotment Differences with Selected File",
                                         "Compare Individual Teacher Allotments with Linked Files",
                                         "Compare Loads at Information Stage with Linked Files",
                                         "Compare Loads at Final Timetable Stage with Linked Files"};
      const int tab = SecondFormTabIndex();
      // Tabs count from 0 here, unlike in the options module: tab 0 gives the linked files text
      // and tab 5 the final timetable stage. Outside that range the name is empty. The 6 must
      // follow the length of the array.
      return tab >= 0 && tab < 6 ? QString::fromUtf8(tabs[tab]) : QString();
    }
    case TIRoomAllotments: return pick("View Room Allotments", "Room Allotments");
    case TIStudentFilesImport:
      return pick("Import Classes From " + FileNamePartOfLink(TBaseName::NameOf(TheStudentFileTDObj())), "Import Classes");
    case TIClassInformationShowAll: return pick("View All Classes", "All Classes");
    case TIRequirements: return QStringLiteral("Timetable Requirements");
    case TPMatch3rdRC:
      return pick("Assess Clash Matrix for Three Roll Classes", "Clash Matrix for Three Roll Classes");
    case TPBlockRollClassAllocationsTimetableView:
      return pick("View Blocked Roll Class Allocations in Timetable Format", "Timetable View");
    case TPAutoBlock: return pick("Auto Block Roll Class Groups", "Auto Block Groups");
    case TPBlockedRoomsOnOff: return QStringLiteral("Blocked Room On/Off List");
    case TPUnscheduledTeachersPre:
      return pick("Teachers Unscheduled for Selected Columns (Blocks)", "Blocked Unscheduled Teachers");
    case TPBlockedTeachersOnOff: return QStringLiteral("Blocked Teacher On/Off List");
    case TPRollClassClashesVertical:
      return pick("View Clashes for Roll Class " + RollClassCode() + ", " +
                      TPeriodTD::DayAndPeriodNameListFormatOf(ThePeriodTDObj()),
                  "View Clashes for Period");
    // The Pre task names a column by its order number, where the task above names day and period.
    // Roll class 7B and order number 4 give "View Clashes for Roll Class 7B, Column 4"; with no
    // period the number is left out.
    case TPRollClassClashesVerticalPre: {
      const TPeriodTD* period = ThePeriodTDObj();
      return pick("View Clashes for Roll Class " + RollClassCode() + ", Column " +
                      (period ? QString::number(period->GetOrderNo()) : QString()),
                  "View Clashes for Column");
    }
    case TPRollClassClashesHorizontalPre:
    case TPRollClassClashesHorizontal:
      return pick("View Clashes for Roll Class " + GroupCodeAndBlock(), "View Clashes for Group");
    case TPAutoAllocate: return pick("Auto Allocate Roll Class Groups", "Auto Allocate Groups");
    case TPUnscheduledTeachers: return pick("Teachers Unscheduled for Selected Periods", "Unscheduled Teachers");
    case TPTeachersOnOff: return QStringLiteral("View Teacher On/Off List");
    case TPTeachersUnavailable:
      return pick("Enter Teachers Unavailable or Not at School", "Teachers Unavailable or Not at School");
    case TPRoomsUnavailable: return pick("Enter Rooms Unavailable", "Rooms Unavailable");
    case TPRoomsOnOff: return QStringLiteral("Room On/Off List");
    case TPUnscheduledRooms: return pick("Rooms Unscheduled for Selected Periods", "Unscheduled Rooms");
    case TPMeetingsUnavailable: return pick("Enter Meetings Unavailable", "Meetings Unavailable");
    case TPEditTeacherOnOff:
      return pick("Teacher List for Selected Teacher and Class", "Teacher List for Teacher and Class");
    case TPEditRoomOnOff:
      return pick("Room List for Selected Roll Class and Class Code", "Room List for Roll Class and Class Code");
    case TPEditRUROnOff: return QStringLiteral("Room Usage Record List");
    case TPYardDutyAreasTeachersUnavailable:
      return pick("Enter Yard Duty Areas Unavailable to Teachers", "Yard Duty Areas Unavailable");
    case TRPublishHistory:
      return pick("View Timetable Publish History and Publish Timetable", "Publish Timetable");
    // Unlike in the other two modules, a task without a case still gets a name if the second
    // form's tab has a caption.
    default: return SecondFormTabCaption();
  }
}

QString BranchNameFromTaskTD(bool AFullName) {
  const TTaskTD task = Project ? Project->fTaskTD : NilT;
  // The list must be asked first, since its answer decides whether the switch is used at all.
  // Without a project it is asked for NilT and its answer stands.
  QString name = BranchNameFromTaskTDSecondForm(AFullName, TaskBranchTDList().NameFromTask(task, AFullName));
  // Branch names get the prefix too, which the options module leaves out. Short names stay bare,
  // and the check for an empty name keeps the prefix from standing alone.
  if (AFullName && !name.isEmpty() && SupplementaryHeaderInUse()) name = "Supplementary Task: " + name;
  return name;
}
