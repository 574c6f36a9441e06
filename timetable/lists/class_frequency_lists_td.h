#pragma once
// Over the allocated timetable: how many periods each roll class has of each class, and the classes
// taught by more than one teacher or held in more than one room.
class TAdvStringGrid;

void ListTRClassFrequencyList(TAdvStringGrid* asg);
void ListTRClassFrequencyByGroupList(TAdvStringGrid* asg);
void ListTRClassesMoreOneTeacher(TAdvStringGrid* asg);
void ListTRClassesMoreOneRoom(TAdvStringGrid* asg);
