/*
 * Translates the current module and task into the kinds of list a screen selects by, shows in rows
 * and shows in columns, and into the type of list behind it. Each of the four lookups switches on
 * the module, reads that module's task and searches a fixed table; a few tasks also depend on a
 * tab, a grid column or a teacher type and are settled before the table. The answers are worked
 * out anew at each call and nothing is stored here. The list objects themselves come from
 * FrameHooks(), to which the BaseList functions pass their argument on.
 */
#include "core/base_lists.h"

#include "core/frame_hooks.h"
#include "core/messages.h"
#include "core/project.h"
#include "platform/grid/adv_string_grid.h"

namespace {

// With no project open each of these four answers its module's nil task. The tables do not name
// those values, so a lookup ends in its own nil answer.
TTaskSO TaskSO() { return Project ? Project->GetTaskSO() : NilS; }
TTaskTD TaskTD() { return Project ? Project->GetTaskTD() : NilT; }
TTaskDO TaskDO() { return Project ? Project->GetTaskDO() : NilD; }
TTaskQV TaskQV() { return Project ? Project->GetTaskQV() : NilG; }

// These two read what the forms show at the moment of the call, so an answer built on them can
// change while the task stays the same.
int TeacherTypeShownDO() { return FrameHooks().DRShowTeacherTypeIndex(); }
int SecondFormTabIndex() { return FrameHooks().SecondFormTabIndex(); }

}  // namespace

// Gives the kind of item the user picks to decide what the screen shows. It is independent of the
// row and column kinds: SPAssignToStudent selects by lnStudentSO, has lnOptionGrSO in its rows and
// lnLineSO in its columns.
TListNumber ListNumberTypeSelectFromTask() {
  switch (ProjectModule()) {
    case SO: {
      const TTaskSO task = TaskSO();
      // This task has a selection on one tab only, which a table keyed by task cannot express. Any
      // tab index other than 3 answers lnNil.
      if (task == SIStudentsCompareFiles) return SecondFormTabIndex() == 3 ? lnStudentSO : lnNil;
      // Rows are searched from the top and the first that names the task wins, so a task entered
      // twice would get the earlier value. A task left out gets the nil value given last.
      return TaskTableValue<TTaskSO, TListNumber>(
          task,
          {{lnStudentSO,
            {SIStudentNames, SIStudentPreferencesSummary, SIPreferencesMouse1, SIPreferencesMouse3, SIPreferencesKeyboard,
             SPAssignedSummary, SPAssignToStudent, SROptionsAssignedtoStudents, SRStudentTimetables}},
           {lnOptionSbSO, {SIStudentsNominatingOption, SITallies, SRStudentsAssignedOption}},
           {lnClassSO, {SRStudentsAssignedClass}}},
          lnNil);
    }
    case TD:
      // Whole timetables are selected by day and individual ones by their subject:
      // TRTeacherTimetables gives lnDayTD, with teachers in the rows, while
      // TRIndividualTeacherTimetables gives lnTeacherTD and has no row kind.
      return TaskTableValue<TTaskTD, TListNumber>(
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
      // Taken out of the table because the kind follows the teacher type shown: 0 gives
      // lnTeacherDO, 1 gives lnEmergencyTeacherDO, and any other value gives lnNil.
      if (task == DRTeacherTotalsReports) {
        const int type = TeacherTypeShownDO();
        return type == 0 ? lnTeacherDO : type == 1 ? lnEmergencyTeacherDO : lnNil;
      }
      return TaskTableValue<TTaskDO, TListNumber>(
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
    // For QV the row and column lookups have no table, so this function and ListTypeFromTask are
    // the two that answer for its tasks.
    case QV:
      return TaskTableValue<TTaskQV, TListNumber>(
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
    // HP has no table in any of the four lookups and ends at the nil answer.
    case HP: break;
  }
  return lnNil;
}

// Gives the kind of item that the grid's rows stand for. It can differ from the selection:
// SIStudentsNominatingOption selects an option with lnOptionSbSO and lists students, lnStudentSO.
TListNumber ListNumberTypeRowFromTask() {
  switch (ProjectModule()) {
    case SO:
      // Options come under three kinds, lnOptionRwSO, lnOptionSbSO and lnOptionGrSO.
      // ListTypeFromTask makes the same split, and the option tasks named in both tables agree, so
      // a task moved here has to move there as well.
      return TaskTableValue<TTaskSO, TListNumber>(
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
      // TPRURNumbers shows how the lookups combine: it selects by lnRURTD, has lnRollClassTD in
      // its rows here and lnPeriodTD in its columns. TITeachersCompareFiles selects a teacher but
      // has lnTeacherFileTD in its rows.
      return TaskTableValue<TTaskTD, TListNumber>(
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
      // DRTeacherTotalsReports is absent, so its row kind is lnNil whichever teacher type is
      // shown.
      return TaskTableValue<TTaskDO, TListNumber>(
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
    // QV and HP arrive here and answer lnNil.
    default: break;
  }
  return lnNil;
}

// Gives the kind of item that the columns stand for. Just SO and TD have such tasks, so lnNil is
// the usual answer and means that the columns are not list items.
TListNumber ListNumberTypeColFromTask() {
  switch (ProjectModule()) {
    case SO:
      // These are the same four tasks that have lnOptionGrSO in their rows, so the two entries
      // belong together.
      return TaskTableValue<TTaskSO, TListNumber>(
          TaskSO(), {{lnLineSO, {SPDevelopGrid, SPAssignToStudent, SPNotAssignStudents, SPDivideStudents}}}, lnNil);
    case TD:
      // The allocation screens put periods across and take their subject from the selection:
      // TPTeacherAllocations has lnTeacherTD selected, lnPeriodTD here and no row kind.
      return TaskTableValue<TTaskTD, TListNumber>(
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

// Gives the type of list the task works on, in the separate TListType set. It does not have to
// match the selection kind, so neither can be derived from the other.
TListType ListTypeFromTask() {
  switch (ProjectModule()) {
    case SO:
      // SIPreferencesMouse1 shows the difference: a student is selected, lnStudentSO, but the list
      // is one of options, ltOptionSbSO. SIStudentsCompareFiles is ltStudentSO on any tab,
      // although its selection kind depends on the tab.
      return TaskTableValue<TTaskSO, TListType>(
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
      // Here the list depends on the cell being edited, so this task is settled before the table.
      if (task == TPEditTimetable) {
        // Without an active name pick form there is no list to offer, and the grid is not
        // consulted.
        if (!FrameHooks().NamePickFActive()) return ltNil;
        const TAdvStringGrid* asg = FrameHooks().GetAsg();
        // The columns repeat in threes: column 6 leaves 0 and gives free teachers, 4 leaves 1 and
        // gives class names, 5 leaves 2 and gives rooms. With no grid the remainder is taken as 0,
        // so the answer is ltTeacherFreeTD.
        const int column = asg ? asg->Col() % 3 : 0;
        return column == 0 ? ltTeacherFreeTD : column == 1 ? ltClassNameTD : ltRoomFreeSeatsTD;
      }
      return TaskTableValue<TTaskTD, TListType>(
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
      // The same report as in the selection lookup, but here the tab counts too and the answer is
      // never nil.
      if (task == DRTeacherTotalsReports) {
        const int tab = SecondFormTabIndex();
        // Emergency teachers need type 1 together with tab 0, 3 or 5. Type 1 on tab 2 gives
        // ltTeacherDO, and so does any other type on any tab.
        return TeacherTypeShownDO() == 1 && (tab == 0 || tab == 3 || tab == 5) ? ltEmergencyTeacherDO : ltTeacherDO;
      }
      // DPStudentsAtActivity lists students, ltStudentDO, though it is selected by activity. The
      // two room tasks at the end get different types, ltRoomFreeDO and ltRoomFreeSeatsDO, so they
      // must stay in separate rows.
      return TaskTableValue<TTaskDO, TListType>(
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
      // Shorter than the QV selection table: GRStudentList selects by lnStudentQV but has no entry
      // here, so a caller has to expect ltNil even for a task with a selection.
      return TaskTableValue<TTaskQV, TListType>(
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


// Follows the same tab, column and teacher type as ListTypeFromTask, so the text can go out of
// date without a change of task.
QString ListTypeStrFromTask() { return ListTypeStr(ListTypeFromTask()); }

// This and the next two pass on whatever the hook returns, null included, without the message that
// BaseListSort gives.
TBaseNameList* BaseListTask() { return FrameHooks().BaseListTask(); }

TBaseNameList* BaseListListType(TListType AListType) { return FrameHooks().BaseListListType(AListType); }

TBaseNameList* BaseList(TListNumber AListNumber) { return FrameHooks().BaseList(AListNumber); }

TBaseNameList* BaseListSort(TSortType ASortType) {
  TBaseNameList* list = FrameHooks().BaseListSort(ASortType);
  // The message does not end the call: null is still returned, and the caller has to test for it.
  if (!list) ShowInfo("Specify sort type in (BaseCommon) function BaseListSort(ASortType: TSortType): TBaseNameList;");
  return list;
}

// Compares addresses, not contents. Two null pointers count as unequal, unlike with a plain ==, so
// a true answer also tells the caller that both objects exist.
bool ObjsEqual(const void* Obj1, const void* Obj2) { return Obj1 && Obj2 && Obj1 == Obj2; }
