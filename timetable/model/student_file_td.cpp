/*
 * Resolves the files a timetable links to and keeps what is known about them: the path found,
 * whether the file is present, its weight or chosen lines. Constructing an entry looks at the
 * linked path first and then beside the open timetable file, so the project's file name must be
 * set before. The lists answer questions over their entries, and the globals carry the result on:
 * a found student file raises UpdateStudentFilesTD, and edits mark the owning list as changed.
 * Modification times taken at construction are the baseline that IfFilesModified compares with
 * until UpdateDateTimeModified renews it.
 */
#include "timetable/model/student_file_td.h"

#include <QFileInfo>

#include "core/frame_hooks.h"
#include "core/grid_utils.h"
#include "core/the_number.h"
#include "options/model/line_so.h"
#include "platform/colors.h"
#include "platform/file_services.h"
#include "timetable/model/task_branches_td.h"
#include "core/project.h"
#include "timetable/model/misc_td.h"
#include "timetable/model/module_choice.h"
#include "timetable/model/student_td.h"

TStudentFileTDList* StudentFileTDList = nullptr;
TTeacherFileTDList* TeacherFileTDList = nullptr;
bool UpdateStudentFilesTD = false;
bool UpdateStudentCheckTD = false;
bool StudentCheckAlertActiveTD = false;
QStringList* slStudentFileCheck = nullptr;

namespace {

bool Exists(const QString& path) { return !path.isEmpty() && QFileInfo::exists(path); }

QString OpenTimetableFile() { return Project ? Project->GetFileTD() : QString(); }

// A link without a folder, or with a relative one, stands beside the open timetable file.
QString LinkedPath(const QString& APath) { return Platform::LinkedFilePath(APath, OpenTimetableFile()); }

// The same file name in the folder of the open timetable file.
QString ProxyPath(const QString& APath) {
  const QString folder = QFileInfo(OpenTimetableFile()).absolutePath();
  return folder + "/" + FileNamePartOfLink(APath);
}

bool EndsWithSof(const QString& path, const char* extension) { return path.endsWith(extension, Qt::CaseSensitive); }

// Cuts five characters, the length of ".sofx", so the caller must have checked the extension
// first: "a.sofx" keeps "a" and becomes "a.sof9".
QString AsSof9(const QString& path) { return path.left(path.size() - 5) + ".sof9"; }

// A ".sofx" path whose ".sof9" twin exists is switched to it.
void SwitchToSof9(QString& path) {
  if (EndsWithSof(path, ".sofx") && Exists(AsSof9(path))) path = AsSof9(path);
}

QString JoinOrderNos(const TOwnedList<TLineSO>& lines, bool codes) {
  QStringList items;
  for (const TLineSO* line : lines)
    if (line->fIncluded) items.append(codes ? line->GetCode() : QString::number(line->GetOrderNo()));
  return items.join(',');
}

}  // namespace

QString FileNamePartOfLink(const QString& APath) {
  // lastIndexOf gives -1 for a missing separator, so a bare name is returned whole. For
  // "a\b/c.sof9" the finds are 1 and 3, and the part from 4 on is "c.sof9".
  const int cut = int(qMax(APath.lastIndexOf('\\'), APath.lastIndexOf('/')));
  return APath.mid(cut + 1);
}

// ---- student files -------------------------------------------------------------------------------------

TStudentFileTD::TStudentFileTD(const QString& AName, const QString& /*ACode*/, const QString& ALineNumbers,
                               const QString& AGuid, int AOrderNo)
    : TBaseName(QString(), QString(), AGuid, AOrderNo, TBaseNameKind::StudentFileTD) {
  QString name = AName;
  if (QFileInfo(name).suffix() == QLatin1String("sofx")) {
    name = AsSof9(name);
    if (StudentFileTDList) StudentFileTDList->SetChanged(true);
  }
  fLineNumbers = ALineNumbers;
  fFileName = name;
  if (const QString linked = LinkedPath(name); Exists(linked)) {
    fFilePresent = true;
    fFileNamePresent = linked;
  } else {
    // The proxy counts only with the ".sof9" extension. When it is not found either, its name is
    // cleared again, so a filled fFileNameProxy means that the proxy is the file in use.
    fFileNameProxy = ProxyPath(name);
    fFilePresent = EndsWithSof(fFileNameProxy, ".sof9") && Exists(fFileNameProxy);
    if (fFilePresent)
      fFileNamePresent = fFileNameProxy;
    else
      fFileNameProxy.clear();
  }
  if (fFilePresent) fDateTimeModified = ModifiedAtStoredPrecision(fFileNamePresent);
  // The handler reads the global list at the time of the change, so it also works for lines that
  // change while no list is set.
  if (ProjectModule() == TD)
    _ListLines.OnChange = [](TLineSO*, TListNotification) {
      if (StudentFileTDList) StudentFileTDList->SetChanged(true);
    };
  if (fFilePresent) UpdateStudentFilesTD = true;
}

// A time of 10:15:30.742 becomes 10:15:30.000. Both sides of a comparison must pass through here,
// or the same file would look newer than its own baseline by the milliseconds. An invalid time is
// returned as it is, and callers test for it.
QDateTime TStudentFileTD::ModifiedAtStoredPrecision(const QString& APath) {
  QDateTime modified = Platform::FileModified(APath);
  if (modified.isValid()) modified.setTime(QTime(modified.time().hour(), modified.time().minute(), modified.time().second()));
  return modified;
}

// The getter may rewrite the field, which is why it and the lookups built on it are not const.
QString TStudentFileTD::GetFileName() {
  SwitchToSof9(fFileName);
  return fFileName;
}

QString TStudentFileTD::GetFileNamePresent() {
  SwitchToSof9(fFileNamePresent);
  // For an absent file the stored link stands in, so callers still get a name to show or compare.
  return fFileNamePresent.isEmpty() ? fFileName : fFileNamePresent;
}

bool TStudentFileTD::ProxyFilePresent() const { return !fFileNamePresent.isEmpty() && fFileNamePresent != fFileName; }

// Needs _ListLines to be filled already. The stored text "1, 3" splits into "1" and " 3", and the
// leading blank must go because the numbers are compared as text. An empty text includes no line.
void TStudentFileTD::SetLinesIncludedFromLineNumbers() {
  QStringList items;
  for (const QString& item : fLineNumbers.split(',')) {
    int start = 0;
    while (start < item.size() && item.at(start) == ' ') ++start;
    items.append(item.mid(start));
  }
  for (TLineSO* line : _ListLines) line->fIncluded = items.contains(QString::number(line->GetOrderNo()));
}

void TStudentFileTD::SetLinesIncludedFromSL(const QStringList& sl, int ANameFormat) {
  for (TLineSO* line : _ListLines) line->fIncluded = sl.contains(line->NameFormat(ANameFormat));
  // The stored numbers are rewritten from the flags at once, so that the two keep agreeing.
  fLineNumbers = JoinOrderNos(_ListLines, false);
}

QString TStudentFileTD::GetLineNumbers() {
  // Without loaded lines there are no flags to go by, so the stored selection is kept; otherwise
  // the flags decide and the text follows them.
  if (_ListLines.IsEmpty()) return fLineNumbers;
  const QString numbers = JoinOrderNos(_ListLines, false);
  if (numbers != fLineNumbers) fLineNumbers = numbers;
  return fLineNumbers;
}

// Codes are known only from loaded lines; until then the line numbers are given instead.
QString TStudentFileTD::LineCodes() { return _ListLines.IsEmpty() ? GetLineNumbers() : JoinOrderNos(_ListLines, true); }

TLineSO* TStudentFileTD::LineObjFromLineNo(int ALineNo) const {
  for (TLineSO* line : _ListLines)
    if (line->GetOrderNo() == ALineNo) return line;
  return nullptr;
}

TLineSO* TStudentFileTD::LineObjFromGuid(const QString& AGuid) const {
  for (TLineSO* line : _ListLines)
    if (line->GetGuid() == AGuid) return line;
  return nullptr;
}

void TStudentFileTD::SetStudentSpareField1(const QString& value) {
  fStudentSpareField1 = value;
  if (MiscTD) MiscTD->SetStudentSpareField1(value);
}

void TStudentFileTD::SetStudentSpareField2(const QString& value) {
  fStudentSpareField2 = value;
  if (MiscTD) MiscTD->SetStudentSpareField2(value);
}

void TStudentFileTD::SetStudentSpareField3(const QString& value) {
  fStudentSpareField3 = value;
  if (MiscTD) MiscTD->SetStudentSpareField3(value);
}

// ---- the student file list -----------------------------------------------------------------------------

TStudentFileTDList::TStudentFileTDList() {
  // The report is a global whose life follows the list: it is made here and deleted in the
  // destructor, so a pointer to it must not be kept beyond that.
  delete slStudentFileCheck;
  slStudentFileCheck = new QStringList;
  UpdateStudentFilesTD = UpdateStudentCheckTD = StudentCheckAlertActiveTD = false;
}

TStudentFileTDList::~TStudentFileTDList() {
  delete slStudentFileCheck;
  slStudentFileCheck = nullptr;
}

bool TStudentFileTDList::IfFileLinked(const QString& AFileName) {
  for (TStudentFileTD* file : Records())
    if (file->GetFileName().compare(AFileName, Qt::CaseInsensitive) == 0) return true;
  return false;
}

bool TStudentFileTDList::IfExtractFileNameLinked(const QString& AFileName) {
  // Folders are ignored, so a link to y9.sof9 in one folder matches Y9.sof9 in another.
  const QString wanted = FileNamePartOfLink(AFileName);
  for (TStudentFileTD* file : Records())
    if (FileNamePartOfLink(file->GetFileName()).compare(wanted, Qt::CaseInsensitive) == 0) return true;
  return false;
}

// Searches by the path in use, where IfFileLinked searches by the stored link.
TStudentFileTD* TStudentFileTDList::ObjectFromFileName(const QString& AFilename) {
  for (TStudentFileTD* file : Records())
    if (file->GetFileNamePresent().compare(AFilename, Qt::CaseInsensitive) == 0) return file;
  return nullptr;
}

bool TStudentFileTDList::FileAbsent() const { return NoStudentFilesPresent() < Count(); }

int TStudentFileTDList::NoStudentFilesPresent() const {
  int count = 0;
  for (const TStudentFileTD* file : Records()) count += file->fFilePresent ? 1 : 0;
  return count;
}

// An empty list has no absent file either (0 < 0 is false), hence the separate test.
bool TStudentFileTDList::AllFilesPresent() const { return !IsEmpty() && !FileAbsent(); }

// True means that no file is absent, also for an empty list; false comes after the message has
// been shown.
bool TStudentFileTDList::FileAbsentHeaderMessage() const {
  if (!FileAbsent()) return true;
  FrameHooks().lbl1("One or more student files are absent (see " + BranchLabelFromTaskTD(TIStudentFiles) +
       ") \u2013 data from linked student files will not be updated and changes to student classes are not "
       "permitted until all files are present.");
  FrameHooks().lbl1FontColour(clRedContrast);
  return false;
}

QString TStudentFileTDList::LinkedStudentFilesStr() const {
  const int students = StudentTDList ? StudentTDList->Count() : 0;
  if (students == 0 && IsEmpty()) return QStringLiteral("Nil");
  const bool absent = FileAbsent();
  // With 120 students, 80 of them in present files, and one of 3 files absent, the text is
  // "Students: 80 (Files: 3, 1 absent)"; with every file present it is "Students: 120 (Files: 3)".
  const int shown = absent ? TStudentTDList::NoStudentsInPresentFiles(StudentTDList) : students;
  QString text = "Students: " + QString::number(shown) + " (Files: " + QString::number(Count());
  return text + (absent ? ", " + QString::number(Count() - NoStudentFilesPresent()) + " absent)" : QStringLiteral(")"));
}

bool TStudentFileTDList::IfFilesModified() {
  for (TStudentFileTD* file : Records()) {
    const QDateTime now = TStudentFileTD::ModifiedAtStoredPrecision(file->GetFileNamePresent());
    // A file without a baseline counts as modified once it has a valid time, as one does that was
    // absent at construction and has since turned up.
    if (now.isValid() && (!file->fDateTimeModified.isValid() || now > file->fDateTimeModified)) return true;
  }
  return false;
}

void TStudentFileTDList::UpdateDateTimeModified() {
  for (TStudentFileTD* file : Records())
    file->fDateTimeModified = TStudentFileTD::ModifiedAtStoredPrecision(file->GetFileNamePresent());
}

bool TStudentFileTDList::IfV9FilesPresent() {
  for (TStudentFileTD* file : Records())
    if (file->fFilePresent && file->GetFileNamePresent().endsWith(".sof9", Qt::CaseInsensitive)) return true;
  return false;
}

// ---- teacher files -------------------------------------------------------------------------------------

TTeacherFileTD::TTeacherFileTD(const QString& AName, const QString& /*ACode*/, const QString& AGuid, int AWeight,
                               int AOrderNo)
    : TBaseName(AName, QString(), AGuid, AOrderNo, TBaseNameKind::TeacherFileTD), fWeight(AWeight) {
  fFileName = AName;
  fNameProxy = LinkedPath(AName);
  fFilePresent = Exists(fNameProxy);
  // At most one of the two flags is set. fNameProxy holds whichever path was found, the linked one
  // included, and is empty when there is none.
  if (!fFilePresent) {
    fNameProxy = ProxyPath(AName);
    fFileProxyPresent = Exists(fNameProxy);
    if (!fFileProxyPresent) fNameProxy.clear();
  }
}

void TTeacherFileTD::SetWeight(int Value) {
  // Setting the same weight again must not mark the list as changed.
  if (Value == fWeight) return;
  fWeight = Value;
  if (ProjectModule() == TD && TeacherFileTDList) TeacherFileTDList->SetChanged(true);
}

TStudentFileTD* TheStudentFileTDObj() {
  return static_cast<TStudentFileTD*>(TheNumberList ? TheNumberList->GetTheObject(lnStudentFileTD) : nullptr);
}

TTeacherFileTD* TheTeacherFileTDObj() {
  return static_cast<TTeacherFileTD*>(TheNumberList ? TheNumberList->GetTheObject(lnTeacherFileTD) : nullptr);
}

int TotalWeight() {
  // Summed in 64 bits, as two weights of 2000000000 already exceed an int; the sum 4000000000 is
  // returned as INT_MAX. Without a list the total is 0, which a caller that divides by it must
  // allow for.
  qint64 total = 0;
  if (TeacherFileTDList)
    for (const TTeacherFileTD* file : TeacherFileTDList->Records()) total += file->fWeight;
  return int(qBound<qint64>(qint64(INT_MIN), total, qint64(INT_MAX)));
}

void SetTheNumberFromFileExists() {
  if (!TeacherFileTDList || TeacherFileTDList->IsEmpty()) return;
  const int number = GetTheNumber(lnTeacherFileTD);
  const TTeacherFileTD* current = TeacherFileTDList->ItemFromNumber(number);
  // A current file that can be read is kept. Otherwise the first present one in list order is
  // chosen, and the number stays as it was when there is none.
  if (number >= 1 && number <= TeacherFileTDList->Count() && current && current->GetFileOrProxyPresent()) return;
  for (const TTeacherFileTD* file : TeacherFileTDList->Records())
    if (file->GetFileOrProxyPresent()) {
      SetTheNumber(file->GetOrderNo(), lnTeacherFileTD);
      return;
    }
}
