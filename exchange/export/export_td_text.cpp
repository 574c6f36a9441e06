/*
 * Turns the timetable's lists into text files in ExportFolder. Each exporter walks the model's
 * records, gathers rows in a TExportLines and saves them, choosing the comma rule and encoding for
 * each file. YardDutyFields builds the rows of both yard-duty text files, so a change to it
 * changes the two together. ExportFolder must be set before a call, and CreateV5TextFiles also
 * looks at FileTypeExport and the open project.
 */
#include "exchange/export/export_td_text.h"

#include <QUuid>

#include "core/progress.h"
#include "core/project.h"
#include "exchange/export/export_unit.h"
#include "exchange/export/export_walks.h"
#include "exchange/export/export_writer.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/meeting_td.h"
#include "timetable/model/period_records_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/student_period_classes_td.h"
#include "timetable/model/student_td.h"
#include "timetable/model/teacher_td.h"
#include "timetable/model/unscheduled_duty_td.h"
#include "timetable/model/yard_duty_session_td.h"
#include "timetable/model/yard_duty_td.h"

namespace {

QString Code(const TBaseName* ARecord) { return TBaseName::CodeOf(ARecord); }
QString Number(int AValue) { return QString::number(AValue); }

// A duty reaches its period only through its session, so without a session the result is null, and
// callers hand that null on to RawDayNo, DayNoStr and PeriodNo.
TPeriodTD* SessionPeriod(const TYardDutyTD* ADuty) {
  const TYardDutySessionTD* session = ADuty->GetYardDutySession();
  return session ? session->GetPeriod() : nullptr;
}

// The nine fields of a yard-duty row of the version-5 layout and of "YardDuty.csv"; the latter writes the day's
// order number as it is, the former "0" for one not positive.
QStringList YardDutyFields(const TYardDutyTD* ADuty, bool ARawDayNo) {
  // Session and area may both be missing. The row keeps its nine columns: no session gives an
  // empty name and session number 1, and no area gives site number 0.
  const TYardDutySessionTD* session = ADuty->GetYardDutySession();
  const TPeriodTD* period = SessionPeriod(ADuty);
  const TYardDutyAreaTD* area = ADuty->GetArea();
  return {session ? session->GetSessionName() : QString(),
          Code(ADuty->GetTeacher()),
          ARawDayNo ? Number(RawDayNo(period)) : DayNoStr(period),
          Number(PeriodNo(period)),
          TYardDutySessionTD::PrecedesOf(session) ? QStringLiteral("B") : QStringLiteral("A"),
          Number(ADuty->GetLoad()),
          Number(session ? session->GetSessionNo() : 1),
          Number(area ? area->fSiteNo : 0),
          TBaseName::NameOf(area)};
}

QString FolderFile(const QString& AName) { return ExportPath(ExportFolder, AName); }

void ProgressStep(const QString& ASubHeading) {
  Progress().PBarCaption(ASubHeading);
  Progress().PBarPosUp();
}

}  // namespace

// The header flag and the delimiter are ignored, because the layout is fixed: a header row and
// commas whatever the wizard page says.
void ExportNStudTTtxt(bool, int, const QString& AFileName) {
  TExportLines lines(true, 0, TCommaRule::Corvelle);
  QList<TPeriodTD*> periods;
  for (TPeriodTD* period : PeriodList()->Records()) periods << period;
  TStudentPeriodClasses classes;
  for (TStudentTD* student : StudentList()->Records()) {
    // One object serves all students, so SetStudent has to run before ClassAt or the lessons of
    // the previous student would be read.
    classes.SetStudent(student);
    for (TPeriodTD* period : periods) {
      TClassTD* aClass = classes.ClassAt(period);
      if (!aClass) continue;
      TClassNameTD* className = aClass->ClassNameFromPeriod(period);
      // Free periods, lessons without a class name and the shared blank name write no row. The
      // blank name is recognised by its pointer, not by its text.
      if (!className || className == ClssNmBlank) continue;
      lines.Add({student->GetName(), student->GetCode(), DayNoStr(period), Number(PeriodNo(period)),
                 className->GetCode(), Code(aClass->TeacherFromPeriod(period)), Code(aClass->RoomFromPeriod(period)),
                 Code(RollClassOfClass(aClass)), student->TypeofClass(aClass)});
    }
  }
  // The sort must come before the header is inserted; otherwise the header would be sorted in
  // among the students' rows.
  lines.SortByKey();
  lines.InsertLiteral(0, ExportLine({"Student Name", "Student Code", "Day No", "Period No", "Class Code", "Teacher Code",
                                     "Room Code", "Roll Class Code", "Lesson Type"},
                                    true, 0, TCommaRule::Corvelle));
  const QString path = FolderFile(AFileName);
  // The earlier file goes first, so a save that fails does not leave old rows that look like new
  // ones.
  DeleteExportFile(path);
  lines.Save(path, TExportEncoding::Utf8);
}

// Asks for meetings without a header row and for unavailabilities. The prefix is more than a name
// here, since it also selects the comma rule.
void ExportASchool() { CreateV5TextFiles(QStringLiteral("N"), true, true, false, false, false); }

// The meetings file can be written in any module, the other three only while the open project is
// TD. With prefix "N" the unavailabilities go to "NUnAvail.txt", with an empty prefix to
// "UnAvail.txt". A file whose flag is false is neither written nor removed, so one from an earlier
// run stays in the folder.
void CreateV5TextFiles(const QString& APrefix, bool AMeetings, bool AUnavailabilities, bool AYardDuties,
                       bool AUnscheduledDuties, bool AMeetingsHeader) {
  // The "N" files are the version-8.1 viewer's, which splits at every comma.
  const TCommaRule rule = APrefix == QLatin1String("N") ? TCommaRule::Corvelle : TCommaRule::Rfc4180;
  // The same list is reused for all four files, so each later block clears it first; without that,
  // a file would begin with the rows of the one before.
  TExportLines lines(true, 0, rule);
  ProgressStep(QStringLiteral("Meeting.txt"));
  if (AMeetings) {
    if (AMeetingsHeader)
      lines.AddLiteral(ExportLine({"Teacher Code", "Meeting Name", "Day No", "Period No", "Load"}, true, 0, rule));
    // Puts the rows in order-number order. ExportMeetingTxt does not sort and takes the list in
    // whatever order it finds.
    MeetingList()->SortOnOrderNo();
    for (TMeetingTD* meeting : MeetingList()->Records()) {
      const TPeriodTD* period = meeting->GetPeriod();
      if (!period) continue;
      // One row per teacher: a meeting with three teachers gives three rows that differ only in
      // the code, and one without teachers gives none.
      for (TTeacherTD* teacher : *TMeetingTD::GetListTeachers(meeting))
        lines.Add({Code(teacher), meeting->GetName(), DayNoStr(period), Number(PeriodNo(period)), Number(meeting->fLoad)});
    }
    lines.Save(FolderFile(APrefix + "Meeting.txt"), TExportEncoding::CodePage);
  }
  if (Project && Project->GetModule() == TD) {
    if (AUnavailabilities) {
      ProgressStep(QStringLiteral("UnAvail.txt"));
      lines.Clear();
      // The first column tells the rows apart: "N" when fNotAtSchool is set, "U" for a teacher's
      // other unavailabilities and "R" for rooms, which follow after all the teachers.
      for (TTeacherTD* teacher : TeacherList()->Records())
        for (TPeriodUnavailableTD* unavailable : *teacher->GetListPeriodsUnavailable())
          lines.Add({unavailable->fNotAtSchool ? QStringLiteral("N") : QStringLiteral("U"), teacher->GetCode(),
                     DayNoStr(unavailable->GetPeriod()), Number(PeriodNo(unavailable->GetPeriod()))});
      for (TRoomTD* room : RoomList()->Records())
        for (TPeriodUnavailableTD* unavailable : room->_ListPeriodsUnavailable)
          lines.Add({QStringLiteral("R"), room->GetCode(), DayNoStr(unavailable->GetPeriod()),
                     Number(PeriodNo(unavailable->GetPeriod()))});
      lines.Save(FolderFile(APrefix + "UnAvail.txt"), TExportEncoding::CodePage);
    }
    if (AYardDuties) {
      ProgressStep(QStringLiteral("YardDuty.txt"));
      lines.Clear();
      // Duties without a teacher are left out here and in "YardDuty.csv", whereas
      // ExportYardDutyTables writes them too.
      for (TYardDutyTD* duty : *YardDutyList())
        if (duty->GetTeacher()) lines.Add(YardDutyFields(duty, false));
      lines.Save(FolderFile(APrefix + "YardDuty.txt"), TExportEncoding::CodePage);
    }
    if (AUnscheduledDuties) {
      ProgressStep(QStringLiteral("UnSched.txt"));
      lines.Clear();
      // The last column is the teacher's order number, not the code that the other files of this
      // set use.
      for (TUnscheduledDutyTD* duty : UnscheduledDutyList()->Records())
        lines.Add({duty->GetName(), duty->GetCode(), Number(duty->fLoad),
                   TBaseName::OrderNoStrOf(TUnscheduledDutyTD::GetTeacher(duty))});
      lines.Save(FolderFile(APrefix + "UnSched.txt"), TExportEncoding::CodePage);
    }
  }
  // FileTypeExport must already hold the running kind, because for ftCorvelle the progress window
  // stays open after this call.
  if (FileTypeExport != ftCorvelle) Progress().Close();
}

void ExportMeetingTxt(bool, int) {
  // Returns before anything is saved, so a "Meeting.txt" from an earlier run stays as it is.
  if (MeetingList()->Count() == 0) return;
  TExportLines lines(false, 0, TCommaRule::Rfc4180);
  lines.AddLiteral(QStringLiteral("\"Day No\",\"Period Name\",\"Meeting Name\",\"Teacher Code\""));
  for (TMeetingTD* meeting : MeetingList()->Records()) {
    const TPeriodTD* period = meeting->GetPeriod();
    if (!period) continue;
    for (TTeacherTD* teacher : *TMeetingTD::GetListTeachers(meeting))
      lines.Add({DayNoStr(period), period->GetName(), meeting->GetName(), Code(teacher)});
  }
  lines.Save(FolderFile(QStringLiteral("Meeting.txt")), TExportEncoding::CodePage);
}

void ExportYardDutyTxt(bool, int) {
  if (YardDutyList()->Count() == 0) return;
  TExportLines lines(true, 0, TCommaRule::Rfc4180);
  // The names follow the order of the fields in YardDutyFields; a column added there needs its
  // name here.
  lines.AddLiteral(
      QStringLiteral("Session Name,Teacher Code,Day No,Period No,Before/After,Load,Session No,Site No,Area Name"));
  for (TYardDutyTD* duty : *YardDutyList())
    if (duty->GetTeacher()) lines.Add(YardDutyFields(duty, true));
  lines.Save(FolderFile(QStringLiteral("YardDuty.csv")), TExportEncoding::CodePage);
}

// The three files are joined by the area's order number: it is "Yard Duty No" in the first and
// "Area No" in the other two.
bool ExportYardDutyTables(bool, int) {
  // Tested before any file is deleted, so files from an earlier run survive this failure.
  if (YardDutyAreaList()->Count() == 0) {
    ExportFailure = QStringLiteral(
        "The timetable has no yard duty areas, so it has no yard duty records to export. No file was written.");
    return false;
  }
  const auto save = [](const TExportLines& ALines, const QString& AName) {
    const QString path = FolderFile(AName);
    DeleteExportFile(path);
    ALines.Save(path, TExportEncoding::CodePage);
  };
  TExportLines lines(true, 0, TCommaRule::Rfc4180);
  lines.AddLiteral(ExportLine({"MyGuid", "Yard Duty Name", "Site No", "Yard Duty No"}, true, 0, TCommaRule::Rfc4180));
  // The numbers are appended after ExportLine so that they stay outside its quoting: site 2 and
  // order number 5 end the line as ,2,5.
  for (TYardDutyAreaTD* area : YardDutyAreaList()->Records())
    lines.AddLiteral(ExportLine({area->GetGuid(), area->GetName()}, true, 0, TCommaRule::Rfc4180) + ',' +
                     Number(area->fSiteNo) + ',' + Number(area->GetOrderNo()));
  save(lines, QStringLiteral("TYDNames.txt"));

  lines.Clear();
  lines.AddLiteral(ExportLine({"MyGuid", "Teacher Code", "Area No", "Area Name"}, true, 0, TCommaRule::Rfc4180));
  // An unavailable area is only a link between teacher and area, so each row gets a new guid, and
  // the first column is not a stable key from one run to the next.
  for (TTeacherTD* teacher : TeacherList()->Records())
    for (TYardDutyAreaTD* area : teacher->_ListUnavailableYardDutyAreas)
      lines.Add({ExportNewGuid(), teacher->GetCode(), area->OrderNoStr(), area->GetName()});
  save(lines, QStringLiteral("TYDAreaUnav.txt"));

  lines.Clear();
  lines.AddLiteral(ExportLine({"MyGuid", "Day No", "Period No", "Load Fraction", "Teacher Code", "Precedes Y/N",
                               "Session No", "Session Name", "Area No"},
                              true, 0, TCommaRule::Rfc4180));
  for (TYardDutyTD* duty : *YardDutyList()) {
    const TYardDutySessionTD* session = duty->GetYardDutySession();
    const TPeriodTD* period = SessionPeriod(duty);
    lines.Add({duty->GetGuid(), Number(RawDayNo(period)), Number(PeriodNo(period)), Number(duty->GetLoad()),
               Code(duty->GetTeacher()), ExportBoolToStr(TYardDutySessionTD::PrecedesOf(session), false),
               Number(session ? session->GetSessionNo() : 1), session ? session->GetSessionName() : QString(),
               Number(TBaseName::OrderNoOf(duty->GetArea()))});
  }
  save(lines, QStringLiteral("TYarDuty.txt"));
  return true;
}
