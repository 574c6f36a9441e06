#pragma once
// What no timetable can place, judged from the cells a preparation leaves and the school's rules, and the
// rows found so set aside for a run.
#include <QString>
#include <vector>

#include "timetable/allocation/run_result.h"
#include "timetable/analysis/analysis_state.h"

namespace AllocationRun {

// A row with periods left in ACells that no timetable can give all its periods, judged on APrepared
// (the cells after the preparation, when only the model's constraints have closed any): too few periods
// open, more doubles than its days can hold (one a day where its daily spread holds a day to three
// periods or fewer, else as many as a day has pairs of periods apart), or too few periods under its
// daily spread or, on a long cycle, the balance between its halves;
// else a teacher, room or roll class whose rows need more periods than are open to any of them; else a
// row that too few of its open periods let stand beside a resource whose rows need every period open to
// them; else a resource's rows with rows that clash with each of them and with each other, needing more
// periods than are open to any of them; else two rows that must take the same periods (the one row each
// of two resources that need every period open to them, the same ones, and are otherwise alike) where
// their spreads and doubles cannot; else a resource's rows, no two of which may share a period, that their
// spreads (so many a day, so many in each half of a long cycle, so many in all) let hold fewer of the
// periods open to them than they need. With why; empty when there is none.
QString GroupThatCannotBePlaced(const Array2DByte& APrepared, const Array2DByte& ACells);
QString ResourceThatCannotBePlaced(const Array2DByte& APrepared, const Array2DByte& ACells);
QString CannotBePlaced(const Array2DByte& APrepared, const Array2DByte& ACells);
// CannotBePlaced's sentence and what it names.
struct TFinding {
  QString why;
  TNamed named;
};
TFinding WhatCannotBePlaced(const Array2DByte& APrepared, const Array2DByte& ACells);

// The rows no timetable can give all their periods, set aside for a run: the periods too many taken off
// their counts in the group tables, so that the searches go on for the rest as if the school had them
// not, and put back before the fill (which places of them what the rules let in) and the result.
class TSetAside {
public:
  TSetAside() = default;
  TSetAside(const TSetAside&) = delete;
  TSetAside& operator=(const TSetAside&) = delete;
  ~TSetAside() { PutBack(); }
  // Takes off, row by row, what CannotBePlaced finds on APrepared (the cells after a preparation).
  bool Take(const Array2DByte& APrepared);
  void PutBack();
  // What each of them was set aside for (CannotBePlaced's words), a sentence each, each group or resource
  // once, in the words of its first finding.
  const QString& Why() const { return fWhy; }
  // What a run that leaves periods names as no timetable's to place: every finding Why holds, then AFound
  // (what CannotBePlaced finds on the cells the run ended with) unless Why names the same already.
  QString Naming(const TFinding& AFound) const;
  // The periods taken off, while they are.
  int Periods() const;
  // The fewest periods any timetable of the school leaves, as the findings prove it, while they are set
  // aside.
  int Floor() const { return fFloor; }
  // The rows of the groups and resources found, while they are set aside.
  const std::vector<int>& Rows() const { return fConcerned; }
  // The periods still to place of each teacher, room and roll class of the rows (TLotAct, RLotAct,
  // RCLotAct as a preparation sets them from the model) less what was taken off those rows; and the
  // teachers' daily bounds.
  void LowerLoads() const;
  // The teachers' daily bounds made from the groups' periods less what was taken off them.
  void LowerDailyBounds() const;
  // The set aside of the run under way, while it holds rows; else null.
  static const TSetAside* Current();

private:
  struct TRow {
    int g, cut, doubles, doublesLeft;  // what was taken off
    Array1DInteger spread;             // the row's GroupMaxPeriodsPerDay before
  };
  // ACut periods taken off row g (ADoubles of its doubles too many), its spread made again for the rest;
  // its own kept where the new one holds fewer.
  void CutRow(const Array2DByte& APrepared, int g, int ACut, int ADoubles);
  // The colour groups' rows made again from their members' rows, for those of which g is a member.
  void ColourRowsOf(int g);
  int Cut(int g) const;
  std::vector<TRow> fRows;
  Array2DInteger fColours;  // ColorMaxPeriodsPerDay before
  std::vector<int> fConcerned;
  QString fWhy;
  std::vector<TNamed> fNamed;  // what each sentence of fWhy names
  int fFloor = 0;
};

}  // namespace AllocationRun
