#!/bin/sh
# A stand-in for an old compiler, for the launcher's tests and the
# dispatcher's: for -S, the compiler $REAL_CC writes the listing, which is
# then put into the old layout that opslim rewrites: .globl at the start
# of the line, .LfeN: as the end label. The .cfi_ directives and the
# .LFBN: labels go, as the old compiler wrote neither: the unwind tables
# would describe saves that are no longer there, and the label would
# stand between a handler's label and its first save. Anything else goes
# to $REAL_CC as it is. Each run is logged to $CC_LOG when it is set.
# For the failure cases, STANDIN=cut writes a listing that ends inside a
# handler, STANDIN=bogus one that does not assemble, and STANDIN=sleep
# waits in place of the compile.
[ -n "$CC_LOG" ] && echo "$*" >>"$CC_LOG"
case " $* " in *" -S "*) ;; *) exec "$REAL_CC" "$@" ;; esac
[ "$STANDIN" = sleep ] && exec sleep 30
out=
for a; do [ "$prev" = -o ] && out=$a; prev=$a; done
"$REAL_CC" "$@" || exit
case $STANDIN in
  cut) printf '\t.text\n.globl op_1\nop_1:\n\tpushl %%ebx\n' >"$out"; exit ;;
  bogus) printf '\tbogus %%eax\n' >"$out"; exit ;;
esac
sed -e 's/^[[:space:]]*\.globl[[:space:]]\{1,\}\(op_\)/.globl \1/' \
    -e 's/^\.LFE\([0-9][0-9]*\):/.Lfe\1:/' \
    -e '/^\.LFB[0-9][0-9]*:/d' -e '/^[[:space:]]*\.cfi_/d' "$out" >"$out.old" &&
  mv "$out.old" "$out"
