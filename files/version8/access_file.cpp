/*
 * Passes the path to ADOCreateMDBFile and returns its answer unchanged.
 */
#include "files/version8/access_file.h"

#include <QString>

#include "core/messages.h"
#include "files/version8/files_ado.h"

bool CreateAccessFile(const QString& AFileName) { return ADOCreateMDBFile(AFileName); }
