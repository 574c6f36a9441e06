#include "options/model/student_so.h"

#include <QComboBox>
#include <QListWidget>

#include "core/project.h"
#include "core/str_helpers.h"
#include "core/the_number.h"
#include "options/model/class_so.h"
#include "options/model/indices_so.h"
#include "options/model/line_so.h"
#include "options/model/methods_so.h"
#include "options/model/misc_so.h"
#include "options/model/option_so.h"
#include "options/model/reg_s.h"
#include "options/model/student_sets_so.h"
#include "timetable/model/methods_lookups_td.h"

TStudentSOList* StudentSOList = nullptr;

namespace {

bool InSO() { return Project && Project->GetModule() == SO; }

void MarkChanged() {
  if (StudentSOList) StudentSOList->SetChanged(true);
}

void ResetNominations() { TOptionSbStudentsSO::SetResetOf(OptionSbStudentListSO, true); }

}  // namespace

void TPreferenceSO::SetClassSO(TClassSO* Value) {
  if (Value == fClassSO) return;
  fClassSO = Value;
  MarkChanged();
}

TStudentSO* StudentSOObj(int AOrderNo) {
  return StudentSOList && AOrderNo >= 1 && AOrderNo <= StudentSOList->Count() ? StudentSOList->Student(AOrderNo - 1)
                                                                               : nullptr;
}

TStudentSO* TheStudentSOObj() {
  if (!InSO() || !TheNumberList) return nullptr;
  return static_cast<TStudentSO*>(TheNumberList->GetTheObject(lnStudentSO));
}

bool AddStudentSO(const QString& AFamilyName, const QString& AFirstName, const QString& APreferredName,
                  const QString& AMiddleName, const QString& AStudentCode, const QString& ABOSCode,
                  const QString& AGender, const QString& ARollClass, const QString& AYearLevel,
                  const QString& AHouse, const QString& AHomeGroup, const QString& AWebChoices,
                  const QString& AEmail, const QString& AMyGuid, const QString& ASpareField1,
                  const QString& ASpareField2, const QString& ASpareField3, int ANoPreferences,
                  int ANoPreferencesNA, int AUnitsToAssign, int AStudentNo, bool ALockLessons) {
  if (AFamilyName.isEmpty() || AFirstName.isEmpty() || !StudentSOList) return false;
  StudentSOList->Add(new TStudentSO(AFamilyName, AFirstName, APreferredName, AMiddleName, AStudentCode, ABOSCode,
                                    AGender, ARollClass, AYearLevel, AHouse, AHomeGroup, AWebChoices, AEmail,
                                    AMyGuid, ASpareField1, ASpareField2, ASpareField3, ANoPreferences,
                                    ANoPreferencesNA, AUnitsToAssign, AStudentNo, ALockLessons));
  return true;
}

void AddPreference(const QString& AClassGuid, const QString& AStudentCode, const QString& AOptionRwCode,
                   const QString& AClassCode, const QString& AGuid, int ASubGridNo, int ALineNo, int AlessonNo,
                   int /*APreferenceNo*/) {
  if (!StudentSOList || !OptionSbSOList) return;
  auto* student = static_cast<TStudentSO*>(StudentSOList->ObjectFromCode(AStudentCode));
  if (!student) return;
  TOptionSbSO* sub = OptionSbSOList->OptnSbObjFromOptnRwCodeAndSubGridNo(AOptionRwCode, ASubGridNo);
  if (!sub || student->PrefNoFromOptionSb(sub) > 0) return;
  TClassSO* c = ClassSOList ? static_cast<TClassSO*>(ClassSOList->ObjectFromGuid(AClassGuid)) : nullptr;
  if (!c) c = ClassSOObjectFromClassCodeLineAndLessonNo(AClassCode, ALineNo, AlessonNo);
  int n = 0;
  if (!c && Str::TryStrToInt(AClassCode, n) && ClassSOList && n >= 1 && n <= ClassSOList->Count())
    c = ClassSOList->Class(n - 1);
  if (c && c->OptionSb() != sub) c = nullptr;
  TOwnedList<TPreferenceSO>& prefs = student->Preferences();
  prefs.Add(new TPreferenceSO(sub, c, prefs.Count() + 1, AGuid));
}

// ---- the student

TStudentSO::TStudentSO(const QString& AFamilyName, const QString& AFirstName, const QString& APreferredName,
                       const QString& AMiddleName, const QString& ACode, const QString& ABOSCode,
                       const QString& AGender, const QString& ARollClass, const QString& AYearLevel,
                       const QString& AHouse, const QString& AHomeGroup, const QString& AWebChoices,
                       const QString& AEmail, const QString& AGuid, const QString& ASpareField1,
                       const QString& ASpareField2, const QString& ASpareField3, int /*ANoPreferences*/,
                       int /*ANoPreferencesNA*/, int ANoUnits, int AOrderNo, bool ALock)
    : TStudentTD(AFamilyName, AFirstName, APreferredName, AMiddleName, ACode, ABOSCode, AGender, ARollClass,
                 AYearLevel, AHouse, AHomeGroup, AWebChoices, AEmail, AGuid, ASpareField1, ASpareField2,
                 ASpareField3, AOrderNo),
      fLock(ALock),
      fNoUnits(ANoUnits),
      _ListClassesNotToBeAssigned(std::make_unique<TRefList<TClassSO>>()),
      _ListPreferencesSO(std::make_unique<TOwnedList<TPreferenceSO>>()),
      _ListPrerequisiteOptions(std::make_unique<TRefList<TOptionSbPrereq>>()) {
  if (InSO()) {
    _ListPreferencesSO->OnChange = [this](TPreferenceSO*, TListNotification) { ResetUnits(); };
    _ListClassesNotToBeAssigned->OnChange = [](TClassSO*, TListNotification) { MarkChanged(); };
    _ListPrerequisiteOptions->OnChange = [](TOptionSbPrereq*, TListNotification) { MarkChanged(); };
  }
}

TStudentSO::~TStudentSO() {
  // No notices while the lists go.
  _ListPreferencesSO->OnChange = nullptr;
  _ListClassesNotToBeAssigned->OnChange = nullptr;
  _ListPrerequisiteOptions->OnChange = nullptr;
}

void TStudentSO::SetNoUnits(int Value) {
  if (Value == fNoUnits) return;
  if (Value < 0 || Value > 600000) Value = TMiscSO::IntegerValuesOf(MiscS(), 6);
  fNoUnits = Value;
  ResetUnits();
  ResetNominations();
}

void TStudentSO::ResetUnits() {
  fNoPreferencesOptionGr = fNoUnitsNominated = fNoUnitsNominatedExclRes = fNoUnitsAssigned = -1;
  MarkChanged();
  ResetNominations();
}

int TStudentSO::UnitsOf(const TPreferenceSO* p) {
  return p ? TOptionRwSO::NoUnitsOf(TOptionSbSO::OptionRwOf(p->fOptionSb)) : 0;
}

int TStudentSO::GetNoUnitsNominated() {
  if (fNoUnitsNominated == -1) {
    int sum = 0;
    for (const TPreferenceSO* p : *_ListPreferencesSO) sum += UnitsOf(p);
    fNoUnitsNominated = sum;
  }
  return fNoUnitsNominated;
}

int TStudentSO::GetNoUnitsNominatedExclRes() {
  if (fNoUnitsNominatedExclRes == -1) {
    int sum = 0;
    for (const TPreferenceSO* p : *_ListPreferencesSO) {
      if (sum >= fNoUnits) break;
      sum += UnitsOf(p);
    }
    fNoUnitsNominatedExclRes = sum;
  }
  return fNoUnitsNominatedExclRes;
}

int TStudentSO::GetNoUnitsAssigned() {
  if (fNoUnitsAssigned == -1) {
    int sum = 0;
    if (fNoUnits >= 1)
      for (const TPreferenceSO* p : *_ListPreferencesSO)
        if (p->fClassSO) sum += UnitsOf(p);
    fNoUnitsAssigned = sum;
  }
  return fNoUnitsAssigned;
}

int TStudentSO::GetNoPreferencesOptionGr() {
  if (fNoPreferencesOptionGr == -1) {
    int count = 0;
    if (OptionGrSOList)
      for (const TBaseName* item : *OptionGrSOList)
        if (PrefNoFromOptionSb(static_cast<const TOptionGrSO*>(item)->GetOptionSb()) > 0) ++count;
    fNoPreferencesOptionGr = count;
  }
  return fNoPreferencesOptionGr;
}

int TStudentSO::NoUnitsFromLockedClasses() const {
  if (!ClassSOList || ClassSOList->IsEmpty()) return 0;
  int sum = 0;
  for (const TPreferenceSO* p : *_ListPreferencesSO)
    if (p->fClassSO && p->fClassSO->GetLocked()) sum += UnitsOf(p);
  return sum;
}

int TStudentSO::NoClassesAssigned() const {
  int count = 0;
  for (const TPreferenceSO* p : *_ListPreferencesSO)
    if (p->fClassSO) ++count;
  return count;
}

int TStudentSO::NoPeriodsAssigned() const {
  int sum = 0;
  for (const TPreferenceSO* p : *_ListPreferencesSO)
    if (p->fClassSO) sum += p->fClassSO->GetNoPeriods();
  return sum;
}

// ---- preference editing

void TStudentSO::LoseClass(TClassSO* AClass) {
  if (!AClass) return;
  AClass->SetClassSizeActual(-1);
  if (ClassStudentListSO) ClassStudentListSO->DeleteStudent(AClass, this);
}

void TStudentSO::InsertPref(TOptionSbSO* AOptnSb, int APrefNo) {
  if (!AOptnSb) return;
  const int count = _ListPreferencesSO->Count();
  if (APrefNo < 1 || APrefNo > count) {
    _ListPreferencesSO->Add(new TPreferenceSO(AOptnSb, nullptr, count + 1, QString()));
  } else {
    TPreferenceSO* at = _ListPreferencesSO->Items(APrefNo - 1);
    if (at->fOptionSb)
      _ListPreferencesSO->Insert(APrefNo - 1, new TPreferenceSO(AOptnSb, nullptr, APrefNo, QString()));
    else
      at->fOptionSb = AOptnSb;
    PreferencesSOOrderNoUpdate();
  }
  ResetUnits();
}

void TStudentSO::DeletePrefNo(int APrefNo) {
  if (APrefNo < 1 || APrefNo > _ListPreferencesSO->Count()) return;
  LoseClass(_ListPreferencesSO->Items(APrefNo - 1)->fClassSO);
  _ListPreferencesSO->Delete(APrefNo - 1);
  PreferencesSOOrderNoUpdate();
  ResetUnits();
}

void TStudentSO::NilOptionSbPrefNo(int APrefNo) {
  if (APrefNo < 1 || APrefNo > _ListPreferencesSO->Count()) return;
  ResetNominations();
  TPreferenceSO* p = _ListPreferencesSO->Items(APrefNo - 1);
  TClassSO* held = p->fClassSO;
  p->fOptionSb = nullptr;
  p->SetClassSO(nullptr);
  LoseClass(held);
  ResetUnits();
}

void TStudentSO::DeleteOptionSb(const TOptionSbSO* AOptionSb) {
  const int position = PrefNoFromOptionSb(AOptionSb);
  if (position > 0) DeletePrefNo(position);
}

void TStudentSO::DeleteAllPreferences() {
  for (int i = _ListPreferencesSO->Count(); i >= 1; --i) DeletePrefNo(i);
}

void TStudentSO::DeletePreferencesNotAssigned() {
  for (int i = _ListPreferencesSO->Count(); i >= 1; --i)
    if (!ClassAssignedFromOptionSb(_ListPreferencesSO->Items(i - 1)->fOptionSb)) DeletePrefNo(i);
}

void TStudentSO::RemoveNilPreferences() {
  for (int i = _ListPreferencesSO->Count() - 1; i >= 0; --i)
    if (!_ListPreferencesSO->Items(i)->fOptionSb) {
      LoseClass(_ListPreferencesSO->Items(i)->fClassSO);
      _ListPreferencesSO->Delete(i);
    }
}

void TStudentSO::RemoveNilPreferencesHigh() {
  for (int i = _ListPreferencesSO->Count() - 1; i >= 0 && !_ListPreferencesSO->Items(i)->fOptionSb; --i) {
    LoseClass(_ListPreferencesSO->Items(i)->fClassSO);
    _ListPreferencesSO->Delete(i);
  }
}

void TStudentSO::CopyPreferenceNominations(TOptionSbSO* OptnSbNoFrom, TOptionSbSO* OptnSbNoTo) {
  const int from = PrefNoFromOptionSb(OptnSbNoFrom);
  if (from > 0 && PrefNoFromOptionSb(OptnSbNoTo) == 0) InsertPref(OptnSbNoTo, from + 1);
}

void TStudentSO::PreferencesSOOrderNoUpdate() {
  int n = 0;
  for (TPreferenceSO* p : *_ListPreferencesSO) p->fOrderNo = ++n;
}

// ---- classes

void TStudentSO::AddClassTT(TClassTD* aClass, const QString& AType) {
  if (aClass && AType.size() <= 2) {
    bool whole = false;
    const int number = AType.toInt(&whole);
    if (AType == "E") _ListClassesE.Add(aClass);
    else if (AType == "S") _ListClassesS.Add(aClass);
    else if (AType == "B" || (whole && number >= 0)) _ListClassesB.Add(aClass);
    else if (AType == "C") _ListClassesC.Add(aClass);
  }
  DiscardListClasses();
}

void TStudentSO::SetListClassesO() {
  if (!InSO()) return;
  _ListClassesO.Clear();
  for (const TPreferenceSO* p : *_ListPreferencesSO) {
    const TClassSO* c = p->fClassSO;
    if (!c || !TBaseName::IncludedOf(c->GetLine())) continue;
    TClassTD* timetableClass = ClassObjFromRollClassCodeAndClassCode(c->GetRollClassCode(), c->GetCode());
    if (timetableClass && !_ListClassesO.Contains(timetableClass)) _ListClassesO.Add(timetableClass);
  }
  DiscardListClasses();
}

QString TStudentSO::LabelStr() {
  QString label = NameFull();
  const TTaskSO task = Project ? Project->GetTaskSO() : NilS;
  if (task == SIPreferencesMouse1 || task == SIPreferencesMouse3 || task == SIPreferencesKeyboard)
    label += " - Units to assign: " + QString::number(fNoUnits) +
             "; Units nominated: " + QString::number(GetNoUnitsNominatedExclRes()) + ", " +
             QString::number(GetNoUnitsNominated()) + " excluding/including reserves";
  else if (task == SPAssignToStudent)
    label += " - " + QString::number(NoPeriodsAssigned()) + " periods, " + QString::number(GetNoUnitsAssigned()) +
             " units (" + QString::number(fNoUnits) + " units required)";
  return label;
}

void TStudentSO::AssignClass(TClassSO* AClass) {
  if (!AClass) return;
  const int position = PrefNoFromOptionSb(AClass->OptionSb());
  if (position == 0) return;
  TPreferenceSO* p = _ListPreferencesSO->Items(position - 1);
  TClassSO* held = p->fClassSO;
  if (held && held != AClass) LoseClass(held);
  p->SetClassSO(AClass);
  AClass->SetClassSizeActual(-1);
  fNoUnitsAssigned = -1;
  if (ClassStudentListSO) ClassStudentListSO->AddStudent(AClass, this);
}

void TStudentSO::DeleteClassSO(TClassSO* AClass) {
  if (!AClass) return;
  if (TPreferenceSO* p = PreferenceSOObjFromClassSO(AClass)) p->SetClassSO(nullptr);
  AClass->SetClassSizeActual(-1);
  fNoUnitsAssigned = -1;
  if (ClassStudentListSO) ClassStudentListSO->DeleteStudent(AClass, this);
}

// ---- look-ups

int TStudentSO::PrefNoFromOptionSb(const TOptionSbSO* AOptnSb) const {
  if (!AOptnSb) return 0;
  for (int i = 0; i < _ListPreferencesSO->Count(); ++i)
    if (_ListPreferencesSO->Items(i)->fOptionSb == AOptnSb) return i + 1;
  return 0;
}

int TStudentSO::PrefNoToInsert() const {
  for (int i = 0; i < _ListPreferencesSO->Count(); ++i)
    if (!_ListPreferencesSO->Items(i)->fOptionSb) return i + 1;
  return _ListPreferencesSO->Count() + 1;
}

TPreferenceSO* TStudentSO::PreferenceSOObjFromOptionSb(const TOptionSbSO* AOptnSb) const {
  return AOptnSb ? _ListPreferencesSO->Items(PrefNoFromOptionSb(AOptnSb) - 1) : nullptr;
}

TPreferenceSO* TStudentSO::PreferenceSOObjFromClassSO(const TClassSO* AClass) const {
  if (!AClass) return nullptr;
  for (TPreferenceSO* p : *_ListPreferencesSO)
    if (p->fClassSO == AClass) return p;
  return nullptr;
}

TPreferenceSO* TStudentSO::PreferenceSOObjFromLine(const TLineSO* ALine) const {
  if (!ALine) return nullptr;
  for (TPreferenceSO* p : *_ListPreferencesSO)
    if (p->fClassSO && p->fClassSO->GetLine() == ALine) return p;
  return nullptr;
}

TClassSO* TStudentSO::ClassAssignedFromOptionSb(const TOptionSbSO* AOptnSb) const {
  return TPreferenceSO::ClassSOOf(PreferenceSOObjFromOptionSb(AOptnSb));
}

TClassSO* TStudentSO::ClassAssignedFromLine(const TLineSO* ALine) const {
  return TPreferenceSO::ClassSOOf(PreferenceSOObjFromLine(ALine));
}

TClassSO* TStudentSO::ClassAssignedFromRollClassCodeAndClassCode(const QString& ARollClassCode,
                                                                 const QString& AClassCode) const {
  TClassSO* result = nullptr;
  for (TPreferenceSO* p : *_ListPreferencesSO) {
    TClassSO* c = p->fClassSO;
    if (!c || c->GetCode() != AClassCode || !Str::SameTextLocale(c->GetRollClassCode(), ARollClassCode)) continue;
    result = c;
    if (TBaseName::IncludedOf(c->GetLine())) break;
  }
  return result;
}

bool TStudentSO::IfOptionSbAssigned(const TOptionSbSO* AOptnSb) const { return ClassAssignedFromOptionSb(AOptnSb); }
bool TStudentSO::IfClassSOAssigned(const TClassSO* AClass) const { return PreferenceSOObjFromClassSO(AClass); }
bool TStudentSO::IfClassSONotToBeAssigned(const TClassSO* AClass) const {
  return AClass && _ListClassesNotToBeAssigned->Contains(AClass);
}

bool TStudentSO::IfClassSOAssignedFromSLCodes(const QStringList& sl) const {
  for (const TPreferenceSO* p : *_ListPreferencesSO)
    if (sl.contains(TBaseName::CodeOf(p->fClassSO))) return true;
  return false;
}

TLineSO* TStudentSO::LineAssignedFromOptionGr(const TOptionGrSO* AOptngr) const {
  if (!AOptngr) return nullptr;
  for (const TPreferenceSO* p : *_ListPreferencesSO)
    if (p->fClassSO && p->fClassSO->GetOptionGr() == AOptngr) return p->fClassSO->GetLine();
  return nullptr;
}

TLineSO* TStudentSO::LineAssignedFromOptionSb(const TOptionSbSO* AOptnSb) const {
  if (!AOptnSb) return nullptr;
  for (const TPreferenceSO* p : *_ListPreferencesSO)
    if (p->fClassSO && p->fClassSO->OptionSb() == AOptnSb) return p->fClassSO->GetLine();
  return nullptr;
}

bool TStudentSO::IfOptionSbNominated(const TOptionSbSO* AOptnSb, bool ReservePref) const {
  const int position = PrefNoFromOptionSb(AOptnSb);
  if (position == 0) return false;
  return ReservePref || position <= NoOptionsToBeAssigned();
}

bool TStudentSO::IfOptionSbNominatedAtPrefNo(const TOptionSbSO* AOptnSb, int APrefNo) const {
  const TPreferenceSO* p = _ListPreferencesSO->Items(APrefNo - 1);
  return AOptnSb && p && p->fOptionSb == AOptnSb;
}

int TStudentSO::NoPreferences(bool AIncludeReserves) const {
  return AIncludeReserves ? _ListPreferencesSO->Count() : NoOptionsToBeAssigned();
}

QList<TClassSO*> TStudentSO::ListClassesAtDifferentTagLevels() const {
  QList<TClassSO*> found;
  for (const TPreferenceSO* p : *_ListPreferencesSO) {
    const TClassSO* c = p->fClassSO;
    if (!c || !TLineSO::LineTagOf(c->GetLine())) continue;
    for (const TLineSO* line : c->GetLine()->ListTaggedLines())
      for (const TPreferenceSO* q : *_ListPreferencesSO)
        if (q->fClassSO && q->fClassSO->GetLine() == line && q->fClassSO->GetTagLevel() != c->GetTagLevel())
          found << q->fClassSO;
  }
  return found;
}

TClassSO* TStudentSO::ClassAssignedAtDifferentTagLevelToClass(const TClassSO* AClassSO) const {
  const TLineSO* tag = AClassSO ? TLineSO::LineTagOf(AClassSO->GetLine()) : nullptr;
  if (!tag) return nullptr;
  for (const TPreferenceSO* p : *_ListPreferencesSO)
    if (p->fClassSO && p->fClassSO->GetLine() == tag && p->fClassSO->GetTagLevel() != AClassSO->GetTagLevel())
      return p->fClassSO;
  return nullptr;
}

// ---- units and reserves

int TStudentSO::NoOptionsToBeAssigned() const {
  if (fNoUnits < 1) return 0;
  int sum = 0, counted = 0;
  for (const TPreferenceSO* p : *_ListPreferencesSO) {
    sum += UnitsOf(p);
    ++counted;
    if (sum >= fNoUnits) return counted;
  }
  return counted;
}

bool TStudentSO::IfPrefNoAReservePref(int APrefNo) const {
  if (APrefNo < 1 || APrefNo > _ListPreferencesSO->Count()) return false;
  return APrefNo > NoOptionsToBeAssigned();
}

bool TStudentSO::IfOptionSbAReservePref(const TOptionSbSO* AOptionSb) const {
  return IfPrefNoAReservePref(PrefNoFromOptionSb(AOptionSb));
}

bool TStudentSO::IfPrefNoExceedsUnits(int APrefNo) const {
  if (APrefNo < 1 || APrefNo > _ListPreferencesSO->Count()) return false;
  int sum = 0;
  for (int i = 0; i < APrefNo; ++i) sum += UnitsOf(_ListPreferencesSO->Items(i));
  return sum > fNoUnits;
}

bool TStudentSO::IfExcessUnits() const {
  int sum = 0;
  for (const TPreferenceSO* p : *_ListPreferencesSO) {
    const int before = sum;
    sum += UnitsOf(p);
    if (before < fNoUnits && sum > fNoUnits) return true;
  }
  return false;
}

bool TStudentSO::IfReservesPreferences() const {
  int sum = 0;
  for (const TPreferenceSO* p : *_ListPreferencesSO)
    if ((sum += UnitsOf(p)) > fNoUnits) return true;
  return false;
}

bool TStudentSO::IfReservesdNeeded() const {
  int sum = 0;
  for (const TPreferenceSO* p : *_ListPreferencesSO)
    if ((sum += UnitsOf(p)) > fNoUnits && p->fClassSO) return true;
  return false;
}

bool TStudentSO::IncludedTypeOf(int aTypeOf) {
  if (!GetIncluded()) return false;
  switch (aTypeOf) {
    case 0: return true;
    case 1: return GetNoUnitsAssigned() < fNoUnits;
    case 2: return GetNoUnitsAssigned() > fNoUnits;
    case 3: return IfReservesdNeeded();
    default: return false;
  }
}

// ---- prerequisites

bool TStudentSO::IfPrerequisiteOptnSbCodeAssigned(const QString& AOptnSbCode, bool ACurrentFile) const {
  for (const TOptionSbPrereq* p : *_ListPrerequisiteOptions)
    if (p->Code() == AOptnSbCode) return true;
  if (!ACurrentFile || !OptionSbSOList) return false;
  const auto* sub = static_cast<const TOptionSbSO*>(OptionSbSOList->ObjectFromCode(AOptnSbCode));
  return sub && IfOptionSbNominated(sub, false);
}

bool TStudentSO::PrerequisiteMet(const TOptionSbPrereq* p) const {
  return IfPrerequisiteOptnSbCodeAssigned(p->Code(), p->fOptionSb ? true : p->IfCurrentFile());
}

bool TStudentSO::IfOptionSbPrerequisites(const TOptionSbSO* AOptnSb) const {
  if (!AOptnSb || PrefNoFromOptionSb(AOptnSb) == 0) return true;
  const TRefList<TOptionSbPrereq>& list = AOptnSb->ListPrerequisites();
  const auto met = [&](int i) { return PrerequisiteMet(list.Items(i)); };
  const int type = AOptnSb->GetPrereqTypeOf();
  switch (list.Count()) {
    case 0: return true;
    case 1: return met(0);
    case 2:
      if (type == 1) return met(0) && met(1);
      if (type == 2) return met(0) || met(1);
      return true;
    case 3:
      switch (type) {
        case 1: return met(0) && met(1) && met(2);
        case 2: return met(0) || met(1) || met(2);
        case 3: return (met(0) && met(1)) || met(2);
        case 4: return (met(0) || met(1)) && met(2);
        default: return true;
      }
    default: return true;
  }
}

QString TStudentSO::PrerequisitesForOptionSb(const TOptionSbSO* AOptnSb, bool AShowFilename) const {
  if (!AOptnSb) return QString();
  QStringList n;
  for (const TOptionSbPrereq* p : AOptnSb->ListPrerequisites()) {
    const QString text = AShowFilename ? p->NameListFormatAndFile() : p->NameListFormat();
    n << (IfPrerequisiteOptnSbCodeAssigned(p->Code(), p->IfCurrentFile()) ? text : "*" + text);
  }
  return PrerequisitesCombined(n, AOptnSb->GetPrereqTypeOf());
}

// ---- the student list

void TStudentSOList::Notify(TBaseName* Item, TListNotification Action) {
  TBaseNameList::Notify(Item, Action);
  ResetNominations();
}

bool TStudentSOList::IfSetNameUsed(TSetType ASetType, const QString& ASetName) const {
  for (const TBaseName* item : *this) {
    const auto* student = static_cast<const TStudentSO*>(item);
    const TStudentSet* set = student->SetFromSetType(ASetType);
    if (set && TStudentSet::NameOf(set) == ASetName) return true;
  }
  return false;
}

void TStudentSOList::UpdateNames() {
  for (TBaseName* item : *this) static_cast<TStudentSO*>(item)->ResetName();
}

int TStudentSOList::MaxNoPreferences(bool AAllStudents) const {
  int most = 0;
  for (const TBaseName* item : *this)
    if (AAllStudents || item->GetIncluded())
      most = qMax(most, static_cast<const TStudentSO*>(item)->ListPreferencesSO().Count());
  return most;
}

bool TStudentSOList::IfCodeAutoGenerated() const {
  for (int i = 0; i < Count(); ++i)
    if (Student(i)->TStudentTT::IfCodeAutoGenerated()) return true;
  return false;
}

int TStudentSOList::NumberFromListName(const QString& value, int ANameFormat) const {
  for (int i = 0; i < Count(); ++i)
    if (Str::SameTextLocale(Student(i)->NameFormat(ANameFormat), value)) return i + 1;
  return 0;
}

TStudentSO* TStudentSOList::ObjectFromNameFull(const QString& value) const {
  for (int i = 0; i < Count(); ++i)
    if (Str::SameTextAscii(Student(i)->NameFull(), value)) return Student(i);
  return nullptr;
}

TStudentSO* TStudentSOList::ObjectFromNames(const QString& AFirstName, const QString& AMiddleName,
                                            const QString& AFamilyName) const {
  for (int i = 0; i < Count(); ++i) {
    TStudentSO* s = Student(i);
    if (Str::SameTextAscii(s->GetFamilyName(), AFamilyName) && Str::SameTextAscii(s->GetFirstName(), AFirstName) &&
        (AMiddleName.isEmpty() || Str::SameTextAscii(s->GetMiddleName(), AMiddleName)))
      return s;
  }
  return nullptr;
}

void TStudentSOList::ClearTTClasses() {
  for (int i = 0; i < Count(); ++i) {
    TStudentSO* student = Student(i);
    for (TRefList<TClassTD>* list : {&student->_ListClassesE, &student->_ListClassesS, &student->_ListClassesB,
                                     &student->_ListClassesO, &student->_ListClassesC})
      list->Clear();
    student->DiscardListClasses();
    student->SetListClassesO();
  }
}

void TStudentSOList::FillComboboxWithStudentNames(QComboBox* cb, int ANameFormat) const {
  if (!cb) return;
  cb->clear();
  for (int i = 0; i < Count(); ++i)
    if (Student(i)->fIncluded) cb->addItem(Student(i)->NameFormat(ANameFormat));
}

void TStudentSOList::FillComboboxWithStudentNamesAssign(QComboBox* cb, int ANameFormat) const {
  if (!cb) return;
  cb->clear();
  const int kind = RegS ? RegS->fInteractiveStudentSelect : 0;
  for (int i = 0; i < Count(); ++i)
    if (Student(i)->IncludedTypeOf(kind)) cb->addItem(Student(i)->NameFormat(ANameFormat));
}

void TStudentSOList::FillListBoxesWithStudentNames(QListWidget* lbSrc, QListWidget* lbDst, int ANameFormat) const {
  if (!lbSrc || !lbDst) return;
  lbSrc->clear();
  lbDst->clear();
  for (int i = 0; i < Count(); ++i)
    (Student(i)->fIncluded ? lbDst : lbSrc)->addItem(Student(i)->NameFormat(ANameFormat));
}

void TStudentSOList::SetIncludedFromListBox(const QListWidget* lb, int ANameFormat) {
  if (!lb || lb->count() == 0) return;
  QStringList names;
  for (int i = 0; i < lb->count(); ++i) names << lb->item(i)->text();
  for (int i = 0; i < Count(); ++i) Student(i)->fIncluded = names.contains(Student(i)->NameFormat(ANameFormat));
}

void TStudentSOList::ChangeSetSL(const QStringList& sl, const QString& ASetName) {
  const TSetType type = SetTypeFromTask();
  const TStudentSetList* sets = StudentSetListFromTask();
  TStudentSet* set = sets ? sets->ObjFromName(ASetName) : nullptr;
  for (int i = 0; i < Count(); ++i)
    if (sl.contains(Student(i)->NameFull())) PutIntoSet(Student(i), type, set);
}

void TStudentSOList::ChangeSet(const QString& AStudentName, const QString& ASetName) {
  ChangeSetSL({AStudentName}, ASetName);
}

void TStudentSOList::SetIncludedFromNameFull(const QStringList& Strings) {
  if (Strings.isEmpty()) return;
  for (int i = 0; i < Count(); ++i) Student(i)->fIncluded = Strings.contains(Student(i)->NameFull());
}

void TStudentSOList::SetIncludedFromCode(const QStringList& Strings) {
  if (Strings.isEmpty()) return;
  for (int i = 0; i < Count(); ++i) Student(i)->fIncluded = Strings.contains(Student(i)->GetCode());
}

void TStudentSOList::DeleteOptnSb(const TOptionSbSO* AOptnSb) {
  for (TBaseName* item : *this)
    if (item->GetIncluded()) static_cast<TStudentSO*>(item)->DeleteOptionSb(AOptnSb);
}

void TStudentSOList::DeleteClass(TClassSO* AClass) {
  for (TBaseName* item : *this)
    if (item->GetIncluded()) static_cast<TStudentSO*>(item)->DeleteClassSO(AClass);
}

void TStudentSOList::DeleteClassAll(TClassSO* AClass) {
  for (TBaseName* item : *this) static_cast<TStudentSO*>(item)->DeleteClassSO(AClass);
}

void TStudentSOList::DeleteClassesAssigned() {
  for (TBaseName* item : *this) {
    auto* student = static_cast<TStudentSO*>(item);
    for (TPreferenceSO* p : student->Preferences())
      if (TClassSO* c = p->fClassSO) student->DeleteClassSO(c);
  }
}

void TStudentSOList::DeleteStudentInSet(TSetType ASetType, const QString& ASetName) {
  for (int i = Count() - 1; i >= 0; --i) {
    TStudentSO* student = Student(i);
    const TStudentSet* set = student->SetFromSetType(ASetType);
    if (set && TStudentSet::NameOf(set) == ASetName) DeleteStudentObjFromLists(student);
  }
}

bool TStudentSOList::IfSpareField(int ANumber) const {
  const TSetType type = ANumber == 1 ? stSpareField1 : ANumber == 2 ? stSpareField2 : stSpareField3;
  if (ANumber < 1 || ANumber > 3) return false;
  for (const TBaseName* item : *this)
    if (!TStudentSet::NameOf(static_cast<const TStudentSO*>(item)->SetFromSetType(type)).isEmpty()) return true;
  return false;
}

void TStudentSOList::ResetUnits() {
  for (TBaseName* item : *this) static_cast<TStudentSO*>(item)->ResetUnits();
}

void TStudentSOList::ClearListPrerequisiteOptionsAssigned() {
  for (TBaseName* item : *this) static_cast<TStudentSO*>(item)->ListPrerequisiteOptionsAssigned().Clear();
}
