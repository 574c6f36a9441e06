/*
 * Asks what to do with the open file and carries out the answer as the dialog closes. The button
 * merely calls close, so it and the window's own close box both pass through closeEvent, where
 * FormClose does the work. The caller reads CloseFile afterwards.
 */
#include "shell/close_module_form.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/radio_group.h"
#include "shell/file_seams.h"
#include "shell/home_page_commands.h"
#include "core/project.h"

TCloseModuleF* CloseModuleF = nullptr;
bool CloseFile = false;

TCloseModuleF::TCloseModuleF(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("CloseModuleF"));
  setWindowTitle(QStringLiteral("Closing File..."));
  lblFile = new QLabel(this);
  lblFile->setObjectName(QStringLiteral("lblFile"));
  rgSelect = new TRadioGroup(this);
  rgSelect->setTitle(QStringLiteral("Select"));
  rgSelect->SetItems({QStringLiteral("Close file"), QStringLiteral("Save then Close file"),
                      QStringLiteral("Save then Backup then Close file"), QStringLiteral("Do not Close file  ")});
  rgSelect->SetItemIndex(0);
  Button1 = new QPushButton(QStringLiteral("&Close"), this);
  connect(Button1, &QPushButton::clicked, this, &TCloseModuleF::Button1Click);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(lblFile);
  layout->addWidget(rgSelect);
  layout->addWidget(Button1, 0, Qt::AlignRight);
}

void TCloseModuleF::FormActivate() {
  if (ProjectModule() == SO) {
    setWindowTitle(QStringLiteral("Closing Student File..."));
    // Only the last part of the path is shown: a file a/b/c.txt appears as "File: ...\c.txt".
    lblFile->setText("File: ...\\" + QFileInfo(Project->GetFileSO()).fileName());
  } else {
    lblFile->setText(QStringLiteral("File: ...\\"));
  }
}

void TCloseModuleF::Button1Click() { close(); }

void TCloseModuleF::closeEvent(QCloseEvent* event) {
  FormClose();
  QDialog::closeEvent(event);
}

// The choice is the index in the radio group, 0 to 3 in the order the items were set. Saving comes
// before the backup, and the project's file name is cleared last. Index 3 leaves CloseFile false,
// as does -1 for no selection.
void TCloseModuleF::FormClose() {
  const int choice = rgSelect->ItemIndex();
  if (choice == 1 || choice == 2) SaveModule();
  if (choice == 2) HomePageSaveAndBackup();
  CloseFile = choice >= 0 && choice <= 2;
  if (CloseFile && ProjectModule() == SO && Project) Project->SetFileSO(QString());
}

void SaveModule() {
  if (ProjectModule() == SO) CallSeam(FileSeams.SO.Save);
}
