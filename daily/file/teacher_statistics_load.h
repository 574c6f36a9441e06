#pragma once
// Rebuilds the teacher statistics of the open daily file from its loaded document, the active date's
// daily model, the calendar activities and the timetable in memory.
class TBaseName;
class TDODataModelMapper;
class TTeacherStatistics;

// Replaces the statistics by new ones built from the mapper's document.
void ReloadTeacherStatistics(TDODataModelMapper& AMapper);
// The active date's lessons and yard duties.
void LoadTimetableData(TTeacherStatistics& AStatistics);
// The teachers' allowances, every stored date's records, and the activities' cancellations and absences.
void LoadData(TTeacherStatistics& AStatistics, TDODataModelMapper& AMapper);

// Every stored date but the active one: the absences recorded with that absence reason leave the mapper's
// document, with the replacements made for them and the statistics of both; of the active date, those kept
// aside as no longer matching its timetable. Answers how many absences went.
int RemoveStoredAbsencesOfReason(TDODataModelMapper& AMapper, const TBaseName* AReason);
