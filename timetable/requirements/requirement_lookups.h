#pragma once
// The look-ups the sheet routines share: items by code, lists of codes, and the period texts (a period
// is its day code, one blank and its period code). Comparisons are exact and case-sensitive.
#include <QList>
#include <QString>
#include <cstdint>

#include "timetable/model/period_records_td.h"

class TPeriodTD;
class TRoomTD;
class TTeacherTD;
class TMeetingTD;

// The first item of a model list whose code equals the text.
template <class TList>
auto FirstWithCode(TList* AList, const QString& ACode) -> decltype(AList->Item(0)) {
  if (!AList) return nullptr;
  for (auto* item : AList->Records())
    if (item->GetCode() == ACode) return item;
  return nullptr;
}

TRoomTD* RoomObjFromCode(const QString& RoomCode);
TTeacherTD* TeacherObjFromCode(const QString& TeacherCode);

// The comma items of a text, leading blanks skipped.
QStringList CodeItems(const QString& Text);
// The first room (teacher) of each known item; the unknown items, joined by ", ", and their count.
struct TListn {
  QString missing;
  int count = 0;
};
QList<TRoomTD*> getTheRoomListFromCode(const QString& Text, TListn* AMissing = nullptr);
QList<TTeacherTD*> getTheTeacherListFromCode(const QString& Text, TListn* AMissing = nullptr);

class TClassTD;
class TGroupTD;
TGroupTD* GroupOfClass(const TClassTD* AClass);  // the allocation group of its class group
int PeriodsLeftOfClass(const TClassTD* AClass);  // of its group, 0 without one
QList<TPeriodTD*> AllocatedPeriodsOfClass(const TClassTD* AClass);  // its group's, in allocation order

// Every class whose class code (AIsClassCode) or subject code is an item; without notShare only the
// classes that share all their teachers or all their rooms.
QList<TClassTD*> getTheClassListFromCode(const QString& Text, bool notShare, bool isClassCode, TListn* AMissing = nullptr);
// The classes whose class code is ACode, in class-list order.
QList<TClassTD*> ClassesWithCode(const QString& ACode);
// Those of them whose class group's group is AGroup.
QList<TClassTD*> ClassesWithCodeInGroup(const QString& ACode, const TGroupTD* AGroup);

// While one stands, the look-ups of classes by code and of periods by their texts read indexes of the
// class and period lists made when it was made, not the lists themselves: for a run of look-ups during
// which no class, class name, day or period changes and neither list is reordered. An index made over
// another list, or a list of another size, is not used. A scope made while another stands leaves that
// one in use.
class TLookupIndexScope {
public:
  TLookupIndexScope();
  ~TLookupIndexScope();
  TLookupIndexScope(const TLookupIndexScope&) = delete;
  TLookupIndexScope& operator=(const TLookupIndexScope&) = delete;

private:
  bool fOwn = false;
};

TPeriodTD* PeriodObjFromDayAndPeriodCode(const QString& DayCode, const QString& PeriodCode);
TPeriodTD* PeriodFromText(const QString& AText);  // "Mo 1"
// Appends the periods of the text; AResult gets the first item part that names no period.
void findPeriodListFromCode(const QString& Text, QList<TPeriodTD*>& PrdList, QString* AResult = nullptr);
QString getPeriodStringFromPrdList(QList<TPeriodTD*> PrdList);
QString getPrdListFromPeriodsUnav(const TPeriodUnavailableTDList& PrdUList);
QString getPrdListFromTchrPeriodsUnav(const TPeriodUnavailableTDList& PrdUList, bool notAtSchool);
// Up to three codes, each followed by a blank, and the count of all.
struct TCollected {
  int count = 0;
  QString codes;
  void Add(const QString& ACode) {
    if (++count <= 3) codes += ACode + " ";
  }
};

enum AllocateType : std::uint8_t;
// The completeness check of a room, teacher or roll class (its order number): the first of its groups
// with periods left to allocate, 0 when there is none; ARemaining gets that group's periods left.
int GroupLeftToAllocate(AllocateType AKind, int ANo, int* ARemaining = nullptr);

// The teacher has a class group with periods still to be allocated.
bool loadNotAllocated(int TchrNo);

class TRollClassTD;
// For each comma item: all roll classes of the year level with that code, or else the first roll class
// with it; unknown items are ignored.
QList<TRollClassTD*> GetListFromYearLevelsOrRollClassesCode(const QString& Text);
