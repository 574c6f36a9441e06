#pragma once
// The comparison and the imports of the timetable's yard-duty areas and of the teachers' unavailable
// periods and yard-duty areas.

void CompareTDTeachersUnavailable();
bool ImportNewTeachersUnavailableTD();
bool ImportChangesTeachersUnavailableTD();

void CompareTDYardDutyAreas();
bool ImportNewYardDutyAreasTD();
bool ImportChangesYardDutyAreasTD();

void CompareTDTeacherYardAreasUnavailable();
bool ImportNewTeachersUnavailableYardAreasTD();

// Yard-duty sessions with their loads (false) or the teachers allocated to their duties (true).
void CompareTDYardDuties(bool AAllocations);
bool ImportNewYardDutySessionTD();
bool ImportChangesYardDutySessionTD(bool AAllocations);

void CompareTDYardDutySessionNames();
bool ImportChangesYardDutySessionNamesTD();

void CompareTDYardDutySessionsTeacherUnavailable();
bool ImportNewTYardDutySessionTeachersUnavailableTD();
bool ImportChangesYardDutySessionTeachersUnavailableTD();
