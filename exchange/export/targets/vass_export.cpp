/*
 * Writes a pipe-separated file of board-coded enrolments, each completed with fields from a
 * candidate file the user picks. ExportVASS asks for the school code and file name, reads the
 * candidate lines, collects the distinct programs and passes each to VASSOutputLine. Matching
 * works on the raw candidate lines, by student code first and by names second. A program without a
 * match gives no line and no message.
 */
#include "exchange/export/targets/vass_export.h"

#include <QFile>
#include <QRegularExpression>

#include "core/global_values.h"
#include "core/input_boxes.h"
#include "core/messages.h"
#include "core/text_utils.h"
#include "exchange/export/export_unit.h"
#include "exchange/export/export_walks.h"
#include "exchange/export/export_writer.h"
#include "exchange/export/targets/target_rows.h"
#include "exchange/export/wizard_export_form.h"
#include "platform/registry.h"
#include "platform/windows1252.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/student_td.h"
#include "timetable/model/task_branches_td.h"

namespace {

const QString kSettingsKey = QStringLiteral("\\Software\\Marlowick\\Kestrane\\Settings");

// Fields count from 1. For field 2 of A|B|C the inner call cuts past one pipe and leaves B|C, and
// the outer call keeps B.
QString Field(const QString& ALine, int ANo) { return strCharType(strCharType(ALine, Pipe, true, ANo - 1), Pipe, false, 1); }

// The candidate line of the student: by code in the second field, else by the names; none gives -1.
int CandidateLine(const QStringList& ALines, const TVASSProgram& ARow) {
  // Starts at 1 to pass over the heading. The code is tried on the whole file before any name, so
  // a code match near the end wins over a name match near the top.
  for (int i = 1; i < ALines.size(); ++i) {
    const QString& line = ALines.at(i);
    // The second field counts only when a pipe closes it: A|B|C has one, while A|B gives empty
    // text.
    const QString second = line.count(QLatin1Char('|')) >= 2 ? Field(line, 2) : QString();
    if (second.compare(ARow.StudentCode, Qt::CaseInsensitive) == 0) return i;
  }
  // The leading pipe ties the family name to the start of a field, so the tail of a longer family
  // name does not match.
  const QString names = QLatin1Char('|') + QStringList{ARow.Family, ARow.First, ARow.Middle}.join(QLatin1Char('|'));
  for (int i = 1; i < ALines.size(); ++i)
    if (ALines.at(i).contains(names, Qt::CaseInsensitive)) return i;
  return -1;
}

}  // namespace

QStringList VASSCandidateLines(const QByteArray& AFile) {
  // The pair \r\n comes first in the pattern so that it is taken as one break. Tried later, it
  // would leave an empty line after each real one.
  return Platform::DecodeWindows1252(AFile).split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
}

QString VASSOutputLine(const QStringList& ACandidates, const QString& ASchool, const TVASSProgram& AProgram) {
  const int found = CandidateLine(ACandidates, AProgram);
  if (found < 0) return QString();
  const QString& line = ACandidates.at(found);
  // Keeps the first five fields: A|B|C|D|E|F gives A|B|C|D|E. A line with fewer than five pipes is
  // used whole. With the leading pipe and the school in front, five fields here put the tail at
  // field 8.
  const QString candidate = line.count(QLatin1Char('|')) >= 5 ? strCharType(line, Pipe, false, 5) : line;
  return QLatin1Char('|') + ASchool + QLatin1Char('|') + candidate + QLatin1Char('|') + AProgram.Tail.join(QLatin1Char('|'));
}

QString VASSFileName(const QString& ATyped) {
  QString name = TypedFileName(ATyped);
  // Dots are removed before the ending is added, so programs.csv becomes programscsv.txt.
  if (!name.endsWith(QStringLiteral(".txt"), Qt::CaseInsensitive)) name = name.remove(QLatin1Char('.')) + QStringLiteral(".txt");
  // Chopping four characters takes off the ending, so a name that is only ".txt", with or without
  // spaces before it, counts as empty.
  return name.chopped(4).trimmed().isEmpty() ? QString() : name;
}

bool ExportVASS(bool, int) {
  if (StudentList()->Count() == 0) {
    ShowInfo(QStringLiteral("You must first link the required student files to the timetable file. Refer to task ") +
             BranchLabelFromTaskTD(TIStudentFiles));
    return false;
  }
  TRegistry reg;
  reg.OpenKey(kSettingsKey, true);
  QString school = reg.ReadString(QStringLiteral("VASS VCAA Code"));
  QString typed = reg.ValueExists(QStringLiteral("VASS File")) ? reg.ReadString(QStringLiteral("VASS File"))
                                                               : QStringLiteral("StudentPrograms.txt");
  bool accepted = InputString(QStringLiteral("VCAA School Code"), QStringLiteral("Please enter school code"), school, 5);
  if (accepted) {
    // InputString hands its answer back in GlobalString, which the second prompt uses too, so the
    // school code must be copied out first.
    school = GlobalString;
    accepted = InputString(QStringLiteral("Export File Name"), QStringLiteral("Please enter file name.txt"), typed, 30);
    if (accepted) typed = GlobalString;
  }
  if (!accepted) {
    ShowInfo(QStringLiteral("You must enter the SVCAA School Code and File Name to create export file."));
    return false;
  }
  const QString fileName = VASSFileName(typed);
  if (fileName.isEmpty()) {
    ShowInfo(QStringLiteral("The file name \"") + typed + QStringLiteral("\" names no file. Enter a file name such as "
                                                                        "StudentPrograms.txt."));
    return false;
  }
  if (VASSCandidateFile.isEmpty()) BrowseVASSCandidateFile();
  // Leaving the candidate file unchosen ends the export with true, without a message or a file.
  if (VASSCandidateFile.isEmpty()) return true;

  QFile candidates(VASSCandidateFile);
  if (!candidates.open(QIODevice::ReadOnly)) {
    ShowInfo(QStringLiteral("The candidate number file ") + VASSCandidateFile +
             QStringLiteral(" could not be read, so no VASS file was written."));
    return false;
  }
  const QStringList lines = VASSCandidateLines(candidates.readAll());
  // The entries are stored only after both prompts and the opening of the candidate file have
  // succeeded, so a cancelled run keeps the old ones. The cleaned file name is stored, not the
  // typed text.
  reg.WriteString(QStringLiteral("VASS VCAA Code"), school);
  reg.WriteString(QStringLiteral("VASS File"), fileName);

  QList<TVASSProgram> programs;
  TRowSet taken;
  ForEachEnrolment([&](TStudentTD* AStudent, TClassTD* AClass) {
    const TClassNameTD* className = AClass->GetClassName();
    if (!className || className->fBOSClassCode.isEmpty()) return;
    TVASSProgram row{AStudent->GetCode(), AStudent->GetFamilyName(), AStudent->GetFirstName(), AStudent->GetMiddleName(),
                    {className->fBOSClassCode, className->fBOSCode2, QString(), school, className->fBOSCode3}};
    // The key covers the student, the school and the board codes. Two classes with the same three
    // codes therefore give a student one row.
    const QString whole = QStringList{QString(), school, QString(), row.StudentCode, row.Family, row.First, row.Middle}.join(
                              QLatin1Char('|')) + QLatin1Char('|') + row.Tail.join(QLatin1Char('|'));
    if (taken.Take(whole)) programs << row;
  });

  TExportLines output;
  for (const TVASSProgram& row : programs) {
    const QString line = VASSOutputLine(lines, school, row);
    if (!line.isEmpty()) output.AddLiteral(line);
  }
  WriteExportFile(output, fileName);
  return true;
}
