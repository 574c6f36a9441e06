#include "core/secret_settings.h"

#include <gtest/gtest.h>

#include "core/reg_core.h"
#include "core/system_services.h"
#include "platform/registry.h"
#include "platform/secret_store.h"

namespace {

const char* const kKey = "\\Software\\Marlowick\\Kestrane\\Settings";

// A store that takes nothing: the secret service is not there.
class TRefusingSecretStore : public SecretStore::TBackend {
public:
  TRefusingSecretStore() { SecretStore::SetBackend(this); }
  ~TRefusingSecretStore() override { SecretStore::SetBackend(nullptr); }
  bool Read(const QString&, QString&) override { return false; }
  bool Write(const QString&, const QString&) override { return false; }
  bool Remove(const QString&) override { return false; }
};

class SecretSettings : public testing::Test {
protected:
  void SetUp() override { ASSERT_TRUE(reg.OpenKey(kKey, true)); }
  void TearDown() override {
    for (const QString& name : reg.GetValueNames()) reg.DeleteValue(name);
  }
  QString Stored(const QString& name) {
    QString value;
    return UnprotectString(SecretName(name), value) ? value : QStringLiteral("(none)");
  }
  TRegistry reg;
};

// A value written into the settings after a secret was stored is the newest: it wins, moves into the
// store and leaves no plain copy; the next close keeps it.
TEST_F(SecretSettings, AValueInTheSettingsReplacesTheStoredOneAndLeavesNoPlainCopy) {
  TMemorySecretStore secrets;
  struct Case {
    const char* name;
    QString written;
    QString read;
  };
  const Case cases[] = {
      {"SMTP Password", "new-pw", "new-pw"},
      {"ZOR Password", EnDeCrypt("zor-new"), "zor-new"},  // scrambled by an earlier version
      {"LISS Password", "", "dflt"},                       // emptied by hand: no password any more
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(ProtectString(SecretName(c.name), "old-pw"));
    reg.WriteString(c.name, c.written);
    const QString value = ReadSecret(reg, c.name, "dflt");
    EXPECT_EQ(value, c.read);
    EXPECT_FALSE(reg.ValueExists(c.name));
    EXPECT_EQ(Stored(c.name), c.read == "dflt" ? QStringLiteral("(none)") : c.read);
    WriteSecret(reg, c.name, c.read == "dflt" ? QString() : value);  // the close
    EXPECT_EQ(ReadSecret(reg, c.name, "dflt"), c.read);
  }
  // Without a value in the settings the stored one is read.
  ASSERT_TRUE(ProtectString(SecretName("SMTP Password"), "kept"));
  EXPECT_EQ(ReadSecret(reg, "SMTP Password"), "kept");
}

// Where the secret store takes nothing, the value written by hand is still used and is not deleted,
// neither at the start nor at the close.
TEST_F(SecretSettings, APlainValueStaysWhileNoStoreTakesIt) {
  TRefusingSecretStore secrets;
  reg.WriteString("SMTP Password", "by-hand");
  EXPECT_EQ(ReadSecret(reg, "SMTP Password"), "by-hand");
  EXPECT_TRUE(reg.ValueExists("SMTP Password"));
  WriteSecret(reg, "SMTP Password", "by-hand");
  EXPECT_EQ(reg.ReadString("SMTP Password"), "by-hand");
}

}  // namespace
