#include "files/xml/options/read_so_control.h"

#include <QFileInfo>
#include <QSet>

#include "core/messages.h"
#include "core/progress.h"
#include "files/xml/options/options_mapper.h"
#include "files/xml/timetable/read_td_control.h"
#include "timetable/model/student_file_td.h"
#include "timetable/model/student_td.h"

bool GlobalDuplicateStudentCodes = false;

namespace {

bool IsPresentV9(TStudentFileTD* file) {
  return file && file->fFilePresent && file->GetFileNamePresent().endsWith(QLatin1String(".sof9"), Qt::CaseInsensitive);
}

// Reads one file; the codes met so far tell duplicates apart.
bool ReadOne(TStudentFileTD* file, QSet<QString>& codes) {
  try {
    TReadTDControl::ReadGridLines(file);
    TSODataModelMapper mapper;
    mapper.Open(file->GetFileNamePresent());
    const OptionsXML::IXMLSettings settings = mapper.GetStudentOptionsDataModel().Get_Settings();
    file->SetStudentSpareField1(settings.Get_StudentSpareField1Name());
    file->SetStudentSpareField2(settings.Get_StudentSpareField2Name());
    file->SetStudentSpareField3(settings.Get_StudentSpareField3Name());
    const auto& family = mapper.GetStudentMapper();
    for (const QString& key : family.fKeyList) {
      const QString code = family.Items(key).Get_StudentCode();
      if (code.isEmpty()) continue;
      if (codes.contains(code)) GlobalDuplicateStudentCodes = true;
      codes.insert(code);
    }
    TReadTDControl::ReadStudentFile(file);
    return true;
  } catch (...) {
    ShowInfo("An error occurred when opening " + file->GetFileNamePresent());
    return false;
  }
}

}  // namespace

bool TReadSOControl::ReadStudentV9Files() {
  GlobalDuplicateStudentCodes = false;
  if (!StudentFileTDList) return false;
  bool result = true;
  QSet<QString> codes;
  for (TStudentFileTD* file : StudentFileTDList->Records()) {
    if (!IsPresentV9(file)) continue;
    result = ReadOne(file, codes) && result;
    Progress().PBarPosUp();
  }
  return result;
}

bool TReadSOControl::ReadStudentV9File(TStudentFileTD* studentFile) {
  if (!IsPresentV9(studentFile)) return false;
  QSet<QString> codes;
  if (StudentTDList)
    for (TStudentTD* st : StudentTDList->Records())
      if (!st->GetCode().isEmpty() && st->fFileName != studentFile->fFileName) codes.insert(st->GetCode());
  const bool result = ReadOne(studentFile, codes);
  if (StudentTDList) StudentTDList->OrderNoUpdate();
  return result;
}
