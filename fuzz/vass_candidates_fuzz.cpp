// The VASS candidate-number file over any bytes: its lines split and searched for a student by code and
// by name, and the output line built from what matches. Any input gives a line or none, never a crash.
#include <cstddef>
#include <cstdint>

#include <QByteArray>

#include "exchange/export/targets/vass_export.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QStringList lines = VASSCandidateLines(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
  const TVASSProgram programs[] = {
      {QStringLiteral("S001"), QStringLiteral("Lee"), QStringLiteral("Abe"), QString(),
       {QStringLiteral("VM1"), QStringLiteral("VM2"), QString(), QStringLiteral("12345"), QStringLiteral("VM3")}},
      {QString(), QString(), QString(), QString(), {}},
  };
  for (const TVASSProgram& program : programs) (void)VASSOutputLine(lines, QStringLiteral("12345"), program);
  return 0;
}
