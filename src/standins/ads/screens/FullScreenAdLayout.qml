import QtQuick
import Quillory

FullScreenAdExposer {
    id: root

    readonly property bool earned: rewarded && secondsLeft === 0

    anchors.fill: parent
    closeButton: close

    Rectangle {
        anchors.fill: parent
        color: Theme.paper
    }

    Card {
        id: card

        anchors.centerIn: parent
        width: Theme.popupWidth
        height: column.height + 2 * Theme.spaceLarge
        radius: Theme.radiusLarge
        elevation: 4

        NumberAnimation on opacity { from: 0.01; to: 1; duration: Theme.normal }

        Column {
            id: column

            anchors.centerIn: parent
            width: card.width - 2 * Theme.spaceLarge
            spacing: Theme.spaceLarge

            RoundedRectangle {
                width: column.width
                height: width * 9 / 16
                radius: Theme.radius
                color: root.earned ? Theme.successSoft : Theme.accentSoft

                AdTag { x: Theme.space; y: Theme.space }

                Label {
                    anchors.centerIn: parent
                    visible: !root.earned
                    text: root.secondsLeft
                    size: 2 * Theme.textHuge
                    strong: true
                    color: Theme.accentInk
                }

                Icon {
                    anchors.centerIn: parent
                    visible: root.earned
                    name: "check-lg"
                    size: 2.5 * Theme.textHuge
                    color: Theme.successInk
                }

                RoundedRectangle {
                    // The bar runs towards where the countdown will be in a second.
                    property real progress: root.duration > 0 ? (root.duration - root.secondsLeft + 1) / root.duration : 0

                    anchors { left: parent.left; bottom: parent.bottom; margins: Theme.space }
                    visible: !root.earned
                    width: (parent.width - 2 * Theme.space) * Math.min(1, progress)
                    height: Theme.spaceTiny
                    radius: height / 2
                    color: Theme.accent

                    Behavior on progress { NumberAnimation { duration: 1000 } }
                }
            }

            Column {
                spacing: Theme.spaceSmall

                FittedLabel {
                    width: column.width
                    text: Strings.get("Ads_Banner")
                    size: Theme.textLarge
                    strong: true
                }

                // Three lines high whatever it says, so that the button never moves.
                Label {
                    width: column.width
                    height: 4 * size
                    text: Strings.get(root.earned ? "Ads_Rewarded_Earned"
                                                  : root.rewarded ? "Ads_Rewarded_Text" : "Ads_Interstitial_Text")
                    color: Theme.inkSoft
                }
            }

            PushButton {
                id: close

                objectName: "closeAd"
                width: column.width
                kind: root.earned ? PushButton.Success : PushButton.Secondary
                text: Strings.get(root.earned ? "Common_Collect" : root.rewarded ? "Ads_Rewarded_Skip" : "Common_Continue")
            }
        }
    }
}
