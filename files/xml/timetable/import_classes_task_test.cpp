// The sample school's class structure imported as the user imports it: class names with their teachers
// and rooms, their inconsistencies noted; class information making class groups and classes; students
// placed into the classes of a second timetable file.
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QComboBox>
#include <QTableWidget>

#include "core/frame_hooks.h"
#include "core/messages.h"
#include "exchange/export/wizard_frame.h"
#include "exchange/import/import_compare.h"
#include "exchange/import/import_fields.h"
#include "exchange/import/import_readers.h"
#include "exchange/import/import_sources.h"
#include "exchange/import/import_td_classes.h"
#include "exchange/import/import_unit.h"
#include "exchange/import/wizard_import_form.h"
#include "files/xml/timetable/sample_task_fixture_test.h"
#include "platform/client_data_set.h"
#include "platform/guid.h"
#include "platform/office/workbook.h"
#include "testing/scripted_responder.h"
#include "ui/frame/button_sets.h"
#include "ui/frame/task_routines.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/faculty_td.h"
#include "timetable/model/methods_lookups_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/student_td.h"
#include "timetable/model/teacher_td.h"

using namespace ImportUnit;

namespace {

// The code is compared with its case, so "8sci" and "8SCI" are two different class names here.
// Gives null when no class name has the code.
TClassNameTD* ClassName(const QString& ACode) {
  for (TBaseName* item : *ClassNameTDList)
    if (item->GetCode() == ACode) return static_cast<TClassNameTD*>(item);
  return nullptr;
}

// The teacher codes of the classes of that class-name code, in class-group order.
QStringList ClassTeachers(const QString& ACode) {
  // A class without a teacher adds "-" instead of being left out, so the length of the list is
  // also the number of classes with that code.
  QStringList codes;
  for (TBaseName* item : *ClassGroupTDList)
    for (const TClassTD* aClass : static_cast<TClassGroupTD*>(item)->ListClasses())
      if (aClass->GetClassName() && aClass->GetClassName()->GetCode() == ACode)
        codes += aClass->GetTeacher() ? aClass->GetTeacher()->GetCode() : QStringLiteral("-");
  return codes;
}

QStringList Notes() { return slNotes ? *slNotes : QStringList(); }

// The notes an import showed at its end, or left when there is no notes form to show them in.
QString ShownNotes() {
  QPlainTextEdit* memo = FrameHooks().NotesMemo();
  return (memo ? memo->toPlainText() : QString()) + Notes().join(QLatin1Char('\n'));
}

}  // namespace

class ImportClassesTask : public TSampleTaskTest {
protected:
  // The import keeps its tables, marks, field links and settings in globals that outlive a test.
  // They are put back here before the base fixture takes down the project, so that the next test
  // does not inherit them.
  void TearDown() override {
    FreeImportTables();
    ClearComparison();
    ClearFieldNames();
    slNotesClear();
    InfoType = itStudentsSO;
    FileTypeImport = ftExcel;
    IfCDS = false;
    // The wizard's road test starts from a wizard that never linked a field.
    FieldMatchNo = 0;
    ImportPageRequest = -1;
    TSampleTaskTest::TearDown();
  }
  // Compares the table in force for that kind with the fields linked to its columns by name.
  void CompareLinked(TInfoType AType, const QMap<int, QString>& ALinks) {
    // The kind and file type are set before SetTTFieldNames, and the links are written after it,
    // so that they replace the names it gives. With an empty map those names stay, which suits a
    // table whose columns already bear them.
    IfCDS = false;
    InfoType = AType;
    FileTypeImport = ftCSV;
    SetTTFieldNames();
    for (auto it = ALinks.cbegin(); it != ALinks.cend(); ++it) TTFieldNames[it.key()] = it.value();
    ASSERT_TRUE(CompareFiles(true));
  }
};

TEST_F(ImportClassesTask, ClassNamesAreMarkedNotedChangedAndAdded) {
  ADOTableWiz = std::make_unique<TClientDataSet>(
    QStringList{"Code", "Subject", "Name", "Subject Name", "Faculty", "Teacher", "Room"});
  struct TRow {
    QStringList values;
    TRecordMark mark;
  };
  // Each row carries the mark that the comparison must give it. The three 9ENG rows stand for one
  // class name: their teachers T1, T2 and T1 count as two different ones in the note, and all
  // three rows are marked as changed.
  const TRow rows[] = {
    {{"7ENG", "7ENG", "English", "English", "Humanities", "T1", "R1"}, TRecordMark::Same},
    {{"8sci", "8sci", "Science", "Science", "SCI", "T1", "R5"}, TRecordMark::New},  // the class code's case counts
    {{"7MAT", "7MAT", "Maths", "Maths", "SCI", "T2", "R2"}, TRecordMark::Changed},
    {{"7SCI", "7SCI", "Science", "Science", "SCI", "T3", "R3"}, TRecordMark::Same},  // the faculty by its code
    {{"8ENG", "8ENG", "English", "English", "HUM", "T9", "R3"}, TRecordMark::Changed},  // no such teacher
    {{"9ENG", "9ENG", "English", "English", "HUM", "T1", "R5"}, TRecordMark::Changed},  // none of its teachers
    {{"9ENG", "9ENG", "English", "English", "HUM", "T2", "R5"}, TRecordMark::Changed},
    {{"9ENG", "9ENG", "English", "English", "HUM", "T1", "R5"}, TRecordMark::Changed},
    {{"ART", "ART", "Art", "Art", "HUM", "T1, T2", ""}, TRecordMark::New},
    {{"", "", "Nothing", "", "", "", ""}, TRecordMark::Same},  // no code: skipped
  };
  for (const TRow& row : rows) {
    QVariantList values;
    for (const QString& value : row.values) values += value;
    ADOTableWiz->AppendRecord(values);
  }
  CompareLinked(itClassNamesTD, {{1, "Code"}, {2, "Subject"}, {3, "Name"}, {4, "Subject Name"}, {6, "Faculty"},
                                 {10, "Teacher"}, {11, "Room"}});
  // Record marks are numbered from 1, the array from 0. The totals below follow from the rows:
  // 8sci and ART are new; 7MAT, 8ENG and the three 9ENG rows are changed.
  for (int r = 0; r < int(std::size(rows)); ++r) EXPECT_EQ(RecordMarkOf(r + 1), rows[r].mark) << "row " << r + 1;
  EXPECT_EQ(NoRecordsNew, 2);
  EXPECT_EQ(NoRecordsChanged, 5);
  const QStringList notes = Notes();
  ASSERT_FALSE(notes.isEmpty());
  EXPECT_EQ(notes.first(), "CLASS INCONSISTENCIES");
  for (const char* line :
       {"Teacher  T9 is not recorded in the current file", "Class 8sci is not recorded in the current file",
        "Class ART is not recorded in the current file", "Class 8MAT is not recorded in the import file",
        "Class 9ENG has been assigned 2 teachers (T1, T2) in the import file, and will be assigned 1 teacher (T1) in "
        "the current file."})
    EXPECT_TRUE(notes.contains(line)) << line;
  // Codes met in the import are told apart without regard to case.
  EXPECT_FALSE(notes.contains("Class 8SCI is not recorded in the import file"));
  EXPECT_TRUE(notes.contains("Teacher  T1, T2 is not recorded in the current file"));
  // One room given: no note of rooms.
  for (const QString& line : notes) EXPECT_FALSE(line.contains(" rooms (")) << line.toStdString();
  // The notes of the comparison are dropped here, so that a note found after the import was
  // written by the import itself.
  slNotesClear();

  const int count = ClassNameTDList->Count();
  // The flag is cleared so that the check for it further down shows a change made by the imports,
  // not one left by the preparation.
  Project->SetDataHasChanged(false);
  ASSERT_TRUE(ImportNewClassNamesTD());
  EXPECT_EQ(ClassNameTDList->Count(), count + 2);
  ASSERT_NE(ClassName("8sci"), nullptr);
  EXPECT_NE(ClassName("8SCI"), ClassName("8sci"));
  ASSERT_NE(ClassName("ART"), nullptr);
  EXPECT_EQ(ClassName("ART")->GetName(), "Art");
  EXPECT_EQ(ClassName("ART")->fFaculty, FacultyTDList->ObjectFromCode("HUM"));
  // Two teacher codes in one cell name no teacher; the notes say so.
  EXPECT_TRUE(ShownNotes().contains(
    "Class ART has several teacher codes (T1, T2) in the import file: no teacher has been assigned to its classes."));

  // New names found their faculty by its code, as ART did with HUM. The import of changes looks
  // for a faculty named "SCI", finds none and leaves 7MAT without one. Of the teachers given for
  // 9ENG the first, T1, goes to both of its classes.
  ASSERT_TRUE(ImportChangesClassNamesTD());
  EXPECT_EQ(ClassName("7MAT")->GetName(), "Maths");
  EXPECT_EQ(ClassName("7MAT")->fFaculty, nullptr);  // changes look the faculty up by its name only
  EXPECT_EQ(ClassTeachers("8ENG"), (QStringList{"-", "-"}));  // an unknown teacher leaves the classes none
  EXPECT_EQ(ClassTeachers("9ENG"), (QStringList{"T1", "T1"}));
  EXPECT_EQ(ClassTeachers("7ENG"), (QStringList{"T1", "T4"}));  // same rows are not applied
  EXPECT_TRUE(Project->GetDataHasChanged());
  ASSERT_TRUE(SaveAndReopen());
  ASSERT_NE(ClassName("ART"), nullptr);
  EXPECT_EQ(ClassName("7MAT")->GetName(), "Maths");
  EXPECT_EQ(ClassTeachers("9ENG"), (QStringList{"T1", "T1"}));
}

// A class name reads back as its subject name and suffix: an imported name is kept as those, or a note says
// why it cannot be.
TEST_F(ImportClassesTask, ImportedClassNamesSurviveTheSaveAsSubjectNameAndSuffix) {
  // Both names are built as subject name plus suffix, "Maths" and "7" giving "Maths7", and the
  // codes follow the same pattern. This is the form that the two imported names are measured
  // against.
  ClassNameTDList->Add(new TClassNameTD("Maths7", "MA7", "Maths", "MA", "7", "", "", "", Platform::NewGuidText(), nullptr, 0));
  ClassNameTDList->Add(new TClassNameTD("Chem7", "CH7", "Chem", "CH", "7", "", "", "", Platform::NewGuidText(), nullptr, 0));
  ADOTableWiz = std::make_unique<TClientDataSet>(QStringList{"Code", "Name"});
  // "Mathematics Advanced7" ends in the suffix 7, so the part before it can become the subject
  // name. "Chemistry" does not, so CH7 keeps the name Chem7 and a note tells the user.
  ADOTableWiz->AppendRecord({"MA7", "Mathematics Advanced7"});
  ADOTableWiz->AppendRecord({"CH7", "Chemistry"});
  CompareLinked(itClassNamesTD, {{1, "Code"}, {3, "Name"}});
  slNotesClear();
  ASSERT_TRUE(ImportChangesClassNamesTD());
  EXPECT_EQ(ClassName("MA7")->GetName(), "Mathematics Advanced7");
  EXPECT_EQ(ClassName("MA7")->GetSubjectName(), "Mathematics Advanced");
  EXPECT_EQ(ClassName("CH7")->GetName(), "Chem7");
  EXPECT_TRUE(ShownNotes().contains("Class CH7: the name Chemistry does not end in its suffix 7, so it is named Chem7."))
      << ShownNotes().toStdString();
  // The reopen is the real test, since the name is then put together again from subject name and
  // suffix: one that did not fit the two would come back different.
  ASSERT_TRUE(SaveAndReopen());
  EXPECT_EQ(ClassName("MA7")->GetName(), "Mathematics Advanced7");
  EXPECT_EQ(ClassName("CH7")->GetName(), "Chem7");
}

TEST_F(ImportClassesTask, ClassNameImportsAreRefusedWholeWhenARecordNoLongerFits) {
  ADOTableWiz = std::make_unique<TClientDataSet>(QStringList{"Code", "Name"});
  ADOTableWiz->AppendRecord({"ART", "Art"});
  ADOTableWiz->AppendRecord({"DRA", "Drama"});
  ADOTableWiz->AppendRecord({"7MAT", "Maths"});
  CompareLinked(itClassNamesTD, {{1, "Code"}, {3, "Name"}});
  ASSERT_EQ(NoRecordsNew, 2);
  ASSERT_EQ(NoRecordsChanged, 1);
  // Since the comparison, DRA was added and 7MAT renamed.
  ClassNameTDList->Add(new TClassNameTD("Drama", "DRA", "", "", "", "", "", "", "", nullptr, 0));
  ClassName("7MAT")->SetCode("7MATH");
  // Counted after DRA was added by hand, so an equal count later means that the import itself
  // added nothing.
  const int count = ClassNameTDList->Count();
  Project->SetDataHasChanged(false);
  Responder().Answer(mrOk);
  // ART could still be added, but one record that no longer fits stops the whole import. A
  // half-done import would leave the user to find out which records went in.
  EXPECT_FALSE(ImportNewClassNamesTD());
  EXPECT_TRUE(Responder().LastText().contains("DRA"));
  EXPECT_EQ(ClassNameTDList->Count(), count);
  EXPECT_EQ(ClassName("ART"), nullptr);
  Responder().Answer(mrOk);
  EXPECT_FALSE(ImportChangesClassNamesTD());
  EXPECT_TRUE(Responder().LastText().contains("7MAT"));
  // The record now has the code 7MATH, so the change meant for 7MAT has no target. The old name
  // must still be there, and neither refusal may mark the project as changed.
  EXPECT_EQ(ClassName("7MATH")->GetName(), "Mathematics");
  EXPECT_FALSE(Project->GetDataHasChanged());
}

TEST_F(ImportClassesTask, StudentClassesReplaceTheStudentsElectiveClasses) {
  // S0003's elective class from before goes.
  TStudentTD* before = static_cast<TStudentTD*>(StudentTDList->ObjectFromCode("S0003"));
  const QList<TClassTD*> elective = ClassListFromRollClassCodeAndClassNameCode("7A", "7ENG").Copy();
  ASSERT_FALSE(elective.isEmpty());
  // The student gets an elective that is not in the imported rows, so that its absence afterwards
  // shows that old electives are cleared and not merely added to.
  before->AddClass(elective.first(), "E");
  ASSERT_EQ(before->ClassType(elective.first()), "E");
  ADOTableWiz = std::make_unique<TClientDataSet>(
    QStringList{"Student Code", "Student Name", "Roll Class Code", "Class Code", "Lesson Type", "StudentGuid"});
  struct TRow {
    QStringList values;
    bool isNew;
  };
  // The first, second, fifth kind of case and the last are not all alike: a row counts as new when
  // its student is found, by GUID or code, and its type is not core or option. The row without a
  // roll class is marked new as well, although the import can add nothing for it.
  const TRow rows[] = {
    {{"", "", "7B", "7MAT", "E", "{00000014-0000-4000-8000-000000000001}"}, true},  // by its GUID
    {{"S0002", "", "8A", "8ENG", "B", ""}, true},                                     // by its code
    {{"S0003", "", "8A", "8SCI", "C", ""}, false},                                    // core and option
    {{"S0004", "", "8A", "8MAT", "O", ""}, false},                                    // lessons are never new
    {{"ZZZ", "", "8A", "8MAT", "E", ""}, false},                                      // no such student
    {{"S0005", "", "", "7MAT", "E", "{no-such-guid}"}, true},                         // no roll class: nothing added
    {{"s0006", "", "7B", "7SCI", "", ""}, true},  // the code's case does not count; no type is no skip
  };
  for (const TRow& row : rows) {
    QVariantList values;
    for (const QString& value : row.values) values += value;
    ADOTableWiz->AppendRecord(values);
  }
  CompareLinked(itStudentClassesTD, {});
  for (int r = 0; r < int(std::size(rows)); ++r)
    EXPECT_EQ(RecordMarkOf(r + 1), rows[r].isNew ? TRecordMark::New : TRecordMark::Same) << "row " << r + 1;
  EXPECT_EQ(NoRecordsNew, 4);
  Project->SetDataHasChanged(false);
  // Each class is written as roll class or MRCG code, class code and lesson type, such as "7A
  // 7ENG:O". The list is sorted so that the order in which a student holds classes does not
  // matter, and returned by value so that it can serve as a record of the state before the import.
  auto typesOf = [](const QString& ACode) {
    QStringList types;
    auto* student = static_cast<TStudentTD*>(StudentTDList->ObjectFromCode(ACode));
    for (TClassTD* aClass : student->GetListClasses())
      types += aClass->MRCGorRollClassCode() + " " + aClass->GetClassName()->GetCode() + ":" +
               student->ClassType(aClass);
    types.sort();
    return types;
  };  const QStringList fifth = typesOf("S0005");
  ASSERT_TRUE(ImportNewStudentClassesTD());
  EXPECT_TRUE(Project->GetDataHasChanged());

  EXPECT_EQ(typesOf("S0001"), (QStringList{"7A 7ENG:O", "7A 7SCI:C", "7B 7MAT:E"}));
  EXPECT_EQ(typesOf("S0002").size(), 3);  // 7B English and Mathematics, 8A English; no English of the options file
  EXPECT_TRUE(typesOf("S0002").join(",").contains("8A 8ENG:"));
  // The only row of S0003 is not marked as new, and yet the elective 7A 7ENG given above is gone,
  // while the option and core classes remain.
  EXPECT_EQ(typesOf("S0003"), (QStringList{"7A 7MAT:O", "8A 8ENG:C", "8A 8SCI:C"}));
  // Split and core classes stay.
  EXPECT_TRUE(fifth.contains("9SCI 9SCI:S"));
  // The row of S0005 was counted as new but names no roll class, so the classes must be just those
  // recorded before the import.
  EXPECT_EQ(typesOf("S0005"), fifth);
  ASSERT_TRUE(SaveAndReopen());
  EXPECT_EQ(typesOf("S0001"), (QStringList{"7A 7ENG:O", "7A 7SCI:C", "7B 7MAT:E"}));
  EXPECT_EQ(typesOf("S0003"), (QStringList{"7A 7MAT:O", "8A 8ENG:C", "8A 8SCI:C"}));
}

TEST_F(ImportClassesTask, StudentClassesComeFromASecondTimetableFile) {
  // The sample itself as the source: it holds option and core lessons and the 4 split lessons of the MRCG
  // 9SCI, which the students hold already; the students keep their core and split classes.
  const QString source = QDir(TestEnvironment::NewTempFolder()).filePath("other.TDF9");
  ASSERT_TRUE(QFile::copy(SourceTreeFile("testdata/timetable/sample.tdf9"), source));
  auto* student = static_cast<TStudentTD*>(StudentTDList->ObjectFromCode("S0005"));
  // A copy of the list is kept, so that the classes held before the import can be looked for one
  // by one after it.
  const QList<TClassTD*> before = student->GetListClasses();
  // The globals are set by hand here because ConnectToV9File runs the comparison itself, as
  // ComparisonDone shows; CompareLinked would expect a table that is already loaded.
  InfoType = itStudentClassesTD;
  FileTypeImport = ftTDF9;
  SetTTFieldNames();
  ASSERT_TRUE(ConnectToV9File(source));
  ASSERT_TRUE(ComparisonDone);
  EXPECT_EQ(RecordCount(), 134);
  EXPECT_EQ(NoRecordsNew, 4);
  // One lesson of S0005 made an elective in another roll class in the source.
  ASSERT_TRUE(cdsImport);
  for (cdsImport->First(); !cdsImport->Eof(); cdsImport->Next())
    if (cdsImport->FieldValue("Student Code").toString() == "S0005") {
      // The edits reach the table with Post. Only the first lesson found for this student is
      // changed, hence the break; changing more would upset the gain of exactly one class expected
      // below.
      cdsImport->SetFieldValue("Lesson Type", "E");
      cdsImport->SetFieldValue("Roll Class Code", "9B");
      cdsImport->SetFieldValue("Class Code", "9ENG");
      cdsImport->Post();
      break;
    }
  // The marks still describe the table as it was before the edit, so it has to be compared again
  // before anything is imported.
  ASSERT_TRUE(CompareFiles(true));
  EXPECT_EQ(NoRecordsNew, 4);  // its lesson of the split 9SCI, new already, in place of that
  ASSERT_TRUE(ImportNewStudentClassesTD());
  EXPECT_EQ(student->GetListClasses().size(), before.size() + 1);
  for (TClassTD* aClass : before) EXPECT_TRUE(student->GetListClasses().contains(aClass));
}

TEST_F(ImportClassesTask, ClassInformationMakesRollClassesClassGroupsAndClassesInRowOrder) {
  const QStringList columns{"Roll", "Group", "Class", "Periods", "Teacher", "Room", "Faculty", "Row"};
  // The keys are field numbers of the import and the values are column names. Field 14 gives the
  // row order, by which the classes of a group are sorted.
  const QMap<int, QString> links = {{1, "Roll"},    {2, "Group"}, {3, "Class"},    {5, "Periods"},
                                    {10, "Teacher"}, {11, "Faculty"}, {12, "Room"}, {14, "Row"}};
  // A row without a group letter refuses the whole import.
  ADOTableWiz = std::make_unique<TClientDataSet>(columns);
  // This row is complete and could be imported alone. It is there to show that the missing letter
  // in the next row keeps it out too: no group is added and 7ART does not come into being.
  ADOTableWiz->AppendRecord({"7A", "D", "7ART", "2", "T1", "R1", "HUM", "1"});
  ADOTableWiz->AppendRecord({"7A", "", "7DRA", "2", "T2", "R2", "HUM", "2"});
  CompareLinked(itCoursesTD, links);
  EXPECT_EQ(NoRecordsNew, 2);
  const int groups = ClassGroupTDList->Count();
  Responder().Answer(mrOk);
  EXPECT_FALSE(ImportNewClassInformationTD());
  EXPECT_TRUE(Responder().LastText().contains("group letter"));
  EXPECT_EQ(ClassGroupTDList->Count(), groups);
  EXPECT_EQ(ClassName("7ART"), nullptr);
  FreeImportTables();
  ClearComparison();

  ADOTableWiz = std::make_unique<TClientDataSet>(columns);
  // The faculty is given here by its name and in the next row by its code; both classes must end
  // up in HUM.
  ADOTableWiz->AppendRecord({"7A", "D", "7DRA", "2", "T2", "R2", "Humanities", "2"});  // row 2 before row 1
  ADOTableWiz->AppendRecord({"7A", "D", "7ART", "2", "T1", "R1", "HUM", "1"});
  ADOTableWiz->AppendRecord({"10A", "A", "10ENG", "5", "T3", "R3", "", "1"});         // a new roll class
  ADOTableWiz->AppendRecord({"7A", "A", "7ENG", "", "T4", "R4", "", "2"});            // an existing block
  ADOTableWiz->AppendRecord({"", "", "", "", "", "", "", "3"});                     // a blank row: passed over
  CompareLinked(itCoursesTD, links);
  // The blank row is counted as new by the comparison, and only the import itself passes over it.
  // So five new records lead to four classes.
  EXPECT_EQ(NoRecordsNew, 5);
  EXPECT_EQ(NoRecordsChanged, 0);
  const int rollClasses = RollClassTDList->Count();
  Project->SetDataHasChanged(false);
  ASSERT_TRUE(ImportNewClassInformationTD());
  EXPECT_TRUE(Project->GetDataHasChanged());
  // Describes each class as code/teacher/room/faculty with "-" for a missing part, for example
  // "10ENG/T3/R3/-". A group that does not exist gives "none", so a failed lookup shows up as a
  // wrong text instead of a crash.
  auto classesOf = [](const QString& ARollClassAndBlock) {
    QStringList codes;
    auto* group = ClassGroupObjFromRollClassCodeAndBlockStr(ARollClassAndBlock);
    if (!group) return QStringList{"none"};
    for (const TClassTD* aClass : group->ListClasses())
      codes += aClass->GetClassName()->GetCode() + "/" + (aClass->GetTeacher() ? aClass->GetTeacher()->GetCode() : "-") +
               "/" + (aClass->GetRoom() ? aClass->GetRoom()->GetCode() : "-") + "/" +
               (aClass->GetFaculty() ? aClass->GetFaculty()->GetCode() : "-");
    return codes;
  };
  // The same checks run before the save and after the reopen. Two groups are new, 7A D and 10A A,
  // whereas 7A A existed and only gains a class behind the one it had.
  auto check = [&] {
    EXPECT_EQ(ClassGroupTDList->Count(), groups + 2);
    EXPECT_EQ(RollClassTDList->Count(), rollClasses + 1);
    ASSERT_NE(RollClassTDList->ObjectFromCode("10A"), nullptr);
    EXPECT_EQ(classesOf("7A D").join(",").toStdString(), std::string("7ART/T1/R1/HUM,7DRA/T2/R2/HUM"));
    EXPECT_EQ(classesOf("10A A").join(",").toStdString(), std::string("10ENG/T3/R3/-"));
    EXPECT_EQ(classesOf("7A A").join(",").toStdString(), std::string("7ENG/T1/R1/HUM,7ENG/T4/R4/-"));  // the sample tags its classes
    EXPECT_EQ(ClassGroupObjFromRollClassCodeAndBlockStr("7A D")->GetPeriods(), 2);
    EXPECT_EQ(ClassGroupObjFromRollClassCodeAndBlockStr("10A A")->GetPeriods(), 5);
    ASSERT_NE(ClassName("10ENG"), nullptr);
    // The teacher was given on the class row, and the class name must report it through its class.
    EXPECT_EQ(ClassName("10ENG")->TeacherCodesStr(), "T3");
  };
  check();
  ASSERT_TRUE(SaveAndReopen());
  check();
}

TEST_F(ImportClassesTask, ClassInformationInLowerCaseGroupsIsSortedByRowAndAFailedSortAsks) {
  auto load = [this](const QString& ARowField) {
    FreeImportTables();
    ClearComparison();
    ADOTableWiz = std::make_unique<TClientDataSet>(QStringList{"Roll", "Group", "Class", "Row"});
    ADOTableWiz->AppendRecord({"7A", "a", "7ART", "2"});
    ADOTableWiz->AppendRecord({"7A", "a", "7DRA", "1"});
    // The name for field 14 is passed in, so the same table can be loaded with a row field that it
    // has or one that it lacks.
    CompareLinked(itCoursesTD, {{1, "Roll"}, {2, "Group"}, {3, "Class"}, {14, ARowField}});
  };
  auto codesOf7AA = [] {
    QStringList codes;
    for (const TClassTD* aClass : ClassGroupObjFromRollClassCodeAndBlockStr("7A A")->ListClasses())
      codes += aClass->GetClassName()->GetCode();
    return codes;
  };
  // A row field the table lacks: the sort fails and the user is asked.
  load("Row No");
  // Answering No gives up the import, so 7A A must still hold 7ENG alone. A Yes is not tried here.
  Responder().Answer(mrNo);
  EXPECT_FALSE(ImportNewClassInformationTD());
  EXPECT_TRUE(Responder().LastText().startsWith("A sort of the data was not possible."));
  EXPECT_EQ(codesOf7AA(), QStringList{"7ENG"});
  // The group letter "a" finds the existing block A. Sorted by row, 7DRA (1) comes before 7ART
  // (2), though the table lists them the other way round, and both follow the class already there.
  load("Row");
  ASSERT_TRUE(ImportNewClassInformationTD());
  EXPECT_EQ(codesOf7AA(), (QStringList{"7ENG", "7DRA", "7ART"}));
}

TEST_F(ImportClassesTask, ClassNamesFromAWorkbookThroughTheWizard) {
  CreateWizardF(nullptr);
  CreateWizardImportF(WizardF);
  // The button's routine is bound under the text of its action, so that the click on Import
  // further down opens this wizard in import mode.
  BindTaskRoutine<TButtonRoutine>(QStringLiteral("WizardShow(wtTDImport, 0)"), [](int) { WizardShow(wtTDImport, 0); });
  // Below the headings there is one row for each outcome: 7ENG matches the file, 7MAT brings
  // another subject name, and ART is unknown. The three counts checked in the wizard are therefore
  // 1 each.
  const QList<QStringList> sheetRows = {{"Class", "Subject", "Name", "Teacher"},
                                        {"7ENG", "7ENG", "English", "T1"},
                                        {"7MAT", "7MAT", "Maths", "T2"},
                                        {"ART", "ART", "Art", "T3"}};
  Platform::TWorkbook book;
  Platform::TWorkbookSheet& sheet = book.AddSheet("Classes");
  for (int r = 0; r < sheetRows.size(); ++r)
    for (int c = 0; c < sheetRows[r].size(); ++c) sheet.SetValue(r, c, sheetRows[r][c]);
  const QString workbook = QDir(TestEnvironment::NewTempFolder()).filePath("Classes.xlsx");
  ASSERT_TRUE(book.Save(workbook));
  // Field number to column: class code, subject code, subject name, teacher code.
  const QMap<int, int> links = {{1, 0}, {2, 1}, {4, 2}, {10, 3}};
  Show(TITeacherNames);
  bool compared = false;
  // The click on Import does not return until the wizard closes, so the whole walk through its
  // pages happens inside this reply, in the order a user would follow.
  Responder().AnswerWith([&](const TModalRequest&) {
    TWizardImportF* form = WizardImportF;
    // If the entry is missing, value(0) gives null and its row is -1, which the next check
    // reports.
    const int row = int(form->lbInfoTypeImport->row(
      form->lbInfoTypeImport->findItems("Class and Subject Details", Qt::MatchExactly).value(0)));
    EXPECT_GE(row, 0);
    form->lbInfoTypeImport->setCurrentRow(row);
    form->InfoTypeImportClick();
    form->PageNext();
    form->cbFileTypeImport->setCurrentIndex(form->cbFileTypeImport->findText("Excel file (*.xls, *.xlsx)"));
    form->FileTypeImportClick();
    form->PageNext();
    form->ChooseImportFile(workbook);
    form->PageNext();
    form->cbWorksheet->setCurrentIndex(form->cbWorksheet->findText("Classes"));
    form->cbWorkSheetClickResponse();
    form->PageNext();
    EXPECT_EQ(form->lblFieldName->text(), "Class Code");
    // The guard ends the loop after 30 steps if the wizard never leaves the page of field names,
    // so a fault shows as a failed check of the page instead of a test that hangs.
    int guard = 0;
    while (form->pcImport->currentIndex() == TWizardImportF::tsFieldNamesImport && guard++ < 30) {
      // FieldMatchNo is the field that the wizard is asking for. Fields without a column in the
      // links are passed over by going to the next page with nothing chosen.
      if (links.contains(FieldMatchNo)) form->GridColumnClick(links.value(FieldMatchNo));
      form->PageNext();
    }
    EXPECT_EQ(form->pcImport->currentIndex(), TWizardImportF::tsImport);
    EXPECT_EQ(form->lblNewCount->text(), "1");
    EXPECT_EQ(form->lblChangedCount->text(), "1");  // 7MAT: its subject name
    EXPECT_EQ(form->lblSameCount->text(), "1");
    EXPECT_FALSE(form->BtnDeleteRecords->isVisibleTo(form));
    EXPECT_TRUE(ShownNotes().contains("Class 7SCI is not recorded in the import file"));
    EXPECT_TRUE(form->BtnImportNew->isEnabled());
    EXPECT_TRUE(form->BtnImportChanges->isEnabled());
    // The rows are checked first because item() gives null for a row that is not there. Row 1 is
    // the changed 7MAT and row 2 the new ART, each with its own background colour.
    if (form->DBGrid1->rowCount() >= 3) {
      EXPECT_EQ(form->DBGrid1->item(1, 0)->background().color(), QColor(166, 202, 240));
      EXPECT_EQ(form->DBGrid1->item(2, 0)->background().color(), QColor(192, 220, 192));
    }
    WizardF->resize(760, 640);
    // A picture of the wizard is saved only when the environment names a folder; an ordinary run
    // writes none.
    if (const QString folder = qEnvironmentVariable("KESTRANE_SHOT_DIR"); !folder.isEmpty())
      WizardF->grab().save(QDir(folder).filePath("import_class_names.png"));
    compared = true;
    // No keeps the wizard open after the first import so that the second button can still be
    // pressed; the Yes queued after it then lets the wizard close.
    Responder().Answer(mrNo);  // "Import completed. Close Wizard?"
    form->BtnImportChanges->click();
    Responder().Answer(mrYes);
    form->BtnImportNew->click();
    TModalReply reply;
    reply.modalResult = mrCancel;
    return reply;
  });
  Click("Import");  // "&Import Data"
  // The checks inside the reply count for nothing if the wizard was never shown, so the flag set
  // there is required before going on.
  ASSERT_TRUE(compared);
  // Every dialog text of the run is gathered, so that a message in the middle of the walk is
  // noticed and not only the last one.
  QStringList texts;
  for (const TModalRequest& request : Responder().Requests()) texts << request.text;
  EXPECT_FALSE(texts.contains("No records were eligible for importing."));
  EXPECT_FALSE(texts.contains("The comparison of Class and Subject Details is not available yet."));
  EXPECT_FALSE(WizardShowing());
  FreeWizardF();
  ASSERT_NE(ClassName("ART"), nullptr);
  EXPECT_EQ(ClassName("7MAT")->fSubjectName, "Maths");
  EXPECT_EQ(ClassTeachers("7MAT"), (QStringList{"T2", "T2"}));
  ASSERT_TRUE(SaveAndReopen());
  ASSERT_NE(ClassName("ART"), nullptr);
  EXPECT_EQ(ClassName("7MAT")->fSubjectName, "Maths");
}
