#include "timetable/lists/task_unit_edit_slots_td.h"

#include <array>

namespace {

std::array<TTaskUnitEditSlots, 256>& SlotTable() {
  static std::array<TTaskUnitEditSlots, 256> table;
  return table;
}

// One unit routine the edit rules call: the task whose slot holds it, the unit and routine names, and
// whether the slot is bound.
struct TUnitUse {
  TTaskTD task;
  const char* unit;
  const char* routine;
  bool (*bound)(const TTaskUnitEditSlots&);
};

template <auto Member>
bool Bound(const TTaskUnitEditSlots& unit) {
  return bool(unit.*Member);
}

constexpr auto kEditApply = &Bound<&TTaskUnitEditSlots::EditApply>;
constexpr auto kQuickEditApply = &Bound<&TTaskUnitEditSlots::QuickEditApply>;
constexpr auto kQuickEdit = &Bound<&TTaskUnitEditSlots::QuickEdit>;
constexpr auto kCheckOnClose = &Bound<&TTaskUnitEditSlots::CheckOnClose>;
constexpr auto kOnClose = &Bound<&TTaskUnitEditSlots::OnClose>;
constexpr auto kPasteIt = &Bound<&TTaskUnitEditSlots::PasteIt>;
constexpr auto kDeleteKey = &Bound<&TTaskUnitEditSlots::DeleteKey>;
constexpr auto kOnKeyDown = &Bound<&TTaskUnitEditSlots::OnKeyDown>;
constexpr auto kMakeUnAvailable = &Bound<&TTaskUnitEditSlots::MakeUnAvailable>;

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
             &Bound<&TTaskUnitEditSlots::CellValidateClassinfo>},
    TUnitUse{TIYardDutySessionsAndLoads, "TIYardDutySessionsAndLoadsUnit", "DeleteLoad", kDeleteKey},
    TUnitUse{TPBlockRollClassAllocations, "TPBlockRollClassAllocationsUnit", "DeleteKeyPressed", kDeleteKey},
    TUnitUse{TPRollClassAllocations, "TPRollClassAllocationsUnit", "DeleteKeyPressed", kDeleteKey},
    TUnitUse{TPTeacherAllocations, "TPTeacherAllocationsUnit", "MakeUnAvailable", kMakeUnAvailable},
    TUnitUse{TPRoomAllocations, "TPRoomAllocationsUnit", "MakeUnAvailable", kMakeUnAvailable},
    TUnitUse{TPMeetingAllocations, "TPMeetingAllocationsUnit", "MakeUnAvailable", kMakeUnAvailable},
    TUnitUse{TPBlockRollClassAllocations, "TPBlockRollClassAllocationsUnit", "OnKeyDown", kOnKeyDown},
    TUnitUse{TPRollClassAllocations, "TPRollClassAllocationsUnit", "OnKeyDown", kOnKeyDown},
    TUnitUse{TPRollClassAllocations, "TPRollClassAllocationsUnit", "GroupUnavailable",
             &Bound<&TTaskUnitEditSlots::GroupUnavailable>},
    TUnitUse{TPRollClassAllocations, "TPRollClassAllocationsUnit", "WorkLine", &Bound<&TTaskUnitEditSlots::WorkLine>},
    TUnitUse{TPRollClassAllocations, "TPRollClassAllocationsUnit", "QuickSwap", &Bound<&TTaskUnitEditSlots::QuickSwap>},
    TUnitUse{TPRollClassAllocations, "TPRollClassAllocationsUnit", "QuickSwapDrag",
             &Bound<&TTaskUnitEditSlots::QuickSwapDrag>},
    TUnitUse{TPMatchingMatrix, "TPMatchingMatrixUnit", "putInMatch", &Bound<&TTaskUnitEditSlots::putInMatch>},
    TUnitUse{TPAllocateYardDuties, "TPYardDutyAllocationsUnit", "TeacherUnavailable",
             &Bound<&TTaskUnitEditSlots::TeacherUnavailable>},
};

}  // namespace

TTaskUnitEditSlots& TaskUnitEditSlots(TTaskTD ATask) { return SlotTable()[ATask]; }

void ClearTaskUnitEditSlots() { SlotTable().fill({}); }

QStringList PendingTaskUnitEditSlots() {
  QStringList pending;
  for (const TUnitUse& use : kUses)
    if (!use.bound(TaskUnitEditSlots(use.task)))
      pending.append(QString::fromLatin1(use.unit) + '.' + QString::fromLatin1(use.routine));
  return pending;
}
