#include "timetable/model/methods_predicates_td.h"

#include <QStringList>

#include "core/number_date_utils.h"
#include "core/str_helpers.h"
#include "core/text_utils.h"
#include "timetable/model/adjacent_allocation_td.h"
#include "timetable/model/band_td.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/day_td.h"
#include "timetable/model/faculty_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/meeting_td.h"
#include "timetable/model/methods_further_td.h"
#include "timetable/model/methods_lookups_td.h"
#include "timetable/model/methods_period_lookups_td.h"
#include "timetable/model/misc_td.h"
#include "timetable/model/module_choice.h"
#include "timetable/model/mrcg_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/period_yard_duty_session_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/same_teacher_td.h"
#include "timetable/model/teacher_td.h"
#include "timetable/model/yard_duty_session_td.h"
#include "timetable/model/yard_duty_td.h"

namespace {

template <class T>
bool Same(const T* a, const T* b) {
  return a && a == b;
}

template <class F>
bool AnyClass(F AWanted) {
  const TClassGroupTDList* classGroups = ClassGroupList();
  if (!classGroups) return false;
  for (const TClassGroupTD* classGroup : classGroups->Records())
    for (TClassTD* c : classGroup->_ListClasses)
      if (AWanted(c)) return true;
  return false;
}

TRollClassTD* RollClassOf(const TClassTD* AClass) {
  return AClass && AClass->fClassGroup ? AClass->fClassGroup->fRollClass : nullptr;
}

bool IfClassOfType(const QList<TClassTD*>& AList, QLatin1String AType) {
  for (const TClassTD* c : AList)
    if (c && c->TypeOfClass() == AType) return true;
  return false;
}

bool MoreThanOneSite() { return TMiscTD::NoSitesOf(GetMiscTD()) > 1; }

TYardDutyTD* DutyOf(const TTeacherTD* ATeacher, const TYardDutyAreaTD* AArea, const TYardDutySessionTD* ASession) {
  if (const TYardDutyTDList* duties = YardDutyList())
    for (TYardDutyTD* duty : *duties)
      if (duty->fTeacher == ATeacher && duty->fArea == AArea && duty->fYardDutySession == ASession) return duty;
  return nullptr;
}

// The timeline entries that are sessions before their own period, for periods the test accepts.
template <class F>
void WalkSessionsBefore(const TPeriodTD* APeriod, bool APreviousPeriod, F AVisit) {
  const TPeriodYardDutySessionTDList* timeline = PeriodYardDutySessionList();
  if (!timeline) return;
  const int orderNo = APeriod->GetOrderNo() - (APreviousPeriod ? 1 : 0);
  for (const TPeriodYardDutySessionTD* entry : *timeline) {
    const TYardDutySessionTD* session = entry->fYardDutySession;
    if (!session || !session->fPrecedes || !entry->fPeriod) continue;
    if (APreviousPeriod ? entry->fPeriod->GetOrderNo() == orderNo : entry->fPeriod == APeriod)
      if (AVisit(session)) return;
  }
}

bool AddSite(QList<int>& ASites, int ASite) {
  if (!ASites.contains(ASite)) ASites.append(ASite);
  return ASites.size() >= 2;
}

bool IsFirstPeriodOfDay(const TPeriodTD* APeriod) { return APeriod->GetPeriodNo() <= 1; }

}  // namespace

bool IfClassesSType(const QList<TClassTD*>& Alist) { return IfClassOfType(Alist, QLatin1String("S")); }

bool IfCoreClassInList(const QList<TClassTD*>& Alist) { return IfClassOfType(Alist, QLatin1String("C")); }

bool IfClassNameinClassList(const TClassNameTD* AClassName, const QList<TClassTD*>& AList) {
  for (const TClassTD* c : AList)
    if (c && Same<TClassNameTD>(c->fClassName, AClassName)) return true;
  return false;
}

bool IfClassNameinRollClass(const TClassNameTD* AClassName, const TRollClassTD* ARollClass) {
  return AnyClass([&](const TClassTD* c) {
    return Same<TRollClassTD>(RollClassOf(c), ARollClass) && Same<TClassNameTD>(c->fClassName, AClassName);
  });
}

bool IfRollClassInAnyMRCG(const TRollClassTD* ARollClass) {
  if (!MRCGTDList || !ARollClass) return false;
  for (const TMRCGTD* mrcg : MRCGTDList->Records())
    for (const TClassGroupTD* classGroup : mrcg->_ListClassGroups)
      if (classGroup->fRollClass == ARollClass) return true;
  return false;
}

bool IfRollClassInAnySameTeacher(const TRollClassTD* ARollClass) {
  if (!SameTeacherTDList || !ARollClass) return false;
  for (const TSameTeacherTD* set : SameTeacherTDList->Records())
    for (const TClassTD* c : set->_ListClasses)
      if (RollClassOf(c) == ARollClass) return true;
  return false;
}

bool IfRollClassInAnyAdjacentAllocation(const TRollClassTD* ARollClass) {
  if (!AdjacentAllocationTDList || !ARollClass) return false;
  for (const TAdjacentAllocationTD* rule : AdjacentAllocationTDList->Records())
    for (TGroupTD* group : rule->_ListGroups) {
      const TClassGroupTD* classGroup = group->ClassGroup();
      if (classGroup && classGroup->fRollClass == ARollClass) return true;
    }
  return false;
}

bool IfRollClassInAnyBand(const TRollClassTD* ARollClass) {
  const TBandTDList* bands = BandList();
  return ARollClass && bands && bands->BandFromRollClass(ARollClass);
}

bool IfRollClassInClassGroupList(const TRollClassTD* ARollClass, const QList<TClassGroupTD*>& AList) {
  for (const TClassGroupTD* classGroup : AList)
    if (classGroup && Same<TRollClassTD>(classGroup->fRollClass, ARollClass)) return true;
  return false;
}

bool IfRollClassCodeInGroup(const QString& ARollClassCode, TGroupTD* AGroup) {
  if (!AGroup) return false;
  for (const TClassGroupTD* classGroup : AGroup->GetListClassGroups())
    if (Str::SameTextLocale(TBaseName::CodeOf(classGroup->fRollClass), ARollClassCode)) return true;
  return false;
}

bool IfGroupInListClasses(const TGroupTD* AGroup, const QList<TClassTD*>& AList) {
  for (const TClassTD* c : AList)
    if (c && c->fClassGroup && Same<TGroupTD>(c->fClassGroup->fGroup, AGroup)) return true;
  return false;
}

bool IfGroupsAllocated() {
  if (const TGroupTDList* groups = GroupList())
    for (const TGroupTD* group : groups->Records())
      if (group->IfAllocated()) return true;
  return false;
}

bool IfFacultyInAnyFacultyGroup(const TFacultyTD* AFaculty) {
  if (!FacultyGroupTDList || !AFaculty) return false;
  for (const TFacultyGroupTD* facultyGroup : FacultyGroupTDList->Records())
    if (facultyGroup->_ListFaculties.Contains(AFaculty)) return true;
  return false;
}

bool IfFacultyInAnySameTeacher(const TFacultyTD* AFaculty) {
  if (!SameTeacherTDList || !AFaculty) return false;
  for (const TSameTeacherTD* set : SameTeacherTDList->Records())
    if (set->fFaculty == AFaculty) return true;
  return false;
}

bool IfFacultyTags() {
  return AnyClass([](const TClassTD* c) { return c->fFaculty != nullptr; });
}

bool IfFacultyTagged(const TFacultyTD* AFaculty) {
  return AnyClass([&](const TClassTD* c) { return Same<TFacultyTD>(c->fFaculty, AFaculty); });
}

bool IfTeacherInClassOfFaculty(const TTeacherTD* ATeacher, const TFacultyTD* AFaculty) {
  return AnyClass([&](const TClassTD* c) {
    return Same<TTeacherTD>(c->fTeacher, ATeacher) && c->fClassName &&
           Same<TFacultyTD>(c->fClassName->GetFaculty(), AFaculty);
  });
}

bool IfFacultyTeacherLoadLimits() {
  if (const TFacultyTDList* faculties = FacultyList())
    for (const TFacultyTD* faculty : faculties->Records())
      for (const TTeacherLoad* record : faculty->_ListTeacherLoads)
        if (record->fLoadLimitMax > 0) return true;
  return false;
}

bool IfTeacherAllocated(const TTeacherTD* ATeacher, const TPeriodTD* APeriod) {
  if (!ATeacher) return false;
  return WalkAllocatedClasses(
      APeriod, [&](TClassTD* c) { return c->TeacherFromPeriod(APeriod) == ATeacher; }, false,
      GroupMayHaveTeacher(ATeacher, true));
}

bool IfTeacherAtPeriodANonEdit(const TTeacherTD* ATeacher, const TPeriodTD* APeriod) {
  if (!ATeacher) return false;
  return WalkAllocatedClasses(
      APeriod,
      [&](TClassTD* c) { return c->fTeacher == ATeacher && c->ClassNameFromPeriod(APeriod) != ClssNmBlank; },
      false, GroupMayHaveTeacher(ATeacher, false));
}

bool IfTeacherFree(const TTeacherTD* ATeacher, const TPeriodTD* APeriod) {
  if (!ATeacher || PeriodUnavailableObjFromListAndPeriod(&ATeacher->_ListPeriodsUnavailable, APeriod)) return false;
  if (MeetingObjFromTeacherAndPeriod(ATeacher, APeriod)) return false;
  return !IfTeacherAllocated(ATeacher, APeriod);
}

bool IfRoomFree(const TRoomTD* ARoom, const TPeriodTD* APeriod) {
  if (!ARoom || PeriodUnavailableObjFromListAndPeriod(&ARoom->_ListPeriodsUnavailable, APeriod)) return false;
  return !WalkAllocatedClasses(
      APeriod, [&](TClassTD* c) { return c->RoomFromPeriod(APeriod) == ARoom; }, false, GroupMayHaveRoom(ARoom, true));
}

bool IfRoomClash(const TRoomTD* ARoom, const TPeriodTD* APeriod) {
  if (!ARoom) return false;
  int uses = 0;
  return WalkAllocatedClasses(
      APeriod, [&](TClassTD* c) { return c->RoomFromPeriod(APeriod) == ARoom && ++uses >= 2; }, false,
      GroupMayHaveRoom(ARoom, true));
}

bool IfRoomInOtherClassSameGroup(const TRoomTD* ARoom, const TClassTD* AClass) {
  TGroupTD* group = AClass && AClass->fClassGroup ? AClass->fClassGroup->fGroup : nullptr;
  if (!group) return false;
  for (const TClassTD* c : group->GetListClasses())
    if (c != AClass && c->fRoom == ARoom) return true;
  return false;
}

bool IfTeacherYardDutyForDay(const TTeacherTD* ATeacher, const TDayTD* ADay) {
  const TYardDutyTDList* duties = YardDutyList();
  if (!ATeacher || !ADay || !duties) return false;
  for (const TYardDutyTD* duty : *duties) {
    const TYardDutySessionTD* session = duty->fYardDutySession;
    if (duty->fTeacher == ATeacher && session && session->fPeriod && session->fPeriod->fDay == ADay) return true;
  }
  return false;
}

bool IfTeacherYardDutyBetweenLessons(const TTeacherTD* ATeacher, const TYardDutySessionTD* AYardDutySession) {
  const TPeriodTD* period = AYardDutySession ? AYardDutySession->fPeriod : nullptr;
  if (!ATeacher || !period) return false;
  const bool before = AYardDutySession->fPrecedes;
  if (before && period->GetPeriodNo() <= 1) return false;
  if (!before && period->GetPeriodNo() >= TDayTD::PeriodsOf(period->fDay)) return false;
  if (!ClassObjFromTeacherAndPeriod(ATeacher, period)) return false;
  const TPeriodTD* neighbour = PeriodTDObj(period->GetOrderNo() + (before ? -1 : 1));
  return neighbour && ClassObjFromTeacherAndPeriod(ATeacher, neighbour);
}

bool IfTeacherSiteClash(TTeacherTD* ATeacher, const TPeriodTD* APeriod, int ASiteNo) {
  if (!ATeacher || TMiscTD::NoSitesOf(MiscTD) <= 1) return false;
  for (const TPeriodSitesTD* entry : *ATeacher->GetListPeriodSites())
    if (entry->fPeriod == APeriod && (!entry->_ListSites.contains(ASiteNo) || entry->_ListSites.size() > 1))
      return true;
  return false;
}

bool IfYardDutySiteClash(const TTeacherTD* ATeacher, const TPeriodTD* APeriod) {
  if (!ATeacher || !APeriod || !MoreThanOneSite() || !YardDutyAreaTDList) return false;
  QList<int> sites;
  bool clash = false;
  auto scan = [&](const TYardDutySessionTD* session) {
    for (const TYardDutyAreaTD* area : YardDutyAreaTDList->Records())
      if (DutyOf(ATeacher, area, session) && AddSite(sites, area->fSiteNo)) return clash = true;
    return false;
  };
  const TPeriodYardDutySessionTDList* timeline = PeriodYardDutySessionList();
  if (timeline)
    for (const TPeriodYardDutySessionTD* entry : *timeline)
      if (entry->fYardDutySession && entry->fPeriod == APeriod && scan(entry->fYardDutySession)) return true;
  if (!APeriod->GetSiteMove() && !IsFirstPeriodOfDay(APeriod)) WalkSessionsBefore(APeriod, true, scan);
  return clash;
}

bool IfMeetingSiteClash(const TMeetingTD* AMeeting, const TPeriodTD* APeriod, QStringList* sl2) {
  if (!AMeeting || !APeriod || !MoreThanOneSite()) return false;
  const QString meeting = AMeeting->NameListFormat();
  const QList<TTeacherTD*> teachers = AMeeting->_ListTeachers.ItemList();
  QList<int> sites;
  QString pending;
  bool clash = false;
  auto note = [&](const QString& AHeading, const QString& ALine, bool AWithPending) {
    slAdd(*sl2, AHeading, false);
    if (AWithPending && !pending.isEmpty()) {
      sl2->append(pending);
      pending.clear();
    }
    sl2->append(ALine);
  };
  // Yard duties of the meeting's teachers in the sessions before a period; true ends the test.
  auto scanDuties = [&](const TYardDutySessionTD* session, bool ASucceeding) {
    if (ASucceeding) sites.clear();
    if (!YardDutyAreaTDList) return false;
    for (const TYardDutyAreaTD* area : YardDutyAreaTDList->Records())
      for (const TTeacherTD* teacher : teachers) {
        if (!DutyOf(teacher, area, session)) continue;
        const bool two = AddSite(sites, area->fSiteNo);
        const QString site = QString::number(area->fSiteNo);
        const QString name = teacher->NameFormatFull();
        if (!two) {
          if (sl2 && sites.size() == 1)
            pending = ASucceeding ? "  Teacher: " + name + ", Area: " + area->NameListFormat() + ", Site No: " + site
                                  : "Teacher: " + name + " Area: " + area->NameListFormat() + ", Site No: " + site;
          continue;
        }
        clash = true;
        if (!sl2) return true;
        const QString line = "Teacher: " + name + " Area: " + area->NameListFormat() + ", Site No: " + site;
        if (ASucceeding)
          note("Meeting: " + meeting + " has teachers at different yard duty area sites immediately succeeding period.",
               line, true);
        else
          note("Meeting: " + meeting +
                   " has one or more teachers at different yard duty area sites immediately preceding period.",
               line, false);
      }
    return false;
  };
  bool stop = false;
  WalkSessionsBefore(APeriod, false, [&](const TYardDutySessionTD* session) { return stop = scanDuties(session, false); });
  if (stop) return true;
  if (!APeriod->GetSiteMove() && !IsFirstPeriodOfDay(APeriod)) {
    WalkSessionsBefore(APeriod, true, [&](const TYardDutySessionTD* session) { return stop = scanDuties(session, true); });
    if (stop) return true;
  }
  if (APeriod->GetSiteMove()) return clash;
  const TPeriodYardDutySessionTDList* timeline = PeriodYardDutySessionTDList;
  if (ProjectModule() == TD) timeline = PeriodYardDutySessionList();
  if (!timeline) return clash;
  const int orderNo = APeriod->GetOrderNo();
  for (const TPeriodYardDutySessionTD* entry : *timeline) {
    const TPeriodTD* period = entry->fPeriod;
    if (!period) continue;
    const bool previous = !IsFirstPeriodOfDay(APeriod) && period->GetOrderNo() == orderNo - 1;
    const bool next = period->GetOrderNo() == orderNo + 1 && !period->GetSiteMove() && period->fDay == APeriod->fDay;
    if (!previous && !next) continue;
    sites.clear();
    for (const TTeacherTD* teacher : teachers) {
      TClassTD* c = ClassObjFromTeacherAndPeriod(teacher, period);
      if (!c) continue;
      const bool two = AddSite(sites, c->GetSiteNo());
      const QString line = "  Teacher: " + teacher->NameFormatFull() + ", Class: " +
                           TClassNameTD::NameListFormatOf(c->fClassName) + ", Site: " + QString::number(c->GetSiteNo());
      if (!two) {
        if (sl2 && sites.size() == 1) pending = line;
        continue;
      }
      clash = true;
      if (!sl2) return true;
      note("Meeting: " + meeting + " assigned " + APeriod->DayAndPeriodNameListFormat() +
               " has teachers taking lessons at different sites in adjacent period " +
               period->DayAndPeriodNameListFormat(),
           line, true);
    }
  }
  return clash;
}

bool IfInsufficientTeachersInFacultiesForTwoGroups(TGroupTD* AGroup1, TGroupTD* AGroup2, const TFacultyTD* AFaculty1,
                                                   const TFacultyTD* AFaculty2) {
  auto classes = [&](const TFacultyTD* faculty) {
    return AGroup1->NoClassesinFaculty(faculty) + AGroup2->NoClassesinFaculty(faculty);
  };
  if (AFaculty1 && AFaculty2 && AFaculty1 != AFaculty2) {
    const int shared = NoSameTeachersInTwoLists(AFaculty1->_ListTeachers.ItemList(), AFaculty2->_ListTeachers.ItemList());
    return AFaculty1->_ListTeachers.Count() + AFaculty2->_ListTeachers.Count() - shared <
           classes(AFaculty1) + classes(AFaculty2);
  }
  const TFacultyTD* faculty = AFaculty1 ? AFaculty1 : AFaculty2;
  return faculty && faculty->_ListTeachers.Count() < classes(faculty);
}

bool IfTwoGroupsClashByFaculty(TGroupTD* AGroup1, TGroupTD* AGroup2) {
  if (!AGroup1 || !AGroup2) return false;
  const QList<TFacultyTD*> faculties1 = AGroup1->GetListFaculties();
  const QList<TFacultyTD*> faculties2 = AGroup2->GetListFaculties();
  for (const TFacultyTD* faculty1 : faculties1)
    for (const TFacultyTD* faculty2 : faculties2)
      if (IfInsufficientTeachersInFacultiesForTwoGroups(AGroup1, AGroup2, faculty1, faculty2)) return true;
  return false;
}

bool TestLoadsForTeacherFromFaculty(const TTeacherTD* ATeacher, const TFacultyTD* AFaculty, int Amount) {
  if (!ATeacher || !AFaculty || !AFaculty->_ListTeachers.Contains(ATeacher)) return false;
  if (const TTeacherLoad* record = AFaculty->FindTeacherLoad(ATeacher))
    return record->fLoadLimitMax >= Amount && Amount >= record->fLoadLimitMin;
  return AFaculty->fLoadLimit >= 1 && AFaculty->fLoadLimit >= Amount;
}

bool IfFacultyLimitExceeded(const TTeacherTD* ATeacher) {
  const TFacultyTDList* faculties = FacultyList();
  if (!ATeacher || !faculties) return false;
  for (const TFacultyTD* faculty : faculties->Records()) {
    // Without a record of its own a teacher of the faculty has the faculty's limits.
    const TTeacherLoad* record = faculty->FindTeacherLoad(ATeacher);
    if (!record && !faculty->_ListTeachers.Contains(ATeacher)) continue;
    const int maximum = record ? record->fLoadLimitMax : faculty->fLoadLimit;
    const int minimum = record ? record->fLoadLimitMin : 0;
    if (maximum < 1 && minimum <= 0) continue;
    const int load = record ? record->GetLoad() : TeacherLoadInFaculty(ATeacher, faculty);
    if (maximum < 1 ? load < minimum : load > maximum) return true;
  }
  return false;
}

QString FacultyLoadException(const TFacultyTD* AFaculty) {
  QStringList parts;
  if (AFaculty)
    for (const TTeacherLoad* record : AFaculty->_ListTeacherLoads) {
      const QString code = TBaseName::CodeOf(record->fTeacher);
      if (record->fLoadLimitMax > 0 && record->fLoadLimitMax != AFaculty->fLoadLimit)
        parts.append(code + " (Max " + DecimalWrite(record->fLoadLimitMax) + ")");
      if (record->fLoadLimitMin >= 1) parts.append(code + " (Min " + DecimalWrite(record->fLoadLimitMin) + ")");
    }
  return parts.join(QStringLiteral(", "));
}

bool IfPeriodsIndexedForBlocks() {
  const TRollClassTDList* rollClasses = RollClassList();
  if (!rollClasses || rollClasses->Count() == 0) return false;
  const TRollClassTD* first = RollClassTDObj(1);
  if (!first) return false;
  int allocations = 0;
  for (int block = 1; block <= first->GetBlocks(); ++block)
    if (const TGroupTD* group = GroupObjFromRollClassAndBlockNo(first, block))
      allocations += group->_ListPeriodsAllocated.Count();
  if (allocations == 0) return false;
  if (const TPeriodTDList* periods = PeriodList())
    for (const TPeriodTD* period : periods->Records())
      if (period->GetPeriodIndex() != period->GetOrderNo()) return true;
  return false;
}
