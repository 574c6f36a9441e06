/*
 * Writes the lists that show how well an assignment met the students' preferences: units missed,
 * reserves used, options missed, success rates, a summary and the choices of one student. A
 * preference counts as assigned once it has a class. The student lists put the order number in
 * column 0 and the names in columns 1 to n, where n comes from NameHeadings, so their own data
 * starts at column n + 1. Some lists also write or remove labels in the header strip through
 * ReportLabelSO and RemoveReportLabelSO.
 */
#include "options/screens/result_lists_so.h"

#include <QList>
#include <QStringList>

#include "core/grid_utils.h"
#include "core/reg_core.h"
#include "options/model/class_so.h"
#include "options/model/methods_so.h"
#include "options/model/objects_so.h"
#include "options/model/option_so.h"
#include "options/model/reg_s.h"
#include "options/model/student_so.h"
#include "options/screens/develop_grid_lists_so.h"
#include "options/screens/option_lists_so.h"
#include "options/screens/report_header_so.h"
#include "platform/grid/adv_string_grid.h"
#include "timetable/lists/list_methods_students.h"
#include "timetable/screens/unit_legends_td.h"
#include "ui/grid/a_string_grid_form_unit.h"

namespace {

bool SeparateColumns() { return RegS && RegS->fStudentNamesSeparateColumns; }

QString Number(int AValue) { return QString::number(AValue); }

bool HasPreferences(const TStudentSO* AStudent) { return AStudent->ListPreferencesSO().Count() > 0; }

// "  " and the count of included students without preferences, when there are any.
QString NoPreferencesNote() {
  const int none = NoStudentsNoPreferenceNominations();
  return none > 0 ? "  " + Number(none) + " student(s) with no preference nominations are not included."
                  : QString();
}

// The "No" heading and the student-name headings; the number of name columns.
int NameHeadings(TAdvStringGrid* asg, const char* ANoHeading) {
  // The returned count shifts every later column, so callers must take it from here and not assume
  // one name column: the setting for separate columns can change it.
  asg->SetCells(0, 0, QString::fromLatin1(ANoHeading));
  return StudentNamesColHeadings(asg, SeparateColumns());
}

void Headings(TAdvStringGrid* asg, int AFrom, const QStringList& AHeadings) {
  // Passes the index of the last heading: four headings from column 2 need column 5.
  sgColCountCheck(asg, AFrom + int(AHeadings.size()) - 1);
  for (int k = 0; k < AHeadings.size(); ++k) asg->SetCells(AFrom + k, 0, AHeadings[k]);
}

// The row must already exist, so callers enlarge the grid first.
void StudentRow(TAdvStringGrid* asg, const TStudentSO* AStudent, int ARow) {
  asg->SetCells(0, ARow, AStudent->OrderNoStr());
  StudentNames(asg, AStudent, ARow, SeparateColumns());
}

QString PrefMark(const TStudentSO* AStudent, int APrefNo) {
  // The reserve test comes first, so a preference that is both a reserve and beyond the units is
  // marked R, not *.
  if (AStudent->IfPrefNoAReservePref(APrefNo)) return QStringLiteral(" R");
  if (AStudent->IfPrefNoExceedsUnits(APrefNo)) return QStringLiteral(" *");
  return QString();
}

}  // namespace

// Preference 3 as a reserve reads "3 R". A number of 0 or less, or no student, gives an empty
// text.
QString PrefNoText(const TStudentSO* AStudent, int APrefNo) {
  return AStudent && APrefNo > 0 ? Number(APrefNo) + PrefMark(AStudent, APrefNo) : QString();
}

// Lists students who have preferences but fewer units than required, followed by the unassigned
// options that would have filled the gap.
void ListSPStudentsNotEnough(TAdvStringGrid* asg) {
  if (!asg) return;
  sgClear(asg);
  sgGridHeadings({"No", "Student"}, asg);
  const int n = NameHeadings(asg, "No");
  Headings(asg, n + 1, {"Units Nominated", "Units Required", "Units Assigned", "Units Missed"});
  int row = 0;
  for (TStudentSO* s : IncludedStudentsSO()) {
    if (!HasPreferences(s) || s->GetNoUnitsAssigned() >= s->GetNoUnits()) continue;
    sgRowCountCheck(asg, ++row);
    StudentRow(asg, s, row);
    const int assigned = s->GetNoUnitsAssigned();
    asg->SetCells(n + 1, row, Number(s->GetNoUnitsNominated()));
    asg->SetCells(n + 2, row, Number(s->GetNoUnits()));
    asg->SetCells(n + 3, row, Number(assigned));
    asg->SetCells(n + 4, row, Number(s->GetNoUnits() - assigned));
    // Starts from the units already assigned and adds each missed option in preference order until
    // the requirement is reached. With 12 required, 8 assigned and options of 2 units, the first
    // two unassigned options are listed and the loop stops at 12.
    int total = assigned, col = n + 5;
    for (const TPreferenceSO* p : s->ListPreferencesSO()) {
      if (total >= s->GetNoUnits()) break;
      if (p->GetClassSO() || !p->fOptionSb) continue;
      sgColCountCheck(asg, col);
      asg->SetCells(col++, row, p->fOptionSb->NameListFormatAndUnits());
      total += TStudentSO::UnitsOf(p);
    }
  }
  if (row == 0) {
    sgNilData(asg, "No students have not enough units assigned.");
    // Label 1 may still hold the count from an earlier run, which would contradict the empty list.
    RemoveReportLabelSO(1);
    return;
  }
  // Numbers the option columns only if at least one was added beyond the four unit columns.
  if (asg->ColCount() > n + 5) sgNosFirstRow(asg, n + 5, QString());
  ReportLabelSO(1, Number(row) + " student(s) have not enough units assigned." + NoPreferencesNote());
  sgFormatListing(asg, row, n + 1, 1);
}

// Works in two passes. The first collects the missed and reserve preferences of each student; only
// then is the widest block of missed options known, and with it the column where the reserves
// start for everybody.
void ListSPSPReserveAssigned(TAdvStringGrid* asg) {
  if (!asg) return;
  sgClear(asg);
  sgGridHeadings({"No.", "Student"}, asg);
  const int n = NameHeadings(asg, "No.");
  struct TListed {
    TStudentSO* student;
    QList<const TPreferenceSO*> missed, reserves;
  };
  QList<TListed> listed;
  // This is a column index, not a count, and so starts at n. With n = 1 and at most two missed
  // options it ends at 3: missed options use columns 2 and 3, reserves start at 4, and one reserve
  // makes five columns in all.
  int widestMissed = n, mostReserves = 0, withMissed = 0;
  for (TStudentSO* s : IncludedStudentsSO()) {
    if (!HasPreferences(s)) continue;
    TListed entry{s, {}, {}};
    const auto& preferences = s->ListPreferencesSO();
    for (int k = 0; k < preferences.Count(); ++k) {
      const TPreferenceSO* p = preferences.Items(k);
      // Preference numbers start at 1 while the list starts at 0.
      const bool reserve = s->IfPrefNoAReservePref(k + 1);
      if (reserve && p->GetClassSO())
        entry.reserves << p;
      else if (!reserve && !p->GetClassSO() && p->fOptionSb)
        entry.missed << p;
    }
    // Missed options alone do not list a student; he needs at least one assigned reserve.
    if (entry.reserves.isEmpty()) continue;
    widestMissed = std::max(widestMissed, n + int(entry.missed.size()));
    mostReserves = std::max(mostReserves, int(entry.reserves.size()));
    if (!entry.missed.isEmpty()) ++withMissed;
    listed << entry;
  }
  if (listed.isEmpty()) {
    sgNilData(asg, "No students have reserve preferences assigned.");
    return;
  }
  asg->SetColCount(widestMissed + mostReserves + 1);
  asg->SetRowCount(int(listed.size()) + 1);
  for (int k = 0; k < listed.size(); ++k) {
    const TListed& entry = listed[k];
    const int row = k + 1;
    StudentRow(asg, entry.student, row);
    for (int m = 0; m < entry.missed.size(); ++m) {
      const int col = n + 1 + m;
      // Headings are rewritten for every student with the same text; the student with the most
      // missed options fills in the last of them.
      asg->SetCells(col, 0, "Missed Option - " + Number(col - n));
      asg->SetCells(col, row, entry.missed[m]->fOptionSb->NameListFormatAndUnits());
    }
    for (int r = 1; r <= entry.reserves.size(); ++r) {
      const int col = widestMissed + r;
      asg->SetCells(col, 0, "Reserve Assigned -  " + Number(r));
      // A reserve is collected without testing its option, so the null test is needed here. Missed
      // preferences were collected only with an option, so they are used directly above.
      const TOptionSbSO* option = entry.reserves[r - 1]->fOptionSb;
      asg->SetCells(col, row, (option ? option->NameListFormatAndUnits() : QString()) + ' ');
    }
  }
  // The label and legends belong to the main grid's display, so filling another grid leaves them
  // alone.
  if (asg == GetAsg()) {
    ReportLabelSO(2, Number(int(listed.size())) + " student(s) have reserve preferences assigned.");
    UnitLegendTD(1, true, "Reserve preference assigned", clAqua, clBlack);
    UnitLegendTD(2, withMissed > 0, "Non reserve preference missed", clWhite, clBlack);
  }
  sgFixedColsRowsColor(asg, n + 1, 1);
  sgAutoSizeColumns(asg);
}

// Turns the shortage round: one row per missed option, with the number of students in column 2 and
// their names from column 3 on. Preferences are walked as in ListSPStudentsNotEnough, except that
// options not included are skipped and add no units.
void ListSPMissedOptions(TAdvStringGrid* asg) {
  if (!asg) return;
  sgClear(asg);
  sgGridHeadings({"No", "Option", "Students"}, asg);
  asg->SetRowCount(1);
  const bool fullNames = RegCore && RegCore->fNameCodeFixedCol2;
  int rows = 0;
  for (TStudentSO* s : IncludedStudentsSO()) {
    if (!HasPreferences(s) || s->GetNoUnitsAssigned() >= s->GetNoUnits()) continue;
    int total = s->GetNoUnitsAssigned();
    for (const TPreferenceSO* p : s->ListPreferencesSO()) {
      if (total >= s->GetNoUnits()) break;
      const TOptionSbSO* option = p->fOptionSb;
      if (!option || !option->GetIncluded() || p->GetClassSO()) continue;
      int row = 0;
      // The order number text in column 0 is the key by which an option's row is found again.
      for (int r = 1; r <= rows && !row; ++r)
        if (asg->Cells(0, r) == option->OrderNoStr()) row = r;
      if (!row) {
        row = ++rows;
        asg->SetRowCount(rows + 1);
        asg->SetCells(0, row, option->OrderNoStr());
        asg->SetCells(1, row, fullNames ? option->NameFormatFull() : option->NameListFormat());
      }
      // The count also places the name: the first student goes to column 3, the third to column 5.
      // A new row has an empty cell, which reads as 0.
      const int count = asg->Cells(2, row).toInt() + 1;
      asg->SetCells(2, row, Number(count));
      sgColCountCheck(asg, count + 2);
      asg->SetCells(count + 2, row, s->NameFull());
      total += TStudentSO::UnitsOf(p);
    }
  }
  if (rows == 0) {
    sgNilData(asg, "No options missed being assigned to students");
    RemoveReportLabelSO(1);
    return;
  }
  ReportLabelSO(1, Number(rows) + " missed option(s) not assigned to students." + NoPreferencesNote());
  sgFixedColsRowsColor(asg, 3, 1);
  if (asg->ColCount() > 3) sgNosFirstRow(asg, 3, QString());
  sgAutoSizeColumns(asg);
}

// Counts all students with preferences, not only the included ones, by preference number, then
// adds four rows of totals.
void ListSPSuccessRate(TAdvStringGrid* asg) {
  if (!asg) return;
  sgClear(asg);
  sgGridHeadings({"Preference", "Assigned", "Not Assigned", "Success %"}, asg);
  const int most = MaxNoPreferencesAllStudents();
  // One extra element lets the preference number serve as the index; element 0 stays unused.
  QList<int> assigned(most + 1, 0), missed(most + 1, 0);
  int assignedTotal = 0, withinUnits = 0, nominations = 0;
  if (StudentSOList)
    for (int k = 0; k < StudentSOList->Count(); ++k) {
      const TStudentSO* s = StudentSOList->Student(k);
      const auto& preferences = s->ListPreferencesSO();
      if (preferences.Count() == 0) continue;
      nominations += preferences.Count();
      const int needed = s->NoOptionsToBeAssigned();
      for (int p = 1; p <= preferences.Count() && p <= most; ++p) {
        // Counts preferences within the number of options the student needs, assigned or not. This
        // is the base of the overall rate, so a student needing 4 options with 6 nominations adds
        // 4 here and 6 to the nominations.
        if (p <= needed) ++withinUnits;
        if (preferences.Items(p - 1)->GetClassSO()) {
          ++assigned[p];
          ++assignedTotal;
        } else {
          ++missed[p];
        }
      }
    }
  // The whole percentage of a rate, cut, not rounded.
  const auto percent = [](qint64 APart, qint64 AWhole) { return Number(int(APart * 10000 / AWhole / 100)) + '%'; };
  // One heading row, a row per preference number and four totals make most + 5.
  asg->SetRowCount(most + 5);
  for (int p = 1; p <= most; ++p) {
    asg->SetCells(0, p, Number(p));
    asg->SetCells(1, p, Number(assigned[p]));
    asg->SetCells(2, p, Number(missed[p]));
    asg->SetCells(3, p, assigned[p] == 0 ? QStringLiteral("0%") : percent(assigned[p], assigned[p] + missed[p]));
  }
  const QStringList totals = {"Preference Nominations Assigned", "Preference Nominations (Excluding Reserves)",
                              "Total Preference Nominations", "Overall Success Rate"};
  // With assignments but no preference within any student's units the rate has no base: "N/A".
  const QString overall = assignedTotal == 0 ? QStringLiteral("0%")
                          : withinUnits == 0 ? QStringLiteral("N/A")
                                             : percent(assignedTotal, withinUnits);
  const QStringList values = {Number(assignedTotal), Number(withinUnits), Number(nominations), overall};
  for (int k = 0; k < 4; ++k) {
    asg->SetCells(0, most + 1 + k, totals[k]);
    asg->SetCells(1, most + 1 + k, values[k]);
  }
  sgFormatListing(asg, most + 4, 1, 1);
}

// Covers every included student, also those without preferences, so the row count is known before
// the loop.
void ListSPAssignSummary(TAdvStringGrid* asg) {
  if (!asg) return;
  sgClear(asg);
  sgGridHeadings({"No", "Student"}, asg);
  const int n = NameHeadings(asg, "No");
  Headings(asg, n + 1, {"Units Required", "Units Assigned", "Unit Excess", "Reserves Used"});
  const bool classes = RegS && RegS->fSPAssignSummaryShowClassesAssigned;
  const QList<TStudentSO*> students = IncludedStudentsSO();
  asg->SetRowCount(int(students.size()) + 1);
  int widest = n + 4;
  for (int k = 0; k < students.size(); ++k) {
    TStudentSO* s = students[k];
    const int row = k + 1;
    StudentRow(asg, s, row);
    asg->SetCells(n + 1, row, Number(s->GetNoUnits()));
    asg->SetCells(n + 2, row, Number(s->GetNoUnitsAssigned()));
    // Negative when the student is short: 10 assigned of 12 required gives -2.
    asg->SetCells(n + 3, row, Number(s->GetNoUnitsAssigned() - s->GetNoUnits()));
    asg->SetCells(n + 4, row, s->IfReservesdNeeded() ? QStringLiteral("Yes") : QStringLiteral("No"));
    if (!classes) continue;
    const auto& preferences = s->ListPreferencesSO();
    for (int p = 0; p < preferences.Count(); ++p) {
      // The column follows the preference number, so an unassigned preference leaves a gap and the
      // numbered headings stay true for all rows.
      const int col = n + 5 + p;
      sgColCountCheck(asg, col);
      widest = std::max(widest, col);
      if (const TClassSO* c = preferences.Items(p)->GetClassSO()) asg->SetCells(col, row, c->NameListFormat());
    }
  }
  if (classes && widest > n + 4) sgNosFirstRow(asg, n + 5, "Pref");
  // The four unit columns end at index n + 4, so the grid needs at least n + 5 columns.
  if (asg->ColCount() < n + 5) asg->SetColCount(n + 5);
  sgFormatListing(asg, int(students.size()), n + 1, 1);
}

// Lists the option groups open to the current student with his preference number for each. The
// checks come before the clearing, so without a student the grid keeps its content.
void ListSPAssignToStudent(TAdvStringGrid* asg) {
  if (!asg || !StudentSOList || StudentSOList->IsEmpty()) return;
  TStudentSO* student = TheStudentSOObj();
  if (!student) return;
  sgClear(asg);
  sgGridHeadings({"No", "Option", "Pref"}, asg);
  ASubListNamesGrLn(asg, 3);
  bool inconsistent = false;
  // Besides making the text, this notes whether any shown preference is beyond the units, by the "
  // *" that PrefMark appends; a change of that mark must be made here too. The flag is complete
  // only once all rows are added.
  const auto prefText = [student, &inconsistent](const TOptionSbSO* AOption) {
    const QString text = PrefNoText(student, student->PrefNoFromOptionSb(AOption));
    if (text.endsWith(QLatin1String(" *"))) inconsistent = true;
    return text;
  };
  int row = 0;
  const auto addRow = [&](TOptionGrSO* AGroup) {
    sgRowCountCheck(asg, ++row);
    asg->SetCells(0, row, AGroup->OrderNoStr());
    asg->SetCells(1, row, AGroup->GridName());
    asg->SetCells(2, row, prefText(AGroup->GetOptionSb()));
  };
  // The long form shows every group of an included option, nominated or not. The short form
  // follows the student's preference order and adds a row for each group of the nominated option,
  // so an option with two groups gives two rows.
  if (RegS && RegS->fInteractiveLong) {
    for (int k = 0; OptionGrSOList && k < OptionGrSOList->Count(); ++k)
      if (TOptionGrSO* group = OptionGrSOList->OptionGr(k); group->GetOptionSb() && group->GetOptionSb()->GetIncluded())
        addRow(group);
  } else {
    const auto& preferences = student->ListPreferencesSO();
    // Leaves before the labels and final formatting, with only the no-data message in the grid.
    if (preferences.Count() == 0) return sgNilData(asg, "This student has no preference nomination");
    for (const TPreferenceSO* p : preferences)
      for (int k = 0; p->fOptionSb && OptionGrSOList && k < OptionGrSOList->Count(); ++k)
        if (TOptionGrSO* group = OptionGrSOList->OptionGr(k); group->GetOptionSb() == p->fOptionSb) addRow(group);
  }
  asg->SetRowCount(row + 1);
  // An existing label 3 is left as it is, not overwritten.
  if (inconsistent && !ReportLabelShownSO(3)) ReportLabelSO(3, "* Assign inconsistent with nominated");
  ASubListNamesGrdClss(asg);
  if (asg == GetAsg()) ReportLabelSO(1, student->LabelStr());
  sgFixedColsRowsColor(asg, 3, 1);
  sgAutoSizeColumns(asg);
}
