/*
 * Reads, saves, creates and retires the comma-separated requirement sheets that lie beside the
 * timetable file. Bytes are decoded, cut into lines and split into TRequireRow values, which land
 * in the one shared sheet that ReqSheet() returns; saving turns its rows back into quoted lines.
 * The Constraint Report takes the same path with a stored comment and result added, and
 * StoredReport holds a second copy of its rows as last read from the file. theConstraintReport
 * reads sheet after sheet through ReqSheet(), so rows held there unsaved are replaced.
 */
#include "files/requirements/requirement_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include "core/csv.h"
#include "core/messages.h"
#include "core/project.h"
#include "files/xml/safe_save.h"
#include "platform/text_file.h"
#include "platform/windows1252.h"
#include "timetable/model/group_list_td.h"
#include "timetable/requirements/constraint_report.h"
#include "timetable/requirements/requirement_sheet_routines.h"
#include "timetable/model/period_lookup_index_td.h"
#include "timetable/model/period_lookup_index_td.h"

namespace {

const QString kSep = QStringLiteral("\",\"");

// The designed split of a quoted line: the values of fields 0..ANoFields-1 and what follows them.
void SplitDesigned(const QString& ALine, int ANoFields, QStringList& AFields, QStringList& ARest) {
  // Cuts at separators and leaves quotes as they are. In "1","2.0001","12" ruler"," c " the third
  // value comes out as 12" ruler, and the comment keeps its blanks.
  QString rest = ALine;
  bool ended = false;
  for (int k = 0; k < ANoFields && !ended; ++k) {
    const int p = int(rest.indexOf(kSep));
    // A separator at 0 is an empty value, because its opening quote went with the separator before
    // it; that case is stepped over below.
    if (p >= 1) {
      QString value = rest.left(p);
      if (k == 0 && value.startsWith('"')) value.remove(0, 1);
      AFields << value;
      rest = rest.mid(p + 3);
      continue;
    }
    const int quotes = int(rest.count('"'));
    if (quotes == 1 && rest.endsWith('"')) {
      AFields << rest.chopped(1);
      rest.clear();
      ended = true;
    } else {
      AFields << QString();
      if (p < 0) {
        ended = true;
        rest.clear();
      } else {
        rest = rest.mid(3);
      }
    }
  }
  if (ended || rest.isEmpty()) return;
  const int p = int(rest.indexOf(kSep));
  if (p >= 0) {
    // With c","" left, the text past the separator is a lone quote, which StripEndQuotes would
    // keep, so the empty value is recognised here.
    ARest << rest.left(p) << (rest.contains(QLatin1String("\",\"\"")) ? QString() : rest.mid(p + 3));
  } else {
    ARest << (rest.endsWith('"') ? rest.chopped(1) : rest);
  }
}

// A line of all-quoted fields read as RFC 4180; false when the line is not in that form.
bool SplitQuoted(const QString& ALine, int ANoFields, QStringList& AFields, QStringList& ARest) {
  if (!ALine.startsWith('"') || !ALine.endsWith('"')) return false;
  int pos = 0;
  QStringList values;
  if (!CsvReadRecord(ALine, pos, QLatin1Char(','), values) || pos != ALine.size()) return false;
  // Writing the values back must give the same line, CR LF included. A line the parser accepts but
  // that was written otherwise, for example with unescaped quotes, is left to SplitDesigned.
  if (CsvLine(values, TCsvQuote::Always) != ALine + "\r\n") return false;
  AFields = values.mid(0, ANoFields);
  if (values.size() > ANoFields) {
    ARest << values[ANoFields];
    // Surplus values are joined again, so 1.0002 and later become one text, 1.0002","later.
    if (values.size() > ANoFields + 1) ARest << values.mid(ANoFields + 1).join(kSep);
  }
  return true;
}

QString StripEndQuotes(QString s) {
  while (s.size() > 1 && s.startsWith('"')) s.remove(0, 1);
  while (s.size() > 1 && s.endsWith('"')) s.chop(1);
  return s;
}

// An empty value is written as a blank unless AKeepEmpty is set; ReadRequireLine trims fields, so
// it comes back empty, while a comment of one blank is read as it stands. No Constraint No. is
// written, and the reader leaves it empty.
QString CreatedLine(const TRequireRow& ARow, int ANoFields, bool ACommentValue, bool AKeepEmpty) {
  QStringList values;
  for (int k = 0; k < ANoFields; ++k)
    values << (ARow.Require[k].isEmpty() && !AKeepEmpty ? QStringLiteral(" ") : ARow.Require[k]);
  if (ACommentValue) values << QStringLiteral(" ");
  return RequireLine(values);
}

QStringList HeaderValues(const TRequirementSheet& S) {
  QStringList values = S.RequireHeading.mid(0, S.noFields);
  if (S.IsConstraintReport())
    values << QString();
  else
    values << "Comment" << "Constraint No.";
  return values;
}

// The rows of a sheet file; a file that cannot be read gives a message and no rows.
QList<TRequireRow> ReadSheetRows(const QString& APath, int ANoFields, bool AReport) {
  // A missing file gives no rows and no message; only one that exists but will not open is
  // reported.
  if (!QFileInfo::exists(APath)) return {};
  QFile file(APath);
  if (!file.open(QIODevice::ReadOnly)) {
    ShowInfo("The requirements file " + APath + " could not be read. " + file.errorString());
    return {};
  }
  return ReadRequireRows(file.readAll(), ANoFields, AReport);
}

}  // namespace

QList<TRequireRow> ReadRequireRows(const QByteArray& ABytes, int ANoFields, bool AReport) {
  QList<TRequireRow> rows;
  const QStringList lines = Platform::SplitLines(DecodeRequirementText(ABytes));
  if (lines.isEmpty()) return rows;
  // Only a report can be unquoted, and its first line decides the form for the whole file.
  const bool unquoted = AReport && !lines[0].contains(kSep);
  const bool header = unquoted ? lines[0].contains(QLatin1String("Priority")) : !FirstLineIsRow(lines[0]);
  for (int i = header ? 1 : 0; i < lines.size(); ++i) {
    TRequireRow row;
    if (unquoted)
      ReadUnquotedConstraintLine(lines[i], row);
    else
      ReadRequireLine(lines[i], ANoFields, AReport, row);
    rows << row;
  }
  return rows;
}

namespace {

QList<TRequireRow>& StoredReport() {
  static QList<TRequireRow> rows;
  return rows;
}

// Codes are compared trimmed and the first match wins. The pointer leads into StoredReport's list
// and is good only until updateConstraintReport replaces it.
const TRequireRow* StoredConstraint(const QString& ACode) {
  for (const TRequireRow& row : StoredReport())
    if (TrimBlanks(row.Code()) == TrimBlanks(ACode)) return &row;
  return nullptr;
}

void ShowSaveFailure(const QString& AFile, const QString& AWhy) {
  ShowInfo("The requirements could not be saved to the file " + AFile + ". " + AWhy +
           " The rows are kept on the display.");
}

}  // namespace

QString getTheReqFileName(int ASheetNo) { return ReqFileNameFor(ASheetNo, Project ? Project->fFileTD : QString()); }

QString ReqFilePath(int ASheetNo) {
  const QString timetable = Project ? Project->fFileTD : QString();
  return QDir(QFileInfo(timetable).absolutePath()).filePath(getTheReqFileName(ASheetNo));
}

// The strict split is tried first, the designed one only when it refuses the line. Fields are
// trimmed, but the comment of an ordinary sheet keeps its blanks.
void ReadRequireLine(const QString& ALine, int ANoFields, bool AConstraintReport, TRequireRow& ARow) {
  QStringList fields, rest;
  if (!SplitQuoted(ALine, ANoFields, fields, rest)) {
    fields.clear();
    rest.clear();
    SplitDesigned(ALine, ANoFields, fields, rest);
  }
  for (int k = 0; k < fields.size() && k < kRequireFieldRoom; ++k) ARow.Require[k] = TrimBlanks(fields[k]);
  if (AConstraintReport) {
    // With ANoFields 5, the six values of a saved report line fill fields 0 to 4 and leave one
    // over, the result text, for field 5.
    if (rest.size() == 1) {
      ARow.Require[ANoFields] = TrimBlanks(rest[0]);
    } else if (rest.size() >= 2) {
      ARow.RequireCommentMessage = rest[0];
      ARow.Require[ANoFields + 1] = StripEndQuotes(TrimBlanks(rest[1]));
    }
    return;
  }
  if (!rest.isEmpty()) ARow.RequireCommentMessage = rest[0];
  if (rest.size() >= 2) ARow.RequireConstraintNoMessage = StripEndQuotes(TrimBlanks(rest[1]));
}

// Field 0 stays empty as this form has no row number, so the code lands in field 1 as in quoted
// lines. At most five values are taken and the rest of the line is ignored.
void ReadUnquotedConstraintLine(const QString& ALine, TRequireRow& ARow) {
  int field = 1;
  int pos = 0;
  const int n = int(ALine.size());
  // A line ending in a comma still gives one more, empty value at pos == n; n + 1 means the line
  // is used up.
  while (pos <= n && field <= 5) {
    QString value;
    if (pos < n && ALine[pos] == '"') {
      const int close = int(ALine.indexOf(QLatin1String("\","), pos + 1));
      if (close >= 0) {
        value = ALine.mid(pos + 1, close - pos - 1);
        pos = close + 2;
      } else {
        value = ALine.mid(pos + 1);
        if (value.endsWith('"')) value.chop(1);
        pos = n + 1;
      }
    } else {
      const int comma = int(ALine.indexOf(',', pos));
      value = comma >= 0 ? ALine.mid(pos, comma - pos) : ALine.mid(pos);
      pos = comma >= 0 ? comma + 1 : n + 1;
    }
    ARow.Require[field++] = TrimBlanks(value);
  }
}

bool FirstLineIsRow(const QString& ALine) {
  if (!ALine.startsWith('"')) return false;
  const int sep = int(ALine.indexOf(kSep));
  const int dot = int(ALine.indexOf('.'));
  // The dot must lie in the first value after at least one character: "1.0001","M" has it at 2 and
  // passes, "1","1.0001" has it at 6, past the separator at 2.
  if (dot < 2 || (sep >= 0 && dot > sep)) return false;
  return IsWholeNumber(ALine.mid(1, dot - 1));
}

QString DecodeRequirementText(const QByteArray& ABytes) {
  if (ABytes.startsWith("\xEF\xBB\xBF") || ABytes.startsWith("\xFF\xFE") || ABytes.startsWith("\xFE\xFF"))
    return Platform::DecodeText(ABytes, Platform::TTextEncoding::Utf8);
  // Stateless makes a sequence cut off at the end of the bytes count as an error.
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  // The conversion to QString is what runs the decoding, so hasError() can be asked only after it.
  const QString text = utf8(ABytes);
  if (!utf8.hasError()) return text;
  return Platform::DecodeWindows1252(ABytes);
}

QString RequireLine(const QStringList& AValues) { return CsvLine(AValues, TCsvQuote::Always); }

bool readTheRequirementFiles(bool LookForFile, bool notConstraintReport) {
  TPeriodLookupScope lookups;
  TRequirementSheet& S = ReqSheet();
  ClassList();
  S.findNoReqFields();
  const bool report = S.IsConstraintReport();
  // A report line stores its comment as a fifth value, so the read takes 5 fields. The sheet is
  // left with 4, which saveTheRequirementFiles counts on.
  if (report) S.noFields = 5;
  if (LookForFile) {
    S.rows = ReadSheetRows(ReqFilePath(S.theFileNo), S.noFields, report);
    S.initialiseCommentMessageBkup();
    S.GetTheRequirementsBackedup();
  }
  if (report) S.noFields = 4;
  S.Prepare();
  if (report) S.noFields = 5;
  if (!report)
    if (const TSheetRoutines* routines = SheetRoutines(S.theFileNo))
      if (routines->analyse) routines->analyse(S, notConstraintReport);
  if (report) S.noFields = 4;
  return true;
}

bool saveTheRequirementFiles(int ASheetNo) {
  TRequirementSheet& S = ReqSheet();
  // Only the sheet in memory can be written; otherwise its rows would go into another sheet's
  // file.
  if (S.theFileNo != ASheetNo) return false;
  // Must come before the write: linked constraints take their comment and result from the file's
  // old contents.
  if (S.IsConstraintReport()) updateConstraintReport();
  QString text = RequireLine(HeaderValues(S));
  for (const TRequireRow& row : S.rows) {
    QStringList values;
    // For a report noFields is 4 here, so comment and result make six values, the number
    // ReadSheetRows expects with 5 fields.
    for (int k = 0; k < S.noFields; ++k) values << row.Require[k];
    // A linked constraint shows its requirement's comment and result: its own stay as stored.
    const TRequireRow* stored = S.IsConstraintReport() && !TrimBlanks(row.RequireConstraintNoMessage).isEmpty()
                                    ? StoredConstraint(row.Code())
                                    : nullptr;
    if (stored)
      values << stored->Require[4] << stored->Require[5];
    else if (S.IsConstraintReport() && !TrimBlanks(row.RequireConstraintNoMessage).isEmpty())
      values << QString() << requireResultString(NotDetermined);
    else if (S.IsConstraintReport())
      values << row.RequireCommentMessage << requireResultString(row.RequireResult);
    else
      values << row.RequireCommentMessage << row.RequireConstraintNoMessage;
    text += RequireLine(values);
  }
  const QString path = ReqFilePath(ASheetNo);
  // The byte-order mark makes DecodeRequirementText settle on UTF-8 at the next read.
  const TSafeSaveResult result = SafeSaveBytes("\xEF\xBB\xBF" + text.toUtf8(), path);
  S.lastSaveFailed = !result.saved;
  if (!result.saved) {
    ShowSaveFailure(path, result.failure);
    return false;
  }
  if (S.IsConstraintReport()) {
    S.RequireResultBkup.clear();
    for (const TRequireRow& row : S.rows) S.RequireResultBkup << row.RequireResult;
  }
  return true;
}

void updateConstraintReport() { StoredReport() = ReadSheetRows(ReqFilePath(kConstraintReportNo), 5, true); }

const QList<TRequireRow>& ConstraintReport() { return StoredReport(); }

int noLns() { return int(StoredReport().size()); }

void theConstraintReport() {
  TRequirementSheet& S = ReqSheet();
  S = TRequirementSheet();
  S.theFileNo = kConstraintReportNo;
  readTheRequirementFiles(true, false);
  // A copy, because S refers to the shared sheet, which the loop below fills with sheets 1 to 17
  // before the report is put back at the end.
  TRequirementSheet report = S;
  QList<TConstraintLinks> links(report.NoRequire());
  for (int sheet = 1; sheet <= 17; ++sheet) {
    S = TRequirementSheet();
    S.theFileNo = sheet;
    readTheRequirementFiles(true, false);
    matchReqsWithConstraints(S, SheetRoutines(sheet) != nullptr, report.rows, links);
  }
  for (int c = 0; c < report.NoRequire(); ++c) {
    TRequireRow& row = report.rows[c];
    // Read before fields 4 and up are cleared. The stored comment and result move to their own
    // members, and an empty result counts as NotDetermined.
    const QString storedResult = TrimBlanks(row.Require[5]);
    row.RequireCommentMessage = row.Require[4];
    row.RequireResult = storedResult.isEmpty() ? NotDetermined : stringRequireResult(storedResult);
    for (int k = 4; k < kRequireFieldRoom; ++k) row.Require[k].clear();
    ShowFirstLink(row, links[c]);
    getSquareInfo(row);
  }
  report.noFields = 4;
  report.GetTheRequirementsBackedup();
  report.RequireResultBkup.clear();
  for (const TRequireRow& row : report.rows) report.RequireResultBkup << row.RequireResult;
  S = report;
}

bool DeleteTheFile() {
  TRequirementSheet& S = ReqSheet();
  const QString path = ReqFilePath(S.theFileNo);
  if (!QFileInfo::exists(path)) {
    ShowInfo("File " + path + " does not exist.");
    return false;
  }
  const QString name = QFileInfo(path).fileName();
  ShowInfo("The file " + name + " is having its extension changed from \"csv\" to \"bak\" so that it can be retrieved");
  // Replaces the last three letters, so the path must end in a three-letter extension.
  const QString bak = path.chopped(3) + "bak";
  // The older backup is put aside, not deleted, until the rename has worked.
  const QString aside = bak + ".old";
  // QFile::rename does not overwrite, so a leftover .bak.old has to go first, and the older .bak
  // must move before the sheet can take its name.
  QFile::remove(aside);
  const bool hadBak = QFileInfo::exists(bak);
  if (hadBak && !QFile::rename(bak, aside)) {
    ShowInfo("The file " + name + " could not be renamed: the older file " + QFileInfo(bak).fileName() +
             " could not be replaced.");
    return false;
  }
  if (!QFile::rename(path, bak)) {
    // Gives the older backup its name again, so that a failed rename does not cost it.
    if (hadBak) QFile::rename(aside, bak);
    ShowInfo("The file " + name + " could not be renamed to " + QFileInfo(bak).fileName() +
             ". The requirements are kept on the display.");
    return false;
  }
  if (hadBak) QFile::remove(aside);
  S.rows.clear();
  S.backup.clear();
  return true;
}

// AText is set only when the answer is true. The headings come from a local sheet, so working them
// out leaves ReqSheet() alone.
bool CreatedSheetText(int ASheetNo, QString& AText) {
  const TSheetRoutines* routines = SheetRoutines(ASheetNo);
  if (!routines || !routines->create) return false;
  TRequirementSheet heads;
  heads.theFileNo = ASheetNo;
  heads.findNoReqFields();
  heads.getReqFields();
  const QList<TRequireRow> rows = routines->create();
  // No rows means no text, unless the sheet's writeEmpty agrees to a file with the heading alone.
  if (rows.isEmpty() && !(routines->writeEmpty && routines->writeEmpty())) return false;
  AText = RequireLine(HeaderValues(heads));
  int n = 0;
  for (TRequireRow row : rows) {
    ++n;
    // Rows are numbered from 1 in the order created. A code already present is kept; a missing one
    // is generated from that number.
    row.Require[0] = QString::number(n);
    if (row.Require[1].isEmpty()) row.Require[1] = codeGenerate(ASheetNo, n);
    AText += CreatedLine(row, heads.noFields, routines->commentValue, routines->keepEmpty);
  }
  return true;
}

void createUpdateAllDataDisplays() {
  TPeriodLookupScope lookups;
  TRequirementSheet& S = ReqSheet();
  // Put back after the loop, with the field count worked out again, so the shared sheet still
  // stands for the sheet it had before.
  const int shown = S.theFileNo;
  QStringList failed;
  for (int sheet = 1; sheet <= 17; ++sheet) {
    QString text;
    // A sheet with nothing to write is passed over, and a file it already has stays.
    if (!CreatedSheetText(sheet, text)) continue;
    const QString path = ReqFilePath(sheet);
    const TSafeSaveResult result = SafeSaveBytes("\xEF\xBB\xBF" + text.toUtf8(), path);
    if (!result.saved) failed << QFileInfo(path).fileName() + " (" + result.failure + ")";
  }
  S.theFileNo = shown;
  S.findNoReqFields();
  if (!failed.isEmpty()) ShowInfo("These requirement files could not be written: " + failed.join(", ") + ".");
}
