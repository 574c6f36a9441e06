#pragma once
// Runs a piece of a test against a nearly full disk: a forked child gets a mount namespace of its own with a
// small tmpfs, runs the work on a folder there and hands back the work's text. Needs the right to mount
// (root, or user namespaces); without it the answer is false and the test should skip.
#include <QByteArray>
#include <QString>
#include <functional>

#ifdef Q_OS_LINUX
#include <sched.h>
#include <stdlib.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace SmallDisk {

inline bool Run(qint64 size, const std::function<QString(const QString& folder)>& work, QString& answer) {
#ifdef Q_OS_LINUX
  int fds[2];
  if (pipe(fds) != 0) return false;
  const pid_t child = fork();
  if (child < 0) return false;
  if (child == 0) {
    close(fds[0]);
    char folder[] = "/tmp/small-disk-XXXXXX";
    if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        !mkdtemp(folder))
      _exit(77);
    const QByteArray options = "size=" + QByteArray::number(size);
    if (mount("tmpfs", folder, "tmpfs", 0, options.constData()) != 0) _exit(77);
    const QByteArray text = work(QString::fromLocal8Bit(folder)).toUtf8();
    qsizetype written = 0;
    while (written < text.size()) {
      const ssize_t n = write(fds[1], text.constData() + written, size_t(text.size() - written));
      if (n <= 0) break;
      written += n;
    }
    umount(folder);
    rmdir(folder);
    _exit(0);
  }
  close(fds[1]);
  QByteArray text;
  char buffer[4096];
  for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;) text.append(buffer, n);
  close(fds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return false;
  answer = QString::fromUtf8(text);
  return true;
#else
  (void)size;
  (void)work;
  (void)answer;
  return false;
#endif
}

}  // namespace SmallDisk
