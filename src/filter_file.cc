// One listing into one output, with the note and the report after it.
#include "filter_file.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "current_layout.h"
#include "fatal.h"
#include "filter.h"
#include "temp_file.h"

namespace {

temp_file output;  // the output file's temporary, when there is one

[[noreturn]] void fail_output(const char* path, int err) {
  write_error(path, err);
  exit(1);
}

// Opens the output file, before anything is read.
void output_open(const char* path) {
  struct stat st;
  if (stat(path, &st) == 0 && !S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode)) {
    // Renaming over /dev/null or a named pipe would replace it.
    int fd = open(path, O_WRONLY | O_CREAT | O_TRUNC, 0666);
    if (fd < 0)
      fail_output(path, errno);
    std_out.fd = fd;
    return;
  }
  if (!temp_create(output, path))
    fail_output(path, errno);
  std_out.fd = output.fd;
}

// The tables for the handler prefix: for the default those made while
// compiling, for which the block loop is made; another's made here.
const line_kinds& kinds_for(const char* prefix) {
  if (!prefix || prefix == HANDLER_PREFIX)
    return HANDLER_KINDS;
  static line_kinds made;
  made = make_line_kinds(prefix);
  if (made.error)  // parse_options refuses such a prefix
    die("opslim: invalid handler prefix\n");
  return made;
}

}  // namespace

int filter_file(const filter_job& job) {
  input_reader in;
  listing_report rep;
  // The input as the messages name it, and as compilers name it in the
  // report's FILE:LINE: form.
  const char* file = job.name ? job.name : job.input ? job.input : "<stdin>";
  const line_kinds& kinds = kinds_for(job.handlers);
  if (job.input) {
    int fd = open(job.input, O_RDONLY);
    if (fd < 0)
      fail_read(file, errno);
    reader_open(in, fd, file);
  } else {
    reader_open(in, 0, "standard input");
  }
  if (job.output && strcmp(job.output, "-") != 0)
    output_open(job.output);
  filter_summary seen =
      run_filter(in, std_out, job.report ? &rep : nullptr, file, kinds);
  reader_close(in);
  if (job.input)
    close(in.fd);
  // The listing goes out first, then what is said about it.
  int status = output_close();
  if (!seen.any_block && seen.current_layout && (job.report || !job.quiet))
    write_stderr(current_layout_note(file, kinds));
  if (job.report && (rep.handlers > 0 || !job.quiet)) {
    append_totals(rep);
    write_stderr(out_text(rep.text));
  }
  return status;
}

int output_close() {
  out_flush(std_out);
  if (output.slot >= 0) {
    if (!temp_commit(output))
      fail_output(output.path.c_str(), errno);
    return 0;
  }
  // A write refused only when the output is closed still counts as an
  // error.
  if (close(std_out.fd) != 0 && errno != EBADF)
    fail_write(errno);
  return 0;
}
