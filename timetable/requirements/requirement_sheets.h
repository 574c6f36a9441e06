#pragma once
// The requirement sheets: the catalogue, the one sheet held in memory (its rows, results, remarks,
// comments, Constraint Nos and the backup for change detection), the result values and the result
// rules every sheet test shares.
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <set>

enum TResultTypes { Achieved, Approved, AlternativeUsed, Compromised, DataNotCompleted, DataIncorrect, NotDetermined };

constexpr int kConstraintReportNo = 20;
constexpr int kUnknownSheetNo = 21;
constexpr int kRequireFieldRoom = 20;  // field texts a row has room for

int FindReqHeadingNumber(const QString& HeadingList);  // 1-17 or 20, else 21
QString FindReqHeadingName(int HeadingNo, const QString& AUnchanged = QString());
QString ReqFilePrefix(int HeadingNo);  // empty outside the table
int NoReqFields(int HeadingNo);        // 0 outside the table
// The sheet's file name without folder for a timetable file name (with or without folder).
QString ReqFileNameFor(int HeadingNo, const QString& ATimetableFile);

TResultTypes stringRequireResult(const QString& strReq);
QString requireResultString(TResultTypes Req);

// Decimal digits only, at least one.
bool IsWholeNumber(const QString& s);
// Blanks (and only blanks) removed at both ends.
QString TrimBlanks(const QString& s);

// One row of the sheet on display.
struct TRequireRow {
  QString Require[kRequireFieldRoom];
  TResultTypes RequireResult = Achieved;
  QString RequireRemarksMessage;
  QString RequireCommentMessage;
  QString RequireConstraintNoMessage;
  QString& Code() { return Require[1]; }
  const QString& Code() const { return Require[1]; }
  bool operator==(const TRequireRow&) const = default;
};

struct TRequireBackupRow {
  QString Require[kRequireFieldRoom];
  QString RequireCommentMessageBkup;
  QString RequireConstraintNoMessageBkup;
};

// The sheet on display. Rows are numbered 1..NoRequire().
struct TRequirementSheet {
  int theFileNo = 0;
  int noFields = 0;
  QList<TRequireRow> rows;
  QList<TRequireBackupRow> backup;
  QList<TResultTypes> RequireResultBkup;  // the Constraint Report's results when last saved
  QStringList RequireHeading, RequireHeadingHint;
  QList<int> scaleRequire;  // the stored fields that hold a text in some row, field 0 first
  int noFieldsReduced = 0;
  QStringList ReduceHeading;
  std::set<int> dataInCorrectSet;
  bool yerIn = true;
  bool lastSaveFailed = false;  // the last save asked before leaving did not write the file

  int NoRequire() const { return int(rows.size()); }
  int NoRequireBkup() const { return int(backup.size()); }
  TRequireRow& Row(int ARow) { return rows[ARow - 1]; }
  const TRequireRow& Row(int ARow) const { return rows[ARow - 1]; }
  bool IsConstraintReport() const { return theFileNo == kConstraintReportNo; }

  void findNoReqFields() { noFields = NoReqFields(theFileNo); }
  void getReqFields();  // headings and hints of theFileNo for noFields
  void initialiseCommentMessageBkup();
  void GetTheRequirementsBackedup();
  void GetTheBackupRequirements();
  bool hasItChanged() const;  // true when nothing changed since the backup
  // The display preparation after a read: reduced columns, headings, results Achieved, remarks empty,
  // stored fields trimmed.
  void Prepare();

  // Shared result rules of the sheet tests.
  void ClearFieldChecks(int No);
  void updateMessage(int ARow, int AField);
  QString createResultMessage() const;
  // The first-failure rule: a row still Achieved (or, with ADataNotCompletedOpen, DataNotCompleted)
  // becomes DataIncorrect with the remark; otherwise the field is recorded as a further incorrect field.
  void FirstFailure(int ARow, int AField, const QString& ARemark, bool ADataNotCompletedOpen = false);
  // The overwriting rule: DataIncorrect with the remark whatever the row was.
  void Overwrite(int ARow, int AField, const QString& ARemark);
  // The usual end of a row: "App" approves a row that is not achieved, else "Alt" on a copy gives
  // AlternativeUsed; otherwise the recorded fields are named when AFieldList.
  void CloseRow(int ARow, bool AFieldList = true);
  // A row whose Constraint No. is blank is skipped while the Constraint Report is being built.
  bool Skipped(int ARow, bool notConstraintReport) const;
  // Runs a sheet's row test on every row it takes, each started by ClearFieldChecks.
  void TestRows(bool notConstraintReport, const std::function<void(int j, TRequireRow& row)>& ATest);
  void SetResult(int ARow, TResultTypes AResult, const QString& ARemark);

private:
  bool ComparedUnchanged() const;
  // The last change check's answer and the lists it compared, held shared: an edit of any of them since
  // gives it lists of its own, and the check compares again.
  struct TChangeCheck {
    QList<TRequireRow> rows;
    QList<TRequireBackupRow> backup;
    QList<TResultTypes> results;
    int fileNo = -1;
    int noFields = -1;
    bool unchanged = false;
  };
  mutable TChangeCheck lastCheck;
};

// A remark that stops the further tests of its row.
QString FixFirst(const QString& ARemark);

TRequirementSheet& ReqSheet();  // the one sheet in memory

bool StartApproved(const QString& text);
bool StartAlternativeUsed(const QString& text, const QString& code);
// "They are " (three or fewer) or "The first 3 are ".
QString ListLeadIn(int ACount);

// Requirement codes.
QString codeGenerate(int fileNo, int No);
int findHighestCodeNo(const TRequirementSheet& ASheet);
// The number part of a code: after the first ".", cut before "/" and before "!".
QString CodeNumberPart(const QString& ACode);

// The whole number between the first "(" and the first ")"; -1 when there is none.
int NumberOfRoomsInParentheses(const QString& text);
// True when the text, its first full stop removed, read as a whole number differs from the value. False,
// with AFault set, when the text is no number.
bool loadWrong(const QString& text, int loadValue, bool* AFault = nullptr);

// The fields create and update fill (getTheSet) and the user-only fields (notInTheSet) of a sheet.
std::set<int> getTheSet(int fileNo);
std::set<int> notInTheSet(int fileNo, int noFields);
