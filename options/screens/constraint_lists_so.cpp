/*
 * Fills a grid for each option constraint and prerequisite list, reading the shared option,
 * student and linked file lists. Each list function returns at once on a null grid, clears it,
 * writes headings and cells, and leaves formatting to the end, when the row count is settled.
 * Several put a message in the grid instead when they find nothing to show. The current task
 * chooses which groups or which line text appear, and the two views that go through stored
 * prerequisites call PrerequisitesUpdate before reading them.
 */
#include "options/screens/constraint_lists_so.h"

#include <QFileInfo>
#include <QStringList>

#include "core/grid_utils.h"
#include "core/project.h"
#include "files/version8/read_so_v8.h"
#include "options/engines/sub_grid_consistency_so.h"
#include "options/model/misc_so.h"
#include "options/model/oc_so.h"
#include "options/model/option_so.h"
#include "options/model/reg_s.h"
#include "options/model/student_file_so.h"
#include "options/model/student_so.h"
#include "options/model/methods_so.h"
#include "options/screens/option_lists_so.h"
#include "platform/grid/adv_string_grid.h"
#include "ui/frame/task_tree_so.h"

namespace {

QString Number(int AValue) { return QString::number(AValue); }
TTaskSO CurrentTask() { return Project ? Project->GetTaskSO() : NilS; }
// Without MiscSO the answer is 1, so the sub-grid list still gets one Min and Max pair.
int FileSubGridCount() { return MiscSO ? MiscSO->GetNoSubGrids() : 1; }
bool ShowFileNames() { return RegS && RegS->GetSIPrerequisiteShowFilename(); }

// Keeps the linked files of type "P" in list order. Callers number rows by position in this
// result, which can differ from the position in StudentFileSOList.
QList<TStudentFileSO*> PrerequisiteFiles() {
  QList<TStudentFileSO*> files;
  if (StudentFileSOList)
    for (int k = 0; k < StudentFileSOList->Count(); ++k)
      if (TStudentFileSO* file = StudentFileSOList->File(k); file->GetTypeOf() == QLatin1String("P")) files << file;
  return files;
}

}  // namespace

// Gives each group a column: heading in row 0, note in row 1, options from row 2 down.
void ListSIOptionConstraints(TAdvStringGrid* asg) {
  if (!asg) return;
  sgClear(asg);
  const TTaskSO task = CurrentTask();
  TOCList* groups = OCListObjectFromTask(task);
  if (!groups || groups->Count() == 0) return sgNilData(asg, "No option groups have been entered.");
  sgGridHeadings({"No", QString()}, asg);
  groups->OrderNoUpdate();
  asg->SetColCount(qMax(groups->Count() + 1, 2));
  const QString caption = OCListConstraintStringFromTask(task);
  int rows = 2;
  for (int g = 1; g <= groups->Count(); ++g) {
    const TOC* group = groups->Group(g - 1);
    const auto& options = group->ListOptionSbs();
    // The argument is the last row this group writes: three options fill rows 2 to 4, and 3 + 1 is
    // 4.
    sgRowCountCheck(asg, options.Count() + 1);
    asg->SetCells(g, 0, "Group " + Number(g) + ", " + caption + Number(group->GetConstraint()));
    asg->SetCells(g, 1, group->GetNote());
    for (int k = 0; k < options.Count(); ++k) asg->SetCells(g, k + 2, options.Items(k)->NameListFormatAndUnits());
    // The longest group sets the height. Groups of 3 and 5 options give 7 rows: heading, note and
    // five options. Groups without options still leave the first two.
    rows = qMax(rows, options.Count() + 2);
  }
  asg->SetRowCount(rows);
  asg->SetCells(0, 1, "Note");
  for (int r = 2; r < rows; ++r) asg->SetCells(0, r, Number(r - 1));
  sgFixedColsRowsColor(asg, 1, 1);
  sgAutoSizeColumns(asg);
}

void ListSIOptionConstraintsLines(TAdvStringGrid* asg) {
  if (!asg) return;
  // Any task but SIOCLineRestrictions shows joins, and so does a missing project, for which
  // CurrentTask gives NilS.
  sgClear(asg);
  const bool joins = CurrentTask() != SIOCLineRestrictions;
  sgGridHeadings({"No", "Option", "Lines"}, asg);
  const QList<TOptionSbSO*> options = IncludedOptionsSbSO();
  asg->SetRowCount(int(options.size()) + 1);
  for (int k = 0; k < options.size(); ++k) {
    const TOptionSbSO* option = options[k];
    asg->SetCells(0, k + 1, Number(option->GetOrderNo()));
    asg->SetCells(1, k + 1, option->GridName());
    asg->SetCells(2, k + 1, joins ? option->ListLineJoinsStr() : option->ListLineRestrictionsStr());
  }
  sgFormatListing(asg, int(options.size()), 2, 1);
}

void ListSIOCSubGridConstraints(TAdvStringGrid* asg) {
  if (!asg) return;
  sgClear(asg);
  const int subGrids = FileSubGridCount();
  QStringList headings = {"No", "Option", "Classes", "Lines"};
  for (int k = 1; k <= subGrids; ++k)
    headings << "Sub-Grid " + Number(k) + " Min" << "Sub-Grid " + Number(k) + " Max";
  sgGridHeadings(headings, asg);
  const QList<TOptionSbSO*> options = IncludedOptionsSbSO();
  asg->SetRowCount(int(options.size()) + 1);
  // Records whether some option got limits, which is known only after the loop. It also stays
  // false when no options are included, so that case ends in the same message.
  bool values = false;
  for (int r = 1; r <= options.size(); ++r) {
    const TOptionSbSO* option = options[r - 1];
    asg->SetCells(0, r, Number(option->GetOrderNo()));
    asg->SetCells(1, r, option->GridName());
    asg->SetCells(2, r, Number(option->GetNoLessons()));
    asg->SetCells(3, r, Number(option->GetNoLines()));
    // An option whose sub-grid count is not 1 keeps its row and first four cells, but its limits
    // stay blank.
    if (TOptionRwSO::NoSubGridsOf(option->GetOptionRw()) != 1) continue;
    values = true;
    for (int k = 1; k <= subGrids; ++k)
      for (const bool isMax : {false, true}) {
        // Four columns come before the limits, then a pair per sub-grid: sub-grid 1 uses columns 4
        // and 5, and the maximum of sub-grid 2 goes to 4 + 2 + 1 = 7.
        const int col = 4 + 2 * (k - 1) + (isMax ? 1 : 0);
        asg->SetCells(col, r, Number(isMax ? option->MaxTimesOn(k) : option->MinTimesOn(k)));
        const QString remark = SubGridMaxMinRemark(option, k, isMax);
        if (!remark.isEmpty()) asg->AddComment(col, r, remark);
      }
  }
  if (!values)
    return sgNilData(asg, "There are no options to go on one sub-grid only, as specified in " +
                              BranchLabelFromTaskSO(SIOptionDetails) + ".");
  sgFormatListing(asg, int(options.size()), 4, 1);
}

void ListSILinkPrerequisiteFiles(TAdvStringGrid* asg) {
  if (!asg) return;
  sgClear(asg);
  const QList<TStudentFileSO*> files = PrerequisiteFiles();
  if (files.isEmpty()) return sgNilData(asg, "No other student files have been linked to the current file  ");
  sgGridHeadings({"No", "Name"}, asg);
  asg->SetRowCount(int(files.size()) + 1);
  for (int k = 0; k < files.size(); ++k) {
    asg->SetCells(0, k + 1, Number(k + 1));
    asg->SetCells(1, k + 1, files[k]->GetFileName());
  }
  sgFormatListing(asg, int(files.size()), 1, 1);
}

void ListSIViewPrerequisiteOptions(TAdvStringGrid* asg) {
  if (!asg) return;
  sgClear(asg);
  // Both change flags are read before the update because they decide whether it runs and are put
  // back afterwards.
  const bool optionsChanged = OptionSbSOList && OptionSbSOList->fChanged;
  const bool filesChanged = StudentFileSOList && StudentFileSOList->fChanged;
  // An existing but empty file list also calls for the update, even when nothing has changed; a
  // null one does not.
  if (optionsChanged || filesChanged || (PrerequisiteFileList && PrerequisiteFileList->Count() == 0))
    PrerequisitesUpdate(true);
  // Restoring the flags keeps the act of viewing this list from marking or clearing a change.
  if (OptionSbSOList) OptionSbSOList->SetChanged(optionsChanged);
  if (StudentFileSOList) StudentFileSOList->SetChanged(filesChanged);
  const int files = PrerequisiteFileList ? PrerequisiteFileList->Count() : 0;
  sgGridHeadings({"No.", "Current File"}, asg);
  asg->SetColCount(qMax(files + 1, 2));
  const TOptionSbSO* current = TheOptionSbObj();
  int rows = 2;
  for (int f = 0; f < files; ++f) {
    const TPrerequisiteFile* file = PrerequisiteFileList->Items(f);
    // Entry 0 keeps the "Current File" heading; later ones show their file name without the
    // folder.
    if (f > 0) asg->SetCells(f + 1, 0, QFileInfo(file->GetFileName()).fileName());
    const auto& entries = file->ListOptionSbPrereq();
    sgRowCountCheck(asg, entries.Count());
    for (int k = 0; k < entries.Count(); ++k) {
      TOptionSbPrereq* entry = entries.Items(k);
      const bool chosen = current && current->ListPrerequisites().Contains(entry);
      // The trailing space is the only mark that this entry is a prerequisite of the current
      // option, so trimming cell texts would lose it.
      asg->SetCells(f + 1, k + 1, entry->NameListFormat() + (chosen ? " " : ""));
    }
    rows = qMax(rows, entries.Count() + 1);
  }
  asg->SetRowCount(rows);
  sgFixedColsRowsColor(asg, 1, 1);
  sgNosFirstCol(asg);
  sgAutoSizeColumns(asg);
}

void ListSIAddPrerequisites(TAdvStringGrid* asg) {
  if (!asg) return;
  sgClear(asg);
  sgGridHeadings({"No", "Option", "Prerequisites", "Students Without"}, asg);
  const int count = OptionSbSOList ? OptionSbSOList->Count() : 0;
  const bool files = ShowFileNames();
  asg->SetRowCount(count + 1);
  for (int k = 0; k < count; ++k) {
    const TOptionSbSO* option = OptionSbSOList->OptionSb(k);
    const QString text = option->PrerequisitesNameFormat(files);
    asg->SetCells(0, k + 1, Number(option->GetOrderNo()));
    asg->SetCells(1, k + 1, option->GridName());
    asg->SetCells(2, k + 1, text);
    // A blank here means the option has no prerequisite text, while 0 is a real count of students
    // without them.
    if (!text.isEmpty()) asg->SetCells(3, k + 1, Number(NoStudentsWithoutPrerequisiteOptionSb(option)));
  }
  sgFormatListing(asg, count, 2, 1);
}

void ListSIStudentsPrerequisites(TAdvStringGrid* asg) {
  if (!asg) return;
  sgClear(asg);
  // Must come before the loop below, which tests students against each option's prerequisite list.
  PrerequisitesUpdate(OptionSbSOList && OptionSbSOList->fChanged);
  const bool files = ShowFileNames();
  struct TRow {
    const TStudentSO* student;
    const TOptionSbSO* option;
  };
  // Rows are gathered first, so that an empty result can give the message and the grid can be
  // sized once. The pointers are borrowed and used only within this call.
  QList<TRow> rows;
  // A student gets one row for each preference whose prerequisites are not met, so two such
  // preferences repeat the name on two rows. Preferences without an option are passed over.
  for (const TStudentSO* student : IncludedStudentsSO())
    for (const TPreferenceSO* preference : student->ListPreferencesSO())
      if (const TOptionSbSO* option = preference->fOptionSb;
          option && option->ListPrerequisites().Count() > 0 && !student->IfOptionSbPrerequisites(option))
        rows << TRow{student, option};
  if (rows.isEmpty()) return sgNilData(asg, "There are no students with prerequisites omitted");
  sgGridHeadings({"No", "Student", "Option", "Prerequisite required (* omitted)"}, asg);
  asg->SetRowCount(int(rows.size()) + 1);
  for (int k = 0; k < rows.size(); ++k) {
    // This is the student's own order number, not the row number, so it can skip or repeat.
    asg->SetCells(0, k + 1, rows[k].student->OrderNoStr());
    asg->SetCells(1, k + 1, rows[k].student->NameFull());
    asg->SetCells(2, k + 1, rows[k].option->NameListFormat());
    asg->SetCells(3, k + 1, rows[k].student->PrerequisitesForOptionSb(rows[k].option, files));
  }
  sgFormatListing(asg, int(rows.size()), 3, 1);
}
