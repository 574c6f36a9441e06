#pragma once
// The staffing checks against the faculties: each teacher's classes inside and outside the selected
// faculties with its duties, loads taught outside a teacher's faculties, classes without a teacher, class
// names split between teachers within a roll class and classes sharing a teacher or room.
class TAdvStringGrid;

void ListTITeacherFacultyLoads(TAdvStringGrid* asg);
void ListTITeacherLoadsOutsideFaculty(TAdvStringGrid* asg);
void ListTIClassesWithoutTeachers(TAdvStringGrid* asg);
void ListTIClassesMoreOneTeacher(TAdvStringGrid* asg);
void ListTICompositeClasses(TAdvStringGrid* asg);
