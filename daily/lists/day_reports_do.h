#pragma once
// The memo reports of the active date: the check of what the day's replacements leave open or in
// conflict, and every teacher's changes. Each line ends in a carriage return (character 13).
#include <QStringList>

class QPlainTextEdit;

// The title and ten numbered sections, always all ten in order; an empty one reads "        Nil\r".
QStringList CheckLessonReplacementsLines();
void ListDRCheckLessonReplacements(QPlainTextEdit* memo);

// One block per teacher and emergency teacher. A printed copy starts a new page before each line that
// begins with "Teacher: " when the setting asks for it.
QStringList TeacherChangesLines();
void ListDRTeacherChanges(QPlainTextEdit* memo);
