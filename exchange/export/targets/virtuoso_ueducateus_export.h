#pragma once
// Virtuoso and uEducateUs: sorted comma-separated files with a header, written exactly as built.
#include <QString>

class TYardDutySessionTD;

bool ExportVirtuoso();
bool ExportuEducateUs();
// A yard-duty session as a period text: "3 Before 1", "3 After 2".
QString ExportPeriodDetails(const TYardDutySessionTD* ASession);
