/*
 * Fills a TAdvStringGrid with views of the option grid, reading classes, lines and option groups
 * from the global lists and wording class cells by the project's current task. The table view has
 * a fixed order: line headings, then a numbered row per option group, then the classes, because
 * ASubListNamesGrdClss finds its cell by searching column 0 and row 0 for text already written
 * there. The condensed and current-line views and the two reports write by position instead. The
 * conflict list starts from the main grid's selected cell and takes its counts from the conflict
 * engine. The public functions return at once on a null grid.
 */
#include "options/screens/develop_grid_lists_so.h"

#include <QStringList>
#include <algorithm>

#include "core/grid_utils.h"
#include "core/messages.h"
#include "core/project.h"
#include "core/reg_core.h"
#include "options/engines/conflict_so.h"
#include "options/model/class_so.h"
#include "options/model/line_so.h"
#include "options/model/lines_used_so.h"
#include "options/model/methods_so.h"
#include "options/model/option_so.h"
#include "options/model/reg_s.h"
#include "options/model/student_so.h"
#include "platform/grid/adv_string_grid.h"
#include "timetable/screens/unit_legends_td.h"
#include "ui/grid/a_string_grid_form_unit.h"

namespace {

// With no project open the task is NilS, so callers fall into their default, non-develop-grid
// branches.
TTaskSO Task() { return Project ? Project->GetTaskSO() : NilS; }

// Hints go on the cells except in the assign-to-student grid, and in the develop grid only when the
// user asked for its details.
void Comment(TAdvStringGrid* asg, int ACol, int ARow, const QString& AText) {
  const TTaskSO task = Task();
  if (task == SPAssignToStudent) return;
  if (task == SPDevelopGrid && !(RegS && RegS->fShowRedTriangleDetails)) return;
  asg->AddComment(ACol, ARow, AText);
}

// Copies the line pointers into a QList, which is empty when the global list does not exist, so
// callers can loop without a null check. Position k holds the line at index k of LineSOList; the
// develop grid's column arithmetic relies on that order.
QList<TLineSO*> Lines() {
  QList<TLineSO*> lines;
  if (LineSOList)
    for (int k = 0; k < LineSOList->Count(); ++k) lines << LineSOList->Line(k);
  return lines;
}

QList<TClassSO*> Classes() {
  QList<TClassSO*> classes;
  if (ClassSOList)
    for (int k = 0; k < ClassSOList->Count(); ++k) classes << ClassSOList->Class(k);
  return classes;
}

// A null item counts as not included, so this test also serves as the null check for the options
// and lines dereferenced after it.
bool Included(const TBaseName* AItem) { return AItem && AItem->GetIncluded(); }

// Compares column 0 as text, so the rows must already hold their numbers in plain decimal. The
// heading row is skipped, and -1 means that no row carries the number.
int RowOfNumber(const TAdvStringGrid* asg, int ANumber) {
  const QString text = QString::number(ANumber);
  for (int row = 1; row < asg->RowCount(); ++row)
    if (asg->Cells(0, row) == text) return row;
  return -1;
}

// The search skips the fixed columns, and at least column 0. Case is ignored, the first match
// wins, and -1 means that the line has no column.
int ColumnOfHeading(const TAdvStringGrid* asg, const QString& AHeading) {
  for (int col = std::max(asg->FixedCols(), 1); col < asg->ColCount(); ++col)
    if (asg->Cells(col, 0).compare(AHeading, Qt::CaseInsensitive) == 0) return col;
  return -1;
}

// The option group's grid caption: in full when names and codes share the second column, with its units.
QString GroupCaption(const TOptionGrSO* AGroup) { return AGroup ? AGroup->GridName() : QString(); }

// The text depends on the task alone, so one placement routine serves every task that shows the
// grid. While assigning, "(A)" marks a class the current student has and "(N)" one the student
// must not get; a class that is both shows "(A)".
QString ClassCellText(TClassSO* AClass) {
  switch (Task()) {
    case SPDevelopGrid: return AClass->GridDevelopValue();
    case SPAssignToStudent: {
      QString text = AClass->GridAssignValue();
      if (const TStudentSO* student = TheStudentSOObj()) {
        if (student->IfClassSOAssigned(AClass))
          text += " (A)";
        else if (student->IfClassSONotToBeAssigned(AClass))
          text += " (N)";
      }
      return text;
    }
    case SPDivideStudents: {
      QString text = AClass->GridAssignValue();
      if (AClass->IfDividedClass()) {
        // A divided class reads "* text", and one that also has a same-class link reads "** text",
        // because the second star goes in front of the first.
        text = "* " + text;
        if (AClass->GetSameClass()) text = "*" + text;
      }
      return text;
    }
    case SRGridStudentLists: {
      const QString roll = AClass->GetRollClassCode();
      const QString name = AClass->NameListFormat();
      return RegS && RegS->fAddRollClassPrefix && !roll.isEmpty() ? roll + " " + name : name;
    }
    default: return AClass->GridAssignValue();
  }
}

// Display numbers without a case, including the -1 passed when RegS is missing, get the label
// naming all four figures. The number given here must be the one given to TotalsStr, or the label
// would not describe the totals beside it.
QString TotalsLabel(int ADisplay) {
  switch (ADisplay) {
    case 0:
    case 9: return QStringLiteral("Totals (Classes/Maximum)");
    case 1:
    case 7: return QStringLiteral("Totals (Classes/Actual)");
    case 2:
    case 3:
    case 4:
    case 8: return QStringLiteral("Totals (Classes/Maximum/Actual)");
    case 6: return QStringLiteral("Totals (Classes/Remaining)");
    case 5:
    case 10:
    case 11:
    case 12:
    case 13: return QStringLiteral("Totals (Classes)");
    default: return QStringLiteral("Totals (Classes/Maximum/Actual/Remaining)");
  }
}

// The develop grid's lines column: what the option still needs of the grid.
QString LinesStillRequired(TOptionGrSO* AGroup) {
  // An option taught in several lessons has a group, and so a row, per lesson. The shortfall
  // belongs to the option as a whole, so it is shown on the first lesson's row and the later ones
  // read "N/A".
  if (AGroup->GetLessonNo() > 1) return QStringLiteral("N/A");
  TOptionSbSO* option = AGroup->GetOptionSb();
  const int lines = option->GetNoLines() - option->GetNoLinesOnGrid();
  // One number is enough when lessons and lines are equal in number. Otherwise the missing lessons
  // follow the missing lines: three lessons on two lines with nothing placed gives "2, 3".
  if (option->GetNoLessons() == option->GetNoLines()) return QString::number(lines);
  return QString::number(lines) + ", " + QString::number(option->GetNoLessons() - option->GetNoClassesOnGrid());
}

// The unit count is added only above one, so a two-unit option reads "name (2)" and a one-unit
// option just its name.
QString OptionGroupName(const TOptionGrSO* AGroup, bool AUnitsAboveOne) {
  const QString text = RegCore && RegCore->fNameCodeFixedCol2 ? AGroup->NameFormatFull() : AGroup->NameListFormat();
  const int units = TOptionRwSO::NoUnitsOf(TOptionSbSO::OptionRwOf(AGroup->GetOptionSb()));
  return AUnitsAboveOne && units > 1 ? text + " (" + QString::number(units) + ")" : text;
}

// The classes the two reports list: those whose option and line are included.
QList<TClassSO*> ReportClasses() {
  QList<TClassSO*> classes;
  for (TClassSO* c : Classes())
    if (Included(c->OptionSb()) && Included(c->GetLine())) classes << c;
  return classes;
}

QString OptionBOSCode(const TClassSO* AClass) {
  const TOptionRwSO* option = AClass->OptionRw();
  return option ? option->GetBOSCode() : QString();
}

}  // namespace

// Columns are packed: an excluded line takes no column, so outside the develop grid a column's
// position does not tell the line's number. That is why classes are later placed by heading text.
// The renumbering comes first, before the last line with classes is looked up.
void ASubListNamesGrLn(TAdvStringGrid* asg, int AStartCol) {
  if (!asg || !LineSOList) return;
  LineSOList->OrderNoUpdate();
  const bool developGrid = Task() == SPDevelopGrid;
  const int last = NoLinesWithClassesOnGrid();
  int col = AStartCol;
  const QList<TLineSO*> lines = Lines();
  for (int k = 0; k < last && k < lines.size(); ++k) {
    if (!developGrid && !lines[k]->GetIncluded()) continue;
    sgColCountCheck(asg, col);
    asg->SetCells(col++, 0, lines[k]->NameAndTaggedLine());
  }
  // A develop grid without classes would otherwise get no line column at all, so the first line is
  // headed as a place to start.
  if (developGrid && last == 0 && !lines.isEmpty()) {
    sgColCountCheck(asg, AStartCol);
    asg->SetCells(AStartCol, 0, lines.first()->NameAndTaggedLine());
  }
}

// Needs the row numbers and line headings in place beforehand. Outside the develop grid, classes
// on excluded lines are passed over, as those lines have no column. If two classes share a group
// and a line, the later one in the class list replaces the earlier one's text.
void ASubListNamesGrdClss(TAdvStringGrid* asg) {
  if (!asg) return;
  const bool developGrid = Task() == SPDevelopGrid;
  for (TClassSO* c : Classes()) {
    if (!Included(c->OptionSb())) continue;
    if (!developGrid && !Included(c->GetLine())) continue;
    const TOptionGrSO* group = c->GetOptionGr();
    const TLineSO* line = c->GetLine();
    if (!group || !line) continue;
    const int row = RowOfNumber(asg, group->GetOrderNo());
    const int col = ColumnOfHeading(asg, line->NameAndTaggedLine());
    // A class whose group has no row or whose line has no column is left out; -1 from either
    // search must not reach SetCells.
    if (row < 1 || col < 1) continue;
    asg->SetCells(col, row, ClassCellText(c));
    Comment(asg, col, row, c->BalloonStr());
  }
}

void ListSPDevelopGrid(TAdvStringGrid* asg) {
  if (!asg) return;
  sgClear(asg);
  asg->SetMultiLineCells(false);
  SetUpNoLinesAndClassesOptnSb();
  sgGridHeadings({"No", "Option", "Lines", "Inc"}, asg);
  if (ninePointOneSO) asg->SetCells(0, 0, "No.");
  asg->SetFloatingFooterVisible(false);
  ASubListNamesGrLn(asg, 4);
  asg->SetColCount(asg->ColCount() + 1);
  const QList<TLineSO*> lines = Lines();
  const int lastLine = asg->ColCount() - 4;  // the line after the last one holding classes
  if (lastLine >= 1 && lines.size() >= lastLine)
    asg->SetCells(asg->ColCount() - 1, 0, lines[lastLine - 1]->NameAndTaggedLine());
  Comment(asg, 2, 0, "Number of lines on grid still requiring option");
  Comment(asg, 3, 0, "Number of students nominating option including reserve preferences");

  const bool subGrids = TLineSOList::NoSubgrids() >= 2;
  int row = 0;
  if (OptionGrSOList)
    for (int k = 0; k < OptionGrSOList->Count(); ++k) {
      TOptionGrSO* group = OptionGrSOList->OptionGr(k);
      TOptionSbSO* option = group->GetOptionSb();
      // Row numbers advance only for included options, so the rows stay contiguous.
      // LinesStillRequired dereferences the option unchecked and depends on this test for a
      // non-null one.
      if (!Included(option)) continue;
      sgRowCountCheck(asg, ++row);
      asg->SetCells(0, row, group->OrderNoStr());
      asg->SetCells(1, row, GroupCaption(group));
      asg->SetCells(2, row, LinesStillRequired(group));
      asg->SetCells(3, row, QString::number(option->NoNominations(true, true)));
      const TOptionRwSO* rw = option->GetOptionRw();
      // For an option spread over two or more sub-grids, an "X" marks the lines outside this
      // option's own sub-grid. The develop grid skips no line, so line index l is column 4 + l.
      // Classes are written afterwards, and a class in such a cell replaces the X.
      if (subGrids && rw && rw->GetNoSubGrids() >= 2)
        for (int l = 0; l < lines.size() && 4 + l < asg->ColCount(); ++l)
          if (lines[l]->GetSubGridNo() != option->GetSubGridNo()) asg->SetCells(4 + l, row, "X");
    }
  const int totals = row + 1;
  sgRowCountCheck(asg, totals);
  const int display = RegS ? RegS->fGridDevelopDisplay : -1;
  const QString label = TotalsLabel(display);
  asg->SetCells(1, totals, label);
  asg->MergeCells(1, totals, 3, 1);
  // Stops one short of the last column, which is the extra one for the next line and has no
  // classes to total. Column 0 of this row stays empty, so RowOfNumber cannot take it for an
  // option group.
  for (int col = 4; col < asg->ColCount() - 1 && col - 4 < lines.size(); ++col)
    asg->SetCells(col, totals, lines[col - 4]->TotalsStr(display));
  ASubListNamesGrdClss(asg);
  sgFixedColsRowsColor(asg, 4, 1);
  if (asg == MainAsg()) sgFooter(asg);
  sgAutoSizeColumns(asg);
  // The totals label spans columns 1 to 3, so it is their combined width that must hold it. If the
  // label needs 206 and the columns come to 170, column 1 grows by 36. This follows the automatic
  // sizing, which would otherwise undo the widening.
  const int labelWidth = asg->TextWidth(label) + 6;
  const int width = asg->ColWidths(1) + asg->ColWidths(2) + asg->ColWidths(3);
  if (width < labelWidth) asg->SetColWidths(1, asg->ColWidths(1) + labelWidth - width);
}

// Stacks the classes of each included line in blocks of seven rows, one row per detail, with the
// sums in the last row. The row count comes from the fullest line, so shorter lines leave the
// lower blocks empty.
void ListSPDevelopGridAllDetailsCondensed(TAdvStringGrid* asg) {
  if (!asg) return;
  sgClear(asg);
  if (!ClassSOList || ClassSOList->IsEmpty()) return sgNilData(asg, "No classes have been entered on the grid.");
  QList<TLineSO*> included;
  for (TLineSO* line : Lines())
    if (line->GetIncluded()) included << line;
  asg->SetColCount(int(included.size()) + 1);
  asg->SetCells(0, 0, "Class Item");
  // The columns are headed by the lines they show.
  for (int k = 0; k < included.size(); ++k) asg->SetCells(k + 1, 0, included[k]->NameAndTaggedLine());
  // Seven rows per class plus the heading and the totals: at most two classes on a line gives 7 *
  // 2 + 2 = 16 rows, with the totals in row 15.
  asg->SetRowCount(7 * MaxNoClassesPerLine() + 2);
  static const char* const kItems[] = {"Class Size Max", "Class Size Actual", "Same / Tag / Lock", "Teacher",
                                       "Room", "Class", "Roll Class"};
  for (int row = 1; row < asg->RowCount() - 1; ++row) asg->SetCells(0, row, kItems[(row - 1) % 7]);
  const int last = asg->RowCount() - 1;
  asg->SetCells(0, last, "Total (Max/Actual)");
  for (int k = 0; k < included.size(); ++k) {
    int max = 0;
    int actual = 0;
    const QList<TClassSO*>& classes = included[k]->GetListClasses();
    for (int b = 0; b < classes.size(); ++b) {
      TClassSO* c = classes[b];
      const QStringList cells = {QString::number(c->GetClassSizeMax()), QString::number(c->GetClassSizeActual()),
                                 c->SameTagLockLabel(), c->GetTeacherNameFormat(), c->GetRoomNameFormat(),
                                 c->NameListFormat(), c->GetRollClassCode()};
      // Item i of class b goes to row 7 * b + i + 1, matching the repeating labels in column 0:
      // the teacher (i = 3) of the second class (b = 1) is in row 11, and (11 - 1) % 7 is again 3.
      // The bound keeps details out of the totals row.
      for (int i = 0; i < 7 && 7 * b + i + 1 < last; ++i) asg->SetCells(k + 1, 7 * b + i + 1, cells[i]);
      max += c->GetClassSizeMax();
      actual += c->GetClassSizeActual();
    }
    asg->SetCells(k + 1, last, QString::number(max) + "/" + QString::number(actual));
  }
  asg->AutoSizeRows();
  sgFixedColsRowsColor(asg, 1, 1);
  sgAutoSizeColumns(asg);
}

// Without a current line the user gets a message and the grid keeps its earlier contents, since
// clearing comes after that check.
void ListSPDevelopGridCurrentLine(TAdvStringGrid* asg) {
  if (!asg) return;
  TLineSO* line = TheLineSOObj();
  if (!line) return ShowInfo("There is no current line to be listed.");
  sgClear(asg);
  const QList<TClassSO*>& classes = line->GetListClasses();
  if (classes.isEmpty()) return sgNilData(asg, "There are no classes in line " + line->GetName());
  sgGridHeadings({"Lines", "Options", "Maximum", "Actual", "Same", "Tag", "Lock", "Teacher", "Room", "Class",
                  "Roll Class", "Periods"},
                 asg);
  asg->SetCells(1, 0, "Options in Line " + line->GetName());
  asg->SetFloatingFooterVisible(false);
  asg->SetRowCount(int(classes.size()) + 1);
  const bool tagged = line->GetLineTag() != nullptr;
  for (int k = 0; k < classes.size(); ++k) {
    TClassSO* c = classes[k];
    const TOptionSbSO* option = c->OptionSb();
    // Same-class links are shown by their position in SameClassSOList counted from 1, so the
    // second link reads "S 2". Zero stands for no link and leaves the cell blank.
    const int same = c->GetSameClass() && SameClassSOList ? SameClassSOList->IndexOf(c->GetSameClass()) + 1 : 0;
    const QStringList cells = {
        option ? QString::number(option->GetNoLines() - NoLinesOptionSbOnGrid(option)) : QString(),
        c->GetOptionGr() ? c->GetOptionGr()->NameListFormat() : QString(),
        QString::number(c->GetClassSizeMax()),
        QString::number(c->GetClassSizeActual()),
        same > 0 ? "S " + QString::number(same) : QString(),
        tagged && c->GetTagLevel() > 0 ? "T " + QString::number(c->GetTagLevel()) : QString(),
        c->GetLocked() ? QStringLiteral("L") : QString(),
        c->GetTeacherNameFormat(),
        c->GetRoomNameFormat(),
        c->NameListFormat(),
        c->GetRollClassCode(),
        QString::number(c->GetNoPeriods())};
    for (int col = 0; col < cells.size(); ++col) asg->SetCells(col, k + 1, cells[col]);
  }
  sgFixedColsRowsColor(asg, 1, 1);
  sgAutoSizeColumns(asg);
}

// Lists students first and clashing options below them in the same two columns. The headings are
// written before the checks, so a selection that gives no option or line leaves a headed, empty
// list.
void ListSPGridStudentsInConflict(TAdvStringGrid* asg) {
  if (!asg) return;
  sgClear(asg);
  sgGridHeadings({"No", "Student"}, asg);
  TAdvStringGrid* main = MainAsg();
  const TOptionGrSO* group = main ? OptionGrObj(sgCol0Number(main, main->Row())) : nullptr;
  TOptionSbSO* option = group ? group->GetOptionSb() : nullptr;
  if (!option || !StudentSOList) return;
  const int line = SearchType == 5 ? int(GetLineNo) : main->Col() - main->FixedCols() + 1;
  if (line < 1 || !IfGridFitsEnginesSO()) return;
  TConflictSOScope engine;
  // The count must run before the engine's results are read, and the engine must outlive the loops
  // below, as clashes refers to its own array.
  engine->ConflictsCountForOptnSbNo(option, line);
  int row = 0;
  for (int s = 0; s < StudentSOList->Count(); ++s) {
    const TStudentSO* student = StudentSOList->Student(s);
    if (!engine->GetStdntLineConflict(student->GetOrderNo(), line)) continue;
    sgRowCountCheck(asg, ++row);
    asg->SetCells(0, row, student->OrderNoStr());
    asg->SetCells(1, row, student->NameFull());
  }
  sgRowCountCheck(asg, ++row);
  asg->SetCells(1, row, "< Conflicting Options >");
  int number = 0;
  const Array2DInteger& clashes = engine->NoConflictsWithOptnSbNoAndLineNoSuppList;
  if (OptionSbSOList)
    for (int k = 0; k < OptionSbSOList->Count(); ++k) {
      const TOptionSbSO* other = OptionSbSOList->OptionSb(k);
      const int o = other->GetOrderNo();
      // Options or lines beyond the array's bounds count as having no clash, so they are skipped
      // instead of being read out of range.
      const int count = o < int(clashes.size()) && line < int(clashes[o].size()) ? clashes[o][line] : 0;
      if (count < 1) continue;
      sgRowCountCheck(asg, ++row);
      asg->SetCells(0, row, QString::number(++number));
      asg->SetCells(1, row, other->NameListFormat() + (count > 1 ? " (" + QString::number(count) + ")" : QString()));
    }
  sgFixedColsRowsColor(asg, 1, 1);
  sgSizeColumns(false, asg, 20);
}

void ListSPEditGridReport(TAdvStringGrid* asg) {
  if (!asg) return;
  sgClear(asg);
  sgGridHeadings({"No", "Option", "Line", "Class Code", "Max Class", "Actual Class", "BOS Code", "Roll Class",
                  "Teacher", "Room", "Periods"},
                 asg);
  const QList<TClassSO*> classes = ReportClasses();
  bool duplicates = false;
  QStringList codes;
  // Codes are compared in lower case, so "10A" and "10a" are duplicates, while classes without a
  // code are ignored. The check runs over the whole class list, not just the rows reported.
  for (const TClassSO* c : Classes()) {
    const QString code = c->GetCode().toLower();
    if (code.isEmpty()) continue;
    if (codes.contains(code)) duplicates = true;
    codes << code;
  }
  UnitLegendTD(1, duplicates, "Duplicate class codes", clRed, clWhite);
  asg->SetRowCount(int(classes.size()) + 1);
  for (int k = 0; k < classes.size(); ++k) {
    TClassSO* c = classes[k];
    // The first column is the class's own order number, so it can have gaps where classes are left
    // out. The line is dereferenced unchecked because ReportClasses keeps only classes that have
    // one.
    const QStringList cells = {c->OrderNoStr(),
                               c->GetOptionGr() ? OptionGroupName(c->GetOptionGr(), true) : QString(),
                               c->GetLine()->NameListFormat(),
                               c->GetCode(),
                               QString::number(c->GetClassSizeMax()),
                               QString::number(c->GetClassSizeActual()),
                               OptionBOSCode(c),
                               c->GetRollClassCode(),
                               c->GetTeacherNameFormat(),
                               c->GetRoomNameFormat(),
                               QString::number(c->GetNoPeriods())};
    for (int col = 0; col < cells.size(); ++col) asg->SetCells(col, k + 1, cells[col]);
  }
  sgFormatListing(asg, int(classes.size()), 2, 1);
}

void ListSRGridReport(TAdvStringGrid* asg) {
  if (!asg) return;
  sgClear(asg);
  // Tells whether an optional column is switched on; without RegS none is, and the report keeps
  // its three fixed columns.
  const auto on = [](bool TRegS::*AFlag) { return RegS && RegS->*AFlag; };
  struct TColumn {
    const char* heading;
    bool TRegS::*flag;
    QString (*value)(TClassSO*);
  };
  // Each optional column ties its heading, its setting and its value together. Headings and cells
  // both walk this table in order with the same test, so they stay aligned; a new column needs
  // just one entry here. The lambdas must not capture anything, since they are stored as plain
  // function pointers.
  const TColumn kColumns[] = {
      {"Option Code", &TRegS::fSRGridReportOptionCode,
       [](TClassSO* c) {
         const TOptionGrSO* group = c->GetOptionGr();
         if (!group) return QString();
         const int units = TOptionRwSO::NoUnitsOf(c->OptionRw());
         return group->GetCode() + (units > 1 ? " (" + QString::number(units) + ")" : QString());
       }},
      {"Class Code", &TRegS::fSRGridReportClassCode, [](TClassSO* c) { return c->GetCode(); }},
      {"BOS Code", &TRegS::fShowBOSCode, [](TClassSO* c) { return OptionBOSCode(c); }},
      {"Max Class Size", &TRegS::fSRGridReportMaxClassSize,
       [](TClassSO* c) { return QString::number(c->GetClassSizeMax()); }},
      {"Actual Class Size", &TRegS::fSRGridReportActualClassSize,
       [](TClassSO* c) { return QString::number(c->GetClassSizeActual()); }},
      {"Roll Class", &TRegS::fSRGridReportRollClass, [](TClassSO* c) { return c->GetRollClassCode(); }},
      {"Teacher", &TRegS::fShowTeachersInCourseLists, [](TClassSO* c) { return c->GetTeacherNameFormat(); }},
      {"Room", &TRegS::fShowRoomsInCourseLists, [](TClassSO* c) { return c->GetRoomNameFormat(); }},
      {"Periods", &TRegS::fShowPeriodsInCourseLists, [](TClassSO* c) { return QString::number(c->GetNoPeriods()); }},
  };
  QStringList headings = {"No", "Line", "Class Name"};
  for (const TColumn& column : kColumns)
    if (on(column.flag)) headings << column.heading;
  sgGridHeadings(headings, asg);
  const QList<TClassSO*> classes = ReportClasses();
  asg->SetRowCount(int(classes.size()) + 1);
  for (int k = 0; k < classes.size(); ++k) {
    TClassSO* c = classes[k];
    // Rows are numbered by position here, so the numbers run from 1 without gaps, unlike the edit
    // report's order numbers.
    QStringList cells = {QString::number(k + 1), c->GetLine()->NameListFormat(), c->GetName()};
    for (const TColumn& column : kColumns)
      if (on(column.flag)) cells << column.value(c);
    for (int col = 0; col < cells.size(); ++col) asg->SetCells(col, k + 1, cells[col]);
  }
  sgFormatListing(asg, int(classes.size()), 2, 1);
}
