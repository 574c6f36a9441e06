/*
 * Keeps the wizard's export choices in the registry, with a separate set of values for each module
 * except the delimiter and field-name choices, which are shared. Reading returns the page's
 * choices and also fills the shared ExportConnection, dates and ExportOptions; writing takes the
 * connection and dates back out of those shared variables. A module's settings should therefore be
 * read before they are written, or values left by the other module are stored under its names.
 */
#include "exchange/export/export_settings.h"

#include <QLocale>

#include "core/secret_settings.h"
#include "core/system_services.h"
#include "exchange/export/export_unit.h"
#include "platform/registry.h"
#include "timetable/model/reg_t.h"

namespace {

const QString kSettingsKey = QStringLiteral("\\Software\\Marlowick\\Kestrane\\Settings");

// DOM is stored under the word "DO", and a module that is neither SO nor DOM shares the TD names.
QString ModuleWord(TModule AModule) {
  return AModule == SO ? QStringLiteral("SO") : AModule == DOM ? QStringLiteral("DO") : QStringLiteral("TD");
}

// Must use the same locale as the write. In an English locale 45000.5 is stored as "45,000.500000"
// and reads back as 45000.5; empty or unreadable text gives 0.
double ReadDate(TRegistry& reg, const QString& AName) {
  bool ok = false;
  const double value = QLocale().toDouble(reg.ReadString(AName), &ok);
  return ok ? value : 0;
}

}  // namespace

// The match is exact, case included, and the indexes must stay in step with DelimiterText.
int DelimiterIndex(const QString& AText) {
  if (AText == QLatin1String("CSVDelimited")) return 0;
  if (AText == QLatin1String("TabDelimited")) return 1;
  if (AText == QLatin1String("Delimited(|)")) return 2;
  return -1;
}

// An index other than 1 or 2 gives the comma text, so the -1 of an unknown text turns into
// "CSVDelimited".
QString DelimiterText(int AIndex) {
  return AIndex == 1 ? QStringLiteral("TabDelimited") : AIndex == 2 ? QStringLiteral("Delimited(|)")
                                                                    : QStringLiteral("CSVDelimited");
}

TExportPageSettings ReadExportSettings(TModule AModule) {
  TRegistry reg;
  reg.OpenKey(kSettingsKey, true);
  TExportPageSettings settings;
  const QString word = ModuleWord(AModule);
  settings.Caption = reg.ReadString("Export " + word + " File Type Text");
  const QString url = "Export " + word + " URL ";
  if (AModule == TD) {
    ExportConnection.SchoolID = reg.ReadString(url + "SchoolID");
    // The write passes the name through the same EnDeCrypt call, so the two sides must change
    // together.
    ExportConnection.UserName = EnDeCrypt(reg.ReadString(url + "UserName"));
    ExportConnection.PassWord = ReadSecret(reg, url + "PassWord");
    ExportConnection.LissVersion = reg.ReadString(url + "LissVersion");
    ExportConnection.UserAgent = reg.ReadString(url + "UserAgent");
    ExportConnection.ServerUrl = reg.ReadString(url + "Server");
    ExportCompassStartDate = ReadDate(reg, url + "Start Date");
    ExportCompassEndDate = ReadDate(reg, url + "End Date");
  } else if (AModule == DOM) {
    ExportConnection.SchoolID = reg.ReadString(url + "SchoolID");
    ExportConnection.UserName = EnDeCrypt(reg.ReadString(url + "UserName"));
    ExportConnection.PassWord = ReadSecret(reg, url + "PassWord");
    ExportConnection.ServerUrl = reg.ReadString(url + "Server");
    // These two are fixed for DOM and do not come from the registry, although the write stores
    // them.
    ExportConnection.LissVersion = QStringLiteral("12302");
    ExportConnection.UserAgent = QStringLiteral("Kestrane");
    settings.IncludeReminders = reg.ReadBool(QStringLiteral("Export DO Include Reminders"), false);
  }
  // The test keeps the struct's default "CSVDelimited" when nothing has been stored yet.
  if (reg.ValueExists(QStringLiteral("Export Delimiter")))
    settings.Delimiter = reg.ReadString(QStringLiteral("Export Delimiter"));
  settings.ShowFieldNames = reg.ReadBool(QStringLiteral("Export Show Field Names"), true);
  ExportOptions.HeaderBox = settings.ShowFieldNames;
  const int delimiter = DelimiterIndex(settings.Delimiter);
  // An unknown text leaves the previous index in force, while settings.Delimiter still carries the
  // text as read.
  if (delimiter >= 0) ExportOptions.Delimiter = delimiter;
  return settings;
}

void WriteExportSettings(TModule AModule, const TExportPageSettings& ASettings) {
  TRegistry reg;
  reg.OpenKey(kSettingsKey, true);
  const QString word = ModuleWord(AModule);
  reg.WriteString("Export " + word + " File Type Text", ASettings.Caption);
  const QString url = "Export " + word + " URL ";
  if (AModule == TD || AModule == DOM) {
    reg.WriteString(url + "SchoolID", ExportConnection.SchoolID);
    reg.WriteString(url + "Server", ExportConnection.ServerUrl);
    reg.WriteString(url + "UserName", EnDeCrypt(ExportConnection.UserName));
    WriteSecret(reg, url + "PassWord", ExportConnection.PassWord);
    reg.WriteString(url + "LissVersion", ExportConnection.LissVersion);
    reg.WriteString(url + "UserAgent", ExportConnection.UserAgent);
  }
  if (AModule == TD) {
    reg.WriteString(url + "Start Date", QLocale().toString(ExportCompassStartDate, 'f', 6));
    reg.WriteString(url + "End Date", QLocale().toString(ExportCompassEndDate, 'f', 6));
    if (RegT) RegT->fQuickExport = ASettings.Caption;
    // Called after fQuickExport is set, so that a handler reading it finds the new caption.
    ExportHooks().QuickExportChanged();
  }
  if (AModule == DOM) reg.WriteBool(QStringLiteral("Export DO Include Reminders"), ASettings.IncludeReminders);
  reg.WriteString(QStringLiteral("Export Delimiter"), ASettings.Delimiter);
  reg.WriteBool(QStringLiteral("Export Show Field Names"), ASettings.ShowFieldNames);
}
