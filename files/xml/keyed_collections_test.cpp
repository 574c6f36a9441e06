/*
 * Checks the keyed collections through their public interface: a simple one holds one item per
 * key, a complex one a list of items per key. Both pair a map with the public key list fKeyList,
 * which sets positions and the order of walks. Remove takes a key out of the map alone, so the
 * tests also drop it from fKeyList where the two must agree, while ClearAllData empties both.
 */
#include "files/xml/keyed_collections.h"

#include <gtest/gtest.h>

#include "platform/xml/xml_element.h"

namespace {

// Four sibling elements serve as distinct items. fDocument is declared before fNodes, so the
// elements are destroyed before the document reference.
class KeyedCollections : public testing::Test {
protected:
  KeyedCollections() : fDocument(TXMLDocumentRef::Create()) {
    TXMLElement root = fDocument.CreateDocumentElement("R");
    for (int i = 0; i < 4; ++i) fNodes << root.AppendElement("Item");
  }
  TXMLDocumentRef fDocument;
  QList<TXMLElement> fNodes;
};

// Gives the message of the EListError that f throws, or a null string when it returns normally, so
// comparing with an expected message also proves that it threw. Other exceptions pass through and
// fail the test.
template <class F>
QString FailureOf(F f) {
  try {
    f();
  } catch (const EListError& error) {
    return error.Message();
  }
  return QString();
}

TEST_F(KeyedCollections, SimpleKeepsFirstPositionAndLastItem) {
  TSimpleCollection<TXMLElement> index;
  index.AddItem("A", fNodes[0]);
  index.AddItem("B", fNodes[1]);
  // A repeated key replaces the item but keeps its place: "A" stays at position 0 and now gives
  // fNodes[2].
  index.AddItem("A", fNodes[2]);
  index.AddItem("KEY", fNodes[3]);
  index.AddItem("Key", fNodes[0]);
  index.AddItem("", fNodes[1]);
  EXPECT_EQ(index.fKeyList, QStringList({"A", "B", "KEY", "Key", ""}));
  EXPECT_EQ(index.Count(), 5);
  EXPECT_EQ(index.Items("A"), fNodes[2]);
  EXPECT_EQ(index.IndexOf(0), fNodes[2]);
  EXPECT_EQ(index[""], fNodes[1]);
  EXPECT_EQ(index["KEY"], fNodes[3]);
  EXPECT_EQ(index["Key"], fNodes[0]);
  // An index equal to the count gives a null element here, while a negative one throws; the
  // complex collection throws for both.
  EXPECT_TRUE(index.IndexOf(5).IsNull());
  EXPECT_EQ(FailureOf([&] { index.IndexOf(-1); }), "Argument out of range");
  // Lookup is exact: neither case nor a leading space is forgiven.
  EXPECT_EQ(FailureOf([&] { index.Items("key"); }), "Item not found: no record has the ID \"key\"");
  EXPECT_EQ(FailureOf([&] { index.Items(" A"); }), "Item not found: no record has the ID \" A\"");

  // A caller removes a key from both the map and the key list; walking the list then never fails.
  EXPECT_TRUE(index.Remove("B"));
  index.fKeyList.removeOne("B");
  for (const QString& key : index.fKeyList) EXPECT_FALSE(index.Items(key).IsNull());
  EXPECT_EQ(index.Count(), index.fKeyList.size());

  index.ClearAllData();
  EXPECT_EQ(index.Count(), 0);
  EXPECT_TRUE(index.fKeyList.isEmpty());
  index.AddItem("C", fNodes[3]);
  EXPECT_EQ(index.IndexOf(0), fNodes[3]);
}

TEST_F(KeyedCollections, ComplexKeepsEveryItemOnceInOrderOfAddition) {
  TComplexCollection<TXMLElement> index;
  index.AddItem("T1", fNodes[1]);
  index.AddItem("T1", fNodes[0]);
  index.AddItem("T1", fNodes[1]);  // the same node again
  index.AddItem("T2", fNodes[1]);  // the same node under another key
  EXPECT_EQ(index.fKeyList, QStringList({"T1", "T2"}));
  // Three additions leave two items, as a node already in its key's list is not added again. This
  // holds per key, so "T2" still accepts fNodes[1].
  ASSERT_EQ(index["T1"].Count(), 2);
  EXPECT_EQ(index["T1"][0], fNodes[1]);
  EXPECT_EQ(index["T1"][1], fNodes[0]);
  EXPECT_TRUE(index.IndexOf(1).Contains(fNodes[1]));
  EXPECT_EQ(FailureOf([&] { index.IndexOf(2); }), "Argument out of range");
  EXPECT_EQ(FailureOf([&] { index.IndexOf(-1); }), "Argument out of range");
  EXPECT_EQ(FailureOf([&] { index.Items("t1"); }), "Item not found: no record has the ID \"t1\"");
  EXPECT_EQ(FailureOf([&] { index["T1"].Items(2); }), "Argument out of range");

  // Remove hands the list over to the caller, so it stays usable after its entry has gone; a
  // second Remove returns an empty pointer.
  std::unique_ptr<TComplexCollection<TXMLElement>::TList> taken = index.Remove("T2");
  ASSERT_TRUE(taken);
  EXPECT_EQ(taken->Count(), 1);
  EXPECT_FALSE(index.Remove("T2"));
  index.ClearAllData();  // "T2" stays in the key list alone; clearing copes with that
  EXPECT_EQ(index.Count(), 0);
  index.ClearAllData();
  index.AddItem("T3", fNodes[2]);
  EXPECT_EQ(index.IndexOf(0)[0], fNodes[2]);
}

TEST_F(KeyedCollections, ManyKeysSurviveGrowthAndRemovals) {
  TSimpleCollection<int> index;
  const int count = 5000;
  for (int i = 0; i < count; ++i) index.AddItem(QString::number(i), i);
  for (int i = 0; i < count; i += 2) {
    ASSERT_TRUE(index.Remove(QString::number(i)));
    index.fKeyList.removeOne(QString::number(i));
  }
  EXPECT_FALSE(index.Remove("0"));
  for (int i = count; i < 2 * count; ++i) index.AddItem(QString::number(i), i);  // grows past the removals
  // The 2500 odd keys are still present, so this replaces their values without moving them: "1"
  // stays first and now gives -1. With the 5000 keys added above, the count is 7500.
  for (int i = 1; i < count; i += 2) index.AddItem(QString::number(i), -i);
  EXPECT_EQ(index.Count(), count / 2 + count);
  EXPECT_EQ(index.fKeyList.size(), index.Count());
  for (int i = 0; i < 2 * count; ++i) {
    const QString key = QString::number(i);
    const bool kept = i >= count || i % 2 == 1;
    ASSERT_EQ(index.ContainsKey(key), kept) << i;
    if (kept) {
      EXPECT_EQ(index.Items(key), i < count ? -i : i);
    }
  }
  long sum = 0;
  int values = 0;
  // Iteration order is not assumed: the number of values and their sum together show that the walk
  // neither skips nor repeats. The sum is -6250000 + 37497500 = 31247500.
  for (int value : index) {
    sum += value;
    ++values;
  }
  EXPECT_EQ(values, index.Count());
  long expected = 0;
  for (int i = 1; i < count; i += 2) expected -= i;
  for (int i = count; i < 2 * count; ++i) expected += i;
  EXPECT_EQ(sum, expected);
  EXPECT_EQ(index.fKeyList.first(), "1");
  EXPECT_EQ(index.IndexOf(0), -1);
}

TEST_F(KeyedCollections, ObjectItemsStayWithTheirOwner) {
  struct THolder { int value; };
  auto holder = std::make_unique<THolder>(THolder{7});
  {
    TSimpleCollection<THolder*> dates;
    dates.AddItem("240305", holder.get());
    EXPECT_EQ(dates["240305"]->value, 7);
    // Past the end, a collection of pointers gives nullptr.
    EXPECT_EQ(dates.IndexOf(1), nullptr);
  }
  // The collection has been destroyed by now, and the object it pointed to must still be alive for
  // its unique_ptr to free.
  EXPECT_EQ(holder->value, 7);
}

// A walk of the key list gives what Items gives under each key, whether the list keeps the order of
// addition, was reordered or holds a copy of a key; a key the map lacks fails as Items does.
TEST_F(KeyedCollections, WalksGiveTheItemUnderEachListedKey) {
  TSimpleCollection<TXMLElement> simple;
  TComplexCollection<TXMLElement> complex;
  for (int i = 0; i < 4; ++i) {
    simple.AddItem(QString::number(i), fNodes[i]);
    // Keys alternate between "0" and "1", so nodes 0 and 2 share one list and nodes 1 and 3 the
    // other.
    complex.AddItem(QString::number(i % 2), fNodes[i]);
  }
  simple.AddItem("1", fNodes[3]);
  EXPECT_TRUE(simple.Remove("2"));
  simple.fKeyList.removeOne("2");
  // Captures simple by reference, so each call walks the key list as it stands then.
  const auto walked = [&] {
    QList<TXMLElement> items;
    simple.ForEachItem([&](const TXMLElement& item) { items << item; });
    return items;
  };
  EXPECT_EQ(walked(), QList<TXMLElement>({fNodes[0], fNodes[3], fNodes[3]}));
  simple.fKeyList = QStringList({"3", QString::fromLatin1("0"), "1"});  // reordered, with keys of their own
  EXPECT_EQ(walked(), QList<TXMLElement>({fNodes[3], fNodes[0], fNodes[3]}));
  simple.fKeyList.append("2");
  EXPECT_EQ(FailureOf(walked), "Item not found");

  QList<int> counts;
  complex.ForEachList([&](const TDestuctableList<TXMLElement>& list) { counts << list.Count(); });
  EXPECT_EQ(counts, QList<int>({2, 2}));
}

}  // namespace
