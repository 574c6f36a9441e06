#pragma once
// A whole LISS exchange for the import and export wizards: the getters of an import into the wizard's
// source table, and the publish sequences of Compass (long calls, each answer checked for a fault) and
// iWise (direct calls chosen by the publish settings, each answer read as records).

// AImport: an import by the import wizard's file and information types; else an export by the export kind.
bool LissImportExport(bool AImport);
bool ImportLISS();
bool ImportLISSCompass();
bool ImportLISSiWise();
bool ExportLISS();
bool ExportLISSiWise();
bool ExportLISSCompass();

// Every period of the module's timeline has start and finish times that read, the start first.
bool PeriodTimesUsable();
