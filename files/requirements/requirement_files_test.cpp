/*
 * Exercises the requirement sheets at two levels: single lines and decoding without a file, then
 * whole saves, reads and removals in a temporary folder with its own Project. The fixture works on
 * the shared ReqSheet(), so it resets that sheet, the project and the save fault after each test.
 * Messages raised on the way are answered, and their text checked, through the scripted responder.
 */
#include "files/requirements/requirement_files.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "core/project.h"
#include "files/xml/safe_save.h"
#include "platform/modal_service.h"
#include "testing/scripted_responder.h"
#include "testing/test_environment.h"

namespace {

TRequireRow Read(const QString& ALine, int ANoFields = 3, bool AReport = false) {
  TRequireRow row;
  ReadRequireLine(ALine, ANoFields, AReport, row);
  return row;
}

// Every line enters through ReadRequireLine, which picks the split itself; the ruler line with its
// bare quote takes the designed one. Fields are expected trimmed and comments with their blanks.
TEST(RequirementLines, TheDesignedLineRules) {
  const struct {
    QString line;
    QStringList fields;  // 0..2
    QString comment, constraint;
  } cases[] = {
      {R"("a","","c")", {"a", "", "c"}, "", ""},
      {R"(" 1 ","2.0001"," M "," ")", {"1", "2.0001", "M"}, " ", ""},
      {R"("1","2.0001","","my note","1.0002")", {"1", "2.0001", ""}, "my note", "1.0002"},
      {R"("1","2.0001","","c","1.0002","later")", {"1", "2.0001", ""}, "c", R"(1.0002","later)"},
      {R"("1","2.0001","","c","")", {"1", "2.0001", ""}, "c", ""},
      {R"("1","2.0001")", {"1", "2.0001", ""}, "", ""},
      // Old files wrote quotes unescaped: such a line is split as designed.
      {R"("1","2.0001","12" ruler"," c ")", {"1", "2.0001", "12\" ruler"}, " c ", ""},
      // Written values with quotes or the separator inside are doubled and read back whole.
      {R"("1","2.0001","a"",""b","x ""y""","")", {"1", "2.0001", R"(a","b)"}, R"(x "y")", ""},
  };
  for (const auto& c : cases) {
    const TRequireRow row = Read(c.line);
    SCOPED_TRACE(c.line.toStdString());
    for (int k = 0; k < 3; ++k) EXPECT_EQ(row.Require[k], c.fields[k]) << k;
    EXPECT_EQ(row.RequireCommentMessage, c.comment);
    EXPECT_EQ(row.RequireConstraintNoMessage, c.constraint);
  }
  // The Constraint Report reads its stored comment as field 4 and its result after it.
  const TRequireRow report = Read(R"("1","20.0001","M","No clashes","ok","Achieved")", 5, true);
  // Five fields are asked for and six values given, so the one left over becomes field 5.
  EXPECT_EQ(report.Require[4], "ok");
  EXPECT_EQ(report.Require[5], "Achieved");
  TRequireRow unquoted;
  ReadUnquotedConstraintLine(R"(20.0002,H,"Rooms, all booked",note,Data Incorrect,extra)", unquoted);
  // This form has no row number, so field 0 stays empty, and the sixth value is dropped.
  EXPECT_EQ(unquoted.Require[0], "");
  EXPECT_EQ(unquoted.Require[3], "Rooms, all booked");
  EXPECT_EQ(unquoted.Require[4], "note");
  EXPECT_EQ(unquoted.Require[5], "Data Incorrect");
}

// The dot must follow a whole number inside the first value, so a heading that opens with No. is
// refused although it has a dot.
TEST(RequirementLines, HeaderDetectionAndDecoding) {
  EXPECT_TRUE(FirstLineIsRow(R"("1.0001","M")"));
  EXPECT_FALSE(FirstLineIsRow(R"("1","1.0001")"));
  EXPECT_FALSE(FirstLineIsRow(R"("No.","Code")"));
  EXPECT_FALSE(FirstLineIsRow(R"("a.0001","M")"));
  EXPECT_EQ(DecodeRequirementText(QByteArray("\xEF\xBB\xBF\xC3\xA9t\xC3\xA9")), QString::fromUtf8("été"));
  EXPECT_EQ(DecodeRequirementText(QByteArray("\xC3\xA9")), QString::fromUtf8("é"));
  // E9 followed by a blank is not valid UTF-8, so the whole text is read as Windows-1252, where 80
  // is the euro sign.
  EXPECT_EQ(DecodeRequirementText(QByteArray("caf\xE9 \x80")), QString::fromUtf8("café €"));
}

class RequirementFiles : public testing::Test {
protected:
  void SetUp() override {
    Project = new TProject;
    fFolder = TestEnvironment::NewTempFolder();
    Project->fFileTD = QDir(fFolder).filePath("School.tdf9");
    S().rows.clear();
    S().backup.clear();
    S().theFileNo = 3;  // a sheet without a test: only the file is exercised
  }
  void TearDown() override {
    // The fault is set outside the fixture's own members, so it has to be cleared before the next
    // test saves.
    SetSafeSaveFault(TSafeSaveFault::None);
    S() = TRequirementSheet();
    delete Project;
    Project = nullptr;
  }
  static TRequirementSheet& S() { return ReqSheet(); }
  // A missing file and an empty one both give no bytes; the tests check absence with
  // QFile::exists.
  static QByteArray Bytes(const QString& APath) {
    QFile file(APath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  // ASSERT_TRUE needs a void function, and its failure leaves only this helper, not the calling
  // test.
  static void Write(const QString& APath, const QByteArray& ABytes) {
    QFile file(APath);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(ABytes);
  }
  QString fFolder;
};

TEST_F(RequirementFiles, AwkwardValuesSurviveASaveAndReread) {
  EXPECT_EQ(ReqFilePath(3), QDir(fFolder).filePath("TRequSchool.csv"));
  // There is no file yet; the call gives the sheet the field count that the save needs.
  readTheRequirementFiles(true, true);
  // Each text goes into a field and into the comment to show the difference: " lead" comes back
  // trimmed from the field but unchanged from the comment.
  const QStringList awkward = {R"(a","b)", "12\" ruler", QString::fromUtf8("Ōtaki – café"), "\"", " lead"};
  for (const QString& value : awkward) {
    TRequireRow row;
    row.Require[1] = "3.0001";
    row.Require[4] = value;
    row.RequireCommentMessage = value;
    row.RequireConstraintNoMessage = "20.0001";
    S().rows << row;
  }
  ASSERT_TRUE(saveTheRequirementFiles(3));
  const QByteArray bytes = Bytes(ReqFilePath(3));
  EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF\"No.\",\"Code\",\"Pri.\",\"Teacher Code\""));
  EXPECT_TRUE(bytes.endsWith("\"20.0001\"\r\n"));
  S().rows.clear();
  readTheRequirementFiles(true, true);
  ASSERT_EQ(S().NoRequire(), awkward.size());
  for (int r = 1; r <= awkward.size(); ++r) {
    EXPECT_EQ(S().Row(r).Require[4], awkward[r - 1].trimmed()) << r;
    EXPECT_EQ(S().Row(r).RequireCommentMessage, awkward[r - 1]) << r;
    EXPECT_EQ(S().Row(r).RequireConstraintNoMessage, "20.0001");
  }
  EXPECT_TRUE(S().hasItChanged());
}

TEST_F(RequirementFiles, HeaderlessAndCodePageFilesReadAsRows) {
  // No byte-order mark, a bare E9, mixed line ends and no heading: the first line opens with
  // 1.0001 and is kept as a row.
  Write(ReqFilePath(3), "\"1.0001\",\"M\",\"caf\xE9\"\r\n\"1.0002\",\"\",\"x\"\n");
  readTheRequirementFiles(true, true);
  ASSERT_EQ(S().NoRequire(), 2);
  EXPECT_EQ(S().Row(1).Require[0], "1.0001");
  EXPECT_EQ(S().Row(1).Require[2], QString::fromUtf8("café"));
  Write(ReqFilePath(3), "\"1\",\"1.0001\"\r\n\"2\",\"1.0002\"\r\n");
  readTheRequirementFiles(true, true);
  // The first line has its dot in the second value, so it counts as the heading and one row is
  // left.
  ASSERT_EQ(S().NoRequire(), 1);
  EXPECT_EQ(S().Row(1).Code(), "1.0002");
}

TEST_F(RequirementFiles, AFailedSaveKeepsTheRowsAndSays) {
  readTheRequirementFiles(true, true);
  TRequireRow row;
  row.Require[1] = "3.0001";
  S().rows << row;
  SetSafeSaveFault(TSafeSaveFault::Write);
  // The answer must be ready before the save, which raises the message.
  Responder().Answer(mrOk);
  EXPECT_FALSE(saveTheRequirementFiles(3));
  EXPECT_TRUE(Responder().LastText().startsWith("The requirements could not be saved to the file "));
  EXPECT_EQ(S().NoRequire(), 1);
  EXPECT_FALSE(QFile::exists(ReqFilePath(3)));
}

TEST_F(RequirementFiles, RemovingASheetRenamesItToBakAndReplacesTheOlderOne) {
  Responder().Answer(mrOk);
  EXPECT_FALSE(DeleteTheFile());
  EXPECT_EQ(Responder().LastText(), "File " + ReqFilePath(3) + " does not exist.");

  const QString bak = QDir(fFolder).filePath("TRequSchool.bak");
  // With an older backup in place, the removal has to go by way of .bak.old.
  Write(bak, "older");
  Write(ReqFilePath(3), "\"No.\"\r\n\"1\"\r\n");
  readTheRequirementFiles(true, true);
  ASSERT_EQ(S().NoRequire(), 1);
  Responder().Answer(mrOk);
  EXPECT_TRUE(DeleteTheFile());
  EXPECT_EQ(Responder().LastText(),
            "The file TRequSchool.csv is having its extension changed from \"csv\" to \"bak\" so that it can be retrieved.");
  EXPECT_EQ(Bytes(bak), "\"No.\"\r\n\"1\"\r\n");
  EXPECT_FALSE(QFile::exists(ReqFilePath(3)));
  EXPECT_EQ(S().NoRequire(), 0);
  // A single file in the folder also proves that .bak.old was removed.
  EXPECT_EQ(QDir(fFolder).entryList(QDir::Files), QStringList({"TRequSchool.bak"}));
}

}  // namespace
