/*
 * Brackets a save with two calls: KeepUncFileContent before the write and IsUncFileContentSaved
 * after it, both with the same FileName. What is kept passes between them in the globals, so only
 * one save can be pending and the next one overwrites it. Both calls test the destination folder
 * to choose their way: a network folder uses LocalFileName and UncFileContent, any other uses
 * msSource. Exceptions turn into false in the first call and into an error message in the second.
 */
#include "core/unc_save.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "core/frame_hooks.h"
#include "core/messages.h"
#include "core/number_date_utils.h"
#include "core/system_services.h"
#include "platform/file_services.h"
#include "platform/xml/xml_document.h"
#include "core/reg_core.h"

QString LocalFileName;
QString UncFileContent;
QString BackupfolderLocation;
QByteArray msSource;
QByteArray msDestination;

namespace {

// A failure inside the check: reported with its cause, the save itself stands.
struct TCheckFailure {
  QString cause;
};

void ReportFailure(const QString& cause) { ShowError("Something happend ...\r" + cause); }

// Writes the kept bytes of a local save into a time-stamped file beside the local copies.
QString WriteRecoveryFile(const QString& FileName) {
  // Sets BackupfolderLocation and makes the folder; a local save has not done so before this
  // point.
  CheckIfBackupfolderIsUNC();
  const QFileInfo target(PathFileName(FileName));
  // "School.tdf9" becomes "School_", the stamp and ".tdf9", so the ending still tells the kind of
  // file.
  QString name = target.completeBaseName() + "_" + BuildTimeStamp(QDateTime::currentDateTime(), false);
  if (!target.suffix().isEmpty()) name += "." + target.suffix();
  const QString recovery = BackupfolderLocation + name;
  QFile file(recovery);
  // The flush belongs to the test: written bytes may still sit in QFile's buffer, and a full disk
  // can show only here.
  if (!file.open(QIODevice::WriteOnly) || file.write(msSource) != msSource.size() || !file.flush())
    throw TCheckFailure{"Your data could not be kept in " + recovery + ": " + file.errorString()};
  return recovery;
}

}  // namespace

// A share whose folder cannot be reached gives false, so callers treat it as a local destination.
bool IsUncPath(const QString& UncPath) { return Platform::HasUncPrefix(UncPath) && QFileInfo(UncPath).isDir(); }

QString ConvertToUNCPath(const QString& MappedDrive) { return Platform::NetworkNameOfPath(MappedDrive); }

// A path written as a share must name a folder; any other is on a network mount or not.
bool IsUNCOrNetworkPath(const QString& path) {
  return Platform::HasUncPrefix(path) ? IsUncPath(path) : Platform::IsNetworkPath(path);
}

// The copy guards against a failing network write, so a network backup folder is passed over for
// Documents.
void CheckIfBackupfolderIsUNC() {
  QString base = RegCore ? RegCore->GetDefaultBackupFolder() : QString();
  // Without a backup folder the copies go below Documents, never into the root folder.
  if (base.isEmpty() || IsUNCOrNetworkPath(base)) base = GetMyDocDir();
  BackupfolderLocation = base + "/MapDriveFiles/";
  // mkdir makes only the last level and also gives false when the folder already exists, so its
  // result is not used.
  QDir().mkdir(BackupfolderLocation);
}

// Only prepares: it forgets the previous save and removes an old copy of the same name. The bytes
// are written by KeepUncFileContent.
bool SaveUncToLocal(const QString& FileName) {
  LocalFileName.clear();
  UncFileContent.clear();
  try {
    // The folder is tested and not the file, which may not exist before its first save.
    if (!IsUNCOrNetworkPath(PathFolder(FileName))) return false;
    CheckIfBackupfolderIsUNC();
    LocalFileName = BackupfolderLocation + PathFileName(FileName);
    if (QFileInfo::exists(LocalFileName) && !QFile::remove(LocalFileName)) return false;
    return true;
  } catch (...) {
    return false;
  }
}

bool KeepUncFileContent(const QByteArray& Content, const QString& FileName) {
  try {
    if (SaveUncToLocal(FileName)) {
      QFile copy(LocalFileName);
      if (!copy.open(QIODevice::WriteOnly) || copy.write(Content) != Content.size() || !copy.flush()) return false;
      copy.close();
      // The digest is taken from the closed copy on disk, so it vouches for the file that would be
      // offered. An empty digest means the copy could not be read, and the save is refused.
      UncFileContent = GetFileMD5(LocalFileName);
      return !UncFileContent.isEmpty();
    }
    msSource = Content;
    return true;
  } catch (...) {
    return false;
  }
}

// The later comparison holds only if the document is written to disk with the same bytes that
// SaveToBytes gives.
bool KeepUncFileContent(const TXMLDocument& Content, const QString& FileName) {
  return KeepUncFileContent(Content.SaveToBytes(), FileName);
}

void IsUncFileContentSaved(const QString& FileName) {
  try {
    if (IsUNCOrNetworkPath(PathFolder(FileName))) {
      const QString saved = GetFileMD5(FileName);
      if (saved.isEmpty()) throw TCheckFailure{"The file " + FileName + " could not be read back."};
      if (saved != UncFileContent) {
        // On a no the copy stays where it is, as it may be the only whole one.
        if (ShowQuestion("Your data was missed during saving " + FileName + "\rYour last updated data was saved in " +
                         LocalFileName + "\rDo you like to restore it?"))
          FrameHooks().FileChange(LocalFileName);
      } else {
        QFile::remove(LocalFileName);
        QDir().rmdir(BackupfolderLocation);  // only when it is empty
      }
      return;
    }
    QFile file(FileName);
    if (!file.open(QIODevice::ReadOnly))
      throw TCheckFailure{"The file " + FileName + " could not be read back: " + file.errorString()};
    msDestination = file.readAll();
    QBuffer source(&msSource);
    QBuffer destination(&msDestination);
    source.open(QIODevice::ReadOnly);
    destination.open(QIODevice::ReadOnly);
    if (StreamsAreIdentical(source, destination)) return;
    // The file on disk is damaged and the data in memory is still whole: keep it, and offer that copy.
    const QString recovery = WriteRecoveryFile(FileName);
    if (ShowQuestion("Your data was missed during saving in file " + FileName +
                     "\rYour last updated data was saved in " + recovery + "\rDo you like to restore it?"))
      FrameHooks().FileChange(recovery);
  } catch (const TCheckFailure& failure) {
    ReportFailure(failure.cause);
  } catch (...) {
    ReportFailure(QStringLiteral("The saved file could not be checked."));
  }
}

bool StreamsAreIdentical(QIODevice& StreamSource, QIODevice& StreamDestination) {
  // Equal sizes let the loop below conclude from the end of the source alone that both streams
  // have ended.
  if (StreamSource.size() != StreamDestination.size()) return false;
  StreamSource.seek(0);
  StreamDestination.seek(0);
  for (;;) {
    // For 5000 bytes the blocks are 4096, 904 and then an empty one, which ends the loop. A short
    // read from the other stream counts as a difference.
    const QByteArray block = StreamSource.read(4096);
    if (block.isEmpty()) return true;
    if (StreamDestination.read(block.size()) != block) return false;
  }
}

QString GetFileMD5(const QString& filename) { return Platform::FileMD5(filename); }
