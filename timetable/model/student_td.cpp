#include "timetable/model/student_td.h"

#include "timetable/model/module_choice.h"

TStudentTDList* StudentTDList = nullptr;
TStudentTDList* StudentDOList = nullptr;
TStudentTDList* StudentQVList = nullptr;

TStudentTDList* StudentList() { return ModuleCopy<TStudentTDList>(nullptr, StudentTDList, StudentDOList, StudentQVList); }
