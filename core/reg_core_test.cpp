/*
 * Checks how TRegCore loads its settings when constructed and puts them back with WriteRegistry,
 * using gtest against the registry wrapper and an in-memory secret store. The fixture gives each
 * test a fresh global Project in module TD, which matters because the module decides which values
 * are written. Most tests seed the keys with Write, construct a TRegCore, then compare its fields
 * or the stored text. One table, kWritten, serves two round trips: Written picks the expected
 * column and Stored lists the real key in the same form. The other tests cover secrets, date text,
 * list positions and folders.
 */
#include <QElapsedTimer>
#include <gtest/gtest.h>

#include "core/data_folders.h"
#include "core/system_services.h"
#include "platform/registry.h"
#include "platform/secret_store.h"
#include "core/project.h"
#include "core/reg_core.h"
#include "core/settings_codec.h"
#include "testing/test_environment.h"
#include "testing/list_dictionaries_for_tests.h"

namespace {

const char* const kSettings = "\\Software\\Marlowick\\Kestrane\\Settings";
// Holds the list positions: "No Settings" is a count, and "Setting1", "Setting2" and so on each
// hold a task name and four numbers, starting with left, top and width.
const char* const kAlign = "\\Software\\Marlowick\\Kestrane\\SuppListAlign";

// What the settings key holds once written, a line a value: its name, then what an empty store writes
// back ("-": nothing), then what the stored values of the test below write back.
const char* const kWritten = R"(Append Student Display Settings=0=1
DO Current Date=today=45000.5
DO Timetable Archive Folder==archive
DO open today=0=1
Default Published Timetables Location==published
Default cloud folder==<folder>/./
Email Address==a@b.example
Email Logo==logo.png
Font Size Main Grid=0=22
ICal Student Folder==ical-s
ICal Student Format=0=23
ICal Teacher Folder==ical-t
ICal Teacher Format=0=24
KN Expand Task Tree=0=1
KN Maximise Window=0=0
KN Select Item Align=1=0
KN Select Item Height=-=15
KN Select Item Left=-=16
KN Select Item Sort=0=1
KN Select Item Top=-=17
KN Select Item Width=-=18
KN Show Bottom Task Tabs=1=0
KN SuppList Default Width=200=19
KN Task Tree Left Side=0=0
LISS End Date=today=45002
LISS Publish Bell Times=0=1
LISS Publish Class Lists=0=1
LISS Publish Classes=0=1
LISS Publish Timetables=0=1
LISS School ID==liss-school
LISS Server URL==liss-url
LISS Start Date=today=45001.25
LISS User Agent==agent
LISS User Name==liss-user
LISS Version==3
Name Code Fixed Col2=0=1
Name Fields Separate=0=1
QV Data Folder==qv-data
QV Include QV V8 Text Files=1=0
QV Program==qv-program
QV Program Folder Same As Published Data=1=0
SMTP Connection==smtp
SMTP PortNumber=25=20
SMTP Security=0=2
SMTP User Name==mail-user
Sentral Academic Period==2026
Sentral School ID==sentral-school
Sentral Server URL==sentral-url
Set Fiddler Proxy=0=1
Show Option Code Column=1=0
Show Option Number Column=1=0
Show Room Code Column=1=0
Show Room Number Column=1=0
Show Teacher Code Column=1=0
Show Teacher Number Column=1=0
ZOR Activation==active
ZOR Change Url=0=25
ZOR Path==zor-path
ZOR Publish Timetable Group==group
ZOR UserName==zor-user
ZeziViro Email==ann@example
ZeziViro Name==Ann
ZeziViro Surname==Lee)";

std::string Written(int AColumn) {
  QStringList values;
  for (const QString& line : QString::fromUtf8(kWritten).split('\n')) {
    const QStringList fields = line.split('=');
    if (fields[AColumn] != "-") values << fields[0] + "=" + fields[AColumn];
  }
  // Sorting whole lines is not the same as the table's order by name: a space sorts before '=', so
  // "QV Program Folder Same As Published Data=1" comes ahead of "QV Program=". Stored sorts the
  // same way, so the two texts can be compared directly.
  values.sort();
  return values.join('\n').toStdString();
}

class UserSettings : public testing::Test {
protected:
  void SetUp() override {
    // Written as a global because the settings code under test consults the current project and
    // its module; a test may switch the module afterwards, as the home page test does.
    Project = new TProject;
    Project->SetModule(TD);
  }
  void TearDown() override {
    // The list dictionaries go while Project still exists, and the pointer is cleared last so that
    // nothing keeps pointing at a deleted project between tests.
    FreeListDictionaries();
    delete Project;
    Project = nullptr;
  }
  // Returns void because ASSERT_TRUE needs a void function. A failed assertion leaves only this
  // helper; the calling test carries on, marked as failed.
  static void Write(const char* key, const QString& name, const QString& value) {
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKey(key, true));
    reg.WriteString(name, value);
  }
  // A missing value and an empty one can't be told apart by the returned text, so callers that
  // care pass exists and check that instead.
  static QString Read(const char* key, const QString& name, bool* exists = nullptr) {
    TRegistry reg;
    reg.OpenKey(key, true);
    if (exists) *exists = reg.ValueExists(name);
    return reg.ReadString(name);
  }
  // Every value of the settings key as "name=value", sorted, a line each; today's date reads "today".
  static std::string Stored() {
    TRegistry reg;
    reg.OpenKey(kSettings, true);
    // Dates are stored as day numbers, so a default of today at midnight changes daily. Replacing
    // that exact text with "today" lets the fixed table match on whatever day the test runs; a
    // stored 45000.5 stays as it is.
    const QString today = DateTimeToSettingText(QDateTime(QDate::currentDate(), QTime(0, 0)));
    QStringList values;
    for (const QString& name : reg.GetValueNames()) {
      const QString value = reg.ReadString(name);
      values << name + "=" + (value == today ? QStringLiteral("today") : value);
    }
    values.sort();
    return values.join('\n').toStdString();
  }
  // gtest builds a new fixture object per test, so secrets can't leak from one test to the next,
  // yet two TRegCore objects inside one test work with the same store.
  TMemorySecretStore fSecrets;
};

TEST_F(UserSettings, DefaultsOfAnEmptyStore) {
  TRegCore settings;
  EXPECT_EQ(settings.fStudentFirstNameFirst, 1);
  EXPECT_EQ(settings.fTeacherFullMiddleName, 2);
  EXPECT_EQ(settings.fSelectItemLeft, 600);
  EXPECT_EQ(settings.fAlignDefaultWidth, 200);
  EXPECT_EQ(settings.fSMTPPortNumber, 25);
  EXPECT_TRUE(settings.fShowRoomCode);
  EXPECT_TRUE(settings.fIncludeQVV8TextFiles);
  EXPECT_FALSE(settings.fTaskTreeExpand);
  EXPECT_TRUE(settings.fTaskTreeShow);
  EXPECT_EQ(settings.fDOCurrentDate.date(), QDate::currentDate());
  EXPECT_EQ(settings.fPageSize, 9);
  // No position is stored for this task, so the place falls back to docked, with the width of 200
  // also seen in fAlignDefaultWidth.
  const TSuppListPlace place = settings.SuppListPlaceFor("Room Details", 800, 600);
  EXPECT_TRUE(place.docked);
  EXPECT_EQ(place.width, 200);
}

// The names and defaults are those users' settings already hold.
TEST_F(UserSettings, AnEmptyStoreWritesBackEveryDefaultUnderItsName) {
  TRegCore settings;
  settings.WriteRegistry();
  EXPECT_EQ(Stored(), Written(1));
}

// Each stored value is read into its field under its name and written back from it.
TEST_F(UserSettings, EveryStoredValueIsReadAndWrittenUnderItsName) {
  const QString folder = TestEnvironment::NewTempFolder();
  // The values are chosen so that a mix-up shows. The larger numbers, 11 to 25, are all different,
  // and flags that also appear in kWritten get the opposite of their default, such as "KN Show
  // Bottom Task Tabs" 0 against 1. "KN Select Item Align=0" undocks the pane, which is what makes
  // its height, left, top and width appear in the written result.
  const QStringList stored = {
      "QV Data Folder=qv-data", "QV Program=qv-program", "SMTP Connection=smtp", "Email Address=a@b.example",
      "Default Published Timetables Location=published", "Email Logo=logo.png", "Sentral Server URL=sentral-url",
      "Sentral School ID=sentral-school", "Sentral Academic Period=2026", "LISS Server URL=liss-url",
      "LISS User Agent=agent", "LISS School ID=liss-school", "LISS User Name=liss-user", "LISS Version=3",
      "ICal Student Folder=ical-s", "ICal Teacher Folder=ical-t", "ZeziViro Name=Ann", "ZeziViro Surname=Lee",
      "ZeziViro Email=ann@example", "ZOR UserName=zor-user", "ZOR Path=zor-path",
      "ZOR Publish Timetable Group=group", "ZOR Activation=active", "DO Timetable Archive Folder=archive",
      "Default timetable folder=" + folder, "Default backup folder=" + folder + "/",
      "Default export folder=" + folder + "/.", "Default cloud folder=" + folder + "/./",
      "KN Expand Task Tree=1", "KN Show Bottom Task Tabs=0", "TD Teacher First Name First=1",
      "TD Teacher Salutation=1", "TD Teacher First Name Full=0", "KN Select Item Sort=1", "KN Select Item Align=0",
      "DO open today=1", "New Version=1", "Name Fields Separate=1", "Show Student Number Column=0",
      "Show Option Number Column=0", "Show Option Code Column=0", "Show Teacher Number Column=0",
      "Show Teacher Code Column=0", "Show Room Number Column=0", "Show Room Code Column=0",
      "Name Code Fixed Col2=1", "QV Program Folder Same As Published Data=0", "QV Include QV V8 Text Files=0",
      "LISS Publish Timetables=1", "LISS Publish Classes=1", "LISS Publish Class Lists=1",
      "LISS Publish Bell Times=1", "Set Fiddler Proxy=1", "Append Student Display Settings=1",
      "SO Student First Name First=11", "SO Student Full Middle Name=12", "SO Show BOS Code=13",
      "TD Teacher Full Middle Name=14", "KN Select Item Height=15", "KN Select Item Left=16",
      "KN Select Item Top=17", "KN Select Item Width=18", "KN SuppList Default Width=19", "SMTP PortNumber=20", "SMTP Security=2", "SMTP User Name=mail-user",
      "Default Grid Display Font=21", "Font Size Main Grid=22", "ICal Student Format=23",
      "ICal Teacher Format=24", "ZOR Change Url=25", "DO Current Date=45000.5", "LISS Start Date=45001.25",
      "LISS End Date=45002"};
  // The name ends at the first '=' and the value is all that follows it.
  for (const QString& value : stored) Write(kSettings, value.section('=', 0, 0), value.section('=', 1));
  TRegCore settings;
  // Read and never written here.
  const QList<int> readOnly = {settings.fStudentFirstNameFirst, settings.fStudentFullMiddleName,
                               settings.fShowBOSCode,           settings.fTeacherFullMiddleName,
                               settings.fTeacherFirstNameFirst, settings.fTeacherSalutation,
                               settings.fTeacherFirstNameFull,  settings.fVersion81,
                               settings.fGridDisplayFontSizeIndex, settings.fShowStudentNumber};
  // Same order as the list above, with flags turned into 0 or 1. These names have no row in
  // kWritten, so the written text can't vouch for them and the fields are checked directly.
  EXPECT_EQ(readOnly, (QList<int>{11, 12, 13, 14, 1, 1, 0, 1, 21, 0}));
  // One existing folder is spelt four ways (plain, "/", "/." and "/./"), so swapped folder
  // settings would be noticed, and the text must be kept as spelt. The fourth, the cloud folder,
  // is checked through kWritten.
  EXPECT_EQ(settings.fDefaultFolder, folder);
  EXPECT_EQ(settings.fDefaultBackupFolder, folder + "/");
  EXPECT_EQ(settings.fDefaultExportFolder, folder + "/.");
  {
    TRegistry reg;
    // The seeded values have to go before writing; otherwise the names that are read but not
    // written would still be in the key, and a value that WriteRegistry skipped would look as if
    // it had been written.
    reg.DeleteKey(kSettings);
  }
  settings.WriteRegistry();
  // The temporary path differs between runs, so it is turned into the "<folder>" mark that the
  // table uses.
  EXPECT_EQ(QString::fromStdString(Stored()).replace(folder, "<folder>").toStdString(), Written(2));
}

TEST_F(UserSettings, SurviveARestartWithSecretsKeptApart) {
  {
    TRegCore settings;
    settings.fSMTPPortNumber = 587;
    settings.fTaskTreeExpand = true;
    settings.fLISSPassword = "liss-pw";
    settings.fSentralAuthenticationCode = "sentral-code";
    settings.fZORPassword = "zor-pw";
    settings.fFreshDeskPassword = "desk-pw";
    settings.fZORSystemSecret = "secret";
    settings.fSMTPPassword = "smtp-pw";
    settings.fSMTPSecurity = 1;
    settings.fLISSStartDAte = QDateTime(QDate(2025, 2, 3), QTime(12, 0));
    settings.ListAlignRecords.append({"Room Details", 5, 6, 300, 200});
    settings.WriteRegistry();
  }
  for (const char* name : {"LISS Password", "Sentral Authentication Code", "ZOR Password", "ZeziViro Password",
                           "ZOR System Secret", "ZOR System Token", "SMTP Password"}) {
    // Starts as true so that the expectation fails unless Read really reports the value as absent.
    bool exists = true;
    Read(kSettings, name, &exists);
    EXPECT_FALSE(exists) << name;
  }
  // Day 0 is 30 December 1899, which makes 3 February 2025 day 45691; noon adds half a day.
  EXPECT_EQ(Read(kSettings, "LISS Start Date"), "45691.5");
  // Entries are numbered from 1, and 300, the third number, comes back as fWidth below.
  EXPECT_EQ(Read(kAlign, "Setting1"), "Room Details,5,6,300,200");
  TRegCore again;
  EXPECT_EQ(again.fSMTPPortNumber, 587);
  EXPECT_TRUE(again.fTaskTreeExpand);
  EXPECT_EQ(again.fLISSPassword, "liss-pw");
  EXPECT_EQ(again.fSentralAuthenticationCode, "sentral-code");
  EXPECT_EQ(again.fZORPassword, "zor-pw");
  EXPECT_EQ(again.fFreshDeskPassword, "desk-pw");
  EXPECT_EQ(again.fZORSystemSecret, "secret");
  EXPECT_EQ(again.fSMTPPassword, "smtp-pw");
  EXPECT_EQ(again.fSMTPSecurity, 1);
  EXPECT_EQ(again.fLISSStartDAte, QDateTime(QDate(2025, 2, 3), QTime(12, 0)));
  // Stops the test here if the list has the wrong size, since indexing an empty list below would
  // be invalid.
  ASSERT_EQ(again.ListAlignRecords.size(), 1);
  EXPECT_EQ(again.ListAlignRecords[0].fWidth, 300);
}

// Values an earlier version stored in the clear (or only scrambled) are read and moved away at once.
TEST_F(UserSettings, LegacySecretsAreReadAndMoved) {
  Write(kSettings, "LISS Password", "plain-pw");
  // Stored scrambled, unlike the plain password above; both must come out as readable text in the
  // fields.
  Write(kSettings, "ZOR Password", EnDeCrypt("zor-pw"));
  Write(kSettings, "ZOR System Token", "11111111-2222-3333-4444-555555555555");
  // Constructing the object is enough to move the secrets: WriteRegistry is not called in this
  // test, yet the old values are gone and the secret store has them.
  TRegCore settings;
  EXPECT_EQ(settings.fLISSPassword, "plain-pw");
  EXPECT_EQ(settings.fZORPassword, "zor-pw");
  EXPECT_EQ(settings.fZORSystemToken, "11111111-2222-3333-4444-555555555555");
  bool exists = true;
  Read(kSettings, "LISS Password", &exists);
  EXPECT_FALSE(exists);
  Read(kSettings, "ZOR Password", &exists);
  EXPECT_FALSE(exists);
  QString kept;
  EXPECT_TRUE(UnprotectString(SecretName("LISS Password"), kept));
  EXPECT_EQ(kept, "plain-pw");
}

TEST_F(UserSettings, DatesReadWithEitherDecimalSeparator) {
  const QDateTime fallback(QDate(2000, 1, 1), QTime(0, 0));
  // A quarter of a day is six hours, so .25 after day 45691 means 06:00. The comma form must give
  // the same moment, as some locales write decimals that way.
  EXPECT_EQ(SettingTextToDateTime("45691.25", fallback), QDateTime(QDate(2025, 2, 3), QTime(6, 0)));
  EXPECT_EQ(SettingTextToDateTime("45691,25", fallback), QDateTime(QDate(2025, 2, 3), QTime(6, 0)));
  EXPECT_EQ(SettingTextToDateTime("45691", fallback), QDateTime(QDate(2025, 2, 3), QTime(0, 0)));
  EXPECT_EQ(SettingTextToDateTime("", fallback), fallback);
  EXPECT_EQ(SettingTextToDateTime("soon", fallback), fallback);
  // Parses as a number but lies far beyond any date, so it must give the fallback just as plain
  // words do.
  EXPECT_EQ(SettingTextToDateTime("1e300", fallback), fallback);
  // Day 0 itself: no whole days and 18 of 24 hours, hence 0.75.
  EXPECT_EQ(DateTimeToSettingText(QDateTime(QDate(1899, 12, 30), QTime(18, 0))), "0.75");
}

TEST_F(UserSettings, SuppListPositionsReadOncePerTaskAndClampedToTheGrid) {
  Write(kAlign, "No Settings", "4");
  // The space before 20 is accepted, and 5000 is kept on reading; it is the place lookup that
  // brings it inside the grid.
  Write(kAlign, "Setting1", "Room Details,5000, 20,300,200");
  Write(kAlign, "Setting2", "Teacher Names,1,2,3");  // too few fields
  Write(kAlign, "Setting3", "room details,1,1,1,1");  // the same task in another case
  Write(kAlign, "Setting4", "Class Details,10,x,100,100");
  TRegCore settings;
  ASSERT_EQ(settings.ListAlignRecords.size(), 1);
  const TSuppListPlace place = settings.SuppListPlaceFor("Room Details", 800, 600);
  EXPECT_FALSE(place.docked);
  // The grid is 800 wide and the stored left of 5000 is pulled back to 790, which leaves 10 units
  // in view. The top of 20 already fits within 600 and is unchanged.
  EXPECT_EQ(place.left, 790);
  EXPECT_EQ(place.top, 20);
  // Lookup by task is case sensitive, although loading treats "room details" as a repeat of "Room
  // Details" and drops it.
  EXPECT_EQ(settings.FindAlignRecordIndexFromTask("room details"), -1);
  settings.AlignRecordsRemove("Room Details");
  settings.WriteRegistry();
  TRegistry reg;
  // Writing with no records left removes the whole key, so no old count or entry can come back at
  // the next start.
  EXPECT_FALSE(reg.KeyExists(kAlign));
}

// A count in the settings file is followed only as far as the values stored under it.
TEST_F(UserSettings, ACountInTheSettingsFileReadsOnlyTheStoredEntries) {
  // The largest 32-bit signed integer. Trying each number up to it would take far longer than the
  // two seconds allowed below, so the stored names have to drive the reading.
  Write(kAlign, "No Settings", "2147483647");
  Write(kAlign, "Setting2", "Room Details,1,2,3,4");
  Write(kAlign, "Setting2147483647", "Class Details,5,6,7,8");
  Write(kAlign, "Setting02", "Teacher Names,1,1,1,1");  // no value "Setting" + a number names this
  // Entries start at 1, so this one is ignored, as is "Setting02" above.
  Write(kAlign, "Setting0", "Day Names,1,1,1,1");
  QElapsedTimer took;
  took.start();
  TRegCore settings;
  EXPECT_LT(took.elapsed(), 2000);
  ASSERT_EQ(settings.ListAlignRecords.size(), 2);
  // Records come in the order of their numbers, 2 before 2147483647, with the gap between them
  // skipped.
  EXPECT_EQ(settings.ListAlignRecords[0].fTaskName, "Room Details");
  EXPECT_EQ(settings.ListAlignRecords[1].fTaskName, "Class Details");

  Write(kAlign, "No Settings", "1");  // an entry beyond the count stays unread
  TRegCore fewer;
  EXPECT_TRUE(fewer.ListAlignRecords.isEmpty());
}

TEST_F(UserSettings, OnTheHomePageOnlyTheAlwaysWrittenValues) {
  // Must precede the write, because module HP is what holds back the port number; the ZOR user
  // name and "DO open today" are written all the same.
  Project->SetModule(HP);
  TRegCore settings;
  settings.fSMTPPortNumber = 2525;
  settings.fDOOpenToday = true;
  // Changed while the pane is still docked, so this 7 must not reach the store even after the
  // module returns to TD further down.
  settings.fSelectItemLeft = 7;
  settings.fZORUserName = "me";
  settings.WriteRegistry();
  bool exists = true;
  Read(kSettings, "SMTP PortNumber", &exists);
  EXPECT_FALSE(exists);
  EXPECT_EQ(Read(kSettings, "DO open today"), "1");
  EXPECT_EQ(Read(kSettings, "ZOR UserName"), "me");
  // A docked select-item pane leaves its floating position alone.
  Project->SetModule(TD);
  settings.WriteRegistry();
  Read(kSettings, "KN Select Item Left", &exists);
  EXPECT_FALSE(exists);
  EXPECT_EQ(Read(kSettings, "SMTP PortNumber"), "2525");
}

TEST_F(UserSettings, FoldersAndTheOpenFilesFolder) {
  TRegCore settings;
  settings.SetDefaultBackupFolder("/no/such/folder");
  // A folder that doesn't exist is replaced by an empty setting, and the getter then answers with
  // the designed "Backups" folder.
  EXPECT_EQ(settings.fDefaultBackupFolder, "");
  Project->fFileTD = "/data/school/a.tdf9";
  EXPECT_EQ(settings.GetDefaultBackupFolder(), DesignedDataFolder("Backups"));
  // The data folder comes from the path of the open file, "/data/school/a.tdf9". It is asked for
  // between two backup lookups to show that this answer doesn't alter the backup folder.
  EXPECT_EQ(settings.GetDefaultFolder(), "/data/school");
  // The backups stay where they were while the data folder follows the open file.
  EXPECT_EQ(settings.GetDefaultBackupFolder(), DesignedDataFolder("Backups"));
  const QString chosen = TestEnvironment::NewTempFolder();
  settings.SetDefaultBackupFolder(chosen);
  EXPECT_EQ(settings.GetDefaultBackupFolder(), chosen);
}

}  // namespace
