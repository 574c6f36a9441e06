// The program's start-up: the hooks, seams and task units bound, the start-up forms registered.
#include "shell/marlowick_start_up.h"

#include "daily/lists/add_item_rules_do.h"
#include "daily/lists/di_conflicts_form.h"
#include "daily/lists/di_reasons_unit.h"
#include "daily/lists/di_reminder_notes_unit.h"
#include "daily/lists/di_teacher_details_unit.h"
#include "daily/lists/di_timetable_days_unit.h"
#include "daily/lists/di_unsupervised_classes_unit.h"
#include "daily/lists/display_settings_dof.h"
#include "daily/lists/dp_adjust_teacher_loads_unit.h"
#include "daily/lists/dp_allocate_teacher_replacements_unit.h"
#include "daily/lists/dp_calendar_activities_unit.h"
#include "daily/lists/dp_cancel_lessons_unit.h"
#include "daily/lists/dp_edit_rooms_unit.h"
#include "daily/lists/dp_emergency_availability_unit.h"
#include "daily/lists/dp_reassign_rooms_unit.h"
#include "daily/lists/dp_replacements_form.h"
#include "daily/lists/dp_room_availability_unit.h"
#include "daily/lists/dp_student_activity_organise_unit.h"
#include "daily/lists/dp_student_attendance_changes_unit.h"
#include "daily/lists/dp_teachers_absent_unit.h"
#include "daily/lists/dr_bulletins_unit.h"
#include "daily/lists/dr_report_units.h"
#include "daily/lists/dr_student_totals_unit.h"
#include "daily/lists/dr_teacher_totals_unit.h"
#include "daily/processing/calendar_dialogs_do.h"
#include "daily/processing/di_parameters_selection_form.h"
#include "exchange/export/configured/export_configure_form.h"
#include "exchange/export/wizard_convert_form.h"
#include "exchange/export/wizard_export_form.h"
#include "exchange/export/wizard_frame.h"
#include "exchange/import/wizard_import_form.h"
#include "exchange/online/class_cover_form.h"
#include "exchange/online/help_center.h"
#include "exchange/online/timetable_data_store.h"
#include "options/screens/add_item_rules_so.h"
#include "options/screens/display_settings_sof.h"
#include "output/email/email_form.h"
#include "shell/button_sets_install.h"
#include "shell/close_module_form.h"
#include "shell/do_file_commands.h"
#include "shell/do_select_date.h"
#include "shell/file_seams.h"
#include "shell/file_selection.h"
#include "shell/frame_hooks_install.h"
#include "shell/home_page_commands.h"
#include "shell/home_page_form.h"
#include "shell/print_install.h"
#include "shell/so_file_commands.h"
#include "shell/start_up.h"
#include "shell/td_file_commands.h"
#include "timetable/lists/cell_edit_rules_td.h"
#include "timetable/lists/cell_look_rules_td.h"
#include "timetable/lists/display_settings_tdf.h"
#include "timetable/lists/display_td.h"
#include "timetable/lists/supp_lists_td.h"
#include "timetable/screens/add_item_rules_td.h"
#include "timetable/screens/task_units_td.h"
#include "ui/dialogs/column_picker.h"
#include "ui/dialogs/marquee_progress_form.h"
#include "ui/dialogs/name_pick_form.h"
#include "ui/dialogs/period_picker.h"
#include "ui/dialogs/progress_form.h"
#include "ui/dialogs/progress_parallel_form.h"
#include "ui/dialogs/sort_form.h"
#include "ui/dialogs/time_picker.h"
#include "ui/frame/header_controls.h"
#include "ui/frame/notes_form.h"
#include "ui/grid/grid_edit_modes.h"
#include "ui/grid/second_form.h"
#include "ui/grid/supp_list_form.h"

// Binds hooks and units at once and registers forms to be made later. main calls this after the
// check for a second copy but before it makes HomePageF, so the direct calls here cannot count on
// the home page. The create callbacks can: CreateStartUpForms comes after FormCreate and
// FilesMRU::CreateObjects. At the end FreeStartUpForms comes before main deletes HomePageF, so a
// form is released while the home page it was given still stands. A new step that needs the home
// page belongs in a callback, not among the Install calls.
void InstallMarlowickStartUp() {
  InstallFrameHooks();
  InstallTimetableFileSeams();
  InstallOptionsFileSeams();
  InstallDailyFileSeams();
  InstallSelectDateUnit();
  InstallTimetableDaysUnit();
  InstallReasonsUnit();
  InstallBulletinsUnit();
  InstallStudentTotalsUnit();
  InstallReportUnitsDO();
  InstallCalendarActivitiesUnit();
  InstallStudentActivityOrganiseUnit();
  InstallReminderNotesUnit();
  InstallTeacherTotalsUnit();
  InstallTeacherDetailsUnits();
  InstallUnsupervisedClassesUnit();
  InstallButtonSets();
  InstallHeaderControls();
  InstallTimetableCellEditRules();
  InstallTimetableDisplay();
  InstallTimetableCellLookRules();
  InstallTimetableTaskUnits();
  InstallTimetableSuppLists();
  InstallAddItemRulesTD();
  InstallSecondForm();
  InstallSuppListRoutes();
  InstallSortForm();
  InstallPrint();
  // A registration pairs a name with a create and a free callback. For TEmailF, this line hands
  // over two lambdas while HomePageF is not yet made; the first reads HomePageF only when it runs,
  // by which time main has set it, and the second is for the clean-up after app.exec returns.
  // Reading HomePageF here, outside the lambda, would take its value too early.
  RegisterStartUpForm(
      "TEmailF", [] { CreateEmailF(HomePageF); }, [] { FreeEmailF(); });
  // The create callback is empty, so no sort form is made at start-up; FreeSortForm is still
  // registered to release one at the end.
  RegisterStartUpForm(
      "TSortF", [] {}, [] { FreeSortForm(); });
  RegisterStartUpForm(
      "TNamePickF", [] { CreateNamePickF(HomePageF); }, [] { FreeNamePickF(); });
  RegisterStartUpForm(
      "TSelectPeriodsF", [] { CreateSelectPeriodsF(HomePageF); }, [] { FreeSelectPeriodsF(); });
  RegisterStartUpForm(
      "TDisplaySettingsTDF", [] { CreateDisplaySettingsTDF(HomePageF); }, [] { FreeDisplaySettingsTDF(); });
  // For DO, installing the add-item rules is itself the create step, so it waits until the
  // start-up forms are made, and the rules are freed along with them. The TD and SO rules are
  // installed directly by this function, and main frees those two itself.
  RegisterStartUpForm("TAddItemDOF", InstallAddItemRulesDO, FreeAddItemRulesDO);
  // Although it stands below six registrations, this call runs now, before main has those forms
  // made, and so do the other Install calls further down. None of them can count on a registered
  // form being there.
  InstallAllocateTeacherReplacementsUnit();
  InstallTeachersAbsentUnit();
  InstallEmergencyTeacherAvailabilityUnit();
  InstallAdjustTeacherLoadsUnit();
  InstallCancelLessonsUnits();
  InstallStudentAttendanceChangesUnit();
  InstallClassCoverLink();
  // The result is dropped: the call is made for its effect at start-up. No home page is passed to
  // it, and the same goes for the files, conflicts and progress forms below.
  RegisterStartUpForm(
      "TClassCoverF", [] { GetClassCoverF(); }, [] { FreeClassCoverF(); });
  // Both help center pairs take no arguments, so the functions are registered as they are; a
  // lambda is used where a value such as HomePageF has to be read at the time of the call.
  RegisterStartUpForm("THelpCenterConnectF", CreateHelpCenterConnectF, FreeHelpCenterConnectF);
  RegisterStartUpForm("THelpCenterSupportF", CreateHelpCenterSupportF, FreeHelpCenterSupportF);
  // Stores the function without calling it, so this line authenticates nothing during start-up.
  HomePageNeighbours.AuthenticateVantrell = AuthenticateVantrell;
  InstallRoomAvailabilityUnit();
  InstallEditRoomsUnit();
  InstallReassignRoomsUnit();
  RegisterStartUpForm(
      "TDPReplacementsF", [] { CreateDPReplacementsF(HomePageF); }, [] { FreeDPReplacementsF(); });
  RegisterStartUpForm(
      "TDPAllocateTeacherReplacementsLegendF", [] { CreateDPAllocateTeacherReplacementsLegendF(HomePageF); },
      [] { FreeDPAllocateTeacherReplacementsLegendF(); });
  RegisterStartUpForm(
      "TDPReAssignRoomLegendF", [] { CreateDPReAssignRoomLegendF(HomePageF); }, [] { FreeDPReAssignRoomLegendF(); });
  RegisterStartUpForm(
      "TDPCalendarActivitiesEditF", [] { DPCalendarActivitiesEditF(); }, [] { FreeDPCalendarActivitiesEditF(); });
  // With both callbacks empty the name is registered, but start-up makes nothing and the clean-up
  // releases nothing; whatever a paste makes has to be released there.
  RegisterStartUpForm(
      "TDPLinkedStudentWarningF", [] {}, [] {});  // made afresh for every paste
  RegisterStartUpForm(
      "TDisplaySettingsDOF", [] { CreateDisplaySettingsDOF(HomePageF); }, [] { FreeDisplaySettingsDOF(); });
  RegisterStartUpForm(
      "TDisplaySettingsSOF", [] { CreateDisplaySettingsSOF(HomePageF); }, [] { FreeDisplaySettingsSOF(); });
  RegisterStartUpForm(
      "TColumnDisplayF", [] { CreateColumnDisplayF(HomePageF); }, [] { FreeColumnDisplayF(); });
  RegisterStartUpForm(
      "TStartEndTimePickerF", [] { CreateStartEndTimePickerF(HomePageF); }, [] { FreeStartEndTimePickerF(); });
  // Runs at once and has no free callback here: main calls FreeAddItemRulesSO after the event
  // loop, ahead of FreeStartUpForms.
  InstallAddItemRulesSO();
  RegisterStartUpForm(
      "TFilesF", [] { GetFilesF(); }, [] { FreeFilesF(); });
  RegisterStartUpForm(
      "TDISetTimetableDaysF", [] { CreateDISetTimetableDaysF(HomePageF); }, [] { FreeDISetTimetableDaysF(); });
  RegisterStartUpForm(
      "TDICycleStartDatesF", [] { CreateDICycleStartDatesF(HomePageF); }, [] { FreeDICycleStartDatesF(); });
  RegisterStartUpForm(
      "TDIParametersSelectionF", [] { CreateDIParametersSelectionF(HomePageF); }, [] { FreeDIParametersSelectionF(); });
  RegisterStartUpForm(
      "TConflictsForm", [] { ConflictsForm(); }, [] { FreeConflictsForm(); });
  RegisterStartUpForm(
      "TPBarF", [] { PBarF(); }, [] { FreePBarF(); });
  RegisterStartUpForm(
      "TmarqueeProgressF", [] { GetMarqueeProgressF(); }, [] { FreeMarqueeProgressF(); });
  RegisterStartUpForm(
      "TPBarParallelF", [] { PBarParallelF(); }, [] { FreePBarParallelF(); });
  // This form is made and deleted in the callbacks themselves, so NotesF is set only once the
  // create callback has run.
  RegisterStartUpForm(
      "TNotesF", [] { NotesF = new TNotesF(HomePageF); }, [] { delete NotesF; });
  RegisterStartUpForm(
      "TWizardF", [] { CreateWizardF(HomePageF); }, [] { FreeWizardF(); });
  // The import, export and convert pages are handed WizardF, not HomePageF. The value is read when
  // the callback runs, so TWizardF's create callback has to run before these three; keep its
  // registration ahead of theirs.
  RegisterStartUpForm(
      "TWizardImportF", [] { CreateWizardImportF(WizardF); }, [] { FreeWizardImportF(); });
  RegisterStartUpForm(
      "TWizardExportF", [] { CreateWizardExportF(WizardF); }, [] { FreeWizardExportF(); });
  RegisterStartUpForm(
      "TWizardConvertF", [] { CreateWizardConvertF(WizardF); }, [] { FreeWizardConvertF(); });
  // Takes the home page although it follows the wizard pages, so it does not depend on WizardF.
  RegisterStartUpForm(
      "TExportConfigureF", [] { CreateExportConfigureF(HomePageF); }, [] { FreeExportConfigureF(); });
  // The pointer is cleared after the delete, so code that tests CloseModuleF later in the shutdown
  // finds no form instead of a deleted one.
  RegisterStartUpForm(
      "TCloseModuleF", [] { CloseModuleF = new TCloseModuleF(HomePageF); },
      [] {
        delete CloseModuleF;
        CloseModuleF = nullptr;
      });
}
