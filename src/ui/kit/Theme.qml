pragma Singleton
import QtQuick
import Quillory

// Every colour, size and duration of the game. Each text colour has a contrast of 4.5:1 on the surfaces it is for, and
// each mark that is not text 3:1.
QtObject {
    readonly property bool dark: DarkModeManager.isDarkModeEnabled

    // Surfaces, and the two inks that read on all of them.
    readonly property color paper: dark ? "#16152a" : "#faf5ea"
    readonly property color card: dark ? "#272545" : "#ffffff"
    readonly property color sunken: dark ? "#1d1c36" : "#f2ebdc"
    readonly property color line: dark ? "#3d3a62" : "#e3dac6"
    readonly property color shadow: dark ? "#66000000" : "#1f4a3a14"
    readonly property color scrim: dark ? "#c2090814" : "#99232043"
    readonly property color ink: dark ? "#f3f1fb" : "#232043"
    readonly property color inkSoft: dark ? "#c3c0de" : "#5f5b7a"
    // What is off or not yet earned, which must still be seen: a switch's track, an unlit star.
    readonly property color unlit: dark ? "#7d79a8" : "#85809e"
    // Sets a popup apart from the dimmed screen behind it, where its shadow cannot.
    readonly property color popupEdge: dark ? "#6f6ba8" : card
    // The empty part of a bar, which stands out from its card as the gold fill stands out from it.
    readonly property color track: dark ? "#716e99" : "#706b88"

    // Each hue has a fill that carries `inkOnFill`, a soft surface, and an ink for that surface and the plain ones.
    readonly property color inkOnFill: "#ffffff"
    readonly property color accent: "#357dff"
    readonly property color accentFill: "#2569e8"
    readonly property color accentSoft: dark ? "#27386b" : "#e2edff"
    readonly property color accentInk: dark ? "#9cc0ff" : "#1a5bd1"
    readonly property color successFill: "#1e8049"
    readonly property color successSoft: dark ? "#1f4638" : "#d9f2dc"
    readonly property color successInk: dark ? "#97e6b4" : "#17683b"
    readonly property color dangerFill: "#d0353c"
    readonly property color dangerSoft: dark ? "#5a2636" : "#ffdedb"
    readonly property color dangerInk: dark ? "#ffb3b3" : "#a81f26"
    readonly property color gold: "#ffc53d"
    readonly property color inkOnGold: "#232043"
    readonly property color goldSoft: dark ? "#473a26" : "#fff0c9"
    readonly property color goldInk: dark ? "#ffd678" : "#805200"

    // The grid and the keyboard, which a screen capture may recolour.
    readonly property var overrides: ThemeOverrides.colors
    readonly property color gridBackground: overrides[ThemeOverrides.GridBackground] ?? "transparent"
    // Lines and dividers stand out from every state of the squares beside them.
    readonly property color gridLine: dark ? "#a4a1cd" : "#564e40"
    readonly property color gridBorder: dark ? gridLine : "#232043"
    readonly property color square: dark ? "#363466" : "#ffffff"
    readonly property color squareInWord: dark ? "#2f4b94" : "#cfe1ff"
    readonly property color squareSelected: "#ffd15c"
    // The selected square's ring, where its fill alone is too close to the word's.
    readonly property color squareSelectedEdge: dark ? squareSelected : accentFill
    readonly property color squareSolved: dark ? "#21503f" : "#d9f2dc"
    readonly property color squareWrong: dark ? "#6b2a3c" : "#ffd3cf"
    // A wrong word's letters are underlined, so that they are told from solved ones without their hue.
    readonly property color squareWrongMark: dangerInk
    readonly property color squareBlack: dark ? "#0d0c1b" : "#232043"
    readonly property color clue: dark ? "#121124" : "#e0cfa9"
    readonly property color clueSelected: accentFill
    readonly property color keyboard: overrides[ThemeOverrides.KeyboardBackground] ?? (dark ? "#100f20" : "#ece3cf")
    readonly property color key: dark ? "#35335c" : "#ffffff"
    readonly property color keyEdge: dark ? "#07060f" : "#cfc4ab"

    // Type
    readonly property string fontFamily: "Inter"
    readonly property int textTiny: 11
    readonly property int textSmall: 13
    readonly property int textBody: 16
    readonly property int textLarge: 18
    readonly property int textTitle: 23
    readonly property int textHuge: 34

    // Space and shape
    readonly property int spaceTiny: 4
    readonly property int spaceSmall: 8
    readonly property int space: 12
    readonly property int spaceLarge: 20
    readonly property int spaceHuge: 32
    readonly property int radiusSmall: 8
    readonly property int radius: 14
    readonly property int radiusLarge: 24
    // Still 44 window pixels in the smallest window.
    readonly property int touchSize: 46
    readonly property int buttonHeight: 52
    readonly property int iconSize: 20
    readonly property int popupWidth: 335
    // The grid's screen keeps its header, grid, clue bar, keyboard and messages to one column, this far from the
    // window's sides at the least.
    readonly property int playMargin: 4
    readonly property int headerHeight: Display.compact ? 48 : 54
    // The clue bar and the keyboard, which the first tutorial must leave clear.
    readonly property int clueBarHeight: Display.compact ? 54 : 56
    readonly property int keyboardHeight: Display.compact ? 146 : 166

    // The width of that column in a window of this size: as wide as a grid of the usual shape, nine squares by twelve,
    // where the height between the header and the keyboard limits it, and never narrower than on a phone. On a phone
    // the grid takes every pixel of the width, for which its clues are measured; a wider column holds ten whole keys,
    // whose caps stand 2 inside them, so that the outer keys meet its edges.
    function playColumn(width: real, height: real): real {
        const gridHeight = height - headerHeight - clueBarHeight - keyboardHeight
        const phone = 375 - 2 * playMargin
        const room = Math.min(width - 2 * playMargin, Math.max(phone, gridHeight * 3 / 4))
        return room <= phone ? room : Math.max(phone, Math.floor((room + 4) / 10) * 10 - 4)
    }

    // What has nothing left to do, such as the keyboard of a finished grid, is shown this faint.
    readonly property real restingOpacity: 0.4

    // Every other screen and every card keep to the grid's column on a tablet, so that nothing moves from one screen to
    // the next; on a phone each keeps this margin from the window's sides.
    function column(width: real, margin: real): real {
        return Math.min(width - 2 * margin, playColumn(Display.safeSize.width, Display.safeSize.height))
    }
    // Popups and messages alike stand this far from the window's sides on a phone.
    readonly property int cardMargin: 20
    readonly property real cardWidth: column(Display.safeSize.width, cardMargin)

    // Motion, in milliseconds
    readonly property int instant: 90
    readonly property int quick: 150
    readonly property int normal: 260
    readonly property int slow: 480
}
