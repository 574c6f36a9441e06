#pragma once
// Linked files of a timetable: the student-options files whose students feed the timetable (found at
// their linked path or, as a proxy, under the same file name beside the timetable file), and other
// timetable files linked for the teacher comparison displays, each with a weight.
#include <QDateTime>
#include <QStringList>

#include "core/base_name.h"
#include "timetable/model/name_list_of.h"
#include "timetable/model/owned_list.h"

class TLineSO;

class TStudentFileTD : public TBaseName {
public:
  // Finds the file; a ".sofx" link becomes ".sof9" (and marks the list changed). ACode is not used.
  TStudentFileTD(const QString& AName, const QString& ACode, const QString& ALineNumbers, const QString& AGuid,
                 int AOrderNo);

  QString GetFileName();
  QString GetFileNamePresent();
  bool ProxyFilePresent() const;
  void SetLinesIncludedFromLineNumbers();
  void SetLinesIncludedFromSL(const QStringList& sl, int ANameFormat);
  QString GetLineNumbers();
  QString LineCodes();
  TLineSO* LineObjFromLineNo(int ALineNo) const;
  TLineSO* LineObjFromGuid(const QString& AGuid) const;
  void SetStudentSpareField1(const QString& value);
  void SetStudentSpareField2(const QString& value);
  void SetStudentSpareField3(const QString& value);
  // The found file's modification time, to the second (the precision it is compared at).
  static QDateTime ModifiedAtStoredPrecision(const QString& APath);

  QString fFileNameProxy;
  QString fLineNumbers;
  QString fFileName;
  QString fFileNamePresent;
  QString fStudentSpareField1;
  QString fStudentSpareField2;
  QString fStudentSpareField3;
  bool fFilePresent = false;
  TOwnedList<TLineSO> _ListLines;
  QDateTime fDateTimeModified;
};

class TStudentFileTDList : public TNameListOf<TStudentFileTD> {
public:
  TStudentFileTDList();   // a new student-data report; the check flags cleared
  ~TStudentFileTDList() override;

  bool IfFileLinked(const QString& AFileName);
  bool IfExtractFileNameLinked(const QString& AFileName);
  TStudentFileTD* ObjectFromFileName(const QString& AFilename);
  bool FileAbsent() const;
  int NoStudentFilesPresent() const;
  bool AllFilesPresent() const;
  bool FileAbsentHeaderMessage() const;
  QString LinkedStudentFilesStr() const;
  bool IfFilesModified();
  void UpdateDateTimeModified();
  bool IfV9FilesPresent();
};

class TTeacherFileTD : public TBaseName {
public:
  TTeacherFileTD(const QString& AName, const QString& ACode, const QString& AGuid, int AWeight, int AOrderNo);

  bool GetFileOrProxyPresent() const { return fFilePresent || fFileProxyPresent; }
  void SetWeight(int Value);

  QString fFileName;
  QString fNameProxy;
  bool fFilePresent = false;
  bool fFileProxyPresent = false;
  int fWeight = 0;
};

class TTeacherFileTDList : public TNameListOf<TTeacherFileTD> {};

extern TStudentFileTDList* StudentFileTDList;
extern TTeacherFileTDList* TeacherFileTDList;
extern bool UpdateStudentFilesTD;       // the linked files must be read again
extern bool UpdateStudentCheckTD;       // the student-data check must run again
extern bool StudentCheckAlertActiveTD;  // the student-data alert is raised
extern QStringList* slStudentFileCheck; // the lines of the student-data report

TStudentFileTD* TheStudentFileTDObj();
TTeacherFileTD* TheTeacherFileTDObj();
int TotalWeight();
void SetTheNumberFromFileExists();
// The file name part of a stored path, which may carry "\" or "/" separators.
QString FileNamePartOfLink(const QString& APath);
