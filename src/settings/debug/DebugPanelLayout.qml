pragma ComponentBehavior: Bound
import QtQuick
import Quillory

// For testers only, so nothing here is translated.
DebugPanelExposer {
    id: root

    readonly property bool listing: category < 0

    // Taking the focus first hands in whatever was being typed.
    function show(index: int) {
        forceActiveFocus()
        category = index
        page.contentY = 0
    }

    anchors.fill: parent
    closeButton: close

    Rectangle {
        anchors.fill: parent
        color: Theme.paper

        InputBlocker {}
    }

    Item {
        id: header

        anchors.horizontalCenter: parent.horizontalCenter
        width: content.width
        height: Theme.headerHeight + Theme.spaceSmall

        IconButton {
            objectName: "debugCategories"
            anchors.verticalCenter: parent.verticalCenter
            visible: !root.listing
            icon: "chevron-left"
            onClicked: root.show(-1)
        }

        FittedLabel {
            anchors { fill: parent; leftMargin: close.width + Theme.spaceSmall; rightMargin: anchors.leftMargin }
            text: root.listing ? "Debug options" : root.categories[root.category]
            size: Theme.textLarge
            strong: true
        }

        IconButton {
            id: close

            objectName: "debugClose"
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            icon: "x-lg"
        }
    }

    Flickable {
        id: page

        anchors { top: header.bottom; bottom: parent.bottom; left: parent.left; right: parent.right }
        contentHeight: content.height
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Flow {
            id: content

            x: (page.width - width) / 2
            width: Theme.column(page.width, Theme.space)
            bottomPadding: Theme.space
            spacing: Theme.spaceSmall

            Repeater {
                model: root.categories

                PushButton {
                    required property int index
                    required property string modelData

                    visible: root.listing
                    width: Math.floor((content.width - content.spacing) / 2)
                    height: Theme.touchSize
                    kind: PushButton.Secondary
                    text: modelData
                    textSize: Theme.textSmall
                    onClicked: root.show(index)
                }
            }

            Repeater {
                model: root.members

                DebugMemberRow {
                    required property int index
                    required property var modelData

                    width: content.width
                    label: modelData.label
                    kind: modelData.kind
                    choices: modelData.choices
                    value: root.values[index] ?? ""
                    onOperated: text => refused = !root.operate(index, text)
                }
            }

            Label {
                visible: root.listing || root.members.length === 0
                width: content.width
                text: "F9 starts the auto-play of the grid, and F10 stops it."
                size: Theme.textSmall
                color: Theme.inkSoft
            }
        }
    }
}
