/*
 * Works out the counts and load totals of the open timetable and lists them as label and value
 * pairs. One pass over the class groups gathers the class sums, and a shared helper totals the two
 * kinds of duty. Class, meeting and duty loads then add up to the total from which the full time
 * equivalents are derived. Loads stay whole numbers of hundredths until they are written out. Most
 * lists are checked for null, so a part of the model that is absent mostly counts as zero.
 */
#include "timetable/lists/file_statistics_td.h"

#include <QList>
#include <QPair>

#include "core/grid_utils.h"
#include "core/number_date_utils.h"
#include "platform/grid/adv_string_grid.h"
#include "timetable/model/band_td.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/day_td.h"
#include "timetable/model/faculty_td.h"
#include "timetable/model/meeting_td.h"
#include "timetable/model/methods_counts_td.h"
#include "timetable/model/misc_td.h"
#include "timetable/model/mrcg_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/rur_td.h"
#include "timetable/model/student_file_td.h"
#include "timetable/model/student_td.h"
#include "timetable/model/teacher_td.h"
#include "timetable/model/unscheduled_duty_td.h"
#include "timetable/model/yard_duty_td.h"

namespace {

// Lets the table below count a list that may not exist: null counts as 0.
template <class List>
int CountOf(const List* AList) {
  return AList ? AList->Count() : 0;
}

// C(1) to C(10) over all class groups.
std::array<qint64, 11> ClassPeriodSums() {
  // Starts with all sums at zero. Index 0 is not used, so the indexes match the numbers C(1) to
  // C(10).
  std::array<qint64, 11> c{};
  if (!ClassGroupList()) return c;
  for (const TClassGroupTD* group : ClassGroupList()->Records()) {
    // P is the periods of the group, L its load per period and n its number of classes. They are
    // 64-bit so that the products are not worked out in int.
    const qint64 P = group->GetPeriods(), L = group->GetLoad(), n = group->ListClasses().Count();
    // Every class of the group has all its periods: 4 periods and 3 classes count as 12 class
    // periods. Doubles, triples and quadruples are multiplied in the same way.
    c[1] += P * n;
    c[2] += group->GetDoubles() * n;
    c[3] += group->GetTriples() * n;
    c[4] += group->GetQuadruples() * n;
    for (const TClassTD* cls : group->ListClasses()) {
      const bool teacher = cls->GetTeacher() != nullptr;
      const bool faculty = cls->GetFaculty() != nullptr;
      // The comma puts both sums under the one condition: periods go to C(5) and their load to
      // C(7).
      if (!teacher) c[5] += P, c[7] += P * L;
      // A subset of the sums above: the class also has no faculty tag, so there is not even a
      // faculty to staff it from.
      if (!teacher && !faculty) c[6] += P, c[8] += P * L;
      // Here the faculty of the class name counts, not the tag on the class, and it makes no
      // difference whether a teacher is set.
      if (cls->GetClassName() && cls->GetClassName()->GetFaculty()) c[9] += P * L;
      // The load of shared classes that have a teacher, later taken off the total to leave out
      // composite classes.
      if (teacher && cls->TeacherShare()) c[10] += P * L;
    }
  }
  return c;
}

// Returns the load of all duties and the part that has no teacher. Duties of 100 with a teacher
// and 50 without one give 150 and 50. The two functions let duty classes with different accessors
// share the sum.
template <class Duty>
QPair<qint64, qint64> LoadsAndWithoutTeacher(const QList<Duty*>& ADuties, int (*ALoad)(const Duty*),
                                             bool (*AHasTeacher)(const Duty*)) {
  qint64 all = 0, withTeacher = 0;
  for (const Duty* duty : ADuties) {
    all += ALoad(duty);
    if (AHasTeacher(duty)) withTeacher += ALoad(duty);
  }
  return {all, all - withTeacher};
}

}  // namespace

void ListTRFileStatistics(TAdvStringGrid* asg) {
  sgClear(asg);
  sgGridHeadings({"Item", "Number"}, asg);
  const std::array<qint64, 11> c = ClassPeriodSums();
  auto load = [](qint64 v) { return DecimalWrite(int(v)); };
  auto count = [](qint64 v) { return QString::number(v); };
  int classes = 0;
  if (ClassGroupList())
    for (const TClassGroupTD* group : ClassGroupList()->Records()) classes += group->ListClasses().Count();

  // Both kinds of duty are first gathered into plain lists of pointers, since the model's own
  // lists are of different types and may be null.
  QList<TUnscheduledDutyTD*> unscheduled;
  if (UnscheduledDutyList())
    for (TUnscheduledDutyTD* duty : UnscheduledDutyList()->Records()) unscheduled << duty;
  QList<TYardDutyTD*> yardDuties;
  if (YardDutyList())
    for (TYardDutyTD* duty : *YardDutyList()) yardDuties << duty;
  // The duty type is spelled out because the compiler cannot deduce it from lambdas; once it is
  // named, they convert to the function pointers.
  const auto [U, UWithout] = LoadsAndWithoutTeacher<TUnscheduledDutyTD>(
      unscheduled, [](const TUnscheduledDutyTD* d) { return d->fLoad; },
      [](const TUnscheduledDutyTD* d) { return TUnscheduledDutyTD::GetTeacher(d) != nullptr; });
  const auto [Y, YWithout] = LoadsAndWithoutTeacher<TYardDutyTD>(
      yardDuties, [](const TYardDutyTD* d) { return d->GetLoad(); },
      [](const TYardDutyTD* d) { return d->GetTeacher() != nullptr; });
  // Only classes whose class name has a faculty enter the total; the others add nothing to it.
  const qint64 A = c[9];
  const qint64 B = MeetingList() ? MeetingList()->SumTeacherLoad() : 0;
  // Class, meeting, unscheduled duty and yard duty loads. Duties without a teacher are included,
  // as the work is required whoever does it. For example 700 + 150 + 100 + 50 = 1000, or 10.00.
  const qint64 T = A + B + U + Y;
  // The proposed load of one full-time teacher, the divisor of all three full time equivalents.
  const int defaultLoad = MiscTD ? MiscTD->fTeacherProposedLoad : 0;
  qint64 available = 0;
  // What the teachers offer together, by each one's own proposed load, to be set against the
  // required figures.
  if (TeacherList())
    for (const TTeacherTD* teacher : TeacherList()->Records()) available += teacher->GetLoadProposed();

  // The order here is the order on the grid. Both loads in a full time equivalent are in
  // hundredths, so the unit cancels out: a total of 4000 at a default load of 2000 gives 2.00
  // teachers. Without a room list the number of sites is 1, not 0.
  const QList<QPair<const char*, QString>> rows = {
      {"Days", count(CountOf(DayList()))},
      {"Periods in Cycle", count(CountOf(PeriodList()))},
      {"Teachers", count(CountOf(TeacherList()))},
      {"Rooms", count(CountOf(RoomList()))},
      {"Roll Classes", count(CountOf(RollClassList()))},
      {"Classes", count(classes)},
      {"Roll Classes with Classes", count(RollClassList() ? RollClassList()->NoRollClassesWithClasses() : 0)},
      {"Class Names", count(CountOf(ClassNameList()))},
      {"Class Periods", count(c[1])},
      {"Class Double Periods", count(c[2])},
      {"Class Triple Periods", count(c[3])},
      {"Class Quadruple Periods", count(c[4])},
      {"Class Periods without Teachers", count(c[5])},
      {"Class Periods without Teachers or Faculties", count(c[6])},
      {"Class Loads without Teachers", load(c[7])},
      {"Class Loads without Teachers or Faculties", load(c[8])},
      {"Rows Of Classes", count(NoClassRows())},
      {"Multi Roll Class Groups", count(CountOf(MRCGList()))},
      {"Bands", count(CountOf(BandList()))},
      {"Meetings", count(CountOf(MeetingList()))},
      {"Teachers at Meetings", count(MeetingList() ? MeetingList()->NoTeachersAtMeetings() : 0)},
      {"Room Usage Records", count(CountOf(RURTDList))},
      {"Yard Duty Areas", count(CountOf(YardDutyAreaList()))},
      {"Sites", count(RoomList() ? RoomList()->NoSites() : 1)},
      {"Unscheduled Duties", count(unscheduled.size())},
      {"Faculties", count(CountOf(FacultyList()))},
      {"Year Levels", count(CountOf(YearLevelList()))},
      {"Class Loads (Class Codes in Faculties)", load(A)},
      {"Meeting Loads", load(B)},
      {"Unscheduled Duty Loads", load(U)},
      {"Unscheduled Duty Loads without Teachers", load(UWithout)},
      {"Yard Duty Loads", load(Y)},
      {"Yard Duty Loads without Teachers", load(YWithout)},
      {"Total Loads", load(T)},
      {"Total Loads (Excluding Composite Classes)", load(T - c[10])},
      {"Full Time Equivalent Teachers (required)", FloatWriteDiv(double(T), defaultLoad, 2)},
      {"Full Time Equivalent Teachers (required excluding Composite Classes)",
       FloatWriteDiv(double(T - c[10]), defaultLoad, 2)},
      {"Full Time Equivalent Teachers (available)", FloatWriteDiv(double(available), defaultLoad, 2)},
      {"Linked Student Files", count(CountOf(StudentFileTDList))},
      {"Students with automatically generated codes",
       count(TStudentTDList::NoStudentsCodeAutoGenerated(StudentList()))},
  };
  // One more row than there are entries, for the headings; entry k goes to row k + 1.
  asg->SetRowCount(int(rows.size()) + 1);
  for (int k = 0; k < rows.size(); ++k) {
    asg->SetCells(0, k + 1, QString::fromLatin1(rows[k].first));
    asg->SetCells(1, k + 1, rows[k].second);
  }
  sgFormatListing(asg, int(rows.size()), 1, 1);
}
