#include "timetable/lists/cell_look_slots_td.h"

TCellLookSlotsTD& CellLookSlotsTD() {
  static TCellLookSlotsTD unit;
  return unit;
}

QStringList PendingCellLookSlotsTD() {
  const TCellLookSlotsTD& s = CellLookSlotsTD();
  const std::pair<const char*, bool> named[] = {
      {"TITeachersCompareFilesUnit.BrushColor", bool(s.BrushColorTeachersCompareFiles)},
      {"TIClassInformationUnit.BrushColorClassInformation", bool(s.BrushColorClassInformation)},
      {"TIYardDutySessionsAndLoadsUnit.BrushColor", bool(s.BrushColorYardDutySessionsAndLoads)},
      {"TPBlockRollClassAllocationsUnit.BrushColor", bool(s.BrushColorBlockRollClassAllocations)},
      {"TPAutoAllocateUnit.BrushColor", bool(s.BrushColorAutoAllocate)},
      {"TPRollClassAllocationsUnit.BrushColor", bool(s.BrushColorRollClassAllocations)},
      {"TPEditTimetableUnit.BrushColorEditTimetable", bool(s.BrushColorEditTimetable)},
      {"TRMasterTimetablesUnit.BrushColorMasterTimetables", bool(s.BrushColorMasterTimetables)},
      {"TPBlockRollClassAllocationsUnit.FontColor", bool(s.FontColorBlockRollClassAllocations)},
      {"TPAutoAllocateUnit.FontColor", bool(s.FontColorAutoAllocate)},
      {"TPRollClassAllocationsUnit.FontColor", bool(s.FontColorRollClassAllocations)},
      {"TPEditTimetableUnit.FontColorEditTimetable", bool(s.FontColorEditTimetable)},
      {"TRMasterTimetablesUnit.FontColorMasterTimetable", bool(s.FontColorMasterTimetable)},
      {"TIClassInformationUnit.FontBoldClassInformationTD", bool(s.FontBoldClassInformationTD)},
      {"WorkLine", bool(s.WorkLine)},
      {"TIRURsUnit.FindRURNo", bool(s.FindRURNo)},
      {"BlockLineDraw", bool(s.BlockLineDraw)},
      {"theFileNo", bool(s.theFileNo)},
      {"scaleRequire", bool(s.scaleRequire)},
      {"GridSource", bool(s.GridSource)},
  };
  QStringList pending;
  for (const auto& [name, bound] : named)
    if (!bound) pending << QString::fromLatin1(name);
  return pending;
}
