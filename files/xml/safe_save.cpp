/*
 * Replaces a file's content by way of a temporary file in the same folder, so that the target
 * keeps its old content until the new one is written, flushed and read back. SafeSaveBytes does
 * the work; SafeSaveDocument serialises a document for it, and SaveDocumentOrShowDenied turns its
 * result into messages. A table of file stamps, filled by RememberFileAsRead and renewed by a
 * save, lets SafeSaveBytes ask before it overwrites a change made elsewhere. Temporaries left by
 * an interrupted save are recognised by their name and removed by a later save of the same target.
 */
#include "files/xml/safe_save.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QRegularExpression>
#include <QStorageInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <exception>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <unistd.h>
#endif

#include "core/messages.h"
#include "core/unc_save.h"
#include "files/xml/xml_binding.h"
#include "platform/file_services.h"

namespace {

// Shared by all saves and kept until it is set again, so a fault has to be set back to None after
// use.
TSafeSaveFault gFault = TSafeSaveFault::None;

// Used both to name a temporary and to recognise one left behind, so the two cannot drift apart.
constexpr char kTemporaryTail[] = ".marlowick-save";

// The remembered files by the full path of the file behind their links.
QHash<QString, Platform::TFileStamp>& FilesAsRead() {
  static QHash<QString, Platform::TFileStamp> files;
  return files;
}

// A failure is taken as one of access unless its cause is known to be another (space, a broken write).
TSafeSaveResult Failed(const QString& why, bool accessDenied = true) {
  // The accessDenied flag decides what the user reads: SaveDocumentOrShowDenied shows the text in
  // failure where it is false, and its general access message where it is true.
  TSafeSaveResult result;
  result.failure = why;
  result.accessDenied = accessDenied;
  return result;
}

bool IsAccessError(int error) { return error == EACCES || error == EPERM || error == EROFS; }

bool IsNoSpaceError(int error) {
#ifdef EDQUOT
  if (error == EDQUOT) return true;
#endif
  return error == ENOSPC;
}

QString SizeText(qint64 bytes) { return QLocale::c().formattedDataSize(bytes, 1, QLocale::DataSizeTraditionalFormat); }

// Why the bytes could not be written to the file in the folder: no space left, access, or the system's words.
TSafeSaveResult WriteFailure(int error, const QString& fileName, qint64 size, const QString& systemText) {
  const QStorageInfo storage(QFileInfo(fileName).absolutePath());
  // The free space is measured as well as the error code, so a full disk is named even where the
  // code does not say so. -1 stands for unknown and rules that test out; the message then shows 0.
  const qint64 free = storage.isValid() ? storage.bytesAvailable() : -1;
  if (IsNoSpaceError(error) || (free >= 0 && free < size))
    return Failed(QStringLiteral("There is no space left on the disk for \"%1\" (%2 needed, %3 free)")
                      .arg(QDir::toNativeSeparators(fileName), SizeText(size), SizeText(qMax<qint64>(free, 0))),
                  false);
  return Failed(QStringLiteral("\"%1\" could not be saved: %2").arg(QDir::toNativeSeparators(fileName), systemText),
                IsAccessError(error));
}

bool FlushToDisk(QFile& file) {
  // flush hands Qt's buffer to the system, and the call after it has the system write the file to
  // disk. Without the second, a power cut after the rename could leave the new name on content
  // that was not yet stored.
  if (!file.flush()) return false;
#ifdef Q_OS_WIN
  return _commit(file.handle()) == 0;
#else
  return ::fsync(file.handle()) == 0;
#endif
}

QByteArray ReadWhole(const QString& fileName) {
  QFile file(fileName);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

void SetSafeSaveFault(TSafeSaveFault fault) { gFault = fault; }

void RememberFileAsRead(const QString& fileName, const Platform::TFileStamp& stamp) {
  // An invalid stamp leaves the table as it was. The key is the one SafeSaveBytes looks up, so
  // both have to come from Platform::FileKey.
  if (stamp.IsValid()) FilesAsRead().insert(Platform::FileKey(fileName), stamp);
}

void ForgetFileAsRead(const QString& fileName) { FilesAsRead().remove(Platform::FileKey(fileName)); }

bool IsSaveTemporary(const QString& AName, QString* ATarget) {
  // The first group takes as much as it can, so dots in the target's name are kept:
  // ".Options.sof9.a1B2c3.marlowick-save" gives "Options.sof9".
  static const QRegularExpression form("^\\.(.+)\\.[A-Za-z0-9]{6}" +
                                       QRegularExpression::escape(QLatin1String(kTemporaryTail)) + "$");
  const QRegularExpressionMatch match = form.match(AName);
  if (!match.hasMatch()) return false;
  if (ATarget) *ATarget = match.captured(1);
  return true;
}

int RemoveLeftSaveTemporaries(const QString& AFolder, const QString& ATargetName, const QDateTime& ABefore) {
  const QDir folder(AFolder);
  int removed = 0;
  // The temporaries begin with a dot, so hidden files have to be asked for.
  for (const QFileInfo& entry : folder.entryInfoList({QStringLiteral(".*")}, QDir::Files | QDir::Hidden)) {
    QString target;
    // An empty ATargetName takes the temporaries of any target in the folder.
    if (!IsSaveTemporary(entry.fileName(), &target) || (!ATargetName.isEmpty() && target != ATargetName)) continue;
    // The age limit spares a save still under way, and a file that could not be removed is not
    // counted.
    if (entry.lastModified() < ABefore && QFile::remove(entry.filePath())) ++removed;
  }
  return removed;
}

TSafeSaveResult SafeSaveDocument(const TXMLDocumentRef& document, const QString& fileName, bool verifyWithUser) {
  if (document.IsNull()) return Failed(QStringLiteral("There is no document to save"));
  return SafeSaveBytes(XMLBinding::Serialise(document), fileName, verifyWithUser);
}

bool SaveDocumentOrShowDenied(const TXMLDocumentRef& document, const QString& fileName, bool verifyWithUser) {
  try {
    const TSafeSaveResult result = SafeSaveDocument(document, fileName, verifyWithUser);
    // The note is shown before the result is looked at, as it comes with a save that succeeded. A
    // cancelled save returns without a message, since the user has just answered the question.
    if (!result.note.isEmpty()) ShowInfo(result.note);
    if (result.saved) return true;
    if (result.cancelled) return false;
    if (!result.accessDenied && !result.failure.isEmpty()) {
      ShowInfo(result.failure);
      return false;
    }
  } catch (const std::exception&) {
  }
  // Reached for a failure of access, for one without a text and for any standard exception from
  // serialising or saving.
  ShowInfo(QString::fromUtf8(kSaveAccessDenied));
  return false;
}

TSafeSaveResult SafeSaveBytes(const QByteArray& bytes, const QString& AFileName, bool verifyWithUser) {
  // A link stays a link: the file it names is the one replaced.
  const QString fileName = Platform::FileBehindLinks(AFileName);
  const QFileInfo target(fileName);
  if (fileName.isEmpty() || target.isDir()) return Failed(QStringLiteral("\"%1\" is not a file name").arg(fileName));
  if (Platform::IsFileReadOnly(fileName)) return Failed(QStringLiteral("\"%1\" is read-only").arg(fileName));
  if (!target.absoluteDir().exists())
    return Failed(QStringLiteral("The folder of \"%1\" does not exist").arg(QDir::toNativeSeparators(fileName)));

  const QString key = Platform::FileKey(fileName);
  const auto remembered = FilesAsRead().constFind(key);
  const bool isRemembered = remembered != FilesAsRead().cend();
  if (isRemembered) {
    Platform::TFileStamp now = Platform::FileStampOf(fileName), was = *remembered;
    // A network file system may number the same file differently from one look to the next.
    if (IsUNCOrNetworkPath(target.absolutePath())) now.device = now.inode = was.device = was.inode = -1;
    // A file that has since gone has no valid stamp and raises no question; the save simply writes
    // it again.
    if (now.IsValid() && now != was &&
        !ShowQuestionNo("The file " + QDir::toNativeSeparators(fileName) +
                        " has been changed since it was opened or last saved here, perhaps by another copy of "
                        "the program. Saving now replaces those changes with yours.\rSave over it?")) {
      TSafeSaveResult declined;
      declined.cancelled = true;
      declined.failure = QStringLiteral("\"%1\" was not saved: it was changed elsewhere").arg(fileName);
      return declined;
    }
  }

  // The copy is taken before anything is written beside the target, so a failure here ends the
  // save with the target untouched.
  const bool kept = verifyWithUser || IsUNCOrNetworkPath(target.absolutePath());
  if (kept && !KeepUncFileContent(bytes, fileName))
    return Failed(QStringLiteral("The copy for checking the save of \"%1\" could not be kept").arg(fileName));

  // What an earlier save of this file left when it was cut off; one running now elsewhere is left alone.
  RemoveLeftSaveTemporaries(target.absolutePath(), target.fileName(), QDateTime::currentDateTime().addSecs(-60));
  // The new content goes to a file beside the target, is flushed to disk and read back; only a file that
  // holds exactly the bytes replaces the target.
  QTemporaryFile temporary(target.absolutePath() + "/." + target.fileName() + ".XXXXXX" + kTemporaryTail);
  // Cleared so that a value found after the call was set during it and not by earlier work.
  errno = 0;
  if (!temporary.open()) {
    const int error = errno;
    return WriteFailure(error, fileName, bytes.size(), temporary.errorString());
  }
  errno = 0;
  // The simulated fault writes half the bytes, and that half can succeed: 100 bytes become 50
  // wanted and 50 written. This is why the test below asks for the fault as well as for wrote.
  const qint64 wanted = gFault == TSafeSaveFault::Write ? bytes.size() / 2 : bytes.size();
  const bool wrote = temporary.write(bytes.constData(), wanted) == wanted && FlushToDisk(temporary);
  // Copied at once, because closing and removing the file may change errno before the failure is
  // worded.
  const int error = errno;
  if (!wrote || gFault == TSafeSaveFault::Write) {
    const QString systemText = wrote ? QStringLiteral("the write broke off") : temporary.errorString();
    temporary.close();
    temporary.remove();
    return WriteFailure(error, fileName, bytes.size(), systemText);
  }
  // Closing leaves the file in place; it is opened afresh by name below, so the check reads the
  // file and not this object's buffer.
  temporary.close();
  const QString written = temporary.fileName();
  if (gFault == TSafeSaveFault::ReadBack) QFile::resize(written, bytes.size() / 2);  // the write got lost on its way
  if (ReadWhole(written) != bytes) {
    temporary.remove();
    if (kept) IsUncFileContentSaved(fileName);
    return Failed(QStringLiteral("\"%1\" could not be saved: the file written did not hold what was written to it")
                      .arg(QDir::toNativeSeparators(fileName)),
                  false);
  }

  // An existing target passes its permissions on. A new file gets read and write for its owner and
  // read for the rest, as a QTemporaryFile would otherwise leave it to its owner alone.
  const QFile::Permissions bits =
      target.exists() ? QFile::permissions(fileName)
                      : QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
  // The group first: a change of owner or group may clear bits the permissions then put back.
  QString lostGroup;
  // Losing the group does not stop the save; it is remembered for the note at the end.
  const bool groupKept = !target.exists() || Platform::KeepOwnerAndGroup(fileName, written, &lostGroup);
  QFile::setPermissions(written, bits);
  // Taken before the rename, so a change made by another program straight after it is not
  // remembered as this save's own.
  const Platform::TFileStamp stamp = Platform::FileStampOf(written);  // a rename keeps it
  QString reason;
  int renameError = 0;
  // The one step that touches the target; each failure before it leaves the old content standing.
  if (!Platform::ReplaceFile(written, fileName, &reason, &renameError)) {
    temporary.remove();
    return Failed(QStringLiteral("\"%1\" could not be replaced: %2").arg(QDir::toNativeSeparators(fileName), reason),
                  IsAccessError(renameError));
  }
  // The temporary name is gone after the rename, so the object has nothing left to remove when it
  // is destroyed. On the earlier returns automatic removal is still on.
  temporary.setAutoRemove(false);
  // Without the new stamp the next save would take this one for a change made elsewhere. A file
  // that was not remembered before is not added here.
  if (isRemembered) FilesAsRead().insert(key, stamp);
  if (kept) IsUncFileContentSaved(fileName);
  TSafeSaveResult saved;
  saved.saved = true;
  // Set beside saved, not as a failure: the content is in place and just the group differs.
  if (!groupKept)
    saved.note = "The file " + QDir::toNativeSeparators(fileName) + " is saved, but it no longer belongs to the group " +
                 lostGroup + ", which you are not a member of: the group's other members may not be able to open "
                 "it until its group is set back.";
  return saved;
}
