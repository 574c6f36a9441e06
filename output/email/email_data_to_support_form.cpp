/*
 * Runs the dialog in which the user picks the published timetable files that go to support.
 * EmailDataToSupportShow borrows the shared second form, places it inside the dialog, switches the
 * task and e-mail flag for the list, and puts everything back once the modal dialog ends. The
 * e-mail button gathers the chosen paths into GlobalZipFilesList, which is the result the dialog
 * leaves behind. CloseRequest tells done() whether to keep those paths; any other way of closing
 * clears them.
 */
#include "output/email/email_data_to_support_form.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QVBoxLayout>

#include "core/frame_hooks.h"
#include "core/global_values.h"
#include "core/messages.h"
#include "core/project.h"
#include "daily/model/calendar_do.h"
#include "timetable/model/day_td.h"
#include "platform/colors.h"
#include "platform/grid/adv_string_grid.h"
#include "platform/modal_service.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "ui/grid/list_methods.h"
#include "ui/grid/second_form.h"

// Set only while EmailDataToSupportShow runs, so EmailDataMoreThanSelectedDay answers false at
// other times.
TEmailDataToSupportF* EmailDataToSupportF = nullptr;

namespace {

constexpr int kMaxSupportFiles = 10;
// The grid has these columns in its e-mail form; CreateSupportZipFile checks the column count
// before reading them.
constexpr int kPathCol = 5, kSelectedCol = 6;

// One dialog is built at first use and kept, so what a run leaves in it must be reset by FormShow.
TEmailDataToSupportF* Dialog() {
  static TEmailDataToSupportF* dialog = nullptr;
  if (!dialog) dialog = new TEmailDataToSupportF(FrameHooks().GetHomePageForm());
  return dialog;
}

}  // namespace

TEmailDataToSupportF::TEmailDataToSupportF(QWidget* AParent) : QDialog(AParent) {
  setObjectName(QStringLiteral("EmailDataToSupportF"));
  setWindowTitle(QStringLiteral("Email Data to Support"));
  auto* layout = new QVBoxLayout(this);
  // Stays empty until EmailDataToSupportShow puts the second form into its layout.
  pnlContainer = new QWidget(this);
  pnlContainer->setMinimumSize(720, 260);
  (new QVBoxLayout(pnlContainer))->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(pnlContainer, 1);
  auto* dateRow = new QHBoxLayout;
  lblSelectedDate = new QLabel(QStringLiteral("   Selected date:  "), this);
  lblDate = new QLabel(this);
  lblDay = new QLabel(this);
  dateRow->addWidget(lblSelectedDate);
  dateRow->addWidget(lblDate);
  dateRow->addSpacing(24);
  dateRow->addWidget(lblDay);
  dateRow->addStretch(1);
  layout->addLayout(dateRow);
  rbtnSelectedDay = new QRadioButton(
      QStringLiteral("Issue relates to the selected date (Current published timetable file only is included)"), this);
  rbtnMoreThanSelectedDay = new QRadioButton(
      QStringLiteral("Issue relates to more than the selected date (Select up to 10 published timetable files to include)"),
      this);
  layout->addWidget(rbtnSelectedDay);
  layout->addWidget(rbtnMoreThanSelectedDay);
  rbtnSelectedDay->setChecked(true);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  btnEmail = new QPushButton(QStringLiteral("Email Data to Support"), this);
  btnEmail->setToolTip(QStringLiteral("The current data is e-mailed to the support address of Marlowick through your "
                                      "own e-mail account"));
  btnClose = new QPushButton(QStringLiteral("&Close"), this);
  buttons->addWidget(btnEmail);
  buttons->addWidget(btnClose);
  layout->addLayout(buttons);
  // The clicked signal is not sent by setChecked, so presetting a button in code does not run
  // OptionClick.
  connect(rbtnSelectedDay, &QRadioButton::clicked, this, [this] { OptionClick(); });
  connect(rbtnMoreThanSelectedDay, &QRadioButton::clicked, this, [this] { OptionClick(); });
  connect(btnEmail, &QPushButton::clicked, this, [this] { btnEmailClick(); });
  connect(btnClose, &QPushButton::clicked, this, [this] { btnCloseClick(); });
}

// Must run before each showing. A CloseRequest left over from an accepted run would make done()
// keep the paths of a cancelled one, and the container is disabled here because setChecked does
// not do it.
void TEmailDataToSupportF::FormShow() {
  rbtnSelectedDay->setChecked(true);
  ZipFilesList.clear();
  pnlContainer->setEnabled(false);
  Cancel = false;
  CloseRequest = false;
}

void TEmailDataToSupportF::OptionClick() {
  pnlContainer->setEnabled(rbtnMoreThanSelectedDay->isChecked());
  if (SecondF && SecondF->fOpen) MainList();
}

// Collects paths only; it writes no file. When it returns false the paths have already been added,
// so the caller has to restore the list.
bool TEmailDataToSupportF::CreateSupportZipFile() {
  const TAdvStringGrid* asg = GetAsg();
  const bool more = rbtnMoreThanSelectedDay->isChecked();
  int chosen = 0;
  for (int row = 1; asg && asg->ColCount() > kSelectedCol && row < asg->RowCount(); ++row) {
    // With the wider choice the ticked rows count; otherwise it is the row whose column 1 is
    // coloured clMoneyGreen.
    const bool take = more ? asg->CheckBoxState(kSelectedCol, row) : asg->Colors(1, row) == clMoneyGreen;
    if (!take) continue;
    // Each ticked row counts, even one whose path is empty or already listed: 10 ticks pass, 11
    // fail. The selected-day choice is not limited.
    if (more) ++chosen;
    const QString path = asg->Cells(kPathCol, row);
    if (!path.isEmpty() && !GlobalZipFilesList.contains(path)) GlobalZipFilesList << path;
  }
  return chosen <= kMaxSupportFiles;
}

void TEmailDataToSupportF::btnEmailClick() {
  // Kept so that a refused selection can be undone below.
  ZipFilesList = GlobalZipFilesList;
  if (CreateSupportZipFile()) {
    // Has to be set before closing, or done() would clear the paths just gathered.
    CloseRequest = true;
    EmailDataToSupportClose();
    return;
  }
  // Takes back the paths of the refused selection, so the next try starts from the list as it was;
  // the dialog stays open.
  GlobalZipFilesList = ZipFilesList;
  ShowError(QStringLiteral("A maximum of 10 published timetable files can be selected"));
}

void TEmailDataToSupportF::btnCloseClick() {
  GlobalZipFilesList.clear();
  ZipFilesList.clear();
  reject();
}

// Accepting, rejecting and closing the window all end here, so the cleaning up is done in one
// place. With CloseRequest set the result is Accepted whatever was passed in.
void TEmailDataToSupportF::done(int r) {
  if (!CloseRequest) {
    Cancel = true;
    GlobalZipFilesList.clear();
    ZipFilesList.clear();
  }
  if (SecondF) SecondF->FormClose();
  QDialog::done(CloseRequest ? QDialog::Accepted : r);
}

bool EmailDataMoreThanSelectedDay() {
  return EmailDataToSupportF && EmailDataToSupportF->rbtnMoreThanSelectedDay &&
         EmailDataToSupportF->rbtnMoreThanSelectedDay->isChecked();
}

void EmailDataToSupportShow() {
  if (!Project) return;
  TEmailDataToSupportF* dialog = Dialog();
  const TTaskDO task = Project->fTaskDO;
  QWidget* secondParent = SecondF ? SecondF->parentWidget() : nullptr;
  const Qt::WindowFlags secondFlags = SecondF ? SecondF->windowFlags() : Qt::WindowFlags();
  const bool emailActive = GlobalActiveEmail;
  // Runs on leaving the function, after the modal dialog has ended, with the values saved above.
  const auto restore = qScopeGuard([=] {
    if (SecondF) {
      SecondF->FormClose();
      SecondF->hide();
      // The second form is shared, so it leaves the dialog's layout and returns to its former
      // parent. The flags are passed along because setParent without them resets the window flags.
      dialog->pnlContainer->layout()->removeWidget(SecondF);
      SecondF->setParent(secondParent, secondFlags);
    }
    GlobalActiveEmail = emailActive;
    EmailDataToSupportF = nullptr;
    Project->fTaskDO = task;
  });
  // The task, the flag and the dialog pointer are set, and the choice reset, before
  // OpenSecondForm, so that the list opens in its e-mail form.
  Project->fTaskDO = DRPublishedTimetables;
  GlobalActiveEmail = true;  // the list's e-mail form: the file paths and their check boxes
  EmailDataToSupportF = dialog;
  dialog->FormShow();
  if (SecondF) {
    SecondF->setParent(dialog->pnlContainer);
    dialog->pnlContainer->layout()->addWidget(SecondF);
    OpenSecondForm();
  }
  const TDate active = CalDO ? CalDO->GetActiveDate() : 0;
  dialog->lblDate->setText(FormattedDateFromDate(active));
  const TDayTD* day = CalDO ? CalDO->ActiveDay() : nullptr;
  dialog->lblDay->setText("Timetable Day:  " + TBaseName::NameOf(day));
  ModalService::ExecForm(*dialog);
}

// A visible dialog is accepted and a hidden one finished directly, so done() runs either way.
// Unless CloseRequest was set first, done() still clears the paths.
void EmailDataToSupportClose() {
  if (SecondF) SecondF->FormClose();
  if (EmailDataToSupportF && EmailDataToSupportF->isVisible()) EmailDataToSupportF->accept();
  else if (EmailDataToSupportF) EmailDataToSupportF->done(QDialog::Accepted);
}
