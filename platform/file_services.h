#pragma once
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <functional>
#include <initializer_list>
#include <optional>

namespace Platform {

// A missing file is not in use; any failure to open it exclusively for reading and writing is "in use".
bool IsFileInUse(const QString& fileName);

// An existing file that may be read but not written: its permission bits (or the read-only attribute)
// forbid writing to its owner, or the running user may not write it (a read-only mount among others).
bool IsFileReadOnly(const QString& fileName);

// The name with every "/", "\\" and ".." taken out, trimmed: joined to a folder it stays inside it.
QString FileNameWithoutSeparators(const QString& name);

// The name ends in one of the extensions (each with its dot, ".docx"), compared without regard to case.
bool FileHasExtension(const QString& fileName, std::initializer_list<const char*> extensions);

// A link one data file keeps to another: a link without a folder, or with a relative one, stands beside the
// file that holds it, so it is joined to that file's folder; a full path (also a drive or UNC path written on
// Windows) is returned as it is, and so is any link while the holding file is not known.
QString LinkedFilePath(const QString& link, const QString& holdingFile);

QDateTime FileModified(const QString& fileName);  // invalid when the file is missing
QDateTime FileCreated(const QString& fileName);   // birth time where the file system keeps one, else modified
bool SetFileModified(const QString& fileName, const QDateTime& when);

// MD5 (RFC 1321) of a file's bytes as 32 lower-case hexadecimal digits; empty when it cannot be read.
QString FileMD5(const QString& fileName);
QString BytesMD5(const QByteArray& bytes);

// True for a path written as "\\server\share..." or "//server/share...".
bool HasUncPrefix(const QString& path);
// True for "\\server\share" or "//server/share" paths and for paths on a network mount
// (cifs, smb3, nfs, nfs4, fuse.sshfs).
bool IsNetworkPath(const QString& path);
// The network name behind the mount of a path ("//server/share"); empty when it is not a network path.
QString NetworkNameOfPath(const QString& path);

// The file a path names once its symbolic links are followed (a link to a link, a link to a file not yet
// made); any other path as it is.
QString FileBehindLinks(const QString& fileName);
// One name for the file a path names, whatever path names it: its full path once its links are followed.
QString FileKey(const QString& fileName);

// Puts the file `from` in the place of `to` in one step, replacing any file of that name (both in one
// folder), the folder flushed to disk after it; false with the system's reason when it cannot.
bool ReplaceFile(const QString& from, const QString& to, QString* reason = nullptr, int* error = nullptr);

// What tells one version of a file from another: the file itself (device and inode where the system has
// them), its size and its modification time to the nanosecond. A file replaced or written since gives
// another stamp; a missing file gives an invalid one.
struct TFileStamp {
  qint64 device = -1, inode = -1, size = -1, modifiedNs = -1;
  bool IsValid() const { return size >= 0; }
  bool operator==(const TFileStamp&) const = default;
};
TFileStamp FileStampOf(const QString& fileName);

// Gives the file `to` the owner and the group of `from` where the running user may (the owner only for
// the system's administrator, a group only one the user belongs to). False when the group could not be
// kept; the group's name then in *group.
bool KeepOwnerAndGroup(const QString& from, const QString& to, QString* group = nullptr);

// Rewrites a small file under an exclusive lock (on Windows without one), so that processes doing the same
// to it one after another each see what the one before wrote: AUpdate gets the content (empty for a file just made) and answers the
// new content, or nothing to remove the file. A link is not followed. False, with the reason, when the file
// could not be made, locked or written.
bool UpdateFileExclusively(const QString& fileName,
                           const std::function<std::optional<QByteArray>(const QByteArray& content)>& AUpdate,
                           QString* reason = nullptr);

// Whether a process of that id runs on this computer (one that exists but is not ours counts as running).
bool IsProcessRunning(qint64 pid);

}  // namespace Platform
