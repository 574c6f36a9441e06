/*
 * The three public functions map an index from 1 to 3 to one of the header form's label pointers
 * through Slot, and do nothing, or answer false, when the header or the index is not there.
 */
#include "options/screens/report_header_so.h"

#include <QLabel>

#include "ui/frame/header_form.h"

namespace {

QLabel** Slot(THeaderF* AHeader, int AIndex) {
  switch (AIndex) {
    case 1: return &AHeader->lbl1;
    case 2: return &AHeader->lbl2;
    case 3: return &AHeader->lbl3;
    default: return nullptr;
  }
}

}  // namespace

void ReportLabelSO(int AIndex, const QString& AText) {
  THeaderF* header = GetHeader();
  if (!header || !Slot(header, AIndex)) return;
  const QString caption = ' ' + AText.trimmed() + ' ';
  QLabel* label = header->LblCreate(AIndex, caption);
  if (label) label->setText(caption);  // label 3 is kept by the strip, so its text is set here
}

void RemoveReportLabelSO(int AIndex) {
  THeaderF* header = GetHeader();
  QLabel** slot = header ? Slot(header, AIndex) : nullptr;
  if (!slot || !*slot) return;
  // The header's pointer is cleared right after the delete, so ReportLabelShownSO then answers
  // false.
  delete *slot;
  *slot = nullptr;
}

bool ReportLabelShownSO(int AIndex) {
  THeaderF* header = GetHeader();
  QLabel** slot = header ? Slot(header, AIndex) : nullptr;
  return slot && *slot;
}
