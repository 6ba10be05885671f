import QtQuick
import Quillory

ShopItemExposer {
    id: root

    implicitHeight: 68
    scale: pressed ? 0.98 : 1
    icon: drawing
    nameText: TextWidget { id: name }
    priceText: TextWidget { id: price }
    collectAnimation: AnimationClip {
        Cue { onReached: fanfare.playSound() }
        Tween { target: drawing; property: "rotation"; values: [0, 360]; duration: Theme.slow; easing.type: Easing.OutBack }
        Tween { target: drawing; property: "scale"; values: [1, 1.4, 1]; duration: Theme.slow }
        Tween { target: root; property: "opacity"; values: [1, 0]; start: Theme.slow; duration: Theme.normal }
    }

    Behavior on scale { NumberAnimation { duration: Theme.instant } }

    SoundForTimeline { id: fanfare; sound: Sound.NewReward }

    Card { anchors.fill: parent }

    Picture {
        id: drawing

        anchors { left: parent.left; leftMargin: Theme.space; verticalCenter: parent.verticalCenter }
        name: "shop/stop_ads"
        size: 50
    }

    Column {
        anchors { left: drawing.right; right: tag.left; margins: Theme.space; verticalCenter: parent.verticalCenter }

        FittedLabel { width: parent.width; horizontalAlignment: Text.AlignLeft; text: name.text; strong: true }

        FittedLabel {
            width: parent.width
            horizontalAlignment: Text.AlignLeft
            text: Strings.get("Shop_StopAds_Description")
            size: Theme.textSmall
            color: Theme.inkSoft
        }
    }

    PriceTag {
        id: tag

        anchors { right: parent.right; rightMargin: Theme.spaceSmall; verticalCenter: parent.verticalCenter }
        width: 94
        text: price.text
    }
}
