#pragma once
// Who receives the e-mails of the current task: the recipients' kind and list, the two further
// selections, the default subject, the names chosen, each recipient's address, and the daily "Teacher
// Changes" report cut into one block per teacher. One e-mail form is open at a time: the state is the
// unit's own.
#include <QList>
#include <QString>
#include <QStringList>
#include <map>

#include "core/list_kinds.h"
#include "ui/dialogs/email_rules.h"

class TBaseName;
class TBaseNameList;

enum class TEmailKind { None, StudentSO, TeacherSO, StudentTD, TeacherTD, TeacherDO, EmergencyTeacherDO, StudentDO };

// The list types and subject of a task. HideRecipients: the options module's root page shows no
// recipients and no merge fields; EmergencyTeachers: the emergency teachers' label is shown.
struct TEmailListTypes {
  TListType Recipients = ltNil, Selection1 = ltNil, Selection2 = ltNil;
  QString Subject;
  bool HideRecipients = false;
  bool EmergencyTeachers = false;
};
// AStudentNameOrder: the global student name order (0..3); ATeacherType: the daily "show teacher type"
// setting; ATaskLabel: the header's task label.
TEmailListTypes EmailListTypesFor(const TEmailCase& ACase, int AStudentNameOrder, int ATeacherType,
                                  const QString& ATaskLabel);
TEmailKind EmailKindFor(const TEmailCase& ACase, int ATeacherType);
bool EmailKindIsStudent(TEmailKind AKind);
TListType EmailKindListType(TEmailKind AKind);
TEmailKind EmailKind();  // of the current case

// The captions and visibility of the form's selection labels.
struct TEmailLabels {
  QString SelectList, Selected1, Selected2, EmergencyTeachers;
  bool RecipientsShown = true, SelectionShown = false, EmergencyShown = false;
};

namespace EmailRecipients {
extern TListType SelectedList, SelectedList1, SelectedList2;
extern QStringList EmailListSl, EmailListSlEmergencyTeacher, EmailListSlNotInclude;
extern std::map<int, QStringList> TeacherChanges;  // key: order number; 10000 + order number for emergency teachers
extern QList<int> TeacherChangesSortKeys;
extern QList<TBaseName*> emailList;  // not owning; a name that matched no record stands as null
extern TBaseName* GlobalselectObj;
extern QString Subject;  // the default subject the set-up gave
extern TEmailLabels Labels;
}  // namespace EmailRecipients

// Set the list types and the default subject (the form's set-up also asks for its merge fields).
void InitalEmailFormSO();
void InitalEmailFormTD();
void InitalEmailFormDO();
void InitalEmailForm();  // the current module's
// The selection after the module's set-up: the names chosen and the labels.
void SetUpEmailSelection();

QString GetEmail(const TBaseName* ARecord);
// The labels' clicks; each runs the "Select Names" dialog and renews its label.
void lblSelectListClickResponse();
void lblSelectList1ClickResponse();
void lblSelectList2ClickResponse();
void lblSelectionEmergencyTeachersClickResponse();
// emailList and GlobalEmailsCount from the current choice; the records left out by their included flags
// are appended to ANotSelected.
void PrepareEmailList(QStringList& ANotSelected);
// The "Teacher Changes" memo lines into TeacherChanges, the teachers' names into EmailListSl and the
// emergency teachers' names into EmailListSlEmergencyTeacher.
void SelectTeacherChanges(const QStringList& ALines);
void SelectTeacherChanges();  // the display's memo
// The per-teacher texts alone, for printing one teacher per page: the e-mail selection is left as it is.
void TeacherChangePages(const QStringList& ALines);
