// The links an options file keeps to its timetable and compare files, stored without a folder as in the
// sample, are found beside the file whatever folder the program runs in, and are written back as stored.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "core/messages.h"
#include "core/project.h"
#include "files/xml/options/options_mapper.h"
#include "files/xml/options/read_so_control.h"
#include "files/xml/options/save_so_control.h"
#include "files/xml/options/sample_options_fixture_test.h"
#include "files/xml/xml_test_files.h"
#include "options/model/objects_so.h"
#include "options/model/student_file_so.h"
#include "testing/source_files.h"
#include "testing/test_environment.h"

namespace {

// Checks how an options file's links resolve on opening and are written on saving. SetUp fills one
// temporary folder with the options file, its timetable and a compare file, then makes a second,
// empty folder the working directory, so a name resolved against the working directory would give
// the wrong path. The tests read resolved links from Project and StudentFileSOList, and the stored
// form from the raw text of the saved files.
class OptionsFileLinks : public TOptionsFileTest {
protected:
  void SetUp() override {
    // Taken before SetUp changes the process-wide working directory, so that TearDown can put it
    // back.
    fStarted = QDir::currentPath();
    TOptionsFileTest::SetUp();
    fFolder = TestEnvironment::NewTempFolder();
    fElsewhere = TestEnvironment::NewTempFolder();
    fFile = fFolder + "/Options 2026.sof9";
    for (const QString& name : {QStringLiteral("sample.tdf9"), QStringLiteral("Options 2026.sof9")}) {
      const QString source = SourceTreeFile(name.endsWith("tdf9") ? "testdata/timetable/sample.tdf9"
                                                                   : "testdata/options/sample.sof9");
      ASSERT_TRUE(QFile::copy(source, fFolder + '/' + name));
      // QFile::copy carries the source's permissions over, so a copy of a read-only source would
      // be read-only too.
      QFile::setPermissions(fFolder + '/' + name, QFile::ReadOwner | QFile::WriteOwner);
    }
    // Gives the "S" link a real target; no "Options 2025.sof9" is created, so the "P" link has
    // none.
    ASSERT_TRUE(QFile::copy(fFile, fFolder + "/Compare 2026.sof9"));
    ASSERT_TRUE(QDir::setCurrent(fElsewhere));
  }
  void TearDown() override {
    QDir::setCurrent(fStarted);
    TOptionsFileTest::TearDown();
  }
  static TStudentFileSO* Link(const char* type) {
    for (TStudentFileSO* file : RecordsAs<TStudentFileSO>(StudentFileSOList))
      if (file->fTypeOf == QLatin1String(type)) return file;
    return nullptr;
  }
  static QByteArray PathsOf(const QString& path) {
    const QByteArray text = XMLTestFiles::Read(path);
    QByteArray paths;
    // The 7 is the length of "</Path>": for "<Path>a</Path>" at 0 the closing tag is at 7, so mid
    // takes 7 - 0 + 7 = 14 characters, the whole element.
    for (qsizetype at = text.indexOf("<Path>"); at >= 0; at = text.indexOf("<Path>", at + 1))
      paths += text.mid(at, text.indexOf("</Path>", at) - at + 7);
    return paths;
  }

  QString fStarted, fFolder, fElsewhere, fFile;
};

TEST_F(OptionsFileLinks, PlainNamesAreFoundBesideTheFileAndNotInTheWorkingFolder) {
  // A file of the same name in the working folder must not be taken instead.
  ASSERT_TRUE(QFile::copy(fFile, fElsewhere + "/Compare 2026.sof9"));
  ASSERT_TRUE(Open(fFile));
  EXPECT_EQ(Project->GetFileSOTD(), fFolder + "/sample.tdf9");
  ASSERT_NE(Link("S"), nullptr);
  EXPECT_EQ(Link("S")->fFileName, fFolder + "/Compare 2026.sof9");
  EXPECT_TRUE(Link("S")->GetFileExists());
  ASSERT_NE(Link("P"), nullptr);
  // A missing target still gets its full path beside the options file.
  EXPECT_EQ(Link("P")->fFileName, fFolder + "/Options 2025.sof9");
  EXPECT_FALSE(Link("P")->GetFileExists());
  // Turning plain names into full paths on opening must not count as something to save.
  EXPECT_FALSE(TSaveSOControl::IfSaveFiles());
}

TEST_F(OptionsFileLinks, LinksAreWrittenAsStoredBesideTheFileAndInFullElsewhere) {
  ASSERT_TRUE(Open(fFile));
  const QByteArray asStored =
      "<Path>sample.tdf9</Path><Path>Compare 2026.sof9</Path><Path>Options 2025.sof9</Path>";
  ASSERT_EQ(PathsOf(fFile), asStored);
  ASSERT_TRUE(TSaveSOControl::SaveData(fFolder + "/Again.sof9"));
  EXPECT_EQ(PathsOf(fFolder + "/Again.sof9"), asStored);
  // The targets stay in fFolder, so plain names would no longer lead to them from this folder.
  ASSERT_TRUE(TSaveSOControl::SaveData(fElsewhere + "/Moved.sof9"));
  EXPECT_EQ(PathsOf(fElsewhere + "/Moved.sof9"), "<Path>" + fFolder.toUtf8() + "/sample.tdf9</Path><Path>" +
                                                     fFolder.toUtf8() + "/Compare 2026.sof9</Path><Path>" +
                                                     fFolder.toUtf8() + "/Options 2025.sof9</Path>");
  // The moved file finds its links from its own folder.
  ASSERT_TRUE(Open(fElsewhere + "/Moved.sof9"));
  EXPECT_EQ(Project->GetFileSOTD(), fFolder + "/sample.tdf9");
}

}  // namespace
