#pragma once
// The sample options file opened in the options module: copied with the sample timetable into a temporary
// folder under the name the timetable links ("Options 2026.sof9"), its timetable entry pointed at the copy,
// and read into fresh options lists.
#include <gtest/gtest.h>

#include <QFile>
#include <QHash>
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

// A written options file as two saves of one model must agree on it: without its save date, and with the
// remote options' identifiers, which each save makes anew, numbered in order of appearance.
inline QString ComparableSOFile(const QByteArray& bytes) {
  QString text = QString::fromUtf8(bytes).remove(QRegularExpression("<DateModified>[^<]*</DateModified>"));
  static const QRegularExpression remote("<(RemoteOptionID\\d?)>([^<]+)</\\1>");
  QHash<QString, int> numbers;
  QString out;
  qsizetype at = 0;
  for (auto it = remote.globalMatch(text); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    const int n = numbers.contains(m.captured(2)) ? numbers.value(m.captured(2)) : int(numbers.size()) + 1;
    numbers.insert(m.captured(2), n);
    out += text.mid(at, m.capturedStart() - at) + "<" + m.captured(1) + ">#" + QString::number(n) + "</" +
           m.captured(1) + ">";
    at = m.capturedEnd();
  }
  return out + text.mid(at);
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
