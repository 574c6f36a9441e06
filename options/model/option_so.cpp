/*
 * Keeps three linked levels of records: options, their sub-grid options, and the option groups
 * under those. Making an option also makes its sub-grid options, and each of these makes its first
 * group, so one call fills three lists. The SO and TD modules have separate global lists, and
 * OptionSbList and OptionGrList choose between them. Names and order are derived downwards, so
 * after a change the sub-grid list has to be sorted and renamed before the group list. Counts that
 * are costly to find are cached, with -1 meaning that they must be worked out again.
 */
#include "options/model/option_so.h"

#include <QFileInfo>
#include <algorithm>
#include <QListWidget>

#include "core/project.h"
#include "core/reg_core.h"
#include "core/str_helpers.h"
#include "core/text_utils.h"
#include "core/the_number.h"
#include "options/model/class_so.h"
#include "options/model/indices_so.h"
#include "options/model/line_so.h"
#include "options/model/methods_so.h"
#include "options/model/misc_so.h"
#include "options/model/student_file_so.h"

TOptionRwSOList* OptionRwSOList = nullptr;
TOptionSbSOList* OptionSbSOList = nullptr;
TOptionGrSOList* OptionGrSOList = nullptr;
TOptionRwSOList* OptionRwTDList = nullptr;
TOptionSbSOList* OptionSbTDList = nullptr;
TOptionGrSOList* OptionGrTDList = nullptr;

namespace {

bool InSO() { return Project && Project->GetModule() == SO; }

int FileNoSubGrids() { return TMiscSO::NoSubGridsOf(MiscS()); }

// The bare name without its folder, the form in which prerequisites are compared with the open
// file.
QString OpenFileName() { return Project ? QFileInfo(Project->GetFileSO()).fileName() : QString(); }

// Order numbers start at 1 and anything outside the list gives null. The cast is unchecked, so T
// must be the type the list really holds.
template <class T>
T* At(const TBaseNameList* list, int AOrderNo) {
  return list && AOrderNo >= 1 && AOrderNo <= list->Count() ? static_cast<T*>(list->Items(AOrderNo - 1)) : nullptr;
}

// Gives null outside the SO module. The cast is unchecked here too, so each caller must pair T
// with the right list number.
template <class T>
T* Current(TListNumber ANumber) {
  return InSO() && TheNumberList ? static_cast<T*>(TheNumberList->GetTheObject(ANumber)) : nullptr;
}

int NoClassesOfOptionGr(const TOptionGrSO* AGroup) {
  int n = 0;
  if (ClassSOList)
    for (const TBaseName* item : *ClassSOList)
      if (static_cast<const TClassSO*>(item)->GetOptionGr() == AGroup) ++n;
  return n;
}

// The gap brings the opening bracket with it: "Maths", 2 units and the gap "  (" give "Maths
// (2)".
QString WithUnits(const QString& text, int units, const char* gap, bool show) {
  return show ? text + gap + QString::number(units) + ")" : text;
}

}  // namespace

TOptionRwSO* OptionRwObj(int AOrderNo) { return At<TOptionRwSO>(OptionRwSOList, AOrderNo); }
TOptionSbSO* OptionSbObj(int AOrderNo) { return At<TOptionSbSO>(OptionSbSOList, AOrderNo); }
TOptionGrSO* OptionGrObj(int AOrderNo) { return At<TOptionGrSO>(OptionGrSOList, AOrderNo); }
TOptionRwSO* TheOptionRwObj() { return Current<TOptionRwSO>(lnOptionRwSO); }
TOptionSbSO* TheOptionSbObj() { return Current<TOptionSbSO>(lnOptionSbSO); }
TOptionGrSO* TheOptionGrObj() { return Current<TOptionGrSO>(lnOptionGrSO); }
// Everything but the SO module, including no project at all, gets the TD list.
TOptionSbSOList* OptionSbList() { return InSO() ? OptionSbSOList : OptionSbTDList; }
// Only the TD module gets the TD list; otherwise the SO list is given.
TOptionGrSOList* OptionGrList() {
  return Project && Project->GetModule() == TD ? OptionGrTDList : OptionGrSOList;
}

// ---- options

TOptionRwSO::TOptionRwSO(const QString& aName, const QString& ACode, const QString& ABOSCode,
                         const QString& AGender, const QString& AGuid, const QString& ASpareField, int ANoSubGrids,
                         int ANoUnits, int AMaxClassSize, int AOrderNo, bool ACorrespondingLines,
                         bool ASameStudents)
    : TBaseName(aName, ACode, AGuid, AOrderNo) {
  // A negative number, or one above the file's own, becomes 1 and not the nearest limit: with 4
  // sub-grids in the file, asking for 5 gives 1. Zero is kept and makes no sub-grid options.
  fNoSubGrids = ANoSubGrids < 0 || ANoSubGrids > FileNoSubGrids() ? 1 : ANoSubGrids;
  fBOSCode = ABOSCode;
  // Only the first letter is kept; GetGender later turns whatever is not M or F into B.
  fGender = GenderValue(AGender).left(1);
  fNoUnits = ANoUnits;
  fCorrespondingLines = ACorrespondingLines;
  fSameStudents = ASameStudents;
  fMaxClassSize = AMaxClassSize;
  fSpareField = ASpareField;
  TOptionSbSOList* subs = OptionSbList();
  if (!subs) return;
  // Relies on the first prerequisite file being that of the open options file. Each new sub-grid
  // option gets an entry there.
  TPrerequisiteFile* own = InSO() && PrerequisiteFileList ? PrerequisiteFileList->First() : nullptr;
  for (int k = 1; k <= fNoSubGrids; ++k) {
    // The new record names itself from this option's fNoSubGrids, so that field must be set before
    // the loop.
    TOptionSbSO* sub = subs->AddToList(this, k);
    if (own && sub)
      own->ListOptionSbPrereq().Add(new TOptionSbPrereq(sub, QString(), QString(), QString(), OpenFileName()));
  }
}

// Corrects the stored field as well as the result, although the method is const, so later reads
// find a valid letter.
QString TOptionRwSO::GetGender() const {
  if (fGender != "M" && fGender != "F") fGender = QStringLiteral("B");
  return fGender;
}

void TOptionRwSO::SetGender(const QString& Value) {
  if (Value != fGender) fGender = Value;
}

// Negative values become 0 before the comparison, so passing -3 to an option with 0 units changes
// nothing and causes no reset of the student list.
void TOptionRwSO::SetNoUnits(int Value) {
  if (Value < 0) Value = 0;
  if (Value == fNoUnits) return;
  fNoUnits = Value;
  TOptionSbStudentsSO::SetResetOf(OptionSbStudentListSO, true);
}

// Ignored unless the option has more than one sub-grid. SetNoSubGrids clears both flags when the
// number drops to 1.
void TOptionRwSO::SetCorrespondingLines(bool Value) {
  if (fNoSubGrids > 1) fCorrespondingLines = Value;
}

void TOptionRwSO::SetSameStudents(bool Value) {
  if (fNoSubGrids > 1) fSameStudents = Value;
}

QString TOptionRwSO::NameListFormat() const { return NameFormat(GetNameFormat(lfOptionSO)); }

QString TOptionRwSO::GenderStr() const {
  const QString g = GetGender();
  return g == "M" ? QStringLiteral("Male") : g == "F" ? QStringLiteral("Female") : QStringLiteral("Both");
}

// Compares first letters only, with regard to case. An empty value suits every option, and an
// option for both takes every student.
bool TOptionRwSO::StudentGenderCompatible(const QString& value) const {
  const QString g = GetGender();
  return g == "B" || value.isEmpty() || value.at(0) == g.at(0);
}

// Growing adds sub-grid options that copy the lessons and lines of an existing one; shrinking
// deletes those numbered above Value together with their groups. A number above the file's own is
// ignored.
void TOptionRwSO::SetNoSubGrids(int Value) {
  if (Value == fNoSubGrids || Value > FileNoSubGrids()) return;
  if (Value < 0) Value = 1;
  // Checked again because a negative Value has just become 1, which may be the number the option
  // already has.
  if (Value == fNoSubGrids) return;
  if (Value == 1) fCorrespondingLines = fSameStudents = false;
  TOptionSbSOList* subs = OptionSbList();
  if (Value > fNoSubGrids) {
    // The last of this option's sub-grid options in the list supplies the numbers; 1 and 1 serve
    // if there is none.
    int lessons = 1, lines = 1;
    if (subs)
      for (const TBaseName* item : *subs) {
        const auto* sub = static_cast<const TOptionSbSO*>(item);
        if (sub->fOptionRw == this) lessons = sub->fNoLessons, lines = sub->fNoLines;
      }
    const int old = fNoSubGrids;
    // Set before the new records are made, since they add the " S" suffix only when the count is
    // above 1. Going from 1 to 3 makes S2 and S3; the names of records already there are left to
    // UpdateNames.
    fNoSubGrids = Value;
    if (subs) {
      for (int k = old + 1; k <= Value; ++k) {
        TOptionSbSO* sub = subs->AddToList(this, k);
        sub->fNoLessons = lessons;
        sub->fNoLines = lines;
      }
      // Sorted before the groups below, whose order is taken from the order numbers of their
      // sub-grid options.
      subs->SortUpdate();
    }
    if (TOptionGrSOList* groups = OptionGrList()) groups->SortUpdate();
    return;
  }
  // Groups go before the sub-grid options because each group is matched through its fOptionSb
  // pointer, which must still be valid. Running backwards keeps the lower indexes steady while
  // entries are removed.
  if (OptionGrSOList)
    for (int i = OptionGrSOList->Count() - 1; i >= 0; --i) {
      TOptionGrSO* group = OptionGrSOList->OptionGr(i);
      if (!group) continue;  // the list shrank under the deletions
      const TOptionSbSO* sub = group->fOptionSb;
      if (sub && sub->fOptionRw == this && sub->fSubGridNo > Value) DeleteOptionGrObj(group);
    }
  if (OptionSbSOList)
    for (int i = OptionSbSOList->Count() - 1; i >= 0; --i) {
      TOptionSbSO* sub = OptionSbSOList->OptionSb(i);
      if (sub && sub->fOptionRw == this && sub->fSubGridNo > Value) DeleteOptionSbObj(sub);
    }
  fNoSubGrids = Value;
}

bool AddOptionRwSO(const QString& aName, const QString& ACode, const QString& ABOSCode, const QString& AGender,
                   const QString& AGuid, const QString& ASpareField, int ANoSubGrids, int ANoUnits,
                   int AMaxClassSize, int AOrderNo, bool ACorrespondingLines, bool ASameStudents) {
  if (aName.isEmpty() || ACode.isEmpty() || !OptionRwSOList) return false;
  // Raised first, because the constructor replaces a number above the file's limit with 1: in a
  // file with 2 sub-grids, an option asking for 4 would end up with one.
  if (MiscSO && ANoSubGrids > MiscSO->GetNoSubGrids()) MiscSO->SetNoSubgrids(ANoSubGrids);
  // The constructor runs before Add, so the sub-grid options and their groups are in their lists
  // before the option is in this one.
  OptionRwSOList->Add(new TOptionRwSO(aName, ACode, ABOSCode, AGender, AGuid, ASpareField, ANoSubGrids, ANoUnits,
                                      AMaxClassSize, AOrderNo, ACorrespondingLines, ASameStudents));
  return true;
}

bool TOptionRwSOList::IfSpareField() const {
  for (const TBaseName* item : *this)
    if (!static_cast<const TOptionRwSO*>(item)->fSpareField.isEmpty()) return true;
  return false;
}

bool TOptionRwSOList::CorrespondingLinesInconsistentWithAutoCreate() const {
  if (FileNoSubGrids() < 2) return false;
  for (const TBaseName* item : *this) {
    const auto* option = static_cast<const TOptionRwSO*>(item);
    // Options that keep the same students but not corresponding lines are the ones that conflict.
    // With fewer than two sub-grids the question does not arise.
    if (option->GetSameStudents() && !option->GetCorrespondingLines()) return true;
  }
  return false;
}

// ---- prerequisites

TOptionSbPrereq::TOptionSbPrereq(TOptionSbSO* AOptionSb, const QString& AOptionName, const QString& AOptionCode,
                                 const QString& AGuid, const QString& AFileName)
    : fOptionSb(AOptionSb), fFileName(AFileName) {
  // With a known option the passed name, code and GUID are ignored in favour of its own. These
  // copies are the fallback for entries that have no option object.
  if (AOptionSb) {
    fName = AOptionSb->GetName();
    fCode = AOptionSb->GetCode();
    fGuid = AOptionSb->GetGuid();
  } else {
    fName = AOptionName;
    fCode = AOptionCode;
    fGuid = AGuid;
  }
}

// Reads the linked option each time, so a renamed option shows its new name here.
QString TOptionSbPrereq::Name() const { return fOptionSb ? fOptionSb->GetName() : fName; }
QString TOptionSbPrereq::Code() const { return fOptionSb ? fOptionSb->GetCode() : fCode; }

// File names are compared without regard to case.
bool TOptionSbPrereq::IfCurrentFile() const {
  const QString open = Project ? QFileInfo(Project->GetFileSO()).fileName() : QString();
  return fFileName.compare(open, Qt::CaseInsensitive) == 0;
}

QString TOptionSbPrereq::NameListFormat() const {
  if (fOptionSb) return fOptionSb->NameListFormat();
  // For "Maths" with code "MA", format 0 gives "MA", 1 gives "Maths" and 2 gives "Maths / MA". A
  // missing name falls back to the code, and a name equal to the code is shown once.
  switch (GetNameFormat(lfOptionSO)) {
    case 0: return fCode;
    case 1: return fName.isEmpty() ? fCode : fName;
    case 2: return fName.isEmpty() ? fCode : fName == fCode ? fName : fName + " / " + fCode;
    default: return QString();
  }
}

QString TOptionSbPrereq::NameListFormatAndFile() const {
  const QString text = NameListFormat();
  // The file name is added only for a prerequisite from another file, as in "Maths (other.sof9)".
  return !fFileName.isEmpty() && !IfCurrentFile() ? text + " (" + fFileName + ")" : text;
}

// ---- sub-grid options

TOptionSbSO::TOptionSbSO(TOptionRwSO* AOptnRw, int ASubGridNo, int AOrderNo)
    : TBaseName(NameSuffix(AOptnRw, ASubGridNo), CodeSuffix(AOptnRw, ASubGridNo), QString(), AOrderNo),
      fSubGridNo(ASubGridNo),
      fOptionRw(AOptnRw),
      _ListPrerequisites(std::make_unique<TRefList<TOptionSbPrereq>>()),
      _ListSubGridContraints(std::make_unique<TOwnedList<TSubGridContraintSO>>()) {
  // Runs in the body because the group takes its name from this record's name and code, which the
  // base class has set by then. Lesson 1 is the group that a sub-grid option starts with.
  if (TOptionGrSOList* groups = OptionGrList()) groups->AddToList(this, 1);
  if (InSO()) {
    // The handlers look up the global list when they run instead of holding a pointer, so they do
    // nothing once it is null.
    _ListPrerequisites->OnChange = [](TOptionSbPrereq*, TListNotification) {
      if (OptionSbSOList) OptionSbSOList->SetChanged(true);
    };
    _ListSubGridContraints->OnChange = [](TSubGridContraintSO*, TListNotification) {
      if (OptionSbSOList) OptionSbSOList->SetChanged(true);
    };
  }
}

TOptionSbSO::~TOptionSbSO() = default;

// With two sub-grids, "Maths" gives "Maths S1" and "Maths S2"; with one it stays "Maths". The
// count is read at the time of the call, so stored names need UpdateNames after it changes.
QString TOptionSbSO::NameSuffix(const TOptionRwSO* AOptnRw, int ASubGridNo) {
  const QString name = TBaseName::NameOf(AOptnRw);
  return TOptionRwSO::NoSubGridsOf(AOptnRw) > 1 ? name + " S" + QString::number(ASubGridNo) : name;
}

QString TOptionSbSO::CodeSuffix(const TOptionRwSO* AOptnRw, int ASubGridNo) {
  const QString code = TBaseName::CodeOf(AOptnRw);
  return TOptionRwSO::NoSubGridsOf(AOptnRw) > 1 ? code + " S" + QString::number(ASubGridNo) : code;
}

// Worked out on first use and then kept. TOptionGrSO::SetNoLinesOnGrid puts this count and the
// class count back to -1.
int TOptionSbSO::GetNoLinesOnGrid() {
  if (fNoLinesOnGrid == -1) fNoLinesOnGrid = NoLinesOptionSbOnGrid(this);
  return fNoLinesOnGrid;
}

int TOptionSbSO::GetNoClassesOnGrid() {
  if (fNoClassesOnGrid == -1) fNoClassesOnGrid = NoClassesOptionSbOnGrid(this);
  return fNoClassesOnGrid;
}

// Each new group made for this option sets the cached value back to -1.
int TOptionSbSO::GetNoDividedClasses() {
  if (fNoDividedClasses == -1) fNoDividedClasses = NoDividedClassesOptionSb(this);
  return fNoDividedClasses;
}

int TOptionSbSO::GetNoTeachers() {
  // Until a number has been stored, the lessons stand in for the teachers, and that number is then
  // kept.
  if (fNoTeachers == -1) fNoTeachers = fNoLessons;
  return fNoTeachers;
}

QString TOptionSbSO::NameListFormat() const { return NameFormat(GetNameFormat(lfOptionSO)); }

QString TOptionSbSO::NameListFormatAndUnits() const {
  const int units = TOptionRwSO::NoUnitsOf(fOptionRw);
  return WithUnits(NameListFormat(), units, "  (", units > 1);
}

QString TOptionSbSO::GridName() const {
  const QString text = RegCore && RegCore->fNameCodeFixedCol2 ? NameFormatFull() : NameListFormat();
  const int units = TOptionRwSO::NoUnitsOf(fOptionRw);
  return WithUnits(text, units, "  (", units > 1);
}

int TOptionSbSO::NoNominations(bool IncludeReserves, bool AllStudents) const {
  return OptionSbStudentListSO ? OptionSbStudentListSO->NoNominations(this, IncludeReserves, AllStudents) : 0;
}

int TOptionSbSO::NoNominationsPrefNo(int APrefNo, bool IncludeReserves) const {
  // Also guards the next line: NoNominations gives 0 when there is no student list, so the pointer
  // used below cannot be null.
  if (NoNominations(IncludeReserves, true) == 0) return 0;
  return OptionSbStudentListSO->NoNominationsAtPrefNoStudentsIncluded(this, APrefNo, IncludeReserves);
}

// The most lines the option could use in one sub-grid: with 3 lines there and 5 wanted, 3. A
// sub-grid number outside the file's range gives 0, and in a file with a single sub-grid the
// option's own number stands.
int TOptionSbSO::MaxTimesOnAvailable(int ASubGridNo) const {
  const int subGrids = FileNoSubGrids();
  if (ASubGridNo < 1 || ASubGridNo > subGrids) return 0;
  if (subGrids == 1) return fNoLines;
  return qMin(SubGridLineCount(ASubGridNo), fNoLines);
}

// Null means that no limits were set for this sub-grid, and callers then work out the defaults.
TSubGridContraintSO* TOptionSbSO::SubGridContraintsObject(int ASubGridNo) const {
  for (TSubGridContraintSO* c : *_ListSubGridContraints)
    if (c->fSubGridNo == ASubGridNo) return c;
  return nullptr;
}

int TOptionSbSO::MaxTimesOn(int ASubGridNo) const {
  if (const TSubGridContraintSO* c = SubGridContraintsObject(ASubGridNo)) return c->fMaxTimesOn;
  return MaxTimesOnAvailable(ASubGridNo);
}

// A set limit wins; otherwise this is what cannot be placed elsewhere. For 5 lines over sub-grids
// of 3 and 4, the first needs at least 5 - 4 = 1 and the second 5 - 3 = 2.
int TOptionSbSO::MinTimesOn(int ASubGridNo) const {
  if (const TSubGridContraintSO* c = SubGridContraintsObject(ASubGridNo)) return c->fMinTimesOn;
  const int subGrids = FileNoSubGrids();
  if (subGrids < 2) return 0;
  int elsewhere = 0;
  for (int k = 1; k <= subGrids; ++k)
    if (k != ASubGridNo) elsewhere += MaxTimesOnAvailable(k);
  return elsewhere >= fNoLines ? 0 : fNoLines - elsewhere;
}

void TOptionSbSO::SetMinTimesOn(int ASubGridNo, int value) {
  TSubGridContraintSO* c = SubGridContraintsObject(ASubGridNo);
  if (!c) {
    // The record starts from 0 and the available maximum. Once it exists, both limits are read
    // from it and no longer worked out.
    c = new TSubGridContraintSO(ASubGridNo, 0, MaxTimesOnAvailable(ASubGridNo));
    _ListSubGridContraints->Add(c);
  }
  c->fMinTimesOn = value;
  // Keeps the minimum from passing the maximum: setting 4 where the maximum is 3 raises that to 4.
  if (value >= c->fMaxTimesOn) c->fMaxTimesOn = value;
}

void TOptionSbSO::SetMaxTimesOn(int ASubGridNo, int value) {
  TSubGridContraintSO* c = SubGridContraintsObject(ASubGridNo);
  if (!c) {
    c = new TSubGridContraintSO(ASubGridNo, 0, MaxTimesOnAvailable(ASubGridNo));
    _ListSubGridContraints->Add(c);
  }
  c->fMaxTimesOn = value;
  // The reverse of SetMinTimesOn: a maximum of 1 set over a minimum of 2 lowers the minimum to 1.
  if (value < c->fMinTimesOn) c->fMinTimesOn = value;
}

QString TOptionSbSO::ListLineJoinsStr() const {
  QStringList names;
  for (int number : _ListLineJoins) {
    const TLineSO* line = LineObjectFromOrderNo(number);
    // The first number without a line ends the text.
    if (!line) break;
    names << line->NameListFormat();
  }
  return names.join(", ");
}

QString TOptionSbSO::ListLineRestrictionsStr() const {
  QStringList names;
  for (int number : _ListLineRestrictions) {
    const TLineSO* line = LineObjectFromOrderNo(number);
    // A number without a line is shown as the number itself, so no restriction drops out of the
    // text.
    names << (line ? line->NameListFormat() : QString::number(number));
  }
  return names.join(", ");
}

namespace {

// Comma-separated items; an item may be quoted, a doubled quote standing for one.
QStringList CommaItems(const QString& text) {
  // For example, a,"b,c","d""e" gives three items: a, then b,c and then d"e.
  QStringList items;
  QString item;
  bool quoted = false;
  for (int i = 0; i < text.size(); ++i) {
    const QChar c = text.at(i);
    if (quoted) {
      // The doubled quote must be tested before the single one, or its first half would end the
      // quoted part.
      if (c == '"' && i + 1 < text.size() && text.at(i + 1) == '"') {
        item += c;
        ++i;
      } else if (c == '"') {
        quoted = false;
      } else {
        item += c;
      }
    } else if (c == '"') {
      quoted = true;
    } else if (c == ',') {
      items << item;
      item.clear();
    } else {
      item += c;
    }
  }
  // The last item has no comma after it, so it is added here. Empty text gives no items, while
  // "a," gives "a" and an empty one.
  if (!item.isEmpty() || !items.isEmpty()) items << item;
  return items;
}

// GUIDs that match no line are left out, so the result can be shorter than the text. The lines
// must therefore be loaded before these lists are read.
QList<int> LineNumbersOfGuids(const QString& linesList) {
  QList<int> numbers;
  for (const QString& guid : CommaItems(linesList))
    if (const TLineSO* line = LineObjectFromKey(guid.trimmed())) numbers << line->GetOrderNo();
  return numbers;
}

}  // namespace

// Replaces the numbers without marking the list as changed, unlike SetListLineJoins; the
// restrictions below work the same way.
void TOptionSbSO::SetLineJoinsWithStr(const QString& linesList) { _ListLineJoins = LineNumbersOfGuids(linesList); }
void TOptionSbSO::SetLineRestrictionsWithStr(const QString& linesList) {
  _ListLineRestrictions = LineNumbersOfGuids(linesList);
}

void TOptionSbSO::NotifyOwnerList() {
  if (InSO() && OptionSbSOList) OptionSbSOList->SetChanged(true);
}

void TOptionSbSO::SetListLineJoins(const QList<int>& lines) {
  // Given both ends of each list, std::equal also compares the lengths. The same numbers in
  // another order count as a change.
  if (std::equal(lines.begin(), lines.end(), _ListLineJoins.begin(), _ListLineJoins.end())) return;
  _ListLineJoins = lines;
  NotifyOwnerList();
}

void TOptionSbSO::SetListLineRestrictions(const QList<int>& lines) {
  if (std::equal(lines.begin(), lines.end(), _ListLineRestrictions.begin(), _ListLineRestrictions.end())) return;
  _ListLineRestrictions = lines;
  NotifyOwnerList();
}

// Prerequisite numbers start at 1.
TOptionSbPrereq* TOptionSbSO::Prerequisite(int APrereqNo) const { return _ListPrerequisites->Items(APrereqNo - 1); }

bool TOptionSbSO::IfOptionAPrerequisite(const TOptionSbSO* AOptnSb) const {
  // The null check on AOptnSb matters because entries without an option object hold a null
  // fOptionSb, which a null argument would otherwise match.
  for (const TOptionSbPrereq* p : *_ListPrerequisites)
    if (AOptnSb && p->fOptionSb == AOptnSb) return true;
  return false;
}

// A match clears the whole set of prerequisites, not just the one entry; false means that nothing
// was changed.
bool TOptionSbSO::DeletePrerequisite(const TOptionSbSO* AOptnSb) {
  if (!IfOptionAPrerequisite(AOptnSb)) return false;
  _ListPrerequisites->Clear();
  return true;
}

// Types 1 and 2 join two or three names with "and" or "or"; 3 and 4 mix them and need three, so
// type 4 gives "(A or B) and C". A single name ignores the type, and other combinations give empty
// text.
QString PrerequisitesCombined(const QStringList& n, int ATypeOf) {
  switch (n.size()) {
    case 1: return n[0];
    case 2:
      if (ATypeOf == 1) return n[0] + " and " + n[1];
      if (ATypeOf == 2) return n[0] + " or " + n[1];
      return QString();
    case 3:
      switch (ATypeOf) {
        case 1: return n[0] + " and " + n[1] + " and " + n[2];
        case 2: return n[0] + " or " + n[1] + " or " + n[2];
        case 3: return "(" + n[0] + " and " + n[1] + ") or " + n[2];
        case 4: return "(" + n[0] + " or " + n[1] + ") and " + n[2];
        default: return QString();
      }
    default: return QString();
  }
}

QString TOptionSbSO::PrerequisitesNameFormat(bool AShowFileName) const {
  QStringList n;
  for (const TOptionSbPrereq* p : *_ListPrerequisites)
    n << (AShowFileName ? p->NameListFormatAndFile() : p->NameListFormat());
  return PrerequisitesCombined(n, fPrereqTypeOf);
}

// ---- sub-grid option list

void TOptionSbSOList::Notify(TBaseName* Item, TListNotification Action) {
  TBaseNameList::Notify(Item, Action);
  // A change in the sub-grid options also flags the student list for a reset.
  TOptionSbStudentsSO::SetResetOf(OptionSbStudentListSO, true);
}

TOptionSbSO* TOptionSbSOList::AddToList(TOptionRwSO* AOptnRw, int ASubGridNo) {
  // The order number is the place the record is about to take. Its constructor adds the first
  // group before the record itself joins this list.
  auto* sub = new TOptionSbSO(AOptnRw, ASubGridNo, Count() + 1);
  Add(sub);
  return sub;
}

void TOptionSbSOList::AddPrerequisite(const QString& AOptionSbGuid, const QString& AOptionCode,
                                      const QString& /*AOptnRwCode*/, const QString& AGuid, int ATypeOf,
                                      const QString& AOptionSbPrereqCode1, const QString& AOptionSbPrereqCode2,
                                      const QString& AOptionSbPrereqCode3, const QString& AFileName1,
                                      const QString& AFileName2, const QString& AFileName3) {
  // The GUID is used only when no code is given; a code that is not found does not fall back to
  // it.
  auto* sub = static_cast<TOptionSbSO*>(!AOptionCode.isEmpty() ? ObjectFromCode(AOptionCode)
                                                                : ObjectFromGuid(AOptionSbGuid));
  if (!sub || !PrerequisiteFileList) return;
  const QString open = OpenFileName();
  const std::pair<const QString&, const QString&> pairs[] = {
      {AOptionSbPrereqCode1, AFileName1}, {AOptionSbPrereqCode2, AFileName2}, {AOptionSbPrereqCode3, AFileName3}};
  for (const auto& [code, given] : pairs) {
    if (code.isEmpty()) continue;
    QString fileName = given;
    // A reference to the open file itself under its .sofx name is changed to .sof9, so "plan.sofx"
    // becomes "plan.sof9". The 5 is the length of the extension.
    if (fileName.endsWith(QLatin1String(".sofx"), Qt::CaseInsensitive) &&
        fileName.compare(open, Qt::CaseInsensitive) == 0)
      fileName = fileName.left(fileName.size() - 5) + ".sof9";
    fileName = PrereqFileNameV9(fileName);
    // The file's record is made on the first mention of it and found again on later ones.
    TPrerequisiteFile* file = PrerequisiteFileList->PrerequisiteFileObjFromFilename(fileName);
    if (!file) {
      file = new TPrerequisiteFile(fileName);
      PrerequisiteFileList->Add(file);
    }
    TOptionSbPrereq* entry = file->OptionSbPrereqFromOptionCodeAndFileName(code, fileName);
    // An entry already known for this code and file is reused, so several options can refer to the
    // same record. New entries go into the file's list, and the option's own list then refers to
    // them.
    if (!entry) {
      auto* own = static_cast<TOptionSbSO*>(ObjectFromCode(code));
      entry = new TOptionSbPrereq(own, QString(), code, QString(), fileName);
      file->ListOptionSbPrereq().Add(entry);
    }
    sub->ListPrerequisites().Add(entry);
  }
  sub->fPrereqGuid = AGuid;
  sub->SetPrereqTypeOf(quint8(ATypeOf));
}

TOptionSbSO* TOptionSbSOList::OptnSbObjFromOptnRwCodeAndSubGridNo(const QString& AOptnRwCode, int ASubGridNo) const {
  for (TBaseName* item : *this) {
    auto* sub = static_cast<TOptionSbSO*>(item);
    // Compares the code of the parent option, because the sub-grid option's own code may carry a
    // suffix such as " S2".
    if (sub->fSubGridNo == ASubGridNo && TBaseName::CodeOf(sub->fOptionRw) == AOptnRwCode) return sub;
  }
  return nullptr;
}

TOptionSbSO* TOptionSbSOList::OptnSbObjFromOptnRwCodeIgnoreSubGridNo(const QString& AOptnRwCode) const {
  for (TBaseName* item : *this) {
    auto* sub = static_cast<TOptionSbSO*>(item);
    // The first match in list order wins, which after SortUpdate is the option's lowest sub-grid
    // number.
    if (TBaseName::CodeOf(sub->fOptionRw) == AOptnRwCode) return sub;
  }
  return nullptr;
}

// Orders by option and then by sub-grid: option 1 S1, option 1 S2, option 2 S1. The options' order
// numbers must be up to date first, and the group list should be sorted afterwards.
void TOptionSbSOList::SortUpdate() {
  Sort([](const TBaseName* a, const TBaseName* b) {
    const auto* x = static_cast<const TOptionSbSO*>(a);
    const auto* y = static_cast<const TOptionSbSO*>(b);
    const int ox = TBaseName::OrderNoOf(x->fOptionRw), oy = TBaseName::OrderNoOf(y->fOptionRw);
    return ox != oy ? ox < oy : x->fSubGridNo < y->fSubGridNo;
  });
  OrderNoUpdate();
}

// Needed after an option is renamed or its number of sub-grids changes. The group names are built
// from these, so TOptionGrSOList::UpdateNames comes after it.
void TOptionSbSOList::UpdateNames() {
  for (TBaseName* item : *this) {
    auto* sub = static_cast<TOptionSbSO*>(item);
    sub->SetName(TOptionSbSO::NameSuffix(sub->fOptionRw, sub->fSubGridNo));
    sub->SetCode(TOptionSbSO::CodeSuffix(sub->fOptionRw, sub->fSubGridNo));
  }
}

bool TOptionSbSOList::IfSubGridContraints() const {
  for (const TBaseName* item : *this)
    if (!static_cast<const TOptionSbSO*>(item)->ListSubGridContraints().IsEmpty()) return true;
  return false;
}

bool TOptionSbSOList::IfLinesExceedNoClasses() const {
  for (const TBaseName* item : *this) {
    const auto* sub = static_cast<const TOptionSbSO*>(item);
    if (sub->fNoLines > sub->fNoLessons) return true;
  }
  return false;
}

bool TOptionSbSOList::IfClassesInsufficientForNumberOfStudents(bool AIncludeReserves) const {
  if (!OptionSbSOList) return false;
  for (const TBaseName* item : *OptionSbSOList) {
    const auto* sub = static_cast<const TOptionSbSO*>(item);
    // With a maximum of 25 and 2 lessons, 50 nominations fit and 51 do not. A maximum of 0 sets no
    // limit, and options that are not included are passed over.
    const int max = TOptionRwSO::MaxClassSizeOf(sub->fOptionRw);
    if (sub->GetIncluded() && max > 0 && sub->NoNominations(AIncludeReserves, true) > max * sub->fNoLessons)
      return true;
  }
  return false;
}

// Either box may be null. The source box is only emptied; the other gets each non-empty spare
// field once, in order of first appearance.
void TOptionSbSOList::FillListBoxesWithSpareFields(QListWidget* lbSrc, QListWidget* lbDst) const {
  if (lbSrc) lbSrc->clear();
  if (!lbDst) return;
  lbDst->clear();
  QStringList seen;
  for (const TBaseName* item : *this) {
    const auto* sub = static_cast<const TOptionSbSO*>(item);
    const QString field = sub->fOptionRw ? sub->fOptionRw->fSpareField : QString();
    // Sub-grid options of the same option share its field, so repeats are normal here.
    if (field.isEmpty() || seen.contains(field)) continue;
    seen << field;
    lbDst->addItem(field);
  }
}

// ---- option groups

TOptionGrSO::TOptionGrSO(TOptionSbSO* AOptnSb, int ALessonNo)
    : TBaseName(NameSuffix(AOptnSb, ALessonNo), CodeSuffix(AOptnSb, ALessonNo), QString(),
                (OptionGrList() ? OptionGrList()->Count() : 0) + 1),
      fOptionSb(AOptnSb),
      fLessonNo(ALessonNo) {
  // One more group makes the cached number of divided classes out of date.
  if (AOptnSb) AOptnSb->fNoDividedClasses = -1;
}

// Lesson 1 gets no suffix, and lesson 2 of "Maths S1" becomes "Maths S1 C2".
QString TOptionGrSO::NameSuffix(const TOptionSbSO* AOptnSb, int ALessonNo) {
  const QString name = TBaseName::NameOf(AOptnSb);
  return ALessonNo > 1 ? name + " C" + QString::number(ALessonNo) : name;
}

QString TOptionGrSO::CodeSuffix(const TOptionSbSO* AOptnSb, int ALessonNo) {
  const QString code = TBaseName::CodeOf(AOptnSb);
  return ALessonNo > 1 ? code + " C" + QString::number(ALessonNo) : code;
}

int TOptionGrSO::GetNoLinesOnGrid() {
  // Counts the classes that belong to this group and keeps the result until it is set back to -1.
  if (fNoLinesOnGrid == -1) fNoLinesOnGrid = NoClassesOfOptionGr(this);
  return fNoLinesOnGrid;
}

void TOptionGrSO::SetNoLinesOnGrid(int value) {
  fNoLinesOnGrid = value;
  // The option's two grid totals depend on its groups, so both are worked out again on next use.
  if (fOptionSb) fOptionSb->fNoLinesOnGrid = fOptionSb->fNoClassesOnGrid = -1;
}

QString TOptionGrSO::NameListFormat() const { return NameFormat(GetNameFormat(lfOptionSO)); }

QString TOptionGrSO::GridName() const {
  const QString text = RegCore && RegCore->fNameCodeFixedCol2 ? NameFormatFull() : NameListFormat();
  const int units = TOptionRwSO::NoUnitsOf(TOptionSbSO::OptionRwOf(fOptionSb));
  // Units are shown for every number but 1, so 0 appears too, whereas a sub-grid option shows them
  // only above 1.
  return WithUnits(text, units, " (", units != 1);
}

TOptionGrSO* TOptionGrSOList::AddToList(TOptionSbSO* AOptnSb, int ALessonNo) {
  auto* group = new TOptionGrSO(AOptnSb, ALessonNo);
  Add(group);
  return group;
}

TOptionGrSO* TOptionGrSOList::AddOption(TOptionSbSO* AOptnSb) {
  if (!AOptnSb) return nullptr;
  // The next lesson number follows the present count, so two divided classes give lesson 3. It is
  // read before the new group's constructor resets that count.
  auto* group = new TOptionGrSO(AOptnSb, AOptnSb->GetNoDividedClasses() + 1);
  Add(group);
  SortUpdate();
  return group;
}

TOptionGrSO* TOptionGrSOList::InsertToList(TOptionSbSO* AOptnSb, int AOptionGrNo, int ALessonNo) {
  // AOptionGrNo is the place, from 1, of the option's first group. For place 5 and lesson 3 the
  // index is 4 + 2 = 6, the seventh entry.
  const int position = (AOptionGrNo - 1) + (ALessonNo - 1);
  if (position < 0) return nullptr;
  auto* group = new TOptionGrSO(AOptnSb, ALessonNo);
  // A position past the end appends. The list is renumbered but not sorted, so the caller's
  // numbers decide the place.
  if (position < Count())
    Insert(position, group);
  else
    Add(group);
  OrderNoUpdate();
  return group;
}

TOptionGrSO* TOptionGrSOList::OptnGrObjFromOptnRwObjSubGridAndNoLessonNo(const TOptionRwSO* AOptnRw,
                                                                         int ASubGridNo, int ALessonNo) const {
  for (TBaseName* item : *this) {
    auto* group = static_cast<TOptionGrSO*>(item);
    const TOptionSbSO* sub = group->fOptionSb;
    // A null option matches nothing, and groups without a sub-grid option are passed over.
    if (sub && AOptnRw && sub->fOptionRw == AOptnRw && sub->fSubGridNo == ASubGridNo &&
        group->fLessonNo == ALessonNo)
      return group;
  }
  return nullptr;
}

TOptionGrSO* TOptionGrSOList::OptnGrObjFromOptnRwCodeSubGridAndNoLessonNo(const QString& AOptnRwCode,
                                                                          int ASubGridNo, int ALessonNo) const {
  for (TBaseName* item : *this) {
    auto* group = static_cast<TOptionGrSO*>(item);
    const TOptionSbSO* sub = group->fOptionSb;
    if (sub && sub->fSubGridNo == ASubGridNo && group->fLessonNo == ALessonNo &&
        TBaseName::CodeOf(sub->fOptionRw) == AOptnRwCode)
      return group;
  }
  return nullptr;
}

// Takes the parent option's code and leaves the sub-grid out of account, so the first group in
// list order with that lesson number is given.
TOptionGrSO* TOptionGrSOList::OptnGrObjFromOptnSbCodeAndNoLessonNo(const QString& AOptnRwCode, int ALessonNo) const {
  for (TBaseName* item : *this) {
    auto* group = static_cast<TOptionGrSO*>(item);
    if (group->fLessonNo == ALessonNo && group->fOptionSb &&
        TBaseName::CodeOf(group->fOptionSb->fOptionRw) == AOptnRwCode)
      return group;
  }
  return nullptr;
}

TOptionGrSO* TOptionGrSOList::OptnGrObjLastFromOptnSb(const TOptionSbSO* OptnSb) const {
  // Searching from the end finds the option's highest lesson number, provided the list is sorted.
  for (int i = Count() - 1; i >= 0; --i)
    if (OptnSb && OptionGr(i)->fOptionSb == OptnSb) return OptionGr(i);
  return nullptr;
}

// Orders by the sub-grid options' order numbers and then by lesson, so TOptionSbSOList::SortUpdate
// has to run first.
void TOptionGrSOList::SortUpdate() {
  Sort([](const TBaseName* a, const TBaseName* b) {
    const auto* x = static_cast<const TOptionGrSO*>(a);
    const auto* y = static_cast<const TOptionGrSO*>(b);
    const int ox = TBaseName::OrderNoOf(x->fOptionSb), oy = TBaseName::OrderNoOf(y->fOptionSb);
    return ox != oy ? ox < oy : x->fLessonNo < y->fLessonNo;
  });
  OrderNoUpdate();
}

void TOptionGrSOList::UpdateNames() {
  for (TBaseName* item : *this) {
    auto* group = static_cast<TOptionGrSO*>(item);
    const TOptionSbSO* sub = group->fOptionSb;
    QString name = TBaseName::NameOf(sub), code = TBaseName::CodeOf(sub);
    // The suffix depends on the number of lessons, not on this group's own number: with two
    // lessons the groups become "Maths C1" and "Maths C2", though a newly made lesson 1 has no
    // suffix until this runs.
    if (TOptionSbSO::NoLessonsOf(sub) > 1) {
      name += " C" + QString::number(group->fLessonNo);
      code += " C" + QString::number(group->fLessonNo);
    }
    group->SetName(name);
    group->SetCode(code);
  }
}
