#!/usr/bin/env bash
# Installs what building, running and testing Pelzor needs on Debian 12,
# skipping what is already there.
set -euo pipefail
# lhasa lists and extracts LHA archives; jlha-utils (with a headless Java
# runtime) adds to them and deletes from them. tar with gzip, bzip2, xz-utils
# and zstd serve tar archives and single compressed files (.gz, .bz2, .xz,
# .zst), p7zip-full 7z archives, unar (lsar, unar) RAR and .lzma files.
# qt6-svg-dev draws the SVG
# icons; at-spi2-core, dbus-daemon and python3-pyatspi carry the
# accessibility test; dbus-daemon also the desktop services test (a session
# bus of its own). ccache keeps the test builds short. clang-14 with
# libfuzzer-14-dev builds the listing parsers' fuzz targets. Packaging:
# appstream validates the AppStream metadata, man-db and groff-base read the
# man pages (the man page test), dpkg-dev has dpkg-shlibdeps that cpack runs
# for the Debian package's library dependencies, and lintian checks that
# package.
# qt6-l10n-tools (lupdate, lrelease) with qt6-tools-dev (their CMake part,
# Qt6::LinguistTools) build the translations; qt6-translations-l10n holds
# Qt's own (qtbase_de.qm ...) for the standard dialogs' texts.
packages=(cmake g++ make qt6-base-dev qt6-svg-dev libgtest-dev libgmock-dev googletest
          zip unzip lhasa jlha-utils default-jre-headless
          tar gzip bzip2 xz-utils zstd p7zip-full unar
          xvfb xauth xdotool x11-utils imagemagick fonts-dejavu-core xdg-utils
          desktop-file-utils python3 ccache
          at-spi2-core dbus-daemon python3-pyatspi
          clang-14 libfuzzer-14-dev
          appstream man-db groff-base dpkg-dev lintian
          qt6-l10n-tools qt6-tools-dev qt6-translations-l10n)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
$sudo apt-get update
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
