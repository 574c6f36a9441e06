/*
 * Sorts data files into kinds by extension, opens or creates them through the seams of the owning
 * module, and supplies the shared copy, delete and date helpers. FileChange and FileNewStep make
 * their checks before they touch a module, then call OpenInModule inside a TOpening block. Success
 * is read back from Project, since a module's open entry returns nothing. A new file is first
 * created on disk and then opened like an existing one, apart from the ANewFile flag.
 */
#include "shell/file_selection.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "core/messages.h"
#include "core/str_helpers.h"
#include "core/system_services.h"
#include "platform/file_version.h"
#include "platform/modal_service.h"
#include "daily/file/timetable_reference_list.h"
#include "shell/do_file_commands.h"
#include "shell/file_close.h"
#include "shell/file_seams.h"
#include "shell/home_page_form.h"
#include "shell/lock_files.h"
#include "core/project.h"


namespace {

// The last dot of the name part counts and is kept in the result: "term.1.sof9" gives ".sof9",
// while a dot in a folder name is ignored.
QString Extension(const QString& AFileName) {
  const QString name = PathFileName(AFileName);
  const qsizetype dot = name.lastIndexOf('.');
  return dot < 0 ? QString() : name.mid(dot);
}

// The open entry has no result, so success means that Project now records this very path for the
// module. The comparison is exact: a module that recorded the path in another spelling would count
// as not opened.
bool OpenInModule(TFileFilter AKind, const QString& APath, bool ANewFile) {
  const TModule module = AKind == SO9 ? SO : AKind == TD9 ? TD : AKind == DO9 ? DOM : HP;
  TModuleFileSeams* seams = FileSeams.Of(module);
  if (!seams) return false;
  if (seams->Open) seams->Open(APath, ANewFile);
  if (!Project) return false;
  const QString open = Project->GetFileOf(module);
  return !open.isEmpty() && open == APath;
}

// The module tabs stay disabled and the cursor busy while a file opens.
struct TOpening {
  // As a member it is made before the tabs are disabled and destroyed after they are enabled
  // again. The destructor also runs when an open throws, so the tabs cannot stay disabled.
  ModalService::TBusyCursor busy;
  TOpening() { HomePageModuleTabsEnabled(false); }
  ~TOpening() { HomePageModuleTabsEnabled(true); }
};

}  // namespace

bool FileFilterCheck(TFileFilter AFilter, const QString& AFileName, bool AShowMessage) {
  bool result = false;
  if (!AFileName.isEmpty())
    for (const QString& extension : FileFilterExtensions(AFilter))
      if (AFileName.endsWith(extension, Qt::CaseInsensitive)) result = true;
  if (!result && AShowMessage) ShowInfo("You did not select a file with a valid extension name.");
  return result;
}

QString FileNameExtensionAdd(TFileFilter AFilter, const QString& AFileName) {
  if (AFileName.isEmpty() || PathFileName(AFileName).contains('.')) return AFileName;
  return AFileName + FileFilterAddedExtension(AFilter);
}

// Unlike FileNameExtensionAdd, this looks for the module's own extension and not for a dot: with
// TD current, "term.1" becomes "term.1.tdf9". On the home page the name comes back unchanged.
QString FileNameExtensionAddModule(const QString& AFileName) {
  if (AFileName.isEmpty()) return AFileName;
  const TModule module = ProjectModule();
  const QString extension = module == SO ? ".sof9" : module == TD ? ".tdf9" : module == DOM ? ".dof9" : QString();
  if (extension.isEmpty() || AFileName.endsWith(extension, Qt::CaseInsensitive)) return AFileName;
  return AFileName + extension;
}

TFileFilter FileType(const QString& AFileName) {
  const QString extension = Extension(AFileName).toLower();
  if (extension == ".sof9") return SO9;
  if (extension == ".sofx") return SO8;
  if (extension == ".tdf9") return TD9;
  if (extension == ".tdfx") return TD8;
  if (extension == ".dof9") return DO9;
  if (extension == ".dofx") return DO8;
  return NilTT;
}

// The case is not folded here, so "PLAN.SOF9" is SO9 to FileType but TD9 to this function. The
// final return also serves ".tdf9" itself and names without an extension.
TFileFilter FileFilterFromFileName(const QString& AFileName) {
  const QString extension = Extension(AFileName);
  if (extension == ".sofx") return SO8;
  if (extension == ".sof9") return SO9;
  if (extension == ".tdfx") return TD8;
  if (extension == ".dofx") return DO8;
  if (extension == ".dof9") return DO9;
  return TD9;
}

bool FileExtSOV9(const QString& AFileName) { return Str::SameTextAscii(Extension(AFileName), ".sof9"); }
bool FileExtTDV9(const QString& AFileName) { return Str::SameTextAscii(Extension(AFileName), ".tdf9"); }
bool FileExtDOV9(const QString& AFileName) { return Str::SameTextAscii(Extension(AFileName), ".dof9"); }

bool FileNameCheck(const QString& AFileName, TFileFilter AFilter) {
  if (AFileName.isEmpty()) return false;
  if (!QFileInfo::exists(AFileName)) {
    ShowInfo("The file " + AFileName + " does not exist.");
    return false;
  }
  return FileFilterCheck(AFilter, AFileName, true);
}


void FileChange(const QString& APath) {
  if (APath.isEmpty()) return;
  if (!QFileInfo::exists(APath)) {
    ShowInfo("The file " + APath + " does not exist.");
    return;
  }
  // The in-use check comes before the module is touched, so a refused file leaves the open one as
  // it was.
  if (!FileNotInUse(APath)) return;
  bool opened = false;
  {
    TOpening opening;
    try {
      const TFileFilter kind = FileType(APath);
      // A daily file finds its published timetables afresh.
      if (kind == DO9) NewTimetableReferenceList();
      if (kind == SO9 || kind == TD9 || kind == DO9)
        opened = OpenInModule(kind, APath, false);
      else if (kind == DO8)
        ShowInfo(kDOVersion8Refused);
      else
        ShowInfo("The file does not have a valid file extension.");
    } catch (...) {
      ShowInfo("An error occured when opening " + APath);
    }
  }
  // Reached after the TOpening block has ended, so the tabs are enabled again before the home page
  // updates its items.
  if (opened) HomePageUpdateFileOpenItems();
}

namespace {

// NameTaken is kept apart from Failed because RunNewFileCommand asks again only for a taken name.
enum class TNewFile { Opened, NameTaken, Failed };

TNewFile FileNewStep(const QString& APath, TFileFilter AFilter) {
  if (APath.isEmpty()) return TNewFile::Failed;
  QString path = APath;
  // The first check is silent, as a missing extension can still be added. A name that already
  // holds a dot comes back unchanged, so the second check fails as well and this time tells the
  // user.
  if (!FileFilterCheck(AFilter, path, false)) {
    path = FileNameExtensionAdd(AFilter, path);
    if (!FileFilterCheck(AFilter, path, true)) return TNewFile::Failed;
  }
  // Must stay ahead of FileClose: a taken name then costs the user nothing, and the command can
  // ask again with the module's file still open.
  if (QFileInfo::exists(path)) {
    ShowInfo("The file " + path + " already exists. Please enter a new file name.");
    return TNewFile::NameTaken;
  }
  const TModule module = AFilter == SO9 ? SO : AFilter == TD9 ? TD : AFilter == DO9 ? DOM : HP;
  // The name is sound: only now is the module's open file given up.
  if (!FileClose(module)) return TNewFile::Failed;
  // Only a daily file has this extra step. It comes before the file is created, so a refusal here
  // leaves no new file on disk.
  if (module == DOM && !PrepareNewDOFile(path)) return TNewFile::Failed;
  if (!CreateEmptyXMLFile(path, AFilter)) return TNewFile::Failed;
  bool opened = false;
  {
    TOpening opening;
    try {
      if (module == HP)
        ShowInfo("The file does not have a valid file extension");
      else
        opened = OpenInModule(AFilter, path, true);
    } catch (...) {
      ShowInfo("The file " + path + " you are attempting to open is missing from the specified file location.");
      opened = false;
    }
  }
  if (opened) HomePageUpdateFileOpenItems();
  // Runs only after a successful open, when Project already records the new daily file.
  if (opened && module == DOM) NewDOFileOpened();
  return opened ? TNewFile::Opened : TNewFile::Failed;
}

}  // namespace

bool FileNew(const QString& APath, TFileFilter AFilter) { return FileNewStep(APath, AFilter) == TNewFile::Opened; }

bool RunNewFileCommand(TFileFilter AFilter, const std::function<QString()>& AAskName) {
  // A name that is taken asks again, until a new name or Cancel.
  for (;;) {
    const QString name = AAskName();
    // An empty name stands for Cancel and is the way out of the loop without trying a file.
    if (name.isEmpty()) return false;
    const TNewFile result = FileNewStep(name, AFilter);
    if (result != TNewFile::NameTaken) return result == TNewFile::Opened;
  }
}

bool CreateEmptyXMLFile(const QString& APath, TFileFilter AFilter) {
  if (QFileInfo::exists(APath)) {
    ShowInfo("The file " + APath + " already exists. Please enter a new file name.");
    return false;
  }
  // Older and current kinds share a module. Other kinds map to HP, for which Of returns null, so
  // the result is false, as it is when the module has no Create entry.
  const TModule module = (AFilter == SO8 || AFilter == SO9)   ? SO
                         : (AFilter == TD8 || AFilter == TD9) ? TD
                         : (AFilter == DO8 || AFilter == DO9) ? DOM
                                                              : HP;
  TModuleFileSeams* seams = FileSeams.Of(module);
  return seams && seams->Create && seams->Create(APath);
}

QDateTime FileModifiedDate(const QString& AFileName) {
  if (AFileName.isEmpty()) return {};
  QFile file(AFileName);
  // Opening the file proves that it can be read; a file that exists but is unreadable gives an
  // invalid date, the same as a missing one.
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QFileInfo(AFileName).lastModified().toLocalTime();
}

bool FileModified(const QString& AFileName, const QDateTime& ADateTime) {
  const QDateTime modified = FileModifiedDate(AFileName);
  // Without a valid earlier date, a readable file counts as modified. Otherwise it must be
  // strictly newer: against 10:00, a file of 10:00 is unchanged and one of 10:01 is modified.
  return modified.isValid() && (!ADateTime.isValid() || modified > ADateTime);
}

bool FileDelete(const QString& AFileName) {
  const QFileInfo info(AFileName);
  // exists() follows a link, so a link whose target is gone reports false; the second test lets
  // such a link be deleted too.
  if (!info.exists() && !info.isSymLink()) return false;
  if (info.isSymLink() || !info.isDir()) return QFile::remove(AFileName);
  // rmdir removes only an empty folder, so a folder with contents stays and the result is false.
  return QDir().rmdir(AFileName);
}

bool FileReplaceWithCopy(const QString& ASource, const QString& ATarget, QString* AError) {
  // Gives each error exit the same ending: the reason is stored if the caller wants it, and false
  // is returned.
  const auto fail = [AError](const QString& AReason) {
    if (AError) *AError = AReason;
    return false;
  };
  QFile source(ASource);
  if (!source.open(QIODevice::ReadOnly)) return fail(source.errorString());
  // QSaveFile collects the data in a temporary file, and the target is replaced only at commit.
  // Any return before that leaves the old target untouched.
  QSaveFile target(ATarget);
  if (!target.open(QIODevice::WriteOnly)) return fail(target.errorString());
  char buffer[1 << 16];
  for (;;) {
    // Copies in blocks of 65536 bytes, so memory use does not grow with the file. A file of 150000
    // bytes is read as 65536, 65536 and 18928, and the next read gives 0, which ends the loop.
    const qint64 read = source.read(buffer, sizeof buffer);
    if (read < 0) {
      target.cancelWriting();
      return fail(source.errorString());
    }
    if (read == 0) break;
    if (target.write(buffer, read) != read) {
      target.cancelWriting();
      return fail(target.errorString());
    }
  }
  // The data can still fail to reach the disk here, so the copy counts as done only when commit
  // succeeds.
  if (!target.commit()) return fail(target.errorString());
  return true;
}

// An existing target is overwritten, and the reason for a failure is dropped; call
// FileReplaceWithCopy directly where it is needed.
bool FileCopyCommon(const QString& ASource, const QString& ATarget) {
  if (!QFileInfo::exists(ASource)) return false;
  return FileReplaceWithCopy(ASource, ATarget);
}

QString GetProgramVersion(const QString& AFileName) {
  int parts[4] = {0, 0, 0, 0};
  if (!Platform::ExecutableFileVersion(AFileName, parts)) return QStringLiteral("Unknown");
  return QStringLiteral("%1.%2.%3.%4").arg(parts[0]).arg(parts[1]).arg(parts[2]).arg(parts[3]);
}
