// Opening a daily file with a long history through the daily mapper (the repeated dates dropped, every
// family under the root and every date filed), and indexing the families of one date when it is needed.
// Each date holds about 80 records of its own. --tiny uses 20 dates; --dates=N sets the number (1,000 by
// default).
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstring>

#include "files/xml/daily/daily_mapper.h"

namespace {

int gDates = 1000;
QString gFile;

QByteArray Guid(int a, int b) {
  return QByteArray("{6F9619FF-8B86-D011-B42D-") + QByteArray::number(a * 1000 + b).rightJustified(12, '0') + "}";
}

QByteArray Records(const char* item, int count, int date, const QByteArray& fields) {
  QByteArray xml;
  for (int i = 0; i < count; ++i) {
    QByteArray record = fields;
    record.replace("#", QByteArray::number(i % 7));
    xml += "<" + QByteArray(item) + ">" + record.replace("@", Guid(date, i)) + "</" + item + ">";
  }
  return xml;
}

QByteArray Family(const char* collection, const char* item, int count, int date, const QByteArray& fields) {
  return "<" + QByteArray(collection) + ">" + Records(item, count, date, fields) + "</" + collection + ">";
}

QByteArray MakeDailyFile(int dates) {
  QByteArray xml = "<?xml version=\"1.0\"?><DailyOrganiserData xmlns=\"http://www.kestrane.com.au/DOV9\">"
                   "<Settings><StartDate>45292</StartDate></Settings>";
  xml += Family("TeacherAbsenceReasons", "TeacherAbsenceReason", 20, 0,
                "<TeacherAbsenceReasonID>@</TeacherAbsenceReasonID><Name>Reason #</Name>");
  xml += Family("EmergencyTeachers", "EmergencyTeacher", 30, 1, "<EmergencyTeacherID>@</EmergencyTeacherID><Code>E#</Code>");
  xml += Family("Teachers", "Teacher", 80, 2, "<Code>T@</Code><Name>Teacher #</Name><Load>2200</Load>");
  xml += Family("TimetableDays", "TimetableDay", 10, 3, "<Code>D@</Code><Name>Day #</Name>");
  xml += Family("Notices", "Notice", 50, 4, "<NoticeID>@</NoticeID><Text>Notice text #</Text>");
  xml += Family("CalendarActivityDays", "CalendarActivityDay", 40, 5,
                "<CalendarActivityDayID>@</CalendarActivityDayID><CalendarActivityID>A#</CalendarActivityID>");
  xml += "<Dates>";
  for (int d = 0; d < dates; ++d) {
    const int date = 45292 + d;
    xml += "<Date><Date>" + QByteArray::number(date) + "</Date><DateString>day " + QByteArray::number(d) +
           "</DateString><Day>D#</Day><TimetableID>{TT}</TimetableID>";
    xml += Family("TeacherAbsences", "TeacherAbsence", 10, d,
                  "<TeacherAbsenceID>@</TeacherAbsenceID><TeacherCode>T#</TeacherCode><ReasonID>@</ReasonID>"
                  "<StartPeriod>1</StartPeriod><EndPeriod>6</EndPeriod><Comment>Sick leave</Comment>");
    xml += Family("EmergencyTeacherAvailables", "EmergencyTeacherAvailable", 8, d,
                  "<EmergencyTeacherAvailableID>@</EmergencyTeacherAvailableID><EmergencyTeacherID>E#"
                  "</EmergencyTeacherID><Periods>1,2,3</Periods>");
    xml += Family("PeriodReplacements", "PeriodReplacement", 16, d,
                  "<PeriodReplacementID>@</PeriodReplacementID><TeacherCode>T#</TeacherCode><ReplacementCode>T3"
                  "</ReplacementCode><PeriodNo>#</PeriodNo><ClassCode>7A#</ClassCode><RoomCode>R#</RoomCode>");
    xml += Family("YardDutyReplacements", "YardDutyReplacement", 4, d,
                  "<YardDutyReplacementID>@</YardDutyReplacementID><TeacherCode>T#</TeacherCode>");
    xml += Family("RoomReplacements", "RoomReplacements", 4, d, "<RoomCode>R#</RoomCode><NewRoomCode>R9</NewRoomCode>");
    xml += Family("RoomEdits", "RoomEdit", 3, d, "<RoomCode>R#</RoomCode><PeriodNo>#</PeriodNo>");
    xml += Family("LessonCancellations", "LessonCancellation", 6, d, "<ClassCode>8B#</ClassCode><PeriodNo>#</PeriodNo>");
    xml += Family("YardDutyCancellations", "YardDutyCancellation", 2, d, "<YardDutyID>@</YardDutyID>");
    xml += Family("LoadAdjustments", "LoadAdjustment", 6, d,
                  "<LoadAdjustmentID>@</LoadAdjustmentID><TeacherCode>T#</TeacherCode><Load>100</Load>");
    xml += Family("RoomAvailables", "RoomAvailable", 5, d, "<RoomCode>R#</RoomCode><Periods>4,5</Periods>");
    xml += Family("AttendenceChanges", "AttendenceChange", 12, d,
                  "<StudentCode>S#</StudentCode><ClassCode>9C</ClassCode><Status>1</Status>");
    xml += Family("ClassCancellations", "ClassCancellation", 2, d, "<ClassCode>10D#</ClassCode>");
    xml += "</Date>";
  }
  return xml + "</Dates></DailyOrganiserData>";
}

void OpenDailyFile(benchmark::State& state) {
  for (auto _ : state) {
    TDODataModelMapper mapper;
    mapper.Open(gFile);
    if (mapper.GetDateMapper().Count() != gDates) state.SkipWithError("a date was lost");
  }
  state.counters["dates"] = gDates;
}

void IndexOneDate(benchmark::State& state) {
  TDODataModelMapper mapper;
  mapper.Open(gFile);
  const std::shared_ptr<TDateCollection> date = mapper.GetDateMapper().IndexOf(gDates / 2);
  for (auto _ : state) {
    date->LoadXMLData();
    if (!date->HasData()) state.SkipWithError("nothing indexed");
  }
}

BENCHMARK(OpenDailyFile)->Unit(benchmark::kMillisecond);
BENCHMARK(IndexOneDate)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  std::vector<char*> args;
  for (int i = 0; i < argc; ++i) {
    if (std::strcmp(argv[i], "--tiny") == 0) gDates = 20;
    else if (std::strncmp(argv[i], "--dates=", 8) == 0) gDates = std::atoi(argv[i] + 8);
    else args.push_back(argv[i]);
  }
  int count = int(args.size());
  QCoreApplication app(count, args.data());
  QTemporaryDir dir;
  gFile = dir.filePath("bench.dof9");
  QFile file(gFile);
  if (!file.open(QIODevice::WriteOnly)) return 1;
  file.write(MakeDailyFile(gDates));
  file.close();
  benchmark::Initialize(&count, args.data());
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
