#pragma once
// Reading an options file (*.sof9) into the options model through the shared options mapper, one reader per
// family, each resolving its references to the records read before it; refreshing the open file's students
// and options after an outside program changed them; and, for the timetable module, the grid lines, spare
// field captions and students of its linked options files.
#include <QString>

class TSODataModelMapper;
class TStudentFileTD;

extern bool GlobalDuplicateStudentCodes;  // set when the files read held a student code twice

class TReadSOControl {
public:
  // The whole file into the freshly made options lists; on any failure shows "An error occurred when
  // opening " and the path and answers false, leaving what was read for the caller to free.
  static bool ReadData(const QString& filePath);

  // The family readers, through the shared mapper; each answers true when done, a failure throws.
  static bool ReadFiles();
  static bool ReadSettings();
  static bool ReadStudents();
  static bool ReadLines();
  static bool ReadSubjects();
  static bool ReadClasses();
  static bool ReadPreferences();
  static bool ReadClassRestrictions();
  static bool ReadConstraints();
  static bool ReadSubgridConstraints();
  static bool ReadPrerequisites();

  // The open file's students (names, gender and three sets of those known; new ones added, gone ones
  // deleted) and options (updated in place by GUID, new ones added, gone ones deleted) from the file.
  static bool RefreshStudentsAndSubjects(const QString& filePath);

  // Every linked options file present as ".sof9", one progress step each; true when all were read.
  static bool ReadStudentV9Files();
  // One linked file, when it is linked or changed: only a file that brings new students has its options,
  // classes and memberships read; true when it brought students and options. The students are renumbered.
  static bool ReadStudentV9File(TStudentFileTD* studentFile);

  // The steps of both, on a mapper opened on one linked file (fileName: the timetable's name of the file).
  static bool ReadStudentFileSpareFieldNameSettings(const QString& fileName, TSODataModelMapper& soData);
  // New timetable students from the file's (matched by code with duplicate codes allowed, else by GUID);
  // one read before from this file takes its details again. True when any was made.
  static bool ReadTimetableStudents(const QString& fileName, TSODataModelMapper& soData);
  // The file's options into OptionRwTDList, each replacing one of its GUID; false without subjects.
  static bool ReadTimetableOptions(const QString& fileName, TSODataModelMapper& soData);
  // The classes on included lines, with their class names where the roll class is known (notes for the
  // codes that cannot be placed); the timetable classes they stand for become options classes. Only while
  // the student files are being updated.
  static bool ReadTimetableClasses(const QString& fileName, TStudentFileTD* studentFile, TSODataModelMapper& soData);
  // The students' assigned classes as their timetable "O" classes.
  static bool ReadTimetablePreferences(const QString& fileName, TStudentFileTD* studentFile,
                                       TSODataModelMapper& soData);
};

inline constexpr char kSOOpenError[] = "An error occurred when opening ";
inline constexpr char kSODifferentTagLevels[] =
    "Students have been assigned classes from different tag levels.  A list of these students can be found in ";
