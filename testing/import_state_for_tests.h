#pragma once
// The import wizard's state put back as a fresh run finds it, for the tests that drive the import
// routines without the wizard.
#include "core/messages.h"
#include "exchange/import/import_compare.h"
#include "exchange/import/import_fields.h"
#include "exchange/import/import_readers.h"
#include "exchange/import/import_unit.h"

inline void ResetImportStateForTests() {
  FreeImportTables();
  ClearComparison();
  ClearFieldNames();
  slNotesClear();
  InfoType = ImportUnit::itStudentsSO;
  FileTypeImport = ImportUnit::ftExcel;
  IfCDS = false;
  DataSourceShowsCDS = false;
  DataFormatIndex = 0;
}
