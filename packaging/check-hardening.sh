#!/usr/bin/env bash
# Checks the packaged program with hardening-check (devscripts): every
# protection it knows must be found. Three answers are let through, each only
# where its cause is shown here:
# - "Stack clash protection: unknown": hardening-check sees the protection
#   only as the probes of a stack frame larger than a page, and a program
#   without such a frame has none to see. Let through where every file the
#   build log compiles has -fstack-clash-protection.
# - "Control flow integrity: no" (x86): the linker marks a program only when
#   every object it links is marked, the C library's start files included.
#   Let through where the linker, asked to report it, names those start files
#   (and nothing else) as unmarked in an empty program compiled with
#   -fcf-protection, as on Debian 12 and 13, and where every file the build log
#   compiles has -fcf-protection.
# - "Branch Protection: no": Arm's; let through where the compiler does not
#   know it.
#   check-hardening.sh <package.deb> <build.log>
set -uo pipefail
deb=$1
log=$2
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
dpkg-deb -x "$deb" "$tree" || exit 1
exe=$tree/usr/bin/magazin

report=$(hardening-check "$exe" 2>&1)
sed "s|$tree||" <<<"$report"

# The compiler calls of the build log that compile a file into an object
# (-c; not those that only preprocess, -E, as moc's predefined macros are).
compiles() {
  grep -E '^(cd [^ ]+ && )?/usr/bin/(c\+\+|g\+\+|cc|gcc)[^ ]* .* -c ' "$log" | grep -v ' -E '
}
# The objects of those calls that lack the flag $1.
compiled_without() { compiles | grep -v -e " $1 " | grep -o ' -o [^ ]*' || true; }
compiled_count() { compiles | grep -c .; }

failed=0
while IFS= read -r line; do
  line=${line# }
  case $line in
    *": yes"*) ;;
    "Stack clash protection: unknown"*)
      missing=$(compiled_without -fstack-clash-protection)
      if [[ -n $missing ]]; then
        echo "compiled without -fstack-clash-protection:" $missing >&2
        failed=1
      else
        echo "(stack clash: no frame of the program is large enough to need a probe;" \
             "all $(compiled_count) files of the build log are compiled with -fstack-clash-protection)"
      fi ;;
    "Control flow integrity: no"*)
      probe=$(mktemp -d)
      echo 'int main(void) { return 0; }' >"$probe/empty.c"
      linker=$(cc -fcf-protection -Wl,-z,cet-report=warning "$probe/empty.c" -o "$probe/empty" 2>&1)
      rm -rf "$probe"
      unmarked=$(grep -o '[^ /]*: warning: missing IBT and SHSTK properties' <<<"$linker" \
                 | sed 's/: warning.*//' | sort | tr '\n' ' ')
      missing=$(compiled_without -fcf-protection)
      if [[ -n $missing ]]; then
        echo "compiled without -fcf-protection:" $missing >&2
        failed=1
      elif [[ -n $unmarked && -z $(grep -v 'missing IBT and SHSTK properties' <<<"$linker") ]] \
           && grep -qE '^(crt[^ ]*|Scrt1\.o) (crt[^ ]* |Scrt1\.o )*$' <<<"$unmarked"; then
        echo "(control flow: the C library's start files carry no marks, so the linker marks no" \
             "program: ld -z cet-report=warning on an empty one names ${unmarked% };" \
             "all $(compiled_count) files of the build log are compiled with -fcf-protection)"
      else
        echo "the program is not marked for control-flow protection, though this toolchain can mark one" >&2
        failed=1
      fi ;;
    "Branch Protection: no"*)
      # Arm's branch protection (BTI and pointer authentication); Debian 13's
      # hardening-check asks for it on every architecture.
      probe=$(mktemp -d)
      echo 'int main(void) { return 0; }' >"$probe/empty.c"
      if refusal=$(cc -mbranch-protection=standard -c "$probe/empty.c" -o "$probe/empty.o" 2>&1); then
        echo "the program has no branch protection, though this compiler offers it" >&2
        failed=1
      else
        echo "(branch protection: not on this architecture; cc -mbranch-protection=standard says: $(head -n1 <<<"$refusal"))"
      fi
      rm -rf "$probe" ;;
    "$exe:") ;;
    *)
      echo "NOT HARDENED: $line" >&2
      failed=1 ;;
  esac
done <<<"$report"
exit "$failed"
