/*
 * Drives the data store client against a scripted local HTTP server and compares both what the
 * client keeps and what it sent. The fixture points the global settings at that server, builds a
 * store from them and replaces its clock, so a test scripts an answer, calls the store, then reads
 * the store's fields and the last recorded request. Script a path before calling it; a later
 * script for the same path replaces the earlier one. Ids travel between calls through the store's
 * public fields, which some tests set directly instead of running the earlier steps. The tests of
 * names, dates and the upload list need no server.
 */
#include "exchange/online/timetable_data_store.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include "core/reg_core.h"
#include "exchange/online/json_helpers.h"
#include "exchange/publish/publish_timetable_form.h"
#include "platform/office/zip_reader.h"
#include "testing/loopback_http.h"
#include "testing/source_files.h"

namespace {

// The upper-case letters matter: the Authorization header is expected in lower case while the
// sign-in body carries the token as written, so a change to either treatment shows up.
const QString kToken = QStringLiteral("0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0");
const QString kSecret = QStringLiteral("ABCDEF01-2345-6789-ABCD-EF0123456789");
const QString kSignIn = QStringLiteral("/api/Authentication/AuthenticateUser");

// Both halves are lower-cased before encoding, which makes this the rule the client must follow: a
// session "Sess-1" is expected in the header as "sess-1".
QByteArray BasicOf(const QString& AUser, const QString& APassword) {
  return "Basic " + (AUser.toLower() + ":" + APassword.toLower()).toUtf8().toBase64();
}

// Accepts a bare object or an array of records, of which it takes the first. An empty array or
// unreadable body gives an empty object, so the comparisons that follow fail on empty values
// instead of crashing.
QJsonObject ObjectOf(const QByteArray& ABody) {
  const QJsonDocument document = QJsonDocument::fromJson(ABody);
  return document.isArray() ? document.array().first().toObject() : document.object();
}

// The keys of a body in the order written.
QStringList KeysOf(const QByteArray& ABody) {
  QStringList keys;
  QString text = QString::fromUtf8(ABody);
  // Matches the raw text because QJsonObject sorts its keys and would lose the order sent. A key
  // must follow a brace or comma directly and be followed directly by its colon, so a body written
  // with spaces between them yields no keys.
  static const QRegularExpression key(QStringLiteral(R"re([{,]"([A-Za-z0-9]+)":)re"));
  for (auto match = key.globalMatch(text); match.hasNext();) keys << match.next().captured(1);
  return keys;
}

class DataStore : public testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(server.Start());
    // The settings must be in place before the store is made, since its constructor reads the
    // address and credentials from them. A test that changes those has to build another store.
    oldReg = RegCore;
    RegCore = &reg;
    reg.fZORPath = server.BaseUrl();
    reg.fZORSystemToken = kToken;
    reg.fZORSystemSecret = kSecret;
    reg.fZORUserName = "Ann";
    reg.fZORPassword = "Pass";
    reg.fZORPublishTimetableGroup = "Main";
    store = std::make_unique<TTimetableDataStore>();
    // Captures the fixture rather than a time, so assigning to now moves the store's clock at
    // once.
    store->Clock = [this] { return now; };
  }
  // The store goes first, while the settings it was built on are still current. The global pointer
  // must then be put back, because reg dies with the fixture and would leave it dangling.
  void TearDown() override {
    store.reset();
    RegCore = oldReg;
    FreePublishTimetableForm();
  }
  // Leaves "Sess-1" as the session token, which later header checks expect. A failed assertion in
  // here ends this helper, not the test that called it.
  void SignIn() {
    server.On("POST", kSignIn, 200, R"({"Response":0,"SessionIdentifier":"Sess-1"})");
    ASSERT_TRUE(store->DoAuthenticate("Ann", "Pass"));
  }

  TLoopbackHttpServer server;
  TRegCore reg;
  TRegCore* oldReg = nullptr;
  std::unique_ptr<TTimetableDataStore> store;
  QDateTime now{QDate(2023, 3, 6), QTime(9, 0)};
};

TEST_F(DataStore, SignInSendsTheCredentialsAndReadsTheResponseCode) {
  struct Case {
    const char* answer;
    bool result;
    QString status;
  };
  // The order of the rows counts. The last row expects a false result with the success text, which
  // is what the row before it left behind; moved elsewhere, it would need another text.
  const Case cases[] = {
      {R"({"Response":3})", false,
       "You do not have permissions to upload data.\rContact your school Peverel Administrator for details of your "
       "username and password"},
      {R"({"Other":1})", false, "Unkown Error"},
      {R"({"Response":0,"SessionIdentifier":"Sess-9"})", true, "user authenticated successfully"},
      {R"({"Response":42})", false, "user authenticated successfully"},  // an unknown code leaves the text
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    server.On("POST", kSignIn, 200, c.answer);
    // Empty token and secret make the store use the installation's, as the header check below
    // confirms. The accented name shows that the body is sent as UTF-8.
    EXPECT_EQ(store->Authenticate("Zoë", "Secret", "", ""), c.result);
    EXPECT_EQ(store->fHTTP.fConnectionStatue, c.status);
    EXPECT_EQ(store->fErrorMessage, c.status);
  }
  // This token came from the third row; the refused answer after it carried none and left the
  // stored one alone.
  EXPECT_EQ(store->fSessionToken, "Sess-9");
  EXPECT_EQ(store->fSessionTime, now);
  const TLoopbackHttpServer::TRequest& sent = server.Requests.last();
  EXPECT_EQ(sent.Header("Authorization"), BasicOf(kToken, kSecret));
  EXPECT_EQ(KeysOf(sent.body), QStringList({"Username", "Password", "SystemGuid"}));
  EXPECT_EQ(ObjectOf(sent.body)["Username"].toString(), QString::fromUtf8("Zoë"));
  EXPECT_EQ(ObjectOf(sent.body)["SystemGuid"].toString(), kToken);

  // Token and secret given to the sign-in replace the installation's.
  EXPECT_FALSE(store->Authenticate("Ann", "Pass", "tok", "sec"));
  // The answer with code 42 is still scripted, hence the false result above; what counts here is
  // the header of the request.
  EXPECT_EQ(server.Requests.last().Header("Authorization"), BasicOf("tok", "sec"));
}

// Without the installation's token and secret no Authorization header goes, yet the body carries the
// password: it is not sent over plain http to another computer.
TEST_F(DataStore, TheSignInNeverSendsThePasswordOverPlainHttpToAnotherComputer) {
  reg.fZORSystemToken.clear();
  reg.fZORSystemSecret.clear();
  reg.fZORPath = "http://store.example.invalid";
  // Built after the settings were changed, because the fixture's own store already holds the old
  // address and credentials. The host lies in a reserved top-level domain that never resolves.
  TTimetableDataStore remote;
  EXPECT_FALSE(remote.DoAuthenticate("Ann", "Pass"));
  EXPECT_TRUE(remote.fErrorMessage.startsWith("The password or token was not sent: the address "
                                              "\"http://store.example.invalid/api/Authentication/AuthenticateUser\""))
      << remote.fErrorMessage.toStdString();
}

TEST_F(DataStore, AFailedSignInReportsTheHttpErrorNeverAnEarlierStatus) {
  server.On("POST", kSignIn, 500, R"({"ErrorMessage":"Store is down"})");
  EXPECT_FALSE(store->DoAuthenticate("Ann", "Pass"));
  EXPECT_EQ(store->fErrorMessage, "Store is down\rHttp Response: " + store->fHTTP.StatusText(500));
  // The closing quote is part of the search: it finds the password as a JSON value without
  // tripping over the field name "Password".
  EXPECT_FALSE(store->fErrorMessageMoreDetails.contains("Pass\""));
  // A successful sign-in in between leaves its success text as the status, so the next failure
  // shows that the old text is not reported again.
  SignIn();
  server.On("POST", kSignIn, 500, R"({"ErrorMessage":"Store is down"})");
  EXPECT_FALSE(store->DoAuthenticate("Ann", "Pass"));
  EXPECT_TRUE(store->fErrorMessage.startsWith("Store is down"));
}

TEST_F(DataStore, TheSessionLastsTwentyOneMinutesFromTheSignIn) {
  server.On("POST", kSignIn, 200, R"({"Response":0,"SessionIdentifier":"Sess-1"})");
  EXPECT_TRUE(store->IsConnected());  // a fresh store signs in at once
  EXPECT_EQ(server.Requests.size(), 1);
  EXPECT_EQ(ObjectOf(server.Requests[0].body)["Username"].toString(), "Ann");  // the stored name
  const QDateTime signedIn = now;
  // 20 minutes 59 seconds count as 20 whole minutes, so no request goes out.
  now = signedIn.addSecs(20 * 60 + 59);
  EXPECT_TRUE(store->IsConnected());
  EXPECT_EQ(server.Requests.size(), 1);
  // One second later 21 whole minutes have passed and a second sign-in goes out. The call just
  // before did not extend the session: the time runs from the sign-in, not from the last use.
  now = signedIn.addSecs(21 * 60);
  EXPECT_TRUE(store->IsConnected());
  EXPECT_EQ(server.Requests.size(), 2);
  EXPECT_EQ(store->fSessionTime, now);
}

TEST_F(DataStore, ReadingCallsUseTheSessionAndFillTheirLists) {
  SignIn();
  server.On("GET", "/api/SystemIO/files", 200, "[]");
  // False has two meanings here, an empty list or a failed call, and the error flag checked next
  // tells them apart.
  EXPECT_FALSE(store->SystemIOFiles());  // answered, but the store has no files
  EXPECT_FALSE(store->IfHasError());
  server.On("GET", "/api/SystemIO/files", 200, R"([{"id":7,"name":"a.ptf9"},{"id":3,"name":"b.dof9"}])");
  EXPECT_TRUE(store->SystemIOFiles());
  // After the sign-in the session token takes the application token's place in the header; the
  // secret stays the same.
  EXPECT_EQ(server.Requests.last().Header("Authorization"), BasicOf("Sess-1", kSecret));
  EXPECT_EQ(store->IsFileExists("b.dof9"), 3);
  // Paths are compared by file name alone, yet come back as given and in the order given;
  // "/x/c.ptf9" drops out because the store does not list it.
  EXPECT_EQ(store->IsFilesExists({"/x/a.ptf9", "/x/c.ptf9", "b.dof9"}), QStringList({"/x/a.ptf9", "b.dof9"}));

  server.On("GET", "/api/Schools", 200, R"([{"id":2,"name":"North"},{"id":5,"name":"South"}])");
  // Files and schools answer with lower-case "id" and "name", the current school, groups and
  // calendars with "ID" and "Name". Scripted answers have to keep each spelling.
  EXPECT_EQ(store->Schools(), TIdNameMap({{2, "North"}, {5, "South"}}));
  server.On("POST", "/api/Authentication/CurrentSchool?schoolId=5", 200, R"({"ID":5,"Name":"South"})");
  EXPECT_EQ(store->CurrentSchool(5), qMakePair(5, QString("South")));

  server.On("GET", "/api/Folders/PublishedGroups", 200, R"([{"ID":1,"Name":"Old"},{"ID":4,"Name":"Main"}])");
  store->PublishedGroups();
  // Reading the groups also picks the id of the one named in the settings, "Main", which later
  // archive and calendar records carry.
  EXPECT_EQ(store->fArchiveGroupID, 4);
  server.On("GET", "/api/Settings/publishedTimetablesFolder", 200, R"("17")");
  // The folder id arrives as a quoted JSON string and is still read as a number.
  EXPECT_EQ(store->PublishedTimetablesFolder(), 17);
  server.On("GET", "/api/Settings/dailyOrganiserFolder", 200, "nope");
  EXPECT_FALSE(store->DailyOrganiserFolder());
  server.On("GET", "/api/DailyOrganiser/calendars", 200, R"([{"ID":8,"Name":"Term.dof9"},{"ID":9,"Name":"Term"}])");
  store->Calendars("Term.dof9");
  // The whole name decides, extension included: "Term.dof9" gives 8, not the 9 of "Term".
  EXPECT_EQ(store->fCalendarID, 8);

  // A failed call empties its list, reports and sets the error flag; the group id follows the failure.
  server.On("GET", "/api/Folders/PublishedGroups", 500, "");
  EXPECT_TRUE(store->PublishedGroups().isEmpty());
  EXPECT_EQ(store->fArchiveGroupID, -1);
  EXPECT_TRUE(store->IfHasError());
  EXPECT_FALSE(store->fErrorMessage.isEmpty());
  server.On("GET", "/api/Settings/publishedTimetablesFolder", 404, "");
  EXPECT_EQ(store->PublishedTimetablesFolder(), -1);
  server.On("DELETE", "/api/SystemIO/tdfs/7", 200, "");
  EXPECT_TRUE(store->DeleteFile(7));
  // A successful call clears the flag that the failed calls above had set.
  EXPECT_FALSE(store->IfHasError());
  server.On("DELETE", "/api/SystemIO/tdfs/8", 200, "{}");
  // A delete counts as done when the answer has an empty body; even an empty object with status
  // 200 means failure.
  EXPECT_FALSE(store->DeleteFile(8));
}

TEST_F(DataStore, ArchivesAreReadPageByPage) {
  QList<int> pages;
  // A handler replaces the fixed answers because the reply depends on the page asked for. Page
  // index and size travel as strings in the body.
  server.Handler = [&pages](const TLoopbackHttpServer::TRequest& request) {
    TLoopbackHttpServer::TReply reply;
    const QJsonObject body = QJsonDocument::fromJson(request.body).object();
    const int page = body["PageIndex"].toString().toInt();
    pages << page;
    EXPECT_EQ(body["PageSize"].toString(), "200");
    QJsonArray items;
    // 450 records make pages of 200, 200 and 50. Only the last record, i = 449, belongs to "Main";
    // it has archive id 450 and timetable file id 1449.
    const int first = page * 200, last = qMin(450, first + 200);
    for (int i = first; i < last; ++i)
      items.append(QJsonObject{{"ID", i + 1}, {"Name", QString("a%1_230105_x").arg(i)}, {"TDFID", 1000 + i},
                               {"GroupName", i == 449 ? "Main" : "Other"}});
    reply.body = QJsonDocument(items).toJson(QJsonDocument::Compact);
    return reply;
  };
  const TArchiveMap archives = store->Archives();
  // The short third page ends the reading. Stopping only at an empty page would add a request for
  // page 3.
  EXPECT_EQ(pages, QList<int>({0, 1, 2}));
  ASSERT_EQ(archives.size(), 450);
  // The map's key is the archive id, while the item's ID is the timetable file's id.
  EXPECT_EQ(archives[450].ID, 1449);
  EXPECT_TRUE(store->IsTimetableFileExistsInArchives("Main"));
  EXPECT_FALSE(store->IsTimetableFileExistsInArchives("None"));
  // The same-date test walks to the archive of the current group and stops there.
  EXPECT_EQ(store->IsSamePublishTimetable("230101120000_230105_Main.ptf9"), 1449);
  EXPECT_TRUE(store->fPublishTimetableGroup.isEmpty());
  // With no archive in the configured group, the shared date 230105 still gives a match: the last
  // archive in id order, whose group is then recorded for the caller. While the configured group
  // itself matched, that field stayed empty.
  reg.fZORPublishTimetableGroup = "Elsewhere";
  EXPECT_EQ(store->IsSamePublishTimetable("230101120000_230105_Main.ptf9"), 1449);
  EXPECT_EQ(store->fPublishTimetableGroup, "Main");
  // The date compared is the part after the first underscore; no archive has 240105, hence -1.
  EXPECT_EQ(store->IsSamePublishTimetable("230101120000_240105_Main.ptf9"), -1);
}

TEST_F(DataStore, PublishedTimetablesGoUpZippedUnderAFreeName) {
  QTemporaryDir dir;
  const QString path = dir.filePath("230101120000_230105_Main.ptf9");
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("<timetable/>");
  file.close();
  SignIn();
  server.On("GET", "/api/SystemIO/files", 200, R"([{"id":1,"name":"230101120000_230105_Main_0042.ptf9"}])");
  // Must run before the upload, because the names to avoid come from this list.
  store->SystemIOFiles();
  store->fPublishedTimetablesFolderID = 17;
  // Fixes the first candidate at 0042, which the store already lists, so the next number up, 0043,
  // is expected.
  store->RandomSuffix = [] { return 42; };
  server.On("POST", "/api/SystemIO/tdfs/compressed", 200, R"({"ID":77})");
  ASSERT_TRUE(store->UploadPublishedTimetableFile(path, true));
  EXPECT_EQ(store->fTDFID, 77);
  const QByteArray body = server.Requests.last().body;
  EXPECT_EQ(KeysOf(body), QStringList({"FileName", "FileVersion", "FolderId", "DisplayName", "FileData"}));
  const QJsonObject sent = ObjectOf(body);
  EXPECT_EQ(sent["FileName"].toString(), "230101120000_230105_Main_0043.ptf9");  // 0042 is taken
  EXPECT_EQ(sent["FileVersion"].toInt(), 2);
  EXPECT_EQ(sent["FolderId"].toInt(), 17);
  // Made from the local file name, so the added digits do not appear in it.
  EXPECT_EQ(sent["DisplayName"].toString(), "230105_Main.ptf9");
  QByteArray zipped;
  // The archive is sent as a JSON array with one number per byte; the cast turns each back into a
  // byte.
  for (const QJsonValue& byte : sent["FileData"].toArray()) zipped.append(char(byte.toInt()));
  QFile copy(dir.filePath("sent.zip"));
  ASSERT_TRUE(copy.open(QIODevice::WriteOnly));
  copy.write(zipped);
  copy.close();
  QMap<QString, QByteArray> entries;
  ASSERT_TRUE(Platform::ReadZipEntries(copy.fileName(), entries));
  // Inside the archive the file keeps its local name, even though the upload was renamed.
  EXPECT_EQ(entries, (QMap<QString, QByteArray>{{"230101120000_230105_Main.ptf9", "<timetable/>"}}));
  EXPECT_FALSE(QFileInfo::exists(dir.filePath("230101120000_230105_Main.Zip")));  // gone afterwards

  // Not renamed, and a refused upload: the archive goes all the same.
  server.On("POST", "/api/SystemIO/tdfs/compressed", 500, "");
  EXPECT_FALSE(store->UploadPublishedTimetableFile(path, false));
  EXPECT_EQ(ObjectOf(server.Requests.last().body)["FileName"].toString(), "230101120000_230105_Main.ptf9");
  // A refused upload resets the id from 77 to -1, so a later archive record cannot refer to the
  // earlier file.
  EXPECT_EQ(store->fTDFID, -1);
  EXPECT_FALSE(QFileInfo::exists(dir.filePath("230101120000_230105_Main.Zip")));
  // A missing local file raises an exception instead of returning false, so callers need to handle
  // both.
  EXPECT_THROW(store->UploadPublishedTimetableFile(dir.filePath("missing.ptf9"), false), std::exception);
}

TEST(DataStoreNames, DisplayNamesAndDates) {
  struct Case {
    const char* name;
    const char* display;
  };
  // The text after the first underscore is taken, and a name without one comes back whole. Short
  // names also lose characters at the end: "cdef.ptf9" shrinks to "cdef.p" and "_a" to nothing.
  const Case cases[] = {
      {"230101120000_230105_Main.ptf9", "230105_Main.ptf9"},
      {"ab_cdef.ptf9", "cdef.p"},
      {"plain.ptf9", "plain.ptf9"},
      {"_a", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(TTimetableDataStore::DisplayName(c.name), c.display) << c.name;
  TTimetableDataStore store;
  const QDateTime now(QDate(2024, 2, 2), QTime(1, 2));
  store.Clock = [now] { return now; };
  EXPECT_EQ(store.BuildDate("230105"), QDateTime(QDate(2023, 1, 5), QTime(0, 0)));
  EXPECT_EQ(store.BuildDate("230105134501"), QDateTime(QDate(2023, 1, 5), QTime(13, 45, 1)));
  // A wrong length falls back to the clock, while the right length with a non-digit, as in the
  // next check, throws.
  EXPECT_EQ(store.BuildDate("2301"), now);
  EXPECT_THROW(store.BuildDate("23x105"), EJsonConvertError);
}

TEST_F(DataStore, AnArchiveRecordCarriesTheUploadAndTheStartDate) {
  SignIn();
  // These three ids normally come from reading the groups, the upload and the folder setting,
  // which must precede the archive record.
  store->fArchiveGroupID = 4;
  store->fTDFID = 77;
  store->fPublishedTimetablesFolderID = 17;
  // The record's comment is read from the publish form's memo, so the form has to hold the text
  // before the call.
  PublishTimetableForm()->mmoComment->setPlainText("Term 1\nfinal");
  server.On("POST", "/api/timetableArchive/tdarchives", 200, R"([{"ID":5}])");
  ASSERT_TRUE(store->TimetableArchiveTD("230101120000_230105_Main.ptf9"));
  // The start date is the second part of the file name; the publish date checked below comes from
  // the clock, not from the first part.
  EXPECT_EQ(store->fStartDate, QDateTime(QDate(2023, 1, 5), QTime(0, 0)));
  const QByteArray body = server.Requests.last().body;
  EXPECT_TRUE(body.startsWith("[{") && body.endsWith("}]"));
  EXPECT_EQ(KeysOf(body), QStringList({"PublishDate", "ArchiveGroupID", "DisplayName", "Comments", "GroupName",
                                       "StartDate", "TDFID", "StudentSparefield1", "StudentSparefield2",
                                       "StudentSparefield3", "TeacherSparefield1", "TeacherSparefield2",
                                       "TeacherSparefield3", "FolderId"}));
  const QJsonObject sent = ObjectOf(body);
  EXPECT_EQ(sent["StartDate"].toString(), GenerateJsonDate(QDateTime(QDate(2023, 1, 5), QTime(0, 0))));
  EXPECT_EQ(sent["PublishDate"].toString(), GenerateJsonDate(now));
  EXPECT_EQ(sent["Comments"].toString(), "Term 1\nfinal");
  EXPECT_EQ(sent["GroupName"].toString(), "Main");
  EXPECT_EQ(sent["TDFID"].toInt(), 77);
  EXPECT_EQ(sent["TeacherSparefield3"].toString(), " ");
  server.On("POST", "/api/timetableArchive/tdarchives", 200, R"({"ID":-1})");
  // Status 200 is not enough: an id of -1 counts as a refusal, and so does an empty array.
  EXPECT_FALSE(store->TimetableArchiveTD("230101120000_230105_Main.ptf9"));
  server.On("POST", "/api/timetableArchive/tdarchives", 200, "[]");
  EXPECT_FALSE(store->TimetableArchiveTD("230101120000_230105_Main.ptf9"));
}

TEST_F(DataStore, DailyFilesGoUpThenIntoTheFolderAndGetACalendar) {
  QTemporaryDir dir;
  const QString path = dir.filePath("Term.dof9");
  // Works on a copy because the upload writes its archive beside the source file, and because the
  // calendar's name is taken from the file name.
  ASSERT_TRUE(QFile::copy(SourceTreeFile("testdata/daily/sample.dof9"), path));
  SignIn();
  store->fDailyOrganiserFolderID = 12;
  store->fArchiveGroupID = 4;
  server.On("POST", "/api/SystemIO/dofs/compressed", 200, R"({"ID":31})");
  server.On("POST", "/api/SystemIO/dofs/31/copy/12", 200, R"({"ID":32})");
  server.On("POST", "/api/DailyOrganiser/calendars", 200, R"([{"ID":3,"ArchiveGroupID":6}])");
  ASSERT_TRUE(store->UploadDailyOrganiserFile(path));
  EXPECT_EQ(KeysOf(server.Requests.last().body), QStringList({"FileName", "FileVersion", "FolderId", "FileData"}));
  EXPECT_EQ(ObjectOf(server.Requests.last().body)["FileName"].toString(), "Term.dof9");
  EXPECT_FALSE(QFileInfo::exists(dir.filePath("Term.Zip")));
  ASSERT_TRUE(store->CopyDailyOrganiserFileToDailyOrganiserFolder());
  // The copy in the folder has its own id, which replaces 31; the calendar below must refer to 32.
  EXPECT_EQ(store->fDOFID, 32);
  ASSERT_TRUE(store->DailyOrganiserCalendars(path));
  // The answer's group id replaces the stored 4, though the request itself still went out with 4.
  EXPECT_EQ(store->fArchiveGroupID, 6);
  const QByteArray body = server.Requests.last().body;
  EXPECT_EQ(KeysOf(body), QStringList({"ArchiveGroupID", "Continuous", "DOFID", "EndDate", "FirstTimetableDayOrderNo",
                                       "Initialised", "IsPublished", "Name", "StartDate", "UseFriday", "UseMonday",
                                       "UseSaturday", "UseSunday", "UseThursday", "UseTuesday", "UseWednesday"}));
  const QJsonObject sent = ObjectOf(body);
  EXPECT_EQ(sent["ArchiveGroupID"].toInt(), 4);
  EXPECT_EQ(sent["DOFID"].toInt(), 32);
  EXPECT_EQ(sent["Name"].toString(), "Term");
  // The start and end dates are not set anywhere in this test; they are read from the sample file,
  // so changing that file changes them.
  EXPECT_EQ(sent["StartDate"].toString(), GenerateJsonDate(QDateTime(QDate(2026, 1, 5), QTime(0, 0))));
  EXPECT_EQ(sent["EndDate"].toString(), GenerateJsonDate(QDateTime(QDate(2026, 5, 5), QTime(0, 0))));
  EXPECT_TRUE(sent["UseSunday"].toBool());
}

TEST(PublishItems, FilesAreSortedByKindAndReported) {
  QTemporaryDir dir;
  const auto make = [&dir](const QString& name, int size) {
    QFile file(dir.filePath(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(size, 'x'));
    return dir.filePath(name);
  };
  TPublishItems items;
  // The upper-case extension shows that case is ignored when files are sorted by kind.
  const QString timetable = make("a.PTF9", 10), tdf = make("b.tdf9", 20), daily = make("c.dof9", 5);
  items.Add(timetable);
  items.Add(daily);
  items.Add(tdf);
  items.Add(make("d.sof9", 7));
  EXPECT_EQ(items.PublishTimetableFiles(), QStringList({timetable, tdf}));
  EXPECT_EQ(items.DailyOrganiserFiles(), QStringList({daily}));
  // 10 + 20 + 5: the ".sof9" file fits neither kind, so its 7 bytes are left out.
  EXPECT_EQ(items.GetTotalSize(), 35);
  items.fPublishTimetableItems[1]->fisPublished = true;
  items.fPublishDailyOrganiserItems[0]->fisPublished = true;
  EXPECT_EQ(items.GetTotalTimetablePublishedSize(), 20);
  EXPECT_EQ(items.GetTotalDailyOrganiserSize(), 5);
  items.CheckUploadFilesStatus();
  EXPECT_EQ(items.fTotalFiles, 3);
  // Numbering runs on from the timetables into the daily files, while the list of files not
  // uploaded starts again at 1.
  EXPECT_EQ(items.fUploadedFilesList, "1- " + tdf + "\r\r2- " + daily);
  EXPECT_EQ(items.fUploadedFilesListError, "1- " + timetable);
  EXPECT_EQ(items.fTotalSizeUploaded, 25);
  EXPECT_EQ(items.fTotalSizeLeft, 10);
  // Sizes beyond 32 bits add up.
  items.fPublishTimetableItems[0]->fSize = qint64(3) << 31;
  // 6,442,450,944 + 20 + 5, more than 32 bits can hold. The total is worked out afresh from the
  // items, so the earlier 35 does not linger in it.
  EXPECT_EQ(items.GetTotalSize(), (qint64(3) << 31) + 25);
  items.Clear();
  EXPECT_EQ(items.fTotalSize, 0);
  EXPECT_TRUE(items.PublishTimetableFiles().isEmpty());
}

TEST_F(DataStore, TheHomePageSignInReportsTheStoresText) {
  server.On("POST", kSignIn, 200, R"({"Response":1})");
  QString error;
  // The function makes its own store, which reaches the scripted server through the fixture's
  // settings.
  EXPECT_FALSE(AuthenticateVantrell("Ann", "wrong", error));
  EXPECT_TRUE(error.startsWith("Username and password combination is incorrect."));
  server.On("POST", kSignIn, 200, R"({"Response":0,"SessionIdentifier":"S"})");
  EXPECT_TRUE(AuthenticateVantrell("Ann", "right", error));
  // The typed password goes out, not the "Pass" stored in the settings.
  EXPECT_EQ(ObjectOf(server.Requests.last().body)["Password"].toString(), "right");
}

}  // namespace
