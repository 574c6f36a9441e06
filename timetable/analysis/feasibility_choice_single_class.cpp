// A free choice between two single-class groups of a full roll class that share teacher and room and
// are the only candidates of the columns they meet in on a day.
#include "timetable/analysis/feasibility_frame.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "timetable/analysis/feasibility_pass.h"
#include "timetable/model/class_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"

using feasibility_cells::FirstOfDay;
using feasibility_cells::LastOfDay;

namespace {

// The one class of a group, or none when it is a meeting or has more or fewer classes.
TClassTD* OnlyClass(int g) {
  // Group numbers start at 1 and the list at 0; the range test must come before Item.
  if (g < 1 || g > NoGroupsTD()) return nullptr;
  const QList<TClassTD*>& classes = GroupTDList->Item(g - 1)->GetListClasses();
  return classes.size() == 1 ? classes.front() : nullptr;
}

// Two groups that both lack a teacher, or both lack a room, do not count as sharing one.
bool ShareTeacherAndRoom(int g1, int g2) {
  TClassTD* a = OnlyClass(g1);
  TClassTD* b = OnlyClass(g2);
  return a && b && a->GetTeacher() && a->GetTeacher() == b->GetTeacher() && a->GetRoom() &&
         a->GetRoom() == b->GetRoom();
}

}  // namespace

// Collects, day by day, the columns of count 2 where the two open blocks share teacher and room,
// and chooses only if one pair fills two, three or four such columns. On success the record list
// holds just the one new allocation, for the pair's lower block, numbered 3, 2 or 1 for those
// cases.
bool TFeasibilityPass::TwoEligibleSingleClassGroupsSameTeacherAndRoomNotLC(int ALotMaxNo, int ALotActNo, int theNo) {
  if (!(TheType == rClassA || TheType == RClassDayA) || ALotMaxNo != ALotActNo) return false;
  const int n = FindBlcksForRCRmOrTchr(TheType, theNo);
  // It reads the matrix and the column counts alone; the matrix where it stands (it is not written here).
  TakeGivenArrays(GivenBit(CountCol));
  const TChoiceRows mtrx = GivenRowsFrom(Mtrx);
  // Rows are addressed by block number from 1 to n, so the matrix needs at least n + 1 of them.
  if ((mtrx.kept ? mtrx.kept->Rows() : Mtrx.size()) <= std::size_t(std::max(n, 0)))
    throw std::out_of_range("TwoEligibleSingleClassGroupsSameTeacherAndRoomNotLC");
  auto group = [&](int b) { return FindGrpfromRCRmOrTchr(TheType, theNo, b); };
  auto open = [&](int b, int p) { return setBlcks.Contains(b) && mtrx(Mtrx, b, p) == 1; };
  auto doublesLeft = [&](int b) { return At(TheCells.DoublesRemForGrp, group(b)) > 0; };
  auto choose = [&](AllocateType AType, int number, int p, int g) {
    if (TheCells.MoreThan1DegFreeAllocate.size() < 3) TheCells.MoreThan1DegFreeAllocate.resize(3);
    TheCells.MoreThan1DegFreeCount = 1;
    getAllocation(AType, number, p, g);
    return true;
  };
  std::vector<int> &BlckRec = fPairBlckRec, &PrdRec1 = fPairPrdRec1, &PrdRec2 = fPairPrdRec2;
  BlckRec.assign(std::size_t(n + 2), 0);
  PrdRec1.assign(std::size_t(P + 2), 0);
  PrdRec2.assign(std::size_t(P + 2), 0);
  const std::size_t pairs = std::size_t(n + 2);
  // Cleared once a call and not once a day, because a pair noted on one day has to be found again
  // on a later one.
  fPairBlcksUsed.assign(pairs * pairs, 0);
  auto BlcksUsed = [&](int b1, int b2) -> std::uint8_t& {
    return fPairBlcksUsed[std::size_t(b1) * pairs + std::size_t(b2)];
  };

  for (int d = 1; d <= D; ++d) {
    // PrdRec1 and PrdRec2 need no clearing here: they are read only at periods of the day in hand.
    std::fill(BlckRec.begin(), BlckRec.end(), 0);
    int a = 0;
    const int first = FirstOfDay(d), last = LastOfDay(d);
    for (int m = first; m <= last; ++m) {
      if (At(CountCol, m) != 2) continue;
      // The pairs of blocks open at m, in order.
      std::vector<int>& openAt = fPairOpenAt;
      openAt.clear();
      for (int b = 1; b <= n; ++b)
        if (open(b, m)) openAt.push_back(b);
      for (std::size_t i = 0; i < openAt.size(); ++i)
        for (std::size_t j = i + 1; j < openAt.size(); ++j) {
          const int b1 = openAt[i], b2 = openAt[j];
          if (!ShareTeacherAndRoom(group(b1), group(b2))) continue;
          At(PrdRec1, m) = b1;
          At(PrdRec2, m) = b2;
          // Slot 0, free because blocks start at 1, counts the different blocks seen; the other
          // slots count the columns of each block.
          for (int b : {b1, b2})
            if (At(BlckRec, b)++ == 0) ++At(BlckRec, 0);
          ++a;
        }
    }
    // Exactly two different blocks means the same pair met in every column found. Blocks 1 and 2
    // meeting in three columns give slot 0 the value 2, slots 1 and 2 the value 3, and a the value
    // 3.
    if (At(BlckRec, 0) != 2) continue;
    if (a == 2) {
      for (int p = first; p < last; ++p) {
        if (At(CountCol, p) != 2) continue;
        int B1 = 0, B2 = 0;
        for (int b = 1; b <= n; ++b)
          if (open(b, p)) {
            if (B1 == 0)
              B1 = b;
            else
              B2 = b;
          }
        // The column count alone does not prove two open blocks here, so a column with fewer is
        // passed over.
        if (B2 == 0) continue;
        for (int q = p + 1; q <= last; ++q) {
          if (At(CountCol, q) != 2 || !open(B1, q) || !open(B2, q)) continue;
          // Neighbouring periods that can form a double are left alone while either block still
          // has a double to place; otherwise the lower block takes the earlier column.
          if (q == p + 1 && At(TheSchool.DoublePeriod, q) && (doublesLeft(B1) || doublesLeft(B2))) continue;
          if (ShareTeacherAndRoom(group(B1), group(B2))) return choose(autoA, 3, p, group(B1));
        }
      }
    } else if (a == 3) {
      for (int b1 = 1; b1 <= n; ++b1)
        for (int b2 = b1 + 1; b2 <= n; ++b2) {
          if (At(BlckRec, b1) != 3 || At(BlckRec, b2) != 3) continue;
          const bool d1 = doublesLeft(b1), d2 = doublesLeft(b2);
          if (!d1 && !d2) continue;
          int X = d1 ? b1 : b2;
          if (d1 && d2) {
            // When both blocks still need a double, the first such day only notes the pair; a
            // choice follows if a later day shows the same pair in three columns again.
            if (!BlcksUsed(b1, b2)) {
              BlcksUsed(b1, b2) = 1;
              continue;
            }
            X = b1;
          }
          for (int p = first + 1; p <= last; ++p)
            if (At(TheSchool.DoublePeriod, p) && At(PrdRec1, p) == X && At(PrdRec1, p - 1) == X)
              return choose(autoA, 2, p, group(b1));
        }
    } else if (a == 4) {
      for (int b1 = 1; b1 <= n; ++b1) {
        if (At(BlckRec, b1) != 4 || !doublesLeft(b1)) continue;
        // Stopping two periods before the day's end leaves room for the second double. On a day of
        // periods 1 to 4 with doubles ending at 2 and 4, p is 2 and q is 4.
        for (int p = std::max(first, 2); p <= last - 2; ++p) {
          if (!At(TheSchool.DoublePeriod, p) || At(PrdRec1, p) != b1 || At(PrdRec1, p - 1) != b1) continue;
          for (int b2 = b1 + 1; b2 <= n; ++b2) {
            if (At(BlckRec, b2) != 4 || !doublesLeft(b2)) continue;
            // Starting at p + 2 keeps the second double, q - 1 and q, from overlapping the first.
            for (int q = p + 2; q <= last; ++q)
              if (At(TheSchool.DoublePeriod, q) && At(PrdRec2, q) == b2 && At(PrdRec2, q - 1) == b2)
                return choose(DoubleA, 1, p, group(b1));
          }
        }
      }
    }
  }
  // No day gave a choice, and choose, the one place here that writes the record list, was not
  // reached.
  return false;
}
