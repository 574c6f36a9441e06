#pragma once
// ReportMaker's four quoted files and Masterfile's six ttr files.
bool ExportReportMaker(bool AHeader, int ADelimiter);
bool ExportMasterFile(bool AHeader, int ADelimiter);
