/*
 * Runs the checks one after another and stops at the first one that fails or that the user answers
 * with No, so later questions are not asked. True means the export may go on, possibly with
 * problems the user has accepted.
 */
#include "exchange/publish/export_data_check.h"

#include <QSet>

#include "core/messages.h"
#include "core/project.h"
#include "exchange/export/export_unit.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/student_file_td.h"
#include "timetable/model/student_td.h"
#include "timetable/model/task_branches_td.h"

bool FindIfDataConsistentForExport() {
  if (!Project || Project->GetModule() != TD) return true;
  if (!CheckStudentCodes()) return false;
  const QString studentFiles = BranchLabelFromTaskTD(TIStudentFiles);
  if (StudentFileTDList && StudentFileTDList->FileAbsent() &&
      !ShowQuestion("One or more Zarered Iderovu file(s) are absent. (See: " + studentFiles +
                    "). Export records may not be up to date. Do you wish to continue?"))
    return false;
  // A missing list counts as an empty one. The question is put only when there are students, since
  // without them there are no student records to be out of date.
  if ((!StudentFileTDList || StudentFileTDList->Count() == 0) && StudentList()->Count() > 0 &&
      !ShowQuestion("There are no Student Files recorded. (See: " + studentFiles +
                    "). There are student records on file. The student export records may not be up to date. Do "
                    "you wish to continue?"))
    return false;
  QSet<QString> codes;
  bool repeated = false;
  for (TClassNameTD* className : ClassNameList()->Records()) {
    const QString code = className->GetCode();
    // Codes are compared exactly, so "MA1" and "ma1" differ. The flag lets several repeats lead to
    // a single question after the loop.
    if (codes.contains(code)) repeated = true;
    codes.insert(code);
  }
  if (repeated && !ShowQuestion("There are one or more duplicate Class Codes. (See: " +
                                BranchLabelFromTaskTD(TIClassNames) +
                                "). Export records may be compromised. Do you wish to continue?"))
    return false;
  return true;
}
