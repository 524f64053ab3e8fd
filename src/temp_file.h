// Files written under a temporary name beside their final one and renamed
// into place when whole, and the removal of every temporary still pending
// however the process ends: at exit, and on a deadly signal (the SIGABRT of
// a fatal ending among them), after the step the process is running, if
// any, has been ended too.
#pragma once

#include <signal.h>
#include <string>
#include <string_view>
#include <sys/types.h>

struct temp_file {
  std::string path;  // the final name
  std::string temp;  // the temporary beside it; empty when none is pending
  int fd = -1;       // open on temp until the commit
  mode_t mode = 0;   // what the final file gets
  int slot = -1;     // its place among the pending temporaries
};

// Creates, exclusively, a temporary in the directory of path, named
// .opslim-XXXXXX and suffix; t stays where it is while the temporary is
// pending, as the signal handler reads its name from it. At the commit it will get the permission bits
// of path when that is a regular file, else those a shell's redirection
// gives a new file (0666 less the umask). False with errno when it cannot
// be made (EISDIR for a path that names a directory).
bool temp_create(temp_file& t, std::string_view path, const char* suffix = "");

// Gives the temporary its mode (and path's owner, where it can), closes it
// and renames it over path, which is replaced even when it is a symbolic
// link. False with errno when any of that fails; the temporary is then
// removed.
bool temp_commit(temp_file& t);

// Closes and removes the temporary, if it is still pending.
void temp_remove(temp_file& t);

// Removes every pending temporary; safe in a signal handler.
void temp_remove_all();

// Forks a child to run a step, as fork does. Until it is waited for
// (temp_wait), a deadly signal is passed on to it and the temporaries go
// only once it has ended, so that it writes no file after them. The child
// has the signals' default handling and no temporaries of its own.
pid_t temp_fork();

// Waits for the child that temp_fork made; yields its wait status.
int temp_wait(pid_t pid);

// The deadly signals, blocked around a change of what is pending.
void temp_block_signals(sigset_t* before);
void temp_restore_signals(const sigset_t* before);
