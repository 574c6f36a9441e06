#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "daily/lists/di_reasons_unit.h"
#include "daily/lists/dp_calendar_activities_unit.h"
#include "daily/lists/dp_student_activity_organise_unit.h"
#include "daily/lists/di_teacher_details_unit.h"
#include "daily/lists/add_item_rules_do.h"
#include "daily/lists/di_unsupervised_classes_unit.h"
#include "daily/lists/dr_teacher_totals_unit.h"
#include "daily/model/calendar_do.h"
#include "shell/button_sets_install.h"
#include "shell/frame_hooks_install.h"
#include "shell/home_page_form.h"
#include "shell/marlowick_start_up.h"
#include "shell/recent_files.h"
#include "shell/start_up.h"
#include "output/email/email_form.h"
#include "timetable/lists/cell_look_rules_td.h"
#include "timetable/lists/display_routing_td.h"
#include "timetable/screens/task_units_td.h"
#include "options/engines/engine_hooks_so.h"
#include "options/screens/add_item_rules_so.h"
#include "options/screens/button_sets_so.h"
#include "options/screens/display_routing_so.h"
#include "options/screens/sp_develop_grid_unit.h"
#include "ui/frame/button_sets.h"
#include "timetable/screens/add_item_rules_td.h"
#include "ui/dialogs/sort_form.h"
#include "ui/frame/task_routines.h"
#include "ui/grid/second_form.h"
#include "ui/grid/supp_list_form.h"
#include "shell/print_install.h"
#include "shell/file_seams.h"
#include "testing/frame_hooks_for_tests.h"

namespace {

// Every bind the start-up hooks make lands: none comes before the tables declare its name.
TEST(TaskRoutines, NoBindMadeAtStartUpIsRefused) {
  EXPECT_EQ(RefusedBindsAtStartUp().join(", ").toStdString(), "");
  EXPECT_TRUE(TaskRoutineDeclared("ExportCorvelleTDV81(true, 0, true)"));
}

// The program's start-up with its home page and start-up forms, then the declared routines it left unbound that are not on the short list of
// those whose work the program leaves empty, each named on the error output; exits with 0 when there are none.
[[noreturn]] void StartUpAndExitWithTheUnboundRoutines() {
  InstallMarlowickStartUp();
  HomePageF = new THomePageF;
  HomePageF->FormCreate();
  FilesMRU::CreateObjects();
  CreateStartUpForms();
  const QStringList leftEmpty = {
      // Run when the bulletin messages are left; the messages keep no form of their own to close.
      "DRBulletinsUnit.OnClose",
  };
  QStringList faults;
  for (const QString& name : PendingTaskRoutines())
    if (!leftEmpty.contains(name)) faults << "unbound: " + name;
  // The list names only routines the tables declare and nothing binds, so it cannot go stale.
  for (const QString& name : leftEmpty)
    if (!TaskRoutineDeclared(name) || TaskRoutineBound(name)) faults << "listed, but bound or not declared: " + name;
  std::fputs(qPrintable(faults.join('\n')), stderr);
  std::_Exit(faults.isEmpty() ? 0 : 1);
}

// Once the program has started, every routine a table names is bound: a new name in a table with nothing
// bound to it fails here. The start-up runs in a process of its own, so that what it binds stays out of the
// other tests.
TEST(TaskRoutinesDeathTest, EveryDeclaredRoutineIsBoundAfterStartUp) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(StartUpAndExitWithTheUnboundRoutines(), testing::ExitedWithCode(0), "");
}

// The routines the program's tables name, bound as the program binds them at start-up: every name has
// one signature, every bind lands, and what is left is the list of routines still to be written.
TEST(TaskRoutines, TheProgramsUnitsBindOnlyDeclaredRoutinesAndTheRestIsListed) {
  InstallTaskRoutines();  // again: a second declaration of the same tables changes nothing
  EXPECT_EQ(TaskRoutineConflicts(), QStringList());
  const qsizetype refused = RefusedTaskRoutineBinds().size();
  InstallButtonSets();
  InstallTimetableTaskUnits();
  InstallAddItemRulesTD();
  InstallAddItemRulesSO();
  InstallAddItemRulesDO();
  InstallSecondForm();
  InstallSuppListRoutes();
  InstallSortForm();
  InstallTimetableCellLookRules();
  InstallReasonsUnit();
  InstallCalendarActivitiesUnit();
  InstallStudentActivityOrganiseUnit();
  InstallTeacherDetailsUnits();
  InstallUnsupervisedClassesUnit();
  InstallTeacherTotalsUnit();
  InstallPrint();
  EXPECT_EQ(RefusedTaskRoutineBinds().mid(refused), QStringList());

  for (const QString& name : TaskUnitSlotNamesTD()) EXPECT_TRUE(TaskRoutineDeclared(name)) << name.toStdString();
  const QStringList pending = PendingTaskRoutines();
  // A unit's display, edit and button routines, the grid's own actions and the sort kinds are bound.
  for (const char* name : {"TITeacherNamesUnit.FormatDisplay", "TITeacherNamesUnit.EditApply",
                           "TITeacherNamesUnit.DeleteTeacher", "TIDayNamesUnit.CheckOnClose",
                           "TIAllocationConstraintsUnit.SelectTeachers", "ClipBoardCut(true)", "Sort(srTeachersTD)",
                           "ThirdRollClassClashInfo", "OkClick(true)", "AddItemShow(atStudents)",
                           "BlockLineDraw", "TIRequirementsUnit.checkDisplayBeforeLeaving", "addOnRow",
                           "deleteRow(false, false)", "createUpdateData", "DeleteTheFile", "theFileNo", "scaleRequire",
                           "TIRequirementsUnit.ChangeToConstraintReport", "TIRequirementsUnit.getDetails",
                           "GridSource", "OpenEmailForm", kEmailSendRun, "TRPublishHistoryUnit.FormatDisplay",
                           "TRPublishHistoryUnit.ButtonsEnabled", "TRPublishHistoryUnit.EditApply", "PublishTimetable",
                           "DeleteArchiveFile", "DeleteAllArchiveFiles"})
    EXPECT_FALSE(pending.contains(name)) << name;
  // The print chain's and the e-mail form's slots of the supplementary list.
  for (const char* name : {"GridSource", "PrintGridClickSupp", "OpenEmailForm"})
    EXPECT_FALSE(PendingSuppListSlots().contains(name)) << name;
  // The allocation displays by hand: their display, edit, look and button routines.
  for (const char* name :
       {"TPRollClassAllocationsUnit.FormatDisplay", "TPRollClassAllocationsUnit.ButtonsEnabled",
        "TPRollClassAllocationsUnit.sgClick", "TPRollClassAllocationsUnit.sgDblClick",
        "TPRollClassAllocationsUnit.ListTPVerticalClashes", "TPRollClassAllocationsUnit.ListTPHorizontalClashes",
        "TPMeetingAllocationsUnit.FormatDisplay", "TPMeetingAllocationsUnit.sgClick",
        "TPMeetingAllocationsUnit.AllocateMeeting", "TPCheckAllocationsUnit.FormatDisplay",
        "TPRollClassAllocationsUnit.DeleteKeyPressed", "TPRollClassAllocationsUnit.OnKeyDown",
        "TPRollClassAllocationsUnit.GroupUnavailable", "TPRollClassAllocationsUnit.WorkLine",
        "TPRollClassAllocationsUnit.QuickSwap", "TPRollClassAllocationsUnit.QuickSwapDrag",
        "TPMeetingAllocationsUnit.MakeUnAvailable", "TPRollClassAllocationsUnit.BrushColor",
        "TPRollClassAllocationsUnit.FontColor", "TPRollClassAllocationsUnit.AllocateGroupOnOff", "GroupUnavailable",
        "SwapAllocationsChoosePeriods", "QuickSwap(true)", "TPRollClassAllocationsUnit.Sieve",
        "TPRollClassAllocationsUnit.ClashesVertical", "TPRollClassAllocationsUnit.ClashesHorizontal",
        "TPRollClassAllocationsUnit.BringOver", "AllocateMeeting", "MeetingsUnavailable"})
    EXPECT_FALSE(pending.contains(name)) << name;
  // The clash and matching matrices: display, click, entry and button routines.
  for (const char* name :
       {"TPClashMatrixUnit.FormatDisplay", "TPMatchingMatrixUnit.FormatDisplay", "TPMatchingMatrixUnit.sgClick",
        "TPMatchingMatrixUnit.AsgDblClickDisplayTD", "TPMatchingMatrixUnit.putInMatch",
        "TPClashMatrixUnit.TestRollClassMatching", "SelectTwoRollClasses(true)", "SelectTwoRollClasses(false)",
        "RestartMatching", "EnterTwoDigits", "TPMatchingMatrixUnit.TestRollClassMatching", "Assess3rdRollClass"})
    EXPECT_FALSE(pending.contains(name)) << name;
  // The auto-allocate task's button and look.
  for (const char* name : {"AutoAllocations", "TPAutoAllocateUnit.BrushColor", "TPAutoAllocateUnit.FontColor"})
    EXPECT_FALSE(pending.contains(name)) << name;
  // The develop grid's routines and buttons; its import opens the options import wizard.
  for (const char* name : {"SPDevelopGridUnit.SameClassPick", "SPDevelopGridUnit.AddSameClass",
                           "SPDevelopGridUnit.EndSame", "SPDevelopGridUnit.SameClass", "SPDevelopGridUnit.TestAll",
                           "EditClass", "TagLine", "TagLevel", "LineMove(true)", "LineMove(false)"})
    EXPECT_FALSE(pending.contains(name)) << name;
  EXPECT_FALSE(pending.contains("WizardShow(wtSOImport, 0)"));
  // The teacher totals screen: its display and the four buttons.
  for (const char* name : {"DRTeacherTotalsUnit.FormatDisplay", "DRTeacherTotalsUnit.ButtonsEnabled",
                           "DRTeacherTotalsUnit.EditApply", "DRTeacherTotalsUnit.LinkFile",
                           "DRTeacherTotalsUnit.RemoveFile", "DRTeacherTotalsUnit.EditFile",
                           "DRTeacherTotalsUnit.ViewReports"})
    EXPECT_FALSE(pending.contains(name)) << name;
  // The option-constraint and prerequisite tasks' routines and buttons.
  for (const char* name :
       {"SIOptionConstraintsUnit.FormatDisplay", "SIOptionConstraintsUnit.EditApplySubGrid",
        "SIOptionConstraintsUnit.EditLines", "SIOptionConstraintsUnit.MinMaxText", "SIOptionConstraintsUnit.EditGroup",
        "SIOptionConstraintsUnit.DeleteGroup", "AddGroup", "DeleteAllGroups", "EditLinesSubGrids",
        "EditLinesSubGridsMultiOptions", "UndoSubGridConstraintEdit", "UndoAllSubGridConstraintEdit",
        "SIPrerequisitesUnit.FormatDisplay", "SIPrerequisitesUnit.AddPrerequisite", "SIPrerequisitesUnit.LinkFile",
        "RemoveLink", "AddPrerequisite", "DeletePrerequisite"})
    EXPECT_FALSE(pending.contains(name)) << name;
  // The engines' buttons of the roll-class display and the staffing result form.
  for (const char* name : {"TPRollClassAllocationsUnit.LookaheadTest", "TPRollClassAllocationsUnit.AutoAllocate",
                           "TPRollClassAllocationsUnit.AutoStaff", "AutoStaffUnit.sgClick",
                           "AutoStaffUnit.EditTeacherinClass", "AutoStaffUnit.EditTeacherInYardDuty",
                           "RestoreTeachers(false)", "EditTeacherinClass", "EditTeacherInYardDuty"})
    EXPECT_FALSE(pending.contains(name)) << name;
  for (const char* name : {"TestRestoreTeachers", "hasRestored", "ConfirmIt", "AutoStaffUnit.ButtonsEnabled"})
    EXPECT_FALSE(PendingSecondFormSlots().contains(name)) << name;
  EXPECT_FALSE(pending.contains("TIClassInformationUnit.AutoStaff"));
  // The yard-duty allocations display; its import opens the timetable import wizard.
  for (const char* name :
       {"TPYardDutyAllocationsUnit.FormatDisplay", "TPYardDutyAllocationsUnit.ButtonsEnabled",
        "TPYardDutyAllocationsUnit.sgClick", "TPYardDutyAllocationsUnit.sgDblClick",
        "TPYardDutyAllocationsUnit.QuickEditApply", "TPYardDutyAllocationsUnit.TeacherUnavailable",
        "AllocateOnOff(true)", "DeleteAllAllocations", "TeacherUnavailable(false)", "TeacherUnavailable(true)",
        "DeleteTeacherAvailability", "AreasTeachersUnavailable", "TPYardDutyAllocationsUnit.AutoStaff"})
    EXPECT_FALSE(pending.contains(name)) << name;
  EXPECT_FALSE(pending.contains("WizardShow(wtTDImport, 0)"));
  // The block allocation display's grid, edits and buttons.
  for (const char* name :
       {"TPBlockRollClassAllocationsUnit.FormatDisplay", "TPBlockRollClassAllocationsUnit.ButtonsEnabled",
        "TPBlockRollClassAllocationsUnit.sgClick", "TPBlockRollClassAllocationsUnit.sgDblClick",
        "TPBlockRollClassAllocationsUnit.ListTPVerticalClashes", "TPBlockRollClassAllocationsUnit.ListTPHorizontalClashes",
        "TPBlockRollClassAllocationsUnit.DeleteKeyPressed", "TPBlockRollClassAllocationsUnit.AllocateGroupOnOff",
        "TPBlockRollClassAllocationsUnit.LookaheadTest", "TPBlockRollClassAllocationsUnit.ClashesVertical",
        "TPBlockRollClassAllocationsUnit.ClashesHorizontal", "TimetableView",
        "TPBlockRollClassAllocationsUnit.OnKeyDown", "TPBlockRollClassAllocationsUnit.AutoStaff",
        "TPBlockRollClassAllocationsUnit.BrushColor", "TPBlockRollClassAllocationsUnit.FontColor",
        "TPBlockRollClassAllocationsUnit.Sieve", "TPBlockRollClassAllocationsUnit.BringOver", "AutoBlocking",
        "GetRollClassAllocations"})
    EXPECT_FALSE(pending.contains(name)) << name;
  // The information-stage screens of classes, MRCGs, bands, adjacent allocations, same teachers and
  // teacher faculty limits, class names, yard-duty sessions and compare files.
  for (const char* name :
       {"TIClassInformationUnit.FormatDisplay", "TIClassInformationUnit.BrushColorClassInformation",
        "TIClassInformationUnit.FontBoldClassInformationTD", "TIClassInformationUnit.CellValidateClassinfo",
        "TIClassInformationUnit.SetColoursAutoStaffing", "TIClassInformationUnit.DeleteClass", "MoveClass(true)",
        "CopyGroup(true)", "AutoStaffFaculties", "TIClassDetailsUnit.sgClick", "TIMRCGsUnit.OnClose", "DeleteMRCG",
        "AddBand", "TIBandsUnit.CheckOnClose", "TIAdjacentAllocationsUnit.CheckOnClose", "AddSameTeacher",
        "TISameTeacherUnit.EditSameTeacher", "EditLoadLimitMin", "TITeacherFacultiesUnit.SetColourlegend",
        "TITeacherFacultyLoadsUnit.FormatDisplay", "TITeacherNamesUnit.CompareFiles", "TIRequirementsUnit.CompareFiles",
        "TITeachersCompareFilesUnit.BrushColor", "TITeachersCompareFilesUnit.sgDblClick", "EditWeight", "TIViewFileDataUnit.FormatDisplay",
        "TIClassNamesUnit.FormatDisplay", "TIClassNamesUnit.QuickEditApply", "TIClassNamesUnit.sgClick",
        "SetSuffixLength", "EditInsertDeleteChar('I')", "TIClassNamesUnit.FindReplace",
        "TIYardDutySessionsAndLoadsUnit.FormatDisplay", "TIYardDutySessionsAndLoadsUnit.BrushColor",
        "TIYardDutySessionsAndLoadsUnit.DeleteLoad", "TIYardDutySessionsAndLoadsUnit.OnClose", "InsertSession",
        "EditSessionLoad", "TIYardDutySessionsAndLoadsUnit.ReplicateFirstDay(true)",
        "TIYardDutySessionNamesUnit.CheckonClose", "TIYardDutySessionNamesUnit.ReplicateFirstDay", "SetColours"})
    EXPECT_FALSE(pending.contains(name)) << name;
  // The edit timetable with its availability windows and room assignment, the RUR tasks and the
  // unavailability tasks.
  for (const char* name :
       {"TPEditTimetableUnit.FormatDisplay", "TPEditTimetableUnit.BrushColorEditTimetable",
        "TPEditTimetableUnit.FontColorEditTimetable", "TPEditTimetableUnit.OnClose", "TPEditTimetableUnit.sgClick",
        "TPEditTimetableUnit.EditCell", "AssignRooms", "BlankCell", "UndoEdit", "UndoTeacherEdits", "RUROnOffList",
        "TeacherOnOffList", "TPEditTimetableOnOffUnit.AssignRoom", "TPEditTimetableOnOffUnit.ONOFFSuppList",
        "SortOnLoadDifference", "RemoveAllRoomsAssigned", "TPRURAllocationsUnit.FormatDisplay", "AllocateRoomOnOff",
        "TPRURNumbersUnit.FormatDisplay", "TIRURsUnit.FindRURNo", "TIRURsUnit.CheckOnClose", "TIRURsUnit.EditRUR",
        "CopyRUR", "DeleteAllRUR", "AddTeachers(false)", "TPTeachersUnavailableUnit.EditApply", "EditRoomReason",
        "TPMeetingUnavailableUnit.DeleteAllMeetings", "AddGroups", "TPGroupsUnavailableUnit.EditApply",
        "TPYardDutyAreasTeachersUnavailableUnit.Unavailable", "TPYardDutyAreasTeachersUnavailableUnit.QuickEditApply"})
    EXPECT_FALSE(pending.contains(name)) << name;
  for (const char* name : {"ColourLabelsTeacherEdit", "ColourLabelsRoomEdit"})
    EXPECT_FALSE(PendingSecondFormSlots().contains(name)) << name;
  // The daily information screens of reasons, teachers and unsupervised classes.
  for (const char* name :
       {"DIRoomAvailabilityReasonsUnit.FormatDisplay", "DIRoomAvailabilityReasonsUnit.ButtonsEnabled",
        "DIRoomAvailabilityReasonsUnit.EditApply", "DeleteAvailabilityReason", "DITeacherDetailsUnit.FormatDisplay",
        "DITeacherDetailsUnit.ButtonsEnabled", "DIEmergencyTeacherDetailsUnit.FormatDisplay",
        "DIEmergencyTeacherDetailsUnit.ButtonsEnabled", "DIEmergencyTeacherDetailsUnit.EditApply",
        "DIEmergencyTeacherDetailsUnit.ValidateEmergencyTeacherCode", "DIPreviousTeachersUnit.FormatDisplay",
        "DIPreviousTeachersUnit.ButtonsEnabled", "DIUnsupervisedClassesUnit.AddClass", "DeleteRecord(true)"})
    EXPECT_FALSE(pending.contains(name)) << name;
  // The teacher and room allocation displays, the report displays, the linked student files and the
  // students-to-classes screens.
  for (const char* name :
       {"TPTeacherAllocationsUnit.FormatDisplay", "TPTeacherAllocationsUnit.sgClick",
        "TPTeacherAllocationsUnit.MakeUnAvailable", "TPTeacherAllocationsUnit.MakeUnAvailable(true)",
        "TeachersUnavailable", "UnscheduledTeachers", "TeachersOnOffList", "TPRoomAllocationsUnit.FormatDisplay",
        "TPRoomAllocationsUnit.MakeUnAvailable", "RoomsUnavailable", "UnscheduledRooms", "RoomsOnOffList",
        "TRMasterTimetablesUnit.FormatDisplay", "TRMasterTimetablesUnit.BrushColorMasterTimetables",
        "TRMasterTimetablesUnit.FontColorMasterTimetable", "TRClassListsUnit.FormatDisplay",
        "TRYardDutyTimetableUnit.SetColourLegends", "TPCheckTimetableUnit.FormatDisplay",
        "TRTimetableStatisticsUnit.SetColourLegends", "TIStudentFilesUnit.FormatDisplay",
        "TIStudentFilesUnit.OnClose", "LinkStudentFile", "EditGridLines", "ImportGridClasses",
        "UpdateSubjectNames(true)", "ImportClassesGoAhead", "TIStudentsToClassesUnit.PasteIt",
        "TIStudentsToClassesUnit.QuickEdit", "TIStudentsToBandsUnit.Assign", "TIClassesToStudentsUnit.AddClass",
        "TIClassesToStudentsUnit.DeleteClass", "TIStudentsInCommonUnit.ListTIStudentsInCommon", "SelectGroupAndClass",
        "TIStudentClassesSummaryUnit.FormatDisplay"})
    EXPECT_FALSE(pending.contains(name)) << name;
  EXPECT_FALSE(pending.contains("AddItemShow(atBulletinMessage)"));
  // The wizard buttons open the wizard frame.
  for (const char* name : {"WizardShow(wtTDImport, 0)", "WizardShow(wtSOImport, 0)",
                           "WizardShow(wtUploadPublishedTimetable, 3)"})
    EXPECT_FALSE(pending.contains(name)) << name;
  // The calendar activity tasks, their dialog's date picker and its check boxes.
  for (const char* name : {"AddActivity", "DeleteActivity", "EditActivity", "CopyActivity", "SortActivities",
                           "DPCalendarActivitiesUnit.OkDates(true)", "DPCalendarActivitiesUnit.OkDates(false)",
                           "DPCalendarActivitiesUnit.FormatDisplay", "DPCalendarActivitiesUnit.EditActivity",
                           "DPActivityDatesUnit.CheckBoxClick", "LinkTeachersRooms", "AssignStudents",
                           "DPStudentActivityOrganiseUnit.AddStudents", "DPStudentsAtActivityUnit.ClipBoardPaste",
                           "DPLinkTeachersAndRoomsUnit.ClipBoardPaste", "DPStudentsAtActivityUnit.QuickEditApply"})
    EXPECT_FALSE(pending.contains(name)) << name;
  EXPECT_FALSE(PendingSecondFormSlots().contains("OkDates"));

  RecordProperty("pending_task_routines", pending.join(" | ").toStdString());
  RecordProperty("pending_task_routine_count", int(pending.size()));
  std::printf("Task routines still to bind (%d): %s\n", int(pending.size()), qPrintable(pending.join(", ")));

  FreeAddItemRulesSO();
  FreeAddItemRulesTD();
  FreeSortForm();
  UnbindTaskRoutines();
  FileSeams.PrintGridClick = nullptr;
  FileSeams.PrintNotesShowModal = nullptr;
  SuppListSlots().SetGridSource = nullptr;
  SuppListSlots().PrintGridClickSupp = nullptr;
}

// The options information tasks' buttons are all bound, the e-mail buttons too; so are the student file
// comparison's buttons, look and slots.
TEST(TaskRoutines, TheOptionsInformationButtonsAreBound) {
  InstallTaskRoutines();  // as the program does: the button tables declare their actions first
  InstallOptionsDisplay();
  InstallButtonSets();
  InstallAddItemRulesSO();
  InstallSortForm();
  const QStringList pending = PendingTaskRoutines();
  for (const TTaskSO task : {SIStudentNames, SIAssignStudentsToSets, SIOptionDetails, SIStudentPreferencesSummary,
                             SIPreferencesMouse1, SIPreferencesMouse3, SIPreferencesKeyboard,
                             SIStudentsNominatingOptions, SITallies, SIConflictMatrix}) {
    const TTaskButtons* set = FindTaskButtons(ButtonTableSO(), task, -1);
    ASSERT_TRUE(set) << int(task);
    for (int i = 0; i < set->Count; ++i) {
      const QString action = QString::fromLatin1(set->Rows[i].Action);
      EXPECT_FALSE(pending.contains(action)) << action.toStdString();
    }
  }
  for (const char* name : {"SIStudentNamesUnit.CompareFiles", "LinkStudentCompareFile", "RemoveStudentCompareFile",
                           "SelectStudentCompareFile", "SIStudentsCompareFilesUnit.BrushColor",
                           "SIStudentsCompareFilesUnit.sgClick", "SIStudentsCompareFilesUnit.sgDblClick",
                           "SIStudentsCompareFilesUnit.ButtonsEnabled"})
    EXPECT_FALSE(pending.contains(name)) << name;
  for (const char* name : {"GetStudentCompareFile", "SIStudentsCompareFiles.ButtonsEnabled"})
    EXPECT_FALSE(PendingSecondFormSlots().contains(name)) << name;
  FreeAddItemRulesSO();
  FreeAddItemRulesDO();
  FreeSortForm();
  FreeDevelopGridLegend();
  EngineHooksSO() = {};
  UnbindTaskRoutines();
}

// The processing and report tasks' buttons and unit routines are bound, and the divided-class form frees its
// class list when it closes.
TEST(TaskRoutines, TheOptionsProcessingAndReportButtonsAreBound) {
  InstallOptionsDisplay();
  InstallTaskRoutines();
  InstallButtonSets();
  const QStringList pending = PendingTaskRoutines();
  for (const TTaskSO task : {SPEditGridReport, SPStudentsNotEnough, SPReserveAssigned, SPMissedOptions,
                             SPAssignToStudent, SPNotAssignStudents, SPDivideStudents, SPSetsNotAssign,
                             SPSetsDividedClass, SRGridReport, SRStudentsAssignedClass, SROptionsAssignedtoStudents,
                             SRStudentsAllOptions, SRStudentClassesbyLine, SRStudentClassesbyPreference,
                             SRStudentsAssignedOption, SRStudentTimetables}) {
    const TTaskButtons* set = FindTaskButtons(ButtonTableSO(), task, -1);
    ASSERT_TRUE(set) << int(task);
    for (int i = 0; i < set->Count; ++i) {
      const QString action = QString::fromLatin1(set->Rows[i].Action);
      EXPECT_FALSE(pending.contains(action)) << action.toStdString();
    }
  }
  for (const QString& name : TaskUnitSlotNamesSO())
    if (name.startsWith("SPDivideStudentsUnit.") || name.startsWith("SPAssignToStudentUnit.") ||
        name.startsWith("SPSRReportsUnit.") || name.startsWith("SPEditGridReportUnit."))
      EXPECT_FALSE(pending.contains(name)) << name.toStdString();
  EXPECT_FALSE(pending.contains("SPDivideStudentsUnit.BrushColorSetsDividedClass"));
  EXPECT_FALSE(PendingSecondFormSlots().contains("ClassSOListTemp"));
  FreeDevelopGridLegend();
  EngineHooksSO() = {};
  UnbindTaskRoutines();
}

// The calendar's edit-valid flag is the daily model's own: its second-form slot is bound at start-up.
TEST(SecondFormSlotsOfTheDailyModel, TheCalendarEditFlagIsBound) {
  EXPECT_FALSE(PendingSecondFormSlots().contains("TCalendarDO.fEditValid"));
  TCalendarDO calendar;
  CalDO = &calendar;
  calendar.fEditValid = false;
  EXPECT_FALSE(SecondFormSlots().CalendarEditValid());
  SecondFormSlots().SetCalendarEditValid();
  EXPECT_TRUE(calendar.fEditValid);
  CalDO = nullptr;
  EXPECT_TRUE(SecondFormSlots().CalendarEditValid());
}

}  // namespace
