#pragma once
// Writing an INI file as the profile-string functions write one, read by TIniFile and by the viewers:
// section and key names matched without regard to letter case (the first match is the one written), values
// written as they stand (no escaping), Booleans as "1" and "0", lines ended by CR LF in the Windows code
// page. A key written again replaces its line in place and drops any later copy of it in the section, so no
// stale or duplicate key stays; every other line, comments included, is kept as it was.
#include <QString>
#include <QStringList>

class TIniWriter {
public:
  // Reads the file when it exists (its name matched without regard to letter case).
  explicit TIniWriter(const QString& fileName);

  QString FileName() const { return fFileName; }

  void WriteString(const QString& section, const QString& key, const QString& value);
  void WriteInteger(const QString& section, const QString& key, int value) { WriteString(section, key, QString::number(value)); }
  void WriteBool(const QString& section, const QString& key, bool value) { WriteString(section, key, value ? "1" : "0"); }
  // Empties the section: its first header keeps its place, its keys and any later copy of it go.
  void EraseSection(const QString& section);

  QStringList Lines() const { return fLines; }
  // Writes the file whole (through a temporary file); false when it cannot be written.
  bool UpdateFile() const;

private:
  int SectionLine(const QString& section) const;  // the header's line, -1 when none
  int SectionEnd(int headerLine) const;           // the line after the section's last line

  QString fFileName;
  QStringList fLines;
};
