/*
 * Holds the daily document's format as X-macro lists that produce no code until another macro is
 * passed into them. The family lists give one row per collection, and each collection's field list
 * is found by pasting its name onto KS_DO_FIELDS_, so the two names must agree letter for letter.
 * The binding expands the same rows several times, into interfaces, enums and information tables,
 * and uses an enum value as the index into the matching table. Rows and columns are therefore
 * order-sensitive: a column added to a list must be added to every macro that is passed to it.
 */
#pragma once
// The daily document (*.dof9, and its published copy *.pdof9) in one table: its families and the fields of
// each. The binding's typed interfaces and the daily mapper's indexes and add operations are made from these
// lines, and the daily file's reader and writer work from them too, so a family or a field is declared here
// once.
//
// KS_DO_FAMILIES(FAMILY) lists the families under the root ("Dates" apart) in the order the root declares
// them:
//   FAMILY(collection element, item element, mapper stem, add stem, loading order, key element, index kind,
//          add form)
// The mapper stem names the index class and accessor (TBulletinMapper, GetBulletinMapper), the add stem the
// add operation (AddBulletin). The loading order is the order in which the mapper indexes the families, 17
// being "Dates". The add forms: Text (the key text is the key), Number (an integer key, filed under its
// decimal digits), NumberText (a key text read as an integer, filed under the text as given).
//
// KS_DO_DATE_FAMILIES(FAMILY) lists the families of one "Date" element in the order they are indexed:
//   FAMILY(collection element, item element, item interface, mapper stem, add stem, key element, element
//          of a new GUID, index kind, add form)
// The add forms: Key (the key text is written into the key element), Given (a key text, a new GUID when it
// is empty, written nowhere), None (a new GUID, written nowhere). A family without key element files the
// items of a loaded date under new GUIDs.
//
// KS_DO_FIELDS_<collection>(X) lists an item's fields in the order the writer creates them:
//   X(property, type, accessor kind, default of an optional field, writing)
// The property is the element's name ("Type_" stands for "Type"). Text fields read a missing element as "";
// a typed Ordinary field is required: missing or empty, it cannot be read. The fields later versions added
// read their default while missing (OptionalDefault). Writing: Written, or NotWritten for the elements the
// writer never creates (known and kept, read at most from older files); those come last.

#define KS_DO_FAMILIES(FAMILY)                                                                                     \
  FAMILY(CycleDates, CycleDate, CycleDates, CycleDate, 2, "Type", Complex, NumberText)                              \
  FAMILY(TeacherAbsenceReasons, TeacherAbsenceReason, TeacherAbsenceReason, TeacherAbsenceReason, 3,                 \
         "TeacherAbsenceReasonID", Simple, Text)                                                                    \
  FAMILY(CancelReasons, CancelReason, CancelReason, CancelReason, 4, "CancelReasonID", Simple, Text)                 \
  FAMILY(RoomAvailabilityReasons, RoomAvailabilityReason, RoomAvailabilityReason, RoomAvailabilityReason, 19,        \
         "RoomAvailablityReasonID", Simple, Text)                                                                   \
  FAMILY(UnsupervisedClasses, UnsupervisedClasses, UnsupervisedClass, UnsupervisedClass, 6, "ClassCode", Complex,    \
         Text)                                                                                                      \
  FAMILY(EmergencyTeachers, EmergencyTeacher, EmergencyTeacher, EmergencyTeacher, 7, "EmergencyTeacherID", Simple,   \
         Text)                                                                                                      \
  FAMILY(Bulletins, Bulletin, Bulletin, Bulletin, 5, "BulletinID", Simple, Text)                                     \
  FAMILY(CalendarActivities, CalendarActivity, CalendarActivity, CalendarActivity, 8, "CalendarActivityID", Simple,  \
         Text)                                                                                                      \
  FAMILY(CalendarActivityDays, CalendarActivityDay, CalendarActivityDay, CalendarActivityDay, 9,                     \
         "CalendarActivityID", Complex, Text)                                                                       \
  FAMILY(CalendarActivityPeriods, CalendarActivityPeriod, CalendarActivityPeriod, CalendarActivityPeriod, 10,        \
         "CalendarActivityDayID", Complex, Text)                                                                    \
  FAMILY(CalendarActivityYardDuties, CalendarActivityYardDuty, CalendarActivityYardDuty, CalendarActivityYardDuty,   \
         11, "CalendarActivityDayID", Complex, Text)                                                                \
  FAMILY(CalendarActivityRollClasses, CalendarActivityRollClass, CalendarActivityRollClass,                          \
         CalendarActivityRollClass, 12, "CalendarActivityID", Complex, Text)                                        \
  FAMILY(CalendarActivityRooms, CalendarActivityRoom, CalendarActivityRoom, CalendarActivityRoom, 13,                \
         "CalendarActivityDayID", Complex, Text)                                                                    \
  FAMILY(CalendarActivityTeachers, CalendarActivityTeacher, CalendarActivityTeacher, CalendarActivityTeacher, 14,    \
         "CalendarActivityDayID", Complex, Text)                                                                    \
  FAMILY(CalendarActivityTeacherRoomLinks, CalendarActivityTeacherRoomLink, CalendarActivityTeacherRoomLink,         \
         CalendarActivityTeacherRoomLink, 15, "CalendarActivityTeacherRoomLinkID", Simple, Text)                    \
  FAMILY(CalendarActivityStudents, CalendarActivityStudent, CalendarActivityStudent, CalendarActivityStudent, 16,    \
         "CalendarActivityTeacherRoomLinkID", Complex, Text)                                                        \
  FAMILY(Notices, Notice, Notice, Notice, 20, "NoticeID", Simple, Text)                                              \
  FAMILY(Teachers, Teacher, TeacherDetails, TeacherDetails, 22, "Code", Simple, Text)                                \
  FAMILY(TeacherArchives, TeacherArchive, TeacherArchive, TeacherArchive, 21, "Code", Simple, Text)                  \
  FAMILY(TimetableDays, TimetableDay, TimetableDays, TimetableDay, 18, "Code", Simple, Text)                         \
  FAMILY(StatisticsFiles, StatisticsFile, StatisticsFiles, StatisticsFile, 23, "FileId", Simple, Text)               \
  FAMILY(ValidationPeriods, ValidationPeriod, ValidationPeriods, ValidationPeriod, 1, "ValidationID", Simple, Number)

// The loading order of "Dates" among the families above.
#define KS_DO_DATES_LOADING_ORDER 17

// The position of a row is its loading order here: the binding computes int(TDODateFamily::Coll) +
// 1, so PeriodReplacements, the fourth row, has enum value 3 and loading order 4. Moving a row
// changes both numbers. The item interface is spelled out rather than pasted together, because the
// one of ClassCancellations does not follow its collection's name. A key or GUID element is
// nullptr where the family has none, and DOField then returns no field. The collection and item
// names are also turned into the element names as they stand, so respelling one changes the file
// format.
#define KS_DO_DATE_FAMILIES(FAMILY)                                                                                \
  FAMILY(TeacherAbsences, TeacherAbsence, IXMLTeacherAbsences_TeacherAbsence, TeacherAbsence, TeacherAbsence,       \
         "TeacherCode", "TeacherAbsenceID", Complex, Key)                                                           \
  FAMILY(EmergencyTeacherAvailables, EmergencyTeacherAvailable,                                                     \
         IXMLEmergencyTeacherAvailables_EmergencyTeacherAvailable, EmergencyTeacherAvailable,                       \
         EmergencyTeacherAvailable, "EmergencyTeacherID", "EmergencyTeacherAvailableID", Complex, Key)              \
  FAMILY(EmergencyTeacherYardDutyAvailables, EmergencyTeacherYardDutyAvailable,                                     \
         IXMLEmergencyTeacherYardDutyAvailables_EmergencyTeacherYardDutyAvailable,                                  \
         EmergencyTeacherYardDutyAvailable, EmergencyTeacherYardDutyAvailable, "EmergencyTeacherID",                \
         "EmergencyTeacherYardDutyAvailableID", Complex, Key)                                                       \
  FAMILY(PeriodReplacements, PeriodReplacement, IXMLPeriodReplacements_PeriodReplacement, PeriodReplacement,        \
         PeriodReplacement, nullptr, nullptr, Simple, Given)                                                        \
  FAMILY(YardDutyReplacements, YardDutyReplacement, IXMLYardDutyReplacements_YardDutyReplacement,                   \
         YardDutyReplacement, YardDutyReplacement, nullptr, nullptr, Simple, Given)                                 \
  FAMILY(RoomReplacements, RoomReplacements, IXMLRoomReplacements_RoomReplacements, RoomReplacement,                \
         RoomReplacement, nullptr, nullptr, Simple, None)                                                           \
  FAMILY(RoomEdits, RoomEdit, IXMLRoomEdits_RoomEdit, RoomEdit, RoomEdit, nullptr, nullptr, Simple, None)           \
  FAMILY(LessonCancellations, LessonCancellation, IXMLLessonCancellations_LessonCancellation, LessonCancellation,   \
         LessonCancellation, nullptr, nullptr, Simple, None)                                                        \
  FAMILY(YardDutyCancellations, YardDutyCancellation, IXMLYardDutyCancellations_YardDutyCancellation,               \
         YardDutyCancellation, YardDutyCancellation, nullptr, nullptr, Simple, None)                                \
  FAMILY(LoadAdjustments, LoadAdjustment, IXMLLoadAdjustments_LoadAdjustment, LoadAdjustment, LoadAdjustment,       \
         "TeacherCode", "LoadAdjustmentID", Complex, Key)                                                           \
  FAMILY(RoomAvailables, RoomAvailable, IXMLRoomAvailables_RoomAvailable, RoomAvailables, RoomAvailable,            \
         "RoomCode", nullptr, Complex, Key)                                                                         \
  FAMILY(AttendenceChanges, AttendenceChange, IXMLAttendenceChanges_AttendenceChange, AttendenceChange,             \
         AttendenceChange, "StudentCode", nullptr, Complex, Key)                                                    \
  FAMILY(ClassCancellations, ClassCancellation, IXMLClasscancellation_ClassCancellation, ClassCancellation,         \
         ClassCancellation, nullptr, nullptr, Simple, None)

// The single "Settings" element under the root; every field is written again at each save.
#define KS_DO_FIELDS_Settings(X)                                                                                   \
  X(StartDate, DateTime, Ordinary, "", Written) X(FinishDate, DateTime, OptionalDefault, "0", Written)              \
  X(Continuous, Boolean, Ordinary, "", Written) X(StartDay, Text, Ordinary, "", Written)                            \
  X(UseSunday, Boolean, Ordinary, "", Written) X(UseMonday, Boolean, Ordinary, "", Written)                         \
  X(UseTuesday, Boolean, Ordinary, "", Written) X(UseWednesday, Boolean, Ordinary, "", Written)                     \
  X(UseThursday, Boolean, Ordinary, "", Written) X(UseFriday, Boolean, Ordinary, "", Written)                       \
  X(UseSaturday, Boolean, Ordinary, "", Written) X(EmergencyTeacherSpareFieldName1, Text, Ordinary, "", Written)    \
  X(EmergencyTeacherSpareFieldName2, Text, Ordinary, "", Written)                                                  \
  X(EmergencyTeacherSpareFieldName3, Text, Ordinary, "", Written) X(EmergencyTeacherName, Text, Ordinary, "", Written) \
  X(ActiveDate, DateTime, OptionalDefault, "0", Written) X(ArchivePath, Text, Ordinary, "", Written)

// The families under the root.
// A cycle date: 1 cycle start, 2 closure, 3 a day set by hand (its date and day in "DateDay"), 4 a restart
// of the day sequence.
#define KS_DO_FIELDS_CycleDates(X)                                                                                 \
  X(Type_, Integer, Ordinary, "", Written) X(Date, DateTime, OptionalDefault, "0", Written)                         \
  X(DayNo, Integer, Ordinary, "", Written) X(Week, Integer, Ordinary, "", NotWritten)
// "DateDay" of a cycle date of kind 3.
#define KS_DO_FIELDS_DateDay(X)                                                                                    \
  X(Date, DateTime, Ordinary, "", Written) X(DayIndex, Integer, Ordinary, "", Written)                              \
  X(CycleNo, Integer, Ordinary, "", Written)
// This family is listed last under the root but has loading order 1, so it is indexed before all
// the others. Its key is the only one added as a number: a key of 7 is filed under the text "7".
// All four fields are typed and Ordinary, so an item is readable in full only when each of them is
// present and not empty.
#define KS_DO_FIELDS_ValidationPeriods(X)                                                                          \
  X(ValidationID, Integer, Ordinary, "", Written) X(DayNo, Integer, Ordinary, "", Written)                          \
  X(IsPeriod, Boolean, Ordinary, "", Written) X(TimeframeNo, Integer, Ordinary, "", Written)
// Records of a teacher's absence name one of these items through their own TeacherAbsenceReasonID.
// Counted is a Boolean here, while the field of the same name in TeacherAbsences is an Integer.
// DOFieldText therefore gives "true" or "false" for this one and digits for the other, and the two
// texts cannot be compared directly. Counted is also the only field here whose absence makes a
// read fail.
#define KS_DO_FIELDS_TeacherAbsenceReasons(X)                                                                      \
  X(TeacherAbsenceReasonID, Text, Ordinary, "", Written) X(Code, Text, Ordinary, "", Written)                       \
  X(Name, Text, Ordinary, "", Written) X(Counted, Boolean, Ordinary, "", Written)
// All three fields are texts, so a missing element reads as "" and never as an error; a caller
// that needs a key has to test for the empty text itself. Both LessonCancellations and
// YardDutyCancellations have a CancelReasonID of their own, which is why this family is indexed,
// with order 4, well before the dates with order 17.
#define KS_DO_FIELDS_CancelReasons(X)                                                                              \
  X(CancelReasonID, Text, Ordinary, "", Written) X(Code, Text, Ordinary, "", Written) X(Name, Text, Ordinary, "", Written)
// The key element is spelled RoomAvailablityReasonID, and the family row and RoomAvailables use
// the same spelling. DOField looks a field up by its element name, so the key text in the family
// row and the property here must stay identical. CalendarActivities has a differently spelled
// field, RoomAvailabilityReasonID, so neither name can be replaced by the other across the tables.
#define KS_DO_FIELDS_RoomAvailabilityReasons(X)                                                                    \
  X(RoomAvailablityReasonID, Text, Ordinary, "", Written) X(Code, Text, Ordinary, "", Written)                      \
  X(Name, Text, Ordinary, "", Written)
// Collection and item share one element name, so the item interface becomes
// IXMLUnsupervisedClasses_UnsupervisedClasses and the elements nest as UnsupervisedClasses within
// UnsupervisedClasses. The mapper and add stems are singular all the same. ClassGroupRowID is
// marked as a later field, but its default is the empty text, so a missing one reads just as a
// missing Ordinary text does. The index goes by ClassCode alone; RollClassCode and ClassGroupRowID
// take no part in the key.
#define KS_DO_FIELDS_UnsupervisedClasses(X)                                                                        \
  X(ClassCode, Text, Ordinary, "", Written) X(RollClassCode, Text, Ordinary, "", Written)                           \
  X(ClassGroupRowID, Text, OptionalDefault, "", Written)
// Priority is the only field that is not a text, and so the only one that can fail to be read: an
// item without Phone gives "", while an item without Priority gives a conversion error.
// EmergencyTeacherID, not Code, is the key, and it is also the key element of the two availability
// families of a date. Changing a teacher's Code therefore leaves those records attached, while
// changing the ID would detach them.
#define KS_DO_FIELDS_EmergencyTeachers(X)                                                                          \
  X(EmergencyTeacherID, Text, Ordinary, "", Written) X(Code, Text, Ordinary, "", Written)                           \
  X(FirstName, Text, Ordinary, "", Written) X(MiddleName, Text, Ordinary, "", Written)                              \
  X(LastName, Text, Ordinary, "", Written) X(Salutation, Text, Ordinary, "", Written)                               \
  X(Email, Text, Ordinary, "", Written) X(Address, Text, Ordinary, "", Written) X(Suburb, Text, Ordinary, "", Written) \
  X(State, Text, Ordinary, "", Written) X(Postcode, Text, Ordinary, "", Written) X(Phone, Text, Ordinary, "", Written) \
  X(Mobile, Text, Ordinary, "", Written) X(OtherPhone, Text, Ordinary, "", Written)                                 \
  X(Priority, Integer, Ordinary, "", Written) X(Notes, Text, Ordinary, "", Written)                                 \
  X(SpareField1, Text, Ordinary, "", Written) X(SpareField2, Text, Ordinary, "", Written)                           \
  X(SpareField3, Text, Ordinary, "", Written)
// This family shows why list position and loading order must not be mixed up. It is the seventh
// row under the root, so TDOFamily::Bulletins is 6 and DOFamilyInfo reads kDOFamilies[6], yet its
// loading order is 5. Using the loading order as an index would pick EmergencyTeachers instead.
// IsBulletin and NewPage are required Booleans, so a new item needs both set before it can be read
// back in full.
#define KS_DO_FIELDS_Bulletins(X)                                                                                  \
  X(BulletinID, Text, Ordinary, "", Written) X(Heading, Text, Ordinary, "", Written)                                \
  X(FileName, Text, Ordinary, "", Written) X(IsBulletin, Boolean, Ordinary, "", Written)                            \
  X(NewPage, Boolean, Ordinary, "", Written)
// The calendar activities, kept flat: the activities, and eight families naming an activity, one of its days
// or one of its teacher-room links by GUID. ActivityType: 0 teacher, 1 student, 2 room, 3 emergency teacher.
#define KS_DO_FIELDS_CalendarActivities(X)                                                                         \
  X(CalendarActivityID, Text, Ordinary, "", Written) X(ActivityType, Integer, Ordinary, "", Written)                \
  X(Code, Text, Ordinary, "", Written) X(Name, Text, Ordinary, "", Written)                                         \
  X(AbsenceReasonID, Text, Ordinary, "", Written) X(RoomAvailabilityReasonID, Text, Ordinary, "", Written)          \
  X(TeachersAbsent, Boolean, Ordinary, "", Written) X(RoomsUnavailable, Boolean, Ordinary, "", Written)             \
  X(CancelLessons, Boolean, Ordinary, "", Written) X(CancelMRCGs, Boolean, Ordinary, "", Written)                   \
  X(CancelComposites, Boolean, Ordinary, "", Written) X(LessonCancelReasonID, Text, Ordinary, "", Written)          \
  X(Available, Boolean, Ordinary, "", Written) X(Note, Text, Ordinary, "", Written)                                 \
  X(TimetableID, Text, Ordinary, "", NotWritten) X(RoomsNeeded, Integer, Ordinary, "", NotWritten)
// The index goes by the activity's ID, the first field, and not by the day's own
// CalendarActivityDayID. That second ID is what the periods, yard duties, rooms and teachers of a
// calendar activity use as their key, so it must be kept when a day is copied or saved.
// CancelMRCGs and RoomsNeeded are typed, Ordinary and not written: in a document made by the
// writer they are missing and reading them fails, so code that wants them from older files must
// check for their presence first.
#define KS_DO_FIELDS_CalendarActivityDays(X)                                                                       \
  X(CalendarActivityID, Text, Ordinary, "", Written) X(CalendarActivityDayID, Text, Ordinary, "", Written)          \
  X(Date, DateTime, Ordinary, "", Written) X(AddTeachers, Integer, Ordinary, "", Written)                           \
  X(AddRooms, Integer, Ordinary, "", Written) X(DayCode, Text, Ordinary, "", NotWritten)                            \
  X(CancelMRCGs, Boolean, Ordinary, "", NotWritten) X(RoomsNeeded, Integer, Ordinary, "", NotWritten)
// The key names a day, so the way from an activity to its periods goes through
// CalendarActivityDays. A missing PeriodNo or TimeframeOrderNo reads as -1, which tells an absent
// number apart from a real 0: an item holding only PeriodCode gives -1 and -1, and the code is
// then all that places it. The default covers a missing element only because of OptionalDefault;
// as an Ordinary Integer the same item would fail.
#define KS_DO_FIELDS_CalendarActivityPeriods(X)                                                                    \
  X(CalendarActivityDayID, Text, Ordinary, "", Written) X(PeriodCode, Text, Ordinary, "", Written)                  \
  X(PeriodNo, Integer, OptionalDefault, "-1", Written) X(TimeframeOrderNo, Integer, OptionalDefault, "-1", Written)
// PeriodCode is read only from files without PeriodNo.
#define KS_DO_FIELDS_CalendarActivityYardDuties(X)                                                                 \
  X(CalendarActivityDayID, Text, Ordinary, "", Written) X(YardDutySessionCode, Text, Ordinary, "", Written)         \
  X(Precedes, Boolean, Ordinary, "", Written) X(SessionNo, Integer, Ordinary, "", Written)                          \
  X(PeriodNo, Integer, OptionalDefault, "-1", Written) X(TimeframeOrderNo, Integer, OptionalDefault, "-1", Written)  \
  X(PeriodCode, Text, Ordinary, "", NotWritten)
// Roll classes hang on the activity itself, unlike the periods, yard duties, rooms and teachers,
// whose key is one of its days. Looking them up with a CalendarActivityDayID would find nothing,
// and one entry holds for the activity whatever its number of days. Both fields are texts, so an
// incomplete item reads as "" rather than failing.
#define KS_DO_FIELDS_CalendarActivityRollClasses(X)                                                                \
  X(CalendarActivityID, Text, Ordinary, "", Written) X(RollClassCode, Text, Ordinary, "", Written)
// One item pairs a single day with a single room, so a room used on three days of an activity
// takes three items. The day's ID is the key and may repeat, which is why the family row asks for
// a Complex index. The days are indexed with order 9 and these items with order 13, so the day an
// item names has already been indexed by then.
#define KS_DO_FIELDS_CalendarActivityRooms(X)                                                                      \
  X(CalendarActivityDayID, Text, Ordinary, "", Written) X(RoomCode, Text, Ordinary, "", Written)
// RoomCodeLink is kept for reading only: the pairing of a teacher with a room is written in
// CalendarActivityTeacherRoomLinks. As a text it reads "" when missing, so it can be read from any
// document without a check, unlike the typed fields that are not written. It stays at the end
// because the fields the writer never creates follow those it does.
#define KS_DO_FIELDS_CalendarActivityTeachers(X)                                                                   \
  X(CalendarActivityDayID, Text, Ordinary, "", Written) X(TeacherCode, Text, Ordinary, "", Written)                 \
  X(RoomCodeLink, Text, Ordinary, "", NotWritten)
// A link has an ID of its own and is indexed by it, because the students refer to single links
// rather than to a day. For that reason the links have loading order 15 and the students 16. A
// link carries both the day's ID and the activity's ID, so it can be traced to either without a
// search through the days; code that moves a link to another activity has to change both.
#define KS_DO_FIELDS_CalendarActivityTeacherRoomLinks(X)                                                           \
  X(CalendarActivityTeacherRoomLinkID, Text, Ordinary, "", Written)                                                \
  X(CalendarActivityDayID, Text, Ordinary, "", Written) X(CalendarActivityID, Text, Ordinary, "", Written)          \
  X(TeacherCodeLink, Text, Ordinary, "", Written) X(RoomCodeLink, Text, Ordinary, "", Written)
// The key is a teacher-room link's GUID, or the day's for a student of the day without a link.
#define KS_DO_FIELDS_CalendarActivityStudents(X)                                                                   \
  X(CalendarActivityTeacherRoomLinkID, Text, Ordinary, "", Written) X(StudentCode, Text, Ordinary, "", Written)     \
  X(ArchiveTimetableReference, Text, Ordinary, "", Written) X(ArchiveErrorType, Integer, Ordinary, "", Written)
// The element name Notice occurs at two levels: the item is Notice, and its text is a child
// element that is also called Notice, giving the path Notices, Notice, Notice. A search by name
// alone that does not stop at the right level could take one for the other. Date is the only
// required value; a missing heading ID or text reads as "".
#define KS_DO_FIELDS_Notices(X)                                                                                    \
  X(NoticeID, Text, Ordinary, "", Written) X(Notice, Text, Ordinary, "", Written) X(Date, DateTime, Ordinary, "", Written)
// The mapper and add stems are TeacherDetails, although the elements are Teachers and Teacher, so
// the add operation is AddTeacherDetails while the item interface is IXMLTeachers_Teacher. Items
// are found by Code, with no GUID. The eligibility flag and the four numbers are required: a
// teacher without a limit must still have the element filled in, since an empty CycleLimit is an
// error and not a zero. The same nine fields also occur in TeacherArchives, which is indexed just
// before this family.
#define KS_DO_FIELDS_Teachers(X)                                                                                   \
  X(Code, Text, Ordinary, "", Written) X(Eligible, Boolean, Ordinary, "", Written)                                  \
  X(Priority, Integer, Ordinary, "", Written) X(Uncounted, Integer, Ordinary, "", Written)                          \
  X(CycleLimit, Integer, Ordinary, "", Written) X(OverallLimit, Integer, Ordinary, "", Written)                     \
  X(Phone, Text, Ordinary, "", Written) X(Mobile, Text, Ordinary, "", Written) X(OtherPhone, Text, Ordinary, "", Written)
// TeacherID is never written: a reader that finds none gives the teacher a new GUID.
#define KS_DO_FIELDS_TeacherArchives(X)                                                                            \
  X(Code, Text, Ordinary, "", Written) X(FirstName, Text, Ordinary, "", Written)                                    \
  X(MiddleName, Text, Ordinary, "", Written) X(LastName, Text, Ordinary, "", Written)                               \
  X(Salutation, Text, Ordinary, "", Written) X(DaysUnavailable, Integer, Ordinary, "", Written)                     \
  X(PeriodsUnavailable, Integer, Ordinary, "", Written) X(ProposedLoad, Integer, Ordinary, "", Written)             \
  X(ActualLoad, Integer, Ordinary, "", Written) X(FinalLoad, Integer, Ordinary, "", Written)                        \
  X(ConsecutivePeriods, Boolean, Ordinary, "", Written) X(MaxYardDutyLoad, Integer, Ordinary, "", Written)          \
  X(PeriodsOff, Boolean, Ordinary, "", Written) X(Email, Text, Ordinary, "", Written)                               \
  X(SpareField1, Text, Ordinary, "", Written) X(SpareField2, Text, Ordinary, "", Written)                           \
  X(SpareField3, Text, Ordinary, "", Written) X(Eligible, Boolean, Ordinary, "", Written)                           \
  X(Priority, Integer, Ordinary, "", Written) X(Uncounted, Integer, Ordinary, "", Written)                          \
  X(CycleLimit, Integer, Ordinary, "", Written) X(OverallLimit, Integer, Ordinary, "", Written)                     \
  X(Phone, Text, Ordinary, "", Written) X(Mobile, Text, Ordinary, "", Written) X(OtherPhone, Text, Ordinary, "", Written) \
  X(TeacherID, Text, Ordinary, "", NotWritten) X(ProposedAllotment, Integer, Ordinary, "", NotWritten)
// Indexed by Code with loading order 18, directly after the dates. The mapper stem is plural and
// the add stem singular, so the index goes by TimetableDays and the add operation is
// AddTimetableDay. Neither field can fail to be read.
#define KS_DO_FIELDS_TimetableDays(X) X(Code, Text, Ordinary, "", Written) X(Name, Text, Ordinary, "", Written)
// The key element is FileId with a small d, where most keys here end in ID; XML names are
// case-sensitive, so the spelling has to match the family row exactly. StartDate and EndDate have
// no default, so an item with an open end cannot be expressed by leaving the element out. With
// loading order 23 this is the last family to be indexed.
#define KS_DO_FIELDS_StatisticsFiles(X)                                                                            \
  X(FileId, Text, Ordinary, "", Written) X(FileName, Text, Ordinary, "", Written)                                   \
  X(StartDate, DateTime, Ordinary, "", Written) X(EndDate, DateTime, Ordinary, "", Written)                         \
  X(FileType, Text, Ordinary, "", Written)

// A "Date" element's own values.
#define KS_DO_FIELDS_Dates(X)                                                                                      \
  X(Date, DateTime, Ordinary, "", Written) X(DateString, Text, Ordinary, "", Written) X(Day, Text, Ordinary, "", Written) \
  X(TimetableID, Text, Ordinary, "", NotWritten)

// The families of one date. Every record but a class cancellation carries the path of the published
// timetable it was written against and the reason it no longer matched one (0 when it did).
#define KS_DO_FIELDS_TeacherAbsences(X)                                                                            \
  X(TeacherAbsenceID, Text, Ordinary, "", Written) X(TeacherCode, Text, Ordinary, "", Written)                      \
  X(SessionNo, Integer, Ordinary, "", Written) X(Precedes, Boolean, OptionalDefault, "false", Written)              \
  X(IsYardDuty, Integer, OptionalDefault, "-1", Written) X(PeriodCode, Text, Ordinary, "", Written)                 \
  X(PeriodNo, Integer, OptionalDefault, "-1", Written) X(TeacherAbsenceReasonID, Text, Ordinary, "", Written)       \
  X(Counted, Integer, Ordinary, "", Written) X(Load, Integer, Ordinary, "", Written)                                \
  X(ArchiveTimetableReference, Text, Ordinary, "", Written) X(ArchiveErrorType, Integer, Ordinary, "", Written)     \
  X(TimeframeOrderNo, Integer, OptionalDefault, "-1", Written)
// An added item gets its RoomCode from the key text but no GUID, since the family row names no
// element for one; RoomAvailableID is only known from reading and is never created. An item may
// concern a period or a yard duty, and the fields of both are in one record. Precedes and
// SessionNo are required either way: a missing Precedes fails here, while in TeacherAbsences it
// reads as false. An item for a period must therefore still carry both.
#define KS_DO_FIELDS_RoomAvailables(X)                                                                             \
  X(RoomCode, Text, Ordinary, "", Written) X(PeriodCode, Text, Ordinary, "", Written)                               \
  X(PeriodNo, Integer, OptionalDefault, "-1", Written) X(YardDutyCode, Text, Ordinary, "", Written)                 \
  X(Precedes, Boolean, Ordinary, "", Written) X(SessionNo, Integer, Ordinary, "", Written)                          \
  X(TimeframeOrderNo, Integer, OptionalDefault, "-1", Written) X(RoomAvailablityReasonID, Text, Ordinary, "", Written) \
  X(Available, Boolean, Ordinary, "", Written) X(ArchiveTimetableReference, Text, Ordinary, "", Written)            \
  X(ArchiveErrorType, Integer, Ordinary, "", Written) X(RoomAvailableID, Text, Ordinary, "", NotWritten)
// There is no key element, so the items of a loaded date are filed under new GUIDs. Such a key
// holds only for the loaded document: after saving and loading again the same item has another
// one, and it must not be stored elsewhere as a reference. The field YardDutyCancellation has the
// same name as the item element that contains it; it is never created and reads "" when missing.
#define KS_DO_FIELDS_YardDutyCancellations(X)                                                                      \
  X(AreaName, Text, Ordinary, "", Written) X(PeriodCode, Text, Ordinary, "", Written)                               \
  X(PeriodNo, Integer, OptionalDefault, "-1", Written) X(Precedes, Boolean, Ordinary, "", Written)                  \
  X(YardDutyCode, Text, Ordinary, "", Written) X(SessionNo, Integer, Ordinary, "", Written)                         \
  X(TeacherCode, Text, Ordinary, "", Written) X(CancelReasonID, Text, Ordinary, "", Written)                        \
  X(ArchiveTimetableReference, Text, Ordinary, "", Written) X(ArchiveErrorType, Integer, Ordinary, "", Written)     \
  X(TimeframeOrderNo, Integer, OptionalDefault, "-1", Written) X(YardDutyCancellation, Text, Ordinary, "", NotWritten)
// IsComposites is reached as IsComposite too; ArchiveErrorType reads 0 whatever its text.
#define KS_DO_FIELDS_PeriodReplacements(X)                                                                         \
  X(PeriodReplacementID, Text, Ordinary, "", Written) X(RollClassCode, Text, Ordinary, "", Written)                 \
  X(ClassCode, Text, Ordinary, "", Written) X(ClassGroupRowID, Text, Ordinary, "", Written)                         \
  X(PeriodCode, Text, Ordinary, "", Written) X(PeriodNo, Integer, OptionalDefault, "-1", Written)                   \
  X(ReplacementTeacherCode, Text, Ordinary, "", Written) X(Load, Integer, Ordinary, "", Written)                    \
  X(Count, Integer, Ordinary, "", Written) X(InLieu, Integer, Ordinary, "", Written)                                \
  X(Notes, Text, Ordinary, "", Written) X(Index, Real, Ordinary, "", Written)                                       \
  X(NotRequired, Boolean, Ordinary, "", Written) X(DuplicateReplacementID, Text, Ordinary, "", Written)             \
  X(ActivityCode, Text, Ordinary, "", Written) X(ReferenceTeacherCode, Text, Ordinary, "", Written)                 \
  X(IsComposites, Boolean, OptionalDefault, "false", Written) X(ArchiveTimetableReference, Text, Ordinary, "", Written) \
  X(ArchiveErrorType, Integer, OptionalFailSafe, "0", Written)                                                     \
  X(TimeframeOrderNo, Integer, OptionalDefault, "-1", Written)
// The key given when an item is added is not written, and the family has no key element, so
// YardDutyReplacementID is an ordinary field that the caller has to set. After loading, the index
// key is a new GUID and not this ID. Index is the one Real in the table, and DOFieldText returns
// it in the file's own encoding rather than as a formatted number. ArchiveErrorType is strict
// here: a text that is not a number fails, where the same text in PeriodReplacements reads as 0.
#define KS_DO_FIELDS_YardDutyReplacements(X)                                                                       \
  X(YardDutyReplacementID, Text, Ordinary, "", Written) X(YardDutyCode, Text, Ordinary, "", Written)                \
  X(PeriodCode, Text, Ordinary, "", Written) X(PeriodNo, Integer, OptionalDefault, "-1", Written)                   \
  X(Precedes, Boolean, Ordinary, "", Written) X(SessionNo, Integer, Ordinary, "", Written)                          \
  X(ReplacementTeacherCode, Text, Ordinary, "", Written) X(Load, Integer, Ordinary, "", Written)                    \
  X(Count, Integer, Ordinary, "", Written) X(InLieu, Integer, Ordinary, "", Written)                                \
  X(Notes, Text, Ordinary, "", Written) X(Index, Real, Ordinary, "", Written)                                       \
  X(NotRequired, Boolean, Ordinary, "", Written) X(ActivityCode, Text, Ordinary, "", Written)                       \
  X(ReferenceTeacherCode, Text, Ordinary, "", Written) X(DuplicateReplacementID, Text, Ordinary, "", Written)       \
  X(ArchiveTimetableReference, Text, Ordinary, "", Written) X(ArchiveErrorType, Integer, Ordinary, "", Written)     \
  X(TimeframeOrderNo, Integer, OptionalDefault, "-1", Written) X(TeacherAbsenceReasonID, Text, Ordinary, "", NotWritten)
// SessionNo is -1 for a period, which then has no Precedes.
#define KS_DO_FIELDS_RoomReplacements(X)                                                                           \
  X(PeriodCode, Text, Ordinary, "", Written) X(PeriodNo, Integer, OptionalDefault, "-1", Written)                   \
  X(SessionNo, Integer, Ordinary, "", Written) X(ClassCode, Text, Ordinary, "", Written)                            \
  X(ClassGroupRowID, Text, Ordinary, "", Written) X(YardDutyCode, Text, Ordinary, "", Written)                      \
  X(Precedes, Boolean, Ordinary, "", Written) X(ReplacementRoomCode, Text, Ordinary, "", Written)                   \
  X(TimeframeOrderNo, Integer, OptionalDefault, "-1", Written) X(TimetabledRoomCode, Text, Ordinary, "", Written)   \
  X(Notes, Text, Ordinary, "", Written) X(IsComposite, Boolean, OptionalDefault, "false", Written)                  \
  X(ArchiveTimetableReference, Text, Ordinary, "", Written) X(ArchiveErrorType, Integer, Ordinary, "", Written)     \
  X(DayActivityKeyId, Text, Ordinary, "", NotWritten)
// Only periods can be described here, as there is no yard duty code, session number or Precedes; a
// room changed for a yard duty belongs in RoomReplacements, which has them. An item has no ID of
// its own, so it is recognised by its class, roll class and period fields. When PeriodNo is
// missing it reads as -1, and PeriodCode is then what remains to find the period.
#define KS_DO_FIELDS_RoomEdits(X)                                                                                  \
  X(ClassCode, Text, Ordinary, "", Written) X(ClassGroupRowID, Text, Ordinary, "", Written)                         \
  X(RollClassCode, Text, Ordinary, "", Written) X(PeriodCode, Text, Ordinary, "", Written)                          \
  X(PeriodNo, Integer, OptionalDefault, "-1", Written) X(ReplacementRoomCode, Text, Ordinary, "", Written)          \
  X(ArchiveTimetableReference, Text, Ordinary, "", Written) X(ArchiveErrorType, Integer, Ordinary, "", Written)     \
  X(TimeframeOrderNo, Integer, OptionalDefault, "-1", Written)
// The counterpart of YardDutyCancellations for lessons, with the class fields in place of the area
// and the duty. A field that the writer is to create belongs before YardDutyCancellation, which is
// not written and stays last. The order matters beyond the file, because kFields and kWriting are
// both made from this list and share their indexes: entry 9 of each is YardDutyCancellation, and
// the first nine entries, 0 to 8, are the written ones.
#define KS_DO_FIELDS_LessonCancellations(X)                                                                        \
  X(ClassCode, Text, Ordinary, "", Written) X(ClassGroupRowID, Text, Ordinary, "", Written)                         \
  X(PeriodCode, Text, Ordinary, "", Written) X(PeriodNo, Integer, OptionalDefault, "-1", Written)                   \
  X(RollClassCode, Text, Ordinary, "", Written) X(CancelReasonID, Text, Ordinary, "", Written)                      \
  X(ArchiveTimetableReference, Text, Ordinary, "", Written) X(ArchiveErrorType, Integer, Ordinary, "", Written)     \
  X(TimeframeOrderNo, Integer, OptionalDefault, "-1", Written) X(YardDutyCancellation, Text, Ordinary, "", NotWritten)
// Adding an item fills two fields: the key text goes into EmergencyTeacherID and a new GUID into
// EmergencyTeacherAvailableID. The index goes by the teacher, so one teacher may have many items
// on a date. PeriodNo is known but not created, so after a save it reads as -1 for every item; the
// period has to be taken from TimeframeOrderNo or PeriodCode, and a value set in PeriodNo is not
// something to rely on.
#define KS_DO_FIELDS_EmergencyTeacherAvailables(X)                                                                 \
  X(EmergencyTeacherAvailableID, Text, Ordinary, "", Written) X(EmergencyTeacherID, Text, Ordinary, "", Written)    \
  X(PeriodCode, Text, Ordinary, "", Written) X(Available, Boolean, Ordinary, "", Written)                           \
  X(ArchiveTimetableReference, Text, Ordinary, "", Written) X(ArchiveErrorType, Integer, Ordinary, "", Written)     \
  X(TimeframeOrderNo, Integer, OptionalDefault, "-1", Written) X(PeriodNo, Integer, OptionalDefault, "-1", NotWritten)
// The choice of period field is the reverse of EmergencyTeacherAvailables: here PeriodNo is
// written and PeriodCode is not, so code shared by the two families cannot take the period from
// the same field in both. Available also stands after ArchiveTimetableReference instead of before
// it. The writer follows this order, so aligning the two lists would change the order of the
// elements in saved files. Precedes and SessionNo are both required to place the duty.
#define KS_DO_FIELDS_EmergencyTeacherYardDutyAvailables(X)                                                         \
  X(EmergencyTeacherYardDutyAvailableID, Text, Ordinary, "", Written)                                              \
  X(EmergencyTeacherID, Text, Ordinary, "", Written) X(YardDutySessionCode, Text, Ordinary, "", Written)            \
  X(Precedes, Boolean, Ordinary, "", Written) X(SessionNo, Integer, Ordinary, "", Written)                          \
  X(PeriodNo, Integer, OptionalDefault, "-1", Written) X(ArchiveTimetableReference, Text, Ordinary, "", Written)    \
  X(Available, Boolean, Ordinary, "", Written) X(ArchiveErrorType, Integer, Ordinary, "", Written)                  \
  X(TimeframeOrderNo, Integer, OptionalDefault, "-1", Written) X(PeriodCode, Text, Ordinary, "", NotWritten)
// No field places an adjustment within the day: there is no period, session or timeframe, so it
// counts for the teacher on the date as a whole. The index goes by TeacherCode, which may repeat,
// and LoadAdjustmentID tells the adjustments of one teacher apart. Load and Count are both
// required, so an adjustment that changes only one of them still needs the other written, as 0 for
// instance.
#define KS_DO_FIELDS_LoadAdjustments(X)                                                                            \
  X(LoadAdjustmentID, Text, Ordinary, "", Written) X(TeacherCode, Text, Ordinary, "", Written)                      \
  X(Load, Integer, Ordinary, "", Written) X(Count, Integer, Ordinary, "", Written) X(Notes, Text, Ordinary, "", Written) \
  X(ArchiveTimetableReference, Text, Ordinary, "", Written) X(ArchiveErrorType, Integer, Ordinary, "", Written)
// Keyed by StudentCode, with no GUID element, so two changes of one student on a date differ only
// in their other fields. The Normal fields say where the student would be and the New fields where
// the student goes. Only one period is written, by NormalPeriodCode and TimeframeOrderNo;
// NewPeriodCode and the two period numbers are read if present, and otherwise give "" and -1. The
// spelling of AttendenceChanges is the element's name in the file and must be kept.
#define KS_DO_FIELDS_AttendenceChanges(X)                                                                          \
  X(StudentCode, Text, Ordinary, "", Written) X(NormalPeriodCode, Text, Ordinary, "", Written)                      \
  X(NormalRollClassCode, Text, Ordinary, "", Written) X(NormalClassCode, Text, Ordinary, "", Written)               \
  X(NormalClassGroupRowID, Text, Ordinary, "", Written) X(NewRollClassCode, Text, Ordinary, "", Written)            \
  X(NewClassCode, Text, Ordinary, "", Written) X(NewClassGroupRowID, Text, Ordinary, "", Written)                   \
  X(ArchiveTimetableReference, Text, Ordinary, "", Written) X(ArchiveErrorType, Integer, Ordinary, "", Written)     \
  X(TimeframeOrderNo, Integer, OptionalDefault, "-1", Written)                                                     \
  X(NormalPeriodNo, Integer, OptionalDefault, "-1", NotWritten) X(NewPeriodCode, Text, Ordinary, "", NotWritten)    \
  X(NewPeriodNo, Integer, OptionalDefault, "-1", NotWritten)
// A summary of the date's cancellations by teacher, for the teacher totals; every field is optional and
// each kind of item writes its own fields.
#define KS_DO_FIELDS_ClassCancellations(X)                                                                         \
  X(TeacherCode, Text, Ordinary, "", Written) X(ClassGroupRowID, Text, Ordinary, "", Written)                       \
  X(ActivityCode, Text, Ordinary, "", Written) X(CancellationReasonID, Text, Ordinary, "", Written)                 \
  X(TimeframeOrderNo, Integer, OptionalDefault, "0", Written) X(YardDutyCode, Text, Ordinary, "", Written)
