#pragma once
// What is at each period, indexed: the groups allocated there and those blocked there, the classes there by teacher, by room and by
// roll class, and the meetings of each teacher there.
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
class TMeetingTD;
class TPeriodTD;
class TRollClassTD;
class TRoomTD;
class TStudentTD;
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
// The groups of the current module with a block-column allocation at the period, in list order. Only where
// Serves(APeriod).
const QList<TGroupTD*>& BlockGroupsAt(const TPeriodTD* APeriod);
// The first class of the groups allocated at the period, in group-list order and each group's classes in
// order, whose teacher there is the teacher (null: the first without one). Only where Serves(APeriod).
TClassTD* FirstClassOfTeacher(const TTeacherTD* ATeacher, const TPeriodTD* APeriod);
// The distinct classes at the period whose teacher (room) there is the one given, in the order of the
// groups' class groups and their classes. Only where Serves(APeriod).
const QList<TClassTD*>& ClassesOfTeacher(const TTeacherTD* ATeacher, const TPeriodTD* APeriod);
const QList<TClassTD*>& ClassesOfRoom(const TRoomTD* ARoom, const TPeriodTD* APeriod);
const QList<TClassTD*>& ClassesOfRollClass(const TRollClassTD* ARollClass, const TPeriodTD* APeriod);
// Whether a room (roll class) found by its code at a period is the one of the same identity: every one has a
// code of its own. Only inside a scope.
bool RoomsByIdentity();
bool RollClassesByIdentity();
// The meetings, in list order, whose period (AColumn: column period) is the period and that have the
// teacher. Only where Serves(APeriod).
const QList<TMeetingTD*>& MeetingsOfTeacher(const TTeacherTD* ATeacher, const TPeriodTD* APeriod, bool AColumn);
// Whether ClassesOfStudent answers: inside a scope, whatever the periods.
bool ServesStudents();
// ClassListFromStudent from the index: the student's classes, then the classes of the groups, in their
// order, held at one of their allocated periods under the class name of a class of the student of the same
// roll class. Only where ServesStudents().
QList<TClassTD*> ClassesOfStudent(TStudentTD* AStudent);
// How often the index was built (for tests and benchmarks).
int Builds();

}  // namespace PeriodLookupIndex
