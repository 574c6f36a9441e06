#pragma once
// Switches of the allocation rules shared by the allocation displays and engines.

// The version-9.1 allocation rules: off after a timetable file is opened, not saved.
extern bool NinePointOneTD;
