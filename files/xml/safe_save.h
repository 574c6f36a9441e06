#pragma once
// The one way every version-9 document reaches its file. The document is serialised to memory first; a
// target that is read-only by its permission bits is refused; the bytes go to a temporary file in the
// target's folder, which is flushed to disk, read back and compared, and only then renamed over the target
// (keeping the target's permission bits, its group and, where the user may, its owner), and the folder is
// flushed. A target reached through symbolic
// links is the file they name; the links stay. Any failure leaves the previous file as it was and no
// temporary file behind. A target in a network folder, and every target of
// a verified save, also goes through the network-path saving of the base utilities: a local copy with its
// digest (or the bytes kept in memory) before the write, the check with the restore question after it.
// Each saver reports a failure in its own words.
#include <QByteArray>
#include <QDateTime>
#include <QString>

#include "platform/file_services.h"

class TXMLDocumentRef;

struct TSafeSaveResult {
  bool saved = false;
  QString failure;            // why not, for the saver's own message
  bool accessDenied = false;  // the cause is access to the file (read-only, no permission), not space or damage
  bool cancelled = false;     // the user chose not to save over a file changed on disk: nothing more to say
  QString note;               // saved, with something the user should know (a group the file could not keep)
};

// The open data files as this program read them or last saved them (stamped before reading). A save over
// a remembered file that has changed on disk since, by another copy of the program or anything else, asks
// "Save over it?" first; a successful save remembers the file as saved. Files never remembered (copies,
// backups) are saved without the question.
void RememberFileAsRead(const QString& fileName, const Platform::TFileStamp& stamp);
void ForgetFileAsRead(const QString& fileName);

// verifyWithUser: a written file that does not match is offered for restoring (the verified save).
TSafeSaveResult SafeSaveDocument(const TXMLDocumentRef& document, const QString& fileName, bool verifyWithUser = false);
TSafeSaveResult SafeSaveBytes(const QByteArray& bytes, const QString& fileName, bool verifyWithUser = false);

// The save of the document mappers: on a failure of access, and on exceptions, the user is shown
// kSaveAccessDenied; any other failure (no space left, a write that did not hold) is shown with its cause,
// a save the user declined nothing, and a note of a successful save the note. The answer is false on every
// failure.
bool SaveDocumentOrShowDenied(const TXMLDocumentRef& document, const QString& fileName, bool verifyWithUser);
inline constexpr char kSaveAccessDenied[] =
    "File access was denied when saving. Please ensure the file property has not been set to Read-only";

// The temporary file a save writes beside its target is "." + the target's name + "." + six letters or
// digits + ".marlowick-save", a name no person gives a file of their own; a save cut off (a kill, a power
// cut) leaves it behind. Whether a name is one, and of which target.
bool IsSaveTemporary(const QString& AName, QString* ATarget = nullptr);
// Removes from a folder the temporaries of the target named (of every target when empty) last changed
// before ABefore; the number removed.
int RemoveLeftSaveTemporaries(const QString& AFolder, const QString& ATargetName, const QDateTime& ABefore);

// For tests: makes every save fail at one step until reset to None: the write breaks off, or the file
// written is found cut short when it is read back.
enum class TSafeSaveFault { None, Write, ReadBack };
void SetSafeSaveFault(TSafeSaveFault fault);
