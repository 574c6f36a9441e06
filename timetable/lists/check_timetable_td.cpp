#include "timetable/lists/check_timetable_td.h"

#include <QList>
#include <QSet>
#include <algorithm>
#include <array>
#include <tuple>
#include <vector>
#include <QString>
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

// A class allocated in the period with what it has there.
struct TAtPeriod {
  TClassTD* c;
  TClassNameTD* name;
  bool named;
  TTeacherTD* teacher;
  TRoomTD* room;
  std::tuple<int, int, int> order;  // ClassOrder
  const TRollClassTD* rollClass;    // of its class group
  const QString* text = nullptr;    // TCheckReport::TextOf, once a row names the class
  const QString* teacherName = nullptr;  // TCheckReport::NameOf, once a row names the teacher
  const QString* roomName = nullptr;     // and the room
};

// The texts "1" to at least ARows, made once and shared by every report.
const std::vector<QString>& RowNumbers(int ARows) {
  static std::vector<QString> numbers;
  numbers.reserve(size_t(ARows));
  while (int(numbers.size()) < ARows) numbers.push_back(QString::number(numbers.size() + 1));
  return numbers;
}

struct TPointerPairHash {
  size_t operator()(const std::pair<const void*, const void*>& AKey) const noexcept {
    return std::hash<const void*>()(AKey.first) * 31 + std::hash<const void*>()(AKey.second);
  }
};

class TCheckReport {
public:
  explicit TCheckReport(TAdvStringGrid* asg) : fAsg(asg) {}

  void Write(const TPeriodTD* APeriod, const QString& AType, const QString& AName, QString ADetails) {
    if (RegT && RegT->fTPCheckTimetableExclDuplicates) {
      const qsizetype written = fWritten.size();
      fWritten.insert({AType, {AName, ADetails}});
      if (fWritten.size() == written) return;  // the same row again
    }
    if (APeriod != fPeriod) {  // a check writes a period's rows one after the other
      fPeriod = APeriod;
      fDay = ListFormat(APeriod->fDay);
      fPeriodName = APeriod->NameListFormat();
    }
    fColumns[0].push_back(fDay);
    fColumns[1].push_back(fPeriodName);
    fColumns[2].push_back(AType);
    fColumns[3].push_back(AName);
    fColumns[4].push_back(std::move(ADetails));
  }
  int Rows() const { return int(fColumns[0].size()) - 1; }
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
  // The same, kept in AName once made.
  template <typename T>
  const QString& NameOf(const T* AItem, const QString*& AName) {
    if (!AName) AName = &NameOf(AItem);
    return *AName;
  }

  // A class's roll class code and name, made once for the report for each roll class and name.
  const QString& TextOf(TAtPeriod& AClass) {
    if (!AClass.text) {
      auto [at, made] = fClassTexts.try_emplace({AClass.rollClass, AClass.name});
      if (made) at->second = TBaseName::CodeOf(AClass.rollClass) + ' ' + ListFormat(AClass.name);
      AClass.text = &at->second;
    }
    return *AClass.text;
  }

  // The rows written below the headings, the grid grown once and each column taken whole: the report is
  // left empty.
  void Flush() {
    sgRowCountCheck(fAsg, Rows());
    std::vector<QString> numbers;
    numbers.reserve(size_t(Rows()) + 1);
    numbers.push_back(fAsg->CellRef(0, 0));
    const std::vector<QString>& made = RowNumbers(Rows());
    numbers.insert(numbers.end(), made.begin(), made.begin() + Rows());
    fAsg->TakeColTexts(0, numbers);
    for (int col = 1; col < 6; ++col) {
      std::vector<QString>& column = fColumns[size_t(col - 1)];
      column.front() = fAsg->CellRef(col, 0);
      column.shrink_to_fit();  // the grid keeps the column as it is given
      fAsg->TakeColTexts(col, column);
    }
  }

private:
  TAdvStringGrid* fAsg;
  // Day, period, type, name and details of each row, below a place for the column's heading.
  std::array<std::vector<QString>, 5> fColumns{{{QString()}, {QString()}, {QString()}, {QString()}, {QString()}}};
  const TPeriodTD* fPeriod = nullptr;
  QString fDay, fPeriodName;  // of fPeriod
  QSet<std::pair<QString, std::pair<QString, QString>>> fWritten;  // type, name and details of each row
  std::unordered_map<const void*, QString> fNames;                     // NameOf
  std::unordered_map<std::pair<const void*, const void*>, QString, TPointerPairHash> fClassTexts;  // TextOf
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

// The period's groups and each group's classes, class group by class group, looked up once for every check.
struct TPeriodClasses {
  TPeriodTD* period = nullptr;
  QList<TGroupTD*> groups;
  std::vector<TAtPeriod> classes;  // group by group
  std::vector<int> firsts;         // where each group's classes start in classes, and their end

  explicit TPeriodClasses(TPeriodTD* P) : period(P), groups(GroupsIn(P)) {
    firsts.reserve(size_t(groups.size()) + 1);
    for (TGroupTD* group : groups) {
      firsts.push_back(int(classes.size()));
      for (TClassGroupTD* cg : group->GetListClassGroups())
        for (TClassTD* c : cg->ListClasses()) {
          const TClassTD::TAtPeriod at = c->AtPeriod(P, group);
          const TClassGroupTD* own = c->GetClassGroup();
          classes.push_back({c, at.name, Real(at.name, ClssNmBlank), at.teacher, at.room, ClassOrder(c),
                             own ? own->GetRollClass() : nullptr});
        }
    }
    firsts.push_back(int(classes.size()));
  }
  // Every class, group by group.
  template <typename F>
  void ForClasses(F&& AVisit) {
    for (TAtPeriod& a : classes) AVisit(a);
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
  std::vector<TAtPeriod>& classes = AAt.classes;
  const auto pairText = [&](TAtPeriod& a, TAtPeriod& b) {
    const bool aFirst = !(b.order < a.order);
    const QString& first = AReport.TextOf(aFirst ? a : b);
    const QString& second = AReport.TextOf(aFirst ? b : a);
    QString text(first.size() + 3 + second.size(), Qt::Uninitialized);
    QChar* at = std::copy_n(first.constData(), first.size(), text.data());
    at = std::copy_n(u" & ", 3, at);
    std::copy_n(second.constData(), second.size(), at);
    return text;
  };
  // Only named classes that share a real teacher or a real room clash: they are found by sorting the
  // classes by teacher and by room, and visited in the order of a walk over every pair of groups (the
  // second not before the first in order number) and their classes.
  std::vector<int> orderNo;
  orderNo.reserve(size_t(groups.size()));
  for (const TGroupTD* group : groups) orderNo.push_back(group->GetOrderNo());
  struct TPlace {
    const void* key;  // the teacher or room
    quint64 g, k;     // the group and the class in classes
    bool operator<(const TPlace& o) const { return std::tie(key, k) < std::tie(o.key, o.k); }
  };
  std::vector<TPlace> byTeacher, byRoom;
  for (quint64 g = 0; g + 1 < AAt.firsts.size(); ++g)
    for (int k = AAt.firsts[g]; k < AAt.firsts[g + 1]; ++k) {
      const TAtPeriod& a = classes[size_t(k)];
      if (!a.named) continue;
      if (Real(a.teacher, TchrBlank)) byTeacher.push_back({a.teacher, g, quint64(k)});
      if (Real(a.room, RmBlank)) byRoom.push_back({a.room, g, quint64(k)});
    }
  // Each class's run of places that share its teacher, and its room.
  std::vector<std::array<std::pair<size_t, size_t>, 2>> runs(classes.size());
  const std::array<std::vector<TPlace>*, 2> placesOf{&byTeacher, &byRoom};
  for (size_t list = 0; list < 2; ++list) {
    std::vector<TPlace>& places = *placesOf[list];
    std::sort(places.begin(), places.end());
    for (size_t from = 0; from < places.size();) {
      size_t to = from + 1;
      while (to < places.size() && places[to].key == places[from].key) ++to;
      for (size_t x = from; x < to; ++x) runs[places[x].k][list] = {from, to};
      from = to;
    }
  }
  // The pairs of each group in turn, as their second group and their two classes in the walk's order.
  std::vector<std::pair<quint64, quint64>> pairs;
  for (quint64 g = 0; g + 1 < AAt.firsts.size(); ++g) {
    pairs.clear();
    for (quint64 k = quint64(AAt.firsts[g]); k < quint64(AAt.firsts[g + 1]); ++k)
      for (size_t list = 0; list < 2; ++list)
        for (size_t y = runs[k][list].first; y < runs[k][list].second; ++y) {
          const TPlace& b = (*placesOf[list])[y];
          if (b.k != k && orderNo[b.g] >= orderNo[g]) pairs.push_back({b.g, k << 32 | b.k});
        }
    std::sort(pairs.begin(), pairs.end());
    pairs.erase(std::unique(pairs.begin(), pairs.end()), pairs.end());
    AReport.Reserve(2 * pairs.size());  // a teacher and a room row at most for each pair
    for (const auto& [other, classesOf] : pairs) {
      TAtPeriod& a = classes[classesOf >> 32];
      TAtPeriod& b = classes[classesOf & 0xffffffffu];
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
      QString pair = pairText(a, b);  // one text for both rows
      if (sameTeacher)
        AReport.Write(P, QStringLiteral("Teacher"), AReport.NameOf(T1, a.teacherName), sameRoom ? pair : std::move(pair));
      if (sameRoom) AReport.Write(P, QStringLiteral("Room"), AReport.NameOf(R1, a.roomName), std::move(pair));
    }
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
    if (!Real(a.teacher, TchrBlank)) AReport.Write(P, "No Teacher", QString(), AReport.TextOf(a));
    if (!Real(a.room, RmBlank)) AReport.Write(P, "No Room", QString(), AReport.TextOf(a));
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
      const int seats = R->GetSeats();
      const int deficit = seats > 0 ? a.c->GetNoStudentsTimetabledLesson() - seats : 0;
      if (deficit >= 1)
        AReport.Write(P, "Seat deficit: " + QString::number(deficit), ListFormat(R), AReport.TextOf(a));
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
                      "Teacher is in a RUR (" + rurs.first()->GetName() + ") and this lesson, " + AReport.TextOf(a) +
                          RoomEnding(R));
    }
    if (TClassNameTD* name = a.c->GetClassName()) {
      const QList<TRURTD*> rurs = RURListFromClassName(name);
      if (!rurs.isEmpty() && !InAnyRoomList(rurs, R))
        AReport.Write(P, "RUR (Class)", ListFormat(name),
                      "Class is in a RUR (" + rurs.first()->GetName() + ") and this lesson, " + AReport.TextOf(a) +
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
  const int rows = report.Rows();
  report.Flush();
  sgFormatListing(asg, rows, 1, 1);
}
