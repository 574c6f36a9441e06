/*
 * Fills grids with options reports built from the global student, teacher, class and timetable
 * lists. Row 0 holds the headings, so data rows start at 1. The student courses report and its
 * sublist work as a pair: the second reads the option names back from the current row of the main
 * grid. Both timetable reports call the student's SetListClassesO before they read his classes,
 * then treat each class by the _ListClasses lists that contain it. The loops test the global lists
 * for null, so an absent list adds no rows.
 */
#include "options/screens/report_lists_so.h"

#include <QComboBox>
#include <QStringList>

#include "core/grid_utils.h"
#include "core/reg_core.h"
#include "core/student_set.h"
#include "options/model/class_so.h"
#include "options/model/line_so.h"
#include "options/model/methods_so.h"
#include "options/model/option_so.h"
#include "options/model/reg_s.h"
#include "options/model/student_file_so.h"
#include "options/model/student_so.h"
#include "options/screens/student_sublists_so.h"
#include "platform/grid/adv_string_grid.h"
#include "timetable/lists/list_methods_students.h"
#include "timetable/lists/list_methods_timetable.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/day_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/teacher_td.h"
#include "timetable/screens/unit_legends_td.h"
#include "ui/frame/header_form.h"
#include "ui/grid/a_string_grid_form_unit.h"

namespace {

// Takes a pointer to a member, so one null test of RegS covers every flag asked for; without RegS
// a flag counts as off.
bool Setting(bool TRegS::*AFlag) { return RegS && RegS->*AFlag; }
QString Number(int AValue) { return QString::number(AValue); }

QString RollClassCode(const TClassTD* AClass) {
  const TClassGroupTD* group = AClass ? AClass->GetClassGroup() : nullptr;
  return group && group->GetRollClass() ? group->GetRollClass()->GetCode() : QString();
}

QString ClassNameCode(const TClassTD* AClass) {
  return AClass && AClass->GetClassName() ? AClass->GetClassName()->GetCode() : QString();
}

// An options class as the timetable lists show it: its option or itself, as the settings choose.
QString OptionsClassText(const TClassSO* AClass) {
  if (RegS && RegS->fClassOrOption == 1) return AClass->OptionSb() ? AClass->OptionSb()->NameListFormat() : QString();
  return AClass->NameListFormat();
}

// The prefix needs both the setting and a roll class code, so a class without a roll class gets no
// leading blank. Roll class "10A" and text "Art" give "10A Art".
QString WithRollClassPrefix(const TClassTD* AClass, const QString& AText) {
  const QString roll = RollClassCode(AClass);
  return Setting(&TRegS::fAddRollClassPrefix) && !roll.isEmpty() ? roll + ' ' + AText : AText;
}

// The names of the student's options that have a class, sorted without regard to case, each once.
QStringList AssignedOptionNames(const TStudentSO* AStudent) {
  // The sorted order matters to ListSRStudentCourses, which compares whole lists: two students
  // with the same options in a different preference order must yield equal lists to be counted
  // together.
  QStringList names;
  for (const TPreferenceSO* p : AStudent->ListPreferencesSO()) {
    if (!p->GetClassSO() || !p->fOptionSb) continue;
    const QString name = p->fOptionSb->NameListFormat();
    bool present = false;
    for (const QString& held : names) present = present || held.compare(name, Qt::CaseInsensitive) == 0;
    if (!present) names << name;
  }
  std::sort(names.begin(), names.end(),
            [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
  return names;
}

}  // namespace

// Groups students by the exact set of options they have classes in. The courses list runs parallel
// to the grid: entry k is shown in row k + 1, with the number of students in column 1 and the
// option names from column 2 on.
void ListSRStudentCourses(TAdvStringGrid* asg) {
  if (!asg) return;
  sgClear(asg);
  sgGridHeadings({"No", "Students"}, asg);
  asg->SetRowCount(1);
  QList<QStringList> courses;
  const auto findARow = [&courses](const QStringList& ANames) {
    for (int k = 0; k < courses.size(); ++k)
      if (courses[k] == ANames) return k + 1;
    // Row 0 is the heading row, so 0 can stand for "not found" and the caller can test the result
    // directly.
    return 0;
  };
  for (int k = 0; StudentSOList && k < StudentSOList->Count(); ++k) {
    const TStudentSO* s = StudentSOList->Student(k);
    if (!s->GetIncluded() || s->ListPreferencesSO().Count() == 0) continue;
    const QStringList names = AssignedOptionNames(s);
    // Students with fewer than three different assigned options are left out of the report.
    if (names.size() < 3) continue;
    if (const int row = findARow(names)) {
      // The count is kept only in the cell: it is read back, raised by one and written again.
      asg->SetCells(1, row, Number(asg->Cells(1, row).toInt() + 1));
      continue;
    }
    courses << names;
    const int row = int(courses.size());
    asg->SetRowCount(row + 1);
    // The argument is the highest column index needed, not a count: three names fill columns 2 to
    // 4, so 4 is passed.
    sgColCountCheck(asg, int(names.size()) + 1);
    asg->SetCells(1, row, "1");
    for (int n = 0; n < names.size(); ++n) asg->SetCells(n + 2, row, names[n]);
  }
  // Without any course the grid has only its two heading columns, and there is nothing to number.
  if (asg->ColCount() > 2) sgNosFirstRow(asg, 2, QString());
  sgFixedColsRowsColor(asg, 1, 1);
  sgNosFirstCol(asg);
  sgAutoSizeColumns(asg);
}

// Depends on the layout ListSRStudentCourses leaves in the main grid, with names from column 2 on.
// If the current row is the heading row or holds no names, it returns before touching the grid
// given.
void ListSRStudentCoursesSupplist(TAdvStringGrid* asg) {
  TAdvStringGrid* main = GetAsg();
  if (!asg || !main) return;
  const int row = main->Row();
  QStringList names;
  for (int col = 2; row >= 1 && row < main->RowCount() && col < main->ColCount(); ++col)
    if (const QString name = main->Cells(col, row); !name.isEmpty()) names << name;
  if (names.isEmpty()) return;
  auto* students = new QList<TStudentSO*>;
  for (int k = 0; StudentSOList && k < StudentSOList->Count(); ++k) {
    TStudentSO* s = StudentSOList->Student(k);
    // Both tests are needed. Holding all the listed options is not enough, since a student with a
    // fourth class would then appear under a course of three; the equal count shuts him out.
    if (s->GetIncluded() && s->NoClassesAssigned() == names.size() && IfStudentAssignedAllSLOptions(s, names, false))
      *students << s;
  }
  ListStudentsFromList(asg, students, nullptr, true);
}

// Builds one cell per period, in the column found from the period's code and the row of its day's
// order number. For each of the student's classes it looks up the matching timetable entries and
// joins class, teacher and room into the cell text.
void ListSRStudentTimetable(TAdvStringGrid* asg) {
  if (!asg) return;
  sgClear(asg);
  TStudentSO* student = TheStudentSOObj();
  if (!student) return;
  bool multi = TimetableMultiLine(asg);
  TimetableDayHeadings(asg);
  // The headings carry raw period codes while the loop runs, because ColumnFromPeriodCode finds
  // the column by them. The readable names may go in only after the last cell is placed, which is
  // why UpdateTimetablePeriodNamesFromRawCodes comes after the loop.
  TimetablePeriodRawCodesIndivTT(asg);
  // Must run before GetListClasses and the _ListClassesO and _ListClassesC tests below.
  student->SetListClassesO();
  const bool clashes = Setting(&TRegS::fShowClassClashes);
  const QString studentRoll = student->GetRollClassSet() ? student->GetRollClassSet()->GetName() : QString();
  const QList<TClassTD*> classes = student->GetListClasses();
  TPeriodTDList* periods = PeriodList();
  for (int k = 0; periods && k < periods->Count(); ++k) {
    const TPeriodTD* period = periods->Item(k);
    const int col = ColumnFromPeriodCode(asg, period);
    const int row = period->GetDay() ? period->GetDay()->GetOrderNo() : 0;
    // Column 0 and row 0 are headings, so a period without a column or a day has no cell to go to.
    if (col < 1 || row < 1) continue;
    QString text;
    for (TClassTD* c : classes) {
      const QString code = ClassNameCode(c), roll = RollClassCode(c);
      for (int e = 0; TTableSOList && e < TTableSOList->Count(); ++e) {
        const TTTableSO* entry = TTableSOList->Items(e);
        // An entry belongs to the class only if period, class name code and roll class all agree.
        // The roll class is compared without regard to case, and a missing one counts as an empty
        // code, so two missing ones match.
        if (!entry->fPeriod || entry->fPeriod->GetOrderNo() != period->GetOrderNo()) continue;
        if (!entry->fClassName || entry->fClassName->GetCode() != code) continue;
        const QString entryRoll = entry->fRollClass ? entry->fRollClass->GetCode() : QString();
        if (entryRoll.compare(roll, Qt::CaseInsensitive) != 0) continue;
        // With clashes hidden the first text found for the period stays, and later classes are
        // passed over.
        if (!clashes && !text.isEmpty()) continue;
        QString value;
        // A class from the options side is shown only if the student holds a matching options
        // class on an included line. Any other class is shown unless it is a core class of a roll
        // class other than the student's, or is flagged as a student options class.
        if (student->_ListClassesO.Contains(c)) {
          if (const TClassSO* held = student->ClassAssignedFromRollClassCodeAndClassCode(roll, code);
              held && held->GetLine() && held->GetLine()->GetIncluded())
            value = OptionsClassText(held);
        } else if (!(student->_ListClassesC.Contains(c) && studentRoll.compare(roll, Qt::CaseInsensitive) != 0) &&
                   !c->fStudentOptionsClass) {
          value = c->ClassOrSubject();
        }
        if (!value.isEmpty()) {
          value = WithRollClassPrefix(c, value);
          const QString separator = multi ? QString(QChar(13)) : QStringLiteral(" ");
          value += separator + (entry->fTeacher ? entry->fTeacher->NameListFormat() : QString()) + separator +
                   TRoomTD::NameListFormatOf(entry->fRoom);
          // This is a substring test on the whole cell, so a value already contained in the text
          // is not added twice.
          if (!text.contains(value, Qt::CaseInsensitive)) {
            // A second value needs a second line, so the grid is switched to multi-line cells on
            // the first clash. The value in hand was already joined with blanks; those built after
            // it use line breaks between class, teacher and room.
            if (!text.isEmpty() && !multi) {
              asg->SetMultiLineCells(true);
              multi = true;
            }
            text = text.isEmpty() ? value : text + QChar(13) + value;
          }
        }
        // With clashes hidden one matching entry per class is enough, even if it gave no text; the
        // next class is then tried while the cell is still empty.
        if (!clashes) break;
      }
    }
    // The cell is written here only when TimetableMergeCells returns false.
    if (!TimetableMergeCells(asg, text, col, row)) TimetableCellWriteHeadings(asg, col, row, text);
  }
  UpdateTimetablePeriodNamesFromRawCodes(asg);
  sgFixedColsRowsColor(asg, 1, 1);
  TimetableColWidthMergeCells(asg);
  TimetableRowHeightMultiLine(asg);
}

// Gives each included student a row: his names first, then one cell per class, coloured by the
// kind of class. Which kinds appear depends on the display choice, and the kinds met decide the
// legends at the end.
void ListSRTimetableFileClasses(TAdvStringGrid* asg) {
  if (!asg) return;
  sgClear(asg);
  const bool separate = RegS && RegS->fStudentNamesSeparateColumns;
  sgGridHeadings({"No", "Student"}, asg);
  const int n = StudentNamesColHeadings(asg, separate);
  // The kinds of class shown: the header's display choice, else the setting it keeps for the run.
  const THeaderF* header = asg == GetAsg() ? GetHeader() : nullptr;
  // The choice 0 shows all kinds, and 1 to 5 show just the kind at that position less one in the
  // lists array below. Only the main grid follows the header's combo box; another grid uses the
  // setting.
  const int choice = header && header->cb1 && header->cb1->currentIndex() >= 0 ? header->cb1->currentIndex()
                     : RegS                                                  ? RegS->fDisplayIndexTimetableFileClasses
                                                                             : 0;
  bool met[5] = {false, false, false, false, false};
  static constexpr TColor kColours[4] = {clYellow, RGBToColor(225, 155, 169), clSkyBlue, clOlive};
  int row = 0;
  for (int k = 0; StudentSOList && k < StudentSOList->Count(); ++k) {
    TStudentSO* s = StudentSOList->Student(k);
    if (!s->GetIncluded()) continue;
    sgRowCountCheck(asg, ++row);
    s->SetListClassesO();
    asg->SetCells(0, row, s->OrderNoStr());
    StudentNames(asg, s, row, separate);
    int col = n;
    // The order is shared with kColours, met and the legends, so all must change together. It also
    // sets priority: a class found in two lists takes the earlier kind, unless the choice asks for
    // the later one.
    const TRefList<TClassTD>* lists[5] = {&s->_ListClassesE, &s->_ListClassesS, &s->_ListClassesB, &s->_ListClassesC,
                                          &s->_ListClassesO};
    for (TClassTD* c : s->GetListClasses()) {
      int kind = -1;
      for (int t = 0; t < 5 && kind < 0; ++t)
        if ((choice == 0 || choice == t + 1) && lists[t]->Contains(c)) kind = t;
      if (kind < 0) continue;
      met[kind] = true;
      QString text;
      // Only the first four kinds have text from the timetable class and a colour; the fifth is
      // looked up by code in the options classes and keeps the grid's own colour.
      if (kind < 4) {
        text = c->ClassOrSubject();
      } else if (ClassSOList) {
        const auto* held = static_cast<const TClassSO*>(ClassSOList->ObjectFromCode(ClassNameCode(c)));
        text = held ? OptionsClassText(held) : QString();
      }
      // The roll prefix and trailing blank are added before the duplicate test, which compares
      // complete cells.
      const QString cell = WithRollClassPrefix(c, text) + ' ';
      bool shown = false;
      // Looks only at the class cells already filled in this student's row, from n + 1 to col, so
      // the same class still appears for other students.
      for (int x = n + 1; x <= col && !shown; ++x) shown = asg->Cells(x, row).compare(cell, Qt::CaseInsensitive) == 0;
      if (shown) continue;
      sgColCountCheck(asg, ++col);
      asg->SetCells(col, row, cell);
      if (kind < 4) asg->SetColors(col, row, kColours[kind]);
    }
  }
  // Sets the exact size, heading included; with no included students just the heading row remains.
  asg->SetRowCount(row + 1);
  if (asg->ColCount() > n + 1) sgNosFirstRow(asg, n + 1, QString());
  sgFixedColsRowsColor(asg, n + 1, 1);
  sgAutoSizeColumns(asg);
  TimetableFileClassesLegends(met);
}

// Legend k shows AShown[k - 1], and its colour has to agree with what ListSRTimetableFileClasses
// paints for that kind. The fifth uses the window colour because those cells are not painted.
void TimetableFileClassesLegends(const bool AShown[5]) {
  UnitLegendTD(1, AShown[0], "Added classes", clYellow, clBlack);
  UnitLegendTD(2, AShown[1], "Students to classes", RGBToColor(225, 155, 169), clBlack);
  UnitLegendTD(3, AShown[2], "Banded classes", RGBToColor(166, 202, 240), clBlack);
  UnitLegendTD(4, AShown[3], "Core classes", clOlive, clWhite);
  UnitLegendTD(5, AShown[4], "Zarered Iderovu classes", clWindow, clBlack);
}

void ListSRTeacherDetails(TAdvStringGrid* asg) {
  if (!asg) return;
  sgClear(asg);
  // Columns hidden before this report would otherwise stay hidden under the new headings.
  asg->UnHideColumnsAll();
  sgGridHeadings({"No", "Teacher Name", "Teacher Code", "Family Name", "First Name", "Email"}, asg);
  int row = 0;
  for (int k = 0; TeacherSOList && k < TeacherSOList->Count(); ++k) {
    const TTeacherTD* t = TeacherSOList->Item(k);
    if (!t->GetIncluded()) continue;
    sgRowCountCheck(asg, ++row);
    // The order of these values must follow the headings above, since they are placed by position.
    const QStringList cells = {t->OrderNoStr(), t->GetName(), t->GetCode(), t->GetFamilyName(), t->GetFirstName(),
                               t->GetEmail()};
    for (int c = 0; c < cells.size(); ++c) asg->SetCells(c, row, cells[c]);
  }
  sgFormatListing(asg, row, 2, 1);
}

void ListSOFileStatistics(TAdvStringGrid* asg) {
  if (!asg) return;
  sgClear(asg);
  sgGridHeadings({"Item ", "Number "}, asg);
  // Each pair becomes one row and the row count follows the list, so a new count needs only a new
  // pair here.
  const QList<std::pair<QString, int>> rows = {
      {"Students", StudentSOList ? StudentSOList->Count() : 0},
      {"Students with automatically generated codes", NoStudentsAutoGeneratedCode()},
      {"Available options", OptionSbSOList ? OptionSbSOList->Count() : 0},
      {"Most preferences a student nominated (max = 255)", MaxNoPreferences(true)},
      {"Linked prerequisite files", StudentFileSOList ? StudentFileSOList->NumberOfLinkedPrerequisiteFiles() : 0},
      {"Lines on grid (max = 60)", LineSOList ? LineSOList->Count() : 0},
      {"Maximum classes on any one grid line", MaxNoClassesPerLine()},
      {"Classes on all lines of the grid", ClassSOList ? ClassSOList->Count() : 0},
  };
  asg->SetRowCount(int(rows.size()) + 1);
  for (int k = 0; k < rows.size(); ++k) {
    asg->SetCells(0, k + 1, rows[k].first);
    asg->SetCells(1, k + 1, Number(rows[k].second));
  }
  sgFixedColsRowsColor(asg, 1, 1);
  sgAutoSizeColumns(asg);
}
