/*
 * Ties a sheet number to the functions that create, update and test that sheet, so that callers
 * need no switch of their own. Routines builds one record for a number, SheetRoutines keeps the
 * records in a table made once and hands out pointers into it, and PendingRequirementSheets asks
 * SheetRoutines which numbers have no record. A record counts as present only when its analyse
 * function is set, so an entry filled without one is still reported as pending.
 */
#include "timetable/requirements/requirement_sheet_routines.h"

#include "timetable/requirements/adjacent_allocations_sheet.h"
#include "timetable/requirements/blocked_classes_sheet.h"
#include "timetable/requirements/classes_sheet.h"
#include "timetable/requirements/composite_classes_sheet.h"
#include "timetable/requirements/cycle_details_sheet.h"
#include "timetable/requirements/meetings_sheet.h"
#include "timetable/requirements/multiple_classes_sheet.h"
#include "timetable/requirements/part_time_teachers_sheet.h"
#include "timetable/requirements/faculties_sheet.h"
#include "timetable/requirements/rooms_sheet.h"
#include "timetable/requirements/rur_sheets.h"
#include "timetable/requirements/students_sheet.h"
#include "timetable/requirements/subjects_sheet.h"
#include "timetable/requirements/teachers_sheet.h"
#include "timetable/requirements/year_levels_sheet.h"

namespace {

TSheetRoutines Routines(int ASheetNo) {
  switch (ASheetNo) {
    // The values fill TSheetRoutines by position: create, commentValue, update, analyse, key1,
    // key2, writeEmpty, keepEmpty. Reordering the struct's members would silently shift the flags
    // and the key numbers here.
    case 1: return {importAndSaveCycleDetails, true, importCycleDetails, analyseCycleDetails, 3, 4};
    case 2: return {importAndSaveRooms, false, importRooms, analyseRooms, 3, 3};
    case 3: return {importAndSaveTeachers, true, importTeachers, analyseTeachers, 3, 3};
    case 4: return {importAndSaveYearLevels, true, importYearLevels, analyseYearLevels, 3, 3};
    case 5: return {importAndSaveFaculties, true, importFaculties, analyseFaculties, 3, 3};
    case 6: return {importAndSavePartTimeTeachers, true, importPartTimeTeachers, analysePartTimeTeachers, 3, 3};
    case 7: return {importAndSaveStudents, true, importStudents, analyseStudents, 3, 3};
    case 8: return {importAndSaveSubjects, true, importSubjects, analyseSubjects, 3, 3, [] { return true; }};
    case 9: return {importAndSaveMeetings, true, importMeetings, analyseMeetings, 3, 3};
    case 10:
    case 11: {
      const bool split = ASheetNo == 11;
      // Sheets 10 and 11 share their functions and differ only in split. The lambdas capture it by
      // value because they are kept in the static table and run long after this local is gone.
      return {[=] { return importAndSaveClasses(split); },
              false,
              [=](TRequirementUpdate& AUpdate) { importClasses(AUpdate, split); },
              [=](TRequirementSheet& S, bool notConstraintReport) { analyseClasses(S, split, notConstraintReport); },
              3,
              4,
              [] { return true; },
              true};
    }
    case 12: return {importAndSaveMultipleClasses, true, importMultipleClasses, analyseMultipleClasses, 3, 4};
    case 13:
      // The nullptr holds the place of writeEmpty, so that the last value reaches keepEmpty.
      return {importAndSaveCompositeClasses, true, importCompositeClasses, analyseCompositeClasses, 3, 4, nullptr, true};
    case 14:
      return {importAndSaveBlockedClasses, true, importBlockedClasses, analyseBlockedClasses, 3, 4, [] { return true; }, true};
    case 15:
    case 16: {
      const bool classType = ASheetNo == 15;
      return {[=] { return importAndSaveRURs(classType); },
              true,
              [=](TRequirementUpdate& AUpdate) { importRURs(AUpdate, classType); },
              [=](TRequirementSheet& S, bool notConstraintReport) { analyseRURs(S, classType, notConstraintReport); },
              3,
              4,
              RURSheetsWritten};
    }
    case 17: return {importAndSaveAdjacentAllocations, false, importAdjacentAllocations, analyseAdjacentAllocations, 3, 4};
    default: return {};
  }
}

}  // namespace

const TSheetRoutines* SheetRoutines(int ASheetNo) {
  static const TSheetRoutines kAll[18] = {Routines(0),  Routines(1),  Routines(2),  Routines(3),  Routines(4),
                                          Routines(5),  Routines(6),  Routines(7),  Routines(8),  Routines(9),
                                          Routines(10), Routines(11), Routines(12), Routines(13), Routines(14),
                                          Routines(15), Routines(16), Routines(17)};
  // The range is tested before the table is indexed. Entry 0 is an empty record that lets the
  // sheet number serve as the index. The pointer returned stays valid until the program ends,
  // because the table is static.
  if (ASheetNo < 1 || ASheetNo > 17 || !kAll[ASheetNo].analyse) return nullptr;
  return &kAll[ASheetNo];
}

QStringList PendingRequirementSheets() {
  QStringList pending;
  for (int sheet = 1; sheet <= 17; ++sheet) {
    if (SheetRoutines(sheet)) continue;
    // FindReqHeadingName gets no fallback text here, which is enough as 1 to 17 are all listed in
    // its table.
    pending << FindReqHeadingName(sheet) + " [W2-28]";
  }
  return pending;
}
