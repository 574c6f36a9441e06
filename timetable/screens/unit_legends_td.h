#pragma once
// Header colour legends as the timetable task units show them: a legend stands while its condition
// holds and is taken away otherwise.
#include <QString>

#include "platform/colors.h"

void UnitLegendTD(int AIndex, bool AShow, const QString& ACaption, TColor ABrush, TColor AFont);
// The legend's caption in bold type or not; nothing when it is not shown.
void UnitLegendBoldTD(int AIndex, bool ABold);
