/*
 * Numbers the lines of the option grid and keeps for each its sub-grid, its tag and a cached list
 * of its classes. LineList picks the list by the project's module, and both look-up by number and
 * the numbering of new lines go through it. The class list is built on first read by scanning for
 * classes that point back to the line; after that, moving a class means updating or discarding the
 * lists concerned.
 */
#include "options/model/line_so.h"

#include <algorithm>

#include "core/messages.h"
#include "core/project.h"
#include "core/frame_hooks.h"
#include "core/the_number.h"
#include "options/model/class_so.h"

TLineSOList* LineSOList = nullptr;
TLineSOList* LineTDList = nullptr;

TLineSOList* LineList() {
  // Without a project the module counts as HP, which has no list here, so callers must expect
  // null.
  switch (Project ? Project->GetModule() : HP) {
    case SO: return LineSOList;
    case TD: return LineTDList;
    default: return nullptr;
  }
}

TLineSO* LineSOObj(int AOrderNo) {
  const TLineSOList* lines = LineList();
  return lines && AOrderNo >= 1 && AOrderNo <= lines->Count() ? lines->Line(AOrderNo - 1) : nullptr;
}

TLineSO* TheLineSOObj() {
  if (!Project || Project->GetModule() != SO || !TheNumberList) return nullptr;
  return static_cast<TLineSO*>(TheNumberList->GetTheObject(lnLineSO));
}

namespace {
// The number is only read, not reserved: two lines built before either is added get the same one.
int NextLineNo() {
  const TLineSOList* lines = LineList();
  return (lines ? lines->Count() : 0) + 1;
}
}  // namespace

TLineSO::TLineSO(const QString& ACode, const QString& AName, int ALineNo, int /*AClassNo*/, int ASubgridNo,
                 const QString& AGuid)
    : TBaseName(QString(), QString(), AGuid, 0, TBaseNameKind::LineSO) {
  int number = ALineNo == 0 ? NextLineNo() : ALineNo;
  // With number 3 a code of "3" is stored empty, so the line shows its new number after a
  // renumbering.
  QString code = ACode == QString::number(number) ? QString() : ACode;
  bool storeNumberAsCode = false;
  if (ALineNo == -1) {
    number = NextLineNo();
    storeNumberAsCode = true;
  }
  const QString name = AName == QString::number(number) ? QString() : AName;
  SetName(name);
  SetCode(code);
  if (storeNumberAsCode) fCode = QString::number(number);  // kept although it is a number
  SetOrderNo(number);
  fSubGridNo = ASubgridNo;
  fIncluded = true;
}

TLineSO::~TLineSO() = default;

QString TLineSO::NameListFormat() const { return NameFormat(GetNameFormat(lfLineSO)); }

QString TLineSO::NameAndTaggedLine() const {
  const QString text = NameListFormat();
  return fLineTag ? text + " (" + fLineTag->NameListFormat() + ")" : text;
}

QList<TLineSO*> TLineSO::ListTaggedLines() const {
  QList<TLineSO*> lines;
  // Stops at null, at this line, or at a line already listed, so tags from A to B to C and back to
  // B still end, giving B and C.
  for (TLineSO* line = fLineTag; line && line != this && !lines.contains(line); line = line->fLineTag)
    lines << line;
  return lines;
}

namespace {
void SortByOrderNo(QList<TClassSO*>& classes) {
  std::stable_sort(classes.begin(), classes.end(),
                   [](const TClassSO* a, const TClassSO* b) { return a->GetOrderNo() < b->GetOrderNo(); });
}
}  // namespace

const QList<TClassSO*>& TLineSO::GetListClasses() {
  if (!_ListClasses) {
    _ListClasses = std::make_unique<QList<TClassSO*>>();
    if (const TClassSOList* classes = ClassSO::ClassList())
      for (TBaseName* item : *classes)
        if (static_cast<TClassSO*>(item)->GetLine() == this) _ListClasses->append(static_cast<TClassSO*>(item));
    SortByOrderNo(*_ListClasses);
  }
  return *_ListClasses;
}

void TLineSO::AddToListClasses(TClassSO* AClass) {
  // Builds the list first so the pointer is set; that build may already have found the class,
  // hence the check before appending.
  GetListClasses();
  if (!_ListClasses->contains(AClass)) _ListClasses->append(AClass);
  SortByOrderNo(*_ListClasses);
}

void TLineSO::ExtractFromListClasses(const TClassSO* AClass) {
  // An unbuilt list needs no change, as a later build reads the classes' own lines.
  if (_ListClasses) _ListClasses->removeAll(const_cast<TClassSO*>(AClass));
}

int TLineSOList::NoLines() {
  int last = 0;
  if (ClassSOList)
    for (const TBaseName* item : *ClassSOList)
      last = qMax(last, TBaseName::OrderNoOf(static_cast<const TClassSO*>(item)->GetLine()));
  return last;
}

int TLineSOList::NoSubgrids() {
  const int used = NoLines();
  if (used == 0) return 1;
  return TLineSO::SubGridNoOf(LineSOObj(used));
}

int TLineSOList::NoTagLines() const {
  int tagged = 0;
  for (const TBaseName* item : *this)
    if (static_cast<const TLineSO*>(item)->fLineTag) ++tagged;
  return tagged;
}

TLineSO* TLineSOList::LineObjFromNameAndTaggedLine(const QString& value) const {
  for (TBaseName* item : *this)
    if (static_cast<TLineSO*>(item)->NameAndTaggedLine() == value) return static_cast<TLineSO*>(item);
  return nullptr;
}

void TLineSOList::CheckNamesAndCodes() {
  // A single duplicate, in codes or in names, clears both texts on every line.
  if (!IfDuplicateCodes() && !IfDuplicateNames()) return;
  for (TBaseName* item : *this) {
    item->fName.clear();  // a line without name or code reads its number
    item->fCode.clear();
  }
}

void TLineSOList::CheckDuplicateCodes() const {
  if (IfDuplicateCodes())
    ShowInfo("There are duplicate line codes. This must be changed in Task " + FrameHooks().BranchLabelFromTaskSO(SPDevelopGrid));
}
