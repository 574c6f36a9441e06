#pragma once
// The extension checks of the suite's file kinds, opening a data file of any kind by name, creating a new
// empty data file of a module, and the small file operations the subsystems share.
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>

#include "ui/dialogs/file_dialogs.h"

// True when the name ends with one of the kind's extensions (any letter case); with AShowMessage a
// failure says so.
bool FileFilterCheck(TFileFilter AFilter, const QString& AFileName, bool AShowMessage);
// Appends the kind's extension when the file-name part holds no dot.
QString FileNameExtensionAdd(TFileFilter AFilter, const QString& AFileName);
// Appends the current module's extension when the name lacks it.
QString FileNameExtensionAddModule(const QString& AFileName);
TFileFilter FileType(const QString& AFileName);                // by the extension, any letter case
TFileFilter FileFilterFromFileName(const QString& AFileName);  // by the exact extension; TD9 otherwise
bool FileExtSOV9(const QString& AFileName);
bool FileExtTDV9(const QString& AFileName);
bool FileExtDOV9(const QString& AFileName);
// False for an empty name (silently) and a missing file (with a message); else the kind check.
bool FileNameCheck(const QString& AFileName, TFileFilter AFilter);

// Opens a data file in its module by its kind, after the existence and in-use checks.
void FileChange(const QString& APath);
// Creates an empty data file of the module (SO9, TD9 or DO9) and opens it: the name is checked and
// completed first, then the module's open file is closed. False when nothing was opened.
bool FileNew(const QString& APath, TFileFilter AFilter);
// The empty file of the kind; an existing file is refused (and for SO9 and TD9 the new command asks again).
bool CreateEmptyXMLFile(const QString& APath, TFileFilter AFilter);

QDateTime FileModifiedDate(const QString& AFileName);  // invalid for a missing or unreadable file
bool FileModified(const QString& AFileName, const QDateTime& ADateTime);
bool FileDelete(const QString& AFileName);
bool FileCopyCommon(const QString& ASource, const QString& ATarget);
QString GetProgramVersion(const QString& AFileName);  // "Unknown", or "9.2.0.15"

// Copies the source over the target through a temporary file beside it, so that the target is either
// the old file or the whole copy; false (with the reason in AError) when anything fails.
bool FileReplaceWithCopy(const QString& ASource, const QString& ATarget, QString* AError = nullptr);

// A module's "New" command: asks for a name and creates the file; a name that is already taken asks
// again. True when the new file was opened.
bool RunNewFileCommand(TFileFilter AFilter, const std::function<QString()>& AAskName);
