// The sample school's online links as the user follows them: the welcome page's Vantrell link signs in to
// a loopback data store and keeps the credentials, the ClassCover link opens its booking page, and a support
// ticket with the sample attached reaches a loopback help desk.
#include <QApplication>
#include <QDir>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QUrlQuery>

#include "daily/model/reg_d.h"
#include "exchange/online/class_cover_form.h"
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
  const QString folder = qEnvironmentVariable("KESTRANE_SHOT_DIR");
  if (folder.isEmpty()) return AFill();
  AWidget->show();
  for (int k = 0; k < 10; ++k) QApplication::processEvents();
  AFill();
  for (int k = 0; k < 10; ++k) QApplication::processEvents();
  AWidget->grab().save(QDir(folder).filePath(AName));
  AWidget->hide();
}

}  // namespace

class OnlineTask : public TSampleTaskTest {
protected:
  void SetUp() override {
    TSampleTaskTest::SetUp();
    ASSERT_TRUE(fStore.Start());
    RegCore->fZORPath = fStore.BaseUrl();
    RegCore->fZORSystemToken = "0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0";
    RegCore->fZORSystemSecret = "ABCDEF01-2345-6789-ABCD-EF0123456789";
    HomePageNeighbours.AuthenticateVantrell = AuthenticateVantrell;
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
  fStore.On("POST", signIn, 200, R"({"Response":1})");
  SignInAs("office", "wrong", true);
  EXPECT_TRUE(Responder().LastText().startsWith("Username and password combination is incorrect.")) << Responder().LastText().toStdString();
  EXPECT_TRUE(RegCore->fZORUserName.isEmpty());

  fStore.On("POST", signIn, 200, R"({"Response":0,"SessionIdentifier":"S-1"})");
  SignInAs("office", "Right1");
  EXPECT_EQ(fStore.Calls(), QStringList({"POST " + signIn, "POST " + signIn}));
  EXPECT_EQ(RegCore->fZORUserName, "office");
  EXPECT_EQ(RegCore->fZORPassword, "Right1");
  const QByteArray expected = "Basic " + (RegCore->fZORSystemToken.toLower() + ":" +
                                          RegCore->fZORSystemSecret.toLower()).toUtf8().toBase64();
  EXPECT_EQ(fStore.Requests.last().Header("Authorization"), expected);
}

TEST_F(OnlineTask, ClassCoverOpensItsBookingPage) {
  OverrideClassCoverSite(TClassCoverSite{"https://book.classcover.example", "0123456789abcdefghijklmnopqrstuv"});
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
  TLoopbackHttpThread desk;  // the console program blocks this thread while it sends
  desk.Run([&] { desk.fServer->On("POST", "/api/v2/tickets", 201, "{}"); });
  const QString folder = QFileInfo(fFile).absolutePath();
  OverrideTilloryProgram(WriteFakeTillory(folder, desk.BaseUrl()));
  RegCore->fDefaultBackupFolder = folder;
  RegCore->fFreshDeskEmail = "office@school.example";
  Responder().AnswerWith([](const TModalRequest& request) {
    auto* form = static_cast<THelpCenterSupportF*>(request.form);
    FillAndShoot(form, "help_desk_ticket.png", [form] {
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
  const QStringList lines = QString::fromUtf8(args.readAll()).split('\n');
  ASSERT_GE(lines.size(), 6);
  EXPECT_EQ(lines[0], "Clash in \"7A\"");
  EXPECT_TRUE(lines[1].endsWith("<b>Ticket Description: </b>2A Student Names: &lt;two rows&gt;"));
  EXPECT_EQ(lines.mid(2, 3), (QStringList{"office@school.example", QDir(folder).filePath("sample.Zip"), "3"}));
  EXPECT_EQ(RegCore->fFreshDeskEmail, "office@school.example");
}
