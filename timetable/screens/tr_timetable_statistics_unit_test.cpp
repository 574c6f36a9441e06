// The figures of the timetable statistics, as entered and as taught: clashes count for the first stored
// class only, a blanked period is lost as taught, a composite's sharing class and a class without
// students add nothing; leaving a statistics task frees the tables it built.
#include "timetable/screens/tr_timetable_statistics_unit.h"

#include <gtest/gtest.h>

#include "files/xml/timetable/save_td_control.h"

#include "timetable/lists/display_routing_td.h"
#include "timetable/lists/task_unit_edit_slots_td.h"
#include "timetable/model/class_name_allocations_td.h"
#include "timetable/model/methods_period_lookups_td.h"
#include "timetable/model/model_fixture_test.h"
#include "timetable/model/period_records_td.h"
#include "ui/frame/task_routines.h"

namespace {

using namespace TRTimetableStatisticsUnit;

// One day of three periods. T1 takes MA (7A A, held in 1 and 2, blanked in 2; Ann is in it) and EN (7A B,
// held in 1 beside MA). T2 takes SC1 and SC2, a composite class of 7B A, in 3.
class TimetableStatistics : public TModelTest {
protected:
  void SetUp() override {
    TModelTest::SetUp();
    MakeCycle(1, 3);
    t1 = Teacher("T1");
    t2 = Teacher("T2");
    a = RollClass("7A");
    b = RollClass("7B");
    TClassGroupTD* maGroup = ClassGroup(a, 1, 2);
    TClassGroupTD* enGroup = ClassGroup(a, 2, 1);
    TClassGroupTD* scGroup = ClassGroup(b, 1, 1);
    ma = Class(maGroup, ClassName("MA"), t1);
    en = Class(enGroup, ClassName("EN"), t1);
    sc1 = Class(scGroup, ClassName("SC1"), t2);
    sc2 = Class(scGroup, ClassName("SC2"), t2);
    MakeGroups();
    maGroup->GetGroup()->ListPeriodsAllocatedAdd(Period(1, 1), true, "");
    maGroup->GetGroup()->ListPeriodsAllocatedAdd(Period(1, 2), true, "");
    enGroup->GetGroup()->ListPeriodsAllocatedAdd(Period(1, 1), true, "");
    scGroup->GetGroup()->ListPeriodsAllocatedAdd(Period(1, 3), true, "");
    ma->ListClassNameEditsAdd(Period(1, 2), ClssNmBlank, "");
    Student("Ann", "7A")->AddClass(ma, "C");
    ResetClassStudentsTD = true;
    FreeStatisticsDictionaries();
  }
  void TearDown() override {
    FreeStatisticsDictionaries();
    TModelTest::TearDown();
  }
  TTeacherTD *t1 = nullptr, *t2 = nullptr;
  TRollClassTD *a = nullptr, *b = nullptr;
  TClassTD *ma = nullptr, *en = nullptr, *sc1 = nullptr, *sc2 = nullptr;
};

TEST_F(TimetableStatistics, TaughtFiguresCountClashesOnceAndLoseBlankedPeriods) {
  CreateTeacherStatsInfoDictionary();
  CreateTeacherStatsFinalDirectory();
  CreateRollClassStatsInfoDictionary();
  CreateRollClassStatsFinalDirectory();
  // Each period's classes in the order the period's own look-up gives them.
  for (const TTeacherTD* teacher : {t1, t2}) {
    QList<TClassTD*> walked;
    for (TPeriodTD* period : PeriodList()->Records())
      for (TClassTD* c : ClassListFromTeacherAndPeriod(teacher, period))
        if (!walked.contains(c)) walked << c;
    EXPECT_EQ(TeacherClassListFinal(teacher), walked) << teacher->GetCode().toStdString();
  }
  EXPECT_EQ(TeacherClassListFinal(t1), QList<TClassTD*>({ma, en}));
  EXPECT_FALSE(IfTeacherClashStatistics(t1, ma, Period(1, 1)));
  EXPECT_TRUE(IfTeacherClashStatistics(t1, en, Period(1, 1)));

  struct TCase {
    const char* what;
    int got, expected;
  };
  const QList<TCase> cases = {
      {"T1 as entered: MA's two periods and EN's one", TeacherClassLoadInfo(t1, true), 300},
      {"T1 as taught: MA's first period, EN's clashes", TeacherClassLoadFinal(t1, true), 100},
      {"MA's periods counted for T1", NoClassesCountedfromTeacherStatsFinalDirectory(ma, t1, true), 1},
      {"EN's periods counted for T1", NoClassesCountedfromTeacherStatsFinalDirectory(en, t1, true), 0},
      {"T1's classes as taught, each once", TeacherNoStudentClassesCountedFinal(t1), 2},
      {"T2 as entered: the sharing class adds no load", TeacherClassLoadInfo(t2, true), 100},
      {"T2 as taught", TeacherClassLoadFinal(t2, true), 100},
      {"SC2 shares T2 in every period", NoClassesCountedfromTeacherStatsFinalDirectory(sc2, t2, true), 0},
      {"T2's classes as taught", TeacherNoStudentClassesCountedFinal(t2), 1},
      {"T2's classes as entered", TeacherNoStudentClassesCountedInfo(t2), 1},
      {"7A student load as entered: MA twice, EN without students", RollClassStudentLoadInfo(a), 200},
      {"7A student load as taught: MA's blanked period lost", RollClassStudentLoadFinal(a), 100},
      {"7A class load as entered", RollClassClassLoadInfo(a), 300},
      {"7A class load as taught: EN's clash not counted", RollClassClassLoadFinal(a), 100},
      {"EN's 7A pairs, clash or not", NoClassesTotalfromRollClassStatsFinalDirectory(en, a), 1},
      {"EN's 7A pairs without a clash", NoClassesCountedfromRollClassStatsFinalDirectory(en, a), 0},
      {"7B classes as taught", RollClassNoStudentClassesCountedFinal(b), 1},
      {"7B classes as entered", RollClassNoStudentClassesCountedInfo(b), 1},
      {"7B student load: no students", RollClassStudentLoadFinal(b), 0},
  };
  for (const TCase& c : cases) EXPECT_EQ(c.got, c.expected) << c.what;

  // An excluded class name leaves the selected figures and decides no clash.
  ma->GetClassName()->fIncluded = false;
  EXPECT_EQ(TeacherClassLoadFinal(t1, false), 100);
  EXPECT_FALSE(IfTeacherClashStatistics(t1, en, Period(1, 1)));
}

TEST_F(TimetableStatistics, LeavingATaskFreesTheTablesItBuilt) {
  auto buildAll = [] {
    CreateTeacherStatsInfoDictionary();
    CreateTeacherStatsFinalDirectory();
    CreateRollClassStatsInfoDictionary();
    CreateRollClassStatsFinalDirectory();
  };
  buildAll();
  Project->fTaskTD = TRTotalLoadStatistics;
  OnClose();
  EXPECT_FALSE(TeacherClassListInfo(t1).isEmpty());
  Project->fTaskTD = TRTeacherStatistics;
  OnClose();
  EXPECT_TRUE(TeacherClassListInfo(t1).isEmpty());
  EXPECT_FALSE(RollClassClassListInfo(a).isEmpty());
  EXPECT_EQ(ClassLoadfromTeacherStatsFinalDirectory(ma, t1, true), 0);  // read without building the table

  // Left for a save, the task keeps its tables.
  buildAll();
  Project->fTaskTD = TRRollClassStatistics;
  SaveTDActive = true;
  OnClose();
  SaveTDActive = false;
  EXPECT_FALSE(RollClassClassListInfo(a).isEmpty());
  EXPECT_NE(ClassLoadfromTeacherStatsFinalDirectory(ma, t1, true), 0);

  OnClose();
  EXPECT_TRUE(RollClassClassListInfo(a).isEmpty());
  EXPECT_FALSE(TeacherClassListInfo(t1).isEmpty());
  EXPECT_EQ(ClassLoadfromTeacherStatsFinalDirectory(ma, t1, true), 0);
  // A new allocation shows once the tables are built again.
  en->GetClassGroup()->GetGroup()->ListPeriodsAllocatedAdd(Period(1, 3), true, "");
  EXPECT_EQ(TeacherClassListFinal(t1), QList<TClassTD*>({ma, en}));
  EXPECT_EQ(NoClassesCountedfromTeacherStatsFinalDirectory(en, t1, true), 1);
  EXPECT_TRUE(PendingTimetableStatisticsRoutines().isEmpty());
}

TEST(TimetableStatisticsUnit, ItsTaskRoutinesAreBound) {
  DeclareDisplayRoutinesTD();
  DeclareTaskUnitEditRoutines();
  InstallTimetableStatisticsUnit();
  const QStringList pending = PendingTaskRoutines();
  for (const char* name : {"TRTimetableStatisticsUnit.FormatDisplay", "TRTimetableStatisticsUnit.sgClick",
                           "TRTimetableStatisticsUnit.OnClose"}) {
    EXPECT_TRUE(TaskRoutineDeclared(name)) << name;
    EXPECT_FALSE(pending.contains(name)) << name;
  }
  UnbindTaskRoutines();
}

}  // namespace
