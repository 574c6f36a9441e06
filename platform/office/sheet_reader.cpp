#include "platform/office/sheet_reader.h"

#include <QDataStream>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QVarLengthArray>
#include <algorithm>
#include <cmath>
#include <functional>
#include <new>
#include <string>
#include <string_view>
#include <utility>
#include <vector>
#include <freexl.h>

#include "platform/client_data_set.h"
#include "platform/file_services.h"
#include "platform/office/sheet_names.h"
#include "platform/office/zip_reader.h"
#include "platform/reader_helper.h"
#include "platform/xml/xml_document.h"
#include "platform/xml/xml_stream.h"

namespace Platform {

namespace {

constexpr int kMaxColumns = 16384;
constexpr int kMaxRows = 1048576;

bool Fail(QString* error, const QString& reason) {
  if (error) *error = reason;
  return false;
}

// A workbook always holds a worksheet: one that lists none is damaged.
const QString kNoWorksheet = QStringLiteral("the workbook is damaged: it lists no worksheet");

bool IsXls(const QString& path) { return Platform::FileHasExtension(path, {".xls"}); }

// A number as QString::toInt reads it, from UTF-8 bytes.
int ToInt(std::string_view text, bool* ok) { return QByteArrayView(text.data(), qsizetype(text.size())).toInt(ok); }

// "C12" gives column 2 and row 11 (0-based); false for a malformed reference.
bool CellPosition(QStringView ref, int& row, int& col) {
  int i = 0;
  col = 0;
  while (i < ref.size() && ref[i].isLetter()) {
    col = col * 26 + (ref[i].toUpper().unicode() - 'A' + 1);
    if (col > kMaxColumns) return false;
    ++i;
  }
  bool ok = false;
  row = ref.mid(i).toInt(&ok);
  if (i == 0 || !ok || row < 1 || row > kMaxRows) return false;
  --col;
  --row;
  return true;
}
bool CellPosition(std::string_view ref, int& row, int& col) {
  for (const char c : ref)
    if (quint8(c) >= 0x80) return CellPosition(QString::fromUtf8(ref.data(), qsizetype(ref.size())), row, col);
  size_t i = 0;
  col = 0;
  while (i < ref.size() && ((ref[i] >= 'A' && ref[i] <= 'Z') || (ref[i] >= 'a' && ref[i] <= 'z'))) {
    col = col * 26 + ((ref[i] & ~0x20) - 'A' + 1);
    if (col > kMaxColumns) return false;
    ++i;
  }
  bool ok = false;
  row = ToInt(ref.substr(i), &ok);
  if (i == 0 || !ok || row < 1 || row > kMaxRows) return false;
  --col;
  --row;
  return true;
}

QString ResolveTarget(const QString& target) {
  if (target.startsWith(QLatin1Char('/'))) return target.mid(1);
  return QStringLiteral("xl/") + target;
}

// The shared strings that cells name, by their indexes in order, with the texts of those the workbook holds.
struct TSharedStrings {
  std::vector<int> indexes;
  std::vector<QString> texts;
  std::vector<char> held;
  // Where index stands among indexes; -1 where no cell names it.
  qsizetype At(int index) const {
    const auto it = std::lower_bound(indexes.begin(), indexes.end(), index);
    return it != indexes.end() && *it == index ? it - indexes.begin() : -1;
  }
};

// The cells of a worksheet as they are read: only those with a value, each position once (a cell given again
// replaces the earlier one), so that a stray cell far down or far right, or the same cell repeated, costs
// nothing until the rows are made, and a sheet whose rows would not fit is refused first. Cells mostly come
// row by row, each right of the one before: they are kept in that order, and only a cell out of it makes
// them looked up by position.
class TCells {
public:
  // False, with the reason, once the sheet has more cells than an import can hold.
  bool Set(int row, int col, const QString& text, int shared, QString* error) {
    const quint64 key = Key(row, col);
    if (fAt.isEmpty() && (fCells.empty() || key > fCells.back().key)) {
      fCells.push_back(TCell{key, text, shared});
    } else {
      if (fAt.isEmpty())
        for (size_t i = 0; i < fCells.size(); ++i) fAt.insert(fCells[i].key, i);
      if (const auto it = fAt.constFind(key); it != fAt.constEnd()) {
        fCells[*it].text = text;
        fCells[*it].shared = shared;
      } else {
        fAt.insert(key, fCells.size());
        fCells.push_back(TCell{key, text, shared});
      }
    }
    if (qsizetype(fCells.size()) > kTableMaxValues)
      return Fail(error, QStringLiteral("the worksheet is too large to import (more than %L1 cells)").arg(kTableMaxValues));
    return true;
  }
  bool Set(int row, int col, const QString& text, QString* error) { return Set(row, col, text, -1, error); }
  // The shared strings the cells name, in order.
  std::vector<int> SharedIndexes() const {
    std::vector<int> indexes;
    for (const TCell& cell : fCells)
      if (cell.shared >= 0) indexes.push_back(cell.shared);
    std::sort(indexes.begin(), indexes.end());
    indexes.erase(std::unique(indexes.begin(), indexes.end()), indexes.end());
    return indexes;
  }
  // The first cell, by row and then column, naming a shared string the workbook does not hold: false
  // when every one is held.
  bool MissingShared(const TSharedStrings& shared, int& row, int& col, int& index) const {
    const TCell* first = nullptr;
    for (const TCell& cell : fCells) {
      if (cell.shared < 0 || shared.held[size_t(shared.At(cell.shared))]) continue;
      if (!first || cell.key < first->key) first = &cell;
    }
    if (!first) return false;
    row = int(first->key >> 32);
    col = int(first->key & 0xFFFFFFFF);
    index = first->shared;
    return true;
  }
  // The rows, the cells' shared strings put in their place.
  bool ToRows(QList<QStringList>& rows, const TSharedStrings& shared, QString* error) {
    qint64 nRows = 0, nColumns = 0;
    for (TCell& cell : fCells) {
      if (cell.shared >= 0) cell.text = shared.texts[size_t(shared.At(cell.shared))];
      if (cell.text.isEmpty()) continue;
      nRows = qMax(nRows, qint64(cell.key >> 32) + 1);
      nColumns = qMax(nColumns, qint64(cell.key & 0xFFFFFFFF) + 1);
    }
    if (nRows * nColumns > kTableMaxValues)
      return Fail(error, QStringLiteral("the worksheet is too large to import (%L1 rows by %L2 columns, more than %L3 "
                                        "cells)").arg(nRows).arg(nColumns).arg(kTableMaxValues));
    rows.clear();
    rows.resize(nRows);
    for (TCell& cell : fCells) {
      if (cell.text.isEmpty()) continue;
      QStringList& cells = rows[int(cell.key >> 32)];
      const int col = int(cell.key & 0xFFFFFFFF);
      while (cells.size() < col) cells.append(QString());
      if (cells.size() == col) cells.append(std::move(cell.text));
      else cells[col] = std::move(cell.text);
    }
    return true;
  }
  bool ToRows(QList<QStringList>& rows, QString* error) { return ToRows(rows, {}, error); }

private:
  struct TCell {
    quint64 key;
    QString text;
    int shared = -1;  // the shared string's index, for a cell that names one
  };
  static quint64 Key(int row, int col) { return quint64(quint32(row)) << 32 | quint32(col); }
  std::vector<TCell> fCells;   // in the order first given
  QHash<quint64, size_t> fAt;  // where each position is, once a cell came out of order
};

// One part of the workbook's archive, handed over a piece at a time; false when it is missing or damaged.
using TPartReader = std::function<bool(const QString& part, const std::function<bool(QByteArrayView)>& sink)>;

// A part read whole, for the small ones (workbook, relationships); false when it is missing, damaged or
// larger than such a part can be.
constexpr qsizetype kMaxWholePart = 16 << 20;
bool ReadWholePart(const TPartReader& read, const QString& part, QByteArray& bytes, bool* tooLarge) {
  bytes.clear();
  *tooLarge = false;
  const bool ok = read(part, [&](QByteArrayView piece) {
    if (bytes.size() + piece.size() > kMaxWholePart) return !(*tooLarge = true);
    bytes.append(piece);
    return true;
  });
  if (!ok) bytes.clear();
  return ok;
}

// A part pushed through a stream reader piece by piece, each token to the handler, so that only a piece and
// the token in hand are held. A token that grows past kMaxToken (a cell holds at most 32,767 characters) is
// damage. The result: ok, not XML, such a token, or refused by the handler (its reason set).
enum class TStreamed { Ok, NotXml, TokenTooLarge, Refused };
constexpr qsizetype kMaxToken = 4 << 20;
template <class H>
TStreamed StreamPart(const TPartReader& read, const QString& part, H&& handler) {
  TXMLStream stream;
  bool refused = false, tooLarge = false;
  // The tokens of what the stream holds; false to stop.
  const auto drain = [&] {
    for (;;) {
      const TXMLStream::TToken token = stream.Next();
      switch (token) {
        case TXMLStream::TToken::NeedData: return !(tooLarge = stream.Pending() > kMaxToken);
        case TXMLStream::TToken::EndDocument: return true;
        case TXMLStream::TToken::Error: return false;
        default:
          if (!handler(stream, token)) return !(refused = true);
      }
    }
  };
  bool complete = read(part, [&](QByteArrayView piece) {
    stream.AddData(piece);
    return drain();
  });
  if (complete && !refused) {
    stream.Finish();
    complete = drain();
  }
  if (refused) return TStreamed::Refused;
  if (tooLarge) return TStreamed::TokenTooLarge;
  if (!complete || stream.Next() != TXMLStream::TToken::EndDocument) return TStreamed::NotXml;
  return TStreamed::Ok;
}

// The elements the readers look at, by name; the path of open elements is kept as these.
enum class TPart : char { Other, SheetData, Row, C, V, Is, Si, T, R };
using TPath = QVarLengthArray<TPart, 16>;

TPart PartOf(std::string_view name) {
  switch (name.size()) {
    case 1:
      switch (name[0]) {
        case 'c': return TPart::C;
        case 'v': return TPart::V;
        case 't': return TPart::T;
        case 'r': return TPart::R;
        default: return TPart::Other;
      }
    case 2:
      if (name == "is") return TPart::Is;
      if (name == "si") return TPart::Si;
      return TPart::Other;
    case 3: return name == "row" ? TPart::Row : TPart::Other;
    case 9: return name == "sheetData" ? TPart::SheetData : TPart::Other;
    default: return TPart::Other;
  }
}

// Text of a string item as the stream goes by: <t> children, directly or inside rich-text runs; phonetic runs
// are left out. The item's element is at the depth given to Begin.
class TItemText {
public:
  void Begin(qsizetype depth) {
    fDepth = depth;
    fText.resize(0);
  }
  bool Active() const { return fDepth > 0; }
  // Characters of the stream.
  void Take(const TXMLStream& reader, const TPath& path) {
    if (!Active() || path.isEmpty() || path.last() != TPart::T) return;
    const qsizetype at = path.size() - fDepth;  // t is the item's child, or a run's child
    if (at == 1 || (at == 2 && path[fDepth] == TPart::R)) fText += reader.Text();
  }
  // The text, in UTF-8.
  const std::string& End() {
    fDepth = 0;
    return fText;
  }

private:
  qsizetype fDepth = 0;
  std::string fText;
};

QString FreeXLText(const FreeXL_CellValue& cell) {
  switch (cell.type) {
    case FREEXL_CELL_INT: return QString::number(cell.value.int_value);
    case FREEXL_CELL_DOUBLE: return QString::number(cell.value.double_value, 'g', 15);
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT:
    case FREEXL_CELL_DATE:
    case FREEXL_CELL_DATETIME:
    case FREEXL_CELL_TIME: return QString::fromUtf8(cell.value.text_value);
    default: return {};
  }
}

bool ReadXlsHere(const QString& path, const QString* sheetName, QStringList& names, QList<QStringList>* rows,
                 QString* error) {
  const void* handle = nullptr;
  const QByteArray file = QFile::encodeName(path);
  // libfreexl reports some damaged files as opened and hands back no workbook.
  if (freexl_open(file.constData(), &handle) != FREEXL_OK || !handle) {
    if (handle) freexl_close(handle);
    return Fail(error, QStringLiteral("not a readable .xls workbook"));
  }
  bool ok = true;
  unsigned int count = 0;
  if (freexl_get_info(handle, FREEXL_BIFF_SHEET_COUNT, &count) != FREEXL_OK) count = 0;
  int wanted = -1;
  for (unsigned int i = 0; ok && i < count; ++i) {
    const char* name = nullptr;
    if (freexl_get_worksheet_name(handle, static_cast<unsigned short>(i), &name) != FREEXL_OK || !name) {
      ok = Fail(error, QStringLiteral("the workbook is damaged: the name of its worksheet %1 cannot be read").arg(i + 1));
      break;
    }
    names += QString::fromUtf8(name);
    if (sheetName && wanted < 0 && names.last() == *sheetName) wanted = int(i);
  }
  if (ok && names.isEmpty()) ok = Fail(error, kNoWorksheet);
  if (!ok) {
    freexl_close(handle);
    names.clear();
    return false;
  }
  if (rows) {
    rows->clear();
    unsigned int nRows = 0;
    unsigned short nCols = 0;
    if (wanted < 0 || freexl_select_active_worksheet(handle, static_cast<unsigned short>(wanted)) != FREEXL_OK ||
        freexl_worksheet_dimensions(handle, &nRows, &nCols) != FREEXL_OK) {
      ok = Fail(error, QStringLiteral("the worksheet cannot be read"));
    } else {
      TCells cells;
      for (unsigned int r = 0; ok && r < nRows && r < unsigned(kMaxRows); ++r)
        for (unsigned short c = 0; ok && c < nCols; ++c) {
          FreeXL_CellValue cell;
          if (freexl_get_cell_value(handle, r, c, &cell) != FREEXL_OK) continue;
          const QString text = FreeXLText(cell);
          if (!text.isEmpty()) ok = cells.Set(int(r), c, text, error);
        }
      ok = ok && cells.ToRows(*rows, error);
    }
  }
  freexl_close(handle);
  return ok;
}

// A .xls workbook is read by the helper program: libfreexl reads damaged files past its buffers.
bool ReadXls(const QString& path, const QString* sheetName, QStringList& names, QList<QStringList>* rows,
             QString* error) {
  QStringList arguments = {QStringLiteral("xls"), QFileInfo(path).absoluteFilePath()};
  if (sheetName) arguments << *sheetName;
  const TReaderHelperOutcome outcome = RunReaderHelper(arguments);
  if (!outcome.ok) return Fail(error, outcome.failure);
  QDataStream in(outcome.output);
  bool ok = false;
  QString reason;
  QList<QStringList> read;
  in >> ok >> reason >> names >> read;
  if (in.status() != QDataStream::Ok) return Fail(error, QStringLiteral("the file could not be read"));
  if (rows) *rows = read;
  return ok || Fail(error, reason);
}

}  // namespace

QByteArray ReadXlsForHelper(const QString& path, const QString* sheetName, bool* ok) {
  QStringList names;
  QList<QStringList> rows;
  QString error;
  *ok = ReadXlsHere(path, sheetName, names, sheetName ? &rows : nullptr, &error);
  QByteArray bytes;
  QDataStream out(&bytes, QIODevice::WriteOnly);
  out << *ok << error << names << rows;
  return bytes;
}

namespace {

// What a number format shows of a cell's serial number: nothing of a date (the number itself), the day, the
// time of day or both. The .xls road (libfreexl) reads cells so formatted as "2026-02-03", "18:00:00" and
// "2026-02-03 18:00:00"; the .xlsx road reads them the same.
enum class TDateKind : char { None, Date, Time, DateTime };

// The built-in formats of days and times: 14 to 17 (days), 18 to 21 and 45 to 47 (times), 22 (both).
TDateKind BuiltInDateKind(int id) {
  if (id >= 14 && id <= 17) return TDateKind::Date;
  if ((id >= 18 && id <= 21) || (id >= 45 && id <= 47)) return TDateKind::Time;
  return id == 22 ? TDateKind::DateTime : TDateKind::None;
}

// A format code's own: the y, m, d, h and s of its first section, left out what is quoted, escaped, AM/PM or
// in brackets (colours, locales, conditions), but for the elapsed times [h], [m] and [s]; an m after an h or
// before an s is minutes.
TDateKind CustomDateKind(const QString& code) {
  QString letters;  // one letter a run: "dd/mm/yyyy" gives "dmy"
  for (qsizetype i = 0; i < code.size(); ++i) {
    const QChar c = code[i].toLower();
    if (c == u';') break;
    if (c == u'"') {
      i = code.indexOf(u'"', i + 1);
      if (i < 0) break;
    } else if (c == u'\\' || c == u'_' || c == u'*') {
      ++i;
    } else if (c == u'[') {
      const qsizetype end = code.indexOf(u']', i);
      if (end < 0) break;
      const QString inside = code.mid(i + 1, end - i - 1).toLower();
      if (!inside.isEmpty() && (inside.count(inside[0]) == inside.size()) &&
          (inside[0] == u'h' || inside[0] == u'm' || inside[0] == u's'))
        letters += inside[0];
      i = end;
    } else if (c == u'a' && code.mid(i, 5).compare(QLatin1String("am/pm"), Qt::CaseInsensitive) == 0) {
      i += 4;
    } else if (c == u'a' && code.mid(i, 3).compare(QLatin1String("a/p"), Qt::CaseInsensitive) == 0) {
      i += 2;
    } else if (c == u'y' || c == u'm' || c == u'd' || c == u'h' || c == u's') {
      if (i == 0 || code[i - 1].toLower() != c) letters += c;
    }
  }
  bool date = false, time = false;
  for (qsizetype k = 0; k < letters.size(); ++k) {
    const QChar c = letters[k];
    if (c == u'm') {
      const bool minutes = (k > 0 && letters[k - 1] == u'h') || (k + 1 < letters.size() && letters[k + 1] == u's');
      (minutes ? time : date) = true;
    } else {
      (c == u'h' || c == u's' ? time : date) = true;
    }
  }
  return date && time ? TDateKind::DateTime : date ? TDateKind::Date : time ? TDateKind::Time : TDateKind::None;
}

// The cell styles (by their index, a cell's s) that show a date or a time, and the workbook's day 0.
struct TDateStyles {
  QHash<int, TDateKind> kinds;
  bool from1904 = false;  // serial numbers count from 1904-01-01 (old Macintosh workbooks), else from 1900
};

TDateStyles ReadDateStyles(const TPartReader& read, const TXMLNode& workbook) {
  TDateStyles styles;
  const QString base = workbook.ChildNode("workbookPr").Attribute("date1904").toLower();
  styles.from1904 = base == u"1" || base == u"true";
  QByteArray bytes;
  bool tooLarge = false;
  TXMLDocument document;
  // A workbook without styles shows every number as a number.
  if (!ReadWholePart(read, QStringLiteral("xl/styles.xml"), bytes, &tooLarge) || !document.LoadFromBytes(bytes))
    return styles;
  const TXMLNode root = document.DocumentElement();
  QHash<int, TDateKind> formats;
  for (TXMLNode format : root.ChildNode("numFmts").Items("numFmt")) {
    bool ok = false;
    const int id = format.Attribute("numFmtId").toInt(&ok);
    if (ok) formats.insert(id, CustomDateKind(format.Attribute("formatCode")));
  }
  int index = 0;
  for (TXMLNode xf : root.ChildNode("cellXfs").Items("xf")) {
    bool ok = false;
    const int id = xf.Attribute("numFmtId").toInt(&ok);
    const TDateKind kind = !ok ? TDateKind::None : formats.contains(id) ? formats.value(id) : BuiltInDateKind(id);
    if (kind != TDateKind::None) styles.kinds.insert(index, kind);
    ++index;
  }
  return styles;
}

QString DateTimeText(const QDateTime& moment, TDateKind kind) {
  switch (kind) {
    case TDateKind::Date: return moment.date().toString(QStringLiteral("yyyy-MM-dd"));
    case TDateKind::Time: return moment.time().toString(QStringLiteral("HH:mm:ss"));
    case TDateKind::DateTime: return moment.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    case TDateKind::None: break;
  }
  return {};
}

// A serial number as its date or time, to the nearest second. A number that names no day (below 1, the
// 29 February 1900 that the 1900 count holds and the calendar does not, or past the year 9999) stays the
// number, but for a time alone.
QString SerialDateText(const QString& value, TDateKind kind, bool from1904) {
  bool ok = false;
  const double serial = value.toDouble(&ok);
  if (!ok || !std::isfinite(serial) || serial < 0 || serial >= 2958466) return value;
  const qint64 seconds = std::llround(serial * 86400.0);
  const qint64 days = seconds / 86400;
  const QTime time = QTime(0, 0).addSecs(int(seconds % 86400));
  if (kind == TDateKind::Time) return DateTimeText(QDateTime(QDate(2000, 1, 1), time), kind);
  QDate date;
  if (from1904) date = QDate(1904, 1, 1).addDays(days);
  else if (days >= 61) date = QDate(1899, 12, 30).addDays(days);
  else if (days >= 1 && days < 60) date = QDate(1899, 12, 31).addDays(days);
  if (!date.isValid() || date.year() > 9999) return value;
  return DateTimeText(QDateTime(date, time), kind);
}

// A cell of the date type holds the moment as ISO 8601 text; it reads as its style shows it, else as a day
// or, with a time in it, as both.
QString IsoDateText(const QString& value, TDateKind kind) {
  QDateTime moment = QDateTime::fromString(value, Qt::ISODateWithMs);
  if (!moment.isValid()) moment = QDateTime(QDate::fromString(value, Qt::ISODate), QTime(0, 0));
  if (!moment.isValid()) {
    const QTime time = QTime::fromString(value, Qt::ISODateWithMs);
    return time.isValid() ? DateTimeText(QDateTime(QDate(2000, 1, 1), time), TDateKind::Time) : value;
  }
  if (kind == TDateKind::None) kind = moment.time() == QTime(0, 0) ? TDateKind::Date : TDateKind::DateTime;
  return DateTimeText(moment, kind);
}

bool ReadXlsx(const TPartReader& read, const QString& sheetName, QStringList& names, QList<QStringList>* rows,
              QString* error) {
  names.clear();
  QByteArray bytes;
  bool tooLarge = false;
  TXMLDocument workbook;
  if (!ReadWholePart(read, QStringLiteral("xl/workbook.xml"), bytes, &tooLarge) || !workbook.LoadFromBytes(bytes))
    return Fail(error, tooLarge ? QStringLiteral("the workbook part is larger than a workbook can be")
                                : QStringLiteral("the workbook part is missing or not XML"));
  QMap<QString, QString> targets;
  TXMLDocument rels;
  if (ReadWholePart(read, QStringLiteral("xl/_rels/workbook.xml.rels"), bytes, &tooLarge) && rels.LoadFromBytes(bytes))
    for (TXMLNode rel : rels.DocumentElement().Items("Relationship"))
      targets.insert(rel.Attribute("Id"), ResolveTarget(rel.Attribute("Target")));
  QString sheetPart;
  int position = 0;
  for (TXMLNode sheet : workbook.DocumentElement().ChildNode("sheets").Items("sheet")) {
    ++position;
    const QString name = sheet.Attribute("name");
    names += name;
    if (sheetPart.isEmpty() && name == sheetName) {
      sheetPart = targets.value(sheet.Attribute("r:id"));
      if (sheetPart.isEmpty()) sheetPart = QStringLiteral("xl/worksheets/sheet%1.xml").arg(position);
    }
  }
  if (names.isEmpty()) return Fail(error, kNoWorksheet);
  if (!rows) return true;
  rows->clear();
  if (sheetPart.isEmpty()) return Fail(error, QStringLiteral("the workbook has no sheet named ") + sheetName);
  const TDateStyles dates = ReadDateStyles(read, workbook.DocumentElement());

  // The sheet first, so that of the shared strings only those its cells name are kept.
  TCells cells;
  TPath path;
  int rowNo = 0, nextRow = 0, nextCol = 0;
  int cellRow = 0, cellCol = 0;
  bool inCell = false, inValue = false;
  enum class TType { Value, Shared, Inline, Boolean, Date } type = TType::Value;
  TDateKind dateKind = TDateKind::None;
  std::string value;  // UTF-8
  TItemText inlineText;
  QString reason;
  const auto onSheet = [&](const TXMLStream& reader, TXMLStream::TToken token) {
    switch (token) {
      case TXMLStream::TToken::StartElement: {
        const TPart part = PartOf(reader.Name());
        path.append(part);
        const qsizetype depth = path.size();
        if (depth < 3 || path[1] != TPart::SheetData) break;
        if (depth == 3 && part == TPart::Row) {
          rowNo = nextRow;
          bool ok = false;
          if (const int r = ToInt(reader.Attribute("r"), &ok); ok && r >= 1 && r <= kMaxRows) rowNo = r - 1;
          nextCol = 0;
        } else if (depth == 4 && part == TPart::C && path[2] == TPart::Row) {
          cellRow = rowNo;
          cellCol = nextCol;
          inCell = !reader.HasAttribute("r") || CellPosition(reader.Attribute("r"), cellRow, cellCol);
          if (inCell) nextCol = cellCol + 1;
          const std::string_view t = reader.Attribute("t");
          type = t == "s" ? TType::Shared : t == "inlineStr" ? TType::Inline : t == "b" ? TType::Boolean
               : t == "d" ? TType::Date : TType::Value;
          dateKind = TDateKind::None;
          if (type == TType::Value || type == TType::Date) {
            bool isStyle = false;
            const int style = ToInt(reader.Attribute("s"), &isStyle);
            if (isStyle) dateKind = dates.kinds.value(style, TDateKind::None);
          }
          value.clear();
        } else if (inCell && depth == 5 && part == TPart::V && type != TType::Inline) {
          inValue = true;
        } else if (inCell && depth == 5 && part == TPart::Is) {
          inlineText.Begin(5);
        }
        break;
      }
      case TXMLStream::TToken::Characters:
        if (inValue) value += reader.Text();
        inlineText.Take(reader, path);
        break;
      case TXMLStream::TToken::EndElement: {
        const qsizetype depth = path.size();
        path.removeLast();
        if (depth == 5 && inValue) {
          inValue = false;
        } else if (depth == 5 && inlineText.Active()) {
          const std::string& text = inlineText.End();
          if (type == TType::Inline) value = text;
        } else if (depth == 4 && inCell) {
          inCell = false;
          if (type == TType::Shared) {
            if (value.empty()) return true;  // a cell of the type with no value: blank
            bool isIndex = false;
            const int index = ToInt(value, &isIndex);
            if (!isIndex || index < 0) {
              reason = QStringLiteral("the workbook is damaged: its cell %1%2 names the shared string \"%3\", which is "
                                      "no string's number").arg(ColumnLetters(cellCol + 1)).arg(rowNo + 1)
                           .arg(QString::fromStdString(value).left(40));
              return false;
            }
            return cells.Set(rowNo, cellCol, QString(), index, &reason);
          }
          if (value.empty() && type != TType::Boolean) return true;
          QString text = type == TType::Boolean ? (value == "1" ? QStringLiteral("TRUE") : QStringLiteral("FALSE"))
                                                : QString::fromStdString(value);
          if (type == TType::Value && dateKind != TDateKind::None) text = SerialDateText(text, dateKind, dates.from1904);
          if (type == TType::Date) text = IsoDateText(text, dateKind);
          return text.isEmpty() || cells.Set(rowNo, cellCol, text, &reason);
        } else if (depth == 3 && path.size() == 2 && path[1] == TPart::SheetData) {
          nextRow = rowNo + 1;
        }
        break;
      }
      default: break;
    }
    return true;
  };
  switch (StreamPart(read, sheetPart, onSheet)) {
    case TStreamed::Refused: return Fail(error, reason);
    case TStreamed::NotXml: return Fail(error, QStringLiteral("the worksheet part is missing or not XML"));
    case TStreamed::TokenTooLarge:
      return Fail(error, QStringLiteral("the worksheet part holds a cell or tag of more than %L1 bytes, more than a "
                                        "workbook can").arg(kMaxToken));
    case TStreamed::Ok: break;
  }

  TSharedStrings shared;
  shared.indexes = cells.SharedIndexes();
  if (!shared.indexes.empty()) {
    shared.texts.resize(shared.indexes.size());
    shared.held.resize(shared.indexes.size());
    int item = -1;
    size_t next = 0;  // the first of the indexes not passed yet
    TItemText itemText;
    path.clear();
    const auto onStrings = [&](const TXMLStream& reader, TXMLStream::TToken token) {
      if (token == TXMLStream::TToken::StartElement) {
        path.append(PartOf(reader.Name()));
        if (path.size() == 2 && path[1] == TPart::Si) {
          ++item;
          while (next < shared.indexes.size() && shared.indexes[next] < item) ++next;
          if (next < shared.indexes.size() && shared.indexes[next] == item) itemText.Begin(2);
        }
      } else if (token == TXMLStream::TToken::EndElement) {
        if (path.size() == 2 && itemText.Active()) {
          shared.texts[next] = QString::fromStdString(itemText.End());
          shared.held[next] = true;
        }
        path.removeLast();
      } else {
        itemText.Take(reader, path);
      }
      return true;
    };
    if (StreamPart(read, QStringLiteral("xl/sharedStrings.xml"), onStrings) != TStreamed::Ok)
      return Fail(error, QStringLiteral("the workbook is damaged: its shared strings, which the cells of the worksheet "
                                        "name, are missing or not XML"));
    int row = 0, col = 0, index = 0;
    if (cells.MissingShared(shared, row, col, index))
      return Fail(error, QStringLiteral("the workbook is damaged: its cell %1%2 names shared string %L3, and the "
                                        "workbook holds %L4 shared strings").arg(ColumnLetters(col + 1)).arg(row + 1).arg(index)
                             .arg(item + 1));
  }
  return cells.ToRows(*rows, shared, error);
}

// The parts of an archive in memory, each unpacked a piece at a time as it is read.
TPartReader ArchiveParts(const QByteArray& zip) {
  return [&zip](const QString& part, const std::function<bool(QByteArrayView)>& sink) {
    return ReadZipEntryInPieces(zip, part, sink);
  };
}

bool ReadXlsxFile(const QString& path, const QString* sheetName, QStringList& names, QList<QStringList>* rows,
                  QString* error) {
  QByteArray zip;
  QStringList parts;
  if (!ReadZipFile(path, zip) || !ZipEntryNames(zip, parts))
    return Fail(error, QStringLiteral("not a readable .xlsx workbook"));
  try {
    return ReadXlsx(ArchiveParts(zip), sheetName ? *sheetName : QString(), names, rows, error);
  } catch (const std::bad_alloc&) {
    if (rows) rows->clear();
    return Fail(error, QStringLiteral("the workbook needs more memory than is available to read"));
  }
}

}  // namespace

bool ReadXlsxEntries(const QMap<QString, QByteArray>& entries, const QString& sheetName, QStringList& names,
                     QList<QStringList>* rows, QString* error) {
  return ReadXlsx(
      [&entries](const QString& part, const std::function<bool(QByteArrayView)>& sink) {
        const auto it = entries.find(part);
        return it != entries.end() && sink(*it);
      },
      sheetName, names, rows, error);
}

bool ReadWorkbookSheetNames(const QString& path, QStringList& names, QString* error) {
  names.clear();
  if (IsXls(path)) return ReadXls(path, nullptr, names, nullptr, error);
  return ReadXlsxFile(path, nullptr, names, nullptr, error);
}

bool ReadWorkbookSheet(const QString& path, const QString& sheetName, QList<QStringList>& rows, QString* error) {
  rows.clear();
  QStringList names;
  if (IsXls(path)) return ReadXls(path, &sheetName, names, &rows, error);
  return ReadXlsxFile(path, &sheetName, names, &rows, error);
}

}  // namespace Platform
