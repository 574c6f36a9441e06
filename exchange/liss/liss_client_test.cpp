/*
 * Runs the LISS client against a loopback server and against answers written in the tests. The
 * fixture sets up the project, the other global objects and the exchange values, so every test
 * starts from school S1 in the TD module. Messages are served by Responder(): a test queues the
 * button with Answer before the call that shows a message and looks at the recorded texts
 * afterwards. The cases go from the request text through both response readers to the two ways of
 * posting and the refusal of addresses without TLS.
 */
#include "exchange/liss/liss_client.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QElapsedTimer>
#include <QTimer>
#include <memory>

#include "core/project.h"
#include "core/reg_core.h"
#include "exchange/import/import_readers.h"
#include "exchange/liss/liss_server_for_tests.h"
#include "platform/client_data_set.h"
#include "timetable/model/objects_td.h"
#include "testing/scripted_responder.h"
#include "ui/dialogs/liss_request.h"
#include "ui/dialogs/marquee_progress_form.h"

namespace {

class LissClient : public ::testing::Test {
protected:
  // fServer is a member, so it is already constructed when its Url is needed here. The module must
  // be set after the project exists and before any request, because BuilderOf chooses by it.
  void SetUp() override {
    Project = new TProject;
    Project->SetModule(TD);
    CreateObjectsTD();
    RegCore = new TRegCore;
    initialLISS("S1", "user", "pw", fServer.Url(), "Marlowick", "12302");
  }
  // The record table is a global and would otherwise still be there for the next test.
  void TearDown() override {
    ADOTableWiz.reset();
    FreeMarqueeProgressF();
    delete RegCore;
    RegCore = nullptr;
    FreeObjectsTD();
    delete Project;
    Project = nullptr;
  }
  static bool Records(const QByteArray& AAnswer) {
    const std::unique_ptr<TXMLParseConfig> config(StandardXMLParseConfig());
    return ParseLISSMethodResponse(QString::fromUtf8(AAnswer), config.get());
  }
  static bool Acknowledged(const QByteArray& AAnswer) {
    const std::unique_ptr<TXMLParseConfig> config(StandardXMLParseConfig());
    return ParseLISSSetResponse(QString::fromUtf8(AAnswer), config.get());
  }
  TLissLoopbackServer fServer;
};

// The start of the authorisation parameter, up to its first member. The blanks are part of the
// check: param sits two levels deep, thus four spaces. Tests that find it right after the params
// tag prove that the authorisation comes first.
const char kAuthorisation[] =
    "    <param>\n"
    "      <value>\n"
    "        <struct>\n"
    "          <member>\n"
    "            <name>School</name>\n"
    "            <value>\n"
    "              <string>S1</string>\n"
    "            </value>\n"
    "          </member>\n";

TEST_F(LissClient, RequestsHaveOneRootTheAuthorisationFirstAndEmptyValuesAsEmptyElements) {
  EXPECT_EQ(CreateXmlRequest(mcHello),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<methodCall>\n  <methodName>liss.hello</methodName>\n"
            "</methodCall>");
  EXPECT_FALSE(CreateXmlRequest(mcPublishClassLists).contains("<params>"));
  Project->SetModule(SO);  // the timetable's own request is built only in its module
  EXPECT_FALSE(CreateXmlRequest(mcPublishTimetable).contains("<params>"));
  Project->SetModule(TD);

  // An empty password and a version that is no number: the first must stay as an element without
  // text, the second must reach the int element unchanged.
  initialLISS("S1", "user", "", fServer.Url(), "Marlowick", "12.3a");
  const QString rooms = CreateXmlRequest(mcGetRooms);
  // Several requests have been built by now, so a document that was not reset would show more than
  // one root.
  EXPECT_EQ(rooms.count("<methodCall>"), 1);
  EXPECT_TRUE(rooms.contains(QString("  <params>\n") + kAuthorisation)) << rooms.toStdString();
  EXPECT_TRUE(rooms.contains("<name>Password</name>\n            <value>\n              <string></string>"));
  EXPECT_TRUE(rooms.contains("<name>LissVersion</name>\n            <value>\n              <int>12.3a</int>"));
  // The getter's named parameter follows the authorisation, with its name inside the param.
  EXPECT_TRUE(rooms.contains("<param>\n      <name>asAtDate</name>\n      <value>\n        <dateTime.iso8601>"));
}

TEST_F(LissClient, RecordsAreReadByMemberNameAndTypedByTheFirstRecord) {
  // The first record fixes the order Code, Year, Active, Born. The later ones test a changed
  // order, a missing Born, an empty Year, a true written as a word, a non-ASCII letter and the ISO
  // form of a date.
  const QByteArray answer = LissRecordsAnswer({
      {{"Code", "string", "A1"}, {"Year", "int", "7"}, {"Active", "boolean", "1"}, {"Born", "dateTime.iso8601", "20120214T08:30:00"}},
      {{"Year", "int", "8"}, {"Code", "string", "B2"}, {"Active", "boolean", "0"}},  // reordered, one left out
      {{"Code", "string", "Zoë"}, {"Year", "int", ""}, {"Active", "boolean", "true"}, {"Born", "dateTime.iso8601", "2013-01-02T00:00:00"}},
  });
  ASSERT_TRUE(Records(answer));
  TClientDataSet* table = LissRecords();
  ASSERT_EQ(table->RecordCount(), 3);
  ASSERT_EQ(table->FieldCount(), 4);
  EXPECT_EQ(table->Field("Code")->type, TCDSFieldType::Text);
  EXPECT_EQ(table->Field("Code")->size, 255);
  EXPECT_EQ(table->Field("Year")->type, TCDSFieldType::Integer);
  EXPECT_EQ(table->Field("Active")->type, TCDSFieldType::Boolean);
  // An invalid QVariant stands for null: Born was left out of row 1, and Year was empty in row 2.
  const struct {
    int row;
    QString code;
    QVariant year, active, born;
  } rows[] = {
      {0, "A1", 7, true, QDateTime(QDate(2012, 2, 14), QTime(8, 30))},
      {1, "B2", 8, false, QVariant()},
      {2, "Zoë", QVariant(), true, QDateTime(QDate(2013, 1, 2), QTime(0, 0))},
  };
  for (const auto& r : rows) {
    const QVariantList& record = table->Record(r.row);
    EXPECT_EQ(record[0].toString(), r.code) << r.row;
    EXPECT_EQ(record[1], r.year) << r.row;
    EXPECT_EQ(record[2], r.active) << r.row;
    EXPECT_EQ(record[3], r.born) << r.row;
  }
}

TEST_F(LissClient, AnAnswerWithoutRecordsOrWithAnUnreadableValueLeavesNoTable) {
  // The case with seven fails in its second record, after a good first one, so it shows that no
  // partly filled table is kept. The unclosed html fails to load, while the answer without an
  // array loads but has no list.
  const struct {
    const char* name;
    QByteArray answer;
    bool message;
  } cases[] = {
      {"empty", "", false},
      {"not XML", "<html><body>Bad gateway", false},
      {"no array", "<methodResponse><params><param><value><string>ok</string></value></param></params></methodResponse>", false},
      {"no records", LissRecordsAnswer({}), false},
      {"a word for a number", LissRecordsAnswer({{{"Year", "int", "7"}}, {{"Year", "int", "seven"}}}), true},
  };
  for (const auto& c : cases) {
    // Fills the table first; otherwise a null table afterwards would not prove that the failed
    // read removed the old records.
    ASSERT_TRUE(Records(LissRecordsAnswer({{{"Old", "string", "x"}}})));
    // The recorded texts grow over the loop, so each case compares with the count before it.
    const int before = int(Responder().Texts().size());
    if (c.message) Responder().Answer(mrOk);
    EXPECT_FALSE(Records(c.answer)) << c.name;
    EXPECT_EQ(LissRecords(), nullptr) << c.name;
    EXPECT_EQ(int(Responder().Texts().size()) - before, c.message ? 1 : 0) << c.name;
  }
}

TEST_F(LissClient, APublishAnswerCountsOnlyWhenItIsXmlRpcWithoutAFault) {
  // Its value elements in document order are the outer one, the one with 4 and the one with
  // Unknown school, which is why the client reads the third. The short fault has one value and
  // gets the general message.
  const QByteArray fault =
      "<methodResponse><fault><value><struct><member><name>faultCode</name><value><int>4</int></value></member>"
      "<member><name>faultString</name><value><string>Unknown school</string></value></member></struct></value>"
      "</fault></methodResponse>";
  const struct {
    const char* name;
    QByteArray answer;
    bool result;
    QString message;  // empty: none
  } cases[] = {
      {"acknowledged", "<methodResponse><params><param><value><boolean>1</boolean></value></param></params></methodResponse>", true, ""},
      {"empty", "", false, ""},
      {"a fault", fault, false, "The LISS Server responded with the following error\rUnknown school"},
      {"a short fault", "<methodResponse><fault><value><string>x</string></value></fault></methodResponse>", false,
       "The LISS Server responded with an error"},
      {"an error page", "<html><head><title>502 Bad Gateway</title></head><body>nginx</body></html>", false,
       "The LISS Server responded with an error"},
      {"not XML at all", "Service unavailable", false, "The LISS Server responded with an error"},
  };
  for (const auto& c : cases) {
    const int before = int(Responder().Texts().size());
    if (!c.message.isEmpty()) Responder().Answer(mrOk);
    EXPECT_EQ(Acknowledged(c.answer), c.result) << c.name;
    const QStringList texts = Responder().Texts().mid(before);
    EXPECT_EQ(texts, c.message.isEmpty() ? QStringList() : QStringList{c.message}) << c.name;
  }
}

TEST_F(LissClient, ADirectCallPostsTheRequestAndKeepsTheUserInterfaceGoing) {
  fServer.Reply("<methodResponse><params/></methodResponse>", 200, 300);
  int ticks = 0;
  QTimer timer;
  QObject::connect(&timer, &QTimer::timeout, [&ticks] { ++ticks; });
  // The timer fires only if the call handles events: five ticks at 20 ms need about 100 ms of a
  // running loop. A blocking wait would leave ticks at 0.
  timer.start(20);
  EXPECT_EQ(setMethodCall(mcGetStudents), "<methodResponse><params/></methodResponse>");
  EXPECT_GE(ticks, 5);  // the timer ran while the server took its time
  ASSERT_EQ(fServer.Bodies().size(), 1);
  EXPECT_EQ(fServer.Bodies()[0], methodReq);
  EXPECT_TRUE(methodReq.contains("<methodName>liss.getStudents</methodName>"));
  const QByteArray head = fServer.Heads()[0];
  EXPECT_TRUE(head.startsWith("POST /liss HTTP/1.1"));
  EXPECT_TRUE(head.contains("Content-Type: text/xml; charset=utf-8"));
  EXPECT_TRUE(head.contains("User-Agent: Marlowick"));

  fServer.Reply("<html>Internal error</html>", 500);
  Responder().Answer(mrOk);
  // A null and an empty QString compare equal, so this checks only that no text came back; the
  // html body of the 500 must be discarded.
  EXPECT_EQ(setMethodCall(mcGetStudents), QString());
  EXPECT_TRUE(Responder().LastText().startsWith("Response from the LISS server timed out\r"));
}

TEST_F(LissClient, ALongCallBuildsItsRequestOnThePostThread) {
  fServer.Reply("<methodResponse><params/></methodResponse>");
  EXPECT_EQ(SetLongMethodPost(mcPublishRooms, "Exporting Room Data"), "<methodResponse><params/></methodResponse>");
  ASSERT_EQ(fServer.Bodies().size(), 1);
  EXPECT_TRUE(fServer.Bodies()[0].contains("<methodName>liss.publishRooms</methodName>"));
  EXPECT_TRUE(fServer.Bodies()[0].contains(QByteArray("  <params>\n") + kAuthorisation));
  EXPECT_EQ(CreateXmlRequest(999), QString());  // a method the client does not know is not posted
}

// The password goes in every request: a plain http address other than this computer is refused, naming the
// setting; https and the loopback are used.
TEST_F(LissClient, ThePasswordIsNeverSentOverPlainHttpToAnotherComputer) {
  for (const char* url : {"http://liss.example.invalid/liss", "ftp://liss.example.invalid/liss"}) {
    // Each round replaces the URL in the globals and queues two answers, since both ways of
    // posting show a refusal of their own. The ftp address shows that the rule covers more than
    // the http scheme.
    initialLISS("S1", "user", "pw", QString::fromLatin1(url), "Marlowick", "12302");
    Responder().Reset();
    Responder().Answer(mrOk);
    Responder().Answer(mrOk);
    EXPECT_EQ(setMethodCall(mcGetStudents), QString()) << url;
    EXPECT_EQ(SetLongMethodPost(mcPublishRooms, "Exporting Room Data"), QString()) << url;
    ASSERT_EQ(Responder().Texts().size(), 2) << url;
    EXPECT_EQ(Responder().Texts()[0], QString("The password or token was not sent: the address \"%1\" of the setting "
                                              "\"LISS Server URL\" is not an https address. Change the setting to an "
                                              "https address.").arg(url));
  }
  EXPECT_TRUE(fServer.Bodies().isEmpty());
}

}  // namespace
