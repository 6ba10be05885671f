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

    SeasonScene {
        id: landscape

        anchors { top: parent.top; left: parent.left; right: parent.right; margins: Theme.spaceSmall }
        season: root.season
    }

    FittedLabel {
        anchors { left: landscape.left; right: tag.left; margins: Theme.spaceSmall; verticalCenter: tag.verticalCenter }
        horizontalAlignment: Text.AlignLeft
        text: root.season ? Strings.get("SeasonPack_" + root.season) : ""
        size: Theme.textLarge
        strong: true
    }

    PriceTag {
        id: tag

        readonly property bool flipped: root.owned > 0.5

        anchors { top: landscape.bottom; right: landscape.right; topMargin: Theme.spaceSmall }
        width: flipped ? 156 : 132
        scale: Math.abs(1 - 2 * root.owned)
        text: flipped ? endDate.text : Strings.get("Shop_MoreInfo")
        color: flipped ? Theme.successSoft : Theme.accentFill
        ink: flipped ? Theme.successInk : Theme.inkOnFill
    }

    Row {
        id: perks

        anchors { top: tag.bottom; topMargin: Theme.spaceSmall; horizontalCenter: parent.horizontalCenter }
        spacing: Theme.spaceLarge

        Perk { picture: "hint"; text: hints.text }
        Perk { picture: "shop/stop_ads"; text: stopAds.text }
        Perk { picture: "shop/star_booster"; text: booster.text }
    }
}
