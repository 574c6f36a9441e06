#include "exchange/export/wizard_convert_unit.h"

void ConvertPageNext() {}
void ConvertPageBack() {}
void SetPanelsConvert() {}
