/*
 * Builds one flat table of option grid rows from either of two sources: the "SGridDev" table of
 * the selected student file, or the open options comparison file. Both fill the same columns, so a
 * caller can treat the results alike. A source that is not available gives an empty table, never a
 * null pointer.
 */
#include "files/version8/compare_grids_so.h"

#include <QStringList>
#include <QVariant>
#include <algorithm>
#include <optional>

#include "files/version8/compare_file.h"
#include "files/version8/files_ado.h"
#include "files/xml/options/options_mapper.h"
#include "platform/client_data_set.h"
#include "timetable/model/student_file_td.h"

using namespace OptionsXML;

namespace {

// The order matters: records from the options file are appended by position, so a column moved
// here must move there too.
QList<TCDSField> GridFields() {
  const auto text = [](const char* AName, int ASize) { return TCDSField{AName, TCDSFieldType::Text, ASize}; };
  const auto integer = [](const char* AName) { return TCDSField{AName, TCDSFieldType::Integer, 0}; };
  return {text("Option Name", 100), text("Option Code", 80), text("BOS Code", 80), integer("Line No"),
          integer("Lesson No"),     text("Class Code", 80),  text("Roll Class Code", 80),
          text("Teacher Code", 80), text("Room Code", 80),   integer("Periods")};
}

// The "SGridDev" table of the student file selected in the timetable, by line, option and lesson; no rows
// when the file or the table cannot be read.
void ReadGridsFromV8File(TClientDataSet& ATable) {
  TStudentFileTD* studentFile = TheStudentFileTDObj();
  if (!studentFile) return;
  const QString path = studentFile->GetFileNamePresent();
  if (path.isEmpty() || !ADOConnectFile(path, adoTemp)) return;
  if (ADOConnectTable(QStringLiteral("SGridDev"))) {
    if (ADOTable->RecordCount() > 0) ADOTable->SetSort(QStringLiteral("[Line No] ASC, [Option No] ASC, [Lesson No] ASC"));
    for (ADOTable->First(); !ADOTable->Eof(); ADOTable->Next()) {
      ATable.Append();
      // A number column the table lacks is skipped and its field left unset.
      for (const char* field : {"Line No", "Lesson No", "Periods"})
        if (ADOTable->HasField(field)) ATable.SetFieldValue(field, ADOTable->FieldValue(field));
      for (const char* field : {"Option Name", "Option Code", "Class Code", "Roll Class Code", "Teacher Code",
                                "Room Code"})
        ATable.SetFieldValue(field, ADOStringRead(field));
    }
  }
  ADOCloseConnection();
  // Rows are read by line, option and lesson, but the finished table is ordered by lesson and then
  // line.
  ATable.SetIndexFieldNames(QStringLiteral("Lesson No;Line No"));
}

}  // namespace

std::unique_ptr<TClientDataSet> ReadGridsFromTTDV(bool AIfV9OrV8) {
  auto table = std::make_unique<TClientDataSet>(GridFields());
  if (!AIfV9OrV8) {
    ReadGridsFromV8File(*table);
    return table;
  }
  // The options file must already be open as the comparison file; it is neither opened nor closed
  // here.
  TSODataModelMapper* file = CompareFileSO();
  if (!file) return table;
  auto& options = file->GetOptionMapper();
  auto& subjects = file->GetSubjectMapper();
  auto& lines = file->GetLineMapper();
  // Consecutive classes of one line number form a run: none writes fewer periods than the run's first.
  std::optional<int> runLine;
  // Needed because an empty runLine also stands for a class without a line. Without this flag,
  // such a class coming first would seem to continue a run and its periods would not be recorded.
  bool first = true;
  int runPeriods = 0;
  file->GetClassMapper().ForEachItem([&](const IXMLClasses_Class& c) {
    const IXMLOptions_Option option = options.Value(c.Get_OptionID());
    const IXMLSubjects_Subject subject =
        option.IsNull() ? IXMLSubjects_Subject() : subjects.Value(option.Get_SubjectID());
    const IXMLLines_Line line = lines.Value(c.Get_LineID());
    const std::optional<int> lineNo = line.IsNull() ? std::nullopt : std::optional<int>(line.Get_LineNo());
    int periods = c.Get_NoPeriods();
    // For classes of one line with 4, 2 and 5 periods the rows get 4, 4 and 5. The floor stays at
    // the first class's 4 and does not rise to 5. A line that returns after another one starts a
    // new run.
    if (first || lineNo != runLine) {
      runLine = lineNo;
      runPeriods = periods;
      first = false;
    } else {
      periods = std::max(periods, runPeriods);
    }
    const bool hasSubject = !subject.IsNull();
    // A class whose option or subject is missing still gets a row, with empty names and codes. A
    // missing line gives a null line number rather than 0.
    table->AppendRecord({hasSubject ? subject.Get_SubjectName() : QString(),
                         hasSubject ? subject.Get_SubjectCode() : QString(),
                         hasSubject ? subject.Get_BOSCode() : QString(),
                         lineNo ? QVariant(*lineNo) : QVariant(), c.Get_LessonNo(), c.Get_ClassCode(),
                         c.Get_RollClassCode(), c.Get_TeacherCode(), c.Get_RoomCode(), periods});
  });
  return table;
}
