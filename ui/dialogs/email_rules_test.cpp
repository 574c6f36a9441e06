#include "ui/dialogs/email_rules.h"

#include <gtest/gtest.h>

#include "core/global_values.h"
#include "core/project.h"

namespace {

struct TRuleCase {
  TEmailCase c;
  bool students;    // IfEmailSOTDinSO
  bool byName;      // chosen by name
  bool fullReport;  // with the daily new-page setting 0
  bool noReport;
};

TEmailCase SOCase(TTaskSO t, int b) { return {SO, t, b, -1}; }
TEmailCase TDCase(TTaskTD t, int b) { return {TD, t, b, -1}; }
TEmailCase DOCase(TTaskDO t, int b, int tab = -1) { return {DOM, t, b, tab}; }

TEST(EmailRules, TasksDecideRecipientsChoiceAndReport) {
  const TRuleCase cases[] = {
      // The preferences summary: button 7 mails chosen teachers the full report, 8 each student his own.
      {SOCase(SIStudentPreferencesSummary, 7), false, true, true, false},
      {SOCase(SIStudentPreferencesSummary, 8), true, false, false, false},
      // From the supplementary list: teachers through the included flags.
      {SOCase(SIStudentPreferencesSummary, -1), false, false, false, false},
      {SOCase(SIStudentNames, 7), true, false, false, true},
      {SOCase(SRStudentTimetables, 0), false, true, true, false},
      {SOCase(SRStudentTimetables, 1), true, false, false, false},
      // Chosen by name, yet every teacher gets a report of his own.
      {SOCase(SRStudentsAllOptions, 0), false, true, false, false},
      {SOCase(SRGridReport, -1), false, false, false, false},
      {SOCase(SROptionsAssignedtoStudents, 1), true, false, false, false},
      {TDCase(TRIndividualTeacherTimetables, 0), true, true, true, false},
      {TDCase(TRIndividualTeacherTimetables, 1), true, false, false, false},
      {TDCase(TRStudentTimetables, 1), true, true, true, false},
      {TDCase(TRStudentTimetables, 2), true, false, false, false},
      {TDCase(TRYardDutyTimetable, 0), true, true, true, false},
      {TDCase(TITeacherNames, 7), true, false, false, true},
      {TDCase(TIStudentList, 0), true, false, false, true},
      {TDCase(TRRURTimetables, -1), true, false, false, false},
      {DOCase(DITeacherDetails, 3), true, true, false, true},
      {DOCase(DIStudentList, 1), true, false, false, true},
      {DOCase(DPReassignRooms, -1), true, true, false, false},
      {DOCase(DRTeacherChanges, 0), true, true, true, false},
      {DOCase(DRBulletinPreview, 1), true, true, true, false},
      {DOCase(DRTeacherTotalsReports, 0, 3), true, true, true, false},
      {DOCase(DRTeacherTotalsReports, 0, 5), true, true, true, false},
      {DOCase(DRTeacherTotalsReports, 0, 2), true, false, false, false},
      {{HP, 0, 0, -1}, true, false, false, false},
  };
  for (const TRuleCase& r : cases) {
    SCOPED_TRACE(testing::Message() << "module " << int(r.c.Module) << " task " << r.c.Task << " button " << r.c.Button
                                    << " tab " << r.c.Tab);
    EXPECT_EQ(IfEmailSOTDinSOFor(r.c), r.students);
    EXPECT_EQ(EmailChosenByNameFor(r.c), r.byName);
    EXPECT_EQ(EmailFullReportFor(r.c, 0), r.fullReport);
    EXPECT_EQ(EmailWithoutAttachmentFor(r.c), r.noReport);
  }
  // A page per teacher gives each teacher his own changes.
  EXPECT_FALSE(EmailFullReportFor(DOCase(DRTeacherChanges, 0), 1));
}

// The "Select Names" dialog outside the e-mail form always works on the included flags.
TEST(EmailRules, NamesAreChosenOnlyWhileTheFormIsOpen) {
  Project = new TProject;
  Project->SetModule(TD);
  Project->fTaskTD = TRIndividualTeacherTimetables;
  emainButtonIndex = 0;
  EXPECT_FALSE(FindIfTaskSelectionDoNotEffectMainList());
  GlobalActiveEmail = true;
  EXPECT_TRUE(FindIfTaskSelectionDoNotEffectMainList());
  emainButtonIndex = 1;
  EXPECT_FALSE(FindIfTaskSelectionDoNotEffectMainList());
  GlobalActiveEmail = false;
  emainButtonIndex = 0;
  delete Project;
  Project = nullptr;
}

}  // namespace
