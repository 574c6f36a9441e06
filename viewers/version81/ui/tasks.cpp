/*
 * Derives what the interface needs to know about a task from one table and a few task lists. The
 * free functions answer for any task given to them, while the members of TPrjct answer for the
 * current task and fall back to nil or false outside module QV.
 */
#include "viewers/version81/ui/tasks.h"

namespace corvelle {
namespace {

// The caption code, the kind of item to pick and the matching number type of one task.
struct TTaskRow {
  int code;
  TSelectType select;
  TNumberType number;
};

using S = TSelectType;
using N = TNumberType;

// Indexed by the value of TTaskQV, so rows must keep the enum's order, not that of the codes: 221
// stands before 222, and 300 before 240. A forgotten last row would still compile, filled with
// zeros, and give that task the home page's code 0.
constexpr TTaskRow kTasks[kTaskQVCount] = {
    {-1, S::SelectNil, N::NumberNil},         {0, S::SelectNil, N::NumberNil},
    {102, S::SelectTchrG, N::NumberTchrG},    {101, S::SelectTchrG, N::NumberTchrG},
    {103, S::SelectNil, N::NumberNil},        {104, S::SelectDyG, N::NumberDyG},
    {112, S::SelectRmG, N::NumberRmG},        {111, S::SelectRmG, N::NumberRmG},
    {113, S::SelectNil, N::NumberNil},        {114, S::SelectDyG, N::NumberDyG},
    {122, S::SelectStdntG, N::NumberStdntG},  {121, S::SelectStdntG, N::NumberStdntG},
    {123, S::SelectNil, N::NumberNil},        {124, S::SelectDyG, N::NumberDyG},
    {125, S::SelectStdntG, N::NumberStdntG},  {202, S::SelectTchrG, N::NumberTchrG},
    {201, S::SelectTchrG, N::NumberTchrG},    {212, S::SelectRmG, N::NumberRmG},
    {211, S::SelectRmG, N::NumberRmG},        {221, S::SelectClssNmG, N::NumberClssNmG},
    {222, S::SelectClssNmG, N::NumberClssNmG}, {224, S::SelectRCG, N::NumberRCG},
    {223, S::SelectRCG, N::NumberRCG},        {230, S::SelectCAG, N::NumberCAG},
    {300, S::SelectBlltnG, N::NumberBlltnG},  {240, S::SelectNil, N::NumberNil},
};

// Values outside the enum share the row of NilG, so the lookups never read past the table.
const TTaskRow& RowOf(TTaskQV task) {
  const int index = int(task);
  return kTasks[index >= 0 && index < kTaskQVCount ? index : 0];
}

}  // namespace

int CaptionCodeOfTask(TTaskQV task) { return RowOf(task).code; }
TSelectType SelectTypeOfTask(TTaskQV task) { return RowOf(task).select; }
TNumberType NumberTypeOfTask(TTaskQV task) { return RowOf(task).number; }

// Tests the module because fTaskQV keeps its value while another module is active.
TSelectType TPrjct::SelectType() const {
  return fModule == TModule::QV ? SelectTypeOfTask(fTaskQV) : TSelectType::SelectNil;
}

TNumberType TPrjct::NumberType() const {
  return fModule == TModule::QV ? NumberTypeOfTask(fTaskQV) : TNumberType::NumberNil;
}

// The module test makes every predicate built on this false outside QV, whatever task is stored.
bool TPrjct::TaskIsOneOf(std::initializer_list<TTaskQV> tasks) const {
  if (fModule != TModule::QV) return false;
  for (const TTaskQV task : tasks)
    if (task == fTaskQV) return true;
  return false;
}

bool TPrjct::FindIfTaskUsesGrid() const { return fModule == TModule::QV; }

// Looks at the given task alone, so unlike the members it ignores the active module.
bool IsClassListTask(TTaskQV task) {
  using T = TTaskQV;
  for (const T list : {T::TeacherCL, T::TeacherCLD, T::RoomCL, T::RoomCLD, T::ClassListD, T::ClassList, T::RCCL,
                       T::RCCLD})
    if (task == list) return true;
  return false;
}

// Of the class lists, ClassList and ClassListD are not in this set.
bool TPrjct::FindIfTaskListsgCols() const {
  using T = TTaskQV;
  return TaskIsOneOf({T::TeachersFreeTTD, T::TeachersFreeTT, T::RoomsFreeTTD, T::RoomsFreeTT, T::StudentsFreeTTD,
                      T::StudentsFreeTT, T::TeacherCL, T::TeacherCLD, T::RoomCL, T::RoomCLD, T::RCCL, T::RCCLD});
}

bool TPrjct::FindIfTaskFindStudent() const { return TaskIsOneOf({TTaskQV::ActivityD, TTaskQV::StudentList}); }

bool TPrjct::FindIfTaskUsesStudentTrailor() const {
  using T = TTaskQV;
  return TaskIsOneOf({T::TeacherCL, T::TeacherCLD, T::RoomCL, T::RoomCLD, T::RCCL, T::RCCLD, T::ActivityD,
                      T::StudentList});
}

// Narrower than the trailor set above: RoomCLD and RCCLD are left out, though their cycle versions
// are in.
bool TPrjct::FindIfTaskHasStudentsInSuppList() const {
  using T = TTaskQV;
  return TaskIsOneOf({T::TeacherCL, T::TeacherCLD, T::RoomCL, T::RCCL});
}

QString TPrjct::SelectTypeCaption() const {
  switch (SelectType()) {
    case TSelectType::SelectTchrG: return "Teacher";
    case TSelectType::SelectRmG: return "Room";
    case TSelectType::SelectRCG: return "Roll Class";
    case TSelectType::SelectClssNmG: return "Class";
    case TSelectType::SelectStdntG: return "Student";
    case TSelectType::SelectCAG: return "Activity";
    case TSelectType::SelectBlltnG: return "Bulletin";
    case TSelectType::SelectDyG: return "Day";
    // Covers SelectNil, as for the home page or the free lists of today, and the kinds that no
    // task in kTasks uses.
    default: return QString();
  }
}

}  // namespace corvelle
