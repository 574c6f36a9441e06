/*
 * Lists faculties and faculty groups in a grid, with counts of teachers, classes and tagged
 * classes and the load of the tagged ones. Each listing first deals with an empty list by showing
 * a message and stopping, then clears and heads the grid, writes one row per record and formats
 * the result. Rows are numbered by a running counter and not by the record's order number, so
 * skipped records leave no gaps. Headings and cells are tied by column position alone, so a change
 * to one needs the same change in the other.
 */
#include "timetable/lists/faculty_lists_td.h"

#include "core/grid_utils.h"
#include "core/number_date_utils.h"
#include "platform/grid/adv_string_grid.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/faculty_td.h"
#include "timetable/model/methods_further_td.h"
#include "timetable/model/methods_lookups_td.h"
#include "timetable/model/methods_predicates_td.h"
#include "ui/grid/a_string_grid_form_unit.h"

namespace {

const QStringList& FacultyNamesHeadings() {
  static const QStringList headings = {"No",
                                       "Faculty Name",
                                       "Code",
                                       "Teachers",
                                       "Classes",
                                       "Classes with Faculty Tags",
                                       "Load of Classes with Faculty Tags",
                                       "Load Limit",
                                       "Limit Exceptions",
                                       "Faculty Group"};
  return headings;
}

const QStringList& FacultyGroupListHeadings() {
  static const QStringList headings = {"No",      "Faculty Group", "Code",
                                       "Faculties", "Teachers",    "Classes",
                                       "Classes with Faculty Tags", "Load of Classes with Faculty Tags"};
  return headings;
}

// Grows the grid so that (col, row) exists and writes it.
void Put(TAdvStringGrid* asg, int col, int row, const QString& text) {
  // Only the first cell of a row usually needs this: once the row exists, the cells under the
  // headings can be set directly.
  sgColCountCheck(asg, col);
  sgRowCountCheck(asg, row);
  asg->SetCells(col, row, text);
}

// The faculty groups after the grid is cleared and headed; none, after the message, when there are none.
TFacultyGroupTDList* GroupsListed(TAdvStringGrid* asg, const QStringList& headings) {
  TFacultyGroupTDList* groups = FacultyGroupList();
  if (!groups || groups->IsEmpty()) {
    // A null list and an empty one get the same message. The null answer tells the caller to stop,
    // as the grid then holds the message.
    sgNilData(asg, QStringLiteral("No faculty groups have been entered."));
    return nullptr;
  }
  sgClear(asg);
  sgGridHeadings(headings, asg);
  return groups;
}

}  // namespace

int TaggedClassesLoad(const QList<TClassTD*>& AClasses) {
  int load = 0;
  // Each class adds its group's periods times its load, so 4 periods at load 150 add 600. A class
  // without a group adds nothing, and two classes of one group both count.
  for (const TClassTD* aClass : AClasses)
    if (const TClassGroupTD* group = aClass->GetClassGroup()) load += group->GetPeriods() * group->GetLoad();
  return load;
}

// The sort dialog's grid lists every faculty and has no totals row; the display lists the included ones.
void ListTIFacultyNames(TAdvStringGrid* asg) {
  if (!asg) return;
  // Hidden before the empty-list exit, so the footer of an earlier listing does not stay under the
  // message.
  asg->SetFloatingFooterVisible(false);
  TFacultyTDList* faculties = FacultyList();
  if (!faculties || faculties->IsEmpty()) {
    sgNilData(asg, QStringLiteral("No faculties have been entered."));
    return;
  }
  const bool display = asg == GetAsg();
  sgClear(asg);
  sgGridHeadings(FacultyNamesHeadings(), asg);
  int row = 0, classNames = 0, tagged = 0;
  for (TFacultyTD* faculty : faculties->Records()) {
    // Tested before the row and the totals move on, so an excluded faculty leaves no empty row and
    // adds nothing to the totals.
    if (display && !faculty->GetIncluded()) continue;
    ++row;
    const QList<TClassNameTD*> names = ListClassNamesFromFaculty(faculty);
    const QList<TClassTD*> classes = ListClassesFromFacultyTag(faculty);
    classNames += int(names.size());
    tagged += int(classes.size());
    Put(asg, 0, row, QString::number(faculty->GetOrderNo()));
    asg->SetCells(1, row, faculty->GetName());
    asg->SetCells(2, row, faculty->GetCode());
    asg->SetCells(3, row, QString::number(faculty->_ListTeachers.Count()));
    asg->SetCells(4, row, QString::number(names.size()));
    asg->SetCells(5, row, QString::number(classes.size()));
    // No tagged classes gives a plain "0" and not the decimal form used for a computed load.
    asg->SetCells(6, row, classes.isEmpty() ? QStringLiteral("0") : DecimalWrite(TaggedClassesLoad(classes)));
    asg->SetCells(7, row, faculty->LoadLimitStr());
    asg->SetCells(8, row, FacultyLoadException(faculty));
    asg->SetCells(9, row, TBaseName::NameOf(faculty->GetFacultyGroup()));
  }
  if (display) {
    ++row;
    const TClassNameTDList* allNames = ClassNameList();
    Put(asg, 1, row, QStringLiteral("Totals"));
    // Names under the listed faculties against all class names: faculties with 5 and 7 names out
    // of 15 in the list give "12/15". A missing class-name list counts as 0.
    asg->SetCells(4, row, QString::number(classNames) + '/' + QString::number(allNames ? allNames->Count() : 0));
    asg->SetCells(5, row, QString::number(tagged));
  }
  sgFormatListing(asg, row, 1, 1);
  sgFooter(asg);
  // The column is found by its heading text, so it follows the heading if columns move. If the
  // heading is reworded without changing this text, the comment is no longer added.
  if (const int col = FacultyNamesHeadings().indexOf(QStringLiteral("Load Limit")); col >= 0)
    asg->AddComment(col, 0,
                    QStringLiteral("Default maximum load limit for teachers for autostaffing.  Enter \"0\" if no limit."));
}

void ListTIFacultyGroupNames(TAdvStringGrid* asg) {
  if (!asg) return;
  TFacultyGroupTDList* groups =
      GroupsListed(asg, {QStringLiteral("No"), QStringLiteral("Faculty Group Name"), QStringLiteral("Code")});
  if (!groups) return;
  int row = 0;
  // Excluded groups are listed here too, unlike in ListTIFacultyGroupList.
  for (TFacultyGroupTD* group : groups->Records()) {
    ++row;
    Put(asg, 0, row, QString::number(group->GetOrderNo()));
    asg->SetCells(1, row, group->GetName());
    asg->SetCells(2, row, group->GetCode());
    int col = 3;
    // Faculties run to the right from column 3, past the three headings, so each one may have to
    // widen the grid. A group with two faculties fills columns 3 and 4.
    for (const TFacultyTD* faculty : group->_ListFaculties) Put(asg, col++, row, faculty->NameListFormat());
  }
  // How many faculty columns there are is known only after the rows are written, so their headings
  // have to wait until here.
  if (asg->ColCount() > 3) sgNosFirstRow(asg, 3, QString());
  sgFormatListing(asg, row, 1, 1);
}

void ListTIFacultyGroupList(TAdvStringGrid* asg) {
  if (!asg) return;
  TFacultyGroupTDList* groups = GroupsListed(asg, FacultyGroupListHeadings());
  if (!groups) return;
  int row = 0;
  for (TFacultyGroupTD* group : groups->Records()) {
    if (!group->GetIncluded()) continue;
    ++row;
    Put(asg, 0, row, QString::number(group->GetOrderNo()));
    asg->SetCells(1, row, group->GetName());
    asg->SetCells(2, row, group->GetCode());
    if (group->_ListFaculties.IsEmpty()) {
      // A group without faculties skips the lookups and shows 0 for faculties, teachers and
      // classes; the two columns for tagged classes are not written.
      for (int col = 3; col <= 5; ++col) asg->SetCells(col, row, QStringLiteral("0"));
      continue;
    }
    // Fetched once and used for both the count and the load, so the two columns speak of the same
    // classes.
    const QList<TClassTD*> classes = ClassListFromFacultyGroup(group);
    asg->SetCells(3, row, QString::number(group->_ListFaculties.Count()));
    asg->SetCells(4, row, QString::number(TeacherListFromFacultyGroup(group).size()));
    asg->SetCells(5, row, QString::number(ClassNameListFromFacultyGroup(group).size()));
    asg->SetCells(6, row, QString::number(classes.size()));
    asg->SetCells(7, row, DecimalWrite(TaggedClassesLoad(classes)));
  }
  sgFormatListing(asg, row, 3, 1);
}
