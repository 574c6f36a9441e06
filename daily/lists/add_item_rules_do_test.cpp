// The daily add types through the add-item dialog: reasons at the chosen position, a reminder note on a
// picked date, an emergency teacher and a bulletin message.
#include "daily/lists/add_item_rules_do.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "daily/lists/daily_lists_fixture_test.h"
#include "daily/lists/di_teacher_details_unit.h"
#include "daily/model/emergency_teacher_do.h"
#include "daily/model/file_lists_do.h"
#include "daily/model/misc_do.h"
#include "daily/model/reason_do.h"
#include "platform/radio_group.h"
#include "shell/button_sets_install.h"
#include "testing/scripted_responder.h"

namespace {

class DailyAddItems : public TDailyListsTest {
protected:
  void SetUp() override {
    TDailyListsTest::SetUp();
    DeclareTaskRoutine<int()>("DISelectDateUnit.PickReminderDate");
    InstallAddItemRulesDO();
  }
  void TearDown() override {
    FreeAddItemRulesDO();
    TDailyListsTest::TearDown();
  }
  static QLineEdit* Edit(const QString& name) { return AddItemDOF->findChild<QLineEdit*>(name); }
  // The grid as a list shows it: a heading row, then one numbered row per item; the last row current.
  void NumberGrid(int rows) {
    Grid()->SetRowCount(rows + 1);
    for (int r = 1; r <= rows; ++r) Grid()->SetCells(0, r, QString::number(r));
    Grid()->SetRow(rows < 1 ? 0 : rows);
  }
  // Opens the dialog for the task's type; `fill` fills the fields, then Record and Close is pressed.
  void Add(TTaskDO task, TAddItemType type, int position, std::function<void()> fill) {
    Task(task);
    Responder().AnswerWith([fill, position](const TModalRequest&) {
      if (position >= 0) AddItemF->rgAddPosition->SetItemIndex(position);
      fill();
      AddItemF->btnSaveAndClose->click();
      return TModalReply{AddItemF->result(), false, {}};
    });
    AddItemShow(type);
  }
  static auto Fields(QList<std::pair<QString, QString>> fields) {
    return [fields] {
      for (const auto& [name, value] : fields) Edit(name)->setText(value);
    };
  }
};

// The daily Add buttons leave the pending routines once the daily rules are in.
TEST_F(DailyAddItems, TheDailyAddButtonsAreBound) {
  InstallButtonSets();
  InstallAddItemRulesDO();
  for (const char* type : {"atTeacherAbsencesReason", "atLessonCancellationReason", "atRoomAvalablity",
                           "atReminderNotes", "atEmergencyTeacherDetails", "atBulletinMessage"}) {
    const QString name = QString("AddItemShow(%1)").arg(type);
    EXPECT_TRUE(TaskRoutineBound(name)) << type;
    EXPECT_FALSE(PendingTaskRoutines().contains(name)) << type;
  }
  EXPECT_EQ(AddItemModuleRules(DOM)->Form(), AddItemDOF);
}

TEST_F(DailyAddItems, ReasonsGoWhereThePositionSays) {
  AbsenceReasonDOList->Add(new TAbsenceReasonDO("Sick", "S", "", true, 1));
  CancelReasonDOList->Add(new TCancelReasonDO("Exam", "EX", "", 1));
  RoomAvailabilityReasonDOList->Add(new TRoomAvailabilityReasonDO("Works", "WK", "", 1));
  const QString longCode = QString(40, 'C');  // the form takes up to 80 characters
  NumberGrid(1);
  Add(DITeacherAbsenceReasons, atTeacherAbsencesReason, 0, [] {
    Fields({{"lbledtAbsenceCode", " PD "}, {"lbledtAbsenceReason", "Professional development"}})();
    AddItemDOF->cbAbsenceCount->setCurrentIndex(1);
  });
  EXPECT_EQ(AddItemF->windowTitle(), "Enter Teacher Absence Reason");
  EXPECT_EQ(AddItemF->rgAddPosition->title(), "Add New Teacher Absence Reason");
  ASSERT_EQ(AbsenceReasonDOList->Count(), 2);
  TAbsenceReasonDO* pd = AbsenceReasonDOList->Item(0);  // before the current row's reason
  EXPECT_EQ(pd->GetCode(), "PD");
  EXPECT_EQ(pd->GetName(), "Professional development");
  EXPECT_TRUE(pd->fCounted);
  EXPECT_EQ(AbsenceReasonDOList->Item(1)->GetOrderNo(), 2);

  NumberGrid(1);
  Add(DILessonCancellationReasons, atLessonCancellationReason, -1,
      Fields({{"lbledtCancellationCode", longCode}, {"lbledtCancellationReason", "Sport"}}));
  ASSERT_EQ(CancelReasonDOList->Count(), 2);
  EXPECT_EQ(CancelReasonDOList->Item(1)->GetName(), "Sport");  // after, the default
  EXPECT_EQ(CancelReasonDOList->Item(1)->GetCode(), longCode.left(22));  // as long as a record's code may be

  NumberGrid(1);
  Add(DIRoomAvailabilityReasons, atRoomAvalablity, 2,
      Fields({{"lbledtAvailabilityReason", "Exams"}, {"lbledtAvailabilityCode", "EXM"}}));
  ASSERT_EQ(RoomAvailabilityReasonDOList->Count(), 2);
  EXPECT_EQ(RoomAvailabilityReasonDOList->Item(0)->GetCode(), "EXM");  // top
  EXPECT_FALSE(AbsenceReasonDOList->Item(0)->GetGuid().isEmpty());

  // Required fields: the Record buttons wait for code and reason.
  Task(DILessonCancellationReasons);
  ClearFormDO();
  Edit("lbledtCancellationCode")->setText("X");
  EXPECT_FALSE(EnableDisableButtonsDO());
  Edit("lbledtCancellationReason")->setText("Excursion");
  EXPECT_TRUE(EnableDisableButtonsDO());
}

TEST_F(DailyAddItems, AReminderNoteGoesOnThePickedDate) {
  BindTaskRoutine<int()>("DISelectDateUnit.PickReminderDate", [] { return Date(5); });
  Add(DIReminderNotes, atReminderNotes, -1, [] {
    EXPECT_FALSE(EnableDisableButtonsDO());
    EXPECT_TRUE(AddItemF->rgAddPosition->isHidden());
    Edit("lbledtReminderNote")->setText("Staff photo");
    EXPECT_FALSE(EnableDisableButtonsDO());  // no date yet
    AddItemDOF->btnSelectDate->click();
    EXPECT_EQ(AddItemDOF->lblReminderDate->text(), FormattedDateFromDate(Date(5)));
  });
  ASSERT_EQ(ReminderNoteDOList->Count(), 1);
  EXPECT_EQ(ReminderNoteDOList->Item(0)->fDate, Date(5));
  EXPECT_EQ(ReminderNoteDOList->Item(0)->fNotice, "Staff photo");
  // The next opening starts without a date.
  Task(DIReminderNotes);
  ClearFormDO();
  EXPECT_EQ(AddItemDOF->ReminderDate(), 0);
  EXPECT_TRUE(AddItemDOF->lblReminderDate->text().isEmpty());
}

TEST_F(DailyAddItems, BulletinMessagesAndEmergencyTeachers) {
  BulletinDOList->Add(new TBulletinDO(true, false, "Sport", "Boots", ""));
  NumberGrid(1);
  Add(DRBulletinMessage, atBulletinMessage, 3, [] {
    Edit("lbledtBulletinTitle")->setText(" Assembly ");
    AddItemDOF->memBulletinMessage->setPlainText("In the hall\nat nine");
    AddItemDOF->chkBulletinNewPage->setChecked(true);
  });
  ASSERT_EQ(BulletinDOList->Count(), 2);
  const TBulletinDO* added = BulletinDOList->Items(1);  // bottom of the bulletin list
  EXPECT_EQ(added->fHeading, "Assembly");
  EXPECT_EQ(added->fFileName, "In the hall\nat nine");
  EXPECT_TRUE(added->fNewPage);
  EXPECT_TRUE(added->fBulletin);
  EXPECT_FALSE(added->fGuid.isEmpty());
  Task(DRBulletinMessage);
  ClearFormDO();
  EXPECT_FALSE(AddItemDOF->chkBulletinNewPage->isChecked());
  EXPECT_TRUE(AddItemDOF->chkBulletinInclude->isChecked());  // keeps its state
  EXPECT_FALSE(AddBulletinMessageToRow(0, "  ", "x", true, false));

  MiscDO->SetEmergencyTeacherSpareField2("Licence");
  NumberGrid(0);
  Add(DIEmergencyTeacherDetails, atEmergencyTeacherDetails, -1, [] {
    EXPECT_EQ(Edit("lbledtEmergencyPriority")->text(), "100");
    EXPECT_TRUE(Edit("lbledtEmergencySpare1")->isHidden());
    EXPECT_FALSE(Edit("lbledtEmergencySpare2")->isHidden());
    Fields({{"lbledtEmergencyFirstName", "Ruth"}, {"lbledtEmergencyFamilyName", "Kay"}, {"lbledtEmergencyCode", "RK"},
            {"lbledtEmergencyPriority", ""}, {"lbledtEmergencyPhone", "555"}, {"lbledtEmergencySpare2", "L-77"}})();
  });
  ASSERT_EQ(EmergencyTeacherDOList->Count(), 1);
  // A code a daily teacher holds is refused with its message; the dialog keeps the typed values.
  Teacher("AL");
  Task(DIEmergencyTeacherDetails);
  Responder().AnswerWith([](const TModalRequest&) {
    Responder().Answer(mrOk);
    Fields({{"lbledtEmergencyFirstName", "Al"}, {"lbledtEmergencyFamilyName", "Lee"}, {"lbledtEmergencyCode", "AL"}})();
    AddItemF->btnSaveAndClose->click();
    EXPECT_EQ(Edit("lbledtEmergencyCode")->text(), "AL");
    AddItemF->btnCancel->click();
    return TModalReply{AddItemF->result(), false, {}};
  });
  AddItemShow(atEmergencyTeacherDetails);
  EXPECT_EQ(Responder().LastText(), kDOEmergencyCodeInUse);
  ASSERT_EQ(EmergencyTeacherDOList->Count(), 1);
  TEmergencyTeacherDO* ruth = EmergencyTeacherDOList->Item(0);
  EXPECT_EQ(ruth->GetCode(), "RK");
  EXPECT_EQ(ruth->fPriority, 100);  // an empty priority takes the default
  EXPECT_EQ(ruth->fPhone, "555");
  EXPECT_EQ(ruth->fSpareField2, "L-77");
  EXPECT_TRUE(EmergencyTeacherDOList->IsEmergencyTeacher("RK"));
}

}  // namespace
