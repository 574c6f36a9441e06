/*
 * Fills a grid with one row per included student, teacher or room and puts each assigned class
 * under the heading of its line or preference. The headings are written first and then indexed by
 * their text, and that index decides the column of each class. The student lists walk every
 * student's preferences through StudentRows, while the teacher and room lists walk the classes
 * through MemberClassesByLine and add up periods. Everything is read from the global lists and
 * settings on each call, and nothing is kept between calls.
 */
#include "options/screens/classes_by_line_so.h"

#include <QHash>

#include "core/grid_utils.h"
#include "core/reg_core.h"
#include "options/model/class_so.h"
#include "options/model/line_so.h"
#include "options/model/methods_so.h"
#include "options/model/option_so.h"
#include "options/model/reg_s.h"
#include "options/model/student_file_so.h"
#include "options/model/student_so.h"
#include "options/screens/develop_grid_lists_so.h"
#include "platform/grid/adv_string_grid.h"
#include "timetable/lists/list_methods_students.h"
#include "timetable/model/room_td.h"
#include "timetable/model/teacher_td.h"

namespace {

bool Setting(bool TRegS::*AFlag) { return RegS && RegS->*AFlag; }
bool FixedNameColumn() { return RegCore && RegCore->fNameCodeFixedCol2; }

// Columns by their row-0 text, found without regard to case; the first column of a text wins.
class THeadingColumns {
public:
  THeadingColumns(const TAdvStringGrid* asg, int AFromCol) {
    // Runs from right to left because insert replaces an earlier entry, which leaves the leftmost
    // column of a repeated text. The headings must be complete before this is built, as later
    // changes to them are not seen.
    for (int col = asg->ColCount() - 1; col >= AFromCol; --col) fColumns.insert(asg->Cells(col, 0).toLower(), col);
  }
  int Of(const QString& AHeading) const { return fColumns.value(AHeading.toLower(), -1); }

private:
  QHash<QString, int> fColumns;
};

// The class text of a student cell, with the teacher and room on lines of their own as the list's two
// settings ask.
QString StudentCellText(TClassSO* AClass, bool ATeacher, bool ARoom) {
  // Mode 1 shows the board code alone, mode 2 the name and the code, any other value the name
  // alone: name ART1 with code B-ART gives ART1 / B-ART under mode 2.
  const int mode = RegS ? RegS->fSRShowOptionClassOrBOSCode : 0;
  const TOptionSbSO* option = AClass->OptionSb();
  const QString name = RegS && RegS->fClassOrOption != 0 ? (option ? option->NameListFormat() : QString())
                                                         : AClass->NameListFormat();
  const TOptionRwSO* row = AClass->OptionRw();
  const QString board = row ? row->GetBOSCode() : QString();
  QString text = mode == 1 ? board : mode == 2 ? name + " / " + board : name;
  const QString roll = AClass->GetRollClassCode();
  if (Setting(&TRegS::fAddRollClassPrefix) && !roll.isEmpty()) text = roll + ' ' + text;
  if (ATeacher) text += QChar(13) + AClass->GetTeacherNameFormat();
  if (ARoom) text += QChar(13) + AClass->GetRoomNameFormat();
  return text;
}

// "No."/"No" and the student-name headings; the number of name columns.
int StudentHeadings(TAdvStringGrid* asg, const char* ANoHeading) {
  sgGridHeadings({QString::fromLatin1(ANoHeading), "Student"}, asg);
  // StudentNameCells tests the same two settings with the same precedence; if one of the two
  // methods changes alone, the names no longer stand under their headings.
  if (FixedNameColumn() || !Setting(&TRegS::fStudentNamesSeparateColumns)) return 1;
  return StudentNamesColHeadings(asg, true);
}

void StudentNameCells(TAdvStringGrid* asg, const TStudentSO* AStudent, int ARow) {
  asg->SetCells(0, ARow, AStudent->OrderNoStr());
  if (FixedNameColumn())
    asg->SetCells(1, ARow, AStudent->NameFormatFull());
  else
    StudentNames(asg, AStudent, ARow, Setting(&TRegS::fStudentNamesSeparateColumns));
}

// AColumnOf gives the column for a preference and its class, and a result below AFirstCol, such as
// -1, leaves the class out. Preferences are walked in list order, so of two classes for one cell
// the later one replaces the earlier.
template <class TColumnOf>
void StudentRows(TAdvStringGrid* asg, int AFirstCol, bool ATeacher, bool ARoom, TColumnOf AColumnOf) {
  asg->SetMultiLineCells(ATeacher || ARoom);
  // Many students can share a class, so its text is built once per run and reused.
  QHash<TClassSO*, QString> texts;
  int row = 0;
  for (int k = 0; StudentSOList && k < StudentSOList->Count(); ++k) {
    TStudentSO* s = StudentSOList->Student(k);
    if (!s->GetIncluded()) continue;
    sgRowCountCheck(asg, ++row);
    StudentNameCells(asg, s, row);
    for (const TPreferenceSO* p : s->ListPreferencesSO()) {
      TClassSO* c = p->GetClassSO();
      if (!c) continue;
      const int col = AColumnOf(p, c);
      if (col < AFirstCol) continue;
      auto found = texts.find(c);
      if (found == texts.end()) found = texts.insert(c, StudentCellText(c, ATeacher, ARoom));
      asg->SetCells(col, row, *found);
    }
  }
  // Sets the exact number of rows at the end; with no included student just the heading row stays.
  asg->SetRowCount(row + 1);
}

// The teachers' or rooms' list: a row per included member, a column per line, and the periods.
template <class TList, class TMemberOf>
void MemberClassesByLine(TAdvStringGrid* asg, const TList* AList, const char* AHeading, const char* ANoLink,
                         const char* AEmpty, TMemberOf AMemberOf) {
  sgClear(asg);
  if (!StudentFileSOList || StudentFileSOList->TimetableFile().isEmpty()) return sgNilData(asg, ANoLink);
  if (!AList || AList->Count() == 0) return sgNilData(asg, AEmpty);
  sgGridHeadings({"No", QString::fromLatin1(AHeading)}, asg);
  ASubListNamesGrLn(asg, 2);
  const int periodsCol = asg->ColCount();
  asg->SetColCount(periodsCol + 1);
  asg->SetCells(periodsCol, 0, "Pds");
  QHash<int, int> rowOf;  // order number to row
  int row = 0;
  for (int k = 0; k < AList->Count(); ++k) {
    const auto* member = AList->Item(k);
    if (!member->GetIncluded()) continue;
    sgRowCountCheck(asg, ++row);
    asg->SetCells(0, row, member->OrderNoStr());
    asg->SetCells(1, row, FixedNameColumn() ? member->NameFormatFull() : member->NameListFormat());
    // A member without a class on an included line keeps this 0.
    asg->SetCells(periodsCol, row, "0");
    rowOf.insert(member->GetOrderNo(), row);
  }
  asg->SetRowCount(row + 1);
  const THeadingColumns columns(asg, 2);
  QHash<int, int> periods;
  for (int k = 0; ClassSOList && k < ClassSOList->Count(); ++k) {
    TClassSO* c = ClassSOList->Class(k);
    const TLineSO* line = c->GetLine();
    if (!line || !line->GetIncluded()) continue;
    const auto* member = AMemberOf(c);
    if (!member || !member->GetIncluded()) continue;
    // Rows are found by order number, so AMemberOf has to yield members of AList. Row 0 is the
    // heading, which lets 0 stand for a member without a row.
    const int r = rowOf.value(member->GetOrderNo(), 0);
    const int col = columns.Of(line->NameAndTaggedLine());
    if (r == 0 || col < 2 || col >= periodsCol) continue;
    // Two classes of a member on one line share the cell and the later one shows, but the periods
    // of both count: 6 and 4 give 10.
    asg->SetCells(col, r, c->ClassOrOptionName());
    periods[r] += c->GetNoPeriods();
    asg->SetCells(periodsCol, r, QString::number(periods[r]));
  }
  sgFixedColsRowsColor(asg, 2, 1);
  sgAutoSizeColumns(asg);
}

}  // namespace

void ListSRStudentClassesbyLine(TAdvStringGrid* asg) {
  if (!asg) return;
  sgClear(asg);
  const int n = StudentHeadings(asg, "No.");
  ASubListNamesGrLn(asg, n + 1);
  const THeadingColumns columns(asg, n + 1);
  // A result of -1 is remembered too, so a line without a heading is also looked up just once.
  QHash<const TLineSO*, int> lineColumns;
  StudentRows(asg, n + 1, Setting(&TRegS::fShowTeachersClassesByLine), Setting(&TRegS::fShowRoomsClassesByLine),
              [&](const TPreferenceSO*, TClassSO* c) {
                const TLineSO* line = c->GetLine();
                if (!line || !line->GetIncluded()) return -1;
                auto found = lineColumns.find(line);
                if (found == lineColumns.end()) found = lineColumns.insert(line, columns.Of(line->NameAndTaggedLine()));
                return *found;
              });
  sgFormatListing(asg, asg->RowCount() - 1, n + 1, 1);
}

void ListSRStudentClassesbyPreference(TAdvStringGrid* asg) {
  if (!asg) return;
  sgClear(asg);
  const int n = StudentHeadings(asg, "No");
  const int most = MaxNoPreferences(true);
  // With one name column and six preferences the grid has 8 columns, Pref 1 in column 2 and Pref 6
  // in column 7.
  asg->SetColCount(most + n + 1);
  for (int k = 1; k <= most; ++k) asg->SetCells(n + k, 0, "Pref " + QString::number(k));
  const THeadingColumns columns(asg, 1);
  // A preference numbered above the highest heading finds no column, gets -1 and is left out.
  StudentRows(asg, 1, Setting(&TRegS::fShowTeachersClassesByPref), Setting(&TRegS::fShowRoomsClassesByPref),
              [&](const TPreferenceSO* p, TClassSO*) { return columns.Of("Pref " + QString::number(p->fOrderNo)); });
  sgFormatListing(asg, asg->RowCount() - 1, n + 1, 1);
}

void ListSRTeacherClassesbyLine(TAdvStringGrid* asg) {
  if (!asg) return;
  MemberClassesByLine(asg, TeacherSOList, "Teacher",
                      "There are no teachers to list because no Timetable file is linked to this Student file",
                      "There are no teachers in the linked timetable file",
                      [](TClassSO* c) { return c->GetTeacher(); });
}

void ListSRRoomClassesbyLine(TAdvStringGrid* asg) {
  if (!asg) return;
  MemberClassesByLine(asg, RoomSOList, "Room",
                      "There are no Rooms to list because no Timetable file is linked to this Student file",
                      "There are no rooms in the linked timetable file", [](TClassSO* c) { return c->GetRoom(); });
}
