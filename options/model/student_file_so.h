#pragma once
// The files an options file links: one timetable ("T"), student compare files ("S") and prerequisite
// files ("P"); the prerequisite options known for each prerequisite file; the linked timetable's
// entries read for the student timetables.
#include <QString>
#include <QStringList>
#include <memory>

#include "options/model/owning_name_list.h"
#include "timetable/model/owned_list.h"

class TClassNameTD;
class TDayTD;
class TOptionSbPrereq;
class TOptionSbSO;
class TPeriodTD;
class TRollClassTD;
class TRoomTD;
class TTeacherTD;

class TStudentFileSO : public TBaseName {
public:
  // A ".sofx" or ".tdfx" name becomes its version-9 twin when that exists; a ".tdfx" without a twin
  // points at no file. A name without a folder, or with a relative one, stands beside the open options file.
  // A linked timetable that exists becomes the project's.
  TStudentFileSO(const QString& ATypeOf, const QString& AFilename, const QString& AGuid);
  QString GetTypeOf() const { return fTypeOf; }
  QString GetFileName() const { return fFileName; }
  bool GetFileExists();  // tested once, then cached
  // The link as a file at AHoldingFile keeps it: as it was read while it still finds the same file from there,
  // else the full path.
  QString LinkFor(const QString& AHoldingFile) const;

  quint8 fFileExists = 2;  // 2 not tested, 1 exists, 0 missing
  QString fTypeOf;
  QString fFileName;
  QString fFileCompareName;
  bool fFileCompare = false;
  QString fLinkAsRead;  // the link's text in the file it was read from, after the version-9 change
};

class TStudentFileSOList : public TOwningNameList {
public:
  TStudentFileSO* File(int AIndex) const { return ItemAs<TStudentFileSO>(AIndex); }
  bool AddFile(const QString& ATypeOf, const QString& AFileName, const QString& AGuid);
  QString TimetableFile();  // the last linked timetable that exists
  void DeleteTimetableFile(const QString& AFileName);
  void DeleteTimetableFiles();  // and the project's linked timetable
  void DeletePrerequisiteFile(const QString& AFileName);
  void DeleteStudentCompareFile(const QString& AFileName);
  int NoPrereqFiles();
  int NumberOfLinkedPrerequisiteFiles() const;
  int NumberOfStudentCompareFile() const;  // -1 with none
  QString StudentCompareFile() const;
  QString GetStudentCompareFile() const { return StudentCompareFile(); }
  QString SelectedStudentCompareFile(const QString& AFileName);
  QStringList GetStudentCompareFiles() const;
  bool IfPrereqFileLinked(const QString& AFileName) const;

private:
  void DeleteFirst(const QString& ATypeOf, const QString& AFileName);
};

// The options of one prerequisite file that other options can require.
class TPrerequisiteFile {
public:
  explicit TPrerequisiteFile(const QString& AFilename);
  ~TPrerequisiteFile();
  QString GetFileName() const { return fFileName; }
  static QString FileNameOf(const TPrerequisiteFile* f) { return f ? f->fFileName : QString(); }
  TOwnedList<TOptionSbPrereq>& ListOptionSbPrereq() { return *_ListOptionSbPrereq; }
  const TOwnedList<TOptionSbPrereq>& ListOptionSbPrereq() const { return *_ListOptionSbPrereq; }
  // By code, "name / code" or the linked option's list name, any letter case; by name only while the
  // option lists show names.
  TOptionSbPrereq* OptionSbPrereqFromOptionCodeAndFileName(const QString& AOptionSbCode,
                                                           const QString& AFilename) const;

  QString fFileName;

private:
  std::unique_ptr<TOwnedList<TOptionSbPrereq>> _ListOptionSbPrereq;
};

// The first entry is the open options file itself, the others its linked prerequisite files.
class TPrerequisiteFileList : public TOwnedList<TPrerequisiteFile> {
public:
  TPrerequisiteFileList();
  bool GetChanged() const { return fChanged; }
  void SetChanged(bool Value) { fChanged = Value; }
  TPrerequisiteFile* PrerequisiteFileObjFromFilename(const QString& AFileName) const;
  TOptionSbPrereq* OptionSbPrereqObjFromOptionSbCodeAndFilename(const QString& AOptnSbCode,
                                                                const QString& AFileName) const;
  // Drops every entry that refers to the sub-grid option, from the files and the students' lists.
  void DeleteEntriesOf(const TOptionSbSO* AOptionSb);

  bool fChanged = false;
};

// The version-9 name of a prerequisite file: a ".sofx" name becomes ".sof9" when that twin is the open
// file or a linked prerequisite file.
QString PrereqFileNameV9(const QString& AFileName);

// One timetable entry of the linked timetable; refers to the options module's timetable lists.
class TTTableSO {
public:
  TTTableSO(TClassNameTD* AClassName, TRollClassTD* ARollClass, TDayTD* ADay, TPeriodTD* APeriod,
            TTeacherTD* ATeacher, TRoomTD* ARoom)
      : fDay(ADay), fPeriod(APeriod), fRollClass(ARollClass), fTeacher(ATeacher), fRoom(ARoom),
        fClassName(AClassName) {}
  TDayTD* fDay = nullptr;
  TPeriodTD* fPeriod = nullptr;
  TRollClassTD* fRollClass = nullptr;
  TTeacherTD* fTeacher = nullptr;
  TRoomTD* fRoom = nullptr;
  TClassNameTD* fClassName = nullptr;
};

// The linked timetable's entries, and whether that timetable holds allocations: one with allocations and no
// entries was never saved by the timetable module, which writes the entries from its allocations.
class TTTableSOList : public TOwnedList<TTTableSO> {
public:
  void Clear() {
    TOwnedList<TTTableSO>::Clear();
    fLinkedAllocations = false;
  }
  bool NotSavedByTimetable() const { return IsEmpty() && fLinkedAllocations; }

  bool fLinkedAllocations = false;
};

// Null while no options file is open.
extern TStudentFileSOList* StudentFileSOList;
extern TPrerequisiteFileList* PrerequisiteFileList;
extern TTTableSOList* TTableSOList;
