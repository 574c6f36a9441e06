#pragma once
// The clash matrix of two roll classes: its display, the choice of the two roll classes (shared with the
// matching matrix) and the test whether every pair of roll classes can be matched.
namespace TPClashMatrixUnit {
void FormatDisplay();
// The pick of the two roll classes; relists the clash matrix (AClashes) or starts a new matching.
void SelectTwoRollClasses(bool AClashes);
// Tests every pair of roll classes and offers the matching matrix when all can be matched; always false.
bool TestTTFeasibility();
}  // namespace TPClashMatrixUnit

void InstallClashMatrixUnit();
