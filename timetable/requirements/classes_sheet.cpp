/*
 * Makes and updates the rows of the classes sheets and tests them, down to the compromises of a
 * group that is otherwise in order. An analysis runs prepareClassesAnalysis to fill the shared
 * tables, gives the rows to TClassRowTest and then drops what it cached. The row test finds the
 * classes first, compares the fields, and ends in lookForCompromises, which describes clash, load,
 * spread and balance on a row that is still achieved. Those last tests share one array of period
 * marks, so the order of clearing, marking and reading it matters.
 */
#include "timetable/requirements/classes_sheet.h"

#include <QSet>
#include <algorithm>
#include <map>
#include <vector>

#include "core/messages.h"
#include "core/student_set.h"
#include "timetable/analysis/analysis_state.h"
#include "timetable/analysis/colour_groups.h"
#include "timetable/analysis/group_tables.h"
#include "timetable/analysis/limit_tests.h"
#include "timetable/analysis/spread_control.h"
#include "timetable/lookahead/allocations_setup.h"
#include "timetable/model/band_td.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/methods_counts_td.h"
#include "timetable/model/methods_further_td.h"
#include "timetable/model/methods_period_lookups_td.h"
#include "timetable/model/misc_td.h"
#include "timetable/model/objects_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/rur_td.h"
#include "timetable/model/student_td.h"
#include "timetable/model/teacher_td.h"
#include "timetable/requirements/blocked_classes_sheet.h"
#include "timetable/requirements/class_allocation_details.h"
#include "timetable/requirements/requirement_lookups.h"

namespace {

// The classes each teacher and room takes at each period, as the lookups by teacher or room and period give
// them (group list order, each class once), found in one walk of the groups when an analysis first
// describes a clash. No edit happens while a sheet's rows are tested.
struct TPeriodClasses {
  // Tells a finished walk from one not yet made, so that a model without groups is not walked
  // again for the next clash.
  bool found = false;
  // By period order number: the teacher's or room's classes.
  std::vector<std::map<const void*, QList<TClassTD*>>> teachers, rooms;
};
TPeriodClasses PeriodClasses;

QString ClassCode(const TClassTD* AClass) { return AClass->GetClassName() ? AClass->GetClassName()->GetCode() : QString(); }
QString ClassText(const TClassTD* AClass) { return TClassNameTD::NameListFormatOf(AClass->GetClassName()); }

// The own resource first, then those of the allocated periods, each once.
template <class T, class FOwn, class FAt>
QString ListText(TClassTD* AClass, FOwn AOwn, FAt AAt) {
  QStringList codes;
  auto add = [&](const T* item) {
    // Compares by code, so a teacher or room who is both the own one and that of several periods
    // is written once. Items without a positive order number are left out.
    if (item && item->GetOrderNo() > 0 && !codes.contains(item->GetCode())) codes << item->GetCode();
  };
  add(AOwn(AClass));
  for (TPeriodTD* period : AllocatedPeriodsOfClass(AClass)) add(AAt(AClass, period));
  return codes.join(", ");
}

// Describes a class by the model alone. A class without a class group gets 0 periods and 0
// doubles, and one without a group leaves field 9 empty.
TRequireRow ClassRow(TClassTD* AClass) {
  TRequireRow row;
  const TClassGroupTD* classGroup = AClass->GetClassGroup();
  row.Require[3] = ClassCode(AClass);
  row.Require[4] = TClassGroupTD::RollClassCodeAndBlockOf(classGroup);
  row.Require[5] = QString::number(classGroup ? classGroup->GetPeriods() : 0);
  row.Require[6] = QString::number(classGroup ? classGroup->GetDoubles() : 0);
  row.Require[7] = ListText<TTeacherTD>(
      AClass, [](TClassTD* c) { return c->GetTeacher(); }, [](TClassTD* c, TPeriodTD* p) { return c->TeacherFromPeriod(p); });
  row.Require[8] = ListText<TRoomTD>(
      AClass, [](TClassTD* c) { return c->GetRoom(); }, [](TClassTD* c, TPeriodTD* p) { return c->RoomFromPeriod(p); });
  if (TGroupTD* group = GroupOfClass(AClass)) row.Require[9] = getPrdListFromPeriodsUnav(group->_ListPeriodsUnavailable);
  // These fields have no source in the model, so they are set to a blank.
  row.Require[2] = row.Require[10] = row.Require[11] = QStringLiteral(" ");
  return row;
}

// The selected classes in class-list order; ALeftOut counts those without a class code.
QList<TClassTD*> SheetClasses(bool split, int* ALeftOut) {
  // This call also sorts the class list, which gives the order of the rows. CList itself runs by
  // block, so it serves here just as a set to test membership.
  getClassAllocationDetails(split, false);
  const QSet<TClassTD*> selected(CList.begin(), CList.end());
  QList<TClassTD*> classes;
  int leftOut = 0;
  if (ClassList())
    for (TClassTD* c : *ClassList()) {
      if (!selected.contains(c)) continue;
      if (TrimBlanks(ClassCode(c)).isEmpty())
        ++leftOut;
      else
        classes << c;
    }
  if (ALeftOut) *ALeftOut = leftOut;
  return classes;
}

// The gender letter's form taken out of the text; false when it has none.
bool TakeGender(QString& AText, QChar ALetter) {
  if (TrimBlanks(AText) == QString(ALetter)) {
    AText.clear();
    return true;
  }
  const QString l(ALetter);
  // One neighbouring comma goes with the letter: "M, 7A" becomes " 7A" and "7A, M" becomes "7A".
  // The first form found is removed and the rest are not tried.
  for (const QString& form : {"," + l + " ", "," + l, ", " + l, l + " ,", l + ","}) {
    const qsizetype at = AText.indexOf(form);
    if (at < 0) continue;
    AText = AText.left(at) + AText.mid(at + form.size());
    return true;
  }
  return false;
}

// Tests one row and lives no longer than that. It keeps references to the sheet's row and the
// shared group codes, and f points into the row's fields, so the row must stay in place while Run
// is at work.
class TClassRowTest {
public:
  TClassRowTest(TRequirementSheet& S, int j, const TGroupCodes& ACodes)
      : S(S), j(j), row(S.Row(j)), f(row.Require), codes(ACodes) {}

  // Runs the tests from the class code outwards. After Stop the result is DataIncorrect, which by
  // itself skips the tests that ask for it; FieldTests and MinSize ask for go instead, so they
  // would use a missing group or class list without it. MinSize still runs after a fault in an
  // earlier field.
  void Run() {
    if (f[3].isEmpty()) {
      S.SetResult(j, DataIncorrect, FixFirst(QStringLiteral("Entering the class code is mandatory.")));
      S.CloseRow(j);
      return;
    }
    FindClasses();
    if (go) FieldTests();
    if (!f[10].isEmpty() && Result() != DataIncorrect) MaxSize();
    if (go && !f[11].isEmpty()) MinSize();
    if (!f[12].isEmpty() && Result() != DataIncorrect) Students();
    if (Result() != DataIncorrect) ClassNames();
    // Called for any row that gets this far; it returns at once unless the row is still achieved
    // and has a group.
    lookForCompromises(S, j, group, classes);
    S.CloseRow(j);
  }

private:
  TResultTypes Result() const { return row.RequireResult; }
  // Ends the field comparison without leaving Run, which still has to close the row.
  void Stop(const QString& ARemark) {
    S.SetResult(j, DataIncorrect, FixFirst(ARemark));
    go = false;
  }
  void First(int AField, const QString& ARemark) { S.FirstFailure(j, AField, ARemark); }
  void Replace(int AField, const QString& ARemark) { S.FirstFailure(j, AField, ARemark, true); }
  void Set(TResultTypes AResult, const QString& ARemark) { S.SetResult(j, AResult, ARemark); }

  // Looks for the class code alone first, so an unknown class is reported before a blank or
  // unknown group. When this passes, group is set and classes holds at least one class.
  void FindClasses() {
    if (ClassesWithCode(f[3]).isEmpty()) return Stop(QStringLiteral("There are no recorded classes that are required."));
    const QString fault = ClassesOfCodeInGroup(classes, f[3], f[4], codes, group);
    if (!fault.isEmpty()) Stop(fault);
  }

  void FieldTests() {
    if (!f[5].isEmpty()) {
      bool number = false;
      int periods = f[5].toInt(&number);
      // Text that is not a number becomes -2, so that one condition catches it together with 0.
      if (!number) periods = -2;
      if (periods == -2 || periods == 0)
        First(5, QStringLiteral("The number of periods must be a whole number greater than zero."));
      else if (periods != group->Periods() && Result() == Achieved)
        Set(DataIncorrect, "The required number of periods for " + f[4] + " is " + f[5] + ", but this group has " +
                               QString::number(group->Periods()) + " periods.");
    }
    if (!f[6].isEmpty()) {
      // first() needs a list that is not empty, which go guarantees here.
      const int doubles = classes.first()->GetClassGroup()->GetDoubles();
      // The check comes before the conversion because toInt gives 0 for bad text, which would pass
      // as equal to a class group without doubles.
      if (!IsWholeNumber(f[6]))
        First(6, QStringLiteral("The number of doubles must be a whole number."));
      else if (f[6].toInt() != doubles)
        First(6, FixFirst("The required number of doubles for " + f[4] + " is " + f[6] + ", but this group has " +
                          QString::number(doubles) + " double(s)."));
    }
    if (!f[7].isEmpty()) TeacherScan();
    if (!f[8].isEmpty()) RoomScan();
    if (!f[9].isEmpty()) UnavailablePeriods();
  }

  // Compares the teachers of the classes with the listed ones. While a class still has periods to
  // allocate its own teacher is judged; once it has none left, the teacher of each allocated
  // period is judged, since that may differ from the own one. The first unlisted teacher ends the
  // scan, but a missing teacher does not.
  void TeacherScan() {
    TListn unknown;
    const QList<TTeacherTD*> listed = getTheTeacherListFromCode(f[7], &unknown);
    if (unknown.count) {
      First(7, QString::number(unknown.count) + " teacher code(s) are not recorded, they are:- " + unknown.missing + ".");
      return;
    }
    if (listed.isEmpty()) return;
    for (TClassTD* c : classes) {
      TTeacherTD* own = c->GetTeacher();
      const int left = PeriodsLeftOfClass(c);
      if (left > 0) {
        if (!own) {
          // An unfinished class lowers the row only from achieved, so the first such remark stays
          // and a data fault is not covered.
          if (Result() == Achieved)
            Set(DataNotCompleted, "No teacher is listed to take the class " + ClassText(c) + " which still has " +
                                      QString::number(left) + " period(s) to allocate.");
        } else if (!listed.contains(own)) {
          if (Result() != DataIncorrect)
            Set(DataIncorrect, " An unlisted teacher " + own->NameListFormat() + " takes the class " + ClassText(c) + ".");
          return;
        } else if (Result() == Achieved) {
          Set(DataNotCompleted,
              "The class " + ClassText(c) + " still has " + QString::number(left) + " period(s) to allocate.");
        }
        continue;
      }
      // Here all periods are allocated, so the remark can name the day and period at which the
      // unlisted teacher takes the class.
      for (TPeriodTD* period : AllocatedPeriodsOfClass(c)) {
        TTeacherTD* teacher = c->TeacherFromPeriod(period);
        const QString when = period->DayAndPeriodNameListFormat();
        if (!teacher) {
          if (Result() == Achieved)
            Set(DataNotCompleted, "No teacher is listed to take the class " + ClassText(c) + " on " + when + ".");
          continue;
        }
        if (listed.contains(teacher)) continue;
        if (Result() == DataIncorrect) {
          if (!own) S.updateMessage(j, 7);
        } else {
          Set(DataIncorrect, " An unlisted teacher " + teacher->NameListFormat() + " takes the class " + ClassText(c) +
                                 " on " + when + ".");
        }
        return;
      }
    }
  }

  // Follows the same two ways as TeacherScan: the own room while periods are left, the room of
  // each allocated period afterwards. An unlisted own room does not end this scan, whereas an
  // unlisted room at an allocated period does.
  void RoomScan() {
    TListn unknown;
    const QList<TRoomTD*> listed = getTheRoomListFromCode(f[8], &unknown);
    if (unknown.count) {
      Replace(8, QString::number(unknown.count) + " room code(s) are not recorded, they are:- " + unknown.missing + ".");
      return;
    }
    if (listed.isEmpty()) return;
    for (TClassTD* c : classes) {
      TRoomTD* own = c->GetRoom();
      const int left = PeriodsLeftOfClass(c);
      if (left > 0) {
        if (!own) {
          if (Result() == Achieved)
            Set(DataNotCompleted, "No room is listed to take the class " + ClassText(c) + " which still has " +
                                      QString::number(left) + " period(s) to allocate.");
        } else if (!listed.contains(own)) {
          Set(DataIncorrect, " An unlisted room " + own->NameListFormat() + " takes the class " + ClassText(c) + ".");
        } else {
          Set(DataNotCompleted,
              "The class " + ClassText(c) + " still has " + QString::number(left) + " period(s) to allocate.");
        }
        continue;
      }
      for (TPeriodTD* period : AllocatedPeriodsOfClass(c)) {
        TRoomTD* room = c->RoomFromPeriod(period);
        const QString when = period->DayAndPeriodNameListFormat();
        if (!room) {
          // A missing room also replaces an earlier remark of an unfinished row when the class has
          // an own room, but it leaves a data fault alone.
          if (Result() == Achieved || (own && Result() == DataNotCompleted))
            Set(DataNotCompleted, "No room is listed to take the class " + ClassText(c) + " on " + when + ".");
          continue;
        }
        if (listed.contains(room)) continue;
        if (Result() != DataIncorrect)
          Set(DataIncorrect,
              " An unlisted room " + room->NameListFormat() + " takes the class " + ClassText(c) + " on " + when + ".");
        return;
      }
    }
  }

  // Needs the recorded periods to be the typed ones, in any order. One class whose group agrees is
  // enough.
  void UnavailablePeriods() {
    QList<TPeriodTD*> periods;
    QString bad;
    findPeriodListFromCode(f[9], periods, &bad);
    if (!bad.isEmpty()) return Replace(9, "The Period " + bad + " is not recorded.");
    if (periods.isEmpty()) return Replace(9, QStringLiteral("There are no required unavailable period(s) that are recorded."));
    for (const TClassTD* c : classes) {
      const TPeriodUnavailableTDList& unavailable = GroupOfClass(c)->_ListPeriodsUnavailable;
      // Without the count a part would pass as the whole: two recorded periods can both be among
      // three required ones and still not match them.
      if (unavailable.Count() != periods.size()) continue;
      bool all = true;
      for (const TPeriodUnavailableTD* record : unavailable) all = all && periods.contains(record->GetPeriod());
      if (all) return;
    }
    Replace(9, "The unavailable period(s) recorded for the class " + f[3] + " in the data, do not match the " +
                   QString::number(periods.size()) + " required unavailable period(s).");
  }

  // The limit itself is allowed: with 30 typed, a class of 30 passes and one of 31 is reported. A
  // number of 0 or below sets no limit. The first class over the limit ends the test.
  void MaxSize() {
    bool number = false;
    const int most = f[10].toInt(&number);
    if (!number) return Set(DataIncorrect, QStringLiteral("The maximum class size must be a whole number."));
    if (most <= 0) return;
    for (const TClassTD* c : classes) {
      const int students = c->GetNoStudentsTimetabledLesson();
      if (students <= most) continue;
      return Set(DataIncorrect, "At " + QString::number(students) + " the maximum class size of " + f[10] + " for " +
                                    ClassCode(c) + " has been exceeded.");
    }
  }

  // The mirror of MaxSize: with 20 typed, a class of 20 passes and one of 19 is reported, and 0 or
  // below asks for nothing.
  void MinSize() {
    bool number = false;
    const int least = f[11].toInt(&number);
    if (!number) return Replace(11, QStringLiteral("The minimum class size must be a whole number."));
    if (least <= 0) return;
    for (const TClassTD* c : classes) {
      const int students = c->GetNoStudentsTimetabledLesson();
      if (students >= least) continue;
      return Replace(11, "At " + QString::number(students) + " the minimum class size of " + f[11] + " for " +
                             ClassCode(c) + " has not been reached.");
    }
  }

  // The field mixes gender letters with year levels or roll classes. The letters are taken out
  // first, and what is left is read as the list of roll classes.
  void Students() {
    QString text = f[12];
    const bool male = TakeGender(text, 'M');
    const bool female = TakeGender(text, 'F');
    // One letter bars the other gender; both letters or neither bar no one. With M alone,
    // maleAllowed is true and femaleAllowed is false.
    const bool maleAllowed = male || !female, femaleAllowed = female || !male;
    const QList<TRollClassTD*> rollClasses = GetListFromYearLevelsOrRollClassesCode(text);
    // Without a roll class and with both genders allowed no student can fail, so the class lists
    // need not be walked.
    if (rollClasses.isEmpty() && maleAllowed && femaleAllowed) return;
    int count = 0;
    QString first;
    for (const TClassTD* c : classes)
      for (const TStudentTD* student : ListStudentsFromClassName(c->GetClassName())) {
        const QString gender = student->GetGender();
        // A gender other than M or F passes the gender test. The roll class is tested only if the
        // field named at least one.
        if ((gender == "M" && !maleAllowed) || (gender == "F" && !femaleAllowed) ||
            (!rollClasses.isEmpty() && !IfStudentRollClassSetInRollClassList(TStudentSet::NameOf(student->GetRollClassSet()), rollClasses)))
          if (++count == 1) first = student->GetName() + "/" + student->GetCode();
      }
    if (count)
      Set(DataIncorrect, "There's " + QString::number(count) +
                             " student(s) in a roll class, or of a gender, that is not eligible to be in this class. " +
                             (count == 1 ? "It is " : "The first of these is ") + first + ".");
  }

  // The class name can differ by period, so it is compared at each allocated period. A period
  // without a name gives an empty code, which differs from f[3] because Run has already turned
  // away an empty one.
  void ClassNames() {
    for (TClassTD* c : classes)
      for (TPeriodTD* period : AllocatedPeriodsOfClass(c)) {
        const TClassNameTD* name = c->ClassNameFromPeriod(period);
        const QString code = name ? name->GetCode() : QString();
        if (code == f[3]) continue;
        return Set(DataIncorrect, "The class should be " + f[3] + " but it is " + code + " on " +
                                      period->DayAndPeriodNameListFormat() + ".");
      }
  }

  TRequirementSheet& S;
  int j;
  TRequireRow& row;
  const QString* f;
  const TGroupCodes& codes;
  // Turns false in Stop. From then on group may be null and classes empty, so tests that use them
  // without a look at the result must ask for go.
  bool go = true;
  TGroupTD* group = nullptr;
  QList<TClassTD*> classes;
};

}  // namespace

QList<TRequireRow> importAndSaveClasses(bool split, int* ALeftOut) {
  QList<TRequireRow> rows;
  const QList<TClassTD*> classes = SheetClasses(split, ALeftOut);
  const TLookupIndexScope lookups;  // after the class list is sorted
  for (TClassTD* c : classes) {
    rows << ClassRow(c);
    rows.last().Require[12] = QStringLiteral(" ");
  }
  return rows;
}

void importClasses(TRequirementUpdate& AUpdate, bool split) {
  int leftOut = 0;
  // Rows are matched on class code and group code. The second list leaves out fields 10 to 12, for
  // which ClassRow has no data.
  for (TClassTD* c : SheetClasses(split, &leftOut)) AUpdate.MatchOrAppend(ClassRow(c), {3, 4}, {3, 4, 5, 6, 7, 8, 9});
  if (leftOut)
    AUpdate.AddToReport(" There were " + QString::number(leftOut) + " class(es) without class codes that were not included.");
}

// The preparation has to come first, since the row tests read the tables it fills. The group codes
// are looked up once for all rows.
void analyseClasses(TRequirementSheet& S, bool split, bool notConstraintReport) {
  prepareClassesAnalysis(split);
  const TGroupCodes codes;
  S.TestRows(notConstraintReport, [&](int j, TRequireRow&) { TClassRowTest(S, j, codes).Run(); });
  // RURPeriodsPrepare adds to these counts in place, so they are reset for the next analysis;
  // otherwise the same allocations would be counted on top of the old ones.
  TheCells.RURPeriods = Array2DIntegerInitialise(std::move(TheCells.RURPeriods));
  // The cache holds plain pointers into the model and is valid only while nothing is edited, so it
  // is dropped with the last row.
  PeriodClasses = {};
}

namespace {

// Set by prepareClassesAnalysis and read by lookForCompromises, to which the caller does not pass
// the kind of sheet.
bool SplitAnalysis = false;
// Per group order number: 1 its colour is badly spread, 2 unbalanced, 3 both (split sheet only).
Array1DInteger GroupColour;

int& Mark(int p) { return TheCells.PeriodSpreadCheck.at(std::size_t(p)); }
// PeriodsOnDay holds running totals. With 0, 5, 10 for the indexes 0 to 2, day 2 runs from period
// 6 to period 10.
int FirstOfDay(int d) { return TheSchool.PeriodsOnDay.at(std::size_t(d - 1)) + 1; }
int LastOfDay(int d) { return TheSchool.PeriodsOnDay.at(std::size_t(d)); }

void ClearMarks() { TheCells.PeriodSpreadCheck = Array1DIntegerSetLength({}, NoPeriodsTD()); }

// Mark 2 stands for an allocated period. Marks are added to those already there, so several groups
// can be laid over each other; call ClearMarks first for a fresh start.
void MarkAllocated(const TGroupTD* AGroup) {
  for (const TPeriodAllocatedTD* a : AGroup->_ListPeriodsAllocated)
    if (const int p = TBaseName::OrderNoOf(a->fPeriod); p >= 1 && p <= NoPeriodsTD()) Mark(p) = 2;
}

// The groups of colour c, in the library's order.
QList<int> ColourMembers(int c) {
  QList<int> groups;
  for (int i = At(TheSchool.ColorGroup, c - 1) + 1; i <= At(TheSchool.ColorGroup, c); ++i) groups << At(TheSchool.ColorGroupNum, i);
  return groups;
}

// Group numbers start at 1 and list positions at 0; a number out of range gives null.
TGroupTD* GroupOfNo(int g) { return g >= 1 && g <= NoGroupsTD() ? GroupTDList->Item(g - 1) : nullptr; }

// Sums, for each RUR record and period, the RURGroups figures of the groups allocated there. If
// two groups with the figures 2 and 1 for record 1 are both held in period 6, the cell for record
// 1 and period 6 becomes 3.
void RURPeriodsPrepare() {
  const int records = RURTDList ? RURTDList->Count() : 0;
  if (!GroupTDList) return;
  for (TGroupTD* group : GroupTDList->Records()) {
    const int g = group->GetOrderNo();
    for (const TPeriodAllocatedTD* a : group->_ListPeriodsAllocated) {
      const int p = TBaseName::OrderNoOf(a->fPeriod);
      if (p < 1 || p > NoPeriodsTD()) continue;
      for (int r = 1; r <= records; ++r) TheCells.RURPeriods.at(std::size_t(r)).at(std::size_t(p)) += At(TheSchool.RURGroups, r, g);
    }
  }
}

// The first band, in band-list order, whose groups are allocated in an infeasible manner is reported.
void bandTest() {
  AllocationsSetup(false);
  for (TBandTD* band : BandTDList->Records())
    if (calculateBandPeriods(band, 2) > 0) {
      ShowInfo("Band Number " + QString::number(band->GetOrderNo()) +
               " has had groups from it allocated in an infeasible manner.");
      return;
    }
}

// The half-cycle balance of a group (clrNo 0) or a colour (grpNo 0) from the marks; empty when balanced.
QString Balance(int grpNo, int clrNo) {
  if (clrNo != 0)
    CycleLimitReach(0, clrNo, TheSchool.ColorMaxPeriodsPerDay);
  else
    CycleLimitReach(grpNo, 0, TheSchool.GroupMaxPeriodsPerDay);
  QStringList firstDays, secondDays;
  int A = 0, B = 0;
  for (int d = 1; d <= NoDaysTD(); ++d) {
    bool written = false;
    for (int p = FirstOfDay(d); p <= LastOfDay(d); ++p) {
      const int v = Mark(p);
      if (v != 2 && v != 4 && v != 6) continue;
      const bool first = p <= Halfway;
      // A day is listed once, in the half where its first marked period lies, even if Halfway
      // falls within the day.
      if (!written) (first ? firstDays : secondDays) << QString::number(d);
      written = true;
      if (v != 2) ++(first ? A : B);
    }
  }
  const int periods = At(TheSchool.PeriodsForGrp, grpNo);
  // One half's count is taken as found and the other is what remains of the group's periods: A of
  // 4 in a group of 6 periods gives 4/2. A count in the first half takes precedence.
  if (A > 0)
    B = periods - A;
  else if (B > 0)
    A = periods - B;
  if (A <= 0 && B <= 0) return {};
  return " (balance issue is " + QString::number(A) + "/" + QString::number(B) + " on days " + firstDays.join(" ,") +
         "/" + secondDays.join(" ,") + ") ";
}

// Fills GroupColour for the split sheet, one colour at a time with the marks of all its groups
// laid together. A colour is judged only when none of its groups has periods left to allocate.
void classColourTests() {
  SpreadControl();
  // Cleared here because colourVal adds to it: 1 for spread and 2 for balance, so a colour with
  // both faults gives its groups 3.
  GroupColour = Array1DIntegerSetLength({}, NoGroupsTD());
  auto colourVal = [](const QList<int>& AGroups, int No) {
    for (int g : AGroups) GroupColour.at(std::size_t(g)) += No;
  };
  for (int c = 1; c <= TheSchool.NoColorGroups; ++c) {
    if (!TheSchool.ColourListNum.at(std::size_t(c))) continue;
    const QList<int> groups = ColourMembers(c);
    bool complete = true;
    for (int g : groups) complete = complete && At(TheCells.PeriodsRemForGrp, g) == 0;
    if (!complete) continue;
    auto markColour = [&] {
      ClearMarks();
      for (int g : groups)
        if (const TGroupTD* group = GroupOfNo(g)) MarkAllocated(group);
    };
    markColour();
    DailyLimitReach(0, c, TheSchool.ColorMaxPeriodsPerDay);
    bool spread = false;
    // MarkAllocated writes 2, so any higher mark was raised by DailyLimitReach.
    for (int p = 1; p <= NoPeriodsTD(); ++p) spread = spread || Mark(p) > 2;
    if (spread) colourVal(groups, 1);
    // The daily test's raised marks are no balance fault: the balance reads the allocations afresh.
    markColour();
    if (!Balance(0, c).isEmpty()) colourVal(groups, 2);
  }
}

// Reads the marks of one group and describes its days. S gets one digit a day: with at most 1
// single a day and 2, 1, 0, 1, 0 periods on five days, the text names D1 and shows 21010.
QString theTestSpread(int Doubles, int Triples, int Quads, int Remain, int maxSingles) {
  QString text, S;
  int counted = 0;
  for (int d = 1; d <= NoDaysTD(); ++d) {
    int k = 0;
    for (int p = FirstOfDay(d); p <= LastOfDay(d); ++p)
      if (Mark(p) == 2) ++k;
    // Ten or more periods are shown as > to keep one character per day.
    S += k >= 10 ? QStringLiteral(">") : QString::number(k);
    // A double counts on a day with exactly two periods, if they are next to each other and
    // DoublePeriod is set for the later one. Starting at the second period keeps p - 1 within the
    // day.
    if (Doubles > 0 && k == 2)
      for (int p = FirstOfDay(d) + 1; p <= LastOfDay(d); ++p)
        if (TheSchool.DoublePeriod.at(std::size_t(p)) && Mark(p) == 2 && Mark(p - 1) == 2) ++counted;
    if (k > maxSingles && Doubles == 0 && Triples == 0 && Quads == 0) text += " D" + QString::number(d);
  }
  if (!text.isEmpty()) text = " (Spread issue on " + text + "  " + S + ")";
  // Too many doubles are always a fault; too few are one only when no period remains that could
  // still complete a double.
  if (counted > Doubles || (counted < Doubles && Remain == 0))
    text += " There are " + QString::number(counted) + " Double(s)  and there should be " + QString::number(Doubles) + ".";
  return text;
}

// Periods on n successive days, the cycle taken as a ring of distinct days.
QString ConsecDays(int n) {
  const int D = NoDaysTD();
  // With fewer days than n the ring would come back to a day already used and count it twice.
  if (D < n) return {};
  std::vector<int> onDay(std::size_t(D) + 1, 0);
  for (int d = 1; d <= D; ++d)
    for (int p = FirstOfDay(d); p <= LastOfDay(d); ++p)
      if (Mark(p) == 2) ++onDay[std::size_t(d)];
  // Adding D keeps the value from going below zero. In a cycle of five days the day before day 1
  // is (1 - 1 - 1 + 5) % 5 + 1 = 5, so periods on days 5 and 1 are successive.
  auto before = [D](int d, int back) { return (d - 1 - back + D) % D + 1; };
  for (int d = 1; d <= D; ++d) {
    bool run = onDay[std::size_t(d)] > 0;
    for (int back = 1; back < n && run; ++back) run = onDay[std::size_t(before(d, back))] > 0;
    if (run) return n == 2 ? QStringLiteral(" (2 days) ") : QStringLiteral(" (3 days) ");
  }
  return {};
}

QString ClassLabel(const TClassTD* AClass) {
  return TClassGroupTD::RollClassCodeAndBlockOf(AClass->GetClassGroup()) + " (" + ClassText(AClass) + ")";
}

// The order number of the listed period that is the allocation's, 0 when none.
int ListedPeriodNo(const TPeriodTD* APeriod) {
  const TPeriodTDList* periods = PeriodList();
  if (!APeriod || !periods) return 0;
  const int p = APeriod->GetOrderNo();
  // The order number is trusted only if the list holds this very period at that place; otherwise
  // an equal period is searched for, since an allocation may point at another object.
  if (p >= 1 && p <= periods->Count() && periods->Item(p - 1) == APeriod) return p;
  for (int q = 1; q <= periods->Count(); ++q)
    if (periods->Item(q - 1)->EqualTo(APeriod)) return q;
  return 0;
}

// Walks the groups once and notes, per period, the classes of each teacher and room, so that later
// clashes need a look-up and no further walk.
void FindClassesAtPeriods() {
  const TPeriodTDList* periods = PeriodList();
  const int P = periods ? periods->Count() : 0;
  // One slot more than there are periods, so that order numbers from 1 are used as indexes
  // directly.
  PeriodClasses.teachers.assign(std::size_t(P) + 1, {});
  PeriodClasses.rooms.assign(std::size_t(P) + 1, {});
  PeriodClasses.found = true;
  if (!GroupTDList) return;
  auto add = [](QList<TClassTD*>& AList, TClassTD* c) {
    if (!AList.contains(c)) AList.append(c);
  };
  for (TGroupTD* group : GroupTDList->Records()) {
    // The distinct periods of the group: two allocations at the same period are walked once.
    std::vector<int> held;
    for (const TPeriodAllocatedTD* a : group->_ListPeriodsAllocated)
      if (const int p = ListedPeriodNo(a->fPeriod); p > 0 && std::find(held.begin(), held.end(), p) == held.end())
        held.push_back(p);
    if (held.empty()) continue;
    // A group is looked at for a teacher or room it lists, or for any when one of its classes has edits.
    bool teacherEdits = false, roomEdits = false;
    for (const TClassTD* c : group->GetListClasses()) {
      teacherEdits = teacherEdits || !c->_ListClassTeacherEdits.IsEmpty();
      roomEdits = roomEdits || !c->_ListClassRoomEdits.IsEmpty();
    }
    const QList<TTeacherTD*>& groupTeachers = group->GetListTeachers();
    const QList<TRoomTD*>& groupRooms = group->GetListRooms();
    const QList<TClassGroupTD*> classGroups = group->GetListClassGroups();
    for (int p : held) {
      TPeriodTD* period = periods->Item(p - 1);
      for (const TClassGroupTD* classGroup : classGroups)
        for (TClassTD* c : classGroup->_ListClasses.ItemList()) {
          // A class without a lesson at the period cannot clash there, even if its group is
          // allocated.
          if (!IfLessonHeld(c, period)) continue;
          if (TTeacherTD* t = c->TeacherFromPeriod(period); t && (teacherEdits || groupTeachers.contains(t)))
            add(PeriodClasses.teachers[std::size_t(p)][t], c);
          if (TRoomTD* r = c->RoomFromPeriod(period); r && (roomEdits || groupRooms.contains(r)))
            add(PeriodClasses.rooms[std::size_t(p)][r], c);
        }
    }
  }
}

// AResource must be a teacher when ATeacher is true and a room otherwise, because the casts rely
// on it. A period that is not the listed object at its order number is not in the table and goes
// to the direct lookups.
QList<TClassTD*> ClassesOfAt(bool ATeacher, const void* AResource, TPeriodTD* APeriod) {
  const int p = APeriod->GetOrderNo();
  if (p < 1 || p >= int(PeriodClasses.teachers.size()) || PeriodList()->Item(p - 1) != APeriod)
    return ATeacher ? ClassListFromTeacherAndPeriod(static_cast<const TTeacherTD*>(AResource), APeriod)
                    : ClassListFromRoomAndPeriod(static_cast<const TRoomTD*>(AResource), APeriod);
  const auto& at = (ATeacher ? PeriodClasses.teachers : PeriodClasses.rooms)[std::size_t(p)];
  const auto found = at.find(AResource);
  return found == at.end() ? QList<TClassTD*>() : found->second;
}

// The clashes of the first class of the row given to a teacher or room that has another class at the period.
// A class of the same group shares that teacher or room and is no clash.
QString ClashAt(TPeriodTD* APeriod, const QList<TClassTD*>& AClasses) {
  const int p = APeriod->GetOrderNo();
  auto describe = [&](TClassTD* c, const QList<TClassTD*>& AOthers, const QString& AKind) {
    QString text;
    for (TClassTD* other : AOthers) {
      if (other == c || GroupOfClass(other) == GroupOfClass(c)) continue;
      text += ". Clash on: " + APeriod->DayAndPeriodCode() + AKind + "  " + ClassLabel(other) + " clashes with " +
              ClassLabel(c) + " ";
    }
    return text;
  };
  for (TClassTD* c : AClasses) {
    QString text;
    TTeacherTD* teacher = c->TeacherFromPeriod(APeriod);
    TRoomTD* room = c->RoomFromPeriod(APeriod);
    // A count of 1 is the class itself, so 2 or more means that another class uses the teacher. A
    // room is looked at only when the teacher has no such count.
    const bool teacherClash = teacher && !c->TeacherShare() && At(TeachPer, teacher->GetOrderNo(), p) > 1;
    const bool roomClash = !teacherClash && room && !c->RoomShare() && At(RoomPer, room->GetOrderNo(), p) >= 2;
    // The walk over the groups is put off until a first clash needs describing, so an analysis
    // without clashes does not pay for it.
    if ((teacherClash || roomClash) && !PeriodClasses.found) FindClassesAtPeriods();
    if (teacherClash)
      text = describe(c, ClassesOfAt(true, teacher, APeriod), ": Teacher: " + teacher->GetCode());
    else if (roomClash)
      text = describe(c, ClassesOfAt(false, room, APeriod), ": Room: " + room->GetCode());
    if (!text.isEmpty()) return text;
  }
  return {};
}

// Names the first record whose sum at the period is above its limit and to which the group adds:
// with a limit of 2, a sum of 3 is reported and 2 is not. A group that has no share in the record
// is not blamed.
QString RURExceededAt(int p, int g) {
  const int records = RURTDList ? RURTDList->Count() : 0;
  for (int r = 1; r <= records; ++r)
    if (At(TheCells.RURPeriods, r, p) > At(TheSchool.RURRoomLimit, r) && At(TheSchool.RURGroups, r, g) > 0)
      return " (RUR No " + QString::number(r) + " is exceeded.) ";
  return {};
}

}  // namespace

// Fills the shared tables once per analysis. The caches are emptied first, so nothing of an
// earlier sheet is left, and the group, period and RUR values are read before RURPeriodsPrepare
// sums them.
void prepareClassesAnalysis(bool split) {
  SplitAnalysis = split;
  PeriodClasses = {};
  GroupColour.clear();
  GetGroupValues();
  GetPeriodValues();
  GetGroupRURValues();
  RURPeriodsPrepare();
  MaximumSinglePeriodsPerDayForGroups();
  Halfway = NoPeriodsHalfWay();
  if (BandTDList && BandTDList->Count() > 0) bandTest();
  // Called for all classes whatever the sheet, because a class of one sheet can clash with a class
  // of the other. This replaces the selection in CList.
  getClassAllocationDetails(false, true);
  // The colour tables are read by the spread control of either sheet.
  GetGroupColourValues();
  // classColourTests calls SpreadControl itself, so it runs on either branch.
  if (split)
    classColourTests();
  else
    SpreadControl();
}

// Collects what is less than ideal about a fully allocated group. P gathers the period codes, C
// the main description, F the short flags and U the exceeded RUR record; prepareClassesAnalysis
// must have filled the tables read here.
void lookForCompromises(TRequirementSheet& S, int j, TGroupTD* AGroup, const QList<TClassTD*>& AClasses) {
  // An incomplete or faulty row keeps its own remark, and a null group, as after a failed look-up,
  // ends the test here.
  if (S.Row(j).RequireResult != Achieved || !AGroup || AGroup->GetPeriodsRemaining() > 0) return;
  const int g = AGroup->GetOrderNo();
  QString P, C, F, U;
  ClearMarks();
  const TClassGroupTD* classGroup = AGroup->ClassGroup();
  const int load = classGroup ? classGroup->GetLoad() : 0;
  for (const TPeriodAllocatedTD* a : AGroup->_ListPeriodsAllocated) {
    TPeriodTD* period = a->fPeriod;
    if (!period) continue;
    if (!P.isEmpty()) P += ", ";
    P += period->DayAndPeriodCode();
    Mark(period->GetOrderNo()) = 2;
    // Load, clash and RUR are noted for the first period that shows them; later periods just add
    // their code and mark.
    if (F.isEmpty() && load != period->GetLoad()) F = QStringLiteral(" (Load) ");
    if (C.isEmpty()) C = ClashAt(period, AClasses);
    if (U.isEmpty()) U = RURExceededAt(period->GetOrderNo(), g);
  }
  // C has room for one full description. If a clash or an earlier flag has filled it, the new
  // finding is cut down to its short flag in F.
  auto flag = [&](const QString& AText, const QString& AFlag) {
    if (AText.isEmpty()) return;
    if (!C.isEmpty())
      F += AFlag;
    else
      C = AText;
  };
  if (NoDaysTD() > 9) {
    flag(Balance(g, 0), QStringLiteral(" (Balance) "));
    // Balance has changed the marks, and the spread test counts the periods marked 2, so the plain
    // allocations are marked again.
    ClearMarks();
    MarkAllocated(AGroup);
  }
  if (DoesOptimumSpreadApply(g))
    flag(theTestSpread(At(TheSchool.DoublesForGrp, g), At(TheSchool.TriplesForGrp, g), At(TheSchool.QuadsForGrp, g), At(TheCells.PeriodsRemForGrp, g),
                       At(TheSchool.MaxSinglePrdsPerDayForGrp, g)),
         QStringLiteral(" (Spread) "));
  const int periods = At(TheSchool.PeriodsForGrp, g);
  // These tests apply only to groups of exactly 2 or 3 periods and only when the matching setting
  // is on.
  if (periods == 2 && MiscTD && MiscTD->fSuccessive2Periods)
    F += ConsecDays(2);
  else if (periods == 3 && MiscTD && MiscTD->fSuccessive3Periods)
    F += ConsecDays(3);
  // GroupColour is filled by the split sheet alone; the size test guards groups beyond its end.
  if (SplitAnalysis && g < int(GroupColour.size())) {
    const int colour = At(GroupColour, g);
    F += colour == 1   ? QStringLiteral(" (Colour Spread)")
         : colour == 2 ? QStringLiteral(" (Colour Balance)")
         : colour == 3 ? QStringLiteral(" (Colour Balance and Spread)")
                       : QString();
  }
  // P is left out of the test because it is filled for any allocated group and is no fault by
  // itself.
  if (C.isEmpty() && F.isEmpty() && U.isEmpty()) return;
  // The row's earlier remark is put at the end, so it is kept behind the compromises.
  S.SetResult(j, Compromised, P + C + F + U + S.Row(j).RequireRemarksMessage);
}
