#pragma once
// The second-generation engine's recoding after a step: the display codes rebuilt from the engine's
// cells, every roll class's blocks judged by the allocation-code analysis, every open cell it closes
// made ineligible, the counts recounted, pending messages let through and the progress moved.

#include <QString>

namespace SecondGeneration {

// most false: closed cells (3 and 5) are reopened and judged again; locked false: only roll classes
// that still need periods are judged.
void TryNewCoding(bool most, bool locked);
void getPossibleMAFromPossibleAA(bool most);
// The caption of the progress form: "Automatic Allocate ... N group periods ... left to allocate ".
QString ProgressCaption();

}  // namespace SecondGeneration
