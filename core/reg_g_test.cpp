#include "core/reg_g.h"

#include <QFile>
#include <gtest/gtest.h>

#include "core/the_number.h"
#include "testing/test_environment.h"

namespace {

QString FolderWithIni(const QByteArray& bytes, const QString& name = QStringLiteral("NetFiles.Ini")) {
  const QString folder = TestEnvironment::NewTempFolder();
  QFile file(folder + '/' + name);
  EXPECT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
  return folder;
}

const TListNameFormat kTableKinds[] = {
    lfClassNameQV,     lfTeacherQV,       lfEmergencyTeacherQV,       lfRoomQV,           lfDayQV,
    lfPeriodQV,        lfYardDutyAreaQV,  lfYardDutySessionQV,        lfAbsenceReasonQV,  lfCancelReasonQV,
    lfRoomAvailabilityReasonQV,           lfStudentActivityQV,        lfMeetingQV,        lfUnscheduledDutyQV};

TEST(RegG, WithoutSettingsFileEveryFieldKeepsItsStartValue) {
  TRegG reg;
  reg.ReadIniFiles(TestEnvironment::NewTempFolder());
  EXPECT_EQ(reg.fNameFormatAllTasks, QString(14, '0'));
  for (TListNameFormat kind : kTableKinds) EXPECT_EQ(reg.GetNameFormatTask(kind, GRTeacherTimetable), 0);
  EXPECT_FALSE(reg.fShowRollClassCodeOnTT);
  EXPECT_FALSE(reg.fTeacherLoad);
  EXPECT_FALSE(reg.fPageOrientation);
  EXPECT_FALSE(reg.fTeacherFirstNameFull);
  EXPECT_TRUE(reg.fScale.isEmpty());
  EXPECT_TRUE(reg.fDataLocation.isEmpty());
  EXPECT_TRUE(reg.fDisplayTodaysClassLists);
  EXPECT_TRUE(reg.fDutiesAndLoadsOnPrintout);
  EXPECT_TRUE(reg.fShowCompositesAndClashes);
  EXPECT_EQ(reg.fListIndexInRollClass, -1);
}

TEST(RegG, AnEmptyFileGivesTheFileDefaults) {
  TRegG reg;
  reg.ReadIniFiles(FolderWithIni("[Other]\r\nx=1\r\n"));
  EXPECT_EQ(reg.fNameFormatAllTasks, QString(13, '0'));
  EXPECT_TRUE(reg.fShowRollClassCodeOnTT);
  EXPECT_TRUE(reg.fTeacherLoad);
  EXPECT_TRUE(reg.fPageOrientation);
  EXPECT_TRUE(reg.fTeacherFirstNameFull);
  EXPECT_EQ(reg.fScale, "Eighth");
  EXPECT_EQ(reg.ScaleInteger(), 8);
  EXPECT_EQ(reg.fStudentPerRow, 6);
  EXPECT_EQ(reg.fStudentFullMiddleName, 2);
  EXPECT_EQ(reg.fStudentFirstNameFirst, 1);
  EXPECT_EQ(reg.fTeacherFullMiddleName, 2);
  EXPECT_FALSE(reg.fMainFont.bold());
}

TEST(RegG, ReadsEveryKeyInAnyLetterCaseAndTheFirstOfRepeatedKeys) {
  const QString folder = FolderWithIni(
      "[qv display settings]\r\n"
      "name format teachers=1\r\n"
      "Name Format Teachers=2\r\n"
      "NAME FORMAT ROOMS=2\r\n"
      "Name Format Unscheduled Duties=1\r\n"
      "Roll Class on ITT=0\r\nTranspose=1\r\nTeacher Loads on TeacherTT=0\r\nTimetable Items One Row=1\r\n"
      "Student Code=1\r\nStudent BOS Code=1\r\nGender=1\r\nRoll Class Name=1\r\nYear Level=1\r\nHouse=1\r\n"
      "Home Group=1\r\nWeb Choices Set=1\r\nSpare Field 1=1\r\nSpare Field 2=1\r\nSpare Field 3=1\r\n"
      "Sort Student Index=2\r\nSchool Name=Hillcrest College\r\n"
      "Absence Reasons Bulletin=1\r\nCancellation Reasons Bulletin=1\r\nPeriod Loads Bulletin=1\r\n"
      "Room Availability Reasons Bulletin=1\r\nReplacement Teachers First Column Bulletin=1\r\n"
      "Sort Teachers Bulletin=1\r\nReplacement Notes Bulletin=1\r\nTeacher Load Bulletin=1\r\n"
      "Teacher Count Bulletin=1\r\nRoll Classes Bulletin=1\r\n"
      "Student Names Separate Columns=1\r\nStudent Emails=1\r\n"
      "[Student Teacher Names Format]\r\n"
      "SO Student Full Middle Name=0\r\nSO Student First Name First=0\r\nTD Teacher First Name First=1\r\n"
      "TD Teacher Full Middle Name=1\r\nTD Teacher First Name Full=0\r\nTD Teacher Salutation=1\r\n"
      "[Photo Settings]\r\nFolder=\\\\server\\photos\r\nPhoto Size=Half\r\nStudent per row=4\r\nColour=1\r\n"
      "Logo Image=logo.png\r\n"
      "[QV Default Print Fonts]\r\n"
      "Main Font Name=Courier\r\nMain Font Size=13\r\nMain Font Bold=1\r\nMain Font Italics=1\r\n"
      "Heading Font Bold=0\r\nHeading Font Italics=1\r\nPage Orientation=0\r\n"
      "[QV File Locations]\r\nProgram Location=/opt/corvelle\r\nData Location=/srv/published\r\n");
  TRegG reg;
  reg.ReadIniFiles(folder);
  EXPECT_EQ(reg.fNameFormatAllTasks, "0120000000001");
  EXPECT_EQ(reg.GetNameFormatTask(lfTeacherQV, GRTeachersFree), 1);
  EXPECT_EQ(reg.GetNameFormatTask(lfEmergencyTeacherQV, GRTeachersFree), 1);
  EXPECT_EQ(reg.GetNameFormatTask(lfRoomQV, GRTeachersFree), 2);
  EXPECT_EQ(reg.GetNameFormatTask(lfUnscheduledDutyQV, GRTeachersFree), 1);
  EXPECT_EQ(reg.GetNameFormatTask(lfStudentQV, GRTeachersFree), 0);
  EXPECT_FALSE(reg.fShowRollClassCodeOnTT);
  EXPECT_TRUE(reg.fShowTranspose);
  EXPECT_FALSE(reg.fTeacherLoad);
  EXPECT_TRUE(reg.fOneRowTT);
  for (TStudentDetail detail : {TStudentDetail::Code, TStudentDetail::BOSCode, TStudentDetail::Gender,
                                TStudentDetail::RollClass, TStudentDetail::YearLevel, TStudentDetail::House,
                                TStudentDetail::HomeGroup, TStudentDetail::WebChoices, TStudentDetail::SpareField1,
                                TStudentDetail::SpareField2, TStudentDetail::SpareField3})
    EXPECT_TRUE(reg.ShowStudentDetail(detail));
  EXPECT_EQ(reg.fSortStudentIndex, 2);
  EXPECT_EQ(reg.fSchoolName, "Hillcrest College");
  for (bool field : {reg.fShowAbsenceReasons, reg.fShowCancellationReasons, reg.fShowPeriodLoads,
                     reg.fShowRoomAvailabilityReason, reg.fReplacementTeachersFirstColumn, reg.fSortTeachers,
                     reg.fReplacementNotes, reg.fTeacherLoadBulletin, reg.fTeacherCount, reg.fRollClasses,
                     reg.fStudentNamesSeparateColumns, reg.fShowEmailaddress})
    EXPECT_TRUE(field);
  EXPECT_EQ(reg.fStudentFullMiddleName, 0);
  EXPECT_EQ(reg.fStudentFirstNameFirst, 0);
  EXPECT_TRUE(reg.fTeacherFirstNameFirst);
  EXPECT_EQ(reg.fTeacherFullMiddleName, 1);
  EXPECT_FALSE(reg.fTeacherFirstNameFull);
  EXPECT_TRUE(reg.fTeacherSalutation);
  EXPECT_EQ(reg.fPhotoLocation, "\\\\server\\photos");
  EXPECT_EQ(reg.ScaleInteger(), 2);
  EXPECT_EQ(reg.fStudentPerRow, 4);
  EXPECT_EQ(reg.fColorSpace, 1);
  EXPECT_EQ(reg.fLogoImage, "logo.png");
  EXPECT_EQ(reg.fMainFont.family(), "Courier");
  EXPECT_EQ(reg.fMainFont.pointSize(), 13);
  EXPECT_TRUE(reg.fMainFont.bold());
  EXPECT_TRUE(reg.fMainFont.italic());
  EXPECT_FALSE(reg.fHeadingFont.bold());
  EXPECT_TRUE(reg.fHeadingFont.italic());
  EXPECT_FALSE(reg.fPageOrientation);
  EXPECT_EQ(reg.fProgramLocation, "/opt/corvelle");
  EXPECT_EQ(reg.fDataLocation, "/srv/published");
}

TEST(RegG, ANameFormatOutsideTheThreeFormatsReadsCodeWithoutShiftingTheOthers) {
  TRegG reg;
  reg.ReadIniFiles(FolderWithIni("[QV Display Settings]\r\nName Format Classes=12\r\nName Format Teachers=-1\r\n"
                                 "Name Format Rooms=2\r\nName Format Days=x\r\n"));
  EXPECT_EQ(reg.fNameFormatAllTasks, "0020000000000");
  EXPECT_EQ(reg.GetNameFormatTask(lfRoomQV, GRRoomTimetables), 2);
}

TEST(RegG, PerTaskNameFormatsAndTheStringForAllTasks) {
  TRegG reg;
  reg.SetNameFormat(GRTeacherTimetable, QString(13, '2'));
  for (TListNameFormat kind : kTableKinds) {
    EXPECT_EQ(reg.GetNameFormatTask(kind, GRTeacherTimetable), 2);
    EXPECT_EQ(reg.GetNameFormatTask(kind, GRRoomTimetables), 0);
  }
  reg.SetNameFormat(GRTeacherTimetable, "1");
  EXPECT_EQ(reg.GetNameFormatTask(lfClassNameQV, GRTeacherTimetable), 1);
  EXPECT_EQ(reg.GetNameFormatTask(lfTeacherQV, GRTeacherTimetable), 0);  // beyond the end of the string
  reg.SetNameFormatAllTasks("0100000000000");
  EXPECT_TRUE(reg.DictionaryNameFormat.isEmpty());
  EXPECT_EQ(reg.GetNameFormatTask(lfTeacherQV, GRTeacherTimetable), 1);
}

TEST(RegG, OwnsTheSortDictionaryOnlyWhenItMadeIt) {
  ASSERT_EQ(ListSortDictionary, nullptr);
  {
    TRegG reg;
    ASSERT_NE(ListSortDictionary, nullptr);
    EXPECT_FALSE(GetSort(lsTeacherQV));
    SetSort(true, lsTeacherQV);
    EXPECT_TRUE(GetSort(lsTeacherQV));
    SetSort(false, lsTeacherQV);
    EXPECT_FALSE(GetSort(lsTeacherQV));
  }
  EXPECT_EQ(ListSortDictionary, nullptr);
  auto* stored = new QMap<TListSort, bool>;
  ListSortDictionary = stored;
  { TRegG reg; }
  EXPECT_EQ(ListSortDictionary, stored);
  delete stored;
  ListSortDictionary = nullptr;
}

}  // namespace
