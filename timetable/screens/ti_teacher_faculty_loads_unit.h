#pragma once
// The teacher faculty loads screen: each teacher's load by faculty against the proposed load, with its
// colour legend.

// Legend 1 while an included teacher's information-stage load exceeds the proposed load.
void ColourIfTeacherExceedsLoad();

namespace TITeacherFacultyLoadsUnit {
void FormatDisplay();
}

void InstallTeacherFacultyLoadsUnit();
