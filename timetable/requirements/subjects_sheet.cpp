/*
 * Creates the rows of the Subjects sheet from the class names, brings an existing sheet up to date
 * with them, and judges what each row demands against the timetable. Creating and updating share
 * one way of building a row and one test of sameness, so both agree on when two class names give
 * the same row. Judging resolves the row's code and name to a class name, then compares the filled
 * fields with counts taken over the classes of that code. The model is reached through global
 * lists, each checked for null before use, and nothing is kept here between calls.
 */
#include "timetable/requirements/subjects_sheet.h"

#include "core/str_helpers.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/objects_td.h"
#include "timetable/model/period_td.h"
#include "timetable/requirements/requirement_lookups.h"

namespace {

// Negative so that 0 remains a number that was really entered: the maximum class size and the
// doubles accept 0, while the other fields refuse it with a test of their own.
constexpr int kNoNumber = -2;

// A whole number, or minus two for a text that is none.
int ReadNumber(const QString& AText) {
  int value = 0;
  return Str::TryStrToInt(AText, value) ? value : kNoNumber;
}

// Fills just the fields the data can supply. The limit, the numbers of classes and lines and the
// class size stay empty for the user, and analyseSubjects skips empty fields. MA1 gives "MA",
// "Maths", "2", "0".
TRequireRow SubjectRow(const TClassNameTD* AName) {
  TRequireRow row;
  row.Require[3] = AName->GetSubjectCode();
  row.Require[4] = AName->GetSubjectName();
  row.Require[9] = QString::number(AName->GetPeriods());
  row.Require[10] = QString::number(AName->GetDoubles());
  return row;
}

// Compares the texts of the four fields that SubjectRow fills. Fields 5 to 8 are ignored, so a
// value entered there does not make a row differ from the data; a field added to SubjectRow
// belongs in this list too.
bool SameOffering(const TRequireRow& A, const TRequireRow& B) {
  for (int k : {3, 4, 9, 10})
    if (A.Require[k] != B.Require[k]) return false;
  return true;
}

// The stored values are trimmed here, the arguments are not, so the caller passes them trimmed.
// When several class names share code and name, the first in the list wins: MA with Maths gives
// MA1, not MA2. Null means that no class name has both.
TClassNameTD* getSubjFromSubjectCodeAndSubjectName(const QString& ACode, const QString& AName) {
  if (ClassNameList())
    for (TClassNameTD* name : ClassNameList()->Records())
      if (TrimBlanks(name->GetSubjectCode()) == ACode && TrimBlanks(name->GetSubjectName()) == AName) return name;
  return nullptr;
}

// Classes without a class name are left out, and callers rely on this: they dereference
// GetClassName() of the results without a check.
QList<TClassTD*> ClassesOfSubjectCode(const QString& ACode) {
  QList<TClassTD*> classes;
  if (ClassList())
    for (TClassTD* c : *ClassList())
      if (c->GetClassName() && c->GetClassName()->GetSubjectCode() == ACode) classes << c;
  return classes;
}

// The classes of the subject code, one per class-name code, in class-list order.
QList<TClassTD*> FirstOfEachClassCode(const QString& ACode) {
  QList<TClassTD*> first;
  QStringList seen;
  for (TClassTD* c : ClassesOfSubjectCode(ACode)) {
    const QString code = c->GetClassName()->GetCode();
    if (seen.contains(code)) continue;
    seen << code;
    first << c;
  }
  return first;
}

// Counts distinct class codes, or with AFindLines the distinct groups these classes belong to. MA1
// and MA2 share block A, so MA has 2 classes but 1 line.
int CountClassesFromSubjectCode(const QString& ACode, bool AFindLines) {
  const QList<TClassTD*> first = FirstOfEachClassCode(ACode);
  if (!AFindLines) return int(first.size());
  QList<TGroupTD*> groups;
  for (TClassTD* c : first) {
    // A class without a group still counts as a class but adds no line.
    TGroupTD* group = c->GetClassGroup() ? c->GetClassGroup()->GetGroup() : nullptr;
    if (group && !groups.contains(group)) groups << group;
  }
  return int(groups.size());
}

// Returns AText unchanged unless the subject has more than one class code; then one total would
// not show which class is meant, and the codes are listed with their own totals, as in "MA1 (2),
// MA2 (2)".
QString SubjectWithRightNoOfPeriods(const QString& ACode, const QString& AText) {
  QStringList codes;
  QList<int> sums;
  for (TClassTD* c : ClassesOfSubjectCode(ACode)) {
    const QString code = c->GetClassName()->GetCode();
    // codes and sums run in parallel, so a new code gets its zero sum at once. Classes sharing a
    // code are added together: 2 and 3 periods under one code give 5.
    int at = int(codes.indexOf(code));
    if (at < 0) {
      at = int(codes.size());
      codes << code;
      sums << 0;
    }
    // A class without a class group adds no periods, but its code is still listed, with 0 if it is
    // the only one.
    if (c->GetClassGroup()) sums[at] += c->GetClassGroup()->GetPeriods();
  }
  if (codes.size() <= 1) return AText;
  QStringList entries;
  for (int k = 0; k < codes.size(); ++k) entries << codes[k] + " (" + QString::number(sums[k]) + ")";
  return "The class codes for the subject " + ACode + " with their required number(s) of periods are:- " +
         entries.join(",  ");
}

TGroupTD* GroupOf(const TClassTD* AClass) {
  return AClass->GetClassGroup() ? AClass->GetClassGroup()->GetGroup() : nullptr;
}

// The most classes of the subject held in one period beyond the limit, each such period recorded.
void TestSubjectLimit(TRequirementSheet& S, int j, int ALimit, const TClassNameTD* ASubject, const QString& ALimitText) {
  const QList<TClassTD*> classes = ClassesOfSubjectCode(ASubject->GetSubjectCode());
  if (classes.isEmpty() || !PeriodList() || !ClassList()) return;
  for (TPeriodTD* period : PeriodList()->Records()) {
    int count = 0;
    for (TClassTD* c : classes) {
      TGroupTD* group = GroupOf(c);
      // A class whose own group is allocated in the period decides for itself: it counts if it
      // goes by its own class name there, and no other class is searched on its behalf.
      if (group && group->IfPeriodAllocated(period)) {
        if (c->ClassNameFromPeriod(period) == c->GetClassName()) ++count;
        continue;
      }
      // Otherwise the subject may still be taught through another class of the same class row that
      // bears this class's name in the period. One such class is enough; the break keeps it from
      // counting twice.
      for (TClassTD* other : *ClassList()) {
        TGroupTD* otherGroup = GroupOf(other);
        if (other->GetClassRow() == c->GetClassRow() && otherGroup && otherGroup->IfPeriodAllocated(period) &&
            other->ClassNameFromPeriod(period) == c->GetClassName()) {
          ++count;
          break;
        }
      }
    }
    // A count equal to the limit passes. Every period above it is recorded, so two periods with 2
    // classes against a limit of 1 give two failures.
    if (count > ALimit)
      S.FirstFailure(j, 5, "The \"Subject Limit\" is " + ALimitText + " but the subject " + ASubject->NameListFormat() +
                               " is used " + QString::number(count) + " times.");
  }
}

}  // namespace

// Rows keep the order in which their subjects first appear among the class names. A name that
// differs just in periods or doubles gets a row of its own. Without a class-name list the result
// is empty.
QList<TRequireRow> importAndSaveSubjects() {
  QList<TRequireRow> rows;
  if (ClassNameList())
    for (const TClassNameTD* name : ClassNameList()->Records()) {
      const TRequireRow row = SubjectRow(name);
      bool written = false;
      for (const TRequireRow& earlier : rows) written = written || SameOffering(earlier, row);
      if (!written) rows << row;
    }
  return rows;
}

// A class name is looked for first among the rows the update started with, where a match is
// claimed, and then among the rows added during this run. With an empty sheet, MA1 appends the MA
// row and MA2 finds it in the second search.
void importSubjects(TRequirementUpdate& AUpdate) {
  if (!ClassNameList()) return;
  TRequirementSheet& S = AUpdate.Sheet();
  for (const TClassNameTD* name : ClassNameList()->Records()) {
    const TRequireRow data = SubjectRow(name);
    bool present = false;
    for (int r = 1; r <= AUpdate.StartAt() && !present; ++r)
      if (AUpdate.State(r) != 3 && SameOffering(S.Row(r), data)) {
        AUpdate.Claim(r);
        present = true;
      }
    // NoRequire() is read anew for each class name, so that rows appended for earlier names are
    // included. Without this search a subject with several classes would be appended once for
    // each.
    for (int r = S.NoRequire(); r > AUpdate.StartAt() && !present; --r) present = SameOffering(S.Row(r), data);
    if (!present) AUpdate.Append(data);
  }
}

// Code and name must be present before anything else is judged. The filled fields 5 to 10 are then
// tested independently, so one row can collect several failures, and unfinished allocation is
// looked at last.
void analyseSubjects(TRequirementSheet& S, bool notConstraintReport) {
  S.TestRows(notConstraintReport, [&](int j, TRequireRow& row) {
    const QString* f = row.Require;
    if (f[3].isEmpty() || f[4].isEmpty()) {
      S.FirstFailure(j, f[3].isEmpty() ? 3 : 4,
                     FixFirst(f[3].isEmpty() ? QStringLiteral("Entering the subject code is mandatory.")
                                             : QStringLiteral("Entering the subject name is mandatory.")));
      // This early exit closes the row itself, as it does not reach the call at the end.
      S.CloseRow(j);
      return;
    }
    const TClassNameTD* subject = getSubjFromSubjectCodeAndSubjectName(TrimBlanks(f[3]), TrimBlanks(f[4]));
    // An unknown subject does not end the row: periods and doubles count as 0, and the tests that
    // go by the code alone still run.
    const int periods = subject ? subject->GetPeriods() : 0;
    const int doubles = subject ? subject->GetDoubles() : 0;
    if (!f[5].isEmpty()) {
      const int limit = ReadNumber(f[5]);
      if (limit == kNoNumber || limit == 0)
        S.FirstFailure(j, 5, QStringLiteral("The \"Subject Limit\" value must be a whole number greater than zero."));
      else if (subject)
        TestSubjectLimit(S, j, limit, subject, f[5]);
    }
    if (!f[6].isEmpty()) {
      const int required = ReadNumber(f[6]);
      const int count = CountClassesFromSubjectCode(f[3], false);
      if (required == kNoNumber || required == 0)
        S.FirstFailure(j, 6, QStringLiteral("The number of classes must be a whole number greater than zero."));
      else if (required != count)
        S.FirstFailure(j, 6, "The required number of classes is " + QString::number(required) +
                                 " but the recorded number is " + QString::number(count) + ".");
    }
    if (!f[7].isEmpty()) {
      const int required = ReadNumber(f[7]);
      const int count = CountClassesFromSubjectCode(f[3], true);
      if (required == kNoNumber || required == 0)
        S.FirstFailure(j, 7, QStringLiteral("The number of lines must be a whole number greater than zero."));
      else if (required != count)
        S.FirstFailure(j, 7, "The required number of lines is " + QString::number(required) +
                                 " but the recorded number is " + QString::number(count) + ".");
    }
    if (!f[8].isEmpty()) {
      const int size = ReadNumber(f[8]);
      if (size == kNoNumber) {
        S.FirstFailure(j, 8, QStringLiteral("The maximum class size must be a whole number."));
      } else if (size > 0) {
        for (TClassTD* c : ClassesOfSubjectCode(subject ? subject->GetSubjectCode() : QString())) {
          // A class exactly at the size passes: with 30, a class of 30 is accepted and one of 31
          // is reported. Reporting stops at the first class over the size.
          const int students = c->GetNoStudentsTimetabledLesson();
          if (students <= size) continue;
          S.FirstFailure(j, 8, "At " + QString::number(students) + " the maximum class size of " + f[8] + " for " +
                                   c->GetClassName()->GetCode() + " has been exceeded.");
          break;
        }
      }
    }
    if (!f[9].isEmpty()) {
      const int required = ReadNumber(f[9]);
      if (required == kNoNumber || required == 0) {
        QString remark = QStringLiteral("The required number of periods must be a whole number greater than zero.");
        if (CountClassesFromSubjectCode(f[3], false) > 0) {
          if (periods > 0) remark += " The subject " + f[3] + " has " + QString::number(periods) + " periods entered.";
        } else {
          remark += " There are no recorded classes with this subject. There could have been some classes earlier that "
                    "have since been deleted. If the subject " +
                    f[3] + " is no longer needed that it can be removed in [7C] Class Names.";
        }
        S.FirstFailure(j, 9, remark);
      } else if (required != periods) {
        // The plain sentence is always built, but it gives way to the list of class codes when the
        // subject has several: "5" for MA names MA1 and MA2.
        S.FirstFailure(j, 9,
                       SubjectWithRightNoOfPeriods(f[3], "The required number of periods for the subject code " + f[3] +
                                                             " and name " + f[4] + " is " + f[9] + ", but " +
                                                             QString::number(periods) + " has been entered."));
      }
    }
    if (!f[10].isEmpty()) {
      const int required = ReadNumber(f[10]);
      // Zero is a valid demand here, unlike for classes, lines and periods, since a subject may
      // have no doubles.
      if (required == kNoNumber || required < 0)
        S.FirstFailure(j, 10, QStringLiteral("The required number of doubles must be a whole number."));
      else if (required != doubles)
        S.FirstFailure(j, 10, "The required number of doubles for the subject code " + f[3] + " and name " + f[4] +
                                  " is " + f[10] + ", but " + QString::number(doubles) + " has been entered.");
    }
    // Runs just for rows still at Achieved, so periods left to allocate never replace the remark
    // of a failed field. The first group with periods left and a class of the subject settles it:
    // SC gets block C with 2, although SC2 in block B is complete.
    if (row.RequireResult == Achieved && GroupList()) {
      for (TGroupTD* group : GroupList()->Records()) {
        if (group->GetPeriodsRemaining() < 1) continue;
        bool ofSubject = false;
        for (TClassTD* c : group->GetListClasses())
          ofSubject = ofSubject || (c->GetClassName() && TrimBlanks(c->GetClassName()->GetSubjectCode()) == f[3]);
        if (!ofSubject) continue;
        S.SetResult(j, DataNotCompleted,
                    "The subject " + f[3] + " is in " + group->RollClassCodeAndBlock() + " which has " +
                        QString::number(group->GetPeriodsRemaining()) + " more period(s) to allocate.");
        break;
      }
    }
    S.CloseRow(j);
  });
}
