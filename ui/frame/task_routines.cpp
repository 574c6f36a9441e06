/*
 * Keeps a process-wide registry that maps each declared name to one type-erased slot and the
 * signature it was declared with. The header's templates create, find and fill the slots through
 * Declare and Find, so a declaration has to come before its bind. Conflicting declarations and
 * refused binds are collected in lists of their own, and a counter tells readers that cache
 * routines when to fetch them again.
 */
#include "ui/frame/task_routines.h"

#include <map>

namespace {

struct TEntry {
  std::type_index signature;
  std::unique_ptr<TaskRoutinesDetail::TSlot> slot;
};

std::map<QString, TEntry>& Entries() {
  static std::map<QString, TEntry> entries;
  return entries;
}

QStringList& Conflicts() {
  static QStringList conflicts;
  return conflicts;
}

quint64 generation = 0;

QStringList& Refused() {
  static QStringList refused;
  return refused;
}

}  // namespace

namespace TaskRoutinesDetail {

bool Declare(const QString& AName, std::type_index ASignature, std::unique_ptr<TSlot> (*AMake)()) {
  const auto found = Entries().find(AName);
  if (found != Entries().end()) {
    if (found->second.signature == ASignature) return true;
    if (!Conflicts().contains(AName)) Conflicts() << AName;
    return false;
  }
  // AMake runs only for a new name, so a repeated declaration leaves a bound routine in place.
  Entries().emplace(AName, TEntry{ASignature, AMake()});
  return true;
}

TSlot* Find(const QString& AName, std::type_index ASignature) {
  const auto found = Entries().find(AName);
  // The header casts the result to TTypedSlot of the asked signature, so a mismatch has to give
  // null here.
  return found != Entries().end() && found->second.signature == ASignature ? found->second.slot.get() : nullptr;
}

void RefusedBind(const QString& AName) { Refused() << AName; }

void Changed() { ++generation; }

}  // namespace TaskRoutinesDetail

bool TaskRoutineDeclared(const QString& AName) { return Entries().count(AName) > 0; }

bool TaskRoutineBound(const QString& AName) {
  const auto found = Entries().find(AName);
  return found != Entries().end() && found->second.slot->Bound();
}

void UnbindTaskRoutine(const QString& AName) {
  const auto found = Entries().find(AName);
  if (found != Entries().end()) found->second.slot->Unbind();
  // The counter moves even when the name was not declared.
  ++generation;
}

void UnbindTaskRoutines() {
  for (const auto& [name, entry] : Entries()) entry.slot->Unbind();
  ++generation;
}

QStringList TaskRoutineNames() {
  QStringList names;
  for (const auto& [name, entry] : Entries()) names << name;
  return names;
}

QStringList PendingTaskRoutines() {
  QStringList pending;
  for (const QString& name : TaskRoutineNames())
    if (!TaskRoutineBound(name)) pending << name;
  return pending;
}

QStringList TaskRoutineConflicts() { return Conflicts(); }

QStringList RefusedTaskRoutineBinds() { return Refused(); }

quint64 TaskRoutinesGeneration() { return generation; }
