#include "core/base_lists.h"

#include <initializer_list>
#include <utility>

#include "core/base_name_list.h"
#include "core/messages.h"
#include "core/module_lists.h"
#include "daily/model/reg_d.h"
#include "options/model/option_so.h"
#include "options/model/student_so.h"
#include "platform/grid/adv_string_grid.h"
#include "core/project.h"
#include "timetable/model/adjacent_allocation_td.h"
#include "timetable/model/band_td.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/day_td.h"
#include "timetable/model/faculty_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/meeting_td.h"
#include "timetable/model/mrcg_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/rur_td.h"
#include "timetable/model/same_teacher_td.h"
#include "timetable/model/student_file_td.h"
#include "timetable/model/student_td.h"
#include "timetable/model/teacher_td.h"
#include "timetable/model/unscheduled_duty_td.h"
#include "timetable/model/yard_duty_session_td.h"
#include "timetable/model/yard_duty_td.h"
#include "ui/dialogs/name_pick_form.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "ui/grid/second_form.h"

namespace {

template <class TTask, class TValue>
using TRows = std::initializer_list<std::pair<TValue, std::initializer_list<TTask>>>;

// The value of the first row that names the task; AOther when none does.
template <class TTask, class TValue>
TValue Find(TTask ATask, TRows<TTask, TValue> rows, TValue AOther) {
  for (const auto& row : rows)
    for (TTask task : row.second)
      if (task == ATask) return row.first;
  return AOther;
}

TTaskSO TaskSO() { return Project ? Project->GetTaskSO() : NilS; }
TTaskTD TaskTD() { return Project ? Project->GetTaskTD() : NilT; }
TTaskDO TaskDO() { return Project ? Project->GetTaskDO() : NilD; }
TTaskQV TaskQV() { return Project ? Project->GetTaskQV() : NilG; }

int TeacherTypeShownDO() { return RegD()->fDRShowTeacherTypeIndex; }

TBaseNameList* Teachers() { return TeacherList(); }
TBaseNameList* Students() { return StudentList(); }

}  // namespace

TListNumber ListNumberTypeSelectFromTask() {
  switch (ProjectModule()) {
    case SO: {
      const TTaskSO task = TaskSO();
      if (task == SIStudentsCompareFiles) return SecondFormTabIndex() == 3 ? lnStudentSO : lnNil;
      return Find<TTaskSO, TListNumber>(
          task,
          {{lnStudentSO,
            {SIStudentNames, SIStudentPreferencesSummary, SIPreferencesMouse1, SIPreferencesMouse3, SIPreferencesKeyboard,
             SPAssignedSummary, SPAssignToStudent, SROptionsAssignedtoStudents, SRStudentTimetables}},
           {lnOptionSbSO, {SIStudentsNominatingOption, SITallies, SRStudentsAssignedOption}},
           {lnClassSO, {SRStudentsAssignedClass}}},
          lnNil);
    }
    case TD:
      return Find<TTaskTD, TListNumber>(
          TaskTD(),
          {{lnYearLevelCodes, {TIYearLevelCodes}},
           {lnFacultyTD, {TIFacultyNames}},
           {lnFacultyGroupTD, {TIFacultyGroups}},
           {lnTeacherTD,
            {TITeacherNames, TITeacherList, TITeachersCompareFiles, TITeacherFaculties, TITeacherFacultyGroups,
             TITeacherFacultyLoads, TPBlockedTeacherAllocations, TPTeacherAllocations, TRIndividualTeacherTimetables,
             TRTeacherPeriods, TRTeacherLoads, TRTeacherClassLists, TRTeacherStatistics}},
           {lnMeetingTD, {TIMeetings, TPBlockedMeetingAllocations, TPMeetingAllocations, TRMeetingsTimetable}},
           {lnUnscheduledDutyTD, {TIUnscheduledDuties}},
           {lnRoomTD,
            {TIRoomNames, TPBlockedRoomAllocations, TPRoomAllocations, TRIndividualRoomTimetables, TRRoomClassLists}},
           {lnStudentFileTD, {TIStudentFiles}},
           {lnRollClassTD,
            {TIClassInformation, TIClassDetails, TPBlockRollClassAllocations, TPRollClassAllocations,
             TRIndividualRollClassTimetables, TRRollClassClassLists, TRRollClassStatistics}},
           {lnMRCGTD, {TIMRCGs}},
           {lnSameTeacherTD, {TISameTeacher}},
           {lnAdjacentAllocationTD, {TIAdjacentAllocations}},
           {lnGroupTD, {TIStudentsToClasses}},
           {lnDayTD,
            {TIYardDutySessionsAndLoads, TIYardDutySessionNames, TPEditTimetable, TPAllocateYardDuties,
             TRMasterTimetables, TRFacultyTimetables, TRRURTimetables, TRTeacherTimetables, TRUnscheduledTeachers,
             TRRoomTimetables, TRUnscheduledRooms, TRClassTimetables, TRYardDutyTimetable}},
           {lnRURTD, {TPBlockedRURAllocations, TPBlockedRURNumbers, TPRURAllocations, TPRURNumbers}},
           {lnClassNameTD, {TRIndividualClassTimetables, TRAllClassLists}},
           {lnStudentTD, {TRStudentTimetables}}},
          lnNil);
    case DOM: {
      const TTaskDO task = TaskDO();
      if (task == DRTeacherTotalsReports) {
        const int type = TeacherTypeShownDO();
        return type == 0 ? lnTeacherDO : type == 1 ? lnEmergencyTeacherDO : lnNil;
      }
      return Find<TTaskDO, TListNumber>(
          task,
          {{lnTeacherAbsenceReasonsDO, {DITeacherAbsenceReasons}},
           {lnLessonCancellationReasonsDO, {DILessonCancellationReasons}},
           {lnRoomAvailabilityReasonsDO, {DIRoomAvailabilityReasons}},
           {lnReminderNotesDO, {DIReminderNotes}},
           {lnTeacherDO, {DPTeachersAbsent, DRTeacherTimetables}},
           {lnEmergencyTeacherDO, {DREmergencyTeacherTimetables}},
           {lnStudentActivityDO, {DPStudentActivityOrganise, DPStudentsAtActivity, DRStudentsAtActivities,
                                  DRActivityClassLists}},
           {lnRoomDO, {DRRoomTimetables}},
           {lnStudentDO, {DRStudentTimetables}}},
          lnNil);
    }
    case QV:
      return Find<TTaskQV, TListNumber>(
          TaskQV(),
          {{lnTeacherQV, {GRTeacherTimetable, GRTeacherClassLists}},
           {lnEmergencyTeacherQV, {GREmergencyTeacherTimetable, GREmergencyTeacherClassLists}},
           {lnDayQV, {GRTeachersFree, GRStudentsFree, GRRoomsFree, GRMasterTimetable}},
           {lnStudentQV, {GRStudentTimetable, GRStudentTeachers, GRStudentList}},
           {lnRoomQV, {GRRoomClassLists, GRRoomTimetables}},
           {lnClassNameQV, {GRClassLists}},
           {lnRollClassQV, {GRRollClassClassLists, GRRollClassStudentList, GRRollClassTimetable}},
           {lnStudentActivityQV, {GRStudentsAtActivities, GRActivityClassLists}}},
          lnNil);
    case HP: break;
  }
  return lnNil;
}

TListNumber ListNumberTypeRowFromTask() {
  switch (ProjectModule()) {
    case SO:
      return Find<TTaskSO, TListNumber>(
          TaskSO(),
          {{lnStudentSO,
            {SIStudentNames, SIStudentPreferencesSummary, SIStudentsNominatingOption, SIStudentsPrerequisites,
             SPStudentsNotEnough, SPReserveAssigned, SPAssignedSummary, SROptionsAssignedtoStudents,
             SRStudentClassesbyLine, SRStudentClassesbyPreference, SRTimetableFileClasses}},
           {lnOptionRwSO, {SIOptionDetails}},
           {lnOptionSbSO,
            {SITallies, SIConflictMatrix, SIAddPrerequisites, SIOCLineJoins, SIOCLineRestrictions,
             SIOCSubGridConstraints, SPMissedOptions}},
           {lnOptionGrSO, {SPDevelopGrid, SPAssignToStudent, SPNotAssignStudents, SPDivideStudents}},
           {lnClassSO, {SPEditGridReport, SRStudentsAssignedClass}}},
          lnNil);
    case TD:
      return Find<TTaskTD, TListNumber>(
          TaskTD(),
          {{lnDayTD, {TIDayNames}},
           {lnYearLevelCodes, {TIYearLevelCodes}},
           {lnRollClassTD, {TIRollClassNames, TPRURNumbers, TRClassesMoreOneTeacher, TRRollClassStatistics}},
           {lnFacultyTD, {TIFacultyNames}},
           {lnFacultyGroupTD, {TIFacultyGroups, TIFacultyGroupList}},
           {lnTeacherTD,
            {TITeacherNames, TITeacherList, TITeacherFaculties, TITeacherFacultyGroups, TITeacherFacultyLoads,
             TPUnscheduledTeachersPre, TPBlockedTeachersOnOff, TPUnscheduledTeachers, TPTeachersOnOff,
             TPEditTeacherOnOff, TPAllocateYardDuties, TRTeacherTimetables, TRTeacherOnOffList, TRTeacherPeriods,
             TRTeacherLoads, TRTeacherStatistics}},
           {lnTeacherFileTD, {TITeachersCompareFiles}},
           {lnMeetingTD, {TIMeetings, TRTeachersAtMeetings}},
           {lnUnscheduledDutyTD, {TIUnscheduledDuties}},
           {lnRoomTD, {TIRoomNames, TIRoomList, TPEditRoomOnOff, TRRoomTimetables, TRRoomOnOffList}},
           {lnStudentFileTD, {TIStudentFiles}},
           {lnStudentTD, {TIStudentList, TIClassesToStudents, TRStudentClassesAllocations}},
           {lnClassNameTD, {TIClassNames, TRClassTimetables}},
           {lnMRCGTD, {TIMRCGs}},
           {lnRURTD, {TIRURs}},
           {lnSameTeacherTD, {TISameTeacher}},
           {lnAdjacentAllocationTD, {TIAdjacentAllocations}},
           {lnYardDutyAreaTD, {TIYardDutyAreaNames, TIYardDutySessionsAndLoads}}},
          lnNil);
    case DOM:
      return Find<TTaskDO, TListNumber>(
          TaskDO(),
          {{lnTeacherAbsenceReasonsDO, {DITeacherAbsenceReasons}},
           {lnLessonCancellationReasonsDO, {DILessonCancellationReasons}},
           {lnRoomAvailabilityReasonsDO, {DIRoomAvailabilityReasons}},
           {lnTeacherDO, {DITeacherDetails, DPTeachersAbsent, DPAdjustTeacherLoads, DRAbsentTeachers, DRTeacherSummary,
                          DRTeacherUnCountedRepsCycle}},
           {lnEmergencyTeacherDO, {DIEmergencyTeacherDetails}},
           {lnReminderNotesDO, {DIReminderNotes}},
           {lnTeacherActivityDO, {DPTeacherActivities, DRTeacherActivitiesReport}},
           {lnEmergencyTeacherActivityDO, {DPEmergencyTeacherActivities, DREmergencyTeacherActivitiesReport}},
           {lnStudentActivityDO, {DPStudentActivities, DPStudentActivityOrganise, DRStudentActivitiesReport}},
           {lnRoomDO, {DPRoomAvailability}},
           {lnRoomActivityDO, {DPRoomActivities, DRRoomActivitiesReport}}},
          lnNil);
    default: break;
  }
  return lnNil;
}

TListNumber ListNumberTypeColFromTask() {
  switch (ProjectModule()) {
    case SO:
      return Find<TTaskSO, TListNumber>(
          TaskSO(), {{lnLineSO, {SPDevelopGrid, SPAssignToStudent, SPNotAssignStudents, SPDivideStudents}}}, lnNil);
    case TD:
      return Find<TTaskTD, TListNumber>(
          TaskTD(),
          {{lnClassGroupTD, {TIClassInformation}},
           {lnPeriodTD,
            {TPBlockRollClassAllocations, TPBlockedRoomsOnOff, TPBlockedTeacherAllocations, TPBlockedTeachersOnOff,
             TPBlockedRoomAllocations, TPBlockedMeetingAllocations, TPBlockedRURAllocations, TPBlockedRURNumbers,
             TPRollClassAllocations, TPTeacherAllocations, TPTeachersOnOff, TPRoomAllocations, TPRoomsOnOff,
             TPMeetingAllocations, TPRURAllocations, TPRURNumbers}}},
          lnNil);
    default: break;
  }
  return lnNil;
}

TListType ListTypeFromTask() {
  switch (ProjectModule()) {
    case SO:
      return Find<TTaskSO, TListType>(
          TaskSO(),
          {{ltStudentSO,
            {SIStudentNames, SIStudentsCompareFiles, SIStudentPreferencesSummary, SIStudentsNominatingOption,
             SIStudentsPrerequisites, SPStudentsNotEnough, SPReserveAssigned, SPAssignedSummary, SRStudentClassesbyLine,
             SRStudentClassesbyPreference, SRTimetableFileClasses}},
           {ltOptionRwSO, {SIOptionDetails}},
           {ltOptionSbSO,
            {SIPreferencesMouse1, SITallies, SIConflictMatrix, SIViewPrerequisiteOptions, SIAddPrerequisites,
             SIOCLineJoins, SIOCLineRestrictions, SIOCSubGridConstraints, SPMissedOptions}},
           {ltOptionGrSO, {SPDevelopGrid, SPAssignToStudent, SPNotAssignStudents, SPDivideStudents, SRGridStudentLists}},
           {ltClassSO, {SPEditGridReport, SRGridReport}},
           {ltTeacherSO, {SRTeacherClassesbyLine, SRTeacherDetails}},
           {ltRoomSO, {SRRoomClassesbyLine}}},
          ltNil);
    case TD: {
      const TTaskTD task = TaskTD();
      if (task == TPEditTimetable) {
        if (!NamePickFActive()) return ltNil;
        const TAdvStringGrid* asg = GetAsg();
        const int column = asg ? asg->Col() % 3 : 0;
        return column == 0 ? ltTeacherFreeTD : column == 1 ? ltClassNameTD : ltRoomFreeSeatsTD;
      }
      return Find<TTaskTD, TListType>(
          task,
          {{ltRollClassTD, {TIRollClassNames}},
           {ltFacultyTD, {TIFacultyNames, TIFacultyList}},
           {ltFacultyGroupTD, {TIFacultyGroups, TIFacultyGroupList}},
           {ltTeacherTD,
            {TITeacherNames, TITeacherList, TITeacherFaculties, TITeacherFacultyGroups, TPTeachersUnavailable,
             TPEditTeacherOnOff, TPAllocateYardDuties, TRTeacherTimetables, TRTeacherOnOffList, TRTeacherPeriods,
             TRTeacherLoads, TRTeacherStatistics}},
           {ltMeetingTD, {TIMeetings, TRTeachersAtMeetings}},
           {ltUnscheduledDutyTD, {TIUnscheduledDuties}},
           {ltRoomTD, {TIRoomNames, TIRoomList, TPRoomsUnavailable, TPEditRoomOnOff, TRRoomTimetables, TRRoomOnOffList}},
           {ltStudentTD, {TIStudentList, TIClassesToStudents, TRStudentClassesAllocations}},
           {ltClassNameTD, {TIClassNames, TIFacultyTags, TRClassTimetables}},
           {ltYardDutyAreaTD, {TIYardDutyAreaNames}}},
          ltNil);
    }
    case DOM: {
      const TTaskDO task = TaskDO();
      if (task == DRTeacherTotalsReports) {
        const int tab = SecondFormTabIndex();
        return TeacherTypeShownDO() == 1 && (tab == 0 || tab == 3 || tab == 5) ? ltEmergencyTeacherDO : ltTeacherDO;
      }
      return Find<TTaskDO, TListType>(
          task,
          {{ltAbsenceReasonDO, {DITeacherAbsenceReasons}},
           {ltCancelReasonDO, {DILessonCancellationReasons}},
           {ltRoomAvailabilityReasonDO, {DIRoomAvailabilityReasons}},
           {ltTeacherDO, {DITeacherDetails, DPTeachersAbsent, DPAdjustTeacherLoads, DRAbsentTeachers}},
           {ltEmergencyTeacherDO, {DIEmergencyTeacherDetails, DPEmergencyTeacherAvailability}},
           {ltPreviousTeacherDO, {DIPreviousTeacherDetails}},
           {ltStudentDO, {DIStudentList, DPStudentsAtActivity}},
           {ltRoomDO, {DPRoomAvailability}},
           {ltRoomFreeDO, {DPCancelLessons}},
           {ltRoomFreeSeatsDO, {DPEditRooms}}},
          ltNil);
    }
    case QV:
      return Find<TTaskQV, TListType>(
          TaskQV(),
          {{ltTeacherQV, {GRTeacherTimetable, GRTeacherClassLists}},
           {ltEmergencyTeacherQV, {GREmergencyTeacherTimetable}},
           {ltDayQV, {GRTeachersFree, GRStudentsFree, GRRoomsFree, GRMasterTimetable}},
           {ltStudentQV, {GRStudentTimetable}},
           {ltRoomQV, {GRRoomClassLists, GRRoomTimetables}},
           {ltClassNameQV, {GRClassLists}},
           {ltRollClassQV, {GRRollClassClassLists}}},
          ltNil);
    case HP: break;
  }
  return ltNil;
}

QString ListTypeStrFromTask() { return ListTypeStr(ListTypeFromTask()); }

TBaseNameList* BaseListTask() {
  switch (ProjectModule()) {
    case SO:
      return Find<TTaskSO, TBaseNameList*>(
          TaskSO(),
          {{StudentSOList,
            {SIStudentNames, SIStudentsCompareFiles, SIStudentPreferencesSummary, SIPreferencesMouse1,
             SIPreferencesMouse3, SIPreferencesKeyboard, SPStudentsNotEnough, SPAssignedSummary, SPAssignToStudent,
             SROptionsAssignedtoStudents, SRStudentClassesbyLine, SRStudentClassesbyPreference, SRStudentTimetables}},
           {OptionRwSOList, {SIOptionDetails}},
           {OptionSbSOList,
            {SIStudentsNominatingOption, SITallies, SIConflictMatrix, SIOCSubGridConstraints, SPMissedOptions,
             SRStudentsAssignedOption}},
           {OptionGrSOList, {SPDevelopGrid}},
           {ClassSOList, {SPEditGridReport, SRStudentsAssignedClass, SRStudentsAssignedClasses}},
           {TeacherSOList, {SRTeacherClassesbyLine}}},
          nullptr);
    case TD:
      return Find<TTaskTD, TBaseNameList*>(
          TaskTD(),
          {{DayTDList,
            {TIDayNames, TIYardDutySessionsAndLoads, TIYardDutySessionNames, TPEditTimetable, TPAllocateYardDuties,
             TRMasterTimetables, TRFacultyTimetables, TRRURTimetables, TRTeacherTimetables, TRUnscheduledTeachers,
             TRRoomTimetables, TRUnscheduledRooms, TRClassTimetables, TRYardDutyTimetable}},
           {YearLevelTDList, {TIYearLevelCodes}},
           {RollClassTDList,
            {TIRollClassNames, TIClassInformation, TIClassDetails, TPBlockRollClassAllocations, TPRollClassAllocations,
             TRIndividualRollClassTimetables, TRRollClassClassLists, TRRollClassStatistics}},
           {FacultyTDList, {TIFacultyNames}},
           {FacultyGroupTDList, {TIFacultyGroups}},
           {TeacherTDList,
            {TITeacherNames, TITeachersCompareFiles, TITeacherFaculties, TITeacherFacultyGroups, TITeacherFacultyLoads,
             TPBlockedTeacherAllocations, TPTeacherAllocations, TPTeachersUnavailable, TRIndividualTeacherTimetables,
             TRTeacherLoads, TRTeacherClassLists, TRTeacherStatistics}},
           {MeetingTDList, {TIMeetings, TPBlockedMeetingAllocations, TPMeetingAllocations}},
           {UnscheduledDutyTDList, {TIUnscheduledDuties}},
           {RoomTDList,
            {TIRoomNames, TIRoomList, TPBlockedRoomAllocations, TPRoomsUnavailable, TPRoomAllocations,
             TRIndividualRoomTimetables, TRRoomClassLists}},
           {ClassNameTDList, {TIClassNames, TRIndividualClassTimetables, TRAllClassLists}},
           {MRCGTDList, {TIMRCGs}},
           {BandTDList, {TIBands, TIStudentsToBands}},
           {RURTDList, {TIRURs, TPBlockedRURAllocations, TPBlockedRURNumbers, TPRURAllocations, TPRURNumbers}},
           {AdjacentAllocationTDList, {TIAdjacentAllocations}},
           {GroupTDList, {TIStudentsToClasses, TPGroupsUnavailable}},
           {YardDutyAreaTDList, {TIYardDutyAreaNames, TPYardDutyAreasTeachersUnavailable}},
           {Students(), {TRStudentTimetables}}},
          nullptr);
    case DOM: {
      const TTaskDO task = TaskDO();
      if (task == DRTeacherTotalsReports) {
        const int type = TeacherTypeShownDO();
        return type == 0 ? TeacherDOList : type == 1 ? EmergencyTeacherDOList : nullptr;
      }
      return Find<TTaskDO, TBaseNameList*>(
          task,
          {{AbsenceReasonDOList, {DITeacherAbsenceReasons}},
           {CancelReasonDOList, {DILessonCancellationReasons}},
           {RoomAvailabilityReasonDOList, {DIRoomAvailabilityReasons, DPRoomAvailability}},
           {TeacherDOList, {DITeacherDetails, DPTeachersAbsent, DRTeacherChanges, DRTeacherTimetables, DRBulletinPreview}},
           {EmergencyTeacherDOList, {DIEmergencyTeacherDetails, DREmergencyTeacherTimetables}},
           {PreviousTeacherDOList, {DIPreviousTeacherDetails}},
           {ReminderNoteDOList, {DIReminderNotes}},
           {TeacherActivityDOList, {DPTeacherActivities}},
           {StudentActivityDOList, {DPStudentActivities, DPStudentActivityOrganise, DPStudentsAtActivity,
                                    DRStudentsAtActivities, DRActivityClassLists}},
           {RoomDOList, {DPCancelLessons, DRRoomTimetables}},
           {StudentDOList, {DPAllocateTeacherReplacements, DPReassignRooms, DRStudentTimetables}}},
          nullptr);
    }
    case QV:
      return Find<TTaskQV, TBaseNameList*>(
          TaskQV(),
          {{TeacherQVList, {GRTeacherTimetable, GRTeacherClassLists}},
           {EmergencyTeacherQVList, {GREmergencyTeacherTimetable, GREmergencyTeacherClassLists}},
           {DayQVList, {GRTeachersFree, GRStudentsFree, GRRoomsFree, GRMasterTimetable}},
           {StudentQVList, {GRStudentTimetable, GRStudentTeachers, GRStudentList}},
           {RoomQVList, {GRRoomClassLists, GRRoomTimetables}},
           {ClassNameQVList, {GRClassLists}},
           {RollClassQVList, {GRRollClassClassLists, GRRollClassStudentList, GRRollClassTimetable}},
           {StudentActivityQVList, {GRStudentsAtActivities, GRActivityClassLists}}},
          nullptr);
    case HP: break;
  }
  return nullptr;
}

TBaseNameList* BaseListListType(TListType AListType) {
  switch (ProjectModule()) {
    case SO:
      return Find<TListType, TBaseNameList*>(
          AListType,
          {{StudentSOList, {ltStudentSO, ltStudentAssignSO}},
           {OptionRwSOList, {ltOptionRwSO}},
           {OptionSbSOList, {ltOptionSbSO, ltOptionSbSubGridSO}},
           {OptionGrSOList, {ltOptionGrSO}},
           {LineSOList, {ltLineSO, ltLinesOnGrid, ltLineTagSO}},
           {ClassSOList, {ltClassSO}},
           {TeacherSOList, {ltTeacherSO}},
           {RoomSOList, {ltRoomSO}}},
          nullptr);
    case TD:
      return Find<TListType, TBaseNameList*>(
          AListType,
          {{DayTDList, {ltDayTD}},
           {PeriodTDList, {ltPeriodTD, ltColumnTD, ltTeacherPeriodsUnavTD, ltRoomPeriodsUnavTD}},
           {RollClassTDList, {ltRollClassTD, ltRollClassNoBand, ltRollClassTwoTD}},
           {FacultyTDList, {ltFacultyTD, ltFacultyTagTD, ltFacultyGroupFacultiesTD, ltTeacherFacultiesTD}},
           {FacultyGroupTDList, {ltFacultyGroupTD}},
           {RURTDList, {ltRURTD}},
           {TeacherTDList,
            {ltTeacherTD, ltTeacherFacultyGroupTD, ltTeacherPeriodsOffTD, ltTeachersConsecutivePeriodsTD,
             ltTeacherInFacultyClassTD, ltTeacherNotUnavTD}},
           {RoomTDList, {ltRoomTD}},
           {ClassNameTDList, {ltClassNameTD, ltClassNameFacultyTD, ltSameTeacherFacultyClassesTD}},
           {ClassGroupTDList, {ltMRCGTD, ltClassNameSameFacultyTD, ltRollClassClassNameDO}},
           {GroupTDList, {ltGroupTD, ltGroupMultiClassTD, ltAdjacentAllocationTD}},
           {MeetingTDList, {ltMeetingTD}},
           {UnscheduledDutyTDList, {ltUnscheduledDutyTD}},
           {YardDutyAreaTDList, {ltYardDutyAreaTD}},
           {StudentTDList, {ltStudentTD}},
           {BandTDList, {ltBandSetTD}}},
          nullptr);
    case DOM:
      return Find<TListType, TBaseNameList*>(
          AListType,
          {{YardDutyAreaDOList, {ltYardDutyAreaTD}},
           {RollClassDOList, {ltRollClassDO}},
           {ClassGroupDOList, {ltRollClassClassNameDO}},
           {AbsenceReasonDOList, {ltAbsenceReasonDO}},
           {CancelReasonDOList, {ltCancelReasonDO}},
           {RoomAvailabilityReasonDOList, {ltRoomAvailabilityReasonDO}},
           {TeacherDOList, {ltTeacherDO, ltTeacherAndEmergFreeDO}},
           {EmergencyTeacherDOList, {ltEmergencyTeacherDO}},
           {PreviousTeacherDOList, {ltPreviousTeacherDO}},
           {TeacherActivityDOList, {ltTeacherActivityDO}},
           {EmergencyTeacherActivityDOList, {ltEmergencyTeacherActivityDO}},
           {StudentActivityDOList, {ltStudentActivityDO}},
           {RoomActivityDOList, {ltRoomActivityDO}},
           {RoomDOList, {ltRoomDO}},
           {StudentDOList, {ltStudentDO}}},
          nullptr);
    case QV:
      return Find<TListType, TBaseNameList*>(
          AListType,
          {{DayQVList, {ltDayQV}},
           {TeacherQVList, {ltTeacherQV}},
           {StudentQVList, {ltStudentQV}},
           {RoomQVList, {ltRoomQV}},
           {RollClassQVList, {ltRollClassQV}},
           {ClassNameQVList, {ltClassNameQV}},
           {FacultyQVList, {ltFacultyQV}},
           {EmergencyTeacherQVList, {ltEmergencyTeacherQV}},
           {StudentActivityQVList, {ltStudentActivityQV}}},
          nullptr);
    case HP: break;
  }
  return nullptr;
}

TBaseNameList* BaseList(TListNumber AListNumber) {
  switch (AListNumber) {
    case lnStudentSO: return StudentSOList;
    case lnOptionRwSO: return OptionRwSOList;
    case lnOptionSbSO: return OptionSbSOList;
    case lnOptionGrSO: return OptionGrSOList;
    case lnLineSO: return LineSOList;
    case lnClassSO: return ClassSOList;
    case lnTeacherTD: return Teachers();
    case lnStudentTD: return Students();
    case lnGroupTD: return GroupList();
    case lnClassGroupTD: return ClassGroupList();
    case lnRollClassTD: return RollClassTDList;
    case lnRoomTD: return RoomTDList;
    case lnFacultyTD: return FacultyTDList;
    case lnFacultyGroupTD: return FacultyGroupTDList;
    case lnUnscheduledDutyTD: return UnscheduledDutyTDList;
    case lnClassNameTD: return ClassNameTDList;
    case lnMRCGTD: return MRCGTDList;
    case lnBandTD: return BandTDList;
    case lnDayTD: return DayTDList;
    case lnPeriodTD: return PeriodTDList;
    case lnYardDutySessionTD: return YardDutySessionTDList;
    case lnMeetingTD: return MeetingTDList;
    case lnRURTD: return RURTDList;
    case lnYardDutyAreaTD: return YardDutyAreaTDList;
    case lnSameTeacherTD: return SameTeacherTDList;
    case lnAdjacentAllocationTD: return AdjacentAllocationTDList;
    case lnTeacherFileTD: return TeacherFileTDList;
    case lnStudentFileTD: return StudentFileTDList;
    case lnYearLevelCodes: return YearLevelTDList;
    case lnRollClassDO: return RollClassDOList;
    case lnTeacherDO: return TeacherDOList;
    case lnPeriodDO: return PeriodDOList;
    case lnStudentDO: return StudentDOList;
    case lnEmergencyTeacherDO: return EmergencyTeacherDOList;
    case lnStudentActivityDO: return StudentActivityDOList;
    case lnTeacherActivityDO: return TeacherActivityDOList;
    case lnEmergencyTeacherActivityDO: return EmergencyTeacherActivityDOList;
    case lnRoomActivityDO: return RoomActivityDOList;
    case lnRoomDO: return RoomDOList;
    case lnTeacherAbsenceReasonsDO: return AbsenceReasonDOList;
    case lnLessonCancellationReasonsDO: return CancelReasonDOList;
    case lnRoomAvailabilityReasonsDO: return RoomAvailabilityReasonDOList;
    case lnReminderNotesDO: return ReminderNoteDOList;
    case lnDayQV: return DayQVList;
    case lnPeriodQV: return PeriodQVList;
    case lnTeacherQV: return TeacherQVList;
    case lnStudentQV: return StudentQVList;
    case lnRoomQV: return RoomQVList;
    case lnRollClassQV: return RollClassQVList;
    case lnClassNameQV: return ClassNameQVList;
    case lnUnscheduledDutyQV: return UnscheduledDutyQVList;
    case lnEmergencyTeacherQV: return EmergencyTeacherQVList;
    case lnStudentActivityQV: return StudentActivityQVList;
    default: return nullptr;
  }
}

TBaseNameList* BaseListSort(TSortType ASortType) {
  TBaseNameList* list = nullptr;
  switch (ASortType) {
    case srStudentsSO: list = StudentSOList; break;
    case srOptionsRwSO: list = OptionRwSOList; break;
    case srDaysTD: list = DayTDList; break;
    case srYearLevelsTD: list = YearLevelTDList; break;
    case srRollClassesTD: list = RollClassList(); break;
    case srFacultiesTD: list = FacultyTDList; break;
    case srFacultyGroupsTD: list = FacultyGroupTDList; break;
    case srTeachersTD: list = TeacherTDList; break;
    case srUnscheduledDutiesTD: list = UnscheduledDutyTDList; break;
    case srMeetingsTD: list = MeetingTDList; break;
    case srRoomsTD: list = RoomTDList; break;
    case srMRCGsTD: list = MRCGTDList; break;
    case srRURsTD: list = RURTDList; break;
    case srAdjacentAllocationsTD: list = AdjacentAllocationTDList; break;
    case srSameTeachersTD: list = SameTeacherTDList; break;
    case srStudentsTD: list = StudentTDList; break;
    case srYardDutyAreaTD: list = YardDutyAreaTDList; break;
    case srBandsTD: list = BandTDList; break;
    case srClassNamesTD: list = ClassNameTDList; break;
    case srAbsenceReasonDO: list = AbsenceReasonDOList; break;
    case srCancelReasonDO: list = CancelReasonDOList; break;
    case srRoomAvailablityReasonDO: list = RoomAvailabilityReasonDOList; break;
    case srEmergencyTeachersDO: list = EmergencyTeacherDOList; break;
    case srTeachersDO: list = TeacherDOList; break;
    case srStudentsDO: list = StudentDOList; break;
    case srTeacherActivitiesDO: list = TeacherActivityDOList; break;
    case srStudentActivitiesDO: list = StudentActivityDOList; break;
    case srRoomActivitiesDO: list = RoomActivityDOList; break;
    case srEmergencyTeacherActivitiesDO: list = EmergencyTeacherActivityDOList; break;
    case srNil: break;
  }
  if (!list) ShowInfo("Specify sort type in (BaseCommon) function BaseListSort(ASortType: TSortType): TBaseNameList;");
  return list;
}

bool ObjsEqual(const void* Obj1, const void* Obj2) { return Obj1 && Obj2 && Obj1 == Obj2; }
