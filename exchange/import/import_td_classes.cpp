/*
 * Compares the class names, student classes and class information of an import source with the
 * timetable, and brings the chosen rows in. A comparison walks the source from FirstRecord to
 * IfEOF and marks rows; the matching import later collects the marked rows through ChosenRecords
 * and moves to them with GoToRecord. The reading calls act on the current record, so helpers such
 * as ClassNameSame, TClassAssigner and TStudentFinder take no row number and depend on the cursor
 * standing on the right one. The global lists, the linked column names, the record marks and the
 * shared notes carry state from one step to the next.
 */
#include "exchange/import/import_td_classes.h"

#include <QHash>
#include <QSet>

#include "core/messages.h"
#include "core/project.h"
#include "exchange/import/import_compare.h"
#include "exchange/import/import_fields.h"
#include "exchange/import/import_readers.h"
#include "platform/client_data_set.h"
#include "platform/guid.h"
#include "platform/modal_service.h"
#include "ui/dialogs/select_item_form.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/faculty_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/methods_lookups_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/student_data_check_td.h"
#include "timetable/model/student_td.h"
#include "timetable/model/teacher_td.h"

namespace {

// Class names by their exact code: the list looks class codes up with regard to case.
QHash<QString, TClassNameTD*> ClassNamesByCode() {
  // Returns an empty index when there is no list. Blank codes are left out, and where two class
  // names share a trimmed code the first in the list keeps it. The values point at the list's own
  // objects, so the index must not outlive them.
  QHash<QString, TClassNameTD*> index;
  if (!ClassNameTDList) return index;
  index.reserve(ClassNameTDList->Count());
  for (TBaseName* item : *ClassNameTDList) {
    const QString code = item->GetCode().trimmed();
    if (!code.isEmpty() && !index.contains(code)) index.insert(code, static_cast<TClassNameTD*>(item));
  }
  return index;
}

// The quotes keep a null item visible in a note, where an empty text would leave a gap between
// commas.
QString CodeOrApostrophes(const TBaseName* AItem) { return AItem ? AItem->GetCode() : QStringLiteral("''"); }

// Null entries are kept in the joined text: a teacher SMI followed by none reads as "SMI, ''".
template <class T>
QString JoinedCodes(const QList<T*>& AItems) {
  QStringList codes;
  for (const T* item : AItems) codes += CodeOrApostrophes(item);
  return codes.join(QStringLiteral(", "));
}

// The match is exact, including case, and null entries in the teacher list are skipped.
bool TeacherAtClass(const TClassNameTD* AClassName, const QString& ACode) {
  for (const TTeacherTD* teacher : AClassName->GetListTeachers())
    if (teacher && teacher->GetCode() == ACode) return true;
  return false;
}

// The room counterpart of TeacherAtClass, with the same exact match and the same skipping of
// nulls.
bool RoomAtClass(const TClassNameTD* AClassName, const QString& ACode) {
  for (const TRoomTD* room : AClassName->GetListRooms())
    if (room && room->GetCode() == ACode) return true;
  return false;
}

// Decides whether the current import record agrees with the class name. The fields are read from
// the source inside CompareFieldStringCheck, while the teacher and room codes are handed in
// because the caller has read them already. The first disagreement ends the check.
bool ClassNameSame(const TClassNameTD* AClassName, const QString& ATeacherCode, const QString& ARoomCode) {
  if (!CompareFieldStringCheck(NameClssNm, AClassName->GetName()) ||
      !CompareFieldStringCheck(CodeSClssNm, AClassName->fSubjectCode) ||
      !CompareFieldStringCheck(NameSClssNm, AClassName->fSubjectName) ||
      !CompareFieldStringCheck(SuffixClssNm, AClassName->fSuffix))
    return false;
  // Faculties are compared when the timetable has some. The column may hold a faculty's name or
  // its code, so the row differs only if both comparisons fail; a class name without a faculty is
  // compared as empty text.
  if (FacultyTDList && FacultyTDList->Count() > 0) {
    const TFacultyTD* faculty = AClassName->fFaculty;
    if (!CompareFieldStringCheck(FacultyNameClssNm, faculty ? faculty->GetName() : QString()) &&
        !CompareFieldStringCheck(FacultyNameClssNm, faculty ? faculty->GetCode() : QString()))
      return false;
  }
  if (!CompareFieldStringCheck(BOSClassCodeClssNm, AClassName->fBOSClassCode) ||
      !CompareFieldStringCheck(BOSCode2ClssNm, AClassName->fBOSCode2) ||
      !CompareFieldStringCheck(BOSCode3ClssNm, AClassName->fBOSCode3))
    return false;
  // Teacher and room count only when their column is linked, and it is enough that the code is
  // among those of the class name. With SMI and JON at the class, a row giving JON still agrees.
  if (!TchrCodeClssNm.isEmpty() && !TeacherAtClass(AClassName, ATeacherCode)) return false;
  if (!RmCodeClssNm.isEmpty() && !RoomAtClass(AClassName, ARoomCode)) return false;
  return true;
}

// What the import gives each class name: its distinct teachers (or rooms) in the order met, and the last.
template <class T>
struct TGiven {
  // A hash has no dependable order, so the class names are also listed in order to make the notes
  // come out in the sequence of the rows. Rows giving SMI, JON, SMI leave SMI and JON as distinct
  // and SMI as last. A null item is a value of its own, meaning a row that gives none.
  QHash<const TClassNameTD*, QList<T*>> distinct;
  QHash<const TClassNameTD*, T*> last;
  QList<const TClassNameTD*> order;
  void Add(const TClassNameTD* AClassName, T* AItem) {
    auto it = distinct.find(AClassName);
    // The first item for a class name also records its place in the order, so that a class name
    // enters the list once however many rows it has.
    if (it == distinct.end()) {
      order += AClassName;
      it = distinct.insert(AClassName, {});
    }
    if (!it->contains(AItem)) it->append(AItem);
    last.insert(AClassName, AItem);
  }
};

template <class T>
void NoteManyGiven(const TGiven<T>& AGiven, const QString& AWord) {
  // Class names given fewer than two distinct items are passed over. A null counts as one of them,
  // so a row with SMI and another with a blank teacher are reported as 2. The single item named at
  // the end of the note is the one from the last row noted.
  for (const TClassNameTD* className : AGiven.order) {
    const QList<T*>& items = AGiven.distinct.value(className);
    if (items.size() < 2) continue;
    slNotesAdd("Class " + className->GetCode() + " has been assigned " + QString::number(items.size()) + " " + AWord +
               "s (" + JoinedCodes(items) + ") in the import file, and will be assigned 1 " + AWord + " (" +
               CodeOrApostrophes(AGiven.last.value(className)) + ") in the current file.");
  }
}

// The list is used without a null check, so callers must have tested ClassNameTDList first;
// Project may be null.
void MarkClassNamesChanged() {
  ClassNameTDList->SetChanged(true);
  if (Project) Project->SetDataHasChanged(true);
}

// A teacher or room column holding several codes names none of them: the classes keep theirs.
bool SeveralCodes(const QString& AValue, const QString& AClassCode, const QString& AWord) {
  // The comma alone decides: "SMI,JON" gives a note and true, whereas "SMI" and a blank value give
  // false and go on to the lookup. The note is added on each call, so it should be called once per
  // row and column.
  if (!AValue.contains(QLatin1Char(','))) return false;
  slNotesAdd("Class " + AClassCode + " has several " + AWord + " codes (" + AValue + ") in the import file: no " +
             AWord + " has been assigned to its classes.");
  return true;
}

// Every class of that class-name code gets the teacher of the import's teacher column and the room of
// its room column, each when linked and holding a single code (none when no record has the code).
class TClassAssigner {
public:
  // Both lists are dereferenced here, so they must exist before an assigner is made. The indexes
  // are built once and serve the whole import instead of being rebuilt for each row.
  TClassAssigner() : fTeachers(*TeacherTDList), fRooms(*RoomTDList) {}
  // Reads the teacher and room from the current import record, so the caller must have moved to
  // the row that belongs to this class name.
  void Assign(TClassNameTD* AClassName) const {
    if (!ClassGroupTDList) return;
    const QString code = AClassName->GetCode();
    const QString teacherCode = TchrCodeClssNm.isEmpty() ? QString() : StringRead(TchrCodeClssNm);
    const QString roomCode = RmCodeClssNm.isEmpty() ? QString() : StringRead(RmCodeClssNm);
    // An unlinked column leaves the present assignment alone. A linked column with a blank cell is
    // different: it holds no comma, so the assignment goes ahead with whatever the lookup finds
    // for the blank code.
    if (!TchrCodeClssNm.isEmpty() && !SeveralCodes(teacherCode, code, QStringLiteral("teacher")))
      ClassGroupTDList->AssignTeacherToClassCode(static_cast<TTeacherTD*>(fTeachers.Find(teacherCode)), code);
    if (!RmCodeClssNm.isEmpty() && !SeveralCodes(roomCode, code, QStringLiteral("room")))
      ClassGroupTDList->AssignRoomToClassCode(static_cast<TRoomTD*>(fRooms.Find(roomCode)), code);
    // Reached whether or not a teacher or room was assigned, but not when there is no class group
    // list.
    AClassName->Reset();
  }

private:
  TCodeIndex fTeachers;
  TCodeIndex fRooms;
};

}  // namespace

// Works in one pass over the source, marking rows and collecting what they give, and then adds the
// notes that need the whole source: codes found on one side only, and class names given several
// teachers or rooms. It starts by clearing the shared notes, so earlier ones are lost.
void CompareTDClassNames() {
  if (!ClassNameTDList || !TeacherTDList || !RoomTDList) return;
  slNotesClear();
  const QHash<QString, TClassNameTD*> classNames = ClassNamesByCode();
  const TCodeIndex teachers(*TeacherTDList);
  const TCodeIndex rooms(*RoomTDList);
  const bool teacherLinked = !TchrCodeClssNm.isEmpty();
  const bool roomLinked = !RmCodeClssNm.isEmpty();
  QStringList importCodes;
  QSet<QString> importKeys;
  TGiven<TTeacherTD> teachersGiven;
  TGiven<TRoomTD> roomsGiven;
  for (FirstRecord(); !IfEOF(); NextRecord()) {
    const QString code = StringReadCheck(CodeClssNm);
    if (code.isEmpty()) continue;
    // Codes are gathered once regardless of case, in the spelling met first: rows 10MAa and 10maA
    // leave just 10MAa in importCodes.
    if (!importKeys.contains(code.toLower())) {
      importKeys.insert(code.toLower());
      importCodes += code;
    }
    // This lookup does regard case, so a row with 10ma does not find a class name 10MA and is
    // marked as having no counterpart.
    TClassNameTD* className = classNames.value(code, nullptr);
    const QString teacherCode = teacherLinked ? StringRead(TchrCodeClssNm) : QString();
    const QString roomCode = roomLinked ? StringRead(RmCodeClssNm) : QString();
    const bool same = className && ClassNameSame(className, teacherCode, roomCode);
    if (teacherLinked) {
      // An unknown code is noted and kept out of the given teachers. A blank one is no
      // inconsistency; for a known class name it is added as whatever the lookup returned, so that
      // a row without a teacher can count against one that has a teacher.
      auto* teacher = static_cast<TTeacherTD*>(teachers.Find(teacherCode));
      if (!teacherCode.isEmpty() && !teacher)
        slNotesAdd("Teacher  " + teacherCode + " is not recorded in the current file");
      else if (className)
        teachersGiven.Add(className, teacher);
    }
    // Rooms follow the same rule as teachers above.
    if (roomLinked) {
      auto* room = static_cast<TRoomTD*>(rooms.Find(roomCode));
      if (!roomCode.isEmpty() && !room)
        slNotesAdd("Room  " + roomCode + " is not recorded in the current file");
      else if (className)
        roomsGiven.Add(className, room);
    }
    // Rows with a blank class code were skipped earlier and get no status here. The second
    // argument can be true only when the class name exists.
    RecordStatusUpdate(className != nullptr, same, RecordNo());
  }
  // This direction compares exact codes, while the next one ignores case. A class name 10MA met
  // only by an import code 10ma is therefore noted as absent from the current file, but not as
  // absent from the import file.
  for (const QString& code : importCodes)
    if (!classNames.contains(code)) slNotesAdd("Class " + code + " is not recorded in the current file");
  for (TBaseName* item : *ClassNameTDList)
    if (!importKeys.contains(item->GetCode().trimmed().toLower()))
      slNotesAdd("Class " + item->GetCode() + " is not recorded in the import file");
  if (teacherLinked) NoteManyGiven(teachersGiven, QStringLiteral("teacher"));
  if (roomLinked) NoteManyGiven(roomsGiven, QStringLiteral("room"));
  // The heading goes in last, because until every check has run it is not known whether there is
  // anything to put under it.
  if (slNotes && !slNotes->isEmpty()) slNotes->prepend(QStringLiteral("CLASS INCONSISTENCIES"));
}

namespace {

// A class name is its subject name followed by its suffix, and is read back so: an imported name sets the
// subject name. A name that does not end in the suffix cannot be kept, and a note says so.
void SetImportedName(TClassNameTD* AClassName, const QString& AName) {
  // An empty name or one equal to the present name changes nothing and adds no note.
  if (AName.isEmpty() || AName == AClassName->GetName()) return;
  const QString suffix = AClassName->GetSuffix();
  // With the suffix " A", the name "Maths A" sets the subject name to "Maths". A name made up of
  // the suffix alone is refused, since the subject name would be left empty; with no suffix the
  // whole name becomes the subject name.
  if (AName.endsWith(suffix) && AName.size() > suffix.size()) {
    AClassName->SetSubjectName(AName.left(AName.size() - suffix.size()));
    return;
  }
  slNotesAdd("Class " + AClassName->GetCode() + ": the name " + AName + " does not end in its suffix " + suffix +
             ", so it is named " + AClassName->GetName() + ".");
}

}  // namespace

// Runs in two passes over the chosen rows: the first picks the rows to create from and can still
// refuse the import, the second creates the class names and assigns teachers and rooms. It returns
// false when a list is absent or a code is in use, and true when there was nothing to create.
bool ImportNewClassNamesTD() {
  if (!ClassNameTDList || !TeacherTDList || !RoomTDList) return false;
  const QList<int> chosen = ChosenRecords(RecordNew);
  NoRecordsNew = int(chosen.size());
  // Every chosen record is checked before any class name is added; a code repeated in the import makes
  // one class name, from its first row.
  QHash<QString, TClassNameTD*> classNames = ClassNamesByCode();
  QList<int> creating;
  QSet<QString> codes;
  for (int recNo : chosen) {
    GoToRecord(recNo);
    const QString code = StringReadCheck(CodeClssNm);
    // Repeats are recognised by exact code, so 10MA and 10ma in the import make two class names.
    if (code.isEmpty() || codes.contains(code)) continue;
    if (classNames.contains(code)) {
      ShowInfo("The record " + code + " cannot be imported: its class code is used already. Nothing was imported.");
      return false;
    }
    codes.insert(code);
    creating += recNo;
  }
  const TClassAssigner assigner;
  for (int recNo : creating) {
    GoToRecord(recNo);
    const QString code = StringReadCheck(CodeClssNm);
    // The faculty column may hold a code or a name; without a faculty list the class name gets no
    // faculty.
    auto* faculty = FacultyTDList ? static_cast<TFacultyTD*>(FacultyTDList->ObjectFromCodeOrName(
                                      StringReadCheck(FacultyNameClssNm)))
                                  : nullptr;
    auto* className = new TClassNameTD(StringReadCheck(NameClssNm), code, StringReadCheck(NameSClssNm),
                                       StringReadCheck(CodeSClssNm), StringReadCheck(SuffixClssNm),
                                       StringReadCheck(BOSClassCodeClssNm), StringReadCheck(BOSCode2ClssNm),
                                       StringReadCheck(BOSCode3ClssNm), Platform::NewGuidText(), faculty, 0);
    ClassNameTDList->Add(className);
    // The class name is put in the list before its classes get their teacher and room, and the
    // cursor is still on its row, as Assign requires.
    assigner.Assign(className);
  }
  // Leaving here keeps the project unmarked when nothing was added.
  if (creating.isEmpty()) return true;
  MarkClassNamesChanged();
  ClassNameTDList->ResetOrderNo();
  // Duplicates are reported after the fact: the class names stay added and the import still
  // returns true.
  if (ClassNameTDList->IfDuplicateCodesCaseSensitive())
    ShowInfo(QStringLiteral("There are duplicate codes. This must be changed in the relevant task display."));
  slNotesShow(true);
  return true;
}

// Updates existing class names from the chosen rows. The first pass finds the class name of each
// row and gives up before any change if one is not found; the second writes the linked columns.
// Where several rows share a code they are applied in turn, so the last one's values remain.
bool ImportChangesClassNamesTD() {
  if (!ClassNameTDList || !TeacherTDList || !RoomTDList) return false;
  const QList<int> chosen = ChosenRecords(RecordChanged);
  const QHash<QString, TClassNameTD*> classNames = ClassNamesByCode();
  // Runs parallel to chosen: found[i] is the class name for row chosen[i], so exactly one entry
  // must be added per row.
  QList<TClassNameTD*> found;
  for (int recNo : chosen) {
    GoToRecord(recNo);
    TClassNameTD* className = classNames.value(StringReadCheck(CodeClssNm), nullptr);
    if (!className) {
      ShowInfo("The record " + StringReadCheck(CodeClssNm) +
               " cannot be imported: its class name is not in the file. Nothing was imported.");
      return false;
    }
    found += className;
  }
  slNotesClear();
  const TClassAssigner assigner;
  for (int i = 0; i < chosen.size(); ++i) {
    GoToRecord(chosen[i]);
    TClassNameTD* className = found[i];
    // An unlinked column leaves its field as it is, while a linked one is written even if its cell
    // is blank.
    if (!CodeSClssNm.isEmpty()) className->SetSubjectCode(StringReadCheck(CodeSClssNm));
    if (!NameSClssNm.isEmpty()) className->SetSubjectName(StringReadCheck(NameSClssNm));
    if (!SuffixClssNm.isEmpty()) className->SetSuffix(StringReadCheck(SuffixClssNm));
    // Must follow the suffix and the subject name. SetImportedName cuts off the suffix now in
    // force, so running it earlier would cut by the old one; and when both name columns are
    // linked, a full name that fits overrides the subject name set above.
    if (!NameClssNm.isEmpty()) SetImportedName(className, StringReadCheck(NameClssNm));
    if (!FacultyNameClssNm.isEmpty())
      className->SetFaculty(FacultyTDList ? static_cast<TFacultyTD*>(FacultyTDList->ObjectFromName(
                                              StringReadCheck(FacultyNameClssNm)))
                                          : nullptr);
    if (!BOSClassCodeClssNm.isEmpty()) className->fBOSClassCode = StringReadCheck(BOSClassCodeClssNm);
    if (!BOSCode2ClssNm.isEmpty()) className->fBOSCode2 = StringReadCheck(BOSCode2ClssNm);
    if (!BOSCode3ClssNm.isEmpty()) className->fBOSCode3 = StringReadCheck(BOSCode3ClssNm);
    assigner.Assign(className);
  }
  if (!chosen.isEmpty()) MarkClassNamesChanged();
  slNotesShow(true);
  return true;
}

// ---------------------------------------------------------------------------------------------------------
// Student classes, read from a second timetable file under its own column names.

namespace {

// The timetable's students by GUID and by code, for the record in force.
class TStudentFinder {
public:
  // Needs StudentTDList to exist. Students without a GUID are left out of the GUID index and can
  // be found by code alone.
  TStudentFinder() : fCodes(*StudentTDList) {
    fGuids.reserve(StudentTDList->Count());
    for (TBaseName* item : *StudentTDList)
      if (!item->GetGuid().isEmpty()) fGuids.insert(item->GetGuid(), static_cast<TStudentTD*>(item));
  }
  TStudentTD* Find() const {
    const QString guid = StringRead(QStringLiteral("StudentGuid"));
    // The GUID takes precedence; a blank or unknown one falls back to the student code, so a
    // source with other GUIDs can still match. The result may be null.
    if (TStudentTD* student = guid.isEmpty() ? nullptr : fGuids.value(guid, nullptr)) return student;
    return static_cast<TStudentTD*>(fCodes.Find(StringRead(QStringLiteral("Student Code"))));
  }

private:
  QHash<QString, TStudentTD*> fGuids;
  TCodeIndex fCodes;
};

QString LessonType() { return StringRead(QStringLiteral("Lesson Type")); }

}  // namespace

// Marks rows for import without comparing them with the classes students already have, so a row is
// marked as new even if the student is in that class. Rows whose lesson type begins with C or O,
// and rows whose student is not found, stay unmarked.
void CompareTDStudentClasses() {
  if (!StudentTDList) return;
  ModalService::TBusyCursor busy;
  const TStudentFinder students;
  for (FirstRecord(); !IfEOF(); NextRecord()) {
    const QString type = LessonType();
    if (type.startsWith(QLatin1Char('C')) || type.startsWith(QLatin1Char('O'))) continue;
    if (!students.Find()) continue;
    RecordNew[RecordNo()] = true;
    ++NoRecordsNew;
  }
}

// Replaces classes rather than merging them: the lists of types E and B are emptied for every
// student in the timetable, including those with no row in the import, and then filled from the
// chosen rows.
bool ImportNewStudentClassesTD() {
  if (!StudentTDList) return false;
  const QList<int> chosen = ChosenRecords(RecordNew);
  NoRecordsNew = int(chosen.size());
  // The students' elective classes are replaced by the import's, never just cleared.
  if (chosen.isEmpty()) return true;
  // Only the classes of types E and B make way: split and core classes are never in the import.
  for (TBaseName* item : *StudentTDList) {
    auto* student = static_cast<TStudentTD*>(item);
    // The changed flags depend on the counts, so they must be set before the lists are cleared. A
    // student whose lists were empty already is not flagged here.
    if (student->_ListClassesE.Count() > 0) student->fListClassesEChanged = true;
    if (student->_ListClassesB.Count() > 0) student->fListClassesBChanged = true;
    student->_ListClassesE.Clear();
    student->_ListClassesB.Clear();
    student->DiscardListClasses();
  }
  const TStudentFinder students;
  for (int recNo : chosen) {
    GoToRecord(recNo);
    TStudentTD* student = students.Find();
    if (!student) continue;
    const QString rollClassCode = StringRead(QStringLiteral("Roll Class Code"));
    const QString classCode = StringRead(QStringLiteral("Class Code"));
    // Both codes are needed to find classes, so a row lacking either is passed over without a
    // note.
    if (rollClassCode.isEmpty() || classCode.isEmpty()) continue;
    // One row can stand for several classes: whatever the roll class and class name codes lead to
    // together is added.
    const QList<TClassTD*> classes = ClassListFromRollClassCodeAndClassNameCode(rollClassCode, classCode).Copy();
    const QString type = LessonType();
    // The membership test keeps a student from being added twice to a class when rows repeat.
    for (TClassTD* aClass : classes)
      if (!student->GetListClasses().contains(aClass)) student->AddClass(aClass, type);
  }
  StudentTDList->SetChanged(true);
  if (Project) Project->SetDataHasChanged(true);
  // Runs once after all rows, when the students' new class lists are complete.
  RemoveStudentsFromClassesIneligible();
  slNotesShow(true);
  return true;
}

// ---------------------------------------------------------------------------------------------------------
// Class information: one row per class of a roll class's block.

void CompareTDCourses() { RecordStatusSetForNewRecsOnly(); }

namespace {

// The block number of a group letter: A (or a) is 1, B 2 ...; 0 for anything but one letter.
int BlockNumber(const QString& AGroup) {
  // Gives 3 for "c", and 0 for "AB", "7" or empty text. Callers treat 0 as no block, and the limit
  // is 26.
  if (AGroup.size() != 1) return 0;
  const QChar letter = AGroup.at(0).toUpper();
  return letter >= QLatin1Char('A') && letter <= QLatin1Char('Z') ? letter.unicode() - 'A' + 1 : 0;
}

// Looks for a group that is exactly "a" and ignores other lower-case letters. It moves the cursor,
// so the caller must position the source again before reading.
bool IfLowerCaseValues() {
  for (FirstRecord(); !IfEOF(); NextRecord())
    if (StringRead(GroupClss) == QLatin1String("a")) return true;
  return false;
}

// Orders a table source by roll class, then row and group; false when a field to sort on is missing.
bool SortClassInformation() {
  // When there is no table, or IfCDS is set, nothing is sorted and the result is still true.
  TClientDataSet* table = CurrentImportTable();
  if (!table || IfCDS) return true;
  QStringList fields{RollClssClss};
  // The row column is optional and simply dropped from the sort when unlinked. An unlinked group
  // column, if it is to be sorted on, makes the loop below return false.
  if (!RowClss.isEmpty()) fields += RowClss;
  if (!IfLowerCaseValues()) fields += GroupClss;
  for (const QString& field : fields)
    if (field.isEmpty() || table->IndexOfField(field) < 0) return false;
  table->SetIndexFieldNames(fields.join(QLatin1Char(';')));
  return true;
}

// Looks up the roll class named by the current record; null means the timetable does not have it,
// which the first import pass uses to create it.
TRollClassTD* RollClassOfRecord() {
  return static_cast<TRollClassTD*>(RollClassTDList->ObjectFromCode(StringReadCheck(RollClssClss)));
}

}  // namespace

// Goes over the rows three times: to check them, to create the roll classes and blocks they need,
// and to add the classes. Blocks come before classes because a class is added to the group of its
// roll class and block.
bool ImportNewClassInformationTD() {
  if (!RollClassTDList || !ClassGroupTDList || !ClassNameTDList || !TeacherTDList || !RoomTDList) return false;
  NoRecordsNew = int(ChosenRecords(RecordNew).size());
  // A failed sort is no error: the user may go on, at the price of classes possibly being out of
  // row order.
  if (!SortClassInformation() &&
      !ShowQuestion(QStringLiteral("A sort of the data was not possible. This may be because one or more field names "
                                   "may have a space at the start or end of the name. This may result in the classes "
                                   "appearing out of row order in one or more groups. Do you want to proceed?")))
    return false;
  // Every chosen record is checked before anything is added; a blank row is passed over.
  QList<int> chosen;
  for (int recNo : ChosenRecords(RecordNew)) {
    GoToRecord(recNo);
    // A row counts as blank when roll class, group and class code are all empty. One that has some
    // of them but not the rest is refused below, and the whole import with it.
    if (StringReadCheck(RollClssClss).isEmpty() && StringReadCheck(GroupClss).isEmpty() &&
        StringRead(ClassCodeClss).isEmpty())
      continue;
    chosen += recNo;
    if (StringReadCheck(RollClssClss).isEmpty() || BlockNumber(StringReadCheck(GroupClss)) == 0 ||
        StringRead(ClassCodeClss).isEmpty()) {
      ShowInfo("The record " + QString::number(recNo) +
               " cannot be imported: it needs a roll class code, a group letter and a class code. Nothing was "
               "imported.");
      return false;
    }
  }
  if (chosen.isEmpty()) return true;
  for (int recNo : chosen) {
    GoToRecord(recNo);
    const QString rollClassCode = StringReadCheck(RollClssClss);
    const int block = BlockNumber(StringReadCheck(GroupClss));
    TRollClassTD* rollClass = RollClassOfRecord();
    // Several rows usually describe one block. The first creates the group and the rest skip it,
    // so colour, load, period and the like come from that first row; a block already in the
    // timetable keeps its own.
    if (rollClass && ClassGroupObjFromRollClassAndBlockNo(rollClass, block)) continue;
    // An unlinked load column passes -1, which keeps it apart from a load of 0.
    const int load = LoadClss.isEmpty() ? -1 : LoadRead(LoadClss);
    // The roll class must exist before AddClassGroup, which is given its code and not the object.
    // The import's code fills the first two arguments, and the order follows the present count.
    if (!rollClass)
      RollClassTDList->Add(new TRollClassTD(rollClassCode, rollClassCode, QString(), QString(),
                                            RollClassTDList->Count() + 1));
    // The letter is rebuilt from the block number, so "c" gives block 3 and is stored as C.
    AddClassGroup(rollClassCode, QString(QChar(u'A' + block - 1)), QString(), 0, IntegerRead(ColourClss, 0), load,
                  IntegerRead(QuadruplesClss, 0), IntegerRead(TriplesClss, 0), IntegerRead(DoublesClss, 0),
                  IntegerRead(PeriodClss, 1), block);
  }
  if (GroupTDList) GroupTDList->UpdateList();
  // Kept up to date in the loop below: a class name created for one row is inserted, so later rows
  // with the same code reuse it instead of adding a duplicate.
  QHash<QString, TClassNameTD*> classNames = ClassNamesByCode();
  const TCodeIndex teachers(*TeacherTDList);
  const TCodeIndex rooms(*RoomTDList);
  for (int recNo : chosen) {
    GoToRecord(recNo);
    TRollClassTD* rollClass = RollClassOfRecord();
    TClassGroupTD* classGroup =
      rollClass ? ClassGroupObjFromRollClassAndBlockNo(rollClass, BlockNumber(StringReadCheck(GroupClss))) : nullptr;
    if (!classGroup) continue;
    const QString classCode = StringRead(ClassCodeClss);
    TClassNameTD* className = classNames.value(classCode, nullptr);
    // An unknown class code is no obstacle here: a class name is made with the code alone, its
    // other texts empty and no faculty.
    if (!className) {
      className = new TClassNameTD(QString(), classCode, QString(), QString(), QString(), QString(), QString(),
                                   QString(), Platform::NewGuidText(), nullptr, 0);
      ClassNameTDList->Add(className);
      classNames.insert(classCode, className);
    }
    auto* faculty = FacultyTDList ? static_cast<TFacultyTD*>(FacultyTDList->ObjectFromCodeOrName(
                                      StringReadCheck(FacultyClss)))
                                  : nullptr;
    // Every row that finds its group adds a class with a new GUID, even if the block holds one
    // with the same class name. The faculty goes to the class, not to the class name.
    classGroup->AddClass(static_cast<TTeacherTD*>(teachers.Find(StringReadCheck(TeacherClss))),
                         static_cast<TRoomTD*>(rooms.Find(StringReadCheck(RoomClss))), Platform::NewGuidText(),
                         IntegerRead(SiteNoClss, 1), 0, faculty, className);
    className->Reset();
  }
  for (TBaseNameList* list : std::initializer_list<TBaseNameList*>{RollClassTDList, ClassGroupTDList, ClassNameTDList})
    list->SetChanged(true);
  if (Project) Project->SetDataHasChanged(true);
  if (StudentTDList && StudentTDList->Count() > 1) {
    StudentTDList->CoreClasses();
    StudentTDList->SplitClasses();
    // Follows the core and split class calls, and the notes are shown only when it returns true.
    if (RemoveStudentsFromClassesIneligible()) slNotesShow(true);
  }
  ShowSelectItem(ltRollClassTD, true);
  return true;
}
