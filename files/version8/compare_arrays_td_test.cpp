/*
 * Checks how a linked comparison timetable is read into its slot, using a small timetable written
 * to a temporary directory. The first test reads the file, follows the links between the slot's
 * objects, and then confirms that the open timetable's lists and change flags stay as they were
 * through a read, a second read and the release. The second covers what reads nothing: a slot not
 * made, and a file that is not well-formed. Slots must be created before a read, and the number of
 * linked files sets how many there are.
 */
#include "files/version8/compare_arrays_td.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "platform/modal_service.h"
#include "testing/scripted_responder.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/faculty_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/meeting_td.h"
#include "timetable/model/model_fixture_test.h"
#include "timetable/model/period_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/student_file_td.h"
#include "timetable/model/teacher_td.h"
#include "timetable/model/unscheduled_duty_td.h"
#include "timetable/model/yard_duty_session_td.h"
#include "timetable/model/yard_duty_td.h"

namespace {

// Three days against the open timetable's two: the period on the third day and the one after it in file
// order are beyond the open timetable. A class group names a roll class the file lacks, a duty and a
// meeting name a teacher it lacks.
const QByteArray kCompared =
    "<?xml version=\"1.0\"?><TimetableDevelopmentData xmlns=\"http://www.kestrane.com.au/TDV9\">"
    "<Days><Day><DayID>D1</DayID><Code>Mo</Code><Name>Monday</Name></Day>"
    "<Day><DayID>D2</DayID><Code>Tu</Code><Name>Tuesday</Name></Day>"
    "<Day><DayID>D3</DayID><Code>We</Code><Name>Wednesday</Name></Day></Days>"
    "<Periods><Period><PeriodID>P1</PeriodID><DayID>D1</DayID><Code>1</Code><Name>One</Name><Number>1</Number>"
    "<Load>100</Load><Index>1</Index></Period>"
    "<Period><PeriodID>P2</PeriodID><DayID>D3</DayID><Code>1</Code><Name>One</Name><Number>1</Number>"
    "<Load>100</Load><Index>3</Index></Period>"
    "<Period><PeriodID>P3</PeriodID><DayID>D2</DayID><Code>1</Code><Name>One</Name><Number>1</Number>"
    "<Load>100</Load><Index>2</Index></Period></Periods>"
    "<Faculties><Faculty><FacultyID>F1</FacultyID><Code>SCI</Code><Name>Science</Name><LoadLimit>2000</LoadLimit>"
    "</Faculty></Faculties>"
    "<Teachers><Teacher><TeacherID>T1</TeacherID><Code>AB</Code><LastName>Bell</LastName>"
    "<DaysUnavailable>2</DaysUnavailable><PeriodsUnavailable>3</PeriodsUnavailable>"
    "<ActualLoad>12</ActualLoad><FinalLoad>14</FinalLoad></Teacher>"
    "<Teacher><TeacherID>T2</TeacherID><Code>CD</Code><LastName>Dunn</LastName></Teacher></Teachers>"
    "<UnscheduledDuties><UnscheduledDuty><UnscheduledDutyID>U1</UnscheduledDutyID><Code>LIB</Code>"
    "<Name>Library</Name><TeacherID>T9</TeacherID><Load>50</Load></UnscheduledDuty>"
    "<UnscheduledDuty><UnscheduledDutyID>U2</UnscheduledDutyID><Code>SP</Code><Name>Sport</Name>"
    "<TeacherID>T1</TeacherID><Load>25</Load></UnscheduledDuty></UnscheduledDuties>"
    "<Meetings><Meeting><MeetingID>M1</MeetingID><Code>ST</Code><Name>Staff</Name><Load>100</Load></Meeting>"
    "</Meetings>"
    "<MeetingTeachers><MeetingTeacher><MeetingID>M1</MeetingID><TeacherID>T1</TeacherID></MeetingTeacher>"
    "<MeetingTeacher><MeetingID>M1</MeetingID><TeacherID>T9</TeacherID></MeetingTeacher></MeetingTeachers>"
    "<FacultyTeachers><FacultyTeacher><FacultyID>F1</FacultyID><TeacherID>T2</TeacherID>"
    "<LoadLimitMin>100</LoadLimitMin><LoadLimitMax>300</LoadLimitMax></FacultyTeacher></FacultyTeachers>"
    "<Rooms><Room><RoomID>O1</RoomID><Code>L1</Code><Name>Lab</Name><Seats>24</Seats><SiteNo>1</SiteNo></Room>"
    "</Rooms>"
    "<RollClasses><RollClass><RollClassID>R1</RollClassID><Code>7A</Code><Name>Seven A</Name></RollClass>"
    "</RollClasses>"
    "<Classes><Class><ClassID>C1</ClassID><Code>PH7</Code><Name>Physics</Name><FacultyID>F1</FacultyID></Class>"
    "</Classes>"
    "<ClassGroups><ClassGroup><ClassGroupID>CG1</ClassGroupID><RollClassID>R1</RollClassID>"
    "<RollClassBlock>A</RollClassBlock><Periods>4</Periods><Load>100</Load></ClassGroup>"
    "<ClassGroup><ClassGroupID>CG2</ClassGroupID><RollClassID>R9</RollClassID>"
    "<RollClassBlock>A</RollClassBlock><Periods>2</Periods><Load>100</Load></ClassGroup>"
    "<ClassGroup><ClassGroupID>CG3</ClassGroupID><RollClassID>R1</RollClassID>"
    "<RollClassBlock>B</RollClassBlock><Periods>3</Periods><Load>100</Load></ClassGroup></ClassGroups>"
    "<Courses><Course><CourseID>K1</CourseID><ClassGroupID>CG1</ClassGroupID><ClassID>C1</ClassID>"
    "<TeacherID>T1</TeacherID><RoomID>O1</RoomID><FacultyID>F1</FacultyID><Row>1</Row><SiteNo>1</SiteNo></Course>"
    "<Course><CourseID>K2</CourseID><ClassGroupID>CG2</ClassGroupID><ClassID>C1</ClassID>"
    "<TeacherID>T2</TeacherID><Row>1</Row><SiteNo>1</SiteNo></Course></Courses>"
    "<YardDutyAreas><YardDutyArea><YardDutyAreaID>A1</YardDutyAreaID><Code>OV</Code><Name>Oval</Name>"
    "<Site>1</Site></YardDutyArea></YardDutyAreas>"
    "<YardDutySessions><YardDutySession><YardDutySessionID>S1</YardDutySessionID><PeriodID>P1</PeriodID>"
    "<SessionNo>1</SessionNo><Precedes>false</Precedes></YardDutySession>"
    "<YardDutySession><YardDutySessionID>S2</YardDutySessionID><PeriodID>P3</PeriodID>"
    "<SessionNo>1</SessionNo><Precedes>false</Precedes></YardDutySession></YardDutySessions>"
    "<YardDuties><YardDuty><YardDutyID>Y1</YardDutyID><YardDutySessionID>S1</YardDutySessionID>"
    "<YardDutyAreaID>A1</YardDutyAreaID><TeacherID>T2</TeacherID><Load>30</Load></YardDuty>"
    "<YardDuty><YardDutyID>Y2</YardDutyID><YardDutySessionID>S2</YardDutySessionID>"
    "<YardDutyAreaID>A1</YardDutyAreaID><TeacherID>T2</TeacherID><Load>30</Load></YardDuty></YardDuties>"
    "</TimetableDevelopmentData>";

// Gives each test an open timetable of two days with one teacher, AB, and one linked comparison
// file. Slots are left for the test to create, so that it can also try a read before they exist.
class CompareObjectsTD : public TModelTest {
protected:
  void SetUp() override {
    TModelTest::SetUp();
    MakeCycle(2, 1);
    // The file's teacher T1 has the code AB as well. A reader that looked the code up in the open
    // list would hand back this object, which the pointer comparison in the first test would show.
    fOpenTeacher = Teacher("AB");
    // One linked file makes one slot, index 0. The path kept here is the one the tests pass to the
    // read.
    TeacherFileTDList->Add(new TTeacherFileTD(Write("Compared.tdf9", kCompared), "", "", 10, 1));
  }
  void TearDown() override {
    // Runs before the base fixture takes the model down, and also after a test that has released
    // its slots already, so a second release has to be harmless.
    FreeObjectsCompareTD();
    TModelTest::TearDown();
  }
  // Returns the full path. The local QFile closes as the function ends, which flushes the text, so
  // a reader opening the path afterwards finds all of it.
  QString Write(const QString& name, const QByteArray& text) {
    QFile file(fDir.filePath(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
    return file.fileName();
  }
  // Keeps the list's order, so comparing the result checks the number of records and their order
  // as well as the codes.
  static QStringList Codes(const TBaseNameList* list) {
    QStringList codes;
    for (const TBaseName* record : *list) codes << record->GetCode();
    return codes;
  }
  QTemporaryDir fDir;
  TTeacherTD* fOpenTeacher = nullptr;
};

TEST_F(CompareObjectsTD, ASlotHoldsTheFilesObjectsLinkedToEachOtherOnly) {
  CreateObjectsCompareTD();
  ASSERT_EQ(arrayCount, 1);
  ASSERT_TRUE(isObjectArrayDefinedTD);
  EXPECT_FALSE(isReadFileArrayTD[0]);
  // Building the fixture may have marked these lists as changed. Clearing the flags first means
  // that one found set later comes from reading or releasing the slot.
  for (TBaseNameList* list : std::initializer_list<TBaseNameList*>{TeacherTDList, ClassGroupTDList, FacultyTDList,
                                                                   MeetingTDList, RoomTDList})
    list->SetChanged(false);
  ASSERT_TRUE(ReadDataCompareTD(TeacherFileTDList->Item(0)->fFileName, true, 0));
  EXPECT_TRUE(isReadFileArrayTD[0]);

  const TTeacherTDList& teachers = *TeacherTDListCompareArray[0];
  // An assertion that stops the test, because the items at 0 and 1 are used from here on.
  ASSERT_EQ(Codes(&teachers), QStringList({"AB", "CD"}));
  TTeacherTD* ab = teachers.Item(0);
  EXPECT_NE(ab, fOpenTeacher);
  EXPECT_EQ(ab->fDaysUnavailable, 2);
  EXPECT_EQ(ab->fPeriodsUnavailable, 3);
  // The load copy: actual load as days unavailable, final load as periods unavailable.
  const TTeacherTDList& loads = *TeacherDOListCompareArray[0];
  ASSERT_EQ(Codes(&loads), QStringList({"AB", "CD"}));
  // T1 stores 2 days and 3 periods unavailable, but an actual load of 12 and a final load of 14.
  // The same two fields therefore hold different numbers in the two teacher lists, and mixing the
  // lists up would show.
  EXPECT_EQ(loads.Item(0)->fDaysUnavailable, 12);
  EXPECT_EQ(loads.Item(0)->fPeriodsUnavailable, 14);

  // Periods stop at the first on a day the open timetable lacks; sessions and duties on later ones go.
  EXPECT_EQ(PeriodTDListCompareArray[0]->Count(), 1);
  // S1 hangs on P1 and stays; S2 hangs on the dropped P3 and goes, taking duty Y2 with it. That
  // leaves Y1, whose teacher T2 is the second in the slot.
  EXPECT_EQ(YardDutySessionTDListCompareArray[0]->Count(), 1);
  ASSERT_EQ(YardDutyTDListCompareArray[0]->Count(), 1);
  EXPECT_EQ(YardDutyTDListCompareArray[0]->Items(0)->GetTeacher(), teachers.Item(1));

  // A duty of a teacher the file lacks keeps no teacher; the other has the slot's own.
  const TUnscheduledDutyTDList& duties = *UnscheduledDutyTDListCompareArray[0];
  ASSERT_EQ(duties.Count(), 2);
  // U1 names T9, which the file does not define, yet the duty itself is kept. Compare the class
  // groups below, where a missing roll class removes the whole record.
  EXPECT_EQ(TUnscheduledDutyTD::GetTeacher(duties.Item(0)), nullptr);
  EXPECT_EQ(TUnscheduledDutyTD::GetTeacher(duties.Item(1)), ab);
  const TMeetingTD* meeting = MeetingTDListCompareArray[0]->Item(0);
  // M1 is paired with T1 and T9 in the file; the pair with the unknown T9 adds nothing, so one
  // teacher remains.
  EXPECT_EQ(meeting->_ListTeachers.Count(), 1);
  EXPECT_TRUE(meeting->HasTeacher(ab));
  const TFacultyTD* faculty = FacultyTDListCompareArray[0]->Item(0);
  EXPECT_TRUE(faculty->ContainsTeacher(teachers.Item(1)));
  // The limits belong to the pairing of F1 with T2, not to the faculty, whose own load limit is
  // 2000.
  EXPECT_EQ(faculty->TeacherLoadMin(teachers.Item(1)), 100);
  EXPECT_EQ(faculty->TeacherLoadMax(teachers.Item(1)), 300);

  // The class group of a missing roll class and the one without courses are gone; the class list holds
  // the one class, linked to the slot's records.
  ASSERT_EQ(ClassGroupTDListCompareArray[0]->Count(), 1);
  const TClassListTD& classes = *ClassListTDCompareArray[0];
  ASSERT_EQ(classes.size(), 1);
  const TClassTD* c = classes[0];
  EXPECT_EQ(c->GetClassGroup(), ClassGroupTDListCompareArray[0]->Item(0));
  EXPECT_EQ(c->GetClassGroup()->GetRollClass(), RollClassTDListCompareArray[0]->Item(0));
  EXPECT_EQ(c->GetTeacher(), ab);
  EXPECT_EQ(c->GetRoom(), RoomTDListCompareArray[0]->Item(0));
  EXPECT_EQ(c->GetClassName(), ClassNameTDListCompareArray[0]->Item(0));
  // The faculty is reached through the class name, and must be the slot's own F1 rather than a
  // record of the open timetable.
  EXPECT_EQ(c->GetClassName()->fFaculty, faculty);
  EXPECT_EQ(c->fClassRow, 1);

  // Nothing of the open timetable changed.
  EXPECT_EQ(Codes(TeacherTDList), QStringList({"AB"}));
  EXPECT_EQ(ClassGroupTDList->Count(), 0);
  EXPECT_EQ(MeetingTDList->Count(), 0);
  const TBaseNameList* open[] = {TeacherTDList, ClassGroupTDList, FacultyTDList, MeetingTDList, RoomTDList};
  for (int k = 0; k < 5; ++k) EXPECT_FALSE(open[k]->fChanged) << "list " << k;

  // Reading the slot again holds the file once.
  ASSERT_TRUE(ReadDataCompareTD(TeacherFileTDList->Item(0)->fFileName, true, 0));
  EXPECT_EQ(TeacherDOListCompareArray[0]->Count(), 2);
  EXPECT_EQ(ClassListTDCompareArray[0]->size(), 1);
  EXPECT_EQ(MeetingTDListCompareArray[0]->Item(0)->_ListTeachers.Count(), 1);
  FreeObjectsCompareTD();
  EXPECT_FALSE(isObjectArrayDefinedTD);
  EXPECT_EQ(arrayCount, 0);
  // Checked once more because destroying the slot's objects, which are linked to each other, must
  // not mark the open lists either.
  for (int k = 0; k < 5; ++k) EXPECT_FALSE(open[k]->fChanged) << "list " << k;
}

TEST_F(CompareObjectsTD, AFileThatIsNoTimetableOrASlotNotMadeReadsNothing) {
  // Before the arrays exist, and beyond them.
  EXPECT_FALSE(ReadDataCompareTD(TeacherFileTDList->Item(0)->fFileName, true, 0));
  CreateObjectsCompareTD();
  // One linked file gives only index 0, so 1 is the first index outside the slots.
  EXPECT_FALSE(ReadDataCompareTD(TeacherFileTDList->Item(0)->fFileName, true, 1));
  // The text ends inside the root element's start tag, so it is not well-formed XML and the read
  // fails before any family is reached.
  const QString broken = Write("Broken.tdf9", "<?xml version=\"1.0\"?><TimetableDevelopmentData");
  // The answer has to be queued before the read, since the failure message is shown and answered
  // during that call.
  Responder().Answer(mrOk);
  EXPECT_FALSE(ReadDataCompareTD(broken, true, 0));
  EXPECT_TRUE(Responder().LastText().contains("Broken.tdf9")) << Responder().LastText().toStdString();
  EXPECT_FALSE(isReadFileArrayTD[0]);
  // The slot's list exists and is empty after the failed read, so it can be used without a null
  // check.
  EXPECT_EQ(TeacherTDListCompareArray[0]->Count(), 0);
  // A slot made for files linked later: a new set of arrays, every slot released.
  TeacherFileTDList->Add(new TTeacherFileTD(TeacherFileTDList->Item(0)->fFileName, "", "", 10, 2));
  CreateObjectsCompareTD();
  EXPECT_EQ(arrayCount, 2);
  EXPECT_TRUE(ReadDataCompareTD(TeacherFileTDList->Item(1)->fFileName, true, 1));
  // Reading into slot 1 leaves slot 0 marked unread, as each slot has its own flag.
  EXPECT_FALSE(isReadFileArrayTD[0]);
}

}  // namespace
