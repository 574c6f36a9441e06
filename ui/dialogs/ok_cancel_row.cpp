/*
 * Parents both buttons to the dialog, hands them back through the reference parameters so the
 * caller can adjust them, and closes through done(), which leaves the pressed button's code as the
 * dialog's result.
 */
#include "ui/dialogs/ok_cancel_row.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>

#include "platform/modal_service.h"

void AddOkCancelRow(QDialog* ADialog, QBoxLayout* ALayout, QPushButton*& AOk, QPushButton*& ACancel) {
  auto* buttons = new QHBoxLayout;
  AOk = new QPushButton("&OK", ADialog);
  ACancel = new QPushButton("&Cancel", ADialog);
  AOk->setDefault(true);
  buttons->addStretch();
  buttons->addWidget(AOk);
  buttons->addWidget(ACancel);
  ALayout->addLayout(buttons);
  QObject::connect(AOk, &QPushButton::clicked, ADialog, [ADialog] { ADialog->done(mrOk); });
  QObject::connect(ACancel, &QPushButton::clicked, ADialog, [ADialog] { ADialog->done(mrCancel); });
}
