#pragma once
// The home page as the program makes it, with a temporary folder for the files a test opens; every
// seam the home page calls is emptied afterwards, and the recent-file lists are freed.
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "files/xml/timetable/save_td_control.h"
#include "platform/secret_store.h"
#include "shell/file_seams.h"
#include "shell/home_page_commands.h"
#include "shell/home_page_form.h"
#include "shell/recent_files.h"
#include "shell/start_up.h"
#include "ui/frame/task_change.h"
#include "testing/test_environment.h"
#include "timetable/model/objects_td.h"

class THomePageTest : public testing::Test {
protected:
  void SetUp() override {
    HomePageF = new THomePageF;
    HomePageF->FormCreate();
    fFolder = TestEnvironment::NewTempFolder();
  }
  void TearDown() override {
    FreeObjectsTD();
    FileSeams = TFileSeams();
    FilesMRU::FreeObjects();
    HomePageNeighbours = THomePageNeighbours();
    DisplayTD = TDisplayModule();
    ParamValue = -1;
    ApplicationClose();
    delete HomePageF;
  }
  static QString NewFile(const QString& folder, const QString& name) {
    const QString path = QDir(folder).filePath(name);
    QFile(path).open(QIODevice::WriteOnly);
    return path;
  }
  QString NewFile(const QString& name) const { return NewFile(fFolder, name); }
  // The module's open file has changes, so that every offer to save it asks.
  static void FileHasChanges(TModule AModule) {
    FileSeams.Of(AModule)->IfSave = [] { return TTDSaveState::Changes; };
  }

  TMemorySecretStore fSecrets;
  QString fFolder;
};
