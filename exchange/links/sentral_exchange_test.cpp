// The Sentral exchange against a fake Harrowgate: a script in a temporary folder that records its
// arguments, writes output and, for an import, leaves an archive in the folder it is given.
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include "exchange/export/export_fixture_test.h"
#include "exchange/import/import_unit.h"
#include "exchange/links/harrowgate_form.h"
#include "exchange/links/sentral_import_export.h"
#include "platform/office/zip_reader.h"
#include "platform/zip_writer.h"
#include "testing/scripted_responder.h"

namespace {

void WriteFile(const QString& APath, const QByteArray& ABytes) {
  QFile file(APath);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(ABytes);
}

QByteArray ReadFile(const QString& APath) {
  QFile file(APath);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Runs the Harrowgate window as the modal service would; with AClose the test presses "&Close" once it is
// enabled (a finished run that does not close itself), after saving a picture of the window under AShot
// when KESTRANE_SHOT_DIR names a folder.
void AnswerHarrowgate(bool AClose, bool* AClosedItself = nullptr, const QString& AShot = QString()) {
  Responder().AnswerWith([AClose, AClosedItself, AShot](const TModalRequest& ARequest) {
    auto* form = qobject_cast<THarrowgateF*>(ARequest.form);
    EXPECT_NE(form, nullptr);
    QTimer poll;
    if (AClose) {
      QObject::connect(&poll, &QTimer::timeout, form, [form, AShot] {
        if (!form->btn1->isEnabled()) return;
        const QString folder = qEnvironmentVariable("KESTRANE_SHOT_DIR");
        if (!folder.isEmpty() && !AShot.isEmpty()) form->grab().save(QDir(folder).filePath(AShot));
        form->btn1->click();
      });
      poll.start(20);
    }
    QTimer::singleShot(20000, form, [form] {
      ADD_FAILURE() << "the Harrowgate window did not close";
      form->done(QDialog::Rejected);
    });
    TModalReply reply;
    reply.modalResult = form->exec();
    if (AClosedItself) *AClosedItself = !AClose;
    return reply;
  });
}

}  // namespace

class SentralExchange : public TExportFixtureTest {
protected:
  void SetUp() override {
    TExportFixtureTest::SetUp();
    fBin = TestEnvironment::NewTempFolder();
    SetHarrowgateFolder(fBin);
    RegCore->fDefaultExportFolder = fFolder;
    RegCore->fSentralServerURL = "https://sentral.example/api";
    RegCore->fSentralSchoolID = "1234";
    RegCore->fSentralAuthenticationCode = "code with space";
    RegCore->fSentralAcademicPeriod = "2027";
  }
  void TearDown() override {
    DiscardSentralDownload();
    FreeHarrowgateF();
    SetHarrowgateFolder(QString());
    ImportFile.clear();
    ImportFileDownloaded = false;
    TExportFixtureTest::TearDown();
  }
  // A Harrowgate that records its arguments one a line, runs ABody and ends with AExit.
  void FakeHarrowgate(const QString& ABody, int AExit) {
    const QString path = HarrowgateProgram();
    WriteFile(path, ("#!/bin/sh\nprintf '%s\\n' \"$@\" > '" + fBin + "/args.txt'\n" + ABody + "\nexit " +
                     QString::number(AExit) + "\n").toUtf8());
    QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::ExeOwner);
  }
  QStringList Arguments() const {
    return QString::fromUtf8(ReadFile(fBin + "/args.txt")).split('\n', Qt::SkipEmptyParts);
  }
  QStringList Memo() const { return HarrowgateF().MemoLines(); }
  // An archive as Harrowgate leaves it, copied into the -i folder by the fake.
  QString ImportArchive(const QString& AEntry, const QByteArray& ABytes) {
    const QString path = fBin + "/download.zip";
    QString error;
    EXPECT_TRUE(Platform::WriteZipFile(path, {{AEntry, ABytes, {}, {}}}, Platform::TZipLevel::Default, &error))
        << error.toStdString();
    return "cp '" + path + "' \"$8/_kestrane_data_impport.zip\"";
  }
  QString fBin;
};

TEST_F(SentralExchange, AnImportShowsTheOutputClosesItselfAndUnpacksTheKindsFile) {
  // One write of 300 bytes arrives as two reads: 255 bytes and the rest, each trimmed.
  const QByteArray first(255, 'a');
  FakeHarrowgate(ImportArchive("Students.csv", "Code,Name\r\nS1,Ann\r\n") + "\nprintf '  " +
                     QString::fromLatin1(first.mid(2)) + "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb\\n'",
                 0);
  InfoType = ImportUnit::itStudentsSO;
  bool closedItself = false;
  AnswerHarrowgate(false, &closedItself);
  ASSERT_TRUE(SentralImport());
  EXPECT_TRUE(closedItself);
  const QString folder = SentralDownloadFolder();
  EXPECT_EQ(Arguments(), QStringList({"-u", "https://sentral.example/api", "-a", "code with space", "-v", "1234",
                                      "-i", QDir::toNativeSeparators(folder)}));
  EXPECT_EQ(Memo(), QStringList({"Preparing connection to Sentral...", QString::fromLatin1(first.mid(2)),
                                 QString(44, 'b'), "Communications with Sentral Concluded"}));
  EXPECT_EQ(ImportFile, folder + "/Students.csv");
  EXPECT_EQ(ImportFolder, folder);
  EXPECT_TRUE(ImportFileDownloaded);
  EXPECT_EQ(ReadFile(ImportFile), "Code,Name\r\nS1,Ann\r\n");
  // Nothing lands in the default export folder; the download goes when the wizard closes.
  EXPECT_EQ(RegCore->GetDefaultExportFolder(), fFolder);
  EXPECT_TRUE(QDir(fFolder).entryList({"*.zip", "*.csv"}, QDir::Files).isEmpty());
  DiscardSentralDownload();
  EXPECT_FALSE(QDir(folder).exists());
  EXPECT_TRUE(ImportFolder.isEmpty());
}

// Runs that fail: the window stays open for the user, the import gives nothing.
TEST_F(SentralExchange, AFailedRunLeavesTheWindowOpenAndImportsNothing) {
  struct TCase {
    const char* name;
    bool install;
    int exit;
    QStringList tail;  // the memo's last lines
  };
  const TCase cases[] = {
      {"exit code 3", true, 3, {"Communications with Sentral Concluded"}},
      {"no Harrowgate", false, 0,
       {"Communications with Sentral Concluded", "An unknown error has stopped the sentral "}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    QFile::remove(HarrowgateProgram());
    if (c.install) FakeHarrowgate(ImportArchive("Students.csv", "Code\r\nS1\r\n") + "\necho working", c.exit);
    InfoType = ImportUnit::itStudentsSO;
    ImportFile.clear();
    AnswerHarrowgate(true, nullptr, QString("harrowgate-%1.png").arg(c.install ? "exit3" : "missing"));
    EXPECT_FALSE(SentralImport());
    EXPECT_TRUE(ImportFile.isEmpty());
    const QStringList memo = Memo();
    ASSERT_GE(memo.size(), c.tail.size() + 1);
    if (c.install) {
      EXPECT_EQ(memo.mid(memo.size() - c.tail.size()), c.tail);
      EXPECT_EQ(HarrowgateF().exitCode, 3);
    } else {
      // The reason it could not start follows the two fixed lines.
      EXPECT_EQ(memo.mid(memo.size() - 3, 2), c.tail);
      EXPECT_FALSE(memo.last().isEmpty());
      EXPECT_EQ(HarrowgateF().exitCode, kHarrowgateUnknownError);
    }
  }
}

TEST_F(SentralExchange, AnArchiveWithoutTheKindsFileIsReported) {
  FakeHarrowgate(ImportArchive("Teachers.csv", "Code\r\nBR\r\n"), 0);
  InfoType = ImportUnit::itOptionsSO;
  AnswerHarrowgate(false);
  Responder().Answer(mrOk);
  EXPECT_FALSE(SentralImport());
  EXPECT_TRUE(Responder().LastText().startsWith("There has been an issue retrieving data from the archive file"));
}

TEST_F(SentralExchange, ATimetableExportPacksTheStagingFolderAndSendsTheArchive) {
  Project->fFileTD = fFolder + "/School.tdf9";
  WriteFile(Project->fFileTD, "timetable");
  FakeHarrowgate("echo sent", 0);
  AnswerHarrowgate(false);
  Responder().Answer(mrOk);  // "Exporting Data Complete"
  bool closed = false;
  EXPECT_TRUE(SentralExport("https://sentral.example/api", "code with space", "1234", [&] { closed = true; }));
  EXPECT_EQ(Responder().LastText(), "Exporting Data Complete");
  EXPECT_TRUE(closed);
  const QString staging = fFolder + "/1234_kestrane_data_import";
  const QString archive = staging + ".zip";
  EXPECT_EQ(Arguments().mid(6), QStringList({"-e", QDir::toNativeSeparators(archive)}));
  const QStringList staged = QDir(staging).entryList(QDir::Files, QDir::Name);
  EXPECT_TRUE(staged.contains("School.ptf9"));
  EXPECT_TRUE(staged.contains("NClassCF.txt"));
  EXPECT_FALSE(staged.contains("NTeachCh.txt"));  // a daily file, not on the timetable list
  QMap<QString, QByteArray> entries;
  ASSERT_TRUE(Platform::ReadZipEntries(archive, entries));
  QStringList names;
  for (const QString& name : staged) names << "1234_kestrane_data_import/" + name;
  EXPECT_EQ(entries.keys(), names);
  EXPECT_EQ(entries.value("1234_kestrane_data_import/School.ptf9"), "timetable");
}

TEST_F(SentralExchange, AFailedExportAsksWhetherToCloseTheWizard) {
  Project->fFileTD = fFolder + "/School.tdf9";
  WriteFile(Project->fFileTD, "timetable");
  FakeHarrowgate("echo refused", 2);
  // An export folder given relative to the working folder still hands Harrowgate a full path.
  ExportFolder = QDir::current().relativeFilePath(fFolder);
  AnswerHarrowgate(true);
  Responder().Answer(mrNo);
  bool closed = false;
  EXPECT_TRUE(SentralExport("https://sentral.example/api", "code", "1234", [&] { closed = true; }));
  EXPECT_EQ(Responder().LastText(), "Exporting data to Sentral was unsuccessful. Do you wish to close the wizard?");
  EXPECT_FALSE(closed);
  EXPECT_EQ(QDir::fromNativeSeparators(Arguments().value(7)), QDir(fFolder).filePath("1234_kestrane_data_import.zip"));
}

TEST_F(SentralExchange, ChunkTextStopsAtZeroAndTrimsControls) {
  EXPECT_EQ(HarrowgateChunkText(QByteArray("\r\n\t caf\xe9 \x01", 10)), QString::fromUtf8("café"));
  EXPECT_EQ(HarrowgateChunkText(QByteArray(" one\0two", 8)), "one");
}
