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
for program in orvane orvane-cli orvane-gs-render; do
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

# Lintian finds no error or warning (its notes for this package are in the overrides it ships).
if command -v lintian >/dev/null; then
    if ! lintian --fail-on error,warning --tag-display-limit 0 "$deb"; then
        echo "lintian reports the package"
        fail=1
    fi
else
    echo "lintian is not installed (scripts/setup-deps.sh installs it)"
    fail=1
fi

# The metainfo as installed still passes the validator.
if command -v appstreamcli >/dev/null; then
    dpkg-deb -x "$deb" "$work/root"
    appstreamcli validate --no-net "$work/root/usr/share/metainfo/io.github.orvane.Orvane.metainfo.xml" || fail=1
fi
exit $fail
