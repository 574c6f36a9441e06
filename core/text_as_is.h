#pragma once
// The test of a text the name and code filter and the trim leave as they are.
#include <QString>

// Whether StrCheck and strTrim return the text as it is: not empty, no blank at either end, nothing the
// filter replaces (commas, slashes, runs of three blanks) and no character the trim makes a blank.
inline bool FilteredAsIs(const QString& st) {
  if (st.isEmpty() || st.front() == u' ' || st.back() == u' ') return false;
  int blanks = 0;
  for (const QChar c : st) {
    const char16_t u = c.unicode();
    if (u < 32 || u == u',' || u == u'/' || u == 160 || u == 255) return false;
    blanks = u == u' ' ? blanks + 1 : 0;
    if (blanks == 3) return false;
  }
  return true;
}
