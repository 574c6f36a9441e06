/*
 * Lets the user type or browse for a folder, with an optional check box for an extra set of files.
 * ExecCorvelleFolderBrowse makes the dialog, fills it through SetFolder, runs it modally and
 * returns the text of the edit. The check box is tied to RegCore rather than to the returned
 * value.
 */
#include "shell/corvelle_folder_browse_form.h"

#include <QApplication>
#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/system_services.h"
#include "platform/modal_service.h"
#include "core/reg_core.h"

TCorvelleFolderBrowseF::TCorvelleFolderBrowseF(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("CorvelleFolderBrowseF"));
  Edit1 = new QLineEdit(this);
  Edit1->setObjectName(QStringLiteral("Edit1"));
  Edit1->setMinimumWidth(360);
  BtnBrowse = new QPushButton(QStringLiteral("Browse..."), this);
  BtnBrowse->setToolTip(QStringLiteral("Select folder"));
  connect(BtnBrowse, &QPushButton::clicked, this, &TCorvelleFolderBrowseF::BtnBrowseClick);
  chkIncludeQVV8TextFiles = new QCheckBox(QStringLiteral("Save files for V8.1 Corvelle"), this);
  chkIncludeQVV8TextFiles->setObjectName(QStringLiteral("chkIncludeQVV8TextFiles"));
  connect(chkIncludeQVV8TextFiles, &QCheckBox::clicked, this,
          &TCorvelleFolderBrowseF::chkIncludeQVV8TextFilesClick);
  auto* ok = new QPushButton(QStringLiteral("&OK"), this);
  auto* cancel = new QPushButton(QStringLiteral("&Cancel"), this);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  auto* folderRow = new QHBoxLayout;
  folderRow->addWidget(Edit1, 1);
  folderRow->addWidget(BtnBrowse);
  auto* form = new QFormLayout;
  form->addRow(QStringLiteral("Folder"), folderRow);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(chkIncludeQVV8TextFiles);
  layout->addLayout(buttons);
}

// Call it before showing the dialog. Folder keeps the folder given here and is what BtnBrowseClick
// hands to the browser; GetFolder reads the edit instead, so typed text counts.
void TCorvelleFolderBrowseF::SetFolder(const QString& ACaption, const QString& AFolder, bool AShowCheckbox) {
  Folder = AFolder;
  setWindowTitle(ACaption);
  Edit1->setText(AFolder);
  chkIncludeQVV8TextFiles->setVisible(AShowCheckbox);
}

QString TCorvelleFolderBrowseF::GetFolder() const { return Edit1->text(); }

void TCorvelleFolderBrowseF::BtnBrowseClick() { Edit1->setText(BrowseForFolder(QStringLiteral("Select Folder"), Folder)); }

void TCorvelleFolderBrowseF::chkIncludeQVV8TextFilesClick() {
  // The setting changes at the click, not at OK, so Cancel does not take it back.
  if (RegCore) RegCore->fIncludeQVV8TextFiles = chkIncludeQVV8TextFiles->isChecked();
}

void TCorvelleFolderBrowseF::FormShow() {
  // The box is connected through clicked, which setChecked does not emit, so loading the setting
  // here does not write it again.
  if (RegCore) chkIncludeQVV8TextFiles->setChecked(RegCore->fIncludeQVV8TextFiles);
}

void TCorvelleFolderBrowseF::showEvent(QShowEvent* event) {
  FormShow();
  QDialog::showEvent(event);
}

QString ExecCorvelleFolderBrowse(const QString& ACaption, const QString& AFolder, bool AShowCheckbox) {
  TCorvelleFolderBrowseF form(QApplication::activeWindow());
  form.SetFolder(ACaption, AFolder, AShowCheckbox);
  // An empty result means the dialog was not confirmed, or that it was confirmed with an empty
  // edit; the two look the same to the caller.
  if (ModalService::ExecForm(form) != mrOk) return QString();
  return form.GetFolder();
}
