/*
 * Gives records their GUID text and their cleaned names and codes. Text given to the constructor
 * or the setters passes through Entered, which trims, filters and cuts it according to the
 * record's kind; the getters add what a kind shows in place of an empty text. GetGuid fills in a
 * missing GUID at the first request. The static functions at the end answer for a null record and
 * otherwise hand over to the getters.
 */
#include "core/base_name.h"

#include "core/str_helpers.h"
#include "core/system_services.h"
#include "core/text_as_is.h"
#include "core/text_utils.h"

// The leading :: reaches the free function; the plain name would find the member GetGuid, which
// takes no argument.
TBase::TBase(const QString& AGuid) : fGuid(::GetGuid(AGuid)) {}

QString TBase::GetGuid() const {
  // fGuid is mutable so that this const getter can store the new text; later calls then return the
  // same one.
  if (fGuid.isEmpty()) fGuid = GetNewGuid();
  return fGuid;
}

void TBase::SetGuid(const QString& Value) { fGuid = ::GetGuid(Value); }

QString TBase::GuidOf(const TBase* record) { return record ? record->GetGuid() : QString(); }

TBaseName::TBaseName(const QString& AName, const QString& ACode, const QString& AGuid, int AOrderNo)
    : TBaseName(AName, ACode, AGuid, AOrderNo, TBaseNameKind::Plain) {}

namespace {

// Whether the entry rules leave a text as it is: within its width and one the filter leaves as it is.
bool EnteredAsIs(const QString& Value, int width) { return Value.size() <= width && FilteredAsIs(Value); }

}  // namespace

TBaseName::TBaseName(const QString& AName, const QString& ACode, const QString& AGuid, int AOrderNo,
                     TBaseNameKind AKind)
    : TBase(AGuid), fKind(AKind) {
  // A code accepted as it is also becomes the name without another cut, so whatever fits the code
  // width must fit the name width.
  static_assert(kCodeWidth <= kNameWidth);
  fOrderNo = AOrderNo;
  // A code the entry rules leave as it is has nothing to trim, and is a name as it is (given as the name
  // too, it is not looked at again).
  const bool codeAsIs = fKind != TBaseNameKind::LineSO && EnteredAsIs(ACode, kCodeWidth);
  if (codeAsIs)
    fCode = ACode;
  else
    SetCode(strTrim(ACode));
  // isSharedWith compares buffers, not characters. An equal name in a buffer of its own goes
  // through SetName and comes out the same, only with more work.
  if (!AName.isEmpty() && !(codeAsIs && AName.isSharedWith(ACode)))
    SetName(AName);
  else if (codeAsIs)
    fName = fCode;
  else
    SetName(GetCode());
  if (ACode.isEmpty() && fKind != TBaseNameKind::TeacherFileTD && fKind != TBaseNameKind::StudentFileTD)
    SetCode(GetName());
  fIncluded = true;
}

bool TBaseName::IsFileNameRecord() const {
  return fKind == TBaseNameKind::TeacherFileTD || fKind == TBaseNameKind::StudentFileTD ||
         fKind == TBaseNameKind::StudentFileSO;
}

QString TBaseName::Entered(const QString& Value, int width, bool isName) const {
  if (fKind != TBaseNameKind::LineSO && EnteredAsIs(Value, width)) return Value;
  const QString trimmed = strTrim(Value);
  if (isName && IsFileNameRecord()) return Str::TextCut(trimmed, width);
  int number = 0;
  // A LineSO text such as "7" is stored empty, so the getters show the current order number
  // instead; "-7" is kept as text.
  if (fKind == TBaseNameKind::LineSO && Str::TryStrToInt(trimmed, number) && number >= 0) return QString();
  return Str::TextCut(StrCheck(trimmed, false), width);
}

// Static, so there is no kind to ask: the number rule of LineSO is not applied here.
QString TBaseName::StoredCode(const QString& Value) {
  if (EnteredAsIs(Value, kCodeWidth)) return Value;
  return Str::TextCut(StrChecked(strTrim(Value)), kCodeWidth);
}

void TBaseName::SetName(const QString& Value) { fName = Entered(Value, kNameWidth, true); }

void TBaseName::SetCode(const QString& Value) { fCode = Entered(Value, kCodeWidth, false); }

QString TBaseName::GetName() const {
  if (fKind == TBaseNameKind::LineSO && fName.isEmpty()) return QString::number(fOrderNo);
  return fName;
}

QString TBaseName::GetCode() const {
  if (fKind == TBaseNameKind::LineSO && fCode.isEmpty()) return QString::number(fOrderNo);
  return fCode;
}

QString TBaseName::OrderNoStr() const { return fOrderNo > 0 ? QString::number(fOrderNo) : QStringLiteral("0"); }

QString TBaseName::NameFormat(int ATypeOf) const {
  QString text;
  switch (ATypeOf) {
    case 0: text = GetCode(); break;
    case 1: text = GetName(); break;
    case 2: {
      const QString name = GetName();
      const QString code = GetCode();
      text = name == code ? name : name + " / " + code;
      break;
    }
    default: break;
  }
  return text + NameFormatSuffix();
}

// Reads the stored fields, not the getters: the order number of a LineSO record does not appear,
// nor does the suffix.
QString TBaseName::NameFormatFull() const { return fName == fCode ? fName : fName + " / " + fCode; }

// Unlike NameFormatFull, equal parts are both written, as in "Art / Art".
QString TBaseName::ListName(bool FullName) const { return FullName ? fName + " / " + fCode : fCode; }

QString TBaseName::NameOrCode(bool FullName) const { return FullName ? GetName() : GetCode(); }

QString TBaseName::NameOf(const TBaseName* record) { return record ? record->GetName() : QString(); }
QString TBaseName::CodeOf(const TBaseName* record) { return record ? record->GetCode() : QString(); }
bool TBaseName::IncludedOf(const TBaseName* record) { return record && record->GetIncluded(); }
int TBaseName::OrderNoOf(const TBaseName* record) { return record ? record->GetOrderNo() : 0; }
QString TBaseName::OrderNoStrOf(const TBaseName* record) {
  return record ? record->OrderNoStr() : QStringLiteral("0");
}
QString TBaseName::NameFormatOf(const TBaseName* record, int ATypeOf) {
  return record ? record->NameFormat(ATypeOf) : QString();
}
