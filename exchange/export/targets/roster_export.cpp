/*
 * Builds the people, class, enrolment and timetable files that online learning platforms import,
 * from the timetable's students, teachers and class names. Each export fills TExportLines objects
 * with a heading and rows and hands them to SaveFresh, which replaces any earlier file of that
 * name. Three of the exports first ask the user something and return false on a cancelled prompt,
 * before any file is touched. Answers that are typed in are kept as export settings and offered
 * again next time. Codes and e-mail addresses link the files of one export, so a change to how a
 * key is formed must be made in each of them.
 */
#include "exchange/export/targets/roster_export.h"

#include <QSet>
#include <stdexcept>

#include "core/global_values.h"
#include "core/input_boxes.h"
#include "core/messages.h"
#include "core/number_date_utils.h"
#include "core/student_set.h"
#include "exchange/export/export_walks.h"
#include "exchange/export/export_writer.h"
#include "exchange/export/targets/target_helpers.h"
#include "platform/modal_service.h"
#include "platform/system_info.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/day_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/student_td.h"
#include "timetable/model/teacher_td.h"

namespace {

using namespace ExportValues;

// A null teacher gives an empty address, so one isEmpty test covers both a missing teacher and a
// missing e-mail.
QString Email(const TTeacherTD* ATeacher) { return ATeacher ? ATeacher->GetEmail() : QString(); }
QString YearLevelName(const TStudentTD* AStudent) { return TStudentSet::NameOf(AStudent->GetYearLevelSet()); }


void SaveFresh(const TExportLines& ALines, const QString& AFileName) {
  // The earlier file is removed before the save, so if the save then fails its old content does
  // not remain to be taken for the new export.
  DeleteExportFile(FolderFile(AFileName));
  SaveCodePage(ALines, AFileName);
}

// These texts are the keys under which the answers are stored; changing one loses the value users
// have already entered.
const QString kCampusValue = QStringLiteral("Schoolbox Term Campus");
const QString kTitleValue = QStringLiteral("Schoolbox Term Title");
const QString kStartValue = QStringLiteral("Schoolbox Term Start Date");
const QString kFinishValue = QStringLiteral("Schoolbox Term Finish Date");
const QString kDayNoValue = QStringLiteral("Schoolbox Day No");
const QString kReadCloudValue = QStringLiteral("ReadCloud Institution");

// A stored date in the short date format; today when none is stored or it is not a date.
QDate StoredDate(const QString& AValueName) {
  QDate date;
  return TryStrToDate(ReadExportSetting(AValueName), date) ? date : ExportToday();
}

// A period time "hh:nn"; a text that is not a time fails the export.
QString PeriodTime(const TPeriodTD* APeriod, const QString& AText) {
  QTime time;
  // The message promises that no file was written, so this may be called only before the first
  // save of an export. The result uses the 24-hour clock with two digits each: five past nine
  // gives 09:05, half past two in the afternoon 14:30.
  if (!TryStrToTime(AText, time))
    throw std::runtime_error(("The time \"" + AText + "\" of " + APeriod->GetName() +
                              " is not a valid time. No file was written.")
                                 .toStdString());
  return time.toString(QStringLiteral("hh:mm"));
}

}  // namespace

void ExportLearningField(bool AQuoted, int ADelimiter) {
  // One object serves all five files in turn, so every later file must begin with Clear and its
  // own heading, after the previous one has been saved.
  TExportLines lines(AQuoted, ADelimiter, TCommaRule::Rfc4180);
  lines.AddLiteral(QStringLiteral("First_name,Last_name,Student_email,Password,Year_level,Status"));
  for (const TStudentTD* student : StudentList()->Records())
    lines.Add({student->GetFirstName(), student->GetFamilyName(), student->GetEmail(), QString(), YearLevelName(student),
               QStringLiteral("ACTIVE")});
  SaveFresh(lines, QStringLiteral("students.csv"));

  lines.Clear();
  lines.AddLiteral(QStringLiteral("Title,First_name,Last_name,Teacher_email,Password,Status"));
  for (const TTeacherTD* teacher : TeacherList()->Records())
    lines.Add({teacher->GetSalutation(), teacher->GetFirstName(), teacher->GetFamilyName(), teacher->GetEmail(), QString(),
               QStringLiteral("ACTIVE")});
  SaveFresh(lines, QStringLiteral("teachers.csv"));

  // Each class-name code once, with the first teacher found that has an e-mail.
  lines.Clear();
  lines.AddLiteral(QStringLiteral("Group,Teacher_email,Status"));
  QSet<QString> written;
  ForEachLessonByClass([&](const TLesson& ALesson) {
    const QString code = ALesson.ClassName->GetCode();
    // The code is marked as written only once a teacher with an e-mail is found. If the first
    // lesson of a class has a teacher without one, a later lesson can still supply the group's
    // teacher.
    if (written.contains(code) || Email(ALesson.Teacher).isEmpty()) return;
    written.insert(code);
    lines.AddDistinct({code, Email(ALesson.Teacher), QStringLiteral("ACTIVE")});
  });
  SaveFresh(lines, QStringLiteral("groups.csv"));

  // The status follows the formed fields unquoted.
  lines.Clear();
  lines.AddLiteral(QStringLiteral("Student_email,Group,Status"));
  for (TStudentTD* student : StudentList()->Records()) {
    // The e-mail is the student's key in this file, so a student without one has no enrolments to
    // list.
    if (student->GetEmail().isEmpty()) continue;
    for (const TClassTD* aClass : student->GetListClasses()) {
      // A class needs both a class name and a teacher to be listed, though the teacher is not
      // written.
      if (!aClass->GetClassName() || !aClass->GetTeacher()) continue;
      // The status is joined on as plain text, so it stays unquoted and follows a comma whatever
      // quoting and delimiter were chosen for the two fields before it.
      const QString line = ExportLine({student->GetEmail(), aClass->GetClassName()->GetCode()}, AQuoted, ADelimiter,
                                      TCommaRule::Rfc4180) +
                           QStringLiteral(",ACTIVE");
      // The line is already complete, so the check for repeats is made on that text and it is
      // added as formed.
      if (!lines.Holds(line, false)) lines.AddFormed(line, line, line);
    }
  }
  SaveFresh(lines, QStringLiteral("studentenrollments.csv"));

  lines.Clear();
  lines.AddLiteral(QStringLiteral("Teacher_email,Group,Status"));
  ForEachLessonByClass([&](const TLesson& ALesson) {
    // A teacher usually has several lessons with one class; the distinct add reduces them to a
    // single enrolment.
    if (!Email(ALesson.Teacher).isEmpty())
      lines.AddDistinct({Email(ALesson.Teacher), ALesson.ClassName->GetCode(), QStringLiteral("ACTIVE")});
  });
  SaveFresh(lines, QStringLiteral("teacherenrollments.csv"));
}

bool ExportCanvas(bool, int) {
  const int mode = ShowQuestionWithCancel(QStringLiteral(
      "Select Canvas export option, click\rYes - Section per class (four files)\rNo - Course per class (three files)\rCancel - "
      "No export"));
  // Cancel, or any other answer than Yes or No, ends the export before a file is deleted or
  // written.
  if (mode != mrYes && mode != mrNo) return false;
  const bool sections = mode == mrYes;
  // Forms one enrolment row in the layout of the chosen mode. For class 8MATA of subject MAT, a
  // section per class gives course MAT and section 8MATA, while a course per class gives course
  // 8MATA and a blank section. These values must match the identifiers written to courses.csv and
  // sections.csv below.
  const auto enrolment = [sections](const TClassNameTD* AClassName, const QString& APerson, const QString& ARole) {
    return sections ? QStringList{AClassName ? AClassName->GetSubjectCode() : QString(), APerson, ARole, Code(AClassName),
                                  QStringLiteral("active")}
                    : QStringList{Code(AClassName), APerson, ARole, QString(), QStringLiteral("active")};
  };
  const QString enrolHeader = QStringLiteral("course_id,user_id,role,section_id,status");

  TExportLines lines = Quoted();
  lines.AddLiteral(enrolHeader);
  for (TStudentTD* student : StudentList()->Records())
    for (const TClassTD* aClass : student->GetListClasses())
      lines.AddExactDistinct(enrolment(aClass->GetClassName(), student->GetCode(), QStringLiteral("Student")));
  SaveFresh(lines, QStringLiteral("enroll_students.csv"));

  lines.Clear();
  lines.AddLiteral(enrolHeader);
  ForEachLessonByAllocation([&](const TLesson& ALesson) {
    // This test comes before the teacher is dereferenced, so lessons without a teacher code end
    // here.
    if (Code(ALesson.Teacher).isEmpty()) return;
    // The class's own name is used, not the lesson's, so teachers enrol in the same course and
    // section as the students, whose rows are built from the same call.
    lines.AddExactDistinct(enrolment(ALesson.Class->GetClassName(), ALesson.Teacher->GetCode(), QStringLiteral("Teacher")));
  });
  SaveFresh(lines, QStringLiteral("enroll_teachers.csv"));

  TExportLines courses(false, 0, TCommaRule::Rfc4180);
  courses.AddLiteral(QStringLiteral("course_id,short_name,long_name,account_id,term_id,status"));
  // The course identifier is the subject code in section mode and the class-name code otherwise,
  // as in the enrolment rows.
  for (const TClassNameTD* className : ClassNameList()->Records())
    courses.Add(sections ? QStringList{className->GetSubjectCode(), className->GetSubjectCode(), className->GetSubjectName(),
                                       QString(), QString(), QStringLiteral("active")}
                         : QStringList{className->GetCode(), className->GetCode(), className->GetName(), QString(), QString(),
                                       QStringLiteral("active")});
  SaveFresh(courses, QStringLiteral("courses.csv"));

  // Sections are written only in section mode; each carries its class-name code and, as its
  // course, the subject code.
  if (sections) {
    lines.Clear();
    lines.AddLiteral(QStringLiteral("section_id,course_id,name,status"));
    for (const TClassNameTD* className : ClassNameList()->Records())
      lines.Add({className->GetCode(), className->GetSubjectCode(), className->GetName(), QStringLiteral("active")});
    SaveFresh(lines, QStringLiteral("sections.csv"));
  }
  return true;
}

bool ExportSchoolbox(bool, int) {
  const QString caption = QStringLiteral("Schoobox");
  if (!InputString(caption, QStringLiteral("Term Campus"), ReadExportSetting(kCampusValue), 80)) return false;
  // Each prompt leaves its answer in a global, which the next prompt of the same kind overwrites,
  // so it is copied at once.
  const QString campus = GlobalString;
  if (!InputString(caption, QStringLiteral("Term Title"), ReadExportSetting(kTitleValue), 80)) return false;
  const QString title = GlobalString;
  if (!InputDate(caption, QStringLiteral("Term Start Date"), QDateTime(StoredDate(kStartValue), QTime(0, 0)))) return false;
  const QDate start = GlobalDate.date();
  if (!InputDate(caption, QStringLiteral("Term Finish Date"), QDateTime(StoredDate(kFinishValue), QTime(0, 0)))) return false;
  const QDate finish = GlobalDate.date();
  if (!InputInteger(caption, QStringLiteral("Term Start Day No"), TBaseName::OrderNoOf(TheDayTDObj()), DayList()->Count(), 1))
    return false;
  const int dayNo = GlobalInteger;
  // The dates are stored in the same short format in which StoredDate reads them back, and the
  // structure file uses it too.
  const QString dateFormat = Platform::ShortDateFormat();
  // Nothing is stored until all five prompts are answered, so a cancel keeps the earlier settings.
  // They are stored before the rows are built, so a bad period time stops the files but not the
  // settings.
  WriteExportSetting(kCampusValue, campus);
  WriteExportSetting(kTitleValue, title);
  WriteExportSetting(kStartValue, start.toString(dateFormat));
  WriteExportSetting(kFinishValue, finish.toString(dateFormat));
  WriteExportSetting(kDayNoValue, QString::number(dayNo));

  // All three are built before any is written, so that a bad period time leaves no file behind.
  TExportLines timetable = Quoted();
  timetable.Add(QStringLiteral("Term Campus,Term Title,Period Day,Period Title,Class Code,Class Title,Class Room,Teacher Code")
                    .split(','));
  for (TPeriodTD* period : PeriodTDList->Records())
    for (TGroupTD* group : GroupList()->Records()) {
      // A group gives rows only at its allocated periods, one for each of its classes there.
      if (!group->IfPeriodAllocated(period)) continue;
      for (TClassTD* aClass : group->GetListClasses()) {
        // The blank placeholder writes as no class name, empty code and title.
        const TClassNameTD* className = aClass->ClassNameFromPeriod(period);
        if (className == ClssNmBlank) className = nullptr;
        // Class name, room and teacher are those of this period, so a class that changes room
        // during the week shows the right one in each row.
        timetable.Add({campus, title, DayNoStr(period), period->GetName(), Code(className),
                       className ? className->GetSubjectName() : QString(), Code(aClass->RoomFromPeriod(period)),
                       Code(aClass->TeacherFromPeriod(period))});
      }
    }
  TExportLines structure = Quoted();
  structure.Add(QStringLiteral("Term Campus,Term Title,Term Start,Term Finish,Term Start Day Number,Period Day,Period "
                               "Title,Period Start,Period Finish")
                    .split(','));
  for (const TPeriodTD* period : PeriodTDList->Records()) {
    // Both times must be present. With just one of them, both columns stay blank and neither text
    // is parsed, so such a period cannot fail the export.
    const bool timed = !period->GetStartTime().isEmpty() && !period->GetFinishTime().isEmpty();
    structure.Add({campus, title, start.toString(dateFormat), finish.toString(dateFormat), QString::number(dayNo),
                   DayNoStr(period), period->GetName(), timed ? PeriodTime(period, period->GetStartTime()) : QString(),
                   timed ? PeriodTime(period, period->GetFinishTime()) : QString()});
  }
  TExportLines enrolment = Quoted();
  enrolment.Add({QStringLiteral("Class Code"), QStringLiteral("Class Title"), QStringLiteral("Student Code")});
  for (TStudentTD* student : StudentTDList->Records())
    for (const TClassTD* aClass : student->GetListClasses()) {
      // A class without a class name still gives a row, with blank code and title.
      const TClassNameTD* className = aClass->GetClassName();
      enrolment.Add({Code(className), className ? className->GetSubjectName() : QString(), student->GetCode()});
    }
  // Writing starts here, after the last call that can reject a period time.
  SaveFresh(timetable, QStringLiteral("timetableTemplate.csv"));
  SaveFresh(structure, QStringLiteral("timetableStructureTemplate.csv"));
  SaveFresh(enrolment, QStringLiteral("enrolmentTemplate.csv"));
  return true;
}

bool ExportReadCloud(bool, int) {
  if (!InputString(QStringLiteral("Institution Domain"), QStringLiteral("Please enter your school domain supplied by ReadCloud "),
                   ReadExportSetting(kReadCloudValue), 128))
    return false;
  const QString domain = GlobalString;
  // One file holds all record kinds, told apart by their first field: the institution, then
  // classes, persons and memberships.
  TExportLines lines = Quoted();
  lines.Add({QStringLiteral("Institution"), domain});
  for (const TClassNameTD* className : ClassNameList()->Records())
    lines.Add({QStringLiteral("Class"), className->GetCode(), className->GetName()});
  // Teachers without an e-mail are left out. The line is formed here without quotes and added as
  // finished text, whereas the student lines below are added as fields.
  for (const TTeacherTD* teacher : TeacherList()->Records())
    if (!teacher->GetEmail().isEmpty())
      lines.AddLiteral(ExportLine({QStringLiteral("Person"), teacher->GetEmail(), QStringLiteral("Teacher"),
                                   teacher->GetFirstName(), teacher->GetFamilyName()},
                                  false, 0, TCommaRule::Rfc4180));
  for (const TStudentTD* student : StudentList()->Records())
    if (!student->GetEmail().isEmpty())
      lines.Add({QStringLiteral("Person"), student->GetEmail(), QStringLiteral("Student"), student->GetFirstName(),
                 student->GetFamilyName(), YearLevelName(student)});
  // The membership lines of teachers and students share one set of lines written.
  TExportLines memberships = Quoted();
  ForEachLessonByAllocation([&](const TLesson& ALesson) {
    // The e-mail identifies the person in a membership, so a lesson whose teacher lacks one, or
    // has no code, is passed over. Several lessons of one teacher with one class give one line.
    if (!Code(ALesson.Teacher).isEmpty() && !Email(ALesson.Teacher).isEmpty())
      memberships.AddExactDistinct({QStringLiteral("Membership"), ALesson.Teacher->GetEmail(), ALesson.ClassName->GetCode()});
  });
  for (TStudentTD* student : StudentList()->Records()) {
    // Students without an e-mail have no person line above, so no membership may refer to them.
    if (student->GetEmail().isEmpty()) continue;
    for (const TClassTD* aClass : student->GetListClasses())
      memberships.AddExactDistinct({QStringLiteral("Membership"), student->GetEmail(), Code(aClass->GetClassName())});
  }
  // The memberships are already formed, so they are appended as they are, after the persons and
  // classes they refer to.
  for (const QString& line : memberships.Lines()) lines.AddLiteral(line);
  SaveFresh(lines, QStringLiteral("ReadCloud.csv"));
  // The domain is stored last, so a save that throws leaves the earlier setting in place.
  WriteExportSetting(kReadCloudValue, domain);
  return true;
}
