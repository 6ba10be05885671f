import QtQuick
import Quillory

// The look of a round button, centred in it and a little smaller than the area that takes taps.
Card {
    property bool down: false
    property alias icon: symbol.name
    property alias iconColor: symbol.color
    property alias iconSize: symbol.size

    anchors.centerIn: parent
    width: 38
    height: 38
    radius: 19
    scale: down ? 0.9 : 1

    Behavior on scale { NumberAnimation { duration: Theme.instant } }

    Icon {
        id: symbol

        anchors.centerIn: parent
        size: 18
    }
}
