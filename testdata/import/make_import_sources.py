#!/usr/bin/env python3
"""Writes the hand-made import sources of this folder: teacher rows of the sample school as an .xls
workbook (a compound file holding a BIFF8 stream of shared strings), numbers under day and time formats as
another (dates.xls), a tab file with quoted commas and quotes, a ";" file without a header, the fixed CSV
layouts and a wide one-row-per-key sheet."""
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))

TEACHERS = [
    ["Code", "Family Name", "First Name", "Title", "Email", "Load"],
    ["T1", "Teacher1", "Ann", "Mr", "T1@SCHOOL.EXAMPLE", "16"],
    ["t2", "teacher2", "Bill", "Ms", "t2@school.example", "17"],
    ["T3", "Teacher3", "Carol", "Mr", "t3@school.example", "11"],
    ["T4", "Teacher4", "Dev", "Ms", "t4@school.example", "12.5"],
    ["T5", "Teacher5", "Erin", "Mr", "t5@school.example", "10"],
    ["T6", "Teacher6", "Frank", "Ms", "t6@school.example", "10"],
    ["N1", "Newman, Jr", "Nora", "Dr", "nora@school.example", "3"],
]


def record(rid, data):
    return struct.pack("<HH", rid, len(data)) + data


def short_text(text):
    raw = text.encode("latin-1")
    return struct.pack("<BB", len(raw), 0) + raw


def long_text(text):
    raw = text.encode("latin-1")
    return struct.pack("<HB", len(raw), 0) + raw


def biff8(sheet_name, rows, formats=(), xfs=()):
    """A cell is a text (a shared string) or (number, XF index); formats are (index, code) FORMAT records and
    xfs the number format of each XF record."""
    strings, index = [], {}
    for row in rows:
        for cell in row:
            if isinstance(cell, str) and cell and cell not in index:
                index[cell] = len(strings)
                strings.append(cell)
    bof = lambda kind: record(0x0809, struct.pack("<HHHHII", 0x0600, kind, 0x0DBB, 0x07CC, 0, 6))
    sst = record(0x00FC, struct.pack("<II", sum(1 for r in rows for c in r if isinstance(c, str) and c), len(strings)) +
                 b"".join(long_text(s) for s in strings))
    sheet = bof(0x0010)
    sheet += record(0x0200, struct.pack("<IIHHH", 0, len(rows), 0, max(len(r) for r in rows), 0))
    for r, row in enumerate(rows):
        for c, cell in enumerate(row):
            if isinstance(cell, tuple):
                sheet += record(0x0203, struct.pack("<HHHd", r, c, cell[1], cell[0]))  # NUMBER
            elif cell:
                sheet += record(0x00FD, struct.pack("<HHHI", r, c, 15, index[cell]))
    sheet += record(0x000A, b"")
    head = bof(0x0005) + record(0x0042, struct.pack("<H", 1252))
    for number, code in formats:
        raw = code.encode("latin-1")
        head += record(0x041E, struct.pack("<HHB", number, len(raw), 0) + raw)  # FORMAT
    for number in xfs:
        head += record(0x00E0, struct.pack("<HHH", 0, number, 0) + b"\0" * 14)  # XF
    boundsheet_len = 4 + 6 + 2 + len(sheet_name)
    # Padding keeps the stream above the compound file's small-stream limit.
    pad_needed = max(0, 4200 - (len(head) + boundsheet_len + len(sst) + 4 + len(sheet)))
    padding = b""
    while pad_needed > 0:
        chunk = min(pad_needed, 2000)
        padding += record(0x005C, b" " * chunk)  # WRITEACCESS, passed over by readers
        pad_needed -= chunk + 4
    offset = len(head) + boundsheet_len + len(padding) + len(sst) + 4
    globals_ = head + record(0x0085, struct.pack("<IH", offset, 0) + short_text(sheet_name)) + padding + sst
    globals_ += record(0x000A, b"")
    return globals_ + sheet


def compound_file(stream):
    sector = 512
    n = (len(stream) + sector - 1) // sector
    assert n + 2 <= 128
    fat = [0xFFFFFFFD, 0xFFFFFFFE] + [3 + i for i in range(n - 1)] + [0xFFFFFFFE]
    fat += [0xFFFFFFFF] * (128 - len(fat))
    header = b"\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1" + b"\0" * 16
    header += struct.pack("<HHHHH", 0x003E, 0x0003, 0xFFFE, 9, 6) + b"\0" * 6
    header += struct.pack("<IIIIIIIII", 0, 1, 1, 0, 4096, 0xFFFFFFFE, 0, 0xFFFFFFFE, 0)
    header += struct.pack("<I", 0) + struct.pack("<I", 0xFFFFFFFF) * 108
    assert len(header) == 512

    def entry(name, kind, child, start, size):
        raw = (name + "\0").encode("utf-16-le")
        return (raw.ljust(64, b"\0") + struct.pack("<HBB", len(raw), kind, 1) +
                struct.pack("<III", 0xFFFFFFFF, 0xFFFFFFFF, child) + b"\0" * 16 + struct.pack("<I", 0) +
                b"\0" * 16 + struct.pack("<III", start, size, 0))

    empty = b"\0" * 64 + struct.pack("<HBB", 0, 0, 0) + struct.pack("<III", 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF) + b"\0" * 48
    directory = entry("Root Entry", 5, 1, 0xFFFFFFFE, 0) + entry("Workbook", 2, 0xFFFFFFFF, 2, len(stream)) + empty * 2
    return header + struct.pack("<128I", *fat) + directory + stream.ljust(n * sector, b"\0")


# Serial numbers under the formats of days and times, as the .xls road reads them (the .xlsx reading of the
# same cells is tested against these): built-in 14 (day), 22 (day and time), 20 (time), a format of the
# workbook's own, a number format and General.
DATE_FORMATS = [(164, "dd/mm/yyyy"), (165, '"Week "0')]
DATE_XFS = [0] * 15 + [0, 14, 22, 20, 164, 165, 2]
DATES = [
    ["Kind", "Value"],
    ["General", (46056.0, 15)],
    ["Day", (46056.0, 16)],
    ["Day and time", (46056.75, 17)],
    ["Time", (0.75, 18)],
    ["Own day format", (46056.0, 19)],
    ["Own number format", (46056.0, 20)],
    ["Decimals", (2.5, 21)],
]


def csv_field(value, delimiter):
    if any(ch in value for ch in (delimiter, '"', "\r", "\n")):
        return '"' + value.replace('"', '""') + '"'
    return value


def write_text(name, rows, delimiter, header=True):
    with open(os.path.join(HERE, name), "w", newline="", encoding="utf-8") as out:
        for row in rows if header else rows[1:]:
            out.write(delimiter.join(csv_field(v, delimiter) for v in row) + "\r\n")


def main():
    with open(os.path.join(HERE, "teachers.xls"), "wb") as out:
        out.write(compound_file(biff8("Teachers", TEACHERS)))
    with open(os.path.join(HERE, "dates.xls"), "wb") as out:
        out.write(compound_file(biff8("Dates", DATES, DATE_FORMATS, DATE_XFS)))
    write_text("teachers_tab.txt", TEACHERS, "\t")
    write_text("teachers_semicolon.txt", TEACHERS, ";", header=False)
    layouts = {
        "Teacher.csv": [["TeacherCode", "LastName", "FirstName", "MiddleName", "Title", "ProposedLoad",
                         "DaysUnavailable", "PeriodsUnavailable", "MaxYardDutyLoad", "PeriodsOff", "Email"],
                        ["T1", "Teacher1", "Ann", "", "Mr", "0", "0", "0", "0", "0", "t1@school.example"],
                        ["T9", "Ninth", "Nina", "", "Dr", "1.5", "1", "2", "0", "0", "t9@school.example"]],
        "Room.csv": [["RoomCode", "RoomName", "RoomSeats", "RoomNotes"], ["R9", "Room nine", "30", "Lab, upstairs"]],
        "Student.csv": [["StudentCode", "LastName", "FirstName", "MiddleName", "BOSCode", "Gender", "UnitsToAssign",
                         "RollClass", "YearLevel", "House", "HomeGroup", "WCSet", "Email"],
                        ["S900", "Ninth", "Nina", "", "", "F", "12", "", "11", "", "", "", "s900@school.example"]],
        "EngageStudents.csv": [["StudentCode", "LastName", "FirstName"], ["S901", "Tenth", "Tom"]],
        "Option.csv": [["OptionCode", "OptionName", "BOSCode", "NoSubGrids", "NoUnits", "Gender", "MaxClassSize",
                        "CorrespondingLines", "SameStudents"], ["ZZZ", "New option", "", "1", "2", "", "25", "0", "0"]],
        "Preference.csv": [["StudentCode", "OptionCode", "SubGridNo", "PreferenceNo"], ["S900", "ZZZ", "1", "1"]],
    }
    for name, rows in layouts.items():
        write_text(name, rows, ",")
    write_text("teachers_in_faculties_wide.csv",
               [["Faculty", "T-a", "T-b", "T-c"], ["SCI", "T1", "", "T2"], ["HUM", "T3", "XX", ""]], ",")


if __name__ == "__main__":
    main()
