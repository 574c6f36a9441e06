// A published folder's day list ("TimetableDays.xml") over any bytes: loaded by its mapper, every day filed
// by its code read with its name. Any input gives days or an XML error, never a crash.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>

#include "files/xml/day_list/day_list_mapper.h"
#include "files/xml/xml_errors.h"

namespace {
QString gFile;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  static QTemporaryDir work(QDir("/dev/shm").exists() ? "/dev/shm/day-list-fuzz-XXXXXX" : QString());
  gFile = work.filePath("TimetableDays.xml");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  {
    QFile file(gFile);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
    file.write(reinterpret_cast<const char*>(data), qint64(size));
  }
  // A value that is not one (a name holding elements) fails as an XML error, which the readers catch.
  TDODayDataModelMapper mapper;
  try {
    if (!mapper.Open(gFile)) return 0;
    DayListXML::TDODayMapper& days = mapper.DODayMapper();
    for (const QString& code : days.fKeyList) (void)days[code].Get_Name();
    (void)mapper.DailyOrganiserDayDataModel().Days().Count();
  } catch (const EXMLError&) {
  }
  return 0;
}
