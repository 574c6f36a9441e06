#include "output/email/email_recipients.h"

#include <gtest/gtest.h>

#include "core/global_values.h"
#include "core/project.h"
#include "daily/model/emergency_teacher_do.h"
#include "daily/model/objects_do.h"
#include "daily/model/reg_d.h"
#include "daily/model/teacher_do.h"
#include "timetable/model/objects_td.h"
#include "timetable/model/teacher_td.h"
#include "ui/dialogs/include_exclude_lists.h"

namespace {

struct TTypesCase {
  TEmailCase c;
  int nameOrder, teacherType;
  TListType recipients, selection1, selection2;
  const char* subject;
};

TEST(EmailRecipients, ListTypesAndSubjectFollowTheTask) {
  const QString label = QStringLiteral("Display:  Teacher Changes Monday 3/2 (Completed)");
  const TTypesCase cases[] = {
      {{SO, SIStudentPreferencesSummary, 7, -1}, 0, 0, ltTeacherSO, ltStudentSO, ltNil, "Student Preferences Summary"},
      {{SO, SIStudentPreferencesSummary, -1, -1}, 0, 0, ltNil, ltNil, ltNil, ""},
      {{SO, SRStudentClassesbyLine, 1, -1}, 2, 0, ltStudentSO, ltLineSO, ltNil,
       "Assigned Classes by Line for [Family Name] [Preferred Name] [Preferred Name]"},
      {{SO, SRStudentsAssignedOption, 0, -1}, 0, 0, ltTeacherSO, ltStudentSO, ltOptionSbSO, "Students Assigned Options"},
      {{TD, TRIndividualTeacherTimetables, 1, -1}, 0, 0, ltTeacherTD, ltNil, ltNil, "Timetable for [First Name] [Family Name]"},
      {{TD, TRStudentTimetables, 2, -1}, 0, 0, ltStudentTD, ltNil, ltNil, "Student Timetable for [First Name] [Family Name]"},
      {{TD, TITeacherNames, 7, -1}, 0, 0, ltTeacherTD, ltNil, ltNil, ""},
      {{TD, TRRollClassClassLists, -1, -1}, 0, 0, ltTeacherTD, ltRollClassTD, ltStudentTD, ""},
      {{DOM, DRTeacherChanges, 0, -1}, 0, 0, ltTeacherDO, ltNil, ltNil, "Teacher Changes Monday 3/2 "},
      {{DOM, DRTeacherTotalsReports, 0, 5}, 0, 1, ltEmergencyTeacherDO, ltEmergencyTeacherDO, ltNil,
       "Individual Teacher Summary - Emergency Teachers"},
      {{DOM, DRTeacherTotalsReports, 0, 3}, 0, 0, ltTeacherDO, ltTeacherDO, ltNil, "Teacher Replacement Details"},
      {{DOM, DRTeacherTotalsReports, 0, 1}, 0, 0, ltNil, ltNil, ltNil, ""},
      {{DOM, DPReassignRooms, -1, -1}, 0, 0, ltStudentDO, ltNil, ltNil, ""},
  };
  for (const TTypesCase& t : cases) {
    SCOPED_TRACE(testing::Message() << "task " << t.c.Task << " button " << t.c.Button);
    const TEmailListTypes types = EmailListTypesFor(t.c, t.nameOrder, t.teacherType, label);
    EXPECT_EQ(types.Recipients, t.recipients);
    EXPECT_EQ(types.Selection1, t.selection1);
    EXPECT_EQ(types.Selection2, t.selection2);
    EXPECT_EQ(types.Subject, QString::fromUtf8(t.subject));
  }
  EXPECT_TRUE(EmailListTypesFor({SO, SIStudentOptionsModule, 0, -1}, 0, 0, label).HideRecipients);
  EXPECT_EQ(EmailKindFor({TD, TRStudentTimetables, 1, -1}, 0), TEmailKind::TeacherTD);
  EXPECT_EQ(EmailKindFor({TD, TRStudentTimetables, 2, -1}, 0), TEmailKind::StudentTD);
  EXPECT_EQ(EmailKindFor({DOM, DRTeacherTotalsReports, 0, 3}, 1), TEmailKind::EmergencyTeacherDO);
  EXPECT_EQ(EmailKindFor({DOM, DRStudentTimetables, 0, -1}, 0), TEmailKind::None);
  EXPECT_EQ(EmailKindFor({DOM, DRTeacherTotalsReports, 0, 2}, 0), TEmailKind::None);
}

class EmailRecipientsDaily : public testing::Test {
protected:
  void SetUp() override {
    Project = new TProject;
    Project->SetModule(DOM);
    CreateTimetableObjects(DOM);
    CreateDailyObjects(DOM);
    for (int i = 0; i < 3; ++i) {
      const QString code = QStringLiteral("T%1").arg(i + 1);
      TeacherDOList->Add(new TTeacherDO("Smith" + code, "Ann", "", code, "", code.toLower() + "@school.test", "", "",
                                        "", "", 0, 0, -1, 0, 0, 0, i + 1, false, false));
    }
    EmergencyTeacherDOList->Add(new TEmergencyTeacherDO("Relief", "Kay", "", "KR1", "", "kay@relief.test", "", "", "",
                                                        "", "", "", "", "", "", 100, 1));
    SLItemIndex = 0;
    GlobalActiveEmail = true;
  }
  void TearDown() override {
    GlobalActiveEmail = false;
    FreeDailyObjects(DOM);
    FreeTimetableObjects(DOM);
    FreeRegD();
    delete Project;
    Project = nullptr;
  }
};

// Blocks go to their teacher by name or code, emergency teachers first; an unknown teacher's block is
// filed under 0 with an empty name, and lines before the first teacher are dropped.
TEST_F(EmailRecipientsDaily, TeacherChangesSplitIntoOneBlockPerTeacher) {
  using namespace EmailRecipients;
  Project->fTaskDO = DRTeacherChanges;
  const QString byName = "Teacher: " + TeacherDOList->Items(1)->GetName();
  SelectTeacherChanges(QStringList{"Teacher Changes", "Teacher: T2", "P1 Maths", "P3 Art", "Teacher: KR1", "P2 Relief",
                                   "Teacher: Nobody", "P4", byName, "P6 Music"});
  ASSERT_EQ(TeacherChangesSortKeys, (QList<int>{0, 2, 10001}));
  EXPECT_EQ(TeacherChanges[2], (QStringList{"Teacher: T2\rP1 Maths\rP3 Art", byName + "\rP6 Music"}));
  EXPECT_EQ(TeacherChanges[10001], QStringList{"Teacher: KR1\rP2 Relief"});
  EXPECT_EQ(TeacherChanges[0], QStringList{"Teacher: Nobody\rP4"});
  EXPECT_EQ(EmailListSl, (QStringList{"T2", ""}));
  EXPECT_EQ(EmailListSlEmergencyTeacher, QStringList{"KR1"});

  // The run: the chosen teachers, then the chosen emergency teachers; an empty name keeps its place.
  QStringList notSelected;
  PrepareEmailList(notSelected);
  ASSERT_EQ(GlobalEmailsCount, 3);
  EXPECT_EQ(emailList[0], TeacherDOList->Items(1));
  EXPECT_EQ(emailList[1], nullptr);
  EXPECT_EQ(emailList[2], EmergencyTeacherDOList->Items(0));
  EXPECT_EQ(GetEmail(emailList[2]), "kay@relief.test");
  EXPECT_TRUE(notSelected.isEmpty());

  SelectTeacherChanges(QStringList{"No teacher line", "P1"});
  EXPECT_TRUE(TeacherChanges.empty());
  EXPECT_TRUE(EmailListSl.isEmpty());
  EXPECT_TRUE(EmailListSlEmergencyTeacher.isEmpty());
}

// A task chosen by name starts with every record of the list; a task with no kind mails no one.
TEST_F(EmailRecipientsDaily, ByNameStartsWithEveryTeacher) {
  using namespace EmailRecipients;
  Project->fTaskDO = DITeacherDetails;  // chosen by name: every teacher to start with
  InitalEmailForm();
  SetUpEmailSelection();
  ASSERT_EQ(EmailListSl.size(), 3);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(EmailListSl[i], TeacherDOList->Items(i)->NameFormat(SLItemIndex));
  EXPECT_EQ(Labels.SelectList, "Teachers selected: All (3)");

  Project->fTaskDO = DPTeachersAbsent;  // no e-mail of its own from the supplementary list
  InitalEmailForm();
  EXPECT_EQ(SelectedList, ltNil);
  EXPECT_EQ(EmailKind(), TEmailKind::None);
  EXPECT_EQ(GetEmail(TeacherDOList->Items(0)), "");
}

}  // namespace
