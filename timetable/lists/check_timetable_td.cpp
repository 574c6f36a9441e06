#include "timetable/lists/check_timetable_td.h"

#include <QList>
#include <QString>
#include <functional>
#include <set>
#include <utility>

#include "core/grid_utils.h"
#include "platform/grid/adv_string_grid.h"
#include "timetable/lists/allocation_grids_td_internal.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/day_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/meeting_td.h"
#include "timetable/model/methods_counts_td.h"
#include "timetable/model/methods_lookups_td.h"
#include "timetable/model/methods_period_lookups_td.h"
#include "timetable/model/methods_predicates_td.h"
#include "timetable/model/misc_td.h"
#include "timetable/model/period_lookup_index_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/reg_t.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/rur_td.h"
#include "timetable/model/teacher_td.h"

namespace {

using namespace AllocationGridsTD;

QString ClassText(TClassTD* AClass, const TPeriodTD* APeriod) {
  const TClassGroupTD* cg = AClass->GetClassGroup();
  return TBaseName::CodeOf(cg ? cg->GetRollClass() : nullptr) + ' ' + ListFormat(AClass->ClassNameFromPeriod(APeriod));
}

// The class of the lower class group (order number, then block number, then class row) first.
bool ClassBefore(TClassTD* C1, TClassTD* C2) {
  auto key = [](TClassTD* c) {
    const TClassGroupTD* cg = c->GetClassGroup();
    return std::make_tuple(cg ? cg->GetOrderNo() : 0, cg ? cg->fBlockNo : 0, c->GetClassRow());
  };
  return !(key(C2) < key(C1));
}

QString RoomEnding(const TRoomTD* ARoom) {
  return ARoom ? ", has been assigned Room " + ARoom->NameListFormat() + " which is not in the RUR"
               : QStringLiteral(", has not been roomed");
}

bool InAnyRoomList(const QList<TRURTD*>& ARURs, const TRoomTD* ARoom) {
  if (!ARoom) return false;
  for (const TRURTD* rur : ARURs)
    if (rur->_ListRooms.Contains(ARoom)) return true;
  return false;
}

class TCheckReport {
public:
  explicit TCheckReport(TAdvStringGrid* asg) : fAsg(asg) {}

  void Write(const TPeriodTD* APeriod, const QString& AType, const QString& AName, const QString& ADetails) {
    if (RegT && RegT->fTPCheckTimetableExclDuplicates && !fWritten.insert({AType, {AName, ADetails}}).second) return;
    sgRowCountCheck(fAsg, ++fRows);
    fAsg->SetRows(fRows, {QString::number(fRows), ListFormat(APeriod->fDay), APeriod->NameListFormat(), AType, AName, ADetails});
  }
  int Rows() const { return fRows; }

private:
  TAdvStringGrid* fAsg;
  int fRows = 0;
  std::set<std::pair<QString, std::pair<QString, QString>>> fWritten;  // type, name and details of each row
};

// The groups allocated in the period, in list order: from the period index where it serves.
QList<TGroupTD*> GroupsIn(const TPeriodTD* APeriod) {
  if (GroupTDList && GroupList() == GroupTDList && PeriodLookupIndex::Serves(APeriod))
    return PeriodLookupIndex::GroupsAt(APeriod);
  QList<TGroupTD*> allocated;
  if (GroupTDList)
    for (TGroupTD* group : GroupTDList->Records())
      if (group->IfPeriodAllocated(APeriod)) allocated << group;
  return allocated;
}

// Every class allocated in the period, group by group, class group by class group.
void ForClassesIn(const TPeriodTD* APeriod, const std::function<void(TClassTD*)>& AVisit) {
  for (TGroupTD* group : GroupsIn(APeriod)) {
    for (TClassGroupTD* cg : group->GetListClassGroups())
      for (TClassTD* c : cg->ListClasses()) AVisit(c);
  }
}

bool SharedCheck(TClassTD* C1, TClassTD* C2, bool (TClassTD::*AShareAll)() const, bool ASame) {
  if (!(RegT && RegT->fTPCheckTimetableExclSharedTeachersAndRooms)) return true;
  const TClassGroupTD* g1 = C1->GetClassGroup();
  const TClassGroupTD* g2 = C2->GetClassGroup();
  const bool together = g1 == g2 || (g1 && g2 && g1->GetMRCG() && g1->GetMRCG() == g2->GetMRCG());
  return !(together && (C1->*AShareAll)() && (C2->*AShareAll)() && ASame);
}

void Clashes(TCheckReport& AReport, TPeriodTD* P) {
  const QList<TGroupTD*> groups = GroupsIn(P);
  // Each group's classes with what they have in the period, looked up once.
  struct TAtPeriod {
    TClassTD* c;
    bool named;
    TTeacherTD* teacher;
    TRoomTD* room;
    QString text = {};  // ClassText, made when a clash first names the class
  };
  QList<QList<TAtPeriod>> classes;
  for (TGroupTD* group : groups) {
    QList<TAtPeriod>& of = classes.emplace_back();
    for (TClassGroupTD* cg : group->GetListClassGroups())
      for (TClassTD* c : cg->ListClasses())
        of.append({c, Real(c->ClassNameFromPeriod(P), ClssNmBlank), c->TeacherFromPeriod(P), c->RoomFromPeriod(P)});
  }
  const auto textOf = [P](TAtPeriod& AClass) -> const QString& {
    if (AClass.text.isEmpty()) AClass.text = ClassText(AClass.c, P);
    return AClass.text;
  };
  const auto pairText = [&](TAtPeriod& a, TAtPeriod& b) {
    return ClassBefore(a.c, b.c) ? textOf(a) + " & " + textOf(b) : textOf(b) + " & " + textOf(a);
  };
  for (int g1 = 0; g1 < groups.size(); ++g1)
    for (int g2 = 0; g2 < groups.size(); ++g2) {
      if (groups[g2]->GetOrderNo() < groups[g1]->GetOrderNo()) continue;
      for (TAtPeriod& a : classes[g1])
        for (TAtPeriod& b : classes[g2]) {
          if (a.c == b.c || !a.named || !b.named) continue;
          TTeacherTD* T1 = a.teacher;
          TTeacherTD* T2 = b.teacher;
          TRoomTD* R1 = a.room;
          TRoomTD* R2 = b.room;
          const bool sameTeacher = T1 == T2 && Real(T1, TchrBlank);
          const bool sameRoom = R1 == R2 && Real(R1, RmBlank);
          if (!sameTeacher && !sameRoom) continue;
          if (!SharedCheck(a.c, b.c, &TClassTD::TeacherShareAll, T1 == T2) ||
              !SharedCheck(a.c, b.c, &TClassTD::RoomShareAll, R1 == R2))
            continue;
          if (sameTeacher) AReport.Write(P, "Teacher", ListFormat(T1), pairText(a, b));
          if (sameRoom) AReport.Write(P, "Room", ListFormat(R1), pairText(a, b));
        }
    }
}

void SiteMoves(TCheckReport& AReport, TPeriodTD* P) {
  ForClassesIn(P, [&](TClassTD* c) {
    if (!Real(c->ClassNameFromPeriod(P), ClssNmBlank)) return;
    TTeacherTD* T = c->TeacherFromPeriod(P);
    TRoomTD* R = c->RoomFromPeriod(P);
    if (!R || !T || P->GetSiteMove() || P->GetPeriodNo() < 2) return;
    TPeriodTD* before = PeriodList()->ItemFromNumber(P->GetOrderNo() - 1);
    TClassTD* previous = before ? ClassObjFromTeacherAndPeriod(T, before) : nullptr;
    TRoomTD* room = previous ? previous->RoomFromPeriod(before) : nullptr;
    if (!room || room->GetSiteNo() == R->GetSiteNo()) return;
    const int a = std::min(room->GetSiteNo(), R->GetSiteNo()), b = std::max(room->GetSiteNo(), R->GetSiteNo());
    AReport.Write(P, "Moving", ListFormat(T), "Between Sites " + QString::number(a) + " and " + QString::number(b));
  });
}

void Missing(TCheckReport& AReport, TPeriodTD* P) {
  ForClassesIn(P, [&](TClassTD* c) {
    if (!Real(c->ClassNameFromPeriod(P), ClssNmBlank)) return;
    if (!Real(c->TeacherFromPeriod(P), TchrBlank)) AReport.Write(P, "No Teacher", QString(), ClassText(c, P));
    if (!Real(c->RoomFromPeriod(P), RmBlank)) AReport.Write(P, "No Room", QString(), ClassText(c, P));
  });
}

void Availability(TCheckReport& AReport, TPeriodTD* P, bool ASites) {
  ForClassesIn(P, [&](TClassTD* c) {
    if (!Real(c->ClassNameFromPeriod(P), ClssNmBlank)) return;
    TTeacherTD* T = c->TeacherFromPeriod(P);
    TRoomTD* R = c->RoomFromPeriod(P);
    if (Real(T, TchrBlank)) {
      if (TPeriodUnavailableTD* u = UnavailableIn(*T->GetListPeriodsUnavailable(), P))
        AReport.Write(P, "Teacher", ListFormat(T), "Class when " + u->AvailabilityStr());
      if (TMeetingTD* meeting = MeetingObjFromTeacherAndPeriod(T, P))
        AReport.Write(P, "Teacher", ListFormat(T), "Class when at Meeting " + meeting->NameListFormat());
    }
    if (Real(R, RmBlank)) {
      if (TPeriodUnavailableTD* u = UnavailableIn(R->_ListPeriodsUnavailable, P))
        AReport.Write(P, "Room", ListFormat(R), "Class when " + u->AvailabilityStr());
      const int deficit = c->GetNoStudentsTimetabledLesson() - R->GetSeats();
      if (R->GetSeats() > 0 && deficit >= 1)
        AReport.Write(P, "Seat deficit: " + QString::number(deficit), ListFormat(R), ClassText(c, P));
    }
  });
  if (ASites && MeetingTDList && MeetingTDList->Count() > 0)
    for (TMeetingTD* meeting : MeetingTDList->Records())
      if (meeting->GetPeriod() == P && IfMeetingSiteClash(meeting, P, nullptr))
        AReport.Write(P, "Moving", meeting->NameListFormat(),
                      "Meeting: Teachers at different sites at adjacent yard duty sessions or periods");
  if (!TeacherTDList) return;
  for (TTeacherTD* t : TeacherTDList->Records()) {
    TPeriodUnavailableTD* u = UnavailableIn(*t->GetListPeriodsUnavailable(), P);
    TMeetingTD* meeting = u ? MeetingObjFromTeacherAndPeriod(t, P) : nullptr;
    if (meeting)
      AReport.Write(P, "Teacher", t->NameListFormat(),
                    "Meeting " + meeting->NameListFormat() + " when " + u->AvailabilityStr());
  }
  if (ASites)
    for (TTeacherTD* t : TeacherTDList->Records())
      if (IfYardDutySiteClash(t, P))
        AReport.Write(P, "Moving", t->NameListFormat(), "Teacher at different sites at adjacent yard duty sessions");
}

void RURsOfClasses(TCheckReport& AReport, TPeriodTD* P) {
  ForClassesIn(P, [&](TClassTD* c) {
    TTeacherTD* T = c->TeacherFromPeriod(P);
    TRoomTD* R = c->RoomFromPeriod(P);
    if (T) {
      const QList<TRURTD*> rurs = RURListFromTeacher(T);
      if (!rurs.isEmpty() && !InAnyRoomList(rurs, R))
        AReport.Write(P, "RUR (Teacher)", ListFormat(T),
                      "Teacher is in a RUR (" + rurs.first()->GetName() + ") and this lesson, " + ClassText(c, P) +
                          RoomEnding(R));
    }
    if (TClassNameTD* name = c->GetClassName()) {
      const QList<TRURTD*> rurs = RURListFromClassName(name);
      if (!rurs.isEmpty() && !InAnyRoomList(rurs, R))
        AReport.Write(P, "RUR (Class)", ListFormat(name),
                      "Class is in a RUR (" + rurs.first()->GetName() + ") and this lesson, " + ClassText(c, P) +
                          RoomEnding(R));
    }
  });
}

void RURCounts(TCheckReport& AReport, TPeriodTD* P) {
  for (TRURTD* rur : RURTDList->Records()) {
    const int n = rur->TeacherType() ? NoPeriodsAllocatedFromPeriodAndTeacherList(P, rur->_ListTeachers.ItemList())
                                     : NoPeriodsAllocatedFromPeriodAndClassNameTList(P, rur->_ListClassNames.ItemList());
    if (rur->_ListRooms.Count() < n)
      AReport.Write(P, "Room Usage", rur->GetName(),
                    QString::number(n) + " Classes for, " + QString::number(rur->_ListRooms.Count()) + " Rooms");
  }
}

}  // namespace

void ListTPCheckTimetable(TAdvStringGrid* asg) {
  if (!asg) return;
  sgClear(asg);
  sgGridHeadings({"No", "Day", "Period", "Type", "Name", "Details"}, asg);
  TCheckReport report(asg);
  QList<TPeriodTD*> periods;
  if (PeriodList())
    for (TPeriodTD* period : PeriodList()->Records()) periods << period;
  const bool sites = TMiscTD::NoSitesOf(GetMiscTD()) > 1;
  for (TPeriodTD* P : periods) Clashes(report, P);
  if (sites)
    for (TPeriodTD* P : periods) SiteMoves(report, P);
  for (TPeriodTD* P : periods) Missing(report, P);
  for (TPeriodTD* P : periods) Availability(report, P, sites);
  if (RURTDList && RURTDList->Count() > 0) {
    for (TPeriodTD* P : periods) RURsOfClasses(report, P);
    for (TPeriodTD* P : periods) RURCounts(report, P);
  }
  if (report.Rows() == 0) {
    sgNilData(asg, "There is no data applicable to this display.");
    return;
  }
  sgFormatListing(asg, report.Rows(), 1, 1);
}
