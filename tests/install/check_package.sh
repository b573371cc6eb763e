#!/usr/bin/env bash
# Installs a build into a temporary prefix and builds a C consumer (pkg-config
# and cc) and a C++ consumer (find_package and CMake) against it outside the
# source tree, also after the installed tree has been moved; relinks tree_demo
# from the installed objects with cc; checks the pkg-config files of an
# absolute library folder; then builds the Debian package from a build
# configured for /usr, unpacks it and checks its programs, objects, man pages
# and lintian's verdict.
# Usage: tests/install/check_package.sh [build folder [package build folder]]
# (default: build for both; the package build is configured with
# -DCMAKE_INSTALL_PREFIX=/usr, as .ci/run does with Debian's build flags)
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:-$source_dir/build}" && pwd)
package_build=$(cd "${2:-$build}" && pwd)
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

# A step the others need: its output only when it fails.
logged() { # command...
    "$@" >"$work/step.log" 2>&1 || { echo "FAILED: $*"; cat "$work/step.log"; return 1; }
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

# The pkg-config answers name the include folder and the objects of the tree
# installed at $1 (compared as resolved paths).
pkg_config_paths() {
    local root flags libs
    root=$(realpath "$1")
    flags=$(PKG_CONFIG_PATH=$1/lib/pkgconfig pkg-config --cflags strukture-korvel | sed 's/ *$//')
    libs=$(PKG_CONFIG_PATH=$1/lib/pkgconfig pkg-config --libs strukture-velmor | sed 's/ *$//')
    [[ $flags == -I* && $(realpath "${flags#-I}") == "$root/include" && $flags != *//* ]] ||
        { echo "cflags: $flags"; return 1; }
    [[ $libs != *//* ]] || { echo "libs: $libs"; return 1; }
    read -r velmor red <<<"$libs"
    [[ $(realpath "$velmor") == "$root/lib/strukture/velmor.o" && $(realpath "$red") == "$root/lib/strukture/red.o" ]] ||
        { echo "libs: $libs"; return 1; }
}

# With an absolute library folder the .pc files name absolute folders.
absolute_libdir_pc() {
    local dir=$work/absolute
    cmake -S "$source_dir" -B "$dir" -G Ninja -DSTRUKTURE_TESTS=OFF -DSTRUKTURE_BENCH=OFF \
        -DCMAKE_INSTALL_PREFIX=/opt/x -DCMAKE_INSTALL_LIBDIR=/srv/objects
    local pc=$dir/packaging/strukture-velmor.pc
    [ "$(PKG_CONFIG_PATH=$dir/packaging pkg-config --libs strukture-velmor | sed 's/ *$//')" = \
        "/srv/objects/strukture/velmor.o /srv/objects/strukture/red.o" ] || { cat "$pc"; return 1; }
    [ "$(PKG_CONFIG_PATH=$dir/packaging pkg-config --cflags strukture-velmor | sed 's/ *$//')" = "-I/opt/x/include" ] ||
        { cat "$pc"; return 1; }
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
    cmake -S "$here/cxx" -B "$work/cxx" -G Ninja -DCMAKE_PREFIX_PATH="$prefix"
    cmake --build "$work/cxx"
    same_output "$here/cxx/expected.out" "$work" "$work/cxx/consumer"
}

relinked_tree_demo() { # object folder
    cc "$1/tirpan.o" "$1/velmor.o" "$1/red.o" -o "$work/tree_demo_relinked"
    same_output "$data/tree_demo.out" "$source_dir/examples" "$work/tree_demo_relinked"
}

unpacked_consumer() {
    local usr=$debroot/usr objects=$debroot/usr/$libdir/strukture
    cc -std=c11 -Wall -Werror -I"$usr/include" "$here/consumer.c" \
        "$objects/avl.o" "$objects/korvel.o" "$objects/velmor.o" "$objects/red.o" -o "$work/deb_consumer"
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
        nm "$debroot/usr/$libdir/strukture/$o.o" | grep -q ' T ' || { echo "$o.o lost its symbols"; return 1; }
    done
}

echo "== install into a temporary prefix"
prefix=$work/prefix
logged cmake --install "$build" --prefix "$prefix"
check "installed layout" installed_layout "$prefix"
check "pkg-config gives the include folder and the objects" pkg_config_paths "$prefix"
check "C consumer through pkg-config and cc" c_consumer
check "C++ consumer through find_package" cxx_consumer
check "tree_demo relinked from installed objects with cc" relinked_tree_demo "$prefix/lib/strukture"
for page in "$prefix"/share/man/man1/*.1.gz; do
    check "man -l $(basename "$page")" page_renders "$page"
done
echo "== the installed tree moved elsewhere"
mv "$prefix" "$work/moved"
prefix=$work/moved
rm -rf "$work/cxx"
check "pkg-config follows the moved tree" pkg_config_paths "$prefix"
check "C consumer through pkg-config, moved tree" c_consumer
check "C++ consumer through find_package, moved tree" cxx_consumer
check "pkg-config files of an absolute library folder" absolute_libdir_pc

echo "== Debian package"
logged cpack --config "$package_build/CPackConfig.cmake" -G DEB -B "$work/deb"
libdir=$(sed -n 's/^CMAKE_INSTALL_LIBDIR:PATH=//p' "$package_build/CMakeCache.txt")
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
check "tree_demo relinked from the unpacked objects" relinked_tree_demo "$debroot/usr/$libdir/strukture"
check "pkg-config files in the multiarch folder" test -f "$debroot/usr/$libdir/pkgconfig/strukture-velmor.pc"
# For /usr the .pc files name plain absolute folders, so pkg-config leaves out
# the system include folder.
system_prefix_pc() {
    local dir=$debroot/usr/$libdir/pkgconfig
    grep -qx 'prefix=/usr' "$dir/strukture-velmor.pc" || { cat "$dir/strukture-velmor.pc"; return 1; }
    [ "$(PKG_CONFIG_PATH=$dir pkg-config --libs strukture-velmor | sed 's/ *$//')" = \
        "/usr/$libdir/strukture/velmor.o /usr/$libdir/strukture/red.o" ] || return 1
    [ -z "$(PKG_CONFIG_PATH=$dir pkg-config --cflags strukture-velmor | sed 's/ *$//')" ]
}
check "pkg-config files of the package name /usr" system_prefix_pc
for page in "$debroot"/usr/share/man/man1/*.1.gz; do
    check "man -l $(basename "$page") from the package" page_renders "$page"
done
lintian_report() {
    lintian --fail-on error --display-info "$deb"
}
check "lintian reports no errors" lintian_report
echo "lintian says:"
cat "$work/last.log"
cp "$work/last.log" "$work/lintian.log"
# A package for the multiarch folder, built with Debian's hardening flags.
no_layout_or_hardening_tags() {
    ! grep -E 'pkg-config-unavailable-for-cross-compilation|hardening-no-' "$work/lintian.log"
}
check "lintian finds the multiarch layout and the hardening flags" no_layout_or_hardening_tags

echo "$passes passed, $failures failed"
[ "$failures" -eq 0 ]
