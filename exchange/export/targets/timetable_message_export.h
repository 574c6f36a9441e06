#pragma once
// The timetable message of RM Integris G2 and Civica: the whole timetable as one XML document in
// ISO-8859-1, "RM IntegrisG2.xml", with the same document one element per line in "RM IntegrisG2.txt".
#include <QString>

bool ExportRMIntegrisG2(bool AHeader, int ADelimiter);
// "DY" and the day's number, two digits at least: DY03, DY12.
QString DayIdentifier(int AOrderNo);
