<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en">
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>使い方: %1</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>オプション:</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>引数:</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[オプション]</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>版を表示します。</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>&apos;%1&apos; というオプションはありません。</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>次のオプションはありません: %1。</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>&apos;%1&apos; の後に値がありません。</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>&apos;%1&apos; は値をとりません。</translation>
    </message>
</context>
<context>
    <name>Words</name>
    <message>
        <source>--%1 is missing</source>
        <translation>--%1 がありません</translation>
    </message>
    <message>
        <source>the nights of %1-01-01 to %2-12-31</source>
        <translation>%1-01-01 から %2-12-31 までの夜</translation>
    </message>
    <message>
        <source>site: %1 (--site)</source>
        <translation>観測地: %1（--site）</translation>
    </message>
    <message>
        <source>site: %1 (tavorin site)</source>
        <translation>観測地: %1（tavorin site）</translation>
    </message>
    <message>
        <source>The figures of the window for each TIME: the JST and UT date-time, the Julian Day, CM I, II, III geometric (cm1..cm3) and phase-corrected (cm1_cc..cm3_cc), and the GRS longitude the window shows (grs), with where it comes from (grs_source): measured, from --grs or else the value stored with tavorin grs set, or predicted, the built-in prediction.</source>
        <translation>各 TIME についてウィンドウと同じ値を出力します: JST と UT の日時、ユリウス日、陰を含む CM Ⅰ・Ⅱ・Ⅲ（cm1..cm3）と輝面の CM Ⅰ・Ⅱ・Ⅲ（cm1_cc..cm3_cc）、ウィンドウが示す GRS 経度（grs）とその出どころ（grs_source）。出どころは measured（--grs、なければ tavorin grs set で保存した値）か predicted（内蔵の予想値）です。</translation>
    </message>
    <message>
        <source>The figures of the window for every step of a range, --from to --to, as cm gives them; the GRS longitude from --grs, the stored measurement or the prediction.</source>
        <translation>--from から --to までの範囲を STEP ごとに、cm と同じ値で一覧します。GRS 経度は --grs、保存した実測値、予想値の順に使います。</translation>
    </message>
    <message>
        <source>Every whole minute from --from to --to at which CM II (geometric) reaches the GRS longitude: the first minute at which CM II - GRS, brought into -180..180, is no longer negative. Shown in JST, in UT first with --utc. Without --grs, the measured longitude stored with tavorin grs set, when there is one.</source>
        <translation>--from から --to までで、CM Ⅱ（陰を含む値）が GRS 経度に達する分をすべて一覧します。CM Ⅱ − GRS を −180..180 に直した値が負でなくなる最初の分です。JST で示し、--utc で UT を先に出します。--grs がなければ、tavorin grs set で保存した実測経度があればそれを使います。</translation>
    </message>
    <message>
        <source>The phenomena of the Galilean moons from --from to --to, to the second, in time order: Tr.I / Tr.E when the moon&apos;s centre crosses Jupiter&apos;s limb in front of the disk as seen from the Earth, Oc.D / Oc.R when it crosses it behind, Sh.I / Sh.E when it crosses the limb in front as seen from the Sun (its shadow&apos;s centre reaches the limb; given when the Earth sees it), Ec.D / Ec.R when it enters and leaves Jupiter&apos;s umbra. From 1800-01-01T00:00 to 2201-01-01T12:00 JST, the nights of 1800 to 2200 to the morning the last one ends, at most 100 years at once. With each, Jupiter&apos;s altitude for the site (jupiter_alt: its centre, apparent, refracted) and the Sun&apos;s (sun_alt: its centre, geometric), in degrees; the table marks the events that cannot be seen, and --visible keeps only those at which Jupiter is at least --min-altitude up and the Sun at least --sun-below down.</source>
        <translation>--from から --to までのガリレオ衛星の現象を、秒まで時刻順に一覧します。Tr.I／Tr.E は地球から見て衛星の中心が木星面の手前で縁を横切る時刻、Oc.D／Oc.R は木星の向こう側で横切る時刻、Sh.I／Sh.E は太陽から見て手前で縁を横切る時刻（影の中心が縁に達する時刻で、地球で見える時刻で示します）、Ec.D／Ec.R は木星の本影に入る・出る時刻です。範囲は 1800-01-01T00:00 から 2201-01-01T12:00 JST まで（1800〜2200 年の夜と、最後の夜が明ける朝まで）、一度に 100 年まで。各行に観測地での木星の高度（jupiter_alt: 中心、視高度、大気差込み）と太陽の高度（sun_alt: 中心、幾何学的）を度で示します。表では見えない現象に印を付け、--visible では木星が --min-altitude 以上、太陽が --sun-below 以下にあるものだけを残します。</translation>
    </message>
    <message>
        <source>The night that begins on DATE, from 12:00 JST to 12:00 JST the next day (without DATE, the night in progress: before noon, the one that began the day before), for the site: in time order sunset, the end of civil, nautical and astronomical twilight, Jupiter&apos;s rise, transit and set, the dawn twilights and sunrise, and the observing window&apos;s start and end (Jupiter at least 10 deg up with the Sun at least 6 deg down), each with Jupiter&apos;s apparent altitude. The table ends with the window&apos;s length, or none, and says when the Sun or Jupiter stays up or down all night. The nights of 1800-01-01 to 2200-12-31.</source>
        <translation>DATE に始まる夜（12:00 JST から翌日 12:00 JST まで。DATE がなければ今の夜で、正午前なら前日に始まった夜）について、観測地での日の入り、市民・航海・天文薄明の終わり、木星の出・南中・入り、明け方の薄明と日の出、観測できる時間帯（木星の高度 10 度以上で太陽が −6 度以下）の始めと終わりを、木星の視高度とともに時刻順に示します。表の最後に観測できる時間の長さ（またはなし）を示し、太陽や木星が一晩中出ている・沈んでいるときはそう書きます。1800-01-01 から 2200-12-31 までの夜です。</translation>
    </message>
    <message>
        <source>The measured GRS longitude the window, cm, table and transits use in place of the built-in prediction: shown, stored with set (as --grs reads it, degrees System II at a TIME and a drift in degrees a month of 30.436875 days), or forgotten with clear. It is kept beside the site, in the program&apos;s QSettings file (on Linux $XDG_CONFIG_HOME/Tavorin/Tavorin.conf).</source>
        <translation>ウィンドウ・cm・table・transits が内蔵の予想値の代わりに使う大赤斑の実測経度を、表示し、set で保存し（--grs と同じ書き方: TIME での体系Ⅱ経度（度）と、30.436875 日を 1 か月とするドリフト（度／月））、clear で消去します。観測地と並べて、プログラムの QSettings ファイル（Linux では $XDG_CONFIG_HOME/Tavorin/Tavorin.conf）に保存します。</translation>
    </message>
    <message>
        <source>The observer&apos;s site events and night use: shown, stored with set (LAT,LON[,NAME] in degrees, north and east positive, as --site reads it), or forgotten with clear for the default, Tokyo (35.6895 N, 139.6917 E, 東京). It is kept beside the GRS measurement in the program&apos;s QSettings file.</source>
        <translation>events と night が使う観測地を、表示し、set で保存し（LAT,LON[,NAME]、度で北と東が正。--site と同じ書き方）、clear で消去して既定の東京（35.6895 N、139.6917 E、東京）に戻します。大赤斑の実測値と並べて、プログラムの QSettings ファイルに保存します。</translation>
    </message>
    <message>
        <source>Shows this help.</source>
        <translation>このヘルプを表示します。</translation>
    </message>
    <message>
        <source>the range ends (--to) before it starts (--from)</source>
        <translation>範囲の終わり（--to）が始め（--from）より前です</translation>
    </message>
    <message>
        <source>%1; the built-in prediction is used</source>
        <translation>%1。内蔵の予想値を使います</translation>
    </message>
    <message>
        <source>%1, the default</source>
        <translation>%1、既定</translation>
    </message>
    <message>
        <source>%1; the default site, %2, is used</source>
        <translation>%1。既定の観測地 %2 を使います</translation>
    </message>
    <message>
        <source>GRS longitude: the stored measurement %1 (tavorin grs)</source>
        <translation>GRS 経度: 保存した実測値 %1（tavorin grs）</translation>
    </message>
    <message>
        <source>line %1 of standard input: </source>
        <translation>標準入力の %1 行目: </translation>
    </message>
    <message>
        <source>no TIME given (write it like 2026-12-22T21:30 or now, or &quot;-&quot; to read standard input)</source>
        <translation>TIME がありません（2026-12-22T21:30 や now のように書くか、&quot;-&quot; で標準入力から読みます）</translation>
    </message>
    <message>
        <source>--csv and --json exclude each other</source>
        <translation>--csv と --json は同時に使えません</translation>
    </message>
    <message>
        <source>--step is missing (like --step 10m)</source>
        <translation>--step がありません（--step 10m のように書きます）</translation>
    </message>
    <message>
        <source>--step: unreadable %1 (write it like 30s, 10m, 1h or 1d)</source>
        <translation>--step: %1 は読めません（30s、10m、1h、1d のように書きます）</translation>
    </message>
    <message>
        <source>--step: %1 is not a positive step</source>
        <translation>--step: %1 は正の間隔ではありません</translation>
    </message>
    <message>
        <source>--step %1 gives %2 rows from --from to --to, more than the limit of %3</source>
        <translation>--step %1 では --from から --to までが %2 行になり、上限の %3 行を超えます</translation>
    </message>
    <message>
        <source>the range holds more than %1 minutes</source>
        <translation>範囲が %1 分を超えます</translation>
    </message>
    <message>
        <source>--moon: %1 is not a moon (1 Io, 2 Europa, 3 Ganymede, 4 Callisto)</source>
        <translation>--moon: %1 という衛星はありません（1 イオ、2 エウロパ、3 ガニメデ、4 カリスト）</translation>
    </message>
    <message>
        <source>--%1: %2 JST lies outside %3 .. %4: %5, the last ending at 12:00 JST the next day</source>
        <translation>--%1: %2 JST は %3 .. %4 の外です（%5。最後の夜は翌日 12:00 JST に終わります）</translation>
    </message>
    <message>
        <source>DATE: the night of %1 is not listed: %2 are</source>
        <translation>DATE: %1 の夜は扱えません（扱えるのは %2 です）</translation>
    </message>
    <message>
        <source>--%1: %2 is no altitude in degrees, -90..90</source>
        <translation>--%1: %2 は −90..90 の高度（度）ではありません</translation>
    </message>
    <message>
        <source>the range is longer than %1 years (split it into shorter ones)</source>
        <translation>範囲が %1 年を超えます（短く分けてください）</translation>
    </message>
    <message>
        <source>unexpected argument %1 (night takes one DATE)</source>
        <translation>余分な引数 %1 があります（night がとる DATE は 1 つです）</translation>
    </message>
    <message>
        <source>could not save %1 in %2: %3</source>
        <translation>%2 に%1を保存できませんでした: %3</translation>
    </message>
    <message>
        <source>saved %1 in %2</source>
        <translation>%1 を %2 に保存しました</translation>
    </message>
    <message>
        <source>could not clear %1 in %2: %3</source>
        <translation>%2 の%1を消去できませんでした: %3</translation>
    </message>
    <message>
        <source>cleared: %1</source>
        <translation>消去しました。%1</translation>
    </message>
    <message>
        <source>set takes one %1, like %2</source>
        <translation>set には %1 を 1 つ、%2 のように書きます</translation>
    </message>
    <message>
        <source>unexpected argument %1 (write %2, %2 set %3 or %2 clear)</source>
        <translation>余分な引数 %1 があります（%2、%2 set %3、%2 clear のいずれかで書きます）</translation>
    </message>
    <message>
        <source>Clear the stored measurement %1? [y/N] </source>
        <translation>保存した実測値 %1 を消去しますか？ [y/N] </translation>
    </message>
    <message>
        <source>kept: %1</source>
        <translation>消去しませんでした: %1</translation>
    </message>
    <message>
        <source>the GRS longitude</source>
        <translation>大赤斑の経度</translation>
    </message>
    <message>
        <source>the built-in prediction is used</source>
        <translation>内蔵の予想値を使います</translation>
    </message>
    <message>
        <source>the site</source>
        <translation>観測地</translation>
    </message>
    <message>
        <source>the default site, %1, is used</source>
        <translation>既定の観測地 %1 を使います</translation>
    </message>
    <message>
        <source>The command.</source>
        <translation>コマンド。</translation>
    </message>
    <message>
        <source>CSV with a header row.</source>
        <translation>見出し行付きの CSV で出力します。</translation>
    </message>
    <message>
        <source>One JSON object a line.</source>
        <translation>1 行に 1 つの JSON オブジェクトで出力します。</translation>
    </message>
    <message>
        <source>UT before JST.</source>
        <translation>UT を JST の前に出します。</translation>
    </message>
    <message>
        <source>The first instant.</source>
        <translation>最初の時刻。</translation>
    </message>
    <message>
        <source>The last instant.</source>
        <translation>最後の時刻。</translation>
    </message>
    <message>
        <source>Instants (now, today or ISO 8601); &quot;-&quot; reads one a line from standard input.</source>
        <translation>時刻（now、today または ISO 8601）。&quot;-&quot; で標準入力から 1 行に 1 つ読みます。</translation>
    </message>
    <message>
        <source>set %1 stores a measurement as --grs reads it; clear forgets it, for the built-in prediction (asking first on a terminal); none shows it.</source>
        <translation>set %1 で実測値を --grs と同じ書き方で保存し、clear で消去して内蔵の予想値に戻します（端末では先に確認します）。なしでは保存した値を表示します。</translation>
    </message>
    <message>
        <source>Clears without asking.</source>
        <translation>確認せずに消去します。</translation>
    </message>
    <message>
        <source>set %1 stores a site as --site reads it; clear forgets it, for the default (Tokyo); none shows the site in use.</source>
        <translation>set %1 で観測地を --site と同じ書き方で保存し、clear で消去して既定（東京）に戻します。なしでは使っている観測地を表示します。</translation>
    </message>
    <message>
        <source>The JST date the night begins on (today for today&apos;s); the night in progress if left out.</source>
        <translation>夜が始まる JST の日付（today で今日の夜）。省くと今の夜です。</translation>
    </message>
    <message>
        <source>The step: 30s, 10m, 1h, 1d.</source>
        <translation>間隔: 30s、10m、1h、1d。</translation>
    </message>
    <message>
        <source>The moons to list: 1 Io, 2 Europa, 3 Ganymede, 4 Callisto, by number or name (io, イオ...), separated by commas (all four if left out).</source>
        <translation>一覧する衛星: 1 イオ、2 エウロパ、3 ガニメデ、4 カリストを番号か名前（io、イオ など）でコンマで区切って指定します（省くと 4 つすべて）。</translation>
    </message>
    <message>
        <source>Only the events that can be seen from the site.</source>
        <translation>観測地から見える現象だけにします。</translation>
    </message>
    <message>
        <source>How high Jupiter has to stand to be seen, degrees (apparent; 10 if left out).</source>
        <translation>見えるために木星が必要な高度（度、視高度。省くと 10）。</translation>
    </message>
    <message>
        <source>How far below the horizon the Sun has to be, degrees (6 if left out).</source>
        <translation>太陽が地平線の下にあるべき深さ（度。省くと 6）。</translation>
    </message>
    <message>
        <source>The observer&apos;s site, degrees north and east, in place of the stored one or the default (Tokyo).</source>
        <translation>保存した観測地や既定（東京）の代わりに使う観測地（度、北と東が正）。</translation>
    </message>
    <message>
        <source>A measured GRS longitude (degrees System II) at TIME, with a drift in degrees a month of 30.436875 days (0 if left out), in place of the stored one or the built-in prediction.</source>
        <translation>保存した実測値や内蔵の予想値の代わりに使う、TIME での大赤斑の実測経度（体系Ⅱ、度）と、30.436875 日を 1 か月とするドリフト（度／月、省くと 0）。</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>余分な引数 %1 があります</translation>
    </message>
    <message>
        <source>no command given (see tavorin --help)</source>
        <translation>コマンドがありません（tavorin --help を見てください）</translation>
    </message>
    <message>
        <source>%1 See tavorin %2 --help.</source>
        <translation>%1tavorin %2 --help を見てください。</translation>
    </message>
    <message>
        <source>%1 See tavorin --help.</source>
        <translation>%1tavorin --help を見てください。</translation>
    </message>
    <message>
        <source>Jupiter low, sky too light</source>
        <translation>木星が低く、空が明るい</translation>
    </message>
    <message>
        <source>Jupiter low</source>
        <translation>木星が低い</translation>
    </message>
    <message>
        <source>sky too light</source>
        <translation>空が明るい</translation>
    </message>
    <message>
        <source>not visible: %1</source>
        <translation>見えない: %1</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 時間 %2 分</translation>
    </message>
    <message>
        <source>the Sun stays up all night</source>
        <translation>太陽は一晩中沈みません</translation>
    </message>
    <message>
        <source>the Sun stays down all night</source>
        <translation>太陽は一晩中昇りません</translation>
    </message>
    <message>
        <source>Jupiter stays up all night</source>
        <translation>木星は一晩中沈みません</translation>
    </message>
    <message>
        <source>Jupiter stays below the horizon all night</source>
        <translation>木星は一晩中地平線の下です</translation>
    </message>
    <message>
        <source>Jupiter %1 deg up or higher, the Sun %2 deg down or lower</source>
        <translation>木星の高度 %1 度以上、太陽 −%2 度以下</translation>
    </message>
    <message>
        <source>observing window: none (%1)</source>
        <translation>観測できる時間帯: なし（%1）</translation>
    </message>
    <message>
        <source>observing window: %1 to %2, %3 (%4)</source>
        <translation>観測できる時間帯: %1 から %2 まで、%3（%4）</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 は読めません: %2</translation>
    </message>
    <message>
        <source>The mutual events of the Galilean moons from --from to --to, in order of maximum: one moon occulting another as the Earth sees them (event 2o1, in the table Ⅱ→Ⅰ 掩蔽: Europa in front of Io) or eclipsing it with its shadow (3e2, Ⅲ→Ⅱ 食: Ganymede&apos;s shadow on Europa). Each has its begin and end at the exterior contacts of the two disks (of the penumbra and the moon, for an eclipse) and its maximum, to the second, in JST and UT (the table gives the maximum in both and the begin and end as clock times); its type: P partial, A annular, T total, Q only the penumbra; its magnitude, the share of the dimmed moon&apos;s diameter covered at maximum, to two decimals (0 for Q); its drop, the share of that moon&apos;s light lost at maximum, in whole percent (events under 1 % are left out); hidden: behind when at maximum the dimmed moon is behind Jupiter, shadow in Jupiter&apos;s shadow, transit in front of its disk, where it cannot be measured; and Jupiter&apos;s and the Sun&apos;s altitude at maximum, as events gives them. Mutual events happen for about a year around each of Jupiter&apos;s equinoxes, every 5.9 years; the equinox of 17 December 2026 and the opposition of 11 February 2027 make the season of 2026-27 the best placed for years. The times of slow, grazing events are uncertain by minutes: their light changes little near the contacts and the maximum. The table marks the events that cannot be seen, and --visible keeps only those that Jupiter does not hide and at whose maximum Jupiter is at least --min-altitude up and the Sun at least --sun-below down. From 1800-01-01T00:00 to 2201-01-01T12:00 JST, at most 100 years at once.</source>
        <translation>--from から --to までのガリレオ衛星の相互現象を、極大の順に一覧します。地球から見てある衛星が別の衛星を隠す掩蔽（event 2o1、表では Ⅱ→Ⅰ 掩蔽: エウロパがイオの前を通る）と、影を落とす食（3e2、Ⅲ→Ⅱ 食: ガニメデの影がエウロパにかかる）です。始めと終わりは二つの円盤の外接（食では半影と衛星の外接）で、極大とともに秒まで JST と UT で示します（表は極大を両方で、始めと終わりを時刻だけで示します）。型（type）は P 部分、A 金環、T 皆既、Q 半影だけ。等級（magnitude）は極大で隠される衛星の直径のうち覆われる割合で小数 2 桁（Q は 0）、減光（drop）はその衛星の光のうち極大で失われる割合で整数の %（1 % 未満の現象は載せません）。hidden は極大で隠される衛星が木星の背後（behind）、木星の影の中（shadow）、木星面の手前（transit）にあって測れないことを示します。木星と太陽の高度は events と同じ求め方で、極大の時刻のものです。相互現象は 5.9 年ごとの木星の分点の前後 1 年ほど起こり、2026 年 12 月 17 日の分点と 2027 年 2 月 11 日の衝で、2026〜27 年はここ数年でいちばん条件のよい季節です。ゆっくり進む、かすめるような現象の時刻は数分の誤差があります（接触と極大の前後で光がほとんど変わらないため）。表では見えない現象に印を付け、--visible では木星に隠されず、極大で木星が --min-altitude 以上、太陽が --sun-below 以下にあるものだけを残します。範囲は 1800-01-01T00:00 から 2201-01-01T12:00 JST まで、一度に 100 年まで。</translation>
    </message>
    <message>
        <source>The mid-time of each FILE, read from the file itself, in the order given: a SER video&apos;s earliest and latest frame stamps (source frames), else its name&apos;s time (name) or its header&apos;s UTC start (header); a FITS image&apos;s DATE-AVG, the middle of DATE-OBS and DATE-END, DATE-OBS and half of EXPTIME or EXPOSURE, or DATE-OBS (fits); any other file&apos;s name (name). A name that begins YYYY-MM-DD-HHMM_T is that UT, T the tenth of a minute. With each, the start and end in UT when known, the span, the frames, the mid-time in JST and UT to the millisecond, cm&apos;s figures for it to the second, the name it would have (name) and the warnings: no_frame_times, no_utc, zone, order, header, extra_bytes, no_duration, span, name. A file without a time is named on standard error and the status is 1.</source>
        <translation>各 FILE の中央時刻をファイル自身から読み、与えた順に示します。SER 動画は最も早いフレームと最も遅いフレームの時刻の中間（source frames）、それがなければ名前の時刻（name）かヘッダーの UTC 開始時刻（header）。FITS 画像は DATE-AVG、DATE-OBS と DATE-END の中間、DATE-OBS に EXPTIME か EXPOSURE の半分を足した時刻、DATE-OBS の順（fits）。ほかのファイルは名前（name）です。名前が YYYY-MM-DD-HHMM_T で始まれば、その UT（T は 1/10 分）とします。各行に、わかれば UT の開始と終了、その長さ、フレーム数、中央時刻の JST と UT（ミリ秒まで）、秒に丸めた中央時刻の cm と同じ値、その時刻でつける名前（name）と注意（no_frame_times、no_utc、zone、order、header、extra_bytes、no_duration、span、name）を示します。時刻のないファイルは標準エラーに書き、終了状態は 1 です。</translation>
    </message>
    <message>
        <source>no FILE given (name the SER videos, FITS images or named files)</source>
        <translation>FILE がありません（SER 動画・FITS 画像・名前に時刻のあるファイルを指定します）</translation>
    </message>
    <message>
        <source>--max-span: %1 is no positive number of seconds</source>
        <translation>--max-span: %1 は正の秒数ではありません</translation>
    </message>
    <message>
        <source>SER videos, FITS images or files whose names give the time.</source>
        <translation>SER 動画・FITS 画像・名前に時刻のあるファイル。</translation>
    </message>
    <message>
        <source>The longest capture, start to end, not warned of (120 if left out).</source>
        <translation>注意しない撮影の長さの上限（開始から終了まで、秒。省くと 120）。</translation>
    </message>
    <message>
        <source>behind Jupiter</source>
        <translation>木星の背後</translation>
    </message>
    <message>
        <source>in Jupiter&apos;s shadow</source>
        <translation>木星の影の中</translation>
    </message>
    <message>
        <source>against Jupiter&apos;s disk</source>
        <translation>木星面の手前</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Two reasons an event cannot be seen, one after the other.</extracomment>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>The month&apos;s chart of the Galilean moons, from 00:00 JST of its first day to 00:00 JST of the next month&apos;s: time runs down the page a day a band, Jupiter is the band in the middle (one equatorial radius each side) and each moon&apos;s apparent X is a curve in its colour, broken while the moon is behind the disk and dashed while it is eclipsed. The night hours at the stored site (else Tokyo), the Sun 6 deg down, are lighter than the day. --view upright (binoculars: north up, east left) or inverted (telescope: south up, west left). --csv prints the points the curves are drawn through: jst, ut, moon (1 Io .. 4 Callisto), x and y in Jupiter&apos;s equatorial radii (x toward the west, y toward the north), and hidden (occulted, eclipsed or empty); the step between them is chosen for --width so that a curve strays less than a quarter of a pixel. The months of 1800-01 to 2200-12.</source>
        <translation>ガリレオ衛星の月ごとの図で、その月の 1 日 00:00 JST から翌月 1 日 00:00 JST までです。時刻はページの下へ 1 日 1 段で進み、中央の帯が木星（両側に赤道半径 1 つずつ）、各衛星の見かけの X がその衛星の色の曲線で、衛星が木星面の向こうにある間は途切れ、食の間は破線になります。保存した観測地（なければ東京）で太陽が −6 度以下の夜の時間は、昼より明るく描きます。--view は upright（双眼鏡: 北が上、東が左）か inverted（望遠鏡: 南が上、西が左）。--csv は曲線を描く点を出力します: jst、ut、moon（1 イオ .. 4 カリスト）、木星の赤道半径を単位とする x と y（x は西向き、y は北向き）、hidden（occulted、eclipsed または空）。点の間隔は、曲線のずれが 1/4 ピクセル未満になるよう --width に合わせて選びます。1800-01 から 2200-12 までの月です。</translation>
    </message>
    <message>
        <source>--month is missing (write it like --month 2027-02)</source>
        <translation>--month がありません（--month 2027-02 のように書きます）</translation>
    </message>
    <message>
        <source>--month: %1 is no month (write it like 2027-02)</source>
        <translation>--month: %1 は月ではありません（2027-02 のように書きます）</translation>
    </message>
    <message>
        <source>--month: %1 lies outside the charted months, %2 to %3</source>
        <translation>--month: %1 は図にできる月（%2 から %3 まで）の範囲外です</translation>
    </message>
    <message>
        <source>--view: %1 is neither upright nor inverted</source>
        <translation>--view: %1 は upright でも inverted でもありません</translation>
    </message>
    <message>
        <source>--width: %1 is no width in pixels, %2 to %3</source>
        <translation>--width: %1 は %2 から %3 までの幅（ピクセル）ではありません</translation>
    </message>
    <message>
        <source>--svg and --png exclude each other (write one file at a time)</source>
        <translation>--svg と --png は同時に使えません（一度に 1 つのファイルを書きます）</translation>
    </message>
    <message>
        <source>the file to write is empty (write --svg FILE or --png FILE)</source>
        <translation>書き出すファイルの名前が空です（--svg FILE か --png FILE のように書きます）</translation>
    </message>
    <message>
        <source>no output named (write --svg FILE, --png FILE or --csv)</source>
        <translation>出力の指定がありません（--svg FILE、--png FILE か --csv を書きます）</translation>
    </message>
    <message>
        <source>could not write %1: %2</source>
        <translation>%1 を書き出せませんでした: %2</translation>
    </message>
    <message>
        <source>The month, JST.</source>
        <translation>月（JST）。</translation>
    </message>
    <message>
        <source>upright (binoculars, the default) or inverted (telescope).</source>
        <translation>upright（双眼鏡、既定）か inverted（望遠鏡）。</translation>
    </message>
    <message>
        <source>Writes the chart as SVG.</source>
        <translation>図を SVG で書き出します。</translation>
    </message>
    <message>
        <source>Writes the chart as PNG.</source>
        <translation>図を PNG で書き出します。</translation>
    </message>
    <message>
        <source>The chart&apos;s width in pixels, 400 to 4000 (900 if left out).</source>
        <translation>図の幅（ピクセル、400〜4000。省くと 900）。</translation>
    </message>
    <message>
        <source>Prints the points the curves are drawn through.</source>
        <translation>曲線を描く点を出力します。</translation>
    </message>
    <message>
        <source>The observer&apos;s measurement log, one SQLite file in the user&apos;s data folder ($XDG_DATA_HOME/Tavorin/measurements.sqlite, ~/.local/share/Tavorin/measurements.sqlite by default): each row a feature&apos;s longitude in System I, II or III at an instant, with its planetographic latitude when known, where it came from (typed, or an image with its hash and name) and a note.

  add FEATURE LONGITUDE@TIME [--system 1|2|3] [--lat DEG] [--note TEXT]
        adds a row (System II unless given) and prints its id
  list [FEATURE] [--csv|--json]   the rows in time order, of one feature or all
  remove ID                       removes a row
  import FILE.csv                 adds the rows of a file list --csv wrote, ids renumbered; a bad row is named by its line (the header is line 1) and nothing is imported
  export [--csv|--json]           every row, CSV unless --json
  fit FEATURE [--from TIME --to TIME | --days N] [--at TIME] [--system 1|2|3] [--apply] [--csv|--json]
        the least-squares line of longitude against time, longitudes unwrapped across 0/360, rows of other systems carried into --system (II unless given) by the central meridians&apos; difference at their instant; rows whose residual lies beyond 3 scaled median absolute deviations are set aside, again until none changes, and named by id. --days N takes the N days up to the last measurement; --from and --to include their ends. The row: feature, used, rejected, rejected_ids, drift_deg_per_month (a month of 30.436875 days), drift_se_deg_per_month, drift_deg_per_day, last_ut, lon_at_last, lon_at_last_se, now_ut, lon_now, lon_now_se (at --at, else the present) and rms_deg; the errors are the line&apos;s standard errors. --apply stores the GRS&apos;s fit (the longitude at the last measurement, its time and the drift) as tavorin grs set does.
  chart FEATURE (--svg FILE | --png FILE) [--from TIME --to TIME | --days N] [--system 1|2|3] [--width PX]
        the fit&apos;s chart: longitude against date, the rows as dots (those set aside hollow), the line with its standard-error band, and for the GRS the built-in prediction

A log that cannot be read, stays locked by another program beyond a few seconds or was written by a newer Tavorin is named in one line and left as it is (status 1).</source>
        <translation>観測者の測定記録。ユーザーのデータフォルダーの SQLite ファイル 1 つ（$XDG_DATA_HOME/Tavorin/measurements.sqlite、既定は ~/.local/share/Tavorin/measurements.sqlite）に、1 行ずつ、模様のある時刻の体系Ⅰ・Ⅱ・Ⅲ経度と、分かれば面緯度（planetographic）、出所（手入力か、画像とそのハッシュと名前）、メモを記録します。

  add FEATURE LONGITUDE@TIME [--system 1|2|3] [--lat DEG] [--note TEXT]
        1 行加え（体系は省くとⅡ）、その番号を出力します
  list [FEATURE] [--csv|--json]   1 つの模様またはすべての行を時刻順に
  remove ID                       1 行消します
  import FILE.csv                 list --csv が書いたファイルの行を番号を振り直して加えます。読めない行があればその行番号（見出しが 1 行目）を示し、何も取り込みません
  export [--csv|--json]           すべての行、--json がなければ CSV
  fit FEATURE [--from TIME --to TIME | --days N] [--at TIME] [--system 1|2|3] [--apply] [--csv|--json]
        経度を時刻に対して最小二乗の直線で表します。経度は 0/360 をまたいでつなぎ、別の体系の行はその時刻の中央経度の差で --system（省くとⅡ）に移します。残差が尺度付き中央絶対偏差の 3 倍を超える行は、変わらなくなるまで繰り返し除き、番号で示します。--days N は最後の測定までの N 日、--from と --to は両端を含みます。出力の列は feature、used、rejected、rejected_ids、drift_deg_per_month（1 か月 = 30.436875 日）、drift_se_deg_per_month、drift_deg_per_day、last_ut、lon_at_last、lon_at_last_se、now_ut、lon_now、lon_now_se（--at の時刻、なければ今）、rms_deg。誤差は直線の標準誤差です。--apply は GRS の結果（最後の測定での経度、その時刻、ドリフト）を tavorin grs set と同じく保存します。
  chart FEATURE (--svg FILE | --png FILE) [--from TIME --to TIME | --days N] [--system 1|2|3] [--width PX]
        その図: 日付に対する経度、各行の点（除いた行は白抜き）、直線と標準誤差の帯、GRS なら内蔵の予想経度

読めない記録、別のプログラムが数秒を超えてロックしている記録、新しい Tavorin が書いた記録は 1 行で知らせ、そのままにしておきます（終了状態 1）。</translation>
    </message>
    <message>
        <source>the measurement log %1 cannot be opened: %2</source>
        <translation>測定記録 %1 を開けません: %2</translation>
    </message>
    <message>
        <source>the measurement log %1 is damaged (%2); it is left as it is</source>
        <translation>測定記録 %1 は壊れています（%2）。そのままにしておきます</translation>
    </message>
    <message>
        <source>%1 is no measurement log (%2); it is left as it is</source>
        <translation>%1 は測定記録ではありません（%2）。そのままにしておきます</translation>
    </message>
    <message>
        <source>the measurement log %1 stayed locked by another program for %2 s; nothing was changed, try again</source>
        <translation>測定記録 %1 は別のプログラムが %2 秒間ロックしたままでした。何も変えていません。もう一度試してください</translation>
    </message>
    <message>
        <source>the measurement log %1 has schema %2, newer than this program&apos;s %3; it is left as it is</source>
        <translation>測定記録 %1 のスキーマ %2 はこのプログラムの %3 より新しいものです。そのままにしておきます</translation>
    </message>
    <message>
        <source>the measurement log %1 could not be read or changed: %2</source>
        <translation>測定記録 %1 を読み書きできませんでした: %2</translation>
    </message>
    <message>
        <source>%1 is no feature&apos;s name (at most 64 bytes, no control codes)</source>
        <translation>%1 は模様の名前になりません（64 バイトまで、制御文字なし）</translation>
    </message>
    <message>
        <source>--system: %1 is none of 1, 2 and 3</source>
        <translation>--system: %1 は 1・2・3 のどれでもありません</translation>
    </message>
    <message>
        <source>write %1</source>
        <translation>%1 のように書きます</translation>
    </message>
    <message>
        <source>unreadable %1 (write LONGITUDE@TIME, like 45.5@2026-12-01T21:00)</source>
        <translation>%1 は読めません（経度@日時、45.5@2026-12-01T21:00 のように書きます）</translation>
    </message>
    <message>
        <source>--lat: unreadable latitude %1</source>
        <translation>--lat: 緯度 %1 は読めません</translation>
    </message>
    <message>
        <source>no measurements (tavorin log add adds one)</source>
        <translation>測定がありません（tavorin log add で加えます）</translation>
    </message>
    <message>
        <source>%1 is no id (log list shows them)</source>
        <translation>%1 は番号ではありません（番号は log list で見られます）</translation>
    </message>
    <message>
        <source>no measurement has the id %1 (log list shows them)</source>
        <translation>番号 %1 の測定はありません（番号は log list で見られます）</translation>
    </message>
    <message>
        <source>removed %1</source>
        <translation>%1 を消しました</translation>
    </message>
    <message>
        <source>%1 is no file</source>
        <translation>%1 はファイルではありません</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MiB, no log of measurements</source>
        <translation>%1 は %2 MiB より大きく、測定記録ではありません</translation>
    </message>
    <message>
        <source>%1 line %2: %3; nothing was imported</source>
        <translation>%1 の %2 行目: %3。何も取り込んでいません</translation>
    </message>
    <message>
        <source>imported nothing: %1 holds no rows</source>
        <translation>取り込むものはありません: %1 に行がありません</translation>
    </message>
    <message>
        <source>imported %1 measurements as ids %2 to %3</source>
        <translation>%1 件の測定を番号 %2〜%3 として取り込みました</translation>
    </message>
    <message>
        <source>--days and --from/--to exclude each other</source>
        <translation>--days と --from・--to は同時に使えません</translation>
    </message>
    <message>
        <source>--days: %1 is no positive number of days</source>
        <translation>--days: %1 は正の日数ではありません</translation>
    </message>
    <message>
        <source>the %1 measurements of %2 all have one instant</source>
        <translation>%2 の %1 件の測定はすべて同じ時刻です</translation>
    </message>
    <message>
        <source>%1 measurements of %2 where a fit needs %3 (tavorin log add adds them)</source>
        <translation>%2 の測定は %1 件で、直線を求めるには %3 件要ります（tavorin log add で加えます）</translation>
    </message>
    <message>
        <source>--apply stores the GRS&apos;s fit; %1 is another feature</source>
        <translation>--apply が保存するのは GRS のドリフトです。%1 は別の模様です</translation>
    </message>
    <message>
        <source>--apply stores a System II fit; leave out --system</source>
        <translation>--apply が保存するのは体系Ⅱのドリフトです。--system を省いてください</translation>
    </message>
    <message>
        <source>a drift of %1 degrees a month is no drift of the spot; nothing was stored</source>
        <translation>月 %1 度は大赤斑のドリフトではありません。何も保存していません</translation>
    </message>
    <message>
        <source>The planetographic latitude, degrees, north positive.</source>
        <translation>面緯度（planetographic）、度、北が正。</translation>
    </message>
    <message>
        <source>A note: the report it is typed from, the conditions.</source>
        <translation>メモ: 写した報告、観測条件など。</translation>
    </message>
    <message>
        <source>The longitude&apos;s system, 1, 2 or 3 (2 if left out).</source>
        <translation>経度の体系、1・2・3（省くと 2）。</translation>
    </message>
    <message>
        <source>The first instant taken (included).</source>
        <translation>使う最初の時刻（その時刻を含む）。</translation>
    </message>
    <message>
        <source>The last instant taken (included).</source>
        <translation>使う最後の時刻（その時刻を含む）。</translation>
    </message>
    <message>
        <source>The days up to the last measurement taken.</source>
        <translation>最後の測定までの何日分を使うか。</translation>
    </message>
    <message>
        <source>The instant of lon_now (the present if left out).</source>
        <translation>lon_now の時刻（省くと今）。</translation>
    </message>
    <message>
        <source>Stores the GRS&apos;s fit as tavorin grs set does.</source>
        <translation>GRS のドリフトを tavorin grs set と同じく保存します。</translation>
    </message>
    <message>
        <source>add, list, remove, import, export, fit or chart.</source>
        <translation>add、list、remove、import、export、fit、chart のどれか。</translation>
    </message>
    <message>
        <source>%1 See tavorin log --help.</source>
        <translation>%1 tavorin log --help を見てください。</translation>
    </message>
    <message>
        <source>no action given (add, list, remove, import, export, fit or chart; see tavorin log --help)</source>
        <translation>操作がありません（add、list、remove、import、export、fit、chart。tavorin log --help を見てください）</translation>
    </message>
    <message>
        <source>unknown action %1 (add, list, remove, import, export, fit or chart; see tavorin log --help)</source>
        <translation>%1 という操作はありません（add、list、remove、import、export、fit、chart。tavorin log --help を見てください）</translation>
    </message>
    <message>
        <source>, </source>
        <translation>、</translation>
    </message>
    <message>
        <source>line %1 of standard input is longer than %2 bytes</source>
        <translation>標準入力の %1 行目が %2 バイトより長くなっています</translation>
    </message>
    <message>
        <source>One of %1; none opens the window.</source>
        <translation>%1 のいずれか。なしではウィンドウを開きます。</translation>
    </message>
    <message>
        <source>unknown command %1 (the commands are %2; see tavorin --help)</source>
        <translation>%1 というコマンドはありません（コマンドは %2 です。tavorin --help を見てください）</translation>
    </message>
    <message>
        <source>could not write standard output: %1</source>
        <translation>標準出力に書き出せませんでした: %1</translation>
    </message>
    <message>
        <source>A mutual event&apos;s light curve from your own SER video: the moons found in the first frame (told apart by the predicted configuration, or placed with --at and --reference-at, the file&apos;s own pixels), tracked frame by frame and measured in apertures (the radius from the seeing, or --aperture); each frame&apos;s time from its stamp, else --fps from the header&apos;s start, else spread from the header&apos;s start to the file&apos;s modification time (warned of as no_frame_times). The target&apos;s light over the reference&apos;s, normalised, is fitted to the predicted curve: oc_s, observed minus computed in seconds, with its 1 sigma, and the depth observed beside the predicted one (for an occultation, of the pair&apos;s light). --event CODE@DATE names the event as tavorin mutual prints it, the date that of its maximum in JST (2e3@2027-01-05); CODE alone takes the one nearest the video, none the one the video spans. The columns: frame, utc, jd (UT), target, reference, ratio, normalised, flags (target_lost, reference_lost, saturated, unread); then the fit: oc_s, oc_sigma_s, depth_observed, depth_predicted, chi2.</source>
        <translation>自分で撮った SER 動画から相互現象の光度曲線を求めます。最初のコマの衛星を見つけ（予報の配置で見分けるか、--at と --reference-at でファイルのピクセル位置を与えます）、コマごとに追って開口測光します（半径はシーイングから、または --aperture）。各コマの時刻はタイムスタンプから、なければ --fps でヘッダーの開始時刻から、それもなければヘッダーの開始からファイルの更新時刻までに均等に割り振ります（no_frame_times と警告します）。目標の光と比較星の光の比を正規化し、予報の曲線に当てはめて、oc_s（観測 − 計算、秒）とその 1σ、予報の減光と並べた観測の減光（掩蔽では 2 つの衛星を合わせた光の減光）を求めます。--event CODE@DATE で tavorin mutual が示す現象を、その極大の JST の日付とともに指定します（2e3@2027-01-05）。CODE だけなら動画にいちばん近いもの、省くと動画の間に起きるものです。列は frame、utc、jd（UT）、target、reference、ratio、normalised、flags（target_lost、reference_lost、saturated、unread）で、その後に当てはめの oc_s、oc_sigma_s、depth_observed、depth_predicted、chi2 が続きます。</translation>
    </message>
    <message>
        <source>--%1: %2 is no number above %3</source>
        <translation>--%1: %2 は %3 より大きい数ではありません</translation>
    </message>
    <message>
        <source>--%1: %2 is no moon (1 Io, 2 Europa, 3 Ganymede, 4 Callisto)</source>
        <translation>--%1: %2 という衛星はありません（1 イオ、2 エウロパ、3 ガニメデ、4 カリスト）</translation>
    </message>
    <message>
        <source>--%1: %2 is no position (write it like --%1 120.5,84)</source>
        <translation>--%1: %2 は位置ではありません（--%1 120.5,84 のように書きます）</translation>
    </message>
    <message>
        <source>--event: %1 is no event (write it like 2e3@2027-01-05, as tavorin mutual gives its code and the JST date of its maximum)</source>
        <translation>--event: %1 は現象ではありません（tavorin mutual が示すコードと極大の JST の日付で、2e3@2027-01-05 のように書きます）</translation>
    </message>
    <message>
        <source>--event: %1 is no date</source>
        <translation>--event: %1 の日付はありません</translation>
    </message>
    <message>
        <source>the event&apos;s date lies outside the years %1 to %2</source>
        <translation>現象の日付が %1〜%2 年の外です</translation>
    </message>
    <message>
        <source>no mutual event falls within the video (name one with --event CODE@DATE)</source>
        <translation>動画の間に起きる相互現象がありません（--event CODE@DATE で指定してください）</translation>
    </message>
    <message>
        <source>no event %1 has its maximum on that date, or near the video (see tavorin mutual)</source>
        <translation>%1 にあたる、その日か動画の近くに極大がある現象はありません（tavorin mutual を見てください）</translation>
    </message>
    <message>
        <source>the video&apos;s first frame cannot be read</source>
        <translation>動画の最初のコマが読めません</translation>
    </message>
    <message>
        <source>fewer than two moons stand out in the first frame (place them with --at X,Y --reference-at X,Y)</source>
        <translation>最初のコマに衛星が 2 つ見つかりません（--at X,Y --reference-at X,Y で位置を与えてください）</translation>
    </message>
    <message>
        <source>--target: the event %1 dims moon %2, not moon %3</source>
        <translation>--target: 現象 %1 で暗くなるのは衛星 %2 で、衛星 %3 ではありません</translation>
    </message>
    <message>
        <source>--reference: moon %1 takes part in the event %2; the reference is another moon</source>
        <translation>--reference: 衛星 %1 は現象 %2 に加わっています。比較には別の衛星を選んでください</translation>
    </message>
    <message>
        <source>the target and the reference are not found where the predicted configuration puts them (place them with --at X,Y --reference-at X,Y)</source>
        <translation>予報の配置の位置に目標と比較の衛星が見つかりません（--at X,Y --reference-at X,Y で位置を与えてください）</translation>
    </message>
    <message>
        <source>a position given lies outside the frame</source>
        <translation>与えた位置がコマの外です</translation>
    </message>
    <message>
        <source>too few frames fall within the event to fit its curve: does the video span it?</source>
        <translation>現象の間のコマが少なすぎて曲線を当てはめられません。動画は現象をとらえていますか？</translation>
    </message>
    <message>
        <source>no video named (write tavorin lightcurve VIDEO.ser --event 2e3@2027-01-05)</source>
        <translation>動画の指定がありません（tavorin lightcurve VIDEO.ser --event 2e3@2027-01-05 のように書きます）</translation>
    </message>
    <message>
        <source>the file to write is empty</source>
        <translation>書き出すファイルの名前が空です</translation>
    </message>
    <message>
        <source>--at and --reference-at go together</source>
        <translation>--at と --reference-at は一緒に使います</translation>
    </message>
    <message>
        <source>the video gives no time: its frames have no stamps and its header no UTC start</source>
        <translation>動画から時刻がわかりません。コマにタイムスタンプがなく、ヘッダーに UTC の開始時刻もありません</translation>
    </message>
    <message>
        <source>the video gives no time: its frames have no stamps and the file was last changed before its header&apos;s start</source>
        <translation>動画から時刻がわかりません。コマにタイムスタンプがなく、ファイルの更新時刻がヘッダーの開始時刻より前です</translation>
    </message>
    <message>
        <source>the frames have no stamps: their times are spread evenly from the header&apos;s start to the file&apos;s modification time (give --fps for a known rate)</source>
        <translation>コマにタイムスタンプがありません。時刻はヘッダーの開始からファイルの更新時刻までに均等に割り振ります（コマの速さがわかれば --fps で与えてください）</translation>
    </message>
    <message>
        <source>the video&apos;s times lie outside the years %1 to %2</source>
        <translation>動画の時刻が %1〜%2 年の外です</translation>
    </message>
    <message>
        <source>The SER video.</source>
        <translation>SER 動画。</translation>
    </message>
    <message>
        <source>The event: its code and the JST date of its maximum, as tavorin mutual gives them.</source>
        <translation>現象: tavorin mutual が示すコードと極大の JST の日付。</translation>
    </message>
    <message>
        <source>The moon the event dims, 1 to 4.</source>
        <translation>現象で暗くなる衛星（1〜4）。</translation>
    </message>
    <message>
        <source>The moon to compare with, 1 to 4.</source>
        <translation>比較に使う衛星（1〜4）。</translation>
    </message>
    <message>
        <source>The target in the first frame, the file&apos;s pixels.</source>
        <translation>最初のコマでの目標の位置（ファイルのピクセル）。</translation>
    </message>
    <message>
        <source>The reference in the first frame, the file&apos;s pixels.</source>
        <translation>最初のコマでの比較の衛星の位置（ファイルのピクセル）。</translation>
    </message>
    <message>
        <source>The aperture&apos;s radius, the file&apos;s pixels (1.5 times the seeing if left out).</source>
        <translation>開口の半径（ファイルのピクセル。省くとシーイングの 1.5 倍）。</translation>
    </message>
    <message>
        <source>The frames a second, for a video without stamps.</source>
        <translation>タイムスタンプのない動画の 1 秒あたりのコマ数。</translation>
    </message>
    <message>
        <source>Prints CSV.</source>
        <translation>CSV で出力します。</translation>
    </message>
    <message>
        <source>Prints one JSON document.</source>
        <translation>1 つの JSON 文書で出力します。</translation>
    </message>
    <message>
        <source>Writes the plot as SVG.</source>
        <translation>図を SVG で書き出します。</translation>
    </message>
    <message>
        <source>Writes the plot as PNG.</source>
        <translation>図を PNG で書き出します。</translation>
    </message>
    <message>
        <source>Writes the campaign&apos;s text form.</source>
        <translation>観測キャンペーン向けの文字形式を書き出します。</translation>
    </message>
    <message>
        <source>Io</source>
        <translation>Ⅰ イオ</translation>
    </message>
    <message>
        <source>Europa</source>
        <translation>Ⅱ エウロパ</translation>
    </message>
    <message>
        <source>Ganymede</source>
        <translation>Ⅲ ガニメデ</translation>
    </message>
    <message>
        <source>Callisto</source>
        <translation>Ⅳ カリスト</translation>
    </message>
    <message>
        <source>transit begins</source>
        <translation>経過 始</translation>
    </message>
    <message>
        <source>transit ends</source>
        <translation>経過 終</translation>
    </message>
    <message>
        <source>occultation begins</source>
        <translation>掩蔽 始</translation>
    </message>
    <message>
        <source>occultation ends</source>
        <translation>掩蔽 終</translation>
    </message>
    <message>
        <source>shadow transit begins</source>
        <translation>影の経過 始</translation>
    </message>
    <message>
        <source>shadow transit ends</source>
        <translation>影の経過 終</translation>
    </message>
    <message>
        <source>eclipse begins</source>
        <translation>食 始</translation>
    </message>
    <message>
        <source>eclipse ends</source>
        <translation>食 終</translation>
    </message>
    <message>
        <source>sunset</source>
        <translation>日の入り</translation>
    </message>
    <message>
        <source>civil twilight ends</source>
        <translation>常用薄明の終わり</translation>
    </message>
    <message>
        <source>nautical twilight ends</source>
        <translation>航海薄明の終わり</translation>
    </message>
    <message>
        <source>astronomical twilight ends</source>
        <translation>天文薄明の終わり</translation>
    </message>
    <message>
        <source>astronomical twilight begins</source>
        <translation>天文薄明の始まり</translation>
    </message>
    <message>
        <source>nautical twilight begins</source>
        <translation>航海薄明の始まり</translation>
    </message>
    <message>
        <source>civil twilight begins</source>
        <translation>常用薄明の始まり</translation>
    </message>
    <message>
        <source>sunrise</source>
        <translation>日の出</translation>
    </message>
    <message>
        <source>Jupiter rises</source>
        <translation>木星の出</translation>
    </message>
    <message>
        <source>Jupiter transits the meridian</source>
        <translation>木星の南中</translation>
    </message>
    <message>
        <source>Jupiter sets</source>
        <translation>木星の入り</translation>
    </message>
    <message>
        <source>observing window opens</source>
        <translation>観測できる時間の始まり</translation>
    </message>
    <message>
        <source>observing window closes</source>
        <translation>観測できる時間の終わり</translation>
    </message>
    <message>
        <source>Jupiter %1°, the Sun %2°</source>
        <translation>木星高度 %1°、太陽高度 %2°</translation>
    </message>
    <message>
        <source>%1: %2 (%3)</source>
        <translation>%1 %2（%3）</translation>
    </message>
    <message>
        <source>%1 occults %2 (%3)</source>
        <translation>%1が%2を隠す掩蔽（%3）</translation>
    </message>
    <message>
        <source>%1 eclipses %2 (%3)</source>
        <translation>%1の影が%2にかかる食（%3）</translation>
    </message>
    <message>
        <source>maximum %1, drop %2%, type %3</source>
        <translation>極大 %1、減光 %2%、型 %3</translation>
    </message>
    <message>
        <source>GRS on the central meridian (System II %1°)</source>
        <translation>大赤斑 南中（体系Ⅱ %1°）</translation>
    </message>
    <message>
        <source>Jupiter %1°</source>
        <translation>木星高度 %1°</translation>
    </message>
    <message>
        <source>The spans of time from --from to --to in which every condition chosen holds at once: --grs the GRS within --grs-window minutes (50 if left out) of a transit minute of transits, --shadow some moon&apos;s shadow on the disk (Sh.I to Sh.E), --transit some moon on the disk (Tr.I to Tr.E), --mutual a mutual event between its contacts that dims its moon by 5 % or more and that Jupiter does not hide; and always Jupiter at least --min-altitude up and the Sun at least --sun-below down, as events reads them. Each span is the whole time they hold, cut at --from and --to, with its length in minutes and what holds in it (GRS@21:30, shadow:1+2, transit:1, 2o1@21:14). The GRS is the stored measurement, else the prediction.</source>
        <translation>--from から --to までのうち、選んだ条件がすべて同時にそろう時間: --grs は大赤斑が transits の子午線通過の分から前後 --grs-window 分（省略すると 50）以内、--shadow はいずれかの衛星の影が木星面にある（Sh.I から Sh.E）、--transit はいずれかの衛星が木星面の手前にある（Tr.I から Tr.E）、--mutual は減光 5 % 以上で木星に隠されない相互現象の始めから終わりまで。いつも木星が --min-altitude 以上、太陽が --sun-below 以下（events と同じ読み方）。各時間は条件がそろう間の全体で、--from と --to で切り、長さ（分）とそろうもの（GRS@21:30、shadow:1+2、transit:1、2o1@21:14）を示します。大赤斑は保存した実測値、なければ予想値です。</translation>
    </message>
    <message>
        <source>--alarm goes with --ics FILE</source>
        <translation>--alarm は --ics FILE と一緒に使います</translation>
    </message>
    <message>
        <source>--alarm: %1 is no whole number of minutes, 0..10080</source>
        <translation>--alarm: %1 は 0〜10080 の整数の分ではありません</translation>
    </message>
    <message>
        <source>--grs-window: %1 is no number of minutes, 0..300</source>
        <translation>--grs-window: %1 は 0〜300 の分ではありません</translation>
    </message>
    <message>
        <source>The GRS near the central meridian.</source>
        <translation>大赤斑が中央子午線の近くにあること。</translation>
    </message>
    <message>
        <source>How near, minutes either side of the transit (50 if left out).</source>
        <translation>どれだけ近くか。子午線通過の前後の分（省略すると 50）。</translation>
    </message>
    <message>
        <source>Some moon&apos;s shadow on the disk.</source>
        <translation>いずれかの衛星の影が木星面にあること。</translation>
    </message>
    <message>
        <source>Some moon on the disk.</source>
        <translation>いずれかの衛星が木星面の手前にあること。</translation>
    </message>
    <message>
        <source>A mutual event in progress.</source>
        <translation>相互現象が起きていること。</translation>
    </message>
    <message>
        <source>Also an iCalendar file of the rows, for a calendar program.</source>
        <translation>各行をカレンダー用の iCalendar ファイルにも書きます。</translation>
    </message>
    <message>
        <source>With --ics, an alarm this many minutes before each.</source>
        <translation>--ics で、各予定のこの分前に通知します。</translation>
    </message>
    <message>
        <source>Jupiter can be seen</source>
        <translation>木星が見える</translation>
    </message>
    <message>
        <source>Jupiter: %1</source>
        <translation>木星: %1</translation>
    </message>
    <message>
        <source>at the start: %1
at the end: %2</source>
        <translation>始め: %1
終わり: %2</translation>
    </message>
    <message>
        <source>no span from --from to --to holds every condition</source>
        <translation>--from から --to までに、すべての条件がそろう時間はありません</translation>
    </message>
    <message>
        <source>Jupiter&apos;s central meridians, the Great Red Spot and the Galilean moons for an
instant in Japan Standard Time. Without a command it opens the window; with one it
prints the observers&apos; tables, with the figures the window shows for each instant.

Commands:</source>
        <translation>日本標準時（JST）の日時について、木星の中央経度、大赤斑（GRS）、４大衛星を求めます。
コマンドなしではウィンドウを開き、コマンドを付けると、時刻ごとにウィンドウと同じ値で
観測用の表を出力します。

コマンド:</translation>
    </message>
    <message>
        <source>Without --grs, cm, table and transits take the stored measurement when there is
one, as the window does, and the table says so in a line above its header. Without
--site, events and night take the stored site, else Tokyo (35.6895 N, 139.6917 E),
and the table names it in a line above its header.

TIME is ISO 8601: 2026-12-22T21:30, &quot;2026-12-22 21:30:15&quot;, 2026-12-22T12:30Z,
2026-12-22T07:30-05:00; JST when no zone is given; a bare date is 00:00 JST; now is
the present to the second and today 00:00 JST of today. Years 1 to 8500. Output is
an aligned table; --csv gives CSV with a header row, --json one object a line,
--utc puts UT before JST. events, mutual, transits, night and plan write their rows
to an iCalendar file too with --ics FILE, each with an alarm --alarm MIN before it.

Examples:
  tavorin cm 2026-12-22T21:30
  tavorin cm now
  tavorin cm --csv &lt; stamps.txt         (the time stamps of a night&apos;s images)
  tavorin table --from 2026-12-22T20:00 --to 2026-12-23T04:00 --step 10m
  tavorin transits --from &quot;$(date +%F)&quot; --to &quot;$(date -d +7days +%F)&quot;
  tavorin transits --from 2026-12-22 --to 2026-12-29 --grs 45.5@2026-12-01,1.5
  tavorin grs set 45.5@2026-12-01T21:00,1.5
  tavorin events --from &quot;$(date +%F)T18:00&quot; --to &quot;$(date -d +1day +%F)T06:00&quot;
  tavorin site set 34.69,135.50,大阪
  tavorin night 2026-12-25
  tavorin events --from 2026-12-01 --to 2027-01-01 --visible
  tavorin events --from today --to 2026-12-31 --moon io,ganymede
  tavorin mutual --from 2027-01-01 --to 2027-02-01 --visible
  tavorin plan --from today --to 2027-01-31 --grs --shadow --ics plan.ics
  tavorin capture --csv *.ser &gt; night.csv   (a night&apos;s videos, for a spreadsheet)
  tavorin chart --month 2027-02 --svg 2027-02.svg
  tavorin lightcurve 2027-01-05-0410_0.ser --event 2e3@2027-01-05 --png 2e3.png

&apos;tavorin COMMAND --help&apos; tells more of a command.</source>
        <translation>--grs がなければ、cm・table・transits はウィンドウと同じく保存した実測値を使い、
表の見出しの上の 1 行でそう示します。--site がなければ、events と night は保存した
観測地、なければ東京（35.6895 N、139.6917 E）を使い、表の見出しの上の 1 行で
示します。

TIME は ISO 8601 で書きます: 2026-12-22T21:30、&quot;2026-12-22 21:30:15&quot;、
2026-12-22T12:30Z、2026-12-22T07:30-05:00。時間帯がなければ JST、日付だけなら
00:00 JST です。now は今の時刻（秒まで）、today は今日の 00:00 JST です。
年は 1〜8500。出力は桁をそろえた表で、--csv で見出し行付きの CSV、--json で
1 行に 1 つの JSON オブジェクト、--utc で UT を JST の前に出します。events、mutual、transits、night、plan は
--ics FILE で各行を iCalendar ファイルにも書き、--alarm MIN でその分前に通知します。

例:
  tavorin cm 2026-12-22T21:30
  tavorin cm now
  tavorin cm --csv &lt; stamps.txt         （一晩の画像の撮影時刻）
  tavorin table --from 2026-12-22T20:00 --to 2026-12-23T04:00 --step 10m
  tavorin transits --from &quot;$(date +%F)&quot; --to &quot;$(date -d +7days +%F)&quot;
  tavorin transits --from 2026-12-22 --to 2026-12-29 --grs 45.5@2026-12-01,1.5
  tavorin grs set 45.5@2026-12-01T21:00,1.5
  tavorin events --from &quot;$(date +%F)T18:00&quot; --to &quot;$(date -d +1day +%F)T06:00&quot;
  tavorin site set 34.69,135.50,大阪
  tavorin night 2026-12-25
  tavorin events --from 2026-12-01 --to 2027-01-01 --visible
  tavorin events --from today --to 2026-12-31 --moon io,ganymede
  tavorin mutual --from 2027-01-01 --to 2027-02-01 --visible
  tavorin plan --from today --to 2027-01-31 --grs --shadow --ics plan.ics
  tavorin capture --csv *.ser &gt; night.csv   （一晩の動画を表計算ソフト向けに）
  tavorin chart --month 2027-02 --svg 2027-02.svg
  tavorin lightcurve 2027-01-05-0410_0.ser --event 2e3@2027-01-05 --png 2e3.png

各コマンドの詳細は &apos;tavorin COMMAND --help&apos; で表示します。</translation>
    </message>
    <message>
        <source>it paints, and no QGuiApplication stands to paint on</source>
        <translation>描画するコマンドですが、描画する QGuiApplication がありません</translation>
    </message>
    <message>
        <source>each SER video&apos;s, FITS image&apos;s or named file&apos;s
mid-time, read from the file, with cm&apos;s figures for
it, its name as YYYY-MM-DD-HHMM_T and its warnings</source>
        <translation>SER 動画・FITS 画像・名前に時刻のあるファイル
ごとに、ファイルから読んだ中央時刻、その時刻の
cm と同じ値、YYYY-MM-DD-HHMM_T の形の名前、
注意を示します</translation>
    </message>
    <message>
        <source>the month&apos;s chart of the moons: Jupiter a band down
the middle, each moon&apos;s apparent X a curve, a day a
band, the night hours lighter; as SVG, PNG or the
sampled points in CSV; the months of 1800 to 2200</source>
        <translation>衛星の月ごとの図（中央の帯が木星、各衛星の
見かけの X が曲線、1 日が 1 段で、夜の時間は
明るく描きます）を SVG か PNG で、または描いた
点を CSV で出力します。1800〜2200 年の月</translation>
    </message>
    <message>
        <source>CM I, II, III (geometric and phase-corrected), the
GRS longitude and the Julian Day for each instant;
with &quot;-&quot;, or no TIME and a pipe, one TIME a line
from standard input</source>
        <translation>各時刻の CM Ⅰ・Ⅱ・Ⅲ（陰を含む値と輝面の値）、
GRS 経度、ユリウス日。&quot;-&quot; を指定するか、TIME なしで
パイプから渡すと、標準入力から 1 行に 1 つの TIME を
読みます</translation>
    </message>
    <message>
        <source>the moons&apos; transits (Tr.I, Tr.E), occultations (Oc.D,
Oc.R), shadow transits (Sh.I, Sh.E) and eclipses
(Ec.D, Ec.R) to the second, with Jupiter&apos;s and the
Sun&apos;s altitude; from 1800-01-01T00:00 to
2201-01-01T12:00 JST (the nights of 1800 to 2200 to
the last one&apos;s morning), at most 100 years at once;
--moon keeps moons 1 Io, 2 Europa, 3 Ganymede,
4 Callisto (by number or name); --visible those
that can be seen
(Jupiter 10 deg up, the Sun 6 deg down)</source>
        <translation>衛星の経過（Tr.I、Tr.E）、掩蔽（Oc.D、Oc.R）、
影の経過（Sh.I、Sh.E）、食（Ec.D、Ec.R）を秒まで、
木星と太陽の高度とともに一覧します。範囲は
1800-01-01T00:00 から 2201-01-01T12:00 JST まで
（1800〜2200 年の夜と最後の夜の朝まで）、一度に
100 年まで。--moon は 1 イオ、2 エウロパ、
3 ガニメデ、4 カリストを番号か名前で選び、
--visible は見えるもの（木星の高度 10 度以上、
太陽 −6 度以下）だけにします</translation>
    </message>
    <message>
        <source>the measured GRS longitude the window, cm, table
and transits use: shown, stored, or forgotten for
the built-in prediction (clear asks first on a
terminal)</source>
        <translation>ウィンドウ・cm・table・transits が使う大赤斑の
実測経度を表示・保存し、clear で消去して内蔵の
予想値に戻します（端末では消去の前に確認します）</translation>
    </message>
    <message>
        <source>the moons&apos; mutual events, one moon occulting
another (Ⅱ→Ⅰ 掩蔽, 2o1) or eclipsing it with its
shadow (Ⅲ→Ⅱ 食, 3e2): begin, maximum and end to the
second, type, magnitude, drop in light, whether
Jupiter hides them, and the altitudes at maximum;
for about a year around each equinox of Jupiter,
now that of 17 Dec 2026 (opposition 11 Feb 2027)</source>
        <translation>衛星同士の相互掩蔽（Ⅱ→Ⅰ 掩蔽、2o1）と相互食
（Ⅲ→Ⅱ 食、3e2）の始め・極大・終わりを秒まで、
型、等級、減光、木星に隠されるかどうか、極大での
高度とともに一覧します。木星の分点の前後 1 年
ほど起こり、今は 2026 年 12 月 17 日の分点（衝は
2027 年 2 月 11 日）の季節です</translation>
    </message>
    <message>
        <source>the night from 12:00 JST of DATE (the night in
progress without one): sunset, twilights, Jupiter&apos;s
rise, transit and set, sunrise, and the observing
window; the nights of 1800-01-01 to 2200-12-31</source>
        <translation>DATE の 12:00 JST からの夜（DATE なしでは今の夜）の
日の入り、薄明、木星の出・南中・入り、日の出、
観測できる時間帯。1800-01-01 から 2200-12-31 の夜</translation>
    </message>
    <message>
        <source>the observer&apos;s site events and night use: shown,
stored, or forgotten for the default, Tokyo</source>
        <translation>events と night が使う観測地を表示・保存し、
clear で既定の東京に戻します</translation>
    </message>
    <message>
        <source>the same for every step of a range (30s, 10m, 1h, 1d;
at most 10000000 rows)</source>
        <translation>範囲を STEP（30s、10m、1h、1d）ごとに同じ値で
一覧します（最大 10000000 行）</translation>
    </message>
    <message>
        <source>the minutes at which the GRS crosses the central
meridian (CM II), with CM II and the GRS longitude</source>
        <translation>大赤斑が中央子午線（CM Ⅱ）を通過する分を、
CM Ⅱ と GRS 経度とともに一覧します</translation>
    </message>
    <message>
        <source>a mutual event&apos;s light curve measured on your own
video, beside its predicted curve, and the fitted
O-C and depth; a plot and the campaign&apos;s text form</source>
        <translation>自分で撮った動画から相互現象の光度曲線を測り、
予報の曲線と並べて、当てはめた O−C と減光を
求めます。図と観測キャンペーン向けの文字形式も
書き出します</translation>
    </message>
    <message>
        <source>the observer&apos;s measurement log and the drift fitted
from it (fit --apply stores the GRS&apos;s as grs set does)</source>
        <translation>観測者の測定記録と、そこから求めるドリフト
（fit --apply は GRS のものを grs set と同じく保存）</translation>
    </message>
    <message>
        <source>the spans in which every condition chosen holds at
once (the GRS within 50 minutes of the meridian,
a moon&apos;s shadow or a moon on the disk, a mutual
event), Jupiter up and the Sun down all the while</source>
        <translation>選んだ条件（大赤斑が子午線から 50 分以内、衛星の影
か衛星が木星面にある、相互現象）がすべてそろい、
その間ずっと木星が高く太陽が低い時間</translation>
    </message>
    <message>
        <source>Jupiter&apos;s outline on your own image and the longitude and latitude of its pixels. IMAGE is a PNG, TIFF or JPEG (8 or 16 bits, grey or colour), a FITS 2-D image (shown as FITS viewers show it, its first row at the bottom) or a frame of a SER video (the middle one, or --frame N, 0 the first). Pixels: (0, 0) is the centre of the top-left pixel, x to the right, y downward. The time is the file&apos;s, as tavorin capture reads it (a video frame&apos;s own stamp first), or --time. The outline is found from the limb (where the brightness falls fastest) and, where the ellipse cannot tell it, the belts; its angle is then known only modulo 180 degrees and the mirror not at all, so give them with --outline CX,CY,REQ,ANGLE[,mirror]: the centre and equatorial radius in pixels, the position angle of the north pole in degrees counter-clockwise from the image&apos;s up (0 north up, 180 south up), mirror for an image reversed left to right. The outline&apos;s row: outline (found or given), cx, cy, req, angle, mirror, rms_px (the limb&apos;s RMS distance from the found outline), ut, cm1, cm2, cm3 (geometric) and de; then one row for each --point: x, y, off_disk, lon1, lon2, lon3 (Systems I, II, III), lat_pg (planetographic), lat_pc (planetocentric) and mu (the cosine of the emission angle), empty off the disk. --grid writes the image with the outline, the CM and lines every 10 degrees of System II longitude and of latitude drawn on it.</source>
        <translation>自分で撮った画像の木星の輪郭と、そのピクセルの経度と緯度を求めます。IMAGE は PNG・TIFF・JPEG（8 ビットか 16 ビット、モノクロかカラー）、FITS の 2 次元画像（FITS ビューアーと同じく最初の行を下にして表示）、または SER 動画のフレーム（中央のもの、または --frame N、0 が最初）です。ピクセルは左上のピクセルの中心が (0, 0)、x は右へ、y は下へ増えます。時刻は tavorin capture と同じくファイルから読み（動画のフレームはそれ自身のタイムスタンプを先に）、または --time で与えます。輪郭は縁（明るさがいちばん急に落ちる所）から、楕円で決まらないときは縞から求めます。そのため向きは 180 度の違いを区別できず、鏡像かどうかも分からないので、--outline CX,CY,REQ,ANGLE[,mirror] で与えてください: 中心と赤道半径（ピクセル）、北極の位置角（画像の上から反時計回りの度、0 は北が上、180 は南が上）、左右が裏返った画像なら mirror。輪郭の行: outline（found 求めた、given 与えた）、cx、cy、req、angle、mirror、rms_px（求めた輪郭からの縁の点の RMS 距離）、ut、cm1、cm2、cm3（陰を含む値）、de。続いて --point ごとに 1 行: x、y、off_disk、lon1、lon2、lon3（体系Ⅰ・Ⅱ・Ⅲ）、lat_pg（面緯度）、lat_pc（心緯度）、mu（視線と面の法線のなす角の余弦）。円盤の外では空です。--grid は輪郭、中央子午線、体系Ⅱの経度と緯度の 10 度ごとの線を描いた画像を書き出します。</translation>
    </message>
    <message>
        <source>--outline: %1 is no outline (write it like --outline 200.5,198,120,0 or 200.5,198,120,180,mirror: the centre, the equatorial radius above 0, the north&apos;s angle)</source>
        <translation>--outline: %1 は輪郭ではありません（--outline 200.5,198,120,0 や 200.5,198,120,180,mirror のように、中心、0 より大きい赤道半径、北の向きを書きます）</translation>
    </message>
    <message>
        <source>--point: %1 is no position (write it like --point 120.5,84)</source>
        <translation>--point: %1 は位置ではありません（--point 120.5,84 のように書きます）</translation>
    </message>
    <message>
        <source>--frame: %1 is no frame number (0 the first)</source>
        <translation>--frame: %1 はフレームの番号ではありません（0 が最初）</translation>
    </message>
    <message>
        <source>%1 is no regular file: it is not opened</source>
        <translation>%1 は通常のファイルではありません。開きません</translation>
    </message>
    <message>
        <source>%1 is no image this program reads (PNG, TIFF, JPEG, FITS, or a SER video named .ser)</source>
        <translation>%1 は読める画像ではありません（PNG・TIFF・JPEG・FITS、または名前が .ser の SER 動画）</translation>
    </message>
    <message>
        <source>%1 is damaged: %2</source>
        <translation>%1 は壊れています: %2</translation>
    </message>
    <message>
        <source>%1 holds no 2-D image: its axes are %2</source>
        <translation>%1 には 2 次元の画像がありません。軸: %2</translation>
    </message>
    <message>
        <source>%1 is too large to measure: %2 pixels, above 64 million</source>
        <translation>%1 は大きすぎて測れません: %2 ピクセル（6400 万を超えます）</translation>
    </message>
    <message>
        <source>--frame: %1 is no SER video</source>
        <translation>--frame: %1 は SER 動画ではありません</translation>
    </message>
    <message>
        <source>--frame: %1 holds frames 0 to %2, not %3</source>
        <translation>--frame: %1 のフレームは 0 から %2 までで、%3 はありません</translation>
    </message>
    <message>
        <source>frame %1 of %2 cannot be read</source>
        <translation>%2 のフレーム %1 を読めません</translation>
    </message>
    <message>
        <source>no disk stands out of the sky: give the outline with --outline</source>
        <translation>空から浮かぶ円盤が見つかりません。--outline で輪郭を与えてください</translation>
    </message>
    <message>
        <source>the disk is under %1 pixels in radius, too small to measure</source>
        <translation>円盤の半径が %1 ピクセル未満で、小さすぎて測れません</translation>
    </message>
    <message>
        <source>too little of the limb lies inside the image, with sky beyond it: give the outline with --outline</source>
        <translation>縁が画像に十分に入っていないか、縁の外に空がありません。--outline で輪郭を与えてください</translation>
    </message>
    <message>
        <source>no image named (write tavorin measure IMAGE)</source>
        <translation>画像の指定がありません（tavorin measure IMAGE と書きます）</translation>
    </message>
    <message>
        <source> (give the image&apos;s time with --time)</source>
        <translation>（画像の時刻を --time で与えてください）</translation>
    </message>
    <message>
        <source>The image: PNG, TIFF, JPEG, FITS or a SER video.</source>
        <translation>画像: PNG・TIFF・JPEG・FITS、または SER 動画。</translation>
    </message>
    <message>
        <source>The image&apos;s time, when the file gives none or another.</source>
        <translation>画像の時刻。ファイルにないとき、または別の時刻にするとき。</translation>
    </message>
    <message>
        <source>The outline: centre, equatorial radius (pixels), the north&apos;s angle (degrees counter-clockwise from up) and mirror when reversed left to right.</source>
        <translation>輪郭: 中心と赤道半径（ピクセル）、北の向き（上から反時計回りの度）、左右が裏返っていれば mirror。</translation>
    </message>
    <message>
        <source>A pixel to measure; give it again for more.</source>
        <translation>測るピクセル。繰り返すと複数を測ります。</translation>
    </message>
    <message>
        <source>The SER video&apos;s frame, 0 the first (the middle one if left out).</source>
        <translation>SER 動画のフレーム。0 が最初（省くと中央のフレーム）。</translation>
    </message>
    <message>
        <source>Writes the image with the outline and its grid as PNG.</source>
        <translation>輪郭と経緯線を描いた画像を PNG で書き出します。</translation>
    </message>
    <message>
        <source>Prints JSON, one object a line.</source>
        <translation>JSON を 1 行に 1 オブジェクトで出力します。</translation>
    </message>
    <message>
        <source>Jupiter&apos;s outline on your own image (PNG, TIFF, JPEG,
FITS or a SER video&apos;s frame), found or given, and
each point&apos;s longitudes I, II, III and latitudes; the
image with its grid as PNG</source>
        <translation>自分で撮った画像（PNG・TIFF・JPEG・FITS、または
SER 動画のフレーム）の木星の輪郭を求めるか与えて、
各点の経度Ⅰ・Ⅱ・Ⅲと緯度を求めます。経緯線を
描いた画像を PNG で書き出します</translation>
    </message>
</context>
<context>
    <name>capture</name>
    <message>
        <source>cannot be read: %1</source>
        <translation>ファイルを読めません: %1</translation>
    </message>
    <message>
        <source>does not exist</source>
        <translation>ありません</translation>
    </message>
    <message>
        <source>is a folder, not a capture file</source>
        <translation>フォルダーです。撮影ファイルではありません。</translation>
    </message>
    <message>
        <source>is a named pipe, not a capture file: it is not opened</source>
        <translation>名前付きパイプで、撮影ファイルではないため、開きません。</translation>
    </message>
    <message>
        <source>is a device, not a capture file: it is not opened</source>
        <translation>デバイスで、撮影ファイルではないため、開きません。</translation>
    </message>
    <message>
        <source>is a socket, not a capture file: it is not opened</source>
        <translation>ソケットで、撮影ファイルではないため、開きません。</translation>
    </message>
    <message>
        <source>is no regular file: it is not opened</source>
        <translation>通常のファイルではないため、開きません。</translation>
    </message>
    <message>
        <source>is shorter than the 178-byte header of a SER video</source>
        <translation>SER の 178 バイトのヘッダーより短いファイルです。</translation>
    </message>
    <message>
        <source>is no SER video: it does not begin with LUCAM-RECORDER</source>
        <translation>LUCAM-RECORDER で始まらず、SER 動画ではありません。</translation>
    </message>
    <message>
        <source>has a colour id the SER format does not know: %1</source>
        <translation>SER の知らない色 ID です: %1</translation>
    </message>
    <message>
        <source>has a bit depth outside 1 to 16: %1</source>
        <translation>ビット深度が 1 から 16 の外です: %1</translation>
    </message>
    <message>
        <source>has a size in its header that is zero or negative: %1</source>
        <translation>ヘッダーの大きさが 0 か負です: %1</translation>
    </message>
    <message>
        <source>is cut short: the frames its header counts do not fit in the file</source>
        <translation>ファイルが途中で切れています。ヘッダーのフレームが収まりません。</translation>
    </message>
    <message>
        <source>is no FITS file: it does not begin with SIMPLE</source>
        <translation>SIMPLE で始まらず、FITS ではありません。</translation>
    </message>
    <message>
        <source>has a FITS header without its END card</source>
        <translation>FITS ヘッダーに END がありません。</translation>
    </message>
    <message>
        <source>has a FITS header without its END card: the byte at offset %1 cannot be in a header</source>
        <translation>FITS ヘッダーに END がなく、ヘッダーにありえないバイトがあります。位置: %1</translation>
    </message>
    <message>
        <source>gives its times in a time system other than UTC: %1</source>
        <translation>時刻が UTC 以外の時系で書かれています: %1</translation>
    </message>
    <message>
        <source>has a header value that cannot be read: %1</source>
        <translation>ヘッダーの値を読めません: %1</translation>
    </message>
    <message>
        <source>has a header value outside what it can mean: %1</source>
        <translation>ヘッダーの値が意味をなす範囲の外です: %1</translation>
    </message>
    <message>
        <source>has a name whose date or time does not exist: %1</source>
        <translation>名前の日付か時刻が存在しません: %1</translation>
    </message>
    <message>
        <source>holds a time outside the years 1 to 8500</source>
        <translation>時刻が 1 年から 8500 年の外です。</translation>
    </message>
    <message>
        <source>says nothing of when it was taken, in the file or its name</source>
        <translation>ファイルにも名前にも撮影の時刻がありません。</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A file&apos;s name, quoted, and why it gives no time (&quot;&apos;a.ser&apos; is cut short: ...&quot;).</extracomment>
        <translation>%1 は%2</translation>
    </message>
    <message>
        <source>no time stamps for the frames</source>
        <translation>フレームごとの時刻がありません</translation>
    </message>
    <message>
        <source>no UTC start in the header</source>
        <translation>ヘッダーに UTC の開始時刻がありません</translation>
    </message>
    <message>
        <source>the local start is not whole quarter-hours from the UTC start</source>
        <translation>地方時の開始が UTC の開始と 15 分単位でずれていません</translation>
    </message>
    <message>
        <source>the frame stamps do not increase</source>
        <translation>フレームの時刻が増えていません</translation>
    </message>
    <message>
        <source>DATE-END is before DATE-OBS, or DATE-AVG outside them</source>
        <translation>DATE-END が DATE-OBS より前か、DATE-AVG がその間にありません</translation>
    </message>
    <message>
        <source>the header&apos;s start is over 2 s from the first frame&apos;s stamp</source>
        <translation>ヘッダーの開始が最初のフレームの時刻と 2 秒以上違います</translation>
    </message>
    <message>
        <source>bytes beyond the frames that are no time stamps</source>
        <translation>フレームの後に時刻ではないバイトがあります</translation>
    </message>
    <message>
        <source>a start without an end or an exposure</source>
        <translation>開始時刻だけで、終了も露出時間もありません</translation>
    </message>
    <message>
        <source>longer than %1 from start to end</source>
        <translation>開始から終了まで %1 を超えています</translation>
    </message>
    <message>
        <source>the name&apos;s time is over 9 s from the file&apos;s own</source>
        <translation>名前の時刻がファイルの中央時刻と 9 秒以上違います</translation>
    </message>
    <message>
        <source>has frames of %1 pixels, more than the 8192 x 8192 a light curve is measured on</source>
        <translation>フレームが %1 ピクセルで、光度曲線を測れる 8192×8192 を超えています。</translation>
    </message>
</context>
<context>
    <name>measurements</name>
    <message>
        <source>unreadable %1 %2</source>
        <translation>%1 %2 は読めません</translation>
    </message>
    <message>
        <source>no time: ut and jst are both empty</source>
        <translation>時刻がありません: ut も jst も空です</translation>
    </message>
    <message>
        <source>ut %1 and jst %2 are different instants</source>
        <translation>ut %1 と jst %2 は別の時刻です</translation>
    </message>
    <message>
        <source>system %1 is none of 1, 2 and 3</source>
        <translation>体系 %1 は 1・2・3 のどれでもありません</translation>
    </message>
    <message>
        <source>no longitude</source>
        <translation>経度がありません</translation>
    </message>
    <message>
        <source>unreadable source %1 (typed, or image SHA256 NAME)</source>
        <translation>出所 %1 は読めません（typed か image SHA256 名前）</translation>
    </message>
    <message>
        <source>a quoted field is never closed</source>
        <translation>引用符で始まった欄が閉じられていません</translation>
    </message>
    <message>
        <source>no header row (write the columns log list --csv writes)</source>
        <translation>見出し行がありません（log list --csv が書く列を書きます）</translation>
    </message>
    <message>
        <source>unknown column %1</source>
        <translation>%1 という列はありません</translation>
    </message>
    <message>
        <source>column %1 comes twice</source>
        <translation>列 %1 が 2 回あります</translation>
    </message>
    <message>
        <source>no column %1</source>
        <translation>列 %1 がありません</translation>
    </message>
    <message>
        <source>no column ut or jst</source>
        <translation>列 ut も jst もありません</translation>
    </message>
    <message>
        <source>%1 fields where the header has %2</source>
        <translation>見出しは %2 欄なのに %1 欄あります</translation>
    </message>
</context>
<context>
    <name>observer</name>
    <message>
        <source>unreadable time %1 (write it like 2026-12-22T21:30, 2026-12-22 21:30:15, 2026-12-22T12:30Z, now or today)</source>
        <translation>時刻 %1 は読めません（2026-12-22T21:30、2026-12-22 21:30:15、2026-12-22T12:30Z、now、today のように書きます）</translation>
    </message>
    <message>
        <source>time %1 lies before the year 1 in JST</source>
        <translation>時刻 %1 は JST で 1 年より前です</translation>
    </message>
    <message>
        <source>time %1 lies after the year %2 in JST, the last the window computes</source>
        <translation>時刻 %1 は JST で、ウィンドウが計算する最後の年 %2 年より後です</translation>
    </message>
    <message>
        <source>unreadable longitude %1</source>
        <translation>経度 %1 は読めません</translation>
    </message>
    <message>
        <source>a longitude of %1 degrees lies outside 0..360</source>
        <translation>経度 %1 度は 0..360 の外です</translation>
    </message>
    <message>
        <source>unreadable drift %1</source>
        <translation>ドリフト %1 は読めません</translation>
    </message>
    <message>
        <source>a drift of %1 degrees a month is beyond 360</source>
        <translation>月 %1 度のドリフトは 360 を超えます</translation>
    </message>
    <message>
        <source>unreadable %1 (write LONGITUDE@TIME[,DRIFT], like 45.5@2026-12-01 or 45.5@2026-12-01T21:00,1.5)</source>
        <translation>%1 は読めません（LONGITUDE@TIME[,DRIFT] の形で、45.5@2026-12-01 や 45.5@2026-12-01T21:00,1.5 のように書きます）</translation>
    </message>
    <message>
        <source>unreadable site %1 (write LAT,LON[,NAME] in degrees, north and east positive, like 34.69,135.50,大阪)</source>
        <translation>観測地 %1 は読めません（LAT,LON[,NAME] の形で、度で北と東を正に、34.69,135.50,大阪 のように書きます）</translation>
    </message>
    <message>
        <source>a latitude of %1 degrees lies outside -90..90</source>
        <translation>緯度 %1 度は −90..90 の外です</translation>
    </message>
    <message>
        <source>a longitude of %1 degrees lies outside -180..180</source>
        <translation>経度 %1 度は −180..180 の外です</translation>
    </message>
    <message>
        <source>the site&apos;s name %1 holds a control character</source>
        <translation>観測地の名前 %1 に制御文字があります</translation>
    </message>
    <message>
        <source>%1 is a folder, where the settings file has to be</source>
        <translation>%1 は設定ファイルであるべきところがフォルダーになっています</translation>
    </message>
    <message>
        <source>the GRS longitude stored in %1 is no text</source>
        <translation>%1 に保存された大赤斑の経度は文字列ではありません</translation>
    </message>
    <message>
        <source>the GRS longitude stored in %1, %2, is no measurement: %3</source>
        <translation>%1 に保存された大赤斑の経度 %2 は実測値として読めません: %3</translation>
    </message>
    <message>
        <source>the site stored in %1 is no text</source>
        <translation>%1 に保存された観測地は文字列ではありません</translation>
    </message>
    <message>
        <source>the site stored in %1, %2, is no site: %3</source>
        <translation>%1 に保存された観測地 %2 は観測地として読めません: %3</translation>
    </message>
    <message>
        <source>%1 can be read only in part as settings, so none of its values is used</source>
        <translation>%1 は設定として一部しか読めないため、その値はどれも使いません</translation>
    </message>
    <message>
        <source>%1 cannot be opened</source>
        <translation>%1 を開けません</translation>
    </message>
    <message>
        <source>%1 is a file, where a folder of the settings has to be</source>
        <translation>設定のフォルダーのあるべき場所 %1 がファイルです</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written</source>
        <translation>フォルダー %1 に書き込めません</translation>
    </message>
    <message>
        <source>the file cannot be written</source>
        <translation>ファイルに書き込めません</translation>
    </message>
    <message>
        <source>it did not read back as written (another program may have stored a value at the same time)</source>
        <translation>書いた値を読み戻せませんでした（別のプログラムが同時に値を保存したのかもしれません）</translation>
    </message>
    <message>
        <source>%1 is no feature&apos;s name (at most 64 bytes, no control codes)</source>
        <translation>%1 は模様の名前になりません（64 バイトまで、制御文字なし）</translation>
    </message>
    <message>
        <source>system %1 is none of 1, 2 and 3</source>
        <translation>体系 %1 は 1・2・3 のどれでもありません</translation>
    </message>
    <message>
        <source>the note holds a line break or another control code</source>
        <translation>メモに改行などの制御文字があります</translation>
    </message>
</context>
</TS>
