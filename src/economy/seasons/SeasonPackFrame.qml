import QtQuick
import Quillory

// What the packs of the four seasons share.
SeasonPackPopup {
    id: root

    required property string season

    anchors.fill: parent
    openAnimation: frame.openAnimation
    closeAnimation: frame.closeAnimation
    closeButton: frame.closeButton
    buyButton: buy
    balance: wallet
    icon: landscape
    buyButtonText: TextWidget { id: price }
    rewardTokenAmount: LocalizationReference { id: hints; key: "Common_Hints" }
    stopAdsDuration: LocalizationReference { id: stopAds; key: "SeasonPack_StopAds" }
    starBoosterDuration: LocalizationReference { id: booster; key: "SeasonPack_StarBooster" }

    BalancePill {
        id: wallet

        parent: frame.card
        anchors { right: parent.right; bottom: parent.top; bottomMargin: Theme.space }
        stage: root
    }

    PopupFrame {
        id: frame

        title: Strings.get("SeasonPack_" + root.season)
        headroom: wallet.height + Theme.space
        spacing: Theme.spaceLarge

        SeasonScene { id: landscape; width: frame.contentWidth; season: root.season }

        Column {
            spacing: Theme.spaceSmall

            PerkRow {
                width: frame.contentWidth
                picture: "shop/pack_2"
                text: hints.text
                detail: Strings.get("SeasonPack_Hints_Description")
            }

            PerkRow {
                width: frame.contentWidth
                picture: "shop/stop_ads"
                text: stopAds.text
                detail: Strings.get("SeasonPack_StopAds_Description")
            }

            PerkRow {
                width: frame.contentWidth
                picture: "shop/star_booster"
                text: booster.text
                detail: Strings.get("SeasonPack_StarBooster_Description")
            }
        }

        PushButton {
            id: buy

            objectName: "buyButton"
            width: frame.contentWidth
            kind: PushButton.Success
            text: price.text
        }
    }
}
