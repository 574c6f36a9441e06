/*
 * Works out teaching figures per teacher and roll class from cached tables: the classes as
 * entered, the (class, period) pairs as taught, and each teacher's first class of a period.
 * Builders fill the tables from the model's groups; the counting functions filter the pairs by
 * included name, shared teacher or clash, and the load functions weigh the result by the class's
 * load. A display empties the tables before it fills the list, and a click on a row makes that
 * record current for the supplementary list. The tables hold plain pointers into the model, so
 * they must not outlive the records they point to.
 */
#include "timetable/screens/tr_timetable_statistics_unit.h"

#include <QHash>
#include <QSet>

#include "core/list_kinds.h"
#include "core/project.h"
#include "core/the_number.h"
#include "files/xml/timetable/save_td_control.h"
#include "platform/grid/adv_string_grid.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/methods_counts_td.h"
#include "timetable/model/methods_lookups_td.h"
#include "timetable/model/methods_period_lookups_td.h"
#include "timetable/model/objects_td.h"
#include "timetable/model/period_records_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/teacher_td.h"
#include "timetable/screens/unit_legends_td.h"
#include "ui/frame/header_form.h"
#include "ui/frame/header_selection_labels.h"
#include "ui/frame/task_routines.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "ui/grid/list_methods.h"

namespace TRTimetableStatisticsUnit {

namespace {

// The Info figures read this table and the roll class one without building them, so the builders
// must run first; otherwise the figures are 0 and the lists empty.
QHash<const TTeacherTD*, QList<TClassTD*>> gTeacherInfo;
QHash<const TTeacherTD*, QList<TClassPeriod>> gTeacherFinal;
QHash<const TTeacherTD*, QList<TClassPeriod>> gTeacherFirst;  // the first class of each period, held or not
QHash<const TRollClassTD*, QList<TClassTD*>> gRollClassInfo;
QHash<const TRollClassTD*, QList<TClassPeriod>> gRollClassFinal;

// A class outside a class group has load 0 here and 0 periods below, so it adds nothing to a load
// and needs no test in the callers.
int LoadOf(const TClassTD* AClass) { return AClass->GetClassGroup() ? AClass->GetClassGroup()->GetLoad() : 0; }
int PeriodsOf(const TClassTD* AClass) {
  return AClass->GetClassGroup() ? AClass->GetClassGroup()->GetPeriods() : 0;
}
// A class without a name counts as not included, so the filtered figures leave it out.
bool NameIncluded(const TClassNameTD* AName) { return AName && AName->GetIncluded(); }

// The pair's class name is set, not blank, and included unless every class is asked for.
bool Valid(const TClassPeriod& APair, bool AAll) {
  // The name is the one for this period, so a class can be valid in one period and not in another.
  // AAll lifts only the test for included names; a missing or blank name still fails.
  const TClassNameTD* name = APair.fClassTD->ClassNameFromPeriod(APair.fPeriodTD);
  return name && name != ClssNmBlank && (AAll || name->GetIncluded());
}

// Keeps the order of first appearance: the pairs (A, 1), (B, 1), (A, 2) give A, B.
QList<TClassTD*> DistinctClasses(const QList<TClassPeriod>& APairs) {
  QList<TClassTD*> classes;
  for (const TClassPeriod& pair : APairs)
    if (!classes.contains(pair.fClassTD)) classes << pair.fClassTD;
  return classes;
}

}  // namespace

bool IfTeacherClashStatistics(const TTeacherTD* ATeacher, const TClassTD* AClass, const TPeriodTD* APeriod) {
  // A lesson with no teacher, or with the blank one, is never a clash, so it stays in the counts.
  if (!ATeacher || ATeacher == TchrBlank) return false;
  CreateTeacherStatsFinalDirectory();
  // The first included pair of the period wins it, and any other class is a clash. With A before B
  // in one period, A gives false and B true; if A's name is not included, B comes first and gives
  // false.
  for (const TClassPeriod& pair : gTeacherFinal.value(ATeacher))
    if (pair.fPeriodTD == APeriod && Valid(pair, false)) return pair.fClassTD != AClass;
  return false;
}

void CreateTeacherStatsInfoDictionary() {
  if (!gTeacherInfo.isEmpty() || !TeacherList()) return;
  for (const TTeacherTD* teacher : TeacherList()->Records()) gTeacherInfo.insert(teacher, ClassListFromTeacher(teacher));
}

// One pass over the groups' allocations: each teacher's pairs in period-list order, within a period in
// group and class order, as a per-period look-up of the teacher's classes would give them.
void CreateTeacherStatsFinalDirectory() {
  // The loop at the end enters teachers without lessons too, so after a build with at least one
  // teacher the table is not empty and later calls stop here.
  if (!gTeacherFinal.isEmpty() || !TeacherList() || !PeriodList()) return;
  QList<TPeriodTD*> periods;
  for (TPeriodTD* period : PeriodList()->Records()) periods << period;
  QHash<const TTeacherTD*, int> teacherIndex;
  // The size is read before the insert, so teachers are numbered 0, 1, 2 in list order; these
  // numbers index byTeacher and firstOf.
  for (const TTeacherTD* teacher : TeacherList()->Records()) teacherIndex.insert(teacher, int(teacherIndex.size()));
  // The places in the period list an allocation's period stands for.
  QHash<const TPeriodTD*, QList<int>> placesOf;
  // Each allocated period is compared with the whole period list once and its places are
  // remembered. The returned reference points into the hash and may not survive the next insert,
  // so a loop over it must not call places again.
  const auto places = [&](const TPeriodTD* AAllocated) -> const QList<int>& {
    auto found = placesOf.find(AAllocated);
    if (found != placesOf.end()) return *found;
    QList<int> at;
    for (int k = 0; k < periods.size(); ++k)
      if (AAllocated->EqualTo(periods[k])) at << k;
    return *placesOf.insert(AAllocated, at);
  };
  QList<QList<QList<TClassTD*>>> byTeacher(teacherIndex.size());  // teacher, period place, classes
  QList<QList<TClassTD*>> firstOf(teacherIndex.size());             // teacher, period place
  if (GroupList())
    for (TGroupTD* group : GroupList()->Records()) {
      // Teacher edits in one class switch off the test against the group's teacher list for the
      // whole group.
      bool edits = false;
      for (const TClassTD* cls : group->GetListClasses()) edits = edits || !cls->_ListClassTeacherEdits.IsEmpty();
      QList<int> done;  // a period allocated twice is visited once
      for (const TPeriodAllocatedTD* allocated : group->_ListPeriodsAllocated) {
        if (!allocated->fPeriod) continue;
        for (int k : places(allocated->fPeriod)) {
          if (done.contains(k)) continue;
          done << k;
          TPeriodTD* period = periods[k];
          for (TClassTD* cls : group->GetListClasses()) {
            // This pass does not ask whether the lesson is held and keeps one class per teacher
            // and period; the pass below asks, and keeps them all.
            const auto index = teacherIndex.constFind(cls->TeacherFromPeriod(period));
            if (index == teacherIndex.constEnd()) continue;
            QList<TClassTD*>& first = firstOf[*index];
            // Slots are made only once a teacher has a class. They start as null, which marks a
            // period with no class yet.
            if (first.isEmpty()) first.resize(periods.size());
            if (!first[k]) first[k] = cls;
          }
          for (const TClassGroupTD* classGroup : group->GetListClassGroups())
            for (TClassTD* cls : classGroup->_ListClasses.ItemList()) {
              const TTeacherTD* teacher = cls->TeacherFromPeriod(period);
              const auto index = teacher ? teacherIndex.constFind(teacher) : teacherIndex.constEnd();
              // A null teacher is given the end iterator and an unlisted one is not found, so both
              // are passed over before IfLessonHeld is called.
              if (index == teacherIndex.constEnd() || !IfLessonHeld(cls, period)) continue;
              if (!edits && !group->GetListTeachers().contains(const_cast<TTeacherTD*>(teacher))) continue;
              QList<QList<TClassTD*>>& teacherPeriods = byTeacher[*index];
              if (teacherPeriods.isEmpty()) teacherPeriods.resize(periods.size());
              // A class met again, through another class group or another group, is entered once
              // per period.
              if (!teacherPeriods[k].contains(cls)) teacherPeriods[k] << cls;
            }
        }
      }
    }
  // Reading the places in turn gives the period order: A and B at place 0 and A at place 2 become
  // (A, 0), (B, 0), (A, 2).
  for (const TTeacherTD* teacher : TeacherList()->Records()) {
    QList<TClassPeriod>& pairs = gTeacherFinal[teacher];
    const QList<QList<TClassTD*>>& teacherPeriods = byTeacher[teacherIndex.value(teacher)];
    for (int k = 0; k < teacherPeriods.size(); ++k)
      for (TClassTD* cls : teacherPeriods[k]) pairs << TClassPeriod{cls, periods[k]};
    QList<TClassPeriod>& first = gTeacherFirst[teacher];
    const QList<TClassTD*>& firstClasses = firstOf[teacherIndex.value(teacher)];
    for (int k = 0; k < firstClasses.size(); ++k)
      if (firstClasses[k]) first << TClassPeriod{firstClasses[k], periods[k]};
  }
}

int TeacherClassLoadFinalSelectedClasses(const TTeacherTD* ATeacher) {
  CreateTeacherStatsFinalDirectory();
  qint64 sum = 0;
  // The first class alone decides for its period: if its name is not included, the period adds
  // nothing, even when a second class there has an included name and a load of 2.
  for (const TClassPeriod& pair : gTeacherFirst.value(ATeacher)) {
    const TClassNameTD* name = pair.fClassTD->ClassNameFromPeriod(pair.fPeriodTD);
    if (name && name != ClssNmBlank && name->GetIncluded()) sum += LoadOf(pair.fClassTD);
  }
  return LoadFromSum(sum);
}

QList<TClassPeriod> TeacherPairsFinal(const TTeacherTD* ATeacher) {
  CreateTeacherStatsFinalDirectory();
  return gTeacherFinal.value(ATeacher);
}

void CreateRollClassStatsInfoDictionary() {
  if (!gRollClassInfo.isEmpty() || !RollClassList()) return;
  for (const TRollClassTD* rollClass : RollClassList()->Records())
    gRollClassInfo.insert(rollClass, ClassListFromRollClass(rollClass));
}

void CreateRollClassStatsFinalDirectory() {
  if (!gRollClassFinal.isEmpty() || !RollClassList()) return;
  // Each listed roll class gets an entry first. The contains test below then passes over groups of
  // an unlisted roll class, and the operator[] after it never adds a key.
  for (const TRollClassTD* rollClass : RollClassList()->Records()) gRollClassFinal.insert(rollClass, {});
  if (!ClassGroupList()) return;
  for (TClassGroupTD* group : ClassGroupList()->Records()) {
    if (!group->GetGroup() || !group->GetGroup()->IfAllocated() || !gRollClassFinal.contains(group->GetRollClass()))
      continue;
    QList<TClassPeriod>& pairs = gRollClassFinal[group->GetRollClass()];
    // The pairs run class by class, each with its allocated periods, so unlike the teacher pairs
    // they are not sorted by period.
    for (TClassTD* cls : group->ListClasses())
      for (const TPeriodAllocatedTD* allocated : group->GetGroup()->_ListPeriodsAllocated) {
        TPeriodTD* period = allocated->GetPeriod();
        // A null name passes here because it is not the blank one; the counts drop such a pair
        // later, in Valid.
        if (cls->ClassNameFromPeriod(period) != ClssNmBlank) pairs << TClassPeriod{cls, period};
      }
  }
}

void FreeStatisticsDictionaries() {
  gTeacherInfo.clear();
  gTeacherFinal.clear();
  gTeacherFirst.clear();
  gRollClassInfo.clear();
  gRollClassFinal.clear();
}

void FormatDisplay() {
  const TTaskTD task = Project ? Project->GetTaskTD() : NilT;
  // The file statistics leave the selection labels untouched; a task other than the roll class
  // statistics gets the teacher label.
  if (GetHeader() && task != TRFileStatistics) {
    lblSelected1(task == TRRollClassStatistics ? ltRollClassTD : ltTeacherTD);
    lblSelected2(ltClassNameTD);
  }
  // Built afresh, so the figures follow every change made since the last display.
  FreeStatisticsDictionaries();
  MainList();
}

void sgClick(int, int ARow) {
  const TTaskTD task = Project ? Project->GetTaskTD() : NilT;
  if (task != TRTeacherStatistics && task != TRRollClassStatistics) return;
  const TAdvStringGrid* asg = GetAsg();
  if (!asg || ARow < 1) return;
  bool number = false;
  // Column 0 holds the record's order number: "12" selects record 12, while an empty cell or other
  // text fails the conversion and the click does nothing.
  const int orderNo = asg->Cells(0, ARow).toInt(&number);
  if (!number || orderNo < 1) return;
  // Must come before SuppList, which shows the classes of the current record.
  SetTheNumber(orderNo, task == TRTeacherStatistics ? lnTeacherTD : lnRollClassTD);
  SuppList();
}

void SetColourLegends() {
  // No cell of the statistics has a colour with a meaning: no legend stands.
  for (int legend = 1; legend <= 5; ++legend) UnitLegendTD(legend, false, QString(), clWindow, clBlack);
}

void OnClose() {
  if (SaveTDActive) return;  // the save comes back to the same statistics
  const TTaskTD task = Project ? Project->GetTaskTD() : NilT;
  if (task == TRTeacherStatistics) {
    gTeacherInfo.clear();
    gTeacherFinal.clear();
  } else if (task == TRRollClassStatistics) {
    gRollClassInfo.clear();
    gRollClassFinal.clear();
    // The roll class figures fill this teacher table as well, through the clash check.
    gTeacherFinal.clear();
  }
}

// The clash check looks at included names even when AAll is true: a class that is not included
// loses the period to an included one, but two such classes with no included rival both count. A
// class of load 2 with three pairs, one of them a clash, gives 4.
int ClassLoadfromTeacherStatsFinalDirectory(TClassTD* AClass, const TTeacherTD* ATeacher, bool AAll) {
  int load = 0;
  for (const TClassPeriod& pair : gTeacherFinal.value(ATeacher))
    if (pair.fClassTD == AClass && Valid(pair, AAll) && !IfTeacherClashStatistics(ATeacher, AClass, pair.fPeriodTD))
      load += LoadOf(AClass);
  return load;
}

// The clash is asked of whoever takes the class in that period, so one class may be checked
// against several teachers.
int ClassLoadfromRollClassStatsFinalDirectory(TClassTD* AClass, const TRollClassTD* ARollClass, bool AAll) {
  int load = 0;
  for (const TClassPeriod& pair : gRollClassFinal.value(ARollClass))
    if (pair.fClassTD == AClass && Valid(pair, AAll) &&
        !IfTeacherClashStatistics(AClass->TeacherFromPeriod(pair.fPeriodTD), AClass, pair.fPeriodTD))
      load += LoadOf(AClass);
  return load;
}

// Counts distinct periods: a class taught in five, one of them shared and another a clash, gives
// 3.
int NoClassesCountedfromTeacherStatsFinalDirectory(TClassTD* AClass, const TTeacherTD* ATeacher, bool AAll) {
  CreateTeacherStatsFinalDirectory();
  QSet<const TPeriodTD*> periods;
  for (const TClassPeriod& pair : gTeacherFinal.value(ATeacher))
    if (pair.fClassTD == AClass && Valid(pair, AAll) && !AClass->TeacherShareForPeriod(pair.fPeriodTD) &&
        !IfTeacherClashStatistics(ATeacher, AClass, pair.fPeriodTD))
      periods.insert(pair.fPeriodTD);
  return int(periods.size());
}

namespace {

// The roll class's pairs of the class with an included class name, without a clash when AClashes.
int RollClassPairs(TClassTD* AClass, const TRollClassTD* ARollClass, bool AClashes) {
  CreateRollClassStatsFinalDirectory();
  int count = 0;
  // With AClashes false the clash check is not evaluated at all, so the total does not cause the
  // teacher table to be built.
  for (const TClassPeriod& pair : gRollClassFinal.value(ARollClass))
    if (pair.fClassTD == AClass && Valid(pair, false) &&
        !(AClashes && IfTeacherClashStatistics(AClass->TeacherFromPeriod(pair.fPeriodTD), AClass, pair.fPeriodTD)))
      ++count;
  return count;
}

// Answers 1 or 0, not a number of pairs: one valid, unshared pair is enough. Callers add the
// answers up to get a number of classes, and clashes play no part.
int UnsharedPairs(const QList<TClassPeriod>& APairs, TClassTD* AClass, bool AAll) {
  for (const TClassPeriod& pair : APairs)
    if (pair.fClassTD == AClass && Valid(pair, AAll) && !AClass->TeacherShareForPeriod(pair.fPeriodTD)) return 1;
  return 0;
}

}  // namespace

// With four included pairs of which one is a clash, this gives 3 and the total below gives 4.
int NoClassesCountedfromRollClassStatsFinalDirectory(TClassTD* AClass, const TRollClassTD* ARollClass) {
  return RollClassPairs(AClass, ARollClass, true);
}

int NoClassesTotalfromRollClassStatsFinalDirectory(TClassTD* AClass, const TRollClassTD* ARollClass) {
  return RollClassPairs(AClass, ARollClass, false);
}

int NoStudentClassesCountedfromTeacherStatsFinalDirectory(TClassTD* AClass, const TTeacherTD* ATeacher, bool AAll) {
  CreateTeacherStatsFinalDirectory();
  return UnsharedPairs(gTeacherFinal.value(ATeacher), AClass, AAll);
}

int NoStudentClassesCountedfromRollClassStatsFinalDirectory(TClassTD* AClass, const TRollClassTD* ARollClass,
                                                            bool AAll) {
  CreateRollClassStatsFinalDirectory();
  return UnsharedPairs(gRollClassFinal.value(ARollClass), AClass, AAll);
}

QList<TClassTD*> TeacherClassListFinal(const TTeacherTD* ATeacher) {
  CreateTeacherStatsFinalDirectory();
  return DistinctClasses(gTeacherFinal.value(ATeacher));
}

QList<TClassTD*> RollClassClassListFinal(const TRollClassTD* ARollClass) {
  CreateRollClassStatsFinalDirectory();
  return DistinctClasses(gRollClassFinal.value(ARollClass));
}

QList<TClassTD*> TeacherClassListInfo(const TTeacherTD* ATeacher) { return gTeacherInfo.value(ATeacher); }
QList<TClassTD*> RollClassClassListInfo(const TRollClassTD* ARollClass) { return gRollClassInfo.value(ARollClass); }

// Uses the class group's planned periods, not the allocated ones: 4 periods at load 2 add 8.
// Classes with a shared teacher are left out even when AAll is true.
int TeacherClassLoadInfo(const TTeacherTD* ATeacher, bool AAll) {
  int load = 0;
  for (const TClassTD* cls : gTeacherInfo.value(ATeacher))
    if (!cls->TeacherShare() && (AAll || NameIncluded(cls->GetClassName()))) load += PeriodsOf(cls) * LoadOf(cls);
  return load;
}

// Without AAll a class must pass twice: its own name here, then its name in each period inside the
// count. Three counted periods at load 2 add 6.
int TeacherClassLoadFinal(const TTeacherTD* ATeacher, bool AAll) {
  int load = 0;
  for (TClassTD* cls : TeacherClassListFinal(ATeacher))
    if (AAll || NameIncluded(cls->GetClassName()))
      load += NoClassesCountedfromTeacherStatsFinalDirectory(cls, ATeacher, AAll) * LoadOf(cls);
  return load;
}

int TeacherNoStudentClassesCountedInfo(const TTeacherTD* ATeacher) {
  int count = 0;
  for (const TClassTD* cls : gTeacherInfo.value(ATeacher))
    if (NameIncluded(cls->GetClassName()) && !cls->TeacherShare()) ++count;
  return count;
}

// Each class adds at most 1, however many periods it is taught in.
int TeacherNoStudentClassesCountedFinal(const TTeacherTD* ATeacher) {
  int count = 0;
  for (TClassTD* cls : TeacherClassListFinal(ATeacher))
    count += NoStudentClassesCountedfromTeacherStatsFinalDirectory(cls, ATeacher, false);
  return count;
}

// Periods times students times load: 4 periods, 25 students and load 1 add 100. Neither shared
// teachers nor names left out of the selection are filtered here.
int RollClassStudentLoadInfo(const TRollClassTD* ARollClass) {
  int load = 0;
  for (const TClassTD* cls : gRollClassInfo.value(ARollClass))
    load += PeriodsOf(cls) * NoStudentsInClass(cls) * LoadOf(cls);
  return load;
}

// Takes the total, not the counted pairs, so a period in which the teacher clashes still adds its
// students' load.
int RollClassStudentLoadFinal(const TRollClassTD* ARollClass) {
  int load = 0;
  for (TClassTD* cls : RollClassClassListFinal(ARollClass))
    load += NoClassesTotalfromRollClassStatsFinalDirectory(cls, ARollClass) * NoStudentsInClass(cls) * LoadOf(cls);
  return load;
}

// Shared classes are left out, but unlike the teacher figure there is no filter on included names;
// the figure as taught below does have it, through Valid.
int RollClassClassLoadInfo(const TRollClassTD* ARollClass) {
  int load = 0;
  for (const TClassTD* cls : gRollClassInfo.value(ARollClass))
    if (!cls->TeacherShare()) load += PeriodsOf(cls) * LoadOf(cls);
  return load;
}

// Takes the counted pairs, so periods in which the class's teacher clashes add no load.
int RollClassClassLoadFinal(const TRollClassTD* ARollClass) {
  int load = 0;
  for (TClassTD* cls : RollClassClassListFinal(ARollClass))
    load += NoClassesCountedfromRollClassStatsFinalDirectory(cls, ARollClass) * LoadOf(cls);
  return load;
}

int RollClassNoStudentClassesCountedInfo(const TRollClassTD* ARollClass) {
  int count = 0;
  for (const TClassTD* cls : gRollClassInfo.value(ARollClass))
    if (!cls->TeacherShare()) ++count;
  return count;
}

// Pairs without an included name are ignored, so a class with no other pairs adds 0.
int RollClassNoStudentClassesCountedFinal(const TRollClassTD* ARollClass) {
  int count = 0;
  for (TClassTD* cls : RollClassClassListFinal(ARollClass))
    count += NoStudentClassesCountedfromRollClassStatsFinalDirectory(cls, ARollClass, false);
  return count;
}

}  // namespace TRTimetableStatisticsUnit

QStringList PendingTimetableStatisticsRoutines() { return {}; }

void InstallTimetableStatisticsUnit() {
  using namespace TRTimetableStatisticsUnit;
  BindTaskRoutine<TUnitRoutineTD>("TRTimetableStatisticsUnit.FormatDisplay", [](const TUnitCallTD&) { FormatDisplay(); });
  BindTaskRoutine<TUnitRoutineTD>("TRTimetableStatisticsUnit.sgClick",
                                  [](const TUnitCallTD& ACall) { sgClick(ACall.col, ACall.row); });
  // Bound with the plain void() type, as leaving a task passes no cell or other call data.
  BindTaskRoutine<void()>("TRTimetableStatisticsUnit.OnClose", [] { OnClose(); });
  BindTaskRoutine<TUnitRoutineTD>("TRTimetableStatisticsUnit.SetColourLegends",
                                  [](const TUnitCallTD&) { SetColourLegends(); });
}
