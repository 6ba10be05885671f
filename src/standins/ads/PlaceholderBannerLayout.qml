import QtQuick
import Quillory

PlaceholderBannerExposer {
    id: root

    // The placeholder's card, which the kept strip shows too until a banner has come, so that it is never blank.
    component Caption: RoundedRectangle {
        property alias text: caption.text

        anchors { fill: parent; margins: Theme.spaceSmall }
        radius: Theme.radiusSmall
        color: Theme.sunken
        borderColor: Theme.line

        FittedLabel {
            id: caption

            anchors.fill: parent
            size: Theme.textSmall
            color: Theme.inkSoft
        }
    }

    readonly property bool shown: root.look.visible && root.look.filled

    anchors.fill: parent

    Rectangle {
        anchors.bottom: parent.bottom
        visible: root.look.spaceKept
        width: root.width
        height: root.stripHeight
        color: Theme.sunken

        Caption { visible: !root.look.filled; text: root.caption }
    }

    Rectangle {
        x: (root.width - width) * root.look.alignment.x
        y: (root.height - height) * root.look.alignment.y
        visible: root.shown
        width: root.look.width > 0 ? Math.min(root.look.width, root.width) : root.width
        height: root.stripHeight
        color: root.look.background

        InputBlocker {}

        Caption { text: root.caption }
    }
}
