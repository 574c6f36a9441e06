#pragma once
// An exam file is made from a copy of an options file: for one sub-grid, only the options placed on the
// grid stay, each with no classes left, its students' assigned options as their preferences, and a maximum
// class size that holds all its students.

class TOptionSbSO;

// A sub-grid option of sub-grid 2 or higher on a line of another sub-grid: the last one met, with that
// line's sub-grid; none (0) when every option is on its own sub-grid.
struct TExamWrongSubGrid {
  int fSubGridNo = 0;
  TOptionSbSO* fOptionSb = nullptr;
};
TExamWrongSubGrid ExamOptionOnWrongSubGrid(int ASubGridsInUse);

// Lines included for the exam: every line (AExamSubGrid 0), or only those of that sub-grid. Answers the
// number of included lines: the lines in use, or the lines of the sub-grid.
int IncludeExamLines(int AExamSubGrid);

// Turns the open model into the exam model: options with a class on an included line stay, on one line and
// one lesson; students keep their assigned preferences; a multi-sub-grid file keeps of each option only its
// part on the exam sub-grid, as sub-grid 1; constraints go.
void MakeExamModel(int AExamSubGrid, int AIncludedLines);
