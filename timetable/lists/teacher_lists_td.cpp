/*
 * Fills a string grid with teacher listings, one teacher to a row under a heading row. The names
 * list and the sort list write their cells through the same routines and differ in the field map
 * they pass: one follows the display flags, the other holds every field. The faculty and
 * faculty-group listings share a template that asks a caller's test whether a teacher belongs to
 * an item. The work runs in a fixed order inside an update batch: clear, headings, row count,
 * cells, then formatting with the number of rows written. With no teachers, the names and sort
 * lists show a message instead.
 */
#include "timetable/lists/teacher_lists_td.h"

#include <QHash>
#include <QSet>
#include <functional>

#include "core/grid_utils.h"
#include "core/number_date_utils.h"
#include "core/text_utils.h"
#include "platform/grid/adv_string_grid.h"
#include "platform/grid/grid_update_batch.h"
#include "core/reg_core.h"
#include "ui/frame/task_tree_td.h"
#include "timetable/model/faculty_td.h"
#include "timetable/model/methods_lookups_td.h"
#include "timetable/model/methods_predicates_td.h"
#include "timetable/model/misc_td.h"
#include "timetable/model/reg_t.h"
#include "timetable/model/teacher_td.h"

const QStringList& TeacherNamesHeadings() {
  static const QStringList headings = {"No",        "Full Name",        "Title",       "First Name",  "Middle Name",
                                       "Family Name", "Code",           "Proposed Load", "Actual Allot", "Actual Load",
                                       "%Prop Load", "Days Unavailable", "Pds Unavail", "Max YD Load", "YD Load",
                                       "Pds Off",    "Consc Pds",        "Email",       "Spare1",      "Spare2",
                                       "Spare3"};
  return headings;
}

// The result is indexed by grid column and holds field numbers. For "00001" flag 4 is set, giving
// {0, 1, 6}: No, Full Name, Code. Flags missing from a short text count as hidden, and those past
// the 19th are ignored because no field is left for them.
std::vector<int> TeacherNamesShownFields(const QString& flags) {
  std::vector<int> fields = {tnNo, tnFullName};
  for (int p = 0; p < flags.size() && p + 2 < tnFieldCount; ++p)
    if (flags.at(p) == QLatin1Char('1')) fields.push_back(p + 2);
  return fields;
}

// Without RegT the fallback shows Title to Email (fields 2 to 17) and hides the three spare
// fields. The map is rebuilt on each call, so after the setting changes it no longer describes a
// grid filled earlier until that grid is listed again.
std::vector<int> TeacherNamesShownFields() {
  return TeacherNamesShownFields(RegT ? RegT->fShowDisplayFields : QStringLiteral("1111111111111111000"));
}

QString TeacherNamesCaption(int field) {
  if (field < 0 || field >= tnFieldCount) return {};
  if (TMiscTD* misc = GetMiscTD()) {
    const QString* titles[] = {&misc->fTeacherSpareField1, &misc->fTeacherSpareField2, &misc->fTeacherSpareField3};
    // The range check above keeps the index within the three titles: tnSpare2, for example, reads
    // titles[1]. An untitled spare field falls through to its designed heading.
    if (field >= tnSpare1 && !titles[field - tnSpare1]->isEmpty()) return *titles[field - tnSpare1];
  }
  return TeacherNamesHeadings().at(field);
}

// A grid can have a column the map lacks: with all flags off it still has an empty third column,
// and column 2 then gives -1.
int TeacherNamesFieldOfColumn(int col) {
  const std::vector<int> fields = TeacherNamesShownFields();
  return col >= 0 && col < int(fields.size()) ? fields[col] : -1;
}

// A hidden field gives -1, so test the result before using it as a column.
int TeacherNamesColumnOfField(int field) {
  const std::vector<int> fields = TeacherNamesShownFields();
  for (int col = 0; col < int(fields.size()); ++col)
    if (fields[col] == field) return col;
  return -1;
}

namespace {

const QString kNoTeachers = QStringLiteral("No teachers have been entered.");

// Empty means that the spare field has no title or that there is no TMiscTD. Both
// TeacherNamesValue and ListTITeacherSort take an empty title as the sign to hide the field.
QString SpareTitle(int n) {
  TMiscTD* misc = GetMiscTD();
  if (!misc) return {};
  return n == 1 ? misc->fTeacherSpareField1 : n == 2 ? misc->fTeacherSpareField2 : misc->fTeacherSpareField3;
}

// The heading comments of the teacher-names list, by field.
QString FieldComment(int field) {
  // A field without a case gives an empty text, which ListTITeacherNames takes as no comment.
  switch (field) {
    case tnActualLoad:
      return "Actual load at information stage (excludes edits made in " + BranchLabelFromTaskTD(TPEditTimetable) + ")";
    case tnActualAllot: return QStringLiteral("Actual allotment of periods");
    case tnPropLoadPercent: return QStringLiteral("Percentage of proposed load (Actual Load / Proposed Load)");
    case tnPdsUnavail: return QStringLiteral("Periods unavailable");
    case tnMaxYDLoad: return QStringLiteral("Maximum yard duty load");
    case tnYDLoad: return QStringLiteral("Yard duty load");
    case tnPdsOff: return QStringLiteral("Periods off restriction applies");
    case tnConscPds: return QStringLiteral("Consecutive periods restriction applies");
    default: return {};
  }
}

// Writes one row per teacher, each field in the column the map gives it.
int WriteTeacherRows(TAdvStringGrid* asg, const std::vector<int>& fields, bool includedOnly) {
  // Row 0 belongs to the headings, so the first teacher goes to row 1 and the returned value is
  // both the last row used and the number of teachers written. Skipped teachers leave no gap. The
  // caller sets the row count beforehand and must count with the same filter.
  int row = 0;
  for (const TTeacherTD* teacher : TeacherList()->Records()) {
    if (includedOnly && !teacher->GetIncluded()) continue;
    ++row;
    for (int col = 0; col < int(fields.size()); ++col) asg->SetCells(col, row, TeacherNamesValue(teacher, fields[col]));
  }
  return row;
}

// The teacher list after clearing the grid, or null after showing that there are no teachers.
TTeacherTDList* ClearedForTeachers(TAdvStringGrid* asg) {
  if (!asg) return nullptr;
  TTeacherTDList* teachers = TeacherList();
  // A missing list and an empty one are treated alike. The null result tells the caller to stop,
  // so that headings do not overwrite the message.
  if (!teachers || teachers->IsEmpty()) {
    sgNilData(asg, kNoTeachers);
    return nullptr;
  }
  sgClear(asg);
  return teachers;
}

// Must count by the same test the row loops use to skip teachers, since the grid is sized from
// this number.
int IncludedCount(const TTeacherTDList* teachers) {
  int count = 0;
  for (const TBaseName* teacher : *teachers) count += teacher->GetIncluded() ? 1 : 0;
  return count;
}

// The included teachers, each followed from column 2 by the items it belongs to, in the items' order.
template <class TItem>
void ListTeacherMemberships(TAdvStringGrid* asg, const QList<TItem*>& items,
                            const std::function<bool(TItem*, const TTeacherTD*)>& isMember,
                            const std::function<QString(TItem*, const TTeacherTD*)>& cellText) {
  const TGridUpdateBatch batch(asg);
  sgClear(asg);
  sgGridHeadings({QStringLiteral("No"), QStringLiteral("Teacher")}, asg);
  // Leaves one column after the two fixed ones even when no teacher belongs to anything.
  asg->SetColCount(3);
  int row = 0;
  if (TTeacherTDList* teachers = TeacherList()) {
    const bool nameAndCode = RegCore && RegCore->fNameCodeFixedCol2;
    asg->SetRowCount(IncludedCount(teachers) + 1);
    for (const TTeacherTD* teacher : teachers->Records()) {
      if (!teacher->GetIncluded()) continue;
      ++row;
      asg->SetCells(0, row, QString::number(teacher->GetOrderNo()));
      asg->SetCells(1, row, nameAndCode ? teacher->NameFormatFull() : teacher->NameListFormat());
      int col = 2;
      // Memberships are packed to the left, so a column means the teacher's first, second or later
      // item and not a particular item. A teacher who is only in the second faculty shows it in
      // column 2, under the heading "1".
      for (TItem* item : items) {
        if (!isMember(item, teacher)) continue;
        sgColCountCheck(asg, col);
        asg->SetCells(col++, row, cellText(item, teacher));
      }
    }
  }
  // The numbering of the item columns waits until the rows are written, because only then is the
  // widest row known.
  sgNosFirstRow(asg, 2, QString());
  sgFormatListing(asg, row, 2, 1);
}

}  // namespace

int PropLoadPercent(int ALoadActual, int ALoadProposed) {
  if (ALoadProposed < 1) return 100;
  // Adding 0.9 and cutting off the fraction rounds up from a tenth: 2000 of 1800 is 111.11,
  // becomes 112.01 and gives 112, while 1205 of 10000 is 12.05, becomes 12.95 and gives 12. The
  // check above also keeps a zero proposal out of the division.
  return int((long double)ALoadActual * 100.0L / (long double)ALoadProposed + 0.9L);
}

QString TeacherNamesValue(const TTeacherTD* t, int field) {
  if (!t) return {};
  switch (field) {
    case tnNo: return QString::number(t->GetOrderNo());
    case tnFullName: return t->GetName();
    case tnTitle: return t->GetSalutation();
    case tnFirstName: return t->GetFirstName();
    case tnMiddleName: return t->GetMiddleName();
    case tnFamilyName: return t->GetFamilyName();
    case tnCode: return t->GetCode();
    case tnProposedLoad: return DecimalWrite(t->GetLoadProposed());
    case tnActualAllot: return QString::number(t->GetNoPeriods());
    case tnActualLoad:
      // The suffix makes the cell more than a number, so code that reads this column back as a
      // figure must allow for it.
      return IfFacultyLimitExceeded(t) ? DecimalWrite(t->LoadInfo()) + QStringLiteral(" (Fclty)") : DecimalWrite(t->LoadInfo());
    case tnPropLoadPercent: return QString::number(PropLoadPercent(t->LoadInfo(), t->GetLoadProposed()));
    case tnDaysUnavailable: return QString::number(t->fDaysUnavailable);
    case tnPdsUnavail: return QString::number(t->fPeriodsUnavailable);
    case tnMaxYDLoad: return DecimalWrite(t->GetLoadMaxYD());
    case tnYDLoad: return DecimalWrite(t->GetYardDutyLoad());
    case tnPdsOff: return StrBoolean(t->fPeriodsOff);
    case tnConscPds: return StrBoolean(t->fConsecutivePeriods);
    case tnEmail: return t->GetEmail();
    case tnSpare1: return SpareTitle(1).isEmpty() ? QString() : t->GetSpareField1();
    case tnSpare2: return SpareTitle(2).isEmpty() ? QString() : t->GetSpareField2();
    case tnSpare3: return SpareTitle(3).isEmpty() ? QString() : t->GetSpareField3();
    default: return {};
  }
}

// Columns come from the column map, so a spare-field title that repeats another heading is only a
// caption: each value still goes into its own field's column.
void ListTITeacherNames(TAdvStringGrid* asg) {
  const TGridUpdateBatch batch(asg);
  TTeacherTDList* teachers = ClearedForTeachers(asg);
  if (!teachers) return;
  // The map is read once and used for captions, comments and cells alike, which keeps the three in
  // step.
  const std::vector<int> fields = TeacherNamesShownFields();
  QStringList headings;
  for (int field : fields) headings << TeacherNamesCaption(field);
  sgGridHeadings(headings, asg);
  // The comment goes to the grid column, not the field number, so a hidden field adds none.
  for (int col = 0; col < int(fields.size()); ++col)
    if (const QString comment = FieldComment(fields[col]); !comment.isEmpty()) asg->AddComment(col, 0, comment);
  asg->SetRowCount(IncludedCount(teachers) + 1);
  sgFormatListing(asg, WriteTeacherRows(asg, fields, true), 2, 1);
}

void ListTITeacherSort(TAdvStringGrid* asg) {
  const TGridUpdateBatch batch(asg);
  TTeacherTDList* teachers = ClearedForTeachers(asg);
  if (!teachers) return;
  sgGridHeadings(TeacherNamesHeadings(), asg);
  std::vector<int> fields(tnFieldCount);
  // Here column and field number are equal, whatever the display flags say, so
  // TeacherNamesFieldOfColumn does not describe this grid.
  for (int field = 0; field < tnFieldCount; ++field) fields[field] = field;
  asg->SetRowCount(teachers->Count() + 1);
  const int rows = WriteTeacherRows(asg, fields, false);
  // Runs from the right so that a deletion does not shift the spare columns still to be handled.
  // With only the second field titled, column 20 is deleted, column 19 gets its title, column 18
  // is deleted, and the titled column ends up at 18.
  for (int n = 3; n >= 1; --n) {
    const QString title = SpareTitle(n);
    if (title.isEmpty()) sgDeleteCol(asg, tnSpare1 + n - 1);
    else asg->SetCells(tnSpare1 + n - 1, 0, title);
  }
  sgFormatListing(asg, rows, 2, 1);
}

void ListTITeacherFaculties(TAdvStringGrid* asg) {
  if (!asg) return;
  QList<TFacultyTD*> faculties;
  if (TFacultyTDList* list = FacultyList())
    for (TFacultyTD* faculty : list->Records()) faculties << faculty;
  // With no faculties the item list is empty, and the teachers are still listed without entries;
  // there is no message as there is for faculty groups.
  ListTeacherMemberships<TFacultyTD>(
      asg, faculties, [](TFacultyTD* faculty, const TTeacherTD* teacher) { return faculty->_ListTeachers.Contains(teacher); },
      [](TFacultyTD* faculty, const TTeacherTD* teacher) {
        const TTeacherLoad* record = faculty->FindTeacherLoad(teacher);
        // A teacher's limits are shown only if they say more than the faculty's: any minimum
        // counts, but a maximum must differ from the faculty limit. With a faculty limit of 1000,
        // a maximum of 1000 and no minimum adds nothing, while 800 with a minimum of 200 is shown.
        const bool ownLimit = record && (record->GetLoadLimitMin() >= 1 ||
                                         (record->GetLoadLimitMax() >= 1 && record->GetLoadLimitMax() != faculty->GetLoadLimit()));
        return ownLimit ? faculty->NameListFormat() + ' ' + record->LoadLimitStr() + ' ' : faculty->NameListFormat();
      });
}

void ListTITeacherFacultyGroups(TAdvStringGrid* asg) {
  if (!asg) return;
  const TGridUpdateBatch batch(asg);
  TFacultyGroupTDList* groups = FacultyGroupList();
  if (!groups || groups->IsEmpty()) {
    sgNilData(asg, QStringLiteral("No faculty groups have been entered."));
    return;
  }
  // Each group's teachers are gathered once, not once per teacher.
  QList<TFacultyGroupTD*> items;
  QHash<const TFacultyGroupTD*, QSet<const TTeacherTD*>> members;
  for (TFacultyGroupTD* group : groups->Records()) {
    items << group;
    // The entry is created even for a group without teachers, so the membership test below finds a
    // set for every item. The reference is used only within this pass, as a later insertion into
    // the hash may move the sets.
    QSet<const TTeacherTD*>& set = members[group];
    for (const TTeacherTD* teacher : TeacherListFromFacultyGroup(group)) set.insert(teacher);
  }
  ListTeacherMemberships<TFacultyGroupTD>(
      asg, items,
      [&members](TFacultyGroupTD* group, const TTeacherTD* teacher) {
        return members[group].contains(teacher);
      },
      [](TFacultyGroupTD* group, const TTeacherTD*) { return group->NameListFormat(); });
}
