// The upload wizard for Vantrell in its frame, driven as the user drives it against a loopback store.
#include "exchange/online/vantrell_upload.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTableWidget>

#include "core/project.h"
#include "core/reg_core.h"
#include "exchange/export/wizard_convert_form.h"
#include "exchange/export/wizard_frame.h"
#include "exchange/online/timetable_data_store.h"
#include "testing/loopback_http.h"
#include "testing/scripted_responder.h"
#include "testing/source_files.h"
#include "testing/test_environment.h"

namespace {

// Compared as a whole with the message shown, so the double space and the \r have to match the
// upload code exactly.
const QString kSameDate = QStringLiteral(
    "A published timetable file for this date already exists.  It will be removed when this file is uploaded.\r"
    "Continue with upload?");
const QString kDone = QStringLiteral(
    "Your files are being uploaded and prepared for use in\rVantrell.\r\rWhen this process is complete you will be "
    "sent an email.\r\rClose the Upload to Vantrell Wizard?");

QStringList Column(const QTableWidget* AGrid, int AColumn) {
  QStringList cells;
  // Row 0, the heading, is included, and an absent cell gives an empty string so that positions
  // still match rows.
  for (int r = 0; r < AGrid->rowCount(); ++r)
    cells << (AGrid->item(r, AColumn) ? AGrid->item(r, AColumn)->text() : QString());
  return cells;
}

// Saves a picture of the wizard when KESTRANE_SHOT_DIR names a folder.
void Shot(const QString& AName) {
  const QString folder = qEnvironmentVariable("KESTRANE_SHOT_DIR");
  if (folder.isEmpty()) return;
  // The wizard has to be shown and its events handled before the grab, so that layout and painting
  // are done; it is hidden again so the walk can go on as before.
  WizardF->show();
  for (int k = 0; k < 10; ++k) QApplication::processEvents();
  WizardF->grab().save(QDir(folder).filePath(AName));
  WizardF->hide();
}

}  // namespace

TEST(VantrellUploadRules, ALaterPublishReplacesAnEarlierOneOfTheSameStartDate) {
  struct TCase {
    QStringList met;
    QStringList kept;
  };
  // First case: same start date 230105, and the later stamp 230102 pushes out 230101. Second case:
  // the earlier stamp arrives last, replaces nothing and joins in sorted order. Third case: 230201
  // replaces 230101, while the entry for 230310 stays because its start date differs.
  const TCase cases[] = {
      {{"230101090000_230105_A.ptf9", "230102090000_230105_A.ptf9"}, {"230102090000_230105_A.ptf9"}},
      {{"230102090000_230105_A.ptf9", "230101090000_230105_A.ptf9"},
       {"230101090000_230105_A.ptf9", "230102090000_230105_A.ptf9"}},
      {{"230301090000_230310_B.ptf9", "230101090000_230105_A.ptf9", "230201090000_230105_A.ptf9"},
       {"230201090000_230105_A.ptf9", "230301090000_230310_B.ptf9"}},
  };
  for (const TCase& c : cases) {
    QStringList list;
    for (const QString& name : c.met) AddRecentFiles(list, name);
    EXPECT_EQ(list, c.kept) << c.met.join(' ').toStdString();
  }
  // 100 / 7 is 14 in integers, plus 2 is 16; 100 / 5 plus 2 is 22.
  EXPECT_EQ(ProgressStep(3), 16);
  EXPECT_EQ(ProgressStep(1), 22);
}

class VantrellUpload : public testing::Test {
protected:
  void SetUp() override {
    Project = new TProject;
    RegCore = new TRegCore;
    // The server has to be running before its address is read into the settings below. A failed
    // ASSERT leaves SetUp at once.
    ASSERT_TRUE(fStore.Start());
    fFolder = TestEnvironment::NewTempFolder();
    RegCore->fZORPath = fStore.BaseUrl();
    RegCore->fZORSystemToken = "0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0";
    RegCore->fZORSystemSecret = "ABCDEF01-2345-6789-ABCD-EF0123456789";
    RegCore->fZORUserName = "office";
    RegCore->fZORPassword = "Right1";
    // The last folder name, Main, becomes the group name and therefore has to agree with the group
    // in the canned replies.
    RegCore->fDOTimetableArchiveFolder = fFolder + "/Main";
    QDir().mkpath(RegCore->fDOTimetableArchiveFolder);
    CreateWizardF(nullptr);
    CreateWizardConvertF(WizardF);
    // Records the pauses instead of waiting; the upload of both kinds alone would otherwise wait
    // more than 53 seconds. The lambda holds this fixture's pointer, which is why TearDown has to
    // remove it.
    VantrellPause() = [this](int AMs) { fPaused << AMs; };
    fStore.On("POST", "/api/Authentication/AuthenticateUser", 200, R"({"Response":0,"SessionIdentifier":"S-1"})");
    fStore.On("GET", "/api/Schools", 200, R"([{"id":1,"name":"North"},{"id":2,"name":"South"}])");
    fStore.On("GET", "/api/Authentication/CurrentSchool", 200, R"({"ID":1,"Name":"North"})");
    fStore.On("POST", "/api/Authentication/CurrentSchool?schoolId=2", 200, R"({"ID":2,"Name":"South"})");
    // Id 5 returns as TDFID in the archive reply below, and so decides which file the run deletes.
    fStore.On("GET", "/api/SystemIO/files", 200, R"([{"id":5,"name":"230101090000_230105_Main.ptf9"}])");
    fStore.On("GET", "/api/Settings/publishedTimetablesFolder", 200, R"("17")");
    fStore.On("GET", "/api/Settings/dailyOrganiserFolder", 200, R"("18")");
    // The archive's name has no publish stamp; it matches the local file by the start date 230105
    // and the rest of the name.
    fStore.On("POST", "/api/TimetableArchive/TDArchives/Paged", 200,
              R"([{"ID":70,"Name":"230105_Main.ptf9","TDFID":5,"GroupName":"Main"}])");
    fStore.On("GET", "/api/Folders/PublishedGroups", 200, R"([{"ID":3,"Name":"Main"}])");
    fStore.On("POST", "/api/SystemIO/tdfs/compressed", 200, R"({"ID":40})");
    fStore.On("POST", "/api/timetableArchive/tdarchives", 200, R"([{"ID":41}])");
    fStore.On("DELETE", "/api/SystemIO/tdfs/5", 200, "");
    fStore.On("POST", "/api/SystemIO/dofs/compressed", 200, R"({"ID":50})");
    // An empty calendar list makes the daily run create a calendar, which the next reply answers.
    fStore.On("GET", "/api/DailyOrganiser/calendars", 200, R"([])");
    fStore.On("POST", "/api/DailyOrganiser/calendars", 200, R"([{"ArchiveGroupID":3}])");
  }
  void TearDown() override {
    // The recording function goes first, as it points into this fixture. The wizard is freed while
    // RegCore and Project still exist, and both globals are then nulled so the next test does not
    // meet a dangling pointer.
    VantrellPause() = nullptr;
    FreeWizardF();
    delete RegCore;
    RegCore = nullptr;
    delete Project;
    Project = nullptr;
  }
  QString Published(const QString& AName) {
    const QString path = RegCore->fDOTimetableArchiveFolder + "/" + AName;
    QFile file(path);
    // EXPECT rather than ASSERT, because ASSERT macros can only be used in functions that return
    // void.
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("published timetable " + AName.toUtf8());
    return path;
  }
  QString Daily(const QString& AName) {
    const QString path = fFolder + "/" + AName;
    QFile::copy(SourceTreeFile("testdata/daily/sample.dof9"), path);
    // QFile::copy carries over the source's permissions, so a read-only sample would otherwise
    // give a read-only copy.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    return path;
  }
  // Opens the upload wizard at the school page and runs AWalk while it is shown.
  void RunWizard(const std::function<void()>& AWalk) {
    // The walk runs inside the answer to the wizard's own modal request, while the wizard is open,
    // and mrCancel then ends it. That request is the first text the responder records, which is
    // why the tests compare from mid(1).
    Responder().AnswerWith([&](const TModalRequest&) {
      AWalk();
      return TModalReply{mrCancel, false, {}};
    });
    WizardShow(wtUploadTDSDO, 3);
  }
  void ChooseType(int AType) {
    // A failed ASSERT returns from this helper only; the walk that called it goes on.
    ASSERT_EQ(WizardConvertF->pcConvert->currentIndex(), TWizardConvertF::tsSelectFileTypeToUpload);
    WizardConvertF->rdGroupSelectFileType[AType]->click();
    ClickNext();
  }
  // The calls from the upload run's first one on.
  QStringList UploadCalls() const {
    const QStringList calls = fStore.Calls();
    return calls.mid(calls.indexOf("GET /api/SystemIO/files"));
  }
  // The calls that change the store, in order.
  QStringList Writes() const {
    // Sign-in and school change are left out although they are POSTs, and so is the /Paged call, a
    // POST that only reads the archives.
    QStringList writes;
    for (const QString& call : fStore.Calls())
      if (!call.startsWith("GET ") && !call.contains("/api/Authentication/") && !call.endsWith("/Paged"))
        writes << call;
    return writes;
  }
  QList<int> Pauses() const {
    QList<int> pauses;
    for (int ms : fPaused)
      if (ms != 300) pauses << ms;  // each progress message's own
    return pauses;
  }

  TLoopbackHttpServer fStore;
  QString fFolder;
  QList<int> fPaused;
};

// The road of a published timetable: the schools listed with the current one ticked, another school chosen,
// the folder's newest publish of each start date ticked in the grid, the same-date question answered Yes,
// then the upload under a new name, its archive record, and only then the old archive's file removed.
TEST_F(VantrellUpload, APublishedTimetableReplacesTheArchiveOfItsStartDateAfterItIsUploaded) {
  Published("230101090000_230105_Main.ptf9");
  // Both files share the start date 230105, so the grid should offer just this later one.
  const QString newer = Published("230102090000_230105_Main.ptf9");
  QStringList seen;
  RunWizard([&] {
    EXPECT_EQ(WizardF->windowTitle(), "Upload to Vantrell Wizard");
    QListWidget* schools = WizardConvertF->chkListBoxSchools;
    ASSERT_EQ(schools->count(), 2);
    EXPECT_EQ(schools->item(0)->text(), "North");
    EXPECT_EQ(schools->item(0)->checkState(), Qt::Checked);
    EXPECT_EQ(WizardConvertF->lblCurrentSchool->text(), "Current school is :  North");
    // Ticking the item makes the list signal a change, as a user's click would, and the unticking
    // of North is then the work of SchoolTicked.
    schools->item(1)->setCheckState(Qt::Checked);
    EXPECT_EQ(schools->item(0)->checkState(), Qt::Unchecked);
    EXPECT_EQ(WizardConvertF->lblCurrentSchool->text(), "Current school is :  South");
    ClickNext();
    ChooseType(2);
    EXPECT_EQ(WizardConvertF->pcConvert->currentIndex(), TWizardConvertF::tsPublishTimetableFiles);
    seen = Column(WizardConvertF->asgSelectFiles, 1);
    Shot("upload_files_page.png");
    EXPECT_EQ(WizardConvertF->lblSelectedFiles->text(), "1 file(s) were selectd.");
    ClickNext();
    EXPECT_EQ(WizardConvertF->pcConvert->currentIndex(), TWizardConvertF::tsPublishedTimetableGroup);
    EXPECT_EQ(WizardF->BtnNext->text(), "&Upload");
    EXPECT_EQ(WizardConvertF->edtPublishedTimetableGroup->text(), "Main");  // from the archive folder's name
    EXPECT_EQ(WizardConvertF->lblTotalFilesUploading->text(), "Total File(s) uploading (1)");
    EXPECT_EQ(WizardConvertF->lblTotal->text(), QString::number(QFileInfo(newer).size()));
    Shot("upload_report.png");
    // Both answers are queued before the click, because the whole run with its two questions
    // happens inside ClickNext.
    Responder().Answer(mrYes);  // replace the archive of that date
    Responder().Answer(mrNo);   // keep the wizard open
    ClickNext();
  });
  EXPECT_EQ(seen, QStringList({"Published Timetable File", "230102090000_230105_Main.ptf9"}));
  EXPECT_EQ(Responder().Texts().mid(1), QStringList({kSameDate, kDone}));
  EXPECT_EQ(RegCore->fZORPublishTimetableGroup, "Main");
  // The file list is read twice: once by UploadFilesToVantrell for the name check and once by the
  // timetable run itself. The DELETE has to come after the archive record.
  EXPECT_EQ(UploadCalls(), QStringList({"GET /api/SystemIO/files", "GET /api/SystemIO/files",
                                        "GET /api/Settings/publishedTimetablesFolder",
                                        "POST /api/TimetableArchive/TDArchives/Paged",
                                        "GET /api/Folders/PublishedGroups", "POST /api/SystemIO/tdfs/compressed",
                                        "POST /api/timetableArchive/tdarchives", "DELETE /api/SystemIO/tdfs/5",
                                        "GET /api/Folders/PublishedGroups"}));  // the group page again
  EXPECT_TRUE(fStore.Calls().contains("POST /api/Authentication/CurrentSchool?schoolId=2"));
  // The loop checks nothing if no such request was made; the call list above already proves that
  // one was.
  for (const auto& request : fStore.Requests)
    if (request.path == "/api/SystemIO/tdfs/compressed") {
      const QJsonObject body = QJsonDocument::fromJson(request.body).object();
      // The name sent goes on after Main_, as a file replacing another of its start date is
      // uploaded under a new name, while the display name stays free of the stamp. Folder 17 comes
      // from the folder reply.
      EXPECT_TRUE(body["FileName"].toString().startsWith("230102090000_230105_Main_")) << request.body.left(80).toStdString();
      EXPECT_EQ(body["DisplayName"].toString(), "230105_Main.ptf9");
      EXPECT_EQ(body["FolderId"].toInt(), 17);
    }
  // 100 ms, the same-date 5000, 5000, then 10000 twice and 1000 for the file.
  EXPECT_EQ(Pauses(), QList<int>({100, 5000, 5000, 10000, 10000, 1000}));
  EXPECT_EQ(TimetableDataStore, nullptr);  // released with the wizard
}

// Each run that stops early, and the runs that upload: what the user is told and what the store is asked to
// change.
TEST_F(VantrellUpload, ARunStopsBeforeItChangesWhatTheStoreHolds) {
  struct TCase {
    const char* name;
    int type;  // 0 both, 1 daily only, 2 timetables only
    // Changes the canned replies for one case before the wizard opens.
    std::function<void(TLoopbackHttpServer&)> store;
    // Given in the order in which the run asks; a question too many or too few shows up in the
    // messages compared afterwards.
    QList<int> answers;
    QStringList shown;  // the messages after the wizard's own
    QStringList writes;
    QList<int> pauses;
    bool unreadable = false;  // the ticked file goes before the upload
  };
  const QString day = Daily("day.dof9");
  // The pauses show how far a run got. A No leaves just the first 100, as the run ends before the
  // 5000 that follows a Yes. A failed upload ends after the second 10000, without the 1000 that
  // follows a finished file.
  const TCase cases[] = {
      {"No to the same-date question", 2, [](TLoopbackHttpServer&) {}, {mrNo}, {kSameDate}, {}, {100}},
      {"a failed upload keeps the old archive", 2,
       [](TLoopbackHttpServer& AStore) { AStore.On("POST", "/api/SystemIO/tdfs/compressed", 500, "{}"); },
       {mrYes}, {kSameDate}, {"POST /api/SystemIO/tdfs/compressed"}, {100, 5000, 5000, 10000, 10000}},
      {"a daily file already in the store", 1,
       [](TLoopbackHttpServer& AStore) {
         // The store now holds a file of the same name, so the run stops at the name check, before
         // any pause of its own.
         AStore.On("GET", "/api/SystemIO/files", 200, R"([{"id":6,"name":"day.dof9"}])");
       },
       {mrOk},
       {"Dazer Ovurududo file(s) with the same name already exist in Vantrell.\r\rClose the upload wizard, rename "
        "the following file(s) then upload again.\r\r1- " + day},
       {}, {}},
      {"a group without archives", 1,
       [](TLoopbackHttpServer& AStore) {
         // The only archive belongs to another group, so the look-up for Main finds none and no
         // file is sent.
         AStore.On("POST", "/api/TimetableArchive/TDArchives/Paged", 200,
                   R"([{"ID":70,"Name":"230105_Main.ptf9","TDFID":5,"GroupName":"Other"}])");
       },
       {mrOk},
       {"There are no published timetables in this Published Timetable Group.  So the Dazer Ovurududo was not "
        "uploaded.\r\rPlease upload a published timetable file to this group or choose another group before trying "
        "to upload again."},
       {}, {5000}},
      {"a daily file uploaded and linked to a new calendar", 1, [](TLoopbackHttpServer&) {}, {mrYes}, {kDone},
       {"POST /api/SystemIO/dofs/compressed", "POST /api/DailyOrganiser/calendars"}, {5000, 5000, 5000, 5000}},
      {"both kinds: the timetable first, then the daily file", 0, [](TLoopbackHttpServer&) {}, {mrYes, mrYes},
       {kSameDate, kDone},
       {"POST /api/SystemIO/tdfs/compressed", "POST /api/timetableArchive/tdarchives", "DELETE /api/SystemIO/tdfs/5",
        "POST /api/SystemIO/dofs/compressed", "POST /api/DailyOrganiser/calendars"},
       {100, 5000, 5000, 10000, 10000, 1000, 2000, 5000, 5000, 5000, 5000}},
      {"a file that cannot be read", 2, [](TLoopbackHttpServer&) {}, {mrYes, mrOk},
       {kSameDate, "An error occurred with the uploading of 230102090000_230105_Main.ptf9. The file may be being "
                   "used by another application. Uploading aborted at this point. Please try uploading this file "
                   "again."},
       {}, {100, 5000, 5000, 10000, 10000}, true},
  };
  // Shared by all cases and deleted by the unreadable one, which therefore has to stay last in the
  // table.
  const QString ticked = Published("230102090000_230105_Main.ptf9");
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    // All cases use one fixture, so requests, pauses and recorded messages are emptied before
    // each.
    fStore.Requests.clear();
    fPaused.clear();
    Responder().Reset();
    c.store(fStore);
    int page = -1;
    RunWizard([&] {
      ClickNext();
      ChooseType(c.type);
      if (c.type != 2) WizardConvertF->AddFile(day);
      ClickNext();
      if (c.type == 0) ClickNext();  // from the daily files to the published timetables
      for (int answer : c.answers) Responder().Answer(answer);
      // Removed after the grid has listed and ticked it, so the upload itself is what finds the
      // file gone.
      if (c.unreadable) QFile::remove(ticked);
      ClickNext();
      // Read inside the walk, while the wizard's form still exists.
      page = WizardConvertF->pcConvert->currentIndex();
    });
    EXPECT_EQ(Responder().Texts().mid(1), c.shown);
    EXPECT_EQ(Writes(), c.writes);
    EXPECT_EQ(Pauses(), c.pauses);
    // Only the name clash, whose message starts with "Dazer", sends the user back to the file
    // selection; the other cases end on the group page.
    EXPECT_EQ(page, c.shown[0].startsWith("Dazer") ? TWizardConvertF::tsSelectFiles
                                                : TWizardConvertF::tsPublishedTimetableGroup);
    for (const auto& request : fStore.Requests)
      if (request.method == "POST" && request.path == "/api/DailyOrganiser/calendars") {
        const QJsonObject calendar = QJsonDocument::fromJson(request.body).array().first().toObject();
        // The calendar takes the file's name without its extension, the id 50 from the upload
        // reply and the group id 3.
        EXPECT_EQ(calendar["Name"].toString(), "day");
        EXPECT_EQ(calendar["DOFID"].toInt(), 50);
        EXPECT_EQ(calendar["ArchiveGroupID"].toInt(), 3);
      }
    // The store as the fixture made it.
    fStore.On("POST", "/api/SystemIO/tdfs/compressed", 200, R"({"ID":40})");
    fStore.On("GET", "/api/SystemIO/files", 200, R"([{"id":5,"name":"230101090000_230105_Main.ptf9"}])");
    fStore.On("POST", "/api/TimetableArchive/TDArchives/Paged", 200,
              R"([{"ID":70,"Name":"230105_Main.ptf9","TDFID":5,"GroupName":"Main"}])");
  }
}

// A sign-in the store refuses leaves the school list empty and says nothing; a failed read of the schools
// closes the wizard before it is shown, with the store's report.
TEST_F(VantrellUpload, TheSchoolPageNeedsTheStore) {
  fStore.On("POST", "/api/Authentication/AuthenticateUser", 200, R"({"Response":1})");
  RunWizard([&] { EXPECT_EQ(WizardConvertF->chkListBoxSchools->count(), 0); });
  // The sign-in is the only call, since LoadMultipleSchool returns before reading the schools when
  // there is no connection.
  EXPECT_EQ(fStore.Calls(), QStringList({"POST /api/Authentication/AuthenticateUser"}));

  fStore.Requests.clear();
  Responder().Reset();
  fStore.On("POST", "/api/Authentication/AuthenticateUser", 200, R"({"Response":0,"SessionIdentifier":"S-1"})");
  fStore.On("GET", "/api/Schools", 500, "oops");
  // A single answer is enough, as the error is the only message: the wizard itself never gets as
  // far as being shown.
  Responder().Answer(mrOk);
  WizardShow(wtUploadTDSDO, 3);
  ASSERT_EQ(Responder().Texts().size(), 1);
  EXPECT_TRUE(Responder().LastText().endsWith(
      "\r==========================================\rAn error occurred with the uploading at this point. Please try "
      "uploading this file again."))
      << Responder().LastText().toStdString();
  // Sign-in and the failed read of the schools; the current school is not asked for after the
  // failure.
  EXPECT_EQ(fStore.Calls().size(), 2);
  EXPECT_FALSE(WizardShowing());
  EXPECT_EQ(TimetableDataStore, nullptr);
}
