// Temporaries beside their final files, and their removal on any ending.
#include "temp_file.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int SLOTS = 8;  // more than a run ever has pending at once

// Written only with the deadly signals blocked, read by their handler.
const char* volatile pending[SLOTS];
volatile pid_t running = 0;
bool guarded = false;

constexpr int DEADLY[] = {SIGHUP, SIGINT, SIGQUIT, SIGPIPE, SIGTERM,
                          SIGALRM, SIGXCPU, SIGXFSZ, SIGABRT};

extern "C" void on_deadly_signal(int sig) {
  int saved = errno;
  pid_t child = running;
  if (child > 0) {
    kill(child, sig);
    while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
    }
  }
  temp_remove_all();
  errno = saved;
  // The handler was reset on entry: the signal now ends the process as it
  // would have without one.
  raise(sig);
}

extern "C" void remove_at_exit() {
  temp_remove_all();
}

// Once, at the first temporary: the handlers, except for a signal the
// process was started ignoring, which it goes on ignoring.
void guard() {
  if (guarded)
    return;
  guarded = true;
  atexit(remove_at_exit);
  for (int sig : DEADLY) {
    struct sigaction old;
    if (sigaction(sig, nullptr, &old) == 0 && old.sa_handler == SIG_IGN)
      continue;
    struct sigaction sa = {};
    sa.sa_handler = on_deadly_signal;
    sigfillset(&sa.sa_mask);
    sa.sa_flags = SA_RESETHAND | SA_NODEFER;
    sigaction(sig, &sa, nullptr);
  }
}

mode_t new_file_mode() {
  mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

// Where the temporary goes: the directory part of path, or ".".
std::string directory_of(std::string_view path) {
  size_t slash = path.rfind('/');
  if (slash == path.npos)
    return ".";
  return std::string(path.substr(0, slash == 0 ? 1 : slash));
}

}  // namespace

void temp_block_signals(sigset_t* before) {
  sigset_t set;
  sigemptyset(&set);
  for (int sig : DEADLY)
    sigaddset(&set, sig);
  sigprocmask(SIG_BLOCK, &set, before);
}

void temp_restore_signals(const sigset_t* before) {
  sigprocmask(SIG_SETMASK, before, nullptr);
}

bool temp_create(temp_file& t, std::string_view path, const char* suffix) {
  struct stat st;
  if (path.empty()) {
    errno = ENOENT;
    return false;
  }
  if (stat(std::string(path).c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
    errno = EISDIR;
    return false;
  }
  guard();
  t.path = path;
  t.mode = new_file_mode();
  struct stat own;
  bool existing = lstat(t.path.c_str(), &own) == 0 && S_ISREG(own.st_mode);
  if (existing)
    t.mode = own.st_mode & 0777;
  std::string name = directory_of(path) + "/.opslim-XXXXXX" + suffix;
  sigset_t before;
  temp_block_signals(&before);
  int slot = 0;
  while (slot < SLOTS && pending[slot])
    slot++;
  int fd = slot < SLOTS
               ? mkostemps(name.data(), static_cast<int>(std::string_view(suffix).size()),
                           O_CLOEXEC)
               : (errno = EMFILE, -1);
  int err = errno;
  if (fd >= 0) {
    t.temp = name;
    t.fd = fd;
    t.slot = slot;
    pending[slot] = t.temp.c_str();
  }
  temp_restore_signals(&before);
  if (fd < 0) {
    errno = err;
    return false;
  }
  struct stat made;
  if (existing && fstat(fd, &made) == 0 &&
      (made.st_uid != own.st_uid || made.st_gid != own.st_gid)) {
    // Replacing another's file: keep its owner and group where that is
    // allowed; where its group cannot be kept, its group's bits would
    // apply to another group, so they go.
    if (fchown(fd, own.st_uid, own.st_gid) != 0)
      (void)!fchown(fd, static_cast<uid_t>(-1), own.st_gid);
    if (fstat(fd, &made) == 0 && made.st_gid != own.st_gid)
      t.mode &= ~static_cast<mode_t>(S_IRWXG);
  }
  return true;
}

bool temp_commit(temp_file& t) {
  // Another process may have written the file by its name, and replaced
  // it: then the mode is set by the name.
  bool ok = (t.fd >= 0 ? fchmod(t.fd, t.mode) : chmod(t.temp.c_str(), t.mode)) == 0;
  int err = errno;
  if (t.fd >= 0 && close(t.fd) != 0 && ok) {
    ok = false;
    err = errno;
  }
  t.fd = -1;
  sigset_t before;
  temp_block_signals(&before);
  if (ok && rename(t.temp.c_str(), t.path.c_str()) != 0) {
    ok = false;
    err = errno;
  }
  if (ok) {
    pending[t.slot] = nullptr;
    t.temp.clear();
    t.slot = -1;
  }
  temp_restore_signals(&before);
  if (!ok) {
    temp_remove(t);
    errno = err;
  }
  return ok;
}

void temp_remove(temp_file& t) {
  if (t.fd >= 0)
    close(t.fd);
  t.fd = -1;
  if (t.slot < 0)
    return;
  sigset_t before;
  temp_block_signals(&before);
  unlink(t.temp.c_str());
  pending[t.slot] = nullptr;
  temp_restore_signals(&before);
  t.temp.clear();
  t.slot = -1;
}

void temp_remove_all() {
  for (int i = 0; i < SLOTS; i++) {
    const char* p = pending[i];
    if (p) {
      unlink(p);
      pending[i] = nullptr;
    }
  }
}

pid_t temp_fork() {
  guard();
  sigset_t before;
  temp_block_signals(&before);
  pid_t pid = fork();
  if (pid == 0) {
    // The parent's temporaries are the parent's to remove.
    for (int i = 0; i < SLOTS; i++)
      pending[i] = nullptr;
    running = 0;
    for (int sig : DEADLY) {
      struct sigaction old;
      if (sigaction(sig, nullptr, &old) == 0 && old.sa_handler == on_deadly_signal)
        signal(sig, SIG_DFL);
    }
  } else if (pid > 0) {
    running = pid;
  }
  temp_restore_signals(&before);
  return pid;
}

int temp_wait(pid_t pid) {
  int status = 0;
  while (waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) {
      // Not to be: the child is this process's own. Taken as a failure to
      // run it, status 127.
      status = 127 << 8;
      break;
    }
  }
  running = 0;
  return status;
}
