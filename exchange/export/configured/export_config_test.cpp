// The configured export settings stored and read back, and what a failed write leaves behind.
#include "exchange/export/configured/export_config.h"

#include <gtest/gtest.h>

#include "exchange/export/configured/configured_export_fixture_test.h"
#include "platform/registry.h"

namespace {

// The trailing backslash lets Stored and Write append a section name directly, including a nested
// one such as "Configurations\\Non Flat Files".
const QString kRoot = QStringLiteral("\\Software\\Marlowick\\Kestrane\\Export\\ExportConfig\\");

// ASSERT_NE returns from this helper only, not from the test that called it, so after an unknown
// label the test carries on with the field left out.
void Include(int AKind, int ASetting, const QString& ALabel, int AOrder, int ANulls = 0) {
  TFieldSetting* setting = TEC::FindObjectFromNumber(AKind)->Setting(ASetting);
  TFieldRecord* record = setting->FieldRecordObjFromFieldName(ALabel);
  ASSERT_NE(record, nullptr) << ALabel.toStdString();
  record->fOrderNo = AOrder;
  record->fNoNullFields = ANulls;
  // Both the count and the list order follow from fOrderNo, so they are redone after it changes.
  // Without the sort, Record(0) would not be the field in place 1, which Labels relies on.
  setting->ResetNoFieldsIncluded();
  setting->SortList();
}

// Reads the records in their present order, so on a sorted setting the first ACount labels are the
// included fields by place. ACount is not checked against the length of the list.
QStringList Labels(int AKind, int ASetting, int ACount) {
  QStringList labels;
  TFieldSetting* setting = TEC::FindObjectFromNumber(AKind)->Setting(ASetting);
  for (int i = 0; i < ACount; ++i) labels << setting->Record(i)->fFieldName;
  return labels;
}

QString Stored(const QString& AKey, const QString& AName) {
  TRegistry reg;
  return reg.OpenKey(kRoot + AKey, false) && reg.ValueExists(AName) ? reg.ReadString(AName) : QStringLiteral("<none>");
}

// Puts raw text under the root, past the save code, so that a test can feed the load entries which
// a save would not write.
void Write(const QString& AKey, const QString& AName, const QString& AValue) {
  TRegistry reg;
  reg.OpenKey(kRoot + AKey, true);
  reg.WriteString(AName, AValue);
}

// Destroys and recreates the objects before loading, so the fields and settings seen afterwards
// come from the store and not from what the test had set in memory.
void Reload() {
  DestroyObjects();
  CreateObjects();
  LoadExportSettings();
}

// Two settings: "Office" (tab, no quotes) and "Board (v2.1)".
void MakeTwoSettings() {
  // The count, the list of names and the number of CreateFieldSettingObj calls are set separately
  // and must agree. Settings are numbered from 1, so "Board (v2.1)" at list index 1 is setting 2,
  // and Setting(2) exists only after the second call.
  NoSettings = 2;
  *slSettingNames = QStringList{"Office", "Board (v2.1)"};
  TEC::CreateFieldSettingObj();
  TEC::CreateFieldSettingObj();
  InitialiseSettingsIncluded();
  SettingCurrent = "Board (v2.1)";
  SettingNumber = 2;
  // Places the last name ahead of the code, the reverse of their order in the field list, so a
  // reload that lost the places would show up in Labels.
  Include(1, 1, "Student Last Name", 1, 2);
  Include(1, 1, "Student Code", 2);
  Include(2, 2, "Roll Class Code + Class Code", 1, 3);
  Include(6, 2, "Unavailable (U)*", 1);
  Include(4, 2, "Top Row (+ band)", 1);
  // Changes setting 1 alone for all kinds. Setting 2 keeps its defaults, which lets the tests see
  // that the two are stored apart.
  for (int kind = 1; kind <= kExportKinds; ++kind) {
    TFieldSetting* office = TEC::FindObjectFromNumber(kind)->Setting(1);
    office->fInvertedCommas = false;
    office->fDelimiter = 1;
  }
  ECTeacherDuty->Setting(2)->fFileName = "Duties.csv";
  ExportOtherDetails.SpareFields[0] = "SCH01";
  // The blanks at both ends must survive the store, so a trim anywhere on the way would fail the
  // comparison after Reload.
  ExportOtherDetails.SpareFields[3] = " edge ";
  ExportOtherDetails.TeacherNFF = "Staff";
  ExportOtherDetails.StudentNFFType = 2;
}

}  // namespace

// Loading follows creation because LoadExportSettings fills the objects that CreateObjects made.
// Tests that change the store afterwards call Reload to go through the same steps again.
class ExportConfig : public testing::Test {
protected:
  void SetUp() override {
    CreateObjects();
    LoadExportSettings();
  }
  void TearDown() override { DestroyObjects(); }
};

// The field count doubles as the index of the last label because labels are read from index 1: for
// kind 1, at(1) is "Student Code" and at(23) is "Export Spare Field 4".
TEST_F(ExportConfig, TheKindsHaveTheirFieldListsFileNamesAndSections) {
  const struct {
    int kind, fields;
    const char *heading, *section, *file, *first, *last;
  } cases[] = {
      {1, 23, "Student Details", "Student Detail", "StudentDetail.txt", "Student Code", "Export Spare Field 4"},
      {2, 55, "Student Courses", "Student Course", "StudentCourse.txt", "Student Code", "Export Spare Field 4"},
      {3, 64, "Student Timetables", "Student Timetable", "StudentTimetable.txt", "Student Code", "Export Spare Field 4"},
      {4, 55, "Timetable Details", "Timetable", "Timetable.txt", "Day Code", "Export Spare Field 4"},
      {5, 18, "Teacher Details", "Teacher Detail", "TeacherDetail.txt", "Teacher Code", "Export Spare Field 4"},
      {6, 25, "Teacher Duty", "Teacher Duty", "TeacherDuty.txt", "Teacher Code", "Export Spare Field 4"},
      {7, 11, "Class Details", "Class Detail", "ClassDetail.txt", "Subject Code", "Export Spare Field 4"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    TEC* ec = TEC::FindObjectFromNumber(c.kind);
    EXPECT_EQ(ec->NoFields(), c.fields);
    EXPECT_EQ(ec->fFieldNamesArray.at(1), c.first);
    EXPECT_EQ(ec->fFieldNamesArray.at(c.fields), c.last);
    EXPECT_EQ(FindKindHeadingFromNumber(c.kind), c.heading);
    EXPECT_EQ(FindSectionNameFromNumber(c.kind), c.section);
    EXPECT_EQ(FindFileNameDefaultFromNumber(c.kind), c.file);
  }
  // Positions the builders and the stored values depend on.
  EXPECT_EQ(ECStudentTimetables->fFieldNamesArray.at(45), "Room Name");
  EXPECT_EQ(ECStudentTimetables->fFieldNamesArray.at(46), "Site Number");
  EXPECT_EQ(ECStudentCourses->fFieldNamesArray.at(46), "BOS Student Code");
  EXPECT_EQ(ECTimetableDetails->fFieldNamesArray.at(44), "Top Row (+ band)");
  EXPECT_EQ(ECTeacherDuty->fFieldNamesArray.at(15), "Unavailable (U)*");
  EXPECT_EQ(ECTeacherDetails->fFieldNamesArray.at(11), "School Name");
  // Numbers just outside 1 to 7 fall back to the Student Details object instead of null, while the
  // default file name for 8 is empty.
  EXPECT_EQ(TEC::FindObjectFromNumber(0), ECStudentDetails);
  EXPECT_EQ(TEC::FindObjectFromNumber(8), ECStudentDetails);
  EXPECT_TRUE(FindFileNameDefaultFromNumber(8).isEmpty());
}

TEST_F(ExportConfig, NothingStoredGivesNoSettingsAndStoredCountsWithoutNamesGetDefaults) {
  EXPECT_EQ(NoSettings, 0);
  EXPECT_EQ(SettingNumber, 0);
  EXPECT_TRUE(SettingCurrent.isEmpty());
  EXPECT_TRUE(ECClassDetails->ListFieldSettings.empty());
  EXPECT_FALSE(FindIfFieldIncludedAll());

  // Three settings are counted but only the first is named, so the load has to make up "My Setting
  // 2" and "My Setting 3".
  Write("Configurations", "Number Used", "3");
  Write("Configurations", "Configure No 1", "Main");
  Write("Configurations", "Last Used", "main");
  Write("Student Detail", "Gender", "2,0");
  Write("Student Detail", "Student Code", " 1, ,x,4,7");
  Write("Student Detail", "Not A Label", "1,1,1");
  // Null counts go to the included fields of setting 1 in place order: "Student Code" in place 1
  // gets 5, and "Gender" in place 2 gets 0 because "abc" is no number.
  Write("Dud Fields 1", "Student Detail", "5,abc");
  // This delimiter does not survive the load: setting 2 comes back with 0.
  Write("File Names 2", "Delimiter", "7");
  Reload();
  EXPECT_EQ(NoSettings, 3);
  EXPECT_EQ(*slSettingNames, QStringList({"Main", "My Setting 2", "My Setting 3"}));
  EXPECT_EQ(SettingNumber, 1);  // the last used name found ignoring case
  // One entry for each setting. Setting 1 loads with two placed fields and its entry is still 0,
  // so the text is not a count of those fields.
  EXPECT_EQ(SettingsNoIncluded, "0,0,0");
  // "2,0" over three settings: place 2, excluded, excluded (no entry). " 1, ,x,4,7": 1, then "x" excluded,
  // then 4; the entry beyond the third setting is ignored.
  EXPECT_EQ(ECStudentDetails->Setting(1)->FieldRecordObjFromFieldName("Gender")->fOrderNo, 2);
  EXPECT_EQ(ECStudentDetails->Setting(2)->FieldRecordObjFromFieldName("Gender")->fOrderNo, 99);
  EXPECT_EQ(ECStudentDetails->Setting(3)->FieldRecordObjFromFieldName("Gender")->fOrderNo, 99);
  EXPECT_EQ(ECStudentDetails->Setting(2)->FieldRecordObjFromFieldName("Student Code")->fOrderNo, 99);
  EXPECT_EQ(ECStudentDetails->Setting(3)->FieldRecordObjFromFieldName("Student Code")->fOrderNo, 4);
  EXPECT_EQ(Labels(1, 1, 2), QStringList({"Student Code", "Gender"}));
  EXPECT_EQ(ECStudentDetails->Setting(1)->Record(0)->fNoNullFields, 5);
  EXPECT_EQ(ECStudentDetails->Setting(1)->Record(1)->fNoNullFields, 0);
  EXPECT_EQ(ECStudentDetails->Setting(2)->fDelimiter, 0);
  EXPECT_TRUE(ECStudentDetails->Setting(2)->fInvertedCommas);
  EXPECT_EQ(ECTeacherDuty->Setting(3)->fFileName, "TeacherDuty.txt");
}

// Included fields come by place, the rest by field number. With field 5 in place 1 and field 2 in
// place 2, the first six records are 5, 2, 1, 3, 4, 6.
TEST_F(ExportConfig, TheSortedListPutsIncludedFieldsFirstInPlaceOrder) {
  NoSettings = 1;
  TEC::CreateFieldSettingObj();
  Include(5, 1, "Teacher Last Name", 1);  // field 5
  Include(5, 1, "Teacher Name", 2);       // field 2
  TFieldSetting* setting = ECTeacherDetails->Setting(1);
  EXPECT_EQ(setting->GetNoFieldsIncluded(), 2);
  QList<int> numbers;
  for (int i = 0; i < 6; ++i) numbers << setting->Record(i)->fFieldNo;
  EXPECT_EQ(numbers, QList<int>({5, 2, 1, 3, 4, 6}));
}

TEST_F(ExportConfig, SettingsSavedAreReadBackWithEveryDetail) {
  MakeTwoSettings();
  ECStudentDetails->Setting(1)->FieldRecordObjFromFieldName("Gender")->fNoNullFields = 4;  // excluded: not kept
  ASSERT_TRUE(SaveExportFileSpecs());
  // Names with blanks, "+", "*", brackets and dots go through the store's escaping.
  EXPECT_EQ(Stored("Student Course", "Roll Class Code + Class Code"), "0,1");
  // One entry per setting: 0 for setting 1, where the field is excluded, and place 1 for setting
  // 2. An excluded field is held as 99 in memory but written as 0.
  EXPECT_EQ(Stored("Teacher Duty", "Unavailable (U)*"), "0,1");
  EXPECT_EQ(Stored("Configurations", "Configure No 2"), "Board (v2.1)");
  // Holds one null count per included field in place order: 2 for "Student Last Name", 0 for
  // "Student Code". The 4 set on the excluded "Gender" has no entry.
  EXPECT_EQ(Stored("Dud Fields 1", "Student Detail"), "2,0");
  EXPECT_EQ(Stored("File Names 1", "Add Inverted Commas"), "0");

  Reload();
  EXPECT_EQ(NoSettings, 2);
  EXPECT_EQ(*slSettingNames, QStringList({"Office", "Board (v2.1)"}));
  EXPECT_EQ(SettingCurrent, "Board (v2.1)");
  EXPECT_EQ(SettingNumber, 2);
  EXPECT_EQ(Labels(1, 1, 2), QStringList({"Student Last Name", "Student Code"}));
  EXPECT_EQ(ECStudentDetails->Setting(1)->GetNoFieldsIncluded(), 2);
  EXPECT_EQ(ECStudentDetails->Setting(1)->Record(0)->fNoNullFields, 2);
  EXPECT_EQ(ECStudentDetails->Setting(1)->FieldRecordObjFromFieldName("Gender")->fNoNullFields, 0);
  // Setting 2 was given no student detail fields, so a count above 0 here would mean that places
  // had leaked across from setting 1.
  EXPECT_EQ(ECStudentDetails->Setting(2)->GetNoFieldsIncluded(), 0);
  EXPECT_EQ(Labels(2, 2, 1), QStringList({"Roll Class Code + Class Code"}));
  EXPECT_EQ(ECStudentCourses->Setting(2)->Record(0)->fNoNullFields, 3);
  EXPECT_EQ(Labels(4, 2, 1), QStringList({"Top Row (+ band)"}));
  EXPECT_EQ(ECTeacherDuty->Setting(2)->FieldRecordObjFromFieldName("Unavailable (U)*")->fOrderNo, 1);
  for (int kind = 1; kind <= kExportKinds; ++kind) {
    EXPECT_FALSE(TEC::FindObjectFromNumber(kind)->Setting(1)->fInvertedCommas);
    EXPECT_EQ(TEC::FindObjectFromNumber(kind)->Setting(1)->fDelimiter, 1);
    EXPECT_TRUE(TEC::FindObjectFromNumber(kind)->Setting(2)->fInvertedCommas);
  }
  EXPECT_EQ(ECTeacherDuty->Setting(2)->fFileName, "Duties.csv");
  EXPECT_EQ(ECTeacherDuty->Setting(1)->fFileName, "TeacherDuty.txt");
  EXPECT_EQ(ExportOtherDetails.SpareFields[0], "SCH01");
  EXPECT_EQ(ExportOtherDetails.SpareFields[3], " edge ");
  EXPECT_EQ(ExportOtherDetails.TeacherNFF, "Staff");
  EXPECT_EQ(ExportOtherDetails.StudentNFFType, 2);
}

TEST_F(ExportConfig, SavingRemovesWhatNoSettingUsesAndKeepsTheOtherKeys) {
  MakeTwoSettings();
  ASSERT_TRUE(SaveExportFileSpecs());
  // Planted by hand under a section the save writes, to show that a value matching no field label
  // is removed by the next save.
  Write("Student Detail", "Old Label", "1,1");
  {
    TRegistry reg;
    // This key is the parent of ExportConfig, one level above kRoot, so the value stands for data
    // that a save must leave alone.
    reg.OpenKey("\\Software\\Marlowick\\Kestrane\\Export", true);
    reg.WriteString("Export Delimiter", "2");
  }

  // The second setting goes; the first stays current.
  for (int kind = 1; kind <= kExportKinds; ++kind) TEC::FindObjectFromNumber(kind)->ListFieldSettings.pop_back();
  // The count, names and current setting are cut down by hand to match the shortened lists, as the
  // save is given all of them as its input.
  NoSettings = 1;
  slSettingNames->removeLast();
  SettingCurrent = "Office";
  SettingNumber = 1;
  ASSERT_TRUE(SaveExportFileSpecs());
  EXPECT_EQ(Stored("Configurations", "Configure No 2"), "<none>");
  EXPECT_EQ(Stored("File Names 2", "Delimiter"), "<none>");
  EXPECT_EQ(Stored("Dud Fields 2", "Student Detail"), "<none>");
  EXPECT_EQ(Stored("Student Detail", "Old Label"), "<none>");
  // With one setting left the entry shrinks from "0,1" to "0": the label stays, and only the place
  // for the removed setting goes.
  EXPECT_EQ(Stored("Student Course", "Roll Class Code + Class Code"), "0");
  EXPECT_EQ(Stored("Configurations\\Non Flat Files", "Teacher Filename"), "Staff");
  TRegistry reg;
  ASSERT_TRUE(reg.OpenKey("\\Software\\Marlowick\\Kestrane\\Export", false));
  EXPECT_EQ(reg.ReadString("Export Delimiter"), "2");

  // No settings at all: the count 0, no current name, every label empty.
  for (int kind = 1; kind <= kExportKinds; ++kind) TEC::FindObjectFromNumber(kind)->ListFieldSettings.clear();
  NoSettings = 0;
  slSettingNames->clear();
  SettingCurrent.clear();
  ASSERT_TRUE(SaveExportFileSpecs());
  EXPECT_EQ(Stored("Configurations", "Number Used"), "0");
  EXPECT_EQ(Stored("Configurations", "Last Used"), "");
  EXPECT_EQ(Stored("Class Detail", "Export Spare Field 4"), "");
  EXPECT_EQ(Stored("File Names 1", "Delimiter"), "<none>");
}

TEST_F(ExportConfig, AFailedWriteIsReportedAndTheStoreKeepsTheLastGoodSave) {
  MakeTwoSettings();
  ASSERT_TRUE(SaveExportFileSpecs());
  for (int kind = 1; kind <= kExportKinds; ++kind) TEC::FindObjectFromNumber(kind)->ListFieldSettings.clear();
  NoSettings = 0;
  slSettingNames->clear();
  // Three empty settings with new names differ from the saved two in count, names and fields, so
  // even a partly written save would be noticed after the reload.
  TEC::CreateFieldSettingObj();
  TEC::CreateFieldSettingObj();
  TEC::CreateFieldSettingObj();
  NoSettings = 3;
  *slSettingNames = QStringList{"A new one", "And another", "A third"};
  SettingCurrent = "A third";
  {
    TStoreWriteFailure failure;
    // If the failure were not in force, the save would replace the good data and the later checks
    // would mean nothing, so the test stops here.
    ASSERT_TRUE(failure.Active());
    EXPECT_FALSE(SaveExportFileSpecs());
  }
  WithCopyOfStore([] {
    // Memory still holds the three unsaved settings, so the store can be judged only after they
    // are thrown away and loaded anew.
    Reload();
    EXPECT_EQ(*slSettingNames, QStringList({"Office", "Board (v2.1)"}));
    EXPECT_EQ(SettingCurrent, "Board (v2.1)");
    EXPECT_EQ(Labels(1, 1, 2), QStringList({"Student Last Name", "Student Code"}));
    EXPECT_EQ(ECTeacherDuty->Setting(2)->fFileName, "Duties.csv");
  });
}
