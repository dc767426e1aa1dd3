#!/usr/bin/env bash
# Builds the Debian package from a finished build folder and checks what it carries: the programs,
# the command links, desktop entry, icons, metainfo and the dependencies the programs need.
# Usage: check-deb.sh BUILD_DIR
set -euo pipefail

build=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work" >"$work/cpack.log" 2>&1 || {
    cat "$work/cpack.log"
    exit 1
}
deb=$(ls "$work"/orvane_*.deb)
contents=$(dpkg-deb -c "$deb")
depends=$(dpkg-deb -f "$deb" Depends)
echo "package: $(basename "$deb")"
echo "Depends: $depends"

fail=0
expect_file() {
    if ! grep -qE "\./usr/$1( |\$)" <<<"$contents"; then
        echo "missing: /usr/$1"
        fail=1
    fi
}
for program in orvane orvane-cli orvane-gs-render orvane-poppler-render; do
    expect_file "lib/orvane/$program"
done
expect_file "bin/orvane -> ../lib/orvane/orvane"
expect_file "bin/orvane-cli -> ../lib/orvane/orvane-cli"
expect_file "share/orvane/Langs/zh_CN.qm"
expect_file "share/orvane/data/const.dat"
expect_file "share/orvane/skin/2010Silver_Aero.skn"
expect_file "share/man/man1/orvane.1.gz"
expect_file "share/man/man1/orvane-cli.1.gz"
expect_file "share/bash-completion/completions/orvane-cli"
expect_file "share/zsh/vendor-completions/_orvane-cli"
expect_file "share/fish/vendor_completions.d/orvane-cli.fish"
expect_file "share/doc/orvane/copyright"
expect_file "share/doc/orvane/changelog.Debian.gz"
expect_file "share/applications/io.github.orvane.Orvane.desktop"
expect_file "share/metainfo/io.github.orvane.Orvane.metainfo.xml"
expect_file "share/icons/hicolor/scalable/apps/io.github.orvane.Orvane.svg"
expect_file "share/icons/hicolor/48x48/apps/io.github.orvane.Orvane.png"

for package in libgs10 libpoppler-cpp0v5 libqt6core6 libqt6gui6 libqt6widgets6 libqt6network6 qt6-qpa-plugins; do
    if ! grep -qE "(^|, )$package( |,|\$)" <<<"$depends"; then
        echo "Depends lacks $package"
        fail=1
    fi
done

if ! grep -qE "(^|, )qt6-wayland( |,|\$)" <<<"$(dpkg-deb -f "$deb" Recommends)"; then
    echo "Recommends lacks qt6-wayland"
    fail=1
fi
# Nothing architecture-independent under /usr/lib.
if grep -E "\./usr/lib/orvane/.+/" <<<"$contents"; then
    echo "data under /usr/lib/orvane"
    fail=1
fi

# The programs as Debian builds them: hardened (PIE, read-only relocations bound at start-up, stack
# protector, fortified calls), stripped to a debug link, their debug information in the -dbgsym package
# under its build id.
dbgsym=$(ls "$work"/orvane-dbgsym_*.ddeb 2>/dev/null || true)
if [ -z "$dbgsym" ]; then
    echo "no orvane-dbgsym package"
    fail=1
else
    echo "debug symbols: $(basename "$dbgsym")"
    debug_contents=$(dpkg-deb -c "$dbgsym")
fi
dpkg-deb -x "$deb" "$work/root"
problem() {
    echo "$(basename "$program"): $1"
    fail=1
}
for program in "$work"/root/usr/lib/orvane/*; do
    readelf -hW "$program" | grep -q "DYN (Position-Independent Executable" || problem "not PIE"
    readelf -lW "$program" | grep -q GNU_RELRO || problem "no RELRO"
    readelf -dW "$program" | grep -qE "BIND_NOW|Flags:.* NOW" || problem "no BIND_NOW"
    symbols=$(readelf --dyn-syms -W "$program")
    grep -q "__stack_chk_fail" <<<"$symbols" || problem "no stack protector"
    # A program without any fortifiable call is lintian's to judge (the thumbnailer's note says why);
    # a sanitizer or unoptimised build has none to show.
    [ "${ORVANE_EXPECT_FORTIFIED:-1}" = 0 ] || [ "$(basename "$program")" = orvane-thumbnailer ] ||
        grep -qE "__[a-z_]+_chk(@| )" <<<"$symbols" || problem "no fortified call"
    sections=$(readelf -SW "$program")
    grep -qE "\.symtab|\.debug_" <<<"$sections" && problem "not stripped"
    grep -q "\.comment" <<<"$sections" && problem "has a .comment section"
    grep -q "\.gnu_debuglink" <<<"$sections" || problem "no debug link"
    build_id=$(readelf -nW "$program" | sed -n 's/.*Build ID: \([0-9a-f]*\).*/\1/p')
    if [ -n "$dbgsym" ] &&
        ! grep -qE "\./usr/lib/debug/\.build-id/${build_id:0:2}/${build_id:2}\.debug( |\$)" <<<"$debug_contents"; then
        problem "no debug file for build id $build_id in the -dbgsym package"
    fi
    if [ "${ORVANE_EXPECT_FORTIFIED:-1}" = 1 ] && command -v hardening-check >/dev/null; then
        hardening-check --quiet "$program" || problem "hardening-check reports it"
    fi
done

# Lintian finds no error or warning in either package (its notes for this package are in the overrides
# it ships).
if command -v lintian >/dev/null; then
    if ! lintian --fail-on error,warning --tag-display-limit 0 "$deb" $dbgsym; then
        echo "lintian reports the package"
        fail=1
    fi
else
    echo "lintian is not installed (scripts/setup-deps.sh installs it)"
    fail=1
fi

# The metainfo as installed still passes the validator.
if command -v appstreamcli >/dev/null; then
    appstreamcli validate --no-net "$work/root/usr/share/metainfo/io.github.orvane.Orvane.metainfo.xml" || fail=1
fi
exit $fail
