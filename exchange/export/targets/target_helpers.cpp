/*
 * Gives the exporters one way to form fields and lines, save them in the export folder, and reach
 * the user's settings and the framework's hooks. Most functions are thin layers over the export
 * writer and the export unit, so quoting and encoding are decided there. Paths are built from the
 * global ExportFolder at the moment of each call.
 */
#include "exchange/export/targets/target_helpers.h"


#include "core/base_name.h"
#include "core/student_set.h"
#include "exchange/export/export_unit.h"
#include "exchange/export/export_writer.h"
#include "platform/registry.h"

namespace {

const QString kSettingsKey = QStringLiteral("\\Software\\Marlowick\\Kestrane\\Settings");

}  // namespace

namespace ExportValues {
QString Code(const TBaseName* ARecord) { return TBaseName::CodeOf(ARecord); }
QString Name(const TBaseName* ARecord) { return TBaseName::NameOf(ARecord); }
QString SetName(const TStudentSet* ASet) { return TStudentSet::NameOf(ASet); }
QString Number(int AValue) { return QString::number(AValue); }
TExportLines Quoted() { return TExportLines(true, 0, TCommaRule::Rfc4180); }
TExportLines Unquoted() { return TExportLines(false, 0, TCommaRule::Rfc4180); }
}  // namespace ExportValues

bool AddMixed(TExportLines& ALines, const QStringList& AFields, const QList<int>& AUnquoted, const QString& AKey,
              bool AExactDistinct) {
  QString line, first;
  for (int i = 0; i < AFields.size(); ++i) {
    // Each field is formed on its own: 3 and Smith with position 0 in AUnquoted become 3,"Smith".
    const QString field = ExportField(AFields.at(i), !AUnquoted.contains(i), 0, TCommaRule::Rfc4180);
    if (i == 0) first = field;
    if (i > 0) line += ',';
    line += field;
  }
  // Looked up before adding, and by the text alone: a row that differs only in AKey counts as
  // held.
  if (AExactDistinct && ALines.Holds(line, true)) return false;
  ALines.AddFormed(line, AKey, first);
  return true;
}

QString QuotedHeader(const QStringList& ANames) { return ExportLine(ANames, true, 0, TCommaRule::Rfc4180); }

// Splits at every comma, so a name that itself contains one needs the list version. "A, B" gives
// "A"," B".
QString QuotedHeader(const QString& ANames) { return QuotedHeader(ANames.split(',')); }

QString FolderFile(const QString& AFileName) { return ExportPath(ExportFolder, AFileName); }

void SaveUtf8(const TExportLines& ALines, const QString& AFileName) {
  const QString path = FolderFile(AFileName);
  DeleteExportFile(path);
  ALines.Save(path, TExportEncoding::Utf8);
}

void SaveCodePage(const TExportLines& ALines, const QString& AFileName) {
  ALines.Save(FolderFile(AFileName), TExportEncoding::CodePage);
}

QString ReadExportSetting(const QString& AValueName, const QString& ADefault) {
  TRegistry reg;
  // Opened for reading only, so asking for a setting creates nothing. A value stored as empty text
  // is returned as empty, not replaced by ADefault.
  if (!reg.OpenKeyReadOnly(kSettingsKey) || !reg.ValueExists(AValueName)) return ADefault;
  return reg.ReadString(AValueName);
}

void WriteExportSetting(const QString& AValueName, const QString& AValue) {
  TRegistry reg;
  reg.OpenKey(kSettingsKey, true);
  reg.WriteString(AValueName, AValue);
}

QString SchoolName() { return ExportSchoolName(); }

// The clock and the version are the export framework's hooks, seen from here under the exporters' names.
std::function<QDateTime()>& ExportClock() { return ExportHooks().Now; }

QDate ExportToday() { return ExportNow().date(); }

// A reference into the shared hooks: assigning to it changes the version for everything that reads
// them.
std::function<QString()>& ExportVersionHook() { return ExportHooks().ProgramVersion; }
