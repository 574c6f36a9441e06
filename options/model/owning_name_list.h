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

// The records of a list that may be missing, as their own type.
template <class T>
QList<T*> RecordsAs(const TBaseNameList* list) {
  QList<T*> records;
  if (list)
    for (int i = 0; i < list->Count(); ++i) records << list->ItemAs<T>(i);
  return records;
}
