#pragma once
// The e-mail form's rules by module, task and pressed e-mail button: who receives the mails, whether they
// are chosen by name, and what each mail carries. The print side and the "Select Names" dialog ask them too.
#include "core/task_names.h"

// The pressed e-mail button of the task's button set (0-based); -1 when the supplementary list's e-mail
// button opened the form.
extern int emainButtonIndex;

// The task an e-mail is made for: module, task (a value of that module's task enumeration), button, and
// the second form's tab (-1 without one).
struct TEmailCase {
  TModule Module = HP;
  int Task = 0;
  int Button = -1;
  int Tab = -1;
};
TEmailCase CurrentEmailCase();  // the project's module and task, emainButtonIndex, the second form's tab

// Outside the options module always true; inside it true when the recipients are students.
bool IfEmailSOTDinSOFor(const TEmailCase& ACase);
// The recipients are chosen by name and the choice leaves the main list's included flags alone.
bool EmailChosenByNameFor(const TEmailCase& ACase);
// Every mail carries the same full report; ATeacherChangesNewPage is the daily "new page per teacher" setting.
bool EmailFullReportFor(const TEmailCase& ACase, int ATeacherChangesNewPage);
// The mails carry no report.
bool EmailWithoutAttachmentFor(const TEmailCase& ACase);

// The same for the current case.
bool IfEmailSOTDinSO();
// Only while the e-mail form is open (GlobalActiveEmail): the "Select Names" dialog is asked outside
// e-mail too, and there it always works on the included flags.
bool FindIfTaskSelectionDoNotEffectMainList();
bool FindIfEmailFullReport();
bool FindIfEmailWithoutAttachmnet();
