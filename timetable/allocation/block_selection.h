#pragma once
// Blocking mode: the free choices narrowed to the open periods of the most constrained multi-teacher
// group in the category (a run of columns between two thick block lines) that suits it best.
namespace FirstGeneration {

void SelectBlocksToAllocate();

}  // namespace FirstGeneration
