// Opening a daily file with a long history through the daily mapper (the repeated dates dropped, every
// family under the root and every date filed), and indexing the families of one date when it is needed.
// Each date holds about 80 records of its own, every record with all the fields the writer writes. --tiny uses 20 dates; --dates=N sets the number (1,000 by
// default).
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstring>

#include "bench/bench_args.h"
#include "files/xml/daily/daily_mapper.h"

namespace {

// Both the number of dates written to the file and the count OpenDailyFile expects back, so it
// must be settled before main calls MakeDailyFile and stay unchanged afterwards.
int gDates = 1000;
QString gFile;

// Packs two numbers into the last group as a * 1000 + b, padded to 12 digits: Guid(3, 7) ends in
// 000000003007. Results stay distinct only while b is below 1000; the largest record count here is
// 80.
QByteArray Guid(int a, int b) {
  return QByteArray("{6F9619FF-8B86-D011-B42D-") + QByteArray::number(a * 1000 + b).rightJustified(12, '0') + "}";
}

// count records of a family, every field the writer writes filled: the key and identity texts with GUIDs.
QByteArray Family(const DailyXML::TDOFamilyInfo& info, int count, int date) {
  QByteArray xml = "<" + QByteArray(info.collection) + ">";
  for (int i = 0; i < count; ++i) {
    xml += "<" + QByteArray(info.item) + ">";
    for (int f = 0; f < info.fieldCount; ++f) {
      // Leaves out the fields the writer leaves out, so the file has the shape of a saved one.
      if (info.writing[f] == DailyXML::TDOWriting::NotWritten) continue;
      const TXMLField& field = info.fields[f];
      // A family may have no key or no GUID element, and strcmp must not be given a null pointer,
      // hence the test before each comparison.
      const bool key = (info.keyElement && std::strcmp(field.element, info.keyElement) == 0) ||
                       (info.guidElement && std::strcmp(field.element, info.guidElement) == 0);
      QByteArray value;
      switch (field.type) {
        case TXMLValueType::Text: value = key ? Guid(date, i) : "Text " + QByteArray::number(i % 7); break;
        // Integer keys count from 1 and do not repeat within a collection, while the other
        // integers cycle through 0 to 6.
        case TXMLValueType::Integer: value = key ? QByteArray::number(i + 1) : QByteArray::number(i % 7); break;
        case TXMLValueType::Boolean: value = i % 2 ? "true" : "false"; break;
        case TXMLValueType::Real: value = "0.5"; break;
        // For a date's own families this is the number of the enclosing date: d = 3 gives 45295
        // here and in MakeDailyFile.
        case TXMLValueType::DateTime: value = QByteArray::number(45292 + date); break;
      }
      xml += "<" + QByteArray(field.element) + ">" + value + "</" + field.element + ">";
    }
    xml += "</" + QByteArray(info.item) + ">";
  }
  return xml + "</" + info.collection + ">";
}

QByteArray MakeDailyFile(int dates) {
  using namespace DailyXML;
  QByteArray xml = "<?xml version=\"1.0\"?><DailyOrganiserData xmlns=\"http://www.kestrane.com.au/DOV9\">"
                   "<Settings><StartDate>45292</StartDate><FinishDate>45657</FinishDate><Continuous>true</Continuous>"
                   "<StartDay>Day 1</StartDay><UseSunday>false</UseSunday><UseMonday>true</UseMonday><UseTuesday>"
                   "true</UseTuesday><UseWednesday>true</UseWednesday><UseThursday>true</UseThursday><UseFriday>true"
                   "</UseFriday><UseSaturday>false</UseSaturday><EmergencyTeacherSpareFieldName1/>"
                   "<EmergencyTeacherSpareFieldName2/><EmergencyTeacherSpareFieldName3/><EmergencyTeacherName>Relief"
                   "</EmergencyTeacherName><ActiveDate>45300</ActiveDate><ArchivePath>C:\\Published\\</ArchivePath>"
                   "</Settings>";
  const std::pair<TDOFamily, int> families[] = {{TDOFamily::TeacherAbsenceReasons, 20}, {TDOFamily::EmergencyTeachers, 30},
                                                {TDOFamily::Teachers, 80},              {TDOFamily::TimetableDays, 10},
                                                {TDOFamily::Notices, 50},               {TDOFamily::CalendarActivityDays, 40}};
  // The family's number goes in where a date index would, so no two of these families share a
  // GUID.
  for (const auto& [family, count] : families) xml += Family(DOFamilyInfo(family), count, 1000 + int(family));
  // About 80 records a date.
  const std::pair<TDODateFamily, int> dateFamilies[] = {
      {TDODateFamily::TeacherAbsences, 10},   {TDODateFamily::EmergencyTeacherAvailables, 6},
      {TDODateFamily::EmergencyTeacherYardDutyAvailables, 2}, {TDODateFamily::PeriodReplacements, 16},
      {TDODateFamily::YardDutyReplacements, 4}, {TDODateFamily::RoomReplacements, 4},
      {TDODateFamily::RoomEdits, 3},          {TDODateFamily::LessonCancellations, 6},
      {TDODateFamily::YardDutyCancellations, 2}, {TDODateFamily::LoadAdjustments, 6},
      {TDODateFamily::RoomAvailables, 5},     {TDODateFamily::AttendenceChanges, 12},
      {TDODateFamily::ClassCancellations, 2}};
  xml += "<Dates>";
  for (int d = 0; d < dates; ++d) {
    // Consecutive numbers make every date distinct. A repeated one would be dropped on opening,
    // and the count check in OpenDailyFile would then fail.
    const int date = 45292 + d;
    xml += "<Date><Date>" + QByteArray::number(date) + "</Date><DateString>day " + QByteArray::number(d) +
           "</DateString><Day>D" + QByteArray::number(d % 10) + "</Day>";
    // The thirteen counts add up to 78 records. Record i has the same GUID in each of these
    // families, since d and i alone form it; it differs between dates.
    for (const auto& [family, count] : dateFamilies) xml += Family(DODateFamilyInfo(family), count, d);
    xml += "</Date>";
  }
  return xml + "</Dates></DailyOrganiserData>";
}

// Each iteration builds a new mapper and destroys it at the end of the loop body, so freeing the
// document is part of the time.
void OpenDailyFile(benchmark::State& state) {
  for (auto _ : state) {
    TDODataModelMapper mapper;
    mapper.Open(gFile);
    if (mapper.GetDateMapper().Count() != gDates) state.SkipWithError("a date was lost");
  }
  state.counters["dates"] = gDates;
}

// The file is opened once, outside the timed loop, so that only LoadXMLData and the check after it
// are measured. The mapper stays alive for as long as its date is used.
void IndexOneDate(benchmark::State& state) {
  TDODataModelMapper mapper;
  mapper.Open(gFile);
  // Takes the date in the middle of the history: position 500 of 1,000, or 10 of 20 with --tiny.
  const std::shared_ptr<TDateCollection> date = mapper.GetDateMapper().IndexOf(gDates / 2);
  for (auto _ : state) {
    date->LoadXMLData();
    if (!date->HasData()) state.SkipWithError("nothing indexed");
  }
}

// These registrations happen before main starts, but the functions read gDates and gFile only when
// RunBenchmarks calls them, after main has set both.
BENCHMARK(OpenDailyFile)->Unit(benchmark::kMillisecond);
BENCHMARK(IndexOneDate)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  TBenchArgs args(argc, argv, [](int, char** argv, int& i) { return IntOption(argv[i], "--dates=", gDates); },
                  "[--dates=N]");
  // Comes after the options are read, so --tiny wins over --dates=N.
  if (args.tiny) gDates = 20;
  QCoreApplication app(args.count, args.data());
  // Deletes the folder and the file in it when main returns, so it has to outlive RunBenchmarks.
  QTemporaryDir dir;
  gFile = dir.filePath("bench.dof9");
  QFile file(gFile);
  if (!file.open(QIODevice::WriteOnly)) return 1;
  file.write(MakeDailyFile(gDates));
  // Closing flushes the buffered bytes; the benchmarks open the file again by name and need all of
  // it on disk.
  file.close();
  args.RunBenchmarks();
  return 0;
}
