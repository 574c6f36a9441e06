/*
 * Checks the lists a daily file carries: reasons, reminder notes, files used, bulletins and
 * unsupervised classes. The fixture creates the daily and viewer modules' objects side by side, so
 * a test can switch the project's module and see which list the shared functions return. Timetable
 * objects are not part of the fixture; the one test that needs them creates and frees them itself.
 */
#include "daily/model/reason_do.h"

#include <gtest/gtest.h>

#include "core/project.h"
#include "daily/model/file_lists_do.h"
#include "daily/model/objects_do.h"
#include "daily/model/reg_d.h"
#include "testing/test_environment.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/objects_td.h"
#include "timetable/model/roll_class_td.h"

namespace {

class DailyFileLists : public testing::Test {
protected:
  void SetUp() override {
    Project = new TProject;
    Project->SetModule(DOM);
    CreateDailyObjects(DOM);
    CreateDailyObjects(QV);
  }
  // The settings object is freed too, so a name format set by one test does not carry over into
  // the next.
  void TearDown() override {
    FreeDailyObjects(QV);
    FreeDailyObjects(DOM);
    FreeRegD();
    delete Project;
    Project = nullptr;
  }
};

TEST_F(DailyFileLists, ReasonsTheirCodesFormatsAndModules) {
  auto* ill = new TAbsenceReasonDO("Illness", "", "", true, 1);
  auto* leave = new TAbsenceReasonDO("Leave", "LV", "", false, 2);
  AbsenceReasonDOList->Add(ill);
  AbsenceReasonDOList->Add(leave);
  EXPECT_EQ(ill->GetCode(), "Illnss");  // no code: the name without its vowels
  // An empty GUID was passed in, so the record must have been given one of its own.
  EXPECT_FALSE(ill->GetGuid().isEmpty());
  EXPECT_TRUE(TAbsenceReasonDO::GetCounted(ill));
  EXPECT_FALSE(TAbsenceReasonDO::GetCounted(leave));
  EXPECT_FALSE(TAbsenceReasonDO::GetCounted(nullptr));
  EXPECT_EQ(AbsenceReasonDOObj(2), leave);
  EXPECT_EQ(AbsenceReasonDOObj(0), nullptr);
  EXPECT_EQ(AbsenceReasonDOObj(3), nullptr);
  EXPECT_EQ(AbsenceReasonList(), AbsenceReasonDOList);

  // Absence reasons take the eighth digit. There 1 shows the name alone and 2 shows the name with
  // the code.
  RegD()->fNameFormatAllTasks = "0000000100000";  // absence reasons by name
  EXPECT_EQ(leave->NameListFormat(), "Leave");
  RegD()->fNameFormatAllTasks = "0000000200000";
  EXPECT_EQ(leave->NameListFormat(), "Leave / LV");
  Project->SetModule(TD);
  EXPECT_EQ(leave->NameListFormat(), "");  // no daily kind in the timetable module
  EXPECT_EQ(AbsenceReasonList(), AbsenceReasonQVList);
  EXPECT_EQ(CancelReasonList(), CancelReasonQVList);
  Project->SetModule(DOM);

  auto* room = new TRoomAvailabilityReasonDO("Painting", "PT", "", 1);
  RoomAvailabilityReasonDOList->Add(room);
  EXPECT_EQ(RoomAvailabilityDOObj(1), room);
  // The cancellation list exists but is empty, so even order number 1 is outside it.
  EXPECT_EQ(CancelReasonDOObj(1), nullptr);
}

TEST_F(DailyFileLists, ReminderNotesAreKeptInDateOrder) {
  // An empty text or a date of 0 is refused, and the list stays as it was.
  EXPECT_FALSE(AddReminderNoteDO("", 46430));
  EXPECT_FALSE(AddReminderNoteDO("Staff meeting", 0));
  EXPECT_EQ(ReminderNoteDOList->Count(), 0);
  ASSERT_TRUE(AddReminderNoteDO("Sports day", 46430));
  ASSERT_TRUE(AddReminderNoteDO("Excursion", 46440));
  ASSERT_TRUE(AddReminderNoteDO("Second on sports day", 46430));
  ASSERT_TRUE(AddReminderNoteDO("Earliest", 46400));
  // The dates are added as 46430, 46440, 46430, 46400. The last one added must come first and
  // 46440 must end up last; the order of the two notes of equal date is left open.
  QStringList notices;
  for (int i = 0; i < ReminderNoteDOList->Count(); ++i) notices << ReminderNoteDOList->Item(i)->fNotice;
  EXPECT_EQ(notices.first(), "Earliest");
  EXPECT_EQ(notices.last(), "Excursion");
  // Order numbers follow the date order, not the order of adding: the note added fourth has number
  // 1.
  EXPECT_EQ(ReminderNoteDOObj(1)->GetOrderNo(), 1);
  EXPECT_EQ(ReminderNoteDOObj(4)->GetOrderNo(), 4);
  EXPECT_EQ(ReminderNoteDOObj(1)->GetName(), ReminderNoteDOObj(1)->GetCode());
  TReminderNoteDO::SetNotice(nullptr, "x");  // a missing note is no failure
}

TEST_F(DailyFileLists, FilesUsedAndBulletins) {
  const QString folder = TestEnvironment::NewTempFolder();
  // The first path is the folder itself, which exists; the other two name files that were not
  // created. That is what the availability checks below rely on.
  FileUsedDOList->Add(new TFileUsedDO(folder, "", "T", 1, 2, 1));
  FileUsedDOList->Add(new TFileUsedDO(folder + "/Other.dof9", "", "S", 1, 2, 2));
  FileUsedDOList->Add(new TFileUsedDO(folder + "/More.dof9", "", "T", 1, 2, 3));
  EXPECT_EQ(FileUsedDOList->TeacherFileCount(), 2);
  EXPECT_EQ(FileUsedDOList->StudentFileCount(), 1);
  EXPECT_TRUE(FileUsedDOList->IfFileInList(folder + "/Other.dof9"));
  // The same path in another case does not count as listed.
  EXPECT_FALSE(FileUsedDOList->IfFileInList(folder + "/other.dof9"));
  EXPECT_TRUE(static_cast<TFileUsedDO*>(FileUsedDOList->Items(0))->IsAvailable());
  EXPECT_FALSE(static_cast<TFileUsedDO*>(FileUsedDOList->Items(1))->IsAvailable());

  BulletinDOList->Add(new TBulletinDO(true, false, "News", "news.txt", ""));
  EXPECT_EQ(BulletinDOList->First()->fGuid.size(), 38);
  EXPECT_EQ(BulletinList(), BulletinDOList);
  Project->SetModule(QV);
  EXPECT_EQ(BulletinList(), BulletinQVList);
  EXPECT_EQ(UnsupervisedClassList(), UnsupervisedClassQVList);
}

TEST_F(DailyFileLists, UnsupervisedClassesMatchByClassNameAndRollClass) {
  CreateTimetableObjects(DOM);
  // Each call makes a new roll class and class name even for a code used before, so the two
  // lessons with "MA" share a code but not a class name object.
  auto lesson = [](const QString& rollCode, const QString& nameCode) {
    auto* rollClass = new TRollClassTD(rollCode, rollCode, "", "", RollClassList()->Count() + 1);
    RollClassList()->Add(rollClass);
    auto* className = new TClassNameTD(nameCode, nameCode, nameCode, nameCode, "", "", "", "", "", nullptr,
                                       ClassNameList()->Count() + 1);
    ClassNameList()->Add(className);
    auto* classGroup = new TClassGroupTD(rollClass, ClassGroupList()->Count() + 1, 0, 100, 0, 0, 0, 1, 1, "", "");
    ClassGroupList()->Add(classGroup);
    return classGroup->AddClass(nullptr, nullptr, "", 1, 0, nullptr, className);
  };
  TClassTD* listed = lesson("7A", "MA");
  TClassTD* sameNameOtherRoll = lesson("7B", "MA");
  TClassTD* other = lesson("7A", "EN");
  UnsupervisedClassDOList->Add(listed);
  // Name and roll class must both agree: "MA" in 7B fails on the roll class, "EN" in 7A on the
  // name. A missing list contains nothing.
  EXPECT_TRUE(TUnsupervisedClassDOList::ContainsClass(UnsupervisedClassDOList, listed, nullptr));
  EXPECT_FALSE(TUnsupervisedClassDOList::ContainsClass(UnsupervisedClassDOList, sameNameOtherRoll, nullptr));
  EXPECT_FALSE(TUnsupervisedClassDOList::ContainsClass(UnsupervisedClassDOList, other, nullptr));
  EXPECT_FALSE(TUnsupervisedClassDOList::ContainsClass(nullptr, listed, nullptr));
  // Clearing comes before the timetable is freed, so the list is not left pointing at freed
  // classes.
  UnsupervisedClassDOList->Clear();  // the timetable's classes are not freed with it
  FreeTimetableObjects(DOM);
}

}  // namespace
