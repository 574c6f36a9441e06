#pragma once
// The work of the helper program kestrane_file_reader (platform/reader_helper.h), apart from its process:
// "access <path>", "access -" (the database in AInput) or "xls <path> [<sheet>]". What was read goes to
// AOutput; the result is the helper's exit code: 0 read, 1 not readable, 2 a call it does not know.
#include <QByteArray>
#include <QStringList>

namespace Platform {

int RunFileReader(const QStringList& AArguments, const QByteArray& AInput, QByteArray& AOutput);

}  // namespace Platform
