/*
 * Checks the JSON helpers by themselves, then the request object against a loopback server, and at
 * the end the debugging proxy switch. The JSON helpers build one body in shared state:
 * CreateJsonObject starts it, the Add calls extend it and JsonToString or JsonArrayToString gives
 * the text, so the order of these calls matters. The HTTP tests look at both sides, at what the
 * server received and at the Response, Error and ErrorResponse left behind. Many tests are tables
 * of cases, with a trace naming the case that failed.
 */
#include "exchange/online/http_communication.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QJsonDocument>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QCheckBox>
#include <QTimeZone>

#include "core/developer_mode.h"
#include "core/reg_core.h"
#include "exchange/export/wizard_export_form.h"
#include "exchange/import/wizard_import_form.h"
#include "exchange/online/json_helpers.h"
#include "testing/loopback_http.h"
#include "testing/scripted_responder.h"

namespace {

const QString kCR = QStringLiteral("\r");

// A key that is not found gives the text "nil" and the number -1. The number is also -1 where the
// value is no whole number, as for true or -3.5, while the string "12" is converted to 12.
TEST(JsonHelpers, KeysAreReadFromParsedObjectsAndKeepTheirCharacters) {
  struct Case {
    const char* json;
    const char* key;
    QString text;
    int integer;
  };
  const Case cases[] = {
      {R"({"a":"x","b":12})", "b", "12", 12},
      {R"({"b":"12"})", "b", "12", 12},
      {R"({"b":"Zoë Ŝmith"})", "b", "Zoë Ŝmith", -1},
      {R"({"b":true,"c":null})", "b", "true", -1},
      {R"({"b":{"n":1}})", "b", R"({"n":1})", -1},
      {R"({"b":-3.5})", "b", "-3.5", -1},
      {R"({"a":"b"})", "b", "nil", -1},      // the key's text occurs only as a value
      {R"({"x":{"b":1}})", "b", "nil", -1},  // nested keys are not top-level keys
      {R"(["b"])", "b", "nil", -1},          // no object
      {"not json b", "b", "nil", -1},
      {"", "b", "nil", -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    EXPECT_EQ(JsonValueFromKey(QString::fromUtf8(c.json), c.key), c.text);
    EXPECT_EQ(JsonValueFromKeyInteger(QString::fromUtf8(c.json), c.key), c.integer);
  }
}

// Reading stops at the first element that is not an object, so in [{"id":1},3,{"id":2}] the last
// object is not returned. Text that holds no array gives an empty list.
TEST(JsonHelpers, ArrayItemsAreTheObjectsUpToTheFirstOtherElement) {
  EXPECT_EQ(JsonArrayItems(R"({"id":1})"), QStringList());
  EXPECT_EQ(JsonArrayItems("garbage"), QStringList());
  EXPECT_EQ(JsonArrayItems(QString::fromUtf8(R"([{"id":2,"name":"Bäcker"},{"id":1}])")),
            QStringList({QString::fromUtf8(R"({"id":2,"name":"Bäcker"})"), R"({"id":1})"}));
  EXPECT_EQ(JsonArrayItems(R"([{"id":1},3,{"id":2}])"), QStringList({R"({"id":1})"}));
}

TEST(JsonHelpers, TheBodyKeepsThePairsInOrderAndCompact) {
  CreateJsonObject("Username", "Ann \"A\" \\ Zoë", jtString);
  AddJsonObject("Count", "42", jtInteger);
  // Text that is no number is written as 0 and not refused, unlike a bad boolean, which throws.
  AddJsonObject("Bad", "x1", jtInteger);
  AddJsonObject("On", "True", jtBoolesn);
  AddJsonObject("Off", "false", jtBoolesn);
  AddJsonObject("When", "2023-01-01", jtDateTime);  // kinds that add nothing
  AddJsonObject("List", "1,2", jtArray);
  // The text holds a single backslash before each slash. JSON escapes it to two in the body, and
  // reading the key back gives the single one again.
  AddJsonObject("Date", "\\/Date(1)\\/", jtString);
  const QString text = JsonToString();
  EXPECT_EQ(text, QString::fromUtf8(R"({"Username":"Ann \"A\" \\ Zoë","Count":42,"Bad":0,"On":true,"Off":false,)"
                                    R"("Date":"\\/Date(1)\\/"})"));
  EXPECT_TRUE(QJsonDocument::fromJson(text.toUtf8()).isObject());
  EXPECT_EQ(JsonValueFromKey(text, "Date"), "\\/Date(1)\\/");

  CreateJsonObject("Name", "x", jtString);
  // The failed call must add nothing: the array below holds the object with just its Name pair,
  // and nothing of the body built earlier.
  EXPECT_THROW(AddJsonObject("Flag", "maybe", jtBoolesn), EJsonConvertError);
  EXPECT_EQ(JsonArrayToString(), R"([{"Name":"x"}])");
  EXPECT_EQ(CreateJsonStringItem("Name", "a\"b"), R"({"Name":"a\"b"})");
}

TEST(JsonHelpers, FileBytesBecomeAnArrayOfNumbers) {
  QTemporaryDir dir;
  const QString path = dir.filePath("data.bin");
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  // The length is given because the first byte is zero and would otherwise end the string. Bytes
  // from 0x80 upwards must come out unsigned, as 128 and 255.
  file.write(QByteArray("\x00\x7f\x80\xff", 4));
  // Closing writes the buffered bytes out before the helper opens the same file.
  file.close();
  CreateJsonObject("FileName", "data.bin", jtString);
  AddJsonArrayBytes("FileData", path);
  EXPECT_EQ(JsonToString(), R"({"FileName":"data.bin","FileData":[0,127,128,255]})");
  EXPECT_THROW(AddJsonArrayBytes("FileData", dir.filePath("missing.bin")), EJsonConvertError);
  JsonToString();
}

// The offset depends on the date as well as the zone: Sydney has +1100 in January, in daylight
// saving time, and +1000 in July. It is written as hours and minutes, so the ten and a half hours
// of Adelaide in January are +1030.
TEST(JsonHelpers, DatesCarryTheZonesOffsetOnThatDateAsSignAndFourDigits) {
  struct Case {
    const char* zone;
    QDate date;
    const char* offset;
  };
  const Case cases[] = {
      {"Australia/Sydney", {2023, 1, 5}, "+1100"},
      {"Australia/Sydney", {2023, 7, 5}, "+1000"},
      {"Australia/Adelaide", {2023, 1, 5}, "+1030"},
      {"Australia/Darwin", {2023, 1, 5}, "+0930"},
      {"America/New_York", {2023, 1, 5}, "-0500"},
      {"UTC", {2023, 1, 5}, "+0000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.zone);
    // The expected number is midnight UTC of the calendar day, and the 17:45 passed in is dropped.
    // For 5 January 2023 that is 1672876800 seconds, written as 1672876800000 milliseconds by
    // adding three zeros.
    const qint64 seconds = QDateTime(c.date, QTime(0, 0), Qt::UTC).toSecsSinceEpoch();
    EXPECT_EQ(GenerateJsonDate(QDateTime(c.date, QTime(17, 45)), c.zone),
              "\\/Date(" + QString::number(seconds) + "000" + c.offset + ")\\/");
  }
}

TEST(JsonHelpers, UnixSecondsAreRoundedAndRangeChecked) {
  // Half a second rounds up, so 1.500 gives 2 and 1.499 gives 1. The dates are in local time,
  // while the expected counts read their clock fields as if they were UTC.
  EXPECT_EQ(DateTimeToUNIXTimeFAST(QDateTime(QDate(1970, 1, 1), QTime(0, 0, 1, 500))), 2);
  EXPECT_EQ(DateTimeToUNIXTimeFAST(QDateTime(QDate(1970, 1, 1), QTime(0, 0, 1, 499))), 1);
  // 4294967295 is the largest unsigned 32-bit number. One second more throws, and so does a moment
  // before 1970.
  EXPECT_EQ(DateTimeToUNIXTimeFAST(QDateTime(QDate(2106, 2, 7), QTime(6, 28, 15))), 4294967295LL);
  EXPECT_THROW(DateTimeToUNIXTimeFAST(QDateTime(QDate(2106, 2, 7), QTime(6, 28, 16))), EJsonConvertError);
  EXPECT_THROW(DateTimeToUNIXTimeFAST(QDateTime(QDate(1969, 12, 31), QTime(23, 59))), EJsonConvertError);
  EXPECT_EQ(base64encode("ann:secret"), "YW9lGmZvP0WlyE==");
}

TEST(JsonHelpers, ErrorAnswersAreShownOnlyWhenTheyCarryAnError) {
  struct Case {
    const char* answer;
    bool shown;
    const char* message;
  };
  // The shown text is the JSON form of the value with its quotes taken out, which leaves the
  // backslashes of escaped quotes: \"taken\" becomes \taken\. A filled "errors" wins over
  // "reason". The words inside another value, or in text that is not JSON, do not count as an
  // error.
  const Case cases[] = {
      {R"({"errors":["Name is \"taken\""]})", true, "Error: [Name is \\taken\\]"},
      {R"({"errors":"x","reason":"r"})", true, "Error: x"},
      {R"({"errors":""})", false, ""},
      {R"({"reason":"bad","exceptionMessage":"Disk \"full\""})", true, "Disk \\full\\"},
      {R"({"message":"no errors, no reason"})", false, ""},
      {"errors reason", false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    Responder().Reset();
    // An answer is queued only where a message box is expected. Reset has emptied the last text,
    // so the cases without a box compare against an empty one.
    if (c.shown) Responder().Answer(mrOk);
    EXPECT_EQ(CheckResponseError(c.answer), c.shown);
    EXPECT_EQ(Responder().LastText(), c.message);
  }
}

// Each test gets a fresh server and request object, so recorded requests and settings do not carry
// over. A server that does not start is a fatal failure in SetUp, and the test body is then
// skipped.
class HttpCommunication : public testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(server.Start());
    http.fPlatformUrl = server.BaseUrl();
  }
  TLoopbackHttpServer server;
  THTTPCommunication http;
};

TEST_F(HttpCommunication, OnlyStatus200Succeeds) {
  server.On("POST", "/api/ok", 200, R"({"Response":0})");
  ASSERT_TRUE(http.SendRequest("POST", "/api/ok", "Ann", "PassWord", R"({"a":1})"));
  EXPECT_EQ(http.Response(), R"({"Response":0})");
  EXPECT_TRUE(http.Error().isEmpty());
  ASSERT_EQ(server.Requests.size(), 1);
  const TLoopbackHttpServer::TRequest& sent = server.Requests[0];
  EXPECT_EQ(sent.Header("Content-Type"), "application/json");
  // The user name and password were passed in mixed case and arrive lower-cased.
  EXPECT_EQ(sent.Header("Authorization"), "Basic " + QByteArray("ann:password").toBase64());
  EXPECT_EQ(sent.body, R"({"a":1})");

  // The next request starts from nothing: a failure leaves no older answer behind.
  server.On("GET", "/api/gone", 204, "");
  EXPECT_FALSE(http.SendRequest("GET", "/api/gone", "", "", ""));
  EXPECT_TRUE(http.Response().isEmpty());
  // A 204 counts as a failure although the server succeeded. Its empty answer has no ErrorMessage,
  // hence "nil" before the text of the table.
  EXPECT_EQ(http.Error(), "nil" + kCR + "Http Response: " + http.StatusText(204));
  EXPECT_TRUE(server.Requests[1].body.isEmpty());
  EXPECT_TRUE(server.Requests[1].Header("Authorization").isEmpty());
}

TEST_F(HttpCommunication, CredentialsGoOnlyWhenBothAreGivenAndInTheChosenForm) {
  server.Handler = [](const TLoopbackHttpServer::TRequest&) {
    TLoopbackHttpServer::TReply reply;
    reply.body = "{}";
    return reply;
  };
  struct Case {
    TAuthenticationType type;
    const char* user;
    const char* password;
    QByteArray header;
  };
  // With one of the two values empty no header is sent. The bearer token keeps its capitals, and
  // its password "x" is there only to make the pair complete.
  const Case cases[] = {
      {atBasic, "Ann", "", ""},
      {atBasic, "", "pw", ""},
      {atBasic, "ANN", "PW", "Basic " + QByteArray("ann:pw").toBase64()},
      {atBearer, "Tok3N", "x", "Bearer Tok3N"},
  };
  for (const Case& c : cases) {
    http.fAuthenticationType = c.type;
    ASSERT_TRUE(http.SendRequest("GET", "/any", c.user, c.password, ""));
    EXPECT_EQ(server.Requests.back().Header("Authorization"), c.header) << c.user << ":" << c.password;
  }
}

// Basic credentials are built from the values lower-cased, as designed; a password or token never goes over
// plain http to another computer, while a request without one still may.
TEST_F(HttpCommunication, CredentialsNeverGoOverPlainHttpToAnotherComputer) {
  THTTPCommunication remote;
  // Names under .invalid never resolve, so a request that passes the secret check still fails, on
  // the name lookup. SendRequest is therefore false either way, and only the beginning of the
  // error text tells a refusal from a failed lookup.
  remote.fPlatformUrl = "http://store.example.invalid";
  EXPECT_FALSE(remote.SendRequest("POST", "/api/ok", "Ann", "PassWord", "{}"));
  EXPECT_EQ(remote.Error(), "The password or token was not sent: the address \"http://store.example.invalid/api/ok\" "
                            "of the setting \"ZOR Path\" is not an https address. Change the setting to an https address");
  remote.fAuthenticationType = atBearer;
  EXPECT_FALSE(remote.SendRequest("GET", "/api/ok", "token", "secret", ""));
  EXPECT_TRUE(remote.Error().startsWith("The password or token was not sent")) << remote.Error().toStdString();
  EXPECT_FALSE(remote.SendRequest("GET", "/api/ok", "", "", ""));  // no secret: tried, and fails on the name
  EXPECT_FALSE(remote.Error().startsWith("The password or token was not sent")) << remote.Error().toStdString();

  // The request itself is looked at, not only the header pair: a secret in the body or the address counts.
  struct Case {
    const char* url;
    const char* body;
    bool refused;
  };
  const Case cases[] = {
      {"/api/ok", R"({"Username":"Ann","Password":"pw","SystemGuid":""})", true},
      {"/api/ok", R"([{"Nested":{"sessionToken":"t0k"}}])", true},
      {"/api/ok", R"({"Pass\u0077ord":"pw"})", true},
      {"/api/ok", "password=pw", true},
      {"/api/ok?access_token=t0k", "", true},
      {"/api/ok?a=1", R"({"Username":"Ann","Password":"","Note":"my password"})", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.url) + " " + c.body);
    EXPECT_FALSE(remote.SendRequest("POST", c.url, "", "", c.body));
    EXPECT_EQ(remote.Error().startsWith("The password or token was not sent"), c.refused)
        << remote.Error().toStdString();
  }
  THTTPCommunication userInfo;
  // Here the secret is the password in the user information of the address, with no credentials
  // passed to SendRequest.
  userInfo.fPlatformUrl = "http://ann:pw@store.example.invalid";
  EXPECT_FALSE(userInfo.SendRequest("GET", "/api/ok", "", "", ""));
  EXPECT_TRUE(userInfo.Error().startsWith("The password or token was not sent")) << userInfo.Error().toStdString();
  // The same kind of request is accepted over plain http when it goes to this computer.
  server.On("POST", "/api/in", 200, "{}");
  EXPECT_TRUE(http.SendRequest("POST", "/api/in", "", "", R"({"Password":"pw"})"));  // loopback

  server.On("POST", "/api/ok", 200, R"({"Response":0})");
  ASSERT_TRUE(http.SendRequest("POST", "/api/ok", "Ann", "PassWord", "{}")) << http.Error().toStdString();  // loopback
  EXPECT_EQ(http.GetAuthorization("Ann", "PassWord"), "Basic " + QByteArray("ann:password").toBase64());
}

TEST_F(HttpCommunication, FailureStatusesGiveTheErrorTextAndTheReport) {
  server.On("POST", "/created", 201, R"({"ErrorMessage":"Already there"})");
  server.On("POST", "/nokey", 201, R"({"Other":1})");
  server.On("GET", "/teapot", 418, "short and stout");
  server.On("GET", "/long", 500, QByteArray(300, 'x'));
  struct Case {
    const char* method;
    const char* path;
    QString error;
  };
  // Status 201 is a failure here as well. Status 418 is not in the table, so its error has no
  // second line, and the 300 characters of plain text come out as "nil" because they are not JSON.
  const Case cases[] = {
      {"POST", "/created", "Already there" + kCR + "Http Response: " + http.StatusText(201)},
      {"POST", "/nokey", "nil" + kCR + "Http Response: " + http.StatusText(201)},
      {"GET", "/teapot", "nil"},
      {"GET", "/long", "nil" + kCR + "Http Response: " + http.StatusText(500)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_FALSE(http.SendRequest(c.method, c.path, "", "", ""));
    EXPECT_EQ(http.Error(), c.error);
    EXPECT_TRUE(http.Response().isEmpty());
  }
  // An empty ErrorMessage gives the whole answer; a text over 255 characters is cut to 256.
  server.On("GET", "/emptymessage", 409, R"({"ErrorMessage":""})");
  EXPECT_FALSE(http.SendRequest("GET", "/emptymessage", "", "", ""));
  EXPECT_EQ(http.Error(), R"({"ErrorMessage":""})" + kCR + "Http Response: " + http.StatusText(409));
  server.On("GET", "/longmessage", 500, R"({"ErrorMessage":")" + QByteArray(300, 'm') + R"("})");
  EXPECT_FALSE(http.SendRequest("GET", "/longmessage", "", "", ""));
  // The message alone is longer than the limit, so nothing of the table text that was added after
  // it is left.
  EXPECT_EQ(http.Error(), QString(256, 'm'));

  EXPECT_FALSE(http.SendRequest("GET", "/teapot", "", "", ""));
  // The report holds the raw answer where the short error just has "nil". With no request body
  // there is no Body line, and with no table text for 418 the report ends with the answer.
  EXPECT_EQ(http.ErrorResponse(), "Platform Url: " + server.BaseUrl() +
                                      "\r\tURL: /teapot\rMethod: GET\r\t===== Error Resposne ===== \r\tNumber: 418"
                                      "\r\tText: I'm a teapot\r\tshort and stout");
}

TEST_F(HttpCommunication, TheReportFormatsTheBodyAndNeverShowsCredentials) {
  server.On("POST", "/api/Authentication/AuthenticateUser", 500, R"({"ErrorMessage":"Down"})");
  // The password contains an escaped quote, so a mask that stopped at the first quote would leave
  // its end in the report.
  const QString body = R"({"Username":"ann","Password":"s3cr\"et","SystemGuid":"1234-abcd"})";
  EXPECT_FALSE(http.SendRequest("POST", "/api/Authentication/AuthenticateUser", "tok", "sec", body));
  const QString report = http.ErrorResponse();
  EXPECT_FALSE(report.contains("s3cr")) << report.toStdString();
  EXPECT_FALSE(report.contains("1234-abcd"));
  // Of the two line breaks after the closing brace, the first belongs to the layout of the brace
  // and the second ends the body part.
  EXPECT_TRUE(report.contains("Body: \r{\r\"Username\":\"ann\"\t,\r\"Password\":\"*****\"\t,\r\"SystemGuid\":\"*****\"\r}\r\r"
                              "===== Error Resposne ===== "))
      << report.toStdString();
  EXPECT_TRUE(report.endsWith("\r\t{\"ErrorMessage\":\"Down\"}\rHttp Response: " + http.StatusText(500)));

  // A body of 252 characters stays whole; a longer one keeps its first 256.
  server.On("POST", "/b", 500, "");
  // 252 lies between the length at which cutting starts, 250, and the 256 characters that are
  // kept, so left(256) returns it unchanged. The payload has no commas or braces, so the layout
  // step does not alter it and it can be compared directly.
  for (const int length : {252, 300}) {
    const QString payload = "[" + QString(length - 2, 'a') + "]";
    EXPECT_FALSE(http.SendRequest("POST", "/b", "", "", payload));
    const QString expected = "Body: " + payload.left(256) + "\r";
    EXPECT_TRUE(http.ErrorResponse().contains(expected)) << length;
  }
}

TEST_F(HttpCommunication, NoServerGivesTheConnectionFailureAlone) {
  QTcpServer probe;  // a port that was free a moment ago and has nobody listening now
  // Port 0 lets the system choose a free port. Once the probe is closed the connection is refused,
  // so no HTTP status arrives and the long report stays empty.
  ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
  http.fPlatformUrl = "http://127.0.0.1:" + QString::number(probe.serverPort());
  probe.close();
  EXPECT_FALSE(http.SendRequest("GET", "/x", "", "", ""));
  EXPECT_FALSE(http.Error().isEmpty());
  EXPECT_TRUE(http.ErrorResponse().isEmpty());
  // With no base address the text has no scheme, and the request is turned down before it is sent.
  http.fPlatformUrl.clear();
  EXPECT_FALSE(http.SendRequest("GET", "no address", "", "", ""));
  EXPECT_FALSE(http.Error().isEmpty());
}

TEST_F(HttpCommunication, DigestAnswersTheChallenge) {
  // The server asks for Digest until a request brings such a header, so one successful call makes
  // two requests, and the last one recorded carries the answer to the challenge.
  server.Handler = [](const TLoopbackHttpServer::TRequest& request) {
    TLoopbackHttpServer::TReply reply;
    if (!request.Header("Authorization").startsWith("Digest ")) {
      reply.status = 401;
      reply.extraHeaders << R"(WWW-Authenticate: Digest realm="store", qop="auth", nonce="abc123", opaque="xyz")";
      return reply;
    }
    reply.body = "{}";
    return reply;
  };
  http.fAuthenticationType = atDigest;
  EXPECT_EQ(http.GetAuthorization("ann", "pw"), "");
  ASSERT_TRUE(http.SendRequest("GET", "/digest", "Ann", "Pw", "")) << http.Error().toStdString();
  const QByteArray answer = server.Requests.back().Header("Authorization");
  // Unlike Basic, Digest uses the user name in the case it was given.
  EXPECT_TRUE(answer.contains(R"(username="Ann")")) << answer.toStdString();
  EXPECT_TRUE(answer.contains(R"(realm="store")"));
  // Without credentials the challenge goes unanswered.
  EXPECT_FALSE(http.SendRequest("GET", "/digest", "", "", ""));
}

TEST(HttpCommunicationTls, TheCertificateIsAlwaysChecked) {
  TLoopbackHttpServer server(true);
  ASSERT_TRUE(server.Start());
  server.On("GET", "/api/Schools", 200, "[]");
  THTTPCommunication http;
  http.fPlatformUrl = server.BaseUrl();
  // The handshake fails on the unknown certificate, so there is an error text but no HTTP status.
  EXPECT_FALSE(http.SendRequest("GET", "/api/Schools", "", "", ""));  // a certificate nobody vouches for
  EXPECT_FALSE(http.Error().isEmpty());
  TLoopbackHttpServer::TrustTestCertificate(true);
  EXPECT_TRUE(http.SendRequest("GET", "/api/Schools", "", "", "")) << http.Error().toStdString();
  // The trust is set through a static call and not on this server object, so it must be withdrawn
  // again, or later tests would accept the certificate too.
  TLoopbackHttpServer::TrustTestCertificate(false);
  EXPECT_EQ(http.Response(), "[]");
}

TEST(DebuggingProxy, OnlyDeveloperModeWithTheSettingUsesIt) {
  TRegCore reg;
  TRegCore* const oldReg = RegCore;
  // The global points to a local object from here on and has to be set back before that object
  // goes out of scope.
  RegCore = &reg;
  for (const bool master : {false, true})
    for (const bool setting : {false, true}) {
      SetMasterAccess(master);
      reg.fSetFiddlerProxy = setting;
      EXPECT_EQ(UseDebuggingProxy(), master && setting) << master << setting;
    }
  // The wizards offer the switch only in developer mode.
  for (const bool master : {false, true}) {
    // The access is set before the wizards are built. isHidden is asked and not isVisible, because
    // the forms are never shown and isVisible would be false in both cases.
    SetMasterAccess(master);
    TWizardImportF import(nullptr);
    TWizardExportF exportForm(nullptr);
    EXPECT_EQ(import.chkFiddler->isHidden(), !master);
    EXPECT_EQ(exportForm.chkFiddler->isHidden(), !master);
  }
  // The access setting is not tied to this test, so it is switched off again for those that
  // follow.
  SetMasterAccess(false);
  RegCore = oldReg;
}

}  // namespace
