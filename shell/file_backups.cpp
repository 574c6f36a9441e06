/*
 * Makes the copies of a data file: timestamped protective copies in the application data folder,
 * rotating Latest and Previous backups, and the backups, copies and renamed saves that the user
 * asks for. Work on a module's model goes through its entry in FileSeams, so the routines serve
 * all three modules alike. Copies of files on disk go through FileReplaceWithCopy, and an existing
 * target chosen by the user is replaced only after a question. An empty string stands for no
 * folder, no chosen name or, where a failure text is returned, success.
 */
#include "shell/file_backups.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSet>
#include <exception>

#include "core/messages.h"
#include "files/xml/safe_save.h"
#include "files/xml/timetable/save_td_control.h"
#include "platform/file_services.h"
#include "platform/modal_service.h"
#include "platform/special_folders.h"
#include "platform/system_info.h"
#include "shell/file_close.h"
#include "shell/file_seams.h"
#include "shell/home_page_form.h"
#include "shell/lock_files.h"
#include "shell/recent_files.h"
#include "core/project.h"
#include "core/reg_core.h"

namespace {

// Follows the current module, not the name of the file at hand; outside the three file modules the
// extension is empty.
QString ModuleExtension() {
  switch (ProjectModule()) {
    case SO: return QStringLiteral(".sof9");
    case TD: return QStringLiteral(".tdf9");
    case DOM: return QStringLiteral(".dof9");
    default: return QString();
  }
}

// Marlowick's folder in the local application data, made or not.
QString AppDataPath() {
  return QDir(Platform::SpecialFolder(Platform::TSpecialFolder::LocalAppData)).filePath(QStringLiteral("Marlowick"));
}

}  // namespace

// The chosen backup folder, else the documents folder's "Timetable Data/Backups", made when first needed;
// empty when it cannot be made or written.
QString BackupFolder() {
  if (!RegCore) return QString();
  const QString folder = RegCore->GetDefaultBackupFolder();
  // mkpath also succeeds for a folder that already exists, so write access needs its own test.
  if (!QDir().mkpath(folder) || !QFileInfo(folder).isWritable()) return QString();
  return folder;
}

namespace {

QString InFolder(const QString& AFolder, const QString& AName) {
  return AFolder.isEmpty() ? AName : QDir(AFolder).filePath(AName);
}

bool AskReplace(const QString& ATarget) {
  return ShowQuestion("The file " + ATarget + " already exists. Do you want to replace it?");
}

// The current module's save; a false answer only counts as a failure while changes remain unsaved.
bool SaveModuleFile(TModuleFileSeams& ASeams) {
  if (ASeams.Save && ASeams.Save()) return true;
  // Covers a Save that returned false although nothing is left to write. Without an IfSave handler
  // the false answer stands.
  return ASeams.IfSave && ASeams.IfSave() == TTDSaveState::NoChanges;
}

}  // namespace

QString AppDataFolder() {
  const QString folder = AppDataPath();
  QDir().mkpath(folder);
  return folder;
}

// The stamp has 14 digits, so "sample.dof9" becomes for example "20260305091500_sample.dof9".
// UpdateCorruptionBackups relies on the underscore at index 14 and on the stamps sorting by time.
QString CreateBackupFileName(const QString& AFileName) {
  const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddHHmmss"));
  return QDir(AppDataFolder()).filePath(stamp + "_" + AFileName);
}

void ProtectData(const QString& AFileName) { ProtectData(AFileName, ProjectModule()); }

// The user's file is already saved when this runs, so a failed copy is only reported and nothing
// is returned to the caller.
void ProtectData(const QString& AFileName, TModule AModule) {
  TModuleFileSeams* seams = FileSeams.Of(AModule);
  if (!seams || !seams->SaveCopy) return;
  const QString copy = CreateBackupFileName(AFileName);
  const QString failure = seams->SaveCopy(copy);
  if (!failure.isEmpty())
    ShowInfo("The file " + AFileName + " is saved, but its protective copy could not be written to the folder " +
             QDir::toNativeSeparators(QFileInfo(copy).absolutePath()) + ": " + failure);
}

// Turns both a failed result and a standard exception into a text, as SaveCopy's callers expect. A
// failure without a text gets a general one, because an empty string would read as success.
QString WriteDocumentCopy(const TXMLDocumentRef& ADocument, const QString& APath) {
  try {
    const TSafeSaveResult result = SafeSaveDocument(ADocument, APath);
    if (result.saved) return QString();
    return result.failure.isEmpty() ? QStringLiteral("the copy could not be written") : result.failure;
  } catch (const std::exception& error) {
    return QString::fromUtf8(error.what());
  }
}

void UpdateCorruptionBackups() {
  // Uses the path without making the folder: where no copy was ever written there is nothing to
  // tidy.
  const QDir dir(AppDataPath());
  if (!dir.exists()) return;
  // The half-written copies of a save that was cut off; no copy is being written while this runs.
  for (const QString& name : dir.entryList({QStringLiteral(".*")}, QDir::Files | QDir::Hidden)) {
    QString copy;
    // The name the temporary file was meant to become must have the stamp's underscore at index
    // 14, so temporaries of other files stay.
    if (IsSaveTemporary(name, &copy) && copy.indexOf('_') == 14) QFile::remove(dir.filePath(name));
  }
  // Groups the copies by the name after the stamp, so each data file has its own limit:
  // "20260305091500_sample.dof9" falls under "sample.dof9".
  QMap<QString, QStringList> groups;
  for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden)) {
    const qsizetype underscore = name.indexOf('_');
    if (underscore == 14) groups[name.mid(15)] << dir.filePath(name);
  }
  for (QStringList& copies : groups) {
    if (copies.size() < 20) continue;
    // Within a group the paths differ only in the stamp, so sorting by name puts the oldest first.
    copies.sort(Qt::CaseInsensitive);
    // Keeps the newest 19, which leaves room for the next copy to be the twentieth. With 20 copies
    // one goes, with 25 six go.
    for (qsizetype i = 0; i < copies.size() - 19; ++i) QFile::remove(copies[i]);
  }
}

// Moves Latest to Previous and then copies the file on disk to Latest, so it has to run after the
// save. The result tells whether Latest now holds the file.
bool FileAutoBackup(const QString& AFileName) {
  UpdateCorruptionBackups();
  const QString folder = BackupFolder();
  if (folder.isEmpty()) {
    ShowInfo("Backup files cannot be created until you specify in File | Configure Settings the File Location for "
             "the Backup Folder.");
    return false;
  }
  const QString name = QFileInfo(AFileName).fileName();
  const QString latest = InFolder(folder, "Auto Backup - Latest " + name);
  const QString previous = InFolder(folder, "Auto Backup - Previous " + name);
  QString error;
  bool ok = true;
  // If Latest cannot be kept as Previous, it is not overwritten either, and the older backup
  // survives.
  if (QFileInfo::exists(latest)) ok = FileReplaceWithCopy(latest, previous, &error);
  if (ok) ok = FileReplaceWithCopy(AFileName, latest, &error);
  DeleteDATFile(latest);
  if (!ok) {
    // Each file's failure is reported once while the program runs, or every later save would show
    // it again. The key is the full path, as files in different folders may share a name.
    static QSet<QString> reported;
    const QString key = QFileInfo(AFileName).absoluteFilePath();
    if (!reported.contains(key)) {
      reported.insert(key);
      ShowInfo("The automatic backup of " + name + " could not be written to " + folder + ": " + error);
    }
  }
  return ok;
}

// Backs up the model in memory without touching the user's file; AFileName only supplies the name.
// Failures are returned without a message.
bool FileAutoBackupUnsaved(const QString& AFileName, const std::function<bool(const QString&)>& ASave) {
  const QString folder = BackupFolder();
  if (folder.isEmpty() || !ASave) return false;
  const QString name = QFileInfo(AFileName).fileName();
  const QString latest = InFolder(folder, "Auto Backup - Latest " + name);
  const QString previous = InFolder(folder, "Auto Backup - Previous " + name);
  const QString written = InFolder(folder, "Auto Backup - Unsaved " + name);
  // The model is written beside the copies first, so that a failed write leaves them as they were.
  bool ok = ASave(written) && QFileInfo::exists(written);
  if (ok && QFileInfo::exists(latest)) ok = FileReplaceWithCopy(latest, previous);
  if (ok) ok = FileReplaceWithCopy(written, latest);
  // Removed on success and failure alike, including what a failed write may have left.
  QFile::remove(written);
  return ok;
}

QString FileBackupName(const QString& AFileName, TFileFilter AFilter) {
  const QString extension = ModuleExtension();
  QString base = QFileInfo(AFileName).fileName();
  // Only the last extension goes: "Week.1.dof9" becomes "Week.1".
  const qsizetype dot = base.lastIndexOf('.');
  if (dot >= 0) base = base.left(dot);
  QString date = QDate::currentDate().toString(Platform::ShortDateFormat());
  // A short date such as 05/03/2026 would otherwise be read as subfolders; it becomes 05_03_2026.
  date.replace('/', '_').replace('\\', '_');
  base = base.trimmed() + " " + date;
  const QString folder = BackupFolder();
  QString name = base;
  // Proposes the first free name in the backup folder: "sample 05_03_2026", then "sample
  // 05_03_2026 (1)" and so on. The user may still choose another, so FileBackup checks the chosen
  // name again.
  if (!folder.isEmpty())
    for (int n = 1; QFileInfo::exists(InFolder(folder, name + extension)); ++n) name = base + QString(" (%1)").arg(n);
  const QString chosen = GetFilesF()->SaveDialog(FileTypeOpenDialog(AFilter), QStringLiteral("Backup As..."),
                                                 InFolder(folder, name + extension), folder);
  return FileNameExtensionAddModule(chosen);
}

// The target is chosen before anything is saved, so cancelling the dialog or refusing to replace a
// file leaves the module unsaved. The copy is then taken from the saved file on disk.
bool FileBackup() {
  ModalService::TBusyCursor busy;
  bool saved = false, copied = false;
  QString target;
  try {
    TModuleFileSeams* seams = FileSeams.Of(ProjectModule());
    const QString file = Project ? Project->GetFileName() : QString();
    if (seams && !file.isEmpty() && QFileInfo::exists(file)) {
      target = FileBackupName(file, FileFilterFromFileName(file));
      bool mayReplace = false;
      if (!target.isEmpty() && QFileInfo::exists(target)) mayReplace = AskReplace(target);
      if (!target.isEmpty() && (mayReplace || !QFileInfo::exists(target))) {
        // The old backup goes only once the new one is in its place.
        saved = SaveModuleFile(*seams);
        if (saved) copied = FileReplaceWithCopy(file, target);
        if (copied) HomePageBackupLabel(ProjectModule(), target);
      }
    }
  } catch (...) {
    saved = copied = false;
  }
  if (copied)
    ShowInfo("File saved and backup file " + target + " created successfully.");
  else if (saved)
    ShowInfo("File saved. Backup file " + target + " not created as the file name has already been used.");
  else
    ShowInfo("Save and backup aborted.");
  return copied;
}

QString FileCopyName(const QString& AFileName, bool AOwnNameIfWritable) {
  const QString folder = RegCore ? RegCore->GetDefaultFolder() : QString();
  const QString chosen = FileNameExtensionAddModule(GetFilesF()->SaveDialog(
      FileTypeOpenDialog(FileFilterFromFileName(AFileName)), QStringLiteral("Save As..."),
      QFileInfo(AFileName).fileName(), folder));
  // The original name is accepted only when the caller allows it and the file has become writable;
  // otherwise the user is told and the result is empty, as for a cancelled dialog.
  if (!chosen.isEmpty() && chosen == AFileName && !(AOwnNameIfWritable && !Platform::IsFileReadOnly(AFileName))) {
    ShowInfo("The file must have a different name to the original file.");
    return QString();
  }
  return chosen;
}

// Offers a new name for a module's file that cannot be written. On success the module carries on
// under the chosen name; when cancelled or failed it keeps the old one.
bool SaveUnderAnotherName(TModule AModule) {
  TModuleFileSeams* seams = FileSeams.Of(AModule);
  const QString file = Project ? Project->GetFileOf(AModule) : QString();
  if (!seams || !seams->SaveData || file.isEmpty()) return false;
  // The module becomes current before the first message and stays so on every return below,
  // cancelled or not.
  Project->SetModule(AModule);
  ShowInfo(QString::fromUtf8(kOpenedReadOnly).arg(QFileInfo(file).fileName()));
  const QString target = FileCopyName(file, true);
  if (target.isEmpty()) return false;
  if (target == file) {  // writable again: saved as it is, where it is
    if (!seams->SaveData(file)) return false;
    FileAutoBackup(file);
    return true;
  }
  if (QFileInfo::exists(target) && !AskReplace(target)) return false;
  // The model is saved as the module's own file, under its new name.
  const auto setFile = [AModule](const QString& APath) {
    if (AModule == SO) Project->SetFileSO(APath);
    else if (AModule == TD) Project->SetFileTD(APath);
    else Project->SetFileDO(APath);
  };
  // The module's file must exist to be the module's file; the save then replaces what is there.
  const bool existed = QFileInfo::exists(target);
  if (!existed) {
    QFile placeholder(target);
    // NewOnly fails if a file of that name has appeared since the check, so the removal further
    // down can only hit a file made here. The placeholder closes at the end of this block, before
    // the save writes to the same path.
    if (!placeholder.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
      ShowInfo("The file " + target + " could not be created: " + placeholder.errorString());
      return false;
    }
  }
  setFile(target);
  // On failure the module gets its old file back, and an existing target is not deleted, since it
  // was there before.
  if (!seams->SaveData(target)) {
    setFile(file);
    if (!existed) QFile::remove(target);
    return false;
  }
  // The DAT files, the recent list and the home page follow the new name only once the save has
  // succeeded.
  DeleteDATFile(file);
  CreateDATFile(target);
  RecentFileOpened(AModule, target);
  HomePageUpdateModulePage(AModule, true);
  HomePageUpdateFileOpenItems();
  // The result is not used: the save stands even if its backup fails, and FileAutoBackup does its
  // own reporting.
  FileAutoBackup(target);
  return true;
}

void FileCopy() {
  ModalService::TBusyCursor busy;
  const QString source = Project ? Project->GetFileName() : QString();
  QString target;
  bool copied = false;
  try {
    // The copy is made from disk, so changes are offered for saving first; a false answer stops
    // before a name is asked.
    if (!source.isEmpty() && QFileInfo::exists(source) &&
        SaveFileIfChanges(source, "prior to copying?\r(If No, the latest changes will not be included in the "
                                  "copied file.)")) {
      target = FileCopyName(source);
      // FileCopyName rejects only an exact match. Here a name that differs just in case counts as
      // the source too, as both can mean one file.
      if (!target.isEmpty() && target.compare(source, Qt::CaseInsensitive) != 0 &&
          (!QFileInfo::exists(target) || AskReplace(target)))
        copied = FileReplaceWithCopy(source, target);
    }
  } catch (...) {
    copied = false;
  }
  if (copied)
    ShowInfo("File copied successfully to " + target);
  else if (target.compare(source, Qt::CaseInsensitive) != 0)
    ShowInfo("The file " + source + " was not copied.");
  else
    ShowInfo("You must select a different file name or folder. The file was not copied.");
}

// Copies between two given names without a dialog for the name. A missing source or a refused
// replacement returns false without a message; the same name or a failed copy is reported.
bool FileCopyTo(const QString& ASource, const QString& ATarget) {
  ModalService::TBusyCursor busy;
  if (!QFileInfo::exists(ASource)) return false;
  if (ASource.compare(ATarget, Qt::CaseInsensitive) == 0) {
    ShowInfo("You must select a different file name or folder.");
    return false;
  }
  if (QFileInfo::exists(ATarget) && !AskReplace(ATarget)) return false;
  QString error;
  if (FileReplaceWithCopy(ASource, ATarget, &error)) return true;
  ShowInfo("The file " + ASource + " was not copied: " + error);
  return false;
}
