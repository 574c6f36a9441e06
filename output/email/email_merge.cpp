/*
 * Turns the editor's document and subject line into the text mailed to one record, and tints
 * paired grid cells. ReplaceHTMLValue leads: TextToHTML writes the document with tags, MergeText
 * swaps placeholders for values, and carriage returns then become line breaks. The fields come
 * from FieldsOf, which picks them by kind and record type and hands back functions, so a value is
 * worked out only when its placeholder occurs. MergeSettingsFor supplies the settings that both
 * FieldsOf and the caption list of MergeFieldsFor depend on.
 */
#include "output/email/email_merge.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <functional>
#include <utility>
#include <vector>

#include "core/grid_utils.h"
#include "core/number_date_utils.h"
#include "core/project.h"
#include "core/reg_core.h"
#include "core/student_set.h"
#include "core/student_tt.h"
#include "core/teacher_tt.h"
#include "core/text_utils.h"
#include "daily/model/emergency_teacher_do.h"
#include "daily/model/misc_do.h"
#include "daily/model/teacher_do.h"
#include "options/model/misc_so.h"
#include "options/model/student_so.h"
#include "platform/grid/adv_string_grid.h"
#include "timetable/model/methods_predicates_td.h"
#include "timetable/model/misc_td.h"
#include "timetable/model/teacher_td.h"

// Written afresh on each ReplaceHTMLValue call before values are merged in, so it still holds the
// placeholders and the carriage returns.
QString mainBodyText;

namespace {

using TField = std::pair<const char*, std::function<QString()>>;

// 0 keeps the name whole, 1 takes the first letter after trimming, so "Maree" gives "M", and every
// other setting gives an empty text.
QString MiddleOf(const QString& AMiddle, int ASetting) {
  switch (ASetting) {
    case 0: return AMiddle;
    case 1: return AMiddle.trimmed().left(1);
    default: return QString();
  }
}

QString Number(int n) { return QString::number(n); }

QString PropLoad(int AProposed, int AInfo) {
  if (AProposed <= 0) return QStringLiteral("100");
  return Number(int(double(AInfo) * 100.0 / double(AProposed) + 0.9));
}

QString SetName(const TStudentSet* ASet) { return TStudentSet::NameOf(ASet); }

// The kind's fields in their order of replacement, the record's values ready to be asked for.
std::vector<TField> FieldsOf(const TBaseName* ARecord, TEmailKind AKind, const TMergeSettings& s) {
  // An empty list means that nothing is replaced, as for a record that is not of the kind's type.
  // The functions hold the record's pointer, so the list must not outlive the record.
  std::vector<TField> fields;
  const auto* student = dynamic_cast<const TStudentTT*>(ARecord);
  const auto* teacher = dynamic_cast<const TTeacherTT*>(ARecord);
  // A spare field is stored under its slot number, "1" to "3", because a field's caption is a
  // plain const char* and the name is known only at run time. MergeText looks the name up again.
  // Slots without a name are left out. For this to work, no other caption may be a single
  // character long.
  const auto spares = [&](const std::function<QString(int)>& AValue) {
    static const char* const kSpareSlots[] = {"1", "2", "3"};
    for (int i = 0; i < 3; ++i)
      if (!s.SpareNames.value(i).isEmpty()) fields.push_back({kSpareSlots[i], [AValue, i] { return AValue(i); }});
  };
  if (EmailKindIsStudent(AKind)) {
    if (!student) return fields;
    const bool so = AKind == TEmailKind::StudentSO, dom = AKind == TEmailKind::StudentDO;
    // Students of the daily module get the whole middle name whatever the setting says.
    const int middle = dom ? 0 : s.MiddleName;
    // The order matters because MergeText works on its own output: a value that itself contains
    // the placeholder of a later field is replaced in turn, while one that names an earlier field
    // stays.
    fields = {{"Family Name", [=] { return student->GetFamilyName(); }},
              {"First Name", [=] { return student->GetFirstName(); }},
              {"Preferred Name", [=] { return student->GetPreferredName(); }},
              {"Middle Name", [=] { return MiddleOf(student->GetMiddleName(), middle); }},
              {"Code", [=] { return student->GetCode(); }},
              {"BOS Code", [=] { return student->GetBOSCode(); }}};
    // Built once but placed by kind: ahead of the roll class for options and timetable students,
    // after the web choices for daily ones, whose text also comes from GenderStr.
    const TField gender{"Gender", [=] { return dom ? student->GenderStr() : student->GetGender(); }};
    if (!dom) fields.push_back(gender);
    fields.push_back({"Roll Class", [=] { return SetName(student->GetRollClassSet()); }});
    fields.push_back({"Year Level", [=] { return SetName(student->GetYearLevelSet()); }});
    if (so) {
      const auto* options = dynamic_cast<const TStudentSO*>(student);
      // A student that is not a TStudentSO has no unit count here, so the placeholder is replaced
      // by an empty text.
      fields.push_back({"Units", [=] { return options ? Number(options->GetNoUnits()) : QString(); }});
      fields.push_back({"Web Choices", [=] { return SetName(student->GetWebChoicesSet()); }});
      fields.push_back({"House", [=] { return SetName(student->GetHouseSet()); }});
      fields.push_back({"Home Group", [=] { return SetName(student->GetHomeGroupSet()); }});
    } else {
      fields.push_back({"House", [=] { return SetName(student->GetHouseSet()); }});
      fields.push_back({"Home Group", [=] { return SetName(student->GetHomeGroupSet()); }});
      fields.push_back({"Web Choices", [=] { return SetName(student->GetWebChoicesSet()); }});
    }
    if (dom) fields.push_back(gender);
    fields.push_back({"Email", [=] { return student->GetEmail(); }});
    spares([=](int i) {
      return SetName(i == 0 ? student->GetSpareField1() : i == 1 ? student->GetSpareField2() : student->GetSpareField3());
    });
    return fields;
  }
  // The kinds left are teachers', so a record of another type gets no fields at all.
  if (!teacher || AKind == TEmailKind::None) return fields;
  fields = {{"Title", [=] { return teacher->GetSalutation(); }},
            {"First Name", [=] { return teacher->GetFirstName(); }},
            {"Middle Name", [=] { return MiddleOf(teacher->GetMiddleName(), s.MiddleName); }},
            {"Family Name", [=] { return teacher->GetFamilyName(); }},
            {"Code", [=] { return teacher->GetCode(); }}};
  // Kept aside because its place differs by kind: after the load and limit fields where there are
  // some, otherwise straight after the code.
  const TField email{"Email", [=] { return teacher->GetEmail(); }};
  const auto spareTexts = [=](int i) {
    return i == 0 ? teacher->GetSpareField1() : i == 1 ? teacher->GetSpareField2() : teacher->GetSpareField3();
  };
  if (AKind == TEmailKind::TeacherTD) {
    const auto* td = dynamic_cast<const TTeacherTD*>(teacher);
    // Without the timetable type just the five common fields remain, with neither the e-mail nor
    // the spare fields.
    if (!td) return fields;
    fields.push_back({"Proposed Load", [=] { return DecimalWrite(td->GetLoadProposed()); }});
    fields.push_back({"Days Unavailable", [=] { return Number(td->fDaysUnavailable); }});
    fields.push_back({"Periods Unavailable", [=] { return Number(td->fPeriodsUnavailable); }});
    fields.push_back({"Periods Off", [=] { return StrBoolean(td->fPeriodsOff); }});
    fields.push_back({"Consecutive Periods", [=] { return StrBoolean(td->fConsecutivePeriods); }});
    fields.push_back(email);
    fields.push_back({"Actual Allot", [=] { return Number(td->GetNoPeriods()); }});
    // The mark follows the load when the faculty limit is exceeded, as in "10.00 (Fclty)".
    fields.push_back({"Actual Load", [=] {
                        return DecimalWrite(td->LoadInfo()) + (IfFacultyLimitExceeded(td) ? " (Fclty)" : "");
                      }});
    fields.push_back({"%Prop Load", [=] { return PropLoad(td->GetLoadProposed(), td->LoadInfo()); }});
    fields.push_back({"Max YD Load", [=] { return DecimalWrite(td->GetLoadMaxYD()); }});
    fields.push_back({"YD Load", [=] { return DecimalWrite(td->GetYardDutyLoad()); }});
  } else if (AKind == TEmailKind::TeacherDO) {
    // The cast drops const, so the calls below may also reach members that are not const. The
    // pointer still leads to the caller's own record, not to a copy.
    auto* dom = const_cast<TTeacherDO*>(dynamic_cast<const TTeacherDO*>(teacher));
    if (!dom) return fields;
    // A limit of -1 is written as NA; other values are written as decimals.
    const auto limit = [](int value) { return value == -1 ? QStringLiteral("NA") : DecimalWrite(value); };
    fields.push_back({"Proposed Load", [=] { return DecimalWrite(dom->GetLoadProposed()); }});
    fields.push_back({"Actual Load", [=] { return DecimalWrite(dom->GetFinalLoad()); }});
    fields.push_back({"Eligible", [=] { return StrBoolean(dom->fEligible); }});
    fields.push_back({"Priority", [=] { return Number(dom->fPriority); }});
    fields.push_back({"Uncounted", [=] { return DecimalWrite(dom->fUnCounted); }});
    fields.push_back({"Cycle Limit", [=] { return limit(dom->GetCycleLimit()); }});
    fields.push_back({"Overall Limit", [=] { return limit(dom->GetOverallLimit()); }});
    fields.push_back(email);
  } else {
    fields.push_back(email);
  }
  // Options teachers get no spare fields, and MergeFieldsFor makes the same test so that none is
  // offered.
  if (AKind != TEmailKind::TeacherSO) spares(spareTexts);
  return fields;
}

// These captions stand in the order in which they are offered, which differs from the order in
// which FieldsOf replaces them. They are split in two so that Units can go between them for
// options students.
const char* const kStudentFields[] = {"First Name", "Preferred Name", "Middle Name", "Family Name", "Code",
                                      "BOS Code", "Gender"};
const char* const kStudentSets[] = {"Roll Class", "Year Level", "House", "Home Group", "Web Choices", "Email"};

}  // namespace

// Starts from the defaults and overwrites what it can reach: a null RegCore leaves the title off
// and the middle name whole, and a null module object leaves three empty spare names. TeacherSO
// and None have no case and keep empty names as well.
TMergeSettings MergeSettingsFor(TEmailKind AKind) {
  TMergeSettings s;
  if (RegCore) {
    s.Salutation = RegCore->fTeacherSalutation;
    s.MiddleName = EmailKindIsStudent(AKind) ? RegCore->fStudentFullMiddleName : RegCore->fTeacherFullMiddleName;
  }
  switch (AKind) {
    case TEmailKind::StudentSO:
      if (MiscSO) s.SpareNames = {MiscSO->StudentSpareField1(), MiscSO->StudentSpareField2(), MiscSO->StudentSpareField3()};
      break;
    case TEmailKind::StudentTD:
      if (MiscTD) s.SpareNames = {MiscTD->fStudentSpareField1, MiscTD->fStudentSpareField2, MiscTD->fStudentSpareField3};
      break;
    case TEmailKind::TeacherTD:
      if (MiscTD) s.SpareNames = {MiscTD->fTeacherSpareField1, MiscTD->fTeacherSpareField2, MiscTD->fTeacherSpareField3};
      break;
    case TEmailKind::StudentDO:
      if (MiscTDDO)
        s.SpareNames = {MiscTDDO->fStudentSpareField1, MiscTDDO->fStudentSpareField2, MiscTDDO->fStudentSpareField3};
      break;
    case TEmailKind::TeacherDO:
      if (MiscTDDO)
        s.SpareNames = {MiscTDDO->fTeacherSpareField1, MiscTDDO->fTeacherSpareField2, MiscTDDO->fTeacherSpareField3};
      break;
    case TEmailKind::EmergencyTeacherDO:
      if (MiscDO)
        s.SpareNames = {MiscDO->fEmergencyTeacherSpareField1, MiscDO->fEmergencyTeacherSpareField2,
                        MiscDO->fEmergencyTeacherSpareField3};
      break;
    default:
      break;
  }
  return s;
}

// A caption added here also needs an entry in FieldsOf, or its placeholder stays in the mail as
// typed. For an emergency teacher with no title, MiddleName 2 and no spare names, the result is
// "First Name;Family Name;Code;Email;".
QString MergeFieldsFor(TEmailKind AKind, const TMergeSettings& s) {
  QStringList captions;
  switch (AKind) {
    case TEmailKind::None: return QString();
    case TEmailKind::StudentSO:
    case TEmailKind::StudentTD:
    case TEmailKind::StudentDO:
      for (const char* c : kStudentFields) captions << c;
      if (AKind == TEmailKind::StudentSO) captions << "Units";
      for (const char* c : kStudentSets) captions << c;
      break;
    default:
      if (s.Salutation) captions << "Title";
      captions << "First Name" << "Middle Name" << "Family Name" << "Code";
      if (AKind == TEmailKind::TeacherTD)
        captions << "Proposed Load" << "Actual Allot" << "Actual Load" << "%Prop Load" << "Days Unavailable"
                 << "Periods Unavailable" << "Max YD Load" << "YD Load" << "Periods Off" << "Consecutive Periods";
      else if (AKind == TEmailKind::TeacherDO)
        captions << "Proposed Load" << "Actual Load" << "Eligible" << "Priority" << "Uncounted" << "Cycle Limit"
                 << "Overall Limit";
      captions << "Email";
      break;
  }
  // Removed after both branches have run, so neither has to test the setting. With 1 the caption
  // stays, since an initial is still merged.
  if (s.MiddleName == 2) captions.removeAll(QStringLiteral("Middle Name"));
  if (AKind != TEmailKind::TeacherSO)
    for (const QString& name : s.SpareNames)
      if (!name.isEmpty()) captions << name;
  QString fields;
  for (const QString& c : captions) fields += c + ';';
  return fields;
}

QString EmailMergeFields() {
  const TEmailKind kind = EmailKind();
  return MergeFieldsFor(kind, MergeSettingsFor(kind));
}

// Changes just one pairing, TeacherDO with an emergency record. Such a record then takes the
// emergency teachers' spare names and has no load or limit fields.
TEmailKind MergeKindOf(const TBaseName* ARecord, TEmailKind AKind) {
  if (AKind == TEmailKind::TeacherDO && dynamic_cast<const TEmergencyTeacherDO*>(ARecord))
    return TEmailKind::EmergencyTeacherDO;
  return AKind;
}

QString MergeText(const QString& AText, const TBaseName* ARecord, TEmailKind AKind, const TMergeSettings& s,
                  bool AEscapeValues) {
  // Fields are replaced one after the other in this copy. In an HTML body a placeholder matches
  // only if no tag falls between its brackets, so one that is half bold stays as typed.
  QString text = AText;
  for (const auto& [caption, value] : FieldsOf(ARecord, AKind, s)) {
    QString name = QString::fromLatin1(caption);
    // Slot "2" reads index 1 of SpareNames, so if that name is Bus the placeholder looked for is
    // [Bus].
    if (name.size() == 1) name = s.SpareNames.value(name.toInt() - 1);  // a spare field goes by its name
    const QString placeholder = '[' + name + ']';
    if (!text.contains(placeholder, Qt::CaseInsensitive)) continue;
    // Trailing spaces go and leading ones stay, so "Bus 4  " is merged as "Bus 4".
    QString v = value();
    while (v.endsWith(' ')) v.chop(1);
    text.replace(placeholder, AEscapeValues ? v.toHtmlEscaped() : v, Qt::CaseInsensitive);
  }
  return text;
}

QString HtmlColorName(TColor AColour) {
  static const std::pair<TColor, const char*> named[] = {
      {clBlack, "Black"}, {clMaroon, "Maroon"}, {clGreen, "Green"},   {clOlive, "Olive"},     {clNavy, "Navy"},
      {clPurple, "Purple"}, {clTeal, "Teal"},   {clGray, "Gray"},     {clSilver, "Silver"},   {clRed, "Red"},
      {clLime, "Lime"},   {clYellow, "Yellow"}, {clBlue, "Blue"},     {clFuchsia, "Fuchsia"}, {clAqua, "Aqua"},
      {clWhite, "White"}};
  // The platform's function, reached with the leading ::, resolves system colours so that they can
  // match a name. The function of the same name in MailMergeUnit just splits the result into
  // bytes.
  const TColor rgb = ::ColorToRGB(AColour);
  for (const auto& [colour, name] : named)
    if (colour == rgb) return QString::fromLatin1(name);
  quint8 r = 0, g = 0, b = 0;
  MailMergeUnit::ColorToRGB(rgb, r, g, b);
  // Each part takes two hex digits, padded with a zero, so 18, 52 and 171 give #1234AB.
  return QStringLiteral("#%1%2%3")
      .arg(uint(r), 2, 16, QLatin1Char('0'))
      .arg(uint(g), 2, 16, QLatin1Char('0'))
      .arg(uint(b), 2, 16, QLatin1Char('0'))
      .toUpper();
}

QString TextToHTML(const QTextDocument& ADocument) {
  QString html;
  for (QTextBlock block = ADocument.begin(); block.isValid(); block = block.next()) {
    // The break goes in front of each paragraph but the first, so nothing follows the last one.
    if (block != ADocument.begin()) html += QStringLiteral("\r\n");
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      if (!fragment.isValid()) continue;
      const QTextCharFormat format = fragment.charFormat();
      QString run = fragment.text();
      // A line break inside a paragraph is held as a separator character. It has to become the
      // same pair as a paragraph end, or ReplaceHTMLValue would find no carriage return to turn
      // into a break.
      run.replace(QChar::LineSeparator, QStringLiteral("\r\n"));
      const bool bold = format.fontWeight() >= QFont::Bold, italic = format.fontItalic();
      if (bold && italic)
        run = "<b><i>" + run + "</i></b>";
      else if (bold)
        run = "<b>" + run + "</b>";
      else if (italic)
        run = "<i>" + run + "</i>";
      // Only a colour set on the run itself counts. One equal to the window text colour gets no
      // tag, so such text carries no fixed colour in the mail.
      if (format.hasProperty(QTextFormat::ForegroundBrush) && format.foreground().style() != Qt::NoBrush) {
        const TColor colour = QColorToColor(format.foreground().color());
        if (colour != ::ColorToRGB(clWindowText)) run = "<font color=" + HtmlColorName(colour) + ">" + run + "</font>";
      }
      html += run;
    }
  }
  return html;
}

QString ReplaceSubjectValue(const QString& ASubject, const TBaseName* ARecord, bool IsStudent) {
  TEmailKind kind = MergeKindOf(ARecord, EmailKind());
  // A caller that names the wrong group, student or teacher, gets the subject back unchanged.
  if (EmailKindIsStudent(kind) != IsStudent) return ASubject;
  return MergeText(ASubject, ARecord, kind, MergeSettingsFor(kind), false);
}

QString ReplaceHTMLValue(const QTextDocument& ADocument, const TBaseName* ARecord, const QString& ASubjectText,
                         QString& ASubject) {
  QString html = TextToHTML(ADocument);
  mainBodyText = html;
  const TEmailKind kind = MergeKindOf(ARecord, EmailKind());
  // With kind None the body keeps its placeholders and ASubject is not written.
  if (kind != TEmailKind::None) {
    html = MergeText(html, ARecord, kind, MergeSettingsFor(kind), true);
    ASubject = ReplaceSubjectValue(ASubjectText, ARecord, EmailKindIsStudent(kind));
  }
  // Only the carriage return is replaced, so a pair becomes a break tag followed by a line feed.
  // As this comes after the merge, a carriage return inside a value becomes a break too.
  html.replace('\r', QStringLiteral("<br />"));
  return html;
}

namespace MailMergeUnit {

// Row 1 reads colour row 0. Columns 1 and 2 share pair 0, columns 3 and 4 pair 1, and the even
// column of a pair is the lighter one. Row 0, column 0 and columns past the grid get the default.
TColor BrushColor(const TAdvStringGrid* AGrid, int ACol, int ARow, TColor ADefault) {
  if (!AGrid || ACol <= 0 || ARow <= 0 || ACol >= AGrid->ColCount() || GlobalGridColors.isEmpty()) return ADefault;
  const int row = ARow - 1, pair = (ACol - 1) / 2;
  // Tested here because GetCellColor answers white, not ADefault, for an entry that is missing.
  if (row >= GlobalGridColors.size() || pair >= GlobalGridColors[row].size()) return ADefault;
  return GetCellColor(row, pair, ACol % 2 == 0);
}

TColor GetCellColor(int ARowIndex, int APairIndex, bool ALighter) {
  const TColor colour = GlobalGridColors.value(ARowIndex).value(APairIndex, clWhite);
  return ALighter ? LighterColor(colour, 60) : colour;
}

// Moves each part towards 255 by the percentage: at 60, 0 becomes 153, 100 becomes 193 and 255
// stays. clBtnFace is handed back before it is split into parts.
TColor LighterColor(TColor AColour, int APercent) {
  if (AColour == clBtnFace) return AColour;
  quint8 r = 0, g = 0, b = 0;
  ColorToRGB(AColour, r, g, b);
  // Windows' MulDiv: the product divided, rounded to the nearest integer.
  const auto lighter = [APercent](int x) { return x + ((255 - x) * APercent * 2 + 100) / 200; };
  return RGBToColor(lighter(r), lighter(g), lighter(b));
}

// Red is the lowest byte and blue the third, so 0xAB3412 gives 0x12, 0x34 and 0xAB. Higher bits
// are dropped, so a system colour has to be resolved beforehand.
void ColorToRGB(TColor AColour, quint8& ARed, quint8& AGreen, quint8& ABlue) {
  ARed = quint8(AColour & 0xFF);
  AGreen = quint8((AColour >> 8) & 0xFF);
  ABlue = quint8((AColour >> 16) & 0xFF);
}

}  // namespace MailMergeUnit
