#pragma once
// The DeltaLink and Denbigh exports: student courses and the timetable as quoted text without headers;
// Denbigh adds class details and yard duties, each file written twice (".txt" and ".csv").

void ExportDeltaLink(bool AHeader, int ADelimiter);
void ExportDenbigh(bool AHeader, int ADelimiter);
