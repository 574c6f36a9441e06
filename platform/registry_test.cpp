/*
 * Checks the settings store through its public methods, mostly by writing with one TRegistry and
 * reading with another, so that the values have to pass through the saved file. Each case works on
 * the file StoreFileName gives, and the keys it writes remain there unless it deletes them. File
 * status calls show when a save took place and who may read the result.
 */
#include "platform/registry.h"

#include <QFile>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

const QString kSettingsKey = "\\Software\\Marlowick\\Kestrane\\Settings";

TEST(Registry, AwkwardNamesAndValuesSurviveARestartOfTheStore) {
  // The two halves of U+1D11E, each alone, which UTF-8 cannot carry; they must take the byte form.
  const QString loneHigh = QString(QChar(0xD834));
  const QString loneLow = QString(QChar(0xDD1E)) + "tail";
  // The names cover blanks at either end, separators, percent signs and text that already looks
  // like an escape. "@ByteArray(...)" is how QSettings itself marks bytes in an INI file, so here
  // it must come back as plain text.
  const QList<QPair<QString, QString>> cases = {
      {"TD Compress Teacher On/OFF", "1"},
      {"TD Show Display Fields ", "a b c "},
      {"Back\\Slash", "C:\\Data\\School.tdf9"},
      {" Leading blank", "  padded  "},
      {"100% done", "50%"},
      {"Per cent %2F kept", "%41"},
      {"Ünïcödé 名前", QString::fromUtf8("Zoë \xF0\x9D\x84\x9E clef")},
      {"Lone high", loneHigh},
      {"Lone low", loneLow},
      {"Control", QString("line1\nline2\ttab") + QChar(0x01)},
      {"At sign", "@ByteArray(not really)"},
      {"Empty", ""},
  };
  {
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKey(kSettingsKey, true));
    for (const auto& [name, value] : cases) reg.WriteString(name, value);
    reg.CloseKey();
  }
  // The first object is gone by now, so its changes have been flushed.
  TRegistry reg;
  ASSERT_TRUE(reg.OpenKey(kSettingsKey, false));
  for (const auto& [name, value] : cases) {
    EXPECT_TRUE(reg.ValueExists(name)) << name.toStdString();
    EXPECT_EQ(reg.ReadString(name), value) << name.toStdString();
  }
  // Both lists are sorted because the store need not return names in the order written. Equality
  // also shows that the marker of the created key is not listed.
  QStringList names = reg.GetValueNames();
  QStringList expected;
  for (const auto& entry : cases) expected << entry.first;
  names.sort();
  expected.sort();
  EXPECT_EQ(names, expected);
}

TEST(Registry, KeysAreCreatedOnlyWhenAskedAndCanBeDeleted) {
  TRegistry reg;
  // Needs a store that does not hold this key yet; a refused open must not create it either.
  EXPECT_FALSE(reg.OpenKey("\\Software\\Marlowick\\Kestrane\\MRUFiles", false));
  EXPECT_FALSE(reg.KeyExists("\\Software\\Marlowick\\Kestrane\\MRUFiles"));
  ASSERT_TRUE(reg.OpenKey("\\Software\\Marlowick\\Kestrane\\MRUFiles", true));
  // The key exists but seems empty, as its marker is hidden.
  EXPECT_TRUE(reg.GetValueNames().isEmpty());
  reg.WriteString("File1", "a.tdf9");
  reg.CloseKey();
  EXPECT_TRUE(reg.KeyExists("\\Software\\Marlowick\\Kestrane\\MRUFiles"));

  ASSERT_TRUE(reg.OpenKey("\\Software\\Marlowick\\Kestrane", false));
  EXPECT_TRUE(reg.GetKeyNames().contains("MRUFiles"));
  // A relative key below the open one.
  ASSERT_TRUE(reg.OpenKey("MRUFiles", false));
  EXPECT_EQ(reg.ReadString("File1"), "a.tdf9");
  EXPECT_TRUE(reg.DeleteValue("File1"));
  EXPECT_FALSE(reg.DeleteValue("File1"));
  reg.CloseKey();
  // Its only value is already deleted; the key is still there to delete because of the marker.
  EXPECT_TRUE(reg.DeleteKey("\\Software\\Marlowick\\Kestrane\\MRUFiles"));
  EXPECT_FALSE(reg.KeyExists("\\Software\\Marlowick\\Kestrane\\MRUFiles"));
}

// Settings written again as they stand, as every redraw of a list does, leave the store's file as it was;
// a changed one saves it anew.
TEST(Registry, ValuesWrittenAgainUnchangedLeaveTheStoreUntouched) {
  // Inode and modification time in nanoseconds: a save that replaces the file changes the first,
  // one that writes in place the second.
  const auto storeFile = [] {
    struct stat info {};
    EXPECT_EQ(::stat(QFile::encodeName(TRegistry::StoreFileName()).constData(), &info), 0);
    return std::pair(info.st_ino, info.st_mtim.tv_nsec + info.st_mtim.tv_sec * 1000000000LL);
  };
  const auto write = [](const QString& value) {
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKey(kSettingsKey, true));
    reg.WriteString("Lines", value);
    // The unpaired surrogate at the end has this value stored as bytes, so the unchanged check is
    // tried on both stored forms.
    reg.WriteString("Wide", QString::fromUtf8("Zoë \xF0\x9D\x84\x9E") + QChar(0xD834));
    reg.CloseKey();
  };
  write("12");
  const auto saved = storeFile();
  write("12");
  EXPECT_EQ(storeFile(), saved);
  write("13");
  EXPECT_NE(storeFile(), saved);
  {
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKey(kSettingsKey, false));
    EXPECT_EQ(reg.ReadString("Lines"), "13");
  }

  // A key written anew with what it holds is left alone too; one written with less loses the rest.
  const QString formats = kSettingsKey + "\\Formats";
  const QList<QPair<QString, QString>> both{{"Teachers", "01000"}, {"Rooms", "00200"}};
  // The temporary object ends with the statement, and its destructor saves the key.
  ASSERT_TRUE(TRegistry().WriteKeyAnew(formats, both));
  {
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKey(formats + "\\Old", true));
    reg.WriteString("Stale", "1");
  }
  // This call removes the subkey Old and so does change the file; only then is the state taken
  // that the next, identical call must keep.
  ASSERT_TRUE(TRegistry().WriteKeyAnew(formats, both));
  const auto anew = storeFile();
  ASSERT_TRUE(TRegistry().WriteKeyAnew(formats, both));
  EXPECT_EQ(storeFile(), anew);
  // Rooms is no longer listed and must go, while Teachers stays as it was.
  ASSERT_TRUE(TRegistry().WriteKeyAnew(formats, {both.first()}));
  TRegistry reg;
  ASSERT_TRUE(reg.OpenKey(formats, false));
  EXPECT_EQ(reg.GetValueNames(), QStringList{"Teachers"});
  EXPECT_TRUE(reg.GetKeyNames().isEmpty());
  EXPECT_EQ(reg.ReadString("Teachers"), "01000");
}

TEST(Registry, TypedValuesFallBackToTheirDefaults) {
  TRegistry reg;
  ASSERT_TRUE(reg.OpenKey(kSettingsKey, true));
  // The defaults differ from 0 and false, so a fallback cannot be mistaken for an empty reading.
  EXPECT_EQ(reg.ReadInteger("Missing", 42), 42);
  EXPECT_TRUE(reg.ReadBool("Missing", true));
  EXPECT_EQ(reg.ReadString("Missing"), QString());
  reg.WriteString("Not a number", "abc");
  EXPECT_EQ(reg.ReadInteger("Not a number", 7), 7);
  reg.WriteInteger("Count", -12);
  EXPECT_EQ(reg.ReadInteger("Count"), -12);
  reg.WriteBool("Flag", false);
  // The default is the opposite of the stored value, which shows that the stored one was read.
  EXPECT_FALSE(reg.ReadBool("Flag", true));
}

TEST(Registry, StoreFileIsUserOnly) {
  { TRegistry reg; reg.OpenKey(kSettingsKey, true); reg.WriteString("x", "y"); }
  // The object in the block above has been destroyed, so these are the permissions after a save,
  // not just after creation.
  const QFileDevice::Permissions permissions = QFile::permissions(TRegistry::StoreFileName());
  EXPECT_TRUE(permissions & QFileDevice::ReadOwner);
  EXPECT_FALSE(permissions & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteOther));
}

TEST(Registry, NameEncodingRoundTrips) {
  // The last name is a lone low surrogate, stored as "%uDC00". No encoded name may contain a slash
  // of either kind, or it would split into several keys.
  for (const QString& name : {QString("plain"), QString("a/b\\c%d"), QString(" x "), QString(QChar(0xDC00))}) {
    EXPECT_EQ(TRegistry::DecodeName(TRegistry::EncodeName(name)), name);
    EXPECT_FALSE(TRegistry::EncodeName(name).contains('/'));
    EXPECT_FALSE(TRegistry::EncodeName(name).contains('\\'));
  }
  // A blank inside a name is left alone; only those at the ends are escaped.
  EXPECT_EQ(TRegistry::EncodeName("plain name"), "plain name");
}

}  // namespace
