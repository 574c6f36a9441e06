// The sample school's online links as the user follows them: the welcome page's Vantrell link signs in to
// a loopback data store and keeps the credentials, the publish history's Vantrell button publishes the
// sample and uploads it to that store, the ClassCover link opens its booking page, and a support ticket
// with the sample attached reaches a loopback help desk.
#include <QApplication>
#include <QDir>
#include <QComboBox>
#include <QCheckBox>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QStackedWidget>
#include <QPushButton>
#include <QTextEdit>
#include <QUrlQuery>

#include "daily/model/reg_d.h"
#include "exchange/export/wizard_convert_form.h"
#include "exchange/export/wizard_frame.h"
#include "exchange/online/class_cover_form.h"
#include "exchange/online/json_helpers.h"
#include "exchange/online/vantrell_upload.h"
#include "exchange/publish/publish_timetable_form.h"
#include "shell/frame_hooks_install.h"
#include "timetable/model/misc_td.h"
#include "exchange/online/help_center.h"
#include "exchange/online/timetable_data_store.h"
#include "files/xml/timetable/sample_task_fixture_test.h"
#include "platform/process_runner.h"
#include "shell/active_vantrell_form.h"
#include "shell/home_page_commands.h"
#include "testing/loopback_http.h"
#include "testing/loopback_http_thread.h"
#include "testing/scripted_responder.h"

namespace {

// The form as shown, filled by AFill once it is on screen (showing it fills it from the settings).
void FillAndShoot(QWidget* AWidget, const QString& AName, const std::function<void()>& AFill) {
  // With no picture folder set, the fill runs at once and the form is never shown, so an ordinary
  // run and a picture run give the caller the same field values.
  const QString folder = qEnvironmentVariable("KESTRANE_SHOT_DIR");
  if (folder.isEmpty()) return AFill();
  AWidget->show();
  // Passing the pending events lets the form finish showing before AFill writes. The second round
  // below lets the new values be painted before the grab.
  for (int k = 0; k < 10; ++k) QApplication::processEvents();
  AFill();
  for (int k = 0; k < 10; ++k) QApplication::processEvents();
  AWidget->grab().save(QDir(folder).filePath(AName));
  AWidget->hide();
}

}  // namespace

// Fixture that points the program's online settings at a loopback store and records the addresses
// the program opens instead of opening them. The hooks it sets are global, so whatever SetUp
// installs TearDown takes out again.
class OnlineTask : public TSampleTaskTest {
protected:
  void SetUp() override {
    TSampleTaskTest::SetUp();
    // A failed ASSERT here makes googletest skip the test body, while TearDown still runs.
    // TearDown therefore has to cope with a SetUp that stopped at this line.
    ASSERT_TRUE(fStore.Start());
    RegCore->fZORPath = fStore.BaseUrl();
    // Token and secret are in upper case on purpose: the sign-in test expects them lowercased in
    // the header, which lower-case values could not show.
    RegCore->fZORSystemToken = "0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0";
    RegCore->fZORSystemSecret = "ABCDEF01-2345-6789-ABCD-EF0123456789";
    HomePageNeighbours.AuthenticateVantrell = AuthenticateVantrell;
    // The hook captures this fixture, so it must not outlive it. TearDown clears it before
    // anything else.
    Platform::SetOpenDocumentHook([this](const QString& AUrl) {
      fOpened << AUrl;
      return true;
    });
  }
  void TearDown() override {
    Platform::SetOpenDocumentHook({});
    HomePageNeighbours.AuthenticateVantrell = nullptr;
    FreeClassCoverF();
    FreeRegD();
    TSampleTaskTest::TearDown();
  }
  // The answers are queued before the click because the sign-in form runs modally inside
  // VantrellLinkClick. The first answer fills the form and accepts it; a refused sign-in brings up
  // one more dialog, which needs its own answer after that.
  void SignInAs(const QString& AUser, const QString& APassword, bool ARefused = false) {
    Responder().AnswerWith([=](const TModalRequest& request) {
      auto* form = static_cast<TActiveVantrellF*>(request.form);
      FillAndShoot(form, "vantrell_sign_in.png", [&] {
        form->lblEdtUserName->setText(AUser);
        form->lblEdtPassword->setText(APassword);
      });
      return TModalReply{mrOk, false, {}};
    });
    if (ARefused) Responder().Answer(mrOk);  // the store's message
    VantrellLinkClick();
  }

  TLoopbackHttpServer fStore;
  QStringList fOpened;
};

TEST_F(OnlineTask, TheVantrellLinkSignsInToTheStoreAndKeepsTheCredentials) {
  const QString signIn = "/api/Authentication/AuthenticateUser";
  // The refusal comes in the body, not in the HTTP status: the store replies 200 with Response 1,
  // and the program must read that as a failed sign-in.
  fStore.On("POST", signIn, 200, R"({"Response":1})");
  SignInAs("office", "wrong", true);
  EXPECT_TRUE(Responder().LastText().startsWith("Username and password combination is incorrect.")) << Responder().LastText().toStdString();
  // Refused credentials must not reach the settings.
  EXPECT_TRUE(RegCore->fZORUserName.isEmpty());

  // The same route now gets a second reply. Response 0 with a session identifier is the accepted
  // case.
  fStore.On("POST", signIn, 200, R"({"Response":0,"SessionIdentifier":"S-1"})");
  SignInAs("office", "Right1");
  EXPECT_EQ(fStore.Calls(), QStringList({"POST " + signIn, "POST " + signIn}));
  EXPECT_EQ(RegCore->fZORUserName, "office");
  EXPECT_EQ(RegCore->fZORPassword, "Right1");
  // The header carries the system's token and secret, not the user's name and password. They are
  // lowercased, joined by a colon and base64 encoded: token A with secret B would give "Basic
  // YTpi".
  const QByteArray expected = "Basic " + (RegCore->fZORSystemToken.toLower() + ":" +
                                          RegCore->fZORSystemSecret.toLower()).toUtf8().toBase64();
  EXPECT_EQ(fStore.Requests.last().Header("Authorization"), expected);
}

// The publish history's "Publish Timetable for Vantrell": the wizard signs in and lists the schools, the
// group page takes the published folder's name, and "&Upload" publishes the sample, finds the store's
// archive of the same start date, uploads the new file under a new name, registers it and only then
// removes the old archive's file. The local published file goes, as "Save Published file" is not ticked.
TEST_F(OnlineTask, ThePublishHistorysVantrellButtonPublishesTheSampleAndUploadsIt) {
  // The folder's own name matters: the group page is expected to offer "Published", and the
  // store's group of that name has ID 3, which the registered archive must carry.
  const QString published = QFileInfo(fFile).absolutePath() + "/Published";
  QDir().mkpath(published);
  RegCore->fDOTimetableArchiveFolder = published;
  MiscTD->fDefaultDOArchivePath = published;
  RegCore->fZORUserName = "office";
  RegCore->fZORPassword = "Right1";
  // The fixed clock makes the archive name predictable. 2 February 2026, 9:30 gives
  // "260202093000_", twelve digits and an underscore, which is why the code below cuts names at
  // position 13.
  PublishClock() = [] { return QDateTime(QDate(2026, 2, 2), QTime(9, 30)); };
  VantrellPause() = [](int) {};
  // Replies are chosen by method and path. The paged archive list is built when its request
  // arrives, since the new name exists only once publishing has begun; it reuses the six
  // characters after the 13-character prefix so that the start dates match. The DELETE keeps the
  // default reply, and a call not named here gets 404.
  fStore.Handler = [](const TLoopbackHttpServer::TRequest& ARequest) {
    const QString call = ARequest.method + " " + ARequest.path;
    TLoopbackHttpServer::TReply reply;
    if (call == "POST /api/Authentication/AuthenticateUser")
      reply.body = R"({"Response":0,"SessionIdentifier":"S-1"})";
    else if (call == "GET /api/Schools")
      reply.body = R"([{"id":1,"name":"Sample High"},{"id":2,"name":"Sample Junior"}])";
    else if (call == "GET /api/Authentication/CurrentSchool")
      reply.body = R"({"ID":1,"Name":"Sample High"})";
    else if (call == "GET /api/Folders/PublishedGroups")
      reply.body = R"([{"ID":3,"Name":"Published"}])";
    else if (call == "GET /api/SystemIO/files")
      reply.body = R"([{"id":5,"name":"old.ptf9"}])";
    else if (call == "GET /api/Settings/publishedTimetablesFolder")
      reply.body = R"("17")";
    else if (call == "POST /api/TimetableArchive/TDArchives/Paged")  // an archive of the new file's start date
      reply.body = QString(R"([{"ID":70,"Name":"%1_Sample.ptf9","TDFID":5,"GroupName":"Published"}])")
                       .arg(PubTimetable ? PubTimetable->fArchiveName.mid(13, 6) : QString())
                       .toUtf8();
    else if (call == "POST /api/SystemIO/tdfs/compressed")
      reply.body = R"({"ID":40})";
    else if (call == "POST /api/timetableArchive/tdarchives")
      reply.body = R"([{"ID":41}])";
    else if (call != "DELETE /api/SystemIO/tdfs/5")
      reply.status = 404;
    return reply;
  };
  InstallTaskRoutines();
  CreateWizardF(nullptr);
  CreateWizardConvertF(WizardF);
  const auto shoot = [](const QString& AName) { FillAndShoot(WizardF, AName, [] {}); };
  QStringList schools;
  // This answer plays the user while the wizard is open, so the page checks and both ClickNext
  // calls happen inside the modal call.
  Responder().AnswerWith([&](const TModalRequest&) {
    for (int i = 0; i < WizardConvertF->chkListBoxSchools->count(); ++i)
      schools << WizardConvertF->chkListBoxSchools->item(i)->text();
    EXPECT_EQ(WizardConvertF->lblCurrentSchool->text(), "Current school is :  Sample High");
    shoot("upload_school_page.png");
    ClickNext();
    EXPECT_EQ(WizardConvertF->pcConvert->currentIndex(), TWizardConvertF::tsPublishedTimetableGroup);
    EXPECT_EQ(WizardConvertF->edtPublishedTimetableGroup->text(), "Published");
    EXPECT_TRUE(WizardConvertF->chkSavePublishedfileforversion9DailyOrganiser->isVisibleTo(WizardConvertF));
    shoot("upload_group_page.png");
    // Both answers must be queued before the next ClickNext, which runs the upload and asks its
    // questions before returning. They are used in order: first the replace question, then the
    // closing one.
    Responder().Answer(mrYes);  // replace the archive of that start date
    Responder().AnswerWith([&](const TModalRequest&) {
      shoot("upload_done.png");
      return TModalReply{mrYes, false, {}};  // close the wizard
    });
    ClickNext();
    return TModalReply{mrCancel, false, {}};
  });
  Show(TRPublishHistory);
  Click("PublishdtoDatastore");
  // The clock and the pause are global, so they are put back before the first ASSERT; a failed one
  // leaves the test at once and would carry them into later tests.
  PublishClock() = nullptr;
  VantrellPause() = nullptr;

  EXPECT_EQ(schools, QStringList({"Sample High", "Sample Junior"}));
  ASSERT_NE(PubTimetable, nullptr);
  const QString name = PubTimetable->fArchiveName;
  EXPECT_TRUE(name.startsWith("260202093000_")) << name.toStdString();
  // Comparing the whole list fixes order and number alike, so an extra, missing or repeated call
  // fails too. The deleted 5 is the TDFID of the old archive entry, not the entry's own ID of 70.
  EXPECT_EQ(fStore.Calls(),
            QStringList({"POST /api/Authentication/AuthenticateUser", "GET /api/Schools",
                         "GET /api/Authentication/CurrentSchool", "GET /api/Folders/PublishedGroups",
                         "GET /api/SystemIO/files", "GET /api/Settings/publishedTimetablesFolder",
                         "POST /api/TimetableArchive/TDArchives/Paged", "GET /api/Folders/PublishedGroups",
                         "POST /api/SystemIO/tdfs/compressed", "POST /api/timetableArchive/tdarchives",
                         "DELETE /api/SystemIO/tdfs/5", "GET /api/Folders/PublishedGroups"}));
  // Finds the first request to a path, whatever its method, and gives an empty document when there
  // is none.
  const auto body = [this](const QString& APath) {
    for (const auto& request : fStore.Requests)
      if (request.path == APath) return QJsonDocument::fromJson(request.body);
    return QJsonDocument();
  };
  const QJsonObject upload = body("/api/SystemIO/tdfs/compressed").object();
  // The name is copied first because remove changes the string in place.
  EXPECT_TRUE(upload["FileName"].toString().startsWith(QString(name).remove(".ptf9") + "_"));
  EXPECT_EQ(upload["DisplayName"].toString(), name.mid(13));
  EXPECT_GT(upload["FileData"].toArray().size(), 100);
  const QJsonObject archive = body("/api/timetableArchive/tdarchives").array().first().toObject();
  // 40 is the ID the store gave the uploaded file, so this ties the archive entry to the new file.
  EXPECT_EQ(archive["TDFID"].toInt(), 40);
  EXPECT_EQ(archive["ArchiveGroupID"].toInt(), 3);
  EXPECT_EQ(archive["GroupName"].toString(), "Published");
  // The store sends the folder as the string "17", but toInt yields 0 for a JSON string, so this
  // also checks that it is sent on as a number.
  EXPECT_EQ(archive["FolderId"].toInt(), 17);
  // The start is midnight of the start date in seconds, and the appended "000" turns it into
  // milliseconds: 1769990400 becomes 1769990400000.
  const qint64 start = DateTimeToUNIXTimeFAST(QDateTime(PubTimetable->fStartDate.date(), QTime(0, 0)));
  EXPECT_TRUE(archive["StartDate"].toString().contains("Date(" + QString::number(start) + "000"))
      << archive["StartDate"].toString().toStdString();
  EXPECT_TRUE(Responder().LastText().startsWith("Your current timetable is being published to Vantrell. It will start on "))
      << Responder().LastText().toStdString();
  EXPECT_FALSE(QFile::exists(QDir(published).filePath(name)));
  EXPECT_EQ(TimetableDataStore, nullptr);
  // TearDown does not free the wizard, so the test does.
  FreeWizardF();
}

TEST_F(OnlineTask, ClassCoverOpensItsBookingPage) {
  OverrideClassCoverSite(TClassCoverSite{"https://book.classcover.example", "0123456789abcdefghijklmnopqrstuv"});
  // Emptied first, so the last check proves that the login stored the name.
  RegD()->fClassCoverUsername.clear();
  Responder().AnswerWith([](const TModalRequest& request) {
    auto* form = static_cast<TClassCoverF*>(request.form);
    FillAndShoot(form, "classcover_sign_in.png", [form] {
      form->lbledtUserName->setText("office@school.example");
      form->lbledtAccessKey->setText("key");
    });
    form->imgLoginClick();  // stores the name and opens the page
    return TModalReply{mrOk, false, {}};
  });
  ShowClassCoverForm();
  OverrideClassCoverSite(std::nullopt);
  ASSERT_EQ(fOpened.size(), 1);
  EXPECT_TRUE(fOpened[0].startsWith("https://book.classcover.example/frames/?email=office%40school.example&token="));
  EXPECT_EQ(QUrlQuery(QUrl(fOpened[0])).queryItemValue("booking_ref"), "MyTestRef1");
  EXPECT_EQ(RegD()->fClassCoverUsername, "office@school.example");
}

TEST_F(OnlineTask, ASupportTicketWithTheSampleAttachedReachesTheHelpDesk) {
  // A server on this thread could not reply while the thread waits for the program, and neither
  // side would get on.
  TLoopbackHttpThread desk;  // the console program blocks this thread while it sends
  desk.Run([&] { desk.fServer->On("POST", "/api/v2/tickets", 201, "{}"); });
  const QString folder = QFileInfo(fFile).absolutePath();
  OverrideTilloryProgram(WriteFakeTillory(folder, desk.BaseUrl()));
  RegCore->fDefaultBackupFolder = folder;
  RegCore->fFreshDeskEmail = "office@school.example";
  Responder().AnswerWith([](const TModalRequest& request) {
    auto* form = static_cast<THelpCenterSupportF*>(request.form);
    FillAndShoot(form, "help_desk_ticket.png", [form] {
      // The quotes try the passing of arguments to the program, and the angle brackets below try
      // the HTML escaping of the description.
      form->edtSubject->setText("Clash in \"7A\"");
      form->edtDescrip->setPlainText("2A Student Names: <two rows>");
      form->cbbPriority->setCurrentIndex(form->cbbPriority->findText("High – no workaround"));
    });
    form->imgSubmit->click();
    return TModalReply{mrOk, false, {}};
  });
  ShowHelpCenterSupport();
  OverrideTilloryProgram(QString());
  FreeHelpCenterSupportF();

  const auto requests = desk.Requests();
  ASSERT_EQ(requests.size(), 1);
  const QByteArray body = requests[0].body;
  EXPECT_TRUE(body.contains("filename=\"sample.Zip\"")) << body.left(400).toStdString();
  EXPECT_TRUE(body.contains("Clash in \"7A\""));
  QFile args(QDir(folder).filePath("tillory.args"));
  ASSERT_TRUE(args.open(QIODevice::ReadOnly));
  // The fake program leaves its arguments one to a line: subject, description, e-mail, attachment
  // and priority. "High – no workaround" arrives as 3.
  const QStringList lines = QString::fromUtf8(args.readAll()).split('\n');
  ASSERT_GE(lines.size(), 6);
  EXPECT_EQ(lines[0], "Clash in \"7A\"");
  EXPECT_TRUE(lines[1].endsWith("<b>Ticket Description: </b>2A Student Names: &lt;two rows&gt;"));
  EXPECT_EQ(lines.mid(2, 3), (QStringList{"office@school.example", QDir(folder).filePath("sample.Zip"), "3"}));
  EXPECT_EQ(RegCore->fFreshDeskEmail, "office@school.example");
}
