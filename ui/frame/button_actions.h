#pragma once
// A task button's action bound to a routine that does not read the button's tag.
#include <QString>

#include <functional>
#include <utility>

#include "ui/frame/button_sets.h"

// Declares the action and binds the routine to it.
// Declared here as well, since units bind before the button tables declare their actions.
inline void BindButtonAction(const QString& AName, std::function<void()> ARoutine) {
  DeclareTaskRoutine<TButtonRoutine>(AName);
  BindTaskRoutine<TButtonRoutine>(AName, [ARoutine = std::move(ARoutine)](int) { ARoutine(); });
}
