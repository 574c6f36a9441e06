#pragma once
// LMBR, ReportCard3, Parent Teacher On-Line and ParentPaperwork: CSV files headed by their field names.
bool ExportLMBR(bool AHeader, int ADelimiter);
bool ExportReportCard3(bool AHeader, int ADelimiter);
bool ExportParentTeacherOnLine(bool AHeader, int ADelimiter);
bool ExportParentPaperWork(bool AHeader, int ADelimiter);
