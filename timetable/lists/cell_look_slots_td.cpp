/*
 * Ties the members of the look-rule struct to the routine names they are fetched by, all in one
 * constant table. Both public functions work from that table: one declares the names, the other
 * returns the struct with its members fetched through them.
 */
#include "timetable/lists/cell_look_slots_td.h"

#include "ui/frame/task_routine_sets.h"

namespace {

// Fixes the struct type, so a row gives just the member and the name. The member is a template
// argument, so a misspelt one fails to build; the name is plain text and gets no such check.
template <auto Member>
constexpr TRoutineMember<TCellLookSlotsTD> As(const char* ARoutine) {
  return RoutineMember<Member, TCellLookSlotsTD>(ARoutine);
}

using T = TCellLookSlotsTD;
// A rule added to the struct needs a row here as well, or neither function knows of it. Several
// names end in the same BrushColor or FontColor, so the unit prefix is what keeps them apart.
constexpr TRoutineMember<TCellLookSlotsTD> kRoutines[] = {
    As<&T::BrushColorTeachersCompareFiles>("TITeachersCompareFilesUnit.BrushColor"),
    As<&T::BrushColorClassInformation>("TIClassInformationUnit.BrushColorClassInformation"),
    As<&T::BrushColorYardDutySessionsAndLoads>("TIYardDutySessionsAndLoadsUnit.BrushColor"),
    As<&T::BrushColorBlockRollClassAllocations>("TPBlockRollClassAllocationsUnit.BrushColor"),
    As<&T::BrushColorAutoAllocate>("TPAutoAllocateUnit.BrushColor"),
    As<&T::BrushColorRollClassAllocations>("TPRollClassAllocationsUnit.BrushColor"),
    As<&T::BrushColorEditTimetable>("TPEditTimetableUnit.BrushColorEditTimetable"),
    As<&T::BrushColorMasterTimetables>("TRMasterTimetablesUnit.BrushColorMasterTimetables"),
    As<&T::FontColorBlockRollClassAllocations>("TPBlockRollClassAllocationsUnit.FontColor"),
    As<&T::FontColorAutoAllocate>("TPAutoAllocateUnit.FontColor"),
    As<&T::FontColorRollClassAllocations>("TPRollClassAllocationsUnit.FontColor"),
    As<&T::FontColorEditTimetable>("TPEditTimetableUnit.FontColorEditTimetable"),
    As<&T::FontColorMasterTimetable>("TRMasterTimetablesUnit.FontColorMasterTimetable"),
    As<&T::FontBoldClassInformationTD>("TIClassInformationUnit.FontBoldClassInformationTD"),
    As<&T::WorkLine>("WorkLine"),
    As<&T::FindRURNo>("TIRURsUnit.FindRURNo"),
    As<&T::BlockLineDraw>("BlockLineDraw"),
    As<&T::theFileNo>("theFileNo"),
    As<&T::scaleRequire>("scaleRequire"),
    As<&T::GridSource>("GridSource"),
};

}  // namespace

const TCellLookSlotsTD& CellLookSlotsTD() { return FetchedRoutineMembers(kRoutines); }

void DeclareCellLookRoutinesTD() { DeclareRoutineMembers(kRoutines); }
