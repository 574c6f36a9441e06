#pragma once
// The group clash records of the timetable module: for two groups, what they have in common (roll
// classes, own teachers and rooms, room usage records) and so whether and how they clash.
#include <QHash>
#include <QList>
#include <QStringList>
#include <cstdint>
#include <utility>

class TClassGroupTD;
class TFacultyTD;
class TGroupTD;
class TMRCGTD;
class TRollClassTD;
class TRoomTD;
class TRURTD;
class TTeacherTD;

// How two groups (or meetings) may share a period.
enum TClashType : std::uint8_t { xDoesClash, xTeacherClash, xRoomClash, xwillNotClash, xdoesNotClash };

class TGroupClashTD {
public:
  explicit TGroupClashTD(TGroupTD* AGroup1 = nullptr, TGroupTD* AGroup2 = nullptr) : fGroup1(AGroup1), fGroup2(AGroup2) {}
  // Refills the lists and the clash type from the two groups: they clash when they share a roll class,
  // a teacher or a room, pass a room usage record's room limit together, or have too few teachers of a
  // faculty for both.
  void UpdateLists();
  // The two groups belong to one multi-roll-class group.
  bool SameMRCG() const;
  // The matching values of the pair between the class groups of two roll classes (see SetUpMatchingValues).
  void SetMatchedValues(const QList<TClassGroupTD*>& AClassGroupList1, const QList<TClassGroupTD*>& AClassGroupList2);
  void SetMinMaxMatching(const QList<TClassGroupTD*>& AClassGroupList1, const QList<TClassGroupTD*>& AClassGroupList2);
  int Matched() const { return fMatched; }
  int AvailablePeriods() const { return fAvailablePeriods; }
  int MinMatch() const { return fMinMatch; }
  int MaxMatch() const { return fMaxMatch; }
  TClashType ClashType() const { return fClashType; }

  TGroupTD* fGroup1 = nullptr;
  TGroupTD* fGroup2 = nullptr;
  TClashType fClashType = xdoesNotClash;
  TMRCGTD* fMRCG = nullptr;  // kept with the record; nothing sets it
  int fMinMatch = 0;  // least periods the pair must share
  int fMaxMatch = 0;  // most periods it can share
  int fMatched = 0;   // periods fixed as shared
  int fAvailablePeriods = 0;
  int fMatchedOtherGroup1 = 0, fMatchedOtherGroup2 = 0;
  int fAvailablePeriodsGroup1 = 0, fAvailablePeriodsGroup2 = 0;
  QList<TRollClassTD*> ListRollClasses;  // not owned
  QList<TTeacherTD*> ListTeachers;       // not owned
  QList<TRoomTD*> ListRooms;             // not owned
  QList<TFacultyTD*> ListFaculties;      // not owned
  QList<TRURTD*> ListRURs;               // not owned: room usage records whose room limit the pair passes
  bool fUpdateAlert = true;              // the lists are rebuilt before their next use
};

// The verdict of a record; xdoesNotClash for none.
TClashType GetClashType(const TGroupClashTD* AClash);

// Owns its records, one per pair of groups; records come in only through ObjectFromGroups and Add, so
// the pair index always matches the list.
class TGroupClashTDList : private QList<TGroupClashTD*> {
public:
  TGroupClashTDList() = default;
  TGroupClashTDList(const TGroupClashTDList&) = delete;
  TGroupClashTDList& operator=(const TGroupClashTDList&) = delete;
  ~TGroupClashTDList() { qDeleteAll(*this); }
  using QList::at;
  using QList::begin;
  using QList::end;
  using QList::isEmpty;
  using QList::size;
  void UpdateGroupClashListsAlertAll() {
    for (TGroupClashTD* clash : *this) clash->fUpdateAlert = true;
  }
  // The record of the two groups (in either order), made and filled when missing; none for a missing group.
  TGroupClashTD* ObjectFromGroups(TGroupTD* AGroup1, TGroupTD* AGroup2);
  // The position of the pair's record, -1 for none; and its verdict, xdoesNotClash for none (neither makes one).
  qsizetype IndexFromClassGroups(TGroupTD* AGroup1, TGroupTD* AGroup2) const;
  TClashType ClashType(TGroupTD* AGroup1, TGroupTD* AGroup2) const;
  // Sort the lists of every record by the order numbers, after the master list was sorted.
  void SortTeachers();
  void SortRooms();
  void SortFaculties();
  void SortRollClasses();
  void SortRURs();
  // Takes over a record made elsewhere; a pair already held keeps its first record for look-ups.
  void Add(TGroupClashTD* AClash);
  // Frees every record.
  void Clear();

private:
  // Position of each pair's record, the lower address first.
  QHash<std::pair<TGroupTD*, TGroupTD*>, qsizetype> fPairIndex;
};

extern TGroupClashTDList* GroupClashTDList;  // made with the timetable module's lists

// Appends why the two groups of the record clash, nothing when they do not: "MRCG" for one
// multi-roll-class group, else a line per shared roll class, teacher, room (sorted by name) and room
// usage record (once in sl). The short form reads "RC ", "T ", "R ", "RUR "; the full one
// "Roll Class: ", ReportClashTeacher, ReportClashRoom and "RUR ".
void ClashMatrixReportForGroupClashTD(QStringList& sl, TGroupClashTD* AGrpClsh, bool FullReport);
// "Teacher: <name> (<class of group 1> & <class of group 2>)", the classes the teacher takes; rooms alike.
QString ReportClashTeacher(const TGroupClashTD* AGrpClsh, const TTeacherTD* ATeacher);
QString ReportClashRoom(const TGroupClashTD* AGrpClsh, const TRoomTD* ARoom);

// The matching values of every pair of groups between the class groups of two roll classes (in block
// order): first the periods the pairs must share, then each pair's least and most shared periods.
void SetUpMatchingValues(const QList<TClassGroupTD*>& AClassGroupList1, const QList<TClassGroupTD*>& AClassGroupList2);
