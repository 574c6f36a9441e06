#pragma once
// Fills the options entries of ModelFacts from the open options file's model.
void InstallModelFactsSO();
