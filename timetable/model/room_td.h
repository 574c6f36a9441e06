#pragma once
// Rooms: seats, site, unavailable periods and a note, with the periods and class groups that use them.
#include "core/base_name.h"
#include "timetable/model/name_list_of.h"
#include "timetable/model/period_records_td.h"

class QComboBox;
class TAdvStringGrid;
class TPeriodTD;

class TRoomTD : public TBaseName {
public:
  TRoomTD(const QString& AName, int AOrderNo, int ASeats, int ASiteNo, const QString& AGuid, const QString& ANote,
          const QString& ACode);

  int GetSeats() const { return fSeats; }
  int GetSiteNo() const { return fSiteNo; }
  void SetSeats(int value) { fSeats = value < 0 ? 0 : value; }
  void SetSiteNo(int value) { fSiteNo = value; }
  void SetNote(const QString& value) { fNote = value; }
  void SetNoPeriods(int value) { fNoPeriods = value; }
  void SetNoClasses(int value) { fNoClasses = value; }
  // Periods and classes are counted again when next asked for.
  void ResetCounts() { fNoPeriods = fNoClasses = -1; }
  void SetStatusId(const QString& value) { fStatusId = value; }
  QString GetStatusId() const { return fStatusId.isEmpty() ? GetCode() : fStatusId; }
  int GetPeriods() const;  // periods of the class groups using the room, each class group once
  int GetClasses() const;  // class groups using the room
  int SeatDeficit(int ANoStudents) const;
  QString NameListFormat() const;  // "<Blank>" for RmBlank
  void ListPeriodsUnavailableAdd(TPeriodTD* APeriod, const QString& AReason);
  TPeriodUnavailableTD* PeriodUnavailableObjFromPeriod(const TPeriodTD* APeriod) const;
  bool IfPeriodUnavailableFromPeriod(const TPeriodTD* APeriod) const {
    return PeriodUnavailableObjFromPeriod(APeriod) != nullptr;
  }
  static QString NameListFormatOf(const TRoomTD* ARoom) { return ARoom ? ARoom->NameListFormat() : QString(); }
  static QString StatusIdOf(const TRoomTD* ARoom) { return ARoom ? ARoom->GetStatusId() : QStringLiteral("<NoRoom>"); }
  static QString ExportConfigureNameDetails(const TRoomTD* ARoom, const QString& ALabel);

  QString fNote;
  QString fStatusId;
  int fSeats = 0;
  int fSiteNo = 0;
  mutable int fNoPeriods = -1;
  mutable int fNoClasses = -1;
  TPeriodUnavailableTDList _ListPeriodsUnavailable;
};

class TRoomTDList : public TNameListOf<TRoomTD> {
public:
  int NoSites() const;  // the highest site number of the rooms, at least 1
  bool IfPeriodLimitExceeded() const;
  TRoomTD* ObjectFromStatusId(const QString& AIdentifier) const;  // the last room with it
  // The grid's combo items: the rooms in the name format, each with its seat deficit for that many
  // students (0: none shown); with more than one site "Site #1" ... come first.
  void FillGridComboRooms(TAdvStringGrid* AGrid, int ANameFormat, int ANoStudents) const;
  void FillComboWithRoomsAndSiteNo(QComboBox* cb, int ANameFormat) const;
  void SortOnSiteNo();
};

extern TRoomTDList* RoomSOList;
extern TRoomTDList* RoomTDList;
extern TRoomTDList* RoomDOList;
extern TRoomTDList* RoomQVList;
extern TRoomTD* RmBlank;  // "<Blank>": a room edit to it means no room in that period

TRoomTDList* RoomList();
TRoomTD* RoomTDObj(int AOrderNo);  // in RoomTDList
TRoomTD* TheRoomTDObj();
int SiteNoFromRoomCode(const QString& ACode);  // "#1".."#4", "Site #1".."Site #4"; else 1
