#!/bin/sh
# check_symbols.sh OBJECT "DEFINED..." ["NEEDED..."]
# Passes when OBJECT defines exactly the DEFINED global text symbols, unmangled,
# needs nothing from the C++ runtime, and, when NEEDED is given, needs exactly
# those symbols besides the C library's.
set -eu
object=$1
expected=$(printf '%s\n' $2 | sort)
defined=$(nm -g --defined-only "$object" | awk '{print $2 " " $3}')
actual=$(printf '%s\n' "$defined" | awk '$1 == "T" {print $2}' | sort)
others=$(printf '%s\n' "$defined" | awk '$1 != "T" {print}')
status=0
if [ "$actual" != "$expected" ]; then
    echo "$object: global text symbols differ"
    echo "expected:"; echo "$expected"
    echo "actual:"; echo "$actual"
    status=1
fi
if [ -n "$others" ]; then
    echo "$object: unexpected global symbols:"; echo "$others"
    status=1
fi
undefined=$(nm -u "$object" | awk '{print $2}' | sort)
cxx=$(printf '%s\n' "$undefined" | grep -E '^_Z|__cxa_|__gxx_|_Unwind_' || true)
if [ -n "$cxx" ]; then
    echo "$object: needs the C++ runtime:"; echo "$cxx"
    status=1
fi
if [ $# -ge 3 ]; then
    libc='^(malloc|realloc|free|printf|fprintf|putchar|puts|fputs|fwrite|putc|stdout|stderr|fopen|fclose|fgetc|getc|fread|ferror|feof|__uflow|rand|srand|time|strtok|strtol|strcmp|memcpy|memset|memchr|memmove|strlen|__stack_chk_fail|__errno_location|__[a-z_]*sanitizer[a-z_0-9]*|__asan_[a-z_0-9]*|__ubsan_[a-z_0-9]*|__sancov_[a-z_0-9]*)$'
    needed=$(printf '%s\n' "$undefined" | grep -vE "$libc" | sort || true)
    wanted=$(printf '%s\n' $3 | sort)
    if [ "$needed" != "$wanted" ]; then
        echo "$object: needs other symbols than expected"
        echo "expected:"; echo "$wanted"
        echo "actual:"; echo "$needed"
        status=1
    fi
fi
[ $status -eq 0 ] && echo "$object: symbols as expected"
exit $status
