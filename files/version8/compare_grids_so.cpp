#include "files/version8/compare_grids_so.h"

#include <QStringList>
#include <QVariant>
#include <algorithm>
#include <optional>

#include "files/version8/compare_file.h"
#include "files/xml/options/options_mapper.h"
#include "platform/client_data_set.h"

using namespace OptionsXML;

std::unique_ptr<TClientDataSet> ReadGridsFromTTDV(bool AIfV9OrV8) {
  auto table = std::make_unique<TClientDataSet>(
      QStringList{"Option Name", "Option Code", "BOS Code", "Line No", "Lesson No", "Class Code", "Roll Class Code",
                  "Teacher Code", "Room Code", "Periods"});
  TSODataModelMapper* file = AIfV9OrV8 ? CompareFileSO() : nullptr;  // version-8 files are not read yet
  if (!file) return table;
  auto& options = file->GetOptionMapper();
  auto& subjects = file->GetSubjectMapper();
  auto& lines = file->GetLineMapper();
  // Consecutive classes of one line number form a run: none writes fewer periods than the run's first.
  std::optional<int> runLine;
  bool first = true;
  int runPeriods = 0;
  file->GetClassMapper().ForEachItem([&](const IXMLClasses_Class& c) {
    const IXMLOptions_Option option = options.Value(c.Get_OptionID());
    const IXMLSubjects_Subject subject =
        option.IsNull() ? IXMLSubjects_Subject() : subjects.Value(option.Get_SubjectID());
    const IXMLLines_Line line = lines.Value(c.Get_LineID());
    const std::optional<int> lineNo = line.IsNull() ? std::nullopt : std::optional<int>(line.Get_LineNo());
    int periods = c.Get_NoPeriods();
    if (first || lineNo != runLine) {
      runLine = lineNo;
      runPeriods = periods;
      first = false;
    } else {
      periods = std::max(periods, runPeriods);
    }
    const bool hasSubject = !subject.IsNull();
    table->AppendRecord({hasSubject ? subject.Get_SubjectName() : QString(),
                         hasSubject ? subject.Get_SubjectCode() : QString(),
                         hasSubject ? subject.Get_BOSCode() : QString(),
                         lineNo ? QVariant(*lineNo) : QVariant(), c.Get_LessonNo(), c.Get_ClassCode(),
                         c.Get_RollClassCode(), c.Get_TeacherCode(), c.Get_RoomCode(), periods});
  });
  return table;
}
