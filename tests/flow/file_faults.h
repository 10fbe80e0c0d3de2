// Files in tests: read back whole, and written under a file-size limit, which makes writes fail
// part way as a full disk does.
#pragma once

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QByteArray>
#include <QFile>
#include <functional>

namespace cw {

inline QByteArray Contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Runs work in a child process whose files cannot grow past maxBytes. Succeeds when the child
// ends normally (no signal killed it) and work returned true.
inline ::testing::AssertionResult WithFileSizeLimit(rlim_t maxBytes,
                                                    const std::function<bool()>& work) {
  const pid_t child = fork();
  if (child == 0) {
    const rlimit limit{maxBytes, maxBytes};
    setrlimit(RLIMIT_FSIZE, &limit);
    _exit(work() ? 0 : 1);
  }
  int status = 0;
  if (waitpid(child, &status, 0) != child) return ::testing::AssertionFailure() << "no child";
  if (!WIFEXITED(status))
    return ::testing::AssertionFailure() << "killed by signal " << WTERMSIG(status);
  if (WEXITSTATUS(status) != 0) return ::testing::AssertionFailure() << "the work returned false";
  return ::testing::AssertionSuccess();
}

}  // namespace cw
