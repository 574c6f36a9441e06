/*
 * Reads options files one at a time into global tables kept by file number. CreateObjectsCompareSO
 * has to run first, because it sizes the read flags from comparefileNumberSO and opens the way for
 * ReadDataCompareSO. That function opens a file as the comparison file, gathers its options,
 * preferences and students, and stores the results under the file's number. After
 * FreeObjectsCompareSO every read is refused until the tables are created again.
 */
#include "files/version8/compare_tables_so.h"

#include "files/version8/compare_file.h"
#include "files/version8/second_file_fields.h"
#include "files/xml/options/options_mapper.h"

using namespace OptionsXML;
using namespace SecondFile;

// Set this before CreateObjectsCompareSO: a later change does not resize the flags that decide
// which file numbers are accepted.
int comparefileNumberSO = 0;
QList<bool> isReadFileArraySO;
bool isObjectDictionaryDefinedSO = false;
int StdnSuccessRatCounter = 0;
QHash<int, TCompareItems> StdnOptionsListForComparing;
QHash<int, TCompareItems> StdnClassesListForComparing;
QHash<int, TComparePreferenceCounts> StdnSuccessRateAssignForComparing;
QHash<int, TComparePreferenceCounts> StdnSuccessRateNotAssignForComparing;
QHash<int, TCompareCounts> StdnTalliesIncludeForComparing;
QHash<int, TCompareCounts> StdnTalliesExcludeForComparing;
QHash<int, TCompareCounts> StdnCompareNumberOfClassesForComparing;
QHash<int, QList<QStringList>> StudentsForComparing;

namespace {

// The tables of the file being read.
struct TFileTables {
  // Filled as a local value and moved to the global tables when complete, so an exception during
  // the gathering leaves those as they were.
  TCompareItems options, classes;
  TComparePreferenceCounts assigned, notAssigned;
  TCompareCounts include, exclude, numberOfClasses;
};

void ClearOuterTables() {
  StdnOptionsListForComparing.clear();
  StdnClassesListForComparing.clear();
  StdnSuccessRateAssignForComparing.clear();
  StdnSuccessRateNotAssignForComparing.clear();
  StdnTalliesIncludeForComparing.clear();
  StdnTalliesExcludeForComparing.clear();
  StdnCompareNumberOfClassesForComparing.clear();
  StudentsForComparing.clear();
}

// A null Subgrids converts to 0, which Suffix treats like a single sub-grid: no suffix is added.
QString SuffixedSubjectField(const IXMLSubjects_Subject& ASubject, const IXMLOptions_Option& AOption,
                             const char* AElement) {
  return Suffix(Text(ASubject, AElement).toString(), Integer(ASubject, "Subgrids").toInt(),
                Integer(AOption, "SubgridNo").toInt());
}
QString OptionKey(const IXMLSubjects_Subject& ASubject, const IXMLOptions_Option& AOption) {
  return SuffixedSubjectField(ASubject, AOption, "SubjectCode") + "," +
         SuffixedSubjectField(ASubject, AOption, "SubjectName");
}

// Works in two passes. The options come first and enter every key with a zero count, so an option
// nobody chose still appears and the keys follow the option order. The preferences then add to
// those counts.
TFileTables ReadStudentOptionsAndClasses(TSODataModelMapper& AFile) {
  TFileTables t;
  const IXMLSettings settings = AFile.StudentOptionsDataModel().Get_Settings();
  const QVariant units = settings.IsNull() ? QVariant() : Integer(settings, "DefaultUnits");
  // Without settings or default units the limit is 0, so every preference numbered 1 or more also
  // enters the exclude tally.
  const int exclusionLimit = units.isNull() ? 0 : units.toInt();
  AFile.GetOptionMapper().ForEachItem([&](const IXMLOptions_Option& o) {
    const IXMLSubjects_Subject subject = AFile.GetSubjectMapper().Value(Text(o, "SubjectID").toString());
    if (subject.IsNull()) return;
    const QString key = OptionKey(subject, o);
    t.include[key] = 0;
    t.exclude[key] = 0;
    // Options with the same code and name share one key, and the later one's lesson count replaces
    // the earlier one's.
    t.numberOfClasses[key] = Integer(o, "NoLessons").toInt();
  });
  StdnSuccessRatCounter = 0;
  // Each group is stored as one student's: its strings go under the name key of the last usable
  // preference in it.
  AFile.GetPreferenceMapper().ForEachList([&](const auto& AGroup) {
    QStringList options, classes;
    QString studentKey;
    bool hasStudent = false;
    for (const IXMLPreferences_Preference& p : AGroup) {
      ++StdnSuccessRatCounter;
      const IXMLOptions_Option option = AFile.GetOptionMapper().Value(Text(p, "OptionID").toString());
      const IXMLStudents_Student student = AFile.GetStudentMapper().Value(Text(p, "StudentID").toString());
      const IXMLSubjects_Subject subject =
          option.IsNull() ? IXMLSubjects_Subject() : AFile.GetSubjectMapper().Value(Text(option, "SubjectID").toString());
      // The preference has already been counted in StdnSuccessRatCounter, but without its option,
      // student or subject it adds no strings and no tallies.
      if (option.IsNull() || student.IsNull() || subject.IsNull()) continue;
      hasStudent = true;
      studentKey = StudentCompareKey(Text(student, "FirstName").toString(), Text(student, "MiddleName").toString(),
                                     Text(student, "LastName").toString());
      const QString classId = Text(p, "ClassID").toString();
      const IXMLClasses_Class cls = classId.isEmpty() ? IXMLClasses_Class() : AFile.GetClassMapper().Value(classId);
      options << classId << SuffixedSubjectField(subject, option, "SubjectCode")
              << SuffixedSubjectField(subject, option, "SubjectName");
      // A class identifier the file does not list still stands in the options strings and counts
      // as assigned, while the classes strings get three blanks. Both lists thus keep three items
      // per preference and stay in step.
      if (cls.IsNull())
        classes << QString() << QString() << QString();
      else
        classes << classId << Text(cls, "ClassCode").toString() << Text(subject, "SubjectName").toString();
      const int preferenceNo = Integer(p, "PreferenceNo").toInt();
      ++(classId.isEmpty() ? t.notAssigned : t.assigned)[preferenceNo];
      const QString key = OptionKey(subject, option);
      // Indexing a TCompareCounts enters an absent key, so the test keeps the tallies to the keys
      // of the first pass.
      if (t.include.contains(key)) {
        ++t.include[key];
        if (preferenceNo > exclusionLimit) ++t.exclude[key];
      }
    }
    if (!hasStudent) return;
    // Assignment replaces, so of two students with one name key the later one's strings remain,
    // although the tallies have counted both.
    t.options[studentKey] = options;
    t.classes[studentKey] = classes;
  });
  return t;
}

// Takes every student, including those without preferences, who have no entry in the strings
// tables.
QList<QStringList> ReadStudentsForComapring(TSODataModelMapper& AFile) {
  QList<QStringList> students;
  AFile.GetStudentMapper().ForEachItem([&](const IXMLStudents_Student& s) {
    students << QStringList{Text(s, "LastName").toString(), Text(s, "FirstName").toString(),
                            Text(s, "PreferredName").toString(), Text(s, "MiddleName").toString()};
  });
  return students;
}

}  // namespace

QString Suffix(const QString& AText, int ASubgrids, int ASubgridNo) {
  return ASubgrids > 1 ? AText + " S" + QString::number(ASubgridNo) : AText;
}

// An empty middle name still leaves both separators in place, so Ann Bell becomes Ann, two NULs,
// Bell.
QString StudentCompareKey(const QString& AFirstName, const QString& AMiddleName, const QString& ALastName) {
  // A name read from a document or entered can never hold a NUL, so the parts cannot run into each other.
  const QChar separator(u'\0');
  return AFirstName + separator + AMiddleName + separator + ALastName;
}

void CreateObjectsCompareSO() {
  ClearOuterTables();
  // One entry more than there are files, so a file number is its own index. A negative count still
  // gives one entry, and then no number is accepted.
  isReadFileArraySO = QList<bool>(qMax(comparefileNumberSO, 0) + 1, false);
  isObjectDictionaryDefinedSO = true;
}

void FreeObjectsCompareSO() {
  ClearOuterTables();
  isReadFileArraySO.clear();
  isObjectDictionaryDefinedSO = false;
}

bool ReadDataCompareSO(const QString& AFileName, bool compareFileName, int fileIndex, int) {
  // Tested before anything is opened, so a refused number leaves the present comparison file as it
  // is.
  if (!isObjectDictionaryDefinedSO || fileIndex < 1 || fileIndex >= isReadFileArraySO.size()) return false;
  if (!OpenXmlCompareFile(AFileName, compareFileName)) return false;
  TSODataModelMapper* file = CompareFileSO();
  if (!file) return false;
  TFileTables t = ReadStudentOptionsAndClasses(*file);
  // Set after the gathering has succeeded; a file whose reading throws there is not marked as
  // read.
  isReadFileArraySO[fileIndex] = true;
  StdnOptionsListForComparing[fileIndex] = std::move(t.options);
  StdnClassesListForComparing[fileIndex] = std::move(t.classes);
  StdnSuccessRateAssignForComparing[fileIndex] = std::move(t.assigned);
  StdnSuccessRateNotAssignForComparing[fileIndex] = std::move(t.notAssigned);
  StdnTalliesIncludeForComparing[fileIndex] = std::move(t.include);
  StdnTalliesExcludeForComparing[fileIndex] = std::move(t.exclude);
  StdnCompareNumberOfClassesForComparing[fileIndex] = std::move(t.numberOfClasses);
  StudentsForComparing[fileIndex] = ReadStudentsForComapring(*file);
  return true;
}
