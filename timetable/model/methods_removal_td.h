#pragma once
// Removal of records with every reference to them: what refers without owning is taken out or
// cleared, then the record itself is deleted.
class TClassGroupTD;
class TClassNameTD;
class TFacultyTD;
class TGroupTD;
class TPeriodTD;
class TRoomTD;
class TStudentTD;
class TStudentTDList;
class TTeacherTD;
class TYardDutyAreaTD;

// Also the period's yard-duty sessions with their duties, blocking allocations and meeting columns.
void DeletePeriodObjFromLists(TPeriodTD* aPeriod);
void DeleteGroupObjFromLists(TGroupTD* aGroup);
// The MRCG that held the class group is dissolved when one member is left; groups left empty go.
void DeleteClassGroupObjFromLists(TClassGroupTD* aClassGroup);
void DeleteFacultyObjFromLists(TFacultyTD* aFaculty);
// RURs that held the room and are left without rooms go; other RURs stay.
void DeleteRoomObjFromLists(TRoomTD* aRoom);
void DeleteTeacherObjFromLists(TTeacherTD* aTeacher);
void DeleteClassNameObjFromLists(TClassNameTD* aClassName);
void DeleteYardyDutyAreaObjFromLists(TYardDutyAreaTD* aYardDutyArea);
// The student leaves its module's student list and the class caches, and is destroyed.
void DeleteStudentObjFromLists(TStudentTD* aStudent);
// Every student of the list, as above.
void DeleteStudentsFromList(TStudentTDList* aStudents);
