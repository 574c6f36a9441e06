#pragma once
// The record families of the comparison file (compare_file.h) as flat tables: one record per item in
// file order, one field per element of the item, named as the element. Loads are numbers of hundredths,
// or decimal text ("12.50") when asked. Each answers a new table, empty when no timetable comparison
// file is open; a field that holds no value of its type fails with EXMLConversionError.
#include <memory>

class TClientDataSet;
using TCompareTable = std::unique_ptr<TClientDataSet>;

TCompareTable ReadTDParameters(bool ALoadsAsText = false);
TCompareTable ReadTDDayNames(bool ALoadsAsText = false);
TCompareTable ReadTDPeriodDetails(bool ALoadsAsText = false);
TCompareTable ReadTDYearLevels(bool ALoadsAsText = false);
TCompareTable ReadTDRollClasses(bool ALoadsAsText = false);
TCompareTable ReadTDFaculties(bool ALoadsAsText = false);
TCompareTable ReadTDFacultyGroups(bool ALoadsAsText = false);
TCompareTable ReadTDTeachers(bool ALoadsAsText = false);
TCompareTable ReadTDUnscheduledDuties(bool ALoadsAsText = false);
TCompareTable ReadTDRooms(bool ALoadsAsText = false);
TCompareTable ReadTDClassGroups(bool ALoadsAsText = false);
TCompareTable ReadTDCourses(bool ALoadsAsText = false);
TCompareTable ReadTDClassNames(bool ALoadsAsText = false);
TCompareTable ReadTDFacultyTeachers(bool ALoadsAsText = false);
TCompareTable ReadTDMeetings(bool ALoadsAsText = false);
TCompareTable ReadTDMeetingTeachers(bool ALoadsAsText = false);
TCompareTable ReadTDYardDutyAreas(bool ALoadsAsText = false);
TCompareTable ReadTDYardDuties(bool ALoadsAsText = false);
TCompareTable ReadTDYardDutySessionNamesAndCodes(bool ALoadsAsText = false);
TCompareTable ReadTDTeachersUnavailable(bool ALoadsAsText = false);
TCompareTable ReadTDYardDutyAreasTeachersUnavailable(bool ALoadsAsText = false);
TCompareTable ReadTDYardDutySessionsTeachersUnavailable(bool ALoadsAsText = false);
TCompareTable ReadTDRoomsUnavailable(bool ALoadsAsText = false);
TCompareTable ReadTDAllocations(bool ALoadsAsText = false);
TCompareTable ReadTDStudents(bool ALoadsAsText = false);
TCompareTable ReadTDStudentLessons(bool ALoadsAsText = false);
TCompareTable ReadTDTimetable(bool ALoadsAsText = false);
