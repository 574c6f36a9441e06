#pragma once
// Services over the operating system called by name throughout the program: outside programs, the
// data-manager program Brackwell, paths and files, user name and GUID texts, folders, photos and the
// scrambling of stored service passwords.
#include <QString>
#include <functional>

class QImage;
class QWidget;

// Runs a command line (program and arguments, double quotes grouping) and waits for it to end; the
// user interface stays blocked meanwhile. False when the program could not be started.
bool OpenInProcess(const QString& CommandLine);

// Runs Brackwell for the open data file of the current module and then takes over what it changed.
void OpenBrackwell(QWidget* Handle, const QString& sms, bool useJson);

// How the open file is re-read after Brackwell, given the file's path: the options module re-reads its
// students and subjects, the timetable module its teachers and rooms. The file readers install these.
struct TBrackwellRefresh {
  std::function<bool(const QString&)> RefreshStudentsAndSubjects;  // options file
  std::function<bool(const QString&)> RefreshTeachersAndRooms;     // timetable file
};
extern TBrackwellRefresh BrackwellRefresh;

// Folder (without the final separator) and file-name parts of a path written with "/" or "\".
QString PathFolder(const QString& path);
QString PathFileName(const QString& path);

bool IsFileInUse(const QString& FileName);
QString CleanPath(const QString& APath);
QString FindFile(const QString& FilePath, const QString& FileName);
QString FileNameMinimize(const QString& filename, int aLength);
bool FileExtSOV8(const QString& FileName);
bool FileExtTDV8(const QString& FileName);
bool FileExtDOV8(const QString& FileName);
bool CheckMDBFile();
QString GetFileVersion(const QString& filename, const QString& Fmt);

QString UserName();
QString GetUserName();
QString GetGuid(const QString& value);  // value, or a new GUID text when it is empty
QString GetNewGuid();

extern QString lg_StartFolder;
QString BrowseForFolder(const QString& browseTitle, const QString& initialFolder);
QString FindQVFolder(const QString& FormCaption, const QString& value, bool AShowCheckbox);
QString GetSpecialFolder(int FolderID);  // shell folder numbers: 0 desktop, 5 documents, 26 and 28 app data
QString GetMyDocDir();
QString GetAppDataDir();
QString GetWindowDirectory();  // with a final separator
QString GetWindowInstallDrive();
QString CreateEmailPath();

enum TJPEGScale { jsFullSize, jsHalf, jsQuarter, jsEighth };
bool JPEGOptions(QImage& Image, const QString& FileName, TJPEGScale PhotoSize, bool Value);

QString EnDeCrypt(const QString& Value);
