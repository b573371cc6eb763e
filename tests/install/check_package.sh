#!/usr/bin/env bash
# Installs a build into a temporary prefix and builds a C consumer (pkg-config
# and cc) and a C++ consumer (find_package and CMake) against it outside the
# source tree; relinks tree_demo from the installed objects with cc; then
# builds the Debian package, unpacks it and checks its programs, objects, man
# pages and lintian's verdict.
# Usage: tests/install/check_package.sh [build folder]   (default: build)
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:-$source_dir/build}" && pwd)
here=$source_dir/tests/install
data=$source_dir/tests/data
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
passes=0

check() { # description, command...
    local what=$1
    shift
    if "$@" >"$work/last.log" 2>&1; then
        passes=$((passes + 1))
        echo "ok: $what"
    else
        failures=$((failures + 1))
        echo "FAILED: $what"
        cat "$work/last.log"
    fi
}

same_output() { # expected-file folder program...
    local expected=$1 folder=$2
    shift 2
    local out
    out=$(cd "$folder" && "$@" && echo "[exit 0]")
    diff <(cat "$expected"; echo "[exit 0]") <(printf '%s\n' "$out")
}

page_renders() { # page
    local warnings
    warnings=$(MANWIDTH=80 man -l "$1" 2>&1 >/dev/null)
    [ -z "$warnings" ] || { echo "$warnings"; return 1; }
}

installed_layout() {
    local f
    for f in bin/avl_demo bin/tree_demo bin/hm_demo \
        include/strukture/avl.h include/strukture/red.h include/strukture/velmor.h include/strukture/korvel.h \
        lib/strukture/avl.o lib/strukture/velmor.o lib/strukture/red.o lib/strukture/korvel.o lib/strukture/tirpan.o \
        lib/cmake/strukture/strukture-config.cmake lib/cmake/strukture/strukture-config-version.cmake \
        lib/pkgconfig/strukture-korvel.pc lib/pkgconfig/strukture-velmor.pc lib/pkgconfig/strukture-avl.pc \
        share/man/man1/avl_demo.1.gz share/man/man1/tree_demo.1.gz share/man/man1/hm_demo.1.gz \
        share/doc/strukture/README.md share/doc/strukture/LICENSE; do
        [ -f "$1/$f" ] || { echo "missing $f"; return 1; }
    done
}

pkg_config_paths() {
    local flags libs
    flags=$(PKG_CONFIG_PATH=$prefix/lib/pkgconfig pkg-config --cflags strukture-korvel | sed 's/ *$//')
    libs=$(PKG_CONFIG_PATH=$prefix/lib/pkgconfig pkg-config --libs strukture-velmor | sed 's/ *$//')
    [ "$flags" = "-I$prefix/include" ] || { echo "cflags: $flags"; return 1; }
    [ "$libs" = "$prefix/lib/strukture/velmor.o $prefix/lib/strukture/red.o" ] || { echo "libs: $libs"; return 1; }
}

c_consumer() {
    local pc="strukture-avl strukture-korvel strukture-velmor"
    export PKG_CONFIG_PATH=$prefix/lib/pkgconfig
    # shellcheck disable=SC2046
    cc -std=c11 -Wall -Wextra -Wpedantic -Werror $(pkg-config --cflags $pc) "$here/consumer.c" \
        $(pkg-config --libs $pc) -o "$work/c_consumer"
    same_output "$here/consumer.out" "$work" "$work/c_consumer"
}

cxx_consumer() {
    cmake -S "$here/cxx" -B "$work/cxx" -G Ninja -DCMAKE_PREFIX_PATH="$prefix" >/dev/null
    cmake --build "$work/cxx"
    same_output "$here/cxx/expected.out" "$work" "$work/cxx/consumer"
}

relinked_tree_demo() { # object folder
    cc "$1/tirpan.o" "$1/velmor.o" "$1/red.o" -o "$work/tree_demo_relinked"
    same_output "$data/tree_demo.out" "$source_dir/examples" "$work/tree_demo_relinked"
}

unpacked_consumer() {
    local usr=$debroot/usr
    cc -std=c11 -Wall -Werror -I"$usr/include" "$here/consumer.c" \
        "$usr/lib/strukture/avl.o" "$usr/lib/strukture/korvel.o" "$usr/lib/strukture/velmor.o" \
        "$usr/lib/strukture/red.o" -o "$work/deb_consumer"
    same_output "$here/consumer.out" "$work" "$work/deb_consumer"
}

stripped_programs_linkable_objects() {
    local p o
    for p in avl_demo tree_demo hm_demo; do
        if readelf -S "$debroot/usr/bin/$p" | grep -q '\.symtab'; then
            echo "$p is not stripped"
            return 1
        fi
    done
    for o in avl velmor red korvel tirpan; do
        nm "$debroot/usr/lib/strukture/$o.o" | grep -q ' T ' || { echo "$o.o lost its symbols"; return 1; }
    done
}

echo "== install into a temporary prefix"
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null
check "installed layout" installed_layout "$prefix"
check "pkg-config gives the include folder and the objects" pkg_config_paths
check "C consumer through pkg-config and cc" c_consumer
check "C++ consumer through find_package" cxx_consumer
check "tree_demo relinked from installed objects with cc" relinked_tree_demo "$prefix/lib/strukture"
for page in "$prefix"/share/man/man1/*.1.gz; do
    check "man -l $(basename "$page")" page_renders "$page"
done

echo "== Debian package"
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/deb" >/dev/null
deb=$(ls "$work"/deb/strukture_*.deb)
echo "built $(basename "$deb")"
dpkg-deb --info "$deb" | sed -n '/Package:/,$p'
debroot=$work/debroot
dpkg -x "$deb" "$debroot"
check "avl_demo from the package" same_output "$data/avl_demo.out" "$work" "$debroot/usr/bin/avl_demo"
check "hm_demo from the package" same_output "$data/hm_demo.out" "$work" "$debroot/usr/bin/hm_demo"
check "tree_demo from the package" same_output "$data/tree_demo.out" "$source_dir/examples" "$debroot/usr/bin/tree_demo"
check "programs stripped, objects not" stripped_programs_linkable_objects
check "C consumer linked against the unpacked objects" unpacked_consumer
check "tree_demo relinked from the unpacked objects" relinked_tree_demo "$debroot/usr/lib/strukture"
for page in "$debroot"/usr/share/man/man1/*.1.gz; do
    check "man -l $(basename "$page") from the package" page_renders "$page"
done
lintian_report() {
    lintian --fail-on error --display-info "$deb"
}
check "lintian reports no errors" lintian_report
echo "lintian says:"
cat "$work/last.log"

echo "$passes passed, $failures failed"
[ "$failures" -eq 0 ]
