#pragma once
// The daily document (*.dof9) in one table: its families and the fields of each. The binding's typed
// interfaces and the daily mapper's indexes and add operations are made from these lines. Only the fields
// the mappers read and write are declared yet.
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
// KS_DO_FIELDS_<collection>(X) lists an item's fields: X(property, type, accessor kind, default).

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

// The families under the root.
#define KS_DO_FIELDS_CycleDates(X) X(Type_, Integer, Ordinary, "")
#define KS_DO_FIELDS_TeacherAbsenceReasons(X) X(TeacherAbsenceReasonID, Text, Ordinary, "")
#define KS_DO_FIELDS_CancelReasons(X) X(CancelReasonID, Text, Ordinary, "")
#define KS_DO_FIELDS_RoomAvailabilityReasons(X) X(RoomAvailablityReasonID, Text, Ordinary, "")
#define KS_DO_FIELDS_UnsupervisedClasses(X) X(ClassCode, Text, Ordinary, "")
#define KS_DO_FIELDS_EmergencyTeachers(X) X(EmergencyTeacherID, Text, Ordinary, "")
#define KS_DO_FIELDS_Bulletins(X) X(BulletinID, Text, Ordinary, "")
#define KS_DO_FIELDS_CalendarActivities(X) X(CalendarActivityID, Text, Ordinary, "")
#define KS_DO_FIELDS_CalendarActivityDays(X) X(CalendarActivityID, Text, Ordinary, "")
#define KS_DO_FIELDS_CalendarActivityPeriods(X) X(CalendarActivityDayID, Text, Ordinary, "")
#define KS_DO_FIELDS_CalendarActivityYardDuties(X) X(CalendarActivityDayID, Text, Ordinary, "")
#define KS_DO_FIELDS_CalendarActivityRollClasses(X) X(CalendarActivityID, Text, Ordinary, "")
#define KS_DO_FIELDS_CalendarActivityRooms(X) X(CalendarActivityDayID, Text, Ordinary, "")
#define KS_DO_FIELDS_CalendarActivityTeachers(X) X(CalendarActivityDayID, Text, Ordinary, "")
#define KS_DO_FIELDS_CalendarActivityTeacherRoomLinks(X) X(CalendarActivityTeacherRoomLinkID, Text, Ordinary, "")
#define KS_DO_FIELDS_CalendarActivityStudents(X) X(CalendarActivityTeacherRoomLinkID, Text, Ordinary, "")
#define KS_DO_FIELDS_Notices(X) X(NoticeID, Text, Ordinary, "")
#define KS_DO_FIELDS_Teachers(X) X(Code, Text, Ordinary, "")
#define KS_DO_FIELDS_TeacherArchives(X) X(Code, Text, Ordinary, "")
#define KS_DO_FIELDS_TimetableDays(X) X(Code, Text, Ordinary, "")
#define KS_DO_FIELDS_StatisticsFiles(X) X(FileId, Text, Ordinary, "")
#define KS_DO_FIELDS_ValidationPeriods(X) X(ValidationID, Integer, Ordinary, "")

// A "Date" element's own values.
#define KS_DO_FIELDS_Dates(X)                                                                                      \
  X(Date, DateTime, Ordinary, "") X(DateString, Text, Ordinary, "") X(Day, Text, Ordinary, "")                      \
  X(TimetableID, Text, Ordinary, "")

// The families of one date.
#define KS_DO_FIELDS_TeacherAbsences(X) X(TeacherAbsenceID, Text, Ordinary, "") X(TeacherCode, Text, Ordinary, "")
#define KS_DO_FIELDS_EmergencyTeacherAvailables(X)                                                                 \
  X(EmergencyTeacherAvailableID, Text, Ordinary, "") X(EmergencyTeacherID, Text, Ordinary, "")
#define KS_DO_FIELDS_EmergencyTeacherYardDutyAvailables(X)                                                         \
  X(EmergencyTeacherYardDutyAvailableID, Text, Ordinary, "") X(EmergencyTeacherID, Text, Ordinary, "")
#define KS_DO_FIELDS_PeriodReplacements(X)
#define KS_DO_FIELDS_YardDutyReplacements(X)
#define KS_DO_FIELDS_RoomReplacements(X)
#define KS_DO_FIELDS_RoomEdits(X)
#define KS_DO_FIELDS_LessonCancellations(X)
#define KS_DO_FIELDS_YardDutyCancellations(X)
#define KS_DO_FIELDS_LoadAdjustments(X) X(LoadAdjustmentID, Text, Ordinary, "") X(TeacherCode, Text, Ordinary, "")
#define KS_DO_FIELDS_RoomAvailables(X) X(RoomCode, Text, Ordinary, "")
#define KS_DO_FIELDS_AttendenceChanges(X) X(StudentCode, Text, Ordinary, "")
#define KS_DO_FIELDS_ClassCancellations(X)
