#pragma once
// The group clash records of the timetable module: for two groups, what they have in common (roll
// classes, own teachers and rooms, room usage records) and so whether and how they clash.
#include <QHash>
#include <QList>
#include <QStringList>
#include <cstdint>
#include <utility>

class TGroupTD;
class TRollClassTD;
class TRoomTD;
class TRURTD;
class TTeacherTD;

// How two groups (or meetings) may share a period.
enum TClashType : std::uint8_t { xDoesClash, xTeacherClash, xRoomClash, xwillNotClash, xdoesNotClash };

class TGroupClashTD {
public:
  explicit TGroupClashTD(TGroupTD* AGroup1 = nullptr, TGroupTD* AGroup2 = nullptr) : fGroup1(AGroup1), fGroup2(AGroup2) {}
  // Refills the lists and the clash type from the two groups.
  void UpdateLists();

  TGroupTD* fGroup1 = nullptr;
  TGroupTD* fGroup2 = nullptr;
  TClashType fClashType = xdoesNotClash;
  bool fSameMRCG = false;
  QList<TRollClassTD*> ListRollClasses;  // not owned
  QList<TTeacherTD*> ListTeachers;       // not owned
  QList<TRoomTD*> ListRooms;             // not owned
  QList<TRURTD*> ListRURs;               // not owned
  bool fUpdateAlert = true;
};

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
// usage record. The short form reads "RC ", "T ", "R ", "RUR "; the full one "Roll Class: ", "Teacher: ",
// "Room: ", "RUR ".
void ClashMatrixReportForGroupClashTD(QStringList& sl, TGroupClashTD* AGrpClsh, bool FullReport);
