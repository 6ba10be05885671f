import QtQuick
import Quillory

LeagueRewardPopup {
    id: root

    anchors.fill: parent
    openAnimation: frame.openAnimation
    closeAnimation: frame.closeAnimation
    hintTokenAmount: LocalizationReference { id: hints; key: "Common_Hints" }
    descriptionText: LocalizationReference { id: description; key: "LeagueReward_Description" }
    bannerText: LocalizationReference { id: banner; key: "LeagueReward_Banner" }
    collectButton: collect
    balance: wallet
    rewardPicture: reward.picture

    PopupFrame {
        id: frame

        title: Strings.get("LeagueReward_Title")
        closable: false
        headroom: wallet.height + Theme.space

        Showcase { objectName: "prize"; width: frame.contentWidth; picture: root.prize }

        FittedLabel {
            width: frame.contentWidth
            visible: root.placed
            text: banner.text
            size: Theme.textHuge
            strong: true
        }

        Label {
            width: frame.contentWidth
            visible: root.placed
            balanced: true
            text: description.text
            color: Theme.inkSoft
        }

        HintRewardStrip { id: reward; width: frame.contentWidth; text: hints.text }

        PushButton {
            id: collect

            objectName: "collectButton"
            width: frame.contentWidth
            kind: PushButton.Success
            text: Strings.get("Common_Collect")

            Spinner {
                objectName: "collectSpinner"
                anchors { right: parent.right; rightMargin: Theme.spaceLarge; verticalCenter: parent.verticalCenter }
                visible: root.marking
                color: collect.ink
            }
        }
    }

    BalancePill {
        id: wallet

        parent: frame.card
        anchors { right: parent.right; bottom: parent.top; bottomMargin: Theme.space }
        stage: root
    }
}
