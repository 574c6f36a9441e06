// The e-mail compose form on the sample school: the teacher timetables' e-mail buttons open it with the
// teachers' merge fields, the default subject and the recipients, one of whom has no address.
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

#include "core/global_values.h"
#include "core/reg_core.h"
#include "files/xml/timetable/sample_task_fixture_test.h"
#include "output/email/email_form.h"
#include "output/email/email_recipients.h"
#include "output/print/print_entry.h"
#include "shell/frame_hooks_install.h"
#include "shell/print_install.h"
#include "testing/scripted_responder.h"
#include "timetable/model/teacher_td.h"
#include "ui/dialogs/include_exclude_lists.h"
#include "ui/frame/task_routines.h"
#include "ui/grid/supp_list_form.h"

namespace {

class EmailTask : public TSampleTaskTest {
protected:
  void SetUp() override {
    TSampleTaskTest::SetUp();
    InstallTaskRoutines();
    InstallPrint();
    RegT->fPrintShowTeacherLoads = true;  // no question about yard duties
    RegCore->fEmailAddress = QStringLiteral("office@lakeside.test");
  }
  void TearDown() override {
    FreeEmailF();
    OfficeOutputs() = TOfficeOutputs();
    SuppListSlots().OpenEmailForm = nullptr;
    UnbindTaskRoutines();
    TSampleTaskTest::TearDown();
  }
  // Opens the form from a button; AInspect sees it while it is shown.
  void OpenFrom(const QString& AButton, const std::function<void(TEmailF*)>& AInspect) {
    bool shown = false;
    Responder().AnswerWith([&](const TModalRequest& request) {
      EXPECT_EQ(request.form, EmailF);
      EXPECT_TRUE(GlobalActiveEmail);
      AInspect(EmailF);
      shown = true;
      TModalReply reply;
      reply.modalResult = mrCancel;
      return reply;
    });
    Click(AButton);
    EXPECT_TRUE(shown);
    EXPECT_FALSE(GlobalActiveEmail);
  }
};

TEST_F(EmailTask, TheTeacherTimetablesOpenTheComposeForm) {
  auto* silent = TeacherTDList->ItemAs<TTeacherTD>(2);
  const QString silentName = silent->GetName();
  silent->SetEmail(QString());
  ASSERT_TRUE(SaveAndReopen());
  Show(TRIndividualTeacherTimetables);
  TeacherTDList->SetIncluded(true);
  TeacherTDList->Items(5)->fIncluded = false;
  const int teachers = TeacherTDList->Count();

  // "Email Teachers": each included teacher his own timetable, chosen through the included flags.
  OpenFrom("Email", [&](TEmailF* f) {
    EXPECT_EQ(f->edtSubject->text(), "Timetable for [First Name] [Family Name]");
    EXPECT_EQ(f->Fields.toStdString(), "First Name;Family Name;Code;Proposed Load;Actual Allot;Actual Load;%Prop Load;"
                         "Days Unavailable;Periods Unavailable;Max YD Load;YD Load;Periods Off;Consecutive Periods;"
                         "Email;Phone;");  // no middle names by default; the school's teacher spare field
    EXPECT_EQ(f->cbbSelectField->count(), 15);
    EXPECT_EQ(f->lblSelectList->text(), TeacherTDList->SelectedLabel("Teacher"));
    EXPECT_TRUE(f->grpSelection->isHidden());
    EXPECT_EQ(f->cbbSendersEmail->currentText(), "office@lakeside.test");
    EXPECT_TRUE(f->btnSend->isEnabled());
    QStringList notSelected;
    PrepareEmailList(notSelected);
    EXPECT_EQ(GlobalEmailsCount, teachers - 1);
    EXPECT_EQ(notSelected, QStringList{TeacherTDList->Items(5)->NameFormat(SLItemIndex)});
    QStringList withoutAddress;
    for (const TBaseName* teacher : EmailRecipients::emailList)
      if (GetEmail(teacher).isEmpty()) withoutAddress << teacher->GetName();
    EXPECT_EQ(withoutAddress, QStringList{silentName});
  });

  // "Email Full Report": the full report to teachers chosen by name, all of them to start with.
  OpenFrom("FullEmail", [&](TEmailF* f) {
    EXPECT_EQ(f->edtSubject->text(), "Individual Teacher Timetables");
    EXPECT_EQ(f->lblSelectList->text(), "Teachers selected: All (" + QString::number(teachers) + ")");
    EXPECT_FALSE(f->grpSelection->isHidden());
    EXPECT_EQ(EmailRecipients::EmailListSl.size(), teachers);
    EXPECT_TRUE(FindIfTaskSelectionDoNotEffectMainList());
    EXPECT_TRUE(FindIfEmailFullReport());
  });
}

}  // namespace
