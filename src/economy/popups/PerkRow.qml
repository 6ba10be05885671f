import QtQuick
import Quillory

// One of the things that a pack or a gift holds.
RoundedRectangle {
    id: root

    property alias picture: symbol.name
    property alias text: heading.text
    property string detail

    implicitHeight: 56
    radius: Theme.radius
    color: Theme.sunken

    Picture {
        id: symbol

        anchors { left: parent.left; leftMargin: Theme.space; verticalCenter: parent.verticalCenter }
        size: 38
    }

    Column {
        anchors { left: symbol.right; right: parent.right; margins: Theme.space; verticalCenter: parent.verticalCenter }

        FittedLabel {
            id: heading

            width: parent.width
            horizontalAlignment: Text.AlignLeft
            strong: true
        }

        FittedLabel {
            visible: root.detail !== ""
            width: parent.width
            horizontalAlignment: Text.AlignLeft
            text: root.detail
            size: Theme.textSmall
            color: Theme.inkSoft
        }
    }
}
