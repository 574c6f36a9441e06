#include "shell/frame_hooks_install.h"

#include <QTabWidget>
#include <QWidget>

#include "ui/frame/task_routines.h"
#include "core/project.h"
#include "daily/lists/di_calendar_parameters_unit.h"
#include "exchange/export/export_unit.h"
#include "exchange/export/wizard_convert_unit.h"
#include "exchange/export/wizard_frame.h"
#include "exchange/import/wizard_import_form.h"
#include "exchange/publish/configure_settings_form.h"
#include "exchange/publish/viewer_deployment.h"
#include "shell/file_close.h"
#include "shell/file_selection.h"
#include "shell/lock_files.h"
#include "shell/recent_files.h"
#include "ui/grid/list_methods.h"
#include "daily/lists/change_lists_do.h"
#include "daily/lists/day_change_summaries_do.h"
#include "daily/lists/display_routing_do.h"
#include "exchange/publish/corvelle_export.h"
#include "exchange/publish/corvelle_text_do.h"
#include "exchange/publish/corvelle_text_td.h"
#include "daily/lists/list_do.h"
#include "daily/lists/timetable_data_do.h"
#include "daily/model/calendar_do.h"
#include "options/screens/display_routing_so.h"
#include "options/screens/list_so.h"
#include "options/screens/si_option_details_unit.h"
#include "shell/file_backups.h"
#include "shell/file_seams.h"
#include "shell/home_page_commands.h"
#include "shell/home_page_form.h"
#include "timetable/lists/display_td.h"
#include "timetable/screens/ti_period_details_unit.h"
#include "ui/frame/button_sets.h"
#include "ui/frame/home_page_hooks.h"
#include "ui/grid/second_form.h"

namespace {

void InstallHomePageHooks() {
  THomePageHooks& hooks = HomePageHooks();
  hooks.HostHeaderAndTaskTree = HostHeaderAndTaskTree;
  hooks.HostMemoForm = HostMemoForm;
  hooks.HostDisplay = HostDisplay;
  hooks.HomePageTabControl = HomePageTabControl;
  hooks.HomePageModulePanelShown = [](TModule AModule, bool AShown) {
    if (QWidget* panel = HomePageModulePanel(AModule)) panel->setVisible(AShown);
  };
  hooks.HomePageDisplayAreaShown = HomePageDisplayAreaShown;
  hooks.HomePageOnWelcomeTab = HomePageOnWelcomeTab;
  hooks.HomePageOnModuleTab = HomePageOnModuleTab;
  hooks.HomePageMenuItemEnabled = HomePageMenuItemEnabled;
  hooks.HomePageMenuItemVisible = HomePageMenuItemVisible;
  hooks.HomePageSaveFile = HomePageSaveFile;
  hooks.FileBackup = [] { return FileBackup(); };
  hooks.PrintGridClick = [] {
    if (FileSeams.PrintGridClick)
      FileSeams.PrintGridClick();
    else
      NotAvailableYet(QStringLiteral("Print"));
  };
  hooks.PrintNotesShowModal = [] { CallSeam(FileSeams.PrintNotesShowModal); };
  hooks.FileNameCheck = FileNameCheck;
  hooks.SaveFileIfChanges = SaveFileIfChanges;
}

void InstallExportHooks() {
  TExportHooks& hooks = ExportHooks();
  hooks.SaveFileIfChanges = [] { return HomePageSaveFileIfChanges(QStringLiteral(" prior to exporting")); };
  hooks.NotAvailableYet = NotAvailableYet;
  hooks.QuickExportChanged = [] {
    if (HomePageF) HomePageF->ShowQuickExport(Project && !Project->GetFileTD().isEmpty());
  };
  TConvertHooks& convert = ConvertHooks();
  convert.ValidExtension = [](const QString& AFileName) {
    return FileFilterCheck(WizardType == wtConvert ? SOTD8Convert : DOBoth, AFileName, true);
  };
  convert.FileNotInUse = FileNotInUse;
  convert.HomePageTab = [] { return HomePageF ? HomePageF->pc1->currentIndex() : -1; };
  convert.RestoreHomePage = [](int ATab) {
    if (!HomePageF) return;
    if (ATab >= 0) HomePageF->pc1->setCurrentIndex(ATab);
    HomePageF->raise();
    HomePageF->activateWindow();
  };
  // The settings dialog's recent files and the viewer deployment's in-use check.
  ConfigureSettingsHooks().RecentFiles = [](int AModule) {
    const TMRUFiles* files = MRUFilesOf(TModule(AModule));
    return files ? files->fsl : QStringList();
  };
  ViewerDeploymentHooks().FileNotInUse = FileNotInUse;
  // The staff viewers' data folder and the version-8.1 text files.
  Exporters().insert(QStringLiteral("ExportCorvelleTD"), [](bool AHeader, int ADelimiter) {
    return ExportCorvelleTD(AHeader, ADelimiter, false);
  });
  Exporters().insert(QStringLiteral("ExportCorvelleDO"), [](bool AHeader, int ADelimiter) {
    return ExportCorvelleDO(AHeader, ADelimiter, false);
  });
  Exporters().insert(QStringLiteral("ExportCorvelleTDV81"), [](bool AHeader, int ADelimiter) {
    ExportCorvelleTDV81(AHeader, ADelimiter, false);
    return true;
  });
  BindTaskRoutine<TButtonRoutine>(QStringLiteral("ExportCorvelleTDV81(true, 0, true)"), [](int) { ExportCorvelleV81Command(); });
  // The day-change reports of the version-8.1 bulletin file.
  auto& bulletin = CorvelleBulletinReports();
  bulletin.insert(QStringLiteral("ListDRAbsentTeachers"), [](TAdvStringGrid* asg) { ListDRAbsentTeachers(asg); });
  bulletin.insert(QStringLiteral("ListDRLessonCancellations"), [](TAdvStringGrid* asg) { ListDRLessonCancellations(asg); });
  bulletin.insert(QStringLiteral("ListDRTeacherActivitiesReport"),
                  [](TAdvStringGrid* asg) { ListDRTeacherActivitiesReport(asg); });
  bulletin.insert(QStringLiteral("ListDRStudentActivitiesReport"),
                  [](TAdvStringGrid* asg) { ListDRStudentActivitiesBulletin(asg); });
  bulletin.insert(QStringLiteral("ListDPStudentAttendanceChanges"),
                  [](TAdvStringGrid* asg) { ListDPStudentAttendanceChanges(asg); });
  bulletin.insert(QStringLiteral("ListDRReplacementTeachers"), [](TAdvStringGrid* asg) { ListDRReplacementTeachers(asg); });
  bulletin.insert(QStringLiteral("ListDRRoomChanges"), [](TAdvStringGrid* asg) { ListDRRoomChanges(asg); });
  // The timetable-data text export of the open module, into the chosen folder.
  hooks.TimetableData = [](const QString& AFolder, bool AHeader) {
    return ProjectModule() == DOM ? ExportTimetableDataDO(AFolder, AHeader) : ExportTimetableDataTD(AFolder, AHeader);
  };
}

void InstallImportHooks() {
  TImportHooks& hooks = ImportHooks();
  hooks.SaveFile = [](TModule AModule) { HomePageSaveFile(AModule); };
  hooks.RefreshDisplay = [] {
    if (Project && Project->GetModule() != HP) MainList();
  };
  hooks.PeriodDetailsCheckOnClose = [] { TIPeriodDetailsUnit::CheckOnClose(); };
  hooks.OptionMayBeDeleted = [](TOptionRwSO* AOption) { return SIOptionDetailsUnit::IfOptionRwOkToDelete(AOption, false); };
}

}  // namespace

void InstallUiFrameHooks() {
  InstallHomePageHooks();
  InstallExportHooks();
  InstallImportHooks();
  // The module lists the list dispatcher and the sort dialog call.
  InstallOptionsLists();
  InstallOptionsDisplay();  // the options display events and edit rules
  InstallTimetableLists();
  InstallDailyLists();
  InstallDailyDisplay();
  InstallCalendarParametersUnit();
  BindTaskRoutine<void()>(QStringLiteral("HomePageUpdateModulePage(DOM)"), [] { HomePageUpdateModulePage(DOM, true); });
  // The new-file parameters' OK after a refused edit only marks the calendar's edit valid again.
  SecondFormSlots().CalendarEditValid = [] { return !CalDO || CalDO->fEditValid; };
  SecondFormSlots().SetCalendarEditValid = [] {
    if (CalDO) CalDO->fEditValid = true;
  };
}
