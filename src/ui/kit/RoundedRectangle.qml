import QtQuick
import Quillory

// A rectangle with round corners. It is laid out in window pixels and scaled back, because the software renderer
// draws enlarged corners jagged and leaves seams beside them.
Item {
    id: root

    property alias color: shape.color
    property alias gradient: shape.gradient
    property real radius: 0
    property real borderWidth: 0
    property color borderColor

    Rectangle {
        id: shape

        width: Math.round(root.width * Display.pixelRatio)
        height: Math.round(root.height * Display.pixelRatio)
        scale: 1 / Display.pixelRatio
        transformOrigin: Item.TopLeft
        radius: root.radius * Display.pixelRatio
        border.width: Math.round(root.borderWidth * Display.pixelRatio)
        border.color: root.borderColor
    }
}
