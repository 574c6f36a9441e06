#include "daily/model/period_yard_duty_session_do.h"

TBaseNameList* PeriodYardDutySessionDODAYList = nullptr;
