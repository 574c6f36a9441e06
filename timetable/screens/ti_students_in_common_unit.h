#pragma once
// For one class of a first group, how many students of every class of a second group are also in it.
class TAdvStringGrid;
class TClassNameTD;
class TGroupTD;

namespace TIStudentsInCommonUnit {

// The selection: kept between displays until a selection gives no rows or is replaced.
extern TGroupTD* Group1Unit;
extern TClassNameTD* ClssNmUnit;
extern TGroupTD* Group2Unit;

// Asks for the first group, its class name and the second group, then builds the list.
void SelectGroupAndClass();
void ListTIStudentsInCommon(TAdvStringGrid* asg);

}  // namespace TIStudentsInCommonUnit

void InstallStudentsInCommonUnit();
