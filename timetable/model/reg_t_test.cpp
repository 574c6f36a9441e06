/*
 * Checks the settings object against the store behind it. Values are changed on RegT, written, and
 * then compared both as raw stored texts and through a second object that reads them afresh. Other
 * tests set the current task on Project and follow how it selects a name format or a report
 * switch. The last one feeds a small class-code file through a stored path.
 */
#include "timetable/model/reg_t.h"

#include <QFile>
#include <QTextStream>

#include "platform/registry.h"
#include "testing/test_environment.h"
#include "timetable/model/misc_td.h"
#include "timetable/model/model_fixture_test.h"
#include "timetable/model/room_td.h"

namespace {

const QString kSettingsKey = "\\Software\\Marlowick\\Kestrane\\Settings";
const QString kNameFormatKey = "\\Software\\Marlowick\\Kestrane\\NameFormatTD";

QString Stored(const QString& key, const QString& name) {
  TRegistry registry;
  return registry.OpenKey(key, false) && registry.ValueExists(name) ? registry.ReadString(name) : "<none>";
}

// Creates the key if needed. A failed assertion ends only this helper, and the calling test runs
// on.
void Store(const QString& key, const QString& name, const QString& value) {
  TRegistry registry;
  ASSERT_TRUE(registry.OpenKey(key, true));
  registry.WriteString(name, value);
}

using TDSettings = TModelTest;

TEST_F(TDSettings, AFreshUserGetsTheDefaults) {
  EXPECT_FALSE(RegT->fCompressTT);
  EXPECT_TRUE(RegT->fShowClassClashes);
  EXPECT_TRUE(RegT->fTPYardDutyShowHideYDRemainingColumn);
  EXPECT_TRUE(RegT->fIncludeClassesNotInFaculties);
  EXPECT_EQ(RegT->fTRTeacherAllotmentsClassColumns, 6);
  EXPECT_EQ(RegT->fIncludeExcludeShowNameCode, 2);
  EXPECT_EQ(RegT->fAddItemPosition, 1);
  EXPECT_EQ(RegT->fShowDisplayFields, "1111111111111111000");
  EXPECT_EQ(RegT->fNameFormatAllTasks, "0000000000");
  EXPECT_TRUE(RegT->_DictionaryNameFormat.isEmpty());
  // The one checked switch whose value after reading differs from its initializer in the class.
  EXPECT_TRUE(RegT->fWarnStudentOTypeClass);
  EXPECT_FALSE(RegT->fSLSubjectCodesFile);
}

TEST_F(TDSettings, WrittenUnderTheDesignedNamesAndReadBack) {
  RegT->fCompressTT = true;
  RegT->fShowClassClashes = false;
  RegT->fTIClassesInFacultyFreezeUnassignedCol = true;
  RegT->fTRTeacherAllotmentsClassColumns = 9;
  RegT->fShowDisplayFields = "1010";
  RegT->fShowStudentHouse = true;
  RegT->fPreSetClassCodes = true;  // read only: never written
  // Differs from the common "0000000000", so it earns an entry of its own and is stored under the
  // task's name.
  RegT->SetNameFormat(TIClassInformation, "0120000000");
  RegT->SetNameFormat(TRMasterTimetables, "0000000000");  // the same as all tasks: not kept
  RegT->WriteSettings();

  EXPECT_EQ(Stored(kSettingsKey, "TD Compress TT"), "1");
  EXPECT_EQ(Stored(kSettingsKey, "TD Show Class Clashes"), "0");
  EXPECT_EQ(Stored(kSettingsKey, "TD Classes In Faculty Freeze Unassigned Col "), "1");
  EXPECT_EQ(Stored(kSettingsKey, "TD Teacher Allotment Class Columns"), "9");
  EXPECT_EQ(Stored(kSettingsKey, "TD Show Display Fields "), "1010");
  EXPECT_EQ(Stored(kSettingsKey, "TD Show Student House"), "1");
  EXPECT_EQ(Stored(kSettingsKey, "Show Roll Class Code on TT"), "0");
  // The field was set to true above, so a missing value here proves that the write leaves it out.
  EXPECT_EQ(Stored(kSettingsKey, "TD Use Preset Classes"), "<none>");
  EXPECT_EQ(Stored(kSettingsKey, "TD Edit View Timetable OnOff"), "<none>");
  EXPECT_EQ(Stored(kNameFormatKey, "Class Information"), "0120000000");
  EXPECT_EQ(Stored(kNameFormatKey, "Master Timetables"), "<none>");

  Store(kSettingsKey, "TD Merge Doubles", "7");         // any integer but 0 is true
  Store(kSettingsKey, "TD Show Clashes Room TT", "x");  // not an integer: the default
  Store(kSettingsKey, "TD Use BOS Classes", "1");
  Store(kNameFormatKey, "No Such Branch", "2222222222");
  // A second object has only the store to go by, so what it holds has made the full trip through
  // text, together with the values planted just above.
  TRegT read;
  EXPECT_TRUE(read.fCompressTT);
  EXPECT_FALSE(read.fShowClassClashes);
  EXPECT_TRUE(read.fTIClassesInFacultyFreezeUnassignedCol);
  EXPECT_EQ(read.fTRTeacherAllotmentsClassColumns, 9);
  EXPECT_EQ(read.fShowDisplayFields, "1010");
  EXPECT_TRUE(read.fShowStudentHouse);
  EXPECT_TRUE(read.fMergeDoubles);
  EXPECT_FALSE(read.GetMergeDoubles());
  EXPECT_TRUE(read.fTRIndivRoomTTClashes);
  EXPECT_TRUE(read.fBOSClassCode);
  // One entry only: the master timetables' format was never stored, and the planted branch name
  // matches no task.
  ASSERT_EQ(read._DictionaryNameFormat.size(), 1);
  EXPECT_EQ(read._DictionaryNameFormat.value(TIClassInformation), "0120000000");

  // Writing again replaces the whole name-format key.
  read._DictionaryNameFormat.clear();
  read.WriteSettings();
  EXPECT_EQ(Stored(kNameFormatKey, "Class Information"), "<none>");
  EXPECT_EQ(Stored(kNameFormatKey, "No Such Branch"), "<none>");
}

TEST_F(TDSettings, NameFormatOfTheCurrentTask) {
  RegT->SetNameFormat(TIRoomNames, "0120000000");
  Project->fTaskTD = TIRoomNames;
  // In "0120000000" the digits run faculties 0, teachers 1, rooms 2, which gives 2 here and 1 for
  // teachers below.
  EXPECT_EQ(RegT->GetNameFormat(lfRoomTD), 2);
  EXPECT_EQ(RegT->GetNameFormat(lfTeacherTD), 1);
  EXPECT_EQ(RegT->GetNameFormat(lfStudentTD), 0);  // not a kind of the format
  EXPECT_EQ(GetNameFormat(lfTeacherTD), 1);         // the base utilities ask RegT in this module
  Project->fTaskTD = TIDayNames;
  // TIDayNames has no format of its own, so the answer comes from the common text of zeros.
  EXPECT_EQ(RegT->GetNameFormat(lfRoomTD), 0);
  RegT->SetNameFormatAllTasks("0000000021");
  // The entry made for TIRoomNames at the start is gone, although only the common format was set.
  EXPECT_TRUE(RegT->_DictionaryNameFormat.isEmpty());
  // The tenth digit of "0000000021" is 1; the 2 before it belongs to periods.
  EXPECT_EQ(RegT->GetNameFormat(lfYardDutySessionTD), 1);
  EXPECT_EQ(TRegT::GetNameFormatNumberFromListFormat(lfPeriodTD), 9);
}

// Names shown alone must not be ambiguous: with two rooms of one name the room digit "1" becomes "2"
// in the formats of all tasks and of information and processing tasks, not of reports.
TEST_F(TDSettings, DuplicateNamesShowTheirCodes) {
  RoomTDList->Add(new TRoomTD("Lab", 1, 0, 1, "", "", "L1"));
  // The second name differs from the first only in case and must still count as a duplicate.
  RoomTDList->Add(new TRoomTD("lab", 2, 0, 1, "", "", "L2"));
  RegT->fNameFormatAllTasks = "1111111111";
  // These two go straight into the map, past SetNameFormat, to give an information task and a
  // report the same starting text.
  RegT->_DictionaryNameFormat.insert(TIRoomNames, "0010000000");
  RegT->_DictionaryNameFormat.insert(TRRoomTimetables, "0010000000");
  RegT->CheckNameFormatAllTasks();
  // Only the third digit, for rooms, has moved; the other kinds keep their 1.
  EXPECT_EQ(RegT->fNameFormatAllTasks, "1121111111");
  EXPECT_EQ(RegT->_DictionaryNameFormat.value(TIRoomNames), "0020000000");
  EXPECT_EQ(RegT->_DictionaryNameFormat.value(TRRoomTimetables), "0010000000");
  RegT->ChangeNameFormatDuplicateNames(lfPeriodTD);
  EXPECT_EQ(RegT->fNameFormatAllTasks, "1121111121");
}

TEST_F(TDSettings, TaskDependentSwitches) {
  // Only the faculty switch is turned on, so a true answer for another report would mean that the
  // wrong field was read.
  RegT->fAllDaysOnPageFacultyTT = true;
  RegT->fLoadInMinutes = true;
  Project->fTaskTD = TRFacultyTimetables;
  EXPECT_TRUE(RegT->AllDaysOnPageTT());
  Project->fTaskTD = TRMasterTimetables;
  EXPECT_FALSE(RegT->AllDaysOnPageTT());
  Project->fTaskTD = TIRoomNames;
  EXPECT_FALSE(RegT->AllDaysOnPageTT());
  // The switch is on, but minutes cannot be shown while the load minutes are 0; setting them to 40
  // below is enough to turn the answer.
  EXPECT_FALSE(RegT->GetLoadInMinutes());  // the file's load minutes are 0
  MiscTD->fLoadMinutes = 40;
  EXPECT_TRUE(RegT->GetLoadInMinutes());
}

TEST_F(TDSettings, ClassCodeFile) {
  const QString path = TestEnvironment::NewTempFolder() + "/codes.txt";
  {
    // The inner block closes the file at its end, so the text is on disk before the settings
    // object opens the path.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Text));
    // One line for each separator: comma, bar and tab. The line ",x" has nothing before its comma
    // and is expected back whole.
    QTextStream(&file) << "MAT7,Mathematics\n\"ENG7\"|English\n,x\nSCI7\tScience\n";
  }
  // The constructor finds the path in the store and loads the file, with no call from the test.
  Store(kSettingsKey, "TD Class Code File", path);
  TRegT settings;
  ASSERT_TRUE(settings.fSLSubjectCodesFile);
  EXPECT_EQ(*settings.fSLSubjectCodesFile, QStringList({"MAT7", "ENG7", ",x", "SCI7"}));
  // A failed load must leave no list at all, so codes of the earlier file cannot be taken for
  // those of the new one.
  settings.LoadClassCodesFile(path + ".missing");
  EXPECT_FALSE(settings.fSLSubjectCodesFile);
}

}  // namespace
