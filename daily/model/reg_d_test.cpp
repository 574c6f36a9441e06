/*
 * Tests the daily settings object against the registry and a secret store: what it reads, what it
 * writes back and what it must leave alone. Constructing a TRegD already reads the options, so a
 * test seeds values with Write, constructs an object and looks at its fields; the name formats
 * need their own ReadNameFormats call. What WriteSettings did is then judged through Read or
 * through a second object. The fixture gives each test a new Project and drops the shared settings
 * object before and after, since both are global.
 */
#include "daily/model/reg_d.h"

#include <QDir>
#include <gtest/gtest.h>

#include "core/frame_hooks.h"
#include "daily/model/emergency_teacher_do.h"
#include "core/number_date_utils.h"
#include "core/project.h"
#include "daily/model/reason_do.h"
#include "core/reg_core.h"
#include "platform/registry.h"
#include "platform/secret_store.h"
#include "testing/test_environment.h"
#include "timetable/model/objects_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/teacher_td.h"
#include "ui/frame/task_tree_do.h"

namespace {

const char* const kSettings = "\\Software\\Marlowick\\Kestrane\\Settings";
const char* const kNameFormats = "\\Software\\Marlowick\\Kestrane\\NameFormatDO";

void Write(const char* key, const QString& name, const QString& value) {
  TRegistry reg;
  ASSERT_TRUE(reg.OpenKey(key, true));
  reg.WriteString(name, value);
}

QString Read(const char* key, const QString& name, bool* exists = nullptr) {
  TRegistry reg;
  reg.OpenKey(key, true);
  if (exists) *exists = reg.ValueExists(name);
  return reg.ReadString(name);
}

class DailySettings : public testing::Test {
protected:
  void SetUp() override {
    FreeRegD();
    Project = new TProject;
  }
  void TearDown() override {
    FreeRegD();
    // The flag is global and the name-format test sets it, so it is put back here for the tests
    // that follow.
    TaskTreeDOBuilt = false;
    delete Project;
    Project = nullptr;
  }
  TMemorySecretStore fSecrets;
};

TEST_F(DailySettings, DefaultsWithOrWithoutTheSettingsKey) {
  // The pass without the key has to come first: Write creates the key, and nothing in the loop
  // removes it again. The second pass shows that a key holding just an unrelated value gives the
  // same defaults.
  for (bool keyPresent : {false, true}) {
    SCOPED_TRACE(keyPresent);
    if (keyPresent) Write(kSettings, "Unrelated", "1");
    TRegD reg;
    EXPECT_EQ(reg.fNameFormatAllTasks, "0000000000000");
    EXPECT_TRUE(reg.fDPCancelLessonMRCGWarn);
    EXPECT_TRUE(reg.fBulletinNewPage);
    EXPECT_FALSE(reg.fTransposeTT);
    EXPECT_EQ(reg.fIncludeExcludeShowNameCode, 2);
    EXPECT_EQ(reg.fDPReplacementsSortTeacherBtm, "1. Teachers");
    EXPECT_EQ(reg.fDPReplacementsSortRoomTop, "1. Sort by Period");
    EXPECT_EQ(reg.fShowDisplayFields, "111111111111111000");
    EXPECT_EQ(reg.fCurrentDate, DateValueFromDate(QDate::currentDate()));
    EXPECT_EQ(reg.fShowTeacherTimetableYardDuties, true);
    EXPECT_EQ(reg.fTeacherFirstNameFirst, false);
    EXPECT_EQ(reg.fTeacherFirstNameFull, true);
    EXPECT_EQ(reg.GetNameFormat(lfMeetingDO), 0);
  }
}

TEST_F(DailySettings, RoundTripWithTheOddValueNamesAndTheAccessKeyKeptSecret) {
  const QString folder = TestEnvironment::NewTempFolder();
  {
    TRegD reg;
    reg.fDPReplacementsSortRoomTop = "3. Sort by Room";
    reg.fShowDisplayFields = "101";
    reg.fCurrentDate = DateValueFromDate(QDate(2027, 2, 3));
    reg.fTransposeTT = true;
    reg.fDPCancelLessonMRCGWarn = false;
    reg.fDateFormat = 3;
    reg.fClassCoverUsername = "school";
    reg.fClassCoverAccessKey = "k3y-s3cret";
    reg.fDefaultBackupFolder = folder;
    reg.fShowTeacherCompositesAndClashes = true;  // not stored
    reg.WriteSettings();
  }
  // The comma ending this name and the space ending the next belong to the stored names. Without
  // them the values already saved would no longer be found.
  EXPECT_EQ(Read(kSettings, "DO DPReplacementsSortRoomTop,"), "3. Sort by Room");
  EXPECT_EQ(Read(kSettings, "DO Show Display Fields "), "101");
  EXPECT_EQ(Read(kSettings, "DO Transpose Timetables"), "1");
  EXPECT_EQ(Read(kSettings, "DO DPCancelLessonWarn"), "0");
  EXPECT_EQ(Read(kSettings, "DO Current Date"), QString::number(DateValueFromDate(QDate(2027, 2, 3))));
  bool exists = true;
  Read(kSettings, "DO ClassCover AccessKey", &exists);
  EXPECT_FALSE(exists);
  TRegistry all;
  ASSERT_TRUE(all.OpenKey(kSettings, false));
  for (const QString& name : all.GetValueNames()) EXPECT_NE(all.ReadString(name), "k3y-s3cret") << name.toStdString();

  TRegD again;
  EXPECT_EQ(again.fDPReplacementsSortRoomTop, "3. Sort by Room");
  EXPECT_EQ(again.fShowDisplayFields, "101");
  EXPECT_EQ(again.fCurrentDate, DateValueFromDate(QDate(2027, 2, 3)));
  EXPECT_TRUE(again.fTransposeTT);
  EXPECT_FALSE(again.fDPCancelLessonMRCGWarn);
  EXPECT_EQ(again.fDateFormat, 3);
  EXPECT_EQ(again.fClassCoverUsername, "school");
  EXPECT_EQ(again.fClassCoverAccessKey, "k3y-s3cret");
  EXPECT_EQ(again.fDefaultBackupFolder, folder);
  EXPECT_FALSE(again.fShowTeacherCompositesAndClashes);

  // A folder that has gone reads as empty; a date written with a comma still reads.
  QDir(folder).removeRecursively();
  // 46421 is 3 February 2027 counted from 30 December 1899, so the text stands for the day written
  // earlier in the test, now with a comma and a fraction.
  Write(kSettings, "DO Current Date", "46421,0");
  Write(kSettings, "DO Date Format", "x");
  TRegD third;
  EXPECT_EQ(third.fDefaultBackupFolder, "");
  EXPECT_EQ(third.fCurrentDate, 46421);
  EXPECT_EQ(third.fDateFormat, 0);  // no number: the default
  Write(kSettings, "DO Current Date", "soon");
  EXPECT_EQ(TRegD().fCurrentDate, DateValueFromDate(QDate::currentDate()));
}

// The folders are every module's file locations: the daily close writes them only when changed here, so a
// folder chosen in another dialog meanwhile, or one that does not exist yet, stays as stored.
TEST_F(DailySettings, TheFoldersChosenElsewhereSurviveTheDailyClose) {
  const QString before = TestEnvironment::NewTempFolder(), chosen = TestEnvironment::NewTempFolder();
  const QString notYetMade = before + "/not yet made";
  Write(kSettings, "Default timetable folder", notYetMade);
  Write(kSettings, "Default backup folder", before);
  TRegD reg;
  // The stored path does not exist, so the field reads as empty. Writing that empty text back
  // would wipe the path, which is why the check after WriteSettings expects it intact.
  EXPECT_EQ(reg.fDefaultTimetableFolder, "");
  EXPECT_EQ(reg.fDefaultBackupFolder, before);
  Write(kSettings, "Default backup folder", chosen);  // the file-locations dialog
  reg.WriteSettings();
  EXPECT_EQ(Read(kSettings, "Default backup folder"), chosen);
  EXPECT_EQ(Read(kSettings, "Default timetable folder"), notYetMade);

  const QString own = TestEnvironment::NewTempFolder();
  reg.fDefaultBackupFolder = own;  // changed by the daily module itself: written
  reg.WriteSettings();
  EXPECT_EQ(Read(kSettings, "Default backup folder"), own);
  Write(kSettings, "Default backup folder", chosen);
  // The previous write must have made own the folder to compare with. If the object still compared
  // with before, it would take own for a fresh change and overwrite chosen.
  reg.WriteSettings();
  EXPECT_EQ(Read(kSettings, "Default backup folder"), chosen);
}

TEST_F(DailySettings, APlainLegacyAccessKeyIsReadAndMoved) {
  Write(kSettings, "DO ClassCover AccessKey", "plain-key");
  // Constructing the object is enough to move the key: the plain value leaves the registry and the
  // secret store holds it, with no call to WriteSettings.
  TRegD reg;
  EXPECT_EQ(reg.fClassCoverAccessKey, "plain-key");
  bool exists = true;
  Read(kSettings, "DO ClassCover AccessKey", &exists);
  EXPECT_FALSE(exists);
  QString kept;
  EXPECT_TRUE(UnprotectString(SecretName("DO ClassCover AccessKey"), kept));
  EXPECT_EQ(kept, "plain-key");
}

TEST_F(DailySettings, PerTaskNameFormatsWithRepeatedNamesShownWithCodes) {
  TaskTreeDOBuilt = true;
  const QString info = BranchShortNameFromTaskDO(DITeacherAbsenceReasons);
  const QString report = BranchShortNameFromTaskDO(DRTeacherSummary);
  ASSERT_FALSE(info.isEmpty());
  ASSERT_FALSE(report.isEmpty());
  ASSERT_LT(StageNoFromTaskDO(DITeacherAbsenceReasons), 3);
  ASSERT_EQ(StageNoFromTaskDO(DRTeacherSummary), 3);
  // Digits go by position: the first is teachers, the second rooms, the eighth absence reasons.
  // Here all three are 1, the name alone.
  Write(kNameFormats, info, "1100000100000");
  Write(kNameFormats, report, "1100000100000");
  Write(kNameFormats, "No such task", "2222222222222");
  Write(kNameFormats, BranchShortNameFromTaskDO(DITeacherDetails), "0000000000000");  // equals all tasks

  Project->SetModule(DOM);
  CreateTimetableObjects(DOM);
  TAbsenceReasonDOList reasons;
  TEmergencyTeacherDOList emergency;
  // Both reasons share a name and differ in code, as do the two emergency teachers below, so these
  // are the repeats that turn a 1 into a 2.
  reasons.Add(new TAbsenceReasonDO("Ill", "I1", "", true, 1));
  reasons.Add(new TAbsenceReasonDO("Ill", "I2", "", true, 2));
  emergency.Add(new TEmergencyTeacherDO("Relief", "Kay", "", "KR1", "", "", "", "", "", "", "", "", "", "", "", 0, 1));
  emergency.Add(new TEmergencyTeacherDO("Relief", "Kay", "", "KR2", "", "", "", "", "", "", "", "", "", "", "", 0, 2));
  AbsenceReasonDOList = &reasons;
  EmergencyTeacherDOList = &emergency;

  TRegD reg;
  reg.ReadNameFormats();
  // Of the four stored formats two are kept: the unknown name matches no task, and the one for
  // DITeacherDetails equals the all-tasks format.
  EXPECT_EQ(reg.DictionaryNameFormat.size(), 2);
  EXPECT_EQ(reg.DictionaryNameFormat.value(DITeacherAbsenceReasons), "2100000200000");
  EXPECT_EQ(reg.DictionaryNameFormat.value(DRTeacherSummary), "2100000100000");  // reports keep 1
  Project->fTaskDO = DITeacherAbsenceReasons;
  EXPECT_EQ(reg.GetNameFormat(lfTeacherDO), 2);
  EXPECT_EQ(reg.GetNameFormat(lfAbsenceReasonDO), 2);
  EXPECT_EQ(reg.GetNameFormat(lfMeetingDO), 0);

  // Written back: only formats that differ, by branch name.
  reg.SetNameFormat(DITeacherDetails, reg.fNameFormatAllTasks);
  reg.SetNameFormat(DRTeacherSummary, reg.fNameFormatAllTasks);
  reg.WriteNameFormats();
  TRegistry formats;
  ASSERT_TRUE(formats.OpenKey(kNameFormats, false));
  // The key held four values before. Just the one that still differs is left, so WriteNameFormats
  // must also clear out stale names, not merely add its own.
  EXPECT_EQ(formats.GetValueNames(), QStringList{info});
  // Setting the all-tasks format drops the per-task ones too, even 2100000200000, which still
  // differs from the new value.
  reg.SetNameFormatAllTasks("1100000000000");
  EXPECT_TRUE(reg.DictionaryNameFormat.isEmpty());

  // Repeated timetable-teacher names turn the all-tasks teacher digit to name and code.
  TTeacherTDList* teachers = TeacherList();
  ASSERT_TRUE(teachers);
  for (const char* code : {"AL1", "AL2"})
    teachers->AddTeacher(new TTeacherTD("Lee", "Ann", false, false, teachers->Count() + 1, 0, 0, 0, 0, "", "", "", "",
                                        "", "", QString::fromLatin1(code), ""));
  reg.ChangeNameFormatDuplicateTeacherAndRoomNames();
  EXPECT_EQ(reg.fNameFormatAllTasks, "2100000000000");

  // The globals point at lists on this function's stack, so they are cleared before the lists go
  // out of scope.
  AbsenceReasonDOList = nullptr;
  EmergencyTeacherDOList = nullptr;
  FreeTimetableObjects(DOM);
}

}  // namespace
