/*
 * Runs the dialog that picks two options, then gives the included students who nominated the first
 * a nomination of the second. CopyNomination fills both boxes, waits for OK, turns the chosen
 * texts back into options and asks for confirmation before CopyPreferenceNominations changes the
 * students. The dialog is created on first use and kept for later ones, so its boxes are refilled
 * at each opening. InstallCopyNomination has to run before the button can reach this code.
 */
#include "options/screens/si_copy_nominations_form.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "core/messages.h"
#include "core/project.h"
#include "options/model/indices_so.h"
#include "options/model/option_so.h"
#include "options/model/student_so.h"
#include "options/screens/display_routing_so.h"
#include "options/screens/option_lists_so.h"
#include "options/screens/si_preference_summary_unit.h"
#include "platform/modal_service.h"
#include "ui/frame/button_actions.h"
#include "ui/frame/button_sets.h"
#include "ui/frame/task_routines.h"

TSICopyNominationsF* SICopyNominationsF = nullptr;

namespace {
// The boxes are filled and their texts looked up in this same format; with two different ones the
// chosen text would not lead back to its option.
constexpr int kNameAndCode = 2;
}

TSICopyNominationsF::TSICopyNominationsF(QWidget* parent) : QDialog(parent) {
  setObjectName("SICopyNominationsF");
  setWindowTitle("Copy Nomination");
  auto* grid = new QGridLayout(this);
  cbFrom = new QComboBox(this);
  cbFrom->setObjectName("cbFrom");
  cbTo = new QComboBox(this);
  cbTo->setObjectName("cbTo");
  grid->addWidget(new QLabel("Copy Nominations from", this), 0, 0);
  grid->addWidget(cbFrom, 0, 1);
  grid->addWidget(new QLabel("Copy Nominations to", this), 1, 0);
  grid->addWidget(cbTo, 1, 1);
  auto* buttons = new QHBoxLayout;
  BitBtnCancel = new QPushButton("&Cancel", this);
  BitBtnOk = new QPushButton("&OK", this);
  BitBtnOk->setObjectName("BitBtnOk");
  BitBtnOk->setDefault(true);
  buttons->addStretch();
  buttons->addWidget(BitBtnCancel);
  buttons->addWidget(BitBtnOk);
  grid->addLayout(buttons, 2, 0, 1, 2);
  connect(cbFrom, &QComboBox::currentIndexChanged, this, [this] { cbFromClick(); });
  connect(cbTo, &QComboBox::currentIndexChanged, this, [this] { cbToClick(); });
  connect(BitBtnOk, &QPushButton::clicked, this, &QDialog::accept);
  connect(BitBtnCancel, &QPushButton::clicked, this, &QDialog::reject);
  setMinimumWidth(420);
}

// Compares the shown texts, not the options. A box with no selection has an empty text, so OK
// stays off until both are chosen.
void TSICopyNominationsF::Enabled() {
  const QString from = cbFrom->currentText(), to = cbTo->currentText();
  BitBtnOk->setEnabled(!from.isEmpty() && !to.isEmpty() && from != to);
}

// The dialog is made without a parent, so no Qt parent deletes it. Clearing the pointer lets the
// next CopyNomination make a new one.
void FreeCopyNominationsForm() {
  delete SICopyNominationsF;
  SICopyNominationsF = nullptr;
}

namespace SIPreferenceSummaryUnit {

// Does its work without asking, and returns with nothing marked as changed if the student list or
// either option is null.
void CopyPreferenceNominations(TOptionSbSO* AFrom, TOptionSbSO* ATo) {
  if (!StudentSOList || !AFrom || !ATo) return;
  for (TStudentSO* student : IncludedStudentsSO()) student->CopyPreferenceNominations(AFrom, ATo);
  StudentSOList->SetChanged(true);
  if (OptionSbStudentListSO) OptionSbStudentListSO->SetReset(true);
  if (Project) Project->SetDataHasChanged(true);
}

void CopyNomination() {
  if (!OptionSbSOList) return;
  if (!SICopyNominationsF) SICopyNominationsF = new TSICopyNominationsF;
  TSICopyNominationsF& f = *SICopyNominationsF;
  for (QComboBox* box : {f.cbFrom, f.cbTo}) {
    // Refilling a box moves its current index, which would run the OK check on half-filled boxes.
    // Index -1 then leaves nothing chosen from the last use.
    box->blockSignals(true);
    OptionSbSOList->FillComboboxAll(box, kNameAndCode);
    box->setCurrentIndex(-1);
    box->blockSignals(false);
  }
  // The blocked signals did not update OK, so it is switched off by hand.
  f.BitBtnOk->setEnabled(false);
  if (ModalService::ExecForm(f) != mrOk) return;
  const QString from = f.cbFrom->currentText(), to = f.cbTo->currentText();
  TOptionSbSO* optionFrom = static_cast<TOptionSbSO*>(OptionSbSOList->ObjectFromNameFormat(from, kNameAndCode));
  TOptionSbSO* optionTo = static_cast<TOptionSbSO*>(OptionSbSOList->ObjectFromNameFormat(to, kNameAndCode));
  // Checked again on the objects themselves, since the dialog compared only texts and a lookup may
  // find nothing.
  if (!optionFrom || !optionTo || optionFrom == optionTo) return;
  if (!ShowQuestion("Copy the preference nomination of " + to + " to selected students who have nominated " + from +
                    "?"))
    return;
  CopyPreferenceNominations(optionFrom, optionTo);
  TheList();
}

}  // namespace SIPreferenceSummaryUnit

void InstallCopyNomination() {
  BindButtonAction("CopyNomination", SIPreferenceSummaryUnit::CopyNomination);
}
