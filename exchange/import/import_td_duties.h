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
