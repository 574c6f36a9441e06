#pragma once
// The options module's student list. Only what the base utilities use is here yet; its records are
// students (TStudentTT and what derives from it).
#include "core/base_name_list.h"
#include "core/student_set.h"

class TStudentSOList : public TBaseNameList {
public:
  // True when a student refers to a set of that type whose name equals ASetName exactly.
  bool IfSetNameUsed(TSetType ASetType, const QString& ASetName) const;
  void UpdateNames();  // recomposes every student's name
};

// Null while no options file is open.
extern TStudentSOList* StudentSOList;
