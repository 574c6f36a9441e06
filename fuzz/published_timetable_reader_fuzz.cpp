// The reading of a published timetable (.ptf9) of any bytes, as the daily module reads the timetable of a
// date: a model or the opening error, never a crash.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <exception>

#include "fuzz/reader_fuzz_setup.h"
#include "core/project.h"
#include "files/xml/timetable/read_td_control.h"
#include "files/xml/timetable/timetable_mapper.h"
#include "timetable/model/objects_td.h"

namespace {

QString gFile;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  QTemporaryDir& work = reader_fuzz::Start(argc, argv, "published-timetable", DOM, mrOk);
  gFile = work.filePath("251220090000_260105_School.ptf9");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (!reader_fuzz::WriteInput(gFile, data, size)) return 0;
  try {  // as the daily module's date read: a file that cannot be loaded is its error
    TReadTDControl::ReadDataDO(gFile);
  } catch (const std::exception&) {
  }
  FreeTimetableObjects(DOM);
  FreeTDDataModelMapper();
  return 0;
}
