#pragma once
// What is at each period, indexed: the groups allocated there, and the classes there by teacher and by room.
// The index serves the per-period look-ups (methods_period_lookups_td.h) while a list or sheet is built,
// inside a TPeriodLookupScope. The model keeps one index: it is checked against the model on entering the
// outermost scope and whenever an allocation changed since, and built again where the model differs.
// Outside any scope the look-ups walk the groups as they always have.
//
// Periods are told apart by identity. Where that could answer differently from telling them apart by
// their texts (two periods of the list equal by TPeriodTD::EqualTo, or an allocation or edit at a period
// not of the list), the index is not used and the look-ups walk.
#include <QList>

class TClassTD;
class TGroupTD;
class TPeriodTD;
class TRoomTD;
class TTeacherTD;

class TPeriodLookupScope {
public:
  TPeriodLookupScope();
  ~TPeriodLookupScope();
  TPeriodLookupScope(const TPeriodLookupScope&) = delete;
  TPeriodLookupScope& operator=(const TPeriodLookupScope&) = delete;
};

// A change of any group's allocations: the index is checked again before its next use.
void PeriodLookupAllocationsChanged();

namespace PeriodLookupIndex {

// Whether the look-ups at the period are answered from the index: inside a scope, with a usable index that
// knows the period.
bool Serves(const TPeriodTD* APeriod);
// The groups of the current module allocated at the period, in list order. Only where Serves(APeriod).
const QList<TGroupTD*>& GroupsAt(const TPeriodTD* APeriod);
// The first class of the groups allocated at the period, in group-list order and each group's classes in
// order, whose teacher there is the teacher (null: the first without one). Only where Serves(APeriod).
TClassTD* FirstClassOfTeacher(const TTeacherTD* ATeacher, const TPeriodTD* APeriod);
// The distinct classes at the period whose teacher (room) there is the one given, in the order of the
// groups' class groups and their classes. Only where Serves(APeriod).
const QList<TClassTD*>& ClassesOfTeacher(const TTeacherTD* ATeacher, const TPeriodTD* APeriod);
const QList<TClassTD*>& ClassesOfRoom(const TRoomTD* ARoom, const TPeriodTD* APeriod);
// How often the index was built (for tests and benchmarks).
int Builds();

}  // namespace PeriodLookupIndex
