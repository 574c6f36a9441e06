#pragma once
// What the frame, the grids and the dialogs ask of the home page and of its file commands. The shell
// installs them when the frame hooks are installed; until then each does nothing and answers null or
// false, as while no home page exists.
#include <QString>
#include <functional>

#include "core/task_names.h"
#include "ui/dialogs/file_dialogs.h"

class QTabBar;
class QWidget;

// The home page window and its view-menu ticks are core's (FrameHooks()).
struct THomePageHooks {
  // The module's page takes the header strip into its display area and the task tree into its display
  // row; and the memo form into its display row.
  std::function<void(TModule AModule)> HostHeaderAndTaskTree = [](TModule) {};
  std::function<void(TModule AModule)> HostMemoForm = [](TModule) {};
  // The module's page takes a display of its own into the first place of its display row.
  std::function<void(TModule AModule, QWidget* ADisplay)> HostDisplay = [](TModule, QWidget*) {};
  // The module page's tab bar of the task stages; null for the home page and the staff viewer.
  std::function<QTabBar*(TModule AModule)> HomePageTabControl = [](TModule) { return nullptr; };
  // Shows or hides the module page's own panel (file buttons, file state, task buttons).
  std::function<void(TModule AModule, bool AShown)> HomePageModulePanelShown = [](TModule, bool) {};
  // Shows or hides the display set on the module's page; a shown display covers the module's panel.
  std::function<void(TModule AModule, bool AShown)> HomePageDisplayAreaShown = [](TModule, bool) {};
  std::function<bool()> HomePageOnWelcomeTab = [] { return false; };
  std::function<bool(TModule AModule)> HomePageOnModuleTab = [](TModule) { return false; };
  // The main menu's items by caption.
  std::function<void(const QString& ACaption, bool AEnabled)> HomePageMenuItemEnabled = [](const QString&, bool) {};
  std::function<void(const QString& ACaption, bool AVisible)> HomePageMenuItemVisible = [](const QString&, bool) {};
  // The module's save command, and "Save and Backup" (false when no backup was made).
  std::function<bool()> FileBackup = [] { return false; };
  std::function<void(TModule AModule)> HomePageSaveFile = [](TModule) {};
  // Printing the current grid, and the notes from a notes task.
  std::function<void()> PrintGridClick = [] {};
  std::function<void()> PrintNotesShowModal = [] {};
  // The shell's check of a chosen file name (it must exist and be of the kind, each failure with its own
  // message), and its offer to save the open file before a command reads it from disk (false: cancelled).
  std::function<bool(const QString& AFileName, TFileFilter AFilter)> FileNameCheck = [](const QString&, TFileFilter) {
    return false;
  };
  std::function<bool(const QString& AFileName, const QString& ATail)> SaveFileIfChanges = [](const QString&,
                                                                                             const QString&) {
    return true;  // no home page: nothing is open to save
  };
};

THomePageHooks& HomePageHooks();
