import QtQuick
import Quillory

// A button with a text, and perhaps an icon before it.
Button {
    id: root

    enum Kind { Primary, Secondary, Success, Gold }

    property int kind: PushButton.Primary
    property string text
    property string icon
    property int textSize: Theme.textLarge
    readonly property color fill: !interactable ? Theme.sunken
        : [Theme.accentFill, Theme.accentSoft, Theme.successFill, Theme.gold][kind]
    readonly property color ink: !interactable ? Theme.inkSoft
        : [Theme.inkOnFill, Theme.accentInk, Theme.inkOnFill, Theme.inkOnGold][kind]
    readonly property real iconRoom: icon ? Theme.iconSize + Theme.spaceSmall : 0

    implicitWidth: label.naturalWidth() + iconRoom + 2 * Theme.spaceLarge
    implicitHeight: Theme.buttonHeight

    Card {
        y: root.pressed ? 3 : 0
        width: root.width
        height: root.height - 3
        color: root.fill
        edgeColor: Qt.darker(root.fill, root.kind === PushButton.Secondary || !root.interactable ? 1.12 : 1.3)
        elevation: root.pressed ? 0 : 3

        Row {
            anchors.centerIn: parent
            spacing: Theme.spaceSmall

            Icon {
                anchors.verticalCenter: parent.verticalCenter
                visible: root.icon !== ""
                name: root.icon
                color: root.ink
            }

            FittedLabel {
                id: label

                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(label.naturalWidth() + 1, root.width - root.iconRoom - 2 * Theme.spaceSmall)
                text: root.text
                size: root.textSize
                strong: true
                color: root.ink
            }
        }
    }
}
