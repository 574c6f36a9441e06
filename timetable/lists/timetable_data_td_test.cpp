/*
 * Fills a small timetable model and checks the data tables built from it, the CSV sheets written
 * from them and the messages of failed exports. The fixture sets up the model, then one helper
 * turns a named table into rows of text and another parses an exported sheet into the same shape,
 * so the two compare directly. Tests that expect a failure queue the answer to its message before
 * they start the export.
 */
#include "timetable/lists/timetable_data_td.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "core/csv.h"
#include "platform/grid/adv_string_grid.h"
#include "testing/scripted_responder.h"
#include "ui/dialogs/progress_form.h"
#include "timetable/model/model_fixture_test.h"
#include "timetable/model/yard_duty_td.h"

namespace {

class TimetableData : public TModelTest {
protected:
  void SetUp() override {
    TModelTest::SetUp();
    MakeCycle(1, 2);
    TTeacherTD* kim = Teacher("KIM");
    // The comma, the quotes and the line break make the round trip cover every kind of text that a
    // CSV field must quote.
    kim->SetName("Kim, \"the\"\nteacher");
    Teacher("LEE");
    auto* oval = new TYardDutyAreaTD("Oval", "O", "", 1, 1);
    YardDutyAreaTDList->Add(oval);
    // The load is given in hundredths: 50 here is read as "0.50" in the Yard Duty Allocations
    // table.
    AddYardDuty(oval, 1, 1, 50, 1, false, "Recess", "R", "KIM", "");
    TClassGroupTD* group = ClassGroup(RollClass("7A"), 1, 1);
    Class(group, ClassName("MA"), kim);
    MakeGroups();
    // This one allocation gives Master Timetable Cycle its single data row. GetGroup() is read
    // only after MakeGroups has run.
    group->GetGroup()->ListPeriodsAllocatedAdd(Period(1, 2), true, "");
  }
  // Row 0 holds the headings, so a table without data comes back as one row; the export test
  // relies on this when it looks for sizes below 2.
  QList<QStringList> Table(const QString& name) {
    TAdvStringGrid grid;
    EXPECT_TRUE(TimetableDataTableTD(name, &grid));
    QList<QStringList> rows;
    for (int row = 0; row < grid.RowCount(); ++row) rows << grid.Rows(row);
    return rows;
  }
  // The checks are EXPECT and not ASSERT because an ASSERT cannot be used in a function that
  // returns a value. After a failed open the parse goes on with empty text.
  static QList<QStringList> ReadBack(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QList<QStringList> records;
    QString error;
    EXPECT_TRUE(CsvReadAll(QString::fromUtf8(file.readAll()), QLatin1Char(','), records, &error))
        << error.toStdString();
    return records;
  }
};

TEST_F(TimetableData, TablesByExactName) {
  TAdvStringGrid grid;
  // Only the case differs from a real name, which shows that names are matched case-sensitively.
  EXPECT_FALSE(TimetableDataTableTD("timetable days", &grid));
  EXPECT_EQ(TimetableDataTableNamesTD().size(), 13);
  EXPECT_EQ(Table("Timetable Days"), QList<QStringList>({{"No", "Day Name", "Day Code"}, {"1", "Day 1", "D1"}}));
  const QList<QStringList> timeline = Table("Period and Yard Duty Sessions");
  ASSERT_EQ(timeline.size(), 4);  // two periods and the session after the first
  EXPECT_EQ(timeline[1][6], "");
  EXPECT_EQ(timeline[2][6], "True");
  const QList<QStringList> master = Table("Master Timetable Cycle");
  ASSERT_EQ(master.size(), 2);
  EXPECT_EQ(master[1].mid(0, 7), QStringList({"2", "D1", Period(1, 2)->GetCode(), "7A", "MA", "KIM", ""}));
  EXPECT_EQ(Table("Yard Duty Allocations")[1].mid(0, 4), QStringList({"1", "O", "KIM", "0.50"}));
}

TEST_F(TimetableData, CsvExportReadsBackEqualToTheTables) {
  for (bool header : {true, false}) {
    QTemporaryDir dir;
    ASSERT_TRUE(ExportTimetableDataTD(dir.path(), header));
    for (const QString& name : TimetableDataTableNamesTD()) {
      const QList<QStringList> table = Table(name);
      const QString path = dir.filePath(name + ".csv");
      if (table.size() < 2) {
        EXPECT_FALSE(QFile::exists(path)) << name.toStdString();  // no rows: no file, not even headings
        continue;
      }
      // Without headings the sheet must equal the table less its first row.
      EXPECT_EQ(ReadBack(path), header ? table : table.mid(1)) << name.toStdString();
    }
  }
  QTemporaryDir dir;
  ASSERT_TRUE(ExportTimetableDataTD(dir.path(), true));
  QFile days(dir.filePath("Timetable Days.csv"));
  ASSERT_TRUE(days.open(QIODevice::ReadOnly));
  // A heading with a space is quoted and a single word such as No is left bare; the line ends in
  // CR LF.
  EXPECT_TRUE(days.readAll().startsWith("No,\"Day Name\",\"Day Code\"\r\n"));
  EXPECT_FALSE(QFile::exists(dir.filePath("Year Level Details.csv")));
}

TEST_F(TimetableData, FailuresAreReportedNotPassedOff) {
  // The answer must be queued before the call, because the message is shown while the export runs.
  Responder().Answer(mrOk);
  EXPECT_FALSE(ExportTimetableDataTD(QDir::temp().filePath("no-such-folder-for-export"), true));
  EXPECT_TRUE(Responder().LastText().contains("does not exist"));

  QTemporaryDir dir;
  ASSERT_TRUE(QDir(dir.path()).mkdir("Teacher Details.csv"));  // a folder where the sheet must go
  Responder().Answer(mrOk);
  EXPECT_FALSE(ExportTimetableDataTD(dir.path(), true));
  EXPECT_TRUE(Responder().LastText().startsWith("The table \"Teacher Details\" could not be exported"))
      << Responder().LastText().toStdString();

  Responder().Answer(mrOk);
  EXPECT_FALSE(ExportTimetableDataTD(dir.filePath("data.mdb"), true, ftAccessTimetabledata));
  EXPECT_EQ(Responder().LastText(), "Writing version-8 (Access) files is not available on this platform.");
  // The database export's progress is shown while it runs and closed on the way out.
  EXPECT_EQ(PBarF()->Caption(), "Exporting");
  EXPECT_EQ(PBarF()->SubHeading(), "Please wait...");
  EXPECT_FALSE(PBarF()->Visible());
  // The form is still reachable after the export, only hidden, so the test frees it itself.
  FreePBarF();
}

}  // namespace
