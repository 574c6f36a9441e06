#include "exchange/export/targets/apple_school_manager_export.h"

#include "core/messages.h"
#include "core/text_utils.h"
#include "exchange/export/export_unit.h"
#include "exchange/export/export_walks.h"
#include "exchange/export/export_writer.h"
#include "exchange/export/targets/target_rows.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/methods_further_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/student_td.h"
#include "timetable/model/teacher_td.h"

namespace {

// A file of raw rows after its header, in UTF-8; equal rows dropped when asked.
class TAppleFile {
public:
  TAppleFile(const QString& AHeader, bool ADistinct) : fDistinct(ADistinct) { fLines.AddLiteral(AHeader); }
  void Add(const QStringList& AFields) {
    const QString row = RawRow(AFields);
    if (!fDistinct || fTaken.Take(row)) fLines.AddLiteral(row);
  }
  void Write(const QString& AName) const { WriteExportFile(fLines, AName, true); }

private:
  bool fDistinct;
  TRowSet fTaken;
  TExportLines fLines;
};

QString UserName(const QString& AEmail) { return strTailRemove(AEmail, QStringLiteral("@")); }

}  // namespace

bool ExportAppleSchoolManager(bool, int) {
  QString location;
  if (!RememberedString(QStringLiteral("Apple School Manager Location ID"), QString(), QStringLiteral("location_id"),
                        QStringLiteral("Please enter the location_id"), 60, location) ||
      location.isEmpty()) {
    ShowInfo(QStringLiteral("You must confirm the location_id to proceed creating the export files."));
    return false;
  }

  TAppleFile classes(QStringLiteral("class_id,class_number,course_id,instructor_id,instructor_id_2,instructor_id_3,location_id"), true);
  TAppleFile courses(QStringLiteral("course_id,course_number,course_name,location_id"), true);
  for (TClassNameTD* className : ClassNameList()->Records()) {
    const QList<TClassTD*> carriers = ListClassesFromClassCode(className->GetCode());
    if (!carriers.isEmpty())
      classes.Add({className->GetCode(), QString(), className->GetSubjectCode(), CodeText(carriers.first()->GetTeacher()),
                   QString(), QString(), location});
    courses.Add({className->GetSubjectCode(), QString(), className->GetSubjectName(), location});
  }
  classes.Write(QStringLiteral("classes.csv"));
  courses.Write(QStringLiteral("courses.csv"));

  TAppleFile locations(QStringLiteral("location_id,location_name"), false);
  locations.Add({location, ExportSchoolName()});
  locations.Write(QStringLiteral("locations.csv"));

  TAppleFile rosters(QStringLiteral("roster_id,class_id,student_id"), false);
  TRowSet pairs(false);
  ForEachEnrolment([&](TStudentTD* AStudent, TClassTD* AClass) {
    const QString code = CodeText(AClass->GetClassName());
    if (code.isEmpty() || !pairs.Take(code + QChar(0) + AStudent->GetCode())) return;
    rosters.Add({ExportNewGuid(), code, AStudent->GetCode()});
  });
  rosters.Write(QStringLiteral("rosters.csv"));

  TAppleFile staff(QStringLiteral("person_id,person_number,first_name,middle_name,last_name,email_address,sis_username,location_id"), false);
  for (TTeacherTD* teacher : TeacherList()->Records())
    staff.Add({teacher->GetCode(), QString(), teacher->GetFirstName(), teacher->GetMiddleName(), teacher->GetFamilyName(),
               teacher->GetEmail(), UserName(teacher->GetEmail()), location});
  staff.Write(QStringLiteral("staff.csv"));

  TAppleFile students(QStringLiteral("person_id,person_number,first_name,middle_name,last_name,grade_level,"
                                     "email_address,sis_username,password_policy,location_id"), false);
  for (TStudentTD* student : StudentList()->Records())
    students.Add({student->GetCode(), QString(), student->GetFirstName(), student->GetMiddleName(),
                  student->GetFamilyName(), TStudentSet::NameOf(student->GetYearLevelSet()), student->GetEmail(),
                  UserName(student->GetEmail()), QString(), location});
  students.Write(QStringLiteral("students.csv"));
  return true;
}
