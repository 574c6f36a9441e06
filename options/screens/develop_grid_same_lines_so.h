#pragma once
// The develop grid's tools beyond single classes: "same" selections (classes that must hold the same
// students), the classes tied or created on corresponding lines after Add Class, tagged line sets, tag
// levels and moving a line one place left or right.
#include <QList>

class TClassSO;
class TLineSO;

namespace DevelopGridSameLinesSO {

void SameClass();                   // starts a selection, or ends it when one is under way
void SameClassAdd(TClassSO* AClass);  // the current cell's class joins or leaves the selection
void SameClassExit();               // ends the selection, recording it after a question
// After a class was added by hand: ties it to, or creates, the classes of its option on the
// corresponding lines of the other sub-grids; true when anything was tied or created.
bool AddSameClass(TClassSO* AClass);

void TagLine();  // the current column's line: untags its set, or the user picks lines to tag
// Tags the picked lines into one ring in pick order; ALine is the current column's line.
void TagLines(TLineSO* ALine, const QList<TLineSO*>& APicked);
void TagLevel();
void LineMove(bool ALeft);

}  // namespace DevelopGridSameLinesSO
