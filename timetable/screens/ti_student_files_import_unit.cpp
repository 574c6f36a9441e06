/*
 * Enables the Import button when a grid class is marked for import.
 */
#include "timetable/screens/ti_student_files_import_unit.h"

#include "ui/frame/task_buttons.h"

TImportRecs ImportRec;

void CheckImportStatus() {
  bool any = false;
  // Comparing r + 1 avoids an unsigned wrap when there are no records.
  for (size_t r = 1; r + 1 < ImportRec.size() && !any; ++r) any = ImportRec[r].Import;
  sbButtonEnabled(QStringLiteral("Import"), any);
}
