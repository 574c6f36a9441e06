/*
 * Checks how a name list finds, filters, orders and repairs the records it points to, and how it
 * fills Qt controls from them. Each test fills local lists through the fixture, which owns the
 * records, then reads back indexes, numbers, objects or texts. The inclusion flag and the order
 * number live in the records and not in the list, so a change made through a record shows in the
 * list's next answer. Index look-ups count from 0 and number look-ups from 1, and what they give
 * for a miss differs too.
 */
#include "core/base_name_list.h"

#include <QComboBox>
#include <QListWidget>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include "testing/scripted_responder.h"

namespace {

// A list with the records it refers to, kept alive by the fixture.
class NameLists : public testing::Test {
protected:
  // The order number is taken before the record is added, so the first record gets 1 and each
  // number equals the position counted from 1. The returned pointer stays valid as fRecords grows,
  // because a reallocation moves the unique_ptrs and not the records.
  TBaseName* Make(TBaseNameList& list, const QString& name, const QString& code) {
    fRecords.push_back(std::make_unique<TBaseName>(name, code, QString(), list.Count() + 1));
    list.Add(fRecords.back().get());
    return fRecords.back().get();
  }
  // Owns the records, while the lists get plain pointers. It outlives the lists local to a test
  // body, so none of them is left pointing to a freed record.
  std::vector<std::unique_ptr<TBaseName>> fRecords;
};

TEST_F(NameLists, CodesCompareCaselessUnlessTheListIsCaseSensitive) {
  TBaseNameList teachers;
  TBaseNameList classNames(true, true);
  for (TBaseNameList* list : {&teachers, &classNames}) {
    Make(*list, "English", "ENG");
    // Differs from the first code in case alone, so it repeats that code in one list and is a
    // separate code in the other.
    Make(*list, "English 2", "Eng");
  }
  EXPECT_TRUE(teachers.IfDuplicateCodes());
  EXPECT_FALSE(teachers.IfDuplicateCodesCaseSensitive());
  // Blanks are trimmed and case is ignored, so both records match and the first one wins.
  EXPECT_EQ(teachers.IndexFromCode(" eng "), 0);
  // Trimmed to "eng", which equals neither "ENG" nor "Eng" once case counts.
  EXPECT_EQ(classNames.IndexFromCode(" eng "), -1);
  EXPECT_EQ(classNames.IndexFromCode(" Eng\t"), 1);
  EXPECT_EQ(classNames.ObjectFromCode("eng"), nullptr);
  EXPECT_EQ(teachers.ObjectFromCode("eng"), teachers[0]);
  // Numbers count from 1, so index 0 is number 1 and 0 is left to mean not found.
  EXPECT_EQ(teachers.NumberFromCode("ENG"), 1);
  EXPECT_EQ(teachers.NumberFromCode("MAT"), 0);
  EXPECT_EQ(teachers.NumberFromNameFormat("english 2", 1), 2);
  // This look-up follows the list's own case setting, while the CaseSensitive one below compares
  // exactly even in a caseless list.
  EXPECT_EQ(classNames.NumberFromNameFormat("english 2", 1), 0);
  EXPECT_EQ(teachers.NumberFromNameFormatCaseSensitive("english 2", 1), 0);
}

// A code index answers every look-up as the list's walk does: without case or with it, the first of
// repeated codes, blanks around the code asked, empty codes, and a list or a code beyond printable ASCII.
TEST_F(NameLists, ACodeIndexAnswersAsTheWalk) {
  TBaseNameList caseless;
  TBaseNameList caseSensitive(true, true);
  TBaseNameList accented;
  for (TBaseNameList* list : {&caseless, &caseSensitive, &accented}) {
    Make(*list, "English", "ENG");
    Make(*list, "English 2", "Eng");
    Make(*list, "Maths", "7A MAT");
    Make(*list, "Blank", "");
  }
  Make(accented, "French", QString::fromUtf8("Fr\xc3\xa9"));
  // "MAT" is just a part of the code "7A MAT", so it must miss: whole codes are compared.
  const QStringList asked = {"ENG", " eng ", "Eng\t", "7a mat", "7A MAT", "MAT", "", " ",
                             QString::fromUtf8("FR\xc3\x89"), QString::fromUtf8("fr\xc3\xa9")};
  for (TBaseNameList* list : {&caseless, &caseSensitive, &accented}) {
    // Built from the filled list, and no record changes while the index is in use, so a difference
    // can come from the look-up alone.
    const TListCodeIndex index(*list);
    for (const QString& code : asked) {
      EXPECT_EQ(index.IndexFromCode(code), list->IndexFromCode(code)) << code.toStdString();
      EXPECT_EQ(index.ObjectFromCode(code), list->ObjectFromCode(code)) << code.toStdString();
    }
  }
  // Fixed answers are checked as well, since the loop above would also pass if the index and the
  // walk were wrong in the same way.
  EXPECT_EQ(TListCodeIndex(caseless).IndexFromCode("eng"), 0);
  EXPECT_EQ(TListCodeIndex(caseSensitive).IndexFromCode("Eng"), 1);
  EXPECT_EQ(TListCodeIndex(caseless).IndexFromCode(" "), -1);  // empty codes are never found
  EXPECT_EQ(TListCodeIndex(accented).IndexFromCode(QString::fromUtf8("fr\xc3\xa9")), 4);
}

TEST_F(NameLists, LookUpsByNameFormatsAndCombinations) {
  TBaseNameList list;
  TBaseName* maths = Make(list, "Maths", "Maths");
  TBaseName* smith = Make(list, "Smith", "SMI");
  EXPECT_EQ(list.IndexFromNameFormat("Maths", 2), -1);  // always name " / " code
  EXPECT_EQ(list.IndexFromNameFormat("maths / maths", 2), 0);
  // Unlike the index look-up above, this one accepts the short text that format 2 shows for a
  // record whose name and code are equal.
  EXPECT_EQ(list.NumberFromNameFormat("Maths", 2), 1);
  // A format that does not exist is a miss, even though the text is a recorded name.
  EXPECT_EQ(list.IndexFromNameFormat("Maths", 7), -1);
  EXPECT_EQ(list.IndexFromName("  smith "), 1);
  EXPECT_EQ(list.ObjectFromNameCode("Smith / SMI"), smith);
  EXPECT_EQ(list.NumberFromNameOrCode("smith / smi"), 2);
  EXPECT_EQ(list.NumberFromNameOrCode("SMI"), 2);
  EXPECT_EQ(list.ObjectFromCodeOrName("smith"), smith);
  EXPECT_EQ(list.ObjectFromCodeOrName("Smith / SMI"), smith);
  EXPECT_EQ(list.ObjectFromCodeAndName("SMI", "Smith"), smith);
  EXPECT_EQ(list.ObjectFromCodeAndName("SMI", "Maths"), nullptr);
  EXPECT_EQ(list.ObjectFromNameListFormat("Smith / SMI"), smith);
  EXPECT_EQ(list.ObjectFromNameListFormat("smi"), nullptr);  // exact
  EXPECT_EQ(list.ObjectFromGuid(smith->GetGuid()), smith);
  EXPECT_EQ(list.ObjectFromGuid(""), nullptr);
  // No record has this GUID, so the look-up falls back to the code, compared without case.
  EXPECT_EQ(list.ObjectFromGuidorCode("{none}", "maths"), maths);
  EXPECT_EQ(list.CodeFromNameFormat("Smith", 1), "SMI");
  // In format 2 a text that matches no record comes back as it is, so the caller gets the typed
  // text and not an empty code.
  EXPECT_EQ(list.CodeFromNameFormat("Anything", 2), "Anything");
  EXPECT_EQ(list.CodeFromNameFormat("", 2), "");
  EXPECT_EQ(list.ListNameFromCode("SMI"), "Smith / SMI");
  // Codes are compared exactly here, and a miss gives an empty text.
  EXPECT_EQ(list.ListNameFromCode("smi"), "");
  EXPECT_EQ(list.IndexNoObject(nullptr), -1);
  // The position counted from 1: smith is at index 1, so the answer is 2.
  EXPECT_EQ(list.OrderNoObject(smith), 2);
}

TEST_F(NameLists, EmptyCodesAreNeverFoundButCountAsRecorded) {
  TBaseNameList list;
  TBaseName* blank = Make(list, "Blank", "X");
  // Cleared directly in the field, because the constructor would fill an empty code from the name.
  blank->fCode.clear();
  EXPECT_EQ(list.ObjectFromCode(""), nullptr);
  EXPECT_EQ(list.ObjectFromCode("  "), nullptr);
  // Unlike the object look-ups, this check does match an empty code.
  EXPECT_TRUE(list.IfCodeRecorded(""));
  EXPECT_FALSE(list.IfDuplicateCode("", 5));
  Make(list, "Other", "Y")->fCode.clear();
  EXPECT_FALSE(list.IfDuplicateCodes());  // empty codes are ignored
  // The second argument is the index of the record to leave out. With 1 the record at index 0
  // still counts as a duplicate; with 0 it would be compared with itself and is passed over.
  EXPECT_TRUE(list.IfDuplicateName("blank", 1));
  EXPECT_FALSE(list.IfDuplicateName("blank", 0));
}

TEST_F(NameLists, IncludedItemsByNumber) {
  TBaseNameList list;
  for (const char* code : {"A", "B", "C", "D"}) Make(list, code, code);
  list.SetIncluded(false);
  list[2]->fIncluded = true;
  // The number counts included items alone: C is the first of them, though it is third in the
  // list, hence number 3 and index 2 below.
  EXPECT_EQ(list.ObjectFromNumberIncluded(1), list[2]);
  EXPECT_EQ(list.NumberFromNumberIncluded(1), 3);
  EXPECT_EQ(list.IndexFromNumberIncluded(1), 2);
  EXPECT_EQ(list.NumberFromFirstIncluded(), 3);
  EXPECT_EQ(list.ObjectFromNumberIncluded(2), nullptr);
  // A miss gives 0 here and not -1, which is also the index of the first item, so callers cannot
  // tell the two apart by this value.
  EXPECT_EQ(list.IndexFromNumberIncluded(2), 0);
  EXPECT_EQ(list.NameFirstIncluded(), "C");
  list[2]->fIncluded = false;
  // With no item included the answer is 4, the size of the list, and not 0.
  EXPECT_EQ(list.NumberFromFirstIncluded(), 4);
  EXPECT_EQ(list.ObjectFromNumber(0), nullptr);
  EXPECT_EQ(list.ObjectFromNumber(4), list[3]);
  EXPECT_EQ(list.ObjectFromOrderNo(5), nullptr);
}

TEST_F(NameLists, SelectionCaptions) {
  TBaseNameList teachers;
  // Item 7 alone has a name that differs from its code, so the captions below show that the name
  // is the part used.
  for (int i = 1; i <= 20; ++i) Make(teachers, i == 7 ? QString("Smith") : "T" + QString::number(i), "T" + QString::number(i));
  EXPECT_EQ(teachers.SelectedLabel("Teacher"), "Teachers selected: All (20)");
  teachers.SetIncluded(false);
  for (int i = 0; i < 5; ++i) teachers[i]->fIncluded = true;
  EXPECT_EQ(teachers.SelectedLabel("Teacher"), "Teachers selected: 5 of 20");
  teachers.SetIncluded(false);
  teachers[6]->fIncluded = true;
  // Exactly one included item adds its name to the caption.
  EXPECT_EQ(teachers.SelectedLabel("Teacher"), "Teachers selected: 1 of 20 (Smith)");
  // For "Column" the name is left out, even with a single item included.
  EXPECT_EQ(teachers.SelectedLabel("Column"), "Columns selected: 1 of 20");
  EXPECT_EQ(teachers.SelectedLabel("Class"), "Classes selected: 1 of 20 (Smith)");
  TBaseNameList one;
  Make(one, "Smith", "SMI");
  // The "All" wording goes before the single name: one item of one is all of them.
  EXPECT_EQ(one.SelectedLabel("Teacher"), "Teachers selected: All (1)");
}

TEST_F(NameLists, RepeatedCodesAreRepairedWithASuffixAndOneMessage) {
  TBaseNameList duties;
  for (const char* code : {"A", "a", "A2", "A"}) Make(duties, code, code);
  // Set before the call, so that the message has its answer when it comes up.
  Responder().Answer(mrOk);
  duties.AdjustCodesForDuplicates("Unscheduled duty");
  QStringList codes;
  for (const TBaseName* duty : duties) codes << duty->GetCode();
  // Codes are compared without case, and a suffix is tried against the codes before it. "a"
  // repeats "A" and becomes "a2"; "A2" now repeats "a2" and becomes "A22"; the last "A" finds 2
  // taken and becomes "A3".
  EXPECT_EQ(codes, (QStringList{"A", "a2", "A22", "A3"}));
  EXPECT_EQ(Responder().Texts(),
            QStringList{"Unscheduled duty codes must be unique in the new file. The codes will be made unique by "
                        "adding a suffix number to duplicate codes in the original file."});
  duties.AdjustCodesForDuplicates("Unscheduled duty");  // nothing left to repair: no message
}

TEST_F(NameLists, NewNamesAndCodesAvoidThoseInTheList) {
  TBaseNameList rooms;
  Make(rooms, "Room", "R1");
  Make(rooms, "Room (2)", "Sci");
  // Both "Room" and "Room (2)" are taken, so counting goes on to 3.
  EXPECT_EQ(rooms.NameNoDuplicate("Room"), "Room (3)");
  EXPECT_EQ(rooms.NameNoDuplicate("Hall"), "Hall");
  // The text is trimmed first and then found to be a recorded code, so it gets a number.
  EXPECT_EQ(rooms.CreateCodeFromName("  Sci "), "Sci (2)");
  // Still the length of "Sci": the code made above was returned and not added to the list.
  EXPECT_EQ(rooms.MaxLengthCode(), 3);
}

TEST_F(NameLists, OrderNumbersFollowTheListAndRemovalKeepsRecords) {
  TBaseNameList list;
  TBaseName* a = Make(list, "A", "A");
  TBaseName* b = Make(list, "B", "B");
  TBaseName* c = Make(list, "C", "C");
  list.SetChanged(false);
  // Removing the first item moves the others up, so B and C are renumbered from 2 and 3 to 1 and
  // 2.
  list.DeleteIndex(0);
  EXPECT_TRUE(list.fChanged);
  EXPECT_EQ(b->GetOrderNo(), 1);
  EXPECT_EQ(c->GetOrderNo(), 2);
  EXPECT_EQ(a->GetName(), "A");  // still usable by whoever holds it
  // An index past the end is ignored.
  list.DeleteIndex(7);
  EXPECT_EQ(list.Count(), 2);

  list.SetChanged(false);
  list.OrderNoUpdate();
  EXPECT_FALSE(list.fChanged);  // nothing renumbered
  c->SetOrderNo(9);
  // Puts the 9 back to C's position, 2, but leaves fChanged alone.
  list.ResetOrderNo();
  EXPECT_FALSE(list.fChanged);
  EXPECT_EQ(c->GetOrderNo(), 2);
  list.DeleteObject(b);
  // A null pointer removes nothing: of B and C, just B is gone.
  list.DeleteObject(nullptr);
  EXPECT_EQ(list.Count(), 1);
  list.DeleteAllObjects();
  EXPECT_TRUE(list.IsEmpty());
}

TEST_F(NameLists, NewOrderFromASortDialog) {
  TBaseNameList list;
  for (const char* code : {"A", "B", "C"}) Make(list, code, code);
  list.OrderNoFromSL({"Heading", "3", "1"});  // one line short: nothing happens
  EXPECT_EQ(list[0]->GetCode(), "A");
  EXPECT_FALSE(list.fSortChanged);
  // After the heading, each line holds the old number of the item that takes that place: 3, 1, 2
  // turns A, B, C into C, A, B.
  list.OrderNoFromSL({"Heading", "3", "1", "2"});
  EXPECT_TRUE(list.fSortChanged);
  EXPECT_EQ(list[0]->GetCode(), "C");
  EXPECT_EQ(list[1]->GetCode(), "A");
  EXPECT_EQ(list[2]->GetCode(), "B");
  list.OrderNoFromSL({"Heading", "x", "99", "1"});  // lines that hold no item number are passed over
  EXPECT_EQ(list.Count(), 3);
}

TEST_F(NameLists, SortsAndFlagArrays) {
  TBaseNameList list;
  Make(list, "beta", "B");
  Make(list, "Alpha", "A");
  Make(list, "_x", "X");
  list.SortOnName();
  EXPECT_EQ(list[0]->GetName(), "_x");  // code order after folding A-Z: "_" comes before "a"
  EXPECT_EQ(list[1]->GetName(), "Alpha");
  EXPECT_EQ(list[2]->GetName(), "beta");
  // Brings back the order of entry, which works because sorting on the name left the order numbers
  // as they were.
  list.SortOnOrderNo();
  EXPECT_EQ(list[0]->GetName(), "beta");
  list[1]->fIncluded = false;
  EXPECT_EQ(list.ArrayOfIncluded(), (QList<bool>{true, false, true}));
  EXPECT_FALSE(list.AllIncluded());
  EXPECT_FALSE(list.IfAllIncluded());
  list.IncludedFromArrayOfIncluded({false});  // wrong size: nothing changes
  EXPECT_EQ(list.NoIncluded(), 2);
  list.IncludedFromArrayOfIncluded({false, true, false});
  // Collects the codes of included items alone, here Alpha's.
  QStringList codes;
  list.slCodes(codes);
  EXPECT_EQ(codes, QStringList{"A"});
  TBaseNameList empty;
  // With no item that could be left out, an empty list counts as fully included.
  EXPECT_TRUE(empty.IfAllIncluded());
}

TEST_F(NameLists, IncludedFromControlsAndTexts) {
  TBaseNameList list;
  Make(list, "Smith", "SMI");
  Make(list, "Jones", "JON");
  QListWidget box;
  list.SetIncludedFromListBox(&box, 0);  // an empty box changes nothing
  EXPECT_EQ(list.NoIncluded(), 2);
  box.addItem("smi");
  // Format 0 compares codes, without case. The flags are replaced and not added to, so Jones loses
  // the one it had.
  list.SetIncludedFromListBox(&box, 0);
  EXPECT_EQ(list.ArrayOfIncluded(), (QList<bool>{true, false}));
  list.SetIncludedFromSL({"JONES"}, 1);
  EXPECT_EQ(list.ArrayOfIncluded(), (QList<bool>{false, true}));
  list.SetIncludedFromNameFormatFull({"Smith / SMI"});
  EXPECT_EQ(list.ArrayOfIncluded(), (QList<bool>{true, false}));
  list.SetIncludedFromCode({"jon"});
  EXPECT_EQ(list.ArrayOfIncluded(), (QList<bool>{false, true}));
}

TEST_F(NameLists, FillersShowTheNameFormatTexts) {
  TBaseNameList list;
  for (int i = 1; i <= 50; ++i) Make(list, "Name" + QString::number(i), "C" + QString::number(i));
  QComboBox combo;
  list.FillCombobox(&combo, 0);
  EXPECT_EQ(combo.count(), 50);
  // The drop-down grows with the list up to 30 rows; the rest has to be scrolled.
  EXPECT_EQ(combo.maxVisibleItems(), 30);
  TBaseNameList three;
  for (const char* code : {"A", "B", "C"}) Make(three, code, code);
  three[1]->fIncluded = false;
  three.FillCombobox(&combo, 1);
  EXPECT_EQ(combo.count(), 2);
  // The rows follow the 3 items of the list, not the 2 included ones that were filled in.
  EXPECT_EQ(combo.maxVisibleItems(), 3);
  three.FillComboboxAll(&combo, 1);
  EXPECT_EQ(combo.maxVisibleItems(), 4);

  QListWidget source, target;
  // Included items go to the target box and the others to the source box.
  three.FillListBoxesWithNames(&source, &target, 0);
  EXPECT_EQ(target.count(), 2);
  EXPECT_EQ(source.item(0)->text(), "B");
  // Here the given texts decide and not the flags, and the boxes are refilled, so the target drops
  // from 2 items to 1.
  three.FillListBoxesWithNamesInSL({"c"}, &source, &target, 0);
  EXPECT_EQ(target.count(), 1);
  three.FillListBoxesWithNamesInSLCaseSensitive({"c"}, &source, &target, 0);
  EXPECT_EQ(target.count(), 0);
  three.FillListBoxesWithNamesInSLCheckFormat({"B"}, &source, &target, 0, 2);
  EXPECT_EQ(target.item(0)->text(), "B");
  QStringList texts;
  // Takes every item: B is there although it is not included.
  three.FillSLWithNames(texts, 0);
  EXPECT_EQ(texts, (QStringList{"A", "B", "C"}));
}

}  // namespace
