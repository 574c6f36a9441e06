// The requirements task on the sample school: the home page's command writes the sheets from the data,
// equal to the golden files; they read back unchanged with their results; edited rows fail with their
// remarks; rows are added, copied, moved, saved and the file is removed to ".bak"; the Constraint Report
// links, tests and saves its constraints.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <map>

#include "timetable/model/adjacent_allocation_td.h"
#include "core/number_date_utils.h"
#include "files/requirements/requirement_files.h"
#include "files/xml/timetable/requirements_task_fixture_test.h"
#include "timetable/model/student_file_td.h"
#include "platform/grid/adv_string_grid.h"
#include "shell/home_page_commands.h"
#include "shell/td_file_commands.h"
#include "testing/scripted_responder.h"
#include "testing/source_files.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/faculty_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/misc_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/task_branches_td.h"
#include "timetable/model/teacher_td.h"
#include "timetable/model/yard_duty_td.h"
#include "timetable/requirements/constraint_report.h"
#include "timetable/requirements/requirement_sheet_routines.h"
#include "timetable/requirements/teachers_sheet.h"
#include "timetable/screens/ti_requirements_unit.h"
#include "ui/dialogs/select_item_form.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "ui/grid/list_methods.h"

namespace {

using TFields = std::map<int, QString>;

struct TRowCase {
  TFields fields;
  QString comment;
  TResultTypes result;
  QString remark;
};

class RequirementsTask : public TRequirementsTaskTest {
protected:
  static QByteArray Bytes(const QString& APath) {
    QFile file(APath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  static TTeacherTD* T(int AIndex) { return TeacherList()->Item(AIndex); }
  // The rows tested as a sheet read from its file would be.
  static void Test(int ASheet, const QList<TRowCase>& ACases) {
    S() = TRequirementSheet();
    S().theFileNo = ASheet;
    int n = 0;
    for (const TRowCase& c : ACases) {
      TRequireRow row;
      row.Require[0] = QString::number(++n);
      row.Require[1] = codeGenerate(ASheet, n);
      for (const auto& [field, value] : c.fields) row.Require[field] = value;
      row.RequireCommentMessage = c.comment;
      S().rows << row;
    }
    readTheRequirementFiles(false, true);
    for (int r = 1; r <= ACases.size(); ++r) {
      const TRowCase& c = ACases[r - 1];
      EXPECT_EQ(S().Row(r).RequireRemarksMessage.toStdString(), c.remark.toStdString()) << "row " << r;
      EXPECT_EQ(S().Row(r).RequireResult, c.result) << "row " << r << ": " << c.remark.toStdString();
    }
  }
};

TEST_F(RequirementsTask, TheHomePageCommandWritesTheSheetsOfTheData) {
  for (int sheet = 1; sheet <= RequirementSheetCount; ++sheet)
    EXPECT_FALSE(QFileInfo::exists(HomePageNeighbours.RequirementFileName(sheet))) << sheet;
  EXPECT_EQ(QFileInfo(HomePageNeighbours.RequirementFileName(2)).fileName(), "RRequsample.csv");
  HomePageNeighbours.CreateAllRequirementSheets();
  for (const char* name : {"CDRequsample.csv", "RRequsample.csv", "TRequsample.csv", "YRequsample.csv",
                           "FRequsample.csv", "PTRequsample.csv", "SRequsample.csv", "SubRequsample.csv",
                           "MRequsample.csv", "CRequsample.csv", "SCRequsample.csv", "MCRequsample.csv", "BCRequsample.csv",
                           "AdjARequsample.csv"}) {
    const QString written = QDir(QFileInfo(fFile).absolutePath()).filePath(name);
    EXPECT_EQ(Bytes(written), Bytes(SourceTreeFile(QString("testdata/timetable/requirements/") + name))) << name;
  }
  // The sheets still to come write nothing, nor do the composite classes and room usage sheets of a school
  // without composite classes or records.
  for (int sheet = 1; sheet <= RequirementSheetCount; ++sheet)
    EXPECT_EQ(QFileInfo::exists(HomePageNeighbours.RequirementFileName(sheet)),
              SheetRoutines(sheet) != nullptr && sheet != 13 && sheet != 15 && sheet != 16)
        << sheet;
  EXPECT_TRUE(PendingRequirementSheets().isEmpty());
}

TEST_F(RequirementsTask, CreatedSheetsReadBackUnchangedWithTheirResults) {
  ShowRequirements();
  ASSERT_EQ(S().theFileNo, 1);
  EXPECT_EQ(S().NoRequire(), 30);
  EXPECT_TRUE(S().hasItChanged());
  EXPECT_EQ(Asg()->Cells(1, 1), "1.0001");
  for (int r = 1; r <= S().NoRequire(); ++r) EXPECT_EQ(S().Row(r).RequireResult, Achieved) << r;
  EXPECT_EQ(S().Row(1).RequireCommentMessage, " ");

  Choose("Rooms");
  ASSERT_EQ(S().theFileNo, 2);
  EXPECT_EQ(S().NoRequire(), 6);
  EXPECT_TRUE(S().hasItChanged());
  EXPECT_EQ(Cell("Room Code", 1), "R1");
  EXPECT_EQ(Cell("Comment", 1), "");

  for (int r = 1; r <= 6; ++r) EXPECT_EQ(Cell("Result", r), "Achieved") << r;

  Choose("Meetings");
  ASSERT_EQ(S().NoRequire(), 1);
  EXPECT_EQ(Cell("Meeting Code", 1), "STAFF");
  EXPECT_TRUE(S().hasItChanged());
  EXPECT_EQ(Cell("Result", 1), "Achieved");
  EXPECT_EQ(Cell("Remarks", 1), "The meeting STAFF has been allocated on Mon P2.");
  ASSERT_TRUE(Type(Column("Teachers"), 1, "T1, T2"));
  Click("Refresh");
  EXPECT_EQ(Cell("Result", 1), "Data Incorrect");
  EXPECT_EQ(Cell("Remarks", 1), "There are 1 teacher(s) at meeting STAFF that are not listed.They are  T3.");

  Responder().Answer(mrNo);
  Choose("Year Levels");
  ASSERT_EQ(S().NoRequire(), 3);
  EXPECT_EQ(Cell("Roll Class codes at YL", 2), "8A, 8B");
  // The sample is fully allocated and its sheets agree with its data.
  for (int r = 1; r <= 3; ++r) EXPECT_EQ(Cell("Result", r), "Achieved") << r;
  Choose("Part-Time Teachers");
  ASSERT_EQ(S().NoRequire(), 1);
  EXPECT_EQ(Cell("Periods Unavailable", 1), "Fri P6");
  EXPECT_EQ(Cell("Result", 1), "Achieved");
}

TEST_F(RequirementsTask, EditedRowsFailWithTheirRemarks) {
  ShowRequirements();
  ASSERT_TRUE(Type(Column("Period Load"), 1, "1.5"));
  ASSERT_TRUE(Type(Column("Start Time"), 2, "09:00"));
  Click("Refresh");
  EXPECT_EQ(Cell("Result", 1), "Data Incorrect");
  EXPECT_EQ(Cell("Remarks", 1), "The loading value is not consistent. Fix before other fields can be tested.");
  EXPECT_EQ(Cell("Remarks", 2),
            "The Start-Time that is required (09:00) is different to the recorded one (09:35:00 AM). Fix before "
            "other fields can be tested.");
  EXPECT_FALSE(S().hasItChanged());

  Responder().Answer(mrNo);  // the edits of Cycle Details are not saved
  Choose("Rooms");
  EXPECT_EQ(Responder().LastText(), "Do you want to save the editions that have been made on the Cycle Details display?");
  ASSERT_TRUE(Type(Column("Room Name"), 1, "Hall"));
  ASSERT_TRUE(Type(Column("No. Seats"), 2, "x"));
  ASSERT_TRUE(Type(Column("Periods Unavailable"), 3, "Mon P1 - Mon P4, Zed"));
  Click("Refresh");
  EXPECT_EQ(Cell("Remarks", 1), "The Room name is not consistent with the Room code. Fix before other fields can be tested.");
  EXPECT_EQ(Cell("Remarks", 2), "No. Seats value must be a whole number.");
  EXPECT_EQ(Cell("Remarks", 3),
            "There are 4 required unavailable period(s) that are not recorded in the data. The first 3 are Mon P1 Mon "
            "P2 Mon P3 .");
  for (int r = 1; r <= 3; ++r) EXPECT_EQ(Cell("Result", r), "Data Incorrect") << r;

  // "App" in the comment approves a row that failed.
  ASSERT_TRUE(Type(Column("Comment"), 1, "Approved by the principal"));
  Click("Refresh");
  EXPECT_EQ(Cell("Result", 1), "Approved");
}

TEST_F(RequirementsTask, RowsAreCopiedAddedMovedSavedAndTheFileRemoved) {
  ShowRequirements();
  Choose("Rooms");
  Asg()->SetRow(1);
  Click("Copy");
  ASSERT_EQ(S().NoRequire(), 7);
  EXPECT_EQ(Cell("Code", 1), "2.0001");
  EXPECT_EQ(Cell("Code", 2), "2.0001/1");
  EXPECT_EQ(Cell("Room Code", 2), "R1");
  Click("Add");
  ASSERT_EQ(S().NoRequire(), 8);
  EXPECT_EQ(S().Row(8).Code(), "");
  Asg()->SetRow(2);
  Click("Down");
  EXPECT_EQ(Cell("Code", 3), "2.0001/1");
  EXPECT_FALSE(S().hasItChanged());
  Click("Save");
  EXPECT_TRUE(S().hasItChanged());
  const QString file = ReqFilePath(2);
  EXPECT_TRUE(Bytes(file).contains("\"2\",\"2.0001/1\",\"\",\"R1\",\"Room 1\""));  // field 0 moves with its row

  // The saved rows read back as they were saved.
  S().theFileNo = 0;
  Choose("Rooms");
  EXPECT_EQ(S().NoRequire(), 8);
  EXPECT_EQ(S().Row(3).Code(), "2.0001/1");

  Responder().Answer(mrOk);
  Click("File");
  EXPECT_EQ(Responder().LastText(),
            "The file RRequsample.csv is having its extension changed from \"csv\" to \"bak\" so that it can be retrieved.");
  EXPECT_FALSE(QFileInfo::exists(file));
  EXPECT_TRUE(QFileInfo::exists(file.chopped(3) + "bak"));
  EXPECT_EQ(S().NoRequire(), 0);
}

TEST_F(RequirementsTask, CreateUpdateKeepsUnchangedRowsAndAddsChangedRooms) {
  ShowRequirements();
  Choose("Rooms");
  RoomList()->Item(1)->SetSeats(40);
  Responder().Answer(mrYes);
  Responder().Answer(mrOk);
  Click("CreateUpdate");
  const QStringList texts = Responder().Texts();
  ASSERT_GE(texts.size(), 2);
  EXPECT_EQ(texts[texts.size() - 2],
            "The codes are all consecutive and unique. Do you want to update the current database details onto this "
            "display?");
  EXPECT_EQ(texts.last(),
            "There were 6 record(s) before updating. 1 of these was updated. The updating added 0 new record(s) onto "
            "this display.");
  ASSERT_EQ(S().NoRequire(), 6);
  EXPECT_EQ(S().Row(2).Code(), "2.0007");
  EXPECT_EQ(S().Row(2).Require[6], "40");
}

// A sheet whose rows were edited and copied, as the grid shows it: results, remarks and the Comment hint.
TEST_F(RequirementsTask, TheSheetOnScreenShowsResultsRemarksAndEditedRows) {
  ShowRequirements();
  Choose("Rooms");
  ASSERT_TRUE(Type(Column("Room Name"), 1, "Hall"));
  Asg()->SetRow(2);
  Click("Copy");
  ASSERT_TRUE(Type(Column("Comment"), 3, "Alt: the hall when the room is taken"));
  Click("Refresh");
  EXPECT_EQ(Cell("Result", 1), "Data Incorrect");
  EXPECT_EQ(Cell("Code", 3), "2.0002/1");
  EXPECT_EQ(Cell("Result", 3), "Alternative Used");
  EXPECT_TRUE(Asg()->HasComment(Column("Comment"), 0));
}

// A redraw shows the rows as last tested while nothing changed; a reported change of the data, or a change
// of task, tests them again.
TEST_F(RequirementsTask, ARedrawTestsTheRowsAgainAfterAChangeOfTheData) {
  ShowRequirements();
  Choose("Rooms");
  ASSERT_EQ(Cell("Result", 1), "Achieved");
  TRoomTD* room = nullptr;
  for (TRoomTD* r : RoomList()->Records())
    if (r->GetCode() == Cell("Room Code", 1)) room = r;
  ASSERT_TRUE(room);
  const QString seats = "The number of seats in the data for this room is " + QString::number(room->GetSeats() + 7) + ".";

  room->SetSeats(room->GetSeats() + 7);
  Project->SetDataHasChanged();
  MainListColRow();
  EXPECT_EQ(Cell("Result", 1).toStdString(), "Data Incorrect");
  EXPECT_EQ(Cell("Remarks", 1).toStdString(), seats.toStdString());

  room->SetSeats(room->GetSeats() - 7);
  Show(TIDayNames);
  Show(TIRequirements);
  Choose("Rooms");
  EXPECT_EQ(Cell("Result", 1).toStdString(), "Achieved");
  EXPECT_EQ(Cell("Remarks", 1).toStdString(), "");
}

TEST_F(RequirementsTask, TheCreatedTeachersAndFacultiesSheetsReadBackUnchanged) {
  ShowRequirements();
  Choose("Teachers");
  ASSERT_EQ(S().NoRequire(), TeacherList()->Count());
  EXPECT_TRUE(S().hasItChanged());
  // The sample's teachers carry loads within their proposed loads and yard-duty maxima: every row holds.
  for (int r = 1; r <= S().NoRequire(); ++r) {
    EXPECT_EQ(S().Row(r).RequireResult, Achieved) << r;
    EXPECT_EQ(S().Row(r).RequireRemarksMessage.toStdString(), "") << r;
  }
  // One row a member of a faculty: the eight teachers are in both.
  Choose("Faculties");
  ASSERT_EQ(S().NoRequire(), 16);
  EXPECT_TRUE(S().hasItChanged());
  EXPECT_EQ(Cell("Code", 1), "5.1");
  EXPECT_FALSE(PendingRequirementSheets().contains("Teachers [W2-27]"));
  EXPECT_FALSE(PendingRequirementSheets().contains("Faculties [W2-27]"));
}

TEST_F(RequirementsTask, TeacherRowsFailWithTheirRemarks) {
  const QString t1 = T(0)->NameListFormat();
  const QString branch = BranchLabelFromTaskTD(TIAllocationPeriodConstraints);
  const QString fix = " Fix before other fields can be tested.";
  const QString classLoad = DecimalWrite(T(0)->GetClassLoadFinal());
  const QString plainFinal = QString::number(double(T(0)->LoadFinal()) / 100.0);
  Test(3, {
              {{{3, ""}}, "App", DataIncorrect, "Entering Teacher codes is mandatory." + fix},
              {{{3, "t1"}}, "", DataIncorrect, "This Teacher code is not recorded." + fix},
              // A name part that differs is never closed, so "App" does not approve it.
              {{{3, "T1"}, {5, "Bob"}}, "App", DataIncorrect,
               "The required Teacher first name (Bob) is not consistent with the data (" + T(0)->GetFirstName() + ")." + fix},
              {{{3, "T1"}, {8, "1.5"}}, "", DataIncorrect,
               "The required Max. Total Load (1.5) is not consistent with the proposed load data (" +
                   QString::number(double(T(0)->GetLoadProposed()) / 100.0) + ")."},
              // No number reads as -1: the teaching load is exceeded.
              {{{3, "T1"}, {9, "x"}}, "", DataIncorrect,
               "The required Max. Teaching Load (x) for " + t1 + " has been exceeded and is " + classLoad + "."},
              {{{3, "T1"}, {9, "x"}}, "Approved", Approved,
               "The required Max. Teaching Load (x) for " + t1 + " has been exceeded and is " + classLoad + "."},
              {{{3, "T1"}, {14, "x"}}, "", DataIncorrect, "The value of x must be a whole number greater than 0. "},
              {{{3, "T1"}, {15, "7"}}, "", DataIncorrect,
               "The value of 7 is not equal to " + QString::number(GetMiscTD()->fConsecutivePeriods) +
                   " which is the value listed in " + branch + "."},
              {{{3, "T1"}, {16, "999"}}, "", DataIncorrect, "The required Min. Total Load (999) is greater than (" + plainFinal + ")."},
              // Two failures: the first remark stands and the second field is named.
              {{{3, "T1"}, {9, "x"}, {16, "999"}}, "", DataIncorrect,
               "The required Max. Teaching Load (x) for " + t1 + " has been exceeded and is " + classLoad +
                   ". There's 1 other incorrect data field(s) with the name(s) Min. Ld "},
              // Areas that name nothing stand for none, which agrees with a teacher without areas.
              {{{3, "T1"}, {12, "ZZ, OV-ZZ"}}, "", Achieved, ""},
              {{{3, "T1"}, {12, "OV"}}, "", DataIncorrect,
               "There are 1 unavailable Yard Duty Area(s) that are not recorded in the data. (OV)."},
          });
}

// Yard-duty area lists against a teacher's unavailable areas, with areas A1-A6 after the sample's OV.
TEST_F(RequirementsTask, YardDutyAreaListsReadCodesAndRanges) {
  QList<TYardDutyAreaTD*> areas;
  for (int i = 1; i <= 6; ++i) {
    areas << new TYardDutyAreaTD("Area " + QString::number(i), "A" + QString::number(i), QString(), 1,
                                 YardDutyAreaList()->Count() + 1);
    YardDutyAreaList()->Add(areas.last());
  }
  TTeacherTD* teacher = T(1);
  const struct {
    QList<int> own;  // indexes of the teacher's areas
    QString text;
    bool agrees;
    QString remark;
  } cases[] = {
      {{0, 1, 2, 3}, "A1, A2-A4", true, ""},
      {{0, 1, 2, 3}, "A4, A3, A2, A1", true, ""},
      {{}, "A4-A2, Q", true, ""},
      {{}, "A1-A6", false, "There are 4 unavailable Yard Duty Area(s) that are not recorded in the data. The first 3 are A1, A2, A3."},
      {{}, "A1 - A3", false, "There are 3 unavailable Yard Duty Area(s) that are not recorded in the data. (A1, A2, A3)."},
      {{0, 1, 2}, "A1", false, "There are 2 unavailable Yard Duty Area(s) that are not recorded in the data. (A2, A3)."},
      {{0}, "A2", false, "There are 1 unavailable Yard Duty Area(s) that are not recorded in the data. (A2)."},
  };
  S() = TRequirementSheet();
  S().theFileNo = 3;
  S().rows << TRequireRow();
  for (const auto& c : cases) {
    teacher->_ListUnavailableYardDutyAreas.Clear();
    for (int i : c.own) teacher->_ListUnavailableYardDutyAreas.Add(areas[i]);
    S().ClearFieldChecks(1);
    S().Row(1).RequireRemarksMessage.clear();
    EXPECT_EQ(UnavYDAreaWrong(S(), 1, c.text, false, teacher), c.agrees) << c.text.toStdString();
    EXPECT_EQ(S().Row(1).RequireResult, Achieved) << "nothing is written without write";
    UnavYDAreaWrong(S(), 1, c.text, true, teacher);
    EXPECT_EQ(S().Row(1).RequireRemarksMessage, c.remark) << c.text.toStdString();
  }
  teacher->_ListUnavailableYardDutyAreas.Clear();
}

// The Room(s) test on the sample, whose classes are all allocated: the first period of a barred room
// fails in the walk of the class's periods, and the walk of the timetable then only names the field.
TEST_F(RequirementsTask, TheRoomTestFindsBarredAndUnlistedRooms) {
  TTeacherTD* teacher = T(0);
  TClassTD* first = nullptr;
  TPeriodTD* at = nullptr;
  // The first period the teacher takes of its first class (an edit may give a period to another teacher).
  for (TClassTD* c : *ClassList()) {
    if (c->GetTeacher() != teacher) continue;
    for (const TPeriodAllocatedTD* allocated : c->GetClassGroup()->GetGroup()->_ListPeriodsAllocated)
      if (c->TeacherFromPeriod(allocated->GetPeriod()) == teacher) {
        first = c;
        at = allocated->GetPeriod();
        break;
      }
    if (first) break;
  }
  ASSERT_TRUE(first && at);
  TRoomTD* room = first->RoomFromPeriod(at);
  ASSERT_TRUE(room);
  QString other;
  for (TRoomTD* r : RoomList()->Records())
    if (r != room) other = r->GetCode();
  const QString t = teacher->NameListFormat();
  const QString c = TClassNameTD::NameListFormatOf(first->GetClassName());
  Test(3, {
              {{{3, "T1"}, {13, "~" + room->GetCode()}}, "", DataIncorrect,
               "The Teacher " + t + " is not to take a class in the room " + room->NameListFormat() + ". This teacher takes " +
                   c + " in that room on " + at->DayAndPeriodCode() +
                   " There's 1 other incorrect data field(s) with the name(s) Room(s) "},
              {{{3, "T1"}, {13, other}}, "", DataIncorrect,
               "The Teacher " + t + " is not taking a class in one of the listed rooms. This teacher takes " + c + " in " +
                   room->NameListFormat() + " on " + at->DayAndPeriodCode() +
                   " There's 1 other incorrect data field(s) with the name(s) Room(s) "},
              // The unknown code ends the walk of the classes; the timetable's walk then names the field.
              {{{3, "T1"}, {13, "R1, Q9"}}, "", DataIncorrect,
               "1 room code(s) are not recorded, they are:- Q9. There's 1 other incorrect data field(s) with the name(s) Room(s) "},
          });
  // Every room of the school is allowed.
  QStringList all;
  for (TRoomTD* r : RoomList()->Records()) all << r->GetCode();
  Test(3, {{{{3, "T1"}, {13, all.join(", ")}}, "", Achieved, ""}});
}

TEST_F(RequirementsTask, FacultyRowsFailWithTheirRemarks) {
  const QString fix = " Fix before other fields can be tested.";
  const QString t1 = T(0)->NameListFormat();
  const QString science = FacultyList()->Item(0)->NameListFormat();
  const QString humanities = FacultyList()->Item(1)->NameListFormat();
  FacultyList()->Item(1)->DeleteTeacher(T(0));  // the sample's T1 is in both faculties: out of HUM here
  Test(5, {
              {{{3, ""}}, "App", DataIncorrect, "Entering Faculty codes is mandatory." + fix},
              {{{3, "sci"}}, "", DataIncorrect, "This Faculty code (sci) is not recorded." + fix},
              {{{3, "SCI"}, {4, "Sci"}}, "", DataIncorrect, "The Faculty name (Sci) is not consistent (Science)." + fix},
              {{{3, "HUM"}, {5, "T1, TX"}}, "", DataIncorrect, "1 teacher code(s) are not recorded, they are:- TX."},
              // The lead-in's blank and the name's own.
              {{{3, "HUM"}, {5, "T1"}}, "", DataIncorrect,
               "There are 1 teacher(s) not at faculty " + humanities + " and are required to be. It is  " + t1 + "."},
              {{{3, "SCI"}, {5, "T1"}, {6, "x"}, {7, "Nil"}}, "", DataIncorrect,
               "The maximum load must be \"Nil\" or a number greater than or equal to zero. It can have up to two decimal "
               "places. There's 1 other incorrect data field(s) with the name(s) Min. Load "},
              {{{3, "SCI"}, {5, "T1"}, {6, "15"}}, "", DataIncorrect,
               "There are 1 teacher(s) that do not have the faculty " + science + " maximum load limit of 15. It is  " + t1 + "."},
              {{{3, "SCI"}, {5, "T1"}, {7, "5"}}, "", DataIncorrect,
               "There are 1 teacher(s) that do not have the faculty " + science + " minimum load limit of 5. It is  " + t1 + "."},
          });
}

// Each listed teacher's own classes of the faculty count toward its faculty load, once per group.
TEST_F(RequirementsTask, TheFacultyLoadCountsEveryListedTeachersClasses) {
  TFacultyTD* science = FacultyList()->Item(0);
  QList<TTeacherTD*> teaching;
  QHash<TTeacherTD*, int> loads;
  for (TClassTD* c : *ClassList())
    if (c->GetClassName()->GetFaculty() == science && c->GetTeacher()) {
      if (!teaching.contains(c->GetTeacher())) teaching << c->GetTeacher();
      loads[c->GetTeacher()] += c->GetClassGroup()->GetLoad() * c->GetClassGroup()->GetPeriods();
    }
  ASSERT_GE(teaching.size(), 2) << "the sample has two science teachers";
  QStringList codes;
  for (TTeacherTD* teacher : teaching) {
    science->AddTeacher(teacher);
    codes << teacher->GetCode();
  }
  // A maximum just under the second teacher's load names that teacher with its load.
  TTeacherTD* second = teaching[1];
  const int below = loads[second] - 100;
  for (TTeacherLoad* entry : science->_ListTeacherLoads)
    if (entry->GetLoadLimitMax() > 0) entry->SetLoadLimitMax(below);
  S() = TRequirementSheet();
  S().theFileNo = 5;
  S().rows << TRequireRow();
  S().Row(1).Require[3] = "SCI";
  S().Row(1).Require[5] = codes.join(", ");
  S().Row(1).Require[6] = DecimalWrite(below);
  readTheRequirementFiles(false, true);
  EXPECT_EQ(S().Row(1).RequireResult, DataIncorrect);
  EXPECT_TRUE(S().Row(1).RequireRemarksMessage.contains(second->NameListFormat() + " (" + DecimalWrite(loads[second]) + ")"))
      << S().Row(1).RequireRemarksMessage.toStdString();
}

// A Constraint Report linked from the Rooms and Teachers sheets, with bracketed constraints.
TEST_F(RequirementsTask, TheConstraintReportLinksTestsAndKeepsItsStoredValues) {
  HomePageNeighbours.CreateAllRequirementSheets();
  const QString report = ReqFilePath(kConstraintReportNo);
  {
    QFile file(report);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("\"No.\",\"Code\",\"Pri.\",\"Constraint\",\"\"\r\n"
               "\"1\",\"C1\",\"H\",\"Rooms fit\",\"own note\",\"Compromised\"\r\n"
               "\"2\",\"C2\",\"M\",\"[TML,0.5]\",\"\",\"\"\r\n"
               "\"3\",\"C3\",\"L\",\"[CCMS,(XX, YY) 28]\",\"\",\"\"\r\n"
               "\"4\",\"C4\",\"\",\"[CCX,anything]\",\"\",\"Achieved\"\r\n"
               "\"5\",\"C5\",\"\",\"Plain\",\"my note\",\"Approved\"\r\n");
  }
  Show(TIRequirements);
  // Teachers row 2 and Rooms row 3 link to C1; Rooms comes first.
  Choose("Teachers");
  ASSERT_TRUE(Type(Column("Constraint No."), 2, "C1"));
  ASSERT_TRUE(Type(Column("Max. Teach Ld"), 2, "x"));
  Click("Save");
  Choose("Rooms");
  ASSERT_TRUE(Type(Column("Constraint No."), 3, "C1"));
  ASSERT_TRUE(Type(Column("Comment"), 3, "room note"));
  ASSERT_TRUE(Type(Column("No. Seats"), 3, "x"));
  Click("Save");

  Choose("Constraint Report");
  ASSERT_EQ(S().theFileNo, kConstraintReportNo);
  ASSERT_EQ(S().NoRequire(), 5);
  EXPECT_TRUE(S().hasItChanged());
  EXPECT_EQ(Cell("Requirement Row", 1), "Rooms 3");
  EXPECT_EQ(Cell("Result", 1), "Data Incorrect");
  EXPECT_EQ(Cell("Remarks", 1), "No. Seats value must be a whole number.");
  EXPECT_EQ(Cell("Comment", 1), "room note");
  EXPECT_EQ(Cell("Result", 2), "Data Incorrect");
  QStringList names;
  for (int i = 0; i < 3; ++i) names << T(i)->NameListFormat();
  EXPECT_EQ(Cell("Remarks", 2), "The required Total Load limit of (0.5) has been exceeded by " +
                                    QString::number(TeacherList()->Count()) + " teacher(s). The first 3 are " + names[0] +
                                    ", " + names[1] + " and " + names[2] + ".");
  EXPECT_EQ(Cell("Remarks", 3),
            "2 class code(s) are not recorded, they are:- XX, YY. Fix before other fields can be tested.");
  EXPECT_EQ(S().Row(4).RequireResult, NotDetermined);  // a kind without a test
  EXPECT_EQ(Cell("Result", 5), "Approved");
  EXPECT_EQ(Cell("Comment", 5), "my note");

  // A typed comment on a linked constraint whose requirement has one is refused.
  Responder().Answer(mrOk);
  Type(Column("Comment"), 1, "mine");
  EXPECT_EQ(Responder().LastText(),
            "This comment will not be recorded because any comment recorded in Rooms 3 will override it.");
  EXPECT_EQ(S().Row(1).RequireCommentMessage, "room note");

  // Moved and saved, each constraint keeps its own stored comment and result.
  Asg()->SetRow(1);
  Click("Down");
  ASSERT_TRUE(Type(Column("Comment"), 5, "changed note"));
  Click("Save");
  const QByteArray saved = Bytes(report);
  EXPECT_TRUE(saved.contains("\"2\",\"C2\",\"M\",\"[TML,0.5]\",\"\",\"Data Incorrect\"\r\n\"1\",\"C1\",\"H\",\"Rooms fit\","
                             "\"own note\",\"Compromised\"\r\n"))
      << saved.toStdString();
  EXPECT_TRUE(saved.contains("\"C4\",\"\",\"[CCX,anything]\",\"\",\"  \"\r\n")) << saved.toStdString();
  EXPECT_TRUE(saved.contains("\"C5\",\"\",\"Plain\",\"changed note\",\"Approved\"\r\n")) << saved.toStdString();

  // From the constraint to its requirement and back.
  TIRequirementsUnit::ChangeFromConstraintReport(2);
  ASSERT_EQ(S().theFileNo, 2);
  EXPECT_EQ(Asg()->Row(), 3);
  EXPECT_EQ(Asg()->Col(), Column("Comment"));
  TIRequirementsUnit::ChangeToConstraintReport(3);
  ASSERT_EQ(S().theFileNo, kConstraintReportNo);
  EXPECT_EQ(Asg()->Row(), 2);
  EXPECT_EQ(Asg()->Col(), 1);
  Choose("Rooms");
  Responder().Answer(mrOk);
  TIRequirementsUnit::ChangeToConstraintReport(1);
  EXPECT_EQ(Responder().LastText(),
            "There is no number listed in the Constraint No. column to go to in the Constraint Report Display.");
  ASSERT_TRUE(Type(Column("Constraint No."), 1, "C9"));
  Responder().Answer(mrOk);
  TIRequirementsUnit::ChangeToConstraintReport(1);
  EXPECT_EQ(Responder().LastText(), "The Constraint No. C9 is not listed on the Constraint Report Display.");
}

// Linking the cursor row to the constraint at the cursor of the supplementary list.
TEST_F(RequirementsTask, ARowIsLinkedFromTheSupplementaryList) {
  HomePageNeighbours.CreateAllRequirementSheets();
  Show(TIRequirements);
  Choose("Rooms");
  TAdvStringGrid list;
  list.SetColCount(4);
  list.SetRowCount(4);
  list.SetRows(0, {"", "Code", "Pri", "Constraint"});
  list.SetRows(1, {"1", "C1", "", "a"});
  list.SetRows(2, {"2", "C2 ", "", "b"});
  list.SetRows(3, {"3", "C2", "", "c"});
  ASSERT_TRUE(SuppListSlots().ConnectConstraintRow);
  Asg()->SetRow(1);
  list.SetRow(2);
  Responder().Answer(mrOk);
  SuppListSlots().ConnectConstraintRow(&list);
  EXPECT_EQ(Responder().LastText(),
            "The code C2 on Row number 2 of the Constraint Report is duplicted on row 3. Remove this duplication.");
  EXPECT_EQ(S().Row(1).RequireConstraintNoMessage, "");
  list.SetRow(1);
  SuppListSlots().ConnectConstraintRow(&list);
  EXPECT_EQ(S().Row(1).RequireConstraintNoMessage, "C1");
  EXPECT_EQ(Cell("Constraint No.", 1), "C1");
  EXPECT_FALSE(S().hasItChanged());
  Responder().Answer(mrOk);
  SuppListSlots().ConnectConstraintRow(&list);
  EXPECT_EQ(Responder().LastText(),
            "This record already has a connection to the Constraint Report listed. Remove it if you want it to be "
            "replaced.");
  EXPECT_FALSE(PendingSuppListSlots().contains("ConnectConstraintRow"));
}

// The constraints in square brackets the program tests, on the sample's data.
TEST_F(RequirementsTask, BracketedConstraintsAreTestedByKind) {
  const QString fix = " Fix before other fields can be tested.";
  const struct {
    QString text;
    TResultTypes result;
    QString remark;
  } cases[] = {
      {"[CCRT,(ZZ) (R1) (T1)]", DataIncorrect, "1 class code(s) are not recorded, they are:- ZZ." + fix},
      {"[CCRT,(7ENG) (Q1, R1) (T1)]", DataIncorrect, "1 room code(s) are not recorded, they are:- Q1."},
      {"[CCRTD,(7ENG) (R1) (TX)]", DataIncorrect, "The required Teacher TX is not listed in the data."},
      {"[CCRRC,(7ENG) (R1) (ZZ)]", DataIncorrect, "The required Roll Class ZZ is not listed in the data."},
      {"[CCRT,7ENG]", Achieved, ""},
      {"[TML,100]", Achieved, "All teachers are within the load limit of 100"},
      {"[SMS,(7ENG) x]", DataIncorrect, "The maximum class size must be a whole number."},
      {"[SMS,(7ENG) 999]", Achieved, ""},
      {"[SDP,anything]", NotDetermined, ""},
      // Malformed: the result and remark stay as they were.
      {"[X,ab]", Compromised, "before"},
      {"[TML 100]", Compromised, "before"},
      {"[TML,100", Compromised, "before"},
  };
  for (const auto& c : cases) {
    TRequireRow row;
    row.Require[3] = c.text;
    row.RequireResult = Compromised;
    row.RequireRemarksMessage = "before";
    getSquareInfo(row);
    EXPECT_EQ(row.RequireResult, c.result) << c.text.toStdString();
    EXPECT_EQ(row.RequireRemarksMessage.toStdString(), c.remark.toStdString()) << c.text.toStdString();
  }
}

// The students, subjects, blocked classes and adjacent allocation sheets of the sample read back with
// their results: the sample's one adjacency rule, asked here for two doubles, finds the one its allocation
// makes.
TEST_F(RequirementsTask, TheStudentsSubjectsBlockedAndAdjacentSheetsOfTheSample) {
  ASSERT_EQ(AdjacentAllocationTDList->Count(), 1);
  AdjacentAllocationTDList->Item(0)->SetDoubles(2);
  ShowRequirements();
  const struct {
    const char* sheet;
    int rows;
  } sheets[] = {{"Students", 60}, {"Subjects", 10}, {"Blocked Classes", 1}};
  for (const auto& c : sheets) {
    Choose(c.sheet);
    ASSERT_EQ(S().NoRequire(), c.rows) << c.sheet;
    EXPECT_TRUE(S().hasItChanged()) << c.sheet;
    for (int r = 1; r <= c.rows; ++r)
      if (Cell("Code", r) != "8.0010")
        EXPECT_EQ(Cell("Result", r), "Achieved") << c.sheet << " " << r << S().Row(r).RequireRemarksMessage.toStdString();
  }
  EXPECT_EQ(Cell("Class Codes", 1), "9SCI, 9SCI");
  // 9HIS, the options file's History, has no class group yet: its subject row says so.
  Choose("Subjects");
  EXPECT_EQ(Cell("Code", 10), "8.0010");
  EXPECT_EQ(Cell("Result", 10), "Data Incorrect");
  EXPECT_TRUE(S().Row(10).RequireRemarksMessage.contains("There are no recorded classes with this subject."));
  Choose("Adjacent Allocations");
  ASSERT_EQ(S().NoRequire(), 1);
  EXPECT_EQ(Cell("Result", 1), "Compromised");
  EXPECT_EQ(S().Row(1).RequireRemarksMessage.toStdString(),
            (" Adjacent Groups (Double science) No 1: 7A A, 7A B" + QString(QChar(13)) +
             " 2 double(s) are needed, but 1 is there." + QString(QChar(13)) + "Starts at Tue P3 7A B & 7A A")
                .toStdString());
}

// A remark of several lines sizes its row to its lines on the sheet's first display in the task, as on a
// redraw, and the columns alike.
TEST_F(RequirementsTask, RemarksOfSeveralLinesAreSizedAlikeOnTheFirstDisplayAndARedraw) {
  AdjacentAllocationTDList->Item(0)->SetDoubles(2);
  ShowRequirements();
  Choose("Adjacent Allocations");
  InitialiseGrid();  // the grid as the task's first display finds it
  MainListColRow();
  ASSERT_EQ(S().NoRequire(), 1);
  ASSERT_EQ(Cell("Remarks", 1).count(QChar(13)), 2);
  const auto sizes = [] {
    QList<int> sizes;
    for (int row = 0; row < Asg()->RowCount(); ++row) sizes << Asg()->RowHeights(row);
    for (int col = 0; col < Asg()->ColCount(); ++col) sizes << Asg()->ColWidths(col);
    return sizes;
  };
  const QList<int> first = sizes();
  EXPECT_GT(Asg()->RowHeights(1), 2 * Asg()->DefaultRowHeight());  // three lines
  MainListColRow();
  EXPECT_EQ(sizes(), first);
}

// Sign On/Off marks every row; the copies of the timetable file rotate beside it.
TEST_F(RequirementsTask, SignOffMarksTheRowsAndRotatesTheCopies) {
  ShowRequirements();
  Choose("Rooms");
  Click("Finished");
  for (int r = 1; r <= S().NoRequire(); ++r) EXPECT_TRUE(Cell("Code", r).endsWith('!')) << r;
  Click("Finished");
  EXPECT_EQ(Cell("Code", 1), "2.0001");

  const QString folder = QFileInfo(fFile).absolutePath();
  const QString first = QDir(folder).filePath("Sign Off sample.tdf9");
  const QString second = QDir(folder).filePath("Sign Off2 sample.tdf9");
  Responder().Answer(mrYes);
  Click("Backups");
  EXPECT_EQ(Bytes(first), Bytes(fFile));
  Responder().Answer(mrYes);
  Click("Backups");
  EXPECT_EQ(Bytes(first), Bytes(fFile));
  EXPECT_EQ(Bytes(second), Bytes(fFile));
  EXPECT_FALSE(QFileInfo::exists(QDir(folder).filePath("mxt.yz1")));
  EXPECT_EQ(PendingRequirementsActions(), QStringList());

  // "Compare Files" compares the teachers with both copies, then gives the linked files back.
  const QStringList linked = [] {
    QStringList names;
    for (const TTeacherFileTD* file : TeacherFileTDList->Records()) names << file->fFileName;
    return names;
  }();
  TSecondDisplaySet secondForm;
  TTaskTD during = NilT;
  QStringList compared;
  Responder().AnswerWith([&](const TModalRequest&) {
    during = Project->fTaskTD;
    for (const TTeacherFileTD* file : TeacherFileTDList->Records()) compared << file->fFileName;
    return TModalReply{mrCancel, false, {}};
  });
  Click("Compare");
  EXPECT_EQ(during, TITeachersCompareFiles);
  EXPECT_EQ(compared, QStringList({first, second}));
  EXPECT_EQ(Project->fTaskTD, TIRequirements);
  QStringList after;
  for (const TTeacherFileTD* file : TeacherFileTDList->Records()) after << file->fFileName;
  EXPECT_EQ(after, linked);
  FreeSbLists();  // the compare task's buttons stand on the second form, which goes first
}

// Back from "Compare Files" the sheet shows its unsaved marks as they stand; entering the task another way
// asks about them first, and "No" gives up the edits.
TEST_F(RequirementsTask, CompareFilesKeepsTheUnsavedMarksAndAnotherEntryAsksFirst) {
  ShowRequirements();
  Choose("Rooms");
  Click("Finished");
  ASSERT_GT(S().NoRequire(), 0);
  Responder().Answer(mrYes);
  Click("Backups");
  TSecondDisplaySet secondForm;
  Responder().Reset();
  Responder().AnswerWith([](const TModalRequest&) { return TModalReply{mrCancel, false, {}}; });
  Click("Compare");
  FreeSbLists();
  for (const QString& text : Responder().Texts()) EXPECT_FALSE(text.startsWith("Do you want to save")) << text.toStdString();
  EXPECT_EQ(S().theFileNo, FindReqHeadingNumber("Rooms"));
  for (int r = 1; r <= S().NoRequire(); ++r) EXPECT_TRUE(Cell("Code", r).endsWith('!')) << r;
  EXPECT_FALSE(S().hasItChanged());

  Responder().Reset();
  Responder().Answer(mrNo);
  TIRequirementsUnit::FormatDisplay(false);
  EXPECT_EQ(Responder().LastText(), "Do you want to save the editions that have been made on the Rooms display?");
  Choose("Rooms");
  EXPECT_EQ(Cell("Code", 1), "2.0001");
  EXPECT_TRUE(S().hasItChanged());
}

}  // namespace
