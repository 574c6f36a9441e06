#include "exchange/import/import_unit.h"

ImportUnit::TFileType FileTypeImport = ImportUnit::ftExcel;
QString ImportFile;
QString ImportFolder;
bool ImportFileDownloaded = false;

void ImportPageNext() {}
void ImportPageBack() {}
void ImportOnClose() {}
void ImportReadRegistrySettings() {}
