/*
 * Draws timetable listings into a grid handed in by the caller: two roll classes' blocks set
 * against each other as clashes or as match values, the matched pairs set against a third roll
 * class, and the group pairs held apart by a single room. The matrix listings first settle the
 * shared RollClass1Matrix and RollClass2Matrix, then take columns from the first and rows from the
 * second. Match values come from the shared TheMatch and TheMatching tables, which have to be
 * filled before a cell is read. Those tables count from 1, whereas the class group lists count
 * from 0, so the offsets to grid cells differ.
 */
#include "timetable/lists/clash_matrix_lists_td.h"

#include <QString>
#include <QStringList>

#include "core/grid_utils.h"
#include "core/text_utils.h"
#include "platform/grid/adv_string_grid.h"
#include "timetable/analysis/analysis_setup.h"
#include "timetable/analysis/analysis_state.h"
#include "timetable/analysis/group_tables.h"
#include "timetable/lookahead/match_values.h"
#include "timetable/lookahead/matrix_roll_classes_td.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/group_clash_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/methods_further_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/teacher_td.h"
#include "timetable/screens/tp_matching_matrix_unit.h"
#include "ui/frame/header_form.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include <QLabel>

namespace {

// The heading rows and columns the clash and matching matrices share: the corner, one column per
// block of the first roll class and one row per block of the second.
void MatrixFrame(TAdvStringGrid* asg, const QList<TClassGroupTD*>& ACols, const QList<TClassGroupTD*>& ARows) {
  // Three heading rows and columns come before the body, so a roll class without blocks still
  // leaves a 3 by 3 frame for the headings written next.
  asg->SetColCount(ACols.size() + 3);
  asg->SetRowCount(ARows.size() + 3);
  asg->SetCells(1, 0, TBaseName::CodeOf(RollClass1Matrix));
  asg->SetCells(2, 0, "Group");
  asg->SetCells(0, 1, TBaseName::CodeOf(RollClass2Matrix));
  asg->SetCells(2, 1, "Periods");
  asg->SetCells(0, 2, "G");
  asg->SetCells(1, 2, "P");
  asg->SetCells(2, 2, "Doubles");
  for (qsizetype i = 0; i < ACols.size(); ++i) {
    const int col = int(i) + 3;
    asg->SetCells(col, 0, ACols[i]->Block());
    asg->SetCells(col, 1, QString::number(ACols[i]->GetPeriods()));
    asg->SetCells(col, 2, QString::number(ACols[i]->GetDoubles()));
  }
  for (qsizetype i = 0; i < ARows.size(); ++i) {
    const int row = int(i) + 3;
    asg->SetCells(0, row, ARows[i]->Block());
    asg->SetCells(1, row, QString::number(ARows[i]->GetPeriods()));
    asg->SetCells(2, row, QString::number(ARows[i]->GetDoubles()));
  }
}

// One row of a room's block of three in the tightenings list: the text goes to the next free column
// unless the row holds it already; "Nil" gives way to the first text.
void AddLink(TAdvStringGrid* asg, int ARow, const QString& AText) {
  // The whole row is searched before anything is written, because the same teacher or roll class
  // turns up again for further classes and further group pairs.
  for (int col = 3; col < asg->ColCount(); ++col)
    if (asg->Cells(col, ARow) == AText) return;
  int col = 3;
  if (asg->Cells(col, ARow) != QLatin1String("Nil"))
    while (col < asg->ColCount() && !asg->Cells(col, ARow).isEmpty()) ++col;
  // In a full row the search stops at ColCount, one past the last column, so the grid's width is
  // checked before the write.
  sgColCountCheck(asg, col);
  asg->SetCells(col, ARow, AText);
}

}  // namespace

// The list is taken by value, so sorting it leaves the caller's lines in their own order. Ten
// lines are still written out, one below the other; eleven become "11 clashes". The carriage
// returns rely on the grid showing multi-line cells, which ListTPClashMatrix switches on.
QString ClashMatrixCellText(QStringList ALines) {
  if (ALines.isEmpty()) return {};
  ALines.sort();
  if (ALines.size() >= 11) return QString::number(ALines.size()) + " clashes";
  return ALines.join(QLatin1Char('\r'));
}

void ListTPClashMatrix(TAdvStringGrid* asg) {
  if (!asg) return;
  // This comes before the class group lists are fetched, since both lists are looked up from the
  // roll classes it settles.
  DefaultMatrixRollClasses();
  sgClear(asg);
  asg->SetMultiLineCells(true);
  const QList<TClassGroupTD*> cols = ListClassGroupsFromRollClass(RollClass1Matrix);
  const QList<TClassGroupTD*> rows = ListClassGroupsFromRollClass(RollClass2Matrix);
  MatrixFrame(asg, cols, rows);
  for (qsizetype c = 0; c < cols.size(); ++c)
    for (qsizetype r = 0; r < rows.size(); ++r) {
      // A fresh list for each cell keeps one pair's clashes out of the next. Without a group clash
      // list it stays empty and the cell is written blank.
      QStringList lines;
      if (GroupClashTDList)
        ClashMatrixReportForGroupClashTD(lines, GroupClashTDList->ObjectFromGroups(cols[c]->GetGroup(), rows[r]->GetGroup()),
                                         false);
      asg->SetCells(int(c) + 3, int(r) + 3, ClashMatrixCellText(lines));
    }
  asg->SetFixedCols(3);
  asg->SetFixedRows(3);
  asg->AutoSizeColumns();
  asg->AutoSizeRows(true, 2);
}

// A pair of groups counts as tightened by a room when both use the room and their clash consists
// of one room, with no teacher or roll class in common. Each room with such a pair gets three
// rows: teachers, roll classes and the pairs themselves.
void ListTPTighteningsByRooms(TAdvStringGrid* asg) {
  if (!asg) return;
  TRoomTDList* rooms = RoomList();
  if (!rooms || rooms->Count() == 0) {
    sgNilData(asg, "No room names have been entered.");
    return;
  }
  sgClear(asg);
  sgGridHeadings({"No", "Room", "Links to"}, asg);
  int blocks = 0;
  for (TRoomTD* room : rooms->Records()) {
    QList<TGroupTD*> groups;
    if (GroupTDList)
      for (TGroupTD* group : GroupTDList->Records())
        if (group->GetListRooms().contains(room)) groups << group;
    // Row 0 holds the headings, so 0 can stand for "no block yet"; a room without a qualifying
    // pair takes up no rows.
    int first = 0;  // the first row of the room's block, once it has one
    for (TGroupTD* g1 : groups)
      for (TGroupTD* g2 : groups) {
        // Asking for a rising order number takes each pair once and keeps a group from being
        // paired with itself.
        if (g1->GetOrderNo() >= g2->GetOrderNo() || !GroupClashTDList) continue;
        const TGroupClashTD* clash = GroupClashTDList->ObjectFromGroups(g1, g2);
        if (!clash || clash->ListRooms.size() != 1 || !clash->ListTeachers.isEmpty() || !clash->ListRollClasses.isEmpty())
          continue;
        if (first == 0) {
          // Blocks start at rows 1, 4, 7 and so on: with two blocks already made, the third starts
          // at 3 * 2 + 1 = 7. The same number is shown under "No", so that column counts rows
          // rather than rooms.
          first = 3 * blocks++ + 1;
          sgRowCountCheck(asg, first + 2);
          sgColCountCheck(asg, 3);
          asg->SetCells(0, first, QString::number(first));
          asg->SetCells(1, first, room->GetCode());
          asg->SetCells(2, first, "Teachers");
          asg->SetCells(2, first + 1, "Roll Classes");
          asg->SetCells(2, first + 2, "Clashes");
          asg->SetCells(3, first + 2, "Nil");
        }
        const QString pair = g1->GetName() + " & " + g2->GetName();
        for (TGroupTD* group : {g1, g2})
          for (TClassGroupTD* cg : group->GetListClassGroups())
            for (const TClassTD* c : cg->ListClasses()) {
              // Only the classes held in this room explain the link; the groups' other classes
              // would add unrelated teachers and roll classes.
              if (c->GetRoom() != room) continue;
              if (c->GetTeacher()) AddLink(asg, first, c->GetTeacher()->GetCode());
              AddLink(asg, first + 1, TBaseName::CodeOf(cg->GetRollClass()));
              AddLink(asg, first + 2, pair);
            }
      }
  }
  if (blocks == 0) {
    sgNilData(asg, "No tightenings caused by rooms.");
    return;
  }
  // The heading plus three rows a block: two blocks make 7 rows.
  asg->SetRowCount(3 * blocks + 1);
  asg->SetFixedCols(3);
  asg->SetFixedRows(1);
  asg->AutoSizeColumns();
}

void ListTPMatchingMatrix(TAdvStringGrid* asg) {
  if (!asg) return;
  DefaultMatrixRollClasses();
  const QList<TClassGroupTD*> cols = ListClassGroupsFromRollClass(RollClass1Matrix);
  const QList<TClassGroupTD*> rows = ListClassGroupsFromRollClass(RollClass2Matrix);
  // The values have to be worked out for these same two lists, in this order, because the loop
  // below reads the tables by position in them.
  SetUpMatchingValues(cols, rows);
  sgClear(asg);
  MatrixFrame(asg, cols, rows);
  bool matched = false, toMatch = false, clash = false;
  for (int c = 1; c <= int(cols.size()); ++c)
    for (int r = 1; r <= int(rows.size()); ++r) {
      // Positive values are periods already matched, 0 is still open, and negative values are
      // reasons against a match. The negatives go in pairs: -1 and -2 give "X", -3 and -4 give
      // "R", -5 and -6 give "x", with red for -2 and -4 only. Anything lower leaves the cell
      // blank.
      const int value = TableEntry(TheMatch, c, r);
      const int max = TableEntry(TheMatching.TheMaxMatch, c, r);
      QString text;
      TColor colour = clNone;
      if (value > 0) {
        text = QString::number(value);
        colour = clYellow;
        matched = true;
      } else if (value == 0) {
        if (TheMatching.CanMatch && max > 0) {
          // An open cell shows its range, so a minimum of 2 and a maximum of 5 read "2-5". It
          // stays blank when no match can be made or the maximum is 0.
          text = QString::number(TableEntry(TheMatching.TheMinMatch, c, r)) + "-" + QString::number(max);
          colour = clAqua;
          toMatch = true;
        }
      } else if (value >= -2) {
        text = "X";
        if (value == -2) colour = clRed;
      } else if (value >= -4) {
        text = "R";
        if (value == -4) colour = clRed;
      } else if (value >= -6) {
        text = "x";
      }
      // Table entry 1 belongs in grid column or row 3, just after the headings, hence the offset
      // of 2.
      asg->SetCells(c + 2, r + 2, text);
      if (colour != clNone) asg->SetColors(c + 2, r + 2, colour);
      clash = clash || colour == clRed;
    }
  asg->SetFixedCols(3);
  asg->SetFixedRows(3);
  asg->AutoSizeColumns();
  // The legends belong to the grid that GetAsg returns, so drawing into another grid leaves them
  // alone.
  if (asg == GetAsg()) TPMatchingMatrixUnit::SetColourLegends(matched, toMatch, clash);
}

void ListTPMatch3rdRC(TAdvStringGrid* asg) {
  if (!asg) return;
  DefaultMatrixRollClasses();
  // A third roll class that is already chosen is kept. Otherwise the third in the list is taken,
  // and the choice stays in the shared variable after this listing.
  if (!RollClass3Matrix && RollClassList() && RollClassList()->Count() >= 3) RollClass3Matrix = RollClassList()->Item(2);
  // Leaving here happens before sgClear, so the grid keeps its previous contents.
  if (!RollClass1Matrix || !RollClass2Matrix || !RollClass3Matrix || !AnalysisTablesSetUp(false, false)) return;
  const int periods = NoPeriodsTD();
  const int rc1 = RollClass1Matrix->GetOrderNo(), rc2 = RollClass2Matrix->GetOrderNo(), rc3 = RollClass3Matrix->GetOrderNo();
  const int blocks1 = FindBlcksForRCRmOrTchr(rClassA, rc1), blocks2 = FindBlcksForRCRmOrTchr(rClassA, rc2);
  const int blocks3 = FindBlcksForRCRmOrTchr(rClassA, rc3);
  // These shared arrays are the working input for theTest and CannotMatch: one column for each
  // matched pair, one row for each block of the third roll class. They are used from index 1.
  TheMatching.Col2Period = Array1DIntegerSetLength({}, periods);
  TheMatching.Row2Period = Array1DIntegerSetLength({}, blocks3);
  TheMatching.theMatch2 = Array2DIntegerSetLength({}, periods, blocks3);
  for (int k = 1; k <= blocks3; ++k)
    TheMatching.Row2Period.at(std::size_t(k)) = TheSchool.PeriodsForGrp.at(std::size_t(FindGrpfromRCRmOrTchr(rClassA, rc3, k)));
  struct TPair {
    int block1, block2;
  };
  QList<TPair> pairs;
  for (int i = 1; i <= blocks1; ++i)
    for (int s = 1; s <= blocks2; ++s) {
      // The arrays have room for one pair per period, so further pairs are passed over once that
      // many are held; otherwise the at() calls below could run past the end.
      if (TableEntry(TheMatch, i, s) <= 0 || int(pairs.size()) >= periods) continue;
      pairs.append({i, s});
      const int n = int(pairs.size());
      TheMatching.Col2Period.at(std::size_t(n)) = TableEntry(TheMatch, i, s);
      const int g1 = FindGrpfromRCRmOrTchr(rClassA, rc1, i), g2 = FindGrpfromRCRmOrTchr(rClassA, rc2, s);
      for (int k = 1; k <= blocks3; ++k) {
        const int j = FindGrpfromRCRmOrTchr(rClassA, rc3, k);
        // The code stays 0 when the third class's block lies in one of the pair's own groups.
        // Otherwise a clash entry of 2 or less against either group gives -1, and only if both are
        // above 2 is the RUR limit tried, giving -3. Entries of 2 and 5, for instance, give -1.
        int code = 0;
        if (j != g1 && j != g2) {
          if (TableEntry(ArrayGroupClash, j, g1, 4) <= 2 || TableEntry(ArrayGroupClash, j, g2, 4) <= 2)
            code = -1;
          else if (UpToThreeGroupsPassingRURLimit(j, g1, 0) || UpToThreeGroupsPassingRURLimit(j, g2, 0))
            code = -3;
        }
        TheMatching.theMatch2.at(std::size_t(n)).at(std::size_t(k)) = code;
      }
    }
  // The test runs once the arrays are complete, and the two counts are read only after it.
  const int result = theTest(2, RollClass1Matrix, RollClass2Matrix);
  // The smaller count limits what can still be paired: 3 rows and 5 columns leave 3.
  const int left = std::min(TheMatching.CountRows, TheMatching.CountCols);
  QString advice;
  if (left > 0)
    advice = "The two Roll Classes have " + QString::number(left) + " periods left to match";
  else if (result == 1)
    advice = "Matching is possible, but matching is not done here";
  else
    advice = CannotMatch(int(pairs.size()), blocks3, TheMatching.theMatch2);
  if (THeaderF* header = GetHeader(); header && header->lbl1) header->lbl1->setText(advice);

  sgClear(asg);
  asg->SetColCount(int(pairs.size()) + 3);
  asg->SetRowCount(blocks3 + 3);
  asg->SetCells(0, 0, RollClass1Matrix->GetCode());
  asg->SetCells(0, 1, RollClass2Matrix->GetCode());
  asg->SetCells(0, 2, " ");
  for (int n = 1; n <= int(pairs.size()); ++n) {
    const int col = n + 2;
    asg->SetCells(col, 0, QString(LetterFromNumber(pairs[n - 1].block1)));
    asg->SetCells(col, 1, QString(LetterFromNumber(pairs[n - 1].block2)));
    const int matchedPeriods = TheMatching.Col2Period.at(std::size_t(n));
    // Ten periods or more show as ">", which keeps the entry to one character; 9 still shows as
    // "9".
    asg->SetCells(col, 2, matchedPeriods >= 10 ? QStringLiteral(">") : QString::number(matchedPeriods));
  }
  for (int k = 1; k <= blocks3; ++k) {
    const int row = k + 2;
    asg->SetCells(0, row, RollClass3Matrix->GetCode());
    asg->SetCells(1, row, QString(LetterFromNumber(k)));
    asg->SetCells(2, row, QString::number(TheMatching.Row2Period.at(std::size_t(k))));
    for (int n = 1; n <= int(pairs.size()); ++n) {
      // The loop that filled the table wrote only 0, -1 and -3, so any other code met here was set
      // by the calls made since.
      const int code = TheMatching.theMatch2.at(std::size_t(n)).at(std::size_t(k));
      QString text = QStringLiteral(" ");
      if (code == -6) text = "y";
      else if (code == -5) text = "x";
      else if (code == -4 || code == -3) text = "R";
      else if (code == -2 || code == -1) text = "X";
      asg->SetCells(n + 2, row, text);
      if (code == -4 || code == -2) asg->SetColors(n + 2, row, clRed);
    }
  }
  // The working arrays are emptied only now because the drawing above still reads them.
  TheMatching.Col2Period.clear();
  TheMatching.Row2Period.clear();
  TheMatching.theMatch2.clear();
  asg->SetFixedCols(3);
  asg->SetFixedRows(3);
  sgSizeColumns(false, asg, 10);
}
