/*
 * Builds a full symmetric clash matrix in layers and lists where a TGroupClashTable departs from
 * it. All pairs start as not clashing, then shared teachers and rooms, roll classes, bands and, on
 * request, faculties raise them. Later layers only write xDoesClash, so they can't weaken an
 * earlier result. The analysis tables must be filled first and match the current model.
 */
#pragma once
// The clash table as it was first built, a 4-byte cell for every pair of groups and meetings, from the
// analysis tables of now: what ArrayGroupClash must answer, cell by cell.
#include <string>
#include <utility>
#include <vector>

#include "timetable/analysis/analysis_state.h"
#include "timetable/model/band_td.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/faculty_td.h"
#include "timetable/model/group_clash_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/teacher_td.h"

namespace clash_reference {

// Rows and columns count from 1: groups take 1 to G and meetings G + 1 to G + M, so with 40 groups
// the second meeting is 42.
inline Array2DInteger DenseGroupClash(bool AIncludeFaculties) {
  const int G = NoGroupsTD(), M = NoMeetingsTD();
  Array2DInteger cells = Array2DIntegerSetLength({}, G + M, G + M);
  auto cell = [&](int g1, int g2) -> std::int32_t& { return cells.at(std::size_t(g1)).at(std::size_t(g2)); };
  auto both = [&](int g1, int g2, int value) { cell(g1, g2) = cell(g2, g1) = value; };
  for (int g1 = 1; g1 <= G + M; ++g1) {
    cell(g1, g1) = xDoesClash;
    for (int g2 = g1 + 1; g2 <= G + M; ++g2) both(g1, g2, xdoesNotClash);
  }
  // The first shared teacher or room gives the single code, and a further one makes it xDoesClash.
  // Groups 3 and 7 with one common teacher get xTeacherClash; a common room as well then finds the
  // cell taken and raises it.
  auto shared = [&](const Array2DInteger& table, int rows, int single) {
    for (int t = 1; t <= rows; ++t) {
      const Array1DInteger& row = table.at(std::size_t(t));
      // Cell 0 holds the number of entries that follow, so a row with none or one yields no pair.
      for (int l = 1; l < row.at(0); ++l)
        for (int m = l + 1; m <= row.at(0); ++m) {
          const int g1 = row.at(std::size_t(l)), g2 = row.at(std::size_t(m));
          both(g1, g2, cell(g1, g2) == xdoesNotClash ? single : xDoesClash);
        }
    }
  };
  shared(TheSchool.GroupNoFromTchr, TeacherTDList ? TeacherTDList->Count() : 0, xTeacherClash);
  shared(TheSchool.GroupNoFromRm, RoomTDList ? RoomTDList->Count() : 0, xRoomClash);
  const int RC = RollClassTDList ? RollClassTDList->Count() : 0;
  for (int rc = 1; rc <= RC; ++rc) {
    // Two blocks of one roll class clash outright, whatever code the teacher and room steps left.
    const Array1DInteger& row = GroupNoFromRC.at(std::size_t(rc));
    for (int b1 = 1; b1 < row.at(0); ++b1)
      for (int b2 = b1 + 1; b2 <= row.at(0); ++b2) both(row.at(std::size_t(b1)), row.at(std::size_t(b2)), xDoesClash);
  }
  // Bands: blocks of different sets of two roll classes of one band.
  Array1DInteger bandOf = Array1DIntegerSetLength({}, RC);
  // Sets are numbered on through all bands: after a first band of 3 sets, the second band's sets
  // start at 4.
  int offset = 0;
  if (BandTDList) {
    // A roll class found in several bands keeps the first, because only a zero entry is filled.
    for (TBandTD* band : BandTDList->Records())
      for (TBandSetTD* set : band->_ListBandSets)
        for (TClassGroupTD* cg : set->_ListClassGroups)
          if (cg && cg->GetRollClass() && bandOf.at(std::size_t(cg->GetRollClass()->GetOrderNo())) == 0)
            bandOf.at(std::size_t(cg->GetRollClass()->GetOrderNo())) = band->GetOrderNo();
    for (TBandTD* band : BandTDList->Records()) {
      const int sets = band->_ListBandSets.Count();
      // Each cell holds the last block of its set, so a set starts one past the previous end. Ends
      // 2 and 5 give blocks 1 to 2 and 3 to 5; equal ends give an empty range. A band's first set
      // starts at 1 without reading the previous band's cell.
      auto blocks = [&](int rc, int s) {
        const Array1DInteger& row = TheSchool.RCBandBlockNo.at(std::size_t(rc));
        return std::pair<int, int>(s > offset + 1 ? row.at(std::size_t(s - 1)) + 1 : 1, row.at(std::size_t(s)));
      };
      for (int rc1 = 1; rc1 <= RC; ++rc1)
        for (int rc2 = 1; rc2 <= RC; ++rc2) {
          if (rc2 == rc1 || bandOf.at(std::size_t(rc1)) != band->GetOrderNo() ||
              bandOf.at(std::size_t(rc2)) != band->GetOrderNo())
            continue;
          for (int s1 = offset + 1; s1 <= offset + sets; ++s1)
            for (int s2 = offset + 1; s2 <= offset + sets; ++s2) {
              if (s1 == s2) continue;
              const auto [from1, to1] = blocks(rc1, s1);
              const auto [from2, to2] = blocks(rc2, s2);
              for (int i = from1; i <= to1; ++i)
                for (int j = from2; j <= to2; ++j)
                  both(GroupNoFromRC.at(std::size_t(rc1)).at(std::size_t(i)),
                       GroupNoFromRC.at(std::size_t(rc2)).at(std::size_t(j)), xDoesClash);
            }
        }
      offset += sets;
    }
  }
  const int F = FacultyTDList ? FacultyTDList->Count() : 0;
  if (!AIncludeFaculties || F < 1) return cells;
  // Counts the classes of each group in each faculty; meetings have no rows here.
  Array2DInteger groupFaculty = Array2DIntegerSetLength({}, G, F);
  if (GroupTDList)
    for (TGroupTD* group : GroupTDList->Records())
      for (TClassTD* c : group->GetListClasses())
        if (TFacultyTD* f = c->GetFaculty(); f && f->GetOrderNo() >= 1)
          ++groupFaculty.at(std::size_t(group->GetOrderNo())).at(std::size_t(f->GetOrderNo()));
  for (int m = 1; m < G; ++m)
    for (int c = m + 1; c <= G; ++c)
      for (TFacultyTD* faculty : FacultyTDList->Records()) {
        const int f = faculty->GetOrderNo();
        const int a = groupFaculty.at(std::size_t(m)).at(std::size_t(f));
        const int b = groupFaculty.at(std::size_t(c)).at(std::size_t(f));
        const int n = faculty->_ListTeachers.Count();
        // The faculty can staff either group alone but not both together. With 5 teachers, 3 and 3
        // classes clash (5 < 6), while 2 and 3 don't. With 6 and 1 this rule stays silent, as the
        // first group alone exceeds the faculty.
        if (cell(m, c) != xDoesClash && n < a + b && n >= a && n >= b) both(m, c, xDoesClash);
      }
  return cells;
}

// The cells where the table and the reference differ, as "[g1][g2] table/reference", at most ten.
inline std::vector<std::string> Differences(const TGroupClashTable& ATable, const Array2DInteger& AReference) {
  std::vector<std::string> out;
  if (ATable.size() != AReference.size()) return {"sizes " + std::to_string(ATable.size()) + "/" +
                                                   std::to_string(AReference.size())};
  for (std::size_t i = 0; i < AReference.size() && out.size() < 10; ++i) {
    // Get and RowCopy are both checked, but the text shows only Get's value. Equal numbers on both
    // sides therefore mean that RowCopy differed.
    const Array1DInteger copy = ATable.RowCopy(int(i));
    for (std::size_t j = 0; j < AReference[i].size() && out.size() < 10; ++j)
      if (ATable.Get(int(i), int(j)) != AReference[i][j] || copy.at(j) != AReference[i][j])
        out.push_back("[" + std::to_string(i) + "][" + std::to_string(j) + "] " + std::to_string(ATable.Get(int(i), int(j))) +
                      "/" + std::to_string(AReference[i][j]));
  }
  return out;
}

}  // namespace clash_reference
