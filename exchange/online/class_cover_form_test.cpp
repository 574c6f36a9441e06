/*
 * Exercises the signed ClassCover booking link and the form that leads to it, with the browser
 * replaced by a hook that records the links it is asked to open. A test sets the task, the stored
 * name or the site, calls an entry point, and then reads the recorded link's query and the stored
 * booking number. Project, RegD(), the site override and the form outlive a single test, so the
 * fixture prepares a known state and clears it again afterwards.
 */
#include "exchange/online/class_cover_form.h"

#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QUrlQuery>

#include "core/project.h"
#include "daily/model/reg_d.h"
#include "platform/process_runner.h"
#include "testing/scripted_responder.h"
#include "ui/frame/header_controls.h"

namespace {

const QString kSecret = QStringLiteral("0123456789abcdefghijklmnopqrstuv");

class ClassCoverTest : public testing::Test {
protected:
  void SetUp() override {
    Project = new TProject;
    Project->SetModule(DOM);
    RegD()->fClassCoverUsername = "office@school.example";
    RegD()->fClassCoverAccessKey = "k3y";
    // The link carries the number after the stored one, so a first successful opening sends and
    // stores 8, while a refused one leaves 7.
    RegD()->fClassCoverBookingRef = 7;
    OverrideClassCoverSite(TClassCoverSite{"https://book.classcover.example/", kSecret});
    InstallClassCoverLink();
    Platform::SetOpenDocumentHook([this](const QString& link) {
      opened << link;
      // Noted while the page is being opened, because the task is switched only for that moment
      // and is back once the click returns.
      tasks << Project->GetTaskDO();
      return true;
    });
  }
  void TearDown() override {
    // The hook captures this fixture, so it has to be removed before the fixture is destroyed.
    Platform::SetOpenDocumentHook({});
    OverrideClassCoverSite(std::nullopt);
    HeaderUnitRoutines.ShowClassCoverForm = nullptr;
    FreeClassCoverF();
    FreeRegD();
    delete Project;
    Project = nullptr;
  }
  QStringList opened;
  QList<TTaskDO> tasks;
};

TEST_F(ClassCoverTest, TheAvailabilityTasksLabelOpensTheSignedBookingPage) {
  Project->fTaskDO = DPEmergencyTeacherAvailability;
  lblLegendOnClick();
  ASSERT_EQ(opened.size(), 1);
  EXPECT_EQ(tasks[0], DPEmergencyTeacherAvailabilityClassCover);
  EXPECT_EQ(Project->GetTaskDO(), DPEmergencyTeacherAvailability);  // restored
  const QUrl link(opened[0]);
  EXPECT_EQ(link.scheme() + "://" + link.host() + link.path(), "https://book.classcover.example/frames/");
  const QUrlQuery query(link);
  EXPECT_EQ(query.queryItemValue("email", QUrl::FullyDecoded), "office@school.example");
  // The token is the digest of the secret directly followed by the name, with no separator; the
  // access key takes no part.
  EXPECT_EQ(query.queryItemValue("token"), MD5(kSecret + "office@school.example"));
  EXPECT_EQ(query.queryItemValue("booking_ref"), "MyTestRef8");
  EXPECT_EQ(RegD()->fClassCoverBookingRef, 8);
  EXPECT_EQ(url, opened[0]);
  // The legend label of another task asks nothing of ClassCover.
  Project->fTaskDO = DPAdjustTeacherLoads;
  lblLegendOnClick();
  EXPECT_EQ(opened.size(), 1);
}

TEST_F(ClassCoverTest, TheBookingNumberWrapsAfter65530) {
  // 65530 is the last number used: 65529 still counts up to it, 65530 goes back to 0, and a stored
  // -1 also gives 0.
  for (const auto& [stored, next] : {std::pair{65529, 65530}, {65530, 0}, {-1, 0}}) {
    RegD()->fClassCoverBookingRef = stored;
    ShowClassCoverForm();
    EXPECT_EQ(QUrlQuery(QUrl(opened.last())).queryItemValue("booking_ref"), "MyTestRef" + QString::number(next));
    EXPECT_EQ(RegD()->fClassCoverBookingRef, next);
  }
}

TEST_F(ClassCoverTest, TheTokenDependsOnTheNameAloneAndValuesAreEncoded) {
  EXPECT_EQ(MD5(""), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(MD5("The quick brown fox jumps over the lazy dog"), "9e107d9d372bb6826bd81d3542a419d6");
  const QString first = ClassCoverLink("a+b@x.example", 1);
  RegD()->fClassCoverAccessKey = "other";
  EXPECT_EQ(ClassCoverLink("a+b@x.example", 1), first);
  // A bare plus sign in a query can be read as a space, so it must arrive as %2B for the name to
  // match its token.
  EXPECT_TRUE(first.contains("email=a%2Bb%40x.example&")) << first.toStdString();
  const QString token = QUrlQuery(QUrl(first)).queryItemValue("token");
  EXPECT_TRUE(QRegularExpression("^[0-9a-f]{32}$").match(token).hasMatch());
  EXPECT_NE(QUrlQuery(QUrl(ClassCoverLink("c@x.example", 1))).queryItemValue("token"), token);
  EXPECT_TRUE(QRegularExpression("^[0-9A-F]{32}$").match(GenerateKey()).hasMatch());
  EXPECT_NE(GenerateKey(), GenerateKey());
  // Without the site settings no link is made, nothing opens and the number stays.
  OverrideClassCoverSite(TClassCoverSite{});
  EXPECT_TRUE(ClassCoverLink("c@x.example", 1).isEmpty());
  // Prepares the answer to the message that is shown in place of the page.
  Responder().Answer(mrOk);
  ShowClassCoverForm();
  EXPECT_TRUE(opened.isEmpty());
  EXPECT_EQ(RegD()->fClassCoverBookingRef, 7);
}

// The link carries the token: only an https address gets it; any other is named and nothing opens.
TEST_F(ClassCoverTest, TheTokenGoesOnlyToAnHttpsPage) {
  // Besides other schemes and a missing one, an https address with a user part or a query of its
  // own is refused too.
  for (const char* address : {"http://book.classcover.example", "ftp://book.classcover.example",
                              "file:///tmp/page", "book.classcover.example", "javascript:alert(1)",
                              "https://user@book.classcover.example", "https://book.classcover.example/?x=1"}) {
    SCOPED_TRACE(address);
    OverrideClassCoverSite(TClassCoverSite{address, kSecret});
    EXPECT_TRUE(ClassCoverLink("c@x.example", 1).isEmpty());
    Responder().Answer(mrOk);
    ShowClassCoverForm();
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_TRUE(Responder().LastText().contains("is not an https address")) << Responder().LastText().toStdString();
    EXPECT_EQ(RegD()->fClassCoverBookingRef, 7);
  }
  // Blanks around the address are dropped, the scheme is matched in either case and kept as
  // written, and the missing slash is added before "frames/".
  OverrideClassCoverSite(TClassCoverSite{" HTTPS://book.classcover.example ", kSecret});
  ShowClassCoverForm();
  ASSERT_EQ(opened.size(), 1);
  EXPECT_TRUE(opened[0].startsWith("HTTPS://book.classcover.example/frames/?email=")) << opened[0].toStdString();
}

TEST_F(ClassCoverTest, WithoutANameTheFormAsksForItThenOpensThePage) {
  RegD()->fClassCoverUsername.clear();
  RegD()->fClassCoverAccessKey.clear();
  // Runs while the form is open, so it sees the state the user would meet; its reply then cancels
  // the form.
  Responder().AnswerWith([](const TModalRequest& request) {
    auto* form = static_cast<TClassCoverF*>(request.form);
    EXPECT_EQ(form->windowTitle(), "Open ClassCover");
    EXPECT_FALSE(form->grpLogin->isHidden());
    EXPECT_FALSE(form->btnClassCoverLogin->isEnabled());
    EXPECT_TRUE(form->wbClassCover->isHidden());
    EXPECT_EQ(form->lbledtAccessKey->echoMode(), QLineEdit::Password);
    return TModalReply{mrCancel, false, {}};
  });
  ShowClassCoverForm();
  EXPECT_TRUE(opened.isEmpty());  // closed without a name: nothing opened, the number unchanged
  EXPECT_EQ(RegD()->fClassCoverBookingRef, 7);

  // The sign-in image stores the edits and opens the page.
  TClassCoverF* form = GetClassCoverF();
  form->btnClassCoverLoginClick();
  EXPECT_FALSE(form->btnClassCoverLogin->isEnabled());
  // The blanks around the name test that it is trimmed before it is stored and signed.
  form->lbledtUserName->setText(" new@school.example ");
  form->lbledtAccessKey->setText("key2");
  form->imgLoginClick();
  EXPECT_EQ(RegD()->fClassCoverUsername, "new@school.example");
  EXPECT_EQ(RegD()->fClassCoverAccessKey, "key2");
  EXPECT_TRUE(form->grpLogin->isHidden());
  EXPECT_TRUE(form->btnClassCoverLogin->isEnabled());
  ASSERT_EQ(opened.size(), 1);
  EXPECT_EQ(QUrlQuery(QUrl(opened[0])).queryItemValue("email", QUrl::FullyDecoded), "new@school.example");
  EXPECT_EQ(RegD()->fClassCoverBookingRef, 8);
}

}  // namespace
