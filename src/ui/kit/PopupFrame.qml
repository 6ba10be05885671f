import QtQuick
import Quillory

// The scrim, card, title, close button and two sequences of a popup. Its children form a column on the card; give
// them the width `frame.contentWidth`. A card too tall for the window shrinks to fit.
Item {
    id: root

    property string title
    property bool closable: true
    property alias spacing: column.spacing
    property real padding: Theme.spaceLarge
    // Room kept above the card for a picture that stands out over its top edge.
    property real headroom: 0
    readonly property real contentWidth: card.width - 2 * padding
    // For what is placed freely on the card.
    readonly property Card card: card
    readonly property Button closeButton: close
    // The scrim, for a popup that a tap beside its card closes.
    readonly property Button backgroundButton: background
    readonly property PlayableAssetData openAnimation: PlayableAssetData {
        Tween { target: root; property: "opacity"; values: [0, 1]; duration: Theme.quick }
        Tween { target: card; property: "scale"; values: [0.86, 1]; duration: Theme.normal; easing.type: Easing.OutBack }
    }
    readonly property PlayableAssetData closeAnimation: PlayableAssetData {
        Tween { target: root; property: "opacity"; values: [1, 0]; duration: Theme.quick }
        Tween { target: card; property: "scale"; values: [1, 0.92]; duration: Theme.quick }
    }
    default property alias content: column.data

    anchors.fill: parent

    Rectangle {
        anchors.fill: parent
        color: Theme.scrim

        InputBlocker {}

        ScrimButton {
            id: background

            anchors.fill: parent
        }
    }

    Item {
        anchors.centerIn: parent
        width: card.width
        height: card.height + root.headroom
        scale: Math.min(1, (root.height - 2 * Theme.spaceSmall) / height)

        Card {
            id: card

            y: root.headroom
            width: Theme.popupWidth
            height: column.height + 2 * root.padding
            radius: Theme.radiusLarge
            elevation: 4
            borderColor: Theme.popupEdge
            borderWidth: 1

            InputBlocker {}

            Column {
                id: column

                x: root.padding
                y: root.padding
                width: root.contentWidth
                spacing: Theme.space

                Label {
                    visible: root.title !== ""
                    width: root.contentWidth
                    leftPadding: root.closable ? Theme.spaceHuge : 0
                    rightPadding: leftPadding
                    text: root.title
                    size: Theme.textTitle
                    strong: true
                }
            }

            IconButton {
                id: close

                objectName: "closeButton"
                anchors { top: parent.top; right: parent.right; margins: Theme.spaceSmall + 2 }
                visible: root.closable
                icon: "x-lg"
                iconSize: 16
                fill: Theme.sunken
                elevation: 0
            }
        }
    }
}
