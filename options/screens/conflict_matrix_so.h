#pragma once
// The conflict matrix's students: those its counts (and the develop grid's conflict counts) are taken over.
#include <QList>

class TStudentSO;

// The included students who nominate every extra option of the matrix (reserve preferences counted as
// the settings say); with no extra options, every included student. Outside the matrix task the extra
// options are emptied first.
QList<TStudentSO*> GetStudentConflictsList();
