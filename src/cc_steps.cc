// One source compiled to a listing, filtered and assembled.
#include "cc_steps.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "filter_file.h"
#include "io.h"
#include "temp_file.h"

namespace {

void say(std::string_view what, int err) {
  write_stderr("opslim-cc: " + std::string(what) + ": " + strerror(err) + "\n");
}

int cannot_run_status(int err) {
  return err == ENOENT ? 127 : 126;
}

// Ends the process by sig, as the step that it ended. An abort is the
// filter's, which leaves no core file.
[[noreturn]] void end_by_signal(int sig) {
  temp_remove_all();
  if (sig == SIGABRT) {
    const rlimit no_core = {0, 0};
    (void)setrlimit(RLIMIT_CORE, &no_core);
  }
  signal(sig, SIG_DFL);
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, sig);
  sigprocmask(SIG_UNBLOCK, &set, nullptr);
  raise(sig);
  _exit(128 + sig);
}

// Runs command in a child; yields its wait status.
int run_command(const std::vector<std::string>& command) {
  std::vector<char*> argv;
  for (const std::string& w : command)
    argv.push_back(const_cast<char*>(w.c_str()));
  argv.push_back(nullptr);
  pid_t pid = temp_fork();
  if (pid < 0) {
    say("fork", errno);
    return 1 << 8;
  }
  if (pid == 0) {
    execvp(argv[0], argv.data());
    int err = errno;
    say(argv[0], err);
    _exit(cannot_run_status(err));
  }
  return temp_wait(pid);
}

// Runs opslim's filter on listing into out_fd in a child, which a fatal
// ending may abort; yields its wait status.
int run_filter_step(const temp_file& listing, int out_fd, const std::string& name,
                    const opslim_options& flags) {
  pid_t pid = temp_fork();
  if (pid < 0) {
    say("fork", errno);
    return 1 << 8;
  }
  if (pid == 0) {
    std_out.fd = out_fd;
    filter_job job;
    job.input = listing.temp.c_str();
    job.name = name.c_str();
    job.report = flags.report;
    job.handlers = flags.handlers;
    job.quiet = true;
    exit(filter_file(job));
  }
  return temp_wait(pid);
}

bool succeeded(int status) {
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

struct build {
  temp_file listing;   // what the compiler writes
  temp_file filtered;  // what the filter writes
  temp_file made;      // what the assembler writes
  std::string object;
};

// A step failed with status: nothing of the build is left, not even the
// object of an earlier build, which make would otherwise take as made.
// A step ended by a signal ends the launcher by it.
int failed(build& b, int status) {
  temp_remove(b.listing);
  temp_remove(b.filtered);
  temp_remove(b.made);
  struct stat st;
  if (lstat(b.object.c_str(), &st) == 0 && S_ISREG(st.st_mode))
    unlink(b.object.c_str());
  if (WIFSIGNALED(status))
    end_by_signal(WTERMSIG(status));
  return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

// Closes the temporary's descriptor: the steps write it by its name.
void close_fd(temp_file& t) {
  if (t.fd >= 0)
    close(t.fd);
  t.fd = -1;
}

}  // namespace

int build_object(const compile_line& line, size_t source,
                 const opslim_options& flags) {
  build b;
  b.object = object_name(line, source);
  std::string kept = kept_listing_name(b.object);
  if (!temp_create(b.listing, kept, ".s") || !temp_create(b.filtered, kept, ".s") ||
      !temp_create(b.made, b.object, ".o")) {
    say(b.object, errno);
    return failed(b, 1 << 8);
  }
  close_fd(b.listing);
  close_fd(b.made);
  int st = run_command(listing_command(line, source, b.listing.temp));
  if (!succeeded(st))
    return failed(b, st);
  st = run_filter_step(b.listing, b.filtered.fd, kept, flags);
  close_fd(b.filtered);
  if (WIFSIGNALED(st) && WTERMSIG(st) == SIGABRT) {
    // The fatal message names the listing: it stays for the user to open.
    if (!temp_commit(b.listing))
      say(kept, errno);
    return failed(b, st);
  }
  if (!succeeded(st))
    return failed(b, st);
  st = run_command(assembly_command(line, b.made.temp, b.filtered.temp));
  if (!succeeded(st))
    return failed(b, st);
  if (!temp_commit(b.made)) {
    say(b.object, errno);
    return failed(b, 1 << 8);
  }
  temp_remove(b.filtered);
  if (flags.report) {
    if (!temp_commit(b.listing))
      say(kept, errno);
  } else {
    temp_remove(b.listing);
  }
  return 0;
}

void exec_command(char* const* argv) {
  execvp(argv[0], argv);
  int err = errno;
  say(argv[0], err);
  exit(cannot_run_status(err));
}
