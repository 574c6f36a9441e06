/*
 * Looks after the spare-field titles and picks the current module's TMiscDO. Titles are trimmed
 * when set, so a blank one becomes empty, which the count and the duplicate test both read as
 * unset.
 */
#include "daily/model/misc_do.h"

#include <QLocale>

#include "core/project.h"

TMiscDO* MiscDO = nullptr;
TMiscDO* MiscDOQV = nullptr;

// Without a project this falls back to MiscDO, which may itself be null.
TMiscDO* GetMiscDO() { return Project && Project->GetModule() == QV ? MiscDOQV : MiscDO; }

void TMiscDO::SetTitle(QString& AField, const QString& value) {
  const QString title = value.trimmed();
  if (title != AField) AField = title;
}

int TMiscDO::NoEmergencyTeacherSpareFields() const {
  return int(!fEmergencyTeacherSpareField1.isEmpty()) + int(!fEmergencyTeacherSpareField2.isEmpty()) +
         int(!fEmergencyTeacherSpareField3.isEmpty());
}

bool TMiscDO::IfDuplicateSpareFields() const {
  if (fEmergencyTeacherSpareField1.isEmpty()) return false;
  const QString titles[] = {fEmergencyTeacherSpareField1, fEmergencyTeacherSpareField2, fEmergencyTeacherSpareField3};
  const QLocale locale;
  // Compares the pairs 1-2, 1-3 and 2-3, so each pair is tested once.
  for (int i = 0; i < 3; ++i)
    for (int j = i + 1; j < 3; ++j)
      if (!titles[i].isEmpty() && !titles[j].isEmpty() &&
          locale.toLower(titles[i]) == locale.toLower(titles[j]))
        return true;
  return false;
}
