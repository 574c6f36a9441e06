/*
 * Runs the export of the kind in FileTypeExport, started either by the wizard through ExportFiles
 * or from the stored choice through QuickExport. Both check the data and the names first and then
 * call RunExportPasses, which finds the exporters by name in a table and runs up to two of them.
 * The kind, folder, options and connection travel in global variables, so they must be set before
 * a run. A pass that fails can leave its reason in ExportFailure, which the closing message shows.
 */
#include "exchange/export/export_unit.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QUuid>
#include <memory>

#include "core/base_lists.h"
#include "core/base_name_list.h"
#include "core/data_folders.h"
#include "core/in_list.h"
#include "core/messages.h"
#include "core/project.h"
#include "core/reg_core.h"
#include "core/student_tt.h"
#include "core/system_services.h"
#include "core/teacher_tt.h"
#include "exchange/export/export_settings.h"
#include "exchange/export/export_td_text.h"
#include "exchange/export/export_writer.h"
#include "platform/windows1252.h"
#include "exchange/export/tables/generic_table_exports.h"
#include "exchange/export/tables/scourse_ttable_export.h"
#include "exchange/export/targets/accelerus_export.h"
#include "exchange/export/targets/apple_school_manager_export.h"
#include "exchange/export/targets/cesa_export.h"
#include "exchange/export/targets/class_membership_export.h"
#include "exchange/export/targets/deltalink_denbigh_export.h"
#include "exchange/export/targets/edumate_export.h"
#include "exchange/export/targets/eminerva_millennium_export.h"
#include "exchange/export/targets/eworkspace_export.h"
#include "exchange/export/targets/human_edge_export.h"
#include "exchange/export/targets/isams_pass_seemis_export.h"
#include "exchange/export/targets/learning_app_roster_export.h"
#include "exchange/export/targets/learning_platform_export.h"
#include "exchange/export/targets/learning_roster_export.h"
#include "exchange/export/targets/managebac_export.h"
#include "exchange/export/targets/markbook_smreports_export.h"
#include "exchange/export/targets/parent_reporting_export.h"
#include "exchange/export/targets/planner_export.h"
#include "exchange/export/targets/quad_schoolpro_maze_export.h"
#include "exchange/export/targets/quilt_selection_export.h"
#include "exchange/export/targets/reporting_export.h"
#include "exchange/export/targets/reportmaker_masterfile_export.h"
#include "exchange/export/targets/roster_export.h"
#include "exchange/export/targets/seqta_export.h"
#include "exchange/export/targets/simon_xuno_export.h"
#include "exchange/export/targets/synergetic_export.h"
#include "exchange/export/targets/timetable_feed_export.h"
#include "exchange/export/targets/timetable_message_export.h"
#include "exchange/export/targets/vass_export.h"
#include "exchange/export/targets/virtuoso_ueducateus_export.h"
#include "exchange/export/wizard_frame.h"
#include "exchange/links/sentral_import_export.h"
#include "exchange/links/teams_export.h"
#include "exchange/links/ical_export.h"
#include "exchange/publish/export_data_check.h"
#include "platform/file_version.h"
#include "platform/modal_service.h"
#include "platform/registry.h"
#include "timetable/model/reg_t.h"
#include "timetable/model/student_td.h"

TFileType FileTypeExport = ftNilExport;
QString ExportFolder;
QString VASSCandidateFile;
TExportConnection ExportConnection;
double ExportCompassStartDate = 0, ExportCompassEndDate = 0;
// These three point into the running TWorkingLists and are null outside a run, so an exporter that
// uses them has to be started through RunExportPasses.
TExportLines* slExportUnit = nullptr;
TExportLines* sl2ExportUnit = nullptr;
TExportLines* sl3ExportUnit = nullptr;
TExportOptions ExportOptions;
// Empty means there is no reason to show; the closing messages test for that. It is cleared at the
// start of a run, so an exporter only needs to set it when it fails.
QString ExportFailure;

namespace {

const QString kNotAvailable = QStringLiteral("This export is not available yet.");
const QString kNoFiles = QStringLiteral("This export writes no files.");

// The working lists of one run, released when it ends.
class TWorkingLists {
public:
  // Runs must not nest: a second object would redirect the shared pointers and set them to null at
  // its end, while the outer run still needs them.
  TWorkingLists() {
    slExportUnit = &fLists[0];
    sl2ExportUnit = &fLists[1];
    sl3ExportUnit = &fLists[2];
  }
  // Also runs when an exception ends the run, so the pointers never outlive the lists.
  ~TWorkingLists() { slExportUnit = sl2ExportUnit = sl3ExportUnit = nullptr; }

private:
  TExportLines fLists[3];
};

// With no project open the module counts as TD, which then decides the exporter that FirstExporter
// picks.
TModule CurrentModule() { return Project ? Project->GetModule() : TD; }

QString OpenFileOfModule() { return Project ? Project->GetFileName() : QString(); }

// Runs one exporter inside the pass's guard; a failure's reason is kept for the report.
bool Guarded(const std::function<bool()>& ARun) {
  // Turns anything an exporter throws into false and a reason, so a first pass that fails does not
  // prevent the second. When an exporter returns false by itself, no reason is added here; giving
  // one is up to the exporter.
  try {
    return ARun();
  } catch (const TExportFileError& error) {
    ExportFailure = "Could not write " + QDir::toNativeSeparators(error.Path()) + ".";
  } catch (const std::exception& error) {
    ExportFailure = QString::fromUtf8(error.what());
  } catch (...) {
    ExportFailure = QStringLiteral("An unexpected error ended the export.");
  }
  return false;
}

// An exporter without a result of its own, as the dispatch calls it.
template <void (*AExporter)(bool, int)>
bool Ran(bool AHeader, int ADelimiter) {
  // The wrapped exporter has no result, so returning at all counts as success and only an
  // exception can report a failure.
  AExporter(AHeader, ADelimiter);
  return true;
}

// The reason is put above the question only when the run was not done and a reason exists;
// otherwise the question stands alone.
QString CloseQuestion(bool ADone) {
  const QString question = ADone ? QStringLiteral("Export completed. Close Wizard?") : QStringLiteral("Export aborted. Close Wizard?");
  return ADone || ExportFailure.isEmpty() ? question : ExportFailure + "\n\n" + question;
}

}  // namespace

TExportHooks& ExportHooks() {
  // Made on the first call and shared by all callers, so a hook assigned anywhere applies to the
  // whole program.
  static TExportHooks hooks;
  return hooks;
}

QString ExportNewGuid() {
  // A hook can supply fixed values, which makes the files repeatable. Without one, Qt writes the
  // guid in braces.
  if (ExportHooks().NewGuid) return ExportHooks().NewGuid();
  return QUuid::createUuid().toString();
}

// Without a hook this is local time, read afresh at each call, so an exporter that needs one time
// throughout its files should call it once and keep the value.
QDateTime ExportNow() { return ExportHooks().Now ? ExportHooks().Now() : QDateTime::currentDateTime(); }

QString ExportProgramVersion() {
  if (ExportHooks().ProgramVersion) return ExportHooks().ProgramVersion();
  int parts[4] = {0, 0, 0, 0};
  if (!Platform::ExecutableFileVersion(QCoreApplication::applicationFilePath(), parts)) return QStringLiteral("Unknown");
  return QStringLiteral("%1.%2.%3.%4").arg(parts[0]).arg(parts[1]).arg(parts[2]).arg(parts[3]);
}

QString ExportSchoolName() {
  TRegistry reg;
  return reg.OpenKeyReadOnly(QStringLiteral("\\Software\\Marlowick\\Kestrane\\Settings"))
             ? reg.ReadString(QStringLiteral("School Name"))
             : QString();
}

// The keys must match the names that FirstExporter and kind.Second give, or the kind answers that
// it is not available. The lambdas and Ran fit exporters with other signatures to the common one
// of header flag, delimiter and bool result. The map is returned by reference, so entries can also
// be added or replaced at run time.
QHash<QString, TExporter>& Exporters() {
  static QHash<QString, TExporter> exporters = {
      // Quick export sends with the stored connection.
      {QStringLiteral("SentralImportExport"),
       [](bool, int) {
         // The test of RegCore comes first, so without it nothing is read through the null pointer
         // and the result is false.
         return RegCore && SentralExport(RegCore->fSentralServerURL, RegCore->fSentralAuthenticationCode,
                                         RegCore->fSentralSchoolID);
       }},
      {QStringLiteral("MSExport"), [](bool, int) { return MSExport(); }},
      {QStringLiteral("ExportNStudTTtxt"),
       [](bool AHeader, int ADelimiter) {
         ExportNStudTTtxt(AHeader, ADelimiter, QStringLiteral("NStudTT.txt"));
         return true;
       }},
      {QStringLiteral("ExportASchool"),
       [](bool, int) {
         ExportASchool();
         return true;
       }},
      {QStringLiteral("CreateV5TextFiles"),
       [](bool, int) {
         // The empty prefix gives the plain file names and the Rfc4180 comma rule; the last
         // argument leaves "Meeting.txt" without a header row.
         CreateV5TextFiles(QString(), true, true, true, true, false);
         return true;
       }},
      {QStringLiteral("ExportMeetingTxt"),
       [](bool AHeader, int ADelimiter) {
         ExportMeetingTxt(AHeader, ADelimiter);
         return true;
       }},
      {QStringLiteral("ExportYardDutyTables"), ExportYardDutyTables},
      {QStringLiteral("ExportAccessFile"), [](bool, int) { return ExportAccessFile(OpenFileOfModule()); }},
      {QStringLiteral("ExportExcelFile"), [](bool, int) { return ExportExcelFile(OpenFileOfModule()); }},
      {QStringLiteral("ExportTextFiles"), ExportTextFiles},
      {QStringLiteral("ExportCSVFiles"), ExportCSVFiles},
      {QStringLiteral("ExportCSVTimetableData"), ExportCSVTimetableData},
      {QStringLiteral("ExportHTMLFiles"), ExportHTMLFiles},
      {QStringLiteral("ExportSCourseTTable"), ExportSCourseTTable},
      {QStringLiteral("ExportTASS"), ExportTASS},
      {QStringLiteral("ExportEDSAS"), [](bool, int) { return ExportEDSAS(); }},
      {QStringLiteral("ExportCASES21"), Ran<ExportCASES21>},
      {QStringLiteral("ExportStudyTurf"), Ran<ExportStudyTurf>},
      {QStringLiteral("ExportCESA"), ExportCESA},
      {QStringLiteral("ExportCESA2"), [](bool, int) { return ExportCESA2(); }},
      {QStringLiteral("ExportAccelerus"), Ran<ExportAccelerus>},
      {QStringLiteral("ExportApp4Students"), Ran<ExportApp4Students>},
      {QStringLiteral("ExportDaisyEPlanner"), ExportDaisyEPlanner},
      {QStringLiteral("ExportManageBac"), Ran<ExportManageBac>},
      {QStringLiteral("ExportDeltaLink"), Ran<ExportDeltaLink>},
      {QStringLiteral("ExportDenbigh"), Ran<ExportDenbigh>},
      {QStringLiteral("ExportDESIRE2LEARN"), Ran<ExportDESIRE2LEARN>},
      {QStringLiteral("ExportMyEDiary"), ExportMyEDiary},
      {QStringLiteral("ExportSynergy"), Ran<ExportSynergy>},
      {QStringLiteral("ExportSEQTA"), Ran<ExportSEQTA>},
      {QStringLiteral("ExportHumanEdge"), Ran<ExportHumanEdge>},
      {QStringLiteral("ExportLearningField"), Ran<ExportLearningField>},
      {QStringLiteral("ExportCanvas"), ExportCanvas},
      {QStringLiteral("ExportSchoolbox"), ExportSchoolbox},
      {QStringLiteral("ExportReadCloud"), ExportReadCloud},
      {QStringLiteral("ExportiSAMS"), ExportiSAMS},
      {QStringLiteral("ExportPASS"), Ran<ExportPASS>},
      {QStringLiteral("ExportSeemis"), ExportSeemis},
      {QStringLiteral("ExportEWorkspaceTD"), Ran<ExportEWorkspaceTD>},
      {QStringLiteral("ExportEWorkspaceDO"), Ran<ExportEWorkspaceDO>},
      {QStringLiteral("ExportEdumate"),
       [](bool, int) {
         ExportEdumate();
         return true;
       }},
      {QStringLiteral("ExportEMinerva"), ExportEMinerva},
      {QStringLiteral("ExportMillennium"), ExportMillennium},
      {QStringLiteral("ExportLearningPoint"), ExportLearningPoint},
      {QStringLiteral("ExportVirtuoso"), [](bool, int) { return ExportVirtuoso(); }},
      {QStringLiteral("ExportuEducateUs"), [](bool, int) { return ExportuEducateUs(); }},
      {QStringLiteral("ExportEdrolo"), ExportEdrolo},
      {QStringLiteral("ExportSPA"), ExportSPA},
      {QStringLiteral("ExportLiteratu"), ExportLiteratu},
      {QStringLiteral("ExportEducationPerfect"), ExportEducationPerfect},
      {QStringLiteral("ExportPivotProfessionalLearning"), ExportPivotProfessionalLearning},
      {QStringLiteral("ExportAppleSchoolManager"), ExportAppleSchoolManager},
      {QStringLiteral("ExportMyExtras"), ExportMyExtras},
      {QStringLiteral("ExportSchoolEdge"), ExportSchoolEdge},
      {QStringLiteral("ExportRoomBookingSystem"), ExportRoomBookingSystem},
      {QStringLiteral("ExportEngage"), ExportEngage},
      {QStringLiteral("ExportEngageYD"), ExportEngageYD},
      {QStringLiteral("ExportReportCard"), ExportReportCard},
      {QStringLiteral("ExportSTAR"), ExportSTAR},
      {QStringLiteral("ExportSwift"), ExportSwift},
      {QStringLiteral("ExportSIMON"), ExportSIMON},
      {QStringLiteral("ExportXunoSuite"), ExportXunoSuite},
      {QStringLiteral("ExportVASS"), ExportVASS},
      {QStringLiteral("ExportRMIntegrisG2"), ExportRMIntegrisG2},
      {QStringLiteral("ExportMarkbook"), ExportMarkbook},
      {QStringLiteral("ExportSMReports"), ExportSMReports},
      {QStringLiteral("ExportQuad"), ExportQuad},
      {QStringLiteral("ExportSchoolPro"), ExportSchoolPro},
      {QStringLiteral("ExportMAZE"), ExportMAZE},
      {QStringLiteral("ExportReportMaker"), ExportReportMaker},
      {QStringLiteral("ExportMasterFile"), ExportMasterFile},
      {QStringLiteral("ExportLMBR"), ExportLMBR},
      {QStringLiteral("ExportReportCard3"), ExportReportCard3},
      {QStringLiteral("ExportParentTeacherOnLine"), ExportParentTeacherOnLine},
      {QStringLiteral("ExportParentPaperWork"), ExportParentPaperWork},
      {QStringLiteral("ExportClassMate"), ExportClassMate},
      {QStringLiteral("ExporteLockersStudywiz"), ExporteLockersStudywiz},
      {QStringLiteral("ExportGradeXpert"), ExportGradeXpert},
      {QStringLiteral("ExportVivoMiles"), ExportVivoMiles},
      {QStringLiteral("ExportJacaranda"), ExportJacaranda},
      {QStringLiteral("ExportAtomi"), ExportAtomi},
      {QStringLiteral("ExportEdge"), ExportEdge},
      {QStringLiteral("ExportCampionEducation"), ExportCampionEducation},
      {QStringLiteral("ExportFaronicsInsight"), ExportFaronicsInsight},
      // The header flag picks the students' files.
      {QStringLiteral("ExportiCal"),
       [](bool AStudents, int) {
         QString error;
         const bool ok = AStudents ? UpdateStudentTimetables(&error) : UpdateTeacherTimetables(&error);
         // The reason has to be passed on by hand, because Guarded fills ExportFailure only for
         // exceptions.
         if (!ok) ExportFailure = error;
         return ok;
       }},
  };
  return exporters;
}

bool ExportAvailable(TFileType AKind, TModule AModule) {
  const TExportKind& kind = ExportKind(AKind);
  if (kind.Answer == TAnswer::Later) return false;
  // The other answers count as available although no exporter is looked up for them, because each
  // of them is dealt with without the table.
  if (kind.Answer != TAnswer::Run) return true;
  const char* first = FirstExporter(kind, AModule);
  // A null name means that the kind has no first exporter in this module, and that alone does not
  // make it unavailable. A name that is missing from the table does.
  if (first && !Exporters().contains(QLatin1String(first))) return false;
  if (kind.Second && !Exporters().contains(QLatin1String(kind.Second))) return false;
  return true;
}

// The first pass. It turns the kind's answer into a result or a reason, looks up the module's
// exporter and calls it with the header flag and delimiter that the kind asks for.
bool ExportFROMTABLES() {
  const TExportKind& kind = ExportKind(FileTypeExport);
  switch (kind.Answer) {
    case TAnswer::Later: ExportFailure = kNotAvailable; return false;
    case TAnswer::NoFiles: ExportFailure = kNoFiles; return false;
    case TAnswer::Brackwell:
    // False without a reason, so the closing message has nothing to add.
    case TAnswer::Nothing: return false;
    case TAnswer::Run: break;
  }
  const char* name = FirstExporter(kind, CurrentModule());
  if (!name) return false;
  // For an unknown name value() returns an empty TExporter, which the next test catches before it
  // could be called.
  const TExporter exporter = Exporters().value(QLatin1String(name));
  if (!exporter) {
    ExportFailure = kNotAvailable;
    return false;
  }
  bool header = kind.Header;
  int delimiter = kind.Delimiter;
  // The kind's own values apply unless Args asks for the wizard page's choices. If the page has
  // the header on and delimiter 1, HeaderBoxDelimiter passes true and 1, while HeaderBoxComma
  // passes true and 0.
  if (kind.Args == TArgs::HeaderBoxDelimiter || kind.Args == TArgs::HeaderBoxComma) {
    header = ExportOptions.HeaderBox;
    delimiter = kind.Args == TArgs::HeaderBoxDelimiter ? ExportOptions.Delimiter : 0;
  }
  return Guarded([&] {
    const bool result = exporter(header, delimiter);
    // An exporter's false counts only for kinds marked OwnResult and for ftAccess. For the rest,
    // returning without an exception is success, so a new exporter that reports failure by its
    // result needs OwnResult in its kind.
    return kind.OwnResult || kind.Kind == ftAccess ? result : true;
  });
}

// The second pass, for kinds that name a second exporter. It does not ask how the first pass
// ended, passes a fixed false and 0, and takes the exporter's result as it is.
bool ExportFROMCODE() {
  const TExportKind& kind = ExportKind(FileTypeExport);
  if (kind.Answer != TAnswer::Run || !kind.Second) return false;
  const TExporter exporter = Exporters().value(QLatin1String(kind.Second));
  if (!exporter) {
    ExportFailure = kNotAvailable;
    return false;
  }
  return Guarded([&] { return exporter(false, 0); });
}

bool RunExportPasses() {
  ExportFailure.clear();
  const TFileType kind = FileTypeExport;
  // Must exist before the first pass and last until after the second, since both may use the
  // working lists.
  TWorkingLists lists;
  // Both passes run before their results are combined; joined directly with || the second would be
  // skipped whenever the first succeeded.
  const bool first = ExportFROMTABLES();
  const bool second = ExportFROMCODE();
  FileTypeExport = kind;  // a second Export press runs the same kind
  // One successful pass is enough. A kind without a second exporter gets false from the second
  // pass and is still done, and a reason left by the other pass is dropped.
  if (first || second) ExportFailure.clear();
  return first || second;
}

void ExportFiles(const std::function<void()>& ACloseWizard, const std::function<void(bool)>& ASetNextEnabled) {
  // The documented folder the wizard offers when none is set is made on first use.
  if (ExportFolder == DesignedDataFolder(QStringLiteral("Export"))) QDir().mkpath(ExportFolder);
  // Tested after the default folder may have been made. On failure the wizard stays open with Next
  // unchanged, so the user can choose a folder and try again.
  if (!QFileInfo(ExportFolder).isDir()) {
    ShowInfo(QStringLiteral("Click Browse and select the folder to save export files to and then click Export"));
    return;
  }
  bool done = false;
  {
    // The block ends the busy cursor before the closing question appears.
    ModalService::TBusyCursor busy;
    ExportFailure.clear();
    try {
      // The user is asked about names only once the data has passed its check, and a refusal at
      // either point leaves done false.
      if (FindIfDataConsistentForExport() && ConfirmNamesOutsideCodePage(FileTypeExport)) done = RunExportPasses();
    } catch (...) {
      ShowInfo(QStringLiteral("An error was encountered when creating the export files."));
      done = false;
    }
  }
  // Next is switched off after a failed run as well as a completed one. Either callback may be
  // empty, and the question is asked even when there is nothing to close.
  if (ASetNextEnabled) ASetNextEnabled(false);
  if (ShowQuestion(CloseQuestion(done)) && ACloseWizard) ACloseWizard();
}

void QuickExport() {
  if (!RegCore || !RegT) return;
  const QString folder = RegCore->GetDefaultExportFolder();
  if (!QFileInfo(folder).isDir()) {
    ShowInfo(QStringLiteral("To use Quick Export first set the default Export Folder in Configure settings"));
    RegT->fQuickExport.clear();
  }
  // A false answer ends the quick export before settings are read or files are written.
  if (!ExportHooks().SaveFileIfChanges()) return;
  const QString text = RegT->GetQuickExport();
  if (text.isEmpty()) {
    WizardShow(wtTDExport, 0);
    return;
  }
  if (!FindIfDataConsistentForExport()) return;
  // Called for its side effects: the exporters need the connection, the dates and ExportOptions.
  // The returned page settings are ignored, because the kind comes from the quick-export text.
  ReadExportSettings(TD);
  ModalService::TBusyCursor busy;
  // The text must match a caption exactly, including case; for any other text the wizard opens so
  // that the user can choose again.
  FileTypeExport = FileTypeFromCaption(text);
  if (FileTypeExport == ftNilExport) {
    WizardShow(wtTDExport, 0);
    return;
  }
  // These kinds are handed over and run no pass here, so the question about names, the folder and
  // the closing message do not apply to them.
  if (IsLissKind(FileTypeExport)) {
    StartBrackwell(FileTypeExport);
    return;
  }
  if (!ConfirmNamesOutsideCodePage(FileTypeExport)) return;
  // Set only after the questions, so a refusal leaves the shared folder as it was.
  ExportFolder = folder;
  const bool done = RunExportPasses();
  QString message = "Quick Export: " + text;
  if (!done)
    message += QStringLiteral(" files was not completed");
  else if (FileTypeExport == ftSentral)
    message += QStringLiteral(" files exported successfully.");
  else
    message += " files exported to " + QDir::toNativeSeparators(folder);
  ShowInfo(done || ExportFailure.isEmpty() ? message : ExportFailure + "\n\n" + message);
}

// Goes through the TD and DO lists without asking which of them the chosen kind writes, so a name
// may be reported that the files do not use.
QStringList NamesOutsideCodePage() {
  QStringList texts;
  const auto take = [&texts](const QString& AText) {
    if (!AText.isEmpty() && !Platform::IsWindows1252Text(AText)) texts << AText;
  };
  for (TListNumber kind : {lnTeacherTD, lnRoomTD, lnStudentTD, lnClassNameTD, lnRollClassTD, lnFacultyTD,
                           lnFacultyGroupTD, lnUnscheduledDutyTD, lnMRCGTD, lnDayTD, lnPeriodTD, lnYardDutySessionTD,
                           lnMeetingTD, lnRURTD, lnYardDutyAreaTD, lnTeacherDO, lnRoomDO, lnStudentDO,
                           lnRollClassDO, lnEmergencyTeacherDO}) {
    const TBaseNameList* list = BaseList(kind);
    // BaseList may have no list for a number, and lists may hold empty places; both are skipped.
    if (!list) continue;
    for (const TBaseName* record : *list) {
      if (!record) continue;
      take(record->GetCode());
      take(record->GetName());
      // Teachers and students have more name parts than the code and name taken above. The cast
      // gives null for a record of another type, which then adds nothing more.
      if (const auto* teacher = dynamic_cast<const TTeacherTT*>(record)) {
        take(teacher->GetFirstName());
        take(teacher->GetMiddleName());
        take(teacher->GetFamilyName());
        take(teacher->GetSalutation());
      } else if (const auto* student = dynamic_cast<const TStudentTT*>(record)) {
        take(student->GetFirstName());
        take(student->GetPreferredName());
        take(student->GetMiddleName());
        take(student->GetFamilyName());
      }
    }
  }
  // The same text often occurs in several fields or lists; repeats would fill the question and
  // raise the count of further names.
  texts.removeDuplicates();
  // Each line pairs the name with the form the files will hold. The Arabic letter U+0627, for
  // example, is 6 x 256 + 39 = 1575 and appears as "&#1575;".
  QStringList lines;
  // Each line left to right with the name isolated, so that a right-to-left name keeps its line in order.
  for (const QString& text : texts)
    lines << QStringLiteral("\u200E\u2066") + text + QStringLiteral("\u2069  \u2192  ") +
                 QString::fromLatin1(Platform::EncodeWindows1252Referenced(text));
  return lines;
}

// A kind named here skips the question about names altogether, so add one only if its files can
// hold every character.
bool ExportKeepsEveryCharacter(TFileType AKind) {
  // Written in UTF-8, as references inside XML, or as workbook cells; or no file at all.
  return In(AKind, {ftAppleSchoolManager, ftRMIntegrisG2, ftiCalStudents, ftiCalTeachers, ftExcel, ftAccess,
                    ftAccessTimetabledata}) ||
         IsLissKind(AKind);
}

bool ConfirmNamesOutsideCodePage(TFileType AKind) {
  // Tested first, so for these kinds the lists are not searched at all.
  if (ExportKeepsEveryCharacter(AKind)) return true;
  const QStringList names = NamesOutsideCodePage();
  if (names.isEmpty()) return true;
  // Listed in the question itself: a notes window opened under the wizard would hide the questions after it.
  constexpr int kShown = 12;
  QString listed = names.mid(0, kShown).join(QLatin1Char('\n'));
  // With 15 names the question shows 12 and adds "... and 3 more names."; with exactly 12 the
  // extra line is left out.
  if (names.size() > kShown) listed += QStringLiteral("\n... and %1 more names.").arg(names.size() - kShown);
  return ShowQuestion(
      QStringLiteral("The export files are written in the Windows code page, which cannot hold these names. In the "
                     "files each character it cannot hold is written as its number (as \"&#1575;\"), as shown "
                     "beside each name, so that no two names come out the same.\n\n") +
      listed + QStringLiteral("\n\nProceed with export?"));
}

bool CheckStudentCodes() {
  // Only TD has a setting that switches this check off. In other modules, or without RegT, the
  // check goes on.
  if (CurrentModule() == TD && RegT && !RegT->fStudentAutoCodeNotify) return true;
  TStudentTDList* students = StudentList();
  if (!students || TStudentTDList::NoStudentsCodeAutoGenerated(students) == 0) return true;
  // The notes are shared, so they are cleared first; otherwise lines from an earlier list would
  // appear among the students.
  slNotesClear();
  for (TStudentTD* student : students->Records())
    if (student->IfCodeAutoGenerated()) {
      // A student without a roll class is still listed, with the last field empty.
      const TStudentSet* rollClass = student->GetRollClassSet();
      slNotesAdd(student->GetName() + ", " + student->GetCode() + ", " + (rollClass ? rollClass->GetName() : QString()));
    }
  // The list is opened before the question, which refers to the students in it.
  slNotesShow(false);
  return ShowQuestion(QStringLiteral(
      "The students listed have a student code in the same format as the automatic codes. Proceed with export?"));
}

// The false reaches the user because ExportFROMTABLES takes the result of ftAccess as it is, even
// without OwnResult.
bool ExportAccessFile(const QString&) {
  // Access databases cannot be written here: say so and leave any existing .mdb file alone.
  ExportFailure = QStringLiteral("Access files (*.mdb) cannot be written by this version of the program. No file was "
                                 "written or deleted.");
  return false;
}

// The kind decides both the system word and the format: ftLISSWonde opens with "wonde" and JSON,
// ftLISSCompass with "Compass" and no JSON.
void StartBrackwell(TFileType AKind) {
  const TBrackwellCall call = BrackwellCallOf(AKind);
  OpenBrackwell(nullptr, call.System, call.Json);
}
