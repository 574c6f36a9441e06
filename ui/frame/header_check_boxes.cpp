/*
 * Declares the header's check boxes as one constant table, creates the boxes that fit the current
 * screen and carries out their clicks. A row ties a module, task, optional tab and box number to a
 * caption, a setting, a condition for being shown and a follow-up action. CreateHeaderCheckBoxes
 * filters the table and passes matching rows to Chk. ChkOnClick finds the row again, stores the
 * new state first, then runs the row's follow-up, which either ends the click or goes on to the
 * rebuild picked by DefaultBoxRebuild. The functions work on the global header, project and
 * settings objects, so they test those for null before use.
 */
#include "ui/frame/header_check_boxes.h"

#include <QCheckBox>
#include <QLabel>

#include "core/grid_utils.h"
#include "core/in_list.h"
#include "options/model/reg_s.h"
#include "options/model/student_file_so.h"
#include "daily/model/calendar_do.h"
#include "daily/model/reg_d.h"
#include "ui/frame/header_controls.h"
#include "ui/frame/header_controls_table.h"
#include "ui/frame/header_form.h"
#include "core/project.h"
#include "ui/frame/task_change.h"
#include "timetable/analysis/match_tables.h"
#include "timetable/model/misc_td.h"
#include "timetable/model/reg_t.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/student_td.h"
#include "timetable/model/yard_duty_td.h"
#include "ui/dialogs/select_item_form.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "ui/grid/list_methods.h"
#include "ui/grid/second_form.h"

namespace {

using A = TBoxAfter;
using W = TShownWhen;

// A box whose click stores it into its setting.
constexpr TCheckBoxRow Box(TModule AModule, int ATask, int ABox, const char* ACaption, const char* AHint,
                           TBoolSetting ASetting, TBoxAfter AAfter = A::Default, TShownWhen AShown = W::Always,
                           int ATab = kAnyTabRow) {
  // The row is filled by position, so the order must match the fields of TCheckBoxRow. The literal
  // true is the stores flag, which lets ChkOnClick write the setting. The last field,
  // createdUnchecked, is left to its default here, which is why the one row that sets it, for
  // DRMasterTimetables, is spelled out in full in the table.
  return {AModule, ATask, ATab, ABox, ACaption, AHint, AShown, ASetting, true, AAfter};
}
// The optional arguments are positional: a row that needs a tab must also write out the action and
// the condition, as the TITeachersCompareFiles row does with A::Default, W::Always, 2.
constexpr TCheckBoxRow BoxT(int ATask, int ABox, const char* ACaption, const char* AHint, TBoolSetting ASetting,
                            TBoxAfter AAfter = A::Default, TShownWhen AShown = W::Always, int ATab = kAnyTabRow) {
  return Box(TD, ATask, ABox, ACaption, AHint, ASetting, AAfter, AShown, ATab);
}
// Same shape as BoxT but for SO. The module is part of a row's key because tasks are kept as plain
// int, and a task number means something only together with its module.
constexpr TCheckBoxRow BoxS(int ATask, int ABox, const char* ACaption, const char* AHint, TBoolSetting ASetting,
                            TBoxAfter AAfter = A::Default, TShownWhen AShown = W::Always, int ATab = kAnyTabRow) {
  return Box(SO, ATask, ABox, ACaption, AHint, ASetting, AAfter, AShown, ATab);
}
// A box some other routine reads; its click only rebuilds. It starts from the setting given, else unchecked.
constexpr TCheckBoxRow ReadBoxT(int ATask, int ABox, const char* ACaption, const char* AHint, TShownWhen AShown,
                                TBoolSetting AState = {}) {
  // With stores false, ChkOnClick leaves the setting alone and goes straight to the default
  // rebuild. For box 1 that is MainList on a memo task, otherwise MainListColRow followed by
  // SuppList. The argument order differs from BoxT: the condition comes before the setting and has
  // no default.
  return {TD, ATask, kAnyTabRow, ABox, ACaption, AHint, AShown, AState, false, A::Default};
}

// Same shape as BoxT but for DOM. Only the first five arguments are required. Leaving out the tab
// gives kAnyTabRow, which matches whatever tab is selected.
constexpr TCheckBoxRow BoxD(int ATask, int ABox, const char* ACaption, const char* AHint, TBoolSetting ASetting,
                            TBoxAfter AAfter = A::Default, TShownWhen AShown = W::Always, int ATab = kAnyTabRow) {
  return Box(DOM, ATask, ABox, ACaption, AHint, ASetting, AAfter, AShown, ATab);
}

// The four rows with this caption store into the same setting, fShowSelectedGroups, so a tick made
// on one of those tasks also holds on the other three.
constexpr const char* kSelectedGroups = "Show selected groups";
constexpr const char* kFirst30 = "First 30 groups only displayed";
// Hint for boxes 4 and 5 of the master, faculty and RUR timetables. CheckBoxesEnabled enforces
// what it says by disabling both boxes while all days are shown.
constexpr const char* kFreeNotAllDays = "Not available when showing all days";
// The rows with this caption share fLoadInMinutes and the condition W::LoadInMinutes, so they
// appear and change together across their tasks.
constexpr const char* kLoadInMinutes = "Show load in minutes";
// One caption but not one setting: SIOCNotNominated and SIOCNominated keep their own flags, while
// the other rows with this caption share fIncludeReservePreferences.
constexpr const char* kIncludeReserves = "Include reserve preferences";
constexpr const char* kIncludeReservesHint = "Include reserve preferences in analysis";
// Used for box 1 of the four SIOC tasks. Each stores into its own setting, and each uses
// EnableBox2ThenOwnSuppList, so box 2 of the task can be used only while this one is ticked.
constexpr const char* kStudentsSuppList = "Students (Supplementary List)";
constexpr const char* kStudentsNeedingReserves = "Students needing reserve preferences";
constexpr const char* kStudentsNeedingReservesHint =
    "Students requiring a reserve preference to meet constraint requirement";
constexpr const char* kShowFileNamesHint = "Show linked file name if prerequisite from that file";
// The rows with this caption share fDITimetableDaysShow. Only the one on DITimetableDays also
// refreshes the buttons, through ButtonsThenDefault.
constexpr const char* kShowTimetableDays = "Show timetable days";
constexpr const char* kDisplayBalloons = "Display balloons";
constexpr const char* kBalloonsLowerPane = "Display balloons (lower pane)";
// The four activity tasks share one setting, so showing details on one of them shows them on all
// four.
constexpr const char* kActivityDetails = "Show activity details";
// The caption covers two settings: DPReassignRooms stores into fDOShowSharedRooms, the report rows
// into fDRShowComposites. The latter is also behind box 4 of DRTeacherChanges, under another
// caption, so a change there carries over to these reports.
constexpr const char* kCompositesAndSharedRooms = "Show composite classes and shared rooms";
// Rows with this caption are shown only with an active date, and the teacher, room and student
// timetables each keep a separate setting.
constexpr const char* kTodaysTimetable = "Today's timetable ONLY";
constexpr const char* kWithoutChanges = "Timetable without changes";
constexpr const char* kYardDutiesOnTimetable = "Yard duties on timetable";
constexpr const char* kCompositesAndClashes = "Composites and clashes";
constexpr const char* kCompositesAndClashesHint = "Show composite classes and clashes";
// Serves as the hint, not the caption, of boxes 1 to 9 of the bulletin preview.
constexpr const char* kInBulletin = "Include in Bulletin";

// clang-format off
const TCheckBoxRow kCheckBoxRows[] = {
  // Zarered Iderovu (the comparison tabs' boxes are the second form's): each task's own reserve and student-list
  // switches
  BoxS(SIStudentsNominatingOption, 1, kIncludeReserves, "", &TRegS::fIncludeReservePreferences),
  BoxS(SIStudentsNominatingOptions, 1, kIncludeReserves, "", &TRegS::fIncludeReservePreferences),
  BoxS(SITallies, 1, kIncludeReserves, kIncludeReservesHint, &TRegS::fIncludeReservePreferences),
  BoxS(SITallies, 2, "Preferences (Supplementary List)", "Show preference nominations of students",
       &TRegS::fShowStudentPreferences, A::OwnSuppList),
  BoxS(SIConflictMatrix, 1, kIncludeReserves, kIncludeReservesHint, &TRegS::fIncludeReservePreferences),
  BoxS(SIOCNotNominated, 1, kStudentsSuppList, "", &TRegS::fOCShowStudentNamesSIOCNotNominated,
       A::EnableBox2ThenOwnSuppList),
  BoxS(SIOCNotNominated, 2, kIncludeReserves, kIncludeReservesHint, &TRegS::fIncludeReservePreferencesSIOCNotNominated,
       A::OwnSuppList),
  BoxS(SIOCNominated, 1, kStudentsSuppList, "", &TRegS::fOCShowStudentNamesSIOCNominated,
       A::EnableBox2ThenOwnSuppList),
  BoxS(SIOCNominated, 2, kIncludeReserves, kIncludeReservesHint, &TRegS::fIncludeReservePreferencesSIOCNominated,
       A::OwnSuppList),
  BoxS(SIOCMoreThan, 1, kStudentsSuppList, "", &TRegS::fOCShowStudentNamesSIOCMoreThan, A::EnableBox2ThenOwnSuppList),
  BoxS(SIOCMoreThan, 2, kStudentsNeedingReserves, kStudentsNeedingReservesHint,
       &TRegS::fRequiresReservePreferencesSIOCMoreThan, A::OwnSuppList),
  BoxS(SIOCEqual, 1, kStudentsSuppList, "", &TRegS::fOCShowStudentNamesSIOCEqual, A::EnableBox2ThenOwnSuppList),
  BoxS(SIOCEqual, 2, kStudentsNeedingReserves, kStudentsNeedingReservesHint,
       &TRegS::fRequiresReservePreferencesSIOCEqual, A::OwnSuppList),
  BoxS(SIAddPrerequisites, 1, "Show file names", kShowFileNamesHint, &TRegS::fSIPrerequisiteShowFilename, A::Default,
       W::PrerequisiteFilesLinked),
  BoxS(SIStudentsPrerequisites, 1, "Show file names", kShowFileNamesHint, &TRegS::fSIPrerequisiteShowFilename,
       A::Default, W::PrerequisiteFilesLinked),

  // the develop grid, assignment and reports
  BoxS(SPDevelopGrid, 1, "Nominated class size (when less than maximum)",
       "Show nominated class size when less than maximum class size", &TRegS::fSPGridNominatedClassSize),
  BoxS(SPDevelopGrid, 2, "Show red triangle details", "Show red triangle details", &TRegS::fShowRedTriangleDetails),
  BoxS(SPAssignedSummary, 1, "Classes Assigned", "", &TRegS::fSPAssignSummaryShowClassesAssigned),
  BoxS(SPAssignedSummary, 2, "All preference nominations", "", &TRegS::fShowAllPrefNominations, A::OwnSuppList),
  BoxS(SPAssignedSummary, 3, "Teachers", "", &TRegS::fShowTeachersInCourseLists),
  BoxS(SPAssignedSummary, 4, "Rooms", "", &TRegS::fShowRoomsInCourseLists),
  BoxS(SPAssignedSummary, 5, "Periods", "", &TRegS::fShowPeriodsInCourseLists),
  BoxS(SRGridReport, 1, "Option code", "Show Option code column", &TRegS::fSRGridReportOptionCode),
  BoxS(SRGridReport, 2, "Class code", "Show Class code column", &TRegS::fSRGridReportClassCode),
  BoxS(SRGridReport, 3, "BOS code", "Show BOS code column", &TRegS::fShowBOSCode),
  BoxS(SRGridReport, 4, "Max class size", "Show maximum class size column", &TRegS::fSRGridReportMaxClassSize),
  BoxS(SRGridReport, 5, "Actual class size", "Show actual class size column", &TRegS::fSRGridReportActualClassSize),
  BoxS(SRGridReport, 6, "Roll Class", "Show roll class column", &TRegS::fSRGridReportRollClass),
  BoxS(SRGridReport, 7, "Teacher", "Show teacher column", &TRegS::fShowTeachersInCourseLists),
  BoxS(SRGridReport, 8, "Room", "Show room column", &TRegS::fShowRoomsInCourseLists),
  BoxS(SRGridReport, 9, "Periods", "Show periods column", &TRegS::fShowPeriodsInCourseLists),
  BoxS(SROptionsAssignedtoStudents, 1, "All preference nominations", "Include preference nominations not assigned",
       &TRegS::fShowAllPrefNominations),
  BoxS(SROptionsAssignedtoStudents, 2, "Teachers", "", &TRegS::fShowTeachersInCourseLists),
  BoxS(SROptionsAssignedtoStudents, 3, "Rooms", "", &TRegS::fShowRoomsInCourseLists),
  BoxS(SROptionsAssignedtoStudents, 4, "Periods", "", &TRegS::fShowPeriodsInCourseLists),
  BoxS(SRStudentClassesbyLine, 1, "Show teachers", "", &TRegS::fShowTeachersClassesByLine),
  BoxS(SRStudentClassesbyLine, 2, "Show rooms", "", &TRegS::fShowRoomsClassesByLine),
  BoxS(SRStudentClassesbyPreference, 1, "Show teachers", "", &TRegS::fShowTeachersClassesByPref),
  BoxS(SRStudentClassesbyPreference, 2, "Show rooms", "", &TRegS::fShowRoomsClassesByPref),
  BoxS(SRStudentsAssignedOption, 1, "Class", "", &TRegS::fSRStudentsInOptionsShowClass),
  BoxS(SRStudentTimetables, 2, "Transpose timetable", "", &TRegS::fTransposeStudentTimetable),
  BoxS(SRStudentTimetables, 3, "Show class clashes", "", &TRegS::fShowClassClashes),
  BoxS(SRStudentTimetables, 4, "Items on one row", "", &TRegS::fOneRowTT),

  // Duzivaruz Aduvirerada: information stage
  BoxT(TITeacherLoads, 1, "Sort list under-allotted load order", "", &TRegT::fSortTeachersOnUnderAllotedLoadOrder),
  BoxT(TITeachersCompareFiles, 1, "Short list differences", "", &TRegT::fTITeacherCompareShortListDifferences,
       A::Default, W::Always, 2),
  ReadBoxT(TIStudentList, 1, "Short list students with duplicate codes", "", W::DuplicateStudentCodes),
  BoxT(TIStudentDataCheck, 1, "Show file location", "", &TRegT::fShowFileLocation),
  BoxT(TIClassNames, 1, "Teacher codes", "Show teacher codes", &TRegT::fTIClassNamesShowTeacherCodes),
  BoxT(TIClassNames, 2, kLoadInMinutes, "", &TRegT::fLoadInMinutes, A::Default, W::LoadInMinutes),
  BoxT(TITeachersInFaculties, 1, "Transpose", "Faculties in columns", &TRegT::fTIStaffingFacultyTeachersTranspose),
  BoxT(TIClassesInFaculty, 1, "Transpose", "Faculties in columns", &TRegT::fTIStaffingFacultyClassesTranspose,
       A::EnableBox2AndButtonsThenDefault),
  BoxT(TIClassesInFaculty, 2, "Freeze unassigned column", "", &TRegT::fTIClassesInFacultyFreezeUnassignedCol,
       A::FreezeUnassignedColumn),
  BoxT(TITeacherFacultyLoads, 1, "Show classes of selected teachers in one column", "",
       &TRegT::fTITeacherFacultyLoadsClassesCol),
  BoxT(TIClassesWithoutTeachers, 1, "Include classes not assigned to faculties", "",
       &TRegT::fIncludeClassesNotInFaculties),
  BoxT(TIRequirements, 1, "Report Columns Only", "", &TRegT::fTIRemoveRequirementColumns),
  BoxT(TIRequirements, 2, "Remove Achieved Items", "", &TRegT::fTIRemoveRequirementAchieved),
  BoxT(TIRequirements, 3, "Remove \"App\" and \"Alt\" Items", "", &TRegT::fTIRemoveRequirementApporAlt),
  BoxT(TIRequirements, 4, "Remove Data Not Completed Items", "", &TRegT::fTIRemoveRequirementDataNotCompleted),

  // processing stage
  BoxT(TPBlockRollClassAllocationsTimetableView, 1, "Show unique columns only", "",
       &TRegT::fTPBlockRollClassAllocationsTimetableViewUniqueColumns),
  BoxT(TPBlockedRoomsOnOff, 1, kSelectedGroups, kFirst30, &TRegT::fShowSelectedGroups),
  BoxT(TPBlockedTeachersOnOff, 1, kSelectedGroups, kFirst30, &TRegT::fShowSelectedGroups),
  BoxT(TPRollClassAllocations, 1, "Average colour spread", "", &TRegT::fTPAverageColourSpread),
  ReadBoxT(TPAutoAllocate, 1, "Lock all auto allocations", "", W::Always),
  BoxT(TPAutoAllocate, 2, "Auto allocate groups in 3 phases",
       "The 3 phases are the groups from top Roll Class, multi Class Groups and single Class Groups ",
       &TRegT::fTPAutoAllocateTrials, A::Default, W::NinePointOne),
  BoxT(TPGroupsUnavailable, 1, "Show same day periods on one row",
       "Use if reasons unavailable same for all periods in same day (Note: Groups unavailable all day are always "
       "shown on one row and take the same unavailable reason)",
       &TRegT::fTPGroupsUnavailableDaySameRow),
  BoxT(TPTeachersOnOff, 1, "Compress", "", &TRegT::fCompressTeacherOnOffDisplay),
  BoxT(TPTeachersOnOff, 2, kSelectedGroups, kFirst30, &TRegT::fShowSelectedGroups),
  BoxT(TPTeachersOnOff, 3, "Show edits", "", &TRegT::fShowTeacherOnOffEdits),
  BoxT(TPRoomsOnOff, 1, "Compress", "", &TRegT::fCompressRoomOnOffDisplay),
  BoxT(TPRoomsOnOff, 2, kSelectedGroups, kFirst30, &TRegT::fShowSelectedGroups),
  BoxT(TPAllocateYardDuties, 1, "One yard duty per day",
       "Only one yard duty per day per teacher (applies to auto staffing of yards duties)",
       &TRegT::fTPYardDutyOnePerDay),
  BoxT(TPAllocateYardDuties, 2, "Exclude sessions between teaching lessons",
       "Exclude sessions between teaching lessons per teacher (applies to auto staffing of yards duties)",
       &TRegT::fTPYardDutyExcludeBetweenLessons),
  BoxT(TPAllocateYardDuties, 3, "YD Load", "Show yard duty load", &TRegT::fTPYardDutyShowHideYDLoadColumn),
  BoxT(TPAllocateYardDuties, 4, "No YD", "Show number of yard duties allocated",
       &TRegT::fTPYardDutyShowHideNoYDColumn),
  BoxT(TPAllocateYardDuties, 5, "Max YD Load", "Show maximum yard duty load",
       &TRegT::fTPYardDutyShowHideMaxYDLoadColumn),
  BoxT(TPAllocateYardDuties, 6, "YD remaining", "Show yard duty load reamining (before reaching maximumum)",
       &TRegT::fTPYardDutyShowHideYDRemainingColumn),
  BoxT(TPAllocateYardDuties, 7, "All days", "Show all days", &TRegT::fTPYardDutyShowAllDays,
       A::SelectPaneThenDefault),
  BoxT(TPCheckTimetable, 1, "Exclude entries repeated for day and period", "",
       &TRegT::fTPCheckTimetableExclDuplicates),
  BoxT(TPCheckTimetable, 2, "Exclude entries for composite classes and shared rooms", "",
       &TRegT::fTPCheckTimetableExclSharedTeachersAndRooms),

  // reports
  BoxT(TRMasterTimetables, 1, "Year Level", "Year level to replace roll class", &TRegT::fYearLevelMasterTT),
  BoxT(TRMasterTimetables, 2, "All days", "Show all days", &TRegT::fAllDaysOnPageMasterTT,
       A::AllDaysRuleThenDefault),
  BoxT(TRMasterTimetables, 3, "MRCG names", "Show MRCG names under class details", &TRegT::fTRMasterTTMRCGNames),
  BoxT(TRMasterTimetables, 4, "Append free teachers", kFreeNotAllDays, &TRegT::fUnschedTeachersMasterTT),
  BoxT(TRMasterTimetables, 5, "Append free rooms", kFreeNotAllDays, &TRegT::fUnschedRoomsMasterTT),
  BoxT(TRFacultyTimetables, 1, "Year Level", "Year level to replace roll class", &TRegT::fYearLevelFacultyTT),
  BoxT(TRFacultyTimetables, 2, "All days", "Show all days", &TRegT::fAllDaysOnPageFacultyTT,
       A::AllDaysRuleThenDefault),
  BoxT(TRFacultyTimetables, 3, "Compress vertically", "Remove rows with no entries",
       &TRegT::fCompressFacultyTTVertical),
  BoxT(TRFacultyTimetables, 4, "Append free teachers", kFreeNotAllDays, &TRegT::fUnschedTeachersFacultyTT),
  BoxT(TRFacultyTimetables, 5, "Append free rooms", kFreeNotAllDays, &TRegT::fUnschedRoomsfacultyTT),
  BoxT(TRRURTimetables, 1, "Year Level", "Year level to replace roll class", &TRegT::fYearLevelRURTT),
  BoxT(TRRURTimetables, 2, "All days", "Show all days", &TRegT::fAllDaysOnPageRURTT, A::AllDaysRuleThenDefault),
  BoxT(TRRURTimetables, 3, "Compress vertically", "Remove rows with no entries", &TRegT::fCompressRURTTVertical),
  BoxT(TRRURTimetables, 4, "Append free teachers", kFreeNotAllDays, &TRegT::fUnschedTeachersRURTT),
  BoxT(TRRURTimetables, 5, "Append free rooms", kFreeNotAllDays, &TRegT::fUnschedRoomsRURTT),
  BoxT(TRIndividualRollClassTimetables, 1, "MRCG names", "Show MRCG names in place of class details",
       &TRegT::fTRMasterTTMRCGNames),
  BoxT(TRIndividualTeacherTimetables, 1, "Yard duties", "", &TRegT::fTRIndivTeacherTTShowYardDuty, A::Default,
       W::YardDutyAreas),
  BoxT(TRIndividualTeacherTimetables, 2, "Include Supplementary List in printout", "", &TRegT::fPrintShowTeacherLoads),
  BoxT(TRIndividualTeacherTimetables, 3, "Load detail (Supplementary List)", "", &TRegT::fTRIndivTeacherTTLoadDetails,
       A::OwnSuppList),
  BoxT(TRIndividualTeacherTimetables, 4, "Show composites and clashes", "", &TRegT::fTRIndivTeacherTTClashes),
  BoxT(TRTeacherOnOffList, 1, "Compress", "", &TRegT::fCompressTeacherOnOffDisplay),
  BoxT(TRTeacherLoads, 1, kLoadInMinutes, "", &TRegT::fLoadInMinutes, A::Default, W::LoadInMinutes),
  BoxT(TRIndividualRoomTimetables, 1, "Show shared rooms and clashes", "", &TRegT::fTRIndivRoomTTClashes),
  BoxT(TRRoomOnOffList, 1, "Compress", "", &TRegT::fCompressRoomOnOffDisplay),
  BoxT(TRClassFrequencyLists, 1, "Display by Roll Class", "", &TRegT::fTRClassFrequencyListbyGroup),
  BoxT(TRClassFrequencyLists, 2, kLoadInMinutes, "", &TRegT::fLoadInMinutes, A::Default, W::LoadInMinutes),
  BoxT(TRStudentTimetables, 1, "Show class clashes", "", &TRegT::fShowClassClashes),
  BoxT(TRStudentClassesAllocations, 1, kLoadInMinutes, "", &TRegT::fLoadInMinutes, A::Default, W::LoadInMinutes),
  BoxT(TRTeacherClassLists, 1, "Information stage", "", &TRegT::fTRStatisticsInfoStage),
  BoxT(TRRoomClassLists, 1, "Information stage", "", &TRegT::fTRStatisticsInfoStage),
  BoxT(TRRollClassClassLists, 1, "Information stage", "", &TRegT::fTRStatisticsInfoStage),
  BoxT(TRAllClassLists, 1, "Information stage", "", &TRegT::fTRStatisticsInfoStage),
  BoxT(TRTeacherStatistics, 1, "Information stage", "", &TRegT::fTRStatisticsInfoStage),
  BoxT(TRRollClassStatistics, 1, "Information stage", "", &TRegT::fTRStatisticsInfoStage),
  BoxT(TRYardDutyTimetable, 1, "All days", "Show all days", &TRegT::fAllDaysOnPageTTYD, A::SelectPaneThenDefault),
  BoxT(TRYardDutyTimetable, 2, "Transpose", "Transpose", &TRegT::fshowYardDutyTimetableTranspose),
  BoxT(TRPublishHistory, 1, "Hide missing files", "", &TRegT::fTRPublishHistoryHideDeletedFiles),

  // Dazer Ovurududo: information stage
  BoxD(DISelectDate, 1, kShowTimetableDays, "Show timetable", &TRegD::fDITimetableDaysShow),
  BoxD(DPActivityDates, 1, kShowTimetableDays, "Show timetable", &TRegD::fDITimetableDaysShow),
  BoxD(DITimetableDays, 1, kShowTimetableDays, "Show timetable days after closure days have been set",
       &TRegD::fDITimetableDaysShow, A::ButtonsThenDefault),
  BoxD(DICycleStartDates, 1, kShowTimetableDays, "Show timetable", &TRegD::fDITimetableDaysShow),
  BoxD(DIReminderNotes, 1, "Combine multiple notes", "", &TRegD::fDIShowMultipleReminders),

  // processing stage
  BoxD(DPTeachersAbsent, 1, "Show teacher absence reason", "", &TRegD::fDPTeacherAbsencesShowCodes),
  BoxD(DPTeachersAbsent, 2, kDisplayBalloons, "", &TRegD::fDPTeacherAbsencesShowBalloon),
  BoxD(DPTeacherActivities, 1, kActivityDetails, "", &TRegD::fDPShowActivitiyDetail),
  BoxD(DPEmergencyTeacherActivities, 1, kActivityDetails, "", &TRegD::fDPShowActivitiyDetail),
  BoxD(DPStudentActivities, 1, kActivityDetails, "", &TRegD::fDPShowActivitiyDetail),
  BoxD(DPRoomActivities, 1, kActivityDetails, "", &TRegD::fDPShowActivitiyDetail),
  BoxD(DPRoomAvailability, 1, "Show room availability reason", "", &TRegD::fDPRoomAvailabilityShowCodes),
  BoxD(DPRoomAvailability, 2, kDisplayBalloons, "", &TRegD::fDPRoomAvailabilityShowBalloon),
  BoxD(DPCancelLessons, 1, "Warn if cancelling lesson in MRCG", "", &TRegD::fDPCancelLessonMRCGWarn),
  BoxD(DPCancelLessons, 2, "Warn if cancelling a composite class", "", &TRegD::fDPCancelLessonCompositeWarn),
  BoxD(DPAllocateTeacherReplacements, 1, "Show classes with no replacement", "Top Grid",
       &TRegD::fDPReplacementsNoReplacementsOnly),
  BoxD(DPAllocateTeacherReplacements, 2, kBalloonsLowerPane, "", &TRegD::fDPAllocateTeacherReplacementsShowBalloon),
  BoxD(DPAllocateTeacherReplacements, 3, "Show composite classes", "", &TRegD::fDOShowCompositeClasses),
  BoxD(DPEmergencyTeacherAvailability, 1, "Show day load", "", &TRegD::fDPEmergencyTeacherAvailShowLoad),
  BoxD(DPReassignRooms, 1, "Show classes with no assigned room", "", &TRegD::fDPReassignRoomIncludeNoRoomClasses),
  BoxD(DPReassignRooms, 2, kBalloonsLowerPane, "", &TRegD::fDPReassignRoomsShowBalloon),
  BoxD(DPReassignRooms, 3, kCompositesAndSharedRooms, "", &TRegD::fDOShowSharedRooms),

  // reports
  BoxD(DRReplacementTeachers, 1, kCompositesAndSharedRooms, "", &TRegD::fDRShowComposites),
  BoxD(DRTeacherChanges, 1, "Show student attendance lists", "", &TRegD::fDRTeacherChangesStudentLists),
  BoxD(DRTeacherChanges, 2, "Show teacher lesson cancellations", "", &TRegD::fDRTeacherChangesLessonCancellations),
  BoxD(DRTeacherChanges, 3, "Show emergency teachers only", "", &TRegD::fDRTeacherChangesEmergTeachersOnly),
  BoxD(DRTeacherChanges, 4, "Show composite classes separately", "", &TRegD::fDRShowComposites),
  BoxD(DRTeacherSummary, 1, "Show lessons only", "", &TRegD::fDRShowTeacherLessonsOnly),
  BoxD(DRTeacherTimetables, 1, kTodaysTimetable, "", &TRegD::fDisplayTeacherTodaysTimetable, A::Default,
       W::ActiveDate),
  BoxD(DRTeacherTimetables, 2, kYardDutiesOnTimetable, "", &TRegD::fShowTeacherTimetableYardDuties),
  BoxD(DRTeacherTimetables, 3, kWithoutChanges, "", &TRegD::fDisplayTeacherTimetableWithoutChanges, A::Default,
       W::ActiveDate),
  BoxD(DRTeacherTimetables, 4, kCompositesAndClashes, kCompositesAndClashesHint,
       &TRegD::fShowTeacherCompositesAndClashes),
  BoxD(DREmergencyTeacherTimetables, 2, kYardDutiesOnTimetable, "", &TRegD::fShowEmergencyTeacherTimetableYardDuties),
  BoxD(DREmergencyTeacherTimetables, 4, kCompositesAndClashes, kCompositesAndClashesHint,
       &TRegD::fShowEmergencyTeacherCompositesAndClashes),
  BoxD(DRRoomChanges, 1, kCompositesAndSharedRooms, "", &TRegD::fDRShowComposites),
  BoxD(DRRoomTimetables, 1, kTodaysTimetable, "", &TRegD::fDisplayRoomTodaysTimetable, A::Default, W::ActiveDate),
  BoxD(DRRoomTimetables, 2, kWithoutChanges, "", &TRegD::fDisplayRoomTimetableWithoutChanges, A::Default,
       W::ActiveDate),
  BoxD(DRRoomTimetables, 3, "Shared rooms and clashes", "Show shared rooms and clashes",
       &TRegD::fShowSharedRoomsAndClashes),
  BoxD(DRRoomTimetables, 4, kYardDutiesOnTimetable, "", &TRegD::fShowRoomTimetableYardDuties),
  BoxD(DRStudentTimetables, 1, kTodaysTimetable, "", &TRegD::fDisplayStudentTodaysTimetable, A::Default,
       W::ActiveDate),
  BoxD(DRStudentTimetables, 2, kWithoutChanges, "", &TRegD::fDisplayStudentTimetableWithoutChanges, A::Default,
       W::ActiveDate),
  BoxD(DRStudentTimetables, 3, "Clashes", "Show timetable clashes", &TRegD::fShowStudentTimetableClashes),
  BoxD(DRStudentTimetables, 4, kYardDutiesOnTimetable, "", &TRegD::fShowStudentTimetableYardDuties),
  {DOM, DRMasterTimetables, kAnyTabRow, 1, "Display without today's changes", "", W::Always,
   &TRegD::fDisplayMasterTimetableWithoutChanges, true, A::Default, true},
  BoxD(DRTeacherTotalsReports, 1, "Include uncounted and in lieu replacements", "",
       &TRegD::fDRTeacherTotalsReportsUncountedReplacements, A::Default, W::Always, 3),
  BoxD(DRTeacherTotalsReports, 2, "Sort by replacement teacher", "",
       &TRegD::fDRTeacherTotalsReportsSortReplacementTeacher, A::Default, W::Always, 3),
  BoxD(DRBulletinPreview, 1, "Teacher Absences", kInBulletin, &TRegD::fDRBulletinTeachersAbsences),
  BoxD(DRBulletinPreview, 2, "Emergency Teachers", kInBulletin, &TRegD::fDRBulletinEmergTeachers),
  BoxD(DRBulletinPreview, 3, "Lesson Cancellations", kInBulletin, &TRegD::fDRBulletinlessonCancellations),
  BoxD(DRBulletinPreview, 4, "Teacher Activities", kInBulletin, &TRegD::fDRBulletinTeacherActivities),
  BoxD(DRBulletinPreview, 5, "Student Activities", kInBulletin, &TRegD::fDRBulletinStudentActivities),
  BoxD(DRBulletinPreview, 6, "Student Attendance Changes", kInBulletin, &TRegD::fDRBulletinStudentAttendanceChanges),
  BoxD(DRBulletinPreview, 7, "Replacement Teachers", kInBulletin, &TRegD::fDRBulletinTeacherReplacements),
  BoxD(DRBulletinPreview, 8, "Room Changes", kInBulletin, &TRegD::fDRBulletinRoomChanges),
  BoxD(DRBulletinPreview, 9, "Messages", kInBulletin, &TRegD::fDRBulletinMessages),
  BoxD(DRBulletinPreview, 10, kCompositesAndSharedRooms, "", &TRegD::fDRShowComposites),
};
// clang-format on

bool Shown(TShownWhen AWhen) {
  // Conditions that look at a global object test its pointer first, so a box whose data is not
  // loaded is left out instead of causing a null access. The answer is taken when the boxes are
  // created; a later change in the data shows only after CreateHeaderCheckBoxes runs again.
  switch (AWhen) {
    case W::Always: return true;
    // With fLoadMinutes at 0 the box is not offered; a value of 1 or more brings it up.
    case W::LoadInMinutes: return MiscTD && MiscTD->fLoadMinutes > 0;
    case W::DuplicateStudentCodes: return StudentTDList && StudentTDList->IfDuplicateCodes();
    case W::NinePointOne: return NinePointOneTD;
    case W::YardDutyAreas: return YardDutyAreaTDList && YardDutyAreaTDList->Count() > 0;
    // A date of 0 stands for no active date, and the boxes that depend on the day's changes are
    // then left out.
    case W::ActiveDate: return CalDO && CalDO->GetActiveDate() != 0;
    case W::PrerequisiteFilesLinked: return PrerequisiteFileList && PrerequisiteFileList->Count() > 1;  // after the open file
  }
  // Reached only by a value that has no case above. A condition added to TShownWhen without a case
  // here would therefore hide its rows.
  return false;
}

// Shares its name with the row builder above and is told apart by its arguments. ChkSlot gives the
// address of the header's pointer for that number, so there are two levels to test: no slot at
// all, or a slot whose box has not been created. Both give null, as does a missing header, and
// callers must check for it.
QCheckBox* Box(THeaderF* AHeader, int ABox) {
  QCheckBox** slot = AHeader ? AHeader->ChkSlot(ABox) : nullptr;
  return slot ? *slot : nullptr;
}

// All days shown: the select-item pane closes and the current-item label empties; otherwise the pane
// shows the days again.
void SelectPaneForDays(bool AAllDays) {
  // Only the pane and its label are arranged here. Both callers in ChkOnClick go on to the default
  // rebuild, which brings the lists into line.
  if (!AAllDays) {
    ShowSelectItem(ltDayTD, true);
    return;
  }
  // The pane is looked up and may not exist, in which case there is nothing to hide. It is hidden,
  // not destroyed, so it can be shown again when the box is unticked.
  if (TSelectItemF* pane = GetSelect()) pane->hide();
  // The label is emptied because a single selected day no longer describes what is displayed.
  // Header and label are tested separately since either may be absent.
  if (THeaderF* header = GetHeader(); header && header->lblSelectedItem) header->lblSelectedItem->clear();
}

// Decides whether box 3 of the master timetable can be used. A missing list and an empty list both
// count as all included, and the first class left out settles the answer as false.
bool AllRollClassesIncluded() {
  if (!RollClassTDList) return true;
  for (const TBaseName* rollClass : *RollClassTDList)
    if (!rollClass->GetIncluded()) return false;
  return true;
}

// Carries out the choice made by DefaultBoxRebuild. Where two routines are named they run in the
// order of the enumerator's name, so the main list is redone before the supplementary list.
void Rebuild(TBoxRebuild ARebuild) {
  switch (ARebuild) {
    case TBoxRebuild::None: return;
    case TBoxRebuild::MainList: return MainList();
    case TBoxRebuild::MainListColRow: return MainListColRow();
    case TBoxRebuild::MainListColRowThenSuppList:
      MainListColRow();
      return SuppList();
    case TBoxRebuild::SuppList: return SuppList();
    case TBoxRebuild::MainListThenMainListColRow:
      MainList();
      return MainListColRow();
  }
}

}  // namespace

// Returns a view of the static table, not a copy: the rows live as long as the program and the
// caller must not free them. The cast to int is needed because braces do not allow the narrowing
// from size_t.
TRows<TCheckBoxRow> HeaderCheckBoxRows() { return {kCheckBoxRows, int(std::size(kCheckBoxRows))}; }

// Depends on its arguments alone, so the choice can be checked without a window. AMemoTask matters
// only for boxes 1 and 2; from box 3 on, the module and task decide. Rows whose action ends the
// click in ChkOnClick never get this far, such as box 2 of SPAssignedSummary.
TBoxRebuild DefaultBoxRebuild(TModule AModule, int ATask, int ABox, bool AMemoTask) {
  using R = TBoxRebuild;
  // Boxes 3, 4 and 5 of this task (teachers, rooms, periods) redo just the supplementary list. The
  // module is compared as well because the task number alone could equal that of a task in another
  // module.
  const bool assignedSummary = AModule == SO && ATask == SPAssignedSummary;
  switch (ABox) {
    case 1: return AMemoTask ? R::MainList : R::MainListColRowThenSuppList;
    case 2: return AMemoTask ? R::MainList : R::MainListColRow;
    case 3:
      if (AModule == SO) return assignedSummary ? R::SuppList : R::MainListColRow;
      // For this module box 3 rebuilds only on the tasks listed. On others the result is None: the
      // click stores the setting and nothing is redrawn. A new DOM row for box 3 that must redraw
      // at once has to be added to the list.
      if (AModule == DOM)
        return In(TTaskDO(ATask), {DPAllocateTeacherReplacements, DPReassignRooms, DRTeacherChanges, DRTeacherTimetables,
                          DRRoomTimetables, DRStudentTimetables})
                   ? R::MainList
                   : R::None;
      // What is left for box 3 here are the TD tasks, since SO and DOM have already returned.
      return R::MainListColRow;
    case 4:
      if (assignedSummary) return R::SuppList;
      // DRTeacherChanges is the one task whose box 4 runs both main list routines, MainList first.
      return AModule == DOM && ATask == DRTeacherChanges ? R::MainListThenMainListColRow : R::MainListColRow;
    case 5: return assignedSummary ? R::SuppList : R::MainListColRow;
    // Boxes numbered 6 and up land here, for example those of TPAllocateYardDuties and
    // SRGridReport.
    default: return R::MainListColRow;
  }
}

// Works in two passes: first the matching boxes are made, then the ones that depend on another box
// or on the data are enabled or disabled. The second pass must come last because it looks the
// boxes up in the header and skips those it does not find.
void CreateHeaderCheckBoxes() {
  if (!Project || !GetHeader()) return;
  const TModule module = ProjectModule();
  const int task = HeaderCurrentTask();
  const int tab = SecondFormTabIndex();
  for (const TCheckBoxRow& row : HeaderCheckBoxRows()) {
    // A row has to match module and task, and also the tab unless it is kAnyTabRow. For example,
    // the DRTeacherTotalsReports rows carry tab 3, so with tab index 2 they are skipped and with 3
    // they go on to the Shown test.
    if (row.module != module || row.task != task || (row.tab != kAnyTabRow && row.tab != tab) || !Shown(row.shown))
      continue;
    const bool* state = row.state.Ref();
    // The box starts ticked only if the row has a setting, that setting is true and the row is not
    // marked createdUnchecked. So the DRMasterTimetables box starts empty even when its stored
    // flag is true. Captions and hints are decoded as UTF-8, so a non-ASCII literal in the table
    // must be in that encoding.
    Chk(row.box, QString::fromUtf8(row.caption), QString::fromUtf8(row.hint), state && *state && !row.createdUnchecked);
  }
  // The module is tested before the cast, since the number names a TTaskTD only when the project
  // is in TD.
  if (module == TD && In(TTaskTD(task), {TRMasterTimetables, TRFacultyTimetables, TRRURTimetables}))
    CheckBoxesEnabled();
  // A second box that only matters while the first is checked.
  const TCheckBoxRow* first = FindCheckBoxRow(module, task, tab, 1);
  // Brings box 2 to the state a click on box 1 would give it. With box 1 unticked, box 2 is greyed
  // but keeps its own tick, so its choice is there again when box 1 is ticked.
  if (first && first->after == A::EnableBox2ThenOwnSuppList)
    if (QCheckBox* box1 = Box(GetHeader(), 1), *box2 = Box(GetHeader(), 2); box1 && box2)
      box2->setEnabled(box1->isChecked());
}

// Sets what can be used on the three combined timetable reports. It runs after the boxes are
// created and again when All days is clicked, and on other tasks it does nothing, so it can be
// called freely.
void CheckBoxesEnabled() {
  THeaderF* header = GetHeader();
  if (!header || !RegT || !Project || ProjectModule() != TD) return;
  const TTaskTD task = Project->fTaskTD;
  if (!In(task, {TRMasterTimetables, TRFacultyTimetables, TRRURTimetables})) return;
  // Only the master timetable's box 3 (MRCG names) depends on the roll classes: one class left out
  // disables it. On the other two tasks box 3 compresses the rows and must stay untouched, hence
  // the test of the task.
  if (QCheckBox* box3 = Box(header, 3); box3 && task == TRMasterTimetables) box3->setEnabled(AllRollClassesIncluded());
  // Boxes 4 and 5 append the free teachers and free rooms on all three tasks, and they are
  // available only when not all days are on the page. Their ticks are kept while they are
  // disabled.
  const bool freeLists = !RegT->AllDaysOnPageTT();
  if (QCheckBox* box4 = Box(header, 4)) box4->setEnabled(freeLists);
  if (QCheckBox* box5 = Box(header, 5)) box5->setEnabled(freeLists);
}

// Finds the All days box by its action, not by its number, because the number varies: box 7 on
// TPAllocateYardDuties, 2 on the master timetable, 1 on TRYardDutyTimetable. It reads the stored
// setting, so the box itself need not exist. A new All days row must use one of these two actions
// to be recognised here.
bool AllDaysShown() {
  if (!Project) return false;
  const TModule module = ProjectModule();
  const int task = HeaderCurrentTask();
  for (const TCheckBoxRow& row : HeaderCheckBoxRows())
    if (row.module == module && row.task == task &&
        (row.after == A::SelectPaneThenDefault || row.after == A::AllDaysRuleThenDefault))
      if (const bool* state = row.state.Ref()) return *state;
  // Tasks without an All days row end here, as do those whose setting cannot be reached.
  return false;
}

// Handles a click on the header box with this number. The order is fixed: read the box, store the
// setting, run the row's own steps, then rebuild, so that later steps work with the new state.
void ChkOnClick(int ABox) {
  // While ListOn is false the click is dropped whole: the setting is not stored and nothing is
  // rebuilt.
  if (!ListOn || !Project) return;
  THeaderF* header = GetHeader();
  QCheckBox* box = Box(header, ABox);
  if (!box) return;
  const bool checked = box->isChecked();
  const TModule module = ProjectModule();
  const int task = HeaderCurrentTask();
  // The lookup uses the current tab as well as the box number, as creation does. It may find no
  // row, and the click then stores nothing and gets only the default rebuild.
  const TCheckBoxRow* row = FindCheckBoxRow(module, task, SecondFormTabIndex(), ABox);
  // Stored before any follow-up because code further on reads the setting and not the box, as
  // AllDaysShown does. Rows made by ReadBoxT skip this step.
  if (row && row->stores)
    if (bool* setting = row->state.Ref()) *setting = checked;
  // Cases that return have done all their redrawing themselves; cases that break add preparation
  // before the default rebuild below. Choosing the wrong ending for a new action would either
  // redraw twice or leave the lists stale.
  switch (row ? row->after : A::Default) {
    case A::OwnSuppList: return SuppList();
    case A::EnableBox2ThenOwnSuppList:
      if (QCheckBox* box2 = Box(header, 2)) box2->setEnabled(checked);
      return SuppList();
    case A::FreezeUnassignedColumn:
      // Ticked passes 2 for the columns and unticked passes 1, with 1 for the rows in both cases.
      // The open grid is adjusted in place, so the list is not rebuilt.
      if (TAdvStringGrid* asg = GetAsg()) sgFixedColsRowsColor(asg, checked ? 2 : 1, 1);
      return;
    case A::SelectPaneThenDefault: SelectPaneForDays(checked); break;
    case A::AllDaysRuleThenDefault:
      // Relies on the setting having been stored above. Ticking All days on the master timetable
      // thus disables boxes 4 and 5, then hides the pane and clears the label, and finally runs
      // the default rebuild for box 2.
      CheckBoxesEnabled();
      SelectPaneForDays(checked);
      break;
    case A::EnableBox2AndButtonsThenDefault:
      // Box 2 freezes the unassigned column and can be used only while the list is transposed, so
      // it follows box 1 before the buttons are refreshed.
      if (QCheckBox* box2 = Box(header, 2)) box2->setEnabled(checked);
      sbButtonsEnabled();
      break;
    case A::ButtonsThenDefault: sbButtonsEnabled(); break;
    case A::Default: break;
  }
  // Reached by rows with the default action, by the cases that break and by boxes without a row.
  // For box 2 on a memo task this gives MainList, otherwise MainListColRow.
  Rebuild(DefaultBoxRebuild(module, task, ABox, Project->FindIfTaskUsesMemo()));
}
