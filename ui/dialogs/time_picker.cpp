/*
 * Turns a click on a board of time labels into the start or finish time of a timetable period.
 * StartEndTimePickerShow drives the whole path: it makes the dialog at first use, resets it
 * through FormShow, runs it modally, then passes the picked text to StartEndTimePickerApply and
 * refreshes the grid. The pick travels through the global GlobalSelectDateAndTime, and
 * applyChanged tells a click on a time from a plain close. The same dialog object serves run after
 * run until FreeStartEndTimePickerF, so FormShow has to come before every ExecForm.
 */
#include "ui/dialogs/time_picker.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "core/global_values.h"
#include "core/period_times.h"
#include "platform/grid/adv_string_grid.h"
#include "platform/modal_service.h"
#include "core/project.h"
#include "timetable/model/methods_further_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/reg_t.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "ui/grid/list_methods.h"

TStartEndTimePickerF* StartEndTimePickerF = nullptr;

namespace {

// Shared by the text builder, the grid layout and the hover style: box i stands in column i /
// kRows, row i % kRows.
constexpr int kRows = 14;
constexpr int kStartFinishView = 7;

QString Plain() { return QStringLiteral("QLabel { background: white; color: black; font-weight: normal; }"); }

}  // namespace

QStringList TimePickerTexts() {
  // Each column is right-aligned to its own width, as the board has always shown it.
  const int minutes[] = {0, 15, 30, 45};
  const int widths[] = {11, 11, 10, 12};
  QStringList texts;
  for (int c = 0; c < 4; ++c)
    for (int r = 0; r < kRows; ++r) {
      // Row 5 of the second column gives hour 13, shown as "1:15 PM"; row 4 gives hour 12, which
      // stays 12 and already counts as PM.
      const int hour = 8 + r;
      const int shown = hour > 12 ? hour - 12 : hour;
      const QString time = QStringLiteral("%1:%2 %3")
                               .arg(shown)
                               .arg(minutes[c], 2, 10, QLatin1Char('0'))
                               .arg(hour >= 12 ? QStringLiteral("PM") : QStringLiteral("AM"));
      texts << time.rightJustified(widths[c], QLatin1Char(' '));
    }
  return texts;
}

TStartEndTimePickerF::TStartEndTimePickerF(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("StartEndTimePickerF"));
  setWindowTitle(QStringLiteral("Time Picker"));
  auto* board = new QGridLayout;
  const QStringList texts = TimePickerTexts();
  for (int i = 0; i < texts.size(); ++i) {
    auto* box = new QLabel(texts[i], this);
    box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    box->setStyleSheet(Plain());
    box->setCursor(Qt::PointingHandCursor);
    // A QLabel has no clicked signal, so the dialog watches the mouse events of its boxes in
    // eventFilter.
    box->installEventFilter(this);
    board->addWidget(box, i % kRows, i / kRows);
    Times << box;
  }
  BtnClose = new QPushButton(QStringLiteral("&Close"), this);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(board);
  layout->addWidget(BtnClose, 0, Qt::AlignRight);
  connect(BtnClose, &QPushButton::clicked, this, [this] { done(mrClose); });
}

void TStartEndTimePickerF::FormShow() {
  // Clears the pick of the run before; otherwise closing without a choice would apply the old time
  // again.
  applyChanged = false;
  if (const QScreen* screen = this->screen()) {
    const QRect area = screen->geometry();
    move((area.width() - 400) / 2, (area.height() - 290) / 2);
  }
}

void TStartEndTimePickerF::TimeClick(int AIndex) {
  if (AIndex < 0 || AIndex >= Times.size()) return;
  GlobalSelectDateAndTime = Times[AIndex]->text();
  applyChanged = true;
  done(mrOk);
}

void TStartEndTimePickerF::TimeHover(int AIndex, bool AInside) {
  if (AIndex < 0 || AIndex >= Times.size()) return;
  // From index 14 on the boxes lie in the three quarter-hour columns, which turn bold under the
  // mouse; the full hours keep their weight.
  const bool quarter = AIndex >= kRows;
  Times[AIndex]->setStyleSheet(AInside ? QStringLiteral("QLabel { background: palette(highlight); color: white; font-weight: %1; }")
                                             .arg(quarter ? QStringLiteral("bold") : QStringLiteral("normal"))
                                       : Plain());
}

bool TStartEndTimePickerF::eventFilter(QObject* watched, QEvent* event) {
  // The cast pointer is only compared, not used; an object that is not one of the boxes gives -1
  // and goes on to QDialog.
  const int index = int(Times.indexOf(static_cast<QLabel*>(watched)));
  if (index >= 0) {
    if (event->type() == QEvent::Enter) TimeHover(index, true);
    else if (event->type() == QEvent::Leave) TimeHover(index, false);
    else if (event->type() == QEvent::MouseButtonRelease) return TimeClick(index), true;
  }
  return QDialog::eventFilter(watched, event);
}

bool StartEndTimePickerApply(int ACol, int ARow, const QString& APicked) {
  const QString ATime = PeriodTimeText(APicked);  // the board's texts carry leading blanks
  // Row 5 leaves remainder 2, the start row of day 5 / 3 + 1 = 2; row 6 leaves 0, the finish row
  // of day 6 / 3 = 2. Row 4 leaves 1 and is refused.
  const bool start = ARow % 3 == 2;
  if (!start && ARow % 3 != 0) return false;
  const int day = start ? ARow / 3 + 1 : ARow / 3;
  TPeriodTD* period = PeriodObjFromDayNoAndPeriodNo(day, ACol);
  if (!period) return false;
  // In another view the period keeps its times, yet the result is still true.
  if (RegT && RegT->fTIPeriodDetailItem == kStartFinishView) {
    if (start) period->SetStartTime(ATime);
    else period->SetFinishTime(ATime);
    if (Project) Project->SetDataHasChanged();
  }
  return true;
}

bool StartEndTimePickerShow() {
  if (!StartEndTimePickerF) CreateStartEndTimePickerF(nullptr);
  StartEndTimePickerF->FormShow();
  ModalService::ExecForm(*StartEndTimePickerF);
  if (!StartEndTimePickerF->applyChanged) return false;
  TAdvStringGrid* asg = GetAsg();
  if (!asg || !StartEndTimePickerApply(asg->Col(), asg->Row(), GlobalSelectDateAndTime)) return false;
  // The cell is written only once a period was found for it, and without the blanks that pad the
  // board's texts.
  asg->SetCells(asg->Col(), asg->Row(), PeriodTimeText(GlobalSelectDateAndTime));
  SetAsgEditMode(false);
  MainList();
  SetAsgEditMode(true);
  return true;
}

void CreateStartEndTimePickerF(QWidget* AOwner) {
  // While a picker exists a second call changes nothing, and its AOwner is ignored.
  if (!StartEndTimePickerF) StartEndTimePickerF = new TStartEndTimePickerF(AOwner);
}

void FreeStartEndTimePickerF() {
  delete StartEndTimePickerF;
  // Reset so that the next show makes a new dialog instead of using the deleted one.
  StartEndTimePickerF = nullptr;
}
