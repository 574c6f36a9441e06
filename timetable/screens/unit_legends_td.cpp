/*
 * Creates or deletes one header label per index; the slot pointer is shared with the header, so it
 * must be nulled after a delete. Both routines do nothing when there is no header or no slot.
 */
#include "timetable/screens/unit_legends_td.h"

#include <QLabel>

#include "ui/frame/header_form.h"

void UnitLegendTD(int AIndex, bool AShow, const QString& ACaption, TColor ABrush, TColor AFont) {
  THeaderF* header = GetHeader();
  QLabel** slot = header ? header->LblColourSlot(AIndex) : nullptr;
  if (!slot) return;
  if (AShow) {
    header->LblColourCreate(AIndex, ' ' + ACaption.trimmed() + ' ', ColorToQColor(AFont), ColorToQColor(ABrush));
  } else if (*slot) {
    delete *slot;
    *slot = nullptr;
  }
}

void UnitLegendBoldTD(int AIndex, bool ABold) {
  THeaderF* header = GetHeader();
  QLabel** slot = header ? header->LblColourSlot(AIndex) : nullptr;
  if (!slot || !*slot) return;
  QFont font = (*slot)->font();
  font.setBold(ABold);
  (*slot)->setFont(font);
}
