#pragma once
// The develop grid's advice buttons: Test (the current option's conflicts per line and the recommended
// line), Conflicts (missed students and conflict figures per option) and the per-line counts of a class
// clicked while the conflict figures stand. Each makes its own engine object and frees it.
class TClassSO;
class TOptionGrSO;
class TOptionSbSO;

namespace DevelopGridTestsSO {

void Test();
// Test for every option still to be placed, then the cursor on the option and line placed next.
void TestAll();
void Conflicts();
void DisplayConflicts(TClassSO* AClass);
// The counts of the engine's last count into the option group's row, one per line in use.
void ShowTestValues(TOptionSbSO* AOption, const TOptionGrSO* AGroup, int ASubGrid);
void GetTestData(TOptionGrSO* AGroup, int ALine);

}  // namespace DevelopGridTestsSO
