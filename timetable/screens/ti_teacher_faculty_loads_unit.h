#pragma once
// The teacher faculty loads screen: its colour legend.

// Legend 1 while an included teacher's information-stage load exceeds the proposed load.
void ColourIfTeacherExceedsLoad();
