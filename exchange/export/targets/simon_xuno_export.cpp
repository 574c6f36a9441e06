/*
 * Turns the open project into the text files SIMON reads, or a timetable into the two XUNO CSV
 * files. In SIMON's case a daily file yields the day's lessons alone, while a timetable goes
 * through the whole series of files. The campus codes object is shared by the steps: it has to ask
 * for its codes before any row looks one up, and it collects notes about unknown sites that are
 * shown once the files are written. Rows are gathered in memory for each file and reach the disk
 * only when that file is complete.
 */
#include "exchange/export/targets/simon_xuno_export.h"

#include "core/global_values.h"
#include "core/input_boxes.h"
#include "core/messages.h"
#include "core/project.h"
#include "daily/model/cancellation_queries_do.h"
#include "daily/model/period_yard_duty_session_do.h"
#include "daily/model/room_status_do.h"
#include "daily/model/students_at_period_do.h"
#include "exchange/export/export_unit.h"
#include "exchange/export/export_walks.h"
#include "exchange/export/export_writer.h"
#include "exchange/export/targets/target_rows.h"
#include "platform/registry.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/day_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/meeting_td.h"
#include "timetable/model/misc_td.h"
#include "timetable/model/period_records_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/student_td.h"
#include "timetable/model/teacher_td.h"
#include "timetable/model/yard_duty_session_td.h"
#include "timetable/model/yard_duty_td.h"

namespace {

const QString kCaption = QStringLiteral("SIMON Web Based Solutions");
const QString kSettingsKey = QStringLiteral("\\Software\\Marlowick\\Kestrane\\Settings");

// The campus code of each site, asked once per site and remembered; every code empty with one site.
class TCampusCodes {
public:
  // Two entries more than there are sites, so a site number indexes the list directly. Entries 0
  // and ASites + 1 are never asked for and stay empty: with 2 sites the list has indexes 0 to 3,
  // and only 1 and 2 get a code.
  explicit TCampusCodes(int ASites) : fSites(ASites), fCodes(ASites + 2) {}

  void Ask() {
    if (fSites <= 1) return;
    TRegistry reg;
    reg.OpenKey(kSettingsKey, true);
    for (int site = 1; site <= fSites; ++site) {
      const QString name = ValueName(site);
      // The remembered code is the proposal; without one, site 2 is proposed as "Site 2". A prompt
      // that is not accepted leaves this proposal as the code.
      fCodes[site] = reg.ValueExists(name) ? reg.ReadString(name) : QStringLiteral("Site ") + QString::number(site);
      if (InputString(kCaption, QStringLiteral("Campus Code for Site ") + QString::number(site), fCodes[site], 10))
        fCodes[site] = GlobalString;
    }
    // Saved after the last prompt, proposals included, so the next export offers the same codes
    // again.
    for (int site = 1; site <= fSites; ++site) reg.WriteString(ValueName(site), fCodes[site]);
  }

  int Sites() const { return fSites; }

  // The code of a site; a site outside the table gives none and is named in the notes.
  QString Of(int ASite, const QString& AWhose) {
    // Checked against the list and not against fSites, so site 0 gives its empty entry without a
    // note.
    if (ASite >= 0 && ASite < fCodes.size()) return fCodes[ASite];
    slNotesAdd(AWhose + " has site " + QString::number(ASite) + ", which is not a site of the timetable: its campus "
               "code is left empty.");
    // Remembers that this export added a note, so that ShowNotes stays quiet when every site was
    // found.
    fNoted = true;
    return QString();
  }

  void ShowNotes() const {
    if (fNoted) slNotesShow(false);
  }

private:
  static QString ValueName(int ASite) { return QStringLiteral("SIMON Export Campus") + QString::number(ASite); }
  int fSites;
  QStringList fCodes;
  bool fNoted = false;
};

// The room a class uses on the day being organised at the period: none when the class is cancelled.
const TRoomTD* DayRoom(TClassTD* AClass, TPeriodTD* APeriod) {
  // Cancellation is tested first, since the fallback below would otherwise still give the
  // cancelled class its timetabled room.
  if (ClassCancelReasonObjFromClassAndPeriod(AClass, APeriod, true)) return nullptr;
  TPeriodYardDutySessionTD* session = PeriodYardDutySessionFromPeriod(APeriod);
  const TRoomStatusList* rooms = RoomStatusList();
  TRoomStatusDO* status = rooms && session ? rooms->RoomStatusFromClassAndPeriod(AClass, session) : nullptr;
  bool original = false;
  // Without a status list, a session or a status for this class, the room is the one the timetable
  // gives.
  return status ? TRoomStatusDO::CurrentRoom(status, AClass, false, false, original) : AClass->RoomFromPeriod(APeriod);
}

// RmBlank is a real record that means no room. As null it gives an empty code and takes the branch
// for lessons without a room.
const TRoomTD* RealRoom(const TRoomTD* ARoom) { return ARoom == RmBlank ? nullptr : ARoom; }

// Both kinds of project share this row layout; ADaily only changes where room and teacher come
// from and which campus a lesson without a room gets.
void WriteTimetable(TCampusCodes& ACampus, bool ADaily) {
  TExportLines lines(false, 0, TCommaRule::Rfc4180);
  ForEachLessonByClass([&](const TLesson& ALesson) {
    const TRoomTD* room = RealRoom(ADaily ? DayRoom(ALesson.Class, ALesson.Period) : ALesson.Room);
    const QString teacher = ADaily ? TBaseName::CodeOf(TeacherFromPeriodDO(ALesson.Class, ALesson.Period))
                                   : CodeText(ALesson.Teacher);
    const int periodNo = PeriodNo(ALesson.Period);
    QStringList row = {DayNoStr(ALesson.Period), QString::number(periodNo), CodeText(ALesson.ClassName), CodeText(room),
                       teacher};
    // The sixth column exists only with several sites. A room decides the campus by its own site;
    // without one, a timetable lesson takes the site of its class and a daily lesson takes site 1.
    // Site 1 is in the table here, so its empty name can never end up in a note.
    if (ACampus.Sites() > 1) {
      if (room)
        row << ACampus.Of(room->GetSiteNo(), "Room " + room->GetCode());
      else
        row << (ADaily ? ACampus.Of(1, QString())
                       : ACampus.Of(ALesson.Class->GetSiteNo(), "Class " + CodeText(ALesson.ClassName)));
    }
    // The key is built from the raw day number and the period number, so the order of the file
    // does not depend on the text of the row.
    lines.Add(row, DayPeriodKey(RawDayNo(ALesson.Period), periodNo));
  });
  lines.SortByKey();
  WriteExportFile(lines, QStringLiteral("Timetable.txt"));
}

// The student code, then each code the class names of the student's classes give, once.
void WriteStudentCodes(const QString& AName, QString (*ACode)(const TClassNameTD*)) {
  // ACode decides what is collected. A student in 10MA1 and 10MA2, both of subject 10MA, gives
  // "S1,10MA1,10MA2" with ClassNameCode but "S1,10MA" with SubjectCode.
  TExportLines lines;
  TRowSet taken;
  for (TStudentTD* student : StudentList()->Records()) {
    QStringList codes;
    for (TClassTD* aClass : student->GetListClasses()) {
      const TClassNameTD* className = aClass->GetClassName();
      if (className && !codes.contains(ACode(className))) codes << ACode(className);
    }
    // A student without classes still gets a row, the code followed by a bare comma.
    const QString row = student->GetCode() + QLatin1Char(',') + codes.join(QLatin1Char(','));
    // The repeat check covers the whole row and ignores letter case, whereas the codes within a
    // row are compared exactly.
    if (taken.Take(row)) lines.AddLiteral(row);
  }
  lines.SortByFirstField();
  WriteExportFile(lines, AName, true);
}

QString ClassNameCode(const TClassNameTD* AClassName) { return AClassName->GetCode(); }
QString SubjectCode(const TClassNameTD* AClassName) { return AClassName->GetSubjectCode(); }

}  // namespace

// Both parameters are ignored, as the formats are fixed. False comes back only when the semester
// prompt is not accepted, before any file is written or any campus code asked.
bool ExportSIMON(bool, int) {
  const bool daily = Project && Project->GetModule() == DOM;
  QString semester;
  if (!daily) {
    if (!InputInteger(kCaption, QStringLiteral("Semester Number"), 1, 2, 1)) return false;
    semester = QString::number(GlobalInteger);
  }
  TCampusCodes campus(RoomList()->NoSites());
  campus.Ask();
  // Emptied before the first campus look-up, so the notes shown at the end belong to this export
  // alone.
  slNotesClear();
  if (daily) {
    WriteTimetable(campus, true);
    campus.ShowNotes();
    return true;
  }

  TExportLines subjects(false, 0, TCommaRule::Rfc4180);
  // Several classes can share a class name and year level and would repeat the same subject row,
  // so each row is compared in its finished form before it is added.
  TRowSet taken;
  for (TClassTD* aClass : *ClassList()) {
    const TClassNameTD* className = aClass->GetClassName();
    const QString subject = className ? className->GetSubjectCode() : QString();
    const QString board = className ? className->fBOSClassCode : QString();
    const QString yearLevel = CodeText(YearLevelOfClass(aClass));
    // The semester picks which of two neighbouring columns holds the board code: in semester 2 the
    // eleventh field is empty and the twelfth filled. With the six zeros and the last word below,
    // a row has 19 fields, and positions matter because no header names them.
    QStringList row = {subject, NameText(className), subject, subject, QString(), QString(), yearLevel, QString(),
                       subject, subject, semester == u"1" ? board : QString(), semester == u"2" ? board : QString()};
    for (int i = 0; i < 6; ++i) row << QStringLiteral("0");
    // The code is compared as text, so any year level other than exactly "11" or "12", a missing
    // one included, gets VELSSEC.
    row << (yearLevel == u"11" || yearLevel == u"12" ? QStringLiteral("STANDARD") : QStringLiteral("VELSSEC"));
    if (taken.Take(ExportLine(row, false, 0, TCommaRule::Rfc4180))) subjects.Add(row);
  }
  WriteExportFile(subjects, QStringLiteral("SubjectImport.txt"), true);

  WriteTimetable(campus, false);

  TExportLines duties(false, 0, TCommaRule::Rfc4180);
  for (TYardDutyTD* duty : *YardDutyList()) {
    const TYardDutySessionTD* session = duty->GetYardDutySession();
    const TYardDutyAreaTD* area = duty->GetArea();
    QStringList row = {DayNoStr(session ? session->GetPeriod() : nullptr), session ? session->GetSessionName() : QString(),
                       NameText(area), CodeText(duty->GetTeacher())};
    // A duty without an area still gets an empty campus field, which keeps the number of columns
    // the same in every row.
    if (campus.Sites() > 1) row << (area ? campus.Of(area->fSiteNo, "Yard duty area " + area->GetCode()) : QString());
    duties.Add(row);
  }
  WriteExportFile(duties, QStringLiteral("YardDuty.txt"));

  TExportLines unavailable;
  // The first field tells the kinds of row apart: N or U for a teacher, R for a room, and the
  // meeting's own code for a teacher held by a meeting. A teacher SMI who is not at school gives
  // "N,SMI," and then the day and period.
  const auto add = [&](const QString& AType, const QString& ACode, const TPeriodTD* APeriod) {
    unavailable.AddLiteral(AType + QLatin1Char(',') + ACode + QLatin1Char(',') + DayNoStr(APeriod) + QLatin1Char(',') +
                           QString::number(PeriodNo(APeriod)));
  };
  for (TTeacherTD* teacher : TeacherList()->Records())
    for (TPeriodUnavailableTD* period : *teacher->GetListPeriodsUnavailable())
      add(period->fNotAtSchool ? QStringLiteral("N") : QStringLiteral("U"), teacher->GetCode(), period->GetPeriod());
  for (TRoomTD* room : RoomList()->Records())
    for (TPeriodUnavailableTD* period : room->_ListPeriodsUnavailable) add(QStringLiteral("R"), room->GetCode(), period->GetPeriod());
  // A meeting without a period occupies nobody at a known time and is passed over here, though
  // MeetingImport.txt still lists it.
  for (TMeetingTD* meeting : MeetingList()->Records())
    if (meeting->GetPeriod())
      for (TTeacherTD* teacher : *TMeetingTD::GetListTeachers(meeting)) add(meeting->GetCode(), teacher->GetCode(), meeting->GetPeriod());
  WriteExportFile(unavailable, QStringLiteral("TUnAvail.txt"), true);

  WriteStudentCodes(QStringLiteral("StudentClasses.txt"), ClassNameCode);
  // The brackets are part of the file name, as in "StudentSubjectChoices[Sem1].txt".
  WriteStudentCodes(QStringLiteral("StudentSubjectChoices[Sem") + semester + QStringLiteral("].txt"), SubjectCode);

  TExportLines meetings(false, 0, TCommaRule::Rfc4180);
  for (TMeetingTD* meeting : MeetingList()->Records()) meetings.Add({meeting->GetCode(), meeting->GetName()});
  WriteExportFile(meetings, QStringLiteral("MeetingImport.txt"));
  campus.ShowNotes();
  return true;
}

// Ignores both parameters, asks nothing and returns true at its end.
bool ExportXunoSuite(bool, int) {
  const bool sites = TMiscTD::NoSitesOf(GetMiscTD()) >= 2;
  TExportLines lessons(true, 0, TCommaRule::Rfc4180);
  // Lives for the whole walk, with students in the outer loop, because the look-up is set up again
  // whenever the student changes.
  const TStudentPeriodClassLists lookUp;
  for (TStudentTD* student : StudentList()->Records())
    for (TPeriodTD* period : PeriodList()->Records()) {
      // Starts afresh at each period of each student; once set, the remaining classes of that
      // period are skipped.
      bool closed = false;
      for (TClassTD* aClass : lookUp.Of(student, period, true)) {
        TClassNameTD* className = aClass->ClassNameFromPeriod(period);
        if (!student->IfClassAssigned(aClass, className) || closed) continue;
        const TRoomTD* room = RealRoom(aClass->RoomFromPeriod(period));
        // With two or more sites, a lesson without a room still tells its site: a class of site 2
        // gives "#2". With one site the field stays empty.
        const QString roomCode = room || !sites ? CodeText(room) : QStringLiteral("#") + QString::number(aClass->GetSiteNo());
        const TDayTD* day = period->GetDay();
        lessons.Add({student->GetCode(), CodeText(className), className ? className->GetSubjectCode() : QString(),
                     aClass->GetClassName() ? aClass->GetClassName()->GetSubjectName() : QString(), DayNoStr(period),
                     NameText(day), CodeText(period), NameText(period), roomCode,
                     CodeText(aClass->TeacherFromPeriod(period)), QString(), QStringLiteral("0")});
        // Set only after the row is added, so the order of the classes counts. If A is in
        // _ListClassesE and B is not, A before B writes A alone, while B before A writes both. A
        // class skipped above never closes the period.
        if (student->_ListClassesE.Contains(aClass)) closed = true;
      }
    }
  lessons.SortByFirstField();
  WriteExportFile(lessons, QStringLiteral("XUNO Suite Timetable Export.csv"), true);

  TExportLines duties(true, 0, TCommaRule::Rfc4180);
  for (TYardDutyTD* duty : *YardDutyList()) {
    TYardDutySessionTD* session = duty->GetYardDutySession();
    const TPeriodTD* period = session ? session->GetPeriod() : nullptr;
    // A duty without a session is still written, with empty session and period fields and session
    // number 0.
    duties.Add({session ? session->GetSessionName() : QString(), CodeText(duty->GetTeacher()), DayNoStr(period),
                CodeText(period), ExportBoolToStr(session && session->GetPrecedes(), false),
                QString::number(duty->GetLoad()), QString::number(session ? session->GetSessionNo() : 0),
                QString::number(TBaseName::OrderNoOf(duty->GetArea())), NameText(duty->GetArea()),
                session ? session->GetSessionCode() : QString()});
  }
  WriteExportFile(duties, QStringLiteral("Xuno Suite Yard Duty Export.csv"), true);
  return true;
}
