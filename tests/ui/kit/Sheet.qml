import QtQuick
import QtQuick.Layouts
import Tavlo.Ui

// Every control of the kit, on three pages and a dialog.
Item {
    id: sheet

    component GuidePage: Item {
        id: guidePage

        property int page
        property string heading
        property string iconName

        objectName: page

        Column {
            anchors.centerIn: parent
            width: parent.width
            spacing: Theme.gapSmall

            Icon { anchors.horizontalCenter: parent.horizontalCenter; name: guidePage.iconName; size: 72; color: Theme.brass }
            Heading { width: parent.width; centered: true; text: guidePage.heading }
            Caption {
                width: parent.width
                centered: true
                text: sheet.say("Page %1 of 3", "الصفحة %1 من 3").arg(guidePage.page + 1)
            }
        }
    }

    function say(english, arabic) {
        return Tr.rtl ? arabic : english;
    }
    function emo(name) {
        return `<sprite="coin" name="${name}">`;
    }

    anchors.fill: parent

    Backdrop {}
    SafeArea {}
    Blocker {}

    Page {
        objectName: "buttons"
        title: sheet.say("Buttons and marks", "الأزرار والعلامات")
        actions: [
            Pill { sprite: "star"; text: Tr.number(7120); size: 36 },
            Pill { sprite: "coin"; text: "340"; size: 36 },
            IconButton { iconName: "settings" },
            IconButton { iconName: "chat"; count: 3 }
        ]

        RowLayout {
            spacing: Theme.padding

            MenuButton {
                main: true
                iconName: "public"
                text: sheet.say("Play online", "العب أونلاين")
                subtitle: sheet.say("Tables and tournaments", "طاولات وبطولات")
            }
            MenuButton {
                iconName: "memory"
                text: sheet.say("Play the robots", "العب مع الروبوتات")
                subtitle: sheet.say("No connection needed", "بدون اتصال")
            }
            Spinner {}
            IconButton { iconName: "send"; main: true; directional: true }
        }
        RowLayout {
            spacing: Theme.gapLarge

            MainButton { textId: "confirm" }
            Button { textId: "save"; iconName: "bookmark" }
            Button { text: "250"; sprite: "coin"; color: Theme.accept }
            Button { textId: "cancel"; color: Theme.danger }
            Button { textId: "ok"; enabled: false }
            Button { iconName: "refresh" }
            TextButton { textId: "close" }
        }
        RowLayout {
            Layout.topMargin: Theme.gapLarge
            spacing: Theme.padding

            Repeater {
                model: ["", "D", "C", "B", "A", "S", "G", "X", "Ω"]

                RankBadge { required property string modelData; rank: modelData; size: 64 }
            }
            Repeater {
                model: ["coin", "star", "trophy", "crown", "omega", "verified"]

                InlineSprite { required property string modelData; name: modelData; size: 56 }
            }
            Badge { count: 120 }
            ProgressBar { value: 0.6; Layout.fillWidth: true }
        }
        MarkupLabel {
            Layout.fillWidth: true
            wraps: true
            markup: sheet.say(
                `<b>Sam</b> ${sheet.emo("verified")} won <color=#7FE08A>1,200</color> ${sheet.emo("star")} and 50 ${sheet.emo("coin")}, <i>finally</i> reaching rank ${sheet.emo("omega")} ${sheet.emo("crown")}\nسلمى says 👍 &lt;b&gt;well played&lt;/b&gt;`,
                `<b>Sam</b> ${sheet.emo("verified")} ربح <color=#7FE08A>1,200</color> ${sheet.emo("star")} و 50 ${sheet.emo("coin")} ووصل <i>أخيراً</i> إلى رتبة ${sheet.emo("omega")} ${sheet.emo("crown")}\nسلمى تقول 👍 لعبتك حلوة`)
        }
        RowLayout {
            Layout.fillHeight: false
            spacing: Theme.padding

            TextTranslator { textId: "zamrok"; capetalizeALL: true; suffix: "!"; size: Theme.display; bold: true; color: Theme.brass }
            Heading { textId: "options" }
            Label { textId: "options" }
            Caption { textId: "options" }
        }
        Surface {
            Layout.fillWidth: true
            implicitHeight: 160

            RowLayout {
                anchors.fill: parent
                anchors.margins: Theme.gap

                NavButton { Layout.fillWidth: true; iconName: "people"; text: sheet.say("Friends", "الأصدقاء"); count: 2 }
                NavButton { Layout.fillWidth: true; iconName: "leaderboard"; text: sheet.say("Leaders", "المتصدرون") }
                NavButton { Layout.fillWidth: true; iconName: "emoji_events"; text: sheet.say("Trophies", "الإنجازات") }
                NavButton { Layout.fillWidth: true; iconName: "store"; text: sheet.say("Market", "المتجر") }
                NavButton { Layout.fillWidth: true; iconName: "redeem"; text: sheet.say("Daily prize", "الجائزة اليومية") }
            }
        }
    }

    Page {
        objectName: "options"
        titleId: "options"

        ScrollColumn {
            RowLayout {
                spacing: Theme.gapLarge

                OptionGroup {
                    text: sheet.say("General", "عام")

                    SliderOption { objectName: "music"; iconName: "music_note" }
                    SliderOption { objectName: "sound"; iconName: "volume_up" }
                    DropDownOption { objectName: "language"; iconName: "translate"; choices: ["English", "العربية"] }
                    SelectorOption { objectName: "diff"; choices: ["easy", "medium", "hard"] }
                    DropDownOption {
                        id: minimumRank

                        objectName: "min_rank"
                        text: sheet.say("Minimum rank", "أقل رتبة")
                        choices: ["D", "C", "B", "A", "S", "G", "X", "Ω"]

                        RankBadge { rank: Kit.RankAt(minimumRank.value) }
                    }
                }
                OptionGroup {
                    text: sheet.say("Table", "الطاولة")

                    ToggleOption { objectName: "spectators"; text: sheet.say("Allow spectators", "السماح بالمشاهدين") }
                    ToggleOption { objectName: "emoji"; text: sheet.say("Emoji", "الرموز التعبيرية") }
                    ToggleOption { objectName: "auto_start" }
                    Divider {}
                    OptionRow {
                        text: sheet.say("Table name", "اسم الطاولة")

                        TextField { text: sheet.say("Friday night", "سهرة الجمعة"); Layout.fillWidth: false }
                    }
                    TextField { iconName: "search"; placeholderText: sheet.say("Find a player", "ابحث عن لاعب") }
                    TextField { iconName: "lock"; secret: true; invalid: true; text: "short"; Layout.topMargin: Theme.gap }
                }
            }
        }
    }

    Page {
        objectName: "lists"
        title: sheet.say("Lists", "القوائم")

        Tabs { tabs: ["easy", "medium", "hard"]; counts: [0, 4] }
        RowList {
            model: 12
            delegate: ListRow {
                id: row

                required property int index

                highlighted: index === 1
                tappable: true

                Avatar { number: row.index; size: Theme.touch }
                Column {
                    Layout.fillWidth: true

                    Label { width: parent.width; text: ["Abcdefghijklmnopqrstuvwxy", "سلمى", "Noor"][row.index % 3]; bold: true }
                    Caption { width: parent.width; text: sheet.say("Seen 5 minutes ago", "آخر ظهور قبل 5 دقائق") }
                }
                RankBadge { rank: Kit.RankAt(7 - row.index) }
                Pill { iconName: "timer"; text: "15" }
                Button { text: sheet.say("Invite", "دعوة") }
            }
        }
        RowLayout {
            Layout.fillHeight: false
            Layout.preferredHeight: 300

            RowList {}
            TileGrid { loading: true }
            RowList { failed: true; canRetry: true }
            Surface {
                Layout.fillWidth: true
                Layout.fillHeight: true

                PageScroller {
                    objectName: "guide"
                    anchors.fill: parent
                    page: 1

                    GuidePage { page: 0; iconName: "style"; heading: sheet.say("Draw", "اسحب") }
                    GuidePage { page: 1; iconName: "view_agenda"; heading: sheet.say("Lay down", "انزل") }
                    GuidePage { page: 2; iconName: "redo"; heading: sheet.say("Discard", "ارمِ") }
                }
            }
        }
    }

    Dialog {
        objectName: "dialog"
        iconName: "logout"
        title: sheet.say("Leave the table?", "مغادرة الطاولة؟")
        canGoBack: true
        buttons: [Button { textId: "no" }, MainButton { textId: "yes" }]

        Label {
            Layout.fillWidth: true
            wraps: true
            centered: true
            text: sheet.say("A robot will take your seat, and you will lose stars as if you had lost the match.",
                            "سيأخذ روبوت مقعدك، وستخسر من النجوم ما كنت ستخسره لو أنك خسرت المباراة كاملة.")
        }
    }
}
