#pragma once
// The options comparison files linked to the open options file, read one by one into per-file tables of
// strings and counts that the compare displays match with the open file: students by their name key,
// options by their code and name key. Files are numbered 1 to comparefileNumberSO.
#include <QHash>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

using TCompareStrings = QHash<QString, QString>;
using TCompareCounts = QHash<QString, int>;
using TComparePreferenceCounts = QMap<int, int>;  // preference number to count

extern int comparefileNumberSO;
extern QList<bool> isReadFileArraySO;  // by file number; entry 0 unused
extern bool isObjectDictionaryDefinedSO;
extern int StdnSuccessRatCounter;  // the preferences of the file read last

// By file number.
extern QHash<int, TCompareStrings> StdnOptionsListForComparing;  // student key to options string
extern QHash<int, TCompareStrings> StdnClassesListForComparing;  // student key to classes string
extern QHash<int, TComparePreferenceCounts> StdnSuccessRateAssignForComparing;
extern QHash<int, TComparePreferenceCounts> StdnSuccessRateNotAssignForComparing;
extern QHash<int, TCompareCounts> StdnTalliesIncludeForComparing;  // option key to preferences
extern QHash<int, TCompareCounts> StdnTalliesExcludeForComparing;  // ... numbered beyond the default units
extern QHash<int, TCompareCounts> StdnCompareNumberOfClassesForComparing;  // option key to its lessons
extern QHash<int, QStringList> StudentsForComparing;  // "last,first,preferred,middle" in file order

// Every file unread, the tables empty; FreeObjectsCompareSO empties them and marks them undefined.
void CreateObjectsCompareSO();
void FreeObjectsCompareSO();

// Reads the options file at the path into the tables of that file number; the file stays open as the
// comparison file. False, with nothing stored, for a file that is not opened as an options file or a
// number outside 1 to comparefileNumberSO (or before CreateObjectsCompareSO). A file that cannot be
// loaded fails with the mapper's loading error.
bool ReadDataCompareSO(const QString& AFileName, bool compareFileName, int fileIndex, int PrefNo);

// The text with " S" and the sub-grid number after it when the subject has more than one sub-grid.
QString Suffix(const QString& AText, int ASubgrids, int ASubgridNo);
// The key a compared student is matched by: first, middle and last name run together.
QString StudentCompareKey(const QString& AFirstName, const QString& AMiddleName, const QString& ALastName);
