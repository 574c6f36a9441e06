#pragma once
// The bulletin tasks: the preview of each section and the hand-over to printing, and the list of
// bulletin messages with its edits, deletion and copying.
#include <QList>
#include <QString>

class TAdvStringGrid;

namespace DRBulletinsUnit {
void FormatDisplay();
void ButtonsEnabled();
// The message numbered in column 0 of the row: 1 title, 2 text, 3 new page, 4 include ("Yes" sets them).
void EditApply(int ACol, int ARow, const QString& AValue);
void DeleteMessage();
void CopyMessage();
void PreviewBulletin();
}  // namespace DRBulletinsUnit

// The ticked sections (1-9) in their fixed order.
QList<int> BulletinSections();
// One section of the bulletin into the grid: 1-8 the day-change lists as the preview shows them, 9 the
// title and text of the messages included in the bulletin.
void ListBulletinSection(TAdvStringGrid* asg, int ASection);

void InstallBulletinsUnit();

inline constexpr char kDONoBulletinItems[] = "No items were selected to be included in the bulletin.";
