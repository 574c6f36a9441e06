// The road of one request on the sample school: the teacher-names task is shown, a load is typed, a
// teacher is deleted with another one excluded from the list, and the saved file reopens with both.
#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QMouseEvent>

#include "core/grid_utils.h"
#include "files/version8/compare_arrays_td.h"
#include "ui/frame/header_selection_labels.h"
#include "files/xml/timetable/sample_task_fixture_test.h"
#include "testing/scripted_responder.h"
#include "timetable/lists/teacher_lists_td.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/methods_lookups_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/teacher_td.h"
#include "timetable/model/student_file_td.h"
#include "timetable/screens/ti_teacher_names_unit.h"
#include "timetable/screens/ti_teachers_compare_files_unit.h"
#include "ui/dialogs/select_item_form.h"
#include "ui/dialogs/add_item_form.h"
#include "timetable/screens/add_item_rules_td.h"
#include "ui/dialogs/name_pick_form.h"
#include "ui/dialogs/column_picker.h"
#include "ui/dialogs/include_exclude_form.h"
#include "ui/dialogs/sort_form.h"

namespace {

class TeacherNamesTask : public TSampleTaskTest {
protected:
  void TearDown() override {
    FreeColumnDisplayF();
    TSampleTaskTest::TearDown();
  }
  void Show() { TSampleTaskTest::Show(TITeacherNames); }
  TTeacherTD* ByCode(const QString& code) const {
    for (TTeacherTD* teacher : TeacherTDList->Records())
      if (teacher->GetCode() == code) return teacher;
    return nullptr;
  }
  int RowOf(const QString& code) const {
    const int col = TeacherNamesColumnOfField(tnCode);
    for (int row = 1; row < Asg()->RowCount(); ++row)
      if (Asg()->Cells(col, row) == code) return row;
    return -1;
  }
};

TEST_F(TeacherNamesTask, ALoadIsCheckedAndKeptATeacherDeletedAndTheFileReopensWithBoth) {
  ByCode("T2")->fIncluded = false;
  Show();
  ASSERT_EQ(Asg()->RowCount(), 8);  // the heading and the seven teachers shown of eight
  EXPECT_EQ(Asg()->ColCount(), 18);
  EXPECT_EQ(RowOf("T2"), -1);
  EXPECT_TRUE(GetAsgEditMode());

  // A load with three decimals is refused with the check's message and changes nothing.
  const int load = TeacherNamesColumnOfField(tnProposedLoad);
  QString value = "12.345";
  EXPECT_FALSE(CellValidateProcess(load, RowOf("T1"), value));
  EXPECT_EQ(Asg()->InvalidEntryText(), "Enter a number between 0.00 - 720000.00");
  EXPECT_EQ(ByCode("T1")->fLoadProposed, 1600);
  EXPECT_FALSE(Project->GetDataHasChanged());
  value = "18";
  EXPECT_TRUE(CellValidateProcess(load, RowOf("T1"), value));
  EXPECT_EQ(ByCode("T1")->fLoadProposed, 1800);
  EXPECT_EQ(Asg()->Cells(TeacherNamesColumnOfField(tnPropLoadPercent), RowOf("T1")), "89");
  EXPECT_TRUE(Project->GetDataHasChanged());

  // The Delete button takes the teacher of the cursor row, below the excluded one.
  sgRow(Asg(), RowOf("T3"));
  Responder().Answer(mrYes);
  sbButtonClick(sbList().Find("Delete")->Tag());
  EXPECT_TRUE(Responder().LastText().startsWith("Delete teacher Teacher3 Carol?"))
      << Responder().LastText().toStdString();
  EXPECT_EQ(ByCode("T3"), nullptr);
  ASSERT_NE(ByCode("T2"), nullptr);
  EXPECT_EQ(RowOf("T3"), -1);
  EXPECT_EQ(Asg()->RowCount(), 7);

  ASSERT_TRUE(TSaveTDControl::SaveData(fFile));
  ASSERT_TRUE(Open());
  EXPECT_EQ(TeacherTDList->Count(), 7);
  EXPECT_EQ(ByCode("T3"), nullptr);
  EXPECT_EQ(ByCode("T1")->fLoadProposed, 1800);
}

TEST_F(TeacherNamesTask, TheSelectionLabelChoosesTheTeachersShown) {
  Show();
  QLabel* label = HeaderF->lblSelected1;
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text(), "Teachers selected: All (8)");

  // A click on the label opens "Select Teachers"; T2 is taken out of the Selected box.
  Responder().AnswerWith([](const TModalRequest& request) {
    auto* form = static_cast<TIncludeExcludeF*>(request.form);
    EXPECT_EQ(request.caption, "Select Teachers");
    for (int i = 0; i < form->DstList->count(); ++i)
      form->DstList->item(i)->setSelected(form->DstList->item(i)->text() == "Teacher2 Bill / T2");
    form->BitBtnExcludeClick();
    TModalReply reply;
    reply.modalResult = mrOk;
    return reply;
  });
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QCoreApplication::sendEvent(label, &press);
  QCoreApplication::sendEvent(label, &release);

  EXPECT_FALSE(ByCode("T2")->fIncluded);
  EXPECT_EQ(label->text(), "Teachers selected: 7 of 8");
  EXPECT_EQ(Asg()->RowCount(), 8);
  EXPECT_EQ(RowOf("T2"), -1);
  EXPECT_NE(RowOf("T3"), -1);
}

// A click on the columns label opens the column picker; its OK changes the columns shown and the label.
TEST_F(TeacherNamesTask, TheColumnsLabelOpensThePickerWhoseChoiceIsTheColumnsShown) {
  Show();
  QLabel* label = HeaderF->lblColumndisplayed;
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text(), "Columns selected: 16 of 19");
  ASSERT_TRUE(Asg()->Rows(0).contains("Family Name"));
  const auto click = [label] {
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(label, &release);
  };
  const auto untick = [](const QString& column, int result) {
    Responder().AnswerWith([column, result](const TModalRequest& request) {
      auto* form = static_cast<TColumnDisplayF*>(request.form);
      EXPECT_EQ(request.caption, "Columns displayed");
      const QList<QListWidgetItem*> items = form->clbColumns->findItems(column, Qt::MatchExactly);
      if (!items.isEmpty()) form->clbColumnsClickCheck(form->clbColumns->row(items[0]));
      return TModalReply{result, false, {}};
    });
  };

  untick("Family Name", mrOk);
  click();
  ASSERT_EQ(Responder().Requests().size(), 1);
  EXPECT_EQ(RegT->fShowDisplayFields, "1110111111111111000");
  EXPECT_EQ(Asg()->ColCount(), 17);
  EXPECT_FALSE(Asg()->Rows(0).contains("Family Name"));
  EXPECT_TRUE(Asg()->Rows(0).contains("Middle Name"));
  EXPECT_EQ(label->text(), "Columns selected: 15 of 19");

  untick("Middle Name", mrCancel);
  click();
  EXPECT_EQ(RegT->fShowDisplayFields, "1110111111111111000");
  EXPECT_EQ(Asg()->ColCount(), 17);
}

TEST_F(TeacherNamesTask, TheSortButtonReordersTheTeachersAndTheFileKeepsTheOrder) {
  Show();
  Responder().AnswerWith([](const TModalRequest& request) {
    auto* form = static_cast<TSortF*>(request.form);
    EXPECT_EQ(request.text, "TSortF");
    form->asgSort->SetCol(form->asgSort->ColumnByHeader("Title"));
    form->sbSortAZClick();  // Mr before Ms, each in its old order
    return TModalReply{mrOk, false, {}};
  });
  sbButtonClick(sbList().Find("Sort")->Tag());

  const QStringList order = {"T1", "T3", "T5", "T7", "T2", "T4", "T6", "T8"};
  for (int row = 1; row <= 8; ++row) {
    EXPECT_EQ(Asg()->Cells(TeacherNamesColumnOfField(tnCode), row), order[row - 1]);
    EXPECT_EQ(ByCode(order[row - 1])->GetOrderNo(), row);
  }
  EXPECT_TRUE(Project->GetDataHasChanged());

  ASSERT_TRUE(TSaveTDControl::SaveData(fFile));
  ASSERT_TRUE(Open());
  QStringList reopened;
  for (TTeacherTD* teacher : TeacherTDList->Records()) reopened << teacher->GetCode();
  EXPECT_EQ(reopened, order);
  EXPECT_EQ(ByCode("T2")->GetOrderNo(), 5);
}

// "Teacher Loads" shows the loads in the second form and comes back to the teachers; the list is rebuilt
// only when the teacher selection changed meanwhile, and edit mode is on afterwards.
TEST_F(TeacherNamesTask, TeacherLoadsOpenInTheSecondFormAndComeBackToTheTeachers) {
  TSecondDisplaySet second;
  Show();
  ASSERT_EQ(Asg()->RowCount(), 9);
  for (bool changeSelection : {false, true}) {
    SetAsgEditMode(false);
    TTaskTD during = NilT;
    Responder().AnswerWith([&](const TModalRequest&) {
      during = Project->fTaskTD;
      if (changeSelection) {
        ByCode("T2")->fIncluded = false;
        lblSelected1Changed = true;
      }
      return TModalReply{mrCancel, false, {}};
    });
    Click("Loads");
    EXPECT_EQ(during, TITeacherLoads);
    EXPECT_EQ(Project->fTaskTD, TITeacherNames);
    EXPECT_EQ(GetAsg(), MainAsg());
    EXPECT_EQ(Asg()->RowCount(), changeSelection ? 8 : 9);
    EXPECT_EQ(RowOf("T2") == -1, changeSelection);
    EXPECT_TRUE(GetAsgEditMode());
  }
}

// "Compare Files" shows the linked files on the second form (the sample's one is not beside it) and comes
// back to the teachers with the compare tables gone.
TEST_F(TeacherNamesTask, CompareFilesShowTheLinkedFileNotPresentAndComeBackToTheTeachers) {
  TSecondDisplaySet second;
  Show();
  TTaskTD during = NilT;
  QStringList row;
  bool tables = false;
  Responder().AnswerWith([&](const TModalRequest&) {
    during = Project->fTaskTD;
    tables = isObjectArrayDefinedTD;
    if (GetAsg() && GetAsg()->RowCount() > 1) row = GetAsg()->Rows(1);
    return TModalReply{mrCancel, false, {}};
  });
  CreateSelectItemForms(nullptr);
  SelectItemF2->show();  // as a picker task on the second form leaves it
  Click("Compare");
  EXPECT_TRUE(SelectItemF2->isHidden());
  delete SelectItemF;
  delete SelectItemF2;
  SelectItemF = SelectItemF2 = nullptr;
  EXPECT_EQ(during, TITeachersCompareFiles);
  EXPECT_TRUE(tables);
  EXPECT_TRUE(row.contains("Not Present")) << row.join('|').toStdString();
  EXPECT_EQ(Project->fTaskTD, TITeacherNames);
  EXPECT_EQ(GetAsg(), MainAsg());
  EXPECT_FALSE(isObjectArrayDefinedTD);
  EXPECT_TRUE(GetAsgEditMode());
  EXPECT_EQ(Asg()->RowCount(), 9);
  FreeSbLists();  // the compare task's buttons stand on the second form, which goes first
}

// "Link Timetable File" refuses the open file, a repeat and another kind of file, and appends a copy of the
// sample as a present file of weight 10 that the saved file keeps.
TEST_F(TeacherNamesTask, LinkingATimetableFileRefusesTheOpenFileARepeatAndOtherKinds) {
  TSampleTaskTest::Show(TITeachersCompareFiles);
  ASSERT_EQ(TeacherFileTDList->Count(), 1);
  const QString folder = QFileInfo(fFile).absolutePath();
  const QString copy = folder + "/Other.tdf9", text = folder + "/notes.txt";
  ASSERT_TRUE(QFile::copy(fFile, copy));
  QFile notes(text);
  ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
  notes.close();
  const struct {
    QString path;  // empty: the dialog is cancelled
    QString message;
  } cases[] = {{QString(), QString()},
               {fFile, "You cannot link the current file. It is automatically included in the comparison."},
               {text, "The file must be in Version 9 format."},
               {copy, QString()},
               {copy, "The file is linked already."}};
  for (const auto& c : cases) {
    QString caption, message;
    const auto answer = [&](const TModalRequest& request) {
      if (auto* dialog = qobject_cast<QFileDialog*>(request.form)) {
        caption = dialog->windowTitle();
        if (c.path.isEmpty()) return TModalReply{mrCancel, false, {}};
        dialog->selectFile(c.path);
        return TModalReply{mrOk, false, {}};
      }
      message = request.text;
      return TModalReply{mrOk, false, {}};
    };
    Responder().AnswerWith(answer);
    if (!c.message.isEmpty()) Responder().AnswerWith(answer);
    TITeachersCompareFilesUnit::LinkTeacherCompareFile();
    EXPECT_EQ(caption, "Link Timetable File");
    EXPECT_EQ(message.toStdString(), c.message.toStdString());
    EXPECT_EQ(TeacherFileTDList->Count(), c.path == copy ? 2 : 1) << c.path.toStdString();
  }
  const TTeacherFileTD* linked = TeacherFileTDList->Item(1);
  EXPECT_EQ(linked->fWeight, 10);
  EXPECT_EQ(linked->GetOrderNo(), 2);
  EXPECT_TRUE(linked->GetFileOrProxyPresent());
  EXPECT_EQ(TheTeacherFileTDObj(), linked);  // the only present file becomes the selected one
  EXPECT_TRUE(isObjectArrayDefinedTD);
  EXPECT_EQ(arrayCount, 2);
  FreeObjectsCompareTD();
  ASSERT_TRUE(SaveAndReopen());
  ASSERT_EQ(TeacherFileTDList->Count(), 2);
  EXPECT_EQ(QFileInfo(TeacherFileTDList->Item(1)->fFileName).fileName(), "Other.tdf9");
}

// Add Teachers selects the new teacher's row: the pane follows it, as a click on the row would.
TEST_F(TeacherNamesTask, ThePaneFollowsTheRowOfATeacherAdded) {
  InstallAddItemRulesTD();
  Show();
  sgRow(Asg(), RowOf("T1"));
  AsgCellClick(1, RowOf("T1"));
  ASSERT_EQ(GetSuppList()->lbl->text(), "Teacher Allotments:  " + ByCode("T1")->NameListFormat());
  Responder().AnswerWith([](const TModalRequest&) {
    AddItemTDF->findChild<QLineEdit*>("lbledtTeacherFamilyName")->setText("Newcomer");
    AddItemTDF->findChild<QLineEdit*>("lbledtTeacherCode")->setText("NEW");
    AddItemF->btnSaveAndClose->click();
    return TModalReply{AddItemF->result(), false, {}};
  });
  AddItemShow(atTeacherNames);
  TTeacherTD* added = ByCode("NEW");
  ASSERT_NE(added, nullptr);
  EXPECT_EQ(Asg()->Row(), RowOf("NEW"));
  EXPECT_EQ(TheTeacherTDObj(), added);
  EXPECT_EQ(GetSuppList()->lbl->text(), "Teacher Allotments:  " + added->NameListFormat());
  FreeAddItemForm();
  FreeAddItemRulesTD();
}

// A room picked in the Room column of the teacher's supplementary list goes to the class of that row.
TEST_F(TeacherNamesTask, ARoomPickedInTheSupplementaryListGoesToThatClass) {
  Show();
  EXPECT_FALSE(PendingSuppListSlots().contains("ChangeRoomInSupplist"));
  TClassTD* aClass = nullptr;
  for (const TClassGroupTD* group : ClassGroupList()->Records())
    for (TClassTD* each : group->ListClasses())
      if (!aClass && each->GetTeacher()) aClass = each;
  ASSERT_NE(aClass, nullptr);
  // The teacher's classes as the supplementary list shows them: group row and room.
  TAdvStringGrid* supp = SuppListF->asg;
  supp->SetColCount(4);
  supp->SetRowCount(2);
  supp->SetRows(0, {"No", "Group (Row)", "Class", "Room"});
  supp->SetRows(1, {"1", aClass->GroupRowID(), "", TRoomTD::NameListFormatOf(aClass->GetRoom())});
  const int roomCol = 3, row = 1;
  // A room no class of its group has, so that no sharing question comes.
  const TRoomTD* room = nullptr;
  for (const TRoomTD* each : RoomList()->Records()) {
    bool used = false;
    for (const TClassTD* other : aClass->GetClassGroup()->ListClasses()) used = used || other->GetRoom() == each;
    if (!used && each != aClass->GetRoom() && !room) room = each;
  }
  ASSERT_NE(room, nullptr);
  const QString guid = aClass->GetGuid(), roomCode = room->GetCode();
  Responder().AnswerWith([room](const TModalRequest& request) {
    auto& form = *static_cast<TNamePickF*>(request.form);
    form.cbNamePickClick(int(form.Entries().indexOf(room->NameFormat(form.NameFormat()))));
    return TModalReply{mrOk, false, {}};
  });
  supp->SetCol(roomCol);
  supp->SetRow(row);
  sg2DblClickResponse(supp);
  EXPECT_EQ(aClass->GetRoom(), room);
  EXPECT_EQ(supp->Cells(roomCol, row), room->NameListFormat());

  // A cancelled pick leaves the room.
  Responder().AnswerWith([](const TModalRequest&) { return TModalReply{mrCancel, false, {}}; });
  sg2DblClickResponse(supp);
  EXPECT_EQ(aClass->GetRoom(), room);

  ASSERT_TRUE(SaveAndReopen());
  const TClassTD* reread = nullptr;
  for (const TClassGroupTD* group : ClassGroupList()->Records())
    for (const TClassTD* each : group->ListClasses())
      if (each->GetGuid() == guid) reread = each;
  ASSERT_NE(reread, nullptr);
  ASSERT_NE(reread->GetRoom(), nullptr);
  EXPECT_EQ(reread->GetRoom()->GetCode(), roomCode);
}


TEST_F(TeacherNamesTask, ARoomAnotherClassOfTheGroupHasIsSharedOnlyAfterYes) {
  Show();
  TClassTD* aClass = nullptr;
  TClassTD* holder = nullptr;
  // Two classes of one allocation group: of one class group or of two groups of one MRCG.
  QList<TClassTD*> classes;
  for (const TClassGroupTD* group : ClassGroupList()->Records())
    for (TClassTD* each : group->ListClasses()) classes << each;
  for (TClassTD* first : classes)
    for (TClassTD* second : classes)
      if (!holder && first != second && first->GetClassGroup()->GetGroup() &&
          first->GetClassGroup()->GetGroup() == second->GetClassGroup()->GetGroup()) {
        aClass = first;
        holder = second;
      }
  ASSERT_NE(holder, nullptr);
  const TRoomTD* room = nullptr;
  for (const TRoomTD* each : RoomList()->Records())
    if (!room && each != aClass->GetRoom()) room = each;
  holder->SetRoom(const_cast<TRoomTD*>(room));
  const TRoomTD* before = aClass->GetRoom();
  TAdvStringGrid* supp = SuppListF->asg;
  supp->SetColCount(3);
  supp->SetRowCount(2);
  supp->SetRows(0, {"No", "Group (Row)", "Room"});
  supp->SetRows(1, {"1", aClass->GroupRowID(), TRoomTD::NameListFormatOf(before)});
  supp->SetCol(2);
  supp->SetRow(1);
  const auto pick = [room](int AAnswer) {
    Responder().AnswerWith([room](const TModalRequest& request) {
      auto& form = *static_cast<TNamePickF*>(request.form);
      form.cbNamePickClick(int(form.Entries().indexOf(room->NameFormat(form.NameFormat()))));
      return TModalReply{mrOk, false, {}};
    });
    Responder().Answer(AAnswer);
    sg2DblClickResponse(SuppListF->asg);
  };
  pick(mrNo);
  const QString kind = aClass->GetClassGroup()->GetMRCG() ? "multi roll class group" : "group";
  EXPECT_TRUE(Responder().LastText().startsWith(aClass->GetClassGroup()->GetCode() + " - This " + kind +
                                                " will have more than one class ("))
      << Responder().LastText().toStdString();
  EXPECT_TRUE(Responder().LastText().endsWith(") with the same room " + room->NameListFormat() +
                                              ". Do you want this room to be shared by these classes?"));
  EXPECT_EQ(aClass->GetRoom(), before);
  pick(mrYes);
  EXPECT_EQ(aClass->GetRoom(), room);
}

}  // namespace

