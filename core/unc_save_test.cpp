/*
 * Plays saves through as a caller does: keep the document, write the file whole, damaged or not at
 * all, then run the check. The fixture points the backup folder at a new temporary folder, so a
 * test can look at exactly the copies it caused. Questions and errors go to the scripted
 * responder, whose answers must be queued before the check asks.
 */
#include "core/unc_save.h"

#include <QBuffer>
#include <QDir>
#include <QRegularExpression>
#include <QFile>
#include <gtest/gtest.h>

#include "core/system_services.h"
#include "platform/xml/xml_document.h"
#include "shell/file_seams.h"
#include "core/project.h"
#include "core/reg_core.h"
#include "testing/scripted_responder.h"
#include "testing/test_environment.h"

namespace {

// A file that cannot be opened reads as empty, so comparing it with a document's bytes fails.
QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// WriteOnly empties an existing file first, so the file ends up with just these bytes.
void Write(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

// A network share stands in as a path with two leading slashes, which names the same folder here.
QString AsSharePath(const QString& localPath) { return "/" + localPath; }

class UncSave : public testing::Test {
protected:
  void SetUp() override {
    RegCore = new TRegCore;
    Project = new TProject;
    fBackup = TestEnvironment::NewTempFolder();
    // Set before a test keeps anything, because the folder of the copies is derived from it at
    // that moment.
    RegCore->SetDefaultBackupFolder(fBackup);
    fDocument.EnsureDocumentElement("TimetableDevelopmentData").SetChildText("SchoolName", "Kestrane High");
  }
  void TearDown() override {
    delete RegCore;
    RegCore = nullptr;
    delete Project;
    Project = nullptr;
  }
  QString fBackup;
  TXMLDocument fDocument;
};

TEST_F(UncSave, ALocalSaveThatReadsBackEquallyAsksNothingAndLeavesNoCopy) {
  const QString path = TestEnvironment::NewTempFolder() + "/School.tdf9";
  ASSERT_TRUE(KeepUncFileContent(fDocument, path));
  // An empty name shows that the bytes were kept in memory and no copy was made.
  EXPECT_TRUE(LocalFileName.isEmpty());
  ASSERT_TRUE(fDocument.SaveToFile(path));
  IsUncFileContentSaved(path);
  EXPECT_TRUE(Responder().Requests().isEmpty());
  EXPECT_FALSE(QDir(fBackup + "/MapDriveFiles").exists());
}

TEST_F(UncSave, ADamagedLocalSaveKeepsTheDataInARecoveryFileAndOffersIt) {
  const QString path = TestEnvironment::NewTempFolder() + "/School.tdf9";
  ASSERT_TRUE(KeepUncFileContent(fDocument, path));
  const QByteArray whole = fDocument.SaveToBytes();
  // Half the length already fails the size comparison, before a byte is compared.
  Write(path, whole.left(whole.size() / 2));  // the write was cut short
  // Takes the place of the real opener and records the module and file name, so the test can tell
  // which file was opened after the yes.
  FileSeams.TD.Open = [](const QString& name, bool) {  // the timetable opener, as far as this needs it
    Project->SetModule(TD);
    Project->SetFileTD(name);
  };
  Responder().Answer(mrYes);
  IsUncFileContentSaved(path);
  // The seams are global, so the replacement is taken out before the next test.
  FileSeams = TFileSeams();
  const QStringList files = QDir(fBackup + "/MapDriveFiles").entryList(QDir::Files);
  ASSERT_EQ(files.size(), 1);
  // The twelve digits are the time stamp; they change from run to run, so the name is matched by
  // pattern.
  EXPECT_TRUE(QRegularExpression("^School_\\d{12}\\.tdf9$").match(files.first()).hasMatch()) << files.first().toStdString();
  const QString recovery = fBackup + "/MapDriveFiles/" + files.first();
  EXPECT_EQ(ReadAll(recovery), whole);
  EXPECT_EQ(Responder().LastText(), "Your data was missed during saving in file " + path +
                                        "\rYour last updated data was saved in " + recovery +
                                        "\rDo you like to restore it?");
  EXPECT_EQ(Project->GetModule(), TD);
  EXPECT_EQ(Project->GetFileTD(), recovery);  // the copy is opened, not the damaged file
}

TEST_F(UncSave, ANetworkSaveIsVerifiedByTheDigestOfALocalCopy) {
  const QString share = AsSharePath(TestEnvironment::NewTempFolder());
  const QString path = share + "/School.tdf9";
  // Confirms that the doubled slash is taken for a share; otherwise the test would go the local
  // way unnoticed.
  ASSERT_TRUE(IsUNCOrNetworkPath(share));
  ASSERT_TRUE(KeepUncFileContent(fDocument, path));
  EXPECT_EQ(LocalFileName, fBackup + "/MapDriveFiles/School.tdf9");
  EXPECT_EQ(ReadAll(LocalFileName), fDocument.SaveToBytes());
  EXPECT_EQ(UncFileContent, GetFileMD5(LocalFileName));
  ASSERT_TRUE(fDocument.SaveToFile(path));
  IsUncFileContentSaved(path);
  EXPECT_TRUE(Responder().Requests().isEmpty());
  // A matching digest makes the copy needless, and the folder goes with it once it is empty.
  EXPECT_FALSE(QFile::exists(LocalFileName));
  EXPECT_FALSE(QDir(fBackup + "/MapDriveFiles").exists());
}

TEST_F(UncSave, ADifferingNetworkSaveOffersTheLocalCopy) {
  const QString path = AsSharePath(TestEnvironment::NewTempFolder()) + "/School.tdf9";
  ASSERT_TRUE(KeepUncFileContent(fDocument, path));
  QByteArray changed = fDocument.SaveToBytes();
  // One byte is replaced and the length stays the same, so a comparison of sizes alone would miss
  // the damage.
  changed[changed.size() / 2] = 'X';
  Write(path, changed);
  Responder().Answer(mrNo);
  IsUncFileContentSaved(path);
  EXPECT_EQ(Responder().LastText(), "Your data was missed during saving " + path +
                                        "\rYour last updated data was saved in " + LocalFileName +
                                        "\rDo you like to restore it?");
  EXPECT_TRUE(QFile::exists(LocalFileName));  // left for the user either way
  // After the no, no file has been opened in the project.
  EXPECT_EQ(Project->GetFileTD(), "");
}

TEST_F(UncSave, ABackupFolderOnTheNetworkSendsTheCopyToDocuments) {
  // The backup folder is itself a share here, which the copy must avoid.
  RegCore->SetDefaultBackupFolder(AsSharePath(TestEnvironment::NewTempFolder()));
  const QString path = AsSharePath(TestEnvironment::NewTempFolder()) + "/Daily.dof9";
  ASSERT_TRUE(KeepUncFileContent(fDocument, path));
  EXPECT_EQ(LocalFileName, GetMyDocDir() + "/MapDriveFiles/Daily.dof9");
  EXPECT_TRUE(QFile::exists(LocalFileName));
}

TEST_F(UncSave, AFileThatCannotBeReadBackIsReportedWithItsCause) {
  const QString path = TestEnvironment::NewTempFolder() + "/School.tdf9";
  ASSERT_TRUE(KeepUncFileContent(fDocument, path));
  // The error box needs an answer too, although no choice depends on it.
  Responder().Answer(mrOk);
  IsUncFileContentSaved(path);  // never written
  EXPECT_EQ(Responder().Requests().back().dlgType, TMsgDlgType::mtError);
  EXPECT_TRUE(Responder().LastText().startsWith("Something happend ...\rThe file " + path + " could not be read back"));
}

TEST(UncStreams, StreamsOfDifferentSizesAreNeverIdentical) {
  // 5000 bytes are more than one block of 4096, so the comparison has to go round its loop again.
  QByteArray a("abc"), b("abcd"), c(5000, 'x'), d(5000, 'x');
  QBuffer sa(&a), sb(&b), sc(&c), sd(&d);
  for (QBuffer* buffer : {&sa, &sb, &sc, &sd}) buffer->open(QIODevice::ReadOnly);
  EXPECT_FALSE(StreamsAreIdentical(sa, sb));
  EXPECT_TRUE(StreamsAreIdentical(sc, sd));
  // Position 4500 lies in the second block, from 4096 to 4999; a comparison that stopped after the
  // first would call the streams identical.
  d[4500] = 'y';
  QBuffer se(&d);
  se.open(QIODevice::ReadOnly);
  // sc was read to its end by the comparison above. Without the seek back to 0 its first read
  // would be empty and the result true.
  EXPECT_FALSE(StreamsAreIdentical(sc, se));
}

}  // namespace
