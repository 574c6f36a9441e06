#include "timetable/analysis/group_clash_array.h"

#include "timetable/analysis/analysis_state.h"
#include "timetable/model/band_td.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/faculty_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/teacher_td.h"

namespace {

// The steps of one call share its faculty counts.
class TClashArrayBuild {
public:
  explicit TClashArrayBuild(bool AIncludeFaculties) : fIncludeFaculties(AIncludeFaculties) {}
  void Run();

private:
  void SetBoth(int g1, int g2, int value) {
    Cell(g1, g2) = value;
    Cell(g2, g1) = value;
  }
  std::int32_t& Cell(int g1, int g2) { return ArrayGroupClash.at(std::size_t(g1)).at(std::size_t(g2)); }
  void Shared(const Array2DInteger& table, int rows, int single);
  void GetClashesFromBands();

  bool fIncludeFaculties;
  Array2DInteger fGroupFaculty;
  Array1DInteger fFacultyTeachers;
};

void TClashArrayBuild::Shared(const Array2DInteger& table, int rows, int single) {
  for (int t = 1; t <= rows; ++t) {
    const Array1DInteger& row = table.at(std::size_t(t));
    const int n = row.at(0);
    for (int l = 1; l < n; ++l)
      for (int m = l + 1; m <= n; ++m) {
        const int g1 = row.at(std::size_t(l)), g2 = row.at(std::size_t(m));
        SetBoth(g1, g2, Cell(g1, g2) == xdoesNotClash ? single : xDoesClash);
      }
  }
}

void TClashArrayBuild::GetClashesFromBands() {
  const int RC = RollClassTDList ? RollClassTDList->Count() : 0;
  Array1DInteger bandOf = Array1DIntegerSetLength({}, RC);
  if (!BandTDList) return;
  for (TBandTD* band : BandTDList->Records())
    for (TBandSetTD* set : band->_ListBandSets)
      for (TClassGroupTD* cg : set->_ListClassGroups)
        if (cg && cg->GetRollClass()) {
          int& b = bandOf.at(std::size_t(cg->GetRollClass()->GetOrderNo()));
          if (b == 0) b = band->GetOrderNo();
        }
  int offset = 0;
  for (TBandTD* band : BandTDList->Records()) {
    const int sets = band->_ListBandSets.Count();
    auto blocks = [&](int rc, int s) {
      const Array1DInteger& row = RCBandBlockNo.at(std::size_t(rc));
      const int from = s > offset + 1 ? row.at(std::size_t(s - 1)) + 1 : 1;
      return std::pair<int, int>(from, row.at(std::size_t(s)));
    };
    for (int rc1 = 1; rc1 <= RC; ++rc1) {
      if (bandOf.at(std::size_t(rc1)) != band->GetOrderNo()) continue;
      for (int rc2 = 1; rc2 <= RC; ++rc2) {
        if (rc2 == rc1 || bandOf.at(std::size_t(rc2)) != band->GetOrderNo()) continue;
        for (int s1 = offset + 1; s1 <= offset + sets; ++s1)
          for (int s2 = offset + 1; s2 <= offset + sets; ++s2) {
            if (s1 == s2) continue;
            const auto [from1, to1] = blocks(rc1, s1);
            const auto [from2, to2] = blocks(rc2, s2);
            for (int i = from1; i <= to1; ++i)
              for (int j = from2; j <= to2; ++j)
                SetBoth(GroupNoFromRC.at(std::size_t(rc1)).at(std::size_t(i)),
                        GroupNoFromRC.at(std::size_t(rc2)).at(std::size_t(j)), xDoesClash);
          }
      }
    }
    offset += sets;
  }
}

void TClashArrayBuild::Run() {
  const int G = NoGroupsTD(), M = NoMeetingsTD();
  const int F = FacultyTDList ? FacultyTDList->Count() : 0;
  fGroupFaculty = Array2DIntegerSetLength({}, G, F);
  fFacultyTeachers = Array1DIntegerSetLength({}, F);
  if (FacultyTDList)
    for (TFacultyTD* f : FacultyTDList->Records())
      fFacultyTeachers.at(std::size_t(f->GetOrderNo())) = f->_ListTeachers.Count();
  if (GroupTDList)
    for (TGroupTD* group : GroupTDList->Records())
      for (TClassTD* c : group->GetListClasses())
        if (TFacultyTD* f = c->GetFaculty(); f && f->GetOrderNo() >= 1)
          ++fGroupFaculty.at(std::size_t(group->GetOrderNo())).at(std::size_t(f->GetOrderNo()));

  ArrayGroupClash.clear();
  ArrayGroupClash = Array2DIntegerSetLength({}, G + M, G + M);
  for (int g1 = 1; g1 <= G + M; ++g1) {
    Cell(g1, g1) = xDoesClash;
    for (int g2 = g1 + 1; g2 <= G + M; ++g2) SetBoth(g1, g2, xdoesNotClash);
  }
  Shared(GroupNoFromTchr, TeacherTDList ? TeacherTDList->Count() : 0, xTeacherClash);
  Shared(GroupNoFromRm, RoomTDList ? RoomTDList->Count() : 0, xRoomClash);
  const int RC = RollClassTDList ? RollClassTDList->Count() : 0;
  for (int rc = 1; rc <= RC; ++rc) {
    const Array1DInteger& row = GroupNoFromRC.at(std::size_t(rc));
    for (int b1 = 1; b1 < row.at(0); ++b1)
      for (int b2 = b1 + 1; b2 <= row.at(0); ++b2) SetBoth(row.at(std::size_t(b1)), row.at(std::size_t(b2)), xDoesClash);
  }
  GetClashesFromBands();
  if (!fIncludeFaculties || F < 1) return;
  for (int m = 1; m < G; ++m)
    for (int c = m + 1; c <= G; ++c)
      for (int f = 1; f <= F && Cell(m, c) != xDoesClash; ++f) {
        const int a = fGroupFaculty.at(std::size_t(m)).at(std::size_t(f));
        const int b = fGroupFaculty.at(std::size_t(c)).at(std::size_t(f));
        const int n = fFacultyTeachers.at(std::size_t(f));
        if (n < a + b && n >= a && n >= b) SetBoth(m, c, xDoesClash);
      }
}

}  // namespace

void SetUpArrayGroupClash(bool IncludeFaculties) { TClashArrayBuild(IncludeFaculties).Run(); }
