#pragma once
// Other timetable files read for the teacher comparison: one slot per linked comparison file (its order
// number - 1), each holding timetable objects of its own, built from that file and linked only to each
// other, so that nothing of the open timetable changes. Nothing is written back to the files.
#include <memory>
#include <vector>

class QString;
class TClassGroupTDList;
class TClassListTD;
class TClassNameTDList;
class TFacultyTDList;
class TMeetingTDList;
class TPeriodTDList;
class TRollClassTDList;
class TRoomTDList;
class TTeacherTDList;
class TUnscheduledDutyTDList;
class TYardDutyAreaTDList;
class TYardDutySessionTDList;
class TYardDutyTDList;

template <class T>
using TCompareArray = std::vector<std::unique_ptr<T>>;

extern int arrayCount;
extern bool isObjectArrayDefinedTD;
extern std::vector<bool> isReadFileArrayTD;
extern TCompareArray<TTeacherTDList> TeacherTDListCompareArray;
// The load copy: each teacher again, its days-unavailable number holding the file's actual load and its
// periods-unavailable number the final load.
extern TCompareArray<TTeacherTDList> TeacherDOListCompareArray;
extern TCompareArray<TFacultyTDList> FacultyTDListCompareArray;
extern TCompareArray<TMeetingTDList> MeetingTDListCompareArray;
extern TCompareArray<TUnscheduledDutyTDList> UnscheduledDutyTDListCompareArray;
extern TCompareArray<TYardDutyTDList> YardDutyTDListCompareArray;
// Every class of the slot's class groups; it does not own them.
extern TCompareArray<TClassListTD> ClassListTDCompareArray;
extern TCompareArray<TRollClassTDList> RollClassTDListCompareArray;
extern TCompareArray<TClassGroupTDList> ClassGroupTDListCompareArray;
extern TCompareArray<TClassNameTDList> ClassNameTDListCompareArray;
extern TCompareArray<TRoomTDList> RoomTDListCompareArray;
extern TCompareArray<TPeriodTDList> PeriodTDListCompareArray;
extern TCompareArray<TYardDutyAreaTDList> YardDutyAreaTDListCompareArray;
extern TCompareArray<TYardDutySessionTDList> YardDutySessionTDListCompareArray;

// One empty, unread slot per linked comparison file; slots made before are released first.
void CreateObjectsCompareTD();
// Releases every slot made.
void FreeObjectsCompareTD();
// Reads the timetable file into the slot; true when it opened as a version-9 timetable and every family
// was read. A slot index outside the slots made reads nothing.
bool ReadDataCompareTD(const QString& filePath, bool compareFileName, int fileIndex);

// The family readers, each into the slot of the open comparison file; each starts its family afresh.
bool ReadRollClasses(int fileIndex);
bool ReadFaculties(int fileIndex);
bool ReadTeachers(int fileIndex);
bool ReadUnscheduledDuties(int fileIndex);
bool ReadMeetings(int fileIndex);
bool ReadMeetingTeachers(int fileIndex);
bool ReadRooms(int fileIndex);
bool ReadClasses(int fileIndex);
bool ReadFacultyTeachers(int fileIndex);
bool ReadClassGroups(int fileIndex);
bool ReadCourses(int fileIndex);
bool ReadPeriods(int fileIndex);
bool ReadYardDutyAreas(int fileIndex);
bool ReadYardDutySessions(int fileIndex);
bool ReadYardDuties(int fileIndex);
