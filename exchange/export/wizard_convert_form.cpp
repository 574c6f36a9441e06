/*
 * Builds the pages shared by the Version 8 converter and the upload wizards, and turns clicks on
 * them into calls to the wizard logic. The form holds widgets and the user's selections but
 * decides little itself: page order, button states and the work come from functions such as
 * SetButtonsEnabled, SelectFileToConvert and SelectConversionFolder. Those functions reach the
 * widgets through the global WizardConvertF, so the form has to exist before they can show
 * anything. Chosen paths are kept in the hidden list lbFilesSelectedFull, which has to stay in
 * step with the shortened list on screen.
 */
#include "exchange/export/wizard_convert_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/messages.h"
#include "core/reg_core.h"
#include "core/system_services.h"
#include "exchange/export/wizard_convert_unit.h"
#include "exchange/export/wizard_frame.h"
#include "exchange/online/vantrell_upload.h"

// Null until CreateWizardConvertF runs and again after FreeWizardConvertF; page functions test it
// before touching a widget.
TWizardConvertF* WizardConvertF = nullptr;

namespace {

// ALayout is replaced with the new page's layout, so the caller can reuse one variable for page
// after page. A page's index is simply the order in which it was added to the stack.
QWidget* NewPage(QStackedWidget* AStack, QVBoxLayout*& ALayout, const char* AName) {
  auto* page = new QWidget(AStack);
  page->setObjectName(QString::fromLatin1(AName));
  ALayout = new QVBoxLayout(page);
  AStack->addWidget(page);
  return page;
}

}  // namespace

// The NewPage calls have to keep the order of the enum in the header, because page numbers are
// compared with those constants: tsSelectFileTypeToUpload is 0 and tsPublishTimetableFiles is 5. A
// page inserted in the middle needs its constant in the same place.
TWizardConvertF::TWizardConvertF(QWidget* AParent) : QWidget(AParent) {
  setObjectName(QStringLiteral("WizardConvertF"));
  auto* layout = new QVBoxLayout(this);
  pcConvert = new QStackedWidget(this);
  pcConvert->setObjectName(QStringLiteral("pcConvert"));
  layout->addWidget(pcConvert, 1);

  QVBoxLayout* l = nullptr;
  QWidget* page = NewPage(pcConvert, l, "tsSelectFileTypeToUpload");
  l->addWidget(new QLabel(QStringLiteral("Select the file type and then click Next"), page));
  const char* types[3] = {"Dazer Ovurududo file (.dof9) and Published Timetable file (.ptf9)",
                          "Dazer Ovurududo file (.dof9) only", "Published Timetable file (.ptf9) only"};
  for (int i = 0; i < 3; ++i) {
    rdGroupSelectFileType[i] = new QRadioButton(QString::fromLatin1(types[i]), page);
    l->addWidget(rdGroupSelectFileType[i]);
    // The clicked signal comes from user action only, so checking a button from code does not
    // refresh Next; such code has to call SetButtonsEnabled itself.
    connect(rdGroupSelectFileType[i], &QRadioButton::clicked, this, [] { SetButtonsEnabled(); });  // rbClick
  }
  l->addStretch(1);

  page = NewPage(pcConvert, l, "tsSelectFiles");
  l->addWidget(new QLabel(QStringLiteral("Click Browse to select files and then click Next"), page));
  lbFilesSelectedMin = new QListWidget(page);
  lbFilesSelectedMin->setObjectName(QStringLiteral("lbFilesSelectedMin"));
  l->addWidget(lbFilesSelectedMin, 1);
  // Holds the real paths. It is never shown, because the visible list may have lost the middle of
  // a long path and cannot be used to open files.
  lbFilesSelectedFull = new QListWidget(page);
  lbFilesSelectedFull->setObjectName(QStringLiteral("lbFilesSelectedFull"));
  lbFilesSelectedFull->hide();
  auto* row = new QHBoxLayout;
  row->addStretch(1);
  BtnClear = new QPushButton(QStringLiteral("&Clear"), page);
  BtnClear->setToolTip(QStringLiteral("Clear selections"));
  BtnBrowseFilesToConvert = new QPushButton(QStringLiteral("&Browse..."), page);
  BtnBrowseFilesToConvert->setToolTip(QStringLiteral("Select files"));
  row->addWidget(BtnClear);
  row->addWidget(BtnBrowseFilesToConvert);
  l->addLayout(row);
  connect(BtnClear, &QPushButton::clicked, this, [this] { BtnClearClick(); });
  connect(BtnBrowseFilesToConvert, &QPushButton::clicked, this, [this] { BtnBrowseFilesToConvertClick(); });

  page = NewPage(pcConvert, l, "tsSelectFolder");
  pnlBrows = new QFrame(page);
  auto* browse = new QVBoxLayout(pnlBrows);
  browse->addWidget(new QLabel(QStringLiteral("Click Browse to select folder."), pnlBrows));
  auto* folderRow = new QHBoxLayout;
  edtConversionFolder = new QLineEdit(pnlBrows);
  edtConversionFolder->setObjectName(QStringLiteral("edtConversionFolder"));
  edtConversionFolder->setReadOnly(true);
  BtnBrowse = new QPushButton(QStringLiteral("&Browse..."), pnlBrows);
  BtnBrowse->setToolTip(QStringLiteral("Select folder"));
  folderRow->addWidget(edtConversionFolder, 1);
  folderRow->addWidget(BtnBrowse);
  browse->addLayout(folderRow);
  l->addWidget(pnlBrows);
  pnlPublishTimetableGroup = new QFrame(page);
  pnlPublishTimetableGroup->hide();
  l->addWidget(pnlPublishTimetableGroup);
  l->addStretch(1);
  connect(BtnBrowse, &QPushButton::clicked, this, [this] { BtnBrowseClick(); });

  page = NewPage(pcConvert, l, "tsMultipleSchool");
  lblCurrentSchool = new QLabel(page);
  chkListBoxSchools = new QListWidget(page);
  l->addWidget(lblCurrentSchool);
  l->addWidget(chkListBoxSchools, 1);
  // The signal comes for any change to an item, including its text and changes made by code. Only
  // an item that ends up checked is passed on, so clearing a tick does nothing here.
  connect(chkListBoxSchools, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
    if (item && item->checkState() == Qt::Checked) chkListBoxSchoolsClick(chkListBoxSchools->row(item));
  });

  page = NewPage(pcConvert, l, "tsPublishedTimetableGroup");
  l->addWidget(new QLabel(QStringLiteral("Published Timetable Group in Vantrell"), page));
  auto* groupRow = new QHBoxLayout;
  edtPublishedTimetableGroup = new QLineEdit(page);
  btnShowPublishedTimetableGroup = new QPushButton(QStringLiteral("..."), page);
  groupRow->addWidget(edtPublishedTimetableGroup, 1);
  groupRow->addWidget(btnShowPublishedTimetableGroup);
  l->addLayout(groupRow);
  cbbPublishedTimetableGroup = new QComboBox(page);
  // Stays hidden until the "..." button opens it; the name that counts is the one in the edit
  // field.
  cbbPublishedTimetableGroup->hide();
  l->addWidget(cbbPublishedTimetableGroup);
  chkSavePublishedfileforversion9DailyOrganiser =
      new QCheckBox(QStringLiteral("Save Published file for Version 9 Dazer Ovurududo"), page);
  l->addWidget(chkSavePublishedfileforversion9DailyOrganiser);
  pnlReport = new QFrame(page);
  pnlReport->setObjectName(QStringLiteral("pnlReport"));
  auto* report = new QGridLayout(pnlReport);
  report->setContentsMargins(0, 0, 0, 0);
  lblTotalFilesUploading = new QLabel(QStringLiteral("Total File(s) uploading"), pnlReport);
  lblTotlaSize = new QLabel(pnlReport);
  lblTotal = new QLabel(pnlReport);
  lblRemainingFilesToUpload = new QLabel(QStringLiteral("Remaining file(s) to upload"), pnlReport);
  lblTotalLeft = new QLabel(pnlReport);
  report->addWidget(lblTotalFilesUploading, 0, 0);
  report->addWidget(lblTotlaSize, 0, 1);
  report->addWidget(lblTotal, 0, 2);
  report->addWidget(lblRemainingFilesToUpload, 1, 0);
  report->addWidget(lblTotalLeft, 1, 1);
  report->setColumnStretch(2, 1);
  l->addWidget(pnlReport);
  l->addStretch(1);
  connect(btnShowPublishedTimetableGroup, &QPushButton::clicked, this, [this] { btnShowPublishedTimetableGroupClick(); });
  connect(cbbPublishedTimetableGroup, QOverload<int>::of(&QComboBox::activated), this,
          [this](int) { cbbPublishedTimetableGroupCloseUp(); });
  connect(chkSavePublishedfileforversion9DailyOrganiser, &QCheckBox::clicked, this,
          [this] { chkSavePublishedfileforversion9DailyOrganiserClick(); });

  page = NewPage(pcConvert, l, "tsPublishTimetableFiles");
  lblPublishedTimetableFolder = new QLabel(page);
  lblSelectedFiles = new QLabel(page);
  // Row 0 serves as the grid's own heading row, which is why Qt's headers are hidden and data
  // starts at row 1. Column 3 carries the check boxes.
  asgSelectFiles = new QTableWidget(1, 4, page);
  asgSelectFiles->horizontalHeader()->hide();
  asgSelectFiles->verticalHeader()->hide();
  l->addWidget(lblPublishedTimetableFolder);
  l->addWidget(lblSelectedFiles);
  l->addWidget(asgSelectFiles, 1);
  // Filling the grid raises this signal too, so changes in the heading row or in columns other
  // than the check box column are left out.
  connect(asgSelectFiles, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
    if (item && item->column() == 3 && item->row() > 0) asgSelectFilesCheckBoxChange();
  });

  // Belongs to the form and not to a page, so once shown it stays in view whichever page is
  // current.
  pnlProgress = new QFrame(this);
  auto* progress = new QHBoxLayout(pnlProgress);
  lblStatus = new QLabel(pnlProgress);
  pbStatus = new QProgressBar(pnlProgress);
  progress->addWidget(lblStatus);
  progress->addWidget(pbStatus, 1);
  pnlProgress->hide();
  layout->addWidget(pnlProgress);
}

// Both lists gain one entry per call, which keeps row i of one matching row i of the other. The
// shown text is cut in the middle to fit 440 pixels, so the drive and the file name tend to stay
// readable.
void TWizardConvertF::AddFile(const QString& APath) {
  const QFontMetrics metrics(lbFilesSelectedMin->font());
  lbFilesSelectedMin->addItem(metrics.elidedText(APath, Qt::ElideMiddle, 440));
  lbFilesSelectedFull->addItem(APath);
}

QStringList TWizardConvertF::SelectedFiles() const {
  QStringList files;
  for (int i = 0; i < lbFilesSelectedFull->count(); ++i) files << lbFilesSelectedFull->item(i)->text();
  return files;
}

int TWizardConvertF::FileTypeIndex() const {
  for (int i = 0; i < 3; ++i)
    if (rdGroupSelectFileType[i]->isChecked()) return i;
  return -1;
}

int TWizardConvertF::GetSelectedFiles() const {
  int count = 0;
  // A cell without an item gives null and counts as unchecked. With 4 rows and boxes checked in
  // rows 1 and 3, the result is 2.
  for (int r = 1; r < asgSelectFiles->rowCount(); ++r)
    if (const QTableWidgetItem* item = asgSelectFiles->item(r, 3); item && item->checkState() == Qt::Checked) ++count;
  return count;
}

int TWizardConvertF::asgSelectFilesRowCount() const { return asgSelectFiles->rowCount(); }

void TWizardConvertF::BtnBrowseFilesToConvertClick() { SelectFileToConvert(); }

// The chosen path is not written to the field here: SelectConversionFolder does that, and only for
// an existing folder, so otherwise the old text stays.
void TWizardConvertF::BtnBrowseClick() {
  SelectConversionFolder(
      BrowseForFolder(QStringLiteral("Select the folder to hold converted files."), edtConversionFolder->text()));
}

// The two lists are cleared together, and Next goes off because no file is left to work on.
void TWizardConvertF::BtnClearClick() {
  lbFilesSelectedMin->clear();
  lbFilesSelectedFull->clear();
  if (WizardF) WizardF->BtnNext->setEnabled(false);
}

void TWizardConvertF::asgSelectFilesCheckBoxChange() {
  lblSelectedFiles->setText(QString::number(GetSelectedFiles()) + " file(s) were selectd.");
  SetButtonsEnabled();
}

// With one name or none there is nothing to choose between, so the list is not opened.
void TWizardConvertF::btnShowPublishedTimetableGroupClick() {
  if (cbbPublishedTimetableGroup->count() <= 1) return;
  cbbPublishedTimetableGroup->show();
  cbbPublishedTimetableGroup->showPopup();
}

// An index of -1 means no entry is current; the name already typed is then kept.
void TWizardConvertF::cbbPublishedTimetableGroupCloseUp() {
  cbbPublishedTimetableGroup->hide();
  if (cbbPublishedTimetableGroup->currentIndex() >= 0)
    edtPublishedTimetableGroup->setText(cbbPublishedTimetableGroup->currentText());
}

// Next is first set by whether a group name is present, but an unticked box turns it on
// regardless. A ticked box also needs an existing archive folder, or Next goes off and a message
// tells the user where to set one.
void TWizardConvertF::chkSavePublishedfileforversion9DailyOrganiserClick() {
  if (!WizardF) return;
  WizardF->BtnNext->setEnabled(!edtPublishedTimetableGroup->text().isEmpty());
  if (!chkSavePublishedfileforversion9DailyOrganiser->isChecked()) {
    WizardF->BtnNext->setEnabled(true);
    return;
  }
  const QString folder = RegCore ? RegCore->fDOTimetableArchiveFolder : QString();
  if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
    WizardF->BtnNext->setEnabled(false);
    ShowInfo(QStringLiteral(
        "The locations for the Published Timetable Folder for Dazer Ovurududo and Published Data for Corvelle have "
        "not been specified or cannot be found. A valid location for one of these must be specified before a file "
        "can be published.\r\rPlease go to the Welcome Page - Configure File Locations - Published File Locations "
        "and specify a location."));
  }
}

// With a single school there is no choice to make, so SchoolTicked is called only for two or more.
void TWizardConvertF::chkListBoxSchoolsClick(int ARow) {
  if (chkListBoxSchools->count() > 1) SchoolTicked(ARow);
}

// A second call keeps the existing form and ignores the new host. The form starts hidden.
void CreateWizardConvertF(QWidget* AHost) {
  if (WizardConvertF) return;
  WizardConvertF = new TWizardConvertF(AHost);
  WizardConvertF->hide();
}

// Qt deletes child widgets with their parent, so this has to run while the host still exists.
// Clearing the pointer lets CreateWizardConvertF build a new form later; a call with no form does
// no harm.
void FreeWizardConvertF() {
  delete WizardConvertF;
  WizardConvertF = nullptr;
}
