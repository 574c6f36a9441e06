// Marlowick: refuses a second copy, creates the home page and the start-up forms, runs the message loop.
#include <QApplication>

#include "core/messages.h"
#include "options/screens/add_item_rules_so.h"
#include "platform/single_instance.h"
#include "platform/termination_signals.h"
#include "platform/window_services.h"
#include "shell/file_close.h"
#include "shell/home_page_form.h"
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
  HomePageF->show();
  // Ended from outside (a logout, a kill): no questions, the data files as last saved, no locks left.
  Platform::TTerminationSignals termination;
  QObject::connect(&termination, &Platform::TTerminationSignals::Requested, &app, [] {
    FilesCloseOnTermination();
    QCoreApplication::quit();
  });
  const int result = app.exec();
  FreeAddItemRulesSO();
  FreeAddItemRulesTD();
  FreeStartUpForms();
  FilesMRU::FreeObjects();
  delete HomePageF;
  return result;
}
