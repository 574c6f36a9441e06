#pragma once
// A name list that owns its records: deleting one frees it, and the list frees the rest when it goes.
#include "core/base_name_list.h"

class TOwningNameList : public TBaseNameList {
public:
  ~TOwningNameList() override { FreeItems(); }
  // Removes and frees the record, then renumbers; nothing outside the list.
  void DeleteIndex(int AIndex) {
    TBaseName* item = Items(AIndex);
    if (!item) return;
    TBaseNameList::DeleteIndex(AIndex);
    delete item;
  }
  void DeleteObject(TBaseName* Obj) {
    if (Obj) DeleteIndex(IndexNoObject(Obj));
  }
};
