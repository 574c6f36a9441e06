#pragma once
// The staffing unit's arrays: what the pre-test leaves for the engine and what a run leaves for the
// result displays. Teachers are numbered by order number 1 .. T, columns are the classes 1 .. C by class
// number, then the yard-duty records C + 1 .. C + Y, then one spare column C + Y + 1. Matrix rows and
// columns are the teachers and columns left after the second stage's reduction (scaleRow, scaleCol).
// Loads are hundredths of a period.
#include <QString>
#include <vector>

#include "core/array_utils.h"

class TTeacherTD;

// The state of a teacher x class cell.
enum Taking { mustHave, unDecided, mustNotHave };
using Array2DTaking = std::vector<std::vector<Taking>>;
// [level][teacher][column]: level 0 the length n of the cell's clash list (0: not a candidate), level 1
// the load, levels 2 .. n the columns that cannot go to the teacher together with this one.
using Array3DInteger = std::vector<Array2DInteger>;

extern int YardDutyCountNo;
extern Array1DInteger YDLoadNos, LoadNos;
extern Array2DInteger teachFacAutoAlloc;  // [teacher][faculty 1 .. F, F + 1 yard duty]
extern Array3DInteger aMatch;
extern const QString chrSpare;
extern QString autoStaffString;
extern long long ACol, ARow;
extern int TotRow, TotCol;
extern int testAutoValue;
extern long long SlackVal;
extern int MaxLevel;
extern Array1DInteger FacultyClass;
extern Array1DInteger RevCourse, RevTeacher;
extern Array1DInteger ClassAndYDLoad;
extern Array1DInteger scaleRow, scaleCol;
extern Array1DInteger cAvStaff, rAvStaff, cPerStaff, rPerStaff;
extern Array1DInteger teachLoad;
extern std::vector<TTeacherTD*> teachStore;
extern Array2DInteger combine;
extern Array2DInteger currentAlloc;
extern Array2DInteger classJoin;
extern Array2DTaking teacherCourse;

// The number of faculties and classes the arrays are built for.
int StaffFacultyCount();
int StaffClassCount();
// 3D array sized levels 0 .. levels + 1 x 0 .. dim2 + 1 x 0 .. dim3 + 1, keeping what it held.
Array3DInteger Array3DIntegerSetLength(Array3DInteger a, int levels, int dim2, int dim3);
// aMatch[level][t][x], 0 outside the array.
int AMatchAt(int level, int t, int x);
// Releases every array of the unit.
void FreeStaffingArrays();
