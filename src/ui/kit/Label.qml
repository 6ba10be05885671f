import QtQuick
import Quillory

// All text of the game. It is plain, because some of it comes from other players.
Text {
    property int size: Theme.textBody
    property bool strong: false
    property int weight: strong ? Font.Bold : Font.Medium
    // Breaks a centred text of a few lines, given its width, into lines of even length, so that no word stands alone
    // on the last.
    property bool balanced: false
    readonly property real balancedWidth: balanced && width > 0 && text !== ""
        ? TextFit.balancedWidth(text, textFormat !== Text.PlainText, font.family, weight, font.pixelSize, width)
        : width

    color: Theme.ink
    font.family: Theme.fontFamily
    font.pixelSize: size
    font.weight: weight
    font.hintingPreference: Font.PreferNoHinting
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    textFormat: Text.PlainText
    wrapMode: Text.Wrap
    leftPadding: balanced ? (width - balancedWidth) / 2 : 0
    rightPadding: leftPadding
}
