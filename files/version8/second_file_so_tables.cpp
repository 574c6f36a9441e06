/*
 * Turns the open student-options comparison file into flat tables. A reader lists its columns,
 * appends one row of values in the same order for each item of a mapper, and hands the table to
 * the caller; with no comparison file the table has its columns and no rows. Items refer to each
 * other by id, from preference or class to option, subject and line, and a broken link mostly
 * leaves empty or zero columns instead of dropping the row. Some option codes and line tag numbers
 * come from the open model, not from the file, so they depend on both. Reading students or options
 * also resets the spare-field titles below.
 */
#include "files/version8/second_file_so_tables.h"

#include <QHash>

#include "files/version8/compare_file.h"
#include "files/version8/second_file_fields.h"
#include "files/xml/options/options_mapper.h"
#include "options/model/line_so.h"
#include "options/model/option_so.h"

using namespace OptionsXML;
using namespace SecondFile;

// The titles of the spare columns in the table that ReadSOStudents built last. The file can rename
// these columns, so code that addresses them by name must use these variables, and read them after
// the call. A call without a comparison file sets them back to the defaults.
QString StudentSpareField1Name = QStringLiteral("Spare Field 1");
QString StudentSpareField2Name = QStringLiteral("Spare Field 2");
QString StudentSpareField3Name = QStringLiteral("Spare Field 3");
// The same for the spare column of ReadSOOptions.
QString OptionSpareFieldName = QStringLiteral("Spare Field");

namespace {

// The setting's title, the default where it is empty, " (2)" after it where another column has the name.
QString SpareFieldName(const IXMLSettings& ASettings, const char* AElement, const char* ADefault,
                       const QStringList& AOtherColumns) {
  // Without settings the name stays empty and the default below applies.
  QString name = ASettings.IsNull() ? QString() : Text(ASettings, AElement).toString();
  if (name.isEmpty()) name = QString::fromLatin1(ADefault);
  // The table builder fills fields by name, so two columns of one name could not be told apart.
  // Case is ignored: a spare field titled "email" becomes "email (2)" beside the Email column.
  if (AOtherColumns.contains(name, Qt::CaseInsensitive)) name += QStringLiteral(" (2)");
  return name;
}

// Gives null settings when no file is open, so callers can ask for a title without checking the
// file first.
IXMLSettings Settings(TSODataModelMapper* AFile) {
  return AFile ? AFile->StudentOptionsDataModel().Get_Settings() : IXMLSettings();
}

// The open model's option of the subject code on the sub-grid, else on any sub-grid; empty when none.
QString OpenModelOptionCode(const QString& ASubjectCode, int ASubGridNo, bool AAnySubGrid) {
  // An empty code ends the search here, so the sub-grid number passed along with it does not
  // matter.
  if (!OptionSbSOList || ASubjectCode.isEmpty()) return {};
  // A match whose own code is empty does not end the search; it goes on to the other sub-grids if
  // the caller allows that.
  if (const TOptionSbSO* option = OptionSbSOList->OptnSbObjFromOptnRwCodeAndSubGridNo(ASubjectCode, ASubGridNo))
    if (!option->GetCode().isEmpty()) return option->GetCode();
  // ReadSOTallies stops here and uses the subject code instead, while ReadSOPreferences accepts
  // the option of another sub-grid.
  if (!AAnySubGrid) return {};
  const TOptionSbSO* option = OptionSbSOList->OptnSbObjFromOptnRwCodeIgnoreSubGridNo(ASubjectCode);
  return option ? option->GetCode() : QString();
}

// Follows the option's SubjectID to the subject. The code is empty when the option is null or its
// subject is not in the file.
QString SubjectCodeOf(TSODataModelMapper& AFile, const IXMLOptions_Option& AOption) {
  if (AOption.IsNull()) return {};
  const IXMLSubjects_Subject subject = AFile.GetSubjectMapper().Value(Text(AOption, "SubjectID").toString());
  return subject.IsNull() ? QString() : Text(subject, "SubjectCode").toString();
}

}  // namespace

std::unique_ptr<TClientDataSet> ReadSOStudents() {
  TSODataModelMapper* file = CompareFileSO();
  // The table's fixed columns, against which the spare titles are checked. It must be kept in step
  // with the field list below: a column missing here could share its name with a spare field.
  const QStringList others = {"Student Code", "Family Name", "First Name", "Preferred Name", "Middle Name",
                              "BOS Code", "Gender", "Units To Assign", "Options", "Roll Class", "Year Level",
                              "House", "Home Group", "Web Choices", "Lock Lessons", "Email", "StudentID"};
  const IXMLSettings settings = Settings(file);
  StudentSpareField1Name = SpareFieldName(settings, "StudentSpareField1Name", "Spare Field 1", others);
  // The first title joins the names to avoid. If the file calls both the first and second spare
  // field "Sport", the columns are "Sport" and "Sport (2)".
  StudentSpareField2Name = SpareFieldName(settings, "StudentSpareField2Name", "Spare Field 2",
                                          others + QStringList{StudentSpareField1Name});
  StudentSpareField3Name = SpareFieldName(settings, "StudentSpareField3Name", "Spare Field 3",
                                          others + QStringList{StudentSpareField1Name, StudentSpareField2Name});
  // Values are matched to these fields by position, so a field added or moved here needs the same
  // change in the Append call. Texts longer than the given size are cut.
  TTableBuilder table({TextField("Student Code", 80), TextField("Family Name", 100), TextField("First Name", 100),
                       TextField("Preferred Name", 100), TextField("Middle Name", 100), TextField("BOS Code", 80),
                       TextField("Gender", 80), IntegerField("Units To Assign"), TextField("Options", 80),
                       TextField("Roll Class", 80), TextField("Year Level", 80), TextField("House", 80),
                       TextField("Home Group", 80), TextField("Web Choices", 80), BooleanField("Lock Lessons"),
                       TextField("Email", 80), TextField(StudentSpareField1Name, 80),
                       TextField(StudentSpareField2Name, 80), TextField(StudentSpareField3Name, 80),
                       TextField("StudentID", 80)});
  if (file)
    file->GetStudentMapper().ForEachItem([&](const IXMLStudents_Student& s) {
      // The element is a number but the column is text. A missing element stays null; converting
      // it directly would show "0".
      const QVariant options = Integer(s, "Options");
      table.Append({Text(s, "StudentCode"), Text(s, "LastName"), Text(s, "FirstName"), Text(s, "PreferredName"),
                    Text(s, "MiddleName"), Text(s, "BOSCode"), Text(s, "Gender"), Integer(s, "Units"),
                    options.isNull() ? QVariant() : QVariant(QString::number(options.toInt())), Text(s, "RollClass"),
                    Text(s, "YearLevel"), Text(s, "House"), Text(s, "HomeGroup"), Text(s, "WCSet"),
                    Boolean(s, "Lock"), Text(s, "Email"), Text(s, "SpareField1"), Text(s, "SpareField2"),
                    Text(s, "SpareField3"), Text(s, "StudentID")});
    });
  return table.Take();
}

// Rows come from the file's subjects, so a subject with several sub-grids is one row that gives
// their number. ReadSOTallies goes by the file's options, which carry a sub-grid number of their
// own.
std::unique_ptr<TClientDataSet> ReadSOOptions() {
  TSODataModelMapper* file = CompareFileSO();
  // Set before the table is built, because the title is used as a column name there. The list
  // repeats the fixed columns and must follow changes to them.
  OptionSpareFieldName = SpareFieldName(Settings(file), "OptionSpareFieldName", "Spare Field",
                                        {"Option Code", "Option Name", "BOS Code", "No Sub-Grids", "No Units",
                                         "Gender", "Max Class Size", "Corresponding Lines", "Same Students",
                                         "SubjectID"});
  TTableBuilder table({TextField("Option Code", 80), TextField("Option Name", 100), TextField("BOS Code", 80),
                       IntegerField("No Sub-Grids"), IntegerField("No Units"), TextField("Gender", 80),
                       IntegerField("Max Class Size"), BooleanField("Corresponding Lines"),
                       BooleanField("Same Students"), TextField(OptionSpareFieldName, 80), TextField("SubjectID", 80)});
  if (file)
    file->GetSubjectMapper().ForEachItem([&](const IXMLSubjects_Subject& s) {
      table.Append({Text(s, "SubjectCode"), Text(s, "SubjectName"), Text(s, "BOSCode"), Integer(s, "Subgrids"),
                    Integer(s, "Units"), Text(s, "Gender"), Integer(s, "ClassSizeMaximum"),
                    Boolean(s, "CorrespondingLines"), Boolean(s, "SameStudents"), Text(s, "SpareField"),
                    Text(s, "SubjectID")});
    });
  return table.Take();
}

std::unique_ptr<TClientDataSet> ReadSOPreferences() {
  // Subject Code holds 15 characters and Option Code 80, so a long subject code is cut in the
  // first column alone.
  TTableBuilder table({TextField("Student Code", 80), TextField("Subject Code", 15), IntegerField("Subgrid No"),
                       TextField("Option Code", 80), IntegerField("Preference No"), IntegerField("Line No"),
                       IntegerField("Lesson No"), TextField("Class Code", 80), TextField("StudentID", 80),
                       TextField("SubjectID", 80), TextField("ClassID", 80)});
  TSODataModelMapper* file = CompareFileSO();
  if (!file) return table.Take();
  // The mapper keeps preferences in lists, so the rows come out list by list.
  file->GetPreferenceMapper().ForEachList([&](const auto& AList) {
    for (const IXMLPreferences_Preference& p : AList) {
      // A preference whose student is not in the file keeps its row: Student Code is null, and
      // StudentID still shows the id it refers to.
      const IXMLStudents_Student student = file->GetStudentMapper().Value(Text(p, "StudentID").toString());
      const IXMLOptions_Option option = file->GetOptionMapper().Value(Text(p, "OptionID").toString());
      const QString subjectId = option.IsNull() ? QString() : Text(option, "SubjectID").toString();
      const QString subjectCode = SubjectCodeOf(*file, option);
      // The 0 for a missing option has no effect on the lookup, as the subject code is then empty
      // too and gives an empty option code.
      const int subGrid = option.IsNull() ? 0 : Integer(option, "SubgridNo").toInt();
      const QString classId = Text(p, "ClassID").toString();
      const IXMLClasses_Class cls = classId.isEmpty() ? IXMLClasses_Class() : file->GetClassMapper().Value(classId);
      const IXMLLines_Line line =
          cls.IsNull() ? IXMLLines_Line() : file->GetLineMapper().Value(Text(cls, "LineID").toString());
      // A missing option gives a null sub-grid, while a missing class or line gives 0. Option Code
      // may belong to another sub-grid: for a preference on sub-grid 2 where the open model has
      // the subject on sub-grid 1 alone, it is the code of the option on 1.
      table.Append({student.IsNull() ? QVariant() : Text(student, "StudentCode"), subjectCode,
                    option.IsNull() ? QVariant() : Integer(option, "SubgridNo"),
                    OpenModelOptionCode(subjectCode, subGrid, true), Integer(p, "PreferenceNo"),
                    line.IsNull() ? QVariant(0) : Integer(line, "LineNo"),
                    cls.IsNull() ? QVariant(0) : Integer(cls, "LessonNo"),
                    cls.IsNull() ? QVariant(QString()) : Text(cls, "ClassCode"), Text(p, "StudentID"), subjectId,
                    classId});
    }
  });
  return table.Take();
}

std::unique_ptr<TClientDataSet> ReadSOTallies() {
  TTableBuilder table({TextField("Option Code", 80), IntegerField("No Lessons"), IntegerField("No Lines"),
                       IntegerField("No Teachers"), TextField("OptionSbID", 80)});
  if (TSODataModelMapper* file = CompareFileSO())
    file->GetOptionMapper().ForEachItem([&](const IXMLOptions_Option& o) {
      const QString subjectCode = SubjectCodeOf(*file, o);
      // Looks on the option's own sub-grid only. Taking another sub-grid's code would put these
      // tallies under the wrong option.
      const QString code = OpenModelOptionCode(subjectCode, Integer(o, "SubgridNo").toInt(), false);
      // With no code in the open model the row is still named, by the subject code from the file.
      table.Append({code.isEmpty() ? subjectCode : code, Integer(o, "NoLessons"), Integer(o, "NoLines"),
                    Integer(o, "NoTeachers"), Text(o, "OptionID")});
    });
  return table.Take();
}

// Gives one row per class, joined to its option and line. Option Code is here the file's subject
// code, not the open model's code as in ReadSOPreferences.
std::unique_ptr<TClientDataSet> ReadSOGrids() {
  TTableBuilder table({TextField("Option Code", 80), IntegerField("SubGrid No"), IntegerField("Line No"),
                       IntegerField("Lesson No"), IntegerField("Maximum Class Size"), TextField("Class Code", 80),
                       TextField("Class Name", 80), TextField("Suffix", 15), TextField("Roll Class Code", 80),
                       TextField("Teacher Code", 80), TextField("Room Code", 80), IntegerField("Periods"),
                       TextField("Same As", 80), IntegerField("Tag Level"), IntegerField("Line Tag No"),
                       TextField("OptionSbID", 80), TextField("LineTagID", 80), TextField("LineID", 80)});
  if (TSODataModelMapper* file = CompareFileSO())
    file->GetClassMapper().ForEachItem([&](const IXMLClasses_Class& c) {
      const IXMLOptions_Option option = file->GetOptionMapper().Value(Text(c, "OptionID").toString());
      // A class without its option has no subject or sub-grid to be listed under, so it gives no
      // row. The return leaves the lambda, and the next class follows.
      if (option.IsNull()) return;
      const IXMLLines_Line line = file->GetLineMapper().Value(Text(c, "LineID").toString());
      const QString tagId = line.IsNull() ? QString() : Text(line, "LineTagID").toString();
      // The tag is looked up in the open model, and its order number there becomes Line Tag No, or
      // 0 when the tag is not found. The LineTagID column keeps the file's id either way.
      const TBaseName* tag = tagId.isEmpty() || !LineSOList ? nullptr : LineSOList->ObjectFromGuid(tagId);
      // A missing SameID becomes an empty text in the row, not a null.
      const QVariant same = Text(c, "SameID");
      table.Append({SubjectCodeOf(*file, option), Integer(option, "SubgridNo"),
                    line.IsNull() ? QVariant(0) : Integer(line, "LineNo"), Integer(c, "LessonNo"),
                    Integer(c, "MaxClassSize"), Text(c, "ClassCode"), Text(c, "ClassName"), Text(c, "Suffix"),
                    Text(c, "RollClassCode"), Text(c, "TeacherCode"), Text(c, "RoomCode"), Integer(c, "NoPeriods"),
                    same.isNull() ? QVariant(QString()) : same, Integer(c, "TagNo"),
                    tag ? tag->GetOrderNo() : 0, Text(option, "OptionID"), line.IsNull() ? QVariant(QString()) : Text(line, "LineTagID"),
                    line.IsNull() ? QVariant(QString()) : Text(line, "LineID")});
    });
  return table.Take();
}

// Reads the lines in two passes, first their numbers by id and then the rows. Unlike ReadSOGrids,
// it takes the tag's number from the file's own lines.
std::unique_ptr<TClientDataSet> ReadSOLInes() {
  TTableBuilder table({TextField("Line Code", 80), IntegerField("SubGrid No"), TextField("Line Name", 100),
                       IntegerField("Line No"), IntegerField("Line Tag No"), TextField("LineGuid", 80),
                       TextField("LineTagGuid", 80)});
  std::unique_ptr<TClientDataSet> lines;
  if (TSODataModelMapper* file = CompareFileSO()) {
    // Filled before a row is made, because a line can be tagged to one that comes later in the
    // file.
    QHash<QString, QVariant> lineNos;
    file->GetLineMapper().ForEachItem(
        [&](const IXMLLines_Line& l) { lineNos.insert(Text(l, "LineID").toString(), Integer(l, "LineNo")); });
    file->GetLineMapper().ForEachItem([&](const IXMLLines_Line& l) {
      const QString code = Text(l, "Code").toString();
      const QVariant lineNo = Integer(l, "LineNo");
      const QString tagId = Text(l, "LineTagID").toString();
      table.Append({code.isEmpty() ? QVariant(lineNo.toString()) : QVariant(code), Integer(l, "SubgridNo"),
                    Text(l, "Name"), lineNo, tagId.isEmpty() ? QVariant() : lineNos.value(tagId), Text(l, "LineID"),
                    tagId});
    });
  }
  lines = table.Take();
  // Rows were appended in the order of the file; this index presents them by line number.
  lines->SetIndexFieldNames(QStringLiteral("Line No"));
  return lines;
}

// Gives the paths as written in the file, in its order, without checking that they exist; the list
// is empty when no comparison file is open.
QStringList ReadSOFiles() {
  QStringList paths;
  if (TSODataModelMapper* file = CompareFileSO())
    file->GetFilesMapper().ForEachItem([&](const IXMLFiles_File& f) {
      // The comparison is exact, so a lower-case "t" or a missing type leaves the entry out.
      if (Text(f, "FileType").toString() == QLatin1String("T")) paths << Text(f, "Path").toString();
    });
  return paths;
}
