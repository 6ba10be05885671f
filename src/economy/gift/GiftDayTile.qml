import QtQuick
import Quillory

// One day of the streak: a wrapped gift that its claim animation opens.
DailyRewardDayExposer {
    id: root

    // Each runs from 0 to 1.
    property real ready: 0
    property real opened: 0
    property real claimed: 0
    property alias tilt: parcel.rotation
    readonly property PlayableAssetData claimAnimation: PlayableAssetData {
        Tween { target: root; property: "tilt"; values: [0, -10, 10, -12, 12, 0]; start: Theme.quick; duration: Theme.slow; easing.type: Easing.Linear }
        Cue { start: Theme.quick + Theme.slow; onReached: fanfare.playSound() }
        Tween { target: root; property: "opened"; values: [0, 1]; start: Theme.quick + Theme.slow; duration: Theme.slow }
        Tween { target: root; property: "scale"; values: [1, 1.12, 1]; start: Theme.quick + Theme.slow; duration: Theme.slow }
        Tween { target: root; property: "ready"; values: [1, 0]; start: 2 * Theme.slow; duration: Theme.normal }
        Tween { target: root; property: "claimed"; values: [0, 1]; start: 2 * Theme.slow; duration: Theme.normal; easing.type: Easing.OutBack }
    }

    implicitHeight: 116
    dayText: LocalizationReference { id: day; key: "DailyReward_Day" }
    hintRewardText: LocalizationReference { id: hints; key: "Common_Hints" }
    doubleStarMark: doubleStar

    SoundForTimeline { id: fanfare; sound: Sound.NewReward }

    RoundedRectangle {
        anchors.fill: parent
        radius: Theme.radius
        color: root.claimed > 0.5 ? Theme.successSoft : root.ready > 0 ? Theme.goldSoft : Theme.sunken
        borderColor: Theme.gold
        borderWidth: 3 * root.ready

        Behavior on color { ColorAnimation { duration: Theme.quick } }
    }

    FittedLabel {
        y: Theme.spaceSmall
        width: root.width
        text: day.text
        size: Theme.textSmall
        color: root.claimed > 0.5 ? Theme.successInk : Theme.inkSoft
    }

    Row {
        anchors.centerIn: parent
        spacing: Theme.space

        Item {
            id: parcel

            width: 60
            height: 60
            transformOrigin: Item.Bottom

            Picture { anchors.horizontalCenter: parent.horizontalCenter; y: 26 - 25 * root.opened; name: "hint"; size: 38; scale: root.opened }
            Picture { name: "gift/box"; size: parcel.width }
            Picture { x: 22 * root.opened; y: -26 * root.opened; name: "gift/lid"; size: parcel.width; rotation: 50 * root.opened; opacity: 1 - root.opened }
        }

        Picture {
            id: doubleStar

            name: "gift/double_star"
            size: parcel.width

            RoundedRectangle {
                anchors { right: parent.right; bottom: parent.bottom; rightMargin: -Theme.spaceSmall }
                width: 30
                height: 20
                radius: height / 2
                color: Theme.accentFill

                Label { anchors.centerIn: parent; text: "×2"; size: Theme.textSmall; strong: true; color: Theme.inkOnFill }
            }
        }
    }

    FittedLabel {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.spaceSmall }
        text: hints.text
        size: Theme.textSmall
        strong: true
    }

    RoundedRectangle {
        anchors { top: parent.top; right: parent.right; margins: -Theme.spaceTiny }
        width: 24
        height: 24
        radius: 12
        color: Theme.successFill
        scale: root.claimed

        Icon { anchors.centerIn: parent; name: "check-lg"; size: 16; color: Theme.inkOnFill }
    }
}
