pragma ComponentBehavior: Bound
import QtQuick
import Quillory

// How often the player has finished on each step of the podium. A medal that was never won is pale, outlined and locked.
RewardListItemBehaviour {
    id: root

    width: parent.width
    height: 140

    Row {
        spacing: Theme.spaceSmall

        Repeater {
            model: root.medals

            Card {
                id: tile

                required property var modelData
                readonly property bool won: modelData.count > 0

                width: (root.width - 2 * Theme.spaceSmall) / 3
                height: root.height - Theme.space

                Picture {
                    id: medal

                    anchors.horizontalCenter: parent.horizontalCenter
                    y: Theme.space
                    name: "medal-" + tile.modelData.place
                    size: 76
                    opacity: tile.won ? 1 : 0.3
                }

                // The pale medal alone is lost on the card: its outline shows what there is to win.
                Icon {
                    anchors.centerIn: medal
                    visible: !tile.won
                    path: "pictures/medal-outline.svg"
                    size: medal.size
                    color: Theme.unlit
                }

                Icon {
                    anchors { top: parent.top; right: parent.right; margins: Theme.spaceSmall }
                    visible: !tile.won
                    name: "lock-fill"
                    size: Theme.textSmall
                    color: Theme.inkSoft
                }

                FittedLabel {
                    anchors { bottom: parent.bottom; bottomMargin: Theme.space }
                    width: parent.width
                    text: "× " + tile.modelData.count
                    size: Theme.textLarge
                    strong: true
                    color: tile.won ? Theme.ink : Theme.inkSoft
                }
            }
        }
    }
}
