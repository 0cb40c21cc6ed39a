# Making the Wine prefix that every test starts from.

wine=$1/lib/wine
export WINEPREFIX=$out/prefix WINELOADER=$wine/wine64 WINESERVER=$wine/wineserver
export WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe=" WINEDEBUG=-all LC_ALL=C.UTF-8
unset DISPLAY
trap '"$WINESERVER" -k || true' EXIT

"$WINELOADER" wineboot --init
"$WINELOADER" winecfg -v win10
"$WINELOADER" reg add 'HKCU\Software\Wine\Fonts\Replacements' /v 'Segoe UI' /d 'Open Sans' /f
for font in 'Segoe UI' 'Open Sans'; do
    "$WINELOADER" reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontLink\SystemLink' /v "$font" \
        /t REG_MULTI_SZ /d 'DejaVuSans.ttf,DejaVu Sans\0wqy-microhei.ttc,WenQuanYi Micro Hei' /f
done
# A crash must end the program instead of waiting in a dialog.
"$WINELOADER" reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f
# Drivers for hardware that no test touches would start with every copy of the prefix.
for service in winebus wineusb PlugPlay; do
    "$WINELOADER" reg add "HKLM\\System\\CurrentControlSet\\Services\\$service" /v Start /t REG_DWORD /d 4 /f
done
"$WINESERVER" -w

# Wine links the user's folders to the real home folder, where no test may write.
find "$WINEPREFIX/drive_c/users" -type l | while read -r link; do
    rm "$link" && mkdir "$link"
done
echo disable >"$WINEPREFIX/.update-timestamp"
