# Make rules that build C files of handlers through opslim, for GNU make.
# Installed as PREFIX/share/opslim/opslim.mk; include it from a Makefile:
#
#   include /usr/local/share/opslim/opslim.mk
#
# Each handler object NAME.o in OPSLIM_OBJECTS (by default one for every
# C file in the directory make runs in) is built from NAME.c: compiled to
# the listing NAME.raw.s, filtered by opslim into NAME.opt.s, assembled.
# The steps are separate rules rather than one pipe, so a failing compiler
# or an opslim abort stops the build instead of handing the assembler a
# cut-off listing, and the file that a failed step was writing is deleted
# (.DELETE_ON_ERROR, for the whole Makefile), so a later make cannot take
# it as up to date. The compiler writes NAME.d, the headers that NAME.c
# includes, so a changed header builds the object again; when OPSLIM names
# a file, a newer opslim does too. A step runs again when its command
# changes, and only then: the compile's CC, CFLAGS, CPPFLAGS or
# OPSLIM_DEPFLAGS, the filter's OPSLIM or OPSLIM_FLAGS, the assembly's AS
# or ASFLAGS. Each command is kept in a file in the directory make runs in
# (opslim-compile.flags, opslim-filter.flags, opslim-assemble.flags),
# rewritten only when it changes, also under make -n and make -q, so that
# they tell what a make would build.
#
# Set the variables before the include (or on the command line, or in the
# environment): each keeps the value it has. OPSLIM is the program alone;
# its options go in OPSLIM_FLAGS (--report, for instance). A compiler older than GCC 3.0
# knows no -MP or -MF: give it OPSLIM_DEPFLAGS= and headers go untracked.
# The rules set no default goal: name $(OPSLIM_OBJECTS) in a target of
# your own (examples/Makefile's all, a program's prerequisites).
CC ?= cc
CFLAGS ?= -m32 -O2 -fomit-frame-pointer
AS ?= as
ASFLAGS ?= --32
OPSLIM ?= opslim
OPSLIM_FLAGS ?=
OPSLIM_DEPFLAGS ?= -MMD -MP -MF $*.d
OPSLIM_OBJECTS ?= $(patsubst %.c,%.o,$(wildcard *.c))

opslim_goal := $(.DEFAULT_GOAL)
opslim_file = $(if $(findstring /,$(OPSLIM)),$(OPSLIM))
# The command of each step, without its files.
opslim_compile = $(CC) $(CFLAGS) $(CPPFLAGS) $(OPSLIM_DEPFLAGS)
opslim_filter = $(OPSLIM) $(OPSLIM_FLAGS)
opslim_assemble = $(AS) $(ASFLAGS)

.DELETE_ON_ERROR:
$(OPSLIM_OBJECTS:.o=.raw.s): %.raw.s: %.c opslim-compile.flags
	$(opslim_compile) -S -o $@ $<
$(OPSLIM_OBJECTS:.o=.opt.s): %.opt.s: %.raw.s opslim-filter.flags $(opslim_file)
	$(opslim_filter) $< >$@
$(OPSLIM_OBJECTS): %.o: %.opt.s opslim-assemble.flags
	$(opslim_assemble) -o $@ $<

# opslim-STEP.flags holds the command opslim_STEP, and is written only when
# it held another (or nothing): it is looked at on every run (+: under -n,
# -q and -t too), but is newer than what was built from it only after a
# change.
opslim_quote = '$(subst ','"'"',$1)'
opslim-compile.flags opslim-filter.flags opslim-assemble.flags: opslim-%.flags: opslim-force
	+@c=$(call opslim_quote,$(opslim_$*)); [ "$$c" = "$$(cat $@ 2>/dev/null)" ] || printf %s "$$c" >$@
.PHONY: opslim-force
-include $(OPSLIM_OBJECTS:.o=.d)

.DEFAULT_GOAL := $(opslim_goal)
