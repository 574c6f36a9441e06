/*
 * Ties a class group row to its teacher, room, class name and faculty, and answers what holds at
 * one period by laying per-period edits over those standing values. The setters clear the counts,
 * loads and share flags that depend on the replaced value, and later reads work several of them
 * out again, with -1 meaning not yet known. Period reads go through the group's allocation and may
 * remove an edit that changes nothing, so they are not const. Share flags compare the class with
 * the others in its group and MRCG, and decide which class carries a shared teacher's load.
 */
#include "timetable/model/class_td.h"

#include "core/str_helpers.h"
#include "daily/model/reg_d.h"
#include "core/reg_g.h"
#include "timetable/model/band_td.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_name_allocations_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/faculty_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/methods_counts_td.h"
#include "timetable/model/methods_lookups_td.h"
#include "timetable/model/methods_period_lookups_td.h"
#include "timetable/model/misc_td.h"
#include "timetable/model/module_choice.h"
#include "timetable/model/mrcg_td.h"
#include "timetable/model/period_lookup_index_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/reg_t.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/teacher_td.h"

TClassTD* TheClassTDObj = nullptr;
TClassTD* TheClassDOObj = nullptr;
TClassTD* TheClassQVObj = nullptr;

namespace {

int NoSites() { return TMiscTD::NoSitesOf(GetMiscTD()); }

void ResetFinalClassLoad(TTeacherTD* teacher) {
  if (teacher) teacher->SetClassLoadFinal(-1);
}

void MarkClassGroupsChanged() {
  if (TClassGroupTDList* list = ClassGroupList()) list->SetChanged(true);
}

// Const, so that a walk over the members neither copies the MRCG's list nor allocates an empty one.
const QList<TClassGroupTD*> MRCGMembersOf(const TClassGroupTD* classGroup) {
  // The list contains the given group itself, so callers that want the other groups must skip it.
  // With no group or no MRCG the list is empty and their loops simply do not run.
  return classGroup && classGroup->fMRCG ? classGroup->fMRCG->_ListClassGroups.ItemList() : QList<TClassGroupTD*>();
}

}  // namespace

TClassRoomEditTD::TClassRoomEditTD(TPeriodTD* APeriod, bool AAutoRoom, const QString& AGuid, const QString& ASiteNo,
                                   TRoomTD* ARoom)
    : TBase(AGuid), fPeriod(APeriod), fRoom(ARoom), fAutoRoom(AAutoRoom) {
  // A leading "1" to "9" sets the site, so "3" gives 3 and "12" gives 1. A leading "0" or a letter
  // leaves fSiteNo at 0.
  if (!ARoom && !ASiteNo.isEmpty() && ASiteNo.at(0) > '0' && ASiteNo.at(0) <= '9') fSiteNo = ASiteNo.at(0).unicode() - '0';
}

TClassTD::TClassTD(TClassGroupTD* aClassGroup, const QString& AGuid, int ASiteNo, TFacultyTD* AFaculty,
                   TClassNameTD* AClassNm, TRoomTD* ARoom, TTeacherTD* ATeacher)
    : TBase(AGuid), fClassGroup(aClassGroup) {
  // Teacher and room are taken over only together with a class name; without one both stay null.
  // The setters run before fClassName is filled, so the class-name steps in SetTeacher are skipped
  // here.
  if (AClassNm) {
    SetTeacher(ATeacher);
    SetRoom(ARoom);
    // A class name that has no faculty yet adopts the one given for this class; one that already
    // has a faculty keeps it.
    if (!AClassNm->fFaculty && AFaculty) AClassNm->SetFaculty(AFaculty);
    AClassNm->Reset();
  }
  fClassName = AClassNm;
  fFaculty = AFaculty;
  // The new class is expected not to be in the group's list yet: with two classes already there it
  // becomes row 3.
  fRow = fClassGroup ? fClassGroup->_ListClasses.Count() + 1 : 1;
  const int sites = NoSites();
  int site = ASiteNo;
  // With several sites an unusable number falls back to 1: with 3 sites, both 0 and 4 become 1.
  // With a single site the number is kept as given.
  if (sites > 1 && (site < 1 || site > sites)) site = 1;
  // While a room is set, GetSiteNo reads the room's site, so the stored number is only a
  // placeholder.
  fSiteNo = fRoom ? 1 : site;
  // The handlers capture nothing of this class and reach the loads through the edit itself. They
  // are attached after the fields are filled and act on later changes to the edit lists.
  _ListClassTeacherEdits.OnChange = [](TClassTeacherEditTD* edit, TListNotification) {
    PeriodLookupAllocationsChanged();
    ResetClassNamesTeachersAllocated();
    if (edit && edit->fTeacher) {
      edit->fTeacher->SetClassLoad(-1);
      edit->fTeacher->SetClassLoadFinal(-1);
    }
  };
  _ListClassRoomEdits.OnChange = [](TClassRoomEditTD*, TListNotification) {
    PeriodLookupAllocationsChanged();
    ResetClassNamesRoomsAllocated();
  };
  _ListClassNameEdits.OnChange = [](TClassNameEditTD*, TListNotification) { PeriodLookupAllocationsChanged(); };
  UpdateSettings();
}

// ---- settings ---------------------------------------------------------------------------------------

void TClassTD::UpdateSettings() {
  // Clears values that other records derive from this class. It changes none of the class's own
  // assignments, so it can be called again whenever something it depends on has changed.
  if (fClassGroup) {
    fClassGroup->SetUpdateListsAlert(true);
    if (fClassGroup->fRollClass) fClassGroup->fRollClass->fClassRows = -1;
  }
  if (fTeacher) {
    fTeacher->SetClassLoad(-1);
    fTeacher->fNoPeriods = -1;
  }
  if (fRoom) fRoom->ResetCounts();
  fNoStudents = -1;
  ResetClassNamesTeachersAllocated();
  ResetClassNamesRoomsAllocated();
  // The group's share flags are cleared only when this class is known to share (1). Both 0 and the
  // unknown -1 leave the other classes' flags alone.
  if (fClassGroup && fTeacherShareAll == 1) fClassGroup->ResetTeacherShareValues();
  if (fClassGroup && fRoomShareAll == 1) fClassGroup->ResetRoomShareValues();
}

// Setting the same teacher again does nothing, except that null on null still asks the group to
// update its teacher shares. Otherwise the outgoing and the incoming teacher are both reset,
// because the change alters the figures of each.
void TClassTD::SetTeacher(TTeacherTD* value) {
  if (value == fTeacher) {
    if (!value && fClassGroup) fClassGroup->SetUpdateTeacherShare(true);
    return;
  }
  if (fTeacher) fTeacher->ResetCounts();
  if (value) value->ResetCounts();
  TFacultyTD::ResetTeacherLoadsOf(fFaculty);
  // The class name may belong to another faculty than the class, and then that faculty's loads are
  // reset too. The test avoids resetting the same faculty twice.
  if (fClassName && fClassName->fFaculty != fFaculty) TFacultyTD::ResetTeacherLoadsOf(fClassName->fFaculty);
  fTeacher = value;
  // The whole group is reset, not just this class, because the flags of the other classes were
  // worked out by comparing them with the old teacher.
  if (fClassGroup) fClassGroup->ResetTeacherShareValues();
  ResetClassNamesTeachersAllocated();
  MarkClassGroupsChanged();
  if (fClassGroup && fClassGroup->fGroup) fClassGroup->fGroup->SetUpdateListsAlert(true);
  if (fClassName) fClassName->SetResetTeachers(true);
}

void TClassTD::SetRoom(TRoomTD* value) {
  if (value == fRoom && value) return;  // setting no room on a class without room runs the steps
  if (fRoom) fRoom->ResetCounts();
  if (value) value->ResetCounts();
  fRoom = value;
  // As with teachers, the other classes' flags compare against this class's room, so the whole
  // group has to forget them.
  if (fClassGroup) fClassGroup->ResetRoomShareValues();
  ResetClassNamesRoomsAllocated();
  MarkClassGroupsChanged();
  if (fClassGroup && fClassGroup->fGroup) fClassGroup->fGroup->SetUpdateListsAlert(true);
}

void TClassTD::SetClassName(TClassNameTD* value) {
  if (value == fClassName) return;
  TClassNameTD::ResetOf(fClassName);
  TClassNameTD::ResetOf(value);
  // Faculty loads are reset on both sides of the assignment: here for the faculty of the old name,
  // and below for that of the new one. Moving either call across the assignment would reset one
  // faculty twice and miss the other.
  if (fClassName) TFacultyTD::ResetTeacherLoadsOf(fClassName->fFaculty);
  fClassName = value;
  MarkClassGroupsChanged();
  DiscardRollClassAndClassNameCodeDictionary();
  if (fClassName) TFacultyTD::ResetTeacherLoadsOf(fClassName->fFaculty);
}

void TClassTD::SetFaculty(TFacultyTD* value) {
  if (value == fFaculty) return;
  TFacultyTD::ResetTeacherLoadsOf(fFaculty);
  fFaculty = value;
  TFacultyTD::ResetTeacherLoadsOf(value);
  if (fClassGroup) fClassGroup->fUpdateListsAlert = true;
  MarkClassGroupsChanged();
}

void TClassTD::SetSiteNo(int value) {
  // A number outside 1 to the site count is silently ignored. A valid one is stored even when the
  // class has a room, but GetSiteNo shows it only once the room is gone.
  if (value < 1 || value > NoSites() || value == fSiteNo) return;
  fSiteNo = value;
  MarkClassGroupsChanged();
}

// Works out the 1-based position in the group's list and stores it in fRow. GroupRowID reads fRow
// directly, so its text shows the row as last stored, not one looked up afresh.
int TClassTD::GetRow() const {
  const int row = fClassGroup ? fClassGroup->_ListClasses.IndexOf(this) + 1 : 0;
  fRow = row;
  return row;
}

int TClassTD::GetClassRow() const {
  if (TClassGroupTDList* list = ClassGroupList(); fClassRow == 0 && list) list->ClassRowUpdate();
  return fClassRow;
}

int TClassTD::GetSiteNo() const { return fRoom ? fRoom->fSiteNo : fSiteNo; }

QString TClassTD::Site() const {
  const int site = GetSiteNo();
  return NoSites() > 1 && site > 0 ? "Site #" + QString::number(site) : QString();
}

int TClassTD::GetNoStudentsTimetabledLesson() const {
  // The count is kept until UpdateSettings puts back -1. Zero is a valid cached result and is not
  // counted again.
  if (fNoStudents == -1) fNoStudents = NoStudentsInClass(this);
  return fNoStudents;
}

// This is not the plain opposite of MultiClassGroup: with no group, or with an empty group outside
// an MRCG, both are false.
bool TClassTD::IfSingleClassGroup() const {
  return fClassGroup && !fClassGroup->fMRCG && fClassGroup->_ListClasses.Count() == 1;
}

namespace {
bool MultiClassGroup(const TClassGroupTD* classGroup) {
  return classGroup && (classGroup->fMRCG || classGroup->_ListClasses.Count() >= 2);
}
}  // namespace

// The order of the tests decides: a student options class is "O" even in a group of several
// classes, and "S" wins over a band. "C" is given only when there are no bands at all. Otherwise
// the result is the order number of the roll class's band, or empty text when it has none.
QString TClassTD::TypeOfClass() const {
  if (fStudentOptionsClass) return QStringLiteral("O");
  if (MultiClassGroup(fClassGroup)) return QStringLiteral("S");
  const TBandTDList* bands = BandList();
  if (!bands || bands->IsEmpty()) return QStringLiteral("C");
  const TBandTD* band = BandObjFromRollClass(fClassGroup ? fClassGroup->fRollClass : nullptr);
  return band ? QString::number(band->GetOrderNo()) : QString();
}

QString TClassTD::TypeOfClassFullName() const {
  const QString letter = TypeOfClass();
  if (letter == QLatin1String("O")) return QStringLiteral("Zarered Iderovu Class");
  if (letter == QLatin1String("S")) return QStringLiteral("Multi Class Group");
  if (letter == QLatin1String("C")) return QStringLiteral("Core Class");
  // What remains after the three letters is a band's order number, so any other non-empty text
  // counts as banded.
  return letter.isEmpty() ? QString() : QStringLiteral("Banded class");
}

// Returns the stored type, trimmed, or works out a letter when that is blank. The result is
// written back, so a later change to the group does not alter it by itself. Unlike TypeOfClass,
// the fallback never yields a band number.
QString TClassTD::GetTypeOf() const {
  QString letter = fTypeOf.trimmed();
  if (letter.isEmpty())
    letter = fStudentOptionsClass ? "O" : MultiClassGroup(fClassGroup) ? "S" : "C";
  fTypeOf = letter;
  return letter;
}

bool TClassTD::TypeOfIs(char16_t letter) const {
  // A type of one letter that is no blank is its own trim: read where it is.
  const QString& type = fTypeOf;
  if (type.size() == 1 && !type.front().isSpace()) return type.front() == letter;
  // Blank, padded or longer types take the full route, which also stores the trimmed or derived
  // type.
  return GetTypeOf() == QStringView(&letter, 1);
}

void TClassTD::SetTypeOf(const QString& value) {
  // A letter or two, as the student lessons give, is kept as it is; the same letter again leaves it.
  if (value.size() != 1 || fTypeOf.size() != 1 || fTypeOf.at(0) != value.at(0))
    fTypeOf = value.size() <= 2 ? value : value.left(2);
  // The flag follows each assignment: exactly "O" turns it on, and anything else, including empty
  // text, turns it off.
  fStudentOptionsClass = value.size() == 1 && value.front() == u'O';
}

int BandNumberFromTypeLetter(const QString& ALetter) {
  int number = 0;
  // Text starting with a digit is read as a whole number, so "12" gives 12. Text such as "1x"
  // fails the conversion, is too long for the one-character rule below, and ends as -1.
  if (!ALetter.isEmpty() && ALetter.at(0).isDigit() && Str::TryStrToInt(ALetter, number) && number >= 0) return number;
  // Letters are type letters ("O", "S", "C", "B"), not bands.
  const QChar c = ALetter.size() == 1 ? ALetter.at(0) : QChar();
  // Characters just after "9" continue the count: ":" is 0x3A, and 0x3A - 0x30 gives 10, while ";"
  // gives 11. Text that is not exactly one character long leaves a null character here, which is
  // below "0" and so falls through to -1.
  if (c >= '0' && c.unicode() < 0x80 && !c.isLetter()) return c.unicode() - '0';
  return -1;
}

// ---- share flags ------------------------------------------------------------------------------------

namespace {
// The pointer serves only as an identity to compare, which lets one set of loops handle both
// teachers and rooms. Null means nothing is assigned, and the callers treat that as no share.
const void* KeyOf(const TClassTD* c, bool teachers) {
  return teachers ? static_cast<const void*>(c->fTeacher) : static_cast<const void*>(c->fRoom);
}
void EnterShared(TClassGroupTD* classGroup, const TClassTD* c, bool teachers) {
  if (!classGroup) return;
  if (teachers)
    classGroup->AddSharedTeacher(c->fTeacher);
  else
    classGroup->AddSharedRoom(c->fRoom);
}
}  // namespace

// Tells whether any other class in the group, or in another group of the same MRCG, has the same
// teacher or room. It looks in the own group first and stops at the first match. A match also
// enters the teacher or room as shared in this class's group, so the call has an effect although
// it is const.
bool TClassTD::ShareAll(bool teachers) const {
  if (!fClassGroup) return false;
  const void* key = KeyOf(this, teachers);
  if (!key) return false;
  for (const TClassTD* other : fClassGroup->_ListClasses)
    if (other != this && KeyOf(other, teachers) == key) {
      EnterShared(fClassGroup, this, teachers);
      return true;
    }
  // The own group is skipped because its classes were compared above, so no test against this
  // class is needed in the inner loop.
  for (const TClassGroupTD* member : MRCGMembersOf(fClassGroup))
    if (member != fClassGroup)
      for (const TClassTD* other : member->_ListClasses)
        if (KeyOf(other, teachers) == key) {
          EnterShared(fClassGroup, this, teachers);
          return true;
        }
  return false;
}

bool TClassTD::TeacherShareAll() const {
  if (!fClassGroup) return false;
  if (fTeacherShareAll == -1) fTeacherShareAll = ShareAll(true) ? 1 : 0;
  return fTeacherShareAll == 1;
}

bool TClassTD::RoomShareAll() const {
  if (!fClassGroup) return false;
  // Worked out afresh on each call, unlike the teacher flag. The stored value is still read by
  // UpdateSettings, which resets the group's room flags when it is 1.
  fRoomShareAll = ShareAll(false) ? 1 : 0;
  return fRoomShareAll == 1;
}

// True when a class earlier in order already holds the same teacher or room, so among the sharers
// the first one answers false and the later ones true. With teachers A, B, A in rows 1 to 3, row 1
// gives false and row 3 gives true.
bool TClassTD::Share(bool teachers) const {
  const void* key = KeyOf(this, teachers);
  if (!key || !fClassGroup) return false;
  if (fClassGroup->_ListClasses.Count() > 1) {
    const int own = fClassGroup->_ListClasses.IndexOf(this);
    const QList<TClassTD*> classes = fClassGroup->_ListClasses.ItemList();
    for (int i = 0; i < classes.size(); ++i)
      if (KeyOf(classes.at(i), teachers) == key) {
        // The first holder in the group is this class itself or one after it, so no earlier row
        // shares. The search then goes on to the MRCG, where an earlier group may still hold the
        // same teacher or room.
        if (i >= own) break;
        EnterShared(classes.at(i)->fClassGroup, classes.at(i), teachers);
        return true;
      }
  }
  for (const TClassGroupTD* member : MRCGMembersOf(fClassGroup))
    for (const TClassTD* other : member->_ListClasses) {
      // The walk includes the own group, and reaching this class means no holder came before it.
      // The order of groups and classes therefore decides which class counts as first.
      if (other == this) return false;
      if (KeyOf(other, teachers) == key) {
        EnterShared(other->fClassGroup, other, teachers);
        return true;
      }
    }
  return false;
}

bool TClassTD::TeacherShare() const {
  if (fTeacherShare == -1) {
    fTeacherShare = Share(true) ? 1 : 0;
    // Sharing with an earlier class implies sharing at all, so the wider flag can be filled
    // without a second search. The reverse does not hold: the first holder has TeacherShareAll
    // true and TeacherShare false.
    if (fTeacherShare == 1 && fTeacherShareAll == -1) fTeacherShareAll = 1;
  }
  return fTeacherShare == 1;
}

bool TClassTD::RoomShare() const {
  if (fRoomShare == -1) {
    fRoomShare = Share(false) ? 1 : 0;
    if (fRoomShare == 1 && fRoomShareAll == -1) fRoomShareAll = 1;
  }
  return fRoomShare == 1;
}

void TClassTD::ResetTeacherShareValues() {
  fTeacherShare = -1;
  fTeacherShareAll = -1;
  if (fTeacher) {
    fTeacher->fNoPeriods = -1;
    fTeacher->fNoClasses = -1;
  }
}

void TClassTD::ResetRoomShareValues() {
  fRoomShare = -1;
  fRoomShareAll = -1;
  if (fRoom) fRoom->ResetCounts();
}

// Counts the class groups of the MRCG that this teacher takes, starting at 1 for the own group. In
// an MRCG of three groups with the teacher in the own group and one other, the result is 2.
int TClassTD::TeacherShareRollClasses() const {
  if (!TeacherShareAll() || !fClassGroup || !fClassGroup->fMRCG) return 1;
  int count = 1;
  for (const TClassGroupTD* member : MRCGMembersOf(fClassGroup)) {
    if (member == fClassGroup) continue;
    for (const TClassTD* other : member->_ListClasses)
      if (fTeacher && other->fTeacher == fTeacher) {
        ++count;
        // A group counts once, however many of its classes have the teacher.
        break;
      }
  }
  return count;
}

// Both classes must be among the users of this class's standing room at the period; that they have
// the same room assigned is not enough.
bool TClassTD::ShareARoom(const TClassTD* AClass, const TPeriodTD* APeriod) const {
  const QList<TClassTD*> users = ClassListFromRoomAndPeriod(fRoom, APeriod);
  return users.contains(this) && users.contains(AClass);
}

// ---- at a period ------------------------------------------------------------------------------------

bool TClassTD::IfGroupAllocated(const TPeriodTD* aPeriod) const {
  return fClassGroup && fClassGroup->fGroup && fClassGroup->fGroup->IfPeriodAllocated(aPeriod);
}

TTeacherTD* TClassTD::TeacherFromPeriod(const TPeriodTD* aPeriod) {
  // Without edits the answer is the standing teacher whether or not the period is allocated, so
  // the allocation lookup is skipped.
  if (_ListClassTeacherEdits.IsEmpty()) return fTeacher;
  return IfGroupAllocated(aPeriod) ? AllocatedTeacher(aPeriod) : fTeacher;
}

TRoomTD* TClassTD::RoomFromPeriod(const TPeriodTD* aPeriod) {
  // Where the group is not allocated the room is null, and so is the class name below, whereas the
  // teacher falls back to the standing one.
  return IfGroupAllocated(aPeriod) ? AllocatedRoom(aPeriod) : nullptr;
}

TClassNameTD* TClassTD::ClassNameFromPeriod(const TPeriodTD* aPeriod) {
  return IfGroupAllocated(aPeriod) ? AllocatedClassName(aPeriod) : nullptr;
}

TClassTD::TAtPeriod TClassTD::AtPeriod(const TPeriodTD* aPeriod, const TGroupTD* AAllocated) {
  // When the caller passes the class's own group, that group is taken to be allocated at the
  // period without checking. Passing it for a period it does not occupy would yield a room and
  // class name that RoomFromPeriod and ClassNameFromPeriod would not give.
  const bool own = AAllocated && aPeriod && fClassGroup && fClassGroup->fGroup == AAllocated;
  if (!own && !IfGroupAllocated(aPeriod)) return {fTeacher, nullptr, nullptr};
  return {AllocatedTeacher(aPeriod), AllocatedRoom(aPeriod), AllocatedClassName(aPeriod)};
}

TTeacherTD* TClassTD::AllocatedTeacher(const TPeriodTD* aPeriod) {
  for (TClassTeacherEditTD* edit : _ListClassTeacherEdits.ItemList()) {
    // Periods are matched with EqualTo here, while TeacherEditForPeriod compares pointers.
    if (!edit->fPeriod || !edit->fPeriod->EqualTo(aPeriod)) continue;
    // Teachers are compared by code, not by pointer, so an edit to a different record with the
    // same code counts as no change.
    if (TBaseName::CodeOf(edit->fTeacher) != TBaseName::CodeOf(fTeacher)) return edit->fTeacher;
    // Returning straight after the removal matters, because the list being walked has just
    // changed. The removal is a change to the edit list like any other, even though it starts from
    // a read.
    _ListClassTeacherEdits.Remove(edit);  // it changes nothing
    return fTeacher;
  }
  return fTeacher;
}

TRoomTD* TClassTD::AllocatedRoom(const TPeriodTD* aPeriod) {
  for (TClassRoomEditTD* edit : _ListClassRoomEdits.ItemList()) {
    if (!edit->fPeriod || !edit->fPeriod->EqualTo(aPeriod)) continue;
    if (TBaseName::CodeOf(edit->fRoom) != TBaseName::CodeOf(fRoom)) return edit->fRoom;
    _ListClassRoomEdits.Remove(edit);
    return fRoom;
  }
  return fRoom;
}

TClassNameTD* TClassTD::AllocatedClassName(const TPeriodTD* aPeriod) {
  TClassNameEditTD* edit = ClassNameEditForPeriod(aPeriod);
  if (!edit) return fClassName;
  // Class names are compared by pointer, so an edit to another record is kept even when its code
  // equals that of the standing name.
  if (edit->fClassName != fClassName) return edit->fClassName;
  _ListClassNameEdits.Remove(edit);
  return fClassName;
}

TClassTeacherEditTD* TClassTD::TeacherEditForPeriod(const TPeriodTD* aPeriod) const {
  for (TClassTeacherEditTD* edit : _ListClassTeacherEdits)
    if (aPeriod && edit->fPeriod == aPeriod) return edit;
  return nullptr;
}

TClassRoomEditTD* TClassTD::RoomEditForPeriod(const TPeriodTD* aPeriod) const {
  for (TClassRoomEditTD* edit : _ListClassRoomEdits)
    if (aPeriod && edit->fPeriod == aPeriod) return edit;
  return nullptr;
}

TClassNameEditTD* TClassTD::ClassNameEditForPeriod(const TPeriodTD* aPeriod) const {
  for (TClassNameEditTD* edit : _ListClassNameEdits)
    if (aPeriod && edit->fPeriod == aPeriod) return edit;
  return nullptr;
}

bool TClassTD::TeacherShareClassForPeriod(const TPeriodTD* aPeriod) {
  if (!fTeacher || !fClassGroup) return false;
  // Compares the others' teacher at the period with this class's standing teacher. Callers
  // therefore first check that this class still has its standing teacher there.
  for (TClassTD* other : fClassGroup->_ListClasses.ItemList())
    if (other != this && other->TeacherFromPeriod(aPeriod) == fTeacher) return true;
  return false;
}

bool TClassTD::TeacherShareMRCGClassForPeriod(const TPeriodTD* aPeriod) {
  if (!fTeacher) return false;
  for (TClassGroupTD* member : MRCGMembersOf(fClassGroup))
    if (member != fClassGroup)
      for (TClassTD* other : member->_ListClasses.ItemList())
        if (other->TeacherFromPeriod(aPeriod) == fTeacher) return true;
  return false;
}

bool TClassTD::TeacherShareForPeriod(const TPeriodTD* aPeriod) {
  // The allocation test is needed because TeacherFromPeriod returns the standing teacher at
  // unallocated periods too. The cached share flag comes first and spares the searches for classes
  // that do not share.
  return TeacherShare() && IfGroupAllocated(aPeriod) && TeacherFromPeriod(aPeriod) == fTeacher &&
         (TeacherShareClassForPeriod(aPeriod) || TeacherShareMRCGClassForPeriod(aPeriod));
}

bool TClassTD::TeacherShareAllForPeriod(const TPeriodTD* aPeriod) {
  return TeacherShareAll() && IfGroupAllocated(aPeriod) && TeacherFromPeriod(aPeriod) == fTeacher &&
         (TeacherShareClassForPeriod(aPeriod) || TeacherShareMRCGClassForPeriod(aPeriod));
}

bool TClassTD::RoomShareClassForPeriod(const TPeriodTD* aPeriod) {
  if (!fRoom || !fClassGroup) return false;
  for (TClassTD* other : fClassGroup->_ListClasses.ItemList())
    if (other != this && other->RoomFromPeriod(aPeriod) == fRoom) return true;
  return false;
}

bool TClassTD::RoomShareMRCGClassForPeriod(const TPeriodTD* aPeriod) {
  if (!fRoom) return false;
  for (TClassGroupTD* member : MRCGMembersOf(fClassGroup))
    if (member != fClassGroup)
      for (TClassTD* other : member->_ListClasses.ItemList())
        if (other->RoomFromPeriod(aPeriod) == fRoom) return true;
  return false;
}

bool TClassTD::RoomShareForPeriod(const TPeriodTD* aPeriod) {
  // The standing room must still apply at the period: if an edit moves this class elsewhere, the
  // share ends for that period even though RoomShare stays true.
  return RoomShare() && IfGroupAllocated(aPeriod) && RoomFromPeriod(aPeriod) == fRoom &&
         (RoomShareClassForPeriod(aPeriod) || RoomShareMRCGClassForPeriod(aPeriod));
}

bool TClassTD::RoomShareAllForPeriod(const TPeriodTD* aPeriod) {
  return RoomShareAll() && IfGroupAllocated(aPeriod) && RoomFromPeriod(aPeriod) == fRoom &&
         (RoomShareClassForPeriod(aPeriod) || RoomShareMRCGClassForPeriod(aPeriod));
}

// Finds, for a class that shares its teacher with an earlier one, a class in the same group that
// shares but is not itself a later sharer. If rows 1 and 3 have the same teacher, row 3 gets row
// 1, while row 1 gets null.
TClassTD* TClassTD::TeacherCompositeMaster(const TPeriodTD* APeriod) {
  if (!fClassGroup || !TeacherShareAllForPeriod(APeriod) || !TeacherShareForPeriod(APeriod)) return nullptr;
  const QString own = GroupRowID();
  for (TClassTD* other : fClassGroup->_ListClasses.ItemList())
    if (other->GroupRowID() != own && !other->TeacherShareForPeriod(APeriod) && other->TeacherShareAllForPeriod(APeriod))
      return other;
  return nullptr;
}

TClassTD* TClassTD::RoomCompositeMaster(const TPeriodTD* APeriod) {
  if (!fClassGroup || !RoomShareForPeriod(APeriod) || !RoomShareAllForPeriod(APeriod)) return nullptr;
  const QString own = GroupRowID();
  for (TClassTD* other : fClassGroup->_ListClasses.ItemList())
    if (other->GroupRowID() != own && !other->RoomShareAllForPeriod(APeriod)) return other;
  return nullptr;
}

// ---- edits ------------------------------------------------------------------------------------------

void TClassTD::ListClassTeacherEditsAdd(TPeriodTD* APeriod, TTeacherTD* ATeacher, const QString& AGuid) {
  if (!_ListClassTeacherEdits.IsEmpty()) {
    if (TClassTeacherEditTD* edit = TeacherEditForPeriod(APeriod)) {
      // The teacher about to be displaced loses the period, so that load is reset while the edit
      // still points to the teacher.
      ResetFinalClassLoad(edit->fTeacher);
      edit->fTeacher = ATeacher;
    } else {
      _ListClassTeacherEdits.Add(new TClassTeacherEditTD(APeriod, AGuid, ATeacher));
    }
  } else if (ATeacher != fTeacher) {
    _ListClassTeacherEdits.Add(new TClassTeacherEditTD(APeriod, AGuid, ATeacher));
  }
  ResetFinalClassLoad(ATeacher);
  ResetFinalClassLoad(fTeacher);  // the own teacher may lose the period
}

void TClassTD::ListClassRoomEditsAdd(TPeriodTD* APeriod, TRoomTD* ARoom, bool AAuto, const QString& AGuid,
                                     const QString& ASiteNo) {
  if (!_ListClassRoomEdits.IsEmpty()) {
    // Changing an existing edit replaces just its room; its GUID, automatic flag and site stay as
    // they were first given.
    if (TClassRoomEditTD* edit = RoomEditForPeriod(APeriod))
      edit->fRoom = ARoom;
    else
      _ListClassRoomEdits.Add(new TClassRoomEditTD(APeriod, AAuto, AGuid, ASiteNo, ARoom));
  } else if (ARoom != fRoom) {
    _ListClassRoomEdits.Add(new TClassRoomEditTD(APeriod, AAuto, AGuid, ASiteNo, ARoom));
  }
}

void TClassTD::ListClassNameEditsAdd(TPeriodTD* APeriod, TClassNameTD* AClassName, const QString& AGuid) {
  if (TClassNameEditTD* edit = ClassNameEditForPeriod(APeriod)) {
    edit->fClassName = AClassName;
    // Assigning the field does not touch the list and so does not run its change handler; the
    // lookups have to be told directly.
    PeriodLookupAllocationsChanged();
  } else
    _ListClassNameEdits.Add(new TClassNameEditTD(APeriod, AGuid, AClassName));
  ResetTeacherFinalLoadAt(APeriod);
}

void TClassTD::ResetTeacherFinalLoadAt(const TPeriodTD* APeriod) { ResetFinalClassLoad(TeacherFromPeriod(APeriod)); }

void TClassTD::ListClassTeacherEditsRemove(const TPeriodTD* APeriod) {
  // This must come before the removal: afterwards the period would already yield the standing
  // teacher, and the edit's teacher would keep an outdated final load.
  ResetTeacherFinalLoadAt(APeriod);
  ResetFinalClassLoad(fTeacher);
  // The edit is looked up only now because the read above may already have removed it; a pointer
  // fetched earlier could refer to a removed edit.
  if (TClassTeacherEditTD* edit = TeacherEditForPeriod(APeriod)) _ListClassTeacherEdits.Remove(edit);
}

void TClassTD::ListClassNameEditsRemove(const TPeriodTD* APeriod) {
  ResetTeacherFinalLoadAt(APeriod);
  ResetFinalClassLoad(fTeacher);
  if (TClassNameEditTD* edit = ClassNameEditForPeriod(APeriod)) _ListClassNameEdits.Remove(edit);
}

void TClassTD::ListClassRoomEditsRemove(const TPeriodTD* APeriod) {
  if (TClassRoomEditTD* edit = RoomEditForPeriod(APeriod)) _ListClassRoomEdits.Remove(edit);
}

// ---- texts ------------------------------------------------------------------------------------------

QString TClassTD::ClassOrSubject() const { return TClassNameTD::ClassOrSubjectOf(fClassName); }

QString TClassTD::ClassOrSubjectFromPeriod(const TPeriodTD* APeriod) {
  return TClassNameTD::ClassOrSubjectOf(ClassNameFromPeriod(APeriod));
}

QString TClassTD::MRCGorRollClassCode() const {
  // An MRCG labelled "#" is treated as having no label, and the roll class's code is used instead.
  if (fClassGroup && fClassGroup->fMRCG && fClassGroup->fMRCG->fCodeLabel != QLatin1String("#"))
    return fClassGroup->fMRCG->fCodeLabel;
  return TBaseName::CodeOf(fClassGroup ? fClassGroup->fRollClass : nullptr);
}

QString TClassTD::RollClassClassOrSubject() const {
  const QString text = ClassOrSubject();
  return RegT && RegT->fShowRollClassCodeOnTT ? MRCGorRollClassCode() + " " + text : text;
}

QString TClassTD::RollClassClassOrSubjectFromPeriod(const TPeriodTD* APeriod, bool AMultiLine) {
  const QString text = ClassOrSubjectFromPeriod(APeriod);
  bool show = false;
  // The active module decides which setting controls the prefix; in any other module the text goes
  // without it. The multi-line form puts the code on a line of its own with "\r".
  switch (ProjectModule()) {
    case TD: show = RegT && RegT->fShowRollClassCodeOnTT; break;
    case DOM: show = RegD()->fIncludeRollClasses; break;
    case QV: show = RegG && RegG->fShowRollClassCodeOnTT; break;
    default: break;
  }
  return show ? MRCGorRollClassCode() + (AMultiLine ? "\r" : " ") + text : text;
}

QString TClassTD::GroupRowID() const {
  if (!fClassGroup) return QString();
  // Gives texts such as "X (2)" for row 2 of a group whose code and block read "X". The composite
  // searches use this text to tell classes of a group apart, so rows need distinct numbers.
  return fClassGroup->RollClassCodeAndBlock() + " (" + QString::number(fRow) + ")";
}

namespace {
QString Full(const TBaseName* record) { return record ? record->NameFormatFull() : QString(); }
QString Balloon(const TClassNameTD* className, const TClassGroupTD* classGroup, const TTeacherTD* teacher,
                const TFacultyTD* faculty, const TRoomTD* room) {
  return QStringList{"Class: " + Full(className), "Group: " + TBaseName::NameOf(classGroup),
                     "Teacher: " + Full(teacher), "Faculty: " + Full(faculty), "Room: " + Full(room),
                     "Periods: " + QString::number(classGroup ? classGroup->fPeriods : 0)}
      .join('\r');
}
}  // namespace

QString TClassTD::BalloonStr() const { return Balloon(fClassName, fClassGroup, fTeacher, fFaculty, fRoom); }

// At a period where the group is not allocated, class and room come out blank while the teacher is
// still named. Faculty and number of periods are those of the class, whatever the period.
QString TClassTD::BalloonStrPeriod(const TPeriodTD* APeriod) {
  return Balloon(ClassNameFromPeriod(APeriod), fClassGroup, TeacherFromPeriod(APeriod), fFaculty,
                 RoomFromPeriod(APeriod));
}

QString TClassTD::ExportConfigureNameDetails(const QString& strLabel) const {
  const TRollClassTD* rollClass = fClassGroup ? fClassGroup->fRollClass : nullptr;
  // The order of the entries is the priority: the first non-empty answer wins. All six are worked
  // out before any is tested. The faculty asked is that of the class name, not the class's own.
  const QString answers[] = {
      TClassNameTD::ExportConfigureNameDetails(fClassName, strLabel),
      TRollClassTD::ExportConfigureNameDetails(rollClass, strLabel),
      TYearLevelTD::ExportConfigureNameDetails(rollClass ? rollClass->fYearLevel : nullptr, strLabel),
      TFacultyTD::ExportConfigureNameDetails(fClassName ? fClassName->fFaculty : nullptr, strLabel),
      TTeacherTD::ExportConfigureNameDetails(fTeacher, strLabel),
      TRoomTD::ExportConfigureNameDetails(fRoom, strLabel),
  };
  for (const QString& answer : answers)
    if (!answer.isEmpty()) return answer;
  return QString();
}

// ---- loads ------------------------------------------------------------------------------------------

qint64 TClassTD::TeacherLoad() const {
  // A later sharer counts 0, so a teacher with several classes at once is charged once, through
  // the first of them.
  if (!fClassGroup || TeacherShare()) return 0;
  // Widening before the multiplication keeps the product from overflowing an int. A load of 3 over
  // 5 periods gives 15.
  return qint64(fClassGroup->fLoad) * fClassGroup->fPeriods;
}

qint64 TClassTD::TeacherLoadMinutes() const {
  const qint64 load = TeacherLoad();
  // The load is converted only when the setting asks for minutes and the minutes per load unit are
  // positive: a load of 15 at 50 minutes gives 750. Otherwise the plain load is returned.
  return MiscTD && MiscTD->fLoadMinutes > 0 && RegT && RegT->fLoadInMinutes ? load * MiscTD->fLoadMinutes : load;
}

// ---- like classes -----------------------------------------------------------------------------------

namespace {

// Walks every allocated period of every like class of AClass.
template <class TVisit>
void ForLikeClassAllocations(const TClassTD* AClass, TVisit visit) {
  const TCachedClassList like = ClassListFromClassObjARollClassAndClassNameCodes(AClass);
  if (!like) return;
  // The walk uses its own copy of the list, because visit reads values at periods, which can drop
  // edits and run their change handlers.
  const QList<TClassTD*> classes = *like;
  for (TClassTD* c : classes) {
    TGroupTD* group = c->fClassGroup ? c->fClassGroup->fGroup : nullptr;
    // A class whose class group has no group has no allocated periods and contributes nothing.
    if (!group) continue;
    for (const TPeriodAllocatedTD* allocation : group->_ListPeriodsAllocated.ItemList()) visit(c, allocation->fPeriod);
  }
}

template <class TRecord, class TOwn>
QList<TRecord*> LikeClassesOwn(const TClassTD* AClass, TOwn own) {
  QList<TRecord*> result;
  const TCachedClassList like = ClassListFromClassObjARollClassAndClassNameCodes(AClass);
  // Takes the standing values and looks at no periods, so edits do not show and unallocated
  // classes count too.
  if (like)
    for (const TClassTD* c : *like) AddDistinct(result, own(c));
  return result;
}

}  // namespace

QList<TClassNameTD*> TClassTD::ListClassNamesAllocated() const {
  QList<TClassNameTD*> result;
  ForLikeClassAllocations(this, [&](TClassTD* c, const TPeriodTD* p) { AddDistinct(result, c->ClassNameFromPeriod(p)); });
  return result;
}

QList<TClassNameTD*> TClassTD::ListClassNamesAllocatedFromTeacher(const TTeacherTD* ATeacher) const {
  QList<TClassNameTD*> result;
  ForLikeClassAllocations(this, [&](TClassTD* c, const TPeriodTD* p) {
    // Both sides are read at the period: where an edit gives the lesson to another teacher, the
    // class name is listed for that teacher and not for the standing one.
    if (c->TeacherFromPeriod(p) == ATeacher) AddDistinct(result, c->ClassNameFromPeriod(p));
  });
  return result;
}

QList<TTeacherTD*> TClassTD::ListTeachersAllocated() const {
  QList<TTeacherTD*> result;
  ForLikeClassAllocations(this, [&](TClassTD* c, const TPeriodTD* p) { AddDistinct(result, c->TeacherFromPeriod(p)); });
  return result;
}

QList<TTeacherTD*> TClassTD::ListTeachersAllocatedClassNameEdit(const TClassNameTD* AClassName) const {
  QList<TTeacherTD*> result;
  ForLikeClassAllocations(this, [&](TClassTD* c, const TPeriodTD* p) {
    // A class renamed at a single period contributes its teacher under the new name for that
    // period alone, and under the standing name for the rest.
    if (c->ClassNameFromPeriod(p) == AClassName) AddDistinct(result, c->TeacherFromPeriod(p));
  });
  return result;
}

QList<TTeacherTD*> TClassTD::ListTeachersAssigned() const {
  return LikeClassesOwn<TTeacherTD>(this, [](const TClassTD* c) { return c->fTeacher; });
}

QList<TRoomTD*> TClassTD::ListRoomsAllocated() const {
  QList<TRoomTD*> result;
  // Rooms are those in use at the allocated periods, edits included; ListRoomsAssigned gives the
  // standing rooms instead.
  ForLikeClassAllocations(this, [&](TClassTD* c, const TPeriodTD* p) { AddDistinct(result, c->RoomFromPeriod(p)); });
  return result;
}

QList<TRoomTD*> TClassTD::ListRoomsAllocatedClassNameEdit(const TClassNameTD* AClassName) const {
  QList<TRoomTD*> result;
  ForLikeClassAllocations(this, [&](TClassTD* c, const TPeriodTD* p) {
    if (c->ClassNameFromPeriod(p) == AClassName) AddDistinct(result, c->RoomFromPeriod(p));
  });
  return result;
}

QList<TRoomTD*> TClassTD::ListRoomsAssigned() const {
  return LikeClassesOwn<TRoomTD>(this, [](const TClassTD* c) { return c->fRoom; });
}
