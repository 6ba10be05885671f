import QtQuick
import Quillory

// A rounded surface that rests on a thin shadow.
Item {
    id: root

    property alias color: face.color
    property alias radius: face.radius
    property color edgeColor: Theme.shadow
    property alias borderColor: face.borderColor
    property alias borderWidth: face.borderWidth
    property real elevation: 2

    RoundedRectangle {
        y: root.elevation
        width: root.width
        height: root.height
        radius: face.radius
        color: root.edgeColor
    }

    RoundedRectangle {
        id: face

        anchors.fill: parent
        radius: Theme.radius
        color: Theme.card
    }
}
