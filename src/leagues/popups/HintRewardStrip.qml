import QtQuick
import Quillory

// The hints that a popup is about to pay.
RoundedRectangle {
    property alias text: amount.text
    // Where the hints fly from.
    readonly property Item picture: bulb

    height: 64
    radius: Theme.radius
    color: Theme.goldSoft

    Row {
        anchors.centerIn: parent
        spacing: Theme.spaceSmall

        Picture { id: bulb; name: "hint"; size: 36 }
        Label { id: amount; height: bulb.height; size: Theme.textTitle; strong: true; color: Theme.goldInk }
    }
}
