import QtQuick
import Quillory

// The badge of a rung at any `size`, with its name beneath unless `showName` is off.
BadgeExposer {
    id: root

    property real size: 64
    property bool showName: true
    property alias nameSize: name.size

    implicitWidth: size
    implicitHeight: size + (showName ? name.height : 0)

    Picture {
        anchors.horizontalCenter: parent.horizontalCenter
        name: root.picture
        size: root.size

        // Every drawing keeps a dark face here for the number.
        FittedLabel {
            anchors { centerIn: parent; verticalCenterOffset: -root.size / 60 }
            width: root.size * 0.34
            text: root.level
            size: root.size * 0.28
            strong: true
            color: Theme.inkOnFill
        }
    }

    FittedLabel {
        id: name

        y: root.size
        width: root.width
        visible: root.showName
        text: root.badgeName
        size: Theme.textSmall
        strong: true
    }
}
