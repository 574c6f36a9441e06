#pragma once
// The task units' routines, reached by name: "TITeacherNamesUnit.DeleteTeacher", or a routine with its
// fixed arguments, "Sort(srTeachersTD)". The tables that name a routine declare it once with its
// signature; the unit that owns it binds it; the display, edit, look and button code call it. Binding
// a name nothing declared, or with another signature, is refused. An unbound routine does nothing:
// TaskRoutine answers an empty function and CallTaskRoutine false.
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <utility>

class QPlainTextEdit;
class TAdvStringGrid;

namespace TaskRoutinesDetail {
struct TSlot {
  virtual ~TSlot() = default;
  virtual bool Bound() const = 0;
  virtual void Unbind() = 0;
};
template <typename Signature>
struct TTypedSlot final : TSlot {
  std::function<Signature> routine;
  bool Bound() const override { return bool(routine); }
  void Unbind() override { routine = nullptr; }
};
bool Declare(const QString& AName, std::type_index ASignature, std::unique_ptr<TSlot> (*AMake)());
// The slot of a name declared with that signature; null otherwise.
TSlot* Find(const QString& AName, std::type_index ASignature);
void RefusedBind(const QString& AName);
void Changed();
}  // namespace TaskRoutinesDetail

// False when the name is already declared with another signature (the name is then listed by
// TaskRoutineConflicts); declaring it again with the same signature changes nothing.
template <typename Signature>
bool DeclareTaskRoutine(const QString& AName) {
  return TaskRoutinesDetail::Declare(AName, typeid(Signature), [] {
    return std::unique_ptr<TaskRoutinesDetail::TSlot>(new TaskRoutinesDetail::TTypedSlot<Signature>);
  });
}

// False, and nothing bound, for a name not declared with this signature.
template <typename Signature>
bool BindTaskRoutine(const QString& AName, std::function<Signature> ARoutine) {
  auto* slot = static_cast<TaskRoutinesDetail::TTypedSlot<Signature>*>(
      TaskRoutinesDetail::Find(AName, typeid(Signature)));
  if (!slot) {
    TaskRoutinesDetail::RefusedBind(AName);
    return false;
  }
  slot->routine = std::move(ARoutine);
  TaskRoutinesDetail::Changed();
  return true;
}

// The bound routine; empty when unbound or not declared with this signature.
template <typename Signature>
std::function<Signature> TaskRoutine(const QString& AName) {
  auto* slot = static_cast<TaskRoutinesDetail::TTypedSlot<Signature>*>(
      TaskRoutinesDetail::Find(AName, typeid(Signature)));
  return slot ? slot->routine : std::function<Signature>();
}

// Calls a routine without a result; false when it is unbound. The routine may rebind its own name.
template <typename Signature, typename... Args>
bool CallTaskRoutine(const QString& AName, Args&&... AArgs) {
  const std::function<Signature> routine = TaskRoutine<Signature>(AName);
  if (!routine) return false;
  routine(std::forward<Args>(AArgs)...);
  return true;
}

bool TaskRoutineDeclared(const QString& AName);
bool TaskRoutineBound(const QString& AName);
void UnbindTaskRoutine(const QString& AName);
void UnbindTaskRoutines();              // every routine unbound; the declarations stay
QStringList TaskRoutineNames();         // every declared name, sorted
QStringList PendingTaskRoutines();      // the declared names nothing has bound yet, sorted
QStringList TaskRoutineConflicts();     // names declared twice with different signatures
QStringList RefusedTaskRoutineBinds();  // names a bind was refused for, in order
quint64 TaskRoutinesGeneration();       // changes with every bind and unbind

// The signature of a std::function type: a set of routines kept as std::function members declares
// and fetches each member by it.
template <typename>
struct TSignatureOf;
template <typename Signature>
struct TSignatureOf<std::function<Signature>> {
  using type = Signature;
};
template <typename Function>
using TSignatureOfT = typename TSignatureOf<std::remove_cvref_t<Function>>::type;

// What a routine the timetable display reaches is given; each routine reads the members it takes.
struct TUnitCallTD {
  int col = 0;
  int row = 0;
  bool flag = false;  // "blocked" for the paired allocation tasks
  TAdvStringGrid* asg = nullptr;
  QPlainTextEdit* memo = nullptr;
};
using TUnitRoutineTD = void(const TUnitCallTD&);
using TUnitSlotTD = std::function<TUnitRoutineTD>;
