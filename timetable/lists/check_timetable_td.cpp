#include "timetable/lists/check_timetable_td.h"

#include <QList>
#include <algorithm>
#include <array>
#include <tuple>
#include <vector>
#include <QString>
#include <iterator>
#include <set>
#include <unordered_map>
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

QString ClassText(TClassTD* AClass, TClassNameTD* AName) {
  const TClassGroupTD* cg = AClass->GetClassGroup();
  return TBaseName::CodeOf(cg ? cg->GetRollClass() : nullptr) + ' ' + ListFormat(AName);
}

// A class's place in a clash's text: the lower class group (order number, then block number, then class
// row) first.
std::tuple<int, int, int> ClassOrder(TClassTD* AClass) {
  const TClassGroupTD* cg = AClass->GetClassGroup();
  return std::make_tuple(cg ? cg->GetOrderNo() : 0, cg ? cg->fBlockNo : 0, AClass->GetClassRow());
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
    if (APeriod != fPeriod) {  // a check writes a period's rows one after the other
      fPeriod = APeriod;
      fDay = ListFormat(APeriod->fDay);
      fPeriodName = APeriod->NameListFormat();
    }
    fColumns[0].push_back(fDay);
    fColumns[1].push_back(fPeriodName);
    fColumns[2].push_back(AType);
    fColumns[3].push_back(AName);
    fColumns[4].push_back(ADetails);
  }
  int Rows() const { return int(fColumns[0].size()); }
  // Room for ARows more rows, the columns still growing by doubling.
  void Reserve(size_t ARows) {
    for (std::vector<QString>& column : fColumns)
      if (column.capacity() < column.size() + ARows)
        column.reserve(std::max(column.size() + ARows, 2 * column.capacity()));
  }

  // The list format of a teacher or room, made once for the report.
  template <typename T>
  const QString& NameOf(const T* AItem) {
    auto [at, made] = fNames.try_emplace(AItem);
    if (made) at->second = ListFormat(AItem);
    return at->second;
  }

  // The rows written below the headings, the grid grown once and each column taken whole.
  void Flush() {
    sgRowCountCheck(fAsg, Rows());
    std::vector<QString> column;
    for (int col = 0; col < 6; ++col) {
      column.clear();
      column.reserve(size_t(Rows()) + 1);
      column.push_back(fAsg->CellRef(col, 0));
      if (col == 0)
        for (int row = 0; row < Rows(); ++row) column.push_back(QString::number(row + 1));
      else
        std::move(fColumns[size_t(col - 1)].begin(), fColumns[size_t(col - 1)].end(), std::back_inserter(column));
      fAsg->TakeColTexts(col, column);
    }
  }

private:
  TAdvStringGrid* fAsg;
  std::array<std::vector<QString>, 5> fColumns;  // day, period, type, name and details of each row
  const TPeriodTD* fPeriod = nullptr;
  QString fDay, fPeriodName;  // of fPeriod
  std::set<std::pair<QString, std::pair<QString, QString>>> fWritten;  // type, name and details of each row
  std::unordered_map<const void*, QString> fNames;                     // NameOf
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

// A class allocated in the period with what it has there.
struct TAtPeriod {
  TClassTD* c;
  TClassNameTD* name;
  bool named;
  TTeacherTD* teacher;
  TRoomTD* room;
  std::tuple<int, int, int> order;  // ClassOrder
  QString text = {};                // ClassText, made when a row first names the class
};

// The period's groups and each group's classes, class group by class group, looked up once for every check.
struct TPeriodClasses {
  TPeriodTD* period = nullptr;
  QList<TGroupTD*> groups;
  std::vector<std::vector<TAtPeriod>> classes;  // of each group

  explicit TPeriodClasses(TPeriodTD* P) : period(P), groups(GroupsIn(P)) {
    classes.reserve(size_t(groups.size()));
    for (TGroupTD* group : groups) {
      std::vector<TAtPeriod>& of = classes.emplace_back();
      for (TClassGroupTD* cg : group->GetListClassGroups())
        for (TClassTD* c : cg->ListClasses()) {
          TClassNameTD* name = c->ClassNameFromPeriod(P);
          of.push_back(
              {c, name, Real(name, ClssNmBlank), c->TeacherFromPeriod(P), c->RoomFromPeriod(P), ClassOrder(c)});
        }
    }
  }
  const QString& TextOf(TAtPeriod& AClass) const {
    if (AClass.text.isEmpty()) AClass.text = ClassText(AClass.c, AClass.name);
    return AClass.text;
  }
  // Every class, group by group.
  template <typename F>
  void ForClasses(F&& AVisit) {
    for (std::vector<TAtPeriod>& of : classes)
      for (TAtPeriod& a : of) AVisit(a);
  }
};

bool SharedCheck(TClassTD* C1, TClassTD* C2, bool (TClassTD::*AShareAll)() const, bool ASame) {
  if (!(RegT && RegT->fTPCheckTimetableExclSharedTeachersAndRooms)) return true;
  const TClassGroupTD* g1 = C1->GetClassGroup();
  const TClassGroupTD* g2 = C2->GetClassGroup();
  const bool together = g1 == g2 || (g1 && g2 && g1->GetMRCG() && g1->GetMRCG() == g2->GetMRCG());
  return !(together && (C1->*AShareAll)() && (C2->*AShareAll)() && ASame);
}

void Clashes(TCheckReport& AReport, TPeriodClasses& AAt) {
  TPeriodTD* P = AAt.period;
  const QList<TGroupTD*>& groups = AAt.groups;
  std::vector<std::vector<TAtPeriod>>& classes = AAt.classes;
  const auto textOf = [&AAt](TAtPeriod& AClass) -> const QString& { return AAt.TextOf(AClass); };
  const auto pairText = [&](TAtPeriod& a, TAtPeriod& b) {
    const bool aFirst = !(b.order < a.order);
    const QString& first = textOf(aFirst ? a : b);
    const QString& second = textOf(aFirst ? b : a);
    QString text;
    text.reserve(first.size() + 3 + second.size());
    return text.append(first).append(u" & ").append(second);
  };
  // Only named classes that share a real teacher or a real room clash: they are found by sorting the
  // classes by teacher and by room, and visited in the order of a walk over every pair of groups (the
  // second not before the first in order number) and their classes.
  std::vector<int> orderNo;
  orderNo.reserve(size_t(groups.size()));
  for (const TGroupTD* group : groups) orderNo.push_back(group->GetOrderNo());
  struct TPlace {
    const void* key;  // the teacher or room
    int g, k;         // the group and the class within it
    bool operator<(const TPlace& o) const { return std::tie(key, g, k) < std::tie(o.key, o.g, o.k); }
  };
  std::vector<TPlace> byTeacher, byRoom;
  for (int g = 0; g < int(classes.size()); ++g)
    for (int k = 0; k < int(classes[g].size()); ++k) {
      const TAtPeriod& a = classes[g][k];
      if (!a.named) continue;
      if (Real(a.teacher, TchrBlank)) byTeacher.push_back({a.teacher, g, k});
      if (Real(a.room, RmBlank)) byRoom.push_back({a.room, g, k});
    }
  std::vector<std::array<int, 4>> pairs;  // g1, g2, class in g1, class in g2
  for (std::vector<TPlace>* places : {&byTeacher, &byRoom}) {
    std::sort(places->begin(), places->end());
    for (size_t from = 0; from < places->size();) {
      size_t to = from + 1;
      while (to < places->size() && (*places)[to].key == (*places)[from].key) ++to;
      for (size_t x = from; x < to; ++x)
        for (size_t y = from; y < to; ++y) {
          const TPlace& a = (*places)[x];
          const TPlace& b = (*places)[y];
          if (x != y && orderNo[size_t(b.g)] >= orderNo[size_t(a.g)]) pairs.push_back({a.g, b.g, a.k, b.k});
        }
      from = to;
    }
  }
  std::sort(pairs.begin(), pairs.end());
  pairs.erase(std::unique(pairs.begin(), pairs.end()), pairs.end());
  AReport.Reserve(2 * pairs.size());  // a teacher and a room row at most for each pair
  for (const auto& [g1, g2, k1, k2] : pairs) {
    TAtPeriod& a = classes[g1][k1];
    TAtPeriod& b = classes[g2][k2];
    if (a.c == b.c) continue;
    TTeacherTD* T1 = a.teacher;
    TTeacherTD* T2 = b.teacher;
    TRoomTD* R1 = a.room;
    TRoomTD* R2 = b.room;
    const bool sameTeacher = T1 == T2 && Real(T1, TchrBlank);
    const bool sameRoom = R1 == R2 && Real(R1, RmBlank);
    if (!SharedCheck(a.c, b.c, &TClassTD::TeacherShareAll, T1 == T2) ||
        !SharedCheck(a.c, b.c, &TClassTD::RoomShareAll, R1 == R2))
      continue;
    if (!sameTeacher && !sameRoom) continue;
    const QString pair = pairText(a, b);  // one text for both rows
    if (sameTeacher) AReport.Write(P, QStringLiteral("Teacher"), AReport.NameOf(T1), pair);
    if (sameRoom) AReport.Write(P, QStringLiteral("Room"), AReport.NameOf(R1), pair);
  }
}

void SiteMoves(TCheckReport& AReport, TPeriodClasses& AAt) {
  TPeriodTD* P = AAt.period;
  AAt.ForClasses([&](const TAtPeriod& at) {
    if (!at.named) return;
    TTeacherTD* T = at.teacher;
    TRoomTD* R = at.room;
    if (!R || !T || P->GetSiteMove() || P->GetPeriodNo() < 2) return;
    TPeriodTD* before = PeriodList()->ItemFromNumber(P->GetOrderNo() - 1);
    TClassTD* previous = before ? ClassObjFromTeacherAndPeriod(T, before) : nullptr;
    TRoomTD* room = previous ? previous->RoomFromPeriod(before) : nullptr;
    if (!room || room->GetSiteNo() == R->GetSiteNo()) return;
    const int a = std::min(room->GetSiteNo(), R->GetSiteNo()), b = std::max(room->GetSiteNo(), R->GetSiteNo());
    AReport.Write(P, "Moving", ListFormat(T), "Between Sites " + QString::number(a) + " and " + QString::number(b));
  });
}

void Missing(TCheckReport& AReport, TPeriodClasses& AAt) {
  TPeriodTD* P = AAt.period;
  AAt.ForClasses([&](TAtPeriod& a) {
    if (!a.named) return;
    if (!Real(a.teacher, TchrBlank)) AReport.Write(P, "No Teacher", QString(), AAt.TextOf(a));
    if (!Real(a.room, RmBlank)) AReport.Write(P, "No Room", QString(), AAt.TextOf(a));
  });
}

void Availability(TCheckReport& AReport, TPeriodClasses& AAt, bool ASites) {
  TPeriodTD* P = AAt.period;
  AAt.ForClasses([&](TAtPeriod& a) {
    if (!a.named) return;
    TTeacherTD* T = a.teacher;
    TRoomTD* R = a.room;
    if (Real(T, TchrBlank)) {
      if (TPeriodUnavailableTD* u = UnavailableIn(*T->GetListPeriodsUnavailable(), P))
        AReport.Write(P, "Teacher", ListFormat(T), "Class when " + u->AvailabilityStr());
      if (TMeetingTD* meeting = MeetingObjFromTeacherAndPeriod(T, P))
        AReport.Write(P, "Teacher", ListFormat(T), "Class when at Meeting " + meeting->NameListFormat());
    }
    if (Real(R, RmBlank)) {
      if (TPeriodUnavailableTD* u = UnavailableIn(R->_ListPeriodsUnavailable, P))
        AReport.Write(P, "Room", ListFormat(R), "Class when " + u->AvailabilityStr());
      const int deficit = a.c->GetNoStudentsTimetabledLesson() - R->GetSeats();
      if (R->GetSeats() > 0 && deficit >= 1)
        AReport.Write(P, "Seat deficit: " + QString::number(deficit), ListFormat(R), AAt.TextOf(a));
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

void RURsOfClasses(TCheckReport& AReport, TPeriodClasses& AAt) {
  TPeriodTD* P = AAt.period;
  AAt.ForClasses([&](TAtPeriod& a) {
    TTeacherTD* T = a.teacher;
    TRoomTD* R = a.room;
    if (T) {
      const QList<TRURTD*> rurs = RURListFromTeacher(T);
      if (!rurs.isEmpty() && !InAnyRoomList(rurs, R))
        AReport.Write(P, "RUR (Teacher)", ListFormat(T),
                      "Teacher is in a RUR (" + rurs.first()->GetName() + ") and this lesson, " + AAt.TextOf(a) +
                          RoomEnding(R));
    }
    if (TClassNameTD* name = a.c->GetClassName()) {
      const QList<TRURTD*> rurs = RURListFromClassName(name);
      if (!rurs.isEmpty() && !InAnyRoomList(rurs, R))
        AReport.Write(P, "RUR (Class)", ListFormat(name),
                      "Class is in a RUR (" + rurs.first()->GetName() + ") and this lesson, " + AAt.TextOf(a) +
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
  std::vector<TPeriodClasses> classes;
  if (PeriodList())
    for (TPeriodTD* period : PeriodList()->Records()) periods << period;
  classes.reserve(size_t(periods.size()));
  for (TPeriodTD* P : periods) classes.emplace_back(P);
  const bool sites = TMiscTD::NoSitesOf(GetMiscTD()) > 1;
  for (TPeriodClasses& at : classes) Clashes(report, at);
  if (sites)
    for (TPeriodClasses& at : classes) SiteMoves(report, at);
  for (TPeriodClasses& at : classes) Missing(report, at);
  for (TPeriodClasses& at : classes) Availability(report, at, sites);
  if (RURTDList && RURTDList->Count() > 0) {
    for (TPeriodClasses& at : classes) RURsOfClasses(report, at);
    for (TPeriodTD* P : periods) RURCounts(report, P);
  }
  if (report.Rows() == 0) {
    sgNilData(asg, "There is no data applicable to this display.");
    return;
  }
  report.Flush();
  sgFormatListing(asg, report.Rows(), 1, 1);
}
