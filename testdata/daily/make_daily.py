#!/usr/bin/env python3
"""Writes a daily file (*.dof9) of the sample school and its published folder, the same for the same arguments.

    make_daily.py OUT_FOLDER      the sample (checked in as testdata/daily/: sample.dof9 and published/)
    make_daily.py OUT_FOLDER --bench [--tiny]
                                  the benchmark file "bench.dof9" and its published/ folder: the school of
                                  make_school.py --classes (120 teachers, 10 days of 6 periods; --tiny: its
                                  tiny form), 200 stored school dates (--tiny: 10) from Monday 5 January 2026,
                                  each with 12 teachers absent at two lessons, each lesson replaced by a free
                                  teacher, and one load adjustment; ArchivePath is the published folder.

The published folder holds two publications of testdata/timetable/sample.tdf9: "251220090000_260105_sample.ptf9"
(in effect from Monday 5 January 2026) and "260116090000_260119_sample.ptf9" (from Monday 19 January 2026), in
which teacher T8 became T9; and the day list "TimetableDays.xml" (Mon .. Fri). The daily file runs from 5 January
2026 for 120 days, starts on "Monday", stores the timetable's structure (5 days of 6 periods, one yard-duty
session on Monday, after period 3), and its "ArchivePath" is empty (opening asks which folder to use).

The sample is written as the program's writer writes a file whose active date is 5 January: every record with its
period code, timeline place and class, the teachers' details and archive of the first publication (loads as the
timetable gives them), so that opening it and closing again asks nothing. What the writer writes but a generator
cannot know is left empty: the published folder ("ArchivePath") and the timetable path of each record.

Reading the sample must give:
    file-wide: 2 teacher absence reasons ("SL" counted, "PD" not), 1 cancel reason, 1 room availability reason,
    2 emergency teachers (EM1, EM2), 1 reminder note (on 6 January), 1 teacher activity stored for 7 January;
    T6 with a cycle limit of 1.00 replacement, which its replacements of 5 January pass.
    5 stored dates:
    - Mon 5 January: T5 absent at its two lessons, periods 1 and 3 (load 100, count 0: an absence from a
      lesson counts through its replacement), the period-1 lesson replaced by T6 (count 100) and the period-3
      lesson by EM1 (count 0), T4 absent at the Recess session (after period 3, count 0) with its
      duty replaced by T6; 1 load adjustment of T3 (load 50, count 25).
    - Tue 6 January: 7A's 7ENG lesson cancelled at its Tuesday period, 4 (T1's cancellation credit), and
      7A's first other lesson that day (7MAT at period 3) moved to a room free then (R5).
    - Wed 7 January: T6 absent at period 3 ("PD", count 0); room R5 unavailable at period 4.
    - Mon 19 January (second publication): T4 absent at its first free period, 1 (count 100, no lesson or
      meeting there); an absence of T8, whom that publication no longer has: kept aside with reason 1 (aeTeacher).
    - Tue 20 January: an absence of T7 at period 40, which no day has: kept aside with reason 8.
"""
import argparse
import datetime
import os
import shutil
import xml.etree.ElementTree as ET
from xml.sax.saxutils import escape

NS = "http://www.kestrane.com.au/DOV9"
TD = "{http://www.kestrane.com.au/TDV9}"
HERE = os.path.dirname(os.path.abspath(__file__))
SAMPLE = os.path.join(HERE, "..", "timetable", "sample.tdf9")

SL = "{0000D001-0000-4000-8000-000000000001}"
PD = "{0000D001-0000-4000-8000-000000000002}"
EXC = "{0000D002-0000-4000-8000-000000000001}"
REP = "{0000D003-0000-4000-8000-000000000001}"
EM1 = "{0000D004-0000-4000-8000-000000000001}"
EM2 = "{0000D004-0000-4000-8000-000000000002}"


def serial(day):
    return (day - datetime.date(1899, 12, 30)).days


def guid(family, number):
    return "{%08X-0000-4000-8000-%012d}" % (family, number)


def item(name, fields):
    inner = "".join("<%s>%s</%s>" % (k, escape(str(v)), k) if v != "" else "<%s/>" % k for k, v in fields)
    return "<%s>%s</%s>" % (name, inner, name)


def family(name, item_name, rows):
    return "<%s>%s</%s>" % (name, "".join(item(item_name, r) for r in rows), name) if rows else ""


def b(value):
    return "true" if value else "false"


class School:
    """What the daily file needs of a timetable: which class group a teacher teaches at a period."""

    def __init__(self, path):
        root = ET.parse(path).getroot()
        get = lambda e, n: (e.find(TD + n).text or "") if e.find(TD + n) is not None else ""
        self.teachers = {get(t, "TeacherID"): get(t, "Code") for t in root.iter(TD + "Teacher")}
        rolls = {get(r, "RollClassID"): get(r, "Code") for r in root.iter(TD + "RollClass") if get(r, "RollClassID")}
        classes = {get(c, "ClassID"): get(c, "Code") for c in root.iter(TD + "Class") if get(c, "ClassID")}
        groups = {get(g, "ClassGroupID"): rolls.get(get(g, "RollClassID"), "") for g in root.iter(TD + "ClassGroup")}
        blocks = {get(g, "ClassGroupID"): get(g, "RollClassBlock") for g in root.iter(TD + "ClassGroup")}
        periods = {get(p, "PeriodID"): (get(p, "DayID"), int(get(p, "Number"))) for p in root.iter(TD + "Period")}
        days = [get(d, "DayID") for d in root.iter(TD + "Day")]
        # (teacher code, day number, period number) -> (roll class code, class code, group row identifier)
        self.lessons = {}
        rooms = {get(r, "RoomID"): get(r, "Code") for r in root.iter(TD + "Room")}
        self.busy_rooms = set()  # (room code, day number, period number)
        courses = [(get(c, "ClassGroupID"), get(c, "TeacherID"), get(c, "ClassID"), get(c, "Row"))
                   for c in root.iter(TD + "Course")]
        course_rooms = {get(c, "ClassGroupID"): rooms.get(get(c, "RoomID"), "") for c in root.iter(TD + "Course")}
        edits = {(get(e, "ClassGroupID"), get(e, "PeriodID")): get(e, "ItemCode")
                 for e in root.iter(TD + "TimetableEdit") if get(e, "Type") == "T"}
        for a in root.iter(TD + "Allocation"):
            group, period = get(a, "ClassGroupID"), get(a, "PeriodID")
            if not group or period not in periods:
                continue
            day, number = periods[period]
            self.busy_rooms.add((course_rooms.get(group, ""), days.index(day) + 1, number))
            for g, teacher, cls, row in courses:
                if g == group:
                    code = edits.get((group, period), self.teachers.get(teacher, ""))
                    key = (code, days.index(day) + 1, number)
                    row_id = "%s %s (%s)" % (groups.get(group, ""), blocks.get(group, ""), row)
                    self.lessons.setdefault(key, (groups.get(group, ""), classes.get(cls, ""), row_id))
        # (roll class code, class code) -> (teacher code, group row identifier) of its course
        self.courses = {(groups.get(g, ""), classes.get(cls, "")): (
            self.teachers.get(teacher, ""), "%s %s (%s)" % (groups.get(g, ""), blocks.get(g, ""), row))
            for g, teacher, cls, row in reversed(courses)}
        # The timeline: each day's periods in order, a yard-duty session before or after its period; the
        # entries are numbered from 0 over the cycle.
        self.timeline = []  # (day number, period number, session number or 0)
        sessions = {}  # (day id, period number) -> [(precedes, session number)]
        for y in root.iter(TD + "YardDutySession"):
            if get(y, "PeriodID") in periods:
                sessions.setdefault(periods[get(y, "PeriodID")], []).append(
                    (get(y, "Precedes") == "true", int(get(y, "SessionNo") or 0)))
        for day_id in days:
            day = days.index(day_id) + 1
            for number in sorted(n for d, n in periods.values() if d == day_id):
                here = sessions.get((day_id, number), [])
                self.timeline += [(day, number, no) for before, no in here if before]
                self.timeline.append((day, number, 0))
                self.timeline += [(day, number, no) for before, no in here if not before]
        # What the daily file keeps of each teacher, its loads as the timetable stores them.
        self.details = [(get(t, "Code"), t) for t in root.iter(TD + "Teacher")]

    def free_period(self, teacher, day):
        return next(p for p in range(1, 7) if (teacher, day, p) not in self.lessons)

    def order_no(self, day, period, session=0):
        return self.timeline.index((day, period, session))


def settings(start, days, start_day="Mon"):
    return item("Settings", [
        ("StartDate", serial(start)), ("FinishDate", serial(start + datetime.timedelta(days))),
        ("Continuous", "true"), ("StartDay", start_day), ("UseSunday", "false"), ("UseMonday", "true"),
        ("UseTuesday", "true"), ("UseWednesday", "true"), ("UseThursday", "true"), ("UseFriday", "true"),
        ("UseSaturday", "false"), ("EmergencyTeacherSpareFieldName1", ""), ("EmergencyTeacherSpareFieldName2", ""),
        ("EmergencyTeacherSpareFieldName3", ""), ("EmergencyTeacherName", "Emergency Teacher"), ("ActiveDate", serial(start)),
        ("ArchivePath", "")])


def structure(timeline):
    rows = []
    for n, (day, _, session) in enumerate(timeline):
        within = sum(1 for d, _, _ in timeline[:n] if d == day) + 1
        rows.append([("ValidationID", n), ("DayNo", day), ("IsPeriod", b(session == 0)), ("TimeframeNo", within)])
    return family("ValidationPeriods", "ValidationPeriod", rows)


class Counter:
    def __init__(self):
        self.n = 0

    def next(self, fam):
        self.n += 1
        return guid(fam, self.n)


IDS = Counter()


# A period absence precedes its period; a yard-duty absence (session > 0) names the session's period.
# order_no is the entry's place in the timeline, -1 where the writer would not know it (the bench file).
def absence(teacher, period, reason=SL, load=100, counted=100, session=0, period_code="", order_no=-1):
    return [("TeacherAbsenceID", IDS.next(0xD010)), ("TeacherCode", teacher), ("SessionNo", session),
            ("Precedes", b(session == 0 and period_code != "")), ("IsYardDuty", -1), ("PeriodCode", period_code),
            ("PeriodNo", period), ("TeacherAbsenceReasonID", reason), ("Counted", counted), ("Load", load),
            ("ArchiveTimetableReference", ""), ("ArchiveErrorType", 0), ("TimeframeOrderNo", order_no)]


def period_replacement(absent, period, by, count=100, lesson=("", "", ""), period_code="", order_no=-1):
    return [("PeriodReplacementID", IDS.next(0xD011)), ("RollClassCode", lesson[0]), ("ClassCode", lesson[1]),
            ("ClassGroupRowID", lesson[2]), ("PeriodCode", period_code), ("PeriodNo", period),
            ("ReplacementTeacherCode", by), ("Load", 100), ("Count", count), ("InLieu", 0), ("Notes", ""),
            ("Index", 0), ("NotRequired", "false"), ("DuplicateReplacementID", ""), ("ActivityCode", ""),
            ("ReferenceTeacherCode", absent), ("IsComposites", "false"), ("ArchiveTimetableReference", ""),
            ("ArchiveErrorType", 0), ("TimeframeOrderNo", order_no)]


def date_entry(day, families):
    return item_raw("Date", "<Date>%d</Date><DateString>%s</DateString><Day>%s</Day>%s" % (
        serial(day), day.strftime("%d/%m/%Y"), day.strftime("%a"), "".join(families)))


def item_raw(name, inner):
    return "<%s>%s</%s>" % (name, inner, name)


def sample(out):
    school = School(SAMPLE)
    published = os.path.join(out, "published")
    os.makedirs(published, exist_ok=True)
    shutil.copyfile(SAMPLE, os.path.join(published, "251220090000_260105_sample.ptf9"))
    with open(SAMPLE, encoding="utf-8") as f:
        second = f.read().replace("<Code>T8</Code>", "<Code>T9</Code>")
    with open(os.path.join(published, "260116090000_260119_sample.ptf9"), "w", encoding="utf-8", newline="") as f:
        f.write(second)
    days = [("Mon", "Monday"), ("Tue", "Tuesday"), ("Wed", "Wednesday"), ("Thu", "Thursday"), ("Fri", "Friday")]
    with open(os.path.join(published, "TimetableDays.xml"), "w", encoding="utf-8", newline="") as f:
        f.write('<?xml version="1.0"?><DailyOrganiserDayData xmlns="http://www.kestrane.com.au/DODV9"><Days>%s'
                '</Days></DailyOrganiserDayData>' % "".join(item("Day", [("Code", c), ("Name", n)]) for c, n in days))

    start = datetime.date(2026, 1, 5)
    mon, tue, wed = start, start + datetime.timedelta(1), start + datetime.timedelta(2)
    mon2, tue2 = start + datetime.timedelta(14), start + datetime.timedelta(15)
    t5 = [p for p in range(1, 7) if ("T5", 1, p) in school.lessons][:2]
    roll, cls = "7A", "7ENG"
    # Written as the writer writes them: period codes, the entries' places in the timeline, the class of a
    # replaced lesson; the path of the timetable read is left empty (it names the machine).
    at = school.order_no
    # 7A's Tuesday lessons: its 7ENG is cancelled, the first other one moves to a room free then.
    tuesday = sorted((p, t, lesson) for (t, d, p), lesson in school.lessons.items() if d == 2 and lesson[0] == roll)
    cancelled_at, teacher, (_, _, row_id) = next(x for x in tuesday if x[2][1] == cls)
    moved_at, _, (_, moved_cls, moved_row) = next(x for x in tuesday if x[2][1] != cls)
    moved_to = next(r for r in ("R6", "R5", "R4", "R3", "R2", "R1") if (r, 2, moved_at) not in school.busy_rooms)
    yard_duty = [("YardDutyReplacementID", IDS.next(0xD012)), ("YardDutyCode", "Recess"), ("PeriodCode", "P3"),
                 ("PeriodNo", 3), ("Precedes", "false"), ("SessionNo", 1), ("ReplacementTeacherCode", "T6"),
                 ("Load", 25), ("Count", 25), ("InLieu", 0), ("Notes", ""), ("Index", 0), ("NotRequired", "false"),
                 ("ActivityCode", ""), ("ReferenceTeacherCode", "T4"), ("DuplicateReplacementID", ""),
                 ("ArchiveTimetableReference", ""), ("ArchiveErrorType", 0), ("TimeframeOrderNo", at(1, 3, 1))]
    recess = absence("T4", 3, load=25, counted=0, session=1, period_code="P3", order_no=at(1, 3, 1))
    free = school.free_period("T4", 1)
    dates = [
        date_entry(mon, [
            family("TeacherAbsences", "TeacherAbsence", [recess] + [
                absence("T5", p, counted=0, period_code="P%d" % p, order_no=at(1, p)) for p in t5]),
            family("PeriodReplacements", "PeriodReplacement", [
                period_replacement("T5", t5[0], "T6", lesson=school.lessons[("T5", 1, t5[0])],
                                   period_code="P%d" % t5[0], order_no=at(1, t5[0])),
                period_replacement("T5", t5[1], "EM1", count=0, lesson=school.lessons[("T5", 1, t5[1])],
                                   period_code="P%d" % t5[1], order_no=at(1, t5[1]))]),
            family("YardDutyReplacements", "YardDutyReplacement", [yard_duty]),
            # EM1 available at the lesson he covers, as his replacement needs.
            family("EmergencyTeacherAvailables", "EmergencyTeacherAvailable", [[
                ("EmergencyTeacherAvailableID", guid(0xD013, 1)), ("EmergencyTeacherID", EM1),
                ("PeriodCode", "P%d" % t5[1]), ("PeriodNo", t5[1]), ("Available", "true"),
                ("ArchiveTimetableReference", ""), ("ArchiveErrorType", 0), ("TimeframeOrderNo", at(1, t5[1]))]]),
            family("LoadAdjustments", "LoadAdjustment", [[
                ("LoadAdjustmentID", IDS.next(0xD013)), ("TeacherCode", "T3"), ("Load", 50), ("Count", 25),
                ("Notes", "Camp planning"), ("ArchiveTimetableReference", ""), ("ArchiveErrorType", 0)]])]),
        date_entry(tue, [
            family("RoomEdits", "RoomEdit", [[
                ("ClassCode", moved_cls), ("ClassGroupRowID", moved_row), ("RollClassCode", roll),
                ("PeriodCode", "P%d" % moved_at), ("PeriodNo", moved_at), ("ReplacementRoomCode", moved_to),
                ("ArchiveTimetableReference", ""), ("ArchiveErrorType", 0), ("TimeframeOrderNo", at(2, moved_at))]]),
            family("LessonCancellations", "LessonCancellation", [[
                ("ClassCode", cls), ("ClassGroupRowID", row_id), ("PeriodCode", "P%d" % cancelled_at),
                ("PeriodNo", cancelled_at), ("RollClassCode", roll), ("CancelReasonID", EXC),
                ("ArchiveTimetableReference", ""), ("ArchiveErrorType", 0), ("TimeframeOrderNo", at(2, cancelled_at))]]),
            family("ClassCancellations", "ClassCancellation", [[
                ("TeacherCode", teacher), ("ClassGroupRowID", row_id), ("CancellationReasonID", EXC),
                ("TimeframeOrderNo", at(2, cancelled_at))]])]),
        date_entry(wed, [
            family("TeacherAbsences", "TeacherAbsence",
                   [absence("T6", 3, reason=PD, counted=0, period_code="P3", order_no=at(3, 3))]),
            family("RoomAvailables", "RoomAvailable", [[
                ("RoomCode", "R5"), ("PeriodCode", "P4"), ("PeriodNo", 4), ("YardDutyCode", ""), ("Precedes", "false"),
                ("SessionNo", 0), ("TimeframeOrderNo", at(3, 4)), ("RoomAvailablityReasonID", REP),
                ("Available", "false"), ("ArchiveTimetableReference", ""), ("ArchiveErrorType", 0)]])]),
        # T8's absence was written under the first publication.
        date_entry(mon2, [family("TeacherAbsences", "TeacherAbsence", [
            absence("T4", free, period_code="P%d" % free, order_no=at(1, free)),
            absence("T8", 2, period_code="P2", order_no=at(1, 2))])]),
        date_entry(tue2, [family("TeacherAbsences", "TeacherAbsence", [absence("T7", 40)])]),
    ]
    activity_day = guid(0xD021, 1)
    get = lambda e, n: (e.find(TD + n).text or "") if e.find(TD + n) is not None else ""
    def daily_values(code):
        return [("Eligible", "true"), ("Priority", 100), ("Uncounted", 0), ("CycleLimit", 100 if code == "T6" else -1),
                ("OverallLimit", -1), ("Phone", ""), ("Mobile", ""), ("OtherPhone", "")]
    archives = [[("Code", code)] + [(n, get(t, n)) for n in ("FirstName", "MiddleName", "LastName", "Salutation",
                                                              "DaysUnavailable", "PeriodsUnavailable", "ProposedLoad")]
                + [(n, get(t, n)) for n in ("ActualLoad", "FinalLoad", "ConsecutivePeriods", "MaxYardDutyLoad", "PeriodsOff", "Email",
                                            "SpareField1", "SpareField2", "SpareField3")] + daily_values(code)
                for code, t in school.details]
    body = "".join([
        settings(start, 120, start_day="Monday"),
        structure(school.timeline),
        family("TeacherAbsenceReasons", "TeacherAbsenceReason", [
            [("TeacherAbsenceReasonID", SL), ("Code", "SL"), ("Name", "Sick leave"), ("Counted", "true")],
            [("TeacherAbsenceReasonID", PD), ("Code", "PD"), ("Name", "Professional development"),
             ("Counted", "false")]]),
        family("CancelReasons", "CancelReason", [[("CancelReasonID", EXC), ("Code", "EXC"), ("Name", "Excursion")]]),
        family("RoomAvailabilityReasons", "RoomAvailabilityReason",
               [[("RoomAvailablityReasonID", REP), ("Code", "REP"), ("Name", "Repairs")]]),
        family("EmergencyTeachers", "EmergencyTeacher", [
            [("EmergencyTeacherID", g), ("Code", c), ("FirstName", f), ("MiddleName", ""), ("LastName", l),
             ("Salutation", "Ms"), ("Email", ""), ("Address", ""), ("Suburb", ""), ("State", ""), ("Postcode", ""),
             ("Phone", ""), ("Mobile", ""), ("OtherPhone", ""), ("Priority", 1), ("Notes", ""), ("SpareField1", ""),
             ("SpareField2", ""), ("SpareField3", "")]
            for g, c, f, l in [(EM1, "EM1", "Erin", "Relief"), (EM2, "EM2", "Evan", "Cover")]]),
        family("CalendarActivities", "CalendarActivity", [[
            ("CalendarActivityID", guid(0xD020, 1)), ("ActivityType", 0), ("Code", "CAMP"), ("Name", "Camp"),
            ("AbsenceReasonID", PD)]]),
        family("CalendarActivityDays", "CalendarActivityDay", [[
            ("CalendarActivityID", guid(0xD020, 1)), ("CalendarActivityDayID", activity_day), ("Date", serial(wed)),
            ("AddTeachers", 0), ("AddRooms", 0)]]),
        family("CalendarActivityPeriods", "CalendarActivityPeriod", [[
            ("CalendarActivityDayID", activity_day), ("PeriodCode", "P5"), ("PeriodNo", 5),
            ("TimeframeOrderNo", at(3, 5))]]),
        family("CalendarActivityTeachers", "CalendarActivityTeacher",
               [[("CalendarActivityDayID", activity_day), ("TeacherCode", "T7")]]),
        family("Notices", "Notice", [[("NoticeID", guid(0xD030, 1)), ("Notice", "Staff photo at recess"),
                                      ("Date", serial(tue))]]),
        "<Dates>%s</Dates>" % "".join(dates),
        family("TimetableDays", "TimetableDay", [[("Code", c), ("Name", n)] for c, n in days]),
        family("TeacherArchives", "TeacherArchive", archives),
        family("Teachers", "Teacher", [[("Code", code)] + daily_values(code) for code, _ in school.details]),
    ])
    with open(os.path.join(out, "sample.dof9"), "w", encoding="utf-8", newline="") as f:
        f.write('<?xml version="1.0"?><DailyOrganiserData xmlns="%s">%s</DailyOrganiserData>' % (NS, body))


def bench(out, tiny):
    import subprocess
    import sys
    published = os.path.join(out, "published")
    os.makedirs(published, exist_ok=True)
    timetable = os.path.join(published, "251220090000_260105_bench.ptf9")
    subprocess.check_call([sys.executable, os.path.join(HERE, "..", "timetable", "make_school.py"), timetable,
                           "--classes"] + (["--tiny"] if tiny else []))
    school = School(timetable)
    root = ET.parse(timetable).getroot()
    get = lambda e, n: (e.find(TD + n).text or "") if e.find(TD + n) is not None else ""
    days = [(get(d, "Code"), get(d, "Name")) for d in root.iter(TD + "Day")]
    per_day = max(p for (_, _, p) in school.lessons)
    with open(os.path.join(published, "TimetableDays.xml"), "w", encoding="utf-8", newline="") as f:
        f.write('<?xml version="1.0"?><DailyOrganiserDayData xmlns="http://www.kestrane.com.au/DODV9"><Days>%s'
                '</Days></DailyOrganiserDayData>' % "".join(item("Day", [("Code", c), ("Name", n)]) for c, n in days))
    teachers = sorted(set(school.teachers.values()), key=lambda c: int(c[1:]) if c[1:].isdigit() else 0)
    start = datetime.date(2026, 1, 5)
    school_days = []
    day = start
    while len(school_days) < (10 if tiny else 200):
        if day.weekday() < 5:
            school_days.append(day)
        day += datetime.timedelta(1)
    dates = []
    for n, day in enumerate(school_days):
        timetable_day = n % len(days) + 1
        absences, replacements = [], []
        for k in range(12):
            absent = teachers[(n * 7 + k * 11) % len(teachers)]
            lessons = [p for p in range(1, per_day + 1) if (absent, timetable_day, p) in school.lessons][:2]
            for p in lessons:
                absences.append(absence(absent, p, counted=0))
                free = [t for t in teachers if (t, timetable_day, p) not in school.lessons and t != absent]
                if free:
                    replacements.append(period_replacement(absent, p, free[(n + k) % len(free)]))
        adjustment = [("LoadAdjustmentID", IDS.next(0xD013)), ("TeacherCode", teachers[n % len(teachers)]),
                      ("Load", 50), ("Count", 25), ("Notes", "Planning"), ("ArchiveTimetableReference", ""),
                      ("ArchiveErrorType", 0)]
        dates.append(item_raw("Date", "<Date>%d</Date><DateString>%s</DateString><Day>%s</Day>%s" % (
            serial(day), day.strftime("%d/%m/%Y"), days[timetable_day - 1][0], "".join([
                family("TeacherAbsences", "TeacherAbsence", absences),
                family("PeriodReplacements", "PeriodReplacement", replacements),
                family("LoadAdjustments", "LoadAdjustment", [adjustment])]))))
    folder = os.path.abspath(published) + os.sep
    body = "".join([
        settings(start, 300).replace("<StartDay>Mon</StartDay>", "<StartDay>%s</StartDay>" % escape(days[0][0]))
        .replace("<ArchivePath/>", "<ArchivePath>%s</ArchivePath>" % escape(folder)),
        family("TeacherAbsenceReasons", "TeacherAbsenceReason", [
            [("TeacherAbsenceReasonID", SL), ("Code", "SL"), ("Name", "Sick leave"), ("Counted", "true")]]),
        "<Dates>%s</Dates>" % "".join(dates),
        family("TimetableDays", "TimetableDay", [[("Code", c), ("Name", n)] for c, n in days]),
    ])
    with open(os.path.join(out, "bench.dof9"), "w", encoding="utf-8", newline="") as f:
        f.write('<?xml version="1.0"?><DailyOrganiserData xmlns="%s">%s</DailyOrganiserData>' % (NS, body))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("out")
    parser.add_argument("--bench", action="store_true")
    parser.add_argument("--tiny", action="store_true")
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    if args.bench:
        bench(args.out, args.tiny)
    else:
        sample(args.out)


if __name__ == "__main__":
    main()
