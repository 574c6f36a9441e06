/*
 * Checks how the ReadTD functions turn a second timetable file into flat tables. Each test hands
 * an XML body to Open, calls the readers and compares chosen columns, row by row, with expected
 * values. The readers take no file argument: they work on the one compare file that is open at the
 * moment, so opening and closing it is state shared between tests. Some columns come from the file
 * alone, others are looked up by GUID in the open timetable, which the tests build through the
 * model fixture. Broken or empty references decide whether a row is blanked, dropped or stops the
 * whole table.
 */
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

// The read stops with that error.
template <class F>
void ExpectListError(F ARead, const QString& AMessage) {
  // Only EListError is caught. Any other exception leaves the helper and reaches the test
  // framework, which reports the test as failed.
  try {
    ARead();
    ADD_FAILURE() << "no error";
  } catch (const EListError& error) {
    EXPECT_EQ(error.Message(), AMessage);
  }
}

// Holds the temporary folder and the closing step that tests on a second file share. The model
// from the base fixture plays the open timetable.
class SecondFileTimetableTables : public TModelTest {
protected:
  // The compare file is reached without a handle, so one left open would still be there for the
  // next test. NoFileGivesEmptyTablesWithTheirColumns relies on this closing, since it expects no
  // file at all.
  void TearDown() override {
    CloseXmlCompareFile();
    TModelTest::TearDown();
  }
  // ABody holds just the elements below the root; the root's name and namespace are passed beside
  // it. Each call uses the same path, so a test that opens a second body closes the first one
  // before. ASSERT_TRUE returns from this method only, not from the calling test.
  void Open(const QByteArray& ABody) {
    ASSERT_TRUE(OpenSecondFile(fDir.filePath("Second.tdf9"), "TimetableDevelopmentData",
                               "http://www.kestrane.com.au/TDV9", ABody));
  }
  // A new fixture object is made for each test, so each one gets its own folder, which is removed
  // with the object.
  QTemporaryDir fDir;
};

// The gaps here are deliberate, and the tests count on them: period P2 names day D9, which is not
// listed, while faculty F2, class C2, roll class R1 and course K2 carry empty references. The code
// of faculty F1 has 19 characters, so that a cut to 15 shows. An edit to these strings must also
// keep the fragments that AReferenceTheFileLacksStopsTheTable searches for.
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

// Loads are stored in hundredths. With true a reader gives them as text with two decimals, 150 as
// "1.50" and 75 as "0.75"; with false it gives the plain integer. A course has no load of its own:
// the "4.00" in both course rows is the 400 of class group CG1, which also leads to the roll class
// 7A.
TEST_F(SecondFileTimetableTables, MasterDataInTheVersion8ColumnsWithBothLoadForms) {
  Open(kSchool);
  const auto periods = ReadTDPeriodDetails(true);
  // Day No is the position of the period's day in the file, counted from 1: P1 names D2, the
  // second day, and gets 2. P2 names an unlisted day and gets 0 but keeps its row. The file states
  // no start times, and both rows show 09:00:00 AM.
  EXPECT_EQ(Records(*periods, {"Day No", "Period No", "Period Load", "Doubles", "Site Move", "Period Index",
                               "Period Start Time", "PeriodGuid"}),
            QList<QVariantList>({{2, 1, "1.50", true, false, 3, "09:00:00 AM", "P1"},
                                 {0, 2, "0.00", false, true, 4, "09:00:00 AM", "P2"}}));  // a day the file lacks
  EXPECT_EQ(Records(*ReadTDPeriodDetails(false), {"Period Load"}), QList<QVariantList>({{150}, {0}}));

  const auto faculties = ReadTDFaculties(true);
  // F2 has an empty group ID, which leaves the three group columns blank instead of stopping the
  // read.
  EXPECT_EQ(Records(*faculties, {"Faculty Code", "Load Limit", "Faculty Group Code", "Faculty Group Name",
                                 "FacultyGroupGuid"}),
            QList<QVariantList>({{"PHYSICSANDCHEMISTRY", "20.00", "SC", "Sciences", "G1"},
                                 {"ART", "0.75", "", "", ""}}));
  // The faculty code is whole among the faculties and cut to 15 characters among the class names.
  EXPECT_EQ(Records(*ReadTDClassNames(), {"Class Code", "Faculty Name", "Faculty Code", "FacultyGuid"}),
            QList<QVariantList>({{"PH7", "Physics", "PHYSICSANDCHEMI", "F1"}, {"AR7", "", "", ""}}));
  EXPECT_EQ(Records(*ReadTDRollClasses(), {"Roll Class Code", "Year Level Code"}), QList<QVariantList>({{"7A", ""}}));
  // The first column joins the roll class code and the block with a space: 7A and A give "7A A".
  EXPECT_EQ(Records(*ReadTDClassGroups(false), {"Roll Class and Block", "Load", "ClassGroupGuid"}),
            QList<QVariantList>({{"7A A", 400, "CG1"}}));
  // A course without teacher, room, faculty or class name: empty codes and no GUIDs.
  EXPECT_EQ(Records(*ReadTDCourses(true), {"Roll Class Code", "Roll Class Block", "Load", "Class Code",
                                            "Teacher Code", "Room Code", "Teacher Share", "Row No", "TeacherGuid",
                                            "RoomGuid", "ClassNameGuid", "RollClassGuid"}),
            QList<QVariantList>({{"7A", "A", "4.00", "PH7", "AB", "", true, 1, "T1", QVariant(), "C1", "R1"},
                                 {"7A", "A", "4.00", "", "", "", false, 2, QVariant(), QVariant(), QVariant(), "R1"}}));
  // These are the same numbers that the period rows refer to: D1 is 1 and D2 is 2, by order in the
  // file.
  EXPECT_EQ(Records(*ReadTDDayNames(), {"Day Code", "Day No", "DayGuid"}),
            QList<QVariantList>({{"Mo", 1, "D1"}, {"Tu", 2, "D2"}}));
}

// Two sources meet in this table: codes, family names and loads come from the file, while Teacher
// Name is taken from the open timetable's teacher with the same GUID.
TEST_F(SecondFileTimetableTables, TeachersTakeTheOpenModelsNameAndTheFilesSpareFieldTitles) {
  Open(kSchool);
  auto teachers = ReadTDTeachers(true);
  ASSERT_EQ(teachers->FieldCount(), 19);
  // Columns 15 to 17 are the spare fields. The file's settings give a title for the second one
  // only, so the first and third keep their numbered default names.
  EXPECT_EQ(teachers->FieldName(15), "Spare Field 1");
  EXPECT_EQ(teachers->FieldName(16), "Car Park");
  EXPECT_EQ(teachers->FieldName(17), "Spare Field 3");
  // The title is also kept outside the table, in a variable that code can read after the table was
  // built.
  EXPECT_EQ(TeacherSpareField2Name, "Car Park");
  // The open timetable has a teacher of the same code but another GUID: no name.
  Teacher("AB");
  // The spare field's value is found under the title from the settings, so "Car Park" serves as a
  // column name here.
  EXPECT_EQ(Records(*teachers, {"Teacher Code", "Teacher Name", "Family Name", "Proposed Load", "Car Park",
                                "TeacherGuid"}),
            QList<QVariantList>({{"AB", "", "Bell", "1.50", "Bay 4", "T1"}}));
  // The code CD differs from the file's AB on purpose. The GUID T1 alone joins the two, which
  // shows that the code plays no part in the match.
  TTeacherTD* same = Teacher("CD");
  same->SetGuid("T1");
  same->SetName("Ann Bell");
  // The table is read anew after the model was changed, this time with plain loads, so 150
  // replaces "1.50".
  teachers = ReadTDTeachers(false);
  EXPECT_EQ(Records(*teachers, {"Teacher Name", "Proposed Load"}), QList<QVariantList>({{"Ann Bell", 150}}));
}

TEST_F(SecondFileTimetableTables, AReferenceTheFileLacksStopsTheTable) {
  // The edits go to a copy, so kSchool stays as it is for the other tests. A replace whose search
  // text is not found changes nothing and gives no sign of it, so the texts must match the
  // constant exactly.
  QByteArray broken = kSchool;
  // The empty ClassID is part of the search text because both courses name CG1. Only K2 has no
  // class, so K1 stays intact.
  broken.replace("<ClassGroupID>CG1</ClassGroupID><ClassID></ClassID>", "<ClassGroupID>CG9</ClassGroupID><ClassID></ClassID>");
  broken.replace("<Class><ClassID>C2</ClassID><Code>AR7</Code><FacultyID></FacultyID>",
                 "<Class><ClassID>C2</ClassID><Code>AR7</Code><FacultyID>F7</FacultyID>");
  Open(broken);
  // K1 would resolve, yet one bad record stops the whole table and no partial result comes back.
  // The message names the table, the record, the kind of reference and the missing ID.
  ExpectListError([] { ReadTDCourses(); },
                  "The table Courses cannot be read: the record K2 names the class group CG9, which the "
                  "file lacks.");
  // Class C2 now names F7. An ID that is set but not found is an error here, whereas the empty ID
  // in the unchanged body gave blank faculty columns.
  EXPECT_THROW(ReadTDClassNames(), EListError);
  // References are checked by the table that uses them: the same broken file still yields its
  // faculties.
  EXPECT_EQ(ReadTDFaculties()->RecordCount(), 2);  // the when-set rule passes over an empty reference
}

// Open is not called here. The columns must exist even without a file, so that code which looks
// them up by name or position also works on an empty table.
TEST_F(SecondFileTimetableTables, NoFileGivesEmptyTablesWithTheirColumns) {
  const TCompareTable rooms = ReadTDRooms();
  EXPECT_EQ(rooms->RecordCount(), 0);
  EXPECT_EQ(rooms->FieldName(0), "Room Code");
  EXPECT_EQ(rooms->FieldName(5), "RoomGuid");
  EXPECT_TRUE(ReadTDFiles().isEmpty());
}

// Row counts are compared with the counts in the file's own XML binding, not with fixed numbers,
// so the sample can grow without a change to this test.
TEST_F(SecondFileTimetableTables, TheSampleSchoolReadsWhole) {
  ASSERT_TRUE(OpenXmlCompareFile(SourceTreeFile("testdata/timetable/sample.tdf9"), true));
  TTDDataModelMapper* file = CompareFileTD();
  // An assertion that ends the test is needed here, because the next line dereferences the
  // pointer.
  ASSERT_NE(file, nullptr);
  const IXMLTimetableDevelopmentData data = file->TimetableDevelopmentDataModel();
  EXPECT_EQ(ReadTDTeachers(true)->RecordCount(), data.Get_Teachers().Count());
  EXPECT_EQ(ReadTDCourses(true)->RecordCount(), data.Get_Courses().Count());
  EXPECT_EQ(ReadTDPeriodDetails(true)->RecordCount(), data.Get_Periods().Count());
  EXPECT_EQ(ReadTDFacultyTeachers(true)->RecordCount(), data.Get_FacultyTeachers().Count());
  EXPECT_EQ(ReadTDMeetingTeachers()->RecordCount(), data.Get_MeetingTeachers().Count());
  // The braces deduce one element type, so a reader can join this list only if its signature
  // equals the others'. Default arguments are lost when calling through a function pointer, which
  // is why true is passed explicitly.
  for (auto read : {ReadTDParameters, ReadTDDayNames, ReadTDYearLevels, ReadTDRollClasses, ReadTDFacultyGroups,
                    ReadTDFaculties, ReadTDRooms, ReadTDClassNames, ReadTDClassGroups, ReadTDUnscheduledDuties,
                    ReadTDMeetings})
    EXPECT_NE(read(true), nullptr);
  EXPECT_EQ(ReadTDFiles().size(), data.Get_StudentFiles().Count());
  // Every placement reference of the sample resolves: one row per record.
  EXPECT_EQ(ReadTDStudents()->RecordCount(), data.Get_Students().Count());
  EXPECT_EQ(ReadTDStudentLessons()->RecordCount(), data.Get_StudentLessons().Count());
  EXPECT_EQ(ReadTDAllocations()->RecordCount(), data.Get_Allocations().Count());
  EXPECT_EQ(ReadTDYardDuties(true)->RecordCount(), data.Get_YardDuties().Count());
  EXPECT_EQ(ReadTDYardDutySessionNamesAndCodes()->RecordCount(), data.Get_YardDutySessions().Count());
  EXPECT_EQ(ReadTDTeachersUnavailable()->RecordCount(), data.Get_TeacherUnavailables().Count());
  EXPECT_EQ(ReadTDRoomsUnavailable()->RecordCount(), data.Get_RoomUnavailables().Count());
  EXPECT_EQ(ReadTDYardDutySessionsTeachersUnavailable()->RecordCount(), data.Get_TeacherYardDutyUnavailables().Count());
  EXPECT_EQ(ReadTDYardDutyAreasTeachersUnavailable()->RecordCount(), data.Get_YardDutyAreaUnavailables().Count());
  EXPECT_EQ(ReadTDTimetable()->RecordCount(), 0);  // the open timetable has none of the file's periods
}

// OP1 and OCG1 are not defined in this body: they are GUIDs that the tests give to a period and a
// class group of the open timetable. P1 and P2 are the file's own periods. RM9, R9, C9, CG9, S9
// and D9 are defined nowhere and stand for lost references. The teacher code has 18 letters, so
// tables that cut it can be told from those that keep it whole.
const QByteArray kPlacements =
    "<Days><Day><DayID>D1</DayID><Code>Mo</Code><Name>Monday</Name></Day>"
    "<Day><DayID>D2</DayID><Code>Tu</Code><Name>Tuesday</Name></Day></Days>"
    "<Periods><Period><PeriodID>P1</PeriodID><DayID>D2</DayID><Code>1</Code><Name>One</Name><Number>1</Number>"
    "</Period><Period><PeriodID>P2</PeriodID><DayID>D9</DayID><Code>2</Code><Name>Two</Name><Number>2</Number>"
    "</Period></Periods>"
    "<Teachers><Teacher><TeacherID>T1</TeacherID><Code>ABCDEFGHIJKLMNOPQR</Code></Teacher></Teachers>"
    "<Rooms><Room><RoomID>RM1</RoomID><Code>R1</Code></Room></Rooms>"
    "<RollClasses><RollClass><RollClassID>R1</RollClassID><Code>7A</Code></RollClass></RollClasses>"
    "<Classes><Class><ClassID>C1</ClassID><Code>PH7</Code></Class></Classes>"
    "<Timetables><Timetable><TimetableID>E1</TimetableID><RollClassID>R1</RollClassID><PeriodID>OP1</PeriodID>"
    "<ClassID>C1</ClassID><RoomID>RM9</RoomID><TeacherID>T1</TeacherID></Timetable>"
    "<Timetable><TimetableID>E2</TimetableID><RollClassID>R1</RollClassID><PeriodID>P1</PeriodID>"
    "<ClassID>C1</ClassID></Timetable>"
    "<Timetable><TimetableID>E3</TimetableID><RollClassID>R9</RollClassID><PeriodID>OP1</PeriodID>"
    "<ClassID></ClassID></Timetable>"
    "<Timetable><TimetableID>E4</TimetableID><RollClassID>R1</RollClassID><PeriodID>OP1</PeriodID>"
    "<ClassID>C9</ClassID><RoomID>RM1</RoomID><TeacherID></TeacherID></Timetable></Timetables>"
    "<Allocations><Allocation><AllocationID>A1</AllocationID><ClassGroupID>OCG1</ClassGroupID>"
    "<PeriodID>OP1</PeriodID></Allocation><Allocation><AllocationID>A2</AllocationID><ClassGroupID>CG9"
    "</ClassGroupID><PeriodID>P1</PeriodID></Allocation></Allocations>"
    "<Students><Student><StudentID>S1</StudentID><Code>ST1</Code><FamilyName>Lee</FamilyName><Gender>FM</Gender>"
    "</Student></Students>"
    "<StudentLessons><StudentLesson><LessonID>L1</LessonID><StudentID>S9</StudentID><LessonType>E</LessonType>"
    "<ClassCode>PH7</ClassCode><RollClassCode>7A</RollClassCode></StudentLesson>"
    "<StudentLesson><LessonID>L2</LessonID><StudentID>S1</StudentID><LessonType>O</LessonType>"
    "<ClassCode>AR7</ClassCode><RollClassCode>7B</RollClassCode></StudentLesson></StudentLessons>"
    "<RoomUnavailables><RoomUnavailable><RoomID>RM1</RoomID><PeriodID>P2</PeriodID><Reason>Exams</Reason>"
    "</RoomUnavailable></RoomUnavailables>"
    "<TeacherUnavailables><TeacherUnavailable><TeacherID>T1</TeacherID><PeriodID>P1</PeriodID>"
    "<Reason>Study</Reason><Unavailable>true</Unavailable></TeacherUnavailable></TeacherUnavailables>"
    "<YardDutyAreas><YardDutyArea><YardDutyAreaID>YA1</YardDutyAreaID><Code>NORTH</Code><Name>North</Name>"
    "<Site>2</Site></YardDutyArea></YardDutyAreas>"
    "<YardDutySessions><YardDutySession><YardDutySessionID>YS1</YardDutySessionID><PeriodID>P1</PeriodID>"
    "<Code>RE</Code><Name>Recess</Name><Precedes>true</Precedes><Load>50</Load><SessionNo>1</SessionNo>"
    "</YardDutySession></YardDutySessions>"
    "<YardDuties><YardDuty><YardDutyID>YD1</YardDutyID><YardDutyAreaID>YA1</YardDutyAreaID>"
    "<YardDutySessionID>YS1</YardDutySessionID><TeacherID>T1</TeacherID><Load>50</Load></YardDuty>"
    "<YardDuty><YardDutyID>YD2</YardDutyID><YardDutyAreaID>YA1</YardDutyAreaID>"
    "<YardDutySessionID>YS1</YardDutySessionID><TeacherID></TeacherID><Load>25</Load></YardDuty></YardDuties>"
    "<TeacherYardDutyUnavailables><TeacherYardDutyUnavailable><YardDutySessionID>YS1</YardDutySessionID>"
    "<TeacherID>T1</TeacherID><Unavailable>true</Unavailable></TeacherYardDutyUnavailable>"
    "</TeacherYardDutyUnavailables>"
    "<YardDutyAreaUnavailables><YardDutyAreaUnavailable><YardDutyAreaID>YA1</YardDutyAreaID><TeacherID>T1"
    "</TeacherID></YardDutyAreaUnavailable></YardDutyAreaUnavailables>";

// Adds an open timetable with a cycle to the fixture, so that placements in the file have a period
// to land on.
class SecondFilePlacementTables : public SecondFileTimetableTables {
protected:
  void SetUp() override {
    SecondFileTimetableTables::SetUp();
    MakeCycle(2, 3);
    // This GUID links the file to the model: a record that names OP1 comes out as day 1, period 2,
    // the open timetable's numbers.
    Period(1, 2)->SetGuid("OP1");
  }
};

// Whether an entry gets a row depends on its class ID being set, not on its being found: E4 names
// the unknown C9 and still appears with a blank class code. In the same way the unknown room RM9
// of E1 becomes a blank room code.
TEST_F(SecondFilePlacementTables, TheTimetableTakesTheOpenModelsNumbersAndTheFilesCodes) {
  Open(kPlacements);
  // E2's period is not in the open timetable and E3 has no class: no rows, and E3's roll class is not looked up.
  EXPECT_EQ(Records(*ReadTDTimetable(), {"Day No", "Period No", "Roll Class Code", "Class Code", "Teacher Code",
                                         "Room Code"}),
            QList<QVariantList>({{1, 2, "7A", "PH7", "ABCDEFGHIJKLMNOPQR", ""}, {1, 2, "7A", "", "", "R1"}}));

  // Allocation A1 refers to OCG1, so this class group must carry that GUID and belong to a group
  // before the allocations are read.
  TClassGroupTD* classGroup = ClassGroup(RollClass("7A"), 1, 4);
  classGroup->SetGuid("OCG1");
  MakeGroups();
  ASSERT_NE(classGroup->GetGroup(), nullptr);
  const auto allocations = ReadTDAllocations();
  const QString groupGuid = classGroup->GetGroup()->GetGuid();
  // Row A2 expects an empty group GUID. If the real one were empty too, the comparison below could
  // not tell a found group from a missing one.
  EXPECT_FALSE(groupGuid.isEmpty());
  // A2 names a class group and a period that the open timetable lacks. Its row stays, with blanks
  // and zeros, while the timetable table drops an entry whose period is missing.
  EXPECT_EQ(Records(*allocations, {"Group", "Day No", "Period No", "AllocationGuid", "GroupGuid"}),
            QList<QVariantList>({{classGroup->GetGroup()->GetCode(), 1, 2, "A1", groupGuid}, {"", 0, 0, "A2", ""}}));

  // S1 joins the file's student to this one. In the student table only the name is taken from the
  // model; in the lesson table the student's code is as well, while the roll class there stays the
  // lesson's own 7B although this student is in 7A.
  TStudentTD* open = Student("Lee", "7A");
  open->SetGuid("S1");
  // The file holds "FM" as gender and the column keeps just its first letter.
  EXPECT_EQ(Records(*ReadTDStudents(), {"Code", "Name", "Family Name", "Gender", "StudentGuid"}),
            QList<QVariantList>({{"ST1", open->GetName(), "Lee", "F", "S1"}}));
  // Grouped by student; a student the open timetable lacks keeps the lesson.
  EXPECT_EQ(Records(*ReadTDStudentLessons(), {"Student Code", "Student Name", "Roll Class Code", "Class Code",
                                              "Lesson Type", "StudentGuid"}),
            QList<QVariantList>({{"", "", "7A", "PH7", "E", "S9"}, {open->GetCode(), open->GetName(), "7B", "AR7", "O",
                                                                     "S1"}}));
}

// Unlike the timetable and allocations, these tables number days and periods by the file itself:
// P1 lies on D2 and has number 1, so it reads as day 2, period 1, whatever the open timetable
// holds.
TEST_F(SecondFilePlacementTables, AvailabilitiesAndYardDutiesTakeTheFilesNumbers) {
  Open(kPlacements);
  EXPECT_EQ(Records(*ReadTDRoomsUnavailable(), {"Room Code", "Day No", "Period No", "Reason"}),
            QList<QVariantList>({{"R1", 0, 2, "Exams"}}));  // a day the file lacks
  EXPECT_EQ(Records(*ReadTDTeachersUnavailable(), {"Unavailable", "Teacher Code", "Day No", "Period No", "Reason"}),
            QList<QVariantList>({{true, "ABCDEFGHIJKLMNOPQR", 2, 1, "Study"}}));
  // The area code is cut to two characters in this table, NORTH to "NO". The yard duty table below
  // shows the same code whole.
  EXPECT_EQ(Records(*ReadTDYardDutyAreas(), {"Yard Duty Area Name", "Yard Duty Area Code", "Site No"}),
            QList<QVariantList>({{"North", "NO", 2}}));
  // A session has no day of its own. It is reached through its period: YS1 leads to P1, and P1 to
  // D2, the second day.
  EXPECT_EQ(Records(*ReadTDYardDutySessionNamesAndCodes(), {"Day No", "Period No", "Load Fraction", "Precedes",
                                                            "Session No", "Session Name", "Session Code"}),
            QList<QVariantList>({{2, 1, 50, true, 1, "Recess", "RE"}}));
  // Day, period, Precedes and session code come through the duty's session, but the load is the
  // duty's own: 50 gives "0.50" and 25 gives "0.25". The empty teacher of the second duty leaves a
  // blank code and the row stays.
  EXPECT_EQ(Records(*ReadTDYardDuties(true), {"Day No", "Period No", "Load Fraction", "Teacher Code", "Precedes",
                                              "Session Code", "Area Name", "Area Code"}),
            QList<QVariantList>({{2, 1, "0.50", "ABCDEFGHIJKLMNOPQR", true, "RE", "North", "NORTH"},
                                 {2, 1, "0.25", "", true, "RE", "North", "NORTH"}}));
  EXPECT_EQ(Records(*ReadTDYardDuties(false), {"Load Fraction"}), QList<QVariantList>({{50}, {25}}));
  EXPECT_EQ(Records(*ReadTDYardDutySessionsTeachersUnavailable(), {"Day No", "Teacher Code", "Session Name",
                                                                    "Unavailable"}),
            QList<QVariantList>({{2, "ABCDEFGHIJKLMNOPQR", "Recess", true}}));
  // Here the 18-letter teacher code is cut to 15, ending at O, while the other tables in this test
  // show it in full.
  EXPECT_EQ(Records(*ReadTDYardDutyAreasTeachersUnavailable(), {"Teacher Code", "Yard Duty Area Name"}),
            QList<QVariantList>({{"ABCDEFGHIJKLMNO", "North"}}));
}

TEST_F(SecondFilePlacementTables, ASessionWhoseDayTheFileLacksOrAMissingTeacherStopsTheTable) {
  QByteArray broken = kPlacements;
  // The session moves to P2, which exists but names the unlisted day D9. The break therefore lies
  // one step beyond the session's own reference.
  broken.replace("<PeriodID>P1</PeriodID><Code>RE</Code>", "<PeriodID>P2</PeriodID><Code>RE</Code>");
  broken.replace("<TeacherID></TeacherID><Load>25</Load>", "<TeacherID>T9</TeacherID><Load>25</Load>");
  Open(broken);
  // The message blames the day and not the period, since P2 itself was found, and it names YS1,
  // the record being read.
  ExpectListError([] { ReadTDYardDutySessionNamesAndCodes(); },
                  "The table Yard Duty Session Names and Codes cannot be read: the record YS1 names the "
                  "day D9, which the file lacks.");
  // This table reaches its day through the same session, so it stops as well.
  EXPECT_THROW(ReadTDYardDutySessionsTeachersUnavailable(), EListError);
  // The room's unavailability names the same P2, but this table accepts a missing day and writes
  // 0, so its one row survives.
  EXPECT_EQ(ReadTDRoomsUnavailable()->RecordCount(), 1);
  // Putting the session back on P1 leaves T9 as the only broken reference for the yard duties, so
  // the error that follows can come from nothing else.
  broken.replace("<PeriodID>P2</PeriodID><Code>RE</Code>", "<PeriodID>P1</PeriodID><Code>RE</Code>");
  // Open writes to the same path again, so the earlier file is let go first.
  CloseXmlCompareFile();
  Open(broken);
  // An empty teacher ID gave a blank code in the test above, but an ID that is set and not found
  // stops the table, even though the first duty is sound.
  ExpectListError([] { ReadTDYardDuties(); },
                  "The table Yard Duty Sessions and Loads cannot be read: the record YD2 names the "
                  "teacher T9, which the file lacks.");
}

}  // namespace
