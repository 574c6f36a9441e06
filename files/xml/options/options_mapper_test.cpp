/*
 * Checks the options mapper by opening options files, adding records and saving, with input
 * written into a temporary folder of the test's own. The fixture clears the notes before a test
 * and drops the shared mapper and the save fault after it. The first two tests read kOptions,
 * whose repeats and dangling IDs are there on purpose; the third builds a document by adding
 * records, compares its exact bytes and opens it again. Where a failed save shows a message, the
 * answer has to be queued on the responder before the call.
 */
#include "files/xml/options/options_mapper.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "core/messages.h"
#include "files/xml/safe_save.h"
#include "files/xml/xml_errors.h"
#include "files/xml/xml_test_files.h"
#include "platform/guid.h"
#include "platform/modal_service.h"
#include "testing/scripted_responder.h"
#include "testing/test_environment.h"

using namespace OptionsXML;

namespace {

const QByteArray kHead = "<?xml version=\"1.0\"?><StudentOptionsData xmlns=\"http://www.kestrane.com.au/S0V9\">";
const QByteArray kTail = "</StudentOptionsData>";

// Subjects of one, three and no sub-grids with an option each, one option of a subject the file lacks;
// lines L1 and L2, joins of O1 to both and to a line the file lacks; a student twice.
const QByteArray kOptions = kHead +
    "<Students><Student><StudentID>S1</StudentID><Name>first</Name></Student>"
    "<Student><StudentID>S1</StudentID><Name>second</Name></Student></Students>"
    "<Subjects><Subject><SubjectID>SU1</SubjectID><SubjectCode>ENG</SubjectCode><SubjectName>English</SubjectName>"
    "<Subgrids>1</Subgrids></Subject><Subject><SubjectID>SU3</SubjectID><SubjectCode>MAT</SubjectCode>"
    "<SubjectName>Maths</SubjectName><Subgrids>3</Subgrids></Subject><Subject><SubjectID>SU0</SubjectID>"
    "<SubjectCode>ART</SubjectCode><SubjectName>Art</SubjectName><Subgrids>0</Subgrids></Subject></Subjects>"
    "<Options><Option><OptionID>O1</OptionID><SubjectID>SU1</SubjectID><SubgridNo>1</SubgridNo></Option>"
    "<Option><OptionID>O3</OptionID><SubjectID>SU3</SubjectID><SubgridNo>2</SubgridNo></Option>"
    "<Option><OptionID>O0</OptionID><SubjectID>SU0</SubjectID><SubgridNo>0</SubgridNo></Option>"
    "<Option><OptionID>OX</OptionID><SubjectID>GONE</SubjectID><SubgridNo>1</SubgridNo></Option></Options>"
    "<Lines><Line><LineID>L1</LineID></Line><Line><LineID>L2</LineID></Line></Lines>"
    "<LineJoins><LineJoin><OptionID>O1</OptionID><LineID>L2</LineID></LineJoin>"
    "<LineJoin><OptionID>O1</OptionID><LineID>GONE</LineID></LineJoin>"
    "<LineJoin><OptionID>O1</OptionID><LineID>L1</LineID></LineJoin></LineJoins>"
    "<LineRestrictions><LineRestriction><OptionID>O3</OptionID><LineID>L1</LineID></LineRestriction>"
    "</LineRestrictions>"
    "<Preferences><Preference><StudentID>S1</StudentID></Preference><Preference><StudentID></StudentID>"
    "</Preference><Preference><StudentID>S1</StudentID></Preference></Preferences>"
    "<Prerequisites><Prerequisite><OptionID>O1</OptionID><PrerequisiteID>P1</PrerequisiteID></Prerequisite>"
    "<Prerequisite><OptionID>O1</OptionID><PrerequisiteID>P2</PrerequisiteID></Prerequisite></Prerequisites>"
    "<RemoteOptions><RemoteOption><RemoteOptionID>R1</RemoteOptionID><OptionCode>FRE</OptionCode></RemoteOption>"
    "</RemoteOptions>" + kTail;

class OptionsMapper : public testing::Test {
protected:
  void SetUp() override {
    fFolder = TestEnvironment::NewTempFolder();
    slNotesClear();
  }
  void TearDown() override {
    // TearDown runs after a failed test too, so a write fault left set cannot spoil the saves of
    // the next test.
    SetSafeSaveFault(TSafeSaveFault::None);
    // The mapper is held outside the fixture, so without this its indexes would be carried into
    // the next test.
    fSODataModelMapper.reset();
  }
  QString Write(const QString& name, const QByteArray& bytes) { return XMLTestFiles::Write(fFolder, name, bytes); }
  QString fFolder;
};

TEST_F(OptionsMapper, OpeningIndexesEveryFamilyAndMergesASecondFile) {
  TSODataModelMapper& mapper = NewSODataModelMapper();
  ASSERT_TRUE(mapper.Open(Write("Options.sof9", kOptions)));
  // Both student records carry S1, so one key is left, and its item is the later record, at index
  // 1.
  EXPECT_EQ(mapper.GetStudentMapper().fKeyList, QStringList({"S1"}));
  EXPECT_EQ(mapper.StudentMapper()["S1"], mapper.GetStudentOptionsDataModel().Get_Students().Student(1));
  // Opening keys prerequisites by option: P1 and P2 both belong to O1, and the later one stays.
  EXPECT_EQ(mapper.GetPrerequisiteMapper()["O1"].Get_PrerequisiteID(), "P2");
  // Preferences are grouped in lists by student. A record with an empty student ID is kept under
  // the empty key, and the two records of S1 share one list.
  EXPECT_EQ(mapper.GetPreferenceMapper().fKeyList, QStringList({"S1", ""}));
  EXPECT_EQ(mapper.GetPreferenceMapper()["S1"].Count(), 2);
  EXPECT_EQ(mapper.GetRemoteOptionsMapper().fKeyList, QStringList({"R1"}));
  // The index keeps the join to the line GONE as well; leaving it out is the work of
  // BuildLineJoins.
  EXPECT_EQ(mapper.GetLineJoinMapper()["O1"].Count(), 3);
  EXPECT_EQ(mapper.GetFilesMapper().Count(), 0);

  // A second file adds its records; equal keys take the second file's item at the first one's place.
  const IXMLStudents_Student first = mapper.GetStudentMapper()["S1"];
  // The second file is opened on the same mapper, so its records join those already indexed. Its
  // S2 stands before S1 to show that S1 keeps its earlier place.
  ASSERT_TRUE(mapper.Open(Write("Second.sof9", kHead + "<Students><Student><StudentID>S2</StudentID></Student>"
                                                       "<Student><StudentID>S1</StudentID><Name>other</Name></Student>"
                                                       "</Students>" + kTail)));
  EXPECT_EQ(mapper.GetStudentMapper().fKeyList, QStringList({"S1", "S2"}));
  // The model is now the second file's document, in which S1 is the record at index 1.
  EXPECT_EQ(mapper.GetStudentMapper()["S1"], mapper.GetStudentOptionsDataModel().Get_Students().Student(1));
  // The second file has no subjects, and the three of the first file remain.
  EXPECT_EQ(mapper.GetSubjectMapper().Count(), 3);
  EXPECT_EQ(mapper.GetOptionMapper()["O3"].Get_SubjectID(), "SU3");  // the first file's items stay readable
  // This handle was taken before the second file was opened and must still read the first file's
  // record.
  EXPECT_EQ(first.Get_StudentID(), "S1");

  // A file that cannot be loaded leaves no document; the indexes keep what they held.
  EXPECT_THROW(mapper.Open(fFolder + "/Missing.sof9"), EXMLLoadError);
  // Well-formed XML with another root element and namespace is refused with the same error as a
  // file that is not there.
  EXPECT_THROW(mapper.Open(Write("Daily.dof9", "<DailyOrganiserData xmlns=\"http://www.kestrane.com.au/DOV9\"/>")),
               EXMLLoadError);
  EXPECT_EQ(mapper.GetStudentMapper().Count(), 2);
  // The failed save shows a modal message, so its answer is queued first.
  Responder().Answer(mrOk);
  EXPECT_FALSE(mapper.Save(fFolder + "/Options.sof9"));
  EXPECT_EQ(Responder().LastText(),
            "File access was denied when saving. Please ensure the file property has not been set to Read-only.");
  mapper.ClearAllData();
  EXPECT_EQ(mapper.GetStudentMapper().Count(), 0);
}

TEST_F(OptionsMapper, OptionCodesNamesAndLines) {
  TSODataModelMapper mapper;
  ASSERT_TRUE(mapper.Open(Write("Options.sof9", kOptions)));
  struct Case { const char* option; const char* code; const char* name; };
  // The sub-grid shows up as a suffix unless the option is sub-grid 1 of 1: sub-grid 2 of 3 gives
  // "MAT S2" and "Maths S2". Sub-grid 0 of 0 adds " S0" to the code but leaves the name plain. An
  // unknown option gives two empty texts.
  for (const Case& c : {Case{"O1", "ENG", "English"}, Case{"O3", "MAT S2", "Maths S2"}, Case{"O0", "ART S0", "Art"},
                        Case{"none", "", ""}}) {
    EXPECT_EQ(mapper.BuildOptionCode(c.option), c.code) << c.option;
    EXPECT_EQ(mapper.BuildOptionName(c.option), c.name) << c.option;
  }
  // The notes list may not exist until something is noted, hence the null test. Asking for the
  // unknown option "none" adds no note.
  ASSERT_TRUE(slNotes == nullptr || slNotes->isEmpty());

  // A subject or a line the file does not hold answers empty, or is left out, with a note.
  EXPECT_EQ(mapper.BuildOptionCode("OX"), "");
  EXPECT_EQ(mapper.BuildOptionName("OX"), "");
  // The code and the name both miss the same subject, yet there is one note, not two.
  ASSERT_EQ(slNotes->size(), 1);
  EXPECT_TRUE(slNotes->at(0).contains("GONE"));
  // The records run L2, GONE, L1: the text follows the order of the file, not that of the lines,
  // and drops the one without a line.
  EXPECT_EQ(mapper.BuildLineJoins("O1"), "L2, L1");
  ASSERT_EQ(slNotes->size(), 2);
  EXPECT_TRUE(slNotes->at(1).contains("GONE"));
  EXPECT_EQ(mapper.BuildLineRestrictions("O3"), "L1");
  EXPECT_EQ(mapper.BuildLineJoins("O3"), "");
  EXPECT_EQ(mapper.BuildLineRestrictions("none"), "");
}

TEST_F(OptionsMapper, AddingWritesTheKeyFirstAndSavesTheDocument) {
  const QString path = fFolder + "/New.sof9";
  {
    TSODataModelMapper& mapper = NewSODataModelMapper();
    mapper.AddSubject("SU1").Set_SubjectCode("ENG");
    mapper.AddPrerequisite("P1").Set_OptionID("O1");
    mapper.AddLineJoin("O1", "L1");
    mapper.AddLineJoin("O1", "L2");
    mapper.AddFile("F1");
    const IXMLRemoteOptions_RemoteOption remote = mapper.AddRemoteOption("FRE", "French", "O9", "c:/a.sof9");
    // The same code and path give back the record already there, and the different name and option
    // are ignored.
    EXPECT_EQ(mapper.AddRemoteOption("FRE", "Other", "O8", "c:/a.sof9"), remote);
    // Without an option code no record is made; the serialised document below holds a single
    // remote option.
    EXPECT_TRUE(mapper.AddRemoteOption("", "French", "O9", "c:/a.sof9").IsNull());
    EXPECT_TRUE(Platform::IsGuidText(remote.Get_RemoteOptionID()));
    // An added remote option is keyed by its code and path, while one read from a file is keyed by
    // its ID, as "R1" is in the first test.
    EXPECT_EQ(mapper.GetRemoteOptionsMapper().fKeyList, QStringList({"FRE c:/a.sof9"}));
    // An added prerequisite is keyed by its own ID, not by its option as on opening, so the key
    // changes once the file is read back.
    EXPECT_EQ(mapper.GetPrerequisiteMapper().fKeyList, QStringList({"P1"}));
    EXPECT_EQ(mapper.GetLineJoinMapper()["O1"].Count(), 2);
    // The comparison is of bytes, so it fixes the order too: the families stand in the order in
    // which they were first added to, and in each record the key element comes before the fields
    // set afterwards.
    EXPECT_EQ(XMLBinding::Serialise(mapper.GetStudentOptionsDataModel().GetOwnerDocument()),
              kHead + "<Subjects><Subject><SubjectID>SU1</SubjectID><SubjectCode>ENG</SubjectCode></Subject>"
                      "</Subjects><Prerequisites><Prerequisite><PrerequisiteID>P1</PrerequisiteID><OptionID>O1"
                      "</OptionID></Prerequisite></Prerequisites><LineJoins><LineJoin><OptionID>O1</OptionID>"
                      "<LineID>L1</LineID></LineJoin><LineJoin><OptionID>O1</OptionID><LineID>L2</LineID></LineJoin>"
                      "</LineJoins><Files><File><FileID>F1</FileID></File></Files><RemoteOptions><RemoteOption>"
                      "<RemoteOptionID>" + remote.Get_RemoteOptionID().toUtf8() + "</RemoteOptionID><OptionCode>FRE"
                      "</OptionCode><OptionName>French</OptionName><OptionID>O9</OptionID><FilePath>c:/a.sof9"
                      "</FilePath></RemoteOption></RemoteOptions>" + kTail);
    ASSERT_TRUE(mapper.Save(path));
  }
  // A new mapper starts empty, so what is checked from here on can have come from the saved file
  // alone.
  TSODataModelMapper& mapper = NewSODataModelMapper();
  EXPECT_EQ(&SODataModelMapper(), &mapper);
  ASSERT_TRUE(mapper.Open(path));
  EXPECT_EQ(mapper.GetPrerequisiteMapper().fKeyList, QStringList({"O1"}));  // opening files it by its option
  EXPECT_EQ(mapper.BuildLineJoins("O1"), "");                                // no lines in this file
  EXPECT_EQ(mapper.GetRemoteOptionsMapper().Count(), 1);

  // The injected failures of the safe save, and a read-only file.
  const QByteArray saved = XMLTestFiles::Read(path);
  // The first round fails through the injected write fault on a writable file, the second has no
  // fault but finds the file read-only.
  for (TSafeSaveFault fault : {TSafeSaveFault::Write, TSafeSaveFault::None}) {
    SetSafeSaveFault(fault);
    QFile::setPermissions(path, fault == TSafeSaveFault::None ? QFileDevice::ReadOwner
                                                              : QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // The extra student makes the document differ from the saved bytes, so a save that got through
    // would be seen in the comparison.
    mapper.AddStudent("S9");
    Responder().Answer(mrOk);
    EXPECT_FALSE(mapper.Save(path));
    EXPECT_EQ(XMLTestFiles::Read(path), saved);
    // A failed save must also leave no temporary file behind, hidden ones included.
    EXPECT_EQ(QDir(fFolder).entryList(QDir::Files | QDir::Hidden), QStringList({"New.sof9"}));
  }
}

}  // namespace
