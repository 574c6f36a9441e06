/*
 * Staffs the open yard duties once the classes have their teachers. AutoYardDuty first refuses
 * data it can't work with, then fills the shared staffing tables, runs the pre-test and lets its
 * result code choose the message or the next stage. The duties share one column numbering with the
 * classes: duty k is column C + k. The helpers name a duty, find the one that is short of
 * teachers, and take teachers out of the tables for duties between two of their lessons.
 */
#include "timetable/staffing/auto_staff_entries.h"

#include <vector>

#include "core/messages.h"
#include "core/progress.h"
#include "timetable/analysis/analysis_state.h"
#include "timetable/analysis/group_tables.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/day_td.h"
#include "timetable/model/faculty_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/period_records_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/reg_t.h"
#include "timetable/model/task_branches_td.h"
#include "timetable/model/teacher_td.h"
#include "timetable/model/yard_duty_session_td.h"
#include "timetable/model/yard_duty_td.h"
#include "timetable/staffing/auto_staff_pretest.h"
#include "timetable/staffing/auto_staff_second_stage.h"
#include "timetable/staffing/auto_staff_setup.h"
#include "timetable/staffing/auto_staff_state.h"

namespace {

// Reading outside the array gives 0, so the callers can ask for a neighbouring day or period
// without a bounds check of their own.
int Entry(const Array1DInteger& a, int i) { return i >= 0 && i < int(a.size()) ? a[std::size_t(i)] : 0; }

// Loads are held in hundredths, so 250 is shown as 2.5.
QString OneDecimal(long long AHundredths) { return QString::number(double(AHundredths) / 100.0, 'f', 1); }

// "Area before Monday 3": the duty as the zero-load message names it.
QString DutyText(const TYardDutyTD* ADuty) {
  const TYardDutyAreaTD* area = ADuty->GetArea();
  QString text = area && !area->GetName().isEmpty() ? area->GetName()
                                                    : "Area number " + QString::number(TBaseName::OrderNoOf(area));
  const TYardDutySessionTD* session = ADuty->GetYardDutySession();
  const TPeriodTD* period = session ? session->GetPeriod() : nullptr;
  text += session && session->GetPrecedes() ? " before " : " after ";
  if (period)
    text += TBaseName::NameOf(period->GetDay()) + " " + QString::number(period->GetPeriodNo());
  return text;
}

// Returns false only after it has named a duty short of teachers. True means that no single duty
// could be named, and the caller then reports the general shortfall. YDNo is a column number, so
// it must lie above the class count C.
bool notFindYDProblemArea(int YDNo) {
  if (SlackVal < 1 || YDNo < 0 || YDNo >= int(cPerStaff.size()) || YDNo >= int(cAvStaff.size())) return true;
  if (cAvStaff[std::size_t(YDNo)] >= cPerStaff[std::size_t(YDNo)]) return true;
  const int C = StaffClassCount();
  if (YDNo <= C || !YardDutyList() || YDNo - C > YardDutyList()->Count()) return true;
  const TYardDutyTD* duty = YardDutyList()->Items(YDNo - C - 1);
  ShowInfo("The yard duty " +
           (duty->GetYardDutySession() ? duty->GetYardDutySession()->DayAndSessionNameListFormat() : QString()) +
           " in the area " + TBaseName::NameOf(duty->GetArea()) +
           " has insufficient teachers available to take this yard duty.");
  return false;
}

// The teachers who teach on both sides of a duty between two lessons may not take it.
void ExcludeBetweenLessons(const std::vector<std::vector<char>>& hasClasses) {
  const int C = StaffClassCount(), T = TeacherTDList ? TeacherTDList->Count() : 0;
  for (int k = 1; k <= YardDutyCountNo; ++k) {
    const TYardDutyTD* duty = YardDutyList()->Items(k - 1);
    const TYardDutySessionTD* session = duty->GetYardDutySession();
    const TPeriodTD* period = session ? session->GetPeriod() : nullptr;
    if (duty->GetTeacher() || !period) continue;
    const int j = period->GetOrderNo(), d = Entry(TheSchool.PeriodDay, j);
    // The neighbouring lesson is the one before the period for a duty that precedes it, else the
    // one after.
    const int l = session->GetPrecedes() ? j - 1 : j + 1;
    // PeriodsOnDay holds the last period number of each day, so the neighbour must fall within the
    // same day. With days ending at 6 and 12, a duty before period 7 looks at period 6 and is
    // skipped, as no lesson comes before it that day.
    if (d < 1 || l <= Entry(TheSchool.PeriodsOnDay, d - 1) || l > Entry(TheSchool.PeriodsOnDay, d)) continue;
    const int x = C + k;
    for (int t = 1; t <= T && t < int(hasClasses.size()); ++t) {
      if (!hasClasses[t][std::size_t(l)] || !hasClasses[t][std::size_t(j)]) continue;
      // The value is read before the matrix is cleared, because the same amount has to leave the
      // totals of the duty and of the teacher.
      const int m = AMatchAt(1, t, x);
      if (x < int(cAvStaff.size())) cAvStaff[std::size_t(x)] -= m;
      if (t < int(rAvStaff.size()) && rAvStaff[std::size_t(t)] >= m) rAvStaff[std::size_t(t)] -= m;
      // The entry is cleared on every level present, so that no later stage can still match this
      // teacher with the duty.
      for (int level = 0; level <= MaxLevel && level < int(aMatch.size()); ++level)
        if (t < int(aMatch[level].size()) && x < int(aMatch[level][t].size())) aMatch[level][t][x] = 0;
    }
  }
}

}  // namespace

bool AutoYardDuty() {
  // Both are shared with the staffing stages and are read again below, so results of an earlier
  // run must be gone first.
  testAutoValue = 0;
  autoStaffString.clear();
  GetPeriodValues();
  YardDutyCountNo = YardDutyList() ? YardDutyList()->Count() : 0;
  // A class without a faculty doesn't stop the run; only one with a faculty and no teacher does.
  // The teachers' lessons have to be settled before duties are laid around them.
  if (GroupList())
    for (TGroupTD* group : GroupList()->Records())
      for (const TClassTD* c : group->_ListClasses)
        if (!c->GetTeacher() && c->GetFaculty()) {
          ShowInfo("Not all classes, with a faculty listed, have teachers assigned. Look at a class in the group " +
                   group->RollClassCodeAndBlock() + " (" + TBaseName::CodeOf(c->GetClassName()) +
                   "). Auto-Staffing of classes should be done first.");
          return false;
        }
  for (int k = 1; k <= YardDutyCountNo; ++k) {
    const TYardDutyTD* duty = YardDutyList()->Items(k - 1);
    // A duty that already has a teacher may have any load; an open one needs a load above 0.
    if (duty->GetTeacher() || duty->GetLoad() > 0) continue;
    ShowInfo("Yard duty sessions without teachers allocated must have a load other than 0.0 (Task: " +
             BranchLabelFromTaskTD(TIYardDutySessionsAndLoads) + ") to be staffed using Auto Staff Yard Duties. " +
             DutyText(duty) + " has no teacher taking it and a load of 0.0, so no autostaffing will be done.");
    return false;
  }
  bool result = true;
  Progress().PBarSetUp(QStringLiteral("Auto Staffing ..."), QStringLiteral("Yard Duty..."), 100);
  // Closes the progress display on every way out from here on, including the early ones.
  struct TClose {
    ~TClose() { Progress().Close(); }
  } close;
  GetGroupValues();
  SetUpTeachStore();
  const int T = TeacherTDList ? TeacherTDList->Count() : 0, P = PeriodTDList ? PeriodTDList->Count() : 0;
  const int C = StaffClassCount(), F = FacultyList() ? FacultyList()->Count() : 0;
  // Marks the periods at which each teacher has a lesson, for the test of duties between lessons.
  std::vector<std::vector<char>> hasClasses(std::size_t(T + 2), std::vector<char>(std::size_t(P + 2), 0));
  if (GroupList())
    for (TGroupTD* group : GroupList()->Records())
      for (const TPeriodAllocatedTD* a : group->_ListPeriodsAllocated)
        for (const TClassTD* c : group->_ListClasses)
          if (const int t = TBaseName::OrderNoOf(c->GetTeacher()), p = TBaseName::OrderNoOf(a->fPeriod);
              t >= 1 && t <= T && p >= 1 && p <= P)
            hasClasses[std::size_t(t)][std::size_t(p)] = 1;
  Progress().PBarPosition(5);
  const int r = getStaffTest(false, false);
  Progress().PBarPosition(20);
  TotRow = T;
  // TotCol is one past the last column: 40 classes and 6 duties give 47, with the duties in
  // columns 41 to 46.
  TotCol = C + YardDutyCountNo + 1;
  setUpData();
  Progress().PBarPosition(35);
  if (RegT && RegT->fTPYardDutyExcludeBetweenLessons) ExcludeBetweenLessons(hasClasses);
  const QString teachers = BranchLabelFromTaskTD(TITeacherNames);
  // The pre-test drops a duty no teacher can take from what is left to staff: such a duty is named.
  QStringList unstaffed;
  for (int k = 1; k <= YardDutyCountNo; ++k)
    if (const TYardDutyTD* duty = YardDutyList()->Items(k - 1); !duty->GetTeacher() && duty->GetLoad() > 0)
      unstaffed << DutyText(duty);
  // The codes of the pre-test: T + 2 means nothing is left to staff, T + 1 that the teachers have
  // no scope, 1 to T names an overloaded teacher, a value below -C points to a duty column, and 0
  // lets the run go on.
  if (r == T + 2 && !unstaffed.isEmpty()) {
    ShowInfo((unstaffed.size() == 1 ? "The yard duty " : "The yard duties ") + unstaffed.join(QStringLiteral(", ")) +
             " cannot be staffed: no teacher who is available then has room for " +
             (unstaffed.size() == 1 ? "it" : "them") + " under his yard-duty maximum (" + teachers + ").");
    result = false;
  } else if (r == T + 2) {
    ShowInfo(QStringLiteral("There are no un-staffed yard duty sessions."));
  } else if (r == T + 1) {
    ShowInfo("Give the teachers some scope for taking Yard Duty in " + teachers);
  } else if (r >= 1 && r <= T) {
    const TTeacherTD* t = TeacherTDList->ItemFromNumber(r);
    ShowInfo("The loading for the teacher " + (t ? t->NameListFormat() : QString()) +
             " is excessive. Rectify before auto staffing classes.");
  } else if (r < -C && notFindYDProblemArea(-r)) {
    // Reached only if no single duty could be named. If one was, its message has been shown and
    // the later branches decide the result.
    ShowInfo("There are not enough staff eligible to cover the yard Duties. The shortfall is at least " +
             OneDecimal(-SlackVal) + " periods. These details can be increased in " + teachers);
    result = false;
  } else if (!autoStaffString.isEmpty()) {
    Progress().Close();
    ShowInfo(autoStaffString);
    // With text in autoStaffString the teachers in teachStore are taken over at once, without the
    // second stage. A duty beyond the end of the store is left without a teacher.
    for (int k = 1; k <= YardDutyCountNo; ++k)
      YardDutyList()->Items(k - 1)->SetTeacher(C + k < int(teachStore.size()) ? teachStore[std::size_t(C + k)] : nullptr);
  } else if (r != 0) {
    result = false;
  } else {
    theOtherStaffTest(0);
    // theOtherStaffTest reports through testAutoValue: F + 1 to F + 3 are general shortages, 1 to
    // F is a faculty, and a negative value is a teacher's number. At 0 no message appears.
    if (testAutoValue == F + 3)
      ShowInfo("There are not enough staff eligible to cover the classes. The shortfall is at least " +
               OneDecimal(-SlackVal) + " periods");
    else if (testAutoValue == F + 2)
      ShowInfo(QStringLiteral("There are not enough periods available for staff to cover the classes."));
    else if (testAutoValue == F + 1)
      ShowInfo(QStringLiteral("There are not enough periods available for staff to cover the yard duty."));
    else if (testAutoValue >= 1 && testAutoValue <= F)
      ShowInfo("There are not enough periods available for staff to cover the classes in the faculty " +
               FacultyList()->ItemFromNumber(testAutoValue)->ListName(true));
    else if (testAutoValue < 0 && TeacherTDList->ItemFromNumber(-testAutoValue))
      ShowInfo("There are not enough periods available for the teacher " +
               TeacherTDList->ItemFromNumber(-testAutoValue)->GetCode() + " to get an allotment");
  }
  return result;
}
