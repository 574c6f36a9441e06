#pragma once
// Further look-ups of the timetable methods library: periods and timeline entries from keys, the yard-
// duty sessions of a period, unavailability records.
#include <QString>

#include "timetable/model/owned_list.h"

class TPeriodTD;
class TPeriodUnavailableTD;
class TPeriodYardDutySessionTD;
class TYardDutySessionTD;

TPeriodTD* PeriodObjFromDayNoAndPeriodNo(int ADayNo, int APeriodNo);
// The entry of the module's timeline (as it stands, not rebuilt) with that period and session; the plain
// period entry when no session is given.
TPeriodYardDutySessionTD* PeriodYardDutySessionObjFromPeriodAndYardDutySession(const TPeriodTD* APeriod,
                                                                                const TYardDutySessionTD* ASession);
// Sessions of the period on that side in which a yard duty lies; -1 when the module has no sessions.
int NoYardDutySessionsBeforePeriod(const TPeriodTD* APeriod);
int NoYardDutySessionsAfterPeriod(const TPeriodTD* APeriod);
// A yard duty lies in a session of the same period, side and number.
bool IfYardDutyInYardDutySession(const TYardDutySessionTD* ASession);
TPeriodUnavailableTD* PeriodUnavailableObjFromListAndPeriod(const TOwnedList<TPeriodUnavailableTD>* AList,
                                                            const TPeriodTD* APeriod);

class TBandSetTD;
class TClassGroupTD;
class TRollClassTD;

TPeriodYardDutySessionTD* PeriodYardDutySessionObjFromPeriod(const TPeriodTD* aPeriod);
TBandSetTD* BandSetObjFromRollClassAndBlockNo(const TRollClassTD* ARollClass, int ABlockNo);
// The ANumber-th (from 0) single class group of the same roll class before (after) the class group, or
// the class group itself when it is single or none is found.
TClassGroupTD* PreviousSingleClassGroupInRollClass(TClassGroupTD* AClassGroup, int ANumber);
TClassGroupTD* NextSingleClassGroupInRollClass(TClassGroupTD* AClassGroup, int ANumber);
