// The sign-off commands of the requirements task: the marks on the rows, and the sign-off copies of the
// timetable file rotated beside it.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "shell/file_backups.h"
#include "testing/scripted_responder.h"
#include "testing/test_environment.h"
#include "timetable/model/model_fixture_test.h"
#include "timetable/requirements/requirement_rows.h"
#include "timetable/screens/ti_requirements_unit.h"

namespace {

// Runs the marking on a local sheet, ATimes in a row, and returns the resulting codes; the shared
// sheet is not touched.
QStringList Codes(const QStringList& ACodes, int ATimes) {
  TRequirementSheet s;
  for (const QString& code : ACodes) {
    TRequireRow row;
    row.Code() = code;
    s.rows << row;
  }
  for (int k = 0; k < ATimes; ++k) signOnOff(s);
  QStringList codes;
  for (const TRequireRow& row : s.rows) codes << row.Code();
  return codes;
}

TEST(RequirementsSignOn, MarksEveryRowThatIsNoCopyOrUnmarksThemAll) {
  // One marked row is enough to make the call unmark: "1.0002!" loses its mark and "1.0001" does
  // not gain one. Codes with "/" are the copies and stay as they are.
  EXPECT_EQ(Codes({"1.0001", "1.0002!", "1.0002/1"}, 1), QStringList({"1.0001", "1.0002", "1.0002/1"}));
  EXPECT_EQ(Codes({"1.0001", "1.0002"}, 1), QStringList({"1.0001!", "1.0002!"}));
  EXPECT_EQ(Codes({"1.0001", "1.0002"}, 2), QStringList({"1.0001", "1.0002"}));
  // Unmarking cuts the code at the "!", so the "x" behind it goes too, while a copy keeps even its
  // own mark.
  EXPECT_EQ(Codes({"1.0003!x", "1.0004/1!"}, 1), QStringList({"1.0003", "1.0004/1!"}));
  EXPECT_EQ(Codes({"1.0004/1"}, 1), QStringList({"1.0004/1"}));
}

// Gives each test a timetable file in a new temporary folder and the real file copy in place of
// the shell's hook.
class RequirementsSignOff : public TModelTest {
protected:
  void SetUp() override {
    TModelTest::SetUp();
    fFolder = TestEnvironment::NewTempFolder();
    Project->fFileTD = fFolder + "/School.tdf9";
    Write(Project->fFileTD, "v1");
    // The hook is global, so the former value is kept and put back in TearDown; otherwise later
    // tests would run with this one.
    fCopy = RequirementsFileCopy;
    RequirementsFileCopy = FileCopyTo;
  }
  void TearDown() override {
    RequirementsFileCopy = fCopy;
    TModelTest::TearDown();
  }
  // Returns void because ASSERT_TRUE can only be used in a function that does. The file is closed,
  // and its bytes written out, when the QFile goes out of scope.
  static void Write(const QString& APath, const QByteArray& ABytes) {
    QFile file(APath);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(ABytes);
  }
  QByteArray In(const QString& AName) const {
    QFile file(fFolder + "/" + AName);
    // The "(none)" text tells a missing file from an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
  }
  // The answer is queued first, because the question comes up inside signOffFiles.
  void SignOff(int AAnswer) {
    Responder().Answer(AAnswer);
    TIRequirementsUnit::signOffFiles();
  }
  QString fFolder;
  TFileCopy fCopy = nullptr;
};

// Walks through all four combinations of existing copies, using the file's content, v1 to v4, to
// tell which version ended up under which name.
TEST_F(RequirementsSignOff, CopiesAreMadeAndRotatedThroughTheScratchName) {
  EXPECT_EQ(TIRequirementsUnit::SignOffCopy(1), fFolder + "/Sign Off School.tdf9");
  EXPECT_EQ(TIRequirementsUnit::SignOffCopy(2), fFolder + "/Sign Off2 School.tdf9");
  SignOff(mrNo);
  EXPECT_EQ(Responder().LastText(),
            "Do you want to create a copy of the data file School.tdf9? That name will be preceded by \"Sign Off\" so "
            "that subsequent changes to teacher loads can be noted.");
  EXPECT_FALSE(QFileInfo::exists(TIRequirementsUnit::SignOffCopy(1)));
  SignOff(mrYes);
  EXPECT_EQ(In("Sign Off School.tdf9"), "v1");

  Write(Project->fFileTD, "v2");
  // Only the first copy exists now, so v1 moves to the second name and v2 is copied; the scratch
  // name is not needed.
  SignOff(mrYes);
  EXPECT_EQ(Responder().LastText(),
            "Do you want to create a new copy of the data file Sign Off School.tdf9? The file that currently has that "
            "name will have the string \"Sign Off\" replaced by \"Sign Off2\".");
  EXPECT_EQ(In("Sign Off School.tdf9"), "v2");
  EXPECT_EQ(In("Sign Off2 School.tdf9"), "v1");

  Write(Project->fFileTD, "v3");
  // With both copies present the full rotation runs: v1 goes to scratch, v2 to second place and v3
  // becomes the latest.
  SignOff(mrYes);
  EXPECT_EQ(Responder().LastText(),
            "Do you want to create a new copy of the data file Sign Off School.tdf9 and change the string \"Sign Off\" "
            "in the current file to \"Sign Off2\"? The file that currently has the \"Sign Off2\" string will be "
            "deleted.");
  EXPECT_EQ(In("Sign Off School.tdf9"), "v3");
  EXPECT_EQ(In("Sign Off2 School.tdf9"), "v2");
  EXPECT_EQ(In("mxt.yz1"), "v1");

  // The next rotation deletes the scratch copy first.
  Write(Project->fFileTD, "v4");
  SignOff(mrYes);
  EXPECT_EQ(In("mxt.yz1"), "v2");
  EXPECT_EQ(In("Sign Off2 School.tdf9"), "v3");

  // Leaves only the second copy, the one combination not reached so far. The new copy is made
  // without any rename.
  QFile::remove(TIRequirementsUnit::SignOffCopy(1));
  SignOff(mrYes);
  EXPECT_EQ(Responder().LastText(),
            "Do you want to create a copy of the data file School.tdf9? That name will be preceded by \"Sign Off\", "
            "there is already another file with a name preceded by \"Sign Off2\".");
  EXPECT_EQ(In("Sign Off School.tdf9"), "v4");
}

TEST_F(RequirementsSignOff, AFailedRenameLeavesTheFilesAsTheyWere) {
  Write(TIRequirementsUnit::SignOffCopy(1), "first");
  Write(TIRequirementsUnit::SignOffCopy(2), "second");
  // A scratch name that cannot be cleared: a folder with a file in it.
  ASSERT_TRUE(QDir(fFolder).mkpath("mxt.yz1"));
  // QFile::remove does not delete a folder, so the scratch name stays taken and the very first
  // rename fails, before either copy has moved.
  Write(fFolder + "/mxt.yz1/kept", "x");
  Responder().Answer(mrYes);
  // Two answers are needed: Yes to the question and OK to the message about the failed rename.
  Responder().Answer(mrOk);
  TIRequirementsUnit::signOffFiles();
  EXPECT_EQ(Responder().LastText(), "at least one file of " + TIRequirementsUnit::SignOffCopy(1) + " and " +
                                        TIRequirementsUnit::SignOffCopy(2) +
                                        " could not be renamed, so no changes have been made.");
  EXPECT_EQ(In("Sign Off School.tdf9"), "first");
  EXPECT_EQ(In("Sign Off2 School.tdf9"), "second");

  // An unsaved timetable file is saved first, or nothing is done.
  QFile::remove(Project->fFileTD);
  // With the timetable file gone the save question comes first, and No ends the command before the
  // copies are looked at.
  SignOff(mrNo);
  EXPECT_EQ(Responder().LastText(),
            "The file " + Project->fFileTD + " has not been saved onto the disk. Do you want to save it now?");
  EXPECT_EQ(In("Sign Off School.tdf9"), "first");
}

// Without the sign-off copy there is nothing to compare with: the linked comparison files stay as they were.
TEST_F(RequirementsSignOff, CompareFilesWithoutTheSignOffCopyIsRefused) {
  // An unchanged task shows that the second form was not opened for the comparison.
  const TTaskTD before = Project->fTaskTD;
  Responder().Answer(mrOk);
  TIRequirementsUnit::CompareFiles();
  EXPECT_EQ(Responder().LastText(), "The file " + TIRequirementsUnit::SignOffCopy(1) +
                                        " Does not exist! To create it select \"Yes\" when prompted after selecting "
                                        "the \"Sign On/Off\" button.");
  EXPECT_EQ(Project->fTaskTD, before);
}

}  // namespace
