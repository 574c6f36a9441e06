// Today's timetable data of the sample daily file, exported as text and read back.
#include "daily/lists/timetable_data_do.h"

#include <QTemporaryDir>

#include "core/csv.h"
#include "files/xml/daily/sample_daily_fixture_test.h"
#include "platform/grid/adv_string_grid.h"

// Every table of both parts is a file that the strict reader reads whole, with the table's headings and
// as many fields on every line; the day's tables carry the sample's lessons.
TEST_F(TSampleDailyTest, TodaysTimetableDataExportsAsFilesAStrictReaderReadsBack) {
  QTemporaryDir folder;
  ASSERT_TRUE(ExportTimetableDataDO(folder.path(), true)) << Responder().Texts().join("\n").toStdString();
  QStringList tables = TimetableDataTableNamesTD();
  tables << TimetableDataTableNamesDO();
  ASSERT_EQ(tables.size(), 28);
  for (const QString& table : tables) {
    QFile file(QDir(folder.path()).filePath(table + ".csv"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << table.toStdString();
    QList<QStringList> records;
    QString error;
    ASSERT_TRUE(CsvReadAll(QString::fromUtf8(file.readAll()), ',', records, &error))
        << table.toStdString() << ": " << error.toStdString();
    TAdvStringGrid grid;
    if (!TimetableDataTableTD(table, &grid)) ASSERT_TRUE(TimetableDataTableDO(table, &grid));
    ASSERT_EQ(records.size(), grid.RowCount()) << table.toStdString();
    EXPECT_EQ(records.first(), grid.Rows(0)) << table.toStdString();
    for (const QStringList& record : records) EXPECT_EQ(record.size(), grid.ColCount()) << table.toStdString();
  }
  TAdvStringGrid grid;
  ASSERT_TRUE(TimetableDataTableDO("Master Timetable Today", &grid));
  EXPECT_GT(grid.RowCount(), 1);
  ASSERT_TRUE(TimetableDataTableDO("Today's Date and Day", &grid));
  EXPECT_FALSE(grid.Cells(2, 1).isEmpty());
}
