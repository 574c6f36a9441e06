// Whether the hole a repair leaves in a full resource can be filled by another of its groups.
#include "timetable/allocation/engine_cells.h"
#include "timetable/allocation/put_back.h"
#include "timetable/allocation/repair_frame.h"
#include "timetable/analysis/group_tables.h"
#include "timetable/analysis/match_tables.h"
#include "timetable/analysis/school_facts.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/meeting_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/teacher_td.h"

namespace FirstGeneration {

using namespace repair;

namespace {

// True when nothing is counted for resource n at period p and its lot is used up. With an active
// lot of 5, a maximum of 5 and a count of 0 it holds; a count of 1, or an active lot of 0, makes
// it false.
bool FullAt(const Array2DInteger& counts, const Array1DInteger& lotAct, const Array1DInteger& lotMax, int n, int p) {
  return At(counts, n, p) == 0 && At(lotAct, n) > 0 && At(lotAct, n) >= At(lotMax, n);
}

// The resource is not used by GrpNoNew.
bool NotInGroup(int GrpNoNew, int TheNo, AllocateType TheType) {
  const int G = NoGroupsTD();
  // With no incoming group nothing reuses the resource, so canCoverIt goes on to look for a cover.
  if (GrpNoNew < 1) return true;
  if (GrpNoNew > G) {
    // Numbers above G are meetings, which bring teachers only, so a room or roll class is never
    // reused by one.
    if (TheType != teacherA) return true;
    for (TTeacherTD* t : MeetingNo(GrpNoNew - G)->_ListTeachers)
      if (t && t->GetOrderNo() == TheNo) return false;
    return true;
  }
  for (TClassTD* c : GroupNo(GrpNoNew)->GetListClasses())
    if (ClassOf(c, TheType, TheNo)) return false;
  return true;
}

}  // namespace

// Tells whether GrpNo can leave PrdNo without leaving a hole in a full teacher, room or roll
// class. A resource that is not full, or that GrpNoNew uses itself, needs no cover; for the others
// IsTeachRoomRCThere looks for another group. GrpNoNew 0 means that no group comes in.
bool TInfeasibilityRepair::canCoverIt(int GrpNo, int PrdNo, int GrpNoNew, bool Double) {
  const int G = NoGroupsTD(), P = NoPeriodsTD();
  if (GrpNo > G) {
    if (Double) return false;
    // A meeting tests its teachers only.
    for (TTeacherTD* t : MeetingNo(GrpNo - G)->_ListTeachers) {
      if (!t || t->GetOrderNo() < 1) continue;
      const int n = t->GetOrderNo();
      if (At(TheCells.TResourcePeriod, n, PrdNo) == 0 && At(TheCells.TLotAct, n) >= At(TheCells.TLotMax, n) &&
          !IsTeachRoomRCThere(GrpNo, PrdNo, n, GrpNoNew, false, teacherA))
        return false;
    }
    return true;
  }
  bool answer = true;
  for (TClassTD* c : GroupNo(GrpNo)->GetListClasses()) {
    if (TTeacherTD* t = OwnTeacher(c)) {
      const int n = t->GetOrderNo();
      if (FullAt(TheCells.TResourcePeriod, TheCells.TLotAct, TheCells.TLotMax, n, PrdNo) && NotInGroup(GrpNoNew, n, teacherA))
        answer = IsTeachRoomRCThere(GrpNo, PrdNo, n, GrpNoNew, Double, teacherA);
    }
    // Stop at the first resource without a cover, because the next test would overwrite the failed
    // answer.
    if (!answer) break;
    if (TRoomTD* r = OwnRoom(c)) {
      const int n = r->GetOrderNo();
      if (FullAt(TheCells.RResourcePeriod, TheCells.RLotAct, TheCells.RLotMax, n, PrdNo) && NotInGroup(GrpNoNew, n, roomA))
        answer = IsTeachRoomRCThere(GrpNo, PrdNo, n, GrpNoNew, Double, roomA);
    }
    if (!answer) break;
    TClassGroupTD* cg = c->GetClassGroup();
    const int rc = cg && cg->GetRollClass() ? cg->GetRollClass()->GetOrderNo() : 0;
    if (rc > 0 && FullAt(TheCells.RCResourcePeriod, TheCells.RCLotAct, TheCells.RCLotMax, rc, PrdNo) && NotInGroup(GrpNoNew, rc, rClassA))
      answer = IsTeachRoomRCThere(GrpNo, PrdNo, rc, GrpNoNew, Double, rClassA);
    if (!answer) break;
  }
  // Leaving a whole double also empties its other half, so the paired period is tested too. For
  // PrdNo 2 as the second half of a pair, period 1 is tested when GrpNo sits there. Double is
  // passed as false, which keeps the recursion one level deep.
  if (Double && answer) {
    if (ColumnDouble(PrdNo) && Placed(GrpNo, PrdNo - 1)) answer = canCoverIt(GrpNo, PrdNo - 1, GrpNoNew, false);
    if (answer && PrdNo < P && ColumnDouble(PrdNo + 1) && Placed(GrpNo, PrdNo + 1))
      answer = canCoverIt(GrpNo, PrdNo + 1, GrpNoNew, false);
  }
  return answer;
}

// Searches the resource's other groups for one that could take the hole left by GrpNo. For a
// single period the first fit is enough. For a double, one group able to take PrdNo - 1 and PrdNo
// as a pair is enough; otherwise each of the two periods needs two fitting groups.
bool TInfeasibilityRepair::IsTeachRoomRCThere(int GrpNo, int PrdNo, int TheNo, int GrpNoNew, bool Duble,
                                              AllocateType TheType) {
  const int d = Duble ? 1 : 0, G = NoGroupsTD(), P = NoPeriodsTD();
  const int blocks = Blocks(TheType, TheNo);
  bool answer = false;
  for (int k = 1; k <= 1 + d; ++k) {
    int m = 0;
    answer = false;
    for (int b = 1; b <= blocks && !answer; ++b) {
      const int g = GroupOfBlock(TheType, TheNo, b);
      if (g < 1 || g == GrpNo || g > G) continue;
      // The incoming group will sit in the same period, so a group that clashes with it cannot be
      // the cover.
      if (GrpNoNew != 0 && g != GrpNoNew && SchoolFacts::Clash(At(ArrayGroupClash, g, GrpNoNew))) continue;
      // The group must have more than d periods left: one for a single, two for a double. Failing
      // that, a group with a double left still counts when its lesson in the paired column lets it
      // complete a pair.
      bool qualifies = At(TheCells.PeriodsRemForGrp, g) > d && Singles(g);
      if (!qualifies && k == 1 && At(TheCells.DoublesRemForGrp, g) > 0)
        qualifies = (ColumnDouble(PrdNo) && Placed(g, PrdNo - 1)) ||
                    (PrdNo < P && ColumnDouble(PrdNo + 1) && Placed(g, PrdNo + 1));
      if (!qualifies) continue;
      const bool withDouble = d == 1 && k == 1 && At(TheCells.DoublesRemForGrp, g) > 0;
      bool took = false;
      for (TClassTD* c : GroupNo(g)->GetListClasses()) {
        if (!ClassOf(c, TheType, TheNo)) continue;
        // The first round (k = 1) looks at PrdNo and the second at PrdNo - 1. A double is tried on
        // both periods at once, so it belongs to the first round only.
        if (withDouble)
          took = canReplace(g, PrdNo, GrpNo, 0) == 0 && canReplace(g, PrdNo - 1, GrpNo, 0) == 0;
        else
          took = canReplace(g, PrdNo - k + 1, GrpNo, 0) == 0;
        if (took) break;
      }
      if (!took) continue;
      if (d == 0 || withDouble) return true;
      if (++m >= 2) answer = true;
    }
    if (!answer) return false;
    if (k == 1 && d == 1) answer = false;
  }
  return answer;
}

}  // namespace FirstGeneration
