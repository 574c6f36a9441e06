/*
 * Judges text typed into cells and, in CharAdjust, repairs it. CharCheck first applies the text
 * rules shared by the kinds and then the rule of the one kind; the helpers hand back a message,
 * and an empty one means the text passed. The number checks compare either whole units or
 * hundredths, and the two FloatRange2Dec checks put a test of their own in front of NumberCheck or
 * FloatCheck. Refusals all go through SetInvalidEntry to the current grid, whereas CharAdjust
 * returns the changed text and reports through ShowInfo.
 */
#include "ui/grid/cell_entry_checks.h"

#include "core/grid_utils.h"
#include "core/messages.h"
#include "core/number_date_utils.h"
#include "core/str_helpers.h"
#include "platform/grid/adv_string_grid.h"
#include "ui/grid/a_string_grid_form_unit.h"

namespace {

const QString kBlank = QStringLiteral("<Blank>");

// Without a current grid the message is dropped, but the caller's verdict stands.
void SetInvalidEntry(const QString& message) {
  if (TAdvStringGrid* sg = GetAsg()) sg->SetInvalidEntryText(message);
}

bool HasSpacedSlash(const QString& text) {
  return text.contains(QStringLiteral(" /")) || text.contains(QStringLiteral("/ "));
}

// Two spaces are needed before the asterisk: "Maths *" does not match.
bool EndsWithSpacedStar(const QString& text) { return text.endsWith(QStringLiteral("  *")); }

QString TooLongMessage(int maxLength) {
  return QStringLiteral("Entry must have no more than %1 characters").arg(maxLength);
}

// The length rule of a kind; maxLength 0 for the kinds with a rule of their own.
struct TLengthRule {
  int maxLength = 0;
  bool required = false;
};

// KindRuleMessage falls back on this table, so a new kind needs a case in one of the two. With
// neither it would get a maximum of 0, and every non-empty text would be refused as too long.
TLengthRule LengthRuleOf(TCharCheck kind) {
  switch (kind) {
    case ch80m: return {80, true};
    case ch80: return {80, false};
    case ch15: return {15, false};
    case ch15m: return {15, true};
    case ch255:
    case ch255m: return {255, kind == ch255m};
    case ch4: return {4, false};
    case ch3m: return {3, true};
    case ch2: return {2, false};
    case ch2m: return {2, true};
    default: return {};
  }
}

// Empty when the text keeps the rule, else the message.
QString LengthRuleMessage(const QString& value, TLengthRule rule) {
  if (rule.required && value.isEmpty())
    return QStringLiteral("Required field: Entry must have between 1 - %1 characters").arg(rule.maxLength);
  if (value.size() > rule.maxLength) return TooLongMessage(rule.maxLength);
  return {};
}

// A number with at most two decimals, read as hundredths: 12.5 is 1250. withoutSign refuses negative ones
// and also reads ".5" as 0.5.
bool TwoDecimalRule(QString text, bool withoutSign) {
  if (text.isEmpty() || text == QStringLiteral("0")) text = QStringLiteral("0.00");
  if (!text.contains('.')) text += QStringLiteral(".00");
  if (withoutSign && text.startsWith('.')) text.prepend('0');
  const qsizetype point = text.indexOf('.');
  // Counted from the first point, so "1.2.3" has three characters after it and is refused as
  // having too many decimals.
  const qsizetype decimals = text.size() - point - 1;
  if (decimals > 2) return false;
  if (decimals == 1) text += '0';
  text.remove(point, 1);
  if (text == QStringLiteral("000")) text = QStringLiteral("0");
  int number = 0;
  // The hundredths must fit an int: "99999999.99" has become 9999999999 here and is refused.
  if (!Str::TryStrToInt(text, number)) return false;
  return !withoutSign || number >= 0;
}

// Empty when the rule of its kind passes the text, else the message. ch255 and the length kinds are
// judged by LengthRuleMessage.
QString KindRuleMessage(const QString& value, TCharCheck kind) {
  int number = 0;
  switch (kind) {
    case chBlck:
      // Any single character that does not read as a number passes, so "-" is accepted as well as
      // a letter.
      if (value.size() == 1 && !Str::TryStrToInt(value, number)) return {};
      return QStringLiteral("Enter 1 letter character (case-sensitive)");
    case chNoPos:
      if (value.isEmpty() || (Str::TryStrToInt(value, number) && number >= 0)) return {};
      return QStringLiteral("Entry must be a positive number");
    case chDup: {
      TAdvStringGrid* sg = GetAsg();
      // The entry is compared against the grid's current column, leaving out the current row, so
      // the cell being edited must be the focused one. With no grid there is nothing to compare
      // and the entry passes.
      if (!sg || !sgDuplicateInColumn(sg, value, sg->Col(), sg->Row())) return {};
      return QStringLiteral("The value already exists in this column.");
    }
    case ch2DecPos:
    case ch2Dec:
      if (TwoDecimalRule(value, kind == ch2DecPos)) return {};
      return QStringLiteral("Enter a positive number up to 2 decimal points");
    default: return LengthRuleMessage(value, LengthRuleOf(kind));
  }
}

// The message of the last rule all kinds but ch255 share that the text breaks; empty when none.
QString CommonRulesMessage(const QString& value, TCharCheck kind) {
  // Each later rule overwrites the message of an earlier one, so the order of the tests sets which
  // message wins. "A,B  (" as ch80 goes from commas to double spaces to the bracket message.
  QString message;
  if (value == kBlank) message = QStringLiteral("<Blank> is not a valid text entry - it will not appear in grid");
  if (value.contains(',')) message = QStringLiteral("Commas are not allowed");
  if (HasSpacedSlash(value))
    message = QStringLiteral("Spaces before and after forward slashes (/) are not permitted.");
  if (value.contains(QStringLiteral("  "))) message = QStringLiteral("Double spaces are not permitted.");
  // This rule and the asterisk rule below match only text that already holds a double space. They
  // change which message is given, not whether the text is refused.
  const bool nameKind = kind == ch80m || kind == ch80 || kind == ch15 || kind == ch15m;
  if (nameKind && value.contains(QStringLiteral("  (")))
    message = QStringLiteral("The value cannot contain \"  (\"");
  if ((kind == ch80m || kind == ch80 || kind == ch15m) && EndsWithSpacedStar(value))
    message = QStringLiteral("The value cannot end with spaces and asterisk");
  return message;
}

// "from AMin" when there is no upper bound; bounds in hundredths.
QString FloatRangeMessage(int AMin, int AMax) {
  if (AMax < 0) return QStringLiteral("Enter a number from ") + DecimalWrite(AMin);
  return QStringLiteral("Enter a number between ") + DecimalWrite(AMin) + QStringLiteral(" - ") +
         DecimalWrite(AMax);
}

// The bounds are whole units, unlike those of FloatRangeMessage; the decimals are only text added
// behind them, so 1 and 3 become "1.00 - 3.00".
QString NumberRangeMessage(int AMin, int AMax, bool withDecimals) {
  const QString decimals = withDecimals ? QStringLiteral(".00") : QString();
  return QStringLiteral("Enter a number between ") + QString::number(AMin) + decimals + QStringLiteral(" - ") +
         QString::number(AMax) + decimals;
}

// Digits and points read as hundredths; false when the value is too large to hold, which DecimalRead
// answers as 0.
bool ReadHundredths(const QString& digits, int& value) {
  value = DecimalRead(digits);
  if (value != 0) return true;
  const qsizetype point = digits.indexOf('.');
  // A zero answer is genuine only if no digit up to the second decimal is above 0. "0.009" is cut
  // to "0.00" and counts as 0, while "99999999999" still shows nines and is reported as too large.
  const QString read = point < 0 ? digits : digits.left(point + 3);
  for (const QChar c : read)
    if (c >= '1' && c <= '9') return false;
  return true;
}

}  // namespace

bool CharCheck(const QString& value, TCharCheck ACharCheck) {
  QString message;
  if (ACharCheck == ch255) {
    message = LengthRuleMessage(value, LengthRuleOf(ch255));
  } else {
    message = CommonRulesMessage(value, ACharCheck);
    // The rule of the kind is asked only when the shared rules pass, so "1,5" as ch2DecPos gets
    // the comma message and not the one about decimals.
    if (message.isEmpty()) message = KindRuleMessage(value, ACharCheck);
  }
  if (message.isEmpty()) return true;
  SetInvalidEntry(message);
  return false;
}

// Repairs build up in result, while the tests, apart from the one for commas, look at the entry as
// typed. That is why the asterisk repair still runs after the double spaces before it have been
// reduced.
QString CharAdjust(const QString& value, TCharCheck ACharCheck, bool AShowInfo) {
  QString result = value;
  const auto announce = [AShowInfo](const QString& message) {
    if (AShowInfo) ShowInfo(message);
  };
  if (value == kBlank) {
    result.clear();
    announce(QStringLiteral("<Blank> is not a valid text entry and will be removed"));
  }
  if (HasSpacedSlash(value)) {
    result.replace(QStringLiteral(" /"), QStringLiteral("/"));
    result.replace(QStringLiteral("/ "), QStringLiteral("/"));
    announce(QStringLiteral("Spaces before and after forward slashes (/) are not permitted and will be removed"));
  }
  if (value.contains(QStringLiteral("  "))) {
    result.replace(QStringLiteral("  "), QStringLiteral(" "));  // one pass: three spaces leave two
    announce(QStringLiteral("Double spaces are not permitted and will be removed"));
  }
  if (EndsWithSpacedStar(value)) {
    // For "Maths  *" the step above has left "Maths *"; dropping the asterisk and then the
    // trailing space gives "Maths".
    if (result.endsWith('*')) result.chop(1);
    while (result.endsWith(' ')) result.chop(1);
    announce(QStringLiteral("The value cannot end with spaces and asterisk"));
  }
  if (result.contains(',')) {
    result.remove(',');
    announce(QStringLiteral("Commas are not allowed and will be removed"));
  }
  // Only these four kinds are cut. The others keep their length, so twenty letters come back whole
  // for ch4.
  const int cut = ACharCheck == ch80m || ACharCheck == ch80   ? 80
                  : ACharCheck == ch15 || ACharCheck == ch15m ? 15
                                                              : 0;
  if (cut > 0 && value.size() > cut) {
    result.truncate(cut);
    announce(TooLongMessage(cut) + QStringLiteral(".  Excess characters will be removed"));
  }
  return result;
}

bool NumberCheck(const QString& value, int AMin, int AMax) {
  const bool hasPoint = value.contains('.');
  QString rest = value;
  if (hasPoint) {
    if (rest.startsWith('.')) rest.prepend('0');
    // Only the part before the last point is compared, so "3.9" passes a maximum of 3 and "-2.5"
    // counts as -2. "1.2.3" leaves "1.2", which is not a whole number and fails.
    rest = Str::Trim(rest.left(rest.lastIndexOf('.')));
  }
  int number = 0;
  if (Str::TryStrToInt(rest, number) && number >= AMin && number <= AMax) return true;
  SetInvalidEntry(NumberRangeMessage(AMin, AMax, hasPoint));
  return false;
}

bool FloatCheck(const QString& value, int AMin, int AMax) {
  if (value.isEmpty()) return true;
  bool valid = true;
  for (const QChar c : value)
    if ((c < '0' || c > '9') && c != '.') valid = false;
  int hundredths = 0;
  // The order matters: text with a sign, an exponent or a space is turned down before
  // ReadHundredths sees it, and the bounds are compared only once a value has been read.
  valid = valid && ReadHundredths(value, hundredths) && hundredths >= AMin && (AMax < 0 || hundredths <= AMax);
  if (!valid) SetInvalidEntry(FloatRangeMessage(AMin, AMax));
  return valid;
}

bool FloatRange2DecCheck(const QString& Value, int AMin, int AMax) {
  const QString entry = Value.isEmpty() ? QStringLiteral("0.00") : Value;
  bool reads = false;
  double number = entry.toDouble(&reads);
  // Text that is no number passes the limit below as 0 and is left to NumberCheck, which refuses
  // "abc" with its own message.
  if (!reads) number = 0;
  if (!(number >= -999999 && number <= 999999)) {
    SetInvalidEntry(NumberRangeMessage(AMin, AMax, true));
    return false;
  }
  return NumberCheck(entry, AMin, AMax);
}

bool FloatRange2DecPosCheck(const QString& Value, int AMin, int AMax) {
  // CharCheck comes first because FloatCheck alone would drop a third decimal and accept "12.345".
  // The message CharCheck leaves on failure is then replaced by the range message.
  if (CharCheck(Value, ch2DecPos)) return FloatCheck(Value, AMin, AMax);
  // Not a number of this form: refused whatever the bounds, with the range message.
  SetInvalidEntry(FloatRangeMessage(AMin, AMax));
  return false;
}
