#pragma once
// The daily benchmark file made by testdata/daily/make_daily.py --bench (--tiny: its tiny form) in a folder,
// and opened in the daily module with no dialogs; and the module's objects freed again.
#include <QDate>
#include <QDateTime>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <iostream>

#include "core/project.h"
#include "core/reg_core.h"
#include "daily/file/open_do.h"
#include "daily/file/read_do_control.h"
#include "daily/model/reg_d.h"
#include "platform/modal_service.h"
#include "testing/source_files.h"
#include "timetable/model/reg_t.h"

namespace daily_bench {

// The path of the opened file; empty, with the reason on the error stream, when it could not be made or read.
inline QString OpenBenchDailyFile(const QString& AFolder, bool ATiny) {
  ModalService::SetBusyCursorHook({[] { return false; }, [](bool) {}});
  QStringList arguments = {SourceTreeFile("testdata/daily/make_daily.py"), AFolder, QStringLiteral("--bench")};
  if (ATiny) arguments << QStringLiteral("--tiny");
  if (QProcess::execute(QStringLiteral("python3"), arguments) != 0) {
    std::cerr << "the daily file could not be made\n";
    return QString();
  }
  const QString file = AFolder + QStringLiteral("/bench.dof9");
  Project = new TProject;
  Project->SetModule(DOM);
  RegCore = new TRegCore;
  RegCore->fDOTimetableArchiveFolder = AFolder + QStringLiteral("/published");
  RegCore->fDOCurrentDate = QDateTime(QDate(2026, 1, 5), QTime(0, 0));
  if (!TReadDOControl::ReadData(file, 0)) {
    std::cerr << "the daily file could not be read\n";
    return QString();
  }
  Project->SetFileDO(file);
  return file;
}

inline void FreeBenchDaily() {
  FreeObjectsDO();
  FreeRegD();
  delete RegT;
  RegT = nullptr;
  delete RegCore;
  RegCore = nullptr;
  delete Project;
  Project = nullptr;
}

}  // namespace daily_bench
