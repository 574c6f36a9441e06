/*
 * Supplies the captions, help texts and file checks with which an import's kind of information and
 * kind of file are chosen. Two caption tables indexed by enum values translate in both directions,
 * and the module (SO, TD or DOM) narrows what is offered and accepted. The functions hold no
 * changing state, so they can be called in any order. A value without an entry generally gives an
 * empty string or false, not an error.
 */
#include <QFileInfo>
#include <QHash>

#include "exchange/import/import_unit.h"
#include "timetable/model/task_branches_td.h"

namespace ImportUnit {

namespace {

// Indexed by TInfoType, so each caption must sit at the position of its enum value, with
// itStudentClassesTD last. "Student Classes" stands at index 6 and again at index 31. The spelling
// must agree with the lists in InfoTypeCaptionsOf and InfoCaptionOfTask, because captions are
// looked up by exact text.
const char* const kInfoCaptions[] = {
  "Students", "Options", "Tallies", "Preferences", "Lines", "Grid", "Student Classes", "Update Student Codes",
  "Day Names", "Period Details", "Yard Duty Area Names", "Faculties", "Faculty Groups", "Teachers", "Rooms",
  "Year Levels", "Meetings", "Roll Classes", "Class and Subject Details", "Class Information",
  "Unscheduled Duties", "Faculties in Faculty Groups", "Teachers at Meetings", "Teachers in Faculties",
  "Classes in Faculties", "Periods Teacher Unavailable", "Yard Duty Sessions and Loads",
  "Yard Duty Teacher Allocations", "Yard Duty Sessions Teacher Unavailable", "Yard Duty Session Names",
  "Yard Duty Areas Teacher Unavailable", "Student Classes"};

// Indexed by TFileType up to ftLISSImport. The entries at 1 and 5 are empty, and
// FileTypeFromCaption never matches those. Captions such as "Student.csv" double as the file name
// that NameIs demands, so rewording one also changes which files are accepted.
const char* const kFileCaptions[] = {
  "Excel file (*.xls, *.xlsx)", "", "Text file (*.txt)", "Text file format (*.*)", "CSV file (*.csv)", "",
  "Student.csv", "EngageStudents.csv", "Option.csv", "Preference.csv", "Zarered Iderovu V9 file (*.sof9)",
  "Teacher.csv", "Room.csv", "Duzivaruz Aduvirerada V9 file (*.tdf9)", "Dazer Ovurududo file (*.dofx)", "DayMap",
  "Dazer Ovurududo V9 file (*.dof9)", "Compass", "ZOR - Students", "ZOR - Subjects", "ZOR - Teachers",
  "ZOR - Rooms", "Sentral", "iWise", "TASS (LISS)", "Wonde (LISS)", "LISS (JSON)", "PC School (LISS)",
  "LISS (XML)"};

// The file types offered for nearly every kind of information; FileTypeCaptionsOf adds the special
// ones.
constexpr TFileType kDefaults[] = {ftTxt, ftTxtAll, ftCSV, ftExcel};

// Returns the extension with its dot. The folder is cut off first, so a dot in its name is not
// mistaken for one: "v1.2/export" gives an empty string and "a.b.CSV" gives ".CSV".
QString Ext(const QString& AFileName) {
  const QString name = QFileInfo(AFileName).fileName();
  const int dot = name.lastIndexOf(QLatin1Char('.'));
  return dot < 0 ? QString() : name.mid(dot);
}

// The extension to compare must include the dot, as Ext returns it.
bool ExtIs(const QString& AFileName, const char* AExt) {
  return Ext(AFileName).compare(QLatin1String(AExt), Qt::CaseInsensitive) == 0;
}

// Works only for types whose caption is a plain file name. Folder and case are ignored, so
// "data/student.CSV" matches ftSCSV.
bool NameIs(const QString& AFileName, TFileType AType) {
  return QFileInfo(AFileName).fileName().compare(FileTypeCaption(AType), Qt::CaseInsensitive) == 0;
}

}  // namespace

QString InfoTypeCaption(TInfoType AType) {
  // The last enum value bounds the table; anything above it gives an empty string instead of a
  // read past the end.
  return AType <= itStudentClassesTD ? QString::fromLatin1(kInfoCaptions[AType]) : QString();
}

QString FileTypeCaption(TFileType AType) {
  return AType <= ftLISSImport ? QString::fromLatin1(kFileCaptions[AType]) : QString();
}

// The captions follow an order of their own, not that of the enum, so a position in this list must
// not be used as a TInfoType; InfoTypeFromCaption does the conversion.
QStringList InfoTypeCaptionsOf(TModule AModule) {
  if (AModule == SO)
    return {"Students", "Options", "Preferences", "Tallies", "Lines", "Grid", "Student Classes",
            "Update Student Codes"};
  if (AModule == TD)
    return {"Period Details", "Year Levels", "Roll Classes", "Faculties", "Faculty Groups",
            "Faculties in Faculty Groups", "Teachers", "Meetings", "Teachers at Meetings", "Unscheduled Duties",
            "Rooms", "Class and Subject Details", "Class Information", "Teachers in Faculties",
            "Classes in Faculties", "Yard Duty Area Names", "Yard Duty Sessions and Loads",
            "Yard Duty Session Names", "Periods Teacher Unavailable", "Yard Duty Teacher Allocations",
            "Yard Duty Sessions Teacher Unavailable", "Yard Duty Areas Teacher Unavailable", "Student Classes"};
  // This caption has no entry in kInfoCaptions, so InfoTypeFromCaption answers false for it.
  if (AModule == DOM) return {"Student Absences"};
  return {};
}

// The match is exact, case included, and AType is left untouched when there is none. As the scan
// runs upwards, "Student Classes" gives the kind at index 6 and never the one at 31.
bool InfoTypeFromCaption(const QString& ACaption, TInfoType& AType) {
  // "Student Classes" is both an SO and a TD kind; the caller's module decides (see ImportInfoTypeOf).
  for (int i = 0; i <= itStudentClassesTD; ++i)
    if (ACaption == QLatin1String(kInfoCaptions[i])) {
      AType = TInfoType(i);
      return true;
    }
  return false;
}

// Collects types first and turns them into captions at the end. The result is sorted without
// regard to case, so the order in which types are added below has no effect. A module other than
// the three gives an empty list.
QStringList FileTypeCaptionsOf(TModule AModule, TInfoType AType) {
  QList<TFileType> types;
  // Appends instead of assigning, so a type that was set before the call stays in the list.
  auto defaults = [&] { types.append(QList<TFileType>(std::begin(kDefaults), std::end(kDefaults))); };
  if (AModule == SO) {
    switch (AType) {
      case itStudentsSO:
        types = {ftSOF9};
        defaults();
        types += {ftSCSV, ftEngageSCSV, ftLISSCompassImport, ftLISSImport, ftLISSJSONImport, ftSentralImport,
                  ftLISSiWiseImport, ftLISSPCSchoolImport, ftLISSTASSImport, ftZorStudents, ftLISSWonde};
        break;
      case itOptionsSO:
        types = {ftSOF9};
        defaults();
        types += {ftOCSV, ftSentralImport, ftZorSubjects};
        break;
      case itPreferencesSO:
        types = {ftSOF9};
        defaults();
        types += ftPCSV;
        break;
      case itLinesSO:
      // These two offer nothing but the version 9 file, in agreement with ForcedVersion9.
      case itGridSO: types = {ftSOF9}; break;
      // Every other SO kind, such as tallies or student classes, gets the version 9 file and the
      // four defaults.
      default:
        types = {ftSOF9};
        defaults();
    }
  } else if (AModule == TD) {
    defaults();
    // Teachers end up with 15 captions: four defaults, the ten types added here and the version 9
    // file. Rooms get 12 by the same count, with seven of their own.
    if (AType == itTeachersTD)
      types += {ftTCSV, ftLISSCompassImport, ftLISSImport, ftLISSJSONImport, ftSentralImport, ftLISSiWiseImport,
                ftLISSPCSchoolImport, ftLISSTASSImport, ftZorTeachers, ftLISSWonde};
    else if (AType == itRoomsTD)
      types += {ftRCSV, ftZorRooms, ftLISSImport, ftLISSJSONImport, ftLISSPCSchoolImport, ftLISSTASSImport,
                ftLISSWonde};
    // Applies to every TD kind. Kinds restricted to version 9 still receive the defaults here; it
    // is ForcedVersion9 that singles them out.
    types += ftTDF9;
  } else if (AModule == DOM) {
    defaults();
    types += {ftDOFX, ftDayMap, ftDOF9};
  }
  QStringList captions;
  for (TFileType type : types) captions += FileTypeCaption(type);
  captions.sort(Qt::CaseInsensitive);
  return captions;
}

// Turns a caption back into its type, but only if the module may use it. AType is written on
// success alone. "Teacher.csv" gives ftTCSV for TD and false for SO.
bool FileTypeFromCaption(TModule AModule, const QString& ACaption, TFileType& AType) {
  for (int i = 0; i <= ftLISSImport; ++i) {
    const auto type = TFileType(i);
    // The test for an empty caption is needed because two table entries are empty and would
    // otherwise match it.
    if (ACaption.isEmpty() || ACaption != FileTypeCaption(type)) continue;
    // Types in none of these three groups, such as text, Excel and the online systems, are
    // accepted for every module.
    const bool soOnly = type == ftSOF9 || type == ftSCSV || type == ftEngageSCSV || type == ftOCSV || type == ftPCSV;
    const bool tdOnly = type == ftTDF9 || type == ftTCSV || type == ftRCSV;
    const bool doOnly = type == ftDOFX || type == ftDayMap || type == ftDOF9;
    // Searching on would be pointless, since no other entry has the same caption.
    if ((soOnly && AModule != SO) || (tdOnly && AModule != TD) || (doOnly && AModule != DOM)) return false;
    AType = type;
    return true;
  }
  return false;
}

// Finds the kind of information that belongs to a task, so that its caption can be passed to
// InfoTypeFromCaption. A task without a kind, or a DOM task, gives an empty string.
QString InfoCaptionOfTask(TModule AModule, int ATask) {
  if (AModule == SO) {
    switch (TTaskSO(ATask)) {
      case SIOptionDetails: return QStringLiteral("Options");
      case SIStudentPreferencesSummary: return QStringLiteral("Preferences");
      case SITallies: return QStringLiteral("Tallies");
      case SPDevelopGrid: return QStringLiteral("Grid");
      default: return {};
    }
  }
  if (AModule != TD) return {};
  // Built on the first call and kept. Several tasks may share one caption: three student tasks
  // lead to "Student Classes" and two teacher tasks to "Teachers in Faculties".
  static const QHash<int, const char*> captions = {
    {TIDayNames, "Day Names"}, {TIPeriodDetails, "Period Details"}, {TIYearLevelCodes, "Year Levels"},
    {TIRollClassNames, "Roll Classes"}, {TIFacultyNames, "Faculties"}, {TIFacultyGroups, "Faculty Groups"},
    {TITeacherNames, "Teachers"}, {TIMeetings, "Meetings"}, {TIUnscheduledDuties, "Unscheduled Duties"},
    {TITeacherFaculties, "Teachers in Faculties"}, {TITeachersInFaculties, "Teachers in Faculties"},
    {TIRoomNames, "Rooms"}, {TIClassInformation, "Class Information"},
    {TIClassNames, "Class and Subject Details"}, {TIClassesInFaculty, "Classes in Faculties"},
    {TIClassesToStudents, "Student Classes"}, {TIStudentsToClasses, "Student Classes"},
    {TIStudentsToBands, "Student Classes"}, {TIYardDutyAreaNames, "Yard Duty Area Names"},
    {TIYardDutySessionsAndLoads, "Yard Duty Sessions and Loads"},
    {TIYardDutySessionNames, "Yard Duty Session Names"}, {TPTeacherAllocations, "Periods Teacher Unavailable"},
    {TPAllocateYardDuties, "Yard Duty Teacher Allocations"},
    {TPYardDutyAreasTeachersUnavailable, "Yard Duty Areas Teacher Unavailable"}};
  const auto it = captions.constFind(ATask);
  return it == captions.constEnd() ? QString() : QString::fromLatin1(*it);
}

// Names the kinds that can be imported from a version 9 file only. They are the same seven that
// have a text in the alone table of InfoTypeDescription, so a kind added to one belongs in the
// other.
bool ForcedVersion9(TModule AModule, TInfoType AType) {
  if (AModule == SO) return AType == itLinesSO || AType == itGridSO;
  if (AModule == TD)
    return AType == itYardDutySessionsTD || AType == itYardDutyTeacherAllocationsTD ||
           AType == itYardDutySessionsTeacherUnavailableTD || AType == itYardDutySessionNamesTD ||
           AType == itStudentClassesTD;
  return false;
}

// Builds the help text for a kind: an introduction for the module, then the kind's paragraphs.
// Faculties, for example, give three paragraphs: the introduction, the required fields and the
// optional one.
QString InfoTypeDescription(TModule AModule, TInfoType AType, const QString& ACaption) {
  // For period details, roll classes and class names the last paragraph breaks off after "recorded
  // in "; the end of the function completes it with a task label. That paragraph must therefore
  // remain the last of its list.
  static const QHash<int, QStringList> paragraphs = {
    {itStudentsSO,
     {"Required Fields: Student Code (unique), Student Family Name, Student First Name.",
      "Optional: Student Preferred Name, Student Middle Name, BOS Code, Gender, Units to Assign, Roll Class, Year "
      "Level, House, Home Group, Web Choices, Email, Auto-Assign Locked Classes, Student Spare Fields.",
      "NOTE: Auto-Assign Locked Classes can only be imported from *.sof9 files."}},
    {itOptionsSO,
     {"Required Fields: Option Code (unique), Option Name.",
      "Optional: BOS Code, Number of Sub-Grids, Number of Units, Gender, Maximum Class Size, Corresponding Lines, "
      "Same Students, Option Spare Field.",
      "NOTE: Number of Sub-Grids, Corresponding Lines, Same Students are relevant only if there are multiple "
      "Sub-Grids."}},
    {itTalliesSO,
     {"Required Fields: Option Code, Number of Classes to be placed on Grid, Number of Grid Lines on which Option "
      "to be placed.",
      "Optional: Number of Teachers for Option."}},
    {itPreferencesSO,
     {"Required Fields: Student Code, Option (code or name).", "Optional: Preference Number, Sub-Grid Number.",
      "NOTE: Do not select the sub-grid number field if there is one sub-grid or the option code field includes "
      "the sub-grid number suffix (S1, S2) if the option is on two or more sub-grids."}},
    {itStudentClassesSO,
     {"Required Fields: Student Code, Class Code.",
      "NOTE: This import assigns classes to students. The Grid in the Current File must have the same Class Codes "
      "as the Import File."}},
    {itStudentCodesSO,
     {"Required Fields: Student Code, Student Family Name, Student First Name.", "Optional: Student Middle Name."}},
    {itDayNamesTD, {"Required Field: Day Code.", "Optional: Day Name."}},
    {itPeriodDetailsTD,
     {"Required Fields: Day Number, Period Number.",
      "Optional: Period Name, Period Code, Period Load, Site Move, Doubles, Triples, Quadruples, Period Start "
      "Time, Period Finish Time.",
      "NOTE: Period Details will be imported only for those Day Numbers already recorded in "}},
    {itYardDutyAreasTD, {"Required Field: Yard Duty Area Name (unique).", "Optional: Code, Site."}},
    {itFacultiesTD, {"Required Fields: Faculty Code (unique), Faculty Name.", "Optional: Load Limit."}},
    {itFacultyGroupsTD, {"Required Fields: Faculty Group Code (unique), Faculty Group Name (unique)."}},
    {itTeachersTD,
     {"Required Fields: Teacher Code (unique), Teacher Family Name, Teacher First Name.",
      "Optional: Teacher Middle Name, Title, Proposed Load, Days Unavailable, Periods Unavailable, Max Yard Duty "
      "Load, Periods Off, Consecutive Periods, Email, Teacher Spare Fields."}},
    {itRoomsTD, {"Required Field: Room Code (unique).", "Optional: Room Name, Room Seats, Room Notes, Site."}},
    {itYearLevelsTD, {"Required Field: Year Level Code (unique)."}},
    {itMeetingsTD,
     {"Required Fields: Meeting Code (unique), Meeting Name.", "Optional: Load.",
      "Note: Importing Teachers at Meetings is a separate import."}},
    {itRollClassesTD,
     {"Required Field: Roll Class Code (unique).", "Optional: Roll Class Name, Year Level Code.",
      "NOTE: Year Levels associated with Roll Classes will be imported only for those Year Levels already "
      "recorded in "}},
    {itClassNamesTD,
     {"Required Field: Class Code (unique).",
      "Optional: Subject Code, Class Name, Subject Name, Faculty, BOS Class Code, BOS Code 2, BOS Code 3, Teacher "
      "Code and Room Code.",
      "NOTE: Faculties associated with Class Codes will be imported only for those Faculties already recorded in "}},
    {itCoursesTD,
     {"Required Fields: Roll Class Code, Group Letter, Class Code.",
      "Optional: Colour Code, Periods, Doubles, Triples, Quadruples, Load, Teacher Code, Faculty (Code or Name), "
      "Room Code, Site No.",
      "NOTE: Blank Class Codes will be imported as <Nil> Classes."}},
    {itUnscheduledDutiesTD, {"Required Fields: Duty Name, Duty Code.", "Optional: Duty Load, Teacher Code."}},
    {itFacultyGroupFacultiesTD, {"Required Fields: Faculty Group (Code or Name), Faculty (Code or Name)."}},
    {itMeetingTeachersTD, {"Required Fields: Meeting (Code or Name), Teacher Code."}},
    {itFacultyTeachersTD, {"Required Fields: Faculty (Code or Name), Teacher Code."}},
    {itFacultyClassesTD, {"Required Fields: Faculty (Code or Name), Class Code."}},
    {itTeachersUnavailableTD,
     {"Required Fields: Teacher Code, Day Number, Period Number.", "Optional: Reason, Type (N if Not at School)."}},
    {itTeachersUnavailableYardAreasTD, {"Required Fields: Yard Duty Area Name, Teacher Code."}}};
  // These texts stand without the introduction, which would promise Excel, text and csv files that
  // the kinds here do not take.
  static const QHash<int, QStringList> alone = {
    {itLinesSO, {"Lines information can be imported from another *.sof9 file only."}},
    {itGridSO,
     {"Grid information can be imported from another *.sof9 file only.",
      "NOTE: Check Tallies first to ensure each Option has the correct number of lines for the Option to be placed "
      "on the Grid.",
      "NOTE: Classes will not be imported for Options with no student preference nominations recorded.",
      "NOTE: Tag Levels will only be imported if Line Tags have been defined in the Current File."}},
    {itYardDutySessionsTD, {"Yard Duty Sessions and Loads can be imported from another *.tdf9 file only."}},
    {itYardDutyTeacherAllocationsTD,
     {"Yard Duty Teacher Allocations can be imported from another *.tdf9 file only."}},
    {itYardDutySessionsTeacherUnavailableTD,
     {"Yard Duty Sessions Teachers Unavailable can be imported from another *.tdf9 file only."}},
    {itYardDutySessionNamesTD, {"Yard Duty Session Names can be imported from another *.tdf9 file only."}},
    {itStudentClassesTD,
     {"Student Classes information can be imported from another *.tdf9 file only.",
      "NOTE: Import applies to [9A] Add Classes to Students, [9B] Students to Classes and [9C] Students to Banded "
      "displays where class information and bands are the same as the import file.",
      "NOTE: This import will remove all current allocations and replace them with allocations from the import "
      "file."}}};
  const QString crcr = QStringLiteral("\r\r");
  // join puts the separator only between paragraphs, so a kind with a single one gets no trailing
  // breaks. DOM is excluded and always goes on to its introduction.
  if (AModule != DOM && alone.contains(AType)) return alone.value(AType).join(crcr);
  QString text = AModule == SO ? QStringLiteral("You can import data from any *.sof9, *.xls, *.xlsx (Excel), *.txt or "
                                                "*.csv file as well as selected online systems.")
                 : AModule == TD ? QStringLiteral("You can import data from any *.tdf9, *.xls, *.xlsx (Excel), *.txt "
                                                  "or *.csv file as well as selected online systems.")
                                 : QStringLiteral("You can import data from any *.dofx, *.dof9, *.xls, *.xlsx (Excel), "
                                                  "*.txt, *.csv file or DayMap file.");
  Q_UNUSED(ACaption);
  // DOM has no paragraphs of its own, so its introduction is the whole text and AType plays no
  // part.
  if (AModule == DOM) return text;
  // A kind missing from the table gives an empty list, which leaves the introduction standing
  // alone.
  for (const QString& paragraph : paragraphs.value(AType)) text += crcr + paragraph;
  // The notes that name a task end with its branch label.
  if (AType == itPeriodDetailsTD) text += BranchLabelFromTaskTD(TIDayNames) + ".";
  if (AType == itRollClassesTD) text += BranchLabelFromTaskTD(TIYearLevelCodes) + ".";
  if (AType == itClassNamesTD) text += BranchLabelFromTaskTD(TIFacultyNames) + ".";
  return text;
}

// Describes a file type for the chosen kind. AKind is set into the sentences as the name of what
// is imported, and it is also the answer when no text applies.
QString FileTypeDescription(TModule AModule, TFileType AFileType, TInfoType AInfoType, const QString& AKind) {
  // Begins with a space because it is appended directly to a finished sentence.
  const QString header = QStringLiteral(" The first row of data is ignored (assumed to be a header row).");
  // One field order shared by the Student.csv and EngageStudents.csv texts, so an edit here alters
  // both.
  const QString students = QStringLiteral(
    "  Student Code, Family Name, First Name, Middle Name, BOS Code, Gender, Units to Assign, Roll Class, Year "
    "Level, House, Home Group, Web Choices, Email.");
  switch (AFileType) {
    case ftExcel:
    case ftExcelx:
      return "You can import " + AKind +
             " from an Excel worksheet (if the file is compatible with the version of Excel that is installed on "
             "your computer). You will be asked to indicate the worksheet and field columns.";
    case ftTxt:
      return "You can import " + AKind +
             " from a text file. You will be asked to indicate the data format type and field columns.";
    case ftTxtAll:
      return "You can import " + AKind +
             " from a file in a \"text file format\" irrespective of the file extension. You will be asked to "
             "indicate the data format type and field columns.";
    case ftCSV: return "You can import " + AKind + " from a csv file. You will be asked to indicate the field columns.";
    case ftSentralImport:
      return QStringLiteral(
        "This item produces files required from Sentral URL with the option to import directly to the application");
    case ftSCSV:
      return "You can import students from a Student.csv file where the data is in the following field order:" +
             students + header;
    case ftEngageSCSV:
      return "You can import students from a EngageStudents.csv file where the data is in the following field "
             "order:" +
             students + header;
    case ftOCSV:
      return "You can import options from a Option.csv file where the data is in the following field order: Option "
             "Code, Option Name, BOS Code, Number of Sub-Grids, Number of Units, Gender, Maximum Class Size, "
             "Corresponding Lines, Same Students." +
             header;
    case ftPCSV:
      return "You can import options from a Preference.csv file where the data is in the following field order: "
             "Student Code, Option Code, SubGrid Number, Preference Number." +
             header;
    case ftSOF9: return "You can import " + AKind + " from a *.sof9 file (Version 9).";
    case ftTCSV:
      return " Teacher Code, Family Name, First Name, Middle Name, Title, Proposed Load, Days Unavailable, Periods "
             "Unavailable, Max Yard Duty Load, Periods Off, Email." +
             header;
    case ftRCSV: return "  Room Code, Room Name, Room Seats, Room Notes." + header;
    case ftTDF9: return "You can import " + AKind + " from a *.tdf9 file (Version 9).";
    case ftDOFX: return "You can import " + AKind + " from a *.dofx file (Version 8).";
    case ftDOF9: return "You can import " + AKind + " from a *.dof9 file (Version 9).";
    case ftDayMap:
      return QStringLiteral("You can import student absences directly from DayMap by pasting (using Ctrl + V) a "
                            "connection string provided by DayMap, to the edit box below.");
    case ftLISSCompassImport:
      // Only students in SO and teachers in TD have a text for this system; any other combination
      // leaves the switch and gets AKind back.
      if (AModule == SO && AInfoType == itStudentsSO)
        return QStringLiteral("This item required Compass URL with the option to import students directly to the "
                              "application");
      if (AModule == TD && AInfoType == itTeachersTD)
        return QStringLiteral("This item required Compass URL with the option to import teachers directly to the "
                              "application");
      break;
    case ftLISSiWiseImport:
    case ftLISSWonde:
      if (AModule == SO && AInfoType == itStudentsSO)
        return QStringLiteral("This item required LISS URL with the option to import students directly to the "
                              "application");
      if (AModule == TD && AInfoType == itTeachersTD && AFileType == ftLISSiWiseImport)
        return QStringLiteral("This item required LISS URL with the option to import teachers directly to the "
                              "application");
      break;
    default: break;
  }
  // Reached by types without a case, such as ftLISSJSONImport, and by the online types when no
  // text fits the module and kind.
  return AKind;
}

// Decides whether a selected file can be used for a type. The general types are settled by
// extension alone, then come the module's own types, then the online ones.
bool FileSuitsType(TModule AModule, TFileType AType, const QString& AFileName, bool AConnectionReady) {
  // This comes before everything else, so even the types that depend on a connection need an
  // existing file.
  if (AFileName.isEmpty() || !QFileInfo::exists(AFileName)) return false;
  switch (AType) {
    // Extensions are compared without regard to case, ".XLSX" as ".xls".
    case ftExcel:
    // Both Excel types accept either extension; ExcelTypeOfFile afterwards picks the one that fits
    // the file.
    case ftExcelx: return ExtIs(AFileName, ".xls") || ExtIs(AFileName, ".xlsx");
    case ftTxt: return ExtIs(AFileName, ".txt");
    case ftCSV: return ExtIs(AFileName, ".csv");
    default: break;
  }
  if (AModule == SO) {
    // These types need the exact file name, not just the extension: "Option.csv" suits ftOCSV,
    // while "Options.csv" does not.
    if (AType == ftSCSV || AType == ftEngageSCSV || AType == ftOCSV || AType == ftPCSV) return NameIs(AFileName, AType);
    if (AType == ftSOF9) return ExtIs(AFileName, ".sof9");
  } else if (AModule == TD) {
    if (AType == ftTCSV || AType == ftRCSV) return NameIs(AFileName, AType);
    if (AType == ftTDF9) return ExtIs(AFileName, ".tdf9");
  } else if (AModule == DOM) {
    if (AType == ftDOFX) return ExtIs(AFileName, ".dofx");
    if (AType == ftDOF9) return ExtIs(AFileName, ".dof9");
  }
  // For these types the file says nothing about readiness, so the caller's flag decides.
  if (AModule != DOM && (AType == ftLISSCompassImport || AType == ftSentralImport || AType == ftLISSiWiseImport ||
                         AType == ftLISSWonde))
    return AConnectionReady;
  // What gets this far has no rule about its name; ftTxtAll, for instance, takes an existing file
  // with whatever extension.
  return true;
}

// Swaps the two Excel types when the extension belongs to the other: ftExcel with "marks.xlsx"
// becomes ftExcelx, and ftExcelx with "marks.xls" becomes ftExcel. Other types and other
// extensions come back unchanged.
TFileType ExcelTypeOfFile(TFileType AType, const QString& AFileName) {
  if (AType == ftExcel && ExtIs(AFileName, ".xlsx")) return ftExcelx;
  if (AType == ftExcelx && ExtIs(AFileName, ".xls")) return ftExcel;
  return AType;
}

}  // namespace ImportUnit
