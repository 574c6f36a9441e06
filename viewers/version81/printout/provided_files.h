#pragma once
// The documents the school puts into the data folder for its staff: workbooks, Word documents and PDF
// files, listed by kind, picked by name and opened without changing them.
#include <QString>

namespace corvelle {

enum class TProvidedFileKind;

// The kind of a file name by its extension, letter case ignored; false when it is none of them.
bool ProvidedFileKindOf(const QString& fileName, TProvidedFileKind& kind);
void ViewProvidedFiles(TProvidedFileKind kind);
void OpenExcelDocument(const QString& path);
void OpenWordDocument(const QString& path);
void OpenPdfDocument(const QString& path);

}  // namespace corvelle
