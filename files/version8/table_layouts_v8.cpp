/*
 * Holds two fixed lists of table layouts, one per kind of file, and answers lookups on them by
 * name and by number. No number is stored: a table's position in its list, counted from 1, is its
 * number, so the order of the entries is something callers depend on. A name is looked up by
 * FindNumber in a list of names built once at start-up; a number goes through Layout, which picks
 * the entry that CreationText turns into SQL or Columns copies out. The two lists are numbered
 * independently, so a number found by a TD function belongs with the TD functions and one found by
 * an SO function with the SO functions.
 */
#include "files/version8/table_layouts_v8.h"

#include <QList>
#include <vector>

namespace {

// One table as data. The strings are literals, which live as long as the program, so entries and
// copies of their columns can hold bare pointers without owning anything.
struct TV8TableLayout {
  // Goes into the creation text without brackets, unlike the column names, so it has to be a word
  // that SQL accepts unquoted. It is read as Latin-1.
  const char* name;
  // The order counts twice: CreationText makes the first column the primary key, and callers
  // receive the columns in this same sequence.
  std::vector<TV8ColumnLayout> columns;
};

// Each table's key column comes first: "MyGuid", or "PKey" for the file-level tables.
const std::vector<TV8TableLayout>& TimetableTables() {
  // Built on the first call, not at a fixed point of start-up, so the name lists at the end of the
  // file can be filled from it while globals are still being initialised. The position of an entry
  // is its public number: TLevel is the third entry and so table 3, and a new entry put before it
  // would make it 4 and shift all that follow. Adding at the end leaves the existing numbers
  // alone.
  static const std::vector<TV8TableLayout> tables = {
    {"TFaculty",
     {{"MyGuid", "Guid"}, {"Faculty Name", "Text(60)"}, {"Faculty Code", "Text(15)"}, {"Load Limit", "Integer"}, {"Faculty No", "Integer"}}},
    {"TTeacher",
     {{"MyGuid", "Guid"}, {"Teacher Code", "Text(15)"}, {"Teacher Name", "Text(180)"}, {"Last Name", "Text(60)"}, {"First Name", "Text(60)"}, {"Middle Name", "Text(60)"}, {"Salutation", "Text(15)"}, {"Days Unavailable", "Integer"}, {"Periods Unavailable", "Integer"}, {"Proposed Allotment", "Integer"}, {"Proposed Load", "Integer"}, {"Actual Load", "Integer"}, {"Final Load", "Integer"}, {"Max Yard Duty Load", "Integer"}, {"Teacher No", "Integer"}, {"Periods Off", "Bit"}, {"Email", "Text(60)"}}},
    {"TLevel",
     {{"MyGuid", "Guid"}, {"Year Level Code", "Text(15)"}, {"Year level No", "Integer"}}},
    {"TRoom",
     {{"MyGuid", "Guid"}, {"Room Code", "Text(15)"}, {"Room Name", "Text(60)"}, {"Site No", "Integer"}, {"Room Seats", "Integer"}, {"Room Notes", "Text(80)"}, {"Room No", "Integer"}}},
    {"TClasses",
     {{"MyGuid", "Guid"}, {"Class Code", "Text(20)"}, {"Class Name", "Text(66)"}, {"Faculty Name", "Text(60)"}, {"Faculty Code", "Text(15)"}, {"Subject Code", "Text(15)"}, {"Subject Name", "Text(60)"}, {"Class Suffix", "Text(5)"}, {"BOS Class Code", "Text(15)"}, {"BOS Code 2", "Text(15)"}, {"BOS Code 3", "Text(15)"}, {"ClassCodeCheck", "Bit"}}},
    {"TMCGroup",
     {{"MyGuid", "Guid"}, {"MRCG No", "Integer"}, {"MRCG Name", "Text(60)"}, {"Roll Class Code", "Text(15)"}, {"Roll Class No", "Integer"}, {"Roll Class Block", "Text(1)"}, {"MRCG Code", "Text(15)"}}},
    {"TRClass",
     {{"MyGuid", "Guid"}, {"Roll Class Code", "Text(15)"}, {"Roll Class Name", "Text(60)"}, {"Year Level Code", "Text(15)"}, {"Roll Class No", "Integer"}}},
    {"TUseRoom",
     {{"MyGuid", "Guid"}, {"RUR No", "Integer"}, {"RUR Type", "Text(1)"}, {"Teacher/Class Code", "Text(20)"}, {"Room Code", "Text(15)"}, {"RUR Name", "Text(60)"}, {"RUR Code", "Text(15)"}, {"Room Priority", "Integer"}}},
    {"TFacTea",
     {{"MyGuid", "Guid"}, {"Faculty Name", "Text(60)"}, {"Faculty Code", "Text(15)"}, {"Teacher Code", "Text(15)"}, {"Load Limit", "Integer"}}},
    {"TBand",
     {{"MyGuid", "Guid"}, {"NumberOf", "Integer"}, {"Roll Class Code", "Text(15)"}, {"Roll Class Block", "Text(1)"}, {"Sort Order", "Integer"}, {"Set No", "Integer"}, {"RollClassNo", "Integer"}}},
    {"TParam",
     {{"MyGuid", "Guid"}, {"Day No", "Integer"}, {"Period No", "Integer"}, {"Doubles", "Bit"}, {"Triples", "Bit"}, {"Quadruples", "Bit"}, {"Site Move", "Bit"}, {"Period Name", "Text(60)"}, {"Period Code", "Text(2)"}, {"Period Load", "Integer"}, {"Period Index", "Integer"}}},
    {"TDayNames",
     {{"MyGuid", "Guid"}, {"Day No", "Integer"}, {"Day Name", "Text(60)"}, {"Day Code", "Text(15)"}}},
    {"TMisc",
     {{"PKey", "Integer"}, {"Proposed Teacher Load", "Integer"}, {"Move Between Sites", "Bit"}, {"Timetable Notice", "Text(100)"}, {"Lopsided", "Bit"}, {"Allocation", "Date"}, {"Blocking", "Date"}, {"Max Day Spread", "Bit"}, {"Date Modified", "Date"}, {"Successive 2 Periods", "Bit"}, {"Successive 3 Periods", "Bit"}, {"Consecutive Periods", "Integer"}, {"Periods Teachers Off", "Integer"}, {"Default Suffix Length", "Integer"}, {"Load Minutes", "Integer"}}},
    {"TYarDuty",
     {{"MyGuid", "Guid"}, {"Day No", "Integer"}, {"Period No", "Integer"}, {"Load Fraction", "Integer"}, {"Teacher Code", "Text(15)"}, {"Precedes Y/N", "Bit"}, {"Session No", "Integer"}, {"Session Name", "Text(60)"}, {"Area No", "Integer"}}},
    {"TNotYardDuty",
     {{"MyGuid", "Guid"}, {"Day No", "Integer"}, {"Period No", "Integer"}, {"Teacher Code", "Text(15)"}, {"Precedes Y/N", "Bit"}, {"Session No", "Integer"}, {"Unavailable Y/N", "Bit"}}},
    {"TYDNames",
     {{"MyGuid", "Guid"}, {"Yard Duty Name", "Text(60)"}, {"Site No", "Integer"}, {"Yard Duty No", "Integer"}}},
    {"TCourse",
     {{"MyGuid", "Guid"}, {"Roll Class Block", "Text(1)"}, {"Roll Class Code", "Text(15)"}, {"Room Code", "Text(15)"}, {"Teacher Code", "Text(15)"}, {"Faculty Name", "Text(60)"}, {"Faculty Code", "Text(15)"}, {"Class Code", "Text(20)"}, {"Periods", "Integer"}, {"Doubles", "Integer"}, {"Triples", "Integer"}, {"Quadruples", "Integer"}, {"ColourCode", "Integer"}, {"Room Share", "Bit"}, {"Teacher Share", "Bit"}, {"Load", "Integer"}, {"Row No", "Integer"}}},
    {"TMeeting",
     {{"MyGuid", "Guid"}, {"Meeting No", "Integer"}, {"Meeting Name", "Text(60)"}, {"Meeting Code", "Text(15)"}, {"Teacher Code", "Text(15)"}, {"Meeting Load", "Integer"}}},
    {"TUnSched",
     {{"MyGuid", "Guid"}, {"Duty Name", "Text(80)"}, {"Teacher Code", "Text(15)"}, {"Duty Code", "Text(15)"}, {"Duty Load", "Integer"}, {"Duty No", "Integer"}}},
    {"TUnAvail",
     {{"MyGuid", "Guid"}, {"TypeOf", "Text(1)"}, {"Teacher/Room Code", "Text(15)"}, {"Day No", "Integer"}, {"Period No", "Integer"}, {"Reason", "Text(60)"}}},
    {"TAlloc",
     {{"MyGuid", "Guid"}, {"Roll Class Block", "Text(1)"}, {"Roll Class Code", "Text(15)"}, {"Day No", "Integer"}, {"Period No", "Integer"}, {"Manual", "Bit"}}},
    {"TGUnAvail",
     {{"MyGuid", "Guid"}, {"Roll Class Block", "Text(1)"}, {"Roll Class Code", "Text(15)"}, {"Day No", "Integer"}, {"Period No", "Integer"}, {"Reason", "Text(60)"}}},
    {"TMTAlloc",
     {{"MyGuid", "Guid"}, {"Meeting Code", "Text(15)"}, {"Meeting No", "Integer"}, {"Day No", "Integer"}, {"Period No", "Integer"}, {"Manual", "Bit"}}},
    {"TEdit",
     {{"MyGuid", "Guid"}, {"Item Type", "Text(1)"}, {"Day No", "Integer"}, {"Period No", "Integer"}, {"Roll Class Code", "Text(15)"}, {"Row", "Integer"}, {"Item Code", "Text(15)"}, {"Roll Class Block", "Text(1)"}}},
    {"TTable",
     {{"MyGuid", "Guid"}, {"Day No", "Integer"}, {"Period No", "Integer"}, {"Roll Class Code", "Text(15)"}, {"Class Code", "Text(20)"}, {"Room Code", "Text(15)"}, {"Teacher Code", "Text(15)"}, {"Row", "Integer"}, {"Top Row", "Text(5)"}, {"Bottom Row", "Text(5)"}, {"Load", "Integer"}, {"Block", "Text(2)"}, {"MRCGRC Code", "Text(15)"}}},
    {"CDetail",
     {{"MyGuid", "Guid"}, {"Student Name", "Text(180)"}, {"First Name", "Text(60)"}, {"Middle Name", "Text(60)"}, {"Last Name", "Text(60)"}, {"Student Code", "Text(15)"}, {"House", "Text(60)"}, {"Year Level", "Text(15)"}, {"Home Group", "Text(60)"}, {"Gender", "Text(1)"}, {"Roll Class Code", "Text(15)"}, {"BOS Code", "Text(15)"}, {"Email", "Text(60)"}}},
    {"CLesson",
     {{"MyGuid", "Guid"}, {"Student Code", "Text(15)"}, {"Roll Class Code", "Text(15)"}, {"Lesson Roll Class Code", "Text(15)"}, {"Class Code", "Text(15)"}, {"Lesson Type", "Text(4)"}, {"Lesson Priority", "Text(1)"}}},
    {"TSOFiles",
     {{"MyGuid", "Guid"}, {"File Name", "Text(255)"}, {"Line Numbers", "Text(255)"}, {"File No", "Integer"}}},
    {"TCompare",
     {{"MyGuid", "Guid"}, {"File Name", "Text(255)"}, {"Weight", "Integer"}}},
    {"TYDAreaUnAv",
     {{"MyGuid", "Guid"}, {"Teacher Code", "Text(15)"}, {"Area No", "Integer"}, {"Area Name", "Text(60)"}}},
    {"TPreAlloc",
     {{"MyGuid", "Guid"}, {"Roll Class Block", "Text(1)"}, {"Roll Class Code", "Text(15)"}, {"Column No", "Integer"}, {"Manual", "Bit"}}},
    {"TMPreTAlloc",
     {{"MyGuid", "Guid"}, {"Meeting No", "Integer"}, {"Column No", "Integer"}, {"Manual", "Bit"}}},
    {"TMUnAvail",
     {{"MyGuid", "Guid"}, {"Meeting Code", "Text(15)"}, {"Day No", "Integer"}, {"Period No", "Integer"}, {"Reason", "Text(60)"}}},
    {"TAdjacentAlloc",
     {{"MyGuid", "Guid"}, {"AdjacentAlloc No", "Integer"}, {"AA Name", "Text(60)"}, {"Roll Class", "Text(15)"}, {"Block", "Text(4)"}, {"Size Allocation", "Integer"}, {"Total Allocation", "Integer"}}},
    {"TSameTeach",
     {{"MyGuid", "Guid"}, {"Same Number", "Integer"}, {"Roll Class", "Text(15)"}, {"Class Code", "Text(20)"}, {"Teacher", "Text(15)"}, {"Faculty", "Text(15)"}}},
    {"TFacultyGroup",
     {{"MyGuid", "Guid"}, {"Faculty Group Name", "Text(80)"}, {"Faculty Group Code", "Text(15)"}, {"OrderNo", "Integer"}}},  };
  // The vector is static and const, so the reference, and the pointers Layout takes into it, stay
  // valid after the call.
  return tables;
}

const std::vector<TV8TableLayout>& OptionsTables() {
  // Numbered from 1 again, apart from the timetable list: table 1 is SMisc here and TFaculty
  // there. The eight tables from SNotNom to SExclJoin have identical columns, so only the name and
  // the position tell them apart; swapping two of them would still give valid SQL but for the
  // wrong number.
  static const std::vector<TV8TableLayout> tables = {
    {"SMisc",
     {{"PKey", "Integer"}, {"Units Most Students", "Integer"}, {"Proposed Lines On Grid", "Integer"}, {"Show Roll Class", "Bit"}, {"Show Home Group", "Bit"}, {"Show Year Level", "Bit"}, {"Show Student Code", "Bit"}, {"Show Gender", "Bit"}, {"Show House", "Bit"}, {"Default Class Periods", "Integer"}, {"Default Option Code Length", "Integer"}, {"Suffix Add", "Integer"}, {"Suffix Type", "Integer"}, {"No MultiUsers", "Integer"}, {"Add Line Char", "Bit"}, {"Add SubGrid No", "Bit"}, {"Date Modified", "Date"}, {"Timetable Notice", "Text(100)"}, {"Timetable Classes Saved", "Text(60)"}}},
    {"Student",
     {{"MyGuid", "Guid"}, {"Student Name", "Text(60)"}, {"Units To Assign", "Integer"}, {"First Name", "Text(60)"}, {"Middle Name", "Text(60)"}, {"Last Name", "Text(60)"}, {"House", "Text(60)"}, {"Student Code", "Text(15)"}, {"BOS Code", "Text(15)"}, {"Year Level", "Text(15)"}, {"Home Group", "Text(60)"}, {"WC Set", "Text(15)"}, {"Gender", "Text(1)"}, {"Roll Class", "Text(15)"}, {"Student No", "Integer"}, {"No Options To Be Assigned", "Integer"}, {"No Preferences", "Integer"}, {"No Preferences NA", "Integer"}, {"Lock Lessons", "Bit"}, {"Email", "Text(60)"}}},
    {"SOption",
     {{"MyGuid", "Guid"}, {"Option Name", "Text(60)"}, {"Option Code", "Text(15)"}, {"BOS Code", "Text(15)"}, {"Option No", "Integer"}, {"No Units", "Integer"}, {"No SubGrids", "Integer"}, {"Gender", "Text(1)"}, {"Corresponding Lines", "Bit"}, {"Same Students", "Bit"}, {"Max Class Size", "Integer"}}},
    {"SPrereq",
     {{"MyGuid", "Guid"}, {"OptionSb Code", "Text(19)"}, {"SubGrid No", "Integer"}, {"Prerequisite No", "Integer"}, {"Prerequisite Type", "Integer"}, {"Prerequisite 1", "Text(60)"}, {"Prerequisite 2", "Text(60)"}, {"Prerequisite 3", "Text(60)"}, {"FileName1", "Text(255)"}, {"FileName2", "Text(255)"}, {"FileName3", "Text(255)"}}},
    {"STally",
     {{"MyGuid", "Guid"}, {"OptionSb Code", "Text(19)"}, {"Option No", "Integer"}, {"Auto Create", "Bit"}, {"No Lines", "Integer"}, {"No Lessons", "Integer"}}},
    {"SGridDev",
     {{"MyGuid", "Guid"}, {"Line No", "Integer"}, {"Option Code", "Text(15)"}, {"Option Name", "Text(60)"}, {"Line Tag No", "Integer"}, {"Maximum Class Size", "Integer"}, {"Tag Level", "Integer"}, {"Same As", "Integer"}, {"Lock_Unlock", "Bit"}, {"Roll Class Code", "Text(15)"}, {"Class Code", "Text(15)"}, {"Teacher Code", "Text(15)"}, {"Room Code", "Text(15)"}, {"SubGrid No", "Integer"}, {"Lesson No", "Integer"}, {"Periods", "Integer"}, {"Option No", "Integer"}, {"Class No", "Integer"}}},
    {"SubGrid",
     {{"MyGuid", "Guid"}, {"SubGrid No", "Integer"}, {"Line Name", "Text(15)"}, {"Line No", "Integer"}}},
    {"SNotNom",
     {{"MyGuid", "Guid"}, {"Group", "Integer"}, {"OptionSb Code", "Text(19)"}}},
    {"SNomin",
     {{"MyGuid", "Guid"}, {"Group", "Integer"}, {"OptionSb Code", "Text(19)"}}},
    {"SRURNums",
     {{"MyGuid", "Guid"}, {"Group", "Integer"}, {"OptionSb Code", "Text(19)"}}},
    {"SReqMoreNums",
     {{"MyGuid", "Guid"}, {"Group", "Integer"}, {"OptionSb Code", "Text(19)"}}},
    {"SReqLessNums",
     {{"MyGuid", "Guid"}, {"Group", "Integer"}, {"OptionSb Code", "Text(19)"}}},
    {"SNumReq",
     {{"MyGuid", "Guid"}, {"Group", "Integer"}, {"OptionSb Code", "Text(19)"}}},
    {"SNumJoin",
     {{"MyGuid", "Guid"}, {"Group", "Integer"}, {"OptionSb Code", "Text(19)"}}},
    {"SExclJoin",
     {{"MyGuid", "Guid"}, {"Group", "Integer"}, {"OptionSb Code", "Text(19)"}}},
    {"SNomNotes",
     {{"PKey", "Integer"}, {"Notes", "Text(250)"}}},
    {"SConstrain",
     {{"MyGuid", "Guid"}, {"Group No", "Integer"}, {"Type No", "Integer"}, {"No Considered", "Integer"}, {"Notes", "Text(255)"}}},
    {"SGridSet",
     {{"MyGuid", "Guid"}, {"Attending", "Integer"}, {"Class No", "Integer"}}},
    {"SFilesUsed",
     {{"MyGuid", "Guid"}, {"TypeOf", "Text(1)"}, {"FileName", "Text(255)"}}},
    {"SPrefNom",
     {{"MyGuid", "Guid"}, {"Student Code", "Text(15)"}, {"Option Code", "Text(15)"}, {"SubGrid No", "Integer"}, {"Line No", "Integer"}, {"Preference No", "Integer"}, {"Lesson No", "Integer"}, {"Class Code", "Text(15)"}}},
    {"SPrefNA",
     {{"MyGuid", "Guid"}, {"Student Code", "Text(15)"}, {"Option Code", "Text(15)"}, {"SubGrid No", "Integer"}, {"Line No", "Integer"}, {"Preference No", "Integer"}, {"Lesson No", "Integer"}, {"Class Code", "Text(15)"}}},
    {"SCLesson",
     {{"MyGuid", "Guid"}, {"Student Code", "Text(15)"}, {"Roll Class Code", "Text(15)"}, {"Lesson Roll Class Code", "Text(15)"}, {"Class Code", "Text(15)"}, {"Lesson Type", "Text(4)"}}},
    {"SIOCSubGridConstraints",
     {{"MyGuid", "Guid"}, {"OptionSbCode", "Text(15)"}, {"OptionSbGuid", "Text(50)"}, {"SubGridNo", "Integer"}, {"MinTimes", "Integer"}, {"MaxTimes", "Integer"}}},  };
  return tables;
}

// Gives the names in list order, shifted by one place, so that an index into the result is the
// table's number. For the 36 timetable tables the result has 37 entries, with TFaculty at index 1
// and TFacultyGroup at 36.
QStringList TableNames(const std::vector<TV8TableLayout>& ATables) {
  // The braces make a list holding one empty string, not an empty list. Without that first entry
  // the numbers from FindNumber would be one too low for Layout, which subtracts 1.
  QStringList names{QString()};
  for (const TV8TableLayout& table : ATables) names << QString::fromLatin1(table.name);
  return names;
}

// Searches from the front and returns the index of the first match, which is the table number
// because of the empty entry 0. In the timetable names "tlevel" gives 3. An empty or null name
// equals entry 0 and gives 0, so a caller testing only for -1 would take it as found.
int FindNumber(const QStringList& ANames, const QString& ATableName) {
  // Starts at 0, not 1, which is why an empty name matches. The whole name must be equal apart
  // from letter case; spaces around it are not trimmed.
  for (int i = 0; i < ANames.size(); ++i)
    if (ANames[i].compare(ATableName, Qt::CaseInsensitive) == 0) return i;
  // Both this and the 0 of an empty name lie outside the range Layout accepts, so passing either
  // straight on gives an empty result and not a wrong table.
  return -1;
}

// Turns a public number into its entry, or null when there is none. CreationText and Columns both
// take that null, so the range is checked here alone. The pointer belongs to the static list and
// must not be deleted.
const TV8TableLayout* Layout(const std::vector<TV8TableLayout>& ATables, int ANumber) {
  // The size is cast to int so that the comparison is signed: against an unsigned size a negative
  // number would turn into a huge one. The highest number allowed is the size itself, 36 for the
  // timetable list and 23 for the options list.
  if (ANumber < 1 || ANumber > int(ATables.size())) return nullptr;
  // The vector counts from 0 while table numbers count from 1. The check above has made the number
  // at least 1, so the subtraction cannot go below zero before the cast to an unsigned type.
  return &ATables[size_t(ANumber - 1)];
}

// Writes the statement from the layout alone, the columns joined in their stored order. Timetable
// table 3 gives "CREATE TABLE TLevel ([MyGuid] Guid NOT NULL PRIMARY KEY, [Year Level Code]
// Text(15), [Year level No] Integer)".
QString CreationText(const TV8TableLayout* ALayout) {
  // A number outside the list arrives as null and leaves as an empty string, so callers can test
  // the text with isEmpty.
  if (!ALayout) return {};
  QStringList columns;
  for (size_t i = 0; i < ALayout->columns.size(); ++i) {
    const TV8ColumnLayout& column = ALayout->columns[i];
    // Brackets are needed because many column names hold spaces or signs, such as "Teacher/Class
    // Code" or "Precedes Y/N". Both values are filled in by one arg call, so a percent sign inside
    // a name would not be taken for a placeholder. The type is copied as it stands and not
    // checked.
    QString text = QStringLiteral("[%1] %2").arg(QLatin1String(column.name), QLatin1String(column.type));
    // The key is chosen by position, not by name, so moving another column to the front of a
    // layout would silently move the primary key to it.
    if (i == 0) text += QStringLiteral(" NOT NULL PRIMARY KEY");
    columns << text;
  }
  return QStringLiteral("CREATE TABLE %1 (%2)").arg(QLatin1String(ALayout->name), columns.join(QStringLiteral(", ")));
}

// Copies the columns into a Qt list that the caller may change without touching the layout. The
// copied name and type pointers still refer to the same literals.
QList<TV8ColumnLayout> Columns(const TV8TableLayout* ALayout) {
  if (!ALayout) return {};
  return QList<TV8ColumnLayout>(ALayout->columns.begin(), ALayout->columns.end());
}

}  // namespace

// Filled during start-up, when TableNames calls the functions above and so builds their vectors.
// The initialisers of globals in other files may run before this one, so they cannot count on
// finding the names here. The header's extern declaration, seen first, is what makes this const
// list visible outside the file.
const QStringList ArrayTableNamesTD = TableNames(TimetableTables());
const QStringList ArrayTableNamesSO = TableNames(OptionsTables());

// Searches the global name list, so unlike the lookups by number it works only once that list has
// been initialised.
int FindTableNumberTDV8(const QString& ATableName) { return FindNumber(ArrayTableNamesTD, ATableName); }
int FindTableNumberSOV8(const QString& ATableName) { return FindNumber(ArrayTableNamesSO, ATableName); }
// Reads the layouts directly and not the name list, so it also works while other globals are being
// initialised. Numbers 0, -1 and 37 give an empty string here.
QString FindTableSQLStrTDV8(int ANumber) { return CreationText(Layout(TimetableTables(), ANumber)); }
QString FindTableSQLStrSOV8(int ANumber) { return CreationText(Layout(OptionsTables(), ANumber)); }
QList<TV8ColumnLayout> TableColumnsTDV8(int ANumber) { return Columns(Layout(TimetableTables(), ANumber)); }
// The options list ends at 23, so a timetable number such as 30 gives an empty list, while a lower
// one would quietly give the columns of an unrelated options table.
QList<TV8ColumnLayout> TableColumnsSOV8(int ANumber) { return Columns(Layout(OptionsTables(), ANumber)); }
