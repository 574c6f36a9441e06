/*
 * Loads the staff viewer's options from an ini file into fields and answers the lookups that need
 * more than a field. ReadIniFiles packs the name formats into one string of digits, and
 * GetNameFormatTask later picks a digit by position, so the key list and its switch must agree on
 * order. The sort choices live outside the class in a global dictionary, which the constructor
 * provides and SetSort and GetSort use. Lookups that depend on the current task ask Project at
 * each call and work without one.
 */
#include "core/reg_g.h"

#include "core/frame_hooks.h"
#include "core/name_format_digits.h"
#include "core/project.h"
#include "core/the_number.h"
#include "platform/ini_file.h"

TRegG* RegG = nullptr;

TRegG::TRegG() {
  if (!ListSortDictionary) {
    ListSortDictionary = new QMap<TListSort, bool>;
    // A second TRegG made while the first lives finds the dictionary and leaves this flag false.
    // The first one's destructor therefore ends it for both.
    fOwnsListSortDictionary = true;
  }
}

TRegG::~TRegG() {
  if (fOwnsListSortDictionary) {
    delete ListSortDictionary;
    // SetSort and GetSort test this pointer, and the next TRegG creates a new dictionary only if
    // it is null.
    ListSortDictionary = nullptr;
  }
}

namespace {

// The name-format keys in the order of their digits.
const char* const kNameFormatKeys[] = {
    "Name Format Classes", "Name Format Teachers", "Name Format Rooms", "Name Format Days", "Name Format Periods",
    "Name Format Yard Duty Areas", "Name Format Yard Duty Sessions", "Name Format Absence Reasons",
    "Name Format Cancellation Reasons", "Name Format Room Availability Reasons", "Name Format Activities",
    "Name Format Meetings", "Name Format Unscheduled Duties"};

// Starts from a default QFont, so a missing family or size keeps the platform's own. The finished
// font replaces the old one entirely, and bold or italic from an earlier font does not carry over.
void ReadFont(const TIniFile& ini, const QString& prefix, QFont& font) {
  const QString section = QStringLiteral("QV Default Print Fonts");
  QFont made;
  made.setFamily(ini.ReadString(section, prefix + " Font Name", made.family()));
  made.setPointSize(ini.ReadInteger(section, prefix + " Font Size", made.pointSize()));
  if (ini.ReadBool(section, prefix + " Font Bold", false)) made.setBold(true);
  if (ini.ReadBool(section, prefix + " Font Italics", false)) made.setItalic(true);
  font = made;
}

}  // namespace

void TRegG::ReadIniFiles(const QString& AFolder) {
  const TIniFile ini(AFolder + QStringLiteral("/NetFiles.Ini"));
  // Only a missing file leaves the fields alone. Once the file exists, a missing key sets its
  // field to the default given here, which can differ from the initial value in the class:
  // fStudentPerRow starts at 1 but becomes 6, and fPageOrientation goes from false to true.
  if (!ini.FileExists()) return;

  QString section = QStringLiteral("QV Display Settings");
  // One digit per kind: a value outside the three formats would shift every later digit, so it reads code.
  QString digits;
  // The place of a key in the array is the place of its digit, and GetNameFormatTask counts those
  // places from 1. Reordering or inserting a key means changing the positions there too.
  for (const char* key : kNameFormatKeys) {
    const int value = ini.ReadInteger(section, QLatin1String(key), 0);
    // Stored values of 1, 2 and 7 for the first three keys become "120".
    digits += QChar('0' + (value >= 0 && value <= 2 ? value : 0));
  }
  fNameFormatAllTasks = digits;
  fShowRollClassCodeOnTT = ini.ReadBool(section, "Roll Class on ITT", true);
  fShowTranspose = ini.ReadBool(section, "Transpose", false);
  fTeacherLoad = ini.ReadBool(section, "Teacher Loads on TeacherTT", true);
  fOneRowTT = ini.ReadBool(section, "Timetable Items One Row", false);
  // These fields are declared in the base class, so their member pointers have the base's type.
  // The class's own fields need the separate table further down, because a pointer to a derived
  // member does not convert to a base one.
  const std::pair<const char*, bool TStudentDisplaySettings::*> details[] = {
      {"Student Code", &TRegG::fShowStudentCode},       {"Student BOS Code", &TRegG::fShowStudentBOSCode},
      {"Gender", &TRegG::fShowStudentGender},           {"Roll Class Name", &TRegG::fShowStudentRollClass},
      {"Year Level", &TRegG::fShowStudentYearLevel},    {"House", &TRegG::fShowStudentHouse},
      {"Home Group", &TRegG::fShowStudentHomeGroup},    {"Web Choices Set", &TRegG::fShowStudentWebChoices},
      {"Spare Field 1", &TRegG::fShowStudentSpareField1}, {"Spare Field 2", &TRegG::fShowStudentSpareField2},
      {"Spare Field 3", &TRegG::fShowStudentSpareField3}};
  for (const auto& [key, field] : details) this->*field = ini.ReadBool(section, QLatin1String(key), false);
  fSortStudentIndex = ini.ReadInteger(section, "Sort Student Index", 0);
  fSchoolName = ini.ReadString(section, "School Name", QString());
  const std::pair<const char*, bool TRegG::*> bulletin[] = {
      {"Absence Reasons Bulletin", &TRegG::fShowAbsenceReasons},
      {"Cancellation Reasons Bulletin", &TRegG::fShowCancellationReasons},
      {"Period Loads Bulletin", &TRegG::fShowPeriodLoads},
      {"Room Availability Reasons Bulletin", &TRegG::fShowRoomAvailabilityReason},
      {"Replacement Teachers First Column Bulletin", &TRegG::fReplacementTeachersFirstColumn},
      {"Sort Teachers Bulletin", &TRegG::fSortTeachers},
      {"Replacement Notes Bulletin", &TRegG::fReplacementNotes},
      {"Teacher Load Bulletin", &TRegG::fTeacherLoadBulletin},
      {"Teacher Count Bulletin", &TRegG::fTeacherCount},
      {"Roll Classes Bulletin", &TRegG::fRollClasses},
      {"Student Names Separate Columns", &TRegG::fStudentNamesSeparateColumns},
      {"Student Emails", &TRegG::fShowEmailaddress}};
  for (const auto& [key, field] : bulletin) this->*field = ini.ReadBool(section, QLatin1String(key), false);

  section = QStringLiteral("Student Teacher Names Format");
  fStudentFullMiddleName = ini.ReadInteger(section, "SO Student Full Middle Name", 2);
  fStudentFirstNameFirst = ini.ReadInteger(section, "SO Student First Name First", 1);
  fTeacherFirstNameFirst = ini.ReadBool(section, "TD Teacher First Name First", false);
  fTeacherFullMiddleName = ini.ReadInteger(section, "TD Teacher Full Middle Name", 2);
  fTeacherFirstNameFull = ini.ReadBool(section, "TD Teacher First Name Full", true);
  fTeacherSalutation = ini.ReadBool(section, "TD Teacher Salutation", false);

  section = QStringLiteral("Photo Settings");
  fPhotoLocation = ini.ReadString(section, "Folder", QString());
  // Kept as text; ScaleInteger turns it into a number on request, so the default "Eighth" gives 8.
  fScale = ini.ReadString(section, "Photo Size", QStringLiteral("Eighth"));
  fStudentPerRow = ini.ReadInteger(section, "Student per row", 6);
  fColorSpace = ini.ReadInteger(section, "Colour", 0);
  fLogoImage = ini.ReadString(section, "Logo Image", QString());

  ReadFont(ini, QStringLiteral("School"), fSchoolFont);
  ReadFont(ini, QStringLiteral("Heading"), fHeadingFont);
  ReadFont(ini, QStringLiteral("Main"), fMainFont);
  fPageOrientation = ini.ReadBool("QV Default Print Fonts", "Page Orientation", true);

  section = QStringLiteral("QV File Locations");
  fProgramLocation = ini.ReadString(section, "Program Location", QString());
  fDataLocation = ini.ReadString(section, "Data Location", QString());
}

void SetSort(bool AValue, TListSort AListSort) {
  // With no dictionary the choice is dropped silently, and GetSort then answers false.
  if (ListSortDictionary) ListSortDictionary->insert(AListSort, AValue);
}

bool GetSort(TListSort AListSort) { return ListSortDictionary && ListSortDictionary->value(AListSort, false); }

// The string is stored unchecked. It must follow the order of kNameFormatKeys, classes first,
// because lookups go by position.
void TRegG::SetNameFormat(TTaskQV ATask, const QString& ADigits) { DictionaryNameFormat.insert(ATask, ADigits); }

void TRegG::SetNameFormatAllTasks(const QString& ADigits) {
  fNameFormatAllTasks = ADigits;
  DictionaryNameFormat.clear();
}

int TRegG::GetNameFormat(TListNameFormat AListFormat) const {
  // The task is looked up at call time, so the same kind can give another digit after the user
  // changes task. Without a project, NilG stands for no task.
  return GetNameFormatTask(AListFormat, Project ? Project->GetTaskQV() : NilG);
}

// Turns the kind into a position counted from 1, then reads that digit from the formats that apply
// to the task. With "0120000000000" for all tasks and none for this one, teachers are at position
// 2 and get 1, rooms at position 3 get 2.
int TRegG::GetNameFormatTask(TListNameFormat AListFormat, TTaskQV ATask) const {
  int position = 0;
  switch (AListFormat) {
    case lfClassNameQV: position = 1; break;
    case lfTeacherQV:
    // Emergency teachers have no key of their own in the file and share the teachers' digit.
    case lfEmergencyTeacherQV: position = 2; break;
    case lfRoomQV: position = 3; break;
    case lfDayQV: position = 4; break;
    case lfPeriodQV: position = 5; break;
    case lfYardDutyAreaQV: position = 6; break;
    case lfYardDutySessionQV: position = 7; break;
    case lfAbsenceReasonQV: position = 8; break;
    case lfCancelReasonQV: position = 9; break;
    case lfRoomAvailabilityReasonQV: position = 10; break;
    case lfStudentActivityQV: position = 11; break;
    case lfMeetingQV: position = 12; break;
    case lfUnscheduledDutyQV: position = 13; break;
    // Kinds without a name-format key get 0, the same value a missing or out-of-range setting
    // gives.
    default: return 0;
  }
  return NameFormatDigitAt(NameFormatsOfTask(DictionaryNameFormat, ATask, fNameFormatAllTasks), position);
}

void TRegG::SetFontSizeMainGrid(int AIndex) {
  // Choosing the current size again skips both frame updates.
  if (AIndex == fFontSizeMainGrid) return;
  // Stored before the hooks run, so code that reads the field during the update sees the new size.
  fFontSizeMainGrid = AIndex;
  FrameHooks().ApplyMainGridFontSize(AIndex);
  FrameHooks().MainListColRow();
}

int TRegG::ScaleInteger() const {
  // The comparison is case sensitive, so "half" would give 1, as does the empty text before the
  // settings are read.
  if (fScale == QLatin1String("Half")) return 2;
  if (fScale == QLatin1String("Quarter")) return 4;
  if (fScale == QLatin1String("Eighth")) return 8;
  return 1;
}

bool TRegG::DisplayTodaysTimetable() const {
  // Each of the three timetable tasks has its own switch, and these start as false. With no
  // project, NilG takes the default branch and the answer is true.
  switch (Project ? Project->GetTaskQV() : NilG) {
    case GRTeacherTimetable: return fDisplayTeacherTodaysTimetable;
    case GRStudentTimetable: return fDisplayStudentTodaysTimetable;
    case GRRoomTimetables: return fDisplayRoomTodaysTimetable;
    default: return true;
  }
}
