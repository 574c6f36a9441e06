#pragma once
// Copies of the data files: the automatic backups beside every save, the dated corruption copies in the
// local application data folder, and the "Save and Backup" and "Copy File" commands.
#include <QString>
#include <functional>

class TXMLDocumentRef;

#include "core/task_names.h"
#include "shell/file_selection.h"

QString AppDataFolder();  // <local application data>/Marlowick, made when missing
// <application data folder>/<yyyymmddhhnnss>_<name>
QString CreateBackupFileName(const QString& AFileName);
// The current module's loaded document, written again as a corruption copy of the named file.
void ProtectData(const QString& AFileName);
// The folder the backups go to, made when first needed: the chosen one, else the documents folder's
// "Timetable Data/Backups". Empty when it cannot be made or written.
QString BackupFolder();
// The same for the document of the module whose file was saved, whatever module is current. A copy that
// cannot be written is told: the file is saved, the folder of the copies was not written.
void ProtectData(const QString& AFileName, TModule AModule);
// A module's corruption copy of its document, without a message: empty when written, else why not.
QString WriteDocumentCopy(const TXMLDocumentRef& ADocument, const QString& APath);
// Keeps the 19 newest corruption copies of each file name and removes the half-written ones a save cut off
// left (run at every save and at start).
void UpdateCorruptionBackups();
// The Latest copy becomes the Previous one and the file the Latest one. False when a copy failed; a
// file's failure is reported once per session.
bool FileAutoBackup(const QString& AFileName);
// The same rotation with the unsaved model as the Latest copy, written by ASave to the path it is given;
// the file itself is not touched. False when there is no backup folder or a step failed.
bool FileAutoBackupUnsaved(const QString& AFileName, const std::function<bool(const QString&)>& ASave);

// "Save and Backup": saves the current module's file and copies it to a chosen name.
bool FileBackup();
QString FileBackupName(const QString& AFileName, TFileFilter AFilter);
// The save of a file that may only be read: the model goes to a name the user chooses, which becomes the
// module's file. False when cancelled or when the save failed.
bool SaveUnderAnotherName(TModule AModule);
// "Copy File ...": copies the current module's file to a chosen name.
void FileCopy();
// AOwnNameIfWritable: the file's own name is taken when the file may be written again.
QString FileCopyName(const QString& AFileName, bool AOwnNameIfWritable = false);
// Copies the source to the target, replacing an existing target after asking. False when nothing was copied.
bool FileCopyTo(const QString& ASource, const QString& ATarget);
