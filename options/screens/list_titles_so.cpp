// The titles printing and office output give the options lists: the full title for the table, the
// short form for worksheet tabs, report data and file names.
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>

#include "core/grid_utils.h"
#include "core/project.h"
#include "options/model/class_so.h"
#include "options/model/misc_so.h"
#include "options/model/option_so.h"
#include "options/model/reg_s.h"
#include "options/model/student_file_so.h"
#include "options/model/student_so.h"
#include "core/the_number.h"
#include "options/screens/list_so.h"
#include "platform/grid/adv_string_grid.h"
#include "ui/dialogs/select_item_form.h"
#include "ui/frame/header_form.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "ui/grid/second_form.h"

namespace {

// One reader for all three labels, chosen by pointer to member. A missing header or label gives an
// empty string, so a title keeps its fixed words and separators and only loses the value.
QString Header(QLabel* THeaderF::*ALabel) {
  THeaderF* header = GetHeader();
  return header && header->*ALabel ? (header->*ALabel)->text().trimmed() : QString();
}
QString S1() { return Header(&THeaderF::lblSelected1); }
QString S2() { return Header(&THeaderF::lblSelected2); }
QString S3() { return Header(&THeaderF::lblSelected3); }
// The text of the selected combo item, used in the develop grid's title; empty when there is no
// header or combo.
QString C1() {
  THeaderF* header = GetHeader();
  return header && header->cb1 ? header->cb1->currentText().trimmed() : QString();
}

// Drops the directories, so "/data/a.xml" becomes "a.xml" and titles stay short.
QString FileName(const QString& APath) { return QFileInfo(APath).fileName(); }

// The data rows of the main grid below its heading row.
int DataRows() {
  // Counts what the main grid holds at this moment, so a title that uses it is right only once the
  // task's list has been drawn. A grid of 31 rows gives 30; no grid gives 0.
  TAdvStringGrid* grid = MainAsg();
  return grid ? grid->RowCount() - 1 : 0;
}

// A missing RegS reads as excluded, matching how ListStudentsOfTaskSO selects the students, so
// title and list agree.
bool Reserves() { return RegS && RegS->GetIncludeReservePreferences(); }
QString ReserveLabel() {
  return Reserves() ? QStringLiteral("(Includes Reserve Preferences)") : QStringLiteral("(Excludes Reserve Preferences)");
}

// Empty without a current student; the titles built on it then end after their fixed words.
QString StudentFull() {
  const TStudentSO* student = TheStudentSOObj();
  return student ? student->NameFull() : QString();
}
QString StudentName() { return TBaseName::NameOf(TheStudentSOObj()); }
QString OptionListFormat() {
  const TOptionSbSO* option = TheOptionSbObj();
  return option ? option->NameListFormat() : QString();
}
QString OptionFull() {
  const TOptionSbSO* option = TheOptionSbObj();
  return option ? option->NameFormat(2) : QString();
}
QString OptionName() { return TBaseName::NameOf(TheOptionSbObj()); }

QString CompareFilesTitle() {
  // Built before the switch although only tabs 1 and 2 use it. Either name may be empty, when
  // there is no project or no student file list.
  const QString files = FileName(Project ? Project->GetFileSO() : QString()) + " ; Selected file : " +
                        FileName(StudentFileSOList ? StudentFileSOList->StudentCompareFile() : QString());
  // Goes by the tab alone: the short list and the lists with missing students keep the title of
  // their tab. Tab 0 has none and gives an empty title.
  switch (SecondFormTabIndex()) {
    case 1: return "Preferences Allotments - Current File : " + files;
    case 2: return "Classes Allotments - Current File : " + files;
    case 3: return QStringLiteral("Compare Individual Zarered Iderovu");
    case 4: return QStringLiteral("Compare Compare Success Rates");
    case 5: return QStringLiteral("Compare Number Of Classes for each Option");
    case 6: return QStringLiteral("Compare Students");
    case 7: return QStringLiteral("Compare Option Names");
    case 8: return QStringLiteral("Compare Talloes Asked For");
    default: return {};
  }
}

QString SetsTitle() {
  // Without RegS the index is -1, which fails both range tests and gives an empty title.
  const int index = RegS ? RegS->fSIAssignStudentsToSetsGindex : -1;
  // Indexed by the setting's values 0 to 4, so the order must not change. The first label holds a
  // dash outside ASCII, which is why the text is read as UTF-8.
  static const char* const kLabels[] = {"Roll Class Sets – ", "Year Level Sets - ", "House Sets - ",
                                        "Home Group Sets - ", "Web Choices Sets - "};
  if (index >= 0 && index <= 4) return QString::fromUtf8(kLabels[index]) + S1();
  if (index < 5 || index > 7) return {};
  // Maps 5, 6 and 7 to spare fields 1, 2 and 3.
  const int spare = index - 4;
  QString caption;
  if (MiscSO)
    caption = spare == 1 ? MiscSO->StudentSpareField1() : spare == 2 ? MiscSO->StudentSpareField2() : MiscSO->StudentSpareField3();
  // A field without a caption, or a missing MiscSO, falls back to a numbered name: index 6 gives
  // "Spare Field 2 Sets - " and the first label.
  if (caption.isEmpty()) caption = "Spare Field " + QString::number(spare);
  return caption + " Sets - " + S1();
}

QString GlobalChangeTitle() {
  // The second form's tab decides the title here as well; a tab beyond 3, or none, gives an empty
  // title.
  switch (SecondFormTabIndex()) {
    case 0: return QStringLiteral("Global Change: Roll Classes");
    case 1: return QStringLiteral("Global Change: Year Level");
    case 2: return QStringLiteral("Global Change: House");
    case 3: return QStringLiteral("Global Change: Home Group");
    default: return {};
  }
}

QString CurrentClassFull() {
  // Looks the class up by its current number, and the result may be null, so it is tested before
  // the name is taken.
  const TClassSO* c = ClassSOObj(GetTheNumber(lnClassSO));
  return c ? c->NameFormatFull() : QString();
}

QString CurrentRowColumn1() {
  TAdvStringGrid* grid = MainAsg();
  // Reads the selected row of the main grid, so the title changes as the user moves through the
  // list.
  return grid ? grid->Cells(1, grid->Row()) : QString();
}

QString CurrentClassListFormat() {
  const TClassSO* c = TheClassSOObj();
  return c ? c->NameListFormat() : QString();
}

QString OptionsAssignedTitle() {
  TStudentSO* student = TheStudentSOObj();
  // Without a student the title keeps its form with zero units; it does not become empty.
  if (!student) return "Options assigned: ; Units to assign: 0, Assigned: 0";
  return "Options assigned: " + student->NameFull() + "; Units to assign: " + QString::number(student->GetNoUnits()) +
         ", Assigned: " + QString::number(student->GetNoUnitsAssigned());
}

// One case per titled task. A case that does not use pick returns the same text for the full and
// the short form.
QString Title(TTaskSO ATask, bool AExcelTab) {
  // Both texts are arguments and so are built before one is chosen; they must be valid to compute
  // whichever form is asked for.
  const auto pick = [AExcelTab](const QString& AFull, const QString& AShort) { return AExcelTab ? AShort : AFull; };
  switch (ATask) {
    case SIViewFileData: {
      // The pane's text is also the table name that ListFileViewSO looks up, so the title names
      // the table on show.
      TSelectItemF* pane = GetSelect();
      return pane ? pane->Text() : QString();
    }
    case SIParameters: return QStringLiteral("Parameters");
    case SIStudentNames: return "Students - " + S1();
    case SIStudentsCompareFiles: return CompareFilesTitle();
    case SISetsSummary: return QStringLiteral("Set Summary: Student Numbers in Set");
    case SIAssignStudentsToSets: return SetsTitle();
    case SIGenderBalance: return QStringLiteral("Gender Balance");
    case SIOptionDetails: return QStringLiteral("Options");
    case SIStudentPreferencesSummary: return "Student Preferences Summary – " + S1();
    case SIGlobalChange: return GlobalChangeTitle();
    case SIPreferencesMouse1:
    case SIPreferencesMouse3:
    case SIPreferencesKeyboard: return pick("Preferences : " + StudentFull(), StudentName());
    case SIStudentsNominatingOption:
      // The short form tells the two settings apart without the label: the option's name alone
      // when reserves are included, the name followed directly by the second header label when
      // they are not.
      return pick("Students Nominating " + OptionListFormat() + " " + ReserveLabel() + " - " + S2(),
                  Reserves() ? OptionFull() : OptionFull() + S2());
    case SIStudentsNominatingOptions:
      return "Students Nominating Options " + ReserveLabel() + " - " + S1() + " ; " + S2();
    case SITallies: {
      TAdvStringGrid* grid = MainAsg();
      // Adds column 4 over rows 1 to the last, leaving out the heading in row 0. A grid with a
      // heading only is not summed and counts as 0. The figure comes from the cells, so the
      // tallies list must be drawn first.
      const int total = grid && grid->RowCount() > 1 ? sgSumColumn(grid, 4, 1, grid->RowCount() - 1) : 0;
      return "Preference Tallies  " + ReserveLabel() + " - " + S1() + " ; " + S2() +
             "; Total number of classes to be staffed: " + QString::number(total);
    }
    case SIConflictMatrix: return "Conflict Matrix - " + S1() + " ; " + S2();
    case SIOCNotNominated: return QStringLiteral("Options Not Nominated");
    case SIOCNominated: return QStringLiteral("Options Nominated");
    case SILinkPrerequisiteFiles: return QStringLiteral("Prerequisites: Linked Files");
    case SIViewPrerequisiteOptions: return QStringLiteral("Available Prerequisite Options");
    case SIAddPrerequisites: return "Prerequisites - " + S1();
    case SIStudentsPrerequisites: return "Students without Prerequisites – " + S1();
    case SIOCMoreThan: return QStringLiteral("Option Groups Requiring MORE THAN # Options Assigned");
    case SIOCLessThan: return QStringLiteral("Option Groups Requiring LESS THAN # Options Assigned");
    case SIOCEqual: return QStringLiteral("Option Groups Requiring EXACTLY # Options Assigned");
    case SIOCResources: return QStringLiteral("Resource Constraints");
    case SIOCJoins: return QStringLiteral("Options to be JOINED on same Grid Line");
    case SIOCExclusiveJoins: return QStringLiteral("Options to be EXCLUSIVELY JOINED on Same Grid Line");
    case SIOCLineJoins: return QStringLiteral("Lines Options MUST be placed on");
    case SIOCLineRestrictions: return QStringLiteral("Lines Options MUST NOT be placed on");
    case SIOCSubGridConstraints:
      return QStringLiteral("Number of Times Single Sub-Grid Options to be placed on Sub-Grid");
    case SPDevelopGrid: return "Grid: " + C1() + " - " + S1() + " ; " + S2();
    case SPEditGridReport: return "Grid Report - " + S1() + " ; " + S2();
    case SPStudentsNotEnough:
      // The number is the row count of the main grid, not a fresh count of students, so it follows
      // whatever list the grid holds.
      return "Students with Not Enough Units Assigned (" + QString::number(DataRows()) + " Students) - " + S1();
    case SPMissedOptions:
      return "Missed Options for Students with Not Enough Units Assigned (" + QString::number(DataRows()) +
             " Options) - " + S1() + " ; " + S2();
    case SPSuccessRate: return QStringLiteral("Success Rate");
    case SPReserveAssigned:
      return "Students with Reserve Preferences Assigned (" + QString::number(DataRows()) + " Students) - " + S1();
    case SPAssignedSummary: return "Options Assigned Summary - " + S1();
    case SPAssignToStudent: {
      const TStudentSO* student = TheStudentSOObj();
      // The short form is the student's code, unlike the other student titles, which shorten to
      // the name: in the test the code S01 is expected here and the name for the preferences.
      return pick("Options Interactively Assigned: " + StudentFull(), student ? student->GetCode() : QString());
    }
    case SPNotAssignStudents:
      return "Students Not to be Assigned to Classes - " + S1() + " ; " + S2() + " ; " + S3();
    case SPDivideStudents: return "Students to Divided Classes - " + S1() + " ; " + S2() + " ; " + S3();
    case SPSetsNotAssign: return pick("Students Not to be Assigned: " + CurrentClassFull(), OptionName());
    case SPSetsDividedClass: return pick("Students in Divided Classes " + OptionListFormat(), OptionName());
    case SPSetsSameClass: return "Students in \"Same\" Divided Classes " + CurrentRowColumn1();
    case SRGridReport: return "Grid Report - " + S1() + " ; " + S2();
    case SRGridStudentLists: return "Grid Student Lists – " + S2() + " ; " + S3();
    // The short form is just the class, without the leading words.
    case SRStudentsAssignedClass: return pick("Class List -  " + CurrentClassListFormat(), CurrentClassListFormat());
    case SRStudentsAssignedClasses: return "Class Lists – " + S1();
    case SROptionsAssignedtoStudents: return pick(OptionsAssignedTitle(), StudentName());
    case SRStudentsAllOptions: return QStringLiteral("Options Assigned to Students");
    case SRStudentClassesbyLine: return "Student Classes by Line - " + S1() + " ; " + S2();
    case SRStudentClassesbyPreference: return "Student Classes by Preference - " + S1();
    case SRStudentCourses: return QStringLiteral("Common Course Assigned");
    case SRStudentsAssignedOption: return pick("Students Assigned " + OptionListFormat(), OptionName());
    case SRTeacherClassesbyLine: return "Teacher Classes by Line – " + S1() + " ; " + S2();
    case SRRoomClassesbyLine: return "Room Classes by Line - " + S1() + " ; " + S2();
    case SRTaggedLines: return QStringLiteral("Tagged Lines on Grid");
    case SRSameStudentsClasses: return QStringLiteral("Samed Classes on Grid");
    case SRStudentTimetables:
      // With no timetable file set in the project there is no title at all, in either form.
      if (!Project || Project->GetFileSOTD().isEmpty()) return {};
      return pick("Student Timetable : " + StudentFull(), StudentName());
    case SRTimetableFileClasses: return QStringLiteral("Student Classes Allocations");
    case SRTeacherDetails: return "Teacher Details - " + S1();
    case SRFileStatistics: return "File Statistics: " + FileName(Project ? Project->GetFileSO() : QString());
    // Tasks with no case above, such as the sort dialog and the two check tasks, have no title.
    default: return {};
  }
}

}  // namespace

QString TheListTitleSO(bool AExcelTab) {
  // Project is needed for the task itself, so without one the title is empty; the checks inside
  // Title guard the other objects.
  if (!Project) return {};
  return Title(Project->GetTaskSO(), AExcelTab);
}
