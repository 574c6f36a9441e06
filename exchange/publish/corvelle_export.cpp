#include "exchange/publish/corvelle_export.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryFile>

#include "core/messages.h"
#include "core/progress.h"
#include "core/project.h"
#include "core/reg_core.h"
#include "core/system_services.h"
#include "exchange/export/export_unit.h"
#include "exchange/export/export_writer.h"
#include "exchange/publish/corvelle_text_do.h"
#include "exchange/publish/corvelle_text_td.h"
#include "exchange/publish/export_data_check.h"
#include "exchange/publish/published_names.h"
#include "files/xml/day_list/published_days.h"
#include "platform/file_services.h"
#include "platform/modal_service.h"

QString TDPublishFileName;
QString QVPublishFileName;

namespace {


bool IsFolder(const QString& APath) { return !APath.isEmpty() && QFileInfo(APath).isDir(); }

void Step(const QString& ASubHeading) {
  Progress().PBarCaption(ASubHeading);
  Progress().PBarPosUp();
}

// A copy over any file of that name: the copy is made under a temporary name beside the target and then takes
// the target's place, so a copy that fails (a full share, a missing source) leaves the file published before.
// A failure is reported with both names.
bool CopyOver(const QString& ASource, const QString& ATarget) {
  QString temporary;
  {
    QTemporaryFile file(QFileInfo(ATarget).absolutePath() + "/." + QFileInfo(ATarget).fileName() + ".XXXXXX");
    if (file.open()) temporary = file.fileName();  // the name only: QFile::copy writes a file of its own
  }
  const bool copied = !temporary.isEmpty() && (QFile::remove(temporary), QFile::copy(ASource, temporary)) &&
                      Platform::ReplaceFile(temporary, ATarget);
  if (copied) return true;
  if (!temporary.isEmpty()) QFile::remove(temporary);
  ShowInfo(QFileInfo::exists(ATarget)
               ? QStringLiteral("The file %1 could not be copied to %2. The file published there before is kept.")
                     .arg(ASource, ATarget)
               : QStringLiteral("The file %1 could not be copied to %2.").arg(ASource, ATarget));
  return false;
}

// The published daily files of the folder that could be removed.
bool CanRemoveAPublishedDOFile(const QString& AFolder) {
  const QFileInfoList files = QDir(AFolder).entryInfoList({QStringLiteral("*.pdof9")}, QDir::Files, QDir::Name);
  if (files.isEmpty()) return true;
  if (!QFileInfo(AFolder).isWritable()) return false;
  for (const QFileInfo& file : files)
    if (file.isWritable()) return true;
  return false;
}

// The folder the direct command starts from: the viewers' data folder, else the default export folder,
// else the one the user browses to.
QString StartFolder() {
  QString folder = RegCore->GetQVDataFolder().isEmpty() ? RegCore->GetDefaultExportFolder() : RegCore->GetQVDataFolder();
  if (folder.isEmpty()) folder = BrowseForFolder(QStringLiteral("Export to V9 Corvelle"), QString());
  return folder;
}

}  // namespace

QString PublishedDailyFileName(const QDate& ADate, const QString& ADailyFile) {
  QString name = ADate.toString(QStringLiteral("yyMMdd")) + '_' + QFileInfo(ADailyFile).fileName();
  name.replace(QRegularExpression(QStringLiteral("dof9"), QRegularExpression::CaseInsensitiveOption),
               QStringLiteral("pdof9"));
  return name;
}

bool DeleteExistingPublishedDOFile(const QString& AFolder, const QString& AKept) {
  const QFileInfoList files = QDir(AFolder).entryInfoList({QStringLiteral("*.pdof9")}, QDir::Files, QDir::Name);
  bool any = false;
  for (const QFileInfo& file : files) {
    if (!AKept.isEmpty() && file.absoluteFilePath() == QFileInfo(AKept).absoluteFilePath()) continue;
    any = true;
    if (QFile::remove(file.absoluteFilePath())) return true;
  }
  return !any;
}

bool ExportCorvelleTD(bool ANameHeader, int AFormatType, bool AForce) {
  const bool withText = RegCore->fIncludeQVV8TextFiles || AForce;
  Progress().PBarSetUp(withText ? QStringLiteral("Export Corvelle Duzivaruz Aduvirerada V81")
                                : QStringLiteral("Export Corvelle Duzivaruz Aduvirerada"),
                       QString(), RegCore->fIncludeQVV8TextFiles ? 22 : 1);
  const QString source = Project->GetFileTD().isEmpty() ? Project->fFileDOTDArchive : Project->GetFileTD();
  const QString published = QFileInfo(source).suffix().compare(QLatin1String("ptf9"), Qt::CaseInsensitive) == 0
                                ? QFileInfo(source).fileName()
                                : QFileInfo(source).completeBaseName() + QStringLiteral(".ptf9");
  Step(QFileInfo(QFileInfo(source).dir(), published).filePath());
  TDPublishFileName = ExportPath(ExportFolder, published);
  bool ok = CopyOver(source, TDPublishFileName);
  if (withText) ExportCorvelleTDV81(ANameHeader, AFormatType, false);
  Progress().Close();
  return ok;
}

namespace {

// The day list, the timetable copy the daily file uses and the daily file itself, into the viewers' folder.
// ADailyCopied: the published daily file itself is in place.
bool CopyDailyFilesForViewers(bool& ADailyCopied) {
  const QString folder = RegCore->GetQVDataFolder();
  const QString archive = Project->fFileDOTDArchive;
  Step(QString::fromLatin1(kTimetableDaysFile));
  bool ok = CopyOver(QDir(QFileInfo(archive).absolutePath()).filePath(QString::fromLatin1(kTimetableDaysFile)),
                     QDir(folder).filePath(QString::fromLatin1(kTimetableDaysFile)));
  Step(QFileInfo(archive).fileName());
  const QString usedCopy = QDir(folder).filePath(QFileInfo(archive).fileName());
  if (!QFileInfo::exists(usedCopy) && !QFile::copy(archive, usedCopy)) {
    ShowInfo(QStringLiteral("The file %1 could not be copied to %2.").arg(archive, usedCopy));
    ok = false;
  }
  const QString name = PublishedDailyFileName(ExportNow().date(), Project->GetFileDO());
  Step(QFileInfo(Project->GetFileDO()).fileName());
  QVPublishFileName = QDir(folder).filePath(name);
  ADailyCopied = CopyOver(Project->GetFileDO(), QVPublishFileName);
  return ADailyCopied && ok;
}

}  // namespace

bool ExportCorvelleDOXML(bool, int) {
  bool dailyCopied = false;
  return CopyDailyFilesForViewers(dailyCopied);
}

bool ExportCorvelleDO(bool ANameHeader, int AFormatType, bool AForce) {
  ModalService::TBusyCursor busy;
  const QString folder = RegCore->GetQVDataFolder();
  // The old published daily file goes only once the new one is in place: a failed copy leaves the viewers
  // the data they had.
  const bool removeOld = IsFolder(folder);
  if (removeOld && !CanRemoveAPublishedDOFile(folder)) {
    ShowInfo(QStringLiteral("Unable to remove an existing Dazer Ovurududo Publish file (*.pdof9)"));
    Progress().Close();
    return false;
  }
  bool ok = ExportCorvelleTD(ANameHeader, AFormatType, AForce);
  const bool withText = RegCore->fIncludeQVV8TextFiles || AForce;
  Progress().PBarSetUp(QStringLiteral("Export Corvelle Dazer Ovurududo Text"), QString(),
                       RegCore->fIncludeQVV8TextFiles ? 24 : 3);
  try {
    bool dailyCopied = false;
    ok = CopyDailyFilesForViewers(dailyCopied) && ok;
    if (removeOld && dailyCopied && !DeleteExistingPublishedDOFile(folder, QVPublishFileName)) {
      ShowInfo(QStringLiteral("Unable to remove an existing Dazer Ovurududo Publish file (*.pdof9)"));
      ok = false;
    }
    if (withText) ExportCorvelleDOText(ANameHeader, AFormatType);
  } catch (...) {
    Progress().Close();
    throw;
  }
  Progress().Close();
  return ok;
}

void ExportCorvelleDirect() {
  if (!Project) return;
  const TModule module = Project->GetModule();
  if (module != DOM && !FindIfDataConsistentForExport()) return;
  ModalService::TBusyCursor busy;
  bool ok = true;
  try {
    ExportFolder = StartFolder();
    if (!IsFolder(ExportFolder)) {
      if (!ExportFolder.isEmpty())
        ShowInfo(QStringLiteral("The nominated folder does not exist. V9 Corvelle files were not exported."));
      return;
    }
    RegCore->SetQVDataFolder(ExportFolder);
    if (module == TD) {
      if (!ExportHooks().SaveFileIfChanges()) return;
      const QString chosen = FindQVFolder(QStringLiteral("Export to Corvelle"), ExportFolder, true);
      if (chosen.isEmpty()) return;
      ExportFolder = chosen;
      ok = ExportCorvelleTD(true, 0, false);
    } else if (module == DOM) {
      if (!ExportHooks().SaveFileIfChanges()) return;
      const QString remembered = RegCore->GetQVDataFolder();
      const QString chosen = FindQVFolder(QStringLiteral("Export to Corvelle"), ExportFolder, true);
      if (chosen.isEmpty()) return;
      ExportFolder = chosen;
      // The chosen folder serves this export only.
      struct TRestore {
        QString folder;
        ~TRestore() { RegCore->fQVDataFolder = folder; }
      } restore{remembered};
      RegCore->fQVDataFolder = chosen;
      ok = ExportCorvelleDO(true, 0, false);
    } else {
      return;
    }
  } catch (...) {
    Progress().Close();
    ShowInfo(QString::fromLatin1(kCorvelleNotExported));
    return;
  }
  if (ok) ShowInfo(QStringLiteral("V9 Corvelle files exported successfully to ") + ExportFolder);
  else ShowInfo(QString::fromLatin1(kCorvelleNotExported));
}

void ExportCorvelleV81Command() {
  try {
    ExportCorvelleTDV81(true, 0, true);
  } catch (const TExportFileError& error) {
    Progress().Close();
    ShowInfo(QStringLiteral("V8.1 Corvelle files were not exported. The file %1 could not be written.").arg(error.Path()));
  }
}
