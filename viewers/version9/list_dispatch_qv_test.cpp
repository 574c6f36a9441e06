#include "viewers/version9/list_dispatch_qv.h"
#include "viewers/version9/viewer_folder_fixture_test.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <gtest/gtest.h>

#include <memory>

#include "core/global_values.h"
#include "core/grid_utils.h"
#include "core/number_date_utils.h"
#include "core/project.h"
#include "core/reg_g.h"
#include "core/the_number.h"
#include "daily/lists/the_numbers_fixture_test.h"
#include "daily/model/calendar_do.h"
#include "daily/model/emergency_teacher_do.h"
#include "platform/grid/adv_string_grid.h"
#include "testing/scripted_responder.h"
#include "testing/source_files.h"
#include "testing/test_environment.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/day_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/student_td.h"
#include "timetable/model/teacher_td.h"
#include "ui/frame/header_form.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "ui/grid/grid_forms_for_tests.h"
#include "ui/grid/list_methods.h"
#include "viewers/version9/published_data_qv.h"
#include "viewers/version9/select_list_view_items_unit.h"

namespace {

using ListDispatchQV = TViewerFolderTest;

TEST_F(ListDispatchQV, EachTaskGroupFillsItsGrid) {
  TTeacherTD* t5 = Teacher("T5");
  TTeacherTD* t6 = Teacher("T6");
  ASSERT_NE(t5, nullptr);
  ASSERT_NE(t6, nullptr);
  SelectDay(1);
  // Today's timetable of the absent teacher shows who replaces the lessons.
  RegG->fDisplayTeacherTodaysTimetable = true;
  Select(t5, lnTeacherQV, TeacherList());
  Show(GRTeacherTimetable);
  QString text = Text(Build());
  EXPECT_TRUE(text.contains(t6->GetCode())) << text.toStdString();
  // Without the changes the same day names no replacement.
  RegG->fDisplayTeacherTimetableWithoutChanges = true;
  text = Text(Build());
  EXPECT_FALSE(text.isEmpty());
  EXPECT_FALSE(text.contains(t6->GetCode())) << text.toStdString();
  // The replacing teacher's class lists of the day.
  Select(t6, lnTeacherQV, TeacherList());
  Show(GRTeacherClassLists);
  TAdvStringGrid* asg = Build();
  EXPECT_GT(asg->ColCount(), 1);
  EXPECT_GT(asg->RowCount(), 6);
  // The bulletin's first item, the absent teachers.
  Show(GRBulletins);
  PickerItems().Add("Absent Teachers", "0", clBlack, false);
  PickerItems().SetSelected(0);
  text = Text(Build());
  EXPECT_TRUE(text.contains(t5->GetName()) || text.contains(t5->GetCode())) << text.toStdString();
  // The free teachers of the day and the master timetable.
  for (const TTaskQV task : {GRTeachersFree, GRMasterTimetable, GRRoomTimetables, GRStudentTimetable}) {
    Show(task);
    Select(RoomList()->Items(0), lnRoomQV, RoomList());
    Select(StudentList()->Items(0), lnStudentQV, StudentList());
    EXPECT_GT(Build()->RowCount(), 2) << int(task);
  }
}

TEST_F(ListDispatchQV, WhatDrawsNothing) {
  Select(Teacher("T5"), lnTeacherQV, TeacherList());
  // An empty ticked selection draws no teacher timetable, but the bulletin and the files still draw.
  PickerItems().SetCheckBoxes(true);
  PickerItems().Add("Absent Teachers", "0", clBlack, false);
  PickerItems().SetSelected(0);
  Show(GRTeacherTimetable);
  EXPECT_EQ(Build()->RowCount(), 1);
  Show(GRBulletins);
  EXPECT_GT(Build()->RowCount(), 1);
  PickerItems().SetCheckBoxes(false);
  for (const TTaskQV task : {GRRollClassTimetable, GRClassListsForAll, NilG}) {
    Show(task);
    EXPECT_EQ(Build()->RowCount(), 1) << int(task);
    EXPECT_EQ(ListsQV::TheListTitleQV(false), "") << int(task);
  }
  // A print of all bulletin items at item 0 draws nothing and has no title.
  Show(GRBulletins);
  GlobaActivePrintAll = true;
  GlobalRow = 0;
  EXPECT_EQ(Build()->RowCount(), 1);
  EXPECT_EQ(ListsQV::TheListTitleQV(false), "");
  GlobalRow = 1;
  EXPECT_EQ(ListsQV::TheListTitleQV(false), "Bulletin Item: Absent Teachers Mon 5 Jan");
}

TEST_F(ListDispatchQV, Titles) {
  TTeacherTD* t1 = Teacher("T1");
  Select(t1, lnTeacherQV, TeacherList());
  Select(RoomList()->Items(0), lnRoomQV, RoomList());
  SelectDay(1);
  const QString t = t1->GetName();
  const QString room = RoomList()->Items(0)->GetName();
  struct Case {
    TTaskQV task;
    bool withoutChanges;
    QString title, tab;
  };
  const Case cases[] = {
      {GRTeacherTimetable, false, "Teacher " + t + " - Timetable Mon 5 Jan", t1->GetCode()},
      {GRTeacherTimetable, true, "Teacher " + t + " - Timetable", t1->GetCode()},
      {GRTeachersFree, false, " Monday - Teachers Free Mon 5 Jan", "Monday"},
      {GRTeachersFree, true, " Monday - Teachers Free", "Monday"},
      {GRRoomsFree, true, " Monday - Rooms Free", "Monday"},
      {GRRoomTimetables, true, "Room " + room + " - Timetable", RoomList()->Items(0)->GetCode()},
      {GRTeacherClassLists, false, "Teacher " + t + " - Class Lists Mon 5 Jan", t1->GetCode()},
      {GRTeacherClassLists, true, "Teacher " + t + " - Class Lists", t1->GetCode()},
      {GRMasterTimetable, false, "Master Timetable Monday Mon 5 Jan", "Monday"},
      {GRStudentList, false, "Student List", "Student List"},
  };
  for (const Case& c : cases) {
    Show(c.task);
    RegG->fDisplayTeacherTimetableWithoutChanges = RegG->fDisplayFreeTodayWithoutChanges =
        RegG->fDisplayRoomTimetableWithoutChanges = c.withoutChanges;
    RegG->fDisplayTodaysClassLists = !c.withoutChanges;
    EXPECT_EQ(ListsQV::TheListTitleQV(false), c.title) << int(c.task);
    EXPECT_EQ(ListsQV::TheListTitleQV(true), c.tab) << int(c.task);
  }
  Show(GRClassLists);
  EXPECT_EQ(ListsQV::ListTitleDescription(), "Select multiple classes to print multiple class lists");
  Show(GRTeacherTimetable);
  EXPECT_EQ(ListsQV::ListTitleDescription(), "");
}

TEST_F(ListDispatchQV, ClassTitlesFromTheClickedColumn) {
  TAdvStringGrid grid;
  grid.SetColCount(3);
  grid.SetRowCount(6);
  const QStringList labels = {"Roll Class", "Class", "Teacher", "Room", "Period"};
  for (int row = 0; row < labels.size(); ++row) grid.SetCells(0, row, labels[row]);
  // Column 1: every cell, with a two-teacher cell; column 2: nothing but a period.
  const QStringList cells = {"7A", "7ENG", "T1\rT2", "R1", "Mon 1"};
  for (int row = 0; row < cells.size(); ++row) grid.SetCells(1, row, cells[row]);
  grid.SetCells(2, 4, "Mon 2");
  EXPECT_EQ(ListsQV::ClassDetailsOfColumn(&grid, 1), "7A 7ENG; T1, T2; R1; Mon 1");
  EXPECT_EQ(ListsQV::ClassDetailsOfColumn(&grid, 2), "");
  grid.SetCells(2, 3, "R2");
  EXPECT_EQ(ListsQV::ClassDetailsOfColumn(&grid, 2), "R2; Mon 2");
  // A class list opened from a teacher timetable names its records again in list format.
  TTeacherTD* t1 = Teacher("T1");
  TRoomTD* r1 = RoomList()->Item(0);
  TheClassQVObj = StudentList()->Item(0)->GetListClasses().value(0);
  ASSERT_NE(TheClassQVObj, nullptr);
  GlobalString = "Class List: x; Teacher: " + t1->GetCode() + "; Room: " + r1->GetCode();
  Show(GRClassListClass);
  Project->fTaskQVPrevious = GRTeacherTimetable;
  EXPECT_EQ(ListsQV::TheListTitleQV(false), "Class List: " + TheClassQVObj->GetClassName()->NameListFormat() +
                                                "; Teacher: " + t1->NameListFormat() + "; Room: " +
                                                r1->NameListFormat());
  // Opened elsewhere: the prepared text, with the date when built from the day's changes.
  Project->fTaskQVPrevious = GRBulletins;
  GlobalBoolean2 = true;
  EXPECT_EQ(ListsQV::TheListTitleQV(false), GlobalString + " Mon 5 Jan");
  TheClassQVObj = nullptr;
}

TEST_F(ListDispatchQV, ClickedColumnStudentsAndSupplementaryList) {
  // A column of a teacher's class lists lists its students in the second form's task.
  SelectDay(1);
  Select(Teacher("T2"), lnTeacherQV, TeacherList());
  Show(GRTeacherClassLists);
  TAdvStringGrid* main = Build();
  ASSERT_GT(main->ColCount(), 1);
  GlobalColumn = 1;
  int named = 0;
  for (int row = main->FixedRows(); row < main->RowCount(); ++row)
    if (StudentList()->ObjectFromNameFull(main->Cells(1, row))) ++named;
  ASSERT_GT(named, 0);
  TAdvStringGrid supp;
  ListsQV::TheSuppListQV(&supp);
  EXPECT_EQ(supp.Cells(1, 0), main->Cells(1, 0));
  EXPECT_TRUE(ListsQV::TheSuppListTitleQV(false).contains(": Monday " + main->Cells(1, 0).left(30)));
  Show(GRClassListASG);
  TAdvStringGrid list;
  TheListAsg(&list);
  EXPECT_EQ(list.Cells(1, 0), "Student");
  EXPECT_EQ(list.RowCount() - list.FixedRows(), named) << Text(&list).toStdString();
}

TEST_F(ListDispatchQV, PhotosStayInTheirFolder) {
  const QString photos = TestEnvironment::NewTempFolder();
  RegG->fPhotoLocation = photos;
  TTeacherTD* t1 = Teacher("T1");
  Select(t1, lnTeacherQV, TeacherList());
  Show(GRTeacherTimetable);
  EXPECT_EQ(ListsQV::PhotoPathQV(), QDir(photos).filePath(t1->GetCode() + ".jpg"));
  const QString code = t1->GetCode();
  t1->SetCode("../../etc/x");
  EXPECT_EQ(QFileInfo(ListsQV::PhotoPathQV()).absolutePath(), QFileInfo(photos).absoluteFilePath());
  t1->SetCode(code);
  Show(GRRoomTimetables);
  EXPECT_EQ(ListsQV::PhotoPathQV(), "");
  // A broken photo is said once and the active day's row is still chosen; a good one is loaded.
  Show(GRTeacherTimetable);
  QFile broken(ListsQV::PhotoPathQV());
  ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
  broken.write("not a picture");
  broken.close();
  TAdvStringGrid grid;
  grid.SetRowCount(8);
  grid.SetFixedRows(1);
  Responder().Answer(mrOk);
  ListsQV::SetPictures(&grid);
  EXPECT_EQ(Responder().Texts(), QStringList{"Image file is corrupted."});
  EXPECT_EQ(grid.Row(), CalDO->ActiveDay()->GetOrderNo());
  QImage image(4, 3, QImage::Format_RGB32);
  image.fill(Qt::red);
  ASSERT_TRUE(image.save(ListsQV::PhotoPathQV(), "JPG"));
  ListsQV::SetPictures(&grid);
  EXPECT_EQ(ListsQV::PhotoQV().size(), QSize(4, 3));
}

}  // namespace
