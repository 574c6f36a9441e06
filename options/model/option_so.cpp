#include "options/model/option_so.h"

#include "core/base_name_list.h"

TBaseNameList* OptionRwSOList = nullptr;
TBaseNameList* OptionSbSOList = nullptr;
TBaseNameList* OptionGrSOList = nullptr;

TOptionGrSO* OptionGrObj(int n) {
  return OptionGrSOList ? static_cast<TOptionGrSO*>(OptionGrSOList->ObjectFromNumber(n)) : nullptr;
}

TOptionSbSO* OptionSbObj(int n) {
  return OptionSbSOList ? static_cast<TOptionSbSO*>(OptionSbSOList->ObjectFromNumber(n)) : nullptr;
}
