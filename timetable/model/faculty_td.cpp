/*
 * Keeps the faculties of each program module, with their teachers and optional load limits per
 * teacher, and ties them to faculty groups. A question about a teacher's limits looks for that
 * teacher's record first and falls back to the faculty's own limit, while the load actually taught
 * is summed from the class groups on first use and then cached. Group membership is held twice, as
 * a pointer in the faculty and as a list in the group, so the list must be rebuilt after the
 * pointers are changed directly. In the timetable module, edits made through the setters and the
 * watched lists mark the master lists as changed.
 */
#include "timetable/model/faculty_td.h"

#include "core/number_date_utils.h"
#include "core/text_utils.h"
#include "core/the_number.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/module_choice.h"
#include "timetable/model/sort_td.h"
#include "timetable/model/teacher_td.h"

TFacultyTDList* FacultyTDList = nullptr;
TFacultyTDList* FacultyDOList = nullptr;
TFacultyTDList* FacultyQVList = nullptr;
TFacultyGroupTDList* FacultyGroupTDList = nullptr;
TFacultyGroupTDList* FacultyGroupDOList = nullptr;
TFacultyGroupTDList* FacultyGroupQVList = nullptr;
TFacultyTeacherTDList* FacultyTeacherTDList = nullptr;
TFacultyTeacherTDList* FacultyTeacherDOList = nullptr;

namespace {

// Setters call this after a real change only. In the other modules, or before the master list
// exists, it does nothing.
void MarkFacultiesChanged() {
  if (ProjectModule() == TD && FacultyTDList) FacultyTDList->SetChanged(true);
}

// An out-of-range limit becomes 0, which LoadLimitStr shows as "Nil"; it is not clamped to the
// nearest bound. So -5 and kLoadLimit + 1 both give 0.
int InLoadRange(int value) { return value < 0 || value > kLoadLimit ? 0 : value; }

}  // namespace

// ---- teacher loads ----------------------------------------------------------------------------------

int TeacherLoadInFaculty(const TTeacherTD* ATeacher, const TFacultyTD* AFaculty) {
  // The sum is kept in 64 bits because periods times load, added over many class groups, could
  // overflow an int before LoadFromSum converts it.
  qint64 sum = 0;
  if (const TClassGroupTDList* classGroups = ClassGroupList())
    for (const TClassGroupTD* classGroup : classGroups->Records())
      for (const TClassTD* c : classGroup->ListClasses()) {
        // A class without a class name is passed over before its fFaculty is looked at, which also
        // protects the use of fClassName below.
        if (!c->fClassName || c->TeacherShare() || c->fTeacher != ATeacher) continue;
        if (c->fFaculty == AFaculty || c->fClassName->fFaculty == AFaculty) {
          sum += qint64(classGroup->fPeriods) * classGroup->fLoad;
          // One matching class is enough for the class group. With 5 periods and a load of 100,
          // two matching classes still add 500, not 1000.
          break;
        }
      }
  return LoadFromSum(sum);
}

int TTeacherLoad::GetLoad() const {
  // -1 means not yet computed. The cached value does not follow later changes to the classes until
  // ResetTeacherLoads sets it back to -1.
  if (fLoad == -1) fLoad = TeacherLoadInFaculty(fTeacher, fFaculty);
  return fLoad;
}

void TTeacherLoad::SetLoadLimitMax(int value) {
  if (value == fLoadLimitMax) return;
  fLoadLimitMax = value;
  // Keeps the minimum from exceeding the maximum. With limits 10 to 20, setting the maximum to 5
  // gives 5 to 5.
  if (fLoadLimitMin > value) fLoadLimitMin = value;
  MarkFacultiesChanged();
}

void TTeacherLoad::SetLoadLimitMin(int value) {
  if (value == fLoadLimitMin) return;
  fLoadLimitMin = value;
  // The mirror of the rule above: with limits 10 to 20, setting the minimum to 25 gives 25 to 25.
  if (fLoadLimitMax < value) fLoadLimitMax = value;
  MarkFacultiesChanged();
}

QString TTeacherLoad::LoadLimitStr() const {
  QString text;
  // A limit of 0 counts as not set and is left out, so the text is "Min: ...", "Max: ...", both
  // with a space between, or "Nil".
  if (fLoadLimitMin > 0) text = "Min: " + DecimalWrite(fLoadLimitMin);
  if (fLoadLimitMax > 0) text += (text.isEmpty() ? QString() : QStringLiteral(" ")) + "Max: " + DecimalWrite(fLoadLimitMax);
  return text.isEmpty() ? QStringLiteral("Nil") : text;
}

// ---- faculties --------------------------------------------------------------------------------------

TFacultyTD::TFacultyTD(const QString& AName, int AOrderNo, int ALoadLimit, const QString& AGuid,
                       const QString& AFacultyGroupCodeOrName, const QString& ACode)
    : TBaseName(AName, ACode.isEmpty() ? StrRemoveVowels(AName) : ACode, AGuid, AOrderNo) {
  // The field is written directly rather than through SetLoadLimit, so building a faculty does not
  // by itself mark the list as changed.
  fLoadLimit = InLoadRange(ALoadLimit);
  // Only the faculty's pointer is set here. The group's own list learns of the faculty when
  // UpDateListFaculties or AddFaculty runs.
  if (const TFacultyGroupTDList* groups = FacultyGroupList())
    fFacultyGroup = static_cast<TFacultyGroupTD*>(groups->ObjectFromCodeOrName(AFacultyGroupCodeOrName));
  if (ProjectModule() == TD) {
    // The callbacks read the global list at the time of the change, so they still work if it is
    // created or replaced after this faculty.
    _ListTeachers.OnChange = [](TTeacherTD*, TListNotification) {
      if (FacultyTDList) FacultyTDList->SetChanged(true);
    };
    _ListTeacherLoads.OnChange = [](TTeacherLoad*, TListNotification) {
      if (FacultyTDList) FacultyTDList->SetChanged(true);
    };
  }
}

void TFacultyTD::SetFacultyGroup(TFacultyGroupTD* value) {
  if (value == fFacultyGroup) return;
  // The _ListFaculties of the old and new groups are left as they are;
  // TFacultyGroupTDList::UpdateFacultyLists brings them back in line.
  fFacultyGroup = value;
  MarkFacultiesChanged();
}

void TFacultyTD::SetLoadLimit(int value) {
  value = InLoadRange(value);
  if (value == fLoadLimit) return;
  fLoadLimit = value;
  MarkFacultiesChanged();
}

QString TFacultyTD::LoadLimitStr() const { return fLoadLimit == 0 ? QStringLiteral("Nil") : DecimalWrite(fLoadLimit); }

bool TFacultyTD::ContainsTeacher(const TTeacherTD* ATeacher) const {
  if (!ATeacher) return false;
  for (const TTeacherTD* teacher : _ListTeachers)
    if (teacher == ATeacher) return true;
  return false;
}

void TFacultyTD::AddTeacher(TTeacherTD* ATeacher) {
  if (!ATeacher || ContainsTeacher(ATeacher)) return;
  _ListTeachers.Add(ATeacher);
  // The record copies the faculty limit as it stands now. If that is 20 and is later raised to 25,
  // this teacher's maximum stays 20 until UpdateTeacherLoadLimit runs.
  _ListTeacherLoads.Add(new TTeacherLoad(ATeacher, 0, fLoadLimit, this));
}

void TFacultyTD::AddTeacherAndLoadLimits(TTeacherTD* ATeacher, int AMaximum, int AMinimum) {
  if (!ATeacher || ContainsTeacher(ATeacher)) return;
  _ListTeachers.Add(ATeacher);
  if (ProjectModule() == QV) return;
  // A record is made only when the limits differ from the faculty's. With a faculty limit of 20, a
  // maximum of 20 and minimum of 0 need none, while a maximum of 15 does.
  if (AMinimum > 0 || (AMaximum > 0 && AMaximum != fLoadLimit))
    _ListTeacherLoads.Add(new TTeacherLoad(ATeacher, AMinimum, AMaximum, this));
}

void TFacultyTD::DeleteTeacher(TTeacherTD* ATeacher) {
  if (!ATeacher || !_ListTeachers.Contains(ATeacher)) return;
  _ListTeachers.Remove(ATeacher);
  // Runs backwards so that deleting an entry does not shift the ones still to be checked.
  for (int i = _ListTeacherLoads.Count() - 1; i >= 0; --i)
    if (_ListTeacherLoads.Items(i)->fTeacher == ATeacher) _ListTeacherLoads.Delete(i);
}

TTeacherLoad* TFacultyTD::FindTeacherLoad(const TTeacherTD* ATeacher) const {
  for (TTeacherLoad* record : _ListTeacherLoads)
    if (record->fTeacher == ATeacher) return record;
  return nullptr;
}

TTeacherLoad* TFacultyTD::TeacherLoad(TTeacherTD* ATeacher) {
  if (TTeacherLoad* record = FindTeacherLoad(ATeacher)) return record;
  if (!ATeacher || !_ListTeachers.Contains(ATeacher)) return nullptr;
  // Once this record exists, TeacherLoadMax returns its 0 instead of the faculty limit, so code
  // that only reads limits should use FindTeacherLoad.
  auto* record = new TTeacherLoad(ATeacher, 0, 0, this);
  _ListTeacherLoads.Add(record);
  return record;
}

int TFacultyTD::TeacherLoadMax(const TTeacherTD* ATeacher) const {
  const TTeacherLoad* record = FindTeacherLoad(ATeacher);
  return record ? record->fLoadLimitMax : fLoadLimit;
}

int TFacultyTD::TeacherLoadMin(const TTeacherTD* ATeacher) const {
  const TTeacherLoad* record = FindTeacherLoad(ATeacher);
  return record ? record->fLoadLimitMin : 0;
}

void TFacultyTD::ResetTeacherLoads() {
  // Forgets the cached loads only; each is computed again at its next GetLoad.
  for (TTeacherLoad* record : _ListTeacherLoads) record->fLoad = -1;
}

QString TFacultyTD::NameListFormat() const { return NameFormat(GetNameFormat(lfFacultyTD)); }

QString TFacultyTD::ExportConfigureNameDetails(const TFacultyTD* AFaculty, const QString& ALabel) {
  // The result is one comma-ended export field. Other labels give an empty string, while a missing
  // faculty still gives " ," so the column is kept.
  if (ALabel != QLatin1String("Faculty") && ALabel != QLatin1String("Class Faculty")) return QString();
  return AFaculty ? AFaculty->GetName() + "," : QStringLiteral(" ,");
}

// ---- faculty list -----------------------------------------------------------------------------------

QString TFacultyTDList::GetSelectedFacultiesLabel() {
  // A stored label describes a partial selection, so it is dropped once every faculty is included
  // and the general label takes over.
  if (AllIncluded()) fSelectedFacultiesLabel.clear();
  return fSelectedFacultiesLabel.isEmpty() ? SelectedLabel(QStringLiteral("Faculty")) : fSelectedFacultiesLabel;
}

void TFacultyTDList::SortTeachers() {
  for (TFacultyTD* faculty : Records()) SortTeacherListOnOrderNo(faculty->_ListTeachers.Raw());
}

void TFacultyTDList::UpdateTeacherLoadLimit() {
  for (TFacultyTD* faculty : Records())
    for (TTeacherLoad* record : faculty->_ListTeacherLoads) {
      // Written straight to the fields, without the setters' adjustments or change marking.
      // Afterwards IfTeacherLoadLimitexception finds no exception.
      record->fLoadLimitMax = faculty->fLoadLimit;
      record->fLoadLimitMin = 0;
    }
}

bool TFacultyTDList::IfTeacherLoadLimitexception() const {
  for (const TFacultyTD* faculty : Records())
    for (const TTeacherTD* teacher : faculty->_ListTeachers) {
      const TTeacherLoad* record = faculty->FindTeacherLoad(teacher);
      // A teacher without a record follows the faculty limit and so is never an exception.
      if (record && (record->fLoadLimitMin >= 1 || record->fLoadLimitMax != faculty->fLoadLimit)) return true;
    }
  return false;
}

void TFacultyTDList::SetTeacherIncludedFromFacultyIncluded() const {
  if (!TeacherTDList) return;
  for (TTeacherTD* teacher : TeacherTDList->Records()) {
    bool included = false;
    for (const TFacultyTD* faculty : Records())
      if (faculty->GetIncluded() && faculty->_ListTeachers.Contains(teacher)) included = true;
    // The flag is overwritten for every teacher, so one who belongs to no included faculty is
    // switched off even if included before.
    teacher->fIncluded = included;
  }
}

void TFacultyTDList::SetClassNameIncludedFromFacultyIncluded() const {
  if (!ClassNameTDList) return;
  for (TClassNameTD* className : ClassNameTDList->Records())
    className->fIncluded = className->fFaculty && IndexOf(className->fFaculty) >= 0 && className->fFaculty->GetIncluded();
}

void TFacultyTDList::SetIncludedbyClassfacultyTag() {
  // Cleared first so that only faculties tagged on a class end up included. The faculty of the
  // class name is not considered here.
  SetIncluded(false);
  if (!ClassGroupTDList) return;
  for (const TClassGroupTD* classGroup : ClassGroupTDList->Records())
    for (const TClassTD* c : classGroup->ListClasses())
      if (c->fFaculty) c->fFaculty->fIncluded = true;
}

// ---- faculty groups ---------------------------------------------------------------------------------

TFacultyGroupTD::TFacultyGroupTD(const QString& AName, int AOrderNo, const QString& AGuid, const QString& ACode)
    : TBaseName(AName, ACode, AGuid, AOrderNo) {
  if (ProjectModule() == TD)
    _ListFaculties.OnChange = [](TFacultyTD*, TListNotification) {
      if (FacultyGroupTDList) FacultyGroupTDList->SetChanged(true);
    };
}

void TFacultyGroupTD::UpDateListFaculties() {
  // The faculties' own pointers decide, and this list is rebuilt from them in the order of the
  // faculty list.
  _ListFaculties.Clear();
  if (const TFacultyTDList* faculties = FacultyList())
    for (TFacultyTD* faculty : faculties->Records())
      if (faculty->fFacultyGroup == this) _ListFaculties.Add(faculty);
}

void TFacultyGroupTD::AddFaculty(TFacultyTD* AFaculty) {
  if (!AFaculty) return;
  // A faculty that already belongs to another group is left there; it has to be released before it
  // can be added here.
  if (!AFaculty->fFacultyGroup) {
    _ListFaculties.Add(AFaculty);
    AFaculty->SetFacultyGroup(this);
  } else if (AFaculty->fFacultyGroup == this && !_ListFaculties.Contains(AFaculty)) {
    _ListFaculties.Add(AFaculty);
  }
}

void TFacultyGroupTD::DeleteFacultyList() {
  // The pointers are cleared before the list, since the list is the only way used here to reach
  // them. SetFacultyGroup does not alter the list during the loop.
  for (TFacultyTD* faculty : _ListFaculties) faculty->SetFacultyGroup(nullptr);
  _ListFaculties.Clear();
}

bool TFacultyGroupTD::IfTeacherInFacultyGroup(const TTeacherTD* ATeacher) const {
  // Relies on _ListFaculties being up to date, not on the faculties' pointers.
  for (const TFacultyTD* faculty : _ListFaculties)
    if (faculty->_ListTeachers.Contains(ATeacher)) return true;
  return false;
}

// Groups share the name format setting of faculties.
QString TFacultyGroupTD::NameListFormat() const { return NameFormat(GetNameFormat(lfFacultyTD)); }

void TFacultyGroupTDList::UpdateFacultyLists() {
  for (TFacultyGroupTD* group : Records()) group->UpDateListFaculties();
}

TFacultyGroupTD* TFacultyGroupTDList::ObjectFromFaculty(const TFacultyTD* AFaculty) const {
  // Searches the groups' lists, so it can differ from GetFacultyGroup until UpdateFacultyLists has
  // run.
  for (TFacultyGroupTD* group : Records())
    if (group->_ListFaculties.Contains(AFaculty)) return group;
  return nullptr;
}

TFacultyTeacherTD::TFacultyTeacherTD(const QString& AFacultyName, int ALoadLimit, const QString& AGuid,
                                     const QString& ATeacherCode)
    : TBase(AGuid), fLoadLimit(ALoadLimit) {
  // The names are resolved once, at construction, so both master lists must be filled beforehand;
  // without a list the pointer stays null.
  if (FacultyTDList) fFaculty = FacultyTDList->ObjectFromName(AFacultyName);
  if (TeacherTDList) fTeacher = TeacherTDList->ObjectFromCode(ATeacherCode);
}

// ---- accessors --------------------------------------------------------------------------------------

TFacultyTDList* FacultyList() {
  return ModuleCopy(FacultyTDList, FacultyTDList, FacultyDOList, FacultyQVList, FacultyTDList);
}

TFacultyGroupTDList* FacultyGroupList() {
  // Null stands in the first place where FacultyList passes FacultyTDList, so callers test the
  // result before using it.
  return ModuleCopy<TFacultyGroupTDList>(nullptr, FacultyGroupTDList, FacultyGroupDOList, FacultyGroupQVList);
}

TFacultyTD* FacultyTDObj(int AOrderNo) {
  const TFacultyTDList* list = FacultyList();
  return list ? list->ItemFromNumber(AOrderNo == 0 ? 1 : AOrderNo) : nullptr;
}

TFacultyGroupTD* FacultyGroupTDObj(int AOrderNo) {
  const TFacultyGroupTDList* list = FacultyGroupList();
  return list ? list->ItemFromNumber(AOrderNo == 0 ? 1 : AOrderNo) : nullptr;
}

TFacultyTD* TheFacultyTDObj() { return TheObjectOf<TFacultyTD>(lnNil, lnFacultyTD, lnNil, lnNil); }

TFacultyGroupTD* TheFacultyGroupTDObj() { return TheObjectOf<TFacultyGroupTD>(lnNil, lnFacultyGroupTD, lnNil, lnNil); }

bool AddFacultyTD(const QString& AName, const QString& ACode, const QString& AGuid, int AOrderNo, int ALoadLimit) {
  if (AName.isEmpty() || !FacultyTDList) return false;
  // The constructor takes its arguments in a different order from this function: order number and
  // limit come before the GUID, and the code comes last.
  FacultyTDList->Add(new TFacultyTD(AName, AOrderNo, ALoadLimit, AGuid, QString(), ACode));
  return true;
}
