#pragma once
// The zip archive of data files for the maker's support.
#include <QString>
#include <QStringList>

// Makes ZipFileName anew holding the listed files, each under its file name (a name already taken gets
// " (2)", " (3)" ... before its extension). True with nothing done for an empty list; false after "Zip file not
// created." when a file cannot be read or the archive written. With ShowMessage the files are listed after.
bool CreateArshiveFile(const QString& ZipFileName, bool ShowMessage, const QStringList& sl);
