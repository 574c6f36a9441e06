#pragma once
// The Sentral exchange as the import and export wizards call it. Until the online exchange is built it
// answers "... is not available yet." and downloads nothing.

// With AImport the school's data for the import kind in force is downloaded into a temporary folder of
// ours and becomes ImportFile (ImportFileDownloaded set); false when nothing was downloaded.
bool SentralImportExport(bool AImport);
