import QtQuick
import Quillory

// All text of the game. It is plain, because some of it comes from other players.
Text {
    property int size: Theme.textBody
    property bool strong: false
    property int weight: strong ? Font.Bold : Font.Medium

    color: Theme.ink
    font.family: Theme.fontFamily
    font.pixelSize: size
    font.weight: weight
    font.hintingPreference: Font.PreferNoHinting
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    textFormat: Text.PlainText
    wrapMode: Text.Wrap
}
