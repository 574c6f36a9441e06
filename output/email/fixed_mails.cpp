#include "output/email/fixed_mails.h"

#include <QFile>

#include "core/reg_core.h"
#include "output/email/mail_account.h"
#include "platform/office/temporary_copy.h"
#include "platform/process_runner.h"

namespace {

TShowMailDraft& ShowHook() {
  static TShowMailDraft hook;
  return hook;
}

QString& LastUnsent() {
  static QString path;
  return path;
}

QString FolderLines(const QStringList& AFolders, const QStringList& AHeadings) {
  QString body;
  for (int i = 0; i < AHeadings.size(); ++i) {
    QString folder = i < AFolders.size() ? AFolders[i].trimmed() : QString();
    if (folder == QLatin1String("No path specified")) folder.clear();
    body += "<b>" + AHeadings[i] + "</b><br>";
    const bool last = i == AHeadings.size() - 1;
    if (folder.isEmpty())
      body += QStringLiteral("No path specified<br><br>");
    else
      body += (last ? QStringLiteral("Browse to: ") : QStringLiteral("Browse to:  ")) + folder.toHtmlEscaped() +
              (last ? QStringLiteral(" <br><br>") : QStringLiteral("<br><br>"));
  }
  return body;
}

}  // namespace

void SetShowMailDraftHook(TShowMailDraft AHook) { ShowHook() = std::move(AHook); }

QString LastUnsentMailFile() { return LastUnsent(); }

bool ShowMailDraft(const TMailMessage& ADraft) {
  const TMailAccount account = MailAccountFromSettings();
  if (ShowHook() && MailAccountConfigured(account)) {
    TMailMessage draft = ADraft;
    draft.fromAddress = account.address;
    return ShowHook()(draft);
  }
  TMailMessage unsent = ADraft;
  unsent.unsent = true;
  const QString name = (ADraft.subject.isEmpty() ? QStringLiteral("Email") : ADraft.subject) + ".eml";
  const QString path = Platform::TemporaryFilePath(name);
  QFile file(path);
  if (path.isEmpty() || !file.open(QIODevice::WriteOnly) || file.write(BuildMime(unsent)) < 0) return false;
  file.close();
  LastUnsent() = Platform::KeepTemporaryFile(path);
  return Platform::OpenWithAssociatedProgram(LastUnsent());
}

TMailMessage SupportMailDraft(const QString& ASupportFileName) {
  TMailMessage draft;
  const QString address = InstallationDefault(QStringLiteral("Support Email")).trimmed();
  if (!address.isEmpty()) draft.to << address;
  draft.attachments << ASupportFileName;
  return draft;
}

TMailMessage ColleagueMailDraft(int AIndex, const QStringList& AFolders) {
  TMailMessage draft;
  QString body = QStringLiteral("<span style='color:#1F4E79'>Hi,<br><br>");
  if (AIndex == 1) {
    draft.subject = QStringLiteral("Published File Locations");
    body += QStringLiteral(
                "Please add the following folder locations in Marlowick Version 9, to allow for the seamless "
                "transfer of data from Duzivaruz Aduvirerada to Dazer Ovurududo and from both these modules to "
                "Corvelle.  It is essential that all users of Marlowick Version 9 have the same settings to ensure "
                "that the correct data can be read.<br><br>1. Open Marlowick Version 9.<br>2. On the Welcome Page, "
                "select the hyperlink ") +
            QChar(0x201C) + QStringLiteral("Configure File Locations") + QChar(0x201D) +
            QStringLiteral(" and select the second tab ") + QChar(0x201C) + QStringLiteral("Published File Locations") +
            QChar(0x201D) +
            QStringLiteral(".<br>3. Browse to the following paths for each item. (Note: You need to browse to the "
                           "folders to ensure that you have access to them ") +
            QChar(0x2013) + QStringLiteral(" copy and paste have been disabled)<br><br>");
    body += FolderLines(AFolders, {QStringLiteral("Published Timetables Location for Dazer Ovurududo"),
                                   QStringLiteral("Set Published Data Location For Corvelle"),
                                   QStringLiteral("Set Program Location for Corvelle")});
    body += QStringLiteral("For more information, view the lessons <u>Create a Dazer Ovurududo File</u> and "
                           "<u>Set up Corvelle</u>.<br><br>");
  } else {
    draft.subject = QStringLiteral("File Locations");
    body += QStringLiteral("The Marlowick V9 file locations on my computer are set to the following:<br><br>");
    body += FolderLines(AFolders, {QStringLiteral("Timetable Project Folder"), QStringLiteral("Backup Folder"),
                                   QStringLiteral("Export Folder")});
    body += QStringLiteral("For more information regarding file locations view the lessons <u>Welcome to Marlowick "
                           "Version 9</u> and <u>Configure</u>.<br><br>");
  }
  draft.htmlBody = body + QStringLiteral("Regards,</span>");
  return draft;
}

bool SendSupportEmail(const QString& SupportFileName) { return ShowMailDraft(SupportMailDraft(SupportFileName)); }

bool EmailLocationstoaColleauge(int index, const QStringList& AFolders) {
  return ShowMailDraft(ColleagueMailDraft(index, AFolders));
}
