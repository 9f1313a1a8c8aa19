#!/bin/sh
# Takes the screenshots of the software-centre description from the program in build/
# under a virtual X server, with a demo profile made up here, into
# packaging/screenshots/. Needs xvfb, imagemagick and xdotool.
set -e
cd "$(dirname "$0")/.."

if [ "$1" != --inside ]; then
    exec xvfb-run -a -s "-screen 0 1280x900x24" "$0" --inside
fi

out=$PWD/packaging/screenshots
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export HOME="$home" TMPDIR="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/share"
# A portable copy of the build, so that the demo profile stays out of build/nk/.
program=$home/zumo/vitu
mkdir "$home/zumo"
cp build/vitu "$program"
for folder in data languages skins icons; do
    ln -s "$PWD/build/$folder" "$home/zumo/$folder"
done
profile="Анна"
folder="$home/zumo/nk/$profile"
mkdir -p "$folder" "$XDG_CONFIG_HOME/zumo-soft"

# The program's files are Windows-1251 with CR LF line ends.
cp1251() {
    iconv -f UTF-8 -t WINDOWS-1251 | sed 's/$/\r/' >"$1"
}

# settings.ini with the active tab on line 5.
settings() {
    printf '%s\n' "$profile" 1 168 63 1700 "$1" "" 32 0 0 0 1 "" 1 "" 0 1 0 0 0 0 0 1 1 4 1 1 58 1 0 0 \
        "" 1 "" "" 30 0 1 72 32 96 "" 1 0 12 0 60 0 | cp1251 "$folder/settings.ini"
}

cp1251 "$folder/$(date +%d.%m.%Y).txt" <<'DAY'
Неделя без сладкого, день третий
Овсяная каша на молоке;250;8,5;10,5;35;270;;;;08:10;;;
Кофе с молоком;200;2;2,5;3,5;44;;;;08:15;;;
Яблоко;150;0,6;0,6;14,7;71;;;;11:00;перекус;;
Гречка отварная;200;8,4;2,2;42,6;220;;;;13:30;;;
Куриная грудка отварная;150;35;3,6;0;165;;;;13:30;;;
Огурец;100;0,8;0,1;2,8;15;;;;13:35;;;
Творог 5%;180;30,6;9;5,4;218;;;;17:00;;;
Кефир 1%;250;7,5;2,5;10;100;;;;21:00;на ночь;;
1%%
1103
63
93,4
31
114
2%%
Ходьба быстрым шагом;40;210;
3%%
210
1500
4%%
5%%
DAY

printf '[General]\nprofile=%s\nfullscreen=0\naleft=0\natop=0\nwidth=1100\nheight=760\n' "$profile" \
    >"$XDG_CONFIG_HOME/zumo-soft/zumo kk.ini"

# shot <file> <window title> [profile]: starts the program, waits for the window and saves it.
shot() {
    "$program" $3 &
    pid=$!
    window=$(timeout 30 xdotool search --sync --onlyvisible --name "^$2\$" | head -n 1)
    sleep 3
    import -window "$window" "$out/$1"
    kill "$pid"
    wait "$pid" || true
    echo "screenshots: $1"
}

settings 1
shot start.png "Калькулятор калорий Zumo"
shot meals.png "Калькулятор калорий Зумо - $profile" "$profile"
settings 0
shot profile.png "Калькулятор калорий Зумо - $profile" "$profile"
settings 2
shot products.png "Калькулятор калорий Зумо - $profile" "$profile"
