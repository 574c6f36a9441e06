// The EDSAS target through the dispatch: its course and timetable files without the type column, the
// table pairs and the version-5 text files.
#include <QRegularExpression>

#include "exchange/export/export_fixture_test.h"

namespace {

using SCourseTTableExport = TExportFixtureTest;

TEST_F(SCourseTTableExport, EdsasWritesItsCourseFilesTablePairsAndVersion5Files) {
  ASSERT_TRUE(ExportTestDispatch(ftEDSAS)) << ExportFailure.toStdString();
  const QStringList files = ExportTestListing(fFolder);
  for (const char* name : {"SCourse.txt", "TTable.txt", "ECDetail.csv", "ECDetail.txt", "ETYDNames.csv", "ETYDNames.txt",
                           "Meeting.txt", "UnAvail.txt", "YardDuty.txt", "UnSched.txt"})
    EXPECT_TRUE(files.contains(name)) << name;
  EXPECT_EQ(files.filter(QRegularExpression("^E.*\\.csv$")).size(), 26);
  EXPECT_EQ(files.size(), 2 + 52 + 4);
  const QByteArray courses = ExportTestBytes(fFolder + "/SCourse.txt");
  EXPECT_TRUE(courses.startsWith("\"S001\",\"Abe Lee\",\"7A\",\"MA1\",\"\",\"\",\"\",\"\"\r\n"));  // no type column
}

}  // namespace
