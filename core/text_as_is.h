#pragma once
// The test of a text the name and code filter and the trim leave as they are.
#include <QString>

// Whether StrCheck and strTrim return the text as it is: not empty, no blank at either end, nothing the
// filter replaces (commas, slashes, runs of three blanks) and no character the trim makes a blank.
inline bool FilteredAsIs(const QString& st) {
  const qsizetype size = st.size();
  if (size == 0) return false;
  const char16_t* text = reinterpret_cast<const char16_t*>(st.constData());
  if (text[0] == u' ' || text[size - 1] == u' ') return false;
  for (qsizetype i = 0; i < size;) {
    const char16_t u = text[i++];
    // Digits, letters and the signs between the slash and 0x9F: none of them a blank or a filtered character.
    if (char16_t(u - u'0') < 0x70) continue;
    if (u == u' ') {
      if (i + 1 < size && text[i] == u' ' && text[i + 1] == u' ') return false;  // three blanks in a row
      continue;
    }
    if (u < 32 || u == u',' || u == u'/' || u == 160 || u == 255) return false;
  }
  return true;
}
