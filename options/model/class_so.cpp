/*
 * Keeps the classes placed on the lines of the option grid, with their names, suffixes, sizes and
 * links to roll class, teacher and room. Each link is a code plus a cached object, so a class can
 * outlive a reload of the objects by falling back on its codes. Running suffixes follow list
 * order, so the list is sorted before suffixes are refreshed. Adding or deleting a class also
 * updates its line, and deleting one dissolves its same-class group. When option names change, the
 * default codes must be recorded before the change and the names updated after it.
 */
#include "options/model/class_so.h"

#include <algorithm>

#include "core/global_values.h"
#include "core/project.h"
#include "core/str_helpers.h"
#include "core/system_services.h"
#include "core/text_utils.h"
#include "core/the_number.h"
#include "options/model/line_so.h"
#include "options/model/methods_so.h"
#include "options/model/misc_so.h"
#include "options/model/option_so.h"
#include "options/model/reg_s.h"
#include "options/model/student_so.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/teacher_td.h"

TClassSOList* ClassSOList = nullptr;
TClassSOList* ClassTDList = nullptr;
TClassSOList* ClassTempList = nullptr;
TSameClassSOList* SameClassSOList = nullptr;

namespace {

// The classes whose code is still the default one, between CreateListClassesDefaultCode and UpdateNames.
QList<TClassSO*>* ListClassesDefaultCode = nullptr;

// Without a project the module counts as HP, so code that has seen SO or TD here may use Project
// without a null check.
TModule ModuleNow() { return Project ? Project->GetModule() : HP; }

// Stored codes are cut to 22 characters; lookups from the stored fields use the cut text.
QString Cut22(const QString& code) { return code.left(22); }

// Looks an object up on first use and keeps it. A miss is not remembered, so the next call
// searches again; a found object stays cached until a setter or the forget step replaces it.
template <class T, class TList>
T* Resolved(T*& cache, const QString& code, const TList* list) {
  if (!cache && !code.isEmpty() && list && list->Count() > 1) cache = static_cast<T*>(list->ObjectFromCode(code));
  return cache;
}

// Searches at once, without a cache. The cast is unchecked, so the list passed must hold objects
// of type T.
template <class T, class TList>
T* LinkByCode(const QString& code, const TList* list) {
  return !code.isEmpty() && list ? static_cast<T*>(list->ObjectFromCode(code)) : nullptr;
}

// n counts from 1: 'A' with n = 3 gives "C".
QString LetterSuffix(char first, int n) { return QString(QChar(first + n - 1)); }

}  // namespace

TClassSOList* ClassSO::ClassList() {
  if (ModuleNow() != TD) return ClassSOList;
  return Project->GetTaskTD() == TIStudentFilesImport ? ClassTempList : ClassTDList;
}

// Order numbers start at 1 and list positions at 0; a number outside the list gives null.
TClassSO* ClassSOObj(int AOrderNo) {
  return ClassSOList && AOrderNo >= 1 && AOrderNo <= ClassSOList->Count() ? ClassSOList->Class(AOrderNo - 1)
                                                                           : nullptr;
}

TClassSO* TheClassSOObj() {
  if (ModuleNow() != SO || !TheNumberList) return nullptr;
  return static_cast<TClassSO*>(TheNumberList->GetTheObject(lnClassSO));
}

// ---- the class

TClassSO::TClassSO(const QString& AName, const QString& ACode, const QString& ARollClassCode,
                   const QString& ATeacherCode, const QString& ARoomCode, const QString& AGuid,
                   const QString& /*ASameClassGuid*/, const QString& ASuffix, TOptionGrSO* AOptnGr, TLineSO* ALine,
                   TLineSO* /*ALineTag*/, int ANoPeriods, int /*ASubGridNo*/, int /*ALessonNo*/, int ATagLevel,
                   int AClssSizeMax, bool ALock)
    : TBaseName(AName, ACode, AGuid, 0), fOptionGr(AOptnGr), fLine(ALine) {
  if (AOptnGr) AOptnGr->SetNoLinesOnGrid(-1);
  fRollClassCode = Cut22(ARollClassCode);
  // Three asterisks for a teacher and four for a room leave the code empty, so no lookup is made
  // for them.
  if (ATeacherCode != "***") fTeacherCode = Cut22(ATeacherCode);
  if (ARoomCode != "****") fRoomCode = Cut22(ARoomCode);
  const TModule module = ModuleNow();
  // If neither branch applies, the objects stay null and the getters look them up from the codes
  // when asked.
  if (module == SO && !Project->GetFileSOTD().isEmpty()) {
    fRollClass = LinkByCode<TRollClassTD>(fRollClassCode, RollClassSOList);
    fTeacher = LinkByCode<TTeacherTD>(fTeacherCode, TeacherSOList);
    fRoom = LinkByCode<TRoomTD>(fRoomCode, RoomSOList);
  } else if (module == TD) {
    fRollClass = LinkByCode<TRollClassTD>(fRollClassCode, RollClassTDList);
    fTeacher = LinkByCode<TTeacherTD>(fTeacherCode, TeacherTDList);
    fRoom = LinkByCode<TRoomTD>(fRoomCode, RoomTDList);
  }
  fTagLevel = ATagLevel;
  fClassSizeMax = AClssSizeMax;
  // -1 means not counted yet; GetClassSizeActual replaces it on its first call.
  fClassSizeActual = -1;
  fLocked = ALock;
  fNoPeriods = ANoPeriods;
  fSuffix = ASuffix;
  // A name equal to the code carries no information of its own, so it is rebuilt from the option's
  // name and the suffix.
  if (AName == ACode) SetName(TBaseName::NameOf(OptionRw()) + ASuffix);
}

TOptionSbSO* TClassSO::OptionSb() const { return TOptionGrSO::OptionSbOf(fOptionGr); }
TOptionRwSO* TClassSO::OptionRw() const { return TOptionSbSO::OptionRwOf(OptionSb()); }
int TClassSO::LessonNo() const { return TOptionGrSO::LessonNoOf(fOptionGr); }

// Counts the students assigned to this class once and keeps the number. Later calls return it
// unchanged until the field is -1 again; without a student list the stored count is 0.
int TClassSO::GetClassSizeActual() {
  if (fClassSizeActual == -1) {
    int count = 0;
    if (StudentSOList)
      for (const TBaseName* item : *StudentSOList)
        if (static_cast<const TStudentSO*>(item)->IfClassSOAssigned(this)) ++count;
    fClassSizeActual = count;
  }
  return fClassSizeActual;
}

void TClassSO::SetClassSizeMax(int Value) {
  // With a lock, a maximum of 25 and 22 students, lowering to 23 keeps the lock while lowering to
  // 20 clears it. Raising the maximum leaves the lock alone.
  if (Value == fClassSizeMax) return;
  // A size not counted yet is counted, so that the lock can clear.
  if (fLocked && Value < fClassSizeMax && Value < GetClassSizeActual()) fLocked = false;
  fClassSizeMax = Value;
}

// These getters may fill the cache although they are const, so reading a class can change which
// objects it holds.
TRollClassTD* TClassSO::GetRollClass() const { return Resolved(fRollClass, fRollClassCode, RollClassList()); }
TTeacherTD* TClassSO::GetTeacher() const { return Resolved(fTeacher, fTeacherCode, TeacherList()); }
TRoomTD* TClassSO::GetRoom() const { return Resolved(fRoom, fRoomCode, RoomList()); }

// The linked object's code wins over the stored one, so a code edited on the object shows at once.
// The stored code serves while no object is found.
QString TClassSO::GetRollClassCode() const {
  const TRollClassTD* rollClass = GetRollClass();
  return rollClass ? TBaseName::CodeOf(rollClass) : fRollClassCode;
}
QString TClassSO::GetTeacherCode() const {
  const TTeacherTD* teacher = GetTeacher();
  return teacher ? TBaseName::CodeOf(teacher) : fTeacherCode;
}
QString TClassSO::GetRoomCode() const {
  const TRoomTD* room = GetRoom();
  return room ? TBaseName::CodeOf(room) : fRoomCode;
}

void TClassSO::SetRollClass(TRollClassTD* obj) {
  // The comparison is with the cached object, not the code. Passing null to a class whose code was
  // never resolved therefore returns here and leaves that code in place.
  if (obj == fRollClass) return;
  fRollClass = obj;
  fRollClassCode = Cut22(TBaseName::CodeOf(obj));
}
void TClassSO::SetTeacher(TTeacherTD* obj) {
  if (obj == fTeacher) return;
  fTeacher = obj;
  fTeacherCode = Cut22(TBaseName::CodeOf(obj));
}
void TClassSO::SetRoom(TRoomTD* obj) {
  if (obj == fRoom) return;
  fRoom = obj;
  fRoomCode = Cut22(TBaseName::CodeOf(obj));
}

// The link is looked up again even for an unchanged code, unlike the teacher and room setters,
// which return early. A code that is not found is kept with a null object.
void TClassSO::SetRollClassCode(const QString& value) {
  fRollClassCode = Cut22(value);
  fRollClass = LinkByCode<TRollClassTD>(fRollClassCode, RollClassList());
}
void TClassSO::SetTeacherCode(const QString& value) {
  if (Str::SameTextLocale(value, GetTeacherCode())) return;
  fTeacherCode = Cut22(value);
  fTeacher = LinkByCode<TTeacherTD>(fTeacherCode, TeacherList());
}
void TClassSO::SetRoomCode(const QString& value) {
  if (Str::SameTextLocale(value, GetRoomCode())) return;
  fRoomCode = Cut22(value);
  fRoom = LinkByCode<TRoomTD>(fRoomCode, RoomList());
}

QString TClassSO::GetTeacherNameFormat() const {
  const TTeacherTD* teacher = GetTeacher();
  return teacher ? teacher->NameListFormat() : fTeacherCode;
}
QString TClassSO::GetRoomNameFormat() const {
  const TRoomTD* room = GetRoom();
  return room ? room->NameListFormat() : fRoomCode;
}

QString TClassSO::NameListFormat() const { return NameFormat(GetNameFormat(lfClassSO)); }

// Gives text such as " S2" for two student tasks, and just when both the file and the option have
// more than one sub-grid. The leading space lets it be appended directly to a name.
QString TClassSO::SubGridSuffix() const {
  const TTaskSO task = Project ? Project->GetTaskSO() : NilS;
  if (task != SRStudentsAssignedClass && task != SRStudentsAssignedClasses) return QString();
  const TOptionSbSO* sub = OptionSb();
  if (TMiscSO::NoSubGridsOf(MiscS()) > 1 && TOptionRwSO::NoSubGridsOf(OptionRw()) > 1)
    return " S" + QString::number(TOptionSbSO::SubGridNoOf(sub));
  return QString();
}

QString TClassSO::ClassOrOptionName() const {
  // Without RegS the class name is used. In option mode a class without an option gives empty
  // text, to which the roll class prefix may still be added.
  QString text = RegS && RegS->fClassOrOption != 0 ? (OptionSb() ? OptionSb()->NameListFormat() : QString())
                                                   : NameListFormat();
  if (RegS && RegS->fAddRollClassPrefix)
    if (const TRollClassTD* rollClass = GetRollClass()) text = TBaseName::CodeOf(rollClass) + " " + text;
  return text;
}

// A later lesson shows itself by its number; the first is recognised by the class that follows it
// in the list. The answer for a first lesson therefore depends on lessons standing next to each
// other in list order.
bool TClassSO::IfDividedClass() const {
  if (LessonNo() > 1) return true;
  const TClassSOList* classes = ClassSOList;
  if (!classes) return false;
  const int index = classes->IndexOf(this);
  const TClassSO* next = index >= 0 ? classes->Class(index + 1) : nullptr;
  return next && next->LessonNo() > 1;
}

// Builds the suffix from up to three parts in fixed order: sub-grid number, line code and running
// mark. Sub-grid 2, line code 3 and the second class with capital letters give "23B". Code and
// name are then rewritten from the option, so a code typed by hand is lost.
QString TClassSO::SuffixRefresh() {
  const TMiscSO* misc = MiscS();
  QString suffix;
  const int lineSubGrid = TLineSO::SubGridNoOf(fLine);
  if (TMiscSO::BooleanValuesOf(misc, 2) && TMiscSO::NoSubGridsOf(MiscS()) > 1) suffix = QString::number(lineSubGrid);
  if (TMiscSO::BooleanValuesOf(misc, 1)) suffix += TBaseName::CodeOf(fLine);
  const int add = TMiscSO::IntegerValuesOf(misc, 3);
  const bool restart = TMiscSO::BooleanValuesOf(misc, 9);
  const TOptionSbSO* sub = OptionSb();
  const TClassSOList* classes = ClassSO::ClassList();
  bool running = add == 2;
  // In mode 1 the mark is needed just when another class of the option lies on the same sub-grid;
  // mode 2 adds it even to a single class.
  if (add == 1 && classes) {
    int same = 0;
    for (const TBaseName* item : *classes) {
      const auto* c = static_cast<const TClassSO*>(item);
      if (c->OptionSb() == sub && TLineSO::SubGridNoOf(c->fLine) == lineSubGrid) ++same;
    }
    running = same > 1;
  }
  if (running) {
    // The mark is this class's place among the matching classes in list order. Mode 2 counts
    // across sub-grids, mode 1 within one, and the restart setting narrows the count to the same
    // line.
    int n = 0;
    if (classes)
      for (const TBaseName* item : *classes) {
        const auto* c = static_cast<const TClassSO*>(item);
        if (c->OptionSb() != sub) continue;
        if (add != 2 && TLineSO::SubGridNoOf(c->fLine) != lineSubGrid) continue;
        if (restart && c->fLine != fLine) continue;
        ++n;
        if (c == this) break;
      }
    // A class not yet in the list may match nothing, and a count of 0 would give the character
    // before 'A'.
    n = qMax(n, 1);
    switch (TMiscSO::IntegerValuesOf(misc, 4)) {
      case 0: suffix += LetterSuffix('A', n); break;
      case 1: suffix += LetterSuffix('a', n); break;
      case 2: suffix += QString::number(n); break;
      // Pads to two digits: 7 gives "07" and 12 gives "12".
      case 3: suffix += (n < 10 ? "0" : "") + QString::number(n); break;
      default: break;
    }
  }
  fSuffix = suffix;
  SetCode(TBaseName::CodeOf(OptionRw()) + suffix);
  SetName(TBaseName::NameOf(OptionRw()) + suffix);
  return suffix;
}

// ---- the class list

TClassSO* TClassSOList::AddClass(TOptionGrSO* AOptnGr, TLineSO* ALine, int AMaxClassSize) {
  // An option group can have one class per line; a second request returns null and changes
  // nothing.
  if (!AOptnGr || !ALine || ClassSOObjectFromOptionGrAndLine(AOptnGr, ALine)) return nullptr;
  const TOptionRwSO* option = TOptionSbSO::OptionRwOf(AOptnGr->GetOptionSb());
  auto* c = new TClassSO(TBaseName::NameOf(option), TBaseName::CodeOf(option), QString(), QString(), QString(),
                         QString(), QString(), QString(), AOptnGr, ALine, nullptr, 1, 0, 0, 0, AMaxClassSize, false);
  // This suffix is provisional, since the class is not in the list yet. After adding and sorting,
  // the refresh of the whole option gives the running marks their final order.
  c->SuffixRefresh();
  Add(c);
  SortUpdate();
  SuffixRefreshOptionSb(AOptnGr->GetOptionSb(), ALine->GetSubGridNo());
  ALine->AddToListClasses(c);
  // A line that has just received its first class is followed by a new one while the number of
  // lines is below the set limit.
  if (ALine->GetListClasses().size() == 1 && LineSOList &&
      LineSOList->Count() < TMiscSO::IntegerValuesOf(MiscS(), 2))
    CreateNextLine();
  return c;
}

void TClassSOList::DeleteClass(TClassSO* bn) {
  if (!bn) return;
  // The line is read first because the class must not be touched after DeleteObject, while
  // LineAdjust still needs the line.
  TLineSO* line = bn->GetLine();
  // The group goes before the class does, so that no member list keeps a pointer to a deleted
  // class.
  if (SameClassSOList) SameClassSOList->RemoveClass(bn);
  DeleteClassObjFromLists(bn);
  if (line) {
    line->GetListClasses();
    line->ExtractFromListClasses(bn);
  }
  DeleteObject(bn);
  LineAdjust(line);
}

// Closes the gap left by a line without classes; a line that still has one is left as it is. By
// default the classes below move up one line, but inside a TLineAdjustToEndScope the empty line
// itself moves to the end.
void TClassSOList::LineAdjust(TLineSO* ALine) {
  if (!ALine || !ALine->GetListClasses().isEmpty()) return;
  if (TLineSOList* lines = LineSOList) {
    // The class lists of this line and those after it are dropped because the steps below change
    // which classes belong to them.
    for (TBaseName* item : *lines)
      if (item->GetOrderNo() >= ALine->GetOrderNo()) static_cast<TLineSO*>(item)->DiscardListClasses();
    for (TLineSO* line : ListLinesTaggedFromLine(ALine)) {
      // The partner is released first; once this line's own tag is cleared, the partner can no
      // longer be reached through it.
      if (line->GetLineTag()) line->GetLineTag()->SetLineTag(nullptr);
      line->SetLineTag(nullptr);
    }
    if (GlobalBoolean) {
      // A number above the count sorts the line last, and the renumbering then closes the gap.
      ALine->SetOrderNo(lines->Count() + 1);
      ALine->fName.clear();
      ALine->fCode.clear();
      lines->SortOnOrderNo();
      lines->OrderNoUpdate();
    }
    // Read after the possible move. A line moved to the end has the highest number, so no class
    // lies beyond it and the classes keep their lines, which have moved up themselves.
    const int emptied = ALine->GetOrderNo();
    for (TBaseName* item : *this) {
      auto* c = static_cast<TClassSO*>(item);
      const int number = TBaseName::OrderNoOf(c->GetLine());
      if (number > emptied)
        if (TLineSO* up = lines->Line(number - 2)) c->SetLine(up);
    }
  }
}

// Compares line numbers rather than relying on list order; null when no class has a line.
TLineSO* TClassSOList::LastLineWithClass() const {
  TLineSO* last = nullptr;
  for (TBaseName* item : *this) {
    TLineSO* line = static_cast<TClassSO*>(item)->GetLine();
    if (line && (!last || line->GetOrderNo() > last->GetOrderNo())) last = line;
  }
  return last;
}

// Orders by line, then by option group within a line, and renumbers the classes to match. Running
// suffixes and same-class order numbers build on this order.
void TClassSOList::SortUpdate() {
  Sort([](const TBaseName* a, const TBaseName* b) {
    const auto* x = static_cast<const TClassSO*>(a);
    const auto* y = static_cast<const TClassSO*>(b);
    const int lx = TBaseName::OrderNoOf(x->GetLine()), ly = TBaseName::OrderNoOf(y->GetLine());
    if (lx != ly) return lx < ly;
    return TBaseName::OrderNoOf(x->GetOptionGr()) < TBaseName::OrderNoOf(y->GetOptionGr());
  });
  OrderNoUpdate();
}

void TClassSOList::SuffixRefresh() {
  for (TBaseName* item : *this) static_cast<TClassSO*>(item)->SuffixRefresh();
}

// Adding one class can shift the marks of its siblings, so all classes of the option are
// refreshed, whatever their sub-grid. Nothing is done when no running mark is in use, or in mode 1
// when the sub-grid has at most one class of the option.
void TClassSOList::SuffixRefreshOptionSb(const TOptionSbSO* AOptnSb, int ASubgridNo) {
  const int add = TMiscSO::IntegerValuesOf(MiscS(), 3);
  if (add <= 0) return;
  if (add != 2 && NoClassesOptionSbOnSubGrid(AOptnSb, ASubgridNo) <= 1) return;
  for (TBaseName* item : *this) {
    auto* c = static_cast<TClassSO*>(item);
    if (c->OptionSb() == AOptnSb) c->SuffixRefresh();
  }
}

TLineAdjustToEndScope::TLineAdjustToEndScope() { GlobalBoolean = true; }
// The flag is set to false rather than to its earlier value, so an inner scope would end the mode
// for an outer one.
TLineAdjustToEndScope::~TLineAdjustToEndScope() { GlobalBoolean = false; }

// Must run while the options still have their old codes, because a default code is recognised by
// comparing it with option code plus suffix. A second call does nothing until UpdateNames has
// released the record.
void CreateListClassesDefaultCode() {
  if (ListClassesDefaultCode || !ClassSOList) return;
  ListClassesDefaultCode = new QList<TClassSO*>;
  for (TBaseName* item : *ClassSOList) {
    auto* c = static_cast<TClassSO*>(item);
    if (Str::SameTextLocale(c->GetCode(), TBaseName::CodeOf(c->OptionRw()) + c->fSuffix))
      ListClassesDefaultCode->append(c);
  }
}

// Names are rewritten for every class, codes just for those recorded. If an option code changes
// from MAT to MTH, a default MATA becomes MTHA while a typed MX1 stays. Without a record no code
// changes.
void TClassSOList::UpdateNames() {
  for (TBaseName* item : *this) {
    auto* c = static_cast<TClassSO*>(item);
    c->SetName(TBaseName::NameOf(c->OptionRw()) + c->fSuffix);
    if (ListClassesDefaultCode && ListClassesDefaultCode->contains(c))
      c->SetCode(TBaseName::CodeOf(c->OptionRw()) + c->fSuffix);
  }
  delete ListClassesDefaultCode;
  ListClassesDefaultCode = nullptr;
}

void TClassSOList::UpdateRollClassTeacherAndRoomObjects() {
  for (TBaseName* item : *this) {
    auto* c = static_cast<TClassSO*>(item);
    // The codes are read through the getters, which use the objects linked so far, so those must
    // still exist when this runs.
    const QString rollClass = c->GetRollClassCode(), teacher = c->GetTeacherCode(), room = c->GetRoomCode();
    auto* r = LinkByCode<TRollClassTD>(rollClass, RollClassSOList);
    auto* t = LinkByCode<TTeacherTD>(teacher, TeacherSOList);
    auto* m = LinkByCode<TRoomTD>(room, RoomSOList);
    // A class that had no object and whose code is not found keeps its code.
    if (r || c->fRollClass) c->SetRollClass(r);
    if (t || c->fTeacher) c->SetTeacher(t);
    if (m || c->fRoom) c->SetRoom(m);
  }
}

// To be called while the linked objects still exist, since their current codes are saved first.
// The fields are set directly because the setters would replace the codes along with the objects.
// The getters can later find new objects from the codes.
void TClassSOList::ForgetRollClassTeacherAndRoomObjects() {
  for (TBaseName* item : *this) {
    auto* c = static_cast<TClassSO*>(item);
    c->fRollClassCode = Cut22(c->GetRollClassCode());
    c->fTeacherCode = Cut22(c->GetTeacherCode());
    c->fRoomCode = Cut22(c->GetRoomCode());
    c->fRollClass = nullptr;
    c->fTeacher = nullptr;
    c->fRoom = nullptr;
  }
}

// ---- same-class groups

TSameClassSO::TSameClassSO(TClassSO* AClass, const QString& AGuid) : FGuid(GetGuid(AGuid)) {
  // A null class makes an empty group, which AddClassList then fills.
  if (AClass) {
    _ListClasses.append(AClass);
    AClass->SetSameClassSO(this);
  }
}

// Sets both directions, the class's pointer to the group and the group's entry, and lists a class
// once even if it is added twice.
void TSameClassSO::AddClass(TClassSO* AClass) {
  if (!AClass) return;
  AClass->SetSameClassSO(this);
  if (!_ListClasses.contains(AClass)) _ListClasses.append(AClass);
}

// Counts from 1; a group missing from the list gives 0, because its index is -1.
int TSameClassSO::OrderNo() const { return SameClassSOList ? SameClassSOList->IndexOf(this) + 1 : 0; }

void TSameClassSOList::AddClassList(const QList<TClassSO*>& AList) {
  // A group links classes with each other, so fewer than two make none.
  if (AList.size() < 2) return;
  auto* group = new TSameClassSO(nullptr, QString());
  fItems.append(group);
  for (TClassSO* c : AList) group->AddClass(c);
}

// Dissolves the whole group, not just this membership: the other classes lose their link too.
// Their pointers are cleared before the group is deleted so that none is left dangling.
void TSameClassSOList::RemoveClass(TClassSO* AClass) {
  if (fItems.isEmpty() || !AClass || !AClass->GetSameClass()) return;
  TSameClassSO* group = AClass->GetSameClass();
  for (TClassSO* c : group->_ListClasses) c->SetSameClassSO(nullptr);
  AClass->SetSameClassSO(nullptr);
  if (fItems.removeOne(group)) delete group;
}

int TSameClassSOList::IndexFromClassSO(const TClassSO* AClass) const {
  for (int i = 0; i < fItems.size(); ++i)
    if (fItems.at(i)->_ListClasses.contains(const_cast<TClassSO*>(AClass))) return i;
  return -1;
}

// An empty guid finds nothing rather than matching a group.
TSameClassSO* TSameClassSOList::ObjFromGuid(const QString& AGuid) const {
  if (AGuid.isEmpty()) return nullptr;
  for (TSameClassSO* g : fItems)
    if (g->Guid() == AGuid) return g;
  return nullptr;
}

// Gives the order number of the next class in the group, going round at the end. For classes
// numbered 4, 7 and 9, class 4 gives 7 and class 9 gives 4; a class without a group gives 0.
int TSameClassSOList::SameClassOrderNoFromClass(const TClassSO* AClass) const {
  const TSameClassSO* group = AClass ? AClass->GetSameClass() : nullptr;
  if (!group || group->_ListClasses.isEmpty()) return 0;
  const int index = int(group->_ListClasses.indexOf(const_cast<TClassSO*>(AClass)));
  const TClassSO* next = group->_ListClasses.at((index + 1) % group->_ListClasses.size());
  return next->GetOrderNo();
}

// Uses the order numbers of the class list, so it belongs after SortUpdate whenever that list has
// changed.
void TSameClassSOList::SortClassLists() {
  for (TSameClassSO* g : fItems)
    std::stable_sort(g->_ListClasses.begin(), g->_ListClasses.end(),
                     [](const TClassSO* a, const TClassSO* b) { return a->GetOrderNo() < b->GetOrderNo(); });
}

// Works from text holding a code and a name, without a class object. The suffix is taken from the
// end of the code: one character for types 0 to 2, two for the padded type 3. Code MATA and name
// Maths with type 0 give "MathsA", or "MathsA / MATA" in format 2.
QString getClassNameListFormat(const QString& st) {
  QString code, name;
  SplitCodeAndName(st, code, name);
  const int format = GetNameFormat(lfClassSO);
  if (format == 0) return code;
  if (format != 1 && format != 2) return QString();
  const int suffixType = TMiscSO::IntegerValuesOf(MiscSO, 4);
  QString text;
  if (suffixType >= 0 && suffixType <= 2)
    text = name + Str::RightStr(code, 1);
  else if (suffixType == 3)
    text = name + Str::RightStr(code, 2);
  else
    return QString();
  return format == 2 ? text + " / " + code : text;
}
