#pragma once
// The import wizard's state put back as a fresh run finds it, for the tests that drive the import
// routines without the wizard.
#include "core/messages.h"
#include "exchange/import/import_compare.h"
#include "exchange/import/import_fields.h"
#include "exchange/import/import_readers.h"
#include "exchange/import/import_unit.h"
#include "platform/client_data_set.h"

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

// A version-9 file's table of that kind in force, with the records given.
inline void UseFileTableForTests(ImportUnit::TInfoType AType, ImportUnit::TFileType AFileType,
                                 const QStringList& AFields, const QList<QVariantList>& ARecords) {
  cdsImport = std::make_unique<TClientDataSet>(AFields);
  for (const QVariantList& record : ARecords) cdsImport->AppendRecord(record);
  InfoType = AType;
  FileTypeImport = AFileType;
  IfCDS = true;
  DataSourceShowsCDS = true;
}
