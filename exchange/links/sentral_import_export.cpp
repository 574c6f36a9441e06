/*
 * Exchanges data with Sentral by running the Harrowgate window on a folder or an archive.
 * SentralImportExport stores the wizard's fields in RegCore and then calls SentralImport, which
 * takes one CSV out of the delivered archive, or SentralExport, which publishes, stages, zips and
 * sends the module's files. Both read the outcome from the shared form's exitCode straight after
 * RunHarrowgate, where 0 means success. An import leaves its result in the globals ImportFile and
 * ImportFolder, which point into a temporary folder that lasts until DiscardSentralDownload or the
 * next import.
 */
#include "exchange/links/sentral_import_export.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QSaveFile>
#include <QTemporaryDir>
#include <memory>
#include <stdexcept>

#include "core/messages.h"
#include "core/project.h"
#include "core/reg_core.h"
#include "exchange/export/export_unit.h"
#include "exchange/export/wizard_export_form.h"
#include "exchange/export/wizard_frame.h"
#include "exchange/import/import_unit.h"
#include "exchange/import/wizard_import_form.h"
#include "exchange/links/harrowgate_form.h"
#include "exchange/publish/corvelle_export.h"
#include "platform/modal_service.h"
#include "platform/office/zip_reader.h"
#include "platform/zip_writer.h"

namespace {

// Looked up by exactly this name in the download folder after a run, so the spelling has to stay
// the same as that of the file delivered there.
const QString kImportArchive = QStringLiteral("_kestrane_data_impport.zip");

// Returned by reference so that callers can fill or reset it. It outlives SentralImport because
// ImportFile points into the folder, and resetting it deletes the folder with its contents.
std::unique_ptr<QTemporaryDir>& Download() {
  static std::unique_ptr<QTemporaryDir> folder;
  return folder;
}

// Ends the current step; the nearest try block of the import or export catches it. The text
// travels as UTF-8 and Message turns it back, so accented file names survive.
[[noreturn]] void Fail(const QString& AText) { throw std::runtime_error(AText.toStdString()); }

QString Message(const std::exception& AError) { return QString::fromStdString(AError.what()); }

// With no project open the timetable module is assumed.
TModule OpenModule() { return Project ? Project->GetModule() : TD; }

QStringList Names(std::initializer_list<const char*> ANames) {
  QStringList names;
  for (const char* name : ANames) names << QString::fromLatin1(name);
  return names;
}

// The CSV Harrowgate delivers for the import kind; empty for kinds it has none for.
QString ImportEntryName() {
  // InfoType has to be set before the import starts. An empty name makes SentralImport skip the
  // unpacking and still succeed.
  switch (InfoType) {
    case ImportUnit::itStudentsSO: return QStringLiteral("Students.csv");
    case ImportUnit::itOptionsSO: return QStringLiteral("Option.csv");
    case ImportUnit::itTeachersTD: return QStringLiteral("Teachers.csv");
    default: return {};
  }
}

void SetNextEnabled(bool AOn) {
  if (WizardF) WizardF->BtnNext->setEnabled(AOn);
}

// The archive and staging folder of the export; empty outside the timetable and daily modules.
QString ExportArchiveStem(TModule AModule) {
  // The stem names the staging folder, the zip beside it and the folder inside the zip. School
  // 1234 in the timetable module gives "1234_kestrane_data_import".
  const QString school = RegCore ? RegCore->fSentralSchoolID : QString();
  if (AModule == DOM) return school + QStringLiteral("_dailyOrganiserModule_data_import");
  if (AModule == TD) return school + QStringLiteral("_kestrane_data_import");
  return {};
}

// APath is the folder to fill for an import and the archive to send for an export. The form is
// shared, so its exitCode has to be read before another run.
void RunHarrowgate(const QString& AServerURL, const QString& ACode, const QString& ASchoolID, bool AImport,
                   const QString& APath) {
  THarrowgateF& form = HarrowgateF();
  form.url = AServerURL;
  form.authcode = ACode;
  form.schoolId = ASchoolID;
  if (AImport)
    form.ImportData(APath);
  else
    form.ExportData(APath);
  // The messages that follow belong to the wizard, not to the window just closed.
  if (WizardF && WizardF->isVisible()) QApplication::setActiveWindow(WizardF);
}

}  // namespace

QString SentralDownloadFolder() { return Download() ? Download()->path() : QString(); }

void DiscardSentralDownload() {
  // Compared before the reset, while the path is still known. An ImportFolder that points
  // elsewhere is left alone.
  if (Download() && ImportFolder == Download()->path()) ImportFolder.clear();
  Download().reset();
}

// Returns false at once without RegCore. ACloseWizard is only used by an export.
bool SentralImportExport(bool AImport, const std::function<void()>& ACloseWizard) {
  if (!RegCore) return false;
  // The kept value is used only when the edit control is missing. An edit that is there but blank
  // overwrites the setting with an empty text.
  const auto text = [](QLineEdit* AEdit, const QString& AKept) { return AEdit ? AEdit->text().trimmed() : AKept; };
  if (AImport && WizardImportF) {
    RegCore->fSentralServerURL = text(WizardImportF->edtSentralURL, RegCore->fSentralServerURL);
    RegCore->fSentralSchoolID = text(WizardImportF->edtSentralSchoolID, RegCore->fSentralSchoolID);
    RegCore->fSentralAuthenticationCode = text(WizardImportF->edtSentralAuthKey, RegCore->fSentralAuthenticationCode);
    RegCore->fSentralAcademicPeriod = text(WizardImportF->edtSentralYear, RegCore->fSentralAcademicPeriod);
    if (WizardImportF->chkFiddler) RegCore->fSetFiddlerProxy = WizardImportF->chkFiddler->isChecked();
  } else if (!AImport && WizardExportF) {
    RegCore->fSentralServerURL = text(WizardExportF->lbledtServiceUrl, RegCore->fSentralServerURL);
    RegCore->fSentralSchoolID = text(WizardExportF->lbledtSchoolId, RegCore->fSentralSchoolID);
    RegCore->fSentralAuthenticationCode = text(WizardExportF->lbledtAuthKey, RegCore->fSentralAuthenticationCode);
    RegCore->fSentralAcademicPeriod = text(WizardExportF->lbledtAcademicYear, RegCore->fSentralAcademicPeriod);
  }
  // Written before the run, so the entered settings are kept even if the exchange then fails.
  RegCore->WriteSentralSettings();
  const bool result = AImport ? SentralImport()
                              : SentralExport(RegCore->fSentralServerURL, RegCore->fSentralAuthenticationCode,
                                              RegCore->fSentralSchoolID, ACloseWizard);
  SetNextEnabled(result);
  return result;
}

bool SentralImport() {
  // A fresh folder of ours for every download; the one before goes with what it held.
  DiscardSentralDownload();
  // QTemporaryDir replaces the XXXXXX with random characters, so two downloads do not share a
  // folder.
  Download() = std::make_unique<QTemporaryDir>(QDir::temp().filePath(QStringLiteral("kestrane-sentral-XXXXXX")));
  if (!Download()->isValid()) {
    ShowInfo("The download folder could not be made: " + Download()->errorString());
    Download().reset();
    return false;
  }
  const QString folder = Download()->path();
  // Cleared before the run, so that a failure cannot leave the previous import's file looking like
  // the new one.
  ImportFile.clear();
  ImportFileDownloaded = false;
  RunHarrowgate(RegCore->fSentralServerURL, RegCore->fSentralAuthenticationCode, RegCore->fSentralSchoolID, true,
                QDir::toNativeSeparators(folder));
  // The window has already shown the run's output, so no further message is given. The folder
  // remains until the next discard.
  if (HarrowgateF().exitCode != 0) return false;
  // Each failure in this block ends in the same message to the user; the text given to Fail is not
  // shown.
  try {
    QMap<QString, QByteArray> entries;
    if (!Platform::ReadZipEntries(QDir(folder).filePath(kImportArchive), entries))
      Fail(QStringLiteral("the archive cannot be read"));
    const QString name = ImportEntryName();
    if (!name.isEmpty()) {
      QString found;
      // Ignores case, so "students.CSV" is accepted, but the whole entry name has to match:
      // "data/Students.csv" is not found. The first match ends the loop.
      for (auto it = entries.cbegin(); it != entries.cend() && found.isEmpty(); ++it)
        if (it.key().compare(name, Qt::CaseInsensitive) == 0) found = it.key();
      if (found.isEmpty()) Fail(name + QStringLiteral(" is not in the archive"));
      // Written under the expected name rather than the archive's spelling. QSaveFile puts the
      // file in place only on commit, so a failed write leaves no partial CSV, and the globals are
      // set after that.
      QSaveFile file(QDir(folder).filePath(name));
      const QByteArray& bytes = entries[found];
      if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        Fail(file.errorString());
      ImportFile = file.fileName();
      ImportFileDownloaded = true;
    }
    ImportFolder = folder;
    return true;
  } catch (const std::exception&) {
    ShowInfo(QStringLiteral("There has been an issue retrieving data from the archive file sent from Sentral. Please "
                            "remove all data from the backup folder (Configure File Locations | Backup Folder ) and "
                            "try again."));
    return false;
  }
}

// Returns the candidates that exist, in the order listed. Files that were not produced are left
// out without an error.
QStringList FindExportFile(const QString& AFolder) {
  const TModule module = OpenModule();
  QStringList candidates;
  if (module == DOM) {
    // The publish file names are used as they are, not joined to AFolder, and may be empty; the
    // check at the end drops empty ones.
    candidates << TDPublishFileName << QVPublishFileName;
    // Only files listed here are sent, so a new export file has to be added to the list of each
    // module that should deliver it.
    for (const QString& name :
         Names({"NActivity.txt", "NBulletn.txt", "NCanLess.txt", "NCanYD.txt", "NClassCF.txt", "NCorsDet.txt",
                "NDayNames.txt", "NETeachCF.txt", "NETRTimeT.txt", "NMeeting.txt", "NParams.txt", "NParamTT.txt",
                "NPupils.txt", "NRClassCF.txt", "NRoomCF.txt", "NRoomCh.txt", "NSchoolName.txt", "NStudAct.txt",
                "NStudCh.txt", "NStudClass.txt", "NStudTT.txt", "NTeachCF.txt", "NTeachCh.txt", "NTeachType.txt",
                "NTRTimeT.txt", "NTRTimeTCH.txt", "NUnAvail.txt", "NUnSched.txt", "NYarddty.txt", "NYarDuty.txt",
                "NYDActivity.txt"}))
      candidates << QDir(AFolder).filePath(name);
  } else if (module == TD) {
    candidates << TDPublishFileName;
    for (const QString& name :
         Names({"NClassCF.txt", "NCorsDet.txt", "NDayNames.txt", "NMeeting.txt", "NParamTT.txt", "NPupils.txt",
                "NRClassCF.txt", "NRoomCF.txt", "NSchoolName.txt", "NStudClass.txt", "NStudTT.txt", "NTeachCF.txt",
                "NUnAvail.txt", "NUnSched.txt", "NYarDuty.txt", "NTRTimeT.txt"}))
      candidates << QDir(AFolder).filePath(name);
  } else {
    for (const QString& name : Names({"Option.csv", "Student.csv", "Teacher.csv"}))
      candidates << QDir(AFolder).filePath(name);
  }
  QStringList found;
  for (const QString& path : candidates)
    if (!path.isEmpty() && QFileInfo(path).isFile()) found << path;
  return found;
}

// Copies everything flat under its bare file name, so of two paths with the same name the later
// one wins. Throws through Fail on the first file that cannot be copied.
void CopyExportsToArchiveDirectory(const QStringList& APaths, const QString& AFolder) {
  if (!QDir().mkpath(AFolder)) Fail("The folder " + AFolder + " could not be made.");
  for (const QString& path : APaths) {
    if (!QFileInfo(path).isFile()) continue;
    const QString target = QDir(AFolder).filePath(QFileInfo(path).fileName());
    // QFile::copy does not overwrite, so a copy left by an earlier export has to be removed first.
    if (QFileInfo::exists(target) && !QFile::remove(target)) Fail("The file " + target + " could not be replaced.");
    if (!QFile::copy(path, target)) Fail("The file " + path + " could not be copied to " + target + ".");
  }
}

bool SentralExport(const QString& AServerURL, const QString& AAuthenticationCode, const QString& ASchoolID,
                   const std::function<void()>& ACloseWizard) {
  try {
    const TModule module = OpenModule();
    // Publishing comes first because FindExportFile below only picks up files that already exist.
    if (module == DOM)
      ExportCorvelleDO(true, 0, true);
    else if (module == TD)
      ExportCorvelleTD(true, 0, true);
    const QString stem = ExportArchiveStem(module);
    const QString staging = stem.isEmpty() ? QString() : QDir(ExportFolder).filePath(stem);
    // Made absolute because ExportFolder may be relative to the working folder, while the other
    // program is to get a full path.
    const QString archive = stem.isEmpty() ? QString() : QFileInfo(staging + QStringLiteral(".zip")).absoluteFilePath();
    // Each inner block adds its own advice to the reason and throws again, and the outer catch
    // shows the combined text once.
    try {
      const QStringList files = FindExportFile(ExportFolder);
      // The old archive goes before anything is staged, so a later failure cannot leave it to be
      // taken for the new one.
      if (!archive.isEmpty() && QFileInfo::exists(archive) && !QFile::remove(archive))
        Fail("The file " + archive + " could not be deleted.");
      if (!staging.isEmpty()) CopyExportsToArchiveDirectory(files, staging);
    } catch (const std::exception& AError) {
      Fail("There was an error trying to copy the export files. Please delete all data from the backup folder and "
           "try again.\n" + Message(AError));
    }
    try {
      // Modules without a stem get this far with nothing staged and end here, before Harrowgate is
      // started.
      if (archive.isEmpty()) Fail(QStringLiteral("There is no archive to send from this module."));
      QList<Platform::TZipEntry> entries;
      for (const QFileInfo& file : QDir(staging).entryInfoList(QDir::Files, QDir::Name)) {
        Platform::TZipEntry entry;
        // Entries sit in a folder named after the stem, with a forward slash as zip names require:
        // "1234_kestrane_data_import/School.ptf9".
        entry.name = stem + QLatin1Char('/') + file.fileName();
        entry.sourceFile = file.filePath();
        entries << entry;
      }
      QString error;
      if (!Platform::WriteZipFile(archive, entries, Platform::TZipLevel::Default, &error)) Fail(error);
    } catch (const std::exception& AError) {
      Fail("There was an error trying to create the export zip file. Please delete all data from the backup folder "
           "and try again.\n" + Message(AError));
    }
    RunHarrowgate(AServerURL, AAuthenticationCode, ASchoolID, false, QDir::toNativeSeparators(archive));
    if (HarrowgateF().exitCode == 0) {
      ModalService::Message(TMsgDlgType::mtCustom, QStringLiteral("Exporting Data Complete"), mbOK, mbOK);
      // The completion message comes first, as the callback may close the wizard.
      if (ACloseWizard) ACloseWizard();
    } else if (ShowQuestion(QStringLiteral("Exporting data to Sentral was unsuccessful. Do you wish to close the wizard?")) &&
               ACloseWizard) {
      // Reached only if the user answers yes and a callback was given. The question is asked even
      // when there is no callback.
      ACloseWizard();
    }
  } catch (const std::exception& AError) {
    ShowInfo("An error has occured trying to create export data to send to the Sentral server. Please close down the "
             "wizard and try again.\n" + Message(AError));
  }
  // True on every path, failed runs included: the user has been told here, and SentralImportExport
  // enables Next again so that the export can be retried.
  return true;
}
