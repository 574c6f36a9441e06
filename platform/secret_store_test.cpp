/*
 * Checks the secret functions against the two stores that need no keychain: the user-only file,
 * through a full round of storing, reading and removing, and the in-memory store, which takes over
 * by being constructed.
 */
#include <QFileInfo>
#include <gtest/gtest.h>

#include "platform/secret_store.h"

namespace {

// Without a session bus no keychain is asked: secrets go to the user-only file beside the settings.
TEST(SecretStore, UserOnlyFileWhereNoKeychainRuns) {
  if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) GTEST_SKIP() << "a session bus is present";
  QString value;
  EXPECT_FALSE(UnprotectString("Settings/LISS Password", value));
  // The value holds the characters that would break a plain name=value line: the separator, a line
  // break, a space and the percent sign of the encoding itself.
  ASSERT_TRUE(ProtectString("Settings/LISS Password", "p=w\nd %1"));
  ASSERT_TRUE(ProtectString("Settings/ZOR Password", "second"));
  const QString file = SecretStore::FallbackFileName();
  EXPECT_EQ(QFileInfo(file).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup |
                                              QFileDevice::WriteOther | QFileDevice::ReadOwner | QFileDevice::WriteOwner),
            QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  EXPECT_TRUE(UnprotectString("Settings/LISS Password", value));
  EXPECT_EQ(value, "p=w\nd %1");
  ASSERT_TRUE(ProtectString("Settings/LISS Password", ""));  // an empty value removes the secret
  EXPECT_FALSE(UnprotectString("Settings/LISS Password", value));
  // Removing one secret rewrites the whole file, so the other must come through it unchanged.
  EXPECT_TRUE(UnprotectString("Settings/ZOR Password", value));
  EXPECT_EQ(value, "second");
}

TEST(SecretStore, AnInstalledStoreTakesOver) {
  // Its constructor installs it and its destructor restores the default, so it must stay in scope
  // while secrets are used.
  TMemorySecretStore store;
  ASSERT_TRUE(ProtectString("a", "1"));
  EXPECT_EQ(store.Count(), 1);
  QString value;
  EXPECT_TRUE(UnprotectString("a", value));
  EXPECT_EQ(value, "1");
}

}  // namespace
