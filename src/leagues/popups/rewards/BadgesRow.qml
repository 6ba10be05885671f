import QtQuick
import Quillory

// Up to three rungs of the ladder, each on a card that is hidden with its badge.
RewardListItemBehaviour {
    id: root

    component Tile: RankBadge {
        id: badge

        required property Item row
        required property int column

        x: column * (width + Theme.spaceSmall)
        y: Theme.spaceSmall
        width: (row.width - 2 * Theme.spaceSmall) / 3
        size: 88

        Card {
            y: -badge.y
            z: -1
            width: badge.width
            height: badge.row.height - Theme.spaceSmall
        }
    }

    width: parent.width
    height: 132
    badges: [first, second, third]

    Tile { id: first; row: root; column: 0 }
    Tile { id: second; row: root; column: 1 }
    Tile { id: third; row: root; column: 2 }
}
