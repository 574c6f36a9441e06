#include "timetable/lists/cell_look_slots_td.h"

#include "ui/frame/task_routines.h"

namespace {

// Each rule's routine name, and how it is declared and fetched.
struct TLookRoutine {
  const char* name;
  void (*declare)(const QString& AName);
  void (*fetch)(TCellLookSlotsTD& ASet, const QString& AName);
};

template <auto Member>
constexpr TLookRoutine As(const char* ARoutine) {
  using Signature = TSignatureOfT<decltype(TCellLookSlotsTD{}.*Member)>;
  return {ARoutine, [](const QString& AName) { DeclareTaskRoutine<Signature>(AName); },
          [](TCellLookSlotsTD& ASet, const QString& AName) { ASet.*Member = TaskRoutine<Signature>(AName); }};
}

using T = TCellLookSlotsTD;
constexpr TLookRoutine kRoutines[] = {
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

const TCellLookSlotsTD& CellLookSlotsTD() {
  // Fetched again only after a bind, since the rules run for every cell painted.
  static TCellLookSlotsTD set;
  static quint64 generation = ~quint64(0);
  if (generation != TaskRoutinesGeneration()) {
    generation = TaskRoutinesGeneration();
    set = {};
    for (const TLookRoutine& routine : kRoutines) routine.fetch(set, QString::fromLatin1(routine.name));
  }
  return set;
}

void DeclareCellLookRoutinesTD() {
  for (const TLookRoutine& routine : kRoutines) routine.declare(QString::fromLatin1(routine.name));
}
