#pragma once
// The class details task: the classes of the current roll class, one a row, read only; a click on a row
// with students shows them in the supplementary list.
class TClassTD;

namespace TIClassDetailsUnit {

void FormatDisplay();
void sgClick();
// The class a row shows: the current class when its class code stands in column 3 of the row, else the
// row-th class of the roll class counting group by group; the current class when there is none.
TClassTD* FindClassObjFromRow(int ARow);

}  // namespace TIClassDetailsUnit

void InstallClassDetailsUnit();
