#pragma once
// The lock file beside each open data file, named after the user and the data file, so that other users
// see the file is open; it holds the computer's name and the process id of each copy of the program of
// this user that holds the file, and goes when the last of them lets the file go. The test before a file is
// opened looks for other users' locks: one made on this computer by processes that have all ended is stale
// (a program that crashed) and is removed with a note; any other stands.
#include <QString>

#include "platform/file_services.h"

// <folder>/<user>---<name without the extension's dot>.dat; the older form uses "###".
QString DATFileName(const QString& AFileName);
QString DATFileNameOld(const QString& AFileName);
// Makes the current user's lock file or adds this copy of the program to it; false (with a message) when
// it cannot be created. The openers call it after a successful read: a file the user may only read is
// said to be open read-only (kOpenedReadOnly), and opens without a lock where none can be made; a file
// another running copy of the program holds as well is said to be so (kOpenInAnotherCopy). The file is
// remembered as it was read (AAsRead, stamped before reading; the file as it stands when not given), so
// that a save over it asks first once something else has changed it.
bool CreateDATFile(const QString& AFileName, const Platform::TFileStamp& AAsRead = {});
inline constexpr char kOpenedReadOnly[] =
    "File %1 is read-only: it is open for reading, and its changes can be saved only under another name.";
inline constexpr char kOpenInAnotherCopy[] =
    "File %1 is open in another copy of the program on this computer as well (process %2). Each copy keeps "
    "its own changes: a save asks first when the file has been saved by the other copy since it was opened "
    "here.";
// Whether the file was read-only when this program opened it, and is still open: its changes are saved
// only under another name. A file opened writable that has become read-only is saved as usual and refused.
bool OpenedReadOnly(const QString& AFileName);
// Lets the file go: this copy leaves the lock, which goes once no running copy holds the file, and the
// file is no longer remembered as read.
void DeleteDATFile(const QString& AFileName);
// False, with a message naming the other application or user, when the file is open elsewhere; a file
// that may only be read is never taken as open elsewhere.
bool FileNotInUse(const QString& AFileName);
