#pragma once
// Version-8 database files: a new file holding the export tables of the current module.
class QString;

// Writes an empty database with the module's export tables at the path, replacing any file there.
// Writing them is not available on this platform: the answer is false, after the message.
bool CreateAccessFile(const QString& AFileName);
