#pragma once
// The meetings display of the information stage: each meeting with its load and its teachers.
class TAdvStringGrid;

void ListTIMeetings(TAdvStringGrid* asg);
