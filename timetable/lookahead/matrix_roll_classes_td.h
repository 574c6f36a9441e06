#pragma once
// The roll classes the clash and matching matrices compare; set by the matrix displays.
class TRollClassTD;

extern TRollClassTD* RollClass1Matrix;
extern TRollClassTD* RollClass2Matrix;
extern TRollClassTD* RollClass3Matrix;
