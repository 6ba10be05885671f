pragma ComponentBehavior: Bound
import QtQuick
import Quillory

LetterExposer {
    id: root

    // How much larger than their size the arrows may be shown.
    property real sharpness: 1
    // From 0 to 1 as the square turns green.
    property real solved: 0
    readonly property bool selected: visualState === LetterExposer.SquareSelected

    // Bound rather than anchored, so that the face has its size before its type is first measured.
    width: parent?.width ?? 0
    height: parent?.height ?? 0

    validAnimation: Component {
        AnimationClip {
            Tween { target: root; property: "solved"; values: [0, 1]; duration: Theme.quick }
            Tween { target: glyph; property: "scale"; values: [1, 1.3, 1]; duration: Theme.normal; easing.type: Easing.OutQuad }
        }
    }

    wrongAnimation: Component {
        AnimationClip {
            Tween { target: glyph; property: "x"; values: [0, -3, 3, -2, 2, 0]; duration: Theme.slow; easing.type: Easing.OutQuad }
        }
    }

    Rectangle {
        width: root.width
        height: root.height
        color: {
            switch (root.visualState) {
            case LetterExposer.WordSelected: return Theme.squareInWord
            case LetterExposer.SquareSelected: return Theme.squareSelected
            case LetterExposer.Wrong: return Theme.squareWrong
            case LetterExposer.Black: return Theme.squareBlack
            default: return Qt.tint(Theme.square, Qt.alpha(Theme.squareSolved, root.solved))
            }
        }
    }

    // A wrong letter is underlined, as a misspelt word is, so that it is told from a solved one without its hue.
    Rectangle {
        visible: root.visualState === LetterExposer.Wrong
        x: root.width * 0.24
        y: root.height * 0.78
        width: root.width * 0.52
        height: Math.max(2, Math.round(root.height / 14))
        radius: height / 2
        color: Theme.squareWrongMark
    }

    Rectangle {
        visible: root.selected
        width: root.width
        height: root.height
        color: "transparent"
        border.width: Math.max(2, root.width / 16)
        border.color: Theme.squareSelectedEdge
    }

    // Most squares of a new grid are empty, so the type is made with the first letter.
    glyphArea: glyph
    glyph: Component {
        Label {
            width: root.width
            height: root.height
            text: root.letter
            size: Math.max(1, root.height * 0.56)
            strong: true
            color: root.selected ? Theme.inkOnGold
                : root.solved > 0 ? Theme.successInk
                : root.visualState === LetterExposer.Wrong ? Theme.dangerInk
                : Theme.ink
        }
    }

    Item {
        id: glyph

        width: root.width
        height: root.height
    }

    Repeater {
        model: root.arrows

        Icon {
            required property string modelData

            path: "pictures/arrows/" + modelData + ".svg"
            size: root.width
            height: root.height
            fillMode: Image.Stretch
            sharpness: root.sharpness
            color: root.selected ? Theme.inkOnGold : Theme.inkSoft
        }
    }
}
