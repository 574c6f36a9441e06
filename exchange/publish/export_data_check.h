#pragma once
// The data check before an export: outside the timetable module true at once; in it the student-code
// check, absent or missing student files and repeated class codes, each a question the user may answer No.
bool FindIfDataConsistentForExport();
