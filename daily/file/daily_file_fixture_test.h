#pragma once
// The daily module with an empty published folder in a temporary folder and Monday 5 January 2026 as
// today, for tests that open daily files; whatever a file opened is freed afterwards.
#include <gtest/gtest.h>

#include <QDate>
#include <QDateTime>
#include <QDir>

#include "core/project.h"
#include "core/reg_core.h"
#include "daily/file/open_do.h"
#include "daily/model/reg_d.h"
#include "testing/scripted_responder.h"
#include "testing/test_environment.h"
#include "timetable/model/reg_t.h"

class TDailyFileTest : public testing::Test {
protected:
  void SetUp() override {
    Project = new TProject;
    Project->SetModule(DOM);
    RegCore = new TRegCore;
    fRoot = QDir(TestEnvironment::NewTempFolder());
    fRoot.mkpath("published");
    fPublished = fRoot.filePath("published");
    RegCore->fDOTimetableArchiveFolder = fPublished;
    RegCore->fDOCurrentDate = QDateTime(QDate(2026, 1, 5), QTime(0, 0));
    Responder().Reset();
  }
  void TearDown() override {
    FreeObjectsDO();
    FreeRegD();
    delete RegT;  // made with the module's objects, kept for the program's life
    RegT = nullptr;
    delete RegCore;
    RegCore = nullptr;
    delete Project;
    Project = nullptr;
    Responder().Reset();
  }

  QDir fRoot;
  QString fPublished;
};
