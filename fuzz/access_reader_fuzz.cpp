// The Access (version-8) read layer over any bytes: opened from memory, every user table read whole and
// sorted by its first column. Any input gives tables or a refusal, never a crash. The helper program reads
// it and then, unless libmdb itself failed there, this process too, so that coverage and faults of our
// code reach the fuzzer.
#include <cstddef>
#include <cstdint>

#include <QByteArray>

#include "platform/access_database.h"
#include "platform/reader_helper.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Platform::RunReaderHelperInProcess(true);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TAccessDatabase db;
  if (!db.OpenData(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)))) return 0;
  for (const QString& name : db.TableNames()) {
    const auto table = db.ReadTable(name);
    if (!table || table->Columns().isEmpty()) continue;
    table->Sort({table->Columns().first().name});
    for (table->First(); !table->Eof(); table->Next())
      for (int field = 0; field < table->Columns().size(); ++field) (void)table->Value(field).toString();
  }
  return 0;
}
