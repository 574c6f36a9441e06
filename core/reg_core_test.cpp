#include <gtest/gtest.h>

#include "core/system_services.h"
#include "platform/registry.h"
#include "platform/secret_store.h"
#include "core/project.h"
#include "core/reg_core.h"
#include "core/settings_codec.h"

namespace {

const char* const kSettings = "\\Software\\Marlowick\\Kestrane\\Settings";
const char* const kAlign = "\\Software\\Marlowick\\Kestrane\\SuppListAlign";

class UserSettings : public testing::Test {
protected:
  void SetUp() override {
    Project = new TProject;
    Project->SetModule(TD);
  }
  void TearDown() override {
    delete Project;
    Project = nullptr;
  }
  static void Write(const char* key, const QString& name, const QString& value) {
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKey(key, true));
    reg.WriteString(name, value);
  }
  static QString Read(const char* key, const QString& name, bool* exists = nullptr) {
    TRegistry reg;
    reg.OpenKey(key, true);
    if (exists) *exists = reg.ValueExists(name);
    return reg.ReadString(name);
  }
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
  const TSuppListPlace place = settings.SuppListPlaceFor("Room Details", 800, 600);
  EXPECT_TRUE(place.docked);
  EXPECT_EQ(place.width, 200);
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
    settings.fLISSStartDAte = QDateTime(QDate(2025, 2, 3), QTime(12, 0));
    settings.ListAlignRecords.append({"Room Details", 5, 6, 300, 200});
    settings.WriteRegistry();
  }
  for (const char* name : {"LISS Password", "Sentral Authentication Code", "ZOR Password", "ZeziViro Password",
                           "ZOR System Secret", "ZOR System Token"}) {
    bool exists = true;
    Read(kSettings, name, &exists);
    EXPECT_FALSE(exists) << name;
  }
  EXPECT_EQ(Read(kSettings, "LISS Start Date"), "45691.5");
  EXPECT_EQ(Read(kAlign, "Setting1"), "Room Details,5,6,300,200");
  TRegCore again;
  EXPECT_EQ(again.fSMTPPortNumber, 587);
  EXPECT_TRUE(again.fTaskTreeExpand);
  EXPECT_EQ(again.fLISSPassword, "liss-pw");
  EXPECT_EQ(again.fSentralAuthenticationCode, "sentral-code");
  EXPECT_EQ(again.fZORPassword, "zor-pw");
  EXPECT_EQ(again.fFreshDeskPassword, "desk-pw");
  EXPECT_EQ(again.fZORSystemSecret, "secret");
  EXPECT_EQ(again.fLISSStartDAte, QDateTime(QDate(2025, 2, 3), QTime(12, 0)));
  ASSERT_EQ(again.ListAlignRecords.size(), 1);
  EXPECT_EQ(again.ListAlignRecords[0].fWidth, 300);
}

// Values an earlier version stored in the clear (or only scrambled) are read and moved away at once.
TEST_F(UserSettings, LegacySecretsAreReadAndMoved) {
  Write(kSettings, "LISS Password", "plain-pw");
  Write(kSettings, "ZOR Password", EnDeCrypt("zor-pw"));
  Write(kSettings, "ZOR System Token", "11111111-2222-3333-4444-555555555555");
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
  EXPECT_EQ(SettingTextToDateTime("45691.25", fallback), QDateTime(QDate(2025, 2, 3), QTime(6, 0)));
  EXPECT_EQ(SettingTextToDateTime("45691,25", fallback), QDateTime(QDate(2025, 2, 3), QTime(6, 0)));
  EXPECT_EQ(SettingTextToDateTime("45691", fallback), QDateTime(QDate(2025, 2, 3), QTime(0, 0)));
  EXPECT_EQ(SettingTextToDateTime("", fallback), fallback);
  EXPECT_EQ(SettingTextToDateTime("soon", fallback), fallback);
  EXPECT_EQ(SettingTextToDateTime("1e300", fallback), fallback);
  EXPECT_EQ(DateTimeToSettingText(QDateTime(QDate(1899, 12, 30), QTime(18, 0))), "0.75");
}

TEST_F(UserSettings, SuppListPositionsReadOncePerTaskAndClampedToTheGrid) {
  Write(kAlign, "No Settings", "4");
  Write(kAlign, "Setting1", "Room Details,5000, 20,300,200");
  Write(kAlign, "Setting2", "Teacher Names,1,2,3");  // too few fields
  Write(kAlign, "Setting3", "room details,1,1,1,1");  // the same task in another case
  Write(kAlign, "Setting4", "Class Details,10,x,100,100");
  TRegCore settings;
  ASSERT_EQ(settings.ListAlignRecords.size(), 1);
  const TSuppListPlace place = settings.SuppListPlaceFor("Room Details", 800, 600);
  EXPECT_FALSE(place.docked);
  EXPECT_EQ(place.left, 790);
  EXPECT_EQ(place.top, 20);
  EXPECT_EQ(settings.FindAlignRecordIndexFromTask("room details"), -1);
  settings.AlignRecordsRemove("Room Details");
  settings.WriteRegistry();
  TRegistry reg;
  EXPECT_FALSE(reg.KeyExists(kAlign));
}

TEST_F(UserSettings, OnTheHomePageOnlyTheAlwaysWrittenValues) {
  Project->SetModule(HP);
  TRegCore settings;
  settings.fSMTPPortNumber = 2525;
  settings.fDOOpenToday = true;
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
  EXPECT_EQ(settings.fDefaultBackupFolder, "");
  Project->fFileTD = "/data/school/a.tdf9";
  EXPECT_EQ(settings.GetDefaultBackupFolder(), "");
  EXPECT_EQ(settings.GetDefaultFolder(), "/data/school");
  EXPECT_EQ(settings.GetDefaultBackupFolder(), "/data/school");
}

}  // namespace
