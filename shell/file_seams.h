#pragma once
// The file operations of each module as the shell calls them: open, the open and new commands, save, the
// change test, writing the model to a file, creating an empty file, freeing the model, writing the
// module's settings, and writing a copy of the loaded document. Each file subsystem fills in its module;
// an empty entry does nothing (an empty test answers "no changes", an empty save fails).
#include <QString>
#include <functional>

#include "core/task_names.h"

enum class TTDSaveState;  // save_td_control.h: changes, none, or not ready

struct TModuleFileSeams {
  std::function<void(const QString& AFileName, bool ANewFile)> Open;
  std::function<void()> Change, New;  // the open and new commands, each asking for the name
  std::function<bool()> Save;         // the module's save command
  std::function<TTDSaveState()> IfSave;
  std::function<bool(const QString& AFileName)> SaveData;  // the model into the module's file
  std::function<bool(const QString& AFileName)> Create;    // an empty file of the module
  // The loaded document, to another path: empty when written, else why not.
  std::function<QString(const QString& AFileName)> SaveCopy;
  std::function<void()> Free;                              // the model and its mapper
  std::function<void()> WriteSettings;
  std::function<bool()> CloseReady;  // may the file be closed now (nothing waiting for an answer)
};

struct TFileSeams {
  TModuleFileSeams SO, TD, DO;
  std::function<void()> PrintGridClick, PrintNotesShowModal;

  TModuleFileSeams* Of(TModule AModule);  // null for the home page and the staff viewer
};

extern TFileSeams FileSeams;

// Runs an entry when it is filled in.
template <class F, class... A>
void CallSeam(const F& AFunction, A&&... AArguments) {
  if (AFunction) AFunction(std::forward<A>(AArguments)...);
}

