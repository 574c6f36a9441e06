/*
 * Builds and maintains class groups, each one block of a roll class with its periods, runs, load
 * and classes. A setter stores its value and marks the totals that depend on it as out of date,
 * with -1 or an update flag, and the getters rebuild their lists when they find the flag raised. A
 * change to the class list arrives in ListClassesChanged, which resets counts and sharing, for an
 * MRCG in its other members too. The list's methods sort, number the blocks and delete, and
 * deleting clears references to a class group before freeing it.
 */
#include "timetable/model/class_group_td.h"

#include <QColor>
#include <QListWidget>
#include <algorithm>
#include <functional>
#include <vector>

#include "core/text_utils.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/faculty_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/methods_counts_td.h"
#include "timetable/model/methods_lookups_td.h"
#include "timetable/model/misc_td.h"
#include "timetable/model/model_references_td.h"
#include "timetable/model/module_choice.h"
#include "timetable/model/mrcg_td.h"
#include "timetable/model/reg_t.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/sort_td.h"
#include "timetable/model/teacher_td.h"

// One list for each module. ClassGroupList picks the one for the current module and may return
// null, so its callers test the result.
TClassGroupTDList* ClassGroupSOList = nullptr;
TClassGroupTDList* ClassGroupTDList = nullptr;
TClassGroupTDList* ClassGroupDOList = nullptr;
TClassGroupTDList* ClassGroupQVList = nullptr;

// Brush colour / text colour, indexed by colour number 1 to 70, with entry 0 as a filler. The
// texts must stay in step with BrushIndex and TextColour, which work out the same pairs as
// colours.
const char* const ColoursArray[71] = {
    "",
    "Black / White", "Teal / White", "Red / White", "Purple / White", "Blue / White", "Fuchsia / White",
    "Grey / White", "Maroon / White", "Green / White", "Olive / White", "Silver / Black", "Lime / Black",
    "Yellow / Black", "Sky Blue / Black", "Black / Yellow", "Teal / Yellow", "Red / Yellow", "Purple / Yellow",
    "Blue / Yellow", "Fuchsia / Yellow", "Grey / Yellow", "Maroon / Yellow", "Green / Yellow", "Olive / Yellow",
    "Silver / Blue", "Lime / Blue", "Yellow / Blue", "Sky Blue / Blue", "Black / Aqua", "Teal / Aqua",
    "Red / Aqua", "Purple / Aqua", "Blue / Aqua", "Fuchsia / Aqua", "Grey / Aqua", "Maroon / Aqua",
    "Green / Aqua", "Olive / Aqua", "Silver / Red", "Lime / Red", "Yellow / Red", "Sky Blue / Red",
    "Black / Green", "Teal / Green", "Red / Green", "Purple / Green", "Blue / Green", "Fuchsia / Green",
    "Grey / Green", "Maroon / Green", "Green / Lime", "Olive / Lime", "Silver / Maroon", "Lime / Maroon",
    "Yellow / Maroon", "Sky Blue / Maroon", "Black / Silver", "Teal / Silver", "Red / Silver", "Purple / Silver",
    "Blue / Silver", "Maroon / Silver", "Green / Silver", "Olive / Silver", "Teal / Black", "Red / Black",
    "Fuchsia / Black", "Lime / Grey", "Yellow / Grey", "Sky Blue / Grey",
};

namespace {

// Indexed by the result of BrushIndex, 1 to 14. TextColour also takes entries 8, 11 and 12, so
// changing one of those changes some texts as well as backgrounds.
const QColor kBrushColours[15] = {
    QColor(),           QColor(0, 0, 0),     QColor(0, 128, 128), QColor(255, 0, 0),     QColor(128, 0, 128),
    QColor(0, 0, 255),  QColor(255, 0, 255), QColor(128, 128, 128), QColor(130, 0, 0),   QColor(0, 128, 3),
    QColor(129, 128, 0), QColor(193, 192, 192), QColor(0, 254, 0), QColor(254, 255, 0), QColor(164, 200, 240),
};

// Up to 56 the 14 brushes repeat in order: colour 20 gives 19 % 14 + 1 = 6, the fuchsia of
// "Fuchsia / Yellow". From 57 on some brushes are left out, so tables give the index. The number
// must lie in 1 to 70, as a higher one would read past k65; Colour checks this before calling.
int BrushIndex(int colourNo) {
  static const int k57[] = {1, 2, 3, 4, 5, 8, 9, 10};
  static const int k65[] = {2, 3, 6, 12, 13, 14};
  if (colourNo <= 56) return (colourNo - 1) % 14 + 1;
  if (colourNo <= 64) return k57[colourNo - 57];
  return k65[colourNo - 65];
}

// Each test covers the numbers above the limit before it, so the tests must stay in ascending
// order. Colour 20 passes 10 and 14 and stops at 24, which is yellow.
QColor TextColour(int colourNo) {
  if (colourNo <= 10) return QColor(255, 255, 255);
  if (colourNo <= 14) return QColor(0, 0, 0);
  if (colourNo <= 24) return QColor(255, 255, 0);
  if (colourNo <= 28) return QColor(0, 0, 255);
  if (colourNo <= 38) return QColor(0, 255, 255);
  if (colourNo <= 42) return QColor(255, 0, 0);
  if (colourNo <= 50) return QColor(0, 255, 0);
  if (colourNo <= 52) return kBrushColours[12];
  if (colourNo <= 56) return kBrushColours[8];
  if (colourNo <= 64) return kBrushColours[11];
  if (colourNo <= 67) return QColor(0, 0, 0);
  return QColor(128, 128, 128);
}

}  // namespace

namespace {

// The roll class code, a blank and the block letter: the code and name of a new class group.
QString ClassGroupCode(const TRollClassTD* rollClass, int blockNo, const QString& block) {
  // Gives the reference below something to bind to when there is no roll class; the code is then
  // just the blank and the letter.
  static const QString none;
  // A roll class is a plain record: its code is the text CodeOf gives, read here in place.
  const QString& rollClassCode = rollClass ? rollClass->fCode : none;
  const qsizetype size = rollClassCode.size();
  // The buffer starts uninitialised, so every one of its size + 2 characters must be written
  // below. For 7A and block 2 the size is 2, the blank goes to index 2 and the B to index 3.
  QString code(size + 2, Qt::Uninitialized);
  QChar* out = code.data();
  std::copy_n(rollClassCode.constData(), size, out);
  out[size] = QLatin1Char(' ');
  // Without a positive block number the letter is turned into a number and back. The constructor
  // derives fBlockNo in the same way, so code and number agree.
  out[size + 1] = LetterFromNumber(blockNo <= 0 ? NumberFromLetter(block) : blockNo);
  return code;
}

}  // namespace

// Works out the code and hands over to the constructor below, which uses it as both code and name.
TClassGroupTD::TClassGroupTD(TRollClassTD* ARollClass, int AOrderNo, int AColourNo, int ALoad, int ANoQuadruples,
                             int ANoTriples, int ANoDoubles, int ANoPeriods, int ABlockNo, const QString& AGuid,
                             const QString& ABlock)
    : TClassGroupTD(ClassGroupCode(ARollClass, ABlockNo, ABlock), ARollClass, AOrderNo, AColourNo, ALoad,
                    ANoQuadruples, ANoTriples, ANoDoubles, ANoPeriods, ABlockNo, AGuid, ABlock) {}

TClassGroupTD::TClassGroupTD(const QString& ACode, TRollClassTD* ARollClass, int AOrderNo, int AColourNo, int ALoad,
                             int ANoQuadruples, int ANoTriples, int ANoDoubles, int ANoPeriods, int ABlockNo,
                             const QString& AGuid, const QString& ABlock)
    : TBaseName(ACode, ACode, AGuid, AOrderNo) {
  fBlockNo = ABlockNo <= 0 ? NumberFromLetter(ABlock) : ABlockNo;
  fRollClass = ARollClass;
  // The roll class keeps totals over its class groups, which no longer hold once another one
  // refers to it.
  if (fRollClass) fRollClass->ResetTotals();
  // The run counts go in before the periods, because SetPeriods cuts them down to what the periods
  // can hold. Negative counts become 0.
  fDoubles = std::max(ANoDoubles, 0);
  fTriples = std::max(ANoTriples, 0);
  fQuadruples = std::max(ANoQuadruples, 0);
  SetPeriods(ANoPeriods);
  // A load of -1 stands for the default of 100; any other value, 0 included, is kept.
  fLoad = ALoad == -1 ? 100 : ALoad;
  // With no colour given, the block number passed in serves as the colour, or 1 when that is 0
  // too.
  fColourNo = AColourNo != 0 ? AColourNo : ABlockNo != 0 ? ABlockNo : 1;
  // Only this module gets the notice, so AddClass does the share resets itself when OnChange is
  // empty. The handler keeps a pointer to this object, which therefore must not be moved while the
  // list can still call it.
  if (ProjectModule() == TD)
    _ListClasses.OnChange = [this](TClassTD* c, TListNotification) { ListClassesChanged(c); };
}

// The changed flag belongs to the list as a whole, which is why a const method can raise it.
void TClassGroupTD::MarkListChanged() const {
  if (TClassGroupTDList* list = ClassGroupList()) list->SetChanged(true);
}

// Returns a fresh list, empty for a class group outside an MRCG, so the callers need no test of
// their own.
QList<TClassGroupTD*> TClassGroupTD::OtherMRCGMembers() const {
  QList<TClassGroupTD*> others;
  if (fMRCG)
    for (TClassGroupTD* member : fMRCG->_ListClassGroups)
      if (member != this) others.append(member);
  return others;
}

void TClassGroupTD::ListClassesChanged(TClassTD* AClass) {
  MarkListChanged();
  DiscardRollClassAndClassNameCodeDictionary();
  if (AClass) {
    // The teacher and room of the class that came or went have totals over their classes, which
    // are now out of date.
    if (AClass->fTeacher) AClass->fTeacher->ResetCounts();
    if (AClass->fRoom) AClass->fRoom->ResetCounts();
    // The only class of a class group outside an MRCG shares with none: its answers, reset below, would
    // enter nothing in the shared lists.
    const bool alone = !fMRCG && AClass->fClassGroup == this && _ListClasses.Count() == 1 && _ListClasses.First() == AClass;
    if (!alone) {
      // Working out the answer also enters a shared teacher or room in the shared lists. It is
      // asked before the resets at the end, which would otherwise be undone by the answer cached
      // here.
      if (AClass->TeacherShareAll()) fUpdateTeacherShare = true;
      if (AClass->RoomShareAll()) fUpdateRoomShare = true;
    }
  }
  if (fGroup) fGroup->SetUpdateListsAlert(true);
  ResetTeacherShareValues();
  ResetRoomShareValues();
}

// ---- values -----------------------------------------------------------------------------------------

void TClassGroupTD::SetPeriods(int value) {
  // Copying to the other members of an MRCG sets their periods too; those calls do not copy back.
  static bool copyingToMembers = false;
  // An unchanged value stops here, so nothing is reset or marked as changed and the runs are not
  // fitted again.
  if (value == fPeriods) return;
  fPeriods = value;
  // Here and below, -1 marks a total as not worked out, to be summed again when it is next asked
  // for.
  if (fGroup) fGroup->SetPeriodsRemaining(-1);
  if (fRollClass) fRollClass->fPeriods = -1;
  for (TClassTD* c : _ListClasses) {
    if (c->fTeacher) c->fTeacher->ResetCounts();
    if (c->fRoom) c->fRoom->fNoPeriods = -1;
    if (c->fClassName) c->fClassName->SetPeriods(-1);
  }
  // Each run count falls to the most that still fits the periods after the shorter runs (0 when none fits),
  // worked out in 64 bits: stored counts may be anything a file holds.
  const auto fitting = [](int count, qint64 room, int length) {
    // The result never exceeds the count passed in, so narrowing it to int loses nothing. Negative
    // room has to be caught first, as it would give a negative count.
    return room < 0 ? 0 : int(qMin<qint64>(count, room / length));
  };
  // The longest runs give way first, as each count is measured against the shorter runs still to
  // be fitted. With 10 periods, 2 quadruples, 1 triple and 2 doubles, the room for quadruples is
  // 10 - 3 - 4 = 3, so none stays; the triple has 10 - 4 = 6 and stays, and so do both doubles.
  if (fQuadruples >= 1)
    fQuadruples = fitting(fQuadruples, qint64(fPeriods) - 3 * qint64(fTriples) - 2 * qint64(fDoubles), 4);
  if (fTriples > 0) fTriples = fitting(fTriples, qint64(fPeriods) - 2 * qint64(fDoubles), 3);
  if (fDoubles > 0) fDoubles = fitting(fDoubles, qint64(fPeriods), 2);
  // This comes after the fitting, so the other members receive run counts that are already cut
  // down.
  if (fMRCG && !copyingToMembers) {
    copyingToMembers = true;
    if (const TClassGroupTDList* list = ClassGroupList())
      for (TClassGroupTD* other : list->Records()) {
        if (other == this || other->fMRCG != fMRCG) continue;
        if (other->fPeriods == fPeriods && other->fDoubles == fDoubles && other->fTriples == fTriples &&
            other->fQuadruples == fQuadruples)
          continue;
        // The periods go first: setting them fits the member's own old runs, and the calls after
        // it replace those with the counts of this class group.
        other->SetPeriods(value);
        other->SetDoubles(fDoubles);
        other->SetTriples(fTriples);
        other->SetQuadruples(fQuadruples);
        other->SetLoad(fLoad);
      }
    copyingToMembers = false;
  }
  MarkListChanged();
}

// Takes the count as given: unlike SetPeriods, it neither fits it to the periods nor passes it on
// to the other members of an MRCG. SetTriples and SetQuadruples work the same way.
void TClassGroupTD::SetDoubles(int value) {
  if (value == fDoubles) return;
  fDoubles = value;
  if (fGroup) fGroup->SetDoublesRemaining(-1);
  MarkListChanged();
  for (TClassTD* c : _ListClasses)
    if (c->fClassName) c->fClassName->SetDoubles(-1);
}

void TClassGroupTD::SetTriples(int value) {
  if (value == fTriples) return;
  fTriples = value;
  if (fGroup) fGroup->SetTriplesRemaining(-1);
  MarkListChanged();
}

void TClassGroupTD::SetQuadruples(int value) {
  if (value == fQuadruples) return;
  fQuadruples = value;
  if (fGroup) fGroup->SetQuadruplesRemaining(-1);
  MarkListChanged();
}

void TClassGroupTD::SetLoad(int value) {
  if (value == fLoad) return;
  fLoad = value;
  MarkListChanged();
  // The load enters the totals of the teachers and class names of these classes, so both are
  // worked out again.
  for (TClassTD* c : _ListClasses) {
    if (c->fTeacher) c->fTeacher->SetClassLoad(-1);
    if (c->fClassName) c->fClassName->SetLoad(-1);
  }
}

qint64 TClassGroupTD::LoadMinutes() const { return LoadMinutesOf(fLoad); }

void TClassGroupTD::SetColourNo(int value) {
  if (value == fColourNo) return;
  fColourNo = value;
  MarkListChanged();
}

// Changes the link alone: neither the old nor the new group is told or reset here.
void TClassGroupTD::SetGroup(TGroupTD* value) {
  if (value == fGroup) return;
  fGroup = value;
  MarkListChanged();
}

void TClassGroupTD::SetMRCG(TMRCGTD* value, bool AResetShares) {
  if (value == fMRCG) return;
  fMRCG = value;
  // The resets run with the new MRCG already in place, so they go through the members it lists. A
  // caller that passes false gets just the teacher, room and faculty lists rebuilt, and the share
  // values stay as they were.
  if (AResetShares) {
    ResetTeacherShareValues();
    ResetRoomShareValues();
  } else {
    fUpdateListsAlert = true;
  }
  MarkListChanged();
}

QString TClassGroupTD::Block() const { return QString(LetterFromNumber(fBlockNo)); }

QString TClassGroupTD::RollClassCodeAndBlock() const { return TBaseName::CodeOf(fRollClass) + " " + Block(); }

// Code and name contain the roll class code and the block letter, so this must follow any change
// to either. AddClassV8 finds class groups by exactly this text.
void TClassGroupTD::UpdateCode() {
  SetCode(RollClassCodeAndBlock());
  SetName(RollClassCodeAndBlock());
}

// Outside an MRCG this is the plain code. An MRCG with an empty label is shown by its order
// number, as in "7A B  (MRCG 3)".
QString TClassGroupTD::CodeAndMRCGName() const {
  if (!fMRCG) return GetCode();
  const QString label = fMRCG->GetNameLabel();
  return GetCode() + (label.isEmpty() ? "  (MRCG " + QString::number(fMRCG->GetOrderNo()) + ")" : "  (" + label + ")");
}

QColor TClassGroupTD::Colour(bool ABrush) const {
  // Numbers outside 1 to 70 give black text on white. The test also keeps BrushIndex within its
  // tables.
  if (fColourNo < 1 || fColourNo > 70) return ABrush ? QColor(255, 255, 255) : QColor(0, 0, 0);
  return ABrush ? kBrushColours[BrushIndex(fColourNo)] : TextColour(fColourNo);
}

QString TClassGroupTD::ColourStr() const {
  return fColourNo >= 1 && fColourNo <= 70 ? QString::fromLatin1(ColoursArray[fColourNo]) : QString();
}

// ---- derived lists ----------------------------------------------------------------------------------

void TClassGroupTD::UpdateClassGroupLists() {
  // Starts from empty lists, since a teacher or room may have left the classes since the last
  // build. The lists follow the order of the classes, with each entry once.
  _ListTeachers.clear();
  _ListRooms.clear();
  _ListFaculties.clear();
  for (const TClassTD* c : _ListClasses) {
    AddDistinct(_ListTeachers, c->fTeacher);
    AddDistinct(_ListRooms, c->fRoom);
    AddDistinct(_ListFaculties, c->fFaculty);
  }
  fUpdateListsAlert = false;
}

// An empty list is rebuilt even with the flag down, so a class group without teachers does this
// work at each call. The reference shows the list itself, which changes with the next rebuild, so
// a caller that needs it for longer must copy it.
const QList<TTeacherTD*>& TClassGroupTD::GetListTeachers() {
  if (fUpdateListsAlert || _ListTeachers.isEmpty()) UpdateClassGroupLists();
  return _ListTeachers;
}

const QList<TRoomTD*>& TClassGroupTD::GetListRooms() {
  if (fUpdateListsAlert || _ListRooms.isEmpty()) UpdateClassGroupLists();
  return _ListRooms;
}

// Relies on the flag alone, so an empty list of faculties is taken as a valid answer.
const QList<TFacultyTD*>& TClassGroupTD::GetListFaculties() {
  if (fUpdateListsAlert) UpdateClassGroupLists();
  return _ListFaculties;
}

// The argument is not read: a call with false raises the alert just as one with true does. The
// group holds lists drawn from its class groups and is alerted as well.
void TClassGroupTD::SetUpdateListsAlert(bool) {
  fUpdateListsAlert = true;
  if (fGroup) fGroup->SetUpdateListsAlert(true);
}

// The shared list is built on demand: while the flag is raised, the stored list may be out of
// date.
const QList<TTeacherTD*>& TClassGroupTD::GetListTeachersShared() {
  if (fUpdateTeacherShare) UpdateTeacherShareValues();
  return _ListTeachersShared;
}

const QList<TRoomTD*>& TClassGroupTD::GetListRoomsShared() {
  if (fUpdateRoomShare) UpdateRoomShareValues();
  return _ListRoomsShared;
}

// ---- classes ----------------------------------------------------------------------------------------

TClassTD* TClassGroupTD::AddClass(TTeacherTD* ATeacher, TRoomTD* ARoom, const QString& AGuid, int ASiteNo,
                                  int ARow, TFacultyTD* AFaculty, TClassNameTD* AClassNm) {
  // ARow counts from 1: with three classes, row 2 inserts at index 1, while row 4 finds no such
  // place and the class goes to the end.
  auto* c = new TClassTD(this, AGuid, ASiteNo, AFaculty, AClassNm, ARoom, ATeacher);
  if (_ListClasses.ItemList().capacity() == 0) _ListClasses.Raw().reserve(2);
  // A row below 1 (a file's, say) appends as 0 does.
  if (ARow <= 0 || ARow > _ListClasses.Count())
    _ListClasses.Add(c);
  else
    _ListClasses.Insert(ARow - 1, c);
  // The list's notice (ListClassesChanged) ends with these resets; without it they are made here.
  if (!_ListClasses.OnChange) {
    ResetTeacherShareValues();
    ResetRoomShareValues();
  }
  return c;
}

void TClassGroupTD::DeleteClass(TClassTD* AClass) {
  if (!AClass || !_ListClasses.Contains(AClass)) return;
  // The class is still in the list here, so UpdateSettings sees it in place; after Extract it
  // would not.
  AClass->UpdateSettings();
  _ListClasses.Extract(AClass);
  ForgetClass(AClass);
  if (fGroup) fGroup->SetUpdateListsAlert(true);
  // The last class takes the class group with it, so after passing its only class a caller must no
  // longer use this object.
  if (!_ListClasses.IsEmpty()) return;
  // The later blocks close the gap while this class group still exists, because its block number
  // and roll class tell which ones move.
  UpdateClassGroupBlockNos(this);
  if (TClassGroupTDList* list = ClassGroupList()) list->DeleteClassGroup(this);  // destroys this class group
}

void TClassGroupTD::ExchangeClasses(int AIndex1, int AIndex2) {
  if (AIndex1 < 0 || AIndex2 < 0 || AIndex1 >= _ListClasses.Count() || AIndex2 >= _ListClasses.Count()) return;
  // The swap is made on a copy, whose positions then serve as the sort key, so the list reorders
  // itself through its own Sort. Swapping 0 and 2 of a, b, c gives c, b, a.
  QList<TClassTD*> order = _ListClasses.ItemList();
  order.swapItemsAt(AIndex1, AIndex2);
  _ListClasses.Sort([&](const TClassTD* a, const TClassTD* b) { return order.indexOf(a) < order.indexOf(b); });
  RowNoUpdate();
}

void TClassGroupTD::RowNoUpdate() {
  // fRow follows the list order from 1. fClassRow, the row across the whole list, is cleared to 0
  // until ClassRowUpdate numbers it again.
  int row = 0;
  for (TClassTD* c : _ListClasses) {
    c->fRow = ++row;
    c->fClassRow = 0;
  }
}

// The code alone is not enough, as one teacher may have several classes in a class group; the row
// tells them apart.
TClassTD* TClassGroupTD::ClassObjFromTeacherCodeAndRow(const QString& ATeacherCode, int ARow) const {
  for (TClassTD* c : _ListClasses)
    if (TBaseName::CodeOf(c->fTeacher) == ATeacherCode && c->GetRow() == ARow) return c;
  return nullptr;
}

TClassTD* TClassGroupTD::ClassObjFromRoomCodeAndRow(const QString& ARoomCode, int ARow) const {
  // A code that starts with # is not compared with any room: the row alone picks the class, row 1
  // being item 0.
  if (ARoomCode.startsWith('#')) return _ListClasses.Items(ARow - 1);
  for (TClassTD* c : _ListClasses)
    if (TBaseName::CodeOf(c->fRoom) == ARoomCode && c->GetRow() == ARow) return c;
  return nullptr;
}

// The search stays within this class group, as the class group argument is not read. All three
// texts must match exactly, case included.
TClassTD* TClassGroupTD::ClassObjFromObjClassNameCodeTeacherCodeAndFacultyName(const TClassGroupTD*,
                                                                              const QString& AClssNmCode,
                                                                              const QString& AFacultyName,
                                                                              const QString& ATeacherCode) const {
  for (TClassTD* c : _ListClasses)
    if (TBaseName::CodeOf(c->fClassName) == AClssNmCode && TBaseName::NameOf(c->fFaculty) == AFacultyName &&
        TBaseName::CodeOf(c->fTeacher) == ATeacherCode)
      return c;
  return nullptr;
}

// Gives the first class of the teacher. Null returns -1 at once, because the loop would otherwise
// match a class that has no teacher.
int TClassGroupTD::TeacherIndex(const TTeacherTD* ATeacher) const {
  if (!ATeacher) return -1;
  for (int i = 0; i < _ListClasses.Count(); ++i)
    if (_ListClasses.Items(i)->fTeacher == ATeacher) return i;
  return -1;
}

int TClassGroupTD::RoomIndex(const TRoomTD* ARoom) const {
  if (!ARoom) return -1;
  for (int i = 0; i < _ListClasses.Count(); ++i)
    if (_ListClasses.Items(i)->fRoom == ARoom) return i;
  return -1;
}

// A class with nothing but a faculty still counts as nil, and so does a class group without
// classes.
bool TClassGroupTD::IfNilClasses() const {
  for (const TClassTD* c : _ListClasses)
    if (c->fClassName || c->fRoom || c->fTeacher) return false;
  return true;
}

bool TClassGroupTD::IfDuplicateClassCodes() const {
  QStringList seen;
  for (const TClassTD* c : _ListClasses) {
    if (!c->fClassName) continue;
    // Codes are compared without regard to case, so MATH and math are duplicates. Classes without
    // a class name are passed over and never clash with each other.
    const QString code = c->fClassName->GetCode().toCaseFolded();
    if (seen.contains(code)) return true;
    seen.append(code);
  }
  return false;
}

// ---- sharing ----------------------------------------------------------------------------------------

void TClassGroupTD::ResetTeacherShareValues() {
  fUpdateListsAlert = true;
  // Sharing is judged across the whole MRCG, so a change in one member makes the answers of all
  // its members out of date.
  if (fMRCG) {
    for (TClassGroupTD* member : fMRCG->_ListClassGroups) {
      for (TClassTD* c : member->_ListClasses) c->ResetTeacherShareValues();
      member->fUpdateTeacherShare = true;
    }
  }
  // Repeats the reset for a listed member, but it is the one that counts for a class group outside
  // an MRCG.
  for (TClassTD* c : _ListClasses) c->ResetTeacherShareValues();
  fUpdateTeacherShare = true;
}

void TClassGroupTD::ResetRoomShareValues() {
  fUpdateListsAlert = true;
  for (TClassTD* c : _ListClasses) c->ResetRoomShareValues();
  if (fMRCG) {
    // The other members alone are handled here, since this class group's own classes were reset
    // above.
    const QList<TClassGroupTD*> others = OtherMRCGMembers();
    for (TClassGroupTD* member : others) {
      for (TClassTD* c : member->_ListClasses) c->ResetRoomShareValues();
      member->fUpdateRoomShare = true;
    }
  }
  fUpdateRoomShare = true;
}

void TClassGroupTD::SetUpdateTeacherShare(bool value) {
  if (value == fUpdateTeacherShare) return;
  fUpdateTeacherShare = value;
  // Whichever way the flag moved, the other members are marked as out of date, because their
  // shared teachers depend on this class group too.
  const QList<TClassGroupTD*> others = OtherMRCGMembers();
  for (TClassGroupTD* member : others) member->fUpdateTeacherShare = true;
}

void TClassGroupTD::SetUpdateRoomShare(bool value) {
  if (value == fUpdateRoomShare) return;
  fUpdateRoomShare = value;
  const QList<TClassGroupTD*> others = OtherMRCGMembers();
  for (TClassGroupTD* member : others) member->fUpdateRoomShare = true;
}

void TClassGroupTD::AddSharedTeacher(TTeacherTD* ATeacher) { AddDistinct(_ListTeachersShared, ATeacher); }

void TClassGroupTD::AddSharedRoom(TRoomTD* ARoom) { AddDistinct(_ListRoomsShared, ARoom); }

void TClassGroupTD::UpdateTeacherShareValues() {
  // The flag goes down before the work starts, so a call to GetListTeachersShared made along the
  // way would not start it again.
  fUpdateTeacherShare = false;
  _ListTeachersShared.clear();
  // The flags enter the shared teachers as they are worked out, so cached answers are worked out again.
  for (TClassTD* c : _ListClasses) c->fTeacherShareAll = -1;
  // The answers themselves are ignored; the calls are made because they fill _ListTeachersShared.
  for (const TClassTD* c : _ListClasses) c->TeacherShareAll();
}

// Follows the same steps as UpdateTeacherShareValues: old answers must go, or the cached ones
// would enter nothing in the emptied list.
void TClassGroupTD::UpdateRoomShareValues() {
  fUpdateRoomShare = false;
  _ListRoomsShared.clear();
  for (TClassTD* c : _ListClasses) c->fRoomShareAll = -1;
  for (const TClassTD* c : _ListClasses) c->RoomShareAll();
}

void TClassGroupTD::UpdateTeacherShareMRCGValues() {
  if (!fMRCG) return;
  const QList<TClassGroupTD*> members = fMRCG->_ListClassGroups.ItemList();
  // Looks at each pair of members once: for three of them 0-1, 0-2 and 1-2. A teacher common to
  // two other members is added here too, even when this class group does not have that teacher.
  // Nothing is cleared first, so earlier entries stay.
  for (int i = 0; i < members.size(); ++i)
    for (int j = i + 1; j < members.size(); ++j) {
      const QList<TTeacherTD*> later = members.at(j)->GetListTeachers();
      for (TTeacherTD* teacher : members.at(i)->GetListTeachers())
        if (later.contains(teacher)) AddSharedTeacher(teacher);
    }
}

void TClassGroupTD::UpdateRoomShareMRCGValues() {
  if (!fMRCG) return;
  const QList<TClassGroupTD*> members = fMRCG->_ListClassGroups.ItemList();
  // The same walk over pairs, for rooms.
  for (int i = 0; i < members.size(); ++i)
    for (int j = i + 1; j < members.size(); ++j) {
      const QList<TRoomTD*> later = members.at(j)->GetListRooms();
      for (TRoomTD* room : members.at(i)->GetListRooms())
        if (later.contains(room)) AddSharedRoom(room);
    }
}

// ---- the list ---------------------------------------------------------------------------------------

int TClassGroupTDList::NoClasses() const {
  int count = 0;
  for (const TClassGroupTD* classGroup : Records()) count += classGroup->_ListClasses.Count();
  return count;
}

TClassTD* TClassGroupTDList::AddClassV8(const QString& ARollClassCode, const QString& ABlock, const QString& AGuid,
                                        bool, bool, int ARow, const QString& AFacultyName, const QString& AClassCode,
                                        const QString& ARoomCode, const QString& ATeacherCode) {
  // The key has the form that UpdateCode writes, such as "7A B", and case matters. Without such a
  // class group nothing is added and the caller gets null.
  auto* classGroup = static_cast<TClassGroupTD*>(ObjectFromCodeCaseSensitive(ARollClassCode + " " + ABlock));
  if (!classGroup) return nullptr;
  TTeacherTD* teacher = nullptr;
  // In the other modules the teacher code is not looked up and the class stays without a teacher.
  if (ProjectModule() == TD || ProjectModule() == DOM)
    if (const TTeacherTDList* teachers = TeacherList()) teacher = teachers->ItemFromCode(ATeacherCode);
  TRoomTD* room = nullptr;
  // A class with a known room, or with no room code at all, keeps site 1. Only a code that matches
  // no room is read for its site number.
  int site = 1;
  if (!ARoomCode.isEmpty()) {
    if (const TRoomTDList* rooms = RoomList()) room = rooms->ItemFromCode(ARoomCode);
    if (!room) site = SiteNoFromRoomCode(ARoomCode);
  }
  TClassNameTD* className = nullptr;
  if (TClassNameTDList* names = ClassNameList())
    className = static_cast<TClassNameTD*>(names->ObjectFromCodeCaseSensitive(AClassCode));
  // An unknown class code is not dropped: a new class name with that code joins ClassNameTDList.
  // An empty code leaves the class without a class name.
  if (!className && !AClassCode.isEmpty() && ClassNameTDList) {
    className = new TClassNameTD(QString(), AClassCode, QString(), QString(), QString(), QString(), QString(),
                                 QString(), QString(), nullptr, 0);
    ClassNameTDList->Add(className);
  }
  TFacultyTD* faculty = nullptr;
  if (const TFacultyTDList* faculties = FacultyList())
    faculty = static_cast<TFacultyTD*>(faculties->ObjectFromCodeOrName(AFacultyName));
  return classGroup->AddClass(teacher, room, AGuid, site, ARow, faculty, className);
}

void TClassGroupTDList::AddGroupToGroupList() {
  TGroupTDList* groups = GroupList();
  if (!groups) return;
  // Class groups that already have a group keep it, so only the others get a new one.
  for (TClassGroupTD* classGroup : Records())
    if (!classGroup->fGroup) groups->Add(new TGroupTD(classGroup));
}

void TClassGroupTDList::SortListOnRollClassBlockNo() {
  // Compares the order number of the roll class first and the block number second: 8A block 1
  // comes after 7A block 2 when 7A has the lower order number.
  const auto less = [](const TBaseName* a, const TBaseName* b) {
    const auto* ca = static_cast<const TClassGroupTD*>(a);
    const auto* cb = static_cast<const TClassGroupTD*>(b);
    const int ra = TBaseName::OrderNoOf(ca->fRollClass);
    const int rb = TBaseName::OrderNoOf(cb->fRollClass);
    return ra != rb ? ra < rb : ca->fBlockNo < cb->fBlockNo;
  };
  // The same stable sort on a copy, without a call through a function object per comparison.
  QList<TBaseName*> order = ItemList();
  if (std::is_sorted(order.cbegin(), order.cend(), less)) return;
  std::stable_sort(order.begin(), order.end(), less);
  // When the list cannot take over the prepared order directly, its own Sort with the same
  // comparison does the work.
  if (!ReorderDistinct(*this, order)) Sort(less);
}

// The order numbers are set after the sort, as they follow the positions. Sorting the teachers,
// rooms and faculties lasts until UpdateClassGroupLists next rebuilds them in class order.
void TClassGroupTDList::SortList() {
  SortListOnRollClassBlockNo();
  ResetOrderNo();
  // Lists of fewer than two are left as they are by the sorts, which are not called for them.
  for (TClassGroupTD* classGroup : Records()) {
    if (classGroup->_ListTeachers.size() > 1) SortTeacherListOnOrderNo(classGroup->_ListTeachers);
    if (classGroup->_ListRooms.size() > 1) SortRoomListOnOrderNo(classGroup->_ListRooms);
    if (classGroup->_ListFaculties.size() > 1) SortFacultyListOnOrderNo(classGroup->_ListFaculties);
  }
}

// Groups the same block of all roll classes together, such as 7A A, 8A A, 7A B, 8A B, and
// renumbers the order accordingly.
void TClassGroupTDList::SortListOnBlockNoRollClass() {
  Sort([](const TBaseName* a, const TBaseName* b) {
    const auto* ca = static_cast<const TClassGroupTD*>(a);
    const auto* cb = static_cast<const TClassGroupTD*>(b);
    const int ra = TBaseName::OrderNoOf(ca->fRollClass);
    const int rb = TBaseName::OrderNoOf(cb->fRollClass);
    return ca->fBlockNo != cb->fBlockNo ? ca->fBlockNo < cb->fBlockNo : ra < rb;
  });
  ResetOrderNo();
}

void TClassGroupTDList::BlockNoUpdate(const TRollClassTD* ARollClass) {
  // Numbers come from the list positions alone, so the class groups of the roll class must already
  // stand in the wanted order. If block 2 of four is gone, 1, 3, 4 become 1, 2, 3, and "7A C" is
  // renamed "7A B". The groups then update their own codes.
  int block = 0;
  for (TClassGroupTD* classGroup : Records())
    if (classGroup->fRollClass == ARollClass) {
      classGroup->fBlockNo = ++block;
      classGroup->UpdateCode();
    }
  if (TGroupTDList* groups = GroupList()) groups->CodeUpdate();
}

void TClassGroupTDList::CodeUpdate() {
  for (TClassGroupTD* classGroup : Records()) classGroup->UpdateCode();
}

void TClassGroupTDList::ExchangeGroups(int AIndex1, int AIndex2) {
  if (AIndex1 < 0 || AIndex2 < 0 || AIndex1 >= Count() || AIndex2 >= Count()) return;
  Exchange(AIndex1, AIndex2);
  // Only the roll class now at AIndex1 is renumbered, so both indexes are expected to lie in the
  // same roll class.
  BlockNoUpdate(Item(AIndex1)->fRollClass);
}

// Moves the later blocks of the roll class down by one: with block 2 leaving, 3 becomes 2 and 4
// becomes 3. The codes keep their old letters until BlockNoUpdate or UpdateCode runs.
void UpdateClassGroupBlockNos(const TClassGroupTD* AClassGroup) {
  const TClassGroupTDList* list = ClassGroupList();
  if (!AClassGroup || !list) return;
  for (TClassGroupTD* classGroup : list->Records())
    if (classGroup->fRollClass == AClassGroup->fRollClass && classGroup->fBlockNo > AClassGroup->fBlockNo)
      --classGroup->fBlockNo;
}

void TClassGroupTDList::DeleteClassGroup(TClassGroupTD* AClassGroup) {
  // A class group without a roll class, or one that is not in this list, is left alone.
  if (!AClassGroup || !AClassGroup->fRollClass || IndexOf(AClassGroup) < 0) return;
  for (TClassTD* c : AClassGroup->_ListClasses) c->UpdateSettings();
  // Kept in a local variable, since the class group is gone by the time the blocks are renumbered
  // and the totals reset.
  TRollClassTD* rollClass = AClassGroup->fRollClass;
  // No group, MRCG or derived list may keep referring to the class group or its classes.
  if (TGroupTDList* groups = GroupList(); groups && AClassGroup->fGroup) groups->DeleteGroup(AClassGroup);
  ForgetClassGroup(AClassGroup);
  DeleteAndFree(AClassGroup);
  BlockNoUpdate(rollClass);
  rollClass->ResetTotals();
}

void TClassGroupTDList::DeleteClassGroupsWithNoClasses() {
  // Runs backwards because each deletion shortens the list; going forwards would skip the entry
  // after a deleted one.
  for (int i = Count() - 1; i >= 0; --i)
    if (Item(i) && Item(i)->_ListClasses.IsEmpty()) DeleteClassGroup(Item(i));
}

void TClassGroupTDList::AssignTeacherToClassCode(TTeacherTD* ATeacher, const QString& AClassCode) {
  for (TClassGroupTD* classGroup : Records())
    for (TClassTD* c : classGroup->_ListClasses.ItemList())
      if (c->fClassName && c->fClassName->GetCode() == AClassCode) c->SetTeacher(ATeacher);
}

void TClassGroupTDList::AssignRoomToClassCode(TRoomTD* ARoom, const QString& AClassCode) {
  for (TClassGroupTD* classGroup : Records())
    for (TClassTD* c : classGroup->_ListClasses.ItemList())
      if (c->fClassName && c->fClassName->GetCode() == AClassCode) c->SetRoom(ARoom);
}

void TClassGroupTDList::ClearStudentOptionsClasses() {
  for (TClassGroupTD* classGroup : Records())
    for (TClassTD* c : classGroup->_ListClasses) c->fStudentOptionsClass = false;
}

void TClassGroupTDList::FillListBoxes(QListWidget* lbSrc, QListWidget* lbDst, int ANameFormat) const {
  if (!lbSrc || !lbDst) return;
  // A copy is sorted, so the list itself keeps its order. Any format other than 0, 1 or 2 shows
  // the class groups in list order.
  QList<TClassGroupTD*> sorted;
  for (TClassGroupTD* classGroup : Records()) sorted.append(classGroup);
  if (ANameFormat == 0)
    SortClassGroupListOnRollClass(sorted);
  else if (ANameFormat == 1)
    SortClassGroupListOnBlockNoRollClass(sorted);
  else if (ANameFormat == 2)
    SortClassGroupListOnMRCGRollClassClassGroupBlockNo(sorted);
  lbSrc->clear();
  lbDst->clear();
  // Class groups whose group is included go to lbDst; those not included, or without a group, go
  // to lbSrc.
  for (const TClassGroupTD* classGroup : sorted)
    (classGroup->fGroup && classGroup->fGroup->GetIncluded() ? lbDst : lbSrc)->addItem(classGroup->CodeAndMRCGName());
}

TClassTD* TClassGroupTDList::ClassObjectFromTeacherCodeAndRow(const QString& ATeacherCode, int ARow) const {
  for (const TClassGroupTD* classGroup : Records())
    if (TClassTD* c = classGroup->ClassObjFromTeacherCodeAndRow(ATeacherCode, ARow)) return c;
  return nullptr;
}

bool TClassGroupTDList::IfCompositeClassOrSharedRoomInRollClass(const TRollClassTD* ARollClass) const {
  for (const TClassGroupTD* classGroup : Records())
    if (classGroup->fRollClass == ARollClass)
      for (const TClassTD* c : classGroup->_ListClasses)
        if (c->TeacherShareAll() || c->RoomShareAll()) return true;
  return false;
}

bool TClassGroupTDList::IfRoomSeatDeficitInRollClass(const TRollClassTD* ARollClass) const {
  for (const TClassGroupTD* classGroup : Records())
    if (classGroup->fRollClass == ARollClass)
      for (const TClassTD* c : classGroup->_ListClasses)
        if (c->fRoom && c->fRoom->SeatDeficit(NoStudentsInClass(c)) > 0) return true;
  return false;
}

// Finds the first class group of the roll class with this load whose classes are all still nil, as
// IfNilClasses defines it.
TClassGroupTD* TClassGroupTDList::ClassGroupNilClassesFromRollClassAndPeriodLoad(const TRollClassTD* ARollClass,
                                                                                 int APeriodLoad) const {
  for (TClassGroupTD* classGroup : Records())
    if (classGroup->fRollClass == ARollClass && classGroup->fLoad == APeriodLoad && classGroup->IfNilClasses())
      return classGroup;
  return nullptr;
}

void TClassGroupTDList::ClassRowUpdate() {
  // The numbering below needs the blocks of a roll class next to each other and in ascending
  // order.
  SortList();
  // The block counts still to be made, for every roll class in one walk of the list they are counted in.
  if (this == ClassGroupList()) {
    std::vector<TRollClassTD*> uncounted;  // a roll class once for each of its class groups
    uncounted.reserve(size_t(Count()));
    for (const TClassGroupTD* classGroup : Records())
      if (classGroup->fRollClass && classGroup->fRollClass->fBlocks == -1) uncounted.push_back(classGroup->fRollClass);
    // Zeroing needs a loop of its own: a roll class stands here once per class group, so zeroing
    // while counting would wipe what was already counted. Three entries of 7A leave fBlocks at 3.
    for (TRollClassTD* rollClass : uncounted) rollClass->fBlocks = 0;
    for (TRollClassTD* rollClass : uncounted) ++rollClass->fBlocks;
  }
  // All blocks of a roll class start from the same base, and the next roll class starts below the
  // longest of them. If 7A has blocks of 2 and 3 classes, their rows are 1-2 and 1-3, and 8A
  // starts at row 4.
  int base = 0;
  int highest = 0;
  for (TClassGroupTD* classGroup : Records()) {
    if (classGroup->_ListClasses.IsEmpty()) continue;
    int row = base;
    for (TClassTD* c : classGroup->_ListClasses) c->fClassRow = ++row;
    highest = std::max(highest, row);
    // The last block is recognised by its number being equal to the block count, which relies on
    // blocks numbered from 1 without gaps.
    if (classGroup->fRollClass && classGroup->fBlockNo == classGroup->fRollClass->GetBlocks()) base = highest;
  }
}

// Sums periods times load, so 5 periods at load 100 add 500. Classes for which TeacherShare holds
// are left out. With AllTeachers false, only included teachers count. The product is taken in 64
// bits so that large stored values do not overflow.
qint64 TClassGroupTDList::SumTeacherLoad(bool AllTeachers) const {
  qint64 sum = 0;
  for (const TClassGroupTD* classGroup : Records())
    for (const TClassTD* c : classGroup->_ListClasses)
      if (c->fTeacher && !c->TeacherShare() && (AllTeachers || c->fTeacher->GetIncluded()))
        sum += qint64(classGroup->fPeriods) * classGroup->fLoad;
  return sum;
}

// ---- accessors --------------------------------------------------------------------------------------

TClassGroupTDList* ClassGroupList() {
  return ModuleCopy(ClassGroupSOList, ClassGroupTDList, ClassGroupDOList, ClassGroupQVList);
}

TClassGroupTD* TheClassGroupTDObj() { return TheObjectOf<TClassGroupTD>(lnNil, lnClassGroupTD, lnNil, lnNil); }

bool AddClassGroup(const QString& ARollClassCode, const QString& ABlock, const QString& AGuid, int AOrderNo,
                   int AColourNo, int ALoad, int ANoQuadruples, int ANoTriples, int ANoDoubles, int ANoPeriods,
                   int ABlockNo) {
  TRollClassTDList* rollClasses = RollClassList();
  TClassGroupTDList* classGroups = ClassGroupList();
  TRollClassTD* rollClass = rollClasses ? rollClasses->ItemFromCode(ARollClassCode) : nullptr;
  // Nothing is created when the roll class code is unknown or the module has no list, and false
  // tells the caller so.
  if (!rollClass || !classGroups) return false;
  // The new class group goes to the end of the list; sorting and renumbering are left to the
  // caller.
  classGroups->Add(new TClassGroupTD(rollClass, AOrderNo, AColourNo, ALoad, ANoQuadruples, ANoTriples, ANoDoubles,
                                     ANoPeriods, ABlockNo, AGuid, ABlock));
  return true;
}
