#!/usr/bin/env python3
"""Writes the small version-8 (Jet 4 database) files the tests read.

    python3 testdata/version8/make_v8.py [OUT_DIR]

Each file is a bare Jet 4 database: the header page with its encoded block, one page of usage maps, the
catalogue on page 2 and, per table, a definition page with its data pages. No indexes and no memo
values; text is stored as plain UCS-2. Only what a reader needs is written, so the files are small."""
import os
import struct
import sys
import uuid

PAGE = 4096
HEADER_KEY = struct.pack("<I", 0x6B39DAC7)
TAG = 1625  # the structure tag of Jet 4 table and column blocks
MAP_BYTES = 64

# Column kinds: (type code, stored size, fixed)
BOOL, LONG, DATE, GUID, TEXT, OLE, INT = "bool", "long", "date", "guid", "text", "ole", "int"
KINDS = {BOOL: (0x01, 0, True), INT: (0x03, 2, True), LONG: (0x04, 4, True), DATE: (0x08, 8, True),
         GUID: (0x0F, 16, True), TEXT: (0x0A, None, False), OLE: (0x0B, 0, False)}


def rc4(key, data):
    s = list(range(256))
    j = 0
    for i in range(256):
        j = (j + s[i] + key[i % len(key)]) & 255
        s[i], s[j] = s[j], s[i]
    i = j = 0
    out = bytearray()
    for b in data:
        i = (i + 1) & 255
        j = (j + s[i]) & 255
        s[i], s[j] = s[j], s[i]
        out.append(b ^ s[(s[i] + s[j]) & 255])
    return bytes(out)


def header_page():
    page = bytearray(PAGE)
    page[0:4] = b"\x00\x01\x00\x00"
    page[4:19] = b"Standard Jet DB"
    page[0x14] = 1  # Jet 4
    block = bytearray(128)  # no database key, no password
    struct.pack_into("<H", block, 0x3C - 0x18, 1252)
    struct.pack_into("<H", block, 0x6E - 0x18, 1033)
    page[0x18:0x18 + 128] = rc4(HEADER_KEY, bytes(block))
    return page


class Column:
    def __init__(self, name, kind, width=0):
        self.name, self.kind, self.width = name, kind, width
        self.code, size, self.fixed = KINDS[kind]
        self.size = 2 * width if kind == TEXT else size


class Table:
    def __init__(self, name, columns, rows, system=False):
        self.name, self.columns, self.rows, self.system = name, columns, rows, system


def encode_value(col, value):
    if col.kind == LONG:
        return struct.pack("<i", value)
    if col.kind == INT:
        return struct.pack("<h", value)
    if col.kind == DATE:
        return struct.pack("<d", value)
    if col.kind == GUID:
        return uuid.UUID(value).bytes_le
    if col.kind == TEXT:
        data = value.encode("utf-16-le")
        assert len(data) <= col.size, (col.name, value)
        return data
    raise ValueError(col.kind)


def layout(columns):
    """Fixed offsets and variable slots, in column order."""
    fixed_at, var_no, places = 0, 0, []
    for col in columns:
        if col.fixed:
            places.append(fixed_at)
            fixed_at += col.size
        else:
            places.append(var_no)
            var_no += 1
    return places, fixed_at, var_no


def encode_row(columns, row):
    places, fixed_len, var_count = layout(columns)
    n = len(columns)
    fixed = bytearray(fixed_len)
    mask = bytearray((n + 7) // 8)
    var_values = [b""] * var_count
    for i, col in enumerate(columns):
        value = row.get(col.name)
        if col.kind == BOOL:
            if value:
                mask[i // 8] |= 1 << (i % 8)
            continue
        if value is None:
            continue
        mask[i // 8] |= 1 << (i % 8)
        data = encode_value(col, value)
        if col.fixed:
            fixed[places[i]:places[i] + len(data)] = data
        else:
            var_values[places[i]] = data
    out = bytearray(struct.pack("<H", n)) + fixed
    offsets = []
    for data in var_values:
        offsets.append(len(out))
        out += data
    eod = len(out)
    if var_count:
        out += struct.pack("<H", eod)
        for offset in reversed(offsets):
            out += struct.pack("<H", offset)
        out += struct.pack("<H", var_count)
    out += mask
    return bytes(out)


def data_pages(tdef_page, rows):
    """Rows packed from the end of each page."""
    pages, current, free_end = [], [], PAGE
    for row in rows:
        if current and free_end - len(row) < 14 + 2 * (len(current) + 1) + 16:
            pages.append(current)
            current, free_end = [], PAGE
        free_end -= len(row)
        current.append((free_end, row))
    if current:
        pages.append(current)
    out = []
    for entries in pages:
        page = bytearray(PAGE)
        page[0], page[1] = 0x01, 0x01
        struct.pack_into("<I", page, 4, tdef_page)
        struct.pack_into("<H", page, 12, len(entries))
        for k, (offset, row) in enumerate(entries):
            struct.pack_into("<H", page, 14 + 2 * k, offset)
            page[offset:offset + len(row)] = row
        used = 14 + 2 * len(entries)
        struct.pack_into("<H", page, 2, min(entries[-1][0], PAGE) - used)
        out.append(page)
    return out


def tdef_page(table, row_count, map_pointer):
    cols = table.columns
    places, _, var_count = layout(cols)
    body = bytearray()
    body += struct.pack("<I", TAG)
    body += struct.pack("<I", row_count)
    body += bytes(4 + 1 + 3 + 4 + 8)
    body += bytes([0x53 if table.system else 0x4E])
    body += struct.pack("<HHH", len(cols), var_count, len(cols))
    body += struct.pack("<ii", 0, 0)  # no indexes
    body += struct.pack("<II", map_pointer, map_pointer)
    for i, col in enumerate(cols):
        flags = 0x02 | (0x01 if col.fixed else 0)
        sort = 0x409 if col.kind == TEXT else 0
        body += bytes([col.code]) + struct.pack("<I", TAG)
        body += struct.pack("<HHHHH", i, 0 if col.fixed else places[i], i, sort, 0)
        body += bytes([flags, 0]) + bytes(4)
        body += struct.pack("<HH", places[i] if col.fixed else 0, col.size)
    for col in cols:
        name = col.name.encode("utf-16-le")
        body += struct.pack("<H", len(name)) + name
    body += b"\xff\xff"
    page = bytearray(PAGE)
    page[0], page[1] = 0x02, 0x01
    struct.pack_into("<I", page, 8, len(body) + 4)
    page[12:12 + len(body)] = body
    assert 12 + len(body) <= PAGE, table.name
    struct.pack_into("<H", page, 2, PAGE - 12 - len(body) - 8)
    return page


CATALOG_COLUMNS = [Column("Id", LONG), Column("ParentId", LONG), Column("Name", TEXT, 128), Column("Type", INT),
                   Column("Flags", LONG), Column("LvProp", OLE)]


def write_database(path, tables):
    # Page numbers: 0 header, 1 usage maps, 2 catalogue, then per table its definition and data pages.
    encoded = [[encode_row(t.columns, r) for r in t.rows] for t in tables]

    def catalog_rows(ids):
        return [{"Id": tdef, "ParentId": 0x0F000001, "Name": t.name, "Type": 1,
                 "Flags": -0x7FFFFFFE if t.system else 0} for t, tdef in zip(tables, ids)]

    # The catalogue's rows are all of one size whatever the ids, so its page count comes first.
    catalog_count = len(data_pages(2, [encode_row(CATALOG_COLUMNS, r) for r in catalog_rows([0] * len(tables))]))
    next_page = 3 + catalog_count
    placed = []
    for rows in encoded:
        count = len(data_pages(0, rows))
        placed.append((next_page, count))
        next_page += 1 + count
    catalog = Table("MSysObjects", CATALOG_COLUMNS, catalog_rows([tdef for tdef, _ in placed]), system=True)
    catalog_data = data_pages(2, [encode_row(CATALOG_COLUMNS, r) for r in catalog.rows])

    # One usage map row per table on page 1: a type 0 map starting at the table's first data page.
    maps = []
    first = [(3, len(catalog_data))] + [(tdef + 1, count) for tdef, count in placed]
    for start, count in first:
        bitmap = bytearray(MAP_BYTES)
        for k in range(count):
            bitmap[k // 8] |= 1 << (k % 8)
        maps.append(b"\x00" + struct.pack("<I", start) + bytes(bitmap))
    map_page = bytearray(PAGE)
    map_page[0], map_page[1] = 0x01, 0x01
    struct.pack_into("<H", map_page, 12, len(maps))
    end = PAGE
    for k, entry in enumerate(maps):
        end -= len(entry)
        struct.pack_into("<H", map_page, 14 + 2 * k, end)
        map_page[end:end + len(entry)] = entry
    assert end > 14 + 2 * len(maps)

    pages = [header_page(), map_page, tdef_page(catalog, len(catalog.rows), (1 << 8) | 0)]
    pages += catalog_data
    for k, (table, rows) in enumerate(zip(tables, encoded)):
        tdef, _ = placed[k]
        assert len(pages) == tdef
        pages.append(tdef_page(table, len(rows), (1 << 8) | (k + 1)))
        pages += data_pages(tdef, rows)
    with open(path, "wb") as f:
        for page in pages:
            f.write(page)


# Column helpers for the tables below.
def key():
    return Column("MyGuid", GUID)


def text(name, width):
    return Column(name, TEXT, width)


def long(name):
    return Column(name, LONG)


def flag(name):
    return Column(name, BOOL)


def date(name):
    return Column(name, DATE)


def g(n):
    return "{%08X-0000-4000-8000-%012X}" % (0x8A000000 + n, n)


def timetable_tables(older=False):
    teacher_columns = [key(), text("Teacher Code", 15), text("Teacher Name", 180), text("Last Name", 60),
                       text("First Name", 60), long("Proposed Load"), long("Actual Load"), long("Teacher No"),
                       flag("Periods Off")]
    if not older:
        teacher_columns.append(text("Email", 60))
    teachers = [
        {"MyGuid": g(1), "Teacher Code": "AB", "Teacher Name": "Anna Bell", "Last Name": "Bell",
         "First Name": "Anna", "Proposed Load": 250, "Actual Load": -99999, "Teacher No": 1, "Periods Off": True,
         "Email": "anna.bell@school.example"},
        {"MyGuid": g(2), "Teacher Code": "CD", "Teacher Name": "  Carl Dunn  ", "Last Name": "Dunn",
         "First Name": None, "Proposed Load": None, "Actual Load": 180, "Teacher No": 2, "Periods Off": False},
        {"MyGuid": g(3), "Teacher Code": "ÉF", "Teacher Name": "Émile Faure", "Last Name": "Faure",
         "First Name": "Émile", "Proposed Load": 120, "Actual Load": 0, "Teacher No": 3, "Periods Off": False},
    ]
    days = [{"MyGuid": g(10 + d), "Day No": d, "Day Name": name, "Day Code": code}
            for d, (name, code) in enumerate([("Monday", "Mo"), ("Tuesday", "Tu")], start=1)]
    misc = [{"PKey": 1, "Proposed Teacher Load": 200, "Timetable Notice": "Term 1", "Lopsided": True,
             "Allocation": 46023.5, "Date Modified": 46024.75, "Default Suffix Length": 2}]
    tables = [
        Table("TTeacher", teacher_columns, teachers),
        Table("TDayNames", [key(), long("Day No"), text("Day Name", 60), text("Day Code", 15)], days),
        Table("TMisc", [long("PKey"), long("Proposed Teacher Load"), text("Timetable Notice", 100),
                        flag("Lopsided"), date("Allocation"), date("Date Modified"),
                        long("Default Suffix Length")], misc),
    ]
    if not older:
        tables.append(Table("TFacultyGroup", [key(), text("Faculty Group Name", 80), text("Faculty Group Code", 15),
                                              long("OrderNo")],
                            [{"MyGuid": g(20), "Faculty Group Name": "Sciences", "Faculty Group Code": "SC",
                              "OrderNo": 1}]))
    return tables


def options_tables():
    columns = [key(), long("Line No"), text("Option Code", 15), text("Option Name", 60), long("Line Tag No"),
               text("Roll Class Code", 15), text("Class Code", 15), text("Teacher Code", 15), text("Room Code", 15),
               long("SubGrid No"), long("Lesson No"), long("Periods"), long("Option No"), long("Class No")]
    # Stored out of order: readers sort by line, option and lesson.
    rows = [
        (2, "PHY", "Physics", 1, "10A", "PHY1", "AB", "R1", 4, 3),
        (1, "MAT", "Mathematics", 1, "10A", "MAT1", "CD", "R2", 5, 1),
        (1, "ART", "Art", 1, "10B", "ART1", "ÉF", "", 3, 2),
        (2, "PHY", "Physics", 2, "10B", "PHY2", "AB", "R1", 2, 3),
    ]
    grid = [{"MyGuid": g(30 + k), "Line No": line, "Option Code": code, "Option Name": name, "Line Tag No": 0,
             "Roll Class Code": roll, "Class Code": cls, "Teacher Code": teacher, "Room Code": room or None,
             "SubGrid No": 1, "Lesson No": lesson, "Periods": periods, "Option No": option, "Class No": k + 1}
            for k, (line, code, name, lesson, roll, cls, teacher, room, periods, option) in enumerate(rows)]
    lines = [{"MyGuid": g(40 + n), "SubGrid No": 1, "Line Name": "Line %d" % n, "Line No": n} for n in (1, 2)]
    return [Table("SGridDev", columns, grid),
            Table("SubGrid", [key(), long("SubGrid No"), text("Line Name", 15), long("Line No")], lines)]


def daily_tables():
    """The six tables the daily parameter import reads, for the sample daily file (calendar 46027 to 46147,
    the sample school's teachers T1 to T8): cycle starts on the first and last day, one a Saturday (not a
    school day) and one before the calendar; two absence reasons; a cancellation reason; two unsupervised
    classes; details of T1 and of a teacher no longer in the timetable (limits stored as a tenth); three
    emergency teachers, one of them with a code already listed."""
    cycle = [{"MyGuid": g(50 + k), "DateOf": float(d)} for k, d in enumerate([46027, 46034, 46032, 46020, 46147])]
    reasons = [{"MyGuid": g(60 + k), "Absence No": k + 1, "Absence Code": code, "Absence Name": name,
                "Counted": counted} for k, (code, name, counted) in enumerate([("SK", "Sick", True),
                                                                              ("EX", "Excursion", False)])]
    cancels = [{"MyGuid": g(70), "Cancel Code": "EXM", "Cancel Name": "Exams", "Cancel No": 1}]
    unsupervised = [{"MyGuid": g(75), "Roll Class Code": "7A", "Class Code": "7ENG"},
                    {"MyGuid": g(76), "Roll Class Code": "8B", "Class Code": "8MAT"}]
    teachers = [{"MyGuid": g(80), "Teacher Code": "T1", "Last Name": "Teacher1", "First Name": "Ann",
                 "Phone": "5550 1001", "Priority": 50, "UnCounted": 2, "Cycle Limit": 3, "Overall Limit": -1,
                 "Eligible": True},
                {"MyGuid": g(81), "Teacher Code": "OLD", "Last Name": "Former", "First Name": "Olga",
                 "Phone": "5550 1009", "Priority": 20, "UnCounted": 1, "Cycle Limit": 3, "Overall Limit": 4,
                 "Eligible": False}]
    relief = [{"MyGuid": g(90 + k), "Teacher Code": code, "Last Name": last, "First Name": first, "Post Code": post,
               "Priority": 2, "Teacher No": k + 1, "Phone": "5550 20%02d" % k}
              for k, (code, last, first, post) in enumerate([("EM9", "Stand", "Ivy", 3000), ("EM8", "Cover", "Ray", 0),
                                                             ("EM9", "Twice", "Ida", 3001)])]
    return [
        table("DCycleStart", [("MyGuid", GUID), ("DateOf", DATE)], cycle),
        table("DReasCde", [("MyGuid", GUID), ("Absence No", LONG), ("Absence Code", TEXT, 15),
                           ("Absence Name", TEXT, 80), ("Counted", BOOL)], reasons),
        table("DCancelR", [("MyGuid", GUID), ("Cancel Code", TEXT, 15), ("Cancel Name", TEXT, 60),
                           ("Cancel No", LONG)], cancels),
        table("DNonSup", [("MyGuid", GUID), ("Roll Class Code", TEXT, 15), ("Class Code", TEXT, 20)], unsupervised),
        table("DTeachers", [("MyGuid", GUID), ("Teacher Code", TEXT, 15), ("Last Name", TEXT, 60),
                            ("First Name", TEXT, 50), ("Phone", TEXT, 15), ("Priority", LONG), ("UnCounted", LONG),
                            ("Cycle Limit", LONG), ("Overall Limit", LONG), ("Eligible", BOOL)], teachers),
        table("DEmTeachers", [("MyGuid", GUID), ("Teacher Code", TEXT, 15), ("Last Name", TEXT, 60),
                              ("First Name", TEXT, 50), ("Post Code", LONG), ("Phone", TEXT, 15), ("Priority", LONG),
                              ("Teacher No", LONG)], relief),
    ]


# ---- the sample school (testdata/timetable/sample.tdf9) as a version-8 timetable and options file ----------

NS9 = "{http://www.kestrane.com.au/TDV9}"


def school_records(path):
    """The families of a version-9 timetable file as lists of field dictionaries."""
    import xml.etree.ElementTree as ET
    root = ET.parse(path).getroot()
    families = {}
    for family in root:
        name = family.tag.replace(NS9, "")
        if name == "Settings":
            families[name] = [{c.tag.replace(NS9, ""): (c.text or "") for c in family}]
            continue
        families[name] = [{c.tag.replace(NS9, ""): (c.text or "") for c in item} for item in family]
    return families


def table(name, columns, rows):
    """A table of (name, kind[, width]) columns; rows give values by column name."""
    return Table(name, [Column(c[0], c[1], c[2] if len(c) > 2 else 0) for c in columns], rows)


def tenth(value):
    """A version-9 load as version 8 stores it: a tenth, rounded (version 8 cannot hold 25 as 2.5)."""
    return (int(value) + 5) // 10


def school_timetable_tables(path):
    """The sample school in version 8: loads as a tenth and faculty limits as a hundredth. The one difference
    that version 8 forces: the yard duty's load 25 is stored as 3, so it comes back as 30. Its linked options file
    is school.sofx, the options file beside it."""
    f = school_records(path)
    by = lambda fam, key: {r[key]: r for r in f[fam]}
    days, periods = f["Days"], f["Periods"]
    day_no = {d["DayID"]: k + 1 for k, d in enumerate(days)}
    period_at = {p["PeriodID"]: (day_no[p["DayID"]], int(p["Number"])) for p in periods}
    teachers, rooms = by("Teachers", "TeacherID"), by("Rooms", "RoomID")
    rolls, years = by("RollClasses", "RollClassID"), by("YearLevels", "YearLevelID")
    classes, faculties = by("Classes", "ClassID"), by("Faculties", "FacultyID")
    groups_of = by("ClassGroups", "ClassGroupID")
    courses = by("Courses", "CourseID")
    s = f["Settings"][0]
    t = []
    t.append(table("TMisc", [("PKey", LONG), ("Proposed Teacher Load", LONG), ("Move Between Sites", BOOL),
                             ("Timetable Notice", TEXT, 100), ("Lopsided", BOOL), ("Allocation", DATE),
                             ("Max Day Spread", BOOL), ("Date Modified", DATE), ("Consecutive Periods", LONG),
                             ("Periods Teachers Off", LONG), ("Default Suffix Length", LONG), ("Load Minutes", LONG)],
                   [{"PKey": 1, "Proposed Teacher Load": tenth(s["ProposedTeacherLoad"]),
                     "Timetable Notice": s["TimetableNotice"], "Lopsided": s["Lopsided"] == "true",
                     "Allocation": float(s["Allocation"]), "Max Day Spread": s["MaxDaySpread"] == "true",
                     "Date Modified": float(s["DateModified"]), "Consecutive Periods": int(s["ConsecutivePeriods"]),
                     "Periods Teachers Off": 0, "Default Suffix Length": int(s["DefaultSuffixLength"]),
                     "Load Minutes": int(s["LoadMinutes"])}]))
    t.append(table("TDayNames", [("MyGuid", GUID), ("Day No", LONG), ("Day Name", TEXT, 60), ("Day Code", TEXT, 15)],
                   [{"MyGuid": d["DayID"], "Day No": k + 1, "Day Name": d["Name"], "Day Code": d["Code"]}
                    for k, d in enumerate(days)]))
    t.append(table("TParam", [("MyGuid", GUID), ("Day No", LONG), ("Period No", LONG), ("Doubles", BOOL),
                              ("Triples", BOOL), ("Quadruples", BOOL), ("Site Move", BOOL), ("Period Name", TEXT, 60),
                              ("Period Code", TEXT, 2), ("Period Load", LONG), ("Period Index", LONG)],
                   [{"MyGuid": p["PeriodID"], "Day No": period_at[p["PeriodID"]][0], "Period No": int(p["Number"]),
                     "Doubles": p["Doubles"] == "true", "Triples": p["Triples"] == "true",
                     "Quadruples": p["Quadruples"] == "true", "Site Move": False, "Period Name": p["Name"],
                     "Period Code": p["Code"], "Period Load": tenth(p["Load"]), "Period Index": int(p["Index"])}
                    for p in periods]))
    t.append(table("TLevel", [("MyGuid", GUID), ("Year Level Code", TEXT, 15), ("Year level No", LONG)],
                   [{"MyGuid": y["YearLevelID"], "Year Level Code": y["Code"], "Year level No": k + 1}
                    for k, y in enumerate(f["YearLevels"])]))
    t.append(table("TRClass", [("MyGuid", GUID), ("Roll Class Code", TEXT, 15), ("Roll Class Name", TEXT, 60),
                               ("Year Level Code", TEXT, 15), ("Roll Class No", LONG)],
                   [{"MyGuid": r["RollClassID"], "Roll Class Code": r["Code"], "Roll Class Name": r["Name"],
                     "Year Level Code": years[r["YearLevelID"]]["Code"], "Roll Class No": k + 1}
                    for k, r in enumerate(f["RollClasses"])]))
    t.append(table("TFacultyGroup", [("MyGuid", GUID), ("Faculty Group Name", TEXT, 80),
                                     ("Faculty Group Code", TEXT, 15), ("OrderNo", LONG)],
                   [{"MyGuid": g["FacultyGroupID"], "Faculty Group Name": g["Name"], "Faculty Group Code": g["Code"],
                     "OrderNo": k + 1} for k, g in enumerate(f["FacultyGroups"])]))
    groups = by("FacultyGroups", "FacultyGroupID")
    t.append(table("TFaculty", [("MyGuid", GUID), ("Faculty Name", TEXT, 60), ("Faculty Code", TEXT, 15),
                                ("Load Limit", LONG), ("Faculty No", LONG), ("Faculty Group Code", TEXT, 50)],
                   [{"MyGuid": x["FacultyID"], "Faculty Name": x["Name"], "Faculty Code": x["Code"],
                     "Load Limit": int(x["LoadLimit"]) // 100, "Faculty No": k + 1,
                     "Faculty Group Code": groups[x["FacultyGroupID"]]["Code"]}
                    for k, x in enumerate(f["Faculties"])]))
    t.append(table("TTeacher", [("MyGuid", GUID), ("Teacher Code", TEXT, 15), ("Last Name", TEXT, 60),
                                ("First Name", TEXT, 60), ("Salutation", TEXT, 15), ("Proposed Load", LONG),
                                ("Max Yard Duty Load", LONG), ("Teacher No", LONG), ("Periods Off", BOOL),
                                ("Email", TEXT, 60)],
                   [{"MyGuid": x["TeacherID"], "Teacher Code": x["Code"], "Last Name": x["LastName"],
                     "First Name": x["FirstName"], "Salutation": x["Salutation"],
                     "Proposed Load": tenth(x["ProposedLoad"]), "Max Yard Duty Load": tenth(x["MaxYardDutyLoad"]),
                     "Teacher No": k + 1, "Periods Off": False, "Email": x["Email"]}
                    for k, x in enumerate(f["Teachers"])]))
    t.append(table("TRoom", [("MyGuid", GUID), ("Room Code", TEXT, 15), ("Room Name", TEXT, 60), ("Site No", LONG),
                             ("Room Seats", LONG), ("Room No", LONG)],
                   [{"MyGuid": x["RoomID"], "Room Code": x["Code"], "Room Name": x["Name"], "Site No": 1,
                     "Room Seats": int(x["Seats"]), "Room No": k + 1} for k, x in enumerate(f["Rooms"])]))
    t.append(table("TClasses", [("MyGuid", GUID), ("Class Code", TEXT, 20), ("Class Name", TEXT, 66),
                                ("Faculty Code", TEXT, 15), ("Subject Code", TEXT, 15), ("Subject Name", TEXT, 60)],
                   [{"MyGuid": x["ClassID"], "Class Code": x["Code"], "Class Name": x["Name"],
                     "Faculty Code": faculties[x["FacultyID"]]["Code"], "Subject Code": x["SubjectCode"],
                     "Subject Name": x["SubjectName"]} for x in f["Classes"]]))
    t.append(table("TFacTea", [("MyGuid", GUID), ("Faculty Code", TEXT, 15), ("Teacher Code", TEXT, 15),
                               ("Load Limit", LONG)],
                   [{"MyGuid": g(60 + k), "Faculty Code": faculties[x["FacultyID"]]["Code"],
                     "Teacher Code": teachers[x["TeacherID"]]["Code"], "Load Limit": int(x["LoadLimitMax"]) // 100}
                    for k, x in enumerate(f["FacultyTeachers"])]))
    course_rows = []
    for c in f["Courses"]:
        cg = groups_of[c["ClassGroupID"]]
        course_rows.append({"MyGuid": c["CourseID"], "Roll Class Block": cg["RollClassBlock"],
                            "Roll Class Code": rolls[cg["RollClassID"]]["Code"],
                            "Room Code": rooms[c["RoomID"]]["Code"], "Teacher Code": teachers[c["TeacherID"]]["Code"],
                            "Class Code": classes[c["ClassID"]]["Code"], "Periods": int(cg["Periods"]),
                            "Doubles": 0, "Triples": 0, "Quadruples": 0, "ColourCode": int(cg["ColourCode"]),
                            "Load": tenth(cg["Load"]), "Row No": int(c["Row"])})
    t.append(table("TCourse", [("MyGuid", GUID), ("Roll Class Block", TEXT, 1), ("Roll Class Code", TEXT, 15),
                               ("Room Code", TEXT, 15), ("Teacher Code", TEXT, 15), ("Class Code", TEXT, 20),
                               ("Periods", LONG), ("Doubles", LONG), ("Triples", LONG), ("Quadruples", LONG),
                               ("ColourCode", LONG), ("Room Share", BOOL), ("Teacher Share", BOOL), ("Load", LONG),
                               ("Row No", LONG)], course_rows))
    mrcg = f["MRCGs"][0]
    members = [groups_of[m["ClassGroupID"]] for m in f["MRCGClassGroups"]]
    t.append(table("TMCGroup", [("MyGuid", GUID), ("MRCG No", LONG), ("MRCG Name", TEXT, 60),
                                ("Roll Class Code", TEXT, 15), ("Roll Class No", LONG), ("Roll Class Block", TEXT, 1),
                                ("MRCG Code", TEXT, 15)],
                   [{"MyGuid": g(70 + k), "MRCG No": 1, "MRCG Name": mrcg["Name"],
                     "Roll Class Code": rolls[cg["RollClassID"]]["Code"], "Roll Class No": k + 1,
                     "Roll Class Block": cg["RollClassBlock"], "MRCG Code": mrcg["Code"]}
                    for k, cg in enumerate(members)]))
    area = f["YardDutyAreas"][0]
    t.append(table("TYDNames", [("MyGuid", GUID), ("Yard Duty Name", TEXT, 60), ("Site No", LONG),
                                ("Yard Duty No", LONG)],
                   [{"MyGuid": area["YardDutyAreaID"], "Yard Duty Name": area["Name"], "Site No": 1,
                     "Yard Duty No": 1}]))
    session = f["YardDutySessions"][0]
    duty = f["YardDuties"][0]
    t.append(table("TYarDuty", [("MyGuid", GUID), ("Day No", LONG), ("Period No", LONG), ("Load Fraction", LONG),
                                ("Teacher Code", TEXT, 15), ("Precedes Y/N", BOOL), ("Session No", LONG),
                                ("Area No", LONG)],
                   [{"MyGuid": duty["YardDutyID"], "Day No": period_at[session["PeriodID"]][0],
                     "Period No": period_at[session["PeriodID"]][1], "Load Fraction": tenth(duty["Load"]),
                     "Teacher Code": teachers[duty["TeacherID"]]["Code"], "Precedes Y/N": False,
                     "Session No": int(session["SessionNo"]), "Area No": 1}]))
    meeting = f["Meetings"][0]
    t.append(table("TMeeting", [("MyGuid", GUID), ("Meeting No", LONG), ("Meeting Name", TEXT, 60),
                                ("Meeting Code", TEXT, 15), ("Teacher Code", TEXT, 15), ("Meeting Load", LONG)],
                   [{"MyGuid": meeting["MeetingID"] if k == 0 else g(80 + k), "Meeting No": 1,
                     "Meeting Name": meeting["Name"], "Meeting Code": meeting["Code"],
                     "Teacher Code": teachers[m["TeacherID"]]["Code"], "Meeting Load": tenth(meeting["Load"])}
                    for k, m in enumerate(f["MeetingTeachers"])]))
    ma = f["MeetingAllocations"][0]
    t.append(table("TMTAlloc", [("MyGuid", GUID), ("Meeting Code", TEXT, 15), ("Meeting No", LONG), ("Day No", LONG),
                                ("Period No", LONG), ("Manual", BOOL)],
                   [{"MyGuid": g(90), "Meeting Code": meeting["Code"], "Meeting No": 1,
                     "Day No": period_at[ma["PeriodID"]][0], "Period No": period_at[ma["PeriodID"]][1],
                     "Manual": ma["Manual"] == "true"}]))
    t.append(table("TUnAvail", [("MyGuid", GUID), ("TypeOf", TEXT, 1), ("Teacher/Room Code", TEXT, 15),
                                ("Day No", LONG), ("Period No", LONG), ("Reason", TEXT, 60)],
                   [{"MyGuid": g(91 + k), "TypeOf": "T", "Teacher/Room Code": teachers[u["TeacherID"]]["Code"],
                     "Day No": period_at[u["PeriodID"]][0], "Period No": period_at[u["PeriodID"]][1],
                     "Reason": u["Reason"]} for k, u in enumerate(f["TeacherUnavailables"])]))
    t.append(table("TAlloc", [("MyGuid", GUID), ("Roll Class Block", TEXT, 1), ("Roll Class Code", TEXT, 15),
                              ("Day No", LONG), ("Period No", LONG), ("Manual", BOOL)],
                   [{"MyGuid": a["AllocationID"], "Roll Class Block": groups_of[a["ClassGroupID"]]["RollClassBlock"],
                     "Roll Class Code": rolls[groups_of[a["ClassGroupID"]]["RollClassID"]]["Code"],
                     "Day No": period_at[a["PeriodID"]][0], "Period No": period_at[a["PeriodID"]][1],
                     "Manual": a["Manual"] == "true"} for a in f["Allocations"]]))
    t.append(table("TEdit", [("MyGuid", GUID), ("Item Type", TEXT, 1), ("Day No", LONG), ("Period No", LONG),
                             ("Roll Class Code", TEXT, 15), ("Row", LONG), ("Item Code", TEXT, 15),
                             ("Roll Class Block", TEXT, 1)],
                   [{"MyGuid": e["TimetableEditID"], "Item Type": e["Type"], "Day No": period_at[e["PeriodID"]][0],
                     "Period No": period_at[e["PeriodID"]][1],
                     "Roll Class Code": rolls[groups_of[e["ClassGroupID"]]["RollClassID"]]["Code"],
                     "Row": int(e["Row"]), "Item Code": e["ItemCode"],
                     "Roll Class Block": groups_of[e["ClassGroupID"]]["RollClassBlock"]}
                    for e in f["TimetableEdits"]]))
    t.append(table("TCompare", [("MyGuid", GUID), ("File Name", TEXT, 255), ("Weight", LONG), ("File No", LONG)],
                   [{"MyGuid": c["ComparisonFileID"], "File Name": c["FileName"], "Weight": int(c["Weight"]),
                     "File No": k + 1} for k, c in enumerate(f["ComparisonFiles"])] +
                   [{"MyGuid": g(95), "File Name": "Older year.tdfx", "Weight": 5, "File No": 9}]))
    same = []
    for k, x in enumerate(f["SameTeachers"]):
        c = courses[x["CourseID"]]
        cg = groups_of[c["ClassGroupID"]]
        same.append({"MyGuid": g(100 + k), "Same Number": 1, "Roll Class": rolls[cg["RollClassID"]]["Code"],
                     "Class Code": classes[c["ClassID"]]["Code"], "Teacher": teachers[c["TeacherID"]]["Code"],
                     "Faculty": faculties[x["FacultyID"]]["Code"]})
    t.append(table("TSameTeach", [("MyGuid", GUID), ("Same Number", LONG), ("Roll Class", TEXT, 15),
                                  ("Class Code", TEXT, 20), ("Teacher", TEXT, 15), ("Faculty", TEXT, 15)], same))
    rule = f["AdjacentAllocations"][0]
    t.append(table("TAdjacentAlloc", [("MyGuid", GUID), ("AdjacentAlloc No", LONG), ("AA Name", TEXT, 60),
                                      ("Roll Class", TEXT, 15), ("Block", TEXT, 4), ("Size Allocation", LONG),
                                      ("Total Allocation", LONG)],
                   [{"MyGuid": rule["AdjacentAllocationID"] if k == 0 else g(110 + k), "AdjacentAlloc No": 1,
                     "AA Name": rule["Name"], "Roll Class": rolls[groups_of[m["GroupID"]]["RollClassID"]]["Code"],
                     "Block": groups_of[m["GroupID"]]["RollClassBlock"], "Size Allocation": 2, "Total Allocation": 1}
                    for k, m in enumerate(f["AdjacentAllocationGroups"])]))
    sf = f["StudentFiles"][0]
    t.append(table("TSOFiles", [("MyGuid", GUID), ("File Name", TEXT, 255), ("Line Numbers", TEXT, 255),
                                ("File No", LONG)],
                   [{"MyGuid": sf["StudentFileID"], "File Name": "school.sofx",
                     "Line Numbers": sf["Lines"], "File No": 1}]))
    students = by("Students", "StudentID")
    t.append(table("CDetail", [("MyGuid", GUID), ("Student Name", TEXT, 180), ("First Name", TEXT, 60),
                               ("Last Name", TEXT, 60), ("Student Code", TEXT, 15), ("House", TEXT, 60),
                               ("Year Level", TEXT, 15), ("Gender", TEXT, 1), ("Roll Class Code", TEXT, 15),
                               ("Student Guid", TEXT, 50)],
                   [{"MyGuid": x["StudentID"], "Student Name": x["FamilyName"] + ", " + x["FirstName"],
                     "First Name": x["FirstName"], "Last Name": x["FamilyName"], "Student Code": x["Code"],
                     "House": x["House"], "Year Level": x["YearLevel"], "Gender": x["Gender"],
                     "Roll Class Code": x["RollClass"], "Student Guid": x["StudentID"]} for x in f["Students"]]))
    lessons = []
    for k, l in enumerate(f["StudentLessons"]):
        st = students[l["StudentID"]]
        if l["CourseID"]:  # a lesson by its class, or in the code form by its roll class and class codes
            c = courses[l["CourseID"]]
            roll, code = rolls[groups_of[c["ClassGroupID"]]["RollClassID"]]["Code"], classes[c["ClassID"]]["Code"]
        else:
            roll, code = l["RollClassCode"], l["ClassCode"]
        lessons.append({"MyGuid": g(200 + k), "Student Code": st["Code"], "Roll Class Code": st["RollClass"],
                        "Lesson Roll Class Code": roll, "Class Code": code, "Lesson Type": l["LessonType"]})
    t.append(table("CLesson", [("MyGuid", GUID), ("Student Code", TEXT, 15), ("Roll Class Code", TEXT, 15),
                               ("Lesson Roll Class Code", TEXT, 15), ("Class Code", TEXT, 15),
                               ("Lesson Type", TEXT, 4)], lessons))
    return t, [(x["Code"], x["RollClass"], x["FirstName"], x["FamilyName"]) for x in f["Students"]]


def school_options_tables(students):
    """An options file of the sample school's students (GUIDs of their own, family 0x8B), two options and an
    option on two sub-grids whose prerequisite names it by code and GUID."""
    sg = lambda n: "{8B000000-0000-4000-8000-%012X}" % n
    t = []
    t.append(table("SMisc", [("PKey", LONG), ("Units Most Students", LONG), ("Proposed Lines On Grid", LONG),
                             ("Default Class Periods", LONG), ("Timetable Notice", TEXT, 100)],
                   [{"PKey": 1, "Units Most Students": 3, "Proposed Lines On Grid": 4, "Default Class Periods": 5,
                     "Timetable Notice": "Options 2026"}]))
    t.append(table("Student", [("MyGuid", GUID), ("Student Code", TEXT, 15), ("First Name", TEXT, 60),
                               ("Last Name", TEXT, 60), ("Roll Class", TEXT, 15), ("Student No", LONG),
                               ("Units To Assign", LONG)],
                   [{"MyGuid": sg(k + 1), "Student Code": code, "First Name": first, "Last Name": family,
                     "Roll Class": roll, "Student No": k + 1, "Units To Assign": 3}
                    for k, (code, roll, first, family) in enumerate(students)]))
    t.append(table("SOption", [("MyGuid", GUID), ("Option Name", TEXT, 60), ("Option Code", TEXT, 15),
                               ("Option No", LONG), ("No Units", LONG), ("No SubGrids", LONG)],
                   [{"MyGuid": sg(1001), "Option Name": "English", "Option Code": "ENG", "Option No": 1,
                     "No Units": 1, "No SubGrids": 2},
                    {"MyGuid": sg(1002), "Option Name": "Mathematics", "Option Code": "MAT", "Option No": 2,
                     "No Units": 1, "No SubGrids": 1}]))
    t.append(table("SubGrid", [("MyGuid", GUID), ("SubGrid No", LONG), ("Line Name", TEXT, 15), ("Line No", LONG)],
                   [{"MyGuid": sg(1100 + n), "SubGrid No": 1 if n <= 2 else 2, "Line Name": "Line %d" % n,
                     "Line No": n} for n in (1, 2, 3)]))
    t.append(table("STally", [("MyGuid", GUID), ("OptionSb Code", TEXT, 19), ("Option No", LONG), ("No Lines", LONG),
                              ("No Lessons", LONG)],
                   [{"MyGuid": sg(1201), "OptionSb Code": "ENG S1", "Option No": 1, "No Lines": 1, "No Lessons": 1},
                    {"MyGuid": sg(1202), "OptionSb Code": "ENG S2", "Option No": 2, "No Lines": 1, "No Lessons": 1},
                    {"MyGuid": sg(1203), "OptionSb Code": "MAT", "Option No": 3, "No Lines": 1, "No Lessons": 1}]))
    t.append(table("SPrereq", [("MyGuid", GUID), ("OptionSb Code", TEXT, 19), ("SubGrid No", LONG),
                               ("Prerequisite Type", LONG), ("Prerequisite 1", TEXT, 60), ("FileName1", TEXT, 255),
                               ("OptionSbGuid", TEXT, 50)],
                   [{"MyGuid": sg(1301), "OptionSb Code": "ENG", "SubGrid No": 2, "Prerequisite Type": 1,
                     "Prerequisite 1": "ENG", "FileName1": "Options 2025.sof9", "OptionSbGuid": sg(1202)},
                    {"MyGuid": sg(1302), "OptionSb Code": "MAT", "SubGrid No": 1, "Prerequisite Type": 1,
                     "Prerequisite 1": "MAT", "FileName1": "Options 2025.sof9", "OptionSbGuid": sg(1203)}]))
    return t


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.abspath(__file__))
    os.makedirs(out, exist_ok=True)
    write_database(os.path.join(out, "sample.tdfx"), timetable_tables())
    write_database(os.path.join(out, "older.tdfx"), timetable_tables(older=True))
    write_database(os.path.join(out, "sample.sofx"), options_tables())
    write_database(os.path.join(out, "sample.dofx"), daily_tables())
    here = os.path.dirname(os.path.abspath(__file__))
    school, students = school_timetable_tables(os.path.join(here, "..", "timetable", "sample.tdf9"))
    write_database(os.path.join(out, "school.tdfx"), school)
    write_database(os.path.join(out, "school.sofx"), school_options_tables(students))


if __name__ == "__main__":
    main()
