import QtQuick
import Quillory

// A one-colour symbol: `name` is one of assets/icons.txt, or `path` is a drawing of ours that uses `currentColor`.
Image {
    property string name
    property string path: name ? "icons/" + name + ".svg" : ""
    property color color: Theme.ink
    property real size: Theme.iconSize
    // Raise it for an icon that is shown enlarged.
    property real sharpness: 1
    readonly property int pixels: Math.ceil(size * sharpness * Display.pixelRatio)

    width: size
    height: size
    fillMode: Image.PreserveAspectFit
    source: path ? "image://icon/" + String(color).slice(-6) + "/" + path : ""
    sourceSize { width: pixels; height: pixels }
}
