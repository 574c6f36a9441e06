#pragma once
// MarkBook's eleven and SM Reports' five CSV files, each list also with roll-class or year-level codes.
bool ExportMarkbook(bool AHeader, int ADelimiter);
bool ExportSMReports(bool AHeader, int ADelimiter);
