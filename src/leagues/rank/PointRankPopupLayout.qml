import QtQuick
import Quillory

PointRankPopup {
    id: root

    anchors.fill: parent
    collectButton: collect
    rankingBadge: badge
    description: LocalizationReference { id: description; key: "RankUp_Description" }
    hintRewardText: LocalizationReference { id: hintRewardText; key: "Common_Hints" }
    balance: wallet
    rewardPicture: reward.picture
    openAnimation: PlayableAssetData {
        Tween { target: frame; property: "opacity"; values: [0, 1]; duration: Theme.quick }
        Tween { target: frame.card; property: "scale"; values: [0.86, 1]; duration: Theme.normal; easing.type: Easing.OutBack }
        Tween { target: badge; property: "scale"; values: [0, 1]; start: Theme.instant; duration: Theme.slow; easing.type: Easing.OutBack }
        Cue { start: Theme.quick; onReached: burst.play() }
    }
    closeAnimation: frame.closeAnimation

    PopupFrame {
        id: frame

        closable: false
        headroom: wallet.height / 2

        Item {
            width: frame.contentWidth
            height: 210

            Burst {
                id: burst

                anchors.centerIn: badge
                size: 250
            }

            RankBadge {
                id: badge

                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
                size: 184
                showName: false
            }
        }

        Column {
            spacing: Theme.spaceTiny

            FittedLabel {
                width: frame.contentWidth
                text: Strings.get("RankUp_Title")
                size: Theme.textHuge
                strong: true
            }

            Label {
                width: frame.contentWidth
                balanced: true
                text: description.text
                color: Theme.inkSoft
            }
        }

        HintRewardStrip { id: reward; width: frame.contentWidth; text: hintRewardText.text }

        PushButton {
            id: collect

            objectName: "collectButton"
            width: frame.contentWidth
            kind: PushButton.Success
            text: Strings.get("Common_Collect")
        }
    }

    BalancePill {
        id: wallet

        parent: frame.card
        // Astride the card's edge, clear of the title of the screen beneath in every language.
        anchors { right: parent.right; rightMargin: Theme.space; verticalCenter: parent.top }
        stage: root
    }
}
