/*
 * Loads a version-8 options file into the global options model and maintains the prerequisite
 * lists. OpenSOFileV8 opens the file on the adoSO connection and runs the table readers in turn;
 * each makes its table the current ADOTable and turns rows into model records. Lookups fix the
 * order: options and lines must exist before classes, and classes before the preferences that name
 * them. Linked prerequisite files are read on adoTemp, which moves the shared current connection,
 * so it has to be switched back before another table of the options file is read.
 */
#include "files/version8/read_so_v8.h"

#include <QFileInfo>

#include <exception>
#include <functional>

#include "core/messages.h"
#include "core/progress.h"
#include "core/project.h"
#include "files/version8/files_ado.h"
#include "files/xml/options/options_mapper.h"
#include "options/model/class_so.h"
#include "options/model/line_so.h"
#include "options/model/methods_so.h"
#include "options/model/misc_so.h"
#include "options/model/oc_so.h"
#include "options/model/option_so.h"
#include "options/model/student_file_so.h"
#include "options/model/student_sets_so.h"
#include "options/model/student_so.h"

// Set at the end of ReadPrerequisiteLinkedFilesOptionsAssigned, which PrerequisitesUpdate calls
// only when there are linked prerequisite files; nothing here sets it back to false.
bool PrerequisitesRead = false;

namespace {

// Prerequisite files are registered and looked up by this bare name, so two files with the same
// name in different folders share one entry.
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

QString Str(const char* AField) { return ADOStringRead(AField); }
int Int(const char* AField, int ADefault) { return ADOIntegerRead(AField, ADefault); }
bool Flag(const char* AField) { return ADOBooleanRead(AField); }
QString Guid() { return ADOStringRead("MyGuid"); }
bool HasRows() { return ADOTable && ADOTable->RecordCount() > 0; }

// The rows of the current table in the sort's order.
void EachRow(const QString& ASort, const std::function<void()>& AVisit) {
  // The visitor gets no row: it reads fields from the global ADOTable, so it must not connect
  // another table or switch connections while the loop runs.
  if (!ASort.isEmpty()) ADOTable->SetSort(ASort);
  for (ADOTable->First(); !ADOTable->Eof(); ADOTable->Next()) AVisit();
}

// The table made current and holding rows; false otherwise (the reader then does nothing).
bool TableWithRows(const QString& ATable) { return ADOConnectTable(ATable) && HasRows(); }

// ADOCloseConnection works on the current connection, so adoTemp is selected first. Afterwards the
// current connection is a closed one, and the caller has to select its own again before reading
// further.
void CloseTemporaryFile() {
  SetADOConnections(adoTemp);
  ADOCloseConnection();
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
  // The GUID decides when it is known; the option code is the fallback for rows whose GUID matches
  // no option.
  auto* option = static_cast<TOptionRwSO*>(OptionRwSOList->ObjectFromGuid(AOptionRwGuid));
  if (!option) option = static_cast<TOptionRwSO*>(OptionRwSOList->ObjectFromCode(AOptionRWCode));
  if (!option) return;
  TOptionGrSO* group = OptionGrSOList->OptnGrObjFromOptnRwObjSubGridAndNoLessonNo(option, ASubGridNo, ALessonNo);
  // Only lessons above 1 can create their group, and only from the group of lesson 1. For example,
  // lesson 3 on sub-grid 2 takes the option and order number of the lesson-1 group on sub-grid 2;
  // if that one is missing too, the class is dropped.
  if (!group && ALessonNo > 1) {
    TOptionGrSO* first = OptionGrSOList->OptnGrObjFromOptnRwObjSubGridAndNoLessonNo(option, ASubGridNo, 1);
    if (first) group = OptionGrSOList->InsertToList(first->GetOptionSb(), first->GetOrderNo(), ALessonNo);
  }
  if (!group) return;
  // ReadSGridDev passes an empty class name, so classes from a version-8 file take their code as
  // their name.
  const QString name = AClassName.isEmpty() ? AClassCode : AClassName;
  // The class copies the line's tag as it stands now, so the line tags must be final before
  // classes are added; OpenSOFileV8 therefore runs ReadSGridDevLineTags ahead of ReadSGridDev.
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
  // Without a GUID match the class is searched by code, line and lesson, but only if the student
  // nominates the sub-grid option. This needs the student's nominations to be in place, so
  // ReadSPrefNom runs before ReadSPrefNA.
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
  // The open file's own entry always goes in first, and the branch below relies on finding it at
  // index 0. Its entries point to live sub-grid options and leave name and code empty, whereas
  // entries of linked files have no option and carry their own name and code.
  if (PrerequisiteFileList->Count() == 0) {
    auto* file = new TPrerequisiteFile(fileName);
    for (int i = 0; i < OptionSbSOList->Count(); ++i) {
      TOptionSbSO* sub = OptionSbSOList->OptionSb(i);
      file->ListOptionSbPrereq().Add(new TOptionSbPrereq(sub, QString(), QString(), sub->GetGuid(), fileName));
    }
    PrerequisiteFileList->Add(file);
  } else {
    // On a later call, only options that have no entry yet are added, so existing entries, and
    // pointers to them, stay valid.
    TPrerequisiteFile* own = PrerequisiteFileList->Items(0);
    for (int i = 0; i < OptionSbSOList->Count(); ++i) {
      TOptionSbSO* sub = OptionSbSOList->OptionSb(i);
      if (!own->OptionSbPrereqFromOptionCodeAndFileName(sub->GetCode(), fileName))
        own->ListOptionSbPrereq().Add(new TOptionSbPrereq(sub, QString(), QString(), sub->GetGuid(), fileName));
    }
  }
  // The option names must come first: the assignment pass only records options it can find among
  // the entries that the names pass has made.
  if (StudentFileSOList && StudentFileSOList->NoPrereqFiles() > 0) {
    ReadPrerequisiteFileOptionNames();
    ReadPrerequisiteLinkedFilesOptionsAssigned();
  }
  // Reading linked files switched the current connection.
  if (fileName.endsWith(QLatin1String(".sofx"), Qt::CaseInsensitive)) SetADOConnections(adoSO);
  OptionSbSOList->SetChanged(false);
}

void ReadPrerequisiteFileOptionNames() {
  if (!PrerequisiteFileList) return;
  for (TStudentFileSO* f : LinkedPrerequisiteFiles()) {
    if (IsVersion8(f->fFileName)) {
      // The temporary connection is closed below whether or not the file or its table could be
      // opened, so that the next linked file starts from a closed connection.
      if (ADOConnectFile(f->fFileName, adoTemp) && ADOConnectTable(QStringLiteral("STally"))) {
        const QString name = WithoutFolder(PrereqFileNameV9(f->fFileName));
        // A file already listed is not read again, so repeated calls add no second set of entries.
        // Its existing options are not refreshed either.
        if (!PrerequisiteFileList->PrerequisiteFileObjFromFilename(name)) {
          auto* file = new TPrerequisiteFile(name);
          EachRow(QStringLiteral("[Option No] ASC"), [&] {
            file->ListOptionSbPrereq().Add(
                new TOptionSbPrereq(nullptr, Str("OptionSb Name"), Str("OptionSb Code"), Guid(), name));
          });
          PrerequisiteFileList->Add(file);
        }
      }
      CloseTemporaryFile();
      continue;
    }
    const QString name = WithoutFolder(f->fFileName);
    if (PrerequisiteFileList->PrerequisiteFileObjFromFilename(name)) continue;
    TSODataModelMapper mapper;
    mapper.Open(f->fFileName);
    auto* file = new TPrerequisiteFile(name);
    // In the newer format the option's key doubles as the GUID of the entry, where version-8 rows
    // supply it from their GUID column.
    for (const QString& key : mapper.GetOptionMapper().fKeyList)
      file->ListOptionSbPrereq().Add(
          new TOptionSbPrereq(nullptr, mapper.BuildOptionName(key), mapper.BuildOptionCode(key), key, name));
    PrerequisiteFileList->Add(file);
  }
}

void ReadPrerequisiteLinkedFilesOptionsAssigned() {
  if (!StudentSOList || !PrerequisiteFileList) return;
  // The lists are rebuilt from nothing, so an assignment that has disappeared from a linked file
  // does not linger.
  StudentSOList->ClearListPrerequisiteOptionsAssigned();
  for (TStudentFileSO* f : LinkedPrerequisiteFiles()) {
    const QString name = WithoutFolder(f->fFileName);
    // Options that have no entry under this file name are ignored, and an option met twice for one
    // student, for instance in two lessons, is recorded once.
    auto record = [&](TStudentSO* student, const QString& code) {
      TOptionSbPrereq* entry = PrerequisiteFileList->OptionSbPrereqObjFromOptionSbCodeAndFilename(code, name);
      if (entry && !student->ListPrerequisiteOptionsAssigned().Contains(entry))
        student->ListPrerequisiteOptionsAssigned().Add(entry);
    };
    if (IsVersion8(f->fFileName)) {
      if (ADOConnectFile(f->fFileName, adoTemp) && ADOConnectTable(QStringLiteral("SPrefNom")))
        EachRow(QString(), [&] {
          if (Int("Line No", 0) <= 0) return;
          if (auto* student = static_cast<TStudentSO*>(StudentSOList->ObjectFromCode(Str("Student Code"))))
            record(student, Str("Option Code"));
        });
      CloseTemporaryFile();
      continue;
    }
    TSODataModelMapper mapper;
    mapper.Open(f->fFileName);
    auto& students = mapper.GetStudentMapper();
    auto& classes = mapper.GetClassMapper();
    auto& preferences = mapper.GetPreferenceMapper();
    // Preferences are grouped by the student key of the linked file, which means nothing in the
    // open file. The key is therefore turned into a student code, and the student is looked up in
    // the open model by that code.
    for (const QString& studentKey : preferences.fKeyList) {
      if (!students.ContainsKey(studentKey)) continue;
      auto* student =
          static_cast<TStudentSO*>(StudentSOList->ObjectFromCode(students.Items(studentKey).Get_StudentCode()));
      if (!student) continue;
      for (const auto& pref : preferences.Items(studentKey)) {
        const QString classKey = pref.Get_ClassID();
        if (classKey.isEmpty() || !classes.ContainsKey(classKey)) continue;
        record(student, mapper.BuildOptionCode(classes.Items(classKey).Get_OptionID()));
      }
    }
  }
  PrerequisitesRead = true;
}

QStringList PendingVersion8Routines() { return {}; }

// ---- reading a version-8 options file ----------------------------------------------------------------------

void AddTallies(const QString& ACode, const QString& AGuid, int ANoLines, int ANoLessons) {
  if (!OptionSbSOList) return;
  auto* sub = static_cast<TOptionSbSO*>(OptionSbSOList->ObjectFromCode(ACode));
  if (!sub) return;
  // The GUID set here is what ReadOCSubGridConstaints and PrerequisiteEntry later search by, and
  // the number of lines becomes the default maximum of a sub-grid constraint. The tallies must be
  // read before both.
  sub->SetGuid(AGuid);
  sub->SetNoLessons(ANoLessons);
  sub->SetNoLines(ANoLines);
}

namespace {

void ReadSFilesUsed(const QString& ATable) {
  if (!TableWithRows(ATable) || !StudentFileSOList) return;
  EachRow(QString(), [] { StudentFileSOList->AddFile(Str("TypeOf"), Str("FileName"), Guid()); });
}

void ReadSMisc(const QString& ATable) {
  if (!ADOConnectTable(ATable)) return;
  ADOTable->First();
  // The old object is destroyed and replaced, so pointers to it must not be kept across a load.
  // The replacement has to exist before ReadStudent takes its default units from it and before
  // ReadSubGrid raises its sub-grid count.
  delete MiscSO;
  MiscSO = new TMiscSO(Int("Units Most Students", 0), Int("Proposed Lines On Grid", 0), Int("Default Class Periods", 0),
                       Int("Default Option Code Length", 0), Int("Suffix Type", 0), Int("Suffix Add", 0),
                       Flag("Add SubGrid No"), Flag("Add Line Char"), Flag("Show Roll Class"), Flag("Show Home Group"),
                       Flag("Show Year Level"), Flag("Show Student Code"), Flag("Show Gender"), Flag("Show House"),
                       Str("Timetable Notice"), Str("Timetable Classes Saved"), QString(), QString(), QString(),
                       QString());
}

void ReadStudent(const QString& ATable) {
  if (!TableWithRows(ATable) || !StudentSOList) return;
  ClearStudentSOSets();
  // Taken once before the loop and passed as the default for students whose row gives no units of
  // their own; 0 when there is no MiscSO.
  const int defaultUnits = MiscSO ? MiscSO->GetIntegerValues(6) : 0;
  EachRow(QStringLiteral("[Student No] ASC"), [defaultUnits] {
    const QString family = Str("Last Name"), first = Str("First Name");
    // A student needs both names; a row lacking either is dropped. OrderNoUpdate after the loop
    // renumbers the students that remain.
    if (family.isEmpty() || first.isEmpty()) return;
    AddStudentSO(family, first, Str("Preferred Name"), Str("Middle Name"), Str("Student Code"), Str("BOS Code"),
                 Str("Gender"), Str("Roll Class"), Str("Year Level"), Str("House"), Str("Home Group"), Str("WC Set"),
                 Str("Email"), Guid(), QString(), QString(), QString(), Int("No Preferences", 0),
                 Int("No Preferences NA", 0), Int("Units To Assign", defaultUnits), Int("Student No", 0),
                 Flag("Lock Lessons"));
  });
  StudentSOList->OrderNoUpdate();
}

void ReadSOption(const QString& ATable) {
  if (!TableWithRows(ATable)) return;
  EachRow(QStringLiteral("[Option No] ASC"), [] {
    const QString name = Str("Option Name"), code = Str("Option Code");
    // An option without a name or a code is dropped, and whatever later refers to it by code then
    // finds nothing.
    if (name.isEmpty() || code.isEmpty()) return;
    AddOptionRwSO(name, code, Str("BOS Code"), Str("Gender"), Guid(), QString(), Int("No SubGrids", 1),
                  Int("No Units", 1), Int("Max Class Size", 0), Int("Option No", 0), Flag("Corresponding Lines"),
                  Flag("Same Students"));
  });
  if (OptionSbSOList) OptionSbSOList->SortUpdate();
  if (OptionGrSOList) OptionGrSOList->SortUpdate();
}

void ReadSubGrid(const QString& ATable) {
  if (!TableWithRows(ATable) || !LineSOList) return;
  int previous = 0;
  EachRow(QStringLiteral("[Line No] ASC"), [&] {
    const int subGrid = std::max(Int("SubGrid No", 1), previous);
    previous = subGrid;
    const int lineNo = Int("Line No", 0);
    LineSOList->Add(new TLineSO(QString::number(lineNo), Str("Line Name"), lineNo, 0, subGrid, Guid()));
    // The sub-grid count is only ever raised here, so a larger count already held stays.
    if (MiscSO && MiscSO->GetNoSubGrids() < subGrid) MiscSO->SetNoSubgrids(subGrid);
  });
  // The proposed number of lines cannot be below the number of lines that exist: 6 proposed with 8
  // rows read becomes 8.
  if (MiscSO) MiscSO->fGridNoLinesProposed = std::max(MiscSO->fGridNoLinesProposed, LineSOList->Count());
  SetSubGridLinesNOSFromLines();
}

void ReadSTally(const QString& ATable) {
  if (!TableWithRows(ATable)) return;
  // Only options that ReadSOption has already created are updated; a tally with an unknown code
  // adds nothing.
  EachRow(QStringLiteral("[Option No] ASC"), [] {
    AddTallies(Str("OptionSb Code"), Guid(), Int("No Lines", 1), Int("No Lessons", 1));
  });
  if (OptionSbSOList) OptionSbSOList->OrderNoUpdate();
}

void ReadSGridDevLineTags(const QString& ATable) {
  if (!TableWithRows(ATable) || !LineSOList) return;
  QList<TLineSO*> seen, repeated;
  EachRow(QStringLiteral("[Line No] ASC, [Line Tag No] ASC"), [&] {
    const int lineNo = Int("Line No", 0), tagNo = Int("Line Tag No", 0);
    if (lineNo <= 0 || tagNo <= 0) return;
    TLineSO* line = LineSOObj(lineNo);
    // Several classes can sit on one line, so a line comes up in several rows. The first row that
    // gives it a tag decides, and the later ones are ignored.
    if (!line || line->GetLineTag()) return;
    TLineSO* tag = LineSOObj(tagNo);
    if (!tag) return;
    // A line that names itself as tag gets none, yet the tag still counts as seen below.
    if (tag != line) line->SetLineTag(tag);
    if (seen.contains(tag) && !repeated.contains(tag)) repeated << tag;
    seen << tag;
  });
  if (repeated.isEmpty()) return;
  // Lines sharing one tag become a chain: each line is tagged to the next line of that tag.
  for (int i = 0; i < LineSOList->Count(); ++i) {
    TLineSO* line = LineSOList->Line(i);
    TLineSO* tag = line->GetLineTag();
    if (!tag || !repeated.contains(tag)) continue;
    for (int j = line->GetOrderNo(); j < LineSOList->Count(); ++j)
      if (LineSOList->Line(j)->GetLineTag() == tag) {
        line->SetLineTag(LineSOList->Line(j));
        break;
      }
  }
}

void ReadSGridDev(const QString& ATable) {
  if (!TableWithRows(ATable)) return;
  // AddClassSOV8 may insert lesson groups using the order number of an existing group, so these
  // numbers are brought up to date before the first row.
  if (OptionGrSOList) OptionGrSOList->OrderNoUpdate();
  // Class No order is kept because ReadSGridDevSameClasses finds a row's class by its position in
  // ClassSOList.
  EachRow(QStringLiteral("[Class No] ASC"), [] {
    AddClassSOV8(Str("OptionRwGuid"), Str("Option Code"), Str("Class Code"), QString(), Flag("Lock_Unlock"),
                 Int("Maximum Class Size", 0), Int("Tag Level", 0), Int("Line Tag No", 0), Int("Lesson No", 1),
                 Int("SubGrid No", 1), Int("Periods", 0), Int("Line No", 0), QString(), Guid(), Str("Room Code"),
                 Str("Teacher Code"), Str("Roll Class Code"), QString());
  });
  if (OptionGrSOList) OptionGrSOList->SortUpdate();
  if (ClassSOList) ClassSOList->OrderNoUpdate();
}

void ReadSGridDevSameClasses(const QString& ATable) {
  if (!TableWithRows(ATable) || !ClassSOList || !SameClassSOList) return;
  EachRow(QStringLiteral("[Class No] ASC"), [] {
    const int sameAs = Int("Same As", 0), classNo = Int("Class No", 0);
    // Class No is one-based and the list zero-based: row 5 is the class at index 4. Numbers
    // outside the list are ignored, as is a "Same As" of 0.
    if (sameAs <= 0 || classNo < 1 || classNo > ClassSOList->Count()) return;
    TClassSO* a = ClassSOObj(sameAs);
    TClassSO* b = ClassSOList->Class(classNo - 1);
    if (!a || !b || a == b) return;
    TSameClassSO* setA = a->GetSameClass();
    TSameClassSO* setB = b->GetSameClass();
    // Whichever class already has a set takes in the other; with none, a new set is started that
    // is numbered after this row. The set's member list and the class's pointer to the set must be
    // changed together. When both classes already have a set, nothing changes.
    if (!setA && !setB) {
      auto* set = new TSameClassSO(a, QString::number(classNo));
      SameClassSOList->Add(set);
      set->AddClass(b);
      a->SetSameClassSO(set);
      b->SetSameClassSO(set);
    } else if (setA && !setB) {
      setA->AddClass(b);
      b->SetSameClassSO(setA);
    } else if (setB && !setA) {
      setB->AddClass(a);
      a->SetSameClassSO(setB);
    }
  });
  SameClassSOList->SortClassLists();
}

void ReadSPrefNom(const QString& ATable) {
  if (!TableWithRows(ATable)) return;
  // The sort brings a student's nominations together in order of preference, so they are added
  // from the first choice to the last.
  EachRow(QStringLiteral("[Student Code] ASC, [Preference No] ASC"), [] {
    AddPreference(Str("ClassGuid"), Str("Student Code"), Str("Option Code"), Str("Class Code"), Guid(),
                  Int("SubGrid No", 1), Int("Line No", 0), Int("Lesson No", 1), Int("Preference No", 0));
  });
}

void ReadSPrefNA(const QString& ATable) {
  if (!TableWithRows(ATable)) return;
  EachRow(QStringLiteral("[Student Code] ASC, [Preference No] ASC"), [] {
    AddPreferenceNAV8(Str("ClassGuid"), Str("Student Code"), Str("Option Code"), Int("Lesson No", 1),
                      Int("Line No", 0), Int("SubGrid No", 1), Guid(), Str("Class Code"));
  });
}

void ReadSConstrain(const QString& ATable) {
  if (!TableWithRows(ATable)) return;
  EachRow(QStringLiteral("[Type No] ASC, [Group No] ASC"), [] {
    const int kind = Int("Type No", -1);
    // The default of -1 makes a row without a type fail the range check, so the lookup is only
    // asked for kinds 0 to 7.
    TOCList* list = kind >= 0 && kind <= 7 ? OCListObjectFromNumber(kind) : nullptr;
    if (!list) return;
    const int groupNo = Int("Group No", 0);
    list->Add(new TOC(groupNo, Int("No Considered", 0), groupNo, Str("Notes"), Guid(), TOCType(OCTypeFromNumber(kind))));
  });
}

void ReadOCFiles(const QString& ATable) {
  if (!TableWithRows(ATable)) return;
  TOCList* list = OCListObjectFromSTableName(ATable);
  if (!list || !OptionSbSOList) return;
  EachRow(QStringLiteral("Group ASC"), [list] {
    // Members are attached by group number, so ReadSConstrain, which adds the groups of each list,
    // runs before the eight calls of this reader.
    if (auto* sub = static_cast<TOptionSbSO*>(OptionSbSOList->ObjectFromCode(Str("OptionSb Code"))))
      list->AddToList(sub, Guid(), Int("Group", 0));
  });
  list->SortOptionSbLists();
}

void ReadSNomNotes(const QString& ATable) {
  if (!TableWithRows(ATable)) return;
  QList<TOCList*> lists;
  QList<int> totals;
  int total = 0;
  // The notes carry no group number; they run through the groups of all eight lists in sequence.
  // The running totals locate a row: with list sizes 2, 0 and 3 the totals are 2, 2 and 5, so row
  // 2 passes the first two lists and lands at position 2 - 2 = 0 of the third.
  for (int k = 0; k <= 7; ++k) {
    TOCList* list = OCListObjectFromNumber(k);
    lists << list;
    total += list ? list->Count() : 0;
    totals << total;
  }
  int i = 0;
  EachRow(QStringLiteral("PKey"), [&] {
    const int row = i++;
    for (int k = 0; k <= 7; ++k) {
      if (totals[k] <= row) continue;
      const int position = row - (k > 0 ? totals[k - 1] : 0);
      // A note replaces the one ReadSConstrain gave the group, so this reader has to come after
      // it.
      if (TOC* group = lists[k] ? lists[k]->Group(position) : nullptr) group->SetNote(Str("Notes"));
      return;
    }
  });
}

void ReadOCSubGridConstaints(const QString& ATable) {
  if (!TableWithRows(ATable) || !OptionSbSOList) return;
  EachRow(QStringLiteral("SubGridNo ASC"), [] {
    const int subGridNo = Int("SubGridNo", 0);
    if (subGridNo <= 0) return;
    auto* sub = static_cast<TOptionSbSO*>(OptionSbSOList->ObjectFromGuid(Str("OptionSbGuid")));
    if (!sub) return;
    // Without a stored maximum, the option's own number of lines is the limit, and that number
    // comes from the tallies.
    sub->ListSubGridContraints().Add(
        new TSubGridContraintSO(Guid(), subGridNo, Int("MinTimes", 0), Int("MaxTimes", sub->GetNoLines())));
  });
}

// The sub-grid option a prerequisite row names: by its code, by its GUID when the code is empty or names
// none (an option on several sub-grids carries " S" and the sub-grid number in its code), then by the code
// with that suffix.
TOptionSbSO* PrerequisiteEntry() {
  const QString code = Str("OptionSb Code");
  auto* sub = code.isEmpty() ? nullptr : static_cast<TOptionSbSO*>(OptionSbSOList->ObjectFromCode(code));
  if (!sub) sub = static_cast<TOptionSbSO*>(OptionSbSOList->ObjectFromGuid(Str("OptionSbGuid")));
  // For example, a row with code "MAT" and sub-grid 2 that matches neither way is finally looked
  // up as "MAT S2"; without a sub-grid number it is "MAT S1".
  if (!sub && !code.isEmpty())
    sub = static_cast<TOptionSbSO*>(
        OptionSbSOList->ObjectFromCode(code + " S" + QString::number(Int("SubGrid No", 1))));
  return sub;
}

void ReadSPrereq(const QString& ATable) {
  if (!OptionSbSOList || OptionSbSOList->Count() == 0) return;
  if (!TableWithRows(ATable)) return;
  EachRow(QString(), [] {
    TOptionSbSO* sub = PrerequisiteEntry();
    if (!sub) return;
    // Both the code of the option found and the code as stored in the row are handed over, since
    // the two differ when the match came from the GUID or the suffix.
    OptionSbSOList->AddPrerequisite(sub->GetGuid(), sub->GetCode(), Str("OptionSb Code"), Guid(),
                                    Int("Prerequisite Type", 0), Str("Prerequisite 1"), Str("Prerequisite 2"),
                                    Str("Prerequisite 3"), Str("FileName1"), Str("FileName2"), Str("FileName3"));
  });
}

}  // namespace

bool OpenSOFileV8(const QString& FileName, bool Convert) {
  bool result = false;
  // Damage is remembered per connection, so an earlier file's record is cleared; otherwise the
  // check at the end could reject this file for it.
  ADOForgetDamage(adoSO);
  if (ADOConnectFile(FileName, adoSO)) {
    try {
      Progress().PBarPosUp();
      slNotesClear();
      // The project must know the file before PrerequisitesUpdate, which takes the name of the
      // first prerequisite file from it.
      if (Project) Project->SetFileSO(FileName);
      ReadSFilesUsed(QStringLiteral("SFilesUsed"));
      Progress().PBarPosUp();
      ReadSMisc(QStringLiteral("SMisc"));
      ReadStudent(QStringLiteral("Student"));
      ReadSOption(QStringLiteral("SOption"));
      ReadSubGrid(QStringLiteral("SubGrid"));
      ReadSTally(QStringLiteral("STally"));
      ReadSGridDevLineTags(QStringLiteral("SGridDev"));
      ReadSGridDev(QStringLiteral("SGridDev"));
      ReadSGridDevSameClasses(QStringLiteral("SGridDev"));
      Progress().PBarPosUp();
      ReadSPrefNom(QStringLiteral("SPrefNom"));
      Progress().PBarPosUp();
      ReadSPrefNA(QStringLiteral("SPrefNA"));
      ReadSConstrain(QStringLiteral("SConstrain"));
      Progress().PBarPosUp();
      for (int kind = 0; kind <= 7; ++kind) ReadOCFiles(OCTableName(kind));
      ReadSNomNotes(QStringLiteral("SNomNotes"));
      Progress().PBarPosUp();
      ReadOCSubGridConstaints(QStringLiteral("SIOCSubGridConstraints"));
      Progress().PBarPosUp();
      // Comes after the tallies, whose GUIDs it copies into the entries, and before ReadSPrereq. A
      // conversion skips it, so no linked files are opened then.
      if (!Convert) PrerequisitesUpdate(true);
      ReadSPrereq(QStringLiteral("SPrereq"));
      Progress().PBarPosUp();
      result = true;
    } catch (const std::exception&) {
      // Records added before the failure stay in the model; only the notes and the project's file
      // name are reset.
      result = false;
      slNotesClear();
      if (Project) Project->SetFileSO(QString());
    }
  }
  if (slNotes && !slNotes->isEmpty()) {
    slNotes->insert(0, FileName);
    slNotesShow(true);
  }
  // A failure while a linked file was being read can leave adoTemp current, so the options
  // connection is selected again before closing.
  SetADOConnections(adoSO);
  ADOCloseConnection();
  if (result && ADOFileDamaged(adoSO)) {  // a damaged table is never taken as an empty one
    result = false;
    if (Project) Project->SetFileSO(QString());
  }
  return result;
}
