#pragma once
// For the tests of the selection dialogs: the home page with a timetable of three roll classes (7A, 7B,
// 8A, all included), on a task that shows one roll class at a time.
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "core/project.h"
#include "core/the_number.h"
#include "platform/secret_store.h"
#include "shell/home_page_form.h"
#include "shell/start_up.h"
#include "testing/test_environment.h"
#include "timetable/model/day_td.h"
#include "timetable/model/objects_td.h"
#include "timetable/model/roll_class_td.h"
#include "ui/frame/task_change.h"

class RollClassHomePage : public testing::Test {
protected:
  void SetUp() override {
    HomePageF = new THomePageF;
    HomePageF->FormCreate();
    CreateObjectsTD();
    CreateTheNumberObject();
    DayTDList->AddToList("Monday", "Mon", 1, 4, QString());
    for (const char* code : {"7A", "7B", "8A"}) AddRollClass(code, QString("Year ") + code);
    const QString file = QDir(TestEnvironment::NewTempFolder()).filePath("School.tdf9");
    QFile(file).open(QIODevice::WriteOnly);
    HomePageF->SelectPage(2);
    Project->fFileTD = file;
    ASSERT_TRUE(TaskChangeTD(TIClassInformation));
  }
  void TearDown() override {
    FreeObjectsTD();
    ApplicationClose();
    delete HomePageF;
  }
  static void AddRollClass(const QString& code, const QString& name) {
    RollClassTDList->Add(new TRollClassTD(name, code, "", "", RollClassTDList->Count() + 1));
  }

  TMemorySecretStore fSecrets;
};
