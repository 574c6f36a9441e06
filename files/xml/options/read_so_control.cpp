#include "files/xml/options/read_so_control.h"

#include <QDateTime>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include "core/frame_hooks.h"
#include "core/messages.h"
#include "core/progress.h"
#include "core/project.h"
#include "core/student_set.h"
#include "files/version8/read_so_v8.h"
#include "files/xml/options/options_mapper.h"
#include "files/xml/options/save_so_control.h"
#include "files/xml/timetable/read_td_control.h"
#include "files/xml/xml_values.h"
#include "options/model/class_so.h"
#include "options/model/grid_checks_so.h"
#include "options/model/line_so.h"
#include "options/model/methods_so.h"
#include "options/model/misc_so.h"
#include "options/model/oc_so.h"
#include "options/model/option_so.h"
#include "options/model/student_file_so.h"
#include "options/model/student_so.h"
#include "timetable/model/student_file_td.h"
#include "timetable/model/student_td.h"

using namespace OptionsXML;

bool GlobalDuplicateStudentCodes = false;

namespace {

TSODataModelMapper& Mapper() { return SODataModelMapper(); }

int NoSubGrids() { return MiscSO ? MiscSO->GetNoSubGrids() : 1; }

// The subject behind an option record, or none with a note naming the record that needs it.
bool SubjectOf(const IXMLOptions_Option& option, const QString& what, IXMLSubjects_Subject* subject) {
  const QString key = option.Get_SubjectID();
  *subject = Mapper().GetSubjectMapper().Value(key);
  if (!subject->IsNull()) return true;
  slNotesAdd(what + " was not read: its option " + option.Get_OptionID() + " names the subject " + key +
             ", which the file does not hold.");
  return false;
}

void AddStudent(const IXMLStudents_Student& r, int number) {
  AddStudentSO(r.Get_LastName(), r.Get_FirstName(), r.Get_PreferredName(), r.Get_MiddleName(), r.Get_StudentCode(),
               r.Get_BOSCode(), r.Get_Gender(), r.Get_RollClass(), r.Get_YearLevel(), r.Get_House(),
               r.Get_HomeGroup(), r.Get_WCSet(), r.Get_Email(), r.Get_StudentID(), r.Get_SpareField1(),
               r.Get_SpareField2(), r.Get_SpareField3(), 0, 0, r.Get_Units(), number, r.Get_Lock());
}

bool AddSubject(const IXMLSubjects_Subject& r, int number) {
  return AddOptionRwSO(r.Get_SubjectName(), r.Get_SubjectCode(), r.Get_BOSCode(), r.Get_Gender(), r.Get_SubjectID(),
                       r.Get_SpareField(), r.Get_Subgrids(), r.Get_Units(), r.Get_ClassSizeMaximum(), number,
                       r.Get_CorrespondingLines(), r.Get_SameStudents());
}

// What ReadSubjects does once the options as entered are there: the sub-grid options and groups in order,
// then each option record's joins, restrictions, counts and GUID.
void ReadOptionRecords() {
  OptionSbSOList->SortUpdate();
  OptionGrSOList->SortUpdate();
  auto& subjects = Mapper().GetSubjectMapper();
  if (subjects.Count() == 0) return;
  auto& options = Mapper().GetOptionMapper();
  for (const QString& key : options.fKeyList) {
    const IXMLOptions_Option r = options.Items(key);
    const IXMLSubjects_Subject subject = subjects.Value(r.Get_SubjectID());
    if (subject.IsNull()) continue;
    TOptionSbSO* sub = OptionSbSOList->OptnSbObjFromOptnRwCodeAndSubGridNo(subject.Get_SubjectCode(), r.Get_SubgridNo());
    if (!sub) continue;
    sub->SetLineJoinsWithStr(Mapper().BuildLineJoins(key));
    sub->SetLineRestrictionsWithStr(Mapper().BuildLineRestrictions(key));
    sub->fNoLines = r.Get_NoLines();
    sub->fNoLessons = r.Get_NoLessons();
    sub->fNoTeachers = r.Get_NoTeachers();
    sub->fAutoCreate = r.Get_AutoCreate();
    sub->SetGuid(r.Get_OptionID());
  }
}

TStudentSet* NamedSet(TStudentSetList* sets, const QString& name) {
  const QString trimmed = name.trimmed();
  return sets && !trimmed.isEmpty() ? sets->FindSet(trimmed, true) : nullptr;
}

}  // namespace

// ---- the family readers --------------------------------------------------------------------------------

bool TReadSOControl::ReadFiles() {
  Mapper().GetFilesMapper().ForEachItem([](const IXMLFiles_File& r) {
    auto* file = new TStudentFileSO(r.Get_FileType(), r.Get_Path(), r.Get_FileID());
    StudentFileSOList->Add(file);
    if (file->fTypeOf == QLatin1String("T") && file->fFileName.endsWith(QLatin1String(".tdf9"), Qt::CaseInsensitive) &&
        QFileInfo::exists(file->fFileName) && Project)
      Project->SetFileSOTD(file->fFileName);
  });
  return true;
}

bool TReadSOControl::ReadSettings() {
  const IXMLSettings s = Mapper().GetStudentOptionsDataModel().Get_Settings();
  bool anyField = false;
  for (const TXMLField& field : IXMLSettings::kFields) anyField = anyField || s.HasField(field);
  delete MiscSO;
  MiscSO = nullptr;
  if (!anyField) {
    MiscSO = TMiscSO::CreateDefault();
    return true;
  }
  MiscSO = new TMiscSO(s.Get_DefaultUnits(), s.Get_GridLines(), s.Get_DefaultPeriods(), s.Get_DefaultCodeLength(),
                       s.Get_SuffixType(), s.Get_AddSuffix(), s.Get_AddSubgridNo(), s.Get_AddLineChar(),
                       s.Get_ShowRollClass(), s.Get_ShowHomeGroup(), s.Get_ShowYearLevel(), s.Get_ShowStudentCode(),
                       s.Get_ShowGender(), s.Get_ShowHouse(), s.Get_TimetableNotice(), s.Get_TimetableClassesSaved(),
                       s.Get_StudentSpareField1Name(), s.Get_StudentSpareField2Name(), s.Get_StudentSpareField3Name(),
                       s.Get_OptionSpareFieldName());
  MiscSO->SetNoSubgrids(s.Get_SubgridTotal());
  MiscSO->SetBooleanValues(9, s.Get_RestartSuffixOnEachLine());
  return true;
}

bool TReadSOControl::ReadStudents() {
  int number = 0;
  Mapper().GetStudentMapper().ForEachItem([&](const IXMLStudents_Student& r) { AddStudent(r, ++number); });
  StudentSOList->OrderNoUpdate();
  return true;
}

bool TReadSOControl::ReadLines() {
  auto& lines = Mapper().GetLineMapper();
  int previousSubGrid = 0;
  lines.ForEachItem([&](const IXMLLines_Line& r) {
    int subGrid = r.Get_SubgridNo();
    if (subGrid < previousSubGrid) {
      subGrid = previousSubGrid;
      r.Set_SubgridNo(subGrid);
    }
    previousSubGrid = subGrid;
    const int lineNo = r.Get_LineNo();
    LineSOList->Add(new TLineSO(r.Get_Code(), r.Get_Name(), lineNo, r.Get_ClassNo(), subGrid, r.Get_LineID()));
    if (lineNo == -1) r.Set_LineNo(LineSOList->Count());
    if (subGrid > MiscSO->GetNoSubGrids()) MiscSO->SetNoSubgrids(qMin(subGrid, 9));
  });

  const int proposed = MiscSO->fGridNoLinesProposed;
  if (LineSOList->Count() < proposed) {
    const int subGrids = MiscSO->GetNoSubGrids();
    const int perSubGrid = proposed / subGrids;
    for (int v = LineSOList->Count() + 1; v <= proposed; ++v) {
      int subGrid = 1;
      // Fewer proposed lines than sub-grids: one line to each sub-grid, the rest on the last.
      if (subGrids > 1 && v > 1) subGrid = perSubGrid > 0 ? qMin((v - 1) / perSubGrid + 1, subGrids) : qMin(v, subGrids);
      LineSOList->Add(new TLineSO(QString::number(v), QString::number(v), v, 0, subGrid, TBase().GetGuid()));
    }
    LineSOList->CheckNamesAndCodes();
    LineSOList->OrderNoUpdate();
  }

  SetSubGridLinesNOSFromLines();

  lines.ForEachItem([](const IXMLLines_Line& r) {
    const QString tagID = r.Get_LineTagID();
    if (tagID.isEmpty()) return;
    auto* line = static_cast<TLineSO*>(LineSOList->ObjectFromGuid(r.Get_LineID()));
    auto* tag = static_cast<TLineSO*>(LineSOList->ObjectFromGuid(tagID));
    if (line && tag && line != tag && !line->GetLineTag()) line->SetLineTag(tag);
  });

  MiscSO->fGridNoLinesProposed = qMax(MiscSO->fGridNoLinesProposed, LineSOList->Count());
  const int subGrids = MiscSO->GetNoSubGrids();
  if (SubGridLinesNOS->size() - 1 < subGrids || (subGrids >= 2 && SubGridLinesNOS->value(1) == 0))
    SetSubGridLinesNOS(subGrids);
  return true;
}

bool TReadSOControl::ReadSubjects() {
  int number = 0;
  Mapper().GetSubjectMapper().ForEachItem([&](const IXMLSubjects_Subject& r) { AddSubject(r, ++number); });
  ReadOptionRecords();
  return true;
}

bool TReadSOControl::ReadClasses() {
  auto& options = Mapper().GetOptionMapper();
  if (options.Count() == 0) return true;
  auto& lines = Mapper().GetLineMapper();
  QString lastOption, lastLine;
  int lessonNo = 0;
  Mapper().GetClassMapper().ForEachItem([&](const IXMLClasses_Class& r) {
    const IXMLOptions_Option option = options.Value(r.Get_OptionID());
    const IXMLLines_Line line = lines.Value(r.Get_LineID());
    if (option.IsNull() || line.IsNull()) return;
    IXMLSubjects_Subject subject;
    if (!SubjectOf(option, "The class " + r.Get_ClassCode() + " (" + r.Get_ClassID() + ")", &subject)) return;
    lessonNo = r.Get_OptionID() == lastOption && r.Get_LineID() == lastLine ? lessonNo + 1 : 1;
    lastOption = r.Get_OptionID();
    lastLine = r.Get_LineID();
    AddClassSOV8(subject.Get_SubjectID(), subject.Get_SubjectCode(), r.Get_ClassCode(), QStringLiteral("0"),
                 r.Get_Lock(), r.Get_MaxClassSize(), r.Get_TagNo(), 0, lessonNo, option.Get_SubgridNo(),
                 r.Get_NoPeriods(), line.Get_LineNo(), r.Get_Suffix(), r.Get_ClassID(), r.Get_RoomCode(),
                 r.Get_TeacherCode(), r.Get_RollClassCode(), r.Get_ClassName());
  });
  OptionGrSOList->SortUpdate();
  ClassSOList->SortUpdate();
  if (ClassSOList->Count() > 0) {
    Mapper().GetClassMapper().ForEachItem([](const IXMLClasses_Class& r) {
      const QString sameID = r.Get_SameID();
      if (sameID.isEmpty()) return;
      auto* c = static_cast<TClassSO*>(ClassSOList->ObjectFromGuid(r.Get_ClassID()));
      if (!c) return;
      TSameClassSO* group = SameClassSOList->ObjFromGuid(sameID);
      if (!group) {
        group = new TSameClassSO(c, sameID);
        SameClassSOList->Add(group);
      }
      group->AddClass(c);
    });
  }
  OptionGrSOList->SortUpdate();
  ClassSOList->OrderNoUpdate();
  return true;
}

bool TReadSOControl::ReadPreferences() {
  auto& students = Mapper().GetStudentMapper();
  auto& options = Mapper().GetOptionMapper();
  if (students.Count() == 0 || options.Count() == 0) return true;
  auto& classes = Mapper().GetClassMapper();
  auto& lines = Mapper().GetLineMapper();
  Mapper().GetPreferenceMapper().ForEachList([&](const auto& records) {
    for (const IXMLPreferences_Preference& r : records) {
      const QString optionID = r.Get_OptionID();
      const QString studentID = r.Get_StudentID();
      if (optionID.isEmpty() || studentID.isEmpty()) continue;
      const IXMLOptions_Option option = options.Value(optionID);
      const IXMLStudents_Student student = students.Value(studentID);
      if (option.IsNull() || student.IsNull()) continue;
      IXMLSubjects_Subject subject;
      if (!SubjectOf(option, "A preference of the student " + student.Get_StudentCode(), &subject)) continue;
      int lesson = 0, lineNo = 0;
      const QString classID = r.Get_ClassID();
      const IXMLClasses_Class c = classes.Value(classID);
      if (!c.IsNull()) {
        const IXMLLines_Line line = lines.Value(c.Get_LineID());
        if (!line.IsNull()) {
          lesson = c.Get_LessonNo();
          lineNo = line.Get_LineNo();
        }
      }
      AddPreference(classID, student.Get_StudentCode(), subject.Get_SubjectCode(), QString(), QString(),
                    option.Get_SubgridNo(), lineNo, lesson, r.Get_PreferenceNo());
    }
  });
  return true;
}

bool TReadSOControl::ReadClassRestrictions() {
  auto& students = Mapper().GetStudentMapper();
  auto& classes = Mapper().GetClassMapper();
  auto& options = Mapper().GetOptionMapper();
  auto& subjects = Mapper().GetSubjectMapper();
  auto& lines = Mapper().GetLineMapper();
  Mapper().GetClassRestrictionMapper().ForEachList([&](const auto& records) {
    for (const IXMLClassRestrictions_ClassRestriction& r : records) {
      // Every reference must be there: a missing one fails the read.
      const IXMLStudents_Student student = students.Items(r.Get_StudentID());
      const IXMLClasses_Class c = classes.Items(r.Get_ClassID());
      const IXMLOptions_Option option = options.Items(c.Get_OptionID());
      const IXMLSubjects_Subject subject = subjects.Items(option.Get_SubjectID());
      const IXMLLines_Line line = lines.Items(c.Get_LineID());
      AddPreferenceNAV8(r.Get_ClassID(), student.Get_StudentCode(), subject.Get_SubjectCode(), c.Get_LessonNo(),
                        line.Get_LineNo(), option.Get_SubgridNo(), QString(), QString());
    }
  });
  return true;
}

bool TReadSOControl::ReadConstraints() {
  auto& members = Mapper().GetConstraintOptionMapper();
  auto& options = Mapper().GetOptionMapper();
  Mapper().GetConstraintMapper().ForEachItem([&](const IXMLConstraints_Constraint& r) {
    const int type = r.Get_TypeOf();
    if (type < 0 || type > 7) return;
    TOCList* list = OCListObjectFromNumber(type);
    const int groupNo = r.Get_GroupNo();
    const QString id = r.Get_ConstraintID();
    list->Add(new TOC(groupNo, r.Get_Limit(), groupNo, r.Get_Note(), id, TOCType(OCTypeFromNumber(type))));
    // A constraint without options fails the read.
    for (const IXMLConstraintOptions_ConstraintOption& m : members.Items(id)) {
      const QString optionID = m.Get_OptionID();
      if (!options.ContainsKey(optionID)) continue;
      auto* sub = static_cast<TOptionSbSO*>(OptionSbSOList->ObjectFromCode(Mapper().BuildOptionCode(optionID)));
      if (sub) list->AddToList(sub, id, groupNo);
    }
  });
  return true;
}

bool TReadSOControl::ReadSubgridConstraints() {
  if (NoSubGrids() <= 1) return true;
  Mapper().GetSubgridConstraintMapper().ForEachItem([](const IXMLSubgridConstraints_SubgridConstraint& r) {
    auto* sub = static_cast<TOptionSbSO*>(OptionSbSOList->ObjectFromGuid(r.Get_OptionID()));
    if (!sub) return;
    sub->ListSubGridContraints().Add(
        new TSubGridContraintSO(r.Get_SubgridConstraintID(), r.Get_SubgridNo(), r.Get_Minimum(), r.Get_Maximum()));
  });
  return true;
}

bool TReadSOControl::ReadPrerequisites() {
  auto& remotes = Mapper().GetRemoteOptionsMapper();
  Mapper().GetPrerequisiteMapper().ForEachItem([&](const IXMLPrerequisites_Prerequisite& r) {
    QString codes[3], paths[3];
    const QString ids[3] = {r.Get_RemoteOptionID1(), r.Get_RemoteOptionID2(), r.Get_RemoteOptionID3()};
    for (int n = 0; n < 3; ++n) {
      const IXMLRemoteOptions_RemoteOption remote = remotes.Value(ids[n]);
      if (remote.IsNull()) continue;
      codes[n] = RemoteOptionCode(remote);
      paths[n] = remote.Get_FilePath();
    }
    OptionSbSOList->AddPrerequisite(r.Get_OptionID(), QString(), QString(), r.Get_PrerequisiteID(), r.Get_TypeOf(),
                                    codes[0], codes[1], codes[2], paths[0], paths[1], paths[2]);
  });
  return true;
}

// ---- reading a file -------------------------------------------------------------------------------------

bool TReadSOControl::ReadData(const QString& filePath) {
  try {
    NewSODataModelMapper().Open(filePath);
    bool ok = true;
    for (bool (*reader)() : {ReadFiles, ReadSettings, ReadStudents, ReadLines, ReadSubjects, ReadClasses,
                             ReadPreferences, ReadClassRestrictions, ReadConstraints, ReadSubgridConstraints}) {
      ok = reader();
      if (!ok) break;
    }
    PrerequisitesUpdate(true);
    if (!ok || !ReadPrerequisites()) {
      ShowInfo(QString::fromLatin1(kSOOpenError) + filePath);
      return false;
    }
    MiscSO->fTimetableFileRead = XMLValue::SerialFromDateTime(QDateTime::currentDateTime());
    ResetListsSOChanges();
    ClassSOList->UpdateRollClassTeacherAndRoomObjects();
    LineSOList->CheckDuplicateCodes();
    if (IfStudentsHaveTaggedClassesFromDifferentLevels())
      ShowInfo(QString::fromLatin1(kSODifferentTagLevels) + FrameHooks().BranchLabelFromTaskSO(SPCheckGrid) + ".");
    return true;
  } catch (...) {
    ShowInfo(QString::fromLatin1(kSOOpenError) + filePath);
    return false;
  }
}

bool TReadSOControl::RefreshStudentsAndSubjects(const QString& filePath) {
  try {
    NewSODataModelMapper().Open(filePath);
    auto& students = Mapper().GetStudentMapper();
    int number = 0;
    students.ForEachItem([&](const IXMLStudents_Student& r) {
      ++number;
      auto* st = static_cast<TStudentSO*>(StudentSOList->ObjectFromGuid(r.Get_StudentID()));
      if (!st) {
        AddStudent(r, number);
        return;
      }
      st->SetFamilyName(r.Get_LastName());
      st->SetFirstName(r.Get_FirstName());
      st->SetPreferredName(r.Get_PreferredName());
      st->SetGender(r.Get_Gender());
      st->SetYearLevelSet(NamedSet(StudentSOYearLevelSetList, r.Get_YearLevel()));
      st->SetRollClassSet(NamedSet(StudentSORollClassSetList, r.Get_RollClass()));
      st->SetHouseSet(NamedSet(StudentSOHouseSetList, r.Get_House()));
    });
    for (int i = StudentSOList->Count() - 1; i >= 0; --i) {
      TStudentSO* st = StudentSOList->Student(i);
      if (!students.ContainsKey(st->GetGuid())) DeleteStudentObjFromLists(st);
    }
    StudentSOList->OrderNoUpdate();

    // Options are refreshed in place, so classes, preferences, groups and prerequisites keep theirs.
    auto& subjects = Mapper().GetSubjectMapper();
    QHash<QString, int> position;
    number = 0;
    subjects.ForEachItem([&](const IXMLSubjects_Subject& r) {
      ++number;
      if (r.Get_SubjectName().isEmpty() || r.Get_SubjectCode().isEmpty()) return;
      auto* o = static_cast<TOptionRwSO*>(OptionRwSOList->ObjectFromGuid(r.Get_SubjectID()));
      if (!o) {
        if (AddSubject(r, number)) position.insert(OptionRwSOList->Option(OptionRwSOList->Count() - 1)->GetGuid(), number);
        return;
      }
      position.insert(o->GetGuid(), number);
      o->SetName(r.Get_SubjectName());
      o->SetCode(r.Get_SubjectCode());
      o->fBOSCode = r.Get_BOSCode();
      o->SetGender(r.Get_Gender());
      o->fSpareField = r.Get_SpareField();
      o->fNoUnits = r.Get_Units();
      o->fMaxClassSize = r.Get_ClassSizeMaximum();
      if (MiscSO && r.Get_Subgrids() > MiscSO->GetNoSubGrids()) MiscSO->SetNoSubgrids(r.Get_Subgrids());
      o->SetNoSubGrids(r.Get_Subgrids());
      o->fCorrespondingLines = r.Get_CorrespondingLines();
      o->fSameStudents = r.Get_SameStudents();
    });
    for (int i = OptionRwSOList->Count() - 1; i >= 0; --i) {
      TOptionRwSO* o = OptionRwSOList->Option(i);
      if (!position.contains(o->GetGuid())) DeleteOptionRwObj(o);
    }
    OptionRwSOList->Sort([&](const TBaseName* a, const TBaseName* b) {
      return position.value(a->GetGuid()) < position.value(b->GetGuid());
    });
    for (TOptionRwSO* o : RecordsAs<TOptionRwSO>(OptionRwSOList)) o->SetOrderNo(position.value(o->GetGuid()));
    OptionSbSOList->UpdateNames();
    OptionGrSOList->UpdateNames();
    ClassSOList->UpdateNames();
    ReadOptionRecords();
    return true;
  } catch (...) {
    ShowInfo(QString::fromLatin1(kSOOpenError) + filePath);
    return false;
  }
}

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
    ShowInfo(QString::fromLatin1(kSOOpenError) + file->GetFileNamePresent());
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
