/*
 * Holds the file-level settings of a timetable and its publish history. ReadTMisc fills a TMiscTD
 * in one go, mostly by plain assignment, while the single setters add side effects: display flags
 * in RegT, a message, or the header label. The number of sites and the most used period load are
 * worked out on first request from the room and period lists, then kept until their "unknown"
 * marker (0 or -1) is put back. GetMiscTD picks the object of the current module, and the publish
 * history is one list created on demand.
 */
#include "timetable/model/misc_td.h"

#include <QLocale>
#include <QVector>
#include <algorithm>

#include "core/frame_hooks.h"
#include "core/messages.h"
#include "core/str_helpers.h"
#include "core/text_utils.h"
#include "timetable/model/day_td.h"
#include "timetable/model/module_choice.h"
#include "timetable/model/period_td.h"
#include "timetable/model/reg_t.h"
#include "timetable/model/room_td.h"

TMiscTD* MiscTD = nullptr;
TMiscTD* MiscTDSO = nullptr;
TMiscTD* MiscTDDO = nullptr;
TMiscTD* MiscTDQV = nullptr;

// Loads the stored values. Assigning the fields directly means that loading shows no note for the
// day spread, leaves the display flags in RegT alone and does not refresh the header label, as the
// matching setters would.
void TMiscTD::ReadTMisc(bool ASiteMove, bool ASuccessive2Periods, bool ASuccessive3Periods, bool ALopsided,
                        bool AMaxDaySpread, int APeriodsTeacherOff, int ATeacherProposedLoad,
                        int AConsecutivePeriods, int ADefaultSuffixLength, int ALoadMinutes, int ASiteNo,
                        const QString& ATimetableNotice, const QString& ATeacherSpareField1,
                        const QString& ATeacherSpareField2, const QString& ATeacherSpareField3,
                        const QString& AStudentSpareField1, const QString& AStudentSpareField2,
                        const QString& AStudentSpareField3, const QString& AOptionSpareField,
                        const QDateTime& ADateModified, const QDateTime& ALastAllocation,
                        const QDateTime& ALastBlocking, const QDateTime& ADOStartDate) {
  fSiteMove = ASiteMove;
  fSuccessive2Periods = ASuccessive2Periods;
  fSuccessive3Periods = ASuccessive3Periods;
  // The parameter has the opposite sense to the field: lopsided true is stored as optimise false.
  fOptimiseSpread = !ALopsided;
  fMaxDaySpread = AMaxDaySpread;
  fPeriodsTeacherOff = APeriodsTeacherOff;
  fTeacherProposedLoad = ATeacherProposedLoad;
  SetConsecutivePeriods(AConsecutivePeriods);
  fDefaultSuffixLength = ADefaultSuffixLength;
  fLoadMinutes = ALoadMinutes;
  fNoSites = ASiteNo;
  fTimetableNotice = ATimetableNotice;
  fTeacherSpareField1 = ATeacherSpareField1;
  fTeacherSpareField2 = ATeacherSpareField2;
  fTeacherSpareField3 = ATeacherSpareField3;
  // These setters merge instead of overwriting: an empty title leaves the present one, and a
  // different one turns it into the generic "Spare Field n". ClearStudentSpareFields gives a fresh
  // start.
  SetStudentSpareField1(AStudentSpareField1);
  SetStudentSpareField2(AStudentSpareField2);
  SetStudentSpareField3(AStudentSpareField3);
  fOptionSpareField = AOptionSpareField;
  fDateModified = ADateModified;
  fLastAllocation = ALastAllocation;
  fLastBlocking = ALastBlocking;
  fDOStartDate = ADOStartDate;
}

// A number above 4 is ignored and the former one stays.
void TMiscTD::SetNoSites(int Value) {
  if (Value <= 4) fNoSites = Value;
}

void TMiscTD::SetMaxDaySpread(bool Value) {
  if (Value == fMaxDaySpread) return;
  fMaxDaySpread = Value;
  ShowInfo(QStringLiteral(
      "Please note:  This only applies to groups requiring more than 1 allocation on at least 1 day that does not "
      "involve a Double, Triple or Quadruple.\r"
      "Eg 1, Does not apply to a group with 11 periods including 1 double in a 10 day cycle.\r"
      "Eg 2, Applies to a group with 11 periods with no doubles in a 10 day cycle.\r"
      "Eg 3, Applies to a group with 15 periods including 2 doubles in a 10 day cycle.\r"));
}

// Trims the title, stores it and keeps its display flag in step. flagPosition counts from 1, so
// position 17 is the character at index 16.
void TMiscTD::SetTeacherSpareField(QString& field, const QString& Value, int flagPosition) {
  const QString title = strTrim(Value);
  if (title == field) return;
  field = title;
  if (!RegT) return;
  QString& flags = RegT->fShowDisplayFields;
  // Pads with '0' up to the position, because the next line writes to that index and it must
  // exist.
  if (flags.size() < flagPosition) flags = flags.leftJustified(flagPosition, '0');
  flags[flagPosition - 1] = title.isEmpty() ? '0' : '1';
}

// Combines titles from several sources: "House", then "", then "Sport" gives "House", "House" and
// at last "Spare Field 1" for number 1.
void TMiscTD::MergeStudentSpareField(QString& field, const QString& Value, int number) {
  if (Value.isEmpty()) return;
  if (field.isEmpty())
    field = Value;
  else if (field != Value)
    field = "Spare Field " + QString::number(number);
}

void TMiscTD::ClearStudentSpareFields() {
  fStudentSpareField1.clear();
  fStudentSpareField2.clear();
  fStudentSpareField3.clear();
}

// Any invalid date is stored as the null QDateTime.
void TMiscTD::SetDate(QDateTime& field, const QDateTime& Value) {
  if (Value == field) return;
  field = Value.isValid() ? Value : QDateTime();
}

void TMiscTD::SetLastAllocation(const QDateTime& Value) {
  SetDate(fLastAllocation, Value);
  // Called for its effect on the header label; the returned text is not needed here.
  LastBlockingOrAllocation();
}

void TMiscTD::SetLastBlocking(const QDateTime& Value) {
  SetDate(fLastBlocking, Value);
  LastBlockingOrAllocation();
}

QDateTime TMiscTD::GetDOStartDate() {
  if (!fDOStartDate.isValid()) fDOStartDate = QDateTime();
  return fDOStartDate;
}

bool TMiscTD::GetOptimiseSpread() const {
  if (!DayTDList || DayTDList->Count() < 10) return false;
  return fOptimiseSpread;
}

// 0 stands for "not known yet". The answer from the room list, or 1 without a list, is stored, so
// rooms added later do not change it until fNoSites is 0 again.
int TMiscTD::GetNoSites() {
  if (fNoSites != 0) return fNoSites;
  const TRoomTDList* rooms = RoomList();
  fNoSites = rooms ? rooms->NoSites() : 1;
  return fNoSites;
}

// Returns the load that most periods share, counting only while the stored value is -1. Without
// periods the answer is 0.
int TMiscTD::GetPeriodLoadMostUsed() {
  if (fPeriodLoadMostUsed != -1) return fPeriodLoadMostUsed;
  // The count of periods depends on this load, so it is dropped whenever the load is worked out
  // anew.
  fNoPeriodsLoadMostUsed = -1;
  // Parallel vectors: counts[i] belongs to loads[i], in the order in which the loads first appear.
  QVector<int> loads;
  QVector<int> counts;
  if (PeriodTDList)
    for (const TPeriodTD* period : PeriodTDList->Records()) {
      const int index = int(loads.indexOf(period->fLoad));
      if (index < 0) {
        loads.append(period->fLoad);
        counts.append(1);
      } else {
        ++counts[index];
      }
    }
  // Only a strictly higher count replaces the winner, so on a tie the load met first wins: 10, 10,
  // 8, 8, 6 gives 10.
  int winner = 0;
  int best = 0;
  for (int i = 0; i < loads.size(); ++i)
    if (counts.at(i) > best) {
      best = counts.at(i);
      winner = loads.at(i);
    }
  fPeriodLoadMostUsed = winner;
  return fPeriodLoadMostUsed;
}

// Setting -1 forgets the load. If the load was known, the count stays until the load is worked out
// again; if it was already forgotten, the count goes too. Another value replaces the load, which
// is first worked out if unknown.
void TMiscTD::SetPeriodLoadMostUsed(int Value) {
  if (Value == -1) {  // forgotten: as the count and compare below leave it, without counting
    if (fPeriodLoadMostUsed == -1) fNoPeriodsLoadMostUsed = -1;
    fPeriodLoadMostUsed = -1;
    return;
  }
  if (GetPeriodLoadMostUsed() != Value) fPeriodLoadMostUsed = Value;
}

// Counts the periods whose load is at least the most used one, not just equal to it: 10, 10, 8, 8,
// 8 has 8 as most used and gives 5.
int TMiscTD::NoPeriodsLoadMostUsed() {
  if (fNoPeriodsLoadMostUsed != -1) return fNoPeriodsLoadMostUsed;
  // Must come before the count is stored, since working out the load resets the stored count to
  // -1.
  const int mostUsed = GetPeriodLoadMostUsed();
  int count = 0;
  if (PeriodTDList)
    for (const TPeriodTD* period : PeriodTDList->Records())
      if (period->fLoad >= mostUsed) ++count;
  fNoPeriodsLoadMostUsed = count;
  return count;
}

int TMiscTD::NoTeacherSpareFields() const {
  return int(!fTeacherSpareField1.isEmpty()) + int(!fTeacherSpareField2.isEmpty()) +
         int(!fTeacherSpareField3.isEmpty());
}

// Compares the titles pairwise through Str::SameTextLocale, for which "A" and "a" are the same. An
// empty first title ends the check at once, even if titles 2 and 3 match.
bool TMiscTD::IfDuplicateSpareFields() const {
  if (fTeacherSpareField1.isEmpty()) return false;
  auto same = [](const QString& first, const QString& later) {
    return !later.isEmpty() && Str::SameTextLocale(first, later);
  };
  return same(fTeacherSpareField1, fTeacherSpareField2) || same(fTeacherSpareField1, fTeacherSpareField3) ||
         same(fTeacherSpareField2, fTeacherSpareField3);
}

QString TMiscTD::LastBlockingOrAllocation() const {
  QString text;
  if (fLastBlocking.isValid() || fLastAllocation.isValid()) {
    const QLocale locale;
    const QString format = locale.dateFormat(QLocale::ShortFormat) + " " + locale.timeFormat(QLocale::LongFormat);
    // At least one date is valid here, so equal dates are both valid and neither is the later one.
    if (fLastBlocking == fLastAllocation)
      text = QStringLiteral("Latest changed : Same");
    else if (!fLastBlocking.isValid() || (fLastAllocation.isValid() && fLastAllocation > fLastBlocking))
      text = "Latest changed : Allocations " + locale.toString(fLastAllocation, format);
    else
      text = "Latest changed : Blocking " + locale.toString(fLastBlocking, format);
  }
  // Also runs with an empty text, which clears an older message from the label when neither date
  // is set.
  FrameHooks().lbl3IfShown(text);
  return text;
}

// The last argument is the fallback for a module without a timetable of its own.
TMiscTD* GetMiscTD() { return ModuleCopy(MiscTDSO, MiscTD, MiscTDDO, MiscTDQV, MiscTD); }

// ---- publish history --------------------------------------------------------------------------------

TPublishedTimetable* TPublishedTimetableList::Items(int index) const {
  return index >= 0 && index < Count() ? fItems.at(size_t(index)).get() : nullptr;
}

TPublishedTimetable* TPublishedTimetableList::Add() {
  // The vector holds pointers, so an entry keeps its address when the vector grows, and earlier
  // results of Add stay usable until the entry is removed.
  fItems.push_back(std::make_unique<TPublishedTimetable>());
  return fItems.back().get();
}

// Exact, case-sensitive match; the first entry wins, and null means that none has the name.
TPublishedTimetable* TPublishedTimetableList::GetItemFromArchiveName(const QString& AName) const {
  for (const auto& item : fItems)
    if (item->fArchiveName == AName) return item.get();
  return nullptr;
}

namespace {
TPublishedTimetableList* fPublishedTimetablesList = nullptr;
}

TPublishedTimetableList* PublishedTimetablesList() {
  if (!fPublishedTimetablesList) fPublishedTimetablesList = new TPublishedTimetableList;
  return fPublishedTimetablesList;
}

void FreePublishedTimetablesList() {
  delete fPublishedTimetablesList;
  // Resetting the pointer lets the next PublishedTimetablesList call create a new, empty list.
  fPublishedTimetablesList = nullptr;
}
