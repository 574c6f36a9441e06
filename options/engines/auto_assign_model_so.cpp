/*
 * Turns the pointer-linked lists of the open options file into tables of 1-based numbers, with 0
 * standing for none or not found. Build fills the single index that ModelIndex returns, and the
 * two maxima at the end are worked out from it, so they are meaningful only after Build has run.
 * The records stay reachable through raw pointers, so the model objects must outlive the index's
 * use.
 */
#include "options/engines/auto_assign_model_so.h"

#include "options/model/class_so.h"
#include "options/model/line_so.h"
#include "options/model/methods_so.h"
#include "options/model/oc_so.h"
#include "options/model/option_so.h"
#include "options/model/student_so.h"

namespace AutoAssignModelSO {

namespace {
// A null list gives an empty hash, and looking up a null or unlisted object with default 0 then
// yields "none". An item listed twice keeps its later position.
template <class T> QHash<const T*, int> Positions(const TBaseNameList* list) {
  QHash<const T*, int> at;
  if (list)
    for (int i = 0; i < list->Count(); ++i) at.insert(static_cast<const T*>(list->Items(i)), i + 1);
  return at;
}
}  // namespace

// Assigning a fresh object first drops everything from the previous run. Classes must be filled
// before students, because the loop for classes not to be assigned walks the finished class table.
void TModelIndex::Build() {
  *this = TModelIndex();
  const auto optionAt = Positions<TOptionSbSO>(OptionSbSOList);
  const auto groupAt = Positions<TOptionGrSO>(OptionGrSOList);
  const auto lineAt = Positions<TLineSO>(LineSOList);
  const auto classAt = Positions<TClassSO>(ClassSOList);
  const int noOptions = OptionSbSOList ? OptionSbSOList->Count() : 0;
  options.assign(std::size_t(noOptions), 0);
  optionUnits.assign(std::size_t(noOptions), 0);
  // Slot 0 collects classes without a known option, so x.option can index directly. With 3 options
  // the slots are 0 to 4.
  optionClasses.assign(std::size_t(noOptions + 2), {});
  for (int o = 1; o <= noOptions; ++o)
    optionUnits[std::size_t(o - 1)] = TOptionRwSO::NoUnitsOf(TOptionSbSO::OptionRwOf(OptionSbSOList->OptionSb(o - 1)));
  if (OptionGrSOList)
    for (int g = 0; g < OptionGrSOList->Count(); ++g) {
      groups.push_back(g + 1);
      groupOption.push_back(optionAt.value(OptionGrSOList->OptionGr(g)->GetOptionSb(), 0));
    }
  if (LineSOList) {
    for (int l = 0; l < LineSOList->Count(); ++l) lines.push_back(LineSOList->Line(l));
    noTagLines = LineSOList->NoTagLines();
  }
  if (ClassSOList)
    for (int c = 0; c < ClassSOList->Count(); ++c) {
      TClassSO* k = ClassSOList->Class(c);
      TClass x;
      x.record = k;
      x.line = lineAt.value(k->GetLine(), 0);
      x.group = groupAt.value(k->GetOptionGr(), 0);
      x.option = optionAt.value(TOptionGrSO::OptionSbOf(k->GetOptionGr()), 0);
      x.lesson = TOptionGrSO::LessonNoOf(k->GetOptionGr());
      x.tagLevel = k->GetTagLevel();
      x.max = k->GetClassSizeMax();
      x.locked = k->GetLocked();
      // Only a locked class starts with its present students counted; the others start from 0.
      x.actual = x.locked ? k->GetClassSizeActual() : 0;
      classes.push_back(x);
      optionClasses.at(std::size_t(x.option)).append(c + 1);
    }
  if (SameClassSOList)
    for (const TSameClassSO* g : SameClassSOList->ItemList()) {
      QList<int> list;
      // A class missing from the class list enters as 0, so the list keeps its length.
      for (const TClassSO* c : g->_ListClasses) list << classAt.value(c, 0);
      sames.push_back(list);
    }
  // Shared by the three constraint lists, which differ only in the table they fill; a null list
  // leaves that table empty.
  auto groupsOf = [&](const TOCList* list, std::vector<TGroup>& out) {
    if (!list) return;
    for (int i = 0; i < list->Count(); ++i) {
      const TOC* oc = static_cast<const TOC*>(list->Items(i));
      TGroup g;
      g.constraint = oc->GetConstraint();
      for (const TOptionSbSO* o : oc->ListOptionSbs().ItemList()) g.options << optionAt.value(o, 0);
      out.push_back(g);
    }
  };
  groupsOf(OCMoreList, more);
  groupsOf(OCEqualList, equal);
  groupsOf(OCLessList, less);
  if (StudentSOList)
    for (int s = 0; s < StudentSOList->Count(); ++s) {
      TStudentSO* st = StudentSOList->Student(s);
      TStudent x;
      x.record = st;
      x.locked = st->GetLock();
      x.units = st->GetNoUnits();
      x.optionsToBeAssigned = st->NoOptionsToBeAssigned();
      for (const TPreferenceSO* p : st->ListPreferencesSO().ItemList()) {
        x.prefs.push_back({optionAt.value(p->fOptionSb, 0), classAt.value(p->fClassSO, 0)});
        if (p->fClassSO) {
          const int group = groupAt.value(p->fClassSO->GetOptionGr(), 0);
          if (!x.lineOfGroup.contains(group)) x.lineOfGroup.insert(group, lineAt.value(p->fClassSO->GetLine(), 0));
        }
      }
      for (int c = 0; c < int(classes.size()); ++c)
        if (st->ListClassesNotToBeAssigned().Contains(classes[std::size_t(c)].record)) x.notToBeAssigned.push_back(c + 1);
      students.push_back(std::move(x));
    }
}

// Expects a line number from 1; 0 or one past the end throws from at(). Tagged lines are matched
// back to numbers by pointer, in the order the tag list gives them.
QList<int> TModelIndex::LinesTaggedWith(int line) const {
  QList<int> out;
  for (TLineSO* l : ListLinesTaggedFromLine(lines.at(std::size_t(line - 1))))
    for (int i = 0; i < int(lines.size()); ++i)
      if (lines[std::size_t(i)] == l) out << i + 1;
  return out;
}

QString TModelIndex::StudentName(int s) const { return students.at(std::size_t(s - 1)).record->NameFull(); }

TModelIndex& ModelIndex() {
  static TModelIndex index;
  return index;
}

int MaxNoPreferencesAll() {
  int most = 0;
  for (const TModelIndex::TStudent& s : ModelIndex().students) most = qMax(most, int(s.prefs.size()));
  return most;
}

int MaxNoPreferencesOptionGrAll() {
  const TModelIndex& m = ModelIndex();
  std::vector<int> lessons(m.options.size() + 2, 0);
  for (int g = 1; g <= int(m.groups.size()); ++g) ++lessons.at(std::size_t(m.GroupOption(g)));
  int most = 0;
  for (const TModelIndex::TStudent& s : m.students) {
    int rows = 0;
    // An option without groups still takes one row. Preferences whose options have 3, 0 and 1
    // groups need 3 + 1 + 1 = 5 rows.
    for (const TModelIndex::TPref& p : s.prefs) rows += qMax(1, lessons.at(std::size_t(p.option)));
    most = qMax(most, rows);
  }
  return most;
}

}  // namespace AutoAssignModelSO
