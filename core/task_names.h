/*
 * Gives the modules and the tasks of a module their one-byte numbers. A task number means
 * something only together with its module, since each task list starts again at 0: 3 is
 * SIViewFileData in TTaskSO but GRTeacherTimetable in TTaskQV. Value 0 of a task list is its Nil
 * entry. The enums are unscoped, so their names share the global scope and must all differ, and a
 * value turns into an integer index without a cast. A value inserted in the middle shifts the
 * numbers after it; only the end of a list leaves the others alone.
 */
#pragma once
// The modules of the program and the tasks (displays) of each module. The ordinals are fixed: settings
// and per-task tables are indexed by them.
#include <QtGlobal>

// HP is 0, so a zeroed module value reads as HP. The other four modules each have a task list
// below; HP has none, though HPG stands in the QV list. TTeacherTT::NameListFormat switches over
// these values, so a new module needs a case there too, or it goes on with lfNil.
enum TModule : quint8 { HP, SO, TD, DOM, QV };

// After NilS the entries stand in three runs by prefix: SI, SP and SR. Adding a task at the end of
// the SI or SP run would renumber the runs behind it. The prefix also keeps like names apart:
// SRStudentTimetables, TRStudentTimetables and DRStudentTimetables are tasks of three different
// lists.
enum TTaskSO : quint8 {
  NilS, SINotesForm, SIStudentOptionsModule, SIViewFileData, SIParameters, SIStudentNames, SIStudentSort,
  SIStudentsCompareFiles, SISetsSummary, SIAssignStudentsToSets, SIGenderBalance, SIOptionDetails,
  SIStudentPreferencesSummary, SIGlobalChange, SIPreferencesMouse1, SIPreferencesMouse3,
  SIPreferencesKeyboard, SIStudentsNominatingOption, SIStudentsNominatingOptions, SITallies,
  SIConflictMatrix, SIOCNotNominated, SIOCNominated, SILinkPrerequisiteFiles, SIViewPrerequisiteOptions,
  SIAddPrerequisites, SIStudentsPrerequisites, SIOCMoreThan, SIOCLessThan, SIOCEqual, SIOCResources,
  SIOCJoins, SIOCExclusiveJoins, SIOCLineJoins, SIOCLineRestrictions, SIOCSubGridConstraints,
  SPCheckInformation, SPDevelopGrid, SPGridTight, SPEditGridReport, SPStudentsNotEnough, SPMissedOptions,
  SPSuccessRate, SPCheckGrid, SPReserveAssigned, SPAssignedSummary, SPAssignToStudent,
  SPManualAssignClassDetails, SPNotAssignStudents, SPDivideStudents, SPSetsNotAssign, SPSetsDividedClass,
  SPSetsSameClass, SRGridReport, SRGridStudentLists, SRStudentsAssignedClass, SRStudentsAssignedClasses,
  SROptionsAssignedtoStudents, SRStudentsAllOptions, SRStudentClassesbyLine, SRStudentClassesbyPreference,
  SRStudentCourses, SRStudentsAssignedOption, SRTeacherClassesbyLine, SRRoomClassesbyLine, SRTaggedLines,
  SRSameStudentsClasses, SRStudentTimetables, SRTimetableFileClasses, SRTeacherDetails, SRFileStatistics
};

// The numbers of this list pass 127, so a stored one must be read back as an unsigned byte, or the
// last TR entries turn negative. The one-byte type has room up to 255, and an enumerator beyond
// that does not compile.
enum TTaskTD : quint8 {
  NilT, TINotesForm, TITimetableDevelopmentModule, TIViewFileData, TIViewTimetableData, TIParametersGeneral,
  TIDayNames, TIPeriodDetails, TIAllocationPeriodConstraints, TIAllocationSpreadConstraints,
  TIYearLevelCodes, TIRollClassNames, TIFacultyNames, TIFacultyList, TIFacultyGroups, TIFacultyGroupList,
  TITeacherNames, TITeacherList, TITeacherSort, TITeacherLoads, TITeachersCompareFiles, TIMeetings,
  TIUnscheduledDuties, TITeacherFaculties, TITeacherFacultyGroups, TIRoomNames, TIRoomList, TIRoomAllotments,
  TIStudentFiles, TIStudentList, TIStudentFilesImport, TITimetableClassesImport, TIStudentTSort,
  TIStudentDataCheck, TIClassInformation, TIClassInformationShowAll, TIAutoStaff, TIClassDetails,
  TIClassNames, TIMRCGs, TIBands, TIRURs, TISameTeacher, TIAdjacentAllocations, TIGroupsSameColour,
  TIFacultyTags, TITeachersInFaculties, TIClassesInFaculty, TITeacherFacultyLoads,
  TITeacherLoadsOutsideFaculty, TIClassesWithoutTeachers, TIClassesMoreOneTeacher, TICompositeClasses,
  TIRoomsByFaculty, TIClassesToStudents, TIStudentsToClasses, TIStudentsToBands, TIStudentsInCommon,
  TIStudentClassesSummary, TIYardDutyAreaNames, TIYardDutySessionsAndLoads, TIYardDutySessionNames,
  TIRequirements, TPTighteningsByRooms, TPClashMatrix, TPMatchingMatrix, TPMatch3rdRC,
  TPBlockRollClassAllocations, TPBlockRollClassAllocationsTimetableView, TPAutoBlock, TPBlockedRoomsOnOff,
  TPBlockedTeacherAllocations, TPUnscheduledTeachersPre, TPBlockedTeachersOnOff, TPBlockedRoomAllocations,
  TPBlockedMeetingAllocations, TPBlockedRURAllocations, TPBlockedRURNumbers, TPCheckBlockedAllocations,
  TPRollClassAllocations, TPRollClassClashesVertical, TPRollClassClashesVerticalPre,
  TPRollClassClashesHorizontalPre, TPRollClassClashesHorizontal, TPAutoAllocate, TPGroupsUnavailable,
  TPTeacherAllocations, TPUnscheduledTeachers, TPTeachersOnOff, TPTeachersUnavailable, TPRoomsUnavailable,
  TPRoomAllocations, TPRoomsOnOff, TPUnscheduledRooms, TPMeetingAllocations, TPMeetingsUnavailable,
  TPRURAllocations, TPRURNumbers, TPCheckAllocations, TPAutoStaff, TPAutoStaffYD, TPEditTimetable,
  TPEditRoomTimetable, TPEditTeacherTimetable, TPEditTeacherOnOff, TPEditRoomOnOff, TPEditRUROnOff,
  TPAllocateYardDuties, TPYardDutyAreasTeachersUnavailable, TPCheckTimetable, TRMasterTimetables,
  TRFacultyTimetables, TRRURTimetables, TRIndividualRollClassTimetables, TRTeacherTimetables,
  TRIndividualTeacherTimetables, TRUnscheduledTeachers, TRUnscheduledTeachersAllDays, TRTeacherOnOffList,
  TRTeacherPeriods, TRTeacherLoads, TRTeachersAtMeetings, TRMeetingsTimetable, TRRoomTimetables,
  TRIndividualRoomTimetables, TRUnscheduledRooms, TRUnscheduledRoomsAllDays, TRRoomOnOffList,
  TRClassTimetables, TRIndividualClassTimetables, TRClassFrequencyLists, TRClassesMoreOneTeacher,
  TRClassesMoreOneRoom, TRStudentTimetables, TRStudentClassesAllocations, TRTeacherClassLists,
  TRRoomClassLists, TRRollClassClassLists, TRAllClassLists, TRYardDutyTimetable, TRFileStatistics,
  TRTotalLoadStatistics, TRTeacherStatistics, TRRollClassStatistics, TRPublishHistory
};

// These are the tasks of module DOM. Some names differ by their ending only, as DRFileStatistics
// and DRFileStatisticsView, yet each has its own number, so choose by the full name.
enum TTaskDO : quint8 {
  NilD, DINotesForm, DIDailyOrganiserModule, DIViewFileData, DIViewTimetableData, DISelectDate,
  DINewParameters, DICalendarParameters, DITimetableDays, DITimetableDaysSummary, DICycleStartDates,
  DIUnsupervisedClasses, DITeacherAbsenceReasons, DILessonCancellationReasons, DIRoomAvailabilityReasons,
  DITeacherDetails, DIEmergencyTeacherDetails, DIPreviousTeacherDetails, DIStudentList, DIReminderNotes,
  DPTeachersAbsent, DPTeacherActivities, DPEmergencyTeacherActivities, DPAdjustTeacherLoads,
  DPStudentActivities, DPStudentActivityOrganise, DPStudentsAtActivity, DPActivityStudentToTeacherAndRooms,
  DPRoomAvailability, DPRoomActivities, DPCancelLessons, DPCancelYardDuties, DPAllocateTeacherReplacements,
  DPEmergencyTeacherAvailability, DPEmergencyTeacherAvailabilityClassCover, DPGaugeTeacherRequirements,
  DPReassignRooms, DPEditRooms, DPLinkTeacherRooms, DPLinkActivityStudent, DPActivityDates,
  DPStudentAttendanceChanges, DRTeacherLessons, DRCheckLessonReplacements, DRLessonCancellations,
  DRTeacherActivitiesReport, DREmergencyTeacherActivitiesReport, DRStudentActivitiesReport,
  DRStudentsAtActivities, DRActivityClassLists, DRRoomActivitiesReport, DRAbsentTeachers,
  DRReplacementTeachers, DRTeacherChanges, DRUnscheduledTeachers, DRTeacherSummary, DRTeacherTotalsFiles,
  DRTeacherTimetables, DREmergencyTeacherTimetables, DRRoomChanges, DRUnscheduledRooms, DRRoomTimetables,
  DRStudentLessonChanges, DRStudentCalendarActivityDetails, DRStudentTotalsFiles, DRStudentTotalsReports,
  DRTeacherTotalsReports, DRStudentTimetables, DRMasterTimetables, DRBulletinPreview, DRBulletinMessage,
  DRFileStatistics, DRFileStatisticsView, DRTeacherUnCountedRepsCycle, DRPublishedTimetables
};

// The order here is not that of the task tree: GRClassLists is 16 and GRRollClassClassLists 17,
// while the tree has them as branches 11 and 10. Go from a task to its branch through the lookup
// functions and not by arithmetic. Tasks without a branch, such as GRClassListsForAll, give branch
// number 0, which is also the number of the first heading.
enum TTaskQV : quint8 {
  NilG, HPG, GICorvelleModule, GRTeacherTimetable, GREmergencyTeacherTimetable, GRTeachersFree,
  GRClassListsForAll, GRClassListASG, GRClassListClass, GRClassListActivity, GRStudentTimetable,
  GRStudentsFree, GRStudentTeachers, GRTeacherClassLists, GREmergencyTeacherClassLists, GRRoomClassLists,
  GRClassLists, GRRollClassClassLists, GRRollClassStudentList, GRRoomTimetables, GRRoomsFree,
  GRStudentsAtActivities, GRActivityClassLists, GRStudentList, GRMasterTimetable, GRRollClassTimetable,
  GRBulletins, GRBulletinsInWord, GRViewFiles
};
