#include "exchange/export/targets/cesa_export.h"

#include <QHash>

#include "core/global_values.h"
#include "core/input_boxes.h"
#include "core/messages.h"
#include "exchange/export/export_walks.h"
#include "exchange/export/export_writer.h"
#include "exchange/export/targets/target_helpers.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/day_td.h"
#include "timetable/model/faculty_td.h"
#include "timetable/model/meeting_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/student_td.h"
#include "timetable/model/teacher_td.h"
#include "timetable/model/unscheduled_duty_td.h"
#include "timetable/model/yard_duty_session_td.h"
#include "timetable/model/yard_duty_td.h"

QString CESASchoolNumber;
QString CESASchoolYear;

namespace {

using namespace ExportValues;

const QString kNumberValue = QStringLiteral("CESA School Number");
const QString kYearValue = QStringLiteral("CESA School Year");


// Tab-separated, unquoted.
TExportLines CesaLines() { return TExportLines(false, 1, TCommaRule::Rfc4180); }

QStringList Lead() { return {CESASchoolNumber, CESASchoolYear}; }

// The first and family name of a teacher that may be missing.
QStringList TeacherNames(const TTeacherTD* ATeacher) {
  return {ATeacher ? ATeacher->GetFirstName() : QString(), ATeacher ? ATeacher->GetFamilyName() : QString()};
}

// The duty rows of one run: each teacher's loads and the school's name taken once.
class TDutyRows {
public:
  void Add(const TTeacherTD* ATeacher, const QString& AWhat, int ALoad) {
    auto loads = fLoads.constFind(ATeacher);
    if (loads == fLoads.cend())
      loads = fLoads.insert(ATeacher, {Number(ATeacher->GetLoadProposed()), Number(ATeacher->LoadInfo())});
    fLines.Add(Lead() + QStringList{ATeacher->GetCode()} + TeacherNames(ATeacher) +
               QStringList{AWhat, Number(ALoad), loads->first, loads->second, fSchool});
  }
  const TExportLines& Lines() const { return fLines; }

private:
  TExportLines fLines = CesaLines();
  QHash<const TTeacherTD*, QPair<QString, QString>> fLoads;
  QString fSchool = SchoolName();
};

}  // namespace

bool ExportCESA(bool, int) {
  CESASchoolNumber = ReadExportSetting(kNumberValue);
  CESASchoolYear = ReadExportSetting(kYearValue);
  // Either answer counts only when both are given; nothing is stored before that.
  bool confirmed =
      InputString(QStringLiteral("School Number"), QStringLiteral("Please enter School Number"), CESASchoolNumber, -60);
  if (confirmed) {
    CESASchoolNumber = GlobalString;
    confirmed = InputString(QStringLiteral("School Year"), QStringLiteral("Please enter School Year"), CESASchoolYear, 4);
  }
  if (!confirmed) {
    ShowInfo(QStringLiteral("You must confirm the School Number and School Year to proceed creating the export files."));
    CESASchoolNumber.clear();
    return false;
  }
  CESASchoolYear = GlobalString;
  WriteExportSetting(kNumberValue, CESASchoolNumber);
  WriteExportSetting(kYearValue, CESASchoolYear);

  TExportLines lines = CesaLines();
  for (TClassNameTD* className : ClassNameList()->Records())
    lines.AddExactDistinct(Lead() + QStringList{className->GetSubjectName(), className->GetCode()});
  SaveUtf8(lines, QStringLiteral("Class.txt"));

  lines.Clear();
  ForEachEnrolment([&](TStudentTD* AStudent, TClassTD* AClass) {
    lines.AddExactDistinct(Lead() + QStringList{Code(AClass->GetClassName()), AStudent->GetCode(),
                                                AStudent->GetFirstName(), AStudent->GetFamilyName(), QStringLiteral("S")});
  });
  SaveUtf8(lines, QStringLiteral("Enrolment.txt"));

  lines.Clear();
  TExportLines timetable = CesaLines();
  const QString school = SchoolName();
  ForEachLessonByAllocation([&](const TLesson& ALesson) {
    lines.Add(Lead() + QStringList{ALesson.ClassName->GetCode(), Code(ALesson.Teacher)} + TeacherNames(ALesson.Teacher) +
              QStringList{QStringLiteral("T")});
    if (Code(ALesson.Room).isEmpty()) return;
    const TPeriodTD* period = ALesson.Period;
    const TDayTD* day = period->GetDay();
    const TClassNameTD* className = ALesson.ClassName;
    timetable.Add(Lead() + QStringList{DayNoStr(period), Code(day), Name(day), Number(PeriodNo(period)), period->GetName(),
                                       className->GetCode(), Code(ALesson.Teacher), Code(ALesson.Room),
                                       Name(ALesson.Room), className->GetName(), className->GetSubjectCode(),
                                       className->GetSuffix(), Name(className->GetFaculty()), Number(period->GetLoad()),
                                       school},
                  DayPeriodKey(RawDayNo(period), PeriodNo(period)));
  });
  lines.SortByKey();
  SaveUtf8(lines, QStringLiteral("TeacherEnrolment.txt"));
  timetable.SortByKey();
  SaveCodePage(timetable, QStringLiteral("Timetable.txt"));
  return true;
}

bool ExportCESA2() {
  if (CESASchoolNumber.isEmpty()) return false;
  TDutyRows lines;
  // A duty without a teacher has no one to report it for.
  for (TUnscheduledDutyTD* duty : UnscheduledDutyList()->Records())
    if (const TTeacherTD* teacher = TUnscheduledDutyTD::GetTeacher(duty)) lines.Add(teacher, duty->GetName(), duty->fLoad);
  ForEachLessonByClass([&](const TLesson& ALesson) {
    if (!ALesson.Teacher) return;
    const TClassGroupTD* classGroup = ALesson.Class->GetClassGroup();
    lines.Add(ALesson.Teacher, ALesson.ClassName->GetCode(), classGroup ? classGroup->GetLoad() : 0);
  });
  for (TYardDutyTD* duty : *YardDutyList())
    if (!Code(duty->GetTeacher()).isEmpty()) lines.Add(duty->GetTeacher(), Name(duty->GetArea()), duty->GetLoad());
  for (TMeetingTD* meeting : MeetingList()->Records())
    for (TTeacherTD* teacher : *TMeetingTD::GetListTeachers(meeting)) lines.Add(teacher, meeting->GetName(), meeting->fLoad);
  SaveCodePage(lines.Lines(), QStringLiteral("TeacherDuty.txt"));
  return true;
}
