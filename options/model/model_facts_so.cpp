/*
 * Fills the options entries of the global ModelFacts with functions, so that a caller needs only
 * the core header to ask for counts and names. Each function looks at the model's globals when it
 * is called, not when it is installed, and answers 0 or empty text if the object is missing.
 * Installing can therefore come before a file is opened.
 */
#include "options/model/model_facts_so.h"

#include "core/model_facts.h"
#include "options/model/class_so.h"
#include "options/model/line_so.h"
#include "options/model/misc_so.h"
#include "options/model/option_so.h"
#include "options/model/student_so.h"

namespace {
int CountOf(const TBaseNameList* list) { return list ? list->Count() : 0; }
}  // namespace

void InstallModelFactsSO() {
  ModelFacts.fStudentsSO = [] { return CountOf(StudentSOList); };
  ModelFacts.fOptionsSO = [] { return CountOf(OptionRwSOList); };
  ModelFacts.fClassesSO = [] { return CountOf(ClassSOList); };
  ModelFacts.fSubGridsSO = [] { return MiscSO ? MiscSO->GetNoSubGrids() : 0; };
  ModelFacts.fTaggedLinesSO = [] { return LineSOList ? LineSOList->NoTagLines() : 0; };
  ModelFacts.fSameClassSetsSO = [] { return SameClassSOList ? SameClassSOList->Count() : 0; };
  ModelFacts.fCurrentClassNameSO = [] {
    const TClassSO* c = TheClassSOObj();
    return c ? c->NameListFormat() : QString();
  };
  ModelFacts.fCurrentSubGridOptionNameSO = [] {
    const TOptionSbSO* sub = TheOptionSbObj();
    return sub ? sub->NameListFormat() : QString();
  };
  ModelFacts.fStudentSpareFieldsSO = [] {
    QStringList names;
    // With settings there are always three entries, empty captions included, so the position gives
    // the field number. Without settings the list is empty.
    if (MiscSO)
      for (int n = 1; n <= 3; ++n) names << TMiscSO::StudentSpareFieldOf(MiscSO, n);
    return names;
  };
}
