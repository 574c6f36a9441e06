#pragma once
// The read-only views of the file's tables and of the timetable data: their picker pane and notice.
namespace TIViewFileDataUnit {
void FormatDisplay();
}

void InstallViewFileDataUnit();
