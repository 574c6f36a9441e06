#pragma once
// Reading a version-8 timetable file (".tdfx") into the timetable model, so that it can be saved as a
// version-9 file. The file is only read: nothing in it changes.
#include <QString>
#include <QStringList>

class TStudentFileTD;

// Needs the timetable lists created and empty. Old conventions are turned into version-9 ones (loads stored
// as a tenth, faculty limits as a hundredth); what cannot be carried over is noted and the notes are shown,
// headed by the path. False when the file cannot be opened or a table cannot be read.
bool OpenTDFileV8(const QString& FileName);
// The option lines of a linked version-8 options file that is present; false for any other file.
bool ReadGridLines(TStudentFileTD* StudentFile, const QString& TableName);
// The students' lessons of the project's timetable file; true when the table has rows.
bool ReadCLessonV8(const QString& TableName, bool ReadOLessons);
// The index of the first item equal to the text, letter case respected; -1 when none.
int slIndexOfCaseSensitive(const QStringList* AList, const QString& AText);
