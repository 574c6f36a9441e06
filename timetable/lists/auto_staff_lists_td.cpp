/*
 * Fills the grids and the memo for automatic staffing, lists the publish history and marks
 * differences between compared columns. The course grid is built here from the class list, while
 * loads, changes and yard duties are written by helper functions and only given headings and
 * layout here. The publish history works in passes: it lists the entries and picks the current
 * timetable, then colours that row yellow, then colours missing files red. The later passes read
 * the displayed cells back, so column positions and date formats must stay in step with the code
 * that writes the rows.
 */
#include "timetable/lists/auto_staff_lists_td.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QPlainTextEdit>
#include <QTabBar>

#include "core/grid_utils.h"
#include "core/list_controls.h"
#include "core/messages.h"
#include "core/text_utils.h"
#include "platform/grid/adv_string_grid.h"
#include "platform/system_info.h"
#include "timetable/lists/allocation_grids_td_internal.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/faculty_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/methods_counts_td.h"
#include "timetable/model/misc_td.h"
#include "timetable/model/reg_t.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/teacher_td.h"
#include "timetable/model/yard_duty_td.h"
#include "timetable/screens/auto_staffing_legends_td.h"
#include "timetable/screens/unit_legends_td.h"
#include "timetable/staffing/auto_staff_tables.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "ui/grid/list_methods.h"
#include "ui/grid/second_form.h"

namespace {

using namespace AllocationGridsTD;

QString DateText(const QDateTime& ADate) {
  return ADate.toString(Platform::ShortDateFormat() + ' ' + Platform::TimeFormat());
}

QString StartText(const QDateTime& ADate) { return ADate.date().toString(Platform::ShortDateFormat()); }

// A date at or before the epoch counts as not set, and its cell stays blank.
bool Above0(const QDateTime& ADate) { return ADate.isValid() && ADate.toMSecsSinceEpoch() > 0; }

// The empty check matters: QDir takes an empty path as the current directory, and a file there
// would pass as the archive.
bool ArchiveIn(const QString& AFolder, const QString& AName) {
  return !AFolder.isEmpty() && QFileInfo::exists(QDir(AFolder).filePath(AName));
}

}  // namespace

// A class row r takes two grid rows, 2r - 1 for the teacher and 2r for periods and class name, so
// r = 3 uses rows 5 and 6. Columns 1 to B are the blocks and column B + 1 holds the roll class's
// periods; three blocks make five columns.
void ListTIAutoStaffCourses(TAdvStringGrid* asg) {
  if (!asg) return;
  sgClear(asg);
  asg->SetCells(0, 0, "Roll Class");
  const int B = MaxNoBlocksInRollClasses();
  asg->SetColCount(B + 2);
  asg->SetRowCount(2 * NoClassRows() + 1);
  for (int b = 1; b <= B; ++b) asg->SetCells(b, 0, QString(LetterFromNumber(b)));
  asg->SetCells(B + 1, 0, "Pds");
  bool assigned = false, proposed = false, none = false;
  if (TClassListTD* classes = ClassList())
    for (TClassTD* c : *classes) {
      const TClassGroupTD* cg = c->GetClassGroup();
      if (!cg) continue;
      const int r = c->GetClassRow(), b = cg->GetBlockNo();
      // Classes without a place in the grid are skipped. From here on 2r - 1 is at least 1, so the
      // heading row cannot be overwritten.
      if (r < 1 || b < 1 || b > B) continue;
      sgRowCountCheck(asg, 2 * r);
      // Only a class in row 1 of its group writes the roll class cells: the code goes with block
      // 1, the periods with the roll class's last block.
      if (c->GetRow() == 1) {
        const TRollClassTD* rc = cg->GetRollClass();
        if (b == 1) asg->SetCells(0, 2 * r - 1, TBaseName::CodeOf(rc));
        if (rc && b == rc->GetBlocks()) asg->SetCells(B + 1, 2 * r - 1, QString::number(rc->GetPeriods()));
      }
      QString teacher;
      // An assigned teacher wins over a proposal. Yellow marks a proposal and silver neither; the
      // three flags tell the legend which cases occurred.
      if (c->GetTeacher()) {
        teacher = c->GetTeacher()->NameListFormat();
        assigned = true;
      } else if (const int no = ProposedTeacherNo(c->GetClassNo()); no > 0) {
        teacher = ListFormat(TeacherTDList ? TeacherTDList->ItemFromNumber(no) : nullptr);
        asg->SetColors(b, 2 * r - 1, clYellow);
        proposed = true;
      } else {
        asg->SetColors(b, 2 * r - 1, clSilver);
        none = true;
      }
      if (c->GetFaculty()) teacher += " (" + c->GetFaculty()->NameListFormat() + ")";
      asg->SetCells(b, 2 * r - 1, teacher);
      asg->SetCells(b, 2 * r, QString::number(cg->GetPeriods()) + ' ' + ListFormat(c->GetClassName()));
    }
  PrepareColoursAutoStaffing(assigned, proposed, none);
  sgSizeColumns(false, asg, 10);
  sgFixedColsRowsColor(asg, 1, 1);
}

void ListTIAutoStaffYardDuty(TAdvStringGrid* asg) {
  if (!asg) return;
  if (!YardDutyList() || YardDutyList()->Count() == 0) {
    sgNilData(asg, "No yard duties have been entered.");
    return;
  }
  sgClear(asg);
  asg->SetCells(0, 0, "Area");
  theYardDutyList(asg);
  sgSizeColumns(false, asg, 10);
  sgFixedColsRowsColor(asg, 1, 1);
}

void ListTIAutoStaffTeacherLoads(TAdvStringGrid* asg) {
  if (!asg) return;
  sgClear(asg);
  asg->SetColCount(4);
  asg->SetRows(0, {"No", "Code/Name", "Prop L", "Actual L"});
  TheLoads(asg);
  sgSizeColumns(false, asg, 10);
  sgFixedColsRowsColor(asg, 2, 1);
}

void ListTIAutoStaffTeacherChanges(TAdvStringGrid* asg) {
  if (!asg) return;
  sgClear(asg);
  asg->SetColCount(4);
  asg->SetRows(0, {"No", "Name", "Prop L", "New/Old"});
  TheLoads(asg);
  loadComp(asg);
  // If only the heading row is left after TheLoads and loadComp, there is no change to show.
  if (asg->RowCount() <= 1) {
    sgNilData(asg, "There are no teacher changes.");
    return;
  }
  sgSizeColumns(false, asg, 10);
  sgFixedColsRowsColor(asg, 3, 1);
}

// The notes travel through the shared slNotes: it is cleared so that old notes do not mix in,
// filled by autoStaffList, copied to the memo and only then cleared again. The loads are first
// written to the grid that GetAsg returns, if there is one.
void ListTIAutoStaffCheckAllocations(QPlainTextEdit* Mem) {
  if (!Mem) return;
  if (TAdvStringGrid* asg = GetAsg()) TheLoads(asg);
  slNotesClear();
  autoStaffList();
  if (slNotes) MemoFillWithSL(Mem, *slNotes);
  slNotesClear();
}

void ListTRPublishHistory(TAdvStringGrid* asg2) {
  if (!asg2) return;
  sgClear(asg2);
  asg2->SetBalloonEnable(true);
  const QStringList headings = {"No", "Published Timetable File Name", "Publish Date", "Start Date",
                                "Published Timetable Folder for Dazer Ovurududo", "Published Timetable Group on Web",
                                "Published Timetable Folder for Corvelle", "Comments"};
  asg2->SetColCount(int(headings.size()));
  asg2->SetRows(0, headings);
  for (int col = 0; col < headings.size(); ++col) asg2->AddBalloon(col, 0, QString(), QString());
  const bool hideDeleted = RegT && RegT->fTRPublishHistoryHideDeletedFiles;
  const QDateTime now = QDateTime::currentDateTime();
  TPublishedTimetableList* history = PublishedTimetablesList();
  int rows = 0;
  bool anyFolder = false, anyViewer = false;
  QDateTime currentStart, currentPublish;
  for (int i = 0; history && i < history->Count(); ++i) {
    const TPublishedTimetable* entry = history->Items(i);
    if (!entry || entry->fDeleted) continue;
    // An entry is hidden only when its archive is in neither folder; one copy is enough to keep
    // it.
    if (hideDeleted && !ArchiveIn(entry->fFolder, entry->fArchiveName) &&
        !ArchiveIn(entry->fQVFolder, entry->fArchiveName))
      continue;
    sgRowCountCheck(asg2, ++rows);
    // Numbered by displayed row, so skipped entries leave no gaps.
    asg2->SetRows(rows, {QString::number(rows), entry->fArchiveName,
                         Above0(entry->fPublishDate) ? DateText(entry->fPublishDate) : QString(),
                         Above0(entry->fStartDate) ? StartText(entry->fStartDate) : QString(), entry->fFolder,
                         entry->fPublishedTimetableGroup, entry->fQVFolder, entry->fComments});
    // The row's own record: two publications within one second share their archive name.
    asg2->SetObjects(1, rows, const_cast<TPublishedTimetable*>(entry));
    for (int col : {0, 1, 2, 3, 4, 6}) asg2->AddBalloon(col, rows, QString(), asg2->Cells(col, rows));
    asg2->AddBalloon(7, rows, QString(), entry->fComments);
    anyFolder = anyFolder || !entry->fFolder.isEmpty();
    anyViewer = anyViewer || !entry->fQVFolder.isEmpty();
    // The current timetable: the latest start up to now, then the latest publication of that start.
    if (Above0(entry->fStartDate) && entry->fStartDate <= now &&
        (!currentStart.isValid() || entry->fStartDate > currentStart ||
         (entry->fStartDate == currentStart && entry->fPublishDate > currentPublish))) {
      currentStart = entry->fStartDate;
      currentPublish = entry->fPublishDate;
    }
  }
  if (rows == 0) {
    sgNilData(asg2, "There are no published timetables to Dazer Ovurududo from this file");
    return;
  }
  sgFormatListing(asg2, rows, 1, 1);
  if (currentStart.isValid()) {
    const QString start = StartText(currentStart);
    const QString publish = Above0(currentPublish) ? DateText(currentPublish) : QString();
    // The row is found by its displayed dates, so `start` and `publish` must be formatted just as
    // columns 3 and 2 are.
    for (int row = 1; row <= rows; ++row) {
      if (asg2->Cells(3, row) != start || asg2->Cells(2, row) != publish) continue;
      // Leaves out the number and the comments: with eight columns, 1 to 6 turn yellow.
      for (int col = 1; col < asg2->ColCount() - 1; ++col) asg2->SetColors(col, row, clYellow);
      UnitLegendTD(2, true, QStringLiteral("Current Timetable"), TColor(65535), clBlack);
      break;
    }
  }
  // With hiding on, a listed row has its archive in at least one folder. If no row has a viewer
  // folder, that one must be fFolder, so there is nothing to check.
  const bool test = (anyFolder && !hideDeleted) || anyViewer;
  bool missing = false;
  if (test)
    for (int row = 1; row <= rows; ++row) {
      const QString name = asg2->Cells(1, row);
      for (const auto& [any, col] : {std::pair{anyFolder, 4}, std::pair{anyViewer, 6}}) {
        // An empty folder cell means nothing was published there, so it is not reported as
        // missing.
        if (!any || asg2->Cells(col, row).isEmpty() || ArchiveIn(asg2->Cells(col, row), name)) continue;
        // Runs after the yellow pass, so red replaces yellow on the current timetable's folder
        // cell.
        asg2->SetColors(col, row, clRed);
        missing = true;
      }
    }
  UnitLegendTD(1, test && missing, QStringLiteral("File Missing or Published Timetable Folder inaccessible"),
               TColor(255), TColor(16777215));
  ClearBalloonCellValues(asg2);
}

bool ShowDifferencesInCurrentList(TAdvStringGrid* asg2) {
  if (!asg2 || !SecondF || !SecondF->tc1 || SecondF->tc1->currentIndex() != 3 || asg2->ColCount() < 3) return false;
  bool found = false;
  for (int row = asg2->FixedRows(); row < asg2->RowCount(); ++row) {
    const QString text = asg2->Cells(1, row);
    if (text.isEmpty()) {
      asg2->SetColors(1, row, clWhite);
      continue;
    }
    for (int col = 2; col < asg2->ColCount(); ++col) {
      bool present = false;
      // The text may stand in any row of the other column, so a shifted entry is no difference:
      // "7B B, EN" in row 2 of column 1 and row 1 of column 2 counts as present.
      for (int r = asg2->FixedRows(); r < asg2->RowCount() && !present; ++r) present = asg2->Cells(col, r) == text;
      if (!present) {
        asg2->SetColors(1, row, clBlue);
        found = true;
        // One column without the text is enough to mark it, so the remaining columns are not
        // searched.
        break;
      }
    }
  }
  return found;
}
