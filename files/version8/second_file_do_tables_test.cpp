/*
 * Runs the flat-table readers over the fixture's sample daily file and compares chosen columns of
 * their rows with written-out values. Most readers take no argument and read the document behind
 * DODataModelMapper(), so a test changes the input by adding records to that mapper and then calls
 * the reader. The settings reader and the filtered replacements go through the comparison file
 * instead, which needs a path on disk. Expected rows are in table order, so the tests fix the
 * order of rows as well as their values. Names, reasons and classes come from the open models,
 * which is why some expected values are fetched from TeacherList().
 */
#include "files/version8/second_file_do_tables.h"

#include <gtest/gtest.h>

#include <QFile>

#include "daily/model/reason_do.h"
#include "files/version8/table_records_fixture_test.h"
#include "files/xml/daily/daily_mapper.h"
#include "files/xml/daily/sample_daily_fixture_test.h"
#include "files/xml/xml_errors.h"
#include "platform/system_info.h"
#include "timetable/model/class_td.h"
#include "timetable/model/methods_lookups_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/teacher_td.h"

namespace {

using namespace DailyXML;

// Adds nothing to the base; it gives these tests a suite name of their own. They rely on the base
// for fFile (the sample's path), fRoot (the folder for further files) and fDODataModelMapper (the
// open document).
class SecondFileDailyTables : public TSampleDailyTest {};

TEST_F(SecondFileDailyTables, TheSampleGivesItsReferenceListsPeopleActivitiesAndDates) {
  // The first two rows fix the content and order of the days, and the count below covers the
  // remaining three.
  EXPECT_EQ(Records(*ReadDOTimetableDays(), {"Name", "Code"}).mid(0, 2),
            QList<QVariantList>({{"Monday", "Mon"}, {"Tuesday", "Tue"}}));
  EXPECT_EQ(ReadDOTimetableDays()->RecordCount(), 5);
  // The later tests use these GUIDs again: the one ending in 1 reads as Sick leave, the one ending
  // in 2 as Professional development.
  EXPECT_EQ(Records(*ReadDOTeacherAbsenceReasons(), {"Code", "Name", "Counted", "TeacherAbsenceReasonID"}),
            QList<QVariantList>({{"SL", "Sick leave", true, "{0000D001-0000-4000-8000-000000000001}"},
                                 {"PD", "Professional development", false, "{0000D001-0000-4000-8000-000000000002}"}}));
  EXPECT_EQ(Records(*ReadDOLessonCancelReasons(), {"Code", "Name", "CancelReasonID"}),
            QList<QVariantList>({{"EXC", "Excursion", "{0000D002-0000-4000-8000-000000000001}"}}));
  EXPECT_EQ(ReadDORoomAvailabilityReasons()->RecordCount(), 1);
  EXPECT_EQ(Records(*ReadDOEmergencyTeachers(), {"Title", "First Name", "Last Name", "Code", "Priority", "Notes"}),
            QList<QVariantList>({{"Ms", "Erin", "Relief", "EM1", 1, ""}, {"Ms", "Evan", "Cover", "EM2", 1, ""}}));
  // The activity holds its reason as a GUID, but the column gives the reason's name.
  EXPECT_EQ(Records(*ReadDOTeacherActivities(), {"Name", "Code", "Absence Reason"}),
            QList<QVariantList>({{"Camp", "CAMP", "Professional development"}}));
  EXPECT_EQ(ReadDOStudentActivities()->RecordCount(), 0);
  const auto dates = ReadDODates();
  // Compared with the mapper's own count, so dates added to the sample do not break the test.
  EXPECT_EQ(dates->RecordCount(), DODataModelMapper().GetDateMapper().Count());
  // The Date column holds a day number, so the expected date is cast to double; the description
  // beside it is text.
  EXPECT_EQ(Records(*dates, {"Date", "Date Description", "Day Code"}).first(),
            QVariantList({double(Day(1, 5)), "05/01/2026", "Mon"}));
  // The reader writes dates in the platform's short format. Building the expected text from the
  // same format lets the test pass under other regional settings.
  const QString format = Platform::ShortDateFormat();
  EXPECT_EQ(ReadDOSettingsStartAndFinishDate(fFile),
            QStringList({QDate(2026, 1, 5).toString(format), QDate(2026, 5, 5).toString(format)}));
  // A path without a file still gives a list of two entries, both empty, so a caller can index
  // start and finish without checking the size.
  EXPECT_EQ(ReadDOSettingsStartAndFinishDate(fRoot.filePath("none.dof9")), QStringList({"", ""}));
  // The reader opens its path as the comparison file. Were it left open,
  // ReadDOTeacherPeriodReplacements2 would read that file afterwards.
  EXPECT_EQ(CompareFileDO(), nullptr);
}

// Adds two activities that differ in their id and cancellation reason: A1's reason is in the
// sample, A2's is not. A difference between the two rows beyond the id therefore comes from the
// missing reason.
TEST_F(SecondFileDailyTables, AStudentActivityWhoseCancellationReasonIsGoneKeepsItsOtherColumns) {
  const auto add = [](const QString& AId, const QString& ACancel) {
    const IXMLCalendarActivities_CalendarActivity a = DODataModelMapper().AddCalendarActivity(AId);
    // Type 1 puts the activity into the student table; the last check shows that the teacher table
    // still holds the camp alone.
    a.Set_ActivityType(1);
    // Seventeen characters, to show the cut: the Code column keeps the first fifteen,
    // EXCURSIONTOTHEZ.
    a.Set_Code("EXCURSIONTOTHEZOO");
    a.Set_Name("Zoo");
    a.Set_AbsenceReasonID("{0000D001-0000-4000-8000-000000000001}");
    a.Set_LessonCancelReasonID(ACancel);
    // This reason is unknown for both activities. It empties its own column and leaves the
    // cancellation columns as they are, as A1's row shows.
    a.Set_RoomAvailabilityReasonID("{gone}");
    // Both flags are set for A2 as well, so its nulls in the table come from the missing
    // cancellation reason and not from missing elements.
    a.Set_CancelMRCGs(true);
    a.Set_CancelComposites(false);
  };
  add("A1", "{0000D002-0000-4000-8000-000000000001}");
  add("A2", "{0000D002-0000-4000-8000-000000000009}");
  // With the reason gone, its name is an empty text while the two flags are null. A false there
  // would read as a decision not to cancel.
  EXPECT_EQ(Records(*ReadDOStudentActivities(), {"Name", "Code", "Absence Reason", "Cancellation Reason",
                                                 "Cancel MRCGs", "Cancel Composites", "Room Availability Reason",
                                                 "CalendarActivityID"}),
            QList<QVariantList>({{"Zoo", "EXCURSIONTOTHEZ", "Sick leave", "Excursion", true, false, "", "A1"},
                                 {"Zoo", "EXCURSIONTOTHEZ", "Sick leave", "", QVariant(), QVariant(), "", "A2"}}));
  EXPECT_EQ(ReadDOTeacherActivities()->RecordCount(), 1);  // the camp alone
}

TEST_F(SecondFileDailyTables, NoDailyFileGivesEmptyTables) {
  // Dropping the mapper is what the readers take as no open daily file.
  fDODataModelMapper.reset();
  // These readers share one signature, so the list deduces to plain function pointers; a reader
  // with a parameter could not be added to it.
  for (auto read : {ReadDOTimetableDays, ReadDOTeacherAbsenceReasons, ReadDOLessonCancelReasons,
                    ReadDORoomAvailabilityReasons, ReadDOUnsupervisedClasses, ReadDOTeacherDetails,
                    ReadDOEmergencyTeachers, ReadDOTeacherActivities, ReadDOStudentActivities, ReadDODates})
    EXPECT_EQ(read()->RecordCount(), 0);
  // An empty table must still have its columns. Names count from 0, so 18 is the nineteenth
  // column, and a column put in before it fails this check.
  EXPECT_EQ(ReadDOEmergencyTeachers()->FieldName(18), "EmergencyTeacherID");
}

TEST_F(SecondFileDailyTables, TheSamplesDatesGiveTheirAbsencesCancellationsAndReplacements) {
  const double monday = Day(1, 5);
  // The absence at a session names its period, number and side.
  const auto absences = ReadDOTeacherAbsences();
  // The first three rows are checked. T4's yard-duty absence fills the session column and leaves
  // the period empty, while T5's period absences do the reverse.
  EXPECT_EQ(Records(*absences, {"Date", "Code", "Absence Reason", "Absence Load", "Absence Counted", "Period",
                                "Yard Duty Session"})
                .mid(0, 3),
            QList<QVariantList>({{monday, "T4", "Sick leave", 25, true, "", "After Period 3 (0)"},
                                 {monday, "T5", "Sick leave", 100, true, "Period 1", ""},
                                 {monday, "T5", "Sick leave", 100, true, "Period 3", ""}}));
  // Row 1 is the first of T5's rows. The name is taken from the open timetable, so the test does
  // not repeat it.
  EXPECT_EQ(Records(*absences, {"Teacher"}).at(1), QVariantList({TeacherList()->ItemFromCode("T5")->GetName()}));
  EXPECT_EQ(Records(*ReadDOLessonCancellations(), {"Date", "Roll Class Code", "Class Code", "Teacher Code",
                                                   "Cancel Reason", "Period"}),
            QList<QVariantList>({{double(Day(1, 6)), "7A", "7ENG", "T1", "Excursion", "Period 4"}}));
  // The second replacement is by an emergency teacher, EM1, whose code stands in the same column
  // as a teacher's. Load and Count are separate: that row has a load of 100 and a count of 0.
  EXPECT_EQ(Records(*ReadDOTeacherPeriodReplacements(), {"Date", "Day No", "Day Code", "Period No", "Period Code",
                                                         "Class Code", "Absent Teacher Code",
                                                         "Replacement Teacher Code", "Load", "Count", "Room Code*"}),
            QList<QVariantList>({{monday, 1, "Mon", 1, "P1", "9ENG", "T5", "T6", 100, 100, "R5"},
                                 {monday, 1, "Mon", 3, "P3", "7MAT", "T5", "EM1", 100, 0, "R3"}}));
  // A session is given by its period, side and number: P3 with Precedes false is the one after
  // period 3, which the absence table writes as "After Period 3 (0)".
  EXPECT_EQ(Records(*ReadDOTeacherYardDutyReplacements(), {"Date", "Period Code", "Yard Duty Code", "Precedes",
                                                           "Session No", "Absent Teacher Code",
                                                           "Replacement Teacher Code", "Load"}),
            QList<QVariantList>({{monday, "P3", "Recess", false, 1, "T4", "T6", 25}}));
  // The sample has no room replacements, so the test that adds some can compare the whole table.
  EXPECT_EQ(ReadDORoomPeriodReplacements()->RecordCount(), 0);
}

// Adds five absences to the first date, four of which cannot be placed, and expects exactly one
// more row than before.
TEST_F(SecondFileDailyTables, AbsencesTheModelCannotPlaceGiveNoRowAndOlderFilesNameTheirSessionsSide) {
  const std::shared_ptr<TDateCollection> monday = DODataModelMapper().GetDateMapper().Value(DODateKey(Day(1, 5)));
  ASSERT_TRUE(monday);
  // One absence record per case. An empty reason stands for sick leave, so a case departs from a
  // valid record in one respect.
  struct TCase {
    const char* teacher;
    const char* reason;
    // -1 marks an absence from a period, 1 one at a session before the period and 2 one at a
    // session after it.
    int isYardDuty;
    const char* periodCode;
    int periodNo;
    int sessionNo;
  };
  const QString sick = "{0000D001-0000-4000-8000-000000000001}";
  const TCase cases[] = {
      {"ZZ", "", -1, "", 1, 0},      // a teacher the open timetable lacks
      {"T5", "{gone}", -1, "", 1, 0},  // a reason deleted since
      {"T5", "", -1, "", 9, 0},      // a period the day lacks
      {"T5", "", 1, "P3", -1, 1},    // before period 3: no such session
      {"T5", "", 2, "P3", -1, 1},    // after period 3: found by the period's code
  };
  // Counted before the records are added, so the check holds however many absences the sample has.
  const int before = ReadDOTeacherAbsences()->RecordCount();
  for (const TCase& c : cases) {
    const IXMLTeacherAbsences_TeacherAbsence a = monday->AddTeacherAbsence(c.teacher);
    // An empty reason would itself make the record impossible to place, so the known GUID takes
    // its place.
    a.Set_TeacherAbsenceReasonID(*c.reason ? QString(c.reason) : sick);
    a.Set_IsYardDuty(c.isYardDuty);
    a.Set_PeriodCode(c.periodCode);
    a.Set_PeriodNo(c.periodNo);
    a.Set_SessionNo(c.sessionNo);
    a.Set_Load(50);
  }
  const auto absences = ReadDOTeacherAbsences();
  // Stops the test if a wrong number was placed, since the rows compared next would then be
  // misleading. Only the last case adds a row.
  ASSERT_EQ(absences->RecordCount(), before + 1);
  // Grouped by teacher within the date: after T5's two periods.
  EXPECT_EQ(Records(*absences, {"Code", "Absence Load", "Period", "Yard Duty Session"}).mid(0, 4),
            QList<QVariantList>({{"T4", 25, "", "After Period 3 (0)"}, {"T5", 100, "Period 1", ""},
                                 {"T5", 100, "Period 3", ""}, {"T5", 50, "", "After Period 3 (0)"}}));
}

TEST_F(SecondFileDailyTables, RoomReplacementsNameTheirClassAndArePlacedByCodeElseByNumber) {
  const std::shared_ptr<TDateCollection> monday = DODataModelMapper().GetDateMapper().Value(DODateKey(Day(1, 5)));
  ASSERT_TRUE(monday);
  // The lesson comes from the open timetable, so its group-row id is one that the reader can find
  // again.
  const TClassTD* lesson = ClassObjFromRollClassAndClassCode(RollClassList()->ItemFromCode("9A"), "9ENG");
  ASSERT_TRUE(lesson);
  struct TCase {
    const char* periodCode;
    int periodNo;
  };
  // The first three cases reach period 1 and the last two reach no period. With code PX and number
  // 1 the code fails and the number decides; with PX and -1 nothing is left to go by.
  const TCase cases[] = {
      {"P1", -1},  // by the code
      {"PX", 1},   // a code the day lacks: by the number
      {"", 1},     // the files this program writes: the number only
      {"PX", -1},  // neither
      {"", 9},     // a number the day lacks
  };
  for (const TCase& c : cases) {
    const IXMLRoomReplacements_RoomReplacements r = monday->AddRoomReplacement();
    // The record names its class by this id alone. The 9A and 9ENG in the expected row are found
    // through it.
    r.Set_ClassGroupRowID(TClassTD::GroupRowIDOf(lesson));
    r.Set_PeriodCode(c.periodCode);
    r.Set_PeriodNo(c.periodNo);
    r.Set_TimetabledRoomCode("R5");
    r.Set_ReplacementRoomCode("R1");
  }
  // The placed cases must give the same row whichever way the period was found. Comparing the
  // whole table also shows that the other two gave none.
  const QVariantList row = {double(Day(1, 5)), 1, "Mon", 1, "P1", "9A", "9ENG", "R5", "R1"};
  EXPECT_EQ(Records(*ReadDORoomPeriodReplacements(), {"Date", "Day No", "Day Code", "Period No", "Period Code",
                                                      "Roll Class Code", "Class Code", "Room Code",
                                                      "Replacement Room Code"}),
            QList<QVariantList>({row, row, row}));
}

TEST_F(SecondFileDailyTables, ActivityAbsencesGiveATeachersPeriodsThenSessionsForEachDay) {
  // The sample's camp gives one row, which the later check skips with mid(1).
  EXPECT_EQ(Records(*ReadDOActivityAbsences(), {"Date", "Period", "Yard Duty Session", "Teacher Code", "Teacher",
                                                "Absence Reason"}),
            QList<QVariantList>({{double(Day(1, 7)), "Period 5", "", "T7", TeacherList()->ItemFromCode("T7")->GetName(),
                                  "Professional development"}}));
  TDODataModelMapper& mapper = DODataModelMapper();
  // Adds an activity without days. ReadDOActivityAbsences fails on such an activity, so a day must
  // be added before the reader is called.
  const auto activity = [&](const QString& AId, const QString& AReason) {
    const IXMLCalendarActivities_CalendarActivity a = mapper.AddCalendarActivity(AId);
    a.Set_ActivityType(0);
    a.Set_Code(AId);
    a.Set_AbsenceReasonID(AReason);
  };
  // Adds a day with two teachers, two periods and one yard-duty session, which makes 2 x (2 + 1) =
  // 6 rows. ZZ is added before T5 to show that teachers keep the order of the file.
  const auto day = [&](const QString& AActivity, const QString& ADay) {
    const IXMLCalendarActivityDays_CalendarActivityDay d = mapper.AddCalendarActivityDay(AActivity);
    d.Set_CalendarActivityDayID(ADay);
    d.Set_Date(Day(1, 5));
    for (const char* teacher : {"ZZ", "T5"}) mapper.AddCalendarActivityTeacher(ADay).Set_TeacherCode(teacher);
    for (const char* period : {"P1", "P3"}) {
      const auto p = mapper.AddCalendarActivityPeriod(ADay);
      p.Set_PeriodCode(period);
      // No number, so the period has to be found by its code. The session below is the opposite
      // case, found by the period's number and its side.
      p.Set_PeriodNo(-1);
    }
    const auto y = mapper.AddCalendarActivityYardDuty(ADay);
    y.Set_PeriodNo(3);
    y.Set_SessionNo(1);
    y.Set_Precedes(false);
  };
  activity("GONE", "{gone}");
  // This day is as full as TRIP's, so six more rows would appear if the deleted reason were
  // overlooked.
  day("GONE", "GD");
  activity("TRIP", "{0000D001-0000-4000-8000-000000000001}");
  day("TRIP", "TD");
  const auto absences = ReadDOActivityAbsences();
  // The activity of a deleted reason gives none; a teacher the timetable lacks keeps its rows without a name.
  EXPECT_EQ(Records(*absences, {"Period", "Yard Duty Session", "Teacher Code", "Teacher", "Absence Reason"}).mid(1),
            QList<QVariantList>({{"Period 1", "", "ZZ", "", "Sick leave"},
                                 {"Period 3", "", "ZZ", "", "Sick leave"},
                                 {"", "After Period 3 (0)", "ZZ", "", "Sick leave"},
                                 {"Period 1", "", "T5", TeacherList()->ItemFromCode("T5")->GetName(), "Sick leave"},
                                 {"Period 3", "", "T5", TeacherList()->ItemFromCode("T5")->GetName(), "Sick leave"},
                                 {"", "After Period 3 (0)", "T5", TeacherList()->ItemFromCode("T5")->GetName(),
                                  "Sick leave"}}));
  // The reason is unknown too, and an activity with days would simply give no rows for that. The
  // error comes nonetheless, so missing days are not excused by a missing reason. This comes last
  // because the reader gives no table from here on.
  activity("NODAYS", "{gone}");
  EXPECT_THROW(ReadDOActivityAbsences(), EListError);
}

// Writes a changed copy of the sample, opens it as the comparison file and checks which
// replacements survive the filter.
TEST_F(SecondFileDailyTables, FilteredReplacementsReadTheSavedFileAsTheDailyModuleShowsIt) {
  EXPECT_EQ(ReadDOTeacherPeriodReplacements2()->RecordCount(), 0);  // no comparison file
  // Three more replacements of T5's lesson in period 1 on the first date: for an activity T5 is not at, by
  // nobody without notes, and by nobody with notes.
  const auto record = [](const char* AReplacement, const char* ANotes, const char* AActivity) {
    // Class, group row and period code are left empty, so the reader has just period 1 and the
    // absent teacher T5 to go by. From these it must find T5's lesson there, 9ENG of 9A.
    return QByteArray("<PeriodReplacement><PeriodReplacementID>{X}</PeriodReplacementID><RollClassCode/><ClassCode/>"
                      "<ClassGroupRowID/><PeriodCode/><PeriodNo>1</PeriodNo><ReplacementTeacherCode>") +
           AReplacement + "</ReplacementTeacherCode><Load>100</Load><Count>0</Count><InLieu>0</InLieu><Notes>" +
           ANotes + "</Notes><Index>0</Index><NotRequired>false</NotRequired><DuplicateReplacementID/><ActivityCode>" +
           AActivity + "</ActivityCode><ReferenceTeacherCode>T5</ReferenceTeacherCode><IsComposites>false"
                       "</IsComposites></PeriodReplacement>";
  };
  QFile file(fFile);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  QByteArray text = file.readAll();
  file.close();
  // The first closing tag ends the first date's list, so the new records land after that date's
  // own. The check below stops the test if the tag is not found.
  const qsizetype end = text.indexOf("</PeriodReplacements>");
  ASSERT_GT(end, 0);
  // T5 does not attend CAMP, so the first is left out. ZZ is neither a teacher nor an emergency
  // teacher, so the other two are by nobody, and the notes decide between them.
  text.insert(end, record("T6", "", "CAMP") + record("ZZ", "", "") + record("ZZ", "Covered by the office", ""));
  const QString second = fRoot.filePath("second.dof9");
  QFile out(second);
  ASSERT_TRUE(out.open(QIODevice::WriteOnly));
  out.write(text);
  // Closing writes out what is still buffered; the file is read again from disk on the next line.
  out.close();
  ASSERT_TRUE(OpenXmlCompareFile(second, true));
  const auto replacements = ReadDOTeacherPeriodReplacements2();
  // The table belongs to the test and stays valid after the file is closed. Closing before the
  // checks leaves no comparison file open for later tests.
  CloseXmlCompareFile();
  // The class is the absent teacher's lesson in the period, the room the one it has that day.
  const double monday = Day(1, 5);
  // The added record with notes comes third, straight after the sample's two, so neither of the
  // records before it was kept. Its period 1 after period 3 shows that rows follow the file and
  // are not sorted by period.
  EXPECT_EQ(Records(*replacements, {"Date", "Day No", "Day Code", "Period No", "Period Code", "Roll Class Code",
                                    "Class Code", "Absent Teacher Code", "Replacement Teacher Code", "Count", "Notes",
                                    "Room Code*"})
                .mid(0, 3),
            QList<QVariantList>({{monday, 1, "Mon", 1, "P1", "9A", "9ENG", "T5", "T6", 100, "", "R5"},
                                 {monday, 1, "Mon", 3, "P3", "7B", "7MAT", "T5", "EM1", 0, "", "R3"},
                                 {monday, 1, "Mon", 1, "P1", "9A", "9ENG", "T5", "", 0, "Covered by the office", "R5"}}));
}

}  // namespace
