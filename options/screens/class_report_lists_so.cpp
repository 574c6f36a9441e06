/*
 * Builds the class, student and line reports by writing them into a string grid the caller passes.
 * A builder reads the global model lists or the current selection, grows the grid as rows arrive,
 * then trims, colours and sizes it; with nothing to show it usually hands a one-line message to
 * sgNilData instead. The small helpers at the top read the settings afresh at each call and shape
 * the texts and optional columns that several reports share. ListSPSetsDividedClass also refills
 * the shared ClassSOListTemp.
 */
#include "options/screens/class_report_lists_so.h"

#include <QHash>
#include <QSet>
#include <QStringList>

#include "core/grid_utils.h"
#include "core/project.h"
#include "options/model/class_so.h"
#include "options/model/line_so.h"
#include "options/model/methods_so.h"
#include "options/model/objects_so.h"
#include "options/model/option_so.h"
#include "options/model/reg_s.h"
#include "options/model/student_so.h"
#include "options/screens/develop_grid_lists_so.h"
#include "options/screens/option_lists_so.h"
#include "options/screens/student_sublists_so.h"
#include "platform/grid/adv_string_grid.h"
#include "timetable/screens/unit_legends_td.h"
#include "ui/grid/a_string_grid_form_unit.h"

namespace {

// Answers NilS with no project open, so the task comparisons below simply fail rather than
// dereference null.
TTaskSO Task() { return Project ? Project->GetTaskSO() : NilS; }

// Takes a pointer to a TRegS flag and reads it from the current settings; with no settings object
// each flag counts as off.
bool Setting(bool TRegS::*AFlag) { return RegS && RegS->*AFlag; }

QString Number(int AValue) { return QString::number(AValue); }

// The class in its list format, after its roll class code when the settings add it.
QString ClassWithRollClass(const TClassSO* AClass) {
  // An empty roll class code adds nothing, so the name never starts with a stray space.
  const QString roll = AClass->GetRollClassCode();
  return Setting(&TRegS::fAddRollClassPrefix) && !roll.isEmpty() ? roll + ' ' + AClass->NameListFormat()
                                                                  : AClass->NameListFormat();
}

// The optional course-list columns: teacher, room, periods, as the settings choose.
QStringList CourseHeadings() {
  QStringList headings;
  if (Setting(&TRegS::fShowTeachersInCourseLists)) headings << "Teacher";
  if (Setting(&TRegS::fShowRoomsInCourseLists)) headings << "Room";
  if (Setting(&TRegS::fShowPeriodsInCourseLists)) headings << "Periods";
  return headings;
}

// Makes the same tests in the same order as CourseHeadings, so each value lands under its own
// heading. A column added to one must be added to the other at the same place.
QStringList CourseValues(TClassSO* AClass) {
  QStringList values;
  if (Setting(&TRegS::fShowTeachersInCourseLists)) values << AClass->GetTeacherNameFormat();
  if (Setting(&TRegS::fShowRoomsInCourseLists)) values << AClass->GetRoomNameFormat();
  if (Setting(&TRegS::fShowPeriodsInCourseLists)) values << Number(AClass->GetNoPeriods());
  return values;
}

// The preferences the course lists show: assigned ones, or all when the settings say so, but none on a
// line left out (the assigned summary's supplementary list shows those too).
bool PreferenceShown(const TPreferenceSO* APref) {
  // A nomination without a class depends on the setting alone. With a class, a missing line hides
  // the preference just as an excluded line does, except in the assigned summary.
  const TClassSO* c = APref->GetClassSO();
  if (!c) return Setting(&TRegS::fShowAllPrefNominations);
  return Task() == SPAssignedSummary || (c->GetLine() && c->GetLine()->GetIncluded());
}

// Columns 2 on of one preference row: class, units, line and the course columns, when it has a class.
QStringList AssignedCells(const TPreferenceSO* APref) {
  TClassSO* c = APref->GetClassSO();
  if (!c) return {};
  // A class without a line still contributes an empty string, which keeps the course columns from
  // sliding one place left.
  QStringList cells = {ClassWithRollClass(c), Number(TOptionRwSO::NoUnitsOf(c->OptionRw())),
                       c->GetLine() ? c->GetLine()->NameListFormat() : QString()};
  return cells + CourseValues(c);
}

// A student with 5 units to assign and 3 assigned gives "Units (5, 3)".
QString UnitsHeading(TStudentSO* AStudent) {
  return "Units (" + Number(AStudent->GetNoUnits()) + ", " + Number(AStudent->GetNoUnitsAssigned()) + ")";
}

}  // namespace

void ListSRGridStudentLists(TAdvStringGrid* asg) {
  if (!asg) return;
  sgClear(asg);
  if (Task() == SPDivideStudents && !IfDividedClasses() && !IfDividedAndSameClasses())
    return sgNilData(asg, "There are no classes applicable to this display.");
  sgGridHeadings({"No", "Option"}, asg);
  ASubListNamesGrLn(asg, 2);
  int row = 0;
  for (int k = 0; OptionGrSOList && k < OptionGrSOList->Count(); ++k) {
    TOptionGrSO* group = OptionGrSOList->OptionGr(k);
    // The row number advances only past this test, so excluded options leave no blank rows.
    if (!group->GetOptionSb() || !group->GetOptionSb()->GetIncluded()) continue;
    sgRowCountCheck(asg, ++row);
    asg->SetCells(0, row, group->OrderNoStr());
    asg->SetCells(1, row, group->GridName());
  }
  asg->SetRowCount(row + 1);
  ASubListNamesGrdClss(asg);
  sgSizeColumns(false, asg, 20);
  sgFixedColsRowsColor(asg, 2, 1);
}

void ListSPSetsNotAssign(TAdvStringGrid* asg) {
  if (!asg) return;
  sgClear(asg);
  sgGridHeadings({"No", "Unassigned", "Do Not Assign"}, asg);
  asg->SetColCount(3);
  TClassSO* c = TheClassSOObj();
  const TOptionSbSO* option = c ? c->OptionSb() : nullptr;
  // Indexed by column number, so entry 0 stays unused. The two name columns fill independently:
  // three unassigned and one restricted student give counts 3 and 1, and the listing is formatted
  // for the longer, 3.
  int rows[3] = {0, 0, 0};
  if (option)
    for (TStudentSO* s : IncludedStudentsSO()) {
      // Students already in the class are dropped before the restriction is looked at, so one who
      // is both assigned and restricted appears in neither column.
      if (!s->IfOptionSbNominated(option, true) || s->IfClassSOAssigned(c)) continue;
      const int col = s->IfClassSONotToBeAssigned(c) ? 2 : 1;
      sgRowCountCheck(asg, ++rows[col]);
      asg->SetCells(col, rows[col], s->NameFull());
    }
  if (rows[1] == 0 && rows[2] == 0) return sgNilData(asg, "No students have nominated this option");
  sgFormatListing(asg, std::max(rows[1], rows[2]), 1, 1);
  sgNosFirstCol(asg);
  asg->AutoSizeCol(0, 0);
}

void ListSPSetsDividedClass(TAdvStringGrid* asg) {
  if (!asg) return;
  sgClear(asg);
  asg->SetCells(0, 0, "No");
  const TOptionSbSO* option = TheOptionSbObj();
  const QList<TClassSO*> classes = option ? ListClassesFromOptionSbAndLine(option, TheLineSOObj()) : QList<TClassSO*>();
  // Created on first use and refilled on each call, before it is known whether a student will be
  // listed. It holds the classes in column order: entry k belongs to grid column k + 1.
  if (!ClassSOListTemp) ClassSOListTemp = new TRefList<TClassSO>;
  ClassSOListTemp->Clear();
  for (TClassSO* c : classes) ClassSOListTemp->Add(c);
  QHash<const TClassSO*, int> columns;
  for (int k = 0; k < classes.size(); ++k) {
    sgColCountCheck(asg, k + 1);
    asg->SetCells(k + 1, 0, classes[k]->NameListFormat());
    asg->AddComment(k + 1, 0, classes[k]->BalloonStr());
    columns.insert(classes[k], k + 1);
  }
  // The first flag decides between the listing and the message, the second only whether the legend
  // is shown.
  bool placed = false, restricted = false;
  if (option)
    for (TStudentSO* s : IncludedStudentsSO()) {
      if (!s->IfOptionSbNominated(option, true)) continue;
      for (TClassSO* c : classes) {
        if (s->IfClassSOAssigned(c)) {
          const int col = columns.value(c);
          asg->SetCells(col, sgRowLastCellValue(asg, col), s->NameFull());
          placed = true;
        } else if (s->IfClassSONotToBeAssigned(c)) {
          // Reached only for a class the student is not in; the student is not listed for it, but
          // the legend is then needed.
          restricted = true;
        }
      }
    }
  if (!placed) return sgNilData(asg, "No students have nominated this option");
  sgFixedColsRowsColor(asg, 1, 1);
  sgNosFirstCol(asg);
  sgAutoSizeColumns(asg);
  // The legend belongs to the main display, so filling another grid leaves it alone.
  if (asg == GetAsg() && restricted)
    UnitLegendTD(1, true, "Do not assign restriction applies to class at cursor column", clRed, clWhite);
}

// Gives each included class a column with four heading rows (name, teacher, room, student count)
// and its students from row 4 down.
void ListSRStudentsAssignedClasses(TAdvStringGrid* asg) {
  if (!asg) return;
  sgClear(asg);
  QList<TClassSO*> classes;
  for (int k = 0; ClassSOList && k < ClassSOList->Count(); ++k)
    if (TClassSO* c = ClassSOList->Class(k); c->GetIncluded()) classes << c;
  if (classes.isEmpty()) return sgNilData(asg, "No class was specified");
  asg->SetCells(0, 0, "No");
  QHash<const TClassSO*, int> columns;
  for (int k = 0; k < classes.size(); ++k) {
    TClassSO* c = classes[k];
    const int col = k + 1;
    columns.insert(c, col);
    sgColCountCheck(asg, col);
    QString heading = c->NameListFormat();
    if (Setting(&TRegS::fShowRollClassInCourseLists)) heading = c->GetRollClassCode() + ' ' + heading;
    const int units = TOptionRwSO::NoUnitsOf(c->OptionRw());
    if (units > 1) heading += " (" + Number(units) + ")";
    sgRowCountCheck(asg, 3);
    asg->SetCells(col, 0, heading);
    asg->SetCells(col, 1, "Teacher: " + c->GetTeacherNameFormat());
    asg->SetCells(col, 2, "Room: " + c->GetRoomNameFormat());
  }
  // One counter per column, with entry 0 unused because column 0 holds the row numbers.
  QList<int> counts(classes.size() + 1, 0);
  int lastRow = 3;
  for (TStudentSO* s : IncludedStudentsSO())
    for (const TPreferenceSO* p : s->ListPreferencesSO()) {
      // Answers 0 for a preference without a class and for a class left out of the report; no
      // class has column 0, so it serves as "not listed".
      const int col = columns.value(p->GetClassSO(), 0);
      if (col == 0) continue;
      // The counter is read before it is raised: a class's first student goes to row 4, the second
      // to row 5.
      const int row = 4 + counts[col]++;
      sgRowCountCheckClear(asg, row);
      lastRow = std::max(lastRow, row);
      asg->SetCells(col, row, s->NameFull());
    }
  // The counts are complete only after the pass over the students, so row 3 is filled last. Since
  // lastRow starts at 3, a report without students still keeps its four heading rows.
  for (int col = 1; col <= classes.size(); ++col) asg->SetCells(col, 3, "Students: " + Number(counts[col]));
  asg->SetRowCount(lastRow + 1);
  for (int row = 4; row <= lastRow; ++row) asg->SetCells(0, row, Number(row - 3));
  sgFixedColsRowsColor(asg, 1, 4);
  sgSizeColumns(false, asg, 10);
}

void ListSRStudentsAssignedOption(TAdvStringGrid* asg) {
  if (!asg) return;
  const TOptionSbSO* option = TheOptionSbObj();
  QList<TStudentSO*> students = option ? ListStudentsAssignedOptionSb(option) : QList<TStudentSO*>();
  // The class column added below pairs grid row k + 1 with students[k], so the list must stay in
  // the order in which the grid shows it.
  ListStudentsFromList(asg, &students, nullptr, false);
  if (!Setting(&TRegS::fSRStudentsInOptionsShowClass) || asg->RowCount() <= 1 || students.isEmpty()) return;
  // The old column count is the index of the column about to be added: with 4 columns, "Class"
  // goes to index 4.
  const int col = asg->ColCount();
  asg->SetColCount(col + 1);
  asg->SetCells(col, 0, "Class");
  for (int k = 0; k < students.size(); ++k)
    if (const TClassSO* c = students[k]->ClassAssignedFromOptionSb(option)) asg->SetCells(col, k + 1, c->NameListFormat());
  asg->AutoSizeCol(col, 0);
}

void ListSROptionsAssignedtoStudents(TAdvStringGrid* asg) {
  // With no students at all the grid keeps its previous contents; with students but none selected
  // it is cleared and left empty.
  if (!asg || !StudentSOList || StudentSOList->IsEmpty()) return;
  sgClear(asg);
  TStudentSO* student = TheStudentSOObj();
  if (!student) return;
  const QStringList optional = CourseHeadings();
  sgGridHeadings(QStringList{"Pref No", "Option Nominated", "Class Assigned", UnitsHeading(student), "Line"} + optional,
                 asg);
  asg->AddComment(3, 0, "Option units (Units to Assign, Units Assigned)");
  int row = 0, position = 0;
  for (const TPreferenceSO* p : student->ListPreferencesSO()) {
    // Counts hidden preferences too, so the number shown is the place in the student's full list:
    // with the second of three hidden, the rows read 1 and 3.
    ++position;
    if (!PreferenceShown(p)) continue;
    sgRowCountCheck(asg, ++row);
    asg->SetCells(0, row, Number(position));
    asg->SetCells(1, row, p->fOptionSb ? p->fOptionSb->NameListFormat() : QString());
    const QStringList cells = AssignedCells(p);
    for (int k = 0; k < cells.size(); ++k) asg->SetCells(2 + k, row, cells[k]);
    if (TClassSO* c = p->GetClassSO()) asg->AddComment(2, row, c->BalloonStr());
  }
  if (row == 0) return sgNilData(asg, "No options were assigned to this student");
  asg->SetRowCount(row + 1);
  sgFixedColsRowsColor(asg, 1, 1);
  sgAutoSizeColumns(asg);
}

// Lists the students one below another, each block opening with its own heading row. Headings
// therefore recur in the body, and the grid has no fixed rows or columns.
void ListSRStudentsAllOptions(TAdvStringGrid* asg) {
  if (!asg) return;
  sgClear(asg);
  const QStringList optional = CourseHeadings();
  asg->SetFixedCols(0);
  asg->SetFixedRows(0);
  asg->SetColCount(5 + int(optional.size()));
  // Starts at -1 because writeRow raises it first, so the first heading lands on row 0; a value
  // still below 0 at the end means nothing was written.
  int row = -1;
  const auto writeRow = [asg, &row](const QStringList& ACells) {
    sgRowCountCheck(asg, ++row);
    for (int k = 0; k < ACells.size(); ++k) {
      sgColCountCheck(asg, k);
      asg->SetCells(k, row, ACells[k]);
    }
  };
  for (TStudentSO* s : IncludedStudentsSO()) {
    if (s->ListPreferencesSO().Count() == 0) continue;
    // Written before the preferences are filtered, so a student whose preferences are all hidden
    // still shows a heading row.
    writeRow(QStringList{"Pref No", s->NameFull(), "Assigned", UnitsHeading(s), "Line"} + optional);
    for (const TPreferenceSO* p : s->ListPreferencesSO()) {
      if (!PreferenceShown(p)) continue;
      writeRow(QStringList{Number(p->fOrderNo), p->fOptionSb ? p->fOptionSb->NameListFormat() : QString()} +
               AssignedCells(p));
    }
  }
  if (row < 0) return sgNilData(asg, "No student has preferences assigned.");
  asg->SetRowCount(row + 1);
  sgFixedColsRowsColor(asg, 0, 0);
  sgAutoSizeColumns(asg);
}

void ListSRTaggedLines(TAdvStringGrid* asg) {
  if (!asg) return;
  sgClear(asg);
  asg->SetCells(0, 0, "Tag No");
  if (!LineSOList) return sgNilData(asg, "No tagged lines have been entered.");
  LineSOList->OrderNoUpdate();
  QSet<const TLineSO*> shown;
  int row = 0;
  for (int k = 0; k < LineSOList->Count(); ++k) {
    TLineSO* line = LineSOList->Line(k);
    if (!line->GetLineTag() || shown.contains(line)) continue;
    sgRowCountCheck(asg, ++row);
    asg->SetCells(0, row, Number(row));
    const QList<TLineSO*> tagged = ListLinesTaggedFromLine(line);
    for (int t = 0; t < tagged.size(); ++t) {
      sgColCountCheck(asg, t + 1);
      asg->SetCells(t + 1, row, tagged[t]->NameListFormat());
      shown.insert(tagged[t]);
    }
    // Marks the starting line itself, whether or not the tagged list included it.
    shown.insert(line);
  }
  if (row == 0) return sgNilData(asg, "No tagged lines have been entered.");
  asg->SetRowCount(row + 1);
  // Called after the widest group has set the column count, so the numbered headings can reach the
  // last column.
  sgNosFirstRow(asg, 1, "Line");
  sgFixedColsRowsColor(asg, 1, 1);
  sgAutoSizeColumns(asg);
}

void ListSRSameStudentsClasses(TAdvStringGrid* asg) {
  if (!asg) return;
  sgClear(asg);
  if (!SameClassSOList || SameClassSOList->Count() == 0)
    return sgNilData(asg, "No options were designated to have the \"same\" students");
  asg->SetCells(0, 0, "Same No");
  asg->SetRowCount(SameClassSOList->Count() + 1);
  for (int k = 0; k < SameClassSOList->Count(); ++k) {
    const TSameClassSO* group = SameClassSOList->Items(k);
    asg->SetCells(0, k + 1, Number(k + 1));
    for (int c = 0; c < group->_ListClasses.size(); ++c) {
      const TClassSO* cls = group->_ListClasses[c];
      const TLineSO* line = cls->GetLine();
      // An unnamed line is shown by its order number. A class without a line gets an empty name,
      // so its cell ends in "()".
      const QString lineName = !line ? QString() : line->GetName().isEmpty() ? line->OrderNoStr() : line->GetName();
      sgColCountCheck(asg, c + 1);
      asg->SetCells(c + 1, k + 1, cls->NameListFormat() + " (" + lineName + ")");
    }
  }
  sgNosFirstRow(asg, 1, "Class");
  sgFixedColsRowsColor(asg, 1, 1);
  sgAutoSizeColumns(asg);
}
