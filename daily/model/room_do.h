#pragma once
// A room of the daily module's room list: the timetable room with its state at the active date's sessions.
#include "timetable/model/room_td.h"

class TPeriodYardDutySessionTD;
class TRoomStatusDO;

class TRoomDO : public TRoomTD {
public:
  using TRoomTD::TRoomTD;
  TRoomStatusDO* RoomStatus(const TPeriodYardDutySessionTD* APeriodYardDutySession) const;
  // Free when nothing is recorded for it there; not when unavailable, a placeholder, unusable, a
  // replacement room or the target of a room edit.
  bool IsRoomFree(const TPeriodYardDutySessionTD* APeriodYardDutySession) const;
};

// 1-based position in the daily module's room list; null outside it.
TRoomDO* RoomDOObj(int AOrderNo);
