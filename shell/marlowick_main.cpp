// Marlowick: refuses a second copy, creates the home page and the start-up forms, runs the message loop.
#include <QApplication>

#include "core/messages.h"
#include "options/screens/add_item_rules_so.h"
#include "platform/single_instance.h"
#include "platform/termination_signals.h"
#include "platform/window_services.h"
#include "shell/file_backups.h"
#include "shell/file_close.h"
#include "shell/home_page_form.h"
#include "shell/lock_files.h"
#include "shell/marlowick_start_up.h"
#include "shell/recent_files.h"
#include "shell/start_up.h"
#include "timetable/screens/add_item_rules_td.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Marlowick");
  QApplication::setOrganizationName("Marlowick");
  // No display name of the program's own: the desktop would append it to every window's caption.

  Platform::TSingleInstanceGuard guard("THomePageF");
  if (guard.AnotherCopyRuns()) {
    ShowInfo("A copy of Marlowick Version 9 is already open.");
    return 0;
  }

  InstallMarlowickStartUp();

  HomePageF = new THomePageF;
  QObject::connect(&guard, &Platform::TSingleInstanceGuard::ActivationRequested, HomePageF,
                   [] { Platform::BringWindowToFront(HomePageF); });
  HomePageF->FormCreate();
  FilesMRU::CreateObjects();
  CreateStartUpForms();
  UpdateCorruptionBackups();  // what a save cut off at the last run left
  HomePageF->show();
  // Ended from outside (a logout, a kill): no questions, the data files as last saved, the unsaved changes
  // in the backups. Every event loop ends, a dialog's too, without asking a window; the locks go last.
  Platform::TTerminationSignals termination;
  QStringList closedFiles;
  QObject::connect(&termination, &Platform::TTerminationSignals::Requested, &app, [&closedFiles] {
    closedFiles << EndOnTermination();
  });
  const int result = app.exec();
  FreeAddItemRulesSO();
  FreeAddItemRulesTD();
  FreeStartUpForms();
  FilesMRU::FreeObjects();
  delete HomePageF;
  for (const QString& file : closedFiles) DeleteDATFile(file);
  return result;
}
