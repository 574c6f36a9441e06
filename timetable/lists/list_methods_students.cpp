#include "timetable/lists/list_methods_students.h"

#include <algorithm>

#include <QStringList>

#include "core/grid_utils.h"
#include "core/str_helpers.h"
#include "core/student_set.h"
#include "core/student_tt.h"
#include "platform/grid/adv_string_grid.h"
#include "core/project.h"
#include "core/reg_core.h"
#include "ui/frame/task_change.h"
#include "timetable/model/reg_t.h"

int StudentFirstNameFirst = 1;
int StudentFullMiddleName = 2;

namespace {

// The options, daily and viewer settings have no e-mail switch yet.
bool ShowEmailAddress() { return ProjectModule() == TD && RegT && RegT->fShowEmailAddress; }

QStringList NameHeadings() {
  QStringList names;
  switch (StudentFirstNameFirst) {
    case 0: names = {"First Name", "Middle Name", "Family Name"}; break;
    case 1: names = {"Family Name", "First Name", "Middle Name"}; break;
    case 2: names = {"Family Name", "Preferred Name", "Middle Name"}; break;
    case 3: names = {"Preferred Name", "Middle Name", "Family Name"}; break;
    default: break;
  }
  if (StudentFullMiddleName >= 2) names.removeAll(QStringLiteral("Middle Name"));
  return names;
}

// The spare-field headings of the current module: the file's captions, or in the viewer fixed ones.
QStringList SpareFieldHeadings() {
  if (ProjectModule() == QV) return {"Spare Field 1", "Spare Field 2", "Spare Field 3"};
  return ShowStudentSpareFields();
}

// One optional student detail: its heading, whether the module shows it, and the student's value.
struct TStudentColumn {
  QString heading;
  bool shown;
  QString value;
};

QList<TStudentColumn> DetailColumns(const TStudentTT* AStudent) {
  const auto set = [](const TStudentSet* s) { return TStudentSet::NameOf(s); };
  const auto show = [](TStudentDetail d) { return Project && Project->ShowStudentDetail(d); };
  QList<TStudentColumn> columns = {
      {"Code", show(TStudentDetail::Code), AStudent ? AStudent->GetCode() : QString()},
      {"BOS Code", show(TStudentDetail::BOSCode), AStudent ? AStudent->GetBOSCode() : QString()},
      {"Gender", show(TStudentDetail::Gender), AStudent ? AStudent->GetGender() : QString()},
      {"Roll Class", show(TStudentDetail::RollClass), AStudent ? set(AStudent->GetRollClassSet()) : QString()},
      {"Year Level", show(TStudentDetail::YearLevel), AStudent ? set(AStudent->GetYearLevelSet()) : QString()},
      {"House", show(TStudentDetail::House), AStudent ? set(AStudent->GetHouseSet()) : QString()},
      {"Home Group", show(TStudentDetail::HomeGroup), AStudent ? set(AStudent->GetHomeGroupSet()) : QString()},
      {"Web Choices", show(TStudentDetail::WebChoices), AStudent ? set(AStudent->GetWebChoicesSet()) : QString()},
      {"Email", ShowEmailAddress(), AStudent ? AStudent->GetEmail() : QString()}};
  const QStringList spare = SpareFieldHeadings();
  const TStudentDetail spareDetails[] = {TStudentDetail::SpareField1, TStudentDetail::SpareField2,
                                         TStudentDetail::SpareField3};
  const TStudentSet* spareSets[] = {AStudent ? AStudent->GetSpareField1() : nullptr,
                                    AStudent ? AStudent->GetSpareField2() : nullptr,
                                    AStudent ? AStudent->GetSpareField3() : nullptr};
  for (int k = 0; k < spare.size() && k < 3; ++k)
    if (!spare[k].isEmpty()) columns.append({spare[k], show(spareDetails[k]), set(spareSets[k])});
  return columns;
}

int HeadingColumn(const TAdvStringGrid* asg, const QString& heading) {
  for (int col = 0; col < asg->ColCount(); ++col)
    if (Str::SameTextLocale(asg->CellRef(col, 0), heading)) return col;
  return -1;
}

void PutUnder(TAdvStringGrid* asg, const QString& heading, int arow, const QString& value) {
  if (const int col = HeadingColumn(asg, heading); col >= 0) asg->SetCells(col, arow, value);
}

}  // namespace

int StudentNamesColHeadings(TAdvStringGrid* asg, bool ASeparateCols) {
  if (!asg) return 0;
  if (RegCore) {
    StudentFirstNameFirst = RegCore->fStudentFirstNameFirst;
    StudentFullMiddleName = RegCore->fStudentFullMiddleName;
  }
  QStringList headings;
  if (!ASeparateCols) {
    headings = {"Student"};
  } else {
    headings = NameHeadings();
    for (const TStudentColumn& column : DetailColumns(nullptr))
      if (column.shown) headings.append(column.heading);
  }
  const int last = int(headings.size());
  sgColCountCheck(asg, last);
  for (int k = 0; k < headings.size(); ++k) asg->SetCells(k + 1, 0, headings[k]);
  return last;
}

void StudentNames(TAdvStringGrid* asg, const TStudentTT* AStudent, int arow, bool flag) {
  if (!asg || !AStudent) return;
  if (!flag) {
    asg->SetCells(1, arow, AStudent->NameFull());
    return;
  }
  PutUnder(asg, "Family Name", arow, AStudent->GetFamilyName());
  PutUnder(asg, "First Name", arow, AStudent->GetFirstName());
  PutUnder(asg, "Preferred Name", arow, AStudent->GetPreferredName());
  PutUnder(asg, "Middle Name", arow, AStudent->GetMiddleName());
  for (const TStudentColumn& column : DetailColumns(AStudent))
    if (column.shown) PutUnder(asg, column.heading, arow, column.value);
}

void ListStudentList(TAdvStringGrid* asg, QList<TStudentTT*>* AList, bool SeparateColumns, bool owned) {
  if (asg && (!AList || AList->isEmpty())) {
    sgNilData(asg, QStringLiteral("There are no students in this list."));
  } else if (asg) {
    asg->SetColCount(std::max(asg->ColCount(), 2));
    asg->SetCells(0, 0, QStringLiteral("No"));
    asg->SetCells(1, 0, QStringLiteral("Student"));
    StudentNamesColHeadings(asg, SeparateColumns);
    asg->SetRowCount(int(AList->size()) + 1);
    for (int k = 0; k < AList->size(); ++k) StudentNames(asg, AList->at(k), k + 1, SeparateColumns);
    asg->SetFixedRows(1);
    asg->SetFixedCols(1);
    sgNosFirstCol(asg);
    sgAutoSizeColumns(asg);
  }
  if (owned) delete AList;
}
