#pragma once
// ArrayGroupClash: for every two groups and meetings whether they may share a period (TClashType).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "core/array_utils.h"
#include "timetable/analysis/school_facts.h"
#include "timetable/model/group_clash_td.h"

// The clash table of G groups and M meetings, indexed 0 to G + M + 1 like the other analysis tables. The
// pairs of two groups take a byte each; the pairs with a meeting are kept as rows of the cells that differ
// from the plain value, so the table grows with the clashes, not with the square of the meetings. Plain
// values: xDoesClash on the diagonal and in rows and columns 0 and G + M + 1, xdoesNotClash elsewhere.
// A table with meetings of no more than MostDenseCells cells also keeps every cell in a byte, so that a
// cell with a meeting is read without a search of its row.
// Cells are read and written as on the other tables (At(t, i, j), t[i][j], t.at(i).at(j)); a whole row
// read as an Array1DInteger is a copy of it.
class TGroupClashTable {
public:
  // A cell of a row kept apart: column << kValueBits | value.
  static constexpr std::uint32_t kValueBits = 3, kValueMask = 7;
  // Cells of the largest table whose every cell is kept in a byte too.
  static inline std::size_t MostDenseCells = std::size_t(1) << 24;

  class Cell {
  public:
    Cell(TGroupClashTable* ATable, int i, int j) : fTable(ATable), fI(i), fJ(j) {}
    operator int() const { return fTable->Get(fI, fJ); }
    Cell& operator=(int AValue) {
      fTable->Set(fI, fJ, AValue);
      return *this;
    }
    Cell& operator=(const Cell& other) { return *this = int(other); }

  private:
    TGroupClashTable* fTable;
    int fI, fJ;
  };

  template <class Table, class Entry>
  class RowOf {
  public:
    RowOf(Table* ATable, int i) : fTable(ATable), fI(i) {}
    std::size_t size() const { return fTable->size(); }
    Entry operator[](std::size_t j) const { return Entry(fTable, fI, int(j)); }
    Entry at(std::size_t j) const {
      fTable->Check(fI, j);
      return Entry(fTable, fI, int(j));
    }
    operator Array1DInteger() const { return fTable->RowCopy(fI); }

  private:
    Table* fTable;
    int fI;
  };
  struct Value {
    Value(const TGroupClashTable* ATable, int i, int j) : value(ATable->Get(i, j)) {}
    operator int() const { return value; }
    int value;
  };
  using Row = RowOf<TGroupClashTable, Cell>;
  using ConstRow = RowOf<const TGroupClashTable, Value>;

  // G groups and M meetings, every cell at its plain value.
  void Reset(int AGroups, int AMeetings);
  void clear();
  bool empty() const { return fRows.empty(); }
  std::size_t size() const { return fRows.size(); }

  int Get(int i, int j) const {  // throws std::out_of_range outside the table
    if (unsigned(i) <= unsigned(fGroups) && unsigned(j) <= unsigned(fGroups) && !fPairs.empty()) return Pair(i, j);
    if (!fCells.empty() && unsigned(i) < fRows.size() && unsigned(j) < fRows.size())
      return fCells[std::size_t(i) * fRows.size() + std::size_t(j)];
    return GetWithMeeting(i, j);
  }
  void Set(int i, int j, int AValue);
  Row operator[](std::size_t i) { return Row(this, int(i)); }
  ConstRow operator[](std::size_t i) const { return ConstRow(this, int(i)); }
  Row at(std::size_t i) {
    Check(i, 0);
    return Row(this, int(i));
  }
  ConstRow at(std::size_t i) const {
    Check(i, 0);
    return ConstRow(this, int(i));
  }
  Array1DInteger RowCopy(int i) const;

  // Calls AVisit(j), in order, for each column j of the run [AFirst, ALast) (ascending, each once) whose
  // cell in row i is a clash as Get answers; the row is read once, not looked up per cell.
  template <class It, class Visit>
  void ForEachClashing(int i, It AFirst, It ALast, Visit&& AVisit) const;

  // Equal tables answer alike for every cell.
  bool operator==(const TGroupClashTable& other) const {
    return fGroups == other.fGroups && fPairs == other.fPairs && fRows == other.fRows;
  }

  // Nonzero while the table holds what one build of it wrote; any change clears it.
  std::uint64_t BuildStamp() const { return fBuildStamp; }

private:
  friend class TGroupClashBuild;
  void Check(std::size_t i, std::size_t j) const;
  int Plain(int i, int j) const {
    const int last = int(fRows.size()) - 1;
    return i == j || i == 0 || j == 0 || i == last || j == last ? xDoesClash : xdoesNotClash;
  }
  int GetWithMeeting(int i, int j) const;
  // fCells written again from the pairs and the rows kept apart, where it is kept.
  void FillCells();
  std::uint8_t& Pair(int i, int j) { return fPairs[std::size_t(i) * std::size_t(fGroups + 1) + std::size_t(j)]; }
  int Pair(int i, int j) const { return fPairs[std::size_t(i) * std::size_t(fGroups + 1) + std::size_t(j)]; }

  int fGroups = 0;
  std::vector<std::uint8_t> fPairs;  // [0 .. G][0 .. G]
  // Per row the cells with a meeting (or row G + M + 1) that are not plain: column << 3 | value, by column.
  std::vector<std::vector<std::uint32_t>> fRows;
  // Every cell, [i * size() + j], or empty.
  std::vector<std::uint8_t> fCells;
  std::uint64_t fBuildStamp = 0;
};

template <class It, class Visit>
void TGroupClashTable::ForEachClashing(int i, It AFirst, It ALast, Visit&& AVisit) const {
  if (AFirst == ALast) return;
  if (i < 0 || *AFirst < 0) throw std::out_of_range("group clash table");
  Check(std::size_t(i), std::size_t(*(ALast - 1)));
  It j = AFirst;
  if (i <= fGroups)
    for (; j != ALast && *j <= fGroups; ++j)
      if (SchoolFacts::Clash(Pair(i, *j))) AVisit(int(*j));
  const std::vector<std::uint32_t>& row = fRows[std::size_t(i)];
  auto at = row.begin();
  while (j != ALast) {
    at = std::lower_bound(at, row.end(), std::uint32_t(*j) << kValueBits);
    // The columns before the row's next cell that is not plain: their cells are plain.
    const int held = at == row.end() ? int(fRows.size()) : int(*at >> kValueBits);
    for (; j != ALast && *j < held; ++j)
      if (SchoolFacts::Clash(Plain(i, *j))) AVisit(int(*j));
    if (j == ALast || at == row.end()) continue;
    if (*j == held) {
      if (SchoolFacts::Clash(int(*at & kValueMask))) AVisit(int(*j));
      ++j;
    }
    ++at;
  }
}

extern TGroupClashTable ArrayGroupClash;

// Builds ArrayGroupClash for the analysis tables of now (GroupNoFromTchr, GroupNoFromRm, GroupNoFromRC,
// RCBandBlockNo, the bands and, with IncludeFaculties, the faculties). The table is kept while those stay
// as they were and the table itself was not written to: a second call then costs a comparison of them.
void SetUpArrayGroupClash(bool IncludeFaculties);
