#pragma once
// What the EDSAS and version-8 layout tables share: their line forms (quoted, plain and mixed, comma
// separated), the values they take from the model and the walk over the groups' allocations.
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class TBaseName;
class TClassGroupTD;
class TClassTD;
class TPeriodTD;

namespace TableLines {

QString N(int AValue);
QString Flag(bool AValue);  // "1" or "0"
QString Code(const TBaseName* ARecord);
QString Name(const TBaseName* ARecord);
QString OrderNo(const TBaseName* ARecord);  // "0" for 0 or less, or no record

QString Quoted(const QStringList& AFields);  // every field in double quotes
QString Plain(const QStringList& AFields);   // no field quoted
QString Mixed(const QStringList& AFields, const QList<int>& ABare);  // quoted but at the positions listed
QString InQuotes(const QString& AText);  // one quoted field: inner quotes doubled, "<Blank>" removed
QString Header(const QString& ANames);  // the names, separated by commas, each quoted

QString RollCode(const TClassGroupTD* AClassGroup);
QString Block(const TClassGroupTD* AClassGroup);  // the block letter
// The room of a class at a period; without one "#" and the class's site where the school has two or more.
QString RoomAt(TClassTD* AClass, const TPeriodTD* APeriod);
QString DateTimeText(const QDateTime& AWhen);  // short date, then the time unless midnight

// Every allocated period of every group, with each of its class groups and the allocation's manual flag.
void ForEachAllocation(const std::function<void(TPeriodTD*, TClassGroupTD*, bool AManual)>& AVisit);
// The timetable rows of a class group at a period: each class whose class name there is neither missing
// nor blanked, with the class's first and last class rows.
void ForEachLessonOfClassGroup(TClassGroupTD* AClassGroup, const TPeriodTD* APeriod,
                               const std::function<void(TClassTD*, const QString& ATop, const QString& ABottom)>& AVisit);

// The lines written over a file of that path, in the code page, each ended by CR LF.
void WriteLines(const QString& APath, const QStringList& ALines);

}  // namespace TableLines
