#include "options/model/student_so.h"

#include "core/student_tt.h"

TStudentSOList* StudentSOList = nullptr;

bool TStudentSOList::IfSetNameUsed(TSetType ASetType, const QString& ASetName) const {
  for (const TBaseName* item : *this) {
    const auto* student = static_cast<const TStudentTT*>(item);
    if (student && TStudentSet::NameOf(student->SetFromSetType(ASetType)) == ASetName &&
        student->SetFromSetType(ASetType))
      return true;
  }
  return false;
}

void TStudentSOList::UpdateNames() {
  for (TBaseName* item : *this)
    if (item) static_cast<TStudentTT*>(item)->ResetName();
}
