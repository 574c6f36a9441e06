/*
 * Trims, compares, searches and cleans short texts, and collects notes about quiet repairs.
 * Comparison by SameTextAZ underlies the backward search and the list lookup, and TrimBlanks
 * finishes each text that is cut or cleaned. CleanNameOrCode reports a repair either in a dialog
 * or through AddNote, which fills the one list returned by Notes().
 */
#include "viewers/version81/data/text_helpers.h"

#include "viewers/version81/data/viewer_messages.h"
#include "viewers/version81/ui/item_list.h"

namespace corvelle {
namespace {

// Lower-case letters lie 32 above their capitals, so A (65) becomes a (97); accented letters stay
// as they are.
char16_t LowerAZ(char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c; }

bool IsBlank(QChar c) { return c.unicode() == 32 || c.unicode() == 160 || c.unicode() == 255; }

}  // namespace

bool SameTextAZ(const QString& a, const QString& b) {
  if (a.size() != b.size()) return false;
  for (qsizetype i = 0; i < a.size(); ++i)
    if (LowerAZ(a.at(i).unicode()) != LowerAZ(b.at(i).unicode())) return false;
  return true;
}

QString UpperCaseAZ(const QString& text) {
  QString upper = text;
  for (QChar& c : upper)
    if (c.unicode() >= u'a' && c.unicode() <= u'z') c = QChar(char16_t(c.unicode() - 32));
  return upper;
}

// Two indexes close in from the ends. For a text of blanks alone first passes last, the length
// works out as 0 and the result is empty.
QString TrimBlanks(const QString& text) {
  qsizetype first = 0;
  qsizetype last = text.size() - 1;
  while (first <= last && IsBlank(text.at(first))) ++first;
  while (last >= first && IsBlank(text.at(last))) --last;
  return text.mid(first, last - first + 1);
}

int FindLastPos(const QString& sought, const QString& text) {
  if (sought.isEmpty() || sought.size() > text.size()) return 0;
  // Searching from the end makes the first match the last occurrence: "ab" in "xABxab" matches at
  // index 4 and returns 5.
  for (qsizetype start = text.size() - sought.size(); start >= 0; --start)
    if (SameTextAZ(text.mid(start, sought.size()), sought)) return int(start) + 1;
  return 0;
}

QString TextBeforeLast(const QString& marker, const QString& text) {
  const int pos = FindLastPos(marker, text);
  // The position counts from 1, so pos - 1 characters stand before the marker. Without a marker
  // the text comes back untrimmed.
  return pos > 0 ? TrimBlanks(text.left(pos - 1)) : text;
}

QString TextAfterFirst(const QString& marker, const QString& text) {
  // Unlike TextBeforeLast, this search respects letter case.
  const qsizetype pos = marker.isEmpty() ? -1 : text.indexOf(marker);
  return pos >= 0 ? TrimBlanks(text.mid(pos + marker.size())) : text;
}

QString CleanNameOrCode(const QString& text, bool report) {
  const auto addRepairNotes = [] {
    AddNote("Commas (,) and spaces before and/or after a forward slash ( / ) are illegal and have been removed "
            "from your data base because of possible ramifications in the program.");
    AddNote(" ");
    AddNote("Illegal characters that were part of a student name/code or subject code/name have been temporarily "
            "removed. They can be permanently removed by first opening and saving the relevant student files "
            "then opening and saving the relevant timetable file.");
    AddNote("  ");
  };
  // The loop reads the original text while the repairs go into result, so replacing characters
  // does not disturb the iteration.
  QString result = text;
  for (const QChar c : text) {
    if (c == u'/') {
      if (text.contains(" / ")) {
        result.replace(" / ", "/");
        if (report) {
          ShowInformation("The character \" / \" has been replaced by \"/\" in " + text +
                          " because of possible ramifications in the program.");
        } else {
          addRepairNotes();
          AddNote("The character \" / \" has been replaced by \"/\" in " + text);
        }
      }
      // The first slash ends the clean-up whether or not it was repaired, so commas behind it
      // stay: "7A / Maths, B" becomes "7A/Maths, B".
      break;
    }
    if (c == u',') {
      result.replace(u',', u' ');
      if (!report) {
        addRepairNotes();
        AddNote("The character \",\" has been replaced by \" \" in " + text);
        // The quiet path stops at the first comma, so "a, b / c" keeps its " / ". With report set
        // the loop goes on to later characters.
        break;
      }
      ShowInformation("The character \",\" has been replaced by \" \" in " + text +
                      " because of possible ramifications with reading text file exports.");
    }
  }
  return TrimBlanks(result);
}

QStringList& Notes() {
  static QStringList notes;
  return notes;
}

void AddNote(const QString& line) {
  // Empty lines skip the duplicate check and are always appended.
  if (!line.isEmpty())
    for (const QString& note : Notes())
      if (note.compare(line, Qt::CaseInsensitive) == 0) return;
  Notes().append(line);
}

int IndexOfText(const QStringList& list, const QString& text) {
  for (qsizetype i = 0; i < list.size(); ++i)
    if (SameTextAZ(list.at(i), text)) return int(i);
  return -1;
}

// Ignores case for all letters, not just A to Z as IndexOfText does.
int IndexOfTextInListBox(const TItemList& list, const QString& text) {
  for (int i = 0; i < list.Count(); ++i)
    if (list.Item(i).compare(text, Qt::CaseInsensitive) == 0) return i;
  return -1;
}

int CountLeadingEntries(const QStringList& strings) {
  int count = 0;
  while (count < strings.size() && !strings.at(count).isEmpty()) ++count;
  return count;
}

}  // namespace corvelle
