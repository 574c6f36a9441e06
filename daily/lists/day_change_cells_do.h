#pragma once
// Several entries sharing one cell of a day timetable as lines (joined by a carriage return, character
// 13), the lines of neighbouring columns kept side by side, and whether a column's text for the day
// differs from the timetabled text. The cell texts are read back by publishing, the calendar export and
// the staff viewer.
#include <QString>

class TAdvStringGrid;

int CountPos(const QString& ASubText, const QString& AText);
void CheckCarraigeReturns2(TAdvStringGrid* asg, int ARow);
bool IfDuplicateValue(const TAdvStringGrid* asg, int ACol, int ARow, const QString& AValue);
QString UpdateStringValue(const QString& AOriginalValue, const QString& AChangeValue);
bool IfStringValueChanged(const QString& AOriginalValue, const QString& AChangeValue);
void SetCells2(TAdvStringGrid* asg, int ACol, int ARow, const QString& AValue, const QString& AOriginalValue);
