#pragma once
// The calendar files of the iCalendar export: one calendar per file, its events kept in file order. Events
// read from a file keep their lines (UID, stamps and X- lines) as they were; new events are rendered here.
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

// Text values: backslash, semicolon, comma and line breaks escaped, and back.
QString ICalEscape(const QString& AText);
QString ICalUnescape(const QString& AText);
// One content line cut into lines of at most 75 octets (continuations start with a space), never inside
// a UTF-8 sequence; each line ends with CR LF.
QByteArray ICalFold(const QString& ALine);
// The content lines of a text: line ends of any kind, then folded lines joined again.
QStringList ICalUnfold(const QString& AText);

class TICalEvent {
 public:
  TICalEvent() = default;
  // An event read from a file: its lines from "BEGIN:VEVENT" to "END:VEVENT".
  explicit TICalEvent(const QStringList& ALines, QString* error = nullptr);

  // Fills a new event; times are local. False, with the reason, when a time cannot be put into UTC.
  bool AddEventData(const QString& ASummary, const QDateTime& AEnd, const QDateTime& AStart, bool AReminder,
                    QString* error = nullptr);
  // Adds the one-day reminder where it is missing, or takes any reminder away.
  void SetReminder(bool AOn);

  QString summary;
  QDateTime eventStartDate, eventEndDate;
  QStringList lines;
};

class TICalendar {
 public:
  TICalendar(const QString& ACalendarName, const QString& ACalendarData, bool AReminders, QString* error = nullptr);

  // Removes every event that starts on the date.
  void DeleteEventData(const QDate& ADate);
  void DeleteAllEvents() { events.clear(); }
  QStringList PrintEventData() const;

  QString calendarName;
  QString calendarData;
  std::vector<std::unique_ptr<TICalEvent>> events;
};

class TICalFile {
 public:
  // Reads the file at APath when it exists; AReminders says whether kept events carry the reminder.
  TICalFile(const QString& AName, const QString& APath, bool AReminders);
  // The file of an entity (a person and a kind) in a folder; the calendar is named after both.
  static std::unique_ptr<TICalFile> FindICalFile(const QString& AFolder, const QString& AEntityName, bool AReminders);

  // The whole file, as Save writes it.
  QByteArray Render() const;
  // False, with the reason in error, when the file cannot be written.
  bool Save(QString* error = nullptr) const;

  QString filePath;
  std::unique_ptr<TICalendar> calendar;
  QString readError;  // what stopped the file being read, empty when it was read or absent
};

// The address in the calendars' owner line: "Information Email" in the installation's defaults.
QString ICalOwnerAddress();
