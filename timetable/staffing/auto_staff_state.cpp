/*
 * Holds the globals that the set-up fills and the result displays read, with sizing, reading and
 * releasing helpers. The two counts are read live from the model lists, so a change in the number
 * of classes moves the column of every yard duty until the arrays are built again.
 */
#include "timetable/staffing/auto_staff_state.h"

#include "timetable/model/faculty_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/staffing/auto_staff_tables.h"

int YardDutyCountNo = 0;
Array1DInteger YDLoadNos, LoadNos;
Array2DInteger teachFacAutoAlloc;
Array3DInteger aMatch;
const QString chrSpare = QStringLiteral("      ");
QString autoStaffString;
long long ACol = 0, ARow = 0;
int TotRow = 0, TotCol = 0;
int testAutoValue = 0;
long long SlackVal = 0;
int MaxLevel = 0;
Array1DInteger FacultyClass;
Array1DInteger RevCourse, RevTeacher;
Array1DInteger ClassAndYDLoad;
Array1DInteger scaleRow, scaleCol;
Array1DInteger cAvStaff, rAvStaff, cPerStaff, rPerStaff;
Array1DInteger teachLoad;
std::vector<TTeacherTD*> teachStore;
Array2DInteger combine;
Array2DInteger currentAlloc;
Array2DInteger classJoin;
Array2DTaking teacherCourse;

int StaffFacultyCount() { return FacultyList() ? FacultyList()->Count() : 0; }
int StaffClassCount() { return ClassList() ? int(ClassList()->size()) : 0; }

Array3DInteger Array3DIntegerSetLength(Array3DInteger a, int levels, int dim2, int dim3) {
  // Two more than asked for: levels = 3 gives indexes 0 to 4.
  a.resize(std::size_t(levels + 2));
  for (Array2DInteger& level : a) level = Array2DIntegerSetLength(std::move(level), dim2, dim3);
  return a;
}

int AMatchAt(int level, int t, int x) {
  // Answering 0 lets callers probe freely: level 0 then reads as an empty clash list and level 1
  // as no candidate.
  if (level < 0 || t < 0 || x < 0 || level >= int(aMatch.size())) return 0;
  const Array2DInteger& l = aMatch[std::size_t(level)];
  if (t >= int(l.size()) || x >= int(l[std::size_t(t)].size())) return 0;
  return l[std::size_t(t)][std::size_t(x)];
}

// minMatch is defined beside the tables but cleared here as well, so ProposedTeacherNo answers 0
// afterwards.
void FreeStaffingArrays() {
  YardDutyCountNo = 0;
  YDLoadNos.clear();
  LoadNos.clear();
  teachFacAutoAlloc.clear();
  aMatch.clear();
  autoStaffString.clear();
  ACol = ARow = 0;
  TotRow = TotCol = 0;
  testAutoValue = 0;
  SlackVal = 0;
  MaxLevel = 0;
  for (Array1DInteger* a : {&FacultyClass, &RevCourse, &RevTeacher, &ClassAndYDLoad, &scaleRow, &scaleCol, &cAvStaff,
                            &rAvStaff, &cPerStaff, &rPerStaff, &teachLoad})
    a->clear();
  teachStore.clear();
  combine.clear();
  currentAlloc.clear();
  classJoin.clear();
  teacherCourse.clear();
  minMatch.clear();
}
