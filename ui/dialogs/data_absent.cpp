/*
 * Decides whether the data that the current task needs is there, and words the message naming the
 * earlier task that supplies it. Each of TimetableCheck, OptionsCheck and DailyCheck takes a task,
 * sets an absent flag and returns the message; the IfDataAbsent functions use the flag, and the
 * DataAbsentMessage functions pass the text through DataAbsentText. Timetable tests count the
 * module's own lists, while the options and daily tests rest mainly on ModelFacts. A message that
 * starts with a blank is a complete sentence, and any other is a task label that still needs its
 * introduction. IfDataAbsentQV stands apart, with a flag and no message.
 */
#include "ui/dialogs/data_absent.h"

#include "core/in_list.h"
#include "core/model_facts.h"
#include "core/project.h"
#include "ui/frame/task_tree_do.h"
#include "ui/frame/task_tree_so.h"
#include "ui/frame/task_tree_td.h"
#include "timetable/model/band_td.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/day_td.h"
#include "timetable/model/faculty_td.h"
#include "timetable/model/meeting_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/rur_td.h"
#include "timetable/model/student_file_td.h"
#include "timetable/model/student_td.h"
#include "timetable/model/teacher_td.h"
#include "timetable/model/yard_duty_session_td.h"
#include "timetable/model/yard_duty_td.h"

namespace {

// A list that has not been made counts as empty, so the checks can run before the module's lists
// exist.
template <class L>
int CountOf(const L* list) {
  return list ? list->Count() : 0;
}

// What the timetable tests count, from the timetable module's lists.
struct TTimetableCounts {
  // The counts are taken when the object is made and do not follow later changes, so each check is
  // given a new one.
  int days = CountOf(DayTDList);
  int faculties = CountOf(FacultyTDList);
  int facultyGroups = CountOf(FacultyGroupTDList);
  int teachers = CountOf(TeacherTDList);
  int rooms = CountOf(RoomTDList);
  int students = CountOf(StudentTDList);
  int rollClasses = CountOf(RollClassTDList);
  int classGroups = CountOf(ClassGroupTDList);
  int areas = CountOf(YardDutyAreaTDList);
  int yardDuties = CountOf(YardDutyTDList);
  int sessions = CountOf(YardDutySessionTDList);
  int rurs = CountOf(RURTDList);
  int meetings = CountOf(MeetingTDList);
  int bands = CountOf(BandTDList);
  int studentFiles = CountOf(StudentFileTDList);
  int studentFilesPresent = StudentFileTDList ? StudentFileTDList->NoStudentFilesPresent() : 0;
  // Student names alone are not enough: at least one student file must also be present.
  bool StudentData() const { return students > 0 && studentFilesPresent > 0; }
};

// A class of any class group has a faculty tag.
bool IfFacultyTags() {
  // Without class groups there can be no tag. Otherwise the search stops at the first class that
  // has a faculty.
  if (!ClassGroupTDList) return false;
  for (TClassGroupTD* classGroup : ClassGroupTDList->Records()) {
    TOwnedList<TClassTD>* classes = classGroup->GetListClasses();
    for (int i = 0; i < classes->Count(); ++i)
      if (classes->Items(i)->GetFaculty()) return true;
  }
  return false;
}

// The three overloads let a check write L(task) for a task of its own module; the argument's type
// picks the task tree the label comes from.
QString L(TTaskTD ATask) { return BranchLabelFromTaskTD(ATask); }
QString L(TTaskSO ATask) { return BranchLabelFromTaskSO(ATask); }
QString L(TTaskDO ATask) { return BranchLabelFromTaskDO(ATask); }

// The test and the message of a timetable task; absent is false when the data is there.
QString TimetableCheck(TTaskTD task, const TTimetableCounts& c, bool& absent) {
  absent = false;
  // Calling missing() is the one way the flag is raised, so a test that returns without it reports
  // the data as there. The flag is the verdict and not the text, which can be empty while data is
  // absent.
  const auto missing = [&absent](const QString& message) {
    absent = true;
    return message;
  };
  if (task == TIPeriodDetails) return c.days ? QString() : missing(L(TIDayNames));
  // Either kind will do here: faculty groups without faculties still let the task open. With
  // neither, the message sends the user to the faculty names.
  if (task == TIFacultyGroups) return c.faculties || c.facultyGroups ? QString() : missing(L(TIFacultyNames));
  if (task == TIFacultyGroupList) return c.facultyGroups ? QString() : missing(L(TIFacultyGroups));
  if (task == TIMeetings) return c.teachers ? QString() : missing(L(TITeacherNames));
  // Both are needed, but a message names one task only. With neither present it names the
  // teachers, and the faculties are asked for once there are teachers.
  if (In(task, {TITeacherFaculties, TITeachersInFaculties, TITeacherFacultyLoads, TITeacherLoadsOutsideFaculty})) {
    if (c.teachers && c.faculties) return QString();
    return missing(c.teachers ? L(TIFacultyNames) : L(TITeacherNames));
  }
  if (task == TITeacherFacultyGroups) {
    if (c.teachers && c.faculties && c.facultyGroups) return QString();
    // Names the first gap in the order teachers, faculties, faculty groups.
    return missing(!c.teachers ? L(TITeacherNames) : c.faculties ? L(TIFacultyGroups) : L(TIFacultyNames));
  }
  if (In(task, {TIRoomList, TIRURs})) return c.rooms ? QString() : missing(L(TIRoomNames));
  if (task == TIStudentList) return c.StudentData() ? QString() : missing(L(TIStudentFiles));
  if (task == TIClassInformation) return c.rollClasses ? QString() : missing(L(TIRollClassNames));
  if (In(task, {TIClassDetails, TIMRCGs, TIBands, TIAdjacentAllocations, TICompositeClasses,
                TPBlockRollClassAllocations, TPRollClassAllocations, TPGroupsUnavailable, TPEditTimetable,
                TRMasterTimetables, TRClassTimetables, TRIndividualClassTimetables, TRClassFrequencyLists,
                TRClassesMoreOneTeacher, TRClassesMoreOneRoom}))
    return c.classGroups ? QString() : missing(L(TIClassInformation));
  // The tags are searched last, since that walks the classes and has a point only when there are
  // teachers and class groups. Its message starts with a blank and so is shown as it stands.
  if (task == TISameTeacher) {
    if (!c.teachers) return missing(L(TITeacherNames));
    if (!c.classGroups) return missing(L(TIClassInformation));
    if (!IfFacultyTags()) return missing(" No classes have a faculty tag in " + L(TIClassInformation) + ".");
    return QString();
  }
  // The listing compares groups, so a single group counts as absent; the message says so in full
  // instead of naming a task alone.
  if (task == TIGroupsSameColour)
    return c.classGroups >= 2 ? QString()
                              : missing(" Two or more groups need to be entered in " + L(TIClassInformation) +
                                        " for this listing to be relevant.");
  if (task == TIFacultyTags) {
    if (c.teachers && c.faculties && c.classGroups) return QString();
    return missing(!c.teachers ? L(TITeacherNames) : c.faculties ? L(TIClassInformation) : L(TIFacultyNames));
  }
  // With both missing the class information is asked for first, unlike the faculty tests above,
  // which begin with the teachers.
  if (task == TIClassesInFaculty) {
    if (c.classGroups && c.faculties) return QString();
    return missing(c.classGroups ? L(TIFacultyNames) : L(TIClassInformation));
  }
  if (In(task, {TIClassesWithoutTeachers, TIClassesMoreOneTeacher, TPBlockedTeacherAllocations,
                TPTeacherAllocations, TRTeacherTimetables, TRIndividualTeacherTimetables, TRUnscheduledTeachers,
                TRUnscheduledTeachersAllDays, TRTeacherOnOffList, TRTeacherPeriods, TRTeacherLoads})) {
    if (c.teachers && c.classGroups) return QString();
    return missing(!c.teachers ? L(TITeacherNames) : L(TIClassInformation));
  }
  if (task == TIRoomsByFaculty) {
    if (c.rooms && c.faculties) return QString();
    return missing(c.rooms ? L(TIFacultyNames) : L(TIRoomNames));
  }
  // With neither student data nor class groups the message names the student files. The student
  // timetables below need the same data but name the class information first.
  if (In(task, {TIClassesToStudents, TIStudentsToClasses, TIStudentsInCommon, TIStudentClassesSummary})) {
    if (c.StudentData() && c.classGroups) return QString();
    return missing(!c.StudentData() ? L(TIStudentFiles) : L(TIClassInformation));
  }
  if (task == TRStudentTimetables) {
    if (c.StudentData() && c.classGroups) return QString();
    return missing(c.classGroups ? L(TIStudentFiles) : L(TIClassInformation));
  }
  if (task == TIStudentsToBands) {
    // Missing bands are named before anything else, even when there are no student files either.
    if (c.studentFiles && c.studentFilesPresent && c.classGroups && c.bands) return QString();
    if (!c.bands) return missing(L(TIBands));
    return missing(c.StudentData() ? L(TIClassInformation) : L(TIStudentFiles));
  }
  if (task == TIYardDutySessionsAndLoads) {
    if (c.areas && c.days) return QString();
    return missing(!c.areas ? L(TIYardDutyAreaNames) : L(TIDayNames));
  }
  // Yard duties come from the sessions and loads task, which itself needs areas, so missing areas
  // are named first.
  if (task == TIYardDutySessionNames) {
    if (c.areas && c.yardDuties) return QString();
    return missing(c.areas ? L(TIYardDutySessionsAndLoads) : L(TIYardDutyAreaNames));
  }
  if (task == TPTighteningsByRooms) {
    if (c.rollClasses && c.classGroups && c.rooms) return QString();
    return missing(!c.rooms ? L(TIRoomNames) : !c.classGroups ? L(TIClassInformation) : QString());
  }
  // Rooms, roll classes and class groups are all needed, and the first one missing in that order
  // is named.
  if (In(task, {TPBlockedRoomAllocations, TPRoomAllocations, TRRoomTimetables, TRIndividualRoomTimetables,
                TRUnscheduledRooms, TRUnscheduledRoomsAllDays, TRRoomOnOffList})) {
    if (c.rollClasses && c.classGroups && c.rooms) return QString();
    return missing(!c.rooms ? L(TIRoomNames) : !c.rollClasses ? L(TIRollClassNames) : L(TIClassInformation));
  }
  if (In(task, {TPClashMatrix, TPMatchingMatrix, TPMatch3rdRC})) {
    // Two roll classes are enough for the clash and matching matrices, but matching a third one
    // needs three. With two, TPClashMatrix passes this part and TPMatch3rdRC asks for the roll
    // class names.
    const int needed = task == TPMatch3rdRC ? 3 : 2;
    if (c.rollClasses >= needed && c.classGroups) return QString();
    return missing(c.rollClasses < needed ? L(TIRollClassNames) : L(TIClassInformation));
  }
  if (In(task, {TPBlockedMeetingAllocations, TPMeetingAllocations}))
    return c.meetings ? QString() : missing(L(TIMeetings));
  if (In(task, {TPBlockedRURAllocations, TPBlockedRURNumbers, TPRURAllocations, TPRURNumbers}))
    return c.rurs ? QString() : missing(L(TIRURs));
  // The four needs are tested one after another and the first gap is named. With teachers and
  // areas but no yard duties, the user is sent to TIYardDutySessionsAndLoads, and to the session
  // names only after that.
  if (In(task, {TPAllocateYardDuties, TRYardDutyTimetable})) {
    if (!c.teachers) return missing(L(TITeacherNames));
    if (!c.areas) return missing(L(TIYardDutyAreaNames));
    if (!c.yardDuties) return missing(L(TIYardDutySessionsAndLoads));
    if (!c.sessions) return missing(L(TIYardDutySessionNames));
    return QString();
  }
  if (task == TRFacultyTimetables) {
    if (c.faculties && c.classGroups) return QString();
    return missing(c.faculties ? L(TIClassInformation) : L(TIFacultyNames));
  }
  if (task == TRRURTimetables) {
    if (c.rurs && c.classGroups) return QString();
    return missing(c.rurs ? L(TIClassInformation) : L(TIRURs));
  }
  if (task == TRIndividualRollClassTimetables) {
    if (c.rollClasses && c.classGroups) return QString();
    return missing(c.rollClasses ? L(TIClassInformation) : L(TIRollClassNames));
  }
  if (In(task, {TRTeachersAtMeetings, TRMeetingsTimetable})) {
    if (c.teachers && c.meetings) return QString();
    return missing(c.teachers ? L(TIMeetings) : L(TITeacherNames));
  }
  // Stricter than StudentData(): every student file must be present, so two out of three count as
  // absent. With no files at all the two counts are equal, and having students is enough.
  if (task == TRStudentClassesAllocations)
    return c.students && c.studentFilesPresent == c.studentFiles ? QString() : missing(L(TIStudentFiles));
  // The class lists share their last two needs, class groups and student data. They differ in the
  // first, which is teachers, rooms or roll classes according to the task.
  if (In(task, {TRTeacherClassLists, TRRoomClassLists, TRRollClassClassLists, TRAllClassLists})) {
    if (task == TRTeacherClassLists && !c.teachers) return missing(L(TITeacherNames));
    if (task == TRRoomClassLists && !c.rooms) return missing(L(TIRoomNames));
    if ((task == TRRollClassClassLists || task == TRAllClassLists) && !c.rollClasses)
      return missing(L(TIRollClassNames));
    if (!c.classGroups) return missing(L(TIClassInformation));
    if (!c.StudentData()) return missing(L(TIStudentFiles));
    return QString();
  }
  // A task not named above has no prerequisite, so it ends here with the flag still false. A new
  // task that needs data has to be given its own test.
  return QString();
}

// Works like TimetableCheck, with the same flag and message rules, but takes its counts from
// ModelFacts and not from lists.
QString OptionsCheck(TTaskSO task, bool& absent) {
  absent = false;
  const auto missing = [&absent](const QString& message) {
    absent = true;
    return message;
  };
  const int students = TModelFacts::Count(ModelFacts.fStudentsSO);
  const int options = TModelFacts::Count(ModelFacts.fOptionsSO);
  const int classes = TModelFacts::Count(ModelFacts.fClassesSO);
  if (In(task, {SIStudentSort, SIAssignStudentsToSets, SIGenderBalance, SIGlobalChange}))
    return students ? QString() : missing(L(SIStudentNames));
  // Students and options are both needed; with neither, the student names are asked for first.
  if (In(task, {SIStudentPreferencesSummary, SIPreferencesMouse1, SIPreferencesMouse3, SIPreferencesKeyboard,
                SIStudentsNominatingOption, SIStudentsNominatingOptions, SIStudentsPrerequisites})) {
    if (students && options) return QString();
    return missing(students ? L(SIOptionDetails) : L(SIStudentNames));
  }
  if (In(task, {SITallies, SIConflictMatrix, SIOCNotNominated, SIOCNominated, SIViewPrerequisiteOptions,
                SIAddPrerequisites, SIOCMoreThan, SIOCLessThan, SIOCEqual, SIOCResources, SIOCJoins,
                SIOCExclusiveJoins, SIOCLineJoins, SIOCLineRestrictions, SPDevelopGrid}))
    return options ? QString() : missing(L(SIOptionDetails));
  if (task == SPCheckGrid) return options ? QString() : missing(classes ? QString() : L(SPDevelopGrid));
  // Options alone do not satisfy this task: there must also be two sub-grids, and the one message
  // covers either gap.
  if (task == SIOCSubGridConstraints)
    return options && TModelFacts::Count(ModelFacts.fSubGridsSO) >= 2
               ? QString()
               : missing(" More than one sub-grid must be specified in " + L(SIParameters));
  if (In(task, {SPEditGridReport, SRGridReport, SPStudentsNotEnough, SPMissedOptions, SPSuccessRate,
                SPReserveAssigned, SPAssignedSummary, SPAssignToStudent, SPNotAssignStudents, SPDivideStudents,
                SRGridStudentLists, SRStudentsAssignedClass, SRStudentsAssignedClasses, SROptionsAssignedtoStudents,
                SRStudentClassesbyLine, SRStudentClassesbyPreference, SRStudentCourses, SRStudentsAssignedOption}))
    return classes ? QString() : missing(L(SPDevelopGrid));
  if (In(task, {SRTeacherClassesbyLine, SRRoomClassesbyLine, SRStudentTimetables, SRTimetableFileClasses,
                SRTeacherDetails})) {
    // Only the ending of the file name is looked at, in upper or lower case, and the file is not
    // opened. Without a project nothing counts as linked.
    const bool linked = Project && Project->GetFileSOTD().endsWith(QLatin1String(".tdf9"), Qt::CaseInsensitive);
    return linked ? QString()
                  : missing(QString::fromUtf8(" A Timetable file must be linked to view this data (refer to the "
                                              "Home Page \u2013 Timetable File\u2026)."));
  }
  // With classes but no tagged lines the message is a sentence of its own. Without classes it is
  // the grid task's label, which DataAbsentText introduces as a missing earlier task. The
  // same-classes test below follows the same pattern.
  if (task == SRTaggedLines)
    return TModelFacts::Count(ModelFacts.fTaggedLinesSO)
               ? QString()
               : missing(classes ? " No tagged lines have been specified in task " + L(SPDevelopGrid) : L(SPDevelopGrid));
  if (task == SRSameStudentsClasses)
    return TModelFacts::Count(ModelFacts.fSameClassSetsSO)
               ? QString()
               : missing(classes ? " No Same classes have been specified in task " + L(SPDevelopGrid) : L(SPDevelopGrid));
  return QString();
}

QString DailyCheck(TTaskDO task, bool& absent) {
  absent = false;
  const auto missing = [&absent](const QString& message) {
    absent = true;
    return message;
  };
  const TModelFacts& f = ModelFacts;
  // These three counts are used by several tests, so they are taken once; the others are looked up
  // where they are needed.
  const int absenceReasons = TModelFacts::Count(f.fAbsenceReasonsDO);
  const int cancelReasons = TModelFacts::Count(f.fCancelReasonsDO);
  const int studentActivities = TModelFacts::Count(f.fStudentActivitiesDO);
  if (task == DIPreviousTeacherDetails)
    return TModelFacts::Count(f.fPreviousTeachersDO) ? QString() : missing(" No previous teachers are recorded.");
  if (In(task, {DPTeachersAbsent, DPTeacherActivities}))
    return absenceReasons ? QString() : missing(L(DITeacherAbsenceReasons));
  if (In(task, {DPEmergencyTeacherActivities, DPEmergencyTeacherAvailability, DREmergencyTeacherTimetables}))
    return TModelFacts::Count(f.fEmergencyTeachersDO) ? QString() : missing(L(DIEmergencyTeacherDetails));
  // Both kinds of reason are needed, and the absence reasons are asked for first.
  if (task == DPStudentActivities) {
    if (absenceReasons && cancelReasons) return QString();
    return missing(absenceReasons ? L(DILessonCancellationReasons) : L(DITeacherAbsenceReasons));
  }
  if (In(task, {DPStudentActivityOrganise, DPStudentsAtActivity}))
    return studentActivities ? QString() : missing(L(DPStudentActivities));
  if (In(task, {DPRoomAvailability, DPRoomActivities}))
    return TModelFacts::Count(f.fRoomAvailabilityReasonsDO) ? QString() : missing(L(DIRoomAvailabilityReasons));
  if (In(task, {DPCancelLessons, DPGaugeTeacherRequirements}))
    return cancelReasons ? QString() : missing(L(DILessonCancellationReasons));
  // Once there are cancellation reasons only the yard duties can be missing. They come from the
  // timetable file and not from a daily task, so a sentence is given in place of a label.
  if (task == DPCancelYardDuties) {
    if (cancelReasons && TModelFacts::Count(f.fYardDutiesDO)) return QString();
    return missing(cancelReasons ? " No yard duties have been recorded in the timetable file."
                                 : L(DILessonCancellationReasons));
  }
  // Either a teacher absent on the day or an activity of teachers or students is enough to give
  // replacements to allocate.
  if (task == DPAllocateTeacherReplacements)
    return TModelFacts::Flag(f.fTeachersAbsentThisDay) || TModelFacts::Flag(f.fTeacherOrStudentActivityThisDay)
               ? QString()
               : missing(" There are no teacher replacements required today.");
  if (task == DPReassignRooms)
    return TModelFacts::Flag(f.fRoomReplacementsToday) ? QString()
                                                       : missing(" There are no room replacements required today.");
  // Recorded class cancellations or lessons cancelled today will each do alone.
  if (task == DRLessonCancellations)
    return TModelFacts::Count(f.fClassCancellationsDO) || TModelFacts::Flag(f.fLessonsCancelledToday)
               ? QString()
               : missing(L(DPCancelLessons));
  if (task == DRTeacherActivitiesReport)
    return TModelFacts::Count(f.fTeacherActivitiesDO) ? QString() : missing(L(DPTeacherActivities));
  if (task == DREmergencyTeacherActivitiesReport)
    return TModelFacts::Count(f.fEmergencyTeacherActivitiesDO) ? QString() : missing(L(DPEmergencyTeacherActivities));
  // Having activities is not enough, as one must fall on the active date. With activities on other
  // days only, the message is the sentence about this day; with none, it is the label of the
  // activities task.
  if (In(task, {DRStudentActivitiesReport, DRStudentsAtActivities, DRActivityClassLists})) {
    if (studentActivities && TModelFacts::Flag(f.fStudentActivityOnActiveDate)) return QString();
    return missing(studentActivities ? " There are no student activities this day in " + L(DPStudentActivities)
                                     : L(DPStudentActivities));
  }
  if (task == DRRoomActivitiesReport)
    return TModelFacts::Count(f.fRoomActivitiesDO) ? QString() : missing(L(DPRoomActivities));
  // Rooms are counted from the daily module's own list here, where the other daily tests use
  // ModelFacts.
  if (task == DRRoomTimetables)
    return CountOf(RoomDOList) ? QString() : missing(" No rooms have been entered in the timetable file.");
  return QString();
}

}  // namespace

// The leading blank is the mark of a complete sentence: " No previous teachers are recorded."
// comes back unchanged, blank included, while a task label gets the introduction in front. A new
// sentence without the blank would be introduced as if it were a task.
QString DataAbsentText(const QString& AMessage) {
  if (AMessage.startsWith(' ')) return AMessage;
  return "The relevant prerequisite data is not present in a previous task: " + AMessage;
}

// Sends the question to the current module's check. The home page has no tasks with data of their
// own and counts as absent, as does any module value not listed.
bool IfDataAbsent() {
  switch (ProjectModule()) {
    case SO: return IfDataAbsentSO();
    case TD: return IfDataAbsentTD();
    case DOM: return IfDataAbsentDO();
    case QV: return IfDataAbsentQV();
    case HP: return true;
  }
  return true;
}

// Without a project or an options file the answer is false, so a caller that needs an open file
// has to test for it separately. The timetable and daily versions do the same with their own
// files.
bool IfDataAbsentSO() {
  if (!Project || Project->GetFileSO().isEmpty()) return false;
  bool absent = false;
  OptionsCheck(Project->fTaskSO, absent);
  return absent;
}

bool IfDataAbsentTD() {
  if (!Project || Project->GetFileTD().isEmpty()) return false;
  bool absent = false;
  // The counts are made for this call alone, so the answer reflects the lists as they are now. The
  // message is dropped.
  TimetableCheck(Project->fTaskTD, TTimetableCounts(), absent);
  return absent;
}

bool IfDataAbsentDO() {
  if (!Project || Project->GetFileDO().isEmpty()) return false;
  bool absent = false;
  DailyCheck(Project->fTaskDO, absent);
  return absent;
}

// Meant for use after IfDataAbsentSO() has returned true: when the data is there the check returns
// an empty text, and the introduction would stand with no task after it. The file name is not
// tested here, and the same holds for the other two message functions.
QString DataAbsentMessageSO() {
  bool absent = false;
  return DataAbsentText(OptionsCheck(Project ? Project->fTaskSO : NilS, absent));
}

QString DataAbsentMessageTD() {
  bool absent = false;
  return DataAbsentText(TimetableCheck(Project ? Project->fTaskTD : NilT, TTimetableCounts(), absent));
}

QString DataAbsentMessageDO() {
  bool absent = false;
  return DataAbsentText(DailyCheck(Project ? Project->fTaskDO : NilD, absent));
}

// Unlike the other modules this one tests no file name. Without a project the task is NilG, which
// counts as absent.
bool IfDataAbsentQV() {
  const TTaskQV task = Project ? Project->fTaskQV : NilG;
  const bool activeDate = ModelFacts.ActiveDateDO().isValid();
  switch (task) {
    case NilG:
    case HPG:
    case GICorvelleModule: return true;
    case GRTeacherTimetable:
    case GRTeacherClassLists: return CountOf(TeacherQVList) == 0;
    case GREmergencyTeacherTimetable:
    case GREmergencyTeacherClassLists:
      // Three things are needed together: a valid active date, at least one emergency teacher, and
      // replacements that have been taken. A date with teachers but no replacements is still
      // absent.
      return !(activeDate && TModelFacts::Count(ModelFacts.fEmergencyTeachersDO) > 0 &&
               TModelFacts::Flag(ModelFacts.fEmergencyReplacementsTaken));
    // The free lists need only the days of the cycle; whether there are any teachers, students or
    // rooms is not asked.
    case GRTeachersFree:
    case GRStudentsFree:
    case GRRoomsFree: return CountOf(DayQVList) == 0;
    case GRStudentTimetable:
    case GRStudentTeachers:
    case GRStudentList: return TModelFacts::Count(ModelFacts.fStudentsQV) == 0;
    case GRRoomClassLists:
    case GRRoomTimetables: return CountOf(RoomQVList) == 0;
    case GRClassLists:
    case GRRollClassClassLists:
    case GRRollClassStudentList:
    case GRRollClassTimetable: return CountOf(RollClassQVList) == 0;
    case GRStudentsAtActivities:
    case GRActivityClassLists:
      // An activity on some other day is not enough, as in the daily module's activity reports.
      return !activeDate || TModelFacts::Count(ModelFacts.fStudentActivitiesDO) == 0 ||
             !TModelFacts::Flag(ModelFacts.fStudentActivityOnActiveDate);
    case GRBulletins: return !activeDate;
    // A task not listed counts as having its data, so a new one that needs data must be given a
    // case.
    default: return false;
  }
}
