#include "options/model/student_file_so.h"

#include <QFileInfo>

#include "core/project.h"
#include "core/the_number.h"
#include "platform/file_services.h"
#include "options/model/option_so.h"
#include "options/model/student_so.h"

TStudentFileSOList* StudentFileSOList = nullptr;
TPrerequisiteFileList* PrerequisiteFileList = nullptr;
TTTableSOList* TTableSOList = nullptr;

namespace {

bool EndsWith(const QString& name, const char* ext) { return name.endsWith(QLatin1String(ext), Qt::CaseInsensitive); }

QString WithExtension(const QString& name, const char* ext) {
  const int dot = int(name.lastIndexOf('.'));
  return (dot < 0 ? name : name.left(dot)) + QLatin1String(ext);
}

QString WithoutFolder(const QString& path) { return QFileInfo(path).fileName(); }

// The file name part after the last "/" or "\\" (a link may have been written on Windows).
QString NamePartOfLink(const QString& link) {
  return link.mid(qMax(link.lastIndexOf(u'/'), link.lastIndexOf(u'\\')) + 1);
}

QString OpenOptionsFile() { return Project ? Project->GetFileSO() : QString(); }

bool SameText(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

QString VersionNineName(const QString& AFilename) {
  if (EndsWith(AFilename, ".sofx")) {
    const QString twin = WithExtension(AFilename, ".sof9");
    return QFileInfo::exists(twin) ? twin : AFilename;
  }
  if (EndsWith(AFilename, ".tdfx")) {
    const QString twin = WithExtension(AFilename, ".tdf9");
    return QFileInfo::exists(twin) ? twin : QString();
  }
  return AFilename;
}

}  // namespace

TStudentFileSO::TStudentFileSO(const QString& ATypeOf, const QString& AFilename, const QString& AGuid)
    : TBaseName(QString(), QString(), AGuid, 0, TBaseNameKind::StudentFileSO),
      fTypeOf(ATypeOf),
      fFileName(VersionNineName(Platform::LinkedFilePath(AFilename, OpenOptionsFile()))) {
  // The link keeps its folder part as read; only a version-9 change of the name shows in it.
  if (!fFileName.isEmpty())
    fLinkAsRead = AFilename.left(AFilename.size() - NamePartOfLink(AFilename).size()) + NamePartOfLink(fFileName);
  if (fTypeOf == "T" && !fFileName.isEmpty() && QFileInfo::exists(fFileName) && Project)
    Project->SetFileSOTD(fFileName);
}

bool TStudentFileSO::GetFileExists() {
  if (fFileExists == 2) fFileExists = !fFileName.isEmpty() && QFileInfo::exists(fFileName) ? 1 : 0;
  return fFileExists == 1;
}

QString TStudentFileSO::LinkFor(const QString& AHoldingFile) const {
  if (fLinkAsRead.isEmpty() || fLinkAsRead == fFileName) return fFileName;
  return Platform::LinkedFilePath(fLinkAsRead, AHoldingFile) == fFileName ? fLinkAsRead : fFileName;
}

// ---- the list

bool TStudentFileSOList::AddFile(const QString& ATypeOf, const QString& AFileName, const QString& AGuid) {
  for (int i = 0; i < Count(); ++i)
    if (File(i)->fTypeOf == ATypeOf && File(i)->fFileName == AFileName) return false;
  Add(new TStudentFileSO(ATypeOf, AFileName, AGuid));
  return true;
}

QString TStudentFileSOList::TimetableFile() {
  QString path;
  for (int i = 0; i < Count(); ++i)
    if (File(i)->fTypeOf == "T" && File(i)->GetFileExists()) path = File(i)->fFileName;
  return path;
}

void TStudentFileSOList::DeleteFirst(const QString& ATypeOf, const QString& AFileName) {
  for (int i = 0; i < Count(); ++i)
    if (File(i)->fTypeOf == ATypeOf && File(i)->fFileName == AFileName) {
      DeleteIndex(i);
      return;
    }
}

void TStudentFileSOList::DeleteTimetableFile(const QString& AFileName) { DeleteFirst("T", AFileName); }
void TStudentFileSOList::DeletePrerequisiteFile(const QString& AFileName) { DeleteFirst("P", AFileName); }
void TStudentFileSOList::DeleteStudentCompareFile(const QString& AFileName) { DeleteFirst("S", AFileName); }

void TStudentFileSOList::DeleteTimetableFiles() {
  for (int i = Count() - 1; i >= 0; --i)
    if (File(i)->fTypeOf == "T") {
      DeleteIndex(i);
      SetChanged(true);
    }
  if (Project) Project->SetFileSOTD(QString());
}

int TStudentFileSOList::NoPrereqFiles() {
  int n = 0;
  for (int i = 0; i < Count(); ++i)
    if (File(i)->fTypeOf == "P" && File(i)->GetFileExists()) ++n;
  return n;
}

int TStudentFileSOList::NumberOfLinkedPrerequisiteFiles() const {
  int n = 0;
  for (int i = 0; i < Count(); ++i)
    if (File(i)->fTypeOf == "P") ++n;
  return n;
}

int TStudentFileSOList::NumberOfStudentCompareFile() const {
  int n = -1;
  for (int i = 0; i < Count(); ++i)
    if (File(i)->fTypeOf == "S") ++n;
  return n;
}

QString TStudentFileSOList::StudentCompareFile() const {
  QString path;
  for (int i = 0; i < Count(); ++i)
    if (File(i)->fTypeOf == "S" && File(i)->fFileCompare) path = File(i)->fFileName;
  return path;
}

QString TStudentFileSOList::SelectedStudentCompareFile(const QString& AFileName) {
  QString chosen;
  for (int i = 0; i < Count(); ++i) {
    TStudentFileSO* file = File(i);
    if (file->fTypeOf != "S") continue;
    file->fFileCompare = file->fFileName == AFileName;
    if (file->fFileCompare) chosen = file->fFileName;
  }
  return chosen;
}

QStringList TStudentFileSOList::GetStudentCompareFiles() const {
  QStringList paths;
  for (int i = 0; i < Count(); ++i)
    if (File(i)->fTypeOf == "S") paths << File(i)->fFileName;
  return paths;
}

bool TStudentFileSOList::IfPrereqFileLinked(const QString& AFileName) const {
  if (SameText(WithoutFolder(OpenOptionsFile()), WithoutFolder(WithExtension(AFileName, ".sof9")))) return true;
  for (int i = 0; i < Count(); ++i)
    if (File(i)->fTypeOf == "P" && SameText(WithoutFolder(File(i)->fFileName), AFileName)) return true;
  return false;
}

// ---- prerequisite files

QString PrereqFileNameV9(const QString& AFileName) {
  if (!EndsWith(AFileName, ".sofx")) return AFileName;
  const QString twin = WithExtension(AFileName, ".sof9");
  const bool linked = StudentFileSOList && StudentFileSOList->IfPrereqFileLinked(twin);
  return SameText(twin, OpenOptionsFile()) || linked ? twin : AFileName;
}

TPrerequisiteFile::TPrerequisiteFile(const QString& AFilename)
    : fFileName(PrereqFileNameV9(AFilename)), _ListOptionSbPrereq(std::make_unique<TOwnedList<TOptionSbPrereq>>()) {}

TPrerequisiteFile::~TPrerequisiteFile() = default;

TOptionSbPrereq* TPrerequisiteFile::OptionSbPrereqFromOptionCodeAndFileName(const QString& AOptionSbCode,
                                                                            const QString& AFilename) const {
  const bool byName = GetNameFormat(lfOptionSO) == 1;
  for (TOptionSbPrereq* p : *_ListOptionSbPrereq) {
    if (!p || !SameText(p->fFileName, AFilename)) continue;
    const QString listName = p->fOptionSb ? p->fOptionSb->NameListFormat() : QString();
    if (SameText(listName, AOptionSbCode) || SameText(p->Code(), AOptionSbCode) ||
        SameText(p->Name() + " / " + p->Code(), AOptionSbCode) || (byName && SameText(p->Name(), AOptionSbCode)))
      return p;
  }
  return nullptr;
}

TPrerequisiteFileList::TPrerequisiteFileList() {
  OnChange = [this](TPrerequisiteFile*, TListNotification) { fChanged = true; };
}

TPrerequisiteFile* TPrerequisiteFileList::PrerequisiteFileObjFromFilename(const QString& AFileName) const {
  for (TPrerequisiteFile* file : *this)
    if (file && SameText(file->fFileName, AFileName)) return file;
  return nullptr;
}

TOptionSbPrereq* TPrerequisiteFileList::OptionSbPrereqObjFromOptionSbCodeAndFilename(const QString& AOptnSbCode,
                                                                                     const QString& AFileName) const {
  if (AOptnSbCode.isEmpty()) return nullptr;
  TOptionSbPrereq* found = nullptr;
  for (const TPrerequisiteFile* file : *this)
    if (file && SameText(file->fFileName, AFileName))
      found = file->OptionSbPrereqFromOptionCodeAndFileName(AOptnSbCode, AFileName);
  return found;
}

void TPrerequisiteFileList::DeleteEntriesOf(const TOptionSbSO* AOptionSb) {
  if (!AOptionSb) return;
  for (TPrerequisiteFile* file : *this) {
    TOwnedList<TOptionSbPrereq>& entries = file->ListOptionSbPrereq();
    for (int i = entries.Count() - 1; i >= 0; --i) {
      TOptionSbPrereq* entry = entries.Items(i);
      if (entry->fOptionSb != AOptionSb) continue;
      if (StudentSOList)
        for (int s = 0; s < StudentSOList->Count(); ++s)
          StudentSOList->Student(s)->ListPrerequisiteOptionsAssigned().RemoveAll(entry);
      entries.Delete(i);
    }
  }
}
