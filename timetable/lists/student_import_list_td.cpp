/*
 * Reads the grid classes of the current student file and previews which of them can be imported
 * into the timetable, filling ImportRec alongside the grid. The first pass copies each table row
 * into ImportRec and totals the blocks and periods every roll class would gain; the second judges
 * the records against those totals. Row r of the grid, ImportRec[r], rollClassOf[r] and
 * recorded[r] describe the same record, counted from 1. The early exits after the grid is cleared
 * go through NothingToImport, so no records of a former preview stay behind.
 */
#include "timetable/lists/student_import_list_td.h"

#include <QFileInfo>
#include <QSet>
#include <vector>

#include "core/grid_utils.h"
#include "core/messages.h"
#include "files/version8/compare_file.h"
#include "files/version8/compare_grids_so.h"
#include "files/xml/xml_errors.h"
#include "options/model/line_so.h"
#include "platform/client_data_set.h"
#include "platform/grid/adv_string_grid.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/methods_predicates_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/student_file_td.h"
#include "timetable/screens/ti_student_files_unit.h"
#include "ui/grid/a_string_grid_form_unit.h"

namespace {

// The highest number of blocks a roll class may reach; reaching it exactly is allowed, so 84
// recorded and 1 gained passes while 84 and 2 is refused.
constexpr int kBlockLimit = 85;

// Trims before cutting, so leading blanks do not use up the width.
QString Text(const TClientDataSet& ATable, const char* AField, int AWidth) {
  return ATable.FieldValue(QLatin1String(AField)).toString().trimmed().left(AWidth);
}

// A field that does not convert to a number gives 0, which for the periods ends in the "Nil
// periods required" refusal.
int Integer(const TClientDataSet& ATable, const char* AField) {
  bool ok = false;
  const int value = ATable.FieldValue(QLatin1String(AField)).toInt(&ok);
  return ok ? value : 0;
}

// The whole text must equal the placeholder; a code that merely contains asterisks is kept.
QString Unless(const QString& AValue, const char* APlaceholder) {
  return AValue == QLatin1String(APlaceholder) ? QString() : AValue;
}

// The line's place among the file's included lines.
int LineNoIncluded(TStudentFileTD* AFile, int ALineNo) {
  if (ALineNo <= 1) return ALineNo;
  int excluded = 0;
  for (TLineSO* line : AFile->_ListLines)
    if (line->GetOrderNo() < ALineNo && !line->GetIncluded()) ++excluded;
  return ALineNo - excluded;
}

// A line number the file does not hold counts as not included.
bool LineIncluded(TStudentFileTD* AFile, int ALineNo) {
  const TLineSO* line = AFile->LineObjFromLineNo(ALineNo);
  return line && line->GetIncluded();
}

// Nothing to import: no records left from an earlier preview, and the Import button off.
void NothingToImport(TAdvStringGrid* asg, const QString& AText) {
  // An empty text leaves the grid as the caller cleared it, for the case where the reader has
  // already reported the failure.
  if (!AText.isEmpty()) sgNilData(asg, AText);
  ImportRec.clear();
  if (asg == GetAsg()) CheckImportStatus();
}

}  // namespace

// The extension is compared without regard to case. Only an EXMLError is turned into a message and
// a null result here; any other exception passes to the caller.
std::unique_ptr<TClientDataSet> GridClassesOfFile(const QString& AName) {
  try {
    if (QFileInfo(AName).suffix().compare(QLatin1String("sof9"), Qt::CaseInsensitive) == 0) {
      if (!OpenXmlCompareFile(AName, false)) return nullptr;
      return ReadGridsFromTTDV(true);
    }
    return ReadGridsFromTTDV(false);
  } catch (const EXMLError& error) {
    ShowError("The file " + AName + " could not be read: " + error.Message());
    return nullptr;
  }
}

void ListTIStudentFilesImport(TAdvStringGrid* asg) {
  if (!asg) return;
  sgClear(asg);
  TStudentFileTD* file = TheStudentFileTDObj();
  if (!file) return NothingToImport(asg, QStringLiteral("No student files have been linked."));
  const QString name = file->GetFileNamePresent();
  if (!QFileInfo::exists(name)) return NothingToImport(asg, "File " + name + " is not available.");
  // Declared before the table is read, so the comparison file is closed on every way out below,
  // and only after the table itself has been released.
  TCompareFileGuard closeFile;
  const std::unique_ptr<TClientDataSet> grids = GridClassesOfFile(name);
  if (!grids) return NothingToImport(asg, QString());
  if (grids->RecordCount() == 0) return NothingToImport(asg, "File " + name + " has no grid classes to import.");
  sgGridHeadings({"No", "Record Import Status", "Line No", "Line Name", "Option Code", "Option Name", "BOS Code",
                  "Class Code", "Roll Class", "Teacher", "Room", "Periods", "Current Roll Class Status"},
                 asg);
  // Two spare entries let the records be indexed from 1 to n like the grid rows; entry 0 holds no
  // record.
  const int n = grids->RecordCount();
  ImportRec.resize(size_t(n) + 2);
  TRollClassTDList* rollClasses = RollClassList();
  // The totals are indexed by the roll class's order number, hence the room beyond the plain
  // count.
  const size_t tableSize = size_t(rollClasses ? rollClasses->Count() : 0) + 2;
  std::vector<int> periodsOfLine(tableSize), periodsTotal(tableSize), blocksTotal(tableSize);
  std::vector<TRollClassTD*> rollClassOf(size_t(n) + 2, nullptr);
  std::vector<bool> recorded(size_t(n) + 2, false);
  QSet<QString> classCodes, linesMet, countedForLine;

  // First pass: the records, and the blocks and periods each roll class would gain.
  int r = 0;
  for (grids->First(); !grids->Eof(); grids->Next()) {
    ++r;
    sgRowCountCheck(asg, r);
    asg->SetCells(0, r, QString::number(r));
    TImportRec& rec = ImportRec[size_t(r)];
    rec.OptionCode = Text(*grids, "Option Code", 22);
    rec.ClassCode = Text(*grids, "Class Code", 22);
    rec.RollClass = Unless(Text(*grids, "Roll Class Code", 22), "*****");
    rec.TeacherCode = Unless(Text(*grids, "Teacher Code", 22), "***");
    rec.RoomCode = Unless(Text(*grids, "Room Code", 22), "****");
    rec.BOSCode = Text(*grids, "BOS Code", 22);
    rec.OptionName = Text(*grids, "Option Name", 80);
    rec.LineNo = Integer(*grids, "Line No");
    const TLineSO* line = file->LineObjFromLineNo(rec.LineNo);
    rec.LineName = line ? line->GetName().left(80) : QString();
    rec.LineNoIncluded = LineNoIncluded(file, rec.LineNo);
    rec.Periods = Integer(*grids, "Periods");
    rec.LineSelected = line != nullptr;
    const QString codeKey = rec.ClassCode.toLower();
    // Codes are compared in lower case, so "ma1" after "MA1" is a repeat; the first occurrence
    // keeps the unique mark.
    rec.ClassCodeUnique = !classCodes.contains(codeKey);
    classCodes.insert(codeKey);
    TRollClassTD* rollClass =
        rollClasses && !rec.RollClass.isEmpty() ? rollClasses->ItemFromCode(rec.RollClass) : nullptr;
    rollClassOf[size_t(r)] = rollClass;
    // Without a roll class there is nothing to total; the second pass refuses the record by its
    // null entry in rollClassOf.
    if (!rollClass) continue;
    rec.BlockNo = rollClass->GetBlocks() + rec.LineNoIncluded;
    const auto* className = static_cast<TClassNameTD*>(
        ClassNameList() ? ClassNameList()->ObjectFromCodeCaseSensitive(rec.ClassCode) : nullptr);
    // A roll class without blocks never counts a class as already recorded.
    recorded[size_t(r)] =
        rollClass->GetBlocks() >= 1 && className && IfClassNameinRollClass(className, rollClass);
    // These records add nothing to the totals, yet the second pass still judges them, so a
    // repeated code can be reported as ok to import.
    if (!LineIncluded(file, rec.LineNo) || recorded[size_t(r)] || !rec.ClassCodeUnique) continue;
    const QString lineKey = "," + QString::number(rec.LineNo) + ",";
    // The first meeting with a line number restarts the per-line figures, so a roll class can gain
    // a block again on the new line.
    if (!linesMet.contains(lineKey)) {
      countedForLine.clear();
      std::fill(periodsOfLine.begin(), periodsOfLine.end(), 0);
      linesMet.insert(lineKey);
    }
    // Within a line, only the first counted record of a roll class adds a block and its periods.
    if (countedForLine.contains(rollClass->GetCode())) continue;
    const size_t k = size_t(rollClass->GetOrderNo());
    // Keeps an order number beyond the tables from writing outside them; such a roll class is
    // judged with no gains.
    if (k >= tableSize) continue;
    periodsOfLine[k] += rec.Periods;
    periodsTotal[k] += periodsOfLine[k];
    blocksTotal[k] += 1;
    countedForLine.insert(rollClass->GetCode());
  }

  // Second pass: the verdict of each record.
  const int cycle = PeriodList() ? PeriodList()->Count() : 0;
  for (r = 1; r <= n; ++r) {
    TImportRec& rec = ImportRec[size_t(r)];
    bool importable = true;
    asg->SetCells(0, r, QString::number(r));
    asg->SetCells(2, r, QString::number(rec.LineNo));
    // Being held by the file is not enough, the line must also be included. This refusal shows in
    // the line column and leaves the status free for another reason.
    if (!rec.LineSelected || !LineIncluded(file, rec.LineNo)) {
      asg->SetCells(2, r, QString::number(rec.LineNo) + " - not selected");
      importable = false;
    }
    const QString cells[] = {rec.LineName,  rec.OptionCode, rec.OptionName,  rec.BOSCode,
                             rec.ClassCode, rec.RollClass,  rec.TeacherCode, rec.RoomCode};
    for (int c = 0; c < 8; ++c) asg->SetCells(3 + c, r, cells[c]);
    asg->SetCells(11, r, QString::number(rec.Periods));
    const TRollClassTD* rollClass = rollClassOf[size_t(r)];
    const size_t k = rollClass ? size_t(rollClass->GetOrderNo()) : 0;
    const int gained = rollClass && k < tableSize ? blocksTotal[k] : 0;
    const int periodsGained = rollClass && k < tableSize ? periodsTotal[k] : 0;
    QString status;
    // The first reason that applies is the one shown. The missing roll class has to be tested
    // first, because the later branches read from it.
    if (!rollClass)
      status = QStringLiteral("Roll Class not recorded");
    else if (rec.Periods == 0)
      status = QStringLiteral("Nil periods required. Specify number of periods in student file.");
    else if (gained + rollClass->GetBlocks() > kBlockLimit)
      status = "Roll Class " + rec.RollClass + " will exceed block limit: " + QString::number(kBlockLimit);
    else if (periodsGained + rollClass->GetPeriods() > cycle)
      status = "Roll Class " + rec.RollClass + " will exceed period cycle limit: " + QString::number(cycle);
    else if (rollClass->GetBlocks() > 0 && recorded[size_t(r)])
      status = QStringLiteral("Class in student file already recorded in roll class.");
    // A null roll class has already set a status, so the current groups and periods are read only
    // from one that exists. A record refused for its line alone keeps an empty status.
    if (!status.isEmpty())
      importable = false;
    else if (importable)
      status = rollClass->GetBlocks() > 0 ? "Groups: " + QString::number(rollClass->GetBlocks()) +
                                                "; Total Periods: " + QString::number(rollClass->GetPeriods())
                                          : QStringLiteral("No class information");
    asg->SetCells(12, r, status);
    asg->SetCells(1, r, importable ? QStringLiteral("ok to import") : QStringLiteral("Not to be imported"));
    rec.Import = importable;
  }
  sgFixedColsRowsColor(asg, 1, 1);
  sgRowCount(asg, n);
  sgSizeColumns(false, asg, 0);
  // The import status is checked only when the filled grid is the one GetAsg returns, and after
  // every Import flag has been set.
  if (asg == GetAsg()) CheckImportStatus();
}
