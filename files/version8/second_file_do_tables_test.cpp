#include "files/version8/second_file_do_tables.h"

#include <gtest/gtest.h>

#include "daily/model/reason_do.h"
#include "files/version8/table_records_fixture_test.h"
#include "files/xml/daily/daily_mapper.h"
#include "files/xml/daily/sample_daily_fixture_test.h"
#include "platform/system_info.h"

namespace {

using namespace DailyXML;

class SecondFileDailyTables : public TSampleDailyTest {};

TEST_F(SecondFileDailyTables, TheSampleGivesItsReferenceListsPeopleActivitiesAndDates) {
  EXPECT_EQ(Records(*ReadDOTimetableDays(), {"Name", "Code"}).mid(0, 2),
            QList<QVariantList>({{"Monday", "Mon"}, {"Tuesday", "Tue"}}));
  EXPECT_EQ(ReadDOTimetableDays()->RecordCount(), 5);
  EXPECT_EQ(Records(*ReadDOTeacherAbsenceReasons(), {"Code", "Name", "Counted", "TeacherAbsenceReasonID"}),
            QList<QVariantList>({{"SL", "Sick leave", true, "{0000D001-0000-4000-8000-000000000001}"},
                                 {"PD", "Professional development", false, "{0000D001-0000-4000-8000-000000000002}"}}));
  EXPECT_EQ(Records(*ReadDOLessonCancelReasons(), {"Code", "Name", "CancelReasonID"}),
            QList<QVariantList>({{"EXC", "Excursion", "{0000D002-0000-4000-8000-000000000001}"}}));
  EXPECT_EQ(ReadDORoomAvailabilityReasons()->RecordCount(), 1);
  EXPECT_EQ(Records(*ReadDOEmergencyTeachers(), {"Title", "First Name", "Last Name", "Code", "Priority", "Notes"}),
            QList<QVariantList>({{"Ms", "Erin", "Relief", "EM1", 1, ""}, {"Ms", "Evan", "Cover", "EM2", 1, ""}}));
  EXPECT_EQ(Records(*ReadDOTeacherActivities(), {"Name", "Code", "Absence Reason"}),
            QList<QVariantList>({{"Camp", "CAMP", "Professional development"}}));
  EXPECT_EQ(ReadDOStudentActivities()->RecordCount(), 0);
  const auto dates = ReadDODates();
  EXPECT_EQ(dates->RecordCount(), DODataModelMapper().GetDateMapper().Count());
  EXPECT_EQ(Records(*dates, {"Date", "Date Description", "Day Code"}).first(),
            QVariantList({double(Day(1, 5)), "05/01/2026", "Mon"}));
  const QString format = Platform::ShortDateFormat();
  EXPECT_EQ(ReadDOSettingsStartAndFinishDate(fFile),
            QStringList({QDate(2026, 1, 5).toString(format), QDate(2026, 5, 5).toString(format)}));
  EXPECT_EQ(ReadDOSettingsStartAndFinishDate(fRoot.filePath("none.dof9")), QStringList({"", ""}));
  EXPECT_EQ(CompareFileDO(), nullptr);
}

TEST_F(SecondFileDailyTables, AStudentActivityWhoseCancellationReasonIsGoneKeepsItsOtherColumns) {
  const auto add = [](const QString& AId, const QString& ACancel) {
    const IXMLCalendarActivities_CalendarActivity a = DODataModelMapper().AddCalendarActivity(AId);
    a.Set_ActivityType(1);
    a.Set_Code("EXCURSIONTOTHEZOO");
    a.Set_Name("Zoo");
    a.Set_AbsenceReasonID("{0000D001-0000-4000-8000-000000000001}");
    a.Set_LessonCancelReasonID(ACancel);
    a.Set_RoomAvailabilityReasonID("{gone}");
    a.Set_CancelMRCGs(true);
    a.Set_CancelComposites(false);
  };
  add("A1", "{0000D002-0000-4000-8000-000000000001}");
  add("A2", "{0000D002-0000-4000-8000-000000000009}");
  EXPECT_EQ(Records(*ReadDOStudentActivities(), {"Name", "Code", "Absence Reason", "Cancellation Reason",
                                                 "Cancel MRCGs", "Cancel Composites", "Room Availability Reason",
                                                 "CalendarActivityID"}),
            QList<QVariantList>({{"Zoo", "EXCURSIONTOTHEZ", "Sick leave", "Excursion", true, false, "", "A1"},
                                 {"Zoo", "EXCURSIONTOTHEZ", "Sick leave", "", QVariant(), QVariant(), "", "A2"}}));
  EXPECT_EQ(ReadDOTeacherActivities()->RecordCount(), 1);  // the camp alone
}

TEST_F(SecondFileDailyTables, NoDailyFileGivesEmptyTables) {
  fDODataModelMapper.reset();
  for (auto read : {ReadDOTimetableDays, ReadDOTeacherAbsenceReasons, ReadDOLessonCancelReasons,
                    ReadDORoomAvailabilityReasons, ReadDOUnsupervisedClasses, ReadDOTeacherDetails,
                    ReadDOEmergencyTeachers, ReadDOTeacherActivities, ReadDOStudentActivities, ReadDODates})
    EXPECT_EQ(read()->RecordCount(), 0);
  EXPECT_EQ(ReadDOEmergencyTeachers()->FieldName(18), "EmergencyTeacherID");
}

}  // namespace
