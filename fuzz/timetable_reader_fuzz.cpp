// The timetable file reader over any bytes: written as the file of the timetable module, read through the
// mapper into a fresh model, then the change test on what was read. Any input gives a model or the opening
// error, never a crash.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>

#include "fuzz/reader_fuzz_setup.h"
#include "core/the_number.h"
#include "files/xml/timetable/read_td_control.h"
#include "files/xml/timetable/save_td_control.h"
#include "files/xml/timetable/timetable_mapper.h"
#include "core/project.h"
#include "timetable/model/objects_td.h"

namespace {

QString gFile;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  QTemporaryDir& work = reader_fuzz::Start(argc, argv, "timetable", TD, mrOk);
  gFile = work.filePath("School.tdf9");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (!reader_fuzz::WriteInput(gFile, data, size)) return 0;
  CreateObjectsTD();
  Project->SetFileTD(gFile);
  if (TReadTDControl::ReadData(gFile, false)) TSaveTDControl::IfSave();
  FreeObjectsTD();
  FreeTDDataModelMapper();
  return 0;
}
