// A calendar file over any bytes: its lines unfolded, its events read with and without reminders, and the
// whole file written again, which must read back to as many events.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include <QByteArray>
#include <QString>

#include "exchange/links/ical_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
  for (bool reminders : {false, true}) {
    TICalFile file(QStringLiteral("f"), QStringLiteral("/nonexistent/f.ics"), reminders);
    file.calendar = std::make_unique<TICalendar>(QStringLiteral("f"), text, reminders);
    for (const auto& event : file.calendar->events) (void)ICalEscape(event->summary);
    const QByteArray written = file.Render();
    const TICalendar again(QStringLiteral("f"), QString::fromUtf8(written), reminders);
    if (again.events.size() < file.calendar->events.size()) std::abort();
  }
  return 0;
}
