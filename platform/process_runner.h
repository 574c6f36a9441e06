#pragma once
#include <QString>
#include <QStringList>
#include <functional>

namespace Platform {

struct TProcessOutcome {
  bool started = false;   // false: the program could not be started (missing, not executable)
  int exitCode = -1;
  QString error;          // why it did not start or did not end normally
};

// Runs a program with its arguments and waits, without time limit, for it to end. Its output is read
// and discarded so that it never blocks on a full pipe.
TProcessOutcome RunProgramAndWait(const QString& program, const QStringList& arguments);

// Runs a program and waits, without time limit, for it to end, handing its standard and error output
// (merged) to AChunk as it comes, in reads of at most AChunkSize bytes. Standard input stays this
// process's. Blocks the calling thread: call it on a worker thread when a window must stay live.
TProcessOutcome RunProgramStreaming(const QString& program, const QStringList& arguments,
                                    const std::function<void(const QByteArray& chunk)>& AChunk,
                                    int AChunkSize = 255);

// Starts a program and returns at once; false when it cannot be started.
bool StartProgramDetached(const QString& program, const QStringList& arguments);

// Opens a document or a URL with the program the desktop associates with it.
bool OpenWithAssociatedProgram(const QString& pathOrUrl);
// Tests answer in place of the desktop; an empty hook restores it.
void SetOpenDocumentHook(std::function<bool(const QString& pathOrUrl)> hook);

}  // namespace Platform
