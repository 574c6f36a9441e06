// The written check of the allocations on the sample school: its sections with "      Nil" where
// nothing is found, clashes made on the copy reported under their period in the designed pair order,
// and the note on classes that have a faculty but no teacher.
#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <algorithm>

#include "core/messages.h"
#include "files/xml/timetable/sample_task_fixture_test.h"
#include "timetable/analysis/analysis_setup.h"
#include "timetable/analysis/analysis_state.h"
#include "timetable/analysis/group_clash_array.h"
#include "timetable/lists/check_entries_td.h"
#include "timetable/lookahead/allocations_setup.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/day_td.h"
#include "timetable/model/faculty_td.h"
#include "timetable/model/group_clash_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/meeting_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/task_branches_td.h"
#include "timetable/model/misc_td.h"
#include "timetable/model/teacher_td.h"

namespace {

using CheckAllocationsTask = TSampleTaskTest;

QStringList Report(bool blocking = false) {
  EXPECT_TRUE(AnalysisTablesSetUp(blocking, false));
  AllocationsSetup();
  QStringList sl;
  CheckEntriesReport(sl, blocking);
  return sl;
}

// The clash report's reasons for two groups, sorted.
QStringList PairReasons(TGroupTD* a, TGroupTD* b) {
  QStringList sl;
  ClashMatrixReportForGroupClashTD(sl, GroupClashTDList->ObjectFromGroups(a, b), true);
  sl.sort();
  return sl;
}

// The lines between a heading and the next empty line.
QStringList Section(const QStringList& sl, const QString& heading) {
  const int at = int(sl.indexOf(heading));
  if (at < 0) return {"<no section>"};
  QStringList lines;
  for (int i = at + 1; i < sl.size() && !sl[i].isEmpty(); ++i) lines << sl[i];
  return lines;
}

TEST_F(CheckAllocationsTask, TheSampleGivesItsSectionsWithNilWhereNothingIsFound) {
  const QStringList sl = Report();
  ASSERT_GE(sl.size(), 3);
  EXPECT_EQ(sl[0], "CHECK SUITABILITY OF ALLOCATIONS");
  EXPECT_EQ(sl[1], "");
  EXPECT_EQ(sl[2], "REPORT OF CLASHES THAT EXIST BEFORE ANY TIMETABLE EDITS ARE DONE");
  EXPECT_EQ(Section(sl, "ROOM USAGE RECORDS WHERE THE NUMBER OF AVAILABLE ROOMS HAVE BEEN EXCEEDED"),
            QStringList{"      Nil"});
  EXPECT_EQ(Section(sl, "LOADINGS"), QStringList{"      Nil"});
  // No bands and one site in the sample: neither section is written.
  EXPECT_FALSE(sl.contains("INFEASIBLE ALLOCATIONS WITH BANDS"));
  EXPECT_FALSE(sl.contains("MOVEMENT BETWEEN SITES WHEN MOVING NOT DEFINED"));
  // The spread sections follow the loadings; the balance parts only in a cycle of more than nine days.
  EXPECT_GT(sl.indexOf("ALLOCATION SPREAD (Groups)"), sl.indexOf("LOADINGS"));
  EXPECT_GT(sl.indexOf("ALLOCATION SPREAD (Colours)"), sl.indexOf("ALLOCATION SPREAD (Groups)"));
  EXPECT_EQ(sl.contains("BALANCE BETWEEN 2 HALVES OF THE CYCLE (Groups)"), DayTDList->Count() > 9);
  for (const QString& line : sl) {
    const QString bare = QString(line).remove(" (Groups)").remove(" (Colours)");  // the spread headings' kinds
    EXPECT_TRUE(line.isEmpty() || line.startsWith("      ") || bare == bare.toUpper()) << line.toStdString();
  }

  const QStringList blocked = Report(true);
  ASSERT_GE(blocked.size(), 3);
  EXPECT_EQ(blocked[0], "CHECK SUITABILITY OF BLOCKED ALLOCATIONS");
  EXPECT_EQ(blocked[2], "REPORT OF CLASHES");
}

TEST_F(CheckAllocationsTask, TheTaskShowsTheReportInTheMemoAndLeavesTheNotesAlone) {
  slNotesClear();
  slNotesAdd("gathered by other work");
  Show(TPCheckAllocations);
  // The memo as the display fills it for the task (the harness has no memo form).
  QPlainTextEdit memo;
  TheListMemoTD(&memo);
  EXPECT_TRUE(memo.toPlainText().startsWith("CHECK SUITABILITY OF ALLOCATIONS\n\nREPORT OF CLASHES"))
      << memo.toPlainText().left(200).toStdString();
  ASSERT_TRUE(slNotes);
  EXPECT_EQ(*slNotes, QStringList{"gathered by other work"});
}

// Three groups that clash pairwise, held alone in the first period: the lines of that period are the
// report lines of (a, b), (a, c), (b, c) in that order, each sorted, room usage lines left out.
TEST_F(CheckAllocationsTask, ThreeGroupsInOneColumnGiveThePairWalksLinesInOrder) {
  ASSERT_TRUE(AnalysisTablesSetUp(false, false));
  const int groups = GroupTDList->Count();
  const auto reasons = PairReasons;
  QList<TGroupTD*> three;
  for (int a = 0; a < groups && three.isEmpty(); ++a)
    for (int b = a + 1; b < groups && three.isEmpty(); ++b)
      for (int c = b + 1; c < groups && three.isEmpty(); ++c) {
        TGroupTD* ga = GroupTDObj(a + 1);
        TGroupTD* gb = GroupTDObj(b + 1);
        TGroupTD* gc = GroupTDObj(c + 1);
        if (!reasons(ga, gb).isEmpty() && !reasons(ga, gc).isEmpty() && !reasons(gb, gc).isEmpty()) three = {ga, gb, gc};
      }
  ASSERT_EQ(three.size(), 3) << "the sample has three groups that clash pairwise";
  TPeriodTD* first = PeriodTDList->ItemAs<TPeriodTD>(0);
  for (TGroupTD* group : GroupTDList->Records()) group->DeletePeriodObjAllocated(first);
  // Given in reverse: the walk follows the group numbers, not the order of allocation.
  for (int i = 2; i >= 0; --i) three[i]->AllocatePeriod(first, true);

  const QString label = "      " + first->DayAndPeriodNameListFormat() + ": ";
  QStringList expected;
  for (const auto& [a, b] : {std::pair{0, 1}, std::pair{0, 2}, std::pair{1, 2}})
    for (const QString& reason : reasons(three[a], three[b]))
      if (!reason.contains("RUR "))
        expected << label + reason + "; Group: " + three[a]->RollClassCodeAndBlockAndMRCGorClass() + " with " +
                        three[b]->RollClassCodeAndBlockAndMRCGorClass();
  QStringList got;
  for (const QString& line : Report())
    if (line.startsWith(label) && line.contains("; Group: ")) got << line;
  EXPECT_EQ(got, expected);
  EXPECT_GE(got.size(), 3);
  EXPECT_FALSE(Section(Report(), "REPORT OF CLASHES THAT EXIST BEFORE ANY TIMETABLE EDITS ARE DONE").contains("      Nil"));
}

// The clash table's answers are kept from one report to the next: a cell of the table written, or a
// meeting moved, between two reports shows in the second.
TEST_F(CheckAllocationsTask, AnEditBetweenTwoReportsShowsInTheSecond) {
  ASSERT_TRUE(AnalysisTablesSetUp(false, false));
  const int groups = GroupTDList->Count();
  const auto clashLines = [](TGroupTD* a, TGroupTD* b) {
    const QStringList sl = PairReasons(a, b);
    return sl.size() - sl.filter("RUR ").size();
  };
  TGroupTD *a = nullptr, *b = nullptr;
  for (int i = 1; i <= groups && !b; ++i)
    for (int j = i + 1; j <= groups && !b; ++j)
      if (!GroupTDObj(i)->GetListTeachers().isEmpty() && clashLines(GroupTDObj(i), GroupTDObj(j)) > 0) {
        a = GroupTDObj(i);
        b = GroupTDObj(j);
      }
  ASSERT_TRUE(b) << "the sample has two groups that clash";
  TPeriodTD* first = PeriodTDList->ItemAs<TPeriodTD>(0);
  TPeriodTD* second = PeriodTDList->ItemAs<TPeriodTD>(1);
  for (TGroupTD* group : GroupTDList->Records()) {
    group->DeletePeriodObjAllocated(first);
    group->DeletePeriodObjAllocated(second);
  }
  a->AllocatePeriod(first, true);
  a->AllocatePeriod(second, true);
  b->AllocatePeriod(first, true);
  auto* meeting = new TMeetingTD("Staff", "STF", "", 100, MeetingList()->Count() + 1);
  MeetingList()->Add(meeting);
  meeting->AddTeacher(a->GetListTeachers().first());
  meeting->SetPeriod(second);
  const auto label = [](TPeriodTD* p) { return "      " + p->DayAndPeriodNameListFormat() + ": "; };
  const auto count = [](const QStringList& sl, const QString& start, const QString& part) {
    return std::count_if(sl.begin(), sl.end(), [&](const QString& line) { return line.startsWith(start) && line.contains(part); });
  };
  const QString pair = "; Group: " + a->RollClassCodeAndBlockAndMRCGorClass() + " with " + b->RollClassCodeAndBlockAndMRCGorClass();
  const QString meets = "Meeting Clash: " + meeting->NameListFormat() + " with " + a->RollClassCodeAndBlock();
  QStringList sl = Report();
  EXPECT_EQ(count(sl, label(first), pair), clashLines(a, b));
  EXPECT_EQ(count(sl, label(second), meets), 1);

  // The meeting moved to the first period: its clash there, none in the second.
  meeting->SetPeriod(first);
  sl = Report();
  EXPECT_EQ(count(sl, label(first), meets), 1);
  EXPECT_EQ(count(sl, label(second), meets), 0);
  EXPECT_EQ(count(sl, label(first), pair), clashLines(a, b));

  // The table told that the pairs do not clash, with no set-up between: neither is reported.
  const int G = NoGroupsTD();
  ArrayGroupClash[std::size_t(a->GetOrderNo())][std::size_t(b->GetOrderNo())] = xdoesNotClash;
  ArrayGroupClash[std::size_t(a->GetOrderNo())][std::size_t(G + meeting->GetOrderNo())] = xdoesNotClash;
  sl.clear();
  CheckEntriesReport(sl, false);
  EXPECT_EQ(count(sl, label(first), pair), 0);
  EXPECT_EQ(count(sl, label(first), meets), 0);
}

TEST_F(CheckAllocationsTask, ClassesWithAFacultyButNoTeacherAreNotedByCount) {
  // The sample's classes have teachers; a faculty is given to the classes whose teachers are taken.
  ASSERT_GT(FacultyList()->Count(), 0);
  TFacultyTD* faculty = FacultyList()->ItemAs<TFacultyTD>(0);
  QList<TClassTD*> classes;
  QString firstClass;  // group label and class name of the first class taken, as the single note shows them
  for (TGroupTD* group : GroupTDList->Records())
    for (TClassTD* c : group->GetListClasses())
      if (c->GetTeacher()) {
        if (classes.isEmpty())
          firstClass = group->RollClassCodeAndBlock() + " (" + c->GetClassName()->NameFormatFull() + ")";
        classes << c;
      }
  ASSERT_GE(classes.size(), 5);
  EXPECT_FALSE(Report()[3].contains("faculty but no teacher"));
  const struct {
    int without;
    QString phrase;
  } cases[] = {{1, "There is one class " + firstClass + " that has"},
               {2, "There are two classes that have"},
               {5, "There are 5 classes that have"}};
  int cleared = 0;
  for (const auto& c : cases) {
    while (cleared < c.without) {
      classes[cleared]->fFaculty = faculty;
      classes[cleared++]->fTeacher = nullptr;
    }
    for (TGroupTD* group : GroupTDList->Records()) group->UpdateGroupLists();
    const QStringList sl = Report();
    ASSERT_GE(sl.size(), 4);
    EXPECT_TRUE(sl[3].startsWith("      " + c.phrase)) << sl[3].toStdString();
    EXPECT_TRUE(sl[3].endsWith(" a faculty but no teacher (see " + BranchLabelFromTaskTD(TIClassInformation) +
                               "). This means that the clash details may be incomplete."))
        << sl[3].toStdString();
  }
}

}  // namespace

namespace {

// With more periods off asked than a day has, every selected teacher who teaches is listed, six to a
// line, with the count of days when more than one; the consecutive-day sections find nothing in a
// sample whose groups all need five periods.
TEST_F(CheckAllocationsTask, TeachersWithoutTheirPeriodsOffStandSixToALine) {
  int selected = 0;
  for (TTeacherTD* teacher : TeacherTDList->Records()) {
    teacher->SetPeriodsOff(true);
    ++selected;
  }
  ASSERT_GE(selected, 7);
  MiscTD->SetPeriodsTeacherOff(6);
  MiscTD->SetSuccessive2Periods(true);
  MiscTD->SetSuccessive3Periods(true);
  const QStringList sl = Report();
  EXPECT_EQ(Section(sl, "2 PERIOD GROUPS ALLOCATED ON CONSECUTIVE DAYS"), QStringList{"      Nil"});
  EXPECT_EQ(Section(sl, "3 PERIOD GROUPS ALLOCATED ON CONSECUTIVE DAYS"), QStringList{"      Nil"});
  const QStringList lines = Section(sl, "SELECTED TEACHERS WITHOUT 6 PERIOD(S) OFF EACH DAY");
  ASSERT_FALSE(lines.isEmpty());
  ASSERT_NE(lines.first(), "      Nil");
  int names = 0;
  for (int i = 0; i < lines.size(); ++i) {
    const int onLine = int(lines[i].count(", ")) + 1;
    if (i + 1 < lines.size()) EXPECT_EQ(onLine, 6) << lines[i].toStdString();
    else EXPECT_LE(onLine, 6) << lines[i].toStdString();
    names += onLine;
  }
  int teaching = 0;
  for (TTeacherTD* teacher : TeacherTDList->Records()) {
    bool teaches = false;
    for (TGroupTD* group : GroupTDList->Records())
      if (group->GetListTeachers().contains(teacher) && group->IfAllocated()) teaches = true;
    if (teaches) {
      ++teaching;
      EXPECT_TRUE(lines.join('\n').contains(teacher->NameListFormat() + " (")) << teacher->NameListFormat().toStdString();
    }
  }
  EXPECT_EQ(names, teaching);
}

}  // namespace
