/*
 * Builds the parameters of the timetable-side LISS requests from the global model lists. The
 * builders begin with CreateParameters and AuthorisationObject, then add named values and, for the
 * publishing requests, an array with one struct per record. AddStruct has to come before the
 * members of each record. The LISS start and end dates in RegCore supply most date values and the
 * academic year. A missing model list leaves the array empty instead of failing.
 */
#include "exchange/liss/liss_requests_td.h"

#include <QDateTime>
#include <QSet>
#include <QStringList>

#include "core/messages.h"
#include "core/number_date_utils.h"
#include "core/reg_core.h"
#include "core/text_utils.h"
#include "exchange/export/export_unit.h"
#include "exchange/export/export_walks.h"
#include "exchange/liss/liss_client.h"
#include "platform/guid.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/day_td.h"
#include "timetable/model/faculty_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/period_yard_duty_session_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/student_td.h"
#include "timetable/model/teacher_td.h"
#include "timetable/model/yard_duty_session_td.h"

namespace {

QString LissStamp(const QDateTime& AValue) { return BuildLISSTimeStamp(AValue); }
// Without RegCore the stamp is empty text, so a request can still be built before the settings
// exist.
QString StartStamp() { return RegCore ? LissStamp(RegCore->fLISSStartDAte) : QString(); }
QString EndStamp() { return RegCore ? LissStamp(RegCore->fLISSEndDate) : QString(); }

// The four Get requests differ in nothing but their method name, which is not set here. Their
// parameters are the authorisation and the current moment.
void Getter() {
  CreateParameters();
  AuthorisationObject();
  AddParametersValueName(dtDateTime, QStringLiteral("asAtDate"), LissStamp(QDateTime::currentDateTime()));
}

}  // namespace

QString ClassCodeText(const TClassNameTD* AClassName) {
  // The blank is added even when the suffix is empty: subject code MA without a suffix gives "MA "
  // with a blank at the end. Code that measures the text must trim it first, as PublishClasses
  // does. A null class name gives empty text.
  return AClassName ? AClassName->GetSubjectCode() + ' ' + AClassName->GetSuffix() : QString();
}

// Dropping the four dashes leaves 34 characters: 32 digits and the two braces.
QString NewGuidTextWithoutDashes() { return Platform::NewGuidText().remove('-'); }

QString AcademicYearText() {
  // The year itself: a short date format with a two-digit year would leave "2/26" in its last four places.
  const QDateTime start = RegCore ? RegCore->fLISSStartDAte : QDateTime();
  // An invalid or missing start date gives empty text, not a year of 0.
  return start.isValid() ? QString::number(start.date().year()) : QString();
}

void GetStudents() { Getter(); }
void GetTeachers() { Getter(); }
void GetSubjects() { Getter(); }
void GetRooms() { Getter(); }

void PublishTimetableTD() {
  CreateParameters();
  AuthorisationObject();
  AddParametersArray();
  // The null test covers just the walk. The named values after it are still added, so a request
  // without lessons keeps its dates and flags.
  if (GroupList()) ForEachLessonByAllocation([](const TLesson& ALesson) {
    AddStruct();
    AddStructsMembersValue(dtInt, QStringLiteral("DayNumber"), DayNoStr(ALesson.Period));
    AddStructsMembersValue(dtString, QStringLiteral("Period"), ALesson.Period->GetCode());
    AddStructsMembersValue(dtString, QStringLiteral("ClassCode"), ClassCodeText(ALesson.ClassName));
    AddStructsMembersValue(dtString, QStringLiteral("TeacherId"), TBaseName::OrderNoStrOf(ALesson.Teacher));
    AddStructsMembersValue(dtString, QStringLiteral("RoomId"), TBaseName::OrderNoStrOf(ALesson.Room));
    // A lesson may have no room; its struct is still sent, with an empty RoomCode.
    AddStructsMembersValue(dtString, QStringLiteral("RoomCode"), ALesson.Room ? ALesson.Room->GetCode() : QString());
    AddStructsMembersValue(dtString, QStringLiteral("TtStructure"), QString());
  });
  AddParametersValueName(dtInt, QStringLiteral("academicYear"), AcademicYearText());
  AddParametersValueName(dtInt, QStringLiteral("timetableId"), QStringLiteral("1"));
  AddParametersValueName(dtInt, QStringLiteral("termId"), QStringLiteral("1"));
  AddParametersValueName(dtDateTime, QStringLiteral("startDate"), StartStamp());
  AddParametersValueName(dtDateTime, QStringLiteral("endDate"), EndStamp());
  AddParametersValueName(dtBoolean, QStringLiteral("createClassesFlag"), QStringLiteral("0"));
}

void PublishClassMembershipsTD() {
  CreateParameters();
  AuthorisationObject();
  AddParametersArray();
  // Both stamps are made once before the walk, so the structs all carry the same dates.
  const QString start = StartStamp(), end = EndStamp();
  // One struct for each pair of student and class that the walk hands over, so a student's code
  // repeats for each of their classes.
  if (StudentList()) ForEachEnrolment([&](TStudentTD* AStudent, TClassTD* AClass) {
    AddStruct();
    AddStructsMembers(dtString, QStringLiteral("StudentId"), AStudent->GetCode());
    AddStructsMembers(dtString, QStringLiteral("ClassCode"), ClassCodeText(AClass->GetClassName()));
    AddStructsMembers(dtDateTime, QStringLiteral("StartDate"), start);
    AddStructsMembers(dtDateTime, QStringLiteral("EndDate"), end);
  });
  AddParametersValueName(dtDateTime, QStringLiteral("asAtDate "), start);  // the server's name ends with a blank
}

void PublishClasses() {
  CreateParameters();
  AuthorisationObject();
  AddParametersValueName(dtInt, QStringLiteral("academicYear"), AcademicYearText());
  AddParametersArray();
  const QString start = StartStamp(), end = EndStamp();
  // Keys of the classes already added. The loops go through groups and then their classes, and the
  // same code, course, teacher and faculty can turn up more than once.
  QSet<QString> sent;
  // The named values of this request are already in place, so returning here still leaves a
  // complete request with an empty array.
  if (!ClassGroupList()) return;
  for (TClassGroupTD* classGroup : ClassGroupList()->Records())
    for (TClassTD* aClass : *classGroup->GetListClasses()) {
      const TClassNameTD* className = aClass->GetClassName();
      // Leaves out the blank class name, names without a faculty and those whose suffix is a
      // single dot. The code below relies on this test when it uses className and its faculty
      // without checking them again.
      if (!className || className == ClssNmBlank || !className->GetFaculty() || className->GetSuffix() == u".")
        continue;
      QString code = ClassCodeText(className);
      // A class code needs at least five characters, not counting blanks at either end. "MA "
      // counts 2, so the subject name is tried instead: "Mathematics " counts 11 and is sent,
      // while "Art " counts 3 and the class is skipped. The trimming is for the count alone; the
      // code goes out with its blank.
      if (code.trimmed().size() < 5) {
        code = className->GetSubjectName() + ' ' + className->GetSuffix();
        if (code.trimmed().size() < 5) continue;
      }
      const QString course = className->OrderNoStr() + ' ' + RemoveExteraCharachters(className->GetName());
      // A class without a teacher is sent with an empty DefaultTeacher.
      const QString teacher = aClass->GetTeacher() ? aClass->GetTeacher()->GetCode() : QString();
      const QString faculty = className->GetFaculty()->GetCode();
      // The zero character keeps the four parts apart, so "AB" with "C" cannot give the same key
      // as "A" with "BC". The Guid stays out of the key: it is new for each struct and would make
      // every key differ.
      const QString key = QStringList{code, course, teacher, faculty}.join(QChar(0));
      if (sent.contains(key)) continue;
      sent.insert(key);
      AddStruct();
      AddStructsMembers(dtString, QStringLiteral("ClassCode"), code);
      AddStructsMembers(dtString, QStringLiteral("CourseName"), course);
      AddStructsMembers(dtString, QStringLiteral("DefaultTeacher"), teacher);
      AddStructsMembers(dtString, QStringLiteral("Type"), QString());
      AddStructsMembers(dtString, QStringLiteral("TtStructure"), QString());
      AddStructsMembers(dtDateTime, QStringLiteral("StartDate"), start);
      AddStructsMembers(dtDateTime, QStringLiteral("EndDate"), end);
      AddStructsMembers(dtString, QStringLiteral("Colour"), QStringLiteral("0000FF"));
      AddStructsMembers(dtString, QStringLiteral("Form"), QStringLiteral("6"));
      // The struct carries the faculty's name, while the key above uses its code.
      AddStructsMembers(dtString, QStringLiteral("Faculty"), className->GetFaculty()->GetName());
      AddStructsMembers(dtInt, QStringLiteral("Rotations"), QStringLiteral("1"));
      AddStructsMembers(dtString, QStringLiteral("Composite"), QString());
      AddStructsMembers(dtInt, QStringLiteral("PriorityInClash"), QStringLiteral("9"));
      AddStructsMembers(dtString, QStringLiteral("Guid"), NewGuidTextWithoutDashes());
    }
}

void PublishRooms() {
  CreateParameters();
  AuthorisationObject();
  // The export page's date range, not the LISS dates.
  AddParametersValueName(dtDateTime, QStringLiteral("asAtDate"), LissStamp(DateTimeFromValue(ExportCompassStartDate)));
  AddParametersArray();
  // Nothing follows the array in this request, so a missing list can end the method at once.
  if (!RoomList()) return;
  for (TRoomTD* room : RoomList()->Records()) {
    AddStruct();
    // The order number and the code are also what PublishTimetableTD sends for a lesson's room, so
    // both requests identify rooms in the same way.
    AddStructsMembers(dtString, QStringLiteral("RoomID"), room->OrderNoStr());
    AddStructsMembers(dtString, QStringLiteral("RoomName"), room->GetName());
    AddStructsMembers(dtString, QStringLiteral("RoomCode"), room->GetCode());
  }
}

void PublishBellTimes() {
  CreateParameters();
  AuthorisationObject();
  AddParametersValueName(dtString, QStringLiteral("TtStructure"), QString());
  AddParametersArray();
  // Period names already sent. The first entry with a given name supplies the times, and later
  // entries with that name are skipped.
  QSet<QString> keys;
  QStringList sent;
  if (!PeriodYardDutySessionList()) return;
  for (TPeriodYardDutySessionTD* entry : *PeriodYardDutySessionList()) {
    const TPeriodTD* period = entry->GetPeriod();
    // An entry may have no period; it is passed over because the name and times below come from
    // the period.
    if (!period) continue;
    const QString key = period->GetName();
    if (keys.contains(key)) continue;
    keys.insert(key);
    const TYardDutySessionTD* session = entry->GetYardDutySession();
    const QString dayName = period->GetDay() ? period->GetDay()->GetName() : QString();
    AddStruct();
    AddStructsMembers(dtInt, QStringLiteral("DayNumber"), QString::number(period->GetPeriodNo()));
    AddStructsMembers(dtString, QStringLiteral("DayName"),
                      session ? session->DayAndSessionNameListFormat() : period->GetName());
    AddStructsMembers(dtString, QStringLiteral("Period"), dayName + ' ' + period->GetName());
    AddStructsMembers(dtString, QStringLiteral("StartTime"), period->GetStartTime());
    AddStructsMembers(dtString, QStringLiteral("EndTime"), period->GetFinishTime());
    AddStructsMembers(dtString, QStringLiteral("Type"), QString());
    sent << (session ? session->DayAndSessionNameListFormat() : period->GetName());
  }
  // Shows the user what was put in the request, one entry per struct in the same order. When the
  // list is missing the method has returned before this point and shows nothing.
  ShowInfo(sent.join('\r'));
}

void PublishClassLists() {}
