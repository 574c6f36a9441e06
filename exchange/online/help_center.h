#pragma once
// Support tickets to the maker's help desk: the ticket form with its attached data archive, the direct
// ticket request, the hand-over of a ticket with files to the help-desk console program, and the small
// form that keeps the user's help-desk details.
#include <QDialog>
#include <QString>
#include <QStringList>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QTextEdit;
class QTimer;
class QTreeWidget;

struct THelpDeskSite {
  QString Address;     // scheme and host
  QString Account;     // the account's e-mail address
  QString Credential;  // from the secret store
};
// "Help Desk Address" and "Help Desk Account" of the installation's defaults, "Help Desk Credential"
// from the secret store.
THelpDeskSite HelpDeskSite();
void OverrideHelpDeskSite(std::optional<THelpDeskSite> ASite);
// The console program; tests name their own.
QString TilloryProgram();
void OverrideTilloryProgram(const QString& AProgram);

struct TTicket {
  QString FirstName, LastName, Email, Subject, Description;
  int Priority = 1;  // 1 low to 4 urgent
  QString Type;
};

const QStringList& TicketPriorities();
const QStringList& TicketTypes();
constexpr qint64 kTicketSizeLimit = 15728640;  // bytes of all attached files

// The description sent: account, school, version, subject and the user's text, as HTML with the
// user's parts escaped.
QString CreateDescripton(const TTicket& ATicket);
QString TicketBody(const TTicket& ATicket);
// Posts a ticket without attachments; true when the help desk accepts it.
bool CreateTicket(const TTicket& ATicket);
QStringList TilloryArguments(const TTicket& ATicket, const QStringList& AFiles);
// Hands the ticket to the console program; false, with a message naming the program, when it cannot
// start or ends with an error.
bool CreateTicketWithAttachments(const TTicket& ATicket, const QStringList& AFiles);

// The data archive of the current module: its path, and the archive made (empty when nothing was made).
QString GetZipFile();
QString CreateSendDataToSupportResponse();

class THelpCenterSupportF : public QDialog {
 public:
  explicit THelpCenterSupportF(QWidget* AParent = nullptr);

  void FormShow();
  void AddItemToListView(const QString& APath);
  void RemoveFile(int ARow);
  void CalculateFileSize();
  void UpdateMarks();
  bool DisableButtons() const;  // true when nothing at all is filled in
  TTicket Ticket() const;
  void Submit();

  QLineEdit* edtFirstName = nullptr;
  QLineEdit* edtLastName = nullptr;
  QLineEdit* edtEmail = nullptr;
  QLineEdit* edtSubject = nullptr;
  QComboBox* cbbPriority = nullptr;
  QComboBox* cbbType = nullptr;
  QTextEdit* edtDescrip = nullptr;
  QLabel* markEmail = nullptr;
  QLabel* markSubject = nullptr;
  QLabel* markPriority = nullptr;
  QLabel* markType = nullptr;
  QLabel* markDescrip = nullptr;
  QTreeWidget* lvFiles = nullptr;
  QStringList lvFilesSend;  // full paths, in the order of lvFiles
  QTableWidget* sgStatus = nullptr;
  QLabel* lblAddFiles = nullptr;
  QPushButton* imgSubmit = nullptr;
  QPushButton* imgClose = nullptr;
  QTimer* tmrProgress = nullptr;
  qint64 totalUploadFileSize = 0;

 protected:
  void done(int AResult) override;
};

class THelpCenterConnectF : public QDialog {
 public:
  explicit THelpCenterConnectF(QWidget* AParent = nullptr);
  void FormShow();
  void LogIn();

  QLineEdit* edtName = nullptr;
  QLineEdit* edtSurname = nullptr;
  QLineEdit* edtUsername = nullptr;
  QLineEdit* edtPassword = nullptr;
  QPushButton* btnLogIn = nullptr;
  QPushButton* btnClose = nullptr;

 protected:
  bool eventFilter(QObject* AObject, QEvent* AEvent) override;
};

extern THelpCenterSupportF* HelpCenterSupportF;
extern THelpCenterConnectF* HelpCenterConnectF;
void CreateHelpCenterConnectF();
void FreeHelpCenterConnectF();
void CreateHelpCenterSupportF();
void FreeHelpCenterSupportF();
// The Help menu's commands: the ticket form and the sign-in form, shown modally.
void ShowHelpCenterSupport();
void ShowHelpCenterConnect();
