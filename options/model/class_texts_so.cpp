/*
 * Builds the texts that the grids and hints show for a class, and the totals text of a line. A
 * display number in RegS picks what a develop or assignment cell shows, 0 when there are no
 * settings; numbers without a case give an empty cell. Develop cells take the maximum through Max,
 * which may lower it to the nominations, while the hint and the assignment shortfall use the
 * class's own maximum.
 */
#include <QStringList>
#include <algorithm>

#include "options/model/class_so.h"
#include "options/model/indices_so.h"
#include "options/model/line_so.h"
#include "options/model/methods_so.h"
#include "options/model/option_so.h"
#include "options/model/reg_s.h"
#include "timetable/model/room_td.h"
#include "timetable/model/teacher_td.h"

namespace {

QString Number(int n) { return QString::number(n); }

QString YesNo(bool value) { return value ? QStringLiteral("Yes") : QStringLiteral("No"); }

bool Tagged(const TClassSO* c) { return TLineSO::LineTagOf(c->GetLine()) != nullptr; }

int SameClassPosition(const TClassSO* c) { return SameClassSOList ? SameClassSOList->IndexFromClassSO(c) + 1 : 0; }

// " Sm" and the group's position, then " Tag" and the level on a tagged line; with ALock " Lock" when locked.
QString SameTagPart(const TClassSO* c, bool ALock) {
  // Each part brings its own leading space, so callers append the result directly and an empty one
  // leaves no trailing space.
  QString text;
  if (c->GetSameClass()) text += " Sm" + Number(SameClassPosition(c));
  if (Tagged(c)) text += " Tag" + Number(c->GetTagLevel());
  if (ALock && c->GetLocked()) text += QStringLiteral(" Lock");
  return text;
}

// The maximum, or the option's nominations when those are fewer and the settings ask for it.
int Max(const TClassSO* c) {
  const int max = c->GetClassSizeMax();
  // With 3 nominations and a maximum of 25 the result is 3; without settings or an option the
  // class's own maximum stands.
  if (!RegS || !RegS->fSPGridNominatedClassSize || !c->OptionSb()) return max;
  return std::min(max, c->OptionSb()->NoNominations(true, true));
}

QString BoardCode(const TOptionRwSO* o) { return o ? o->GetBOSCode() : QString(); }

QString Or(const QString& text, const char* none) { return text.isEmpty() ? QString::fromLatin1(none) : text; }

}  // namespace

// Trims only when a tag or lock is added, so a same-class part alone keeps its leading space: "
// Sm2", but "Sm2 Tag2 Lock". Unlike SameTagPart it takes the number from the group's OrderNo, not
// from the position in the list.
QString TClassSO::SameTagLockLabel() const {
  QString text;
  if (fSameClassSO) text = " Sm" + Number(TSameClassSO::OrderNoOf(fSameClassSO));
  if (Tagged(this)) text = (text + " Tag" + Number(fTagLevel)).trimmed();
  if (fLocked) text = (text + " Lock").trimmed();
  return text;
}

QString TClassSO::GridDevelopValue() {
  // The shared parts are worked out before the choice, so a class size of -1 is counted again even
  // for a display that does not show it.
  const QString max = Number(Max(this)), actual = Number(GetClassSizeActual()), label = SameTagLockLabel();
  const QString code = GetCode();
  switch (RegS ? RegS->fGridDevelopDisplay : 0) {
    case 0: return max;
    case 1: return actual;
    case 2: return max + " " + actual;
    case 3: return max + " " + label;
    case 4: return max + " " + actual + " " + label;
    case 5: return code;
    // Places left under the possibly lowered maximum; negative once the class is larger than that.
    case 6: return code + " " + Number(Max(this) - GetClassSizeActual());
    case 7: return code + " " + actual;
    case 8: return code + " " + max + " " + actual;
    case 9: return code + " " + max + " " + label;
    // A stored code without a linked teacher still reads No Teacher.
    case 10: return Or(GetTeacher() ? GetTeacherNameFormat() : QString(), "No Teacher");
    case 11: return Or(GetRoom() ? GetRoomNameFormat() : QString(), "No Room");
    case 12: return Or(GetRollClassCode(), "No Roll Class");
    case 13: return Number(fNoPeriods);
    case 14:
      return max + "  " + actual + " " + label + " " + GetTeacherCode() + " " + GetRoomCode() + " " + code + " " +
             GetRollClassCode();
    case 15:
      // Uses linked names where display 14 uses codes. A missing teacher or room leaves its line
      // blank but keeps the break, so the later lines stay in place.
      return max + "  " + actual + "\r" + label + " \r" + TBaseName::NameOf(GetTeacher()) + " \r" +
             TBaseName::NameOf(GetRoom()) + " \r" + code + " \r" + GetRollClassCode();
    case 17: return BoardCode(OptionRw());
    default: return QString();
  }
}

QString TClassSO::GridAssignValue() {
  const int actual = GetClassSizeActual();
  // Taken from the class's own maximum: with 25 places, 3 students and 3 nominations it is 22,
  // where the develop grid can show 0.
  const QString shortfall = Number(fClassSizeMax - actual), code = GetCode();
  switch (RegS ? RegS->fInteractiveGridDisplay : 0) {
    case 0: return Number(actual);
    case 1: {
      // These counts come from the class-student index, not from the stored class size.
      TClassStudentsSO* index = ClassStudentListSO;
      if (!index) return QString();
      return Number(index->NoStudents(this)) + "  M" + Number(index->NoMaleStudents(this)) + "  F" +
             Number(index->NoFemaleStudents(this));
    }
    case 2: return Number(actual) + "  " + code + SameTagPart(this, false);
    case 3: return shortfall;
    case 4: return shortfall + "  " + Number(actual);
    case 5: return shortfall + "  " + Number(actual) + SameTagPart(this, false);
    case 6: return shortfall + SameTagPart(this, false);
    case 7: return shortfall + "  " + TBaseName::NameOf(GetTeacher());
    case 8: return shortfall + "  " + code;
    case 9: return code + " " + Number(Max(this)) + SameTagPart(this, true);
    case 10:
      return Number(Max(this)) + " " + Number(actual) + SameTagPart(this, true) + " " + GetTeacherCode() + " " +
             GetRoomCode() + " " + code + " " + GetRollClassCode();
    default: return QString();
  }
}

QString TClassSO::BalloonStr() {
  const TLineSO* tag = TLineSO::LineTagOf(fLine);
  const TOptionRwSO* option = OptionRw();
  // Built in one buffer: the develop grid asks this of every class it shows.
  QString text;
  text.reserve(320);
  const auto line = [&text](QLatin1String ALabel, const QString& AValue) {
    if (!text.isEmpty()) text += QChar('\r');  // every line has its label
    text += ALabel;
    text += AValue;
  };
  const QString nil = QStringLiteral("Nil");
  line(QLatin1String("Class Name: "), GetName());
  line(QLatin1String("Class Code: "), GetCode());
  line(QLatin1String("Class Suffix: "), fSuffix);
  line(QLatin1String("Line: "), TBaseName::CodeOf(fLine));
  line(QLatin1String("Max class size: "), Number(fClassSizeMax));
  line(QLatin1String("Actual class size: "), Number(GetClassSizeActual()));
  line(QLatin1String("Locked: "), YesNo(fLocked));
  line(QLatin1String("Line Tag: "), tag ? tag->GetCode() : nil);
  // The level is tied to the line's tag, so it reads Nil on an untagged line even when fTagLevel
  // is set.
  line(QLatin1String("Tag Level: "), tag ? Number(fTagLevel) : nil);
  line(QLatin1String("Same Class: "), fSameClassSO ? Number(SameClassPosition(this)) : nil);
  line(QLatin1String("Corresponding Lines: "), YesNo(option && option->GetCorrespondingLines()));
  line(QLatin1String("Roll Class: "), GetRollClassCode());
  line(QLatin1String("Room: "), TBaseName::NameOf(GetRoom()));
  line(QLatin1String("Teacher: "), TBaseName::NameOf(GetTeacher()));
  line(QLatin1String("Periods: "), Number(fNoPeriods));
  line(QLatin1String("BOS Code: "), BoardCode(option));
  return text;
}

QString TLineSO::TotalsStr(int AFormat) {
  const QString c = Number(NoClassesInLine(this));
  // Lambdas, so that only the totals the format needs are added up.
  const auto m = [this] { return Number(LineClassSizeMaximumTotal(this)); };
  const auto a = [this] { return Number(LineClassSizeActualTotal(this)); };
  const auto s = [this] { return Number(LineLimitShortfallTotal(this)); };
  switch (AFormat) {
    case 0: case 9: return c + "/" + m();
    case 1: case 7: return c + "/" + a();
    case 2: case 3: case 4: case 8: return c + "/" + m() + "/" + a();
    case 6: return c + "/" + s();
    case 5: case 10: case 11: case 12: case 13: return c;
    // Formats not listed get all four parts, such as 4/100/78 followed by the shortfall.
    default: return c + "/" + m() + "/" + a() + "/" + s();
  }
}
