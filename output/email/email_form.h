#pragma once
// The e-mail compose form: sender and reply address, subject, a formatted body with merge fields,
// additional files, the school logo, the recipients and the further selections, and the two send buttons.
// What is offered comes from the recipient rules and the merge; the form only edits.
#include <QDialog>
#include <QLabel>
#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTextEdit;
class QToolButton;
class QTreeWidget;
class QWidget;
class TAdvStringGrid;

// A label drawn as a link that answers a click.
class TLinkLabel : public QLabel {
public:
  explicit TLinkLabel(QWidget* AParent);
  std::function<void()> OnClick;

protected:
  void mouseReleaseEvent(QMouseEvent* AEvent) override;
};

class TEmailF : public QDialog {
public:
  explicit TEmailF(QWidget* AParent = nullptr);
  ~TEmailF() override;

  // Toolbar.
  QToolButton *btnImage, *btnBold, *btnItalic, *btnUnderLine, *btnBullet, *btnNumber;
  QToolButton *btnFontColor, *btnLink, *btnShiftRight, *btnShiftLeft, *btnLeft, *btnMiddle, *btnRight;
  QComboBox *cbbFont, *cbbSize;
  // Merge fields.
  QWidget* pnlPersonalise;
  QComboBox* cbbSelectField;
  QPushButton* btnInsert;
  QCheckBox* chkSubject;
  // Properties.
  QWidget* pnlProperties;
  QComboBox* cbbSendersEmail;
  QLineEdit *edtReplies, *edtSubject, *edtLogo;
  QLabel* lblAttachmentLabel;
  QTreeWidget *lvAttachFiles, *lv1;
  QPushButton *btnAttachFilesAdd, *btnAttachFilesRemove, *btnLogo, *btnClear;
  TLinkLabel *lblSelectList, *lblSelectionEmergencyTeachers, *lblSelected1, *lblSelected2;
  QGroupBox* grpSelection;
  // Body and buttons.
  QTextEdit* redtBody;
  QPushButton *btnSend, *btnSendVerify, *btnShowSummary;
  // Summary.
  QGroupBox* grpEmailSummery;
  QLabel *lblEmailSent, *lblNoEmail, *lblNoInclude, *lblAllSummery;
  QListWidget *lstEmail, *lstNoEmail, *lstNoInclude;
  QPushButton* btnClose;
  // The hidden grid the print side fills for attachments.
  std::unique_ptr<TAdvStringGrid> StudentTimeTableGrid;

  QString Fields;  // the merge fields' captions, each followed by ";"

  void EmailFormShow();
  void EmailFormClose();
  void StyleToggle(QToolButton* AButton);
  void btnFontColorClick();
  void ApplyFontColor(const QColor& AColour);
  void btnLinkClick();
  void cbbFontChange();
  void cbbSizeChange();
  void btnInsertClick();
  void cbbSendersEmailChange();
  void btnAttachFilesAddClick();
  void AddAttachFile(const QString& APath);
  void btnAttachFilesRemoveClick();
  void UpdateLvAttachFilesList();
  void btnLogoClick();
  void btnClearClick();
  void btnShowSummaryClick();
  void btnCloseClick();
  void ApplyLabels();  // the recipient rules' captions onto the selection labels
  QStringList AttachFilePaths() const;  // the additional files, full paths in order

protected:
  void done(int AResult) override;

private:
  bool fShown = false;
  int fSavedNameFormat = 0;
};

extern TEmailF* EmailF;
void CreateEmailF(QWidget* AParent);
void FreeEmailF();

// The entries of the sender box: the configured account's address.
QStringList EmailSenderAccounts();

// The e-mail buttons' action: the button index, -1 from the supplementary list.
void OpenEmailForm(int Tag);

// The sending run of the two send buttons (ATest: "Send Test Email"); until it is bound the buttons say
// that sending is not available yet.
inline constexpr char kEmailSendRun[] = "EmailF.SendEmails";
using TEmailSendRoutine = void(bool ATest);

// Declares the sending run and binds the supplementary list's and the print side's e-mail entries.
void InstallEmailForm();
