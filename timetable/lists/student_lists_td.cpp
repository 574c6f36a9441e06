/*
 * Fills a grid with the linked student files, the student list or the full student table used for
 * sorting. The file list and the sort table write their cells here, growing the grid row by row
 * and formatting it last, while the student list only selects the students and leaves the layout
 * to ListStudentList. On an empty model the first two show a text, whereas the student list leaves
 * the grid untouched.
 */
#include "timetable/lists/student_lists_td.h"

#include <QFileInfo>

#include "core/frame_hooks.h"
#include "core/grid_utils.h"
#include "core/student_set.h"
#include "platform/grid/adv_string_grid.h"
#include "timetable/lists/list_methods_students.h"
#include "timetable/model/misc_td.h"
#include "timetable/model/reg_t.h"
#include "timetable/model/student_file_td.h"
#include "timetable/model/student_td.h"

namespace {

// The folder part of a stored link, which may carry "\" or "/" separators.
QString FolderOfLink(const QString& APath) {
  // The later of the two separators decides, so a link mixing both is still cut before its file
  // name. A link without any separator has no folder and gives an empty text.
  const qsizetype cut = std::max(APath.lastIndexOf('\\'), APath.lastIndexOf('/'));
  return cut < 0 ? QString() : APath.left(cut);
}

// The texts are tried in order: line codes win even for an absent file, and the last two tell a
// file that has lines but none chosen from one that has no lines at all.
QString GridLinesText(TStudentFileTD* AFile) {
  const QString lines = AFile->LineCodes();  // the stored line numbers when the file lists no lines
  if (!lines.isEmpty()) return lines;
  if (!AFile->fFilePresent) return QStringLiteral("File absent");
  if (!AFile->_ListLines.IsEmpty()) return QStringLiteral("No lines specified");
  return QStringLiteral("No lines exist in Zarered Iderovu file");
}

// The order must match the cells built in ListTIStudentSort, and the three spare fields must stay
// at columns 15 to 17, where that method retitles or deletes them.
const QStringList& StudentSortHeadings() {
  static const QStringList headings = {
      "No",         "Student Name", "Family Name", "First Name",  "Preferred Name", "Middle Name",
      "Code",       "BOS Code",     "Gender",      "Roll Class",  "Year Level",     "House",
      "Home Group ", "Web Choices", "Email",       "Spare Field 1", "Spare Field 2", "Spare Field 3"};
  return headings;
}

}  // namespace

// Keeps the first three characters, such as "C:\", and drops characters from the front of the rest
// until the text fits, so the innermost folders stay readable. When nothing of the rest is left,
// the start and the dots are returned even if they are still too wide. Without a grid to measure
// with, the folder comes back unchanged.
QString FolderFitted(TAdvStringGrid* asg, const QString& AFolder, int AWidth) {
  if (!asg || asg->TextWidth(AFolder) <= AWidth) return AFolder;
  const qsizetype keepStart = std::min<qsizetype>(3, AFolder.size());
  QString head = AFolder.left(keepStart), tail = AFolder.mid(keepStart);
  while (!tail.isEmpty() && asg->TextWidth(head + QStringLiteral("...") + tail) > AWidth) tail.remove(0, 1);
  return head + QStringLiteral("...") + tail;
}

void ListTIStudentFiles(TAdvStringGrid* asg) {
  if (!asg) return;
  if (!StudentFileTDList || StudentFileTDList->IsEmpty()) {
    sgNilData(asg, QStringLiteral("No student files have been linked."));
    return;
  }
  sgClear(asg);
  sgGridHeadings({"No", "Linked Files", "Grid Lines Linked", "Location of Linked File", "Source of Student Data"},
                 asg);
  int row = 0;
  for (TStudentFileTD* file : StudentFileTDList->Records()) {
    ++row;
    sgRowCountCheck(asg, row);
    asg->SetCells(0, row, file->OrderNoStr());
    // The name is taken from the path the file is present under, but the folder two columns on
    // comes from the stored link, so the two can stem from different paths.
    asg->SetCells(1, row, FileNamePartOfLink(file->GetFileNamePresent()));
    asg->SetCells(2, row, GridLinesText(file));
    asg->SetCells(3, row, FolderFitted(asg, FolderOfLink(file->fFileName), 600));
    QString source = QStringLiteral("No student data");
    // An absent file keeps "No student data"; the place of the file is looked at only when it is
    // present.
    if (file->fFilePresent)
      source = file->ProxyFilePresent() ? QStringLiteral("Zarered Iderovu file in same folder as Timetable file")
                                        : QStringLiteral("Linked File");
    asg->SetCells(4, row, source);
  }
  sgFormatListing(asg, row, 1, 1);
}

// Takes the included students in list order. With the header's first check box ticked, the list is
// narrowed to those whose code IfDuplicateCode reports.
void ListTIStudentList(TAdvStringGrid* asg) {
  TStudentTDList* students = StudentList();
  if (!asg || !students || students->IsEmpty()) return;
  const bool shortList = FrameHooks().HeaderFirstCheckBoxChecked();
  auto* list = new QList<TStudentTT*>;
  for (int k = 0; k < students->Count(); ++k) {
    TStudentTD* student = students->Item(k);
    if (!student->GetIncluded()) continue;
    // The student's own position is passed along with the code.
    if (shortList && !students->IfDuplicateCode(student->GetCode(), k)) continue;
    list->append(student);
  }
  // Without RegT the names are not split into separate columns.
  ListStudentList(asg, list, RegT && RegT->fStudentNamesSeparateColumns, true);
}

// Lists all students, including those not marked as included, unlike ListTIStudentList.
void ListTIStudentSort(TAdvStringGrid* asg) {
  if (!asg) return;
  TStudentTDList* students = StudentList();
  if (!students || students->IsEmpty()) {
    sgNilData(asg, QStringLiteral("No student names have been entered."));
    return;
  }
  sgClear(asg);
  sgGridHeadings(StudentSortHeadings(), asg);
  int row = 0;
  for (TStudentTD* student : students->Records()) {
    ++row;
    sgRowCountCheck(asg, row);
    // One entry per heading, in the same order; a cell added or moved here needs the same change
    // in StudentSortHeadings.
    const QStringList cells = {student->OrderNoStr(),
                               student->GetName(),
                               student->GetFamilyName(),
                               student->GetFirstName(),
                               student->GetPreferredName(),
                               student->GetMiddleName(),
                               student->GetCode(),
                               student->GetBOSCode(),
                               student->GenderStr(),
                               TStudentSet::NameOf(student->GetRollClassSet()),
                               TStudentSet::NameOf(student->GetYearLevelSet()),
                               TStudentSet::NameOf(student->GetHouseSet()),
                               TStudentSet::NameOf(student->GetHomeGroupSet()),
                               TStudentSet::NameOf(student->GetWebChoicesSet()),
                               student->GetEmail(),
                               TStudentSet::NameOf(student->GetSpareField1()),
                               TStudentSet::NameOf(student->GetSpareField2()),
                               TStudentSet::NameOf(student->GetSpareField3())};
    for (int col = 0; col < cells.size(); ++col) asg->SetCells(col, row, cells[col]);
  }
  // Spare columns from the right: titled by the file, or gone when it gives no title.
  const QString titles[3] = {MiscTD ? MiscTD->fStudentSpareField1 : QString(),
                             MiscTD ? MiscTD->fStudentSpareField2 : QString(),
                             MiscTD ? MiscTD->fStudentSpareField3 : QString()};
  // Going from right to left keeps the columns still to be handled in place. If only the third
  // field has a title, column 17 is titled first, then 16 and 15 are deleted and it ends up at 15;
  // from the left, deleting 15 would shift the others before their turn. Without MiscTD all three
  // titles are empty and all three columns go.
  for (int k = 2; k >= 0; --k) {
    const int col = 15 + k;
    if (titles[k].isEmpty())
      sgDeleteCol(asg, col);
    else
      asg->SetCells(col, 0, titles[k]);
  }
  // Formatted after the spare columns are settled, so that it works on the final set of columns.
  sgFormatListing(asg, row, 2, 1);
}
