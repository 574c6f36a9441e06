#pragma once
// A working copy of the sample daily file and its published folder opened in the daily module with the
// daily display installed, for the tests that follow a task through the day model and the file.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "core/number_date_utils.h"
#include "daily/file/daily_file_fixture_test.h"
#include "daily/file/open_do.h"
#include "daily/file/read_do_control.h"
#include "daily/lists/list_do.h"
#include "daily/model/calendar_do.h"
#include "platform/modal_service.h"
#include "testing/scripted_responder.h"
#include "testing/source_files.h"
#include "ui/grid/grid_forms_for_tests.h"

class TSampleDailyTest : public TDailyFileTest {
protected:
  void SetUp() override {
    TDailyFileTest::SetUp();
    InstallDailyLists();
    fFile = fRoot.filePath("sample.dof9");
    const QString source = SourceTreeFile("testdata/daily") + "/";
    for (const QString& name : QDir(source + "published").entryList(QDir::Files))
      Copy(source + "published/" + name, fPublished + "/" + name);
    Copy(source + "sample.dof9", fFile);
    ASSERT_TRUE(Open()) << Responder().Texts().join("\n").toStdString();
  }
  // The stored folder is empty: the configured one is taken without a question.
  bool Open() {
    FreeObjectsDO();
    const bool opened = TReadDOControl::ReadData(fFile, 0);
    if (opened) Project->SetFileDO(fFile);
    return opened;
  }
  static void Copy(const QString& from, const QString& to) {
    ASSERT_TRUE(QFile::copy(from, to)) << from.toStdString();
    QFile::setPermissions(to, QFile::ReadOwner | QFile::WriteOwner);
  }
  static int Day(int month, int day) { return DateValueFromDate(QDate(2026, month, day)); }

  TGridFormsForTests fForms;
  QString fFile;
};
