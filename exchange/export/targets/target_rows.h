#pragma once
// Small pieces the school-system targets share: a record's code and name as export text, and a set that
// makes rows distinct in a file or per student without scanning the rows already taken.
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include "timetable/model/student_period_classes_td.h"

class TBaseName;
class TClassTD;
class TGroupTD;
class TPeriodTD;
class TStudentTD;
class TExportLines;

// A name the user typed as the name of a file in the export folder: separators and ".." taken out;
// empty when nothing is left.
QString TypedFileName(const QString& ATyped);

// The classes of a student at a period as the model's look-up of them finds them, with the classes
// allocated at each period indexed once for the whole export.
class TStudentPeriodClassLists {
public:
  QList<TClassTD*> Of(TStudentTD* AStudent, const TPeriodTD* APeriod, bool AIncludeClashes) const;

private:
  mutable TStudentPeriodClasses fClasses;  // follows the student asked for; fastest student by student
};
// Replaces the file of that name in the export folder.
void WriteExportFile(const TExportLines& ALines, const QString& AName, bool AUtf8 = false);

QString CodeText(const TBaseName* ARecord);
QString NameText(const TBaseName* ARecord);

// Values joined by commas with nothing removed ("<Blank>" stays); a value holding a comma, a quote or a
// line break is quoted (RFC 4180), so that it cannot split the row.
QString RawRow(const QStringList& AFields);

// Rows written exactly as built, sorted on the text before the first comma (rows with equal first fields
// keep their order), after a literal header.
class TRawRows {
public:
  void Add(const QStringList& AFields) { fRows << RawRow(AFields); }
  void Add(const QString& ARow) { fRows << ARow; }
  // The header first, then the rows in first-field order.
  void Write(const QString& AHeader, const QString& AName) const;

private:
  QStringList fRows;
};

// Whole rows compared ignoring letter case (distinct in the file, or per student when cleared between
// students), or exactly.
class TRowSet {
public:
  explicit TRowSet(bool AIgnoreCase = true) : fIgnoreCase(AIgnoreCase) {}
  // True when the row was not held yet; it is held from now on.
  bool Take(const QString& ARow);
  void Clear() {
    fRows.clear();
    fFirst = QString();
    fHasFirst = false;
  }

private:
  bool fIgnoreCase;
  // The first row is held as it came and keyed only when a second arrives: most sets hold one row.
  QString fFirst;
  bool fHasFirst = false;
  QSet<QString> fRows;
};

// Rows distinct per student (ignoring letter case): the rows taken are forgotten when the student changes.
class TStudentRowSet {
public:
  bool Take(const void* AStudent, const QString& ARow) {
    if (AStudent != fStudent) {
      fRows.Clear();
      fStudent = AStudent;
    }
    return fRows.Take(ARow);
  }

private:
  const void* fStudent = nullptr;
  TRowSet fRows;
};
