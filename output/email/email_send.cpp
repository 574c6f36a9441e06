#include "output/email/email_send.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QTextEdit>
#include <QComboBox>

#include "core/base_name.h"
#include "core/global_values.h"
#include "core/input_boxes.h"
#include "core/messages.h"
#include "core/project.h"
#include "core/text_utils.h"
#include "core/the_number.h"
#include "output/email/email_form.h"
#include "output/email/email_merge.h"
#include "output/email/email_recipients.h"
#include "output/email/mail_account.h"
#include "output/email/mail_run.h"
#include "output/email/mail_transport.h"
#include "output/email/mime_message.h"
#include "output/office/pdf_file_names.h"
#include "output/print/bulletins.h"
#include "output/print/print_all.h"
#include "output/print/print_entry.h"
#include "output/print/print_form.h"
#include "platform/grid/adv_string_grid.h"
#include "timetable/model/teacher_td.h"
#include "ui/dialogs/include_exclude_lists.h"
#include "ui/dialogs/progress_form.h"
#include "ui/dialogs/select_item_form.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "ui/grid/list_methods.h"

namespace {

TMailTransportFactory& TransportFactory() {
  static TMailTransportFactory factory;
  return factory;
}

bool TeacherLoadsTask() {
  return ProjectModule() == TD && Project &&
         (Project->GetTaskTD() == TITeacherFacultyLoads || Project->GetTaskTD() == TRTeacherLoads);
}

QString PersonName(const TBaseName* ARecord) { return ARecord ? ARecord->NameFormat(SLItemIndex) : QString(); }

// What a run changes on the display and in the lists, put back however the run ends. The flags the print
// side reads are held up for the run's length and lowered after it; GlobalActiveEmail stays up only while
// the form is still open.
class TEmailRunScope {
public:
  TEmailRunScope() : fSource(GridSource), fRow(GlobalRow), fColumn(GlobalColumn) {
    for (TListNumber list : kLists)
      if (TTheNumber* entry = TheNumberList ? TheNumberList->Entry(list) : nullptr) fNumbers << entry->fTheNumber;
      else fNumbers << -1;
    if (TeacherLoadsTask() && TeacherTDList) fTeachersIncluded = TeacherTDList->ArrayOfIncluded();
    TEmailPrintState& state = EmailPrintState();
    state.ActiveEmailShowOneInFullReport = true;
    GlobalActiveEmail = true;
    Active = this;
  }
  ~TEmailRunScope() {
    Active = nullptr;
    PBarF()->Hide();
    TEmailPrintState& state = EmailPrintState();
    state.ActiveEmailShowOneInFullReport = false;
    state.EmailFullReportPdfFileIsCreated = false;
    state.TeacherChangesKey = -1;
    state.SendTestEmail.clear();
    EmailRecipients::GlobalselectObj = nullptr;
    EmailRecipients::emailList.clear();
    GridSource = fSource;
    GlobalRow = fRow;
    GlobalColumn = fColumn;
    for (int i = 0; i < int(std::size(kLists)); ++i)
      if (TTheNumber* entry = TheNumberList ? TheNumberList->Entry(kLists[i]) : nullptr; entry && fNumbers[i] >= 0)
        entry->fTheNumber = fNumbers[i];
    if (!fTeachersIncluded.isEmpty() && TeacherTDList && TeacherTDList->Count() == fTeachersIncluded.size())
      TeacherTDList->IncludedFromArrayOfIncluded(fTeachersIncluded);
    GlobalActiveEmail = !FormClosed;
    if (Project) MainList();
  }
  TEmailRunScope(const TEmailRunScope&) = delete;
  TEmailRunScope& operator=(const TEmailRunScope&) = delete;

  static inline TEmailRunScope* Active = nullptr;
  TMailRun* Run = nullptr;
  bool FormClosed = false;
  QString FullReportFile;  // the full report made for the first mail

private:
  static constexpr TListNumber kLists[] = {lnStudentSO, lnTeacherTD, lnStudentTD, lnStudentDO};
  TGridSource fSource;
  int fRow, fColumn;
  QList<int> fNumbers;
  QList<bool> fTeachersIncluded;
};

// The recipient a test mail is merged for: the item found in the picker while it shows, the first for
// the memo, else the current row of the main grid.
int TestRecipientIndex(int ACount) {
  int index = 0;
  if (const TSelectItemF* select = GetSelect(); select && select->isVisible()) {
    index = select->cbFind->currentRow();
  } else if (GridSource != gsMainMemo) {
    const TAdvStringGrid* grid = MainAsg();
    index = grid ? grid->Row() - grid->FixedRows() : 0;
  }
  return qBound(0, index, ACount - 1);
}

// The tasks whose test mail with no recipient shows no current item.
bool TestShowsNoItem() {
  if (!Project) return false;
  const int button = emainButtonIndex;
  switch (ProjectModule()) {
    case SO: {
      const TTaskSO task = Project->GetTaskSO();
      return (task == SIStudentPreferencesSummary && button == 8) ||
             ((task == SRStudentClassesbyLine || task == SRStudentClassesbyPreference) && button == 1);
    }
    case TD: return TeacherLoadsTask() && button == 1;
    case DOM: return TeacherChangesOnOwnPages();
    default: return false;
  }
}

void ShowSummary(const TMailRunSummary& ASummary, const QStringList& ANotSelected) {
  TEmailF* f = EmailF;
  if (!f) return;
  f->lstEmail->clear();
  f->lstEmail->addItems(ASummary.sent);
  f->lstNoEmail->clear();
  f->lstNoEmail->addItems(ASummary.noAddress);
  f->lstNoInclude->clear();
  f->lstNoInclude->addItems(ANotSelected);
  f->lblEmailSent->setText(ASummary.SentCaption());
  f->lblNoEmail->setText(ASummary.NoAddressCaption());
  f->lblNoInclude->setText(TMailRunSummary::NotSelectedCaption(int(ANotSelected.size())));
  f->lblAllSummery->setText(ASummary.Text());
}

}  // namespace

void SetMailTransportFactory(TMailTransportFactory AFactory) { TransportFactory() = std::move(AFactory); }

std::unique_ptr<IMailTransport> NewMailRunTransport(const TMailAccount& AAccount) {
  return TransportFactory() ? TransportFactory()(AAccount) : NewSmtpTransport(AAccount);
}

bool EmailRunActive() { return TEmailRunScope::Active != nullptr; }

void CancelEmailRun() {
  TEmailRunScope* scope = TEmailRunScope::Active;
  if (!scope) return;
  scope->FormClosed = true;
  if (scope->Run) scope->Run->Cancel();
  EmailPrintState().ActiveEmailShowOneInFullReport = false;
  GlobalActiveEmail = false;
}

bool btnSendClickResponse() {
  if (!EmailF || EmailRunActive()) return false;
  ModalService::TBusyCursor busy;
  EmailPrintState().SendTestEmail.clear();
  QString errors;
  if (!ValidateEmail(EmailF->cbbSendersEmail->currentText())) errors = QStringLiteral("Please select sender email.");
  if (ProjectModule() == TD && Project &&
      (Project->GetTaskTD() == TRIndividualTeacherTimetables || Project->GetTaskTD() == TRStudentTimetables) &&
      EmailF->edtSubject->text().isEmpty())
    errors += QStringLiteral("\r\rThere is no email subject.");
  if (!errors.isEmpty()) {
    ShowError(errors);
    return false;
  }
  int count = 0;
  if (EmailChosenByNameFor(CurrentEmailCase())) {
    count = int(EmailRecipients::EmailListSl.size());
    if (ProjectModule() == DOM && Project->GetTaskDO() == DRTeacherChanges)
      count += int(EmailRecipients::EmailListSlEmergencyTeacher.size());
  } else {
    QStringList notSelected;
    PrepareEmailList(notSelected);
    count = GlobalEmailsCount;
    EmailRecipients::emailList.clear();
  }
  if (count != 1 &&
      !ShowQuestion("You are about to send " + QString::number(count) + " emails. Do you want to proceed?"))
    return false;
  return SendingEmailClickResponse(false);
}

bool btnSendVerifyClickResponse() {
  if (!EmailF || EmailRunActive()) return false;
  ModalService::TBusyCursor busy;
  QString address = EmailF->cbbSendersEmail->currentText();
  if (!ModalService::InputBox(QStringLiteral("Enter Test Email Address"),
                              QStringLiteral("Send example of email to this address:"), address))
    return false;
  address = address.trimmed();
  if (!ValidateEmail(address) || !IsSafeMailAddress(address)) {
    ShowInfo(QStringLiteral("Please enter a valid email."));
    return false;
  }
  EmailPrintState().SendTestEmail = address;
  return SendingEmailClickResponse(true);
}

bool SendingEmailClickResponse(bool TestEmail) {
  GetPrintF()->ReadRegistrySettings();
  return SendEmail(TestEmail);
}

bool SendingEmailsList(const TMailRecipient& ARecipient, int APosition, TPreparedMail& AMail, QString& AError) {
  TEmailPrintState& state = EmailPrintState();
  TEmailRunScope* scope = TEmailRunScope::Active;
  const bool person = ARecipient.index >= 0;
  TBaseName* record = person && ARecipient.index < EmailRecipients::emailList.size()
                          ? EmailRecipients::emailList[ARecipient.index]
                          : nullptr;
  EmailRecipients::GlobalselectObj = record;
  if (person || TestShowsNoItem()) SetTheNumberPDF(record);
  AMail.address = record ? GetEmail(record) : QString();

  QString attachment;
  if (!person) {
    attachment = PreparePDFFilesForEmailAttachments(nullptr);
  } else if (FindIfEmailWithoutAttachmnet()) {
  } else if (!FindIfEmailFullReport()) {
    attachment = PreparePDFFilesForEmailAttachments(record);
  } else if (state.EmailFullReportPdfFileIsCreated || APosition == 0 || !scope || scope->FullReportFile.isEmpty()) {
    state.EmailFullReportPdfFileIsCreated = false;
    attachment = PreparePDFFilesForEmailAttachments(record);
    if (scope) scope->FullReportFile = attachment;
  } else {
    attachment = scope->FullReportFile;
  }
  // The print run lowers the e-mail flag when it ends; the run needs it up until it is over.
  GlobalActiveEmail = !(scope && scope->FormClosed);
  if (scope && scope->FormClosed) {
    AError = QStringLiteral("The e-mail form was closed.");
    return false;
  }
  if (!attachment.isEmpty()) AMail.attachments << attachment;

  const TEmailF* f = EmailF;
  if (!f) {
    AError = QStringLiteral("The e-mail form was closed.");
    return false;
  }
  if (record) {
    AMail.subject = f->edtSubject->text();
    AMail.htmlBody = ReplaceHTMLValue(*f->redtBody->document(), record, f->edtSubject->text(), AMail.subject);
  } else if (ProjectModule() == DOM && Project->GetTaskDO() == DRBulletinPreview) {
    AMail.subject = f->edtSubject->text();
  }
  return true;
}

bool SendEmail(bool TestEmail) {
  TEmailF* f = EmailF;
  if (!f) return false;
  const TMailAccount account = MailAccountFromSettings();
  if (const QString problem = MailAccountProblem(account); !problem.isEmpty()) {
    ShowError(problem);
    return false;
  }
  TEmailPrintState& state = EmailPrintState();
  TMailRunRequest request;
  TMailRunSummary summary;
  QStringList notSelected;
  bool ok = false, closed = false;
  {
    TEmailRunScope scope;
    mainBodyText = f->redtBody->toPlainText();
    f->lstEmail->clear();
    f->lstNoEmail->clear();
    f->lstNoInclude->clear();
    f->lblAllSummery->clear();
    f->lblEmailSent->setText(QStringLiteral("Emails Sent"));
    f->lblNoEmail->setText(QStringLiteral("No Email Address"));
    f->lblNoInclude->setText(QStringLiteral("Not Selected"));
    GlobalEmailsCount = 0;
    GlobalRow = 0;
    PrepareEmailList(notSelected);
    if (EmailChosenByNameFor(CurrentEmailCase())) notSelected = EmailRecipients::EmailListSlNotInclude;
    state.EmailFullReportPdfFileIsCreated = FindIfEmailFullReport();

    const QList<TBaseName*>& list = EmailRecipients::emailList;
    for (int i = 0; i < list.size(); ++i) request.recipients.append({PersonName(list[i]), GetEmail(list[i]), i});
    request.total = GlobalEmailsCount;
    if (TestEmail) {
      request.testAddress = state.SendTestEmail;
      // The test mail is merged for the person on the display.
      if (!request.recipients.isEmpty())
        request.recipients = {request.recipients[TestRecipientIndex(int(request.recipients.size()))]};
    }
    request.sender = f->cbbSendersEmail->currentText();
    request.replyTo = f->edtReplies->text().trimmed();
    request.logoPath = f->edtLogo->text();
    request.extraAttachments = f->AttachFilePaths();
    request.prepare = SendingEmailsList;

    TStepProgress* progress = PBarF();
    PBarF()->PBarSetUpCancelResponse(QStringLiteral("Sending Email"), QStringLiteral(" Please wait while Sending Emails ..."),
                                     true, TestEmail ? 2 : qMax(1, GlobalEmailsCount));
    if (TestEmail) progress->PBarPosition(progress->Max() / 2);

    TMailRun run(NewMailRunTransport(account));
    scope.Run = &run;
    QObject::connect(
        &run, &TMailRun::RecipientStarted, &run,
        [&run, progress, TestEmail](int, int, const QString& AName) {
          if (Responsecancel && !run.Summary().cancelled &&
              ShowQuestionWithCancel(QStringLiteral("Do you want to cancel Sending Email")) == mrYes) {
            run.Cancel();
            PBarF()->Hide();
            return;
          }
          if (!progress->Visible()) progress->PBarResume();
          if (!AName.isEmpty()) progress->PBarPosUpSubHeading("Sending Email to  " + AName);
          if (!TestEmail) progress->PBarPosUpWithProgressDetails();
        },
        Qt::QueuedConnection);
    ok = run.Run(std::move(request));
    summary = run.Summary();
    scope.Run = nullptr;
    closed = scope.FormClosed;
  }
  // A form closed mid-run shows nothing more.
  if (closed || EmailF != f) return false;
  ShowSummary(summary, notSelected);
  if (!mainBodyText.isEmpty()) f->redtBody->setPlainText(mainBodyText);
  if (!summary.cancelled) {
    QString text = summary.Text();
    text.replace('\n', QStringLiteral("\n\n"));
    ModalService::Message(ok ? TMsgDlgType::mtInformation : TMsgDlgType::mtWarning, text, mbOK, mbOK,
                          QStringLiteral("Email Confirmation"));
  }
  const QString pdf = OfficeOutputs().GetPrintPDFFileName ? OfficeOutputs().GetPrintPDFFileName(NumberofSheets() > 1)
                                                          : QString();
  f->lblAttachmentLabel->setToolTip(pdf);
  f->lblAttachmentLabel->setText(QFileInfo(pdf).fileName());
  return ok;
}
