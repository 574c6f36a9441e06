#pragma once
// The option records of the options module: an option row has option subs (one per sub-grid), an option
// sub has option groups. Only what the base utilities read is here yet.
#include "core/base_name.h"

class TBaseNameList;

class TOptionRwSO : public TBaseName {
public:
  using TBaseName::TBaseName;
};

class TOptionSbSO : public TBaseName {
public:
  using TBaseName::TBaseName;
  TOptionRwSO* GetOptionRw() const { return fOptionRw; }
  TOptionRwSO* fOptionRw = nullptr;
};

class TOptionGrSO : public TBaseName {
public:
  using TBaseName::TBaseName;
  TOptionSbSO* GetOptionSb() const { return fOptionSb; }
  TOptionSbSO* fOptionSb = nullptr;
};

// The options module's lists; null while no options file is open.
extern TBaseNameList* OptionRwSOList;
extern TBaseNameList* OptionSbSOList;
extern TBaseNameList* OptionGrSOList;

// The option group (sub) with the 1-based number n; null when there is none.
TOptionGrSO* OptionGrObj(int n);
TOptionSbSO* OptionSbObj(int n);
