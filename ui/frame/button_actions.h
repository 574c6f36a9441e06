#pragma once
// A task button's action bound to a routine that does not read the button's tag.
#include <QString>

#include "ui/frame/button_sets.h"

// Declares the action and binds the routine to it.
inline void BindButtonAction(const QString& AName, void (*ARoutine)()) {
  DeclareTaskRoutine<TButtonRoutine>(AName);
  BindTaskRoutine<TButtonRoutine>(AName, [ARoutine](int) { ARoutine(); });
}
