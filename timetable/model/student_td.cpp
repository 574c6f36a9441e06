/*
 * Keeps the classes of each student in five lists, E, O, S, B and C, and the operations that move
 * classes between them. AddClass places a single class, AddCoreClasses rebuilds C from the class
 * groups of the student's roll class, AddSplitClasses extends S, and CheckBandAndSClasses sorts
 * out classes whose group has changed shape. GetListClasses joins the five lists into a cached
 * union, so code that changes a list must call DiscardListClasses afterwards. In the TD module,
 * watches on the lists set change flags that stay up until ResetLessonChanged. The student list
 * applies these steps to its students and also handles selection and lookup by name.
 */
#include "timetable/model/student_td.h"

#include <QComboBox>
#include <QHash>
#include <QListWidget>
#include <QVarLengthArray>
#include <algorithm>
#include <vector>

#include "core/frame_hooks.h"
#include "core/text_utils.h"
#include "core/the_number.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/methods_removal_td.h"
#include "options/model/student_so.h"
#include "timetable/model/band_td.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_name_allocations_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/methods_further_td.h"
#include "timetable/model/methods_lookups_td.h"
#include "timetable/model/methods_predicates_td.h"
#include "timetable/model/module_choice.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/sort_td.h"

TStudentTDList* StudentTDList = nullptr;
TStudentTDList* StudentDOList = nullptr;
TStudentTDList* StudentQVList = nullptr;

namespace {

bool IsSingle(const TClassTD* c) { return c && c->IfSingleClassGroup(); }

bool IsBandNumber(const QString& type) {
  // "3" is a band number; "E", "-1" and an empty type are not. The blank put in for an empty type
  // is no letter, so it goes on to toInt, which refuses it.
  const char16_t first = type.isEmpty() ? u' ' : type.front().unicode();
  if ((first >= u'A' && first <= u'Z') || (first >= u'a' && first <= u'z')) return false;  // a type letter
  bool ok = false;
  return type.toInt(&ok) >= 0 && ok;
}

TRollClassTD* RollClassOf(const TClassTD* c) { return c && c->fClassGroup ? c->fClassGroup->fRollClass : nullptr; }

// A class of an MRCG or of a class group of two or more classes.
bool InSplitGroup(const TClassTD* c) {
  const TClassGroupTD* group = c ? c->fClassGroup : nullptr;
  return group && (group->fMRCG || group->_ListClasses.Count() >= 2);
}

TBandSetTD* BandSetOf(const TClassTD* c) {
  return c && c->fClassGroup ? BandSetObjFromRollClassAndBlockNo(c->fClassGroup->fRollClass, c->fClassGroup->fBlockNo)
                             : nullptr;
}

// Takes the class out of the list; true when it was there.
bool TakeOut(TRefList<TClassTD>& list, const TClassTD* c) { return list.RemoveAll(c) > 0; }

// Keeps the list free of duplicates, and a class that is already there causes no change notice.
void PutIn(TRefList<TClassTD>& list, TClassTD* c) {
  if (!list.Contains(c)) list.Add(c);
}

// A list of like classes as a core-class pass reads it: the classes that are core when not in a list of
// the student (single class groups' classes that are not options classes, of roll classes in no band), and
// the classes with the options mark. Through a pass, the mark of a single class group's class stays as it
// is and the pass clears it only from classes of split groups, so the marks of the classes outside the
// second list stay clear.
struct TLikeClasses {
  QList<TClassTD*> all;
  std::vector<TClassTD*> plain;
  // The marks are read again when the list is taken, because the pass can clear them in the
  // meantime.
  std::vector<const TClassTD*> marked;
  bool anySplit = false;  // whether a class is in a split class group, which no class group changes in a pass
};

// While the core classes of every student are made in one pass, which changes neither the class groups nor
// the bands: each roll class's class groups of one class outside an MRCG, in list order, each with its class
// and the classes of that class's roll class and class name (found once instead of once a student); and
// whether a roll class is in a band. The pass changes the options mark of no class of a single class group
// (it marks C only classes without it, S only classes of split groups), so whether an entry is passed over
// is known at the start.
class TCoreClassTables {
 public:
  struct TEntry {
    TClassGroupTD* classGroup;
    TClassTD* only;
    bool passedOver;  // an options class, or of a roll class in a band
    int like = -1;    // in fLike; -1 until asked for
  };
  TCoreClassTables() {
    // Set before the entries are built, so that InAnyBand already uses this object's cache. fOuter
    // was filled by its initializer before this body runs, so it still names the tables that were
    // active earlier, and the destructor brings those back.
    fActive = this;
    if (ClassGroupTDList)
      for (TClassGroupTD* classGroup : ClassGroupTDList->Records())
        if (!classGroup->fMRCG && classGroup->_ListClasses.Count() == 1) {
          TClassTD* only = classGroup->_ListClasses.First();
          fEntries[TBaseName::CodeOf(classGroup->fRollClass)].push_back(
              TEntry{classGroup, only, only->fStudentOptionsClass || InAnyBand(classGroup->fRollClass)});
        }
  }
  ~TCoreClassTables() { fActive = fOuter; }
  TCoreClassTables(const TCoreClassTables&) = delete;
  TCoreClassTables& operator=(const TCoreClassTables&) = delete;

  static TCoreClassTables* Active() { return fActive; }
  std::vector<TEntry>& Entries(const QString& rollClassCode) {
    // One empty vector is shared by all roll classes without entries; callers get it by reference
    // and must not add to it.
    static std::vector<TEntry> none;
    const auto found = fEntries.find(rollClassCode);
    return found == fEntries.end() ? none : *found;
  }
  // The list of the entry's like classes, as its number.
  int Like(TEntry& entry) {
    if (entry.like >= 0) return entry.like;
    QList<TClassTD*> like = ClassListFromClassObjARollClassAndClassNameCodes(entry.only).Copy();
    // Lists are told apart by the address of their buffer: copies that share one buffer are the
    // same list and get the same number. fLike keeps the list alive, since a freed buffer's
    // address could come back for a different list.
    auto found = fLikeOf.constFind(like.constData());
    if (found == fLikeOf.constEnd()) {
      found = fLikeOf.insert(like.constData(), int(fLike.size()));
      fLike.push_back(LikeClasses(std::move(like)));
      fTakenIn.push_back(0);
    }
    entry.like = *found;
    return entry.like;
  }
  const TLikeClasses& LikeList(int like) const { return fLike[size_t(like)]; }
  static TLikeClasses LikeClasses(QList<TClassTD*> like) {
    TLikeClasses classes;
    for (TClassTD* c : like) {
      // A class listed twice is taken once: the second time it is in C already.
      if (IsSingle(c) && !c->fStudentOptionsClass && !InAnyBand(RollClassOf(c)) &&
          std::find(classes.plain.cbegin(), classes.plain.cend(), c) == classes.plain.cend())
        classes.plain.push_back(c);
      if (c->fStudentOptionsClass) classes.marked.push_back(c);
      classes.anySplit = classes.anySplit || InSplitGroup(c);
    }
    // Moved last, because the loop above still reads the list.
    classes.all = std::move(like);
    return classes;
  }
  // A student's pass, in which each list of like classes is taken at most once.
  quint64 NextPass() { return ++fPass; }
  // Passes count from 1 and a new list starts with 0, so nothing is taken at first. A higher pass
  // number makes the marks of the student before invalid without clearing them.
  bool Taken(int like, quint64 pass) const { return fTakenIn[size_t(like)] == pass; }
  void SetTaken(int like, quint64 pass) { fTakenIn[size_t(like)] = pass; }
  static bool InAnyBand(const TRollClassTD* rollClass) {
    if (!fActive) return IfRollClassInAnyBand(rollClass);
    // A student's classes are mostly of one roll class: the last answer is tried first.
    if (fActive->fLastAsked && fActive->fLastRollClass == rollClass) return fActive->fLastInBand;
    auto found = fActive->fInBand.constFind(rollClass);
    if (found == fActive->fInBand.constEnd()) found = fActive->fInBand.insert(rollClass, IfRollClassInAnyBand(rollClass));
    // Null is a possible roll class, so the null that fLastRollClass starts with cannot show by
    // itself whether anything was asked yet.
    fActive->fLastAsked = true;
    fActive->fLastRollClass = rollClass;
    fActive->fLastInBand = *found;
    return *found;
  }

 private:
  static inline TCoreClassTables* fActive = nullptr;
  TCoreClassTables* fOuter = fActive;
  QHash<QString, std::vector<TEntry>> fEntries;
  std::vector<TLikeClasses> fLike;  // each list held, so that its buffer names it
  QHash<const TClassTD* const*, int> fLikeOf;
  std::vector<quint64> fTakenIn;  // the pass that took each list
  quint64 fPass = 0;
  QHash<const TRollClassTD*, bool> fInBand;
  bool fLastAsked = false;
  const TRollClassTD* fLastRollClass = nullptr;
  bool fLastInBand = false;
};

}  // namespace

TStudentTD::TStudentTD(const QString& AFamilyName, const QString& AFirstName, const QString& APreferredName,
                       const QString& AMiddleName, const QString& ACode, const QString& ABOSCode,
                       const QString& AGender, const QString& ARollClass, const QString& AYearLevel,
                       const QString& AHouse, const QString& AHomeGroup, const QString& AWebChoices,
                       const QString& AEmail, const QString& AGuid, const QString& ASpareField1,
                       const QString& ASpareField2, const QString& ASpareField3, int AOrderNo)
    : TStudentTT(AFamilyName, AFirstName, APreferredName, AMiddleName, ACode, ABOSCode, AGender, ARollClass,
                 AYearLevel, AHouse, AHomeGroup, AWebChoices, AEmail, AGuid, ASpareField1, ASpareField2, ASpareField3,
                 AOrderNo) {
  SetUpLists();
}

TStudentTD::TStudentTD(const QString& AFamilyName, const QString& AFirstName, const QString& APreferredName,
                       const QString& AMiddleName, const QString& ACode, const QString& ABOSCode,
                       const QString& AGender, const TSets& ASets, const QString& AEmail, const QString& AGuid,
                       int AOrderNo)
    : TStudentTT(AFamilyName, AFirstName, APreferredName, AMiddleName, ACode, ABOSCode, AGender, ASets, AEmail, AGuid,
                 AOrderNo) {
  SetUpLists();
}

// The module's watch of the class lists and its attendance changes.
void TStudentTD::SetUpLists() {
  const TModule module = ProjectModule();
  // In TD a student counts as absent until the file is reported present; in the other modules the
  // student is present from the start.
  fFilePresent = module != TD;
  if (module == TD) {
    // Each handler holds a reference to a flag inside this student, so it must not be called after
    // the student is gone.
    auto watch = [](bool& flag) {
      return [&flag](TClassTD*, TListNotification) {
        flag = true;
        if (StudentTDList) StudentTDList->SetChanged(true);
      };
    };
    _ListClassesC.OnChange = watch(fListClassesCChanged);
    _ListClassesS.OnChange = watch(fListClassesSChanged);
    _ListClassesO.OnChange = watch(fListClassesOChanged);
    _ListClassesE.OnChange = watch(fListClassesEChanged);
    _ListClassesB.OnChange = watch(fListClassesBChanged);
  }
  // In the other modules the pointer stays null, and the attendance queries below then find no
  // change.
  if (module == DOM || module == QV) _ListAttendanceChanges = std::make_unique<TOwnedList<TStudentAttendanceChangeDO>>();
}

TStudentTD::~TStudentTD() {
  // With the watches removed first, nothing done to the lists from here on can set a flag or mark
  // StudentTDList as changed.
  for (TRefList<TClassTD>* list : {&_ListClassesC, &_ListClassesS, &_ListClassesO, &_ListClassesE, &_ListClassesB})
    list->OnChange = nullptr;
}

QString TStudentTD::NameListFormat() const {
  const TListNameFormat kind = ModuleValue(lfStudentSO, lfStudentTD, lfStudentDO, lfStudentQV, lfNil);
  return kind == lfNil ? QString() : NameFormat(GetNameFormat(kind));
}

QString TStudentTD::RollClassSetName() const { return TStudentSet::NameOf(GetRollClassSet()); }

bool TStudentTD::InAnyList(const TClassTD* c) const {
  return _ListClassesC.Contains(c) || _ListClassesO.Contains(c) || _ListClassesS.Contains(c) ||
         _ListClassesB.Contains(c) || _ListClassesE.Contains(c);
}

// Builds the union on the first call and returns the same object until DiscardListClasses drops
// it, so the reference must not be kept across a change of the lists. The order is E, O, B, S, C,
// and a class held by two lists appears once, at its first place.
const QList<TClassTD*>& TStudentTD::GetListClasses() {
  if (_ListClasses) return *_ListClasses;
  _ListClasses = std::make_unique<QList<TClassTD*>>();
  for (TRefList<TClassTD>* list : {&_ListClassesE, &_ListClassesO, &_ListClassesB, &_ListClassesS, &_ListClassesC}) {
    if (list->IsEmpty()) continue;
    // The lists are sorted in place through Raw, so their own order changes too. B goes by class
    // code within the roll class, the others by row.
    if (list == &_ListClassesB)
      SortClassListOnRollClassOrderAndClassCode(list->Raw());
    else
      SortClassListOnRollClassOrderNoBlockNoAndRowNo(list->Raw());
    for (TClassTD* c : *list) AddDistinct(*_ListClasses, c);
  }
  return *_ListClasses;
}

// Works in two steps. The type first asks for a list: O, E, S, B, or a band number, which is
// treated like B. Whatever is still in no list is then placed by the shape of its class group: a
// class of a single group goes to C, and one of a split group goes to S if the student's roll
// class belongs to the group.
void TStudentTD::AddClass(TClassTD* aClass, const QString& AType) {
  if (aClass && aClass->fClassName) {
    // The type's letter; 0 for a type of another length.
    char16_t type = AType.size() == 1 ? AType.front().unicode() : u'\0';
    const bool single = IsSingle(aClass);
    // A class already typed O is an options class, and a student gets it only by asking for O, E
    // or B. Nothing has been changed at this point, so the cached union may stay.
    if (aClass->TypeOfIs(u'O') && type != u'O' && type != u'E' && type != u'B') return;
    if (type == u'O') aClass->SetStudentOptionsClass(true);
    // B holds classes of single groups; a split one asked for as B is kept in S.
    if (type == u'B' && !single) type = u'S';
    if (type == u'O' && !_ListClassesO.Contains(aClass)) {
      _ListClassesO.Add(aClass);
      aClass->SetTypeOf(QStringLiteral("O"));
      // Choosing a class as an option ends its place in C and S, but a place in E or B remains.
      TakeOut(_ListClassesC, aClass);
      TakeOut(_ListClassesS, aClass);
    } else if (type == u'E' && !_ListClassesE.Contains(aClass)) {
      _ListClassesE.Add(aClass);
      TakeOut(_ListClassesC, aClass);
      TakeOut(_ListClassesS, aClass);
    } else if (!_ListClassesO.Contains(aClass)) {
      // Reached only for a class that is not in O, so an option is not moved by a later S, B or
      // band number.
      if (type == u'S') {
        PutIn(_ListClassesS, aClass);
        TakeOut(_ListClassesC, aClass);
        TakeOut(_ListClassesB, aClass);
      } else if (type == u'B' || IsBandNumber(AType)) {
        const TModule module = ProjectModule();
        TBandSetTD* set = module == TD ? BandSetOf(aClass) : nullptr;
        // DOM and QV take the type as given. TD also wants a band set for the class's roll class
        // and block that includes the student's roll class; without one, a type of "3" has no
        // effect here and the class goes on to the core step.
        const bool banded = single && (module == DOM || module == QV ||
                                       (set && TBandSetTD::IfRollClassCodeInBandset(set, RollClassSetName())));
        if (banded) {
          PutIn(_ListClassesB, aClass);
          TakeOut(_ListClassesS, aClass);
          TakeOut(_ListClassesC, aClass);
        }
      }
    }
    if (single) {
      // A class placed above must not become core as well, since this step also runs after a
      // successful E, O or B.
      if (!InAnyList(aClass)) {
        // Room for a week's core classes at the first, instead of growing class by class.
        if (_ListClassesC.IsEmpty()) _ListClassesC.Raw().reserve(16);
        _ListClassesC.Add(aClass);
        aClass->SetTypeOf(QStringLiteral("C"));
      }
    } else if (!_ListClassesS.Contains(aClass) &&
               IfRollClassCodeInGroup(RollClassSetName(), aClass->fClassGroup ? aClass->fClassGroup->fGroup : nullptr) &&
               !_ListClassesO.Contains(aClass) && !_ListClassesB.Contains(aClass) && !_ListClassesE.Contains(aClass)) {
      _ListClassesS.Add(aClass);
      aClass->SetTypeOf(QStringLiteral("S"));
    }
  }
  // The cached union and the classes' student lists depend on the five lists, so both are due for
  // renewal.
  DiscardListClasses();
  ResetClassStudentsTD = true;
}

void TStudentTD::DeleteClass(TClassTD* aClass) {
  if (!aClass) return;
  // The like classes share the roll class and class name, so the student loses the lesson wherever
  // it is taught. Working on a copy keeps AddDistinct from altering the list that was returned.
  QList<TClassTD*> like = ClassListFromClassObjARollClassAndClassNameCodes(aClass).Copy();
  AddDistinct(like, aClass);
  bool removed = false;
  // TakeOut stands before the "or", so it runs on every list even after the first success; the
  // other way round, the search would stop removing at the first hit.
  for (TClassTD* c : like)
    for (TRefList<TClassTD>* list : {&_ListClassesE, &_ListClassesO, &_ListClassesS, &_ListClassesB, &_ListClassesC})
      removed = TakeOut(*list, c) || removed;
  if (!removed) return;
  DiscardListClasses();
  ResetClassStudentsTD = true;
}

// Takes out this one class and leaves its like classes, unlike DeleteClass, and asks for the
// renewal whether or not the student had it.
void TStudentTD::RemoveClass(TClassTD* aClass) {
  for (TRefList<TClassTD>* list : {&_ListClassesE, &_ListClassesS, &_ListClassesO, &_ListClassesB, &_ListClassesC})
    TakeOut(*list, aClass);
  DiscardListClasses();
  ResetClassStudentsTD = true;
}

// C is emptied and built anew from the class groups of the student's roll class that hold one
// class and are no MRCG. E, O, S and B are expected to be settled before, because a class found in
// one of them is not taken as core.
void TStudentTD::AddCoreClasses() {
  // The watch of C marks the same whichever class goes: one notice for the whole list.
  if (!_ListClassesC.IsEmpty()) {
    TClassTD* last = _ListClassesC.Last();
    _ListClassesC.Raw().clear();
    if (_ListClassesC.OnChange) _ListClassesC.OnChange(last, TListNotification::Removed);
  }
  if (!ClassGroupTDList) return;
  const QString rollClassName = RollClassSetName();
  // Takes the like classes of a class group's class, unless one is an options class the student does not
  // take. A list taken once gives nothing the next time: each of its classes is then in a list or stays out
  // of C. Without a class in a split group the list moves no class to S. Lists of like classes share no
  // class and list each plain class once, and C was emptied: a plain class is not in C when it is looked at.
  auto take = [&](const TLikeClasses& like) {
    // A single options class the student does not take refuses the whole list. The list is then
    // not recorded as taken, so a later class group with the same list tests it again.
    for (const TClassTD* c : like.marked)
      if (c->fStudentOptionsClass && !_ListClassesO.Contains(c)) return false;
    for (TClassTD* k : like.plain) {
      if (_ListClassesO.Contains(k) || _ListClassesS.Contains(k) || _ListClassesB.Contains(k) ||
          _ListClassesE.Contains(k))
        continue;
      _ListClassesC.Add(k);
      DiscardListClasses();
      k->SetTypeOf(QStringLiteral("C"));
      // The loop below moves only classes of split groups, so a list without any can skip it.
      if (!like.anySplit) continue;
      // A core class brings along its split counterparts: if the student gets a single lesson as
      // core, a split lesson of the same name and roll class goes to S. Split classes whose group
      // starts with an options class, whose roll class is in a band, or which the student already
      // has in O, B, E or S are left alone.
      for (TClassTD* m : like.all) {
        if (m == k || !InSplitGroup(m)) continue;
        const TClassGroupTD* group = m->fClassGroup;
        const TClassTD* first = group->_ListClasses.First();
        if ((first && first->fStudentOptionsClass) || TCoreClassTables::InAnyBand(group->fRollClass) ||
            _ListClassesO.Contains(m) || _ListClassesB.Contains(m) || _ListClassesE.Contains(m) ||
            _ListClassesS.Contains(m))
          continue;
        TakeOut(_ListClassesC, m);
        _ListClassesS.Add(m);
        DiscardListClasses();
        m->SetTypeOf(QStringLiteral("S"));
      }
    }
    return true;
  };
  // With tables active, the class groups and like lists come ready made; otherwise the loop
  // further down finds them for this student alone. Both ways apply the same conditions, so a
  // change to one has to be made in the other.
  if (TCoreClassTables* tables = TCoreClassTables::Active()) {
    const quint64 pass = tables->NextPass();
    for (TCoreClassTables::TEntry& entry : tables->Entries(rollClassName)) {
      // The same test as the one for options classes and bands in the loop without tables, only
      // answered when the tables were built.
      if (entry.passedOver) continue;
      const int like = tables->Like(entry);
      if (!tables->Taken(like, pass) && take(tables->LikeList(like)))
        tables->SetTaken(like, pass);
    }
    return;
  }
  QVarLengthArray<QList<TClassTD*>, 8> taken;  // held, so that its buffer names each list
  for (TClassGroupTD* classGroup : ClassGroupTDList->Records()) {
    if (TBaseName::CodeOf(classGroup->fRollClass) != rollClassName || classGroup->fMRCG ||
        classGroup->_ListClasses.Count() != 1)
      continue;
    TClassTD* only = classGroup->_ListClasses.First();
    if (only->fStudentOptionsClass || TCoreClassTables::InAnyBand(classGroup->fRollClass)) continue;
    const QList<TClassTD*> like = ClassListFromClassObjARollClassAndClassNameCodes(only).Copy();
    // Equal buffer addresses mean the same list, which saves comparing the classes one by one.
    const auto same = [&](const QList<TClassTD*>& d) { return d.constData() == like.constData(); };
    if (std::any_of(taken.cbegin(), taken.cend(), same)) continue;
    if (take(TCoreClassTables::LikeClasses(like))) taken.append(like);
  }
}

void TStudentTD::AddSplitClasses() {
  // A copy is needed here: DiscardListClasses in the loop drops the very list that GetListClasses
  // returned by reference.
  const QList<TClassTD*> snapshot = GetListClasses();
  for (TClassTD* a : snapshot)
    for (TClassTD* v : ClassListFromClassObjARollClassAndClassNameCodes(a).Copy()) {
      // Only like classes in split groups are added, and the class itself is passed over. A
      // student with a single lesson of a subject so also gets that subject's split lessons.
      if (v == a || !InSplitGroup(v)) continue;
      if (_ListClassesO.Contains(v) || _ListClassesE.Contains(v) || _ListClassesS.Contains(v)) continue;
      _ListClassesS.Add(v);
      TakeOut(_ListClassesB, v);
      TakeOut(_ListClassesC, v);
      DiscardListClasses();
      ResetClassStudentsTD = true;
    }
}

// Afterwards B holds classes of single groups that have a band set, S holds classes of other
// groups, and C holds classes of single groups. The loops run backwards because Delete moves the
// later entries down, and an entry already visited is then the only kind that shifts.
void TStudentTD::CheckBandAndSClasses() {
  bool moved = false;
  for (int i = _ListClassesB.Count() - 1; i >= 0; --i) {
    TClassTD* c = _ListClassesB.Items(i);
    if (IsSingle(c)) {
      if (BandSetOf(c)) continue;
      // A single class without a band set leaves B and is put in no other list here;
      // AddCoreClasses can pick it up later.
      _ListClassesB.Delete(i);
    } else {
      _ListClassesB.Delete(i);
      PutIn(_ListClassesS, c);  // only when S does not hold it already
    }
    moved = true;
  }
  for (int i = _ListClassesS.Count() - 1; i >= 0; --i) {
    TClassTD* c = _ListClassesS.Items(i);
    if (!IsSingle(c)) continue;
    _ListClassesS.Delete(i);
    // A former split class that is now single goes to B when it has a band set, and otherwise just
    // leaves S.
    if (BandSetOf(c) && !_ListClassesB.Contains(c)) _ListClassesB.Add(c);
    moved = true;
  }
  for (int i = _ListClassesC.Count() - 1; i >= 0; --i) {
    TClassTD* c = _ListClassesC.Items(i);
    if (IsSingle(c)) continue;
    _ListClassesC.Delete(i);
    PutIn(_ListClassesS, c);
    moved = true;
  }
  if (moved) DiscardListClasses();
}

// The flags are set by the watches, which are installed in TD alone, so without those no list
// change shows here.
bool TStudentTD::IfLessonChanged() const {
  return fListClassesSChanged || fListClassesEChanged || fListClassesBChanged || fListClassesCChanged ||
         fListClassesOChanged;
}

bool TStudentTD::IfLessonSEBChanged() const { return fListClassesSChanged || fListClassesEChanged || fListClassesBChanged; }

void TStudentTD::ResetLessonChanged() {
  fListClassesSChanged = fListClassesEChanged = fListClassesBChanged = fListClassesCChanged = fListClassesOChanged =
      false;
}

// Asks the lists in the order E, B, O, S, while TypeofClass asks E, O, S, C, B. A class in both O
// and B, which AddClass allows, is "B" here and "O" there, so the two cannot be exchanged.
QString TStudentTD::ClassType(const TClassTD* AClass) const {
  if (_ListClassesE.Contains(AClass)) return QStringLiteral("E");
  if (_ListClassesB.Contains(AClass)) return QStringLiteral("B");
  if (_ListClassesO.Contains(AClass)) return QStringLiteral("O");
  if (_ListClassesS.Contains(AClass)) return QStringLiteral("S");
  return AClass ? AClass->GetTypeOf() : QString();
}

QString TStudentTD::TypeofClass(const TClassTD* aClass) const {
  if (_ListClassesE.Contains(aClass)) return QStringLiteral("E");
  if (_ListClassesO.Contains(aClass)) return QStringLiteral("O");
  if (_ListClassesS.Contains(aClass)) return QStringLiteral("S");
  if (_ListClassesC.Contains(aClass)) return QStringLiteral("C");
  if (_ListClassesB.Contains(aClass)) return QStringLiteral("B");
  // For a class in none of the student's lists the class's own answer is given; a null class gives
  // an empty text.
  return aClass ? aClass->TypeOfClass() : QString();
}

bool TStudentTD::IfClassAssigned(const TClassTD* Aclass, const TClassNameTD* AClassName) {
  if (!AClassName || AClassName == ClssNmBlank || !Aclass) return false;
  const QList<TClassTD*>& classes = GetListClasses();
  // Having the class itself settles it quickly. Otherwise a class with the same name and roll
  // class is enough: a student with one English lesson of 7A counts as assigned to another English
  // lesson of 7A.
  if (AClassName == Aclass->fClassName && classes.contains(Aclass)) return true;
  for (const TClassTD* c : classes)
    if (c->fClassName == AClassName && RollClassOf(c) == RollClassOf(Aclass)) return true;
  return false;
}

// Goes by the class name alone, so an option taken in a different roll class counts too.
bool TStudentTD::IfClassNameAssignedOType(const TClassNameTD* AClassName) const {
  if (!AClassName || AClassName == ClssNmBlank) return false;
  for (const TClassTD* c : _ListClassesO)
    if (c->fClassName == AClassName) return true;
  return false;
}

bool TStudentTD::IfClassAssignedFromSLCodes(const QStringList& sl) {
  for (const TClassTD* c : GetListClasses())
    if (sl.contains(TBaseName::CodeOf(c->fClassName))) return true;
  return false;
}

bool TStudentTD::IfInBandSet(TBandSetTD* ABandSet) const {
  return ABandSet && IfInBandSet2(ABandSet, ABandSet->GetListClasses());
}

// Takes the set's classes ready made, so a walk over many students can fetch them once.
bool TStudentTD::IfInBandSet2(const TBandSetTD*, const QList<TClassTD*>& AList) const {
  for (const TClassTD* c : _ListClassesB)
    if (AList.contains(c)) return true;
  return false;
}

QList<TClassTD*> TStudentTD::ListClassesInBandSet(TBandSetTD* ABandSet) const {
  QList<TClassTD*> result;
  if (!ABandSet) return result;
  // The list is fetched once before the loop, and the result keeps the order of B.
  const QList<TClassTD*>& setClasses = ABandSet->GetListClasses();
  for (TClassTD* c : _ListClassesB)
    if (setClasses.contains(c)) result.append(c);
  return result;
}

TRollClassTD* TStudentTD::RollClassInBandSet(const TBandSetTD* ABandSet) const {
  if (!ABandSet) return nullptr;
  // The roll class of the first class in B that fits is returned. The set must have a class group
  // of that roll class and also list the class under it.
  for (const TClassTD* c : _ListClassesB)
    for (const TClassGroupTD* classGroup : ABandSet->_ListClassGroups)
      if (classGroup->fRollClass == RollClassOf(c) && ABandSet->ListClassesInRollClass(classGroup->fRollClass).contains(c))
        return classGroup->fRollClass;
  return nullptr;
}

void TStudentTD::SetFilePresent(bool Value) {
  fFilePresent = Value;
  // An absent student cannot stay included. Setting the value back to true does not include the
  // student again.
  if (!Value) fIncluded = false;
}

QString TStudentTD::ExportConfigureNameDetails(const QString& strLabel) { return ExportConfigureNameDetailsOf(this, strLabel); }

// Static, so that it also works for a null student. A known label gives its value and a comma,
// such as "F,", or " ," without a student; an unknown label gives an empty text without a comma,
// so the two cases can be told apart.
QString TStudentTD::ExportConfigureNameDetailsOf(TStudentTD* AStudent, const QString& strLabel) {
  auto setName = [&](TStudentSet* set) { return TStudentSet::NameOf(set); };
  QString value;
  const TStudentTD* s = AStudent;
  if (strLabel == QLatin1String("Student Code")) value = s ? s->GetCode() : QString();
  else if (strLabel == QLatin1String("Student Full Name")) value = s ? s->GetName() : QString();
  else if (strLabel == QLatin1String("Student First Name")) value = s ? s->GetFirstName() : QString();
  else if (strLabel == QLatin1String("Student Preferred Name")) value = s ? s->fPreferredName : QString();
  else if (strLabel == QLatin1String("Student Middle Name")) value = s ? s->GetMiddleName() : QString();
  else if (strLabel == QLatin1String("Student Last Name")) value = s ? s->GetFamilyName() : QString();
  else if (strLabel == QLatin1String("Gender")) value = s ? s->GetGender() : QString();
  else if (strLabel == QLatin1String("House")) value = s ? setName(s->GetHouseSet()) : QString();
  else if (strLabel == QLatin1String("Student Year Level")) value = s ? setName(s->GetYearLevelSet()) : QString();
  else if (strLabel == QLatin1String("Student Roll Class Code")) value = s ? setName(s->GetRollClassSet()) : QString();
  else if (strLabel == QLatin1String("Student Roll Class Name")) {
    // The student holds just the roll class's code, so its full name has to be looked up in the
    // roll class list.
    const TRollClassTD* rollClass =
        s && RollClassTDList ? RollClassTDList->ItemFromCode(setName(s->GetRollClassSet())) : nullptr;
    value = TBaseName::NameOf(rollClass);
  } else if (strLabel == QLatin1String("Home Group")) value = s ? setName(s->GetHomeGroupSet()) : QString();
  else if (strLabel == QLatin1String("Number of Courses")) value = s ? QString::number(AStudent->GetListClasses().size()) : QString();
  else if (strLabel == QLatin1String("BOS Student Code")) value = s ? s->GetBOSCode() : QString();
  else if (strLabel == QLatin1String("Student Email")) value = s ? s->GetEmail() : QString();
  else if (strLabel == QLatin1String("Student Spare Field 1")) value = s ? setName(s->GetSpareField1()) : QString();
  else if (strLabel == QLatin1String("Student Spare Field 2")) value = s ? setName(s->GetSpareField2()) : QString();
  else if (strLabel == QLatin1String("Student Spare Field 3")) value = s ? setName(s->GetSpareField3()) : QString();
  else return QString();
  return (s ? value : QStringLiteral(" ")) + ",";
}

bool TStudentTD::IfChangeIntoClass(const TClassTD* AClass, const TPeriodTD* APeriod) const {
  if (_ListAttendanceChanges)
    for (const TStudentAttendanceChangeDO* change : *_ListAttendanceChanges)
      if (change->fClassNew == AClass && change->fPeriod == APeriod) return true;
  return false;
}

bool TStudentTD::IfChangeIntoAClass(const TPeriodTD* APeriod) const {
  // Answers for a change at the period into whichever class, where IfChangeIntoClass also compares
  // the class.
  if (_ListAttendanceChanges)
    for (const TStudentAttendanceChangeDO* change : *_ListAttendanceChanges)
      if (change->fPeriod == APeriod) return true;
  return false;
}

bool TStudentTD::IfChangeOutOfClass(const TClassTD* AClass, const TPeriodTD* APeriod) const {
  if (_ListAttendanceChanges)
    for (const TStudentAttendanceChangeDO* change : *_ListAttendanceChanges)
      if (change->fClassNormal == AClass && change->fPeriod == APeriod) return true;
  return false;
}

// Null is returned when no change out of the class is found. A change whose fClassNew is null
// would look the same, and IfChangeOutOfClass tells the two apart.
TClassTD* TStudentTD::NewClassAttendanceChange(const TClassTD* AClass, const TPeriodTD* APeriod) const {
  if (_ListAttendanceChanges)
    for (const TStudentAttendanceChangeDO* change : *_ListAttendanceChanges)
      if (change->fClassNormal == AClass && change->fPeriod == APeriod) return change->fClassNew;
  return nullptr;
}

// ---- the list ------------------------------------------------------------------------------------------

TStudentTD* TStudentTDList::ObjectFromNameFormat(const QString& value, int ANameFormat) const {
  // The displayed text is compared first, and the first student showing it wins. Failing that,
  // what strTailRemoveFirst leaves of the text is tried as a code or name.
  if (!value.isEmpty())
    for (TStudentTD* student : Records())
      if (student->NameFormat(ANameFormat) == value) return student;
  return static_cast<TStudentTD*>(ObjectFromCodeOrName(strTailRemoveFirst(value, QStringLiteral(" / "))));
}

TStudentTD* TStudentTDList::ObjectFromNameFull(const QString& value) const {
  for (TStudentTD* student : Records())
    if (student->NameFull() == value) return student;
  return static_cast<TStudentTD*>(ObjectFromCodeOrName(strTailRemoveFirst(value, QStringLiteral(" / "))));
}

TStudentTD* TStudentTDList::ObjectFromNameFormatFull(const QString& value) const {
  for (TStudentTD* student : Records())
    if (student->NameFormatFull() == value) return student;
  return nullptr;
}

// Returns a position counted from 1, or 0 when nothing fits. The exact comparison covers the whole
// list before the looser one starts: for "S12", a first student with code "S1" would be found by
// containment although the second is shown as "S12".
int TStudentTDList::NumberFromListName(const QString& value, int ANameFormat) const {
  int position = 0;
  for (const TStudentTD* student : Records()) {
    ++position;
    if (student->NameFormat(ANameFormat).compare(value, Qt::CaseInsensitive) == 0) return position;
  }
  position = 0;
  for (const TStudentTD* student : Records()) {
    ++position;
    const QString name = student->GetName(), code = student->GetCode();
    // Empty names and codes are left out, because every text contains the empty one and the first
    // such student would match.
    if ((!name.isEmpty() && value.contains(name, Qt::CaseInsensitive)) ||
        (!code.isEmpty() && value.contains(code, Qt::CaseInsensitive)))
      return position;
  }
  return 0;
}

void TStudentTDList::FillListBoxesWithStudentNames(QListWidget* lbSrc, QListWidget* lbDst, int ANameFormat) const {
  if (!lbSrc || !lbDst) return;
  lbSrc->clear();
  lbDst->clear();
  // Included students go to lbDst and the others to lbSrc; those whose file is absent appear in
  // neither.
  for (const TStudentTD* student : Records())
    if (student->fFilePresent) (student->fIncluded ? lbDst : lbSrc)->addItem(student->NameFormat(ANameFormat));
}

void TStudentTDList::FillComboboxWithStudentNames(QComboBox* cb, int ANameFormat) const {
  if (!cb) return;
  cb->clear();
  for (const TStudentTD* student : Records())
    if (student->fIncluded) cb->addItem(student->NameFormat(ANameFormat));
}

void TStudentTDList::SetIncludedFromListBox(const QListWidget* lb, int ANameFormat) {
  // An empty box leaves the flags as they are instead of excluding everyone. For a filled one,
  // ANameFormat must be the format its items were written in, since students are matched by the
  // displayed text.
  if (!lb || lb->count() == 0) return;
  QStringList names;
  for (int i = 0; i < lb->count(); ++i) names.append(lb->item(i)->text());
  for (TStudentTD* student : Records()) student->fIncluded = names.contains(student->NameFormat(ANameFormat));
}

void TStudentTDList::SetIncludedFromFilePresent() {
  for (TStudentTD* student : Records()) student->fIncluded = student->fFilePresent;
}

void TStudentTDList::SetIncludedFromNameFull(const QStringList& Strings) {
  if (Strings.isEmpty()) return;
  for (TStudentTD* student : Records()) student->fIncluded = Strings.contains(student->NameFull());
}

void TStudentTDList::SetIncludedFromListOfStudents(const QList<TStudentTD*>* AList) {
  // Only a null list leaves the flags alone; an empty one excludes every student, unlike the two
  // text versions above.
  if (!AList) return;
  for (TStudentTD* student : Records()) student->fIncluded = AList->contains(student);
}

int TStudentTDList::NoStudentsInPresentFiles(const TStudentTDList* AList) {
  int count = 0;
  if (AList)
    for (const TStudentTD* student : AList->Records()) count += student->fFilePresent ? 1 : 0;
  return count;
}

int TStudentTDList::NoStudentsCodeAutoGenerated(const TStudentTDList* AList) {
  int count = 0;
  if (AList)
    for (const TStudentTD* student : AList->Records()) count += student->IfCodeAutoGenerated() ? 1 : 0;
  return count;
}

void TStudentTDList::UpdateNames() {
  for (TStudentTD* student : Records()) student->ResetName();
}

void TStudentTDList::CheckBandAndSClasses() {
  for (TStudentTD* student : Records()) student->CheckBandAndSClasses();
}

void TStudentTDList::CoreClasses() {
  if (IsEmpty()) return;
  // Not used by name below, yet needed: while it exists, AddCoreClasses finds it through Active()
  // and shares its lookups among the students. It has to live until the loop ends.
  const TCoreClassTables tables;
  for (TStudentTD* student : Records()) student->AddCoreClasses();
}

void TStudentTDList::SplitClasses() {
  for (TStudentTD* student : Records()) student->AddSplitClasses();
}

void TStudentTDList::ResetStudentClassChanges() {
  for (TStudentTD* student : Records()) student->ResetLessonChanged();
}

void TStudentTDList::DeleteClassAssigned(TClassTD* AClass) {
  for (TStudentTD* student : Records()) student->RemoveClass(AClass);
}

bool TStudentTDList::IfClassOType(const TClassTD* AClass) const {
  for (const TStudentTD* student : Records())
    if (student->_ListClassesO.Contains(AClass)) return true;
  return false;
}

bool TStudentTDList::StudentClassChanges() const {
  // One student with a flag still up is enough, so the answer stays true until
  // ResetStudentClassChanges has run.
  for (const TStudentTD* student : Records())
    if (student->IfLessonChanged()) return true;
  return false;
}

bool TStudentTDList::StudentClassSEBChanges() const {
  for (const TStudentTD* student : Records())
    if (student->IfLessonSEBChanged()) return true;
  return false;
}

void TStudentTDList::DeleteStudentFromFileName(const QString& AFileName) {
  // Runs backwards because deleting a student moves the later ones down. The order numbers are
  // renewed once, after the last deletion.
  for (int i = Count() - 1; i >= 0; --i)
    if (Item(i)->fFileName == AFileName) DeleteStudentObjFromLists(Item(i));
  OrderNoUpdate();
}

void TStudentTDList::ClearESandBClasses() {
  // Clearing the students' lists changes neither class groups nor bands, so tables built before
  // the loop hold for every student in it.
  const TCoreClassTables tables;
  for (TStudentTD* student : Records()) {
    // O is kept: the options are what AddCoreClasses then works around when it fills C again.
    for (TRefList<TClassTD>* list :
         {&student->_ListClassesE, &student->_ListClassesS, &student->_ListClassesB, &student->_ListClassesC})
      list->Clear();
    student->DiscardListClasses();
    student->AddCoreClasses();
  }
}

void TStudentTDList::ClearAllClasses() {
  // The options marks on the classes go together with the students' O lists. C is not refilled
  // here, so core classes come back only when they are made again.
  if (ClassGroupTDList) ClassGroupTDList->ClearStudentOptionsClasses();
  for (TStudentTD* student : Records()) {
    for (TRefList<TClassTD>* list : {&student->_ListClassesO, &student->_ListClassesE, &student->_ListClassesC,
                                     &student->_ListClassesS, &student->_ListClassesB})
      list->Clear();
    student->DiscardListClasses();
  }
}

void TStudentTDList::RemoveFromListClassesO(TClassTD* AClass) {
  for (TStudentTD* student : Records()) {
    // AClass is read only after it was found in a student's list. The options mark is therefore
    // cleared, and the group told to update, only if at least one student took the class.
    if (!student->_ListClassesO.Contains(AClass)) continue;
    student->_ListClassesO.RemoveAll(AClass);
    student->DiscardListClasses();
    if (AClass->fClassGroup && AClass->fClassGroup->fGroup) AClass->fClassGroup->fGroup->SetUpdateListsAlert(true);
    AClass->SetStudentOptionsClass(false);
    ResetClassStudentsTD = true;
  }
}

// The first place, where NameListFormat passes the SO value, is null here, so callers must be
// ready for a module without a list, as StudentTDObj is.
TStudentTDList* StudentList() { return ModuleCopy<TStudentTDList>(nullptr, StudentTDList, StudentDOList, StudentQVList); }

TStudentTD* StudentTDObj(int AOrderNo) {
  const TStudentTDList* students = StudentList();
  return students ? students->ItemFromNumber(AOrderNo) : nullptr;
}

TStudentTD* TheStudentTDObj() { return TheObjectOf<TStudentTD>(lnNil, lnStudentTD, lnStudentDO, lnStudentQV); }

void UpdateStudentFullNames() {
  const TModule module = ProjectModule();
  if (module != SO && module != TD && module != DOM) return;
  // The lists are updated whichever of the three modules is open, since more than one of them may
  // exist; MainList is called once, after the names are reset.
  if (StudentSOList) StudentSOList->UpdateNames();
  if (StudentTDList) StudentTDList->UpdateNames();
  if (StudentDOList) StudentDOList->UpdateNames();
  FrameHooks().MainList();
}
