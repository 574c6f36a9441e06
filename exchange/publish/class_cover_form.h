#pragma once
// The ClassCover link of the emergency teacher availability task: the outside relief-teacher booking
// service's log-in window, opened with the stored ClassCover user settings.
#include <QString>
#include <functional>

#include "core/task_names.h"

// What opening the log-in window is given.
struct TClassCoverRequest {
  TTaskDO Task = NilD;  // the daily task while it opens
  QString UserName;
  QString AccessKey;
};

// Where a request goes. Until the booking link is built the program's own says that it is not available
// yet; tests record the request instead.
using TClassCoverOpener = std::function<void(const TClassCoverRequest&)>;
void SetClassCoverOpener(TClassCoverOpener AOpener);  // an empty one restores the program's own

// Opens the log-in window with the stored user name and access key.
void ShowClassCoverForm();

// Binds the header's "Open ClassCover" label to ShowClassCoverForm.
void InstallClassCoverLink();
