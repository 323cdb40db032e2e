#!/usr/bin/env bash
# The Debian package that `cpack -G DEB` makes from the built tree.
#   package_test.sh build BUILD_DIR PACKAGE_DIR          make it (the others' fixture)
#   package_test.sh contents PACKAGE_DIR NOLMEX VERSION  its files and fields
#   package_test.sh lintian PACKAGE_DIR                  lintian finds no error
# Exit 77: skipped, saying why (a program the step needs is not installed).
set -euo pipefail
step=$1
skip() { echo "SKIPPED: $*"; exit 77; }
fail() { echo "FAILED: $*"; failed=1; }
failed=0

need() { for p in "$@"; do command -v "$p" >/dev/null || skip "$p is not installed (tools/setup.sh installs it)"; done; }

the_package() {
  local found=("$1"/pelzor_*.deb)
  [ -f "${found[0]}" ] || { echo "FAILED: no package in $1 (the package_build test makes it)"; exit 1; }
  echo "${found[0]}"
}

case $step in
build)
  need cpack dpkg-deb dpkg-shlibdeps
  build=$2 out=$3
  rm -rf "$out" && mkdir -p "$out"
  if ! cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1; then
    cat "$out/cpack.log"; exit 1
  fi
  deb=$(the_package "$out")
  echo "made $deb, $(stat -c %s "$deb") bytes"
  ;;
contents)
  need dpkg-deb dpkg
  out=$2 nolmex=$3 version=$4
  deb=$(the_package "$out")
  root=$(mktemp -d)
  trap 'rm -rf "$root"' EXIT
  dpkg -x "$deb" "$root"
  dpkg-deb --info "$deb"
  field() { dpkg-deb --field "$deb" "$1"; }
  [ "$(field Package)" = pelzor ] || fail "Package is '$(field Package)'"
  [ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)', the project's is $version"
  [ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || fail "Architecture is '$(field Architecture)'"

  # The relations: the back-ends' packages as nolmex gives them, each under
  # its own field (Debian's Essential packages under none), and the Qt
  # libraries beside them.
  relations=$("$nolmex" --package-relations)
  list_of() { tr ',' '\n' | sed 's/([^)]*)//; s/|.*//; s/^ *//; s/ *$//' | grep -v '^$' | sort -u; }
  not_essential() { while read -r p; do [ "$(dpkg-query -W -f='${Essential}' "$p" 2>/dev/null)" = yes ] || echo "$p"; done; }
  for f in Depends Recommends Suggests; do
    wanted=$(sed -n "s/^$f: *//p" <<<"$relations" | list_of | not_essential)
    [ -n "$wanted" ] || fail "nolmex names no $f"
    have=$(field "$f" | list_of)
    missing=$(comm -23 <(echo "$wanted") <(echo "$have"))
    [ -z "$missing" ] || fail "$f lacks $(echo $missing): it is '$(field "$f")'"
  done
  for p in libqt6widgets6 libqt6gui6 libqt6core6 libqt6svg6 libc6; do
    field Depends | list_of | grep -qx "$p" || fail "Depends lacks $p: it is '$(field Depends)'"
  done
  # Nothing depended on is also only recommended.
  both=$(comm -12 <(field Depends | list_of) <(field Recommends | list_of))
  [ -z "$both" ] || fail "both Depends and Recommends: $both"

  for f in usr/bin/pelzor usr/bin/nolmex usr/share/applications/pelzor.desktop \
           usr/share/metainfo/pelzor.metainfo.xml usr/share/man/man1/pelzor.1.gz usr/share/man/man1/nolmex.1.gz \
           usr/share/doc/pelzor/copyright usr/share/doc/pelzor/changelog.gz \
           usr/share/icons/hicolor/scalable/apps/pelzor.svg usr/share/icons/hicolor/48x48/apps/pelzor.png \
           usr/share/pelzor/help/nolmex.html usr/share/kio/servicemenus/pelzor-archive.desktop \
           usr/share/nautilus-python/extensions/pelzor_nolmex.py; do
    [ -f "$root/$f" ] || fail "no /$f in the package"
  done
  [ -n "$(find "$root/usr/lib" -path '*/pelzor/libnolmex.so')" ] || fail "no /usr/lib/.../pelzor/libnolmex.so"
  outside=$(cd "$root" && find . -mindepth 1 -maxdepth 1 ! -name usr)
  [ -z "$outside" ] || fail "files outside /usr: $outside"
  # The menus and the desktop entry start the installed programs.
  grep -qx 'Exec=/usr/bin/pelzor %f' "$root/usr/share/applications/pelzor.desktop" ||
    fail "the desktop entry's Exec: $(grep ^Exec= "$root/usr/share/applications/pelzor.desktop")"
  grep -q 'Exec=/usr/bin/nolmex ' "$root/usr/share/kio/servicemenus/pelzor-archive.desktop" ||
    fail "the service menu does not start /usr/bin/nolmex"
  staged=$(grep -rl -e "$out" -e _CPack_Packages "$root/usr/share" || true)
  [ -z "$staged" ] || fail "files that name the place the package was made: $staged"
  # The changelog's newest entry is this version's.
  top=$(zcat "$root/usr/share/doc/pelzor/changelog.gz" | head -n 1)
  [[ $top == "pelzor ($version) "* ]] || fail "the changelog starts '$top', not with version $version"
  ;;
lintian)
  need lintian
  deb=$(the_package "$2")
  lintian --version
  # Warnings are told, errors fail.
  set +e
  lintian --fail-on error --tag-display-limit 0 "$deb"
  rc=$?
  set -e
  [ $rc -eq 0 ] || fail "lintian found errors (status $rc)"
  ;;
*)
  echo "usage: package_test.sh build|contents|lintian ..."; exit 2 ;;
esac
exit $failed
