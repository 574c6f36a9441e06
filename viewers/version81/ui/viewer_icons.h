#pragma once
// The viewer's pictures, drawn by the program: button glyphs by their resource names, the task tree's
// images and the blue numbers of the task tabs.
#include <QIcon>
#include <QString>

namespace corvelle {

QIcon Glyph(const QString& resourceName);  // an empty icon for an empty or unknown name
QIcon TreeImage(int index);                // 0-4 numbered children, 5 home, 6 timetables, 7 lists, 8 notices
QIcon NumberImage(int number);

}  // namespace corvelle
