/*
 * Builds small school days in memory and compares the finished tables with them, cell by cell. One
 * fixture has a replaced teacher, a moved lesson and a cancelled one; the other has yard duties
 * that differ in teacher, day and cancellation. The tables are reached by name through the public
 * functions, so the name lookup is exercised along with the routines. The export is checked by
 * writing to a temporary folder and parsing the result again.
 */
#include "daily/lists/timetable_data_do.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "core/csv.h"
#include "daily/lists/away_teacher_fixture_test.h"
#include "daily/model/activity_kinds_do.h"
#include "daily/model/cancellations_do.h"
#include "daily/model/emergency_teacher_do.h"
#include "platform/grid/adv_string_grid.h"
#include "timetable/model/student_td.h"
#include "timetable/model/yard_duty_session_td.h"
#include "timetable/model/yard_duty_td.h"

namespace {

// AL away and replaced by DE for maths at period 1, which moves to R3; drama is cancelled at period 1.
// ANN takes maths and CY drama.
class TodaysTimetableData : public AwayTeacherReplaced {
protected:
  // The base set-up comes first because it provides the maths and drama lessons that the students
  // are added to.
  void SetUp() override {
    AwayTeacherReplaced::SetUp();
    Student("ANN", maths);
    Student("CY", drama);
    ClassCancellationDOList->Add(new TClassCancellationDO(drama, PeriodList()->Item(0), nullptr, ""));
  }
  // The GUID is derived from the code, so ANN gets G-ANN and the expected rows can be written down
  // directly. The order number is the list's count plus one, which requires the student to be
  // created before being added.
  void Student(const QString& code, TClassTD* lesson) {
    auto* student = new TStudentTD(code, code, "", "", code, "", "", "", "", "", "", "", "", "", "", "", "",
                                   StudentList()->Count() + 1);
    student->SetGuid("G-" + code);
    StudentList()->Add(student);
    student->AddClass(lesson, "C");
  }
  QList<QStringList> Table(const QString& name) {
    // A new grid for each call, so no text from an earlier table can make a comparison pass.
    TAdvStringGrid grid;
    // EXPECT and not ASSERT, since a fatal assertion cannot be used in a function that returns a
    // value.
    EXPECT_TRUE(TimetableDataTableDO(name, &grid)) << name.toStdString();
    QList<QStringList> rows;
    for (int row = 0; row < grid.RowCount(); ++row) rows << grid.Rows(row);
    return rows;
  }
  // Columns of the table's data rows, by heading.
  QList<QStringList> Columns(const QString& name, const QStringList& headings) {
    // Row 0 supplies the headings and is left out of the result. A heading that is not found gives
    // index -1, for which value() returns an empty cell, so a misspelt heading shows up as blanks
    // in the comparison.
    const QList<QStringList> rows = Table(name);
    QList<QStringList> picked;
    for (int row = 1; row < rows.size(); ++row) {
      QStringList cells;
      for (const QString& heading : headings) cells << rows[row].value(rows[0].indexOf(heading));
      picked << cells;
    }
    return picked;
  }
};

// Drama at period 1 is the telling case: DR is missing from the first table and present in the
// second. Art is the reverse, as it has no students and so gives no class-list row.
TEST_F(TodaysTimetableData, TheMasterTimetableTakesTheDaysChangesAndTheClassListDoesNot) {
  // Period 1: maths with DE in R3, art; drama is cancelled. Period 2: maths with AL in R1.
  EXPECT_EQ(Columns("Master Timetable Today", {"No", "Period Code", "Roll Class Code", "Class Code", "Teacher Code", "Room Code"}),
            QList<QStringList>({{"1", "1", "7A", "MA", "DE", "R3"},
                                {"1", "1", "7B", "AR", "BO", "R2"},
                                {"2", "2", "7A", "MA", "AL", "R1"}}));
  EXPECT_EQ(Columns("Class List Today", {"No", "Day No", "Period No", "Roll Class Code", "Class Code", "Student Code",
                                         "Student Guid"}),
            QList<QStringList>({{"1", "1", "1", "7A", "MA", "ANN", "G-ANN"},
                                {"1", "1", "1", "7C", "DR", "CY", "G-CY"},
                                {"2", "1", "2", "7A", "MA", "ANN", "G-ANN"}}));
  // Starts at the third column, because the date's text depends on the platform's short date
  // format.
  EXPECT_EQ(Table("Today's Date and Day")[1].mid(2), QStringList({"D1"}));
}

// Lunch after period 2 of the active day: BO's, CY's and AL's duties and one without a teacher; DE's
// duty is on the next day.
class TodaysYardDuties : public TDailyDayTest {
protected:
  void SetUp() override {
    TDailyDayTest::SetUp();
    al = Teacher("AL"), bo = Teacher("BO"), cy = Teacher("CY"), de = Teacher("DE");
    drama = Lesson(RollClass("7C"), "DR", cy, {2});
    auto* oval = new TYardDutyAreaTD("Oval", "OV", "", 1, 1);
    YardDutyAreaList()->Add(oval);
    // The lunch session hangs on the second period of the active day, and the other one on the
    // fifth period, which lies on the next day. The period alone decides which duties count as
    // today's.
    lunch = new TYardDutySessionTD(PeriodList()->Item(1), false, 1, 1, "S-L", "LU", "Lunch");
    auto* nextDay = new TYardDutySessionTD(PeriodList()->Item(4), false, 1, 2, "S-N", "NX", "Next");
    YardDutySessionList()->Add(lunch);
    YardDutySessionList()->Add(nextDay);
    // Makes one duty in the shared area. The load of 50 is expected to print as 0.50, and a null
    // teacher makes a duty nobody is rostered for.
    const auto duty = [&](TYardDutySessionTD* session, TTeacherTD* teacher) {
      auto* d = new TYardDutyTD(session, oval, 50, "");
      d->fTeacher = teacher;
      YardDutyList()->Add(d);
      return d;
    };
    bos = duty(lunch, bo);
    cys = duty(lunch, cy);
    als = duty(lunch, al);
    duty(lunch, nullptr);
    duty(nextDay, de);
    Build();
  }
  TTeacherDO *al = nullptr, *bo = nullptr, *cy = nullptr, *de = nullptr;
  TClassTD* drama = nullptr;
  TYardDutySessionTD* lunch = nullptr;
  TYardDutyTD *bos = nullptr, *cys = nullptr, *als = nullptr;
};

// Five duties are set up and two survive: AL's is cancelled, one has no teacher and DE's own is on
// another day. With the headings that makes 3 rows.
TEST_F(TodaysYardDuties, AYardDutyGoesToItsYardDutyReplacementOnlyAndNotWhenCancelled) {
  // Replacements are keyed by the day's entry for the session and not by the session itself, so
  // the test cannot go on without it.
  TPeriodYardDutySessionTD* y = PeriodYardDutyObjFromYardDutySessionObjInDAYList(lunch);
  ASSERT_NE(y, nullptr);
  // BO's duty is taken by DE; CY's entry at the session is a lesson's, which leaves the duty with CY.
  TeacherReplacementDOList->Add(new TTeacherReplacementDO(nullptr, bos, y, bo, de, "", "", "", "", 0, 0, 0, 0, false));
  // The lesson is given and the duty is null, so this entry has no fYardDuty although teacher and
  // session match.
  TeacherReplacementDOList->Add(new TTeacherReplacementDO(drama, nullptr, y, cy, de, "", "", "", "", 0, 0, 0, 0, false));
  auto* wet = new TCancelReasonDO("Wet", "WE", "", 1);
  CancelReasonDOList->Add(wet);
  YardDutyCancellationDOList->Add(new TYardDutyCancellationDO(als, wet, ""));
  TAdvStringGrid grid;
  ASSERT_TRUE(TimetableDataTableDO("Yard Duty Allocations Today", &grid));
  ASSERT_EQ(grid.RowCount(), 3);
  EXPECT_EQ(grid.Rows(0), QStringList({"No", "Area Code", "Teacher Code", "Load", "Yard Duty Session Code",
                                       "Teacher Guid", "Yard Duty Session Guid"}));
  // The numbers run 1, 2 because they count the rows written, not the duties passed over.
  EXPECT_EQ(grid.Rows(1), QStringList({"1", "OV", "DE", "0.50", lunch->GetCode(), de->GetGuid(), "S-L"}));
  EXPECT_EQ(grid.Rows(2), QStringList({"2", "OV", "CY", "0.50", lunch->GetCode(), cy->GetGuid(), "S-L"}));
}

// Lists of unequal length show the pairing: three teachers and one room give three rows, with the
// room beside the first teacher. The same trip is then read through the other activity tables.
TEST_F(TodaysTimetableData, StudentActivitiesPairTheirTeachersWithTheirRooms) {
  auto* trip = new TStudentActivityDO("Zoo", "ZOO", nullptr, nullptr, nullptr, false, false, true,
                                      true, false, 1, "A-ZOO");
  // The same roll class twice, to show that the joined cell names it once.
  trip->_ListRollClasses = {maths->GetClassGroup()->GetRollClass(), maths->GetClassGroup()->GetRollClass()};
  TDayActivityDO* day = OnDay(trip, StudentActivityDOList, 1, {al, de, AsTeacherDO(art->GetTeacher())}, {1, 2, 3});
  day->_ListRooms = {rooms[1]};
  EXPECT_EQ(Columns("Student Activities Today Teachers and Rooms", {"No", "Activity Code", "Teacher Code", "Room Code"}),
            QList<QStringList>({{"1", "ZOO", "AL", "R2"}, {"2", "ZOO", "DE", ""}, {"3", "ZOO", "BO", ""}}));
  EXPECT_EQ(Columns("Student Activities Today", {"Period/Yard Duty Session Codes", " Roll Class Codes",
                                                 "Cancel All Lessons", "Type of", "Activity Guid"}),
            QList<QStringList>({{"All", "7A", "Not MRCGs", "Single Day", "A-ZOO"}}));
  EXPECT_EQ(Columns("Student Activities Today Periods and Yard Duty Sessions", {"No", "Period/Yard Duty Session Code"}),
            QList<QStringList>({{"1", "1"}, {"2", "2"}, {"3", "3"}}));
  // The trip is in the student list only, so the teacher table stays empty. The export check below
  // uses that for a table without data.
  EXPECT_EQ(Table("Teacher Activities Today").size(), 1);  // headings only

  // The text export: the timetable's files, then one per daily table that gives a line, read back whole.
  auto* kay = new TEmergencyTeacherDO("Relief", "Kay", "", "KR", "", "", "E-1", "", "", "", "Mornings, \"early\"\r\nonly",
                                      "", "", "", "", 0, 1);
  EmergencyTeacherList()->AddEmergencyTeacher(kay);
  QTemporaryDir dir;
  // Without headings an empty table has no line to write and must give no file; with headings it
  // must give one.
  for (const bool header : {false, true}) {
    // Files of the first pass would make the existence checks of the second meaningless.
    for (const QString& file : QDir(dir.path()).entryList(QDir::Files)) QFile::remove(dir.filePath(file));
    ASSERT_TRUE(ExportTimetableDataDO(dir.path(), header));
    EXPECT_EQ(QFile::exists(dir.filePath("Teacher Activities Today.csv")), header);  // headings only
    EXPECT_TRUE(QFile::exists(dir.filePath("Timetable Days.csv")));
    QFile file(dir.filePath("Emergency Teacher Details.csv"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_FALSE(bytes.startsWith("\xEF\xBB\xBF"));
    QList<QStringList> records;
    QString error;
    ASSERT_TRUE(CsvReadAll(QString::fromUtf8(bytes), ',', records, &error)) << error.toStdString();
    // One emergency teacher gives one record, plus the heading record when it is asked for.
    ASSERT_EQ(records.size(), header ? 2 : 1);
    // Field 15, counted from 0, is Notes. Its comma, quotes and line break would split the record
    // if the writer did not quote them, and the 21 fields checked next confirm that nothing was
    // split.
    EXPECT_EQ(records.last().value(15), "Mornings, \"early\"\r\nonly");
    EXPECT_EQ(records.last().size(), 21);
  }
}

// The teacher's order number is 7 although there is just one row, so the first column cannot be a
// row count.
TEST_F(TodaysTimetableData, EmergencyTeachersInListOrderWithTheirOrderNumbers) {
  auto* kay = new TEmergencyTeacherDO("Relief", "Kay", "", "KR", "Ms", "kay@school", "E-1", "1 Road", "Town", "VIC",
                                      "Mornings", "555", "0400", "", "3000", 2, 7);
  EmergencyTeacherList()->AddEmergencyTeacher(kay);
  EXPECT_EQ(Columns("Emergency Teacher Details", {"No", "Code", "Priority", "Post Code", "State", "Notes", "Guid"}),
            QList<QStringList>({{"7", "KR", "2", "3000", "VIC", "Mornings", "E-1"}}));
  TAdvStringGrid grid;
  EXPECT_FALSE(TimetableDataTableDO("Student activities today", &grid));  // names compare exactly
  EXPECT_EQ(TimetableDataTableNamesDO().size(), 15);
}

}  // namespace
