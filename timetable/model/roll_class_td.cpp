/*
 * Works out figures for year levels and roll classes from the class groups that point to them, and
 * finds these records for the module in use. A roll class holds no list of its class groups, so
 * each figure comes from a pass over the whole class group list. The sums are then kept in the
 * object, where -1 means not yet computed. ResetTotals has to be called after class groups change,
 * or the getters go on returning the old sums.
 */
#include "timetable/model/roll_class_td.h"

#include "timetable/model/class_group_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/module_choice.h"

// Each module has its own copy of both lists. A pointer is null until its list is made, so the
// functions below test it before use.
TYearLevelTDList* YearLevelSOList = nullptr;
TYearLevelTDList* YearLevelTDList = nullptr;
TYearLevelTDList* YearLevelDOList = nullptr;
TYearLevelTDList* YearLevelQVList = nullptr;
TRollClassTDList* RollClassSOList = nullptr;
TRollClassTDList* RollClassTDList = nullptr;
TRollClassTDList* RollClassDOList = nullptr;
TRollClassTDList* RollClassQVList = nullptr;

// Looks at the timetable module's roll classes, whichever module is in use. Having a class group
// is enough, and the search ends at the first one found.
bool TYearLevelTD::IfClassesSpecified() const {
  if (RollClassTDList)
    for (const TRollClassTD* rollClass : RollClassTDList->Records())
      if (rollClass->fYearLevel == this && rollClass->GetBlocks() > 0) return true;
  return false;
}

QString TYearLevelTD::ExportConfigureNameDetails(const TYearLevelTD* AYearLevel, const QString& ALabel) {
  // An empty text means that the label belongs to another kind of record. A missing year level
  // still gives " ,", which keeps the column in its place.
  if (ALabel != QLatin1String("Year Level")) return QString();
  return AYearLevel ? AYearLevel->GetCode() + "," : QStringLiteral(" ,");
}

TRollClassTD::TRollClassTD(const QString& AName, const QString& ACode, const QString& AYearLevelCode,
                           const QString& AGuid, int AOrderNo)
    : TBaseName(AName, ACode, AGuid, AOrderNo) {
  if (AYearLevelCode.isEmpty()) return;  // no code names no year level: the reads give none
  // The code is turned into a pointer once, here, so the year levels must be loaded before the
  // roll classes. In other modules no lookup is made.
  const TModule module = ProjectModule();
  if (module == TD || module == DOM || module == QV)
    if (const TYearLevelTDList* yearLevels = YearLevelList()) fYearLevel = yearLevels->ItemFromCode(AYearLevelCode);
}

namespace {

// Sum of one figure over the class groups of the roll class, and their number.
template <class TFigure>
int SumOverClassGroups(const TRollClassTD* rollClass, TFigure figure) {
  // Without a class group list the sum is 0, and the getters keep that 0 like any other result.
  // Class groups of 5 and 4 periods give 9.
  int sum = 0;
  if (const TClassGroupTDList* classGroups = ClassGroupList())
    for (const TClassGroupTD* classGroup : classGroups->Records())
      if (classGroup->fRollClass == rollClass) sum += figure(classGroup);
  return sum;
}

}  // namespace

int TRollClassTD::GetPeriods() const {
  // The mark is -1 because 0 is a real result for a roll class without class groups and must not
  // cause a new pass each time.
  if (fPeriods == -1) fPeriods = SumOverClassGroups(this, [](const TClassGroupTD* cg) { return cg->fPeriods; });
  return fPeriods;
}

int TRollClassTD::GetDoubles() const {
  if (fDoubles == -1) fDoubles = SumOverClassGroups(this, [](const TClassGroupTD* cg) { return cg->fDoubles; });
  return fDoubles;
}

int TRollClassTD::GetTriples() const {
  if (fTriples == -1) fTriples = SumOverClassGroups(this, [](const TClassGroupTD* cg) { return cg->fTriples; });
  return fTriples;
}

int TRollClassTD::GetQuadruples() const {
  if (fQuadruples == -1)
    fQuadruples = SumOverClassGroups(this, [](const TClassGroupTD* cg) { return cg->fQuadruples; });
  return fQuadruples;
}

int TRollClassTD::GetBlocks() const {
  // Each class group adds 1, so the sum is their number: three class groups give 3.
  if (fBlocks == -1) fBlocks = SumOverClassGroups(this, [](const TClassGroupTD*) { return 1; });
  return fBlocks;
}

int TRollClassTD::GetClassRows() const {
  if (fClassRows != -1) return fClassRows;
  int count = 0;
  if (const TClassGroupTDList* classGroups = ClassGroupList())
    for (const TClassGroupTD* classGroup : classGroups->Records())
      if (classGroup->fRollClass == this)
        for (const TClassTD* c : classGroup->ListClasses())
          if (c->GetRow() > count) ++count;
  fClassRows = count;
  return count;
}

void TRollClassTD::ResetTotals() {
  // Nothing is computed here; each sum is worked out again when its getter is next called.
  fPeriods = fDoubles = fTriples = fQuadruples = fBlocks = -1;
}

QString TRollClassTD::NameListFormat() const {
  return ListFormatOfModule(this, lfNil, lfRollClassTD, lfRollClassDO, lfRollClassQV);
}

QString TRollClassTD::ExportConfigureNameDetails(const TRollClassTD* ARollClass, const QString& ALabel) {
  // One flag serves both labels: past the next test, a label that is not the code's must be the
  // name's.
  const bool code = ALabel == QLatin1String("Roll Class Code");
  if (!code && ALabel != QLatin1String("Roll Class Name")) return QString();
  if (!ARollClass) return QStringLiteral(" ,");
  return (code ? ARollClass->GetCode() : ARollClass->GetName()) + ",";
}

int TRollClassTDList::NoRollClassesWithClasses() const {
  int count = 0;
  // GetBlocks counts class groups, so a roll class with a class group but no classes in it is
  // counted too.
  for (const TRollClassTD* rollClass : Records())
    if (rollClass->GetBlocks() >= 1) ++count;
  return count;
}

// The arguments stand in the order SO, TD, DO, QV, and a swap would hand one module the list of
// another. The result can be null.
TYearLevelTDList* YearLevelList() { return ModuleCopy(YearLevelSOList, YearLevelTDList, YearLevelDOList, YearLevelQVList); }

TRollClassTDList* RollClassList() { return ModuleCopy(RollClassSOList, RollClassTDList, RollClassDOList, RollClassQVList); }

TYearLevelTD* YearLevelTDObj(int AOrderNo) {
  // Order numbers are looked up in the list of the module in use, so the same number may give
  // another record after a change of module.
  const TYearLevelTDList* list = YearLevelList();
  return list ? list->ItemFromNumber(AOrderNo) : nullptr;
}

TRollClassTD* RollClassTDObj(int AOrderNo) {
  const TRollClassTDList* list = RollClassList();
  return list ? list->ItemFromNumber(AOrderNo) : nullptr;
}

// The first place holds lnNil because there is no list name to give for it; the other three follow
// the TD, DO, QV order.
TRollClassTD* TheRollClassTDObj() { return TheObjectOf<TRollClassTD>(lnNil, lnRollClassTD, lnRollClassDO, lnRollClassQV); }

QString StringFromListRollClasses(const QList<TRollClassTD*>& AList) {
  // Joining afterwards puts separators only between codes: two roll classes give "7A, 7B", one
  // gives "7A", and an empty list gives an empty text.
  QStringList codes;
  for (const TRollClassTD* rollClass : AList) codes.append(TBaseName::CodeOf(rollClass));
  return codes.join(", ");
}
