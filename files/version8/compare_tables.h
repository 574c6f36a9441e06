#pragma once
// The record families of the timetable comparison file (compare_file.h) as flat tables, each a new table
// owned by the caller, empty (with its columns) when no timetable comparison file is open. Records are
// read in file order; a field that holds no value of its type fails with EXMLConversionError.
#include <QString>
#include <QStringList>
#include <memory>

class TClientDataSet;
enum class TTDFamily;
using TCompareTable = std::unique_ptr<TClientDataSet>;

// Any family as it is stored: one field per element of the item, named as the element. Loads are numbers
// of hundredths, or decimal text ("12.50") when asked.
TCompareTable ReadTDRecords(TTDFamily AFamily, bool ALoadsAsText = false);

// The master data in the columns of the version-8 tables, with GUID columns. With AdjustLoads a load
// column is text ("1.50"), else the stored hundredths. A record that names another the file lacks, where
// the named one must exist, fails with EListError naming the table and the record: no table is returned.
TCompareTable ReadTDParameters(bool AdjustLoads = false);
TCompareTable ReadTDDayNames(bool AdjustLoads = false);
TCompareTable ReadTDPeriodDetails(bool AdjustLoads = false);
TCompareTable ReadTDYearLevels(bool AdjustLoads = false);
TCompareTable ReadTDRollClasses(bool AdjustLoads = false);
TCompareTable ReadTDFaculties(bool AdjustLoads = false);
TCompareTable ReadTDFacultyGroups(bool AdjustLoads = false);
// "Teacher Name" is the name of the open timetable's teacher of the same GUID; the spare-field columns
// are named after the file's titles (TeacherSpareField1Name...).
TCompareTable ReadTDTeachers(bool AdjustLoads = false);
TCompareTable ReadTDUnscheduledDuties(bool AdjustLoads = false);
TCompareTable ReadTDRooms(bool AdjustLoads = false);
TCompareTable ReadTDClassGroups(bool AdjustLoads = false);
TCompareTable ReadTDCourses(bool AdjustLoads = false);
TCompareTable ReadTDClassNames(bool AdjustLoads = false);
TCompareTable ReadTDFacultyTeachers(bool AdjustLoads = false);
TCompareTable ReadTDMeetings(bool AdjustLoads = false);
TCompareTable ReadTDMeetingTeachers(bool AdjustLoads = false);
// The file names of the linked student files, in file order.
QStringList ReadTDFiles();
// The names of the teachers table's spare-field columns, as last read.
extern QString TeacherSpareField1Name, TeacherSpareField2Name, TeacherSpareField3Name;

// Placements and availabilities. Day and period numbers are the open timetable's for the timetable and
// the allocations (a timetable entry of a period the open timetable lacks gives no row, an allocation
// gives 0 for both) and the file's own for the rest (day 0 when the file lacks the period's day, except
// where a yard-duty session's day must exist). Names of students and groups come from the open timetable.
TCompareTable ReadTDTimetable(bool AdjustLoads = false);
TCompareTable ReadTDAllocations(bool AdjustLoads = false);
TCompareTable ReadTDStudents(bool AdjustLoads = false);
// Student code and name from the timetable module's student list, whatever the current module.
TCompareTable ReadTDStudentLessons(bool AdjustLoads = false);
TCompareTable ReadTDRoomsUnavailable(bool AdjustLoads = false);
TCompareTable ReadTDTeachersUnavailable(bool AdjustLoads = false);
TCompareTable ReadTDYardDutyAreas(bool AdjustLoads = false);
TCompareTable ReadTDYardDutySessionNamesAndCodes(bool AdjustLoads = false);
TCompareTable ReadTDYardDuties(bool AdjustLoads = false);
TCompareTable ReadTDYardDutySessionsTeachersUnavailable(bool AdjustLoads = false);
TCompareTable ReadTDYardDutyAreasTeachersUnavailable(bool AdjustLoads = false);
