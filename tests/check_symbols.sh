#!/bin/sh
# check_symbols.sh OBJECT "DEFINED..." "NEEDED..." "WRAPPED..." PROJECT_OBJECT...
# (NM names the target's nm in a cross build.)
# Passes when OBJECT
# - defines exactly the DEFINED global symbols, all of them functions, unmangled;
# - needs nothing from the C++ runtime;
# - needs exactly the NEEDED symbols of all those that the PROJECT_OBJECTs
#   define (the C library's are whatever the compiler and flags call for);
# - calls no allocation function other than the WRAPPED ones, which the fault
#   injection of the tests intercepts.
set -eu
object=$1
expected=$(printf '%s\n' $2 | sort)
wanted=$(printf '%s\n' $3 | sort)
wrapped=$(printf '%s\n' $4 | sort)
shift 4
nm=${NM:-nm}
status=0

defined=$("$nm" -g --defined-only "$object" | awk '{print $2 " " $3}')
actual=$(printf '%s\n' "$defined" | awk '$1 == "T" {print $2}' | sort)
others=$(printf '%s\n' "$defined" | awk '$1 != "T" {print}')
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

undefined=$("$nm" -u "$object" | awk '{print $2}' | sort -u)
cxx=$(printf '%s\n' "$undefined" | grep -E '^_Z|__cxa_|__gxx_|_Unwind_' || true)
if [ -n "$cxx" ]; then
    echo "$object: needs the C++ runtime:"; echo "$cxx"
    status=1
fi

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
for o in "$@"; do "$nm" -g --defined-only "$o" | awk '{print $3}'; done | sort -u >"$scratch/project"
printf '%s\n' "$wrapped" >"$scratch/wrapped"
needed=$(printf '%s\n' "$undefined" | grep -Fx -f "$scratch/project" || true)
if [ "$needed" != "$wanted" ]; then
    echo "$object: needs other project symbols than expected"
    echo "expected:"; echo "$wanted"
    echo "actual:"; echo "$needed"
    status=1
fi

allocators='^(malloc|calloc|realloc|reallocarray|free|cfree|aligned_alloc|posix_memalign|memalign|valloc|pvalloc|strdup|strndup|__strdup|__strndup|wcsdup|asprintf|vasprintf|__asprintf_chk|__vasprintf_chk|getline|getdelim|__getdelim|open_memstream|open_wmemstream|realpath|tempnam|scandir|scandir64|__libc_[a-z]*alloc|__libc_free)$'
unwrapped=$(printf '%s\n' "$undefined" | grep -E "$allocators" | grep -Fvx -f "$scratch/wrapped" || true)
if [ -n "$unwrapped" ]; then
    echo "$object: calls allocation functions that the fault injection does not wrap:"; echo "$unwrapped"
    status=1
fi

[ $status -eq 0 ] && echo "$object: symbols as expected"
exit $status
