/*
 * Writes the timetable side of the text-file set into the global ExportFolder. ExportCorvelleTDV81
 * settles the folder, then runs the writers in a fixed order; TCorvelleTextFile gathers a file's
 * rows and hands them over for writing in Save, so ExportFolder must be right by then. Lesson
 * files are ordered by period: TPeriodIndex turns a group's allocations into positions in the
 * period list, lessons or finished rows are put into one bucket per position, and the buckets are
 * emptied in turn. The index is a snapshot of the period list, built afresh for each such walk.
 */
#include "exchange/publish/corvelle_text_td.h"

#include <QVector>
#include <algorithm>

#include "core/base_name.h"
#include "core/messages.h"
#include "core/progress.h"
#include "core/reg_core.h"
#include "core/student_set.h"
#include "core/system_services.h"
#include "exchange/export/export_td_text.h"
#include "exchange/export/export_unit.h"
#include "exchange/export/export_walks.h"
#include "platform/modal_service.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/day_td.h"
#include "timetable/model/faculty_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/meeting_td.h"
#include "timetable/model/period_records_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/student_td.h"
#include "timetable/model/teacher_td.h"
#include "timetable/model/unscheduled_duty_td.h"
#include "timetable/model/yard_duty_session_td.h"
#include "timetable/model/yard_duty_td.h"

namespace {

QString Code(const TBaseName* ARecord) { return TBaseName::CodeOf(ARecord); }
QString Name(const TBaseName* ARecord) { return TBaseName::NameOf(ARecord); }
QString Number(int AValue) { return QString::number(AValue); }
// Integer division drops the last digit instead of rounding, so 125 and 129 both give "12".
QString Tenths(int AHundredths) { return QString::number(AHundredths / 10); }

QList<TPeriodTD*> Periods() {
  QList<TPeriodTD*> periods;
  for (TPeriodTD* period : PeriodList()->Records()) periods << period;
  return periods;
}

}  // namespace

TPeriodIndex::TPeriodIndex() {
  for (TPeriodTD* period : PeriodList()->Records()) {
    // The size is read before the period is appended, so the first period gets 0 and a stored
    // position leads back to its own period in fPeriods.
    fIndex.insert(period, int(fPeriods.size()));
    fPeriods << period;
  }
}

// Looks the pointer up in the hash first and falls back to a linear EqualTo search, for a period
// that is a separate object but equal to one in the list. The first equal one wins. Callers must
// rule out -1 before using the result as an index.
int TPeriodIndex::Of(const TPeriodTD* APeriod) const {
  const auto found = fIndex.constFind(APeriod);
  if (found != fIndex.cend()) return *found;
  for (int i = 0; i < fPeriods.size(); ++i)
    if (fPeriods[i]->EqualTo(APeriod)) return i;
  return -1;
}

void TPeriodIndex::ForEachLesson(TClassTD* AClass, const std::function<void(int, const TLesson&)>& AVisit) const {
  const TClassGroupTD* classGroup = AClass ? AClass->GetClassGroup() : nullptr;
  const TGroupTD* group = classGroup ? classGroup->GetGroup() : nullptr;
  // A null class, a class without a class group and a class group without a group all end here
  // with no visit.
  if (!group) return;
  QList<int> periods;
  // Unknown periods and repeats are dropped: allocations at positions 7, 2, 7 and one outside the
  // list leave 7, 2, which the sort turns into 2, 7. Without the repeat test a lesson would be
  // visited twice.
  for (const TPeriodAllocatedTD* allocation : group->_ListPeriodsAllocated)
    if (const int at = Of(allocation->fPeriod); at >= 0 && !periods.contains(at)) periods << at;
  std::sort(periods.begin(), periods.end());
  for (const int at : periods) {
    TLesson lesson;
    // An allocated period at which LessonAt finds no lesson for the class is passed over.
    if (LessonAt(AClass, fPeriods[at], lesson)) AVisit(at, lesson);
  }
}

void ForEachLessonByPeriod(const TLessonVisit& AVisit) {
  TClassListTD* classes = ClassList();
  if (!classes) return;
  const TPeriodIndex index;
  // One bucket per period. The walk below goes class by class, so visiting directly would give
  // class order; with class A at positions 0 and 3 and class B at 0, the buckets give A at 0, B at
  // 0, then A at 3. The positions come from the same index that sized the vector, so they stay in
  // range.
  QVector<QList<TLesson>> lessons(index.Count());
  for (TClassTD* aClass : *classes)
    index.ForEachLesson(aClass, [&](int APeriod, const TLesson& ALesson) { lessons[APeriod] << ALesson; });
  for (const QList<TLesson>& period : lessons)
    for (const TLesson& lesson : period) AVisit(lesson);
}

namespace {

// Returns a copy of the list, or an empty one when there is no working class list, so callers can
// loop without a null test.
QList<TClassTD*> Classes() {
  TClassListTD* classes = ClassList();
  return classes ? QList<TClassTD*>(*classes) : QList<TClassTD*>();
}

using TCorvelleFile = TCorvelleTextFile;

// Shared by "NTRTimeT.txt" and "SentralMeetingTTable.txt", whose lesson rows come from the same
// function. A change of column order here must be matched in AddTeacherTimetableRows and in the
// meeting rows.
QStringList TimetableColumns() {
  return {"Teacher Code", "Room Code", "Day No", "Period No", "Roll Class Code", "Class Code"};
}

// The rows of "NTRTimeT.txt": period by period, the lessons of the working class list.
void AddTeacherTimetableRows(TCorvelleFile& AFile) {
  ForEachLessonByPeriod([&](const TLesson& ALesson) {
    // Uses plain Add, so two lessons that give the same text keep a row each.
    AFile.Add({Code(ALesson.Teacher), Code(ALesson.Room), DayNoStr(ALesson.Period), Number(PeriodNo(ALesson.Period)),
               Code(RollClassOfClass(ALesson.Class)), ALesson.ClassName->GetCode()});
  });
}

// Each block has its own scope, so a file's lines are released before the next file starts. The
// order of the blocks is also the order of the progress captions.
void WriteTimetableFiles() {
  {
    // The school name goes through TExportLines directly: it has no column header of the usual
    // kind and takes no progress step. Both lines are added as literal lines, not as fields.
    TExportLines school(false, 0, TCommaRule::Corvelle);
    school.AddLiteral(QStringLiteral("School Name"));
    school.AddLiteral(ExportSchoolName());
    school.Save(ExportPath(ExportFolder, QStringLiteral("NSchoolName.txt")), TExportEncoding::CodePage);
  }
  {
    TCorvelleFile file(QStringLiteral("NParamTT.txt"), {"Day No", "Period Name", "Period Code"});
    for (TPeriodTD* period : Periods()) file.Add({DayNoStr(period), period->GetName(), period->GetCode()});
    file.Save();
  }
  {
    TCorvelleFile file(QStringLiteral("NClassCF.txt"),
                       {"Class Code", "Class Name", "Faculty Code", "Faculty Name", "Subject Code", "Subject Name"});
    // Records whose six values are all the same give one row; a difference in a single field, such
    // as the faculty, keeps both.
    for (TClassNameTD* className : ClassNameList()->Records())
      file.AddDistinct({className->GetCode(), className->GetName(), Code(className->GetFaculty()),
                        Name(className->GetFaculty()), className->GetSubjectCode(), className->GetSubjectName()});
    file.Save();
  }
  {
    TCorvelleFile file(QStringLiteral("NRClassCF.txt"), {"Roll Class Code", "Roll Class Name"});
    for (TRollClassTD* rollClass : RollClassList()->Records()) file.Add({rollClass->GetCode(), rollClass->GetName()});
    file.Save();
  }
  {
    // The third column is left empty in each row. Classes that share both roll class and class
    // name collapse into one row, since nothing else tells them apart.
    TCorvelleFile file(QStringLiteral("NCorsDet.txt"), {"Roll Class Code", "Class Code", "Expr1002"});
    for (TClassTD* aClass : Classes())
      file.AddDistinct({Code(RollClassOfClass(aClass)), Code(aClass->GetClassName()), QString()});
    file.Save();
  }
  {
    TCorvelleFile file(QStringLiteral("NTeachCF.txt"), {"Teacher Code", "Teacher Name", "Proposed Load", "Final Load",
                                                        "Last Name", "First Name", "Middle Name", "Salutation"});
    for (TTeacherTD* teacher : TeacherList()->Records())
      file.Add({teacher->GetCode(), teacher->GetName(), Tenths(teacher->GetLoadProposed()), Tenths(teacher->LoadFinal()),
                teacher->GetFamilyName(), teacher->GetFirstName(), teacher->GetMiddleName(), teacher->GetSalutation()});
    file.Save();
  }
  {
    TCorvelleFile file(QStringLiteral("NTRTimeT.txt"), TimetableColumns());
    AddTeacherTimetableRows(file);
    file.Save();
  }
  {
    TCorvelleFile file(QStringLiteral("NRoomCF.txt"), {"Room Code", "Room Name"});
    for (TRoomTD* room : RoomList()->Records()) file.Add({room->GetCode(), room->GetName()});
    file.Save();
  }
  {
    TCorvelleFile file(QStringLiteral("NDayNames.txt"), {"Day Code", "Day Name"});
    // Without a day list the file is still written, with its header alone.
    if (DayList())
      for (TDayTD* day : DayList()->Records()) file.Add({day->GetCode(), day->GetName()});
    file.Save();
  }
  {
    TCorvelleFile file(QStringLiteral("NPupils.txt"), {"Student Name", "Student Code", "Gender", "House", "Home Group",
                                                       "Year Level", "Roll Class Code", "Last Name", "First Name",
                                                       "Middle Name"});
    for (TStudentTD* student : StudentList()->Records())
      file.Add({student->GetName(), student->GetCode(), student->GetGender(), TStudentSet::NameOf(student->GetHouseSet()),
                TStudentSet::NameOf(student->GetHomeGroupSet()), TStudentSet::NameOf(student->GetYearLevelSet()),
                TStudentSet::NameOf(student->GetRollClassSet()), student->GetFamilyName(), student->GetFirstName(),
                student->GetMiddleName()});
    file.Save();
  }
  {
    TCorvelleFile file(QStringLiteral("NUnSched.txt"), {"Duty Name", "Duty Code", "Duty Load", "Teacher Code"});
    for (TUnscheduledDutyTD* duty : UnscheduledDutyList()->Records())
      file.Add({duty->GetName(), duty->GetCode(), Tenths(duty->fLoad), Code(TUnscheduledDutyTD::GetTeacher(duty))});
    file.Save();
  }
  {
    TCorvelleFile file(QStringLiteral("NYarDuty.txt"), {"Session Name", "Teacher Code", "Day No", "Period No",
                                                        "Precedes Y/N", "Load Fraction", "Session No", "Area No",
                                                        "Yard Duty Name"});
    // Session and period may each be missing, and the row is written all the same. The first field
    // joins day code and session name with a space, so "Mo" and "Recess" give "Mo Recess", and a
    // lone space remains when there is no session. The precedes column holds 1 or 0.
    for (TYardDutyTD* duty : *YardDutyList()) {
      const TYardDutySessionTD* session = duty->GetYardDutySession();
      const TPeriodTD* period = session ? session->GetPeriod() : nullptr;
      const QString dayCode = period ? Code(period->GetDay()) : QString();
      file.Add({dayCode + ' ' + (session ? session->GetSessionName() : QString()), Code(duty->GetTeacher()),
                DayNoStr(period), Number(PeriodNo(period)),
                TYardDutySessionTD::PrecedesOf(session) ? QStringLiteral("1") : QStringLiteral("0"),
                Tenths(duty->GetLoad()), Number(TYardDutySessionTD::SessionNoOf(session)),
                Number(TBaseName::OrderNoOf(duty->GetArea())), Name(duty->GetArea())});
    }
    file.Save();
  }
  {
    TCorvelleFile file(QStringLiteral("NUnAvail.txt"), {"TypeOf", "Teacher/Room Code", "Day No", "Period No"});
    // Teachers come first, then rooms. A teacher's row takes its type from the unavailability
    // record, while a room's row has the fixed type "R".
    for (TTeacherTD* teacher : TeacherList()->Records())
      for (TPeriodUnavailableTD* unavailable : *teacher->GetListPeriodsUnavailable())
        file.Add({unavailable->TypeCode(), teacher->GetCode(), DayNoStr(unavailable->GetPeriod()),
                  Number(PeriodNo(unavailable->GetPeriod()))});
    for (TRoomTD* room : RoomList()->Records())
      for (TPeriodUnavailableTD* unavailable : room->_ListPeriodsUnavailable)
        file.Add({QStringLiteral("R"), room->GetCode(), DayNoStr(unavailable->GetPeriod()),
                  Number(PeriodNo(unavailable->GetPeriod()))});
    file.Save();
  }
  {
    TCorvelleFile file(QStringLiteral("NStudClass.txt"), {"Lesson Roll Class Code", "Class Code", "Student Name",
                                                          "Student Code", "Teacher Code", "Expr1005", "Room Code"});
    // Period by period, then student by student: each student's lessons are put under their periods first.
    const TPeriodIndex index;
    // Finished rows are held here, not lessons, because each also depends on the student. One
    // index serves the whole walk over students and classes.
    QVector<QList<QStringList>> rows(index.Count());
    for (TStudentTD* student : StudentList()->Records())
      for (TClassTD* aClass : student->GetListClasses())
        index.ForEachLesson(aClass, [&](int APeriod, const TLesson& ALesson) {
          // The class may have a lesson under a class name this student does not take, so the
          // student's own assignment decides whether the row is made.
          if (!student->IfClassAssigned(aClass, ALesson.ClassName)) return;
          // The sixth field runs the year level code and class code together: "9" and "MATH1" give
          // "9MATH1".
          rows[APeriod] << QStringList{Code(RollClassOfClass(aClass)), ALesson.ClassName->GetCode(), student->GetName(),
                                       student->GetCode(), Code(ALesson.Teacher),
                                       Code(YearLevelOfClass(aClass)) + ALesson.ClassName->GetCode(), Code(ALesson.Room)};
        });
    // A row does not carry its period, so AddDistinct leaves one row for a class that meets at
    // positions 2 and 5 with the same teacher and room, placed where position 2 puts it. A
    // different room at 5 gives a second row.
    for (const QList<QStringList>& period : rows)
      for (const QStringList& row : period) file.AddDistinct(row);
    file.Save();
  }
}

// Meetings come first, then the same lesson rows as in "NTRTimeT.txt". A meeting gives one row per
// teacher, with room and roll class empty and its name in the class code column; one with no
// teachers gives none.
void WriteSentralMeetingTimetable() {
  TCorvelleFile file(QStringLiteral("SentralMeetingTTable.txt"), TimetableColumns());
  for (TMeetingTD* meeting : MeetingList()->Records()) {
    const TPeriodTD* period = meeting->GetPeriod();
    // Without a period there is no day or period number to write, so the meeting is left out.
    if (!period) continue;
    for (TTeacherTD* teacher : *TMeetingTD::GetListTeachers(meeting))
      file.Add({Code(teacher), QString(), DayNoStr(period), Number(PeriodNo(period)), QString(), meeting->GetName()});
  }
  AddTeacherTimetableRows(file);
  file.Save();
}

}  // namespace

// The names are quoted whatever the file's own AQuoted says, since that flag reaches the rows
// alone.
QString CorvelleHeader(const QStringList& AColumns) { return ExportLine(AColumns, true, 0, TCommaRule::Corvelle); }

// Creating the object already moves the progress bar, so create one just before its rows are
// gathered. The folder is not looked at until Save.
TCorvelleTextFile::TCorvelleTextFile(const QString& AName, const QStringList& AColumns, bool AQuoted, int AFormatType)
    : fName(AName), fLines(AQuoted, AFormatType, TCommaRule::Corvelle) {
  Progress().PBarCaption(AName);
  Progress().PBarPosUp();
  if (!AColumns.isEmpty()) fLines.AddLiteral(CorvelleHeader(AColumns));
}

void TCorvelleTextFile::Save() const { fLines.Save(ExportPath(ExportFolder, fName), TExportEncoding::CodePage); }

void ExportCorvelleTDV81(bool ANameHeader, int AFormatType, bool ADirect) {
  if (ADirect) {
    // The viewer's data folder is the first suggestion and the default export folder stands in
    // when it is empty. FindQVFolder then replaces the suggestion with its answer.
    ExportFolder = RegCore->GetQVDataFolder().isEmpty() ? RegCore->GetDefaultExportFolder() : RegCore->GetQVDataFolder();
    ExportHooks().SaveFileIfChanges();
    ExportFolder = FindQVFolder(QStringLiteral("Export to Corvelle"), ExportFolder, false);
    // An empty folder means none was chosen. Both tests come before the first write, so leaving
    // here has produced no export file.
    if (ExportFolder.isEmpty() || !ConfirmNamesOutsideCodePage(ftCorvelle)) return;
  }
  ModalService::TBusyCursor busy;
  Progress().PBarSetUp(QStringLiteral("Export Corvelle Duzivaruz Aduvirerada V81"), QString(), 18);
  WriteTimetableFiles();
  Progress().PBarCaption(QStringLiteral("NStudTT.txt"));
  // "NStudTT.txt" is not written through TCorvelleTextFile, so its caption and step are given by
  // hand.
  Progress().PBarPosUp();
  // This is the one place where AFormatType has an effect; the files before it use the default
  // format.
  ExportNStudTTtxt(true, AFormatType, QStringLiteral("NStudTT.txt"));
  if (FileTypeExport == ftSentralTextFiles) WriteSentralMeetingTimetable();
  CreateV5TextFiles(QStringLiteral("N"), true, false, false, false, ANameHeader);
  // Reached only when the writers have returned normally; an exception from one of them skips the
  // message.
  if (ADirect) ShowInfo(QStringLiteral("V8.1 Corvelle files exported successfully to ") + ExportFolder);
}
