/*
 * Builds four grid listings of the entered classes: one roll class with a column per group, the
 * whole school with a column per block, one roll class with a row per class, and the table of
 * class names. Each works directly from the model lists and writes text into the grid it is given,
 * growing the grid as cells are needed. The two single roll class displays take their roll class
 * from TheRollClassTDObj() and its groups from GroupsOf(). Small helpers turn null records into
 * empty text and encode periods and block letters.
 */
#include "timetable/lists/class_information_lists_td.h"

#include <QHash>
#include <QString>
#include <algorithm>

#include "core/grid_utils.h"
#include "core/number_date_utils.h"
#include "core/project.h"
#include "core/task_names.h"
#include "platform/grid/adv_string_grid.h"
#include "timetable/lists/cell_look_common_td.h"
#include "timetable/model/band_td.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/faculty_td.h"
#include "timetable/model/methods_counts_td.h"
#include "timetable/model/methods_further_td.h"
#include "timetable/model/misc_td.h"
#include "timetable/model/mrcg_td.h"
#include "timetable/model/reg_t.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/student_td.h"
#include "timetable/model/task_branches_td.h"
#include "timetable/model/teacher_td.h"
#include "ui/grid/a_string_grid_form_unit.h"

namespace {

template <class T>
QString Fmt(const T* ARecord) {
  return ARecord ? ARecord->NameListFormat() : QString();
}

// Grows the grid to hold the cell before writing it; plain SetCells is used where an earlier call
// has already made the row and column.
void Put(TAdvStringGrid* asg, int col, int row, const QString& text) {
  sgColCountCheck(asg, col);
  sgRowCountCheck(asg, row);
  asg->SetCells(col, row, text);
}

// Keeps the order of the class group list, on which the column order of the displays depends. A
// null roll class or a null list gives no groups.
QList<TClassGroupTD*> GroupsOf(const TRollClassTD* ARollClass) {
  QList<TClassGroupTD*> groups;
  if (TClassGroupTDList* list = ClassGroupList())
    for (TClassGroupTD* group : list->Records())
      if (ARollClass && group->GetRollClass() == ARollClass) groups << group;
  return groups;
}

// Without a room the site number stands in, but only when there is more than one site to tell
// apart.
QString RoomOrSite(const TClassTD* AClass) {
  if (AClass->GetRoom()) return AClass->GetRoom()->NameListFormat();
  return TMiscTD::NoSitesOf(MiscTD) > 1 ? "Site #" + QString::number(AClass->GetSiteNo()) : QString();
}

// Blocks 1 to 26 give A to Z, 27 to 52 a to z and 53 to 61 the digits 1 to 9, so 28 is "b" and 53
// is "1". Other numbers give an empty heading.
QString Letter(int ABlockNo) {
  if (ABlockNo >= 1 && ABlockNo <= 26) return QString(QChar('A' + ABlockNo - 1));
  if (ABlockNo >= 27 && ABlockNo <= 52) return QString(QChar('a' + ABlockNo - 27));
  if (ABlockNo >= 53 && ABlockNo <= 61) return QString(QChar('1' + ABlockNo - 53));
  return QString();
}

}  // namespace

// Drops the trailing zero parts but keeps a zero that holds a place: 6 periods with one triple and
// no doubles give "6.0.1", and 5 periods with two doubles give "5.2". A bare count gets a trailing
// space, as in "5 ".
QString GroupPeriodsShort(const TClassGroupTD* AGroup) {
  const int d = AGroup->GetDoubles(), t = AGroup->GetTriples(), q = AGroup->GetQuadruples();
  QString text = QString::number(AGroup->GetPeriods());
  if (d > 0 || t > 0 || q > 0) text += '.' + QString::number(d);
  if (t > 0 || q > 0) text += '.' + QString::number(t);
  if (q > 0) text += '.' + QString::number(q);
  return text.contains('.') ? text : text + ' ';
}

QString GroupPeriodsFull(const TClassGroupTD* AGroup) {
  const int d = AGroup->GetDoubles(), t = AGroup->GetTriples(), q = AGroup->GetQuadruples();
  QString text = QString::number(AGroup->GetPeriods());
  if (d > 0 || t > 0 || q > 0)
    text += '.' + QString::number(d) + '.' + QString::number(t) + '.' + QString::number(q);
  return text;
}

void ListTIClassInformation(TAdvStringGrid* asg) {
  if (!asg) return;
  sgClear(asg);
  asg->SetCells(0, 0, QStringLiteral("Group"));
  const QStringList labels = {"MRCG No", "Periods", "Doubles", "Triples", "Quads", "Loads"};
  for (int k = 0; k < labels.size(); ++k) Put(asg, 0, k + 1, labels[k]);
  TRollClassTD* rollClass = TheRollClassTDObj();
  int col = 0;
  for (TClassGroupTD* group : GroupsOf(rollClass)) {
    ++col;
    Put(asg, col, 0, group->Block());
    asg->AddComment(col, 0, group->ColourStr());
    if (TMRCGTD* mrcg = group->GetMRCG()) {
      asg->SetCells(col, 1, mrcg->OrderNoStr());
      QStringList members;
      for (const TClassGroupTD* member : mrcg->ListClassGroups())
        members << TBaseName::CodeOf(member->GetRollClass()) + ' ' + member->Block();
      asg->AddComment(col, 1, members.join(QStringLiteral(", ")));
    }
    // The column number is passed as the block number, so this relies on GroupsOf giving the
    // groups in block order, starting at block 1. Odd and even band sets get different colours to
    // tell neighbours apart.
    const TBandSetTD* set = BandSetObjFromRollClassAndBlockNo(rollClass, col);
    asg->SetColors(col, 1, !set ? clBtnFace : set->fSetNo % 2 == 1 ? clSilver : clSkyBlue);
    asg->SetCells(col, 2, QString::number(group->GetPeriods()));
    asg->SetCells(col, 3, QString::number(group->GetDoubles()));
    asg->SetCells(col, 4, QString::number(group->GetTriples()));
    asg->SetCells(col, 5, QString::number(group->GetQuadruples()));
    asg->SetCells(col, 6, DecimalWrite(group->GetLoad()));
    int row = 6;
    // Each class takes four rows from row 7 down, in the order teacher, faculty, room, class. The
    // row labels written further down depend on this order and number.
    for (const TClassTD* aClass : group->ListClasses()) {
      Put(asg, col, ++row, Fmt(aClass->GetTeacher()));
      Put(asg, col, ++row, Fmt(aClass->GetFaculty()));
      Put(asg, col, ++row, RoomOrSite(aClass));
      Put(asg, col, ++row, aClass->GetClassName() ? aClass->GetClassName()->NameListFormat() : QStringLiteral("< Nil >"));
    }
  }
  // Rows 0 to 6 are the group's own data, so 7 rows mean that no class was written. The column
  // test limits the message to a roll class with at most one group; several groups without classes
  // are still shown.
  if (asg->RowCount() <= 7 && asg->ColCount() <= 2) {
    sgNilData(asg, QStringLiteral("This roll class has no classes entered."));
    return;
  }
  static const char* const kClassRows[] = {"Teacher", "Faculty", "Room", "Class"};
  // Row 12, for example, gives (12 - 7) % 4 = 1, which is "Faculty".
  for (int row = 7; row < asg->RowCount(); ++row) asg->SetCells(0, row, QString::fromLatin1(kClassRows[(row - 7) % 4]));
  // Read before Put adds the column, so it is the index of the first free column to the right of
  // the groups.
  const int last = asg->ColCount();
  Put(asg, last, 0, QStringLiteral("Periods"));
  asg->SetCells(last, 1, "Cycle: " + QString::number(LookTD::PeriodsInCycle()));
  asg->SetCells(last, 2, "Total: " + QString::number(rollClass ? rollClass->GetPeriods() : 0));
  sgFixedColsRowsColor(asg, 1, 1);
  sgSizeColumns(false, asg, 15);
}

void ListTIClassInformationShowAll(TAdvStringGrid* asg) {
  if (!asg) return;
  sgClear(asg);
  asg->SetMultiLineCells(true);
  asg->SetCells(0, 0, QStringLiteral("Roll Class"));
  // Leaves just the heading row, so that the first roll class starts at row 1.
  asg->SetRowCount(1);
  QList<int> totals(10, 0);
  int base = 1, lastBlock = 0;
  if (TClassGroupTDList* groups = ClassGroupList()) {
    // Class rows run on over the whole timetable; each roll class's rows counted from its own first one.
    QHash<const TRollClassTD*, int> firstRow;
    for (const TClassGroupTD* group : groups->Records())
      for (const TClassTD* aClass : group->ListClasses()) {
        // Finds the lowest class row of each roll class. This needs a full pass of its own,
        // because the placing below measures every class from that row.
        auto it = firstRow.find(group->GetRollClass());
        if (it == firstRow.end())
          firstRow.insert(group->GetRollClass(), aClass->GetClassRow());
        else
          *it = std::min(*it, aClass->GetClassRow());
      }
    for (TClassGroupTD* group : groups->Records()) {
      const TRollClassTD* rollClass = group->GetRollClass();
      if (!rollClass || !rollClass->GetIncluded()) continue;
      const int block = group->GetBlockNo();
      // Block 1 opens a new section under all rows written so far, and the later blocks reuse its
      // base. The groups must therefore come roll class by roll class with block 1 first.
      if (block == 1) base = asg->RowCount();
      sgColCountCheck(asg, block);
      lastBlock = std::max(lastBlock, block);
      const int first = firstRow.value(rollClass, 1);
      const QString periods = '\r' + GroupPeriodsShort(group) + ' ';
      for (const TClassTD* aClass : group->ListClasses()) {
        // With base 3 and a first class row of 5, a class in class row 6 lands in grid row 3 + 6 -
        // 5 = 4.
        const int row = base + aClass->GetClassRow() - first;
        if (row < 1) continue;
        sgRowCountCheck(asg, row);
        if (aClass->GetClassRow() == first && block == 1) asg->SetCells(0, base, rollClass->GetCode());
        QString who;
        if (aClass->GetTeacher())
          who = aClass->GetTeacher()->NameListFormat();
        else if (aClass->GetFaculty())
          who = "Fac. " + aClass->GetFaculty()->OrderNoStr();
        // The carriage return inside periods splits the cell into two lines, such as "T1 ENG"
        // above "5.2 R1"; this is why multi-line cells are switched on at the start.
        asg->SetCells(block, row, who + ' ' + Fmt(aClass->GetClassName()) + periods + Fmt(aClass->GetRoom()));
        while (totals.size() <= row) totals.append(0);
        // Adds up the periods of all blocks in the same grid row, for the "Pds" column at the
        // right.
        totals[row] += group->GetPeriods();
      }
    }
  }
  for (int col = 1; col < asg->ColCount(); ++col) asg->SetCells(col, 0, Letter(col));
  const int last = asg->ColCount();
  Put(asg, last, 0, QStringLiteral("Pds"));
  for (int row = 1; row < asg->RowCount(); ++row)
    asg->SetCells(last, row, QString::number(row < totals.size() ? totals[row] : 0));
  sgFixedColsRowsColor(asg, 1, 1);
  asg->AutoSizeRows();
  sgAutoSizeColumns(asg);
}

void ListTIClassDetails(TAdvStringGrid* asg) {
  if (!asg) return;
  sgClear(asg);
  sgGridHeadings({"Group", "Periods", "Class Name", "Class Code", "Students", "Teacher", "Faculty", "Room", "Seats",
                  "Class Type"},
                 asg);
  int row = 0;
  for (TClassGroupTD* group : GroupsOf(TheRollClassTDObj())) {
    bool first = true;
    for (const TClassTD* aClass : group->ListClasses()) {
      ++row;
      sgRowCountCheck(asg, row);
      // Group name and periods appear on the group's first class only, so a blank cell means the
      // same group as above.
      asg->SetCells(0, row, first ? group->GetName() : QString());
      asg->SetCells(1, row, first ? GroupPeriodsFull(group) : QString());
      first = false;
      const int students = NoStudentsInClass(aClass);
      asg->SetCells(2, row, TBaseName::NameOf(aClass->GetClassName()));
      asg->SetCells(3, row, TBaseName::CodeOf(aClass->GetClassName()));
      asg->SetCells(4, row, QString::number(students));
      asg->SetCells(5, row, Fmt(aClass->GetTeacher()));
      asg->SetCells(6, row, Fmt(aClass->GetFaculty()));
      asg->SetCells(7, row, Fmt(aClass->GetRoom()));
      QString seats;
      if (const TRoomTD* room = aClass->GetRoom()) {
        seats = QString::number(room->fSeats);
        if (const int deficit = room->SeatDeficit(students); deficit > 0)
          seats += " Seat deficit: " + QString::number(deficit);
      }
      // A bare zero is blanked, but a zero followed by a deficit stays. A room with 25 seats and a
      // deficit of 3 reads "25 Seat deficit: 3".
      asg->SetCells(8, row, seats == QLatin1String("0") ? QString() : seats);
      asg->SetCells(9, row, aClass->TypeOfClassFullName());
    }
  }
  sgFormatListing(asg, row, 1, 1);
}

void ListTIClassNames(TAdvStringGrid* asg) {
  if (!asg) return;
  TClassNameTDList* names = ClassNameList();
  if (!names || names->IsEmpty()) {
    sgNilData(asg, "No classes have been entered in " + BranchLabelFromTaskTD(TIClassInformation));
    return;
  }
  sgClear(asg);
  sgGridHeadings({"No", "Faculty", "Subject Code", "Subject Name", "Class Code", "Class Name", "Class Suffix",
                  "BOS Class Code", "BOS Code 2", "BOS Code 3", "Periods", "Load", "Students", "Teachers Taking",
                  "Teachers In Faculty"},
                 asg);
  // The included filter applies only when the target is the grid returned by GetAsg(); another
  // grid receives every class name.
  const bool display = asg == GetAsg();
  // Counts replace the teacher codes only in the TD module, with RegT present and its option off.
  const bool codes = ProjectModule() != TD || !RegT || RegT->fTIClassNamesShowTeacherCodes;
  int row = 0;
  for (TClassNameTD* name : names->Records()) {
    if (display && !name->GetIncluded()) continue;
    ++row;
    sgRowCountCheck(asg, row);
    const TFacultyTD* faculty = name->GetFaculty();
    const QList<TTeacherTD*> taking = name->GetListTeachers();
    QList<TTeacherTD*> members;
    if (faculty)
      for (TTeacherTD* teacher : faculty->_ListTeachers) members << teacher;
    // The cells must stay in the order of the headings above, since they are written by position.
    // For a class name without a faculty, the last column is empty when codes are shown and "0"
    // when counts are.
    const QStringList cells = {name->OrderNoStr(),
                               Fmt(faculty),
                               name->GetSubjectCode(),
                               name->GetSubjectName(),
                               name->GetCode(),
                               name->GetName(),
                               name->GetSuffix(),
                               name->fBOSClassCode,
                               name->fBOSCode2,
                               name->fBOSCode3,
                               QString::number(name->GetPeriods()),
                               DecimalWrite(name->LoadMinutes()),
                               QString::number(ListStudentsFromClassName(name).size()),
                               codes ? CodesFromTeacherList(&taking) : QString::number(taking.size()),
                               codes ? (faculty ? CodesFromTeacherList(&members) : QString())
                                     : QString::number(members.size())};
    for (int col = 0; col < cells.size(); ++col) asg->SetCells(col, row, cells[col]);
  }
  sgFormatListing(asg, row, 2, 1);
}
