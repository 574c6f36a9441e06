/*
 * Asks the runtime for the type name of a thrown object and makes it readable, by demangling where
 * the ABI header exists.
 */
#include "platform/exception_names.h"

#include <cstdlib>
#include <memory>
#include <typeinfo>

#if __has_include(<cxxabi.h>)
#include <cxxabi.h>
#define KESTRANE_DEMANGLE 1
#endif

QString ExceptionClassName(const std::exception& e) {
  const char* raw = typeid(e).name();
#ifdef KESTRANE_DEMANGLE
  int status = 0;
  // The demangler allocates its result with malloc, so free releases it.
  std::unique_ptr<char, decltype(&std::free)> demangled(abi::__cxa_demangle(raw, nullptr, nullptr, &status),
                                                        &std::free);
  if (status == 0 && demangled) return QString::fromLatin1(demangled.get());
#endif
  QString name = QString::fromLatin1(raw);
  // "class TError" becomes "TError".
  for (const char* prefix : {"class ", "struct "})
    if (name.startsWith(QLatin1String(prefix))) return name.mid(int(qstrlen(prefix)));
  return name;
}
