// The options file reader over any bytes: written as the open options file, read through the shared mapper
// into fresh options lists, then the change test and a save of what was read. Any input gives a model or the
// opening error, never a crash.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>

#include "fuzz/reader_fuzz_setup.h"
#include "core/messages.h"
#include "core/project.h"
#include "files/xml/options/options_mapper.h"
#include "files/xml/options/read_so_control.h"
#include "files/xml/options/save_so_control.h"
#include "options/model/objects_so.h"

namespace {

QString gFile;
QString gSaved;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  QTemporaryDir& work = reader_fuzz::Start(argc, argv, "options", SO, mrOk);
  gFile = work.filePath("Options.sof9");
  gSaved = work.filePath("Saved.sof9");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (!reader_fuzz::WriteInput(gFile, data, size)) return 0;
  CreateObjectsSO();
  Project->SetFileSO(gFile);
  if (TReadSOControl::ReadData(gFile)) {
    TSaveSOControl::IfSave();
    TSaveSOControl::SaveData(gSaved);
  }
  FreeObjectsSO();
  fSODataModelMapper.reset();
  slNotesClear();
  return 0;
}
