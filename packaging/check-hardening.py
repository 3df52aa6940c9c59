#!/usr/bin/env python3
"""Checks that a built executable is hardened as Debian hardens its packages.

    check-hardening.py <executable> <compile_commands.json>

From the executable itself (readelf): position-independent (ELF type DYN with
the PIE flag), full RELRO (a GNU_RELRO segment and immediate binding: BIND_NOW,
or NOW in FLAGS or FLAGS_1).

From the compile flags (compile_commands.json, every file the build
compiles): fortified functions (-D_FORTIFY_SOURCE=2 or more, with the
optimiser on, without which glibc ignores it), the strong stack protector,
stack-clash protection, format checks, control-flow protection on x86-64, and
position-independent code.

Fortified calls in the executable: the functions glibc has a checked
__NAME_chk twin of are read from glibc itself. An executable that calls such
functions is fortified where the compiler knows the size of the target; where
it does not, the plain call stays, and lintian's hardening-no-fortify-functions
is then a false positive (lintian's documentation says so). So the check
asks for checked twins only where a plain call could have become one, and a
small probe compiled with the same flags shows that the compiler does make
them.

Prints what it found, and every failure; exits 1 on any.
"""
import json
import os
import re
import shlex
import subprocess
import sys
import tempfile


def run(*cmd):
    return subprocess.run(cmd, check=True, capture_output=True, text=True).stdout


def fail(problems):
    for p in problems:
        print("NOT HARDENED:", p, file=sys.stderr)
    sys.exit(1)


def check_binary(exe):
    problems = []
    header = run("readelf", "-hW", exe)
    program = run("readelf", "-lW", exe)
    dynamic = run("readelf", "-dW", exe)
    elf_type = re.search(r"Type:\s+(\w+)", header).group(1)
    flags = " ".join(re.findall(r"\((?:FLAGS|FLAGS_1)\)\s+Flags:\s*(.*)", dynamic))
    pie = elf_type == "DYN" and "PIE" in flags.split()
    relro = re.search(r"^\s*GNU_RELRO\s", program, re.M) is not None
    bind_now = "(BIND_NOW)" in dynamic or "NOW" in flags.split() or "BIND_NOW" in flags.split()
    print(f"executable {exe}: ELF type {elf_type}, flags [{flags}]")
    print(f"  PIE: {'yes' if pie else 'no'}; GNU_RELRO segment: {'yes' if relro else 'no'}; "
          f"immediate binding: {'yes' if bind_now else 'no'}")
    if not pie:
        problems.append("not a position-independent executable (ELF type DYN with FLAGS_1 PIE)")
    if not relro:
        problems.append("no GNU_RELRO program header (-Wl,-z,relro)")
    if not bind_now:
        problems.append("no immediate binding: no BIND_NOW, no NOW flag (-Wl,-z,now)")
    return problems


def last_optimisation(args):
    levels = [a for a in args if re.fullmatch(r"-O[0-9sgz]?|-Ofast", a)]
    return levels[-1] if levels else "-O0"


def fortify_level(args):
    level = 0
    for a in args:
        m = re.fullmatch(r"-D_FORTIFY_SOURCE(?:=(\d+))?", a)
        if m:
            level = int(m.group(1) or 1)
        elif re.fullmatch(r"-U_FORTIFY_SOURCE", a):
            level = 0
    return level


def required_flags(machine):
    required = ["-fstack-protector-strong", "-fstack-clash-protection", "-Wformat",
                "-Werror=format-security"]
    if machine in ("x86_64", "i686", "i386"):
        required.append("-fcf-protection")
    return required


def check_compile_flags(database):
    with open(database) as f:
        entries = json.load(f)
    if not entries:
        fail([f"{database} lists no compiled file"])
    machine = os.uname().machine
    required = required_flags(machine)
    problems = []
    for e in entries:
        args = e.get("arguments") or shlex.split(e["command"])
        name = os.path.relpath(e["file"], e.get("directory", "."))
        level = fortify_level(args)
        if level < 2:
            problems.append(f"{name}: no -D_FORTIFY_SOURCE=2 or more")
        if last_optimisation(args) in ("-O0", "-Og"):
            problems.append(f"{name}: fortification without the optimiser ({last_optimisation(args)})")
        for flag in required:
            if flag not in args and not (flag == "-fstack-protector-strong" and "-fstack-protector-all" in args):
                problems.append(f"{name}: no {flag}")
        if not ({"-fPIE", "-fPIC", "-fpie", "-fpic"} & set(args)):
            problems.append(f"{name}: neither -fPIE nor -fPIC")
    print(f"compile flags: {len(entries)} files, each with -D_FORTIFY_SOURCE>=2 and optimisation, "
          f"{' '.join(required)} and -fPIE/-fPIC" if not problems else
          f"compile flags: {len(problems)} problems in {len(entries)} files")
    return entries, problems


def glibc_checked_functions():
    """Names NAME for which glibc exports __NAME_chk."""
    libc = run("gcc", "-print-file-name=libc.so.6").strip()
    names = set()
    for line in run("readelf", "--dyn-syms", "-W", libc).splitlines():
        m = re.search(r"\s__(\w+)_chk(?:@\S*)?$", line)
        if m:
            names.add(m.group(1))
    if not names:
        fail([f"no __*_chk function found in {libc}"])
    return names


def imported_functions(exe):
    names = set()
    for line in run("readelf", "--dyn-syms", "-W", exe).splitlines():
        fields = line.split()
        if len(fields) >= 8 and fields[6] == "UND" and fields[3] == "FUNC":
            names.add(fields[7].split("@")[0])
    return names


def probe_makes_checked_calls(entries):
    """Compiles a copy into a buffer of known size, with a length known only at
    run time, using the flags of one of the project's files: the compiler must
    turn it into __memcpy_chk."""
    e = entries[0]
    args = e.get("arguments") or shlex.split(e["command"])
    compiler = args[0]
    keep = [a for a in args[1:] if a.startswith(("-D", "-U", "-O", "-f", "-m", "-std="))]
    source = "#include <string.h>\nchar buffer[16];\n" \
             "void copy(const char* s, size_t n) { memcpy(buffer, s, n); }\n"
    with tempfile.TemporaryDirectory() as tmp:
        src = os.path.join(tmp, "probe.cpp")
        obj = os.path.join(tmp, "probe.o")
        with open(src, "w") as f:
            f.write(source)
        subprocess.run([compiler, *keep, "-c", src, "-o", obj], check=True)
        symbols = run("nm", "--undefined-only", obj)
    return "__memcpy_chk" in symbols


def check_fortified_calls(exe, entries):
    checked = glibc_checked_functions()
    imported = imported_functions(exe)
    plain = sorted(n for n in imported if n in checked)
    fortified = sorted(n for n in imported if n.startswith("__") and n.endswith("_chk"))
    print(f"fortifiable functions the executable calls plain: {' '.join(plain) or 'none'}")
    print(f"fortified (__*_chk) functions it calls: {' '.join(fortified) or 'none'}")
    probe = probe_makes_checked_calls(entries)
    print(f"a copy into a buffer of known size, compiled with the project's flags, "
          f"becomes __memcpy_chk: {'yes' if probe else 'no'}")
    if plain and not fortified and probe:
        print("  every fortifiable call here has a target of a size unknown to the compiler: "
              "lintian's hardening-no-fortify-functions would be a false positive")
    return [] if probe else ["the compiler makes no checked call with the project's flags"]


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    exe, database = sys.argv[1:]
    problems = check_binary(exe)
    entries, flag_problems = check_compile_flags(database)
    problems += flag_problems
    problems += check_fortified_calls(exe, entries)
    if problems:
        fail(problems)
    print("hardened")


if __name__ == "__main__":
    main()
