#pragma once
// The timetable model exists once per module that holds a timetable; these choose by the current
// module: its copy of a list, its current item of a list kind and its list text of a record.
#include "core/list_kinds.h"
#include "core/project.h"

class TBaseName;

template <class T>
T ModuleValue(T so, T td, T dom, T qv, T other) {
  switch (ProjectModule()) {
    case SO: return so;
    case TD: return td;
    case DOM: return dom;
    case QV: return qv;
    case HP: break;
  }
  return other;
}

template <class T>
T* ModuleCopy(T* so, T* td, T* dom, T* qv, T* other = nullptr) {
  return ModuleValue(so, td, dom, qv, other);
}

// The item the user last selected, for the current module's list kind (lnNil: none in that module).
TBaseName* TheObjectOfModule(TListNumber so, TListNumber td, TListNumber dom, TListNumber qv);
template <class T>
T* TheObjectOf(TListNumber so, TListNumber td, TListNumber dom, TListNumber qv) {
  return static_cast<T*>(TheObjectOfModule(so, td, dom, qv));
}

// The record's text in the name format the current module's settings hold for its kind (lfNil: none
// in that module, the empty text). Null records give the empty text.
QString ListFormatOfModule(const TBaseName* record, TListNameFormat so, TListNameFormat td,
                           TListNameFormat dom, TListNameFormat qv);
