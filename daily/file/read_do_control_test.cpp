/*
 * Builds small daily files as XML text, opens them through TReadDOControl::ReadData, and checks
 * the loaded model, the records set aside and the messages shown. The fixture's SetUp puts a
 * published timetable and day list in place, WriteFile then writes the daily file from the
 * families a test passes, and the read comes last. The model, the notes and the message responder
 * are reached through globals, so a test that opens several files calls FreeObjectsDO and resets
 * the responder between them. Answers for expected messages are queued before the read that shows
 * them.
 */
#include "daily/file/read_do_control.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QDir>
#include <QFile>
#include <QUuid>

#include "core/messages.h"
#include "core/number_date_utils.h"
#include "core/project.h"
#include "core/reg_core.h"
#include "daily/file/archive_manager.h"
#include "daily/file/daily_file_fixture_test.h"
#include "daily/file/open_do.h"
#include "daily/model/calendar_do.h"
#include "daily/model/cancellations_do.h"
#include "daily/model/emergency_teacher_do.h"
#include "daily/model/misc_do.h"
#include "daily/model/reason_do.h"
#include "daily/model/reg_d.h"
#include "daily/model/room_status_do.h"
#include "daily/model/teacher_absence_do.h"
#include "daily/model/teacher_do.h"
#include "daily/model/teacher_replacement_do.h"
#include "files/xml/day_list/published_days.h"
#include "platform/system_info.h"
#include "testing/scripted_responder.h"
#include "testing/source_files.h"
#include "testing/test_environment.h"
#include "timetable/model/reg_t.h"
#include "timetable/model/class_td.h"
#include "timetable/model/day_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/period_yard_duty_session_td.h"
#include "timetable/model/teacher_td.h"

namespace {

// Monday 5 January 2026, the sample school's first day ("Mon").
int Monday() { return DateValueFromDate(QDate(2026, 1, 5)); }

// The published day list, in the sample's order. WriteFile's default start day must be one of
// these codes, and the stored days in the structure test are compared with these codes and names.
const char kDays[] = "<Day><Code>Mon</Code><Name>Monday</Name></Day><Day><Code>Tue</Code><Name>Tuesday</Name></Day>"
                     "<Day><Code>Wed</Code><Name>Wednesday</Name></Day><Day><Code>Thu</Code><Name>Thursday</Name></Day>"
                     "<Day><Code>Fri</Code><Name>Friday</Name></Day>";

// The id that ties Absence to Reasons: an absence stores only this id, and the test reads the
// reason's code back through it. Both helpers must keep using the same constant.
const char kSick[] = "{4A1E0C2B-6D7F-4E21-9B3A-0C5D8E7F1A21}";

// A published folder holding the sample school and its day list, and a daily file elsewhere whose
// parts each test chooses.
class TReadDOTest : public TDailyFileTest {
protected:
  // The base SetUp has to run first, because fRoot and fPublished are used straight after it.
  void SetUp() override {
    TDailyFileTest::SetUp();
    fRoot.mkpath("files");
    fFile = fRoot.filePath("files/school.dof9");
    // The copied name carries two stamps ahead of "sample.ptf9". The second, 260105, is the same
    // day as Monday(), so the timetable is in effect from the first date the daily file covers.
    ASSERT_TRUE(QFile::copy(SourceTreeFile("testdata/timetable/sample.tdf9"),
                            fPublished + "/251220090000_260105_sample.ptf9"));
    WriteDayList(kDays);
  }
  // Replaces the whole day list, since opening write-only truncates the file. The text reaches the
  // disk when f is destroyed at the end of the function, so a read must not start before this
  // returns.
  void WriteDayList(const QString& days) {
    QFile f(fPublished + "/TimetableDays.xml");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(("<?xml version=\"1.0\"?><DailyOrganiserDayData xmlns=\"http://www.kestrane.com.au/DODV9\"><Days>" + days +
             "</Days></DailyOrganiserDayData>")
                .toUtf8());
  }
  // The daily file: its settings (start day as given), then the families given.
  void WriteFile(const QString& families, const QString& startDay = "Mon") {
    // Both places marked %1 take the first argument, so the active date equals the start date and
    // ReadData loads Monday. The finish date is 60 days on; AbsurdRangesAndCountsFailTheReadByName
    // searches for exactly that text, so change the two together. The last call passes two strings
    // at once, which keeps a percent sign in one from being taken as a marker for the other.
    const QString settings =
        QString("<Settings><StartDate>%1</StartDate><FinishDate>%2</FinishDate><Continuous>true</Continuous>"
                "<StartDay>%3</StartDay><UseSunday>false</UseSunday><UseMonday>true</UseMonday>"
                "<UseTuesday>true</UseTuesday><UseWednesday>true</UseWednesday><UseThursday>true</UseThursday>"
                "<UseFriday>true</UseFriday><UseSaturday>false</UseSaturday>"
                "<EmergencyTeacherSpareFieldName1/><EmergencyTeacherSpareFieldName2/>"
                "<EmergencyTeacherSpareFieldName3/><EmergencyTeacherName/><ActiveDate>%1</ActiveDate>"
                "<ArchivePath>%4</ArchivePath></Settings>")
            .arg(Monday())
            .arg(Monday() + 60)
            .arg(startDay, fPublished);
    // Each call overwrites the previous daily file, which lets the looping tests write one file
    // per case to the same path.
    QFile f(fFile);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The families are joined on as they come, with no check of their order or form, so a test can
    // pass an empty string or deliberately bad values.
    f.write(("<?xml version=\"1.0\"?><DailyOrganiserData xmlns=\"http://www.kestrane.com.au/DOV9\">" + settings +
             families + "</DailyOrganiserData>")
                .toUtf8());
  }
  // Wraps the families of one date, always Monday, to match the active date in the settings. The
  // families go in with the last arg call, so percent signs inside them are not treated as
  // markers.
  static QString Date(const QString& families) {
    return QString("<Dates><Date><Date>%1</Date><DateString>05/01/2026</DateString><Day>Mon</Day>%2</Date></Dates>")
        .arg(Monday())
        .arg(families);
  }
  // Every call makes a new id, so two calls with the same teacher and period give two separate
  // records that clash only in what they describe. The period code is left empty, leaving the
  // number to identify the period.
  static QString Absence(const QString& teacher, int periodNo) {
    return QString("<TeacherAbsence><TeacherAbsenceID>%1</TeacherAbsenceID><TeacherCode>%2</TeacherCode>"
                   "<SessionNo>0</SessionNo><IsYardDuty>-1</IsYardDuty><PeriodCode/><PeriodNo>%3</PeriodNo>"
                   "<TeacherAbsenceReasonID>%4</TeacherAbsenceReasonID><Counted>100</Counted><Load>100</Load>"
                   "<ArchiveErrorType>0</ArchiveErrorType></TeacherAbsence>")
        .arg(QUuid::createUuid().toString())
        .arg(teacher)
        .arg(periodNo)
        .arg(kSick);
  }
  // Stored structure: per day of the sample, six periods and, on Monday, sessions as given.
  static QString Structure(int mondaySessions, int mondayPeriods = 6) {
    // Changing either count away from what the sample has on Monday makes a structure that differs
    // from the published one; the other four days stay at six periods.
    QString items;
    int id = 0;
    // The id is raised once per item and fills both places marked %1, so an item's timeframe
    // number equals its validation id.
    const auto add = [&](int day, bool period) {
      items += QString("<ValidationPeriod><ValidationID>%1</ValidationID><DayNo>%2</DayNo><IsPeriod>%3</IsPeriod>"
                       "<TimeframeNo>%1</TimeframeNo></ValidationPeriod>")
                   .arg(++id)
                   .arg(day)
                   .arg(period ? "true" : "false");
    };
    // Ids run on across the days. Structure(1) gives 1 to 6 for Monday's periods, 7 for its
    // session and 8 to 13 for Tuesday, 31 items in all; Structure(1, 7) gives 32.
    for (int day = 1; day <= 5; ++day) {
      for (int p = 0; p < (day == 1 ? mondayPeriods : 6); ++p) add(day, true);
      if (day == 1)
        for (int s = 0; s < mondaySessions; ++s) add(day, false);
    }
    return "<ValidationPeriods>" + items + "</ValidationPeriods>";
  }
  static QString Reasons() {
    return QString("<TeacherAbsenceReasons><TeacherAbsenceReason><TeacherAbsenceReasonID>%1</TeacherAbsenceReasonID>"
                   "<Code>SL</Code><Name>Sick leave</Name><Counted>true</Counted></TeacherAbsenceReason>"
                   "</TeacherAbsenceReasons>")
        .arg(kSick);
  }
  // Looks the teacher up in the loaded list, so it is for use after a read and with a code the
  // sample has.
  static TTeacherDO* Teacher(const QString& code) { return AsTeacherDO(TeacherList()->ItemFromCode(code)); }

  QString fFile;
};

// Mixes good, repeated and unknown records in one file, so a single read shows what is loaded,
// what is merged and what is set aside.
TEST_F(TReadDOTest, OpensTheFileAndReadsTheActiveDateAgainstThePublishedTimetable) {
  // The ids differ and only the code is repeated, so it is the code that decides. The first record
  // wins here, whereas for load adjustments the last one does.
  const QString emergency =
      "<EmergencyTeachers>"
      "<EmergencyTeacher><EmergencyTeacherID>{E1}</EmergencyTeacherID><Code>EM1</Code><LastName>First</LastName>"
      "<Priority>1</Priority></EmergencyTeacher>"
      "<EmergencyTeacher><EmergencyTeacherID>{E2}</EmergencyTeacherID><Code>EM1</Code><LastName>Again</LastName>"
      "<Priority>1</Priority></EmergencyTeacher></EmergencyTeachers>";
  // L1 and L2 are both for T2, so the note tells which survived. L3 names a teacher the timetable
  // lacks and must end up in the archive.
  const QString adjustments =
      "<LoadAdjustments>"
      "<LoadAdjustment><LoadAdjustmentID>{L1}</LoadAdjustmentID><TeacherCode>T2</TeacherCode><Load>50</Load>"
      "<Count>10</Count><Notes>first</Notes><ArchiveErrorType>0</ArchiveErrorType></LoadAdjustment>"
      "<LoadAdjustment><LoadAdjustmentID>{L2}</LoadAdjustmentID><TeacherCode>T2</TeacherCode><Load>75</Load>"
      "<Count>20</Count><Notes>last</Notes><ArchiveErrorType>0</ArchiveErrorType></LoadAdjustment>"
      "<LoadAdjustment><LoadAdjustmentID>{L3}</LoadAdjustmentID><TeacherCode>GONE</TeacherCode><Load>50</Load>"
      "<Count>10</Count><ArchiveErrorType>0</ArchiveErrorType></LoadAdjustment></LoadAdjustments>";
  const QString attendance =
      "<AttendenceChanges><AttendenceChange><StudentCode>S9999</StudentCode><NormalPeriodCode>P1</NormalPeriodCode>"
      "<ArchiveErrorType>0</ArchiveErrorType></AttendenceChange></AttendenceChanges>";
  // Four absences, two outcomes: the second T1 record repeats the first and adds nothing, GONE
  // fails on its teacher, and T3 fails on period 9 because Monday has only six periods.
  WriteFile(Structure(1) + Reasons() + emergency +
            Date("<TeacherAbsences>" + Absence("T1", 1) + Absence("T1", 1) + Absence("GONE", 1) + Absence("T3", 9) +
                 "</TeacherAbsences>" + adjustments + attendance));

  ASSERT_TRUE(TReadDOControl::ReadData(fFile, 0)) << Responder().Texts().join("\n").toStdString();
  EXPECT_EQ(CalDO->GetActiveDate(), Monday());
  EXPECT_EQ(CalDO->ActiveDay()->GetCode(), "Mon");
  EXPECT_EQ(TeacherList()->Count(), 8);
  EXPECT_EQ(AbsenceReasonDOList->Count(), 1);
  ASSERT_EQ(EmergencyTeacherDOList->Count(), 1);  // the repeated code is not loaded
  EXPECT_EQ(EmergencyTeacherDOList->Item(0)->GetFamilyName(), "First");
  // The settings hold an empty EmergencyTeacherName, so this is the default taken when the file
  // gives none.
  EXPECT_EQ(MiscDO->fEmergencyTeacherName, "Emergency Teacher");

  // T1 is absent at Monday's period 1 once, with its counted reason.
  TTeacherDO* t1 = Teacher("T1");
  // Only statuses with a reason are counted, as a status can be present without an absence. A
  // count of 1 shows the repeated record did not mark a second one.
  int absences = 0;
  for (TTeacherStatusDO* s : t1->_ListTeacherStatusDO)
    if (s->fAbsenceReason) {
      ++absences;
      EXPECT_EQ(s->fAbsenceReason->GetCode(), "SL");
      EXPECT_EQ(s->fLoad, 100);
    }
  EXPECT_EQ(absences, 1);

  // The last adjustment of a teacher stands.
  ASSERT_EQ(Teacher("T2")->_ListAdjustmentsDO.Count(), 1);
  EXPECT_EQ(Teacher("T2")->_ListAdjustmentsDO.First()->fNote, "last");

  // What the timetable no longer has is kept aside with its reason.
  const TArchiveManager& archive = ArchiveManager();
  // The archive keeps file order, so GONE comes first and T3's period 9 second. The repeated T1
  // absence is not archived.
  ASSERT_EQ(archive.fTeacherAbsences.size(), 2);
  EXPECT_EQ(archive.fTeacherAbsences[0].Get_ArchiveErrorType(), int(aeTeacher));
  EXPECT_EQ(archive.fTeacherAbsences[1].Get_ArchiveErrorType(), int(aePeriodOrYardduty));
  ASSERT_EQ(archive.fLoadAdjustments.size(), 1);
  EXPECT_EQ(archive.fLoadAdjustments[0].Get_ArchiveErrorType(), int(aeTeacher));
  ASSERT_EQ(archive.fAttendenceChanges.size(), 1);
  EXPECT_EQ(archive.fAttendenceChanges[0].Get_ArchiveErrorType(), int(aeStudent));
  // Loading must not mark the reasons as changed by the user.
  EXPECT_FALSE(AbsenceReasonDOList->fChanged);
}

// A date whose records cannot all be read is a failed read, and still ends as every read does: an
// emergency teacher coded as a timetable teacher is set aside.
TEST_F(TReadDOTest, ADateThatFailsToReadStillSetsAsideEmergencyTeachersWhoTeach) {
  // EM1 is the control that must stay listed; the second record uses T1, a teacher of the sample
  // timetable.
  const QString emergency =
      "<EmergencyTeachers>"
      "<EmergencyTeacher><EmergencyTeacherID>{E1}</EmergencyTeacherID><Code>EM1</Code><LastName>Cover</LastName>"
      "<Priority>1</Priority></EmergencyTeacher>"
      "<EmergencyTeacher><EmergencyTeacherID>{E2}</EmergencyTeacherID><Code>T1</Code><LastName>Teaches</LastName>"
      "<Priority>1</Priority></EmergencyTeacher></EmergencyTeachers>";
  QString absence = Absence("T2", 1);
  // The replacement finds its text only while the absence is for period 1. With any other number
  // the record would stay valid and the read would not fail.
  absence.replace("<PeriodNo>1</PeriodNo>", "<PeriodNo>first</PeriodNo>");
  WriteFile(Reasons() + emergency + Date("<TeacherAbsences>" + absence + "</TeacherAbsences>"));
  Responder().Answer(mrOk);
  // Starts as true so that the check below passes only when ReadData itself returned false; an
  // exception would leave it true.
  bool read = true;
  EXPECT_NO_THROW(read = TReadDOControl::ReadData(fFile, 0));
  EXPECT_FALSE(read);
  // The reason stays in the notes for the caller to show.
  ASSERT_NE(slNotes, nullptr);
  EXPECT_TRUE(slNotes->join("\n").contains("holds \"first\", which is no integer value")) << slNotes->join("\n").toStdString();
  QStringList listed;
  for (int i = 0; i < EmergencyTeacherDOList->Count(); ++i) listed << EmergencyTeacherDOList->Item(i)->GetCode();
  // The teacher coded T1 is moved to the hide list rather than dropped, so both lists are checked.
  EXPECT_EQ(listed, QStringList{"EM1"});
  ASSERT_NE(EmergencyTeacherHideList, nullptr);
  ASSERT_EQ(EmergencyTeacherHideList->Count(), 1);
  EXPECT_EQ(EmergencyTeacherHideList->Item(0)->GetFamilyName(), "Teaches");
}

// However a date ends, a replacement taken by an emergency teacher who is not available then goes once
// the file has emergency-teacher activities.
TEST_F(TReadDOTest, ADateThatFailsToReadStillDropsReplacementsByUnavailableEmergencyTeachers) {
  // EM1 is a listed emergency teacher, but the date carries no record that makes EM1 available.
  const QString emergency =
      "<EmergencyTeachers><EmergencyTeacher><EmergencyTeacherID>{E1}</EmergencyTeacherID><Code>EM1</Code>"
      "<LastName>Cover</LastName><Priority>1</Priority></EmergencyTeacher></EmergencyTeachers>"
      "<CalendarActivities><CalendarActivity><CalendarActivityID>{A1}</CalendarActivityID><ActivityType>3</ActivityType>"
      "<Code>AWAY</Code><Name>Away</Name><Available>false</Available></CalendarActivity></CalendarActivities>";
  // This record is meant to match the sample timetable. If it did not, it would be set aside for
  // that reason and the empty list at the end would prove nothing about availability.
  const QString replacement =
      "<PeriodReplacements><PeriodReplacement><PeriodReplacementID>{R1}</PeriodReplacementID><RollClassCode>9A</RollClassCode>"
      "<ClassCode>9ENG</ClassCode><ClassGroupRowID>9A A (1)</ClassGroupRowID><PeriodCode>P1</PeriodCode><PeriodNo>1</PeriodNo>"
      "<ReplacementTeacherCode>EM1</ReplacementTeacherCode><Load>100</Load><Count>0</Count><InLieu>0</InLieu><Notes/>"
      "<Index>0</Index><NotRequired>false</NotRequired><DuplicateReplacementID/><ActivityCode/><ReferenceTeacherCode>T5</ReferenceTeacherCode>"
      "<IsComposites>false</IsComposites><ArchiveErrorType>0</ArchiveErrorType><TimeframeOrderNo>0</TimeframeOrderNo>"
      "</PeriodReplacement></PeriodReplacements>";
  // The unreadable value sits in a different family, so the date fails while the replacement
  // itself stays well formed.
  const QString badAdjustment =
      "<LoadAdjustments><LoadAdjustment><LoadAdjustmentID>{L1}</LoadAdjustmentID><TeacherCode>T2</TeacherCode>"
      "<Load>half</Load><Count>10</Count><ArchiveErrorType>0</ArchiveErrorType></LoadAdjustment></LoadAdjustments>";
  WriteFile(Reasons() + emergency + Date(replacement + badAdjustment));
  Responder().Answer(mrOk);
  EXPECT_FALSE(TReadDOControl::ReadData(fFile, 0));
  ASSERT_NE(slNotes, nullptr);
  EXPECT_TRUE(slNotes->join("\n").contains("\"half\"")) << slNotes->join("\n").toStdString();
  ASSERT_NE(TeacherReplacementDOList, nullptr);
  EXPECT_EQ(TeacherReplacementDOList->Count(), 0);
}

// A date range or a count no file can mean fails the read, naming the element, before anything is sized
// from it (a finish date at the integer limit, two billion placeholder teachers or rooms).
TEST_F(TReadDOTest, AbsurdRangesAndCountsFailTheReadByName) {
  // Places an activity on one day with chosen counts of added teachers and rooms. Each case sets
  // one count to 2147483647 and the other to 0, so the message can only name the one under test.
  const QString day = "<CalendarActivities><CalendarActivity><CalendarActivityID>{A1}</CalendarActivityID>"
                      "<ActivityType>2</ActivityType><Code>PAINT</Code><Name>Painting</Name><AbsenceReasonID/>"
                      "<Available>false</Available></CalendarActivity></CalendarActivities>"
                      "<CalendarActivityDays><CalendarActivityDay><CalendarActivityID>{A1}</CalendarActivityID>"
                      "<CalendarActivityDayID>{D1}</CalendarActivityDayID><Date>%1</Date><AddTeachers>%2</AddTeachers>"
                      "<AddRooms>%3</AddRooms></CalendarActivityDay></CalendarActivityDays>";
  // An empty finish keeps the date WriteFile wrote. Counting from 5 January 2026, 366 days on is 6
  // January 2027, just past a year, and that must already be refused.
  const struct {
    const char* name;
    QString finish;
    QString families;
    QString element;
  } cases[] = {
      {"finish date", "2147483647", QString(), "\"FinishDate\" of \"Settings\" in \"DailyOrganiserData\" holds 2147483647"},
      {"a year and a day", QString::number(Monday() + 366), QString(), "\"FinishDate\""},
      {"finish before the start", QString::number(Monday() - 1), QString(),
       "ends on " + DateFromDateValue(Monday() - 1).toString(Platform::ShortDateFormat()) + ", before it starts on"},
      {"teachers", QString(), day.arg(Monday()).arg(2147483647).arg(0), "\"AddTeachers\" of \"CalendarActivityDay\""},
      {"rooms", QString(), day.arg(Monday()).arg(0).arg(2147483647), "\"AddRooms\" of \"CalendarActivityDay\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WriteFile(c.families);
    if (!c.finish.isEmpty()) {
      QFile f(fFile);
      ASSERT_TRUE(f.open(QIODevice::ReadOnly));
      QByteArray text = f.readAll();
      f.close();
      // The opening tag is part of the search text, so the start and active dates are left alone
      // even if their digits were to match.
      text.replace(QByteArray("<FinishDate>") + QByteArray::number(Monday() + 60),
                   QByteArray("<FinishDate>") + c.finish.toUtf8());
      ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
      f.write(text);
    }
    // The reset clears the previous case's messages, so the text gathered below belongs to this
    // case alone.
    Responder().Reset();
    for (int i = 0; i < 3; ++i) Responder().Answer(mrOk);
    QString said;
    // A refusal may come back as false or as an exception, and either is accepted as long as the
    // element is named.
    try {  // the opening command shows what escapes the read
      EXPECT_FALSE(TReadDOControl::ReadData(fFile, 0));
    } catch (const std::exception& e) {
      said = QString::fromUtf8(e.what());
    }
    // The explanation may be in the exception, in a shown message or in the notes, so all three
    // are searched together. The notes list may not exist, hence the null check.
    said += Responder().Texts().join("\n") + (slNotes ? slNotes->join("\n") : QString());
    EXPECT_TRUE(said.contains(c.element)) << said.toStdString();
    FreeObjectsDO();
  }
}

TEST_F(TReadDOTest, StructureAndDayChecksDecideWhetherTheFileOpens) {
  // An empty structure or day text leaves that family out of the file. An empty message means the
  // file must open without showing anything.
  struct Case {
    const char* name;
    QString structure;
    QString storedDays;
    bool opens;
    QString message;
  };
  // Holds the same days as the published list with Tuesday and Monday swapped, to show that order
  // does not matter.
  const QString days = "<TimetableDays><TimetableDay><Code>Tue</Code><Name>Tuesday</Name></TimetableDay>"
                       "<TimetableDay><Code>Mon</Code><Name>Monday</Name></TimetableDay>"
                       "<TimetableDay><Code>Wed</Code><Name>Wednesday</Name></TimetableDay>"
                       "<TimetableDay><Code>Thu</Code><Name>Thursday</Name></TimetableDay>"
                       "<TimetableDay><Code>Fri</Code><Name>Friday</Name></TimetableDay></TimetableDays>";
  QString renamed = days;
  // Only the name changes and the code stays Fri, so a differing name is enough to refuse the
  // file.
  renamed.replace("<Name>Friday</Name>", "<Name>Fri day</Name>");
  // Against the sample's six periods and one session on Monday, Structure(0) differs only in
  // sessions and still opens, while Structure(1, 7) differs in periods and is refused.
  const Case cases[] = {
      {"no stored structure", QString(), QString(), true, QString()},
      {"same structure, days in another order", Structure(1), days, true, QString()},
      {"one yard-duty session fewer", Structure(0), QString(), true, QString()},
      {"one period more", Structure(1, 7), QString(), false, kDOStructureDiffers},
      {"a day renamed", Structure(1), renamed, false, kDODaysDiffer},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Responder().Reset();
    // An answer is queued only where a message is expected.
    if (!c.message.isEmpty()) Responder().Answer(mrOk);
    WriteFile(c.structure + c.storedDays);
    EXPECT_EQ(TReadDOControl::ReadData(fFile, 0), c.opens);
    if (c.message.isEmpty())
      EXPECT_TRUE(Responder().Texts().isEmpty()) << Responder().Texts().join("\n").toStdString();
    else
      EXPECT_TRUE(Responder().Texts().contains(c.message)) << Responder().Texts().join("\n").toStdString();
    FreeObjectsDO();
  }
}

TEST_F(TReadDOTest, RefusesWhatItCannotOpenWithItsMessage) {
  // No configured folder.
  WriteFile(QString());
  // This setting is global and outlives FreeObjectsDO, so the next part has to put the folder back
  // before it reads.
  RegCore->fDOTimetableArchiveFolder.clear();
  Responder().Answer(mrOk);
  EXPECT_FALSE(TReadDOControl::ReadData(fFile, 0));
  // The constant has no closing full stop; the shown message adds one.
  EXPECT_EQ(Responder().LastText(), QString(kDONoPublishedFolderSet) + ".");
  FreeObjectsDO();

  // A start day the published day list lacks.
  Responder().Reset();
  RegCore->fDOTimetableArchiveFolder = fPublished;
  WriteFile(QString(), "Sun");
  Responder().Answer(mrOk);
  EXPECT_FALSE(TReadDOControl::ReadData(fFile, 0));
  EXPECT_TRUE(Responder().LastText().startsWith("The Timetable file does not the designated start day, Sun,"));
  FreeObjectsDO();

  // No day list in the published folder.
  Responder().Reset();
  // Comes last because the earlier parts need the day list. The folder itself still exists, so the
  // message is about missing files and not a missing folder.
  QFile::remove(fPublished + "/TimetableDays.xml");
  WriteFile(QString());
  Responder().Answer(mrOk);
  EXPECT_FALSE(TReadDOControl::ReadData(fFile, 0));
  EXPECT_EQ(Responder().LastText(), kDOPublishedFilesMissing);
}

// Reads twice: the first pass finds a class that the timetable puts in R1, and the second opens a
// file whose replacements are built around that class.
TEST_F(TReadDOTest, RoomReplacementsGiveTheClassItsRoomAndUnknownRoomsAreKeptAside) {
  // Where a class of room R1 is on Monday, as the timetable has it.
  WriteFile(Structure(1));
  ASSERT_TRUE(TReadDOControl::ReadData(fFile, 0));
  int periodNo = 0;
  QString classKey;
  // Takes the first of Monday's periods in which R1 holds a class. Yard-duty entries are skipped
  // before GetPeriod is called on the entry.
  for (TPeriodYardDutySessionTD* entry : *PeriodYardDutySessionList()) {
    if (entry->GetYardDutySession() || entry->Day() != CalDO->ActiveDay()) continue;
    TRoomStatusDO* status = RoomStatusOf(RoomList()->ItemFromCode("R1"), entry);
    if (!status || status->Classes().Count() == 0) continue;
    periodNo = entry->GetPeriod()->GetPeriodNo();
    classKey = status->Classes().Values().first()->Clss()->GroupRowID();
    break;
  }
  // Zero means no such class was found; stopping here keeps an empty key out of the second file.
  ASSERT_GT(periodNo, 0);
  // Only the period number and the key text are carried over, as values, so nothing from the first
  // model is used after it is freed.
  FreeObjectsDO();

  // The two records differ only in the timetabled room, so whatever happens differently to them
  // comes from R1 being known and R99 not. The period and key are captured by reference and must
  // be set before the first call.
  const auto replacement = [&](const QString& room) {
    return QString("<RoomReplacements><PeriodCode/><PeriodNo>%1</PeriodNo><SessionNo>-1</SessionNo><ClassCode/>"
                   "<ClassGroupRowID>%2</ClassGroupRowID><YardDutyCode/><Precedes>false</Precedes>"
                   "<ReplacementRoomCode>R6</ReplacementRoomCode><TimetabledRoomCode>%3</TimetabledRoomCode>"
                   "<Notes>Flooded</Notes><ArchiveErrorType>0</ArchiveErrorType></RoomReplacements>")
        .arg(periodNo)
        .arg(classKey, room);
  };
  // The family's items are named as the family is.
  WriteFile(Structure(1) + Date("<RoomReplacements>" + replacement("R1") + replacement("R99") + "</RoomReplacements>"));
  ASSERT_TRUE(TReadDOControl::ReadData(fFile, 0));
  TPeriodYardDutySessionTD* entry = nullptr;
  // The entry is looked up again because the second read built new objects.
  for (TPeriodYardDutySessionTD* e : *PeriodYardDutySessionList())
    if (!e->GetYardDutySession() && e->Day() == CalDO->ActiveDay() && e->GetPeriod()->GetPeriodNo() == periodNo)
      entry = e;
  TRoomStatusDO* status = RoomStatusOf(RoomList()->ItemFromCode("R1"), entry);
  ASSERT_NE(status, nullptr);
  // The class is still found under its timetabled room, R1; the new room hangs off that status as
  // its replacement.
  TClassStatusDO* classStatus = status->GetClassStatus(classKey);
  ASSERT_NE(classStatus, nullptr);
  EXPECT_EQ(classStatus->fNote, "Flooded");
  ASSERT_NE(classStatus->ReplacementRoom(), nullptr);
  EXPECT_EQ(classStatus->ReplacementRoom()->GetCode(), "R6");
  // The archived record keeps the unknown room code as the file had it.
  ASSERT_EQ(ArchiveManager().fRoomReplacements.size(), 1);
  EXPECT_EQ(ArchiveManager().fRoomReplacements[0].Get_TimetabledRoomCode(), "R99");
  EXPECT_EQ(ArchiveManager().fRoomReplacements[0].Get_ArchiveErrorType(), int(aeRoom));
}

// The stamps take 12 + 1 + 6 + 1 = 20 characters, so the name starts at the 21st. "short.ptf9" has
// only 10 characters, so the path comes back whole, folder included.
TEST(TDateDataStatusTest, ShortTimetablePathDropsThePublishAndStartStamps) {
  TDateDataStatus status;
  status.fTimetablePath = "/pub/251220090000_260105_sample.ptf9";
  EXPECT_EQ(status.ShortTimetablePath(), "sample.ptf9");
  status.fTimetablePath = "/pub/short.ptf9";
  EXPECT_EQ(status.ShortTimetablePath(), "/pub/short.ptf9");
}

}  // namespace
