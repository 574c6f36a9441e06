#pragma once
// What the viewer takes from its surroundings: its own program file, today's date and the
// program-wide short date format. Tests set the first two.
#include <QDate>
#include <QString>

namespace corvelle {

QString ProgramFilePath();                   // the running program file unless set
void SetProgramFilePath(const QString& path);  // empty: the running program file again
QDate Today();                               // the system's date unless set
void SetToday(const QDate& date);            // invalid: the system's date again

QString ShortDateFormat();                   // "d/MM/yyyy" unless set
void SetShortDateFormat(const QString& format);

// Date values count days from 30 December 1899; 0 is that day.
QDate DateFromValue(qint64 value);           // invalid outside years 1..9999
qint64 DateValue(const QDate& date);
QString DateValueToStr(qint64 value);        // in the short date format
bool StrToDateValue(const QString& text, qint64& value);

}  // namespace corvelle
