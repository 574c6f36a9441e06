#pragma once
// The day and double rules that end every placement, and the double tests of the put-back and repair.
namespace FirstGeneration {

// Rules A to F after GrpNo was placed at PrdNo.
void DayAndDoubleRules(int PrdNo, int GrpNo);
bool canPutDoubleIn(int GrpNo, int PrdNo);
int PuttingDoubleIn(int GrpNo, int PrdNo);
int FindAnotherPeriodForDouble(int GrpNo, int PrdNo);

}  // namespace FirstGeneration
