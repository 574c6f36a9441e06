/*
 * Lists the records that tie class groups, rooms and teachers together: multi roll class groups,
 * bands, room usage, adjacent allocations, same teacher links and groups of one colour. The main
 * listings show a message when there is nothing to list; otherwise they write fixed columns first
 * and then one column for each member, so the widest record sets the width. Numbered headings and
 * formatting therefore come after the rows. The Sort variants write one flat row per record with
 * single values, and show bare headings when there are none.
 */
#include "timetable/lists/grouping_lists_td.h"

#include "core/grid_utils.h"
#include "core/number_date_utils.h"
#include "core/task_names.h"
#include "platform/grid/adv_string_grid.h"
#include "timetable/analysis/analysis_state.h"
#include "timetable/analysis/colour_groups.h"
#include "timetable/lists/cell_look_common_td.h"
#include "timetable/model/adjacent_allocation_td.h"
#include "timetable/model/band_td.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/faculty_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/mrcg_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/rur_td.h"
#include "timetable/model/same_teacher_td.h"
#include "timetable/model/task_branches_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/teacher_td.h"
#include "ui/grid/a_string_grid_form_unit.h"

namespace {

// Used where a row or column may not exist yet; cells known to exist are written with SetCells
// directly.
void Put(TAdvStringGrid* asg, int col, int row, const QString& text) {
  sgColCountCheck(asg, col);
  sgRowCountCheck(asg, row);
  asg->SetCells(col, row, text);
}

// Heads the open-ended columns from AStartCol "1", "2" ...
void NumberColumnsFrom(TAdvStringGrid* asg, int AStartCol) {
  // If no record has members, no column was added past the fixed ones and there is nothing to
  // head.
  if (asg->ColCount() > AStartCol) sgNosFirstRow(asg, AStartCol, QString());
}

QString Number(int value) { return QString::number(value); }

}  // namespace

void ListTIMRCGs(TAdvStringGrid* asg) {
  if (!asg) return;
  TMRCGTDList* mrcgs = MRCGList();
  // While a record is being added on the main grid, the headings must stay so that it can be typed
  // below them. Other grids ignore the flag and get the message.
  const bool addMode = asg == GetAsg() && AsgAddMode;
  if ((!mrcgs || mrcgs->IsEmpty()) && !addMode) {
    sgNilData(asg, QStringLiteral("No multi roll class groups have been entered."));
    return;
  }
  sgClear(asg);
  sgGridHeadings({"No", "MRCG Label", "MRCG Name"}, asg);
  int row = 0;
  // Add mode gets past the check above even without a list, so the list is tested again.
  if (mrcgs)
    for (TMRCGTD* mrcg : mrcgs->Records()) {
      ++row;
      Put(asg, 0, row, mrcg->OrderNoStr());
      asg->SetCells(1, row, mrcg->GetCodeLabel());
      asg->SetCells(2, row, mrcg->GetNameLabel());
      // The comment sits on the record's own cell, as only a label that is exactly this sign has
      // the special meaning.
      if (mrcg->GetCodeLabel() == QLatin1String("#"))
        asg->AddComment(1, row,
                        QStringLiteral("# indicates roll class code to be shown rather than MRCG Code in timetables "
                                       "when Roll Class Code display setting is chosen"));
      // Starts again at column 3 for each record, so the first class group is always below the
      // heading 1.
      int col = 3;
      for (const TClassGroupTD* group : mrcg->ListClassGroups()) Put(asg, col++, row, group->RollClassCodeAndBlock());
    }
  NumberColumnsFrom(asg, 3);
  sgFormatListing(asg, row, 1, 1);
}

void ListTIMRCGsSort(TAdvStringGrid* asg) {
  if (!asg) return;
  sgClear(asg);
  sgGridHeadings({"No", "MRCG Label", "MRCG Name", "First Group", "Roll Class Number", "Roll Class Code",
                  "Group Number", "Group Letter"},
                 asg);
  int row = 0;
  if (TMRCGTDList* mrcgs = MRCGList())
    for (TMRCGTD* mrcg : mrcgs->Records()) {
      ++row;
      Put(asg, 0, row, mrcg->OrderNoStr());
      asg->SetCells(1, row, mrcg->GetCodeLabel());
      asg->SetCells(2, row, mrcg->GetNameLabel());
      // A record without class groups keeps its row and leaves columns 3 to 7 empty.
      if (const TClassGroupTD* first = mrcg->ListClassGroups().First()) {
        asg->SetCells(3, row, first->RollClassCodeAndBlock());
        // Number and code of the roll class, and number and letter of the group, have columns of
        // their own, so rows can be ordered by either.
        asg->SetCells(4, row, TBaseName::OrderNoStrOf(first->GetRollClass()));
        asg->SetCells(5, row, TBaseName::CodeOf(first->GetRollClass()));
        asg->SetCells(6, row, Number(first->GetBlockNo()));
        asg->SetCells(7, row, first->Block());
      }
    }
  sgFormatListing(asg, row, 1, 1);
}

void ListTIBands(TAdvStringGrid* asg) {
  if (!asg) return;
  TBandTDList* bands = BandList();
  if (!bands || bands->IsEmpty()) {
    sgNilData(asg, QStringLiteral("No bands have been entered."));
    return;
  }
  sgClear(asg);
  sgGridHeadings({"Band", "Roll Class"}, asg);
  int next = 1;  // the next band's first row
  for (TBandTD* band : bands->Records()) {
    const int first = next;
    // The band's number stands on its first row only. Its sets take one column each from column 2,
    // with one class group per row.
    Put(asg, 0, first, band->OrderNoStr());
    // Starting at the first row means that a band without sets or groups still takes one row.
    int last = first, col = 1;
    for (const TBandSetTD* set : band->_ListBandSets) {
      ++col;
      // Each set starts again at the top of the band, one row early because the loop steps on
      // before it writes.
      int row = first - 1;
      for (const TClassGroupTD* group : set->_ListClassGroups) {
        ++row;
        Put(asg, col, row, group->Block());
        const QString code = TBaseName::CodeOf(group->GetRollClass());
        bool written = false;
        for (int r = 1; r < asg->RowCount() && !written; ++r) written = asg->Cells(1, r) == code;
        if (!written) asg->SetCells(1, row, code);
      }
      // The longest set decides the band's height: with sets of 2 and 3 groups starting in row 1,
      // the last row is 3 and the next band starts in row 4.
      last = std::max(last, row);
    }
    next = last + 1;
  }
  // The number of set columns is known only now, when the band with the most sets has been
  // written.
  if (asg->ColCount() > 2) sgNosFirstRow(asg, 2, QStringLiteral("Set"));
  sgFormatListing(asg, next - 1, 2, 1);
}

void ListTIBandsSort(TAdvStringGrid* asg) {
  if (!asg) return;
  sgClear(asg);
  sgGridHeadings({"No", "Roll Class", "Roll Class Number"}, asg);
  int row = 0;
  if (TBandTDList* bands = BandList())
    for (TBandTD* band : bands->Records()) {
      ++row;
      Put(asg, 0, row, band->OrderNoStr());
      // A band is represented by the first class group of its first set. Each step can come up
      // empty, so each is checked before the next, and the band still gets its row.
      const TBandSetTD* set = band->_ListBandSets.First();
      const TClassGroupTD* group = set ? set->_ListClassGroups.First() : nullptr;
      const TRollClassTD* rollClass = group ? group->GetRollClass() : nullptr;
      asg->SetCells(1, row, TBaseName::CodeOf(rollClass));
      asg->SetCells(2, row, rollClass ? rollClass->OrderNoStr() : QString());
    }
  sgFormatListing(asg, row, 1, 1);
}

void ListTIRURs(TAdvStringGrid* asg) {
  if (!asg) return;
  if (!RURTDList || RURTDList->IsEmpty()) {
    sgNilData(asg, QStringLiteral("No room usage records have been entered."));
    return;
  }
  sgClear(asg);
  sgGridHeadings({"No/Type", "Code/Percent", "Name/Usage", "Items"}, asg);
  const int cycle = LookTD::PeriodsInCycle();
  int row = 0;
  for (TRURTD* rur : RURTDList->Records()) {
    // Every record takes two rows. The two increments run from left to right, so the first record
    // has rows 1 and 2 and the second has 3 and 4.
    const int first = ++row, second = ++row;
    sgRowCountCheck(asg, second);
    asg->SetCells(0, first, rur->OrderNoStr());
    asg->SetCells(1, first, rur->GetCode());
    asg->SetCells(2, first, rur->GetName());
    int col = 3;
    // A record lists either teachers or class names, by its type; the second row says which.
    if (rur->TeacherType())
      for (const TTeacherTD* teacher : rur->_ListTeachers) Put(asg, col++, first, teacher->NameListFormat());
    else
      for (const TClassNameTD* name : rur->_ListClassNames) Put(asg, col++, first, name->NameListFormat());
    // Each room offers every period of the cycle: 2 rooms in a cycle of 30 periods make 60
    // available. If 45 are needed, the usage is 45 x 100 / 60 = 75%.
    const int rooms = rur->_ListRooms.Count(), needed = rur->NoPeriods(), available = rooms * cycle;
    asg->SetCells(0, second, rur->TeacherType() ? QStringLiteral("Teacher") : QStringLiteral("Class"));
    asg->SetCells(1, second, "Rooms " + Number(rooms) + " (" + FloatWriteDiv(needed * 100.0, available, 0) + "%)");
    asg->SetCells(2, second, Number(needed) + " Periods " + Number(available) + " Available");
    // Back to column 3, so the rooms stand directly under the teachers or class names that use
    // them.
    col = 3;
    for (const TRoomTD* room : rur->_ListRooms) Put(asg, col++, second, room->NameListFormat());
  }
  sgFormatListing(asg, row, 1, 1);
}

void ListTIRURsSort(TAdvStringGrid* asg) {
  if (!asg) return;
  sgClear(asg);
  sgGridHeadings({"No", "Code", "Name"}, asg);
  int row = 0;
  if (RURTDList)
    for (TRURTD* rur : RURTDList->Records()) {
      ++row;
      Put(asg, 0, row, rur->OrderNoStr());
      asg->SetCells(1, row, rur->GetCode());
      asg->SetCells(2, row, rur->GetName());
    }
  sgFormatListing(asg, row, 1, 1);
}

void ListTIAdjacentAllocations(TAdvStringGrid* asg) {
  if (!asg) return;
  if (!AdjacentAllocationTDList || AdjacentAllocationTDList->IsEmpty()) {
    sgNilData(asg, QStringLiteral("No adjacent allocations have been entered."));
    return;
  }
  sgClear(asg);
  sgGridHeadings({"No", "Name", "Doubles", "Triples", "Quads", "2 Pds", "3 Pds", "4 Pds", ">4 Pds", "Can Exceed",
                  "Pds", "Adj Pds"},
                 asg);
  // Each pair is a heading and its comment. The headings are matched by their text, so a heading
  // changed above must be changed here too or it loses its comment. No, Name and Can Exceed have
  // none.
  static const char* const kComments[][2] = {
      {"Doubles", "Number of adjacent double allocations required for selected groups"},
      {"Triples", "Number of adjacent triple allocations required for selected groups"},
      {"Quads", "Number of adjacent quadruple allocations required selected groups"},
      {"2 Pds", "Number of two adjacent period allocations required for selected groups"},
      {"3 Pds", "Number of three adjacent period allocations required for selected groups"},
      {"4 Pds", "Number of four adjacent period allocations required for selected groups"},
      {">4 Pds", "Number of adjacent periods (greater than 4) required for selected groups"},
      {"Pds", "Total periods to be allocated among selected groups"},
      {"Adj Pds", "Adjacent periods allowed for among selected groups"},
  };
  // Runs while the grid has only its fixed headings, before the numbered group columns are added.
  for (const auto& comment : kComments)
    for (int col = 0; col < asg->ColCount(); ++col)
      if (asg->Cells(col, 0) == QLatin1String(comment[0])) asg->AddComment(col, 0, QString::fromLatin1(comment[1]));
  int row = 0;
  for (TAdjacentAllocationTD* rule : AdjacentAllocationTDList->Records()) {
    ++row;
    // Twelve cells in the order of the headings, for columns 0 to 11. The numbers used below, 9
    // for the check box and 12 for the first group, depend on this order.
    const QStringList cells = {Number(row),
                               rule->GetName(),
                               Number(rule->fDoubles),
                               Number(rule->fTriples),
                               Number(rule->fQuads),
                               Number(rule->fTwoPeriods),
                               Number(rule->fThreePeriods),
                               Number(rule->fFourPeriods),
                               Number(TAdjacentAllocationTD::GetMoreFourPeriods(rule)),
                               rule->fCanExceed ? QStringLiteral("Yes") : QStringLiteral("No"),
                               Number(rule->NoPeriodsFromGroupList()),
                               Number(rule->AdjacentPeriods())};
    for (int col = 0; col < cells.size(); ++col) Put(asg, col, row, cells[col]);
    // Column 9 is Can Exceed; the box shows the same value as the Yes or No written there.
    asg->AddCheckBox(9, row, rule->fCanExceed, false);
    int col = 12;
    for (TGroupTD* group : rule->_ListGroups) Put(asg, col++, row, group->RollClassCodeAndBlock());
  }
  NumberColumnsFrom(asg, 12);
  // This listing formats itself step by step: the headings and one row for each rule, then one
  // fixed row and one fixed column, and the widths last, when all texts are in.
  asg->SetRowCount(row + 1);
  sgFixedColsRowsColor(asg, 1, 1);
  sgAutoSizeColumns(asg);
}

void ListTISameTeacher(TAdvStringGrid* asg) {
  if (!asg) return;
  if (!SameTeacherTDList || SameTeacherTDList->IsEmpty()) {
    sgNilData(asg, QStringLiteral("No classes requiring the same teachers have been entered."));
    return;
  }
  sgClear(asg);
  sgGridHeadings({"No", "Teacher(s)", "Faculty"}, asg);
  int row = 0;
  for (TSameTeacherTD* link : SameTeacherTDList->Records()) {
    ++row;
    QStringList teachers;
    // A missing teacher leaves an empty entry between the commas, so the others keep their
    // positions.
    for (const TTeacherTD* teacher : link->_ListTeachers) teachers << (teacher ? teacher->NameListFormat() : QString());
    // The number is the position in the list, counted here, not a number stored in the record.
    Put(asg, 0, row, Number(row));
    asg->SetCells(1, row, teachers.join(QStringLiteral(", ")));
    // The faculty is optional and its cell stays empty without one.
    asg->SetCells(2, row, link->fFaculty ? link->fFaculty->NameListFormat() : QString());
    const QStringList items = link->RollClassClassNameList();
    // The roll class and class name texts start in column 3, after the number, the teachers and
    // the faculty.
    for (int k = 0; k < items.size(); ++k) Put(asg, k + 3, row, items[k]);
  }
  NumberColumnsFrom(asg, 3);
  sgFormatListing(asg, row, 1, 1);
}

void ListTIGroupsSameColour(TAdvStringGrid* asg) {
  if (!asg) return;
  TGroupTDList* groups = GroupList();
  // One group has nothing to share a colour with, so fewer than two are turned away before any
  // colours are worked out.
  if (!groups || groups->Count() < 2) {
    sgNilData(asg, "Two or more groups need to be entered in " + BranchLabelFromTaskTD(TITeacherNames) +
                       " for this listing to be relevant.");
    return;
  }
  sgClear(asg);
  sgGridHeadings({"No", "Roll Class (Colour)", "Groups"}, asg);
  // Must come before the loop, which reads the colour arrays of TheSchool and would otherwise list
  // whatever they held before.
  GetGroupColourValues();
  int row = 0;
  for (int c = 1; c <= TheSchool.NoColorGroups; ++c) {
    // Colours whose entry is zero are passed over and take no row.
    if (!TheSchool.ColourListNum.at(std::size_t(c))) continue;
    // ColorGroup holds the last position of each colour in ColorGroupNum, so a colour starts one
    // after the end of the one before. With ends of 0, 3 and 5, colour 1 has positions 1 to 3 and
    // colour 2 has 4 and 5.
    const int first = TheSchool.ColorGroup.at(std::size_t(c - 1)) + 1, last = TheSchool.ColorGroup.at(std::size_t(c));
    QStringList members;
    TGroupTD* firstGroup = nullptr;
    for (int i = first; i <= last; ++i) {
      TGroupTD* group = GroupTDObj(TheSchool.ColorGroupNum.at(std::size_t(i)));
      // A number that leads to no group is skipped; the rest of the colour is still listed.
      if (!group) continue;
      // The first group found speaks for the whole colour, as its members share it, and supplies
      // the roll class and colour text.
      if (!firstGroup) firstGroup = group;
      members << group->RollClassCodeAndBlockAndMRCGorClass();
    }
    if (!firstGroup) continue;
    const TClassGroupTD* classGroup = firstGroup->ClassGroup();
    // Counted only after the empty colours are dropped, so the numbers shown run on without gaps
    // even where colours are missing.
    ++row;
    Put(asg, 0, row, Number(row));
    asg->SetCells(1, row, TBaseName::CodeOf(classGroup ? classGroup->GetRollClass() : nullptr) + " (" +
                              (classGroup ? classGroup->ColourStr() : QString()) + ")");
    asg->SetCells(2, row, members.join(QStringLiteral(", ")));
  }
  // Colours were worked out but none produced a row, so the headings give way to a message.
  if (row == 0) {
    sgNilData(asg, QStringLiteral("There are no groups with the same colour"));
    return;
  }
  sgFormatListing(asg, row, 1, 1);
}
