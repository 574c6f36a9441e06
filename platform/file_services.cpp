/*
 * Answers questions about files and processes and changes files on disk, with separate Windows and
 * POSIX branches where Qt alone does not suffice. The functions keep no state between calls, so an
 * answer holds only for the moment it was asked. Failures show in the result, and the functions
 * that replace or rewrite a file also pass on a reason when given a pointer for it. FileKey builds
 * on FileBehindLinks, and the two network functions share the prefix and file system tests.
 */
#include "platform/file_services.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace Platform {

QString FileNameWithoutSeparators(const QString& name) {
  QString clean = name;
  // The separators go first, since removing them can join dots: "./." becomes ".." and is then
  // removed too.
  clean.remove(u'/').remove(u'\\').remove(QStringLiteral(".."));
  return clean.trimmed();
}

bool FileHasExtension(const QString& fileName, std::initializer_list<const char*> extensions) {
  for (const char* extension : extensions) {
    const QLatin1String tail(extension);
    if (fileName.size() > tail.size() && fileName.endsWith(tail, Qt::CaseInsensitive)) return true;
  }
  return false;
}

QString LinkedFilePath(const QString& link, const QString& holdingFile) {
  if (link.isEmpty() || holdingFile.isEmpty() || QDir::isAbsolutePath(link)) return link;
  // QDir judges by the rules of the running system, so off Windows "C:\data\a" and "\\server\a"
  // look relative and are caught here.
  const bool windowsRooted = link.startsWith(u'\\') || (link.size() >= 2 && link.at(1) == u':' && link.at(0).isLetter());
  if (windowsRooted) return link;
  QString relative = link;
  relative.replace(u'\\', u'/');
  // "..\b.dat" held by "/home/school/a.dat" becomes "/home/b.dat".
  return QDir::cleanPath(QFileInfo(holdingFile).absoluteDir().filePath(relative));
}

bool IsFileReadOnly(const QString& fileName) {
  const QFileInfo info(fileName);
  if (!info.exists() || info.isDir()) return false;
  const QFile::Permissions bits = info.permissions();
  // Either bit missing is enough: a file whose owner lacks write permission counts even when the
  // running user could write it.
  return !(bits & QFileDevice::WriteOwner) || !(bits & QFileDevice::WriteUser);
}

bool IsFileInUse(const QString& fileName) {
  if (!QFileInfo::exists(fileName)) return false;
#ifdef Q_OS_WIN
  HANDLE handle = CreateFileW(reinterpret_cast<LPCWSTR>(fileName.utf16()), GENERIC_READ | GENERIC_WRITE, 0,
                              nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return true;
  CloseHandle(handle);
  return false;
#else
  // No sharing modes here: the file must open for reading and writing and take an exclusive lock.
  const QByteArray path = QFile::encodeName(fileName);
  const int fd = ::open(path.constData(), O_RDWR | O_CLOEXEC);
  if (fd < 0) return true;
  // The zeroed start and length make the lock cover the whole file, since length 0 means to the
  // end; F_OFD_SETLK also requires l_pid to be 0.
  struct flock lock {};
  lock.l_type = F_WRLCK;
  lock.l_whence = SEEK_SET;
  bool inUse = false;
#ifdef F_OFD_SETLK
  if (::fcntl(fd, F_OFD_SETLK, &lock) != 0) {
    inUse = true;
  } else {
    // Released before the probe below, which would otherwise report this very lock as somebody
    // else's.
    lock.l_type = F_UNLCK;
    ::fcntl(fd, F_OFD_SETLK, &lock);
  }
#endif
  if (!inUse) {
    // Locks of the classic kind held by other processes.
    struct flock probe {};
    probe.l_type = F_WRLCK;
    probe.l_whence = SEEK_SET;
    // F_GETLK takes no lock: it overwrites the probe with a conflicting lock, or sets l_type to
    // F_UNLCK when there is none.
    if (::fcntl(fd, F_GETLK, &probe) == 0 && probe.l_type != F_UNLCK) inUse = true;
  }
  ::close(fd);
  return inUse;
#endif
}

QDateTime FileModified(const QString& fileName) {
  const QFileInfo info(fileName);
  return info.exists() ? info.lastModified() : QDateTime();
}

QDateTime FileCreated(const QString& fileName) {
  const QFileInfo info(fileName);
  if (!info.exists()) return QDateTime();
  const QDateTime birth = info.birthTime();
  return birth.isValid() ? birth : info.lastModified();
}

bool SetFileModified(const QString& fileName, const QDateTime& when) {
  QFile file(fileName);
  if (!file.open(QIODevice::ReadWrite)) return false;
  return file.setFileTime(when, QFileDevice::FileModificationTime);
}

QString FileMD5(const QString& fileName) {
  QFile file(fileName);
  if (!file.open(QIODevice::ReadOnly)) return QString();
  QCryptographicHash hash(QCryptographicHash::Md5);
  if (!hash.addData(&file)) return QString();
  return QString::fromLatin1(hash.result().toHex());
}

QString BytesMD5(const QByteArray& bytes) {
  return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex());
}

namespace {
bool IsNetworkFileSystem(const QByteArray& type) {
  return type == "cifs" || type == "smb3" || type == "smbfs" || type == "nfs" || type == "nfs4" ||
         type == "fuse.sshfs";
}
}  // namespace

bool HasUncPrefix(const QString& path) {
  return path.startsWith(QLatin1String("\\\\")) || path.startsWith(QLatin1String("//"));
}

bool IsNetworkPath(const QString& path) {
  if (path.isEmpty()) return false;
  if (HasUncPrefix(path)) return true;
  const QStorageInfo storage(path);
  return storage.isValid() && IsNetworkFileSystem(storage.fileSystemType());
}

QString NetworkNameOfPath(const QString& path) {
  if (path.isEmpty()) return QString();
  if (HasUncPrefix(path)) return path;
  const QStorageInfo storage(path);
  if (!storage.isValid() || !IsNetworkFileSystem(storage.fileSystemType())) return QString();
  return QString::fromLocal8Bit(storage.device());
}

QString FileBehindLinks(const QString& fileName) {
  QFileInfo info(fileName);
  if (!info.isSymLink()) return fileName;
  // canonicalFilePath is empty when the final target does not exist, which leads to the loop
  // below.
  const QString canonical = info.canonicalFilePath();
  if (!canonical.isEmpty()) return canonical;
  // A link to a file that does not exist (yet): its target, followed as far as links go.
  for (int hops = 0; hops < 40 && info.isSymLink(); ++hops) info.setFile(info.symLinkTarget());
  // Still a link after 40 hops, as with links that point at each other: the name is returned as
  // given.
  return info.isSymLink() ? fileName : info.absoluteFilePath();
}

QString FileKey(const QString& fileName) { return QFileInfo(FileBehindLinks(fileName)).absoluteFilePath(); }

bool ReplaceFile(const QString& from, const QString& to, QString* reason, int* error) {
#ifdef Q_OS_WIN
  const bool done = MoveFileExW(reinterpret_cast<LPCWSTR>(from.utf16()), reinterpret_cast<LPCWSTR>(to.utf16()),
                                MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
  const int code = done ? 0 : int(GetLastError());
  if (!done && reason) *reason = QStringLiteral("system error %1").arg(code);
#else
  const bool done = ::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
  // errno is read at once, before the folder calls below can overwrite it.
  const int code = done ? 0 : errno;
  if (!done && reason) *reason = QString::fromLocal8Bit(strerror(code));
  // The new name is in the folder's entries only once the folder itself reaches the disk.
  if (done) {
    const int folder = ::open(QFile::encodeName(QFileInfo(to).absolutePath()).constData(),
                              O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A folder that cannot be opened for flushing does not undo the rename, so the result stays
    // true.
    if (folder >= 0) {
      ::fsync(folder);
      ::close(folder);
    }
  }
#endif
  if (error) *error = code;
  return done;
}

TFileStamp FileStampOf(const QString& fileName) {
  TFileStamp stamp;
#ifdef Q_OS_WIN
  const QFileInfo info(fileName);
  if (!info.exists()) return stamp;
  stamp.size = info.size();
  stamp.modifiedNs = info.lastModified().toMSecsSinceEpoch() * 1000000;
#else
  struct stat status {};
  if (::stat(QFile::encodeName(fileName).constData(), &status) != 0) return stamp;
  stamp.device = qint64(status.st_dev);
  stamp.inode = qint64(status.st_ino);
  stamp.size = qint64(status.st_size);
  stamp.modifiedNs = qint64(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec;
#endif
  return stamp;
}

bool KeepOwnerAndGroup(const QString& from, const QString& to, QString* group) {
#ifdef Q_OS_WIN
  Q_UNUSED(from);
  Q_UNUSED(to);
  Q_UNUSED(group);
  return true;
#else
  struct stat source {}, target {};
  const QByteArray path = QFile::encodeName(to);
  if (::stat(QFile::encodeName(from).constData(), &source) != 0 || ::stat(path.constData(), &target) != 0)
    return true;
  if (target.st_uid == source.st_uid && target.st_gid == source.st_gid) return true;
  // The owner only the administrator may give; the group any member of it.
  if (::chown(path.constData(), source.st_uid, source.st_gid) == 0) return true;
  // An owner of -1 leaves the owner as it is; success here returns true although the owner may
  // still differ.
  if (::chown(path.constData(), uid_t(-1), source.st_gid) == 0) return true;
  if (group) {
    // The word struct is needed because the parameter group hides the type of that name.
    const struct group* entry = ::getgrgid(source.st_gid);
    *group = entry ? QString::fromLocal8Bit(entry->gr_name) : QString::number(source.st_gid);
  }
  return false;
#endif
}

// AUpdate runs at most once, and on POSIX systems while the lock is held, so it must not call this
// function for the same file: the second flock would wait for the first forever.
bool UpdateFileExclusively(const QString& fileName,
                           const std::function<std::optional<QByteArray>(const QByteArray& content)>& AUpdate,
                           QString* reason) {
#ifdef Q_OS_WIN
  // No lock of the system's is taken here: two processes updating at the same moment may lose one's change.
  QFile file(fileName);
  if (!file.open(QIODevice::ReadWrite)) {
    if (reason) *reason = file.errorString();
    return false;
  }
  const std::optional<QByteArray> content = AUpdate(file.readAll());
  if (!content) {
    file.close();
    return QFile::remove(fileName);
  }
  file.seek(0);
  // Resizing after the write cuts off the rest of longer old content: "xy" over "abcdef" is
  // "xycdef" until cut to 2 bytes.
  const bool written = file.write(*content) == content->size() && file.resize(content->size());
  if (!written && reason) *reason = file.errorString();
  return written;
#else
  const QByteArray path = QFile::encodeName(fileName);
  // A file removed or replaced while this process waited for the lock is not the file of that name any
  // more: open again.
  for (int attempt = 0; attempt < 100; ++attempt) {
    const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
      if (reason) *reason = QString::fromLocal8Bit(strerror(errno));
      return false;
    }
    // flock is advisory and waits here until the holder lets go; it binds only processes that lock
    // the same way.
    if (::flock(fd, LOCK_EX) != 0) {
      if (reason) *reason = QString::fromLocal8Bit(strerror(errno));
      ::close(fd);
      return false;
    }
    // The descriptor and the name must lead to the same inode. If an earlier holder unlinked the
    // file, this lock is on a file without a name, and a write to it would be lost.
    struct stat opened {}, named {};
    if (::fstat(fd, &opened) != 0 || ::lstat(path.constData(), &named) != 0 || opened.st_dev != named.st_dev ||
        opened.st_ino != named.st_ino) {
      ::close(fd);
      continue;
    }
    QByteArray content;
    char buffer[4096];
    for (ssize_t got; (got = ::read(fd, buffer, sizeof buffer)) > 0;) content.append(buffer, got);
    const std::optional<QByteArray> updated = AUpdate(content);
    bool done = true;
    if (!updated) {
      // Unlinked while the lock is held, so a process waiting on the old file sees the mismatch
      // and opens again.
      done = ::unlink(path.constData()) == 0;
    } else if (*updated != content) {
      // Reached only when the content changed, so an unchanged file keeps its modification time.
      // pwrite at offset 0 is needed because reading left the file position at the old end.
      done = ::ftruncate(fd, 0) == 0 && ::pwrite(fd, updated->constData(), size_t(updated->size()), 0) == updated->size();
    }
    if (!done && reason) *reason = QString::fromLocal8Bit(strerror(errno));
    ::close(fd);  // and with it the lock
    return done;
  }
  if (reason) *reason = QStringLiteral("the file kept being replaced");
  return false;
#endif
}

bool IsProcessRunning(qint64 pid) {
  // kill takes 0 and negative numbers as groups of processes, so they are refused first.
  if (pid <= 0) return false;
#ifdef Q_OS_WIN
  HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, DWORD(pid));
  if (!process) return GetLastError() == ERROR_ACCESS_DENIED;
  DWORD code = 0;
  const bool running = GetExitCodeProcess(process, &code) && code == STILL_ACTIVE;
  CloseHandle(process);
  return running;
#else
  // Signal 0 delivers nothing and only checks the target; EPERM means it exists but may not be
  // signalled.
  return ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
#endif
}

}  // namespace Platform
