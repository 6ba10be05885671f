import QtQuick
import Quillory

// The clue of the selected word, between the buttons for the previous and the next word.
Item {
    id: root

    readonly property TextWidget definition: TextWidget {}
    readonly property Button previousButton: previous
    readonly property Button nextButton: next
    readonly property Item card: face

    component Arrow: Button {
        id: arrow

        property alias icon: symbol.name

        width: Theme.buttonHeight
        height: parent.height

        Icon {
            id: symbol

            anchors.centerIn: parent
            color: Theme.inkOnFill
            scale: arrow.pressed ? 0.8 : 1
        }
    }

    height: Theme.clueBarHeight

    Card {
        id: face

        objectName: "clueBar"
        anchors { fill: parent; topMargin: 7; bottomMargin: 2 }
        color: Theme.clueSelected
        radius: Theme.radiusSmall + 2
        edgeColor: Qt.darker(color, 1.3)

        Label {
            anchors { fill: parent; leftMargin: previous.width - Theme.spaceSmall; rightMargin: next.width - Theme.spaceSmall }
            text: root.definition.text
            size: TextFit.pixelSize(text, Theme.fontFamily, weight, width, height, Theme.textSmall, Theme.textLarge, 1)
            // A clue of two lines breaks evenly, as the messages do, rather than leave a word alone on the second.
            balanced: true
            strong: true
            color: Theme.inkOnFill
        }

        Arrow {
            id: previous

            objectName: "previousWordButton"
            icon: "caret-left-fill"
            keys: [Qt.Key_Left]
        }

        Arrow {
            id: next

            objectName: "nextWordButton"
            anchors.right: parent.right
            icon: "caret-right-fill"
            keys: [Qt.Key_Right]
        }
    }
}
