pragma ComponentBehavior: Bound
import QtQuick
import Quillory

// A grid with its border and lines.
GridExposer {
    id: root

    property bool magnified: false
    // How far the border is drawn inside the board.
    readonly property real inset: 1
    readonly property real enlargement: Display.pixelRatio * scale
    // A whole number of window pixels and half of one more: at a zoom between whole numbers, a line exactly that
    // thin can round away to nothing. It thickens at half the pace of the zoom, so that a dark line stays a line
    // and does not become a bar between zoomed squares.
    readonly property real lineWidth: (Math.max(1, Math.floor(enlargement / 2)) + 0.5) / enlargement
    // Not quite opaque, so that the software renderer paints a line again whenever a square beneath it changes,
    // instead of letting the square's repaint, rounded out to whole pixels, cover part of it.
    readonly property color lineColor: Qt.alpha(Theme.gridLine, 254 / 255)

    onlyGrid: squares
    letterPrefab: LetterFace { sharpness: root.magnified ? 2.5 : 1 }
    definitionPrefab: ClueFace { lineWidth: root.lineWidth; lineColor: root.lineColor }

    RoundedRectangle {
        anchors.fill: parent
        anchors.margins: root.inset
        radius: 3
        color: Theme.gridBorder
    }

    Item {
        id: squares

        anchors.fill: parent
        anchors.margins: 3
    }

    Repeater {
        model: Math.max(0, root.columns - 1)

        Rectangle {
            required property int index

            x: squares.x + Math.round((index + 1) * root.squareSize) - root.lineWidth / 2
            y: squares.y
            width: root.lineWidth
            height: squares.height
            color: root.lineColor
        }
    }

    Repeater {
        model: Math.max(0, root.rows - 1)

        Rectangle {
            required property int index

            x: squares.x
            y: squares.y + Math.round((index + 1) * root.squareSize) - root.lineWidth / 2
            width: squares.width
            height: root.lineWidth
            color: root.lineColor
        }
    }
}
