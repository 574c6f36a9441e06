/*
 * Exercises the current number kept per list kind, the tables that map list types to numbers,
 * sorts and formats, and the picker choices kept in the registry. The fixture tests run on real
 * timetable lists: SetUp builds them, a test fills one and then sets and reads numbers through the
 * free functions or TheNumberList. The plain tests build the Project and settings objects they
 * need and take them down again. Nearly everything involved is a global pointer, so a test that
 * leaves one set changes what the next test sees.
 */
#include "core/the_number.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include "core/base_name_list.h"
#include "core/text_utils.h"
#include "daily/model/period_yard_duty_session_do.h"
#include "timetable/model/period_yard_duty_session_td.h"
#include "daily/model/reg_d.h"
#include "options/model/option_so.h"
#include "options/model/reg_s.h"
#include "platform/registry.h"
#include "core/project.h"
#include "core/reg_core.h"
#include "core/reg_g.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/objects_td.h"
#include "timetable/model/reg_t.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/teacher_td.h"
#include "testing/list_dictionaries_for_tests.h"

namespace {

TEST(ListKinds, MapsOfListTypes) {
  // The row list type shares the number of lnOptionSbSO instead of using lnOptionRwSO, so matching
  // names are no guide to this mapping.
  EXPECT_EQ(ListNumberFromListType(ltOptionRwSO), lnOptionSbSO);
  EXPECT_EQ(ListTypeStr(ltRollClassNoBand), "");
  EXPECT_EQ(ListTypeStr(ltCancelReasonDO), "Lesson Cancellation Reason");
  EXPECT_EQ(ListTypeStr(ltPeriodYardDutySessionDO), "Period and Yard Duty Sessions");
  EXPECT_EQ(ListSortFromListType(ltRoomSiteNoTD), lsRoomSO);
  EXPECT_EQ(GetListFormatFromListType(ltFacultyGroupTD), lfFacultyGroupTd);
  EXPECT_EQ(GetListFormatFromListType(ltMRCGTD), lfNil);
  // A list type may have no current number at all; the map then answers lnNil.
  EXPECT_EQ(ListNumberFromListType(ltUnscheduledDutyQV), lnNil);
  EXPECT_EQ(ListTypeStr(ltRoomQV), "Room");
  EXPECT_EQ(ListSortFromListType(ltRoomQV), lsroomQV);
  // Ordinals are the stored format.
  EXPECT_EQ(int(lnEmergencyTeacherQAacute), 53);
  // An enumerator inserted ahead of this one would shift it to 62 and make stored numbers point at
  // the wrong kind.
  EXPECT_EQ(int(lnStudentActivityQV), 61);
  EXPECT_EQ(int(lsRollClassQV), 35);
  EXPECT_EQ(int(lfRoomAvailabilityReasonQV), 54);
  EXPECT_EQ(int(ltUnscheduledDutyQV), 100);
}

// The timetable module's lists, with the teachers standing for the list of a kind.
class CurrentNumbers : public testing::Test {
protected:
  // Project has to exist and be in module TD before the timetable lists are created.
  void SetUp() override {
    Project = new TProject;
    Project->SetModule(TD);
    CreateObjectsTD();
    // Ownership moves to fRooms before the global is cleared, so the room list is still freed,
    // when the fixture object is destroyed after TearDown.
    fRooms.reset(RoomTDList);  // rooms: a kind whose list cannot be read
    RoomTDList = nullptr;
  }
  // Project is deleted last, so it is still there while the lists and the number object are freed.
  void TearDown() override {
    FreeObjectsTD();
    FreeTheNumberObject();
    delete Project;
    Project = nullptr;
  }
  void Fill(TBaseNameList& list, int n) {
    for (int i = 1; i <= n; ++i) {
      fRecords.push_back(std::make_unique<TBaseName>("N" + QString::number(i), "C" + QString::number(i), "", i));
      list.Add(fRecords.back().get());
    }
  }
  // The texts end in 1 to n, so a teacher can be told by its number. The list gets raw pointers
  // and the fixture keeps none of them.
  void FillTeachers(int n) {
    for (int i = 1; i <= n; ++i)
      TeacherTDList->AddTeacher(new TTeacherTD("F" + QString::number(i), "A", false, false, i, 0, 0, 0, 0, "", "", "",
                                               "", "", "", "T" + QString::number(i), ""));
  }
  std::vector<std::unique_ptr<TBaseName>> fRecords;
  std::unique_ptr<TRoomTDList> fRooms;
};

TEST_F(CurrentNumbers, ReadNumbersAreBroughtWithinTheList) {
  EXPECT_EQ(GetTheNumber(lnTeacherTD), 0);  // no teachers: a stored 0 stays
  FillTeachers(12);
  EXPECT_EQ(GetTheNumber(lnTeacherTD), 1);
  EXPECT_EQ(TheNumberList->Entry(lnTeacherTD)->fTheNumber, 1);  // and is stored
  // The member setter stores 15 unchecked. Reading brings it down to the 12 teachers present, and
  // the object is Item(11) because numbers count from 1 and items from 0.
  TheNumberList->SetTheNumber(15, lnTeacherTD);
  EXPECT_EQ(GetTheNumber(lnTeacherTD), 12);
  EXPECT_EQ(TheNumberList->GetTheObject(lnTeacherTD), TeacherTDList->Item(11));
  EXPECT_EQ(GetTheNumber(lnRoomTD), 1);  // no list to read: 1, nothing stored
  EXPECT_EQ(TheNumberList->Entry(lnRoomTD)->fTheNumber, 0);
  EXPECT_EQ(TheNumberList->GetTheObject(lnRoomTD), nullptr);
  EXPECT_EQ(GetTheNumber(lnNil), 1);
}

// The free function drops a number outside 1 to 12 instead of clamping it. Had 13 and then 0 been
// stored, the read would give 1; it gives 5.
TEST_F(CurrentNumbers, TheGuardedSetterIgnoresNumbersOutsideTheList) {
  FillTeachers(12);
  SetTheNumber(5, lnTeacherTD);
  SetTheNumber(13, lnTeacherTD);
  SetTheNumber(0, lnTeacherTD);
  EXPECT_EQ(GetTheNumber(lnTeacherTD), 5);
  // These kinds have no entry, so setting 3 on lnDaySO has no effect and reading it falls back to
  // 1.
  EXPECT_EQ(TheNumberList->Entry(lnDaySO), nullptr);
  EXPECT_EQ(TheNumberList->Entry(lnMRCGQV), nullptr);
  TheNumberList->SetTheNumber(3, lnDaySO);
  EXPECT_EQ(GetTheNumber(lnDaySO), 1);
  // A second creation keeps the numbers.
  CreateTheNumberObject();
  EXPECT_EQ(GetTheNumber(lnTeacherTD), 5);
}

TEST_F(CurrentNumbers, TheDaysTimelineIsCountedInTheDailyList) {
  TPeriodYardDutySessionDODAYList day;
  TPeriodYardDutySessionTD entries[3] = {{nullptr, nullptr}, {nullptr, nullptr}, {nullptr, nullptr}};
  // Three entries make 3 the highest number accepted; the 4 below is dropped and 3 stays.
  for (TPeriodYardDutySessionTD& entry : entries) day.Add(&entry);
  PeriodYardDutySessionDODAYList = &day;
  SetTheNumber(3, lnPeriodYardDutySessionDayDO);
  EXPECT_EQ(GetTheNumber(lnPeriodYardDutySessionDayDO), 3);
  SetTheNumber(4, lnPeriodYardDutySessionDayDO);
  EXPECT_EQ(GetTheNumber(lnPeriodYardDutySessionDayDO), 3);
  // The global points at a local list, so it must be cleared before that list goes out of scope.
  PeriodYardDutySessionDODAYList = nullptr;
}

TEST_F(CurrentNumbers, OptionGroupsCarryTheirSubAndRowAlong) {
  // Remembered so that TearDown runs in the same module as SetUp did.
  const TModule module = Project->GetModule();
  Project->SetModule(SO);
  // All three lists must exist before a row is added, because adding a row also fills the other
  // two.
  OptionRwSOList = new TOptionRwSOList;
  OptionSbSOList = new TOptionSbSOList;
  OptionGrSOList = new TOptionGrSOList;
  for (const char* code : {"R1", "R2"})
    OptionRwSOList->Add(new TOptionRwSO(code, code, "", "B", "", "", 1, 1, 0, OptionRwSOList->Count() + 1, false,
                                        false));
  ASSERT_EQ(OptionGrSOList->Count(), 2);  // each with its sub-grid option and lesson-1 group
  // The effect runs one way, from group to sub-grid option to row. Group 2 moves both others to 2,
  // while sub-grid option 1 moves the row to 1 and leaves the group at 2.
  SetTheNumber(2, lnOptionGrSO);
  EXPECT_EQ(GetTheNumber(lnOptionSbSO), 2);
  EXPECT_EQ(GetTheNumber(lnOptionRwSO), 2);
  SetTheNumber(1, lnOptionSbSO);
  EXPECT_EQ(GetTheNumber(lnOptionRwSO), 1);
  EXPECT_EQ(GetTheNumber(lnOptionGrSO), 2);
  // Deleted in the reverse order of creation, then nulled because the pointers outlive the test.
  delete OptionGrSOList;
  delete OptionSbSOList;
  delete OptionRwSOList;
  OptionGrSOList = nullptr;
  OptionSbSOList = nullptr;
  OptionRwSOList = nullptr;
  Project->SetModule(module);
}

TEST_F(CurrentNumbers, ANewRollClassClearsACurrentClassOfAnotherRollClass) {
  auto* r7 = new TRollClassTD("7A", "7A", "", "", 1);
  auto* r8 = new TRollClassTD("8A", "8A", "", "", 2);
  RollClassTDList->Add(r7);
  RollClassTDList->Add(r8);
  // The class group hangs on r7, which makes 7A the roll class of the class added to it.
  auto* classGroup = new TClassGroupTD(r7, 1, 0, 100, 0, 0, 0, 2, 1, "", "");
  ClassGroupTDList->Add(classGroup);
  TClassTD* c = classGroup->AddClass(nullptr, nullptr, "", 1, 0, nullptr, nullptr);
  TheClassTDObj = c;
  SetTheNumber(1, lnRollClassTD);
  EXPECT_EQ(TheClassTDObj, c);  // its own roll class
  SetTheNumber(3, lnRollClassTD);  // outside the list: nothing changes
  EXPECT_EQ(TheClassTDObj, c);
  // Number 2 is 8A, while the current class belongs to 7A, so keeping it would leave the two
  // selections contradicting each other.
  SetTheNumber(2, lnRollClassTD);
  EXPECT_EQ(TheClassTDObj, nullptr);
}

// Follows the choices through a full round: registry to dictionaries, a change in memory, back to
// the registry, and a second read.
TEST(PickerChoices, ReadWithDefaultsAndWrittenBack) {
  {
    TRegistry registry;
    ASSERT_TRUE(registry.OpenKey("\\Software\\Marlowick\\Kestrane\\ListFormats", true));
    registry.WriteString("lfTeacherTD", "name");
    registry.WriteString("lfRoomTD", "1");
    registry.WriteString("lfGroupTD", "2");
    // The value name ends in TD although the enumerator it feeds ends in Td; the 1 expected below
    // shows that the two are paired.
    registry.WriteString("lfFacultyGroupTD", "1");
  }
  ListNameFormatDictionaryReadSettings();
  EXPECT_EQ(GetListNameFormatValueFromListNameFormat(lfTeacherTD), 2);  // not a number
  EXPECT_EQ(GetListNameFormatValueFromListNameFormat(lfRoomTD), 1);
  EXPECT_EQ(GetListNameFormatValueFromListNameFormat(lfRollClassTD), 0);  // missing: 0 for roll classes
  EXPECT_EQ(GetListNameFormatValueFromListNameFormat(lfMeetingTD), 2);    // missing: 2
  EXPECT_EQ(GetListNameFormatValueFromListNameFormat(lfGroupTD), 0);      // never read
  EXPECT_EQ(GetListNameFormatValueFromListNameFormat(lfFacultyGroupTd), 1);
  EXPECT_EQ(GetListNameFormatValueFromListNameFormat(lfTeacherQV), 0);    // not kept
  EXPECT_EQ(GetListNameFormatValueFromListType(ltRoomFreeTD), 1);

  ListSortDictionaryReadSettings();
  EXPECT_TRUE(ListSortDictionary->contains(lsMRCGTD));
  EXPECT_FALSE(ListSortDictionary->contains(lsTeacherQV));
  // Both new values differ from what was read, false for the sort and 2 for the teachers, so the
  // second read can only find them if they were written.
  ListSortDictionary->insert(lsMRCGTD, true);
  ListNameFormatDictionary->insert(lfTeacherTD, 1);
  ListNameFormatDictionaryWriteSettings();
  ListSortDictionaryWriteSettings();
  // Writing also frees the dictionaries, so they must be read again before a choice is looked up.
  EXPECT_EQ(ListNameFormatDictionary, nullptr);
  EXPECT_EQ(ListSortDictionary, nullptr);

  TRegCore settings;  // reads both again
  EXPECT_TRUE(ListSortDictionary->value(lsMRCGTD));
  EXPECT_FALSE(ListSortDictionary->value(lsTeacherTD));
  EXPECT_EQ(GetListNameFormatValueFromListNameFormat(lfTeacherTD), 1);
  TRegistry registry;
  ASSERT_TRUE(registry.OpenKey("\\Software\\Marlowick\\Kestrane\\ListSorts", false));
  // Sort choices are stored as the texts "1" and "0", and an untouched one is written too.
  EXPECT_EQ(registry.ReadString("lsMRCGTD"), "1");
  EXPECT_EQ(registry.ReadString("lsStudentDO"), "0");
  settings.WriteRegistry();
  FreeListDictionaries();
}

TEST(PickerChoices, TheViewerStartsWithNamesAndCodes) {
  Project = new TProject;
  // The module must be QV before the number object is created, since the format choices checked
  // below depend on it.
  Project->SetModule(QV);
  CreateTheNumberObject();
  EXPECT_EQ(GetListNameFormatValueFromListNameFormat(lfTeacherQV), 2);
  EXPECT_EQ(GetListNameFormatValueFromListNameFormat(lfMeetingQV), 2);
  EXPECT_EQ(GetListNameFormatValueFromListNameFormat(lfYardDutyAreaQV), 0);
  FreeTheNumberObject();
  // Deleted separately and nulled, so that a later test does not start with the viewer's choices.
  delete ListNameFormatDictionary;
  ListNameFormatDictionary = nullptr;
  delete Project;
  Project = nullptr;
}

TEST(ModuleNameFormats, EachModuleAsksItsOwnSettings) {
  Project = new TProject;
  EXPECT_EQ(GetNameFormat(lfTeacherTD), 0);  // home page
  Project->SetModule(SO);
  EXPECT_EQ(GetNameFormat(lfTeacherSO), 0);  // no options settings yet
  RegS = new TRegS;
  // A kind's format is the digit at its own place. The task string below has its only 2 in front,
  // so options use the first digit: 1 here, and 2 once the current task is SIOptionDetails, whose
  // own string then goes first.
  RegS->fNameFormatAllTasks = "12012000";
  RegS->_DictionaryNameFormat.insert(SIOptionDetails, "20000000");
  EXPECT_EQ(GetNameFormat(lfOptionSO), 1);
  EXPECT_EQ(GetNameFormat(lfLineSO), 2);
  EXPECT_EQ(GetNameFormat(lfStudentSO), 0);
  Project->fTaskSO = SIOptionDetails;
  EXPECT_EQ(GetNameFormat(lfOptionSO), 2);
  EXPECT_EQ(GetNameFormatFromListType(ltOptionSbSO), 2);

  Project->SetModule(DOM);
  RegD()->fNameFormatAllTasks = "21";
  EXPECT_EQ(GetNameFormat(lfTeacherDO), 2);
  EXPECT_EQ(GetNameFormat(lfRoomDO), 1);
  EXPECT_EQ(GetNameFormat(lfMeetingDO), 0);  // beyond the end of the digits

  Project->SetModule(QV);
  RegG = new TRegG;
  // The string holds only 1 and 2, so the 0 expected for meetings and unscheduled duties cannot
  // come from a digit.
  RegG->fNameFormatAllTasks = "12121212121";
  EXPECT_EQ(GetNameFormat(lfEmergencyTeacherQV), 2);
  EXPECT_EQ(GetNameFormat(lfStudentActivityQV), 1);
  EXPECT_EQ(GetNameFormat(lfMeetingQV), 0);
  EXPECT_EQ(GetNameFormat(lfUnscheduledDutyQV), 0);

  Project->SetModule(TD);
  EXPECT_EQ(GetNameFormat(lfTeacherTD), 0);
  RegT = new TRegT;
  // With the same digit thirty times over, the check does not depend on the place of the teacher
  // digit.
  RegT->fNameFormatAllTasks = QString(30, '1');
  EXPECT_EQ(GetNameFormat(lfTeacherTD), 1);
  delete RegT;
  RegT = nullptr;
  delete RegS;
  RegS = nullptr;
  delete RegG;
  RegG = nullptr;
  FreeRegD();
  delete Project;
  Project = nullptr;
}

TEST(ModuleNameFormats, OptionPairsInTheCurrentFormat) {
  Project = new TProject;
  Project->SetModule(SO);
  RegS = new TRegS;
  struct Case { QString digits; QString option; };
  // For the pair "MA,Maths", 0 shows the part before the comma, 1 the part after it, and 2 both,
  // with the second part first.
  const Case cases[] = {{"000", "MA"}, {"101", "Maths"}, {"202", "Maths / MA"}};
  for (const Case& c : cases) {
    RegS->fNameFormatAllTasks = c.digits;
    EXPECT_EQ(getNameListFormat("MA,Maths"), c.option) << c.digits.toStdString();
  }
  RegS->fNameFormatAllTasks = "221";
  // Equal parts are shown once, so format 2 gives "MA" and not "MA / MA".
  EXPECT_EQ(getNameListFormat("MA,MA"), "MA");
  delete RegS;
  RegS = nullptr;
  delete Project;
  Project = nullptr;
}

}  // namespace
