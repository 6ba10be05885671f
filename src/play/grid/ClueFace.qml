pragma ComponentBehavior: Bound
import QtQuick
import Quillory

DefinitionExposer {
    id: root

    property real lineWidth: 1
    property color lineColor: Theme.gridLine
    readonly property bool shared: texts.length > 1

    // Laid out larger and shown smaller, so that the type can shrink in steps of part of a pixel.
    component Clue: Rectangle {
        id: clue

        property alias text: label.text
        property bool selected
        readonly property size box: ClueType.textBox(width, height)

        color: selected ? Theme.clueSelected : Theme.clue

        Label {
            id: label

            objectName: "clueText"
            anchors.centerIn: parent
            anchors.alignWhenCentered: false
            width: clue.box.width
            height: clue.box.height
            scale: 1 / ClueType.magnification
            size: ClueType.size(text, clue.width, clue.height)
            color: clue.selected ? Theme.inkOnFill : Theme.ink
            font.family: ClueType.family
            weight: Font.Normal
            lineHeight: ClueType.lineHeight
            wrapMode: Text.WordWrap
        }
    }

    // Bound rather than anchored, so that the face has its size before its type is first measured.
    width: parent?.width ?? 0
    height: parent?.height ?? 0
    topContainer: first
    bottomContainer: second

    Clue {
        id: first

        width: root.width
        height: root.shared ? Math.round(root.height / 2) : root.height
        text: root.texts[0] ?? ""
        selected: root.selected === 0
    }

    // Most clue squares hold one clue, so the second is made with the first pair.
    secondClue: Component {
        Clue {
            width: second.width
            height: second.height
            text: root.texts[1] ?? ""
            selected: root.selected === 1
        }
    }

    Item {
        id: second

        visible: root.shared
        y: first.height
        width: root.width
        height: root.height - first.height
    }

    // Drawn like the grid's lines, across the edge between the two clues.
    Rectangle {
        visible: root.shared
        y: first.height - root.lineWidth / 2
        width: root.width
        height: root.lineWidth
        color: root.lineColor
    }
}
