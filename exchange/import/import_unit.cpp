/*
 * Defines the import state shared through the header, starting at itStudentsSO and ftExcel with no
 * file chosen.
 */
#include "exchange/import/import_unit.h"

ImportUnit::TInfoType InfoType = ImportUnit::itStudentsSO;
ImportUnit::TFileType FileTypeImport = ImportUnit::ftExcel;
QString ImportFile;
QString ImportFolder;
QString LastFileType;
QString DayMapConnectionString;
bool IfCDS = false;
bool ClientDataSetInUse = false;
bool ImportFileDownloaded = false;
