/*
 * Writes the faculties and their teacher load limits as requirement rows, and tests a sheet's rows
 * against the same data. A faculty gives one row for the teachers who have no limit of their own,
 * and further rows for its teacher-load entries. The test settles the faculty first, then its
 * teachers, the maximum and minimum load, and last whether the faculty's classes are taken by
 * listed teachers. Loads and limits are compared as integers in hundredths.
 */
#include "timetable/requirements/faculties_sheet.h"

#include <QHash>
#include <cmath>

#include "core/number_date_utils.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/faculty_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/teacher_td.h"
#include "timetable/requirements/requirement_lookups.h"
#include "timetable/requirements/requirement_sheet_routines.h"

namespace {

TFacultyTD* FacultyObjFromCode(const QString& FacultyCode) { return FirstWithCode(FacultyList(), FacultyCode); }

// An entry whose maximum is none and equal to the faculty's limit leaves its teacher on the faculty row.
bool KeepsTeacherOnFacultyRow(const TFacultyTD* AFaculty, const TTeacherLoad* AEntry) {
  // Both conditions count: an entry of 0 in a faculty limited to 0 stays on the faculty row. An
  // entry of 0 where the faculty has 500 does not, nor does 500 where the faculty has 500.
  return AEntry->GetLoadLimitMax() <= 0 && AEntry->GetLoadLimitMax() == AFaculty->GetLoadLimit();
}

// Codes of the teachers shown on the faculty's own row: those without an entry, and those whose
// entry KeepsTeacherOnFacultyRow accepts. When the list is empty, the callers write no such row.
QStringList FacultyLimitTeachers(const TFacultyTD* AFaculty) {
  QStringList codes;
  for (TTeacherTD* teacher : AFaculty->_ListTeachers) {
    const TTeacherLoad* entry = AFaculty->FindTeacherLoad(teacher);
    if (!entry || KeepsTeacherOnFacultyRow(AFaculty, entry)) codes << teacher->GetCode();
  }
  return codes;
}

// The row for a faculty's shared limit. Its minimum is a fixed "0.00" and not read from the data,
// and importFaculties leaves that field out of its comparison.
TRequireRow theDisplay1(const TFacultyTD* AFaculty) {
  TRequireRow row;
  row.Require[3] = AFaculty->GetCode();
  row.Require[4] = AFaculty->GetName();
  row.Require[5] = FacultyLimitTeachers(AFaculty).join(", ");
  row.Require[6] = AFaculty->LoadLimitStr();
  row.Require[7] = QStringLiteral("0.00");
  return row;
}

// The row of a single entry, with the teacher's own maximum and minimum in place of the faculty's
// limit.
TRequireRow theDisplay2(const TFacultyTD* AFaculty, const TTeacherLoad* AEntry) {
  TRequireRow row;
  row.Require[3] = AFaculty->GetCode();
  row.Require[4] = AFaculty->GetName();
  row.Require[5] = TBaseName::CodeOf(AEntry->fTeacher);
  row.Require[6] = DecimalWrite(AEntry->GetLoadLimitMax());
  row.Require[7] = DecimalWrite(AEntry->GetLoadLimitMin());
  return row;
}

// Gives a single name its own wording; other counts use the shared lead-in.
QString LeadIn(int ACount) { return ACount == 1 ? QStringLiteral("It is ") : ListLeadIn(ACount); }

// The number of a load field in hundredths; false for a text that is none (or reads as minus two).
bool ReadLoad(const QString& AText, int& AHundredths) {
  bool ok = false;
  const double v = AText.toDouble(&ok);
  if (!ok || v == -2) return false;
  // Rounding matters: 0.29 * 100 comes out just under 29 in binary floating point, and plain
  // truncation would give 28. On a false return AHundredths is left untouched.
  AHundredths = int(std::lround(v * 100));
  return true;
}

// What each listed teacher teaches in the faculty: in every group, each listed teacher's classes of the
// faculty count once (a composite class once).
QHash<const TTeacherTD*, qint64> FacultyLoads(const TFacultyTD* AFaculty, const QList<TTeacherTD*>& ATeachers) {
  // Teachers who take nothing in the faculty get no entry, so callers read the hash with value(),
  // which gives 0 for them.
  QHash<const TTeacherTD*, qint64> loads;
  if (!GroupList()) return loads;
  for (TGroupTD* group : GroupList()->Records()) {
    // Starts empty for each group, so a teacher with two matching classes in one group is counted
    // for the first only, but is counted again in the next group.
    QList<const TTeacherTD*> counted;
    for (TClassTD* c : group->_ListClasses) {
      const TTeacherTD* teacher = c->GetTeacher();
      if (!c->GetClassName() || c->GetClassName()->GetFaculty() != AFaculty || !c->GetClassGroup()) continue;
      if (!teacher || !ATeachers.contains(const_cast<TTeacherTD*>(teacher)) || counted.contains(teacher)) continue;
      counted << teacher;
      // Load times periods: a load of 100 over 5 periods adds 500, which is 5.00. The factor is
      // widened to 64 bits before multiplying, so the product cannot overflow an int.
      loads[teacher] += qint64(c->GetClassGroup()->GetLoad()) * c->GetClassGroup()->GetPeriods();
    }
  }
  return loads;
}

// Counts every name but keeps the text of the first three: after five calls count is 5 and text
// holds three.
struct TNames {
  int count = 0;
  QString text;
  void Add(const QString& AText) {
    if (++count <= 3) text += AText;
  }
};

}  // namespace

QList<TRequireRow> importAndSaveFaculties() {
  QList<TRequireRow> rows;
  if (!FacultyList()) return rows;
  for (const TFacultyTD* faculty : FacultyList()->Records()) {
    if (!FacultyLimitTeachers(faculty).isEmpty()) rows << theDisplay1(faculty);
    // Each entry gets a row here, even one whose teacher also stands on the faculty row;
    // importFaculties leaves those out.
    for (const TTeacherLoad* entry : faculty->_ListTeacherLoads) {
      TRequireRow row = theDisplay2(faculty, entry);
      // The number is taken before the row is appended and counts the faculty rows too. An entry
      // that directly follows the very first faculty row is "5.2".
      row.Require[1] = "5." + QString::number(rows.size() + 1);
      rows << row;
    }
  }
  return rows;
}

void importFaculties(TRequirementUpdate& AUpdate) {
  if (!FacultyList()) return;
  for (const TFacultyTD* faculty : FacultyList()->Records()) {
    // Field 7 is not compared because theDisplay1 fills it with a constant.
    if (!FacultyLimitTeachers(faculty).isEmpty()) AUpdate.MatchOrAppend(theDisplay1(faculty), {3}, {3, 4, 5, 6});
    for (const TTeacherLoad* entry : faculty->_ListTeacherLoads)
      if (!KeepsTeacherOnFacultyRow(faculty, entry))
        AUpdate.MatchOrAppend(theDisplay2(faculty, entry), {3}, {3, 4, 5, 6, 7});
  }
}

void analyseFaculties(TRequirementSheet& S, bool notConstraintReport) {
  S.TestRows(notConstraintReport, [&](int j, TRequireRow& row) {
    const QString* f = row.Require;
    // A missing code, an unknown faculty or a wrong name leaves the function at once. Such rows do
    // not reach the approval step at the end or get its result message.
    if (f[3].isEmpty()) {
      S.SetResult(j, DataIncorrect, FixFirst("Entering Faculty codes is mandatory."));
      return;
    }
    TFacultyTD* faculty = FacultyObjFromCode(f[3]);
    if (!faculty) {
      S.SetResult(j, DataIncorrect, FixFirst("This Faculty code (" + f[3] + ") is not recorded."));
      return;
    }
    if (!f[4].isEmpty() && f[4] != faculty->GetName()) {
      S.SetResult(j, DataIncorrect, FixFirst("The Faculty name (" + f[4] + ") is not consistent (" + faculty->GetName() + ")."));
      return;
    }
    const QString facultyName = faculty->NameListFormat();
    // Stays empty when field 5 is blank. The load checks then have nobody to test, and the class
    // check at the end treats an empty list as a case of its own.
    QList<TTeacherTD*> TchrList;
    if (!f[5].isEmpty()) {
      TListn missing;
      TchrList = getTheTeacherListFromCode(f[5], &missing);
      if (missing.count) {
        S.SetResult(j, DataIncorrect, QString::number(missing.count) + " teacher code(s) are not recorded, they are:- " +
                                          missing.missing + ".");
      } else {
        TNames outside;
        for (const TTeacherTD* teacher : TchrList)
          if (!faculty->ContainsTeacher(teacher)) outside.Add(" " + teacher->NameListFormat());
        if (outside.count)
          S.SetResult(j, DataIncorrect, "There are " + QString::number(outside.count) + " teacher(s) not at faculty " +
                                            facultyName + " and are required to be. " + LeadIn(outside.count) +
                                            outside.text + ".");
      }
    }
    // The teachers of the list whose entry in the faculty has another limit, in list order.
    auto marked = [&](bool AMaximum, int ALimit) {
      // Finds recorded limits that differ from the sheet's, not teachers who are overloaded. With
      // 20 in the sheet (2000), a recorded maximum of 1800 is named, while one of 0 is passed
      // over. Minimums are compared whatever their value, and teachers without an entry are
      // skipped.
      TNames names;
      for (const TTeacherTD* teacher : TchrList)
        if (const TTeacherLoad* entry = faculty->FindTeacherLoad(teacher)) {
          const int limit = AMaximum ? entry->GetLoadLimitMax() : entry->GetLoadLimitMin();
          if ((!AMaximum || limit > 0) && limit != ALimit) names.Add(" " + teacher->NameListFormat());
        }
      return names;
    };
    // "Nil" asks for no maximum, so neither the recorded limits nor the loads are checked.
    if (!f[6].isEmpty() && f[6] != QLatin1String("Nil")) {
      int M = 0;
      if (!ReadLoad(f[6], M)) {
        S.FirstFailure(j, 6, QStringLiteral("The maximum load must be \"Nil\" or a number greater than or equal to zero. It "
                                            "can have up to two decimal places."));
      } else if (const TNames names = marked(true, M); names.count) {
        S.FirstFailure(j, 6, "There are " + QString::number(names.count) + " teacher(s) that do not have the faculty " +
                                 facultyName + " maximum load limit of " + f[6] + ". " + LeadIn(names.count) + names.text + ".");
      } else {
        // Actual loads are added up only once the recorded limits agree with the sheet. A load
        // equal to the maximum passes.
        const QHash<const TTeacherTD*, qint64> loads = FacultyLoads(faculty, TchrList);
        TNames over;
        for (const TTeacherTD* teacher : TchrList)
          if (loads.value(teacher) > M)
            over.Add(" " + teacher->NameListFormat() + " (" + DecimalWrite(int(loads.value(teacher))) + ")");
        if (over.count)
          S.FirstFailure(j, 6, "There are " + QString::number(over.count) + " teacher(s) that have exceeded the faculty " +
                                   facultyName + " maximum load limit of " + DecimalWrite(M) + ". " + LeadIn(over.count) +
                                   over.text + ".");
      }
    }
    if (!f[7].isEmpty()) {
      int N = 0;
      if (!ReadLoad(f[7], N)) {
        S.FirstFailure(j, 7, QStringLiteral("The minimum load must number greater than or equal to zero. It can have up to "
                                            "two decimal places."));
      } else if (const TNames names = marked(false, N); names.count) {
        S.FirstFailure(j, 7, "There are " + QString::number(names.count) + " teacher(s) that do not have the faculty " +
                                 facultyName + " minimum load limit of " + f[7] + ". " + LeadIn(names.count) + names.text + ".");
      } else {
        // The same two steps as for the maximum. A teacher without classes in the faculty reads as
        // 0 and falls short of any minimum above zero.
        const QHash<const TTeacherTD*, qint64> loads = FacultyLoads(faculty, TchrList);
        TNames under;
        for (const TTeacherTD* teacher : TchrList)
          if (loads.value(teacher) < N) under.Add(" " + teacher->NameListFormat());
        if (under.count)
          S.FirstFailure(j, 7, "There are " + QString::number(under.count) + " teacher(s) that have not reached the faculty " +
                                   facultyName + " minimum load limit. " + LeadIn(under.count) + under.text + ".");
      }
    }
    // Every class of the faculty is taken by a listed teacher.
    if (row.RequireResult != DataIncorrect && GroupList()) {
      // Runs only when nothing above made the row incorrect. Classes of other faculties and
      // classes without a name are passed over.
      const QString L = f[5];
      const int listed = int(TchrList.size());
      for (TGroupTD* group : GroupList()->Records()) {
        for (TClassTD* c : group->_ListClasses) {
          if (!c->GetClassName() || c->GetClassName()->GetFaculty() != faculty) continue;
          const QString G = TClassGroupTD::RollClassCodeAndBlockOf(c->GetClassGroup());
          const int remaining = group->GetPeriodsRemaining();
          // Periods left to allocate make the row not completed. With teachers listed, the remark
          // is replaced by one naming the candidates, and the loop moves on to the next group.
          // With none listed, the periods already allocated are still checked below.
          if (remaining > 0) {
            const int periods = c->GetClassGroup() ? c->GetClassGroup()->GetPeriods() : 0;
            S.SetResult(j, DataNotCompleted, " There are " + QString::number(remaining) + " period(s) out of " +
                                                 QString::number(periods) + " that are left to allocate.");
            if (listed == 1) {
              row.RequireRemarksMessage = "In [7A] Class Information there is no teacher to take the class in " + G +
                                          ". There is only one listed teacher (" + L + ") that can take it.";
              break;
            }
            if (listed >= 2) {
              row.RequireRemarksMessage = "In [7A] Class Information there is no teacher to take the class in " + G +
                                          ". Select from " + L;
              break;
            }
          }
          if (row.RequireResult == DataIncorrect) break;
          for (const TPeriodAllocatedTD* allocated : group->_ListPeriodsAllocated) {
            TPeriodTD* period = allocated->GetPeriod();
            const TTeacherTD* teacher = c->TeacherFromPeriod(period);
            // An order number of zero or less is treated as having no teacher. A real teacher must
            // be in the list, so with an empty list the first one found makes the row incorrect.
            if (teacher && teacher->GetOrderNo() > 0) {
              if (TchrList.contains(const_cast<TTeacherTD*>(teacher))) continue;
              S.SetResult(j, DataIncorrect, "The teacher " + teacher->NameListFormat() + " takes " +
                                                TClassNameTD::NameListFormatOf(c->GetClassName()) +
                                                ", but is not listed to take a class from the faculty " + facultyName + ".");
              break;
            }
            // Without a list there is nobody to suggest, so a period that lacks a teacher is let
            // through.
            if (listed == 0) continue;
            const QString on = "On " + (period ? period->DayAndPeriodCode() : QString()) +
                               " there is no teacher to take the class in " + G + ".";
            // A single listed teacher leaves no choice, and the row is incorrect. With several,
            // one can still be selected, so it is only not completed.
            if (listed == 1)
              S.SetResult(j, DataIncorrect, on + " There is only one listed teacher (" + L + ") that can take it.");
            else
              S.SetResult(j, DataNotCompleted, on + " Select from " + L);
            break;
          }
        }
        // Only an incorrect result stops the search; after a not completed one the remaining
        // groups are still tested.
        if (row.RequireResult == DataIncorrect) break;
      }
    }
    // Approval applies only to a row that is not Achieved, whereas the alternative can replace an
    // Achieved result too. Approval is tried first and wins if both fit.
    if (row.RequireResult != Achieved && StartApproved(row.RequireCommentMessage))
      row.RequireResult = Approved;
    else if (StartAlternativeUsed(row.RequireCommentMessage, row.Code()))
      row.RequireResult = AlternativeUsed;
    row.RequireRemarksMessage += S.createResultMessage();
  });
}
