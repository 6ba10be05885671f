pragma ComponentBehavior: Bound
import QtQuick
import Quillory

// One member of the debug panel, with the editor of its kind.
Item {
    id: root

    property string label
    // The name of a `DebugMember::Kind`.
    property string kind
    property var choices: []
    property string value
    // Whether the last text handed in was no value for this member.
    property bool refused: false
    readonly property bool typed: kind === "Number" || kind === "Text"
    readonly property real editorRoom: typed ? field.width : kind === "Toggle" ? toggle.width : 0

    signal operated(string text)

    // Taking the focus first hands in whatever was being typed in another row.
    function tap(text: string) {
        forceActiveFocus()
        operated(text)
    }

    height: kind === "Button" ? Theme.touchSize : Math.max(Theme.buttonHeight, texts.height)

    PushButton {
        anchors.fill: parent
        visible: root.kind === "Button"
        text: root.label
        textSize: Theme.textSmall
        onClicked: root.tap("")
    }

    Card {
        anchors.fill: parent
        visible: root.kind !== "Button"

        Column {
            id: texts

            anchors.verticalCenter: parent.verticalCenter
            x: Theme.space
            width: root.width - 2 * Theme.space - root.editorRoom
            topPadding: Theme.spaceSmall
            bottomPadding: Theme.spaceSmall
            spacing: Theme.spaceTiny

            Label {
                width: texts.width
                rightPadding: Theme.spaceSmall
                horizontalAlignment: Text.AlignLeft
                text: root.label.trim()
                size: Theme.textSmall
                color: root.kind === "Value" ? Theme.inkSoft : Theme.ink
            }

            Label {
                visible: root.kind === "Value"
                width: texts.width
                horizontalAlignment: Text.AlignLeft
                text: root.value || "–"
                size: Theme.textSmall
                strong: true
            }

            Row {
                spacing: Theme.spaceTiny

                Repeater {
                    model: root.choices

                    PushButton {
                        required property string modelData

                        width: (texts.width + Theme.spaceTiny) / root.choices.length - Theme.spaceTiny
                        height: Theme.touchSize
                        kind: modelData === root.value ? PushButton.Primary : PushButton.Secondary
                        text: modelData
                        textSize: Theme.textSmall
                        onClicked: root.tap(modelData)
                    }
                }
            }
        }

        Button {
            anchors.fill: parent
            visible: root.kind === "Toggle"
            onClicked: root.tap(toggle.checked ? "False" : "True")

            Toggle {
                id: toggle

                anchors { right: parent.right; rightMargin: Theme.space; verticalCenter: parent.verticalCenter }
                checked: root.value === "True"
            }
        }

        DebugField {
            id: field

            objectName: "field:" + root.label
            anchors { right: parent.right; top: parent.top; bottom: parent.bottom; margins: Theme.spaceTiny }
            visible: root.typed
            width: root.width * (root.kind === "Text" ? 0.5 : 0.36)
            value: root.value
            refused: root.refused
            onEntered: text => root.operated(text)
        }
    }
}
