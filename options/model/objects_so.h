#pragma once
// The options module's globals: made empty when an options file opens, freed when it closes. The file
// settings MiscSO are made by the reader and freed here.

void CreateObjectsSO();
void FreeObjectsSO();  // freeing what was never made does nothing; the globals become null
