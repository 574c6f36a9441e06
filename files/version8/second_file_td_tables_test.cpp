#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "files/version8/compare_file.h"
#include "files/version8/compare_tables.h"
#include "files/xml/timetable/timetable_binding.h"
#include "files/xml/timetable/timetable_mapper.h"
#include "files/xml/xml_errors.h"
#include "files/version8/table_records_fixture_test.h"
#include "platform/client_data_set.h"
#include "testing/source_files.h"
#include "timetable/model/model_fixture_test.h"

namespace {


class SecondFileTimetableTables : public TModelTest {
protected:
  void TearDown() override {
    CloseXmlCompareFile();
    TModelTest::TearDown();
  }
  void Open(const QByteArray& ABody) {
    ASSERT_TRUE(OpenSecondFile(fDir.filePath("Second.tdf9"), "TimetableDevelopmentData",
                               "http://www.kestrane.com.au/TDV9", ABody));
  }
  QTemporaryDir fDir;
};

const QByteArray kSchool =
    "<Settings><TeacherSpareFieldTitle2>Car Park</TeacherSpareFieldTitle2></Settings>"
    "<Days><Day><DayID>D1</DayID><Code>Mo</Code><Name>Monday</Name></Day>"
    "<Day><DayID>D2</DayID><Code>Tu</Code><Name>Tuesday</Name></Day></Days>"
    "<Periods><Period><PeriodID>P1</PeriodID><DayID>D2</DayID><Code>1</Code><Name>One</Name><Number>1</Number>"
    "<Load>150</Load><Index>3</Index><Doubles>true</Doubles><Triples>false</Triples><Quadruples>false</Quadruples>"
    "<SiteMove>false</SiteMove></Period>"
    "<Period><PeriodID>P2</PeriodID><DayID>D9</DayID><Code>2</Code><Name>Two</Name><Number>2</Number>"
    "<Load>0</Load><Index>4</Index><Doubles>false</Doubles><Triples>false</Triples><Quadruples>false</Quadruples>"
    "<SiteMove>true</SiteMove></Period></Periods>"
    "<FacultyGroups><FacultyGroup><FacultyGroupID>G1</FacultyGroupID><Code>SC</Code><Name>Sciences</Name>"
    "</FacultyGroup></FacultyGroups>"
    "<Faculties><Faculty><FacultyID>F1</FacultyID><FacultyGroupID>G1</FacultyGroupID>"
    "<Code>PHYSICSANDCHEMISTRY</Code><Name>Physics</Name><LoadLimit>2000</LoadLimit></Faculty>"
    "<Faculty><FacultyID>F2</FacultyID><FacultyGroupID></FacultyGroupID><Code>ART</Code><Name>Art</Name>"
    "<LoadLimit>75</LoadLimit></Faculty></Faculties>"
    "<Teachers><Teacher><TeacherID>T1</TeacherID><Code>AB</Code><FirstName>Ann</FirstName><LastName>Bell</LastName>"
    "<ProposedLoad>150</ProposedLoad><SpareField2>Bay 4</SpareField2></Teacher></Teachers>"
    "<RollClasses><RollClass><RollClassID>R1</RollClassID><Code>7A</Code><Name>Seven A</Name>"
    "<YearLevelID></YearLevelID></RollClass></RollClasses>"
    "<ClassGroups><ClassGroup><ClassGroupID>CG1</ClassGroupID><RollClassID>R1</RollClassID>"
    "<RollClassBlock>A</RollClassBlock><Periods>4</Periods><Doubles>1</Doubles><Triples>0</Triples>"
    "<Quadruples>0</Quadruples><ColourCode>5</ColourCode><Load>400</Load></ClassGroup></ClassGroups>"
    "<Classes><Class><ClassID>C1</ClassID><Code>PH7</Code><FacultyID>F1</FacultyID></Class>"
    "<Class><ClassID>C2</ClassID><Code>AR7</Code><FacultyID></FacultyID></Class></Classes>"
    "<Courses><Course><CourseID>K1</CourseID><ClassGroupID>CG1</ClassGroupID><ClassID>C1</ClassID>"
    "<TeacherID>T1</TeacherID><RoomID></RoomID><FacultyID>F1</FacultyID><RoomShare>false</RoomShare>"
    "<TeacherShare>true</TeacherShare><Row>1</Row><SiteNo>1</SiteNo></Course>"
    "<Course><CourseID>K2</CourseID><ClassGroupID>CG1</ClassGroupID><ClassID></ClassID><TeacherID></TeacherID>"
    "<RoomID></RoomID><FacultyID></FacultyID><RoomShare>false</RoomShare><TeacherShare>false</TeacherShare>"
    "<Row>2</Row><SiteNo>1</SiteNo></Course></Courses>";

TEST_F(SecondFileTimetableTables, MasterDataInTheVersion8ColumnsWithBothLoadForms) {
  Open(kSchool);
  const auto periods = ReadTDPeriodDetails(true);
  EXPECT_EQ(Records(*periods, {"Day No", "Period No", "Period Load", "Doubles", "Site Move", "Period Index",
                               "Period Start Time", "PeriodGuid"}),
            QList<QVariantList>({{2, 1, "1.50", true, false, 3, "09:00:00 AM", "P1"},
                                 {0, 2, "0.00", false, true, 4, "09:00:00 AM", "P2"}}));  // a day the file lacks
  EXPECT_EQ(Records(*ReadTDPeriodDetails(false), {"Period Load"}), QList<QVariantList>({{150}, {0}}));

  const auto faculties = ReadTDFaculties(true);
  EXPECT_EQ(Records(*faculties, {"Faculty Code", "Load Limit", "Faculty Group Code", "Faculty Group Name",
                                 "FacultyGroupGuid"}),
            QList<QVariantList>({{"PHYSICSANDCHEMISTRY", "20.00", "SC", "Sciences", "G1"},
                                 {"ART", "0.75", "", "", ""}}));
  // The faculty code is whole among the faculties and cut to 15 characters among the class names.
  EXPECT_EQ(Records(*ReadTDClassNames(), {"Class Code", "Faculty Name", "Faculty Code", "FacultyGuid"}),
            QList<QVariantList>({{"PH7", "Physics", "PHYSICSANDCHEMI", "F1"}, {"AR7", "", "", ""}}));
  EXPECT_EQ(Records(*ReadTDRollClasses(), {"Roll Class Code", "Year Level Code"}), QList<QVariantList>({{"7A", ""}}));
  EXPECT_EQ(Records(*ReadTDClassGroups(false), {"Roll Class and Block", "Load", "ClassGroupGuid"}),
            QList<QVariantList>({{"7A A", 400, "CG1"}}));
  // A course without teacher, room, faculty or class name: empty codes and no GUIDs.
  EXPECT_EQ(Records(*ReadTDCourses(true), {"Roll Class Code", "Roll Class Block", "Load", "Class Code",
                                            "Teacher Code", "Room Code", "Teacher Share", "Row No", "TeacherGuid",
                                            "RoomGuid", "ClassNameGuid", "RollClassGuid"}),
            QList<QVariantList>({{"7A", "A", "4.00", "PH7", "AB", "", true, 1, "T1", QVariant(), "C1", "R1"},
                                 {"7A", "A", "4.00", "", "", "", false, 2, QVariant(), QVariant(), QVariant(), "R1"}}));
  EXPECT_EQ(Records(*ReadTDDayNames(), {"Day Code", "Day No", "DayGuid"}),
            QList<QVariantList>({{"Mo", 1, "D1"}, {"Tu", 2, "D2"}}));
}

TEST_F(SecondFileTimetableTables, TeachersTakeTheOpenModelsNameAndTheFilesSpareFieldTitles) {
  Open(kSchool);
  auto teachers = ReadTDTeachers(true);
  ASSERT_EQ(teachers->FieldCount(), 19);
  EXPECT_EQ(teachers->FieldName(15), "Spare Field 1");
  EXPECT_EQ(teachers->FieldName(16), "Car Park");
  EXPECT_EQ(teachers->FieldName(17), "Spare Field 3");
  EXPECT_EQ(TeacherSpareField2Name, "Car Park");
  // The open timetable has a teacher of the same code but another GUID: no name.
  Teacher("AB");
  EXPECT_EQ(Records(*teachers, {"Teacher Code", "Teacher Name", "Family Name", "Proposed Load", "Car Park",
                                "TeacherGuid"}),
            QList<QVariantList>({{"AB", "", "Bell", "1.50", "Bay 4", "T1"}}));
  TTeacherTD* same = Teacher("CD");
  same->SetGuid("T1");
  same->SetName("Ann Bell");
  teachers = ReadTDTeachers(false);
  EXPECT_EQ(Records(*teachers, {"Teacher Name", "Proposed Load"}), QList<QVariantList>({{"Ann Bell", 150}}));
}

TEST_F(SecondFileTimetableTables, AReferenceTheFileLacksStopsTheTable) {
  QByteArray broken = kSchool;
  broken.replace("<ClassGroupID>CG1</ClassGroupID><ClassID></ClassID>", "<ClassGroupID>CG9</ClassGroupID><ClassID></ClassID>");
  broken.replace("<Class><ClassID>C2</ClassID><Code>AR7</Code><FacultyID></FacultyID>",
                 "<Class><ClassID>C2</ClassID><Code>AR7</Code><FacultyID>F7</FacultyID>");
  Open(broken);
  try {
    ReadTDCourses();
    FAIL() << "no error";
  } catch (const EListError& error) {
    EXPECT_EQ(error.Message(), "The table Courses cannot be read: the record K2 names the class group CG9, which the "
                               "file lacks.");
  }
  EXPECT_THROW(ReadTDClassNames(), EListError);
  EXPECT_EQ(ReadTDFaculties()->RecordCount(), 2);  // the when-set rule passes over an empty reference
}

TEST_F(SecondFileTimetableTables, NoFileGivesEmptyTablesWithTheirColumns) {
  const TCompareTable rooms = ReadTDRooms();
  EXPECT_EQ(rooms->RecordCount(), 0);
  EXPECT_EQ(rooms->FieldName(0), "Room Code");
  EXPECT_EQ(rooms->FieldName(5), "RoomGuid");
  EXPECT_TRUE(ReadTDFiles().isEmpty());
}

TEST_F(SecondFileTimetableTables, TheSampleSchoolReadsWhole) {
  ASSERT_TRUE(OpenXmlCompareFile(SourceTreeFile("testdata/timetable/sample.tdf9"), true));
  TTDDataModelMapper* file = CompareFileTD();
  ASSERT_NE(file, nullptr);
  const IXMLTimetableDevelopmentData data = file->TimetableDevelopmentDataModel();
  EXPECT_EQ(ReadTDTeachers(true)->RecordCount(), data.Get_Teachers().Count());
  EXPECT_EQ(ReadTDCourses(true)->RecordCount(), data.Get_Courses().Count());
  EXPECT_EQ(ReadTDPeriodDetails(true)->RecordCount(), data.Get_Periods().Count());
  EXPECT_EQ(ReadTDFacultyTeachers(true)->RecordCount(), data.Get_FacultyTeachers().Count());
  EXPECT_EQ(ReadTDMeetingTeachers()->RecordCount(), data.Get_MeetingTeachers().Count());
  for (auto read : {ReadTDParameters, ReadTDDayNames, ReadTDYearLevels, ReadTDRollClasses, ReadTDFacultyGroups,
                    ReadTDFaculties, ReadTDRooms, ReadTDClassNames, ReadTDClassGroups, ReadTDUnscheduledDuties,
                    ReadTDMeetings})
    EXPECT_NE(read(true), nullptr);
  EXPECT_EQ(ReadTDFiles().size(), data.Get_StudentFiles().Count());
}

}  // namespace
