#pragma once
// The checks every text typed into a grid cell or an add-item dialog passes. A check that fails puts
// its message into the invalid-entry text of the current grid (GetAsg) and answers false; one that
// passes leaves that text as it was. Texts are judged as passed in, untrimmed.
#include <QString>

// The entry rule of a text cell: the number is the longest entry, a trailing m makes it required.
enum TCharCheck {
  ch80m,
  ch80,
  ch15,
  ch15m,
  ch255,
  ch255m,
  chBlck,     // one character that is not a digit (a block letter)
  ch4,
  ch3m,
  ch2,
  ch2m,
  chNoPos,    // empty or a whole number of 0 or more
  chDup,      // not already in another row of the current grid's current column
  ch2DecPos,  // a number of 0 or more with at most two decimals
  ch2Dec      // a number with at most two decimals, negative ones too
};

bool CharCheck(const QString& value, TCharCheck ACharCheck);
// The entry cleaned of what CharCheck refuses; with AShowInfo each repair is announced as it is made.
QString CharAdjust(const QString& value, TCharCheck ACharCheck, bool AShowInfo);
// A whole number within AMin..AMax; a decimal entry is judged by its whole part.
bool NumberCheck(const QString& value, int AMin, int AMax);
// Digits and a point, read as hundredths, within AMin..AMax (hundredths); a negative AMax: no upper
// bound. An empty entry is valid.
bool FloatCheck(const QString& value, int AMin, int AMax);
// A number between -999999 and 999999 whose whole part lies within AMin..AMax (whole units); an empty
// entry counts as 0.00.
bool FloatRange2DecCheck(const QString& Value, int AMin, int AMax);
// A number of 0 or more with at most two decimals within AMin..AMax (hundredths).
bool FloatRange2DecPosCheck(const QString& Value, int AMin, int AMax);
