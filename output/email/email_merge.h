#pragma once
// The mail merge: the merge fields offered for the recipients' kind, each recipient's subject and HTML
// body with the fields replaced, the editor's content as HTML, and the tint of e-mailed and printed grid
// cells. Placeholders are field captions in square brackets, matched ignoring case.
#include <QString>
#include <QStringList>

#include "output/email/email_recipients.h"
#include "platform/colors.h"

class QTextDocument;
class TAdvStringGrid;

// What the fields and values of a kind depend on besides the record.
struct TMergeSettings {
  bool Salutation = false;           // "Title" offered and merged
  int MiddleName = 0;                // 0 whole, 1 first letter, 2 none
  QStringList SpareNames{"", "", ""};  // the kind's spare-field names; empty: not set
};
TMergeSettings MergeSettingsFor(TEmailKind AKind);  // from the global and module settings

// The captions, each followed by ";", in the order the field box lists them.
QString MergeFieldsFor(TEmailKind AKind, const TMergeSettings& ASettings);
// The current recipients' fields; empty for a daily task without a kind.
QString EmailMergeFields();
// The kind a record is merged as: an emergency teacher among a daily report's teachers as one.
TEmailKind MergeKindOf(const TBaseName* ARecord, TEmailKind AKind);

// AText with the kind's placeholders replaced by the record's values, in the kind's order; with
// AEscapeValues the values are written as HTML text.
QString MergeText(const QString& AText, const TBaseName* ARecord, TEmailKind AKind, const TMergeSettings& ASettings,
                  bool AEscapeValues);

// The editor's content as HTML: bold, italic and coloured runs tagged where they stand, paragraphs ended by
// a carriage return and a line feed. The typed text is not escaped: markup typed as text stays markup.
QString TextToHTML(const QTextDocument& ADocument);
// "Red" for a standard colour, else "#RRGGBB".
QString HtmlColorName(TColor AColour);

extern QString mainBodyText;  // the body as HTML before the last merge

// The subject text with the record's placeholders replaced (plain text).
QString ReplaceSubjectValue(const QString& ASubject, const TBaseName* ARecord, bool IsStudent);
// The merged HTML body of the record from the editor's document; ASubject gets the merged subject.
QString ReplaceHTMLValue(const QTextDocument& ADocument, const TBaseName* ARecord, const QString& ASubjectText,
                         QString& ASubject);

// Grid cells whose data columns come in pairs, tinted from GlobalGridColors. In a namespace of their own:
// the screens have a BrushColor, and the platform a ColorToRGB, of their own.
namespace MailMergeUnit {
TColor BrushColor(const TAdvStringGrid* AGrid, int ACol, int ARow, TColor ADefault);
TColor GetCellColor(int ARowIndex, int APairIndex, bool ALighter);
TColor LighterColor(TColor AColour, int APercent);
void ColorToRGB(TColor AColour, quint8& ARed, quint8& AGreen, quint8& ABlue);
}  // namespace MailMergeUnit
