#pragma once
// The unavailability tasks of teachers, rooms, meetings and groups: one row per unavailable period,
// with adds for several owners and periods at once, deletes of a row, an owner or all, re-picking an
// owner's periods and setting an owner's reasons.
#include <QString>

namespace TPTeachersUnavailableUnit {
void ButtonsEnabled();
bool EditApply(int ACol, int ARow, const QString& Value);
void AddTeachers(bool AUnavailable);
void DeletePeriod();
void DeleteTeacher();
void DeleteAllTeacher();
void EditTeacherPeriods();
void EditTeacherReason();
}  // namespace TPTeachersUnavailableUnit

namespace TPRoomsUnavailableUnit {
void ButtonsEnabled();
bool EditApply(int ACol, int ARow, const QString& Value);
void AddRooms();
void DeletePeriod();
void DeleteRoom();
void DeleteAllRooms();
void EditRoomPeriods();
void EditRoomReason();
}  // namespace TPRoomsUnavailableUnit

namespace TPMeetingUnavailableUnit {
void ButtonsEnabled();
bool EditApply(int ACol, int ARow, const QString& Value);
void AddMeetings();
void DeletePeriod();
void DeleteMeeting();
void DeleteAllMeetings();
void EditMeetingPeriods();
void EditMeetingReason();
}  // namespace TPMeetingUnavailableUnit

class TGroupTD;

namespace TPGroupsUnavailableUnit {
void FormatDisplay();
void ButtonsEnabled();
bool EditApply(int ACol, int ARow, const QString& Value);
// The group named in column 1 of the row.
TGroupTD* GetGroup(int ARow);
void AddGroups();
// Removes the group's records of every period the row shows.
void DeletePeriod();
void DeleteGroup();
void DeleteAllRecords();
void EditPeriods();
void EditReasonGroup();
}  // namespace TPGroupsUnavailableUnit

void InstallUnavailableUnits();
