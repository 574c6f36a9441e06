#pragma once
// The roll classes the clash and matching matrices compare; set by the matrix displays, cleared when the
// timetable's objects are freed.
class TRollClassTD;

extern TRollClassTD* RollClass1Matrix;
extern TRollClassTD* RollClass2Matrix;
extern TRollClassTD* RollClass3Matrix;

// Unset ones, or ones no longer in the file, become the first two roll classes of the list.
void DefaultMatrixRollClasses();
void ClearMatrixRollClasses();
