#include "options/model/misc_so.h"

TMiscSO* MiscSO = nullptr;
