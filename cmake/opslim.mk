# Make rules that build C files of handlers through opslim, for GNU make.
# Installed as PREFIX/share/opslim/opslim.mk; include it from a Makefile:
#
#   include /usr/local/share/opslim/opslim.mk
#
# Each handler object NAME.o in OPSLIM_OBJECTS (by default one for every
# C file in the directory make runs in) is built from NAME.c by the
# compiler launcher opslim-cc, which compiles it to a listing, filters the
# listing and assembles it, and leaves no object when a step fails, so a
# later make cannot take a cut-off object as up to date. The compiler
# writes NAME.d, the headers that NAME.c includes, so a changed header
# builds the object again; when OPSLIM_CC names a file, a newer opslim-cc
# does too. The object is built again when its command changes, and only
# then: OPSLIM_CC, OPSLIM_FLAGS, CC, CFLAGS, CPPFLAGS or OPSLIM_DEPFLAGS.
# The command is kept in opslim-compile.flags in the directory make runs
# in, rewritten only when it changes, also under make -n and make -q, so
# that they tell what a make would build.
#
# Set the variables before the include (or on the command line, or in the
# environment): each keeps the value it has. OPSLIM_CC is the launcher
# alone; opslim's options go in OPSLIM_FLAGS (--report, for instance),
# which reaches it in its environment. The assembly takes the target
# options of CFLAGS (-m32 gives the assembler --32). A compiler older than
# GCC 3.0 knows no -MP or -MF: give it OPSLIM_DEPFLAGS= and headers go
# untracked. The rules set no default goal: name $(OPSLIM_OBJECTS) in a
# target of your own (examples/Makefile's all, a program's prerequisites).
CC ?= cc
CFLAGS ?= -m32 -O2 -fomit-frame-pointer
OPSLIM_CC ?= opslim-cc
OPSLIM_FLAGS ?=
OPSLIM_DEPFLAGS ?= -MMD -MP -MF $*.d
OPSLIM_OBJECTS ?= $(patsubst %.c,%.o,$(wildcard *.c))
# OPSLIM named the filter before the launcher took its place: a Makefile
# that still sets it is told, rather than left to think it is used.
ifneq ($(filter-out undefined default,$(origin OPSLIM)),)
$(warning OPSLIM is no longer read: OPSLIM_CC names the launcher, opslim-cc)
endif

opslim_goal := $(.DEFAULT_GOAL)
opslim_file = $(if $(findstring /,$(OPSLIM_CC)),$(OPSLIM_CC))
opslim_quote = '$(subst ','"'"',$1)'
# The command, without its files; opslim's options in its environment.
opslim_env = OPSLIM_FLAGS=$(call opslim_quote,$(OPSLIM_FLAGS))
opslim_compile = $(opslim_env) $(OPSLIM_CC) $(CC) $(CFLAGS) $(CPPFLAGS) $(OPSLIM_DEPFLAGS)

$(OPSLIM_OBJECTS): %.o: %.c opslim-compile.flags $(opslim_file)
	$(opslim_compile) -c -o $@ $<

# opslim-compile.flags holds the command, and is written only when it held
# another (or nothing): it is looked at on every run (+: under -n, -q and
# -t too), but is newer than the objects only after a change.
opslim-compile.flags: opslim-force
	+@c=$(call opslim_quote,$(opslim_compile)); [ "$$c" = "$$(cat $@ 2>/dev/null)" ] || printf %s "$$c" >$@
.PHONY: opslim-force
-include $(OPSLIM_OBJECTS:.o=.d)

.DEFAULT_GOAL := $(opslim_goal)
