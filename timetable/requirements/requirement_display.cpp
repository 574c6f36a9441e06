/*
 * Works out what the grid shows of a requirement sheet: which data rows the options held in RegT
 * leave visible, and which stored field stands behind each grid column. Data rows and display rows
 * both count from 1, and the list of shown rows links the two. The answers are computed afresh on
 * each call, so they hold only until an option or the sheet changes.
 */
#include "timetable/requirements/requirement_display.h"

#include <QHash>
#include <QPair>

#include "timetable/model/reg_t.h"

bool RequirementFilterOn() {
  return RegT && (RegT->fTIRemoveRequirementAchieved || RegT->fTIRemoveRequirementApporAlt ||
                  RegT->fTIRemoveRequirementDataNotCompleted || RegT->fTIRemoveRequirementColumns);
}

bool RequirementRowShown(const TRequireRow& ARow) {
  if (!RegT) return true;
  switch (ARow.RequireResult) {
    case Achieved: return !RegT->fTIRemoveRequirementAchieved;
    case Approved:
    case AlternativeUsed: return !RegT->fTIRemoveRequirementApporAlt;
    case DataNotCompleted: return !RegT->fTIRemoveRequirementDataNotCompleted;
    default: return true;
  }
}

QList<int> ShownRequirementRows(const TRequirementSheet& S) {
  QList<int> shown;
  for (int r = 1; r <= S.NoRequire(); ++r)
    if (S.IsConstraintReport() || RequirementRowShown(S.Row(r))) shown << r;
  return shown;
}

int DataRowOfDisplayRow(const TRequirementSheet& S, int ADisplayRow) {
  // The whole list is built for one answer. With row 2 of 4 hidden the list is 1, 3, 4, so display
  // row 2 is data row 3.
  const QList<int> shown = ShownRequirementRows(S);
  return ADisplayRow >= 1 && ADisplayRow <= shown.size() ? shown[ADisplayRow - 1] : 0;
}

namespace {

bool Reduced(const TRequirementSheet& S) {
  return RegT && RegT->fTIRemoveRequirementColumns && !S.IsConstraintReport() && !S.rows.isEmpty();
}

int StoredFields(const TRequirementSheet& S) { return S.IsConstraintReport() ? 4 : S.noFields; }

}  // namespace

// The stored count includes column 0. With noFields 6, columns 1 to 5 show fields and 6 to 9 the
// frame.
int DisplayColumnCount(const TRequirementSheet& S) { return (Reduced(S) ? S.noFieldsReduced : StoredFields(S)) + 4; }

int FieldOfDisplayColumn(const TRequirementSheet& S, int ACol) {
  if (ACol < 1 || ACol >= DisplayColumnCount(S)) return -1;
  const int stored = Reduced(S) ? S.noFieldsReduced : StoredFields(S);
  if (ACol < stored) return Reduced(S) ? S.scaleRequire.value(ACol) : ACol;
  return S.noFields + (ACol - stored);
}

QString DisplayHeading(const TRequirementSheet& S, int ACol) {
  const int stored = Reduced(S) ? S.noFieldsReduced : StoredFields(S);
  if (ACol < stored) return S.RequireHeading.value(Reduced(S) ? S.scaleRequire.value(ACol) : ACol);
  return S.RequireHeading.value(StoredFields(S) + ACol - stored);
}

QList<bool> RepeatedKeyRows(const TRequirementSheet& S) {
  const bool twoKeys = QList<int>{1, 8, 10, 11, 13, 14, 15}.contains(S.theFileNo);
  QList<bool> repeated(S.NoRequire(), false);
  QHash<QPair<QString, QString>, int> first;  // the first row of each key
  first.reserve(S.NoRequire());
  for (int a = 1; a <= S.NoRequire(); ++a) {
    const TRequireRow& x = S.Row(a);
    if (x.Require[3].isEmpty()) continue;
    // A new key starts at 0, which is no row number, so 0 means not met before.
    int& at = first[qMakePair(x.Require[3], twoKeys ? x.Require[4] : QString())];
    if (at == 0) {
      at = a;
      continue;
    }
    repeated[at - 1] = repeated[a - 1] = true;
  }
  return repeated;
}
