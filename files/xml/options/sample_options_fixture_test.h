#pragma once
// The sample options file opened in the options module: copied with the sample timetable into a temporary
// folder under the name the timetable links ("Options 2026.sof9"), its timetable entry pointed at the copy,
// and read into fresh options lists.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>

#include "core/messages.h"
#include "core/project.h"
#include "files/xml/options/options_mapper.h"
#include "files/xml/options/read_so_control.h"
#include "files/xml/xml_test_files.h"
#include "options/model/misc_so.h"
#include "options/model/objects_so.h"
#include "testing/source_files.h"
#include "testing/test_environment.h"

// A written options file as two saves of one model must agree on it: without its save date.
inline QString ComparableSOFile(const QByteArray& bytes) {
  return QString::fromUtf8(bytes).remove(QRegularExpression("<DateModified>[^<]*</DateModified>"));
}

// The options module with an options file read into fresh lists, freed again after each test.
class TOptionsFileTest : public testing::Test {
protected:
  void SetUp() override {
    Project = new TProject;
    Project->SetModule(SO);
  }
  void TearDown() override {
    Close();
    delete Project;
    Project = nullptr;
  }
  // A fresh read of the file into new lists, as opening it does.
  bool Open(const QString& path) {
    Close();
    CreateObjectsSO();
    Project->SetFileSO(path);
    slNotesClear();
    return TReadSOControl::ReadData(path);
  }
  void Close() {
    FreeObjectsSO();
    fSODataModelMapper.reset();
  }
};

class TSampleOptionsTest : public TOptionsFileTest {
protected:
  void SetUp() override {
    TOptionsFileTest::SetUp();
    fFolder = TestEnvironment::NewTempFolder();
    fTimetable = fFolder + "/sample.tdf9";
    fFile = fFolder + "/Options 2026.sof9";
    QFile::copy(SourceTreeFile("testdata/timetable/sample.tdf9"), fTimetable);
    QFile::setPermissions(fTimetable, QFile::ReadOwner | QFile::WriteOwner);
    QByteArray text = XMLTestFiles::Read(SourceTreeFile("testdata/options/sample.sof9"));
    text.replace("<Path>sample.tdf9</Path>", "<Path>" + fTimetable.toUtf8() + "</Path>");
    XMLTestFiles::Write(fFolder, "Options 2026.sof9", text);
    ASSERT_TRUE(Open(fFile));
  }

  QString fFolder;
  QString fFile;
  QString fTimetable;
};
