/*
 * Runs one LISS exchange from the wizard's settings to a yes or no on the server's answers.
 * LissImportExport copies the visible wizard page into RegCore, passes those settings to
 * initialLISS, then branches into the import or export side. That side picks its calls from the
 * file type and the project module, and for iWise also from the information type or the publish
 * switches. GetRecords and PublishLong do the posting, and once either returns false no further
 * call is made.
 */
#include "exchange/liss/liss_exchange.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTime>
#include <memory>

#include "core/messages.h"
#include "core/number_date_utils.h"
#include "core/project.h"
#include "core/reg_core.h"
#include "exchange/export/export_unit.h"
#include "exchange/export/wizard_export_form.h"
#include "exchange/import/import_unit.h"
#include "exchange/import/wizard_import_form.h"
#include "exchange/liss/liss_client.h"
#include "timetable/model/period_td.h"
#include "ui/dialogs/marquee_progress_form.h"

namespace {

// One direct call read as records.
bool GetRecords(TMethodCall AMethod) {
  // The parser gets a raw pointer, so the config has to stay owned here until the answer has been
  // read.
  const std::unique_ptr<TXMLParseConfig> config(StandardXMLParseConfig());
  return ParseLISSMethodResponse(setMethodCall(AMethod), config.get());
}

// One long call read for a fault.
bool PublishLong(TMethodCall AMethod, const QString& ATitle) {
  const std::unique_ptr<TXMLParseConfig> config(StandardXMLParseConfig());
  return ParseLISSSetResponse(SetLongMethodPost(AMethod, ATitle), config.get());
}

// The export page's connection, when the export wizard shows it.
void CopyExportPage() {
  // With no wizard, or another page in front, RegCore keeps the settings it already holds and the
  // exchange runs on those.
  if (!WizardExportF || !RegCore || WizardExportF->pcExport->currentIndex() != TWizardExportF::tsLISSExport) return;
  RegCore->fLISSServerUrl = WizardExportF->lbledt2LISSServerUrl->text();
  RegCore->fLISSUserAgent = WizardExportF->lbledt2LISSUserAgent->text();
  RegCore->fLISSSchoolID = WizardExportF->lbledt2LISSSchoolId->text();
  RegCore->fLISSUserName = WizardExportF->lbledt2LISSUserName->text();
  RegCore->fLISSPassword = WizardExportF->lbledt2LISSPassword->text();
  RegCore->fLISSVersion = WizardExportF->lbledt2LISSVersion->text();
  // The date fields give a day only; midnight completes the QDateTime that the settings store.
  RegCore->fLISSStartDAte = QDateTime(WizardExportF->dtpLISSStartDate->date(), QTime(0, 0));
  RegCore->fLISSEndDate = QDateTime(WizardExportF->dtpLISSEndDate->date(), QTime(0, 0));
}

// The import page's connection, when the import wizard shows it.
void CopyImportPage() {
  if (!WizardImportF || !RegCore || WizardImportF->pcImport->currentIndex() != TWizardImportF::tsLISSConnection) return;
  RegCore->fLISSServerUrl = WizardImportF->edtLISSServerURL->text();
  RegCore->fLISSUserAgent = WizardImportF->edtLISSUserAgent->text();
  RegCore->fLISSSchoolID = WizardImportF->edtLISSSchoolID->text();
  RegCore->fLISSUserName = WizardImportF->edtLISSUserName->text();
  RegCore->fLISSPassword = WizardImportF->edtLISSPassword->text();
  // Start and end dates are not read from this page, so an import leaves those two settings as
  // they were.
  RegCore->fLISSVersion = WizardImportF->edtLISSVersion->text();
}

}  // namespace

// An absent period list fails, but an empty one passes because the loop finds nothing to reject.
// The comparison is strict: 9:00 to 9:00 fails just as 10:00 to 9:00 does, and one such period
// rejects the whole timeline.
bool PeriodTimesUsable() {
  if (!PeriodList()) return false;
  for (const TPeriodTD* period : PeriodList()->Records()) {
    QTime start, finish;
    if (!TryStrToTime(period->GetStartTime(), start) || !TryStrToTime(period->GetFinishTime(), finish) ||
        !(start < finish))
      return false;
  }
  return true;
}

bool LissImportExport(bool AImport) {
  if (!RegCore) return false;
  if (AImport)
    CopyImportPage();
  else
    CopyExportPage();
  if (Project) ExportFolder = RegCore->GetDefaultFolder();
  // Has to come after the page copy, since the settings are handed over as arguments here; called
  // earlier, it would pass the previous values.
  initialLISS(RegCore->fLISSSchoolID, RegCore->fLISSUserName, RegCore->fLISSPassword, RegCore->fLISSServerUrl,
              RegCore->fLISSUserAgent, RegCore->fLISSVersion);
  return AImport ? ImportLISS() : ExportLISS();
}

// Any other file type returns true without a call.
bool ImportLISS() {
  if (FileTypeImport == ImportUnit::ftLISSCompassImport) return ImportLISSCompass();
  if (FileTypeImport == ImportUnit::ftLISSiWiseImport) return ImportLISSiWise();
  return true;
}

// InfoType plays no part here: the module alone decides, so a TD import fetches teachers even when
// rooms are selected.
bool ImportLISSCompass() {
  switch (ProjectModule()) {
    case SO: return GetRecords(mcGetStudents);
    case TD: return GetRecords(mcGetTeachers);
    default: return false;
  }
}

// Module and information type must match as a pair. TD with itClassNamesTD, for instance, returns
// false and posts nothing.
bool ImportLISSiWise() {
  const TModule module = ProjectModule();
  if (module == SO && InfoType == ImportUnit::itStudentsSO) return GetRecords(mcGetStudents);
  if (module == SO && InfoType == ImportUnit::itOptionsSO) return GetRecords(mcGetSubjects);
  if (module == TD && InfoType == ImportUnit::itTeachersTD) return GetRecords(mcGetTeachers);
  if (module == TD && InfoType == ImportUnit::itRoomsTD) return GetRecords(mcGetRooms);
  return false;
}

bool ExportLISS() {
  if (FileTypeExport == ftLISSiWise) return ExportLISSiWise();
  if (FileTypeExport == ftLISSCompass) return ExportLISSCompass();
  return true;
}

bool ExportLISSiWise() {
  bool result = true;
  const struct {
    bool on;
    TMethodCall method;
  } steps[] = {{RegCore->fLISSPublishTimetables, mcPublishTimetable},
               {RegCore->fLISSPublishClasses, mcPublishClasses},
               {RegCore->fLISSPublishClassLists, mcPublishClassLists},
               {RegCore->fLISSPublishBellTimes, mcPublishBellTimes}};
  // The array order is the sending order. With classes and bell times switched on, a failed
  // classes call leaves bell times unsent; with nothing switched on, the result stays true.
  for (const auto& step : steps)
    if (step.on && result) result = GetRecords(step.method);
  // Daily data has no switch of its own: the DOM module sends it last, provided the calls before
  // it succeeded.
  if (ProjectModule() == DOM && result) result = GetRecords(mcPublishDailyData);
  return result;
}

bool ExportLISSCompass() {
  const TModule module = ProjectModule();
  if (module == TD) {
    ClearResponses();
    const struct {
      TMethodCall method;
      const char* title;
    } steps[] = {
        {mcPublishClassMemberships, "Exporting Student Class Data, this may take several minutes to complete."},
        {mcPublishClasses, "Exporting Class Data, this may take several minutes to complete."},
        {mcPublishTimetable, "Exporting Timetable Data, this may take several minutes to complete."},
        {mcPublishRooms, "Exporting Room Data, this may take several minutes to complete."}};
    for (const auto& step : steps)
      if (!PublishLong(step.method, QString::fromLatin1(step.title))) return false;
    return true;
  }
  if (module == DOM) {
    ClearResponses();
    const bool deltas = PublishLong(
        mcPublishDailyDeltas, QStringLiteral("Exporting Daily Change Data, this may take several minutes to complete."));
    // The deltas have already gone out, as they don't depend on period times. Their result is held
    // back so that the warning below appears even when they failed; only the events call needs
    // both good times and a good first answer.
    if (PeriodTimesUsable()) {
      if (!deltas) return false;
      return PublishLong(mcPublishEventsAndAbsences,
                         QStringLiteral("Exporting Events and Absences Data, this may take several minutes to complete."));
    }
    ShowInfo(QStringLiteral(
        "WARNING: The system is unable to export absence or event data without period start and finish times. Please "
        "have start and finish times added to your timetable to enable exporting of these data types."));
    return deltas;
  }
  return true;
}
