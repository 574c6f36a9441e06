/*
 * Tests the typed options binding in both directions: XML text read through the getters, and
 * values written through the setters and then serialised. The first test wraps a short body in the
 * root element, writes it to a file and loads it by path. The second begins with a new document
 * and fills it in memory. The record objects there act as handles onto that document, so what they
 * set shows up when the owner document is serialised.
 */
#include "files/xml/options/options_binding.h"

#include <gtest/gtest.h>

#include "files/xml/xml_errors.h"
#include "files/xml/xml_test_files.h"
#include "testing/test_environment.h"

using namespace OptionsXML;

namespace {

// Leaves the root element open, so a test body supplies only the root's children and kTail closes
// it. The default namespace declared here covers those children too.
const QByteArray kHead = "<?xml version=\"1.0\"?><StudentOptionsData xmlns=\"http://www.kestrane.com.au/S0V9\">";
const QByteArray kTail = "</StudentOptionsData>";

IXMLStudentOptionsData Load(const QByteArray& body) {
  return LoadStudentOptionsData(XMLTestFiles::Write(TestEnvironment::NewTempFolder(), "o.sof9", kHead + body + kTail));
}

// Every item holds only its key, so each typed field is either missing or falls back on its default.
TEST(OptionsBinding, MissingFieldsReadTheirDefaultsOrCannotBeRead) {
  const IXMLStudentOptionsData root = Load(
      "<Settings><ShowGender>True</ShowGender></Settings>"
      "<Students><Student><StudentID>S</StudentID></Student></Students>"
      "<Subjects><Subject><SubjectID>U</SubjectID></Subject></Subjects>"
      "<Options><Option><OptionID>O</OptionID></Option></Options>"
      "<Lines><Line><LineID>L</LineID></Line></Lines>"
      "<Preferences><Preference><StudentID>S</StudentID></Preference></Preferences>"
      "<Classes><Class><ClassID>C</ClassID></Class></Classes>"
      "<RemoteOptions><RemoteOption><RemoteOptionID>R1</RemoteOptionID><SubjectCode>FRE</SubjectCode></RemoteOption>"
      "<RemoteOption><RemoteOptionID>R2</RemoteOptionID><OptionCode>GER</OptionCode><SubjectCode>X</SubjectCode>"
      "</RemoteOption><RemoteOption><RemoteOptionID>R3</RemoteOptionID></RemoteOption></RemoteOptions>");
  const IXMLSettings settings = root.Get_Settings();
  EXPECT_EQ(settings.Get_GridLines(), 0);
  EXPECT_TRUE(settings.Get_RestartSuffixOnEachLine());
  EXPECT_TRUE(settings.Get_ShowGender());  // any letter case
  // A field without a default throws when its element is missing, so a caller must know that it is
  // there before reading it.
  EXPECT_THROW(settings.Get_DefaultUnits(), EXMLConversionError);
  EXPECT_THROW(settings.Get_DateModified(), EXMLConversionError);
  EXPECT_FALSE(root.Get_Students().Get_Student(0).Get_Lock());
  EXPECT_THROW(root.Get_Students().Get_Student(0).Get_Units(), EXMLConversionError);
  EXPECT_FALSE(root.Get_Subjects().Get_Subject(0).Get_CorrespondingLines());
  EXPECT_FALSE(root.Get_Subjects().Get_Subject(0).Get_SameStudents());
  // The default belongs to the field and is not simply zero: a missing NoTeachers reads as -1,
  // while a missing ClassNo below reads as 0.
  EXPECT_EQ(root.Get_Options().Get_Option(0).Get_NoTeachers(), -1);
  EXPECT_TRUE(root.Get_Options().Get_Option(0).Get_AutoCreate());
  EXPECT_THROW(root.Get_Options().Get_Option(0).Get_NoLessons(), EXMLConversionError);
  EXPECT_EQ(root.Get_Lines().Get_Line(0).Get_ClassNo(), 0);
  EXPECT_EQ(root.Get_Preferences().Get_Preference(0).Get_PreferenceNo(), 0);
  EXPECT_EQ(root.Get_Classes().Class_(0).Get_ClassName(), "");
  // The same field name can behave differently by record: a student's missing Lock reads as false
  // above, but a class's missing Lock throws.
  EXPECT_THROW(root.Get_Classes().Class_(0).Get_Lock(), EXMLConversionError);
  const IXMLRemoteOptions remote = root.Get_RemoteOptions();
  // The option code wins over the subject code: R1 has only FRE and gives FRE, R2 has both GER and
  // X and gives GER, and R3 has neither and gives an empty text.
  EXPECT_EQ(RemoteOptionCode(remote.Get_RemoteOption(0)), "FRE");
  EXPECT_EQ(RemoteOptionCode(remote.Get_RemoteOption(1)), "GER");
  EXPECT_EQ(RemoteOptionCode(remote.Get_RemoteOption(2)), "");
  EXPECT_EQ(remote.Get_RemoteOption(2).Get_OptionName(), "");
  EXPECT_EQ(remote.Get_RemoteOption(2).Get_OptionID(), "");
  EXPECT_EQ(root.Get_Files().Count(), 0);  // a missing family has no items
}

TEST(OptionsBinding, WrittenValuesReadBackInTheirOwnEncoding) {
  const IXMLStudentOptionsData root = NewStudentOptionsData();
  const IXMLSettings settings = root.Get_Settings();
  settings.Set_AddLineChar(true);
  // The half is exact in binary, so the value can be compared after the trip and its text is
  // exactly 46007.5.
  settings.Set_DateModified(46007.5);
  settings.Set_SubgridTotal(-3);
  const IXMLClasses_Class c = root.Get_Classes().Add();
  c.Set_ClassID("{C}");
  c.Set_Lock(false);
  c.Set_TagNo(2);
  const IXMLSubgridConstraints_SubgridConstraint sc = root.Get_SubgridConstraints().Add();
  sc.Set_Minimum(0);
  EXPECT_TRUE(settings.Get_AddLineChar());
  EXPECT_DOUBLE_EQ(settings.Get_DateModified(), 46007.5);
  EXPECT_EQ(settings.Get_SubgridTotal(), -3);
  EXPECT_FALSE(c.Get_Lock());
  EXPECT_EQ(c.Get_TagNo(), 2);
  EXPECT_EQ(sc.Get_Minimum(), 0);
  const QString text = QString::fromUtf8(XMLBinding::Serialise(root.OwnerDocument()));
  // Matched as one unbroken piece of text, so setting another field of Settings in this test, or
  // adding white space between elements, would make it fail. Booleans are expected in lower case,
  // although the reader also takes True.
  EXPECT_TRUE(text.contains("<Settings><AddLineChar>true</AddLineChar><DateModified>46007.5</DateModified>"
                            "<SubgridTotal>-3</SubgridTotal></Settings>"))
      << text.toStdString();
  EXPECT_TRUE(text.contains("<Class><ClassID>{C}</ClassID><Lock>false</Lock><TagNo>2</TagNo></Class>"));
}

}  // namespace
