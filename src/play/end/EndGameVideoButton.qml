import QtQuick
import Quillory

EndGameAdsButton {
    id: root

    readonly property bool offering: look === EndGameAdsButton.StarAds
    readonly property color ink: [Theme.inkSoft, Theme.inkOnGold, Theme.successInk][look]

    implicitHeight: Theme.buttonHeight
    amountText: LocalizationReference { id: amountText; key: "EndGame_Gain" }
    gainStarAnimation: PlayableAssetData {
        Tween { target: face; property: "scale"; values: [1, 1.05, 1]; duration: Theme.slow }
        Tween { target: star; property: "scale"; values: [1, 2, 1]; duration: Theme.slow; easing.type: Easing.InOutQuad }
        Tween { target: star; property: "rotation"; values: [0, 360]; duration: Theme.slow }
    }

    Card {
        id: face

        y: root.pressed ? 3 : 0
        width: root.width
        height: root.height - 3
        color: [Theme.sunken, Theme.gold, Theme.successSoft][root.look]
        edgeColor: Qt.darker(color, root.offering ? 1.3 : 1.12)
        elevation: root.pressed ? 0 : 3

        Icon {
            id: symbol

            anchors { left: parent.left; leftMargin: Theme.spaceLarge; verticalCenter: parent.verticalCenter }
            name: ["camera-video-off-fill", "play-btn-fill", "check-lg"][root.look]
            color: root.ink
        }

        FittedLabel {
            anchors { left: symbol.right; right: prize.left; margins: Theme.space; verticalCenter: parent.verticalCenter }
            horizontalAlignment: Text.AlignLeft
            text: Strings.get(["EndGame_NoVideo", "EndGame_WatchVideo", "EndGame_Rewarded"][root.look])
            strong: true
            color: root.ink
        }

        RoundedRectangle {
            id: prize

            anchors { right: parent.right; rightMargin: Theme.spaceSmall; verticalCenter: parent.verticalCenter }
            visible: root.look !== EndGameAdsButton.NoAdsAvailable
            width: visible ? amount.width + 2 * Theme.space : 0
            height: 34
            radius: Theme.radiusSmall
            color: Theme.card

            Row {
                id: amount

                anchors.centerIn: parent
                spacing: Theme.spaceTiny

                Label { text: amountText.text; strong: true }
                Picture { id: star; name: "star"; size: Theme.iconSize }
            }
        }
    }
}
