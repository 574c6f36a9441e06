#include "files/version8/read_so_v8.h"

#include <QFileInfo>

#include "core/messages.h"
#include "core/project.h"
#include "files/xml/options/options_mapper.h"
#include "options/model/class_so.h"
#include "options/model/line_so.h"
#include "options/model/methods_so.h"
#include "options/model/option_so.h"
#include "options/model/student_file_so.h"
#include "options/model/student_so.h"

bool PrerequisitesRead = false;

namespace {

QString WithoutFolder(const QString& path) { return QFileInfo(path).fileName(); }
bool IsVersion8(const QString& path) { return path.endsWith(QLatin1String(".sofx"), Qt::CaseInsensitive); }

// The linked prerequisite files that exist, in list order.
QList<TStudentFileSO*> LinkedPrerequisiteFiles() {
  QList<TStudentFileSO*> files;
  if (!StudentFileSOList) return files;
  for (int i = 0; i < StudentFileSOList->Count(); ++i) {
    TStudentFileSO* f = StudentFileSOList->File(i);
    if (f->fTypeOf == QLatin1String("P") && f->GetFileExists()) files << f;
  }
  return files;
}

void NoteVersion8Skipped(const QString& path) {
  slNotesAdd("The prerequisite file " + path + " is a Version 8 file and was not read.");
}

}  // namespace

void AddClassSOV8(const QString& AOptionRwGuid, const QString& AOptionRWCode, const QString& AClassCode,
                  const QString& /*ASameClassGuid*/, bool ALock, int AMaximumClassSize, int ATagLevel,
                  int /*ALineTagNo*/, int ALessonNo, int ASubGridNo, int ANoPeriods, int ALineNo,
                  const QString& ASuffix, const QString& AGuid, const QString& ARoomCode,
                  const QString& ATeacherCode, const QString& ARollClassCode, const QString& AClassName) {
  if (!ClassSOList || !OptionRwSOList || !OptionGrSOList) return;
  TLineSO* line = LineObjectFromOrderNo(ALineNo);
  if (!line) return;
  auto* option = static_cast<TOptionRwSO*>(OptionRwSOList->ObjectFromGuid(AOptionRwGuid));
  if (!option) option = static_cast<TOptionRwSO*>(OptionRwSOList->ObjectFromCode(AOptionRWCode));
  if (!option) return;
  TOptionGrSO* group = OptionGrSOList->OptnGrObjFromOptnRwObjSubGridAndNoLessonNo(option, ASubGridNo, ALessonNo);
  if (!group && ALessonNo > 1) {
    TOptionGrSO* first = OptionGrSOList->OptnGrObjFromOptnRwObjSubGridAndNoLessonNo(option, ASubGridNo, 1);
    if (first) group = OptionGrSOList->InsertToList(first->GetOptionSb(), first->GetOrderNo(), ALessonNo);
  }
  if (!group) return;
  const QString name = AClassName.isEmpty() ? AClassCode : AClassName;
  auto* c = new TClassSO(name, AClassCode, ARollClassCode, ATeacherCode, ARoomCode, AGuid, QString(), ASuffix, group,
                         line, line->GetLineTag(), ANoPeriods, ASubGridNo, ALessonNo, ATagLevel, AMaximumClassSize,
                         ALock);
  ClassSOList->Add(c);
  if (line->HasListClasses()) line->AddToListClasses(c);
}

void AddPreferenceNAV8(const QString& AClassGuid, const QString& AStudentCode, const QString& AOptionRwCode,
                       int ALessonNo, int ALineNo, int ASubGridNo, const QString& /*AGuid*/,
                       const QString& AClassCode) {
  if (!StudentSOList || !ClassSOList) return;
  auto* student = static_cast<TStudentSO*>(StudentSOList->ObjectFromCode(AStudentCode));
  if (!student) return;
  auto* c = static_cast<TClassSO*>(ClassSOList->ObjectFromGuid(AClassGuid));
  if (!c && OptionSbSOList) {
    TOptionSbSO* sub = OptionSbSOList->OptnSbObjFromOptnRwCodeAndSubGridNo(AOptionRwCode, ASubGridNo);
    if (sub && student->IfOptionSbNominated(sub, true))
      if (TLineSO* line = LineObjectFromOrderNo(ALineNo))
        c = ClassSOObjectFromClassCodeLineAndLessonNo(AClassCode, line, ALessonNo);
  }
  if (c) student->ListClassesNotToBeAssigned().Add(c);
}

void PrerequisitesUpdate(bool Apply) {
  if (!Apply || !PrerequisiteFileList || !OptionSbSOList) return;
  const QString fileName = WithoutFolder(Project ? Project->GetFileSO() : QString());
  if (PrerequisiteFileList->Count() == 0) {
    auto* file = new TPrerequisiteFile(fileName);
    for (int i = 0; i < OptionSbSOList->Count(); ++i) {
      TOptionSbSO* sub = OptionSbSOList->OptionSb(i);
      file->ListOptionSbPrereq().Add(new TOptionSbPrereq(sub, QString(), QString(), sub->GetGuid(), fileName));
    }
    PrerequisiteFileList->Add(file);
  } else {
    TPrerequisiteFile* own = PrerequisiteFileList->Items(0);
    for (int i = 0; i < OptionSbSOList->Count(); ++i) {
      TOptionSbSO* sub = OptionSbSOList->OptionSb(i);
      if (!own->OptionSbPrereqFromOptionCodeAndFileName(sub->GetCode(), fileName))
        own->ListOptionSbPrereq().Add(new TOptionSbPrereq(sub, QString(), QString(), sub->GetGuid(), fileName));
    }
  }
  if (StudentFileSOList && StudentFileSOList->NoPrereqFiles() > 0) {
    ReadPrerequisiteFileOptionNames();
    ReadPrerequisiteLinkedFilesOptionsAssigned();
  }
  OptionSbSOList->SetChanged(false);
}

void ReadPrerequisiteFileOptionNames() {
  if (!PrerequisiteFileList) return;
  for (TStudentFileSO* f : LinkedPrerequisiteFiles()) {
    if (IsVersion8(f->fFileName)) {
      NoteVersion8Skipped(f->fFileName);
      continue;
    }
    const QString name = WithoutFolder(f->fFileName);
    if (PrerequisiteFileList->PrerequisiteFileObjFromFilename(name)) continue;
    TSODataModelMapper mapper;
    mapper.Open(f->fFileName);
    auto* file = new TPrerequisiteFile(name);
    for (const QString& key : mapper.GetOptionMapper().fKeyList)
      file->ListOptionSbPrereq().Add(
          new TOptionSbPrereq(nullptr, mapper.BuildOptionName(key), mapper.BuildOptionCode(key), key, name));
    PrerequisiteFileList->Add(file);
  }
}

void ReadPrerequisiteLinkedFilesOptionsAssigned() {
  if (!StudentSOList || !PrerequisiteFileList) return;
  StudentSOList->ClearListPrerequisiteOptionsAssigned();
  for (TStudentFileSO* f : LinkedPrerequisiteFiles()) {
    if (IsVersion8(f->fFileName)) continue;  // noted with the option names
    const QString name = WithoutFolder(f->fFileName);
    TSODataModelMapper mapper;
    mapper.Open(f->fFileName);
    auto& students = mapper.GetStudentMapper();
    auto& classes = mapper.GetClassMapper();
    auto& preferences = mapper.GetPreferenceMapper();
    for (const QString& studentKey : preferences.fKeyList) {
      if (!students.ContainsKey(studentKey)) continue;
      auto* student =
          static_cast<TStudentSO*>(StudentSOList->ObjectFromCode(students.Items(studentKey).Get_StudentCode()));
      if (!student) continue;
      for (const auto& pref : preferences.Items(studentKey)) {
        const QString classKey = pref.Get_ClassID();
        if (classKey.isEmpty() || !classes.ContainsKey(classKey)) continue;
        const QString code = mapper.BuildOptionCode(classes.Items(classKey).Get_OptionID());
        TOptionSbPrereq* entry = PrerequisiteFileList->OptionSbPrereqObjFromOptionSbCodeAndFilename(code, name);
        if (entry && !student->ListPrerequisiteOptionsAssigned().Contains(entry))
          student->ListPrerequisiteOptionsAssigned().Add(entry);
      }
    }
  }
  PrerequisitesRead = true;
}

QStringList PendingVersion8Routines() {
  return {"ReadPrerequisiteFileOptionNames (.sofx files)", "ImportParametersDOV8"};
}
