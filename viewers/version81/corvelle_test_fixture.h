#pragma once
// For the viewer's tests: the fixture data folder under testdata/corvelle, a program folder with its
// "NetFiles.Ini", the home page's labels as recorded, and a test base that creates and frees the
// viewer's global objects as the program does.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <gtest/gtest.h>

#include "testing/test_environment.h"
#include "platform/grid/adv_string_grid.h"
#include "viewers/version81/data/periods_days.h"
#include "testing/source_files.h"
#include "viewers/version81/global_objects.h"
#include "viewers/version81/home_page_labels.h"
#include "viewers/version81/published_files_loader.h"
#include "viewers/version81/run_environment.h"

namespace corvelle::fixture {

inline QString TestDataRoot() { return SourceTreeFile("testdata/corvelle"); }

inline void CopyFolder(const QString& from, const QString& to) {
  QDir().mkpath(to);
  for (const QFileInfo& file : QDir(from).entryInfoList(QDir::Files)) {
    QFile::remove(to + '/' + file.fileName());
    QFile::copy(file.absoluteFilePath(), to + '/' + file.fileName());
  }
}

// A fresh copy of the fixture data folder; a broken set's files replace the good ones and the files its
// REMOVED.lst names are left out.
inline QString MakeDataFolder(const QString& brokenSet = QString()) {
  const QString folder = TestEnvironment::NewTempFolder() + "/Corvelle Data";
  CopyFolder(TestDataRoot() + "/data", folder);
  if (brokenSet.isEmpty()) return folder;
  const QString set = TestDataRoot() + "/broken/" + brokenSet;
  EXPECT_TRUE(QFileInfo(set).isDir()) << set.toStdString();
  CopyFolder(set, folder);
  QFile::remove(folder + "/REMOVED.lst");
  QFile removed(set + "/REMOVED.lst");
  if (removed.open(QIODevice::ReadOnly))
    for (const QString& name : QString::fromUtf8(removed.readAll()).split('\n', Qt::SkipEmptyParts))
      QFile::remove(folder + '/' + name.trimmed());
  return folder;
}

// A program folder holding "NetFiles.Ini" with that text (Windows-1252 bytes of Latin text); answers the
// program file's path, which the test sets with SetProgramFilePath.
inline QString MakeProgramFolder(const QString& iniText, const QString& iniName = "NetFiles.Ini") {
  const QString folder = TestEnvironment::NewTempFolder() + "/Program";
  QDir().mkpath(folder);
  if (!iniText.isNull()) {
    QFile ini(folder + '/' + iniName);
    EXPECT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write(iniText.toLatin1());
  }
  return folder + "/Corvelle.exe";
}

inline QString IniWithDataLocation(const QString& dataFolder, const QString& more = QString()) {
  return "[QV File Locations]\r\nProgram Location=C:\\Corvelle\r\nData Location=" + dataFolder + "\r\n" + more;
}

// Two days, Mon and Tue, of four periods "Period n" coded "Pn"; the published day is Monday 4 March
// 2024, day 1.
inline void ReadSmallCycle() {
  DyG->ReadNDayNames({"Day Code,Day Name", "Mon,Monday", "Tue,Tuesday"});
  QStringList periods{"Day No,Period Name,Period Code"};
  for (int d = 1; d <= 2; ++d)
    for (int p = 1; p <= 4; ++p) periods << QString("%1,Period %2,P%2").arg(d).arg(p);
  PrdG->ReadNParamTT(periods);
  DyG->ReadNParams({"Date,Day No", "45355,1"});
}

// A teacher's timetable of the published day: a heading row, then one row per period.
inline void MakeDayTimetable(TAdvStringGrid& grid) {
  grid.SetColCount(5);
  grid.SetRowCount(5);
  grid.SetCells(0, 0, "Period");
  for (int p = 1; p <= 4; ++p) grid.SetCells(0, p, PrdG->FindTTPeriodHeadingToday(1, p));
}

inline void SetGridSize(TAdvStringGrid& grid, int cols, int rows) {
  grid.SetColCount(cols);
  grid.SetRowCount(rows);
}

inline QStringList Column(const TAdvStringGrid& grid, int col) { return grid.Cols(col); }

struct TRecordedLabels : THomePageLabels {
  QString folder = "Nil";
  QString date = "Nil";
  QString day = "Nil";
  bool dateRed = false;
  bool notUpdatedVisible = true;
  bool selectItemChecked = true;
  QString settingsHint;
  void SetFileLocation(const QString& text) override { folder = text; }
  void SetDate(const QString& text) override { date = text; }
  void SetDateRed(bool red) override { dateRed = red; }
  void SetDay(const QString& text) override { day = text; }
  void SetNotUpdatedTodayVisible(bool visible) override { notUpdatedVisible = visible; }
  void SetSelectItemMenuChecked(bool checked) override { selectItemChecked = checked; }
  void SetSettingsHint(const QString& hint) override { settingsHint = hint; }
};

// Creates the global objects as start-up does and frees them as the close does; today is 4 March 2024,
// the fixture's published day.
class TViewerTest : public testing::Test {
protected:
  void SetUp() override {
    SetHomePageLabels(&labels);
    SetToday(QDate(2024, 3, 4));
    SetShortDateFormat("d/MM/yyyy");
    CreateCoreObjects();
    CreateObjectsG();
  }
  void TearDown() override {
    FreeObjectsG();
    FreeCoreObjects();
    SetHomePageLabels(nullptr);
    SetProgramFilePath(QString());
    SetToday(QDate());
  }
  TRecordedLabels labels;
};

// The viewer started on the fixture data folder (with more settings after "Data Location").
class TLoadedViewerTest : public TViewerTest {
protected:
  QString LoadFixture(const QString& moreSettings = QString()) {
    dataFolder = MakeDataFolder();
    SetProgramFilePath(MakeProgramFolder(IniWithDataLocation(dataFolder, moreSettings)));
    ReadPublishedTextFiles();
    return dataFolder;
  }
  // Replaces a published file of the data folder with a header line and these lines, quoted as published.
  void WritePublishedFile(const QString& name, const QString& header, const QStringList& lines) {
    QFile file(dataFolder + '/' + name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QString text = header + "\r\n";
    for (const QString& line : lines) text += '"' + QString(line).replace(",", "\",\"") + "\"\r\n";
    file.write(text.toUtf8());
  }
  QString dataFolder;
};

}  // namespace corvelle::fixture
