#pragma once
// The timetable module with an empty model and a temporary folder, for the tests that read, save, open
// and close timetable files.
#include <gtest/gtest.h>

#include <QFile>

#include "core/messages.h"
#include "core/project.h"
#include "core/the_number.h"
#include "files/xml/timetable/read_td_control.h"
#include "files/xml/timetable/save_td_control.h"
#include "files/xml/timetable/timetable_mapper.h"
#include "testing/source_files.h"
#include "testing/test_environment.h"
#include "timetable/model/mrcg_checks.h"
#include "timetable/model/objects_td.h"

inline QString TestData(const QString& name) { return SourceTreeFile("testdata/timetable/" + name); }

// The sample's first student (of 7A) is also given, in the file's copy of the students, the 7B class of the
// first block as a multi-class-group class: each reading of the students takes it out of that class, noted.
inline void GiveTheFirstStudentAClassOfAnotherRollClass(const QString& path) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadWrite));
  QByteArray bytes = file.readAll();
  const QByteArray lesson = "<StudentLesson><StudentID>{00000014-0000-4000-8000-000000000001}</StudentID>";
  const qsizetype at = bytes.indexOf(lesson);
  ASSERT_GE(at, 0);
  bytes.insert(at, lesson + "<CourseID>{0000000F-0000-4000-8000-000000000004}</CourseID><LessonType>S</LessonType>"
                            "<ClassCode/><RollClassCode/></StudentLesson>\n");
  file.seek(0);
  file.write(bytes);
}

class TimetableFile : public testing::Test {
protected:
  void SetUp() override {
    Project = new TProject;
    Project->SetModule(TD);
    CreateObjectsTD();
    fFolder = TestEnvironment::NewTempFolder();
  }
  void TearDown() override {
    ClearPendingSharing();
    FreeObjectsTD();
    FreeTDDataModelMapper();
    FreeTheNumberObject();
    delete slNotes;
    slNotes = nullptr;
    delete Project;
    Project = nullptr;
  }
  // Reads a file as the timetable module's own; the model is made afresh.
  bool Open(const QString& path, bool newFile = false) {
    FreeObjectsTD();
    CreateObjectsTD();
    Project->fFileTD = path;
    return TReadTDControl::ReadData(path, newFile);
  }
  QString Temp(const QString& name) const { return fFolder + "/" + name; }
  QString Copy(const QString& name) const {
    const QString to = Temp(name);
    QFile::copy(TestData(name), to);
    QFile::setPermissions(to, QFile::ReadOwner | QFile::WriteOwner);
    return to;
  }
  // The sample as shipped, its options file beside it.
  QString CopySample() const { return CopySampleTimetable(fFolder); }
  // Saves to the project's own file.
  bool Save(const QString& path) {
    Project->fFileTD = path;  // a new file's name: the setter takes only existing files
    return TSaveTDControl::SaveData(path);
  }

  QString fFolder;
};
