import QtQuick
import QtQuick.Window

// Tells the player why the game cannot start, before there is a game to draw in. The theme reads the player's state,
// which is what could not be had, so its light colours are repeated here.
Window {
    id: window

    required property string text

    title: "Quillory"
    width: 375
    height: Math.max(240, message.implicitHeight + 140)
    visible: true
    color: "#faf5ea"

    Text {
        id: message

        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 24
        text: window.text
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: "#232043"
        font.family: "Inter"
        font.pixelSize: 16
        lineHeight: 1.2
    }

    Rectangle {
        anchors.bottom: parent.bottom
        anchors.right: parent.right
        anchors.margins: 24
        width: 120
        height: 48
        radius: 14
        color: "#2569e8"

        Text {
            anchors.centerIn: parent
            text: "OK"
            color: "#ffffff"
            font.family: "Inter"
            font.pixelSize: 16
            font.bold: true
        }

        MouseArea {
            anchors.fill: parent
            onClicked: window.close()
        }
    }

    Shortcut {
        sequences: ["Return", "Enter", "Escape"]
        onActivated: window.close()
    }
}
