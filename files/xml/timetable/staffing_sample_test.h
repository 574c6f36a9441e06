#pragma once
// The sample school made ready for automatic staffing: as shipped its teachers have no proposed load and
// its faculties list one member each.
#include <vector>

#include "timetable/model/class_group_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/faculty_td.h"
#include "timetable/model/misc_td.h"
#include "timetable/model/teacher_td.h"

namespace staffing_sample {

// Every class whose class name has a faculty takes it as its tag and loses its teacher; each teacher of a
// faculty's class joins the faculty and every teacher takes the school's proposed load.
inline std::vector<TClassTD*> TagAndUnstaff() {
  for (TTeacherTD* t : TeacherTDList->Records()) t->SetLoadProposed(MiscTD->fTeacherProposedLoad);
  std::vector<TClassTD*> tagged;
  for (TClassGroupTD* cg : ClassGroupTDList->Records())
    for (TClassTD* c : *cg->GetListClasses()) {
      TFacultyTD* f = c->GetClassName() ? c->GetClassName()->GetFaculty() : nullptr;
      if (!f) continue;
      if (c->GetTeacher() && !f->ContainsTeacher(c->GetTeacher())) f->AddTeacher(c->GetTeacher());
      c->SetFaculty(f);
      c->SetTeacher(nullptr);
      tagged.push_back(c);
    }
  return tagged;
}

// The tagged classes without a teacher, in class-group order.
inline std::vector<TClassTD*> UntaughtTaggedClasses() {
  std::vector<TClassTD*> classes;
  for (TClassGroupTD* cg : ClassGroupTDList->Records())
    for (TClassTD* c : *cg->GetListClasses())
      if (c->GetFaculty() && !c->GetTeacher()) classes.push_back(c);
  return classes;
}

}  // namespace staffing_sample
