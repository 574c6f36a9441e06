#pragma once
// Who and what belongs to which faculty: classes carrying faculty tags, the teachers and class names of
// the included faculties (in rows or transposed into columns) and the rooms of their classes.
class TAdvStringGrid;

void ListTIFacultyTags(TAdvStringGrid* asg);
void ListTITeachersInFaculties(TAdvStringGrid* asg);
void ListTITeachersInFacultiesTranspose(TAdvStringGrid* asg);
void ListTIClassesInFaculties(TAdvStringGrid* asg);
void ListTIClassesinFacultiesTranspose(TAdvStringGrid* asg);
void ListTIRoomsByFaculty(TAdvStringGrid* asg);
