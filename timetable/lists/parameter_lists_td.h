#pragma once
// The parameter sheets of the information stage: one row per file parameter, label and value.
class TAdvStringGrid;

void ListTIParametersGeneral(TAdvStringGrid* asg);
void ListTIAllocationSpreadContraints(TAdvStringGrid* asg);
void ListTIAllocationPeriodConstraints(TAdvStringGrid* asg);
