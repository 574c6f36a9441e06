/*
 * Turns the rows of the period and day files into a cycle numbered from 1 and answers questions
 * about it. Periods are stored in one run across all days, and a table of day ends converts
 * between a period of a day and its number in the cycle. The two classes depend on each other
 * through the globals PrdG and DyG: a period row of a later day raises the day count, and a
 * changed day count resizes the day ends. The published day is kept apart from the day table.
 */
#include "viewers/version81/data/periods_days.h"

#include <algorithm>
#include <cmath>

#include "viewers/version81/data/numbered_arrays.h"
#include "viewers/version81/data/text_files.h"
#include "viewers/version81/data/text_helpers.h"
#include "viewers/version81/global_objects.h"
#include "viewers/version81/run_environment.h"
#include "viewers/version81/ui/item_list.h"
#include "viewers/version81/viewer_settings.h"

namespace corvelle {

constexpr int kMaxDays = 20;

// Periods.

TPrdG::TPrdG() { ArraysSetLength(); }

// Without a day object there is still one day, so the constructor can size the day ends before DyG
// exists.
int TPrdG::DayCount() const { return DyG ? DyG->NoRecords() : 1; }

void TPrdG::ArraysSetLength() {
  SetLengthArray1D(fRecs, fNoRecords);
  ResizeDayEnds(DayCount());
}

void TPrdG::ResizeDayEnds(int days) { SetLengthArray1D(fDayEnd, std::max(days, 0)); }

int TPrdG::DayEnd(int DyNo) const { return EntryOf(fDayEnd, DyNo); }

// Rows must arrive in day order, because each day end is built on the end of the row before. With
// 6, 6 and 7 periods the ends become 6, 12 and 19.
void TPrdG::ReadNParamTT(const QStringList& sl) {
  if (sl.isEmpty()) {
    fNoRecords = 0;
    return;
  }
  fNoRecords = int(sl.size()) - 1;
  ArraysSetLength();
  // The resize keeps old entries, so the ends of an earlier read have to be cleared before
  // counting again.
  ClearArray1DInteger(fDayEnd);
  TFields fields;
  int previousDay = 1;
  for (int i = 1; i <= fNoRecords; ++i) {
    fields.Split(sl.at(i));
    const int day = fields.Integer(1, 0);
    if (day < 1 || day > kMaxDays || day < previousDay)
      throw TReadError("periods out of day order in NParamTT.txt");
    // Raising the day count also lengthens fDayEnd through PrdG, which has to happen before the
    // end of this day is written below.
    if (day > DayCount()) DyG->SetNoRecords(day);
    TRec& rec = fRecs[i];
    rec.Day = day;
    rec.Name = fields.Text(2, 60);
    rec.Code = fields.Text(3, 15);
    // Record 0 has day 0 and end 0, so the first row gets 1. A row of the same day adds one to
    // that day's end; the first row of a new day continues from the day before, so 6 is followed
    // by 7.
    fDayEnd[day] = DayEnd(fRecs.at(i - 1).Day) + 1;
    previousDay = day;
  }
}

int TPrdG::FindNoPeriodsInDay(int DyNo) const {
  // The array has two entries more than there are days, so the highest valid day is the size less
  // 2.
  if (DyNo < 1 || DyNo > fDayEnd.size() - 2) return 0;
  return DayEnd(DyNo) - DayEnd(DyNo - 1);
}

int TPrdG::FindPrdNoAllFromDyNoAndPrdNo(int DyNo, int PrdNo) const {
  if (PrdNo < 1 || PrdNo > FindNoPeriodsInDay(DyNo)) return 0;
  // Period 3 of day 2, after a first day of 6 periods, is 6 + 3 = 9 in the cycle.
  return DayEnd(DyNo - 1) + PrdNo;
}

QString TPrdG::Heading(int PrdNoAll) const {
  const TRec rec = Record(PrdNoAll);
  // Names are shown when there is no settings object; codes need the setting to be switched off.
  return RegG && !RegG->ShowPeriodNames() ? rec.Code : rec.Name;
}

QString TPrdG::FindTTPeriodHeadingToday(int DyNo, int PrdNo) const {
  const int prdNoAll = FindPrdNoAllFromDyNoAndPrdNo(DyNo, PrdNo);
  return prdNoAll > 0 ? Heading(prdNoAll) : QString();
}

// Takes the heading from the first day long enough to have this period. With days of 6, 6 and 7
// periods, period 7 is found on day 3 as number 12 + 7 = 19; period 8 gives an empty text.
QString TPrdG::FindTTPeriodHeadingCycle(int PrdNo) const {
  if (PrdNo < 1) return QString();
  int before = 0;
  for (int day = 1; day < fDayEnd.size() - 1; ++day) {
    const int count = FindNoPeriodsInDay(day);
    if (count >= PrdNo) return Heading(before + PrdNo);
    before += std::max(count, 0);
  }
  return QString();
}

int TPrdG::FindPrdNoFromDyNoAndCode(int DyNo, const QString& code) const {
  for (int p = 1; p <= FindNoPeriodsInDay(DyNo); ++p)
    if (Record(FindPrdNoAllFromDyNoAndPrdNo(DyNo, p)).Code == code) return p;
  return 0;
}

int TPrdG::NoPeriodsMaxInDay() const {
  if (fNoPeriodsMaxInDay == 0)
    for (int day = 1; day <= DayCount(); ++day)
      fNoPeriodsMaxInDay = std::max(fNoPeriodsMaxInDay, FindNoPeriodsInDay(day));
  return fNoPeriodsMaxInDay;
}

TPrdG::TRec TPrdG::Record(int PrdNoAll) const { return PrdNoAll <= fNoRecords ? EntryOf(fRecs, PrdNoAll) : TRec(); }

// Days.

TDyG::TDyG() { SetLengthArray1D(fRecs, fNoRecords); }

// Counts above 20 are cut. A count of 0 is stored as such, but NoRecords still answers 1, so the
// tables keep room for one day.
void TDyG::SetNoRecords(int count) {
  count = std::min(count, kMaxDays);
  if (count == fNoRecords) return;
  fNoRecords = count;
  SetLengthArray1D(fRecs, NoRecords());
  if (PrdG) PrdG->ResizeDayEnds(NoRecords());
}

int TDyG::TheNumber() const { return LimitTheNumber(fTheNumber, NoRecords()); }
void TDyG::SetTheNumber(int number) { fTheNumber = AcceptTheNumber(number, fTheNumber, NoRecords()); }

void TDyG::ReadNDayNames(const QStringList& sl) {
  if (sl.isEmpty()) {
    SetNoRecords(0);
    return;
  }
  SetNoRecords(int(sl.size()) - 1);
  TFields fields;
  for (int i = 1; i < sl.size() && i <= kMaxDays; ++i) {
    fields.Split(sl.at(i));
    TRec& rec = fRecs[i];
    rec.Number = i;
    rec.Code = fields.Text(1, 15);
    rec.name = fields.Text(2, 60);
  }
}

void TDyG::ReadNParams(const QStringList& sl) {
  if (sl.size() < 2) return;
  TFields fields;
  fields.Split(sl.at(1));
  const QString dateText = fields.Field(1);
  bool isNumber = false;
  const double number = dateText.trimmed().toDouble(&isNumber);
  qint64 value = 0;
  // Far beyond any date: kept out of the integer conversion, which it would overflow.
  const bool dayCount = isNumber && std::isfinite(number) && std::fabs(number) < 1e9;
  if (dayCount && DateFromValue(qint64(std::trunc(number))).isValid())
    value = qint64(std::trunc(number));
  else if (!StrToDateValue(dateText, value) || !DateFromValue(value).isValid())
    value = 0;
  fCurrentDate = value;
  fCurrentDay = fields.Integer(2, 0);
}

// Day numbers outside the table lead to the last day, so the callers can index the records without
// a check of their own.
int TDyG::TableIndex(int DyNo) const { return DyNo >= 0 && DyNo <= NoRecords() ? DyNo : NoRecords(); }

QString TDyG::DayName(int DyNo) {
  TRec& rec = fRecs[TableIndex(DyNo)];
  // The made-up name is stored in the record, so FindNameFromNumber returns it from then on;
  // before that it returns an empty text for an unnamed day.
  if (rec.name.isEmpty()) rec.name = "Day " + QString::number(TableIndex(DyNo));
  return rec.name;
}

QString TDyG::DayCode(int DyNo) {
  TRec& rec = fRecs[TableIndex(DyNo)];
  if (rec.Code.isEmpty()) rec.Code = 'D' + QString::number(TableIndex(DyNo));
  return rec.Code;
}

QString TDyG::FindNameFromNumber(int DyNo, bool FullName) const {
  if (DyNo < 1 || DyNo > NoRecords()) return QString();
  return FullName ? fRecs.at(DyNo).name : fRecs.at(DyNo).Code;
}

int TDyG::FindNumberFromName(const QString& value, bool FullName) const {
  if (!value.isEmpty())
    for (int day = 1; day <= NoRecords(); ++day)
      if (SameTextAZ(FindNameFromNumber(day, FullName), value)) return day;
  // No match gives the current day, not 0, so a caller cannot tell from the result that the text
  // was unknown.
  return TheNumber();
}

void TDyG::FillComboWithNames(TItemList& cb, bool FullName) {
  cb.Clear();
  for (int day = 1; day <= NoRecords(); ++day) cb.Add(FullName ? DayName(day) : DayCode(day));
}

QString TDyG::CurrentDate() const { return DateValueToStr(fCurrentDate); }

QString TDyG::FindCurrentDateAndDayName() {
  if (fCurrentDate == 0) return QString();
  return DayName(fCurrentDay) + ' ' + CurrentDate();
}

void TDyG::ClearPublishedDay() {
  fCurrentDate = 0;
  fCurrentDay = 0;
}

}  // namespace corvelle
