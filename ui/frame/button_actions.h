#pragma once
// A task button's action bound to a routine that does not read the button's tag.
#include <QString>

#include <functional>
#include <utility>

#include "ui/frame/button_sets.h"

// Binds the routine to an action the button tables declared; refused (and recorded) for one they did not.
inline void BindButtonRoutine(const QString& AName, std::function<void()> ARoutine) {
  BindTaskRoutine<TButtonRoutine>(AName, [ARoutine = std::move(ARoutine)](int) { ARoutine(); });
}

// Declares the action first, for units that bind before the button tables declare their actions.
inline void BindButtonAction(const QString& AName, std::function<void()> ARoutine) {
  DeclareTaskRoutine<TButtonRoutine>(AName);
  BindButtonRoutine(AName, std::move(ARoutine));
}
