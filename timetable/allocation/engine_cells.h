#pragma once
// Small helpers the first-generation engine's units share: checked table access, cell codes, a
// group's own teachers and rooms, and the columns of a day.
#include <cstddef>
#include <initializer_list>
#include <vector>

#include "timetable/allocation/engine_state.h"
#include "timetable/analysis/analysis_state.h"
#include "timetable/analysis/group_tables.h"

class TClassTD;
class TGroupTD;
class TMeetingTD;
class TRoomTD;
class TTeacherTD;

namespace FirstGeneration {


inline int Cell(int g, int p) { return At(TheCells.PossibleAA, g, p); }
inline void SetCell(int g, int p, int code) { At(TheCells.PossibleAA, g, p) = std::uint8_t(code); }
inline bool In(int code, std::initializer_list<int> codes) {
  for (int c : codes)
    if (code == c) return true;
  return false;
}
inline bool Placed(int g, int p) { return In(Cell(g, p), {2, 4}); }

TGroupTD* GroupNo(int g);      // 1..G
TMeetingTD* MeetingNo(int m);  // 1..M

// The columns of one day, in column order, held without a heap allocation for a day of up to
// kInline columns.
class TDayColumns {
public:
  static constexpr std::size_t kInline = 32;
  void push_back(int c) {
    if (fSize < kInline) {
      fInline[fSize++] = c;
      return;
    }
    PushBackMore(c);
  }
  const int* begin() const { return fSize <= kInline ? fInline : fMore.data(); }
  const int* end() const { return begin() + fSize; }
  std::size_t size() const { return fSize; }
  bool empty() const { return fSize == 0; }
  int operator[](std::size_t i) const { return begin()[i]; }
  explicit operator std::vector<int>() const { return std::vector<int>(begin(), end()); }

private:
  // Past kInline columns: out of line, so that the common case above inlines.
  [[gnu::noinline]] void PushBackMore(int c) {
    if (fSize == kInline) fMore.assign(fInline, fInline + kInline);
    fMore.push_back(c);
    ++fSize;
  }
  int fInline[kInline];
  std::vector<int> fMore;  // every column once there are more than kInline
  std::size_t fSize = 0;
};
TDayColumns DayColumns(int d);
bool FirstOfDay(int c);
bool LastOfDay(int c);
int ColumnLoad(int c);          // PeriodLoad of the column's period
bool ColumnSiteMove(int c);     // the period follows a site-move break
int TeacherCount(int g);        // teachers of the group's list or the meeting's

}  // namespace FirstGeneration
