/*
 * Checks what a record stores and shows: its GUID, its name and code after the entry rules, its
 * order number and its texts in each name format. Most tests build a record and read it back
 * through its getters, while the static forms such as NameOf take a pointer and must answer for
 * null. Two small subclasses reach the kinds whose names are paths and escape the character
 * filter. The last test needs the global project and option lists, so it creates them first and
 * frees them at the end.
 */
#include "core/base_name.h"

#include <gtest/gtest.h>

#include "core/messages.h"
#include "core/str_helpers.h"
#include "core/text_utils.h"
#include "options/model/class_so.h"
#include "options/model/line_so.h"
#include "options/model/misc_so.h"
#include "options/model/objects_so.h"
#include "options/model/option_so.h"
#include "platform/guid.h"
#include "core/project.h"

namespace {

// An options file-name record: its name is a path.
class TSOFileRecord : public TBaseName {
public:
  explicit TSOFileRecord(const QString& AName) : TBaseName(AName, "", "", 1, TBaseNameKind::StudentFileSO) {}
};

// A record kind of the timetable model whose names are paths.
class TFileRecord : public TBaseName {
public:
  TFileRecord(const QString& AName, const QString& ACode)
      : TBaseName(AName, ACode, QString(), 1, TBaseNameKind::TeacherFileTD) {}
};

TEST(BaseRecords, GuidsAreMadeWhenMissingAndKeptAsRead) {
  TBase a, b;
  EXPECT_TRUE(Platform::IsGuidText(a.GetGuid()));
  EXPECT_NE(a.GetGuid(), b.GetGuid());
  // A GUID that was read is kept as it stands, even when it is not in GUID form.
  TBase read("not-a-guid");
  EXPECT_EQ(read.GetGuid(), "not-a-guid");
  read.SetGuid("");
  EXPECT_TRUE(Platform::IsGuidText(read.GetGuid()));
  // Emptying the field behind the setter shows that the getter itself makes a missing GUID. It
  // also stores it, or the last comparison with the field would fail.
  read.fGuid.clear();
  EXPECT_TRUE(Platform::IsGuidText(read.GetGuid()));
  EXPECT_EQ(read.GetGuid(), read.fGuid);
  EXPECT_EQ(TBase::GuidOf(nullptr), "");
}

TEST(BaseRecords, NameAndCodeFillEachOtherAndAreCut) {
  const TBaseName english("", "ENG", "", 1);
  EXPECT_EQ(english.GetName(), "ENG");
  const QString forty = QString(40, 'N');
  const TBaseName longName(forty, "", "", 1);
  // The code is taken from the name of 40 characters and cut to the code width of 22.
  EXPECT_EQ(longName.GetCode(), QString(22, 'N'));
  const TBaseName cut(QString(100, 'a'), QString(30, 'b'), "", 1);
  EXPECT_EQ(cut.GetName(), QString(80, 'a'));
  EXPECT_EQ(cut.GetCode(), QString(22, 'b'));
  const TBaseName padded("  Smith  ", "  SMI ", "", 1);
  EXPECT_EQ(padded.GetName(), "Smith");
  EXPECT_EQ(padded.GetCode(), "SMI");
  EXPECT_TRUE(padded.GetIncluded());
}

TEST(BaseRecords, NamesAndCodesKeepEveryScript) {
  const struct {
    const char* name;
    const char* code;
  } cases[] = {
      {"\u0391\u03BB\u03AD\u03BE\u03B1\u03BD\u03B4\u03C1\u03BF\u03C2", "\u0391\u039B\u0395"},  // Greek
      {"\u0418\u0432\u0430\u043D\u043E\u0432\u0430", "\u0418\u0412\u0410"},                   // Cyrillic
      {"\u0645\u062D\u0645\u062F", "\u0645\u062D"},                                                 // Arabic
      {"Nguy\u1EC5n V\u0103n", "NV\u1EC4"},                                                      // Vietnamese
      {"\u0218tef\u0103nescu \u021Aara", "\u0218T\u021A"},                                           // Romanian
      {"Kov\u00E1cs \u0150rs", "K\u0150"},                                                       // Hungarian
      {"\u0141uk\u00E1\U0001F600", "\U0001F600"},
  };
  for (const auto& c : cases) {
    const TBaseName record(QString::fromUtf8(c.name), QString::fromUtf8(c.code), "", 1);
    EXPECT_EQ(record.GetName(), QString::fromUtf8(c.name));
    EXPECT_EQ(record.GetCode(), QString::fromUtf8(c.code));
  }
  // A cut keeps a character of two code units whole.
  const TBaseName cut("", QString(21, 'x') + QString::fromUtf8("\U0001F600"), "", 1);
  // The emoji takes two code units, so the text has 23 and a plain cut at 22 would leave half of
  // it. The whole character is dropped, which leaves 21.
  EXPECT_EQ(cut.GetCode(), QString(21, 'x'));
  // The comma becomes a blank, and with the blank that followed it the stored name has two in a
  // row.
  const TBaseName commas(QString::fromUtf8("\u0420\u0443\u0441, \u041C\u0430\u0442"), "", "", 1);
  EXPECT_EQ(commas.GetName(), QString::fromUtf8("\u0420\u0443\u0441  \u041C\u0430\u0442"));
}

// Texts the entry rules leave alone skip them: every text, left alone or not, is stored as the rules give it.
TEST(BaseRecords, EveryTextIsStoredAsTheEntryRulesGiveIt) {
  // The texts lie on both sides of each rule: lengths of 22 and 23 and of 80 and 81, blanks inside
  // and at the ends, commas, slashes, control characters, and letters on both sides of U+00FF.
  const QString cases[] = {
      "7A", "Year 7 English", "A  B", "A   B", " 7A", "7A ", "7A,B", "7A/B", "7A / B", "7A /B", "a\tb", "a\rb",
      QString(22, 'c'), QString(23, 'c'), QString(80, 'n'), QString(81, 'n'), QString::fromUtf8("A\u00A0B"),
      QString::fromUtf8("A\u00FFB"), QString::fromUtf8("\u00A0A"), QString::fromUtf8("\u0418\u0412\u0410"),
      QString(21, 'x') + QString::fromUtf8("\U0001F600"), QString::fromUtf8("x\U0001F600"), "", " ",
  };
  // The full rules in their order: trim, filter, cut. Trimming goes first, so blanks at the ends
  // do not use up the width.
  const auto rules = [](const QString& text, int width) { return Str::TextCut(StrChecked(strTrim(text)), width); };
  for (const QString& text : cases) {
    const TBaseName record(text, text, "", 1);
    const QString code = rules(text, TBaseName::kCodeWidth);
    const QString name = rules(text, TBaseName::kNameWidth);
    EXPECT_EQ(record.GetCode(), code) << text.toStdString();
    EXPECT_EQ(record.GetName(), name) << text.toStdString();
    EXPECT_EQ(TBaseName::StoredCode(text), code) << text.toStdString();
    // A missing name is the stored code, a missing code the stored name, each as the rules give it.
    const TBaseName codeOnly("", text, "", 1);
    EXPECT_EQ(codeOnly.GetCode(), code) << text.toStdString();
    // The name comes from the code already cut: 81 letters given as a code are stored as 22, and
    // the name has 22 as well, not 80.
    EXPECT_EQ(codeOnly.GetName(), rules(code, TBaseName::kNameWidth)) << text.toStdString();
    const TBaseName nameOnly(text, "", "", 1);
    EXPECT_EQ(nameOnly.GetName(), name) << text.toStdString();
    // Here the name is cut first: 81 letters become a name of 80, and the code takes 22 of those.
    EXPECT_EQ(nameOnly.GetCode(), rules(name, TBaseName::kCodeWidth)) << text.toStdString();
  }
}

TEST(BaseRecords, FileNameRecordsSkipTheFilterAndKeepTheirCodeRule) {
  // The notes are shared by the whole program, so what earlier tests left is cleared before they
  // are checked.
  slNotesClear();
  const TFileRecord teacherFile("C:\\Data\\Staff, 2025.tdf9", "");
  EXPECT_EQ(teacherFile.GetName(), "C:\\Data\\Staff, 2025.tdf9");
  // For this kind a missing code stays empty and is not filled from the name.
  EXPECT_EQ(teacherFile.GetCode(), "");
  EXPECT_TRUE(slNotes->isEmpty());
  const TSOFileRecord studentFile("Year 7, 2025.sof9");
  EXPECT_EQ(studentFile.GetName(), "Year 7, 2025.sof9");
  // The name keeps its comma, but the code made from it is filtered, so the comma turns into a
  // blank.
  EXPECT_EQ(studentFile.GetCode(), "Year 7  2025.sof9");  // codes are filtered for every kind
  const TBaseName plain("Maths, Science", "", "", 1);
  EXPECT_EQ(plain.GetName(), "Maths  Science");
  // Filtering the comma out of an ordinary name leaves a note, while the path kept whole above
  // left none.
  EXPECT_FALSE(slNotes->isEmpty());
  slNotesClear();
}

TEST(BaseRecords, OptionLinesShowTheirOrderNumberInsteadOfANumber) {
  TLineSO line("", "3", 5, 0, 1, "");
  // Nothing is stored, not even the "3" given as the code. The getters then show the order number,
  // 5, in place of the empty fields.
  EXPECT_EQ(line.fName, "");
  EXPECT_EQ(line.fCode, "");
  EXPECT_EQ(line.GetName(), "5");
  EXPECT_EQ(line.GetCode(), "5");
  EXPECT_EQ(line.NameFormat(2), "5");
  EXPECT_EQ(line.ListName(true), " / ");  // stored fields
  // Once a text is set, it takes the place of the order number.
  line.SetName("3A");
  EXPECT_EQ(line.GetName(), "3A");
  line.SetCode("-1");
  EXPECT_EQ(line.GetCode(), "-1");
}

TEST(BaseRecords, NameFormats) {
  const TBaseName smith("Smith", "SMI", "", 1);
  const TBaseName same("SMI", "SMI", "", 1);
  struct Case { const TBaseName* record; int format; QString text; };
  // Format 0 is the code, 1 the name and 2 both, shown once when they are equal. A format outside
  // that range gives an empty text.
  const Case cases[] = {{&smith, 0, "SMI"}, {&smith, 1, "Smith"}, {&smith, 2, "Smith / SMI"},
                        {&same, 2, "SMI"},  {&smith, 3, ""},      {&smith, -1, ""}};
  for (const Case& c : cases) EXPECT_EQ(c.record->NameFormat(c.format), c.text) << c.format;
  // True asks for both parts even when they are equal; false joins them into one.
  EXPECT_EQ(same.ListName(true), "SMI / SMI");
  EXPECT_EQ(same.ListName(false), "SMI");
  EXPECT_EQ(same.NameFormatFull(), "SMI");
  EXPECT_EQ(smith.NameFormatFull(), "Smith / SMI");
  EXPECT_EQ(smith.NameOrCode(true), "Smith");
  EXPECT_EQ(TBaseName::NameFormatOf(nullptr, 1), "");
}

TEST(BaseRecords, OrderNumbersAndMissingRecords) {
  TBaseName record("A", "A", "", 0);
  EXPECT_EQ(record.OrderNoStr(), "0");
  // A negative order number is shown as 0, like one that was not set.
  record.SetOrderNo(-2);
  EXPECT_EQ(record.OrderNoStr(), "0");
  record.SetOrderNo(4);
  EXPECT_EQ(record.OrderNoStr(), "4");
  EXPECT_EQ(TBaseName::OrderNoStrOf(nullptr), "0");
  EXPECT_EQ(TBaseName::NameOf(nullptr), "");
  EXPECT_EQ(TBaseName::CodeOf(nullptr), "");
  EXPECT_FALSE(TBaseName::IncludedOf(nullptr));
  EXPECT_EQ(TBaseName::OrderNoOf(nullptr), 0);
}

TEST(BaseRecords, OptionClassesCarryTheirSubGridSuffix) {
  // Name formats of option classes read the global project, so it must exist before they are
  // asked.
  Project = new TProject;
  Project->SetModule(SO);
  CreateObjectsSO();
  MiscSO = TMiscSO::CreateDefault();
  MiscSO->SetNoSubgrids(3);
  auto* maths = new TOptionRwSO("Maths", "MA", "", "B", "", "", 2, 1, 25, 1, false, false);
  OptionRwSOList->Add(maths);
  TLineSO line("", "", 0, 0, 2, "");
  TClassSO option("Maths", "MA1", "", "", "", "", "", "1", OptionGrSOList->OptionGr(1), &line, nullptr, 1, 0, 0, 0,
                  25, false);
  // In this module the suffix is left out, although the line and the three subgrids are there.
  Project->SetModule(TD);
  EXPECT_EQ(option.NameFormat(0), "MA1");
  Project->SetModule(SO);
  Project->fTaskSO = SRStudentsAssignedClass;
  EXPECT_EQ(option.NameFormat(0), "MA1 S2");
  // Format 5 has no text of its own, but the suffix is still added, blank included.
  EXPECT_EQ(option.NameFormat(5), " S2");
  // With a single subgrid there is nothing to tell apart, so the suffix goes away.
  MiscSO->SetNoSubgrids(1);
  EXPECT_EQ(option.NameFormat(1), "Maths");
  FreeObjectsSO();
  delete Project;
  // Reset so that later tests do not find a pointer to the deleted project.
  Project = nullptr;
}

}  // namespace
