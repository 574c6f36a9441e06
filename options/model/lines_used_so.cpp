/*
 * Counts the lesson-1 classes in ClassSOList per sub-grid option, re-initialising the array on
 * each call so that repeated calls do not add up.
 */
#include "options/model/lines_used_so.h"

#include "options/model/class_so.h"
#include "options/model/option_so.h"

Array1DInteger fNoLinesOptnSb;

void SetUpNoLinesAndClassesOptnSb() {
  const int options = OptionRwSOList ? OptionRwSOList->Count() : 0;
  const int subs = OptionSbSOList ? OptionSbSOList->Count() : 0;
  fNoLinesOptnSb = Array1DIntegerSetLength(fNoLinesOptnSb, qMax(options, subs));
  fNoLinesOptnSb = Array1DIntegerInitialise(fNoLinesOptnSb);
  if (!ClassSOList) return;
  for (const TBaseName* item : *ClassSOList) {
    const auto* c = static_cast<const TClassSO*>(item);
    const int number = TBaseName::OrderNoOf(c->OptionSb());
    // An order number outside the array is skipped rather than written past its end.
    if (c->LessonNo() == 1 && number >= 0 && number < int(fNoLinesOptnSb.size())) ++fNoLinesOptnSb[number];
  }
}
