#include "output/email/email_form.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextList>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "core/global_values.h"
#include "core/input_boxes.h"
#include "core/messages.h"
#include "core/project.h"
#include "core/reg_core.h"
#include "output/email/email_merge.h"
#include "output/email/email_recipients.h"
#include "output/email/email_send.h"
#include "output/email/fixed_mails.h"
#include "output/email/mail_account.h"
#include "output/email/mail_draft_form.h"
#include "output/office/pdf_file_names.h"
#include "output/print/print_all.h"
#include "output/print/print_entry.h"
#include "platform/grid/adv_string_grid.h"
#include "platform/modal_service.h"
#include "ui/dialogs/file_dialogs.h"
#include "ui/dialogs/name_pick_form.h"
#include "ui/frame/task_routines.h"
#include "ui/grid/supp_list_form.h"

TEmailF* EmailF = nullptr;

namespace {

QToolButton* ToolButton(QWidget* AParent, const char* AName, const char* AHint, const QString& AText, bool ACheckable) {
  auto* button = new QToolButton(AParent);
  button->setObjectName(QString::fromLatin1(AName));
  button->setToolTip(QString::fromLatin1(AHint));
  button->setText(AText);
  button->setCheckable(ACheckable);
  return button;
}

QPushButton* PushButton(QWidget* AParent, const char* AName, const char* ACaption) {
  auto* button = new QPushButton(QString::fromLatin1(ACaption), AParent);
  button->setObjectName(QString::fromLatin1(AName));
  return button;
}

QLabel* Heading(QWidget* AParent, const char* AText) {
  auto* label = new QLabel(QString::fromLatin1(AText), AParent);
  QFont font = label->font();
  font.setBold(true);
  label->setFont(font);
  label->setStyleSheet(QStringLiteral("background-color: #1F4E79; color: white;"));
  return label;
}

QTreeWidget* FileList(QWidget* AParent, const char* AName) {
  auto* list = new QTreeWidget(AParent);
  list->setObjectName(QString::fromLatin1(AName));
  list->setColumnCount(1);
  list->setRootIsDecorated(false);
  list->setAlternatingRowColors(true);
  list->setEditTriggers(QAbstractItemView::NoEditTriggers);  // captions cannot be edited
  list->setStyleSheet(QStringLiteral("QTreeWidget { background: white; alternate-background-color: rgb(243, 247, 250); }"));
  list->header()->setDefaultAlignment(Qt::AlignCenter);
  return list;
}

void SetSendButtons(TEmailF* f) {
  const bool any = !f->cbbSendersEmail->currentText().isEmpty();
  f->btnSend->setEnabled(any);
  f->btnSendVerify->setEnabled(any);
}

}  // namespace

TLinkLabel::TLinkLabel(QWidget* AParent) : QLabel(AParent) {
  setStyleSheet(QStringLiteral("color: blue; text-decoration: underline;"));
  setToolTip(QStringLiteral("Click to change selection"));
  setCursor(Qt::PointingHandCursor);
}

void TLinkLabel::mouseReleaseEvent(QMouseEvent* AEvent) {
  QLabel::mouseReleaseEvent(AEvent);
  if (AEvent->button() == Qt::LeftButton && OnClick) OnClick();
}

TEmailF::TEmailF(QWidget* AParent) : QDialog(AParent), StudentTimeTableGrid(std::make_unique<TAdvStringGrid>()) {
  setObjectName(QStringLiteral("EmailF"));
  setWindowTitle(QStringLiteral("Email form will send emails from your local Microsoft Outlook account"));
  setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
  auto* layout = new QVBoxLayout(this);

  // Toolbar.
  auto* toolbar = new QHBoxLayout;
  btnImage = ToolButton(this, "btnImage", "Plain text", QStringLiteral("T"), true);
  btnBold = ToolButton(this, "btnBold", "Bold", QStringLiteral("B"), true);
  btnItalic = ToolButton(this, "btnItalic", "Italic", QStringLiteral("I"), true);
  btnUnderLine = ToolButton(this, "btnUnderLine", "Underline", QStringLiteral("U"), true);
  btnBullet = ToolButton(this, "btnBullet", "Bullet", QStringLiteral("\u2022"), true);
  btnNumber = ToolButton(this, "btnNumber", "Numbering", QStringLiteral("1."), true);
  btnNumber->hide();
  btnFontColor = ToolButton(this, "btnFontColor", "Font color", QStringLiteral("A"), false);
  btnLink = ToolButton(this, "btnLink", "Hyperlink", QStringLiteral("Link"), false);
  btnShiftRight = ToolButton(this, "btnShiftRight", "Move right", QStringLiteral("\u2192"), false);
  btnShiftLeft = ToolButton(this, "btnShiftLeft", "Move left", QStringLiteral("\u2190"), false);
  btnLeft = ToolButton(this, "btnLeft", "Left justify", QStringLiteral("L"), true);
  btnMiddle = ToolButton(this, "btnMiddle", "Center", QStringLiteral("C"), true);
  btnRight = ToolButton(this, "btnRight", "Right justify", QStringLiteral("R"), true);
  for (QToolButton* b : {btnLeft, btnMiddle, btnRight}) b->setAutoExclusive(true);
  btnLeft->setChecked(true);
  cbbFont = new QComboBox(this);
  cbbFont->setObjectName(QStringLiteral("cbbFont"));
  cbbFont->setToolTip(QStringLiteral("Font name"));
  cbbFont->addItems({"Segoe UI", "Tahoma", "Arial", "Microsoft Sans Serif", "Times New Roman"});
  cbbFont->setCurrentText(QStringLiteral("Arial"));
  cbbSize = new QComboBox(this);
  cbbSize->setObjectName(QStringLiteral("cbbSize"));
  cbbSize->setToolTip(QStringLiteral("Size"));
  cbbSize->setEditable(true);
  for (int size = 8; size <= 16; ++size) cbbSize->addItem(QString::number(size));
  cbbSize->setCurrentText(QStringLiteral("10"));
  for (QWidget* w : std::initializer_list<QWidget*>{btnImage, btnBold, btnItalic, btnUnderLine, btnBullet, btnNumber,
                                                    btnFontColor, btnLink, btnShiftRight, btnShiftLeft, btnLeft,
                                                    btnMiddle, btnRight, cbbFont, cbbSize})
    toolbar->addWidget(w);
  toolbar->addStretch();
  layout->addLayout(toolbar);

  // Merge fields.
  pnlPersonalise = new QWidget(this);
  auto* personalise = new QVBoxLayout(pnlPersonalise);
  personalise->setContentsMargins(0, 0, 0, 0);
  personalise->addWidget(Heading(pnlPersonalise, "     Personalise Email"));
  personalise->addWidget(new QLabel(
      QStringLiteral("Merge fields will be inserted at the cursor position in the email content section below"),
      pnlPersonalise));
  auto* fieldRow = new QHBoxLayout;
  fieldRow->addWidget(new QLabel(QStringLiteral("Select Merge Field then click Insert"), pnlPersonalise));
  cbbSelectField = new QComboBox(pnlPersonalise);
  cbbSelectField->setObjectName(QStringLiteral("cbbSelectField"));
  cbbSelectField->setMinimumWidth(180);
  btnInsert = PushButton(pnlPersonalise, "btnInsert", "Ins&ert");
  btnInsert->setEnabled(false);
  chkSubject = new QCheckBox(QStringLiteral("Insert into Subject "), pnlPersonalise);
  chkSubject->setObjectName(QStringLiteral("chkSubject"));
  fieldRow->addWidget(cbbSelectField);
  fieldRow->addWidget(btnInsert);
  fieldRow->addWidget(chkSubject);
  fieldRow->addStretch();
  personalise->addLayout(fieldRow);
  layout->addWidget(pnlPersonalise);

  // Properties.
  pnlProperties = new QWidget(this);
  auto* properties = new QVBoxLayout(pnlProperties);
  properties->setContentsMargins(0, 0, 0, 0);
  properties->addWidget(Heading(pnlProperties, "     Email Properties"));
  properties->addWidget(new QLabel(
      QStringLiteral("      All required fields are displayed in green and marked with an asterisk *"), pnlProperties));
  auto* grid = new QGridLayout;
  const auto required = [this](const char* text) {
    auto* label = new QLabel(QString::fromLatin1(text), pnlProperties);
    label->setStyleSheet(QStringLiteral("color: green;"));
    return label;
  };
  cbbSendersEmail = new QComboBox(pnlProperties);
  cbbSendersEmail->setObjectName(QStringLiteral("cbbSendersEmail"));
  cbbSendersEmail->setToolTip(QStringLiteral("Enter the email address you would like emails sent from"));
  edtReplies = new QLineEdit(pnlProperties);
  edtReplies->setObjectName(QStringLiteral("edtReplies"));
  edtReplies->setToolTip(QStringLiteral("Enter an alternate email address if the reply email is not the senders email above"));
  edtSubject = new QLineEdit(pnlProperties);
  edtSubject->setObjectName(QStringLiteral("edtSubject"));
  lblAttachmentLabel = new QLabel(pnlProperties);
  lblAttachmentLabel->setObjectName(QStringLiteral("lblAttachmentLabel"));
  grid->addWidget(required("Sender's Email*"), 0, 0);
  grid->addWidget(cbbSendersEmail, 0, 1);
  grid->addWidget(required("Replies Sent To*"), 1, 0);
  grid->addWidget(edtReplies, 1, 1);
  grid->addWidget(new QLabel(QStringLiteral("Subject"), pnlProperties), 2, 0);
  grid->addWidget(edtSubject, 2, 1);
  grid->addWidget(new QLabel(QStringLiteral("Attachments"), pnlProperties), 3, 0);
  grid->addWidget(lblAttachmentLabel, 3, 1);
  lvAttachFiles = FileList(pnlProperties, "lvAttachFiles");
  lvAttachFiles->setMaximumHeight(90);
  lv1 = FileList(pnlProperties, "lv1");
  lv1->hide();
  btnAttachFilesAdd = PushButton(pnlProperties, "btnAttachFilesAdd", "&Attach File");
  btnAttachFilesRemove = PushButton(pnlProperties, "btnAttachFilesRemove", "&Remove File");
  btnAttachFilesRemove->setToolTip(QStringLiteral("Remove  selected file"));
  btnAttachFilesRemove->setEnabled(false);
  auto* fileButtons = new QVBoxLayout;
  fileButtons->addWidget(btnAttachFilesAdd);
  fileButtons->addWidget(btnAttachFilesRemove);
  fileButtons->addStretch();
  grid->addWidget(lvAttachFiles, 4, 1);
  grid->addLayout(fileButtons, 4, 2);
  lblSelectList = new TLinkLabel(pnlProperties);
  lblSelectList->setObjectName(QStringLiteral("lblSelectList"));
  lblSelectionEmergencyTeachers = new TLinkLabel(pnlProperties);
  lblSelectionEmergencyTeachers->setObjectName(QStringLiteral("lblSelectionEmergencyTeachers"));
  grid->addWidget(lblSelectList, 5, 1);
  grid->addWidget(lblSelectionEmergencyTeachers, 6, 1);
  grpSelection = new QGroupBox(QStringLiteral("Selection Options"), pnlProperties);
  grpSelection->setObjectName(QStringLiteral("grpSelection"));
  auto* selection = new QVBoxLayout(grpSelection);
  lblSelected1 = new TLinkLabel(grpSelection);
  lblSelected1->setObjectName(QStringLiteral("lblSelected1"));
  lblSelected2 = new TLinkLabel(grpSelection);
  lblSelected2->setObjectName(QStringLiteral("lblSelected2"));
  selection->addWidget(lblSelected1);
  selection->addWidget(lblSelected2);
  grid->addWidget(grpSelection, 7, 1);
  auto* logo = new QGroupBox(QStringLiteral("School Crest/Logo (150 x 84 pixels)  : "), pnlProperties);
  auto* logoRow = new QHBoxLayout(logo);
  edtLogo = new QLineEdit(logo);
  edtLogo->setObjectName(QStringLiteral("edtLogo"));
  edtLogo->setReadOnly(true);
  btnLogo = PushButton(logo, "btnLogo", "&Browse ...");
  btnClear = PushButton(logo, "btnClear", "C&lear");
  logoRow->addWidget(edtLogo);
  logoRow->addWidget(btnLogo);
  logoRow->addWidget(btnClear);
  grid->addWidget(logo, 8, 1);
  properties->addLayout(grid);
  layout->addWidget(pnlProperties);

  // Body.
  layout->addWidget(Heading(this, "     Email Content"));
  redtBody = new QTextEdit(this);
  redtBody->setObjectName(QStringLiteral("redtBody"));
  redtBody->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  redtBody->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  redtBody->setMinimumHeight(160);
  layout->addWidget(redtBody, 1);

  // Buttons.
  auto* buttons = new QHBoxLayout;
  auto* legend = new QLabel(QStringLiteral("Required Fields"), this);
  legend->setStyleSheet(QStringLiteral("color: green;"));
  btnSend = PushButton(this, "btnSend", "&Send Email(s)");
  btnSendVerify = PushButton(this, "btnSendVerify", "Send &Test Email");
  btnShowSummary = PushButton(this, "btnShowSummary", "&View Sent Email Summary");
  buttons->addWidget(legend);
  buttons->addStretch();
  buttons->addWidget(btnSend);
  buttons->addWidget(btnSendVerify);
  buttons->addWidget(btnShowSummary);
  layout->addLayout(buttons);

  // Summary, laid over the form when asked for.
  grpEmailSummery = new QGroupBox(this);
  grpEmailSummery->setObjectName(QStringLiteral("grpEmailSummery"));
  grpEmailSummery->setAutoFillBackground(true);
  auto* summary = new QVBoxLayout(grpEmailSummery);
  auto* lists = new QHBoxLayout;
  const auto column = [&](QLabel*& heading, QListWidget*& list, const char* name) {
    auto* box = new QVBoxLayout;
    heading = new QLabel(grpEmailSummery);
    list = new QListWidget(grpEmailSummery);
    list->setObjectName(QString::fromLatin1(name));
    box->addWidget(heading);
    box->addWidget(list);
    lists->addLayout(box);
  };
  column(lblEmailSent, lstEmail, "lstEmail");
  column(lblNoEmail, lstNoEmail, "lstNoEmail");
  column(lblNoInclude, lstNoInclude, "lstNoInclude");
  summary->addLayout(lists);
  lblAllSummery = new QLabel(grpEmailSummery);
  summary->addWidget(lblAllSummery);
  btnClose = PushButton(grpEmailSummery, "btnClose", "&Close");
  summary->addWidget(btnClose, 0, Qt::AlignRight);
  grpEmailSummery->hide();

  const auto toggle = [this](QToolButton* b) { connect(b, &QToolButton::clicked, this, [this, b] { StyleToggle(b); }); };
  toggle(btnBold);
  toggle(btnItalic);
  toggle(btnUnderLine);
  connect(btnFontColor, &QToolButton::clicked, this, [this] { btnFontColorClick(); });
  connect(btnImage, &QToolButton::clicked, this, [this](bool down) { redtBody->setAcceptRichText(!down); });
  const auto align = [this](QToolButton* b, Qt::Alignment a) {
    connect(b, &QToolButton::clicked, this, [this, a] { redtBody->setAlignment(a); });
  };
  align(btnLeft, Qt::AlignLeft);
  align(btnMiddle, Qt::AlignHCenter);
  align(btnRight, Qt::AlignRight);
  for (QToolButton* b : {btnBullet, btnNumber})
    connect(b, &QToolButton::clicked, this, [this](bool down) {
      QTextCursor cursor = redtBody->textCursor();
      if (down) {
        cursor.createList(QTextListFormat::ListDisc);
      } else if (QTextList* list = cursor.currentList()) {
        list->remove(cursor.block());
        QTextBlockFormat format = cursor.blockFormat();
        format.setIndent(0);
        cursor.setBlockFormat(format);
      }
    });
  const auto shift = [this](QToolButton* b, int by) {
    connect(b, &QToolButton::clicked, this, [this, by] {
      QTextCursor cursor = redtBody->textCursor();
      QTextBlockFormat format = cursor.blockFormat();
      format.setIndent(qMax(0, format.indent() + by));
      cursor.setBlockFormat(format);
    });
  };
  shift(btnShiftRight, 1);
  shift(btnShiftLeft, -1);
  connect(btnLink, &QToolButton::clicked, this, [this] { btnLinkClick(); });
  connect(cbbFont, &QComboBox::currentTextChanged, this, [this] { cbbFontChange(); });
  connect(cbbSize, &QComboBox::currentTextChanged, this, [this] { cbbSizeChange(); });
  connect(cbbSelectField, &QComboBox::activated, this, [this] { btnInsert->setEnabled(cbbSelectField->currentIndex() >= 0); });
  connect(btnInsert, &QPushButton::clicked, this, [this] { btnInsertClick(); });
  connect(cbbSendersEmail, &QComboBox::currentTextChanged, this, [this] { cbbSendersEmailChange(); });
  connect(lvAttachFiles, &QTreeWidget::itemSelectionChanged, this, [this] {
    btnAttachFilesRemove->setEnabled(!lvAttachFiles->selectedItems().isEmpty());
  });
  connect(btnAttachFilesAdd, &QPushButton::clicked, this, [this] { btnAttachFilesAddClick(); });
  connect(btnAttachFilesRemove, &QPushButton::clicked, this, [this] { btnAttachFilesRemoveClick(); });
  connect(btnLogo, &QPushButton::clicked, this, [this] { btnLogoClick(); });
  connect(btnClear, &QPushButton::clicked, this, [this] { btnClearClick(); });
  const auto send = [](bool test) {
    if (!CallTaskRoutine<TEmailSendRoutine>(QString::fromLatin1(kEmailSendRun), test))
      ShowInfo(QStringLiteral("Sending e-mail is not available yet."));
  };
  connect(btnSend, &QPushButton::clicked, this, [send] { send(false); });
  connect(btnSendVerify, &QPushButton::clicked, this, [send] { send(true); });
  connect(btnShowSummary, &QPushButton::clicked, this, [this] { btnShowSummaryClick(); });
  connect(btnClose, &QPushButton::clicked, this, [this] { btnCloseClick(); });
  const auto click = [this](TLinkLabel* label, void (*response)(), bool focusBody) {
    label->OnClick = [this, response, focusBody] {
      response();
      ApplyLabels();
      if (focusBody) redtBody->setFocus();
    };
  };
  click(lblSelectList, lblSelectListClickResponse, false);
  click(lblSelected1, lblSelectList1ClickResponse, true);
  click(lblSelected2, lblSelectList2ClickResponse, false);
  click(lblSelectionEmergencyTeachers, lblSelectionEmergencyTeachersClickResponse, false);
  resize(820, 860);
}

TEmailF::~TEmailF() = default;

void TEmailF::EmailFormShow() {
  using namespace EmailRecipients;
  fShown = true;
  fSavedNameFormat = NamePickUnit::ListNameFormatValueUnit;
  if (emainButtonIndex != -1) GridSource = gsMainAsg;
  lstEmail->clear();
  lstNoEmail->clear();
  lstNoInclude->clear();
  lblAllSummery->clear();
  grpEmailSummery->hide();
  lblEmailSent->setText(QStringLiteral("Emails Sent"));
  lblNoEmail->setText(QStringLiteral("No Email Address"));
  lblNoInclude->setText(QStringLiteral("Not Selected"));
  GlobalActiveEmail = true;
  {
    const QSignalBlocker blocker(cbbSendersEmail);
    cbbSendersEmail->clear();
    cbbSendersEmail->addItems(EmailSenderAccounts());
    cbbSendersEmail->setCurrentIndex(-1);
  }
  edtReplies->clear();
  StudentTimeTableGrid->Clear();
  StudentTimeTableGrid->SetRowCount(3);
  StudentTimeTableGrid->SetColCount(1);
  StudentTimeTableGrid->SetFixedRows(2);
  lvAttachFiles->clear();
  lv1->clear();
  UpdateLvAttachFilesList();
  btnAttachFilesRemove->setEnabled(false);
  Fields.clear();
  redtBody->clear();
  Labels = TEmailLabels();
  SelectedList = SelectedList1 = SelectedList2 = ltNil;
  Subject.clear();
  pnlPersonalise->show();
  const QString pdf =
      OfficeOutputs().GetPrintPDFFileName ? OfficeOutputs().GetPrintPDFFileName(NumberofSheets() > 1) : QString();
  lblAttachmentLabel->setToolTip(pdf);
  lblAttachmentLabel->setText(QFileInfo(pdf).fileName());
  edtSubject->clear();
  if (RegCore && !RegCore->fEmailLogo.isEmpty() && !QFileInfo::exists(RegCore->fEmailLogo)) RegCore->fEmailLogo.clear();
  edtLogo->setText(RegCore ? RegCore->fEmailLogo : QString());
  EmailListSl.clear();
  EmailListSlEmergencyTeacher.clear();
  EmailListSlNotInclude.clear();
  InitalEmailForm();
  edtSubject->setText(Subject);
  if (Labels.RecipientsShown) Fields = EmailMergeFields();
  pnlPersonalise->setVisible(Labels.RecipientsShown);
  cbbSelectField->clear();
  for (const QString& field : Fields.split(';', Qt::SkipEmptyParts)) cbbSelectField->addItem(field);
  cbbSelectField->setCurrentIndex(-1);  // no field chosen until the user picks one
  btnInsert->setEnabled(false);
  SetUpEmailSelection();
  ApplyLabels();
  cbbSendersEmail->setCurrentIndex(cbbSendersEmail->count() > 0 ? 0 : -1);
  edtReplies->setText(cbbSendersEmail->currentText());
  btnSend->setEnabled(!edtReplies->text().isEmpty());
  btnSendVerify->setEnabled(!edtReplies->text().isEmpty());
}

void TEmailF::EmailFormClose() {
  if (!fShown) return;
  fShown = false;
  CancelEmailRun();
  GlobalActiveEmail = false;
  EmailPrintState().ActiveEmailShowOneInFullReport = false;
  NamePickUnit::ListNameFormatValueUnit = quint8(fSavedNameFormat);
  if (Project && Project->GetModule() == TD && Project->GetTaskTD() == TRStudentTimetables)
    NamePickUnit::ListNameFormatUnit = lfStudentTD;
}

void TEmailF::done(int AResult) {
  EmailFormClose();
  QDialog::done(AResult);
}

void TEmailF::ApplyLabels() {
  const TEmailLabels& l = EmailRecipients::Labels;
  lblSelectList->setText(l.SelectList);
  lblSelectList->setVisible(l.RecipientsShown);
  lblSelected1->setText(l.Selected1);
  lblSelected2->setText(l.Selected2);
  grpSelection->setVisible(l.SelectionShown);
  lblSelectionEmergencyTeachers->setText(l.EmergencyTeachers);
  lblSelectionEmergencyTeachers->setVisible(l.EmergencyShown);
}

void TEmailF::StyleToggle(QToolButton* AButton) {
  QTextCursor cursor = redtBody->textCursor();
  const bool down = AButton->isChecked();
  QTextCharFormat format;
  if (AButton == btnBold)
    format.setFontWeight(down ? QFont::Bold : QFont::Normal);
  else if (AButton == btnItalic)
    format.setFontItalic(down);
  else
    format.setFontUnderline(down);
  cursor.mergeCharFormat(format);
  redtBody->mergeCurrentCharFormat(format);
  cursor.setPosition(cursor.selectionEnd());
  redtBody->setTextCursor(cursor);
}

void TEmailF::btnFontColorClick() {
  QColorDialog dialog(this);
  if (ModalService::ExecForm(dialog) == mrOk) ApplyFontColor(dialog.selectedColor());
}

void TEmailF::ApplyFontColor(const QColor& AColour) {
  QTextCursor cursor = redtBody->textCursor();
  QTextCharFormat format;
  format.setForeground(AColour);
  cursor.mergeCharFormat(format);
  cursor.setPosition(cursor.selectionEnd());
  redtBody->setTextCursor(cursor);
}

void TEmailF::btnLinkClick() {
  QTextCursor cursor = redtBody->textCursor();
  if (!cursor.hasSelection()) {
    if (!InputString(QStringLiteral("Vevaro"), QStringLiteral("Hyperlink title :"), QString(), 255)) return;
    // The title goes after the text, which loses the formatting made so far.
    const QString text = redtBody->toPlainText();
    redtBody->setPlainText(text + GlobalString);
    cursor = redtBody->textCursor();
    cursor.setPosition(int(text.size()));
    cursor.setPosition(int(text.size() + GlobalString.size()), QTextCursor::KeepAnchor);
  }
  QTextCharFormat format;
  format.setForeground(QColor(Qt::blue));
  format.setFontUnderline(true);
  cursor.mergeCharFormat(format);
  cursor.setPosition(cursor.selectionEnd());
  redtBody->setTextCursor(cursor);
}

void TEmailF::cbbFontChange() {
  const QString text = cbbFont->currentText();
  redtBody->setFontFamily(text == QLatin1String("Fonts") ? QStringLiteral("Segoe UI") : text);
}

void TEmailF::cbbSizeChange() {
  const QString text = cbbSize->currentText();
  bool ok = false;
  const int size = text == QLatin1String("Size") ? 8 : text.toInt(&ok);
  if (text != QLatin1String("Size") && (!ok || size <= 0)) return;
  redtBody->setFontPointSize(size);
}

void TEmailF::btnInsertClick() {
  const QString field = " [" + cbbSelectField->currentText() + "]";
  if (chkSubject->isChecked()) edtSubject->setText(edtSubject->text() + field);
  redtBody->textCursor().insertText(field);
  redtBody->setFocus();
}

void TEmailF::cbbSendersEmailChange() {
  edtReplies->setText(cbbSendersEmail->currentText());
  if (!edtReplies->text().isEmpty()) SetSendButtons(this);
}

void TEmailF::btnAttachFilesAddClick() {
  const QString path = GetFilesF()->OpenDialog(QString(), QString(), QString(), QString());
  if (!path.isEmpty()) AddAttachFile(path);
}

void TEmailF::AddAttachFile(const QString& APath) {
  if (AttachFilePaths().contains(APath)) return;
  lvAttachFiles->addTopLevelItem(new QTreeWidgetItem(QStringList{QFileInfo(APath).fileName()}));
  lv1->addTopLevelItem(new QTreeWidgetItem(QStringList{APath}));
  const int width = QFontMetrics(lvAttachFiles->font()).horizontalAdvance(APath);
  if (width > lvAttachFiles->columnWidth(0)) lvAttachFiles->setColumnWidth(0, width + 70);
  UpdateLvAttachFilesList();
}

void TEmailF::btnAttachFilesRemoveClick() {
  QTreeWidgetItem* item = lvAttachFiles->currentItem();
  if (!item || !item->isSelected()) return;
  if (ShowQuestionWithCancel("Remove attachment " + item->text(0) + "?") != mrYes) return;
  const int index = lvAttachFiles->indexOfTopLevelItem(item);
  delete lv1->takeTopLevelItem(index);
  delete lvAttachFiles->takeTopLevelItem(index);
  UpdateLvAttachFilesList();
}

void TEmailF::UpdateLvAttachFilesList() {
  const int n = lvAttachFiles->topLevelItemCount();
  lvAttachFiles->setHeaderLabel(n > 0 ? QString::number(n) + "   Additional files attached"
                                      : QStringLiteral("  Additional file(s) attached"));
  lvAttachFiles->setEnabled(n > 0);
}

QStringList TEmailF::AttachFilePaths() const {
  QStringList paths;
  for (int i = 0; i < lv1->topLevelItemCount(); ++i) paths << lv1->topLevelItem(i)->text(0);
  return paths;
}

void TEmailF::btnLogoClick() {
  const QString path = GetFilesF()->OpenDialog(QStringLiteral("Image Files (*.jpg)|*.jpg|All Files (*.*)|*.*"),
                                               QStringLiteral("Open Logo File"), edtLogo->text(), QString());
  edtLogo->setText(path);
  if (RegCore) RegCore->fEmailLogo = path;
}

void TEmailF::btnClearClick() {
  edtLogo->clear();
  if (RegCore) RegCore->fEmailLogo.clear();
}

void TEmailF::btnShowSummaryClick() {
  grpEmailSummery->setVisible(!grpEmailSummery->isVisible());
  grpEmailSummery->setGeometry(rect().adjusted(8, 40, -8, -8));
  grpEmailSummery->raise();
}

void TEmailF::btnCloseClick() {
  grpEmailSummery->hide();
  grpEmailSummery->lower();
}

void CreateEmailF(QWidget* AParent) {
  if (!EmailF) EmailF = new TEmailF(AParent);
}

void FreeEmailF() {
  delete EmailF;
  EmailF = nullptr;
}

QStringList EmailSenderAccounts() { return MailSenderEntries(MailAccountFromSettings()); }

void OpenEmailForm(int Tag) {
  if (ProjectModule() == TD && Project->GetTaskTD() == TRIndividualTeacherTimetables &&
      !CheckTRIndividualTeacherTimetables())
    return;
  emainButtonIndex = Tag;
  if (!IfEmailSOTDinSO() && Project && Project->GetFileSOTD().isEmpty()) {
    ShowInfo(QStringLiteral("Full Reports cannot be emailed unless a Timetable file with email addresses is linked.  "
                            "Link a valid Timetable file on the Zarered Iderovu Home Page."));
    return;
  }
  if (const QString problem = MailAccountProblem(MailAccountFromSettings()); !problem.isEmpty()) {
    ShowInfo(problem);
    return;
  }
  CreateEmailF(nullptr);
  EmailF->EmailFormShow();
  ModalService::ExecForm(*EmailF);
  EmailF->EmailFormClose();
}

void InstallEmailForm() {
  DeclareTaskRoutine<TEmailSendRoutine>(QString::fromLatin1(kEmailSendRun));
  BindTaskRoutine<TEmailSendRoutine>(QString::fromLatin1(kEmailSendRun), [](bool ATest) {
    if (ATest)
      btnSendVerifyClickResponse();
    else
      btnSendClickResponse();
  });
  SetShowMailDraftHook([](const TMailMessage& ADraft) { return ShowMailDraftForm(ADraft); });
  EmailPrintState().FindIfEmailFullReport = [] { return FindIfEmailFullReport(); };
  EmailPrintState().IfEmailSOTDinSO = [] { return IfEmailSOTDinSO(); };
  SuppListSlots().OpenEmailForm = [](int AButton) { OpenEmailForm(AButton); };
  OfficeOutputs().OpenEmailForm = [](int AButton) { OpenEmailForm(AButton); };
}
