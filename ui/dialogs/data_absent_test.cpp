/*
 * Checks the prerequisite tests and their messages by comparing whole strings, with the global
 * Project and ModelFacts as input. Each test builds its model up step by step, so a later
 * expectation depends on the records added above it. Timetable tasks go mostly through MessageFor,
 * while options and daily tasks set the Project fields and call the functions directly. The
 * fixture keeps a copy of ModelFacts, because some tests replace its functions.
 */
#include <gtest/gtest.h>

#include "core/model_facts.h"
#include "ui/frame/task_tree_td.h"
#include "timetable/model/model_fixture_test.h"
#include "timetable/model/student_file_td.h"
#include "timetable/model/student_td.h"
#include "ui/dialogs/data_absent.h"

namespace {

// Ends in a space because the task label follows at once; the messages expected without it start
// with a space of their own.
const QString kLeadIn = "The relevant prerequisite data is not present in a previous task: ";

class DataAbsent : public TModelTest {
protected:
  void SetUp() override {
    TModelTest::SetUp();
    // Without a timetable file name IfDataAbsentTD returns false, and every MessageFor call would
    // give an empty string.
    Project->fFileTD = "School.tdf9";
    fSavedFacts = ModelFacts;
  }
  void TearDown() override {
    ModelFacts = fSavedFacts;  // the facts the models installed at start-up, for the tests that follow
    TModelTest::TearDown();
  }
  TModelFacts fSavedFacts;
  // An empty result stands for "nothing absent", so one comparison covers both the test and its
  // message. The task stays set in Project after the call.
  QString MessageFor(TTaskTD task) {
    Project->fTaskTD = task;
    return IfDataAbsentTD() ? DataAbsentMessageTD() : QString();
  }
};

TEST_F(DataAbsent, TimetableTasksNameWhereTheDataIsEntered) {
  EXPECT_EQ(MessageFor(TIPeriodDetails), kLeadIn + BranchLabelFromTaskTD(TIDayNames));
  EXPECT_EQ(MessageFor(TIMeetings), kLeadIn + "[4A] Teacher Names");
  MakeCycle(1, 2);
  EXPECT_EQ(MessageFor(TIPeriodDetails), "");

  TRollClassTD* seven = RollClass("7A");
  ClassGroup(seven, 1, 4);
  EXPECT_EQ(MessageFor(TIGroupsSameColour),
            " Two or more groups need to be entered in [7A] Class Information for this listing to be relevant.");
  // One roll class is too few for the clash matrix, even with class groups.
  EXPECT_EQ(MessageFor(TPClashMatrix), kLeadIn + BranchLabelFromTaskTD(TIRollClassNames));
  // Two roll classes are enough for the clash matrix, yet TPMatch3rdRC still reports them as
  // missing.
  RollClass("7B");
  EXPECT_EQ(MessageFor(TPClashMatrix), "");
  EXPECT_EQ(MessageFor(TPMatch3rdRC), kLeadIn + BranchLabelFromTaskTD(TIRollClassNames));
  // The first missing of rooms, roll classes and class groups.
  EXPECT_EQ(MessageFor(TPRoomAllocations), kLeadIn + BranchLabelFromTaskTD(TIRoomNames));
  // The room is the last missing piece: the roll classes and the class group were added further
  // up.
  Room("R1");
  EXPECT_EQ(MessageFor(TPRoomAllocations), "");
  EXPECT_EQ(MessageFor(TISameTeacher), kLeadIn + BranchLabelFromTaskTD(TITeacherNames));
  // With a teacher present the same task moves on to its next requirement, the faculty tags.
  Teacher("AB");
  EXPECT_EQ(MessageFor(TISameTeacher), " No classes have a faculty tag in [7A] Class Information.");
  // Tasks without a test never report absent data.
  EXPECT_EQ(MessageFor(TRPublishHistory), "");
}

TEST_F(DataAbsent, LinkedStudentFilesDecideTheStudentTasks) {
  TRollClassTD* seven = RollClass("7A");
  ClassGroup(seven, 1, 4);
  EXPECT_EQ(MessageFor(TIStudentsToClasses), kLeadIn + BranchLabelFromTaskTD(TIStudentFiles));
  StudentFileTDList->Add(new TStudentFileTD("Options 2026.sof9", "", "", "", 1));
  StudentFileTDList->Add(new TStudentFileTD("Options 2027.sof9", "", "", "", 2));
  // Only the first of the two files is marked present. Together with one student that satisfies
  // TIStudentsToClasses, but TRStudentClassesAllocations still names the student files.
  StudentFileTDList->Item(0)->fFilePresent = true;
  StudentTDList->Add(new TStudentTD("Smith", "Sam", "", "", "S1", "", "", "", "", "", "", "", "", "", "", "", "", 1));
  EXPECT_EQ(MessageFor(TIStudentsToClasses), "");
  EXPECT_EQ(MessageFor(TRStudentClassesAllocations), kLeadIn + BranchLabelFromTaskTD(TIStudentFiles));
  EXPECT_EQ(MessageFor(TIStudentsToBands), kLeadIn + BranchLabelFromTaskTD(TIBands));
}

TEST_F(DataAbsent, NoFileNoAbsenceAndTheHomePageAlwaysAbsent) {
  Project->fFileTD.clear();
  // This task reports absent data on the empty model of the first test, so the false result here
  // comes from the cleared file name.
  Project->fTaskTD = TIPeriodDetails;
  EXPECT_FALSE(IfDataAbsentTD());
  EXPECT_FALSE(IfDataAbsentSO());
  EXPECT_FALSE(IfDataAbsentDO());
  Project->SetModule(HP);
  EXPECT_TRUE(IfDataAbsent());
}

TEST_F(DataAbsent, OptionsAndDailyTasks) {
  Project->SetModule(SO);
  Project->fFileSO = "Options.sof9";
  Project->fTaskSO = SRStudentTimetables;
  Project->fFileSOTD = "Old.tdfx";
  EXPECT_TRUE(IfDataAbsentSO());
  EXPECT_EQ(DataAbsentMessageSO(), QString::fromUtf8(" A Timetable file must be linked to view this data (refer to "
                                                     "the Home Page \u2013 Timetable File\u2026)."));
  // The .tdfx name above counted as no timetable file; this one passes although its extension is
  // in capitals.
  Project->fFileSOTD = "New.TDF9";
  EXPECT_FALSE(IfDataAbsentSO());
  Project->fTaskSO = SIStudentPreferencesSummary;
  // The fact is a replaceable function, so three students can be reported without building any;
  // the message then names the option details.
  ModelFacts.fStudentsSO = [] { return 3; };
  EXPECT_EQ(DataAbsentMessageSO(), kLeadIn + "[3] Option Details");

  Project->SetModule(DOM);
  Project->fFileDO = "Daily.dof9";
  Project->fTaskDO = DPStudentActivities;
  ModelFacts.fAbsenceReasonsDO = [] { return 1; };
  EXPECT_TRUE(IfDataAbsentDO());
  EXPECT_EQ(DataAbsentMessageDO(), kLeadIn + "[4] Lesson Cancellation Reasons");
  Project->fTaskDO = DPAllocateTeacherReplacements;
  EXPECT_EQ(DataAbsentMessageDO(), " There are no teacher replacements required today.");
  // The task is unchanged; this fact alone turns the absence off.
  ModelFacts.fTeacherOrStudentActivityThisDay = [] { return true; };
  EXPECT_FALSE(IfDataAbsentDO());
}

}  // namespace
