import QtQuick
import Quillory

// A member of the group: place, name, stars, and the hints that the place would win.
LeagueRankItemExposer {
    id: root

    readonly property int podiumSize: 3
    readonly property color ink: isActualUser ? Theme.inkOnFill : Theme.ink

    width: parent.width
    height: 56
    actualPlayerButton: touch

    Card {
        anchors { fill: parent; topMargin: 2; bottomMargin: Theme.spaceTiny }
        color: root.isActualUser ? Theme.accentFill : Theme.card

        FittedLabel {
            id: place

            x: Theme.spaceSmall
            width: 36
            height: parent.height
            visible: root.rank >= root.podiumSize
            text: root.rank
            strong: true
            color: root.isActualUser ? Theme.inkOnFill : Theme.inkSoft
        }

        // On the player's own row the medal sits on a disc of the card's colour, against which its ribbons are seen.
        Rectangle {
            anchors.centerIn: place
            visible: root.isActualUser && medal.name !== ""
            width: 40
            height: 40
            radius: width / 2
            color: Theme.card
        }

        // Small enough that its ribbons hang inside the row rather than from its edge.
        Picture {
            id: medal

            anchors.centerIn: place
            name: root.rank >= 1 && root.rank <= root.podiumSize ? "medal-" + root.rank : ""
            size: 36
        }

        // The longest name that the game allows, fifteen of its widest letter, still shows whole: smaller, and on two
        // lines when one is too short.
        Label {
            id: label

            readonly property real room:
                stars.x - x - Theme.spaceSmall - (pencil.visible ? pencil.width + Theme.spaceSmall : 0)

            anchors { left: place.right; leftMargin: Theme.spaceSmall }
            width: Math.min(TextFit.lineWidth(text, Theme.fontFamily, weight, Theme.textBody) + 1, room)
            height: parent.height
            horizontalAlignment: Text.AlignLeft
            size: TextFit.pixelSize(text, Theme.fontFamily, weight, width, height, Theme.textTiny, Theme.textBody, 1)
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            maximumLineCount: 2
            elide: Text.ElideRight
            text: root.name
            strong: root.isActualUser
            color: root.ink
        }

        Icon {
            id: pencil

            anchors { left: label.right; leftMargin: Theme.spaceSmall; verticalCenter: parent.verticalCenter }
            visible: root.isActualUser
            name: "pencil-fill"
            size: Theme.textSmall
            color: Theme.inkOnFill
        }

        Row {
            id: stars

            anchors { right: prize.left; rightMargin: Theme.space; verticalCenter: parent.verticalCenter }
            spacing: Theme.spaceTiny

            Label { height: Theme.iconSize; text: root.score; strong: true; color: root.ink }
            Picture { name: "star"; size: Theme.iconSize }
        }

        RoundedRectangle {
            id: prize

            anchors { right: parent.right; rightMargin: Theme.spaceSmall; verticalCenter: parent.verticalCenter }
            width: 54
            height: 30
            radius: height / 2
            color: Theme.goldSoft

            Picture { id: bulb; x: Theme.spaceTiny + 1; y: (prize.height - height) / 2; name: "hint"; size: Theme.iconSize }

            FittedLabel {
                anchors { left: bulb.right; right: parent.right; rightMargin: Theme.spaceTiny + 2 }
                height: prize.height
                text: root.reward
                size: Theme.textSmall + 1
                strong: true
                color: Theme.goldInk
            }
        }
    }

    Button {
        id: touch

        anchors.fill: parent
        visible: root.isActualUser
    }
}
