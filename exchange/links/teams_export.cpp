/*
 * Keeps for each group a column list, a column-to-value map and a text of ones and zeros, and
 * turns them into CSV files. The page handlers change the map and text of the group chosen in the
 * radio group; the exporters read both when they write, so header and data lines follow the latest
 * choices. InitialiseArrays must run before a selection text is used, and after ClearData it
 * starts again from the defaults. The link files repeat the numbering of the student and teacher
 * files by counting the same lists in the same order.
 */
#include "exchange/links/teams_export.h"

#include <QCheckBox>
#include <QLabel>
#include <algorithm>
#include <array>
#include <memory>
#include <stdexcept>

#include "exchange/export/export_unit.h"
#include "exchange/export/export_walks.h"
#include "exchange/export/export_writer.h"
#include "exchange/export/targets/target_rows.h"
#include "platform/grid/adv_string_grid.h"
#include "platform/radio_group.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/faculty_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/student_td.h"
#include "timetable/model/teacher_td.h"

namespace {

using TTable = QStringList;

// Indexed by TTeamsGroup. A column's position here is also its character in the selection text
// and, plus one, its grid row. CheckAllowChanges forces columns by position, so moving one here
// means changing the numbers there.
const std::array<TTable, 4> kFieldNames = {
    TTable{"SIS ID", "Name", "School Number", "School NCES_ID", "State ID", "Grade Low", "Grade High",
           "Principal SIS ID", "Principal Name", "Principal Secondary Email", "Address", "City", "State", "Country",
           "Zip", "Phone", "Zone"},
    TTable{"SIS ID", "School SIS ID", "Section Name", "Section Number", "Term SIS ID", "Term Name", "Term StartDate",
           "Term EndDate", "Course SIS ID", "Course Name", "Course Number", "Course Description", "Course Subject",
           "Periods", "Status"},
    TTable{"SIS ID", "School SIS ID", "First Name", "Last Name", "Username", "Password", "State ID",
           "Secondary Email", "Student Number", "Middle Name", "Grade", "Status", "Birthdate", "Graduation Year"},
    TTable{"SIS ID", "School SIS ID", "First Name", "Last Name", "Username", "Password", "State ID",
           "Teacher Number", "Status", "Middle Name", "Secondary Email", "Title", "Qualification"}};

// The program values offered in the mapping column.
const std::array<TTable, 4> kDropDownOptions = {
    TTable{"School Name"},
    TTable{"NA", "SIS ID", "School SIS ID", "Class Name", "Class Code", "Subject Name", "Subject Code", "Suffix",
           "BOS Class Code", "BOS Code 2", "BOS Code 3", "Faculty Name", "Faculty Code"},
    TTable{"NA", "SIS ID", "School SIS ID", "Student Name", "FirstNameInitial&Surname", "First Name", "Middle Name",
           "Last Name", "Student Code", "Roll Class", "Year Level", "House", "Home Group", "BOS Code",
           "Student Email", "Spare Field 1", "Spare Field 2", "Spare Field 3"},
    TTable{"NA", "SIS ID", "School SIS ID", "Teacher Name", "First Name", "Last Name", "Middle Name", "Teacher Code",
           "Salutation", "Teacher Email", "Teacher Number"}};

// Default mappings: column, value.
const std::array<TTable, 4> kDropDown1 = {
    TTable{"Name"}, TTable{"Section Name", "Section Number", "Course Name", "Course Description", "Course Subject"},
    TTable{"Username", "Student Number", "Grade"}, TTable{"Username", "Teacher Number"}};
// Paired with kDropDown1 by position: the second Section entry there, "Section Number", gets
// "Class Name No" here. Both tables need the same length per group, because InitialiseArrays uses
// the index found in one to read the other.
const std::array<TTable, 4> kDropDown2 = {
    TTable{"School Name"}, TTable{"Class Name", "Class Name No", "Class Code", "Subject Name", "Subject Code"},
    TTable{"FirstNameInitial&Surname", "Student Code", "Year Level"}, TTable{"FirstNameInitial&Surname", "Teacher Code"}};
// Columns ticked by default besides "SIS ID" and "School SIS ID".
const std::array<TTable, 4> kFieldsChecked = {TTable{"Name"}, TTable{"Section Name"}, TTable{"Username"},
                                              TTable{"Username"}};

// Written as the SIS ID of the one line in School.csv and repeated as School SIS ID in the other
// record files, which is how their lines refer to the school.
constexpr int kSchoolSisId = 10001;

// What ClearData throws away for one group; the selection text is held apart, in Selections.
struct TGroupState {
  QStringList names;
  // Column name to program value. A column without an entry is resolved by GetMatchingField.
  QHash<QString, QString> match;
};
// A null entry marks a group that is not built yet; InitialiseArrays fills just those.
std::array<std::unique_ptr<TGroupState>, 4>& States() {
  static std::array<std::unique_ptr<TGroupState>, 4> states;
  return states;
}
// The selection texts outlive the lists: they stay until the program ends.
std::array<QString, 4>& Selections() {
  static std::array<QString, 4> selections;
  return selections;
}
std::array<int, 4>& SelectAllItems() {
  static std::array<int, 4> items{};
  return items;
}
// True while UpdateCheckBox sets the box from code, so that a signal leading back into
// chkSelectAllClickResponse does not overwrite the user's selection.
bool isEdit = false;

// Guards the four-element arrays, and rejects the -1 that ChosenTeamsGroup uses when there is no
// radio group.
bool ValidGroup(int AGroup) { return AGroup >= tgSchool && AGroup <= tgTeacher; }

int IndexIgnoringCase(const TTable& ATable, const QString& AName) {
  for (int i = 0; i < ATable.size(); ++i)
    if (ATable[i].compare(AName, Qt::CaseInsensitive) == 0) return i;
  return -1;
}

// Does not check the group, so callers pass a constant, a result of ChosenTeamsGroup or a number
// that went through ValidGroup. The reference is good until ClearData.
TGroupState& State(int AGroup) {
  InitialiseArrays();
  return *States()[size_t(AGroup)];
}

// The handlers' group and its selection text.
QString& ChosenSelection() { return Selections()[size_t(ChosenTeamsGroup())]; }

// Pads with zeros to at least five digits: 42 gives 00042, 13001 stays as it is.
QString Number(int AId) { return QStringLiteral("%1").arg(AId, 5, 10, QLatin1Char('0')); }

// "Ann" and "Lee" give "ALee"; an empty first name leaves the surname alone.
QString FirstInitialAndSurname(const QString& AFirst, const QString& AFamily) { return AFirst.left(1) + AFamily; }

// Columns whose tick is locked in the grid. CheckAllowChanges forces Section Name and Username as
// well, but those can still be unticked row by row.
bool IsMandatory(const QString& AColumn) {
  return AColumn == QLatin1String("SIS ID") || AColumn == QLatin1String("School SIS ID") ||
         AColumn == QLatin1String("Name");
}

// The program value's text for a record of the group (the SIS ID is numbered by the caller).
QString SchoolValue(const QString& AValue) {
  if (AValue == QLatin1String("Name") || AValue == QLatin1String("School Name")) return ExportSchoolName();
  return {};
}

// A value not listed, "NA" among them, gives an empty text. The ticked column then still fills its
// place, and the line keeps as many fields as the header.
QString SectionValue(const TClassNameTD* AClass, const QString& AValue) {
  if (AValue == QLatin1String("School SIS ID")) return QString::number(kSchoolSisId);
  if (AValue == QLatin1String("Class Name")) return AClass->GetName();
  if (AValue == QLatin1String("Class Code")) return AClass->GetCode();
  if (AValue == QLatin1String("Subject Name")) return AClass->GetSubjectName();
  if (AValue == QLatin1String("Subject Code")) return AClass->GetSubjectCode();
  if (AValue == QLatin1String("Suffix")) return AClass->GetSuffix();
  if (AValue == QLatin1String("BOS Class Code")) return AClass->fBOSClassCode;
  if (AValue == QLatin1String("BOS Code 2")) return AClass->fBOSCode2;
  if (AValue == QLatin1String("BOS Code 3")) return AClass->fBOSCode3;
  if (AValue == QLatin1String("Faculty Name")) return NameText(AClass->GetFaculty());
  if (AValue == QLatin1String("Faculty Code")) return CodeText(AClass->GetFaculty());
  // Comes from the default mapping of Section Number; the list offered in the combo box does not
  // hold it.
  if (AValue == QLatin1String("Class Name No")) return QString::number(AClass->GetOrderNo());
  return {};
}

QString StudentValue(const TStudentTD* AStudent, const QString& AValue) {
  // The comparison is exact, case included, so a mapping must be spelled as it is here.
  const auto is = [&AValue](const char* AName) { return AValue == QLatin1String(AName); };
  if (is("School SIS ID")) return QString::number(kSchoolSisId);
  if (is("Student Name")) return AStudent->GetName();
  if (is("First Name")) return AStudent->GetFirstName();
  if (is("Middle Name")) return AStudent->GetMiddleName();
  if (is("Last Name")) return AStudent->GetFamilyName();
  if (is("Student Code")) return AStudent->GetCode();
  if (is("House")) return TStudentSet::NameOf(AStudent->GetHouseSet());
  if (is("Year Level")) return TStudentSet::NameOf(AStudent->GetYearLevelSet());
  if (is("Home Group")) return TStudentSet::NameOf(AStudent->GetHomeGroupSet());
  if (is("Roll Class Code") || is("Roll Class")) return TStudentSet::NameOf(AStudent->GetRollClassSet());
  if (is("Gender")) return AStudent->GetGender();
  if (is("BOS Code")) return AStudent->GetBOSCode();
  if (is("Student Email")) return AStudent->GetEmail();
  if (is("StudentSpareField1") || is("Spare Field 1")) return TStudentSet::NameOf(AStudent->GetSpareField1());
  if (is("StudentSpareField2") || is("Spare Field 2")) return TStudentSet::NameOf(AStudent->GetSpareField2());
  if (is("StudentSpareField3") || is("Spare Field 3")) return TStudentSet::NameOf(AStudent->GetSpareField3());
  if (is("FirstNameInitial&Surname")) return FirstInitialAndSurname(AStudent->GetFirstName(), AStudent->GetFamilyName());
  return {};
}

QString TeacherValue(const TTeacherTD* ATeacher, const QString& AValue) {
  const auto is = [&AValue](const char* AName) { return AValue == QLatin1String(AName); };
  if (is("School SIS ID")) return QString::number(kSchoolSisId);
  if (is("Teacher Name")) return ATeacher->GetName();
  if (is("First Name")) return ATeacher->GetFirstName();
  if (is("Middle Name")) return ATeacher->GetMiddleName();
  if (is("Last Name")) return ATeacher->GetFamilyName();
  if (is("Teacher Code")) return ATeacher->GetCode();
  if (is("Salutation")) return ATeacher->GetSalutation();
  if (is("Teacher Email")) return ATeacher->GetEmail();
  // This is the order number, whereas the column called "Teacher Number" is mapped to "Teacher
  // Code" by default.
  if (is("Teacher No") || is("Teacher Number")) return QString::number(ATeacher->GetOrderNo());
  if (is("TeacherSpareField1")) return ATeacher->GetSpareField1();
  if (is("TeacherSpareField2")) return ATeacher->GetSpareField2();
  if (is("TeacherSpareField3")) return ATeacher->GetSpareField3();
  if (is("FirstNameInitial&Surname")) return FirstInitialAndSurname(ATeacher->GetFirstName(), ATeacher->GetFamilyName());
  return {};
}

// One data line: the selected columns in table order, the SIS ID first; each field quoted, a comma inside
// a value kept inside its quotes.
template <typename TValue>
QString DataLine(int AGroup, int ASisId, const TValue& AValueOf) {
  const QStringList& names = State(AGroup).names;
  const QString selection = SelectionOf(AGroup);
  QStringList fields;
  for (int i = 0; i < names.size(); ++i) {
    // A column beyond the end of the selection text counts as selected. CreateCSVFields applies
    // the same rule, and the two must agree or values slip under the wrong headings.
    if (i < selection.size() && selection[i] != QLatin1Char('1')) continue;
    const QString value = GetMatchingField(AGroup, names[i]);
    // The value functions do not know the record's number, so the SIS ID is filled in here and
    // starts the list.
    if (value == QLatin1String("SIS ID"))
      fields = QStringList{Number(ASisId)};
    else
      fields << AValueOf(value);
  }
  return ExportLine(fields, true, 0, TCommaRule::Rfc4180);
}

// Replaces the file in the export folder with the lines; false when it cannot be written.
bool WriteLines(const QString& AHeader, const QStringList& ALines, const QString& AName) {
  // Failures while writing arrive as exceptions; they become false here so that MSExport can stop
  // on a plain result.
  try {
    TExportLines lines;
    lines.AddLiteral(AHeader);
    for (const QString& line : ALines) lines.AddLiteral(line);
    WriteExportFile(lines, AName);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

// Numbers the records one by one in list order, starting at AFirstId: with 13001 the third student
// gets 13003. The link files count the same way, so no record may be skipped here.
template <typename TRecords, typename TValue>
bool ExportGroup(int AGroup, const TRecords& ARecords, int AFirstId, const QString& AName, const TValue& AValueOf) {
  InitialiseArrays();
  QStringList lines;
  int id = AFirstId;
  for (auto* record : ARecords)
    lines << DataLine(AGroup, id++, [&](const QString& AValue) { return AValueOf(record, AValue); });
  return WriteLines(CreateCSVFields(AGroup, SelectionOf(AGroup)), lines, AName);
}

// The section comes first, then the student or teacher, as in the header of both link files.
QString LinkLine(int ASection, int APerson) {
  return ExportLine({Number(ASection), Number(APerson)}, true, 0, TCommaRule::Rfc4180);
}

}  // namespace

// One page for the whole program. It holds plain pointers and does not own the controls, so
// whoever sets them has to reset them before the controls go.
TTeamsPage& TeamsPage() {
  static TTeamsPage page;
  return page;
}

void InitialiseArrays() {
  for (int group = tgSchool; group <= tgTeacher; ++group) {
    auto& state = States()[size_t(group)];
    // Built groups are left alone, which makes repeated calls cheap and keeps the user's ticks and
    // mappings.
    if (state) continue;
    state = std::make_unique<TGroupState>();
    QString selection;
    const TTable& checked = kFieldsChecked[size_t(group)];
    const TTable& from = kDropDown1[size_t(group)];
    const TTable& to = kDropDown2[size_t(group)];
    for (const QString& name : kFieldNames[size_t(group)]) {
      state->names << name;
      // SIS ID is ticked in all groups, School SIS ID outside School. The Student text thus
      // becomes 11001 followed by nine zeros: the two ids and Username.
      const bool ticked = name == QLatin1String("SIS ID") ||
                          (group != tgSchool && name == QLatin1String("School SIS ID")) ||
                          IndexIgnoringCase(checked, name) >= 0;
      selection += ticked ? QLatin1Char('1') : QLatin1Char('0');
      // A ticked column first stands for itself. The School's Name is left out, as it gets its
      // value from the default mapping below.
      if (ticked && (group != tgSchool || name == QLatin1String("SIS ID"))) state->match.insert(name, name);
      const int mapped = IndexIgnoringCase(from, name);
      // Has to follow the insert above, since it replaces that entry: "Section Name" goes from
      // itself to "Class Name".
      if (mapped >= 0) state->match.insert(name, to[mapped]);
    }
    // Only reached for a group being built, so the first call after ClearData puts the default
    // ticks over the user's.
    Selections()[size_t(group)] = selection;
  }
}

QStringList GetFieldNamesList(int AGroup) {
  if (!ValidGroup(AGroup)) return {};
  return State(AGroup).names;
}

// Looks for a mapping first, then for a program value with the column's own name, and falls back
// to "NA". "Middle Name" of a student has no mapping and finds itself in the offered values;
// "Password" ends as "NA".
QString GetMatchingField(int AGroup, const QString& AColumn) {
  if (!ValidGroup(AGroup)) return QStringLiteral("NA");
  const TGroupState& state = State(AGroup);
  const auto found = state.match.constFind(AColumn);
  if (found != state.match.cend()) return found.value();
  const int offered = IndexIgnoringCase(kDropDownOptions[size_t(AGroup)], AColumn);
  return offered >= 0 ? kDropDownOptions[size_t(AGroup)][offered] : QStringLiteral("NA");
}

QString SelectionOf(int AGroup) {
  InitialiseArrays();
  return ValidGroup(AGroup) ? Selections()[size_t(AGroup)] : QString();
}

void ClearData() {
  for (auto& state : States()) state.reset();
}

int ChosenTeamsGroup() {
  const TRadioGroup* group = TeamsPage().rgrpFieldNames;
  const int index = group ? group->ItemIndex() : -1;
  return ValidGroup(index) ? index : tgSchool;
}

// Grid row 0 is the heading, so row 1 reads the first character. Rows outside the text count as
// unticked.
QChar GetItemIndex(int ARow) {
  // ChosenSelection hands out the text without building it; before this call it may still be empty
  // or left from before ClearData.
  InitialiseArrays();
  const QString& selection = ChosenSelection();
  return ARow >= 1 && ARow <= selection.size() ? selection[ARow - 1] : QLatin1Char('0');
}

void SetItemIndex(int ARow, QChar AChar) {
  InitialiseArrays();
  QString& selection = ChosenSelection();
  if (ARow >= 1 && ARow <= selection.size()) selection[ARow - 1] = AChar;
}

QString GetSelectItems() {
  InitialiseArrays();
  return ChosenSelection();
}

// Takes the text as given. It should hold one character per column, because columns past its end
// are exported as selected.
void SetSelectItems(const QString& AText) {
  InitialiseArrays();
  ChosenSelection() = AText;
}

// Puts back the ticks a file is not to lose and returns the corrected text. It changes the stored
// selection, not the grid.
QString CheckAllowChanges() {
  InitialiseArrays();
  const int group = ChosenTeamsGroup();
  QString& selection = ChosenSelection();
  // Positions count from 1, and one beyond the text is ignored.
  const auto force = [&selection](int APosition) {
    if (APosition <= selection.size()) selection[APosition - 1] = QLatin1Char('1');
  };
  force(1);
  force(2);
  // Position 3 is Section Name; position 5 below is Username in both person groups.
  if (group == tgSection) force(3);
  if (group == tgStudent || group == tgTeacher) force(5);
  return selection;
}

void UpdateCheckBox() {
  QCheckBox* box = TeamsPage().chkSelectAll;
  if (!box) return;
  const QString selection = GetSelectItems();
  // An empty text counts as all, which is why the test for none asks for a non-empty one.
  const bool all = !selection.contains(QLatin1Char('0'));
  const bool none = !selection.isEmpty() && !selection.contains(QLatin1Char('1'));
  isEdit = true;
  // Three states are allowed only while the selection is mixed. Otherwise a click would step from
  // unchecked to the partial state instead of straight to checked.
  box->setTristate(!all && !none);
  box->setCheckState(all ? Qt::Checked : none ? Qt::Unchecked : Qt::PartiallyChecked);
  isEdit = false;
}

// Unticking the box does not leave it empty: the forced columns come back, and UpdateCheckBox at
// the end shows the mixture as partially checked.
void chkSelectAllClickResponse() {
  if (isEdit) return;
  QCheckBox* box = TeamsPage().chkSelectAll;
  TAdvStringGrid* grid = TeamsPage().asgMicrososftTeamsForEducation;
  if (!box) return;
  const bool all = box->checkState() == Qt::Checked;
  SelectAllItems()[size_t(ChosenTeamsGroup())] = all ? 1 : 0;
  // The old text gives the length, one character per column; the forced ticks are restored on the
  // next line.
  SetSelectItems(QString(GetSelectItems().size(), all ? QLatin1Char('1') : QLatin1Char('0')));
  const QString selection = CheckAllowChanges();
  if (grid) {
    const QStringList names = GetFieldNamesList(ChosenTeamsGroup());
    // The row count is checked too, as the grid may hold fewer rows than the group has columns.
    for (int row = 1; row <= selection.size() && row < grid->RowCount(); ++row)
      grid->SetCheckBoxState(0, row, selection[row - 1] == QLatin1Char('1') || IsMandatory(names.value(row - 1)));
  }
  UpdateCheckBox();
}

// Refills the grid from the stored state of the chosen group, so ticks and mappings made earlier
// reappear after switching away and back.
void rgrpFieldNamesClickResopnse() {
  InitialiseArrays();
  const TTeamsPage& page = TeamsPage();
  if (page.pnlSelectFields) page.pnlSelectFields->setText(QStringLiteral("Mapping fields ..."));
  TAdvStringGrid* grid = page.asgMicrososftTeamsForEducation;
  if (grid) {
    const int group = ChosenTeamsGroup();
    const QStringList names = GetFieldNamesList(group);
    const QString selection = SelectionOf(group);
    grid->SetColCount(3);
    // One row more than there are columns, for the heading row.
    grid->SetRowCount(int(names.size()) + 1);
    grid->SetFixedRows(1);
    for (int row = 1; row <= names.size(); ++row) {
      const QString& name = names[row - 1];
      grid->SetCells(0, row, name);
      grid->AddCheckBox(0, row, row <= selection.size() && selection[row - 1] == QLatin1Char('1'));
      grid->SetCells(1, row, QStringLiteral("→"));
      grid->SetCells(2, row, GetMatchingField(group, name));
    }
    grid->AutoSizeColumns(true, 20);
  }
  UpdateCheckBox();
}

// The offered values depend on the chosen group alone, so the row is not used.
void FillComboBox(int) {
  TAdvStringGrid* grid = TeamsPage().asgMicrososftTeamsForEducation;
  if (!grid) return;
  grid->SetComboItems(kDropDownOptions[size_t(ChosenTeamsGroup())]);
  grid->SetComboAutoComplete(true);
}

// Stores the choice at once, and the next export uses it. Rows outside the group's columns, the
// heading included, are ignored.
void SelectItemIndexComboBox(int ARow, const QString& AValue) {
  const int group = ChosenTeamsGroup();
  const QStringList names = GetFieldNamesList(group);
  if (ARow < 1 || ARow > names.size()) return;
  State(group).match.insert(names[ARow - 1], AValue);
}

void asgMicrososftTeamsForEducationCheckBoxChangeResponse(int ACol, int ARow, bool AState) {
  if (ACol != 0) return;
  SetItemIndex(ARow, AState ? QLatin1Char('1') : QLatin1Char('0'));
  UpdateCheckBox();
}

// True for a mandatory column, whose tick the user may not change; the cell check below turns the
// answer round.
bool isAllowToSelect(int, int ARow) {
  const QStringList names = GetFieldNamesList(ChosenTeamsGroup());
  return ARow >= 1 && ARow <= names.size() && IsMandatory(names[ARow - 1]);
}

bool asgMicrososftTeamsForEducationCanEditCellRespose(int ACol, int ARow) {
  if (ACol == 0) return ARow >= 1 && !isAllowToSelect(ACol, ARow);
  return ACol == 2;
}

// The names are joined without quotes, unlike the data lines. A default School selection gives
// "SIS ID,Name".
QString CreateCSVFields(int AGroup, const QString& ASelection) {
  QStringList header;
  const QStringList names = GetFieldNamesList(AGroup);
  for (int i = 0; i < names.size(); ++i)
    if ((i >= ASelection.size() || ASelection[i] == QLatin1Char('1')) && names[i] != QLatin1String("NA"))
      header << names[i];
  return header.join(QLatin1Char(','));
}

bool ExportSchool() {
  InitialiseArrays();
  return WriteLines(CreateCSVFields(tgSchool, SelectionOf(tgSchool)), {DataLine(tgSchool, kSchoolSisId, SchoolValue)},
                    QStringLiteral("School.csv"));
}

bool ExportSection() {
  return ExportGroup(tgSection, ClassNameList()->Records(), 11001, QStringLiteral("Section.csv"), SectionValue);
}

bool ExportStudent() {
  return ExportGroup(tgStudent, StudentList()->Records(), 13001, QStringLiteral("Student.csv"), StudentValue);
}

bool ExportTeacher() {
  return ExportGroup(tgTeacher, TeacherList()->Records(), 14001, QStringLiteral("Teacher.csv"), TeacherValue);
}

// Pairs students with the sections of their classes. The section id is 11000 plus the class name's
// order number, which meets Section.csv as long as that number is the place in ClassNameList
// counted from 1.
bool ExportStudentEnrollment() {
  QStringList lines;
  int id = 13000;
  for (TStudentTD* student : StudentList()->Records()) {
    // Raised before the classes are looked at, so a student without classes uses up a number here
    // too and the next one still matches Student.csv.
    ++id;
    QStringList own;
    for (TClassTD* aClass : student->GetListClasses()) {
      const TClassNameTD* className = aClass ? aClass->GetClassName() : nullptr;
      if (!className) continue;
      const QString line = LinkLine(11000 + className->GetOrderNo(), id);
      // Two classes may share a class name and so give the same line. Checking within one student
      // is enough, since the id sets students apart.
      if (!own.contains(line)) own << line;
    }
    lines << own;
  }
  return WriteLines(QStringLiteral("Section SIS ID,SIS ID"), lines, QStringLiteral("StudentEnrollment.csv"));
}

bool ExportTeacherRoster() {
  // The lessons period by period, in period-list order, each period's classes in class order.
  QHash<const TPeriodTD*, int> periodIndex;
  // The size before the insert is the index, so the first period gets 0.
  for (TPeriodTD* period : PeriodList()->Records()) periodIndex.insert(period, int(periodIndex.size()));
  QList<TLesson> lessons;
  ForEachLessonByClass([&lessons](const TLesson& ALesson) {
    // Lessons without a teacher or class name give no line, and the class name is used unchecked
    // below.
    if (ALesson.Teacher && ALesson.ClassName) lessons << ALesson;
  });
  // The stable sort keeps the class order within a period. A period not in the list counts as -1
  // and comes before the first.
  std::stable_sort(lessons.begin(), lessons.end(), [&periodIndex](const TLesson& a, const TLesson& b) {
    return periodIndex.value(a.Period, -1) < periodIndex.value(b.Period, -1);
  });
  QStringList lines;
  int id = 14000;
  for (TTeacherTD* teacher : TeacherList()->Records()) {
    ++id;
    QList<int> taken;
    for (const TLesson& lesson : lessons) {
      if (lesson.Teacher != teacher) continue;
      const int order = lesson.ClassName->GetOrderNo();
      // Only the first lesson of a class name gives a line, so a teacher's sections appear in the
      // order of their earliest periods.
      if (taken.contains(order)) continue;
      taken << order;
      lines << LinkLine(11000 + order, id);
    }
  }
  return WriteLines(QStringLiteral("Section SIS ID,SIS ID"), lines, QStringLiteral("TeacherRoster.csv"));
}

bool MSExport() {
  InitialiseArrays();
  bool result = false;
  for (bool (*write)() : {ExportSchool, ExportSection, ExportStudent, ExportTeacher, ExportStudentEnrollment,
                          ExportTeacherRoster}) {
    result = write();
    // Files written before the failure stay in the export folder.
    if (!result) break;
  }
  return result;
}
