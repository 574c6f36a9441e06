#include "timetable/model/band_td.h"

#include "timetable/model/module_choice.h"

TBandTDList* BandTDList = nullptr;
TBandTDList* BandDOList = nullptr;
TBandTDList* BandQVList = nullptr;

TBandTDList* BandList() { return ModuleCopy<TBandTDList>(nullptr, BandTDList, BandDOList, BandQVList); }
