#include "shell/frame_hooks_install.h"

#include <QWidget>

#include "shell/file_seams.h"
#include "shell/home_page_commands.h"
#include "shell/home_page_form.h"
#include "ui/frame/home_page_hooks.h"

namespace {

void InstallHomePageHooks() {
  THomePageHooks& hooks = HomePageHooks();
  hooks.GetHomePageForm = [] { return static_cast<QWidget*>(GetHomePageForm()); };
  hooks.HostHeaderAndTaskTree = HostHeaderAndTaskTree;
  hooks.HostMemoForm = HostMemoForm;
  hooks.HomePageTabControl = HomePageTabControl;
  hooks.HomePageModulePanelShown = [](TModule AModule, bool AShown) {
    if (QWidget* panel = HomePageModulePanel(AModule)) panel->setVisible(AShown);
  };
  hooks.HomePageDisplayAreaShown = HomePageDisplayAreaShown;
  hooks.HomePageOnWelcomeTab = HomePageOnWelcomeTab;
  hooks.HomePageOnModuleTab = HomePageOnModuleTab;
  hooks.HomePageMenuItemEnabled = HomePageMenuItemEnabled;
  hooks.HomePageMenuItemVisible = HomePageMenuItemVisible;
  hooks.HomePageViewMenuChecked = HomePageViewMenuChecked;
  hooks.HomePageSaveFile = HomePageSaveFile;
  hooks.PrintGridClick = [] { CallSeam(FileSeams.PrintGridClick); };
  hooks.PrintNotesShowModal = [] { CallSeam(FileSeams.PrintNotesShowModal); };
}

}  // namespace

void InstallUiFrameHooks() { InstallHomePageHooks(); }
