/*
 * Creates and frees the shared option-grid engine, prepares its tables and answers questions about
 * the possibility codes those tables hold. TConflictSOScope puts an engine in the global
 * ConflictSO; its constructor works out the codes and counts nominations, and the lookups below
 * then read those codes. A creation run also needs PrepareRunState, which sizes the working arrays
 * from the model as it stands at that moment. IfGridFitsEnginesSO checks the model itself and
 * needs no engine. Progress goes through a replaceable object, so the engine runs with or without
 * a screen.
 */
#include "options/engines/conflict_so.h"

#include <QtGlobal>
#include <utility>

#include "core/frame_hooks.h"
#include "core/messages.h"
#include "core/task_names.h"
#include "options/engines/engine_common_so.h"
#include "options/model/indices_so.h"
#include "options/model/lines_used_so.h"

using namespace EngineSO;

TConflictSO* ConflictSO = nullptr;
TCreateMethod CreateMethod = NilCreate;
quint8 SearchType = 0;
int GetOptnSbNo = 0;
quint8 GetLineNo = 0;
QList<TStudentSO*> ConflictList;
int MaxClassSizeAllowance = 0;

namespace {

// SetUpWithCancel is not overridden, so the base version still sets up the shared progress bar,
// only without a use for the cancel caption.
class TNoEngineProgress : public TEngineProgressSO {
public:
  bool Responsecancel() override { return false; }
  void ProcessMessages() override {}
  void SetCaption(const QString&) override {}
};

// Held but never deleted here, so the object must outlive its installation.
TEngineProgressSO* InstalledProgress = nullptr;

QString Label(TTaskSO ATask) { return FrameHooks().BranchLabelFromTaskSO(ATask); }

}  // namespace

TEngineProgressSO& EngineProgressSO() {
  static TNoEngineProgress none;
  return InstalledProgress ? *InstalledProgress : none;
}

TEngineProgressSO* InstallEngineProgressSO(TEngineProgressSO* AProgress) {
  return std::exchange(InstalledProgress, AProgress);
}

TConflictSOScope::TConflictSOScope() {
  delete ConflictSO;  // a scope left open by a caller that died cannot own it any more
  // Cleared before the new engine is built, so a constructor that throws leaves null here and not
  // a dangling pointer.
  ConflictSO = nullptr;
  ConflictSO = new TConflictSO;
}

TConflictSOScope::~TConflictSOScope() {
  delete ConflictSO;
  ConflictSO = nullptr;
  // SearchType is deliberately not reset with these: callers can still read from it how the run
  // ended after the engine is gone.
  CreateMethod = NilCreate;
  GetLineNo = 0;
}

TConflictSO::TConflictSO() {
  const int n = NoOptions();
  // Covers the line records as well as the lines in use, because a grid with no class placed may
  // already have records: three records give 5 entries, indices 0 to 4.
  NoConflictsInLine = Array1DIntegerSetLength({}, qMax(TLineSOList::NoLines(), NoLineRecords()));
  NoConflictsOptnSbNo = Array1DIntegerSetLength({}, n);
  CompulsoryNoSplitOptions = Array1DIntegerSetLength({}, n);
  usesAuto = false;
  // The codes depend on usesAuto, which must be set first: an option with auto-create off gets
  // code 1 here but 0 during a run. Whoever changes usesAuto has to call this again.
  SetPossibleValuesForAllOptnSb();
  OptnSbNoTightest = 0;
  LineNoTightest = 0;
  GetOptnSbNo = 0;
  NoOptions2BAssigned = Array1DIntegerSetLength({}, NoStudents());
  NoNominationsInc = Array1DIntegerSetLength({}, n);
  NoNominationsExc = Array1DIntegerSetLength({}, n);
  for (int o = 1; o <= n; ++o) {
    // The first flag decides whether reserves count. An option that one student needs and another
    // holds as a reserve gets 2 here and 1 in NoNominationsExc.
    At(NoNominationsInc, o) = Opt(o)->NoNominations(true, true);
    At(NoNominationsExc, o) = Opt(o)->NoNominations(false, true);
  }
  for (int s = 1; s <= NoStudents(); ++s) At(NoOptions2BAssigned, s) = StudentSOObj(s)->NoOptionsToBeAssigned();
}

void TConflictSO::PrepareRunState() {
  const int n = NoOptions();
  // Proposed lines are included so that the tables already have room for lines the run has yet to
  // add.
  const int lines = qMax(qMax(NoLineRecords(), Proposed()), TLineSOList::NoLines());
  OptionsConflict = Array2DBooleanSetLength({}, n, n);
  QList<int> mine;
  for (const TBaseName* item : *StudentSOList) {
    const auto* s = static_cast<const TStudentSO*>(item);
    mine.clear();
    const int needed = s->NoOptionsToBeAssigned();
    // Only the preferences a student needs count, so reserves create no clash. A student needing 2
    // of A, B, C links A with B and leaves C out.
    for (int p = 0; p < needed && p < s->ListPreferencesSO().Count(); ++p)
      if (const int o = NoOf(s->ListPreferencesSO().Items(p)->fOptionSb); o > 0) mine << o;
    // Both orders are visited, which keeps the table symmetric; an option is never marked against
    // itself.
    for (int a : mine)
      for (int b : mine)
        if (a != b) OptionsConflict[a][b] = true;
  }
  canBeMoved = Array1DBooleanSetLength({}, n);
  for (int o = 1; o <= n; ++o) At(canBeMoved, o) = true;
  OldConflictNumbers = Array1DIntegerSetLength({}, n);
  OldConflictTimes = Array1DIntegerSetLength({}, n);
  ConflictsCompareOptnSbInLine = Array2DIntegerSetLength({}, n, lines);
  AlreadyPlaced = Array2DIntegerSetLength({}, n, lines);
  maxOptionLine = Array2DIntegerSetLength({}, n, lines);
  modifyPlacementLines = Array2DIntegerSetLength({}, n, n);
  OptnSbNoAndLineNoConflicts = Array2DIntegerSetLength({}, n, lines);
  SetUpNoLinesAndClassesOptnSb();
  OptionsNeededOnGrid = 0;
  TotalLessons = 0;
  for (int o = 1; o <= n; ++o) {
    TOptionSbSO* sub = Opt(o);
    TotalLessons += qMax(sub->GetNoLines(), sub->GetNoLessons());
    // Counts options, not missing lines: one that lacks two lines adds 1. Nominations held only as
    // reserves are enough to qualify.
    if (sub->GetAutoCreate() && At(NoNominationsInc, o) > 0 && At(fNoLinesOptnSb, o) < sub->GetNoLines())
      ++OptionsNeededOnGrid;
  }
  noClassesAtStart = ClassSOList->Count();
  // Multiplying first keeps the integer division meaningful: 20 classes over 40 lessons give 60 /
  // 40 = 1, and 10 classes give 0. The test avoids dividing by zero on an empty model.
  Priority5Used = TotalLessons > 0 ? noClassesAtStart * 3 / TotalLessons : 0;
  AssignChangeNo = 0;
}

// Numbers outside the table, including a table not yet filled, answer false. Negatives are
// rejected before the casts, which would turn them into huge indices.
bool TConflictSO::GetStdntLineConflict(int StdntNo, int LnNo) const {
  if (StdntNo < 0 || StdntNo >= int(fStdntLineConflict.size())) return false;
  const Array1DBoolean& row = fStdntLineConflict[std::size_t(StdntNo)];
  return LnNo >= 0 && LnNo < int(row.size()) && row[std::size_t(LnNo)];
}

// A marker does not mean the line is barred: 8 to 14 have letters, yet FindIfPossibleForOptnSb
// lets them pass unasked. Codes of placed classes, such as 101, show nothing.
QString TConflictSO::FindPossibleForOptnSbCode(int OptnSbNo, int LnNo) const {
  switch (Code(OptnSbNo, LnNo)) {
    case 3: case 6: return QStringLiteral("M");
    case 4: return QStringLiteral("X");
    case 5: return QStringLiteral("Z");
    case 8: return QStringLiteral("g");
    case 9: return QStringLiteral("c");
    case 10: return QStringLiteral("h");
    case 11: return QStringLiteral("j");
    case 12: return QStringLiteral("e");
    case 13: return QStringLiteral("s");
    case 14: return QStringLiteral("p");
    case 21: return QStringLiteral("R");
    case 22: return QStringLiteral("N");
    case 23: return QStringLiteral("S");
    case 24: return QStringLiteral("L");
    case 31: return QStringLiteral("J");
    case 32: return QStringLiteral("E");
    default: return QString();
  }
}

// True means go ahead: either no blocking rule applies, or the user chose to override it. Codes
// without a case, 0 among them, pass without a question.
bool TConflictSO::FindIfPossibleForOptnSb(TOptionSbSO* OptnSb, int LnNo) {
  if (!OptnSb) return false;
  const QString n = QString::number(LnNo);
  const QString head = QStringLiteral("cannot be placed on line ") + n;
  const bool joinsElsewhere = !OptnSb->ListLineJoins().isEmpty() && !OptnSb->ListLineJoins().contains(LnNo);
  QString text;
  switch (Code(NoOf(OptnSb), LnNo)) {
    case 3:
      text = head + " as the maximum number of lines on this sub-grid is already reached (refer to " +
             Label(SIParameters) + ").";
      break;
    case 4: {
      // Code 4 has two causes: the line belongs to another sub-grid than this part of a
      // multi-sub-grid option, or a sub-grid constraint forbids it.
      const bool otherSubGrid =
          RowSubGrids(OptnSb) > 1 && TLineSO::SubGridNoOf(LineSOObj(LnNo)) != OptnSb->GetSubGridNo();
      text = head + " due to sub-grid restrictions (refer to " +
             Label(otherSubGrid ? SIParameters : SIOCSubGridConstraints) + ").";
      break;
    }
    case 5: text = head + " due to line restrictions (refer to " + Label(SIOCLineRestrictions) + ")."; break;
    case 6:
      text = head + " as the maximum number of lines on this sub-grid has been reached or exceeded (refer to " +
             Label(SIParameters) + " or " + Label(SIOCSubGridConstraints) + ").";
      break;
    case 21: text = head + " due to resource restrictions (refer to " + Label(SIOCResources) + ")."; break;
    case 22:
      text = head + " due to requirement for Exclusive Joins (refer to " + Label(SIOCExclusiveJoins) + ").";
      break;
    case 23:
      text = head + " due to corresponding line requirements on subgrids (refer to " + Label(SIOptionDetails) +
             " and " + Label(SITallies) + " (Lines)).";
      break;
    case 24:
      text = head + " as all of its line placements are required to meet line joins (refer to " +
             Label(joinsElsewhere ? SIOCLineJoins : SIOCJoins) + ").";
      break;
    case 31:
      text = "is in a join on another line so it cannot be placed on line " + n + ". (refer to " + Label(SIOCJoins) +
             ").";
      break;
    case 32:
      text = "is in an exclusive join on another line so it cannot be placed on line " + n + " (refer to " +
             Label(joinsElsewhere ? SIOCLineJoins : SIOCExclusiveJoins) + ").";
      break;
    default: return true;
  }
  return ShowQuestion(OptnSb->NameListFormat() + " " + text + " Do you want to override this?");
}

// Prefers the lowest line in use, then tries just one new line. With 3 used and 5 proposed it
// looks at 1 to 4, never 5; 0 means none matched.
int TConflictSO::FindLineNoForPossibleForOptnSbCodeSet(int OptnSbNo, const TSetOfByte& codes) const {
  const int used = TLineSOList::NoLines();
  for (int L = 1; L <= used && L <= fMaxNoLines; ++L)
    if (codes.test(std::size_t(Code(OptnSbNo, L)))) return L;
  if (used < Proposed() && used + 1 <= fMaxNoLines && codes.test(std::size_t(Code(OptnSbNo, used + 1))))
    return used + 1;
  return 0;
}

int TConflictSO::FindNoLinesPossibleForOptnSbNoAndCodeSet(int OptnSbNo, int StartAt, const TSetOfByte& codes) const {
  int n = 0;
  for (int L = StartAt + 1; L <= Proposed() && L <= fMaxNoLines; ++L)
    if (codes.test(std::size_t(Code(OptnSbNo, L)))) ++n;
  return n;
}

bool IfGridFitsEnginesSO() {
  const int used = TLineSOList::NoLines();
  int covered = qMax(used, Proposed());
  if (qMax(covered, NoLineRecords()) > 255 || MaxNoPreferences(true) > 255) {
    ShowError(QStringLiteral("The grid engines handle at most 255 lines and 255 preferences per student."));
    return false;
  }
  // The sub-grid boundaries must rise and stay within the engines' line sets.
  if (SubGridLinesNOS)
    for (int k = 1; k < SubGridLinesNOS->size(); ++k)
      if (Nos(k) < Nos(k - 1) || Nos(k) > 255) {
        // Equal neighbours are accepted: boundaries 3 and 3 pass, while 4 followed by 3 stops
        // here.
        ShowError(QStringLiteral("The last line of sub-grid %1 is line %2, which does not follow line %3 of the "
                                 "sub-grid before it within 255 lines.")
                      .arg(k)
                      .arg(Nos(k))
                      .arg(Nos(k - 1)));
        return false;
      }
  const int subGridsUsed = TLineSOList::NoSubgrids();
  // The last sub-grid boundary can lie beyond the used and proposed lines, and joins or
  // restrictions up to it are still valid.
  if (subGridsUsed > 1) covered = qMax(covered, Nos(subGridsUsed - 1));
  for (int o = 1; o <= NoOptions(); ++o) {
    const TOptionSbSO* sub = Opt(o);
    for (const QList<int>* lines : {&sub->ListLineJoins(), &sub->ListLineRestrictions()})
      for (int L : *lines)
        if (L < 1 || L > covered) {
          ShowError(QStringLiteral("%1 refers to line %2, which is not on the grid (lines 1 to %3).")
                        .arg(sub->NameListFormat())
                        .arg(L)
                        .arg(covered));
          return false;
        }
  }
  return true;
}
