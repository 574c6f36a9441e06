/*
 * Gathers the helpers through which the program deals with the system: running other programs,
 * taking paths apart, choosing and creating folders, and loading photos. Much of the work is
 * passed on to the Platform functions, with results adapted to what callers expect, often an empty
 * string or false on failure. The path helpers rest on LastDelimiter and so accept both kinds of
 * slash. OpenBrackwell and CreateEmailPath also depend on the current project module, and
 * lg_StartFolder keeps its value between calls.
 */
#include "core/system_services.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QImage>
#include <QImageReader>
#include <QLocale>

#include "core/frame_hooks.h"
#include "core/messages.h"
#include "core/str_helpers.h"
#include "platform/file_services.h"
#include "platform/file_version.h"
#include "platform/guid.h"
#include "platform/process_runner.h"
#include "platform/special_folders.h"
#include "platform/user_identity.h"
#include "core/project.h"
#include "core/reg_core.h"

// OpenBrackwell tests each callback before calling it, so one left unset is skipped.
TBrackwellRefresh BrackwellRefresh;
QString lg_StartFolder;

namespace {

bool IsPathDelimiter(QChar c) { return c == '/' || c == '\\'; }

// The -1 for a path without delimiters suits PathFileName: adding 1 gives 0, and the whole path is
// the name.
qsizetype LastDelimiter(const QString& path) {
  for (qsizetype i = path.size() - 1; i >= 0; --i)
    if (IsPathDelimiter(path.at(i))) return i;
  return -1;
}

QString FileExtension(const QString& path) {
  // The folder part goes first, so the dot in "data.v1/plan" is not taken for the start of an
  // extension. The extension returned includes its dot.
  const QString name = PathFileName(path);
  const qsizetype dot = name.lastIndexOf('.');
  return dot < 0 ? QString() : name.mid(dot);
}

// Splits a command line into its parts: blanks separate, double quotes group (an empty pair is an
// empty argument).
QStringList SplitCommandLine(const QString& commandLine) {
  QStringList parts;
  QString current;
  bool inQuotes = false;
  // An empty current alone cannot tell an empty pair of quotes from a gap between blanks; this
  // flag can. The line run "a b" "" gives three parts: run, a b and an empty one.
  bool hasToken = false;
  for (QChar c : commandLine) {
    if (c == '"') {
      inQuotes = !inQuotes;
      hasToken = true;
    } else if (c.isSpace() && !inQuotes) {
      if (hasToken) parts.append(current);
      current.clear();
      hasToken = false;
    } else {
      current.append(c);
      hasToken = true;
    }
  }
  // A quote that is never closed reaches to the end, so the remaining text, blanks included,
  // becomes one last part.
  if (hasToken) parts.append(current);
  return parts;
}

}  // namespace

// Waits for the program and reports only whether it started, not how it ended. An exception counts
// as not started.
bool OpenInProcess(const QString& CommandLine) {
  try {
    QStringList parts = SplitCommandLine(CommandLine);
    if (parts.isEmpty()) return false;
    const QString program = parts.takeFirst();
    return Platform::RunProgramAndWait(program, parts).started;
  } catch (...) {
    return false;
  }
}

// Project must exist when the module is SO, TD or DOM, because the file path is read from it.
void OpenBrackwell(QWidget* Handle, const QString& sms, bool useJson) {
  Q_UNUSED(Handle);
  const TModule module = ProjectModule();
  QString path;
  switch (module) {
    case SO: path = Project->GetFileSO(); break;
    case TD: path = Project->GetFileTD(); break;
    case DOM: path = Project->GetFileDO(); break;
    default: break;
  }
  const bool withPath = module == SO || module == TD || module == DOM;
  // An argument list, never a command line: a quote or blank in the path stays inside its argument.
  QStringList arguments;
  if (withPath) arguments << QStringLiteral("-path") << path;
  if (!sms.isEmpty()) {
    // Without a path an empty argument takes the first place, ahead of -sms.
    if (!withPath) arguments << QString();
    arguments << QStringLiteral("-sms") << sms;
    if (useJson) arguments << QStringLiteral("-usejson");
  }
  const QString program = Platform::SpecialFolder(Platform::TSpecialFolder::ProgramFolder) + "/Brackwell1V0.exe";
  bool started = false;
  try {
    // The call waits for the started program to end, so the refresh callbacks below run only after
    // that.
    started = Platform::RunProgramAndWait(program, arguments).started;
  } catch (...) {
  }
  if (!started) ShowError("The program " + program + " could not start.");
  if (module == SO && BrackwellRefresh.RefreshStudentsAndSubjects)
    BrackwellRefresh.RefreshStudentsAndSubjects(path);
  else if (module == TD && BrackwellRefresh.RefreshTeachersAndRooms)
    BrackwellRefresh.RefreshTeachersAndRooms(path);
}

// Gives the folder without its closing delimiter: "C:/Data/plan.sofx" becomes "C:/Data". A path
// with no delimiter gives an empty folder, as the -1 is raised to 0.
QString PathFolder(const QString& path) { return path.left(std::max<qsizetype>(LastDelimiter(path), 0)); }

QString PathFileName(const QString& path) { return path.mid(LastDelimiter(path) + 1); }

bool IsFileInUse(const QString& FileName) { return Platform::IsFileInUse(FileName); }

// Turns a file path or a folder path into a folder. One closing delimiter is removed; a path
// ending in x, X or 9 with a dot five characters from the end is taken as a file, so
// "C:/Data/plan.sofx" gives "C:/Data". Other paths come back unchanged.
QString CleanPath(const QString& APath) {
  if (APath.isEmpty()) return QString();
  if (IsPathDelimiter(APath.back())) return APath.left(APath.size() - 1);
  const QChar last = APath.back();
  if ((last == 'x' || last == 'X' || last == '9') && APath.size() >= 5 && APath.at(APath.size() - 5) == '.')
    return PathFolder(APath);
  return APath;
}

// Tries the name as given, then its last part inside FilePath. If neither exists the given name is
// returned, so a result does not prove that the file exists.
QString FindFile(const QString& FilePath, const QString& FileName) {
  if (QFileInfo::exists(FileName)) return FileName;
  QString folder = FilePath;
  if (!folder.isEmpty() && !IsPathDelimiter(folder.back())) folder += '/';
  const QString candidate = folder + PathFileName(FileName);
  if (QFileInfo::exists(candidate)) return candidate;
  return FileName;
}

QString FileNameMinimize(const QString& filename, int aLength) {
  // aLength is a width in pixels, measured in the font of the notes dialog if there is one,
  // otherwise in the application's font.
  const QDialog* notes = FrameHooks().NotesF();
  const QFontMetrics metrics(notes ? notes->font() : QApplication::font());
  if (metrics.horizontalAdvance(filename) <= aLength) return filename;
  // Drop the folders after the root one by one, showing "..." in their place.
  const qsizetype nameStart = LastDelimiter(filename) + 1;
  const QString name = filename.mid(nameStart);
  // The last delimiter decides how the path is split and joined again; folders separated by the
  // other kind stay together as one piece.
  const QChar separator = nameStart > 0 ? filename.at(nameStart - 1) : QChar('\\');
  QStringList folders = filename.left(std::max<qsizetype>(nameStart - 1, 0)).split(separator);
  const QString root = folders.isEmpty() ? QString() : folders.takeFirst();
  // For "C:\a\b\c.txt" the attempts are "C:\...\b\c.txt" and "C:\...\c.txt". After the loop come
  // "...\c.txt" and finally the name alone, shortened in its middle.
  while (!folders.isEmpty()) {
    folders.removeFirst();
    QStringList shown{root, QStringLiteral("...")};
    shown += folders;
    shown += name;
    const QString candidate = shown.join(separator);
    if (metrics.horizontalAdvance(candidate) <= aLength) return candidate;
  }
  const QString shortest = QStringLiteral("...") + separator + name;
  if (metrics.horizontalAdvance(shortest) <= aLength) return shortest;
  return metrics.elidedText(name, Qt::ElideMiddle, aLength);
}

bool FileExtSOV8(const QString& FileName) { return Str::SameTextAscii(FileExtension(FileName), ".sofx"); }
bool FileExtTDV8(const QString& FileName) { return Str::SameTextAscii(FileExtension(FileName), ".tdfx"); }
bool FileExtDOV8(const QString& FileName) { return Str::SameTextAscii(FileExtension(FileName), ".dofx"); }

bool CheckMDBFile() {
  return QFileInfo::exists(Platform::SpecialFolder(Platform::TSpecialFolder::ProgramFolder) + "/Kestrane.mdb");
}

QString GetFileVersion(const QString& filename, const QString& Fmt) {
  int parts[4] = {0, 0, 0, 0};
  if (!Platform::ExecutableFileVersion(filename, parts)) return QString();
  // Each "%d" of the pattern takes the next number; nothing else of the pattern is interpreted.
  QString result;
  int next = 0;
  for (qsizetype i = 0; i < Fmt.size(); ++i) {
    // With the parts 10, 2, 0, 0 the pattern "%d.%d" gives "10.2". Only four numbers exist, so a
    // fifth "%d" stays in the text as it is.
    if (Fmt.at(i) == '%' && i + 1 < Fmt.size() && Fmt.at(i + 1) == 'd' && next < 4) {
      result += QString::number(parts[next++]);
      ++i;
    } else {
      result += Fmt.at(i);
    }
  }
  return result;
}

QString UserName() { return Platform::UserAndComputerName(); }
QString GetUserName() { return UserName(); }

// An existing value is kept, so an item that has an identifier does not get a new one.
QString GetGuid(const QString& value) { return value.isEmpty() ? GetNewGuid() : value; }
QString GetNewGuid() { return Platform::NewGuidText(); }

QString BrowseForFolder(const QString& browseTitle, const QString& initialFolder) {
  QFileDialog dialog(QApplication::activeWindow(), browseTitle);
  dialog.setFileMode(QFileDialog::Directory);
  dialog.setOptions(QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
  if (!initialFolder.isEmpty()) {
    // Remembered before the dialog runs, so it changes even if the user cancels.
    lg_StartFolder = initialFolder;
    dialog.setDirectory(lg_StartFolder);
  }
  if (ModalService::ExecForm(dialog) != QDialog::Accepted) return QString();
  const QStringList chosen = dialog.selectedFiles();
  if (chosen.isEmpty() || !QFileInfo(chosen.first()).isDir()) return QString();
  return chosen.first();
}

QString FindQVFolder(const QString& FormCaption, const QString& value, bool AShowCheckbox) {
  return FrameHooks().FindQVFolder(FormCaption, value, AShowCheckbox);
}

// Only these four numbers are known; any other gives an empty string.
QString GetSpecialFolder(int FolderID) {
  using Platform::TSpecialFolder;
  switch (FolderID) {
    case 0: return Platform::SpecialFolder(TSpecialFolder::Desktop);
    case 5: return Platform::SpecialFolder(TSpecialFolder::Documents);
    case 26: return Platform::SpecialFolder(TSpecialFolder::AppData);
    case 28: return Platform::SpecialFolder(TSpecialFolder::LocalAppData);
    default: return QString();
  }
}

QString GetMyDocDir() { return GetSpecialFolder(5); }
QString GetAppDataDir() { return GetSpecialFolder(26); }

QString GetWindowDirectory() {
  QString folder = QDir::toNativeSeparators(Platform::SpecialFolder(Platform::TSpecialFolder::Windows));
  if (!folder.isEmpty() && !IsPathDelimiter(folder.back())) folder += QDir::separator();
  return folder;
}

// Relies on the closing delimiter and native separators of GetWindowDirectory: "C:\Windows\" gives
// "C:\".
QString GetWindowInstallDrive() { return GetWindowDirectory().left(3); }

// Also creates the folder it names. Calls on the same day with the same module, backup folder and
// locale give the same path.
QString CreateEmailPath() {
  QString base = RegCore ? RegCore->GetDefaultBackupFolder() : QString();
  // Without a backup folder the attachments go below the Documents folder, never into the root folder.
  if (base.isEmpty()) base = GetMyDocDir() + "/Timetable Data/Backups";
  QString folder = base + "/Email Attachments";
  switch (ProjectModule()) {
    case SO: folder += "/SO"; break;
    case TD: folder += "/TD"; break;
    case DOM: folder += "/DO"; break;
    case QV: folder += "/QV"; break;
    case HP: break;
  }
  // A slash in the locale's short date would split it into folder levels, so "5/03/24" becomes
  // "5-03-24".
  const QString today = QLocale().toString(QDate::currentDate(), QLocale::ShortFormat).replace('/', '-');
  folder += '/' + today;
  QDir().mkpath(folder);  // every missing level, the backup folder's own among them
  return folder;
}

// A missing file returns false silently and leaves Image untouched, while a photo that is refused
// or cannot be read clears Image and shows a message.
bool JPEGOptions(QImage& Image, const QString& FileName, TJPEGScale PhotoSize, bool Value) {
  if (!QFileInfo::exists(FileName)) return false;
  QImageReader reader(FileName, "jpeg");
  reader.setQuality(100);
  // PhotoSize is a power of two: 2 gives divisor 4. Sizes are rounded up, so a width of 1001
  // becomes (1001 + 3) / 4 = 251, and never fall below 1.
  const int divisor = 1 << int(PhotoSize);
  const QSize full = reader.size();
  if (full.isValid() && divisor > 1)
    reader.setScaledSize(QSize(std::max(1, (full.width() + divisor - 1) / divisor),
                               std::max(1, (full.height() + divisor - 1) / divisor)));
  // A photo comes from a shared folder: one whose picture would need more memory than a photo ever
  // does is refused before it is decoded.
  constexpr int kMaxPhotoMB = 64;
  constexpr qint64 kMaxPhotoBytes = qint64(kMaxPhotoMB) * 1024 * 1024;
  // This limit is static in Qt, so it applies to every QImageReader of the process, not only this
  // one.
  reader.setAllocationLimit(kMaxPhotoMB);
  const QSize target = reader.scaledSize().isValid() ? reader.scaledSize() : full;
  // Counts 4 bytes per pixel of the size to be decoded, after scaling. 8000 x 6000 needs
  // 192,000,000 bytes and is refused; halved to 4000 x 3000 it needs 48,000,000 and passes.
  const bool tooLarge = target.isValid() && qint64(target.width()) * target.height() * 4 > kMaxPhotoBytes;
  QImage loaded;
  if (tooLarge || !reader.read(&loaded)) {
    Image = QImage();
    ShowInfo(QStringLiteral("Error with loading jpg file."));
    return false;
  }
  if (Value) loaded = loaded.convertToFormat(QImage::Format_Grayscale8);
  Image = loaded;
  return true;
}

// Inverts the bits of each UTF-16 unit, so 'A' (0x0041) becomes 0xFFBE. Applying it twice restores
// the text, which is why one function serves both directions; the length stays the same.
QString EnDeCrypt(const QString& Value) {
  QString result = Value;
  for (QChar& c : result) c = QChar(char16_t(~c.unicode()));
  return result;
}
