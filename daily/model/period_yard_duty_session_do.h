#pragma once
// The daily module's list of the day's periods and yard-duty sessions; null while no daily file is open.
class TBaseNameList;

extern TBaseNameList* PeriodYardDutySessionDODAYList;
