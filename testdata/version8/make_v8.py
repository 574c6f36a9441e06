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
    reasons = [{"MyGuid": g(50 + k), "Reason": reason, "Reason No": k + 1}
               for k, reason in enumerate(["Sick", "Excursion"])]
    return [Table("DAbsenceReasons", [key(), text("Reason", 60), long("Reason No")], reasons)]


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.abspath(__file__))
    os.makedirs(out, exist_ok=True)
    write_database(os.path.join(out, "sample.tdfx"), timetable_tables())
    write_database(os.path.join(out, "older.tdfx"), timetable_tables(older=True))
    write_database(os.path.join(out, "sample.sofx"), options_tables())
    write_database(os.path.join(out, "sample.dofx"), daily_tables())


if __name__ == "__main__":
    main()
