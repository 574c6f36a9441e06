/*
 * Turns the current module's choice of list kind or name format into a record or a text.
 */
#include "timetable/model/module_choice.h"

#include "core/base_name.h"
#include "core/the_number.h"

TBaseName* TheObjectOfModule(TListNumber so, TListNumber td, TListNumber dom, TListNumber qv) {
  // lnNil comes from a module's own argument or, on the home page, from the fallback; both give
  // null.
  const TListNumber chosen = ModuleValue(so, td, dom, qv, lnNil);
  return chosen == lnNil || !TheNumberList ? nullptr : TheNumberList->GetTheObject(chosen);
}

QString ListFormatOfModule(const TBaseName* record, TListNameFormat so, TListNameFormat td,
                           TListNameFormat dom, TListNameFormat qv) {
  const TListNameFormat chosen = ModuleValue(so, td, dom, qv, lfNil);
  if (!record || chosen == lfNil) return QString();
  return record->NameFormat(GetNameFormat(chosen));
}
