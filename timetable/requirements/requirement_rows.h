#pragma once
// Row operations of the sheet on display: adding, deleting, copying, moving and sorting rows, the code
// check before an update and its renumbering, and the frame of an update from the data (row states,
// placing new rows, the clean-up and its report). A refusal is returned as its message text.
#include <QString>
#include <functional>

#include "timetable/requirements/requirement_sheets.h"

void addOnRow(TRequirementSheet& S);
// Deletes data row ARow (1-based); the refusal text, empty when deleted.
QString deleteRow(TRequirementSheet& S, int ARow);
QString copyRow(TRequirementSheet& S, int ARow);  // the copy is inserted below ARow
void ExchangeRows(TRequirementSheet& S, int ARow1, int ARow2);  // the stored fields, results and texts
bool moveRowUp(TRequirementSheet& S, int ARow);
bool moveRowDown(TRequirementSheet& S, int ARow);
void sortOrder(TRequirementSheet& S, int AField);  // only for a stored field

// Sign On/Off on the rows that are not copies: when any is marked with "!", every mark and what follows it
// is removed; otherwise every such row is marked.
void signOnOff(TRequirementSheet& S);

// The code check before an update of a sheet with rows.
enum class TCodeCheck { ConsecutiveAndUnique, NotConsecutive, Faulty, Duplicates };
TCodeCheck testCodeKind(const TRequirementSheet& S);
QString testCodeQuestion(TCodeCheck AKind);
void amendIt(TRequirementSheet& S);  // renumbers the codes

// One update from the data. The sheet routine appends its new rows with Append and claims the rows it
// found unchanged with Claim; Finish places the new rows, removes the old rows nothing claimed and
// gives the report.
class TRequirementUpdate {
public:
  explicit TRequirementUpdate(TRequirementSheet& S);
  TRequirementSheet& Sheet() { return fS; }
  int StartAt() const { return fStartAt; }
  int State(int ARow) const { return fState.value(ARow - 1); }
  // The fields of a new row; fields 0 and 1 are made here.
  void Append(TRequireRow ARow);
  // Finds the rows with the item's key: AEqual(row) tells whether a row holds the item's values (a row in
  // state 3 is compared without the user-only fields, AUserOnly). False when the item needs a new row.
  bool Match(const std::function<bool(const TRequireRow&)>& AKey,
             const std::function<bool(const TRequireRow&, bool AUserOnly)>& AEqual);
  // The usual form for one item: its rows found by the key fields (the row's text against the item's
  // trimmed text), unchanged when the compared fields are equal; a new row otherwise.
  void MatchOrAppend(const TRequireRow& AData, const QList<int>& AKeys, const QList<int>& ACompared);
  // The form of the sheets matched on all their data fields: the first unclaimed earlier row holding the
  // item's values is claimed; else the item is present when the last row holds them; else a new row.
  void ClaimOrAppend(const TRequireRow& AData, const std::function<bool(const TRequireRow&)>& AHolds);
  // Marks data row ARow as found unchanged, whatever its state.
  void Claim(int ARow) { fState[ARow - 1] = 1; }
  // Places the new rows under their key (AField1, AField2), cleans up and returns the report.
  QString Finish(int AField1, int AField2);
  // Text the sheet routine adds at the end of the report.
  void AddToReport(const QString& AText) { fNote += AText; }

private:
  QString Report(int AField1, int AField2);
  TRequirementSheet& fS;
  int fStartAt;
  int fBase;
  QList<int> fState;
  QString fNote;
};
