#pragma once
// A set of routines kept as std::function members, each fetched by its name from the task routines.
#include <QString>
#include <cstddef>

#include "ui/frame/task_routines.h"

// One member of such a set: its routine name, and how it is declared and fetched.
template <typename TSet>
struct TRoutineMember {
  const char* name;
  void (*declare)(const QString& AName);
  void (*fetch)(TSet& ASet, const QString& AName);
};
template <auto Member, typename TSet>
constexpr TRoutineMember<TSet> RoutineMember(const char* AName) {
  using Signature = TSignatureOfT<decltype(TSet{}.*Member)>;
  return {AName, [](const QString& ANameOf) { DeclareTaskRoutine<Signature>(ANameOf); },
          [](TSet& ASet, const QString& ANameOf) { ASet.*Member = TaskRoutine<Signature>(ANameOf); }};
}
template <typename TSet, std::size_t N>
void DeclareRoutineMembers(const TRoutineMember<TSet> (&AMembers)[N]) {
  for (const TRoutineMember<TSet>& member : AMembers) member.declare(QString::fromLatin1(member.name));
}
// The set as bound now, fetched again only after a bind (for rules that run for every cell painted).
template <typename TSet, std::size_t N>
const TSet& FetchedRoutineMembers(const TRoutineMember<TSet> (&AMembers)[N]) {
  static TSet set;
  static quint64 generation = ~quint64(0);
  if (generation != TaskRoutinesGeneration()) {
    generation = TaskRoutinesGeneration();
    set = {};
    for (const TRoutineMember<TSet>& member : AMembers) member.fetch(set, QString::fromLatin1(member.name));
  }
  return set;
}
