/*
 * Edits a requirement sheet in place: adds, copies, deletes, moves and sorts rows, rewrites their
 * codes, and merges in rows built from current data. A code may carry a "/n" suffix, which copyRow
 * and deleteRow renumber, or a "!" mark, which signOnOff switches. A merge runs in a fixed order:
 * the TRequirementUpdate constructor gives each existing row a state, the matching calls mark rows
 * as met or append new ones, and Finish places the new rows, removes old ones without a
 * counterpart and words the result. fState runs parallel to the rows, so an insertion or removal
 * during a merge has to be made in both.
 */
#include "timetable/requirements/requirement_rows.h"

#include <algorithm>
#include <map>

#include <QSet>

#include "core/str_helpers.h"

namespace {

// Nine digits at most keep toInt within range: 999999999 still fits a 32-bit int.
bool WholeNumber(const QString& s) { return s.size() <= 9 && IsWholeNumber(s); }

QString Base(const QString& ACode) {
  const int slash = int(ACode.indexOf('/'));
  return slash >= 0 ? ACode.left(slash) : ACode;
}

// The suffix number of base/i; 0 when the code has no "/" or its suffix is no whole number of 1 or more.
int Suffix(const QString& ACode) {
  const int slash = int(ACode.indexOf('/'));
  if (slash < 0) return 0;
  const QString s = ACode.mid(slash + 1);
  return WholeNumber(s) ? s.toInt() : 0;
}

// Field 0 stays with its position when rows move.
void KeepPositionNumbers(TRequirementSheet& S, const QStringList& ANumbers) {
  // The numbers are taken before the rows shift. After a removal the last number is left over;
  // after an insertion the last row gets none from here, and copyRow sets it itself.
  for (int r = 0; r < S.rows.size() && r < ANumbers.size(); ++r) S.rows[r].Require[0] = ANumbers[r];
}

QStringList PositionNumbers(const TRequirementSheet& S) {
  QStringList numbers;
  for (const TRequireRow& row : S.rows) numbers << row.Require[0];
  return numbers;
}

}  // namespace

void addOnRow(TRequirementSheet& S) {
  TRequireRow row;
  row.RequireResult = DataNotCompleted;
  S.rows << row;
}

QString deleteRow(TRequirementSheet& S, int ARow) {
  // The returned text is a refusal to show the user. An empty text means the row was deleted or
  // did not exist.
  if (ARow < 1 || ARow > S.NoRequire()) return {};
  const QString code = S.Row(ARow).Code();
  if (code.contains('!')) return QStringLiteral("A record with \"!\" in the code cannot be deleted.");
  const int i = Suffix(code);
  if (i >= 1) {
    const QString base = Base(code);
    // k counts the rows directly below whose code begins with base, so the renumbering relies on
    // copies standing together in suffix order.
    int k = 0;
    while (ARow + k + 1 <= S.NoRequire() && S.Row(ARow + k + 1).Code().startsWith(base)) ++k;
    if (k <= 1 && i == 1) {
      if (k == 1) S.Row(ARow + 1).Code() = base;
    } else if (k == 0 && i == 2) {
      if (ARow > 1) S.Row(ARow - 1).Code() = base;
    } else {
      // The rows below close the gap. Deleting base/2 when base/3 and base/4 follow gives i 2 and
      // k 2, and they become base/2 and base/3.
      for (int n = 0; n < k; ++n) S.Row(ARow + 1 + n).Code() = base + "/" + QString::number(i + n);
    }
  }
  const QStringList numbers = PositionNumbers(S);
  S.rows.removeAt(ARow - 1);
  KeepPositionNumbers(S, numbers);
  return {};
}

QString copyRow(TRequirementSheet& S, int ARow) {
  if (ARow < 1 || ARow > S.NoRequire()) return {};
  // All checks come before the first change, so a refused copy leaves the sheet as it was.
  const TRequireRow& source = S.Row(ARow);
  bool blank = TrimBlanks(source.RequireCommentMessage).isEmpty() && TrimBlanks(source.RequireConstraintNoMessage).isEmpty();
  // Field 0 is left out because it holds the position number and would make an empty row look
  // filled.
  for (int k = 1; k < S.noFields; ++k)
    if (!TrimBlanks(source.Require[k]).isEmpty()) blank = false;
  if (blank) return QStringLiteral("A row with no data cannot be copied.");
  const QString code = source.Code();
  if (TrimBlanks(code).isEmpty()) return QStringLiteral("A row without a code cannot be copied.");
  const QString base = Base(code);
  // Every copy of base, the copied row included when it is one, must carry one of 1..n.
  std::map<int, int> suffixes;
  int copies = 0;
  for (int r = 1; r <= S.NoRequire(); ++r) {
    const QString other = S.Row(r).Code();
    if (!other.contains('/') || Base(other) != base) continue;
    const int n = Suffix(other);
    if (n < 1)
      return "The suffix after the slash on row " + QString::number(r) + " for the code " + base + " is not a number.";
    if (suffixes.count(n)) return "The suffix number " + QString::number(n) + " has been repeated for the code " + base;
    suffixes[n] = r;
    ++copies;
  }
  // The suffixes are distinct and at least 1 by now, so finding each of 1 to copies proves there
  // are no gaps. Suffixes 1 and 3 give copies 2, and the missing 2 is reported.
  for (int n = 1; n <= copies; ++n)
    if (!suffixes.count(n)) return "There is no row with the suffix /" + QString::number(n) + " for the code " + base;

  const QStringList numbers = PositionNumbers(S);
  // source refers into S.rows, which the insertion can move in memory, so the row is copied first
  // and source is not used afterwards.
  TRequireRow copy = source;
  S.rows.insert(ARow, copy);
  // Taken from the code saved before the insertion. Copying base/2 when base/3 exists gives own 2:
  // base/3 becomes base/4 and the new row becomes base/3.
  const int own = Suffix(code);
  if (own == 0) {
    // The new copy first, then the existing copies, which are expected to follow it.
    for (int n = 1; n <= copies + 1 && ARow + n <= S.NoRequire(); ++n)
      S.Row(ARow + n).Code() = base + "/" + QString::number(n);
  } else {
    // The new row takes the next suffix; the higher copies move up by one.
    for (int r = 1; r <= S.NoRequire(); ++r) {
      if (r == ARow + 1) continue;
      const QString other = S.Row(r).Code();
      if (other.contains('/') && Base(other) == base && Suffix(other) > own)
        S.Row(r).Code() = base + "/" + QString::number(Suffix(other) + 1);
    }
    S.Row(ARow + 1).Code() = base + "/" + QString::number(own + 1);
  }
  KeepPositionNumbers(S, numbers);
  // The saved numbers are one short after the insertion, so the last row gets its number here.
  S.Row(S.NoRequire()).Require[0] = QString::number(S.NoRequire());
  return {};
}

void ExchangeRows(TRequirementSheet& S, int ARow1, int ARow2) {
  // Both rows must exist; moveRowUp and moveRowDown test the bounds before they call.
  std::swap(S.Row(ARow1), S.Row(ARow2));
}

bool moveRowUp(TRequirementSheet& S, int ARow) {
  if (ARow <= 1 || ARow > S.NoRequire()) return false;
  ExchangeRows(S, ARow, ARow - 1);
  return true;
}

bool moveRowDown(TRequirementSheet& S, int ARow) {
  if (ARow < 1 || ARow >= S.NoRequire()) return false;
  ExchangeRows(S, ARow, ARow + 1);
  return true;
}

void sortOrder(TRequirementSheet& S, int AField) {
  if (AField < 0 || AField >= S.noFields) return;
  QStringList keys;
  // The row number at the end leads from the sorted key back to its row: "Smith 12" comes from row
  // 12. It is read after the last blank, so blanks within the field do no harm. Fields holding
  // numbers are compared as text too.
  for (int r = 1; r <= S.NoRequire(); ++r) keys << S.Row(r).Require[AField] + " " + QString::number(r);
  std::sort(keys.begin(), keys.end(), [](const QString& a, const QString& b) { return Str::CompareTextLocale(a, b) < 0; });
  QList<TRequireRow> sorted;
  for (const QString& key : keys) sorted << S.Row(key.mid(key.lastIndexOf(' ') + 1).toInt());
  // Replaced only at the end, because the loop above still reads rows by their old numbers.
  S.rows = sorted;
}

// Codes before an update -----------------------------------------------------------------------------

TCodeCheck testCodeKind(const TRequirementSheet& S) {
  int faulty = 0;
  bool duplicate = false;
  QSet<QString> numbers;
  QSet<QString> groups;
  int suffixed = 0;
  for (const TRequireRow& row : S.rows) {
    const QString code = row.Code();
    if (code.isEmpty()) {
      ++faulty;
    } else if (!code.contains('/') && !code.contains('!')) {
      // A code without a suffix or mark needs a whole number after its first dot; otherwise it
      // counts as faulty.
      const int dot = int(code.indexOf('.'));
      const QString part = dot >= 0 ? code.mid(dot + 1) : QString();
      if (dot < 0 || !WholeNumber(part)) {
        ++faulty;
      } else {
        // Writing the number anew drops leading zeros, so "01" and "1" count as the same number.
        const QString n = QString::number(part.toInt());
        if (numbers.contains(n)) duplicate = true;
        numbers.insert(n);
      }
    } else {
      groups.insert(CodeNumberPart(code));
      ++suffixed;
    }
  }
  // Duplicates are reported ahead of faulty codes, so a sheet with both gets the question about
  // codes that are not unique.
  if (duplicate) return TCodeCheck::Duplicates;
  if (faulty) return TCodeCheck::Faulty;
  const int m = findHighestCodeNo(S);
  // Codes sharing a number through suffixes count once in m but take several rows. For numbers 1,
  // 2, 3/1 and 3/2, with m 3, one group and two suffixed rows, 3 - 1 + 2 is 4, the number of rows.
  // With 4/1 and 4/2 instead, m is 4 and the sum 5 does not fit the 4 rows.
  return m - int(groups.size()) + suffixed == S.NoRequire() ? TCodeCheck::ConsecutiveAndUnique : TCodeCheck::NotConsecutive;
}

QString testCodeQuestion(TCodeCheck AKind) {
  switch (AKind) {
    case TCodeCheck::ConsecutiveAndUnique:
      return QStringLiteral(
          "The codes are all consecutive and unique. Do you want to update the current database details onto this "
          "display?");
    case TCodeCheck::NotConsecutive:
      return QStringLiteral(
          "Do you want to change the constraint codes to make them consecutive and unique, then update the current "
          "database details onto this display?");
    case TCodeCheck::Faulty:
      return QStringLiteral(
          "Do you want to change the codes to make them consecutive and unique, then update the current database "
          "details onto this display?");
    case TCodeCheck::Duplicates: break;
  }
  return QStringLiteral(
      "The codes are not all unique. Do you want to make them consecutive and unique, then update the current "
      "database details onto this display?");
}

void amendIt(TRequirementSheet& S) {
  int t = 0;
  for (int l = 1; l <= S.NoRequire(); ++l) {
    QString& code = S.Row(l).Code();
    const int slash = int(code.indexOf('/'));
    const int bang = int(code.indexOf('!'));
    if (slash >= 0 || bang >= 0) {
      const QString part = CodeNumberPart(code);
      const bool whole = WholeNumber(part) && part.toInt() >= 1;
      // t counts the suffixed or marked rows without a usable number. They are given number 1, and
      // the plain rows after them count on as if those rows were not there: a plain row 3 after
      // one such row gets 3 - 1, which is 2.
      if (!whole) ++t;
      const QString suffix = code.mid(slash >= 0 ? slash : bang);
      code = codeGenerate(S.theFileNo, whole ? part.toInt() : 1) + suffix;
    } else {
      code = codeGenerate(S.theFileNo, l - t);
    }
  }
}

// The update frame -----------------------------------------------------------------------------------

TRequirementUpdate::TRequirementUpdate(TRequirementSheet& S)
    : fS(S), fStartAt(S.NoRequire()), fBase(S.NoRequire() > 0 ? findHighestCodeNo(S) : 0) {
  const std::set<int> userOnly = notInTheSet(S.theFileNo, S.noFields);
  for (const TRequireRow& row : S.rows) {
    // State 0 is a row waiting for its data, 1 one that has been met, 2 a suffixed or marked code,
    // 3 a row with something in a field from notInTheSet, 4 a row with a comment. Only rows in
    // state 0 can be removed by Report, so states 2 to 4 keep what the user entered.
    int state = 0;
    if (row.Code().contains('/') || row.Code().contains('!')) {
      state = 2;
    } else {
      for (int k : userOnly)
        if (!TrimBlanks(row.Require[k]).isEmpty()) state = 3;
    }
    if (state == 0 && !TrimBlanks(row.RequireCommentMessage).isEmpty()) state = 4;
    fState << state;
  }
}

void TRequirementUpdate::Append(TRequireRow ARow) {
  const int last = fS.NoRequire() + 1;
  ARow.Require[0] = QString::number(last);
  // New codes go on from the highest number at the start. With 10 rows and highest number 12, the
  // first new row is row 11 and gets 12 + 11 - 10, which is 13. On a sheet that began empty the
  // row number itself is used.
  ARow.Require[1] = codeGenerate(fS.theFileNo, fStartAt ? fBase + last - fStartAt : last);
  ARow.RequireCommentMessage.clear();
  ARow.RequireConstraintNoMessage.clear();
  fS.rows << ARow;
  fState << 0;
}

bool TRequirementUpdate::Match(const std::function<bool(const TRequireRow&)>& AKey,
                               const std::function<bool(const TRequireRow&, bool)>& AEqual) {
  bool found = false;
  // Only rows present at the start are searched, never those appended since. A waiting row can be
  // taken once, so two equal data rows need two waiting rows to mark both.
  for (int r = 1; r <= fStartAt; ++r) {
    const TRequireRow& row = fS.Row(r);
    if (!AKey(row)) continue;
    found = AEqual(row, fState[r - 1] == 3);
    if (found && fState[r - 1] == 0) {
      fState[r - 1] = 1;
      return true;
    }
  }
  return found;
}

void TRequirementUpdate::MatchOrAppend(const TRequireRow& AData, const QList<int>& AKeys, const QList<int>& ACompared) {
  const bool found = Match(
      [&](const TRequireRow& row) {
        for (int k : AKeys)
          if (row.Require[k] != TrimBlanks(AData.Require[k])) return false;
        return true;
      },
      [&](const TRequireRow& row, bool) {
        for (int k : ACompared)
          if (row.Require[k] != AData.Require[k]) return false;
        return true;
      });
  if (!found) Append(AData);
}

void TRequirementUpdate::ClaimOrAppend(const TRequireRow& AData, const std::function<bool(const TRequireRow&)>& AHolds) {
  for (int r = 1; r <= fStartAt; ++r)
    if (fState[r - 1] == 0 && AHolds(fS.Row(r))) {
      fState[r - 1] = 1;
      return;
    }
  // Data that repeats the row added just before is not added again; only the last row is looked
  // at, so equal data has to arrive in succession.
  if (fS.NoRequire() > 0 && AHolds(fS.Row(fS.NoRequire()))) return;
  Append(AData);
}

QString TRequirementUpdate::Finish(int AField1, int AField2) { return Report(AField1, AField2) + fNote; }

QString TRequirementUpdate::Report(int AField1, int AField2) {
  const int last = fS.NoRequire();
  // Append left these rows in state 0; state 5 sets them apart from old rows still waiting.
  for (int r = fStartAt + 1; r <= last; ++r) fState[r - 1] = 5;
  // Each new row moves up to follow the nearest earlier row with its key.
  for (int r = fStartAt + 1; r <= last; ++r) {
    if (r == 1) continue;
    const TRequireRow& row = fS.Row(r);
    // On these two sheets a row whose second field gives a negative room count is not placed and
    // stays where it was appended.
    if ((fS.theFileNo == 15 || fS.theFileNo == 16) && NumberOfRoomsInParentheses(row.Require[AField2]) < 0) continue;
    for (int s = r - 1; s >= 1; --s) {
      if (fS.Row(s).Require[AField1] != row.Require[AField1] || fS.Row(s).Require[AField2] != row.Require[AField2])
        continue;
      if (s + 1 < r) {
        const QStringList numbers = PositionNumbers(fS);
        // Index s is the place just below row s. With r 8 and s 3 the new row becomes row 4 and
        // rows 4 to 7 move down one; the rows after r keep their places, so the outer loop can go
        // on.
        const TRequireRow moved = fS.rows.takeAt(r - 1);
        fS.rows.insert(s, moved);
        fState.insert(s, fState.takeAt(r - 1));
        KeepPositionNumbers(fS, numbers);
      }
      break;
    }
  }

  int limit = fStartAt;
  int a = 0;
  for (int r = 1; r <= limit; ++r)
    if (fState[r - 1] == 0) ++a;
  const QString before = "There were " + QString::number(fStartAt) + " record(s) before updating. ";
  if (a == 0) {
    return before + (fStartAt ? QStringLiteral("0 of these were updated. ") : QString()) + "The updating added " +
           QString::number(fS.NoRequire() - fStartAt) + " new record(s) onto this display.";
  }
  const bool oneKey = QList<int>{2, 3, 4, 5, 6, 7, 8, 9, 12, 15}.contains(fS.theFileNo);
  int unprocessed = a;
  for (int r = 1; unprocessed > 0 && r <= limit;) {
    if (fState[r - 1] != 0) {
      ++r;
      continue;
    }
    --unprocessed;
    const TRequireRow& old = fS.Row(r);
    int added = 0;
    // An added row that found no row to be placed under gives way to the old row.
    for (int s = limit + 1; s <= fS.NoRequire() && !added; ++s)
      if (fState[s - 1] == 5 && fS.Row(s).Require[3] == old.Require[3] &&
          (oneKey || fS.Row(s).Require[4] == old.Require[4]))
        added = s;
    // The old row stays with its own code and content, and the added row with the same key is
    // dropped. That row lies beyond limit, so limit does not change.
    if (added) {
      deleteRow(fS, added);
      fState.removeAt(added - 1);
      fState[r - 1] = 1;
      ++r;
    } else {
      const QStringList numbers = PositionNumbers(fS);
      fS.rows.removeAt(r - 1);
      fState.removeAt(r - 1);
      KeepPositionNumbers(fS, numbers);
      // An old row without a counterpart is gone and the next one has slid into its place, so r
      // stays and limit shrinks.
      --limit;
    }
  }
  const int updated = a - unprocessed;
  // The closing sentence gives the net change: 3 rows removed and 5 kept as new reads as 2 new
  // records.
  const int now = fS.NoRequire();
  return before + QString::number(updated) + " of these" + (updated == 1 ? " was " : " were ") + "updated. " +
         (now < fStartAt ? "The updating removed " + QString::number(fStartAt - now) + " record(s) from the display."
                         : "The updating added " + QString::number(now - fStartAt) + " new record(s) onto this display.");
}

void signOnOff(TRequirementSheet& S) {
  // One "!" on any code without a slash is enough to clear them all; only a sheet with none gets
  // them added. A partly marked sheet is therefore cleared by the first call and fully marked by
  // the second. While marked, a row is refused by deleteRow and gets state 2 in an update.
  bool marked = false;
  for (const TRequireRow& row : S.rows)
    if (!row.Code().contains('/') && row.Code().contains('!')) marked = true;
  for (TRequireRow& row : S.rows) {
    if (row.Code().contains('/')) continue;
    if (marked)
      row.Code().truncate(int(row.Code().indexOf('!')) < 0 ? int(row.Code().size()) : int(row.Code().indexOf('!')));
    else
      row.Code() += '!';
  }
}
