/*
 * Fills the program's global lists from options files: a whole file into the options lists, a
 * refresh of the students and subjects already there, or linked files merged into the timetable's
 * lists. ReadData opens the file in the shared mapper and runs the family readers in a fixed
 * order, because later ones look up what earlier ones made. The refresh matches records by GUID
 * and changes them in place. The timetable part gives each file a mapper of its own and reads
 * lines, students, options, classes and memberships, each resting on the one before.
 */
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
#include "files/xml/record_check.h"
#include "files/xml/options/save_so_control.h"
#include "files/xml/timetable/read_td_control.h"
#include "files/xml/xml_errors.h"
#include "files/xml/xml_values.h"
#include "options/model/class_so.h"
#include "options/model/grid_checks_so.h"
#include "options/model/line_so.h"
#include "options/model/methods_so.h"
#include "options/model/misc_so.h"
#include "options/model/oc_so.h"
#include "options/model/option_so.h"
#include "options/model/reg_s.h"
#include "options/model/student_file_so.h"
#include "options/model/student_so.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/methods_lookups_td.h"
#include "timetable/model/reg_t.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/task_branches_td.h"
#include "timetable/model/student_file_td.h"
#include "timetable/model/student_td.h"

using namespace OptionsXML;

// Set when codes identify students and a linked file brings a student whose code is already held
// by one with another GUID. ReadStudentV9Files clears it at its start, while ReadStudentV9File
// leaves it as it stands.
bool GlobalDuplicateStudentCodes = false;

namespace {

constexpr int kMaxGridLines = 255;

// Asked for at each use and not kept, because ReadData and the refresh put a new mapper in place
// before reading.
TSODataModelMapper& Mapper() { return SODataModelMapper(); }

// Without settings one sub-grid is assumed, and ReadSubgridConstraints then has nothing to do.
int NoSubGrids() { return MiscSO ? MiscSO->GetNoSubGrids() : 1; }

// The subject behind an option record, or none with a note naming the record that needs it.
bool SubjectOf(const IXMLOptions_Option& option, const QString& what, IXMLSubjects_Subject* subject) {
  // The lookup with Value answers a null record for an unknown key, where Items fails. A dangling
  // subject therefore costs the one class or preference and a note, not the whole read.
  const QString key = option.Get_SubjectID();
  *subject = Mapper().GetSubjectMapper().Value(key);
  if (!subject->IsNull()) return true;
  slNotesAdd(what + " was not read: its option " + option.Get_OptionID() + " names the subject " + key +
             ", which the file does not hold.");
  return false;
}

// The number is the student's place in the file, counted from 1. The two zeros and the argument
// order follow the parameters of AddStudentSO, many of them texts, so a swap would go unseen by
// the compiler.
void AddStudent(const IXMLStudents_Student& r, int number) {
  AddStudentSO(r.Get_LastName(), r.Get_FirstName(), r.Get_PreferredName(), r.Get_MiddleName(), r.Get_StudentCode(),
               r.Get_BOSCode(), r.Get_Gender(), r.Get_RollClass(), r.Get_YearLevel(), r.Get_House(),
               r.Get_HomeGroup(), r.Get_WCSet(), r.Get_Email(), r.Get_StudentID(), r.Get_SpareField1(),
               r.Get_SpareField2(), r.Get_SpareField3(), 0, 0, r.Get_Units(), number, r.Get_Lock());
}

// Answers whether an option was added. The refresh depends on that before it takes the last option
// of the list for the new one.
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
  // The two lists are sorted even when the file has no subjects to match.
  if (subjects.Count() == 0) return;
  auto& options = Mapper().GetOptionMapper();
  for (const QString& key : options.fKeyList) {
    const IXMLOptions_Option r = options.Items(key);
    // An option record names its subject by ID, while the list is searched by subject code and
    // sub-grid, so the subject is looked up in between. Records without a subject or without a
    // matching sub-grid option are passed over.
    const IXMLSubjects_Subject subject = subjects.Value(r.Get_SubjectID());
    if (subject.IsNull()) continue;
    TOptionSbSO* sub = OptionSbSOList->OptnSbObjFromOptnRwCodeAndSubGridNo(subject.Get_SubjectCode(), r.Get_SubgridNo());
    if (!sub) continue;
    // The joins arrive as one text such as "L2, L1". A join to a line the file does not hold is
    // missing from it and is noted by the mapper.
    sub->SetLineJoinsWithStr(Mapper().BuildLineJoins(key));
    sub->SetLineRestrictionsWithStr(Mapper().BuildLineRestrictions(key));
    sub->fNoLines = r.Get_NoLines();
    sub->fNoLessons = r.Get_NoLessons();
    sub->fNoTeachers = r.Get_NoTeachers();
    sub->fAutoCreate = r.Get_AutoCreate();
    // From here on the sub-grid option can be found by its OptionID. ReadSubgridConstraints and
    // ReadPrerequisites search by that GUID and would find nothing without it.
    sub->SetGuid(r.Get_OptionID());
  }
}

// A blank name or a list that does not exist answers null, so a refresh takes a student out of a
// set when the file names none.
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
    // A timetable entry becomes the project's linked timetable only if the file exists on this
    // machine. If several entries qualify, the last one stands. ReadData reads the linked
    // timetable once the options are complete.
    if (file->fTypeOf == QLatin1String("T") && file->fFileName.endsWith(QLatin1String(".tdf9"), Qt::CaseInsensitive) &&
        QFileInfo::exists(file->fFileName) && Project)
      Project->SetFileSOTD(file->fFileName);
  });
  return true;
}

bool TReadSOControl::ReadSettings() {
  const IXMLSettings s = Mapper().GetStudentOptionsDataModel().Get_Settings();
  // A settings element with none of its known fields counts as no settings, and the defaults are
  // used instead of a set of empty values.
  bool anyField = false;
  for (const TXMLField& field : IXMLSettings::kFields) anyField = anyField || s.HasField(field);
  delete MiscSO;
  // Cleared at once, so that nothing reached while the new settings are built can use the deleted
  // ones.
  MiscSO = nullptr;
  if (!anyField) {
    MiscSO = TMiscSO::CreateDefault();
    return true;
  }
  // The proposed lines are made up at once: no more than the engines place (line codes are bytes).
  const int gridLines = s.CheckedCount(s.Get_GridLines(), 0, kMaxGridLines, "GridLines");
  MiscSO = new TMiscSO(s.Get_DefaultUnits(), gridLines, s.Get_DefaultPeriods(), s.Get_DefaultCodeLength(),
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

// Reads the lines, makes up those the settings propose beyond them, then links the tags. It needs
// MiscSO, so ReadSettings must have run.
bool TReadSOControl::ReadLines() {
  auto& lines = Mapper().GetLineMapper();
  int previousSubGrid = 0;
  lines.ForEachItem([&](const IXMLLines_Line& r) {
    int subGrid = r.Get_SubgridNo();
    // Sub-grid numbers may not fall along the file: 1, 2, 1 is read as 1, 2, 2. The record is
    // corrected as well as the line, so that both agree.
    if (subGrid < previousSubGrid) {
      subGrid = previousSubGrid;
      r.Set_SubgridNo(subGrid);
    }
    previousSubGrid = subGrid;
    const int lineNo = r.Get_LineNo();
    LineSOList->Add(new TLineSO(r.Get_Code(), r.Get_Name(), lineNo, r.Get_ClassNo(), subGrid, r.Get_LineID()));
    // A record without a number takes the line's place in the list. ReadClasses and
    // ReadPreferences take the line number from the record, so it has to be written there.
    if (lineNo == -1) r.Set_LineNo(LineSOList->Count());
    // A line on a sub-grid beyond the known total raises the total, but to no more than 9.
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
      // A made-up line has its number as code and name, and the GUID of a temporary object made
      // for the purpose.
      LineSOList->Add(new TLineSO(QString::number(v), QString::number(v), v, 0, subGrid, TBase().GetGuid()));
    }
    LineSOList->CheckNamesAndCodes();
    LineSOList->OrderNoUpdate();
  }

  // Taken from the lines, so it has to wait until the made-up ones are in the list.
  SetSubGridLinesNOSFromLines();

  // Tags are linked in a second pass, because a line may name one that comes later in the file. A
  // line tagged to itself or to an unknown line gets no link, and a tag already set is kept.
  lines.ForEachItem([](const IXMLLines_Line& r) {
    const QString tagID = r.Get_LineTagID();
    if (tagID.isEmpty()) return;
    auto* line = static_cast<TLineSO*>(LineSOList->ObjectFromGuid(r.Get_LineID()));
    auto* tag = static_cast<TLineSO*>(LineSOList->ObjectFromGuid(tagID));
    if (line && tag && line != tag && !line->GetLineTag()) line->SetLineTag(tag);
  });

  // The proposed number is not left below the number of lines there are.
  MiscSO->fGridNoLinesProposed = qMax(MiscSO->fGridNoLinesProposed, LineSOList->Count());
  const int subGrids = MiscSO->GetNoSubGrids();
  // Index 0 of this list is not a sub-grid, hence the size less one. The division is made afresh
  // when it has fewer entries than there are sub-grids, or when sub-grid 1 of several has no
  // lines.
  if (SubGridLinesNOS->size() - 1 < subGrids || (subGrids >= 2 && SubGridLinesNOS->value(1) == 0))
    SetSubGridLinesNOS(subGrids);
  return true;
}

bool TReadSOControl::ReadSubjects() {
  int number = 0;
  Mapper().GetSubjectMapper().ForEachItem([&](const IXMLSubjects_Subject& r) { AddSubject(r, ++number); });
  // Has to follow the loop, since the option records are matched against the options just added.
  ReadOptionRecords();
  return true;
}

// Makes the classes in one pass and joins those sharing a SameID in a second, once the whole list
// is there. Options, subjects and lines must have been read before.
bool TReadSOControl::ReadClasses() {
  auto& options = Mapper().GetOptionMapper();
  if (options.Count() == 0) return true;
  auto& lines = Mapper().GetLineMapper();
  QString lastOption, lastLine;
  int lessonNo = 0;
  Mapper().GetClassMapper().ForEachItem([&](const IXMLClasses_Class& r) {
    const IXMLOptions_Option option = options.Value(r.Get_OptionID());
    const IXMLLines_Line line = lines.Value(r.Get_LineID());
    // A class without its option or its line is passed over here without a note; a missing subject
    // is noted by SubjectOf.
    if (option.IsNull() || line.IsNull()) return;
    IXMLSubjects_Subject subject;
    if (!SubjectOf(option, "The class " + r.Get_ClassCode() + " (" + r.Get_ClassID() + ")", &subject)) return;
    // Lessons are counted, not read: records that follow each other with the same option and line
    // number up, others restart at 1. O1 on L1, O1 on L1, O1 on L2 gives 1, 2, 1. Records passed
    // over above do not count, and the result depends on the order of the file.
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
      // The class may have been passed over in the first pass, in which case there is nothing to
      // group.
      auto* c = static_cast<TClassSO*>(ClassSOList->ObjectFromGuid(r.Get_ClassID()));
      if (!c) return;
      TSameClassSO* group = SameClassSOList->ObjFromGuid(sameID);
      // The first class met with a SameID founds the group under that ID; it is then added like
      // those that follow.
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

// A preference is handed on by codes and numbers, not by the IDs in its record, so the student,
// option, subject and class records are looked up to translate them.
bool TReadSOControl::ReadPreferences() {
  auto& students = Mapper().GetStudentMapper();
  auto& options = Mapper().GetOptionMapper();
  // Without students or options no preference could be matched, so an empty family counts as read.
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
          // This is the number ReadLines filled in where the file gave none.
          lineNo = line.Get_LineNo();
        }
      }
      AddPreference(classID, student.Get_StudentCode(), subject.Get_SubjectCode(), QString(), QString(),
                    option.Get_SubgridNo(), lineNo, lesson, r.Get_PreferenceNo());
    }
  });
  return true;
}

// The lookups use Items, which throws for a missing key. Nothing here catches it, so a single
// dangling reference ends ReadData with its error message, unlike in ReadPreferences, where such
// records are passed over.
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
    // Types outside 0 to 7 are passed over together with their options.
    if (type < 0 || type > 7) return;
    TOCList* list = OCListObjectFromNumber(type);
    const int groupNo = r.Get_GroupNo();
    const QString id = r.Get_ConstraintID();
    auto* group = new TOC(groupNo, r.Get_Limit(), groupNo, r.Get_Note(), id, TOCType(OCTypeFromNumber(type)));
    list->Add(group);
    // A constraint without options fails the read. The options go to this group whatever its number, so a
    // file whose groups are not numbered 1 to n keeps each group's options, limit and note together.
    for (const IXMLConstraintOptions_ConstraintOption& m : members.Items(id)) {
      const QString optionID = m.Get_OptionID();
      if (!options.ContainsKey(optionID)) continue;
      // The option is searched by its built code, such as "MAT S2", not by its ID. An option the
      // file lacks was left out just above, before the code is built.
      auto* sub = static_cast<TOptionSbSO*>(OptionSbSOList->ObjectFromCode(Mapper().BuildOptionCode(optionID)));
      // An option listed twice for one constraint is taken once.
      if (sub && !group->ListOptionSbs().Contains(sub)) group->ListOptionSbs().Add(sub);
    }
  });
  return true;
}

bool TReadSOControl::ReadSubgridConstraints() {
  // With a single sub-grid these limits are not read, and the read still counts as done.
  if (NoSubGrids() <= 1) return true;
  Mapper().GetSubgridConstraintMapper().ForEachItem([](const IXMLSubgridConstraints_SubgridConstraint& r) {
    // Found by the GUID that ReadOptionRecords gave the sub-grid option, so ReadSubjects must have
    // run.
    auto* sub = static_cast<TOptionSbSO*>(OptionSbSOList->ObjectFromGuid(r.Get_OptionID()));
    if (!sub) return;
    sub->ListSubGridContraints().Add(
        new TSubGridContraintSO(r.Get_SubgridConstraintID(), r.Get_SubgridNo(), r.Get_Minimum(), r.Get_Maximum()));
  });
  return true;
}

// Turns up to three remote options of a record into codes and paths, adds them through the list,
// then gives the new entries the IDs of their remote records.
bool TReadSOControl::ReadPrerequisites() {
  auto& remotes = Mapper().GetRemoteOptionsMapper();
  Mapper().GetPrerequisiteMapper().ForEachItem([&](const IXMLPrerequisites_Prerequisite& r) {
    QString codes[3], paths[3];
    const QString ids[3] = {r.Get_RemoteOptionID1(), r.Get_RemoteOptionID2(), r.Get_RemoteOptionID3()};
    for (int n = 0; n < 3; ++n) {
      const IXMLRemoteOptions_RemoteOption remote = remotes.Value(ids[n]);
      // A remote option the file lacks leaves its code and path empty, and the others keep their
      // slots.
      if (remote.IsNull()) continue;
      codes[n] = RemoteOptionCode(remote);
      paths[n] = remote.Get_FilePath();
    }
    auto* sub = static_cast<TOptionSbSO*>(OptionSbSOList->ObjectFromGuid(r.Get_OptionID()));
    // The length beforehand marks where the entries added by the next call begin.
    const int before = sub ? sub->ListPrerequisites().Count() : 0;
    OptionSbSOList->AddPrerequisite(r.Get_OptionID(), QString(), QString(), r.Get_PrerequisiteID(), r.Get_TypeOf(),
                                    codes[0], codes[1], codes[2], paths[0], paths[1], paths[2]);
    // The entries added, in the order of their codes, keep the identities of their records.
    if (!sub) return;
    // The index moves on just for slots with a code. With two entries there before and slots 1 and
    // 3 filled, entry 2 gets the first ID and entry 3 the third. An entry that already has an ID
    // keeps it, and the length test covers the case where fewer entries were added than codes
    // given.
    int added = before;
    for (int n = 0; n < 3; ++n)
      if (!codes[n].isEmpty() && added < sub->ListPrerequisites().Count())
        if (TOptionSbPrereq* entry = sub->ListPrerequisites().Items(added++); entry->fRemoteID.isEmpty())
          entry->fRemoteID = ids[n];
  });
  return true;
}

// ---- reading a file ----


// -------------------------------------------------------------------------------------

namespace {

// The options file's records that others name by ID, their codes, and the references between them.
constexpr TRecordFamily kCheckedFamilies[] = {
    {"Students", "Student", "StudentID", "StudentCode"},
    {"Subjects", "Subject", "SubjectID"},
    {"Options", "Option", "OptionID"},
    {"Classes", "Class", "ClassID"},
    {"Lines", "Line", "LineID"},
    {"Files", "File", "FileID"},
    {"Constraints", "Constraint", "ConstraintID"},
    {"RemoteOptions", "RemoteOption", "RemoteOptionID", "OptionCode", "SubjectCode"},
    {"SubgridConstraints", "SubgridConstraint", "SubgridConstraintID"},
    {"Prerequisites", "Prerequisite", "PrerequisiteID"},
    {"Preferences", "Preference", nullptr},
    {"ClassRestrictions", "ClassRestriction", nullptr},
    {"ConstraintOptions", "ConstraintOption", nullptr},
    {"LineJoins", "LineJoin", nullptr},
    {"LineRestrictions", "LineRestriction", nullptr},
};
// The target in the third column is the record name of a family above that has an ID field, so the
// two tables have to be kept in step. A subject missing behind an option is not checked here; the
// readers deal with it.
constexpr TRecordReference kCheckedReferences[] = {
    {"Class", "LineID", "Line"},
    {"Class", "OptionID", "Option"},
    {"Preference", "StudentID", "Student"},
    {"Preference", "OptionID", "Option"},
    {"Preference", "ClassID", "Class", true},
    {"Prerequisite", "OptionID", "Option"},
    {"Prerequisite", "RemoteOptionID1", "RemoteOption"},
    {"Prerequisite", "RemoteOptionID2", "RemoteOption"},
    {"Prerequisite", "RemoteOptionID3", "RemoteOption"},
    {"ClassRestriction", "StudentID", "Student"},
    {"ClassRestriction", "ClassID", "Class"},
    {"ConstraintOption", "ConstraintID", "Constraint"},
    {"ConstraintOption", "OptionID", "Option"},
    {"LineJoin", "OptionID", "Option"},
    {"LineJoin", "LineID", "Line"},
    {"LineRestriction", "OptionID", "Option"},
    {"LineRestriction", "LineID", "Line"},
    {"SubgridConstraint", "OptionID", "Option"},
};

}  // namespace

// Reads a whole options file and answers false, with a message naming the file, if a reader
// refuses or anything throws.
bool TReadSOControl::ReadData(const QString& filePath) {
  try {
    // Opening merges into what a mapper already holds, so a new one is made first; otherwise
    // records of the file read before would be mixed in.
    NewSODataModelMapper().Open(filePath);
    const TRecordRoot root{Mapper().GetStudentOptionsDataModel().Node(), QString()};
    // The check works on the opened document and comes before any reader fills a list.
    TakeRecordCheck(CheckRecords({&root, 1}, kCheckedFamilies, kCheckedReferences));
    bool ok = true;
    // The order matters: lines need the settings, classes need the options and lines, and
    // preferences, restrictions and constraints refer to what stands before them. The first reader
    // to answer false ends the loop.
    for (bool (*reader)() : {ReadFiles, ReadSettings, ReadStudents, ReadLines, ReadSubjects, ReadClasses,
                             ReadPreferences, ReadClassRestrictions, ReadConstraints, ReadSubgridConstraints}) {
      ok = reader();
      if (!ok) break;
    }
    PrerequisitesUpdate(true);
    // ReadPrerequisites is kept out of the loop because the update above has to come between it
    // and the other readers.
    if (!ok || !ReadPrerequisites()) {
      ShowInfo(QString::fromLatin1(kSOOpenError) + filePath);
      return false;
    }
    // The path may be one that ReadFiles has just found or one the project already had. The
    // timetable is read when the options themselves are complete.
    if (Project && !Project->GetFileSOTD().isEmpty()) ReadTD::ReadLinkedTimetableSO(Project->GetFileSOTD());
    MiscSO->fTimetableFileRead = XMLValue::SerialFromDateTime(QDateTime::currentDateTime());
    ResetListsSOChanges();
    ClassSOList->UpdateRollClassTeacherAndRoomObjects();
    if (RegS) {
      RegS->ChangeNameFormatDuplicateTeacherAndRoomNames();
      RegS->ChangeNameFormatDuplicateOptionNames();
    }
    LineSOList->CheckDuplicateCodes();
    if (IfStudentsHaveTaggedClassesFromDifferentLevels())
      ShowInfo(QString::fromLatin1(kSODifferentTagLevels) + FrameHooks().BranchLabelFromTaskSO(SPCheckGrid) + ".");
    return true;
  } catch (const std::exception& failure) {
    // The reason may be empty, in which case the message ends with the file name.
    const QString reason = ReadFailureReason(failure, filePath);
    ShowInfo(QString::fromLatin1(kSOOpenError) + filePath + (reason.isEmpty() ? QString() : "\r" + reason));
    return false;
  } catch (...) {
    // Whatever is not a standard exception carries no text to show.
    ShowInfo(QString::fromLatin1(kSOOpenError) + filePath);
    return false;
  }
}

// Brings students and options in line with the file without rebuilding them: records are matched
// by GUID, changed in place, added if new and deleted if the file no longer has them. Objects that
// point at them therefore stay valid.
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
      // Just these fields follow the file. The code, units, lock and other details of a student
      // already there stay as they are.
      st->SetFamilyName(r.Get_LastName());
      st->SetFirstName(r.Get_FirstName());
      st->SetPreferredName(r.Get_PreferredName());
      st->SetGender(r.Get_Gender());
      st->SetYearLevelSet(NamedSet(StudentSOYearLevelSetList, r.Get_YearLevel()));
      st->SetRollClassSet(NamedSet(StudentSORollClassSetList, r.Get_RollClass()));
      st->SetHouseSet(NamedSet(StudentSOHouseSetList, r.Get_House()));
    });
    // From the end backwards, because a deletion moves the later items down.
    for (int i = StudentSOList->Count() - 1; i >= 0; --i) {
      TStudentSO* st = StudentSOList->Student(i);
      if (!students.ContainsKey(st->GetGuid())) DeleteStudentObjFromLists(st);
    }
    StudentSOList->OrderNoUpdate();

    // Options are refreshed in place, so classes, preferences, groups and prerequisites keep theirs.
    auto& subjects = Mapper().GetSubjectMapper();
    // The place of each accepted subject in the file, by GUID. It decides below which options are
    // deleted, how they are sorted and what order numbers they get.
    QHash<QString, int> position;
    number = 0;
    subjects.ForEachItem([&](const IXMLSubjects_Subject& r) {
      ++number;
      // A subject without a name or code gets no position, so an option already there under its ID
      // is deleted further down. It is still counted: if the second of three is such a one, the
      // others get the numbers 1 and 3.
      if (r.Get_SubjectName().isEmpty() || r.Get_SubjectCode().isEmpty()) return;
      auto* o = static_cast<TOptionRwSO*>(OptionRwSOList->ObjectFromGuid(r.Get_SubjectID()));
      if (!o) {
        // A new option is appended, so it is the last in the list. Its GUID is read from the
        // option itself, because that is what the deletion and the sort look up.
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
      // The total is raised first, so that the option's own count fits within it.
      if (MiscSO && r.Get_Subgrids() > MiscSO->GetNoSubGrids()) MiscSO->SetNoSubgrids(r.Get_Subgrids());
      o->SetNoSubGrids(r.Get_Subgrids());
      o->fCorrespondingLines = r.Get_CorrespondingLines();
      o->fSameStudents = r.Get_SameStudents();
    });
    for (int i = OptionRwSOList->Count() - 1; i >= 0; --i) {
      TOptionRwSO* o = OptionRwSOList->Option(i);
      // An option without a position was not accepted from this file and goes.
      if (!position.contains(o->GetGuid())) DeleteOptionRwObj(o);
    }
    OptionRwSOList->Sort([&](const TBaseName* a, const TBaseName* b) {
      return position.value(a->GetGuid()) < position.value(b->GetGuid());
    });
    for (TOptionRwSO* o : RecordsAs<TOptionRwSO>(OptionRwSOList)) o->SetOrderNo(position.value(o->GetGuid()));
    OptionSbSOList->UpdateNames();
    OptionGrSOList->UpdateNames();
    ClassSOList->UpdateNames();
    // The option records are matched by subject code, so this waits until the options carry the
    // codes of the file. It also sets the joins, counts and GUIDs of the sub-grid options anew.
    ReadOptionRecords();
    return true;
  } catch (const std::exception& failure) {
    const QString reason = ReadFailureReason(failure, filePath);
    ShowInfo(QString::fromLatin1(kSOOpenError) + filePath + (reason.isEmpty() ? QString() : "\r" + reason));
    return false;
  } catch (...) {
    ShowInfo(QString::fromLatin1(kSOOpenError) + filePath);
    return false;
  }
}

namespace {

// A linked file the timetable reads: present, under a ".sof9" name.
bool IsPresentV9(TStudentFileTD* file) {
  // The ending is compared in lower case just as written, unlike that of the timetable file in
  // ReadFiles, where case is ignored.
  return file && file->fFilePresent && file->GetFileNamePresent().endsWith(QLatin1String(".sof9"));
}

TLineSO* IncludedLine(TStudentFileTD* studentFile, const QString& guid) {
  // Answers null both for a line that is not there and for one the user has left out, so callers
  // pass over the classes of either without telling them apart.
  if (!studentFile || guid.isEmpty()) return nullptr;
  for (TLineSO* line : studentFile->_ListLines)
    if (line->GetGuid() == guid) return line->GetIncluded() ? line : nullptr;
  return nullptr;
}

TClassNameTD* ClassNameOfCode(const QString& code) {
  if (ClassNameTDList)
    for (TClassNameTD* name : ClassNameTDList->Records())
      if (name->GetCode() == code) return name;
  return nullptr;
}

// An option of the timetable's copy goes with its sub-grid options, groups and classes.
void DropTimetableOption(TOptionRwSO* option) {
  // The dependants go before the option, since they are found through their pointers to it:
  // classes, then groups, then sub-grid options, and the option last. The loops run backwards
  // because deleting shifts the later items.
  if (ClassTDList)
    for (int i = ClassTDList->Count() - 1; i >= 0; --i)
      if (static_cast<TClassSO*>(ClassTDList->Items(i))->OptionRw() == option) ClassTDList->DeleteIndex(i);
  if (OptionGrTDList)
    for (int i = OptionGrTDList->Count() - 1; i >= 0; --i)
      if (TOptionSbSO::OptionRwOf(OptionGrTDList->OptionGr(i)->fOptionSb) == option) OptionGrTDList->DeleteIndex(i);
  if (OptionSbTDList)
    for (int i = OptionSbTDList->Count() - 1; i >= 0; --i)
      if (OptionSbTDList->OptionSb(i)->fOptionRw == option) OptionSbTDList->DeleteIndex(i);
  OptionRwTDList->DeleteObject(option);
}

// The group a class of the file goes to: of the subject's code, sub-grid and lesson; of a higher lesson made
// next to that of lesson 1; else of the sub-grid option the option record names as its alternate.
TOptionGrSO* TimetableGroupOf(const QString& subjectCode, const OptionsXML::IXMLOptions_Option& option, int lesson) {
  const int subGrid = option.Get_SubgridNo();
  TOptionGrSO* group = OptionGrTDList->OptnGrObjFromOptnRwCodeSubGridAndNoLessonNo(subjectCode, subGrid, lesson);
  // For lesson 3, when there is a group for lesson 1 but none for 3, one for lesson 3 is inserted
  // at the order number of the first.
  if (!group && lesson > 1)
    if (TOptionGrSO* first = OptionGrTDList->OptnGrObjFromOptnRwCodeSubGridAndNoLessonNo(subjectCode, subGrid, 1))
      group = OptionGrTDList->InsertToList(first->fOptionSb, first->GetOrderNo(), lesson);
  if (!group) {
    const QString alternate = option.Get_AlternateCode();
    // The last resort compares codes within the same lesson. An empty alternate matches nothing,
    // so options without a code cannot be picked by accident.
    for (TOptionGrSO* g : RecordsAs<TOptionGrSO>(OptionGrTDList))
      if (g->GetLessonNo() == lesson && g->fOptionSb && !alternate.isEmpty() && g->fOptionSb->GetCode() == alternate) {
        group = g;
        break;
      }
  }
  return group;
}

// Reads one present ".sof9" entry: its lines, captions and students, then, as allowed, its options, classes
// and class memberships. readAll: those whatever the students gave (the whole re-read). False only when the
// file could not be read; the steps' own answers come back through the two flags.
bool ReadStudentV9Entry(TStudentFileTD* file, bool readAll, bool* studentsCreated, bool* optionsRead) {
  *studentsCreated = *optionsRead = false;
  try {
    // The file's lines are read anew: its classes, which stand on them, go first.
    if (ClassTDList)
      for (int i = ClassTDList->Count() - 1; i >= 0; --i)
        if (static_cast<TClassSO*>(ClassTDList->Items(i))->fFileName == file->fFileName) ClassTDList->DeleteIndex(i);
    TReadTDControl::ReadGridLines(file);
    // A mapper of its own, so the options file open in the shared one is not disturbed; it goes
    // when this function ends.
    TSODataModelMapper soData;
    soData.Open(file->GetFileNamePresent());
    const QString fileName = file->fFileName;
    TReadSOControl::ReadStudentFileSpareFieldNameSettings(fileName, soData);
    *studentsCreated = TReadSOControl::ReadTimetableStudents(fileName, soData);
    // When a single file is read, no new student means that the rest is left as it was. The whole
    // re-read goes on regardless.
    if (!readAll && !*studentsCreated) return true;
    *optionsRead = TReadSOControl::ReadTimetableOptions(fileName, soData);
    // Each step needs the one before: classes are hung on the options just read, and memberships
    // on the classes.
    if (*optionsRead && TReadSOControl::ReadTimetableClasses(fileName, file, soData))
      TReadSOControl::ReadTimetablePreferences(fileName, file, soData);
    return true;
  } catch (...) {
    // The timetable's reader shows the outcome; the file that could not be read is named in the notes.
    slNotesAdd(QString::fromLatin1(kSOOpenError) + file->GetFileNamePresent());
    return false;
  }
}

}  // namespace

bool TReadSOControl::ReadStudentFileSpareFieldNameSettings(const QString& fileName, TSODataModelMapper& soData) {
  TStudentFileTD* entry = nullptr;
  if (StudentFileTDList)
    for (TStudentFileTD* file : StudentFileTDList->Records())
      if (file->fFileName == fileName || file->GetFileNamePresent().compare(fileName, Qt::CaseInsensitive) == 0) {
        entry = file;
        break;
      }
  // A file that is not in the list has nowhere to keep the names, which is not a failure.
  if (!entry) return true;
  const OptionsXML::IXMLSettings settings = soData.GetStudentOptionsDataModel().Get_Settings();
  entry->SetStudentSpareField1(settings.Get_StudentSpareField1Name());
  entry->SetStudentSpareField2(settings.Get_StudentSpareField2Name());
  entry->SetStudentSpareField3(settings.Get_StudentSpareField3Name());
  return true;
}

// Answers true only if at least one new student was added. A file whose students are all known, an
// empty family and a failure along the way each give false.
bool TReadSOControl::ReadTimetableStudents(const QString& fileName, TSODataModelMapper& soData) {
  TStudentTDList* students = StudentTDList;
  const auto& family = soData.GetStudentMapper();
  if (!students || family.Count() == 0) return false;
  try {
    // The key is either the code or the GUID for the whole run, and the lookup of the file's
    // records below must use the same one.
    const bool byCode = RegT && RegT->fDuplicateStudentCodes;
    QHash<QString, TStudentTD*> known;
    for (TStudentTD* st : students->Records()) {
      const QString key = byCode ? st->GetCode() : TBase::GuidOf(st);
      // If two students share a key, the first in the list answers for it.
      if (!known.contains(key)) known.insert(key, st);
    }
    bool created = false;
    int number = 0;
    for (const QString& key : family.fKeyList) {
      const IXMLStudents_Student r = family.Items(key);
      ++number;
      const QString lookFor = byCode ? r.Get_StudentCode() : r.Get_StudentID();
      if (TStudentTD* found = known.value(lookFor)) {
        // The same student read before (a changed file read again) takes the file's details; another
        // student of that code is a duplicate.
        if (TBase::GuidOf(found) == r.Get_StudentID())
          TReadTDControl::RefreshStudent(found, r, fileName);
        else if (byCode)
          GlobalDuplicateStudentCodes = true;
        continue;
      }
      auto* st = new TStudentTD(r.Get_LastName(), r.Get_FirstName(), r.Get_PreferredName(), r.Get_MiddleName(),
                                r.Get_StudentCode(), r.Get_BOSCode(), r.Get_Gender(), r.Get_RollClass(),
                                r.Get_YearLevel(), r.Get_House(), r.Get_HomeGroup(), r.Get_WCSet(), r.Get_Email(),
                                r.Get_StudentID(), r.Get_SpareField1(), r.Get_SpareField2(), r.Get_SpareField3(), number);
      st->SetFilePresent(true);
      st->SetFileName(fileName);
      students->Add(st);
      // Entered at once, so that a second record with the same key later in this file is met as
      // known and not added twice.
      known.insert(lookFor, st);
      created = true;
    }
    return created;
  } catch (...) {
    return false;
  }
}

// Makes new options from the file and puts them in place of those with the same GUID, which go
// with their sub-grid options, groups and classes.
bool TReadSOControl::ReadTimetableOptions(const QString& fileName, TSODataModelMapper& soData) {
  const auto& family = soData.GetSubjectMapper();
  if (!OptionRwTDList || family.Count() == 0) return false;
  int number = 0;
  for (const QString& key : family.fKeyList) {
    const IXMLSubjects_Subject r = family.Items(key);
    ++number;
    auto* option = new TOptionRwSO(r.Get_SubjectName(), r.Get_SubjectCode(), r.Get_BOSCode(), r.Get_Gender(),
                                   r.Get_SubjectID(), r.Get_SpareField(), r.Get_Subgrids(), r.Get_Units(),
                                   r.Get_ClassSizeMaximum(), number, r.Get_CorrespondingLines(), r.Get_SameStudents());
    // The timetable holds no options settings to bound the sub-grids: the file's count stands.
    const int subGrids = qBound(1, r.Get_Subgrids(), 9);
    // The constructor may have settled on fewer sub-grids than the file states. If it left 1 and
    // the file says 3, sub-grid options 2 and 3 are added. The count is held between 1 and 9.
    if (subGrids > option->fNoSubGrids && OptionSbTDList) {
      const int from = option->fNoSubGrids + 1;
      option->fNoSubGrids = subGrids;
      for (int k = from; k <= subGrids; ++k) OptionSbTDList->AddToList(option, k);
    }
    // Looked up before the new option joins the list; afterwards the same GUID could find either
    // of them.
    if (auto* old = static_cast<TOptionRwSO*>(OptionRwTDList->ObjectFromGuid(r.Get_SubjectID())))
      DropTimetableOption(old);
    option->fFileName = fileName;
    OptionRwTDList->Add(option);
  }
  if (OptionSbTDList) OptionSbTDList->UpdateNames();
  if (OptionGrTDList) OptionGrTDList->UpdateNames();
  return true;
}

// Matches the file's classes with the timetable by class code, roll class and line, adding class
// names where needed, and marks the timetable classes concerned. The options and lines must have
// been read before.
bool TReadSOControl::ReadTimetableClasses(const QString& fileName, TStudentFileTD* studentFile,
                                          TSODataModelMapper& soData) {
  if (!UpdateStudentFilesTD || !OptionGrTDList) return false;
  const QString shortName = QFileInfo(studentFile ? studentFile->fFileName : fileName).fileName();
  auto& lines = soData.GetLineMapper();
  auto& options = soData.GetOptionMapper();
  auto& subjects = soData.GetSubjectMapper();
  soData.GetClassMapper().ForEachItem([&](const IXMLClasses_Class& r) {
    const IXMLLines_Line lineRecord = lines.Value(r.Get_LineID());
    const IXMLOptions_Option option = options.Value(r.Get_OptionID());
    if (lineRecord.IsNull() || option.IsNull()) return;
    const IXMLSubjects_Subject subject = subjects.Value(option.Get_SubjectID());
    if (subject.IsNull()) return;
    TLineSO* line = IncludedLine(studentFile, r.Get_LineID());
    // Classes on lines the user has left out are not taken over, and no note is made.
    if (!line) return;
    const QString rollClassCode = r.Get_RollClassCode(), classCode = r.Get_ClassCode();
    TRollClassTD* rollClass = RollClassTDList ? RollClassTDList->ItemFromCode(rollClassCode) : nullptr;
    // The roll class matters just for a code that is not known yet: if it is unknown too, the
    // class is noted and dropped. A known code goes on even without a roll class.
    if (!ClassNameOfCode(classCode)) {
      if (!rollClass) {
        slNotesAdd("Class code " + classCode + " has been specified in student file " + shortName +
                   " but the roll class " + rollClassCode + " is not recorded in " +
                   BranchLabelFromTaskTD(TIRollClassNames) + ". " + classCode + " was NOT added to " +
                   BranchLabelFromTaskTD(TIClassNames));
        return;
      }
      QString name = r.Get_ClassName();
      const QString alternate = option.Get_AlternateName();
      // The longer name wins: "Eng" with the alternate "English" becomes "English". At equal
      // length the class keeps its own name.
      if (name.isEmpty() || alternate.size() > name.size()) name = alternate;
      // The name is the subject's; the grid's suffix is the class name's only where the code ends with it.
      QString suffix = r.Get_Suffix();
      // Code "7ENG1" with suffix "1" leaves "7ENG" as the part before it. With suffix "X" the
      // suffix is dropped and the code stays whole, as it does when the suffix is as long as the
      // code, which would leave nothing before it.
      if (!classCode.endsWith(suffix) || suffix.size() >= classCode.size()) suffix.clear();
      if (ClassNameTDList)
        ClassNameTDList->Add(new TClassNameTD(name, classCode, name, classCode.left(classCode.size() - suffix.size()),
                                              suffix, QString(), QString(), QString(), TBase().GetGuid(), nullptr,
                                              ClassNameTDList->Count() + 1));
      // The name is added even when the timetable has no such class in that roll class; the note
      // tells the user so.
      if (!ClassObjFromRollClassCodeAndClassCode(rollClassCode, classCode))
        slNotesAdd("Class code " + classCode + " has been specified in student file " + shortName +
                   " in roll class " + rollClassCode + " but is not recorded in " +
                   BranchLabelFromTaskTD(TIClassInformation) + ". " + classCode + " was added to " +
                   BranchLabelFromTaskTD(TIClassNames));
    }
    const int lesson = r.Get_LessonNo();
    // Two records with the same code, line and lesson would otherwise give two classes.
    if (ClassSOObjectFromClassCodeLineAndLessonNo(classCode, line, lesson)) return;
    TOptionGrSO* found = TimetableGroupOf(subject.Get_SubjectCode(), option, lesson);
    if (!found) return;
    TOptionGrSO* group = OptionGrTDList->AddToList(found->fOptionSb, lesson);
    if (TOptionRwSO* optionRw = TOptionSbSO::OptionRwOf(group->fOptionSb)) optionRw->fFileName = fileName;
    // Looked up again, since the name may have been added just above.
    TClassNameTD* className = ClassNameOfCode(classCode);
    // The class gets a new GUID, not the ClassID of the record. That is why
    // ReadTimetablePreferences finds it by code, line and lesson.
    auto* c = new TClassSO(TBaseName::NameOf(className), classCode, rollClassCode, r.Get_TeacherCode(),
                           r.Get_RoomCode(), TBase().GetGuid(), QString(), QString(), group, line, nullptr,
                           r.Get_NoPeriods(), option.Get_SubgridNo(), lesson, 0, r.Get_MaxClassSize(), r.Get_Lock());
    // ReadStudentV9Entry uses this name to find and remove the file's classes before it reads the
    // file again.
    c->fFileName = fileName;
    // The list takes the class over. Without a list nobody would own it, so it is deleted.
    if (TClassSOList* classes = ClassSO::ClassList()) classes->Add(c);
    else delete c;
    // Runs over a copy, so the loop does not depend on the list it came from while the classes are
    // being changed.
    for (TClassTD* timetableClass : ClassListFromRollClassCodeAndClassNameCode(rollClassCode, classCode).Copy()) {
      timetableClass->SetTypeOf(QStringLiteral("O"));
      timetableClass->SetStudentOptionsClass(true);
    }
  });
  return true;
}

// Places students in timetable classes: preference, options class by code, line and lesson, then
// the timetable classes of its roll class and code.
bool TReadSOControl::ReadTimetablePreferences(const QString& /*fileName*/, TStudentFileTD* studentFile,
                                              TSODataModelMapper& soData) {
  auto& students = soData.GetStudentMapper();
  auto& classes = soData.GetClassMapper();
  auto& options = soData.GetOptionMapper();
  auto& lines = soData.GetLineMapper();
  QHash<QString, TStudentTD*> byCode;
  if (StudentTDList)
    for (TStudentTD* st : StudentTDList->Records())
      if (!byCode.contains(st->GetCode())) byCode.insert(st->GetCode(), st);
  soData.GetPreferenceMapper().ForEachList([&](const auto& records) {
    for (const IXMLPreferences_Preference& r : records) {
      // The student, the class's option and its line must be there: a missing one fails the step.
      const IXMLStudents_Student student = students.Items(r.Get_StudentID());
      const IXMLClasses_Class c = classes.Value(r.Get_ClassID());
      // A preference that has no class places the student nowhere. The student lookup above comes
      // first, so a missing student fails the step even then.
      if (c.IsNull()) continue;
      // The result is not used; the lookup is there to throw if the option is missing. The one for
      // the line below does the same.
      options.Items(r.Get_OptionID());
      lines.Items(c.Get_LineID());
      TLineSO* line = IncludedLine(studentFile, c.Get_LineID());
      if (!line) continue;
      TStudentTD* st = byCode.value(student.Get_StudentCode());
      if (!st) continue;
      // Finds nothing if ReadTimetableClasses passed over the class, for instance for want of a
      // roll class.
      TClassSO* optionsClass = ClassSOObjectFromClassCodeLineAndLessonNo(c.Get_ClassCode(), line, c.Get_LessonNo());
      if (!optionsClass) continue;
      for (TClassTD* timetableClass :
           ClassListFromRollClassCodeAndClassNameCode(optionsClass->fRollClassCode, c.Get_ClassCode()).Copy())
        st->AddClass(timetableClass, QStringLiteral("O"));
    }
  });
  return true;
}

bool TReadSOControl::ReadStudentV9Files() {
  // Duplicates are gathered over the whole run, so the mark is cleared once here and not for each
  // file.
  GlobalDuplicateStudentCodes = false;
  if (!StudentFileTDList) return true;
  bool result = true;
  for (TStudentFileTD* file : StudentFileTDList->Records()) {
    // Moves on for files that are then passed over too, so the bar steps once for each entry in
    // the list.
    Progress().PBarPosUp();
    if (!IsPresentV9(file)) continue;
    // In the next statement the call stands before the &&, so later files are still read after one
    // has failed.
    bool created = false, options = false;
    // A file whose students are all known already counts as read; one that failed makes the result false.
    result = ReadStudentV9Entry(file, true, &created, &options) && result;
  }
  return result;
}

bool TReadSOControl::ReadStudentV9File(TStudentFileTD* studentFile) {
  // A file that is absent or of another kind counts as read, since there is nothing to do.
  if (!IsPresentV9(studentFile)) return true;
  bool created = false, options = false;
  // With false for the whole re-read, options and classes are read only if the file brought new
  // students.
  const bool read = ReadStudentV9Entry(studentFile, false, &created, &options);
  // The numbers given while reading count from 1 within a file, so the list is renumbered, even
  // after a failure.
  if (StudentTDList) StudentTDList->OrderNoUpdate();
  // Stricter than the read alone: a file that brought no new students or no options answers false
  // here, whereas ReadStudentV9Files would count it as read.
  return read && created && options;
}
