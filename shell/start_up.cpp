/*
 * Creates the core objects, opens a file named on the command line, makes and frees the registered
 * forms, and closes everything at the end. The command line reaches the modules through FileSeams,
 * so a module whose Open is not set opens nothing. Forms work in a similar way: a create and a
 * free function are registered under a name, and one fixed list gives the order of both passes.
 * RegCore and Project stay alive until the three modules' files are closed.
 */
#include "shell/start_up.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMap>

#include "core/developer_mode.h"
#include "core/messages.h"
#include "core/the_number.h"
#include "platform/modal_service.h"
#include "shell/do_file_commands.h"
#include "shell/file_close.h"
#include "shell/file_seams.h"
#include "shell/lock_files.h"
#include "core/project.h"
#include "core/reg_core.h"
#include "ui/frame/task_buttons.h"

bool StartUp = false;
bool PageCtrlChangeActive = false;
int ParamValue = -1;

// A second call keeps the existing objects but still sets the module back to HP. Without an
// application instance there are no arguments to read, so master access is left as it is.
void CreateCoreObjectsTT() {
  if (!Project) Project = new TProject;
  if (QCoreApplication::instance()) SetMasterAccess(QCoreApplication::arguments().contains(QStringLiteral("--developer")));
  Project->SetModule(HP);
  if (!RegCore) RegCore = new TRegCore;
}

bool ApplicationClose() {
  ModalService::TBusyCursor busy;
  bool result = false;
  try {
    // A refusal returns before anything is freed, so the program can go on. Files closed earlier
    // in the chain stay closed: when the daily file refuses, the other two are already gone.
    if (!FileCloseSO() || !FileCloseTD() || !FileCloseDO(false)) return false;
    if (RegCore) RegCore->WriteRegistry();
    delete RegCore;
    RegCore = nullptr;
    delete Project;
    Project = nullptr;
    // Set before the last two frees, so if one of them throws, the error is shown but the result
    // is still true; RegCore and Project no longer exist by then.
    result = true;
    FreeTheNumberObject();
    FreeSbLists();
  } catch (...) {
    ShowError("Error ApplicationClose");
  }
  return result;
}

int ParamValueFromArguments(const QStringList& AArguments) {
  // "7" gives 7, "12" fails the length test and "x" fails the conversion. An empty string passes
  // the length test and is then rejected by toInt.
  if (AArguments.isEmpty() || AArguments.first().size() > 1) return -1;
  bool ok = false;
  const int value = AArguments.first().toInt(&ok);
  return ok ? value : -1;
}

QString AlternateToLFN(const QString& AName) {
  const QFileInfo info(AName);
  if (!info.exists()) return QString();
  return info.fileName();
}

QString AlternateToLongPath(const QString& APath) {
  QString remaining = QDir::toNativeSeparators(APath);
  const QChar separator = QDir::separator();
  QString result;
  // Works from the end, one part per pass: for "C:\a\b.txt" the result grows from "\b.txt" to
  // "\a\b.txt" while remaining shrinks to "C:", which has no separator and ends the loop. A part
  // that does not exist adds only its separator, because AlternateToLFN returns an empty name for
  // it.
  while (remaining.contains(separator)) {
    result = separator + AlternateToLFN(remaining) + result;
    remaining = remaining.left(remaining.lastIndexOf(separator));
  }
  return QDir::fromNativeSeparators(remaining + result);
}

QString CommandLineFileName(const QString& AArgument) {
  QString name = AArgument;
  if (name.endsWith(QLatin1String("\"\""))) name.chop(1);
  // Names with single spaces pass through unchanged. Trimming comes first, so that spaces at the
  // ends do not spoil the lookup on disk.
  if (name.contains(QLatin1String("  "))) {
    name = name.trimmed();
    const QFileInfo info(name);
    name = AlternateToLongPath(QDir(info.path()).filePath(AlternateToLFN(name)));
  }
  return name;
}

void OpenCommandLineFile(const QString& AArgument) {
  if (AArgument.isEmpty()) return;
  const QString name = CommandLineFileName(AArgument);
  if (!FileNotInUse(name)) return;
  TModuleFileSeams* seams = nullptr;
  if (name.endsWith(QLatin1String(".sof9"), Qt::CaseInsensitive))
    seams = &FileSeams.SO;
  else if (name.endsWith(QLatin1String(".tdf9"), Qt::CaseInsensitive))
    seams = &FileSeams.TD;
  else if (name.endsWith(QLatin1String(".dof9"), Qt::CaseInsensitive))
    seams = &FileSeams.DO;
  else if (name.endsWith(QLatin1String(".dofx"), Qt::CaseInsensitive))
    ShowInfo(kDOVersion8Refused);
  // A .dofx name has shown its message and left seams null, as has any unknown extension, so
  // neither opens anything.
  if (seams && seams->Open) seams->Open(name, false);
}

namespace {

struct TFormFactory {
  std::function<void()> create;
  std::function<void()> free;
};

// The map is built at the first call, so even a registration made during static initialisation
// finds it ready.
QMap<QString, TFormFactory>& Factories() {
  static QMap<QString, TFormFactory> factories;
  return factories;
}

}  // namespace

const QStringList& StartUpFormOrder() {
  // Names must match the registered ones exactly; a factory registered under a name that is not
  // listed here is never called.
  static const QStringList order = {
      "THomePageF", "THeaderF", "TStartEndTimePickerF", "TSelectItemF", "TFilesF", "TPBarF",
      "TDisplaySettingsSOF", "TSortF", "TNamePickF", "TIncludeExcludeStudentsF", "TSIPrereqSelectF",
      "TSPGridEditCourseF", "TDisplaySettingsTDF", "TTIClassInformationResetColoursF", "TDisplaySettingsDOF",
      "TNotesF", "TDPCalendarActivitiesEditF", "TPrintF", "TDPReplacementsF", "TTIStaffAutoSelectOptionF",
      "TTPRollClassAllocationsSieveF", "TConfigureSettingsF", "TWizardF", "TWizardImportF", "TWizardExportF", "TWizardConvertF",
      "TTPRollClassAllocationsLegendF", "TDPDateF", "TDPDateDayCheckF", "TDPAllocateTeacherReplacementsLegendF",
      "TViewFileF", "TCloseModuleF", "TSelectPeriodsF", "TPublishTimetableForm",
      "TTITimetablePublishValidationForm", "TExportConfigureF", "TDISetTimetableDaysF", "TDICycleStartDatesF",
      "TTPEditRoomAssignF", "TDIParametersSelectionF", "TConflictsForm", "TStringGridAndMemoF", "TColumnDisplayF",
      "TAddItemDOF", "TAddItemF", "TAddItemSOF", "TAddItemTDF", "TDPLinkedStudentWarningF", "TConfigureCorvelleF",
      "TDPReAssignRoomLegendF", "TCorvelleFolderBrowseF", "TAStringGridBottomF", "TIncludeExcludeF",
      "TmarqueeProgressF", "TPBarParallelF", "TActiveVantrellF", "THelpCenterConnectF", "THelpCenterSupportF",
      "TEmailF", "TEmailDataToSupportF", "TClassCoverF", "THarrowgateF", "THttpF"};
  return order;
}

void RegisterStartUpForm(const QString& AClassName, std::function<void()> ACreate, std::function<void()> AFree) {
  // Registering a name again replaces its earlier pair of functions.
  Factories().insert(AClassName, {std::move(ACreate), std::move(AFree)});
}

void CreateStartUpForms() {
  for (const QString& name : StartUpFormOrder()) {
    const auto it = Factories().constFind(name);
    if (it != Factories().constEnd() && it->create) it->create();
  }
}

void FreeStartUpForms() {
  const QStringList& order = StartUpFormOrder();
  // Runs the creation order backwards, so a form is freed before the forms made ahead of it, which
  // it may use.
  for (auto name = order.crbegin(); name != order.crend(); ++name) {
    const auto it = Factories().constFind(*name);
    if (it != Factories().constEnd() && it->free) it->free();
  }
}
