/*
 * Loads other timetable files for comparison, each into its own slot of the parallel arrays below,
 * apart from the open timetable. CreateObjectsCompareTD sizes the arrays to the linked files,
 * ReadDataCompareTD fills one slot by running the family readers over an opened file, and
 * FreeObjectsCompareTD releases all slots. Readers find the records they refer to by GUID in lists
 * of the same slot that earlier readers filled, so their order is part of the logic. A GUID that
 * is not found gives null, which either drops the record or leaves that link empty.
 */
#include "files/version8/compare_arrays_td.h"

#include <QHash>
#include <QScopeGuard>

#include "core/messages.h"
#include "files/version8/compare_file.h"
#include "files/version8/compare_tables.h"
#include "files/xml/timetable/timetable_binding.h"
#include "files/xml/xml_errors.h"
#include "platform/client_data_set.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/day_td.h"
#include "timetable/model/faculty_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/meeting_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/student_file_td.h"
#include "timetable/model/teacher_td.h"
#include "timetable/model/unscheduled_duty_td.h"
#include "timetable/model/yard_duty_session_td.h"
#include "timetable/model/yard_duty_td.h"

int arrayCount = 0;
bool isObjectArrayDefinedTD = false;
// True for a slot only after a complete read. Its size also tells FreeObjectsCompareTD how many
// slots were made.
std::vector<bool> isReadFileArrayTD;
TCompareArray<TTeacherTDList> TeacherTDListCompareArray;
// The same teachers as in the list above, with load figures in place of the unavailability
// figures; ReadTeachers fills both.
TCompareArray<TTeacherTDList> TeacherDOListCompareArray;
TCompareArray<TFacultyTDList> FacultyTDListCompareArray;
TCompareArray<TMeetingTDList> MeetingTDListCompareArray;
TCompareArray<TUnscheduledDutyTDList> UnscheduledDutyTDListCompareArray;
TCompareArray<TYardDutyTDList> YardDutyTDListCompareArray;
// Points at classes that belong to the slot's class groups, so it must go before they do. It is
// null until a read has succeeded, unlike the other lists, which start empty.
TCompareArray<TClassListTD> ClassListTDCompareArray;
TCompareArray<TRollClassTDList> RollClassTDListCompareArray;
TCompareArray<TClassGroupTDList> ClassGroupTDListCompareArray;
TCompareArray<TClassNameTDList> ClassNameTDListCompareArray;
TCompareArray<TRoomTDList> RoomTDListCompareArray;
TCompareArray<TPeriodTDList> PeriodTDListCompareArray;
TCompareArray<TYardDutyAreaTDList> YardDutyAreaTDListCompareArray;
TCompareArray<TYardDutySessionTDList> YardDutySessionTDListCompareArray;

namespace {

QString Text(const TClientDataSet& r, const char* field) { return r.FieldValue(QString::fromLatin1(field)).toString(); }
int Int(const TClientDataSet& r, const char* field) { return r.FieldValue(QString::fromLatin1(field)).toInt(); }
bool Bool(const TClientDataSet& r, const char* field) { return r.FieldValue(QString::fromLatin1(field)).toBool(); }

// Every record of a family of the open comparison file, in file order, with its position (1, 2, ...).
template <class Visit>
void ForRecords(TTDFamily family, Visit visit) {
  // The position counts every record, also those a visitor skips, so the kept ones may have gaps:
  // with the second of three dropped, the others keep 1 and 3. A visitor cannot end the walk; its
  // return leaves only the current record.
  TCompareTable table = ReadTDRecords(family);
  int position = 0;
  for (table->First(); !table->Eof(); table->Next()) visit(*table, ++position);
}

// A slot's records by GUID; an empty GUID names none.
template <class TList>
class TByGuid {
public:
  // Indexes the list as it stands: records added later are not found, a null list gives an index
  // that finds nothing, and of two records with one GUID the first wins. It holds bare pointers,
  // so the list must outlive it.
  explicit TByGuid(const TList* list) {
    if (list)
      for (auto* record : list->Records())
        if (!fRecords.contains(record->GetGuid())) fRecords.insert(record->GetGuid(), record);
  }
  // An unknown GUID gives nullptr too, since QHash::value returns a default value for a missing
  // key. Callers must test for null or accept it as an empty link.
  auto* Find(const QString& guid) const { return guid.isEmpty() ? nullptr : fRecords.value(guid); }

private:
  // The pointer type is taken from what Item(0) would return, without calling it, so one template
  // fits the list of each family.
  QHash<QString, decltype(std::declval<const TList&>().Item(0))> fRecords;
};

// Useful only once the family's reader has run for this slot; before that it indexes whatever list
// the slot had.
template <class TList>
TByGuid<TList> Guids(const TCompareArray<TList>& array, int fileIndex) {
  return TByGuid<TList>(array[size_t(fileIndex)].get());
}

// A family's list of the slot, new and empty.
template <class TList>
TList& Fresh(TCompareArray<TList>& array, int fileIndex) {
  // The slot's previous list is destroyed here, so pointers and indexes into it are stale from
  // this line on.
  array[size_t(fileIndex)] = std::make_unique<TList>();
  return *array[size_t(fileIndex)];
}

// Each list goes before the lists it points into: yard duties before sessions, areas and teachers,
// sessions before periods, class names before faculties, teachers last. A new family belongs ahead
// of everything its records refer to.
void ReleaseSlot(size_t i) {
  ClassListTDCompareArray[i].reset();
  // Class groups own the classes, which refer to everything else.
  ClassGroupTDListCompareArray[i].reset();
  YardDutyTDListCompareArray[i].reset();
  YardDutySessionTDListCompareArray[i].reset();
  YardDutyAreaTDListCompareArray[i].reset();
  PeriodTDListCompareArray[i].reset();
  UnscheduledDutyTDListCompareArray[i].reset();
  MeetingTDListCompareArray[i].reset();
  ClassNameTDListCompareArray[i].reset();
  FacultyTDListCompareArray[i].reset();
  RoomTDListCompareArray[i].reset();
  RollClassTDListCompareArray[i].reset();
  TeacherDOListCompareArray[i].reset();
  TeacherTDListCompareArray[i].reset();
}

// An array left out of the call in CreateObjectsCompareTD would be indexed past its end by the
// loop that follows there.
template <class... TArrays>
void ResizeAll(size_t count, TArrays&... arrays) {
  (arrays.resize(count), ...);
}

// The family readers in their order; each runs only while all before it succeeded.
constexpr bool (*kReaders[])(int) = {ReadRollClasses,   ReadFaculties,   ReadTeachers,       ReadUnscheduledDuties,
                                     ReadMeetings,      ReadMeetingTeachers, ReadRooms,      ReadClasses,
                                     ReadFacultyTeachers, ReadClassGroups, ReadCourses,       ReadPeriods,
                                     ReadYardDutyAreas, ReadYardDutySessions, ReadYardDuties};

}  // namespace

// Starts afresh on each call: earlier slots are freed with all they had read, so every file must
// be read again. Without a TeacherFileTDList there are no slots.
void CreateObjectsCompareTD() {
  if (isObjectArrayDefinedTD) FreeObjectsCompareTD();
  arrayCount = TeacherFileTDList ? TeacherFileTDList->Count() : 0;
  const size_t count = size_t(arrayCount);
  isReadFileArrayTD.assign(count, false);
  ResizeAll(count, TeacherTDListCompareArray, TeacherDOListCompareArray, FacultyTDListCompareArray,
            MeetingTDListCompareArray, UnscheduledDutyTDListCompareArray, YardDutyTDListCompareArray,
            ClassListTDCompareArray, RollClassTDListCompareArray, ClassGroupTDListCompareArray,
            ClassNameTDListCompareArray, RoomTDListCompareArray, PeriodTDListCompareArray,
            YardDutyAreaTDListCompareArray, YardDutySessionTDListCompareArray);
  // Empty lists let a slot be used before its file is read. The class list is left out;
  // ReadDataCompareTD makes it.
  for (size_t i = 0; i < count; ++i) {
    TeacherTDListCompareArray[i] = std::make_unique<TTeacherTDList>();
    TeacherDOListCompareArray[i] = std::make_unique<TTeacherTDList>();
    FacultyTDListCompareArray[i] = std::make_unique<TFacultyTDList>();
    MeetingTDListCompareArray[i] = std::make_unique<TMeetingTDList>();
    UnscheduledDutyTDListCompareArray[i] = std::make_unique<TUnscheduledDutyTDList>();
    YardDutyTDListCompareArray[i] = std::make_unique<TYardDutyTDList>();
    RollClassTDListCompareArray[i] = std::make_unique<TRollClassTDList>();
    ClassGroupTDListCompareArray[i] = std::make_unique<TClassGroupTDList>();
    ClassNameTDListCompareArray[i] = std::make_unique<TClassNameTDList>();
    RoomTDListCompareArray[i] = std::make_unique<TRoomTDList>();
    PeriodTDListCompareArray[i] = std::make_unique<TPeriodTDList>();
    YardDutyAreaTDListCompareArray[i] = std::make_unique<TYardDutyAreaTDList>();
    YardDutySessionTDListCompareArray[i] = std::make_unique<TYardDutySessionTDList>();
  }
  isObjectArrayDefinedTD = true;
}

void FreeObjectsCompareTD() {
  // Every slot made is released, however many files are linked now.
  for (size_t i = 0; i < isReadFileArrayTD.size(); ++i) ReleaseSlot(i);
  // Must follow ReleaseSlot: shrinking alone would destroy array after array, teachers first,
  // while meetings, faculties and duties still pointed at them.
  ResizeAll(0, TeacherTDListCompareArray, TeacherDOListCompareArray, FacultyTDListCompareArray,
            MeetingTDListCompareArray, UnscheduledDutyTDListCompareArray, YardDutyTDListCompareArray,
            ClassListTDCompareArray, RollClassTDListCompareArray, ClassGroupTDListCompareArray,
            ClassNameTDListCompareArray, RoomTDListCompareArray, PeriodTDListCompareArray,
            YardDutyAreaTDListCompareArray, YardDutySessionTDListCompareArray);
  isReadFileArrayTD.clear();
  arrayCount = 0;
  isObjectArrayDefinedTD = false;
}

// False means an index without a slot, a file that did not open, a reader that failed or an
// EXMLError; only the last shows a message here. Reading a slot again replaces its lists.
bool ReadDataCompareTD(const QString& filePath, bool compareFileName, int fileIndex) {
  if (!isObjectArrayDefinedTD || fileIndex < 0 || fileIndex >= arrayCount) return false;
  const size_t slot = size_t(fileIndex);
  // Cleared before any work, so that every early return leaves the slot marked as unread.
  isReadFileArrayTD[slot] = false;
  // Class groups made and filled tell the open timetable's class groups that they changed: they did not.
  TClassGroupTDList* open = ClassGroupList();
  const bool openChanged = open && open->fChanged;
  // Runs on every way out, also after a failed open or an exception. It restores the value found
  // on entry rather than false, so an open timetable with real changes still counts as changed.
  const auto keepOpen = qScopeGuard([&] {
    if (open) open->SetChanged(openChanged);
  });
  TCompareFileGuard guard;
  if (!OpenXmlCompareFile(filePath, compareFileName) || !CompareFileTD()) return false;
  bool read = true;
  try {
    // Teachers come before duties, meeting links and faculty links; rooms, class names and class
    // groups before courses; periods before yard duty sessions; sessions and areas before yard
    // duties. After the first false the remaining readers are skipped.
    for (auto reader : kReaders)
      if (read) read = reader(fileIndex);
  } catch (const EXMLError& error) {
    // A slot left half read is read again on its next display.
    ShowError("The file " + filePath + " could not be read: " + error.Message());
    return false;
  }
  if (!read) return false;
  // Gathered aside and stored once complete. It can be built only after ReadCourses, which adds
  // the classes and removes the groups that have none.
  auto classes = std::make_unique<TClassListTD>();
  TClassGroupTDList& classGroups = *ClassGroupTDListCompareArray[slot];
  for (TClassGroupTD* classGroup : classGroups.Records())
    for (TClassTD* c : classGroup->ListClasses()) classes->append(c);
  ClassListTDCompareArray[slot] = std::move(classes);
  classGroups.ClassRowUpdate();
  // Set last, when every list of the slot is in place.
  isReadFileArrayTD[slot] = true;
  return true;
}

bool ReadRollClasses(int fileIndex) {
  TRollClassTDList& list = Fresh(RollClassTDListCompareArray, fileIndex);
  // The year level is no family of a slot: a roll class of a slot is linked to none.
  ForRecords(TTDFamily::RollClasses, [&](const TClientDataSet& r, int position) {
    auto* rollClass = new TRollClassTD(Text(r, "Name"), Text(r, "Code"), QString(), Text(r, "RollClassID"), position);
    rollClass->SetYearLevel(nullptr);
    list.Add(rollClass);
  });
  return true;
}

// Makes the faculties without their teachers, whose list is read next; ReadFacultyTeachers joins
// the two later.
bool ReadFaculties(int fileIndex) {
  TFacultyTDList& list = Fresh(FacultyTDListCompareArray, fileIndex);
  ForRecords(TTDFamily::Faculties, [&](const TClientDataSet& r, int position) {
    auto* faculty = new TFacultyTD(Text(r, "Name"), position, Int(r, "LoadLimit"), Text(r, "FacultyID"), QString(),
                                   Text(r, "Code"));
    // Linked to no faculty group of the open timetable, and changes tell the open file nothing.
    faculty->fFacultyGroup = nullptr;
    faculty->_ListTeachers.OnChange = nullptr;
    faculty->_ListTeacherLoads.OnChange = nullptr;
    list.Add(faculty);
  });
  return true;
}

bool ReadTeachers(int fileIndex) {
  TTeacherTDList& list = Fresh(TeacherTDListCompareArray, fileIndex);
  TTeacherTDList& loads = Fresh(TeacherDOListCompareArray, fileIndex);
  ForRecords(TTDFamily::Teachers, [&](const TClientDataSet& r, int position) {
    // Builds a teacher from the current record. It is called twice because each of the two lists
    // gets an object of its own.
    const auto make = [&](int periodsUnavailable, int daysUnavailable) {
      auto* teacher = new TTeacherTD(Text(r, "LastName"), Text(r, "FirstName"), Bool(r, "ConsecutivePeriods"),
                                     Bool(r, "PeriodsOff"), position, periodsUnavailable, daysUnavailable,
                                     Int(r, "MaxYardDutyLoad"), Int(r, "ProposedLoad"), Text(r, "SpareField1"),
                                     Text(r, "SpareField2"), Text(r, "SpareField3"), Text(r, "TeacherID"),
                                     Text(r, "Email"), Text(r, "Salutation"), Text(r, "Code"), Text(r, "MiddleName"));
      teacher->_ListPeriodsUnavailable.OnChange = nullptr;
      return teacher;
    };
    list.Add(make(Int(r, "PeriodsUnavailable"), Int(r, "DaysUnavailable")));
    // Here the two unavailability arguments carry FinalLoad and ActualLoad, so whoever uses this
    // list must take those members as loads. Links from other families go to the teachers of the
    // first list only.
    loads.Add(make(Int(r, "FinalLoad"), Int(r, "ActualLoad")));
  });
  return true;
}

bool ReadUnscheduledDuties(int fileIndex) {
  TUnscheduledDutyTDList& list = Fresh(UnscheduledDutyTDListCompareArray, fileIndex);
  const auto teachers = Guids(TeacherTDListCompareArray, fileIndex);
  ForRecords(TTDFamily::UnscheduledDuties, [&](const TClientDataSet& r, int position) {
    auto* duty = new TUnscheduledDutyTD(Text(r, "Name"), Text(r, "Code"), QString(), Text(r, "UnscheduledDutyID"),
                                        Int(r, "Load"), position);
    // An unknown or empty TeacherID leaves the duty without a teacher; the duty itself is kept.
    duty->SetTeacher(teachers.Find(Text(r, "TeacherID")));
    list.Add(duty);
  });
  return true;
}

bool ReadMeetings(int fileIndex) {
  TMeetingTDList& list = Fresh(MeetingTDListCompareArray, fileIndex);
  ForRecords(TTDFamily::Meetings, [&](const TClientDataSet& r, int position) {
    auto* meeting = new TMeetingTD(Text(r, "Name"), Text(r, "Code"), Text(r, "MeetingID"), Int(r, "Load"), position);
    meeting->SetOrderNo(position);
    // Cut before ReadMeetingTeachers adds teachers, so that those additions notify nobody.
    meeting->_ListTeachers.OnChange = nullptr;
    meeting->_ListPeriodsUnavailable.OnChange = nullptr;
    list.Add(meeting);
  });
  return true;
}

bool ReadMeetingTeachers(int fileIndex) {
  const auto meetings = Guids(MeetingTDListCompareArray, fileIndex);
  const auto teachers = Guids(TeacherTDListCompareArray, fileIndex);
  ForRecords(TTDFamily::MeetingTeachers, [&](const TClientDataSet& r, int) {
    TMeetingTD* meeting = meetings.Find(Text(r, "MeetingID"));
    TTeacherTD* teacher = teachers.Find(Text(r, "TeacherID"));
    // A link needs both its ends. With either missing it is passed over, and the meeting stays.
    if (meeting && teacher) meeting->AddTeacher(teacher);
  });
  return true;
}

bool ReadRooms(int fileIndex) {
  TRoomTDList& list = Fresh(RoomTDListCompareArray, fileIndex);
  ForRecords(TTDFamily::Rooms, [&](const TClientDataSet& r, int position) {
    auto* room = new TRoomTD(Text(r, "Name"), position, Int(r, "Seats"), Int(r, "SiteNo"), Text(r, "RoomID"),
                             Text(r, "Notes"), Text(r, "Code"));
    room->_ListPeriodsUnavailable.OnChange = nullptr;
    list.Add(room);
  });
  return true;
}

bool ReadClasses(int fileIndex) {
  TClassNameTDList& list = Fresh(ClassNameTDListCompareArray, fileIndex);
  // A class name whose faculty is not found here is still added, with a null faculty.
  const auto faculties = Guids(FacultyTDListCompareArray, fileIndex);
  ForRecords(TTDFamily::Classes, [&](const TClientDataSet& r, int position) {
    list.Add(new TClassNameTD(Text(r, "Name"), Text(r, "Code"), Text(r, "SubjectName"), Text(r, "SubjectCode"),
                              Text(r, "Suffix"), Text(r, "BOSClassCode1"), Text(r, "BOSClassCode2"),
                              Text(r, "BOSClassCode3"), Text(r, "ClassID"), faculties.Find(Text(r, "FacultyID")),
                              position));
  });
  return true;
}

bool ReadFacultyTeachers(int fileIndex) {
  const auto faculties = Guids(FacultyTDListCompareArray, fileIndex);
  const auto teachers = Guids(TeacherTDListCompareArray, fileIndex);
  ForRecords(TTDFamily::FacultyTeachers, [&](const TClientDataSet& r, int) {
    TFacultyTD* faculty = faculties.Find(Text(r, "FacultyID"));
    TTeacherTD* teacher = teachers.Find(Text(r, "TeacherID"));
    // The maximum is passed before the minimum; both are integers, so the compiler would not
    // notice a swap.
    if (faculty && teacher) faculty->AddTeacherAndLoadLimits(teacher, Int(r, "LoadLimitMax"), Int(r, "LoadLimitMin"));
  });
  return true;
}

bool ReadClassGroups(int fileIndex) {
  // The class list points at classes owned by the groups that the next line destroys, so it has to
  // go first.
  ClassListTDCompareArray[size_t(fileIndex)].reset();
  TClassGroupTDList& list = Fresh(ClassGroupTDListCompareArray, fileIndex);
  const auto rollClasses = Guids(RollClassTDListCompareArray, fileIndex);
  ForRecords(TTDFamily::ClassGroups, [&](const TClientDataSet& r, int position) {
    TRollClassTD* rollClass = rollClasses.Find(Text(r, "RollClassID"));
    // Without its roll class a class group is dropped, and its courses with it, because
    // ReadCourses will not find the group.
    if (!rollClass) return;
    auto* classGroup = new TClassGroupTD(rollClass, position + 1, Int(r, "ColourCode"), Int(r, "Load"),
                                         Int(r, "Quadruples"), Int(r, "Triples"), Int(r, "Doubles"), Int(r, "Periods"),
                                         0, Text(r, "ClassGroupID"), Text(r, "RollClassBlock"));
    classGroup->_ListClasses.OnChange = nullptr;
    list.Add(classGroup);
  });
  return true;
}

bool ReadCourses(int fileIndex) {
  // Relies on the list ReadClassGroups has just made; the courses are added to its groups.
  TClassGroupTDList& list = *ClassGroupTDListCompareArray[size_t(fileIndex)];
  const auto classGroups = Guids(ClassGroupTDListCompareArray, fileIndex);
  const auto teachers = Guids(TeacherTDListCompareArray, fileIndex);
  const auto rooms = Guids(RoomTDListCompareArray, fileIndex);
  const auto faculties = Guids(FacultyTDListCompareArray, fileIndex);
  const auto classNames = Guids(ClassNameTDListCompareArray, fileIndex);
  ForRecords(TTDFamily::Courses, [&](const TClientDataSet& r, int) {
    TClassGroupTD* classGroup = classGroups.Find(Text(r, "ClassGroupID"));
    // Only the class group is required. A course with an unknown teacher, room, faculty or class
    // name is added with null in that place.
    if (!classGroup) return;
    classGroup->AddClass(teachers.Find(Text(r, "TeacherID")), rooms.Find(Text(r, "RoomID")), Text(r, "CourseID"),
                         Int(r, "SiteNo"), Int(r, "Row"), faculties.Find(Text(r, "FacultyID")),
                         classNames.Find(Text(r, "ClassID")));
  });
  // Every group starts empty, so this must wait until all courses are in. The classGroups index
  // may still name the groups removed here and must not be used after this line.
  list.DeleteClassGroupsWithNoClasses();
  list.SortList();
  return true;
}

bool ReadPeriods(int fileIndex) {
  TPeriodTDList& list = Fresh(PeriodTDListCompareArray, fileIndex);
  // Days are numbered by their place in the file; if a DayID comes twice, the first place holds.
  QHash<QString, int> dayNumbers;
  ForRecords(TTDFamily::Days, [&](const TClientDataSet& r, int position) {
    if (!dayNumbers.contains(Text(r, "DayID"))) dayNumbers.insert(Text(r, "DayID"), position);
  });
  // The limit is the number of days in the open timetable, not in the file being read; without a
  // day list it is 0.
  const int openDays = DayList() ? DayList()->Count() : 0;
  bool beyond = false;
  ForRecords(TTDFamily::Periods, [&](const TClientDataSet& r, int position) {
    // A period whose day is not in the file gets 0, which is never above the limit, so on its own
    // it does not end the family.
    const int dayNo = dayNumbers.value(Text(r, "DayID"), 0);
    // The first period of a day the open timetable lacks ends the family.
    if (beyond || dayNo > openDays) {
      // Stays set for the rest of the walk: with five open days, a period of day 6 also shuts out
      // later records of days 1 to 5.
      beyond = true;
      return;
    }
    list.Add(new TPeriodTD(Text(r, "Name"), position, Int(r, "Load"), Int(r, "Index"), Int(r, "Number"), dayNo,
                           Bool(r, "SiteMove"), Bool(r, "Quadruples"), Bool(r, "Triples"), Bool(r, "Doubles"),
                           Text(r, "FinishTime").trimmed(), Text(r, "StartTime").trimmed(), Text(r, "PeriodID"),
                           Text(r, "Code")));
  });
  return true;
}

// Areas refer to no other family, so their only ordering rule is to be read before the yard
// duties.
bool ReadYardDutyAreas(int fileIndex) {
  TYardDutyAreaTDList& list = Fresh(YardDutyAreaTDListCompareArray, fileIndex);
  ForRecords(TTDFamily::YardDutyAreas, [&](const TClientDataSet& r, int position) {
    list.Add(new TYardDutyAreaTD(Text(r, "Name"), Text(r, "Code"), Text(r, "YardDutyAreaID"), Int(r, "Site"),
                                 position));
  });
  return true;
}

bool ReadYardDutySessions(int fileIndex) {
  TYardDutySessionTDList& list = Fresh(YardDutySessionTDListCompareArray, fileIndex);
  const auto periods = Guids(PeriodTDListCompareArray, fileIndex);
  ForRecords(TTDFamily::YardDutySessions, [&](const TClientDataSet& r, int position) {
    TPeriodTD* period = periods.Find(Text(r, "PeriodID"));
    // Periods that ReadPeriods left out take their sessions with them, and ReadYardDuties then
    // drops the duties of those sessions.
    if (!period) return;
    // The clamp comes before the cast to eight bits: a SessionNo of 300 becomes 255, where the
    // cast alone would give 44.
    list.Add(new TYardDutySessionTD(period, Bool(r, "Precedes"), quint8(std::clamp(Int(r, "SessionNo"), 0, 255)),
                                    position, Text(r, "YardDutySessionID"), Text(r, "Code"), Text(r, "Name")));
  });
  return true;
}

bool ReadYardDuties(int fileIndex) {
  TYardDutyTDList& list = Fresh(YardDutyTDListCompareArray, fileIndex);
  const auto sessions = Guids(YardDutySessionTDListCompareArray, fileIndex);
  const auto areas = Guids(YardDutyAreaTDListCompareArray, fileIndex);
  const auto teachers = Guids(TeacherTDListCompareArray, fileIndex);
  ForRecords(TTDFamily::YardDuties, [&](const TClientDataSet& r, int) {
    TYardDutySessionTD* session = sessions.Find(Text(r, "YardDutySessionID"));
    TYardDutyAreaTD* area = areas.Find(Text(r, "YardDutyAreaID"));
    // A duty cannot be made without its session and area, while the teacher set below may be null.
    if (!session || !area) return;
    auto* duty = new TYardDutyTD(session, area, Int(r, "Load"), Text(r, "YardDutyID"));
    duty->fTeacher = teachers.Find(Text(r, "TeacherID"));
    list.Add(duty);
  });
  return true;
}
