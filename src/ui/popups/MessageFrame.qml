import QtQuick
import Quillory

// The card of a message, with its children as a row of buttons. It sits beside what it points at, in the middle of a
// plain grey zone, or, without a zone, just above the keyboard.
Item {
    id: root

    readonly property TextWidget description: TextWidget {}
    readonly property ControlableHighlightGreyZone background: zone
    readonly property real contentWidth: card.width - 2 * Theme.spaceLarge
    readonly property PlayableAssetData openAnimation: PlayableAssetData {
        Tween { target: root; property: "opacity"; values: [0, 1]; duration: Theme.quick }
        Tween { target: card; property: "scale"; values: [0.9, 1]; duration: Theme.normal; easing.type: Easing.OutBack }
    }
    readonly property PlayableAssetData closeAnimation: PlayableAssetData {
        Tween { target: root; property: "opacity"; values: [1, 0]; duration: Theme.quick }
    }
    default property alias buttons: row.data

    readonly property bool pointing: zone.visible && zone.holes.length > 0
    readonly property rect hole: pointing ? zone.holes[0] : Qt.rect(0, 0, width, 0)
    readonly property bool belowHole: hole.y + hole.height / 2 < height / 2
    readonly property real holeCentre: hole.x + hole.width / 2

    function clamp(value: real, least: real, most: real): real {
        return Math.max(least, Math.min(most, value))
    }

    anchors.fill: parent

    ControlableGreyZoneLayout { id: zone }

    Card {
        id: card

        x: root.clamp(root.holeCentre - width / 2, Theme.spaceSmall, root.width - width - Theme.spaceSmall)
        y: {
            if (!zone.visible)
                return root.height - Theme.keyboardHeight - Theme.clueBarHeight - height - Theme.space
            if (!root.pointing)
                return (root.height - height) / 2
            return root.belowHole ? root.hole.bottom + Theme.spaceLarge : root.hole.top - height - Theme.spaceLarge
        }
        width: Theme.popupWidth
        height: column.height + 2 * Theme.spaceLarge
        radius: Theme.radius + 2
        elevation: 4

        InputBlocker {}

        RoundedRectangle {
            visible: root.pointing
            x: root.clamp(root.holeCentre - card.x, Theme.spaceLarge + 4, card.width - Theme.spaceLarge - 4) - width / 2
            y: (root.belowHole ? 0 : card.height) - height / 2
            width: 16
            height: 16
            radius: 3
            rotation: 45
            color: card.color
            antialiasing: true
        }

        Column {
            id: column

            anchors.centerIn: parent
            spacing: Theme.space + Theme.spaceTiny

            Label {
                width: root.contentWidth
                text: root.description.text
                lineHeight: 1.12
            }

            Row {
                id: row

                spacing: Theme.space
            }
        }
    }
}
