/*
 * Runs the import, export, convert and upload wizards in one modal frame. WizardShow checks what a
 * kind needs, records it in WizardType, puts that kind's page form into the frame and runs the
 * dialog. Back, Next and the test whether Next may be pressed are then routed by WizardType to the
 * form's own page code. FrameOpen pairs each opening with a single pass of the closing work in
 * OnCloseResponse, whichever way the frame is closed. CreateWizardF must have run first, or
 * WizardShow returns at once.
 */
#include "exchange/export/wizard_frame.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/messages.h"
#include "core/project.h"
#include "core/reg_core.h"
#include "exchange/export/export_unit.h"
#include "exchange/export/wizard_convert_form.h"
#include "exchange/export/wizard_convert_unit.h"
#include "exchange/export/wizard_export_form.h"
#include "exchange/import/import_unit.h"
#include "exchange/import/wizard_import_form.h"
#include "exchange/links/sentral_import_export.h"
#include "exchange/online/timetable_data_store.h"
#include "files/version8/files_ado.h"
#include "platform/modal_service.h"

// Decides where clicks and the closing work go, so it must hold the current kind while the frame
// is open. Whether a wizard is open is told by WizardShowing, not by this.
TWizardType WizardType = wtNil;
TWizardF* WizardF = nullptr;

namespace {

bool FrameOpen = false;  // from WizardShow's opening to the frame's closing

bool IsImportKind(TWizardType AKind) { return AKind == wtSOImport || AKind == wtTDImport || AKind == wtDOImport; }
bool IsExportKind(TWizardType AKind) { return AKind == wtSOExport || AKind == wtTDExport || AKind == wtDOExport; }
bool IsUploadKind(TWizardType AKind) { return AKind == wtUploadTDSDO || AKind == wtUploadPublishedTimetable; }

TModule ModuleOfKind(TWizardType AKind) {
  switch (AKind) {
    case wtSOImport:
    case wtSOExport: return SO;
    case wtDOImport:
    case wtDOExport: return DOM;
    default: return TD;
  }
}

// Window titles for the import, convert and upload kinds. Both upload kinds take the default; an
// export kind would land there too, so WizardShow picks the export titles itself.
QString ImportCommandOf(TWizardType AKind) {
  switch (AKind) {
    case wtSOImport: return QStringLiteral("Student File Import Wizard");
    case wtTDImport: return QStringLiteral("Timetable File Import Wizard");
    case wtDOImport: return QStringLiteral("Dazer Ovurududo File Import Wizard");
    case wtConvert: return QStringLiteral("Convert File Wizard");
    default: return QStringLiteral("Upload to Vantrell Wizard");
  }
}

// The store and the item list live while an upload wizard is open.
void OpenUploadStore() {
  // A store that already exists is kept, but the item list is emptied, so an upload never begins
  // with items from an earlier one.
  if (!TimetableDataStore) TimetableDataStore = new TTimetableDataStore;
  if (!PublishItems) PublishItems = new TPublishItems;
  PublishItems->Clear();
}

// The pointers go back to null so that OpenUploadStore builds new objects next time. The convert
// form outlives the upload, so its lists, choice and grid are reset here as well.
void ReleaseUploadStore() {
  delete TimetableDataStore;
  TimetableDataStore = nullptr;
  delete PublishItems;
  PublishItems = nullptr;
  if (!WizardConvertF) return;
  WizardConvertF->lbFilesSelectedMin->clear();
  WizardConvertF->lbFilesSelectedFull->clear();
  for (QRadioButton* button : WizardConvertF->rdGroupSelectFileType) {
    // Qt won't let the checked button of an auto-exclusive group be unchecked, so exclusivity is
    // lifted for the moment of clearing.
    button->setAutoExclusive(false);
    button->setChecked(false);
    button->setAutoExclusive(true);
  }
  WizardConvertF->asgSelectFiles->clear();
  WizardConvertF->asgSelectFiles->setRowCount(1);
  WizardConvertF->asgSelectFiles->setColumnCount(4);
  WizardConvertF->pnlProgress->hide();
}

}  // namespace

TWizardF::TWizardF(QWidget* AParent) : QDialog(AParent) {
  setObjectName(QStringLiteral("WizardF"));
  setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setModal(true);
  resize(684, 646);
  QFont font(QStringLiteral("Segoe UI"));
  font.setPixelSize(12);
  setFont(font);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  pnlTop = new QFrame(this);
  pnlTop->setObjectName(QStringLiteral("pnlTop"));
  pnlTop->setAutoFillBackground(true);
  pnlTop->setBackgroundRole(QPalette::Base);
  auto* top = new QVBoxLayout(pnlTop);
  LblPageTitle = new QLabel(QStringLiteral("Page Title"), pnlTop);
  QFont title = font;
  title.setBold(true);
  title.setPixelSize(15);
  LblPageTitle->setFont(title);
  LblPageTask = new QLabel(QStringLiteral("Task to be completed."), pnlTop);
  LblPageTask->setWordWrap(true);
  top->addWidget(LblPageTitle);
  top->addWidget(LblPageTask);
  layout->addWidget(pnlTop);
  auto* pages = new QWidget(this);
  fPages = new QVBoxLayout(pages);
  fPages->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(pages, 1);
  pnlBottom = new QFrame(this);
  pnlBottom->setObjectName(QStringLiteral("pnlBottom"));
  auto* bottom = new QHBoxLayout(pnlBottom);
  bottom->addStretch(1);
  BtnBack = new QPushButton(QStringLiteral("< &Back"), pnlBottom);
  BtnNext = new QPushButton(QStringLiteral("&Next >"), pnlBottom);
  BtnCancel = new QPushButton(QStringLiteral("&Cancel"), pnlBottom);
  // Buttons in a QDialog are auto-default unless told otherwise, and Enter in a page's edit field
  // would then press one of them.
  for (QPushButton* button : {BtnBack, BtnNext, BtnCancel}) {
    button->setFixedSize(75, 28);
    button->setAutoDefault(false);
    bottom->addWidget(button);
  }
  BtnBack->setObjectName(QStringLiteral("BtnBack"));
  BtnNext->setObjectName(QStringLiteral("BtnNext"));
  BtnCancel->setObjectName(QStringLiteral("BtnCancel"));
  BtnBack->setEnabled(false);
  layout->addWidget(pnlBottom);
  connect(BtnBack, &QPushButton::clicked, this, [] { ClickBack(); });
  connect(BtnNext, &QPushButton::clicked, this, [] { ClickNext(); });
  connect(BtnCancel, &QPushButton::clicked, this, [] { CloseWizard(); });
}

// The height of a word-wrapped label depends on its width and present text, so call this after
// setting the text.
void TWizardF::FitPageTask(int AWidth) {
  LblPageTask->setFixedWidth(AWidth);
  LblPageTask->setMinimumHeight(LblPageTask->heightForWidth(AWidth));
}

// Shows one form and hides the others. A form is added to the layout on its first showing only and
// becomes a child of the frame; a null form just hides what is there.
void TWizardF::HostPageForm(QWidget* AForm) {
  for (int i = 0; i < fPages->count(); ++i)
    if (QWidget* form = fPages->itemAt(i)->widget(); form && form != AForm) form->hide();
  if (AForm && fPages->indexOf(AForm) < 0) {
    AForm->setParent(fPages->parentWidget());
    fPages->addWidget(AForm);
  }
  if (AForm) AForm->show();
}

// The base handler rejects a visible dialog, which leads to done(), so the close box needs no
// closing work here.
void TWizardF::closeEvent(QCloseEvent* AEvent) {
  QDialog::closeEvent(AEvent);
}

void TWizardF::done(int AResult) {
  // Cancel, the close box and a page that closes the frame all end here.
  if (FrameOpen) {
    // Cleared before the closing work, so a nested or later call finds nothing left to do. On
    // Cancel, CloseWizard clears it and runs OnCloseResponse, then reject() comes through here
    // with the flag already false.
    FrameOpen = false;
    OnCloseResponse();
  }
  QDialog::done(AResult);
}

void CloseWizard() {
  if (!WizardF) return;
  if (FrameOpen) {
    FrameOpen = false;
    OnCloseResponse();
  }
  if (WizardF->isVisible()) WizardF->reject();
}

// Tests Next again after typing, since a page's answer may depend on the text in its fields.
void TWizardF::keyReleaseEvent(QKeyEvent* AEvent) {
  QDialog::keyReleaseEvent(AEvent);
  BtnNext->setEnabled(checkExportImport());
}

void CreateWizardF(QWidget* AParent) {
  if (!WizardF) WizardF = new TWizardF(AParent);
}

// Hosted forms are children of the frame and would be deleted with it, so they are freed first,
// while their own pointers still hold.
void FreeWizardF() {
  FreeWizardExportF();
  FreeWizardConvertF();
  FreeWizardImportF();
  delete WizardF;
  WizardF = nullptr;
}

bool WizardShowing() { return FrameOpen; }

// No project counts as no open file. The user is told here, so callers simply return.
bool CheckFileOpen(TModule AModule) {
  const QString file = !Project                ? QString()
                       : AModule == SO         ? Project->GetFileSO()
                       : AModule == DOM        ? Project->GetFileDO()
                                               : Project->GetFileTD();
  if (!file.isEmpty()) return true;
  ShowInfo(QStringLiteral("You must open a file before selecting this Wizard."));
  return false;
}

void WizardShow(TWizardType AKind, int ADefaultPageIndex) {
  if (!WizardF) return;
  {
    // The inner block ends the busy cursor before the dialog starts to run.
    ModalService::TBusyCursor busy;
    if (IsImportKind(AKind)) {
      if (!CheckFileOpen(ModuleOfKind(AKind))) return;
      if (!WizardImportF) return;
      WizardType = AKind;
      WizardF->setWindowTitle(ImportCommandOf(AKind));
      WizardImportF->pcImport->setCurrentIndex(ADefaultPageIndex);
      WizardF->HostPageForm(WizardImportF);
      ImportReadRegistrySettings();
    } else if (IsExportKind(AKind)) {
      if (!CheckFileOpen(ModuleOfKind(AKind))) return;
      // A false answer gives up the export before WizardType or the frame is touched.
      if (!ExportHooks().SaveFileIfChanges()) return;
      WizardType = AKind;
      WizardF->setWindowTitle(AKind == wtSOExport   ? QStringLiteral("Student File Export Wizard")
                              : AKind == wtTDExport ? QStringLiteral("Timetable File Export Wizard")
                                                    : QStringLiteral("Dazer Ovurududo Export Wizard"));
      WizardExportF->pcExport->setCurrentIndex(ADefaultPageIndex);
      WizardF->HostPageForm(WizardExportF);
      // The kind list is refilled except for a student export opened past its first page:
      // wtSOExport with index 1 skips this, while wtSOExport with 0 or wtTDExport with 2 runs it.
      if (AKind != wtSOExport || ADefaultPageIndex == 0) WizardExportF->SetFileTypes();
      WizardExportF->SetPanelsExport();
    } else if (AKind == wtConvert || IsUploadKind(AKind)) {
      // One empty setting of the five is enough to refuse an upload.
      if (IsUploadKind(AKind) && RegCore &&
          (RegCore->fZORPath.isEmpty() || RegCore->fZORSystemToken.isEmpty() || RegCore->fZORSystemSecret.isEmpty() ||
           RegCore->fZORUserName.isEmpty() || RegCore->fZORPassword.isEmpty())) {
        ShowError(QStringLiteral("Please Activate Vantrell in Welcome Page."));
        return;
      }
      // Pages 1 and 3 need every file closed, except for the published timetable. With a student
      // file open, wtConvert at index 1 is refused and at index 0 goes on.
      if (AKind != wtUploadPublishedTimetable && (ADefaultPageIndex == 1 || ADefaultPageIndex == 3) && Project &&
          (!Project->GetFileSO().isEmpty() || !Project->GetFileTD().isEmpty() || !Project->GetFileDO().isEmpty())) {
        ShowInfo(QStringLiteral("Close files before using the converter."));
        return;
      }
      if (!WizardConvertF) {
        ExportHooks().NotAvailableYet(ImportCommandOf(AKind));
        return;
      }
      WizardType = AKind;
      // The store has to exist before SetPanelsConvert prepares the first page.
      if (IsUploadKind(AKind)) OpenUploadStore();
      WizardF->setWindowTitle(ImportCommandOf(AKind));
      WizardF->BtnNext->setText(QStringLiteral("&Next >"));
      WizardConvertF->pnlProgress->hide();
      WizardConvertF->pcConvert->setCurrentIndex(ADefaultPageIndex);
      WizardF->HostPageForm(WizardConvertF);
      SetPanelsConvert();
      // A failed read of the first page closes the wizard before it is shown.
      if (IsUploadKind(AKind) && WizardType == wtNil) {
        ReleaseUploadStore();
        return;
      }
    }
  }
  if (FrameOpen) {
    CloseWizard();
    return;
  }
  // Set before the dialog runs, because done() does the closing work only while this is true.
  FrameOpen = true;
  WizardF->raise();
  WizardF->activateWindow();
  ModalService::ExecForm(*WizardF);
  CloseWizard();
  // Tests AKind rather than WizardType, which may have been set to wtNil by now; the store would
  // then be left behind.
  if (IsUploadKind(AKind)) ReleaseUploadStore();
}

void ClickBack() {
  if (IsExportKind(WizardType))
    WizardExportF->PageBack();
  else if (IsImportKind(WizardType))
    ImportPageBack();
  else if (WizardType == wtConvert || IsUploadKind(WizardType))
    ConvertPageBack();
}

void ClickNext() {
  if (IsExportKind(WizardType))
    WizardExportF->PageNext();
  else if (IsImportKind(WizardType))
    ImportPageNext();
  else if (WizardType == wtConvert || IsUploadKind(WizardType))
    ConvertPageNext();
}

void CloseConnections() {
  // ADOCloseConnection takes no argument, so the wizard's connections are selected first and
  // deselected afterwards.
  SetADOConnections(adoWiz);
  ADOCloseConnection();
  SetADOConnections(adoNil);
  if (WizardF) WizardF->BtnNext->setText(QStringLiteral("&Next >"));
  // Only the file a Sentral download left behind is removed, never one the user chose, and the
  // download's folder goes with it.
  if (FileTypeImport == ImportUnit::ftSentralImport && !ImportFile.isEmpty() && ImportFileDownloaded &&
      QFile::exists(ImportFile)) {
    QFile::remove(ImportFile);
    // Without this, a later close could remove a file that has since appeared under the same name.
    ImportFileDownloaded = false;
  }
  DiscardSentralDownload();
}

// WizardType must still name the kind being closed. Export settings are written on every close,
// Cancel included.
void OnCloseResponse() {
  CloseConnections();
  if (IsImportKind(WizardType)) ImportOnClose();
  if (IsExportKind(WizardType) && WizardExportF) WizardExportF->WriteRegistrySettings();
}

bool checkExportImport() {
  if (IsImportKind(WizardType)) return WizardImportF && WizardImportF->NextAllowed();
  if (IsExportKind(WizardType) && WizardExportF) return WizardExportF->NextAllowed();
  // Kinds without a test of their own count as allowed.
  return true;
}
