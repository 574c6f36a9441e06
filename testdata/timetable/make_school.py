#!/usr/bin/env python3
"""Writes a timetable file (*.tdf9) of a made-up school, the same for the same arguments.

    make_school.py OUT.tdf9                 the sample school (checked in as sample.tdf9)
    make_school.py OUT.tdf9 --large         the benchmark school (10-15 MB): 176 teachers, 176 rooms, 150 roll
                                            classes of 10 blocks over 10 days of 8 periods, no teacher, room or
                                            roll class over the periods of the cycle, its groups placed without
                                            regard to one another (a long Check Timetable)
    make_school.py OUT.tdf9 --tiny          a small benchmark school
    make_school.py OUT.tdf9 --medium        a clash-free benchmark school: 40 roll classes of 12 blocks,
                                            100 teachers, 60 rooms, 10 days of 6 periods
    make_school.py OUT.tdf9 --rolls         1,500 roll classes of one class group each
    make_school.py OUT.tdf9 --meetings      15,000 meetings of one period each
    make_school.py OUT.tdf9 --classes       1,100 class groups of one period each
    (with --tiny after a shape: a small school of that shape)
    make_school.py OUT.tdf9 --meetings --days 33 --per-day 10 --teachers 300 --rooms 150 --rolls-per-year 54 \
        --meeting-count 15000
                                            a benchmark school of another size: --days, --per-day,
                                            --teachers, --rooms, --year-levels, --rolls-per-year, --blocks and
                                            --meeting-count replace the shape's own figures
    make_school.py OUT.sof9 --options       the sample school's options file (checked in as
                                            testdata/options/sample.sof9; the timetable links it as
                                            "Options 2026.sof9")

The benchmark schools also hold three comparison files, same-teacher sets, adjacent allocations, bands over
the roll classes of the lower year levels and three linked student files (absent), so that every family of the
file is read and written.

Reading the sample options file must give: 2 sub-grids of 4 lines each (lines 3 and 4 tagged to each other),
12 options as entered (English on both sub-grids, with corresponding lines and the same students: 13 sub-grid
options), 15 classes of codes of their own (Mathematics divided on line 2, Science locked, French and German a
same-class group and English's two another, the tagged lines' classes at tag levels 1 and 2, a class "9HIS" that
only the timetable's class names hold), 60 students (the first 40 are the timetable's own, same GUIDs and codes) of
3 units with 4 preferences each (the fourth a reserve, a "same" partner's where the first is of a same-class group;
38 of the first 45 hold the class of their first preference, not the two boys whose first is the girls' Drama nor
the five whose first is English and whose roll class is neither 7A nor 8B, those of English's two classes, so that
no student's English meets another lesson of the student; 9 hold its partner's too: 47 classes held), 2 excluded classes, one constraint group of each of the eight kinds with 2
options (the exclusive join of Music and Computing alone on line 6), the sub-grid constraints of Physical
Education (none on sub-grid 1, one class on sub-grid 2), 1 line join (Mathematics on line 2) and 1 line restriction, so that Auto Create can build the grid, 1
prerequisite on an option of the linked prerequisite file "Options 2025.sof9" (absent), a student comparison
file "Compare 2026.sof9" (absent) and the linked timetable "sample.tdf9". Its grid passes the program's own Check
Grid, every constraint met. Science's Auto Create is No: the sample has it placed by hand (line 1, locked), and Auto
Create does not place it (its closing message counts it among the options with No in the Auto Create column).

GUIDs are readable: "{FFFFFFFF-0000-4000-8000-NNNNNNNNNNNN}" with a family number F and a record number N.

Reading the sample must give (the timetable model's own checks rely on these):
    5 days, 30 periods (6 a day), 8 teachers (proposed loads 16.00, 17.00, 11.00, 11.00 and
    10.00 for the others: what each takes, in whole periods; yard-duty maximum 1.00, members of both
    faculties), 6 rooms, 3 year levels, 6 roll classes, 10 class names (9HIS, of no class group, is the
    options file's), 18 class groups (three blocks a roll class, one class each, tagged with the faculty of
    its class name so that Auto Staff can staff it), 17 groups (the two "9 C" blocks form the
    MRCG "9SCI"), 85 allocations (5 a group, one a day, no teacher, room or roll class in two places at once,
    so that the program's check of the allocations finds nothing), 1 meeting with
    3 teachers allocated to a free period, 1 yard-duty area, 1 session and 1 duty, 1 teacher unavailable
    period, 1 teacher edit, 1 comparison file (weight 10), 1 same-teacher set of 2 classes (faculty SCI),
    1 adjacent allocation of 2 groups (one double, which the timetable keeps; their allocations are placed by
    hand, so that Auto Allocate, which keeps them, keeps the double too), 90 timetable records (a class at a
    period, as each save writes them),
    1 linked student file ("Options 2026.sof9" of lines 1, 2 and 3, checked in beside the sample as a copy of
    the sample options file) and the file's own copy of its 60 students and their 134 lessons (the classes
    of the included lines they hold there, the core classes of their roll class, the MRCG's 9SCI of 9A for
    the four of 9A among the first 40 that hold no 9SCI of 9B there, whose copy the timetable made).
    Written as a save writes it when opened as shipped, its options file beside it: class names of subject
    name and suffix, the teachers' actual and final loads, the MRCG's default code, the students of the
    linked file with their preferred names, lessons by class code; so it opens unchanged and publishes
    without a save question.
    Class loads: every class group has 5 periods of load 100, so a teacher's class load is 500 for each
    class group taught (a teacher of both MRCG blocks counts them once): T1 to T8 teach 3, 3, 2, 2, 2, 2,
    2, 2 class groups; the meeting adds 100 to T1, T2 and T3, the yard duty 25 to T4.
"""
import argparse
import xml.etree.ElementTree as ET
from xml.sax.saxutils import escape

NS = "http://www.kestrane.com.au/TDV9"


def guid(family, number):
    return "{%08X-0000-4000-8000-%012d}" % (family, number)


class Doc:
    def __init__(self):
        self.parts = ['<?xml version="1.0"?>\n<TimetableDevelopmentData xmlns="%s">' % NS]
        self.open_family = None

    def family(self, name):
        self.close()
        self.parts.append("<%s>" % name)
        self.open_family = name

    def close(self):
        if self.open_family:
            self.parts.append("</%s>" % self.open_family)
            self.open_family = None

    def item(self, name, fields):
        inner = "".join("<%s>%s</%s>" % (k, escape(str(v)), k) if v != "" else "<%s/>" % k for k, v in fields)
        self.parts.append("<%s>%s</%s>" % (name, inner, name))

    def items(self, family, item, rows):
        if rows:
            self.family(family)
            for row in rows:
                self.item(item, row)

    def text(self):
        self.close()
        return "\n".join(self.parts) + "\n</TimetableDevelopmentData>\n"


def b(value):
    return "true" if value else "false"


def clock(minutes):
    """A time of day as the files hold it: "08:45:00 AM", "01:15:00 PM"."""
    hours, mins = divmod(minutes, 60)
    return "%02d:%02d:00 %s" % ((hours + 11) % 12 + 1, mins, "AM" if hours < 12 else "PM")


def period_times(per_day):
    """Start and finish of each period of a day: 50-minute periods from 8:45, recess of 20 minutes after the
    third period and lunch of 45 minutes after the fifth."""
    times, start = [], 8 * 60 + 45
    for p in range(per_day):
        times.append((clock(start), clock(start + 50)))
        start += 50 + (20 if p == 2 else 45 if p == 4 else 0)
    return times


def extras(out, class_groups, groups, rolls, blocks, year_levels, rolls_per_year):
    """The benchmark schools' comparison files, same-teacher sets, adjacent allocations and bands, so that every
    family of the file is read and written."""
    out.items("ComparisonFiles", "ComparisonFile", [[("ComparisonFileID", guid(21, i + 1)),
                                                     ("FileName", "Year %d.tdf9" % (2020 + i)), ("Weight", 10 * (i + 1))]
                                                    for i in range(3)])
    # Same-teacher sets: the first block of pairs of roll classes.
    sets = max(1, len(rolls) // 2)
    out.items("SameTeachers", "SameTeacher", [[("SameTeacherID", guid(22, k + 1)), ("FacultyID", guid(5, 1 + k % 2)),
                                               ("CourseID", guid(15, (2 * k + j) * blocks + 1))]
                                              for k in range(sets) for j in range(2) if (2 * k + j) < len(rolls)])
    # Adjacent allocations: consecutive pairs of groups.
    rules = max(1, len(groups) // 20)
    out.family("AdjacentAllocations")
    for k in range(rules):
        out.item("AdjacentAllocation", [("AdjacentAllocationID", guid(23, k + 1)), ("Name", "Pair %d" % (k + 1)),
                                        ("Doubles", 1), ("Triples", 0), ("Quadruples", 0), ("TwoPeriods", 1),
                                        ("ThreePeriods", 0), ("FourPeriods", 0), ("MoreFourPeriods", 0),
                                        ("MoreFourPeriodsNo", 0), ("CanExceed", "false")])
    out.items("AdjacentAllocationGroups", "AdjacentAllocationGroup",
              [[("AdjacentAllocationID", guid(23, k + 1)), ("GroupID", class_groups[groups[2 * k + j][0]][0])]
               for k in range(rules) for j in range(2) if 2 * k + j < len(groups)])
    # Bands: the roll classes of the first half of the year levels, one band a year level; the blocks after the
    # first fall into sets of up to three blocks.
    rows = []
    for y in range(max(1, year_levels // 2)):
        members = [ri for ri, r in enumerate(rolls) if r[2] == y][:rolls_per_year]
        for set_no, last in enumerate(range(3, blocks, 3), 1):
            for ri in members:
                rows.append([("BandID", guid(24, y + 1)), ("ClassGroupID", class_groups[ri * blocks + last][0]),
                             ("BandNo", y + 1), ("SetNo", set_no)])
    out.items("Bands", "Band", rows)


def sample_allocations(groups, class_groups, days, per_day, busy_t, busy_r, busy_rc):
    """The sample's allocations: each group once a day, no teacher, room or roll class in two places at once,
    and the adjacent allocation of the first two groups kept: they are side by side on one day only, as a
    double (ending at the second, fourth or sixth period), and never across the end of a day."""
    np = days * per_day
    order = [(d, gi) for d in range(days) for gi in range(len(groups))]
    needs = [({class_groups[m][3] for m in g}, {class_groups[m][4] for m in g}, {class_groups[m][1] for m in g})
             for g in groups]
    chosen = {}
    held = [0] * np

    def adjacent_days():
        return [d for d in range(days) if (d, 0) in chosen and (d, 1) in chosen
                and abs(chosen[(d, 0)] - chosen[(d, 1)]) == 1]

    def fits(d, gi, q):
        p = d * per_day + q
        ts, rs, rcs = needs[gi]
        if any((t, p) in busy_t for t in ts) or any((r, p) in busy_r for r in rs) or \
                any((rc, p) in busy_rc for rc in rcs):
            return False
        if gi in (0, 1):
            if q == 0 and d > 0 and per_day - 1 in (chosen.get((d - 1, 0)), chosen.get((d - 1, 1))):
                return False
            if gi == 1:
                chosen[(d, 1)] = q
                runs = adjacent_days()
                del chosen[(d, 1)]
                if len(runs) > 1 or (d in runs and max(q, chosen[(d, 0)]) % 2 == 0):
                    return False
                if d == days - 1 and len(runs) != 1:
                    return False
        return True

    def place(k):
        if k == len(order):
            return True
        d, gi = order[k]
        ts, rs, rcs = needs[gi]
        # The emptiest periods of the day first, so that every period has its lessons.
        for q in sorted(range(per_day), key=lambda q: (held[d * per_day + q], ((d * per_day + q) * 7 + gi * 5) % np)):
            if not fits(d, gi, q):
                continue
            p = d * per_day + q
            chosen[(d, gi)] = q
            held[p] += 1
            busy = [(t, p) for t in ts], [(r, p) for r in rs], [(rc, p) for rc in rcs]
            busy_t.update(busy[0]), busy_r.update(busy[1]), busy_rc.update(busy[2])
            if place(k + 1):
                return True
            busy_t.difference_update(busy[0]), busy_r.difference_update(busy[1]), busy_rc.difference_update(busy[2])
            del chosen[(d, gi)]
            held[p] -= 1
        return False

    if not place(0):
        raise SystemExit("the sample could not be allocated")
    return sorted(((gi, d * per_day + q) for (d, gi), q in chosen.items()))


SAMPLE_LINES = "1,2,3"  # the lines of the linked options file the sample includes


def linked_copy(rolls, class_groups, class_codes, mrcg_members, own):
    """The sample's copy of its linked options file's students, as a save writes it after reading that file:
    every student of the file, a preferred name of the first name where none is given; the classes held on
    the included lines that the timetable has (by class code and roll class) as option lessons, then for the
    first `own` students (the timetable's own, whose MRCG classes the timetable set) the MRCG classes of their
    roll class, then the other classes of the roll class; a class that is an option class of an included
    line only where the student holds it."""
    root = ET.fromstring(options_file())
    get = lambda e, n: (e.find(SO + n).text or "") if e.find(SO + n) is not None else ""
    included = {int(n) for n in SAMPLE_LINES.split(",")}
    line_no = {get(l, "LineID"): int(get(l, "LineNo")) for l in root.iter(SO + "Line")}
    option_classes = {get(c, "ClassID"): (get(c, "ClassCode"), get(c, "RollClassCode"))
                      for c in root.iter(SO + "Class") if line_no[get(c, "LineID")] in included}
    timetable = {(class_codes[cg[5]], rolls[cg[1]][1]) for cg in class_groups}
    held = {}
    for p in sorted(root.iter(SO + "Preference"), key=lambda p: int(get(p, "PreferenceNo"))):
        if get(p, "ClassID") in option_classes and option_classes[get(p, "ClassID")] in timetable:
            held.setdefault(get(p, "StudentID"), []).append(option_classes[get(p, "ClassID")])
    student_rows, lesson_rows = [], []
    for st in root.iter(SO + "Student"):
        sid, roll = get(st, "StudentID"), get(st, "RollClass")
        student_rows.append([("StudentID", sid), ("Code", get(st, "StudentCode")), ("FirstName", get(st, "FirstName")),
                             ("PreferredName", get(st, "PreferredName") or get(st, "FirstName")),
                             ("MiddleName", get(st, "MiddleName")), ("FamilyName", get(st, "LastName")),
                             ("Gender", get(st, "Gender")[:1]), ("Email", get(st, "Email")),
                             ("House", get(st, "House")), ("RollClass", roll), ("YearLevel", get(st, "YearLevel")),
                             ("HomeGroup", get(st, "HomeGroup")), ("WCSet", get(st, "WCSet")),
                             ("BOSCode", get(st, "BOSCode")), ("SpareField1", get(st, "SpareField1")),
                             ("SpareField2", get(st, "SpareField2")), ("SpareField3", get(st, "SpareField3"))])
        core = [i for i, cg in enumerate(class_groups) if rolls[cg[1]][1] == roll and
                (class_codes[cg[5]], roll) not in option_classes.values()]
        mine = sid in {guid(20, s + 1) for s in range(own)}
        lessons = [("O", c) for c in held.get(sid, [])]
        # An option class of the MRCG's group takes its place: the timetable gave those students none.
        in_mrcg = {(class_codes[class_groups[i][5]], rolls[class_groups[i][1]][1]) for i in mrcg_members}
        mine = mine and not in_mrcg.intersection(held.get(sid, []))
        lessons += [("S", (class_codes[class_groups[i][5]], roll)) for i in core if i in mrcg_members and mine]
        lessons += [("C", (class_codes[class_groups[i][5]], roll)) for i in core if i not in mrcg_members]
        written = set()
        for kind, (code, rc) in lessons:
            if (code, rc) not in written:
                written.add((code, rc))
                lesson_rows.append([("StudentID", sid), ("CourseID", ""), ("LessonType", kind), ("ClassCode", code),
                                    ("RollClassCode", rc)])
    return student_rows, lesson_rows


def school(days, per_day, teachers, rooms, year_levels, rolls_per_year, blocks, periods_each, students,
           lessons_each, edits, sample, clash_free=False, clashing=False, meetings=1):
    d = Doc()
    settings = [("ConsecutivePeriods", 0), ("ProposedTeacherLoad", 2000), ("Lopsided", "false"),
                ("PeriodsTeachersOff", 0), ("LoadMinutes", 60), ("DefaultSuffixLength", 1),
                ("MoveBetweenSites", "false"), ("MaxDaySpread", "true"), ("Successive2Periods", "false"),
                ("Successive3Periods", "false"), ("Allocation", "46023.5"), ("Blocking", 0),
                ("DateModified", "46023.75"), ("SiteNo", 1), ("TeacherSpareFieldTitle1", "Phone"),
                ("TeacherSpareFieldTitle2", ""), ("TeacherSpareFieldTitle3", ""),
                # The sample's student caption is its options file's, which reading that file takes.
                ("StudentSpareFieldTitle1", "Pathway" if sample else ""), ("StudentSpareFieldTitle2", ""),
                ("StudentSpareFieldTitle3", ""),
                ("OptionSpareFieldTitle", ""), ("DOStartDate", "46023"), ("TimetableNotice", "Term 1"),
                ("DOLastPublishFolder", "")]
    d.item("Settings", settings)

    day_names = ["Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"]
    day_rows = []
    for i in range(days):
        name = day_names[i % 7] + ("" if days <= 7 else " %d" % (i // 7 + 1))
        day_rows.append([("DayID", guid(1, i + 1)), ("Code", name[:3] + ("" if days <= 7 else str(i // 7 + 1))),
                         ("Name", name)])
    period_rows, period_ids = [], []
    times = period_times(per_day)
    for i in range(days):
        for p in range(per_day):
            n = i * per_day + p + 1
            period_ids.append(guid(2, n))
            period_rows.append([("PeriodID", guid(2, n)), ("DayID", guid(1, i + 1)), ("Code", "P%d" % (p + 1)),
                                ("Name", "Period %d" % (p + 1)), ("Doubles", b(p % 2 == 1)),
                                ("Triples", b(p % 3 == 2)), ("Quadruples", "false"), ("SiteMove", "false"),
                                ("Load", 100), ("Index", n), ("Number", p + 1),
                                ("StartTime", times[p][0]), ("FinishTime", times[p][1])])
    np = len(period_ids)

    teacher_ids = [guid(3, i + 1) for i in range(teachers)]
    room_ids = [guid(4, i + 1) for i in range(rooms)]
    faculty_rows = [[("FacultyID", guid(5, 1)), ("Code", "SCI"), ("Name", "Science"), ("FacultyGroupID", guid(6, 1)),
                     ("LoadLimit", 0)],
                    [("FacultyID", guid(5, 2)), ("Code", "HUM"), ("Name", "Humanities"), ("FacultyGroupID", guid(6, 1)),
                     ("LoadLimit", 0)]]
    subjects = [("ENG", "English", 2), ("MAT", "Mathematics", 1), ("SCI", "Science", 1)]
    year_ids = [guid(7, y + 1) for y in range(year_levels)]
    roll_rows, class_name_rows, class_name_ids, class_faculty = [], [], {}, {}
    rolls = []
    for y in range(year_levels):
        year = 7 + y
        for s, (code, name, fac) in enumerate(subjects):
            cid = guid(8, y * len(subjects) + s + 1)
            class_name_ids[(y, s)] = cid
            class_faculty[cid] = guid(5, fac)
            class_name_rows.append([("ClassID", cid), ("Code", "%d%s" % (year, code)),
                                    ("Name", name if sample else "Year %d %s" % (year, name)), ("FacultyID", guid(5, fac)),
                                    ("Suffix", ""), ("SubjectName", name), ("SubjectCode", "%d%s" % (year, code)),
                                    ("BOSClassCode1", ""), ("BOSClassCode2", ""), ("BOSClassCode3", ""),
                                    ("ClassCodeCheck", "true")])
        for r in range(rolls_per_year):
            n = len(rolls) + 1
            code = "%d%s" % (year, chr(65 + r) if rolls_per_year <= 26 else "R%d" % (r + 1))
            rolls.append((guid(9, n), code, y))
            roll_rows.append([("RollClassID", guid(9, n)), ("Code", code), ("Name", "Roll class " + code),
                              ("YearLevelID", year_ids[y])])

    # Class groups: every roll class has its blocks, one class each.
    class_groups = []  # (id, roll index, block, teacher, room, class name id)
    for ri, (rid, rcode, y) in enumerate(rolls):
        for blk in range(blocks):
            n = len(class_groups)
            s = blk % len(subjects)
            # A clashing school gives a class group the room of its number as it gives the teacher.
            room = n % rooms if clashing else (ri + blk) % rooms
            class_groups.append((guid(10, n + 1), ri, blk, n % teachers, room, class_name_ids[(y, s)]))
    # The MRCG: the last block of the last two roll classes of the top year.
    mrcg_members = [len(class_groups) - 1, len(class_groups) - 1 - blocks] if sample else []
    groups = [[i] for i in range(len(class_groups)) if i not in mrcg_members]
    if mrcg_members:
        groups.append(sorted(mrcg_members))

    busy_t, busy_r, busy_rc = set(), set(), set()
    unavailable = (teachers - 1, np - 1)
    busy_t.add(unavailable)
    allocations = []  # (group index, period index)
    if sample:
        allocations = sample_allocations(groups, class_groups, days, per_day, busy_t, busy_r, busy_rc)
    for gi, members in enumerate(groups if not sample else []):
        ts = {class_groups[m][3] for m in members}
        rs = {class_groups[m][4] for m in members}
        rcs = {class_groups[m][1] for m in members} if clash_free else set()
        chosen = []
        for p in sorted(range(np), key=lambda p: ((p * 7 + gi * 5) % np)):
            if len(chosen) == periods_each:
                break
            if clashing:
                chosen.append(p)
                continue
            if any((t, p) in busy_t for t in ts) or any((r, p) in busy_r for r in rs) or \
                    any((rc, p) in busy_rc for rc in rcs):
                continue
            chosen.append(p)
        if clash_free and len(chosen) < periods_each:
            raise SystemExit("the clash-free school could not be allocated")
        for p in range(np):  # a large school may have to clash
            if len(chosen) == periods_each:
                break
            if p not in chosen:
                chosen.append(p)
        for p in sorted(chosen):
            busy_t.update((t, p) for t in ts)
            busy_r.update((r, p) for r in rs)
            busy_rc.update((rc, p) for rc in rcs)
            allocations.append((gi, p))

    out = d
    out.items("FacultyGroups", "FacultyGroup", [[("FacultyGroupID", guid(6, 1)), ("Code", "ACAD"), ("Name", "Academic")]])
    out.items("Faculties", "Faculty", faculty_rows)
    first_names = ["Ann", "Bill", "Carol", "Dev", "Erin", "Frank", "Gita", "Hugo", "Iris", "Jack"]
    out.items("Teachers", "Teacher", [[("TeacherID", teacher_ids[i]), ("Code", "T%d" % (i + 1)),
                                       ("FirstName", first_names[i % 10]), ("MiddleName", ""),
                                       ("LastName", "Teacher%d" % (i + 1)), ("Salutation", "Ms" if i % 2 else "Mr"),
                                       ("DaysUnavailable", 0), ("PeriodsUnavailable", 0),
                                       ("ProposedLoad", 2000 if sample else 0), ("ActualLoad", 0), ("FinalLoad", 0),
                                       ("ConsecutivePeriods", "false"), ("MaxYardDutyLoad", 100 if sample else 0),
                                       ("PeriodsOff", "false"),
                                       ("Email", "t%d@school.example" % (i + 1)), ("SpareField1", ""),
                                       ("SpareField2", ""), ("SpareField3", "")] for i in range(teachers)])
    out.items("YearLevels", "YearLevel", [[("YearLevelID", year_ids[y]), ("Code", str(7 + y))] for y in range(year_levels)])
    out.items("Rooms", "Room", [[("RoomID", room_ids[i]), ("Code", "R%d" % (i + 1)), ("Name", "Room %d" % (i + 1)),
                                 ("Seats", 28), ("SiteNo", 1), ("Notes", "")] for i in range(rooms)])
    if sample:
        # The History class of the sample options file, which no class group of the timetable has.
        class_name_rows.append([("ClassID", guid(8, len(class_name_rows) + 1)), ("Code", "9HIS"),
                                ("Name", "History"), ("FacultyID", guid(5, 2)), ("Suffix", ""),
                                ("SubjectName", "History"), ("SubjectCode", "9HIS"), ("BOSClassCode1", ""),
                                ("BOSClassCode2", ""), ("BOSClassCode3", ""), ("ClassCodeCheck", "false")])
    out.items("Classes", "Class", class_name_rows)
    if mrcg_members:
        out.family("MRCGs")
        out.item("MRCG", [("MRCGID", guid(11, 1)), ("Code", "9SCI"), ("DefaultCode", "%s %s" % (rolls[class_groups[min(mrcg_members)][1]][1], chr(65 + class_groups[min(mrcg_members)][2]))),
                          ("Name", "Year 9 Science")])
        out.family("MRCGClassGroups")
        for m in sorted(mrcg_members):
            out.item("MRCGClassGroup", [("MRCGID", guid(11, 1)), ("ClassGroupID", class_groups[m][0])])
    out.items("RollClasses", "RollClass", roll_rows)
    # The sample's teachers belong to both faculties, so that its classes can be staffed.
    members = [(f, t) for t in range(teachers) for f in (1, 2)] if sample else [(1, 0)]
    out.items("FacultyTeachers", "FacultyTeacher", [[("FacultyID", guid(5, f)), ("TeacherID", teacher_ids[t]),
                                                     ("LoadLimitMin", 0), ("LoadLimitMax", 2000)]
                                                    for f, t in members])
    out.items("Days", "Day", day_rows)
    out.items("Periods", "Period", period_rows)
    # Yard duty: after the third period of the first day.
    out.items("YardDutyAreas", "YardDutyArea", [[("YardDutyAreaID", guid(12, 1)), ("Code", "OV"), ("Name", "Oval"),
                                                 ("Site", 1)]])
    out.items("YardDutySessions", "YardDutySession", [[("YardDutySessionID", guid(13, 1)), ("PeriodID", period_ids[2]),
                                                       ("Code", "Recess"), ("Name", "Recess"), ("Precedes", "false"),
                                                       ("Load", 25), ("SessionNo", 1)]])
    out.items("YardDuties", "YardDuty", [[("YardDutyID", guid(14, 1)), ("YardDutyAreaID", guid(12, 1)),
                                          ("YardDutySessionID", guid(13, 1)), ("TeacherID", teacher_ids[3 % teachers]),
                                          ("Load", 25)]])
    cg_rows, course_rows = [], []
    for i, (cid, ri, blk, t, r, cn) in enumerate(class_groups):
        cg_rows.append([("ClassGroupID", cid), ("RollClassID", rolls[ri][0]), ("RollClassBlock", chr(65 + blk) if blk < 26 else chr(97 + blk - 26) if blk < 52 else str(blk - 51)),
                        ("Load", 100), ("Periods", periods_each), ("Doubles", 0), ("Triples", 0), ("Quadruples", 0),
                        ("ColourCode", 1 + i % 70)])
        # The sample's classes are tagged with their subject's faculty, for Auto Staff.
        course_rows.append([("CourseID", guid(15, i + 1)), ("ClassGroupID", cid), ("TeacherID", teacher_ids[t]),
                            ("RoomID", room_ids[r])] + ([("FacultyID", class_faculty[cn])] if sample else []) +
                           [("TeacherShare", "false"), ("RoomShare", "false"), ("ClassID", cn), ("Row", 1),
                            ("SiteNo", 1)])
    out.items("ClassGroups", "ClassGroup", cg_rows)
    out.items("Courses", "Course", course_rows)
    # The staff meeting: three teachers at the first period where all three are free. Further meetings (a
    # school of many meetings) take two teachers each at a period of their own choosing.
    meeting_teachers = teacher_ids[:3]
    meeting_period = next(p for p in range(np) if all((t, p) not in busy_t for t in range(3)))
    out.family("Meetings")
    out.item("Meeting", [("MeetingID", guid(16, 1)), ("Code", "STAFF"), ("Name", "Staff meeting"), ("Load", 100)])
    for k in range(1, meetings):
        out.item("Meeting", [("MeetingID", guid(16, k + 1)), ("Code", "M%d" % k), ("Name", "Meeting %d" % k),
                             ("Load", 100)])
    out.family("MeetingTeachers")
    for t in meeting_teachers:
        out.item("MeetingTeacher", [("TeacherID", t), ("MeetingID", guid(16, 1))])
    for k in range(1, meetings):
        for t in (k % teachers, (k + 1) % teachers):
            out.item("MeetingTeacher", [("TeacherID", teacher_ids[t]), ("MeetingID", guid(16, k + 1))])
    out.items("TeacherUnavailables", "TeacherUnavailable", [[("TeacherID", teacher_ids[unavailable[0]]),
                                                              ("PeriodID", period_ids[unavailable[1]]),
                                                              ("Reason", "Unavailable"), ("Unavailable", "true")]])
    out.items("Allocations", "Allocation", [[("AllocationID", guid(17, i + 1)),
                                             ("ClassGroupID", class_groups[groups[g][0]][0]),
                                             ("PeriodID", period_ids[p]), ("Manual", b(sample and g in (0, 1)))]
                                            for i, (g, p) in enumerate(allocations)])
    out.items("MeetingAllocations", "MeetingAllocation", [[("MeetingID", guid(16, 1)),
                                                           ("PeriodID", period_ids[meeting_period]), ("Manual", "true")]] +
              [[("MeetingID", guid(16, k + 1)), ("PeriodID", period_ids[(k * 7) % np]), ("Manual", "false")]
               for k in range(1, meetings)])
    out.items("MeetingPreallocations", "MeetingPreallocation", [[("MeetingID", guid(16, 1)), ("ColumnNo", 0),
                                                                 ("Manual", "true")]])
    # Teacher edits: another teacher, free at that period, takes the class.
    edit_rows = []
    for i, (g, p) in enumerate(allocations[:edits]):
        cg = class_groups[groups[g][0]]
        free = [t for t in range(teachers) if (t, p) not in busy_t]
        if not free:
            free = [(cg[3] + 1) % teachers]
        busy_t.add((free[0], p))
        edit_rows.append([("TimetableEditID", guid(18, i + 1)), ("ClassGroupID", cg[0]), ("PeriodID", period_ids[p]),
                          ("Type", "T"), ("Row", 1), ("ItemCode", "T%d" % (free[0] + 1))])
    out.items("TimetableEdits", "TimetableEdit", edit_rows)
    if sample:
        # A teacher comparison file, a same-teacher set of two first-block classes and an adjacent allocation of
        # the first two groups.
        out.items("ComparisonFiles", "ComparisonFile", [[("ComparisonFileID", guid(21, 1)),
                                                         ("FileName", "Last year.tdf9"), ("Weight", 10)]])
        out.items("SameTeachers", "SameTeacher", [[("SameTeacherID", guid(22, 1)), ("FacultyID", guid(5, 1)),
                                                   ("CourseID", guid(15, i + 1))] for i in (0, blocks)])
        out.family("AdjacentAllocations")
        out.item("AdjacentAllocation", [("AdjacentAllocationID", guid(23, 1)), ("Name", "Double science"),
                                        ("Doubles", 1), ("Triples", 0), ("Quadruples", 0), ("TwoPeriods", 0),
                                        ("ThreePeriods", 0), ("FourPeriods", 0), ("MoreFourPeriods", 0),
                                        ("MoreFourPeriodsNo", 0), ("CanExceed", "false")])
        out.items("AdjacentAllocationGroups", "AdjacentAllocationGroup",
                  [[("AdjacentAllocationID", guid(23, 1)), ("GroupID", class_groups[groups[g][0]][0])]
                   for g in (0, 1)])
    else:
        extras(out, class_groups, groups, rolls, blocks, year_levels, rolls_per_year)
    student_files = 1 if sample else 3
    out.items("StudentFiles", "StudentFile", [[("StudentFileID", guid(19, i + 1)),
                                               ("FileName", "Options 2026%s.sof9" % ("" if i == 0 else " %d" % (i + 1))),
                                               ("Lines", SAMPLE_LINES)] for i in range(student_files)])
    if sample:
        # The timetable as each save writes it: a record for every class at every period its group is allocated,
        # with the teacher of the period (the teacher edit's where there is one).
        edited = {(r[1][1], r[2][1]): r[5][1] for r in edit_rows}
        codes = {"T%d" % (t + 1): teacher_ids[t] for t in range(teachers)}
        rows = []
        for g, p in allocations:
            for m in groups[g]:
                cid, ri, blk, t, r, cn = class_groups[m]
                teacher = codes.get(edited.get((cid, period_ids[p]), ""), teacher_ids[t])
                rows.append([("TimetableID", guid(25, len(rows) + 1)), ("RollClassID", rolls[ri][0]),
                             ("PeriodID", period_ids[p]), ("ClassID", cn), ("RoomID", room_ids[r]),
                             ("TeacherID", teacher)])
        out.items("Timetables", "Timetable", rows)
    student_rows, lesson_rows = [], []
    class_codes = {dict(row)["ClassID"]: dict(row)["Code"] for row in class_name_rows}
    if sample:
        student_rows, lesson_rows = linked_copy(rolls, class_groups, class_codes, mrcg_members, students)
    for s in range(students if not sample else 0):
        ri = s % len(rolls)
        sid = guid(20, s + 1)
        student_rows.append([("StudentID", sid), ("Code", "S%04d" % (s + 1)), ("FirstName", "Student"),
                             ("PreferredName", ""), ("MiddleName", ""), ("FamilyName", "Number %d" % (s + 1)),
                             ("Gender", "F" if s % 2 else "M"), ("Email", ""), ("House", "Red" if s % 2 else "Blue"),
                             ("RollClass", rolls[ri][1]), ("YearLevel", str(7 + rolls[ri][2])), ("HomeGroup", ""),
                             ("WCSet", ""), ("BOSCode", ""), ("SpareField1", ""), ("SpareField2", ""),
                             ("SpareField3", "")])
        mine = [i for i, cg in enumerate(class_groups) if cg[1] == ri]
        for k in range(lessons_each):
            i = mine[k % len(mine)] if k < len(mine) else (ri * blocks + k) % len(class_groups)
            lesson_rows.append([("StudentID", sid), ("CourseID", guid(15, i + 1)), ("LessonType", "C"),
                                ("ClassCode", ""), ("RollClassCode", "")])
    out.items("Students", "Student", student_rows)
    out.items("StudentLessons", "StudentLesson", lesson_rows)
    if sample:
        # The teachers' loads as a save writes them: actual (every class group taught, meetings, duties) and
        # final (the periods taught, the teacher edit's teacher taking his period, allocated meetings, duties).
        actual, final = [0] * teachers, [0] * teachers
        for t in {(class_groups[m][3], gi) for gi, g in enumerate(groups) for m in g}:
            actual[t[0]] += 100 * periods_each
        for g, p in allocations:
            for t in {codes.get(edited.get((class_groups[m][0], period_ids[p]), ""), None) or teacher_ids[class_groups[m][3]]
                      for m in groups[g]}:
                final[teacher_ids.index(t)] += 100
        for t in meeting_teachers:
            actual[teacher_ids.index(t)] += 100
            final[teacher_ids.index(t)] += 100
        actual[3 % teachers] += 25
        final[3 % teachers] += 25
        for i in range(teachers):
            at = next(k for k, part in enumerate(out.parts) if "<TeacherID>%s</TeacherID>" % teacher_ids[i] in part
                      and part.startswith("<Teacher>"))
            # The proposed load: what the teacher takes, in whole periods, the teacher edit's period too.
            out.parts[at] = out.parts[at].replace("<ProposedLoad>2000</ProposedLoad><ActualLoad>0</ActualLoad>"
                                                  "<FinalLoad>0</FinalLoad>",
                                                  "<ProposedLoad>%d</ProposedLoad><ActualLoad>%d</ActualLoad>"
                                                  "<FinalLoad>%d</FinalLoad>"
                                                  % (-(-max(actual[i], final[i]) // 100) * 100, actual[i], final[i]))
    return out.text()


SO_NS = "http://www.kestrane.com.au/S0V9"
SO = "{%s}" % SO_NS


def options_file():
    """The sample school's options file: see the docstring for what it holds."""
    d = Doc()
    d.parts = ['<?xml version="1.0"?>\n<StudentOptionsData xmlns="%s">' % SO_NS]
    d.item("Settings", [("GridLines", 8), ("ShowRollClass", "true"), ("ShowHomeGroup", "false"),
                        ("ShowYearLevel", "true"), ("ShowStudentCode", "true"), ("ShowGender", "false"),
                        ("ShowHouse", "false"), ("DefaultPeriods", 5), ("DefaultCodeLength", 4), ("DefaultUnits", 3),
                        ("AddSubgridNo", "true"), ("SubgridTotal", 2), ("AddSuffix", 2), ("SuffixType", 1),
                        ("NoMultiUsers", 0), ("AddLineChar", "true"), ("StudentSpareField1Name", "Pathway"),
                        ("StudentSpareField2Name", ""), ("StudentSpareField3Name", ""),
                        ("OptionSpareFieldName", "Faculty"), ("DateModified", "46023.75"),
                        ("TimetableNotice", "Term 1"), ("TimetableClassesSaved", ""),
                        ("RestartSuffixOnEachLine", "true")])
    d.items("Files", "File", [[("FileID", guid(51, 1)), ("FileType", "T"), ("Path", "sample.tdf9")],
                              [("FileID", guid(51, 2)), ("FileType", "S"), ("Path", "Compare 2026.sof9")],
                              [("FileID", guid(51, 3)), ("FileType", "P"), ("Path", "Options 2025.sof9")]])
    # Lines: four a sub-grid; lines 3 and 4 tagged to each other.
    line_ids = [guid(41, n) for n in range(1, 9)]
    tags = {3: line_ids[3], 4: line_ids[2]}
    d.items("Lines", "Line", [[("LineID", line_ids[n - 1]), ("Code", "L%d" % n), ("Name", "Line %d" % n),
                               ("SubgridNo", 1 if n <= 4 else 2), ("LineNo", n), ("ClassNo", 0),
                               ("LineTagID", tags.get(n, ""))] for n in range(1, 9)])
    subjects = [("ENG", "English", "HUM"), ("MAT", "Mathematics", "SCI"), ("SCI", "Science", "SCI"),
                ("HIS", "History", "HUM"), ("GEO", "Geography", "HUM"), ("ART", "Art", "ART"),
                ("MUS", "Music", "ART"), ("DRA", "Drama", "ART"), ("FRE", "French", "LAN"),
                ("GER", "German", "LAN"), ("PE", "Physical Education", "PE"), ("ITC", "Computing", "SCI")]
    subject_ids = [guid(42, i + 1) for i in range(len(subjects))]
    d.items("Subjects", "Subject", [[("SubjectID", subject_ids[i]), ("SubjectCode", code), ("SubjectName", name),
                                     ("Units", 1), ("Subgrids", 2 if code == "ENG" else 1),
                                     ("Gender", "F" if code == "DRA" else "B"),
                                     ("CorrespondingLines", b(code == "ENG")), ("SameStudents", b(code == "ENG")),
                                     ("ClassSizeMaximum", 30), ("SpareField", faculty), ("BOSCode", "B" + code)]
                                    for i, (code, name, faculty) in enumerate(subjects)])
    # Sub-grid options: English on both sub-grids, the rest on sub-grid 1 (placed on lines of either).
    #   (subject index, sub-grid, [(line, lesson, class code, roll class, tag level, locked, same group)]);
    #   an option's lessons are its classes, a class's lesson its place among the option's classes on its line.
    plan = [(0, 1, [(1, 1, "7ENG", "7A", 0, False, 2)]), (0, 2, [(5, 1, "8ENG", "8B", 0, False, 2)]),
            (1, 1, [(2, 1, "7MAT", "7A", 0, False, 0), (2, 2, "8MAT", "8A", 0, False, 0)]),
            (2, 1, [(1, 1, "7SCI", "7B", 0, True, 0)]), (3, 1, [(2, 1, "9HIS", "9A", 0, False, 0)]),
            (4, 1, [(4, 1, "8GEO", "8B", 2, False, 0)]), (5, 1, [(3, 1, "9ENG", "9A", 1, False, 0)]),
            (6, 1, [(6, 1, "9MUS", "9B", 0, False, 0)]), (7, 1, [(7, 1, "8DRA", "8A", 0, False, 0)]),
            (8, 1, [(3, 1, "9SCI", "9B", 2, False, 1)]), (9, 1, [(4, 1, "8GER", "8B", 2, False, 1)]),
            (10, 1, [(8, 1, "7PE", "7B", 0, False, 0)]), (11, 1, [(5, 1, "9ITC1", "9A", 0, False, 0),
                                                                (6, 1, "9ITC2", "9B", 0, False, 0)])]
    option_ids = [guid(43, i + 1) for i in range(len(plan))]
    d.items("Options", "Option", [[("OptionID", option_ids[i]), ("SubjectID", subject_ids[si]),
                                   ("AlternateCode", subjects[si][0] + (" S%d" % sg if si == 0 else "")),
                                   ("AlternateName", subjects[si][1]), ("SubgridNo", sg),
                                   ("NoLessons", len(cls)), ("NoLines", len({c[0] for c in cls})),
                                   ("NoTeachers", -1 if i % 2 else 1), ("AutoCreate", b(i != 3))]
                                  for i, (si, sg, cls) in enumerate(plan)])
    d.items("LineJoins", "LineJoin", [[("OptionID", option_ids[2]), ("LineID", line_ids[1])]])
    d.items("LineRestrictions", "LineRestriction", [[("OptionID", option_ids[6]), ("LineID", line_ids[0])]])
    classes = []  # (id, option index, line, lesson, code)
    class_rows = []
    teachers = 0
    for i, (si, sg, cls) in enumerate(plan):
        for line, lesson, code, roll, tag, locked, same in cls:
            cid = guid(44, len(classes) + 1)
            classes.append((cid, i, line, lesson, code))
            teachers += 1
            row = [("ClassID", cid), ("LineID", line_ids[line - 1]), ("OptionID", option_ids[i]),
                   ("MaxClassSize", 30), ("TagNo", tag)]
            if same:
                row.append(("SameID", guid(45, same)))
            row += [("Lock", b(locked)), ("ClassCode", code), ("ClassName", subjects[si][1]),
                    ("Suffix", chr(64 + lesson)), ("RollClassCode", roll), ("TeacherCode", "T%d" % (1 + teachers % 8)),
                    ("RoomCode", "R%d" % (1 + teachers % 6)), ("LessonNo", lesson), ("NoPeriods", 5)]
            class_rows.append(row)
    d.items("Classes", "Class", class_rows)
    # Students: the timetable's 40, then 20 of the options file alone.
    rolls = ["7A", "7B", "8A", "8B", "9A", "9B"]
    student_ids = [guid(20, s + 1) if s < 40 else guid(46, s + 1) for s in range(60)]
    d.items("Students", "Student", [[("StudentID", student_ids[s]), ("StudentCode", "S%04d" % (s + 1)),
                                     ("Email", ""), ("FirstName", "Student"), ("MiddleName", ""),
                                     ("LastName", "Number %d" % (s + 1)), ("PreferredName", ""),
                                     ("Gender", "Female" if s % 2 else "Male"), ("Units", 3), ("Options", 3),
                                     ("House", "Red" if s % 2 else "Blue"), ("HomeGroup", ""),
                                     ("RollClass", rolls[s % 6]), ("YearLevel", str(7 + (s % 6) // 2)),
                                     ("WCSet", ""), ("BOSCode", ""), ("SpareField1", "Academic" if s % 3 else ""),
                                     ("SpareField2", ""), ("SpareField3", ""), ("Lock", b(s == 0))]
                                    for s in range(60)])
    # Four preferences each; the first 45 students hold the class of their first one, except a boy whose first
    # is the girls' Drama. A first option of a "same" set (English on both sub-grids, French and German) has
    # its partner as the fourth, and the student holds both.
    partner = {0: 1, 1: 0, 9: 10, 10: 9}
    # English's two classes meet at other periods than each other and than the other lessons of their own
    # roll classes' students only: a student of another roll class who chooses English holds neither.
    english_rolls = {c[3] for si, sg, cls in plan if si == 0 for c in cls}
    pref_rows = []
    for s in range(60):
        chosen = [(s + k * 3) % len(plan) for k in range(4)]
        if chosen[0] in partner:
            chosen[3] = partner[chosen[0]]
        held = set()
        if s < 45 and not (plan[chosen[0]][0] == 7 and s % 2 == 0) and \
                not (plan[chosen[0]][0] == 0 and rolls[s % 6] not in english_rolls):
            held = {chosen[0], partner.get(chosen[0], chosen[0])}
        for k, oi in enumerate(chosen):
            first_class = next(c for c in classes if c[1] == oi)
            pref_rows.append([("StudentID", student_ids[s]), ("OptionID", option_ids[oi]), ("PreferenceNo", k + 1),
                              ("ClassID", first_class[0] if oi in held else "")])
    d.items("Preferences", "Preference", pref_rows)
    d.items("Prerequisites", "Prerequisite", [[("PrerequisiteID", guid(49, 1)), ("OptionID", option_ids[9]),
                                               ("TypeOf", 1), ("RemoteOptionID1", guid(50, 1))]])
    d.items("RemoteOptions", "RemoteOption", [[("RemoteOptionID", guid(50, 1)), ("OptionCode", "FRE"),
                                               ("FilePath", "Options 2025.sof9"), ("OptionName", "French"),
                                               ("OptionID", guid(52, 1))]])
    d.items("ClassRestrictions", "ClassRestriction", [[("StudentID", student_ids[1]), ("ClassID", classes[3][0])],
                                                      [("StudentID", student_ids[50]), ("ClassID", classes[0][0])]])
    # Limits the students' classes keep: more than 1 of Science and Drama, fewer than 2 of History and French.
    limits = [0, 1, 2, 1, 2, 2, 0, 1]
    constraint_rows, member_rows = [], []
    for kind in range(8):
        cid = guid(47, kind + 1)
        constraint_rows.append([("ConstraintID", cid), ("GroupNo", 1), ("TypeOf", kind), ("Limit", limits[kind]),
                                ("Note", "Kind %d" % kind)])
        for oi in (kind % len(plan), (kind + 5) % len(plan)):
            member_rows.append([("ConstraintID", cid), ("OptionID", option_ids[oi])])
    d.items("Constraints", "Constraint", constraint_rows)
    d.items("ConstraintOptions", "ConstraintOption", member_rows)
    # Physical Education: its one class on sub-grid 2, none on sub-grid 1.
    d.items("SubgridConstraints", "SubgridConstraint", [[("SubgridConstraintID", guid(48, 1)),
                                                         ("OptionID", option_ids[11]), ("SubgridNo", 1),
                                                         ("Minimum", 0), ("Maximum", 0)],
                                                        [("SubgridConstraintID", guid(48, 2)),
                                                         ("OptionID", option_ids[11]), ("SubgridNo", 2),
                                                         ("Minimum", 1), ("Maximum", 1)]])
    d.close()
    return "\n".join(d.parts) + "\n</StudentOptionsData>\n"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("out")
    shape = parser.add_mutually_exclusive_group()
    shape.add_argument("--large", action="store_true")
    shape.add_argument("--rolls", action="store_true")
    shape.add_argument("--meetings", action="store_true")
    shape.add_argument("--classes", action="store_true")
    shape.add_argument("--medium", action="store_true")
    shape.add_argument("--options", action="store_true")
    parser.add_argument("--tiny", action="store_true")
    sizes = ("days", "per_day", "teachers", "rooms", "year_levels", "rolls_per_year", "blocks", "meeting_count")
    for size in sizes:
        parser.add_argument("--" + size.replace("_", "-"), type=int, metavar="N")
    a = parser.parse_args()
    # Shapes of real schools: many roll classes, many meetings, many small classes.
    scale = 10 if a.tiny else 1
    fields = ("days", "per_day", "teachers", "rooms", "year_levels", "rolls_per_year", "blocks", "periods_each",
              "students", "lessons_each", "edits", "sample")

    def shape(*values, clash_free=False, clashing=False, meeting_count=1):
        figures = dict(zip(fields, values), clash_free=clash_free, clashing=clashing, meeting_count=meeting_count)
        for size in sizes:
            if getattr(a, size) is not None:
                figures[size] = getattr(a, size)
        return figures

    if a.options:
        text = options_file()
    else:
        if a.medium:
            figures = shape(10, 6, 100, 60, 4, 10, 12, 4, 400, 6, 50, False, clash_free=True)
        elif a.rolls:
            figures = shape(5, 6, 150, 80, 6, 250 // scale, 1, 4, 0, 0, 0, False)
        elif a.meetings:
            figures = shape(10, 8, 120, 40, 6, 10 // scale, 6, 4, 0, 0, 0, False, meeting_count=15000 // scale)
        elif a.classes:
            figures = shape(10, 6, 120, 60, 4, 25 // scale, 11, 1, 0, 0, 0, False)
        elif a.large:
            figures = shape(10, 8, 176, 176, 6, 25, 10, 8, 2000, 12, 3000, False, clashing=True)
        elif a.tiny:
            figures = shape(5, 6, 20, 10, 2, 3, 5, 4, 50, 4, 20, False)
        else:
            figures = shape(5, 6, 8, 6, 3, 2, 3, 5, 40, 3, 1, True)
        figures["meetings"] = figures.pop("meeting_count")
        text = school(**figures)
    with open(a.out, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)


if __name__ == "__main__":
    main()
