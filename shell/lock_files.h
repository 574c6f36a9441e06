#pragma once
// The lock file beside each open data file, named after the user and the data file, so that other users
// see the file is open; it holds the computer's name and the process id of the program that made it. The
// test before a file is opened looks for other users' locks: one made on this computer by a process that
// has ended is stale (a program that crashed) and is removed with a note; any other stands.
#include <QString>

// <folder>/<user>---<name without the extension's dot>.dat; the older form uses "###".
QString DATFileName(const QString& AFileName);
QString DATFileNameOld(const QString& AFileName);
// Creates the current user's lock file when it does not exist, refusing to take over a file that
// appeared in between; false (with a message) when it cannot be created. The openers call it after a
// successful read: a file the user may only read is said to be open read-only (kOpenedReadOnly), and
// opens without a lock where none can be made.
bool CreateDATFile(const QString& AFileName);
inline constexpr char kOpenedReadOnly[] =
    "File %1 is read-only: it is open for reading, and its changes can be saved only under another name.";
void DeleteDATFile(const QString& AFileName);
// False, with a message naming the other application or user, when the file is open elsewhere; a file
// that may only be read is never taken as open elsewhere.
bool FileNotInUse(const QString& AFileName);
