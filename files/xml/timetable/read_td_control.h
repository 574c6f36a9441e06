#pragma once
// Reading a timetable file (*.tdf9, *.ptf9) into the current module's timetable model through the global
// timetable mapper: the four read sequences and one reader per family, each resolving the references of
// its records to records read before it. References are resolved through indexes built once per list;
// where a list holds the same GUID or code twice, the first in list order is found.
#include <QString>

class TStudentFileTD;
class TStudentTD;
namespace OptionsXML {
class IXMLStudents_Student;
}

class TReadTDControl {
public:
  // The full read when the timetable module opens a file; newFile skips the Settings family.
  static bool ReadData(const QString& filePath, bool newFile);
  // The published timetable of the daily module, and the one of the staff viewer module; errors reach the
  // caller.
  static bool ReadDataDO(const QString& filePath);
  static bool ReadDataQV(const QString& filePath);
  // Why the last ReadDataQV ended by an error, for the caller's message; empty when it did not.
  static QString LastFailureQV();
  // The timetable an options file links, into the options module's timetable lists. In the options module
  // a failure says so, removes the options file's timetable links and answers false.
  static bool ReadDataSO(const QString& filePath);

  static bool ValidateClasses(const QString& filename);
  static bool ValidatePeriods(const QString& filename);
  static bool ValidateRollClasses(const QString& filename);
  static bool ValidateTeachers(const QString& filename);

  static bool ReadSettings();
  static bool ReadDays();
  static bool ReadYearLevels();
  static bool ReadRollClasses();
  static bool ReadFacultyGroups();
  static bool ReadFaculties();
  static bool ReadTeachers();
  static bool ReadTeachersDO();
  static bool ReadUnscheduledDuties();
  static bool ReadMeetings();
  static bool ReadMeetingTeachers();
  static bool ReadRooms();
  static bool ReadRoomsDO();
  static bool ReadClasses();
  static bool ReadFacultyTeachers();
  static bool ReadRURs();
  static bool ReadRURRooms();
  static bool ReadRURReferences();
  static bool ReadClassGroups();
  static bool ReadCourses();
  static bool ReadMRCGs();
  static bool ReadMRCGClassGroups();
  static bool ReadPeriods();
  static bool ReadYardDutyAreas();
  static bool ReadYardDutySessions();
  static bool ReadYardDuties();
  static bool ReadGroupUnavailables();
  static bool ReadMeetingUnavailables();
  static bool ReadTeacherUnavailables();
  static bool ReadRoomUnavailables();
  static bool ReadTeacherYardDutyUnavailables();
  static bool ReadYardDutyAreaUnavailables();
  static bool ReadAllocations();
  static bool ReadPreAllocations();
  static bool ReadMeetingAllocations();
  static bool ReadMeetingPreAllocations();
  static bool ReadTimetableEdits(bool includeBlanks);
  static bool ReadPublishedTimetables();
  // The timetable entries of the options module (TTableSOList, emptied first).
  static bool ReadTimetables();
  static bool ReadBands();
  static bool ReadSameTeachers();
  static bool ReadAdjacentAllocations();
  static bool ReadCompareFiles();
  static bool ReadStudentFiles(bool ReadGridData);
  static bool ReadStudents();
  // The lessons of the file's own copy of the students; without allTypes, options and core lessons are left.
  static bool ReadStudentLessons(bool allTypes);
  // The options students' timetable classes from the file's lessons, options lessons ("O") left out;
  // only students of the open options file count.
  static bool ReadStudentLessonsSO();
  // Only the options lessons ("O"), into the timetable's students.
  static bool ReadStudentLessonsOType();
  // After an outside program changed the open file: its teachers' and rooms' names are taken over, new
  // ones added, and those no longer in the file removed with everything that refers to them.
  static bool RefreshTeachersAndRooms(const QString& filePath);
  // One linked options file: its students into the timetable's students (matched by GUID, then code),
  // and its grid lines into the file's line list.
  static void ReadStudentFile(TStudentFileTD* studentFile);
  // A timetable student takes the details of its record in a linked options file (names, codes, sets,
  // gender, e-mail), present in that file.
  static void RefreshStudent(TStudentTD* st, const OptionsXML::IXMLStudents_Student& r, const QString& fileName);
  static void ReadGridLines(TStudentFileTD* studentFile);
};

namespace ReadTD {
// The timetable an options file links into the options module's timetable lists, then the options
// students' timetable classes; the timetable module's own mapper is left as it was. True when both were read.
bool ReadLinkedTimetableSO(const QString& filePath);
// Brings the students up to date with the linked student files. Both answer whether students were taken
// out of classes they no longer qualify for.
bool UpdateStudentFiles();
bool UpdateStudentFilesPresent(bool AllPresent);
// UpdateStudentFiles for a task or screen change: what reading noted (students taken out of classes, class
// codes added) is shown at once.
void UpdateStudentFilesShowingNotes();
// On coming to the timetable module: a linked student file changed on disk since it was read is either
// reported (some linked file absent) or, when the user agrees, read again with its notes shown.
void UpdateStudentFilesIfSOFileModified();
// Every linked ".sof9" file present is read into the students, renumbered after; false when none is.
bool ReadStudentFiles();
// Before a published timetable is read for the daily module: frees the timetable mapper and creates the
// daily module's copies of the timetable lists; its dictionary of classes by codes is built again on use.
void CreateObjectsDO();
}  // namespace ReadTD

inline constexpr char kTDOpenError[] = "An error occurred when opening ";
