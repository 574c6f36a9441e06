/*
 * Holds the fixed facts of the numbered sheets (heading, file prefix, field count, column titles
 * and hints) and the working of the sheet on display. getReqFields builds the headings from the
 * sheet number and noFields, and Prepare then picks the columns in use and resets the rows for
 * testing. TestRows clears the checks for each row it tests and passes the row to a test, which
 * can record faults through FirstFailure or Overwrite and settle the result with CloseRow. The
 * backup methods copy rows out and back, and hasItChanged compares the two. The free functions at
 * the end read and make codes and sort a sheet's fields into sets.
 */
#include "timetable/requirements/requirement_sheets.h"

#include "core/str_helpers.h"
#include "core/text_utils.h"
#include "timetable/requirements/requirement_lookups.h"

namespace {

struct TSheetEntry {
  int no;
  const char* heading;
  const char* prefix;
  int noFields;
};

// The last number counts the three common fields (No., Code, Pri.) as well as the sheet's own.
// Rooms has 9: those three and the six titles OwnHeadings gives it. A title added there needs the
// count raised here, or getReqFields cuts it off.
const TSheetEntry kSheets[] = {
    {1, "Cycle Details", "CDRequ", 14},
    {2, "Rooms", "RRequ", 9},
    {3, "Teachers", "TRequ", 17},
    {4, "Year Levels", "YRequ", 7},
    {5, "Faculties", "FRequ", 8},
    {6, "Part-Time Teachers", "PTRequ", 8},
    {7, "Students", "SRequ", 13},
    {8, "Subjects", "SubRequ", 11},
    {9, "Meetings", "MRequ", 8},
    {10, "Non-Split Classes", "CRequ", 13},
    {11, "Split Classes", "SCRequ", 13},
    {12, "Multiple Classes", "MCRequ", 6},
    {13, "Composite Classes", "CMRequ", 9},
    {14, "Blocked Classes", "BCRequ", 9},
    {15, "Room Usage Records (Classes)", "RURsRequ", 7},
    {16, "Room Usage Records (Teachers)", "RURsTRequ", 7},
    {17, "Adjacent Allocations", "AdjARequ", 15},
    {kConstraintReportNo, "Constraint Report", "ConstraintRequ", 4},
};

// Null for a number not in the table; each caller turns that into its own default, such as an
// empty prefix or a count of 0.
const TSheetEntry* Entry(int ANo) {
  for (const TSheetEntry& entry : kSheets)
    if (entry.no == ANo) return &entry;
  return nullptr;
}

struct THeading {
  const char* heading;
  const char* hint;
};

const char kCodeHint[] =
    "Constraint Code. If the slash \"/\" suffix, or the \"!\" suffix, is added to the code then UpDate/Create will "
    "not update that record.";
const char kPeriodsHint13[] = "The number of periods in the group that the class codes come from";
const char kNameHint13[] = "The Multi Roll Class group name (if it is a MRCG)";

// Fields 3 on of every sheet.
QList<THeading> OwnHeadings(int ANo) {
  // A title's place in the list decides its field: the first is field 3, the next field 4. Putting
  // one in the middle moves the later titles onto other stored fields, and getTheSet, which names
  // fields by number, would no longer agree.
  switch (ANo) {
    case 1:
      return {{"Day Code", ""}, {"Period Code", ""}, {"Day Name", ""}, {"Period Name", ""},
              {"Double", "The Double is held on the listed period and on the previous one."},
              {"Trp", "The Triple is held on the listed period and on the previous two periods."},
              {"Qd", "The Quadruple is held on the listed period and on the three previous periods."},
              {"Period Load", ""}, {"Moving", ""}, {"Start Time", ""}, {"End Time", ""}};
    case 2:
      return {{"Room Code", ""}, {"Room Name", ""}, {"Periods Unavailable", ""}, {"No. Seats", ""}, {"Site", ""},
              {"Max. Load", ""}};
    case 3:
      return {{"Teacher Code", ""},
              {"Title", ""},
              {"First Name", ""},
              {"Middle Nm.", "Middle name of teacher"},
              {"Family Name", "Family name of teacher"},
              {"Max. Load", "Maximum Total Load (classes, meetings, unscheduled duties and yard duty)"},
              {"Max. Teach Ld", "Maximum Teaching Load"},
              {"Max. Uns. Ld", "Maximum Unscheduled Duty Load"},
              {"Max. YD Ld", "Maximum Yard Duty Load"},
              {"YD Areas Unav.", "Yard Duty Areas Unavailable"},
              {"Room(s)",
               "List room(s) that the teacher can (or cannot) take classes in. Use the symbol ~ when not applies"},
              {"Periods Off", "Minimum number of periods off, that the teacher must have, in a day"},
              {"Consec. Prds", "Limit to the number of allowable Consecutive Period allocations"},
              {"Min. Ld", "Minimum Total Load"}};
    case 4:
      return {{"Year Level Code", ""},
              {"Default Max. Class size", "Default Maximum Class size"},
              {"Roll Class codes at YL", "Roll Class codes at Year Level"},
              {"Periods", "Number of periods that classes are allocated for at the Year Level"}};
    case 5:
      return {{"Faculty Code", ""}, {"Faculty Name", ""}, {"Teacher codes", ""},
              {"Max. Load", "Maximum Load Limit for Teachers in Faculty"},
              {"Min. Load", "Minimum Load Limit for Teachers in Faculty"}};
    case 6:
      return {{"Teacher Code", ""},
              {"Periods Unavailable", ""},
              {"YL/RC",
               "The Year Levels or Roll Classes that the periods in the previous column are unavailable for *. If all "
               "Year Levels are unavailable for these periods then leave this column blank."},
              {"Prds N/A Schl", "Periods Not At School"},
              {"No. Days Unav.", "Number of Days Unavailable"}};
    case 7:
      return {{"Student Code", ""},
              {"Student Name",
               "Double-click on any cell, in this column, to get the student list. You can then select the student "
               "whose record you want to be taken to."},
              {"Subject Code",
               "Subject to be taken by the student. If the student must not be in that teacher's class, or with a 2nd "
               "student, for all subjects then leave this column blank. Double-click on any cell, in this column, to "
               "get the class code list to get a subject code from."},
              {"Teacher Code",
               "Student must (or must not) be in a certain teacher's class for the subject in the previous column *. "
               "Double-click on any cell, in this column, to get the teacher list. Use the symbol ~ when not applies."},
              {"2nd Student",
               "Student must (or must not) be in the same class as a 2nd student for the subject in the previous "
               "subject code column *. Use the symbol ~ when not applies. Double-click on cell to get the student list"},
              {"Class Code",
               "Specify the class that the student must attend. Double-click on any cell, in this column, to get the "
               "class code list. The subject code column can be left blank."},
              {"Room(s)",
               "List room(s) that the student can (or cannot) attend classes in. The subject code column can be left "
               "blank. Double-click on any cell, in this column, to get the room list. Use the symbol ~ when not "
               "applies"},
              {"Periods", "List the number of periods in the cycle that the student is expected to attend classes for."},
              {"Yr Level", ""},
              {"Gender", ""}};
    case 8:
      return {{"Subject code", ""},
              {"Subject name", ""},
              {"Subject limit", "The limit to the number of times that a subject can be held in any given period."},
              {"No. Classes", "The total number of classes that are to be held."},
              {"No. Lines", "The total number of lines that the subject is to be placed on."},
              {"Max. Size", "Maximum Class Size for this subject"},
              {"Periods", ""},
              {"Doubles", ""}};
    case 9:
      return {{"Meeting Code", ""}, {"Meeting Name", ""}, {"Teachers", "Teachers attending the meeting"},
              {"Periods Unavailable", ""}, {"Load", ""}};
    case 10:
    case 11:
      return {{"Class Code", ""},
              {"Group", ""},
              {"Periods", "Number of periods for Class"},
              {"Doubles", "Number of doubles for Class"},
              {"Teacher(s)", "Teacher(s) that can take the class."},
              {"Room(s)", "Room(s) that the class(es) can be taken in."},
              {"Periods Unavailable", ""},
              {"Max. Size", "Maximum Class Size"},
              {"Min. Size", "Minimum Class Size"},
              {"Students",
               "The Roll Classes or Year Levels that the students must be in, or the gender (M or F) that they must be, "
               "to be able to be in this class"}};
    case 12:
      return {{"Class Codes", ""},
              {"Same Tchrs",
               "The same teacher, from those listed (as per program item [8C]), can be used when classes (with the "
               "class codes) are held"},
              {"Same Periods",
               "Put N if the listed class codes must not be scheduled at the same time, and Y if they must be. Leave "
               "blank if it does not matter."}};
    case 13:
      return {{"Class Codes", ""}, {"Group", ""}, {"Shared Tchrs", "The same teacher in a composite class"},
              {"Shared Rooms", "The same room in a composite class"}, {"Periods", kPeriodsHint13},
              {"Name", kNameHint13}};
    case 14:
      return {{"Class Codes", ""}, {"Group", ""}, {"Teachers", ""},
              {"Teachers Free", "Teachers to be free when class(es) allocated"}, {"Periods", kPeriodsHint13},
              {"Name", kNameHint13}};
    case 15:
    case 16:
      // Both sheets have the same four fields; only the title of field 3 depends on the number.
      return {{ANo == 15 ? "Class Codes" : "Teacher Codes", ""},
              {"Rooms or (Number of Rooms)",
               "Room codes, or the number of rooms in parentheses (), that can be used when the classes (with the "
               "class codes) are held"},
              {"RUR Code", ""},
              {"RUR Name", ""}};
    case 17:
      return {{"Name", ""},
              {"Groups", ""},
              {"Doubles", "Number of adjacent double allocations required for selected groups"},
              {"Triples", "Number of adjacent triple allocations required for selected groups"},
              {"Quads", "Number of adjacent quadruple allocations required for selected groups"},
              {"2 Pds", "Number of two adjacent period allocations required for selected groups"},
              {"3 Pds", "Number of three adjacent period allocations required for selected groups"},
              {"4 Pds", "Number of four adjacent period allocations required for selected groups"},
              {"> 4 Pds", "Number of adjacent periods (greater than 4) required for selected groups"},
              {"Can Exceed", ""},
              {"Pds", "Total periods to be allocated among selected groups"},
              {"Adj Pds", "Adjacent periods allowed for among selected groups"}};
    case kConstraintReportNo: return {{"Constraint", ""}};
    default: return {};
  }
}

}  // namespace

// Only the digits 0 to 9 pass, so a sign, a blank or a decimal point is refused, as is empty text.
// The length is not limited: a caller that converts the text has to check its size first.
bool IsWholeNumber(const QString& s) {
  if (s.isEmpty()) return false;
  for (QChar c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

// The heading must match exactly, case included; otherwise the answer is kUnknownSheetNo.
int FindReqHeadingNumber(const QString& HeadingList) {
  for (const TSheetEntry& entry : kSheets)
    if (HeadingList == QLatin1String(entry.heading)) return entry.no;
  return kUnknownSheetNo;
}

// AUnchanged is what the caller gets back for a number without an entry, so a heading it already
// holds can be kept.
QString FindReqHeadingName(int HeadingNo, const QString& AUnchanged) {
  const TSheetEntry* entry = Entry(HeadingNo);
  return entry ? QString::fromLatin1(entry->heading) : AUnchanged;
}

QString ReqFilePrefix(int HeadingNo) {
  const TSheetEntry* entry = Entry(HeadingNo);
  return entry ? QString::fromLatin1(entry->prefix) : QString();
}

int NoReqFields(int HeadingNo) {
  const TSheetEntry* entry = Entry(HeadingNo);
  return entry ? entry->noFields : 0;
}

// Drops the folder and the extension and puts the sheet's prefix in front: sheet 2 with
// "data/school.tdf9" gives "RRequschool.csv".
QString ReqFileNameFor(int HeadingNo, const QString& ATimetableFile) {
  QString name = ATimetableFile;
  // Either kind of slash may separate folders, so the later of the two counts; both are -1 when
  // the name has no folder.
  const int slash = int(qMax(name.lastIndexOf('/'), name.lastIndexOf('\\')));
  if (slash >= 0) name = name.mid(slash + 1);
  const int ext = int(name.indexOf(QLatin1String(".tdf9")));  // case-sensitive
  // A name without the extension is dropped whole, which leaves just the prefix: "RRequ.csv" for
  // sheet 2.
  name = ext >= 0 ? name.left(ext) : QString();
  return ReqFilePrefix(HeadingNo) + name + ".csv";
}

// The reverse of requireResultString, found by comparing with the text of each value from Achieved
// up to but not including NotDetermined. It relies on the enum keeping NotDetermined after the
// others. Blank or unknown text gives NotDetermined.
TResultTypes stringRequireResult(const QString& strReq) {
  for (int r = Achieved; r < NotDetermined; ++r)
    if (strReq == requireResultString(TResultTypes(r))) return TResultTypes(r);
  return NotDetermined;
}

QString requireResultString(TResultTypes Req) {
  switch (Req) {
    case Achieved: return QStringLiteral("Achieved");
    case Approved: return QStringLiteral("Approved");
    case AlternativeUsed: return QStringLiteral("Alternative Used");
    case Compromised: return QStringLiteral("Compromised");
    case DataNotCompleted: return QStringLiteral("Data Not Completed");
    case DataIncorrect: return QStringLiteral("Data Incorrect");
    case NotDetermined: break;
  }
  // NotDetermined is written as two blanks, which stringRequireResult turns back into
  // NotDetermined since no other result has that text.
  return QStringLiteral("  ");
}

// Takes off the blank character only; tabs and line ends stay. Text made of blanks gives an empty
// string, because the second loop stops where the first one ended.
QString TrimBlanks(const QString& s) {
  int from = 0, to = int(s.size());
  while (from < to && s[from] == ' ') ++from;
  while (to > from && s[to - 1] == ' ') --to;
  return s.mid(from, to - from);
}

// The sheet ------------------------------------------------------------------------------------------

TRequirementSheet& ReqSheet() {
  // One sheet shared by every caller, built at the first call. A change made through the reference
  // is seen by all of them.
  static TRequirementSheet sheet;
  return sheet;
}

// Rebuilds both lists from the start, so it can be called again after theFileNo or noFields
// changes. Headings and hints are added in step and keep the same length, so one index serves
// both.
void TRequirementSheet::getReqFields() {
  RequireHeading.clear();
  RequireHeadingHint.clear();
  RequireHeading << "No." << "Code" << "Pri.";
  RequireHeadingHint << QString() << (IsConstraintReport() ? QString() : QString::fromLatin1(kCodeHint))
                     << (IsConstraintReport() ? QString() : QStringLiteral("Priority"));
  for (const THeading& h : OwnHeadings(theFileNo)) {
    RequireHeading << QString::fromUtf8(h.heading);
    RequireHeadingHint << QString::fromUtf8(h.hint);
  }
  // The lists are filled up or cut to exactly noFields entries, so that "Result" always lands at
  // index noFields. Prepare depends on this when it takes the tail of the list.
  while (RequireHeading.size() < noFields) {
    RequireHeading << QString();
    RequireHeadingHint << QString();
  }
  // The qMax matters because mid takes a negative length to mean the rest of the list.
  RequireHeading = RequireHeading.mid(0, qMax(noFields, 0));
  RequireHeadingHint = RequireHeadingHint.mid(0, qMax(noFields, 0));
  RequireHeading << "Result" << "Remarks" << "Comment" << (IsConstraintReport() ? "Requirement Row" : "Constraint No.");
  RequireHeadingHint << QString() << QString() << QString() << QString();
}

// Empties the backup and only reserves room for as many rows as the sheet has; no row is copied.
void TRequirementSheet::initialiseCommentMessageBkup() {
  backup.clear();
  backup.reserve(rows.size());
}

// Copies fields, comment and constraint number. Results and remarks are left out, and
// RequireResultBkup is not touched.
void TRequirementSheet::GetTheRequirementsBackedup() {
  backup.clear();
  for (const TRequireRow& row : rows) {
    TRequireBackupRow b;
    for (int k = 0; k < kRequireFieldRoom; ++k) b.Require[k] = row.Require[k];
    b.RequireCommentMessageBkup = row.RequireCommentMessage;
    b.RequireConstraintNoMessageBkup = row.RequireConstraintNoMessage;
    backup << b;
  }
}

// Replaces the rows with new ones made from the backup. Results and remarks are not held there, so
// each row starts with the defaults of TRequireRow for them. References to the earlier rows are
// invalid afterwards.
void TRequirementSheet::GetTheBackupRequirements() {
  rows.clear();
  for (const TRequireBackupRow& b : backup) {
    TRequireRow row;
    for (int k = 0; k < kRequireFieldRoom; ++k) row.Require[k] = b.Require[k];
    row.RequireCommentMessage = b.RequireCommentMessageBkup;
    row.RequireConstraintNoMessage = b.RequireConstraintNoMessageBkup;
    rows << row;
  }
}

namespace {

// A text copied from the backup shares its storage: equal without reading it.
bool SameText(const QString& a, const QString& b) {
  return a.size() == b.size() && (a.constData() == b.constData() || a == b);
}

// A list the last check holds too: nothing written to it since.
template <class T>
bool SameList(const QList<T>& a, const QList<T>& b) {
  // Works because lastCheck holds a copy that shares storage with the list: a write to the list
  // must first detach it, which gives it a new address. Mere non-const access can detach too; that
  // only costs a full comparison, never a wrong answer.
  return a.size() == b.size() && a.constData() == b.constData();
}

}  // namespace

// True means that the rows still match the backup. The last answer is kept with the lists it was
// worked out from, and is given again without reading a row while those lists, the sheet number
// and noFields are the same.
bool TRequirementSheet::hasItChanged() const {
  const TChangeCheck& last = lastCheck;
  if (last.fileNo == theFileNo && last.noFields == noFields && SameList(last.rows, rows) &&
      SameList(last.backup, backup) && SameList(last.results, RequireResultBkup))
    return last.unchanged;
  // The copies are cheap because Qt lists share their data until written to. Keeping them is also
  // what makes a later write show up in SameList.
  lastCheck = {rows, backup, RequireResultBkup, theFileNo, noFields, ComparedUnchanged()};
  return lastCheck.unchanged;
}

bool TRequirementSheet::ComparedUnchanged() const {
  // The counts are compared before the loop because it reads backup by the row's index.
  if (NoRequire() != NoRequireBkup()) return false;
  // Results count only in the constraint report, and only when a saved result exists for every
  // row, so RequireResultBkup[r] stays in range.
  const bool results = IsConstraintReport() && RequireResultBkup.size() == rows.size();
  for (int r = 0; r < rows.size(); ++r) {
    const TRequireRow& row = rows[r];
    const TRequireBackupRow& b = backup[r];
    // Equal texts are equal trimmed: only differing ones are trimmed.
    for (int k = 0; k <= noFields && k < kRequireFieldRoom; ++k)
      if (!SameText(row.Require[k], b.Require[k]) && strTrim(row.Require[k]) != strTrim(b.Require[k])) return false;
    // Blanks at the ends do not count as a change: a comment of one blank equals an empty one.
    if (!SameText(row.RequireCommentMessage, b.RequireCommentMessageBkup) &&
        TrimBlanks(row.RequireCommentMessage) != TrimBlanks(b.RequireCommentMessageBkup))
      return false;
    if (!SameText(row.RequireConstraintNoMessage, b.RequireConstraintNoMessageBkup) &&
        TrimBlanks(row.RequireConstraintNoMessage) != TrimBlanks(b.RequireConstraintNoMessageBkup))
      return false;
    if (results && row.RequireResult != RequireResultBkup[r]) return false;
  }
  return true;
}

// Gets the sheet ready for display and testing: finds the columns in use, builds the headings and
// resets the rows. When only fields 0, 1 and 3 hold text, scaleRequire becomes 0, 1, 3,
// noFieldsReduced is 3 and ReduceHeading has seven entries, those three and the four closing ones.
void TRequirementSheet::Prepare() {
  const int stored = IsConstraintReport() ? 4 : noFields;
  scaleRequire.clear();
  for (int k = 0; k < stored; ++k) {
    // Field 0, the row number, is kept even when it is blank in every row, so the reduced sheet
    // has at least one column.
    bool any = k == 0;
    for (const TRequireRow& row : rows)
      if (!strTrim(row.Require[k]).isEmpty()) any = true;
    if (any) scaleRequire << k;
  }
  noFieldsReduced = int(scaleRequire.size());
  // getReqFields sizes its lists by noFields, so the constraint report borrows the value 4 for the
  // call. The sheet's own value is put back straight after.
  const int saved = noFields;
  if (IsConstraintReport()) noFields = 4;
  getReqFields();
  noFields = saved;
  ReduceHeading.clear();
  // With no rows only field 0 would count as used, so an empty sheet shows its full set of
  // headings instead.
  if (rows.isEmpty()) {
    ReduceHeading = RequireHeading;
  } else {
    for (int k : scaleRequire) ReduceHeading << RequireHeading.value(k);
    // From index stored on come the four closing headings: Result, Remarks, Comment and the
    // constraint column.
    ReduceHeading << RequireHeading.mid(stored);
  }
  for (TRequireRow& row : rows) {
    row.RequireRemarksMessage.clear();
    // The constraint report keeps its results, since they are its content and not the outcome of a
    // test on this sheet.
    if (!IsConstraintReport()) row.RequireResult = Achieved;
    for (int k = 0; k < stored; ++k) row.Require[k] = strTrim(row.Require[k]);
  }
}

// Has to run before a row is tested. dataInCorrectSet is shared by the whole sheet, so fields left
// from the row before would be named in this row's remark, and FirstFailure takes a remark only
// while the result is open.
void TRequirementSheet::ClearFieldChecks(int No) {
  yerIn = true;
  dataInCorrectSet.clear();
  Row(No).RequireResult = Achieved;
}

// Notes a further faulty field, but only on a row already marked DataIncorrect. The set holds a
// field once however often it fails.
void TRequirementSheet::updateMessage(int ARow, int AField) {
  if (Row(ARow).RequireResult == DataIncorrect) dataInCorrectSet.insert(AField);
}

// Lists the fields noted by updateMessage, by their headings, so getReqFields must have filled
// RequireHeading. With fields 3 and 5 noted on the rooms sheet it counts 2 and names Room Code and
// Periods Unavailable.
QString TRequirementSheet::createResultMessage() const {
  QStringList names;
  for (int field : dataInCorrectSet)
    if (field >= 1 && field < noFields && field <= 255) names << RequireHeading.value(field);
  // Tested after the range filter: a set holding only field 0, say, adds no text at all.
  if (names.isEmpty()) return {};
  QString text = " There's " + QString::number(names.size()) + " other incorrect data field(s) with the name(s)";
  for (const QString& name : names) text += " " + name + " ";
  return text;
}

// The first fault sets the remark and later ones are only noted. If field 3 fails and then field
// 5, the remark is that of field 3 and the set holds 5, which is why createResultMessage speaks of
// "other" fields.
void TRequirementSheet::FirstFailure(int ARow, int AField, const QString& ARemark, bool ADataNotCompletedOpen) {
  TRequireRow& row = Row(ARow);
  // With ADataNotCompletedOpen a row marked DataNotCompleted can still become DataIncorrect and
  // its remark is replaced. Without it, such a row stays as it is, and updateMessage notes nothing
  // for it.
  if (row.RequireResult == Achieved || (ADataNotCompletedOpen && row.RequireResult == DataNotCompleted)) {
    row.RequireResult = DataIncorrect;
    row.RequireRemarksMessage = ARemark;
  } else {
    updateMessage(ARow, AField);
  }
}

// The last call wins, whatever the row held before. The field number is ignored, so the field does
// not appear in the list of further faults.
void TRequirementSheet::Overwrite(int ARow, int, const QString& ARemark) {
  Row(ARow).RequireResult = DataIncorrect;
  Row(ARow).RequireRemarksMessage = ARemark;
}

// Belongs after the row's last check, as it reads the final result and the noted fields. The
// user's comment can turn the result into Approved or Alternative Used; the remark then stays
// without the list of further fields.
void TRequirementSheet::CloseRow(int ARow, bool AFieldList) {
  TRequireRow& row = Row(ARow);
  // Approval applies only to a row that failed something, whereas Alternative Used below can also
  // replace Achieved. On a failed row whose comment has both words, Approved wins.
  if (row.RequireResult != Achieved && StartApproved(row.RequireCommentMessage)) {
    row.RequireResult = Approved;
  } else if (StartAlternativeUsed(row.RequireCommentMessage, row.Code())) {
    row.RequireResult = AlternativeUsed;
  } else if (AFieldList) {
    row.RequireRemarksMessage += createResultMessage();
  }
}

// With notConstraintReport false, only rows that carry a constraint number are tested.
bool TRequirementSheet::Skipped(int ARow, bool notConstraintReport) const {
  return !notConstraintReport && TrimBlanks(Row(ARow).RequireConstraintNoMessage).isEmpty();
}

// Rows are numbered from 1. A skipped row keeps the result and remark it had. ATest gets a
// reference into the row list, so it must not add or remove rows, and it has to call CloseRow
// itself if the comment is to count.
void TRequirementSheet::TestRows(bool notConstraintReport, const std::function<void(int, TRequireRow&)>& ATest) {
  const TLookupIndexScope lookups;  // no edit happens while the rows are tested
  for (int j = 1; j <= NoRequire(); ++j) {
    if (Skipped(j, notConstraintReport)) continue;
    ClearFieldChecks(j);
    ATest(j, Row(j));
  }
}

// Sets both values whatever the row held; unlike FirstFailure it does not look for an earlier
// fault.
void TRequirementSheet::SetResult(int ARow, TResultTypes AResult, const QString& ARemark) {
  Row(ARow).RequireResult = AResult;
  Row(ARow).RequireRemarksMessage = ARemark;
}

QString FixFirst(const QString& ARemark) { return ARemark + QStringLiteral(" Fix before other fields can be tested."); }

// The letters may stand anywhere in the comment, but their case must match: "see App. 2" counts
// and "approved" does not.
bool StartApproved(const QString& text) { return TrimBlanks(text).contains(QLatin1String("App")); }

// The comment alone is not enough: the code must hold a slash too, as in "3.0012/".
bool StartAlternativeUsed(const QString& text, const QString& code) {
  return code.contains('/') && TrimBlanks(text).contains(QLatin1String("Alt"));
}

// Matches a list that shows at most three items: a count of 3 gives "They are", a count of 4 "The
// first 3 are".
QString ListLeadIn(int ACount) { return ACount < 4 ? QStringLiteral("They are ") : QStringLiteral("The first 3 are "); }

// Codes --------------------------------------------------------------------------------------------

QString codeGenerate(int fileNo, int No) {
  // The cap keeps the number part to four digits: sheet 12 and number 5 give "12.0005". Every
  // number above 9999 gives the same code as 9999, so codes are unique only up to there.
  const int n = qMin(No, 9999);
  return QString::number(fileNo) + "." + QString::number(n).rightJustified(4, '0');
}

// The text between the first dot and the first "/" or "!" after it, so "3.0012/1" gives "0012". It
// stays text, with its leading zeros, and is empty when the code has no dot.
QString CodeNumberPart(const QString& ACode) {
  const int dot = int(ACode.indexOf('.'));
  QString part = dot >= 0 ? ACode.mid(dot + 1) : QString();
  const int slash = int(part.indexOf('/'));
  if (slash >= 0) part = part.left(slash);
  const int bang = int(part.indexOf('!'));
  if (bang >= 0) part = part.left(bang);
  return part;
}

int findHighestCodeNo(const TRequirementSheet& ASheet) {
  int highest = 0;
  for (const TRequireRow& row : ASheet.rows) {
    const QString code = row.Code();
    if (code.isEmpty()) continue;
    const int dot = int(code.indexOf('.'));
    // Without a dot the index is -1 and mid starts at 0, so the whole code is read as the number
    // part; CodeNumberPart gives an empty text there.
    QString part = code.mid(dot + 1);
    // A "/" or "!" counts from the second character of the number part on.
    const int slash = int(part.indexOf('/', 1));
    if (slash >= 1) {
      part = part.left(slash);
    } else {
      const int bang = int(part.indexOf('!', 1));
      if (bang >= 1) part = part.left(bang);
    }
    // Parts that are not plain digits are passed over. More than six characters count as 9999
    // without a conversion, so a long run of digits cannot overflow.
    if (IsWholeNumber(part)) highest = qMax(highest, part.size() > 6 ? 9999 : part.toInt());
  }
  // Held at 9998 so that the next number is at most 9999, the largest codeGenerate can write. A
  // sheet without a readable code gives 0, which makes the next number 1.
  return highest >= 9999 ? 9998 : highest;
}

// Field sets ---------------------------------------------------------------------------------------

std::set<int> getTheSet(int fileNo) {
  // Adds from to to, both included, to its own copy of the set: range({1}, 3, 7) is 1, 3, 4, 5, 6,
  // 7. Field 2, the priority, is in none of the sets.
  auto range = [](std::set<int> s, int from, int to) {
    for (int k = from; k <= to; ++k) s.insert(k);
    return s;
  };
  switch (fileNo) {
    case 1: return range({}, 1, 13);
    case 2:
    case 5:
    case 9: return range({1}, 3, 7);
    case 3: return range({1, 11, 12, 14, 15}, 3, 8);
    case 4: return {1, 3, 5, 6};
    case 6: return {1, 3, 4, 6, 7};
    case 7: return range({1, 3, 4}, 10, 12);
    case 8: return {1, 3, 4, 9, 10};
    case 10:
    case 11: return range({1}, 3, 9);
    case 12: return {1, 3, 4};
    case 13: return range({1}, 3, 8);
    case 14: return {1, 3, 4, 5, 7, 8};
    case 15:
    case 16: return range({1}, 3, 6);
    case 17: return range({1}, 3, 14);
    default: return {};
  }
}

// The fields from 1 up that getTheSet does not name, apart from field 2. For the rooms sheet with
// 9 fields the set there is 1 and 3 to 7, which leaves field 8, Max. Load. For an unknown number
// every field but 0 and 2 is returned.
std::set<int> notInTheSet(int fileNo, int noFields) {
  const std::set<int> data = getTheSet(fileNo);
  std::set<int> user;
  for (int k = 1; k < noFields; ++k)
    if (k != 2 && !data.count(k)) user.insert(k);
  return user;
}

int NumberOfRoomsInParentheses(const QString& text) {
  const int open = int(text.indexOf('('));
  const int close = int(text.indexOf(')'));
  // At least one character is needed between the first "(" and the first ")": "()" has them at 0
  // and 1 and gives -1, while "(12)" gives 12. The result 0 is a real number, from "(0)".
  if (open < 0 || close < open + 2) return -1;
  const QString between = text.mid(open + 1, close - open - 1);
  // Nine digits always fit an int, so the conversion cannot overflow.
  return IsWholeNumber(between) && between.size() <= 9 ? between.toInt() : -1;
}

// Compares the digits with the first dot taken out, so "1.25" is read as 125 and loadValue must be
// on that scale. Text that is no number also returns false, so only AFault tells it from a
// matching load; a caller that passes null cannot see the difference.
bool loadWrong(const QString& text, int loadValue, bool* AFault) {
  QString digits = text;
  const int dot = int(digits.indexOf('.'));
  if (dot >= 0) digits.remove(dot, 1);
  int value = 0;
  if (!Str::TryStrToInt(digits, value)) {
    if (AFault) *AFault = true;
    return false;
  }
  if (AFault) *AFault = false;
  return value != loadValue;
}
