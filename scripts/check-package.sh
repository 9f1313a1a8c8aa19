#!/bin/sh
# Builds the .deb from build/, validates its menu entry and metainfo, unpacks it into a
# temporary root, checks every path it holds and its dependencies, and starts the
# unpacked program offscreen to see it read its data from there and keep the user's
# data in the home folder. Run after scripts/build.sh.
set -e
cd "$(dirname "$0")/.."
fail() {
    echo "check-package: $*"
    exit 1
}

(cd build && cpack -G DEB >/dev/null)
deb=$(ls -t build/zumo_*.deb | head -n 1)
work=$(mktemp -d)
trap '[ -z "$pid" ] || pkill -P "$pid" 2>/dev/null || true; rm -rf "$work"' EXIT
pid=
root=$work/root
dpkg-deb -x "$deb" "$root"

app=example.zumo_soft.Zumo
share=usr/share/zumo
expected="usr/bin/vitu usr/bin/zumo-service usr/share/applications/$app.desktop usr/share/metainfo/$app.metainfo.xml
usr/share/man/man1/vitu.1.gz usr/share/icons/hicolor/scalable/apps/zumo.svg
$share/data/base.csv $share/data/burn.csv $share/data/exercise.csv $share/data/med.csv
$share/data/frase.txt $share/data/alert.wav $share/data/sources.csv $share/skins/default.qss"
for size in 16 22 24 32 48 64 128 256; do
    expected="$expected usr/share/icons/hicolor/${size}x$size/apps/zumo.png"
    # A PNG file gives its width and height as 32-bit numbers from byte 16.
    actual=$(od -An -tu1 -j16 -N8 "$root/usr/share/icons/hicolor/${size}x$size/apps/zumo.png" |
        awk '{ print $1 * 16777216 + $2 * 65536 + $3 * 256 + $4 "x" $5 * 16777216 + $6 * 65536 + $7 * 256 + $8 }')
    [ "$actual" = "${size}x$size" ] || fail "the ${size}x$size icon is missing or has another size"
done
for path in $expected; do
    [ -s "$root/$path" ] || fail "$path is missing or empty"
done
# The installed program folder is the build's program folder, file for file.
(cd build && find data languages skins -type f) | while IFS= read -r file; do
    cmp -s "build/$file" "$root/$share/$file" || fail "$share/$file differs from the build's $file or is missing"
done
# Nothing lands outside the places a desktop program owns.
stray=$(cd "$root" && find . ! -type d | sed 's|^\./||' |
    grep -v -e '^usr/bin/vitu$' -e '^usr/bin/zumo-service$' -e "^$share/" -e "^usr/share/applications/$app.desktop\$" \
        -e "^usr/share/metainfo/$app.metainfo.xml\$" -e '^usr/share/man/man1/vitu.1.gz$' \
        -e '^usr/share/icons/hicolor/[^/]*/apps/zumo\.\(png\|svg\)$' || true)
[ -z "$stray" ] || fail "unexpected files: $stray"

desktop-file-validate "$root/usr/share/applications/$app.desktop"
appstreamcli validate --no-net --explain "$root/usr/share/metainfo/$app.metainfo.xml" >"$work/appstream.log" ||
    { cat "$work/appstream.log"; fail "the metainfo file does not validate"; }
man --warnings -l "$root/usr/share/man/man1/vitu.1.gz" 2>&1 >/dev/null | grep . && fail "the manual page has faults"

# Every library the program and the service need comes from a package the .deb depends on.
depends=$(dpkg-deb -f "$deb" Depends | tr ',|' '\n\n' | sed 's/(.*//; s/ //g')
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
for lib in $(objdump -p "$root/usr/bin/vitu" "$root/usr/bin/zumo-service" | awk '$1 == "NEEDED" { print $2 }' | sort -u); do
    package=$(dpkg -S "*/$lib" 2>/dev/null | grep -m 1 "/$multiarch/$lib\$" | cut -d: -f1)
    [ -n "$package" ] || fail "no installed package holds $lib"
    echo "$depends" | grep -qx "$package" || fail "$lib comes from $package, which the package does not depend on"
done

# The unpacked service starts over a new data folder and, asked nothing, ends by itself.
timeout 60 "$root/usr/bin/zumo-service" --data "$work/service" --port 0 --idle-exit 1 >"$work/service.log" 2>&1 ||
    { cat "$work/service.log"; fail "the unpacked service did not start or did not end by itself"; }
grep -q '^Listening on 127.0.0.1 port [0-9]' "$work/service.log" || fail "the unpacked service did not listen"

# Where processes may not be traced (a container without that right), the start is not checked.
if ! strace -qq -o /dev/null true 2>/dev/null; then
    echo "check-package: strace cannot trace here; the start from the installed path is not checked"
    echo "check-package: $(basename "$deb") is complete and valid"
    exit 0
fi

# The unpacked program opens a profile given on its command line. It must read every
# shipped file from the unpacked share/zumo and never create anything below the root.
export HOME="$work/home" TMPDIR="$work/home" XDG_CONFIG_HOME="$work/home/config" XDG_DATA_HOME="$work/home/share"
mkdir -p "$XDG_DATA_HOME/Zumo-Soft/nk/demo"
log=$work/files.log
QT_QPA_PLATFORM=offscreen strace -f -qq -e trace=openat,mkdir,mkdirat -o "$log" "$root/usr/bin/vitu" demo &
pid=$!
# data/med.csv is read only when the Readings tab is first shown; the package's list above has it.
shipped="data/burn.csv skins/default.qss data/exercise.csv data/base.csv"
settings="$XDG_CONFIG_HOME/zumo-soft/zumo kk.ini"
seconds=0
missing=start
while [ -n "$missing" ] && [ $seconds -lt 60 ] && kill -0 $pid 2>/dev/null; do
    sleep 1
    seconds=$((seconds + 1))
    missing=
    for file in $shipped; do
        grep -q "\"$root/$share/$file\", O_RDONLY.*= [0-9]" "$log" || missing="$missing $file"
    done
    grep -qs '^profile=demo' "$settings" || missing="$missing (the login's profile in the user's settings)"
done
# Ending strace would leave the program running: end the program it started.
pkill -P $pid 2>/dev/null || true
wait $pid 2>/dev/null || true
[ -z "$missing" ] || fail "after $seconds s the unpacked program had not read:$missing"
grep "\"$root/" "$log" | grep -e 'O_WRONLY' -e 'O_RDWR' -e 'O_CREAT' -e 'mkdir' &&
    fail "the unpacked program wrote below its installation"
echo "check-package: $(basename "$deb") is complete, valid and starts from its installed path"
