/*
 * Gives each test a folder of its own below one temporary root and points the settings store,
 * Documents and AppData into it. A GoogleTest listener does this before the test body and empties
 * the shared script at both ends, so no answer carries over to the next test.
 */
#include "testing/test_environment.h"

#include <QDir>
#include <QTemporaryDir>
#include <QUuid>
#include <gtest/gtest.h>

#include "platform/modal_service.h"
#include "platform/registry.h"
#include "platform/special_folders.h"
#include "testing/scripted_responder.h"

namespace {

QTemporaryDir& Root() {
  static QTemporaryDir root(QDir::tempPath() + "/kestrane-tests-XXXXXX");
  return root;
}

TScriptedResponder gResponder;

// Every test starts with an empty settings store, empty user folders and an empty script.
class TPerTestListener : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override {
    const QString folder = TestEnvironment::NewTempFolder();
    TRegistry::SetStoreFolder(folder + "/settings");
    QDir().mkpath(folder + "/Documents");
    QDir().mkpath(folder + "/AppData");
    Platform::OverrideSpecialFolder(Platform::TSpecialFolder::Documents, folder + "/Documents");
    Platform::OverrideSpecialFolder(Platform::TSpecialFolder::AppData, folder + "/AppData");
    gResponder.Reset();
    ModalService::SetResponder(&gResponder);
  }
  void OnTestEnd(const testing::TestInfo& info) override {
    // A failed test may have stopped before its dialogs opened, so leftover answers count only
    // when nothing else failed.
    if (!info.result()->Failed() && gResponder.PendingAnswers() > 0)
      ADD_FAILURE() << gResponder.PendingAnswers() << " scripted dialog answer(s) were never asked for";
    gResponder.Reset();
  }
};

}  // namespace

TScriptedResponder& Responder() { return gResponder; }

namespace TestEnvironment {

QString TempRoot() { return Root().path(); }

QString NewTempFolder() {
  const QString path = Root().path() + '/' + QUuid::createUuid().toString(QUuid::Id128);
  QDir().mkpath(path);
  return path;
}

// GoogleTest owns the listener and deletes it. End events reach listeners in reverse order, so a
// failure added in OnTestEnd comes before the default printer reports the result.
void InstallListener() { testing::UnitTest::GetInstance()->listeners().Append(new TPerTestListener); }

}  // namespace TestEnvironment
