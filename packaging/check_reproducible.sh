#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Debian packages twice from clean build directories and checks
# that both builds give the same bytes. The two builds differ in what must not
# matter: the second builds a fresh copy of the source tree (another path, new
# file times) in a build directory beside it rather than inside, at another
# time of day, in another time zone and with another umask. Every date in the
# packages comes from SOURCE_DATE_EPOCH, by default the last commit's date. A
# difference is named down to the package, its archive member and the file in
# that member.
#   packaging/check_reproducible.sh [work-dir [first-build-dir]]
# With a first build directory, its packages (built with the same
# SOURCE_DATE_EPOCH, as .ci/run does) stand for the first build, and only the
# second is made here.
set -euo pipefail
cd "$(dirname "$0")/.."
work=$(realpath -m "${1:-build-reproducible}")
tools/install-packages.sh cmake ninja-build g++ binutils tar dpkg-dev

if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
  SOURCE_DATE_EPOCH=$(git log -1 --format=%ct)
fi
export SOURCE_DATE_EPOCH
started=$SECONDS

# Builds the packages from source tree $1 in build directory $2 with time
# zone $3 and umask $4; what the build says goes to $2.log.
build_packages() {
  rm -rf "$2"
  mkdir -p "$2"
  if ! (
    umask "$4"
    export TZ=$3
    cmake -S "$1" -B "$2" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DVISTRANE_TESTS=OFF -DVISTRANE_BENCHMARKS=OFF
    cmake --build "$2"
    cd "$2" && cpack -G DEB
  ) >"$2.log" 2>&1; then
    tail -30 "$2.log" >&2
    echo "the package build in $2 failed; its output is in $2.log" >&2
    exit 1
  fi
}

# Headers of archive members without their sizes: the contents are compared
# on their own.
ar_headers() { ar tv "$1" | awk '{ $3 = ""; print }'; }
tar_headers() { tar -tvf "$1" --full-time | awk '{ $3 = ""; print }'; }

# Names what differs between files $1 and $2, shown as $3, going into ar and
# tar archives down to the member that differs.
describe_difference() {
  local a=$1 b=$2 name=$3 found="" xa xb member members
  case "${a##*/}" in
    *.deb | *.tar | *.tar.*)
      xa=$(mktemp -d) xb=$(mktemp -d)
      if [[ "$a" == *.deb ]]; then
        (cd "$xa" && ar x "$a") && (cd "$xb" && ar x "$b")
        found=$(diff <(ar_headers "$a") <(ar_headers "$b")) || true
        [ -z "$found" ] || echo "$name: the member list, order or headers differ:"$'\n'"$(head -20 <<<"$found")"
        members=$(ar t "$a")
      else
        tar -xf "$a" -C "$xa" && tar -xf "$b" -C "$xb"
        found=$(diff <(tar_headers "$a") <(tar_headers "$b")) || true
        [ -z "$found" ] || echo "$name: the file list, order, modes, owners or dates differ:"$'\n'"$(head -20 <<<"$found")"
        members=$(tar -tf "$a")
      fi
      while IFS= read -r member; do
        [ -f "$xa/$member" ] && [ ! -L "$xa/$member" ] || continue
        if ! cmp -s "$xa/$member" "$xb/$member"; then
          describe_difference "$xa/$member" "$xb/$member" "$name: ${member#./}"
          found=yes
        fi
      done <<<"$members"
      rm -rf "$xa" "$xb"
      [ -n "$found" ] || echo "$name differs, though its members and their headers agree (compression?)"
      ;;
    *)
      echo "$name differs"
      ;;
  esac
}

if [ -n "${2:-}" ]; then
  rm -rf "$work/first"
  mkdir -p "$work/first"
  cp "$2"/vistrane_*_*.deb "$2"/vistrane-dbgsym_*_*.deb "$work/first/"
else
  build_packages . "$work/first" UTC 022
fi
first_took=$((SECONDS - started))
# The files the repository has or would take, as they are now, with new times.
rm -rf "$work/second"
mkdir -p "$work/second/source"
git ls-files -z --cached --others --exclude-standard |
  tar --null --ignore-failed-read -T - -cf - | tar -xf - --touch -C "$work/second/source"
build_packages "$work/second/source" "$work/second/build" Pacific/Kiritimati 002
echo "two package builds with SOURCE_DATE_EPOCH=$SOURCE_DATE_EPOCH took $((SECONDS - started)) s" \
  "(the first $first_took s)"

status=0
for deb in "$work"/first/*.deb; do
  name=$(basename "$deb")
  other=$work/second/build/$name
  if [ ! -f "$other" ]; then
    echo "$name was built only the first time" >&2
    status=1
  elif cmp -s "$deb" "$other"; then
    echo "$name: $(sha256sum <"$deb" | cut -d' ' -f1), the same both times"
  else
    echo "$name is not reproducible:" >&2
    describe_difference "$deb" "$other" "$name" >&2
    status=1
  fi
done
[ "$status" -eq 0 ] && rm -rf "$work"
exit "$status"
