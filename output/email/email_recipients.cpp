/*
 * Works out who gets a report by e-mail and keeps the choice in the EmailRecipients globals.
 * Module, task, button and tab are turned into list types and a subject by EmailListTypesFor, and
 * into a kind by EmailKindFor. InitalEmailForm stores the list types, SetUpEmailSelection then
 * fills names and labels, the click responses change them, and PrepareEmailList turns the choice
 * into records. Some reports are chosen by name in string lists, others by the included mark on
 * the records. The teacher changes text is also split here, by teacher.
 */
#include "output/email/email_recipients.h"

#include <QLabel>
#include <QPlainTextEdit>

#include "core/base_lists.h"
#include "core/base_name_list.h"
#include "core/frame_hooks.h"
#include "core/global_values.h"
#include "core/project.h"
#include "core/reg_core.h"
#include "core/student_tt.h"
#include "core/teacher_tt.h"
#include "core/text_utils.h"
#include "core/the_number.h"
#include "daily/model/emergency_teacher_do.h"
#include "daily/model/reg_d.h"
#include "platform/grid/adv_string_grid.h"
#include "ui/dialogs/include_exclude_lists.h"
#include "ui/dialogs/name_pick_form.h"
#include "ui/frame/header_form.h"
#include "ui/frame/memo_form.h"
#include "ui/grid/supp_list_form.h"

namespace EmailRecipients {
// Set by ApplyListTypes, then read by SetUpEmailSelection and looked up afresh by the click
// responses. ltNil means that the report has no such list.
TListType SelectedList = ltNil, SelectedList1 = ltNil, SelectedList2 = ltNil;
// These hold formatted names, not records. PrepareEmailList can turn them back into records only
// in the format they were written in, so SLItemIndex must not change in between without refilling
// them.
QStringList EmailListSl, EmailListSlEmergencyTeacher, EmailListSlNotInclude;
// The texts of the teacher changes, keyed by order number, with kEmergencyKey added for emergency
// teachers. TeacherChangesSortKeys repeats the keys in ascending order.
std::map<int, QStringList> TeacherChanges;
QList<int> TeacherChangesSortKeys;
// Pointers borrowed from the record lists; clearing this list deletes no record.
QList<TBaseName*> emailList;
TBaseName* GlobalselectObj = nullptr;
QString Subject;
TEmailLabels Labels;
}  // namespace EmailRecipients

using namespace EmailRecipients;

namespace {

// Added to an emergency teacher's order number, so 3 becomes key 10003. This sorts them after the
// teachers and keeps the two groups apart as long as teachers' order numbers stay below 10000.
constexpr int kEmergencyKey = 10000;

// Ties a task and button to the list that receives the report, up to two lists to select from, and
// a subject that may hold placeholders.
struct TRow {
  int task;
  int button;  // -2: any button
  TListType recipients, selection1, selection2;
  const char* subject;
};
constexpr int kAny = -2;
// Has the same value as ltNil, so a row cannot ask for no recipients in a module that has a
// default.
constexpr TListType kDefault = ltNil;  // the module's default recipients

// The default in this module is ltNil, so a task without a row, or with a button that no row
// names, has no recipients. The first match wins, so a row for any button would have to stand
// after the single-button rows of its task.
const TRow kRowsSO[] = {
    {SIStudentNames, kAny, ltStudentSO, ltNil, ltNil, ""},
    {SIStudentPreferencesSummary, 7, ltTeacherSO, ltStudentSO, ltNil, "Student Preferences Summary"},
    {SIStudentPreferencesSummary, 8, ltStudentSO, ltNil, ltNil,
     "Student Preferences for [First Name] [Family Name] [Preferred Name]"},
    {SIStudentsNominatingOptions, kAny, ltTeacherSO, ltOptionSbSO, ltStudentSO, "Students Nominating Options"},
    {SPAssignToStudent, kAny, ltNil, ltStudentSO, ltNil, ""},
    {SRGridReport, kAny, ltTeacherSO, ltOptionSbSO, ltLineSO, "Grid Report"},
    {SRStudentsAssignedClass, kAny, ltTeacherSO, ltClassSO, ltStudentSO, "Students Assigned Class"},
    {SROptionsAssignedtoStudents, kAny, ltStudentSO, ltLineSO, ltNil,
     "Options Assigned for [First Name] [Family Name] [Preferred Name]"},
    {SRStudentsAllOptions, kAny, ltTeacherSO, ltNil, ltNil, "Options Assigned to Students"},
    {SRStudentClassesbyLine, 0, ltTeacherSO, ltStudentSO, ltLineSO, "Student Classes by Line"},
    {SRStudentClassesbyLine, 1, ltStudentSO, ltLineSO, ltNil, ""},  // subject by the student name order
    {SRStudentClassesbyPreference, 0, ltTeacherSO, ltStudentSO, ltNil, "Student Classes by Preference"},
    {SRStudentClassesbyPreference, 1, ltStudentSO, ltNil, ltNil,
     "Assigned Classes by Preference for [First Name] [Family Name] [Preferred Name]"},
    {SRStudentsAssignedOption, kAny, ltTeacherSO, ltStudentSO, ltOptionSbSO, "Students Assigned Options"},
    {SRStudentTimetables, 0, ltTeacherSO, ltStudentSO, ltLineSO, "Individual Student Timetables"},
    {SRStudentTimetables, 1, ltStudentSO, ltLineSO, ltNil, "Student Timetable for [First Name] [Family Name] [Preferred Name]"},
};

// The default in this module is ltTeacherTD, which also covers tasks without a row. Only
// TIStudentList and button 2 of TRStudentTimetables go to students, and EmailKindFor makes the
// same two exceptions.
const TRow kRowsTD[] = {
    {TIStudentList, kAny, ltStudentTD, ltNil, ltNil, ""},
    {TITeacherFacultyLoads, kAny, kDefault, ltTeacherTD, ltFacultyTD, "Teacher Faculty Loads"},
    {TRMasterTimetables, kAny, kDefault, ltRollClassTD, ltNil, "Master Timetable"},
    {TRFacultyTimetables, kAny, kDefault, ltRollClassTD, ltFacultyTD, "Faculty Timetable"},
    {TRRURTimetables, kAny, kDefault, ltRollClassTD, ltRURTD, ""},
    {TRIndividualTeacherTimetables, 0, kDefault, ltTeacherTD, ltNil, "Individual Teacher Timetables"},
    {TRIndividualTeacherTimetables, 1, kDefault, ltNil, ltNil, "Timetable for [First Name] [Family Name]"},
    {TRTeacherLoads, kAny, kDefault, ltTeacherTD, ltNil, "Teacher Loads"},
    {TRMeetingsTimetable, kAny, kDefault, ltMeetingTD, ltNil, "Meetings Timetable"},
    {TRIndividualRoomTimetables, kAny, kDefault, ltRoomTD, ltNil, "Individual Room Timetables"},
    {TRIndividualClassTimetables, kAny, kDefault, ltClassNameTD, ltNil, ""},
    {TRStudentTimetables, 1, kDefault, ltStudentTD, ltNil, "Individual Student Timetables"},
    {TRStudentTimetables, 2, ltStudentTD, ltNil, ltNil, "Student Timetable for [First Name] [Family Name]"},
    {TRTeacherClassLists, 0, kDefault, ltTeacherTD, ltStudentTD, "Teacher Class Lists"},
    {TRTeacherClassLists, 1, kDefault, ltStudentTD, ltNil, "Teacher Class List for [First Name] [Family Name]"},
    {TRRoomClassLists, kAny, kDefault, ltRoomTD, ltStudentTD, "Room Class List"},
    {TRRollClassClassLists, kAny, kDefault, ltRollClassTD, ltStudentTD, ""},
    {TRYardDutyTimetable, kAny, kDefault, ltYardDutyAreaTD, ltNil, "Yard Duty Timetable"},
};

// Takes the table by reference so that its size is deduced. The result points into the static
// table, or is null when no row matches.
template <size_t N>
const TRow* FindRow(const TRow (&ARows)[N], const TEmailCase& c) {
  for (const TRow& row : ARows)
    if (row.task == c.Task && (row.button == kAny || row.button == c.Button)) return &row;
  return nullptr;
}

// Shared by the list lookup and the kind lookup, so that both agree on which tabs of the totals
// report have recipients.
bool TotalsTab(const TEmailCase& c) { return c.Task == DRTeacherTotalsReports && (c.Tab == 3 || c.Tab == 5); }

TBaseNameList* KindList(TEmailKind AKind) { return BaseListListType(EmailKindListType(AKind)); }

// Names in this file are written through here, because RecordOfName reads them back with the same
// SLItemIndex.
QString NameOf(const TBaseName* ARecord) { return TBaseName::NameFormatOf(ARecord, SLItemIndex); }

// Falls back to format 0 when there is no dictionary or it has no entry for the list.
int StoredNameFormat(TListType AListType) {
  const TListNameFormat kind = GetListFormatFromListType(AListType);
  return ListNameFormatDictionary ? ListNameFormatDictionary->value(kind, 0) : 0;
}

QString Plural(TListType AListType) { return strPlural(ListTypeStr(AListType)); }

// 3 of 12 ends in "selected: 3 of 12", and 12 of 12 in "selected: All (12)". An empty choice from
// an empty list counts as all too and gives "All (0)".
QString ChosenLabel(TListType AListType, int k, int n) {
  if (k == n) return Plural(AListType) + " selected: All (" + QString::number(n) + ")";
  return Plural(AListType) + " selected: " + QString::number(k) + " of " + QString::number(n);
}

QString SelectedCaption(TListType AListType) {
  TBaseNameList* list = BaseListListType(AListType);
  return list ? list->SelectedLabel(ListTypeStr(AListType)) : QString();
}

// A list that does not exist counts as 0, here and in IncludedOf.
int CountOf(TListType AListType) {
  const TBaseNameList* list = BaseListListType(AListType);
  return list ? list->Count() : 0;
}

int IncludedOf(TListType AListType) {
  const TBaseNameList* list = BaseListListType(AListType);
  return list ? list->NoIncluded() : 0;
}

// A null row sets just the default recipients; the selections and the subject stay as constructed.
TEmailListTypes FromRow(const TRow* ARow, TListType ADefault) {
  TEmailListTypes t;
  t.Recipients = ADefault;
  if (!ARow) return t;
  if (ARow->recipients != kDefault) t.Recipients = ARow->recipients;
  t.Selection1 = ARow->selection1;
  t.Selection2 = ARow->selection2;
  t.Subject = QString::fromUtf8(ARow->subject);
  return t;
}

// Feeds the lookup from the live state. Without RegCore the name order is 0, and without a header
// label the task text is empty.
TEmailListTypes CurrentListTypes() {
  return EmailListTypesFor(CurrentEmailCase(), RegCore ? RegCore->fStudentFirstNameFirst : 0,
                           RegD()->fDRShowTeacherTypeIndex, HeaderF && HeaderF->lblTask ? HeaderF->lblTask->text() : QString());
}

// Can switch RecipientsShown off but never switches it back on.
void ApplyListTypes(const TEmailListTypes& t) {
  SelectedList = t.Recipients;
  SelectedList1 = t.Selection1;
  SelectedList2 = t.Selection2;
  Subject = t.Subject;
  if (t.HideRecipients) Labels.RecipientsShown = false;
}

// The record a chosen name stands for in the kind's list; null when none matches.
TBaseName* RecordOfName(TEmailKind AKind, const QString& AName) {
  const TBaseNameList* list = KindList(AKind);
  return list ? list->ObjectFromNameFormat(AName, SLItemIndex) : nullptr;
}

// Keeps a teacher who has several change blocks to one entry in the list of names.
void AddUnique(QStringList& sl, const QString& s) {
  if (!sl.contains(s)) sl << s;
}

}  // namespace

// Options and timetable tasks are looked up in the tables, daily tasks in the switch. Another
// module, or a daily task without a case, gets the result as constructed.
TEmailListTypes EmailListTypesFor(const TEmailCase& c, int AStudentNameOrder, int ATeacherType,
                                  const QString& ATaskLabel) {
  TEmailListTypes t;
  switch (c.Module) {
    case SO: {
      // Returns before the table is read, so this task gets nothing but the request to hide the
      // recipients.
      if (c.Task == SIStudentOptionsModule) {
        t.HideRecipients = true;
        return t;
      }
      t = FromRow(FindRow(kRowsSO, c), ltNil);
      // The table leaves this subject empty because the order of the name parts depends on a
      // setting.
      if (c.Task == SRStudentClassesbyLine && c.Button == 1) {
        static const char* const orders[] = {"[First Name] [Family Name] [Preferred Name]",
                                             "[Family Name] [First Name] [Preferred Name]",
                                             "[Family Name] [Preferred Name] [Preferred Name]",
                                             "[Preferred Name] [Family Name] [Preferred Name]"};
        // An order outside 0 to 3 is clamped, so 7 takes the last text and -1 the first.
        t.Subject = "Assigned Classes by Line for " + QString::fromLatin1(orders[qBound(0, AStudentNameOrder, 3)]);
      }
      return t;
    }
    case TD:
      return FromRow(FindRow(kRowsTD, c), ltTeacherTD);
    case DOM:
      switch (c.Task) {
        case DITeacherDetails: t.Recipients = ltTeacherDO; break;
        case DIEmergencyTeacherDetails: t.Recipients = ltEmergencyTeacherDO; break;
        case DIStudentList:
        case DPAllocateTeacherReplacements:
        case DPReassignRooms: t.Recipients = ltStudentDO; break;
        case DRTeacherChanges:
          t.Recipients = ltTeacherDO;
          t.EmergencyTeachers = true;
          // Drops the first ten characters of the label and then the mark in any case. Ten
          // characters followed by "Monday (Completed)" leave "Monday " with its space, and a
          // label of ten characters or fewer leaves an empty subject.
          t.Subject = ATaskLabel.mid(10).remove(QStringLiteral("(Completed)"), Qt::CaseInsensitive);
          break;
        case DRBulletinPreview:
          t.Recipients = ltTeacherDO;
          t.EmergencyTeachers = true;
          t.Subject = QStringLiteral("Bulletin");
          break;
        case DRTeacherTotalsReports:
          // The other tabs set no recipients, in step with EmailKindFor, which answers None for
          // them.
          if (!TotalsTab(c)) break;
          // The emergency-teacher report is mailed to emergency teachers, chosen by their own names.
          t.Recipients = ATeacherType == 1 ? ltEmergencyTeacherDO : ltTeacherDO;
          t.Selection1 = ATeacherType == 1 ? ltEmergencyTeacherDO : ltTeacherDO;
          t.Subject = c.Tab == 3 ? QStringLiteral("Teacher Replacement Details") : QStringLiteral("Individual Teacher Summary");
          if (ATeacherType == 1) t.Subject += QStringLiteral(" - Emergency Teachers");
          break;
        default: break;
      }
      return t;
    default:
      return t;
  }
}

// The kind decides the record list, the merge fields and how an address is read, while
// EmailListTypesFor decides which list is shown and labelled. The two are worked out separately,
// so a task added to one needs its match in the other. Otherwise the labels name one group and
// PrepareEmailList gathers another.
TEmailKind EmailKindFor(const TEmailCase& c, int ATeacherType) {
  switch (c.Module) {
    case SO: return IfEmailSOTDinSOFor(c) ? TEmailKind::StudentSO : TEmailKind::TeacherSO;
    case TD:
      return c.Task == TIStudentList || (c.Task == TRStudentTimetables && c.Button == 2) ? TEmailKind::StudentTD
                                                                                         : TEmailKind::TeacherTD;
    case DOM:
      switch (c.Task) {
        case DITeacherDetails:
        case DRTeacherChanges:
        case DRBulletinPreview: return TEmailKind::TeacherDO;
        case DIEmergencyTeacherDetails: return TEmailKind::EmergencyTeacherDO;
        case DRTeacherTotalsReports:
          if (!TotalsTab(c)) return TEmailKind::None;
          return ATeacherType == 1 ? TEmailKind::EmergencyTeacherDO : TEmailKind::TeacherDO;
        case DIStudentList:
        case DPAllocateTeacherReplacements:
        case DPReassignRooms: return TEmailKind::StudentDO;
        default: return TEmailKind::None;
      }
    default:
      return TEmailKind::None;
  }
}

bool EmailKindIsStudent(TEmailKind k) {
  return k == TEmailKind::StudentSO || k == TEmailKind::StudentTD || k == TEmailKind::StudentDO;
}

// KindList finds the records to mail through this mapping, so a new kind without a case here would
// end up at ltNil like None.
TListType EmailKindListType(TEmailKind k) {
  switch (k) {
    case TEmailKind::StudentSO: return ltStudentSO;
    case TEmailKind::TeacherSO: return ltTeacherSO;
    case TEmailKind::StudentTD: return ltStudentTD;
    case TEmailKind::TeacherTD: return ltTeacherTD;
    case TEmailKind::TeacherDO: return ltTeacherDO;
    case TEmailKind::EmergencyTeacherDO: return ltEmergencyTeacherDO;
    case TEmailKind::StudentDO: return ltStudentDO;
    default: return ltNil;
  }
}

TEmailKind EmailKind() { return EmailKindFor(CurrentEmailCase(), RegD()->fDRShowTeacherTypeIndex); }

void InitalEmailFormSO() { ApplyListTypes(CurrentListTypes()); }
void InitalEmailFormTD() { ApplyListTypes(CurrentListTypes()); }
void InitalEmailFormDO() { ApplyListTypes(CurrentListTypes()); }

// Has to run before SetUpEmailSelection, which reads SelectedList. In any other module the globals
// keep their earlier values.
void InitalEmailForm() {
  switch (ProjectModule()) {
    case SO: InitalEmailFormSO(); break;
    case TD: InitalEmailFormTD(); break;
    case DOM: InitalEmailFormDO(); break;
    default: break;
  }
}

// Makes the first choice of recipients and writes the labels. Without a recipients list it stops
// after EmergencyShown, and the other labels keep what they had.
void SetUpEmailSelection() {
  const TEmailCase c = CurrentEmailCase();
  Labels.EmergencyShown = c.Module == DOM && (c.Task == DRTeacherChanges || c.Task == DRBulletinPreview);
  if (SelectedList == ltNil) return;
  if (EmailChosenByNameFor(c)) {
    // The format has to be set before any name is written, since NameOf reads SLItemIndex.
    SLItemIndex = quint8(StoredNameFormat(SelectedList));
    NamePickUnit::ListNameFormatUnit = GetListFormatFromListType(SelectedList);
    const bool dayReport = c.Module == DOM && (c.Task == DRTeacherChanges || c.Task == DRBulletinPreview);
    if (dayReport) EmailListSlEmergencyTeacher.clear();
    EmailListSl.clear();
    const bool students = c.Module == DOM && (c.Task == DPAllocateTeacherReplacements || c.Task == DPReassignRooms);
    // The students are those in the grid on screen. Row 0 is skipped. A row is looked up by the
    // name in column 1 and, if that fails and the grid has more than three columns, by the code in
    // column 3.
    if (students) {
      const TAdvStringGrid* grid = FrameHooks().GetSuppListAsg();
      const TBaseNameList* list = BaseListListType(ltStudentDO);
      for (int row = 1; grid && list && row < grid->RowCount(); ++row) {
        TBaseName* student = list->ObjectFromName(grid->Cells(1, row));
        if (!student && grid->ColCount() > 3) student = list->ObjectFromCode(grid->Cells(3, row));
        EmailListSl << NameOf(student);
      }
    } else if (c.Module == DOM && c.Task == DRTeacherChanges) {
      // Clears and refills both lists of names from the memo, so the sizes have to be read after
      // it.
      SelectTeacherChanges();
      // The total takes in just the emergency teachers marked as included, not the whole list.
      const int n = IncludedOf(ltEmergencyTeacherDO);
      Labels.EmergencyTeachers = ChosenLabel(ltEmergencyTeacherDO, int(EmailListSlEmergencyTeacher.size()), n);
    } else if (c.Module == DOM && c.Task == DRBulletinPreview) {
      if (TBaseNameList* emergency = BaseListListType(ltEmergencyTeacherDO))
        for (TBaseName* record : *emergency) {
          // Marks each emergency teacher as included or not by whether any session is available,
          // which replaces an earlier choice. The caption is therefore asked for after the loop.
          auto* teacher = dynamic_cast<TEmergencyTeacherDO*>(record);
          const bool available = teacher && !teacher->GetAllPeriodYardDutySessionsAvailable().isEmpty();
          record->fIncluded = available;
          if (available) EmailListSlEmergencyTeacher << NameOf(record);
        }
      Labels.EmergencyTeachers = SelectedCaption(ltEmergencyTeacherDO);
      // The bulletin starts with all teachers chosen, available or not.
      if (const TBaseNameList* teachers = BaseListListType(ltTeacherDO))
        for (const TBaseName* record : *teachers) EmailListSl << NameOf(record);
    } else if (const TBaseNameList* list = BaseListListType(SelectedList)) {
      for (const TBaseName* record : *list) EmailListSl << NameOf(record);
    }
    const int k = int(EmailListSl.size());
    // Names taken from the grid or the memo may be just part of the list, so the label gives both
    // numbers even when they are equal. Otherwise the whole list was copied and the label says
    // All.
    if (students)
      Labels.SelectList = Plural(SelectedList) + " selected: " + QString::number(k) + " of " +
                          QString::number(CountOf(ltStudentDO));
    else if (c.Module == DOM && c.Task == DRTeacherChanges)
      Labels.SelectList = Plural(SelectedList) + " selected: " + QString::number(k) + " of " +
                          QString::number(CountOf(ltTeacherDO));
    else
      Labels.SelectList = Plural(SelectedList) + " selected: All (" + QString::number(k) + ")";
    NamePickUnit::ListNameFormatValueUnit = SLItemIndex;
  } else {
    // Here the choice lives in the records' included marks, so no names are gathered.
    Labels.SelectList = SelectedCaption(SelectedList);
  }
  // Without a list a label keeps its old text; SelectionShown then tells whether there is anything
  // to show.
  if (SelectedList1 != ltNil) Labels.Selected1 = SelectedCaption(SelectedList1);
  if (SelectedList2 != ltNil) Labels.Selected2 = SelectedCaption(SelectedList2);
  Labels.SelectionShown = SelectedList1 != ltNil || SelectedList2 != ltNil;
}

// The kind, not the record, decides which type is tried, so a teacher passed in during a student
// report gives an empty address. A null record and kind None give one as well.
QString GetEmail(const TBaseName* ARecord) {
  const TEmailKind kind = EmailKind();
  if (kind == TEmailKind::None || !ARecord) return QString();
  if (EmailKindIsStudent(kind)) {
    const auto* student = dynamic_cast<const TStudentTT*>(ARecord);
    return student ? student->GetEmail() : QString();
  }
  const auto* teacher = dynamic_cast<const TTeacherTT*>(ARecord);
  return teacher ? teacher->GetEmail() : QString();
}

// Looks the recipients list up again for the current case, then lets the user choose, by included
// marks or by name as the report requires.
void lblSelectListClickResponse() {
  const TEmailCase c = CurrentEmailCase();
  SelectedList = CurrentListTypes().Recipients;
  if (SelectedList == ltNil) return;
  if (!EmailChosenByNameFor(c)) {
    SelectItemsFromListType(SelectedList);
    Labels.SelectList = SelectedCaption(SelectedList);
    return;
  }
  // Set before the dialog and again after it, so the picker's format equals SLItemIndex on both
  // sides of the call.
  NamePickUnit::ListNameFormatValueUnit = SLItemIndex;
  SelectSLFromListType(EmailListSl, SelectedList);
  NamePickUnit::ListNameFormatValueUnit = SLItemIndex;
  const bool students = c.Module == DOM && (c.Task == DPAllocateTeacherReplacements || c.Task == DPReassignRooms);
  const int n = students ? CountOf(ltStudentDO) : CountOf(SelectedList);
  Labels.SelectList = ChosenLabel(SelectedList, int(EmailListSl.size()), n);
  // What was left out is found by comparing texts, so a record whose formatted name equals a
  // chosen one is not listed here.
  EmailListSlNotInclude.clear();
  if (const TBaseNameList* list = BaseListListType(students ? ltStudentDO : SelectedList))
    for (const TBaseName* record : *list)
      if (!EmailListSl.contains(NameOf(record))) EmailListSlNotInclude << NameOf(record);
}

// Uses the selection list of the current case, as does its twin below for the second list. When
// there is none, nothing is asked and the label stays.
void lblSelectList1ClickResponse() {
  SelectedList1 = CurrentListTypes().Selection1;
  if (SelectedList1 == ltNil) return;
  SelectItemsFromListType(SelectedList1);
  Labels.Selected1 = SelectedCaption(SelectedList1);
}

void lblSelectList2ClickResponse() {
  SelectedList2 = CurrentListTypes().Selection2;
  if (SelectedList2 == ltNil) return;
  SelectItemsFromListType(SelectedList2);
  Labels.Selected2 = SelectedCaption(SelectedList2);
}

void lblSelectionEmergencyTeachersClickResponse() {
  NamePickUnit::ListNameFormatValueUnit = SLItemIndex;
  SelectSLFromListType(EmailListSlEmergencyTeacher, ltEmergencyTeacherDO);
  NamePickUnit::ListNameFormatValueUnit = SLItemIndex;
  const bool bulletin = CurrentEmailCase().Task == DRBulletinPreview;
  // The bulletin is counted against all emergency teachers, the teacher changes against the
  // included ones.
  const int n = bulletin ? CountOf(ltEmergencyTeacherDO) : IncludedOf(ltEmergencyTeacherDO);
  Labels.EmergencyTeachers = ChosenLabel(ltEmergencyTeacherDO, int(EmailListSlEmergencyTeacher.size()), n);
}

// Rebuilds emailList from the current choice. ANotSelected is added to, not cleared, and gets
// names only when the choice goes by included marks. After a pick by name, the names left out are
// in EmailListSlNotInclude instead.
void PrepareEmailList(QStringList& ANotSelected) {
  emailList.clear();
  const TEmailCase c = CurrentEmailCase();
  const TEmailKind kind = EmailKind();
  if (EmailChosenByNameFor(c)) {
    // A name that matches no record adds a null entry, which GlobalEmailsCount counts too.
    for (const QString& name : EmailListSl) emailList << RecordOfName(kind, name);
    // Emergency teachers follow the teachers. They are sought with their own kind because their
    // names stand in another list.
    if (c.Module == DOM && (c.Task == DRTeacherChanges || c.Task == DRBulletinPreview))
      for (const QString& name : EmailListSlEmergencyTeacher)
        emailList << RecordOfName(TEmailKind::EmergencyTeacherDO, name);
  } else if (const TBaseNameList* list = KindList(kind)) {
    for (TBaseName* record : *list) {
      if (record->GetIncluded())
        emailList << record;
      else
        ANotSelected << NameOf(record);
    }
  }
  GlobalEmailsCount = int(emailList.size());
}

namespace {

// One text per teacher from the "Teacher:" blocks; the teachers found go to the lists given.
void SplitTeacherChanges(const QStringList& ALines, QStringList* ATeachers, QStringList* AEmergencyTeachers) {
  TeacherChanges.clear();
  const TBaseNameList* emergency = BaseListListType(ltEmergencyTeacherDO);
  const TBaseNameList* teachers = BaseListListType(ltTeacherDO);
  // Tries code or name first and then name format 2, so a block's heading may use any of these.
  const auto find = [](const TBaseNameList* list, const QString& name) -> TBaseName* {
    if (!list) return nullptr;
    TBaseName* found = list->ObjectFromCodeOrName(name);
    return found ? found : list->ObjectFromNameFormat(name, 2);
  };
  // Files one finished block. The name starts at the tenth character, after "Teacher:" and one
  // separator, so "Teacher: Ann Lee" gives "Ann Lee". The block must not be empty, which holds
  // because it starts with its heading.
  const auto file = [&](const QStringList& block) {
    const QString name = block.first().mid(9);
    int key = 0;
    // Emergency teachers are tried first, so a name found in both lists is filed as theirs.
    if (TBaseName* e = find(emergency, name)) {
      key = kEmergencyKey + e->GetOrderNo();
      if (AEmergencyTeachers) AddUnique(*AEmergencyTeachers, NameOf(e));
    } else {
      TBaseName* t = find(teachers, name);
      // A name found in neither list goes under key 0.
      key = t ? t->GetOrderNo() : 0;
      if (ATeachers) AddUnique(*ATeachers, NameOf(t));
    }
    // Appends, so a second block for the same teacher becomes another text under the same key
    // instead of replacing the first.
    TeacherChanges[key] << block.join('\r');
  };
  QStringList block;
  bool started = false;
  // A heading files the block before it and opens the next. Lines ahead of the first heading
  // belong to no teacher and are dropped.
  for (const QString& line : ALines) {
    if (line.left(8) == QLatin1String("Teacher:")) {
      if (started) file(block);
      started = true;
      block = QStringList{line};
    } else if (started) {
      block << line;
    }
  }
  // No heading follows the last block, so it is filed after the loop; without this the last
  // teacher would be lost.
  if (started) file(block);
  TeacherChangesSortKeys.clear();
  for (const auto& entry : TeacherChanges) TeacherChangesSortKeys << entry.first;  // a map keeps its keys ascending
}

QStringList MemoLines() {
  const QPlainTextEdit* memo = GetMemo();
  // Without a memo there are no lines, so the split finds no blocks and leaves no texts.
  return memo ? memo->toPlainText().split('\n') : QStringList();
}

}  // namespace

// Refills both lists of names along with the texts. Names are written in the current format, so
// SLItemIndex has to be set before the call.
void SelectTeacherChanges(const QStringList& ALines) {
  EmailListSl.clear();
  EmailListSlEmergencyTeacher.clear();
  SplitTeacherChanges(ALines, &EmailListSl, &EmailListSlEmergencyTeacher);
}

// Rebuilds just the texts and their keys; passing null for both lists leaves the user's choice of
// names as it is.
void TeacherChangePages(const QStringList& ALines) { SplitTeacherChanges(ALines, nullptr, nullptr); }

void SelectTeacherChanges() { SelectTeacherChanges(MemoLines()); }
