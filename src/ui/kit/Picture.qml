import QtQuick
import Quillory

// A drawing of assets/pictures/, by its name without the ending. Give it a size; it is drawn sharp at that size.
Item {
    id: root

    property string name
    property real size: 48

    implicitWidth: size
    implicitHeight: size

    Image {
        anchors.fill: parent
        fillMode: Image.PreserveAspectFit
        source: root.name && width > 0 && height > 0 ? "image://picture/pictures/" + root.name + ".svg" : ""
        sourceSize.width: Math.ceil(root.width * Display.pixelRatio)
        sourceSize.height: Math.ceil(root.height * Display.pixelRatio)
    }
}
