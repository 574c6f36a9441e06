#pragma once
// An INI file read as the profile-string functions read one: section and key names without regard to
// letter case, values verbatim (backslashes and commas stay as written; blanks around a value and one
// pair of enclosing quotes are dropped), the first of repeated keys wins, ";" starts a comment line.
// The file name itself is matched without regard to letter case. Read once, never written.
#include <QHash>
#include <QString>

class TIniFile {
public:
  explicit TIniFile(const QString& fileName);

  bool FileExists() const { return fExists; }
  QString FileName() const { return fFileName; }  // the file found, or the name asked for

  bool SectionExists(const QString& section) const;
  bool ValueExists(const QString& section, const QString& key) const;
  QString ReadString(const QString& section, const QString& key, const QString& defaultValue) const;
  // A text that is not a whole number (decimal, or hexadecimal after "0x" or "$") gives the default.
  int ReadInteger(const QString& section, const QString& key, int defaultValue) const;
  // A number: 0 false, any other true; anything else gives the default.
  bool ReadBool(const QString& section, const QString& key, bool defaultValue) const;

private:
  QString fFileName;
  bool fExists = false;
  QHash<QString, QHash<QString, QString>> fSections;  // lower-case names
};
