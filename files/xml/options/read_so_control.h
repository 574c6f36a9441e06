#pragma once
// The options file reader as far as the timetable module needs it: the grid lines, the student spare-field
// captions and the students of its linked options files.
class TStudentFileTD;

extern bool GlobalDuplicateStudentCodes;  // set when the files read held a student code twice

class TReadSOControl {
public:
  // Every linked options file present as ".sof9", one progress step each; true when all were read.
  static bool ReadStudentV9Files();
  static bool ReadStudentV9File(TStudentFileTD* studentFile);
};
