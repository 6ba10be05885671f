pragma ComponentBehavior: Bound
import QtQuick
import Quillory

// Ten letters, then `middleRow` letters, then the rest between the hint button and the delete key.
Keyboard {
    id: root

    required property int middleRow
    readonly property var rowStarts: [0, 10, 10 + middleRow, 26]
    readonly property int keyWidth: Math.floor(width / 10)
    readonly property int keyHeight: Math.floor(height / 3)

    function rowLeft(row: int): int {
        return Math.round((width - (rowStarts[row + 1] - rowStarts[row]) * keyWidth) / 2)
    }

    anchors.fill: parent
    letterArea: letters
    hintButton: hint
    deleteButton: erase

    Item {
        id: letters

        Repeater {
            model: 26

            KeyboardLetter {
                id: key

                required property int index
                readonly property int row: index < root.rowStarts[1] ? 0 : index < root.rowStarts[2] ? 1 : 2

                objectName: "key" + text
                x: root.rowLeft(row) + (index - root.rowStarts[row]) * root.keyWidth
                y: row * root.keyHeight
                width: root.keyWidth
                height: root.keyHeight
                appearAnimation: cap.appearAnimation

                KeyCap {
                    id: cap

                    down: key.pressed

                    Label {
                        anchors.fill: parent
                        text: key.text
                        size: Theme.textLarge + 1
                    }
                }
            }
        }
    }

    HintKey {
        id: hint

        x: root.rowLeft(0)
        y: 2 * root.keyHeight
        width: root.rowLeft(2) - x
        height: root.keyHeight
    }

    KeyboardKey {
        id: erase

        objectName: "deleteButton"
        keys: [Qt.Key_Backspace]
        x: root.rowLeft(2) + (26 - root.rowStarts[2]) * root.keyWidth
        y: hint.y
        width: root.rowLeft(0) + 10 * root.keyWidth - x
        height: root.keyHeight
        appearAnimation: eraseCap.appearAnimation

        KeyCap {
            id: eraseCap

            down: erase.pressed

            Icon {
                anchors.centerIn: parent
                name: "backspace"
                size: 22
                color: erase.interactable ? Theme.ink : Theme.inkSoft
            }
        }
    }
}
