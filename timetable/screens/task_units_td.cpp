/*
 * Runs the install functions of the timetable's task units one after another. The installers of
 * the name-list, adjacent-allocation and allocation-constraint units store routines under text
 * keys, such as "TIAdjacentAllocationsUnit.FormatDisplay", and do no display work themselves. The
 * calls therefore have to come before a task is shown or one of its buttons is clicked. A new unit
 * needs both its header above and its call below.
 */
#include "timetable/screens/task_units_td.h"

#include "timetable/screens/auto_staff_unit.h"
#include "timetable/screens/lookahead_navigation_td.h"
#include "timetable/screens/name_list_unit_common.h"
#include "timetable/screens/ti_adjacent_allocations_unit.h"
#include "timetable/screens/ti_allocation_constraints_unit.h"
#include "timetable/screens/ti_bands_unit.h"
#include "timetable/screens/ti_class_details_unit.h"
#include "timetable/screens/ti_class_information_unit.h"
#include "timetable/screens/ti_class_names_unit.h"
#include "timetable/screens/ti_classes_to_students_unit.h"
#include "timetable/screens/ti_day_names_unit.h"
#include "timetable/screens/ti_faculty_groups_unit.h"
#include "timetable/screens/ti_faculty_members_unit.h"
#include "timetable/screens/ti_faculty_names_unit.h"
#include "timetable/screens/ti_meetings_unit.h"
#include "timetable/screens/ti_mrcgs_unit.h"
#include "timetable/screens/ti_parameters_general_unit.h"
#include "timetable/screens/ti_period_details_unit.h"
#include "timetable/screens/ti_requirements_unit.h"
#include "timetable/screens/ti_rurs_unit.h"
#include "timetable/screens/ti_same_teacher_unit.h"
#include "timetable/screens/ti_student_files_unit.h"
#include "timetable/screens/ti_students_in_common_unit.h"
#include "timetable/screens/ti_students_to_classes_unit.h"
#include "timetable/screens/ti_teacher_faculties_unit.h"
#include "timetable/screens/ti_teacher_faculty_loads_unit.h"
#include "timetable/screens/ti_teacher_names_unit.h"
#include "timetable/screens/ti_teachers_compare_files_unit.h"
#include "timetable/screens/ti_view_file_data_unit.h"
#include "timetable/screens/ti_yard_duty_sessions_and_loads_unit.h"
#include "timetable/screens/tp_auto_allocate_unit.h"
#include "timetable/screens/tp_block_roll_class_allocations_unit.h"
#include "timetable/screens/tp_check_allocations_unit.h"
#include "timetable/screens/tp_clash_matrix_unit.h"
#include "timetable/screens/tp_edit_timetable_on_off_unit.h"
#include "timetable/screens/tp_edit_timetable_unit.h"
#include "timetable/screens/tp_matching_matrix_unit.h"
#include "timetable/screens/tp_meeting_allocations_unit.h"
#include "timetable/screens/tp_roll_class_allocations_unit.h"
#include "timetable/screens/tp_room_allocations_unit.h"
#include "timetable/screens/tp_rur_allocations_unit.h"
#include "timetable/screens/tp_rur_numbers_unit.h"
#include "timetable/screens/tp_teacher_allocations_unit.h"
#include "timetable/screens/tp_unavailable_units.h"
#include "timetable/screens/tp_yard_duty_allocations_unit.h"
#include "timetable/screens/tp_yard_duty_areas_teachers_unavailable_unit.h"
#include "timetable/screens/tr_master_timetables_unit.h"
#include "timetable/screens/tr_publish_history_unit.h"
#include "timetable/screens/tr_report_units.h"
#include "timetable/screens/tr_timetable_statistics_unit.h"

// Takes no arguments, tests no condition and returns nothing, so a caller cannot tell from it
// whether a unit was bound. Leaving out a call gives no compile error either; the unit's keys just
// stay unbound unless something else installs it. The name-list units can also be installed
// without the rest, as their test fixture does.
void InstallTimetableTaskUnits() {
  InstallTeacherNamesUnit();
  // One call for several units: rooms, the room list, year levels, roll classes, unscheduled
  // duties and yard-duty areas share this installer.
  InstallNameListUnits();
  InstallParametersGeneralUnit();
  InstallDayNamesUnit();
  InstallPeriodDetailsUnit();
  // Binds its routines one by one instead of through NameListUnit::BindUnit, as it has no legends
  // and no button states to offer.
  InstallAllocationConstraintsUnit();
  InstallFacultyNamesUnit();
  InstallFacultyGroupUnits();
  InstallFacultyMemberUnits();
  InstallMeetingsUnit();
  InstallClassInformationUnit();
  InstallClassDetailsUnit();
  InstallClassNamesUnit();
  InstallMRCGsUnit();
  InstallBandsUnit();
  // Besides the display and edit routines this binds a check on leaving the task and three button
  // routines. The button keys, such as "DeleteAdjacentAllocation", carry no unit prefix, so they
  // have to stay distinct from the button keys of the other units.
  InstallAdjacentAllocationsUnit();
  InstallSameTeacherUnit();
  InstallTeacherFacultiesUnit();
  InstallTeacherFacultyLoadsUnit();
  InstallTeachersCompareFilesUnit();
  InstallViewFileDataUnit();
  InstallYardDutySessionsAndLoadsUnits();
  InstallCheckAllocationsUnit();
  InstallRollClassAllocationsUnit();
  InstallMeetingAllocationsUnit();
  InstallRequirementsUnit();
  InstallClashMatrixUnit();
  InstallMatchingMatrixUnit();
  InstallAutoAllocateUnit();
  InstallAutoStaffUnit();
  InstallYardDutyAllocationsUnit();
  InstallBlockRollClassAllocationsUnit();
  InstallLookaheadNavigation();
  InstallTimetableStatisticsUnit();
  InstallEditTimetableUnit();
  InstallEditTimetableOnOffUnit();
  InstallRURAllocationsUnit();
  InstallUnavailableUnits();
  InstallYardDutyAreasTeachersUnavailableUnit();
  InstallRURsUnit();
  InstallRURNumbersUnit();
  InstallTeacherAllocationsUnit();
  InstallRoomAllocationsUnit();
  InstallMasterTimetablesUnit();
  InstallPublishHistoryUnit();
  InstallReportUnits();
  InstallStudentFilesUnit();
  InstallStudentsToClassesUnits();
  InstallClassesToStudentsUnit();
  InstallStudentsInCommonUnit();
}
