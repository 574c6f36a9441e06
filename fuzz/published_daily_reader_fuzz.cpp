// The staff viewer's loading of a published daily file of any bytes, beside the sample folder's day list
// and published timetable: the viewer holds the day or ends in its no-data state, never a crash.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>

#include "fuzz/reader_fuzz_setup.h"
#include "core/project.h"
#include "core/reg_g.h"
#include "testing/source_files.h"
#include "viewers/version9/published_data_qv.h"

namespace {

QString gFolder;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  QTemporaryDir& work = reader_fuzz::Start(argc, argv, "published-daily", QV, mrOk);
  gFolder = work.path();
  const QString source = SourceTreeFile("testdata/viewer9");
  for (const char* name : {"TimetableDays.xml", "251220090000_260105_sample.ptf9"})
    if (!QFile::copy(source + "/" + name, gFolder + "/" + name))
      reader_fuzz::SetUpFailed("the viewer test data were not found (testdata/viewer9)");
  // Monday 5 January 2026, the sample's own day.
  ViewerClockQV() = [] { return 46027; };
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (!reader_fuzz::WriteInput(gFolder + "/260105_input.pdof9", data, size)) return 0;
  RegG = new TRegG;
  OpenQVFile(gFolder);
  FreeObjectsQV();
  return 0;
}
