/*
 * Asks the user for one value through ModalService::InputBox, checks the entry and leaves it in a
 * global for the caller to read. A true result means that the matching global holds an accepted
 * value; after false it should not be read, since the integer and decimal prompts reset or
 * overwrite theirs along the way. An accepted string or integer also marks the open project as
 * changed, while a date or decimal does not.
 */
#include "core/input_boxes.h"

#include "core/global_values.h"
#include "core/messages.h"
#include "core/number_date_utils.h"
#include "core/str_helpers.h"
#include "core/text_utils.h"
#include "platform/modal_service.h"
#include "platform/system_info.h"
#include "core/project.h"

namespace {

void MarkDataChanged() {
  if (Project) Project->SetDataHasChanged(true);
}

// Counts the characters after the first point, or gives -1 without a point: "12.5" gives 4 - 2 - 1
// = 1 and "12." gives 0.
int DecimalsAfterPoint(const QString& text) {
  const qsizetype point = text.indexOf('.');
  return point < 0 ? -1 : int(text.size() - point - 1);
}

}  // namespace

bool InputString(const QString& ACaption, const QString& APrompt, const QString& Initial, int max) {
  // The sign of max decides whether an empty entry is allowed: 20 asks for 1 - 20 characters, -20
  // for 0 - 20, and 0 sets no limit.
  const bool limited = max != 0;
  const int minLength = max > 0 ? 1 : 0;
  const int maxLength = max > 0 ? max : -max;
  const QString prompt = limited ? APrompt + " (" + QString::number(minLength) + " - " +
                                       QString::number(maxLength) + " chars)"
                                 : APrompt;
  QString value = Initial.isEmpty() ? QStringLiteral(" ") : Initial;
  while (ModalService::InputBox(ACaption, prompt, value)) {
    GlobalString = StrCheck(strTrim(value), true);
    if (!limited || (GlobalString.size() >= minLength && GlobalString.size() <= maxLength)) {
      MarkDataChanged();
      return true;
    }
    ShowInfo("The entry must have " + QString::number(minLength) + " - " + QString::number(maxLength) +
             " characters.");
  }
  return false;
}

bool InputInteger(const QString& ACaption, const QString& APrompt, int Initial, int max, int Min) {
  GlobalInteger = 0;
  QString prompt = APrompt;
  if (Min >= 0 && max > 0) prompt += " (range " + QString::number(Min) + " - " + QString::number(max) + ")";
  for (;;) {
    // Set afresh on each pass, so a refused entry gives way to Initial, unlike in InputString and
    // InputDate.
    QString value = QString::number(Initial);
    if (!ModalService::InputBox(ACaption, prompt, value)) return false;
    int entered = 0;
    // Nine characters at most keep the number within a 32-bit int. -999 is refused like text that
    // is no number.
    if (!Str::TryStrToInt(strTrim(value).left(9), entered) || entered == -999) {
      ShowInfo(QStringLiteral("Enter an integer value."));
      continue;
    }
    GlobalInteger = entered;
    // Min and max both 0 switch the range check off.
    if ((Min == 0 && max == 0) || (Min <= entered && entered <= max)) {
      MarkDataChanged();
      return true;
    }
    ShowInfo("Enter an integer within the range " + QString::number(Min) + " - " + QString::number(max) + ".");
  }
}

bool InputDate(const QString& ACaption, const QString& APrompt, const QDateTime& value) {
  QString entry = value.date().toString(Platform::ShortDateFormat());
  while (ModalService::InputBox(ACaption, APrompt, entry)) {
    QDate date;
    if (TryStrToDate(entry, date)) {
      GlobalDate = QDateTime(date, QTime(0, 0));
      return true;
    }
    ShowInfo(QStringLiteral("Enter a valid date"));
  }
  return false;
}

bool InputDecimal2pts(const QString& ACaption, const QString& APrompt, const QString& Initial, int max, int Min) {
  // The minus sign is hidden from the user and put back on the accepted result, so the range is
  // tested on the amount without its sign: an initial "-5.00" accepted unchanged gives -500.
  const bool negative = Initial.startsWith('-');
  const QString shown = negative ? Initial.mid(1) : Initial;
  const bool ranged = !(Min == 0 && max == 0);
  GlobalDecimal = 0;
  for (;;) {
    QString entry = shown;
    if (!ModalService::InputBox(ACaption, APrompt, entry)) return false;
    entry = strTrim(entry);
    if (!entry.contains('.')) {
      int whole = 0;
      if (!Str::TryStrToInt(entry, whole) || whole == -99) {
        ShowInfo(QStringLiteral("Enter a number to two decimal points."));
        return false;
      }
      entry += QStringLiteral(".00");
    }
    entry = DecimalPoint2(entry);
    if (DecimalsAfterPoint(entry) == 1) entry += '0';
    GlobalDecimal = DecimalRead(entry);
    // Zero is recognised by its text because the other test needs an amount above 0.
    bool accepted = entry == QLatin1String("0.00") || (GlobalDecimal > 0 && DecimalsAfterPoint(entry) == 2);
    if (accepted && ranged) accepted = Min <= GlobalDecimal && GlobalDecimal <= max;
    if (accepted) {
      if (negative) GlobalDecimal = -GlobalDecimal;
      return true;
    }
    ShowInfo(ranged ? "Enter a number to two decimal points in the range " + QString::number(Min / 100) + " - " +
                          QString::number(max / 100)
                    : QStringLiteral("Enter a number to two decimal points."));
  }
}
