#include "shell/home_page_commands.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>

#include "core/global_values.h"
#include "core/messages.h"
#include "exchange/publish/configure_settings_form.h"
#include "files/version8/files_ado.h"
#include "core/system_services.h"
#include "daily/file/archive_manager.h"
#include "platform/file_services.h"
#include "shell/lock_files.h"
#include "platform/modal_service.h"
#include "platform/process_runner.h"
#include "shell/active_vantrell_form.h"
#include "shell/file_backups.h"
#include "shell/file_close.h"
#include "shell/file_seams.h"
#include "shell/file_selection.h"
#include "shell/home_page_form.h"
#include "core/project.h"
#include "core/reg_core.h"
#include "shell/recent_files.h"
#include "ui/frame/task_change.h"
#include "shell/view_file_form.h"
#include "options/model/student_file_so.h"
#include "output/email/email_data_to_support_form.h"
#include "output/email/fixed_mails.h"
#include "timetable/model/student_file_td.h"

THomePageNeighbours HomePageNeighbours;

bool ArchiveManagerHasIssues() { return ArchiveManager().HasIssues(); }

bool SupportMailActive = false;
QString FileToZip;

void HomePageNewFile(TModule AModule) {
  if (TModuleFileSeams* seams = FileSeams.Of(AModule)) CallSeam(seams->New);
}

void HomePageNewDOFileAt(const QString& APath) { FileNew(APath, DO9); }

void HomePageChangeFile(TModule AModule) {
  if (TModuleFileSeams* seams = FileSeams.Of(AModule)) CallSeam(seams->Change);
}

void HomePageCopyFile() { FileCopy(); }

void HomePageSaveAndBackup() { FileBackup(); }

bool HomePageSaveFileIfChanges(const QString& AReason) {
  return !Project || SaveFileIfChanges(Project->GetFileName(), AReason);
}

QStringList HomePageRecentFiles(TModule AModule) {
  const TMRUFiles* files = MRUFilesOf(AModule);
  return files ? files->fsl : QStringList();
}

void HomePageSaveFile(TModule AModule) {
  TModuleFileSeams* seams = FileSeams.Of(AModule);
  if (!seams) return;
  const QString file = Project ? Project->GetFileOf(AModule) : QString();
  if (OpenedReadOnly(file) && Platform::IsFileReadOnly(file))
    SaveUnderAnotherName(AModule);
  else
    CallSeam(seams->Save);
}

void NotAvailableYet(const QString& ACommand) {
  QString command = ACommand;
  command.remove('&');
  ShowInfo(command + " is not available yet.");
}

QString MakerAddress(const QString& AValueName) { return InstallationDefault(AValueName); }

void OpenWebPage(const QString& AHostSetting, const QString& APath) {
  const QString host = MakerAddress(AHostSetting);
  if (host.isEmpty()) {
    ShowInfo("No address for \"" + AHostSetting + "\" is set in Installation.ini.");
    return;
  }
  QString address = host;
  if (address.endsWith('/') && APath.startsWith('/')) address.chop(1);
  Platform::OpenWithAssociatedProgram(address + APath);
}

namespace {

bool OnModulePage() { return !HomePageOnWelcomeTab() && ProjectModule() != HP && ProjectModule() != QV; }

const QString kViewFileDataMessage = QStringLiteral(
    "View File Data is available for sof9, tdf9 and dof9 files when you select this menu item from their "
    "respective Home Page tabs.");

// A linked file at its stored path, else the file of the same name beside the open file; empty for none.
QString PresentOrBeside(const QString& AStoredPath, const QString& AFolder) {
  if (!AStoredPath.isEmpty() && QFileInfo::exists(AStoredPath)) return AStoredPath;
  const QString name = FileNamePartOfLink(AStoredPath);
  if (name.isEmpty()) return QString();
  const QString beside = QDir(AFolder).filePath(name);
  return QFileInfo::exists(beside) ? beside : QString();
}

}  // namespace

void mmSaveToV8Click() {
  const TModule module = ProjectModule();
  if (module != SO && module != TD) return;
  // Version-8 files cannot be written here: nothing of the open file is prepared or changed.
  ShowInfo(QString::fromLatin1(kAccessWriteUnavailable));
}

void Viewdata1Click() {
  if (!OnModulePage()) {
    ShowInfo(kViewFileDataMessage);
    return;
  }
  if (!HomePageSaveFileIfChanges(QStringLiteral("to include the latest changes in the xml file view"))) return;
  ShowViewFileForm();
}

void Viewxmlfile1Click() {
  if (!OnModulePage()) {
    ShowInfo(kViewFileDataMessage);
    return;
  }
  if (!HomePageSaveFileIfChanges(QStringLiteral("to include the latest changes in data view"))) return;
  switch (ProjectModule()) {
    case SO: TaskChangeSO(SIViewFileData); break;
    case TD: TaskChangeTD(TIViewFileData); break;
    case DOM: TaskChangeDO(DIViewFileData); break;
    default: break;
  }
}

void ViewFileTimetableData1Click() {
  if (HomePageOnWelcomeTab() || (ProjectModule() != TD && ProjectModule() != DOM)) {
    ShowInfo("View Timetable Data is available for the Duzivaruz Aduvirerada and Dazer Ovurududo modules only.");
    return;
  }
  if (ProjectModule() == TD)
    TaskChangeTD(TIViewTimetableData);
  else
    TaskChangeDO(DIViewTimetableData);
}

QStringList SupportMailFiles() {
  QStringList files;
  if (!Project) return files;
  // The open file of the module, not whichever file heads the recent-file list.
  const QString open = Project->GetFileName();
  FileToZip = open;
  if (open.isEmpty()) return files;
  files << open;
  const QString folder = QFileInfo(open).absolutePath();
  const auto add = [&files](const QString& APath) {
    if (!APath.isEmpty() && !files.contains(APath)) files << APath;
  };
  switch (ProjectModule()) {
    case SO:
      if (!open.endsWith(QLatin1String(".sof9"), Qt::CaseInsensitive)) break;
      if (StudentFileSOList)
        for (int i = 0; i < StudentFileSOList->Count(); ++i)
          add(PresentOrBeside(StudentFileSOList->File(i)->fFileName, folder));
      break;
    case TD:
      if (!open.endsWith(QLatin1String(".tdf9"), Qt::CaseInsensitive)) break;
      if (StudentFileTDList)
        for (int i = 0; i < StudentFileTDList->Count(); ++i)
          add(PresentOrBeside(StudentFileTDList->Item(i)->fFileName, folder));
      if (TeacherFileTDList)
        for (int i = 0; i < TeacherFileTDList->Count(); ++i)
          add(PresentOrBeside(TeacherFileTDList->Item(i)->fFileName, folder));
      break;
    case DOM: {
      const QString days = QStringLiteral("TimetableDays.xml");
      const QString archive =
          Project->GetFileDOTD().isEmpty() ? QString() : QFileInfo(Project->GetFileDOTD()).absolutePath();
      if (!archive.isEmpty() && QFileInfo::exists(QDir(archive).filePath(days)))
        add(QDir(archive).filePath(days));
      else if (QFileInfo::exists(QDir(folder).filePath(days)))
        add(QDir(folder).filePath(days));
      break;
    }
    default: break;
  }
  return files;
}

QString SupportMailArchive() {
  const QString folder = BackupFolder();
  if (folder.isEmpty()) {
    // Never at the root of a drive: without a usable backup folder nothing is written.
    ShowInfo("Backup files cannot be created until you specify in File | Configure Settings the File Location for "
             "the Backup Folder.");
    return QString();
  }
  return QDir(folder).filePath(QFileInfo(FileToZip).completeBaseName() + ".Zip");
}

void mmEmailDataToSupportClick() {
  SupportMailActive = true;
  const auto done = [] {
    SupportMailActive = false;
    FileToZip.clear();
  };
  if (!HomePageSaveFileIfChanges(QStringLiteral("prior to exporting"))) return done();
  const QStringList files = SupportMailFiles();
  if (files.isEmpty()) return done();
  const QString name = QFileInfo(SupportMailArchive()).fileName();
  if (name.isEmpty()) return done();
  GlobalZipFilesList = files;
  const auto forget = qScopeGuard([] { GlobalZipFilesList.clear(); });
  if (ProjectModule() == DOM) {
    EmailDataToSupportShow();
    if (GlobalZipFilesList.isEmpty()) return done();  // closed without sending
  }
  // The archive lives only until the mail is sent or its dialog closed.
  QTemporaryDir folder;
  if (!folder.isValid()) {
    ShowInfo(QStringLiteral("Zip file not created."));
    return done();
  }
  const QString archive = QDir(folder.path()).filePath(name);
  if (TConfigureSettingsF::CreateArshiveFile(archive, false, GlobalZipFilesList)) SendSupportEmail(archive);
  done();
}

QStringList UpdaterShortcutPaths() {
  const QString tail =
      QStringLiteral("Microsoft/Windows/Start Menu/Programs/Marlowick/Marlowick Version 9/Update Marlowick V9.lnk");
  return {QDir(GetAppDataDir()).filePath(tail),
          QDir(QDir::fromNativeSeparators(GetWindowInstallDrive())).filePath("ProgramData/" + tail)};
}

void CheckForUpdat() {
  for (const QString& shortcut : UpdaterShortcutPaths()) {
    if (QFileInfo::exists(shortcut)) {
      Platform::OpenWithAssociatedProgram(shortcut);
      return;
    }
  }
  ShowError("Application updater is not installed.");
}

namespace {

// A link label's colour is kept in its text, where the label's rendering takes it from.
void SetLinkColour(QLabel* ALink, const QColor& AColour) {
  if (!ALink) return;
  QPalette palette = ALink->palette();
  palette.setColor(QPalette::Link, AColour);
  ALink->setPalette(palette);
  QString caption = ALink->text();
  caption.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
  ALink->setText("<a href=\"#\" style=\"color:" + AColour.name() + "\">" + caption + "</a>");
}

bool VantrellLinkRed() {
  return HomePageF && HomePageF->lblVantrell &&
         HomePageF->lblVantrell->palette().color(QPalette::Link) == QColor(Qt::red);
}

}  // namespace

void CheckActiveVantrell() {
  if (!HomePageF || !RegCore) return;
  const bool ready = !RegCore->fZORPath.isEmpty() && !RegCore->fZORSystemToken.isEmpty() &&
                     !RegCore->fZORSystemSecret.isEmpty() && !RegCore->fZORUserName.isEmpty() &&
                     !RegCore->fZORPassword.isEmpty();
  if (!ready) SetLinkColour(HomePageF->lblVantrell, Qt::red);
}

void OpenVantrell(bool AOpen) {
  if (!HomePageF) return;
  if (VantrellLinkRed())
    SetLinkColour(HomePageF->lblVantrell, HomePageF->lblOsmeryManager->palette().color(QPalette::Link));
  if (AOpen && RegCore && !RegCore->fZORActivation.isEmpty())
    Platform::OpenWithAssociatedProgram(RegCore->fZORActivation);
}

void VantrellLinkClick() {
  if (!RegCore) return;
  TActiveVantrellF form(HomePageF);
  form.Configure(RegCore->fZORUserName.isEmpty() && RegCore->fZORPassword.isEmpty());
  if (ModalService::ExecForm(form) != mrOk) return;
  const QString user = form.lblEdtUserName->text().trimmed();
  const QString password = form.lblEdtPassword->text();
  if (user.isEmpty() || password.isEmpty()) {
    OpenVantrell(false);
    return;
  }
  if (!HomePageNeighbours.AuthenticateVantrell) {
    NotAvailableYet(QStringLiteral("Signing in to Vantrell"));
    return;
  }
  QString error;
  if (!HomePageNeighbours.AuthenticateVantrell(user, password, error)) {
    ShowError(error);
    return;
  }
  RegCore->fZORUserName = user;
  RegCore->fZORPassword = password;
  OpenVantrell(true);
}
