/*
 * Compares the open timetable file with the linked teacher files: their status, their classes,
 * each teacher's allotments in short and in detail, and the loads with a weighted average. Each
 * linked file has a slot, found from its order number, in arrays that hold the objects read from
 * it; ReadSlot fills the slot on first use, so it has to succeed before any other array is read at
 * that index. Objects of two files are never the same objects, so teachers, roll classes and class
 * names are matched by code. A missing or unsuitable file ends a comparison early or is left out
 * of it, depending on the list.
 */
#include "timetable/lists/compare_file_lists_td.h"

#include <QDir>
#include <QFileInfo>
#include <QTabBar>
#include <algorithm>

#include "core/grid_utils.h"
#include "core/messages.h"
#include "core/number_date_utils.h"
#include "core/project.h"
#include "core/system_services.h"
#include "files/version8/compare_arrays_td.h"
#include "platform/grid/adv_string_grid.h"
#include "timetable/lists/allocation_grids_td_internal.h"
#include "timetable/lists/auto_staff_lists_td.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/faculty_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/meeting_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/student_file_td.h"
#include "timetable/model/teacher_td.h"
#include "timetable/model/unscheduled_duty_td.h"
#include "timetable/model/yard_duty_td.h"
#include "timetable/screens/unit_legends_td.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "ui/grid/second_form.h"

namespace {

using namespace AllocationGridsTD;

const char* const kNoDifferences = "There are no Allotment Differences between this file and the selected file";

QString OpenFilePath() { return Project ? Project->GetFileTD() : QString(); }
QString FileName(const QString& APath) { return FileNamePartOfLink(APath); }
// The proxy, where one is named, is read in place of the linked file itself.
QString PathRead(const TTeacherFileTD* AFile) { return AFile->fNameProxy.isEmpty() ? AFile->fFileName : AFile->fNameProxy; }
// An empty path matches nothing, not even another empty one. Cleaning makes "data/x/../a.tdf9"
// equal to "data/a.tdf9"; upper and lower case still count as different.
bool SamePath(const QString& A, const QString& B) {
  return !A.isEmpty() && QDir::cleanPath(QDir::fromNativeSeparators(A)) == QDir::cleanPath(QDir::fromNativeSeparators(B));
}
// Order numbers start at 1 and slots at 0. A file with order number 0 gives -1, which ReadSlot
// turns away.
int IndexOf(const TTeacherFileTD* AFile) { return AFile->GetOrderNo() - 1; }

// The file's comparison slot, read first when it has not been read since the files last changed; none
// when the file cannot be read.
const TClassListTD* ReadSlot(const TTeacherFileTD* AFile, const QString& APath) {
  const int index = IndexOf(AFile);
  if (index < 0) return nullptr;
  // The slots are created when there are none yet or too few for this file, and the index is
  // tested again afterwards because creating them need not make it valid.
  if (!isObjectArrayDefinedTD || index >= arrayCount) CreateObjectsCompareTD();
  if (index >= arrayCount) return nullptr;
  if (!isReadFileArrayTD[size_t(index)] && !ReadDataCompareTD(APath, true, index)) return nullptr;
  // The array keeps the class list; callers only borrow the pointer.
  return ClassListTDCompareArray[size_t(index)].get();
}

QString TeacherCode(const TClassTD* AClass) { return TBaseName::CodeOf(AClass->GetTeacher()); }
// Teachers of different files are separate objects, so only the code can link them. Case is
// ignored, and a missing teacher matches no code.
bool SameCode(const TTeacherTD* A, const QString& ACode) {
  return A && A->GetCode().compare(ACode, Qt::CaseInsensitive) == 0;
}

// A file of another format: the message, and the grid left empty.
bool Version9(TAdvStringGrid* asg, const QString& APath) {
  if (APath.endsWith(QLatin1String(".tdf9"), Qt::CaseInsensitive)) return true;
  ShowInfo("The file must be in Version 9 format.");
  sgClear(asg);
  return false;
}

// Shows the error itself, so callers only have to stop.
bool Exists(const QString& APath) {
  if (QFileInfo::exists(APath)) return true;
  ShowError("The file " + APath + " does not exist.");
  return false;
}

QList<TTeacherFileTD*> LinkedFiles() { return ItemsOf(TeacherFileTDList); }

QString PairText(const QString& ARollClass, const QString& AClassName) { return ARollClass + ' ' + AClassName; }

// Empty when there is no class list, which spares the callers a null test.
QList<TClassTD*> OpenClasses() {
  QList<TClassTD*> classes;
  if (TClassListTD* list = ClassList())
    for (TClassTD* c : *list) classes << c;
  return classes;
}

QString RollClassCode(const TClassTD* AClass) {
  const TClassGroupTD* cg = AClass->GetClassGroup();
  return TBaseName::CodeOf(cg ? cg->GetRollClass() : nullptr);
}

// Items with their periods, in the order first met; equal items add up.
struct TItems {
  // The two lists run in parallel: periods[k] belongs to names[k], so every change has to touch
  // both.
  QStringList names;
  QList<int> periods;
  void Add(const QString& AName, int APeriods) {
    const qsizetype at = names.indexOf(AName);
    // Adding "7A SCI" with 6 periods and again with 4 leaves one entry of 10. CancelItems relies
    // on this, as it looks up only the first entry of a name.
    if (at >= 0) {
      periods[at] += APeriods;
    } else {
      names << AName;
      periods << APeriods;
    }
  }
  void Remove(qsizetype at) {
    names.removeAt(at);
    periods.removeAt(at);
  }
};

// Takes the periods that both sides share off each of them, so that only the difference remains.
// With 6 in the open file and 4 in the other, the open side keeps 2 and the other entry goes; with
// 4 and 6 the other side keeps 2; with equal periods both entries go.
void CancelItems(TItems& AOpen, TItems& AOther) {
  for (qsizetype i = 0; i < AOpen.names.size();) {
    const qsizetype j = AOther.names.indexOf(AOpen.names[i]);
    if (j < 0) {
      ++i;
      continue;
    }
    const int a = AOpen.periods[i], b = AOther.periods[j];
    if (a <= b) {
      AOther.periods[j] = b - a;
      if (a == b) AOther.Remove(j);
      // The next item moves into position i, so i must not advance here, unlike in the branch
      // below.
      AOpen.Remove(i);
    } else {
      AOpen.periods[i] = a - b;
      AOther.Remove(j);
      ++i;
    }
  }
}

void WriteItems(TAdvStringGrid* asg, int ARow, const TItems& AItems) {
  for (qsizetype k = 0; k < AItems.names.size(); ++k) {
    // The items start in column 4, right after the four fixed columns, and the grid's columns are
    // checked before each cell is written.
    sgColCountCheck(asg, 4 + int(k));
    asg->SetCells(4 + int(k), ARow, AItems.names[k] + " (" + QString::number(AItems.periods[k]) + ")");
  }
}

// False, with the grid showing why, when the allotments cannot be compared.
bool BuildAllotments(TAdvStringGrid* asg) {
  sgClear(asg);
  asg->SetColCount(4);
  asg->SetRows(0, {"No", "Teacher", "Code", "File"});
  TTeacherFileTD* file = TheTeacherFileTDObj();
  if (!file) return false;
  // The path that is tested is the one that will be read, the proxy if there is one.
  const QString path = PathRead(file);
  if (!Exists(path) || !Version9(asg, path)) return false;
  const TClassListTD* other = ReadSlot(file, path);
  if (!other) return false;
  const QList<TClassTD*> classes = OpenClasses();
  int row = 0;
  bool any = false;
  // The rows come from the included teachers of the open file; a teacher found only in the other
  // file gets none.
  for (TTeacherTD* teacher : ItemsOf(TeacherTDList)) {
    if (!teacher->GetIncluded()) continue;
    TItems open, theirs;
    for (const TClassTD* c : classes)
      if (c->GetTeacher() == teacher && c->GetClassGroup())
        open.Add(PairText(RollClassCode(c), TBaseName::CodeOf(c->GetClassName())), c->GetClassGroup()->GetPeriods());
    for (const TClassTD* c : *other)
      if (TeacherCode(c) == teacher->GetCode() && c->GetClassGroup())
        theirs.Add(PairText(RollClassCode(c), TBaseName::CodeOf(c->GetClassName())), c->GetClassGroup()->GetPeriods());
    CancelItems(open, theirs);
    // Has to follow the cancelling, since before it nearly any teacher with classes would count as
    // a difference.
    any = any || !open.names.isEmpty() || !theirs.names.isEmpty();
    // Two rows follow for each teacher, and row + 2 is the index of the second. The heading stays
    // in row 0, so three teachers fill rows 1 to 6.
    sgRowCountCheck(asg, row + 2);
    asg->SetRows(++row, {QString::number(teacher->GetOrderNo()), teacher->NameListFormat(), teacher->GetCode(), "Current"});
    WriteItems(asg, row, open);
    // The second row leaves number, name and code blank, as it belongs to the teacher above.
    asg->SetCells(3, ++row, "Selected");
    WriteItems(asg, row, theirs);
  }
  asg->SetRowCount(row + 1);
  if (!any) {
    sgNilData(asg, kNoDifferences);
    // The message has replaced the table, so false keeps the short list from removing rows of it.
    return false;
  }
  // The short list takes its first item column from this number of fixed columns.
  asg->SetFixedCols(4);
  asg->SetFixedRows(1);
  asg->AutoSizeColumns();
  return true;
}

// One teacher's entries in one file. The class load is the sum of periods times load over the
// classes and is kept as a whole number until DecimalWrite formats it.
struct TDetailEntries {
  QStringList lines;
  int classLoad = 0;
};

// The teacher's classes, meetings, yard and unscheduled duties and faculties among one file's objects;
// the teacher is found by code.
TDetailEntries FileEntries(const QString& ACode, const QList<TClassTD*>& AClasses, const TMeetingTDList* AMeetings,
                           const TYardDutyTDList* AYardDuties, const TUnscheduledDutyTDList* AUnscheduledDuties,
                           const TFacultyTDList* AFaculties) {
  TDetailEntries entries;
  const auto mine = [&](const TTeacherTD* ATeacher) { return SameCode(ATeacher, ACode); };
  for (const TClassTD* c : AClasses) {
    const TClassGroupTD* cg = c->GetClassGroup();
    // A class without a class group is passed over, as its periods and load come from the group.
    if (!mine(c->GetTeacher()) || !cg) continue;
    // The load of a group counts for each period: 6 periods at 150 give 900.
    const int load = cg->GetPeriods() * cg->GetLoad();
    entries.classLoad += load;
    entries.lines << cg->RollClassCodeAndBlock() + ", " + TBaseName::CodeOf(c->GetClassName()) + ", Room: " +
                         TBaseName::CodeOf(c->GetRoom()) + ", Periods: " + QString::number(cg->GetPeriods()) +
                         ", Load: " + DecimalWrite(load);
  }
  for (const TMeetingTD* meeting : ItemsOf(AMeetings))
    if (std::any_of(meeting->_ListTeachers.begin(), meeting->_ListTeachers.end(), mine))
      entries.lines << "Meeting: " + meeting->GetName();
  if (AYardDuties)
    for (const TYardDutyTD* duty : *AYardDuties)
      if (mine(duty->GetTeacher()) && duty->GetArea()) entries.lines << "Yard Duty: " + duty->GetArea()->GetName();
  for (const TUnscheduledDutyTD* duty : ItemsOf(AUnscheduledDuties))
    if (mine(TUnscheduledDutyTD::GetTeacher(duty))) entries.lines << "Unscheduled Duty: " + duty->GetName();
  for (const TFacultyTD* faculty : ItemsOf(AFaculties))
    if (std::any_of(faculty->_ListTeachers.begin(), faculty->_ListTeachers.end(), mine))
      entries.lines << "Faculty: " + faculty->GetName();
  return entries;
}

// Uses the same routine as the other files, so equal entries give equal texts and the columns can
// be compared as text.
TDetailEntries OpenFileEntries(const TTeacherTD* ATeacher) {
  return FileEntries(ATeacher->GetCode(), OpenClasses(), MeetingTDList, YardDutyList(), UnscheduledDutyTDList,
                     FacultyTDList);
}

// The slot at AIndex has to be read already; ListTITeachersCompareAllotmentsDetails makes sure of
// that by calling ReadSlot first.
TDetailEntries OtherFileEntries(const TClassListTD& AClasses, std::size_t AIndex, const TTeacherTD* ATeacher) {
  return FileEntries(ATeacher->GetCode(), AClasses, MeetingTDListCompareArray[AIndex].get(),
                     YardDutyTDListCompareArray[AIndex].get(), UnscheduledDutyTDListCompareArray[AIndex].get(),
                     FacultyTDListCompareArray[AIndex].get());
}

QString LoadHeading(const QString& AFileName, int ALoad) {
  return AFileName + " (Class Load: " + DecimalWrite(ALoad) + ")";
}

// Gives 0, the same as the first tab, when there is no second form or no tab control.
int CurrentTab() { return SecondF && SecondF->tc1 ? SecondF->tc1->currentIndex() : 0; }

}  // namespace

void ListTITeachersCompareFiles(TAdvStringGrid* asg) {
  if (!asg) return;
  const QList<TTeacherFileTD*> files = LinkedFiles();
  if (files.isEmpty()) {
    sgNilData(asg, "First link one or more other files for a comparison.");
    return;
  }
  sgClear(asg);
  asg->SetColCount(5);
  asg->SetRowCount(int(files.size()) + 1);
  asg->SetRows(0, {"No", "Linked Files", "File Status", "File Proxy", "Weight"});
  asg->AddComment(4, 0,
                  "Default value 10 (Current file). Used for calculating each teachers weighted load, averaged over "
                  "current file and selected files");
  const TTeacherFileTD* selected = TheTeacherFileTDObj();
  for (int k = 0; k < files.size(); ++k) {
    const TTeacherFileTD* file = files[k];
    const int row = k + 1;
    const bool isSelected = file == selected;
    QString status, proxy;
    // From here on the file or its proxy is there. If the file itself is missing, the proxy stands
    // in: the status reads "Not Present" and the proxy column takes over the word, such as
    // "Selected". If the file is present, the proxy is "Not Required".
    if (!file->GetFileOrProxyPresent()) {
      status = proxy = "Not Present";
    } else if (isSelected && SamePath(PathRead(file), OpenFilePath())) {
      status = file->fFilePresent ? "Current and Selected" : "Not Present";
      proxy = file->fFilePresent ? "Not Required" : "Current and Selected";
    } else if (isSelected) {
      status = file->fFilePresent ? "Selected" : "Not Present";
      proxy = file->fFilePresent ? "Not Required" : "Selected";
    } else {
      status = file->fFilePresent ? "Present" : "Not Present";
      proxy = file->fFilePresent ? "Not Required" : "Present";
    }
    asg->SetRows(row, {QString::number(row), FileNameMinimize(file->fFileName, 600), status, proxy,
                       QString::number(file->fWeight)});
  }
  asg->SetFixedCols(1);
  asg->SetFixedRows(1);
  asg->AutoSizeColumns();
}

void ListTITeachersCompareClasses(TAdvStringGrid* asg) {
  if (!asg) return;
  sgClear(asg);
  TTeacherFileTD* file = TheTeacherFileTDObj();
  if (!file) return;
  QStringList mine, theirs;
  {
    // A file that is not there is said so, not shown as one with the same classes.
    const QString path = PathRead(file);
    if (!Exists(path) || !Version9(asg, path)) return;
    const TClassListTD* other = ReadSlot(file, path);
    if (!other) return;
    // The sets serve only for the lookup. The lists that are shown keep the order of the classes,
    // and classes without a class name are left out on both sides.
    QSet<QString> otherPairs, openPairs;
    for (const TClassTD* c : *other)
      if (c->GetClassName()) otherPairs.insert(PairText(RollClassCode(c), c->GetClassName()->GetCode()));
    for (const TClassTD* c : OpenClasses()) {
      if (!c->GetClassName()) continue;
      const QString pair = PairText(RollClassCode(c), c->GetClassName()->GetCode());
      openPairs.insert(pair);
      if (!otherPairs.contains(pair)) mine << pair;
    }
    // The same test the other way round; openPairs is complete only after the loop above.
    for (const TClassTD* c : *other)
      if (c->GetClassName() && !openPairs.contains(PairText(RollClassCode(c), c->GetClassName()->GetCode())))
        theirs << PairText(RollClassCode(c), c->GetClassName()->GetCode());
  }
  if (mine.isEmpty() && theirs.isEmpty()) {
    sgNilData(asg, "The classes with teachers are the same in both files.");
    return;
  }
  // The longer list sets the number of rows. With 3 classes on the left and 1 on the right there
  // are 3 rows, and value() fills the missing cells with empty text.
  const int rows = int(std::max(mine.size(), theirs.size()));
  asg->SetColCount(3);
  asg->SetRowCount(rows + 1);
  asg->SetRows(0, {"No", FileName(OpenFilePath()), FileName(PathRead(file))});
  for (int row = 1; row <= rows; ++row) {
    asg->SetCells(0, row, QString::number(row));
    asg->SetCells(1, row, mine.value(row - 1));
    asg->SetCells(2, row, theirs.value(row - 1));
  }
  asg->AutoSizeColumns();
  asg->SetFixedCols(1);
  asg->SetFixedRows(1);
}

void ListTITeachersCompareAllotments(TAdvStringGrid* asg) {
  if (asg) BuildAllotments(asg);
}

void ListTITeachersCompareAllotmentsShortList(TAdvStringGrid* asg) {
  // After a failure the grid already shows what there is to show, so it is left alone.
  if (!asg || !BuildAllotments(asg)) return;
  // Removes pairs of rows from the bottom up, so that the rows still to be tested do not move.
  // Three teachers give 7 rows, and the loop visits rows 5, 3 and 1, each the "Current" row of its
  // pair. A pair stays if either row has an item.
  for (int row = asg->RowCount() - 2; row >= 1; row -= 2) {
    bool text = false;
    for (int col = asg->FixedCols(); col < asg->ColCount() && !text; ++col)
      text = !asg->Cells(col, row).isEmpty() || !asg->Cells(col, row + 1).isEmpty();
    if (!text) {
      asg->RemoveRows(row, 2);
    }
  }
  if (asg->RowCount() <= 1) sgNilData(asg, kNoDifferences);
}

void ListTITeachersCompareAllotmentsDetails(TAdvStringGrid* asg) {
  if (!asg) return;
  sgClear(asg);
  TTeacherTD* teacher = TheTeacherTDObj();
  if (!teacher) return;
  const TDetailEntries open = OpenFileEntries(teacher);
  asg->SetColCount(2);
  asg->SetCells(0, 0, "No");
  asg->SetCells(1, 0, LoadHeading("Current file: " + FileName(OpenFilePath()), open.classLoad));
  int rows = int(open.lines.size());
  // The argument is the highest row to be written, since the entries start in row 1.
  sgRowCountCheck(asg, rows);
  for (int k = 0; k < open.lines.size(); ++k) asg->SetCells(1, k + 1, open.lines[k]);
  int col = 1;
  for (const TTeacherFileTD* file : LinkedFiles()) {
    const QString path = PathRead(file);
    // One linked file of another format ends the whole list, with the grid cleared, whereas a file
    // that is absent or cannot be read merely gets no column.
    if (!Version9(asg, path)) return;
    const TClassListTD* classes = file->GetFileOrProxyPresent() ? ReadSlot(file, path) : nullptr;
    if (!classes) continue;
    const TDetailEntries other = OtherFileEntries(*classes, std::size_t(IndexOf(file)), teacher);
    ++col;
    asg->SetColCount(col + 1);
    // The new column is blanked over all rows, because its own entries may be fewer than those of
    // the columns before it and the sorting below reads every row.
    for (int row = 1; row < asg->RowCount(); ++row) asg->SetCells(col, row, QString());
    asg->SetCells(col, 0, LoadHeading(FileName(path), other.classLoad));
    // Tracks the longest column so far, which decides the final row count.
    rows = std::max(rows, int(other.lines.size()));
    sgRowCountCheck(asg, rows);
    for (int k = 0; k < other.lines.size(); ++k) asg->SetCells(col, k + 1, other.lines[k]);
  }
  asg->SetRowCount(rows + 1);
  asg->SetFixedCols(1);
  // Without entries only the heading row exists, and it is then left unfixed.
  asg->SetFixedRows(std::min(1, rows));
  for (int row = 1; row <= rows; ++row) asg->SetCells(0, row, QString::number(row));
  // Each column is sorted on its own, ignoring case, with its blanks moved to the end. A row
  // therefore does not pair up entries of different files; equal texts can stand in different
  // rows.
  for (int c = 1; c < asg->ColCount(); ++c) {
    QStringList texts;
    for (int row = 1; row <= rows; ++row)
      if (!asg->Cells(c, row).isEmpty()) texts << asg->Cells(c, row);
    std::stable_sort(texts.begin(), texts.end(),
                     [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    for (int row = 1; row <= rows; ++row) asg->SetCells(c, row, texts.value(row - 1));
  }
  asg->AutoSizeColumns();
  // The differences are worked out for whichever grid is passed, as that call stands first in the
  // condition; the legend is added only for the grid that GetAsg returns.
  if (ShowDifferencesInCurrentList(asg) && asg == GetAsg())
    UnitLegendTD(1, true, QStringLiteral("Allocation difference in current file"), TColor(16711680), clWhite);
}

void ListTITeachersCompareLoads(TAdvStringGrid* asg) {
  if (!asg) return;
  sgClear(asg);
  // The fifth index of the tabs switches every load below, in the open file and in the linked
  // ones, from the actual to the final load.
  const bool finalStage = CurrentTab() == 5;
  // The load values are brought up to date before LoadFinal and LoadInfo are read.
  if (TeacherTDList) TeacherTDList->UpdateAllLoadValues();
  asg->SetColCount(4);
  asg->SetRows(0, {"No", "Teacher", "Code", FileName(OpenFilePath())});
  QList<TTeacherTD*> teachers;
  for (TTeacherTD* teacher : ItemsOf(TeacherTDList))
    if (teacher->GetIncluded()) teachers << teacher;
  const int lastTeacherRow = int(teachers.size());
  // Heading, teachers, a blank row and the total: three teachers give 6 rows, with row 4 blank and
  // the total in row 5.
  asg->SetRowCount(lastTeacherRow + 3);
  QList<qint64> weighted;
  for (int k = 0; k < teachers.size(); ++k) {
    TTeacherTD* t = teachers[k];
    const int load = finalStage ? t->LoadFinal() : t->LoadInfo();
    asg->SetRows(k + 1, {QString::number(t->GetOrderNo()), t->NameListFormat(), t->GetCode(), DecimalWrite(load)});
    // The open file has the fixed weight 10. The products are 64-bit so that large loads and
    // weights do not overflow an int.
    weighted << 10LL * load;
  }
  // Only files that are read count in the weights: a file that adds no column changes no average.
  qint64 weight = 10;
  int col = 3;
  for (const TTeacherFileTD* file : LinkedFiles()) {
    const QString path = PathRead(file);
    if (!Version9(asg, path)) return;
    if (!file->GetFileOrProxyPresent() || !ReadSlot(file, path)) continue;
    ++col;
    asg->SetColCount(col + 1);
    asg->SetCells(col, 0, FileName(path));
    // Starts at 0, so a teacher whose code does not occur in this file counts with no load while
    // the file's weight still enters the average. If several teachers there have the same code,
    // their loads add up.
    QList<qint64> values(teachers.size(), 0);
    // The load copy holds the actual load as its days unavailable and the final load as its periods.
    for (const TTeacherTD* t : ItemsOf(TeacherDOListCompareArray[std::size_t(IndexOf(file))].get()))
      for (int k = 0; k < teachers.size(); ++k)
        if (SameCode(teachers[k], t->GetCode())) values[k] += finalStage ? t->fPeriodsUnavailable : t->fDaysUnavailable;
    for (int k = 0; k < teachers.size(); ++k) {
      asg->SetCells(col, k + 1, DecimalWrite(int(values[k])));
      weighted[k] += values[k] * file->fWeight;
    }
    weight += file->fWeight;
  }
  ++col;
  asg->SetColCount(col + 1);
  asg->SetCells(col, 0, "Weighted Average");
  // A load of 2000 here and 1400 in a file of weight 5 give 20000 + 7000 = 27000; divided by 15 *
  // 100 that is 18. The factor 100 turns the whole-number loads into the units shown, and the test
  // keeps the divisor above zero.
  if (weight > 0)
    for (int k = 0; k < teachers.size(); ++k)
      asg->SetCells(col, k + 1, FloatWriteDiv(double(weighted[k]), double(weight) * 100.0, 2));
  const int total = lastTeacherRow + 2;
  asg->SetCells(2, total, "Total");
  // Sums the teacher rows only, for the open file, each linked file and the average column alike.
  for (int c = 3; c < asg->ColCount(); ++c) asg->SetCells(c, total, sgSumColumnFloat(asg, c, 1, lastTeacherRow));
  asg->SetFixedCols(3);
  asg->SetFixedRows(1);
  asg->AutoSizeColumns(true, 2);
}
