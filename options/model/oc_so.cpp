/*
 * Ties list number, constraint type, task, caption and table name together in one constant table
 * of eight rows, which the lookup functions search. The rows point at the global list pointers, so
 * lookups give null before CreateOCLists has run and again after FreeOCLists. A group does not
 * know the list it sits in: its setters, and in the SO module its member list's change event, find
 * the list through the group's type and mark it changed. OCListChanged then reports whether a list
 * of any kind carries that mark.
 */
#include "options/model/oc_so.h"

#include <algorithm>

#include "core/frame_hooks.h"
#include "core/project.h"
#include "core/the_number.h"
#include "options/model/option_so.h"

TOCList* OCNotNominatedList = nullptr;
TOCList* OCNominatedList = nullptr;
TOCList* OCResourceList = nullptr;
TOCList* OCMoreList = nullptr;
TOCList* OCLessList = nullptr;
TOCList* OCEqualList = nullptr;
TOCList* OCJoinList = nullptr;
TOCList* OCExclusiveJoinList = nullptr;

namespace {

// The list field is the address of the global pointer, not the list itself, so the constant table
// stays right while lists are created and freed.
struct TKind {
  TOCList** list;
  TOCType type;
  TTaskSO task;
  const char* caption;
  const char* table;
};

// By list number.
const TKind Kinds[8] = {
    {&OCNotNominatedList, ocNotNominations, SIOCNotNominated, "Not Nom >= ", "SNotNom"},
    {&OCNominatedList, ocNominated, SIOCNominated, "Nomin >= ", "SNomin"},
    {&OCResourceList, ocResources, SIOCResources, "Max/Line = ", "SRURNums"},
    {&OCMoreList, ocMoreThan, SIOCMoreThan, "Assign > ", "SReqMoreNums"},
    {&OCLessList, ocLessThan, SIOCLessThan, "Assign < ", "SReqLessNums"},
    {&OCEqualList, ocEqualTo, SIOCEqual, "Assign = ", "SNumReq"},
    {&OCJoinList, ocJoin, SIOCJoins, "Lines =  ", "SNumJoin"},
    {&OCExclusiveJoinList, ocExclusiveJoin, SIOCExclusiveJoins, "Lines = ", "SExclJoin"},
};

// A number outside 0..7 gives null, which the callers turn into a null list, ocNil or an empty
// string.
const TKind* KindOfNumber(int ANumber) { return ANumber >= 0 && ANumber < 8 ? &Kinds[ANumber] : nullptr; }
const TKind* KindOfTask(TTaskSO ATask) {
  for (const TKind& k : Kinds)
    if (k.task == ATask) return &k;
  return nullptr;
}

}  // namespace

TOCList* OCListObjectFromNumber(int ANumber) {
  const TKind* k = KindOfNumber(ANumber);
  return k ? *k->list : nullptr;
}

// Searches instead of indexing, because types and list numbers run in different orders. ocNil has
// no row and gives null.
TOCList* OCListFromTypeOf(int AOCType) {
  for (const TKind& k : Kinds)
    if (k.type == AOCType) return *k.list;
  return nullptr;
}

int OCTypeFromNumber(int ANumber) {
  const TKind* k = KindOfNumber(ANumber);
  return k ? k->type : ocNil;
}

int OCTypeFromTask(TTaskSO ATask) {
  const TKind* k = KindOfTask(ATask);
  return k ? k->type : ocNil;
}

TOCList* OCListObjectFromTask(TTaskSO ATask) {
  const TKind* k = KindOfTask(ATask);
  return k ? *k->list : nullptr;
}

// Group numbers start at 1, so group 1 is index 0; 0 and Count() + 1 both give null.
TOC* OCObjectFromTaskAndGroupNo(TTaskSO ATask, int AGroupNo) {
  const TOCList* list = OCListObjectFromTask(ATask);
  return list && AGroupNo >= 1 && AGroupNo <= list->Count() ? list->Group(AGroupNo - 1) : nullptr;
}

QString OCListConstraintStringFromTask(TTaskSO ATask) {
  const TKind* k = KindOfTask(ATask);
  return k ? QString::fromLatin1(k->caption) : QString();
}

QString OCTaskLabelFromNumber(int ANumber) {
  const TKind* k = KindOfNumber(ANumber);
  return k ? FrameHooks().BranchLabelFromTaskSO(k->task) : QString();
}

QString OCTableName(int ANumber) {
  const TKind* k = KindOfNumber(ANumber);
  return k ? QString::fromLatin1(k->table) : QString();
}

TOCList* OCListObjectFromSTableName(const QString& ATableName) {
  for (const TKind& k : Kinds)
    if (ATableName == QLatin1String(k.table)) return *k.list;
  return nullptr;
}

bool OCListChanged() {
  for (const TKind& k : Kinds)
    if (*k.list && (*k.list)->fChanged) return true;
  return false;
}

// A list that already exists is kept with its groups, so a second call changes nothing.
void CreateOCLists() {
  for (const TKind& k : Kinds)
    if (!*k.list) *k.list = new TOCList;
}

void FreeOCLists() {
  for (const TKind& k : Kinds) {
    delete *k.list;
    *k.list = nullptr;
  }
}

// ---- the group

TOC::TOC(int AGrpNo, int AConstraint, int AOrderNo, const QString& ANote, const QString& AGuid, TOCType AOCType)
    : TBaseName(QString::number(AGrpNo), QString::number(AGrpNo), AGuid, AOrderNo),
      fNote(ANote),
      fConstraint(AConstraint),
      fOCTypeOF(AOCType),
      _ListOptionSbs(std::make_unique<TRefList<TOptionSbSO>>()) {
  // The handler is attached only if the SO module is open when the group is made. For other groups
  // only the setters mark the list.
  if (Project && Project->GetModule() == SO)
    _ListOptionSbs->OnChange = [this](TOptionSbSO*, TListNotification) { MarkKindListChanged(); };
}

void TOC::MarkKindListChanged() const {
  if (TOCList* list = OCListFromTypeOf(fOCTypeOF)) list->SetChanged(true);
}

void TOC::SetConstraint(int Value) {
  if (Value == fConstraint) return;
  fConstraint = Value;
  MarkKindListChanged();
}

void TOC::SetNote(const QString& Value) {
  if (Value == fNote) return;
  fNote = Value;
  MarkKindListChanged();
}

void TOC::FillSLWithNames(QStringList& sl) const {
  sl.clear();
  const int format = GetNameFormatFromListType(ltOptionSbSO);
  for (const TOptionSbSO* sub : *_ListOptionSbs) sl << sub->NameFormat(format);
}

// ---- the list

void TOCList::AddToList(TOptionSbSO* AOptionSb, const QString& AGuid, int AGroupNo) {
  // A group number may be at most one past the end, which keeps the numbering free of gaps: with
  // two groups, 3 makes the third and 4 is ignored.
  if (!AOptionSb || AGroupNo < 1 || AGroupNo > Count() + 1) return;
  if (AGroupNo == Count() + 1) {
    // The new group takes its type from the project's current task, not from this list, so the
    // matching task must be set before the call.
    const TTaskSO task = Project ? Project->GetTaskSO() : NilS;
    Add(new TOC(AGroupNo, 0, AGroupNo, QString(), AGuid, TOCType(OCTypeFromTask(task))));
  }
  TOC* group = Group(AGroupNo - 1);
  if (!group->ListOptionSbs().Contains(AOptionSb)) group->ListOptionSbs().Add(AOptionSb);
}

// Works as AddToList does, but a new group gets no GUID from the caller. Its order number, Count()
// + 1, equals AGroupNo at that point.
void TOCList::AddObjToList(TOptionSbSO* AOptionSb, int AGroupNo) {
  if (!AOptionSb || AGroupNo < 1 || AGroupNo > Count() + 1) return;
  if (AGroupNo == Count() + 1) {
    const TTaskSO task = Project ? Project->GetTaskSO() : NilS;
    Add(new TOC(AGroupNo, 0, Count() + 1, QString(), QString(), TOCType(OCTypeFromTask(task))));
  }
  TOC* group = Group(AGroupNo - 1);
  if (!group->ListOptionSbs().Contains(AOptionSb)) group->ListOptionSbs().Add(AOptionSb);
}

void TOCList::SortOptionSbLists() {
  for (TBaseName* item : *this) {
    QList<TOptionSbSO*>& subs = static_cast<TOC*>(item)->ListOptionSbs().Raw();
    // The stable sort leaves options with equal order numbers in the order they had.
    std::stable_sort(subs.begin(), subs.end(),
                     [](const TOptionSbSO* a, const TOptionSbSO* b) { return a->GetOrderNo() < b->GetOrderNo(); });
  }
}
