#pragma once
// Queries over the whole options model, the sub-grid layout of the grid lines, and the deletions that
// take an object out together with every reference to it.
#include <QList>
#include <QString>

class TClassSO;
class TLineSO;
class TOptionGrSO;
class TOptionRwSO;
class TOptionSbSO;
class TStudentSO;

// Counts.
int NoClassesOptionSbOnGrid(const TOptionSbSO* AOptionSb);
int NoClassesOptionSbOnSubGrid(const TOptionSbSO* AOptionSb, int ASubGridNo);
int NoLinesOptionSbOnGrid(const TOptionSbSO* AOptionSb);
int NoDividedClassesOptionSb(const TOptionSbSO* AOptionSb);
int NoLinesWithClassesOnGrid();  // the number of the last line holding classes; 0 for none
// The shortfall of classes of the first nominated sub-grid option lacking some; 0 when none lacks any.
int NoClassesToBeInserted();

// Look-ups.
TClassSO* ClassSOObjectFromOptionGrAndLine(const TOptionGrSO* AOptionGr, TLineSO* ALine);
TClassSO* ClassSOObjectFromClassCodeLineAndLessonNo(const QString& AClassCode, int ALineNo, int ALessonNo);
TClassSO* ClassSOObjectFromClassCodeLineAndLessonNo(const QString& AClassCode, const TLineSO* ALine,
                                                    int ALessonNo);
TLineSO* LineObjectFromKey(const QString& AGuid);
TLineSO* LineObjectFromOrderNo(int AOrderNo);
TLineSO* LineSOObjectLastWithClasses();
TOptionGrSO* OptionGrObjectFromOptnSbSubGridAndNoLessonNo(const TOptionSbSO* AOptionSb, int ALessonNo);
QList<TLineSO*> ListLinesOptionGrOn(const TOptionGrSO* AOptionGr);
void SortLineSOListOnOrderNo(QList<TLineSO*>& AList);
void SortClassSOListOnOrderNo(QList<TClassSO*>& AList);

// Sub-grid layout: entry 0 is 0, entry k the number of the last line of sub-grid k.
extern QList<int>* SubGridLinesNOS;
void SetSubGridLinesNOS(int ANoSubGrids);
void SetSubGridLinesNOSFromLines();
int FindSubGridNoFromLine(int LnNo);
int SubGridLineCount(int ASubGridNo);  // lines of sub-grid k by the boundaries; 0 without them
TLineSO* CreateNextLine();
void SwapLines(int AIndex1, int AIndex2);
bool IfCorrespondingLines(const TLineSO* ALine1, const TLineSO* Aline2);
QList<TLineSO*>* ListCorrespondingLines(const TLineSO* ALine);  // null for none; the caller frees it
// The line and every line tagged with it, followed until no line is added; sorted by number.
QList<TLineSO*> ListLinesTaggedFromLine(TLineSO* ALine);

// Deletions.
void DeleteClassObjFromLists(TClassSO* aClass);
void DeleteStudentObjFromLists(TStudentSO* aStudent);
void DeleteOptionGrObj(TOptionGrSO* aOptionGR);
void DeleteOptionSbObj(TOptionSbSO* aOptionSb);
void DeleteOptionRwObj(TOptionRwSO* aOptionRw);
