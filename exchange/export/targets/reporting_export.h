#pragma once
// Student reporting systems: ReportCard 2.0, STAR and SWIFT.
bool ExportReportCard(bool AHeader, int ADelimiter);
bool ExportSTAR(bool AHeader, int ADelimiter);
bool ExportSwift(bool AHeader, int ADelimiter);
