#include "viewers/version9/published_data_qv.h"

#include "core/messages.h"
#include "core/reg_g.h"

bool OpenQVFile(const QString&) {
  // Pending: reading the published daily file, "TimetableDays.xml" and the timetable of the active date.
  ShowInfo(QStringLiteral("Loading published data is not available yet."));
  ShowInfo(QStringLiteral("No data is available to Corvelle"));
  return false;
}

void FreeObjectsQV() {
  delete RegG;
  RegG = nullptr;
}
