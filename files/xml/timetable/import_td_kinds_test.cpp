// The sample school's period details, and the other timetable kinds of plain records and links, imported
// from a linked table: rows marked new, changed and the same, the marked rows applied, refused imports
// leaving the file as it was, and the saved file read again.
#include <QComboBox>
#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QLabel>

#include "core/messages.h"
#include "exchange/export/wizard_frame.h"
#include "exchange/import/import_compare.h"
#include "exchange/import/import_fields.h"
#include "exchange/import/import_readers.h"
#include "exchange/import/import_td_basic.h"
#include "exchange/import/import_unit.h"
#include "exchange/import/wizard_import_form.h"
#include "files/xml/xml_test_files.h"
#include "files/xml/timetable/sample_task_fixture_test.h"
#include "platform/client_data_set.h"
#include "testing/import_state_for_tests.h"
#include "testing/import_wizard_for_tests.h"
#include "testing/scripted_responder.h"
#include "ui/frame/button_sets.h"
#include "ui/frame/task_routines.h"
#include "exchange/import/import_td_duties.h"
#include "exchange/import/import_td_links.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/day_td.h"
#include "timetable/model/faculty_td.h"
#include "timetable/model/meeting_td.h"
#include "timetable/model/period_records_td.h"
#include "timetable/model/teacher_td.h"
#include "timetable/model/yard_duty_session_td.h"
#include "timetable/model/yard_duty_td.h"
#include "timetable/model/period_td.h"

using namespace ImportUnit;

namespace {

// Day numbers start at 1 and list positions at 0, hence the subtraction; ADayNo has to be an
// existing day. Gives nullptr when the day has no period of that number. The tests call it anew
// after each import or reopening and keep no period pointer across them.
TPeriodTD* Period(int ADayNo, int APeriodNo) {
  for (TBaseName* item : *PeriodTDList) {
    auto* period = static_cast<TPeriodTD*>(item);
    if (period->GetDay() == DayTDList->Item(ADayNo - 1) && period->GetPeriodNo() == APeriodNo) return period;
  }
  return nullptr;
}

}  // namespace

// Tests of this class put rows in a table, compare them, check the mark of each row, run the
// import functions and look at the timetable, mostly once in memory and once after saving and
// reopening. The import's globals are reset after each test.
class ImportTDKinds : public TSampleTaskTest {
protected:
  void TearDown() override {
    ResetImportStateForTests();
    TSampleTaskTest::TearDown();
  }
  // Compares the rows for that kind, field n linked to the column at n in the links (none for "").
  void CompareRows(TInfoType AType, const QStringList& ALinks, const QList<QStringList>& ARows) {
    // An unlinked field still needs a column so that the values of a row keep their places. With
    // kPeriodLinks, position 5 is empty and becomes the column "Unused5", while its field name
    // stays empty.
    QStringList columns;
    for (int n = 0; n < ALinks.size(); ++n) columns += ALinks[n].isEmpty() ? "Unused" + QString::number(n) : ALinks[n];
    ADOTableWiz = std::make_unique<TClientDataSet>(columns);
    for (const QStringList& row : ARows) {
      QVariantList values;
      for (const QString& value : row) values += value;
      ADOTableWiz->AppendRecord(values);
    }
    IfCDS = false;
    InfoType = AType;
    FileTypeImport = ftCSV;
    SetTTFieldNames();
    // Positions in the links count from 0 and field numbers from 1, so ALinks[0] names the column
    // of field 1. An empty string leaves the field without a column.
    for (int n = 0; n < ALinks.size(); ++n) TTFieldNames[n + 1] = ALinks[n];
    // A failed comparison leaves this helper and not the calling test, which goes on to check its
    // marks.
    ASSERT_TRUE(CompareFiles(true));
  }
};

// Day No, Period No, Period Name, Period Code, Period Load, Site Move, Doubles.
const QStringList kPeriodLinks{"Day", "Period", "Name", "Code", "Load", "", "Doubles"};

TEST_F(ImportTDKinds, PeriodDetailsAreKnownByTheirDayAndNumber) {
  // The rows below use day 0 and day 9 as days that do not exist, which holds for a timetable of
  // five days.
  ASSERT_EQ(DayTDList->Count(), 5);
  ASSERT_NE(Period(1, 3), nullptr);
  struct TRow {
    QStringList values;
    TRecordMark mark;
  };
  // In day and period order, as the comparison reads them.
  const TRow rows[] = {
    {{"0", "1", "Nothing", "X", "1.00", "", "false"}, TRecordMark::Same},  // no day 0: skipped
    {{"1", "1", "Period 1", "P1", "1.00", "", "false"}, TRecordMark::Same},
    {{"1", "2", "Period 2", "p2", "1.00", "", "true"}, TRecordMark::Changed},   // the code's case counts
    {{"1", "3", "Period 3", "P3", "0.50", "", "false"}, TRecordMark::Changed},  // another load
    {{"1", "7", "Period 7", "P7", "0.75", "", "true"}, TRecordMark::New},
    {{"9", "1", "Nothing", "X", "1.00", "", "false"}, TRecordMark::Same},  // beyond the days: skipped
  };
  // The values go to the table and the marks stay behind as the expected result, so each row
  // stands beside its mark above.
  QList<QStringList> values;
  for (const TRow& row : rows) values += row.values;
  CompareRows(itPeriodDetailsTD, kPeriodLinks, values);
  // Marks count from 1, the array from 0. A skipped row was never marked and reads as Same, so
  // Same stands both for an equal record and for one that was passed over.
  for (int r = 0; r < int(std::size(rows)); ++r) EXPECT_EQ(RecordMarkOf(r + 1), rows[r].mark) << "row " << r + 1;
  EXPECT_EQ(NoRecordsNew, 1);
  EXPECT_EQ(NoRecordsChanged, 2);
  // Period details can be changed and added by an import, but the wizard does not offer to delete
  // the ones missing from the source.
  EXPECT_FALSE(DeleteButtonOffered());

  const int count = PeriodTDList->Count();
  // Saving and earlier steps may leave the flag either way, so it is cleared to show that the
  // import sets it.
  Project->SetDataHasChanged(false);
  ASSERT_TRUE(ImportChangesPeriodDetailsTD());
  EXPECT_EQ(Period(1, 2)->GetCode(), "p2");
  // Loads are held in hundredths: "0.50" becomes 50, and "0.75" for the new period becomes 75.
  EXPECT_EQ(Period(1, 3)->GetLoad(), 50);
  EXPECT_EQ(Period(1, 3)->GetName(), "Period 3");
  ASSERT_TRUE(ImportNewPeriodDetailsTD());
  // One period more: the rows for day 0 and day 9 were skipped and added nothing.
  EXPECT_EQ(PeriodTDList->Count(), count + 1);
  ASSERT_NE(Period(1, 7), nullptr);
  EXPECT_EQ(Period(1, 7)->GetCode(), "P7");
  EXPECT_EQ(Period(1, 7)->GetLoad(), 75);
  EXPECT_TRUE(Period(1, 7)->GetDoubles());
  EXPECT_TRUE(Project->GetDataHasChanged());
  ASSERT_TRUE(SaveAndReopen());
  EXPECT_EQ(PeriodTDList->Count(), count + 1);
  ASSERT_NE(Period(1, 7), nullptr);
  EXPECT_EQ(Period(1, 7)->GetName(), "Period 7");
  EXPECT_EQ(Period(1, 3)->GetLoad(), 50);
}

// Day 2, period 8 comes twice. The comparison looks at the file only, so it marks the three rows
// as new; the repeat is found by the import itself, before it adds anything. Period 7 is sound and
// comes first, yet it is not added either.
TEST_F(ImportTDKinds, NewPeriodsAreRefusedWholeWhenOneIsRepeated) {
  CompareRows(itPeriodDetailsTD, kPeriodLinks,
              {{"2", "7", "Period 7", "P7", "1.00", "", "false"}, {"2", "8", "Period 8", "P8", "1.00", "", "false"},
               {"2", "8", "Again", "P8", "1.00", "", "false"}});
  ASSERT_EQ(NoRecordsNew, 3);
  const int count = PeriodTDList->Count();
  Project->SetDataHasChanged(false);
  // Queued beforehand, since the refusal shows its message during the import call. The text names
  // the repeated day and period.
  Responder().Answer(mrOk);
  EXPECT_FALSE(ImportNewPeriodDetailsTD());
  EXPECT_TRUE(Responder().LastText().contains("day 2, period 8")) << Responder().LastText().toStdString();
  EXPECT_EQ(PeriodTDList->Count(), count);
  EXPECT_FALSE(Project->GetDataHasChanged());
}

namespace {

// A source row with the mark it should get, shared by the tests that follow.
struct TRow {
  QStringList values;
  TRecordMark mark;
};
using TLinkRow = TRow;

}  // namespace

// A link has nothing in it that could differ, so a row is either new or not marked and the changed
// count stays 0. Four kinds of link are run on one timetable, then saved together and checked
// again after reopening.
TEST_F(ImportTDKinds, LinksAreNewWhenBothRecordsExistAndAreNotLinkedYet) {
  auto* sci = static_cast<TFacultyTD*>(FacultyTDList->ObjectFromCode("SCI"));
  auto* hum = static_cast<TFacultyTD*>(FacultyTDList->ObjectFromCode("HUM"));
  // Looks the teacher up at each call, so it stays usable after the file has been reopened.
  auto teacher = [](const QString& ACode) { return static_cast<TTeacherTD*>(TeacherTDList->ObjectFromCode(ACode)); };
  ASSERT_TRUE(sci && hum && teacher("T1") && teacher("T3"));
  ASSERT_TRUE(sci->_ListTeachers.Contains(teacher("T1")));
  // The sample's teachers are in both faculties: two of the links are taken away, to be imported again.
  sci->DeleteTeacher(teacher("T2"));
  hum->DeleteTeacher(teacher("T3"));
  // Compares the rows of one kind, checks each mark, derives the expected number of new rows from
  // the marks and then runs the import given as a function.
  auto run = [&](TInfoType AKind, const QStringList& ALinks, const QList<TLinkRow>& ARows, bool (*AImport)()) {
    QList<QStringList> values;
    for (const TLinkRow& row : ARows) values += row.values;
    CompareRows(AKind, ALinks, values);
    int marked = 0;
    for (int r = 0; r < ARows.size(); ++r) {
      EXPECT_EQ(RecordMarkOf(r + 1), ARows[r].mark) << InfoTypeCaption(AKind).toStdString() << " row " << r + 1;
      marked += ARows[r].mark == TRecordMark::New;
    }
    EXPECT_EQ(NoRecordsNew, marked);
    EXPECT_EQ(NoRecordsChanged, 0);
    EXPECT_TRUE(AImport());
  };

  // T1 is linked already. NOFAC and T99 do not exist, so there is no pair of records to link and
  // those rows stay unmarked. The other two restore the links taken away above.
  run(itFacultyTeachersTD, {"Faculty", "Teacher"},
      {{{"SCI", "T1"}, TRecordMark::Same},
       {{"Science", "T2"}, TRecordMark::New},  // the faculty by its name
       {{"hum", "t3"}, TRecordMark::New},      // codes case aside
       {{"NOFAC", "T2"}, TRecordMark::Same},
       {{"HUM", "T99"}, TRecordMark::Same}},
      ImportNewFacultyTeachersTD);
  EXPECT_TRUE(sci->_ListTeachers.Contains(teacher("T2")));
  EXPECT_TRUE(hum->_ListTeachers.Contains(teacher("T3")));

  auto* staff = static_cast<TMeetingTD*>(MeetingTDList->ObjectFromCode("STAFF"));
  ASSERT_NE(staff, nullptr);
  QString member, outsider;
  // Each teacher's code goes into one of the two strings, so the last member and the last
  // non-member of the meeting remain. The assertion after the loop makes sure that the sample has
  // one of each.
  for (TBaseName* item : *TeacherTDList)
    (staff->HasTeacher(static_cast<TTeacherTD*>(item)) ? member : outsider) = item->GetCode();
  ASSERT_FALSE(member.isEmpty() || outsider.isEmpty());
  run(itMeetingTeachersTD, {"Meeting", "Teacher"},
      {{{"STAFF", member}, TRecordMark::Same}, {{"Staff meeting", outsider}, TRecordMark::New}},
      ImportNewMeetingTeachersTD);
  EXPECT_TRUE(staff->HasTeacher(teacher(outsider)));

  // Looks class names up with case counting, in line with the comparison: "7sci" is no class at
  // all, and its row stays unmarked.
  auto className = [](const QString& ACode) {
    return static_cast<TClassNameTD*>(ClassNameTDList->ObjectFromCodeCaseSensitive(ACode));
  };
  ASSERT_TRUE(className("7MAT") && className("7SCI"));
  // Gives both classes a known faculty, so that the marks do not depend on the sample. 7MAT starts
  // in HUM and is moved by the import, since a class name has one faculty.
  className("7MAT")->SetFaculty(hum);
  className("7SCI")->SetFaculty(sci);
  run(itFacultyClassesTD, {"Faculty", "Class"},
      {{{"SCI", "7MAT"}, TRecordMark::New},  // another faculty
       {{"SCI", "7SCI"}, TRecordMark::Same},
       {{"HUM", "7sci"}, TRecordMark::Same}},  // the class code's case counts
      ImportNewFacultyClassesTD);
  EXPECT_EQ(className("7MAT")->GetFaculty(), sci);
  EXPECT_EQ(className("7SCI")->GetFaculty(), sci);

  // A faculty of no group joins the group; one of another group stays there.
  ASSERT_TRUE(AddFacultyTD("Arts", "ART", QString(), 0, 0));
  auto* art = static_cast<TFacultyTD*>(FacultyTDList->ObjectFromCode("ART"));
  // A second, empty group. HUM belongs to ACAD, so a row that links it to this group tries to take
  // a faculty from another group.
  auto* other = new TFacultyGroupTD("Other", 0, QString(), "OTH");
  FacultyGroupTDList->Add(other);
  auto* academic = static_cast<TFacultyGroupTD*>(FacultyGroupTDList->ObjectFromCode("ACAD"));
  ASSERT_TRUE(art && academic && academic->_ListFaculties.Contains(hum));
  // The row for OTH and HUM is marked new because that link does not exist, and it counts as such,
  // but the import leaves HUM where it is. A class name, by contrast, does move to the imported
  // faculty.
  run(itFacultyGroupFacultiesTD, {"Group", "Faculty"},
      {{{"ACAD", "SCI"}, TRecordMark::Same}, {{"Academic", "ART"}, TRecordMark::New}, {{"OTH", "HUM"}, TRecordMark::New}},
      ImportNewFacultyGroupFacultiesTD);
  EXPECT_TRUE(academic->_ListFaculties.Contains(art));
  EXPECT_EQ(art->GetFacultyGroup(), academic);
  EXPECT_EQ(hum->GetFacultyGroup(), academic);
  EXPECT_FALSE(other->_ListFaculties.Contains(hum));

  EXPECT_TRUE(Project->GetDataHasChanged());
  ASSERT_TRUE(SaveAndReopen());
  // Reopening reads the timetable again, so the faculties found before it must not be used any
  // more and are looked up anew. The codes kept in outsider remain valid.
  sci = static_cast<TFacultyTD*>(FacultyTDList->ObjectFromCode("SCI"));
  hum = static_cast<TFacultyTD*>(FacultyTDList->ObjectFromCode("HUM"));
  EXPECT_TRUE(sci->_ListTeachers.Contains(teacher("T2")));
  EXPECT_TRUE(hum->_ListTeachers.Contains(teacher("T3")));
  EXPECT_TRUE(static_cast<TMeetingTD*>(MeetingTDList->ObjectFromCode("STAFF"))->HasTeacher(teacher(outsider)));
  EXPECT_EQ(className("7MAT")->GetFaculty(), sci);
  EXPECT_EQ(static_cast<TFacultyTD*>(FacultyTDList->ObjectFromCode("ART"))->GetFacultyGroup(),
            FacultyGroupTDList->ObjectFromCode("ACAD"));
}

TEST_F(ImportTDKinds, TeacherUnavailabilitiesAreComparedByTeacherPeriodReasonAndType) {
  auto teacher = [](const QString& ACode) { return static_cast<TTeacherTD*>(TeacherTDList->ObjectFromCode(ACode)); };
  // The sample's own entries are removed so that the three added below are the whole starting
  // state.
  for (const char* code : {"T1", "T2", "T3"}) teacher(code)->GetListPeriodsUnavailable()->Clear();
  // The last argument is the not-at-school flag. False corresponds to type "U" in the rows and
  // true to "N"; the words "Not At School" are read like "N".
  teacher("T1")->ListPeriodsUnavailableAdd(Period(1, 1), "Meeting", false);
  teacher("T2")->ListPeriodsUnavailableAdd(Period(1, 2), "Not at school", true);
  teacher("T3")->ListPeriodsUnavailableAdd(Period(1, 3), "Sport", false);
  const TRow rows[] = {
    {{"T1", "1", "1", "Meeting", "U"}, TRecordMark::Same},
    {{"T2", "1", "2", "Not at school", "N"}, TRecordMark::Same},
    {{"T3", "1", "3", "Sport", "N"}, TRecordMark::Changed},  // now not at school
    {{"T1", "1", "1", "meeting", "U"}, TRecordMark::Changed},  // the reason's case counts
    {{"t1", "2", "1", "Course", "Not At School"}, TRecordMark::New},
    {{"T1", "9", "1", "Nowhere", "N"}, TRecordMark::New},  // no such period: adds nothing
    {{"T99", "1", "1", "Meeting", "U"}, TRecordMark::Same},  // no such teacher: not marked
  };
  QList<QStringList> values;
  for (const TRow& row : rows) values += row.values;
  CompareRows(itTeachersUnavailableTD, {"Teacher", "Day", "Period", "Reason", "Type"}, values);
  for (int r = 0; r < int(std::size(rows)); ++r) EXPECT_EQ(RecordMarkOf(r + 1), rows[r].mark) << "row " << r + 1;
  // The row for day 9 is counted as new although its period does not exist; the import finds no
  // period for it and adds nothing.
  EXPECT_EQ(NoRecordsNew, 2);
  EXPECT_EQ(NoRecordsChanged, 2);

  Project->SetDataHasChanged(false);
  ASSERT_TRUE(ImportChangesTeachersUnavailableTD());
  EXPECT_TRUE(teacher("T3")->PeriodUnavailableObjFromPeriod(Period(1, 3))->fNotAtSchool);
  // A reason in another case marks the row as changed, yet the import of changes takes over the
  // type and leaves the reason alone.
  EXPECT_EQ(teacher("T1")->PeriodUnavailableObjFromPeriod(Period(1, 1))->fReason, "Meeting");  // reasons stay
  ASSERT_TRUE(ImportNewTeachersUnavailableTD());
  // The entry that T1 had, plus the one for day 2, period 1.
  EXPECT_EQ(teacher("T1")->GetListPeriodsUnavailable()->Count(), 2);
  ASSERT_NE(teacher("T1")->PeriodUnavailableObjFromPeriod(Period(2, 1)), nullptr);
  EXPECT_TRUE(teacher("T1")->PeriodUnavailableObjFromPeriod(Period(2, 1))->fNotAtSchool);
  EXPECT_TRUE(Project->GetDataHasChanged());
  // A version-9 timetable holds the flag "Unavailable", false for not at school.
  ClearComparison();
  // Here the flag runs against fNotAtSchool. T2 has false and is not at school, as in the file, so
  // the row is the same. T3 has true, but the import above set it to not at school, so the row is
  // changed and the next import turns it back.
  UseFileTableForTests(itTeachersUnavailableTD, ftTDF9, {"Unavailable", "Teacher Code", "Day No", "Period No", "Reason"},
                       {{false, "T2", 1, 2, "Not at school"}, {true, "T3", 1, 3, "Sport"}});
  ASSERT_TRUE(CompareFiles(true));
  EXPECT_EQ(RecordMarkOf(1), TRecordMark::Same);
  EXPECT_EQ(RecordMarkOf(2), TRecordMark::Changed);
  ASSERT_TRUE(ImportChangesTeachersUnavailableTD());
  EXPECT_FALSE(teacher("T3")->PeriodUnavailableObjFromPeriod(Period(1, 3))->fNotAtSchool);
  EXPECT_TRUE(teacher("T2")->PeriodUnavailableObjFromPeriod(Period(1, 2))->fNotAtSchool);

  ASSERT_TRUE(SaveAndReopen());
  ASSERT_NE(teacher("T1")->PeriodUnavailableObjFromPeriod(Period(2, 1)), nullptr);
  EXPECT_EQ(teacher("T1")->PeriodUnavailableObjFromPeriod(Period(2, 1))->fReason, "Course");
  EXPECT_FALSE(teacher("T3")->PeriodUnavailableObjFromPeriod(Period(1, 3))->fNotAtSchool);
}

// Rows 1 and 2 both lead to the area Oval; the second differs in the case of its code and is the
// one applied. Areas are imported before the teachers' links, because a link to Canteen can be
// added only once that area exists.
TEST_F(ImportTDKinds, YardDutyAreasAreKnownByNameAndTeachersMadeUnavailableForThem) {
  ASSERT_EQ(YardDutyAreaTDList->Count(), 1);
  const TRow areaRows[] = {
    {{"Oval", "OV", "1"}, TRecordMark::Same},
    {{"oval", "ov", "1"}, TRecordMark::Changed},  // the name case aside, the code's case counting
    {{"Canteen", "", "1"}, TRecordMark::New},
    {{"", "X", "1"}, TRecordMark::Same},  // no name: skipped
  };
  QList<QStringList> values;
  for (const TRow& row : areaRows) values += row.values;
  CompareRows(itYardDutyAreasTD, {"Name", "Code", "Site"}, values);
  for (int r = 0; r < int(std::size(areaRows)); ++r)
    EXPECT_EQ(RecordMarkOf(r + 1), areaRows[r].mark) << "row " << r + 1;
  Project->SetDataHasChanged(false);
  ASSERT_TRUE(ImportChangesYardDutyAreasTD());
  // The code is taken over from the row, but the match was by name, so no second Oval appears.
  EXPECT_EQ(YardDutyAreaTDList->Item(0)->GetCode(), "ov");
  ASSERT_TRUE(ImportNewYardDutyAreasTD());
  ASSERT_EQ(YardDutyAreaTDList->Count(), 2);
  EXPECT_EQ(YardDutyAreaTDList->Item(1)->GetName(), "Canteen");
  EXPECT_FALSE(YardDutyAreaTDList->Item(1)->GetCode().isEmpty());  // made from the name

  auto teacher = [](const QString& ACode) { return static_cast<TTeacherTD*>(TeacherTDList->ObjectFromCode(ACode)); };
  // Starts T1 without such areas, so that the count below comes from the import.
  teacher("T1")->_ListUnavailableYardDutyAreas.Clear();
  CompareRows(itTeachersUnavailableYardAreasTD, {"Area", "Teacher"},
              {{"Canteen", "T1"}, {"Nowhere", "T1"}, {"Oval", "T99"}});
  // An unknown area still leaves the row marked as new, while an unknown teacher leaves it
  // unmarked. Of the three rows the first alone adds a link.
  EXPECT_EQ(RecordMarkOf(1), TRecordMark::New);
  EXPECT_EQ(RecordMarkOf(2), TRecordMark::New);  // no such area: new, and adds nothing
  EXPECT_EQ(RecordMarkOf(3), TRecordMark::Same);
  ASSERT_TRUE(ImportNewTeachersUnavailableYardAreasTD());
  EXPECT_EQ(teacher("T1")->_ListUnavailableYardDutyAreas.Count(), 1);
  EXPECT_TRUE(Project->GetDataHasChanged());
  ASSERT_TRUE(SaveAndReopen());
  ASSERT_EQ(YardDutyAreaTDList->Count(), 2);
  EXPECT_EQ(YardDutyAreaTDList->Item(0)->GetCode(), "ov");
  ASSERT_EQ(teacher("T1")->_ListUnavailableYardDutyAreas.Count(), 1);
  // After reopening, the link has to lead to the area that was itself imported in this test.
  EXPECT_EQ(teacher("T1")->_ListUnavailableYardDutyAreas.Items(0)->GetName(), "Canteen");
}

// "Canteen" and "canteen" are one name although their codes differ. The comparison marks both as
// new, as neither is in the file, and the import then refuses the three rows together, the sound
// Gate included.
TEST_F(ImportTDKinds, NewYardDutyAreasAreRefusedWholeWhenANameRepeats) {
  CompareRows(itYardDutyAreasTD, {"Name", "Code", "Site"}, {{"Canteen", "CA", "1"}, {"Gate", "GA", "1"},
                                                           {"canteen", "C2", "1"}});
  ASSERT_EQ(NoRecordsNew, 3);
  Project->SetDataHasChanged(false);
  Responder().Answer(mrOk);
  EXPECT_FALSE(ImportNewYardDutyAreasTD());
  EXPECT_TRUE(Responder().LastText().contains("canteen"));
  EXPECT_EQ(YardDutyAreaTDList->Count(), 1);
  EXPECT_FALSE(Project->GetDataHasChanged());
}

namespace {

// The column order of the table; the values built by Duty must follow it one for one.
const QStringList kDutyFields{"Day No",       "Period No",    "Load Fraction", "Teacher Code", "Precedes", "Session No",
                              "Session Name", "Session Code", "Area Name",     "Area Code",    "Unavailable"};

// A yard-duty record of a version-9 timetable: day, period, load, teacher, session name, area name and
// code, and the unavailable flag; the session is number 1 after the period.
QVariantList Duty(int ADay, int APeriod, const QVariant& ALoad, const QString& ATeacher, const QString& AName,
                  const QString& AAreaName, const QString& AAreaCode, bool AUnavailable = false) {
  // Precedes is false, the session number 1 and the session code "Recess" in each record, so the
  // tests vary the other fields. The load is a QVariant so that a null one can stand for a record
  // without a load.
  return {ADay, APeriod, ALoad, ATeacher, false, 1, AName, "Recess", AAreaName, AAreaCode, AUnavailable};
}

// Finds the first duty whose session belongs to that period, whatever its area, or nullptr. This
// is enough here because the tests use one area for each period they ask for.
TYardDutyTD* DutyAt(int ADayNo, int APeriodNo) {
  for (TYardDutyTD* duty : *YardDutyTDList)
    if (duty->GetYardDutySession()->GetPeriod() == Period(ADayNo, APeriodNo)) return duty;
  return nullptr;
}

}  // namespace

// The same kind of record is read in two ways. As a session its load counts and its teacher is
// ignored; as a teacher allocation it is the other way round. The second part builds on the duties
// that the first part imported.
TEST_F(ImportTDKinds, YardDutySessionsAndAllocationsAreKnownByPeriodSessionAndArea) {
  TYardDutyTD* recess = DutyAt(1, 3);
  ASSERT_NE(recess, nullptr);
  ASSERT_NE(recess->GetTeacher(), nullptr);
  // The load and teacher are read from the sample, so the rows are the same as or different from
  // the file by construction and not by fixed numbers.
  const int load = recess->GetLoad();
  const QString teacher = recess->GetTeacher()->GetCode();
  // A teacher who is certainly not the present one: T2, or T3 if T2 has the duty.
  const QString other = teacher == "T2" ? "T3" : "T2";
  const QVariant none;
  struct TDutyRow {
    QVariantList values;
    TRecordMark mark;
  };
  const TDutyRow sessions[] = {
    {Duty(1, 3, load, "T9", "Recess", "Oval", "OV"), TRecordMark::Same},  // the teacher is not compared
    {Duty(1, 3, load + 5, teacher, "Recess", "Oval", "OV"), TRecordMark::Changed},
    {Duty(1, 3, load, teacher, "Recess", "Gate", "OV"), TRecordMark::Same},  // code and name disagree: skipped
    {Duty(2, 3, 30, teacher, "Recess", "Oval", "OV"), TRecordMark::New},
    {Duty(2, 4, none, teacher, "Recess", "oval", "ov"), TRecordMark::New},  // no load: adds nothing
  };
  QList<QVariantList> records;
  for (const TDutyRow& row : sessions) records += row.values;
  UseFileTableForTests(itYardDutySessionsTD, ftTDF9, kDutyFields, records);
  ASSERT_TRUE(CompareFiles(true));
  for (int r = 0; r < int(std::size(sessions)); ++r)
    EXPECT_EQ(RecordMarkOf(r + 1), sessions[r].mark) << "session row " << r + 1;
  // Two rows are marked new, but the one without a load adds nothing, so the count below rises by
  // one.
  const int duties = YardDutyTDList->Count();
  Project->SetDataHasChanged(false);
  // With false the import takes over the load and leaves the teacher; the call with true further
  // down takes over the teacher and leaves the load, so the 99 in that row has no effect.
  ASSERT_TRUE(ImportChangesYardDutySessionTD(false));
  EXPECT_EQ(recess->GetLoad(), load + 5);
  EXPECT_EQ(recess->GetTeacher()->GetCode(), teacher);
  ASSERT_TRUE(ImportNewYardDutySessionTD());
  EXPECT_EQ(YardDutyTDList->Count(), duties + 1);
  ASSERT_NE(DutyAt(2, 3), nullptr);
  EXPECT_EQ(DutyAt(2, 3)->GetLoad(), 30);
  EXPECT_EQ(DutyAt(2, 3)->GetTeacher(), nullptr);  // new sessions never take a teacher
  EXPECT_EQ(DutyAt(2, 4), nullptr);
  EXPECT_TRUE(Project->GetDataHasChanged());

  // Marks of the first comparison must not be taken for those of the second table.
  ClearComparison();
  const TDutyRow allocations[] = {
    {Duty(1, 3, 99, other, "Recess", "Oval", "OV"), TRecordMark::Changed},  // the load is not compared
    {Duty(2, 3, 30, "", "Recess", "Oval", "OV"), TRecordMark::Same},
    {Duty(3, 3, 30, other, "Recess", "Oval", "OV"), TRecordMark::Same},  // no such duty: skipped
  };
  // The list is used again and has to be emptied, or the session rows would come first and shift
  // the row numbers.
  records.clear();
  for (const TDutyRow& row : allocations) records += row.values;
  UseFileTableForTests(itYardDutyTeacherAllocationsTD, ftTDF9, kDutyFields, records);
  ASSERT_TRUE(CompareFiles(true));
  for (int r = 0; r < int(std::size(allocations)); ++r)
    EXPECT_EQ(RecordMarkOf(r + 1), allocations[r].mark) << "allocation row " << r + 1;
  // The second allocation row has no teacher and meets the duty added above, which has none
  // either; that is why it is the same and nothing is assigned to it.
  ASSERT_TRUE(ImportChangesYardDutySessionTD(true));
  EXPECT_EQ(recess->GetTeacher()->GetCode(), other);
  EXPECT_EQ(recess->GetLoad(), load + 5);

  ASSERT_TRUE(SaveAndReopen());
  ASSERT_NE(DutyAt(2, 3), nullptr);
  EXPECT_EQ(DutyAt(2, 3)->GetLoad(), 30);
  EXPECT_EQ(DutyAt(1, 3)->GetLoad(), load + 5);
  EXPECT_EQ(DutyAt(1, 3)->GetTeacher()->GetCode(), other);
}

// Names and teacher unavailabilities are both tied to a session found by its period and number.
// The name rows are compared and the changed one applied; the new one, for a period without a
// session, is checked for its mark alone.
TEST_F(ImportTDKinds, YardDutySessionNamesAndTeacherUnavailabilitiesFollowTheirSessions) {
  UseFileTableForTests(itYardDutySessionNamesTD, ftTDF9, kDutyFields,
                       {Duty(1, 3, 25, "", "Recess", "Oval", "OV"), Duty(1, 3, 25, "", "Morning Recess", "Oval", "OV"),
                        Duty(1, 5, 25, "", "Lunch", "Oval", "OV")});
  ASSERT_TRUE(CompareFiles(true));
  EXPECT_EQ(RecordMarkOf(1), TRecordMark::Same);
  EXPECT_EQ(RecordMarkOf(2), TRecordMark::Changed);
  EXPECT_EQ(RecordMarkOf(3), TRecordMark::New);
  Project->SetDataHasChanged(false);
  ASSERT_TRUE(ImportChangesYardDutySessionNamesTD());
  const TYardDutySessionTD* session = DutyAt(1, 3)->GetYardDutySession();
  EXPECT_EQ(session->GetSessionName(), "Morning Recess");
  EXPECT_TRUE(Project->GetDataHasChanged());

  auto* t1 = static_cast<TTeacherTD*>(TeacherTDList->ObjectFromCode("T1"));
  // Empties T1's list so that the entry counted below is the imported one.
  t1->ListYardDutySessionsUnavailableDeleteAll();
  ClearComparison();
  // The session and area names are left empty: day, period and session number are enough to find
  // the session.
  UseFileTableForTests(itYardDutySessionsTeacherUnavailableTD, ftTDF9, kDutyFields,
                       {Duty(1, 3, 25, "T1", "", "", "", true), Duty(1, 5, 25, "T1", "", "", "", true),
                        Duty(1, 3, 25, "T99", "", "", "", true)});
  ASSERT_TRUE(CompareFiles(true));
  EXPECT_EQ(RecordMarkOf(1), TRecordMark::New);
  EXPECT_EQ(RecordMarkOf(2), TRecordMark::New);  // no such session: new, and adds nothing
  EXPECT_EQ(RecordMarkOf(3), TRecordMark::Same);
  ASSERT_TRUE(ImportNewTYardDutySessionTeachersUnavailableTD());
  ASSERT_EQ(t1->_ListYardDutySessionsUnavailable.Count(), 1);
  // In these records a true flag becomes fNotAtSchool true, the opposite of the flag in a
  // teacher's period unavailabilities.
  EXPECT_TRUE(t1->_ListYardDutySessionsUnavailable.Items(0)->fNotAtSchool);

  ClearComparison();
  // The same teacher and session with the flag reversed: the entry exists, so the row is changed
  // instead of new.
  UseFileTableForTests(itYardDutySessionsTeacherUnavailableTD, ftTDF9, kDutyFields,
                       {Duty(1, 3, 25, "T1", "", "", "", false)});
  ASSERT_TRUE(CompareFiles(true));
  EXPECT_EQ(RecordMarkOf(1), TRecordMark::Changed);
  ASSERT_TRUE(ImportChangesYardDutySessionTeachersUnavailableTD());
  EXPECT_FALSE(t1->_ListYardDutySessionsUnavailable.Items(0)->fNotAtSchool);

  ASSERT_TRUE(SaveAndReopen());
  EXPECT_EQ(DutyAt(1, 3)->GetYardDutySession()->GetSessionName(), "Morning Recess");
  // The earlier pointer belongs to the timetable before reopening, so T1 is looked up again.
  t1 = static_cast<TTeacherTD*>(TeacherTDList->ObjectFromCode("T1"));
  ASSERT_EQ(t1->_ListYardDutySessionsUnavailable.Count(), 1);
  EXPECT_FALSE(t1->_ListYardDutySessionsUnavailable.Items(0)->fNotAtSchool);
}

namespace {

// Another timetable file: the sample with its texts replaced, each at its first place.
QString OtherTimetable(const QList<QPair<QByteArray, QByteArray>>& AReplacements) {
  // The pairs are applied in turn to the text as it stands, so a later pair also sees what an
  // earlier one put in. A text occurring several times changes at its first place alone.
  QByteArray text = XMLTestFiles::Read(SourceTreeFile("testdata/timetable/sample.tdf9"));
  for (const auto& [from, to] : AReplacements) {
    const qsizetype at = text.indexOf(from);
    // A missing text fails the test, and the check below keeps the replacement from being made at
    // position -1.
    EXPECT_GE(at, 0) << from.toStdString();
    if (at >= 0) text.replace(at, from.size(), to);
  }
  const QString folder = TestEnvironment::NewTempFolder();
  XMLTestFiles::Write(folder, "Other.tdf9", text);
  return folder + "/Other.tdf9";
}

}  // namespace

// Reads whole version-9 files through the wizard's pages, where the base class hands rows straight
// to the comparison.
class ImportTDKindsWizard : public ImportTDKinds {
protected:
  // Runs the wizard from the teacher names task on that kind and version-9 file up to the comparison page,
  // checks its counts (new, changed, same), then imports the changes and the new records.
  void ImportThroughTheWizard(const QString& AKind, const QString& AFile, const QStringList& ACounts) {
    // The wizard is made here and released at the end, so a test calls this once and then saves
    // and reopens without it.
    CreateWizardF(nullptr);
    CreateWizardImportF(WizardF);
    BindTaskRoutine<TButtonRoutine>(QStringLiteral("WizardShow(wtTDImport, 0)"), [](int) { WizardShow(wtTDImport, 0); });
    Show(TITeacherNames);
    // The content before the import, compared at the end to show that the other timetable was read
    // and not written.
    const QByteArray bytes = XMLTestFiles::Read(AFile);
    QStringList texts;
    EXPECT_TRUE(ImportThroughWizardForTests(
      AKind, "Duzivaruz Aduvirerada V9 file (*.tdf9)", AFile,
      [&](TWizardImportF* form) {
        EXPECT_EQ((QStringList{form->lblNewCount->text(), form->lblChangedCount->text(), form->lblSameCount->text()}),
                  ACounts);
      },
      [this] { Click("Import"); }, texts));  // "&Import Data"
    // The message comes once for the changes and once more when there are new records to import.
    // Counts that begin with "0" give one message, and those that begin with "1" give two, so a
    // caller needs at least one changed record.
    EXPECT_EQ(texts.count("Import completed. Close Wizard?"), ACounts[0] != "0" ? 2 : 1);
    EXPECT_FALSE(texts.contains("No records were eligible for importing."));
    EXPECT_FALSE(WizardShowing());
    FreeWizardF();
    EXPECT_EQ(XMLTestFiles::Read(AFile), bytes);
  }
};

TEST_F(ImportTDKindsWizard, PeriodDetailsOfAnotherTimetableComeThroughTheWizard) {
  // Monday's second period with a new code; nothing new.
  const QString other = OtherTimetable({{"<Code>P2</Code>", "<Code>P2X</Code>"}});
  const int count = PeriodTDList->Count();
  ImportThroughTheWizard("Period Details", other, {"0", "1", QString::number(count - 1)});
  EXPECT_EQ(Period(1, 2)->GetCode(), "P2X");
  ASSERT_TRUE(SaveAndReopen());
  EXPECT_EQ(Period(1, 2)->GetCode(), "P2X");
  EXPECT_EQ(Period(2, 2)->GetCode(), "P2");
}

TEST_F(ImportTDKindsWizard, YardDutyAreasOfAnotherTimetableComeThroughTheWizard) {
  // The first pair changes the code of the sample's one area. The second adds another area
  // directly after the first closing tag. That gives one new, one changed and none the same.
  const QString other = OtherTimetable(
    {{"<Code>OV</Code>", "<Code>OX</Code>"},
     {"</YardDutyArea>", "</YardDutyArea><YardDutyArea><YardDutyAreaID>{0000000C-0000-4000-8000-000000000002}"
                         "</YardDutyAreaID><Code>CA</Code><Name>Canteen</Name><Site>1</Site></YardDutyArea>"}});
  ImportThroughTheWizard("Yard Duty Area Names", other, {"1", "1", "0"});
  ASSERT_EQ(YardDutyAreaTDList->Count(), 2);
  // The area kept its place in the list and took the new code, as it was matched by its name; the
  // added area follows it.
  EXPECT_EQ(YardDutyAreaTDList->Item(0)->GetCode(), "OX");
  EXPECT_EQ(YardDutyAreaTDList->Item(1)->GetCode(), "CA");
  ASSERT_TRUE(SaveAndReopen());
  ASSERT_EQ(YardDutyAreaTDList->Count(), 2);
  EXPECT_EQ(YardDutyAreaTDList->Item(1)->GetName(), "Canteen");
}
