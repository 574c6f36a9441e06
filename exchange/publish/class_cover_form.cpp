/*
 * Builds a request from the current task and the stored ClassCover settings and passes it to a
 * replaceable handler, which is a plain notice until another is set.
 */
#include "exchange/publish/class_cover_form.h"

#include "core/messages.h"
#include "core/project.h"
#include "daily/model/reg_d.h"
#include "ui/frame/header_controls.h"

namespace {

void NotAvailableYet(const TClassCoverRequest&) {
  ShowInfo(QStringLiteral("The ClassCover booking link is not available yet."));
}

// Built on first use, so it is ready even for a call made during static initialisation.
TClassCoverOpener& Opener() {
  static TClassCoverOpener opener = NotAvailableYet;
  return opener;
}

}  // namespace

void SetClassCoverOpener(TClassCoverOpener AOpener) {
  Opener() = AOpener ? std::move(AOpener) : TClassCoverOpener(NotAvailableYet);
}

void ShowClassCoverForm() {
  TClassCoverRequest request;
  request.Task = Project ? Project->GetTaskDO() : NilD;
  const TRegD* reg = RegD();
  request.UserName = reg->fClassCoverUsername;
  request.AccessKey = reg->fClassCoverAccessKey;
  Opener()(request);
}

void InstallClassCoverLink() { HeaderUnitRoutines.ShowClassCoverForm = [] { ShowClassCoverForm(); }; }
