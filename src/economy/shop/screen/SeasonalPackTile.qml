import QtQuick
import Quillory

SeasonalPackExposer {
    id: root

    // From 0, on offer, to 1.
    property real owned: 0

    component Perk: Row {
        property alias picture: symbol.name
        property alias text: label.text

        spacing: Theme.spaceTiny

        Picture { id: symbol; size: 26 }
        Label { id: label; height: symbol.height; size: Theme.textSmall; strong: true }
    }

    implicitHeight: perks.y + perks.height + Theme.spaceSmall
    scale: pressed && owned === 0 ? 0.98 : 1
    currencyText: LocalizationReference { id: hints; key: "Common_Hints" }
    limitedStopAdsText: LocalizationReference { id: stopAds; key: "Shop_Days" }
    limitedStarBoosterText: LocalizationReference { id: booster; key: "Shop_Days" }
    remainingTimeText: LocalizationReference { id: endDate; key: "Shop_ActiveUntil" }
    collectAnimation: PlayableAssetData {
        Tween { target: root; property: "owned"; values: [0, 1]; duration: Theme.slow; easing.type: Easing.Linear }
    }

    Behavior on scale { NumberAnimation { duration: Theme.instant } }

    Card { anchors.fill: parent; radius: Theme.radiusLarge }

    // In a short window the landscape sits beside the name and the button, so that the packs below keep room for
    // their drawings.
    readonly property bool beside: Display.compact
    // Right of the landscape, when it is beside them.
    readonly property real besideLeft: landscape.x + landscape.width + Theme.space
    readonly property real besideWidth: width - Theme.spaceSmall - besideLeft

    SeasonScene {
        id: landscape

        x: Theme.spaceSmall
        y: Theme.spaceSmall
        width: (root.width - 2 * Theme.spaceSmall) / (root.beside ? 2 : 1)
        season: root.season
    }

    FittedLabel {
        x: root.beside ? root.besideLeft : landscape.x + Theme.spaceSmall
        y: root.beside ? tag.y - height - Theme.spaceTiny : tag.y + (tag.height - height) / 2
        width: root.beside ? root.besideWidth : tag.x - x - Theme.spaceSmall
        horizontalAlignment: root.beside ? Text.AlignHCenter : Text.AlignLeft
        text: root.season ? Strings.get("SeasonPack_" + root.season) : ""
        size: Theme.textLarge
        strong: true
    }

    PriceTag {
        id: tag

        readonly property bool flipped: root.owned > 0.5

        x: root.beside ? root.besideLeft + (root.besideWidth - width) / 2 : landscape.x + landscape.width - width
        y: landscape.y + landscape.height + (root.beside ? -height : Theme.spaceSmall)
        width: Math.min(flipped ? 156 : 132, root.beside ? root.besideWidth : Infinity)
        scale: Math.abs(1 - 2 * root.owned)
        text: flipped ? endDate.text : Strings.get("Shop_MoreInfo")
        color: flipped ? Theme.successSoft : Theme.accentFill
        ink: flipped ? Theme.successInk : Theme.inkOnFill
    }

    Row {
        id: perks

        anchors { horizontalCenter: parent.horizontalCenter }
        y: Math.max(tag.y + tag.height, landscape.y + landscape.height) + Theme.spaceSmall
        spacing: Theme.spaceLarge

        Perk { picture: "hint"; text: hints.text }
        Perk { picture: "shop/stop_ads"; text: stopAds.text }
        Perk { picture: "shop/star_booster"; text: booster.text }
    }
}
