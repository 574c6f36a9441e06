/*
 * Finds the TBaseNameList that belongs to the current task, a list type, a list number or a sort
 * type, and keeps dependent selections in step when a current number changes. The task and list
 * type lookups switch on ProjectModule() and then search a table for that module; the list number
 * and sort type lookups ignore the module, since the key alone settles the list. All four return
 * nullptr for a key that has no list, so callers have to test the result. ModuleTheNumberChanged
 * works from numbers already stored, so it has to run after the change.
 */
#include "timetable/lists/module_base_lists.h"

#include "core/base_name_list.h"
#include "core/project.h"
#include "core/the_number.h"
#include "daily/model/activity_kinds_do.h"
#include "daily/model/emergency_teacher_do.h"
#include "daily/model/file_lists_do.h"
#include "daily/model/reason_do.h"
#include "daily/model/reg_d.h"
#include "daily/model/teacher_do.h"
#include "options/model/class_so.h"
#include "options/model/line_so.h"
#include "options/model/option_so.h"
#include "options/model/student_so.h"
#include "timetable/model/adjacent_allocation_td.h"
#include "timetable/model/band_td.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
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

namespace {

// Each module has its own task enumeration, hence one reader per module. Without a project the
// reader gives the Nil task, which stands in none of the tables below, so the lookup ends in
// nullptr instead of reading a null Project.
TTaskSO TaskSO() { return Project ? Project->GetTaskSO() : NilS; }
TTaskTD TaskTD() { return Project ? Project->GetTaskTD() : NilT; }
TTaskDO TaskDO() { return Project ? Project->GetTaskDO() : NilD; }
TTaskQV TaskQV() { return Project ? Project->GetTaskQV() : NilG; }

// Called only for the teacher totals reports. Unlike the task readers above it has no fallback, so
// RegD() must give an object by then.
int TeacherTypeShownDO() { return RegD()->fDRShowTeacherTypeIndex; }

// lnTeacherTD, lnStudentTD and the TRStudentTimetables task take their list from these accessors,
// while the sort types and the list type table name TeacherTDList and StudentTDList directly. A
// change in what an accessor returns reaches only the first group.
TBaseNameList* Teachers() { return TeacherList(); }
TBaseNameList* Students() { return StudentList(); }

}  // namespace

// The module picks the table and the module's current task picks the row. With SO active and
// SPEditGridReport as the task, the row of ClassSOList matches and that list is returned. A task
// added to an enumeration has to be entered in a row here as well, or it gets nullptr.
TBaseNameList* ModuleBaseListTask() {
  switch (ProjectModule()) {
    case SO:
      // Each row pairs a list with the tasks that use it, and the last argument is the answer when
      // no row holds the task. The table is built on every call, so the list pointers are read as
      // they stand at that moment; a static table would keep the pointers of the first call.
      return TaskTableValue<TTaskSO, TBaseNameList*>(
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
      // Reports that cover everybody at once go with the days, while the individual ones go with
      // the kind of item they are about: TRTeacherTimetables gives DayTDList, but
      // TRIndividualTeacherTimetables gives TeacherTDList. The same split holds for roll classes,
      // rooms and classes.
      return TaskTableValue<TTaskTD, TBaseNameList*>(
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
    // The braces confine the local task to this case; without them the jump to the later labels
    // would cross its initialisation, which C++ rejects.
    case DOM: {
      const TTaskDO task = TaskDO();
      // This task is handled ahead of the table because its list depends on a setting as well as
      // on the task.
      if (task == DRTeacherTotalsReports) {
        const int type = TeacherTypeShownDO();
        // Type 0 gives the teachers, type 1 the emergency teachers, and another value, such as 2,
        // gives nullptr. The casts bring the branches to the common base pointer type.
        return type == 0 ? static_cast<TBaseNameList*>(TeacherDOList)
                       : type == 1 ? static_cast<TBaseNameList*>(EmergencyTeacherDOList) : nullptr;
      }
      return TaskTableValue<TTaskDO, TBaseNameList*>(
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
      return TaskTableValue<TTaskQV, TBaseNameList*>(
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
    // HP has no table and leaves through the final nullptr. The switch has no default label, so a
    // compiler that checks enumeration switches can point out a module added without a case.
    case HP: break;
  }
  return nullptr;
}

// Works like ModuleBaseListTask, but the key comes from the caller instead of the project. The
// module still matters: ltYardDutyAreaTD gives YardDutyAreaTDList in TD and YardDutyAreaDOList in
// DOM, and ltRollClassClassNameDO also has a row in both. A type of another module finds nothing,
// so ltTeacherSO gives nullptr while TD is active.
TBaseNameList* ModuleBaseListListType(TListType AListType) {
  switch (ProjectModule()) {
    case SO:
      return TaskTableValue<TListType, TBaseNameList*>(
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
      // Several types share a list, so the type cannot be worked out from the result: ltPeriodTD,
      // ltColumnTD and the two unavailability types all give PeriodTDList. A type's name is no
      // sure guide to its list either, as ltAdjacentAllocationTD gives GroupTDList, whereas
      // lnAdjacentAllocationTD gives AdjacentAllocationTDList.
      return TaskTableValue<TListType, TBaseNameList*>(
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
      return TaskTableValue<TListType, TBaseNameList*>(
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
           {StudentDOList, {ltStudentDO, ltStudentAtActivityDO}}},
          nullptr);
    case QV:
      return TaskTableValue<TListType, TBaseNameList*>(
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

// A list number names one list whatever module is active, so lnStudentDO gives StudentDOList even
// in TD. Callers that need a list of the active module have to choose the number accordingly.
TBaseNameList* ModuleBaseList(TListNumber AListNumber) {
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
    // Also catches list numbers added later, which therefore give nullptr without a compiler
    // warning until they get a case.
    default: return nullptr;
  }
}

// Maps a sort type to the list it sorts, independently of the module. The list starts as nullptr,
// which is the answer for srNil and for a value that matches no case.
TBaseNameList* ModuleBaseListSort(TSortType ASortType) {
  TBaseNameList* list = nullptr;
  switch (ASortType) {
    case srStudentsSO: list = StudentSOList; break;
    case srOptionsRwSO: list = OptionRwSOList; break;
    case srDaysTD: list = DayTDList; break;
    case srYearLevelsTD: list = YearLevelTDList; break;
    // The only sort type served by an accessor; lnRollClassTD and the tables above use
    // RollClassTDList itself.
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
  return list;
}

// Carries a changed selection up to what it belongs to: from a grid option to its sub option and
// on to its row option. For a roll class it drops a current class that no longer fits. ANumber is
// used only for lnOptionGrSO; the other cases read the stored selection, so the caller must have
// stored the new number already.
void ModuleTheNumberChanged(int ANumber, TListNumber AListNumber) {
  // Fetched before the switch, whichever list changed, so TheNumberList must exist on every call.
  // Only the pointer is taken here; its number is read later, in the lnOptionSbSO case.
  TTheNumber* optionSub = TheNumberList->Entry(lnOptionSbSO);
  switch (AListNumber) {
    case lnOptionGrSO: {
      const TOptionGrSO* group = OptionGrObj(ANumber);
      // Set even when no group or sub option is found, with OrderNoOf given null, so that the
      // number of the previous choice does not stay behind.
      TheNumberList->SetTheNumber(TBaseName::OrderNoOf(group ? group->GetOptionSb() : nullptr), lnOptionSbSO);
      // The sub option has just changed too, so its row option must follow. If group 7 belongs to
      // sub option 3 of row option 2, this case stores 3 and the next one stores 2.
      [[fallthrough]];
    }
    case lnOptionSbSO: {
      // The number is read only now, because on the way down from lnOptionGrSO it has just been
      // replaced. Reading it before the switch would lead to the row option of the previous sub
      // option. A missing entry counts as number 0.
      const TOptionSbSO* sub = OptionSbObj(optionSub ? optionSub->fTheNumber : 0);
      TheNumberList->SetTheNumber(TBaseName::OrderNoOf(sub ? sub->GetOptionRw() : nullptr), lnOptionRwSO);
      break;
    }
    case lnRollClassTD:
      // Clears the current class when its class group belongs to a roll class other than the
      // current one. The comparison is between objects, and only the pointer is reset; the class
      // itself is not deleted. A class without a class group is left selected, as there is no roll
      // class to compare.
      if (TheClassTDObj && TheClassTDObj->fClassGroup && TheClassTDObj->fClassGroup->fRollClass != TheRollClassTDObj())
        TheClassTDObj = nullptr;
      break;
    default:
      break;
  }
}
