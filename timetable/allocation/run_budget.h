#pragma once
// How the limit of a press is shared among the steps of its run, each handed its stop, and when a step
// gives way to the one after it: one place for every mode, the first generation's own run included.
#include "timetable/allocation/run_stop.h"

namespace AllocationRun {

// Blocking: the first-generation engine placing the multi class groups into the blocking pattern's
// columns, as its own run is shared out.
enum class TMode { FirstGeneration, OneRun, ThreePhases, Blocking };

// The seed the searches again of both engines draw from, so that a press ends on the same cells each time.
constexpr unsigned kSearchSeed = 20261228u;

// How many attempts in a row without a better state a step makes before it gives way to the step after
// it (TRunStop::Stalling): counted in the step's own attempts rather than in seconds, so that a slower
// machine hands over at the same states.
struct TPatiences {
  // The one run's search before its fill, and the three phases' first-generation searches before the one
  // run's: in the states they report in a row that leave no fewer periods than their best (the one run's
  // searches again; the first generation's designed search's steps and its searches again).
  int search = 100;
  // Those searches also give way once they have reported so many states in all, for a search that never
  // stops gaining: on the slowest shared schools that search on, the one run's search reports about so
  // many in the half minute of a minute's limit, and none of the first generation's there reports half
  // as many before it stalls or completes.
  int searchInAll = 320;
  int fromTheStartInAll = 2000;
  // Within the one run's search, the fill tried from the designed search's state before the search again:
  // in the states it reports in a row that leave no fewer periods than its best, and twice as many in all.
  // Where the fill still gains, it mostly gains again within thirty; sixty take about as long as half the
  // designed search took on most schools.
  int fillBeforeTheSearchAgain = 30;
  // That fill gives way sooner on its pace: where over its last so many states it placed nothing more, or
  // at their pace it would need more states than it has left to place what is left (it then seldom
  // completes, and the search again mostly does). 0: on its patience alone.
  int fillPaceStates = 10;
  // Within that search, the search again before the fill is tried once more from its best state, where the
  // walk follows: in the states it reports (0: no second try). That fill has the patience of the fill the
  // walk follows (fillBeforeTheWalk); where it does not complete, the search again goes on.
  int searchAgainBeforeTheSecondFill = 50;
  // That search again also gives way to the fill and the walk once its feasibility passes have analysed
  // so many teachers, rooms and roll classes (each pass analyses each of them; 0: no such bound): work, not
  // seconds, about ten seconds of passes on a single core on the shared schools. None of the searches
  // again that complete one of them analyses more than about 550,000; on a school of 1,746 roll classes a
  // state takes about 150 passes of a thousand resources each, and the fill and the walk after this many
  // complete it, where the states the search again reports in the rest of a minute's limit do not.
  int searchAgainResourcesBeforeTheWalk = 1000000;
  // The one run's fill before the walk over complete timetables: in fills.
  int fillBeforeTheWalk = 500;
  // The first generation's first search again before its fill: in attempts.
  int searchAgainBeforeTheFill = 200;
  // The first generation's fill before its searches start over, and each start over's fill before the
  // next: in fills (0: they never start over).
  int fillBeforeStartingOver = 2000;
  // The first generation's searches again from the best state: in attempts in a row that leave no fewer
  // periods (0: no search again), and in feasibility passes in all, each search again (0: no bound).
  int searchAgainAttempts = 100000;
  int searchAgainWork = 60000;
  // Its own run's first search again, and each start over's, give way to the fill from so many attempts
  // on, once a quarter of their attempts have found no better state. On the slowest shared schools the
  // first makes about 650 attempts in the half minute of a minute's limit, and none that ends before its
  // limit makes a thousand; a start over's, about 300 in the eighth of that limit it once had.
  int searchAgainGivesWay = 1000;
  int startOverGivesWay = 300;
  // The three phases' first-generation searches from the start hand their search again's best state to
  // the fill after so many of its attempts, and give way after as many again: half their states in all,
  // which none of them on the shared schools reaches before it stalls or completes.
  int fromTheStartGivesWay = 1000;
  // The three phases' one run, where rows are set aside, before the forcing: its search gives way as
  // `search` counts or once it has reported so many states in all, and its fill after so many fills in a
  // row without a better state. On the shared schools with rows set aside, the fill from the state the
  // search reaches in 80 states forces no more than from the one it reaches in 320, and it came to its
  // best within 850 fills of the one before it; from the state of 60 states, some force more.
  int searchBeforeTheForcing = 80;
  int fillBeforeTheForcing = 1000;
  // The forcing's walk over complete timetables there: in rounds of so many moves, each from the best
  // state the one before it reached, given up after a round that reached no better one.
  int forcingWalkRound = 20000;
};

// What a press is given: its limit in seconds from the press (0: none, and no search again after the
// designed search), and its patiences.
struct TRunSettings {
  double seconds = 60;
  TPatiences patiences = {};
};

// The one run's search again, where the walk follows the search: after so many of the states it reports
// the fill is tried once more from its best state (0: no second try), and once the feasibility passes from
// its start have analysed so many resources it gives way (0: no such bound).
struct TOneRunSearchAgain {
  int secondFillAfter = 0;
  int resourcesInAll = 0;
};

// The three phases first run what the one run does, and force in the rest what that leaves. Where rows
// are set aside, the forcing has the last quarter of the limit: a sixth for its preparation again and the
// cells it forces, and a twelfth for the phases it runs after forcing each period left. Where nothing is
// set aside, it mostly forces only the few periods the walk over complete timetables leaves, and has less
// (ShareTheForcing). The steps have the rest (the one run and the first generation, the whole
// limit), and where they end early the forcing begins there: a share of the limit, so that where the steps
// end does not move with the machine's speed.
//
// Where the walk over complete timetables or the forcing follows, the one run's search and its fill give way
// on their work alone: the search once it stalls or has reported its states in all (where the walk follows,
// also once its search again has made its passes), the fill once it stalls (Patiences); the clock ends them only at the searches' end (Searches), where a run is at its limit. Where
// neither follows (rows set aside in the one run, or no limit), the search goes on until half the limit or
// two thirds of the steps' time, whichever comes first, and the fill until the steps' end, so that such a run
// ends at its limit. The fill makes room for what is left from the search's best state on, where the search
// again cannot, since it takes a state the analysis finds infeasible as a place to go on from. Within the
// search, the fill is tried from the designed search's state before the search again, until it stops gaining
// (counted in its states); where it gave way on its pace, the search again leaves it the time of the states
// it did not take, to go on from its best cells. Where nothing is set aside, the walk over complete
// timetables from the fill's best state, each period left forced where it breaks the least (given up where
// the time runs out before that), has what the fill leaves of the steps. Where nothing is set aside, the
// three phases search with both engines: the first generation's searches from the start go first, until they
// stall or have reported their states in all, or at the latest the searches' end (where they complete the
// school, that ends the search; else the one run's search starts from the prepared state, the state they
// reached kept in reserve). No search of the one run ends after the steps; a fill begun after its stop has a
// second, and none past the limit (LateFillSeconds).
//
// The first generation's own run searches until a second of a minute before the steps' end, which it
// leaves to its fill: the designed search, then the search again from its best state, which from so many
// attempts on gives way once a quarter of its attempts have found no better state; then the fill until the
// searches' end. Where nothing is set aside and there is a limit, the search again and the fill start over
// from the first search's state once the fill stalls, each start over's search again giving way so from
// fewer attempts on; at each stall the walk over complete timetables goes first from the best state. Its
// searches from the start, in the three phases, hand over to the fill after so many attempts of their
// search again, which gives way after as many again; each fill gives way once it stalls from the state it
// starts from (Patiences).
//
// Those are the latest ends. A step that a later one follows gives way to it earlier, once it has stopped
// gaining (Patiences), so that the steps after it have the rest. Where rows are set aside, the three
// phases' search and fill give way to the forcing so (the search on fewer states in all than where the walk
// follows), and the forcing's walk ends after a round of it that reached no better state: the press ends
// on its work, not at the limit.
class TRunBudget {
public:
  // A press in AMode, from now.
  TRunBudget(const TRunSettings& ASettings, TMode AMode) : TRunBudget(TRunStop(ASettings.seconds), AMode, ASettings.patiences) {}
  // The engine's run on its own, under APress.
  explicit TRunBudget(const TRunStop& APress, TMode AMode = TMode::FirstGeneration, const TPatiences& APatiences = {});
  const TPatiences& Patiences() const { return fPatiences; }
  // The whole limit: the forcing's and the close's.
  const TRunStop& Press() const { return fPress; }
  // The preparations, the searches, the fill and the walk: all of it but the forcing's share, and the
  // close's room.
  const TRunStop& Steps() const { return fSteps; }
  // Where there is a limit, the steps end ASeconds earlier (what the close's advice takes to prepare the
  // engine again on the cells kept and judge them, measured on the first preparation), so that a press that
  // reaches their end still closes within its limit: in every mode but the three phases, whose close
  // follows the forcing's share. There the forcing begins only where the limit leaves it more than that
  // (RoomToForce): a forcing stopped at once leaves the close to advise on the one run's cells.
  void LeaveRoomForTheClose(double ASeconds);
  bool RoomToForce() const;
  // The forcing's share, once the run knows the periods it set aside (ASetAside) and its first
  // preparation took APrepared seconds: where the three phases set none aside, the last twelfth of the
  // limit, or where more, eight such preparations (the forcing prepares again, places the cells and forces
  // the rest: on the smallest schools about so many), and no more than the last quarter.
  void ShareTheForcing(int ASetAside, double APrepared);

  // Whether the walk over complete timetables follows the fill (in every mode), whether the three
  // phases search with both engines, and whether their forcing follows once the one run stalls, where
  // ASetAside periods are set aside.
  bool Walks(int ASetAside) const { return ASetAside == 0 && fPress.Limited(); }
  bool BothEngines(int ASetAside) const { return fThreePhases && ASetAside == 0; }
  bool ForcesOnAStall(int ASetAside) const { return fThreePhases && ASetAside > 0 && fPress.Limited(); }
  // The one run's search, and its fill, where ASetAside periods are set aside: where the walk or the
  // forcing follows, each gives way once it stalls; else the search has its share and the fill the
  // steps' time.
  TRunStop OneRunSearch(int ASetAside) const;
  TRunStop OneRunFill(int ASetAside) const;
  // Within the one run's search, where the walk follows (OneRunSearch then counts the states), the search
  // again's states before the fill is tried once more, and its work before it gives way to the fill and
  // the walk; else none of either.
  TOneRunSearchAgain OneRunSearchAgain(int ASetAside) const;
  // The forcing's walk, in rounds of moves, where ASetAside periods are set aside (0: until its stop).
  int ForcingWalkRound(int ASetAside) const { return ForcesOnAStall(ASetAside) ? fPatiences.forcingWalkRound : 0; }
  // The three phases' first-generation searches before the one run's: until they stall or have reported
  // their states in all, and at the latest where the one run's search would end.
  TRunStop FirstGenerationFirst() const;
  // They go first only where the steps leave room for a fifteenth of the limit and, after them, a
  // preparation of the one run that takes as long as the first (APrepared seconds) did, twice.
  bool RoomForFirstGenerationFirst(double APrepared) const;
  // The one run's fill begun after its stop: a second, and at most half of what the limit leaves beyond
  // the close's room (in the three phases the rest is the forcing's).
  double LateFillSeconds() const;

  // The searches' stop: a second of a minute before the steps' end, which they leave to what follows them
  // (the first generation's fill; the one run's close and its fill begun late, or the walk).
  TRunStop Searches() const;
  // The first generation's own run: its first search again within its searches, with the attempts from
  // which it gives way once it stops gaining.
  struct TSearchAgain {
    TRunStop stop;
    int givesWayAfter = 0;
  };
  TSearchAgain FirstGenerationSearchAgain(const TRunStop& ASearches) const;
  // Whether its searches start over once its fill stalls: with nothing set aside (not ASomeSetAside) and a
  // limit.
  bool FirstGenerationStartsOver(bool ASomeSetAside) const;
  // Its fill within ASearches from a state that leaves ALeft periods: where the searches start over after
  // it (AStartsOver), it gives way once it stalls from there.
  TRunStop FirstGenerationFill(const TRunStop& ASearches, int ALeft, bool AStartsOver) const;
  // The search again of a start over from now, within ASearches.
  TSearchAgain FirstGenerationStartOver(const TRunStop& ASearches) const;
  // The first generation's searches from the start within ASearches (the three phases' before the one
  // run's, FirstGenerationFirst): after so many attempts (APatiences), the search again hands its best
  // state to the fill (FromTheStartFill, from a state that leaves ALeft periods), which gives way as the
  // fill before a start over does; where that does not complete the school, the search again goes on for
  // as many attempts again.
  static TSearchAgain FromTheStartSearchAgain(const TRunStop& ASearches, const TPatiences& APatiences);
  static TRunStop FromTheStartFill(const TRunStop& ASearches, const TPatiences& APatiences, int ALeft);

private:
  // The forcing's share of ALimit seconds where rows are set aside: a sixth and a twelfth.
  static double ForcingQuarter(double ALimit) { return ALimit / 6 + ALimit / 12; }

  const TRunStop fPress;
  const bool fThreePhases;
  const TPatiences fPatiences;
  TRunStop fSteps;
  double fClose = 0;  // the close's room (LeaveRoomForTheClose)
};

}  // namespace AllocationRun
