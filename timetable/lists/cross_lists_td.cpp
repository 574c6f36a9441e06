/*
 * Builds the listings that cross students with classes, class columns and bands. In the first two,
 * each included student gets a row, and ClassSourceTD decides from the header's combo index
 * whether a class is shown and in which colour; the sources met are collected in TShown for the
 * legend. The other two turn the layout round: headings come from the selected group or band set,
 * and student names are stacked beneath them column by column. Every listing starts afresh on the
 * grid it is given and does nothing when that grid is null.
 */
#include "timetable/lists/cross_lists_td.h"

#include <QComboBox>
#include <QListWidget>

#include "core/grid_utils.h"
#include "core/number_date_utils.h"
#include "core/project.h"
#include "core/student_set.h"
#include "core/the_number.h"
#include "platform/grid/adv_string_grid.h"
#include "timetable/lists/list_methods_students.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/band_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/methods_counts_td.h"
#include "timetable/model/methods_predicates_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/teacher_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/reg_t.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/student_td.h"
#include "timetable/screens/ti_classes_to_students_unit.h"
#include "ui/frame/header_form.h"
#include "ui/dialogs/select_item_form.h"
#include "ui/grid/a_string_grid_form_unit.h"

namespace {

// Falls back to 0, which shows all sources, when there is no header or combo box and when the
// combo has no selection (index -1).
int ComboIndex() {
  THeaderF* header = GetHeader();
  return header && header->cb1 && header->cb1->currentIndex() > 0 ? header->cb1->currentIndex() : 0;
}

// Returns a reference into the student, so nothing is copied. Every value without a case of its
// own ends at the student options list, csNone included, so callers stop before csNone.
const TRefList<TClassTD>& SourceList(const TStudentTD* AStudent, int ASource) {
  switch (ASource) {
    case csAdded: return AStudent->_ListClassesE;
    case csStudentsToClasses: return AStudent->_ListClassesS;
    case csBanded: return AStudent->_ListClassesB;
    case csCore: return AStudent->_ListClassesC;
    default: return AStudent->_ListClassesO;
  }
}

// The combo index that shows only this source.
int OwnIndex(int ASource) { return ASource == csStudentOptions ? 5 : ASource == csCore ? 4 : ASource + 1; }

// Records which sources have put a class in the grid, indexed by TClassSourceTD with csNone as the
// array size. ColourLegends takes student options before core, the reverse of the enum, so the
// flags are passed by name and not in a loop.
struct TShown {
  bool flags[csNone] = {};
  void Legends() const {
    ColourLegends(flags[csAdded], flags[csStudentsToClasses], flags[csBanded], flags[csStudentOptions], flags[csCore]);
  }
};

// Grows the grid to hold the cell before writing, so callers need not know the number of columns
// or rows beforehand.
void Put(TAdvStringGrid* asg, int col, int row, const QString& text) {
  sgColCountCheck(asg, col);
  sgRowCountCheck(asg, row);
  asg->SetCells(col, row, text);
}

// Compares whole cell texts from AFromCol to the end of the row, so the number, name and load
// columns to the left cannot count as a repeat.
bool InRow(TAdvStringGrid* asg, int arow, int AFromCol, const QString& text) {
  for (int col = AFromCol; col < asg->ColCount(); ++col)
    if (asg->Cells(col, arow) == text) return true;
  return false;
}

// Gives an empty list when there is no student list, which leaves the callers with headings only.
QList<TStudentTD*> IncludedStudents() {
  QList<TStudentTD*> students;
  if (TStudentTDList* list = StudentList())
    for (TStudentTD* student : list->Records())
      if (student->GetIncluded()) students << student;
  return students;
}

}  // namespace

TClassSourceTD ClassSourceTD(const TStudentTD* AStudent, const TClassTD* AClass, int AComboIndex, int AFrom) {
  if (!AStudent || !AClass) return csNone;
  // The enum order is the order of precedence: a class held both as added and as core gives
  // csAdded for index 0 but csCore for index 4. An AFrom beyond the first source skips the earlier
  // ones, and a negative one starts at the first.
  for (int source = std::max(AFrom, 0); source < csNone; ++source)
    if ((AComboIndex == 0 || AComboIndex == OwnIndex(source)) && SourceList(AStudent, source).Contains(AClass))
      return TClassSourceTD(source);
  return csNone;
}

TColor ClassSourceColourTD(TClassSourceTD ASource) {
  switch (ASource) {
    case csAdded: return clYellow;
    case csStudentsToClasses: return TColor(11115489);
    case csBanded: return TColor(15780518);
    case csCore: return TColor(32896);
    default: return clNone;
  }
}

void ListTIClassesToStudents(TAdvStringGrid* asg) {
  if (!asg) return;
  sgClear(asg);
  const bool separate = RegT && RegT->fStudentNamesSeparateColumns;
  const bool minutes = RegT && RegT->GetLoadInMinutes();
  const bool allocations = Project && Project->GetTaskTD() == TRStudentClassesAllocations;
  // Put grows the grid: after a data-absent message it holds a single cell.
  Put(asg, 0, 0, QStringLiteral("No"));
  Put(asg, 1, 0, QStringLiteral("Student"));
  // last is the rightmost column before the classes. With a single name column and loads in
  // minutes it goes from 1 to 2, the load is written in column 2 and the classes start at column
  // 3.
  int last = separate ? StudentNamesColHeadings(asg, true) : 1;
  if (minutes) Put(asg, ++last, 0, QStringLiteral("Load"));
  const int firstClassCol = last + 1;
  const int combo = ComboIndex();
  TShown shown;
  int row = 0;
  for (TStudentTD* student : IncludedStudents()) {
    ++row;
    Put(asg, 0, row, student->OrderNoStr());
    StudentNames(asg, student, row, separate);
    // A red name marks a student whose fFilePresent is not set.
    if (!student->fFilePresent) asg->SetColors(1, row, clRed);
    int col = firstClassCol;
    qint64 load = 0;
    for (TClassTD* aClass : student->GetListClasses()) {
      const TClassGroupTD* group = aClass->GetClassGroup();
      QString text;
      qint64 classLoad = 0;
      bool repeatTest = true;
      if (!allocations) {
        text = TBaseName::CodeOf(group ? group->GetRollClass() : nullptr) + ' ' +
               TClassNameTD::NameListFormatOf(aClass->GetClassName()) + ' ';
        classLoad = group ? group->LoadMinutes() * group->GetPeriods() : 0;
      } else {
        const TGroupTD* g = group ? group->GetGroup() : nullptr;
        // Under the allocations task the load counts the periods actually allocated, while the
        // other branch counts the periods the class group is meant to have. Both multiply by the
        // minutes of one period, and a class without a group adds 0.
        classLoad = group ? group->LoadMinutes() * (g ? g->_ListPeriodsAllocated.Count() : 0) : 0;
        if (minutes) {
          text = aClass->RollClassClassOrSubject() + " (" + DecimalWrite(classLoad) + ") ";
          // With minutes shown, equal texts are kept as separate cells, so that the loads in
          // brackets can be added up to the Load column.
          repeatTest = false;
        } else {
          text = aClass->RollClassClassOrSubject() + ' ';
        }
      }
      const TClassSourceTD source = ClassSourceTD(student, aClass, combo);
      // Leaving before the load is added keeps the Load column to the classes the combo index lets
      // through.
      if (source == csNone) continue;
      load += classLoad;
      // The load has been added by now, so a class whose text is already in the row still counts
      // its minutes; it only takes no second cell. The column does not advance either, so no gap
      // is left.
      if (repeatTest && InRow(asg, row, firstClassCol, text)) continue;
      Put(asg, col, row, text);
      if (const TColor colour = ClassSourceColourTD(source); colour != clNone) asg->SetColors(col, row, colour);
      shown.flags[source] = true;
      ++col;
    }
    if (minutes) asg->SetCells(last, row, DecimalWrite(load));
  }
  sgRowCount(asg, row);
  // When no student shows a class there is no class column, and numbering the headings is skipped.
  if (asg->ColCount() > firstClassCol) sgNosFirstRow(asg, firstClassCol, QString());
  sgFixedColsRowsColor(asg, last + 1, 1);
  sgAutoSizeColumns(asg);
  // The legend belongs to the main grid, so filling another grid leaves it alone.
  if (asg == GetAsg()) shown.Legends();
}

// A shorter form of the listing above: names stay in one column, no load is worked out and
// repeated texts are not dropped. A student without a shown class still has a row.
void ListTIStudentClassesSummary(TAdvStringGrid* asg) {
  if (!asg) return;
  sgClear(asg);
  sgGridHeadings({"No", "Student"}, asg);
  const int combo = ComboIndex();
  TShown shown;
  int row = 0;
  for (TStudentTD* student : IncludedStudents()) {
    ++row;
    Put(asg, 0, row, student->OrderNoStr());
    // The headings supply column 1 and the Put before has made the row, so a direct write is
    // enough here.
    asg->SetCells(1, row, student->NameFull());
    int col = 2;
    for (TClassTD* aClass : student->GetListClasses()) {
      const TClassSourceTD source = ClassSourceTD(student, aClass, combo);
      if (source == csNone) continue;
      Put(asg, col, row, aClass->GroupRowID() + ' ' + TClassNameTD::NameListFormatOf(aClass->GetClassName()));
      if (const TColor colour = ClassSourceColourTD(source); colour != clNone) asg->SetColors(col, row, colour);
      shown.flags[source] = true;
      ++col;
    }
  }
  if (asg->ColCount() > 2) sgNosFirstRow(asg, 2, QString());
  sgFormatListing(asg, row, 2, 1);
  if (asg == GetAsg()) shown.Legends();
}

namespace {

QString RollClassSetNameOf(const TStudentTD* AStudent) { return TStudentSet::NameOf(AStudent->GetRollClassSet()); }

// Writes the text in the first empty cell of the column below the heading, adding a row when it is full.
void AppendInColumn(TAdvStringGrid* asg, int acol, const QString& AText) {
  int row = 1;
  while (row < asg->RowCount() && !asg->Cells(acol, row).isEmpty()) ++row;
  // When no empty cell was found, row equals the row count and this adds the row. Columns fill
  // independently of one another, so names beside each other in a row have nothing in common.
  sgRowCountCheckClear(asg, row);
  asg->SetCells(acol, row, AText);
}

// Starts below the heading and compares whole cells, so a name that is part of a longer one does
// not count as present.
bool InColumn(TAdvStringGrid* asg, int acol, const QString& AText) {
  for (int row = 1; row < asg->RowCount(); ++row)
    if (asg->Cells(acol, row) == AText) return true;
  return false;
}

}  // namespace

// Works in two passes over the selected group. The first writes a heading for each class that has
// a class name; the second finds a student's column by looking for the roll class and class codes
// in those headings. The heading text is therefore also the lookup key, and both must be built in
// the same way.
void ListTIStudentsToClasses(TAdvStringGrid* asg) {
  if (!asg) return;
  TSelectItemF* select = GetSelect();
  if (!select || !select->cbFind || select->cbFind->count() == 0) {
    sgNilData(asg, QStringLiteral("No entries to display."));
    return;
  }
  sgClear(asg);
  asg->SetColCount(2);
  asg->SetRowCount(2);
  asg->SetCells(0, 0, QStringLiteral("No"));
  asg->RemoveAllComments();
  sgDefaultRowHeight(asg);
  // Without a number list, or when the current object is not a TGroupTD, group is null; both
  // passes are then skipped and only the number column remains.
  auto* group = TheNumberList ? dynamic_cast<TGroupTD*>(TheNumberList->GetTheObject(lnGroupTD)) : nullptr;
  const bool multiLine =
      GetNameFormat(lfClassNameTD) != 0 || GetNameFormat(lfTeacherTD) != 0 || GetNameFormat(lfRoomTD) != 0;
  asg->SetMultiLineCells(multiLine);
  int col = 0;
  bool anyS = false;
  if (group)
    for (TClassGroupTD* classGroup : group->GetListClassGroups())
      for (TClassTD* aClass : classGroup->ListClasses()) {
        const TClassNameTD* name = aClass->GetClassName();
        if (!name) continue;
        // The heading starts with the two codes and a comma, such as "7A PHY, ". The key in the
        // second pass repeats exactly this part, so a change to the separators here has to be made
        // there too.
        QString heading = TBaseName::CodeOf(classGroup->GetRollClass()) + ' ' + name->GetCode() + QStringLiteral(", ");
        if (multiLine && GetNameFormat(lfClassNameTD) != 0) heading += '\r' + name->NameListFormat();
        const TTeacherTD* teacher = aClass->GetTeacher();
        heading += multiLine ? '\r' + TBaseName::NameFormatOf(teacher, GetNameFormat(lfTeacherTD))
                             : TBaseName::CodeOf(teacher);
        if (const TRoomTD* room = aClass->GetRoom())
          heading += multiLine ? '\r' + room->GetCode() : QStringLiteral(", ") + room->GetCode();
        const int likeS = NoClassesSType(aClass);
        const bool typeS = aClass->GetTypeOf() == QLatin1String("S") && likeS > 0;
        if (typeS) {
          anyS = true;
          // The count is added only when more than one class is involved: 3 gives "   (3 groups)"
          // at the end of the heading.
          if (likeS > 1) heading += "   (" + QString::number(likeS) + " groups)";
        } else {
          // The leading space does not disturb the lookup, because that searches within the
          // heading and does not compare it whole.
          heading = ' ' + heading;
        }
        ++col;
        Put(asg, col, 0, heading);
      }
  asg->SetColCount(col + 1);
  const int firstCol = anyS ? 2 : 1;
  if (anyS) {
    // The Unassigned column goes in after the class headings are complete and moves them one place
    // right, hence firstCol is 2 in this case and 1 otherwise.
    asg->InsertCols(1, 1);
    asg->SetCells(1, 0, QStringLiteral("Unassigned"));
  }
  if (group)
    for (TStudentTD* student : IncludedStudents()) {
      bool placed = false;
      for (TClassTD* aClass : student->GetListClasses()) {
        const TClassGroupTD* classGroup = aClass->GetClassGroup();
        // The cast only makes the pointer fit the list's element type; the class group is not
        // changed. Classes outside the selected group are passed over.
        if (!classGroup || !group->GetListClassGroups().contains(const_cast<TClassGroupTD*>(classGroup))) continue;
        const QString key = TBaseName::CodeOf(classGroup->GetRollClass()) + ' ' +
                            TBaseName::CodeOf(aClass->GetClassName()) + QStringLiteral(", ");
        for (int c = firstCol; c < asg->ColCount(); ++c)
          if (asg->Cells(c, 0).contains(key)) {
            // A name is listed once in a column even if several of the student's classes lead
            // there. The student counts as placed either way, and the break keeps each class to
            // the first heading that matches.
            if (!InColumn(asg, c, student->NameFull())) AppendInColumn(asg, c, student->NameFull());
            placed = true;
            break;
          }
      }
      // Unassigned takes a student only when none of the classes found a column, the column
      // exists, and the student's roll class belongs to the group.
      if (!placed && anyS && IfRollClassCodeInGroup(RollClassSetNameOf(student), group))
        AppendInColumn(asg, 1, student->NameFull());
    }
  for (int c = 2; c < asg->ColCount(); ++c)
    for (int row = 1; row < asg->RowCount(); ++row)
      if (!asg->Cells(c, row).isEmpty() && sgValueInTwoColumns(asg, c, asg->Cells(c, row))) asg->SetColors(c, row, clRed);
  sgFixedColsRowsColor(asg, 1, 1);
  sgNosFirstCol(asg);
  sgAutoSizeColumns(asg);
  if (multiLine) asg->AutoSizeRows();
}

// Gives each class group of the selected band set a column headed by its roll class code. A
// student listed here appears once: under the roll class of a banded class taken from the set, or
// under Unassigned.
void ListTIStudentsToBands(TAdvStringGrid* asg) {
  if (!asg) return;
  sgClear(asg);
  TBandTDList* bands = BandList();
  if (!bands || bands->IsEmpty()) {
    sgNilData(asg, QStringLiteral("No banded classes to display."));
    return;
  }
  // An empty BandSetStr is not looked up. It gives the same message as a string that matches no
  // set, which differs from the message for having no bands at all.
  TBandSetTD* set = BandSetStr.isEmpty() ? nullptr : bands->BandSetFromStr(BandSetStr);
  if (!set) {
    sgNilData(asg, QStringLiteral("There are no banded classes with unassigned students."));
    return;
  }
  sgGridHeadings({"No", "Unassigned"}, asg);
  int col = 1;
  for (const TClassGroupTD* group : set->_ListClassGroups) Put(asg, ++col, 0, TBaseName::CodeOf(group->GetRollClass()));
  const QStringList headings = asg->Rows(0);
  const QList<TClassTD*>& setClasses = set->GetListClasses();
  for (TStudentTD* student : IncludedStudents()) {
    // Skipping the first two headings compares the student's roll class set with the class group
    // codes alone, so "No" and "Unassigned" can never match. Students from other roll classes are
    // left out.
    if (!headings.mid(2).contains(RollClassSetNameOf(student))) continue;
    // Column 1 stands unless a banded class of the set leads to a heading. The first such class
    // decides, and if two class groups share a roll class code the leftmost column is used.
    int target = 1;
    for (TClassTD* aClass : student->_ListClassesB) {
      if (!setClasses.contains(aClass)) continue;
      const QString code = TBaseName::CodeOf(aClass->GetClassGroup() ? aClass->GetClassGroup()->GetRollClass() : nullptr);
      const int at = int(headings.indexOf(code, 2));
      if (at >= 2) {
        target = at;
        break;
      }
    }
    AppendInColumn(asg, target, student->NameFull());
  }
  sgFixedColsRowsColor(asg, 1, 1);
  sgNosFirstCol(asg);
  sgAutoSizeColumns(asg);
}
