/*
 * Works out the file name for a PDF of the current display and writes the PDFs that go out as
 * email attachments. OutputNameOfTask hands over to one naming function per module, and these read
 * the shared screen state: task, GridSource, TableTitle, header labels and the email flags. An
 * empty string means "no file" throughout: FixPDFFileName, GetPDFFileName and the attachment code
 * pass it on instead of building a path. A cleaned name lands in the email folder, and outside
 * email the user can change it in the save dialog. Since names depend on GridSource and the task,
 * both must be set before a name is asked for.
 */
#include "output/office/pdf_file_names.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>

#include "core/base_lists.h"
#include "core/base_name.h"
#include "core/base_name_list.h"
#include "core/global_values.h"
#include "core/messages.h"
#include "core/project.h"
#include "core/student_set.h"
#include "core/system_services.h"
#include "core/teacher_tt.h"
#include "core/text_utils.h"
#include "core/the_number.h"
#include "daily/model/calendar_do.h"
#include "daily/model/emergency_teacher_do.h"
#include "daily/model/reg_d.h"
#include "options/model/reg_s.h"
#include "options/model/student_sets_so.h"
#include "output/email/email_recipients.h"
#include "output/print/bulletins.h"
#include "output/print/person_print_forms.h"
#include "output/print/print_all.h"
#include "output/print/print_entry.h"
#include "output/print/print_form.h"
#include "platform/grid/adv_string_grid.h"
#include "timetable/model/reg_t.h"
#include "timetable/model/room_td.h"
#include "timetable/model/student_td.h"
#include "timetable/model/teacher_td.h"
#include "ui/dialogs/email_rules.h"
#include "ui/dialogs/file_dialogs.h"
#include "ui/frame/header_form.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "ui/grid/list_methods.h"
#include "ui/grid/supp_list_form.h"

// While true, GetPrintPDFFileName returns the suggested path at once, with neither the save dialog
// nor the question about replacing an existing file.
bool GlobalShwSavePdfDialogBefore = false;

// The state is built on the first call, so a caller that runs during static initialisation still
// finds it ready. Callers share the one object and change it through the reference.
TEmailPrintState& EmailPrintState() {
  static TEmailPrintState state;
  return state;
}

namespace {

// Without a project the module counts as HP, which OutputNameOfTask has no case for, so the name
// comes out empty.
TModule Module() { return Project ? Project->GetModule() : HP; }
bool Email() { return GlobalActiveEmail; }
// The number has a meaning only together with the task: "Student Timetable" is kind 1 for
// SRStudentTimetables but kind 2 for TRStudentTimetables. SetTheNumberPDF tests the same numbers,
// so a change here must be made there too.
int Kind() { return emainButtonIndex; }
bool FullReport() { return EmailPrintState().FindIfEmailFullReport && EmailPrintState().FindIfEmailFullReport(); }

// The sources whose text comes from the supplementary list. The default cases of the naming
// functions take SuppTitle for these and give no name for the others.
bool SuppSource() {
  return GridSource == gsSuppAsg || GridSource == gsMainMemo || GridSource == gsSuppMemo || GridSource == gsNoteForm;
}

// A slot nobody has bound gives an empty title, as does a module without a case here, and the
// caller then has no name.
QString SuppTitle() {
  const TSuppListSlots& s = SuppListSlots();
  switch (Module()) {
    case SO: return s.TheSuppListTitleSO ? s.TheSuppListTitleSO(false) : QString();
    case TD: return s.TheSuppListTitleTD ? s.TheSuppListTitleTD(false) : QString();
    case DOM: return s.TheSuppListTitleDO ? s.TheSuppListTitleDO(false) : QString();
    default: return QString();
  }
}

// The selection label of the list of that kind, as the header strip words it.
QString Label(TListType AListType) {
  const TBaseNameList* list = BaseListListType(AListType);
  return list ? list->SelectedLabel(ListTypeStr(AListType)).trimmed() : QString();
}

// The header strip's first or second selection label.
QString HeaderLabel(int AIndex) {
  // An index other than 1 reads the second label. A missing header strip or label gives an empty
  // string, so the name built around it keeps only its fixed words.
  THeaderF* header = HeaderF;
  QLabel* label = !header ? nullptr : AIndex == 1 ? header->lblSelected1 : header->lblSelected2;
  return label ? label->text().trimmed() : QString();
}

bool HeaderCheck1() { return HeaderF && HeaderF->chk1 && HeaderF->chk1->isChecked(); }

int ScreenCol() { return MainAsg() ? MainAsg()->Col() : 0; }
// The heading is row 0 of the screen grid. The column and row count are checked first, so a column
// outside the grid gives an empty string instead of a cell access.
QString ScreenHeading(int ACol) {
  TAdvStringGrid* asg = MainAsg();
  return asg && ACol >= 0 && ACol < asg->ColCount() && asg->RowCount() > 0 ? asg->Cells(ACol, 0) : QString();
}

// Without CalDO the date is empty, and a name such as "Teacher Timetables " is left with its fixed
// part alone.
QString Date() { return CalDO ? FormattedDateFromDate(CalDO->ActiveDate()) : QString(); }

// Returns the name paired with the current email kind. A kind that is not listed gives an empty
// name and so no file: with {0, ...}, {1, ...} a kind of 2 finds nothing.
QString ByKind(std::initializer_list<std::pair<int, const char*>> AKinds) {
  for (const auto& [kind, name] : AKinds)
    if (Kind() == kind) return QString::fromUtf8(name);
  return QString();
}

QString Reserves(bool AInclude, const char* AIncludeText, const char* AExcludeText) {
  return QString::fromUtf8(AInclude ? AIncludeText : AExcludeText);
}

}  // namespace

// PDFAll asks for the name of the whole run instead of the one item on screen. Many tasks name a
// file only for the whole run or only for email and return an empty string otherwise.
QString GetPrintPDFFileNameSO(bool PDFAll) {
  const TTaskSO task = Project ? Project->GetTaskSO() : NilS;
  const bool all = PDFAll;
  switch (task) {
    case SIStudentNames: return !Email() && all ? QStringLiteral("Preferences") : QString();
    case SIAssignStudentsToSets: return all ? SetLabel(SetTypeFromTask()) + " Sets" : QString();
    case SIStudentPreferencesSummary:
      // In email the kind alone decides and PDFAll is not looked at: 7 is the summary and 8 the
      // single student's preferences, the kind for which SetTheNumberPDF switches to the
      // supplementary grid.
      if (Email()) return ByKind({{7, "Student Preferences Summary"}, {8, "Student Preferences"}});
      return all ? QStringLiteral("Preferences") : QString();
    case SIPreferencesMouse1:
    case SIPreferencesMouse3:
    case SIPreferencesKeyboard: return all ? QStringLiteral("Preferences") : QString();
    case SIStudentsNominatingOption: return all ? QStringLiteral("Students Nominating Options ") : QString();
    case SIStudentsNominatingOptions: return Email() ? QStringLiteral("Students Nominating Options") : QString();
    case SITallies: {
      if (GridSource != gsMainAsg) return SuppTitle();
      const bool reserve = RegS && RegS->GetIncludeReservePreferences();
      return "Preference Tallies " +
             Reserves(reserve, " (Includes Reserve Preferences) - ", " (Excludes Reserve Preferences) - ") +
             HeaderLabel(1) + " ; " + HeaderLabel(2);
    }
    case SIOCNotNominated:
    case SIOCNominated: {
      QString branch = PrintHooks().BranchName ? PrintHooks().BranchName() : QString();
      // Takes out each "Options " in the branch name, so "Options Nominated" would give
      // "Nominated". This name is returned for the main grid whether or not PDFAll is set.
      if (GridSource == gsMainAsg) return branch.remove(QStringLiteral("Options "));
      if (!all) return QString();
      if (RegS && RegS->GetOCShowStudentNames())
        branch += " " + Reserves(RegS->GetIncludeReservePreferences(), " (Include Reserve Preferences)",
                                 " (Exclude Reserve Preferences)");
      return branch;
    }
    case SIOCMoreThan:
    case SIOCLessThan:
    case SIOCEqual: {
      if (!SuppSource()) return QString();
      QString title = SuppTitle();
      if (!all) return title;
      // For the whole run the title is cut after its first closing bracket, so that the text
      // following it stays out of the file name.
      const qsizetype close = title.indexOf(')');
      if (close >= 0) return title.left(close + 1);
      // Without a bracket the cut falls before the first capital G and the three characters ahead
      // of it: a G at index 12 keeps left(9). With no G the sum is -4, and the max turns that into
      // an empty name, because left() with a negative length would return the whole title.
      return title.left(std::max<qsizetype>(0, title.indexOf('G') + 1 - 4));
    }
    case SIOCResources: return all ? QStringLiteral("Resources Constraints") : QString();
    case SIOCJoins: return all ? QStringLiteral("Join Constraints") : QString();
    case SIOCExclusiveJoins: return all ? QStringLiteral("Exclusive Join Constraints") : QString();
    case SPEditGridReport: return all ? QStringLiteral("Students Assigned") : QString();
    case SPAssignedSummary: return all ? QStringLiteral("Options Assigned") : QString();
    case SPAssignToStudent: return all ? QStringLiteral("Options Interactively Assigned") : QString();
    case SRGridReport: return Email() ? QStringLiteral("Grid Report") : QString();
    case SRStudentsAssignedClass:
      // Email is tested before PDFAll, so a mailed report keeps its email name even when several
      // sheets are printed.
      if (Email()) return QStringLiteral("Students Assigned Class");
      return all ? QStringLiteral("Class Lists") : QString();
    case SRStudentsAssignedClasses: return all ? QStringLiteral("Students Assigned Classes") : QString();
    case SROptionsAssignedtoStudents:
      if (Email()) return QStringLiteral("Options Assigned");
      return all ? QStringLiteral("Options Assigned to Students") : QString();
    case SRStudentsAllOptions: return Email() ? QStringLiteral("Options Assigned to Students") : QString();
    case SRStudentClassesbyLine:
      return Email() ? ByKind({{0, "Student Classes by Line"}, {1, "Classes Assigned by Line"}}) : QString();
    case SRStudentClassesbyPreference:
      return Email() ? ByKind({{0, "Student Classes by Preference"}, {1, "Classes Assigned by Preference"}}) : QString();
    case SRStudentsAssignedOption:
      if (Email()) return QStringLiteral("Students Assigned Option");
      return all ? QStringLiteral("Students Assigned Options") : QString();
    case SRStudentTimetables:
      if (Email()) return ByKind({{0, "Individual Student Timetables"}, {1, "Student Timetable"}});
      return all ? QStringLiteral("Student Timetables") : QString();
    default: return SuppSource() ? SuppTitle() : QString();
  }
}

// Follows the same rule as the SO names: an empty string where the task has no file in this mode.
// The two lambdas cover the tasks that are named only for the whole run.
QString GetPrintPDFFileNameTD(bool PDFAll) {
  const TTaskTD task = Project ? Project->GetTaskTD() : NilT;
  const bool all = PDFAll;
  const auto fixed = [all](const char* AName) { return all ? QString::fromUtf8(AName) : QString(); };
  // Adds the list's selection label after a dash, so that runs over different selections get
  // different names. When the label is empty the dash still stands.
  const auto withLabel = [all](const char* AName, TListType AList) {
    return all ? QString::fromUtf8(AName) + " - " + Label(AList) : QString();
  };
  switch (task) {
    case TIFacultyNames:
      // The name depends on the column selected on screen: only columns 3 and 4 give one, made
      // from that column's heading.
      return all && (ScreenCol() == 3 || ScreenCol() == 4) ? ScreenHeading(ScreenCol()) + " in Faculties" : QString();
    case TITeacherNames: return Email() ? QString() : fixed("Teacher Allotments");
    case TIUnscheduledDuties: return fixed("Unscheduled Duties");
    case TITeacherFaculties: return fixed("Teacher Faculties");
    case TIRoomNames: return fixed("Room Allotments");
    case TIStudentList: return QString();
    case TIClassInformation: return fixed("Class Information");
    // One task shows two reports, and the grid being printed tells which of them is meant.
    case TIClassDetails: return fixed(GridSource == gsSuppAsg ? "Class Lists" : "Class Details");
    case TIMRCGs: return fixed("Multi Roll Class Group Class Lists");
    case TITeachersInFaculties: return fixed("Teachers in Faculties");
    case TIClassesInFaculty: return fixed("Classes in Faculties");
    case TITeacherFacultyLoads: return Email() ? QStringLiteral("Teacher Faculty Loads") : fixed("Teacher Allotments");
    case TIStudentsToClasses: return withLabel("Students Assigned to Classes", ltStudentTD);
    case TIYardDutySessionsAndLoads: return fixed("Yard Duty Sessions & Loads");
    case TIYardDutySessionNames: return fixed("Yard Duty Session Names and Codes");
    case TPBlockRollClassAllocations: return fixed("Block Roll Class Allocations");
    case TPBlockedTeacherAllocations: return fixed("Blocked Teacher Allocations");
    case TPBlockedRoomAllocations: return fixed("Blocked Room Allocations");
    case TPBlockedMeetingAllocations: return fixed("Blocked Meeting Allocations");
    case TPBlockedRURAllocations: return fixed("Blocked Room Usage Record Allocations");
    case TPBlockedRURNumbers: return fixed("Blocked Room Usage Record Numbers");
    // Named whatever PDFAll says, unlike the allocation tasks around it.
    case TPCheckBlockedAllocations: return QStringLiteral("Check Blocked Allocations");
    case TPRollClassAllocations: return fixed("Roll Class Allocations");
    case TPTeacherAllocations: return fixed("Teacher Allocations");
    case TPRoomAllocations: return fixed("Room Allocations");
    case TPMeetingAllocations: return fixed("Meeting Allocations");
    case TPRURAllocations: return fixed("Room Usage Record Allocations");
    case TPRURNumbers: return fixed("Room Usage Record Numbers");
    case TPCheckAllocations: return QStringLiteral("Check Allocations");
    case TPEditTimetable: return fixed("Edit Timetable");
    case TRMasterTimetables:
      return Email() ? QStringLiteral("Master Timetable") : withLabel("Master Timetable", ltRollClassTD);
    case TRFacultyTimetables:
      if (Email()) return QStringLiteral("Faculty Timetable");
      return all ? "Faculty Timetables - " + Label(ltRollClassTD) + " ; " + HeaderLabel(2) : QString();
    case TRRURTimetables:
      return all ? "Room Usage Record Timetable - " + Label(ltRollClassTD) + " ; " + Label(ltRURTD) : QString();
    case TRIndividualRollClassTimetables: return fixed("Roll Class Timetables");
    case TRTeacherTimetables: return QString();
    case TRIndividualTeacherTimetables:
      if (Email()) return ByKind({{0, "Individual Teacher Timetables"}, {1, "Teacher Timetable"}});
      // A single timetable carries the teacher's own name, so files for different teachers do not
      // share one name. With no current teacher only the fixed words remain.
      if (!all) {
        const TTeacherTD* teacher = TheTeacherTDObj();
        return "Teacher Timetable " + (teacher ? teacher->NameListFormat() : QString());
      }
      return GridSource == gsSuppAsg ? QStringLiteral("Teacher Loads") : QStringLiteral("Teacher Timetable");
    case TRUnscheduledTeachers: return withLabel("Unscheduled Teachers", ltTeacherTD);
    case TRTeacherLoads: return all || Email() ? QStringLiteral("Teacher Loads") : QString();
    case TRMeetingsTimetable:
      return Email() ? QStringLiteral("Meetings Timetable") : withLabel("Meetings Timetable", ltMeetingTD);
    case TRRoomTimetables: return withLabel("Room Timetables", ltRoomTD);
    case TRIndividualRoomTimetables: {
      if (all) return QStringLiteral("Room Timetables");
      const TRoomTD* room = TheRoomTDObj();
      return "Room Timetable " + TRoomTD::NameListFormatOf(room);
    }
    case TRUnscheduledRooms: return withLabel("Unscheduled Rooms", ltRoomTD);
    case TRClassTimetables: return withLabel("Class Timetables", ltClassNameTD);
    case TRIndividualClassTimetables: return fixed("Individual Class Timetables");
    case TRStudentTimetables: {
      if (Email()) return ByKind({{1, "Individual Student Timetables"}, {2, "Student Timetable"}});
      if (all) return QStringLiteral("Student Timetables");
      const TStudentTD* student = TheStudentTDObj();
      return "Student Timetable " + (student ? student->NameListFormat() : QString());
    }
    case TRTeacherClassLists: return all || Email() ? QStringLiteral("Teacher Class Lists") : QString();
    case TRRoomClassLists: return all || Email() ? QStringLiteral("Room Class Lists") : QString();
    case TRRollClassClassLists: return fixed("Roll Class Class Lists");
    case TRAllClassLists: return fixed("All Class Lists");
    case TRYardDutyTimetable:
      // With all days on one page the name needs neither PDFAll nor an area label.
      // PreparePDFFilesForEmailAttachments tests the same flag to print this report in its own
      // way.
      if (Email() || (RegT && RegT->fAllDaysOnPageTTYD)) return QStringLiteral("Yard Duty Timetable");
      return withLabel("Yard Duty Timetable", ltYardDutyAreaTD);
    case TRTeacherStatistics: return fixed("Teacher Class Lists");
    case TRRollClassStatistics:
      if (GridSource == gsSuppAsg) return all ? QStringLiteral("Roll Class Class Lists") : SuppTitle();
      return "Roll Class Load and Class Size Statistics - " + Label(ltRollClassTD) + " ; " + Label(ltClassNameTD);
    default: return SuppSource() ? SuppTitle() : QString();
  }
}

// Email counts like a whole run for the timetable reports here, so most of these names carry the
// active date even when a single sheet is mailed.
QString GetPrintPDFFileNameDO(bool PDFAll) {
  const TTaskDO task = Project ? Project->GetTaskDO() : NilD;
  const bool allOrEmail = PDFAll || Email();
  switch (task) {
    case DRTeacherChanges:
      return TeacherChangesOnOwnPages() ? QStringLiteral("Individual Teacher Changes") : QStringLiteral("Teacher Changes ");
    case DRTeacherTimetables: return allOrEmail ? "Teacher Timetables " + Date() : QString();
    case DREmergencyTeacherTimetables: return allOrEmail ? "Emergency Teacher Timetables " + Date() : QString();
    case DRRoomTimetables: return allOrEmail ? "Room Timetables " + Date() : QString();
    case DRStudentTimetables: return allOrEmail ? "Student Timetables " + Date() : QString();
    case DRTeacherTotalsReports: return GetTableTitle(PDFAll);
    case DRMasterTimetables:
      if (!allOrEmail) return QString();
      return HeaderCheck1() ? "Master Timetables on " + Date() : QStringLiteral("Master Timetables");
    // Outside email the bulletin has a name only while Bulletins is set.
    // PreparePDFFilesForEmailAttachments sets that flag after it has asked for the path, so there
    // the name comes from the email test.
    case DRBulletinPreview: return Bulletins || Email() ? "Bulletin " + Date() : QString();
    case DRLessonCancellations:
    case DRTeacherActivitiesReport:
    case DREmergencyTeacherActivitiesReport:
    case DRStudentActivitiesReport:
    case DRRoomActivitiesReport:
    case DRAbsentTeachers:
    case DRReplacementTeachers:
    case DRUnscheduledTeachers:
    case DRTeacherSummary:
    case DRRoomChanges:
    case DRUnscheduledRooms:
    case DRStudentLessonChanges: {
      // Up to and including the space before " on", then the active date.
      const qsizetype on = TableTitle.indexOf(QStringLiteral(" on"));
      // With "Room Changes on Monday" the match is at 12 and left(13) keeps "Room Changes " with
      // its blank, ready for the date. A title without " on" leaves the date alone as the name.
      return (on < 0 ? QString() : TableTitle.left(on + 1)) + Date();
    }
    case DPTeachersAbsent:
      // Looks at PDFAll itself and not at allOrEmail: a single mailed sheet takes the
      // supplementary title.
      if (PDFAll) return "Teacher Timetables for " + Date();
      return SuppSource() ? SuppTitle() : QString();
    case DPAllocateTeacherReplacements:
    case DPReassignRooms: return QString();
    case DRCheckLessonReplacements: return Email() ? QString() : "Check Replacements " + Date();
    default: return SuppSource() ? SuppTitle() : QString();
  }
}

// Hooks left unbound do no harm to the naming: the task falls back to NilG and a missing name to
// an empty string.
TPdfNameHooksQV& PdfNameHooksQV() {
  static TPdfNameHooksQV hooks;
  return hooks;
}

// A single item keeps the title it was given. Only a whole run can replace it, and only for the
// tasks listed below; the rest fall through to ATitle.
QString GetPrintPDFFileNameQV(const QString& ATitle, bool PDFAll) {
  if (!PDFAll) return ATitle;
  const TPdfNameHooksQV& hooks = PdfNameHooksQV();
  const TTaskQV task = hooks.TaskQVTemp ? hooks.TaskQVTemp() : NilG;
  // Calling an empty std::function throws, so an unbound hook is turned into an empty name first.
  const auto name = [](const std::function<QString()>& AName) { return AName ? AName() : QString(); };
  // With this flag set the class lists are named after the one teacher, room or roll class they
  // belong to, even when ATitle has text.
  if (GlobalBoolean) {
    switch (task) {
      case GRTeacherClassLists: return "Teacher " + name(hooks.TeacherName) + " Class Lists";
      case GREmergencyTeacherClassLists: return "Emergency Teacher " + name(hooks.EmergencyTeacherName) + " Class Lists";
      case GRRoomClassLists: return "Room " + name(hooks.RoomName) + " Class Lists";
      case GRRollClassClassLists: return "RollClass " + name(hooks.RollClassCode) + " Class Lists";
      default: break;
    }
  }
  // The free lists get a name here only when there is no title and the supplementary grid is the
  // source. A title that exists wins.
  if (ATitle.isEmpty() && GridSource == gsSuppAsg) {
    switch (task) {
      case GRTeachersFree: return "Free Teachers " + name(hooks.DayName);
      case GRStudentsFree: return "Free Students " + name(hooks.DayName);
      case GRRoomsFree: return "Free Rooms " + name(hooks.DayName);
      default: break;
    }
  }
  return ATitle;
}

// Characters are dropped, not replaced, so "A*B?" becomes "AB". A name made only of such
// characters ends up empty, which callers have to test after the cleaning and not before.
QString OutputFileBaseName(const QString& AName) {
  QString name = RemoveExteraCharachtersForPDF(AName);
  // Nor what no file system takes in a name.
  name.removeIf([](QChar c) {
    // The two code tests take out control characters, among them tabs and line breaks that a title
    // of several lines may hold, and the delete character.
    return c == '?' || c == '*' || c == '|' || c == '"' || c == '<' || c == '>' || c.unicode() < 0x20 ||
           c.unicode() == 0x7F;
  });
  return name;
}

QString FixPDFFileName(const QString& AName) {
  const QString name = OutputFileBaseName(AName);
  // Tested on the cleaned name: without this a name that lost its last character would yield the
  // bare folder with ".pdf" as a file.
  if (name.isEmpty()) return QString();
  QString path = CreateEmailPath() + '/' + name;
  // A name that already has a suffix keeps it; "Room Allotments" becomes "Room Allotments.pdf".
  if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".pdf");
  return path;
}

QString OutputNameOfTask(bool PDFAll) {
  // The title is asked for with false whatever PDFAll is. The QV function uses it as the name it
  // falls back on.
  const QString title = GetTableTitle(false);
  switch (Module()) {
    case SO: return GetPrintPDFFileNameSO(PDFAll);
    case TD: return GetPrintPDFFileNameTD(PDFAll);
    case DOM: return GetPrintPDFFileNameDO(PDFAll);
    case QV: return GetPrintPDFFileNameQV(title, PDFAll);
    default: return QString();
  }
}

// Gives the full path in the email folder without asking the user. Both the email route and the
// suggestion in the save dialog start from it.
QString GetPDFFileName(bool PDFAll) {
  const QString name = OutputNameOfTask(PDFAll);
  return name.isEmpty() ? QString() : FixPDFFileName(name);
}

QString GetDialogFileName(const QString& ASuggested) {
  const QFileInfo info(ASuggested);
  // With no suggestion the dialog gets an empty folder, not one that QFileInfo would derive from
  // an empty path.
  const QString folder = ASuggested.isEmpty() ? QString() : info.path();
  return GetFilesF()->SaveDialog(QStringLiteral("Acrobat Pdf Files (*.pdf)|*.pdf|All Files (*.*)|*.*"),
                                 QStringLiteral("New PDF File: Type File name then click Save"), info.fileName(),
                                 folder);
}

// Starts from the automatic name and lets the user change it. An empty result means that no file
// was chosen, and callers must not print then.
QString GetPrintPDFFileName(bool PDFAll) {
  const QString suggested = GetPDFFileName(PDFAll);
  if (GlobalShwSavePdfDialogBefore) return suggested;
  QString path = GetDialogFileName(suggested);
  // Repeats until the user cancels, names a file that does not exist or agrees to replace the one
  // that does. After a "no" the dialog opens again on the refused path, so only the name needs
  // editing.
  while (!path.isEmpty() && QFileInfo::exists(path) &&
         !ShowQuestion(path + QStringLiteral(" already exists.  Do you want to replace it?")))
    path = GetDialogFileName(path);
  if (path.isEmpty()) return QString();
  if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".pdf");
  return path;
}

// Moves the display to the recipient before a report is made for him. The first part decides
// whether the report is about one person at all and sets GridSource; the second picks the list
// that the recipient's number belongs to and rebuilds the display.
void SetTheNumberPDF(TBaseName* ARecipient) {
  TEmailPrintState& state = EmailPrintState();
  const TModule module = Module();
  // Only a full report that shows one person can turn this off. When it is off the function leaves
  // without touching the selection, though GridSource may already have changed.
  bool select = true;
  if (state.ActiveEmailShowOneInFullReport) {
    switch (module) {
      case SO:
        switch (Project->GetTaskSO()) {
          case SIStudentPreferencesSummary:
            // Kind 8 is one student's preferences in the supplementary grid, while the other kinds
            // mail the summary in the main grid. GridSource is set either way, so a value from the
            // recipient before does not linger.
            select = Kind() == 8;
            GridSource = select ? gsSuppAsg : gsMainAsg;
            break;
          case SRStudentsAssignedClass: select = false; break;
          case SRStudentClassesbyLine:
          case SRStudentClassesbyPreference:
          case SRStudentTimetables: select = Kind() == 1; break;
          default: break;
        }
        break;
      case TD:
        switch (Project->GetTaskTD()) {
          case TRIndividualTeacherTimetables: GridSource = gsMainAsg; break;
          case TRStudentTimetables: select = Kind() == 2; break;
          case TRTeacherClassLists: select = Kind() == 1; break;
          // In TD the tasks not listed are mailed unselected, while the defaults of SO and DOM
          // leave select on. A new TD report about one person needs its own case here.
          default: select = false; break;
        }
        break;
      case DOM:
        switch (Project->GetTaskDO()) {
          case DITeacherDetails:
          case DIEmergencyTeacherDetails:
          case DRBulletinPreview: select = false; break;
          case DRTeacherChanges:
            GridSource = gsMainMemo;
            select = TeacherChangesOnOwnPages();
            if (select) {
              // The recipient's own change pages make the report.
              int number = TBaseName::OrderNoOf(ARecipient);
              // Teachers and emergency teachers are numbered in separate lists, so both can hold a
              // number 12. The offset makes the emergency teacher's key 10012 and keeps the two
              // apart as long as teacher numbers stay below 10000.
              if (ARecipient && EmergencyTeacherDOList && EmergencyTeacherDOList->IsEmergencyTeacher(ARecipient->GetCode()))
                number += 10000;
              state.TeacherChangesKey = number;
            }
            break;
          case DRTeacherTotalsReports: {
            // An unbound hook gives -1, which is neither 3 nor 5, so the recipient is still
            // selected.
            const int tab = PrintHooks().SecondFormTabIndex ? PrintHooks().SecondFormTabIndex() : -1;
            select = tab != 3 && tab != 5;
            break;
          }
          default: break;
        }
        break;
      default: break;
    }
  }
  if (!select) return;
  const int number = TBaseName::OrderNoOf(ARecipient);
  // Tasks that match nothing below keep lnNil: no number is set, but the display is still rebuilt
  // at the end.
  TListNumber list = lnNil;
  switch (module) {
    // When the hook is unbound the recipient counts as a teacher.
    case SO: list = state.IfEmailSOTDinSO && state.IfEmailSOTDinSO() ? lnStudentSO : lnTeacherTD; break;
    case TD: {
      const TTaskTD task = Project->GetTaskTD();
      // The last test is a range over the enum, so it depends on the order of TTaskTD. A task
      // inserted between TRTeacherClassLists and TRYardDutyTimetable would also select a teacher.
      if (TaskIn(task, {TITeacherNames, TITeacherList, TITeacherFacultyLoads, TRMasterTimetables, TRFacultyTimetables,
                        TRRURTimetables, TRIndividualTeacherTimetables, TRTeacherLoads, TRMeetingsTimetable,
                        TRIndividualRoomTimetables, TRIndividualClassTimetables}) ||
          (task >= TRTeacherClassLists && task <= TRYardDutyTimetable))
        list = lnTeacherTD;
      else if (task == TRStudentTimetables)
        list = lnStudentTD;
      break;
    }
    case DOM:
      if (TaskIn(Project->GetTaskDO(), {DIStudentList, DPAllocateTeacherReplacements})) list = lnStudentDO;
      break;
    default: break;
  }
  // A number of zero or less stands for no place in the list, and the selection made earlier is
  // then kept.
  if (list != lnNil && number > 0) SetTheNumber(number, list);
  // Must come after the number is set, since the list is rebuilt from the selection. GridSource,
  // perhaps changed above, decides which of the two is built.
  if (GridSource != gsMainAsg)
    SuppList();
  else
    MainList();
}

// Returns the path of the PDF written for this recipient, or an empty string when there was no
// name or nothing was written. The name is fixed first, then the grid is prepared, then one of the
// print routes runs.
QString PreparePDFFilesForEmailAttachments(TBaseName* ARecipient) {
  TPrintF* form = GetPrintF();
  // Kept before anything below changes them; the teacher changes branch sets GridSource before the
  // restorer exists.
  const TPrintStyle keptStyle = PrintStyle;
  const TGridSource keptSource = GridSource;
  EmailRecipients::GlobalselectObj = ARecipient;
  const bool teacherChanges = Module() == DOM && Project->GetTaskDO() == DRTeacherChanges;
  QString path;
  if (teacherChanges) {
    form->prtType = ptPdf;
    GridSource = gsMainMemo;
    path = GetPDFFileName(TeacherChangesOnOwnPages());
  } else {
    // More than one sheet asks for the name of a whole run, otherwise for that of a single item.
    path = GetPDFFileName(NumberofSheets() > 1);
  }
  // The destructor puts both globals back on each way out after this point, including the return
  // for an empty path, so one recipient's report does not alter the settings for the next.
  struct TRestore {
    TPrintStyle style;
    TGridSource source;
    ~TRestore() {
      PrintStyle = style;
      GridSource = source;
    }
  } restore{keptStyle, keptSource};
  if (path.isEmpty()) return QString();
  PrintStringGrid(form->asgPrint);
  // Runs after PrintStringGrid on the same grid, so that the email format has the last word.
  SetEmailFormatToPrint(form->asgPrint);
  bool written = false;
  if (FullReport()) {
    form->prtType = ptPdf;
    const TTaskTD taskTD = Module() == TD ? Project->GetTaskTD() : NilT;
    // The same flag that gives this report its plain name in GetPrintPDFFileNameTD; it is printed
    // with false, where other full reports pass true.
    if (taskTD == TRYardDutyTimetable && RegT && RegT->fAllDaysOnPageTTYD) {
      form->PrintClickRespose(false);
    } else if (Module() == DOM && Project->GetTaskDO() == DRBulletinPreview) {
      // Raised only around the load and the print. Left on, it would let GetPrintPDFFileNameDO
      // name a bulletin outside email as well.
      Bulletins = true;
      LoadBulletinsArray();
      form->PrintClickRespose(false);
      Bulletins = false;
    } else {
      form->PrintClickRespose(true);
    }
    // PrintClickRespose is not given the path, so success is read from the file's presence. The
    // print run has to arrive at the same name as the one worked out above.
    written = QFileInfo::exists(path);
  } else {
    // The direct route hands the path over and takes the result from PrintData itself.
    written = form->PrintData(false, true, path, false);
  }
  return written ? path : QString();
}

// Binds the naming to the print code. In email the path is used without asking, so a run over many
// recipients is not stopped by a dialog for each file.
void InstallPdfOutput() {
  OfficeOutputs().GetPrintPDFFileName = [](bool AMultiple) {
    return GlobalActiveEmail ? GetPDFFileName(AMultiple) : GetPrintPDFFileName(AMultiple);
  };
}
