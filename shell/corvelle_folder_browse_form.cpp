#include "shell/corvelle_folder_browse_form.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QVBoxLayout>

TCorvelleFolderBrowseF::TCorvelleFolderBrowseF(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("CorvelleFolderBrowseF"));
  edtFolder = new QLineEdit(this);
  cbQVV8 = new QCheckBox(QStringLiteral("Also write Corvelle Version 8.1 files"), this);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(edtFolder);
  layout->addWidget(cbQVV8);
  layout->addWidget(buttons);
}

void TCorvelleFolderBrowseF::SetFolder(const QString& ACaption, const QString& AFolder, bool AShowCheckbox) {
  setWindowTitle(ACaption);
  edtFolder->setText(AFolder);
  cbQVV8->setVisible(AShowCheckbox);
}

QString TCorvelleFolderBrowseF::GetFolder() const { return edtFolder->text(); }
