/*
 * Tests core routines with the hook table at its defaults and then with entries of the test's own.
 * The fixture swaps in a fresh table and a new Project before each test and undoes both
 * afterwards, so entries set by one test do not reach the next. The tests choose a module and a
 * task on Project and compare the answers of routines that go through the hooks.
 */
#include "core/frame_hooks.h"

#include <gtest/gtest.h>

#include "core/base_lists.h"
#include "core/project.h"
#include "core/system_services.h"
#include "core/the_number.h"
#include "testing/scripted_responder.h"

namespace {

// The program's hooks are set aside while a test runs with the defaults of a frame that is absent.
class AbsentFrame : public testing::Test {
protected:
  void SetUp() override {
    // A full copy, taken before the table is reset, so that TearDown can put back whatever was
    // installed.
    fInstalled = FrameHooks();
    FrameHooks() = TFrameHooks();
    Project = new TProject;
  }
  void TearDown() override {
    delete Project;
    // Cleared so that the global does not point at the deleted object.
    Project = nullptr;
    FrameHooks() = fInstalled;
  }
  TFrameHooks fInstalled;
};

TEST_F(AbsentFrame, EveryEntryAnswersAsIfThePartWereMissing) {
  const TFrameHooks& hooks = FrameHooks();
  EXPECT_EQ(hooks.GetAsg(), nullptr);
  EXPECT_FALSE(hooks.GetAsgEditMode());
  EXPECT_EQ(hooks.SecondFormTabIndex(), -1);
  EXPECT_EQ(hooks.SecondFormTabCount(), 0);
  EXPECT_EQ(hooks.HeaderRadioGroupIndex(), -1);
  EXPECT_EQ(hooks.BranchNameFromTask(true), "");
  EXPECT_EQ(hooks.NotesF(), nullptr);
  EXPECT_EQ(hooks.GetHomePageForm(), nullptr);
  EXPECT_EQ(hooks.BaseList(lnTeacherTD), nullptr);
  EXPECT_EQ(hooks.GetNameFormat(TD, lfTeacherTD), 0);
  EXPECT_EQ(hooks.StudentDisplaySettings(SO), nullptr);
  EXPECT_EQ(hooks.StudentCountTD(), 0);
}

TEST_F(AbsentFrame, CoreRoutinesFallBackToTheirAbsentAnswers) {
  Project->SetModule(TD);
  Project->fTaskTD = TITeacherNames;
  EXPECT_EQ(ListNumberTypeSelectFromTask(), lnTeacherTD);  // the fixed tables stay in core
  EXPECT_EQ(BaseListTask(), nullptr);
  EXPECT_EQ(GetTheNumber(lnTeacherTD), 1);
  EXPECT_EQ(GetNameFormat(lfTeacherTD), 0);
  EXPECT_FALSE(Project->ShowStudentCode());
  Project->fTaskTD = TRAllClassLists;
  EXPECT_FALSE(Project->FindIfTaskHasStudentsInSuppList());
  Project->fTaskTD = TIAutoStaff;
  EXPECT_FALSE(Project->FindIfTaskUsesMemo());  // no second form, so not on its last tab
  EXPECT_EQ(FindQVFolder("Corvelle folder", "/old", true), "");
  EXPECT_TRUE(Responder().Requests().isEmpty());
}

TEST_F(AbsentFrame, AnInstalledEntryIsWhatCoreReaches) {
  Project->SetModule(TD);
  int tabs = 3;
  // The lambda refers to the local, so the later change to 4 is seen without installing it again:
  // index 2 is the last of three tabs but not of four.
  FrameHooks().SecondFormTabCount = [&] { return tabs; };
  FrameHooks().SecondFormTabIndex = [&] { return 2; };
  Project->fTaskTD = TIAutoStaff;
  EXPECT_TRUE(Project->FindIfTaskUsesMemo());
  tabs = 4;
  EXPECT_FALSE(Project->FindIfTaskUsesMemo());
  FrameHooks().StudentCountTD = [] { return 1; };
  Project->fTaskTD = TRAllClassLists;
  EXPECT_TRUE(Project->FindIfTaskHasStudentsInSuppList());
}

}  // namespace
