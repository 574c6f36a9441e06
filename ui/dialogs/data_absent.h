#pragma once
// Whether the current task's prerequisite data is missing, and the message that names the task where
// it is entered. A display with absent data shows the message in one cell instead of its list.
#include <QString>

bool IfDataAbsent();    // the current module's test; true on the home page
bool IfDataAbsentSO();  // false without an open file
bool IfDataAbsentTD();
bool IfDataAbsentDO();
bool IfDataAbsentQV();
QString DataAbsentMessageSO();
QString DataAbsentMessageTD();
QString DataAbsentMessageDO();

// The lead-in before a message that does not begin with a space.
QString DataAbsentText(const QString& AMessage);
