/*
 * Creates and frees the global lists of a timetable module, working from one table of addresses.
 * ObjectsOf picks a module's globals, and CreateTimetableObjects and FreeTimetableObjects pass
 * them one by one to helpers that skip a null entry. CreateObjectsTD and FreeObjectsTD wrap these
 * two for module TD and add the globals that only it has, among them the blank sentinels. Creating
 * keeps what already exists and freeing resets to null, so either can be called again and a free
 * followed by a create starts with new lists. Registered hooks run at the end of FreeObjectsTD.
 */
#include "timetable/model/objects_td.h"

#include <algorithm>
#include <vector>

#include "core/student_set.h"
#include "core/the_number.h"
#include "options/model/class_so.h"
#include "options/model/option_so.h"
#include "timetable/model/adjacent_allocation_td.h"
#include "timetable/model/band_td.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_name_allocations_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/day_td.h"
#include "timetable/model/faculty_td.h"
#include "timetable/model/free_objects_hooks_td.h"
#include "timetable/model/group_clash_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/meeting_td.h"
#include "timetable/model/mrcg_checks.h"
#include "timetable/model/methods_lookups_td.h"
#include "timetable/model/misc_td.h"
#include "timetable/model/mrcg_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/period_yard_duty_session_td.h"
#include "timetable/model/reg_t.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/rur_td.h"
#include "timetable/model/same_teacher_td.h"
#include "timetable/model/student_file_td.h"
#include "timetable/model/student_td.h"
#include "timetable/model/teacher_td.h"
#include "timetable/model/unscheduled_duty_td.h"
#include "timetable/model/yard_duty_session_td.h"
#include "timetable/model/yard_duty_td.h"

namespace {

const char* const kBlank = "<Blank>";

// One module's copies, by reference to its globals; null where the module has no copy.
struct TModuleObjects {
  // ObjectsOf fills these fields by position, so a field added or moved here has to be added or
  // moved in its brace lists too.
  TDayTDList** days = nullptr;
  TPeriodTDList** periods = nullptr;
  TYardDutySessionTDList** sessions = nullptr;
  TPeriodYardDutySessionTDList** timeline = nullptr;
  TTeacherTDList** teachers = nullptr;
  TRoomTDList** rooms = nullptr;
  TFacultyTDList** faculties = nullptr;
  TFacultyGroupTDList** facultyGroups = nullptr;
  TFacultyTeacherTDList** facultyTeachers = nullptr;
  TYearLevelTDList** yearLevels = nullptr;
  TRollClassTDList** rollClasses = nullptr;
  TClassNameTDList** classNames = nullptr;
  TClassGroupTDList** classGroups = nullptr;
  TGroupTDList** groups = nullptr;
  TMRCGTDList** mrcgs = nullptr;
  // Null for SO and QV, which therefore get no class list from CreateTimetableObjects.
  TClassListTD** classes = nullptr;
  TBandTDList** bands = nullptr;
  TMeetingTDList** meetings = nullptr;
  TYardDutyAreaTDList** areas = nullptr;
  TYardDutyTDList** yardDuties = nullptr;
  TUnscheduledDutyTDList** unscheduledDuties = nullptr;
  TStudentTDList** students = nullptr;
  TClassStudentsDictionary** classStudents = nullptr;
  TMiscTD** misc = nullptr;
};

// Hands out the addresses of the globals, not the lists, so the caller can both test and replace
// what a global holds, and the result stays valid after a list is freed.
TModuleObjects ObjectsOf(TModule AModule) {
  TModuleObjects o;
  switch (AModule) {
    case SO:
      // The brace list stops at rooms and leaves the later fields null. It assigns the whole
      // struct, so the assignments by name have to come after it.
      o = {&DaySOList, &PeriodSOList, nullptr, nullptr, &TeacherSOList, &RoomSOList};
      o.yearLevels = &YearLevelSOList;
      o.rollClasses = &RollClassSOList;
      o.classNames = &ClassNameSOList;
      o.classGroups = &ClassGroupSOList;
      o.groups = &GroupSOList;
      o.misc = &MiscTDSO;
      break;
    case TD:
      o = {&DayTDList, &PeriodTDList, &YardDutySessionTDList, &PeriodYardDutySessionTDList, &TeacherTDList,
           &RoomTDList, &FacultyTDList, &FacultyGroupTDList, &FacultyTeacherTDList, &YearLevelTDList,
           &RollClassTDList, &ClassNameTDList, &ClassGroupTDList, &GroupTDList, &MRCGTDList, &ClassListTD,
           &BandTDList, &MeetingTDList, &YardDutyAreaTDList, &YardDutyTDList, &UnscheduledDutyTDList,
           &StudentTDList, &ClassStudentsTDDictionary, &MiscTD};
      break;
    case DOM:
      o = {&DayDOList, &PeriodDOList, &YardDutySessionDOList, &PeriodYardDutySessionDOList, &TeacherDOList,
           &RoomDOList, &FacultyDOList, &FacultyGroupDOList, &FacultyTeacherDOList, &YearLevelDOList,
           &RollClassDOList, &ClassNameDOList, &ClassGroupDOList, &GroupDOList, &MRCGDOList, &ClassListDO,
           &BandDOList, &MeetingDOList, &YardDutyAreaDOList, &YardDutyDOList, &UnscheduledDutyDOList,
           &StudentDOList, &ClassStudentsDODictionary, &MiscTDDO};
      break;
    case QV:
      // The two nullptr entries hold the places of facultyTeachers and classes; dropping one would
      // shift the entries behind it.
      o = {&DayQVList, &PeriodQVList, &YardDutySessionQVList, &PeriodYardDutySessionQVList, &TeacherQVList,
           &RoomQVList, &FacultyQVList, &FacultyGroupQVList, nullptr, &YearLevelQVList, &RollClassQVList,
           &ClassNameQVList, &ClassGroupQVList, &GroupQVList, &MRCGQVList, nullptr, &BandQVList, &MeetingQVList,
           &YardDutyAreaQVList, &YardDutyQVList, &UnscheduledDutyQVList, &StudentQVList,
           &ClassStudentsQVDictionary, &MiscTDQV};
      break;
    // Each field stays null, so creating or freeing the lists for HP passes over all of them.
    case HP: break;
  }
  return o;
}

// Two tests: a null address means the module has no such list, while a null global means the list
// is not made yet. An existing list is left as it is, with its records.
template <class T>
void MakeIf(T** global) {
  if (global && !*global) *global = new T;
}

// Deleting a null global does nothing, so a list that was never made needs no test of its own.
template <class T>
void FreeIf(T** global) {
  if (!global) return;
  delete *global;
  *global = nullptr;
}

// For globals named directly. Taking the pointer by reference is what lets it be reset; a copy
// would leave the global pointing at the deleted object.
template <class T>
void Free(T*& global) {
  delete global;
  global = nullptr;
}

}  // namespace

void CreateTimetableObjects(TModule AModule) {
  const TModuleObjects o = ObjectsOf(AModule);
  MakeIf(o.days);
  MakeIf(o.periods);
  MakeIf(o.sessions);
  MakeIf(o.timeline);
  MakeIf(o.teachers);
  MakeIf(o.rooms);
  MakeIf(o.faculties);
  MakeIf(o.facultyGroups);
  MakeIf(o.facultyTeachers);
  MakeIf(o.yearLevels);
  MakeIf(o.rollClasses);
  MakeIf(o.classNames);
  MakeIf(o.classGroups);
  MakeIf(o.groups);
  MakeIf(o.mrcgs);
  MakeIf(o.classes);
  MakeIf(o.bands);
  MakeIf(o.meetings);
  MakeIf(o.areas);
  MakeIf(o.yardDuties);
  MakeIf(o.unscheduledDuties);
  MakeIf(o.students);
  MakeIf(o.misc);
  // Student set lists go with a student list, so SO and HP get none.
  if (o.students) CreateStudentSetLists(AModule);
}

// Also frees the class students dictionary, for which CreateTimetableObjects has no step; it may
// still be null here.
void FreeTimetableObjects(TModule AModule) {
  const TModuleObjects o = ObjectsOf(AModule);
  // Records refer to each other but free only what they own, so the order does not matter.
  FreeIf(o.classStudents);
  FreeIf(o.classes);
  FreeIf(o.timeline);
  FreeIf(o.students);
  // Tests whether the module has a student list at all. The field is the global's address, so it
  // is still set although the list itself was freed just before.
  if (o.students) FreeStudentSetLists(AModule);
  FreeIf(o.groups);
  FreeIf(o.mrcgs);
  FreeIf(o.bands);
  FreeIf(o.classGroups);
  FreeIf(o.yardDuties);
  FreeIf(o.areas);
  FreeIf(o.sessions);
  FreeIf(o.unscheduledDuties);
  FreeIf(o.meetings);
  FreeIf(o.classNames);
  FreeIf(o.rollClasses);
  FreeIf(o.yearLevels);
  FreeIf(o.facultyTeachers);
  FreeIf(o.facultyGroups);
  FreeIf(o.faculties);
  FreeIf(o.teachers);
  FreeIf(o.rooms);
  FreeIf(o.periods);
  FreeIf(o.days);
  FreeIf(o.misc);
  FreeRollClassAndClassNameCodeDictionary(AModule);
  // Only the pointer is cleared and nothing is deleted through it, so it can't go on pointing at a
  // record freed above.
  if (AModule == TD) TheClassTDObj = nullptr;
  if (AModule == DOM) TheClassDOObj = nullptr;
  if (AModule == QV) TheClassQVObj = nullptr;
}

bool LookaheadUnused = false;

void CreateObjectsTD() {
  CreateTimetableObjects(TD);
  // Raised on every call, even when the lists exist already.
  LookaheadUnused = true;
  if (!RURTDList) RURTDList = new TRURTDList;
  if (!AdjacentAllocationTDList) AdjacentAllocationTDList = new TAdjacentAllocationTDList;
  if (!SameTeacherTDList) SameTeacherTDList = new TSameTeacherTDList;
  if (!GroupClashTDList) GroupClashTDList = new TGroupClashTDList;
  if (!StudentFileTDList) StudentFileTDList = new TStudentFileTDList;
  // The copy of the linked options files' options and classes.
  if (!OptionRwTDList) OptionRwTDList = new TOptionRwSOList;
  if (!OptionSbTDList) OptionSbTDList = new TOptionSbSOList;
  if (!OptionGrTDList) OptionGrTDList = new TOptionGrSOList;
  if (!ClassTDList) ClassTDList = new TClassSOList;
  if (!TeacherFileTDList) TeacherFileTDList = new TTeacherFileTDList;
  if (!ClassNamesTeachersAllocatedList) ClassNamesTeachersAllocatedList = new TClassNamesTeachersAllocatedList;
  if (!ClassNamesRoomsAllocatedList) ClassNamesRoomsAllocatedList = new TClassNamesRoomsAllocatedList;
  ResetClassStudentsTD = true;
  CreateTheNumberObject();
  if (!RegT) RegT = new TRegT;
  // The sentinels are made once and joined to no list here, so FreeObjectsTD deletes them
  // separately. The GUID is a literal, so a sentinel made again is given the same one.
  if (!TchrBlank)
    TchrBlank = new TTeacherTD(kBlank, kBlank, false, false, 0, 0, 0, 0, 0, QString(), QString(), QString(),
                               QStringLiteral("{A2889094-9ED9-42F9-B0E9-AA048271FDCA}"), QString(), QString(), kBlank,
                               QString());
  // Other code recognises this sentinel by its address, as ClassesOfStudent does when it skips
  // blank class names, so there must be just one at a time.
  if (!ClssNmBlank)
    ClssNmBlank = new TClassNameTD(kBlank, kBlank, QString(), QString(), QString(), QString(), QString(), QString(),
                                   QStringLiteral("{D4E5119D-AE77-4165-81C0-3E5B891DC33C}"), nullptr, 0);
  // MakeIdentities counts this room's code among those of the room list; a listed room with the
  // same code makes RoomsByIdentity answer false.
  if (!RmBlank)
    RmBlank = new TRoomTD(kBlank, 0, 0, 0, QStringLiteral("{EA7A067C-D26F-4ADB-AAAB-C9C68D8E97C5}"), QString(),
                          kBlank);
}

namespace {
// A static inside the function is built on first use, so a hook can be added even while other
// files' globals are still being initialised.
std::vector<void (*)()>& FreeObjectsTDHooks() {
  static std::vector<void (*)()> hooks;
  return hooks;
}
}  // namespace

// Ignores null and a hook already present, so each runs once per FreeObjectsTD. Hooks stay
// registered afterwards and run again at the next one.
void AddFreeObjectsTDHook(void (*AHook)()) {
  if (AHook && std::find(FreeObjectsTDHooks().begin(), FreeObjectsTDHooks().end(), AHook) == FreeObjectsTDHooks().end())
    FreeObjectsTDHooks().push_back(AHook);
}

void FreeObjectsTD() {
  ClearPendingSharing();
  Free(ClassNamesTeachersAllocatedList);
  Free(ClassNamesRoomsAllocatedList);
  Free(AdjacentAllocationTDList);
  Free(SameTeacherTDList);
  Free(GroupClashTDList);
  // The options classes before the groups, options and linked files' lines they refer to.
  Free(ClassTDList);
  Free(OptionGrTDList);
  Free(OptionSbTDList);
  Free(OptionRwTDList);
  Free(StudentFileTDList);
  Free(TeacherFileTDList);
  Free(RURTDList);
  // The sentinels are freed after this, so records that point to one keep a valid pointer while
  // their lists are destroyed.
  FreeTimetableObjects(TD);
  FreePublishedTimetablesList();
  Free(RegT);
  Free(TchrBlank);
  Free(ClssNmBlank);
  Free(RmBlank);
  // Runs in the order of registration, with the lists and sentinels already null, so a hook can't
  // use them. A hook must not add another, as growing the vector would invalidate this loop.
  for (void (*hook)() : FreeObjectsTDHooks()) hook();
}
