/*
 * Runs automatic staffing around a pre-test and a second stage that share global tables and result
 * codes. Both entry routines record the present teachers first, may then take teachers off
 * classes, and run a series of checks that each show their own message and stop the run. Only
 * after those checks do they size the work table and call the second stage. A failed check
 * normally ends in RestoreTeachers, so the recording must come before any removal. ConfirmIt later
 * writes the proposals held in row 0 of minMatch into the classes or yard duties.
 */
#include "timetable/staffing/auto_staff_entries.h"

#include <QScopeGuard>
#include <exception>
#include <map>
#include <set>
#include <tuple>

#include "core/messages.h"
#include "core/text_utils.h"
#include "core/progress.h"
#include "core/project.h"
#include "platform/modal_service.h"
#include "timetable/analysis/analysis_setup.h"
#include "timetable/analysis/group_clash_array.h"
#include "timetable/analysis/group_tables.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/faculty_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/period_records_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/same_teacher_td.h"
#include "timetable/model/task_branches_td.h"
#include "timetable/model/teacher_td.h"
#include "timetable/model/yard_duty_td.h"
#include "timetable/staffing/auto_staff_keep.h"
#include "timetable/staffing/auto_staff_pretest.h"
#include "timetable/staffing/auto_staff_run.h"
#include "timetable/staffing/auto_staff_second_stage.h"
#include "timetable/staffing/auto_staff_setup.h"
#include "timetable/staffing/auto_staff_state.h"
#include "timetable/staffing/auto_staff_tables.h"

namespace {

int Teachers() { return TeacherTDList ? TeacherTDList->Count() : 0; }
int Faculties() { return FacultyList() ? FacultyList()->Count() : 0; }
int YardDuties() { return YardDutyList() ? YardDutyList()->Count() : 0; }
TTaskTD Task() { return Project ? Project->GetTaskTD() : NilT; }

// Row 0 of minMatch holds the proposed teacher number per column: columns 1 to C are class numbers
// and C + k is yard duty k. An empty table, a column outside it and a column without a proposal
// all read as 0, so callers test for 1 or more.
int Proposed(int x) { return !minMatch.empty() && x >= 0 && x < int(minMatch[0].size()) ? minMatch[0][x] : 0; }

// Walks the whole list, because a class number is not a list position. Gives null when no class
// has the number, so callers have to check.
TClassTD* ClassOfNo(int x) {
  if (TClassListTD* classes = ClassList())
    for (TClassTD* c : *classes)
      if (c->GetClassNo() == x) return c;
  return nullptr;
}

QString RollClassCode(const TClassTD* c) {
  const TClassGroupTD* cg = c->GetClassGroup();
  return cg && cg->GetRollClass() ? cg->GetRollClass()->GetCode() : QString();
}

// Accepts null, since the result of ClassOfNo is passed straight in; a missing class, class group
// or group gives an empty text.
QString GroupCodeAndBlock(const TClassTD* c) {
  TGroupTD* g = c && c->GetClassGroup() ? c->GetClassGroup()->GetGroup() : nullptr;
  return g ? g->RollClassCodeAndBlock() : QString();
}

QString TeacherName(int t) {
  const TTeacherTD* teacher = TeacherTDList ? TeacherTDList->ItemFromNumber(t) : nullptr;
  return teacher ? teacher->ListName(true) : QString();
}

// Loads are whole numbers of hundredths, so 1250 is shown as 12.5.
QString OneDecimal(long long AHundredths) { return QString::number(double(AHundredths) / 100.0, 'f', 1); }

// Progress for the length of an entry; closed on every path.
struct TStaffingProgress {
  TStaffingProgress() {
    Progress().PBarSetUp(QStringLiteral("Auto Staffing ..."), QStringLiteral("Initialising..."),
                         (RollClassTDList ? RollClassTDList->Count() : 0) + 15);
  }
  ~TStaffingProgress() { Progress().Close(); }
};

// With the teachers recorded, a restore can always give them back.
void KeepTeachers() { teachFacAutoAlloc = Array2DIntegerSetLength({}, Teachers(), Faculties() + 1); }

// True when the must-have rules of the two classes rule out a common teacher. The lowest teacher
// number marked mustHave is taken for each class, with 0 for none. Teachers 2 and 0 give true, 2
// and 3 give true, 2 and 2 or 0 and 0 give false.
bool TeacherCourseHave(int ClssNo2, int ClssNo3) {
  const int T = Teachers();
  auto first = [&](int x) {
    for (int k = 1; k <= T && k < int(teacherCourse.size()); ++k)
      if (x < int(teacherCourse[k].size()) && teacherCourse[k][x] == mustHave) return k;
    return 0;
  };
  const int k = first(ClssNo2), l = first(ClssNo3);
  return (k == 0) != (l == 0) || (k != 0 && l != 0 && k != l);
}

// A teacher or class outside the table counts as having no ban, so teacher number 0 can be passed
// without a check.
bool MustNotHave(int t, int x) {
  return t >= 1 && t < int(teacherCourse.size()) && x >= 0 && x < int(teacherCourse[t].size()) &&
         teacherCourse[t][x] == mustNotHave;
}

QString ClassText(const TClassTD* c) {
  const TClassGroupTD* cg = c->GetClassGroup();
  return RollClassCode(c) + " " + QString(LetterFromNumber(cg ? cg->GetBlockNo() : 0)) + " (" +
         (c->GetClassName() ? c->GetClassName()->GetCode() : QString()) + ")";
}

// The report of AutoStaffingAllocations for the pre-test's result n.
QString AllocationsReport(int n, bool yardDuties, const QString& st) {
  // The result n packs several cases into one number. With T = 40 and C = 100, 142 means nothing
  // is un-staffed, 141 means no scope, 41 to 140 is class n - 40, 1 to 40 is a teacher, and 0
  // leaves the reason to testAutoValue. The two exact values are tested first because they also
  // satisfy n > T. An empty text means there is nothing to show.
  const int T = Teachers(), C = StaffClassCount(), F = Faculties();
  if (n == T + C + 2) return QStringLiteral("There are no un-staffed classes.");
  if (n == T + C + 1)
    return (yardDuties ? QStringLiteral("Give the teachers some scope for taking Classes and Yard Duty in ")
                       : QStringLiteral("Give the teachers some scope for taking Classes in ")) +
           BranchLabelFromTaskTD(TITeacherNames);
  if (n > T) {
    const TClassTD* c = ClassOfNo(n - T);
    if (!c) return {};
    return "The class " + GroupCodeAndBlock(c) + " (" + (c->GetClassName() ? c->GetClassName()->NameListFormat() : "") +
           ") has been split\rOne class has a teacher taking it, but the other class (without any teacher) cannot "
           "have the same teacher taking it.\r";
  }
  if (n >= 1) return "The loading for the teacher " + StaffTeacherName(n) + " is excessive.";
  if (n < 0) return {};
  // From here n is 0 and testAutoValue decides: values above the F faculties are whole-school
  // reasons, 1 to F is a faculty number and a negative value is a teacher number with its sign
  // turned. SlackVal is negative for a shortage, so -250 is reported as 2.5 periods.
  if (testAutoValue == F + 3)
    return "There are not enough staff eligible to cover the classes. The shortfall is at least " +
           OneDecimal(-SlackVal) + " periods. " + st;
  if (testAutoValue == F + 2) return "There are not enough periods available for staff to cover the classes. " + st;
  if (testAutoValue == F + 1) return QStringLiteral("There are not enough periods available for staff to cover the yard duty.");
  if (testAutoValue >= 1 && testAutoValue <= F)
    return "There are not enough periods available for staff to cover the classes in the faculty " +
           StaffFacultyName(testAutoValue);
  if (testAutoValue < 0)
    return "There are not enough periods available for the teacher " + TeacherName(-testAutoValue) + " to get an allotment";
  return {};
}

}  // namespace

void Removing() {
  // Takes the teacher only from classes that have a faculty; a class without one keeps its
  // teacher. SetUpTeachStore has to run earlier, as the yard duty part reads teachStore.
  if (GroupList())
    for (TGroupTD* group : GroupList()->Records()) {
      // Under this task a group that already has periods allocated keeps its teachers; under other
      // tasks it is cleared like the rest.
      if (Task() == TIAutoStaff && group->_ListPeriodsAllocated.Count() > 0) continue;
      for (TClassTD* c : group->_ListClasses)
        if (c->GetTeacher() && c->GetFaculty()) c->SetTeacher(nullptr);
    }
  if (YardDutyCountNo > 0 && YardDutyList()) {
    const int C = StaffClassCount();
    // Yard duties follow the classes in teachStore, so with 100 classes duty 3 is entry 103. A
    // duty beyond the end of the store is left without a teacher. Nothing happens here when
    // YardDutyCountNo is 0.
    for (int k = 1; k <= YardDutyCountNo && k <= YardDutyList()->Count(); ++k)
      YardDutyList()->Items(k - 1)->SetTeacher(C + k < int(teachStore.size()) ? teachStore[C + k] : nullptr);
  }
  SetUpArrayGroupClash(true);
}

// Compares, for each group and faculty, the classes that need a teacher of their own with the size
// of the faculty: 5 such classes against 4 members fails. Classes with TeacherShare are not
// counted. It stops at the first shortage, so one message is shown at most. A teacher listed in
// two faculties counts in both, so passing is necessary for cover but does not prove it.
bool teachCoverGroup() {
  if (!FacultyList() || !GroupList()) return true;
  const auto faculties = FacultyList()->Records();
  for (TGroupTD* group : GroupList()->Records())
    for (TFacultyTD* f : faculties) {
      int needed = 0;
      for (const TClassTD* c : group->_ListClasses) needed += c->GetFaculty() == f && !c->TeacherShare();
      const int members = int(f->_ListTeachers.Count());
      if (needed > members) {
        ShowInfo("The faculty " + f->NameListFormat() + " has " + QString::number(members) + " teacher(s), but " +
                 QString::number(needed) + " teacher(s) are required in " + group->GetCode() + ".");
        return false;
      }
    }
  return true;
}

// Looks only at classes still to be staffed: they have a faculty and a class name but no teacher.
// The outcome therefore depends on whether Removing has run before.
bool noZeroLoads() {
  if (!GroupList()) return true;
  const int rows = int(classJoin.size());
  // Entry 0 of a classJoin row is the number of classes that follow. A class with a row of length
  // 1 is carried if it stands second or later in a longer row. With row 7 = {1, 7} and row 3 = {3,
  // 3, 5, 7}, class 7 is found in row 3 and may have a zero load.
  auto carriedByJoin = [rows](int l) {
    if (l < 1 || l >= rows || classJoin[l].empty() || classJoin[l][0] != 1) return false;
    for (int m = 1; m < rows; ++m) {
      const Array1DInteger& join = classJoin[m];
      if (join.empty() || join[0] <= 1) continue;
      for (int pos = 2; pos <= join[0] && pos < int(join.size()); ++pos)
        if (join[pos] == l) return true;
    }
    return false;
  };
  for (TGroupTD* group : GroupList()->Records())
    for (const TClassTD* c : group->_ListClasses) {
      const TClassGroupTD* cg = c->GetClassGroup();
      if (!c->GetFaculty() || c->GetTeacher() || !c->GetClassName() || !cg || cg->GetLoad() != 0) continue;
      if (carriedByJoin(c->GetClassNo())) continue;
      ShowInfo("Every class with the code " + c->GetClassName()->GetCode() + " from the roll class " + RollClassCode(c) +
               " has a load value of zero.");
      return false;
    }
  return true;
}

// Works in two passes, because the number of different teachers for a roll class and class name is
// known only after all classes are read. The user may accept the differences, so false means the
// answer to the question was not a yes.
bool NoSplitClassesWithDiffTeachers() {
  TClassListTD* classes = ClassList();
  if (!classes) return true;
  using TKey = std::pair<const TRollClassTD*, const TClassNameTD*>;
  std::map<TKey, std::set<const TTeacherTD*>> teachers;
  std::set<std::tuple<const TRollClassTD*, const TClassNameTD*, int>> blocks;
  // Reads through the class group, so both loops must skip classes without one before calling it.
  auto keyOf = [](const TClassTD* c) { return TKey(c->GetClassGroup()->GetRollClass(), c->GetClassName()); };
  for (const TClassTD* c : *classes) {
    if (!c->GetFaculty() || !c->GetClassName() || !c->GetTeacher() || !c->GetClassGroup()) continue;
    const TKey key = keyOf(c);
    // Only the first staffed class of a key in each block is used. Two teachers within the same
    // block are therefore no conflict, while different teachers in two blocks are.
    if (!blocks.insert({key.first, key.second, c->GetClassGroup()->GetBlockNo()}).second) continue;
    teachers[key].insert(c->GetTeacher());
  }
  int examples = 0;
  QString list;
  for (const TClassTD* c : *classes) {
    if (!c->GetFaculty() || !c->GetClassName() || !c->GetClassGroup()) continue;
    const auto at = teachers.find(keyOf(c));
    if (at == teachers.end() || at->second.size() < 2) continue;
    // Counts classes, not conflicts, and includes un-staffed classes of the same key. Counting
    // goes on after the list is full, so 11 classes show 8 and read as "at least 8".
    if (++examples <= 8) list += RollClassCode(c) + "(" + c->GetClassName()->GetCode() + ")  ";
  }
  if (examples == 0) return true;
  const QString phrase = examples == 1   ? QStringLiteral("is one example")
                         : examples <= 8 ? "are " + QString::number(examples) + " examples"
                                         : QStringLiteral("are at least 8 examples");
  return ShowQuestion("It is assumed that classes with the same class code, from the same Roll Class, will be auto "
                      "staffed with the same teacher. There " +
                      phrase + " with more than one teacher taking \r\r" + list + "\rDo you still want to go ahead?");
}

// Restores the teachers itself on both failing paths, so a caller must not add its own restore. It
// needs classJoin and teacherCourse to be filled.
bool splitsAndSames() {
  if (!autoStaffString.isEmpty()) {
    ShowInfo(autoStaffString);
    RestoreTeachers(false);
    return false;
  }
  const int C = StaffClassCount();
  std::vector<TClassTD*> byNo(std::size_t(C + 2), nullptr);
  if (TClassListTD* classes = ClassList())
    for (TClassTD* c : *classes)
      if (c->GetClassNo() >= 1 && c->GetClassNo() <= C) byNo[std::size_t(c->GetClassNo())] = c;
  // 0 stands for no teacher as well as for a number without a class.
  auto teacherNo = [&](int x) { return x >= 1 && x <= C && byNo[x] ? TBaseName::OrderNoOf(byNo[x]->GetTeacher()) : 0; };
  int pairs = 0;
  QString list;
  // A later class's own list repeats pairs of the earlier class's list: each pair counts once.
  std::set<std::pair<int, int>> seen;
  for (int l = 1; l < int(classJoin.size()); ++l) {
    const Array1DInteger& join = classJoin[l];
    if (join.empty()) continue;
    for (int a = 1; a <= join[0] && a < int(join.size()); ++a)
      for (int b = a + 1; b <= join[0] && b < int(join.size()); ++b) {
        int x2 = join[a], x3 = join[b];
        // Putting the smaller number first makes (5, 4) and (4, 5) one entry in the set, and lets
        // the next line check the range with one test at each end.
        if (x2 > x3) std::swap(x2, x3);
        if (x2 < 1 || x3 > C || !byNo[x2] || !byNo[x3]) continue;
        const int t2 = teacherNo(x2), t3 = teacherNo(x3);
        // Covers a pair with one teacher set, where that teacher is banned from the other class,
        // and a pair with none set, where the must-have rules differ. A pair with both teachers
        // set is not reported here.
        const bool apart = (t2 == 0 && t3 != 0 && MustNotHave(t3, x2)) || (t3 == 0 && t2 != 0 && MustNotHave(t2, x3)) ||
                           (t2 == 0 && t3 == 0 && TeacherCourseHave(x2, x3));
        if (!apart || !seen.insert({x2, x3}).second) continue;
        if (++pairs <= 20) list += "\t" + ClassText(byNo[x2]) + "    " + ClassText(byNo[x3]) + "\r";
      }
  }
  if (pairs == 0) return true;
  list = (pairs <= 20 ? QStringLiteral("\r") : QStringLiteral("The first 20 of these are listed\r\r")) + list;
  ShowInfo("There are " + QString::number(pairs) + " pair(s) of \"split\" classes which cannot have the same teacher.\r" +
           list + "\r\r");
  RestoreTeachers(false);
  return false;
}

// Returns the hint at the first match; the text names no classes, so further matches would add
// nothing.
QString ListClassJoined() {
  if (!ClassGroupTDList) return {};
  const auto groups = ClassGroupTDList->Records();
  for (TClassGroupTD* cg : groups)
    for (TClassGroupTD* cg2 : groups) {
      // Taking only later blocks looks at each pair once and keeps a class group from being
      // compared with itself.
      if (cg2->GetRollClass() != cg->GetRollClass() || cg2->GetBlockNo() <= cg->GetBlockNo()) continue;
      for (const TClassTD* c : *cg->GetListClasses())
        for (const TClassTD* c3 : *cg2->GetListClasses())
          if (c->GetClassName() && c3->GetClassName() == c->GetClassName() && c->GetFaculty())
            return QStringLiteral(
                "There are split classes with the same class code from the same roll class. These split classes need "
                "to have the same teacher. ");
    }
  return {};
}

// Returns true only if the second stage was reached and came back without an exception; a report
// may still be shown with it.
bool AutoStaffingAllocations(TTaskTD ATheTask) {
  testAutoValue = 0;
  if (Teachers() == 0 || Faculties() == 0 || !ClassNameTDList || ClassNameTDList->Count() == 0) {
    ShowInfo(QStringLiteral("At least one faculty, teacher and class needs to have been entered."));
    return false;
  }
  autoStaffString.clear();
  const int answer = ShowQuestionWithCancel(
      QStringLiteral("Do you want to remove the teachers taking classes where a faculty is listed, before auto-staffing?"));
  // Any answer but yes or no leaves here, before anything has been recorded or removed.
  if (answer != mrYes && answer != mrNo) return false;
  const bool remove = answer == mrYes;
  bool result = false;
  TStaffingProgress progress;
  // Rebuilds the clash array on every exit from here on, including the early return in the
  // handler. It is declared after the progress object, so it runs before the progress closes.
  const auto clashes = qScopeGuard([] { SetUpArrayGroupClash(true); });
  YardDutyCountNo = YardDuties();
  // Called while the count still covers all yard duties. A refusal afterwards sets the count to 0,
  // which makes Removing pass over the duties and leaves their columns out of TotCol.
  SetUpTeachStore();
  if (YardDutyCountNo > 0 && !ShowQuestion(QStringLiteral("Do you want to see if yard duties can be covered?")))
    YardDutyCountNo = 0;
  KeepTeachers();
  try {
    if (remove) Removing();
    GetWillNotClash();
    Progress().PBarPosition(5);
    // Must follow Removing, so that the classes just cleared are tested as un-staffed. The result
    // is kept for both the second stage and the report.
    const int n = getStaffTest(true, ATheTask == TPBlockRollClassAllocations);
    Progress().PBarPosition(45);
    if (!autoStaffString.isEmpty()) {
      ShowInfo(autoStaffString);
      RestoreTeachers(false);
    } else if (!noZeroLoads() || !NoSplitClassesWithDiffTeachers()) {
      RestoreTeachers(false);
    } else if (splitsAndSames()) {
      TotRow = Teachers();
      // One column more than the classes and duties together: 100 classes and 6 duties give 107.
      // Both totals are set before setUpData is called.
      TotCol = StaffClassCount() + 1 + YardDutyCountNo;
      setUpData();
      if (teachCoverGroup()) {
        result = true;
        theOtherStaffTest(n);
      } else {
        RestoreTeachers(false);
      }
      // Built whether or not the faculties could cover the groups, so a message from
      // teachCoverGroup can be followed by this one.
      const QString report = AllocationsReport(n, YardDutyCountNo > 0, ListClassJoined());
      if (!report.isEmpty()) ShowInfo(report);
    }
  } catch (const std::exception& e) {
    RestoreTeachers(false);
    ShowError(QStringLiteral("Auto staffing stopped: ") + QString::fromUtf8(e.what()));
    // Returns false outright because result is already true if the second stage was what threw.
    return false;
  }
  return result;
}

// Options 1 to 3 take teachers off first, while 4 and 5 work with the teachers as they stand.
// Options 3 and 5 leave out yard duties. Option 1 ends after the faculty check and returns false
// whatever it found.
bool AutoStaffingInfo(int whichOpt) {
  if (whichOpt < 1 || whichOpt > 5) return false;
  testAutoValue = 0;
  autoStaffString.clear();
  TStaffingProgress progress;
  YardDutyCountNo = YardDuties();
  SetUpTeachStore();
  if (whichOpt == 3 || whichOpt == 5) YardDutyCountNo = 0;
  KeepTeachers();
  GetGroupValues();
  initialLoad();
  try {
    if (whichOpt <= 3) Removing();
    Progress().PBarPosition(5);
    bool failed = false;
    if (GroupList())
      for (TGroupTD* group : GroupList()->Records()) {
        for (const TClassTD* c : group->_ListClasses)
          if (c->GetClassName() && !c->GetTeacher() && c->GetFaculty() && !c->GetClassName()->GetFaculty()) {
            ShowInfo("The class " + c->GetClassName()->GetCode() + " needs to be put into a faculty (use " +
                     BranchLabelFromTaskTD(TIClassesInFaculty) + ")");
            failed = true;
            break;
          }
        if (failed) break;
      }
    if (whichOpt == 1) return false;
    // Zero loads are checked even when a class lacks its faculty, but the two later checks run
    // only if nothing has failed so far. The question about split classes is not asked once cover
    // has failed.
    if (!noZeroLoads()) failed = true;
    else if (!failed) failed = !(teachCoverGroup() && NoSplitClassesWithDiffTeachers());
    if (failed) {
      RestoreTeachers(false);
      return false;
    }
    const int C = StaffClassCount(), F = Faculties();
    // The first call came before Removing, so the loads are set up again now that classes may have
    // lost their teachers.
    initialLoad();
    // The result is coded differently from the one in AutoStaffingAllocations. With C = 100, 12 is
    // teacher 12, -7 is class 7, anything below -100 is a general shortage, and 0 leaves the
    // reason to testAutoValue.
    const int i = getStaffTest(false, false);
    TotRow = Teachers();
    TotCol = C + 1 + YardDutyCountNo;
    setUpData();
    if (splitsAndSames()) {
      QString st3;
      // A general shortage skips the second stage. The text set here also serves as the mark that
      // the teachers are to be restored after the message.
      if (i < -C)
        st3 = QStringLiteral(
            " The teachers taking classes will be restored to the original state when Auto Staffing was selected.");
      else
        theOtherStaffTest(i);
      if (i > 0) {
        const TTeacherTD* t = TeacherTDList->ItemFromNumber(i);
        autoStaffString = "The loading for the teacher " + TeacherName(i) + " (" + (t ? t->GetCode() : QString()) +
                          ") is excessive.";
      } else if (i < -C) {
        autoStaffString = "There are not enough staff eligible to cover the classes. The shortfall is at least " +
                          OneDecimal(-SlackVal) + " periods.";
      } else if (i < 0) {
        const TClassTD* c = ClassOfNo(-i);
        autoStaffString = "The class " + GroupCodeAndBlock(c) + " (" +
                          (c && c->GetClassName() ? c->GetClassName()->NameListFormat() : QString()) +
                          ") is not adequately staffed.";
      } else if (testAutoValue == F + 3) {
        autoStaffString = "There are not enough staff eligible to cover the classes. The shortfall is at least " +
                          OneDecimal(-SlackVal) + " periods.";
      } else if (testAutoValue == F + 2) {
        autoStaffString = QStringLiteral("There are not enough periods available for staff to cover the classes.");
      } else if (testAutoValue == F + 1) {
        autoStaffString = QStringLiteral("There are not enough periods available for staff to cover the yard duty.");
      } else if (testAutoValue >= 1 && testAutoValue <= F) {
        autoStaffString = "There are not enough periods available for staff to cover the classes in the faculty " +
                          StaffFacultyName(testAutoValue) + ".";
      } else if (testAutoValue < 0) {
        autoStaffString = "There are not enough periods available for the teacher " + TeacherName(-testAutoValue) +
                          " to get an allotment.";
      }
      if (!autoStaffString.isEmpty() && testAutoValue != F + 4) {
        ShowInfo(autoStaffString + st3);
        if (!st3.isEmpty()) RestoreTeachers(false);
      }
    }
  } catch (const std::exception& e) {
    RestoreTeachers(false);
    ShowError(QStringLiteral("Auto staffing stopped: ") + QString::fromUtf8(e.what()));
    return false;
  }
  // Also reached after a reported shortage or a refusal by splitsAndSames, so true does not mean
  // that every class could be staffed.
  return true;
}

// True when no class or yard duty column holds a proposal, which is also the case for an empty
// table.
bool hasRestored() {
  const int C = StaffClassCount();
  for (int c = 1; c <= C + YardDutyCountNo; ++c)
    if (Proposed(c) != 0) return false;
  return true;
}

// Writes either yard duties or classes, depending on the current task. The yard duty branch
// returns early, leaving classes, minMatch and the clash array untouched.
void ConfirmIt() {
  const int C = StaffClassCount();
  if (Task() == TPAutoStaffYD) {
    if (YardDutyList())
      for (int k = 1; k <= YardDutyCountNo && k <= YardDutyList()->Count(); ++k)
        if (const int t = Proposed(C + k); t >= 1)
          YardDutyList()->Items(k - 1)->SetTeacher(TeacherTDList->ItemFromNumber(t));
    if (TeacherTDList)
      for (TTeacherTD* teacher : TeacherTDList->Records()) {
        teacher->SetYardDutyLoadFinal(-1);
        teacher->ResetCounts();
      }
    return;
  }
  // A proposal fills only a class that has a faculty and no teacher, so a teacher already set is
  // not overwritten.
  if (TClassListTD* classes = ClassList())
    for (TClassTD* c : *classes)
      if (!c->GetTeacher() && c->GetFaculty())
        if (const int t = Proposed(c->GetClassNo()); t >= 1) c->SetTeacher(TeacherTDList->ItemFromNumber(t));
  // Runs after the loop above because it compares with the teacher just set. Periods already
  // allocated get an edit only where their teacher differs from the class teacher, which avoids
  // needless entries.
  if (GroupList())
    for (TGroupTD* group : GroupList()->Records())
      for (TClassTD* c : group->_ListClasses) {
        if (Proposed(c->GetClassNo()) < 1 || !c->GetTeacher()) continue;
        for (TPeriodAllocatedTD* a : group->_ListPeriodsAllocated)
          if (a->fPeriod && c->TeacherFromPeriod(a->fPeriod) != c->GetTeacher())
            c->ListClassTeacherEditsAdd(a->fPeriod, c->GetTeacher(), QString());
      }
  if (SameTeacherTDList)
    for (TSameTeacherTD* set : SameTeacherTDList->Records()) set->TeacherListUpdate();
  // Starts at row 1, so the proposals in row 0 can still be read afterwards. Yard duty columns lie
  // beyond C and are kept too.
  for (std::size_t t = 1; t < minMatch.size(); ++t)
    for (int c = 1; c <= C && c < int(minMatch[t].size()); ++c) minMatch[t][std::size_t(c)] = 0;
  if (TeacherTDList)
    for (TTeacherTD* teacher : TeacherTDList->Records()) {
      teacher->SetClassLoadFinal(-1);
      teacher->ResetCounts();
    }
  // Comes last, once all teacher changes of this branch are in place.
  SetUpArrayGroupClash(true);
}
