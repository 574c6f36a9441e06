/*
 * Collects the edit routines of a task into one set of slots, driven by a single table. Each table
 * row ties a task to a unit, a routine name and a kind, and the kind is a pair of functions that
 * declare the routine and fetch it into its slot. DeclareTaskUnitEditRoutines walks the whole
 * table, while TaskUnitEditSlots fetches the rows of one task. Both build the name the same way
 * and use the same kind, so the declared and the fetched name and signature agree.
 */
#include "timetable/lists/task_unit_edit_slots_td.h"

#include "ui/frame/button_sets.h"
#include "ui/frame/task_routines.h"

namespace {

// How a routine is declared and how it is fetched into a task's set.
struct TRoutineKind {
  // Plain function pointers are enough here: the static members of TMember and the lambdas without
  // captures both convert to them, so a kind can be a compile-time constant.
  void (*declare)(const QString& AName);
  void (*fetch)(TTaskUnitEditSlots& ASet, const QString& AName);
};

// Derives both functions of a kind from a pointer to a slot. The signature is read from the slot's
// own type, so changing the slot's type in the set changes the declaration and the fetch together.
// The set inside decltype is never built, and the expression has a reference type, which
// TSignatureOfT has to accept.
template <auto Member>
struct TMember {
  using Signature = TSignatureOfT<decltype(TTaskUnitEditSlots{}.*Member)>;
  static void Declare(const QString& AName) { DeclareTaskRoutine<Signature>(AName); }
  // The slot is assigned whatever the lookup returns, even an empty result. Two rows with the same
  // task and slot would leave the later one in force, so a task should have one row per slot.
  static void Fetch(TTaskUnitEditSlots& ASet, const QString& AName) { ASet.*Member = TaskRoutine<Signature>(AName); }
};
// One constant per slot: naming the member is all a table row needs to get a matching declare and
// fetch.
template <auto Member>
constexpr TRoutineKind kAs{&TMember<Member>::Declare, &TMember<Member>::Fetch};

// The rooms' and meetings' MakeUnAvailable takes no value: it is the routine their buttons run.
constexpr TRoutineKind kMakeUnAvailableAction{
    [](const QString& AName) { DeclareTaskRoutine<TButtonRoutine>(AName); },
    [](TTaskUnitEditSlots& ASet, const QString& AName) {
      // The test keeps the slot as it was when no action is found; wrapping an empty action would
      // make the slot look filled and fail when called. The lambda keeps its own copy of the
      // action, since the local one ends with the if. The bool is dropped, so true and false both
      // run action(-1).
      if (const TButtonAction action = TaskRoutine<TButtonRoutine>(AName))
        ASet.MakeUnAvailable = [action](bool) { action(-1); };
    }};

// Short names for the slots used in the table; slots spelled out there with kAs serve one row
// each.
constexpr auto kEditApply = kAs<&TTaskUnitEditSlots::EditApply>;
constexpr auto kQuickEditApply = kAs<&TTaskUnitEditSlots::QuickEditApply>;
constexpr auto kQuickEdit = kAs<&TTaskUnitEditSlots::QuickEdit>;
constexpr auto kCheckOnClose = kAs<&TTaskUnitEditSlots::CheckOnClose>;
// A slot may take routines of other names: checkDisplayBeforeLeaving of the requirements is
// fetched into OnClose too.
constexpr auto kOnClose = kAs<&TTaskUnitEditSlots::OnClose>;
constexpr auto kPasteIt = kAs<&TTaskUnitEditSlots::PasteIt>;
constexpr auto kDeleteKey = kAs<&TTaskUnitEditSlots::DeleteKey>;
constexpr auto kOnKeyDown = kAs<&TTaskUnitEditSlots::OnKeyDown>;
// Passes the caller's bool on to the routine, as the teacher allocations need. Rooms and meetings
// fill the same slot through kMakeUnAvailableAction, so a caller of the slot sees no difference.
constexpr auto kMakeUnAvailable = kAs<&TTaskUnitEditSlots::MakeUnAvailable>;

// One unit routine the edit rules call: the task whose set holds it, the unit and routine names.
struct TUnitUse {
  TTaskTD task;
  // The unit is written out because it does not always follow from the task:
  // TIAllocationPeriodConstraints uses TIAllocationConstraintsUnit, and both statistics tasks
  // share TRTimetableStatisticsUnit.
  const char* unit;
  const char* routine;
  // Must fit the routine's real parameters, because it fixes the signature under which the name is
  // declared and looked up.
  TRoutineKind kind;
};

// The rows are grouped mainly by slot, not by task, so the routines of one task lie apart:
// TIClassNames has one row for EditApply and another for QuickEditApply. The array takes its size
// from the rows, so a new routine for an existing slot needs one more row and nothing else here.
const std::array kUses = {
    TUnitUse{TIParametersGeneral, "TIParametersGeneralUnit", "EditApply", kEditApply},
    TUnitUse{TIDayNames, "TIDayNamesUnit", "EditApply", kEditApply},
    TUnitUse{TIPeriodDetails, "TIPeriodDetailsUnit", "EditApply", kEditApply},
    TUnitUse{TIAllocationPeriodConstraints, "TIAllocationConstraintsUnit", "EditApply", kEditApply},
    TUnitUse{TIYearLevelCodes, "TIYearLevelCodesUnit", "EditApply", kEditApply},
    TUnitUse{TIRollClassNames, "TIRollClassNamesUnit", "EditApply", kEditApply},
    TUnitUse{TIFacultyNames, "TIFacultyNamesUnit", "EditApply", kEditApply},
    TUnitUse{TIFacultyGroups, "TIFacultyGroupNamesUnit", "EditApply", kEditApply},
    TUnitUse{TITeacherNames, "TITeacherNamesUnit", "EditApply", kEditApply},
    TUnitUse{TIMeetings, "TIMeetingsUnit", "EditApply", kEditApply},
    TUnitUse{TIUnscheduledDuties, "TIUnscheduledDutiesUnit", "EditApply", kEditApply},
    TUnitUse{TIRoomNames, "TIRoomNamesUnit", "EditApply", kEditApply},
    TUnitUse{TIClassInformation, "TIClassInformationUnit", "EditApply", kEditApply},
    TUnitUse{TIClassNames, "TIClassNamesUnit", "EditApply", kEditApply},
    TUnitUse{TIMRCGs, "TIMRCGsUnit", "EditApply", kEditApply},
    TUnitUse{TIBands, "TIBandsUnit", "EditApply", kEditApply},
    TUnitUse{TIRURs, "TIRURsUnit", "EditApply", kEditApply},
    TUnitUse{TIAdjacentAllocations, "TIAdjacentAllocationsUnit", "EditApply", kEditApply},
    TUnitUse{TIYardDutyAreaNames, "TIYardDutyAreaNamesUnit", "EditApply", kEditApply},
    TUnitUse{TIYardDutySessionsAndLoads, "TIYardDutySessionsAndLoadsUnit", "EditApply", kEditApply},
    TUnitUse{TIYardDutySessionNames, "TIYardDutySessionNamesUnit", "EditApply", kEditApply},
    TUnitUse{TIRequirements, "TIRequirementsUnit", "EditApply", kEditApply},
    TUnitUse{TPGroupsUnavailable, "TPGroupsUnavailableUnit", "EditApply", kEditApply},
    TUnitUse{TPTeachersUnavailable, "TPTeachersUnavailableUnit", "EditApply", kEditApply},
    TUnitUse{TPRoomsUnavailable, "TPRoomsUnavailableUnit", "EditApply", kEditApply},
    TUnitUse{TPMeetingsUnavailable, "TPMeetingUnavailableUnit", "EditApply", kEditApply},
    TUnitUse{TRPublishHistory, "TRPublishHistoryUnit", "EditApply", kEditApply},
    TUnitUse{TIClassNames, "TIClassNamesUnit", "QuickEditApply", kQuickEditApply},
    TUnitUse{TIRequirements, "TIRequirementsUnit", "QuickEditApply", kQuickEditApply},
    TUnitUse{TPAllocateYardDuties, "TPYardDutyAllocationsUnit", "QuickEditApply", kQuickEditApply},
    TUnitUse{TPYardDutyAreasTeachersUnavailable, "TPYardDutyAreasTeachersUnavailableUnit", "QuickEditApply",
             kQuickEdit},
    TUnitUse{TIClassesInFaculty, "TIClassesInFacultyUnit", "QuickEdit", kQuickEdit},
    TUnitUse{TIStudentsToClasses, "TIStudentsToClassesUnit", "QuickEdit", kQuickEdit},
    TUnitUse{TIStudentsToBands, "TIStudentsToBandsUnit", "QuickEdit", kQuickEdit},
    TUnitUse{TIClassesInFaculty, "TIClassesInFacultyUnit", "PasteIt", kPasteIt},
    TUnitUse{TIStudentsToClasses, "TIStudentsToClassesUnit", "PasteIt", kPasteIt},
    TUnitUse{TIStudentsToBands, "TIStudentsToBandsUnit", "PasteIt", kPasteIt},
    TUnitUse{TIParametersGeneral, "TIParametersGeneralUnit", "CheckOnClose", kCheckOnClose},
    TUnitUse{TIDayNames, "TIDayNamesUnit", "CheckOnClose", kCheckOnClose},
    TUnitUse{TIPeriodDetails, "TIPeriodDetailsUnit", "CheckOnClose", kCheckOnClose},
    TUnitUse{TIAllocationPeriodConstraints, "TIAllocationConstraintsUnit", "CheckOnClose", kCheckOnClose},
    TUnitUse{TIFacultyNames, "TIFacultyNamesUnit", "CheckOnClose", kCheckOnClose},
    TUnitUse{TIMeetings, "TIMeetingsUnit", "CheckOnClose", kCheckOnClose},
    TUnitUse{TIClassInformation, "TIClassInformationUnit", "CheckOnClose", kCheckOnClose},
    TUnitUse{TIBands, "TIBandsUnit", "CheckOnClose", kCheckOnClose},
    TUnitUse{TIRURs, "TIRURsUnit", "CheckOnClose", kCheckOnClose},
    TUnitUse{TIAdjacentAllocations, "TIAdjacentAllocationsUnit", "CheckOnClose", kCheckOnClose},
    TUnitUse{TIYardDutySessionNames, "TIYardDutySessionNamesUnit", "CheckonClose", kCheckOnClose},
    TUnitUse{TIStudentFiles, "TIStudentFilesUnit", "OnClose", kOnClose},
    TUnitUse{TIMRCGs, "TIMRCGsUnit", "OnClose", kOnClose},
    TUnitUse{TIStudentsToBands, "TIStudentsToBandsUnit", "OnClose", kOnClose},
    TUnitUse{TIStudentsInCommon, "TIStudentsInCommonUnit", "OnClose", kOnClose},
    TUnitUse{TIYardDutySessionsAndLoads, "TIYardDutySessionsAndLoadsUnit", "OnClose", kOnClose},
    TUnitUse{TPEditTimetable, "TPEditTimetableUnit", "OnClose", kOnClose},
    TUnitUse{TRTeacherStatistics, "TRTimetableStatisticsUnit", "OnClose", kOnClose},
    TUnitUse{TRRollClassStatistics, "TRTimetableStatisticsUnit", "OnClose", kOnClose},
    TUnitUse{TIRequirements, "TIRequirementsUnit", "checkDisplayBeforeLeaving", kOnClose},
    TUnitUse{TIClassInformation, "TIClassInformationUnit", "CellValidateClassinfo",
             kAs<&TTaskUnitEditSlots::CellValidateClassinfo>},
    TUnitUse{TIYardDutySessionsAndLoads, "TIYardDutySessionsAndLoadsUnit", "DeleteLoad", kDeleteKey},
    TUnitUse{TPBlockRollClassAllocations, "TPBlockRollClassAllocationsUnit", "DeleteKeyPressed", kDeleteKey},
    TUnitUse{TPRollClassAllocations, "TPRollClassAllocationsUnit", "DeleteKeyPressed", kDeleteKey},
    TUnitUse{TPTeacherAllocations, "TPTeacherAllocationsUnit", "MakeUnAvailable", kMakeUnAvailable},
    TUnitUse{TPRoomAllocations, "TPRoomAllocationsUnit", "MakeUnAvailable", kMakeUnAvailableAction},
    TUnitUse{TPMeetingAllocations, "TPMeetingAllocationsUnit", "MakeUnAvailable", kMakeUnAvailableAction},
    TUnitUse{TPBlockRollClassAllocations, "TPBlockRollClassAllocationsUnit", "OnKeyDown", kOnKeyDown},
    TUnitUse{TPRollClassAllocations, "TPRollClassAllocationsUnit", "OnKeyDown", kOnKeyDown},
    TUnitUse{TPRollClassAllocations, "TPRollClassAllocationsUnit", "GroupUnavailable",
             kAs<&TTaskUnitEditSlots::GroupUnavailable>},
    TUnitUse{TPRollClassAllocations, "TPRollClassAllocationsUnit", "WorkLine", kAs<&TTaskUnitEditSlots::WorkLine>},
    TUnitUse{TPRollClassAllocations, "TPRollClassAllocationsUnit", "QuickSwap", kAs<&TTaskUnitEditSlots::QuickSwap>},
    TUnitUse{TPRollClassAllocations, "TPRollClassAllocationsUnit", "QuickSwapDrag",
             kAs<&TTaskUnitEditSlots::QuickSwapDrag>},
    TUnitUse{TPMatchingMatrix, "TPMatchingMatrixUnit", "putInMatch", kAs<&TTaskUnitEditSlots::putInMatch>},
    TUnitUse{TPAllocateYardDuties, "TPYardDutyAllocationsUnit", "TeacherUnavailable",
             kAs<&TTaskUnitEditSlots::TeacherUnavailable>},
};

// Joins unit and routine with a dot, as in "TIDayNamesUnit.EditApply". Declaring and fetching both
// go through here, which keeps the two spellings identical.
QString Name(const TUnitUse& AUse) { return QString::fromLatin1(AUse.unit) + '.' + QString::fromLatin1(AUse.routine); }

}  // namespace

// Builds a new set on each call and returns it by value. The loop runs through the whole table
// because a task can have several rows: TPRollClassAllocations fills six slots, from DeleteKey to
// QuickSwapDrag. A task without a row gets the set with its default slots, so callers have to
// allow for slots that were not filled.
TTaskUnitEditSlots TaskUnitEditSlots(TTaskTD ATask) {
  TTaskUnitEditSlots set;
  for (const TUnitUse& use : kUses)
    if (use.task == ATask) use.kind.fetch(set, Name(use));
  return set;
}

// Declares the routines of all tasks at once, whichever task is current.
// TRTimetableStatisticsUnit.OnClose appears for two tasks and is therefore declared twice, both
// times with the same signature.
void DeclareTaskUnitEditRoutines() {
  for (const TUnitUse& use : kUses) use.kind.declare(Name(use));
}
