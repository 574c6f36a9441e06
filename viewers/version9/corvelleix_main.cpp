// CorvelleIX: refuses a second copy, creates the main window and runs the message loop.
#include <QApplication>

#include "core/messages.h"
#include "output/print/print_form.h"
#include "platform/single_instance.h"
#include "platform/window_services.h"
#include "viewers/version9/home_page_form_qv.h"
#include "viewers/version9/install_qv.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("CorvelleIX");
  QApplication::setOrganizationName("Marlowick");
  QApplication::setApplicationDisplayName("Corvelle Version 9");

  Platform::TSingleInstanceGuard guard("THomePageFormQV");
  if (guard.AnotherCopyRuns()) {
    ShowInfo("A copy of Corvelle Version 9 is already open.");
    return 0;
  }

  THomePageFormQV form;
  QObject::connect(&guard, &Platform::TSingleInstanceGuard::ActivationRequested, &form,
                   [&form] { Platform::BringWindowToFront(&form); });
  InstallCorvelleIX();
  form.FormCreate();
  GetPrintF();  // the print options form, created with the start-up forms
  form.show();
  const int result = app.exec();
  FreePrintF();
  return result;
}
