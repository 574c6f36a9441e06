/*
 * Produces no code or data until a list is expanded: each list macro takes the name of another
 * macro and applies it to its lines in turn. The binding header expands the families several
 * times, into item and collection types, root getters, the TTDFamily enum and the kTDFamilies
 * array. The enum and the array follow the same line order, which is why a family's value can
 * index the array. Field lists are found by pasting the collection name after KS_TD_FIELDS_, so a
 * family needs a list with exactly that name.
 */
#pragma once
// The timetable document (*.tdf9, *.ptf9) in one table: its families and the fields of each. The binding's
// typed interfaces and the mapper's indexes and add operations are made from these lines, and the file's
// reader and writer work from them too, so a family or a field is declared here once.
//
// KS_TD_FAMILIES(FAMILY) lists the families in the order the root declares them:
//   FAMILY(collection element, item element, item property, mapper stem, add stem, opening order,
//          key element, index kind, add form, second element set by the add)
// The item property names the collection's indexed getter (Get_Teacher); the mapper stem names the index
// class and accessor (TTeacherMapper, GetTeacherMapper); the add stem the add operation (AddTeacher). The
// opening order is the order in which Open indexes the families ("Timetables" last, on request only). The
// add forms: One (the key), Two (the key, then the second element), Guid (no element; a new GUID indexes
// the item).
//
// KS_TD_FIELDS_<collection>(X) lists an item's fields in declaration order:
//   X(property, type, accessor kind, default of an optional field with a default)
// The property is the element's name ("Type_" stands for "Type").
//
// KS_TD_SETTINGS_FIELDS(S) lists the fields of the single "Settings" element:
//   S(property, type, accessor kind, value written into a new file: Value "text", Now (the moment of
//     creation) or None (not written))

#define KS_TD_FAMILIES(FAMILY)                                                                                       \
  FAMILY(AdjacentAllocations, AdjacentAllocation, AdjacentAllocation, AdjacentAllocation, AdjacentAllocation, 38,     \
         "AdjacentAllocationID", Simple, One, nullptr)                                                               \
  FAMILY(AdjacentAllocationGroups, AdjacentAllocationGroup, AdjacentAllocationGroup, AdjacentAllocationGroup,         \
         AdjacentAllocationGroup, 39, "AdjacentAllocationID", Complex, One, nullptr)                                 \
  FAMILY(Allocations, Allocation, Allocation, Allocation, Allocation, 30, "AllocationID", Simple, One, nullptr)       \
  FAMILY(Bands, Band, Band, Band, Band, 15, "BandID", Complex, One, nullptr)                                          \
  FAMILY(BlockingAllocations, BlockingAllocation, BlockingAllocation, BlockingAllocation, BlockingAllocation, 31,     \
         "BlockingAllocationID", Simple, One, nullptr)                                                               \
  FAMILY(Classes, Class, Class_, Class, Class, 7, "ClassID", Simple, One, nullptr)                                    \
  FAMILY(ComparisonFiles, ComparisonFile, ComparisonFile, CompareFile, CompareFile, 4, "ComparisonFileID", Simple,   \
         One, nullptr)                                                                                               \
  FAMILY(ClassGroups, ClassGroup, ClassGroup, ClassGroup, ClassGroup, 22, "ClassGroupID", Simple, One, nullptr)      \
  FAMILY(Courses, Course, Course, Course, Course, 23, "CourseID", Simple, One, nullptr)                               \
  FAMILY(Days, Day, Day, Day, Day, 16, "DayID", Simple, One, nullptr)                                                 \
  FAMILY(Faculties, Faculty, Faculty, Faculty, Faculty, 2, "FacultyID", Simple, One, nullptr)                         \
  FAMILY(FacultyGroups, FacultyGroup, FacultyGroup, FacultyGroup, FacultyGroup, 1, "FacultyGroupID", Simple, One,    \
         nullptr)                                                                                                    \
  FAMILY(FacultyTeachers, FacultyTeacher, FacultyTeacher, FacultyTeacher, FacultyTeacher, 14, "FacultyID", Complex,  \
         One, nullptr)                                                                                               \
  FAMILY(GroupPeriodUnavailables, GroupPeriodUnavailable, GroupPeriodUnavailable, GroupPeriodUnavailable,             \
         GroupPeriodUnavailable, 32, "PeriodID", Complex, One, nullptr)                                              \
  FAMILY(Meetings, Meeting, Meeting, Meeting, Meeting, 24, "MeetingID", Simple, One, nullptr)                         \
  FAMILY(MeetingAllocations, MeetingAllocation, MeetingAllocation, MeetingAllocation, MeetingAllocation, 33,          \
         "MeetingID", Complex, One, nullptr)                                                                         \
  FAMILY(MeetingPreallocations, MeetingPreallocation, MeetingPreallocation, MeetingPreallocation,                     \
         MeetingPreallocation, 35, "MeetingID", Complex, One, nullptr)                                               \
  FAMILY(MeetingTeachers, MeetingTeacher, MeetingTeacher, MeetingTeacher, MeetingTeacher, 25, "TeacherID", Complex,  \
         Two, "MeetingID")                                                                                           \
  FAMILY(MeetingUnavailables, MeetingUnavailable, MeetingUnavailable, MeetingUnavailable, MeetingUnavailable, 34,     \
         "MeetingID", Complex, One, nullptr)                                                                         \
  FAMILY(MRCGs, MRCG, MRCG, MRCG, MRCG, 8, "MRCGID", Simple, One, nullptr)                                            \
  FAMILY(MRCGClassGroups, MRCGClassGroup, MRCGClassGroup, MRCGClassGroup, MRCGClassGroup, 9, "MRCGID", Complex, One, \
         nullptr)                                                                                                    \
  FAMILY(Periods, Period, Period, Period, Period, 17, "PeriodID", Simple, One, nullptr)                               \
  FAMILY(PublishedTimetables, PublishedTimetable, PublishedTimetable, PublishedTimetables, PublishedTimetable, 43,    \
         nullptr, Simple, Guid, nullptr)                                                                             \
  FAMILY(RollClasses, RollClass, RollClass, RollClass, RollClass, 10, "RollClassID", Simple, One, nullptr)           \
  FAMILY(Rooms, Room, Room, Room, Room, 6, "RoomID", Simple, One, nullptr)                                            \
  FAMILY(RoomUnavailables, RoomUnavailable, RoomUnavailable, RoomUnavailable, RoomUnavailable, 28, "RoomID", Complex, \
         One, nullptr)                                                                                               \
  FAMILY(RURs, RUR, RUR, RUR, RUR, 11, "RURID", Simple, One, nullptr)                                                 \
  FAMILY(RURReferences, RURReference, RURReference, RURReference, RURReference, 13, "RURID", Complex, Two,            \
         "ReferenceID")                                                                                              \
  FAMILY(RURRooms, RURRoom, RURRoom, RURRoom, RURRoom, 12, "RURID", Complex, Two, "RoomID")                           \
  FAMILY(SameTeachers, SameTeacher, SameTeacher, SameTeacher, SameTeacher, 37, "SameTeacherID", Complex, One,        \
         nullptr)                                                                                                    \
  FAMILY(StudentFiles, StudentFile, StudentFile, StudentFile, StudentFile, 40, "StudentFileID", Simple, One, nullptr) \
  FAMILY(StudentLessons, StudentLesson, StudentLesson, StudentLesson, StudentLesson, 42, "StudentID", Complex, One,  \
         nullptr)                                                                                                    \
  FAMILY(Students, Student, Student, Student, Student, 41, "StudentID", Simple, One, nullptr)                         \
  FAMILY(Teachers, Teacher, Teacher, Teacher, Teacher, 3, "TeacherID", Simple, One, nullptr)                          \
  FAMILY(TeacherUnavailables, TeacherUnavailable, TeacherUnavailable, TeacherUnavailable, TeacherUnavailable, 27,     \
         "TeacherID", Complex, One, nullptr)                                                                         \
  FAMILY(TeacherYardDutyUnavailables, TeacherYardDutyUnavailable, TeacherYardDutyUnavailable,                         \
         TeacherYardDutyUnavailable, TeacherYardDutyUnavailable, 21, "TeacherID", Complex, One, nullptr)             \
  FAMILY(Timetables, Timetable, Timetable, Timetable, Timetable, 44, "TimetableID", Simple, One, nullptr)             \
  FAMILY(TimetableEdits, TimetableEdit, TimetableEdit, TimetableEdit, TimetableEdit, 36, "TimetableEditID", Complex,  \
         One, nullptr)                                                                                               \
  FAMILY(UnscheduledDuties, UnscheduledDuty, UnscheduledDuty, UnscheduledDuty, UnscheduledDuty, 26,                   \
         "UnscheduledDutyID", Simple, One, nullptr)                                                                  \
  FAMILY(YardDuties, YardDuty, YardDuty, YardDuty, YardDuty, 20, "YardDutyID", Simple, One, nullptr)                  \
  FAMILY(YardDutyAreas, YardDutyArea, YardDutyArea, YardDutyArea, YardDutyArea, 18, "YardDutyAreaID", Simple, One,   \
         nullptr)                                                                                                    \
  FAMILY(YardDutySessions, YardDutySession, YardDutySession, YardDutySession, YardDutySession, 19,                    \
         "YardDutySessionID", Simple, One, nullptr)                                                                  \
  FAMILY(YardDutyAreaUnavailables, YardDutyAreaUnavailable, YardDutyAreaUnavailable, YardDutyAreaUnavailable,         \
         YardDutyAreaUnavailable, 29, "TeacherID", Complex, Two, "YardDutyAreaID")                                   \
  FAMILY(YearLevels, YearLevel, YearLevel, YearLevel, YearLevel, 5, "YearLevelID", Simple, One, nullptr)

// Allocations and timetable edits.
#define KS_TD_FIELDS_AdjacentAllocations(X)                                                                         \
  X(AdjacentAllocationID, Text, Ordinary, "") X(ClassGroupID, Text, Ordinary, "") X(Name, Text, Ordinary, "")        \
  X(Doubles, Integer, Ordinary, "") X(Triples, Integer, Ordinary, "") X(Quadruples, Integer, Ordinary, "")           \
  X(TwoPeriods, Integer, Ordinary, "") X(ThreePeriods, Integer, Ordinary, "") X(FourPeriods, Integer, Ordinary, "")  \
  X(MoreFourPeriodsNo, Integer, Ordinary, "") X(MoreFourPeriods, Integer, Ordinary, "")                             \
  X(CanExceed, Boolean, Ordinary, "")
// A link record without an id of its own. Its key is also the Simple key of AdjacentAllocations,
// which opens just before it (38, then 39). The add sets only that key, so GroupID needs its own
// setter call.
#define KS_TD_FIELDS_AdjacentAllocationGroups(X) X(AdjacentAllocationID, Text, Ordinary, "") X(GroupID, Text, Ordinary, "")
// ClassGroupID and PeriodID are the key elements of ClassGroups and Periods. Those families open
// at 22 and 17, this one at 30, so both indexes exist before these records are reached.
#define KS_TD_FIELDS_Allocations(X)                                                                                 \
  X(AllocationID, Text, Ordinary, "") X(ClassGroupID, Text, Ordinary, "") X(PeriodID, Text, Ordinary, "")            \
  X(Manual, Boolean, Ordinary, "")
// The same layout as Allocations except for the id element. As a separate family with its own key
// and opening order (31), its records are not found through the Allocations index.
#define KS_TD_FIELDS_BlockingAllocations(X)                                                                         \
  X(BlockingAllocationID, Text, Ordinary, "") X(ClassGroupID, Text, Ordinary, "") X(PeriodID, Text, Ordinary, "")    \
  X(Manual, Boolean, Ordinary, "")
// The key is PeriodID although ClassGroupID is declared first: the family line picks the key by
// element name, not by position. A lookup by class group therefore does not match this index.
#define KS_TD_FIELDS_GroupPeriodUnavailables(X)                                                                     \
  X(ClassGroupID, Text, Ordinary, "") X(PeriodID, Text, Ordinary, "") X(Reason, Text, Ordinary, "")
// TimetableEditID is a Complex key here, whereas AllocationID is a Simple one. ItemCode holds a
// code as text rather than one of the id elements, so it does not lead to a record through a
// family's key.
#define KS_TD_FIELDS_TimetableEdits(X)                                                                              \
  X(TimetableEditID, Text, Ordinary, "") X(ClassGroupID, Text, Ordinary, "") X(PeriodID, Text, Ordinary, "")         \
  X(Type_, Text, Ordinary, "") X(Row, Integer, Ordinary, "") X(ItemCode, Text, Ordinary, "")

// Class names, class groups, courses, MRCGs and bands.
#define KS_TD_FIELDS_Classes(X)                                                                                     \
  X(ClassID, Text, Ordinary, "") X(FacultyID, Text, Ordinary, "") X(SubjectCode, Text, Ordinary, "")                 \
  X(SubjectName, Text, Ordinary, "") X(Code, Text, Ordinary, "") X(Name, Text, Ordinary, "")                         \
  X(Suffix, Text, Ordinary, "") X(BOSClassCode1, Text, Ordinary, "") X(BOSClassCode2, Text, Ordinary, "")            \
  X(BOSClassCode3, Text, Ordinary, "") X(ClassCodeCheck, Boolean, Ordinary, "")
// Eight other families carry ClassGroupID. Two of them, MRCGClassGroups (9) and Bands (15), open
// before this family (22), so while they are being indexed their ClassGroupID cannot yet be looked
// up in the index made here.
#define KS_TD_FIELDS_ClassGroups(X)                                                                                 \
  X(ClassGroupID, Text, Ordinary, "") X(RollClassID, Text, Ordinary, "") X(RollClassBlock, Text, Ordinary, "")       \
  X(Periods, Integer, Ordinary, "") X(Doubles, Integer, Ordinary, "") X(Triples, Integer, Ordinary, "")              \
  X(Quadruples, Integer, Ordinary, "") X(ColourCode, Integer, Ordinary, "") X(Load, Integer, Ordinary, "")
// Joins five other families by id: class group, class, teacher, room and faculty. They open at 22,
// 7, 3, 6 and 2, all before 23, so each reference can be looked up when courses are indexed.
// Moving this family ahead of any of them would break that.
#define KS_TD_FIELDS_Courses(X)                                                                                     \
  X(CourseID, Text, Ordinary, "") X(ClassGroupID, Text, Ordinary, "") X(ClassID, Text, Ordinary, "")                 \
  X(TeacherID, Text, Ordinary, "") X(RoomID, Text, Ordinary, "") X(FacultyID, Text, Ordinary, "")                    \
  X(RoomShare, Boolean, Ordinary, "") X(TeacherShare, Boolean, Ordinary, "") X(Row, Integer, Ordinary, "")           \
  X(SiteNo, Integer, Ordinary, "")
// Code and DefaultCode are separate elements, so writing one leaves the other as it was. The class
// groups that belong to an MRCG are not listed here but in MRCGClassGroups, which opens next (8,
// then 9).
#define KS_TD_FIELDS_MRCGs(X)                                                                                       \
  X(MRCGID, Text, Ordinary, "") X(Code, Text, Ordinary, "") X(DefaultCode, Text, Ordinary, "") X(Name, Text, Ordinary, "")
// Keyed by MRCGID, so the index leads from an MRCG to its class groups and not the other way
// round. The add fills in MRCGID alone; until ClassGroupID is set the record links to nothing.
#define KS_TD_FIELDS_MRCGClassGroups(X) X(MRCGID, Text, Ordinary, "") X(ClassGroupID, Text, Ordinary, "")
// BandID is marked Complex, unlike the Simple ids of Classes or Courses, so the table does not
// promise a single record for a BandID. BandNo and SetNo are ordinary numbers and take no part in
// the index.
#define KS_TD_FIELDS_Bands(X)                                                                                       \
  X(BandID, Text, Ordinary, "") X(ClassGroupID, Text, Ordinary, "") X(BandNo, Integer, Ordinary, "")                 \
  X(SetNo, Integer, Ordinary, "")

// Days, periods, yard-duty sessions, timetable entries and the publish history.
#define KS_TD_FIELDS_Days(X) X(DayID, Text, Ordinary, "") X(Code, Text, Ordinary, "") X(Name, Text, Ordinary, "")
// Doubles, Triples and Quadruples are flags here but integers in ClassGroups. The two times are
// Text, and a period without them reads as 09:00:00 AM to 03:30:00 PM. Compared as strings,
// "03:30:00 PM" sorts before "09:00:00 AM", so times have to be parsed before they are ordered.
#define KS_TD_FIELDS_Periods(X)                                                                                     \
  X(PeriodID, Text, Ordinary, "") X(DayID, Text, Ordinary, "") X(Code, Text, Ordinary, "")                           \
  X(Name, Text, Ordinary, "") X(Number, Integer, Ordinary, "") X(Load, Integer, Ordinary, "")                        \
  X(Index, Integer, Ordinary, "") X(Doubles, Boolean, Ordinary, "") X(Triples, Boolean, Ordinary, "")                \
  X(Quadruples, Boolean, Ordinary, "") X(SiteMove, Boolean, Ordinary, "")                                           \
  X(StartTime, Text, OptionalDefault, "09:00:00 AM") X(FinishTime, Text, OptionalDefault, "03:30:00 PM")
// SessionNo is the only Optional field, so a session may come without it, and no default text is
// declared for that case. The family opens at 19, after the Periods (17) that its PeriodID points
// to.
#define KS_TD_FIELDS_YardDutySessions(X)                                                                            \
  X(YardDutySessionID, Text, Ordinary, "") X(PeriodID, Text, Ordinary, "") X(Code, Text, Ordinary, "")               \
  X(Name, Text, Ordinary, "") X(Precedes, Boolean, Ordinary, "") X(Load, Integer, Ordinary, "")                      \
  X(SessionNo, Integer, Optional, "")
// An entry names its roll class, period, class, room and teacher directly and has no CourseID, so
// it does not lead back to a course by id. Because the family is indexed on request only, code
// that runs after opening a file cannot count on its index being there.
#define KS_TD_FIELDS_Timetables(X)                                                                                  \
  X(TimetableID, Text, Ordinary, "") X(RollClassID, Text, Ordinary, "") X(PeriodID, Text, Ordinary, "")              \
  X(ClassID, Text, Ordinary, "") X(RoomID, Text, Ordinary, "") X(TeacherID, Text, Ordinary, "")                      \
  X(Row, Integer, Ordinary, "") X(TopRow, Integer, Ordinary, "") X(BottomRow, Integer, Ordinary, "")                 \
  X(Load, Integer, Ordinary, "")
// No field here is an id, which is why the family line has a null key element and the Guid add
// form. The GUID has no element to be stored in, so it cannot serve as a lasting reference. Code
// that walks all families has to allow for the null key.
#define KS_TD_FIELDS_PublishedTimetables(X)                                                                         \
  X(TimetableName, Text, Optional, "") X(ArchiveName, Text, Optional, "") X(Folder, Text, Optional, "")              \
  X(QVFolder, Text, Optional, "") X(PublishDate, DateTime, Optional, "") X(StartDate, DateTime, Optional, "")        \
  X(Comments, Text, OptionalEmptySafe, "") X(Deleted, Boolean, Optional, "")                                        \
  X(PublishedTimetableGroup, Text, OptionalEmptySafe, "")

// Teachers and faculties.
#define KS_TD_FIELDS_Teachers(X)                                                                                    \
  X(TeacherID, Text, Ordinary, "") X(Code, Text, Ordinary, "") X(FirstName, Text, Ordinary, "")                      \
  X(MiddleName, Text, Ordinary, "") X(LastName, Text, Ordinary, "") X(Salutation, Text, Ordinary, "")                \
  X(Email, Text, Ordinary, "") X(DaysUnavailable, Integer, Ordinary, "") X(PeriodsUnavailable, Integer, Ordinary, "") \
  X(ProposedAllotment, Integer, Ordinary, "") X(ProposedLoad, Integer, Ordinary, "")                                \
  X(ConsecutivePeriods, Boolean, Ordinary, "") X(ActualLoad, Integer, Ordinary, "") X(FinalLoad, Integer, Ordinary, "") \
  X(MaxYardDutyLoad, Integer, Ordinary, "") X(PeriodsOff, Boolean, Ordinary, "") X(SpareField1, Text, Ordinary, "")  \
  X(SpareField2, Text, Ordinary, "") X(SpareField3, Text, Ordinary, "")
// Having a record does not by itself mean the teacher is unavailable: the Unavailable flag says
// so, and a record can hold a Reason with the flag false. The room, meeting and class group
// counterparts have no such flag.
#define KS_TD_FIELDS_TeacherUnavailables(X)                                                                         \
  X(TeacherID, Text, Ordinary, "") X(PeriodID, Text, Ordinary, "") X(Reason, Text, Ordinary, "")                     \
  X(Unavailable, Boolean, Ordinary, "")
// Keyed by TeacherID, the second field, so the index leads from a teacher to sessions. It carries
// the Unavailable flag like TeacherUnavailables but has no Reason. Sessions (19) and teachers (3)
// are indexed before it (21).
#define KS_TD_FIELDS_TeacherYardDutyUnavailables(X)                                                                 \
  X(YardDutySessionID, Text, Ordinary, "") X(TeacherID, Text, Ordinary, "") X(Unavailable, Boolean, Ordinary, "")
// Opens first of all families (1) and can do so because it holds no id of another family.
// Faculties, which open second, point back to it through FacultyGroupID.
#define KS_TD_FIELDS_FacultyGroups(X)                                                                               \
  X(FacultyGroupID, Text, Ordinary, "") X(Code, Text, Ordinary, "") X(Name, Text, Ordinary, "")
// FacultyID is carried by Classes, Courses, FacultyTeachers and SameTeachers, all of which open
// later than 2. LoadLimit is a single figure for the faculty, apart from the minimum and maximum
// that FacultyTeachers holds for each teacher.
#define KS_TD_FIELDS_Faculties(X)                                                                                   \
  X(FacultyID, Text, Ordinary, "") X(FacultyGroupID, Text, Ordinary, "") X(Code, Text, Ordinary, "")                 \
  X(Name, Text, Ordinary, "") X(LoadLimit, Integer, Ordinary, "")
// The two limits belong to the pairing, not to the teacher: a teacher in two faculties has two
// records, each with its own limits. The add sets FacultyID only, so TeacherID and both limits are
// set afterwards.
#define KS_TD_FIELDS_FacultyTeachers(X)                                                                             \
  X(FacultyID, Text, Ordinary, "") X(TeacherID, Text, Ordinary, "") X(LoadLimitMin, Integer, Ordinary, "")           \
  X(LoadLimitMax, Integer, Ordinary, "")
// Despite the name there is no TeacherID here: a record ties an id to a faculty and a course, and
// a teacher is reached through the course's own TeacherID. The key is Complex, so SameTeacherID is
// not promised to be unique.
#define KS_TD_FIELDS_SameTeachers(X)                                                                                \
  X(SameTeacherID, Text, Ordinary, "") X(FacultyID, Text, Ordinary, "") X(CourseID, Text, Ordinary, "")

// Meetings, duties and yard-duty areas.
#define KS_TD_FIELDS_Meetings(X)                                                                                    \
  X(MeetingID, Text, Ordinary, "") X(Code, Text, Ordinary, "") X(Name, Text, Ordinary, "") X(Load, Integer, Ordinary, "")
// The add takes the key first, so its order is TeacherID, then MeetingID, the reverse of the
// fields below. Both are text ids, so swapped arguments would still compile and store each id in
// the other's element.
#define KS_TD_FIELDS_MeetingTeachers(X) X(MeetingID, Text, Ordinary, "") X(TeacherID, Text, Ordinary, "")
// Keyed by MeetingID, while the similar GroupPeriodUnavailables is keyed by PeriodID, so a lookup
// written for one does not carry over to the other. PeriodID and Reason are set after the add.
#define KS_TD_FIELDS_MeetingUnavailables(X)                                                                         \
  X(MeetingID, Text, Ordinary, "") X(PeriodID, Text, Ordinary, "") X(Reason, Text, Ordinary, "")
// Unlike Allocations, these records have no id of their own. The index narrows a search to a
// meeting; telling its records apart then takes PeriodID as well.
#define KS_TD_FIELDS_MeetingAllocations(X)                                                                          \
  X(MeetingID, Text, Ordinary, "") X(PeriodID, Text, Ordinary, "") X(Manual, Boolean, Ordinary, "")
// There is an id element, but the family is indexed by MeetingID. The add therefore sets MeetingID
// and leaves MeetingPreallocationID to a separate setter. A place is given by ColumnNo, not by a
// PeriodID as in MeetingAllocations.
#define KS_TD_FIELDS_MeetingPreallocations(X)                                                                       \
  X(MeetingPreallocationID, Text, Ordinary, "") X(MeetingID, Text, Ordinary, "") X(ColumnNo, Integer, Ordinary, "")  \
  X(Manual, Boolean, Ordinary, "")
// TeacherID sits on the duty itself, so a duty has one teacher and needs no link family. Meetings
// differ: their teachers are listed in MeetingTeachers.
#define KS_TD_FIELDS_UnscheduledDuties(X)                                                                           \
  X(UnscheduledDutyID, Text, Ordinary, "") X(TeacherID, Text, Ordinary, "") X(Code, Text, Ordinary, "")              \
  X(Name, Text, Ordinary, "") X(Load, Integer, Ordinary, "")
// Code may be absent here, while the other families that have a Code declare it Ordinary. The site
// element is called Site, not SiteNo as in Rooms and Courses, so a lookup by the name SiteNo finds
// no field in this family.
#define KS_TD_FIELDS_YardDutyAreas(X)                                                                               \
  X(YardDutyAreaID, Text, Ordinary, "") X(Code, Text, OptionalEmptySafe, "") X(Name, Text, Ordinary, "")             \
  X(Site, Integer, Ordinary, "")
// One record joins an area, a session and a teacher, whose families open at 18, 19 and 3, before
// this one at 20. Load is stored here as well as on the session, so changing one does not change
// the other.
#define KS_TD_FIELDS_YardDuties(X)                                                                                  \
  X(YardDutyID, Text, Ordinary, "") X(YardDutyAreaID, Text, Ordinary, "") X(YardDutySessionID, Text, Ordinary, "")   \
  X(TeacherID, Text, Ordinary, "") X(Load, Integer, Ordinary, "")
// The add takes TeacherID, the key, before YardDutyAreaID, although the area is declared first.
// With no flag and no reason, the presence of a record is all the information it gives.
#define KS_TD_FIELDS_YardDutyAreaUnavailables(X) X(YardDutyAreaID, Text, Ordinary, "") X(TeacherID, Text, Ordinary, "")

// Rooms and room usage records.
#define KS_TD_FIELDS_Rooms(X)                                                                                       \
  X(RoomID, Text, Ordinary, "") X(Code, Text, Ordinary, "") X(Name, Text, Ordinary, "")                              \
  X(SiteNo, Integer, Ordinary, "") X(Seats, Integer, Ordinary, "") X(Notes, Text, Ordinary, "")
// There is no flag, so a period is freed for the room by removing the record rather than by
// changing a value. The family is keyed by RoomID and opens at 28, after Rooms (6) and Periods
// (17).
#define KS_TD_FIELDS_RoomUnavailables(X)                                                                            \
  X(RoomID, Text, Ordinary, "") X(PeriodID, Text, Ordinary, "") X(Reason, Text, Ordinary, "")
// Priority is Text here but Integer in StudentLessons, so the two are read through different value
// types. The rooms and references of a RUR are held in the two families that open right after it,
// 12 and 13.
#define KS_TD_FIELDS_RURs(X)                                                                                        \
  X(RURID, Text, Ordinary, "") X(Code, Text, Ordinary, "") X(Name, Text, Ordinary, "") X(RURType, Text, Ordinary, "") \
  X(Priority, Text, Ordinary, "")
// ReferenceID is not the key element of any family, so this table does not tell which family it
// points to; code that follows it has to decide that itself. The add sets both ids, RURID first.
#define KS_TD_FIELDS_RURReferences(X) X(RURID, Text, Ordinary, "") X(ReferenceID, Text, Ordinary, "")
// Here the add's argument order, RURID then RoomID, agrees with the declared order. As these are
// the only two fields, a record is complete as soon as it has been added.
#define KS_TD_FIELDS_RURRooms(X) X(RURID, Text, Ordinary, "") X(RoomID, Text, Ordinary, "")

// Students, roll classes, year levels and linked files.
#define KS_TD_FIELDS_YearLevels(X) X(YearLevelID, Text, Ordinary, "") X(Code, Text, Ordinary, "")
// ClassGroups and Timetables refer to a roll class by RollClassID. Students do not: they hold a
// RollClass text instead, so a search for a roll class's users by id misses the students.
#define KS_TD_FIELDS_RollClasses(X)                                                                                 \
  X(RollClassID, Text, Ordinary, "") X(YearLevelID, Text, Ordinary, "") X(Code, Text, Ordinary, "")                  \
  X(Name, Text, Ordinary, "")
// YearLevel, HomeGroup and RollClass are plain texts, not ids, so a renamed roll class or year
// level does not reach students through a key. The surname is FamilyName here but LastName in
// Teachers, which matters to code that handles both by element name.
#define KS_TD_FIELDS_Students(X)                                                                                    \
  X(StudentID, Text, Ordinary, "") X(FirstName, Text, Ordinary, "") X(PreferredName, Text, Ordinary, "")             \
  X(MiddleName, Text, Ordinary, "") X(FamilyName, Text, Ordinary, "") X(Code, Text, Ordinary, "")                    \
  X(House, Text, Ordinary, "") X(YearLevel, Text, Ordinary, "") X(HomeGroup, Text, Ordinary, "")                     \
  X(RollClass, Text, Ordinary, "") X(BOSCode, Text, Ordinary, "") X(Email, Text, Ordinary, "")                       \
  X(Gender, Text, Ordinary, "") X(WCSet, Text, Ordinary, "") X(SpareField1, Text, Ordinary, "")                      \
  X(SpareField2, Text, Ordinary, "") X(SpareField3, Text, Ordinary, "")
// LessonID is present but the index key is StudentID, so the add sets StudentID and LessonID needs
// its own setter. CourseID, ClassCode and RollClassCode may each be absent, so a reader cannot
// expect a lesson to name a course.
#define KS_TD_FIELDS_StudentLessons(X)                                                                              \
  X(LessonID, Text, Ordinary, "") X(StudentID, Text, Ordinary, "") X(CourseID, Text, OptionalEmptySafe, "")          \
  X(LessonType, Text, Ordinary, "") X(ClassCode, Text, OptionalEmptySafe, "")                                       \
  X(RollClassCode, Text, OptionalEmptySafe, "") X(Priority, Integer, Ordinary, "")
// Lines is a single Text element, neither a number nor a collection of child elements, so any
// structure inside it is invisible to the binding and has to be handled by the code that reads it.
#define KS_TD_FIELDS_StudentFiles(X)                                                                                \
  X(StudentFileID, Text, Ordinary, "") X(FileName, Text, Ordinary, "") X(Lines, Text, Ordinary, "")
// The collection is ComparisonFiles, but its mapper and add stems are CompareFile, so the
// operation is AddCompareFile while the root getter is Get_ComparisonFiles. Weight may be absent
// from a record; the test that links a file expects it to get a weight of 10.
#define KS_TD_FIELDS_ComparisonFiles(X)                                                                             \
  X(ComparisonFileID, Text, Ordinary, "") X(FileName, Text, Ordinary, "") X(Weight, Integer, Optional, "")

// The file-level settings.
#define KS_TD_SETTINGS_FIELDS(S)                                                                                    \
  S(ProposedTeacherLoad, Integer, Ordinary, Value, "0") S(MoveBetweenSites, Boolean, Ordinary, Value, "false")       \
  S(TimetableNotice, Text, Ordinary, Value, "") S(Lopsided, Boolean, Ordinary, Value, "false")                       \
  S(Allocation, DateTime, Ordinary, Value, "0") S(Blocking, DateTime, Ordinary, Value, "0")                          \
  S(MaxDaySpread, Boolean, Ordinary, Value, "false") S(DateModified, DateTime, Ordinary, Value, "0")                 \
  S(Successive2Periods, Boolean, Ordinary, Value, "false") S(Successive3Periods, Boolean, Ordinary, Value, "false")  \
  S(ConsecutivePeriods, Integer, Ordinary, Value, "0") S(PeriodsTeachersOff, Integer, Ordinary, Value, "0")          \
  S(DefaultSuffixLength, Integer, Ordinary, Value, "1") S(LoadMinutes, Integer, Ordinary, Value, "0")                \
  S(SiteNo, Integer, Ordinary, Value, "1") S(TeacherSpareFieldTitle1, Text, Ordinary, Value, "")                     \
  S(TeacherSpareFieldTitle2, Text, Ordinary, Value, "") S(TeacherSpareFieldTitle3, Text, Ordinary, Value, "")        \
  S(StudentSpareFieldTitle1, Text, Ordinary, Value, "") S(StudentSpareFieldTitle2, Text, Ordinary, Value, "")        \
  S(StudentSpareFieldTitle3, Text, Ordinary, Value, "") S(OptionSpareFieldTitle, Text, Ordinary, Value, "")          \
  S(DOStartDate, DateTime, Ordinary, Now, "") S(DOLastPublishFolder, Text, OptionalEmptySafe, None, "")              \
  S(QVLastPublishFolder, Text, Optional, None, "")
