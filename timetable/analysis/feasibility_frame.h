#pragma once
// The frame of one feasibility pass: its arguments, per-call and per-resource variables, working arrays
// and the routines that work on them. Rules are member functions; each returns true when it changed
// the matrix or registered a must-allocate, which starts the rule sequence again. Nothing here survives
// the call but the analysis state's result lists, counts and last-chance tables.
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "timetable/analysis/analysis_state.h"
#include "timetable/analysis/feasibility_cells.h"
#include "timetable/analysis/feasibility_memo.h"

// The text of a last-chance message, made only when the last-chance search keeps it: a text, or a
// callable that makes one (it must outlive the call it is passed to).
class TLazyText {
public:
  TLazyText(const QString& AText) : fObject(&AText), fMake(&FromText) {}
  TLazyText(const char* AText) : fObject(AText), fMake(&FromChars) {}
  template <class F, class = std::enable_if_t<std::is_invocable_r_v<QString, const F&>>>
  TLazyText(const F& AMake)
      : fObject(&AMake), fMake([](const void* o) { return QString((*static_cast<const F*>(o))()); }) {}
  QString operator()() const { return fMake(fObject); }

private:
  static QString FromText(const void* o) { return *static_cast<const QString*>(o); }
  static QString FromChars(const void* o) { return QString::fromUtf8(static_cast<const char*>(o)); }
  const void* fObject;
  QString (*fMake)(const void*);
};

class TFeasibilityPass {
public:
  TFeasibilityPass(std::uint8_t AMode, int AHalfWay) : IneligibleTestOnly(AMode), HalfWay(AHalfWay) {}
  TFeasibilityPass(const TFeasibilityPass&) = delete;
  TFeasibilityPass& operator=(const TFeasibilityPass&) = delete;
  // The working arrays are kept for the next pass's Run, which clears them first: a run has them as new.
  ~TFeasibilityPass();
  DegreesOfFeasibility Run();
  void TakeSpareArrays();

  // Arguments and sizes.
  const std::uint8_t IneligibleTestOnly;
  const int HalfWay;
  const int G = NoGroupsTD(), P = NoPeriodsTD(), D = NoDaysTD();
  TKeptRows fTeachersOf;  // [row]: the teachers by order number
  std::uint64_t fTeachersHold = 0;  // the memo hold fTeachersOf was found in
  // The resources of every kind that have no free period, in kind order, with their groups by block.
  struct TFullResource {
    AllocateType Kind;
    int No;
    const Array1DInteger* Counts;  // the resource's row of periods taken
    std::vector<int> Groups;
    // For each period p, the set of places in Groups of the groups open there: Words bits from
    // OpenSets[p * Words].
    std::size_t Words = 0;
    std::vector<std::uint64_t> OpenSets;
    // Each group's open periods, Groups[k]'s PeriodWords words from k * PeriodWords.
    std::vector<std::uint64_t> GroupOpen;
    // The periods, ascending, at which the resource is taken and none of its groups is open.
    std::vector<int> TakenWithNoneOpen;
    int Id = 0;  // its number across the kinds (TKeptLost)
    // Groups by row number, bits of RowWords words; and the room usage records [r] of those that are groups.
    std::vector<std::uint64_t> GroupRows;
    std::vector<std::uint8_t> RoomRecords;
    std::vector<std::uint64_t> Taken;  // the periods it is taken in, bits of PeriodWords words
    TKeptFullResource* Kept = nullptr;  // while a memo is held
  };
  std::size_t PeriodWords() const { return std::size_t(P) / 64 + 1; }
  // Row g's open periods (cell 1), bits of PeriodWords words (see CellFormsOf).
  const std::uint64_t* OpenPeriodsOf(int g) const { return CellFormsOf(g).open; }
  // Row g's cells in the forms the rules and the key read, found when first asked in a pass (the cells
  // do not change in a pass); while a memo is held, kept across passes with the cells they were made
  // from and made again only when those changed.
  TGroupCellForms CellFormsOf(int g) const {
    // Most calls ask again for forms the pass has made.
    if (std::size_t(g) < fCellFormsFound.size() && fCellFormsFound[std::size_t(g)])
      return fCellFormsIn->Row(std::size_t(g));
    return FindCellForms(g);
  }
  TGroupCellForms FindCellForms(int g) const;
  mutable TKeptCellForms fCellForms;  // while no memo is held
  mutable std::vector<std::uint8_t> fCellFormsFound;
  mutable TKeptCellForms* fCellFormsIn = nullptr;  // where the forms found are: the memo's, or fCellForms
  std::size_t RowWords() const { return std::size_t(G + NoMeetingsTD()) / 64 + 1; }
  std::vector<TFullResource> fFullResources;
  bool fFullResourcesFound = false;  // found once for the whole pass
  bool fResourcePeriodsFound = false;  // RCPeriods, RmPeriods and TchrPeriods, once for the whole pass
  // A resource's number across the kinds: the first of each kind less one, and the place in
  // fFullResources of each number (-1 for a resource that is not full).
  int fIdBase[3] = {0, 0, 0};
  std::vector<int> fFullAt;
  int FullId(AllocateType K, int N) const;
  // Group g's room usage records, ascending, with the rooms it takes in each; found when first asked.
  const std::vector<std::pair<int, int>>& RoomRecordsOf(int g) const {
    if (fRoomRecordsIn && std::size_t(g) < fRoomRecordsIn->found.size() && fRoomRecordsIn->found[std::size_t(g)])
      return fRoomRecordsIn->of[std::size_t(g)];
    return FindRoomRecords(g);
  }
  const std::vector<std::pair<int, int>>& FindRoomRecords(int g) const;
  // The memo's while one is held (but in the checked mode), else the pass's own.
  mutable TKeptRoomRecords fRoomRecords;
  mutable TKeptRoomRecords* fRoomRecordsIn = nullptr;
  // Scratch of WorkOutLostPeriods, kept to spare an allocation per call.
  mutable std::vector<std::uint64_t> fNoneOpenScratch;
  mutable TLostShape fShapeScratch, fShapeCheck;
  mutable std::vector<std::uint64_t> fApartScratch;

  // Frame scalars.
  DegreesOfFeasibility Result = MoreThanNoDegrees;
  AllocateType TheType = RClassDayA;
  int TimesThru = 0;
  bool OtherRollClassRoomOrTeacher = false;
  bool hasNotLCs = false;
  int CountNoX = 0;
  int CountedMin = 0;
  bool EvenHalf = false;
  bool CommonDoubles = false;
  bool NoColourCells = false;
  int TheLABkupNo = 0;
  AllocateType TheLABkupType = teacherA;
  int TheLABkupTypeNo = 0;
  Array2DInteger LastChanceBkupIndex;
  Array2DString LastChanceBkupMessage;

  // Per-resource variables.
  int TheNo = 0, MaxNo = 0, LotActNo = 0, LotMaxNo = 0, CountTotNo = 0, DyNo2 = 0, GrpNo = 0, CountNo = 0;
  DegreesOfFeasibility HoldValue = MoreThanNoDegrees;

  // Working arrays.
  TRowBlock Mtrx, Allocated, MustAllocateDay, CountSingle, CountDouble, CountHalfDouble, CountMult;
  TRowBlock PeriodCountMin, PeriodCountMax, CountSames, CountColoursAvail, CountColoursLimit;
  TRowBlock TeachPeriodArray, TeachDayArray, TeachPeriodExtra, TeachDayExtra;
  Array1DInteger CountCol, CountColDay, CountBlockDay, SetBlckCol, SetBlckDay;
  TRowBlock BlckNoCountLongCycle;  // [block][column 0..22], row 0 the sums

  bool LastChanceMode() const { return IneligibleTestOnly == 2 || IneligibleTestOnly == 3; }
  int Blocks() const { return GroupOf(0); }
  // The resource's row of the groups by block is looked up again only when the resource changes (the
  // tables are set up before a pass and left alone by it). Always inline: the rules call it in their
  // innermost loops.
  [[gnu::always_inline]] int GroupOf(int b) const {
    if (TheType == fGroupsType && TheNo == fGroupsNo && std::size_t(b) < fGroupsCount) return fGroupsRow[b];
    return FindGroupsRow(b);
  }
  // Looks the row up (a block past its end throws).
  int FindGroupsRow(int b) const;
  mutable const int* fGroupsRow = nullptr;
  mutable std::size_t fGroupsCount = 0;  // 0 until found
  mutable AllocateType fGroupsType = RClassDayA;
  mutable int fGroupsNo = 0;
  QString Words(int p) const { return listDayPeriodOrColumn(p, 0, IneligibleTestOnly == 3); }
  // The group is allocated at the period (taken over, placed this round or by the other engine).
  static bool Placed(int g, int p) { return feasibility_cells::Placed(g, p); }

  // The pass.
  DegreesOfFeasibility initialiseData(DegreesOfFeasibility StartVal);
  bool noTriplesOrQuadsLeft();
  void prepareData();
  void analyseData();
  void ReCountItUp();
  void GetTeachPeriodAndCommonDoubles();
  // The rules that read the teachers' placed periods and days (TeacherTimesOff) apply.
  static bool TeachersRulesOn();

  // Primitives.
  void getInfeasibility(int theNo, int theXNo, int PrdNo, int AGrpNo, AllocateType AType);
  void lastChanceDeleteRecord(int ATheNo, int BlckNo, int PrdNo, int ValNo, TLazyText msg);
  void setLastChance();
  void getLastChance();
  bool removeEligible(int BlckNo, int DyNo, int theNo, TLazyText msg2);
  void deleteColours(int AGrpNo, int BlckNo, int theNo, int DyNo);
  int MtrxEligPerOnDay(int BlckNo, int DyNo) const { return EligOnDay(At(Mtrx, BlckNo).data(), DyNo); }
  // The open cells (1) of a matrix row of P + 2 cells on a day.
  static int EligOnDay(const int* ARow, int DyNo) {
    return feasibility_cells::CountOpen(ARow, feasibility_cells::FirstOfDay(DyNo), feasibility_cells::LastOfDay(DyNo));
  }
  // The doubles block b's row forms. Only a registered cell holds more than 1, and each is counted in
  // its block's must-allocates: a block without them forms none, found inline.
  int MtrxDoubles(int BlckNo, int AGrpNo) const {
    return At(MustAllocateDay, BlckNo, 0) == 0 ? 0 : CountMtrxDoubles(BlckNo, AGrpNo);
  }
  int CountMtrxDoubles(int BlckNo, int AGrpNo) const;
  // The doubles group g still has to place less those block b's row forms; any value not above 0 when
  // none is left to place, without counting the row.
  int DoublesStillToForm(int BlckNo, int AGrpNo) const {
    const int left = At(TheCells.DoublesRemForGrp, AGrpNo);
    return left <= 0 ? left : left - MtrxDoubles(BlckNo, AGrpNo);
  }
  // The second periods of the doubles within each day, ascending: day d's from DayDoublesFrom[d] to
  // DayDoublesFrom[d + 1]; found at the first count of the pass.
  mutable std::vector<int> DayDoubles, DayDoublesFrom;
  bool DoublesCannotBeAllocatedElseWhere(int BlckNo, int TheDyNo, int Deficit) const;
  void SetUpCountBlockDay(int BlckNo);
  // The days on which block BlckNo has an open cell or a must-allocate: CountBlockDay[0] as set up for it.
  int DaysWithCells(int BlckNo) const;
  // Where each day's periods lie in a row's open cells as bits (OpenBitsOfRow, cells 0 to P + 1): the word
  // of its first period, the shift to it, whether it runs on into the next word, and the mask of its
  // length; by day, found once a pass. Empty under kDayBitsFromDays days, or when a day is longer than a
  // word or its periods fall outside 1 to P + 1: the days are then counted cell by cell.
  static constexpr int kDayBitsFromDays = 10;
  struct TDayBits {
    std::uint32_t word = 0, shift = 0;
    bool next = false;
    std::uint64_t mask = 0;
  };
  const std::vector<TDayBits>& DayBits() const {
    if (!fDayBitsFound) FindDayBits();
    return fDayBits;
  }
  void FindDayBits() const;
  mutable std::vector<TDayBits> fDayBits;
  mutable bool fDayBitsFound = false;
  // Block row ARow's open cells as bits, into scratch.
  const std::uint64_t* OpenBitsForDays(const int* ARow) const;
  mutable std::vector<std::uint64_t> fDayCellBits;
  static std::uint64_t BitsOfDay(const std::uint64_t* AOpen, const TDayBits& ADay) {
    std::uint64_t bits = AOpen[ADay.word] >> ADay.shift;
    if (ADay.next) bits |= AOpen[ADay.word + 1] << (64 - ADay.shift);
    return bits & ADay.mask;
  }
  int getColTotals(int PrdNo1, int PrdNo2) const;
  void GetCountColDay();

  // Capacity tests.
  void analyseGetMtrxAndLotMax();
  void analysePeriods();
  void finalTests();
  void TchrsNeedingDaysOff();

  // Must-allocate registration.
  bool registerMustAllocate(int theNo, int ValNo, int BlckNo, int PrdNo, int AGrpNo, int DyNo);
  void IneligibleDueToAllocation(int BlckNo, int ATheNo, int PrdNo, int DyNo, int AGrpNo);
  void checkSplitSiteSchools(int AGrpNo, int ATheNo, int DyNo, int PrdNo);
  void lookAtHalfCycle(int BlckNo, int ATheNo, int DyNo, int halfNo);
  QString MustAllocateText(int ValNo, int AGrpNo, int PrdNo, int DyNo) const;

  // Full-resource clashes and meetings.
  void AvoidClash(int theNo);
  void MeetingLastChance();
  bool FullResource(AllocateType K, int N) const;
  void FindFullResources();
  // A full resource's open sets, rows, room usage records and periods taken with none of its groups open,
  // from its groups, their open periods and the periods it is taken in.
  void BuildFullResource(TFullResource& full) const;
  int ResourcePeriodOf(AllocateType K, int N, int p) const;

  // Counts of the day allowances, colours and same-period singles.
  // AZeroed: the single, double, half-double and multiple day counts hold zeros in their shape already.
  void CountItUp(int theNo, int ALotActNo, bool AZeroed = false);
  // The day counts (CountSingle, CountDouble, CountHalfDouble) of block b with singles and doubles, into its
  // zeroed rows. While a memo is held they are kept for the next count with what they are counted from (its
  // group's periods and doubles left and allocated cells, its must-allocates, its matrix row's open and held
  // cells; the day and double tables are fixed while a memo is held) and given again while that stays.
  void CountDays(int b, int g, int rem, int must, const int* row, int* single, int* dbl, int* half) const;
  void DayCountsFrom(int g, int rem, int must, const int* row, std::vector<std::uint64_t>& AFrom) const;
  std::vector<std::uint64_t> fDayCountsKey;
  int DayAllowance(int b, int d) const {
    if (At(CountMult, b, d) != 0) return At(CountMult, b, d);
    if (At(CountDouble, b, d) > 0) return 2;
    if (At(CountSingle, b, d) > 0) return 1;
    return 0;
  }
  // The periods the block can still take on the day, the missing half of a double counting one: from its
  // day counts of several, doubles, singles and half doubles.
  static int DayCapacity(int AMult, int ADouble, int ASingle, int AHalf) {
    if (AMult > 0) return AMult;
    if (ADouble > 0) return 2;
    if (ASingle > 0 || AHalf > 0) return 1;
    return 0;
  }
  int DayCapacity(int b, int d) const {
    return DayCapacity(At(CountMult, b, d), At(CountDouble, b, d), At(CountSingle, b, d), At(CountHalfDouble, b, d));
  }
  int getMtrxRank(int DyNo) const;
  void SameDayColours(int theNo);
  void SamePeriodSingles(int theNo);

  // Combinations and top roll class.
  DegreesOfFeasibility GetCombinations(int ATheNo, bool include);
  bool TopRollClassNotFilled(int theNo);

  // Doubles, times off, colours, subsets and spreads.
  bool TeacherTimesOff(int theNo);
  void AddOnMustAllocates();
  bool DoubleCatch(int theNo, int TestNo);
  bool MultipleGroupAllocationsSameDay(int theNo, int ALotActNo, int ALotMaxNo, bool test);

  // Single available colour.
  bool detectOneAvailableColour(int theNo, int ALotMaxNo, int ALotActNo);
  void ColourTest(int BlckNoX, int GrpNoX);

  // Long-cycle test.
  TRowBlock ColourBlockTotals;  // [colour group][column 0..22], the block columns summed per colour group
  TRowBlock ColourPeriod;       // [colour group][period]; column 0 the blocks open beyond their must-allocates
  bool TestingLongCycleData(int theNo, int TestingNo);

  // Consecutive-day rules.
  int RingNext(int d) const;
  int RingPrevious(int d) const;
  int TakenOnDay(int b, int d) const;
  bool TwoConsecGrp(int theNo, int g) const;
  int ThreeConsecLeft(int b) const;
  bool NoTwoConsec(int theNo, int Testing);
  bool NoThreeConsecLessThan2Alloc(int theNo);
  bool NoThreeConsec2Alloc(int theNo);
  bool NoThreeConsec(int theNo);

  // Restarts of the rule sequence, by resource kind: roll classes, rooms, teachers.
  int Restarts[3] = {0, 0, 0};
  // The same restarts by the rule that asked for them, in the order the rules first did so.
  std::vector<std::pair<std::string, int>> RuleRestarts;
  // Passes a rule's answer through, counting a true one against the rule.
  bool Restarted(const char* rule, bool changed) { return changed && CountRestart(rule); }
  bool CountRestart(const char* rule);
  int RuleRestartCount(const std::string& rule) const;

  // Colours that must go on.
  bool OneColourNeedsToGoOn(int theNo, int TestingNo);
  bool colourSquash(int theNo);

  // Common doubles and single-class-group conflicts.
  int DoublesStillToPlace() const;
  mutable std::optional<int> fDoublesLeft;  // DoublesStillToPlace's sum, once found
  // Block b's periods still to place less those it must take; its must-allocate counts read through
  // AMustDay (live unless given). Always inline, as GroupOf.
  [[gnu::always_inline]] int Remaining(int b, const TChoiceRows& AMustDay = {}) const {
    return At(TheCells.PeriodsRemForGrp, GroupOf(b)) - AMustDay(MustAllocateDay, b, 0);
  }
  bool SinglesOnly(int b, int d) const;
  bool DoublesOnly(int b, int d) const;
  void CloseCell(int theNo, int b, int p, TLazyText text);
  QString ListTheGroups(int theNo, const TBlockSet& OLap) const;
  bool DetectCommonDoubles(int theNo, bool Delete);
  bool detect2Groups2Singles(int theNo);
  bool detectdoubleSingleConflict(int theNo, int ALotActNo, int ACountNoX);
  bool TwoSingleClassGroupsSameTeacherOrRoomDifferentRC(int theNo);
  // Group g's roll class order number (0 for none), found when first asked; the model does not change
  // in a pass.
  int RollClassOfGroup(int g) const;
  mutable std::vector<int> fRollClassOfGroup;
  // A row of period bits by day: day d's periods from its first, in words DayWordsFrom()[d] to
  // DayWordsFrom()[d + 1]; found once a pass.
  const std::vector<std::size_t>& DayWordsFrom() const;
  mutable std::vector<std::size_t> fDayWordsFrom;
  // Scratch of the two-single-class rule, kept to spare its allocations: the blocks it weighs, their
  // roll classes and periods still needed, and their open and closed cells in rows by day.
  std::vector<int> fSingleBlocks, fSingleRollClass, fSingleRemaining;
  std::vector<std::uint64_t> fSingleOpen, fSingleClosed;
  // Scratch tables of the same-day and common-doubles rules, zeroed by each call.
  Array2DInteger fGroupDayScratch, fCombinedDoublesScratch;
  Array1DInteger fPeriodCountScratch;
  std::vector<int> fTightDayBlocks;
  // Scratch of CheckSpreadCombinations, made again by each call: the open periods of each block and day,
  // the columns and days the lower day limits hold, the set's blocks and a block's day counts.
  TRowBlock fSpreadEligScratch;
  Array1DInteger fSpreadColumnScratch, fSpreadDayScratch;
  std::vector<int> fSpreadSetScratch, fSpreadDayCountScratch;
  bool LargePeriodGroup(int theNo, int ALotActNo, int TestingNo);

  // Subsets and ineligible groups.
  // Periods sorted by the exact list of set blocks open there.
  struct TPattern {
    std::vector<int> blocks;
    TBlockSet set;
    std::vector<int> periods;
    int mark = 0;
  };
  // Scratch of GetSubSet and DetectGroupsIneligible, kept across calls to spare their allocations;
  // the patterns beyond the count in use keep only their storage.
  std::vector<int> fSubSetRemaining, fSubSetOverlap, fPatternBlocks, fSameSingle, fSameBlocksAt, fSameWithSingle;
  // A block's matrix row and its day counts of singles and of several a day.
  struct TSameRows {
    int block;
    const int *cells, *singles, *several;
  };
  std::vector<TSameRows> fSamePlain;
  std::vector<std::uint8_t> fSamePeriodCheck;
  std::vector<std::uint64_t> fSubSetOpen, fSubSetCovered;
  // Scratch of PruneFreeChoices: the resource's groups, each with its first block, and that block by
  // group number (0 between calls).
  std::vector<std::pair<int, int>> fPruneBlocks;
  std::vector<int> fPruneBlockOf;
  std::vector<TPattern> fPatterns;
  std::vector<char> fPatternFlagged;  // DetectGroupsIneligible's periods of the patterns in hand
  // Scratch of AvoidClash (each block's lost periods and the place reached in them) and of SameDayColours.
  std::vector<const std::vector<int>*> fAvoidLostOf;
  std::vector<std::size_t> fAvoidAt;
  std::vector<int> fColourPeriods, fColourDoubles;
  // The set of blocks GetSubSet finds (in fSubSetCovered the periods its blocks are open at), and the
  // blocks found outside it; none when there is none. The set found is fSubSetLast, kept until the next call.
  struct TSubSet {
    TBlockSet inside, outside;
    int need = 0, coveredCount = 0;
  };
  const TSubSet* FindSubSet();
  // FindSubSet's last needs and open periods and what it found from them (the periods it covers stay
  // in fSubSetCovered until another set is found).
  bool fSubSetKnown = false, fSubSetLastFound = false;
  std::vector<int> fSubSetLastRemaining;
  std::vector<std::uint64_t> fSubSetLastOpen;
  // Each resource's block rows (cells 0 to P) as FindSubSet last read them, at b * fSubSetCells, with
  // their open periods as bits (known[b] once read), by type and number: calls alternate between resources.
  struct TSubSetRows {
    std::vector<int> rows;
    std::vector<std::uint64_t> bits;
    std::vector<std::uint8_t> known;
  };
  std::vector<std::vector<TSubSetRows>> fSubSetRowsOf;
  // The resource of FindSubSet's last call; the blocks in need, their counts of open periods, best
  // overlaps and whether placed in or outside the set.
  AllocateType fSubSetLastType = RClassDayA;
  int fSubSetLastNo = -1;
  std::size_t fSubSetCells = 0;
  std::vector<int> fSubSetActive, fSubSetCount, fSubSetMost;
  std::vector<std::uint8_t> fSubSetPlaced;
  TSubSet fSubSetLast;
  bool GetSubSet(int theNo, int ALotActNo, int ACountNoX, int testing);
  // GetSubSet's test 3 of a free choice against the set found (FindSubSet).
  bool SubSetHolds(const TSubSet& ASet, int ALotActNo, int ACountNoX) const;
  bool DetectGroupsIneligible(int theNo);
  void PruneFreeChoices(int theNo);

  // Horizontal and vertical resolution.
  int getMustAllocates(int BlckNo, int LoValue, int HiValue) const;
  bool resolveVertically(int theNo);
  bool resolveHorizontally(int theNo);
  bool doubleAllocateNotSingle(int theNo, int ALotActNo, int ACountNoX);
  bool takeMoments(int theNo);
  bool deleteRemainingEligiblePeriods(int theNo);

  // Long-cycle counts: the half limits of a tight resource in a cycle of two equal halves.
  bool PlacedFor(int b, int g, int p) const;
  bool OnlyDoubles(int g) const;
  bool OddDoubles(int g) const;
  void SetUpCountLongCycleData(int theNo);
  void AssessCount(int BlckNo, int AGrpNo, int PrdNo, bool Dubs, int CountSg, int CountDb, int EndNo);
  bool combineColoursLocal();
  void adjustBlckNoCount();

  // Spread combinations: the day limits of a tight resource and the cells they rule out.
  static void ChangeDayLimit(TRowBlock& limits, int b, int d, int by);
  bool DoublesRightForGrp(int AGrpNo, int BlckNo) const;
  bool colorIsIn();
  bool CheckSpreadCombinations(int theNo, int ALotActNo, int ACountNoX);

  // Free choice.
  struct TChoice;
  void selectAtLeastOneDFAllocation(int ALotMaxNo, int ALotActNo, int ACountTotNo, int theNo);
  void ChooseFreely(int ALotMaxNo, int ALotActNo, int ACountTotNo, int theNo);
  void FindSlackMin();
  bool TightChoice(int ALotMaxNo, int ALotActNo) const;
  int fSlackMin = -1;  // found at the first choice of the pass
  // The remembered analysis the resource's working arrays stand for, while they do (its choices are
  // kept in it); null otherwise.
  TRememberedResource* fChoiceFrom = nullptr;
  // limitWithDoublesNotExceeded's writes of PeriodSpreadCheck, and whether one left a period as it found it.
  int fSpreadWrites = 0;
  bool fSpreadKeptPeriod = false;

  // Free choice: ranking and recording, spread and column choices.
  int ChoiceColumnCount(int p) const { return setBlcks.Empty() ? At(CountCol, p) : At(SetBlckCol, p); }
  bool ChoiceBlock(int b) const { return setBlcks.Empty() || setBlcks.Contains(b); }
  void AddChoiceRecord(AllocateType AType, int APriorityNo, int PrdNo, int AGrpNo);
  bool limitWithDoublesNotExceeded(int DyNo, int AGrpNo);
  bool CanMakeSelection(TChoice& c, AllocateType TheType1, AllocateType TheType2, int sequenceNo, int DyNo, int BlckNo);
  bool makeSelection(TChoice& c, AllocateType TheType1, AllocateType TheType2, int sequenceNo, int theCountNo,
                     int GrpNo1, int AGrpNo2, int PrdNo1, int PrdNo2);
  bool TryHorizontalSpread(TChoice& c, int SizeOf, int DegFreeOf, int LimitsOf);
  bool HorizontalSpread(TChoice& c, int BlckNo, int FirstDay, int LastDay, int DubRem, int PrdRem);
  bool TryVertical(TChoice& c, int DegFreeOf);
  int LargestChoiceSpare(TChoice& c) const;
  // A block's doubles that can still be formed and its single places over a span of days (the whole
  // cycle, or either half), found when first asked: the counts do not change while the choice is made.
  struct TSpanCounts {
    int doubles = -1, singles = -1;
  };
  const TSpanCounts& SpanCounts(TChoice& c, int b, int FirstDay, int LastDay) const;

  // Single-class pair choice.
  bool TwoEligibleSingleClassGroupsSameTeacherAndRoomNotLC(int ALotMaxNo, int ALotActNo, int theNo);
  // Its records, kept from call to call: by block, by period (first and second block) and by pair.
  std::vector<int> fPairBlckRec, fPairPrdRec1, fPairPrdRec2;
  std::vector<std::uint8_t> fPairBlcksUsed;
  std::vector<int> fPairOpenAt;  // the blocks open at a column

  // One resource's rules, from the combinations to the final tests; while a memo is held, a resource
  // whose inputs are as at an earlier analysis of it gets that analysis's outputs without running them.
  void AnalyseResource();
  void RememberedAnalyseResource();
  bool RememberableResource() const;
  // Everything the rules read for the resource in hand, in a fixed order.
  void ResourceInputs(std::vector<int>& AInputs);
  // The carried state (TCarriedState) the next resource's rules read: 0 while not known. CarriedState
  // finds it when unknown; KnowCarriedState finds its number among those the resource left.
  std::uint64_t fCarriedId = 0;
  std::vector<int> fCarriedScratch;
  std::uint64_t CarriedState();
  void KnowCarriedState(int ANo);
  // The carried arrays a resource's analysis has set up, by kind (kCarriedCounts: SetBlckCol and SetBlckDay;
  // kCarriedLongCycle: the long-cycle and colour tables), and whether it read one it had not: an analysis
  // that read none gives the same outputs whatever state it found, and leaves those it did not set up as
  // they were. Each rule that may read them says so first.
  static constexpr std::uint8_t kCarriedCounts = 1, kCarriedLongCycle = 2, kCarriedAll = 3;
  std::uint8_t fCarriedSetUp = 0;
  bool fCarriedReadFirst = false;
  void ReadsCarried(std::uint8_t AKinds) {
    if ((fCarriedSetUp & AKinds) != AKinds) fCarriedReadFirst = true;
  }
  // The bits of the carried arrays of those kinds among the kept arrays (as in fGivenPending).
  std::uint32_t CarriedBits(std::uint8_t AKinds) const;
  void LeaveCarriedAsFound(const TRememberedResource& AFrom);
  // Group g's cells for the key, packed (see CellFormsOf).
  const int* PackedCellsOf(int g) const { return CellFormsOf(g).packed; }
  std::size_t PackedCellWords() const { return std::size_t(P) / 16 + 1; }
  std::vector<int> fResourceInputs;
  std::vector<int> fInputGroups;  // ResourceInputs' groups by block
  // Group g's lost periods by full resource: for each that takes any, ascending, its number (FullId), the
  // count and the periods; found when first asked in a pass (kept across passes while a memo is held).
  const std::vector<int>& LostSummaryOf(int g);
  // The number of that summary while a memo is held (TKeptGroupLost), else 0.
  std::uint64_t LostSummaryNumberOf(int g);
  static void NumberLostSummary(TKeptLost& AKept, TKeptGroupLost& AKnown);
  // Logs a change of full resource AId: the periods whose open sets differ from AOldOpenSets, or all of them
  // without it.
  void LogFullChange(TKeptLost& AKept, int AId, const std::vector<std::uint64_t>* AOldOpenSets,
                     const TFullResource* ANow) const;
  // KeptLost, asked once a pass (a memo is held or not for the whole of it).
  TKeptLost* Lost() {
    if (!fLostAsked) {
      fLostAsked = true;
      fKeptLost = KeptLost();
    }
    return fKeptLost;
  }
  bool fLostAsked = false;
  TKeptLost* fKeptLost = nullptr;
  std::vector<std::vector<int>> fLostSummary;
  std::vector<std::uint8_t> fLostSummaryFound;
  std::vector<int> fLostScratch, fLostIds, fLostFresh, fLostFreshRooms;
  TBlockSet fLostIdMarks;
  // The summary afresh into ASummary; the resources whose result read the room usage counts into
  // AWithRooms.
  void WholeLostSummary(int g, std::vector<int>& ASummary, std::vector<int>& AWithRooms) const;
  // What the lost periods read of group g whatever the resource, found once for all of them: whether it
  // has periods left, the rows apart from it (ApartRows) and its room usage records (none for a meeting).
  struct TLostOf {
    int g = 0;
    bool left = false;
    const std::uint64_t* apart = nullptr;
    const std::vector<std::pair<int, int>>* rooms = nullptr;
  };
  TLostOf LostOf(int g) const;
  // The resource's segment of g's summary, appended when g loses any periods to it.
  void AddLostSegment(const TFullResource& full, const TLostOf& AOf, std::vector<int>& ASummary,
                      std::vector<int>& AWithRooms) const;
  // Appends the periods, ascending, at which g is open, the resource is taken and none of the resource's
  // groups open there can take its place beside g (a clash, or a room usage record overrun); none for
  // the resource's own groups.
  void WorkOutLostPeriods(const TFullResource& full, const TLostOf& AOf, const TLostShape& AShape, std::vector<int>& ALost,
                          bool& AReadsRooms) const;
  // The resource's shape to g (g has periods left): kept while a memo is held, else found into scratch.
  const TLostShape& LostShapeOf(const TFullResource& full, const TLostOf& AOf) const;
  // The rest of LostShapeOf: a shape not yet found, or found again in the checked mode.
  [[gnu::noinline]] const TLostShape& FindKeptLostShape(const TFullResource& full, const TLostOf& AOf) const;
  void FindLostShape(const TFullResource& full, const TLostOf& AOf, TLostShape& AShape) const;
  int fNotesWritten = 0;  // getInfeasibility calls: the notes and the resource they name change only then
  // A remembered analysis given back leaves the working arrays it kept in its entry until something
  // reads them: fGivenFrom, with one bit in fGivenPending for each array not yet taken over, in the order
  // they are kept. TakeGivenArrays takes over those asked for (all by default).
  // An array can be taken over in part, from its first row: fGivenRows holds how many of its rows are
  // live (none while all are pending). TakeGivenRows takes over rows 0 to ARows of the two-dimensional
  // arrays asked for, the others whole.
  const TRememberedResource* fGivenFrom = nullptr;
  std::uint32_t fGivenPending = 0;
  std::size_t fGivenRows[32] = {};
  void LeaveGivenArrays(const TRememberedResource& AFrom);
  void TakeGivenArrays(std::uint32_t AWhich = ~std::uint32_t(0));
  void TakeGivenRows(std::uint32_t AWhich, int ARows);
  // Takes over the arrays a resource's rules read before they set them up and lets the entry keep the
  // rest: the live ones stand, as they are, until the rules set them up.
  void TakeCarriedArrays();
  // The rows of a working array as they stand for a reader: from the entry while it is not taken over
  // (for arrays only ever taken over whole); for a two-dimensional one, the entry's rows, or null when
  // the live array stands.
  const Array1DInteger& GivenOr(const Array1DInteger& ALive) const;
  const TKeptRows* GivenRowsOf(const TRowBlock& ALive) const;
  // Where the rows of a two-dimensional working array are to be read.
  TChoiceRows GivenRowsFrom(const TRowBlock& ALive) const;
  std::uint32_t GivenBit(const Array1DInteger& ALive) const;
  std::uint32_t GivenBit(const TRowBlock& ALive) const;
  // The one-dimensional arrays the free choice reads, taken over before it starts (it reads the
  // two-dimensional ones in place).
  std::uint32_t ChoiceArrays() const;
};
