/*
 * Declares, for several kinds of timetable record, a comparison that returns nothing and imports
 * that return a bool. Year levels and meetings have an import of new records but none of changes;
 * the two deletions cover teachers and rooms.
 */
#pragma once
// The comparison and the imports of the timetable's plain named records.

void CompareTDTeachers();
bool ImportNewTeachersTD();
bool ImportChangesTeachersTD();
bool DeleteCurrentTeachersTDV9();
void CompareTDRooms();
bool ImportNewRoomsTD();
bool ImportChangesRoomsTD();
bool DeleteCurrentRoomsTDV9();
void CompareTDYearLevels();
bool ImportNewYearLevelsTD();
void CompareTDDayNames();
bool ImportNewDayNamesTD();
bool ImportChangesDayNamesTD();
void CompareTDRollClasses();
bool ImportNewRollClassesTD();
bool ImportChangesRollClassesTD();
void CompareTDFaculties();
bool ImportNewFacultiesTD();
bool ImportChangesFacultiesTD();
void CompareTDMeetings();
bool ImportNewMeetingsTD();
void CompareTDUnscheduledDuties();
bool ImportNewUnscheduledDutiesTD();
bool ImportChangesUnscheduledDutiesTD();
