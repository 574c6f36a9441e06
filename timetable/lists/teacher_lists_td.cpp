#include "timetable/lists/teacher_lists_td.h"

#include "timetable/model/misc_td.h"
#include "timetable/model/reg_t.h"

const QStringList& TeacherNamesHeadings() {
  static const QStringList headings = {"No",        "Full Name",        "Title",       "First Name",  "Middle Name",
                                       "Family Name", "Code",           "Proposed Load", "Actual Allot", "Actual Load",
                                       "%Prop Load", "Days Unavailable", "Pds Unavail", "Max YD Load", "YD Load",
                                       "Pds Off",    "Consc Pds",        "Email",       "Spare1",      "Spare2",
                                       "Spare3"};
  return headings;
}

std::vector<int> TeacherNamesShownFields(const QString& flags) {
  std::vector<int> fields = {tnNo, tnFullName};
  for (int p = 0; p < flags.size() && p + 2 < tnFieldCount; ++p)
    if (flags.at(p) == QLatin1Char('1')) fields.push_back(p + 2);
  return fields;
}

std::vector<int> TeacherNamesShownFields() {
  return TeacherNamesShownFields(RegT ? RegT->fShowDisplayFields : QStringLiteral("1111111111111111000"));
}

QString TeacherNamesCaption(int field) {
  if (field < 0 || field >= tnFieldCount) return {};
  if (TMiscTD* misc = GetMiscTD()) {
    const QString* titles[] = {&misc->fTeacherSpareField1, &misc->fTeacherSpareField2, &misc->fTeacherSpareField3};
    if (field >= tnSpare1 && !titles[field - tnSpare1]->isEmpty()) return *titles[field - tnSpare1];
  }
  return TeacherNamesHeadings().at(field);
}

int TeacherNamesFieldOfColumn(int col) {
  const std::vector<int> fields = TeacherNamesShownFields();
  return col >= 0 && col < int(fields.size()) ? fields[col] : -1;
}

int TeacherNamesColumnOfField(int field) {
  const std::vector<int> fields = TeacherNamesShownFields();
  for (int col = 0; col < int(fields.size()); ++col)
    if (fields[col] == field) return col;
  return -1;
}

// Placeholder bodies until the teacher lists land.
void ListTITeacherNames(TAdvStringGrid*) {}
void ListTITeacherSort(TAdvStringGrid*) {}
void ListTITeacherFaculties(TAdvStringGrid*) {}
void ListTITeacherFacultyGroups(TAdvStringGrid*) {}
